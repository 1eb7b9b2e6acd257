/* Sessions on the local store: the data file, the index file, the set
** list and the index descriptors of one store. */
#include "apiint.h"
#include "apilocal.h"
#include "apisession.h"

#include "lsdata.h"
#include "lstset.h"
#include "vrxndx.h"
#include "morvane/profil.h"

#include <stdio.h>

#define LST_INDEX_HEADERS 20u
#define LST_INDEX_NODES   150u

static ERRCODE lst_fail(ERRCODE rc, const char *text, ERRCODE *first)
{
    ApiLog(rc, text);
    if (*first == 0) *first = rc;
    return rc;
}

ERRCODE DisconnectFromLst(BaseAccess **ppBa)
{
    if (ppBa == NULL || *ppBa == NULL) return API_E_NEEDSERVER;
    BaseAccess *ba = *ppBa;
    bool keepLog = (ba->Flags & 1u) != 0;
    ERRCODE first = 0, rc;
    if (ba->lsfh != NULL) {
        LsFileHandle *h = (LsFileHandle *)ba->lsfh;
        if ((rc = LsFileClose(&h)) != 0) lst_fail(rc, "DisconnectFromLst:Can't close data file", &first);
        ba->lsfh = NULL;
    }
    if (ba->nxfh != NULL) {
        HNDXFILE n = ba->nxfh;
        if ((rc = VRX_NdxFileClose(&n, 0)) != 0) lst_fail(rc, "DisconnectFromLst:Can't close index file", &first);
        ba->nxfh = NULL;
    }
    if (ba->SetList != NULL) {
        if ((rc = SetListDestroy(&ba->SetList)) != 0) lst_fail(rc, "DisconnectFromLst:Can't delete list set", &first);
        ba->SetList = NULL;
    }
    if (ba->Indexes != NULL) {
        if ((rc = ApiLstIndexesDestroy(ba)) != 0) lst_fail(rc, "DisconnectFromLst:  LST_IndexesDestroy", &first);
    }
    if ((rc = BaseAccessFree(ppBa)) != 0) lst_fail(rc, "DisconnectFromLst:Can't Free", &first);
    if (!keepLog) DisableLogging();
    return first;
}

ERRCODE ConnectToLst(BaseAccess **ppBa, U32 mode, const char *ini, const char *sec, const char *dataPath,
                     const char *indexPath)
{
    if (ppBa == NULL || *ppBa != NULL) {
        ApiLog(API_E_BANOTNULL, "ConnectToLst: baPtr is not null");
        return API_E_BANOTNULL;
    }
    if (ini != NULL && strlen(ini) >= 256) {
        ApiLog(API_E_ININAME, "ConnectToLst: inifilename too long");
        return API_E_ININAME;
    }
    if (sec != NULL && strlen(sec) >= 32) {
        ApiLog(API_E_SECNAME, "ConnectToLst: Section name too long");
        return API_E_SECNAME;
    }
    ERRCODE rc = BaseAccessAlloc(ppBa);
    if (rc != 0) {
        ApiLog(rc, "ConnectToLst: Can't allocate base access");
        return rc;
    }
    BaseAccess *ba = *ppBa;
    ApiCopy(ba->ini, ini, sizeof ba->ini);
    ApiCopy(ba->sec, sec, sizeof ba->sec);
    const char *text = NULL;
    if (mode & OVI_MODE_KEEPLOG) {
        ba->Flags = 1;
    } else {
        MVBOOL on = MV_TRUE;
        rc = MV_GetProfileBool(ini, sec, "errlog", &on, MV_TRUE);
        if (rc != 0 && BadProfErr(rc)) {
            text = "ConnectToLst: MV_GetProfileBool(errlog)";
        } else if (rc = 0, on && EnableLogging(OviGetLog) == 0) {
            char file[128];
            rc = MV_GetProfileStr(ini, sec, "masterlog", file, sizeof file, OVI_DEFAULT_MASTERLOG);
            if (rc != 0 && BadProfErr(rc)) text = "ConnectToLST: MV_GetProfileStr(masterlog)";
            else rc = 0, SetLog(ERRLOG_ID_DEFAULT, 1, file);
        }
    }
    LsFileHandle *lsfh = NULL;
    HNDXFILE nxfh = NULL;
    if (rc == 0) {
        rc = LsFileOpen(dataPath, &lsfh, KeyCmpProc);
        ba->lsfh = lsfh;   /* a failed open may leave a handle to close */
        if (rc != 0) text = "ConnectToLst: LsFileOpen";
    }
    if (rc == 0) {
        rc = SetListCreate(&ba->SetList);
        if (rc != 0) text = "ConnectToLst: Can't create set list";
    }
    if (rc == 0) {
        rc = ApiLstIndexesCreate(ba);
        if (rc != 0) text = "ConnectToLst: Can't create indexes";
    }
    if (rc == 0) {
        rc = VRX_NdxFileOpen(&nxfh, (mode >> 24) & 0x7fu, indexPath, LST_INDEX_HEADERS, LST_INDEX_NODES);
        if (rc != 0) text = "ConnectToLst: VRX_NdxFileOpen";
        else ba->nxfh = nxfh;
    }
    if (rc == 0) {
        rc = LsFreeCellHandlingInit(lsfh, nxfh);
        if (rc != 0) text = "ConnectToLst:LsFreeCellHandlingInit";
    }
    if (rc != 0) {
        ApiLog(rc, text);
        DisconnectFromLst(ppBa);
        return rc;
    }
    ApiCopy(ba->Service, BASEACCESS_LOCAL_SERVICE, sizeof ba->Service);
    ba->trh = NULL;
    ba->CurrentItemId = 0;
    ba->CurrentNodeId = 0;
    ba->NodeName[0] = ba->SocketFile[0] = ba->Host[0] = ba->RemoteHost[0] = '\0';
    ba->FileIoAreaSize = 0;
    ba->open = 1;
    ba->UseLst = 1;
    ApiSessionServicesInstall();
    return 0;
}

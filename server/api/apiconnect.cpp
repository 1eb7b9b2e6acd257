/* Server sessions: configured from a profile section, connected through
** the transport, closed again. */
#include "apiinfo.h"
#include "apiint.h"
#include "apisession.h"

#include "trnsys.h"
#include "morvane/profil.h"

#include <stdio.h>

#define MASTERLOG_SIZE 128u

static ERRCODE logged(ERRCODE rc, const char *who, const char *step)
{
    char text[160];
    snprintf(text, sizeof text, "%s: %s", who, step);
    ApiLog(rc, text);
    return rc;
}

ERRCODE SocketFileGet(const char *ini, const char *sec, char *path)
{
    if (path == NULL) return 0;
    path[0] = '\0';
    char dir[BASEACCESS_NAME_SIZE], file[BASEACCESS_NAME_SIZE];
    if (ini == NULL && sec == NULL) {
        snprintf(path, BASEACCESS_NAME_SIZE, "%s/%s", OVI_DEFAULT_TMPDIR, OVI_DEFAULT_SOCKFILE);
        return 0;
    }
    ERRCODE rc = MV_GetProfileStr(ini, sec, "tmp_dir", dir, sizeof dir, OVI_DEFAULT_TMPDIR);
    if (BadProfErr(rc) && rc != 0) return logged(rc, "SocketFileGet", "MV_GetProfileInt(tmp_dir)");
    rc = MV_GetProfileStr(ini, sec, "socketfile", file, sizeof file, OVI_DEFAULT_SOCKFILE);
    if (BadProfErr(rc) && rc != 0) return logged(rc, "SocketFileGet", "MV_GetProfileInt(socketfile)");
    if (strlen(dir) + 1 + strlen(file) >= BASEACCESS_NAME_SIZE)
        return logged(API_E_BUFSMALL, "SocketFileGet", "socket path too long");
    size_t d = strlen(dir);
    memcpy(path, dir, d);
    path[d] = '/';
    strcpy(path + d + 1, file);
    return 0;
}

/* Profile failures other than a missing section or key. */
static bool bad(ERRCODE rc) { return rc != 0 && BadProfErr(rc); }

/* Checks the names and the caller's pointer (nothing allocated on failure). */
static ERRCODE check_open(BaseAccess **ppBa, const char *ini, const char *sec, const char *who)
{
    if (ppBa == NULL || *ppBa != NULL) return logged(API_E_BANOTNULL, who, "baPtr is not null");
    if (ini != NULL && strlen(ini) >= 256) return logged(API_E_ININAME, who, "inifilename too long");
    if (sec != NULL && strlen(sec) >= 32) return logged(API_E_SECNAME, who, "Section name too long");
    return 0;
}

/* "errlog" and "masterlog": the log is enabled with this layer's channels
** unless it already is. */
static ERRCODE setup_logging(const char *ini, const char *sec, const char *who, const char *masterWho,
                             bool enableFailureEnds)
{
    MVBOOL on = MV_TRUE;
    ERRCODE rc = MV_GetProfileBool(ini, sec, "errlog", &on, MV_TRUE);
    if (bad(rc)) return logged(rc, who, "MV_GetProfileBool(errlog)");
    if (!on) return 0;
    rc = EnableLogging(OviGetLog);
    if (rc == ERRLOG_ERR_ALREADY_ENABLED) return 0;
    if (rc != 0) return enableFailureEnds ? logged(rc, who, "EnableLogging") : 0;
    char file[MASTERLOG_SIZE];
    rc = MV_GetProfileStr(ini, sec, "masterlog", file, sizeof file, OVI_DEFAULT_MASTERLOG);
    if (bad(rc)) return logged(rc, masterWho, "MV_GetProfileStr(masterlog)");
    SetLog(ERRLOG_ID_DEFAULT, on ? 1u : 0u, file);
    return 0;
}

/* Allocates the record into *ppBa and fills it from the profile. */
static ERRCODE open_record(BaseAccess **ppBa, U32 mode, const char *ini, const char *sec, const char *host,
                           const char *who, bool enableFailureEnds, bool readIoArea)
{
    ERRCODE rc = BaseAccessAlloc(ppBa);
    if (rc != 0) return logged(rc, who, "Can't allocate base access");
    BaseAccess *ba = *ppBa;
    ApiCopy(ba->ini, ini, sizeof ba->ini);
    ApiCopy(ba->sec, sec, sizeof ba->sec);
    if (mode & OVI_MODE_KEEPLOG) {
        ba->Flags = 1;
    } else if ((rc = setup_logging(ini, sec, who, who, enableFailureEnds)) != 0) {
        return rc;
    }
    if (readIoArea) {
        rc = MV_GetProfileU32(ini, sec, "FileIoAreaSize", &ba->FileIoAreaSize, OVI_DEFAULT_IOAREA);
        if (bad(rc)) return logged(rc, who, "MV_GetProfileU32(FileIoArea)");
        if (ba->FileIoAreaSize == 0) return logged(API_E_IOAREA, who, "MV_GetProfileU32(FileIoArea)");
    }
    if (host != NULL) {
        ApiCopy(ba->Host, host, sizeof ba->Host);
    } else {
        rc = MV_GetProfileStr(ini, sec, "host", ba->Host, sizeof ba->Host, "");
        if (rc != 0 || ba->Host[0] == '\0') {
            ba->Host[0] = '\0';
            return logged(API_E_NOHOST, who, "no host name in ini file");
        }
    }
    if (strlen(ba->Host) >= TRSYS_HOST_SIZE) return logged(API_E_HOSTLONG, who, "host name too long");
    return 0;
}

/* The transport parameters of the session's profile. */
static ERRCODE read_params(BaseAccess *ba, const char *who, TrSysClientParams *params, char *service,
                           const char *sockStep)
{
    TrSysClientParamsInit(params);
    const char *ini = ba->ini[0] ? ba->ini : NULL;
    const char *sec = ba->sec[0] ? ba->sec : NULL;
    ERRCODE rc = TrSysClientParamsRead(ini, sec, who, params, service);
    if (rc != 0) return rc;
    ApiCopy(ba->Service, service, sizeof ba->Service);
    rc = SocketFileGet(ini, sec, ba->SocketFile);
    if (rc != 0) return logged(rc, who, sockStep);
    ApiCopy(params->host, ba->Host, sizeof params->host);
    params->service = ba->Service;
    params->defport = OVI_DEFAULT_PORT;
    params->sockfile = ba->SocketFile;
    return 0;
}

static ERRCODE open_transport(BaseAccess *ba, const TrSysClientParams *params, TrHandle **ppTrh, const char *who)
{
    TrSysClientCallbacks cb = {OviGetStruct, NULL};
    *ppTrh = TR_NULL;
    ERRCODE rc = TrSysClientOpen(ppTrh, params, &cb);
    (void)ba;
    if (rc != 0) return logged(rc, who, "TrSysClientOpen");
    return 0;
}

/* The server's "so_linger" of section "IPC": when true, closing a TCP
** connection discards unsent data. A key the server does not answer
** counts as false. */
static ERRCODE apply_server_linger(BaseAccess *ba, const char *who)
{
    U8 flag = 0;
    ERRCODE rc = Server_GetProfileBOOL(ba, 0, OVI_SERVER_PROFILE, "IPC", "so_linger", &flag, 0);
    if (rc != 0 && !ApiIsServerResult(rc) && BadProfErr(rc))
        return logged(rc, who, "Server_GetProfileBOOL(so_linger)");
    if (rc != 0 || !flag) return 0;
    if (ba->trh->protocol != TRN_AF_INET) return 0;
    rc = TrnDescSetLingerOn(ba->trh->sfd);
    if (rc != 0) return logged(rc, who, "TrnDescSetLingerOn");
    return 0;
}

ERRCODE ConnectToService(BaseAccess **ppBa, U32 mode, const char *ini, const char *sec, const char *host)
{
    static const char who[] = "ConnectToService";
    ERRCODE rc = check_open(ppBa, ini, sec, who);
    if (rc != 0) return rc;
    rc = open_record(ppBa, mode, ini, sec, host, who, false, true);
    if (rc != 0) return rc;
    BaseAccess *ba = *ppBa;
    TrSysClientParams params;
    char service[TRSYS_SERVICE_SIZE];
    rc = read_params(ba, who, &params, service, "SocketFileGet");
    if (rc != 0) return rc;
    TrHandle *trh = TR_NULL;
    rc = open_transport(ba, &params, &trh, who);
    if (rc != 0) return rc;
    ba->trh = trh;
    rc = apply_server_linger(ba, who);
    if (rc != 0) {
        TrSysClientClose(&trh);
        ba->trh = NULL;
        return rc;
    }
    ApiSessionServicesInstall();
    return 0;
}

ERRCODE ServiceConnect(BaseAccess **ppBa, U32 mode, const char *ini, const char *sec, const char *host)
{
    return ConnectToService(ppBa, mode, ini, sec, host);
}

ERRCODE DisconnectFromService(BaseAccess **ppBa)
{
    if (ppBa == NULL || *ppBa == NULL) return API_E_NEEDSERVER;
    BaseAccess *ba = *ppBa;
    bool keepLog = (ba->Flags & 1u) != 0;
    ERRCODE rc = 0;
    if (ba->trh != NULL) {
        TrHandle *trh = ba->trh;
        rc = TrSysClientClose(&trh);
        ba->trh = NULL;
        if (rc != 0) ApiLog(rc, "DisconnectFromSerice: TrSysClientClose");
    }
    ERRCODE fr = BaseAccessFree(ppBa);
    if (fr != 0) ApiLog(fr, "DisconnectFromSerice:Can't Free");
    if (rc == 0 && !keepLog) DisableLogging();
    return rc;
}

ERRCODE ServiceDisconnect(BaseAccess **ppBa) { return DisconnectFromService(ppBa); }

ERRCODE SchedBaseOpenOnHost(BaseAccess **ppBa, U32 mode, U16 *pNodeId, const char *ini, const char *sec,
                            const char *host)
{
    static const char who[] = "SchedBaseOpenOnHost";
    ERRCODE rc = check_open(ppBa, ini, sec, who);
    if (rc != 0) return rc;
    rc = open_record(ppBa, mode, ini, sec, host, who, true, true);
    mode &= ~OVI_MODE_KEEPLOG;
    if (rc != 0) return rc;
    BaseAccess *ba = *ppBa;
    TrSysClientParams params;
    char service[TRSYS_SERVICE_SIZE];
    rc = read_params(ba, who, &params, service, "SocketFileGet");
    if (rc != 0) return rc;
    TrHandle *trh = TR_NULL;
    rc = open_transport(ba, &params, &trh, who);
    if (rc != 0) return rc;

    U16 node = pNodeId != NULL ? *pNodeId : 0;
    U32 result = 0;
    TrHeader h = ApiHeader(256);
    rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node, TR_ITEM_END);
    if (rc != 0) {
        logged(rc, who, "PutTrRequestVarg");
    } else {
        rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, OVI_SID_NODEID, &node, TR_ITEM_END),
                             result);
        if (rc != 0) logged(rc, who, "GetTrResponseVarg");
    }
    if (rc != 0 || result == 1) {
        ApiTidy(trh);
        ERRCODE cr = TrSysClientClose(&trh);
        if (cr != 0) logged(cr, who, "TrSysClientClose");
        if (rc != 0) return rc;
    } else {
        if (pNodeId != NULL) *pNodeId = node;
        ba->CurrentNodeId = node;
    }
    ba->trh = trh;
    if (result == 0) {
        rc = apply_server_linger(ba, who);
        if (rc != 0) return rc;
        ApiSessionServicesInstall();
    } else if (result != OVI_E_VERSIONMISMATCH) {
        logged(result, who, "cannot connect to the database");
    }
    return result;
}

ERRCODE SchedBaseOpen(BaseAccess **ppBa, U32 mode, U16 *pNodeId, const char *ini, const char *sec)
{
    return SchedBaseOpenOnHost(ppBa, mode, pNodeId, ini, sec, NULL);
}

ERRCODE SchedBaseClose(BaseAccess **ppBa)
{
    if (ppBa == NULL || *ppBa == NULL) return OVI_E_NOBASE;
    BaseAccess *ba = *ppBa;
    bool keepLog = (ba->Flags & 1u) != 0;
    ERRCODE rc = 0;
    U32 result = 0;
    if (ba->trh != NULL) {
        TrHandle *trh = ba->trh;
        TrHeader h = ApiHeader(257);
        rc = PutTrRequest(trh, &h);
        if (rc != 0) {
            ApiLog(rc, "SchedBaseClose: PutTrRequest");
        } else if ((rc = GetTrResponse(trh, &h)) != 0) {
            ApiLog(rc, "SchedBaseClose: GetTrResponse");
        } else if ((rc = GetTrDataF(trh, SID_RESULT, &result)) != 0) {
            ApiLog(rc, "SchedBaseClose: GetTrDataF");
        }
        ApiTidy(trh);
        ERRCODE cr = TrSysClientClose(&trh);
        ba->trh = NULL;
        if (cr != 0) {
            ApiLog(cr, "SchedBaseClose: TrSysClientClose");
            if (rc == 0) rc = cr;
        }
    }
    ERRCODE fr = BaseAccessFree(ppBa);
    if (fr != 0) ApiLog(fr, "SchedBaseClose: BaseAccessFree");
    ERRCODE out = rc != 0 ? rc : result;
    if (out == 0 && !keepLog) DisableLogging();
    return out;
}

ERRCODE ValidateHostName(const char *ini, const char *sec, const char *host)
{
    static const char who[] = "ValidateHostName";
    if (ini != NULL && strlen(ini) >= 256) return logged(API_E_ININAME, who, "inifilename too long");
    if (sec != NULL && strlen(sec) >= 32) return logged(API_E_SECNAME, who, "Section name too long");
    ERRCODE rc = setup_logging(ini, sec, who, who, false);
    if (rc != 0) return rc;
    BaseAccess *ba = NULL;
    rc = BaseAccessAlloc(&ba);
    if (rc != 0) return logged(rc, who, "Can't allocate base access");
    ApiCopy(ba->ini, ini, sizeof ba->ini);
    ApiCopy(ba->sec, sec, sizeof ba->sec);
    if (host == NULL || *host == '\0') {
        rc = logged(API_E_NOHOST, who, "no server name specified");
    } else if (strlen(host) >= TRSYS_HOST_SIZE) {
        rc = logged(API_E_HOSTLONG, who, "host name too long");
    } else {
        ApiCopy(ba->Host, host, sizeof ba->Host);
        TrSysClientParams params;
        char service[TRSYS_SERVICE_SIZE];
        rc = read_params(ba, who, &params, service, "SocketFileGet()");
        TrHandle *trh = TR_NULL;
        if (rc == 0) rc = open_transport(ba, &params, &trh, who);
        if (rc == 0) {
            ba->trh = trh;
            rc = apply_server_linger(ba, who);
            ERRCODE cr = TrSysClientClose(&trh);
            ba->trh = NULL;
            if (cr != 0) {
                logged(cr, who, "TrSysClientClose");
                if (rc == 0) rc = cr;
            }
        }
    }
    ERRCODE fr = BaseAccessFree(&ba);
    if (fr != 0) {
        logged(fr, who, "BaseAccessFree");
        if (rc == 0) rc = fr;
    }
    return rc;
}

ERRCODE AccessStyleGet(BaseAccess *ba, U32 ignored, U16 *pStyle)
{
    (void)ignored;
    if (pStyle != NULL) *pStyle = 0;
    if (ba == NULL || ba->trh == NULL) return OVI_E_NOBASE;
    U16 style = ba->trh->protocol == TRN_AF_UNIX ? 2 : ba->trh->protocol == TRN_AF_INET ? 3 : 0;
    if (pStyle != NULL) *pStyle = style;
    return 0;
}

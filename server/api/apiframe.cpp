/* The session record, result-set release, structure sizes and file sizes. */
#include "apiint.h"
#include "apilocal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

void ApiTidy(TrHandle *trh)
{
    if (trh == TR_NULL || trh->trcode == 0) return;
    if (trh->rw_mode == TR_RW_WRITE || trh->datleft > 0) AbortTr(trh);
}

ERRCODE BaseAccessAlloc(BaseAccess **ppBa)
{
    if (ppBa == NULL) return API_E_ALLOCBA;
    BaseAccess *ba = (BaseAccess *)calloc(1, sizeof(BaseAccess));
    if (ba == NULL) {
        *ppBa = NULL;
        ApiLog(API_E_ALLOCBA, "BaseAccessAlloc: Can't alloc base access");
        return API_E_ALLOCBA;
    }
    ba->trh = NULL;
    ba->baPtr = ba;
    *ppBa = ba;
    return 0;
}

ERRCODE BaseAccessFree(BaseAccess **ppBa)
{
    if (ppBa == NULL || *ppBa == NULL) {
        ApiLog(API_E_FREEBA, "BaseAccessFree: Cant free *NULL ");
        return API_E_FREEBA;
    }
    if ((*ppBa)->baPtr != *ppBa) {
        ApiLog(API_E_FREEBA, "BaseAccessFree: Bad block");
        return API_E_FREEBA;
    }
    (*ppBa)->baPtr = NULL;
    free(*ppBa);
    *ppBa = NULL;
    return 0;
}

ERRCODE do_SetDeleteById(TrHandle *trh, U32 mode, U32 setId)
{
    if (trh == TR_NULL) {
        ApiLog(API_E_NULLTRH, "do_SetDeleteById: transaction handle NULL");
        return API_E_NULLTRH;
    }
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(272);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_SETID, &setId, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_SetDeleteById: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_SetDeleteById: GetTrResponseVarg");
        return rc;
    }
    return result;
}

ERRCODE SetDeleteById(BaseAccess *ba, U32 mode, U32 setId)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return ApiLstSetDeleteById(ba, mode, setId);
    return do_SetDeleteById(ba->trh, mode, setId);
}

ERRCODE FullStructSizeGet(TrHandle *trh, U32 structId, U32 *pSize)
{
    StructDesc d;
    ERRCODE rc = GetTrStructInfo(trh, structId, &d);
    if (rc != 0) {
        ApiLog(rc, "FullStructSizeGet: Cant get struct.");
        if (pSize != NULL) *pSize = 0;
        return rc;
    }
    if (pSize != NULL) *pSize = d.NativeSize;
    return 0;
}

ERRCODE PackStructSizeGet(TrHandle *trh, U32 structId, U32 *pSize)
{
    StructDesc d;
    ERRCODE rc = GetTrStructInfo(trh, structId, &d);
    if (rc != 0) {
        ApiLog(rc, "PackStructSizeGet: Cant get struct.");
        if (pSize != NULL) *pSize = 0;
        return rc;
    }
    if (pSize != NULL) *pSize = d.WireSize;
    return 0;
}

ERRCODE FileSizeGet(const char *path, U32 *pSize)
{
    if (pSize != NULL) *pSize = 0;
    if (path == NULL) return API_E_FILENULL;
    int fd = open(path, O_RDONLY);
    if (fd < 0) return API_E_FILEOPEN;
    off_t end = lseek(fd, 0, SEEK_END);
    close(fd);
    if (end < 0) return API_E_FILESEEK;
    if (pSize != NULL) *pSize = (U32)end;
    return 0;
}

ERRCODE VRX_TransmitFile(BaseAccess *ba, const char *path, U32 userValue,
                         VRX_TRANSMIT_PROGRESS progress)
{
    if (ba == NULL) return API_E_NULLBA;
    U32 area = ba->FileIoAreaSize;
    char *buf = area > 0 ? (char *)malloc(area) : NULL;
    if (buf == NULL) {
        ApiLog(API_E_FILEMALLOC, "VRX_TransmitFile: malloc failure");
        return API_E_FILEMALLOC;
    }
    int fd = path != NULL ? open(path, O_RDONLY) : -1;
    if (fd < 0) {
        free(buf);
        ApiLog(API_E_FILEACCESS, "VRX_TransmitFile: file access error");
        return API_E_FILEACCESS;
    }
    ERRCODE rc = 0;
    const char *text = NULL;
    U32 total = 0;
    if (progress != NULL) progress(ba, VRX_TRANSMIT_START, userValue, 0);
    for (;;) {
        ssize_t n = read(fd, buf, area);
        if (n < 0) {
            rc = API_E_FILEREAD;
            text = "VRX_TransmitFile: Error while reading to transmit";
            break;
        }
        if (n > 0) {
            U32 count = (U32)n;
            rc = PutTrData(ba->trh, buf, &count);
            if (rc != 0) {
                text = "VRX_TransmitFile: PutTrData( IoAreaPtr )";
                break;
            }
            total += (U32)n;
            if (progress != NULL) progress(ba, VRX_TRANSMIT_CHUNK, userValue, total);
        }
        if ((U32)n < area) break;
    }
    if (close(fd) != 0 && rc == 0) {
        rc = API_E_FILECLOSE;
        text = "VRX_TransmitFile: close";
    }
    free(buf);
    if (progress != NULL) progress(ba, VRX_TRANSMIT_END, userValue, total);
    if (rc != 0) ApiLog(rc, text);
    return rc;
}

static const U32 kLogIds[OVI_LOG_CHANNELS] = {304, 305, 306, 307, 308, 309, 315, 314, 272, 274, 273,
                                              275, 276, 277, 278, 279, 317, 318, 319, 320, 344, 321,
                                              325, 326, 327, 328, 329, 330, 331, 316, 373};
static const U32 kLogOns[OVI_LOG_CHANNELS] = {0};
static const char *const kLogFiles[OVI_LOG_CHANNELS] = {"", "", "", "", "", "", "", "", "", "", "",
                                                        "", "", "", "", "", "", "", "", "", "", "",
                                                        "", "", "", "", "", "", "", "", ""};

void OviGetLog(const U32 **pIds, const U32 **pOns, const char *const **pFiles, U32 *pCount)
{
    if (pIds != NULL) *pIds = kLogIds;
    if (pOns != NULL) *pOns = kLogOns;
    if (pFiles != NULL) *pFiles = kLogFiles;
    if (pCount != NULL) *pCount = OVI_LOG_CHANNELS;
}

MVBOOL BadProfErr(ERRCODE code)
{
    return code == 86530u || code == 86531u ? MV_FALSE : MV_TRUE;
}

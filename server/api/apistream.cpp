/* Stream reads shared by the task and instance calls: a comment text into
** the caller's buffer, an attached file into a local file in blocks. */
#include "apistreamint.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

ERRCODE ApiStreamTextRead(TrHandle *trh, U32 code, U32 mode, U32 idSid, const void *id, char *buffer,
                          U32 bufferSize, U32 *length, const ApiStreamTexts *texts)
{
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, code, texts->put, OVI_SID_MODE, &mode, idSid, id);
    if (rc != 0) return rc;
    ApiReply rep(trh);
    U32 len = 0;
    if (!rep.Start(texts->header, texts->result)) return rep.rc;
    if (!rep.Part(SID_LONG, &len, texts->size)) return rep.Outcome();
    if (len == 0) return rep.Outcome();
    if (len > bufferSize || buffer == NULL) {
        AbortTr(trh);
        return API_E_BUFSMALL;
    }
    if (rep.Raw(buffer, len, texts->data) && length != NULL) *length = len;
    return rep.Outcome();
}

/* Writes all of a block; 79398 for a short write. */
static ERRCODE write_all(int fd, const char *data, U32 count)
{
    while (count > 0) {
        ssize_t n = write(fd, data, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return API_E_SHORTWRITE;
        data += n;
        count -= (U32)n;
    }
    return 0;
}

ERRCODE ApiStreamFileRead(BaseAccess *ba, U32 code, U32 mode, U32 idSid, const void *id, OVIAPI_File *description,
                          U32 *size, const char *path, int openFlags, int *systemError, OVI_STREAM_PROGRESS progress,
                          const char *who)
{
    char text[96];
    if (ba == NULL) return API_E_NULLBA;
    if (path == NULL) return 0;
    errno = 0;
    int fd = open(path, openFlags, 0600);
    if (fd < 0) {
        if (systemError != NULL) *systemError = errno;
        snprintf(text, sizeof text, "%s: open", who);
        ApiLog(API_E_LOCALFILE, text);
        return API_E_LOCALFILE;
    }
    ERRCODE fail = 0;
    const char *step = NULL;
    U32 block = ba->FileIoAreaSize;
    char *buf = NULL;
    U32 result = 0;
    if (block >= 65536u || block == 0) {
        fail = block == 0 ? API_E_IOAREA : 79478u;
        step = "IO area size too large";
    } else if ((buf = (char *)malloc(block)) == NULL) {
        fail = API_E_FILEMALLOC;
        step = "malloc failure";
    }
    if (fail == 0) {
        TrHandle *trh = ba->trh;
        ApiTidyGuard guard(trh);
        snprintf(text, sizeof text, "%s: PutTrRequestVarg()", who);
        TrHeader h = ApiHeader(code);
        fail = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, idSid, id, TR_ITEM_END);
        if (fail != 0) step = "PutTrRequestVarg()";
        ApiReply rep(trh);
        U32 total = 0;
        bool sized = false;
        if (fail == 0) {
            char headerText[80], resultText[80], sizeText[80];
            snprintf(headerText, sizeof headerText, "%s: GetTrResponse", who);
            snprintf(resultText, sizeof resultText, "%s: GetTrDataF(apicode)", who);
            snprintf(sizeText, sizeof sizeText, "%s: GetTrDataF(StreamSize)", who);
            OVIAPI_File desc;
            memset(&desc, 0, sizeof desc);
            if (rep.Start(headerText, resultText) && rep.Part(OVI_SID_FILE, &desc, sizeText)) {
                if (description != NULL) *description = desc;
                sized = rep.Part(SID_LONG, &total, sizeText);
                if (sized && size != NULL) *size = total;
            }
            result = rep.result;
            fail = rep.rc;   /* already logged */
        }
        if (sized) {
            if (progress != NULL) progress(ba, OVI_STREAM_START, total, 0);
            U32 left = total;
            while (left > 0 && fail == 0) {
                U32 n = left < block ? left : block;
                snprintf(text, sizeof text, "%s: GetTrData(Stream)", who);
                if (!rep.Raw(buf, n, text)) {
                    /* a stream cut short by the server is a failure, not an end */
                    fail = rep.rc != 0 ? rep.rc : TR_ERR_SHORT;
                    if (rep.rc == 0) {
                        ApiLog(fail, text);
                    }
                    break;
                }
                fail = write_all(fd, buf, n);
                if (fail != 0) {
                    step = "Can't write to file";
                    break;
                }
                left -= n;
                if (progress != NULL) progress(ba, OVI_STREAM_BLOCK, total, total - left);
            }
        }
    }
    int savedErrno = errno;
    free(buf);
    if (close(fd) != 0 && fail == 0) {
        savedErrno = errno;
        fail = API_E_FILECLOSE;
        step = "close";
    }
    if (progress != NULL) progress(ba, OVI_STREAM_END, 0, 0);
    if (fail != 0) {
        if (savedErrno != 0 && systemError != NULL) *systemError = savedErrno;
        if (step != NULL) {
            snprintf(text, sizeof text, "%s: %s", who, step);
            ApiLog(fail, text);
        }
        return fail;
    }
    return result;
}

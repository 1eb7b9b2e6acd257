/* Reading the comment and file streams of tasks and instances (shared by
** the task and instance stream calls; not for callers). */
#ifndef APISTREAMINT_H
#define APISTREAMINT_H

#include "apicall.h"
#include "apitask.h"

/* Texts a stream read logs, each "<who>: <step>". */
typedef struct ApiStreamTexts {
    const char *put;      /* the request */
    const char *header;   /* the reply header */
    const char *result;   /* the result code */
    const char *size;     /* the stream size */
    const char *data;     /* the stream bytes */
} ApiStreamTexts;

/* Request code with mode and one identifier; the reply's 130 length L and
** L raw bytes into buffer. L above bufferSize: the transaction is ended
** and 79400 returned. L 0 leaves *length alone. */
ERRCODE ApiStreamTextRead(TrHandle *trh, U32 code, U32 mode, U32 idSid, const void *id, char *buffer,
                          U32 bufferSize, U32 *length, const ApiStreamTexts *texts);

/* Request code with mode and one identifier; the reply's 287 description,
** 130 size S and S raw bytes written to path in blocks. who names the call
** in the log ("<who>: IO area size too large" and the like). */
ERRCODE ApiStreamFileRead(BaseAccess *ba, U32 code, U32 mode, U32 idSid, const void *id, OVIAPI_File *description,
                          U32 *size, const char *path, int openFlags, int *systemError, OVI_STREAM_PROGRESS progress,
                          const char *who);

#endif

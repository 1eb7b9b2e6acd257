/* The session record and the frame every server call runs in.
**
** EVERY CALL (session first)
**   1. UseLst set: the LST_ twin of the local store runs instead; nothing
**      is logged here and nothing goes to the transport.
**   2. Otherwise the do_ helper takes the session's trh (null: 79456).
**   3. One request: header {code, 0, size} and the typed items.
**   4. One reply: header, result code (layout 134), the expected items.
**   5. A failed transport step is logged under log id 2 as
**      "<function>: <step>" and returned; otherwise the server's result is
**      returned unlogged.
** A reply that is not read to its end, or a request not written to its end,
** is aborted before the call returns, so the connection carries the next
** request. */
#ifndef APIFRAME_H
#define APIFRAME_H

#include "baseaccess.h"
#include "apicodes.h"
#include "trnutl.h"

/* ---- session record ---- */
ERRCODE BaseAccessAlloc(BaseAccess **ppBa);
ERRCODE BaseAccessFree(BaseAccess **ppBa);

/* ---- result sets ---- */
ERRCODE SetDeleteById(BaseAccess *ba, U32 mode, U32 setId);
ERRCODE do_SetDeleteById(TrHandle *trh, U32 mode, U32 setId);

/* ---- structure sizes (memory and wire) of a layout id ---- */
ERRCODE FullStructSizeGet(TrHandle *trh, U32 structId, U32 *pSize);
ERRCODE PackStructSizeGet(TrHandle *trh, U32 structId, U32 *pSize);

/* ---- local files ---- */
ERRCODE FileSizeGet(const char *path, U32 *pSize);

/* Progress of a file transfer: phase 1 start, 3 after each chunk, 2 end. */
typedef void (*VRX_TRANSMIT_PROGRESS)(BaseAccess *ba, U32 phase, U32 userValue, U32 bytesSent);
#define VRX_TRANSMIT_START 1u
#define VRX_TRANSMIT_END   2u
#define VRX_TRANSMIT_CHUNK 3u

/* Sends the bytes of a file as raw data of the request under way, in
** chunks of the session's FileIoAreaSize. An empty file sends nothing. */
ERRCODE VRX_TransmitFile(BaseAccess *ba, const char *path, U32 userValue,
                         VRX_TRANSMIT_PROGRESS progress);

/* ---- error log ---- */
#define OVI_LOG_CHANNELS 31u
/* The layer's channels for EnableLogging: 31 log ids, all off, no file. */
void OviGetLog(const U32 **pIds, const U32 **pOns, const char *const **pFiles, U32 *pCount);

/* False for a missing section or key (the default applies), true else. */
MVBOOL BadProfErr(ERRCODE code);

/* ---- the record code's session services ----
** Opening a session installs them (ovisess.h): CurrentGet, ItemGetById,
** SetDeleteById, SynchKeyForxItemIdGet, ShellIdFromSynchKey. Other call
** families add their entries (EventGetById, EvInstCommentGet, ...) here,
** once at start-up; non-null entries are taken, null drops all added. */
struct OVIAPI_SessionServices;
void ApiSessionServicesExtend(const struct OVIAPI_SessionServices *more);

/* ---- small helpers ---- */
int StrCmpNoCase(const char *a, const char *b);
int VRX_toLower(int c);
int VRX_toUpper(int c);
void MV_reverstring(char *text, U32 count);
/* Digits of value ('D', 'O', 'X' upper case) without a NUL; their count. */
U32 MV_U32toasci(U32 value, char *buffer, U32 radix);
/* Next item of a comma-separated list; *pEnd 1 at the end of the text. */
void GetNextToken(char *token, U16 size, const char **pCursor, U8 *pEnd);

#endif

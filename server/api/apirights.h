/* Instance comments and attached files, request streams, access rights
** (security records) and the designate switch.
**
** REQUESTS (items after the header; replies start with the result)
**   280 comment       259, 284  -> 130 L, L raw bytes
**   308 comment size  259, 284  -> 130     309 file size 259, 284 -> 130
**   282 comment del   259, 284  -> -       285 file del  259, 284 -> -
**   283 file          259, 284  -> 287, 130 S, S raw bytes
**   400 request data  259, 267  -> 130 S, S raw bytes
**   314 create 259, 295 -> -   316 update 259, 295 -> -
**   315 read   259, 307 -> 295 317 delete 259, 307 -> -  377 deleted 259, 307 -> -
**   381 group  259, 295, 292 -> -
**   318 select 259, 130, 130, 258 -> 264, 130
**   319 enum   262, 259, 264, 130 -> 130 N, N x 295, 128 end
**   370 designate 259, 258 -> -   371 agenda 259, 258, 273, 273 -> -
**   327 message   text, text -> text */
#ifndef APIRIGHTS_H
#define APIRIGHTS_H

#include "apiframe.h"
#include "apitask.h"
#include "ovirecs.h"

ERRCODE EvInstCommentGet(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, char *buffer, U32 bufferSize,
                         U32 *length, OVI_STREAM_PROGRESS progress);
ERRCODE EvInstCommentSizeGet(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, U32 *length);
ERRCODE do_EvInstCommentSizeGet(TrHandle *trh, U32 mode, const OVIAPI_xInstanceId *id, U32 *length);
ERRCODE EvInstAttachSizeGet(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, U32 *size);
ERRCODE do_EvInstAttachSizeGet(TrHandle *trh, U32 mode, const OVIAPI_xInstanceId *id, U32 *size);
ERRCODE EvInstCommentRemove(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id);
ERRCODE EvInstAttachRemove(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id);
ERRCODE EvInstAttachGet(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, OVIAPI_File *description, U32 *size,
                        const char *path, int openFlags, int *systemError, OVI_STREAM_PROGRESS progress);
/* A stream longer than the buffer: 79400 after reading it whole, in pieces
** of the buffer's size (the buffer then holds the last piece). */
ERRCODE StreamByRequestIdGet(BaseAccess *ba, U32 mode, U32 requestId, char *buffer, U32 bufferSize, U32 *size);

ERRCODE SecurityCreate(BaseAccess *ba, U32 mode, const OVIAPI_ItemSecurity *right);
ERRCODE SecurityUpdate(BaseAccess *ba, U32 mode, const OVIAPI_ItemSecurity *right);
ERRCODE SecurityGet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee, U32 type,
                    OVIAPI_ItemSecurity *out);
ERRCODE do_SecurityGet(TrHandle *trh, U32 mode, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee, U32 type,
                       OVIAPI_ItemSecurity *out);
ERRCODE SecurityDeleteByKey(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                            U32 type);
ERRCODE do_SecurityDeleteByKey(TrHandle *trh, U32 mode, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                               U32 type);
ERRCODE SecurityDeleted(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                        U32 type);
ERRCODE do_SecurityDeleted(TrHandle *trh, U32 mode, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                           U32 type);
ERRCODE SecuritySetForGroup(BaseAccess *ba, U32 mode, const OVIAPI_ItemSecurity *right, const OVIAPI_xGroupId *group);
ERRCODE SecuritySelect(BaseAccess *ba, U32 mode, U32 filterA, U32 filterB, const OVIAPI_xItemId *item, U32 *setId,
                       U32 *count);
ERRCODE do_SecuritySelect(TrHandle *trh, U32 mode, U32 filterA, U32 filterB, const OVIAPI_xItemId *item, U32 *setId,
                          U32 *count);
/* list: 12-byte keys, 28-byte records (made when *list is null). */
ERRCODE SecurityEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *list, U8 *endFlag);
ERRCODE do_SecurityEnum(TrHandle *trh, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *list, U8 *endFlag);

ERRCODE WorkAsDesignate(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *user);
/* Back to acting for the session's own user. */
ERRCODE WorkAsDesignateCancel(BaseAccess *ba);
ERRCODE ItemAgendaGet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *item, U32 from, U32 to);
ERRCODE MessageGet(BaseAccess *ba, const char *first, const char *second, char *reply, U16 replyMax);

#endif

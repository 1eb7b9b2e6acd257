/* Shapes of the select-then-enumerate calls shared by the selection,
** attendance, group, request and task modules (not for callers). */
#ifndef APISELINT_H
#define APISELINT_H

#include "apicall.h"

/* Sends the element ids of the first count elements of a list, each as
** one record of the layout. */
ERRCODE ApiSendListIds(ApiRequest &req, HLIST list, U32 count, U32 structId, void *id, const char *text);

/* Reads a selection's reply: 264 set id, 130 count and, when limit is
** given, 128 the limit flag. The outputs are stored when the exchange
** succeeded (always) or only when the call succeeds. */
ERRCODE ApiSetReply(TrHandle *trh, const char *headerText, U32 *setId, U32 *count, U8 *limit, bool always);

/* Enumeration of reply form A (130 N, N records, 128 end flag) into a
** prepared list, each record under the id at idOffset; rec is a buffer of
** the record. A record that cannot be appended ends the transaction. */
ERRCODE ApiEnumFormA(TrHandle *trh, U32 code, U32 step, U32 mode, U32 setId, U32 maximum, HLIST list,
                     U32 structId, void *rec, size_t idOffset, U8 *end, const char *who);

/* Enumeration of reply form B (events, instances, attendances). On 78394
** the minimum goes to MinEnumRequest and the lists made here, or with
** dropCallersOnSmall every wanted list, are destroyed; on another failure
** *end becomes 1 and, without dropCallersOnSmall, the lists made here are
** destroyed. */
ERRCODE ApiEnumFormB(BaseAccess *ba, U32 code, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *events,
                     HLIST *instances, HLIST *attendances, U8 *end, bool dropCallersOnSmall, const char *who);

#endif

/* Time zones, mail and the session id.
**
** REQUESTS (items after the header; replies start with the result)
**   379 zone rules     259 mode, text zone ("" all) -> 129 n, n rules
**       rule: text key (20), text name (80), text country (80), 129 begin
**       count, 129 end count, then the entries: five 16-bit words each
**       (from, to as days after 1 January 1991, minute, week day, adjust)
**   395 item zone      259, 258 item              -> text (20)
**   481 item zones     259, 258 item              -> text (20), text (20)
**   484 zone table     259                        -> 130 n, n x (130 number, text 20)
**   398 mail post      259, 129 recipients n, 130 body length, text, text,
**                      n x 258, the body bytes    -> 267 request id
**   399 mail read      259, 267 request id        -> 129 n, 130 length, text,
**                      text, n x 258, the body bytes
**   483 session id     259                        -> 130 id */
#ifndef APITZ_H
#define APITZ_H

#include "apiframe.h"
#include "ovirecs.h"
#include "morvane/list.h"
#include "morvane/timezone.h"

#define OVI_TZ_KEY_SIZE  20u
#define OVI_TZ_NAME_SIZE 20u

/* Rule list: 20-byte key text as id, the 172-byte rule record as data. */
ERRCODE TimeZoneRulesGet(BaseAccess *ba, U32 mode, HLIST *pList, const char *zone);
/* Zone table: 32-bit number as id, the 20-byte name as data. */
ERRCODE TimeZoneTableGet(BaseAccess *ba, U32 mode, HLIST *pList);
ERRCODE TimeZoneForItemGet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *item, char *zone);
ERRCODE TimeZoneForItemGetExt(BaseAccess *ba, U32 mode, OVIAPI_xItemId item, char *zone, char *second);
ERRCODE do_TimeZoneForItemGetExt(TrHandle *trh, U32 mode, OVIAPI_xItemId item, char *zone, char *second);

ERRCODE TimeFromUTCToLocal(mv_tzrules *rules, const char *zone, TZ_TYPE *pType, U32 *pLocal, U32 utc);
ERRCODE TimeFromLocalToUTC(mv_tzrules *rules, const char *zone, U32 *pUtc, U32 local, TZ_TYPE type);

ERRCODE MailMessagePostOne(BaseAccess *ba, U32 mode, const char *header1, const char *header2,
                           const OVIAPI_xItemId *recipient, const char *body, U32 *pRequestId);
/* recipients: a list whose ids are OVIAPI_xItemId. */
ERRCODE MailMessagePost(BaseAccess *ba, U32 mode, const char *header1, const char *header2,
                        HLIST recipients, const char *body, U32 *pRequestId);
/* Recipients as OVIAPI_Item records keyed by their ids; the body goes to fd. */
ERRCODE MailMessageByRequestIdGet(BaseAccess *ba, U32 mode, const U32 *requestId, HLIST *pList,
                                  char *header1, U16 size1, char *header2, U16 size2, int fd);

ERRCODE SessionIdGet(BaseAccess *ba, U32 mode, U32 *pSessionId);
ERRCODE do_SessionIdGet(TrHandle *trh, U32 mode, U32 *pSessionId);

#endif

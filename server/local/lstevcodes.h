/* Refusal codes of the local event, task and selection calls: the server's
** own codes, answered by the store where the server would answer them. */
#ifndef LSTEVCODES_H
#define LSTEVCODES_H

#include "lstcodes.h"

#define LSE_ENUMSTEP      0x1320Fu  /* enumeration step not 1 or 2 */
#define LSE_RESERVED      0x13214u  /* item number below 256 */
#define LSE_BADEVENT      0x1321Du  /* event fails its match or validity test */
#define LSE_NOCURRENT     0x1321Eu  /* no signed-in item */
#define LSE_NOOWNER       0x1321Fu  /* event owner not in the store */
#define LSE_NOATTENDEES   0x13220u
#define LSE_NOINSTANCES   0x13221u
#define LSE_BADINSTLIST   0x13223u  /* an instance of the list fails its checks */
#define LSE_DUPATTENDEE   0x13224u
#define LSE_OVERFLOW      0x1322Bu  /* start plus duration above 0xFFFFFFFF */
#define LSE_STARTZERO     0x1322Cu
#define LSE_BACKWARDS     0x1322Eu  /* time range runs backwards */
#define LSE_BATCHZERO     0x13230u  /* batch size or maximum 0 */
#define LSE_BADINST       0x13233u  /* instance fails its match or validity test */
#define LSE_BADATT        0x13234u  /* attendance fails its test */
#define LSE_ATTENDS       0x13235u  /* item already attends the instance */
#define LSE_NOCOMMENT     0x13236u
#define LSE_RESOURCE      0x13244u  /* signed-in item is a resource */
#define LSE_BADTASK       0x1325Eu  /* task fails its checks */
#define LSE_NOTOFFLINE    0x13271u  /* not supported off line */
#define LSE_NOINSTNUM     0x13272u  /* no free instance number */
#define LSE_BADKEY        0x13274u  /* malformed search key */
#define LSE_REMBACKWARDS  0x1329Bu  /* reminder range runs backwards */
#define LSE_BADKEYFIELD   0x132C2u  /* key field out of range */
#define LSE_PRIORANGE     0x132C7u
#define LSE_COMPLRANGE    0x132C8u
#define LSE_NOTMYATT      0x132CBu  /* linked attendance is not the signed-in item's */
#define LSE_LISTINFO      0x13612u  /* list sizes cannot be read */
#define LSE_LISTSIZES     0x13620u  /* list of the wrong id or data size */
#define LSE_BUFSMALL      0x13628u
#define LSE_DAMAGED       0x16338u  /* damaged stream entry */
#define LSE_NOTMEMBER     0x16338u  /* group member without item entry */

#define LSE_LOG_SELECT    309u

#endif

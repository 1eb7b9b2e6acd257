/* Off-line selection of items (by X.400 search key, by group) and of
** groups (by name), into result sets of the session.
**
** X.400 search key: components "tag=value" separated by "/" ("\/" is a
** literal slash); tags S G I X OU1..OU4 O C A P; a value may end in "*"
** (prefix); fields not named match anything. One field, the key field, is
** walked through its index; the walk ends where that field leaves the key's
** range. */
#ifndef LSTSELITEM_H
#define LSTSELITEM_H

#include "lstevcodes.h"
#include "lststore.h"

struct BaseAccess;

/* item filter bits */
#define LST_ITEMF_NODE      0x01u  /* on the node */
#define LST_ITEMF_REMOTE    0x02u  /* on another, not foreign, node */
#define LST_ITEMF_RESOURCE  0x04u
#define LST_ITEMF_PERSON    0x08u
#define LST_ITEMF_RESERVED  0x10u  /* item number below 256 */
#define LST_ITEMF_FOREIGN   0x20u
#define LST_ITEMF_CLASS     0x40u

/* group filter bits */
#define LST_GROUPF_MINE     0x01u
#define LST_GROUPF_SEC0     0x02u
#define LST_GROUPF_SEC2     0x04u
#define LST_GROUPF_SYSTEM   0x08u  /* security 0, owned by item 1 of the node */
#define LST_GROUPF_SEC1     0x20u

ERRCODE LST_ItemSelectByX400(struct BaseAccess *s, U32 reserved, const char *key, U32 exclude,
                             U32 maximum, U32 *setId, U32 *count, U8 *limit);
ERRCODE LST_ItemSelectByX400Ext(struct BaseAccess *s, U32 reserved, const char *key, U32 exclude,
                                U32 maximum, U32 preferred, const OVIAPI_xItemId *start,
                                U32 *setId, U32 *count, U8 *limit, OVIAPI_xItemId *last);
ERRCODE LST_GroupSelectByName(struct BaseAccess *s, U32 reserved, U16 node, const char *pattern,
                              U32 include, U32 exclude, U32 maximum, U32 *setId, U32 *count,
                              U8 *limit);
ERRCODE LST_GroupSelect(struct BaseAccess *s, U32 reserved, U32 include, U32 exclude, U32 *setId,
                        U32 *count);
ERRCODE LST_ItemSelectByGroupId(struct BaseAccess *s, U32 reserved, const OVIAPI_xGroupId *group,
                                U32 include, U32 exclude, U32 *setId, U32 *count);
ERRCODE EvInstItemIdxAttend(struct BaseAccess *s, const OVIAPI_xInstanceId *instance,
                            const OVIAPI_xItemId *item, U8 *attending);

int SelectItemByFilter(const OVIAPI_Item *item, U16 node, U32 include, U32 exclude);
ERRCODE CheckX400SearchKey(const char *text, U32 preferred, OVIAPI_X400Name *name,
                           OVIAPI_X400Addr *addr, U32 *keyField, U32 *exact);
int SelectItemByX400(const OVIAPI_Item *item, const OVIAPI_X400Name *name,
                     const OVIAPI_X400Addr *addr, U16 nodeFilter, U16 currentNode, U32 exclude,
                     U32 keyField, U32 exact, int *cont);
int SelectGroup(const OVIAPI_Group *group, U16 node, const OVIAPI_xItemId *current, int matchAll,
                int exact, const char *pattern, U32 include, U32 exclude);

#endif

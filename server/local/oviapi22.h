/* Local resource search: by resource name, by resource number or over all
** resources (class 1), with texts that end in "*" matching as prefixes,
** compared without regard to case. Also the record types of the
** field-holder calls. */
#ifndef OVIAPI22_H
#define OVIAPI22_H

#include "lststore.h"

struct BaseAccess;

#define LST_E_TOOMANYNODES   0x13274u  /* class walk asked for two or more nodes */
#define LST_E_NAMELONG       0x13671u  /* resource name of 33 characters or more */
#define LST_E_NUMBERLONG     0x13672u  /* resource number of 11 characters or more */
#define LST_E_RECTYPE        0x132E4u  /* record type not defined */

#define LST_RES_MODE_AUTO    0u
#define LST_RES_MODE_CLASS   1u
#define LST_RES_MODE_NUMBER  2u
#define LST_RES_MODE_NAME    3u

#define LST_RES_NUMBER_SIZE  12
#define LST_RES_NAME_SIZE    33

typedef struct ResourceSearchKey {
  U32            Mode;        /* LST_RES_MODE_* */
  HLIST          Nodes;       /* 2-byte node ids; empty: all nodes */
  U16            ItemType;    /* start key of the class walk: 1 */
  U16            NodeFilter;  /* the class walk's only node, 0 any */
  OVIAPI_xItemId StartItem;   /* resume after this item; null from the start */
  char           NumberText[LST_RES_NUMBER_SIZE];
  char           NameText[LST_RES_NAME_SIZE];
} ResourceSearchKey;

ERRCODE NodeIdListCreate(HLIST *list, OVIAPI_NODEID node);
ERRCODE KeyPositionByXItemIdSet(struct BaseAccess *s, U16 number, OVIAPI_xItemId item,
                                U32 advance, U32 *end, U32 ignored, void *data);
ERRCODE ResourceSearchKeyCheck(struct BaseAccess *s, ResourceSearchKey *key, U16 *number,
                               void **startKey, U32 *exact);
/* 0 the item matches, 1 it does not, other values are failures. */
ERRCODE SelectResourceBySearchKey(struct BaseAccess *s, OVIAPI_NODEID node, U16 number,
                                  const OVIAPI_Item *item, const ResourceSearchKey *key,
                                  U32 include, U32 exclude, U32 exact, U32 *stillMatches);
ERRCODE db_ResourceSelect(struct BaseAccess *s, U32 countOnly, ResourceSearchKey *key,
                          U32 include, U32 exclude, U32 limit, U32 *setId, U32 *count, U8 *more);
ERRCODE LST_ResourceSelectExt(struct BaseAccess *s, U32 countOnly, HLIST nodes, const char *name,
                              const char *number, U32 include, U32 exclude, U32 limit, U32 mode,
                              const OVIAPI_xItemId *startItem, U32 *setId, U32 *count, U8 *more);
ERRCODE LST_ResourceSelect(struct BaseAccess *s, U32 countOnly, OVIAPI_NODEID node,
                           const char *name, U32 ignored1, U32 ignored2, U32 exclude, U32 limit,
                           U32 *setId, U32 *count, U8 *more);

ERRCODE RecTypeToStructId(U32 *out, U16 type);
ERRCODE RecTypeToIdSize(U32 *out, U16 type);
ERRCODE RecTypeToTimeStampType(U32 *out, U16 type);

#endif

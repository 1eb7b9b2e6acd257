/* Session services used by the record code.
**
** The identifier tests and the text formatters need a few things of the
** session layer above them: the signed-in identity and some reads through
** the session (server or local store). The session layer installs this
** table once at start-up; the record code never includes its headers.
** Every entry returns the session layer's own code (0 success); the
** formatter passes such codes on unchanged. */
#ifndef OVISESS_H
#define OVISESS_H

#include "ovirecs.h"
#include "morvane/list.h"

struct BaseAccess;

/* Codes answered by the session layer that the record code acts on. */
#define OVIREC_E_NOSESSION     0x13203u  /* no session, or no session services */
#define OVIREC_E_NOCOMMENT     0x13236u  /* the instance has no comment */
#define OVIREC_E_MOREWAITING   0x1323Au  /* enumeration: more are waiting */
#define OVIREC_E_NOSYNCHKEY    0x13277u  /* the item has no synchronisation key */

typedef struct OVIAPI_SessionServices {
  /* CurrentItemId and CurrentNodeId of the session. */
  ERRCODE (*CurrentGet)(struct BaseAccess *session, OVIAPI_ITEMID *item,
                        OVIAPI_NODEID *node);
  ERRCODE (*ItemGetById)(struct BaseAccess *session, const OVIAPI_xItemId *id,
                         OVIAPI_Item *item);
  ERRCODE (*EventGetById)(struct BaseAccess *session, const OVIAPI_xEvendId *id,
                          OVIAPI_Event *event);
  /* Reads the instance's comment into buf (size bytes) and its length into
  ** *len; OVIREC_E_NOCOMMENT when there is none. */
  ERRCODE (*EvInstCommentGet)(struct BaseAccess *session, const OVIAPI_xInstanceId *id,
                              char *buf, U32 size, U32 *len);
  /* Selects the attendances of the listed instances into a result set. */
  ERRCODE (*AttendSelectForEvInsts)(struct BaseAccess *session, HLIST instances,
                                    U32 *setId, U32 *count);
  /* Reads up to max attendances of the set into *list (created when null);
  ** OVIREC_E_MOREWAITING when more are waiting than max allows. */
  ERRCODE (*AttendEnum)(struct BaseAccess *session, U32 setId, U32 max, HLIST *list,
                        U32 *endFlag);
  ERRCODE (*SetDeleteById)(struct BaseAccess *session, U32 setId);
  /* OVIREC_E_NOSYNCHKEY when the item has no key. */
  ERRCODE (*SynchKeyForxItemIdGet)(struct BaseAccess *session, const OVIAPI_xItemId *id,
                                   OVIAPI_SynchKey *key);
  /* Splits a key into the node and mail texts (0 success). */
  ERRCODE (*ShellIdFromSynchKey)(OVIAPI_ShellId *shell, const OVIAPI_SynchKey *key);
} OVIAPI_SessionServices;

/* Installs a copy of the table (null removes it). Missing entries answer
** OVIREC_E_NOSESSION. */
void OviSessionServicesSet(const OVIAPI_SessionServices *services);

/* The installed table, or null. */
const OVIAPI_SessionServices *OviSessionServicesGet(void);

#endif

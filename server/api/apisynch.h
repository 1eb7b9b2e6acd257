/* Synchronisation keys of foreign items.
**
** KEY FORMAT (OVIAPI_SynchKey, 33 bytes): the node id padded on the right to
** exactly 16 characters with 0x16 (SYN), the mail id, a NUL:
**   node "N1", mail "ann" ->  4E 31 16 16 16 16 16 16 16 16 16 16 16 16 16 16 61 6E 6E 00
** A 16-character node id gets no padding.
**
** REQUESTS (items after the header; replies start with the result)
**   385 key of item    259, 258          -> 312 key
**   386/387 add/change 259, 258, 312     -> -
**   388 delete         259, 258          -> -
**   389 item of key    259, 312          -> 258
**   390 item read      259, 312, 130     -> 256
**   391 item add       259, 312, 130     -> -
**   392 item change    259, 312, 256, 130 -> -
**   393 item delete    259, 312, 130     -> -
** None has a local-store twin. */
#ifndef APISYNCH_H
#define APISYNCH_H

#include "apiframe.h"
#include "ovirecs.h"

#define OVI_SYNCH_PAD  0x16
#define OVI_SYNCH_NODE 16u

/* 0 on success, 1 when refused (output untouched). A key whose node or
** mail part does not fit a 17-byte field is refused. */
ERRCODE SynchKeyFromShellId(OVIAPI_SynchKey *key, const OVIAPI_ShellId *shell);
ERRCODE ShellIdFromSynchKey(OVIAPI_ShellId *shell, const OVIAPI_SynchKey *key);

ERRCODE SynchKeyForxItemIdGet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, OVIAPI_SynchKey *key);
ERRCODE do_SynchKeyForxItemIdGet(TrHandle *trh, U32 mode, const OVIAPI_xItemId *id, OVIAPI_SynchKey *key);
ERRCODE SynchKeyForxItemIdAdd(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const OVIAPI_SynchKey *key);
ERRCODE SynchKeyForxItemIdMod(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const OVIAPI_SynchKey *key);
ERRCODE SynchKeyForxItemIdDel(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id);
ERRCODE XItemIdForSynchKeyGet(BaseAccess *ba, U32 mode, const OVIAPI_SynchKey *key, OVIAPI_xItemId *item);
ERRCODE do_XItemIdForSynchKeyGet(TrHandle *trh, U32 mode, const OVIAPI_SynchKey *key, OVIAPI_xItemId *item);
ERRCODE SynchronizeItemGet(BaseAccess *ba, U32 mode, const OVIAPI_SynchKey *key, OVIAPI_Item *out, U32 value);
ERRCODE SynchronizeItemAdd(BaseAccess *ba, U32 mode, const OVIAPI_SynchKey *key, U32 value);
ERRCODE SynchronizeItemMod(BaseAccess *ba, U32 mode, const OVIAPI_SynchKey *key, const OVIAPI_Item *item,
                           U32 value);
ERRCODE SynchronizeItemDel(BaseAccess *ba, U32 mode, const OVIAPI_SynchKey *key, U32 value);

#endif

/* Directory calls and item records read and written directly.
**
** REQUESTS (items after the header; replies start with the result;
** credentials and directory ids are raw-bytes items: 32-bit length, bytes)
**   489 id for dir id   259, 262, 258, creds, dir id, 258        -> -
**   490 item into dir   259, 262, 258, creds, 256, dir id       -> dir id bytes
**   491 search          259, 258, creds, text, 289, text, 258, 130, 130, 130, text
**                       -> 130 word, 128 more, 130 n, n entries
**   492 entry of item   259, 258, creds, 258, text              -> one entry
**       entry: 258 item, text 1, dir id bytes, text 2
**   497 item enum       262, 259, 264 set, 130 max
**                       -> 128 more, 130 items, 130 ids, the 256s, the 258s
**   498 select by node  259, 263, 289, 289, 130
**                       -> 264 set, 130 word, 128 more, 130 n, n x 258
**   499 item read       259, 258                                -> 256
**   500 item write      259, 256                                -> -
**   530 id by user id   259, text                               -> 258 */
#ifndef APIDIR_H
#define APIDIR_H

#include "apiframe.h"
#include "ovirecs.h"
#include "morvane/list.h"

/* One directory entry; it owns its three allocations. */
typedef struct DirectoryEntry {
    char *Text1;
    OVIAPI_xItemId xItemId;
    void *DirId;
    U32 DirIdLen;
    char *Text2;
} DirectoryEntry;

ERRCODE DirectoryEntryContentsFree(DirectoryEntry *entry);
/* Frees every entry's contents and the list; *pList null. */
ERRCODE DirectoryEntryListDestroy(HLIST *pList);

ERRCODE ol_xItemIdModifyForDirectoryId(BaseAccess *ba, U32 options, U32 word, OVIAPI_xItemId item, U32 credLen,
                                       const void *cred, U32 dirIdLen, const void *dirId, OVIAPI_xItemId newItem);
ERRCODE ol_ItemModifyInDirectory(BaseAccess *ba, U32 options, U32 word, OVIAPI_xItemId item, U32 credLen,
                                 const void *cred, OVIAPI_Item record, U32 dirIdLen, const void *dirId,
                                 void **dirIdOut, U32 *dirIdLenOut);
ERRCODE ol_DirectorySearch(BaseAccess *ba, U32 options, OVIAPI_xItemId item, U32 credLen, const void *cred,
                           const char *text1, U32 wordH, const char *text2, OVIAPI_xItemId item2, U32 wordJ,
                           U32 wordK, U32 wordL, const char *text3, U32 *wordOut, U8 *moreOut, HLIST *pList);
ERRCODE ol_DirectoryEntryGetByXItemId(BaseAccess *ba, U32 options, OVIAPI_xItemId item, U32 credLen,
                                      const void *cred, OVIAPI_xItemId item2, const char *text,
                                      DirectoryEntry *entry);
/* Item list keyed by item id (780-byte records), id list of item ids. */
ERRCODE ol_ItemEnum(BaseAccess *ba, U32 word, U32 options, U32 setId, U32 maximum, HLIST *pItems, HLIST *pIds,
                    U8 *moreOut);
ERRCODE ol_ItemSelectByNodeId(BaseAccess *ba, U32 options, U16 nodeId, U32 wordM, U32 wordN, U32 wordP,
                              U32 *setIdOut, U32 *wordOut, U8 *moreOut, HLIST *pIds);
ERRCODE ol_ItemGetById(BaseAccess *ba, U32 options, OVIAPI_xItemId item, OVIAPI_Item *out);
ERRCODE ol_ItemUpdateById(BaseAccess *ba, U32 options, OVIAPI_Item record);
ERRCODE xItemIdGetByUserId(BaseAccess *ba, U32 options, const char *userId, OVIAPI_xItemId *out);

ERRCODE ol_do_xItemIdModifyForDirectoryId(TrHandle *trh, U32 options, U32 word, OVIAPI_xItemId item, U32 credLen,
                                          const void *cred, U32 dirIdLen, const void *dirId, OVIAPI_xItemId newItem);
ERRCODE ol_do_ItemModifyInDirectory(TrHandle *trh, U32 options, U32 word, OVIAPI_xItemId item, U32 credLen,
                                    const void *cred, OVIAPI_Item record, U32 dirIdLen, const void *dirId,
                                    void **dirIdOut, U32 *dirIdLenOut);
ERRCODE ol_do_DirectorySearch(TrHandle *trh, U32 options, OVIAPI_xItemId item, U32 credLen, const void *cred,
                              const char *text1, U32 wordH, const char *text2, OVIAPI_xItemId item2, U32 wordJ,
                              U32 wordK, U32 wordL, const char *text3, U32 *wordOut, U8 *moreOut, HLIST *pList);
ERRCODE ol_do_DirectoryEntryGetByXItemId(TrHandle *trh, U32 options, OVIAPI_xItemId item, U32 credLen,
                                         const void *cred, OVIAPI_xItemId item2, const char *text,
                                         DirectoryEntry *entry);
ERRCODE ol_do_ItemEnum(TrHandle *trh, U32 word, U32 options, U32 setId, U32 maximum, HLIST *pItems, HLIST *pIds,
                       U8 *moreOut);
ERRCODE ol_do_ItemSelectByNodeId(TrHandle *trh, U32 options, U16 nodeId, U32 wordM, U32 wordN, U32 wordP,
                                 U32 *setIdOut, U32 *wordOut, U8 *moreOut, HLIST *pIds);
ERRCODE ol_do_ItemGetById(TrHandle *trh, U32 options, OVIAPI_xItemId item, OVIAPI_Item *out);
ERRCODE ol_do_ItemUpdateById(TrHandle *trh, U32 options, OVIAPI_Item record);
ERRCODE do_xItemIdGetByUserId(TrHandle *trh, U32 options, const char *userId, OVIAPI_xItemId *out);

#endif

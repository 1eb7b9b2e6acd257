/* Local resource search. */
#include "oviapi22.h"

#include <string.h>

#include "morvane/errlog.h"
#include "lsthelp.h"
#include "lstset.h"
#include "oviapi34.h"

namespace {

const U16 kSetParams[3] = {1, 1, 1};
/* filter bits that apply to resources */
const U32 kResourceBits = LST_ITEMSEL_LOCAL | LST_ITEMSEL_REMOTE | LST_ITEMSEL_FOREIGN |
                          LST_ITEMSEL_LOW | LST_ITEMSEL_CLASSID;

bool is_star(const char *t) { return t[0] == '*' && t[1] == 0; }

/* A search text against a field: "x*" as a prefix, else the whole field. */
bool text_matches(const char *field, const char *text)
{
  size_t n = strlen(text);
  if (n > 0 && text[n - 1] == '*') return ls_ci_strncmp(field, text, (U32)(n - 1)) == 0;
  return ls_ci_strcmp(field, text) == 0;
}

bool silent(ERRCODE rc)
{
  return rc == LST_E_NOTOPEN || rc == 0x13252u || rc == LST_E_TOOMANYNODES || rc == 0x132BAu ||
         rc == LST_E_ITEMABSENT || rc == LST_E_BADARG;
}

/* Copies a field of size bytes, NUL-terminated. */
void copy_text(char *dst, size_t size, const char *src)
{
  size_t n = strnlen(src, size - 1);
  memcpy(dst, src, n);
  dst[n] = 0;
}

}  // namespace

ERRCODE NodeIdListCreate(HLIST *list, OVIAPI_NODEID node)
{
  ERRCODE rc = MV_ListCreate(list, sizeof(OVIAPI_NODEID), 0, MV_LIST_UNIQUE, nullptr, nullptr);
  if (rc) return ls_LogStep(rc, "NodeIdListCreate", "MV_ListCreate");
  if (node && (rc = MV_ListAddTo(*list, &node, nullptr))) {
    MV_ListDestroy(list);
    return ls_LogStep(rc, "NodeIdListCreate", "MV_ListAddTo");
  }
  return 0;
}

ERRCODE KeyPositionByXItemIdSet(BaseAccess *s, U16 number, OVIAPI_xItemId item, U32 advance,
                                U32 *end, U32, void *data)
{
  static const char who[] = "KeyPositionByXItemIdSet";
  if (end) *end = 1;
  ERRCODE rc = VRX_NdxOpen(s->nxfh, number);
  if (rc) return ls_LogStep(rc, who, "VRX_NdxOpen");
  U8 key[NDX_MAX_KEY];
  memset(key, 0, sizeof key);
  memcpy(key, &item, sizeof item);
  U32 words[8];
  U32 exact = 0, atEnd = 0;
  rc = VRX_NdxGet(s->nxfh, key, words, sizeof words, &exact, &atEnd);
  if (rc) return ls_LogStep(rc, who, "VRX_NdxGet");
  if (advance && !atEnd) {
    rc = VRX_NdxNextKey(s->nxfh, nullptr, 0, words, sizeof words, &atEnd);
    if (rc) return ls_LogStep(rc, who, "VRX_NdxNextKey");
  }
  if (end) *end = atEnd;
  if (data) memcpy(data, words, sizeof words);
  return 0;
}

ERRCODE ResourceSearchKeyCheck(BaseAccess *s, ResourceSearchKey *key, U16 *number,
                               void **startKey, U32 *exact)
{
  static const char who[] = "ResourceSearchKeyCheck";
  U16 classIndex = 0, numberIndex = 0, nameIndex = 0;
  ERRCODE rc;
  if ((rc = IndexGet(s->nxfh, NDX_ITEMTYPE_KEY, &classIndex)) ||
      (rc = IndexGet(s->nxfh, NDX_RESNO_KEY, &numberIndex)) ||
      (rc = IndexGet(s->nxfh, NDX_RESNAME_KEY, &nameIndex))) {
    WriteErrLog(LST_LOG_POSITION, rc, "ResourceSearchKeyCheck: IndexGet");
    return rc;
  }
  U32 nodes = 0;
  OVIAPI_NODEID first = 0;
  if (key->Nodes) {
    MV_ListGetElemNum(key->Nodes, &nodes);
    if (nodes) MV_ListGetFirst(key->Nodes, &first, nullptr);
  }
  if (nodes >= 2 && key->Mode == LST_RES_MODE_CLASS) return LST_E_TOOMANYNODES;
  U32 mode = key->Mode;
  if (mode == LST_RES_MODE_AUTO) {
    const bool anyNumber = is_star(key->NumberText), anyName = is_star(key->NameText);
    if (anyNumber && anyName) mode = nodes < 2 ? LST_RES_MODE_CLASS : LST_RES_MODE_NAME;
    else if (anyNumber || anyName) mode = LST_RES_MODE_NAME;
    else mode = strlen(key->NameText) < strlen(key->NumberText) ? LST_RES_MODE_NUMBER
                                                                : LST_RES_MODE_NAME;
  }
  if (mode == LST_RES_MODE_CLASS) {
    key->ItemType = OVIAPI_ITEMTYPE_RESOURCE;
    key->NodeFilter = nodes == 1 ? first : 0;
    *number = classIndex;
    *startKey = &key->ItemType;
    *exact = 0;
    return 0;
  }
  if (mode != LST_RES_MODE_NUMBER && mode != LST_RES_MODE_NAME) {
    WriteErrLog(LST_LOG_POSITION, LST_E_BADARG, who);
    return LST_E_BADARG;
  }
  char *text = mode == LST_RES_MODE_NUMBER ? key->NumberText : key->NameText;
  size_t n = strlen(text);
  *exact = 1;
  if (n > 0 && text[n - 1] == '*') {
    text[n - 1] = 0;
    *exact = 0;
  }
  *number = mode == LST_RES_MODE_NUMBER ? numberIndex : nameIndex;
  *startKey = text;
  return 0;
}

ERRCODE SelectResourceBySearchKey(BaseAccess *s, OVIAPI_NODEID, U16 number, const OVIAPI_Item *item,
                                  const ResourceSearchKey *key, U32 include, U32 exclude, U32 exact,
                                  U32 *stillMatches)
{
  U16 numberIndex = 0, classIndex = 0;
  ERRCODE rc = IndexGet(s->nxfh, NDX_RESNO_KEY, &numberIndex);
  if (!rc) rc = IndexGet(s->nxfh, NDX_ITEMTYPE_KEY, &classIndex);
  if (rc) {
    WriteErrLog(LST_LOG_POSITION, rc, "SelectResourceBySearchKey: IndexGet");
    return rc;
  }
  if (stillMatches) *stillMatches = 0;
  if (number == classIndex) {
    const bool m = item->Type == OVIAPI_ITEMTYPE_RESOURCE &&
                   (key->NodeFilter == 0 || item->ItemKey.NodeId == key->NodeFilter);
    if (stillMatches) *stillMatches = m;
    if (!m) return 1;
  } else {
    const bool byNumber = number == numberIndex;
    char walked[LST_RES_NAME_SIZE], other[LST_RES_NAME_SIZE];
    copy_text(walked, sizeof walked, byNumber ? item->ResourceNo : item->ResourceName);
    copy_text(other, sizeof other, byNumber ? item->ResourceName : item->ResourceNo);
    const char *text = byNumber ? key->NumberText : key->NameText;
    const char *otherText = byNumber ? key->NameText : key->NumberText;
    const bool m = exact ? ls_ci_strcmp(walked, text) == 0
                         : ls_ci_strncmp(walked, text, (U32)strlen(text)) == 0;
    if (stillMatches) *stillMatches = m;
    if (!m || !text_matches(other, otherText)) return 1;
  }
  if (item->Type != OVIAPI_ITEMTYPE_RESOURCE) return 1;
  U32 nodes = 0;
  if (key->Nodes) MV_ListGetElemNum(key->Nodes, &nodes);
  if (nodes) {
    OVIAPI_NODEID node = item->ItemKey.NodeId;
    U32 member = 0;
    MV_ListMember(key->Nodes, &node, nullptr, &member);
    if (!member) return 1;
  }
  return ls_ItemPassesWords(s, item, include, exclude, kResourceBits) ? 0 : 1;
}

ERRCODE db_ResourceSelect(BaseAccess *s, U32 countOnly, ResourceSearchKey *key, U32 include,
                          U32 exclude, U32 limit, U32 *setId, U32 *count, U8 *more)
{
  static const char who[] = "db_ResourceSelect";
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (more) *more = 0;
  if (!s || !s->open) return LST_E_NOTOPEN;
  if (countOnly > 1) return LST_E_BADARG;
  ls_db_TrBegin(who);
  ls_SetLock(0);
  U32 set = 0, n = 0;
  U8 over = 0;
  ERRCODE rc = 0;
  if (!countOnly) {
    if ((rc = ls_SetCreate(s->SetList, &set, kSetParams))) {
      ls_db_TrAbort();
      return ls_LogStep(rc, who, "ls_SetCreate");
    }
    ls_SetMakeCurrent();
  }
  U16 number = 0;
  void *start = nullptr;
  U32 exact = 0;
  rc = ResourceSearchKeyCheck(s, key, &number, &start, &exact);
  U32 found = 0;
  CellHeader ref;
  if (!rc) {
    U8 k[NDX_MAX_KEY];
    memset(k, 0, sizeof k);
    if (number == 0) rc = LST_E_BADARG;
    else if (start == &key->ItemType) memcpy(k, &key->ItemType, sizeof key->ItemType);
    else copy_text((char *)k, LST_RES_NAME_SIZE, (const char *)start);
    if (!rc) rc = ls_KeyPositionFirst(s->nxfh, number, k, &found, &ref, 0);
  }
  /* resuming: the items up to the start item were seen before */
  bool skipping = !ItemIdxIsNull(&key->StartItem);
  while (!rc && found) {
    OVIAPI_Item item;
    if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, sizeof item, &item))) break;
    if (skipping) {
      skipping = !ItemIdxEqual(&item.ItemKey, &key->StartItem);
    } else {
      U32 still = 0;
      ERRCODE m = SelectResourceBySearchKey(s, s->CurrentNodeId, number, &item, key, include,
                                            exclude, exact, &still);
      if (m > 1) {
        rc = m;
        break;
      }
      if (m == 0) {
        if (limit && n >= limit) {
          over = 1;
          break;
        }
        if (!countOnly && (rc = SetAddTo(s->SetList, set, &ref))) break;
        n++;
      }
    }
    rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref);
  }
  if (rc) {
    ls_db_TrAbort();
    if (!countOnly) ls_SetDelete(s->SetList, set);
    if (!silent(rc)) WriteErrLog(LST_LOG, rc, "db_ResourceSelect: walk");
    return rc;
  }
  ls_db_TrEnd();
  if (setId) *setId = set;
  if (count) *count = n;
  if (more) *more = over;
  return 0;
}

ERRCODE LST_ResourceSelectExt(BaseAccess *s, U32 countOnly, HLIST nodes, const char *name,
                              const char *number, U32 include, U32 exclude, U32 limit, U32 mode,
                              const OVIAPI_xItemId *startItem, U32 *setId, U32 *count, U8 *more)
{
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (more) *more = 0;
  if (name && strlen(name) >= LST_RES_NAME_SIZE) {
    WriteErrLog(LST_LOG, LST_E_NAMELONG, "LST_ResourceSelectExt: name too long");
    return LST_E_NAMELONG;
  }
  if (number && strlen(number) >= LST_RES_NUMBER_SIZE - 1) {
    WriteErrLog(LST_LOG, LST_E_NUMBERLONG, "LST_ResourceSelectExt: number too long");
    return LST_E_NUMBERLONG;
  }
  if (!s || !s->open) return LST_E_NOTOPEN;
  if (!s->UseLst) return LST_E_NOTLOCAL;
  ResourceSearchKey key;
  memset(&key, 0, sizeof key);
  key.Mode = startItem ? mode : LST_RES_MODE_AUTO;
  if (startItem) key.StartItem = *startItem;
  HLIST own = nullptr;
  if (nodes) {
    key.Nodes = nodes;
  } else {
    if (ERRCODE rc = NodeIdListCreate(&own, 0)) return rc;
    key.Nodes = own;
  }
  strcpy(key.NameText, name && *name ? name : "*");
  strcpy(key.NumberText, number && *number ? number : "*");
  U32 set = 0, n = 0;
  U8 over = 0;
  ERRCODE rc = db_ResourceSelect(s, countOnly, &key, include, exclude, limit, &set, &n, &over);
  if (own) MV_ListDestroy(&own);
  if (rc) return rc;
  if (setId) *setId = set;
  if (count) *count = n;
  if (more) *more = over;
  return 0;
}

ERRCODE LST_ResourceSelect(BaseAccess *s, U32 countOnly, OVIAPI_NODEID node, const char *name, U32,
                           U32, U32 exclude, U32 limit, U32 *setId, U32 *count, U8 *more)
{
  HLIST nodes = nullptr;
  ERRCODE rc = NodeIdListCreate(&nodes, node);
  if (rc) return ls_LogStepTight(rc, "LST_ResourceSelect", "NodeIdListCreate");
  OVIAPI_xItemId none;
  ItemIdxSetNull(&none);
  rc = LST_ResourceSelectExt(s, countOnly, nodes, name, "*", 0, exclude, limit,
                             LST_RES_MODE_NAME, &none, setId, count, more);
  MV_ListDestroy(&nodes);
  return rc;
}

/* ---- record types of the field-holder calls ---- */

namespace {

struct RecType { U32 structId, idSize, timeStampType; };
const RecType kRecTypes[] = {{0, 0, 0}, {319, 8, 8}};

ERRCODE rec_type(U32 *out, U16 type, U32 RecType::*field)
{
  if (type == 0 || type >= sizeof kRecTypes / sizeof kRecTypes[0]) {
    if (out) *out = 0;
    return LST_E_RECTYPE;
  }
  if (out) *out = kRecTypes[type].*field;
  return 0;
}

}  // namespace

ERRCODE RecTypeToStructId(U32 *out, U16 type) { return rec_type(out, type, &RecType::structId); }
ERRCODE RecTypeToIdSize(U32 *out, U16 type) { return rec_type(out, type, &RecType::idSize); }
ERRCODE RecTypeToTimeStampType(U32 *out, U16 type)
{
  return rec_type(out, type, &RecType::timeStampType);
}

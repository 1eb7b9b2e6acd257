/* Off-line selection of items and groups. */
#include "lstselitem.h"

#include <stdio.h>
#include <string.h>

#include "lstcreate.h"
#include "lstevsel.h"
#include "lsthelp.h"
#include "lstset.h"
#include "morvane/errlog.h"
#include "oviapi2.h"
#include "oviapi28.h"

namespace {

bool same_item(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

ERRCODE log_select(ERRCODE rc, const char *who, const char *step)
{
  char text[160];
  snprintf(text, sizeof text, "%s: %s", who, step);
  WriteErrLog(LSE_LOG_SELECT, rc, text);
  return rc;
}

/* One X.400 field: tag, index, its text in the name or address, size. */
struct X400Field {
  const char *tag;
  U16 index;
  const char *indexName;
  bool inName;
  size_t offset;
  size_t size;   /* with the NUL */
};

#define XN(f) true, offsetof(OVIAPI_X400Name, f), sizeof(((OVIAPI_X400Name *)0)->f)
#define XA(f) false, offsetof(OVIAPI_X400Addr, f), sizeof(((OVIAPI_X400Addr *)0)->f)
const X400Field kX400[12] = {
    {"S", NDX_NAME_KEY, "Name", XN(SurName)},
    {"G", NDX_GNAME_KEY, "GName", XN(GivenName)},
    {"I", NDX_INITIALS_KEY, "Initials", XN(Initials)},
    {"X", NDX_GEN_KEY, "Gen", XN(Generation)},
    {"OU1", NDX_OU1_KEY, "OU1", XA(OrgUnit1)},
    {"OU2", NDX_OU2_KEY, "OU2", XA(OrgUnit2)},
    {"OU3", NDX_OU3_KEY, "OU3", XA(OrgUnit3)},
    {"OU4", NDX_OU4_KEY, "OU4", XA(OrgUnit4)},
    {"O", NDX_ORG_KEY, "Org", XA(Organization)},
    {"C", NDX_COUNTRY_KEY, "Country", XA(Country)},
    {"A", NDX_ADMIN_KEY, "Admin", XA(AdminDomain)},
    {"P", NDX_PRIVM_KEY, "Priv", XA(PrivmDomain)},
};
#undef XN
#undef XA

char *field_of(OVIAPI_X400Name *n, OVIAPI_X400Addr *a, U32 field)
{
  const X400Field &f = kX400[field - 1];
  return (f.inName ? (char *)n : (char *)a) + f.offset;
}
const char *field_of(const OVIAPI_X400Name *n, const OVIAPI_X400Addr *a, U32 field)
{
  return field_of(const_cast<OVIAPI_X400Name *>(n), const_cast<OVIAPI_X400Addr *>(a), field);
}

/* Item text s begins with p, without regard to case. */
bool ci_prefix(const char *s, const char *p)
{
  size_t n = strlen(p);
  return ls_ci_strncmp(s, p, (U32)n) == 0;
}

}  // namespace

/* The filter properties of an item, seen from the node. */
static U32 item_bits(const OVIAPI_Item *item, U16 node)
{
  U16 itemNode = item->ItemKey.NodeId;
  bool foreign = itemNode >= OVIAPI_FOREIGN_NODE_FIRST && itemNode <= OVIAPI_FOREIGN_NODE_LAST;
  U32 bits = 0;
  if (itemNode == node) bits |= LST_ITEMF_NODE;
  if (itemNode != node && !foreign) bits |= LST_ITEMF_REMOTE;
  if (item->Type == 1) bits |= LST_ITEMF_RESOURCE;
  if (item->Type == 2) bits |= LST_ITEMF_PERSON;
  if (item->ItemKey.ItemId < 256) bits |= LST_ITEMF_RESERVED;
  if (foreign) bits |= LST_ITEMF_FOREIGN;
  if (item->xClassId.ClassId || item->xClassId.NodeId) bits |= LST_ITEMF_CLASS;
  return bits;
}

int SelectItemByFilter(const OVIAPI_Item *item, U16 node, U32 include, U32 exclude)
{
  if (node && item->ItemKey.NodeId != node) return 0;
  U32 bits = item_bits(item, node);
  if (include && !(include & bits)) return 0;
  return (exclude & bits) ? 0 : 1;
}

ERRCODE CheckX400SearchKey(const char *text, U32 preferred, OVIAPI_X400Name *name,
                           OVIAPI_X400Addr *addr, U32 *keyField, U32 *exact)
{
  memset(name, 0, sizeof *name);
  memset(addr, 0, sizeof *addr);
  *keyField = 0;
  *exact = 0;
  if (!text) return LSE_BADKEY;
  if (!*text) {
    *exact = 1;
    *keyField = preferred ? preferred : 1;
    return 0;
  }
  for (U32 f = 1; f <= 12; f++) strcpy(field_of(name, addr, f), "*");
  U32 key = preferred ? preferred : 1, isExact = 0;
  const char *p = text;
  for (;;) {
    /* one component, "\/" unescaped */
    char comp[70];
    size_t n = 0;
    while (*p && *p != '/') {
      if (*p == '\\' && p[1] == '/') p++;
      if (n >= 68) goto bad;
      comp[n++] = *p++;
    }
    comp[n] = 0;
    if (n < 1) goto bad;
    char *eq = strchr(comp, '=');
    if (!eq) goto bad;
    *eq = 0;
    char *value = eq + 1;
    U32 field = 0;
    for (U32 f = 1; f <= 12; f++)
      if (strcmp(comp, kX400[f - 1].tag) == 0) field = f;
    if (!field) goto bad;
    size_t len = strlen(value), longest = kX400[field - 1].size - 1;
    if (len < 1) goto bad;
    char *star = strchr(value, '*');
    if (star && star != value + len - 1) goto bad;
    if (len > longest + 1 || (len == longest + 1 && !star)) goto bad;
    if (len == longest + 1) value[--len] = 0;   /* the trailing "*" is dropped */
    char *slot = field_of(name, addr, field);
    if (strcmp(slot, "*") != 0) goto bad;       /* tag given twice */
    bool keyStillOpen = strcmp(field_of(name, addr, key), "*") == 0;
    bool candidate = preferred ? field == preferred : true;
    if (strcmp(value, "*") != 0 && keyStillOpen && candidate) {
      key = field;
      char *cut = strchr(value, '*');
      if (cut) {
        *cut = 0;
        isExact = 0;
      } else {
        isExact = 1;
      }
    }
    strcpy(slot, value);
    if (!*p) break;
    p++;   /* the separator */
  }
  if (strcmp(field_of(name, addr, key), "*") == 0) field_of(name, addr, key)[0] = 0;
  *keyField = key;
  *exact = isExact;
  return 0;
bad:
  memset(name, 0, sizeof *name);
  memset(addr, 0, sizeof *addr);
  *keyField = 0;
  *exact = 0;
  return LSE_BADKEY;
}

int SelectItemByX400(const OVIAPI_Item *item, const OVIAPI_X400Name *name,
                     const OVIAPI_X400Addr *addr, U16 nodeFilter, U16 currentNode, U32 exclude,
                     U32 keyField, U32 exact, int *cont)
{
  if (keyField >= 1 && keyField <= 12) {
    const char *want = field_of(name, addr, keyField);
    const char *have = field_of(&item->X400_Name, &item->X400_Address, keyField);
    bool ok = exact ? ls_ci_strcmp(have, want) == 0 : ci_prefix(have, want);
    if (!ok) {
      if (cont) *cont = 0;
      return 0;
    }
  }
  for (U32 f = 1; f <= 12; f++) {
    if (f == keyField) continue;
    const char *want = field_of(name, addr, f);
    const char *have = field_of(&item->X400_Name, &item->X400_Address, f);
    size_t len = strlen(want);
    if (len && want[len - 1] == '*') {
      if (ls_ci_strncmp(have, want, (U32)(len - 1)) != 0) return 0;
    } else if (ls_ci_strcmp(have, want) != 0) {
      return 0;
    }
  }
  if (nodeFilter && item->ItemKey.NodeId != nodeFilter) return 0;
  return (exclude & item_bits(item, currentNode)) ? 0 : 1;
}

int SelectGroup(const OVIAPI_Group *g, U16 node, const OVIAPI_xItemId *current, int matchAll,
                int exact, const char *pattern, U32 include, U32 exclude)
{
  if (!matchAll) {
    bool named = exact ? ls_ci_strcmp(g->Name, pattern) == 0 : ci_prefix(g->Name, pattern);
    if (!named) return 0;
  }
  U32 bits = 0;
  if (current && same_item(g->xOwner, *current)) bits |= LST_GROUPF_MINE;
  if (g->Security == 0) bits |= LST_GROUPF_SEC0;
  if (g->Security == 2) bits |= LST_GROUPF_SEC2;
  if (g->Security == 1) bits |= LST_GROUPF_SEC1;
  if (g->Security == 0 && g->xOwner.ItemId == 1 && g->xOwner.NodeId == node)
    bits |= LST_GROUPF_SYSTEM;
  if (include && !(include & bits)) return 0;
  return (exclude & bits) ? 0 : 1;
}

ERRCODE LST_ItemSelectByX400Ext(BaseAccess *s, U32 reserved, const char *key, U32 exclude,
                                U32 maximum, U32 preferred, const OVIAPI_xItemId *start,
                                U32 *setId, U32 *count, U8 *limit, OVIAPI_xItemId *last)
{
  static const char who[] = "db_ItemSelectByX400";
  OVIAPI_xItemId from;   /* the start may be the last-item output itself */
  bool continuing = start != nullptr;
  if (start) from = *start;
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (limit) *limit = 0;
  if (last) ItemIdxSetNull(last);
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  U16 numbers[12];
  for (U32 f = 0; f < 12; f++) {
    if (ERRCODE rc = IndexGet(s->nxfh, kX400[f].index, &numbers[f])) {
      char step[64];
      snprintf(step, sizeof step, "Cant get index %s", kX400[f].indexName);
      return log_select(rc, who, step);
    }
  }
  if (reserved) return LST_E_BADARG;
  if (maximum == 0) return LSE_BATCHZERO;
  if (preferred > 12) return LSE_BADKEYFIELD;
  OVIAPI_X400Name name;
  OVIAPI_X400Addr addr;
  U32 keyField = 0, exact = 0;
  ERRCODE rc = CheckX400SearchKey(key, preferred, &name, &addr, &keyField, &exact);
  if (rc) return rc;
  OVIAPI_Item startItem;
  const char *startValue = field_of(&name, &addr, keyField);
  if (continuing) {
    if ((rc = LST_ItemGetById(s, &from, &startItem))) {
      if (rc == LST_E_ITEMABSENT) return rc;
      return log_select(rc, who, "LST_ItemGetById");
    }
    startValue = field_of(&startItem.X400_Name, &startItem.X400_Address, keyField);
  }
  U32 set = 0, n = 0;
  U8 limited = 0;
  OVIAPI_xItemId lastId;
  ItemIdxSetNull(&lastId);
  if ((rc = ls_ResultSetCreate(s, 1, &set, who))) return rc;
  const U16 code = kX400[keyField - 1].index, number = numbers[keyField - 1];
  U8 k[NDX_MAX_KEY];
  memset(k, 0, sizeof k);
  strncpy((char *)k, startValue, kX400[keyField - 1].size - 1);
  U32 found = 0;
  CellHeader ref;
  if ((rc = ls_KeyPositionFirst(s->nxfh, number, k, &found, &ref, code))) {
    log_select(rc, who, "ls_KeyPositionFirst");
    goto fail;
  }
  {
    bool skipping = continuing;
    int cont = 1;
    while (found && cont) {
      OVIAPI_Item item;
      if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, sizeof item, &item))) {
        log_select(rc, who, "LseleReadByAddr");
        goto fail;
      }
      if (skipping) {
        if (same_item(item.ItemKey, from)) skipping = false;
      } else if (SelectItemByX400(&item, &name, &addr, 0, s->CurrentNodeId, exclude, keyField,
                                  exact, &cont)) {
        if (n >= maximum) {
          limited = 1;
          break;
        }
        if ((rc = SetAddTo(s->SetList, set, &ref))) {
          log_select(rc, who, "SetAddTo");
          goto fail;
        }
        n++;
        lastId = item.ItemKey;
      }
      if (!cont) break;
      if ((rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref))) {
        log_select(rc, who, "ls_KeyPositionNext");
        goto fail;
      }
    }
  }
  if (setId) *setId = set;
  if (count) *count = n;
  if (limit) *limit = limited;
  if (last) *last = lastId;
  return 0;
fail:
  LST_SetDeleteById(s, 0, set);
  return rc;
}

ERRCODE LST_ItemSelectByX400(BaseAccess *s, U32 reserved, const char *key, U32 exclude,
                             U32 maximum, U32 *setId, U32 *count, U8 *limit)
{
  return LST_ItemSelectByX400Ext(s, reserved, key, exclude, maximum, 0, nullptr, setId, count,
                                 limit, nullptr);
}

ERRCODE LST_GroupSelectByName(BaseAccess *s, U32 reserved, U16 node, const char *pattern,
                              U32 include, U32 exclude, U32 maximum, U32 *setId, U32 *count,
                              U8 *limit)
{
  static const char who[] = "LST_GroupSelectByName";
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (limit) *limit = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (!s->open) return LST_E_NOTOPEN;
  U16 number = 0;
  ERRCODE rc = IndexGet(s->nxfh, NDX_GROUPNAME_KEY, &number);
  if (rc) return log_select(rc, who, "Cant get index Name");
  if (reserved) return LST_E_BADARG;
  if (maximum == 0) return LSE_BATCHZERO;
  char cut[33];
  memset(cut, 0, sizeof cut);
  strncpy(cut, pattern ? pattern : "", sizeof cut - 1);
  int exact = 1, matchAll = 0;
  if (char *star = strchr(cut, '*')) {
    *star = 0;
    exact = 0;
    matchAll = cut[0] == 0;
  } else if (!cut[0]) {
    matchAll = 1;
  }
  U32 set = 0, n = 0;
  U8 limited = 0;
  if ((rc = ls_ResultSetCreate(s, 1, &set, who))) return rc;
  OVIAPI_xItemId me = ls_CurrentItem(s);
  /* The name index compares bytes, the match ignores case: a start at the
  ** pattern would pass over "Sales" for "sales*", so the walk starts at the
  ** first name. */
  U8 k[NDX_MAX_KEY];
  memset(k, 0, sizeof k);
  U32 found = 0;
  CellHeader ref;
  if ((rc = ls_KeyPositionFirst(s->nxfh, number, k, &found, &ref, NDX_GROUPNAME_KEY))) {
    log_select(rc, who, "ls_KeyPositionFirst");
    goto fail;
  }
  while (found) {
    OVIAPI_Group g;
    if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, sizeof g, &g))) {
      log_select(rc, who, "LsEleReadByAddr");
      goto fail;
    }
    if (SelectGroup(&g, node, &me, matchAll, exact, cut, include, exclude)) {
      if (n >= maximum) {
        limited = 1;
        break;
      }
      if ((rc = SetAddTo(s->SetList, set, &ref))) {
        log_select(rc, who, "SetAddTo");
        goto fail;
      }
      n++;
    }
    if ((rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref))) {
      log_select(rc, who, "ls_KeyPositionNext");
      goto fail;
    }
  }
  if (setId) *setId = set;
  if (count) *count = n;
  if (limit) *limit = limited;
  return 0;
fail:
  LST_SetDeleteById(s, 0, set);
  return rc;
}

ERRCODE LST_GroupSelect(BaseAccess *s, U32 reserved, U32 include, U32 exclude, U32 *setId,
                        U32 *count)
{
  return LST_GroupSelectByName(s, reserved, s ? s->CurrentNodeId : 0, "*", include, exclude,
                               0xFFFFFFFFu, setId, count, nullptr);
}

ERRCODE LST_ItemSelectByGroupId(BaseAccess *s, U32 reserved, const OVIAPI_xGroupId *group,
                                U32 include, U32 exclude, U32 *setId, U32 *count)
{
  static const char who[] = "LST_ItemSelectByGroupId";
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (!s->open) return LST_E_NOTOPEN;
  if (reserved) return LST_E_BADARG;
  if (!group) return 0;
  OVIAPI_Group g;
  ERRCODE rc = LST_GroupGetById(s, 0, group, &g);
  if (rc == LST_E_GROUPABSENT) return 0;
  if (rc) return log_select(rc, who, "LST_GroupGetById");
  U16 members = 0, items = 0;
  if ((rc = IndexGet(s->nxfh, NDX_MEMBER_KEY, &members)))
    return log_select(rc, who, "Cant get index for members");
  if ((rc = IndexGet(s->nxfh, NDX_ITEM_KEY, &items)))
    return log_select(rc, who, "Cant get index for items");
  U32 set = 0, n = 0;
  if ((rc = ls_ResultSetCreate(s, 1, &set, who))) return rc;
  U8 k[NDX_MAX_KEY];
  memset(k, 0, sizeof k);
  memcpy(k, group, sizeof *group);
  U32 found = 0;
  CellHeader ref;
  if ((rc = ls_KeyPositionFirst(s->nxfh, members, k, &found, &ref, NDX_MEMBER_KEY))) {
    log_select(rc, who, "ls_KeyPositionFirst");
    goto fail;
  }
  while (found) {
    OVIAPI_Member m;
    if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, sizeof m, &m))) {
      log_select(rc, who, "LsEleReadByAddr");
      goto fail;
    }
    if (GroupIdxCmp(&m.xGroupId, group) != 0) break;
    OVIAPI_Item item;
    if ((rc = LST_ItemGetById(s, &m.xItemId, &item))) {
      if (rc != LST_E_ITEMABSENT) log_select(rc, who, "LST_ItemGetById");
      goto fail;
    }
    if (SelectItemByFilter(&item, 0, include, exclude)) {
      if ((rc = VRX_NdxOpen(s->nxfh, items))) {
        log_select(rc, who, "VRX_NdxOpen");
        goto fail;
      }
      U8 ik[NDX_MAX_KEY];
      memset(ik, 0, sizeof ik);
      memcpy(ik, &m.xItemId, sizeof m.xItemId);
      CellHeader itemRef;
      U32 hit = 0, atEnd = 0;
      if ((rc = VRX_NdxGet(s->nxfh, ik, &itemRef, sizeof itemRef, &hit, &atEnd))) {
        log_select(rc, who, "VRX_NdxGet");
        goto fail;
      }
      if (!hit) {
        rc = log_select(LSE_NOTMEMBER, who, "VRX_NdxGet");
        goto fail;
      }
      if ((rc = SetAddTo(s->SetList, set, &itemRef))) {
        log_select(rc, who, "SetAddTo");
        goto fail;
      }
      n++;
    }
    if ((rc = ls_KeyPositionNext(s->nxfh, members, &found, &ref))) {
      log_select(rc, who, "ls_KeyPositionNext");
      goto fail;
    }
  }
  if (setId) *setId = set;
  if (count) *count = n;
  return 0;
fail:
  LST_SetDeleteById(s, 0, set);
  return rc;
}

ERRCODE EvInstItemIdxAttend(BaseAccess *s, const OVIAPI_xInstanceId *instance,
                            const OVIAPI_xItemId *item, U8 *attending)
{
  if (attending) *attending = 0;
  if (!instance || !item) return LST_E_ATTENDABSENT;
  OVIAPI_xEvInstAttId id;
  memset(&id, 0, sizeof id);
  id.xEvInstId = *instance;
  id.xItemId = *item;
  OVIAPI_EventAttendance att;
  ERRCODE rc = LST_EvInstAttGetById(s, &id, nullptr, nullptr, &att);
  if (rc) return rc;
  if (attending) *attending = att.Attending;
  return 0;
}

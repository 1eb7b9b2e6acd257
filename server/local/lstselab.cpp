/* Off-line selection of address-book entries by conditions. */
#include "lstselab.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "lstevcodes.h"
#include "lstevsel.h"
#include "lsthelp.h"
#include "lstset.h"
#include "morvane/errlog.h"
#include "oviapi2.h"
#include "oviapi28.h"

namespace {

const U32 kLog = LSE_LOG_SELECT;

ERRCODE logged(ERRCODE rc, const char *text)
{
  WriteErrLog(kLog, rc, text);
  return rc;
}

const U16 kKeySlots[15] = {0x2507, 0x2508, 0x2536, 0x2509, 0x252F, 0x251F, 0x2520, 0x2529,
                           0x252A, 0x252B, 0x2524, 0x2525, 0x2526, 0x2502, 0x250A};

bool is_text(U16 field)
{
  U32 kind = 1;
  LST_ABFieldId_GetType(field, &kind);
  return kind == 0;
}

U32 field_size(U16 field)
{
  U32 size = 0;
  LST_ABFieldId_Sizeof(field, &size);
  return size;
}

/* The condition's value as a field value: zero-filled, of the field's size. */
void condition_value(const Condition &c, const OVIAPI_AddressBookEntry *entry, U8 *out, U32 size)
{
  memset(out, 0, size);
  if (c.Right.Field.FieldId) {
    LST_ABFieldId_GetValue(c.Right.Field.FieldId, entry, out, (U16)size);
    return;
  }
  if (!c.Right.Value) return;
  if (c.Right.ValueKind == LST_AB_VALUE_TEXT) {
    strncpy((char *)out, (const char *)c.Right.Value, size - 1);
  } else {
    memcpy(out, c.Right.Value, c.Right.Length < size ? c.Right.Length : size);
  }
}

bool holds(const Condition &c, const OVIAPI_AddressBookEntry *entry)
{
  U32 size = field_size(c.FieldId);
  if (!size) return false;
  U8 have[160], want[160];
  if (size >= sizeof have) size = sizeof have - 1;
  ERRCODE rc = LST_ABFieldId_GetValue(c.FieldId, entry, have, (U16)(size + 1));
  bool exists = rc == 0;
  if (c.Lone) return exists;
  condition_value(c, entry, want, size + 1);
  S32 cmp = 0;
  if (is_text(c.FieldId) && c.Right.Prefix && !c.Right.Field.FieldId) {
    S32 r = ls_ci_strncmp((const char *)have, (const char *)want, (U32)strlen((const char *)want));
    cmp = r < 0 ? -1 : r > 0 ? 1 : 0;
  } else {
    LST_ABFieldId_ValueCompare(c.FieldId, have, want, &cmp);
  }
  switch (c.Operator) {
  case LST_AB_OP_TILDE: return true;
  case LST_AB_OP_EQ: return exists && cmp == 0;
  case LST_AB_OP_NE: return exists && cmp != 0;
  case LST_AB_OP_GT: return exists && cmp > 0;
  case LST_AB_OP_LT: return exists && cmp < 0;
  case LST_AB_OP_GE: return (exists && cmp == 0) || cmp > 0;
  case LST_AB_OP_LE: return (exists && cmp == 0) || cmp < 0;
  default: return false;
  }
}

/* Builds the condition list of a text; ctx and list are the caller's. */
ERRCODE build_conditions(const char *text, HLIST binaries, LST_AB_LexicalContext **ctx,
                         HLIST *list, const char *who, const char **failedStep)
{
  ERRCODE rc = LST_AB_LexicalContextCreate(ctx, 0);
  if (rc) { *failedStep = "AB_LexicalContextCreate"; return rc; }
  if (binaries) {
    LST_AB_Binary b;
    for (ERRCODE w = MV_ListGetFirst(binaries, &b, nullptr); !w;
         w = MV_ListGetNext(binaries, &b, nullptr)) {
      if ((rc = LST_AB_LexicalContextBinaryAdd(*ctx, b.kind, b.address, b.length))) {
        *failedStep = "AB_LexicalContextBinaryAdd";
        return rc;
      }
    }
  }
  if ((rc = LST_AB_LexicalTokenListBuild(*ctx, text))) {
    *failedStep = "AB_LexicalTokenListBuild";
    return rc;
  }
  if ((rc = LST_AB_SyntaxConditionListBuild(list, *ctx))) {
    *failedStep = "AB_SyntaxConditionListBuild";
    return rc;
  }
  (void)who;
  return 0;
}

}  // namespace

U16 ls_ABSearchKeyField(U32 keyNumber)
{
  if (keyNumber < 1 || keyNumber > 15) return LST_ABSEL_BOOKFIELD;
  return kKeySlots[keyNumber - 1];
}

void AddWithCarry(U8 *bytes, U32 length, int *overflow)
{
  if (overflow) *overflow = 0;
  for (U32 i = length; i-- > 0;) {
    if (++bytes[i] != 0) return;
  }
  if (overflow) *overflow = 1;
}

int ABEntryPassesConditionList(HLIST conditions, const OVIAPI_AddressBookEntry *entry, int *cont)
{
  if (!conditions) return 1;
  Condition c;
  for (ERRCODE w = MV_ListGetFirst(conditions, &c, nullptr); !w;
       w = MV_ListGetNext(conditions, &c, nullptr)) {
    bool ok = holds(c, entry);
    if (c.Negate) ok = !ok;
    if (!ok) {
      if (c.Stop && cont) *cont = 0;
      return 0;
    }
  }
  return 1;
}

ERRCODE ABEntryPassesSearchString(const char *text, HLIST binaries,
                                  const OVIAPI_AddressBookEntry *entry, U8 *passes)
{
  static const char who[] = "ABEntryPassesSearchString";
  if (!entry || !passes) return logged(1, "ABEntryPassesSearchString : NULL parameter");
  *passes = 0;
  if (text && strcmp(text, "*") == 0) {
    *passes = 1;
    return 0;
  }
  LST_AB_LexicalContext *ctx = nullptr;
  HLIST list = nullptr;
  const char *step = "";
  ERRCODE rc = build_conditions(text ? text : "", binaries, &ctx, &list, who, &step);
  if (rc) {
    char t[120];
    snprintf(t, sizeof t, "%s: %s", who, step);
    logged(rc, t);
  } else {
    *passes = ABEntryPassesConditionList(list, entry, nullptr) ? 1 : 0;
  }
  if (ctx) LST_AB_LexicalContextDestroy(&ctx);
  if (list) MV_ListDestroy(&list);
  return rc;
}

ERRCODE LST_ABEntry_FillRequiredFields(LsFileHandle *lsfh, const CellHeader *ref, const U8 *,
                                       U16, HLIST conditions, OVIAPI_AddressBookEntry *entry,
                                       S32)
{
  U32 n = 0;
  if (!conditions || MV_ListGetElemNum(conditions, &n) || n == 0) return 0;
  /* the record itself: key values are cut to 32 lower-case bytes */
  ERRCODE rc = LsEleReadByAddr(lsfh, ref, 0, sizeof *entry, entry);
  if (rc) WriteErrLog(kLog, rc, "LST_ABEntry_FillRequiredFields: LsEleReadByAddr");
  return rc;
}

ERRCODE LST_ABEntrySelectByConditions(BaseAccess *s, U32 mode, OVIAPI_xAddressBookId book,
                                      U32 reserved, int selectAll, HLIST conditions,
                                      U32 maximum, U32 keyNumber, const OVIAPI_xFHId *start,
                                      OVIAPI_xFHId *last, U32 *setId, U32 *count, U8 *limit)
{
  OVIAPI_xFHId from;   /* the start may be the last-entry output itself */
  bool continuing = start && !ABEntryIdxIsNull(start);
  if (continuing) from = *start;
  if (count) *count = 0;
  if (limit) *limit = 0;
  if (last) ABEntryIdxSetNull(last);
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (!s->open) return LST_E_NOTOPEN;
  if (reserved) return LST_E_BADARG;
  U16 f = selectAll ? LST_ABSEL_BOOKFIELD : ls_ABSearchKeyField(keyNumber);
  if (!LST_ABFieldId_IsPrimaryField(f)) f = LST_ABSEL_BOOKFIELD;

  /* the book restriction */
  bool haveBook = book.ABId || book.NodeId;
  OVIAPI_xAddressBookId theBook;
  memset(&theBook, 0, sizeof theBook);
  if (haveBook) {
    theBook.ABId = book.ABId;
    theBook.NodeId = book.NodeId;
  } else if (conditions && !selectAll) {
    Condition c;
    for (ERRCODE w = MV_ListGetFirst(conditions, &c, nullptr); !w;
         w = MV_ListGetNext(conditions, &c, nullptr)) {
      if (c.FieldId == LST_ABSEL_BOOKFIELD && c.Operator == LST_AB_OP_EQ && !c.Negate &&
          c.Right.Value && c.Right.ValueKind != LST_AB_VALUE_TEXT) {
        memcpy(&theBook, c.Right.Value, c.Right.Length < 6 ? c.Right.Length : 6);
        haveBook = true;
        MV_ListDeleteCurrent(conditions);
        break;
      }
    }
  }

  OVIAPI_AddressBookEntry *entry = (OVIAPI_AddressBookEntry *)calloc(1, sizeof *entry);
  if (!entry) return logged(0x13601u, "LST_ABEntrySelectByConditions : malloc failed.");

  /* range planning: the condition on f that bounds the start */
  Condition range;
  memset(&range, 0, sizeof range);
  range.FieldId = f;
  range.Operator = LST_AB_OP_GE;
  range.Right.Prefix = 1;
  bool rangeIsStart = true;
  /* Keys sort by book before value: only within one book do the values of
  ** the scanned field come in order, so only then may conditions bound the
  ** scan; across books every key of the field is read. */
  if (!selectAll && conditions && haveBook) {
    Condition c;
    for (ERRCODE w = MV_ListGetFirst(conditions, &c, nullptr); !w;
         w = MV_ListGetNext(conditions, &c, nullptr)) {
      if (c.FieldId != f || c.Negate || c.Right.Field.FieldId) continue;
      bool changed = false;
      if (c.Operator == LST_AB_OP_EQ) {
        if (range.Operator != LST_AB_OP_EQ || (range.Right.Prefix && !c.Right.Prefix)) {
          range = c;
          rangeIsStart = false;
        }
        c.Stop = 1;
        changed = true;
      } else if ((c.Operator == LST_AB_OP_GT || c.Operator == LST_AB_OP_GE) && !c.Right.Prefix &&
                 rangeIsStart) {
        range = c;
        rangeIsStart = false;
      } else if (c.Operator == LST_AB_OP_LT || c.Operator == LST_AB_OP_LE) {
        c.Stop = 1;
        changed = true;
      }
      if (changed) MV_ListUpdateCurrent(conditions, &c, nullptr);
    }
  }

  ERRCODE rc = 0;
  U16 number = 0;
  U32 set = 0, n = 0;
  U8 limited = 0;
  bool ownSet = false;
  OVIAPI_xFHId lastId;
  ABEntryIdxSetNull(&lastId);
  U8 startValue[LST_AB_KEY_VALUE * 5];
  memset(startValue, 0, sizeof startValue);
  U8 key[LS_AB_FIELD_KEY_SIZE];
  OVIAPI_xAddressBookId startBook;
  memset(&startBook, 0, sizeof startBook);
  U32 found = 0;
  CellHeader ref;

  if ((rc = IndexGet(s->nxfh, NDX_AB_FIELD_KEY, &number))) {
    logged(rc, "LST_ABEntrySelectByConditions : Can't get index NDX_AB_FIELD_KEY");
    goto done;
  }
  if (continuing) {
    if ((rc = LST_ABEntryGetById(s, 0, &from, entry))) {
      if (rc != LST_E_ABENTRYABSENT) logged(rc, "LST_ABEntrySelect: ABEntryGetById");
      goto done;
    }
    LST_ABFieldId_GetValue(f, entry, startValue, (U16)(field_size(f) + 1));
    if (!haveBook) startBook = entry->xABId;
  } else if (!rangeIsStart &&
             (range.Operator == LST_AB_OP_EQ || range.Operator == LST_AB_OP_GE ||
              range.Operator == LST_AB_OP_GT)) {
    condition_value(range, entry, startValue, field_size(f) + 1);
    /* ">" on a binary value starts past it; on a text at it, since longer
    ** texts with the value as prefix sort above the value plus one */
    if (range.Operator == LST_AB_OP_GT && !is_text(f)) {
      int overflow = 0;
      U32 len = field_size(f) < LST_AB_KEY_VALUE ? field_size(f) : LST_AB_KEY_VALUE;
      AddWithCarry(startValue, len, &overflow);
      if (overflow) goto done;   /* nothing lies above the largest value */
    }
  }
  LST_ABFieldId_StuffFieldIdKey(f, haveBook ? &theBook : &startBook, startValue,
                                continuing ? &from : nullptr, key);

  if (mode != 1) {
    set = setId ? *setId : 0;
    if (!set) {
      if ((rc = ls_ResultSetCreate(s, 6, &set, "LST_ABEntrySelect"))) goto done;
      ownSet = true;
    }
  }
  if ((rc = ls_KeyPositionFirst(s->nxfh, number, key, &found, &ref, NDX_AB_FIELD_KEY))) {
    logged(rc, "LST_ABEntrySelect: ls_KeyPositionFirst");
    goto done;
  }
  while (found) {
    U8 cur[LS_AB_FIELD_KEY_SIZE];
    if ((rc = VRX_NdxGetCurrent(s->nxfh, number, cur, sizeof cur, &ref, sizeof ref))) {
      logged(rc, "LST_ABEntrySelect: VRX_NdxGetCurrent");
      goto done;
    }
    if (((U16)cur[0] << 8 | cur[1]) != f) break;
    if (haveBook && memcmp(cur + 4, key + 4, sizeof theBook) != 0) break;
    int cont = 1;
    bool pass = true;
    OVIAPI_xFHId id;
    if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, sizeof *entry, entry))) {
      logged(rc, "LST_ABEntry_FillRequiredFields: LsEleReadByAddr");
      goto done;
    }
    id = entry->xFHId;
    if (!selectAll) pass = ABEntryPassesConditionList(conditions, entry, &cont) != 0;
    if (pass) {
      n++;
      lastId = id;
      if (maximum && n > maximum) {
        limited = 1;
        break;
      }
      if (set && (rc = SetAddTo(s->SetList, set, &ref))) {
        logged(rc, "LST_ABEntrySelect: SetAddTo");
        goto done;
      }
    }
    if (!cont) break;
    if ((rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref))) {
      logged(rc, "LST_ABEntrySelect: ls_KeyPositionNext");
      goto done;
    }
  }
done:
  free(entry);
  if (rc) {
    if (ownSet) LST_SetDeleteById(s, 0, set);
    return rc;
  }
  if (setId) *setId = mode == 1 ? 0 : set;
  if (count) *count = n;
  if (limit) *limit = limited;
  if (last) *last = lastId;
  return 0;
}

ERRCODE NewLST_ABEntrySelect(BaseAccess *s, U32 mode, OVIAPI_xAddressBookId book, U32 reserved,
                             const char *text, HLIST binaries, U32 maximum, U32 keyNumber,
                             const OVIAPI_xFHId *start, OVIAPI_xFHId *last, U32 *setId,
                             U32 *count, U8 *limit)
{
  static const char who[] = "NewLST_ABEntrySelect";
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  int selectAll = text && strcmp(text, "*") == 0;
  LST_AB_LexicalContext *ctx = nullptr;
  HLIST list = nullptr;
  const char *step = "";
  ERRCODE rc = selectAll ? 0 : build_conditions(text ? text : "", binaries, &ctx, &list, who, &step);
  if (rc) {
    char t[120];
    snprintf(t, sizeof t, "%s: %s", who, step);
    logged(rc, t);
  } else {
    rc = LST_ABEntrySelectByConditions(s, mode, book, reserved, selectAll, list, maximum, keyNumber,
                                       start, last, setId, count, limit);
    if (rc && rc != LST_E_NOTOPEN && rc != LST_E_NOTLOCAL && rc != LST_E_ITEMABSENT &&
        rc != LST_E_BADARG)
      logged(rc, "NewLST_ABEntrySelect: LST_ABEntrySelectByConditions");
  }
  if (ctx) LST_AB_LexicalContextDestroy(&ctx);
  if (list) MV_ListDestroy(&list);
  return rc;
}

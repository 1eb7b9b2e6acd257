/* Address-book entry fields by id: writing, emptiness, comparison, values
** read back from the field index, and counting an owner's entries. */
#include "lstabfield.h"

#include <string.h>

#include "lsthelp.h"
#include "lstkeys.h"
#include "morvane/errlog.h"
#include "oviapi2.h"

namespace {

/* Offsets of the fields 0x2501..0x2574 in the entry record. */
const U16 kOffsets[LST_AB_FIELD_COUNT] = {
     0,   12,   20,   24,   28,   32,   36,   77,  110,  144,  146,  276,
   280,  296,  300,  316,  320,  336,  466,  472,  488,  617,  684,  688,
   692,  696,  700,  704,  706,  707,  716,  749,  782,  815,  848,  977,
  1010, 1043, 1076, 1093, 1222, 1255, 1288, 1321, 1340, 1344, 1377, 1442,
  1475, 1508, 1573, 1606, 1639, 1672, 1708, 1714, 1720, 1741, 1747, 1753,
  1759, 1780, 1786, 1792, 1798, 1819, 1825, 1831, 1852, 1858, 1864, 1885,
  1891, 1897, 1918, 1924, 1930, 1951, 1957, 1963, 1984, 1990, 1996, 2017,
  2023, 2029, 2050, 2056, 2060, 2064, 2068, 2072, 2074, 2203, 2332, 2373,
  2390, 2396, 2400, 2433, 2466, 2499, 2532, 2597, 2601, 2618, 2635, 2700,
  2765, 2830, 2895, 2960, 3025, 3090, 3156, 3160,
};

bool known(U16 id) { return id >= LST_AB_FIELD_FIRST && id <= LST_AB_FIELD_LAST; }

ERRCODE logged(ERRCODE rc, U32 logId, const char *text)
{
  WriteErrLog(logId, rc, text);
  return rc;
}

}  // namespace

ERRCODE LST_ABFieldId_SetValue(U16 fieldId, const void *value, OVIAPI_AddressBookEntry *entry)
{
  if (!value || !entry)
    return logged(LST_AB_E_NULL, LST_LOG, "LST_ABFieldId_SetValue : NULL parameters.");
  if (!known(fieldId)) return 0;
  U32 size = 0;
  LST_ABFieldId_Sizeof(fieldId, &size);
  memcpy((U8 *)entry + kOffsets[fieldId - LST_AB_FIELD_FIRST], value, size);
  return 0;
}

int LST_ABFieldId_IsEmpty(U16 fieldId, const void *value)
{
  if (!value || !known(fieldId)) return 0;
  U32 kind = 1;
  LST_ABFieldId_GetType(fieldId, &kind);
  return kind == 0 && ((const char *)value)[0] == 0 ? 1 : 0;
}

ERRCODE LST_ABFieldId_ValueCompare(U16 fieldId, const void *a, const void *b, S32 *result)
{
  if (result) *result = 0;
  if (!a || !b || !result)
    return logged(LST_AB_E_NULL, LST_LOG, "LST_ABFieldId_ValueCompare : NULL parameters.");
  U32 kind = 0, size = 0;
  ERRCODE rc = LST_ABFieldId_GetType(fieldId, &kind);
  if (rc) return logged(rc, LST_LOG, "LST_ABFieldId_ValueCompare : LST_ABFieldId_GetType");
  LST_ABFieldId_Sizeof(fieldId, &size);
  if (kind == 0) {
    /* bounded copies: a value need not be terminated within the field */
    char x[LST_AB_KEY_VALUE * 5], y[LST_AB_KEY_VALUE * 5];
    U32 n = size && size < sizeof x ? size : sizeof x;
    memset(x, 0, sizeof x);
    memset(y, 0, sizeof y);
    strncpy(x, (const char *)a, n - 1);
    strncpy(y, (const char *)b, n - 1);
    S32 c = ls_ci_strcmp(x, y);
    *result = c < 0 ? -1 : c > 0 ? 1 : 0;
    return 0;
  }
  if (kind == 1) {
    U32 n = size < LST_AB_KEY_VALUE ? size : LST_AB_KEY_VALUE;
    int c = memcmp(a, b, n);
    *result = c < 0 ? -1 : c > 0 ? 1 : 0;
    return 0;
  }
  return LST_AB_E_KIND;
}

ERRCODE LST_LoadABFieldValue(HNDXFILE nxfh, U16 fieldId, const OVIAPI_xAddressBookId *abId,
                             const OVIAPI_xFHId *entryId, U16 indexNumber, void *value)
{
  if (!nxfh || !value)
    return logged(LST_AB_E_NULL, LST_LOG, "LST_LoadABFieldValue : NULL parameters.");
  U8 key[LS_AB_FIELD_KEY_SIZE], cur[LS_AB_FIELD_KEY_SIZE];
  LST_ABFieldId_StuffFieldIdKey(fieldId, abId, value, entryId, key);
  U32 found = 0;
  CellHeader ref;
  ERRCODE rc = ls_KeyPositionFirst(nxfh, indexNumber, key, &found, &ref, NDX_AB_FIELD_KEY);
  if (rc) return LST_AB_E_EMPTY;
  U32 size = 0;
  LST_ABFieldId_Sizeof(fieldId, &size);
  U32 n = size < LST_AB_KEY_VALUE ? size : LST_AB_KEY_VALUE;
  while (found) {
    if ((rc = VRX_NdxGetCurrent(nxfh, indexNumber, cur, sizeof cur, &ref, sizeof ref))) {
      logged(rc, LST_LOG, "LST_LoadABFieldValue : VRX_NdxGetCurrent");
      return LST_AB_E_EMPTY;
    }
    if (((U16)cur[0] << 8 | cur[1]) != fieldId) break;
    if ((!entryId || memcmp(cur + 44, key + 44, sizeof *entryId) == 0) &&
        (!abId || memcmp(cur + 4, key + 4, sizeof *abId) == 0)) {
      memcpy(value, cur + 12, n);
      return 0;
    }
    if (ls_KeyPositionNext(nxfh, indexNumber, &found, &ref)) return LST_AB_E_EMPTY;
  }
  return LST_AB_E_EMPTY;
}

ERRCODE LST_ABCountTotalPersonalEntries(BaseAccess *s, const OVIAPI_xItemId *owner,
                                        const OVIAPI_xAddressBookId *abId, U32 *count)
{
  static const U32 kLog = 309;
  if (count) *count = 0;
  if (!s || !s->nxfh) return LST_E_NOTLOCAL;
  U16 number = 0;
  ERRCODE rc = IndexGet(s->nxfh, NDX_AB_FIELD_KEY, &number);
  if (rc) return logged(rc, kLog, "LST_ABCountTotalPersonalEntries: IndexGet");
  if ((rc = VRX_NdxOpen(s->nxfh, number)))
    return logged(rc, kLog, "LST_ABCountTotalPersonalEntries: VRX_NdxOpen");
  const U16 field = 0x2503;
  U8 key[LS_AB_FIELD_KEY_SIZE], cur[LS_AB_FIELD_KEY_SIZE];
  LST_ABFieldId_StuffFieldIdKey(field, abId, owner, nullptr, key);
  U32 found = 0, n = 0;
  CellHeader ref;
  if ((rc = ls_KeyPositionFirst(s->nxfh, number, key, &found, &ref, NDX_AB_FIELD_KEY)))
    return logged(rc, kLog, "LST_ABCountTotalPersonalEntries: ls_KeyPositionFirst");
  while (found) {
    if ((rc = VRX_NdxGetCurrent(s->nxfh, number, cur, sizeof cur, &ref, sizeof ref)))
      return logged(rc, kLog, "LST_ABCountTotalPersonalEntries: VRX_NdxGetCurrent");
    if (((U16)cur[0] << 8 | cur[1]) != field) break;
    if (abId && memcmp(cur + 4, key + 4, sizeof *abId) != 0) break;
    if (owner && memcmp(cur + 12, owner, sizeof *owner) != 0) break;
    n++;
    if ((rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref)))
      return logged(rc, kLog, "LST_ABCountTotalPersonalEntries: ls_KeyPositionNext");
  }
  if (count) *count = n;
  return 0;
}

/* The field table of address-book entries and the field key. */
#include "abfieldid.h"
#include "lstcodes.h"
#include "lsdata.h"

#include <ctype.h>
#include <string.h>

#include "morvane/errlog.h"

static_assert(offsetof(OVIAPI_AddressBookEntry, LastName) == 36, "LastName");
static_assert(offsetof(OVIAPI_AddressBookEntry, BusinessInfo.Company) == 1377, "Company");
static_assert(offsetof(OVIAPI_AddressBookEntry, UnknownVCardData) == 3160, "UnknownVCardData");

namespace {
struct FieldRow {
  U16 id;
  U16 offset;
  U16 size;
  U8  binary;
  U8  primary;
};

const FieldRow kFields[LST_AB_FIELD_COUNT] = {
  {0x2501,    0,  12, 1, 0},  /* entry identifier (12 bytes) */
  {0x2502,   12,   8, 1, 1},  /* address-book identifier xABId */
  {0x2503,   20,   4, 1, 1},  /* owner xOwnerId */
  {0x2504,   24,   4, 1, 0},  /* Security */
  {0x2505,   28,   4, 1, 0},  /* Flags */
  {0x2506,   32,   4, 1, 0},  /* Flags2 */
  {0x2507,   36,  41, 0, 1},  /* LASTNAME */
  {0x2508,   77,  33, 0, 1},  /* FIRSTNAME */
  {0x2509,  110,  33, 0, 1},  /* ALIASNAME */
  {0x250A,  144,   2, 1, 1},  /* RELATIONSHIPTYPE */
  {0x250B,  146, 129, 0, 0},  /* SALUTATION */
  {0x250C,  276,   4, 1, 0},  /* DATE[QUAL_DATE_BIRTHDAY] */
  {0x250D,  280,  16, 1, 0},  /* XATTIDDATE[QUAL_DATE_BIRTHDAY] */
  {0x250E,  296,   4, 1, 0},  /* DATE[QUAL_DATE_ANNIVERSARY] */
  {0x250F,  300,  16, 1, 0},  /* XATTIDDATE[QUAL_DATE_ANNIVERSARY] */
  {0x2510,  316,   4, 1, 0},  /* DATE#1 */
  {0x2511,  320,  16, 1, 0},  /* XATTIDDATE#1 */
  {0x2512,  336, 129, 0, 0},  /* XATTIDDATEINFO#1 */
  {0x2513,  466,   4, 1, 0},  /* DATE#2 */
  {0x2514,  472,  16, 1, 0},  /* XATTIDDATE#2 */
  {0x2515,  488, 129, 0, 0},  /* XATTIDDATEINFO#2 */
  {0x2516,  617,  65, 0, 0},  /* SPOUSENAME */
  {0x2517,  684,   4, 1, 0},  /* NOTE */
  {0x2518,  688,   4, 1, 0},  /* TIMESTAMP */
  {0x2519,  692,   4, 1, 0},  /* CREATIONDATE */
  {0x251A,  696,   4, 1, 0},  /* MODIFICATIONDATE */
  {0x251B,  700,   4, 1, 0},  /* XLASTMODIFIERID */
  {0x251C,  704,   2, 1, 0},  /* BOOKMARK */
  {0x251D,  706,   1, 1, 0},  /* TIMEZONE */
  {0x251E,  707,   9, 0, 0},  /* VCARDTIMEZONE */
  {0x251F,  716,  33, 0, 1},  /* USER#1 */
  {0x2520,  749,  33, 0, 1},  /* USER#2 */
  {0x2521,  782,  33, 0, 0},  /* USER#3 */
  {0x2522,  815,  33, 0, 0},  /* USER#4 */
  {0x2523,  848, 129, 0, 0},  /* STREET[QUAL_ADDRESS_HOME] */
  {0x2524,  977,  33, 0, 1},  /* CITY[QUAL_ADDRESS_HOME] */
  {0x2525, 1010,  33, 0, 1},  /* COUNTRY[QUAL_ADDRESS_HOME] */
  {0x2526, 1043,  33, 0, 1},  /* STATE[QUAL_ADDRESS_HOME] */
  {0x2527, 1076,  17, 0, 0},  /* ZIP[QUAL_ADDRESS_HOME] */
  {0x2528, 1093, 129, 0, 0},  /* STREET[QUAL_ADDRESS_BUSINESS] */
  {0x2529, 1222,  33, 0, 1},  /* CITY[QUAL_ADDRESS_BUSINESS] */
  {0x252A, 1255,  33, 0, 1},  /* COUNTRY[QUAL_ADDRESS_BUSINESS] */
  {0x252B, 1288,  33, 0, 1},  /* STATE[QUAL_ADDRESS_BUSINESS] */
  {0x252C, 1321,  17, 0, 0},  /* ZIP[QUAL_ADDRESS_BUSINESS] */
  {0x252D, 1340,   4, 1, 0},  /* FORMATTEDADDRESS[QUAL_FORMATTEDADDRESS_OTHER] */
  {0x252E, 1344,  33, 0, 0},  /* JOBTITLE */
  {0x252F, 1377,  65, 0, 1},  /* COMPANY */
  {0x2530, 1442,  33, 0, 0},  /* DEPARTMENT */
  {0x2531, 1475,  33, 0, 0},  /* OFFICE */
  {0x2532, 1508,  65, 0, 0},  /* ASSISTANT */
  {0x2533, 1573,  33, 0, 0},  /* REFERENCENO */
  {0x2534, 1606,  33, 0, 0},  /* ACCOUNTNO */
  {0x2535, 1639,  33, 0, 0},  /* BUYERNO */
  {0x2536, 1672,  33, 0, 1},  /* INDUSTRYTYPE */
  {0x2537, 1708,   6, 0, 0},  /* PHONECOUNTRY[QUAL_PHONE_BUSINESS]#1 */
  {0x2538, 1714,   6, 0, 0},  /* PHONEAREA[QUAL_PHONE_BUSINESS]#1 */
  {0x2539, 1720,  21, 0, 0},  /* PHONENUMBER[QUAL_PHONE_BUSINESS]#1 */
  {0x253A, 1741,   6, 0, 0},  /* PHONEEXT[QUAL_PHONE_BUSINESS]#1 */
  {0x253B, 1747,   6, 0, 0},  /* PHONECOUNTRY[QUAL_PHONE_BUSINESS]#2 */
  {0x253C, 1753,   6, 0, 0},  /* PHONEAREA[QUAL_PHONE_BUSINESS]#2 */
  {0x253D, 1759,  21, 0, 0},  /* PHONENUMBER[QUAL_PHONE_BUSINESS]#2 */
  {0x253E, 1780,   6, 0, 0},  /* PHONEEXT[QUAL_PHONE_BUSINESS]#2 */
  {0x253F, 1786,   6, 0, 0},  /* PHONECOUNTRY[QUAL_PHONE_FAX]#1 */
  {0x2540, 1792,   6, 0, 0},  /* PHONEAREA[QUAL_PHONE_FAX]#1 */
  {0x2541, 1798,  21, 0, 0},  /* PHONENUMBER[QUAL_PHONE_FAX]#1 */
  {0x2542, 1819,   6, 0, 0},  /* PHONECOUNTRY[QUAL_PHONE_FAX]#2 */
  {0x2543, 1825,   6, 0, 0},  /* PHONEAREA[QUAL_PHONE_FAX]#2 */
  {0x2544, 1831,  21, 0, 0},  /* PHONENUMBER[QUAL_PHONE_FAX]#2 */
  {0x2545, 1852,   6, 0, 0},  /* PHONECOUNTRY[QUAL_PHONE_HOME]#1 */
  {0x2546, 1858,   6, 0, 0},  /* PHONEAREA[QUAL_PHONE_HOME]#1 */
  {0x2547, 1864,  21, 0, 0},  /* PHONENUMBER[QUAL_PHONE_HOME]#1 */
  {0x2548, 1885,   6, 0, 0},  /* PHONECOUNTRY[QUAL_PHONE_HOME]#2 */
  {0x2549, 1891,   6, 0, 0},  /* PHONEAREA[QUAL_PHONE_HOME]#2 */
  {0x254A, 1897,  21, 0, 0},  /* PHONENUMBER[QUAL_PHONE_HOME]#2 */
  {0x254B, 1918,   6, 0, 0},  /* PHONECOUNTRY[QUAL_PHONE_MOBILE]#1 */
  {0x254C, 1924,   6, 0, 0},  /* PHONEAREA[QUAL_PHONE_MOBILE]#1 */
  {0x254D, 1930,  21, 0, 0},  /* PHONENUMBER[QUAL_PHONE_MOBILE]#1 */
  {0x254E, 1951,   6, 0, 0},  /* PHONECOUNTRY[QUAL_PHONE_MOBILE]#2 */
  {0x254F, 1957,   6, 0, 0},  /* PHONEAREA[QUAL_PHONE_MOBILE]#2 */
  {0x2550, 1963,  21, 0, 0},  /* PHONENUMBER[QUAL_PHONE_MOBILE]#2 */
  {0x2551, 1984,   6, 0, 0},  /* PHONECOUNTRY[QUAL_PHONE_PAGER]#1 */
  {0x2552, 1990,   6, 0, 0},  /* PHONEAREA[QUAL_PHONE_PAGER]#1 */
  {0x2553, 1996,  21, 0, 0},  /* PHONENUMBER[QUAL_PHONE_PAGER]#1 */
  {0x2554, 2017,   6, 0, 0},  /* PHONECOUNTRY[QUAL_PHONE_ASSISTANT]#1 */
  {0x2555, 2023,   6, 0, 0},  /* PHONEAREA[QUAL_PHONE_ASSISTANT]#1 */
  {0x2556, 2029,  21, 0, 0},  /* PHONENUMBER[QUAL_PHONE_ASSISTANT]#1 */
  {0x2557, 2050,   6, 0, 0},  /* PHONEEXT[QUAL_PHONE_ASSISTANT]#1 */
  {0x2558, 2056,   4, 1, 0},  /* PHONENUMBER[QUAL_PHONE_OTHER]#1 */
  {0x2559, 2060,   4, 1, 0},  /* GENERALNOTES */
  {0x255A, 2064,   4, 1, 0},  /* HISTORY */
  {0x255B, 2068,   4, 1, 0},  /* BITMAP */
  {0x255C, 2072,   2, 1, 0},  /* BITMAPTYPE */
  {0x255D, 2074, 129, 0, 0},  /* WEBPAGE#1 */
  {0x255E, 2203, 129, 0, 0},  /* WEBPAGE#2 */
  {0x255F, 2332,  41, 0, 0},  /* X400SURNAME */
  {0x2560, 2373,  17, 0, 0},  /* X400GIVENNAME */
  {0x2561, 2390,   6, 0, 0},  /* X400INITIALS */
  {0x2562, 2396,   4, 0, 0},  /* X400GENERATION */
  {0x2563, 2400,  33, 0, 0},  /* X400ORGUNIT1 */
  {0x2564, 2433,  33, 0, 0},  /* X400ORGUNIT2 */
  {0x2565, 2466,  33, 0, 0},  /* X400ORGUNIT3 */
  {0x2566, 2499,  33, 0, 0},  /* X400ORGUNIT4 */
  {0x2567, 2532,  65, 0, 0},  /* X400ORG */
  {0x2568, 2597,   4, 0, 0},  /* X400COUNTRY */
  {0x2569, 2601,  17, 0, 0},  /* X400ADMINDOMAIN */
  {0x256A, 2618,  17, 0, 0},  /* X400PRIVDOMAIN */
  {0x256B, 2635,  65, 0, 0},  /* EMAILADDR#1 */
  {0x256C, 2700,  65, 0, 0},  /* EMAILADDR#2 */
  {0x256D, 2765,  65, 0, 0},  /* EMAILNETWORK[QUAL_EMAIL_MS] */
  {0x256E, 2830,  65, 0, 0},  /* EMAILUSER[QUAL_EMAIL_MS] */
  {0x256F, 2895,  65, 0, 0},  /* EMAILSERVER[QUAL_EMAIL_MS] */
  {0x2570, 2960,  65, 0, 0},  /* EMAILDISPLAY[QUAL_EMAIL_MAC] */
  {0x2571, 3025,  65, 0, 0},  /* EMAILUSER[QUAL_EMAIL_MAC] */
  {0x2572, 3090,  65, 0, 0},  /* EMAILSERVER[QUAL_EMAIL_MAC] */
  {0x2573, 3156,   2, 1, 0},  /* EMAILTYPE */
  {0x2574, 3160,   4, 1, 0},  /* UNKNOWNVCARDDATA */};

const FieldRow *row_of(U16 id)
{
  if (id < LST_AB_FIELD_FIRST || id > LST_AB_FIELD_LAST) return nullptr;
  return &kFields[id - LST_AB_FIELD_FIRST];
}
}  // namespace

ERRCODE LST_ABFieldId_GetIndexedFieldId(U32 position, U16 *fieldId)
{
  if (!fieldId) return LST_AB_E_NULL;
  if (position >= LST_AB_FIELD_COUNT) { *fieldId = 0; return LST_AB_E_POSITION; }
  *fieldId = kFields[position].id;
  return 0;
}

int LST_ABFieldId_IsPrimaryField(U16 fieldId)
{
  const FieldRow *r = row_of(fieldId);
  return r && r->primary;
}

ERRCODE LST_ABFieldId_Sizeof(U16 fieldId, U32 *size)
{
  if (!size) {
    WriteErrLog(LST_LOG, LST_AB_E_NULL, "LST_ABFieldId_Sizeof : NULL parameters.");
    return LST_AB_E_NULL;
  }
  const FieldRow *r = row_of(fieldId);
  if (r) *size = r->size;
  return 0;
}

ERRCODE LST_ABFieldId_GetType(U16 fieldId, U32 *kind)
{
  if (!kind) return LST_AB_E_NULL;
  const FieldRow *r = row_of(fieldId);
  *kind = r ? r->binary : 0;
  return 0;
}

ERRCODE LST_ABFieldId_GetValue(U16 fieldId, const OVIAPI_AddressBookEntry *entry, void *buffer,
                               U16 size)
{
  if (!entry || !buffer) {
    WriteErrLog(LST_LOG, LST_AB_E_NULL, "LST_ABFieldId_GetValue : NULL parameters.");
    return LST_AB_E_NULL;
  }
  memset(buffer, 0, size);
  const FieldRow *r = row_of(fieldId);
  if (!r) return LST_AB_E_EMPTY;
  const char *field = (const char *)entry + r->offset;
  U32 n = r->size < size ? r->size : size;
  if (!r->binary) {
    if (field[0] == 0) return LST_AB_E_EMPTY;
    if (n == 0) return 0;
    size_t len = strnlen(field, r->size);
    memcpy(buffer, field, len < n - 1 ? len : n - 1);
    return 0;
  }
  memcpy(buffer, field, n);
  return 0;
}

void LST_ABFieldId_PutBookId(U8 *p, const OVIAPI_xAddressBookId *abId)
{
  memset(p, 0, sizeof *abId);
  LsPut32(p, abId->ABId);
  LsPut16(p + 4, abId->NodeId);
}

void LST_ABFieldId_GetBookId(const U8 *p, OVIAPI_xAddressBookId *abId)
{
  memset(abId, 0, sizeof *abId);
  abId->ABId = LsGet32(p);
  abId->NodeId = LsGet16(p + 4);
}

void LST_ABFieldId_PutEntryId(U8 *p, const OVIAPI_xFHId *entryId)
{
  memset(p, 0, sizeof *entryId);
  LsPut16(p, entryId->NodeId);
  LsPut32(p + 4, entryId->HolderNumber);
  LsPut32(p + 8, entryId->HolderSerial);
}

ERRCODE LST_ABFieldId_StuffFieldIdKey(U16 fieldId, const OVIAPI_xAddressBookId *abId,
                                      const void *value, const OVIAPI_xFHId *entryId, U8 *key)
{
  if (!key) {
    WriteErrLog(LST_LOG, LST_AB_E_NULL, "LST_ABField_StuffFieldIdKey : NULL parameters.");
    return LST_AB_E_NULL;
  }
  memset(key, 0, 56);
  key[0] = (U8)(fieldId >> 8);
  key[1] = (U8)fieldId;
  if (abId) LST_ABFieldId_PutBookId(key + 4, abId);
  if (entryId) LST_ABFieldId_PutEntryId(key + 44, entryId);
  const FieldRow *r = row_of(fieldId);
  if (value && r) {
    U32 n = r->size < LST_AB_KEY_VALUE ? r->size : LST_AB_KEY_VALUE;
    const U8 *v = (const U8 *)value;
    if (!r->binary) {
      for (U32 i = 0; i < n && v[i]; i++) key[12 + i] = (U8)tolower(v[i]);
    } else {
      memcpy(key + 12, v, n);
    }
  }
  return 0;
}

/* Entry field tags, the text form of an entry and X.400 search conditions. */
#include "apiint.h"
#include "apitags.h"

#include <stdlib.h>
#include <strings.h>

#define E OVIAPI_AddressBookEntry
#define TXT(t, f) {t, AB_TAG_TEXT, (U32)offsetof(E, f), (U32)sizeof(((E *)0)->f), 0u}
#define BIN(t, f, s) {t, AB_TAG_BINARY, (U32)offsetof(E, f), (U32)sizeof(((E *)0)->f), s}

/* Sorted by case-insensitive comparison. */
static const ABTagInfo kTags[AB_TAG_COUNT] = {
    TXT("ACCOUNTNO", BusinessInfo.AccountNo), /* 0 */
    TXT("ALIASNAME", AliasName), /* 1 */
    TXT("ASSISTANT", BusinessInfo.Assistant), /* 2 */
    BIN("BITMAP", BitmapStream, 288), /* 3 */
    BIN("BITMAPTYPE", BitmapType, 335), /* 4 */
    BIN("BOOKMARK", BookMark, 325), /* 5 */
    TXT("BUYERNO", BusinessInfo.BuyerNo), /* 6 */
    TXT("CITY[QUAL_ADDRESS_BUSINESS]", BusinessAddress.City), /* 7 */
    TXT("CITY[QUAL_ADDRESS_HOME]", HomeAddress.City), /* 8 */
    TXT("COMPANY", BusinessInfo.Company), /* 9 */
    TXT("COUNTRY[QUAL_ADDRESS_BUSINESS]", BusinessAddress.Country), /* 10 */
    TXT("COUNTRY[QUAL_ADDRESS_HOME]", HomeAddress.Country), /* 11 */
    BIN("CREATIONDATE", CreationDate, 273), /* 12 */
    BIN("DATE#1", PersonalInfo.Date1, 323), /* 13 */
    BIN("DATE#2", PersonalInfo.Date2, 323), /* 14 */
    BIN("DATE[QUAL_DATE_ANNIVERSARY]", PersonalInfo.Anniversary, 323), /* 15 */
    BIN("DATE[QUAL_DATE_BIRTHDAY]", PersonalInfo.BirthDay, 323), /* 16 */
    TXT("DEPARTMENT", BusinessInfo.Department), /* 17 */
    TXT("EMAILADDR#1", EMAddress1), /* 18 */
    TXT("EMAILADDR#2", EMAddress2), /* 19 */
    TXT("EMAILDISPLAY[QUAL_EMAIL_MAC]", MACMailAddress.Display), /* 20 */
    TXT("EMAILNETWORK[QUAL_EMAIL_MS]", MSMailAddress.Network), /* 21 */
    TXT("EMAILSERVER[QUAL_EMAIL_MAC]", MACMailAddress.Server), /* 22 */
    TXT("EMAILSERVER[QUAL_EMAIL_MS]", MSMailAddress.Server), /* 23 */
    BIN("EMAILTYPE", MailType, 334), /* 24 */
    TXT("EMAILUSER[QUAL_EMAIL_MAC]", MACMailAddress.User), /* 25 */
    TXT("EMAILUSER[QUAL_EMAIL_MS]", MSMailAddress.User), /* 26 */
    TXT("FIRSTNAME", FirstName), /* 27 */
    BIN("FORMATTEDADDRESS[QUAL_FORMATTEDADDRESS_OTHER]", OtherAddresses, 288), /* 28 */
    BIN("GENERALNOTES", GeneralNotes, 288), /* 29 */
    BIN("HISTORY", History, 288), /* 30 */
    TXT("INDUSTRYTYPE", BusinessInfo.IndustryType), /* 31 */
    TXT("JOBTITLE", BusinessInfo.JobTitle), /* 32 */
    TXT("LASTNAME", LastName), /* 33 */
    BIN("MODIFICATIONDATE", ModificationDate, 273), /* 34 */
    BIN("NOTE", PersonalInfo.Notes, 288), /* 35 */
    TXT("OFFICE", BusinessInfo.Office), /* 36 */
    TXT("PHONEAREA[QUAL_PHONE_ASSISTANT]#1", PhoneNumbers.Assistant.Area), /* 37 */
    TXT("PHONEAREA[QUAL_PHONE_BUSINESS]#1", PhoneNumbers.Business.Area), /* 38 */
    TXT("PHONEAREA[QUAL_PHONE_BUSINESS]#2", PhoneNumbers.Business2.Area), /* 39 */
    TXT("PHONEAREA[QUAL_PHONE_FAX]#1", PhoneNumbers.Fax.Area), /* 40 */
    TXT("PHONEAREA[QUAL_PHONE_FAX]#2", PhoneNumbers.Fax2.Area), /* 41 */
    TXT("PHONEAREA[QUAL_PHONE_HOME]#1", PhoneNumbers.Home.Area), /* 42 */
    TXT("PHONEAREA[QUAL_PHONE_HOME]#2", PhoneNumbers.Home2.Area), /* 43 */
    TXT("PHONEAREA[QUAL_PHONE_MOBILE]#1", PhoneNumbers.Mobile.Area), /* 44 */
    TXT("PHONEAREA[QUAL_PHONE_MOBILE]#2", PhoneNumbers.Mobile2.Area), /* 45 */
    TXT("PHONEAREA[QUAL_PHONE_PAGER]#1", PhoneNumbers.Pager.Area), /* 46 */
    TXT("PHONECOUNTRY[QUAL_PHONE_ASSISTANT]#1", PhoneNumbers.Assistant.Country), /* 47 */
    TXT("PHONECOUNTRY[QUAL_PHONE_BUSINESS]#1", PhoneNumbers.Business.Country), /* 48 */
    TXT("PHONECOUNTRY[QUAL_PHONE_BUSINESS]#2", PhoneNumbers.Business2.Country), /* 49 */
    TXT("PHONECOUNTRY[QUAL_PHONE_FAX]#1", PhoneNumbers.Fax.Country), /* 50 */
    TXT("PHONECOUNTRY[QUAL_PHONE_FAX]#2", PhoneNumbers.Fax2.Country), /* 51 */
    TXT("PHONECOUNTRY[QUAL_PHONE_HOME]#1", PhoneNumbers.Home.Country), /* 52 */
    TXT("PHONECOUNTRY[QUAL_PHONE_HOME]#2", PhoneNumbers.Home2.Country), /* 53 */
    TXT("PHONECOUNTRY[QUAL_PHONE_MOBILE]#1", PhoneNumbers.Mobile.Country), /* 54 */
    TXT("PHONECOUNTRY[QUAL_PHONE_MOBILE]#2", PhoneNumbers.Mobile2.Country), /* 55 */
    TXT("PHONECOUNTRY[QUAL_PHONE_PAGER]#1", PhoneNumbers.Pager.Country), /* 56 */
    TXT("PHONEEXT[QUAL_PHONE_ASSISTANT]#1", PhoneNumbers.ExtensionA), /* 57 */
    TXT("PHONEEXT[QUAL_PHONE_BUSINESS]#1", PhoneNumbers.Extension), /* 58 */
    TXT("PHONEEXT[QUAL_PHONE_BUSINESS]#2", PhoneNumbers.Extension2), /* 59 */
    TXT("PHONENUMBER[QUAL_PHONE_ASSISTANT]#1", PhoneNumbers.Assistant.Phone), /* 60 */
    TXT("PHONENUMBER[QUAL_PHONE_BUSINESS]#1", PhoneNumbers.Business.Phone), /* 61 */
    TXT("PHONENUMBER[QUAL_PHONE_BUSINESS]#2", PhoneNumbers.Business2.Phone), /* 62 */
    TXT("PHONENUMBER[QUAL_PHONE_FAX]#1", PhoneNumbers.Fax.Phone), /* 63 */
    TXT("PHONENUMBER[QUAL_PHONE_FAX]#2", PhoneNumbers.Fax2.Phone), /* 64 */
    TXT("PHONENUMBER[QUAL_PHONE_HOME]#1", PhoneNumbers.Home.Phone), /* 65 */
    TXT("PHONENUMBER[QUAL_PHONE_HOME]#2", PhoneNumbers.Home2.Phone), /* 66 */
    TXT("PHONENUMBER[QUAL_PHONE_MOBILE]#1", PhoneNumbers.Mobile.Phone), /* 67 */
    TXT("PHONENUMBER[QUAL_PHONE_MOBILE]#2", PhoneNumbers.Mobile2.Phone), /* 68 */
    BIN("PHONENUMBER[QUAL_PHONE_OTHER]#1", PhoneNumbers.Other, 288), /* 69 */
    TXT("PHONENUMBER[QUAL_PHONE_PAGER]#1", PhoneNumbers.Pager.Phone), /* 70 */
    TXT("REFERENCENO", BusinessInfo.ReferenceNo), /* 71 */
    BIN("RELATIONSHIPTYPE", RelationshipType, 324), /* 72 */
    TXT("SALUTATION", Dear), /* 73 */
    TXT("SPOUSENAME", PersonalInfo.SpouseName), /* 74 */
    TXT("STATE[QUAL_ADDRESS_BUSINESS]", BusinessAddress.State), /* 75 */
    TXT("STATE[QUAL_ADDRESS_HOME]", HomeAddress.State), /* 76 */
    TXT("STREET[QUAL_ADDRESS_BUSINESS]", BusinessAddress.Address), /* 77 */
    TXT("STREET[QUAL_ADDRESS_HOME]", HomeAddress.Address), /* 78 */
    BIN("TIMESTAMP", TimeStamp, 273), /* 79 */
    BIN("TIMEZONE", TimeZone, 326), /* 80 */
    BIN("UNKNOWNVCARDDATA", UnknownVCardData, 288), /* 81 */
    TXT("USER#1", User1), /* 82 */
    TXT("USER#2", User2), /* 83 */
    TXT("USER#3", User3), /* 84 */
    TXT("USER#4", User4), /* 85 */
    TXT("VCARDTIMEZONE", ISO8601_TimeZone), /* 86 */
    TXT("WEBPAGE#1", WebPage1), /* 87 */
    TXT("WEBPAGE#2", WebPage2), /* 88 */
    TXT("X400ADMINDOMAIN", X400_Address.AdminDomain), /* 89 */
    TXT("X400COUNTRY", X400_Address.Country), /* 90 */
    TXT("X400GENERATION", X400_Name.Generation), /* 91 */
    TXT("X400GIVENNAME", X400_Name.GivenName), /* 92 */
    TXT("X400INITIALS", X400_Name.Initials), /* 93 */
    TXT("X400ORG", X400_Address.Organization), /* 94 */
    TXT("X400ORGUNIT1", X400_Address.OrgUnit1), /* 95 */
    TXT("X400ORGUNIT2", X400_Address.OrgUnit2), /* 96 */
    TXT("X400ORGUNIT3", X400_Address.OrgUnit3), /* 97 */
    TXT("X400ORGUNIT4", X400_Address.OrgUnit4), /* 98 */
    TXT("X400PRIVDOMAIN", X400_Address.PrivmDomain), /* 99 */
    TXT("X400SURNAME", X400_Name.SurName), /* 100 */
    BIN("XATTIDDATE#1", PersonalInfo.xAttIdDate1, 266), /* 101 */
    BIN("XATTIDDATE#2", PersonalInfo.xAttIdDate2, 266), /* 102 */
    BIN("XATTIDDATE[QUAL_DATE_ANNIVERSARY]", PersonalInfo.xAttIdAnniversary, 266), /* 103 */
    BIN("XATTIDDATE[QUAL_DATE_BIRTHDAY]", PersonalInfo.xAttIdBirthday, 266), /* 104 */
    TXT("XATTIDDATEINFO#1", PersonalInfo.Date1Info), /* 105 */
    TXT("XATTIDDATEINFO#2", PersonalInfo.Date2Info), /* 106 */
    BIN("XLASTMODIFIERID", xLastModifierId, 258), /* 107 */
    TXT("ZIP[QUAL_ADDRESS_BUSINESS]", BusinessAddress.Zip), /* 108 */
    TXT("ZIP[QUAL_ADDRESS_HOME]", HomeAddress.Zip), /* 109 */
};
#undef TXT
#undef BIN
#undef E

static_assert(sizeof kTags / sizeof kTags[0] == AB_TAG_COUNT, "tag table");

/* ---- growing string buffer ---- */

ERRCODE VRX_ExtstrInit(VRX_Extstr *buf, U32 size)
{
    if (buf == NULL) return TAG_E_NOMEM;
    if (size == 0) size = 256;
    buf->str = (char *)calloc(1, size);
    buf->len = 0;
    buf->capacity = buf->str != NULL ? size : 0;
    return buf->str != NULL ? 0 : TAG_E_NOMEM;
}

ERRCODE VRX_ExtstrAddLen(VRX_Extstr *buf, const char *text, U32 length)
{
    if (buf == NULL) return TAG_E_NOMEM;
    if (text == NULL || length == 0) return 0;
    U32 need = buf->len + length + 1;
    if (need > buf->capacity) {
        U32 d = need - buf->capacity;
        U32 grow = (d / 256 + 1) * 256;
        char *p = (char *)realloc(buf->str, buf->capacity + grow);
        if (p == NULL) {
            free(buf->str);
            buf->str = NULL;
            buf->len = buf->capacity = 0;
            ApiLog(TAG_E_GROW, "");
            return TAG_E_GROW;
        }
        memset(p + buf->capacity, 0, grow);
        buf->str = p;
        buf->capacity += grow;
    }
    memcpy(buf->str + buf->len, text, length);
    buf->len += length;
    buf->str[buf->len] = '\0';
    return 0;
}

ERRCODE VRX_ExtstrAdd(VRX_Extstr *buf, const char *text)
{
    if (text == NULL) return 0;
    return VRX_ExtstrAddLen(buf, text, (U32)strlen(text));
}

ERRCODE VRX_ExtstrFree(VRX_Extstr *buf)
{
    if (buf == NULL || buf->str == NULL) return 0;
    free(buf->str);
    buf->str = NULL;
    buf->len = buf->capacity = 0;
    return 0;
}

/* ---- tags ---- */

ERRCODE GetIndexOfAddressBookEntryTag(const char *name, U32 *index)
{
    if (name == NULL || strlen(name) > AB_TAG_MAXLEN) return TAG_E_NOTAG;
    U32 lo = 0, hi = AB_TAG_COUNT;
    while (lo < hi) {
        U32 mid = (lo + hi) / 2;
        int c = strcasecmp(name, kTags[mid].tag);
        if (c == 0) {
            if (index != NULL) *index = mid;
            return 0;
        }
        if (c < 0) hi = mid;
        else lo = mid + 1;
    }
    return TAG_E_NOTAG;
}

const ABTagInfo *AddressBookEntryTagInfo(U32 index) { return index < AB_TAG_COUNT ? &kTags[index] : NULL; }

/* The value between double quotes in the escapes of the condition
** language, so that it reads back exactly: \" \' \\ and $$ for the
** characters that would end or escape the text, \n for a line break, and
** (when a trailing star is no wildcard) \* for a last "*". */
static ERRCODE add_quoted(VRX_Extstr *buf, const char *text, size_t n, bool literalStar)
{
    size_t start = 0;
    for (size_t i = 0; i < n; i++) {
        const char *esc = NULL;
        switch (text[i]) {
        case '"': esc = "\\\""; break;
        case '\'': esc = "\\'"; break;
        case '\\': esc = "\\\\"; break;
        case '$': esc = "$$"; break;
        case '\n': esc = "\\n"; break;
        case '*': esc = literalStar && i + 1 == n ? "\\*" : NULL; break;
        default: break;
        }
        if (esc == NULL) continue;
        if (ERRCODE rc = VRX_ExtstrAddLen(buf, text + start, (U32)(i - start))) return rc;
        if (ERRCODE rc = VRX_ExtstrAdd(buf, esc)) return rc;
        start = i + 1;
    }
    return VRX_ExtstrAddLen(buf, text + start, (U32)(n - start));
}

/* One text part: name, =", the escaped value, then " and a blank. */
static ERRCODE text_part(VRX_Extstr *buf, const char *name, const char *value, size_t width, const char *const log[4],
                         bool literalStar = true)
{
    size_t n = strnlen(value, width);
    ERRCODE rc;
    if ((rc = VRX_ExtstrAdd(buf, name)) != 0) return ApiLog(rc, log[0]), rc;
    if ((rc = VRX_ExtstrAdd(buf, "=\"")) != 0) return ApiLog(rc, log[1]), rc;
    if ((rc = add_quoted(buf, value, n, literalStar)) != 0) return ApiLog(rc, log[2]), rc;
    if ((rc = VRX_ExtstrAdd(buf, "\" ")) != 0) return ApiLog(rc, log[3]), rc;
    return 0;
}

static ERRCODE field_part(const OVIAPI_AddressBookEntry *entry, const ABTagInfo *t, const char *name, VRX_Extstr *buf,
                          HLIST values)
{
    static const char *const textLog[4] = {
        "abStructToString: VRX_ExtstrAdd(String#1)", "abStructToString: VRX_ExtstrAdd(String#2)",
        "abStructToString: VRX_ExtstrAdd(String#3)", "abStructToString: VRX_ExtstrAdd(String#4)"};
    const char *field = (const char *)entry + t->offset;
    if (t->kind == AB_TAG_TEXT) return text_part(buf, name, field, t->size, textLog);
    ERRCODE rc;
    if ((rc = VRX_ExtstrAdd(buf, name)) != 0) return ApiLog(rc, "abStructToString: VRX_ExtstrAdd(Binary#1)"), rc;
    if ((rc = VRX_ExtstrAdd(buf, "=$b ")) != 0) return ApiLog(rc, "abStructToString: VRX_ExtstrAdd(Binary#2)"), rc;
    if ((rc = FieldHolderValListAddVal(values, name, t->structId, field, t->size)) != 0)
        ApiLog(rc, "abStructToString: FieldHolderValListAddVal");
    return rc;
}

ERRCODE abStructToStr(const OVIAPI_AddressBookEntry *entry, HLIST fields, VRX_Extstr *buf, HLIST *values)
{
    if (entry == NULL || buf == NULL || values == NULL) return FH_E_NULLARG;
    if (*values == NULL)
        if (ERRCODE rc = FieldHolderValListCreate(values)) return rc;
    if (fields == NULL) {
        for (U32 i = 0; i < AB_TAG_COUNT; i++)
            if (ERRCODE rc = field_part(entry, &kTags[i], kTags[i].tag, buf, *values)) return rc;
        return 0;
    }
    char name[FH_NAME_SIZE];
    ERRCODE rc = MV_ListGetFirst(fields, name, NULL);
    if (rc != 0) {
        ApiLog(rc, "abEntryStructToStr: MV_ListGetFirst");
        return rc;
    }
    do {
        name[FH_NAME_SIZE - 1] = '\0';
        U32 index = 0;
        if ((rc = GetIndexOfAddressBookEntryTag(name, &index)) != 0) return rc;
        if ((rc = field_part(entry, &kTags[index], name, buf, *values)) != 0) return rc;
    } while (MV_ListGetNext(fields, name, NULL) == 0);
    return 0;
}

ERRCODE valStructToAbEntryField(const ValStruct *val, OVIAPI_AddressBookEntry *entry)
{
    if (val == NULL || entry == NULL) return FH_E_NULLARG;
    U32 index = 0;
    ERRCODE rc = GetIndexOfAddressBookEntryTag(val->FieldName, &index);
    if (rc != 0) {
        ApiLog(rc, "valStructToAbEntryField: GetIndexOfAddressBookEntryTag");
        return rc;
    }
    const ABTagInfo *t = &kTags[index];
    char *field = (char *)entry + t->offset;
    U32 n = val->Val != NULL ? val->Length : 0;
    if (t->kind == AB_TAG_TEXT) {
        if (n > t->size - 1) n = t->size - 1;
        if (n != 0) memcpy(field, val->Val, n);
        field[n] = '\0';
    } else {
        if (n > t->size) n = t->size;
        if (n != 0) memcpy(field, val->Val, n);
    }
    return 0;
}

/* ---- X.400 conditions ---- */

ERRCODE addToSearchStr(const char *key, const char *value, VRX_Extstr *buf)
{
    static const struct {
        const char *key, *tag;
    } kKeys[] = {{"S", "X400SURNAME"},      {"G", "X400GIVENNAME"},  {"I", "X400INITIALS"},
                 {"X", "X400GENERATION"},   {"OU1", "X400ORGUNIT1"}, {"OU2", "X400ORGUNIT2"},
                 {"OU3", "X400ORGUNIT3"},   {"OU4", "X400ORGUNIT4"}, {"O", "X400ORG"},
                 {"C", "X400COUNTRY"},      {"A", "X400ADMINDOMAIN"}, {"P", "X400PRIVDOMAIN"}};
    static const char *const log[4] = {"addToSearchStr: VRX_ExtstrAdd", "addToSearchStr: VRX_ExtstrAdd",
                                       "addToSearchStr: VRX_ExtstrAdd", "addToSearchStr: VRX_ExtstrAdd"};
    if (key == NULL || value == NULL) return TAG_E_X400;
    for (const auto &k : kKeys)
        if (strcmp(key, k.key) == 0) return text_part(buf, k.tag, value, strlen(value), log, false);
    return TAG_E_X400;
}

ERRCODE x400FmtToSearchStr(const char *x400, VRX_Extstr *buf)
{
    if (x400 == NULL || x400[0] == '\0') return 0;
    char *copy = strdup(x400);
    if (copy == NULL) {
        ApiLog(TAG_E_NOMEM, "x400FmtToSearchStr: malloc failed");
        return TAG_E_NOMEM;
    }
    ERRCODE rc = 0;
    char *save = NULL;
    for (char *part = strtok_r(copy, "/", &save); part != NULL && rc == 0; part = strtok_r(NULL, "/", &save)) {
        char *eq = strchr(part, '=');
        if (eq == NULL) {
            rc = TAG_E_X400;
            ApiLog(rc, "x400FmtToSearchStr: invalid X400 selection filter");
            break;
        }
        *eq = '\0';
        if ((rc = addToSearchStr(part, eq + 1, buf)) != 0) ApiLog(rc, "x400FmtToSearchStr: addToSearchStr");
    }
    free(copy);
    return rc;
}

/* Extension properties of address-book entries: registration, writing an
** entry's extension properties to a card and reading them back. */
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "vcabook.h"

namespace {

typedef OVIAPI_AddressBookEntry Entry;

enum Kind { NUMBER, NUMBER16, TEXT, DATE, KEYWORDS, COMPOUND, NOTES, FIX, TEL };

struct Field {
    size_t offset;              /* in the entry */
    size_t size;                /* bytes of the array, n + 1 */
};

#define F(member) {offsetof(Entry, member), sizeof(((Entry *)nullptr)->member)}
#define NOF {0, 0}

struct XProp {
    const char *name;
    Kind kind;
    int slot;                   /* found flag, -1 none */
    int fields;                 /* used entries of f */
    Field f[8];                 /* TEL: the record, then the extension or none */
};

/* In code order: 12900 + index. */
const XProp kProps[] = {
    {"X-VRX-AB_Version", NUMBER, 0, 0, {}},
    {"X-VRX-AB_Security", NUMBER, 1, 1, {F(Security)}},
    {"X-VRX-AB_Flags", NUMBER, 2, 1, {F(Flags)}},
    {"X-VRX-AB_Flags2", NUMBER, 3, 1, {F(Flags2)}},
    {"X-VRX-AB_Relation", NUMBER16, 4, 1, {F(RelationshipType)}},
    {"X-VRX-AB_Dear", TEXT, 5, 1, {F(Dear)}},
    {"X-VRX-AB_Aniversary", DATE, 6, 1, {F(PersonalInfo.Anniversary)}},
    {"X-VRX-AB_Date1", DATE, 7, 1, {F(PersonalInfo.Date1)}},
    {"X-VRX-AB_Date1Info", TEXT, 8, 1, {F(PersonalInfo.Date1Info)}},
    {"X-VRX-AB_Date2", DATE, 9, 1, {F(PersonalInfo.Date2)}},
    {"X-VRX-AB_Date2Info", TEXT, 10, 1, {F(PersonalInfo.Date2Info)}},
    {"X-VRX-AB_SpouseName", TEXT, 11, 1, {F(PersonalInfo.SpouseName)}},
    {"X-VRX-AB_Notes", NOTES, 12, 0, {}},
    {"X-VRX-AB_IndexedKWords", KEYWORDS, 13, 2, {F(User1), F(User2)}},
    {"X-VRX-AB_OtherKWords", KEYWORDS, 14, 2, {F(User3), F(User4)}},
    {"X-VRX-AB_BusinessRefNo", TEXT, 15, 1, {F(BusinessInfo.ReferenceNo)}},
    {"X-VRX-AB_BusinessAccntNo", TEXT, 16, 1, {F(BusinessInfo.AccountNo)}},
    {"X-VRX-AB_BusinessBuyer", TEXT, 17, 1, {F(BusinessInfo.BuyerNo)}},
    {"X-VRX-AB_IndustryType", TEXT, 18, 1, {F(BusinessInfo.IndustryType)}},
    {"X-VRX-AB_X400Name", COMPOUND, 19, 4,
     {F(X400_Name.SurName), F(X400_Name.GivenName), F(X400_Name.Initials), F(X400_Name.Generation)}},
    {"X-VRX-AB_X400NameAddr", COMPOUND, 20, 8,
     {F(X400_Address.OrgUnit1), F(X400_Address.OrgUnit2), F(X400_Address.OrgUnit3),
      F(X400_Address.OrgUnit4), F(X400_Address.Organization), F(X400_Address.Country),
      F(X400_Address.AdminDomain), F(X400_Address.PrivmDomain)}},
    {"X-VRX-AB_MSAddress", COMPOUND, 21, 3,
     {F(MSMailAddress.Network), F(MSMailAddress.User), F(MSMailAddress.Server)}},
    {"X-VRX-AB_MACADDR", COMPOUND, 22, 3,
     {F(MACMailAddress.Display), F(MACMailAddress.User), F(MACMailAddress.Server)}},
    {"X-VRX-AB_FIX", FIX, -1, 0, {}},
    {"X_VRX-AB_TEL_Business", TEL, 24, 2, {F(PhoneNumbers.Business), F(PhoneNumbers.Extension)}},
    {"X_VRX-AB_TEL_Business2", TEL, 25, 2, {F(PhoneNumbers.Business2), F(PhoneNumbers.Extension2)}},
    {"X_VRX-AB_TEL_Fax", TEL, 26, 1, {F(PhoneNumbers.Fax), NOF}},
    {"X_VRX-AB_TEL_Fax2", TEL, 27, 1, {F(PhoneNumbers.Fax2), NOF}},
    {"X_VRX-AB_TEL_Home", TEL, 28, 1, {F(PhoneNumbers.Home), NOF}},
    {"X_VRX-AB_TEL_Home2", TEL, 29, 1, {F(PhoneNumbers.Home2), NOF}},
    {"X_VRX-AB_TEL_Mobile", TEL, 30, 1, {F(PhoneNumbers.Mobile), NOF}},
    {"X_VRX-AB_TEL_Mobile2", TEL, 31, 1, {F(PhoneNumbers.Mobile2), NOF}},
    {"X_VRX-AB_TEL_Pager", TEL, 32, 1, {F(PhoneNumbers.Pager), NOF}},
    {"X_VRX-AB_Business_Assistant", TEXT, 39, 1, {F(BusinessInfo.Assistant)}},
    {"X_VRX-AB_TEL_Assistant", TEL, 37, 2, {F(PhoneNumbers.Assistant), F(PhoneNumbers.ExtensionA)}},
    {"X_VRX-AB_Web1", TEXT, 35, 1, {F(WebPage1)}},
    {"X_VRX-AB_Web2", TEXT, 36, 1, {F(WebPage2)}},
    {"X_VRX-AB_EMail1", TEXT, 33, 1, {F(EMAddress1)}},
    {"X_VRX-AB_EMail2", TEXT, 34, 1, {F(EMAddress2)}},
};
static_assert(sizeof kProps / sizeof kProps[0] == 39, "extension properties");

/* Indexes (code - 12900) in the order of writing and of reading. */
const int kWriteOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                           22, 35, 36, 37, 38, 33,
                           24, 25, 26, 27, 28, 29, 30, 31, 32, 34};
const int kReadOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                          21, 22,
                          24, 25, 26, 27, 28, 29, 30, 31, 32, 34,
                          33, 37, 38, 35, 36};

char *textAt(const Entry *e, const Field &f) { return (char *)e + f.offset; }

void appendEscaped(std::string &out, const char *s, size_t max)
{
    for (size_t i = 0; i < max && s[i]; i++) {
        char c = s[i];
        if (c == '\t' || c == ':' || c == ';' || c == '\\') out += '\\';
        out += c;
    }
}

ERRCODE addText(VCARD_CONTEXT *context, vComponent *card, U32 code, const std::string &v)
{
    return VCARD_addProperty(context, card, code, v.c_str(), (S32)v.size() + 1, nullptr);
}

/* Builds the value of one non-telephone property; false when the rule of
** the table leaves it out. */
bool buildValue(const Entry *e, const XProp &x, std::string &v)
{
    char num[24];
    switch (x.kind) {
    case NUMBER: {
        U32 w;
        memcpy(&w, (const char *)e + x.f[0].offset, sizeof w);
        snprintf(num, sizeof num, "%d", (int)(S32)w);
        v = num;
        return true;
    }
    case NUMBER16: {
        U16 w;
        memcpy(&w, (const char *)e + x.f[0].offset, sizeof w);
        if (!w) return false;
        snprintf(num, sizeof num, "%d", (int)w);
        v = num;
        return true;
    }
    case TEXT:
        appendEscaped(v, textAt(e, x.f[0]), x.f[0].size);
        return !v.empty();
    case DATE: {
        OVIAPI_Date d;
        memcpy(&d, (const char *)e + x.f[0].offset, sizeof d);
        VLIB_DATE vd;
        OVIAPI_DATE_To_VDate(&d, &vd);
        char text[16];
        if (VLIB_generateAsDate(text, (S32)sizeof text, &vd)) return false;
        v = text;
        return true;
    }
    case KEYWORDS:
        appendEscaped(v, textAt(e, x.f[0]), x.f[0].size);
        if (textAt(e, x.f[1])[0]) {
            v += ';';
            appendEscaped(v, textAt(e, x.f[1]), x.f[1].size);
        }
        return !v.empty();
    case COMPOUND:
        for (int i = 0; i < x.fields; i++) {
            if (i) v += ';';
            appendEscaped(v, textAt(e, x.f[i]), x.f[i].size);
        }
        return v != std::string((size_t)(x.fields - 1), ';');
    default:
        return false;
    }
}

/* Stores parts of a structured value into the fields from first on. */
U32 storeParts(VCARD_CONTEXT *context, Entry *e, const XProp &x, char *value, ERRCODE *rc)
{
    char **parts = nullptr;
    U32 n = 0;
    *rc = VCARD_getFieldEntriesFromCopy(context, value, &parts, &n);
    if (*rc) return 0;
    U32 used = 0;
    for (int i = 0; i < x.fields && (U32)i < n; i++, used++)
        StrCatMax(textAt(e, x.f[i]), (U16)(x.f[i].size - 1), ZapSlashes(parts[i]));
    free(parts);
    return used;
}

} // namespace

ERRCODE RegisterVCXProperties(VCARD_CONTEXT *context)
{
    if (!context) return VCARD_ERR_NO_CONTEXT;
    const char *name = nullptr;
    if (VCARD_getTokenString(context, VCX_FIRST_CODE, &name) != VCARD_ERR_NOT_FOUND) return 0;
    for (U32 i = 0; i < sizeof kProps / sizeof kProps[0]; i++) {
        ERRCODE rc = VCARD_registerToken(context, kProps[i].name, VCX_FIRST_CODE + i);
        if (rc) return rc;
    }
    ERRCODE rc = VCARD_registerToken(context, "X-VRX-TYPE", VCX_PARM_TYPE);
    if (!rc) rc = VCARD_registerToken(context, "General", VCX_PV_GENERAL);
    if (!rc) rc = VCARD_registerToken(context, "Personal", VCX_PV_PERSONAL);
    if (!rc) rc = VCARD_registerToken(context, "PNG", VCX_PV_PNG);
    return rc;
}

ERRCODE AddVCXPropsToVCard(const OVIAPI_AddressBookEntry *entry, VCARD_CONTEXT *context,
                           vComponent *card, U32 *count)
{
    if (count) *count = 0;
    if (!context) return VCARD_ERR_NO_CONTEXT;
    if (!entry || !card || !count) return VCARD_ERR_NULL_ARG;
    for (int i : kWriteOrder) {
        const XProp &x = kProps[i];
        U32 code = VCX_FIRST_CODE + (U32)i;
        ERRCODE rc;
        if (x.kind == TEL) {
            const OVIAPI_Telephone *tel =
                (const OVIAPI_Telephone *)((const char *)entry + x.f[0].offset);
            const char *ext = x.fields > 1 ? textAt(entry, x.f[1]) : nullptr;
            rc = WriteXPropsTelephone(tel, ext, code, context, card);
        } else {
            std::string v;
            if (!buildValue(entry, x, v)) continue;
            rc = addText(context, card, code, v);
            if (!rc) (*count)++;
        }
        if (rc) return rc;
    }
    if (*count == 0) return 0;
    ERRCODE rc = addText(context, card, VCX_VERSION, "1");
    if (!rc) (*count)++;
    return rc;
}

ERRCODE ReadVCXPropsFromVCard(OVIAPI_AddressBookEntry *entry, VCARD_CONTEXT *context,
                              vComponent *card, U32 *count, U32 found[VCX_FOUND_SLOTS])
{
    if (count) *count = 0;
    if (found) memset(found, 0, sizeof(U32) * VCX_FOUND_SLOTS);
    if (!context) return VCARD_ERR_NO_CONTEXT;
    if (!entry || !card || !count || !found) return VCARD_ERR_NULL_ARG;
    char *copies[16] = {};
    S32 sizes[16] = {};
    U32 n = 0;
    ERRCODE rc = VCARD_getPropertyValueCopy(context, card, VCX_VERSION, copies, sizes, 16, &n);
    for (U32 i = 0; i < n; i++) free(copies[i]);
    if (rc == VCARD_ERR_NOT_FOUND || (!rc && !n)) return 0;
    if (rc && rc != VCARD_ERR_CAPACITY) return rc;
    found[0] = 1;
    for (int i : kReadOrder) {
        const XProp &x = kProps[i];
        U32 code = VCX_FIRST_CODE + (U32)i;
        if (x.kind == TEL) {
            OVIAPI_Telephone *tel = (OVIAPI_Telephone *)((char *)entry + x.f[0].offset);
            char *ext = x.fields > 1 ? textAt(entry, x.f[1]) : nullptr;
            rc = ReadXPropsTelephone(tel, ext, code, context, card);
            if (rc == VCARD_ERR_NOT_FOUND) continue;
            found[x.slot] = 1;
            if (rc) return rc;
            continue;
        }
        char *values[16] = {};
        n = 0;
        rc = VCARD_getPropertyValueCopy(context, card, code, values, sizes, 16, &n);
        if (rc == VCARD_ERR_NOT_FOUND) continue;
        if (rc && rc != VCARD_ERR_CAPACITY) return rc;
        rc = 0;
        char *v = n ? values[0] : nullptr;
        if (v && *v) {
            switch (x.kind) {
            case NUMBER: {
                U32 w = (U32)(S32)strtoll(v, nullptr, 10);
                memcpy((char *)entry + x.f[0].offset, &w, sizeof w);
                (*count)++;
                break;
            }
            case NUMBER16: {
                U16 w = (U16)(int)strtol(v, nullptr, 10);
                memcpy((char *)entry + x.f[0].offset, &w, sizeof w);
                (*count)++;
                break;
            }
            case TEXT:
                StrCatMax(textAt(entry, x.f[0]), (U16)(x.f[0].size - 1), ZapSlashes(v));
                (*count)++;
                break;
            case DATE: {
                OVIAPI_Date d;
                memcpy(&d, (char *)entry + x.f[0].offset, sizeof d);
                if (!vStringToOVIAPI_Date(ZapSlashes(v), &d))
                    memcpy((char *)entry + x.f[0].offset, &d, sizeof d);
                (*count)++;
                break;
            }
            case KEYWORDS:
                *count += storeParts(context, entry, x, v, &rc);
                break;
            case COMPOUND:
                storeParts(context, entry, x, v, &rc);
                if (!rc) (*count)++;
                break;
            default:
                (*count)++;
                break;
            }
            if (!rc) found[x.slot] = 1;
        }
        for (U32 k = 0; k < n; k++) free(values[k]);
        if (rc) return rc;
    }
    return 0;
}

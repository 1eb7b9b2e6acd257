/* Import of vCard text into new address-book entries. */
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <string>
#include <vector>

#include "morvane/charset.h"
#include "oviapi2.h"
#include "vcablabel.h"
#include "vcabook.h"
#include "vcabsvc.h"

namespace {

const U32 kMaxValues = 16;

/* What the card's reading writes for a character ISO 8859-1 lacks, so that
** only those the entry keeps are counted (a card's FN, say, is not kept). */
const char kLostMark = '\x1A';

/* The marks among the n bytes of text made '?'; how many there were. */
U32 unmarked(char *text, size_t n)
{
    U32 marks = 0;
    for (size_t i = 0; i < n; i++)
        if (text[i] == kLostMark) text[i] = '?', marks++;
    return marks;
}

/* The entry's text members, as runs of character arrays. */
#define TEXT_RUN(first, last) \
    {offsetof(OVIAPI_AddressBookEntry, first), \
     offsetof(OVIAPI_AddressBookEntry, last) + sizeof(((OVIAPI_AddressBookEntry *)nullptr)->last)}
const struct { size_t from, to; } kTextRuns[] = {
    TEXT_RUN(LastName, AliasName),
    TEXT_RUN(Dear, Dear),
    TEXT_RUN(PersonalInfo.Date1Info, PersonalInfo.Date1Info),
    TEXT_RUN(PersonalInfo.Date2Info, PersonalInfo.SpouseName),
    TEXT_RUN(ISO8601_TimeZone, User4),
    TEXT_RUN(HomeAddress, BusinessAddress),
    TEXT_RUN(BusinessInfo, BusinessInfo),
    TEXT_RUN(PhoneNumbers.Business, PhoneNumbers.ExtensionA),
    TEXT_RUN(WebPage1, MACMailAddress),
};

/* The marks in the entry's texts made '?'; how many there were. */
U32 unmarkedEntry(OVIAPI_AddressBookEntry *entry)
{
    U32 marks = 0;
    for (const auto &run : kTextRuns) marks += unmarked((char *)entry + run.from, run.to - run.from);
    return marks;
}

/* The lost mark in force while a card is read. */
struct LostMarked {
    LostMarked() { MV_SetLostMark(kLostMark); }
    ~LostMarked() { MV_SetLostMark('\0'); }
    LostMarked(const LostMarked &) = delete;
    LostMarked &operator=(const LostMarked &) = delete;
};

/* Picture kind of a TYPE value code: the inverse of the export's table.
** 0 leaves the picture out. */
U16 pictureKind(U32 code)
{
    static const U32 kTypes[] = {
        VCARD_PV_GIF, VCARD_PV_DIB, VCARD_PV_CGM, VCARD_PV_WMF, VCARD_PV_BMP, VCARD_PV_MET,
        VCARD_PV_PMB, VCARD_PV_PICT, VCARD_PV_TIFF, VCARD_PV_PDF, VCARD_PV_PS, VCARD_PV_JPEG,
        VCARD_PV_MPEG, VCARD_PV_MPEG2, VCARD_PV_AVI, VCARD_PV_QTIME, VCX_PV_PNG,
    };
    if (code == VCARD_PV_NONE || code == VCARD_NO_TOKEN) return 0;
    for (U16 i = 0; i < sizeof kTypes / sizeof kTypes[0]; i++)
        if (kTypes[i] == code) return (U16)(i + 1);
    return 1;
}

/* Up to 16 values of one lookup, freed with the object. */
struct Values {
    char *v[kMaxValues] = {};
    S32 size[kMaxValues] = {};
    U32 n = 0;
    Values() = default;
    Values(const Values &) = delete;
    Values &operator=(const Values &) = delete;
    ~Values()
    {
        for (U32 i = 0; i < n; i++) free(v[i]);
    }
};

#define PUT(field, value) put(field, sizeof(field), value)

struct Importer {
    struct BaseAccess *session;
    VCARD_CONTEXT *context;
    vComponent *card;
    OVIAPI_AddressBookEntry *entry;
    U32 found[VCX_FOUND_SLOTS] = {};
    U16 foundCount = 0;
    bool overflow = false;
    bool later = false;         /* a 3.0 or 4.0 card: escapes of its own */
    ERRCODE refused = 0;        /* the first store call that failed */
    VCARD_CardChange change = {};   /* what the card brought in other than it stood */

    /* A store call's result, kept when it is the first failure. */
    ERRCODE stored(ERRCODE rc)
    {
        if (rc && !refused) refused = rc;
        return rc;
    }

    /* A value with its escapes undone, as its card's version writes them. */
    char *unescape(char *value) const { return later ? VCARD_unescapeLaterText(value) : ZapSlashes(value); }
    void put(char *field, size_t size, char *value) const
    {
        StrCatMax(field, (U16)(size - 1), unescape(value));
    }

    /* Result of one lookup: true when it found something. */
    bool counted(ERRCODE rc)
    {
        if (rc == VCARD_ERR_CAPACITY) overflow = true;
        if (rc && rc != VCARD_ERR_CAPACITY) return false;
        foundCount++;
        return true;
    }
    bool lookup(U32 code, Values &out)
    {
        return counted(VCARD_getPropertyValueCopy(context, card, code, out.v, out.size, kMaxValues, &out.n)) &&
               out.n > 0;
    }
    bool lookupTyped(U32 code, std::initializer_list<U32> types, Values &out)
    {
        U32 wanted[8];
        U32 k = 0;
        for (U32 t : types) wanted[k++] = t;
        return counted(VCARD_getPropertyValueCopyByType(context, card, code, VCARD_MATCH_ALL, wanted,
                                                        k, out.v, out.size, kMaxValues, &out.n)) &&
               out.n > 0;
    }
    bool slotsClear(int a, int b = -1) const { return !found[a] && (b < 0 || !found[b]); }

    /* Field entries of value; nothing with more than 10 parts. */
    template <typename F> void fields(char *value, F take)
    {
        if (later) {
            /* split at each ';' that no backslash escapes ("a\\;b" is "a\" and "b") */
            char *parts[11];
            U32 n = 1;
            parts[0] = value;
            for (char *s = value; *s && n <= 10; s++) {
                if (*s == '\\' && s[1]) {
                    s++;
                } else if (*s == ';') {
                    *s = '\0';
                    parts[n++] = s + 1;
                }
            }
            if (n <= 10) take(parts, n);
            return;
        }
        char **parts = nullptr;
        U32 n = 0;
        if (VCARD_getFieldEntriesFromCopy(context, value, &parts, &n)) return;
        if (n >= 1 && n <= 10) take(parts, n);
        free(parts);
    }

    void names()
    {
        OVIAPI_AddressBookEntry &e = *entry;
        Values n;
        ERRCODE rc = VCARD_getPropertyValueCopy(context, card, VCARD_PROP_N, n.v, n.size, kMaxValues, &n.n);
        if (rc == VCARD_ERR_NOT_FOUND) {
            Values fn;
            if (!lookup(VCARD_PROP_FN, fn)) return;
            char *v = unescape(fn.v[0]);
            /* a company's card (4.0's KIND:org, or FN its ORG's name) names no person */
            if (isCompanyCard(v)) {
                if (!companyName(nullptr)) StrCatMax(e.BusinessInfo.Company, sizeof e.BusinessInfo.Company - 1, v);
                return;
            }
            char *blank = strchr(v, ' ');
            if (!blank) {
                StrCatMax(e.FirstName, sizeof e.FirstName - 1, v);
            } else if (blank == v) {
                StrCatMax(e.LastName, sizeof e.LastName - 1, v + 1);
            } else {
                *blank = '\0';
                StrCatMax(e.FirstName, sizeof e.FirstName - 1, v);
                StrCatMax(e.LastName, sizeof e.LastName - 1, blank + 1);
            }
            return;
        }
        if (!counted(rc) || !n.n) return;
        fields(n.v[0], [&](char **p, U32 k) {
            PUT(e.LastName, p[0]);
            if (k > 1) PUT(e.FirstName, p[1]);
            if (k > 2) PUT(e.AliasName, p[2]);
        });
    }

    /* Whether the card is a company's: KIND:org, or its FN is the company's
    ** name of its ORG line. */
    bool isCompanyCard(const char *fn)
    {
        for (vProperty *p = card->propertyList; p; p = p->next)
            if (p->name && strcasecmp(p->name, "KIND") == 0 && p->valueList && p->valueList->data)
                return strcasecmp(p->valueList->data, "org") == 0;
        std::string company;
        return companyName(&company) && company == fn;
    }

    /* The company of the ORG line, true when it names one. */
    bool companyName(std::string *company)
    {
        auto org = ranked(inFileOrder(VCARD_PROP_ORG), true);
        if (org.empty()) return false;
        std::string name;
        fields(&org[0].second[0], [&](char **p, U32) { name = unescape(p[0]); });
        if (company) *company = name;
        return !name.empty();
    }

    /* One ADR value's parts into an address. */
    void address(char *value, OVIAPI_StreetAddress &a)
    {
        fields(value, [&](char **p, U32 k) {
            /* each part unescaped before the street is cut to its field */
            for (U32 i = 0; i < 3 && i < k; i++) StrCatMax(a.Address, sizeof a.Address - 1, unescape(p[i]));
            if (k > 3) PUT(a.City, p[3]);
            if (k > 4) PUT(a.State, p[4]);
            if (k > 5) PUT(a.Zip, p[5]);
            if (k > 6) PUT(a.Country, p[6]);
        });
    }

    bool isHome(vProperty *p)
    {
        U32 codes[8], k = 0;
        VCARD_getParameterValueId(context, p, VCARD_PARM_TYPE, codes, 8, &k);
        for (U32 j = 0; j < k && j < 8; j++)
            if (codes[j] == VCARD_PV_HOME) return true;
        return false;
    }

    /* Every ADR line, the preferred ones first, each in file order: a HOME
    ** one into the home address, any other (vCard's default kind is work)
    ** into the business address, when that is still empty; an address for
    ** which no field is left is counted. A LABEL line is an address's
    ** printed form: only one of a kind no ADR line gave is read, its lines
    ** as the street. */
    void addresses()
    {
        const std::vector<vProperty *> lines = inFileOrder(VCARD_PROP_ADR);
        bool given[2] = {false, false};   /* business, home */
        if (!lines.empty()) foundCount++;
        for (auto &adr : ranked(lines, true)) {
            const bool home = isHome(adr.first);
            if (given[home]) {
                change.addressesLeft++;
                continue;
            }
            given[home] = true;
            address(&adr.second[0], home ? entry->HomeAddress : entry->BusinessAddress);
        }
        const std::vector<vProperty *> labels = inFileOrder(VCARD_PROP_LABEL);
        if (!labels.empty()) foundCount++;
        for (const auto &label : ranked(labels)) {
            const bool home = isHome(label.first);
            if (given[home]) continue;
            char *street = home ? entry->HomeAddress.Address : entry->BusinessAddress.Address;
            if (street[0]) {
                change.addressesLeft++;
                continue;
            }
            std::string text;
            for (char c : label.second) {
                if (c == '\r') continue;
                text += c == '\n' ? std::string(", ") : std::string(1, c);
            }
            StrCatMax(street, (U16)(sizeof entry->HomeAddress.Address - 1), text.c_str());
        }
    }

    /* A date of at most 255 characters. */
    static bool readDate(const char *value, OVIAPI_Date *date)
    {
        char text[256];
        snprintf(text, sizeof text, "%s", value);
        return vStringToOVIAPI_Date(text, date) == 0;
    }

    /* The card's properties of a code in file order (the card's list holds
    ** the last line first), every one of them: none is lost to a count. */
    std::vector<vProperty *> inFileOrder(U32 code)
    {
        U32 total = 0;
        if (VCARD_countProperty(context, card, code, &total) || !total) return {};
        std::vector<vProperty *> all(total);
        U32 n = 0;
        ERRCODE rc = VCARD_getProperty(context, card, code, all.data(), total, &n);
        if (rc && rc != VCARD_ERR_CAPACITY) return {};
        all.resize(n);
        if (n > kMaxValues) overflow = true;    /* more than a lookup's values, as the code tells */
        return std::vector<vProperty *>(all.rbegin(), all.rend());
    }

    /* The value of p with its escapes undone ("" for none), at most 255
    ** characters; raw: the whole value as the card holds it. */
    std::string valueOf(vProperty *p, bool raw = false)
    {
        const char *data = nullptr;
        S32 size = 0;
        if (VCARD_getSinglePropertyValue(context, p, &data, &size) || !data || !data[0]) return std::string();
        if (raw) return data;
        char text[256];
        snprintf(text, sizeof text, "%s", data);
        return unescape(text);
    }

    static bool isPreferred(VCARD_CONTEXT *context, vProperty *p)
    {
        U32 codes[8], k = 0;
        VCARD_getParameterValueId(context, p, VCARD_PARM_TYPE, codes, 8, &k);
        for (U32 j = 0; j < k && j < 8; j++)
            if (codes[j] == VCARD_PV_PREF) return true;
        return false;
    }

    /* The values of lines, the preferred ones (TYPE PREF) first, each in
    ** file order; empty values and repeats of one left out. */
    std::vector<std::pair<vProperty *, std::string>> ranked(const std::vector<vProperty *> &lines, bool raw = false)
    {
        std::vector<std::pair<vProperty *, std::string>> out;
        for (int pass = 0; pass < 2; pass++)
            for (vProperty *p : lines) {
                if (isPreferred(context, p) != (pass == 0)) continue;
                std::string v = valueOf(p, raw);
                bool seen = v.empty();
                for (const auto &o : out) seen = seen || o.second == v;
                if (!seen) out.emplace_back(p, v);
            }
        return out;
    }

    /* The kind of phone a TEL line's TYPE values name. */
    enum PhoneKind { kBusiness, kFax, kMobile, kPager, kHome, kAssistantPhone };
    static PhoneKind phoneKind(const U32 *codes, U32 n)
    {
        bool home = false, fax = false, cell = false, pager = false;
        for (U32 i = 0; i < n; i++) {
            home = home || codes[i] == VCARD_PV_HOME;
            fax = fax || codes[i] == VCARD_PV_FAX;
            cell = cell || codes[i] == VCARD_PV_CELL;
            pager = pager || codes[i] == VCARD_PV_PAGER;
        }
        return fax ? kFax : cell ? kMobile : pager ? kPager : home ? kHome : kBusiness;
    }

    /* Whether a TEL line is an assistant's number: Apple's label
    ** "Assistant" in its item's X-ABLabel, or the type others give it. */
    bool isAssistantPhone(const vProperty *p) const
    {
        if (strcasecmp(VCARD_itemLabel(card, p).c_str(), "Assistant") == 0) return true;
        static const char *const kTypes[] = {"X-ASSISTANT", "X-EVOLUTION-ASSISTANT", "ASSISTANT"};
        for (const vParameter *q = p->parameterList; q; q = q->next) {
            for (const char *t : kTypes) {
                if (q->name && strcasecmp(q->name, t) == 0) return true;
                for (const vValue *v = q->valueList; v; v = v->next)
                    if (v->data && strcasecmp(v->data, t) == 0) return true;
            }
        }
        return false;
    }

    /* Every TEL line into the first free field of the kind its TYPE values
    ** or its label name (no kind: business), the preferred numbers of a kind first, each
    ** in file order: one number fills one field, and a number for which no
    ** field is left is counted. A kind whose extension properties the card
    ** carried (our own numbers) takes none. */
    void phones()
    {
        OVIAPI_TelephoneNumbers &t = entry->PhoneNumbers;
        struct Slot { char *field; size_t size; int found; };
        const Slot slots[][2] = {
            {{t.Business.Phone, sizeof t.Business.Phone, 24}, {t.Business2.Phone, sizeof t.Business2.Phone, 25}},
            {{t.Fax.Phone, sizeof t.Fax.Phone, 26}, {t.Fax2.Phone, sizeof t.Fax2.Phone, 27}},
            {{t.Mobile.Phone, sizeof t.Mobile.Phone, 30}, {t.Mobile2.Phone, sizeof t.Mobile2.Phone, 31}},
            {{t.Pager.Phone, sizeof t.Pager.Phone, 32}, {nullptr, 0, 32}},
            {{t.Home.Phone, sizeof t.Home.Phone, 28}, {t.Home2.Phone, sizeof t.Home2.Phone, 29}},
            {{t.Assistant.Phone, sizeof t.Assistant.Phone, 37}, {nullptr, 0, 37}},
        };
        const std::vector<vProperty *> tels = inFileOrder(VCARD_PROP_TEL);
        if (!tels.empty()) foundCount++;
        for (const auto &tel : ranked(tels)) {
            U32 codes[8], k = 0;
            VCARD_getParameterValueId(context, tel.first, VCARD_PARM_TYPE, codes, 8, &k);
            const Slot *kind = slots[isAssistantPhone(tel.first) ? kAssistantPhone : phoneKind(codes, k)];
            if (found[kind[0].found] || found[kind[1].found]) continue;   /* our own numbers hold it */
            bool placed = false;
            for (const auto &pair : slots)
                for (const Slot &slot : pair) placed = placed || (slot.field && strcmp(slot.field, tel.second.c_str()) == 0);
            for (U32 j = 0; j < 2 && !placed; j++) {
                const Slot &slot = kind[j];
                if (!slot.field || slot.field[0]) continue;
                StrCatMax(slot.field, (U16)(slot.size - 1), tel.second.c_str());
                placed = true;
            }
            if (!placed) change.phonesLeft++;
        }
        extension(t.Business.Phone, t.Extension, sizeof t.Extension);
        extension(t.Business2.Phone, t.Extension2, sizeof t.Extension2);
        extension(t.Assistant.Phone, t.ExtensionA, sizeof t.ExtensionA);
    }

    /* A work number's extension written after it as a tel: URI's ";ext="
    ** comes ("+46-8-555-0500 x12") moved into the number's extension field
    ** when that is empty and the digits fit. */
    static void extension(char *phone, char *ext, size_t size)
    {
        if (ext[0]) return;
        char *x = strstr(phone, " x");
        if (!x || !x[2]) return;
        const size_t n = strlen(x + 2);
        if (n >= size || strspn(x + 2, "0123456789") != n) return;
        memcpy(ext, x + 2, n + 1);
        *x = '\0';
    }

    /* The values of every line of a code, the preferred ones first, into
    ** the two fields given (second may be null: one field); what is left
    ** over is counted in *left. */
    void twoFields(U32 code, char *first, char *second, size_t size, U32 *left)
    {
        const auto values = ranked(inFileOrder(code));
        if (values.empty()) return;
        foundCount++;
        char *fields[2] = {first, second};
        for (size_t i = 0; i < values.size(); i++) {
            if (i >= (second ? 2u : 1u)) {
                (*left)++;
                continue;
            }
            StrCatMax(fields[i], (U16)(size - 1), values[i].second.c_str());
        }
    }

    /* Every EMAIL line, whatever its type, a preferred one first, in file
    ** order. */
    void mail()
    {
        if (!slotsClear(33, 34)) return;
        twoFields(VCARD_PROP_EMAIL, entry->EMAddress1, entry->EMAddress2, sizeof entry->EMAddress1, &change.mailLeft);
        if (entry->EMAddress1[0]) entry->MailType = 3;
    }

    /* The first BDAY line that reads as a date with its year into the
    ** birthday; the others, and one without its year (--0615, Apple's
    ** X-APPLE-OMIT-YEAR), counted. */
    void birthday()
    {
        const auto values = ranked(inFileOrder(VCARD_PROP_BDAY));
        if (values.empty()) return;
        foundCount++;
        bool set = false;
        for (const auto &v : values) {
            bool omitted = false;
            for (const vParameter *q = v.first->parameterList; q; q = q->next)
                omitted = omitted || (q->name && strcasecmp(q->name, "X-APPLE-OMIT-YEAR") == 0);
            OVIAPI_Date d = {};
            const bool reads = !omitted && VCARD_readCardDate(v.second.c_str(), &d);
            if (!set && reads) {
                entry->PersonalInfo.BirthDay = d;
                set = true;
                continue;
            }
            change.datesLeft++;
            /* one that reads as no date with its year (--0615), kept as it stands */
            if (!omitted && !reads) {
                change.datesUnread++;
                change.unread.push_back("BDAY:" + v.second);
            }
        }
    }

    /* The first ORG line's company, department and office; the units after
    ** them and the other ORG lines counted. */
    void organization()
    {
        OVIAPI_BusinessInfo &b = entry->BusinessInfo;
        auto values = ranked(inFileOrder(VCARD_PROP_ORG), true);
        if (values.empty()) return;
        foundCount++;
        change.orgsLeft += (U32)values.size() - 1;
        fields(&values[0].second[0], [&](char **p, U32 k) {
            PUT(b.Company, p[0]);
            if (k > 1) PUT(b.Department, p[1]);
            if (k > 2) PUT(b.Office, p[2]);
            for (U32 i = 3; i < k; i++)
                if (unescape(p[i])[0]) change.unitsLeft++;
        });
    }

    void standardRows()
    {
        OVIAPI_AddressBookEntry &e = *entry;
        names();
        birthday();
        addresses();
        phones();
        mail();
        Values tz, rev;
        if (lookup(VCARD_PROP_TZ, tz)) PUT(e.ISO8601_TimeZone, tz.v[0]);
        twoFields(VCARD_PROP_TITLE, e.BusinessInfo.JobTitle, nullptr, sizeof e.BusinessInfo.JobTitle, &change.titlesLeft);
        organization();
        if (lookup(VCARD_PROP_REV, rev)) {
            OVIAPI_Date d = {};
            MV_DATE mv;
            OVIAPI_TIME t = 0;
            if (readDate(rev.v[0], &d)) {
                OVIAPIDATE_To_MVDATE(&d, &mv);
                if (MVDATE_To_OVIAPI_TIME(&mv, &t)) t = 0;
            }
            e.TimeStamp = t;
        }
        if (slotsClear(35, 36))
            twoFields(VCARD_PROP_URL, e.WebPage1, e.WebPage2, sizeof e.WebPage1, &change.webLeft);
        foundCount += (U16)VCARD_readLabelledFields(card, entry, found, later, &change);
        foundCount += (U16)VCARD_readOtherValues(card, entry, later, &change);
    }

    ERRCODE replace(U8 kind, const OVIAPI_xFHId &id, const char *text, OVIAPI_STREAMID *stream)
    {
        const VCARD_ABServices *svc = VCARD_GetABServices();
        if (!svc || !svc->ABEntryStreamReplace) return stored(VCARD_AB_E_NOSERVICE);
        return stored(svc->ABEntryStreamReplace(session, 0, kind, &id, text, stream));
    }
    /* The whole entry rewritten, with the stream ids and picture kind set
    ** since its creation (options 0: the store takes no others but the
    ** partial update's 1). */
    ERRCODE update()
    {
        const VCARD_ABServices *svc = VCARD_GetABServices();
        if (!svc || !svc->ABEntryUpdate) return stored(VCARD_AB_E_NOSERVICE);
        return stored(svc->ABEntryUpdate(session, 0, entry, nullptr));
    }

    /* The first PHOTO that has a TYPE value; 0 or the failure. */
    ERRCODE picture(const OVIAPI_xFHId &id)
    {
        vProperty *photos[kMaxValues];
        U32 n = 0;
        ERRCODE rc = VCARD_getProperty(context, card, VCARD_PROP_PHOTO, photos, kMaxValues, &n);
        if (rc && rc != VCARD_ERR_CAPACITY) return rc;
        for (U32 i = 0; i < n; i++) {
            U32 code = VCARD_PV_NONE, k = 0;
            VCARD_getParameterValueId(context, photos[i], VCARD_PARM_TYPE, &code, 1, &k);
            if (!k) continue;
            /* The first PHOTO with a TYPE value decides, known or not. */
            U16 kind = pictureKind(code);
            if (!kind) return VCARD_ERR_NOT_FOUND;
            const char *data = nullptr;
            S32 size = 0;
            rc = VCARD_getSinglePropertyValue(context, photos[i], &data, &size);
            if (rc) return rc;
            if (size > (S32)VCARD_AB_PICTURE_MAX) {
                /* larger than the store's stream: the entry goes without it */
                change.pictureBytes = (U32)size;
                return VCARD_ERR_NOT_FOUND;
            }
            char *text = nullptr;
            rc = VLIB_convertToBase64(data, size, &text);
            if (rc) return rc;
            rc = replace(VCARD_AB_STREAM_PICTURE, id, text, &entry->BitmapStream);
            free(text);
            if (rc) return rc;
            entry->BitmapType = kind;
            return update();
        }
        return VCARD_ERR_NOT_FOUND;
    }

    /* A 3.0 card's text with its escapes undone: backslash n a line break,
    ** backslash and any other character that character. */
    static std::string unescaped(const char *text)
    {
        std::string out;
        for (const char *s = text; *s; s++) {
            if (*s == '\\' && s[1]) {
                s++;
                out += *s == 'n' || *s == 'N' ? std::string("\r\n") : std::string(1, *s);
            } else {
                out += *s;
            }
        }
        return out;
    }

    bool versionLater()
    {
        Values v;
        ERRCODE rc = VCARD_getPropertyValueCopy(context, card, VCARD_PROP_VERSION, v.v, v.size, kMaxValues, &v.n);
        return (!rc || rc == VCARD_ERR_CAPACITY) && v.n &&
               (strncmp(v.v[0], "3.", 2) == 0 || strncmp(v.v[0], "4.", 2) == 0);
    }

    /* The first NOTE without our note type, as other programs write a
    ** card's note; empty for none. */
    std::string untypedNote()
    {
        vProperty *all[kMaxValues];
        U32 n = 0;
        ERRCODE rc = VCARD_getProperty(context, card, VCARD_PROP_NOTE, all, kMaxValues, &n);
        if (rc && rc != VCARD_ERR_CAPACITY) return std::string();
        for (U32 i = n; i-- > 0;) {
            U32 k = 0;
            if (VCARD_countParameter(context, all[i], VCX_PARM_TYPE, &k) == 0 && k) continue;
            const char *data = nullptr;
            S32 size = 0;
            if (!VCARD_getSinglePropertyValue(context, all[i], &data, &size) && data && data[0])
                return later ? unescaped(data) : std::string(data);
        }
        return std::string();
    }

    /* A note as the store holds it: cut to VCARD_AB_STREAM_MAX characters
    ** (not inside a line break), its length then kept in the change; the
    ** lost characters it keeps counted and made '?'. */
    std::string fitted(const char *text)
    {
        const size_t n = strlen(text);
        size_t keep = n;
        if (n > VCARD_AB_STREAM_MAX) {
            if (n > change.noteLength) change.noteLength = (U32)n;
            keep = VCARD_AB_STREAM_MAX;
            if (text[keep - 1] == '\r' && text[keep] == '\n') keep--;
        }
        std::string out(text, keep);
        change.lost += unmarked(&out[0], out.size());
        return out;
    }

    void notes(const OVIAPI_xFHId &id)
    {
        bool stored = false, personal = false;
        const char *data[kMaxValues];
        S32 sizes[kMaxValues];
        U32 n = 0;
        U32 general = VCX_PV_GENERAL;
        std::string plain;
        ERRCODE rc = VCARD_getPropertyValueByParameter(context, card, VCARD_PROP_NOTE, VCX_PARM_TYPE,
                                                       VCARD_MATCH_EXACT, &general, 1, data, sizes,
                                                       kMaxValues, &n);
        if ((!rc || rc == VCARD_ERR_CAPACITY) && n && data[0] && data[0][0])
            stored = replace(VCARD_AB_STREAM_GENERAL, id, fitted(data[0]).c_str(), &entry->GeneralNotes) == 0;
        else if (!(plain = untypedNote()).empty())
            stored = replace(VCARD_AB_STREAM_GENERAL, id, fitted(plain.c_str()).c_str(), &entry->GeneralNotes) == 0;
        U32 pers = VCX_PV_PERSONAL;
        n = 0;
        rc = VCARD_getPropertyValueByParameter(context, card, VCARD_PROP_NOTE, VCX_PARM_TYPE,
                                               VCARD_MATCH_EXACT, &pers, 1, data, sizes, kMaxValues, &n);
        if ((!rc || rc == VCARD_ERR_CAPACITY) && n && data[0] && data[0][0]) {
            personal = replace(VCARD_AB_STREAM_PERSONAL, id, fitted(data[0]).c_str(), &entry->PersonalInfo.Notes) == 0;
        }
        if (stored || personal) update();
    }
};

bool isSet(const OVIAPI_xFHId &id) { return id.NodeId != 0 && id.HolderNumber != 0; }

/* The changes of this thread's last import call. */
thread_local std::vector<VCARD_CardChange> lastChanges;
thread_local std::vector<U32> lastSkipped;   /* the cards no entry was made of */

/* The entry's name for the user: "Last, First", either alone, or its company. */
std::string entryName(const OVIAPI_AddressBookEntry &e)
{
    auto trimmed = [](const char *text) {
        std::string t(text);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        while (!t.empty() && t[0] == ' ') t.erase(0, 1);
        return t;
    };
    const std::string last = trimmed(e.LastName), first = trimmed(e.FirstName);
    if (!last.empty() && !first.empty()) return last + ", " + first;
    if (!last.empty() || !first.empty()) return last + first;
    return trimmed(e.BusinessInfo.Company);
}

bool tolerated(ERRCODE rc)
{
    return rc == VCARD_ERR_CAPACITY || rc == VCARD_ERR_NOT_FOUND || rc == VCARD_ERR_UNKNOWN_PARM ||
           rc == VCARD_ERR_NO_PROP_NAME || rc == VCARD_ERR_UNKNOWN_PROP;
}

/* The card at *position of text read into entry (cleared first) by im,
** *position moved behind it; *xcount the extension values taken. On
** success the card is im.card, which the caller destroys. */
ERRCODE readCard(VCARD_CONTEXT *context, const char *text, U32 length, U32 *position,
                 OVIAPI_AddressBookEntry *entry, Importer &im, U32 *xcount)
{
    memset(entry, 0, sizeof *entry);
    if (*position > length) *position = length;
    vComponent *card = nullptr;
    const char *rest = nullptr;
    S32 left = 0;
    ERRCODE rc;
    {
        LostMarked marked;
        rc = VCARD_importObjectFromBuffer(context, &card, text + *position, (S32)(length - *position), &rest, &left);
    }
    *position = length - (U32)left;
    if (rc && !tolerated(rc)) {
        if (card) VCARD_destroyCard(context, &card);
        return rc;
    }
    if (!card) return VCARD_ERR_NULL_ARG;
    im.context = context;
    im.card = card;
    im.entry = entry;
    im.later = im.versionLater();
    if (im.later) {
        rc = VCARD_modernCardToClassic(context, card);
        if (rc) {
            VCARD_destroyCard(context, &card);
            return rc;
        }
    }
    *xcount = 0;
    ReadVCXPropsFromVCard(entry, context, card, xcount, im.found);
    im.standardRows();
    im.change.lost = unmarkedEntry(entry);
    return 0;
}

/* One card into one entry; *refused the first store call that failed (the
** card then lacks the entry, or the entry its picture or notes). */
ERRCODE cardToBook(struct BaseAccess *session, const OVIAPI_xAddressBookId *book, const char *text, U32 length,
                   OVIAPI_AddressBookEntry *entry, OVIAPI_xFHId *newId, VCARD_CONTEXT *context, U32 *position,
                   ERRCODE *refused, U32 cardNumber)
{
    *refused = 0;
    if (!context) return VCARD_ERR_NO_CONTEXT;
    if (!book || !text || !entry || !newId || !position) return VCARD_ERR_NULL_ARG;
    const U32 unknownBefore = MV_UnknownCharsetCount();
    Importer im = {session, context, nullptr, entry};
    U32 xcount = 0;
    ERRCODE rc;
    {
        VCARD_CutsNoted noted(entry, &im.change.cutFields);
        rc = readCard(context, text, length, position, entry, im, &xcount);
    }
    if (rc) return rc;
    vComponent *card = im.card;
    const U32 unknown = MV_UnknownCharsetCount() - unknownBefore;
    if (im.foundCount + xcount == 0) {
        memset(entry, 0, sizeof *entry);
    } else {
        ItemIdxGetCurrent(session, &entry->xOwnerId);
        entry->xABId = *book;
        if (!entry->LastName[0]) strcpy(entry->LastName, " ");
        if (!entry->FirstName[0]) strcpy(entry->FirstName, " ");
        const VCARD_ABServices *svc = VCARD_GetABServices();
        ERRCODE created = im.stored(svc && svc->ABEntryCreate ? svc->ABEntryCreate(session, 0, entry, nullptr, newId)
                                                              : VCARD_AB_E_NOSERVICE);
        if (!created) {
            /* a picture the store refused leaves the notes to be stored */
            ERRCODE pic = im.picture(*newId);
            if (!pic || pic == VCARD_ERR_NOT_FOUND || pic == im.refused) im.notes(*newId);
            if (unknown) {
                im.change.unknownCharsetValues = unknown;
                im.change.unknownCharset = MV_UnknownCharset();
            }
            if (im.change.any()) {
                im.change.card = cardNumber;
                im.change.name = entryName(*entry);
                lastChanges.push_back(im.change);
            }
        }
    }
    *refused = im.refused;
    rc = VCARD_destroyCard(context, &card);
    if (!rc && im.overflow) rc = VCARD_ERR_CAPACITY;
    return rc;
}

} // namespace

const std::vector<VCARD_CardChange> &VCARD_LastImportChanges(void) { return lastChanges; }

const std::vector<U32> &VCARD_LastImportSkipped(void) { return lastSkipped; }

std::vector<VCARD_UnendedCard> VCARD_UnendedCards(VCARD_CONTEXT *context, const char *text, U32 length)
{
    std::vector<VCARD_UnendedCard> out;
    if (!context || !text) return out;
    const ERRCODE registered = RegisterVCXProperties(context);
    if (registered && registered != VCARD_ERR_NO_MORE_CARDS) return out;
    VCARD_CardSpan span = {};
    U32 card = 0;
    for (U32 at = 0; at < length && VCARD_findCard(text + at, (S32)(length - at), &span);) {
        card++;
        U32 position = at + span.start;
        at += span.start + span.length;
        if (span.ends == VCARD_ENDS_WITH_END) continue;
        /* the name its entry has or would have */
        OVIAPI_AddressBookEntry entry;
        Importer im = {nullptr, context, nullptr, &entry};
        U32 xcount = 0;
        std::string name;
        if (readCard(context, text, at, &position, &entry, im, &xcount) == 0) {
            name = entryName(entry);
            VCARD_destroyCard(context, &im.card);
        }
        out.push_back({card, span.ends, name});
    }
    return out;
}

ERRCODE VCardToAddressBook(struct BaseAccess *session, const OVIAPI_xAddressBookId *book,
                           const char *text, U32 length, OVIAPI_AddressBookEntry *entry,
                           OVIAPI_xFHId *newId, VCARD_CONTEXT *context, U32 *position)
{
    ERRCODE refused = 0;
    lastChanges.clear();
    ERRCODE rc = cardToBook(session, book, text, length, entry, newId, context, position, &refused, 1);
    return rc == 0 || rc == VCARD_ERR_CAPACITY ? (refused ? refused : rc) : rc;
}

ERRCODE GetNewABRecIDsFromVCardStream(struct BaseAccess *session, VCARD_CONTEXT *context,
                                      const char *text, const OVIAPI_xAddressBookId *book,
                                      U32 length, HLIST *list, U16 *skipped, U32 *quota)
{
    ERRCODE rc = RegisterVCXProperties(context);
    if (rc && rc != VCARD_ERR_NO_MORE_CARDS) return rc;
    if (!session || !context || !text || !book || !length || !list || !skipped || !quota || !*quota)
        return VCARD_ERR_WRONG_CLASS;
    *skipped = 0;
    lastChanges.clear();
    lastSkipped.clear();
    char *copy = nullptr;
    if (text[length - 1] != '\0') {
        copy = (char *)malloc((size_t)length + 1);
        if (!copy) return VCARD_ERR_NO_MEMORY;
        memcpy(copy, text, length);
        copy[length] = '\0';
        text = copy;
        length++;
    }
    rc = *list ? MV_ListDeleteAll(*list) : MV_ListCreate(list, sizeof(OVIAPI_xFHId), 0, 0x80, nullptr, nullptr);
    if (rc) {
        free(copy);
        return rc;
    }
    U32 position = 0;
    OVIAPI_AddressBookEntry *entry = (OVIAPI_AddressBookEntry *)malloc(sizeof *entry);
    if (!entry) {
        free(copy);
        return VCARD_ERR_NO_MEMORY;
    }
    ERRCODE refusedFirst = 0;   /* the cards after a refusal still come in */
    U32 cards = 0;
    do {
        OVIAPI_xFHId id = {};
        ERRCODE refused = 0;
        rc = cardToBook(session, book, text, length, entry, &id, context, &position, &refused, ++cards);
        if (refused && !refusedFirst) refusedFirst = refused;
        if (rc == VLIB_ERR_NO_BEGIN || rc == VCARD_ERR_CAPACITY) rc = 0;
        if (!rc && isSet(id)) {
            rc = MV_ListAddLast(*list, &id, nullptr);   /* in card order */
            if (rc) break;
        } else if (rc != VCARD_ERR_NO_MORE_CARDS && position != 0) {
            (*skipped)++;
            lastSkipped.push_back(cards);
            (*quota)++;
        }
    } while (position != 0 && rc == 0 && --(*quota) != 0);
    free(entry);
    free(copy);
    if (rc == VCARD_ERR_NO_MORE_CARDS) rc = 0;
    return rc ? rc : refusedFirst;
}

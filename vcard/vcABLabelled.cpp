/* Dates and names that other programs write as properties of their own:
** Apple's labelled itemN.X-ABDATE and itemN.X-ABRELATEDNAMES (the label
** in itemN.X-ABLabel), the X-ANNIVERSARY, X-SPOUSE and X-ASSISTANT of
** others, and 4.0's ANNIVERSARY and RELATED;TYPE=spouse or assistant, into
** the entry's fields for them. */
#include <ctype.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <string>
#include <vector>

#include "vcablabel.h"
#include "vcint.h"

namespace {

typedef OVIAPI_AddressBookEntry Entry;

/* The found slots of ReadVCXPropsFromVCard for these fields. */
enum { kAnniversarySlot = 6, kDate1Slot = 7, kDate2Slot = 9, kSpouseSlot = 11, kAssistantSlot = 39 };

enum Meaning { kNone, kDate, kAnniversary, kRelated, kRelatedTyped, kSpouse, kAssistant };

/* The property names other programs give a date or name the entry holds. */
Meaning meaningOf(const char *base)
{
    static const struct {
        const char *name;
        Meaning meaning;
    } kNames[] = {
        {"ANNIVERSARY", kAnniversary},
        {"RELATED", kRelatedTyped},
        {"X-ABDATE", kDate},
        {"X-ABRELATEDNAMES", kRelated},
        {"X-ANNIVERSARY", kAnniversary},
        {"X-EVOLUTION-ANNIVERSARY", kAnniversary},
        {"X-MS-ANNIVERSARY", kAnniversary},
        {"X-KADDRESSBOOK-X-Anniversary", kAnniversary},
        {"X-SPOUSE", kSpouse},
        {"X-EVOLUTION-SPOUSE", kSpouse},
        {"X-MS-SPOUSE", kSpouse},
        {"X-KADDRESSBOOK-X-SpousesName", kSpouse},
        {"X-ASSISTANT", kAssistant},
        {"X-EVOLUTION-ASSISTANT", kAssistant},
        {"X-MS-ASSISTANT", kAssistant},
        {"X-KADDRESSBOOK-X-AssistantsName", kAssistant},
    };
    for (const auto &n : kNames)
        if (strcasecmp(base, n.name) == 0) return n.meaning;
    return kNone;
}

} // namespace

std::string VCARD_itemLabel(vComponent *card, const vProperty *p)
{
    const char *dot = p && p->name ? strchr(p->name, '.') : nullptr;
    if (!dot) return std::string();
    const std::string want = std::string(p->name, (size_t)(dot - p->name)) + ".X-ABLabel";
    for (vProperty *q = card->propertyList; q; q = q->next) {
        if (!q->name || strcasecmp(q->name, want.c_str()) != 0 || !q->valueList || !q->valueList->data) continue;
        std::string label = q->valueList->data;
        if (label.size() > 8 && label.compare(0, 4, "_$!<") == 0 && label.compare(label.size() - 4, 4, ">!$_") == 0)
            label = label.substr(4, label.size() - 8);
        return label;
    }
    return std::string();
}

namespace {

bool hasParameter(const vProperty *p, const char *name)
{
    for (const vParameter *q = p->parameterList; q; q = q->next)
        if (q->name && strcasecmp(q->name, name) == 0) return true;
    return false;
}

/* The relation a RELATED line's TYPE values name (TYPE=spouse, a bare
** SPOUSE as 2.1 writes one): spouse, assistant, or none. */
Meaning relationOf(const vProperty *p)
{
    auto named = [](const char *t) {
        if (!t) return kNone;
        return strcasecmp(t, "spouse") == 0 ? kSpouse : strcasecmp(t, "assistant") == 0 ? kAssistant : kNone;
    };
    for (const vParameter *q = p->parameterList; q; q = q->next) {
        const bool typed = q->name && strcasecmp(q->name, "TYPE") == 0;
        if (!typed && q->name) {
            if (!q->valueList && named(q->name) != kNone) return named(q->name);
            continue;
        }
        for (const vValue *v = q->valueList; v; v = v->next)
            if (named(v->data) != kNone) return named(v->data);
    }
    return kNone;
}

/* Whether a RELATED value is a URI (urn:uuid:..., mailto:...) rather than
** a name: VALUE=uri says so, VALUE=text not; without either, a scheme
** before a ':' does. */
bool isUri(const vProperty *p, const std::string &value)
{
    for (const vParameter *q = p->parameterList; q; q = q->next)
        if (q->name && strcasecmp(q->name, "VALUE") == 0 && q->valueList && q->valueList->data)
            return strcasecmp(q->valueList->data, "text") != 0;
    const size_t colon = value.find(':');
    if (colon == std::string::npos || colon == 0 || !isalpha((unsigned char)value[0])) return false;
    for (size_t i = 1; i < colon; i++)
        if (!isalnum((unsigned char)value[i]) && value[i] != '+' && value[i] != '-' && value[i] != '.') return false;
    return true;
}

bool isDateSet(const OVIAPI_Date &d) { return d.Year != 0 || d.Day != 0; }

struct Reader {
    vComponent *card;
    Entry &e;
    const U32 *found;
    bool later;
    VCARD_CardChange *change;
    U32 taken = 0;

    /* A value left out because it does not read: counted, and kept as the
    ** card gives it. */
    void unreadable(const vProperty *p, const std::string &value, bool date)
    {
        if (!change) return;
        (date ? change->datesLeft : change->namesLeft)++;
        (date ? change->datesUnread : change->namesUnread)++;
        change->unread.push_back(std::string(vc_baseName(p->name)) + ":" + value);
    }
    void left(bool date)
    {
        if (change) (date ? change->datesLeft : change->namesLeft)++;
    }

    std::string text(const vProperty *p) const
    {
        std::string v = p->valueList && p->valueList->data ? p->valueList->data : "";
        if (v.empty()) return v;
        later ? VCARD_unescapeLaterText(&v[0]) : ZapSlashes(&v[0]);
        return v.c_str();
    }

    /* A date into the anniversary, or into the first free of Date 1 and
    ** Date 2 with its label as the date's text. */
    void date(const vProperty *p, bool anniversary, const std::string &label)
    {
        OVIAPI_Date d = {};
        /* a date without its year (Apple's X-APPLE-OMIT-YEAR) the entry cannot hold */
        if (hasParameter(p, "X-APPLE-OMIT-YEAR")) {
            left(true);
            return;
        }
        /* nor one that does not read as a date with its year (4.0's --0618) */
        if (!VCARD_readCardDate(text(p).c_str(), &d)) {
            unreadable(p, text(p), true);
            return;
        }
        OVIAPI_PersonalInfo &pi = e.PersonalInfo;
        if (anniversary || strcasecmp(label.c_str(), "Anniversary") == 0) {
            if (!found[kAnniversarySlot] && !isDateSet(pi.Anniversary)) {
                pi.Anniversary = d;
                taken++;
                return;
            }
            /* the same date in both forms (ANNIVERSARY and X-ANNIVERSARY) is one */
            if (anniversary) {
                const OVIAPI_Date &a = pi.Anniversary;
                if (a.Year != d.Year || a.Month != d.Month || a.Day != d.Day) left(true);
                return;
            }
        }
        struct Free {
            OVIAPI_Date *date;
            char *info;
            size_t size;
            int slot;
        } const frees[] = {{&pi.Date1, pi.Date1Info, sizeof pi.Date1Info, kDate1Slot},
                           {&pi.Date2, pi.Date2Info, sizeof pi.Date2Info, kDate2Slot}};
        for (const Free &f : frees) {
            if (found[f.slot] || isDateSet(*f.date)) continue;
            *f.date = d;
            if (!f.info[0]) StrCatMax(f.info, (U16)(f.size - 1), label.c_str());
            taken++;
            return;
        }
        left(true);
    }

    /* A name into the field given, when it is free. */
    void name(const vProperty *p, char *field, size_t size, int slot)
    {
        const std::string v = text(p);
        if (v.empty()) return;
        if (found[slot] || field[0]) {
            if (strcmp(field, v.substr(0, size - 1).c_str()) != 0) left(false);
            return;
        }
        StrCatMax(field, (U16)(size - 1), v.c_str());
        taken++;
    }

    void read(const vProperty *p)
    {
        if (!p->name) return;
        Meaning m = meaningOf(vc_baseName(p->name));
        if (m == kNone) return;
        const std::string label = VCARD_itemLabel(card, p);
        if (m == kRelatedTyped) {
            /* 4.0's RELATED: a name of a spouse or an assistant; a URI names none */
            const std::string v = text(p);
            if (v.empty()) return;
            m = relationOf(p);
            if (isUri(p, v)) {
                unreadable(p, v, false);
                return;
            }
            if (m == kNone) {
                left(false);
                return;
            }
        }
        if (m == kRelated) {
            m = strcasecmp(label.c_str(), "Spouse") == 0      ? kSpouse
                : strcasecmp(label.c_str(), "Assistant") == 0 ? kAssistant
                                                               : kNone;
            if (m == kNone) {
                if (!text(p).empty()) left(false);
                return;
            }
        }
        switch (m) {
        case kDate: date(p, false, label); break;
        case kAnniversary: date(p, true, label); break;
        case kSpouse: name(p, e.PersonalInfo.SpouseName, sizeof e.PersonalInfo.SpouseName, kSpouseSlot); break;
        case kAssistant: name(p, e.BusinessInfo.Assistant, sizeof e.BusinessInfo.Assistant, kAssistantSlot); break;
        default: break;
        }
    }
};

} // namespace

bool VCARD_readCardDate(const char *value, OVIAPI_Date *date)
{
    char text[256];
    size_t n = 0;
    for (const char *s = value; *s && *s != 'T' && *s != 't' && n + 1 < sizeof text; s++)
        if (*s != '-') text[n++] = *s;
    text[n] = '\0';
    return n == 8 && vStringToOVIAPI_Date(text, date) == 0;
}

U32 VCARD_readLabelledFields(vComponent *card, OVIAPI_AddressBookEntry *entry, const U32 *found, bool later,
                             VCARD_CardChange *change)
{
    if (!card || !entry || !found) return 0;
    /* the list holds the last line first: read in file order */
    std::vector<const vProperty *> lines;
    for (const vProperty *p = card->propertyList; p; p = p->next) lines.push_back(p);
    Reader r = {card, *entry, found, later, change};
    for (size_t i = lines.size(); i-- > 0;) r.read(lines[i]);
    return r.taken;
}

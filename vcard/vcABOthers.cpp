/* Values of other programs' cards that no standard row reads: NICKNAME
** (and an Android phone's nickname line) into the entry's nickname when it
** is free; ROLE, instant-messaging addresses and CATEGORIES, which the
** entry has no field for, counted. */
#include <ctype.h>
#include <string.h>
#include <strings.h>

#include <set>
#include <string>
#include <vector>

#include "vcablabel.h"
#include "vcint.h"

namespace {

/* The names other programs give a line of one instant-messaging address. */
bool isMessagingName(const char *base)
{
    static const char *const kNames[] = {
        "IMPP", "X-AIM", "X-ICQ", "X-JABBER", "X-MSN", "X-YAHOO", "X-SKYPE", "X-SKYPE-USERNAME",
        "X-GOOGLE-TALK", "X-GTALK", "X-QQ", "X-GADUGADU", "X-GROUPWISE", "X-MS-IMADDRESS", "X-TWITTER",
    };
    for (const char *n : kNames)
        if (strcasecmp(base, n) == 0) return true;
    return false;
}

const char kAndroidNickname[] = "vnd.android.cursor.item/nickname;";

struct Reader {
    OVIAPI_AddressBookEntry &e;
    bool later;
    VCARD_CardChange &change;
    U32 taken = 0;
    std::set<std::string> messaging;   /* handles told, each once */

    std::string unescaped(std::string v) const
    {
        if (v.empty()) return v;
        later ? VCARD_unescapeLaterText(&v[0]) : ZapSlashes(&v[0]);
        return v.c_str();
    }

    /* The parts of a list value between the commas no backslash escapes,
    ** each with its escapes undone and its blanks trimmed; empty ones left
    ** out. */
    std::vector<std::string> parts(const std::string &value) const
    {
        std::vector<std::string> out;
        std::string part;
        auto flush = [&]() {
            std::string p = unescaped(part);
            size_t a = p.find_first_not_of(' '), b = p.find_last_not_of(' ');
            if (a != std::string::npos) out.push_back(p.substr(a, b - a + 1));
            part.clear();
        };
        for (size_t i = 0; i < value.size(); i++) {
            if (value[i] == '\\' && i + 1 < value.size()) {
                part += value.substr(i, 2);
                i++;
            } else if (value[i] == ',') {
                flush();
            } else {
                part += value[i];
            }
        }
        flush();
        return out;
    }

    /* A nickname into the entry's when that is free; another counted. */
    void nickname(const std::string &name)
    {
        char *field = e.AliasName;
        const size_t size = sizeof e.AliasName;
        if (!field[0]) {
            StrCatMax(field, (U16)(size - 1), name.c_str());
            taken++;
        } else if (name.compare(0, size - 1, field) != 0) {
            change.nicknamesLeft++;
        }
    }

    /* An instant-messaging address, once for each handle ("aim:jane" and
    ** X-AIM's "jane" are one). */
    void messagingAddress(const std::string &value, bool uri)
    {
        std::string handle = unescaped(value);
        const size_t colon = handle.find(':');
        if (uri && colon != std::string::npos) handle.erase(0, colon + 1);
        for (char &c : handle) c = (char)tolower((unsigned char)c);
        if (!handle.empty() && messaging.insert(handle).second) change.imLeft++;
    }

    void read(const vProperty *p)
    {
        if (!p->name || !p->valueList || !p->valueList->data || !p->valueList->data[0]) return;
        const char *base = vc_baseName(p->name);
        const std::string value = p->valueList->data;
        if (strcasecmp(base, "NICKNAME") == 0) {
            for (const std::string &n : parts(value)) nickname(n);
        } else if (strcasecmp(base, "X-ANDROID-CUSTOM") == 0) {
            if (strncasecmp(value.c_str(), kAndroidNickname, sizeof kAndroidNickname - 1) != 0) return;
            const std::string rest = value.substr(sizeof kAndroidNickname - 1);
            const std::string n = unescaped(rest.substr(0, rest.find(';')));
            if (!n.empty()) nickname(n);
        } else if (strcasecmp(base, "ROLE") == 0) {
            const std::string role = unescaped(value);
            if (role.compare(0, sizeof e.BusinessInfo.JobTitle - 1, e.BusinessInfo.JobTitle) != 0) change.rolesLeft++;
        } else if (strcasecmp(base, "CATEGORIES") == 0) {
            change.categoriesLeft += (U32)parts(value).size();
        } else if (isMessagingName(base)) {
            messagingAddress(value, strcasecmp(base, "IMPP") == 0);
        }
    }
};

} // namespace

U32 VCARD_readOtherValues(vComponent *card, OVIAPI_AddressBookEntry *entry, bool later, VCARD_CardChange *change)
{
    if (!card || !entry || !change) return 0;
    /* the list holds the last line first: read in file order */
    std::vector<const vProperty *> lines;
    for (const vProperty *p = card->propertyList; p; p = p->next) lines.push_back(p);
    Reader r = {*entry, later, *change, 0, {}};
    for (size_t i = lines.size(); i-- > 0;) r.read(lines[i]);
    return r.taken;
}

/* What a connection that has not signed in learns of the users: a name
** it looks up is answered with an id whether or not a user has it (a
** user id, else the one person the directory names so, else an id made
** from the name and a key of the server's own), and the sign-in of a made
** id is checked against a hash of no password, so that neither the answer
** nor its time tells a user name from a made-up one. */
#include "csint.h"

#include "apiitem.h"

#include <sodium.h>
#include <string.h>
#include <strings.h>

#include <sstream>

/* ids of unknown names lie above every seeded and allocated one */
static const U32 kStandInFirst = 0x4000u;

static bool starts(const char *text, const std::string &prefix)
{
    return !prefix.empty() && strncasecmp(text, prefix.c_str(), prefix.size()) == 0;
}

/* The one person whose name the words give as the directory search of the
** sign-in does (one word the surname, more the given name first and the
** surname last, each the start of the name); 0 none or several. */
static U16 named(CalServer *srv, const std::string &text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return 0;
    U16 found = 0;
    for (const CsUser &u : srv->users) {
        OVIAPI_xItemId id = {u.item, srv->node};
        OVIAPI_Item item;
        if (ItemGetById(srv->ba, &id, &item) != 0 || item.Type != OVIAPI_ITEMTYPE_PERSON) continue;
        const OVIAPI_X400Name &n = item.X400_Name;
        bool match = words.size() == 1 ? starts(n.SurName, words[0])
                                       : starts(n.GivenName, words.front()) && starts(n.SurName, words.back());
        if (!match) continue;
        if (found != 0) return 0;
        found = u.item;
    }
    return found;
}

U16 CsSignInItem(CalServer *srv, const std::string &name)
{
    U16 person = named(srv, name);
    return person != 0 ? person : CsStandInItem(srv, name);
}

U16 CsStandInItem(CalServer *srv, const std::string &name)
{
    if (!srv->probeKeyed) {
        if (sodium_init() < 0) return 0;
        randombytes_buf(srv->probeKey, sizeof srv->probeKey);
        srv->probeKeyed = true;
    }
    for (U8 salt = 0;; salt++) {
        std::string text = name;
        text.push_back((char)salt);
        unsigned char h[8];
        crypto_generichash(h, sizeof h, (const unsigned char *)text.data(), text.size(), srv->probeKey,
                           sizeof srv->probeKey);
        U16 item = (U16)(kStandInFirst + (((U32)h[0] << 8 | h[1]) % (0x10000u - kStandInFirst)));
        OVIAPI_xItemId id = {item, srv->node};
        OVIAPI_Item rec;
        if ((CsFindUser(srv, item) == nullptr && ItemGetById(srv->ba, &id, &rec) != 0) || salt == 255) return item;
    }
}

const std::string &CsDecoyHash(CalServer *srv)
{
    if (srv->decoyHash.empty()) {
        unsigned char secret[24];
        char text[sizeof secret * 2 + 1];
        if (sodium_init() >= 0) {
            randombytes_buf(secret, sizeof secret);
            sodium_bin2hex(text, sizeof text, secret, sizeof secret);
            CsHashPassword(text, srv->decoyHash);
            sodium_memzero(text, sizeof text);
        }
    }
    return srv->decoyHash;
}

/* Making a node's directory from a seed file. */
#include "csint.h"

#include "apievent.h"
#include "apisession.h"
#include "lstcreate.h"
#include "ovicmp.h"

#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

struct SeedSection {
    std::string kind;   /* node, user, resource */
    std::string name;
    std::map<std::string, std::string> keys;
};

std::string trim(const std::string &s)
{
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool parse_seed(const char *path, std::vector<SeedSection> &out)
{
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line[0] == '[') {
            if (line.back() != ']') return false;
            std::istringstream h(line.substr(1, line.size() - 2));
            SeedSection s;
            h >> s.kind >> s.name;
            if (s.kind.empty()) return false;
            out.push_back(s);
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos || out.empty()) return false;
        out.back().keys[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    return true;
}

std::string key(const SeedSection &s, const char *k)
{
    auto it = s.keys.find(k);
    return it == s.keys.end() ? std::string() : it->second;
}

bool number(const std::string &text, unsigned max, unsigned &out)
{
    if (text.empty() || text.size() > 5) return false;
    unsigned v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (unsigned)(c - '0');
    }
    if (v == 0 || v > max) return false;
    out = v;
    return true;
}

void put(char *dst, size_t size, const std::string &src)
{
    size_t n = src.size() < size - 1 ? src.size() : size - 1;
    memcpy(dst, src.data(), n);
    dst[n] = '\0';
}

bool name_ok(const std::string &name)
{
    if (name.empty() || name.size() > 32) return false;
    for (char c : name)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

const char kProfile[] =
    "[IPC]\nso_linger = false\nso_keepalive = true\n"
    "[LIMITS]\nMinEnumRequest = 1\n"
    "[LCK]\nlocking = false\n"
    "[CLIENTLOGIN]\noldpswfiller = peu m'en chaut!\n"
    "[TIMEZONE]\ndefault = GMT0\n"
    "[TOPOLOGY]\n";

const char kTimeZones[] =
    "[GMT0]\nindex = 1\nname = Universal Time\ncountry = \n"
    "[GMT0BST]\nindex = 2\nname = London\ncountry = United Kingdom\n"
    "begin1 = 0 2 25 3 1991-2037 0 BST -1\nend1 = 0 1 25 10 1991-2037 0 GMT 0\n"
    "[CET-1CEST]\nindex = 3\nname = Central Europe\ncountry = \n"
    "begin1 = 0 3 25 3 1991-2037 0 CEST -2\nend1 = 0 2 25 10 1991-2037 0 CET -1\n"
    "[EST5EDT]\nindex = 4\nname = Eastern Time\ncountry = United States\n"
    "begin1 = 0 3 8 3 1991-2037 0 EDT 4\nend1 = 0 1 1 11 1991-2037 0 EST 5\n";


/* "hh:mm" as minutes of the day. */
bool clock_time(const std::string &text, unsigned &minutes)
{
    if (text.size() != 5 || text[2] != ':') return false;
    for (size_t i : {0, 1, 3, 4})
        if (text[i] < '0' || text[i] > '9') return false;
    unsigned h = (unsigned)(text[0] - '0') * 10 + (unsigned)(text[1] - '0');
    unsigned m = (unsigned)(text[3] - '0') * 10 + (unsigned)(text[4] - '0');
    if (h > 23 || m > 59) return false;
    minutes = h * 60 + m;
    return true;
}

/* An entry of the seed: a meeting (or, with "class", a daily note 3 or a
** day event 4) of its owner in the week of the seeding (UTC, weeks from
** Monday), day 1 Monday to 7 Sunday. */
struct SeedEntry {
    U16 owner;
    U32 start;      /* UTC minutes since 1 January 1991 */
    U32 duration;
    U16 classId;    /* 0 meeting, 3 daily note, 4 day event */
    std::string title;
};

bool parse_entry(const SeedSection &s, const std::vector<CsUser> &users, time_t now, SeedEntry &out)
{
    out.owner = 0;
    for (const CsUser &u : users)
        if (u.name == key(s, "owner") && u.hash != "-") out.owner = u.item;
    unsigned day = 0, at = 0, duration = 0;
    if (out.owner == 0 || !number(key(s, "day"), 7, day) || !clock_time(key(s, "start"), at) ||
        (key(s, "duration") != "0" && !number(key(s, "duration"), 1440, duration)))
        return false;
    unsigned classId = 0;
    if (!key(s, "class").empty() && (!number(key(s, "class"), 4, classId) || classId < 3)) return false;
    out.classId = (U16)classId;
    out.title = key(s, "title").empty() ? s.name : key(s, "title");
    if (out.title.size() >= sizeof(((OVIAPI_Event *)nullptr)->EventTitle)) return false;
    const time_t k1991 = 662688000;      /* 1 January 1991 in seconds since 1970 */
    if (now < k1991) return false;
    U32 days = (U32)((now - k1991) / 86400);
    U32 monday = days - (days + 1) % 7;   /* 1 January 1991 was a Tuesday */
    out.start = (monday + day - 1) * 1440 + at;
    out.duration = duration;
    return true;
}

ERRCODE create_entry(BaseAccess *ba, U16 node, const SeedEntry &e)
{
    ba->CurrentItemId = e.owner;
    ba->CurrentNodeId = node;
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof ev);
    ERRCODE rc = EventSetNull(ba, &ev);
    if (rc != 0) return rc;
    put(ev.EventTitle, sizeof ev.EventTitle, e.title);
    ev.ClassId = e.classId;
    HLIST people = nullptr, times = nullptr;
    rc = MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    if (rc == 0) rc = TimeAndMiscListCreate(&times);
    OVIAPI_xItemId who = {e.owner, node};
    if (rc == 0) rc = MV_ListAddLast(people, &who, nullptr);
    OVIAPI_TimeAndMisc t;
    memset(&t, 0, sizeof t);
    t.StartTime = e.start;
    t.Duration = e.duration;
    if (rc == 0) rc = MV_ListAddLast(times, &t, nullptr);
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof id);
    if (rc == 0) rc = EventCreate(ba, 0, 0, &ev, people, times, nullptr, nullptr, &id, nullptr);
    if (people != nullptr) MV_ListDestroy(&people);
    if (times != nullptr) MV_ListDestroy(&times);
    return rc;
}

/* The administrative rights a seed names ("holidays", "public-groups",
** "admin-groups", apart by blanks or commas) as the Field1 bits of the
** system operator's type-7 right. */
bool admin_rights(const std::string &text, U32 &bits)
{
    bits = 0;
    std::string words = text;
    for (char &c : words)
        if (c == ',') c = ' ';
    std::istringstream in(words);
    std::string w;
    while (in >> w) {
        if (w == "holidays") bits |= 0x10u;
        else if (w == "public-groups") bits |= 0x1u;
        else if (w == "admin-groups") bits |= 0x2u;
        else return false;
    }
    return true;
}

/* One line of dir/rights: the system operator's type-7 right to grantee
** (0: everybody). */
std::string admin_right_line(U16 node, U16 grantee, U32 bits)
{
    return std::to_string(CS_SYSOP_ITEM) + " " + std::to_string(node) + " " + std::to_string(grantee) + " " +
           std::to_string(grantee ? node : 0) + " 7 " + std::to_string(bits) + " 0 0 0\n";
}

}  // namespace

ERRCODE CalServerInit(const char *dir, const char *seedPath)
{
    if (dir == NULL || seedPath == NULL) return CS_E_ARG;
    std::vector<SeedSection> seed;
    if (!parse_seed(seedPath, seed)) return CS_E_SEED;
    unsigned node = 0;
    std::string nodeName;
    for (const SeedSection &s : seed)
        if (s.kind == "node") {
            if (!number(key(s, "id"), 59999, node)) return CS_E_SEED;
            nodeName = key(s, "name");
        }
    if (node == 0 || !name_ok(nodeName)) return CS_E_SEED;
    std::string rights;
    for (const SeedSection &s : seed) {
        U32 bits = 0;
        if (s.kind != "node" || key(s, "rights").empty()) continue;
        if (!admin_rights(key(s, "rights"), bits)) return CS_E_SEED;
        rights += admin_right_line((U16)node, 0, bits);
    }

    std::vector<OVIAPI_Item> items;
    std::vector<CsUser> users;
    std::string ownerPassword;
    for (const SeedSection &s : seed) {
        if (s.kind != "user" && s.kind != "resource") {
            if (s.kind != "node" && s.kind != "entry") return CS_E_SEED;
            continue;
        }
        unsigned item = 0;
        if (!name_ok(s.name) || !number(key(s, "item"), 0xffff, item) || item < 256) return CS_E_SEED;
        for (const CsUser &u : users)
            if (u.item == item || u.name == s.name) return CS_E_SEED;
        OVIAPI_Item rec;
        memset(&rec, 0, sizeof rec);
        rec.ItemKey.ItemId = (U16)item;
        rec.ItemKey.NodeId = (U16)node;
        CsUser u;
        u.item = (U16)item;
        u.name = s.name;
        if (s.kind == "user") {
            rec.Type = 2;
            std::string password = key(s, "password");
            if (password.empty() || password.size() > 15) return CS_E_SEED;
            rec.PassWordRequired = 1;
            if (users.empty()) ownerPassword = password;
            ERRCODE rc = CsHashPassword(password.c_str(), u.hash);
            if (rc != 0) return rc;
            put(rec.X400_Name.SurName, sizeof rec.X400_Name.SurName, key(s, "surname").empty() ? s.name : key(s, "surname"));
            put(rec.X400_Name.GivenName, sizeof rec.X400_Name.GivenName, key(s, "given"));
            put(rec.X400_Name.Initials, sizeof rec.X400_Name.Initials, key(s, "initials"));
            put(rec.X400_Address.Organization, sizeof rec.X400_Address.Organization, key(s, "organisation"));
            put(rec.X400_Address.OrgUnit1, sizeof rec.X400_Address.OrgUnit1, key(s, "unit"));
            put(rec.Phone, sizeof rec.Phone, key(s, "phone"));
            put(rec.JobTitle, sizeof rec.JobTitle, key(s, "title"));
            unsigned zone = 0;
            if (!key(s, "timezone").empty() && !number(key(s, "timezone"), 255, zone)) return CS_E_SEED;
            rec.TimeZone = (U8)zone;
            U32 bits = 0;
            if (!admin_rights(key(s, "rights"), bits)) return CS_E_SEED;
            if (bits != 0) rights += admin_right_line((U16)node, (U16)item, bits);
        } else {
            rec.Type = 1;
            put(rec.ResourceName, sizeof rec.ResourceName, key(s, "name").empty() ? s.name : key(s, "name"));
            put(rec.Capacity, sizeof rec.Capacity, key(s, "capacity"));
            put(rec.ResourceNo, sizeof rec.ResourceNo, key(s, "number"));
            put(rec.X400_Name.SurName, sizeof rec.X400_Name.SurName, s.name);
            u.hash = "-";   /* a resource never signs in */
        }
        users.push_back(u);
        items.push_back(rec);
    }
    if (users.empty() || items[0].Type != 2) return CS_E_SEED;
    std::vector<SeedEntry> entries;
    const time_t now = time(nullptr);
    for (const SeedSection &s : seed)
        if (s.kind == "entry") {
            SeedEntry e;
            if (!name_ok(s.name) || !parse_entry(s, users, now, e)) return CS_E_SEED;
            entries.push_back(e);
        }

    std::string d = dir;
    mkdir(d.c_str(), 0700);
    std::string data = d + "/" + CS_STORE_DATA, index = d + "/" + CS_STORE_INDEX;
    struct stat st;
    if (stat(data.c_str(), &st) == 0) return CS_E_EXISTS;
    if (mkdir((d + "/" + CS_MAILDIR).c_str(), 0700) != 0 && errno != EEXIST) return CS_E_FILE;
    ERRCODE rc = LST_Create(data.c_str(), index.c_str());
    if (rc != 0) return rc;
    BaseAccess *ba = NULL;
    rc = ConnectToLst(&ba, OVI_MODE_KEEPLOG, NULL, NULL, data.c_str(), index.c_str());
    if (rc != 0) return rc;
    OVIAPI_xItemId owner = items[0].ItemKey;
    rc = LST_OwnerSet(ba, &owner, "localhost");
    for (size_t i = 0; rc == 0 && i < items.size(); i++) rc = LST_ItemAddOrUpdate(ba, 0, &items[i]);
    /* the owner of the node's holidays, who never signs in */
    OVIAPI_Item holidays;
    memset(&holidays, 0, sizeof holidays);
    holidays.ItemKey.ItemId = (U16)CS_HOLIDAY_ITEM;
    holidays.ItemKey.NodeId = (U16)node;
    holidays.Type = 2;
    put(holidays.X400_Name.SurName, sizeof holidays.X400_Name.SurName, "Holidays");
    if (rc == 0) rc = LST_ItemAddOrUpdate(ba, 0, &holidays);
    /* the owner's sign-in also works on the store itself, off line */
    if (rc == 0) rc = LST_OwnerPasswordSet(ba, ownerPassword.c_str());
    for (size_t i = 0; rc == 0 && i < entries.size(); i++) rc = create_entry(ba, (U16)node, entries[i]);
    ERRCODE cr = DisconnectFromLst(&ba);
    if (rc == 0) rc = cr;
    if (rc == 0) rc = CsWriteUsers(d, users);
    if (rc == 0) rc = CsWriteFile(d + "/" + CS_NODEFILE, std::to_string(node) + " " + nodeName + "\n");
    std::string profile = kProfile;
    profile += "nodes = " + std::to_string(node) + "\n[" + std::to_string(node) + "]\naliases = " + nodeName +
               "\nlocalnodes = " + std::to_string(node) + "\n";
    if (rc == 0) rc = CsWriteFile(d + "/" + CS_PROFILE, profile);
    if (rc == 0) rc = CsWriteFile(d + "/" + CS_TZFILE, kTimeZones);
    if (rc == 0 && !rights.empty()) rc = CsWriteFile(d + "/" + CS_RIGHTS, rights);
    return rc;
}

/* Making a node's directory from a seed file (its format: SEED FILE in
** calserver.h). */
#include "csint.h"

#include "apiabentry.h"
#include "apiabook.h"
#include "apievent.h"
#include "apigroup.h"
#include "apiinst.h"
#include "apitask.h"
#include "apisession.h"
#include "lstcreate.h"
#include "ovicmp.h"

#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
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

/* The seed's clock: minutes since 1991 of the seeding moment (UTC), and of
** 00:00 UTC of its day and of its week's Monday, the days being those of
** the store owner's zone (in London's first summer hour UTC is still on
** the day before). */
struct SeedClock {
    U32 now = 0;
    U32 today = 0;
    U32 monday = 0;
};

/* A person's agenda as the client shows it by default: 08:00 to 18:00 in
** half hours, Monday to Friday, weeks from Monday. */
void seed_display_prefs(OVIAPI_DisplayPref &d)
{
    d.StartDay = 480;
    d.EndDay = 1080;
    d.TimeIncrements = 30;
    d.WeekStart = 1;
    d.ActiveDays = 0x3E;
}

/* A person's working hours: 08:00 to 18:00 every day, within the whole
** day as extended hours (the owner record of a local configuration has the
** whole day for both). */
void seed_operating_prefs(OVIAPI_OperPref &p)
{
    p.Available = 255;
    for (OVIAPI_Oper_DayPref &d : p.Day) {
        d.NormalStartDay = 480;
        d.NormalEndDay = 1080;
        d.MinStartDay = 0;
        d.MaxEndDay = 1440;
    }
}

/* The clock of a seeding at now, its days counted in the zone of that
** number of the node's zone file tzFile (UTC for a zone it lacks). */
bool seed_clock(time_t now, const std::string &tzFile, unsigned zone, SeedClock &c)
{
    const time_t k1991 = 662688000;      /* 1 January 1991 in seconds since 1970 */
    if (now < k1991) return false;
    c.now = (U32)((now - k1991) / 60);
    U32 local = c.now;
    if (!CsZoneLocalTime(tzFile, zone, c.now, local)) return false;
    U32 days = local / 1440;
    c.today = days * 1440;
    c.monday = (days - (days + 1) % 7) * 1440;   /* 1 January 1991 was a Tuesday */
    return true;
}

/* The words of a seed value, apart by blanks or commas. */
std::vector<std::string> seed_words(const std::string &text)
{
    std::string spaced = text;
    for (char &c : spaced)
        if (c == ',') c = ' ';
    std::istringstream in(spaced);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

/* The seed's names of users or resources, apart by blanks or commas, as
** item numbers; false for a name the seed does not hold. */
bool seed_items(const std::string &text, const std::vector<CsUser> &users, bool people, std::vector<U16> &out)
{
    for (const std::string &w : seed_words(text)) {
        U16 found = 0;
        for (const CsUser &u : users)
            if (u.name == w && (!people || u.hash != "-")) found = u.item;
        if (found == 0) return false;
        for (U16 have : out)
            if (have == found) return false;
        out.push_back(found);
    }
    return true;
}

U16 seed_user(const std::string &name, const std::vector<CsUser> &users)
{
    std::vector<U16> one;
    return name.find_first_of(" ,") == std::string::npos && seed_items(name, users, true, one) && one.size() == 1
               ? one[0]
               : 0;
}

/* "day" (1 the Monday of the seeding week to 14 the Sunday of the next,
** or "+N": N days after the seeding day, up to 7) and "start" ("hh:mm"
** UTC), or "start" "+M": M minutes after the seeding moment, on the next
** whole five minutes. */
bool seed_start(const SeedSection &s, const SeedClock &c, bool timed, U32 &start)
{
    const std::string at = key(s, "start");
    if (timed && !at.empty() && at[0] == '+') {
        unsigned m = 0;
        if (!key(s, "day").empty() || !number(at.substr(1), 1440 * 14, m)) return false;
        start = (c.now + m + 4) / 5 * 5;
        return true;
    }
    unsigned day = 0, minutes = 0;
    const std::string d = key(s, "day");
    U32 midnight = 0;
    if (!d.empty() && d[0] == '+') {
        if (!number(d.substr(1), 7, day)) return false;
        midnight = c.today + day * 1440;
    } else {
        if (!number(d, 14, day)) return false;
        midnight = c.monday + (day - 1) * 1440;
    }
    if (timed ? !clock_time(at, minutes) : !at.empty() && !clock_time(at, minutes)) return false;
    start = midnight + minutes;
    return true;
}

bool seed_title(const SeedSection &s, size_t size, std::string &title)
{
    title = key(s, "title").empty() ? s.name : key(s, "title");
    return title.size() < size;
}

/* An entry of the seed: a meeting (or, with "class", a daily note 3 or a
** day event 4) of its owner, with the attendees it invites (whose
** invitations wait in their in-trays, but of those "accepted" or
** "declined" on every instance), "weekly" instances a week apart and the
** owner's "reminder" (minutes before the start). A holiday is a day of
** the node's holiday owner. */
struct SeedEntry {
    U16 owner = 0;
    U32 start = 0;      /* UTC minutes since 1 January 1991 */
    U32 duration = 0;
    U32 weeks = 1;
    U16 classId = 0;
    U32 reminder = 0;   /* 0: none */
    std::vector<U16> attendees;
    std::vector<U16> accepted, declined;   /* attendees who answered */
    std::string title;
};

/* Every answer is of an attendee, and of one answer only. */
bool answers_of_attendees(const SeedEntry &e)
{
    for (const std::vector<U16> *answers : {&e.accepted, &e.declined})
        for (U16 a : *answers) {
            if (std::find(e.attendees.begin(), e.attendees.end(), a) == e.attendees.end()) return false;
            if (answers == &e.declined && std::find(e.accepted.begin(), e.accepted.end(), a) != e.accepted.end())
                return false;
        }
    return true;
}

bool parse_entry(const SeedSection &s, const std::vector<CsUser> &users, const SeedClock &c, SeedEntry &out)
{
    unsigned duration = 0, classId = 0, weeks = 1, reminder = 0;
    out.owner = seed_user(key(s, "owner"), users);
    if (out.owner == 0 || !seed_start(s, c, true, out.start) ||
        (key(s, "duration") != "0" && !number(key(s, "duration"), 1440, duration)))
        return false;
    if (!key(s, "class").empty() && (!number(key(s, "class"), 4, classId) || classId < 3)) return false;
    if (!key(s, "weekly").empty() && !number(key(s, "weekly"), 52, weeks)) return false;
    if (!key(s, "reminder").empty() && !number(key(s, "reminder"), 10080, reminder)) return false;
    if (!seed_items(key(s, "attendees"), users, false, out.attendees)) return false;
    for (U16 a : out.attendees)
        if (a == out.owner) return false;
    if (!seed_items(key(s, "accepted"), users, true, out.accepted) ||
        !seed_items(key(s, "declined"), users, true, out.declined) || !answers_of_attendees(out))
        return false;
    out.classId = (U16)classId;
    out.duration = duration;
    out.weeks = weeks;
    out.reminder = reminder;
    return seed_title(s, sizeof(((OVIAPI_Event *)nullptr)->EventTitle), out.title);
}

/* A holiday: "day" and "title"; on 00:00 UTC of the day, or at "start". */
bool parse_holiday(const SeedSection &s, const SeedClock &c, SeedEntry &out)
{
    out.owner = CS_HOLIDAY_ITEM;
    out.classId = 2;
    return seed_start(s, c, false, out.start) && seed_title(s, sizeof(((OVIAPI_Event *)nullptr)->EventTitle), out.title);
}

struct ListGuard {
    HLIST list = nullptr;
    ~ListGuard()
    {
        if (list != nullptr) MV_ListDestroy(&list);
    }
};

/* The owner's reminder on each of its attendances of the event. */
ERRCODE set_reminder(BaseAccess *ba, U16 node, const OVIAPI_xEvendId &id, const SeedEntry &e)
{
    for (U32 w = 0; w < e.weeks; w++) {
        OVIAPI_xEvInstAttId att;
        memset(&att, 0, sizeof att);
        att.xEvInstId.xEventId = id;
        att.xEvInstId.InstId = (U16)(w + 1);
        att.xItemId = OVIAPI_xItemId{e.owner, node};
        OVIAPI_EventAttendance a;
        memset(&a, 0, sizeof a);
        ERRCODE rc = EvInstAttGetById(ba, &att, nullptr, nullptr, &a);
        if (rc != 0) return rc;
        a.Reminder.ReminderType = 3;
        a.Reminder.ReminderLen = e.reminder;
        if ((rc = EvInstAttWrite(ba, 0, &a)) != 0) return rc;
    }
    return 0;
}

/* The attendee's answer on every instance, written in the attendee's name. */
ERRCODE set_answer(BaseAccess *ba, U16 node, const OVIAPI_xEvendId &id, const SeedEntry &e, U16 who, U8 attending)
{
    ba->CurrentItemId = who;
    ERRCODE rc = 0;
    for (U32 w = 0; rc == 0 && w < e.weeks; w++) {
        OVIAPI_xEvInstAttId att;
        memset(&att, 0, sizeof att);
        att.xEvInstId.xEventId = id;
        att.xEvInstId.InstId = (U16)(w + 1);
        att.xItemId = OVIAPI_xItemId{who, node};
        OVIAPI_EventAttendance a;
        memset(&a, 0, sizeof a);
        rc = EvInstAttGetById(ba, &att, nullptr, nullptr, &a);
        if (rc != 0) break;
        a.Confirmed = 1;
        a.Attending = attending;
        a.TimeOk = 1;
        rc = EvInstAttWrite(ba, 0, &a);
    }
    ba->CurrentItemId = e.owner;
    return rc;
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
    ev.LastWriter = {e.owner, node};   /* as the owner's client makes it */
    ev.ClassId = e.classId;
    ev.ImportanceLevel = 2;   /* normal, as the client's defaults make a meeting */
    ListGuard people, times;
    rc = MV_ListCreate(&people.list, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    if (rc == 0) rc = TimeAndMiscListCreate(&times.list);
    OVIAPI_xItemId who = {e.owner, node};
    if (rc == 0) rc = MV_ListAddLast(people.list, &who, nullptr);
    for (size_t i = 0; rc == 0 && i < e.attendees.size(); i++) {
        OVIAPI_xItemId a = {e.attendees[i], node};
        rc = MV_ListAddLast(people.list, &a, nullptr);
    }
    for (U32 w = 0; rc == 0 && w < e.weeks; w++) {
        OVIAPI_TimeAndMisc t;
        memset(&t, 0, sizeof t);
        t.StartTime = e.start + w * 7 * 1440;
        t.Duration = e.duration;
        rc = MV_ListAddLast(times.list, &t, nullptr);
    }
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof id);
    if (rc == 0) rc = EventCreate(ba, 0, 0, &ev, people.list, times.list, nullptr, nullptr, &id, nullptr);
    if (rc == 0 && e.reminder != 0) rc = set_reminder(ba, node, id, e);
    for (size_t i = 0; rc == 0 && i < e.accepted.size(); i++) rc = set_answer(ba, node, id, e, e.accepted[i], 1);
    for (size_t i = 0; rc == 0 && i < e.declined.size(); i++) rc = set_answer(ba, node, id, e, e.declined[i], 0);
    return rc;
}

ERRCODE create_holiday(BaseAccess *ba, U16 node, const SeedEntry &e)
{
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof ev);
    ERRCODE rc = EventSetNull(ba, &ev);
    if (rc != 0) return rc;
    put(ev.EventTitle, sizeof ev.EventTitle, e.title);
    ev.ClassId = 2;
    ev.Security = 3;
    ev.ImportanceLevel = 2;
    OVIAPI_TimeAndMisc t;
    memset(&t, 0, sizeof t);
    t.StartTime = e.start;
    return CsFileHoliday(ba, node, ev, t, CS_HOLIDAY_ITEM, nullptr);
}

/* A group: its owner, "kind" (public, private or members), "members". */
struct SeedGroup {
    U16 owner = 0;
    U32 security = 0;
    std::vector<U16> members;
    std::string name;
};

bool parse_group(const SeedSection &s, const std::vector<CsUser> &users, SeedGroup &out)
{
    static const char *const kKinds[] = {"public", "private", "members"};
    const std::string kind = key(s, "kind").empty() ? "public" : key(s, "kind");
    bool known = false;
    for (U32 i = 0; i < 3; i++)
        if (kind == kKinds[i]) out.security = i, known = true;
    out.owner = seed_user(key(s, "owner"), users);
    return known && out.owner != 0 && seed_items(key(s, "members"), users, false, out.members) &&
           seed_title(s, sizeof(((OVIAPI_Group *)nullptr)->Name), out.name);
}

ERRCODE create_group(BaseAccess *ba, U16 node, const SeedGroup &g)
{
    ba->CurrentItemId = g.owner;
    ba->CurrentNodeId = node;
    OVIAPI_Group rec;
    memset(&rec, 0, sizeof rec);
    put(rec.Name, sizeof rec.Name, g.name);
    rec.Security = g.security;
    rec.xOwner = rec.xCreator = OVIAPI_xItemId{g.owner, node};
    OVIAPI_xGroupId id;
    memset(&id, 0, sizeof id);
    ERRCODE rc = GroupCreate(ba, 0, &rec, &id);
    if (rc != 0 || g.members.empty()) return rc;
    ListGuard members;
    if ((rc = MemberListCreate(&members.list)) != 0) return rc;
    for (size_t i = 0; rc == 0 && i < g.members.size(); i++) {
        OVIAPI_Member m;
        memset(&m, 0, sizeof m);
        m.xItemId = OVIAPI_xItemId{g.members[i], node};
        m.xGroupId = id;
        rc = MV_ListAddLast(members.list, &m.xItemId, &m);
    }
    return rc == 0 ? GroupAddTo(ba, 1, &id, members.list) : rc;
}

/* An address book: its owner (a user), "kind" public or
** personal, "title" its name, and "entryNN = last, first, company, city,
** phone" lines, made in the order of their keys. */
struct SeedBook {
    U16 owner = 0;
    U32 security = 2;
    std::string name;
    std::vector<std::vector<std::string>> entries;
};

std::vector<std::string> seed_fields(const std::string &text)
{
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        size_t comma = text.find(',', from);
        out.push_back(trim(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return out;
}

bool parse_book(const SeedSection &s, const std::vector<CsUser> &users, SeedBook &out)
{
    const std::string kind = key(s, "kind").empty() ? "personal" : key(s, "kind");
    if (kind != "public" && kind != "personal") return false;
    out.security = kind == "public" ? 1 : 2;
    out.owner = seed_user(key(s, "owner"), users);
    if (out.owner == 0 || !seed_title(s, sizeof(((OVIAPI_AddressBook *)nullptr)->Name), out.name)) return false;
    for (const auto &kv : s.keys) {
        if (kv.first.compare(0, 5, "entry") != 0) continue;
        std::vector<std::string> f = seed_fields(kv.second);
        if (f.empty() || f.size() > 5 || f[0].empty() || f[0].size() > 32) return false;
        for (size_t i = 1; i < f.size(); i++)
            if (f[i].size() > 20) return false;
        out.entries.push_back(f);
    }
    return true;
}

ERRCODE create_book(BaseAccess *ba, U16 node, const SeedBook &b)
{
    ba->CurrentItemId = b.owner;
    ba->CurrentNodeId = node;
    OVIAPI_AddressBook rec;
    memset(&rec, 0, sizeof rec);
    put(rec.Name, sizeof rec.Name, b.name);
    rec.Security = b.security;
    rec.xOwner = rec.xCreator = OVIAPI_xItemId{b.owner, node};
    OVIAPI_xAddressBookId id;
    memset(&id, 0, sizeof id);
    ERRCODE rc = AddressBookCreate(ba, 0, &id, &rec);
    for (size_t i = 0; rc == 0 && i < b.entries.size(); i++) {
        const std::vector<std::string> &f = b.entries[i];
        OVIAPI_AddressBookEntry e;
        memset(&e, 0, sizeof e);
        e.xABId = id;
        e.xOwnerId = rec.xOwner;
        put(e.LastName, sizeof e.LastName, f[0]);
        put(e.FirstName, sizeof e.FirstName, f.size() > 1 && !f[1].empty() ? f[1] : " ");
        if (f.size() > 2) put(e.BusinessInfo.Company, sizeof e.BusinessInfo.Company, f[2]);
        if (f.size() > 3) put(e.BusinessAddress.City, sizeof e.BusinessAddress.City, f[3]);
        if (f.size() > 4) put(e.PhoneNumbers.Business.Phone, sizeof e.PhoneNumbers.Business.Phone, f[4]);
        OVIAPI_xFHId made;
        memset(&made, 0, sizeof made);
        rc = ABEntryCreate(ba, 0, &e, nullptr, &made);
    }
    return rc;
}

/* A task of its owner: "day" due (and "start" the time, default 17:00),
** "priority" 1 to 5 (default 3), "done" percent. */
struct SeedTask {
    U16 owner = 0;
    U32 due = 0;
    U32 priority = 3, done = 0;
    std::string title;
};

bool parse_task(const SeedSection &s, const std::vector<CsUser> &users, const SeedClock &c, SeedTask &out)
{
    out.owner = seed_user(key(s, "owner"), users);
    if (out.owner == 0 || !seed_start(s, c, false, out.due)) return false;
    if (key(s, "start").empty()) out.due += 17 * 60;
    if (!key(s, "priority").empty() && !number(key(s, "priority"), 5, out.priority)) return false;
    if (!key(s, "done").empty() && key(s, "done") != "0" && !number(key(s, "done"), 100, out.done)) return false;
    return seed_title(s, sizeof(((OVIAPI_Task *)nullptr)->Description), out.title);
}

ERRCODE create_task(BaseAccess *ba, U16 node, const SeedTask &t)
{
    ba->CurrentItemId = t.owner;
    ba->CurrentNodeId = node;
    OVIAPI_Task task;
    ERRCODE rc = TaskSetNull(ba, &task);
    if (rc != 0) return rc;
    put(task.Description, sizeof task.Description, t.title);
    task.TimeDue = t.due;
    task.Priority = (U8)t.priority;
    task.CompletionLevel = (U8)t.done;
    OVIAPI_xTaskId id;
    return TaskCreate(ba, 0, &task, &id);
}

/* The administrative rights a seed names ("holidays", "public-groups",
** "admin-groups", apart by blanks or commas) as the Field1 bits of the
** system operator's type-7 right. */
bool admin_rights(const std::string &text, U32 &bits)
{
    bits = 0;
    for (const std::string &w : seed_words(text)) {
        if (w == "holidays") bits |= 0x10u;
        else if (w == "public-groups") bits |= 0x1u;
        else if (w == "admin-groups") bits |= 0x2u;
        else if (w == "address-books") bits |= 0x20u;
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

ERRCODE CalServerInit(const char *dir, const char *seedPath) { return CalServerInitAt(dir, seedPath, time(nullptr)); }

ERRCODE CalServerInitAt(const char *dir, const char *seedPath, time_t now)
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
    /* "resourceconflicts": "allowed" (the default) or "refused", the
    ** server's rule for a resource booked twice at one time */
    bool conflictsRefused = false;
    for (const SeedSection &s : seed)
        if (s.kind == "node" && !key(s, "resourceconflicts").empty()) {
            const std::string rule = key(s, "resourceconflicts");
            if (rule != "allowed" && rule != "refused") return CS_E_SEED;
            conflictsRefused = rule == "refused";
        }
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
            if (s.kind != "node" && s.kind != "entry" && s.kind != "holiday" && s.kind != "group" && s.kind != "task" &&
                s.kind != "book")
                return CS_E_SEED;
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
            seed_display_prefs(rec.DisplayPrefs);
            seed_operating_prefs(rec.OperatingPrefs);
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
    std::string d = dir;
    mkdir(d.c_str(), 0700);
    std::string data = d + "/" + CS_STORE_DATA, index = d + "/" + CS_STORE_INDEX;
    struct stat st;
    if (stat(data.c_str(), &st) == 0) return CS_E_EXISTS;
    /* the zones first: the seed's days are those of the owner's zone */
    const std::string tzFile = d + "/" + CS_TZFILE;
    ERRCODE rc = CsWriteFile(tzFile, kTimeZones);
    if (rc != 0) return rc;
    SeedClock clock;
    if (!seed_clock(now, tzFile, items[0].TimeZone, clock)) return CS_E_SEED;
    std::vector<SeedEntry> entries, holidays;
    std::vector<SeedGroup> groups;
    std::vector<SeedTask> tasks;
    std::vector<SeedBook> books;
    for (const SeedSection &s : seed) {
        if (s.kind != "book") continue;
        SeedBook b;
        if (!name_ok(s.name) || !parse_book(s, users, b)) return CS_E_SEED;
        books.push_back(b);
    }
    for (const SeedSection &s : seed) {
        if (s.kind != "entry" && s.kind != "holiday" && s.kind != "group" && s.kind != "task") continue;
        if (!name_ok(s.name)) return CS_E_SEED;
        SeedEntry e;
        SeedGroup g;
        SeedTask t;
        if (s.kind == "entry") {
            if (!parse_entry(s, users, clock, e)) return CS_E_SEED;
            entries.push_back(e);
        } else if (s.kind == "holiday") {
            if (!parse_holiday(s, clock, e)) return CS_E_SEED;
            holidays.push_back(e);
        } else if (s.kind == "group") {
            if (!parse_group(s, users, g)) return CS_E_SEED;
            groups.push_back(g);
        } else {
            if (!parse_task(s, users, clock, t)) return CS_E_SEED;
            tasks.push_back(t);
        }
    }

    if (mkdir((d + "/" + CS_MAILDIR).c_str(), 0700) != 0 && errno != EEXIST) return CS_E_FILE;
    rc = LST_Create(data.c_str(), index.c_str());
    if (rc != 0) return rc;
    BaseAccess *ba = NULL;
    rc = ConnectToLst(&ba, OVI_MODE_KEEPLOG, NULL, NULL, data.c_str(), index.c_str());
    if (rc != 0) return rc;
    OVIAPI_xItemId owner = items[0].ItemKey;
    rc = LST_OwnerSet(ba, &owner, "localhost");
    for (size_t i = 0; rc == 0 && i < items.size(); i++) rc = LST_ItemAddOrUpdate(ba, 0, &items[i]);
    /* the owner of the node's holidays, who never signs in */
    OVIAPI_Item holidayOwner;
    memset(&holidayOwner, 0, sizeof holidayOwner);
    holidayOwner.ItemKey.ItemId = (U16)CS_HOLIDAY_ITEM;
    holidayOwner.ItemKey.NodeId = (U16)node;
    holidayOwner.Type = 2;
    put(holidayOwner.X400_Name.SurName, sizeof holidayOwner.X400_Name.SurName, "Holidays");
    if (rc == 0) rc = LST_ItemAddOrUpdate(ba, 0, &holidayOwner);
    /* the owner's sign-in also works on the store itself, off line */
    if (rc == 0) rc = LST_OwnerPasswordSet(ba, ownerPassword.c_str());
    for (size_t i = 0; rc == 0 && i < entries.size(); i++) rc = create_entry(ba, (U16)node, entries[i]);
    for (size_t i = 0; rc == 0 && i < holidays.size(); i++) rc = create_holiday(ba, (U16)node, holidays[i]);
    for (size_t i = 0; rc == 0 && i < groups.size(); i++) rc = create_group(ba, (U16)node, groups[i]);
    for (size_t i = 0; rc == 0 && i < tasks.size(); i++) rc = create_task(ba, (U16)node, tasks[i]);
    for (size_t i = 0; rc == 0 && i < books.size(); i++) rc = create_book(ba, (U16)node, books[i]);
    ERRCODE cr = DisconnectFromLst(&ba);
    if (rc == 0) rc = cr;
    if (rc == 0) rc = CsWriteUsers(d, users);
    if (rc == 0) rc = CsWriteFile(d + "/" + CS_NODEFILE, std::to_string(node) + " " + nodeName + "\n");
    std::string profile = kProfile;
    static const char kLimits[] = "[LIMITS]\n";
    if (conflictsRefused) profile.insert(profile.find(kLimits) + sizeof kLimits - 1, "resourceconflicts = false\n");
    profile += "nodes = " + std::to_string(node) + "\n[" + std::to_string(node) + "]\naliases = " + nodeName +
               "\nlocalnodes = " + std::to_string(node) + "\n";
    if (rc == 0) rc = CsWriteFile(d + "/" + CS_PROFILE, profile);
    if (rc == 0 && !rights.empty()) rc = CsWriteFile(d + "/" + CS_RIGHTS, rights);
    return rc;
}

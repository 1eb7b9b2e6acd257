/* The time zones of the node's time-zone file: the rules of one zone or of
** all, the table of zone numbers, and the zone of an item: its own zone
** number, else the node's "timezone" of the server profile, else the
** profile's [TIMEZONE] default, else GMT0. */
#include "cscall.h"

#include "apiitem.h"
#include "morvane/profil.h"
#include "morvane/timezone.h"

#include <string.h>

namespace {

const size_t kKeyText = 19, kNameText = 79;   /* the client's 20- and 80-byte buffers */

struct Rules {
    mv_tzrules *rules = nullptr;
    ~Rules()
    {
        if (rules != nullptr) MV_TZRulesDestroy(&rules);
    }
};

std::string tz_file(Call &k) { return k.srv->dir + "/" + CS_TZFILE; }

std::string cut(const char *text, size_t max) { return std::string(text, strnlen(text, max)); }

/* Days after 1 January 1991 of a date. */
U16 day_offset(const MV_DATE &d)
{
    MV_DATE copy = d;
    U16 id = 0;
    if (MV_DateGetDayId(&copy, &id) != 0 || id == 0) return 0;
    return (U16)(id - 1);
}

void add_entries(ReplyBuilder &b, HLIST list)
{
    TZ_ENTRY e;
    for (ERRCODE lr = list != nullptr ? MV_ListGetFirst(list, &e, nullptr) : 1; lr == 0;
         lr = MV_ListGetNext(list, &e, nullptr)) {
        U16 words[5] = {day_offset(e.from), day_offset(e.to), e.min, e.dayOfWeek, (U16)e.adjust};
        for (U16 &w : words) b.Add(kShort, &w, sizeof w);
    }
}

U16 count_of(HLIST list)
{
    U32 n = 0;
    if (list != nullptr) MV_ListGetElemNum(list, &n);
    return (U16)n;
}

/* The zone names of the file in its order, with their numbers: the
** "index" key, else the place in the file. */
struct Zone {
    std::string key, name;
    U32 number;
};

bool zones(const std::string &path, std::vector<Zone> &out)
{
    Rules r;
    if (MV_TZRulesCreate(&r.rules, path.c_str(), nullptr) != 0) return false;
    char key[TZ_SECTION_SIZE + 1];
    TZ_RULE rule;
    U32 place = 0;
    for (ERRCODE lr = MV_ListGetFirst(r.rules->list, key, &rule); lr == 0;
         lr = MV_ListGetNext(r.rules->list, key, &rule)) {
        key[TZ_SECTION_SIZE] = '\0';
        U32 number = 0;
        MV_GetProfileU32(path.c_str(), key, "index", &number, ++place);
        out.push_back(Zone{cut(key, TZ_SECTION_SIZE), cut(rule.name, TZ_TEXT_SIZE), number});
    }
    return true;
}

}  // namespace

bool CsZoneLocalTime(const std::string &tzFile, U32 zone, U32 utc, U32 &local)
{
    local = utc;
    std::vector<Zone> all;
    if (!zones(tzFile, all)) return false;
    for (const Zone &z : all) {
        if (zone == 0 || z.number != zone) continue;
        Rules r;
        return MV_TZRulesCreate(&r.rules, tzFile.c_str(), z.key.c_str()) == 0 &&
               MV_TZFromUTCToLocalTime(r.rules, z.key.c_str(), &local, nullptr, utc, nullptr, 0) == 0;
    }
    return true;
}

void CsTzRules(Call &k)
{
    U32 mode = 0;
    char zone[TZ_SECTION_SIZE + 1] = {0};
    if (!decode(k, OVI_SID_MODE, &mode, TR_ITEM_STRING, zone, (U32)sizeof zone)) return result_only(k, OVI_E_BADARG);
    Rules r;
    std::string path = tz_file(k);
    ERRCODE rc = MV_TZRulesCreate(&r.rules, path.c_str(), zone[0] != '\0' ? zone : nullptr);
    if (rc != 0) return result_only(k, rc);
    U32 n = 0;
    MV_ListGetElemNum(r.rules->list, &n);
    if (n > 0xffffu) return result_only(k, OVI_E_BADARG);
    ReplyBuilder b;
    U16 n16 = (U16)n;
    b.Add(kShort, &n16, sizeof n16);
    char key[TZ_SECTION_SIZE + 1];
    TZ_RULE rule;
    for (ERRCODE lr = MV_ListGetFirst(r.rules->list, key, &rule); lr == 0;
         lr = MV_ListGetNext(r.rules->list, key, &rule)) {
        key[TZ_SECTION_SIZE] = '\0';
        std::string texts[3] = {cut(key, kKeyText), cut(rule.name, kNameText), cut(rule.country, kNameText)};
        for (const std::string &t : texts) b.AddText(t.data(), t.size());
        U16 counts[2] = {count_of(rule.beginList), count_of(rule.endList)};
        for (U16 &c : counts) b.Add(kShort, &c, sizeof c);
        add_entries(b, rule.beginList);
        add_entries(b, rule.endList);
    }
    b.Send(k, 0);
}

void CsTzTable(Call &k)
{
    U32 mode = 0;
    if (!decode(k, OVI_SID_MODE, &mode)) return result_only(k, OVI_E_BADARG);
    std::vector<Zone> all;
    if (!zones(tz_file(k), all)) return result_only(k, CS_E_FILE);
    ReplyBuilder b;
    U32 n = (U32)all.size();
    b.Add(kLong, &n, sizeof n);
    for (const Zone &z : all) {
        b.Add(kLong, &z.number, sizeof z.number);
        std::string key = cut(z.key.c_str(), kKeyText);
        b.AddText(key.data(), key.size());
    }
    b.Send(k, 0);
}

/* 395 answers the zone, 481 the zone and its display name. */
static void item_zone(Call &k, bool two)
{
    U32 mode = 0;
    OVIAPI_xItemId id = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &id)) return result_only(k, OVI_E_BADARG);
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    ERRCODE rc = ItemGetById(session(k), &id, &item);
    if (rc != 0) return result_only(k, rc);
    std::vector<Zone> all;
    zones(tz_file(k), all);
    std::string zone, name;
    for (const Zone &z : all)
        if (item.TimeZone != 0 && z.number == item.TimeZone) zone = z.key;
    std::string profile = k.srv->dir + "/" + CS_PROFILE;
    char text[64] = {0};
    if (zone.empty()) {
        MV_GetProfileStr(profile.c_str(), std::to_string(id.NodeId).c_str(), "timezone", text, sizeof text, "");
        zone = text;
    }
    if (zone.empty()) {
        MV_GetProfileStr(profile.c_str(), "TIMEZONE", "default", text, sizeof text, "GMT0");
        zone = text;
    }
    zone = cut(zone.c_str(), kKeyText);
    for (const Zone &z : all)
        if (z.key == zone) name = cut(z.name.c_str(), kKeyText);
    if (two) return reply(k, 0, TR_ITEM_STRING, zone.c_str(), TR_ITEM_STRING, name.c_str());
    reply(k, 0, TR_ITEM_STRING, zone.c_str());
}

void CsTzForItem(Call &k) { item_zone(k, false); }
void CsTzForItemExt(Call &k) { item_zone(k, true); }

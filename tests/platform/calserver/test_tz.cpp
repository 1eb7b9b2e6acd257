/* Time zones end to end: the zone table, the rules as the client rebuilds
** them, and the zone of an item. */
#include "csfixture.h"

#include "apitz.h"

namespace tz_tests {

namespace {

std::vector<std::string> Dump(HLIST rules)
{
    std::vector<std::string> out;
    char key[TZ_SECTION_SIZE];
    TZ_RULE rule;
    for (ERRCODE lr = MV_ListGetFirst(rules, key, &rule); lr == 0; lr = MV_ListGetNext(rules, key, &rule)) {
        std::string line = std::string(key, strnlen(key, sizeof key)) + " " + rule.name + " /" + rule.country + "/";
        for (HLIST l : {rule.beginList, rule.endList}) {
            TZ_ENTRY e;
            for (ERRCODE er = l != nullptr ? MV_ListGetFirst(l, &e, nullptr) : 1; er == 0;
                 er = MV_ListGetNext(l, &e, nullptr))
                line += " " + std::to_string(e.from.dmy.Day) + "." + std::to_string(e.from.dmy.Month) + "." +
                        std::to_string(e.from.dmy.Year) + "-" + std::to_string(e.to.dmy.Year) + "@" +
                        std::to_string(e.min) + "w" + std::to_string(e.dayOfWeek) + "a" + std::to_string(e.adjust);
            line += " |";
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace

TEST_F(ServerFixture, TimeZoneTableAndRules)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    HLIST table = nullptr;
    ASSERT_EQ(0u, TimeZoneTableGet(ba, 0, &table));
    std::vector<std::string> zones;
    U32 number = 0;
    char name[OVI_TZ_NAME_SIZE];
    for (ERRCODE lr = MV_ListGetFirst(table, &number, name); lr == 0; lr = MV_ListGetNext(table, &number, name))
        zones.push_back(std::to_string(number) + " " + name);
    MV_ListDestroy(&table);
    EXPECT_EQ((std::vector<std::string>{"1 GMT0", "2 GMT0BST", "3 CET-1CEST", "4 EST5EDT"}), zones);

    HLIST rules = nullptr;
    ASSERT_EQ(0u, TimeZoneRulesGet(ba, 0, &rules, nullptr));
    std::vector<std::string> online = Dump(rules);
    ASSERT_EQ(4u, online.size());
    EXPECT_EQ("CET-1CEST Central Europe // 25.2.1991-2037@180w0a-120 | 25.9.1991-2037@120w0a-60 |", online[2]);
    /* the same as the utility library reads from the file itself */
    mv_tzrules *local = nullptr;
    ASSERT_EQ(0u, MV_TZRulesCreate(&local, (node + "/timezone.ini").c_str(), nullptr));
    EXPECT_EQ(Dump(local->list), online);
    /* and usable for conversions: noon UTC on 1 July 2020 is two in the afternoon in Paris */
    mv_tzrules got = {rules};
    MV_DATE d;
    MV_DateSet(&d, 1, 6, 2020);
    U16 day = 0;
    MV_DateGetDayId(&d, &day);
    U32 utc = (U32)(day - 1) * 1440 + 12 * 60, there = 0, here = 0;
    TZ_TYPE type = 0;
    EXPECT_EQ(0u, TimeFromUTCToLocal(&got, "CET-1CEST", &type, &there, utc));
    EXPECT_EQ(utc + 120, there);
    EXPECT_EQ(0u, TimeFromUTCToLocal(local, "CET-1CEST", &type, &here, utc));
    EXPECT_EQ(here, there);
    MV_TZRulesDestroy(&local);
    MV_TZRulesListDestroy(&rules);

    ASSERT_EQ(0u, TimeZoneRulesGet(ba, 0, &rules, "EST5EDT"));
    EXPECT_EQ((std::vector<std::string>{"EST5EDT Eastern Time /United States/ 8.2.1991-2037@180w0a240 | "
                                        "1.10.1991-2037@60w0a300 |"}),
              Dump(rules));
    MV_TZRulesListDestroy(&rules);
    EXPECT_NE(0u, TimeZoneRulesGet(ba, 0, &rules, "NOWHERE"));
    if (rules != nullptr) MV_TZRulesListDestroy(&rules);
    CloseTcp(&ba);
}

TEST_F(ServerFixture, TimeZoneOfAnItem)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 301, "builder"));
    char zone[OVI_TZ_NAME_SIZE + 1] = {0}, second[OVI_TZ_NAME_SIZE + 1] = {0};
    OVIAPI_xItemId alice = {300, 12}, bob = {301, 12}, none = {999, 12};
    EXPECT_EQ(0u, TimeZoneForItemGetExt(ba, 0, alice, zone, second));
    EXPECT_STREQ("CET-1CEST", zone);
    EXPECT_STREQ("Central Europe", second);
    /* no zone of its own: the server's default */
    EXPECT_EQ(0u, TimeZoneForItemGet(ba, 0, &bob, zone));
    EXPECT_STREQ("GMT0", zone);
    EXPECT_NE(0u, TimeZoneForItemGet(ba, 0, &none, zone));
    SchedBaseClose(&ba);
}

}  // namespace tz_tests

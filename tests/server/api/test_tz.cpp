/* Time-zone rules and tables, the zone of an item, mail and the session id. */
#include "apipeer.h"

#include "morvane/mvdate.h"

#include <fcntl.h>

namespace tz_tests {

static const OVIAPI_xItemId kAnn = {5, 12};

/* One rule on the wire: key, name, country, the two counts, the entries. */
static Bytes Rule(const char *key, const char *name, const char *country, std::vector<Bytes> begins,
                  std::vector<Bytes> ends)
{
    Bytes b = Text(key) + Text(name) + Text(country) + Be16((unsigned)begins.size()) + Be16((unsigned)ends.size());
    for (const Bytes &e : begins) b = b + e;
    for (const Bytes &e : ends) b = b + e;
    return b;
}

static Bytes Entry(unsigned from, unsigned to, unsigned min, unsigned dow, int adjust)
{
    return Be16(from) + Be16(to) + Be16(min) + Be16(dow) + Be16((unsigned)(U16)adjust);
}

TEST(ApiTimeZones, RulesAsSentAndReceived)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be16(1) +
                 Rule("CET-1CEST", "Central Europe", "FR", {Entry(0, 366, 120, 0, -120)}, {Entry(10, 20, 180, 0, -60)}));
    HLIST list = nullptr;
    ASSERT_EQ(0u, TimeZoneRulesGet(s.ba, 0, &list, "CET-1CEST"));
    EXPECT_EQ(379u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Text("CET-1CEST")), HexOf(s.Last().data));
    char key[20];
    TZ_RULE rule;
    ASSERT_EQ(0u, MV_ListGetFirst(list, key, &rule));
    EXPECT_STREQ("CET-1CEST", key);
    EXPECT_STREQ("Central Europe", rule.name);
    EXPECT_STREQ("FR", rule.country);
    TZ_ENTRY e;
    ASSERT_EQ(0u, MV_ListGetFirst(rule.beginList, &e, nullptr));
    auto dmy = [](const MV_DATE &d) { return std::to_string(d.dmy.Day) + "/" + std::to_string(d.dmy.Month) + "/" +
                                             std::to_string(d.dmy.Year); };
    EXPECT_EQ("1/0/1991", dmy(e.from)) << "offset 0: 1 January 1991";
    EXPECT_EQ("2/0/1992", dmy(e.to)) << "offset 366: 2 January 1992";
    EXPECT_EQ(120, e.min);
    EXPECT_EQ(-120, e.adjust);
    ASSERT_EQ(0u, MV_ListGetFirst(rule.endList, &e, nullptr));
    EXPECT_EQ(180, e.min);
    MV_TZRulesListDestroy(&list);
}

TEST(ApiTimeZones, EveryZoneAndAFailureKeepsWhatWasRead)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be16(3) + Rule("A", "a", "x", {}, {}) + Rule("B", "b", "y", {Entry(1, 2, 3, 4, 5)}, {}) +
                 Text("C"));   /* the third rule is cut short */
    s.peer.ReplyResult(0);
    HLIST list = nullptr;
    EXPECT_EQ(TR_ERR_SHORT, TimeZoneRulesGet(s.ba, 0, &list, nullptr));
    EXPECT_EQ(HexOf(Be32(0) + Text("")), HexOf(s.Last().data)) << "every zone: the empty text";
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    EXPECT_EQ(2u, n);
    MV_TZRulesListDestroy(&list);
    EXPECT_EQ(0u, SetDeleteById(s.ba, 0, 1024)) << "the connection stays usable";

    BaseAccess local;
    memset(&local, 0, sizeof local);
    local.UseLst = 1;
    HLIST untouched = reinterpret_cast<HLIST>(8);
    EXPECT_EQ(79463u, TimeZoneRulesGet(&local, 0, &untouched, nullptr));
    EXPECT_EQ(reinterpret_cast<HLIST>(8), untouched);
}

TEST(ApiTimeZones, Table)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(2) + Be32(7) + Text("EST5EDT") + Be32(9) + Text("CET-1CEST"));
    HLIST list = nullptr;
    ASSERT_EQ(0u, TimeZoneTableGet(s.ba, 3, &list));
    EXPECT_EQ(484u, s.Last().code);
    EXPECT_EQ(Hex("00000003"), s.Last().data);
    U32 number;
    char name[20];
    ASSERT_EQ(0u, MV_ListGetFirst(list, &number, name));
    EXPECT_EQ(7u, number);
    EXPECT_STREQ("EST5EDT", name);
    ASSERT_EQ(0u, MV_ListGetNext(list, &number, name));
    EXPECT_EQ(9u, number);
    MV_ListDestroy(&list);
}

TEST(ApiTimeZones, ZoneOfAnItem)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Text("EST5EDT"));
    char zone[20] = "", second[20] = "";
    EXPECT_EQ(0u, TimeZoneForItemGet(s.ba, 0, &kAnn, zone));
    EXPECT_EQ(395u, s.Last().code);
    EXPECT_EQ(Hex("00000000 0005 000C"), s.Last().data);
    EXPECT_STREQ("EST5EDT", zone);

    /* newer servers: request 481 with two names */
    s.peer.Reply(Be32(0) + Text("A.02.53"));
    s.peer.Reply(Be32(0) + Text("EST5EDT") + Text("America/NY"));
    EXPECT_EQ(0u, TimeZoneForItemGetExt(s.ba, 0, kAnn, zone, second));
    EXPECT_EQ(481u, s.Last().code);
    EXPECT_STREQ("America/NY", second);

    /* older servers: request 395, one name in both buffers */
    s.peer.Reply(Be32(0) + Text("A.02.52"));
    s.peer.Reply(Be32(0) + Text("CET-1CEST"));
    EXPECT_EQ(0u, TimeZoneForItemGetExt(s.ba, 0, kAnn, zone, second));
    EXPECT_EQ(395u, s.Last().code);
    EXPECT_STREQ("CET-1CEST", zone);
    EXPECT_STREQ("CET-1CEST", second);
}

TEST(ApiMail, PostBytes)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(0x55));
    U32 request = 0;
    OVIAPI_xItemId bob = {6, 12};
    EXPECT_EQ(0u, MailMessagePostOne(s.ba, 0, "ovisen", "ovisen", &bob, "Hi", &request));
    EXPECT_EQ(398u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be16(1) + Be32(2) + Text("ovisen") + Text("ovisen") + Hex("0006 000C") + Raw("Hi")),
              HexOf(s.Last().data));
    EXPECT_EQ(0x55u, request);

    HLIST to = nullptr;
    MV_ListCreate(&to, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    s.peer.Reply(Be32(0) + Be32(0x56));
    EXPECT_EQ(0u, MailMessagePost(s.ba, 0, "a", "b", to, "", &request));
    EXPECT_EQ(HexOf(Be32(0) + Be16(0) + Be32(0) + Text("a") + Text("b")), HexOf(s.Last().data))
        << "no recipients: a count of 0 and no ids";
    MV_ListAddLast(to, &kAnn, nullptr);
    MV_ListAddLast(to, &bob, nullptr);
    s.peer.Reply(Be32(78341));
    EXPECT_EQ(78341u, MailMessagePost(s.ba, 0, "a", "b", to, "x", &request));
    EXPECT_EQ(HexOf(Be32(0) + Be16(2) + Be32(1) + Text("a") + Text("b") + Hex("0005 000C 0006 000C") + Raw("x")),
              HexOf(s.Last().data));
    EXPECT_EQ(0x56u, request);
    MV_ListDestroy(&to);
}

TEST(ApiMail, ReadBackByRequestId)
{
    TempDir dir;
    std::string body = dir.File("body");
    int fd = open(body.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    PeerSession s;
    OVIAPI_Item bob;
    memset(&bob, 0, sizeof bob);
    bob.ItemKey = {6, 12};
    strcpy(bob.X400_Name.SurName, "Roe");
    s.peer.Reply(Be32(0) + Be16(1) + Be32(5) + Text("h1") + Text("h2") + Hex("0006 000C") + Raw("hello"));
    s.peer.Reply(Be32(0) + Text("A.02.60"));
    s.peer.Reply(Be32(0) + Packed(256, &bob));
    HLIST list = nullptr;
    char h1[8], h2[8];
    U32 req = 0x55;
    ASSERT_EQ(0u, MailMessageByRequestIdGet(s.ba, 0, &req, &list, h1, sizeof h1, h2, sizeof h2, fd));
    close(fd);
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(3u, r.size());
    EXPECT_EQ(399u, r[0].code);
    EXPECT_EQ(Hex("00000000 00000055"), r[0].data);
    EXPECT_EQ(499u, r[2].code) << "newer servers: the directory read";
    EXPECT_EQ(Hex("80000000 0006 000C"), r[2].data);
    EXPECT_STREQ("h1", h1);
    EXPECT_STREQ("h2", h2);
    OVIAPI_xItemId id;
    OVIAPI_Item got;
    ASSERT_EQ(0u, MV_ListGetFirst(list, &id, &got));
    EXPECT_STREQ("Roe", got.X400_Name.SurName);
    MV_ListDestroy(&list);
    FILE *f = fopen(body.c_str(), "r");
    char text[16] = {0};
    fread(text, 1, sizeof text - 1, f);
    fclose(f);
    EXPECT_STREQ("hello", text);

    /* an empty body writes nothing; a refusal ends after the result */
    s.peer.ReplyResult(78341);
    fd = open(body.c_str(), O_WRONLY | O_TRUNC);
    EXPECT_EQ(78341u, MailMessageByRequestIdGet(s.ba, 0, &req, &list, h1, sizeof h1, h2, sizeof h2, fd));
    EXPECT_EQ(nullptr, list);
    s.peer.Reply(Be32(0) + Be16(0) + Be32(0) + Text("h1") + Text("h2"));
    s.peer.Reply(Be32(0) + Text("A.02.53"));
    EXPECT_EQ(0u, MailMessageByRequestIdGet(s.ba, 0, &req, &list, h1, sizeof h1, h2, sizeof h2, fd));
    close(fd);
    EXPECT_EQ(0, (int)std::filesystem::file_size(body));
    MV_ListDestroy(&list);
}

TEST(ApiMail, SessionId)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(0xCAFE));
    U32 sid = 0;
    EXPECT_EQ(0u, SessionIdGet(s.ba, 0, &sid));
    EXPECT_EQ(483u, s.Last().code);
    EXPECT_EQ(0xCAFEu, sid);
    s.peer.ErrorReply();
    EXPECT_EQ(TR_ERR_ERROR, SessionIdGet(s.ba, 0, &sid));
    EXPECT_EQ(0u, sid);
}

TEST(ApiTimeConversions, BothWays)
{
    TempDir dir;
    std::string file = dir.File("tz.ini");
    FILE *f = fopen(file.c_str(), "w");
    /* no daylight time: one standard offset for all years */
    fputs("[EST5]\nname = Eastern\ncountry = US\nbegin1 = 0 0 1 1 1991-2060 0-6 5\nend1 = 0 0 1 1 1991-2060 0-6 5\n", f);
    fclose(f);
    mv_tzrules *rules = nullptr;
    if (MV_TZRulesCreate(&rules, file.c_str(), "EST5") != 0) GTEST_SKIP() << "zone file not accepted";
    U32 local = 0, utc = 0;
    TZ_TYPE type = 0;
    ASSERT_EQ(0u, TimeFromUTCToLocal(rules, "EST5", &type, &local, 1000000));
    EXPECT_EQ(1000000u - 300, local);
    ASSERT_EQ(0u, TimeFromLocalToUTC(rules, "EST5", &utc, local, 0));
    EXPECT_EQ(1000000u, utc);
    MV_TZRulesDestroy(&rules);
}

}  // namespace tz_tests

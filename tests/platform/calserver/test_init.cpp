/* Making a node's directory from a seed file. */
#include "csfixture.h"

#include "apiselect.h"
#include "lstselab.h"
#include "oviapi37.h"
#include "apisession.h"
#include "lstcreate.h"

#include <sys/stat.h>

namespace init_tests {

TEST(CalServerInit, WritesStoreUsersAndProfiles)
{
    CsTempDir tmp;
    WriteText(tmp.File("seed.ini"), kSeed);
    std::string dir = tmp.File("node");
    ASSERT_EQ(0u, CalServerInit(dir.c_str(), tmp.File("seed.ini").c_str()));
    struct stat st;
    EXPECT_EQ(0, stat((dir + "/store.dat").c_str(), &st));
    EXPECT_EQ(0, stat((dir + "/mail").c_str(), &st));
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ("12 demo\n", ReadText(dir + "/node"));

    std::string passwd = ReadText(dir + "/passwd");
    EXPECT_NE(std::string::npos, passwd.find("300 alice $argon2"));
    EXPECT_NE(std::string::npos, passwd.find("301 bob $argon2"));
    EXPECT_EQ(std::string::npos, passwd.find("wonder"));
    EXPECT_EQ(std::string::npos, passwd.find("builder"));

    std::string profile = ReadText(dir + "/ovisen.ini");
    EXPECT_NE(std::string::npos, profile.find("[IPC]"));
    EXPECT_NE(std::string::npos, profile.find("[12]\naliases = demo\nlocalnodes = 12\n"));
    EXPECT_EQ(std::string::npos, profile.find("resourceconflicts"));   // allowed: the clients' default

    /* the store holds the users, owned by the first, with no password in clear */
    BaseAccess *ba = nullptr;
    ASSERT_EQ(0u, ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, (dir + "/store.dat").c_str(),
                               (dir + "/store.ndx").c_str()));
    OVIAPI_xItemId owner = {0, 0};
    char host[LST_HOST_SIZE];
    EXPECT_EQ(0u, LST_OwnerGet(ba, &owner, host, sizeof host));
    EXPECT_EQ(300, owner.ItemId);
    EXPECT_EQ(12, owner.NodeId);
    OVIAPI_Item item;
    OVIAPI_xItemId room = {400, 12};
    ASSERT_EQ(0u, LST_ItemGetById(ba, &room, &item));
    EXPECT_STREQ("Room 1", item.ResourceName);
    EXPECT_EQ(1, item.Type);
    OVIAPI_xItemId alice = {300, 12};
    ASSERT_EQ(0u, LST_ItemGetById(ba, &alice, &item));
    EXPECT_STREQ("Liddell", item.X400_Name.SurName);
    EXPECT_STREQ("Looking Glass", item.X400_Address.Organization);
    EXPECT_STREQ("", item.PassWord);
    DisconnectFromLst(&ba);

    EXPECT_EQ(CS_E_EXISTS, CalServerInit(dir.c_str(), tmp.File("seed.ini").c_str()));
}

struct BadSeed {
    const char *name;
    const char *text;
};

class CalServerInitBad : public ::testing::TestWithParam<BadSeed> {};

TEST_P(CalServerInitBad, RefusedWithoutAStore)
{
    CsTempDir tmp;
    WriteText(tmp.File("seed.ini"), GetParam().text);
    std::string dir = tmp.File("node");
    EXPECT_EQ(CS_E_SEED, CalServerInit(dir.c_str(), tmp.File("seed.ini").c_str()));
    struct stat st;
    EXPECT_NE(0, stat((dir + "/store.dat").c_str(), &st));
}

/* A node that refuses a resource booked twice says so in its profile's
** limits, which the clients read at sign-in. */
TEST(CalServerInit, ANodeRefusingResourceConflictsSaysSoInItsLimits)
{
    struct {
        const char *rule;
        bool written;
    } cases[] = {{"refused", true}, {"allowed", false}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.rule);
        CsTempDir tmp;
        WriteText(tmp.File("seed.ini"), std::string("[node]\nid = 12\nname = n\nresourceconflicts = ") + c.rule +
                                             "\n[user a]\nitem = 300\npassword = x\n");
        std::string dir = tmp.File("node");
        ASSERT_EQ(0u, CalServerInit(dir.c_str(), tmp.File("seed.ini").c_str()));
        const std::string profile = ReadText(dir + "/ovisen.ini");
        EXPECT_EQ(c.written, profile.find("[LIMITS]\nresourceconflicts = false\n") != std::string::npos) << profile;
    }
}

static const BadSeed kBadSeeds[] = {
    {"ResourceConflictsMaybe", "[node]\nid = 12\nname = n\nresourceconflicts = maybe\n[user a]\nitem = 300\npassword = x\n"},
    {"NoNode", "[user a]\nitem = 300\npassword = x\n"},
    {"NodeZero", "[node]\nid = 0\nname = n\n[user a]\nitem = 300\npassword = x\n"},
    {"NoUsers", "[node]\nid = 12\nname = n\n"},
    {"ReservedItem", "[node]\nid = 12\nname = n\n[user a]\nitem = 12\npassword = x\n"},
    {"DuplicateItem", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n[user b]\nitem = 300\npassword = y\n"},
    {"NoPassword", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\n"},
    {"PasswordTooLong", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = 0123456789abcdef\n"},
    {"KeyOutsideSection", "id = 12\n[node]\nname = n\n"},
    {"UnknownKind", "[node]\nid = 12\nname = n\n[robot r]\nitem = 300\n"},
    {"UnclosedSection", "[node\nid = 12\n"},
    {"EntryOfNobody", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n"
                      "[entry e]\nowner = b\nday = 1\nstart = 09:00\nduration = 30\n"},
    {"EntryDayFifteen", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n"
                        "[entry e]\nowner = a\nday = 15\nstart = 09:00\nduration = 30\n"},
    {"EntryEightDaysOn", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n"
                         "[entry e]\nowner = a\nday = +8\nstart = 09:00\nduration = 30\n"},
    {"EntryOnTheSeedingDayByPlus", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n"
                                   "[entry e]\nowner = a\nday = +0\nstart = 09:00\nduration = 30\n"},
    {"EntryOfAResource", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n[resource r]\nitem = 400\n"
                         "[entry e]\nowner = r\nday = 1\nstart = 09:00\nduration = 30\n"},
    {"UnknownAttendee", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n"
                        "[entry e]\nowner = a\nday = 1\nstart = 09:00\nduration = 30\nattendees = zed\n"},
    {"OwnerAttendsTwice", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n"
                          "[entry e]\nowner = a\nday = 1\nstart = 09:00\nduration = 30\nattendees = a\n"},
    {"AnswerOfANonAttendee", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n[user b]\nitem = 301\n"
                             "password = y\n[entry e]\nowner = a\nday = 1\nstart = 09:00\nduration = 30\naccepted = b\n"},
    {"AcceptedAndDeclined", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n[user b]\nitem = 301\n"
                            "password = y\n[entry e]\nowner = a\nday = 1\nstart = 09:00\nduration = 30\nattendees = b\n"
                            "accepted = b\ndeclined = b\n"},
    {"RelativeStartWithADay", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n"
                              "[entry e]\nowner = a\nday = 1\nstart = +10\nduration = 30\n"},
    {"HolidayWithoutDay", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n[holiday h]\ntitle = H\n"},
    {"GroupOfUnknownKind", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n"
                           "[group g]\nowner = a\nkind = secret\n"},
    {"TaskPriorityNine", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n"
                         "[task t]\nowner = a\nday = 2\npriority = 9\n"},
    {"EntryBadTime", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n"
                     "[entry e]\nowner = a\nday = 1\nstart = 24:00\nduration = 30\n"},
    {"EntryNoDuration", "[node]\nid = 12\nname = n\n[user a]\nitem = 300\npassword = x\n"
                        "[entry e]\nowner = a\nday = 1\nstart = 09:00\n"},
};
INSTANTIATE_TEST_SUITE_P(Seeds, CalServerInitBad, ::testing::ValuesIn(kBadSeeds),
                         [](const ::testing::TestParamInfo<BadSeed> &i) { return std::string(i.param.name); });

TEST(CalServerInit, MissingSeedFile)
{
    CsTempDir tmp;
    EXPECT_EQ(CS_E_SEED, CalServerInit(tmp.File("node").c_str(), tmp.File("none.ini").c_str()));
}

TEST(CalServerInit, ShippedDemoSeedIsValid)
{
    CsTempDir tmp;
    std::string dir = tmp.File("node");
    ASSERT_EQ(0u, CalServerInit(dir.c_str(), HV_SOURCE_DIR "/platform/calserver/demo.ini"));
    EXPECT_NE(std::string::npos, ReadText(dir + "/passwd").find("300 demo $argon2"));

    /* the first users live in London; the demo user has entries this week */
    BaseAccess *ba = nullptr;
    ASSERT_EQ(0u, ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, (dir + "/store.dat").c_str(),
                               (dir + "/store.ndx").c_str()));
    for (U16 id : {300, 301, 302}) {
        OVIAPI_Item item;
        OVIAPI_xItemId who = {id, 12};
        ASSERT_EQ(0u, LST_ItemGetById(ba, &who, &item));
        EXPECT_EQ(2, item.TimeZone) << id;
        /* a day the agenda preferences accept as it stands: 08:00 to
        ** 18:00 in half hours, Monday to Friday from Monday */
        EXPECT_EQ(480, item.DisplayPrefs.StartDay) << id;
        EXPECT_EQ(1080, item.DisplayPrefs.EndDay) << id;
        EXPECT_EQ(30, item.DisplayPrefs.TimeIncrements) << id;
        EXPECT_EQ(1, item.DisplayPrefs.WeekStart) << id;
        EXPECT_EQ(0x3E, item.DisplayPrefs.ActiveDays) << id;
    }
    OVIAPI_xItemId demo = {300, 12};
    ba->CurrentItemId = 300;
    ba->CurrentNodeId = 12;
    U32 setId = 0, count = 0;
    EXPECT_EQ(0u, EventSelectForOwner(ba, 0, 0, 0, &demo, &setId, &count));
    EXPECT_EQ(10u, count);
    /* enough people that a search of them pages, and the public holiday */
    ASSERT_EQ(0u, ItemSelect(ba, 0, 0, 0, &setId, &count));
    EXPECT_EQ(25u + 3u + 1u, count);   /* people, rooms and projector, the holiday owner */
    OVIAPI_xItemId holidays = {6, 12};
    EXPECT_EQ(0u, EventSelectForOwner(ba, 0, 2, 0, &holidays, &setId, &count));
    EXPECT_EQ(1u, count);
    DisconnectFromLst(&ba);
}

TEST(CalServerInit, TheDemoSeedsACompanyBookAndABookForEachUser)
{
    CsTempDir tmp;
    std::string dir = tmp.File("node");
    ASSERT_EQ(0u, CalServerInit(dir.c_str(), HV_SOURCE_DIR "/platform/calserver/demo.ini"));
    BaseAccess *ba = nullptr;
    ASSERT_EQ(0u, ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, (dir + "/store.dat").c_str(),
                               (dir + "/store.ndx").c_str()));
    ba->CurrentItemId = 300;
    ba->CurrentNodeId = 12;
    U32 set = 0, count = 0;
    U8 more = 0;
    ASSERT_EQ(0u, LST_AddressBookSelect(ba, 0, 12, "*", 0, 0, 100, &set, &count, &more));
    EXPECT_EQ(26u, count);   /* the company's and one of each of the 25 users */
    ASSERT_EQ(0u, LST_AddressBookSelect(ba, 0, 12, "Harvelin Company", 0, 0, 10, &set, &count, &more));
    ASSERT_EQ(1u, count);
    HLIST list = nullptr;
    U8 end = 0;
    ASSERT_EQ(0u, LST_AddressBookEnum(ba, 1, nullptr, set, 10, &list, &end));
    OVIAPI_xAddressBookId id;
    OVIAPI_AddressBook book;
    ASSERT_EQ(0u, MV_ListGetFirst(list, &id, &book));
    MV_ListDestroy(&list);
    EXPECT_EQ(1u, book.Security);   /* public */
    EXPECT_EQ(300, book.xOwner.ItemId);
    OVIAPI_xFHId last;
    U32 entries = 0, sm = 0, s = 0;
    U8 limit = 0;
    set = 0;
    ASSERT_EQ(0u, NewLST_ABEntrySelect(ba, 1, id, 0, "", nullptr, 0, 0, nullptr, &last, &set, &entries, &limit));
    EXPECT_GE(entries, 30u);
    ASSERT_EQ(0u, NewLST_ABEntrySelect(ba, 1, id, 0, "LASTNAME == \"sm*\"", nullptr, 0, 0, nullptr, &last, &set, &sm,
                                       &limit));
    EXPECT_EQ(2u, sm);   /* Smith, Smythe */
    ASSERT_EQ(0u, NewLST_ABEntrySelect(ba, 1, id, 0, "LASTNAME == \"s*\"", nullptr, 0, 0, nullptr, &last, &set, &s,
                                       &limit));
    EXPECT_GT(entries, s);   /* more than one letter */
    DisconnectFromLst(&ba);
}

}  // namespace init_tests

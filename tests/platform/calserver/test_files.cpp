/* The served profile and mail posted to the server. */
#include "csfixture.h"

#include "apidir.h"
#include "apitz.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace files_tests {

TEST_F(ServerFixture, ServerProfileReadFromTheNodeDirectory)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    char text[64];
    EXPECT_EQ(0u, Server_GetProfileStr(ba, 0, OVI_SERVER_PROFILE, "12", "aliases", text, sizeof text, "x"));
    EXPECT_STREQ("demo", text);
    EXPECT_EQ(0u, Server_GetProfileStr(ba, 0, OVI_SERVER_PROFILE, "12", "nothing", text, sizeof text, "dflt"));
    EXPECT_STREQ("dflt", text);
    U8 flag = 0;
    EXPECT_EQ(0u, Server_GetProfileBOOL(ba, 0, OVI_SERVER_PROFILE, "IPC", "so_keepalive", &flag, 0));
    EXPECT_EQ(1, flag);
    U32 value = 0;
    EXPECT_EQ(0u, Server_GetProfileU32(ba, 0, OVI_SERVER_PROFILE, "LIMITS", "MinEnumRequest", &value, 9));
    EXPECT_EQ(1u, value);
    /* no other file is opened for a client */
    EXPECT_EQ(OVI_E_BADARG, Server_GetProfileStr(ba, 0, "/etc/passwd", "x", "y", text, sizeof text, ""));
    EXPECT_EQ(OVI_E_BADARG, Server_GetProfileStr(ba, 0, "passwd", "x", "y", text, sizeof text, ""));
    CloseTcp(&ba);
}

TEST_F(ServerFixture, PostedMailWrittenOneFileEach)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    OVIAPI_xItemId bob = {301, 12};
    U32 first = 0, second = 0;
    ASSERT_EQ(0u, MailMessagePostOne(ba, 0, "Subject: hello", "x", &bob, "Hi Bob", &first));
    ASSERT_EQ(0u, MailMessagePostOne(ba, 0, "Subject: again", "y", &bob, "Still there?", &second));
    EXPECT_NE(first, second);
    SchedBaseClose(&ba);
    std::vector<std::string> names;
    DIR *d = opendir((node + "/mail").c_str());
    ASSERT_NE(nullptr, d);
    while (struct dirent *e = readdir(d))
        if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    ASSERT_EQ(2u, names.size());
    EXPECT_EQ("From: 300@12\nHeader1: Subject: hello\nHeader2: x\nTo: 301@12\n\nHi Bob",
              ReadText(node + "/mail/" + names[0]));
}

TEST_F(ServerFixture, PostedMailWithAnEmptyBody)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    OVIAPI_xItemId bob = {301, 12};
    U32 id = 0;
    ASSERT_EQ(0u, MailMessagePostOne(ba, 0, "Subject: nothing", "z", &bob, "", &id));
    SchedBaseClose(&ba);
    char name[32];
    snprintf(name, sizeof name, "/mail/%08u.msg", (unsigned)id);
    EXPECT_EQ("From: 300@12\nHeader1: Subject: nothing\nHeader2: z\nTo: 301@12\n\n", ReadText(node + name));
}

TEST_F(ServerFixture, PostedMailReadBackByItsPeopleOnly)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_xItemId to = {301, 12}, self = {300, 12};
    U32 id = 0, own = 0;
    ASSERT_EQ(0u, MailMessagePostOne(alice, 0, "ovisen", "ovisen", &to, "Lunch at one?", &id));
    ASSERT_EQ(0u, MailMessagePostOne(alice, 0, "ovisen", "note", &self, "to myself", &own));

    std::string body = tmp.File("body.txt");
    int fd = open(body.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    HLIST people = nullptr;
    char h1[32] = {0}, h2[32] = {0};
    ASSERT_EQ(0u, MailMessageByRequestIdGet(bob, 0, &id, &people, h1, sizeof h1, h2, sizeof h2, fd));
    close(fd);
    EXPECT_STREQ("ovisen", h1);
    EXPECT_EQ("Lunch at one?", ReadText(body));
    ASSERT_NE(nullptr, people);
    OVIAPI_xItemId key;
    OVIAPI_Item item;
    ASSERT_EQ(0u, MV_ListGetFirst(people, &key, &item));
    EXPECT_EQ(301, key.ItemId);
    EXPECT_STREQ("Builder", item.X400_Name.SurName);
    EXPECT_STREQ("", item.PassWord);
    MV_ListDestroy(&people);

    /* the sender reads it too; a message to someone else is not bob's */
    fd = open(body.c_str(), O_WRONLY | O_TRUNC);
    EXPECT_EQ(0u, MailMessageByRequestIdGet(alice, 0, &id, &people, h1, sizeof h1, h2, sizeof h2, fd));
    if (people != nullptr) MV_ListDestroy(&people);
    EXPECT_EQ(OVI_E_NOTALLOWED, MailMessageByRequestIdGet(bob, 0, &own, &people, h1, sizeof h1, h2, sizeof h2, fd));
    U32 missing = own + 5;
    EXPECT_EQ(78422u, MailMessageByRequestIdGet(bob, 0, &missing, &people, h1, sizeof h1, h2, sizeof h2, fd));
    close(fd);
    EXPECT_EQ(nullptr, people);

    /* a header with a line break would forge the message's other lines */
    EXPECT_EQ(OVI_E_BADARG, MailMessagePostOne(alice, 0, "x\nTo: 301@12", "y", &self, "z", &own));
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

TEST_F(ServerFixture, DirectoryItemCalls)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    OVIAPI_xItemId id = {0, 0};
    EXPECT_EQ(0u, xItemIdGetByUserId(ba, 0, "alice", &id));
    EXPECT_EQ(300, id.ItemId);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    EXPECT_EQ(OVI_E_NOITEM, xItemIdGetByUserId(ba, 0, "carol", &id));
    OVIAPI_Item item;
    OVIAPI_xItemId room = {400, 12};
    ASSERT_EQ(0u, ol_ItemGetById(ba, 0x80000000u, room, &item));
    EXPECT_STREQ("Room 1", item.ResourceName);
    OVIAPI_xItemId me = {300, 12};
    ASSERT_EQ(0u, ol_ItemGetById(ba, 0, me, &item));
    strcpy(item.Phone, "555-0100");
    EXPECT_EQ(0u, ol_ItemUpdateById(ba, 0, item));
    EXPECT_EQ(OVI_E_NOTALLOWED, ol_ItemUpdateById(ba, 0, [&] {
                  OVIAPI_Item other = item;
                  other.ItemKey = room;
                  return other;
              }()));
    ASSERT_EQ(0u, ol_ItemGetById(ba, 0, me, &item));
    EXPECT_STREQ("555-0100", item.Phone);
    CloseTcp(&ba);
}

}  // namespace files_tests

/* The served profile and mail posted to the server. */
#include "csfixture.h"

#include <dirent.h>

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

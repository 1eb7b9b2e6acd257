/* The user's account end to end: password calls over the hashed passwd
** file, the sessions list, the echo service and profile sections. */
#include "csfixture.h"

#include "apiinfo.h"
#include "apiitem.h"

namespace account_tests {

TEST_F(ServerFixture, PasswordChangedOnlyWithTheOldOne)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    OVIAPI_xItemId alice = {300, 12}, bob = {301, 12};
    EXPECT_EQ(OVI_E_NOTALLOWED, ItemPassWordChange(ba, 0, &alice, "wander", "mirror")) << "a wrong old password";
    /* a new password has 4 to 15 characters */
    EXPECT_EQ(OVI_E_BADPASSWORD, ItemPassWordChange(ba, 0, &alice, "wonder", "abc"));
    EXPECT_EQ(OVI_E_BADPASSWORD, ItemPassWordChange(ba, 0, &alice, "wonder", "sixteen letters!"));
    EXPECT_EQ(OVI_E_NOTALLOWED, ItemPassWordChange(ba, 0, &bob, "builder", "mirror"));
    /* no old password: only a system operator, and there is none */
    EXPECT_EQ(OVI_E_NOTALLOWED, ItemPassWordChange(ba, 0, &alice, nullptr, "mirror"));
    EXPECT_EQ(0u, ItemPassWordChange(ba, 0, &alice, "wonder", "mirror"));
    U8 valid = 9;
    EXPECT_EQ(0u, ItemPassWordValid(ba, 0, &alice, "mirror", &valid));
    EXPECT_EQ(1, valid);
    EXPECT_EQ(0u, ItemPassWordValid(ba, 0, &alice, "wonder", &valid));
    EXPECT_EQ(0, valid);
    /* nobody probes another user's password */
    EXPECT_EQ(OVI_E_NOTALLOWED, ItemPassWordValid(ba, 0, &bob, "builder", &valid));
    SchedBaseClose(&ba);

    std::string passwd = ReadText(node + "/passwd");
    EXPECT_EQ(std::string::npos, passwd.find("mirror"));
    ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    EXPECT_EQ(OVI_E_BADPASSWORD, SignIn(ba, 300, "wonder"));
    EXPECT_EQ(0u, SignIn(ba, 300, "mirror", OVI_SIGNIN_SCRAMBLE));
    CloseTcp(&ba);
    /* the store's owner signs in with the new password off line too */
    CalServerStop(srv);
    loop.join();
    CalServerClose(&srv);
    BaseAccess *lst = nullptr;
    ASSERT_EQ(0u, ConnectToLst(&lst, OVI_MODE_KEEPLOG, nullptr, nullptr, (node + "/store.dat").c_str(),
                               (node + "/store.ndx").c_str()));
    U16 n = 12;
    ASSERT_EQ(0u, BaseOpen(lst, 0, &n));
    EXPECT_NE(0u, SignIn(lst, 300, "wonder"));
    EXPECT_EQ(0u, SignIn(lst, 300, "mirror"));
    DisconnectFromLst(&lst);
}

TEST_F(ServerFixture, PasswordNoLongerRequired)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 301, "builder"));
    OVIAPI_xItemId bob = {301, 12};
    U8 flag = 9;
    EXPECT_EQ(0u, ItemPassWordRequired(ba, 0, &bob, &flag));
    EXPECT_EQ(1, flag);
    EXPECT_EQ(OVI_E_NOTALLOWED, ItemPassWordSetNotRequired(ba, 0, &bob, "wrong"));
    EXPECT_EQ(0u, ItemPassWordSetNotRequired(ba, 0, &bob, "builder"));
    EXPECT_EQ(0u, ItemPassWordRequired(ba, 0, &bob, &flag));
    EXPECT_EQ(0, flag);
    EXPECT_EQ(0u, ItemPassWordChgSysopCanGet(ba, 0, &bob, &flag));
    EXPECT_EQ(0, flag);
    EXPECT_EQ(OVI_E_NOTSUPPORTED, ItemPassWordChgSysopCanSet(ba, 0, &bob, "", 1));
    SchedBaseClose(&ba);
    ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    EXPECT_EQ(OVI_E_BADPASSWORD, SignIn(ba, 301, "builder"));
    EXPECT_EQ(0u, SignIn(ba, 301, ""));
    SchedBaseClose(&ba);
}

TEST_F(ServerFixture, SessionsEchoAndProfileSections)
{
    BaseAccess *a = OpenUnix(), *b = OpenTcp(), *idle = OpenTcp();
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    ASSERT_NE(nullptr, idle);
    ASSERT_EQ(0u, SignIn(a, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(b, 301, "builder"));
    HLIST list = nullptr;
    U32 count = 0;
    ASSERT_EQ(0u, SessionsInfoGet(a, 0, &list, &count));
    EXPECT_EQ(2u, count);
    std::vector<std::string> who;
    OVIAPI_SessionInfo info;
    for (ERRCODE lr = MV_ListGetFirst(list, &info, nullptr); lr == 0; lr = MV_ListGetNext(list, &info, nullptr)) {
        who.push_back(std::string(info.Alias) + " " + info.Item.X400_Name.SurName);
        EXPECT_STREQ("", info.Item.PassWord);
        EXPECT_NE(0u, info.LoginTime);
    }
    MV_ListDestroy(&list);
    std::sort(who.begin(), who.end());
    EXPECT_EQ((std::vector<std::string>{"alice Liddell", "bob Builder"}), who);

    /* an echo longer than a block comes back whole, also before signing in */
    std::vector<char> in(40000), out(40000, 0);
    for (size_t i = 0; i < in.size(); i++) in[i] = (char)(i % 251);
    EXPECT_EQ(0u, ServiceEcho(idle, in.data(), out.data(), (U32)in.size()));
    EXPECT_EQ(in, out);
    EXPECT_EQ(0u, ServiceEcho(idle, nullptr, nullptr, 0));

    ASSERT_EQ(0u, Server_GetProfileSection(b, 0, "ovisen.ini", "12", &list));
    std::vector<std::string> keys;
    char key[33], value[800];
    for (ERRCODE lr = MV_ListGetFirst(list, key, value); lr == 0; lr = MV_ListGetNext(list, key, value))
        keys.push_back(std::string(key) + "=" + value);
    MV_ListDestroy(&list);
    EXPECT_EQ((std::vector<std::string>{"aliases=demo", "localnodes=12"}), keys);
    ASSERT_EQ(0u, Server_GetProfileSections(b, 0, "timezone.ini", &list));
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    EXPECT_EQ(4u, n);
    MV_ListDestroy(&list);
    EXPECT_EQ(OVI_E_BADARG, Server_GetProfileSections(b, 0, "passwd", &list));
    EXPECT_EQ(OVI_E_BADARG, Server_GetProfileSection(b, 0, "../passwd", "x", &list));
    CloseTcp(&idle);
    CloseTcp(&b);
    SchedBaseClose(&a);
}

}  // namespace account_tests

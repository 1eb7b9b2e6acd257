/* Sessions end to end: the real server interface against the server. */
#include "csfixture.h"

#include "apiframe.h"
#include "apiselect.h"

#include <unistd.h>

namespace session_tests {

TEST_F(ServerFixture, UnixSessionSignsInReadsAndCloses)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    U16 style = 0;
    EXPECT_EQ(0u, AccessStyleGet(ba, 0, &style));
    EXPECT_EQ(2, style);
    EXPECT_EQ(12, ba->CurrentNodeId);
    EXPECT_EQ(0u, SignIn(ba, 300, "wonder"));
    EXPECT_EQ(300, ba->CurrentItemId);
    OVIAPI_xItemId id = {301, 12};
    OVIAPI_Item item;
    ASSERT_EQ(0u, ItemGetById(ba, &id, &item));
    EXPECT_STREQ("Builder", item.X400_Name.SurName);
    EXPECT_EQ(2, item.Type);
    EXPECT_STREQ("", item.PassWord);
    EXPECT_EQ(0u, SchedBaseClose(&ba));
    EXPECT_EQ(nullptr, ba);
}

TEST_F(ServerFixture, TcpSessionWithScrambledPassword)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    U16 style = 0;
    EXPECT_EQ(0u, AccessStyleGet(ba, 0, &style));
    EXPECT_EQ(3, style);
    EXPECT_EQ(0u, SignIn(ba, 301, "builder", OVI_SIGNIN_SCRAMBLE));
    OVIAPI_xItemId bob = {0, 0};
    EXPECT_EQ(0u, ItemIdByUserNameGet(ba, "bob", &bob, 0));
    EXPECT_EQ(301, bob.ItemId);
    EXPECT_EQ(12, bob.NodeId);
    EXPECT_EQ(OVI_E_NOITEM, ItemIdByUserNameGet(ba, "carol", &bob, 0));
    EXPECT_EQ(0u, ClientIdentifyToServer(ba, 0, "hvcal", "1", ""));
    char text[OVI_VERSION_TEXT_MAX];
    EXPECT_EQ(0u, OviVersionGet(ba, 0, OVI_COMP_SERVERAPI, nullptr, nullptr, nullptr, nullptr, text));
    EXPECT_STREQ(CS_VERSION_TEXT, text);
    EXPECT_EQ(0u, BaseClose(ba, 0, 0));
    CloseTcp(&ba);
}

struct SignInCase {
    const char *name;
    U16 item;
    const char *password;
    U32 flags;
    ERRCODE expected;
};

class CalServerSignIn : public ServerFixture, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(CalServerSignIn, Refused)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    EXPECT_EQ(GetParam().expected, SignIn(ba, GetParam().item, GetParam().password, GetParam().flags));
    /* a refused sign-in leaves the session unsigned: item calls are refused */
    OVIAPI_xItemId id = {300, 12};
    OVIAPI_Item item;
    EXPECT_EQ(OVI_E_NOBASE, ItemGetById(ba, &id, &item));
    /* and the right password still works on the same connection */
    EXPECT_EQ(0u, SignIn(ba, 300, "wonder"));
    EXPECT_EQ(0u, ItemGetById(ba, &id, &item));
    SchedBaseClose(&ba);
}

static const SignInCase kSignIns[] = {
    {"WrongPassword", 300, "wander", 0, OVI_E_BADPASSWORD},
    {"OtherUsersPassword", 300, "builder", 0, OVI_E_BADPASSWORD},
    {"CaseDiffers", 300, "Wonder", 0, OVI_E_BADPASSWORD},
    {"Empty", 300, "", 0, OVI_E_BADPASSWORD},
    {"WrongScrambled", 300, "wander", OVI_SIGNIN_SCRAMBLE, OVI_E_BADPASSWORD},
    {"NoSuchUser", 999, "wonder", 0, OVI_E_BADPASSWORD},   /* told apart from a user by nothing */
    {"Resource", 400, "", 0, OVI_E_BADPASSWORD},
};
INSTANTIATE_TEST_SUITE_P(Cases, CalServerSignIn, ::testing::ValuesIn(kSignIns),
                         [](const ::testing::TestParamInfo<SignInCase> &i) { return std::string(i.param.name); });

TEST_F(ServerFixture, CallsBeforeSignInRefused)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    OVIAPI_xItemId id = {300, 12};
    OVIAPI_Item item;
    EXPECT_EQ(OVI_E_NOBASE, ItemGetById(ba, &id, &item));
    OVIAPI_xItemId fresh = {0, 0};
    EXPECT_EQ(OVI_E_NOBASE, ItemAllocate(ba, 1, &fresh));
    /* the sign-in asks whether the user needs a password before signing in */
    U8 required = 9;
    EXPECT_EQ(0u, ItemPassWordRequired(ba, 0, &id, &required));
    EXPECT_EQ(1, required);
    /* the sign-in finds a full name in the directory before signing in */
    U32 set = 0, count = 0;
    U8 limit = 0;
    const char key[] = "S=LIDDELL*/I=*/G=ALICE*/OU1=*/OU2=*/OU3=*/OU4=*";
    ASSERT_EQ(0u, ItemSelectByX400(ba, 0, key, 0x14, 100, &set, &count, &limit));
    EXPECT_EQ(1u, count);
    HLIST items = nullptr;
    U8 end = 0;
    ASSERT_EQ(0u, ItemEnum(ba, 1, 0, set, 20, &items, &end));
    OVIAPI_xItemId found = {0, 0};
    ASSERT_NE(nullptr, items);
    EXPECT_EQ(0u, MV_ListGetFirst(items, &found, &item));
    EXPECT_EQ(300, found.ItemId);
    MV_ListDestroy(&items);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, set));
    /* a sign-in after base close is refused too, and so is the directory */
    EXPECT_EQ(0u, BaseClose(ba, 0, 0));
    EXPECT_EQ(OVI_E_NOBASE, ItemSelectByX400(ba, 0, key, 0x14, 100, &set, &count, &limit));
    EXPECT_EQ(OVI_E_NOBASE, SignIn(ba, 300, "wonder"));
    EXPECT_EQ(OVI_E_NOBASE, ItemPassWordRequired(ba, 0, &id, &required));
    CloseTcp(&ba);
}

TEST_F(ServerFixture, OtherNodeNotSupported)
{
    BaseAccess *ba = nullptr;
    U16 n = 13;
    EXPECT_EQ(OVI_E_NOTSUPPORTED, SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &n, ini.c_str(), "cal", nullptr));
    if (ba != nullptr) SchedBaseClose(&ba);
}

TEST_F(ServerFixture, SessionIdsDifferPerConnection)
{
    BaseAccess *a = OpenTcp(), *b = OpenUnix();
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    U32 ia = 0, ib = 0;
    EXPECT_EQ(0u, SessionIdGet(a, 0, &ia));
    EXPECT_EQ(0u, SessionIdGet(b, 0, &ib));
    EXPECT_NE(ia, ib);
    EXPECT_EQ(2u, CalServerConnections(srv));
    CloseTcp(&a);
    SchedBaseClose(&b);
}

/* Before sign-in a user name cannot be told from a made-up one: the
** lookup by name is refused, the lookup by user id (which the sign-in
** needs) answers an id for either, and that id needs a password that
** fails as a wrong one does. Signed in, the lookups answer as always. */
TEST_F(ServerFixture, UserNamesNotProbedBeforeSignIn)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    OVIAPI_xItemId id = {0, 0};
    EXPECT_EQ(OVI_E_NOBASE, ItemIdByUserNameGet(ba, "alice", &id, 0));
    EXPECT_EQ(0, id.ItemId);
    EXPECT_EQ(OVI_E_NOBASE, ItemIdByUserNameGet(ba, "carol", &id, 0));

    OVIAPI_xItemId alice = {0, 0}, carol = {0, 0}, again = {0, 0};
    EXPECT_EQ(0u, xItemIdGetByUserId(ba, 0, "alice", &alice));
    EXPECT_EQ(300, alice.ItemId);
    EXPECT_EQ(0u, xItemIdGetByUserId(ba, 0, "carol", &carol));
    EXPECT_EQ(12, carol.NodeId);
    EXPECT_NE(0, carol.ItemId);
    EXPECT_NE(300, carol.ItemId);
    EXPECT_NE(301, carol.ItemId);
    EXPECT_EQ(0u, xItemIdGetByUserId(ba, 0, "carol", &again));
    EXPECT_EQ(carol.ItemId, again.ItemId) << "the same name, the same answer";
    /* a person's name (as the directory finds it) answers that person */
    for (const char *name : {"Alice Liddell", "liddell"}) {
        EXPECT_EQ(0u, xItemIdGetByUserId(ba, 0, name, &again)) << name;
        EXPECT_EQ(300, again.ItemId) << name;
    }
    U8 required[2] = {9, 9};
    EXPECT_EQ(0u, ItemPassWordRequired(ba, 0, &alice, &required[0]));
    EXPECT_EQ(0u, ItemPassWordRequired(ba, 0, &carol, &required[1]));
    EXPECT_EQ(1, required[0]);
    EXPECT_EQ(1, required[1]);
    EXPECT_EQ(OVI_E_BADPASSWORD, SignIn(ba, alice.ItemId, "guess"));
    EXPECT_EQ(OVI_E_BADPASSWORD, SignIn(ba, carol.ItemId, "guess"));

    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    EXPECT_EQ(0u, ItemIdByUserNameGet(ba, "bob", &id, 0));
    EXPECT_EQ(301, id.ItemId);
    EXPECT_EQ(OVI_E_NOITEM, xItemIdGetByUserId(ba, 0, "carol", &id));
    EXPECT_EQ(OVI_E_NOITEM, ItemPassWordRequired(ba, 0, &carol, &required[1]));
    CloseTcp(&ba);
}

}  // namespace session_tests

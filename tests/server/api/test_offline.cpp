/* Sessions on a real local store: open, base open, sign in, item and
** password calls through their local twins, close. */
#include "apipeer.h"

#include "lstcreate.h"
#include "ovisess.h"

#include <sys/stat.h>

namespace offline_tests {

/* A new store owned by item 300 on node 12, whose owner's item needs the
** password "Secret". */
struct OfflineStore {
    TempDir dir;
    std::string data, index;
    OVIAPI_xItemId owner = {300, 12};
    OfflineStore()
    {
        data = dir.File("OfflineData");
        index = dir.File("OfflineIndex");
        if (LST_Create(data.c_str(), index.c_str()) != 0) abort();
        BaseAccess *ba = nullptr;
        if (ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str()) != 0) abort();
        LST_OwnerSet(ba, &owner, "calhost");
        OVIAPI_Item it;
        memset(&it, 0, sizeof it);
        it.ItemKey = owner;
        it.Type = OVIAPI_ITEMTYPE_PERSON;
        strcpy(it.X400_Name.SurName, "Lee");
        it.PassWordRequired = 1;
        strcpy(it.PassWord, "Secret");
        if (LST_ItemAddOrUpdate(ba, 2, &it) != 0) abort();
        DisconnectFromLst(&ba);
    }
    BaseAccess *Open()
    {
        BaseAccess *ba = nullptr;
        EXPECT_EQ(0u, ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str()));
        return ba;
    }
};

TEST(ApiOffline, OpenBaseSignInClose)
{
    OfflineStore store;
    BaseAccess *ba = store.Open();
    ASSERT_NE(nullptr, ba);
    EXPECT_EQ(1u, ba->UseLst);
    EXPECT_EQ(1u, ba->open);
    EXPECT_STREQ("Local File Storage", ba->Service);
    EXPECT_EQ(nullptr, ba->trh);
    EXPECT_EQ(0u, ba->FileIoAreaSize);
    EXPECT_NE(nullptr, ba->SetList);
    EXPECT_NE(nullptr, ba->Indexes);

    EXPECT_EQ(0u, BaseClose(ba, 0, 0));
    EXPECT_EQ(0u, ba->open);
    U16 node = 13;
    EXPECT_EQ(78376u, BaseOpen(ba, 1, &node)) << "another node than the owner's";
    EXPECT_EQ(0u, ba->open);
    node = 12;
    EXPECT_EQ(0u, BaseOpen(ba, 1, &node));
    EXPECT_EQ(1u, ba->open);
    EXPECT_EQ(12, ba->CurrentNodeId);

    const struct { const char *name; OVIAPI_xItemId id; const char *password; bool ok; } cases[] = {
        {"wrong case is refused", {300, 12}, "secret", false},
        {"no password", {300, 12}, nullptr, false},
        {"not the owner", {301, 12}, "Secret", false},
        {"exactly the password", {300, 12}, "Secret", true},
    };
    for (const auto &c : cases) {
        ba->CurrentItemId = 0;
        ERRCODE rc = SchedBaseOpenForItem(ba, &c.id, c.password, 1);
        EXPECT_EQ(c.ok, rc == 0) << c.name << " " << rc;
        EXPECT_EQ(c.ok ? 300 : 0, ba->CurrentItemId) << c.name;
    }
    EXPECT_EQ(0u, DisconnectFromLst(&ba));
    EXPECT_EQ(nullptr, ba);
}

TEST(ApiOffline, CallsRunTheirLocalTwins)
{
    OfflineStore store;
    BaseAccess *ba = store.Open();
    ASSERT_NE(nullptr, ba);
    OVIAPI_Item it;
    ASSERT_EQ(0u, ItemGetById(ba, &store.owner, &it));
    EXPECT_STREQ("Lee", it.X400_Name.SurName);
    EXPECT_STREQ("", it.PassWord) << "no password in the item";
    U8 required = 0;
    EXPECT_EQ(0u, ItemPassWordRequired(ba, 0, &store.owner, &required));
    EXPECT_EQ(1, required);
    OVIAPI_xItemId missing = {999, 12};
    EXPECT_EQ(78341u, ItemGetById(ba, &missing, &it));

    OVIAPI_xItemId fresh = {0, 0};
    ba->CurrentNodeId = 12;
    EXPECT_EQ(0u, ItemAllocate(ba, 1, &fresh));
    EXPECT_EQ(12, fresh.NodeId);
    EXPECT_GE(fresh.ItemId, 256);

    char host[32];
    EXPECT_EQ(0u, HostNameServerGet(ba, host, sizeof host));
    EXPECT_STREQ("Local Storage", host);
    EXPECT_EQ(79459u, ServiceEcho(ba, "x", host, 1));
    EXPECT_EQ(79459u, ClientIdentifyToServer(ba, 0, "c", "b", ""));
    U32 l, j, n;
    char comment[128], text[138];
    EXPECT_EQ(0u, OviVersionGet(ba, 0, 21, &l, &j, &n, comment, text));
    EXPECT_STREQ("A.02.53 Local Storage", text);
    EXPECT_EQ(78449u, xItemIdGetByUserId(ba, 0, "ann", &fresh));
    EXPECT_EQ(0u, DisconnectFromLst(&ba));
}

TEST(ApiOffline, PasswordChangeChecksAndReplacesTheHash)
{
    OfflineStore store;
    BaseAccess *ba = store.Open();
    ASSERT_NE(nullptr, ba);
    EXPECT_EQ(78345u, ItemPassWordChange(ba, 0, &store.owner, "secret", "Other")) << "exact comparison";
    EXPECT_EQ(78345u, ItemPassWordChange(ba, 0, &store.owner, nullptr, "Other")) << "old password required";
    EXPECT_EQ(0u, ItemPassWordChange(ba, 0, &store.owner, "Secret", "a twenty-char secret"));
    EXPECT_NE(0u, SchedBaseOpenForItem(ba, &store.owner, "Secret", 0));
    EXPECT_NE(0u, SchedBaseOpenForItem(ba, &store.owner, "a twenty-char secret", 0));
    EXPECT_EQ(0u, SchedBaseOpenForItem(ba, &store.owner, "a twenty-char s", 0)) << "the first 15 characters";
    OVIAPI_Item it;
    ASSERT_EQ(0u, ItemGetById(ba, &store.owner, &it));
    EXPECT_STREQ("", it.PassWord);

    EXPECT_EQ(0u, ItemPassWordSetNotRequired(ba, 0, &store.owner, "a twenty-char s"));
    U8 required = 1;
    EXPECT_EQ(0u, ItemPassWordRequired(ba, 0, &store.owner, &required));
    EXPECT_EQ(0, required);
    EXPECT_EQ(0u, SchedBaseOpenForItem(ba, &store.owner, nullptr, 0));
    EXPECT_EQ(0u, DisconnectFromLst(&ba));
}

TEST(ApiOffline, OpeningInstallsTheRecordServices)
{
    OfflineStore store;
    BaseAccess *ba = store.Open();
    ASSERT_NE(nullptr, ba);
    const OVIAPI_SessionServices *svc = OviSessionServicesGet();
    ASSERT_NE(nullptr, svc);
    ba->CurrentItemId = 300;
    ba->CurrentNodeId = 12;
    OVIAPI_ITEMID item = 0;
    OVIAPI_NODEID node = 0;
    ASSERT_EQ(0u, svc->CurrentGet(ba, &item, &node));
    EXPECT_EQ(300, item);
    EXPECT_EQ(12, node);
    OVIAPI_Item it;
    EXPECT_EQ(0u, svc->ItemGetById(ba, &store.owner, &it));
    EXPECT_STREQ("Lee", it.X400_Name.SurName);
    OVIAPI_xItemId me;
    EXPECT_EQ(0u, ItemIdxGetCurrent(ba, &me)) << "the record code's identity through the services";
    EXPECT_EQ(300, me.ItemId);
    EXPECT_EQ(nullptr, svc->EventGetById);

    /* another family adds an entry; the others stay */
    OVIAPI_SessionServices more;
    memset(&more, 0, sizeof more);
    more.EventGetById = [](BaseAccess *, const OVIAPI_xEvendId *, OVIAPI_Event *) -> ERRCODE { return 4242; };
    ApiSessionServicesExtend(&more);
    svc = OviSessionServicesGet();
    EXPECT_EQ(4242u, svc->EventGetById(ba, nullptr, nullptr));
    EXPECT_EQ(0u, svc->CurrentGet(ba, &item, &node));
    ApiSessionServicesExtend(nullptr);
    EXPECT_EQ(nullptr, OviSessionServicesGet()->EventGetById);
    EXPECT_EQ(0u, DisconnectFromLst(&ba));
}

TEST(ApiOffline, FailedOpenReleasesEverything)
{
    TempDir dir;
    BaseAccess *ba = nullptr;
    EXPECT_NE(0u, ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, dir.File("none").c_str(),
                               dir.File("none.ndx").c_str()));
    EXPECT_EQ(nullptr, ba);
    OfflineStore store;
    EXPECT_NE(0u, ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, store.data.c_str(),
                               dir.File("missing.ndx").c_str()));
    EXPECT_EQ(nullptr, ba);
}

TEST(ApiOffline, CloseReturnsTheFirstFailureAndStillFrees)
{
    OfflineStore store;
    BaseAccess *ba = store.Open();
    ASSERT_NE(nullptr, ba);
    /* the data file's descriptor closed behind the store's back */
    struct stat st;
    ASSERT_EQ(0, fstat(ba->lsfh->fd, &st));
    close(ba->lsfh->fd);
    ERRCODE rc = DisconnectFromLst(&ba);
    EXPECT_EQ(0x16308u, rc) << "the failed close is reported, not 0";
    EXPECT_EQ(nullptr, ba) << "the record is freed all the same";
}

}  // namespace offline_tests

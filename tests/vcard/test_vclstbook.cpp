/* Import of vCard text into a real local store, and export of the entries
** read back from it. */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "lstbook.h"
#include "vcabook.h"

namespace {

std::string fixRev(const std::string &text)
{
    return std::regex_replace(text, std::regex("REV:\\d{8}T\\d{6}Z\r\n"), "REV:<now>\r\n");
}

class VCardLocalStore : public ::testing::Test {
protected:
    VCARD_CONTEXT *ctx = nullptr;
    LstBook store;
    OVIAPI_xAddressBookId abId = {3, 7};

    void SetUp() override
    {
        ASSERT_EQ(0u, VCARD_createContext(&ctx));
        ASSERT_TRUE(store.open());
    }
    void TearDown() override
    {
        store.close();
        VCARD_destroyContext(&ctx);
    }
    std::vector<OVIAPI_xFHId> import(const std::string &text, ERRCODE expected = 0)
    {
        HLIST list = nullptr;
        U16 skipped = 0;
        U32 quota = 100;
        EXPECT_EQ(expected, GetNewABRecIDsFromVCardStream(store.session(), ctx, text.data(), &abId,
                                                         (U32)text.size(), &list, &skipped, &quota));
        std::vector<OVIAPI_xFHId> ids;
        OVIAPI_xFHId id;
        for (ERRCODE rc = MV_ListGetFirst(list, &id, nullptr); rc == 0; rc = MV_ListGetNext(list, &id, nullptr))
            ids.push_back(id);
        MV_ListDestroy(&list);
        return ids;
    }
    std::string exportId(const OVIAPI_xFHId &id)
    {
        OVIAPI_AddressBookEntry e;
        EXPECT_EQ(0u, store.read(id, &e));
        char *text = nullptr;
        U32 n = 0;
        EXPECT_EQ(0u, GetVCardStreamFromABRecID(store.session(), ctx, &e, &text, &n));
        std::string out = text ? text : "";
        free(text);
        return out;
    }
};

const char *kForeign =
    "BEGIN:VCARD\r\n"
    "VERSION:2.1\r\n"
    "N:Gump;Forrest\r\n"
    "FN:Forrest Gump\r\n"
    "ORG:Bubba Gump Shrimp Co.\r\n"
    "TITLE:Shrimp Man\r\n"
    "PHOTO;GIF;ENCODING=BASE64:\r\n"
    "    R0lGODdhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=\r\n"
    "\r\n"
    "TEL;WORK;VOICE:(111) 555-1212\r\n"
    "TEL;HOME;VOICE:(404) 555-1212\r\n"
    "ADR;WORK:;;100 Waters Edge;Baytown;LA;30314;United States of America\r\n"
    "EMAIL;PREF;INTERNET:forrestgump@example.com\r\n"
    "NOTE;X-VRX-TYPE=General;ENCODING=QUOTED-PRINTABLE:Life is like a box=\r\n"
    "  of chocolates=0D=0A=3D=3D\r\n"
    "REV:20080424\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\n"
    "N:Second\r\n"
    "END:VCARD\r\n";

TEST_F(VCardLocalStore, ForeignCardsBecomeStoredEntries)
{
    std::vector<OVIAPI_xFHId> ids = import(kForeign);
    ASSERT_EQ(2u, ids.size());
    OVIAPI_AddressBookEntry e;
    ASSERT_EQ(0u, store.read(ids[0], &e));
    EXPECT_STREQ("Gump", e.LastName);
    EXPECT_STREQ("Forrest", e.FirstName);
    EXPECT_STREQ("Bubba Gump Shrimp Co.", e.BusinessInfo.Company);
    EXPECT_STREQ("Shrimp Man", e.BusinessInfo.JobTitle);
    EXPECT_STREQ("(111) 555-1212", e.PhoneNumbers.Business.Phone);
    EXPECT_STREQ("(404) 555-1212", e.PhoneNumbers.Home2.Phone);
    EXPECT_STREQ("", e.PhoneNumbers.Home.Phone);        /* no PREF */
    EXPECT_STREQ("100 Waters Edge", e.BusinessAddress.Address);
    EXPECT_STREQ("Baytown", e.BusinessAddress.City);
    EXPECT_STREQ("LA", e.BusinessAddress.State);
    EXPECT_STREQ("30314", e.BusinessAddress.Zip);
    EXPECT_STREQ("United States of America", e.BusinessAddress.Country);
    EXPECT_STREQ("forrestgump@example.com", e.EMAddress1);
    EXPECT_EQ(3u, e.MailType);
    EXPECT_EQ(300, e.xOwnerId.ItemId);
    EXPECT_EQ(3u, e.xABId.ABId);
    EXPECT_EQ(1u, e.BitmapType);
    EXPECT_EQ("R0lGODdhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=", store.stream(e.BitmapStream));
    EXPECT_EQ("Life is like a box of chocolates\r\n==", store.stream(e.GeneralNotes));
    /* REV 2008-04-24 is day 6324 from 1 January 1991. */
    EXPECT_EQ(6323u * 1440u, e.TimeStamp);
    ASSERT_EQ(0u, store.read(ids[1], &e));
    EXPECT_STREQ("Second", e.LastName);
    EXPECT_STREQ(" ", e.FirstName);
}

TEST_F(VCardLocalStore, ExportImportExportKeepsTheCard)
{
    std::vector<OVIAPI_xFHId> ids = import(kForeign);
    ASSERT_EQ(2u, ids.size());
    std::string first = exportId(ids[0]);
    std::vector<OVIAPI_xFHId> again = import(first);
    ASSERT_EQ(1u, again.size());
    EXPECT_EQ(fixRev(first), fixRev(exportId(again[0])));
    /* The extension properties carried the parts the standard ones lack. */
    OVIAPI_AddressBookEntry a, b;
    ASSERT_EQ(0u, store.read(ids[0], &a));
    ASSERT_EQ(0u, store.read(again[0], &b));
    EXPECT_STREQ(a.PhoneNumbers.Home2.Phone, b.PhoneNumbers.Home2.Phone);
    EXPECT_STREQ(a.EMAddress1, b.EMAddress1);
    EXPECT_EQ(store.stream(a.BitmapStream), store.stream(b.BitmapStream));
    EXPECT_EQ(store.stream(a.GeneralNotes), store.stream(b.GeneralNotes));
}

} // namespace

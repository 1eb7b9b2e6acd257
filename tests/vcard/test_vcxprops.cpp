/* Extension properties of address-book entries and the bridge's text and
** date helpers. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include "vcabook.h"

namespace {

class VCardExtension : public ::testing::Test {
protected:
    VCARD_CONTEXT *ctx = nullptr;
    vComponent *card = nullptr;
    OVIAPI_AddressBookEntry e;

    void SetUp() override
    {
        ASSERT_EQ(0u, VCARD_createContext(&ctx));
        ASSERT_EQ(0u, RegisterVCXProperties(ctx));
        card = VLIB_new_vComponent(0x3403, "VCARD", nullptr, nullptr, nullptr);
        memset(&e, 0, sizeof e);
    }
    void TearDown() override
    {
        if (card) VCARD_destroyCard(ctx, &card);
        VCARD_destroyContext(&ctx);
    }
    /* The card's properties as printed, without BEGIN and END. */
    std::string printed()
    {
        S32 n = VLIB_length_vProperty(card->propertyList, 12);
        std::string s((size_t)n + 1, '\0');
        VLIB_sprint_vProperty(&s[0], card->propertyList, 12);
        s.resize((size_t)n);
        return s;
    }
    /* Reads text back into a fresh entry r. */
    ERRCODE readBack(const std::string &body, OVIAPI_AddressBookEntry &r, U32 &count, U32 *found)
    {
        std::string text = "BEGIN:VCARD\r\n" + body + "END:VCARD\r\n";
        vComponent *c = nullptr;
        EXPECT_EQ(0u, VCARD_importObjectFromBuffer(ctx, &c, text.c_str(), (S32)text.size(), nullptr, nullptr));
        memset(&r, 0, sizeof r);
        ERRCODE rc = ReadVCXPropsFromVCard(&r, ctx, c, &count, found);
        VCARD_destroyCard(ctx, &c);
        return rc;
    }
};

TEST_F(VCardExtension, NamesAreRegisteredOnce)
{
    const char *name = nullptr;
    ASSERT_EQ(0u, VCARD_getTokenString(ctx, 12906, &name));
    EXPECT_STREQ("X-VRX-AB_Aniversary", name);
    ASSERT_EQ(0u, VCARD_getTokenString(ctx, 12924, &name));
    EXPECT_STREQ("X_VRX-AB_TEL_Business", name);
    ASSERT_EQ(0u, VCARD_getTokenString(ctx, 12938, &name));
    EXPECT_STREQ("X_VRX-AB_EMail2", name);
    ASSERT_EQ(0u, VCARD_getTokenString(ctx, 13156, &name));
    EXPECT_STREQ("X-VRX-TYPE", name);
    ASSERT_EQ(0u, VCARD_getTokenString(ctx, 13925, &name));
    EXPECT_STREQ("Personal", name);
    U32 code = 0;
    EXPECT_EQ(0u, VCARD_identifyToken(ctx, "x_vrx-ab_web1", 0x3200, &code));
    EXPECT_EQ(12935u, code);
    /* A second call registers nothing: "Personal" keeps one entry. */
    EXPECT_EQ(0u, RegisterVCXProperties(ctx));
    VLIB_HashEntry *entry = VLIB_findKey(ctx->tokens, "Personal");
    ASSERT_TRUE(entry);
    EXPECT_EQ(nullptr, VLIB_findNext(ctx->tokens, entry));
}

TEST_F(VCardExtension, EmptyEntryWritesFlagWordsAndVersion)
{
    U32 count = 99;
    ASSERT_EQ(0u, AddVCXPropsToVCard(&e, ctx, card, &count));
    EXPECT_EQ(4u, count);
    EXPECT_EQ("X-VRX-AB_VERSION:1\r\n"
              "X-VRX-AB_FLAGS2:0\r\n"
              "X-VRX-AB_FLAGS:0\r\n"
              "X-VRX-AB_SECURITY:0\r\n",
              printed());
}

TEST_F(VCardExtension, EveryFormWritten)
{
    e.Flags = 0x80000000u;
    e.Security = 2;
    e.RelationshipType = 3;
    strcpy(e.Dear, "a;b:c\\d");
    e.PersonalInfo.Anniversary = {29, 5, 1998};
    e.PersonalInfo.Date1 = {31, 12, 2000};             /* month 13: left out */
    strcpy(e.User2, "b");
    strcpy(e.User3, "c");
    strcpy(e.X400_Name.SurName, "Sur");
    strcpy(e.X400_Name.GivenName, "Giv");
    strcpy(e.MSMailAddress.Server, "srv");
    strcpy(e.WebPage2, "http://x");
    strcpy(e.PhoneNumbers.Fax.Phone, "99");
    strcpy(e.PhoneNumbers.ExtensionA, "42");
    strcpy(e.BusinessInfo.Assistant, "Al");
    U32 count = 0;
    ASSERT_EQ(0u, AddVCXPropsToVCard(&e, ctx, card, &count));
    EXPECT_EQ(13u, count);
    EXPECT_EQ("X-VRX-AB_VERSION:1\r\n"
              "X_VRX-AB_TEL_ASSISTANT:;;;42\r\n"
              "X_VRX-AB_TEL_FAX:;;99;\r\n"
              "X_VRX-AB_BUSINESS_ASSISTANT:Al\r\n"
              "X_VRX-AB_WEB2:http\\://x\r\n"
              "X-VRX-AB_MSADDRESS:;;srv\r\n"
              "X-VRX-AB_X400NAME:Sur;Giv;;\r\n"
              "X-VRX-AB_OTHERKWORDS:c\r\n"
              "X-VRX-AB_INDEXEDKWORDS:;b\r\n"
              "X-VRX-AB_ANIVERSARY:19980629\r\n"
              "X-VRX-AB_DEAR:a\\;b\\:c\\\\d\r\n"
              "X-VRX-AB_RELATION:3\r\n"
              "X-VRX-AB_FLAGS2:0\r\n"
              "X-VRX-AB_FLAGS:-2147483648\r\n"
              "X-VRX-AB_SECURITY:2\r\n",
              printed());
    /* And back. */
    char *text = nullptr;
    ASSERT_EQ(0u, VCARD_exportObjectToBuffer(ctx, card, &text));
    OVIAPI_AddressBookEntry r;
    U32 found[VCX_FOUND_SLOTS];
    std::string body = text;
    free(text);
    body = body.substr(strlen("BEGIN:VCARD\r\n"));
    body.resize(body.size() - strlen("END:VCARD\r\n"));
    ASSERT_EQ(0u, readBack(body, r, count, found));
    EXPECT_EQ(0x80000000u, r.Flags);
    EXPECT_EQ(2u, r.Security);
    EXPECT_EQ(3u, r.RelationshipType);
    EXPECT_STREQ("a;b:c\\d", r.Dear);
    EXPECT_EQ(29, r.PersonalInfo.Anniversary.Day);
    EXPECT_EQ(5, r.PersonalInfo.Anniversary.Month);
    EXPECT_EQ(1998, r.PersonalInfo.Anniversary.Year);
    EXPECT_EQ(0, r.PersonalInfo.Date1.Year);
    EXPECT_STREQ("", r.User1);
    EXPECT_STREQ("b", r.User2);
    EXPECT_STREQ("c", r.User3);
    EXPECT_STREQ("Sur", r.X400_Name.SurName);
    EXPECT_STREQ("Giv", r.X400_Name.GivenName);
    EXPECT_STREQ("", r.X400_Name.Initials);
    EXPECT_STREQ("srv", r.MSMailAddress.Server);
    EXPECT_STREQ("http://x", r.WebPage2);
    EXPECT_STREQ("99", r.PhoneNumbers.Fax.Phone);
    EXPECT_STREQ("42", r.PhoneNumbers.ExtensionA);
    EXPECT_STREQ("Al", r.BusinessInfo.Assistant);
    /* Version 0, flags 1-5, anniversary 6, keywords 13 and 14, X.400 19,
    ** MS 21, the fax 26, the assistant's number 37, web 36, assistant 39. */
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 13, 14, 19, 21, 26, 36, 37, 39}) EXPECT_EQ(1u, found[slot]) << slot;
    for (int slot : {7, 12, 20, 22, 23, 24, 33, 35, 38}) EXPECT_EQ(0u, found[slot]) << slot;
    /* security, flags, flags2, relation, dear, anniversary, the two parts
    ** of ";b" and the one of "c", X.400 name, MS address, assistant, web 2. */
    EXPECT_EQ(13u, count);
}

TEST_F(VCardExtension, NothingWithoutVersion)
{
    OVIAPI_AddressBookEntry r;
    U32 count = 9, found[VCX_FOUND_SLOTS];
    found[28] = 7;
    EXPECT_EQ(0u, readBack("X_VRX-AB_TEL_Home:1;2;3;\r\nX-VRX-AB_Dear:x\r\n", r, count, found));
    EXPECT_EQ(0u, count);
    EXPECT_STREQ("", r.PhoneNumbers.Home.Phone);
    EXPECT_STREQ("", r.Dear);
    for (U32 f : found) EXPECT_EQ(0u, f);
}

TEST_F(VCardExtension, AnyVersionValueReadsAndNotesAreCountedNotKept)
{
    OVIAPI_AddressBookEntry r;
    U32 count = 0, found[VCX_FOUND_SLOTS];
    EXPECT_EQ(0u, readBack("X-VRX-AB_Version:7\r\nX-VRX-AB_Notes:whatever\r\nX-VRX-AB_Dear:x\r\n"
                           "X-VRX-AB_Date2:1998-01-01\r\nX-VRX-AB_Relation:\r\n",
                           r, count, found));
    EXPECT_EQ(1u, found[0]);
    EXPECT_EQ(1u, found[12]);
    EXPECT_EQ(1u, found[9]);        /* met even though the date did not read */
    EXPECT_EQ(0u, found[4]);        /* empty value */
    EXPECT_EQ(0, r.PersonalInfo.Date2.Year);
    EXPECT_STREQ("x", r.Dear);
    EXPECT_EQ(3u, count);
}

TEST_F(VCardExtension, TelephonePartsAndWidths)
{
    OVIAPI_Telephone t = {};
    char ext[6] = "";
    strcpy(t.Country, "49");
    strcpy(t.Phone, "1;2");
    ASSERT_EQ(0u, WriteXPropsTelephone(&t, "7", 12924, ctx, card));
    EXPECT_EQ("X_VRX-AB_TEL_BUSINESS:49;;1\\;2;7\r\n", printed());
    OVIAPI_Telephone empty = {};
    ASSERT_EQ(0u, WriteXPropsTelephone(&empty, "", 12926, ctx, card));
    ASSERT_EQ(0u, WriteXPropsTelephone(&empty, nullptr, 12926, ctx, card));
    EXPECT_EQ(1u, [&] { U32 n = 0; VCARD_countProperty(ctx, card, 12924, &n); return n; }() +
                      [&] { U32 n = 0; VCARD_countProperty(ctx, card, 12926, &n); return n; }());
    OVIAPI_Telephone back;
    memset(&back, 'z', sizeof back);
    back.Phone[20] = back.Area[5] = back.Country[5] = '\0';
    ASSERT_EQ(0u, ReadXPropsTelephone(&back, ext, 12924, ctx, card));
    EXPECT_STREQ("49", back.Country);
    EXPECT_STREQ("", back.Area);
    EXPECT_STREQ("1;2", back.Phone);
    EXPECT_STREQ("7", ext);
    EXPECT_EQ(101658u, ReadXPropsTelephone(&back, ext, 12928, ctx, card));
    /* Parts longer than their fields are cut. */
    VCARD_addProperty(ctx, card, 12930, "123456789;1;012345678901234567890123;1234567", -1, nullptr);
    ASSERT_EQ(0u, ReadXPropsTelephone(&back, ext, 12930, ctx, card));
    EXPECT_STREQ("12345", back.Country);
    EXPECT_STREQ("01234567890123456789", back.Phone);
    EXPECT_STREQ("12345", ext);
}

TEST(VCardHelpers, EscapeAndUnescape)
{
    char buf[64] = "x";
    EXPECT_EQ(1u, escaped_strcat(buf, "a;b:c\\d\te"));
    EXPECT_STREQ("xa\\;b\\:c\\\\d\\\te", buf);
    EXPECT_STREQ("xa;b:c\\d\te", ZapSlashes(buf));
    char keep[] = "\\n\\x";
    EXPECT_STREQ("\\n\\x", ZapSlashes(keep));
    char doubled[] = "\\\\;";
    EXPECT_STREQ("\\;", ZapSlashes(doubled));
    EXPECT_EQ(nullptr, ZapSlashes(nullptr));
}

struct CatCase {
    const char *name;
    const char *target;
    size_t sourceLength;
    U16 maximum;
    size_t result;
};

void PrintTo(const CatCase &c, std::ostream *os) { *os << c.name; }

class VCardStrCatMax : public ::testing::TestWithParam<CatCase> {};

TEST_P(VCardStrCatMax, Length)
{
    const CatCase &c = GetParam();
    char buf[128];
    strcpy(buf, c.target);
    std::string source(c.sourceLength, 's');
    StrCatMax(buf, c.maximum, source.c_str());
    EXPECT_EQ(c.result, strlen(buf));
}

INSTANTIATE_TEST_SUITE_P(Table, VCardStrCatMax, ::testing::Values(
    CatCase{"FitsExactly", "", 40, 40, 40},
    CatCase{"OneTooManyFillsTheMaximum", "", 41, 40, 40},
    CatCase{"TenTooManyFillTheMaximum", "", 50, 40, 40},
    CatCase{"AfterText", "abc", 10, 10, 10},
    CatCase{"TargetAlreadyFull", "abcdefghij", 3, 10, 10},
    CatCase{"MaximumZero", "", 5, 0, 0},
    CatCase{"EmptySource", "ab", 0, 10, 2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VCardHelpers, Dates)
{
    OVIAPI_Date d = {1, 2, 3};
    EXPECT_EQ(0u, vStringToOVIAPI_Date("19980629", &d));
    EXPECT_EQ(29, d.Day);
    EXPECT_EQ(5, d.Month);
    EXPECT_EQ(1998, d.Year);
    OVIAPI_Date kept = d;
    EXPECT_NE(0u, vStringToOVIAPI_Date("1998-06-29", &d));
    EXPECT_EQ(0, memcmp(&kept, &d, sizeof d));
    VLIB_DATE v;
    OVIAPI_DATE_To_VDate(&d, &v);
    EXPECT_EQ(6, v.month);
    MV_DATE mv;
    memset(&mv, 0xff, sizeof mv);
    OVIAPI_Date jan2 = {2, 0, 1991};
    OVIAPIDATE_To_MVDATE(&jan2, &mv);
    EXPECT_EQ(0u, mv.InfoFlags);
    OVIAPI_TIME t = 0;
    EXPECT_EQ(0u, MVDATE_To_OVIAPI_TIME(&mv, &t));
    EXPECT_EQ(1440u, t);
    OVIAPI_Date bad = {31, 1, 1999};       /* 31 February */
    OVIAPIDATE_To_MVDATE(&bad, &mv);
    t = 77;
    EXPECT_NE(0u, MVDATE_To_OVIAPI_TIME(&mv, &t));
    EXPECT_EQ(77u, t);
}

} // namespace

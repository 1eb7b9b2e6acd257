/* Cards as phones, mail programs and address-book services write them
** (2.1, 3.0 and 4.0), imported into an address book held by a fake of the
** API's address-book calls: e-mail addresses of every type, 3.0 escapes in
** every text, tel: URIs, and store calls that fail. */
#include <gtest/gtest.h>

#include "support/crlf.h"

#include <string.h>

#include <string>
#include <vector>

#include "book_cards_fixture.h"
#include "fakebook.h"
#include "vcabook.h"

namespace {

class ForeignCards : public BookCardsFixture {
protected:
    struct Result {
        ERRCODE rc = 0;
        U16 skipped = 0;
        std::vector<OVIAPI_AddressBookEntry> entries;
    };
    Result importText(const std::string &text)
    {
        Result r;
        HLIST list = nullptr;
        U32 quota = 50;
        r.rc = GetNewABRecIDsFromVCardStream(book.session(), ctx, text.data(), &abId, (U32)text.size(), &list,
                                             &r.skipped, &quota);
        OVIAPI_xFHId id;
        for (ERRCODE rc = MV_ListGetFirst(list, &id, nullptr); list && rc == 0; rc = MV_ListGetNext(list, &id, nullptr))
            r.entries.push_back(book.entries.at(id.HolderNumber));
        if (list) MV_ListDestroy(&list);
        return r;
    }
    OVIAPI_AddressBookEntry importOne(const std::string &lf)
    {
        Result r = importText(hvtest::Crlf("BEGIN:VCARD\n" + lf + "END:VCARD\n"));
        EXPECT_EQ(0u, r.rc);
        EXPECT_EQ(1u, r.entries.size());
        OVIAPI_AddressBookEntry e;
        memset(&e, 0, sizeof e);
        return r.entries.empty() ? e : r.entries[0];
    }
};

struct MailCase {
    const char *name;
    const char *card;
    const char *first, *second;
};

void PrintTo(const MailCase &c, std::ostream *os) { *os << c.name; }

class ForeignMail : public ForeignCards, public ::testing::WithParamInterface<MailCase> {};

TEST_P(ForeignMail, EveryAddressComesInTheFirstOrPreferredAsOne)
{
    const MailCase &c = GetParam();
    OVIAPI_AddressBookEntry e = importOne(c.card);
    EXPECT_STREQ(c.first, e.EMAddress1);
    EXPECT_STREQ(c.second, e.EMAddress2);
    EXPECT_EQ(3u, e.MailType);
}

INSTANTIATE_TEST_SUITE_P(Table, ForeignMail, ::testing::Values(
    /* a phone's 2.1 card */
    MailCase{"PhoneHomeWork", "VERSION:2.1\nN:Meier;Anna;;;\nEMAIL;HOME:anna@home.example\n"
                              "EMAIL;WORK:anna@work.example\n", "anna@home.example", "anna@work.example"},
    /* a mail program's 2.1 card: the preferred one second in the file */
    MailCase{"MailProgramPref", "VERSION:2.1\nN:Meier;Anna\nEMAIL;INTERNET:a@x.example\n"
                                "EMAIL;PREF;INTERNET:b@x.example\n", "b@x.example", "a@x.example"},
    MailCase{"TwoInternetInFileOrder", "EMAIL;INTERNET:a\nEMAIL;TYPE=INTERNET:b\n", "a", "b"},
    /* an address-book service's 3.0 card */
    MailCase{"ServiceTypeWork", "VERSION:3.0\nN:Meier;Anna;;;\nEMAIL;TYPE=INTERNET;TYPE=WORK:w@x.example\n"
                                "EMAIL;TYPE=INTERNET;TYPE=HOME:h@x.example\n", "w@x.example", "h@x.example"},
    MailCase{"ThreeZeroHomeOnly", "VERSION:3.0\nN:Meier;Anna\nEMAIL;TYPE=HOME:h@x.example\n", "h@x.example", ""},
    /* a phone's 3.0 card: lower-case names, pref among the types */
    MailCase{"PhonePrefInList", "VERSION:3.0\nN:Meier;Anna\nemail;type=INTERNET;type=HOME:h@x.example\n"
                                "email;type=INTERNET;type=WORK;type=pref:w@x.example\n", "w@x.example", "h@x.example"},
    MailCase{"PrefInCommaList", "VERSION:3.0\nN:Meier;Anna\nEMAIL;TYPE=internet,home:h@x.example\n"
                                "EMAIL;TYPE=internet,work,pref:w@x.example\n", "w@x.example", "h@x.example"},
    /* 4.0: PREF is a parameter of its own, TYPE may be quoted */
    MailCase{"FourZero", "VERSION:4.0\nFN:Anna Meier\nN:Meier;Anna;;;\nEMAIL;TYPE=work:w@x.example\n"
                         "EMAIL;PREF=1;TYPE=\"home,x-private\":p@x.example\n", "p@x.example", "w@x.example"},
    MailCase{"FourZeroUntyped", "VERSION:4.0\nFN:Anna Meier\nEMAIL:only@x.example\n", "only@x.example", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ForeignCards, OurOwnMailExtensionsStillDecide)
{
    OVIAPI_AddressBookEntry e = importOne("N:M;A\nX-VRX-AB_VERSION:1\nX_VRX-AB_EMail1:own@x\nEMAIL;HOME:other@x\n");
    EXPECT_STREQ("own@x", e.EMAddress1);
    EXPECT_STREQ("", e.EMAddress2);
}

/* A 3.0 service's card: every text property escapes , ; and backslash and
** writes a line break as \n; the structured ones split at an unescaped ;. */
TEST_F(ForeignCards, ThreePointZeroEscapesAreUndoneInEveryText)
{
    OVIAPI_AddressBookEntry e = importOne(
        "VERSION:3.0\n"
        "N:Smith\\, Jr.;John\\;Paul;;;\n"
        "FN:John Smith\\, Jr.\n"
        "ORG:Smith\\, Jones & Co;Sales\\; East\n"
        "TITLE:Head\\, Sales\n"
        "ADR;TYPE=WORK:;;1 Main St\\, Suite 5;Springfield;IL;62701;USA\n"
        "ADR;TYPE=HOME:;;Flat 2\\nHigh St;Back\\\\;;;\n"
        "URL:http://example.com/a\\,b\n");
    EXPECT_STREQ("Smith, Jr.", e.LastName);
    EXPECT_STREQ("John;Paul", e.FirstName);
    EXPECT_STREQ("Smith, Jones & Co", e.BusinessInfo.Company);
    EXPECT_STREQ("Sales; East", e.BusinessInfo.Department);
    EXPECT_STREQ("Head, Sales", e.BusinessInfo.JobTitle);
    EXPECT_STREQ("1 Main St, Suite 5", e.BusinessAddress.Address);
    EXPECT_STREQ("Springfield", e.BusinessAddress.City);
    EXPECT_STREQ("62701", e.BusinessAddress.Zip);
    EXPECT_STREQ("Flat 2, High St", e.HomeAddress.Address) << "a line break in a one-line field";
    EXPECT_STREQ("Back\\", e.HomeAddress.City) << "an escaped backslash before the separator";
    EXPECT_STREQ("", e.HomeAddress.State);
    EXPECT_STREQ("http://example.com/a,b", e.WebPage1);
    /* 4.0 escapes the same way; FN alone gives the names */
    e = importOne("VERSION:4.0\nFN:Ann Berg\\, PhD\nORG:A\\, B\nTITLE:x\\\\y\n");
    EXPECT_STREQ("Ann", e.FirstName);
    EXPECT_STREQ("Berg, PhD", e.LastName);
    EXPECT_STREQ("A, B", e.BusinessInfo.Company);
    EXPECT_STREQ("x\\y", e.BusinessInfo.JobTitle);
    /* a 2.1 card keeps a backslash before a comma, as 2.1 has no such escape */
    e = importOne("VERSION:2.1\nN:M;A\nORG:Smith\\, Jones\n");
    EXPECT_STREQ("Smith\\, Jones", e.BusinessInfo.Company);
}

/* 4.0 writes a number as a tel: URI with VALUE=uri, its kinds in TYPE. */
TEST_F(ForeignCards, TelUrisGiveTheirNumberInTheKindTheirTypeNames)
{
    OVIAPI_AddressBookEntry e = importOne(
        "VERSION:4.0\n"
        "FN:Anna Meier\n"
        "TEL;VALUE=uri;TYPE=\"voice,cell\":tel:+49-170-1\n"
        "TEL;VALUE=uri;TYPE=work:tel:+1-555-0100;ext=12\n"
        "TEL;VALUE=uri;TYPE=home:TEL:+1-555-0101\n"
        "TEL;VALUE=uri;TYPE=\"fax,work\":tel:+1-555-0102\n"
        "TEL;VALUE=uri;PREF=1:tel:+1-555-0103\n");
    const auto &t = e.PhoneNumbers;
    EXPECT_STREQ("+49-170-1", t.Mobile.Phone);
    EXPECT_STREQ("+1-555-0103", t.Business.Phone) << "an untyped number is a business one, the preferred first";
    EXPECT_STREQ("+1-555-0100", t.Business2.Phone);
    EXPECT_STREQ("12", t.Extension2) << "the extension in its field";
    EXPECT_STREQ("+1-555-0101", t.Home.Phone);
    EXPECT_STREQ("+1-555-0102", t.Fax.Phone);
    /* a 3.0 card's plain number and a tel: value in a 3.0 card */
    e = importOne("VERSION:3.0\nN:M;A\nTEL;TYPE=CELL:tel:+1-555-0109\nTEL;TYPE=WORK:+1 555 0110\n");
    EXPECT_STREQ("+1-555-0109", e.PhoneNumbers.Mobile.Phone);
    EXPECT_STREQ("+1 555 0110", e.PhoneNumbers.Business.Phone);
}

/* A phone's 3.0 card with a PNG photo: the picture comes in with a kind
** of its own and goes out again as PNG. */
TEST_F(ForeignCards, APngPhotoKeepsItsKind)
{
    const std::string png = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";
    OVIAPI_AddressBookEntry e = importOne("VERSION:3.0\nN:Meier;Anna;;;\nPHOTO;ENCODING=b;TYPE=PNG:" + png + "\n");
    EXPECT_EQ(17u, e.BitmapType);
    ASSERT_NE(0u, e.BitmapStream);
    EXPECT_EQ(png, book.streams.at(e.BitmapStream));
    char *text = nullptr;
    U32 length = 0;
    ASSERT_EQ(0u, GetVCardStreamFromABRecID(book.session(), ctx, &e, &text, &length));
    const std::string out = text ? text : "";
    free(text);
    EXPECT_NE(std::string::npos, out.find("\r\nPHOTO;PNG;ENCODING=BASE64:iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAA\r\n"
                                           " DUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==\r\n\r\n")) << out;
    Result again = importText(out);
    ASSERT_EQ(1u, again.entries.size());
    EXPECT_EQ(17u, again.entries[0].BitmapType);
    EXPECT_EQ(png, book.streams.at(again.entries[0].BitmapStream));
}

/* 4.0 writes a photo as a data: URI, its kind in the media type. */
TEST_F(ForeignCards, APhotoAsADataUriComesInWithItsKind)
{
    const std::string jpeg = "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8U";
    OVIAPI_AddressBookEntry e = importOne("VERSION:4.0\nFN:Anna Meier\nPHOTO:data:image/jpeg;base64," + jpeg + "\n");
    EXPECT_EQ(12u, e.BitmapType);
    ASSERT_NE(0u, e.BitmapStream);
    EXPECT_EQ(jpeg, book.streams.at(e.BitmapStream));
    e = importOne("VERSION:4.0\nFN:Anna Meier\nPHOTO;MEDIATYPE=image/png:data:image/png;base64,iVBORw0K\n");
    EXPECT_EQ(17u, e.BitmapType);
    EXPECT_EQ("iVBORw0K", book.streams.at(e.BitmapStream));
    /* a photo that is only an address to fetch is not ours to store */
    e = importOne("VERSION:4.0\nFN:Anna Meier\nPHOTO:http://example.com/anna.jpg\n");
    EXPECT_EQ(0u, e.BitmapStream);
}

} // namespace

/* Export of address-book entries as vCards and import of vCard text into
** an address book held by a fake of the API's address-book calls. */
#include <gtest/gtest.h>

#include "support/crlf.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "book_cards_fixture.h"
#include "fakebook.h"
#include "rev_mark.h"
#include "support/vobject_reader.h"
#include "vcabook.h"

namespace {

class VCardAddressBook : public BookCardsFixture {
protected:
    static OVIAPI_AddressBookEntry blank()
    {
        OVIAPI_AddressBookEntry e;
        memset(&e, 0, sizeof e);
        return e;
    }

    std::string exportEntry(const OVIAPI_AddressBookEntry &e, ERRCODE expected = 0)
    {
        char *text = nullptr;
        U32 length = 99;
        EXPECT_EQ(expected, GetVCardStreamFromABRecID(book.session(), ctx, &e, &text, &length));
        std::string out = text ? text : "";
        EXPECT_EQ(out.size(), (size_t)length);
        free(text);
        return out;
    }

    struct Result {
        ERRCODE rc = 0;
        U16 skipped = 0;
        U32 quota = 0;
        std::vector<OVIAPI_AddressBookEntry> entries;
    };

    Result importText(const std::string &text, U32 quota = 50)
    {
        Result r;
        HLIST list = nullptr;
        r.quota = quota;
        r.rc = GetNewABRecIDsFromVCardStream(book.session(), ctx, text.data(), &abId, (U32)text.size(),
                                             &list, &r.skipped, &r.quota);
        if (list) {
            OVIAPI_xFHId id;
            for (ERRCODE rc = MV_ListGetFirst(list, &id, nullptr); rc == 0;
                 rc = MV_ListGetNext(list, &id, nullptr))
                r.entries.push_back(book.entries.at(id.HolderNumber));
            MV_ListDestroy(&list);
        }
        return r;
    }

    OVIAPI_AddressBookEntry importOne(const std::string &lf)
    {
        Result r = importText(hvtest::Crlf("BEGIN:VCARD\n" + lf + "END:VCARD\n"));
        EXPECT_EQ(0u, r.rc);
        EXPECT_EQ(1u, r.entries.size());
        return r.entries.empty() ? blank() : r.entries[0];
    }

    OVIAPI_AddressBookEntry rich()
    {
        OVIAPI_AddressBookEntry e = blank();
        strcpy(e.LastName, "Smith");
        strcpy(e.FirstName, "John");
        strcpy(e.AliasName, "P");
        e.Security = 1;
        e.PersonalInfo.BirthDay = {29, 5, 1998};
        strcpy(e.BusinessAddress.Address, "1 Main St");
        strcpy(e.BusinessAddress.City, "Springfield");
        strcpy(e.BusinessAddress.Zip, "12345");
        strcpy(e.BusinessInfo.JobTitle, "Engineer");
        strcpy(e.BusinessInfo.Company, "Acme");
        strcpy(e.BusinessInfo.Department, "Sales");
        strcpy(e.PhoneNumbers.Business.Country, "1");
        strcpy(e.PhoneNumbers.Business.Area, "555");
        strcpy(e.PhoneNumbers.Business.Phone, "1234");
        strcpy(e.PhoneNumbers.Extension, "12");
        strcpy(e.PhoneNumbers.Home.Phone, "999");
        strcpy(e.EMAddress1, "js@acme.com");
        strcpy(e.WebPage1, "http://acme.com");
        strcpy(e.ISO8601_TimeZone, "-0500");
        e.GeneralNotes = book.addStream("Line1\r\nLine2 =x");
        e.BitmapStream = book.addStream("R0lGAA==");
        e.BitmapType = 1;
        return e;
    }
};

const char *kRichCard =
    "BEGIN:VCARD\n"
    "X-VRX-AB_VERSION:1\n"
    "X_VRX-AB_TEL_HOME:;;999;\n"
    "X_VRX-AB_TEL_BUSINESS:1;555;1234;12\n"
    "X_VRX-AB_EMAIL1:js@acme.com\n"
    "X_VRX-AB_WEB1:http\\://acme.com\n"
    "X-VRX-AB_FLAGS2:0\n"
    "X-VRX-AB_FLAGS:0\n"
    "X-VRX-AB_SECURITY:1\n"
    "URL:http://acme.com\n"
    "ORG:Acme;Sales;\n"
    "TITLE:Engineer\n"
    "TZ:-0500\n"
    "EMAIL;INTERNET:js@acme.com\n"
    "TEL;VOICE;PREF;HOME:999\n"
    "TEL;VOICE;PREF;WORK:15551234\n"
    "ADR;WORK:;;1 Main St;Springfield;;12345;\n"
    "BDAY:19980629\n"
    "NOTE;ENCODING=QUOTED-PRINTABLE;X-VRX-TYPE=General:Line1=0D=0ALine2 =3Dx\n"
    "PHOTO;GIF;ENCODING=BASE64:R0lGAA==\n"
    "\n"
    "N;ENCODING=QUOTED-PRINTABLE:Smith;John;P\n"
    "FN;ENCODING=QUOTED-PRINTABLE:John P Smith\n"
    "REV:<now>\n"
    "VERSION:2.1\n"
    "END:VCARD\n";

TEST_F(VCardAddressBook, ExportBytes)
{
    EXPECT_EQ(hvtest::Crlf(kRichCard), fixRev(exportEntry(rich())));
}

TEST_F(VCardAddressBook, ExportImportExportRoundTrip)
{
    std::string first = exportEntry(rich());
    Result r = importText(first);
    ASSERT_EQ(0u, r.rc);
    ASSERT_EQ(1u, r.entries.size());
    const OVIAPI_AddressBookEntry &e = r.entries[0];
    EXPECT_STREQ("Smith", e.LastName);
    EXPECT_STREQ("John", e.FirstName);
    EXPECT_STREQ("P", e.AliasName);
    EXPECT_EQ(300, e.xOwnerId.ItemId);
    EXPECT_EQ(7, e.xOwnerId.NodeId);
    EXPECT_EQ(55u, e.xABId.ABId);
    EXPECT_STREQ("1", e.PhoneNumbers.Business.Country);
    EXPECT_STREQ("555", e.PhoneNumbers.Business.Area);
    EXPECT_STREQ("1234", e.PhoneNumbers.Business.Phone);
    EXPECT_STREQ("12", e.PhoneNumbers.Extension);
    EXPECT_STREQ("999", e.PhoneNumbers.Home.Phone);
    EXPECT_STREQ("", e.PhoneNumbers.Home2.Phone);
    EXPECT_STREQ("1 Main St", e.BusinessAddress.Address);
    EXPECT_STREQ("12345", e.BusinessAddress.Zip);
    EXPECT_EQ(1u, e.BitmapType);
    EXPECT_EQ("R0lGAA==", book.streams.at(e.BitmapStream));
    EXPECT_EQ("Line1\r\nLine2 =x", book.streams.at(e.GeneralNotes));
    EXPECT_EQ(0u, e.PersonalInfo.Notes);
    EXPECT_EQ(0u, e.MailType);            /* the e-mail came from its extension */
    std::string second = exportEntry(e);
    EXPECT_EQ(fixRev(first), fixRev(second));
}

/* An entry with accents, a street of two lines, a company holding quotation
** marks and a ';', and a long accented note. */
OVIAPI_AddressBookEntry awkward()
{
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, "M\xfcller");
    strcpy(e.FirstName, "J\xfcrgen");
    strcpy(e.BusinessAddress.Address, "Hof 2\nGartenhaus");
    strcpy(e.BusinessAddress.City, "K\xf6ln");
    strcpy(e.BusinessAddress.Zip, "50667");
    strcpy(e.BusinessAddress.Country, "Deutschland");
    strcpy(e.BusinessInfo.Company, "5\" & \"Best\" Tools; GmbH");
    strcpy(e.BusinessInfo.Department, "Verkauf");
    strcpy(e.PhoneNumbers.Business.Phone, "0221 1");
    return e;
}

TEST_F(VCardAddressBook, AwkwardTextsComeBackAsTheyWent)
{
    OVIAPI_AddressBookEntry in = awkward();
    std::string text = exportEntry(in);
    /* a line break is never raw inside a value; soft breaks are "=" CR LF */
    EXPECT_NE(std::string::npos, text.find("ADR;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE;WORK:;;Hof 2=0AGartenha=\r\nus;K=F6ln;;50667;Deutschland\r\n")) << text;
    EXPECT_EQ(std::string::npos, text.find("=\r\n ")) << text;
    EXPECT_NE(std::string::npos, text.find("\r\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=FCrgen\r\n")) << text;
    Result r = importText(text);
    ASSERT_EQ(0u, r.rc);
    ASSERT_EQ(1u, r.entries.size());
    const OVIAPI_AddressBookEntry &e = r.entries[0];
    EXPECT_STREQ("M\xfcller", e.LastName);
    EXPECT_STREQ("J\xfcrgen", e.FirstName);
    EXPECT_STREQ("Hof 2\nGartenhaus", e.BusinessAddress.Address);
    EXPECT_STREQ("K\xf6ln", e.BusinessAddress.City);
    EXPECT_STREQ("50667", e.BusinessAddress.Zip);
    EXPECT_STREQ("Deutschland", e.BusinessAddress.Country);
    EXPECT_STREQ("5\" & \"Best\" Tools; GmbH", e.BusinessInfo.Company);
    EXPECT_STREQ("Verkauf", e.BusinessInfo.Department);
    EXPECT_STREQ("0221 1", e.PhoneNumbers.Business.Phone);
    EXPECT_EQ(fixRev(text), fixRev(exportEntry(e)));
}

TEST_F(VCardAddressBook, AnOutsideReaderReadsTheAwkwardTexts)
{
    const std::string file = ::testing::TempDir() + "awkward" + std::to_string(getpid()) + ".vcf";
    std::ofstream(file, std::ios::binary) << exportEntry(awkward());
    std::vector<std::string> lines;
    std::string output;
    vobjecttest::Result read = vobjecttest::Read("vcard", file, lines, output);
    std::remove(file.c_str());
    SKIP_WITHOUT_VOBJECT(read);
    ASSERT_EQ(vobjecttest::kRead, read) << output;
    auto has = [&](const std::string &line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("VCARD.ADR|;;Hof 2\\nGartenhaus;K\xf6ln;;50667;Deutschland")) << output;
    EXPECT_TRUE(has("VCARD.N|M\xfcller;J\xfcrgen;;;")) << output;
    EXPECT_TRUE(has("VCARD.FN|J\xfcrgen M\xfcller")) << output;
    EXPECT_TRUE(has("VCARD.ORG|5\" & \"Best\" Tools; GmbH;Verkauf")) << output;
    EXPECT_TRUE(has("VCARD.TEL|0221 1")) << output;
}

/* Long values without a blank, at every length about the line's end: no
** line is longer than 75 characters, none is folded inside a plain value
** (our 2.1 reader keeps the blank of such a fold), and each comes back
** whole; python3-vobject reads the longest the same. */
TEST_F(VCardAddressBook, LongValuesAreNeverFoldedInsideAWord)
{
    std::string last;
    for (size_t n = 60; n < 128; n++) {
        OVIAPI_AddressBookEntry e = blank();
        strcpy(e.LastName, "Lang");
        const std::string url = "http://example.com/" + std::string(n - 19, 'a');
        strcpy(e.WebPage1, url.c_str());
        const std::string text = exportEntry(e);
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find("\r\n", at);
            ASSERT_NE(std::string::npos, end);
            EXPECT_LE(end - at, 75u) << n << ": " << text.substr(at, end - at);
            EXPECT_TRUE(end == at || text[at] != ' ') << n << ": a plain value folded:\n" << text;
            at = end + 2;
        }
        Result r = importText(text);
        ASSERT_EQ(1u, r.entries.size());
        EXPECT_EQ(url, r.entries[0].WebPage1) << n;
        last = text;
    }
    /* the bytes of one at the line's end: URL: and 71 characters */
    OVIAPI_AddressBookEntry e = blank();
    strcpy(e.LastName, "Lang");
    strcpy(e.WebPage1, ("http://example.com/" + std::string(52, 'a')).c_str());
    EXPECT_NE(std::string::npos, exportEntry(e).find("\r\nURL;ENCODING=QUOTED-PRINTABLE:http://example.com/" +
                                                     std::string(23, 'a') + "=\r\n" + std::string(29, 'a') +
                                                     "\r\n"));
    const std::string file = ::testing::TempDir() + "long" + std::to_string(getpid()) + ".vcf";
    std::ofstream(file, std::ios::binary) << last;
    std::vector<std::string> lines;
    std::string output;
    vobjecttest::Result read = vobjecttest::Read("vcard", file, lines, output);
    std::remove(file.c_str());
    SKIP_WITHOUT_VOBJECT(read);
    ASSERT_EQ(vobjecttest::kRead, read) << output;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "VCARD.URL|http://example.com/" + std::string(108, 'a')),
              lines.end()) << output;
}

TEST_F(VCardAddressBook, ExportNames)
{
    OVIAPI_AddressBookEntry e = blank();
    strcpy(e.LastName, " ");
    strcpy(e.FirstName, "Ann");
    std::string t = exportEntry(e);
    EXPECT_NE(std::string::npos, t.find("\r\nFN;ENCODING=QUOTED-PRINTABLE:Ann\r\n"));
    EXPECT_NE(std::string::npos, t.find("\r\nN;ENCODING=QUOTED-PRINTABLE:;Ann\r\n"));
    strcpy(e.FirstName, ";x");
    t = exportEntry(e);
    EXPECT_NE(std::string::npos, t.find("\r\nFN;ENCODING=QUOTED-PRINTABLE:\\;x\r\n"));
    EXPECT_NE(std::string::npos, t.find("\r\nN;ENCODING=QUOTED-PRINTABLE:;\\;x\r\n"));
}

TEST_F(VCardAddressBook, ExportTelephonesAndOrganisation)
{
    OVIAPI_AddressBookEntry e = blank();
    strcpy(e.PhoneNumbers.Business2.Phone, "2");
    strcpy(e.PhoneNumbers.Fax.Country, "44");
    strcpy(e.PhoneNumbers.Fax.Area, "20");             /* no number: no TEL */
    strcpy(e.PhoneNumbers.Fax2.Phone, "5");
    strcpy(e.PhoneNumbers.Mobile.Phone, "6");
    strcpy(e.PhoneNumbers.Mobile2.Phone, "7");
    strcpy(e.PhoneNumbers.Pager.Phone, "8");
    strcpy(e.PhoneNumbers.Assistant.Phone, "9");
    strcpy(e.BusinessInfo.Department, "Sales");
    std::string t = exportEntry(e);
    EXPECT_NE(std::string::npos, t.find("\r\nTEL;VOICE;PREF;WORK:2\r\n"));
    EXPECT_NE(std::string::npos, t.find("\r\nTEL;PREF;FAX;WORK:5\r\n"));
    EXPECT_NE(std::string::npos, t.find("\r\nTEL;PREF;CELL;WORK:6\r\n"));
    EXPECT_NE(std::string::npos, t.find("\r\nTEL;CELL;WORK:7\r\n"));
    EXPECT_NE(std::string::npos, t.find("\r\nTEL;PAGER;WORK:8\r\n"));
    EXPECT_NE(std::string::npos, t.find("\r\nTEL;WORK:9\r\n"));
    EXPECT_EQ(std::string::npos, t.find("TEL;FAX;WORK:4420"));
    EXPECT_NE(std::string::npos, t.find("\r\nX_VRX-AB_TEL_FAX:44;20;;\r\n"));
    EXPECT_NE(std::string::npos, t.find("\r\nORG:;Sales;\r\n"));
    e.BusinessInfo.Department[0] = '\0';
    EXPECT_EQ(std::string::npos, exportEntry(e).find("ORG:"));
}

TEST_F(VCardAddressBook, ExportPictureAllBytesAndUnknownKind)
{
    OVIAPI_AddressBookEntry e = blank();
    strcpy(e.FirstName, "P");
    strcpy(e.EMAddress1, "p@x");                          /* a row after the picture */
    e.BitmapStream = book.addStream("AAEAAgA=");          /* 00 01 00 02 00 */
    e.BitmapType = 12;
    EXPECT_NE(std::string::npos, exportEntry(e).find("\r\nPHOTO;JPEG;ENCODING=BASE64:AAEAAgA=\r\n\r\n"));
    /* A kind without a name: the PHOTO stays without TYPE; later rows
    ** succeed, so the export does too. */
    e.BitmapType = 18;
    std::string t = exportEntry(e);
    EXPECT_NE(std::string::npos, t.find("\r\nPHOTO;ENCODING=BASE64:AAEAAgA=\r\n\r\n"));
    /* A picture that is not Base64 is left out. */
    e.BitmapStream = book.addStream("AA A=");
    e.BitmapType = 1;
    EXPECT_EQ(std::string::npos, exportEntry(e).find("PHOTO"));
    /* With no row after it, the picture's failure is the export's. */
    e.EMAddress1[0] = '\0';
    exportEntry(e, 99712);
    e.BitmapStream = book.addStream("AAEAAgA=");
    e.BitmapType = 18;
    exportEntry(e, 101658);
}

TEST_F(VCardAddressBook, ExportFailureClearsTheText)
{
    OVIAPI_AddressBookEntry e = blank();
    strcpy(e.FirstName, "P");
    e.PersonalInfo.Notes = 4711;                          /* no such stream */
    char *text = strdup("old");
    U32 length = 5;
    EXPECT_EQ(0x13297u, GetVCardStreamFromABRecID(book.session(), ctx, &e, &text, &length));
    EXPECT_EQ(nullptr, text);
    EXPECT_EQ(0u, length);
    EXPECT_EQ(101656u, GetVCardStreamFromABRecID(book.session(), nullptr, &e, &text, &length));
}

TEST_F(VCardAddressBook, ExportOnServerSessionWritesEmptyNotes)
{
    book.local = false;
    OVIAPI_AddressBookEntry e = blank();
    strcpy(e.FirstName, "P");
    e.GeneralNotes = 1;
    e.PersonalInfo.Notes = 2;
    std::string t = exportEntry(e);
    EXPECT_NE(std::string::npos, t.find("\r\nNOTE;ENCODING=QUOTED-PRINTABLE;X-VRX-TYPE=General:\r\n"));
    EXPECT_NE(std::string::npos, t.find("\r\nNOTE;ENCODING=QUOTED-PRINTABLE;X-VRX-TYPE=Personal:\r\n"));
}

TEST_F(VCardAddressBook, PictureKindsKeepTheirKindBothWays)
{
    for (U16 kind = 1; kind <= 16; kind++) {
        OVIAPI_AddressBookEntry e = blank();
        strcpy(e.FirstName, "P");
        e.BitmapStream = book.addStream("AAEC");
        e.BitmapType = kind;
        Result r = importText(exportEntry(e));
        ASSERT_EQ(1u, r.entries.size());
        EXPECT_EQ(kind, r.entries[0].BitmapType) << "kind " << kind;
        EXPECT_EQ("AAEC", book.streams.at(r.entries[0].BitmapStream));
    }
}

struct PhotoCase {
    const char *name;
    const char *line;
    U16 kind;                   /* 0: not stored */
};

void PrintTo(const PhotoCase &c, std::ostream *os) { *os << c.name; }

class VCardPhotoImport : public VCardAddressBook, public ::testing::WithParamInterface<PhotoCase> {};

TEST_P(VCardPhotoImport, Kind)
{
    OVIAPI_AddressBookEntry e = importOne(std::string("FN:A\n") + GetParam().line + "\n");
    EXPECT_EQ(GetParam().kind, e.BitmapType);
    EXPECT_EQ(GetParam().kind != 0, e.BitmapStream != 0);
}

INSTANTIATE_TEST_SUITE_P(Table, VCardPhotoImport, ::testing::Values(
    PhotoCase{"Gif", "PHOTO;TYPE=GIF;ENCODING=BASE64:R0lG", 1},
    PhotoCase{"Bmp", "PHOTO;BMP;ENCODING=BASE64:R0lG", 5},
    PhotoCase{"Pmb", "PHOTO;PMB;ENCODING=BASE64:R0lG", 7},
    PhotoCase{"QuickTime", "PHOTO;QTIME;ENCODING=BASE64:R0lG", 16},
    PhotoCase{"Extension", "PHOTO;TYPE=X-PNG;ENCODING=BASE64:R0lG", 1},
    PhotoCase{"NoType", "PHOTO;ENCODING=BASE64:R0lG", 0},
    PhotoCase{"TypeWithoutCode", "PHOTO;TYPE=WEBP;ENCODING=BASE64:R0lG", 0},
    PhotoCase{"Png", "PHOTO;TYPE=PNG;ENCODING=BASE64:R0lG", 17},
    /* Lines come in reverse: the JPEG line is the first PHOTO with a TYPE. */
    PhotoCase{"FirstWithTypeDecides", "PHOTO;ENCODING=BASE64:R0lG\nPHOTO;GIF;ENCODING=BASE64:R0lG\n"
                                      "PHOTO;JPEG;ENCODING=BASE64:R0lG", 12},
    PhotoCase{"FirstWithTypeUnknown", "PHOTO;GIF;ENCODING=BASE64:R0lG\nPHOTO;WEBP;ENCODING=BASE64:R0lG", 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(VCardAddressBook, ImportNames)
{
    OVIAPI_AddressBookEntry e = importOne("N:Smith;John;P;Dr.;Jr.\n");
    EXPECT_STREQ("Smith", e.LastName);
    EXPECT_STREQ("John", e.FirstName);
    EXPECT_STREQ("P", e.AliasName);
    e = importOne("N:Smith\n");
    EXPECT_STREQ("Smith", e.LastName);
    EXPECT_STREQ(" ", e.FirstName);
    e = importOne("FN:John Paul Smith\n");
    EXPECT_STREQ("John", e.FirstName);
    EXPECT_STREQ("Paul Smith", e.LastName);
    e = importOne("FN:Cher\n");
    EXPECT_STREQ("Cher", e.FirstName);
    EXPECT_STREQ(" ", e.LastName);
    e = importOne("N:a;b;c;d;e;f;g;h;i;j;k\nTITLE:t\n");     /* 11 parts: none taken */
    EXPECT_STREQ(" ", e.LastName);
    std::string longName(41, 'L');
    e = importOne("N:" + longName + "\n");
    EXPECT_EQ(std::string(40, 'L'), e.LastName);
}

TEST_F(VCardAddressBook, ImportTelephonesAndMail)
{
    /* one number fills one field: a home number is Home Phone 1 */
    OVIAPI_AddressBookEntry e = importOne("TEL;HOME;VOICE;PREF:123\n");
    EXPECT_STREQ("123", e.PhoneNumbers.Home.Phone);
    EXPECT_STREQ("", e.PhoneNumbers.Home2.Phone);
    e = importOne("TEL;HOME;VOICE:123\n");
    EXPECT_STREQ("123", e.PhoneNumbers.Home.Phone);
    EXPECT_STREQ("", e.PhoneNumbers.Home2.Phone);
    e = importOne("TEL;WORK:1\nTEL;WORK;VOICE:2\nTEL;VOICE;WORK:3\nTEL;FAX;WORK:4\n"
                  "TEL;CELL;WORK:5\nTEL;PAGER;WORK:6\n");
    EXPECT_STREQ("1", e.PhoneNumbers.Business.Phone);   /* the first lines fill the fields */
    EXPECT_STREQ("2", e.PhoneNumbers.Business2.Phone);
    ASSERT_EQ(1u, VCARD_LastImportChanges().size());
    EXPECT_EQ(1u, VCARD_LastImportChanges()[0].phonesLeft) << "the third business number is counted";
    EXPECT_STREQ("4", e.PhoneNumbers.Fax.Phone);
    EXPECT_STREQ("5", e.PhoneNumbers.Mobile.Phone);
    EXPECT_STREQ("6", e.PhoneNumbers.Pager.Phone);
    EXPECT_STREQ("", e.PhoneNumbers.Home.Phone);
    e = importOne("EMAIL;INTERNET:a\nEMAIL;TYPE=INTERNET:b\n");   /* the card's first is E-Mail 1 */
    EXPECT_STREQ("a", e.EMAddress1);
    EXPECT_STREQ("b", e.EMAddress2);
    EXPECT_EQ(3u, e.MailType);
    e = importOne("EMAIL:c\n");                            /* INTERNET by default */
    EXPECT_STREQ("c", e.EMAddress1);
}

TEST_F(VCardAddressBook, PhonesOfOtherProgramsGoToTheKindTheirParametersName)
{
    /* a phone's 2.1 card */
    OVIAPI_AddressBookEntry e = importOne("VERSION:2.1\nN:Meier;Anna\nTEL;CELL:+49 170 1\nTEL;HOME:+49 30 2\n"
                                          "TEL;WORK:+49 30 3\nTEL;FAX:+49 30 4\nTEL;PREF;CELL;VOICE:+49 171 5\n"
                                          "TEL:+49 30 6\n");
    const auto &t = e.PhoneNumbers;
    EXPECT_STREQ("+49 171 5", t.Mobile.Phone) << "the preferred number first";
    EXPECT_STREQ("+49 170 1", t.Mobile2.Phone);
    EXPECT_STREQ("+49 30 2", t.Home.Phone);
    EXPECT_STREQ("+49 30 3", t.Business.Phone);
    EXPECT_STREQ("+49 30 6", t.Business2.Phone);
    EXPECT_STREQ("+49 30 4", t.Fax.Phone);
    /* an address-book service's 3.0 card: TYPE= lists, in either case */
    e = importOne("VERSION:3.0\nN:Meier;Anna\nTEL;TYPE=cell,voice:111\nTEL;TYPE=HOME;TYPE=VOICE:222\n"
                  "TEL;TYPE=work:333\nTEL;TYPE=WORK,FAX:444\nTEL;TYPE=pager:555\n");
    EXPECT_STREQ("111", e.PhoneNumbers.Mobile.Phone);
    EXPECT_STREQ("222", e.PhoneNumbers.Home.Phone);
    EXPECT_STREQ("", e.PhoneNumbers.Home2.Phone);
    EXPECT_STREQ("333", e.PhoneNumbers.Business.Phone);
    EXPECT_STREQ("444", e.PhoneNumbers.Fax.Phone);
    EXPECT_STREQ("555", e.PhoneNumbers.Pager.Phone);
    /* exact matches first, as before; a number is placed once; a full kind takes no more */
    e = importOne("TEL;VOICE;WORK:1\nTEL;WORK:2\nTEL;WORK:3\nTEL;CELL:1\n");
    EXPECT_STREQ("1", e.PhoneNumbers.Business.Phone);
    EXPECT_STREQ("2", e.PhoneNumbers.Business2.Phone);
    EXPECT_STREQ("", e.PhoneNumbers.Mobile.Phone);
}

/* Labelled dates and related names: what the entry holds a field for
** comes in once, the rest is counted; our own extension properties win. */
TEST_F(VCardAddressBook, LabelledDatesAndNamesFillTheirFieldsOnceAndTheRestIsCounted)
{
    const struct {
        const char *why, *lines, *spouse;
        U16 anniversaryYear, date1Year;
        const char *date1Info;
        U32 datesLeft, namesLeft;
        std::vector<std::string> unread;   /* of those left out, the values that do not read */
    } rows[] = {
        {"a date without its year", "VERSION:3.0\nN:A;B\nitem1.X-ABDATE;X-APPLE-OMIT-YEAR=1604:1604-09-10\n"
         "item1.X-ABLabel:_$!<Anniversary>!$_\n", "", 0, 0, "", 1, 0, {}},
        {"a second anniversary", "VERSION:3.0\nN:A;B\nitem1.X-ABDATE:2005-09-10\nitem1.X-ABLabel:_$!<Anniversary>!$_\n"
         "X-ANNIVERSARY:2006-01-01\n", "", 2005, 0, "", 1, 0, {}},
        {"an Apple anniversary after the plain one goes to Date 1", "VERSION:3.0\nN:A;B\nX-ANNIVERSARY:2006-01-01\n"
         "item1.X-ABDATE:2005-09-10\nitem1.X-ABLabel:_$!<Anniversary>!$_\n", "", 2006, 2005, "Anniversary", 0, 0, {}},
        {"a date that does not read", "VERSION:3.0\nN:A;B\nX-ANNIVERSARY:soon\n", "", 0, 0, "", 1, 0,
         {"X-ANNIVERSARY:soon"}},
        {"4.0's date without its year", "VERSION:4.0\nN:A;B\nANNIVERSARY:--0618\nBDAY:--0415\n", "", 0, 0, "", 2, 0,
         {"BDAY:--0415", "ANNIVERSARY:--0618"}},
        {"4.0's spouse by the other card", "VERSION:4.0\nN:A;B\nRELATED;TYPE=spouse:urn:uuid:1-2\n", "", 0, 0, "", 0, 1,
         {"RELATED:urn:uuid:1-2"}},
        {"4.0's friend, which has no field", "VERSION:4.0\nN:A;B\nRELATED;TYPE=friend;VALUE=text:Ola\n", "", 0, 0, "",
         0, 1, {}},
        {"the same spouse twice", "VERSION:3.0\nN:A;B\nX-SPOUSE:Jane\nitem1.X-ABRELATEDNAMES:Jane\n"
         "item1.X-ABLabel:_$!<Spouse>!$_\n", "Jane", 0, 0, "", 0, 0, {}},
        {"two spouses", "VERSION:3.0\nN:A;B\nX-SPOUSE:Jane\nX-EVOLUTION-SPOUSE:Joan\n", "Jane", 0, 0, "", 0, 1, {}},
        {"a name without a label", "VERSION:3.0\nN:A;B\nitem1.X-ABRELATEDNAMES:Kim\n", "", 0, 0, "", 0, 1, {}},
        {"our own spouse first", "VERSION:2.1\nN:A;B\nX-VRX-AB_VERSION:1\nX-VRX-AB_SpouseName:Ann\nX-SPOUSE:Eva\n", "Ann", 0, 0, "", 0, 1, {}},
        {"escapes of 3.0 undone", "VERSION:3.0\nN:A;B\nX-SPOUSE:Berg\\, Jane\n", "Berg, Jane", 0, 0, "", 0, 0, {}},
    };
    for (const auto &r : rows) {
        OVIAPI_AddressBookEntry e = importOne(r.lines);
        const OVIAPI_PersonalInfo &p = e.PersonalInfo;
        EXPECT_STREQ(r.spouse, p.SpouseName) << r.why;
        EXPECT_EQ(r.anniversaryYear, p.Anniversary.Year) << r.why;
        EXPECT_EQ(r.date1Year, p.Date1.Year) << r.why;
        EXPECT_STREQ(r.date1Info, p.Date1Info) << r.why;
        const std::vector<VCARD_CardChange> &changes = VCARD_LastImportChanges();
        EXPECT_EQ(r.datesLeft, changes.empty() ? 0u : changes[0].datesLeft) << r.why;
        EXPECT_EQ(r.namesLeft, changes.empty() ? 0u : changes[0].namesLeft) << r.why;
        EXPECT_EQ(r.unread, changes.empty() ? std::vector<std::string>() : changes[0].unread) << r.why;
        U32 datesUnread = 0, namesUnread = 0;
        for (const std::string &u : r.unread) (u.find("RELATED") == 0 ? namesUnread : datesUnread)++;
        EXPECT_EQ(datesUnread, changes.empty() ? 0u : changes[0].datesUnread) << r.why;
        EXPECT_EQ(namesUnread, changes.empty() ? 0u : changes[0].namesUnread) << r.why;
    }
}

TEST_F(VCardAddressBook, ThreePointZeroNoteAndBirthday)
{
    OVIAPI_AddressBookEntry e = importOne("VERSION:3.0\nN:Meier;Anna\nBDAY:1975-04-23\nNOTE:Met at the fair\\, 2026\n");
    EXPECT_EQ(23, e.PersonalInfo.BirthDay.Day);
    EXPECT_EQ(3, e.PersonalInfo.BirthDay.Month);
    EXPECT_EQ(1975, e.PersonalInfo.BirthDay.Year);
    ASSERT_NE(0u, e.GeneralNotes);
    EXPECT_EQ("Met at the fair, 2026", book.streams.at(e.GeneralNotes));
    e = importOne("VERSION:3.0\nN:M;A\nNOTE:Floor 2\\nRoom 5\\; ring\n");
    EXPECT_EQ("Floor 2\r\nRoom 5; ring", book.streams.at(e.GeneralNotes));
    e = importOne("VERSION:3.0\nN:M;A\nBDAY:1975-04-23T00:00:00Z\nNOTE;CHARSET=UTF-8:Caf\xc3\xa9\n");
    EXPECT_EQ(1975, e.PersonalInfo.BirthDay.Year);
    EXPECT_EQ("Caf\xe9", book.streams.at(e.GeneralNotes));
    /* our own typed note still goes where its type says */
    e = importOne("N:M;A\nNOTE;X-VRX-TYPE=Personal:p\nNOTE:g\n");
    EXPECT_EQ("p", book.streams.at(e.PersonalInfo.Notes));
    EXPECT_EQ("g", book.streams.at(e.GeneralNotes));
    e = importOne("N:M;A\nBDAY:--0423\n");                 /* no year: left out */
    EXPECT_EQ(0, e.PersonalInfo.BirthDay.Year);
}

TEST_F(VCardAddressBook, ImportDatesAddressesAndTexts)
{
    OVIAPI_AddressBookEntry e = importOne("BDAY:19980629\nREV:19910102\n");
    EXPECT_EQ(29, e.PersonalInfo.BirthDay.Day);
    EXPECT_EQ(5, e.PersonalInfo.BirthDay.Month);
    EXPECT_EQ(1998, e.PersonalInfo.BirthDay.Year);
    EXPECT_EQ(1440u, e.TimeStamp);
    e = importOne("REV:19980513T183000Z\n");
    EXPECT_EQ(0u, e.TimeStamp);
    e = importOne("ADR;HOME:box;ext;street\n");
    EXPECT_STREQ("boxextstreet", e.HomeAddress.Address);
    EXPECT_STREQ("", e.HomeAddress.City);
    EXPECT_STREQ("", e.HomeAddress.Country);
    e = importOne("ADR:;;1 Way;Town;ST;999;Land\n");       /* WORK by default */
    EXPECT_STREQ("1 Way", e.BusinessAddress.Address);
    EXPECT_STREQ("Town", e.BusinessAddress.City);
    EXPECT_STREQ("ST", e.BusinessAddress.State);
    EXPECT_STREQ("999", e.BusinessAddress.Zip);
    EXPECT_STREQ("Land", e.BusinessAddress.Country);
    e = importOne("ORG:Acme\\;Co;Dev\nTITLE:Boss\nTZ:+0100\nURL:u1\nURL:u2\n");
    EXPECT_STREQ("Acme;Co", e.BusinessInfo.Company);
    EXPECT_STREQ("Dev", e.BusinessInfo.Department);
    EXPECT_STREQ("Boss", e.BusinessInfo.JobTitle);
    EXPECT_STREQ("+0100", e.ISO8601_TimeZone);
    EXPECT_STREQ("u1", e.WebPage1);                     /* in file order */
    EXPECT_STREQ("u2", e.WebPage2);
}

TEST_F(VCardAddressBook, ImportNotes)
{
    OVIAPI_AddressBookEntry e = importOne("FN:A\nNOTE:plain\n"
                                          "NOTE;X-VRX-TYPE=Personal;ENCODING=QUOTED-PRINTABLE:p=3D1\n");
    ASSERT_NE(0u, e.GeneralNotes);                         /* an untyped note is the general one */
    EXPECT_EQ("plain", book.streams.at(e.GeneralNotes));
    ASSERT_NE(0u, e.PersonalInfo.Notes);
    EXPECT_EQ("p=1", book.streams.at(e.PersonalInfo.Notes));
    e = importOne("FN:A\nNOTE;X-VRX-TYPE=General:g\n");
    ASSERT_NE(0u, e.GeneralNotes);
    EXPECT_EQ("g", book.streams.at(e.GeneralNotes));
    /* A server session stores neither pictures nor notes: the entry comes
    ** in and the refusal is the result. */
    book.local = false;
    Result r = importText(hvtest::Crlf("BEGIN:VCARD\nFN:A\nNOTE;X-VRX-TYPE=General:g\nPHOTO;GIF;ENCODING=BASE64:R0lG\n"
                               "END:VCARD\n"));
    EXPECT_EQ(78449u, r.rc);
    ASSERT_EQ(1u, r.entries.size());
    EXPECT_EQ(0u, r.entries[0].GeneralNotes);
    EXPECT_EQ(0u, r.entries[0].BitmapStream);
}

TEST_F(VCardAddressBook, QuotaAndSkippedCards)
{
    std::string two = hvtest::Crlf("BEGIN:VCARD\nFN:One\nEND:VCARD\nBEGIN:VCARD\nFN:Two\nEND:VCARD\n");
    Result r = importText(two, 1);
    EXPECT_EQ(0u, r.rc);
    ASSERT_EQ(1u, r.entries.size());
    EXPECT_STREQ("One", r.entries[0].FirstName);
    EXPECT_EQ(0u, r.quota);
    r = importText(two, 5);
    EXPECT_EQ(0u, r.rc);
    ASSERT_EQ(2u, r.entries.size());
    EXPECT_STREQ("Two", r.entries[1].FirstName);
    EXPECT_EQ(3u, r.quota);
    /* A card with only VERSION gives no entry and does not use the quota. */
    r = importText(hvtest::Crlf("BEGIN:VCARD\nVERSION:2.1\nEND:VCARD\nBEGIN:VCARD\nFN:Three\nEND:VCARD\n"), 1);
    EXPECT_EQ(0u, r.rc);
    EXPECT_EQ(1u, r.skipped);
    ASSERT_EQ(1u, r.entries.size());
    EXPECT_STREQ("Three", r.entries[0].FirstName);
    /* A failed create counts as skipped, the walk goes on, and the
    ** store's code is the result. */
    book.failCreate = true;
    r = importText(two);
    EXPECT_EQ(0x13299u, r.rc);
    EXPECT_EQ(2u, r.skipped);
    EXPECT_TRUE(r.entries.empty());
}

TEST_F(VCardAddressBook, MoreThanSixteenValuesKeepTheFirstAndCountTheRest)
{
    std::string text = "BEGIN:VCARD\r\nFN:Many\r\n";
    for (int i = 0; i < 17; i++) text += "URL:u" + std::to_string(i) + "\r\n";
    text += "END:VCARD\r\n";
    OVIAPI_AddressBookEntry e;
    OVIAPI_xFHId id = {};
    U32 position = 0;
    EXPECT_EQ(101655u, VCardToAddressBook(book.session(), &abId, text.c_str(), (U32)text.size(), &e, &id,
                                          ctx, &position));
    EXPECT_EQ(text.size(), (size_t)position);
    EXPECT_STREQ("u0", e.WebPage1);      /* the card's first lines */
    EXPECT_STREQ("u1", e.WebPage2);
    ASSERT_EQ(1u, VCARD_LastImportChanges().size());
    EXPECT_EQ(15u, VCARD_LastImportChanges()[0].webLeft);
    /* The walk takes the mark as success. */
    Result r = importText(text);
    EXPECT_EQ(0u, r.rc);
    EXPECT_EQ(1u, r.entries.size());
}

TEST_F(VCardAddressBook, ImportArguments)
{
    HLIST list = nullptr;
    U16 skipped = 0;
    U32 quota = 0;
    const char *text = "BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\n";
    EXPECT_EQ(101649u, GetNewABRecIDsFromVCardStream(book.session(), ctx, text, &abId, (U32)strlen(text),
                                                     &list, &skipped, &quota));
    quota = 1;
    EXPECT_EQ(101649u, GetNewABRecIDsFromVCardStream(book.session(), ctx, nullptr, &abId, 10, &list,
                                                     &skipped, &quota));
    EXPECT_EQ(nullptr, list);
    /* A list handed in is emptied first; a text with its NUL is taken as is. */
    ASSERT_EQ(0u, MV_ListCreate(&list, sizeof(OVIAPI_xFHId), 0, 0x80, nullptr, nullptr));
    OVIAPI_xFHId old = {9, 0, 9, 9};
    MV_ListAddTo(list, &old, nullptr);
    EXPECT_EQ(0u, GetNewABRecIDsFromVCardStream(book.session(), ctx, text, &abId, (U32)strlen(text) + 1,
                                                &list, &skipped, &quota));
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    EXPECT_EQ(1u, n);
    MV_ListDestroy(&list);
}

struct DamageCase {
    const char *name;
    const char *second;         /* the card after a good one */
    ERRCODE rc;
    size_t entries;
    U16 skipped;
};

void PrintTo(const DamageCase &c, std::ostream *os) { *os << c.name; }

class VCardDamagedCards : public VCardAddressBook, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(VCardDamagedCards, EarlierCardsStay)
{
    const DamageCase &c = GetParam();
    Result r = importText(hvtest::Crlf(std::string("BEGIN:VCARD\nFN:Good\nEND:VCARD\n") + c.second));
    EXPECT_EQ(c.rc, r.rc);
    ASSERT_EQ(c.entries, r.entries.size());
    EXPECT_STREQ("Good", r.entries[0].FirstName);
    EXPECT_EQ(c.skipped, r.skipped);
}

INSTANTIATE_TEST_SUITE_P(Table, VCardDamagedCards, ::testing::Values(
    /* Text that is not a card ends the walk as the end of the text does. */
    DamageCase{"NoBegin", "FN:Stray\nEND:VCARD\n", 0, 1, 0},
    DamageCase{"BeginWithoutName", "BEGIN\nFN:Bad\nEND:VCARD\nBEGIN:VCARD\nFN:Lost\nEND:VCARD\n",
               101659, 1, 1},
    /* Foreign characters in Base64 are skipped; the card still imports. */
    DamageCase{"BadBase64", "BEGIN:VCARD\nFN:Pic\nPHOTO;GIF;ENCODING=BASE64:R0l*G!\nEND:VCARD\n", 0, 2, 0},
    DamageCase{"UnknownProperties", "BEGIN:VCARD\nFN:Odd\nFOO:bar\n;x:y\nNOTE;FLAVOR=z:n\nEND:VCARD\n",
               0, 2, 0},
    DamageCase{"NoEnd", "BEGIN:VCARD\nFN:Open\n", 0, 2, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(VCardAddressBook, DamagedCardCodes)
{
    /* The codes behind the table above, as the layers report them. */
    char *bytes = nullptr;
    S32 n = 0;
    EXPECT_EQ(99712u, VLIB_convertFromBase64("R0l*G!", &n, &bytes));
    free(bytes);
    vComponent *card = nullptr;
    EXPECT_EQ(101666u, VCARD_importObjectFromBuffer(ctx, &card, "FN:x\r\n", 6, nullptr, nullptr));
    ctx->options = VCARD_OPT_NO_DEFAULTS;
    EXPECT_EQ(101664u, VCARD_importObjectFromBuffer(ctx, &card, "BEGIN:VCARD\r\nFOO:b\r\nEND:VCARD\r\n",
                                                    31, nullptr, nullptr));
    VCARD_destroyCard(ctx, &card);
}

} // namespace

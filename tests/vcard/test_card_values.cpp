/* Values that come back as they went: a company's card without a person's
** name, a tel: URI's extension, a company name that only its character
** set's parameter pushes past the line's end, and texts of every length
** (with and without blanks, with bytes above 127) through the library's
** writer and reader and through the card export and import; python3-vobject
** reads the long ones the same. */
#include <gtest/gtest.h>

#include "support/crlf.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "book_cards_fixture.h"
#include "fakebook.h"
#include "support/value_texts.h"
#include "support/vobject_reader.h"
#include "vcabook.h"
#include "vgen.h"
#include "vobject.h"
#include "vparse.h"

namespace {

class CardValues : public BookCardsFixture {
protected:
    OVIAPI_AddressBookEntry importOne(const std::string &lf)
    {
        std::vector<OVIAPI_AddressBookEntry> got = entriesOf(hvtest::Crlf("BEGIN:VCARD\n" + lf + "END:VCARD\n"));
        EXPECT_EQ(1u, got.size());
        OVIAPI_AddressBookEntry e;
        memset(&e, 0, sizeof e);
        return got.empty() ? e : got[0];
    }
};

/* The text read by the library and written again. */
std::string Rewritten(const std::string &in)
{
    vComponent *c = nullptr;
    S32 left = (S32)in.size();
    VLIB_buildComponentFromBuffer(&c, in.c_str(), 0, &left, nullptr);
    if (!c) return "";
    S32 size = VLIB_length_vComponent(c, VLIB_PO_NOFOLD_NAME);
    std::string out((size_t)size + 1, '\0');
    VLIB_sprint_vComponent(&out[0], c, VLIB_PO_NOFOLD_NAME);
    out.resize((size_t)size);
    VLIB_destroy_vComponent(&c);
    return out;
}

std::string Text(size_t n, bool blanks, bool high) { return hvtest::ValueText(n, blanks, high); }

/* What python3-vobject reads of the text, written to a file of that name. */
vobjecttest::Result ReadByVobject(const std::string &text, const char *name, std::vector<std::string> &lines,
                                  std::string &output)
{
    const std::string file = ::testing::TempDir() + name;
    std::ofstream(file, std::ios::binary) << text;
    return vobjecttest::Read("vcard", file, lines, output);
}

/* Each physical line of text, without its CR LF. */
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> out;
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        out.push_back(text.substr(at, end - at));
    return out;
}

TEST_F(CardValues, ACompanysCardIsTheCompanysEntryWithoutAPersonsName)
{
    const struct {
        const char *name, *card, *company, *department;
    } rows[] = {
        {"4.0 KIND:org", "VERSION:4.0\nKIND:org\nFN:Acme Tools International\nTEL;VALUE=uri:tel:+49-30-1234567\n",
         "Acme Tools International", ""},
        {"4.0 KIND:org with its ORG", "VERSION:4.0\nKIND:ORG\nFN:Acme\nORG:Acme Tools;Sales\n", "Acme Tools", "Sales"},
        {"3.0 FN the ORG's name", "VERSION:3.0\nFN:Beta Werke AG\nORG:Beta Werke AG;Einkauf\n", "Beta Werke AG",
         "Einkauf"},
    };
    for (const auto &r : rows) {
        const OVIAPI_AddressBookEntry e = importOne(r.card);
        EXPECT_STREQ(" ", e.FirstName) << r.name << ": no first name made up";
        EXPECT_STREQ(" ", e.LastName) << r.name << ": no last name made up";
        EXPECT_STREQ(r.company, e.BusinessInfo.Company) << r.name;
        EXPECT_STREQ(r.department, e.BusinessInfo.Department) << r.name;
    }
    // a person's card without N still gives the person's name
    const OVIAPI_AddressBookEntry ann = importOne("VERSION:4.0\nKIND:individual\nFN:Ann Cole\nORG:Acme\n");
    EXPECT_STREQ("Ann", ann.FirstName);
    EXPECT_STREQ("Cole", ann.LastName);
    EXPECT_STREQ("Acme", ann.BusinessInfo.Company);
}

/* A work number's extension goes to its extension field; a home number has
** none, and keeps it after the number. */
TEST_F(CardValues, ATelUrisExtensionGoesToTheExtensionFieldOrStaysWithTheNumber)
{
    const OVIAPI_AddressBookEntry e =
        importOne("VERSION:4.0\nKIND:org\nFN:Acme\nTEL;VALUE=uri;TYPE=work:tel:+49-30-1234567;ext=12\n"
                  "TEL;VALUE=uri;TYPE=home:tel:+49-30-7654321;phone-context=x;ext=3\n");
    EXPECT_STREQ("+49-30-1234567", e.PhoneNumbers.Business.Phone);
    EXPECT_STREQ("12", e.PhoneNumbers.Extension);
    EXPECT_STREQ("+49-30-7654321 x3", e.PhoneNumbers.Home.Phone);
}

/* ORG of a 50-letter company with umlauts, no department, an office: 63
** characters without the character set's parameter, 82 with it. Copied and
** pasted back, every part is as it was. */
TEST_F(CardValues, ACompanyThatOnlyItsCharacterSetPushesPastTheLineComesBackWhole)
{
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, "Kern");
    const std::string company = "M\xFCller & S\xF6hne Maschinenbau Gesellschaft Gr\xFCnwalde";
    ASSERT_EQ(50u, company.size());
    strcpy(e.BusinessInfo.Company, company.c_str());
    strcpy(e.BusinessInfo.Office, "Halle 3");
    const std::string text = cardOf(e);
    for (const std::string &line : Lines(text)) {
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_TRUE(line.empty() || line[0] != ' ') << "a plain value folded:\n" << text;
    }
    EXPECT_NE(std::string::npos, text.find("\r\nORG;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller & S=F6hne")) << text;
    const std::vector<OVIAPI_AddressBookEntry> back = entriesOf(text);
    ASSERT_EQ(1u, back.size());
    EXPECT_EQ(company, back[0].BusinessInfo.Company);
    EXPECT_STREQ("", back[0].BusinessInfo.Department) << "an empty department stays empty";
    EXPECT_STREQ("Halle 3", back[0].BusinessInfo.Office);
}

/* The library's own writer and reader over NOTE values of 0 to 300
** characters in a 2.1 card, a 3.0 card and a vCalendar 1.0 event: each
** reads back as the same bytes. */
TEST(CardLibraryValues, EveryValueTheWriterWritesReadsBackTheSame)
{
    const struct {
        const char *begin, *version, *end;
    } shapes[] = {
        {"BEGIN:VCARD\r\nVERSION:2.1\r\n", "2.1", "END:VCARD\r\n"},
        {"BEGIN:VCARD\r\nVERSION:3.0\r\n", "3.0", "END:VCARD\r\n"},
        {"BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VEVENT\r\n", "1.0", "END:VEVENT\r\nEND:VCALENDAR\r\n"},
    };
    int checked = 0;
    for (const auto &shape : shapes)
        for (size_t n = 1; n <= 300; n++)
            for (int kind = 0; kind < 5; kind++) {
                const bool blanks = kind & 1, high = kind & 2 || kind == 4;
                const std::string value = kind == 4 ? hvtest::Utf8LookingText(n) : Text(n, blanks, high);
                const std::string in = std::string(shape.begin) + (high ? "NOTE;CHARSET=ISO-8859-1:" : "NOTE:") +
                                       value + "\r\n" + shape.end;
                const std::string out = Rewritten(in);
                ASSERT_FALSE(out.empty()) << in;
                vComponent *c = nullptr;
                S32 left = (S32)out.size();
                VLIB_buildComponentFromBuffer(&c, out.c_str(), 0, &left, nullptr);
                ASSERT_TRUE(c);
                const vComponent *at = c->subComponent ? c->subComponent : c;
                const vProperty *note = VLIB_get_vComponent_propertyList(at);
                while (note && strcmp(note->name, "NOTE") != 0) note = note->next;
                ASSERT_TRUE(note && note->valueList) << shape.version << " " << n << ":\n" << out;
                EXPECT_EQ(value, note->valueList->data) << shape.version << ", " << n << " characters"
                                                        << (blanks ? ", blanks" : "") << (high ? ", high" : "")
                                                        << ":\n" << out;
                if (std::string(shape.version) == "3.0") {
                    for (const std::string &line : Lines(out)) EXPECT_LE(line.size(), 75u) << line;
                }
                VLIB_destroy_vComponent(&c);
                checked++;
            }
    EXPECT_EQ(3 * 300 * 5, checked);
}

/* The card export and import (copy and paste, export and import) over
** notes of 0 to 300 characters and companies up to their field's size. */
TEST_F(CardValues, EveryTextTheCardExportWritesTheImportReadsBackTheSame)
{
    std::string longest;
    for (size_t n = 0; n <= 300; n++)
        for (int kind = 0; kind < 5; kind++) {
            const bool blanks = kind & 1, high = kind & 2;
            OVIAPI_AddressBookEntry e;
            memset(&e, 0, sizeof e);
            strcpy(e.LastName, "Kern");
            const std::string note = kind == 4 ? hvtest::Utf8LookingText(n) : Text(n, blanks, high),
                              company = kind == 4 ? hvtest::Utf8LookingText(n % 65) : Text(n % 65, blanks, high),
                              title = kind == 4 ? hvtest::Utf8LookingText(n % 33) : Text(n % 33, !blanks, high);
            if (!note.empty()) e.GeneralNotes = book.addStream(note);
            strcpy(e.BusinessInfo.Company, company.c_str());
            strcpy(e.BusinessInfo.JobTitle, title.c_str());
            const std::string text = cardOf(e);
            for (const std::string &line : Lines(text)) ASSERT_LE(line.size(), 75u) << line;
            const std::vector<OVIAPI_AddressBookEntry> back = entriesOf(text);
            ASSERT_EQ(1u, back.size()) << text;
            const OVIAPI_AddressBookEntry &b = back[0];
            const std::string got = b.GeneralNotes ? book.streams.at(b.GeneralNotes) : "";
            EXPECT_EQ(note, got) << n << (blanks ? " blanks" : "") << (high ? " high" : "") << ":\n" << text;
            EXPECT_EQ(company, b.BusinessInfo.Company) << text;
            EXPECT_EQ(title, b.BusinessInfo.JobTitle) << text;
            if (n == 300 && kind == 3) longest = text;
        }
    // python3-vobject reads the longest folded note the same
    std::vector<std::string> lines;
    std::string output;
    vobjecttest::Result read = ReadByVobject(longest, "card_values.vcf", lines, output);
    SKIP_WITHOUT_VOBJECT(read);
    ASSERT_EQ(vobjecttest::kRead, read) << output;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "VCARD.NOTE|" + Text(300, true, true)), lines.end()) << output;
}

/* python3-vobject reads the library's 3.0 folding and its unfolded 2.1
** line alike. */
TEST(CardLibraryValues, AnOutsideReaderReadsTheLibrarysLongValues)
{
    const std::string value = Text(200, false, false) + " " + Text(100, true, false);
    std::string both;
    for (const char *version : {"2.1", "3.0"}) {
        const std::string in = std::string("BEGIN:VCARD\r\nVERSION:") + version + "\r\nN:Kern;Ann\r\nFN:Ann Kern\r\nNOTE:" +
                               value + "\r\nEND:VCARD\r\n";
        both += Rewritten(in);
    }
    EXPECT_NE(std::string::npos, both.find("\r\n ")) << "the 3.0 card is folded:\n" << both;
    std::vector<std::string> lines;
    std::string output;
    vobjecttest::Result read = ReadByVobject(both, "library_values.vcf", lines, output);
    SKIP_WITHOUT_VOBJECT(read);
    ASSERT_EQ(vobjecttest::kRead, read) << output;
    EXPECT_EQ(2, std::count(lines.begin(), lines.end(), "VCARD.NOTE|" + value)) << output;
}

}  // namespace

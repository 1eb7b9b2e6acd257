/* Cards without their END:VCARD line, as other programs and hand edits
** leave them, through the vCard import the user runs: a BEGIN:VCARD line
** while a card is open ends that card, so every card comes in, the one
** without its END line as far as it goes, and the message names it by
** number and name; a card the text's end cuts off is named and not added;
** a 2.1 agent's card inside its card stays inside it. */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "vcard_import_fixture.h"

namespace logic_vcard_unended_tests {

using Fields = std::map<U32, std::string>;

/* Field ids of the entry record's field table. */
enum : U32 {
  kLast = 25001, kFirst = 25002, kBusiness = 25005, kHome = 25019, kMobile = 25025, kMail1 = 25038,
  kTitle = 25051, kCompany = 25052,
};

/* An organiser's 2.1 card, a phone's 3.0 card, a mail program's 3.0 card
** and a 4.0 card, CR LF lines; end: their END lines. */
const char kOrganiser[] =
    "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Berg;Ann\r\nFN:Ann Berg\r\nTEL;WORK;VOICE:+46 8 555 01 00\r\n"
    "EMAIL;PREF;INTERNET:ann@berg.example\r\n";
const char kPhone[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dahl;Bo;;;\r\nFN:Bo Dahl\r\nORG:Dahl AB\r\nTEL;TYPE=CELL:+46 70 222 22 22\r\n";
const char kMailer[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Example Mail//Contacts 115//EN\r\nN:Ek;Cia;;;\r\nFN:Cia Ek\r\n"
    "TITLE:Engineer\r\nEMAIL;TYPE=INTERNET:cia@ek.example\r\n";
const char kModern[] =
    "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Dan Falk\r\nN:Falk;Dan;;;\r\nTEL;VALUE=uri;TYPE=home:tel:+46-8-444-4444\r\n";
const char kEnd[] = "END:VCARD\r\n";

const Fields kAnn = {{kLast, "Berg"}, {kFirst, "Ann"}, {kBusiness, "+46 8 555 01 00"}, {kMail1, "ann@berg.example"}};
const Fields kBo = {{kLast, "Dahl"}, {kFirst, "Bo"}, {kCompany, "Dahl AB"}, {kMobile, "+46 70 222 22 22"}};
const Fields kCia = {{kLast, "Ek"}, {kFirst, "Cia"}, {kTitle, "Engineer"}, {kMail1, "cia@ek.example"}};
const Fields kDan = {{kLast, "Falk"}, {kFirst, "Dan"}, {kHome, "+46-8-444-4444"}};

struct UnendedCards : VCardImportTest {
  UnendedCards() { Room(50); }
};

TEST_F(UnendedCards, EveryCardComesInAndTheOneWithoutItsEndLineIsNamed)
{
  const std::string ann = kOrganiser, bo = kPhone, cia = kMailer, dan = kModern, end = kEnd;
  const struct {
    const char *name;
    std::string text;
    std::map<std::string, Fields> entries;   // by last name
    std::vector<std::string> warnings, errors;
  } rows[] = {
      {"the second of four without END",
       ann + end + bo + cia + end + dan + end,
       {{"Berg", kAnn}, {"Dahl", kBo}, {"Ek", kCia}, {"Falk", kDan}},
       {"Card 2 (\"Dahl, Bo\") has no END:VCARD line: it was read up to the BEGIN:VCARD line of card 3.\n"
        "4 cards were added."},
       {}},
      {"the first of three without END, a blank line before the next",
       bo + "\r\n" + ann + end + cia + end,
       {{"Berg", kAnn}, {"Dahl", kBo}, {"Ek", kCia}},
       {"Card 1 (\"Dahl, Bo\") has no END:VCARD line: it was read up to the BEGIN:VCARD line of card 2.\n"
        "3 cards were added."},
       {}},
      {"two without END, the last cut off by the text's end",
       ann + end + bo + cia + end + dan,
       {{"Berg", kAnn}, {"Dahl", kBo}, {"Ek", kCia}},
       {},
       {"Card 2 (\"Dahl, Bo\") has no END:VCARD line: it was read up to the BEGIN:VCARD line of card 3.\n"
        "The text ends inside card 4 (\"Falk, Dan\"): it has no END:VCARD line and was not added.\n"
        "3 cards were added."}},
      {"a card of no name without END",
       ann + end + "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL;TYPE=WORK:+46 8 777 77 77\r\n" + cia + end,
       {{"Berg", kAnn}, {" ", {{kBusiness, "+46 8 777 77 77"}}}, {"Ek", kCia}},
       {"Card 2 has no END:VCARD line: it was read up to the BEGIN:VCARD line of card 3.\n3 cards were added."},
       {}},
      {"a 2.1 agent's card inside its card",
       "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Berg;Ann\r\nAGENT:\r\nBEGIN:VCARD\r\nVERSION:2.1\r\nN:Moss;Tor\r\n"
       "END:VCARD\r\nEMAIL;PREF;INTERNET:ann@berg.example\r\nTEL;WORK;VOICE:+46 8 555 01 00\r\nEND:VCARD\r\n" +
           cia + end,
       {{"Berg", kAnn}, {"Ek", kCia}},
       {},
       {}},
  };
  for (const auto &r : rows) {
    book = PersonalBook(s.db, s.store.owner, r.name);
    Import imp(s.db, book, r.text.c_str());
    EXPECT_EQ(1, imp.InputEntries()) << r.name;
    EXPECT_EQ(imp.warnings, r.warnings) << r.name;
    EXPECT_EQ(imp.errors, r.errors) << r.name;
    std::map<std::string, Fields> entries;
    for (const OVIAPI_AddressBookEntry &e : Entries()) entries[e.LastName] = Texts(e);
    EXPECT_EQ(entries, r.entries) << r.name;
  }
}

}  // namespace logic_vcard_unended_tests

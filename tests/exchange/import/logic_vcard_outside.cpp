/* vCard files as other programs write them, pasted into a book through the
** vCard import the user runs: three shared contacts joined with cat, no
** line end between or after them, all come in without a word, and so do
** three a phone exported behind byte-order marks; a card ending the text
** without a line end is taken for one; a phone's
** export of a contact whose values are longer than the entry's fields, and
** of one whose values just fit, come in with the fields whole and the cut
** fields told. */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "VRX_ImportVCard.h"
#include "vcard/outside_cards.h"
#include "vcard_import_fixture.h"

namespace logic_vcard_outside_tests {

struct OutsideFiles : VCardImportTest {
  OutsideFiles() { Room(50); }
  /* Every entry's texts, by last name order. */
  std::vector<std::map<U32, std::string>> AllTexts()
  {
    std::vector<std::map<U32, std::string>> out;
    for (const OVIAPI_AddressBookEntry &e : Entries()) out.push_back(Texts(e));
    return out;
  }
  /* The text taken as vCard text, and its three cards added as the three
  ** joined contacts without a question, an error or a warning. */
  void ExpectTheThreeContactsWithoutAWord(const std::string &text)
  {
    ASSERT_NE(0, VRX_ImportVCard::CheckForPossibleVCardInBuffer(text.c_str(), static_cast<U32>(text.size()), 0))
        << "taken as vCard text";
    Import imp(s.db, book, text.c_str());
    EXPECT_EQ(1, imp.InputEntries());
    EXPECT_EQ(imp.GetCreated(), 3u);
    EXPECT_EQ(imp.errors, std::vector<std::string>{});
    EXPECT_EQ(imp.warnings, std::vector<std::string>{});
    EXPECT_EQ(imp.questions, std::vector<std::string>{});
    EXPECT_EQ(AllTexts(), outside_cards::JoinedEntries());
  }
};

TEST_F(OutsideFiles, CardsJoinedWithoutLineEndsComeInEach)
{
  ExpectTheThreeContactsWithoutAWord(outside_cards::JoinedCards());
}

TEST_F(OutsideFiles, ValuesLongerThanTheirFieldsFillThemWholeAndAreToldFieldByField)
{
  Import imp(s.db, book, outside_cards::LongValuesExport().c_str());
  EXPECT_EQ(1, imp.InputEntries());
  EXPECT_EQ(imp.errors, std::vector<std::string>{});
  EXPECT_EQ(imp.warnings, std::vector<std::string>{outside_cards::LongValuesTold()});
  const std::vector<std::map<U32, std::string>> want = outside_cards::LongValuesEntries();
  // by last name: the fitting contact's Lindqvist before Wolfeschlegel...
  EXPECT_EQ(AllTexts(), (std::vector<std::map<U32, std::string>>{want[1], want[0]}));
}

/* Three phone files behind byte-order marks, joined with cat: all three
** come in without a word, each file ending with its line end or not. */
TEST_F(OutsideFiles, CardsBehindByteOrderMarksComeInEach)
{
  for (bool ended : {true, false}) {
    SCOPED_TRACE(ended ? "each file ends with a line end" : "no line end after END:VCARD");
    book = PersonalBook(s.db, s.store.owner, ended ? "Ended files" : "Unended files");
    Room(50);
    ExpectTheThreeContactsWithoutAWord(outside_cards::MarkedCards(ended));
  }
}

/* A card behind its mark that holds nothing an entry takes is named by its
** number among the text's cards. */
TEST_F(OutsideFiles, AMarkedCardOfNothingIsNamed)
{
  const std::string text = outside_cards::MarkedContact("N:Berg;Ann;;;\r\n") + outside_cards::MarkedContact("") +
                           outside_cards::MarkedContact("N:Ek;Cia;;;\r\n");
  Import imp(s.db, book, text.c_str());
  EXPECT_EQ(1, imp.InputEntries()) << "the other cards added";
  EXPECT_EQ(Names(), (std::vector<std::string>{"Berg,Ann", "Ek,Cia"}));
  EXPECT_EQ(imp.errors, std::vector<std::string>{"2 of the 3 cards were added; 1 card had no name or other field an "
                                                 "address-book entry takes, and was left out (card 2 of the text)."});
}

/* One card whose END:VCARD is the text's last line, without a line end
** after it, as a program copies or drops it: taken for a card, and added. */
TEST_F(OutsideFiles, ACardEndingTheTextWithoutALineEndIsTakenAndAdded)
{
  const std::string text = outside_cards::SharedContact("N:Berg;Ann;;;\r\nFN:Ann Berg\r\n");
  ASSERT_EQ(text.substr(text.size() - 9), "END:VCARD");
  for (int beginOnly : {0, 1})
    EXPECT_NE(0, VRX_ImportVCard::CheckForPossibleVCardInBuffer(text.c_str(), static_cast<U32>(text.size()),
                                                                 beginOnly))
        << "begin only " << beginOnly;
  Import imp(s.db, book, text.c_str());
  EXPECT_EQ(1, imp.InputEntries());
  EXPECT_EQ(Names(), std::vector<std::string>{"Berg,Ann"});
  EXPECT_EQ(imp.errors, std::vector<std::string>{});
  EXPECT_EQ(imp.warnings, std::vector<std::string>{});
}

}  // namespace logic_vcard_outside_tests

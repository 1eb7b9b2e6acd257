/* vCard files as other programs write them, pasted into a book through the
** vCard import the user runs: three shared contacts joined with cat, no
** line end between or after them, all come in without a word; a phone's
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
};

TEST_F(OutsideFiles, CardsJoinedWithoutLineEndsComeInEach)
{
  const std::string text = outside_cards::JoinedCards();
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

}  // namespace logic_vcard_outside_tests

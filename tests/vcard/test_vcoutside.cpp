/* vCard files as other programs write them, into the fake book: three
** shared contacts joined with cat, no line end between or after them;
** three a phone exported, each behind a byte-order mark, joined so; a
** phone's export of a contact whose values are longer than the entry's
** fields, and of one whose values just fit. */
#include <gtest/gtest.h>

#include <stddef.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "book_cards_fixture.h"
#include "outside_cards.h"
#include "vcabook.h"

namespace test_vcoutside {

/* The members of an entry that these cards fill, by field id. */
std::map<U32, std::string> Filled(const OVIAPI_AddressBookEntry &e)
{
  const std::pair<U32, const char *> fields[] = {
      {25001, e.LastName},           {25002, e.FirstName},           {25005, e.PhoneNumbers.Business.Phone},
      {25025, e.PhoneNumbers.Mobile.Phone}, {25038, e.EMAddress1},   {25051, e.BusinessInfo.JobTitle},
      {25052, e.BusinessInfo.Company}};
  std::map<U32, std::string> out;
  for (const auto &f : fields)
    if (f.second[0] != '\0') out[f.first] = f.second;
  return out;
}

/* How many times part stands in text. */
size_t Occurrences(const std::string &text, const std::string &part)
{
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

class OutsideCards : public BookCardsFixture {
protected:
  /* The text's three cards counted, none without its END, and brought in
  ** as the three joined contacts, each as it stood. */
  void ExpectTheThreeContacts(const std::string &text)
  {
    U32 count = 0;
    EXPECT_EQ(0u, VCARD_countCardsInTextBuffer(ctx, text.c_str(), (U32)text.size(), &count));
    EXPECT_EQ(3u, count);
    EXPECT_TRUE(VCARD_UnendedCards(ctx, text.c_str(), (U32)text.size()).empty());
    const std::vector<OVIAPI_AddressBookEntry> entries = entriesOf(text);
    ASSERT_EQ(3u, entries.size());
    const std::vector<std::map<U32, std::string>> want = outside_cards::JoinedEntries();
    for (size_t i = 0; i < entries.size(); i++) EXPECT_EQ(want[i], Filled(entries[i])) << "card " << i + 1;
    EXPECT_TRUE(VCARD_LastImportChanges().empty()) << "each card came in as it stood";
  }
};

TEST_F(OutsideCards, CardsJoinedWithoutLineEndsAreFoundCountedAndReadEach)
{
  const std::string text = outside_cards::JoinedCards();
  ASSERT_EQ(2u, Occurrences(text, "END:VCARDBEGIN:VCARD")) << "the files as cat joins them";

  // each card ends with its END, the next begins right after it
  std::vector<U32> starts;
  VCARD_CardSpan span = {};
  for (U32 at = 0; VCARD_findCard(text.c_str() + at, (S32)(text.size() - at), &span);) {
    EXPECT_EQ(VCARD_ENDS_WITH_END, span.ends) << "card " << starts.size() + 1;
    starts.push_back(at + span.start);
    at += span.start + span.length;
    EXPECT_EQ(0, text.compare(at - 9, 9, "END:VCARD")) << "card " << starts.size() << " ends at its END";
  }
  ASSERT_EQ(3u, starts.size());
  for (U32 s : starts) EXPECT_EQ(0, text.compare(s, 11, "BEGIN:VCARD")) << s;
  ExpectTheThreeContacts(text);
}

/* The mark before the second and third BEGIN:VCARD is no part of the line:
** the finder, the count and the reader take all three cards. */
TEST_F(OutsideCards, CardsBehindByteOrderMarksAreFoundCountedAndReadEach)
{
  for (bool ended : {true, false}) {
    SCOPED_TRACE(ended ? "each file ends with a line end" : "no line end after END:VCARD");
    const std::string text = outside_cards::MarkedCards(ended);
    ASSERT_EQ(3u, Occurrences(text, "\xEF\xBB\xBF" "BEGIN:VCARD")) << "each card behind its mark";

    size_t found = 0;
    VCARD_CardSpan span = {};
    for (U32 at = 0; VCARD_findCard(text.c_str() + at, (S32)(text.size() - at), &span);) {
      EXPECT_EQ(VCARD_ENDS_WITH_END, span.ends) << "card " << found + 1;
      at += span.start + span.length;
      found++;
    }
    EXPECT_EQ(3u, found);
    ExpectTheThreeContacts(text);
  }
}

TEST_F(OutsideCards, ValuesLongerThanTheirFieldsFillTheFieldsWholeAndAreNoted)
{
  const outside_cards::Values l = outside_cards::LongValues();
  ASSERT_EQ((std::vector<size_t>{50, 40, 90, 50, 80}),
            (std::vector<size_t>{l.last.size(), l.first.size(), l.company.size(), l.title.size(), l.mail.size()}));
  const std::vector<OVIAPI_AddressBookEntry> entries = entriesOf(outside_cards::LongValuesExport());
  ASSERT_EQ(2u, entries.size());
  const std::vector<std::map<U32, std::string>> want = outside_cards::LongValuesEntries();
  for (size_t i = 0; i < entries.size(); i++) EXPECT_EQ(want[i], Filled(entries[i])) << "card " << i + 1;

  // the long card's five fields noted, the fitting card not at all
  const std::vector<VCARD_CardChange> &changes = VCARD_LastImportChanges();
  ASSERT_EQ(1u, changes.size());
  EXPECT_EQ(1u, changes[0].card);
  std::vector<U32> cut = changes[0].cutFields;
  std::sort(cut.begin(), cut.end());
  EXPECT_EQ((std::vector<U32>{offsetof(OVIAPI_AddressBookEntry, LastName), offsetof(OVIAPI_AddressBookEntry, FirstName),
                              offsetof(OVIAPI_AddressBookEntry, BusinessInfo.JobTitle),
                              offsetof(OVIAPI_AddressBookEntry, BusinessInfo.Company),
                              offsetof(OVIAPI_AddressBookEntry, EMAddress1)}),
            cut);
}

}  // namespace test_vcoutside

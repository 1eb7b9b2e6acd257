/* Off-line selection of address-book entries by conditions. */
#include "evstore_fixture.h"

#include <set>
#include <string>

#include "lstselab.h"

namespace {

using namespace evstore;

class ABSelection : public EvStore {
protected:
  void SetUp() override
  {
    EvStore::SetUp();
    book1 = Book(1);
    book2 = Book(2);
  }
  static OVIAPI_xAddressBookId Book(U32 n)
  {
    OVIAPI_xAddressBookId b;
    memset(&b, 0, sizeof b);
    b.ABId = n;
    b.NodeId = kNode;
    return b;
  }
  void Entry(U32 number, const char *last, const OVIAPI_xAddressBookId &book,
             const char *company = "")
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    ABEntryIdxSet(&e.xFHId, kNode, number, 0);
    e.xABId = book;
    e.xOwnerId = Item(kMe);
    strcpy(e.LastName, last);
    strcpy(e.BusinessInfo.Company, company);
    ASSERT_EQ(LST_ABEntryAddOrUpdate(&s, 2, &e), 0u);
  }
  /* Last names of the selected entries, by the set. */
  std::multiset<std::string> InSet(U32 set)
  {
    std::multiset<std::string> out;
    HLIST refs = nullptr;
    EXPECT_EQ(SetListGet(s.SetList, set, &refs), 0u);
    CellHeader ref;
    for (ERRCODE w = MV_ListGetFirst(refs, &ref, nullptr); !w; w = MV_ListGetNext(refs, &ref, nullptr)) {
      OVIAPI_AddressBookEntry e;
      EXPECT_EQ(LsEleReadByAddr(s.lsfh, &ref, 0, sizeof e, &e), 0u);
      out.insert(e.LastName);
    }
    return out;
  }
  std::multiset<std::string> Select(const char *text, U32 key = 1,
                                    const OVIAPI_xAddressBookId *book = nullptr)
  {
    OVIAPI_xAddressBookId b;
    memset(&b, 0, sizeof b);
    if (book) b = *book;
    U32 set = 0, n = 0;
    U8 limit = 0;
    EXPECT_EQ(NewLST_ABEntrySelect(&s, 0, b, 0, text, nullptr, 100, key, nullptr, nullptr, &set,
                                   &n, &limit), 0u) << text;
    std::multiset<std::string> out = InSet(set);
    EXPECT_EQ(out.size(), n) << text;
    LST_SetDeleteById(&s, 0, set);
    return out;
  }
  OVIAPI_xAddressBookId book1, book2;
};

using Names = std::multiset<std::string>;

TEST_F(ABSelection, SelectAllOfOneBookOrOfEvery)
{
  Entry(1, "Adams", book1);
  Entry(2, "Baker", book1);
  Entry(3, "Clark", book2);
  EXPECT_EQ(Select("*", 1, &book1), (Names{"Adams", "Baker"}));
  EXPECT_EQ(Select("*", 1), (Names{"Adams", "Baker", "Clark"}));
  EXPECT_EQ(Select("*", 1, &book2), (Names{"Clark"}));
}

TEST_F(ABSelection, ConditionsOnTheScannedField)
{
  Entry(1, "Adams", book1);
  Entry(2, "Baker", book1);
  Entry(3, "baker", book2);
  Entry(4, "Clark", book1);
  Entry(5, "Smith", book1);
  Entry(6, "Smithers", book1);
  EXPECT_EQ(Select("LASTNAME == \"Baker\""), (Names{"Baker", "baker"}));
  EXPECT_EQ(Select("LASTNAME < \"C\""), (Names{"Adams", "Baker", "baker"}));
  EXPECT_EQ(Select("LASTNAME >= \"Clark\""), (Names{"Clark", "Smith", "Smithers"}));
  /* "greater" keeps the longer names that begin with the value */
  EXPECT_EQ(Select("LASTNAME > \"smith\""), (Names{"Smithers"}));
  EXPECT_EQ(Select("LASTNAME == \"Smi*\""), (Names{"Smith", "Smithers"}));
  EXPECT_EQ(Select("LASTNAME <> \"Baker\"", 1, &book1), (Names{"Adams", "Clark", "Smith", "Smithers"}))
      << "\"<>\" does not bound the scan";
  EXPECT_EQ(Select("LASTNAME == \"Baker\"", 1, &book1), (Names{"Baker"}));
}

TEST_F(ABSelection, ConditionsOnOtherFields)
{
  Entry(1, "Adams", book1, "Acme");
  Entry(2, "Baker", book1, "Zeta");
  Entry(3, "Clark", book1, "ACME Europe");
  EXPECT_EQ(Select("COMPANY == \"acme*\""), (Names{"Adams", "Clark"}));
  EXPECT_EQ(Select("COMPANY == \"acme*\"", 5), (Names{"Adams", "Clark"})) << "through the company keys";
  EXPECT_EQ(Select("LASTNAME > \"A\" && COMPANY <> \"Zeta\""), (Names{"Adams", "Clark"}));
}

TEST_F(ABSelection, PagesPastTheMaximum)
{
  for (U32 i = 0; i < 25; i++) {
    char name[16];
    snprintf(name, sizeof name, "Page%02u", i);
    Entry(100 + i, name, book1);
  }
  OVIAPI_xAddressBookId none;
  memset(&none, 0, sizeof none);
  U32 set = 0, n = 0;
  U8 limit = 0;
  OVIAPI_xFHId last;
  ASSERT_EQ(NewLST_ABEntrySelect(&s, 0, none, 0, "LASTNAME == \"page*\"", nullptr, 20, 1, nullptr,
                                 &last, &set, &n, &limit), 0u);
  EXPECT_EQ(n, 21u);
  EXPECT_EQ(limit, 1);
  EXPECT_EQ(last.HolderNumber, 120u) << "the 21st entry, where the next page starts";
  EXPECT_EQ(InSet(set).size(), 20u);
  U32 set2 = 0;
  ASSERT_EQ(NewLST_ABEntrySelect(&s, 0, none, 0, "LASTNAME == \"page*\"", nullptr, 20, 1, &last,
                                 &last, &set2, &n, &limit), 0u);
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(limit, 0);
  EXPECT_EQ(InSet(set2).count("Page20"), 1u);

  U32 none_set = 0;
  ASSERT_EQ(NewLST_ABEntrySelect(&s, 1, none, 0, "*", nullptr, 100, 1, nullptr, nullptr, &none_set,
                                 &n, &limit), 0u);
  EXPECT_EQ(n, 25u);
  EXPECT_EQ(none_set, 0u) << "mode 1 only counts";
  EXPECT_EQ(NewLST_ABEntrySelect(&s, 0, none, 1, "*", nullptr, 100, 1, nullptr, nullptr, &none_set,
                                 &n, &limit), LST_E_BADARG);
  EXPECT_NE(NewLST_ABEntrySelect(&s, 0, none, 0, "LASTNAME ==", nullptr, 100, 1, nullptr, nullptr,
                                 &none_set, &n, &limit), 0u) << "a malformed text";
}

TEST(ABEntryCondition, OneEntryAgainstAText)
{
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  strcpy(e.LastName, "Moreau");
  e.RelationshipType = 3;
  struct Row { const char *text; U8 passes; } rows[] = {
      {"*", 1},
      {"LASTNAME == \"moreau\"", 1},
      {"LASTNAME <> \"Moreau\"", 0},
      {"LASTNAME", 1},
      {"FIRSTNAME", 0},
      {"FIRSTNAME <= \"a\"", 1},      /* absent, but the empty text lies below */
      {"FIRSTNAME == \"\"", 0},
      {"~ FIRSTNAME", 0},             /* "~" always holds, and the form negates it */
      {"LASTNAME == \"Mor*\" && COMPANY", 0},
  };
  for (const Row &r : rows) {
    U8 passes = 9;
    EXPECT_EQ(ABEntryPassesSearchString(r.text, nullptr, &e, &passes), 0u) << r.text;
    EXPECT_EQ(passes, r.passes) << r.text;
  }
  U8 passes = 0;
  EXPECT_EQ(ABEntryPassesSearchString("*", nullptr, nullptr, &passes), 1u);
}

TEST(ABEntryCondition, AddWithCarry)
{
  U8 a[3] = {0x01, 0xFF, 0xFF};
  int overflow = 9;
  AddWithCarry(a, 3, &overflow);
  EXPECT_EQ(a[0], 0x02);
  EXPECT_EQ(a[1], 0x00);
  EXPECT_EQ(a[2], 0x00);
  EXPECT_EQ(overflow, 0);
  U8 b[2] = {0xFF, 0xFF};
  AddWithCarry(b, 2, &overflow);
  EXPECT_EQ(overflow, 1);
  EXPECT_EQ(b[0] | b[1], 0);
}

}  // namespace

/* Search choices as select strings, each term evaluated by the stand-in
** server's entry search over entries seeded in one of Alice's books. */
#include "server_session.h"

#include <algorithm>

#include "VRX_ABSearchChoice.h"
#include "apiabook.h"
#include "apiframe.h"
#include "apifield.h"

namespace search_calserver_tests {

namespace {

typedef VRX_ABSearchChoice C;

std::string Term(C::VRX_ABSEARCH_CATEGORY cat, C::VRX_ABSEARCH_CRITERIONTYPE rel, const char *value)
{
  VRX_ABPlainSearchChoice c(cat, rel, value);
  VRX_String s;
  c.GetSelectString(s);
  return s.GetText();
}

struct Book : ServerSession {
  OVIAPI_xAddressBookId book = {0, 0};
  Book()
  {
    if (!up) return;
    db->HostConnectABFromLST();
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, "clients");
    b.Security = 2;
    b.xOwner = kAlice;
    db->AddressBookCreate(0, b, book);
    book = b.xABId.ABId ? b.xABId : book;
  }
  void Add(const char *last, const char *first, const char *company, const char *city = "")
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, last);
    strcpy(e.FirstName, first);
    strcpy(e.BusinessInfo.Company, company);
    strcpy(e.HomeAddress.City, city);
    e.xABId = book;
    e.xOwnerId = kAlice;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    db->ABEntryCreate(0, e, id, nullptr);
  }
  /* The last names the server's search selects, sorted; "error n" when it refuses. */
  std::vector<std::string> Select(const std::string &text)
  {
    U32 set = 0, count = 0;
    U8 more = 0;
    ERRCODE rc = FieldHolderSelectByParentId(db->GetABSession(), 0, 0, 0, FH_PARENT_ADDRESSBOOK, &book,
                                             FH_HOLDER_ABENTRY, text.c_str(), nullptr, 0, 0, 0, &set, &count, &more);
    if (rc != 0) return {"error " + std::to_string(rc)};
    std::vector<std::string> names;
    HLIST holders = nullptr;
    for (U32 step = 1; count > 0; step = 2) {
      more = 0;
      if (FieldHolderEnum(db->GetABSession(), step, 0, 0, 0, 50, set, 0, &holders, &more) != 0) break;
      FHStruct h;
      for (ERRCODE lr = FieldHolderListGetFirst(holders, &h); lr == 0; lr = FieldHolderListGetNext(holders, &h)) {
        ValStruct v;
        if (FieldHolderValListGetByName(h.ValList, &v, "LASTNAME") == 0)
          names.push_back(std::string((const char *)v.Val, strnlen((const char *)v.Val, v.Length)));
      }
      FieldHolderListDestroy(&holders);
      if (!more) break;
    }
    SetDeleteById(db->GetABSession(), 0, set);
    std::sort(names.begin(), names.end());
    return names;
  }
};

typedef std::vector<std::string> Names;

}  // namespace

TEST(ABSearchChoice, TermsAsTheStoreReadsThem)
{
  EXPECT_EQ("LASTNAME == \"smith*\"", Term(C::kLastName, C::kBeginsWith, "Smith"));
  EXPECT_EQ("COMPANY == \"o\\'brien & co\"", Term(C::kCompany, C::kEquals, "O'Brien & Co"));
  EXPECT_EQ("COMPANY == \"a\\*b\"", Term(C::kCompany, C::kEquals, "A*B"));
  EXPECT_EQ("COMPANY == \"a\\\\\"", Term(C::kCompany, C::kEquals, "a\\"));
  EXPECT_EQ("COMPANY == \"a\\\\*\"", Term(C::kCompany, C::kBeginsWith, "a\\"));
  EXPECT_EQ("CITY[QUAL_ADDRESS_HOME] == \"say \\\"hi\\\"\"", Term(C::kHomeCity, C::kEquals, "Say \"Hi\""));

  VRX_ABSearchChoiceSet set;
  VRX_ABPlainSearchChoice last(C::kLastName, C::kBeginsWith, "Smith"), company(C::kCompany, C::kEquals, "O'Brien & Co");
  set.AddParameter(last);
  set.AddParameter(company);
  EXPECT_STREQ("LASTNAME == \"smith*\" && COMPANY == \"o\\'brien & co\"", set.mSelectString.GetText());
  EXPECT_EQ(5u, set.mSearchKey) << "the first equals fixes the key";
  // the choice's value is lower-cased and escaped in place, then refreshed from the row
  VRX_String again;
  company.GetSelectString(again);
  EXPECT_STREQ("COMPANY == \"o\\'brien & co\"", again.GetText());
}

TEST(ABSearchChoice, ParsingTermsBack)
{
  struct Case {
    const char *term;
    C::VRX_ABSEARCH_CATEGORY cat;
    C::VRX_ABSEARCH_CRITERIONTYPE rel;
    const char *value;
  } cases[] = {
      {"LASTNAME == \"smith*\"", C::kLastName, C::kBeginsWith, "smith"},
      {"  COMPANY == \"o\\'brien & co\"  ", C::kCompany, C::kEquals, "o'brien & co"},
      {"COMPANY == \"a\\*b\"", C::kCompany, C::kEquals, "a*b"},
      {"COMPANY == \"a\\\\\"", C::kCompany, C::kEquals, "a\\"},
      {"COMPANY == \"a\\\\*\"", C::kCompany, C::kBeginsWith, "a\\"},
      {"COMPANY == \"a\\*\"", C::kCompany, C::kEquals, "a*"},
      {"USER#1==\"x\"", C::kUser1, C::kEquals, "x"},
      {"lastname == \"x\"", C::kNone, C::kEquals, "x"},
      {"LASTNAME", C::kLastName, C::kEquals, ""},
  };
  for (const Case &c : cases) {
    VRX_ABPlainSearchChoice choice;
    choice.SetChoice(c.term);
    EXPECT_EQ(c.cat, choice.mCategory) << c.term;
    EXPECT_EQ(c.rel, choice.mRelation) << c.term;
    EXPECT_STREQ(c.value, choice.mShown.GetText()) << c.term;
  }
}

TEST(ABSearchChoice, SearchKeysOfSets)
{
  auto key = [](std::vector<VRX_ABPlainSearchChoice> choices) {
    VRX_ABSearchChoiceSet set;
    for (auto &c : choices) set.AddParameter(c);
    return set.mSearchKey;
  };
  EXPECT_EQ(5u, key({{C::kLastName, C::kBeginsWith, "a"}, {C::kCompany, C::kEquals, "b"}}));
  EXPECT_EQ(1u, key({{C::kCompany, C::kEquals, "b"}, {C::kLastName, C::kEquals, "a"}}));
  EXPECT_EQ(1u, key({{C::kFirstName, C::kBeginsWith, "a"}}));
  EXPECT_EQ(4u, key({{C::kCompany, C::kEquals, "b"}, {C::kAliasName, C::kBeginsWith, "a"}}));
  EXPECT_EQ(6u, VRX_ABSearchChoiceSet::PrioritizeKeys(1, 6));
  EXPECT_EQ(4u, VRX_ABSearchChoiceSet::PrioritizeKeys(4, 1));
  EXPECT_EQ(1u, VRX_ABSearchChoiceSet::PrioritizeKeys(5, 1));

  VRX_ABSearchChoiceSet fixed;
  VRX_ABPlainSearchChoice company(C::kCompany, C::kEquals, "b");
  fixed.AddParameter(company);
  VRX_ABSearchChoiceSet copy;
  copy = fixed;
  EXPECT_EQ(0u, copy.mKeyFixed) << "assignment leaves the key-fixed flag cleared";
  EXPECT_EQ(5u, copy.mSearchKey);
  VRX_ABSearchChoiceSet made(fixed);
  EXPECT_EQ(1u, made.mKeyFixed) << "the copy constructor copies it";
}

TEST(ABSearchChoice, TelephoneParts)
{
  OVIAPI_Telephone a, b;
  memset(&a, 0, sizeof a);
  memset(&b, 0, sizeof b);
  strcpy(a.Area, "415");
  strcpy(b.Area, "415");
  strcpy(a.Phone, "5550100");
  strcpy(b.Phone, "5550199");
  unsigned long flags = 0;
  EXPECT_EQ(-1, TelephoneCmp(a, b, flags));
  EXPECT_EQ(1ul, flags);
  strcpy(a.Country, "44");
  strcpy(b.Country, "1");
  flags = 8;
  EXPECT_EQ(1, TelephoneCmp(a, b, flags)) << "the country decides";
  EXPECT_EQ(13ul, flags) << "country and number bits, the old bit kept";
  flags = 0;
  EXPECT_EQ(0, TelephoneCmp(a, a, flags));
  EXPECT_EQ(0ul, flags);
}

TEST(ABSearchChoice, TermsSelectWhatTheySayOnTheServer)
{
  Book s;
  NEED_SERVER(s);
  s.Add("Smith", "Ann", "O'Brien & Co");
  s.Add("Smithers", "Bob", "Acme");
  s.Add("Blacksmith", "Cy", "O'Brien & Co");
  s.Add("smith", "Dee", "A*B", "Paris");
  s.Add("Jones", "Eve", "AxB", "Paris");
  s.Add("Back\\slash", "Flo", "a\\b");

  EXPECT_EQ((Names{"Smith", "Smithers", "smith"}), s.Select(Term(C::kLastName, C::kBeginsWith, "Smith")));
  EXPECT_EQ((Names{"Blacksmith", "Smith"}), s.Select(Term(C::kCompany, C::kEquals, "O'Brien & Co")));
  VRX_ABSearchChoiceSet both;
  VRX_ABPlainSearchChoice last(C::kLastName, C::kBeginsWith, "Smith"), company(C::kCompany, C::kEquals, "O'Brien & Co");
  both.AddParameter(last);
  both.AddParameter(company);
  EXPECT_EQ((Names{"Smith"}), s.Select(both.mSelectString.GetText()));
  EXPECT_EQ((Names{"smith"}), s.Select(Term(C::kCompany, C::kEquals, "A*B"))) << "the asterisk is a character";
  EXPECT_EQ((Names{"Back\\slash", "Jones", "Smithers", "smith"}), s.Select(Term(C::kCompany, C::kBeginsWith, "A")));
  EXPECT_EQ((Names{"Back\\slash"}), s.Select(Term(C::kCompany, C::kBeginsWith, "a\\")));
  EXPECT_EQ((Names{"Jones", "smith"}), s.Select(Term(C::kHomeCity, C::kEquals, "PARIS")));
  EXPECT_EQ((Names{}), s.Select(Term(C::kLastName, C::kEquals, "Smit")));
}

}  // namespace search_calserver_tests

/* The text job's two forms of an address-book entry: page headings, the
** telephone parts joined at the extension slot, the city line of the
** detailed form, named dates and the book's own user-field labels. */
#include "logic/ab_fixture.h"

#include "VRX_ABRec.h"
#include "VRX_TextJob.h"

using namespace abtest;

namespace {

struct Entry {
  std::vector<std::string> texts = std::vector<std::string>(VRX_ABRec::kNumFields);
  void Set(U32 id, const char *text) { texts[VRX_ABRec::FieldIdToArrayIndex(id) - 1] = text; }
  std::vector<char *> Fields()
  {
    std::vector<char *> f;
    for (std::string &t : texts)
      f.push_back(t.empty() ? nullptr : &t[0]);
    return f;
  }
};

struct TextFixture : ::testing::Test {
  ABStore st;
  OVIAPI_xAddressBookId book = {0, 0};
  std::unique_ptr<VRX_TextJob> job;
  void SetUp() override
  {
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, "Labelled");
    strcpy(b.label1, "Shoe size");
    b.Security = 2;
    b.xOwner = st.s.store.owner;
    st.s.db.AddressBookCreate(0, b, book);
    job.reset(new VRX_TextJob(st.Cache()));
    ASSERT_EQ(0, job->mText.Create("", "", "", "", "", "", "", ""));
  }
  VRX_ABRec Record(Entry &e)
  {
    OVIAPI_AddressBookEntry blank;
    memset(&blank, 0, sizeof blank);
    VRX_ABRec rec(book, st.s.db, blank);
    std::vector<char *> f = e.Fields();
    rec.StuffABRec(f.data());
    return rec;
  }
  std::string FullName(const char *first, const char *last)
  {
    VRX_String name;
    VRX_GenPrefs::FormatFullNameByPrefs(VRX_String(first), VRX_String(last), name);
    return name.GetText();
  }
  /* The level of the first word that starts with the text; -1 for none. */
  int LevelOf(const char *start)
  {
    VRX_FormatedText copy = job->mText;
    copy.MoveAppendedWordsToReadList();
    cft_word w;
    for (S32 rc = copy.GetFirstWord(&w); rc == 0; rc = copy.GetNextWord(&w))
      if (strncmp(w.text, start, strlen(start)) == 0)
        return w.level;
    return -1;
  }
};

Entry Sample()
{
  Entry e;
  e.Set(25002, "Ann");
  e.Set(25001, "Baker");
  e.Set(25003, "1");          // business phone 1: country, area, number, extension
  e.Set(25004, "613");
  e.Set(25005, "5550100");
  e.Set(25006, "42");
  e.Set(25013, "5550199");    // fax 1: the number alone
  e.Set(25040, "1 Main St");  // home address
  e.Set(25041, "Ottawa");
  e.Set(25042, "ON");
  e.Set(25043, "K1A 0B1");
  e.Set(25044, "Canada");
  e.Set(25051, "Engineer");   // business: title
  e.Set(25063, "Wedding");    // personal: a named date
  e.Set(25062, "06/12/2020");
  e.Set(25069, "44");         // notes: user 1, labelled by the book
  return e;
}

TEST_F(TextFixture, TheCompactFormRunsEachPageTogether)
{
  Entry e = Sample();
  VRX_ABRec rec = Record(e);
  ASSERT_EQ(0, job->AppendAddBookEntry(&rec));
  // {n} marks a change of style (0 regular, 1 italic, 2 bold), \n a line break
  const std::string expected =
      "{2}" + FullName("Ann", "Baker") + "\n"
      "{1}General: Business Phone 1: Number: {0}1 (613)5550100 Extension: 42 "
      "{1}Fax 1: Number: {0}5550199 "
      "{1}Home: Street: {0}1 Main St "
      "{1}Home: City: {0}Ottawa {1}Home: Prov./State: {0}ON {1}Home: Postal/ZIP Code: {0}K1A 0B1 "
      "{1}Home: Country: {0}Canada \n"
      "{1}Business: Title: {0}Engineer \n"
      "{1}Personal: Wedding:  {0}06/12/2020  \n"
      "{1}Notes: Shoe size: {0}44 ";
  EXPECT_EQ(expected, job->Dump());
}

TEST_F(TextFixture, TheDetailedFormPutsOneFieldOnALineAndAddressesAsBlocks)
{
  Entry e = Sample();
  VRX_ABRec rec = Record(e);
  ASSERT_EQ(0, job->AppendSelectedAddBookEntry(&rec));
  const std::string expected =
      "{2}" + FullName("Ann", "Baker") + "\n"
      "{1}General: \n"
      "Business Phone 1: Number: {0}1 (613)5550100 Extension: 42\n"
      "{1}Fax 1: Number: {0}5550199\n"
      "{1}Home Address:\n"
      "{0}1 Main St\n"
      "Ottawa, ON, K1A 0B1\n"
      "Canada\n\n"
      "{1}Business: \n"
      "Title: {0}Engineer\n\n"
      "{1}Personal: \n"
      "Wedding: {0}06/12/2020\n\n"
      "{1}Notes: \n"
      "Shoe size: {0}44\n\n";
  EXPECT_EQ(expected, job->Dump());
  EXPECT_EQ(0, job->mText.GetLevel()) << "the entry ends back at level 0";
}

TEST_F(TextFixture, PageHeadingsStepOutAndAddressLinesStepIn)
{
  Entry e;
  e.Set(25002, "Ann");
  e.Set(25001, "Baker");
  e.Set(25041, "Ottawa");
  e.Set(25051, "Engineer");
  VRX_ABRec rec = Record(e);
  ASSERT_EQ(0, job->AppendSelectedAddBookEntry(&rec));
  EXPECT_EQ("{2}" + FullName("Ann", "Baker") + "\n{1}General: \nHome Address:\n{0}Ottawa\n\n{1}Business: \nTitle: {0}Engineer\n\n",
            job->Dump());
  EXPECT_EQ(0, LevelOf("General"));
  EXPECT_EQ(1, LevelOf("Home"));
  EXPECT_EQ(2, LevelOf("Ottawa"));
  EXPECT_EQ(0, LevelOf("Business")) << "a later heading steps one level out";
  EXPECT_EQ(1, LevelOf("Title"));
}

TEST_F(TextFixture, ANameAloneAndDatesWithoutTheirOtherHalf)
{
  Entry e;
  e.Set(25002, "Ann");
  e.Set(25001, "Baker");
  VRX_ABRec rec = Record(e);
  ASSERT_EQ(0, job->AppendAddBookEntry(&rec));
  // the two date names of the empty personal page still leave their blanks
  EXPECT_EQ("{2}" + FullName("Ann", "Baker") + "  ", job->Dump()) << "no page heading for empty pages";
  ASSERT_EQ(0, job->mText.Create("", "", "", "", "", "", "", ""));
  ASSERT_EQ(0, job->AppendSelectedAddBookEntry(&rec));
  EXPECT_EQ("{2}" + FullName("Ann", "Baker") + "\n", job->Dump());

  // a date without a name is labelled "Date 1"; a name without a date prints nothing
  Entry d;
  d.Set(25002, "Ann");
  d.Set(25001, "Baker");
  d.Set(25062, "06/12/2020");
  d.Set(25065, "Trip");
  VRX_ABRec dated = Record(d);
  ASSERT_EQ(0, job->mText.Create("", "", "", "", "", "", "", ""));
  ASSERT_EQ(0, job->AppendSelectedAddBookEntry(&dated));
  EXPECT_EQ("{2}" + FullName("Ann", "Baker") + "\n{1}Personal: \nDate 1: {0}06/12/2020\n\n", job->Dump());
}

TEST_F(TextFixture, ANumberWithoutItsExtensionPrintsAtTheExtensionSlot)
{
  Entry e;
  e.Set(25002, "Ann");
  e.Set(25001, "Baker");
  e.Set(25034, "5550111");   // assistant phone: number, no extension
  VRX_ABRec rec = Record(e);
  ASSERT_EQ(0, job->AppendAddBookEntry(&rec));
  EXPECT_EQ("{2}" + FullName("Ann", "Baker") + "\n{1}General: Assistant Phone: Number: {0}5550111   ", job->Dump());
}

}  // namespace

/* The search texts and selection flags of the three pages as tables: each
** page, each scope, sign-in mode, older and newer server versions. The
** database is signed in on the stand-in server; the pages' selections are
** recorded and answered by the test. */
#include <gtest/gtest.h>

#include "dialogs/search_env.h"

namespace search_tables_tests {

using namespace searchtest;

namespace {

std::string Repeat(char c, int n) { return std::string(n, c); }

struct TextCase {
  const char *name;
  std::map<std::string, std::string> fields;
  std::string text;
  int allEmpty;
};

const TextCase kTexts[] = {
    {"AllEmpty", {}, "S=*/G=*/I=*/O=*/OU1=*/OU2=*/OU3=*/OU4=*/A=*/P=*/C=*", 1},
    {"SurnameAndGiven", {{"S", "Smi"}, {"G", "J"}}, "S=Smi*/G=J*/I=*/O=*/OU1=*/OU2=*/OU3=*/OU4=*/A=*/P=*/C=*", 0},
    {"FullSurnameHasNoStar", {{"S", Repeat('a', 40)}},
     "S=" + Repeat('a', 40) + "/G=*/I=*/O=*/OU1=*/OU2=*/OU3=*/OU4=*/A=*/P=*/C=*", 0},
    {"ShorterSurnameHasStar", {{"S", Repeat('a', 39)}},
     "S=" + Repeat('a', 39) + "*/G=*/I=*/O=*/OU1=*/OU2=*/OU3=*/OU4=*/A=*/P=*/C=*", 0},
    {"StarDroppedSlashEscaped", {{"S", "A*b/c"}, {"OU2", "x/y*"}},
     "S=Ab\\c*/G=*/I=*/O=*/OU1=*/OU2=x\\y*/OU3=*/OU4=*/A=*/P=*/C=*", 0},
    {"OnlyAStarCountsAsGiven", {{"G", "*"}}, "S=*/G=*/I=*/O=*/OU1=*/OU2=*/OU3=*/OU4=*/A=*/P=*/C=*", 0},
    {"FullWidthsOfTheOthers",
     {{"I", "ABCDE"}, {"O", Repeat('o', 64)}, {"OU4", Repeat('u', 32)}, {"A", Repeat('d', 16)}, {"C", "GB"}},
     "S=*/G=*/I=ABCDE/O=" + Repeat('o', 64) + "/OU1=*/OU2=*/OU3=*/OU4=" + Repeat('u', 32) + "/A=" + Repeat('d', 16) +
         "/P=*/C=GB*",
     0},
};

class PeopleText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PeopleText, Built)
{
  const TextCase &c = GetParam();
  Offline off;
  FakeSearch dialog(*off.db, 0);
  FakePeople page(dialog);
  page.fields = c.fields;
  VRX_String text;
  EXPECT_EQ(page.GetPersonSearchParms(text), c.allEmpty);
  EXPECT_EQ(std::string(text.GetText()), c.text);
}

INSTANTIATE_TEST_SUITE_P(Search, PeopleText, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<TextCase> &i) { return std::string(i.param.name); });

struct FlagCase {
  const char *name;
  int signIn, scope;
  unsigned long flags;
  int storedScope;
};

const FlagCase kFlags[] = {
    {"EveryNode", 0, 1, 20, 1},
    {"NoLogicalLocalNodes", 0, 0, 52, 0},
    {"SignInCurrentNodeOnly", 1, 1, 54, 0},
    {"SignInWithoutScope", 1, 0, 54, 0},
};

class PeopleFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(PeopleFlags, Chosen)
{
  const FlagCase &c = GetParam();
  Offline off;
  FakeSearch dialog(*off.db, 1);
  dialog.SetInput(VRX_SearchDialog::kChooseOne, 3, c.signIn, c.scope);
  EXPECT_EQ(dialog.mScopeFlag, c.storedScope);
  FakePeople page(dialog);
  page.selects.real = false;
  page.OnSearchExt();
  ASSERT_EQ(page.selects.calls.size(), 1u);
  EXPECT_EQ(page.selects.calls[0], "S=*/G=*/I=*/O=*/OU1=*/OU2=*/OU3=*/OU4=*/A=*/P=*/C=* flags " +
                                       std::to_string(c.flags));
  EXPECT_EQ(page.errors, std::vector<int>{VRX_SearchPeoplePage::eNoMatch});
  EXPECT_EQ(dialog.foundCaption, "");   // no page caption taken yet
}

INSTANTIATE_TEST_SUITE_P(Search, PeopleFlags, ::testing::ValuesIn(kFlags),
                         [](const ::testing::TestParamInfo<FlagCase> &i) { return std::string(i.param.name); });

TEST(PeopleSearch, ShortSurnameIsReportedOnceAndNothingIsAsked)
{
  Offline off;
  off.db->mMinCharSearch = 3;
  CountingHooks alerts;
  VRX_SetAppHooks(&alerts);
  FakeSearch dialog(*off.db, 0);
  FakePeople page(dialog);
  page.selects.real = false;
  page.fields["S"] = "S*m";   // two characters once the star is dropped
  page.OnSearchExt();
  VRX_SetAppHooks(nullptr);
  EXPECT_EQ(page.errors, std::vector<int>{VRX_SearchPeoplePage::eSurnameTooShort});
  EXPECT_TRUE(page.selects.calls.empty());
  EXPECT_EQ(alerts.errors, 0);
  EXPECT_EQ(dialog.foundCaption, "untouched");

  page.fields["S"] = "Smi";
  page.selects.count = 2;
  page.OnSearchExt();
  EXPECT_EQ(page.selects.calls.size(), 1u);
}

struct ResourceCase {
  const char *name;
  const char *version;
  int localOnly, signIn;
  std::string call;
};

const ResourceCase kResources[] = {
    {"OlderLocalSignInCurrentNode", "A.02.52", 1, 1, "node 12 flags 0 Ro* *"},
    {"OlderLocalEveryNode", "A.02.52", 1, 0, "node 0 flags 0 Ro* *"},
    {"OlderAnyEveryNode", "A.02.52", 0, 1, "node 0 flags 0 Ro* *"},
    {"NewerAnyEveryNode", "A.02.53", 0, 0, "node 0 flags 0 Ro* *"},
    {"NewerSignInFlags34", "A.02.90", 1, 1, "node 0 flags 34 Ro* *"},
    {"NewerSignInFlags34Any", "A.02.90", 0, 1, "node 0 flags 34 Ro* *"},
    {"NewerLocalLogicalNodes", "A.02.53", 1, 0, "logical local Ro* *"},
};

class ResourceSelection : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(ResourceSelection, Chosen)
{
  const ResourceCase &c = GetParam();
  Session s;
  SKIP_WITHOUT_SERVER(s);
  s.db->SetServerVersion(c.version);
  FakeSearch dialog(*s.db, 1);
  dialog.SetInput(VRX_SearchDialog::kChooseOne, 3, c.signIn, 1);
  FakeResources page(dialog);
  page.selects.real = false;
  page.name = "R*o";
  page.localOnly = c.localOnly;
  page.OnSearch();
  EXPECT_EQ(page.selects.calls, std::vector<std::string>{c.call});
}

INSTANTIATE_TEST_SUITE_P(Search, ResourceSelection, ::testing::ValuesIn(kResources),
                         [](const ::testing::TestParamInfo<ResourceCase> &i) { return std::string(i.param.name); });

struct PatternCase {
  const char *name;
  std::string typedName, typedNumber, namePattern, numberPattern;
};

const PatternCase kPatterns[] = {
    {"BothEmpty", "", "", "*", "*"},
    {"FullWidthWithoutStar", Repeat('n', 32), "1234567890", Repeat('n', 32), "1234567890"},
    {"ShorterWithStar", Repeat('n', 31), "123456789", Repeat('n', 31) + "*", "123456789*"},
    {"TypedStarDropped", "Room*A", "*12", "RoomA*", "12*"},
};

class ResourcePattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(ResourcePattern, Built)
{
  const PatternCase &c = GetParam();
  Offline off;
  FakeSearch dialog(*off.db, 0);
  FakeResources page(dialog);
  page.name = c.typedName;
  page.number = c.typedNumber;
  VRX_String name, number;
  page.GetResourceSearchParms(name, number);
  EXPECT_EQ(std::string(name.GetText()), c.namePattern);
  EXPECT_EQ(std::string(number.GetText()), c.numberPattern);
}

INSTANTIATE_TEST_SUITE_P(Search, ResourcePattern, ::testing::ValuesIn(kPatterns),
                         [](const ::testing::TestParamInfo<PatternCase> &i) { return std::string(i.param.name); });

TEST(ResourceSearch, NoMatchThenTooManyComeBeforeTheFill)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  FakeSearch dialog(*s.db, 0);
  FakeResources page(dialog);
  unsigned short count = 0, range = 0;
  page.GetCaptionIDs(count, range);
  EXPECT_EQ(count, 20006);
  EXPECT_EQ(range, 20007);
  dialog.PutDataIntoPage(&page);
  page.selects.real = false;
  page.OnSearch();
  EXPECT_EQ(page.errors, std::vector<int>{VRX_SearchResourcePage::eNoMatch});
  EXPECT_EQ(dialog.foundCaption, "0 Found:");
  page.selects.more = 1;
  page.selects.count = 5;
  page.OnSearch();
  EXPECT_EQ(page.errors, (std::vector<int>{0, VRX_SearchResourcePage::eTooMany}));
}

TEST(ResourceSearch, ARefusedNameIsReportedAndTheTableStaysCleared)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  CountingHooks alerts;
  VRX_SetAppHooks(&alerts);
  FakeSearch dialog(*s.db, 0);
  FakeResources page(dialog);
  dialog.PutDataIntoPage(&page);
  page.localOnly = 0;
  page.OnSearch();   // the four resources
  ASSERT_EQ(dialog.found.rows.size(), 4u);
  page.selects.fail = VRX_SearchResourcePage::kInvalidName;
  page.OnSearch();
  EXPECT_EQ(page.errors, std::vector<int>{VRX_SearchResourcePage::eInvalidName});
  EXPECT_TRUE(dialog.found.rows.empty());
  EXPECT_EQ(dialog.foundCaption, "");
  // Already reported: nothing; any other failure: the unexpected-error alert.
  page.selects.fail = 104964;
  page.OnSearch();
  EXPECT_EQ(alerts.errors, 0);
  page.selects.fail = 0x13205;
  page.OnSearch();
  VRX_SetAppHooks(nullptr);
  EXPECT_EQ(alerts.errors, 1);
  EXPECT_EQ(page.errors.size(), 1u);
}

struct GroupMaskCase {
  const char *name;
  int privateGroups, others;
  const char *version;
  int selects;
  U32 include, exclude;
};

const GroupMaskCase kMasks[] = {
    {"BothAnyVersion", 1, 1, "A.02.52", 1, 0, 0},
    {"PrivateNewer", 1, 0, "A.02.53", 1, 0, 6},
    {"PrivateOlder", 1, 0, "A.02.52", 1, 0, 2},
    {"OthersNewer", 0, 1, "A.02.90", 1, 0, 32},
    {"OthersOlderPublicOnly", 0, 1, "A.02.52", 1, 2, 0},
    {"NeitherAsksNothing", 0, 0, "A.02.90", 0, 0, 0},
};

class GroupMasks : public ::testing::TestWithParam<GroupMaskCase> {};

TEST_P(GroupMasks, Chosen)
{
  const GroupMaskCase &c = GetParam();
  Session s;
  SKIP_WITHOUT_SERVER(s);
  s.db->SetServerVersion(c.version);
  FakeSearch dialog(*s.db, 0);
  FakeGroups page(dialog);
  U32 include = 9, exclude = 9;
  EXPECT_EQ(page.GroupMasks(c.others, c.privateGroups, include, exclude), c.selects);
  EXPECT_EQ(include, c.include);
  EXPECT_EQ(exclude, c.exclude);
  page.others = c.others;
  page.privateGroups = c.privateGroups;
  page.OnSearch();
  EXPECT_EQ(page.selections.size(), c.selects ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Search, GroupMasks, ::testing::ValuesIn(kMasks),
                         [](const ::testing::TestParamInfo<GroupMaskCase> &i) { return std::string(i.param.name); });

}  // namespace

}  // namespace search_tables_tests

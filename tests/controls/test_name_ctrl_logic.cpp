/* The name-control logic over a fake field and server: the searches made
** from typed names, the kind checks, the canonical texts written back,
** the failures thrown by GetXId and the errors shown by the check. */
#include <gtest/gtest.h>

#include "name_ctrl_fake.h"

namespace name_ctrl_logic_tests {

using namespace nametest;

namespace {

typedef std::vector<std::string> Texts;

struct SearchCase {
  const char *name;
  const char *typed;
  unsigned long minimum;
  Texts people;        // the X.400 searches, in order
  Texts resources;     // name|number of each resource try
  Texts groups;        // group name patterns
  std::vector<int> errors;
};

// A name that is no person is tried as a group, then as a resource.
const SearchCase kSearches[] = {
    {"OneWordSurnameThenGiven", "smith", 0,
     {"S=SMITH*/I=*/G=*/OU1=*/OU2=*/OU3=*/OU4=*", "S=*/I=*/G=SMITH*/OU1=*/OU2=*/OU3=*/OU4=*"}, {"SMITH*|*"},
     {"SMITH*"}, {3}},
    {"TwoWordsThreePatterns", "Re Smith", 0,
     {"S=SMITH*/I=*/G=RE*/OU1=*/OU2=*/OU3=*/OU4=*", "S=RE*/I=*/G=SMITH*/OU1=*/OU2=*/OU3=*/OU4=*",
      "S=SMITH*/I=RE*/G=*/OU1=*/OU2=*/OU3=*/OU4=*"},
     {"RE SMITH*|*"}, {"RE SMITH*"}, {3}},
    {"ThreeWordsAndAUnit", "John A Smith/Sales", 0, {"S=SMITH*/I=A*/G=JOHN*/OU1=SALES*/OU2=*/OU3=*/OU4=*"},
     {"JOHN A SMITH/SALES*|*", "JOHN A SMITH*|SALES*"}, {"JOHN A SMITH/SALES*"}, {3}},
    {"KeywordUnitThenPositional", "Smith/OU2=Dev/Sales", 0,
     {"S=SMITH*/I=*/G=*/OU1=*/OU2=DEV*/OU3=*/OU4=*", "S=*/I=*/G=SMITH*/OU1=*/OU2=DEV*/OU3=*/OU4=*"},
     {"SMITH/OU2=DEV/SALES*|*", "SMITH*|OU2=DEV/SALES", "SMITH/OU2=DEV*|SALES*"}, {"SMITH/OU2=DEV/SALES*"}, {7, 3}},
    {"UnitGivenTwice", "Smith/Sales/OU1=Dev", 0,
     {"S=SMITH*/I=*/G=*/OU1=SALES*/OU2=*/OU3=*/OU4=*", "S=*/I=*/G=SMITH*/OU1=SALES*/OU2=*/OU3=*/OU4=*"},
     {"SMITH/SALES/OU1=DEV*|*", "SMITH*|SALES/OU1=DEV", "SMITH/SALES*|OU1=DEV*"}, {"SMITH/SALES/OU1=DEV*"}, {6, 3}},
    {"EmptyUnitKeepsItsPlace", "Smith//Sales", 0,
     {"S=SMITH*/I=*/G=*/OU1=*/OU2=SALES*/OU3=*/OU4=*", "S=*/I=*/G=SMITH*/OU1=*/OU2=SALES*/OU3=*/OU4=*"},
     {"SMITH//SALES*|*", "SMITH*|/SALES*", "SMITH/*|SALES*"}, {"SMITH//SALES*"}, {3}},
    {"CaretsJoinWords", "Mary^Ann Smith", 0,
     {"S=SMITH*/I=*/G=MARY ANN*/OU1=*/OU2=*/OU3=*/OU4=*", "S=MARY ANN*/I=*/G=SMITH*/OU1=*/OU2=*/OU3=*/OU4=*",
      "S=SMITH*/I=MARY */G=*/OU1=*/OU2=*/OU3=*/OU4=*"},
     {"MARY^ANN SMITH*|*"}, {"MARY^ANN SMITH*"}, {3}},
    {"StarsCutAndInitialsWithoutDots", "Jo* J.R. Smi*th", 0, {"S=SMI*/I=JR*/G=JO*/OU1=*/OU2=*/OU3=*/OU4=*"},
     {"JO*|*"}, {"JO*"}, {3}},
    // The check reports a short surname before any group is tried.
    {"ShortSurnameNoServerCall", "smi", 4, {}, {}, {}, {9}},
    {"LongEnoughSurnameButNoGivenNameSearch", "smith", 4, {"S=SMITH*/I=*/G=*/OU1=*/OU2=*/OU3=*/OU4=*"}, {},
     {}, {9}},
    {"ResourceShortQualifier", "r: Room 12", 0, {}, {"ROOM 12*|*"}, {}, {3}},
    {"ResourceSplitsAtEachSlash", "res:Lab/North/2", 0, {}, {"LAB/NORTH/2*|*", "LAB*|NORTH/2*", "LAB/NORTH*|2*"},
     {}, {3}},
    {"GroupQualifier", "grp: sales", 0, {}, {}, {"SALES*"}, {3}},
    {"NotAQualifierTooManyLetters", "RESX: lab", 0,
     {"S=LAB*/I=*/G=RESX:*/OU1=*/OU2=*/OU3=*/OU4=*", "S=RESX:*/I=*/G=LAB*/OU1=*/OU2=*/OU3=*/OU4=*",
      "S=LAB*/I=RESX:*/G=*/OU1=*/OU2=*/OU3=*/OU4=*"},
     {"RESX: LAB*|*"}, {"RESX: LAB*"}, {3}},
};

class NameCtrlSearches : public ::testing::TestWithParam<SearchCase> {};

TEST_P(NameCtrlSearches, TheCheckMakesTheseCalls)
{
  const SearchCase &c = GetParam();
  Offline off;
  FakeNameCtrl ctrl(*off.db);
  ctrl.field = c.typed;
  ctrl.minimum = c.minimum;
  ctrl.SearchForUser();
  EXPECT_EQ(ctrl.searches, c.people);
  EXPECT_EQ(ctrl.resourceTries, c.resources);
  EXPECT_EQ(ctrl.groupSearches, c.groups);
  EXPECT_EQ(ctrl.errors, c.errors);
  EXPECT_EQ(ctrl.found, 0);
  EXPECT_FALSE(ctrl.IsResolved());
}

INSTANTIATE_TEST_SUITE_P(Typed, NameCtrlSearches, ::testing::ValuesIn(kSearches),
                         [](const ::testing::TestParamInfo<SearchCase> &i) { return std::string(i.param.name); });

TEST(NameCtrlLogic, SelectFlagsFollowTheNodeFlags)
{
  struct {
    int currentNode, nodeFilter;
    unsigned long flags;
  } rows[] = {{0, 0, 0x14}, {1, 0, 0x14}, {0, 1, 0x34}, {1, 1, 0x36}};
  for (auto &r : rows) {
    Offline off;
    FakeNameCtrl ctrl(*off.db);
    ctrl.InitNameCtrl(7, r.currentNode, r.nodeFilter);
    ctrl.field = "smith";
    ctrl.SearchForUser();
    EXPECT_EQ(ctrl.lastFlags, r.flags) << r.currentNode << r.nodeFilter;
  }
  Offline off;
  FakeNameCtrl ctrl(*off.db);
  ctrl.field = "res:lab";
  ctrl.SearchForUser();
  EXPECT_EQ(ctrl.lastNode, 0);
  ctrl.InitNameCtrl(7, 1, 0);
  ctrl.SearchForUser();
  EXPECT_EQ(ctrl.lastNode, 12);
}

TEST(NameCtrlLogic, OneMatchWritesTheCanonicalTextAndResolves)
{
  Offline off;
  FakeNameCtrl ctrl(*off.db);
  ctrl.people["S=SMITH*/I=A*/G=JOHN*/OU1=SALES*/OU2=*/OU3=*/OU4=*"] = {Person(310, "John", "", "Smith", "Sales")};
  ctrl.field = "John A Smith/Sales";
  OVIAPI_xItemId item = {};
  OVIAPI_xGroupId group = {};
  int isGroup = -1;
  EXPECT_EQ(ctrl.GetXId(item, group, isGroup), 1);
  EXPECT_EQ(isGroup, 0);
  EXPECT_EQ(item.ItemId, 310);
  // One match with three words typed: the initials' ". " even when empty.
  EXPECT_EQ(ctrl.field, "John . Smith/Sales///");
  // Resolved: no second search.
  EXPECT_EQ(ctrl.GetXId(item, group, isGroup), 1);
  EXPECT_EQ(ctrl.searches.size(), 1u);
  // An edit makes the next call search again.
  ctrl.SetEditField("John A Smith/Sales");
  EXPECT_EQ(ctrl.GetXId(item, group, isGroup), 1);
  EXPECT_EQ(ctrl.searches.size(), 2u);
}

TEST(NameCtrlLogic, SpacesOfTheRecordBecomeCarets)
{
  Offline off;
  FakeNameCtrl ctrl(*off.db);
  ctrl.people["S=VAN DER BERG*/I=*/G=*/OU1=*/OU2=*/OU3=*/OU4=*"] = {Person(311, "Anna Lena", "", "van der Berg")};
  ctrl.field = "van^der^berg";
  ctrl.SearchForUser();
  EXPECT_EQ(ctrl.field, "Anna^Lena van^der^Berg");
  EXPECT_EQ(ctrl.found, 1);
  EXPECT_TRUE(ctrl.IsResolved());
}

TEST(NameCtrlLogic, SeveralMatchesGoToTheChooser)
{
  Offline off;
  FakeNameCtrl ctrl(*off.db);
  ctrl.people["S=SMITH*/I=*/G=*/OU1=*/OU2=*/OU3=*/OU4=*"] = {Person(320, "Ann", "", "Smith"),
                                                              Person(321, "Bob", "K", "Smith")};
  ctrl.field = "smith";
  ctrl.choice = 321;
  OVIAPI_xItemId item = {};
  OVIAPI_xGroupId group = {};
  int isGroup = -1;
  EXPECT_EQ(ctrl.GetXId(item, group, isGroup), 1);
  EXPECT_EQ(ctrl.modes, std::vector<int>{0});
  EXPECT_EQ(ctrl.offered, std::vector<U32>{2});
  EXPECT_EQ(item.ItemId, 321);
  EXPECT_EQ(ctrl.field, "Bob K. Smith");

  // Declined: no failure, 0, the text unchanged, no further pattern.
  FakeNameCtrl other(*off.db);
  other.people = ctrl.people;
  other.field = "smith";
  other.choice = -1;
  EXPECT_EQ(other.GetXId(item, group, isGroup), 0);
  EXPECT_EQ(other.field, "smith");
  EXPECT_EQ(other.searches.size(), 1u);
  other.SearchForUser();
  EXPECT_TRUE(other.errors.empty());
  EXPECT_EQ(other.found, 0);
}

TEST(NameCtrlLogic, ResourcesAndGroups)
{
  Offline off;
  FakeNameCtrl ctrl(*off.db);
  ctrl.resources["LAB*|NORTH/2*"] = {Resource(400, "Lab", "North/2")};
  ctrl.field = "res:Lab/North/2";
  ctrl.SearchForUser();
  EXPECT_EQ(ctrl.resourceTries, (Texts{"LAB/NORTH/2*|*", "LAB*|NORTH/2*"}));
  EXPECT_EQ(ctrl.field, "RES:Lab/North/2");
  EXPECT_EQ(ctrl.found, 1);

  // Two resources: the chooser in resource mode; no number typed, none written.
  FakeNameCtrl two(*off.db);
  two.resources["ROOM*|*"] = {Resource(401, "Room A", "1"), Resource(402, "Room B", "2")};
  two.field = "r:room";
  two.choice = 401;
  two.SearchForUser();
  EXPECT_EQ(two.modes, std::vector<int>{1});
  EXPECT_EQ(two.field, "RES:Room A");

  // A refused name clears on the next split; another failure ends the tries.
  FakeNameCtrl refused(*off.db);
  refused.resourceFailure = 0x13671;
  refused.field = "res:a/b";
  refused.SearchForUser();
  EXPECT_EQ(refused.resourceTries.size(), 2u);
  EXPECT_EQ(refused.errors, std::vector<int>{3});
  FakeNameCtrl broken(*off.db);
  broken.resourceFailure = 0x11407;
  broken.field = "res:a/b";
  broken.SearchForUser();
  EXPECT_EQ(broken.resourceTries.size(), 1u);

  FakeNameCtrl group(*off.db);
  group.groups["SALES*"] = {Group(7, "Sales")};
  group.field = "grp:sales";
  OVIAPI_xItemId item = {};
  OVIAPI_xGroupId gid = {};
  int isGroup = -1;
  EXPECT_EQ(group.GetXId(item, gid, isGroup), 1);
  EXPECT_EQ(isGroup, 1);
  EXPECT_EQ(gid.GroupId, 7u);
  EXPECT_EQ(group.field, "GRP:Sales");
  EXPECT_EQ(group.GetKind(), VRX_NameCtrl::kGroup);
  Failure f = Catch([&] { group.GetXItemId(item); });
  EXPECT_EQ(f.label, 400);
  EXPECT_EQ(f.code, 0x30006u);
}

TEST(NameCtrlLogic, UnqualifiedNameFallsBackToAGroup)
{
  Offline off;
  FakeNameCtrl ctrl(*off.db);
  ctrl.groups["SALES*"] = {Group(8, "Sales"), Group(9, "Sales North")};
  ctrl.field = "sales";
  ctrl.choice = 8;
  OVIAPI_xGroupId gid = {};
  EXPECT_EQ(ctrl.GetXGroupId(gid), 1);
  EXPECT_EQ(ctrl.modes, std::vector<int>{2});
  EXPECT_EQ(ctrl.field, "GRP:Sales");
  EXPECT_EQ(ctrl.GetKind(), VRX_NameCtrl::kGroup);

  // Without the groups bit no group is tried.
  FakeNameCtrl users(*off.db);
  users.InitNameCtrl(1, 0, 0);
  users.groups = ctrl.groups;
  users.field = "sales";
  Failure f = Catch([&] { users.GetXGroupId(gid); });
  EXPECT_EQ(f.label, 325);
  EXPECT_EQ(f.code, 0x30003u);
  EXPECT_TRUE(users.groupSearches.empty());
}

/* An unqualified name that is no person: the resource found by the whole
** text, as far as the control accepts resources and no group has it. */
struct ResourceFallBack {
  const char *name;
  unsigned short kinds;
  int currentNode;
  const char *typed;
  int choice;             // the chooser's answer, -1 declines
  int result;             // GetXId's result, -1 for the failure 325
  U32 item;               // the resolved item, 0 for a group or none
  const char *field;      // the text afterwards
  Texts resources;        // the resource tries
  std::vector<int> modes; // the choosers offered
};

const ResourceFallBack kResourceFallBacks[] = {
    {"TheWholeNameOfARoom", 7, 0, "Meeting room 1", 0, 1, 400, "RES:Meeting room 1", {"MEETING ROOM 1*|*"}, {}},
    {"WithoutGroupsAccepted", 3, 0, "meeting room 1", 0, 1, 400, "RES:Meeting room 1", {"MEETING ROOM 1*|*"}, {}},
    {"ANumberAfterASlash", 7, 0, "meeting room 1/R-1", 0, 1, 400, "RES:Meeting room 1/R-1",
     {"MEETING ROOM 1/R-1*|*", "MEETING ROOM 1*|R-1*"}, {}},
    {"SeveralRoomsOfferTheResourceChooser", 7, 0, "meeting", 401, 1, 401, "RES:Meeting room 2", {"MEETING*|*"},
     {1}},
    {"TheChooserDeclined", 7, 0, "meeting", -1, 0, 0, "meeting", {"MEETING*|*"}, {1}},
    {"OnTheCurrentNodeOnly", 3, 1, "projector", 0, 1, 402, "RES:Projector", {"PROJECTOR*|*"}, {}},
    {"AGroupOfThatNameComesFirst", 7, 0, "lab", 0, 1, 0, "GRP:Lab", {}, {}},
    {"ResourcesNotAccepted", 5, 0, "projector", 0, -1, 0, "projector", {}, {}},
    {"NoResourceEither", 7, 0, "attic", 0, -1, 0, "attic", {"ATTIC*|*"}, {}},
};

class NameCtrlResourceFallBacks : public ::testing::TestWithParam<ResourceFallBack> {};

TEST_P(NameCtrlResourceFallBacks, GetXIdAndTheCheck)
{
  const ResourceFallBack &c = GetParam();
  for (int check = 0; check < 2; check++) {
    SCOPED_TRACE(check ? "the check" : "GetXId");
    Offline off;
    FakeNameCtrl ctrl(*off.db);
    ctrl.InitNameCtrl(c.kinds, c.currentNode, 0);
    ctrl.resources["MEETING ROOM 1*|*"] = {Resource(400, "Meeting room 1", "R-1")};
    ctrl.resources["MEETING ROOM 1*|R-1*"] = {Resource(400, "Meeting room 1", "R-1")};
    ctrl.resources["MEETING*|*"] = {Resource(400, "Meeting room 1", "R-1"), Resource(401, "Meeting room 2", "R-2")};
    ctrl.resources["PROJECTOR*|*"] = {Resource(402, "Projector", "P-1")};
    ctrl.resources["LAB*|*"] = {Resource(403, "Lab", "L-1")};
    ctrl.groups["LAB*"] = {Group(8, "Lab")};
    ctrl.field = c.typed;
    ctrl.choice = c.choice;
    if (check) {
      ctrl.SearchForUser();
      EXPECT_EQ(ctrl.found, c.result == 1 ? 1 : 0);
      EXPECT_EQ(ctrl.errors, c.result < 0 ? std::vector<int>{3} : std::vector<int>{});
    } else {
      OVIAPI_xItemId item = {};
      OVIAPI_xGroupId group = {};
      int isGroup = -1, result = -9;
      Failure f = Catch([&] { result = ctrl.GetXId(item, group, isGroup); });
      if (c.result < 0) {
        EXPECT_EQ(f.label, 325);
        EXPECT_EQ(f.code, 0x30003u);
      } else {
        EXPECT_EQ(f.thrown, 0);
        EXPECT_EQ(result, c.result);
      }
      if (c.result == 1) {
        EXPECT_EQ(isGroup, c.item == 0 ? 1 : 0);
        EXPECT_EQ(ctrl.GetKind(), c.item == 0 ? VRX_NameCtrl::kGroup : VRX_NameCtrl::kResource);
        if (c.item) {
          EXPECT_EQ(item.ItemId, c.item);
        }
        // Resolved: asked again, no further search.
        size_t tries = ctrl.resourceTries.size();
        EXPECT_EQ(ctrl.GetXId(item, group, isGroup), 1);
        EXPECT_EQ(ctrl.resourceTries.size(), tries);
      }
    }
    EXPECT_EQ(ctrl.field, c.field);
    EXPECT_EQ(ctrl.resourceTries, c.resources);
    EXPECT_EQ(ctrl.modes, c.modes);
    if (!c.resources.empty()) {
      EXPECT_EQ(ctrl.lastNode, c.currentNode ? 12 : 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Typed, NameCtrlResourceFallBacks, ::testing::ValuesIn(kResourceFallBacks),
                         [](const ::testing::TestParamInfo<ResourceFallBack> &i) { return std::string(i.param.name); });

struct FailureCase {
  const char *name;
  unsigned short kinds;
  const char *typed;
  unsigned long minimum;
  long label;
  unsigned long code;
  int shown;           // the check's error, 0 for none
};

const FailureCase kFailures[] = {
    {"Empty", 7, "   ", 0, 300, 0x30004, 4},
    {"GroupsNotAccepted", 3, "grp:sales", 0, 310, 0x30002, 2},
    {"ResourcesNotAccepted", 5, "res:lab", 0, 320, 0x30002, 2},
    {"OnlyResourcesAccepted", 2, "smith", 0, 315, 0x30002, 2},
    {"NothingFound", 3, "smith", 0, 325, 0x30003, 3},
    {"ResourceNotFound", 7, "r:lab", 0, 120, 0x30003, 3},
    {"GroupNotFound", 7, "g:lab", 0, 40, 0x30003, 3},
};

class NameCtrlFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(NameCtrlFailures, ThrownByGetXIdShownByTheCheck)
{
  const FailureCase &c = GetParam();
  Offline off;
  FakeNameCtrl ctrl(*off.db);
  ctrl.InitNameCtrl(c.kinds, 0, 0);
  ctrl.field = c.typed;
  ctrl.minimum = c.minimum;
  OVIAPI_xItemId item;
  OVIAPI_xGroupId group;
  int isGroup = 0;
  Failure f = Catch([&] { ctrl.GetXId(item, group, isGroup); });
  EXPECT_EQ(f.thrown, 1003);
  EXPECT_EQ(f.module, "VRX_NameCtrl");
  EXPECT_EQ(f.label, c.label);
  EXPECT_EQ(f.code, c.code);
  ctrl.SearchForUser();
  EXPECT_EQ(ctrl.errors, std::vector<int>{c.shown});
}

INSTANTIATE_TEST_SUITE_P(Typed, NameCtrlFailures, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase> &i) { return std::string(i.param.name); });

TEST(NameCtrlLogic, ShortSurnameIsShownByGetXIdThenTheGroupFallbackRuns)
{
  Offline off;
  FakeNameCtrl ctrl(*off.db);
  ctrl.minimum = 4;
  ctrl.field = "smi";
  OVIAPI_xItemId item;
  OVIAPI_xGroupId group;
  int isGroup = 0;
  Failure f = Catch([&] { EXPECT_EQ(ctrl.GetXId(item, group, isGroup), 0); });
  EXPECT_EQ(f.thrown, 0);
  EXPECT_EQ(ctrl.errors, std::vector<int>{9});
  EXPECT_EQ(ctrl.focus, 1);
  EXPECT_TRUE(ctrl.searches.empty());
  EXPECT_EQ(ctrl.groupSearches, Texts{"SMI*"});
  // The check throws it on and maps it to 9.
  ctrl.errors.clear();
  ctrl.SearchForUser();
  EXPECT_EQ(ctrl.errors, std::vector<int>{9});
}

TEST(NameCtrlLogic, ServerFailuresPassOrAreRelabelled)
{
  Offline off;
  struct Thrower : FakeNameCtrl {
    using FakeNameCtrl::FakeNameCtrl;
    unsigned long code = 0;
    void DoEnumerateItems(const VRX_String &, unsigned long, VRX_XItemMap &) override
    {
      VRX_Except::ThrowServiceError("VRX_Database", 30, code);
    }
  };
  Thrower ctrl(*off.db);
  ctrl.field = "smith";
  OVIAPI_xItemId item;
  ctrl.code = 0x11913;
  Failure f = Catch([&] { ctrl.GetXItemId(item); });
  EXPECT_EQ(f.module, "VRX_NameCtrl");
  EXPECT_EQ(f.label, 69);
  ctrl.code = 0x31001;   // more than the limit
  f = Catch([&] { ctrl.GetXItemId(item); });
  EXPECT_EQ(f.module, "VRX_Database");
  EXPECT_EQ(f.code, 0x31001u);
  f = Catch([&] { ctrl.SearchForUser(); });
  EXPECT_EQ(f.thrown, 1003);
  EXPECT_TRUE(ctrl.errors.empty());
}

TEST(NameCtrlLogic, QualifierForms)
{
  struct Probe : FakeNameCtrl {
    using FakeNameCtrl::FakeNameCtrl;
    int Strip(const char *in, std::string &rest)
    {
      VRX_String text(in), r;
      int kind = StripQualifier(text, r);
      rest = r.GetText();
      return kind;
    }
  };
  Offline off;
  Probe p(*off.db);
  struct {
    const char *in;
    int kind;
    const char *rest;
  } rows[] = {{"R:x", 1, "X"},      {"re:x", 1, "X"},     {"  RES: x", 1, " X"}, {"G:x", 2, "X"},
              {"gr:  x", 2, "X"},   {"grp:x", 2, "X"},    {"RESS:x", 0, "RESS:X"}, {"R E:x", 0, "R E:X"},
              {"rex", 0, "REX"},    {"x:y", 0, "X:Y"},    {"GRPX", 0, "GRPX"}};
  for (auto &r : rows) {
    std::string rest;
    EXPECT_EQ(p.Strip(r.in, rest), r.kind) << r.in;
    EXPECT_EQ(rest, r.rest) << r.in;
  }
}

TEST(NameCtrlLogic, PreparedParts)
{
  VRX_String out;
  VRX_NameCtrl::PrepareName(VRX_String("  Smi*th "), out, 40);
  EXPECT_STREQ(out.GetText(), "Smi");
  VRX_NameCtrl::PrepareName(VRX_String("Alexandrina-Victoria"), out, 16);
  EXPECT_STREQ(out.GetText(), "Alexandrina-Vict");
  VRX_NameCtrl::PrepareInitials(VRX_String("J.R.R.T.K.L"), out, 5);
  EXPECT_STREQ(out.GetText(), "JRRTK");
  VRX_NameCtrl::PrepareOrgUnit(VRX_String(std::string(40, 'u').c_str()), out);
  EXPECT_EQ(out.GetSize(), 32u);
  EXPECT_TRUE(VRX_NameCtrl::IsStringEmpty(VRX_String(" \t ")));
  EXPECT_FALSE(VRX_NameCtrl::IsStringEmpty(VRX_String(" a")));
}

TEST(NameCtrlLogic, DisplayFormOfAPerson)
{
  Offline off;
  FakeNameCtrl ctrl(*off.db);
  ctrl.SetFormattedUserName(Person(330, "Mary Ann", "J", "de Vries"));
  EXPECT_EQ(ctrl.field, "Mary^Ann J. de^Vries");
  EXPECT_FALSE(ctrl.IsResolved());
  ctrl.ClearUserName();
  EXPECT_EQ(ctrl.field, "");
  EXPECT_EQ(ctrl.focus, 1);
}

}  // namespace

}  // namespace name_ctrl_logic_tests

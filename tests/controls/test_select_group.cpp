/* The "Select Group" dialog against the stand-in server: the groups of each
** choice of kinds by server version, read in pages of twenty, a group's
** owner and members (paged too), "(None)" when nothing is listed, "All",
** printing through the installed printer, and OK and Cancel of Display
** driven as a person would. */
#include <gtest/gtest.h>

#include "CSelectGroup.h"
#include "apisession.h"
#include "dbtest.h"
#include "lstcreate.h"
#include "lststore.h"
#include "support/calserver_node.h"

#include <Xm/ToggleB.h>
#include <Xm/Xm.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "XmL.h"
#include "CUtils.h"
#include "dialog_env.h"

namespace select_group_tests {

using namespace ctltest;

namespace {

const U16 kNode = 12;
const int kClubs = 22;     // with Board and Crowd: 24 public groups, two pages
const int kCrowd = 25;     // members of Crowd: two pages

/* The seed: Alice signs in; Bob and Carol own groups; the crowd fills one. */
std::string Seed()
{
  std::string s =
      "[node]\nid = 12\nname = demo\n"
      "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
      "[user bob]\nitem = 301\npassword = b\nsurname = Brown\ngiven = Bob\n"
      "[user carol]\nitem = 302\npassword = c\nsurname = King\ngiven = Carol\n";
  for (int i = 0; i < kCrowd; i++) {
    char section[128];
    snprintf(section, sizeof section, "[user crowd%02d]\nitem = %d\npassword = x\nsurname = Crowd%02d\n", i,
             400 + i, i);
    s += section;
  }
  return s;
}

struct GroupSeed {
  U16 id;
  const char *name;
  U32 security;   // 0 public, 1 private, 2 members only
  U16 owner;      // item of node 12; 1 is the system operator
  std::vector<U16> members;
};

std::string ClubName(int i)
{
  char name[16];
  snprintf(name, sizeof name, "Club %02d", i);
  return name;
}

std::vector<GroupSeed> Groups()
{
  std::vector<U16> crowd;
  for (int i = 0; i < kCrowd; i++) crowd.push_back((U16)(400 + i));
  std::vector<GroupSeed> g = {
      {1, "Board", 0, 1, {300, 301}},
      {2, "Team", 2, 300, {300, 301, 302}},
      {3, "Mine", 1, 300, {}},
      {4, "Crowd", 0, 301, crowd},
      {5, "Bob private", 1, 301, {302}},
  };
  static std::vector<std::string> names;
  names.clear();
  for (int i = 0; i < kClubs; i++) names.push_back(ClubName(i + 1));
  for (int i = 0; i < kClubs; i++) g.push_back({(U16)(10 + i), names[i].c_str(), 0, 302, {302}});
  return g;
}

/* Writes the groups straight into the node's store before it is served. */
void WriteGroups(const std::string &node)
{
  BaseAccess *ba = nullptr;
  ASSERT_EQ(0u, ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, (node + "/" CS_STORE_DATA).c_str(),
                             (node + "/" CS_STORE_INDEX).c_str()));
  for (const GroupSeed &s : Groups()) {
    OVIAPI_Group g;
    std::memset(&g, 0, sizeof g);
    g.xGroupId = {s.id, kNode};
    g.Security = s.security;
    g.xOwner = {s.owner, kNode};
    g.xCreator = g.xOwner;
    std::strncpy(g.Name, s.name, sizeof g.Name - 1);
    EXPECT_EQ(0u, LST_GroupAddOrUpdate(ba, LST_MODE_ADD, &g)) << s.name;
    for (U16 m : s.members) {
      OVIAPI_Member member;
      std::memset(&member, 0, sizeof member);
      member.xItemId = {m, kNode};
      member.xGroupId = g.xGroupId;
      EXPECT_EQ(0u, LST_GroupAddOneTo(ba, 1, &g.xGroupId, &member)) << s.name;
    }
  }
  EXPECT_EQ(0u, DisconnectFromLst(&ba));
}

/* The server with its groups and a database signed in as Alice. */
struct GroupServer {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, Seed().c_str(), WriteGroups};
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;

  GroupServer()
  {
    if (!server.running) return;
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    const OVIAPI_xItemId alice = {300, kNode};
    db->Login(alice, "wonder");
  }
  ~GroupServer()
  {
    if (db) {
      try {
        db->HostDisconnect();
      } catch (...) {
      }
    }
  }
};

#define SKIP_WITHOUT_GROUP_SERVER(s) \
  if (!(s).db) GTEST_SKIP() << "no stand-in server on this host's name"

template <class T>
std::vector<std::string> Rows(VRX_TListBox<T> *list)
{
  std::vector<std::string> out;
  for (unsigned short r = 0; r < list->CountItems(); r++) {
    VRX_String text;
    list->GetString(r, text);
    out.push_back(text.GetText());
  }
  return out;
}

std::string LabelOf(Widget w)
{
  VRX_String text;
  CUtils::GetLabelString(w, text);
  return text.GetText();
}

/* The first grid of the form: the group list, made before the members'. */
Widget FirstGrid(Widget form)
{
  WidgetList children = nullptr;
  Cardinal count = 0;
  if (form) XtVaGetValues(form, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = 0; i < count; i++)
    if (std::strcmp(XtName(children[i]), "grid") == 0) return children[i];
  return nullptr;
}

/* Records what it was asked to print. */
struct Printer : CGroupPrintHook {
  struct Job {
    Kind kind;
    std::vector<U32> groups;
  };
  std::vector<Job> jobs;
  void PrintGroups(Widget, ListStruct **groups, Kind kind) override
  {
    Job job{kind, {}};
    OVIAPI_xGroupId id;
    OVIAPI_Group data;
    for (ERRCODE rc = MV_ListGetFirst(*groups, &id, &data); rc == MV_OK; rc = MV_ListGetNext(*groups, &id, &data))
      job.groups.push_back(id.GroupId);
    jobs.push_back(job);
  }
};

/* The kind toggles as a person sets them (each change rebuilds the list). */
void SetKinds(CSelectGroup &d, int kinds)
{
  const char *names[] = {"*btn_private", "*btn_members", "*btn_public"};
  for (int bit = 0; bit < 3; bit++)
    XmToggleButtonSetState(Child(d.GetForm(), names[bit]), (kinds >> bit) & 1 ? True : False, True);
}

std::vector<std::string> Sorted(std::vector<std::string> v)
{
  std::sort(v.begin(), v.end(),
            [](const std::string &a, const std::string &b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
  return v;
}

TEST(SelectGroupMasks, ByKindsAndServerVersion)
{
  struct Row {
    U8 kinds;
    U32 newInclude, newExclude, oldInclude, oldExclude;
  };
  const Row rows[] = {{1, 0, 6, 0, 2},  {2, 4, 2, 4, 2},  {3, 0, 2, 0, 2}, {4, 0, 36, 2, 0},
                      {5, 0, 4, 0, 0},  {6, 22, 32, 2, 0}, {7, 0, 0, 0, 0}};
  for (const Row &r : rows) {
    U32 include = 9, exclude = 9;
    VRX_SelectGroupDialog::SelectMasks(r.kinds, 1, include, exclude);
    EXPECT_EQ(r.newInclude, include) << (int)r.kinds;
    EXPECT_EQ(r.newExclude, exclude) << (int)r.kinds;
    VRX_SelectGroupDialog::SelectMasks(r.kinds, 0, include, exclude);
    EXPECT_EQ(r.oldInclude, include) << (int)r.kinds;
    EXPECT_EQ(r.oldExclude, exclude) << (int)r.kinds;
  }
}

TEST(SelectGroup, GroupsOfEachKindByServerVersion)
{
  GroupServer s;
  SKIP_WITHOUT_GROUP_SERVER(s);
  std::vector<std::string> privateGroups = {"Bob private", "Mine"}, membersOnly = {"Team"};
  std::vector<std::string> publicGroups = {"Board", "Crowd"};
  for (int i = 1; i <= kClubs; i++) publicGroups.push_back(ClubName(i));
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto &p : parts) all.insert(all.end(), p.begin(), p.end());
    return Sorted(all);
  };
  struct Case {
    const char *name;
    const char *version;
    int kinds;
    std::vector<std::string> groups;
  };
  const Case cases[] = {
      {"new_private", "A.02.53", 1, join({privateGroups})},
      {"new_members_only", "A.02.53", 2, join({membersOnly})},
      {"new_private_members", "A.02.53", 3, join({privateGroups, membersOnly})},
      {"new_public_paged", "A.02.53", 4, join({publicGroups})},
      {"new_private_public", "A.02.53", 5, join({privateGroups, publicGroups})},
      {"new_members_public", "A.02.53", 6, join({membersOnly, publicGroups})},
      {"new_all", "A.02.60", 7, join({privateGroups, membersOnly, publicGroups})},
      // Older servers: "private" also lists the members-only groups.
      {"old_private", "A.02.52", 1, join({privateGroups, membersOnly})},
      {"old_members_only", "A.02.40", 2, join({membersOnly})},
      {"old_public", "A.02.40", 4, join({publicGroups})},
      {"old_private_public_is_all", "A.02.40", 5, join({privateGroups, membersOnly, publicGroups})},
      {"old_members_public_is_public", "A.02.40", 6, join({publicGroups})},
  };
  CSelectGroup dialog("CSelectGroup", AppShell());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    s.db->SetServerVersion(c.version);
    SetKinds(dialog, 0);
    SetKinds(dialog, c.kinds);
    EXPECT_EQ(c.kinds, dialog.GetGroupTypes());
    EXPECT_EQ(c.groups, Rows(dialog.GetGroupList()));
    // The first row is selected and shown.
    EXPECT_EQ(c.groups.front(), dialog.GetGroupName().GetText());
    EXPECT_EQ(c.groups.front(), LabelOf(Child(dialog.GetForm(), "*data_selected")));
  }
}

TEST(SelectGroup, OwnerAndMembersOfTheSelectedGroup)
{
  GroupServer s;
  SKIP_WITHOUT_GROUP_SERVER(s);
  s.db->SetServerVersion("A.02.53");
  CSelectGroup dialog("CSelectGroup", AppShell());
  // Opened on the private groups, the first selected.
  EXPECT_EQ(VRX_SelectGroupDialog::kPrivate, dialog.GetGroupTypes());
  EXPECT_TRUE(XmToggleButtonGetState(Child(dialog.GetForm(), "*btn_private")));
  EXPECT_EQ((std::vector<std::string>{"Bob private", "Mine"}), Rows(dialog.GetGroupList()));
  EXPECT_EQ("Bob private", LabelOf(Child(dialog.GetForm(), "*data_selected")));
  EXPECT_EQ("Bob Brown", LabelOf(Child(dialog.GetForm(), "*data_owner")));
  EXPECT_EQ((std::vector<std::string>{"Carol King"}), Rows(dialog.GetMemberList()));

  struct Case {
    const char *name;
    int kinds;
    const char *group;
    const char *owner;
    size_t members;
    const char *firstMember;
  };
  const Case cases[] = {
      {"no_members_lists_none", 1, "Mine", "Alice Liddell", 1, "(None)"},
      {"system_operator_owner", 4, "Board", "System Administrator", 2, "Alice Liddell"},
      {"members_in_two_pages", 4, "Crowd", "Bob Brown", (size_t)kCrowd, "Crowd00"},
      {"members_only_group", 2, "Team", "Alice Liddell", 3, "Alice Liddell"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetKinds(dialog, c.kinds);
    unsigned short row = 0;
    ASSERT_TRUE(dialog.GetGroupList()->Find(VRX_String(c.group), row));
    dialog.GetGroupList()->SetCurrentSelection(row);
    Flush();
    EXPECT_EQ(c.group, LabelOf(Child(dialog.GetForm(), "*data_selected")));
    EXPECT_EQ(c.owner, LabelOf(Child(dialog.GetForm(), "*data_owner")));
    std::vector<std::string> members = Rows(dialog.GetMemberList());
    EXPECT_EQ(c.members, members.size());
    if (!members.empty()) {
      EXPECT_EQ(c.firstMember, members.front());
    }
    EXPECT_TRUE(XtIsSensitive(dialog.GetMemberGrid()));
  }
}

TEST(SelectGroup, NoKindListsNoneAndDisablesOkAndPrinting)
{
  GroupServer s;
  SKIP_WITHOUT_GROUP_SERVER(s);
  Printer printer;
  CSelectGroup::SetPrintHook(&printer);
  CSelectGroup dialog("CSelectGroup", AppShell());
  Widget form = dialog.GetForm();
  EXPECT_TRUE(XtIsSensitive(Child(form, "*btn_ok")));
  EXPECT_TRUE(XtIsSensitive(Child(form, "*btn_printGroups")));
  SetKinds(dialog, 0);
  EXPECT_EQ(0, dialog.GetGroupTypes());
  EXPECT_EQ(std::vector<std::string>{"(None)"}, Rows(dialog.GetGroupList()));
  EXPECT_EQ(std::vector<std::string>{"(None)"}, Rows(dialog.GetMemberList()));
  EXPECT_FALSE(XtIsSensitive(Child(form, "*btn_ok")));
  EXPECT_FALSE(XtIsSensitive(Child(form, "*btn_printGroups")));
  EXPECT_FALSE(XtIsSensitive(Child(form, "*btn_printMembers")));
  EXPECT_FALSE(XtIsSensitive(dialog.GetGroupGrid()));
  EXPECT_EQ("", LabelOf(Child(form, "*data_selected")));
  EXPECT_EQ("", LabelOf(Child(form, "*data_owner")));
  // Back to a kind: listed and sensitive again.
  SetKinds(dialog, 2);
  EXPECT_EQ(std::vector<std::string>{"Team"}, Rows(dialog.GetGroupList()));
  EXPECT_TRUE(XtIsSensitive(Child(form, "*btn_ok")));
  EXPECT_TRUE(XtIsSensitive(Child(form, "*btn_printMembers")));
  CSelectGroup::SetPrintHook(nullptr);
}

TEST(SelectGroup, PrintButtonsPrintTheListOrTheGroup)
{
  GroupServer s;
  SKIP_WITHOUT_GROUP_SERVER(s);
  {
    // Without a printer the print buttons stay insensitive.
    CSelectGroup dialog("CSelectGroup", AppShell());
    EXPECT_FALSE(XtIsSensitive(Child(dialog.GetForm(), "*btn_printGroups")));
    EXPECT_FALSE(XtIsSensitive(Child(dialog.GetForm(), "*btn_printMembers")));
  }
  Printer printer;
  CSelectGroup::SetPrintHook(&printer);
  CSelectGroup dialog("CSelectGroup", AppShell());
  SetKinds(dialog, 3);   // Bob private (5), Mine (3), Team (2)
  XtCallCallbacks(Child(dialog.GetForm(), "*btn_printGroups"), XmNactivateCallback, nullptr);
  unsigned short row = 0;
  ASSERT_TRUE(dialog.GetGroupList()->Find(VRX_String("Team"), row));
  dialog.GetGroupList()->SetCurrentSelection(row);
  XtCallCallbacks(Child(dialog.GetForm(), "*btn_printMembers"), XmNactivateCallback, nullptr);
  ASSERT_EQ(2u, printer.jobs.size());
  EXPECT_EQ(CGroupPrintHook::kGroupList, printer.jobs[0].kind);
  EXPECT_EQ((std::vector<U32>{5, 3, 2}), printer.jobs[0].groups);   // in row order
  EXPECT_EQ(CGroupPrintHook::kOneGroup, printer.jobs[1].kind);
  EXPECT_EQ(std::vector<U32>{2}, printer.jobs[1].groups);
  CSelectGroup::SetPrintHook(nullptr);
}

TEST(SelectGroup, AllThenOkReturnsTheClickedGroup)
{
  GroupServer s;
  SKIP_WITHOUT_GROUP_SERVER(s);
  s.db->SetServerVersion("A.02.53");
  bool shown = false;
  std::vector<std::string> afterAll;
  bool allSet = false;
  WhenShown(AppShell(), "CSelectGroup", [&](Widget shell) {
    Screenshot(shell, "select_group");
    Click(Child(shell, "*btn_all"));
    Flush();
    allSet = XmToggleButtonGetState(Child(shell, "*btn_public")) &&
             XmToggleButtonGetState(Child(shell, "*btn_members")) && XmToggleButtonGetState(Child(shell, "*btn_private"));
    Widget grid = FirstGrid(Child(shell, "*CSelectGroup"));
    int x = 0, y = 0;
    ASSERT_TRUE(RowPoint(grid, 3, x, y));   // Board, Bob private, Club 01, Club 02
    ClickAt(grid, x, y, 600);
    RunUntil([&] { return LabelOf(Child(shell, "*data_selected")) == "Club 02"; });
    Screenshot(shell, "select_group_all");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  OVIAPI_xGroupId chosen = {0, 0};
  EXPECT_TRUE(CSelectGroup::Display(AppShell(), chosen));
  ASSERT_TRUE(shown);
  EXPECT_TRUE(allSet);
  EXPECT_EQ(11u, chosen.GroupId);   // Club 02
  EXPECT_EQ(kNode, chosen.NodeId);

  // Cancel leaves the caller's id as it was.
  WhenShown(AppShell(), "CSelectGroup", [&](Widget shell) { Click(Child(shell, "*btn_cancel")); });
  OVIAPI_xGroupId kept = {77, 7};
  EXPECT_FALSE(CSelectGroup::Display(AppShell(), kept));
  EXPECT_EQ(77u, kept.GroupId);
  EXPECT_EQ(7u, kept.NodeId);
  // So does the window manager's close.
  WhenShown(AppShell(), "CSelectGroup", [&](Widget shell) { SendDeleteWindow(shell); });
  EXPECT_FALSE(CSelectGroup::Display(AppShell(), kept));
  EXPECT_EQ(77u, kept.GroupId);
}

}  // namespace

}  // namespace select_group_tests

#undef SKIP_WITHOUT_GROUP_SERVER

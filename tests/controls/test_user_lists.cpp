/* The node chooser's alias rule over a fake list, then the node chooser,
** the user list and the booking-conflict prompt run modally under Xvfb. */
#include <gtest/gtest.h>

#include "calserver_session.h"
#include "name_ctrl_fake.h"

#include <Xm/Text.h>

#include "CConflictDetailsHook.h"
#include "CConflictFound.h"
#include "CSelectNode.h"
#include "CShowUsers.h"
#include "VRX_SelectNodeDialog.h"
#include "dialog_env.h"
#include "help_viewer_fake.h"
#include "fake_models.h"

namespace user_lists_tests {

using namespace ctltest;
using namespace nametest;

namespace {

/* A node list as the data layer hands it: alias texts and node ids. */
struct Nodes {
  HLIST list = nullptr;
  Nodes(std::initializer_list<std::pair<const char *, U16>> elements)
  {
    MV_ListCreate(&list, 33, sizeof(U16), MV_LIST_STRING_ID, nullptr, nullptr);
    for (auto &e : elements) {
      char alias[33] = {0};
      strncpy(alias, e.first, 32);
      MV_ListAddLast(list, alias, &e.second);
    }
  }
  ~Nodes() { MV_ListDestroy(&list); }
};

class FakeNodeDialog : public VRX_SelectNodeDialog {
public:
  explicit FakeNodeDialog(VRX_Database &db) : VRX_SelectNodeDialog(db) {}
  VRX_TListBox<unsigned long> *GetNodeTable() override { return &list; }
  unsigned long DoCountNodeAliases(unsigned short node) override
  {
    asked.push_back(node);
    return aliases[node];
  }
  FakeList<unsigned long> list;
  std::map<unsigned short, unsigned long> aliases;
  std::vector<unsigned short> asked;
};

struct AliasCase {
  const char *name;
  const char *alias;
  U16 node;
  unsigned long aliases;   // what the server counts for the node
  bool listed;
  bool asked;
};

const AliasCase kAliases[] = {
    {"OwnNumberWithAliasesLeftOut", "12", 12, 2, false, true},
    {"OwnNumberWithoutAliasesListed", "12", 12, 0, true, true},
    {"OtherAliasAlwaysListed", "north", 12, 2, true, false},
    {"AnotherNodesNumberListed", "13", 12, 2, true, false},
};

class NodeAliases : public ::testing::TestWithParam<AliasCase> {};

TEST_P(NodeAliases, Rule)
{
  const AliasCase &c = GetParam();
  Offline off;
  FakeNodeDialog dialog(*off.db);
  dialog.aliases[c.node] = c.aliases;
  Nodes nodes({{c.alias, c.node}});
  dialog.SetInput(nodes.list);
  ASSERT_EQ(dialog.list.CountItems(), c.listed ? 1 : 0);
  if (c.listed) {
    VRX_String text;
    unsigned long node = 0;
    dialog.list.Get(0, text, node);
    EXPECT_STREQ(text.GetText(), c.alias);
    EXPECT_EQ(node, c.node);
  }
  EXPECT_EQ(!dialog.asked.empty(), c.asked);
}

INSTANTIATE_TEST_SUITE_P(Nodes, NodeAliases, ::testing::ValuesIn(kAliases),
                         [](const ::testing::TestParamInfo<AliasCase> &i) { return std::string(i.param.name); });

TEST(NodeAliases, ListOrderKeptAndAnEmptyListIsNoFailure)
{
  Offline off;
  FakeNodeDialog dialog(*off.db);
  Nodes nodes({{"south", 13}, {"north", 12}, {"east", 14}});
  dialog.SetInput(nodes.list);
  EXPECT_EQ(listtest::TextsOf(dialog.list), (std::vector<std::string>{"south", "north", "east"}));
  FakeNodeDialog none(*off.db);
  Nodes empty({});
  none.SetInput(empty.list);
  EXPECT_EQ(none.list.CountItems(), 0);
}

TEST(NodeChooser, OkOnceARowIsChosenCancelLeavesTheAlias)
{
  Offline off;
  // No row to choose: OK stays insensitive.
  Nodes empty({});
  bool okEmpty = true;
  WhenShown(AppShell(), "CSelectNode", [&](Widget shell) {
    okEmpty = XtIsSensitive(Child(shell, "*btn_ok"));
    Click(Child(shell, "*btn_cancel"));
  });
  VRX_String alias("old");
  unsigned short node = 1;
  EXPECT_EQ(CSelectNode::Display(AppShell(), empty.list, alias, node), 0);
  EXPECT_FALSE(okEmpty);

  // Row 0 comes selected, so OK is ready; the user picks the other row.
  Nodes nodes({{"south", 13}, {"north", 12}});
  bool okAtFirst = false, okAfter = false, shown = false;
  std::vector<std::string> rows;
  WhenShown(AppShell(), "CSelectNode", [&](Widget shell) {
    Widget ok = Child(shell, "*btn_ok");
    okAtFirst = XtIsSensitive(ok);
    Widget grid = Child(shell, "*grid");
    int x = 0, y = 0;
    if (RowPoint(grid, 1, x, y)) ClickAt(grid, x, y);
    okAfter = XtIsSensitive(ok);
    Screenshot(shell, "controls_select_node");
    Click(ok);
  }, &shown);
  EXPECT_EQ(CSelectNode::Display(AppShell(), nodes.list, alias, node), 1);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(okAtFirst);
  EXPECT_TRUE(okAfter);
  EXPECT_STREQ(alias.GetText(), "north");
  EXPECT_EQ(node, 12);

  WhenShown(AppShell(), "CSelectNode", [&](Widget shell) { Click(Child(shell, "*btn_cancel")); });
  alias = "old";
  EXPECT_EQ(CSelectNode::Display(AppShell(), nodes.list, alias, node), 0);
  EXPECT_STREQ(alias.GetText(), "old");
  WhenShown(AppShell(), "CSelectNode", [&](Widget shell) { SendDeleteWindow(shell); });
  EXPECT_EQ(CSelectNode::Display(AppShell(), nodes.list, alias, node), 0);
  EXPECT_STREQ(alias.GetText(), "old");
}

std::string TextOf(Widget text)
{
  char *s = XmTextGetString(text);
  std::string out = s ? s : "";
  XtFree(s);
  return out;
}

TEST(NodeChooserAndUserList, HelpShowsTheirTopics)
{
  Offline off;
  HelpViewer help;
  Nodes nodes({{"south", 13}, {"north", 12}});
  WhenShown(AppShell(), "CSelectNode", [&](Widget shell) {
    Click(Child(shell, "*btn_help"));
    RunUntil([&] { return help.Asked("HIDD_NODEALIAS"); });
    Click(Child(shell, "*btn_cancel"));
  });
  VRX_String alias("old");
  unsigned short node = 1;
  EXPECT_EQ(CSelectNode::Display(AppShell(), nodes.list, alias, node), 0);
  EXPECT_TRUE(help.Asked("HIDD_NODEALIAS")) << "the node chooser's Help; the viewer got " << help.Received();

  VRX_XItemSet none;
  WhenShown(AppShell(), "CShowUsers", [&](Widget shell) {
    Click(Child(shell, "*btn_help"));
    RunUntil([&] { return help.Asked("HIDD_CANT_BOOK"); });
    Click(Child(shell, "*btn_ok"));
  });
  EXPECT_EQ(CShowUsers::Display(AppShell(), none, 0, 0), kDialogOK);
  EXPECT_TRUE(help.Asked("HIDD_CANT_BOOK")) << "the user list's Help; the viewer got " << help.Received();
}

TEST(UserList, NamesOfTheIdsUnderTheMessage)
{
  CalServerSession s;
  SKIP_WITHOUT_SERVER(s);
  VRX_XItemSet users;
  users.Add(OVIAPI_xItemId{303, 12});
  users.Add(OVIAPI_xItemId{301, 12});
  std::string message, title;
  int rows = -1;
  bool shown = false;
  WhenShown(AppShell(), "CShowUsers", [&](Widget shell) {
    message = TextOf(Child(shell, "*data_caption"));
    char *t = nullptr;
    XtVaGetValues(shell, XmNtitle, &t, nullptr);
    title = t ? t : "";
    XtVaGetValues(Child(shell, "*grid"), XmNrows, &rows, nullptr);
    EXPECT_EQ(Child(shell, "*btn_cancel"), nullptr);
    Screenshot(shell, "controls_show_users");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(CShowUsers::Display(AppShell(), users, 0, 22838), kDialogOK);
  ASSERT_TRUE(shown);
  EXPECT_EQ(message, "Cannot access Agenda(s) of:");
  EXPECT_EQ(title, " ");
  EXPECT_EQ(rows, 2);

  // An empty list; closed by the window manager.
  VRX_XItemSet none;
  WhenShown(AppShell(), "CShowUsers", [&](Widget shell) {
    XtVaGetValues(Child(shell, "*grid"), XmNrows, &rows, nullptr);
    SendDeleteWindow(shell);
  });
  EXPECT_EQ(CShowUsers::Display(AppShell(), none, 0, 0), kDialogClosed);
  EXPECT_EQ(rows, 0);
}

struct Details : CConflictDetailsHook {
  int shown = 0;
  OVIAPI_xInstanceId *instance = nullptr;
  HLIST *people = nullptr;
  unsigned long start = 0, end = 0;
  bool Display(Widget parent, VRX_Database *, OVIAPI_xInstanceId *i, HLIST *p, unsigned long s,
               unsigned long e) override
  {
    shown++;
    instance = i;
    people = p;
    start = s;
    end = e;
    // The prompt is still up under the details.
    EXPECT_NE(parent, nullptr);
    return true;
  }
};

TEST(ConflictPrompt, AnswersAndTheDetails)
{
  Offline off;
  OVIAPI_xInstanceId instance;
  memset(&instance, 0, sizeof instance);
  HLIST people = nullptr;
  struct {
    const char *name;
    const char *button;   // null: closed by the window manager
    bool answer;
  } rows[] = {{"Yes", "*btn_yes", true}, {"No", "*btn_no", false}, {"WindowManager", nullptr, false}};
  for (auto &r : rows) {
    bool viewSensitive = true;
    WhenShown(AppShell(), "CConflictFound", [&](Widget shell) {
      viewSensitive = XtIsSensitive(Child(shell, "*btn_view"));
      if (r.button)
        Click(Child(shell, r.button));
      else
        SendDeleteWindow(shell);
    });
    EXPECT_EQ(CConflictFound::Display(AppShell(), off.db, &instance, &people, 600, 660), r.answer) << r.name;
    EXPECT_FALSE(viewSensitive) << "no details dialog installed";
  }

  // With the details installed: View... twice, then Yes.
  Details details;
  SetConflictDetailsHook(&details);
  std::string message, prompt;
  WhenShown(AppShell(), "CConflictFound", [&](Widget shell) {
    Widget view = Child(shell, "*btn_view");
    Click(view);
    Click(view);
    Screenshot(shell, "controls_conflict_found");
    Click(Child(shell, "*btn_yes"));
  });
  EXPECT_TRUE(CConflictFound::Display(AppShell(), off.db, &instance, &people, 600, 660));
  SetConflictDetailsHook(nullptr);
  EXPECT_EQ(details.shown, 2);
  EXPECT_EQ(details.instance, &instance);
  EXPECT_EQ(details.people, &people);
  EXPECT_EQ(details.start, 600u);
  EXPECT_EQ(details.end, 660u);
}

}  // namespace

}  // namespace user_lists_tests

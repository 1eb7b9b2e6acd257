/* The off-line preferences dialog under Xvfb against the stand-in server,
** opened by its command and driven with XTest: people added through the
** name control and the search dialog, groups chosen by kind, reconcile
** choices, OK and the profile read back; an emptied people table refused;
** Cancel after a new directory leaves the store where it was. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "dialogs/logic/seeded_node.h"

#include <Xm/Xm.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>
#include <X11/keysym.h>

#include <set>

#include "CMenu.h"
#include "COfflinePrefs.h"
#include "DialogParts.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_OfflineService.h"
#include "Xi.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace offline_prefs_tests {

using namespace ctltest;

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user demo]\nitem = 300\npassword = demo\nsurname = Demo\ngiven = Dora\n"
    "[user alice]\nitem = 301\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "[user bob]\nitem = 302\npassword = bob\nsurname = Builder\ngiven = Bob\n"
    "[group team]\nowner = demo\nkind = public\nmembers = alice bob\ntitle = Team\n"
    "[group mine]\nowner = demo\nkind = private\nmembers = alice\ntitle = Mine\n";

struct Server : SeededNode {
  Server() : SeededNode(kSeed, false) {}
  void Start()
  {
    SignIn(300, "demo");
    VRX_OfflinePrefs::Read(*db);
  }
  /* A key as the file holds it. */
  std::string Key(const char *section, const char *key)
  {
    CMotifProfile fresh(server.profilePath.c_str());
    char buffer[256];
    fresh.mSection = section;
    fresh.GetStr(key, buffer, sizeof buffer, "");
    return buffer;
  }
};

/* Counts the moves asked for; refuses them all. */
struct NoMove : VRX_OfflineService {
  int calls = 0;
  NoMove() { VRX_OfflineService::Install(this); }
  ~NoMove() override { VRX_OfflineService::Install(nullptr); }
  int ChangeOfflinePath(VRX_Database &, const VRX_String &, int) override { return ++calls, 0; }
};

void Tab(Widget shell, const char *page)
{
  XiTabStackSelectTab(Child(shell, page), True);
  Flush();
}

std::string SelectedTab(Widget shell) { return XtName(XiTabStackGetSelectedTab(Child(shell, "*tabStack"))); }

void Picture(Widget shell, const char *name)
{
  XtVaSetValues(shell, XmNx, 10, XmNy, 10, nullptr);
  Flush();
  Screenshot(shell, name);
}

bool On(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XmToggleButtonGetState(w);
}

bool Sensitive(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XtIsSensitive(w);
}

/* The grid of a page's list box. */
Widget Grid(Widget shell, const char *page)
{
  Widget p = Child(shell, page);
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(p, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = 0; i < count; i++)
    if (strcmp(XtName(children[i]), "grid") == 0) return children[i];
  return nullptr;
}

int Rows(Widget grid)
{
  int rows = -1;
  if (grid) XtVaGetValues(grid, XmNrows, &rows, nullptr);
  return rows;
}

void ClickRow(Widget grid, int row)
{
  int x = 0, y = 0;
  if (RowPoint(grid, row, x, y))
    ClickAt(grid, x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
}

/* Presses the next alert's first button; its text into text. */
void AnswerAlert(Widget parent, std::string &text, const char *picture = nullptr)
{
  WhenShown(parent, "CAlert", [&text, picture](Widget alert) {
    text = entrytest::TextOf(Child(alert, "*data_message"));
    if (picture) Screenshot(alert, picture);
    DialogParts::Press(Child(alert, "*btn1"));
  });
}

TEST(OfflinePrefs, PeopleByNameAndSearchGroupsByKindAndOkStoresThem)
{
  Server s;
  NEED_SERVER(s);
  s.Start();
  COfflinePrefs::Install();
  EXPECT_TRUE(CMenu::IsCommandAvailable(OFFLINEPREFS));
  bool shown = false, searchShown = false;
  int rowsAtStart = -1, rowsAfterName = -1, rowsAfterSearch = -1, groupRows = -1, publicRows = -1;
  bool booksTabShown = true, filtersGreyedAtFirst = false, rangeSensitive = false, conflictsIgnored = false;
  std::string firstTab, alertText;
  WhenShown(AppShell(), "Off-line Preferences", [&](Widget shell) {
    firstTab = SelectedTab(shell);
    booksTabShown = XtIsManaged(Child(shell, "*tab_ABDownload"));
    Picture(shell, "offline_prefs_location");
    Tab(shell, "*tab_download");
    rangeSensitive = Sensitive(shell, "*dp_previous*edit_num");
    Picture(shell, "offline_prefs_download");

    Tab(shell, "*tab_people");
    Widget people = Grid(shell, "*tab_people");
    rowsAtStart = Rows(people);
    Widget typed = Child(shell, "*nc_people*nc_edit_name");
    entrytest::FocusOn(typed);
    entrytest::Type(typed, "liddell");
    entrytest::TypeKeysym(typed, XK_Return);
    RunUntil([&] { return Rows(people) == 2; });
    rowsAfterName = Rows(people);
    WhenShown(Child(shell, "*tab_people"), "CSearchMany", [&](Widget search) {
      Widget field = Child(search, "*edit_surname");
      entrytest::FocusOn(field);
      entrytest::Type(field, "builder");
      Click(Child(search, "*CSearchPeople*btn_search"));
      Widget found = nullptr;
      WidgetList children = nullptr;
      Cardinal count = 0;
      XtVaGetValues(Child(search, "*CSearchMany"), XmNchildren, &children, XmNnumChildren, &count, nullptr);
      for (Cardinal i = 0; i < count && !found; i++)
        if (strcmp(XtName(children[i]), "grid") == 0) found = children[i];
      RunUntil([&] { return Rows(found) > 0; });
      ClickRow(found, 0);
      Click(Child(search, "*cSearchMany_btn_add"));
      Click(Child(search, "*btn_ok"));
    }, &searchShown);
    Click(Child(shell, "*nc_people*btn_search"));
    RunUntil([&] { return Rows(people) == 3; });
    rowsAfterSearch = Rows(people);
    Picture(shell, "offline_prefs_people");

    Tab(shell, "*tab_groups");
    Widget groups = Grid(shell, "*tab_groups");
    filtersGreyedAtFirst = !Sensitive(shell, "*btn_publicGroups");
    Click(Child(shell, "*btn_all"));
    RunUntil([&] { return Rows(groups) == 2; });
    groupRows = Rows(groups);
    Click(Child(shell, "*btn_selected"));
    Click(Child(shell, "*btn_privateGroups"));
    Click(Child(shell, "*btn_memberOfGroups"));
    RunUntil([&] { return Rows(groups) == 1; });
    publicRows = Rows(groups);
    Picture(shell, "offline_prefs_groups");

    Tab(shell, "*tab_reconciliation");
    conflictsIgnored = On(shell, "*btn_ignoreConflicts");
    Click(Child(shell, "*btn_checkConflicts"));
    Click(Child(shell, "*btn_allowDelete"));
    AnswerAlert(shell, alertText, "offline_prefs_alert");   // over the dialog it belongs to
    Click(Child(shell, "*btn_redownload"));   // off: the warning
    RunUntil([&] { return !alertText.empty(); });
    Picture(shell, "offline_prefs_reconcile");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CMenu::ProcessCommand(OFFLINEPREFS, AppShell());
  ASSERT_TRUE(shown);
  ASSERT_TRUE(searchShown);
  EXPECT_EQ("tab_location", firstTab);
  EXPECT_FALSE(booksTabShown);
  EXPECT_TRUE(rangeSensitive);
  EXPECT_EQ(1, rowsAtStart);
  EXPECT_EQ(2, rowsAfterName);
  EXPECT_EQ(3, rowsAfterSearch);
  EXPECT_TRUE(filtersGreyedAtFirst);
  EXPECT_EQ(2, groupRows);
  EXPECT_EQ(1, publicRows);
  EXPECT_TRUE(conflictsIgnored);
  EXPECT_EQ("Unselecting this option may result in some inconsistency between your off-line and host Agendas.",
            alertText);

  EXPECT_EQ("3", s.Key("OFFLINEITEMS", "grpCount"));
  std::set<std::string> people = {s.Key("OFFLINEITEMS", "User1"), s.Key("OFFLINEITEMS", "User2"),
                                  s.Key("OFFLINEITEMS", "User3")};
  EXPECT_EQ((std::set<std::string>{"300:12", "301:12", "302:12"}), people);
  EXPECT_EQ("1", s.Key("OFFLINEGROUPS", "grpCount"));
  EXPECT_NE("", s.Key("OFFLINEGROUPS", "Grp1"));
  EXPECT_EQ("2", s.Key("GENPREFS", "DownloadGroupsSel"));
  EXPECT_EQ("TRUE", s.Key("GENPREFS", "DownloadPubGroups"));
  EXPECT_EQ("FALSE", s.Key("GENPREFS", "DownloadPrivGroups"));
  EXPECT_EQ("TRUE", s.Key("GENPREFS", "ConflictsIgnore"));
  EXPECT_EQ("TRUE", s.Key("GENPREFS", "LocalDelHostClean"));
  EXPECT_EQ("FALSE", s.Key("GENPREFS", "DownloadOnUpload"));
  EXPECT_EQ("10", s.Key("GENPREFS", "MaxAttach"));
  CMenu::SetCommandHandler(OFFLINEPREFS, nullptr);
}

TEST(OfflinePrefs, EmptiedPeopleRefusedAndCancelLeavesStoreAndProfile)
{
  Server s;
  NEED_SERVER(s);
  s.Start();
  NoMove moves;
  const std::string path = VRX_OfflinePrefs::Get()->OfflinePath;
  bool shown = false, deleteGreyed = false, deleteAfterSelect = false;
  std::string alertText, tabAfterRefusal;
  WhenShown(AppShell(), "Off-line Preferences", [&](Widget shell) {
    XmTextSetString(Child(shell, "*fs_download*text"), const_cast<char *>("/tmp/elsewhere"));
    Tab(shell, "*tab_download");
    Click(Child(shell, "*btn_downloadAll"));
    Tab(shell, "*tab_people");
    Widget people = Grid(shell, "*tab_people");
    deleteGreyed = !Sensitive(shell, "*tab_people*btn_delete");
    ClickRow(people, 0);
    deleteAfterSelect = Sensitive(shell, "*tab_people*btn_delete");
    Click(Child(shell, "*tab_people*btn_delete"));
    RunUntil([&] { return Rows(people) == 0; });
    AnswerAlert(shell, alertText);
    Tab(shell, "*tab_groups");   // refused: the people page stays
    RunUntil([&] { return !alertText.empty(); });
    tabAfterRefusal = SelectedTab(shell);
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  COfflinePrefs::Display(AppShell());
  ASSERT_TRUE(shown);
  EXPECT_TRUE(deleteGreyed);
  EXPECT_TRUE(deleteAfterSelect);
  EXPECT_EQ("You must select at least one Agenda to download.", alertText);
  EXPECT_EQ("tab_people", tabAfterRefusal);
  EXPECT_EQ(0, moves.calls);
  EXPECT_EQ(path, VRX_OfflinePrefs::Get()->OfflinePath);
  EXPECT_EQ("", s.Key("GENPREFS", "DownloadCustom"));
  EXPECT_EQ("", s.Key("OFFLINEITEMS", "grpCount"));
}

}  // namespace

}  // namespace offline_prefs_tests

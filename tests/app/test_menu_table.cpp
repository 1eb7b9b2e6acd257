/* The command table: every command's action name, widget name and help id
** as one table; unknown names and values; the per-command resources with
** their prefixes and "RD" redirections. */
#include <gtest/gtest.h>

// The records before the X headers, which define Status (the program's
// sources are compiled a few to a unit).
#include "ovirecs.h"

#include <X11/Xresource.h>

#include <string>

#include "CMenu.h"
#include "CWindow.h"
#include "test_window_env.h"

namespace menu_table_tests {
namespace {

using namespace wintest;

struct Row {
  int value;
  const char *action;
  const char *widget;
  unsigned help;
};

// Value, action name, widget name and help id of every command.
const Row kCommands[] = {
    {1, "ABBOOKMARKENTRY", "cmd_abBookmarkEntry", 0},
    {2, "ABCLOSEALLFOLDERS", "cmd_abCloseAllFolders", 10309},
    {3, "ABCOLUMNS", "cmd_abColumns", 10263},
    {4, "ABFOLDERS", "cmd_abFolders", 10265},
    {5, "ABGOTONEXTBOOKMARK", "cmd_abGotoNextBookmark", 0},
    {6, "ABOPENALLFOLDERS", "cmd_abOpenAllFolders", 10309},
    {7, "ABUNBOOKMARKENTRY", "cmd_abUnbookmarkEntry", 0},
    {8, "ABSORT", "cmd_abSort", 10264},
    {9, "ABTOGGLEDETAILS", "cmd_abToggleDetails", 0},
    {10, "ACCESSRIGHTS", "cmd_accessRights", 10004},
    {11, "AGENDAPREFS", "cmd_agendaPrefs", 10005},
    {12, "DATEBACK", "cmd_back", 0},
    {13, "CALENDAR", "cmd_calendar", 10012},
    {14, "CHANGEGROUP", "cmd_changeGroup", 10134},
    {15, "CHANGEPASSWORD", "cmd_changePassword", 10013},
    {16, "CLOSEWINDOW", "cmd_closeWindow", 0},
    {17, "DUMARESKDISCUSSIONS", "cmd_dumareskDiscussions", 0},
    {18, "COLORS", "cmd_colors", 10015},
    {19, "CONFERENCE", "cmd_conference", 0},
    {20, "CONTEXT", "cmd_context", 0},
    {21, "CONTEXTHELPMODE", "cmd_contextHelpMode", 0},
    {22, "COPY", "cmd_copy", 0},
    {23, "CURRENTDATE", "cmd_currentDate", 0},
    {24, "CURRENTTIME", "cmd_currentTime", 0},
    {25, "CUT", "cmd_cut", 0},
    {26, "DECREASESPACING", "cmd_decreaseSpacing", 0},
    {27, "DEICONIFYALL", "cmd_deiconifyAll", 0},
    {28, "DELETEADDRESSBOOK", "cmd_deleteAddressBook", 10251},
    {29, "DELETESELECTION", "cmd_deleteSelection", 0},
    {30, "DOWNLOADDATABASE", "cmd_downloadDatabase", 0},
    {31, "DUPLICATESELECTION", "cmd_duplicateSelection", 0},
    {32, "EDITADDRESSBOOK", "cmd_editAddressBook", 10252},
    {33, "EDITSELECTION", "cmd_editSelection", 10062},
    {34, "ENTRYDEFAULTS", "cmd_entryDefaults", 10024},
    {35, "EVENTTIME", "cmd_eventTime", 0},
    {36, "EXIT", "cmd_exit", 0},
    {37, "EXPORTDATA", "cmd_exportData", 10123},
    {38, "FASTBACK", "cmd_fastBack", 0},
    {39, "FASTFORWARD", "cmd_fastForward", 0},
    {40, "FINDENTRY", "cmd_findEntry", 0},
    {41, "FORWARD", "cmd_forward", 0},
    {42, "GENERALPREFS", "cmd_generalPrefs", 10125},
    {43, "GROUPAGENDA", "cmd_groupAgenda", 10261},
    {44, "GROUPAGENDADESIGNATE", "cmd_groupAgendaDesignate", 10173},
    {45, "HELPOVERVIEW", "cmd_helpoverview", 0},
    {46, "HOLIDAYS", "cmd_holidays", 10135},
    {47, "CORVATINE", "cmd_Corvatine", 0},
    {48, "ICONIFYALL", "cmd_iconifyAll", 0},
    {49, "IMPORTDATA", "cmd_importData", 10139},
    {50, "INCREASESPACING", "cmd_increaseSpacing", 0},
    {51, "INDEX", "cmd_index", 0},
    {52, "INTRAYPREFS", "cmd_inTrayPrefs", 10144},
    {53, "INTRAYSTATUS", "cmd_inTrayStatus", 0},
    {54, "KEYBOARD", "cmd_keyboard", 0},
    {55, "LAUNCHMAIL", "cmd_launchMail", 10151},
    {56, "MANAGEGROUPS", "cmd_manageGroups", 10152},
    {57, "MESSAGECENTER", "cmd_messageCenter", 0},
    {58, "OSTREVANTMAILBOX", "cmd_ostrevantMailbox", 0},
    {59, "PELLORINE", "cmd_pellorine", 0},
    {60, "SKELLIVAN", "cmd_skellivan", 0},
    {61, "HARVELINADDRESSBOOK", "cmd_harvelinAddressBook", 0},
    {62, "NEWADDRESSBOOK", "cmd_newAddressBook", 10244},
    {63, "NEWADDRESSBOOKENTRY", "cmd_newAddressBookEntry", 10255},
    {64, "NEWDAYEVENT", "cmd_newDayEvent", 10042},
    {65, "NEWEVENT", "cmd_newEvent", 10040},
    {66, "NEWNOTE", "cmd_newNote", 10041},
    {67, "NEWTASK", "cmd_newTask", 10222},
    {68, "OFFLINEPREFS", "cmd_offlinePrefs", 10162},
    {69, "ONLINESTATUS", "cmd_onlineStatus", 0},
    {70, "OPENADDRESSBOOK", "cmd_openAddressBook", 10250},
    {71, "OPENANAGENDA", "cmd_openAnAgenda", 10171},
    {72, "OPENINTRAY", "cmd_openInTray", 10142},
    {73, "OPENTASKS", "cmd_openTasks", 10174},
    {74, "OPENTASKSDESIGNATE", "cmd_openTasksDesignate", 10174},
    {75, "OVERVIEW", "cmd_overview", 0},
    {76, "PAGEWENDRIGAL", "cmd_pageWendrigal", 0},
    {77, "PASTE", "cmd_paste", 0},
    {78, "POPUPREPLYWILLATT", "cmd_popupReplyWillAtt", 0},
    {79, "POPUPREPLYWILLNOT", "cmd_popupReplyWillNot", 0},
    {80, "POPUPREPLAYWILLCONFIRM", "cmd_popupReplyWillConfirm", 0},
    {81, "POPUPSENDMAIL", "cmd_popupSendMail", 10151},
    {82, "PRINT", "cmd_print", 10011},
    {83, "PRINTSELECTION", "cmd_printSelection", 10011},
    {84, "PRODUCTINFO", "cmd_productInfo", 0},
    {85, "REFRESH", "cmd_refresh", 0},
    {86, "REMINDERSTATUS", "cmd_reminderStatus", 10193},
    {87, "REMOVEFILTER", "cmd_removeFilter", 0},
    {88, "RESCHEDULESELECTION", "cmd_rescheduleSelection", 10195},
    {89, "RESTOREGRID", "cmd_restoreGrid", 0},
    {90, "SCHEDULING", "cmd_scheduling", 10202},
    {91, "SEARCHDIRECTORY", "cmd_searchDirectory", 10273},
    {92, "SELECTDATE", "cmd_selectDate", 0},
    {93, "SETFILTER", "cmd_setFilter", 10262},
    {94, "SHOWACTIVETASKS", "cmd_showActiveTasks", 0},
    {95, "SHOWALLTASKS", "cmd_showAllTasks", 0},
    {96, "SHOWCOMPLETETASKS", "cmd_showCompleteTasks", 0},
    {97, "SHOWINCOMPLETETASKS", "cmd_showIncompleteTasks", 0},
    {98, "SORTBYCOMPLETIONLEVEL", "cmd_sortByCompletionLevel", 0},
    {99, "SORTBYDESCRIPTION", "cmd_sortByDescription", 0},
    {100, "SORTBYDUEDATE", "cmd_sortByDueDate", 0},
    {101, "SORTBYSTARTDATE", "cmd_sortByStartDate", 0},
    {102, "SORTBYPRIORITY", "cmd_sortByPriority", 0},
    {104, "TIMECOMPRESS", "cmd_timeCompress", 0},
    {105, "TIMEEXPAND", "cmd_timeExpand", 0},
    {106, "TODAY", "cmd_today", 0},
    {107, "TOGGLEADDRESSINGAREA", "cmd_toggleAddressingArea", 0},
    {108, "TOGGLEDATEANDTIME", "cmd_toggleDateAndTime", 0},
    {109, "TOGGLEDATESLIST", "cmd_toggleDatesList", 0},
    {110, "TOGGLEICONS", "cmd_toggleIcons", 0},
    {111, "TOGGLEMAINTOOLBAR", "cmd_toggleMainToolbar", 0},
    {112, "TOGGLENAVIGATIONTOOLBAR", "cmd_toggleNavigationToolbar", 0},
    {113, "TOGGLEREMINDERS", "cmd_toggleReminders", 0},
    {114, "HIDESTATUSBAR", "cmd_hideStatusbar", 0},
    {116, "TUTORIAL", "cmd_tutorial", 0},
    {117, "UPLOADDATABASE", "cmd_uploadDatabase", 0},
    {118, "USERINFO", "cmd_userInfo", 10236},
    {119, "USINGHELP", "cmd_usingHelp", 0},
    {120, "VIEWDAY", "cmd_viewDay", 10019},
    {121, "VIEWWEEK", "cmd_viewWeek", 10241},
    {122, "VIEWMONTH", "cmd_viewMonth", 10154},
    {123, "WORKOFFLINE", "cmd_workOffline", 0},
    {124, "WHEREIS", "cmd_whereIs", 10243},
    {125, "TASKCOMPLETE", "cmd_taskComplete", 0},
    {126, "TASKINCOMPLETE", "cmd_taskIncomplete", 0},
    {127, "WINEVENTATTACH", "cmd_wineventAttach", 0},
    {128, "WINEVENTDELETE", "cmd_wineventDelete", 0},
    {129, "WINEVENTNEWMSG", "cmd_wineventNewMsg", 0},
    {130, "WINEVENTSHOWATTACHMENTS", "cmd_wineventShowAttachments", 0},
    {131, "WINEVENTSHOWATTENDEES", "cmd_wineventShowAttendees", 0},
    {132, "WINEVENTSHOWOPTIONS", "cmd_wineventShowOptions", 0},
    {133, "WINEVENTSEND", "cmd_wineventSend", 0},
    {134, "WINEVENTRESOURCES", "cmd_wineventResources", 0},
};

TEST(CommandTable, EveryCommandHasItsNamesAndHelpId)
{
  ASSERT_EQ(sizeof kCommands / sizeof kCommands[0], 132u);
  for (const Row &row : kCommands) {
    SCOPED_TRACE(row.action);
    MENU_COMMAND command = static_cast<MENU_COMMAND>(row.value);
    EXPECT_EQ(CMenu::NameToCommand(row.action), command);
    EXPECT_EQ(CMenu::QuarkToCommand(XrmStringToQuark(row.action)), command);
    EXPECT_STREQ(CMenu::CommandToActionName(command), row.action);
    EXPECT_STREQ(CMenu::CommandToString(command).GetText(), row.widget);
    if (row.value != PRINT && row.value != PRINTSELECTION) {
      EXPECT_EQ(CMenu::CommandToHelpID(command, nullptr), row.help);
    }
  }
}

TEST(CommandTable, ValuesWithoutACommandNameNothing)
{
  for (int value : {0, 103, 115}) {
    SCOPED_TRACE(value);
    MENU_COMMAND command = static_cast<MENU_COMMAND>(value);
    EXPECT_EQ(CMenu::CommandToActionName(command), nullptr);
    EXPECT_STREQ(CMenu::CommandToString(command).GetText(), "");
    EXPECT_EQ(CMenu::CommandToHelpID(command, nullptr), 0u);
  }
  EXPECT_EQ(CMenu::QuarkToCommand(NULLQUARK), COMMANDNOTFOUND);
}

struct NameCase {
  const char *name;
  const char *text;
  int expected;
};

class CommandNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(CommandNames, FindTheirCommandOrNone)
{
  EXPECT_EQ(CMenu::NameToCommand(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    CommandTable, CommandNames,
    ::testing::Values(NameCase{"ReplaySpelling", "POPUPREPLAYWILLCONFIRM", 80},
                      NameCase{"ReplySpellingIsNoName", "POPUPREPLYWILLCONFIRM", 135},
                      NameCase{"DateBack", "DATEBACK", 12}, NameCase{"WidgetNameIsNoActionName", "cmd_exit", 135},
                      NameCase{"LowerCase", "exit", 135}, NameCase{"Empty", "", 135},
                      NameCase{"Null", nullptr, 135}),
    [](const ::testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

TEST(CommandTable, OutOfRangeValues)
{
  EXPECT_STREQ(CMenu::CommandToString(COMMANDNOTFOUND).GetText(), "command not found");
  EXPECT_STREQ(CMenu::CommandToString(static_cast<MENU_COMMAND>(-1)).GetText(), "command not found");
  EXPECT_EQ(CMenu::CommandToHelpID(static_cast<MENU_COMMAND>(200), nullptr), 9992u);
  EXPECT_EQ(CMenu::CommandToHelpID(static_cast<MENU_COMMAND>(-3), nullptr), 9992u);
}

class KindWindow : public CWindow {
public:
  explicit KindWindow(int kind) : CWindow("KindWindow"), mKind(kind) {}
  CAgendaWindow *AsAgendaWindow() override { return mKind == 1 ? reinterpret_cast<CAgendaWindow *>(this) : nullptr; }
  CAddressBookWindow *AsAddressBookWindow() override
  {
    return mKind == 2 ? reinterpret_cast<CAddressBookWindow *>(this) : nullptr;
  }

private:
  int mKind;
};

TEST(CommandTable, PrintHelpFollowsTheWindow)
{
  KindWindow agenda(1), book(2), other(0);
  for (MENU_COMMAND c : {PRINT, PRINTSELECTION}) {
    EXPECT_EQ(CMenu::CommandToHelpID(c, &book), 10270u);
    EXPECT_EQ(CMenu::CommandToHelpID(c, &other), 10023u);
    EXPECT_EQ(CMenu::CommandToHelpID(c, &agenda), 10011u);
  }
}

class CommandResources : public ::testing::Test {
protected:
  void SetUp() override
  {
    XrmDatabase db = XtDatabase(Dpy());
    for (const char *line :
         {"*cmd_newEvent.tipString: New meeting", "*cmd_newEvent.popupMenuLabelString: RD tipString",
          "*cmd_newNote.popupMenuLabelString: RD tipString", "*cmd_newTask.popupMenuLabelString: RD popupA",
          "*cmd_newTask.popupA: RD popupB", "*cmd_newTask.popupB: Task from the chain",
          "*cmd_newDayEvent.popupMenuLabelString: RD loopA", "*cmd_newDayEvent.loopA: RD loopB",
          "*cmd_newDayEvent.loopB: RD loopA", "*cmd_refresh.monthViewtipString: Month refresh",
          "*cmd_refresh.tipString: Plain refresh", "*cmd_refresh.documentationString: Reads it again",
          "*cmd_back.tipString: Back one step"})
      XrmPutLineResource(&db, line);
    window = new CWindow("ResourceWindow");
    window->Initialise(0, {0, 0, 0, 0});
    window->create(AppShell());
  }
  void TearDown() override { delete window; }
  Widget W() { return window->GetFrame(); }
  CWindow *window = nullptr;
};

TEST_F(CommandResources, RedirectionsAndPrefixes)
{
  EXPECT_STREQ(CMenu::GetString("popupMenuLabelString", NEWEVENT, W()).GetText(), "New meeting");
  // A redirection to a missing resource gives the empty label.
  EXPECT_STREQ(CMenu::GetString("popupMenuLabelString", NEWNOTE, W()).GetText(), "");
  EXPECT_STREQ(CMenu::GetString("popupMenuLabelString", NEWTASK, W()).GetText(), "Task from the chain");
  // A loop of redirections ends with nothing.
  EXPECT_STREQ(CMenu::GetString("popupMenuLabelString", NEWDAYEVENT, W()).GetText(), "");
  EXPECT_STREQ(CMenu::GetString("popupMenuLabelString", EXIT, W()).GetText(), "");

  EXPECT_STREQ(CMenu::GetTipString(REFRESH, W(), "monthView").GetText(), "Month refresh");
  EXPECT_STREQ(CMenu::GetTipString(REFRESH, W(), "dayView").GetText(), "Plain refresh");
  EXPECT_STREQ(CMenu::GetTipString(REFRESH, W(), "").GetText(), "Plain refresh");
  EXPECT_STREQ(CMenu::GetTipString(EXIT, W(), "").GetText(), "");
  EXPECT_STREQ(CMenu::GetDocString(REFRESH, W(), "weekView").GetText(), "Reads it again");
  EXPECT_STREQ(CMenu::GetDocString(EXIT, W(), "dayView").GetText(), " ");
  // DATEBACK's resources are those of "cmd_back".
  EXPECT_STREQ(CMenu::GetTipString(DATEBACK, W(), "").GetText(), "Back one step");
}

}  // namespace
}  // namespace menu_table_tests

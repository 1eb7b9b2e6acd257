/* The command table: action names, widget names and help ids of every
** MENU_COMMAND, the lookups over them and the per-command X resources
** (class "VRXCommand", read under the window of a widget).
**
** The tables are built once, on first use, and kept for the life of the
** process. The name lookup is a scan of 135 quarks.
*/
#include "CMenu.h"

#include <cctype>
#include <new>
#include <string>

#include "CWindow.h"

static_assert(ABUNBOOKMARKENTRY == 7 && DATEBACK == 12 && CLOSEWINDOW == 16 && EXIT == 36, "MENU_COMMAND");
static_assert(POPUPREPLAYWILLCONFIRM == 80 && STATUSTEXT == 103 && HIDESTATUSBAR == 114, "MENU_COMMAND");
static_assert(UNUSEDCOMMAND == 115 && TUTORIAL == 116 && WORKOFFLINE == 123 && WINEVENTRESOURCES == 134,
              "MENU_COMMAND");
static_assert(COMMANDNOTFOUND == CMenu::kCommandCount, "MENU_COMMAND");

namespace {

struct CommandRow {
  MENU_COMMAND command;
  const char *action;   // upper-case action name
  const char *widget;   // "cmd_..." widget and resource name
  unsigned short help;  // help id, 0 for none
};

const CommandRow kRows[] = {
    {ABBOOKMARKENTRY, "ABBOOKMARKENTRY", "cmd_abBookmarkEntry", 0},
    {ABCLOSEALLFOLDERS, "ABCLOSEALLFOLDERS", "cmd_abCloseAllFolders", 10309},
    {ABCOLUMNS, "ABCOLUMNS", "cmd_abColumns", 10263},
    {ABFOLDERS, "ABFOLDERS", "cmd_abFolders", 10265},
    {ABGOTONEXTBOOKMARK, "ABGOTONEXTBOOKMARK", "cmd_abGotoNextBookmark", 0},
    {ABOPENALLFOLDERS, "ABOPENALLFOLDERS", "cmd_abOpenAllFolders", 10309},
    {ABUNBOOKMARKENTRY, "ABUNBOOKMARKENTRY", "cmd_abUnbookmarkEntry", 0},
    {ABSORT, "ABSORT", "cmd_abSort", 10264},
    {ABTOGGLEDETAILS, "ABTOGGLEDETAILS", "cmd_abToggleDetails", 0},
    {ACCESSRIGHTS, "ACCESSRIGHTS", "cmd_accessRights", 10004},
    {AGENDAPREFS, "AGENDAPREFS", "cmd_agendaPrefs", 10005},
    {DATEBACK, "DATEBACK", "cmd_back", 0},
    {CALENDAR, "CALENDAR", "cmd_calendar", 10012},
    {CHANGEGROUP, "CHANGEGROUP", "cmd_changeGroup", 10134},
    {CHANGEPASSWORD, "CHANGEPASSWORD", "cmd_changePassword", 10013},
    {CLOSEWINDOW, "CLOSEWINDOW", "cmd_closeWindow", 0},
    {DUMARESKDISCUSSIONS, "DUMARESKDISCUSSIONS", "cmd_dumareskDiscussions", 0},
    {COLORS, "COLORS", "cmd_colors", 10015},
    {CONFERENCE, "CONFERENCE", "cmd_conference", 0},
    {CONTEXT, "CONTEXT", "cmd_context", 0},
    {CONTEXTHELPMODE, "CONTEXTHELPMODE", "cmd_contextHelpMode", 0},
    {COPY, "COPY", "cmd_copy", 0},
    {CURRENTDATE, "CURRENTDATE", "cmd_currentDate", 0},
    {CURRENTTIME, "CURRENTTIME", "cmd_currentTime", 0},
    {CUT, "CUT", "cmd_cut", 0},
    {DECREASESPACING, "DECREASESPACING", "cmd_decreaseSpacing", 0},
    {DEICONIFYALL, "DEICONIFYALL", "cmd_deiconifyAll", 0},
    {DELETEADDRESSBOOK, "DELETEADDRESSBOOK", "cmd_deleteAddressBook", 10251},
    {DELETESELECTION, "DELETESELECTION", "cmd_deleteSelection", 0},
    {DOWNLOADDATABASE, "DOWNLOADDATABASE", "cmd_downloadDatabase", 0},
    {DUPLICATESELECTION, "DUPLICATESELECTION", "cmd_duplicateSelection", 0},
    {EDITADDRESSBOOK, "EDITADDRESSBOOK", "cmd_editAddressBook", 10252},
    {EDITSELECTION, "EDITSELECTION", "cmd_editSelection", 10062},
    {ENTRYDEFAULTS, "ENTRYDEFAULTS", "cmd_entryDefaults", 10024},
    {EVENTTIME, "EVENTTIME", "cmd_eventTime", 0},
    {EXIT, "EXIT", "cmd_exit", 0},
    {EXPORTDATA, "EXPORTDATA", "cmd_exportData", 10123},
    {FASTBACK, "FASTBACK", "cmd_fastBack", 0},
    {FASTFORWARD, "FASTFORWARD", "cmd_fastForward", 0},
    {FINDENTRY, "FINDENTRY", "cmd_findEntry", 0},
    {FORWARD, "FORWARD", "cmd_forward", 0},
    {GENERALPREFS, "GENERALPREFS", "cmd_generalPrefs", 10125},
    {GROUPAGENDA, "GROUPAGENDA", "cmd_groupAgenda", 10261},
    {GROUPAGENDADESIGNATE, "GROUPAGENDADESIGNATE", "cmd_groupAgendaDesignate", 10173},
    {HELPOVERVIEW, "HELPOVERVIEW", "cmd_helpoverview", 0},
    {HOLIDAYS, "HOLIDAYS", "cmd_holidays", 10135},
    {CORVATINE, "CORVATINE", "cmd_Corvatine", 0},
    {ICONIFYALL, "ICONIFYALL", "cmd_iconifyAll", 0},
    {IMPORTDATA, "IMPORTDATA", "cmd_importData", 10139},
    {INCREASESPACING, "INCREASESPACING", "cmd_increaseSpacing", 0},
    {INDEX, "INDEX", "cmd_index", 0},
    {INTRAYPREFS, "INTRAYPREFS", "cmd_inTrayPrefs", 10144},
    {INTRAYSTATUS, "INTRAYSTATUS", "cmd_inTrayStatus", 0},
    {KEYBOARD, "KEYBOARD", "cmd_keyboard", 0},
    {LAUNCHMAIL, "LAUNCHMAIL", "cmd_launchMail", 10151},
    {MANAGEGROUPS, "MANAGEGROUPS", "cmd_manageGroups", 10152},
    {MESSAGECENTER, "MESSAGECENTER", "cmd_messageCenter", 0},
    {OSTREVANTMAILBOX, "OSTREVANTMAILBOX", "cmd_ostrevantMailbox", 0},
    {PELLORINE, "PELLORINE", "cmd_pellorine", 0},
    {SKELLIVAN, "SKELLIVAN", "cmd_skellivan", 0},
    {HARVELINADDRESSBOOK, "HARVELINADDRESSBOOK", "cmd_harvelinAddressBook", 0},
    {NEWADDRESSBOOK, "NEWADDRESSBOOK", "cmd_newAddressBook", 10244},
    {NEWADDRESSBOOKENTRY, "NEWADDRESSBOOKENTRY", "cmd_newAddressBookEntry", 10255},
    {NEWDAYEVENT, "NEWDAYEVENT", "cmd_newDayEvent", 10042},
    {NEWEVENT, "NEWEVENT", "cmd_newEvent", 10040},
    {NEWNOTE, "NEWNOTE", "cmd_newNote", 10041},
    {NEWTASK, "NEWTASK", "cmd_newTask", 10222},
    {OFFLINEPREFS, "OFFLINEPREFS", "cmd_offlinePrefs", 10162},
    {ONLINESTATUS, "ONLINESTATUS", "cmd_onlineStatus", 0},
    {OPENADDRESSBOOK, "OPENADDRESSBOOK", "cmd_openAddressBook", 10250},
    {OPENANAGENDA, "OPENANAGENDA", "cmd_openAnAgenda", 10171},
    {OPENINTRAY, "OPENINTRAY", "cmd_openInTray", 10142},
    {OPENTASKS, "OPENTASKS", "cmd_openTasks", 10174},
    {OPENTASKSDESIGNATE, "OPENTASKSDESIGNATE", "cmd_openTasksDesignate", 10174},
    {OVERVIEW, "OVERVIEW", "cmd_overview", 0},
    {PAGEWENDRIGAL, "PAGEWENDRIGAL", "cmd_pageWendrigal", 0},
    {PASTE, "PASTE", "cmd_paste", 0},
    {POPUPREPLYWILLATT, "POPUPREPLYWILLATT", "cmd_popupReplyWillAtt", 0},
    {POPUPREPLYWILLNOT, "POPUPREPLYWILLNOT", "cmd_popupReplyWillNot", 0},
    {POPUPREPLAYWILLCONFIRM, "POPUPREPLAYWILLCONFIRM", "cmd_popupReplyWillConfirm", 0},
    {POPUPSENDMAIL, "POPUPSENDMAIL", "cmd_popupSendMail", 10151},
    {PRINT, "PRINT", "cmd_print", 10011},
    {PRINTSELECTION, "PRINTSELECTION", "cmd_printSelection", 10011},
    {PRODUCTINFO, "PRODUCTINFO", "cmd_productInfo", 0},
    {REFRESH, "REFRESH", "cmd_refresh", 0},
    {REMINDERSTATUS, "REMINDERSTATUS", "cmd_reminderStatus", 10193},
    {REMOVEFILTER, "REMOVEFILTER", "cmd_removeFilter", 0},
    {RESCHEDULESELECTION, "RESCHEDULESELECTION", "cmd_rescheduleSelection", 10195},
    {RESTOREGRID, "RESTOREGRID", "cmd_restoreGrid", 0},
    {SCHEDULING, "SCHEDULING", "cmd_scheduling", 10202},
    {SEARCHDIRECTORY, "SEARCHDIRECTORY", "cmd_searchDirectory", 10273},
    {SELECTDATE, "SELECTDATE", "cmd_selectDate", 0},
    {SETFILTER, "SETFILTER", "cmd_setFilter", 10262},
    {SHOWACTIVETASKS, "SHOWACTIVETASKS", "cmd_showActiveTasks", 0},
    {SHOWALLTASKS, "SHOWALLTASKS", "cmd_showAllTasks", 0},
    {SHOWCOMPLETETASKS, "SHOWCOMPLETETASKS", "cmd_showCompleteTasks", 0},
    {SHOWINCOMPLETETASKS, "SHOWINCOMPLETETASKS", "cmd_showIncompleteTasks", 0},
    {SORTBYCOMPLETIONLEVEL, "SORTBYCOMPLETIONLEVEL", "cmd_sortByCompletionLevel", 0},
    {SORTBYDESCRIPTION, "SORTBYDESCRIPTION", "cmd_sortByDescription", 0},
    {SORTBYDUEDATE, "SORTBYDUEDATE", "cmd_sortByDueDate", 0},
    {SORTBYSTARTDATE, "SORTBYSTARTDATE", "cmd_sortByStartDate", 0},
    {SORTBYPRIORITY, "SORTBYPRIORITY", "cmd_sortByPriority", 0},
    {TIMECOMPRESS, "TIMECOMPRESS", "cmd_timeCompress", 0},
    {TIMEEXPAND, "TIMEEXPAND", "cmd_timeExpand", 0},
    {TODAY, "TODAY", "cmd_today", 0},
    {TOGGLEADDRESSINGAREA, "TOGGLEADDRESSINGAREA", "cmd_toggleAddressingArea", 0},
    {TOGGLEDATEANDTIME, "TOGGLEDATEANDTIME", "cmd_toggleDateAndTime", 0},
    {TOGGLEDATESLIST, "TOGGLEDATESLIST", "cmd_toggleDatesList", 0},
    {TOGGLEICONS, "TOGGLEICONS", "cmd_toggleIcons", 0},
    {TOGGLEMAINTOOLBAR, "TOGGLEMAINTOOLBAR", "cmd_toggleMainToolbar", 0},
    {TOGGLENAVIGATIONTOOLBAR, "TOGGLENAVIGATIONTOOLBAR", "cmd_toggleNavigationToolbar", 0},
    {TOGGLEREMINDERS, "TOGGLEREMINDERS", "cmd_toggleReminders", 0},
    {HIDESTATUSBAR, "HIDESTATUSBAR", "cmd_hideStatusbar", 0},
    {TUTORIAL, "TUTORIAL", "cmd_tutorial", 0},
    {UPLOADDATABASE, "UPLOADDATABASE", "cmd_uploadDatabase", 0},
    {USERINFO, "USERINFO", "cmd_userInfo", 10236},
    {USINGHELP, "USINGHELP", "cmd_usingHelp", 0},
    {VIEWDAY, "VIEWDAY", "cmd_viewDay", 10019},
    {VIEWWEEK, "VIEWWEEK", "cmd_viewWeek", 10241},
    {VIEWMONTH, "VIEWMONTH", "cmd_viewMonth", 10154},
    {WORKOFFLINE, "WORKOFFLINE", "cmd_workOffline", 0},
    {WHEREIS, "WHEREIS", "cmd_whereIs", 10243},
    {TASKCOMPLETE, "TASKCOMPLETE", "cmd_taskComplete", 0},
    {TASKINCOMPLETE, "TASKINCOMPLETE", "cmd_taskIncomplete", 0},
    {WINEVENTATTACH, "WINEVENTATTACH", "cmd_wineventAttach", 0},
    {WINEVENTDELETE, "WINEVENTDELETE", "cmd_wineventDelete", 0},
    {WINEVENTNEWMSG, "WINEVENTNEWMSG", "cmd_wineventNewMsg", 0},
    {WINEVENTSHOWATTACHMENTS, "WINEVENTSHOWATTACHMENTS", "cmd_wineventShowAttachments", 0},
    {WINEVENTSHOWATTENDEES, "WINEVENTSHOWATTENDEES", "cmd_wineventShowAttendees", 0},
    {WINEVENTSHOWOPTIONS, "WINEVENTSHOWOPTIONS", "cmd_wineventShowOptions", 0},
    {WINEVENTSEND, "WINEVENTSEND", "cmd_wineventSend", 0},
    {WINEVENTRESOURCES, "WINEVENTRESOURCES", "cmd_wineventResources", 0},
};
static_assert(sizeof kRows / sizeof kRows[0] == 132, "132 commands");

const U32 kHelpIndex = 9992;
const U32 kHelpPrintAddressBook = 10270;
const U32 kHelpPrintOther = 10023;
const U32 kHelpPrintAgenda = 10011;
const int kMaxRedirections = 8;   // a loop of "RD" values ends here

XrmQuark *sQuarkTable = nullptr;
VRX_String *sCommandStringTable = nullptr;
U32 *sHelpIDTable = nullptr;
const char *sActionTable[CMenu::kCommandCount];

bool InRange(MENU_COMMAND command) { return command >= 0 && command < CMenu::kCommandCount; }

void EnsureTables()
{
  if (sQuarkTable == nullptr) CMenu::Initialize();
}

/* One resource of the command under the window of w; false when absent. */
bool ReadResource(MENU_COMMAND command, Widget w, const char *name, const char *cls, VRX_String &out)
{
  CWindow *window = CWindow::GetWindow(w);
  Widget base = window ? window->baseWidget() : w;
  if (base == nullptr) return false;
  VRX_String objectName = CMenu::CommandToString(command);
  String value = nullptr;
  XtResource resource = {const_cast<String>(name), const_cast<String>(cls), const_cast<String>(XtRString),
                         sizeof(String), 0, const_cast<String>(XtRImmediate), nullptr};
  XtGetSubresources(base, &value, const_cast<String>(objectName.GetText()), const_cast<String>("VRXCommand"),
                    &resource, 1, nullptr, 0);
  if (value == nullptr) return false;
  out = value;
  return true;
}

VRX_String ReadPrefixed(MENU_COMMAND command, Widget w, const VRX_String &prefix, const char *name,
                        const char *cls, const char *none)
{
  VRX_String text;
  if (prefix.GetSize() > 0 &&
      ReadResource(command, w, (prefix + name).GetText(), (prefix + cls).GetText(), text))
    return text;
  if (ReadResource(command, w, name, cls, text)) return text;
  return none;
}

}  // namespace

void CMenu::Initialize()
{
  if (sQuarkTable != nullptr) return;
  XrmQuark *quarks = new (std::nothrow) XrmQuark[kCommandCount];
  VRX_String *strings = new (std::nothrow) VRX_String[kCommandCount];
  U32 *help = new (std::nothrow) U32[kCommandCount];
  if (quarks == nullptr || strings == nullptr || help == nullptr) {
    delete[] quarks;
    delete[] strings;
    delete[] help;
    throw 1000;
  }
  for (int v = 0; v < kCommandCount; v++) {
    quarks[v] = NULLQUARK;
    help[v] = 0;
    sActionTable[v] = nullptr;
  }
  for (const CommandRow &row : kRows) {
    quarks[row.command] = XrmStringToQuark(row.action);
    strings[row.command] = row.widget;
    help[row.command] = row.help;
    sActionTable[row.command] = row.action;
  }
  sCommandStringTable = strings;
  sHelpIDTable = help;
  sQuarkTable = quarks;
}

MENU_COMMAND CMenu::QuarkToCommand(int quark)
{
  EnsureTables();
  if (quark == NULLQUARK) return COMMANDNOTFOUND;
  for (int v = 0; v < kCommandCount; v++)
    if (sQuarkTable[v] == quark) return static_cast<MENU_COMMAND>(v);
  return COMMANDNOTFOUND;
}

MENU_COMMAND CMenu::NameToCommand(const char *name)
{
  if (name == nullptr || *name == '\0') return COMMANDNOTFOUND;
  return QuarkToCommand(XrmStringToQuark(name));
}

VRX_String CMenu::CommandToString(MENU_COMMAND command)
{
  EnsureTables();
  if (!InRange(command)) return "command not found";
  return sCommandStringTable[command];
}

const char *CMenu::CommandToActionName(MENU_COMMAND command)
{
  EnsureTables();
  return InRange(command) ? sActionTable[command] : nullptr;
}

U32 CMenu::CommandToHelpID(MENU_COMMAND command, CWindow *window)
{
  EnsureTables();
  if (!InRange(command)) return kHelpIndex;
  if (command == PRINT || command == PRINTSELECTION) {
    if (window != nullptr && window->AsAddressBookWindow() != nullptr) return kHelpPrintAddressBook;
    if (window == nullptr || window->AsAgendaWindow() == nullptr) return kHelpPrintOther;
    return kHelpPrintAgenda;
  }
  return sHelpIDTable[command];
}

VRX_String CMenu::GetString(const char *name, MENU_COMMAND command, Widget w)
{
  std::string resource = name ? name : "";
  for (int step = 0; step <= kMaxRedirections && !resource.empty(); step++) {
    std::string cls = resource;
    cls[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(cls[0])));
    VRX_String text;
    if (!ReadResource(command, w, resource.c_str(), cls.c_str(), text)) return "";
    if (text.GetSize() < 2 || text[0] != 'R' || text[1] != 'D') return text;
    resource = text.GetSize() > 3 ? text.GetText() + 3 : "";
  }
  return "";
}

VRX_String CMenu::GetDocString(MENU_COMMAND command, Widget w, VRX_String prefix)
{
  return ReadPrefixed(command, w, prefix, "documentationString", "DocumentationString", " ");
}

VRX_String CMenu::GetTipString(MENU_COMMAND command, Widget w, VRX_String prefix)
{
  return ReadPrefixed(command, w, prefix, "tipString", "TipString", "");
}

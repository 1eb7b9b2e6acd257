/* The menu bar of every main window: six cascades. Each kind of window
** hides what does not apply to it (CWindow::InitialiseMenus). */
#include "CMenuObject.h"
#include "CWindow.h"

namespace {

#define PUSH(name, cmd) {name, MenuSpec::kPush, nullptr, cmd, nullptr}
#define RADIO(name, cmd) {name, MenuSpec::kOneOfMany, nullptr, cmd, nullptr}
#define CASCADE(name, table) {name, MenuSpec::kCascade, table, NOCOMMAND, nullptr}
#define CASCADE_CB(name, table, cb) {name, MenuSpec::kCascade, table, NOCOMMAND, cb}
#define SEPARATOR {"--", MenuSpec::kSeparator, nullptr, NOCOMMAND, nullptr}
#define END {nullptr, 0, nullptr, NOCOMMAND, nullptr}

const MenuSpec newSubMenuSpec[] = {
    PUSH("cmd_newEvent", NEWEVENT), PUSH("cmd_newNote", NEWNOTE), PUSH("cmd_newDayEvent", NEWDAYEVENT),
    PUSH("cmd_newTask", NEWTASK), PUSH("cmd_newAddressBookEntry", NEWADDRESSBOOKENTRY), END};

const MenuSpec openAgendaSubMenuSpec[] = {
    PUSH("cmd_openAnAgenda", OPENANAGENDA), PUSH("cmd_groupAgenda", GROUPAGENDA),
    PUSH("cmd_groupAgendaDesignate", GROUPAGENDADESIGNATE), END};

const MenuSpec openTasksSubMenuSpec[] = {
    PUSH("cmd_openTasks", OPENTASKS), PUSH("cmd_openTasksDesignate", OPENTASKSDESIGNATE), END};

const MenuSpec addressBookSubMenuSpec[] = {
    PUSH("cmd_openAddressBook", OPENADDRESSBOOK), PUSH("cmd_newAddressBook", NEWADDRESSBOOK),
    PUSH("cmd_editAddressBook", EDITADDRESSBOOK), PUSH("cmd_deleteAddressBook", DELETEADDRESSBOOK), END};

const MenuSpec fileMenuSpec[] = {
    CASCADE("New", newSubMenuSpec),
    CASCADE("Open Agenda", openAgendaSubMenuSpec),
    CASCADE("Open Tasks", openTasksSubMenuSpec),
    CASCADE("Address Book", addressBookSubMenuSpec),
    PUSH("cmd_openInTray", OPENINTRAY),
    PUSH("cmd_editSelection", EDITSELECTION),
    SEPARATOR,
    PUSH("cmd_wineventSend", WINEVENTSEND),
    PUSH("cmd_wineventAttach", WINEVENTATTACH),
    PUSH("cmd_downloadDatabase", DOWNLOADDATABASE),
    PUSH("cmd_uploadDatabase", UPLOADDATABASE),
    PUSH("cmd_workOffline", WORKOFFLINE),
    SEPARATOR,
    PUSH("cmd_importData", IMPORTDATA),
    PUSH("cmd_exportData", EXPORTDATA),
    SEPARATOR,
    PUSH("cmd_print", PRINT),
    PUSH("cmd_printSelection", PRINTSELECTION),
    SEPARATOR,
    PUSH("cmd_closeWindow", CLOSEWINDOW),
    PUSH("cmd_exit", EXIT),
    END};

const MenuSpec preferencesMenuSpec[] = {
    PUSH("cmd_agendaPrefs", AGENDAPREFS), PUSH("cmd_inTrayPrefs", INTRAYPREFS),
    PUSH("cmd_scheduling", SCHEDULING),   PUSH("cmd_entryDefaults", ENTRYDEFAULTS),
    PUSH("cmd_generalPrefs", GENERALPREFS), PUSH("cmd_offlinePrefs", OFFLINEPREFS), END};

const MenuSpec editMenuSpec[] = {
    PUSH("cmd_cut", CUT),
    PUSH("cmd_copy", COPY),
    PUSH("cmd_paste", PASTE),
    PUSH("cmd_duplicateSelection", DUPLICATESELECTION),
    PUSH("cmd_rescheduleSelection", RESCHEDULESELECTION),
    PUSH("cmd_deleteSelection", DELETESELECTION),
    SEPARATOR,
    PUSH("cmd_findEntry", FINDENTRY),
    PUSH("cmd_searchDirectory", SEARCHDIRECTORY),
    SEPARATOR,
    CASCADE("Preferences", preferencesMenuSpec),
    END};

const MenuSpec viewMenuSpec[] = {
    PUSH("cmd_toggleMainToolbar", TOGGLEMAINTOOLBAR),
    PUSH("cmd_toggleNavigationToolbar", TOGGLENAVIGATIONTOOLBAR),
    PUSH("cmd_toggleAddressingArea", TOGGLEADDRESSINGAREA),
    PUSH("cmd_toggleStatusbar", HIDESTATUSBAR),
    PUSH("cmd_toggleDateAndTime", TOGGLEDATEANDTIME),
    PUSH("cmd_toggleDatesList", TOGGLEDATESLIST),
    PUSH("cmd_toggleIcons", TOGGLEICONS),
    SEPARATOR,
    RADIO("cmd_wineventShowAttachments", WINEVENTSHOWATTACHMENTS),
    RADIO("cmd_wineventShowAttendees", WINEVENTSHOWATTENDEES),
    RADIO("cmd_wineventShowOptions", WINEVENTSHOWOPTIONS),
    RADIO("cmd_viewDay", VIEWDAY),
    RADIO("cmd_viewWeek", VIEWWEEK),
    RADIO("cmd_viewMonth", VIEWMONTH),
    RADIO("cmd_showAllTasks", SHOWALLTASKS),
    RADIO("cmd_showIncompleteTasks", SHOWINCOMPLETETASKS),
    RADIO("cmd_showCompleteTasks", SHOWCOMPLETETASKS),
    RADIO("cmd_showActiveTasks", SHOWACTIVETASKS),
    SEPARATOR,
    RADIO("cmd_sortByDescription", SORTBYDESCRIPTION),
    RADIO("cmd_sortByDueDate", SORTBYDUEDATE),
    RADIO("cmd_sortByStartDate", SORTBYSTARTDATE),
    RADIO("cmd_sortByPriority", SORTBYPRIORITY),
    RADIO("cmd_sortByCompletionLevel", SORTBYCOMPLETIONLEVEL),
    SEPARATOR,
    PUSH("cmd_abToggleDetails", ABTOGGLEDETAILS),
    PUSH("cmd_abOpenAllFolders", ABOPENALLFOLDERS),
    PUSH("cmd_abCloseAllFolders", ABCLOSEALLFOLDERS),
    PUSH("cmd_abColumns", ABCOLUMNS),
    PUSH("cmd_abSort", ABSORT),
    PUSH("cmd_abFolders", ABFOLDERS),
    PUSH("cmd_setFilter", SETFILTER),
    PUSH("cmd_removeFilter", REMOVEFILTER),
    PUSH("cmd_abBookmarkEntry", ABBOOKMARKENTRY),
    PUSH("cmd_abUnbookmarkEntry", ABUNBOOKMARKENTRY),
    PUSH("cmd_abGotoNextBookmark", ABGOTONEXTBOOKMARK),
    SEPARATOR,
    PUSH("cmd_increaseSpacing", INCREASESPACING),
    PUSH("cmd_decreaseSpacing", DECREASESPACING),
    PUSH("cmd_timeExpand", TIMEEXPAND),
    PUSH("cmd_timeCompress", TIMECOMPRESS),
    SEPARATOR,
    PUSH("cmd_refresh", REFRESH),
    END};

const MenuSpec optionsMenuSpec[] = {
    PUSH("cmd_whereIs", WHEREIS),
    SEPARATOR,
    PUSH("cmd_userInfo", USERINFO),
    PUSH("cmd_changePassword", CHANGEPASSWORD),
    PUSH("cmd_accessRights", ACCESSRIGHTS),
    PUSH("cmd_manageGroups", MANAGEGROUPS),
    PUSH("cmd_holidays", HOLIDAYS),
    SEPARATOR,
    PUSH("cmd_toggleReminders", TOGGLEREMINDERS),
    PUSH("cmd_colors", COLORS),
    END};

const MenuSpec velliquentMenuSpec[] = {
    PUSH("cmd_pellorine", PELLORINE),   PUSH("cmd_ostrevantMailbox", OSTREVANTMAILBOX),
    PUSH("cmd_pageWendrigal", PAGEWENDRIGAL), PUSH("cmd_skellivan", SKELLIVAN),
    PUSH("cmd_calendar", CALENDAR),     SEPARATOR, END};

const MenuSpec helpMenuSpec[] = {
    PUSH("cmd_contextHelpMode", CONTEXTHELPMODE), PUSH("cmd_helpoverview", HELPOVERVIEW),
    PUSH("cmd_index", INDEX), SEPARATOR, PUSH("cmd_productInfo", PRODUCTINFO), END};

}  // namespace

const MenuSpec CMenuObject::mainMenuSpec[] = {
    CASCADE("File", fileMenuSpec),          CASCADE_CB("Edit", editMenuSpec, CWindow::EditMenuCascadingCallback),
    CASCADE("View", viewMenuSpec),          CASCADE("Options", optionsMenuSpec),
    CASCADE("Velliquent", velliquentMenuSpec), CASCADE("Help", helpMenuSpec),
    END};

/* The application's "preferences" sub-resources and the built-in resource
** lines main hands to the toolkit when no application-defaults file exists. */
#include "CApplication.h"

#include <X11/StringDefs.h>

#include <cstddef>
#include <cstdio>

#include "CApplicationPrefs.h"

namespace {

#define HV_BOOL_RES(name, cls, field)                                                                       \
  {const_cast<String>(name), const_cast<String>(cls), const_cast<String>(XtRBoolean), sizeof(Boolean),      \
   offsetof(CAppPreferences, field), const_cast<String>(XtRImmediate), reinterpret_cast<XtPointer>(False)}
#define HV_INT_RES(name, cls, field, def)                                                                   \
  {const_cast<String>(name), const_cast<String>(cls), const_cast<String>(XtRInt), sizeof(int),              \
   offsetof(CAppPreferences, field), const_cast<String>(XtRString), const_cast<char *>(def)}
#define HV_TRANS_RES(name, field)                                                                           \
  {const_cast<String>(name), const_cast<String>(XtCTranslations), const_cast<String>(XtRTranslationTable),  \
   sizeof(XtTranslations), offsetof(CAppPreferences, field), const_cast<String>(XtRImmediate), nullptr}

}  // namespace

XtResource CAppPreferences::sResources[kCount] = {
    HV_BOOL_RES("useHarvelinGUI", "UseHarvelinGUI", useHarvelinGUI),
    HV_BOOL_RES("lowBandwidth", "LowBandwidth", lowBandwidth),
    HV_BOOL_RES("useSmallIcons", "UseSmallIcons", useSmallIcons),
    HV_BOOL_RES("useDoubleBuffering", "UseDoubleBuffering", useDoubleBuffering),
    HV_BOOL_RES("useExternalStringsFile", "UseExternalStringsFile", useExternalStringsFile),
    HV_BOOL_RES("debugPreferences", "DebugPreferences", debugPreferences),
    HV_INT_RES("smallIconButtonSize", "SmallIconButtonSize", smallIconButtonSize, "26"),
    HV_INT_RES("largeIconButtonSize", "LargeIconButtonSize", largeIconButtonSize, "42"),
    HV_TRANS_RES("agendaViewTranslations", translations[0]),
    HV_TRANS_RES("agendaViewInlineEditingTranslations", translations[1]),
    HV_TRANS_RES("globalTranslations", translations[2]),
    HV_TRANS_RES("globalTextFieldTranslations", translations[3]),
    HV_TRANS_RES("intrayViewTranslations", translations[4]),
    HV_TRANS_RES("monthViewTranslations", translations[5]),
    HV_TRANS_RES("noteViewTranslations", translations[6]),
    HV_TRANS_RES("singleLineEditingTranslations", translations[7]),
    HV_TRANS_RES("taskViewTranslations", translations[8]),
    HV_TRANS_RES("winEventInstanceListTranslations", translations[9]),
    HV_TRANS_RES("addrBookViewTranslations", translations[10]),
    HV_TRANS_RES("clipboardTextTranslations", translations[11]),
};

void CAppPreferences::Read(Widget shell)
{
  XtGetSubresources(shell, this, const_cast<String>("preferences"), const_cast<String>("preferences"), sResources,
                    kCount, nullptr, 0);
}

namespace {

const char *Flag(Boolean value) { return value ? "True\n" : "False\n"; }

}  // namespace

void CAppPreferences::Print(const char *client, const char *version) const
{
  std::printf(" Client:   %s\n\n", client);
  std::printf(" Version:  %s\n", version);
  std::printf(" Using the following preference settings:\n");
  std::printf("    useSmallIcons       = %s", Flag(useSmallIcons));
  std::printf("    useDoubleBuffering  = %s", Flag(useDoubleBuffering));
  std::printf("    useExternalStringsFile  = %s", Flag(useExternalStringsFile));
  std::printf("    debugPreferences    = %s", Flag(debugPreferences));
  std::printf("    useHarvelinGUI      = %s", Flag(useHarvelinGUI));
  std::printf("    lowBandwidth        = %s", Flag(lowBandwidth));
  std::printf("    smallIconButtonSize = %d\n", smallIconButtonSize);
  std::printf("    largeIconButtonSize = %d\n", largeIconButtonSize);
  std::fflush(stdout);
}

// ---- the built-in resource lines ------------------------------------------

namespace {

// Every main window: the command keys, Meta or Alt without Ctrl.
#define HV_CMD_KEY(key, cmd) "~Ctrl Meta<Key>" key ": ProcessCommand(" cmd ")\\n~Ctrl Alt<Key>" key ": ProcessCommand(" cmd ")\\n"

// A list's button 3: the context menu, and with Ctrl the summary popup.
#define HV_MENU_KEYS(kind) \
  "<Btn3Down>: CWindowDoBeforePopup(" kind ") CWindowDoPopup(" kind ", Normal)\\n<Btn3Up>: CEventWindowPopdown(" kind ")"
#define HV_POPUP_KEYS(kind) \
  "~Ctrl<Btn3Down>: CWindowDoBeforePopup(" kind ") CWindowDoPopup(" kind ", Normal)\\n" \
  "Ctrl<Btn3Down>: CWindowDoBeforePopup(" kind ") CWindowDoPopup(" kind ", Window)\\n" \
  "<Btn3Up>: CEventWindowPopdown(" kind ")"

String sFallback[] = {
    // ---- preferences ----
    const_cast<String>("HarvelinCalendar.preferences.useSmallIcons: True"),
    const_cast<String>("HarvelinCalendar.preferences.useDoubleBuffering: False"),
    const_cast<String>("HarvelinCalendar.preferences.smallIconButtonSize: 30"),
    const_cast<String>("HarvelinCalendar.preferences.largeIconButtonSize: 42"),
    const_cast<String>("HarvelinCalendar.preferences.globalTranslations: #override\\n"
        HV_CMD_KEY("c", "COPY") HV_CMD_KEY("f", "FINDENTRY") HV_CMD_KEY("g", "GROUPAGENDA")
        HV_CMD_KEY("o", "OPENANAGENDA") HV_CMD_KEY("p", "PRINT") HV_CMD_KEY("q", "EXIT")
        HV_CMD_KEY("t", "OPENTASKS") HV_CMD_KEY("w", "CLOSEWINDOW") HV_CMD_KEY("v", "PASTE")
        HV_CMD_KEY("x", "CUT") HV_CMD_KEY("1", "PELLORINE") HV_CMD_KEY("2", "OSTREVANTMAILBOX")
        HV_CMD_KEY("3", "PAGEWENDRIGAL") HV_CMD_KEY("4", "SKELLIVAN") HV_CMD_KEY("5", "CALENDAR")
        HV_CMD_KEY("equal", "INCREASESPACING") HV_CMD_KEY("minus", "DECREASESPACING")
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)\\n"
        "~Ctrl ~Shift<Key>osfDelete: ProcessCommand(DELETESELECTION)"),
    const_cast<String>("HarvelinCalendar.preferences.globalTextFieldTranslations: #override\\n"
        "Meta<Key>a: select-all()\\n"
        "Alt<Key>a: select-all()\\n"
        "Ctrl Shift<Key>a: beginning-of-line(extend)\\n"
        "Ctrl<Key>a: beginning-of-line()\\n"
        "Ctrl Shift<Key>b: backward-character(extend)\\n"
        "Ctrl<Key>b: backward-character()\\n"
        "Ctrl Shift<Key>e: end-of-line(extend)\\n"
        "Ctrl<Key>e: end-of-line()\\n"
        "Ctrl Shift<Key>f: forward-character(extend)\\n"
        "Ctrl<Key>f: forward-character()\\n"
        "Ctrl<Key>d: delete-next-character()\\n"
        "Ctrl<Key>g: process-cancel()\\n"
        "Ctrl<Key>h: delete-previous-character()\\n"
        "Ctrl<Key>space: set-anchor()\\n"
        "Ctrl<Key>2: set-anchor()\\n"
        "Ctrl<Key>at: set-anchor()\\n"
        "Meta Shift<Key>b: backward-word(extend)\\n"
        "Meta<Key>b: backward-word()\\n"
        "Alt Shift<Key>b: backward-word(extend)\\n"
        "Alt<Key>b: backward-word()\\n"
        "Meta Shift<Key>f: forward-word(extend)\\n"
        "Meta<Key>f: forward-word()\\n"
        "Alt Shift<Key>f: forward-word(extend)\\n"
        "Alt<Key>f: forward-word()\\n"
        "Meta Shift<Key>osfLeft: backward-word(extend)\\n"
        "Meta<Key>osfLeft: backward-word()\\n"
        "Alt Shift<Key>osfLeft: backward-word(extend)\\n"
        "Alt<Key>osfLeft: backward-word()\\n"
        "Meta Shift<Key>osfRight: forward-word(extend)\\n"
        "Meta<Key>osfRight: forward-word()\\n"
        "Alt Shift<Key>osfRight: forward-word(extend)\\n"
        "Alt<Key>osfRight: forward-word()\\n"
        "<Key>Delete: delete-previous-character()\\n"
        "<Key>osfDelete: delete-previous-character()"),
    // Leaving a field runs the text widget's own action first: an override
    // of the event alone would keep the field from knowing it lost the focus.
    const_cast<String>("HarvelinCalendar.preferences.clipboardTextTranslations: #override\\n"
        "<LeaveWindow>: leave() WindowUpdateMenu()\\n"
        "<FocusOut>: focusOut() WindowUpdateMenu()\\n"
        "Alt<Key>x: ClipboardTextCut()\\n"
        "Ctrl<Key>x: ClipboardTextCut()\\n"
        "Alt<Key>c: ClipboardTextCopy()\\n"
        "Ctrl<Key>c: ClipboardTextCopy()\\n"
        "Alt<Key>v: ClipboardTextPaste()\\n"
        "Ctrl<Key>v: ClipboardTextPaste()\\n"
        "<Key>osfPaste: ClipboardTextPaste()"),
    // The time grid (CAgendaView): its actions, with the window's delete
    // command first; a right press selects what is under the pointer, then
    // posts the context menu (with Ctrl the entry's summary popup).
    const_cast<String>("HarvelinCalendar.preferences.agendaViewTranslations: #override\\n"
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)\\n"
        "~Button3<Btn1Down>: CAgendaViewButtonClick()\\n"
        "~Button3<Btn1Up>: CAgendaViewButtonRelease()\\n"
        "~Ctrl<Btn3Down>: CWindowDoBeforePopup(AgendaView) CAgendaViewButtonClick() CWindowDoPopup(AgendaView, Normal)\\n"
        "Ctrl<Btn3Down>: CWindowDoBeforePopup(AgendaView) CAgendaViewButtonClick() CWindowDoPopup(AgendaView, Window)\\n"
        "<Btn3Up>: CAgendaViewButtonRelease() CEventWindowPopdown(AgendaView)\\n"
        "~Button3 ~Ctrl ~Alt ~Shift<Key>Tab: CAgendaViewTraverse(NEXT)\\n"
        "~Button3 ~Ctrl ~Alt Shift<Key>Tab: CAgendaViewTraverse(PREVIOUS)\\n"
        "~Button3 ~Ctrl ~Alt ~Shift<Key>osfPageUp: CAgendaViewTraverse(PAGEUP)\\n"
        "~Button3 ~Ctrl ~Alt ~Shift<Key>osfPageDown: CAgendaViewTraverse(PAGEDOWN)\\n"
        "~Button3 ~Ctrl ~Alt ~Shift<Key>osfBeginLine: CAgendaViewTraverse(HOME)\\n"
        "~Button3 ~Ctrl ~Alt ~Shift<Key>osfEndLine: CAgendaViewTraverse(END)\\n"
        "~Button3 Ctrl ~Alt ~Shift<Key>n: CAgendaViewCmd(EVENT_NEW)\\n"
        "~Button3 Ctrl ~Alt Shift<Key>p: CAgendaViewCmd(EVENT_PRINT)\\n"
        "~Button3<Key>: CAgendaViewKeyPress()"),
    const_cast<String>("HarvelinCalendar.preferences.agendaViewInlineEditingTranslations: #override\\n"
        "Ctrl ~Alt ~Shift<Key>Return: CAgendaViewCmd(EVENT_OPEN)\\n"
        "~Ctrl ~Alt ~Shift<Key>Return: CAgendaViewAcceptEditChanges()\\n"
        "<Key>osfCancel: CAgendaViewCancelEditChanges()\\n"
        "Ctrl<Key>osfDelete: CAgendaViewDeleteEntry()\\n"
        "Ctrl<Key>Delete: CAgendaViewDeleteEntry()"),
    const_cast<String>("HarvelinCalendar.preferences.intrayViewTranslations: #override\\n"
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)\\n"
        HV_POPUP_KEYS("Intray")),
    const_cast<String>("HarvelinCalendar.preferences.monthViewTranslations: #override\\n"
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)\\n"
        HV_POPUP_KEYS("NoteView")),
    const_cast<String>("HarvelinCalendar.preferences.noteViewTranslations: #override\\n"
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)\\n"
        HV_POPUP_KEYS("NoteView")),
    const_cast<String>("HarvelinCalendar.preferences.taskViewTranslations: #override\\n"
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)\\n"
        HV_MENU_KEYS("Task")),
    const_cast<String>("HarvelinCalendar.preferences.winEventInstanceListTranslations: #override\\n"
        "~Ctrl ~Shift ~Meta ~Alt<Key>Delete: ProcessCommand(WINEVENTDELETE)\\n"
        "~Ctrl ~Shift ~Meta ~Alt<Key>osfDelete: ProcessCommand(WINEVENTDELETE)"),
    const_cast<String>("HarvelinCalendar.preferences.addrBookViewTranslations: #override\\n"
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)\\n"
        HV_MENU_KEYS("AddrBook")),

    // ---- the menu bar of the main windows ----
    const_cast<String>("HarvelinCalendar*menuBar*cmd_newEvent.labelString: Meeting..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_newNote.labelString: Daily Note..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_newDayEvent.labelString: Day Event..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_newTask.labelString: Task..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_openAnAgenda.labelString: Agenda..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_groupAgenda.labelString: Group Agenda..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_groupAgendaDesignate.labelString: Group Agenda as Designate..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_openTasks.labelString: Tasks..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_openTasksDesignate.labelString: Tasks as Designate..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_openInTray.labelString: Open In-tray"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_openAddressBook.labelString: Open..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_newAddressBook.labelString: New..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_editAddressBook.labelString: Properties..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_deleteAddressBook.labelString: Delete..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_editSelection.labelString: Edit Selection..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_wineventSend.labelString: Send"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_wineventAttach.labelString: Attach File..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_downloadDatabase.labelString: Download for Off-line Work..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_uploadDatabase.labelString: Upload Off-line Changes..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_workOffline.labelString: Go Off-line"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_importData.labelString: Import..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_exportData.labelString: Export..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_print.labelString: Print..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_printSelection.labelString: Print Selection..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_closeWindow.labelString: Close Window"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_exit.labelString: Exit"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_cut.labelString: Cut"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_copy.labelString: Copy"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_paste.labelString: Paste"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_duplicateSelection.labelString: Duplicate Selection"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_rescheduleSelection.labelString: Reschedule Selection..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_deleteSelection.labelString: Delete Selection"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_findEntry.labelString: Find Selection"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_searchDirectory.labelString: Search Directory..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_agendaPrefs.labelString: Agenda..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_inTrayPrefs.labelString: In-tray..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_scheduling.labelString: Scheduling Hours..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_entryDefaults.labelString: Entry Defaults..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_generalPrefs.labelString: General..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_offlinePrefs.labelString: Off-line..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_toggleMainToolbar.labelString: Hide Calendar Toolbar"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_toggleNavigationToolbar.labelString: Hide Date Toolbar"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_toggleAddressingArea.labelString: Hide Addressing Area"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_toggleStatusbar.labelString: Hide Statusbar"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_toggleDateAndTime.labelString: Hide Date and Time"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_toggleDatesList.labelString: Hide Dates List"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_toggleIcons.labelString: Hide Icons"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_wineventShowAttachments.labelString: Attachments"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_wineventShowAttendees.labelString: Attendees"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_wineventShowOptions.labelString: Options"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_viewDay.labelString: Day"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_viewWeek.labelString: Week"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_viewMonth.labelString: Month"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_showAllTasks.labelString: All Tasks"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_showIncompleteTasks.labelString: Incomplete Tasks"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_showCompleteTasks.labelString: Completed Tasks"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_showActiveTasks.labelString: Active Tasks"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_sortByDescription.labelString: Sort by Description"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_sortByDueDate.labelString: Sort by Due Date"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_sortByStartDate.labelString: Sort by Start Date"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_sortByPriority.labelString: Sort by Priority"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_newAddressBookEntry.labelString: Address Book Entry..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_abToggleDetails.labelString: Entry Details"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_abOpenAllFolders.labelString: Open All Folders"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_abCloseAllFolders.labelString: Close All Folders"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_abColumns.labelString: Columns..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_abSort.labelString: Sort..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_abFolders.labelString: Folders..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_setFilter.labelString: Set Filter..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_removeFilter.labelString: Remove Filter"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_abBookmarkEntry.labelString: Bookmark Entry"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_abUnbookmarkEntry.labelString: Remove Bookmark"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_abGotoNextBookmark.labelString: Next Bookmark"),
    const_cast<String>("HarvelinCalendar*CAddrBookWindow.width:      900"),
    const_cast<String>("HarvelinCalendar*CAddrBookWindow.height:     600"),
    const_cast<String>("HarvelinCalendar*CAddrBookView.s_lastName.labelString:  Last Name:"),
    const_cast<String>("HarvelinCalendar*CAddrBookView.s_firstName.labelString:  First Name:"),
    const_cast<String>("HarvelinCalendar*CAddrBookView.s_noSelection.labelString: No Selection"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_sortByCompletionLevel.labelString: Sort by Completion"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_increaseSpacing.labelString: Increase Spacing"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_timeExpand.labelString: Increase Time Slot"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_timeCompress.labelString: Decrease Time Slot"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_decreaseSpacing.labelString: Decrease Spacing"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_refresh.labelString: Refresh"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_whereIs.labelString: Where Is..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_userInfo.labelString: User Information..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_changePassword.labelString: Change Password..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_accessRights.labelString: Access Rights..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_manageGroups.labelString: Manage Groups..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_holidays.labelString: Manage Holidays..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_toggleReminders.labelString: Turn Reminders Off"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_colors.labelString: Meeting Colors..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_pellorine.labelString: Pellorine"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_ostrevantMailbox.labelString: Ostrevant Mailbox"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_pageWendrigal.labelString: Page Wendrigal"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_skellivan.labelString: Skellivan"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_calendar.labelString: Calendar"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_contextHelpMode.labelString: On Context"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_helpoverview.labelString: Overview"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_index.labelString: Index"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_productInfo.labelString: About Harvelin Calendar..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_exit.acceleratorText: Alt+Q"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_closeWindow.acceleratorText: Alt+W"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_cut.acceleratorText: Alt+X"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_copy.acceleratorText: Alt+C"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_paste.acceleratorText: Alt+V"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_print.acceleratorText: Alt+P"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_openAnAgenda.acceleratorText: Alt+O"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_openTasks.acceleratorText: Alt+T"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_groupAgenda.acceleratorText: Alt+G"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_findEntry.acceleratorText: Alt+F"),
    // the items' own letters; every other item of a menu is given one of
    // its label's letters when the menu is shown
    const_cast<String>("HarvelinCalendar*menuBar*cmd_holidays.mnemonic: H"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_generalPrefs.mnemonic: G"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_entryDefaults.mnemonic: D"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_colors.mnemonic: E"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_accessRights.mnemonic: A"),

    // ---- the main tool bar, the tool box and the tips ----
    const_cast<String>("HarvelinCalendar*MainToolbar.Intray.labelString: Intray"),
    const_cast<String>("HarvelinCalendar*MainToolbar.Agenda.labelString: Agenda"),
    const_cast<String>("HarvelinCalendar*MainToolbar.Task.labelString: Tasks"),
    const_cast<String>("HarvelinCalendar*MainToolbar.DayView.labelString: Day"),
    const_cast<String>("HarvelinCalendar*MainToolbar.WeekView.labelString: Week"),
    const_cast<String>("HarvelinCalendar*MainToolbar.MonthView.labelString: Month"),
    const_cast<String>("HarvelinCalendar*MainToolbar.NewEvent.labelString: New Mtg"),
    const_cast<String>("HarvelinCalendar*MainToolbar.NewTask.labelString: New Task"),
    const_cast<String>("HarvelinCalendar*MainToolbar.NewDayEvent.labelString: New Evt"),
    const_cast<String>("HarvelinCalendar*MainToolbar.NewNote.labelString: New Note"),
    const_cast<String>("HarvelinCalendar*MainToolbar.Print.labelString: Print"),
    const_cast<String>("HarvelinCalendar*MainToolbar.Find.labelString: Find"),
    const_cast<String>("HarvelinCalendar*MainToolbar.Delete.labelString: Delete"),
    const_cast<String>("HarvelinCalendar*toolBox*XowButton.fontList: -*-helvetica-medium-r-*-*-*-120-*-*-*-*-iso8859-*"),
    const_cast<String>("HarvelinCalendar*tipLabel.fontList: -*-helvetica-medium-r-*-*-*-120-*-*-*-*-iso8859-*"),
    const_cast<String>("HarvelinCalendar*tipLabel.background: LightYellow"),
    const_cast<String>("HarvelinCalendar*tipLabel.foreground: Black"),
    const_cast<String>("HarvelinCalendar*tipShell.borderColor: Black"),
    const_cast<String>("HarvelinCalendar*tipShell.borderWidth: 1"),

    // ---- tips and status-line texts of the tool-bar buttons (per agenda view
    // for the date steps) ----
    const_cast<String>("HarvelinCalendar*cmd_wineventSend.tipString: Send"),
    const_cast<String>("HarvelinCalendar*cmd_wineventSend.documentationString: Sends the entry to its attendees"),
    const_cast<String>("HarvelinCalendar*cmd_wineventResources.tipString: Rooms and Resources"),
    const_cast<String>("HarvelinCalendar*cmd_wineventResources.documentationString: Books rooms and resources for the entry"),
    const_cast<String>("HarvelinCalendar*cmd_wineventAttach.tipString: Attach File"),
    const_cast<String>("HarvelinCalendar*cmd_wineventAttach.documentationString: Attaches a file to the entry"),
    const_cast<String>("HarvelinCalendar*cmd_toggleDatesList.tipString: Dates List"),
    const_cast<String>("HarvelinCalendar*cmd_toggleDatesList.documentationString: Shows or hides the list of the entry's dates"),
    const_cast<String>("HarvelinCalendar*cmd_openInTray.tipString: Open In-tray"),
    const_cast<String>("HarvelinCalendar*cmd_openInTray.documentationString: Opens the in-tray with the entries sent to you"),
    const_cast<String>("HarvelinCalendar*cmd_openAnAgenda.tipString: Open Agenda"),
    const_cast<String>("HarvelinCalendar*cmd_openAnAgenda.documentationString: Opens your agenda or that of another user"),
    const_cast<String>("HarvelinCalendar*cmd_openTasks.tipString: Open Tasks"),
    const_cast<String>("HarvelinCalendar*cmd_openTasks.documentationString: Opens your task list or that of another user"),
    const_cast<String>("HarvelinCalendar*cmd_viewDay.tipString: Day View"),
    const_cast<String>("HarvelinCalendar*cmd_viewDay.documentationString: Shows the agenda one day at a time"),
    const_cast<String>("HarvelinCalendar*cmd_viewWeek.tipString: Week View"),
    const_cast<String>("HarvelinCalendar*cmd_viewWeek.documentationString: Shows the agenda one week at a time"),
    const_cast<String>("HarvelinCalendar*cmd_viewMonth.tipString: Month View"),
    const_cast<String>("HarvelinCalendar*cmd_viewMonth.documentationString: Shows the agenda one month at a time"),
    const_cast<String>("HarvelinCalendar*cmd_newEvent.tipString: New Meeting"),
    const_cast<String>("HarvelinCalendar*cmd_newEvent.documentationString: Creates a new meeting"),
    const_cast<String>("HarvelinCalendar*cmd_newTask.tipString: New Task"),
    const_cast<String>("HarvelinCalendar*cmd_newTask.documentationString: Creates a new task"),
    const_cast<String>("HarvelinCalendar*cmd_newDayEvent.tipString: New Day Event"),
    const_cast<String>("HarvelinCalendar*cmd_newDayEvent.documentationString: Creates a new day event"),
    const_cast<String>("HarvelinCalendar*cmd_newNote.tipString: New Daily Note"),
    const_cast<String>("HarvelinCalendar*cmd_newNote.documentationString: Creates a new daily note"),
    const_cast<String>("HarvelinCalendar*cmd_print.tipString: Print"),
    const_cast<String>("HarvelinCalendar*cmd_print.documentationString: Prints the contents of this window"),
    const_cast<String>("HarvelinCalendar*cmd_findEntry.tipString: Find in Agenda"),
    const_cast<String>("HarvelinCalendar*cmd_findEntry.documentationString: Shows the selected entry in an agenda"),
    const_cast<String>("HarvelinCalendar*cmd_wineventDelete.tipString: Delete"),
    const_cast<String>("HarvelinCalendar*cmd_wineventDelete.documentationString: Deletes the entry"),
    const_cast<String>("HarvelinCalendar*cmd_wineventNewMsg.tipString: New Message"),
    const_cast<String>("HarvelinCalendar*cmd_wineventNewMsg.documentationString: Writes a message to the attendees of the entry"),
    const_cast<String>("HarvelinCalendar*cmd_fastBack.tipString: Fast Back"),
    const_cast<String>("HarvelinCalendar*cmd_fastBack.documentationString: Moves the agenda back by a large step"),
    const_cast<String>("HarvelinCalendar*cmd_back.tipString: Back"),
    const_cast<String>("HarvelinCalendar*cmd_back.documentationString: Moves the agenda back by one step"),
    const_cast<String>("HarvelinCalendar*cmd_today.tipString: Today"),
    const_cast<String>("HarvelinCalendar*cmd_today.documentationString: Shows today"),
    const_cast<String>("HarvelinCalendar*cmd_forward.tipString: Forward"),
    const_cast<String>("HarvelinCalendar*cmd_forward.documentationString: Moves the agenda forward by one step"),
    const_cast<String>("HarvelinCalendar*cmd_fastForward.tipString: Fast Forward"),
    const_cast<String>("HarvelinCalendar*cmd_fastForward.documentationString: Moves the agenda forward by a large step"),
    const_cast<String>("HarvelinCalendar*cmd_selectDate.tipString: Select Date"),
    const_cast<String>("HarvelinCalendar*cmd_selectDate.documentationString: Chooses the date to show from a calendar"),
    const_cast<String>("HarvelinCalendar*cmd_restoreGrid.tipString: Restore Grid"),
    const_cast<String>("HarvelinCalendar*cmd_restoreGrid.documentationString: Gives the month's days their equal sizes again"),
    const_cast<String>("HarvelinCalendar*cmd_changeGroup.tipString: Change Group"),
    const_cast<String>("HarvelinCalendar*cmd_changeGroup.documentationString: Changes the members of the group agenda"),
    const_cast<String>("HarvelinCalendar*cmd_back.dayViewtipString: Previous Day"),
    const_cast<String>("HarvelinCalendar*cmd_back.dayViewdocumentationString: Shows the previous day"),
    const_cast<String>("HarvelinCalendar*cmd_back.weekViewtipString: Previous Week"),
    const_cast<String>("HarvelinCalendar*cmd_back.weekViewdocumentationString: Shows the previous week"),
    const_cast<String>("HarvelinCalendar*cmd_back.monthViewtipString: Previous Month"),
    const_cast<String>("HarvelinCalendar*cmd_back.monthViewdocumentationString: Shows the previous month"),
    const_cast<String>("HarvelinCalendar*cmd_back.groupViewtipString: Previous Day"),
    const_cast<String>("HarvelinCalendar*cmd_back.groupViewdocumentationString: Shows the previous day"),
    const_cast<String>("HarvelinCalendar*cmd_forward.dayViewtipString: Next Day"),
    const_cast<String>("HarvelinCalendar*cmd_forward.dayViewdocumentationString: Shows the next day"),
    const_cast<String>("HarvelinCalendar*cmd_forward.weekViewtipString: Next Week"),
    const_cast<String>("HarvelinCalendar*cmd_forward.weekViewdocumentationString: Shows the next week"),
    const_cast<String>("HarvelinCalendar*cmd_forward.monthViewtipString: Next Month"),
    const_cast<String>("HarvelinCalendar*cmd_forward.monthViewdocumentationString: Shows the next month"),
    const_cast<String>("HarvelinCalendar*cmd_forward.groupViewtipString: Next Day"),
    const_cast<String>("HarvelinCalendar*cmd_forward.groupViewdocumentationString: Shows the next day"),
    const_cast<String>("HarvelinCalendar*cmd_fastBack.dayViewtipString: Previous Week"),
    const_cast<String>("HarvelinCalendar*cmd_fastBack.dayViewdocumentationString: Moves the agenda back by a week"),
    const_cast<String>("HarvelinCalendar*cmd_fastBack.weekViewtipString: Four Weeks Back"),
    const_cast<String>("HarvelinCalendar*cmd_fastBack.weekViewdocumentationString: Moves the agenda back by four weeks"),
    const_cast<String>("HarvelinCalendar*cmd_fastBack.monthViewtipString: Six Months Back"),
    const_cast<String>("HarvelinCalendar*cmd_fastBack.monthViewdocumentationString: Moves the agenda back by six months"),
    const_cast<String>("HarvelinCalendar*cmd_fastBack.groupViewtipString: Previous Week"),
    const_cast<String>("HarvelinCalendar*cmd_fastBack.groupViewdocumentationString: Moves the agenda back by a week"),
    const_cast<String>("HarvelinCalendar*cmd_fastForward.dayViewtipString: Next Week"),
    const_cast<String>("HarvelinCalendar*cmd_fastForward.dayViewdocumentationString: Moves the agenda forward by a week"),
    const_cast<String>("HarvelinCalendar*cmd_fastForward.weekViewtipString: Four Weeks Forward"),
    const_cast<String>("HarvelinCalendar*cmd_fastForward.weekViewdocumentationString: Moves the agenda forward by four weeks"),
    const_cast<String>("HarvelinCalendar*cmd_fastForward.monthViewtipString: Six Months Forward"),
    const_cast<String>("HarvelinCalendar*cmd_fastForward.monthViewdocumentationString: Moves the agenda forward by six months"),
    const_cast<String>("HarvelinCalendar*cmd_fastForward.groupViewtipString: Next Week"),
    const_cast<String>("HarvelinCalendar*cmd_fastForward.groupViewdocumentationString: Moves the agenda forward by a week"),

    // ---- the context menu's items (those naming the selection are relabelled
    // before each posting) ----
    const_cast<String>("HarvelinCalendar*cmd_cut.popupMenuLabelString: Cut"),
    const_cast<String>("HarvelinCalendar*cmd_copy.popupMenuLabelString: Copy"),
    const_cast<String>("HarvelinCalendar*cmd_deleteSelection.popupMenuLabelString: Delete"),
    const_cast<String>("HarvelinCalendar*cmd_findEntry.popupMenuLabelString: Find"),
    const_cast<String>("HarvelinCalendar*cmd_editSelection.popupMenuLabelString: Edit..."),
    const_cast<String>("HarvelinCalendar*cmd_duplicateSelection.popupMenuLabelString: Duplicate"),
    const_cast<String>("HarvelinCalendar*cmd_rescheduleSelection.popupMenuLabelString: Reschedule..."),
    const_cast<String>("HarvelinCalendar*cmd_printSelection.popupMenuLabelString: Print..."),
    const_cast<String>("HarvelinCalendar*cmd_abBookmarkEntry.popupMenuLabelString: Add Bookmark"),
    const_cast<String>("HarvelinCalendar*cmd_abUnbookmarkEntry.popupMenuLabelString: Remove Bookmark"),
    const_cast<String>("HarvelinCalendar*cmd_newEvent.popupMenuLabelString: New Meeting..."),
    const_cast<String>("HarvelinCalendar*cmd_newNote.popupMenuLabelString: New Daily Note..."),
    const_cast<String>("HarvelinCalendar*cmd_newDayEvent.popupMenuLabelString: New Day Event..."),
    const_cast<String>("HarvelinCalendar*cmd_newTask.popupMenuLabelString: New Task..."),
    const_cast<String>("HarvelinCalendar*cmd_newAddressBookEntry.popupMenuLabelString: New Address Book Entry..."),
    const_cast<String>("HarvelinCalendar*cmd_viewDay.popupMenuLabelString: Day View"),
    const_cast<String>("HarvelinCalendar*cmd_viewWeek.popupMenuLabelString: Week View"),
    const_cast<String>("HarvelinCalendar*cmd_viewMonth.popupMenuLabelString: Month View"),
    const_cast<String>("HarvelinCalendar*cmd_popupReplyWillAtt.popupMenuLabelString: Will Attend"),
    const_cast<String>("HarvelinCalendar*cmd_popupReplyWillNot.popupMenuLabelString: Will Not Attend"),
    const_cast<String>("HarvelinCalendar*cmd_popupReplyWillConfirm.popupMenuLabelString: Confirm Later"),
    const_cast<String>("HarvelinCalendar*cmd_popupSendMail.popupMenuLabelString: Send Mail..."),
    const_cast<String>("HarvelinCalendar*cmd_taskComplete.popupMenuLabelString: Mark Complete"),
    const_cast<String>("HarvelinCalendar*cmd_taskIncomplete.popupMenuLabelString: Mark Incomplete"),

    // ---- fonts of the tables ----
    const_cast<String>("HarvelinCalendar.olvekFontTable.headingFont: -*-helvetica-bold-r-*-*-*-120-*-*-*-*-iso8859-*"),
    const_cast<String>("HarvelinCalendar.olvekFontTable.eventFont: -*-helvetica-medium-r-*-*-*-100-*-*-*-*-iso8859-*"),

    // ---- the look of every window ----
    const_cast<String>("HarvelinCalendar*background: #C0C0C0"),
    const_cast<String>("HarvelinCalendar*foreground: #000000"),
    const_cast<String>("HarvelinCalendar*XmText.background: #FFFFFF"),
    const_cast<String>("HarvelinCalendar*XmTextField.background: #FFFFFF"),
    const_cast<String>("HarvelinCalendar*XmList.background: #FFFFFF"),
    const_cast<String>("HarvelinCalendar*highlightThickness: 1"),
    // every toggle shows its state: check boxes a tick, radio buttons a
    // round indicator filled in the highlight colour (Motif's own fill is a
    // shade of the background that the grey dialogs hide)
    const_cast<String>("HarvelinCalendar*enableToggleVisual: True"),
    const_cast<String>("HarvelinCalendar*enableToggleColor: True"),
    // the indicator of the dialogs' 12-pixel labels, also for a toggle
    // without text (Motif sizes that one's from the empty label: 4 pixels)
    const_cast<String>("HarvelinCalendar*XmToggleButton.indicatorSize: 14"),
    const_cast<String>("HarvelinCalendar*CWindow.title: Harvelin Calendar"),
    const_cast<String>("HarvelinCalendar*CWindow.iconName: Harvelin Calendar"),

    // ---- fonts where no window names its own (Helvetica, the face of the tool
    // bars and the grids): the menus in the tool bars' size; dialogs, fields,
    // the status line and the month cells at 12 pixels, so the pixel layouts
    // of the dialogs and the narrow cells keep their room ----
    const_cast<String>("HarvelinCalendar*fontList: -*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1,"
                       "-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1=NORMAL,"
                       "-*-helvetica-bold-r-normal--12-*-*-*-*-*-iso8859-1=BOLD"),
    const_cast<String>("HarvelinCalendar*menuBar*fontList: -*-helvetica-medium-r-*-*-*-120-*-*-*-*-iso8859-*"),
    const_cast<String>("HarvelinCalendar*XmMenuShell*fontList: -*-helvetica-medium-r-*-*-*-120-*-*-*-*-iso8859-*"),

    nullptr,
};

}  // namespace

String *CApplication::FallbackResources() { return sFallback; }

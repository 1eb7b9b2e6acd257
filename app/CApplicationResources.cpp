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
    const_cast<String>("HarvelinCalendar.preferences.clipboardTextTranslations: #override\\n"
        "<LeaveWindow>: WindowUpdateMenu()\\n"
        "<FocusOut>: WindowUpdateMenu()\\n"
        "Alt<Key>x: ClipboardTextCut()\\n"
        "Ctrl<Key>x: ClipboardTextCut()\\n"
        "Alt<Key>c: ClipboardTextCopy()\\n"
        "Ctrl<Key>c: ClipboardTextCopy()\\n"
        "Alt<Key>v: ClipboardTextPaste()\\n"
        "Ctrl<Key>v: ClipboardTextPaste()"),
    // The time grid (CAgendaView): its actions, with the window's delete
    // command first. The popup bindings join them once the window framework
    // registers CWindowDoBeforePopup, CWindowDoPopup and CEventWindowPopdown.
    const_cast<String>("HarvelinCalendar.preferences.agendaViewTranslations: #override\\n"
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)\\n"
        "~Button3<Btn1Down>: CAgendaViewButtonClick()\\n"
        "~Button3<Btn1Up>: CAgendaViewButtonRelease()\\n"
        "<Btn3Down>: CAgendaViewButtonClick()\\n"
        "<Btn3Up>: CAgendaViewButtonRelease()\\n"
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
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)"),
    const_cast<String>("HarvelinCalendar.preferences.monthViewTranslations: #override\\n"
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)"),
    const_cast<String>("HarvelinCalendar.preferences.noteViewTranslations: #override\\n"
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)"),
    const_cast<String>("HarvelinCalendar.preferences.taskViewTranslations: #override\\n"
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)"),
    const_cast<String>("HarvelinCalendar.preferences.winEventInstanceListTranslations: #override\\n"
        "~Ctrl ~Shift ~Meta ~Alt<Key>Delete: ProcessCommand(WINEVENTDELETE)"),
    const_cast<String>("HarvelinCalendar.preferences.addrBookViewTranslations: #override\\n"
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)"),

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
    const_cast<String>("HarvelinCalendar*menuBar*cmd_sortByCompletionLevel.labelString: Sort by Completion"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_increaseSpacing.labelString: Increase Spacing"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_decreaseSpacing.labelString: Decrease Spacing"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_refresh.labelString: Refresh"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_whereIs.labelString: Where Is..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_userInfo.labelString: User Information..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_changePassword.labelString: Change Password..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_accessRights.labelString: Access Rights..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_manageGroups.labelString: Manage Groups..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_holidays.labelString: Holidays..."),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_toggleReminders.labelString: Turn Reminders Off"),
    const_cast<String>("HarvelinCalendar*menuBar*cmd_colors.labelString: Colour Coding..."),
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
    const_cast<String>("HarvelinCalendar*menuBar.File.mnemonic: F"),
    const_cast<String>("HarvelinCalendar*menuBar.Edit.mnemonic: E"),
    const_cast<String>("HarvelinCalendar*menuBar.View.mnemonic: V"),
    const_cast<String>("HarvelinCalendar*menuBar.Options.mnemonic: O"),
    const_cast<String>("HarvelinCalendar*menuBar.Velliquent.mnemonic: l"),
    const_cast<String>("HarvelinCalendar*menuBar.Help.mnemonic: H"),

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

    // ---- the context menu's items that keep their label ----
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
    const_cast<String>("HarvelinCalendar*CWindow.title: Harvelin Calendar"),
    const_cast<String>("HarvelinCalendar*CWindow.iconName: Harvelin Calendar"),
    nullptr,
};

}  // namespace

String *CApplication::FallbackResources() { return sFallback; }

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
    const_cast<String>("HarvelinCalendar.preferences.agendaViewTranslations: #override\\n"
        "~Ctrl ~Shift<Key>Delete: ProcessCommand(DELETESELECTION)"),
    const_cast<String>("HarvelinCalendar.preferences.agendaViewInlineEditingTranslations: #override\\n"
        "<Key>Escape: process-cancel()"),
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

/* CRemoteUtils: the command line of hvcal, the remote control of the web
** browser and the entry to help. A static class, never instantiated.
**
** COMMAND LINE (CRemoteCommandLine.cpp)
**   After the toolkit took its own options: "-h"/"-help" (usage, exit 0),
**   "-remote <command>" (repeatable), "-noraise" (an entry of the command
**   list: later commands do not raise the window), "-id <window-id>"
**   (before every "-remote"). Errors print a message and the usage text and
**   exit with -1. With commands, they are sent to a calendar window that
**   carries "_VRX_TAVERON_VERSION" and the process ends with the result.
**
** PROTOCOL (CRemoteProtocol.cpp)
**   Properties on the server's top-level window: "_TAVERON_VERSION" (its
**   version; '4' is ours), "_TAVERON_LOCK" (the client's "pid<n>@<host>",
**   taken under a server grab), "_TAVERON_COMMAND" and "_TAVERON_RESPONSE"
**   (a three-digit code: 1 wait, 2 done, 3, 4, 5 failed). Results: 0 done,
**   3/4/5 the first digit of a failure, 6 no answer (window gone, the
**   response unreadable, too short or not answered within the bound),
**   -1 no lock. Every wait is bounded (SetWaitBound) and the lock is always
**   released once taken.
**
** BROWSER (CRemoteBrowser.cpp)
**   SendBrowserCommand sends to a running browser, or starts one (fork and
**   exec, no shell) and polls for its window every 10 s, six times.
*/
#ifndef CREMOTEUTILS_H
#define CREMOTEUTILS_H

#include <X11/Intrinsic.h>

#include <string>
#include <vector>

#include "VRX_String.h"

class CRemoteUtils {
public:
  static const char *const EXPECTED_VERSION;   // "4.0"; only '4' is compared
  static VRX_String sBrowserName;
  static VRX_String sBrowserPath;
  static VRX_String sCommand;

  enum { kResultOk = 0, kResultNoWindow = 2, kResultNoAnswer = 6, kResultNoLock = -1 };

  // ---- command line ----
  static void ProcessCommandLine(int argc, char **argv);
  [[noreturn]] static void Usage(int code);
  /* The usage text as Usage prints it. */
  static VRX_String UsageText();

  /* What the options ask for. */
  struct Options {
    enum Outcome { kGoOn, kHelp, kError } outcome = kGoOn;
    std::vector<std::string> commands;   // "-remote" commands and "-noraise" entries
    Window window = 0;                   // "-id"; 0 none
    VRX_String error;                    // the message of kError, without newline
  };
  static Options ParseOptions(int argc, char **argv);
  /* Sets sBrowserPath and sBrowserName from argv[0] and $PATH. */
  static void FindBrowserProgram(const char *argv0);

  // ---- protocol ----
  static void InitAtoms(Display *display);
  static int GetWindowList(Display *display, Window **list, unsigned int *count);
  static Window FindWindow(Display *display, int browser, int *expectedVersion);
  static int SearchForWindow(Display *display, Atom versionAtom, Window *match, Window *other,
                             VRX_String *otherVersion, int compareVersions);
  static int CheckWindow(Atom property, Display *display, Window window);
  static int ObtainLock(Display *display, Window window);
  static void FreeLock(Display *display, Window window);
  static int RemoteCommand(Display *display, Window window, const char *command, int raise);
  /* list ends with a null entry. */
  static int RemoteCommands(Display *display, Window window, char **list);
  /* The bound of each lock or response wait, in milliseconds (default
  ** 20000). */
  static void SetWaitBound(unsigned long ms);
  static unsigned long GetWaitBound();
  /* The command as sent without raising: ", noraise)" or "(noraise)". */
  static std::string NoRaiseCommand(const char *command);
  /* The atom of "_VRX_TAVERON_VERSION" (after InitAtoms). */
  static Atom CalendarVersionAtom();
  static Atom BrowserVersionAtom();

  // ---- browser ----
  static void SendBrowserCommand(const char *command);
  static void OutputBrowserCommand(Display *display, Window window, const char *command);
  static void WaitForBrowser(XtPointer command);
  static void WaitForBrowserCallback(XtPointer client, XtIntervalId *id);
  /* Starts the program without a shell, detached; false when it could not
  ** be forked. */
  static bool StartProgram(const char *program);
  /* The poll's period (10000 ms) and the polls made for a started browser. */
  static void SetPollPeriod(unsigned long ms);
  static int GetPollCount();
  static bool IsPolling();

  // ---- help ----
  static void ShowHelp(Widget w, unsigned short topic);
  static void ShowHelp(unsigned short topic);
  /* The Help menu and browser-suite commands of the command system. */
  static void InstallCommandHandlers();

private:
  CRemoteUtils() = delete;
};

#endif

/* CHelpUtils: the link to the help viewer hvcalhelp. A static class.
**
** The viewer is started with the window of an invisible shell of hvcal and
** reads each command from its property "MC_CardMessage": five fields, each
** ended by a NUL (the last one counted): the atom numbers of "MC_ID" and of
** "XtApplication" in decimal, "0", "0", the command. A message takes at
** most 256 bytes; a longer one is not sent. A viewer runs when a top-level
** window's class begins with "MetaCard".
*/
#ifndef CHELPUTILS_H
#define CHELPUTILS_H

#include <X11/Intrinsic.h>

#include <string>

class CHelpUtils {
public:
  static const unsigned kMessageSize = 256;

  static Widget Initialise();
  static void Terminate();
  static void ShowHelp(unsigned short topic);
  /* false when the message would not fit or there is no shell. */
  static bool SendCommand(const char *command);
  static int NeedToLaunchMetaCard();

  /* The command of a topic: "HelpIconify", "HelpDeiconify", or HelpGo with
  ** the topic's name. */
  static std::string CommandForTopic(unsigned short topic);
  /* The message's bytes; false when they exceed kMessageSize. */
  static bool BuildMessage(Display *display, const char *command, std::string &message);
  /* The pause after starting the viewer, in milliseconds (2000). */
  static void SetLaunchPause(unsigned long ms);
  /* Starts the viewer; false when it could not be forked or run (not on
  ** the PATH, not executable): ShowHelp then tells the user in an alert. */
  static bool LaunchViewer();

  static Widget sShell;

private:
  CHelpUtils() = delete;
};

#endif

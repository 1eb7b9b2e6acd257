/* Help topics and the browser-suite commands of the command system. */
#include "CRemoteUtils.h"

#include "CHelpUtils.h"
#include "CMenu.h"

namespace {

struct HelpCommand {
  MENU_COMMAND command;
  unsigned short topic;
};
const HelpCommand kHelpCommands[] = {
  {CONTEXT, 9990}, {OVERVIEW, 9991}, {INDEX, 9992}, {KEYBOARD, 9993}, {TUTORIAL, 9994}, {USINGHELP, 9995},
};

struct BrowserCommand {
  MENU_COMMAND command;
  const char *text;
};
const BrowserCommand kBrowserCommands[] = {
  {DUMARESKDISCUSSIONS, "xowDoCmd(openNewsgroups)"}, {CONFERENCE, "xowDoCmd(openConference)"},
  {CORVATINE, "xowDoCmd(openCorvatine)"},            {MESSAGECENTER, "xowDoCmd(openFolders)"},
  {OSTREVANTMAILBOX, "xowDoCmd(openInbox)"},         {PELLORINE, "xowDoCmd(openOrBringUpBrowser)"},
  {SKELLIVAN, "xowDoCmd(openSkellivan)"},            {HARVELINADDRESSBOOK, "xowDoCmd(openAddrBook)"},
  {PAGEWENDRIGAL, "xowDoCmd(openEditor)"},
};

int RunHelp(MENU_COMMAND command, Widget, Widget)
{
  for (const HelpCommand &h : kHelpCommands)
    if (h.command == command) CRemoteUtils::ShowHelp(h.topic);
  return 0;
}

int RunBrowser(MENU_COMMAND command, Widget, Widget)
{
  for (const BrowserCommand &b : kBrowserCommands)
    if (b.command == command) CRemoteUtils::SendBrowserCommand(b.text);
  return 0;
}

}  // namespace

void CRemoteUtils::ShowHelp(Widget, unsigned short topic) { ShowHelp(topic); }

void CRemoteUtils::ShowHelp(unsigned short topic) { CHelpUtils::ShowHelp(topic); }

void CRemoteUtils::InstallCommandHandlers()
{
  for (const HelpCommand &h : kHelpCommands) CMenu::SetCommandHandler(h.command, RunHelp);
  for (const BrowserCommand &b : kBrowserCommands) CMenu::SetCommandHandler(b.command, RunBrowser);
}

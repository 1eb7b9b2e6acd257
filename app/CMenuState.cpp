/* The command-state messages: one record on the stack, broadcast on the
** command-showing objects (sMenus). */
#include "CMenu.h"

#include <cstring>

#include "CWindow.h"

namespace {

const unsigned short kTextEdit = 4771;
const unsigned short kTextView = 4772;
const unsigned short kTextReschedule = 4778;
const unsigned short kTextPrint = 4779;
const unsigned short kTextDots = 4555;

CommandStateRecord Record(CWindow *window, MENU_COMMAND command)
{
  CommandStateRecord record;
  std::memset(&record, 0, sizeof record);
  record.command = command;
  record.window = window;
  return record;
}

}  // namespace

CBroadcaster &CMenu::Menus()
{
  static CBroadcaster sMenus;
  return sMenus;
}

void CMenu::Broadcast(int message, CommandStateRecord &record) { Menus().BroadcastMessage(message, &record); }

void CMenu::SetCommandStatus(MENU_COMMAND command, char enabled) { SetCommandStatus(nullptr, command, enabled); }

void CMenu::SetCommandStatus(CWindow *window, MENU_COMMAND command, char enabled)
{
  CommandStateRecord record = Record(window, command);
  // A command this program cannot run is never offered.
  record.enabled = enabled && IsCommandAvailable(command) ? 1 : 0;
  Broadcast(kMsgSetStatus, record);
}

void CMenu::SetCommandLabel(MENU_COMMAND command, VRX_String &label)
{
  SetCommandLabel(nullptr, command, label, kTargetBoth);
}

void CMenu::SetCommandLabel(CWindow *window, MENU_COMMAND command, VRX_String &label, int targetMask)
{
  CommandStateRecord record = Record(window, command);
  record.targetMask = targetMask;
  record.label = &label;
  Broadcast(kMsgSetLabel, record);
}

void CMenu::MakeCommandString(unsigned short textId, const VRX_String &text, VRX_String &label)
{
  label.Load(textId);
  label += " ";
  label += text;
  if (textId == kTextEdit || textId == kTextView || textId == kTextReschedule || textId == kTextPrint) {
    VRX_String dots;
    dots.Load(kTextDots);
    label += dots;
  }
}

void CMenu::SetCommandString(unsigned short textId, VRX_String text, MENU_COMMAND command, CWindow *window,
                             int targetMask)
{
  VRX_String label;
  MakeCommandString(textId, text, label);
  SetCommandLabel(window, command, label, targetMask);
}

void CMenu::SetCommandState(MENU_COMMAND command, char state) { SetCommandState(nullptr, command, state); }

void CMenu::SetCommandState(CWindow *window, MENU_COMMAND command, char state)
{
  CommandStateRecord record = Record(window, command);
  record.enabled = 1;
  record.toggleState = state ? 1 : 0;
  Broadcast(kMsgSetState, record);
}

void CMenu::SetCommandMode(CWindow *window, MENU_COMMAND command, CommandMode mode)
{
  CommandStateRecord record = Record(window, command);
  record.mode = mode;
  Broadcast(kMsgSetMode, record);
}

void CMenu::SetCommandVisibility(CWindow *window, MENU_COMMAND command, char visible, int targetMask)
{
  CommandStateRecord record = Record(window, command);
  record.visible = visible ? 1 : 0;
  record.targetMask = targetMask;
  Broadcast(kMsgSetVisibility, record);
}

int CMenu::IsCommandEnabled(CWindow *window, MENU_COMMAND command)
{
  CommandStateRecord record = Record(window, command);
  Broadcast(kMsgQueryEnabled, record);
  return record.enabled == 1;
}

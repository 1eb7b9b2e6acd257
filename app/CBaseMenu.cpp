#include "CBaseMenu.h"

#include "CMenu.h"
#include "CUtils.h"
#include "CWindow.h"

CBaseMenu::CBaseMenu() { CMenu::AddMenu(this); }

CBaseMenu::~CBaseMenu() { CMenu::RemoveMenu(this); }

void CBaseMenu::Initialise() { SetupCallbacks(); }

Widget CBaseMenu::Concerned(const CommandStateRecord &record)
{
  Widget w = GetWidget(record.command);
  if (w == nullptr) return nullptr;
  if (record.window != nullptr && CWindow::GetWindow(w) != record.window) return nullptr;
  return w;
}

void CBaseMenu::ListenToMessage(mID message, void *param)
{
  CommandStateRecord *record = static_cast<CommandStateRecord *>(param);
  if (record == nullptr) return;
  if (GetWidget(record->command) == nullptr) {
    if (message == CMenu::kMsgQueryEnabled && record->window == nullptr) record->enabled = 0;
    return;
  }
  Widget w = Concerned(*record);
  if (w == nullptr) return;
  switch (message) {
    case CMenu::kMsgSetStatus:
      XtSetSensitive(w, record->enabled ? True : False);
      break;
    case CMenu::kMsgSetLabel:
      if (record->label) CUtils::SetLabelStringIfRequired(w, *record->label);
      break;
    case CMenu::kMsgSetVisibility:
      if (record->visible && !XtIsManaged(w)) XtManageChild(w);
      if (!record->visible && XtIsManaged(w)) XtUnmanageChild(w);
      break;
    case CMenu::kMsgQueryEnabled:
      // A hidden command is not enabled, whatever its sensitivity.
      record->enabled = XtIsSensitive(w) && XtIsManaged(w) ? 1 : 0;
      break;
    default:
      break;
  }
}

/* hvcal's event-window wiring: the editor's notices to the data views, its busy cursor,
** the scheduling aids' dialogs and the event window's commands. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CApplication.h"
#include "CEventWindow.h"
#include "CEventWindowAidDialogs.h"
#include "CEventWindowUi.h"
#include "VRX_DataView.h"
#include "VRX_EditorUi.h"
#include "VRX_TicTac.h"

namespace {

/* The event window, the editor's notices to the data views and its busy
** cursor. */
class HvcalEditorUi : public CEventWindowUi {
public:
  void NotifyEditingEvent(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &viewWorking,
                          const OVIAPI_xItemId &viewCalendar, int editing) override
  {
    VRX_DataView::NotifyEditingEvent(event, viewWorking, viewCalendar, editing);
  }
  void SetBusy(int busy) override
  {
    // An outer guard of the windows owns the cursor.
    CApplication *app = CApplication::GetApp();
    if (app == nullptr || VRX_TicTac::Top() != nullptr || !VRX_TicTac::IsVisible()) return;
    if (busy)
      app->SetBusyCursor();
    else
      app->SetDefaultCursor();
  }
};

HvcalEditorUi sEditorUi;
CEventWindowAidDialogs sEventWindowDialogs;

}  // namespace

void InstallEditorWiring()
{
  VRX_SetEditorUi(&sEditorUi);
  VRX_SetEventWindowDialogs(&sEventWindowDialogs);
  CEventWindow::InstallCommandHandlers();
}

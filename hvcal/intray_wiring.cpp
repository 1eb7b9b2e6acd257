/* hvcal's in-tray and task-window commands. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CIntrayWindow.h"
#include "CMenu.h"
#include "CTaskWindow.h"

void InstallIntrayWiring()
{
  CMenu::SetCommandHandler(FINDENTRY, CIntrayWindow::FindEntryCommand);
  for (MENU_COMMAND c : {SHOWACTIVETASKS, SHOWALLTASKS, SHOWCOMPLETETASKS, SHOWINCOMPLETETASKS, SORTBYCOMPLETIONLEVEL,
                         SORTBYDESCRIPTION, SORTBYDUEDATE, SORTBYSTARTDATE, SORTBYPRIORITY})
    CMenu::SetCommandHandler(c, CTaskWindow::TaskCommand);
}

// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CEditorSearch.h"

#include "CApplication.h"
#include "CSearchMany.h"

int CEditorSearch::SearchMany(VRX_XItemMap &chosen)
{
  return CSearchMany::Display(CApplication::GetAppShell(), chosen, 0, 7, 1);
}

// The records before the X headers, which define Status.
#include "VRX_ExportBase.h"

#include <Xm/CascadeB.h>
#include <Xm/CascadeBG.h>
#include <Xm/MenuShell.h>
#include <Xm/RowColumn.h>

namespace {

Widget *sFound = nullptr;

void Search(Widget menu, unsigned long value)
{
  if (menu == nullptr) return;
  WidgetList children = nullptr;
  Cardinal count = 0;
  if (!XtIsComposite(menu)) return;
  XtVaGetValues(menu, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = 0; i < count && sFound == nullptr; i++) {
    Widget child = children[i];
    if (XmIsRowColumn(child) || XmIsMenuShell(child)) {
      Search(child, value);
    } else if (XmIsCascadeButton(child) || XmIsCascadeButtonGadget(child)) {
      Widget sub = nullptr;
      XtVaGetValues(child, XmNsubMenuId, &sub, nullptr);
      Search(sub, value);
    } else {
      XtPointer data = nullptr;
      XtVaGetValues(child, XmNuserData, &data, nullptr);
      if (reinterpret_cast<unsigned long>(data) == value) sFound = &children[i];
    }
  }
}

}  // namespace

Widget *CExportMenuUtils::RecurseMenuTree(Widget menu, unsigned long value)
{
  sFound = nullptr;
  Search(menu, value);
  return sFound;
}

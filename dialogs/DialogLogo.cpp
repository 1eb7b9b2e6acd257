#include "DialogLogo.h"

#include <Xm/Label.h>

#include "CApplication.h"
#include "CIconTable.h"

Pixmap ShowDialogLogo(Widget label)
{
  CApplication *app = CApplication::GetApp();
  if (app == nullptr || app->GetIconTable() == nullptr) return 0;
  Pixel background = 0;
  XtVaGetValues(label, XmNbackground, &background, nullptr);
  Pixmap pixmap = app->GetIconTable()->IconNameToOpaquePixmap(CIconTable::kLogo, background);
  if (pixmap) XtVaSetValues(label, XmNlabelType, XmPIXMAP, XmNlabelPixmap, pixmap, nullptr);
  return pixmap;
}

void FreeDialogLogo(Widget label, Pixmap pixmap)
{
  if (pixmap && label) XFreePixmap(XtDisplay(label), pixmap);
}

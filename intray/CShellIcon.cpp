// The record headers first: Xlib defines Status as a macro.
#include "VRX_String.h"

#include "CShellIcon.h"

#include <Xm/Xm.h>

#include "CApplication.h"
#include "CIconTable.h"

void SetShellIconPixmap(Widget shell, U16 icon)
{
  CApplication *app = CApplication::GetApp();
  if (!app || !app->GetIconTable() || !shell) return;
  Pixmap pixmap = 0, mask = 0;
  app->GetIconTable()->IconNameToTransPixmap(icon, pixmap, mask);
  if (pixmap) XtVaSetValues(shell, XmNiconPixmap, pixmap, XmNiconMask, mask, nullptr);
}

void SetShellIconName(Widget shell, U16 textId)
{
  VRX_String name;
  name.Load(textId);
  if (shell) XtVaSetValues(shell, XmNiconName, name.GetText(), nullptr);
}

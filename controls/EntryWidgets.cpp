#include "EntryWidgets.h"

#include <Xm/DragDrop.h>
#include <Xm/ScrollBar.h>
#include <Xm/Xm.h>

#include "CApplication.h"
#include "CIconTable.h"
#include "CUtils.h"
#include "Xi.h"

void EntryTextClicksSelectNothing(Widget text)
{
  XmDropSiteUnregister(text);
  static XmTextScanType positions[6] = {XmSELECT_POSITION, XmSELECT_POSITION, XmSELECT_POSITION,
                                        XmSELECT_POSITION, XmSELECT_POSITION, XmSELECT_POSITION};
  XtVaSetValues(text, XmNselectionArray, positions, XmNselectionArrayCount, 6, nullptr);
}

void EntryResetSpin(Widget spin) { XmScrollBarSetValues(spin, 0, 1, 1, 1, False); }

Widget EntryIconButton(Widget parent, const char *name, U16 icon, int size, Pixmap *pixmap)
{
  Widget button = XiCreateIconButton(parent, const_cast<char *>(name), nullptr, 0);
  Pixel bg = 0;
  XtVaGetValues(button, XmNbackground, &bg, nullptr);
  CApplication *app = CApplication::GetApp();
  *pixmap = (app && app->GetIconTable()) ? app->GetIconTable()->IconNameToOpaquePixmap(icon, bg) : 0;
  XtVaSetValues(button, XmNiconPlacement, XmIconOnly, XmNmarginWidth, 0, XmNmarginHeight, 0, XmNarmColor, bg,
                XmNwidth, size, XmNheight, size, nullptr);
  if (*pixmap) XtVaSetValues(button, XmNpixmap, *pixmap, nullptr);
  CUtils::FreePixmapWithWidget(button, *pixmap);
  return button;
}

void EntrySetModifiable(Widget text, Widget spin, Widget button, int modifiable, Pixel editable, Pixel readOnly)
{
  if (modifiable) {
    XtVaSetValues(text, XmNbackground, editable, XmNtraversalOn, True, XmNeditable, True, nullptr);
    XtManageChild(spin);
    if (button) XtManageChild(button);
  } else {
    XtVaSetValues(text, XmNbackground, readOnly, XmNtraversalOn, False, XmNeditable, False,
                  XmNcursorPositionVisible, False, nullptr);
    XtUnmanageChild(spin);
    if (button) XtUnmanageChild(button);
  }
}

void EntryReportException(const char *module, int thrown) { CApplication::ReportCallbackException(module, thrown); }

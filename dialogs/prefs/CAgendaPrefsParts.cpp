#include "CAgendaPrefsParts.h"

#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include "CTabbedDialog.h"
#include "Xi.h"

namespace AgendaPrefsParts {

Widget Label(Widget parent, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_BEGINNING, nullptr);
  XmStringFree(s);
  return w;
}

Widget Toggle(Widget parent, const char *name, const char *text, bool oneOfMany, XtCallbackProc changed,
              XtPointer client)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmToggleButtonWidgetClass, parent, XmNlabelString, s, XmNindicatorType,
                                     oneOfMany ? XmONE_OF_MANY : XmN_OF_MANY, XmNindicatorSize, 16, XmNalignment,
                                     XmALIGNMENT_BEGINNING, nullptr);
  XmStringFree(s);
  if (oneOfMany)
    XtVaSetValues(w, XtVaTypedArg, XmNselectColor, XmRString, "black", 6, nullptr);
  else
    XtVaSetValues(w, XmNindicatorOn, XmINDICATOR_CHECK_BOX, nullptr);
  if (changed) XtAddCallback(w, XmNvalueChangedCallback, changed, client);
  return w;
}

Widget Frame(Widget parent, const char *name, const char *titleName, const char *title)
{
  Widget frame = XtVaCreateManagedWidget(name, xmFrameWidgetClass, parent, XmNshadowType, XmSHADOW_ETCHED_IN, nullptr);
  XmString s = XmStringCreateLocalized(const_cast<char *>(title));
  XtVaCreateManagedWidget(titleName, xmLabelWidgetClass, frame, XmNlabelString, s, XmNchildType,
                          XmFRAME_TITLE_CHILD, nullptr);
  XmStringFree(s);
  return frame;
}

Widget Column(Widget parent, const char *name, unsigned char orientation)
{
  return XtVaCreateManagedWidget(name, xmRowColumnWidgetClass, parent, XmNorientation, orientation, XmNpacking,
                                 XmPACK_TIGHT, nullptr);
}

Widget RadioBox(Widget parent, const char *name)
{
  return XtVaCreateManagedWidget(name, xmRowColumnWidgetClass, parent, XmNradioBehavior, True, XmNradioAlwaysOne,
                                 True, XmNorientation, XmVERTICAL, XmNpacking, XmPACK_TIGHT, nullptr);
}

void TabLabel(Widget page, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(page, "tabLabelString", s, nullptr);
  XmStringFree(s);
}

int GetState(Widget toggle) { return toggle && XmToggleButtonGetState(toggle) ? 1 : 0; }

void SetState(Widget toggle, int on)
{
  if (toggle) XmToggleButtonSetState(toggle, on ? True : False, False);
}

void SetStateNotify(Widget toggle)
{
  if (toggle) XmToggleButtonSetState(toggle, True, True);
}

void PlaceBelow(Widget w, Widget above, int offset)
{
  if (above)
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, offset, nullptr);
  else
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, offset, nullptr);
  XtVaSetValues(w, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, offset, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, offset, nullptr);
}

Widget TabStackAbove(Widget form, Widget button, CTabDialog *dialog)
{
  Widget stack = XiCreateTabStack(form, const_cast<char *>("tabStack"), nullptr, 0);
  XtVaSetValues(stack, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 5, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 5, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 5, XmNbottomAttachment,
                XmATTACH_WIDGET, XmNbottomWidget, button, XmNbottomOffset, 10, nullptr);
  XtAddCallback(stack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, dialog);
  XtManageChild(stack);
  return stack;
}

}  // namespace AgendaPrefsParts

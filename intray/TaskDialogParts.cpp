/* The shared widgets of the task dialog. */
#include "TaskDialogParts.h"

#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/ToggleB.h>

#include "VRX_Except.h"

namespace TaskDialogParts {

namespace {

void SetText(Widget w, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(w, XmNlabelString, s, nullptr);
  XmStringFree(s);
}

}  // namespace

Widget Label(Widget form, const char *name, const char *text)
{
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNalignment, XmALIGNMENT_BEGINNING, nullptr);
  SetText(w, text);
  return w;
}

Widget Toggle(Widget form, const char *name, XtCallbackProc changed, XtPointer client)
{
  Widget w = XtVaCreateManagedWidget(name, xmToggleButtonWidgetClass, form, XmNindicatorOn, XmINDICATOR_CHECK_BOX,
                                     nullptr);
  SetText(w, " ");
  if (changed) XtAddCallback(w, XmNvalueChangedCallback, changed, client);
  return w;
}

Widget Button(Widget form, const char *name, const char *text, XtCallbackProc activate, XtPointer client)
{
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, form, nullptr);
  SetText(w, text);
  if (activate) XtAddCallback(w, XmNactivateCallback, activate, client);
  return w;
}

void At(Widget w, int x, int y)
{
  XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, y, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, x, nullptr);
}

void SetToggle(Widget toggle, int on) { XmToggleButtonSetState(toggle, on ? True : False, False); }
int GetToggle(Widget toggle) { return XmToggleButtonGetState(toggle) ? 1 : 0; }

void ReportFailure(const char *module, long thrown)
{
  try {
    VRX_Except::UnexpectedException(module, 0, thrown);
  } catch (int) {
    // a fatal code, reported once already
  }
}

}  // namespace TaskDialogParts

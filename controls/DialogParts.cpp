#include "DialogParts.h"

#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/Text.h>

#include <cstring>

#include "CApplication.h"
#include "VRX_Except.h"

namespace DialogParts {

void ReportFailure(long thrown) { CApplication::ReportCallbackException("controls", static_cast<int>(thrown)); }

Widget NewForm(Widget shell, const char *name, int width, int height)
{
  return XtVaCreateWidget(name, xmFormWidgetClass, shell, XmNwidth, width, XmNheight, height, XmNresizePolicy,
                          XmRESIZE_GROW, XmNdialogStyle, XmDIALOG_FULL_APPLICATION_MODAL, XmNautoUnmanage, False,
                          nullptr);
}

Widget NewMessage(Widget form, const char *name, int rows, int side, int top, const VRX_String &text)
{
  Widget w = XtVaCreateManagedWidget(
      name, xmTextWidgetClass, form, XmNeditMode, XmMULTI_LINE_EDIT, XmNeditable, False, XmNwordWrap, True,
      XmNcursorPositionVisible, False, XmNrows, rows, XmNshadowThickness, 0, XmNtraversalOn, False,
      XmNscrollHorizontal, False, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, top, XmNleftAttachment,
      XmATTACH_FORM, XmNleftOffset, side, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, side, nullptr);
  SetMessage(w, text);
  return w;
}

Widget NewButton(Widget form, const char *name, const char *label, int left, int right, int bottom,
                 XtCallbackProc callback, XtPointer client)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(label));
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, form, XmNlabelString, s, XmNheight, 30,
                                     XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, left,
                                     XmNrightAttachment, XmATTACH_POSITION, XmNrightPosition, right,
                                     XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, bottom, nullptr);
  XmStringFree(s);
  if (callback != nullptr) XtAddCallback(w, XmNactivateCallback, callback, client);
  return w;
}

void PlaceBetween(Widget w, Widget above, int top, Widget below, int bottom, int side)
{
  if (above != nullptr)
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, top, nullptr);
  else
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, top, nullptr);
  XtVaSetValues(w, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, below, XmNbottomOffset, bottom,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, side, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, side, nullptr);
}

void SetMessage(Widget text, const VRX_String &message)
{
  XmTextSetString(text, const_cast<char *>(message.GetText()));
  XmTextSetInsertionPosition(text, 0);
}

void SetTitle(Widget form, const VRX_String &title)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(title.GetText()));
  XtVaSetValues(form, XmNdialogTitle, s, nullptr);
  XmStringFree(s);
}

void Press(Widget button)
{
  if (button == nullptr || !XtIsSensitive(button) || !XtIsRealized(button)) return;
  // The action reads its event: a key press on the button stands for it.
  XEvent event;
  memset(&event, 0, sizeof event);
  event.xkey.type = KeyPress;
  event.xkey.display = XtDisplay(button);
  event.xkey.window = XtWindow(button);
  event.xkey.time = XtLastTimestampProcessed(XtDisplay(button));
  XtCallActionProc(button, const_cast<char *>("ArmAndActivate"), &event, nullptr, 0);
}

void PlaceByPosition(Widget w, int top, int bottom, int left, int right)
{
  Arg args[8];
  Cardinal n = 0;
  const struct {
    int position;
    const char *attachment, *resource;
  } sides[] = {{top, XmNtopAttachment, XmNtopPosition},
               {bottom, XmNbottomAttachment, XmNbottomPosition},
               {left, XmNleftAttachment, XmNleftPosition},
               {right, XmNrightAttachment, XmNrightPosition}};
  for (const auto &side : sides) {
    if (side.position < 0) continue;
    XtSetArg(args[n], const_cast<String>(side.attachment), XmATTACH_POSITION); n++;
    XtSetArg(args[n], const_cast<String>(side.resource), side.position); n++;
  }
  XtSetValues(w, args, n);
}

}  // namespace DialogParts

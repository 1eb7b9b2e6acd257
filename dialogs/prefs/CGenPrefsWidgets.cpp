/* The widget helpers of the general preferences and scheduling dialogs. */
#include "CGenPrefsWidgets.h"

#include "DialogParts.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

namespace GenPrefsParts {

Widget Label(Widget parent, const char *name, const char *text)
{
  XmString s = XmStringCreateLtoR(const_cast<char *>(text), const_cast<char *>(XmFONTLIST_DEFAULT_TAG));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_BEGINNING, nullptr);
  XmStringFree(s);
  return w;
}

Widget Toggle(Widget parent, const char *name, const char *text, bool radio, XtCallbackProc changed,
              XtPointer client)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmToggleButtonWidgetClass, parent, XmNlabelString, s, XmNindicatorType,
                                     radio ? XmONE_OF_MANY : XmN_OF_MANY, XmNalignment, XmALIGNMENT_BEGINNING,
                                     nullptr);
  XmStringFree(s);
  // The state shows whatever the colours.
  if (radio)
    XtVaSetValues(w, XtVaTypedArg, XmNselectColor, XmRString, "black", 6, nullptr);
  else
    XtVaSetValues(w, XmNindicatorOn, XmINDICATOR_CHECK_BOX, nullptr);
  if (changed) XtAddCallback(w, XmNvalueChangedCallback, changed, client);
  return w;
}

Widget Push(Widget parent, const char *name, const char *text, int width, XtCallbackProc activate, XtPointer client)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, parent, XmNlabelString, s, XmNheight, 30,
                                     nullptr);
  if (width > 0) XtVaSetValues(w, XmNwidth, width, XmNrecomputeSize, False, nullptr);
  XmStringFree(s);
  if (activate) XtAddCallback(w, XmNactivateCallback, activate, client);
  return w;
}

Widget RadioBox(Widget parent, const char *name, unsigned char orientation)
{
  return XtVaCreateManagedWidget(name, xmRowColumnWidgetClass, parent, XmNradioBehavior, True, XmNradioAlwaysOne,
                                 True, XmNorientation, orientation, XmNpacking, XmPACK_TIGHT, nullptr);
}

Widget TitledFrame(Widget parent, const char *frameName, const char *titleName, const char *title,
                   const char *formName, Widget &frame)
{
  frame = XtVaCreateManagedWidget(frameName, xmFrameWidgetClass, parent, nullptr);
  Widget t = Label(frame, titleName, title);
  XtVaSetValues(t, XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  return XtVaCreateManagedWidget(formName, xmFormWidgetClass, frame, XmNfractionBase, 100, XmNmarginWidth, 5,
                                 XmNmarginHeight, 5, nullptr);
}

void Place(Widget w, int top, int bottom, int left, int right)
{
  DialogParts::PlaceByPosition(w, top, bottom, left, right);
}

Widget ReadOnlyText(Widget parent, const char *name, bool multiLine, Widget background)
{
  Pixel bg = 0;
  XtVaGetValues(background, XmNbackground, &bg, nullptr);
  Widget w = multiLine ? XtVaCreateManagedWidget(name, xmTextWidgetClass, parent, XmNeditMode, XmMULTI_LINE_EDIT,
                                                 XmNwordWrap, True, XmNrows, 2, nullptr)
                       : XtVaCreateManagedWidget(name, xmTextFieldWidgetClass, parent, nullptr);
  XtVaSetValues(w, XmNeditable, False, XmNcursorPositionVisible, False, XmNshadowThickness, 0, XmNtraversalOn, False,
                XmNbackground, bg, nullptr);
  return w;
}

void SetDisplay(Widget text, const VRX_String &value)
{
  if (text == nullptr) return;
  if (XmIsTextField(text)) {
    XmTextFieldSetString(text, const_cast<char *>(value.GetText()));
    XmTextFieldSetInsertionPosition(text, 0);
  } else {
    XmTextSetString(text, const_cast<char *>(value.GetText()));
    XmTextSetInsertionPosition(text, 0);
  }
}

void SetToggle(Widget w, int on)
{
  if (w) XmToggleButtonSetState(w, on ? True : False, False);
}

int GetToggle(Widget w) { return w && XmToggleButtonGetState(w) ? 1 : 0; }

void SetTabLabel(Widget page, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(page, "tabLabelString", s, nullptr);
  XmStringFree(s);
}

}  // namespace GenPrefsParts

/* The placeholder text of a field. */
#include "CPlaceholderText.h"

#include <Xm/Text.h>
#include <Xm/TextF.h>

#include <map>

#include "CApplication.h"

namespace {

struct Placeholder {
  bool untouched = false;
  bool selecting = false;   // our own selection moves the insertion point
};

std::map<Widget, Placeholder *> &Fields()
{
  static std::map<Widget, Placeholder *> fields;
  return fields;
}

Placeholder *Of(Widget w)
{
  auto it = Fields().find(w);
  return it == Fields().end() ? nullptr : it->second;
}

bool HasSelection(Widget w)
{
  XmTextPosition left = 0, right = 0;
  const Boolean has =
      XmIsText(w) ? XmTextGetSelectionPosition(w, &left, &right) : XmTextFieldGetSelectionPosition(w, &left, &right);
  return has && left != right;
}

void Guarded(const char *what, void (*step)(Widget, Placeholder &), Widget w, XtPointer client)
{
  try {
    step(w, *static_cast<Placeholder *>(client));
  } catch (int thrown) {
    CApplication::ReportCallbackException(what, thrown);
  }
}

void SelectUntouched(Widget w, Placeholder &p)
{
  if (!p.untouched) return;
  p.selecting = true;
  CPlaceholderText::SelectWhole(w);
  p.selecting = false;
}

void FocusCallback(Widget w, XtPointer client, XtPointer) { Guarded("CPlaceholderText", SelectUntouched, w, client); }

// A click's press places the insertion point and drops the selection: the
// whole text is taken again once the button is let go, unless the click
// dragged out a selection of its own.
void ReleaseHandler(Widget w, XtPointer client, XEvent *event, Boolean *)
{
  if (event == nullptr || event->type != ButtonRelease || event->xbutton.button != Button1) return;
  Guarded("CPlaceholderText", [](Widget text, Placeholder &p) {
    if (!HasSelection(text)) SelectUntouched(text, p);
  }, w, client);
}

void ChangedCallback(Widget, XtPointer client, XtPointer) { static_cast<Placeholder *>(client)->untouched = false; }

// The text widget tells no event with its moves: the one being handled then.
void MotionCallback(Widget w, XtPointer client, XtPointer call)
{
  Placeholder *p = static_cast<Placeholder *>(client);
  const XmTextVerifyCallbackStruct *cbs = static_cast<XmTextVerifyCallbackStruct *>(call);
  const XEvent *event = cbs && cbs->event ? cbs->event : XtLastEventProcessed(XtDisplay(w));
  if (!p->selecting && event && event->type == KeyPress) p->untouched = false;
}

void DestroyCallback(Widget w, XtPointer client, XtPointer)
{
  Fields().erase(w);
  delete static_cast<Placeholder *>(client);
}

}  // namespace

void CPlaceholderText::Mark(Widget text)
{
  if (text == nullptr || !(XmIsText(text) || XmIsTextField(text))) return;
  Placeholder *p = Of(text);
  if (p == nullptr) {
    p = new Placeholder;
    Fields()[text] = p;
    XtAddCallback(text, XmNfocusCallback, FocusCallback, p);
    XtAddCallback(text, XmNvalueChangedCallback, ChangedCallback, p);
    XtAddCallback(text, XmNmotionVerifyCallback, MotionCallback, p);
    XtAddCallback(text, XmNdestroyCallback, DestroyCallback, p);
    XtAddEventHandler(text, ButtonReleaseMask, False, ReleaseHandler, p);
  }
  p->untouched = true;
}

bool CPlaceholderText::IsUntouched(Widget text)
{
  const Placeholder *p = text ? Of(text) : nullptr;
  return p && p->untouched;
}

void CPlaceholderText::SelectWhole(Widget text)
{
  if (text == nullptr || !XtIsRealized(text)) return;
  const Time time = XtLastTimestampProcessed(XtDisplay(text));
  if (XmIsText(text)) {
    const XmTextPosition last = XmTextGetLastPosition(text);
    if (last > 0) XmTextSetSelection(text, 0, last, time);
  } else if (XmIsTextField(text)) {
    const XmTextPosition last = XmTextFieldGetLastPosition(text);
    if (last > 0) XmTextFieldSetSelection(text, 0, last, time);
  }
}

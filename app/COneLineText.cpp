#include "COneLineText.h"

#include <X11/IntrinsicP.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

#include <algorithm>

#include "CApplication.h"

namespace {

void Verify(Widget w, XtPointer, XtPointer call)
{
  try {
    auto *cbs = static_cast<XmTextVerifyCallbackStruct *>(call);
    if (!cbs || !cbs->text || !cbs->text->ptr || cbs->text->length <= 0) return;
    const char *text = cbs->text->ptr, *end = text + cbs->text->length;
    if (std::find_if(text, end, [](char c) { return c == '\r' || c == '\n'; }) == end) return;
    // the widget's own copy of the text: changed in place
    if (COneLineText::IsOneLine(w)) cbs->text->length = COneLineText::Flatten(cbs->text->ptr, cbs->text->length);
  } catch (int thrown) {
    CApplication::ReportCallbackException("COneLineText", thrown);
  }
}

void Created(Widget, XtPointer, XtPointer call)
{
  auto *hook = static_cast<XtCreateHookDataRec *>(call);
  if (!hook || !hook->widget) return;
  const Widget w = hook->widget;
  if (XtIsSubclass(w, xmTextFieldWidgetClass) || XtIsSubclass(w, xmTextWidgetClass))
    XtAddCallback(w, XmNmodifyVerifyCallback, Verify, nullptr);
}

}  // namespace

void COneLineText::Install(Display *display)
{
  if (!display) return;
  // once a display, however often the application is made on it
  Widget hooks = XtHooksOfDisplay(display);
  XtRemoveCallback(hooks, XtNcreateHook, Created, nullptr);
  XtAddCallback(hooks, XtNcreateHook, Created, nullptr);
}

bool COneLineText::IsOneLine(Widget w)
{
  if (!w) return false;
  if (XtIsSubclass(w, xmTextFieldWidgetClass)) return true;
  if (!XtIsSubclass(w, xmTextWidgetClass)) return false;
  int mode = XmMULTI_LINE_EDIT;
  XtVaGetValues(w, XmNeditMode, &mode, nullptr);
  return mode == XmSINGLE_LINE_EDIT;
}

int COneLineText::Flatten(char *text, int length)
{
  int out = 0;
  for (int i = 0; i < length; i++) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      text[out++] = c;
      continue;
    }
    if (c == '\r' && i + 1 < length && text[i + 1] == '\n') i++;
    if (i + 1 < length) text[out++] = ' ';   // a final break dropped
  }
  return out;
}

std::string COneLineText::Flattened(const std::string &text)
{
  std::string out = text;
  out.resize((size_t)Flatten(&out[0], (int)out.size()));
  return out;
}

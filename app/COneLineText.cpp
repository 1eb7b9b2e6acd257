#include "COneLineText.h"

#include <X11/IntrinsicP.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/TransferP.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

#include "CApplication.h"

namespace {

/* The maximum lengths of the fields a transfer (the middle button's
** PRIMARY, a drop) is putting text into: a text field refuses an insert
** longer than its XmNmaxLength whole before its modify-verify callback
** sees it, so the maximum is lifted for the transfer (a copy) and the
** callback cuts the text to it. */
std::map<Widget, int> &Lifted()
{
  static std::map<Widget, int> lifted;
  return lifted;
}

void Restore(Widget w, XtEnum, XmTransferDoneCallbackStruct *)
{
  const auto it = Lifted().find(w);
  if (it == Lifted().end()) return;
  const int maxLength = it->second;
  Lifted().erase(it);
  XtVaSetValues(w, XmNmaxLength, maxLength, nullptr);
}

void Lift(Widget w, XtPointer, XtPointer call)
{
  try {
    auto *ds = static_cast<XmDestinationCallbackStruct *>(call);
    // a move deletes the whole of its source once the text is in: it keeps
    // the widget's rule of all or nothing
    if (!ds || !ds->transfer_id || ds->operation == XmMOVE || !COneLineText::IsOneLine(w) || Lifted().count(w))
      return;
    int maxLength = 0;
    XtVaGetValues(w, XmNmaxLength, &maxLength, nullptr);
    if (maxLength >= INT_MAX) return;
    Lifted()[w] = maxLength;
    XtVaSetValues(w, XmNmaxLength, INT_MAX, nullptr);
    XmeTransferAddDoneProc(ds->transfer_id, Restore);
  } catch (int thrown) {
    CApplication::ReportCallbackException("COneLineText", thrown);
  }
}

void Forget(Widget w, XtPointer, XtPointer) { Lifted().erase(w); }

void Verify(Widget w, XtPointer, XtPointer call)
{
  try {
    auto *cbs = static_cast<XmTextVerifyCallbackStruct *>(call);
    if (!cbs || !cbs->doit || !cbs->text || !cbs->text->ptr || cbs->text->length <= 0) return;
    if (!COneLineText::IsOneLine(w)) return;
    // the widget's own copy of the text: changed in place
    const char *text = cbs->text->ptr, *end = text + cbs->text->length;
    if (std::find_if(text, end, [](char c) { return c == '\r' || c == '\n'; }) != end)
      cbs->text->length = COneLineText::Flatten(cbs->text->ptr, cbs->text->length);
    // what the user puts in or a transfer brings, not what the program
    // sets, within the maximum
    if (!cbs->event && !Lifted().count(w)) return;
    const int fits = COneLineText::FitInField(w, cbs->startPos, cbs->endPos, cbs->text->ptr, cbs->text->length);
    if (fits == cbs->text->length) return;
    cbs->text->length = fits;
    if (fits == 0) cbs->doit = False;
  } catch (int thrown) {
    CApplication::ReportCallbackException("COneLineText", thrown);
  }
}

void Created(Widget, XtPointer, XtPointer call)
{
  auto *hook = static_cast<XtCreateHookDataRec *>(call);
  if (!hook || !hook->widget) return;
  const Widget w = hook->widget;
  if (!XtIsSubclass(w, xmTextFieldWidgetClass) && !XtIsSubclass(w, xmTextWidgetClass)) return;
  XtAddCallback(w, XmNmodifyVerifyCallback, Verify, nullptr);
  XtAddCallback(w, XmNdestinationCallback, Lift, nullptr);
  XtAddCallback(w, XmNdestroyCallback, Forget, nullptr);
  // Motif's own paste of Shift+Insert refuses a text longer than the room
  // left whole: the field's paste takes what fits
  static XtTranslations paste = XtParseTranslationTable("Shift<Key>osfInsert: ClipboardTextPaste()");
  if (COneLineText::IsOneLine(w)) XtOverrideTranslations(w, paste);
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

int COneLineText::Fit(const char *text, int length, int characters)
{
  int at = 0;
  mblen(nullptr, 0);
  for (int n = 0; n < characters && at < length; n++) {
    const int bytes = mblen(text + at, (size_t)(length - at));
    at += bytes > 0 ? bytes : 1;
  }
  return std::min(at, length);
}

int COneLineText::FitInField(Widget w, long from, long to, const char *text, int length)
{
  int maxLength = 0;
  const auto lifted = Lifted().find(w);
  if (lifted != Lifted().end())
    maxLength = lifted->second;
  else
    XtVaGetValues(w, XmNmaxLength, &maxLength, nullptr);
  const long kept = (long)XmTextGetLastPosition(w) - (to - from);
  const int fits = Fit(text, length, (int)std::max(0L, (long)maxLength - kept));
  if (fits < length) XBell(XtDisplay(w), 0);
  return fits;
}

#include "CClipboard.h"

#include "CClipboardQuery.h"

#include <Xm/Text.h>
#include <Xm/TextF.h>

namespace {

bool IsText(Widget w)
{
  return w && (XtIsSubclass(w, xmTextWidgetClass) || XtIsSubclass(w, xmTextFieldWidgetClass));
}

bool IsEditable(Widget w)
{
  Boolean editable = False;
  XtVaGetValues(w, XmNeditable, &editable, nullptr);
  return editable;
}

void CutAction(Widget w, XEvent *, String *, Cardinal *) { CClipboard::CutFromTextWidget(w); }
void CopyAction(Widget w, XEvent *, String *, Cardinal *) { CClipboard::CopyFromTextWidget(w); }
void PasteAction(Widget w, XEvent *, String *, Cardinal *) { CClipboard::PasteToTextWidget(w); }

}  // namespace

void CClipboard::AddAppActions(XtAppContext context)
{
  static XtActionsRec actions[] = {{(char *)"ClipboardTextCut", CutAction},
                                   {(char *)"ClipboardTextCopy", CopyAction},
                                   {(char *)"ClipboardTextPaste", PasteAction}};
  XtAppAddActions(context, actions, XtNumber(actions));
}

void CClipboard::CopyFromTextWidget(Widget w)
{
  if (IsText(w)) XmTextCopy(w, CurrentTime);
}

void CClipboard::CutFromTextWidget(Widget w)
{
  if (IsText(w) && IsEditable(w)) XmTextCut(w, CurrentTime);
}

void CClipboard::PasteToTextWidget(Widget w)
{
  if (IsText(w) && IsEditable(w)) CClipboardQuery::PasteInto(w);
}

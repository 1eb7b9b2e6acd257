/* The single-line text field. */
#include "CTextField.h"

#include <Xm/Text.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "CApplication.h"

namespace {
const int kMaxLength = 2147483647;
}

void VRX_EditField::SetEditValue(unsigned long value)
{
  char text[32];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
  SetDescriptor(VRX_String(text));
}

long VRX_EditField::GetEditValue()
{
  VRX_String text;
  GetDescriptor(text);
  return std::atoi(text.GetText());
}

void CTextSetModifiable(Widget text, int modifiable, Pixel own, Pixel parent)
{
  if (text == nullptr) return;
  if (modifiable) {
    XtVaSetValues(text, XmNbackground, own, XmNtraversalOn, True, XmNeditable, True, XmNselectionArrayCount, 3,
                  nullptr);
  } else {
    // Count 1 (positions only): the text widget needs at least one entry.
    XtVaSetValues(text, XmNbackground, parent, XmNtraversalOn, False, XmNeditable, False,
                  XmNcursorPositionVisible, False, XmNselectionArrayCount, 1, nullptr);
  }
}

void CTextOverrideTranslations(Widget text)
{
  CApplication *app = CApplication::GetApp();
  if (app && app->clipboardTextTranslations) XtOverrideTranslations(text, app->clipboardTextTranslations);
}

CTextField::CTextField(const char *name) : BxUIComponent(name) {}

CTextField::~CTextField()
{
  if (mText) XtRemoveAllCallbacks(mText, XmNmodifyVerifyCallback);
  delete[] mRecords;
}

void CTextField::widgetDestroyed()
{
  mText = nullptr;
  BxUIComponent::widgetDestroyed();
}

const char *CTextField::className() { return "CTextField"; }

void CTextField::create(Widget parent)
{
  mText = XtVaCreateWidget(_name, xmTextWidgetClass, parent, XmNuserData, static_cast<XtPointer>(nullptr),
                           XmNmaxLength, kMaxLength, XmNcolumns, 19, XmNcursorPositionVisible, False, nullptr);
  mRecords = new CallbackRecord[4];
  mRecords[0].Add(mText, XmNfocusCallback, this, &CTextField::DoFocus);
  mRecords[1].Add(mText, XmNlosingFocusCallback, this, &CTextField::DoLosingFocus);
  mRecords[2].Add(mText, XmNvalueChangedCallback, this, &CTextField::DoValueChanged);
  mRecords[3].Add(mText, XmNmodifyVerifyCallback, this, &CTextField::DoModifyVerify);
  _w = mText;
  installDestroyHandler();
  CTextOverrideTranslations(mText);
  XtVaGetValues(parent, XmNbackground, &mParentBackground, nullptr);
  XtVaGetValues(mText, XmNbackground, &mOwnBackground, nullptr);
  XtVaSetValues(mText, XmNuserData, reinterpret_cast<XtPointer>(1), nullptr);
}

void CTextField::SetSensitive(int sensitive)
{
  if (mText) XtSetSensitive(mText, sensitive ? True : False);
}

void CTextField::SetModifiable(int modifiable)
{
  CTextSetModifiable(mText, modifiable, mOwnBackground, mParentBackground);
}

void CTextField::SetString(const VRX_String &text)
{
  if (mText == nullptr) return;
  VRX_String current;
  GetString(current);
  if (current.GetSize() == text.GetSize() && current.Compare(text.GetText()) == 0) return;
  StopBroadcasting();
  XmTextPosition insertion = XmTextGetInsertionPosition(mText);
  XmTextSetInsertionPosition(mText, 0);
  XmTextSetString(mText, const_cast<char *>(text.GetText()));
  XmTextSetInsertionPosition(mText, std::min(insertion, XmTextGetLastPosition(mText)));
  StartBroadcasting();
}

void CTextField::GetString(VRX_String &text) const
{
  text = "";
  if (mText == nullptr) return;
  char *value = XmTextGetString(mText);
  text = value;
  XtFree(value);
}

int CTextField::IsEmpty() const
{
  VRX_String text;
  GetString(text);
  return text.GetSize() == 0 ? 1 : 0;
}

void CTextField::SelectAll()
{
  VRX_String text;
  GetString(text);
  if (mText) XmTextSetSelection(mText, 0, static_cast<XmTextPosition>(text.GetSize()), 0);
}

void CTextField::SetSelection(long from, long to)
{
  if (mText) XmTextSetSelection(mText, from, to, 0);
}

void CTextField::HighlightText(long from, long to, XmHighlightMode mode)
{
  if (mText == nullptr) return;
  XmTextSetHighlight(mText, from, to, mode);
  XmTextSetInsertionPosition(mText, XmTextGetLastPosition(mText));
}

long CTextField::GetLastPosition() const { return mText ? XmTextGetLastPosition(mText) : 0; }

void CTextField::ChangeSelectionArray(XmTextScanType *array, int count)
{
  if (mText) XtVaSetValues(mText, XmNselectionArray, array, XmNselectionArrayCount, count, nullptr);
}

void CTextField::SetFocusSelf()
{
  if (mText) XmProcessTraversal(mText, XmTRAVERSE_CURRENT);
  SelectAll();
}

void CTextField::Disable() { SetSensitive(0); }
void CTextField::Enable() { SetSensitive(1); }
void CTextField::BeFocus() { SetFocusSelf(); }
void CTextField::GetDescriptor(VRX_String &text) const { GetString(text); }
void CTextField::SetDescriptor(const VRX_String &text) { SetString(text); }

void CTextField::DoFocus(Widget w, long, XtPointer call)
{
  XtPointer mode = nullptr;
  XtVaGetValues(w, XmNuserData, &mode, nullptr);
  if (mode == nullptr) {
    XmAnyCallbackStruct *cbs = static_cast<XmAnyCallbackStruct *>(call);
    XtCallActionProc(w, "select-all", cbs ? cbs->event : nullptr, nullptr, 0);
    // A focus event carries no time for the selection: then select here.
    XmTextPosition left = 0, right = 0;
    if (!XmTextGetSelectionPosition(w, &left, &right)) SelectAll();
  } else {
    XtVaSetValues(w, XmNcursorPositionVisible, True, nullptr);
  }
  BroadcastMessage(kMsgFocus, this);
}

void CTextField::DoLosingFocus(Widget w, long, XtPointer)
{
  XtPointer mode = nullptr;
  int maxLength = 0;
  XtVaGetValues(w, XmNuserData, &mode, XmNmaxLength, &maxLength, nullptr);
  if (mode == nullptr) {
    // Up to the maximum length, as far as the text reaches.
    XmTextPosition last = XmTextGetLastPosition(w);
    XmTextSetHighlight(w, 0, std::min<XmTextPosition>(maxLength, last), XmHIGHLIGHT_NORMAL);
  } else {
    XtVaSetValues(w, XmNcursorPositionVisible, False, nullptr);
  }
  BroadcastMessage(kMsgLosingFocus, this);
}

void CTextField::DoValueChanged(Widget, long, XtPointer) { BroadcastMessage(kMsgChanged, this); }

void CTextField::DoModifyVerify(Widget, long, XtPointer) {}

void set_ctextfield_userData(CTextField *field, XtPointer value)
{
  if (field && field->GetTextWidget()) XtVaSetValues(field->GetTextWidget(), XmNuserData, value, nullptr);
}

void set_ctextfield_maxLength(CTextField *field, int value)
{
  if (field && field->GetTextWidget()) XtVaSetValues(field->GetTextWidget(), XmNmaxLength, value, nullptr);
}

void set_ctextfield_columns(CTextField *field, short value)
{
  if (field && field->GetTextWidget()) XtVaSetValues(field->GetTextWidget(), XmNcolumns, value, nullptr);
}

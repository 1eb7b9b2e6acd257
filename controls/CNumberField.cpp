#include "CNumberField.h"

#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/Xm.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "VRX_String.h"

unsigned short NumberFieldValue(const char *text)
{
  unsigned long value = 0;
  for (const char *p = text; p && VRX_String::IsDigit(*p); p++) {
    value = value * 10 + static_cast<unsigned long>(*p - '0');
    if (value > 65535) return 65535;
  }
  return static_cast<unsigned short>(value);
}

void NumberFieldKeepDigits(char *block, int &length)
{
  int out = 0;
  for (int i = 0; i < length; i++)
    if (VRX_String::IsDigit(block[i])) block[out++] = block[i];
  length = out;
}

CNumberField::~CNumberField() {}

const char *CNumberField::className() { return "CNumberField"; }

void CNumberField::create(Widget parent)
{
  CTextField::create(parent);
  set_ctextfield_maxLength(this, 5);
}

void CNumberField::DoModifyVerify(Widget, long, XtPointer call)
{
  XmTextVerifyCallbackStruct *cbs = static_cast<XmTextVerifyCallbackStruct *>(call);
  if (cbs->text && cbs->text->ptr && cbs->text->length > 0) NumberFieldKeepDigits(cbs->text->ptr, cbs->text->length);
  // What the text would become: it must still read as what it shows.
  char *now = XmTextGetString(mText);
  std::string text = now ? now : "";
  XtFree(now);
  size_t start = static_cast<size_t>(cbs->startPos), end = static_cast<size_t>(cbs->endPos);
  if (start > text.size()) start = text.size();
  if (end > text.size()) end = text.size();
  std::string block = cbs->text && cbs->text->ptr ? std::string(cbs->text->ptr, cbs->text->length) : "";
  std::string next = text.substr(0, start) + block + text.substr(end);
  unsigned long value = 0;
  for (char c : next) {
    if (!VRX_String::IsDigit(c)) break;
    value = value * 10 + static_cast<unsigned long>(c - '0');
    if (value > 65535) {
      cbs->doit = False;
      return;
    }
  }
  // the user's own text from now on; a listener may hold a value again
  mHolding = false;
}

unsigned short CNumberField::GetValue()
{
  if (mText == nullptr) return 0;
  if (mHolding && CTextField::IsEmpty()) return mHeld;
  char *text = XmTextGetString(mText);
  unsigned short value = NumberFieldValue(text);
  XtFree(text);
  return value;
}

void CNumberField::SetValue(unsigned short value)
{
  if (mText == nullptr) return;
  if (mInField && CTextField::IsEmpty()) {
    mHolding = true;
    mHeld = value;
    return;
  }
  mHolding = false;
  Show(value);
}

void CNumberField::Show(unsigned short value)
{
  char text[8];
  snprintf(text, sizeof text, "%d", value);
  char *now = XmTextGetString(mText);
  const bool same = now != nullptr && strcmp(now, text) == 0;
  XtFree(now);
  if (same) return;
  const XmTextPosition insertion = XmTextGetInsertionPosition(mText);
  XmTextSetString(mText, text);
  XmTextSetInsertionPosition(mText, std::min(insertion, XmTextGetLastPosition(mText)));
}

void CNumberField::DoFocus(Widget w, long extra, XtPointer call)
{
  mInField = true;
  CTextField::DoFocus(w, extra, call);
}

void CNumberField::DoLosingFocus(Widget w, long extra, XtPointer call)
{
  mInField = false;
  if (mHolding && CTextField::IsEmpty()) {
    mHolding = false;
    Show(mHeld);
  }
  CTextField::DoLosingFocus(w, extra, call);
}

int CNumberField::GetMaxLength() { return XmTextGetMaxLength(mText); }

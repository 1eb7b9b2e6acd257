#include "CTextField.h"

#include <Xm/TextF.h>
#include <Xm/Xm.h>

#include <cstdio>
#include <cstdlib>

#include "CApplication.h"

namespace {

const char kModule[] = "CTextField";

}  // namespace

CTextField::CTextField(const char *name) : BxUIComponent(name), mText(nullptr) {}

CTextField::~CTextField() {}

void CTextField::widgetDestroyed()
{
  BxUIComponent::widgetDestroyed();
  mText = nullptr;
}

const char *CTextField::className() { return "CTextField"; }

void CTextField::create(Widget parent)
{
  _w = mText = XtVaCreateWidget(_name, xmTextFieldWidgetClass, parent, nullptr);
  installDestroyHandler();
  CApplication *app = CApplication::GetApp();
  if (app && app->globalTextFieldTranslations) XtOverrideTranslations(mText, app->globalTextFieldTranslations);
  XtAddCallback(mText, XmNfocusCallback, FocusCallback, this);
  XtAddCallback(mText, XmNlosingFocusCallback, LosingFocusCallback, this);
  XtAddCallback(mText, XmNmodifyVerifyCallback, ModifyVerifyCallback, this);
  XtAddCallback(mText, XmNvalueChangedCallback, ValueChangedCallback, this);
}

void CTextField::SetEditValue(unsigned long value)
{
  char text[24];
  snprintf(text, sizeof text, "%ld", static_cast<long>(value));
  SetString(text);
}

long CTextField::GetEditValue()
{
  VRX_String text;
  GetString(text);
  return atoi(text.GetText());
}

void CTextField::SetSensitive(int sensitive) { XtSetSensitive(mText, sensitive ? True : False); }

void CTextField::SetModifiable(int modifiable)
{
  XtVaSetValues(mText, XmNeditable, modifiable ? True : False, nullptr);
}

void CTextField::SetString(const VRX_String &text) { XmTextFieldSetString(mText, const_cast<char *>(text.GetText())); }

void CTextField::GetString(VRX_String &text)
{
  char *value = XmTextFieldGetString(mText);
  text = value ? value : "";
  XtFree(value);
}

void CTextField::SelectAll() { XmTextFieldSetSelection(mText, 0, XmTextFieldGetLastPosition(mText), CurrentTime); }

void CTextField::SetSelection(long from, long to) { XmTextFieldSetSelection(mText, from, to, CurrentTime); }

long CTextField::GetLastPosition() { return XmTextFieldGetLastPosition(mText); }

void CTextField::DoFocus(Widget, XtPointer, XtPointer)
{
  SelectAll();
  BroadcastMessage(kMsgGotFocus, this);
}

void CTextField::DoLosingFocus(Widget, XtPointer, XtPointer) { BroadcastMessage(kMsgLostFocus, this); }

void CTextField::DoModifyVerify(Widget, XtPointer, XtPointer) {}

void CTextField::DoValueChanged(Widget, XtPointer, XtPointer) { BroadcastMessage(kMsgValueChanged, this); }

void CTextField::set_ctextfield_columns(void *value)
{
  XtVaSetValues(mText, XmNcolumns, static_cast<short>(reinterpret_cast<long>(value)), nullptr);
}

void CTextField::set_ctextfield_maxLength(void *value)
{
  XtVaSetValues(mText, XmNmaxLength, static_cast<int>(reinterpret_cast<long>(value)), nullptr);
}

void CTextField::set_ctextfield_userData(void *value) { XtVaSetValues(mText, XmNuserData, value, nullptr); }

#define HV_TEXT_CALLBACK(Name, Member)                                             \
  void CTextField::Name(Widget w, XtPointer client, XtPointer call)                \
  {                                                                                \
    try {                                                                          \
      static_cast<CTextField *>(client)->Member(w, client, call);                  \
    } catch (int thrown) {                                                         \
      CApplication::ReportCallbackException(kModule, thrown);                      \
    }                                                                              \
  }

HV_TEXT_CALLBACK(FocusCallback, DoFocus)
HV_TEXT_CALLBACK(LosingFocusCallback, DoLosingFocus)
HV_TEXT_CALLBACK(ModifyVerifyCallback, DoModifyVerify)
HV_TEXT_CALLBACK(ValueChangedCallback, DoValueChanged)

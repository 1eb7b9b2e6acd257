#include "CPasswordField.h"

#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/Xm.h>

#include "CApplication.h"
#include "CWindowCore.h"

namespace {

void DoNothing(Widget, XEvent *, String *, Cardinal *) {}

}  // namespace

void PasswordApplyEdit(std::string &real, long start, long end, const char *block, int length)
{
  long size = static_cast<long>(real.size());
  if (start < 0) start = 0;
  if (start > size) start = size;
  if (end < start) end = start;
  if (end > size) end = size;
  real.replace(static_cast<size_t>(start), static_cast<size_t>(end - start),
               block ? std::string(block, static_cast<size_t>(length > 0 ? length : 0)) : std::string());
}

CPasswordField::CPasswordField(const char *name) : CTextField(name), mEchoChar('*')
{
  VRX_String echo;
  echo.Load(18003);
  if (echo.GetSize() > 0) mEchoChar = echo[0];
}

CPasswordField::~CPasswordField() { Wipe(); }

void CPasswordField::Wipe()
{
  for (char &c : mRealText) c = 0;
  mRealText.clear();
}

const char *CPasswordField::className() { return "CPasswordField"; }

void CPasswordField::create(Widget parent)
{
  CTextField::create(parent);
  XtVaSetValues(mText, XmNuserData, nullptr, nullptr);
  static XmTextScanType all[1] = {XmSELECT_ALL};
  XtVaSetValues(mText, XmNselectionArray, all, XmNselectionArrayCount, 1, nullptr);
  static XtActionsRec actions[] = {{(char *)"DoNothing", DoNothing}};
  XtAppAddActions(XtWidgetToApplicationContext(mText), actions, 1);
  XtOverrideTranslations(mText, XtParseTranslationTable("<Key>osfLeft: DoNothing()\n<Key>osfRight: DoNothing()\n"
                                                        "<Key>osfUp: DoNothing()\n<Key>osfDown: DoNothing()"));
}

void CPasswordField::DoFocus(Widget w, long extra, XtPointer call)
{
  XtVaSetValues(mText, XmNuserData, reinterpret_cast<XtPointer>(1), nullptr);
  CTextField::DoFocus(w, extra, call);
}

void CPasswordField::DoLosingFocus(Widget w, long extra, XtPointer call)
{
  XtVaSetValues(mText, XmNuserData, nullptr, XmNcursorPositionVisible, False, nullptr);
  CTextField::DoLosingFocus(w, extra, call);
}

void CPasswordField::DoModifyVerify(Widget, long, XtPointer call)
{
  XmTextVerifyCallbackStruct *cbs = static_cast<XmTextVerifyCallbackStruct *>(call);
  char *block = cbs->text ? cbs->text->ptr : nullptr;
  int length = cbs->text ? cbs->text->length : 0;
  PasswordApplyEdit(mRealText, cbs->startPos, cbs->endPos, block, length);
  for (int i = 0; i < length && block; i++) block[i] = mEchoChar;
}

void CPasswordField::set_cpasswordfield_columns(void *value) { set_ctextfield_columns(this, static_cast<short>(reinterpret_cast<long>(value))); }

void CPasswordField::ClearPasswordField()
{
  XmTextSetString(mText, const_cast<char *>(""));
  Wipe();
}

VRX_String &CPasswordField::GetDescriptor(VRX_String &out)
{
  out = mRealText.c_str();
  return out;
}

void CPasswordField::GetDescriptor(VRX_String &text) const { text = mRealText.c_str(); }

void CPasswordField::SetPassword(const VRX_String &password)
{
  Widget shell = CWindowCore::GetCurrentShell();
  if (shell == nullptr || !XtIsRealized(shell)) return;
  std::string echo(password.GetSize(), mEchoChar);
  XmTextSetString(mText, const_cast<char *>(echo.c_str()));
  Wipe();
  mRealText.assign(password.GetText(), password.GetSize());
}

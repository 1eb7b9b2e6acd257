/* The scrolled text of notes and descriptions. */
#include "CScrolledText.h"

#include <Xm/Frame.h>
#include <Xm/Text.h>

#include "CTextField.h"
#include "CUtils.h"

CScrolledText::CScrolledText(const char *name) : BxUIComponent(name) {}

CScrolledText::~CScrolledText() { delete[] mRecords; }

void CScrolledText::widgetDestroyed()
{
  mFrame = nullptr;
  mText = nullptr;
  BxUIComponent::widgetDestroyed();
}

const char *CScrolledText::className() { return "CScrolledText"; }

void CScrolledText::create(Widget parent)
{
  mFrame = XtVaCreateWidget(_name, xmFrameWidgetClass, parent, XmNshadowThickness, 0, XmNwidth, 508, XmNheight, 137,
                            nullptr);
  _w = mFrame;
  installDestroyHandler();
  Arg args[10];
  Cardinal n = 0;
  XtSetArg(args[n], XmNeditMode, XmMULTI_LINE_EDIT), n++;
  XtSetArg(args[n], XmNeditable, False), n++;
  XtSetArg(args[n], XmNwordWrap, True), n++;
  XtSetArg(args[n], XmNcolumns, 70), n++;
  XtSetArg(args[n], XmNrows, 8), n++;
  XtSetArg(args[n], XmNresizeWidth, False), n++;
  XtSetArg(args[n], XmNresizeHeight, False), n++;
  XtSetArg(args[n], XmNcursorPositionVisible, False), n++;
  XtSetArg(args[n], XmNscrollHorizontal, False), n++;
  XtSetArg(args[n], XmNmaxLength, 32768), n++;
  mText = XmCreateScrolledText(mFrame, const_cast<char *>("text"), args, n);
  CTextOverrideTranslations(mText);
  XtManageChild(mText);
  mRecords = new CallbackRecord[3];
  mRecords[0].Add(mText, XmNfocusCallback, this, &CScrolledText::DoFocus);
  mRecords[1].Add(mText, XmNlosingFocusCallback, this, &CScrolledText::DoLosingFocus);
  mRecords[2].Add(mText, XmNvalueChangedCallback, this, &CScrolledText::DoValueChanged);
  XtVaGetValues(parent, XmNbackground, &mParentBackground, nullptr);
  XtVaGetValues(mText, XmNbackground, &mOwnBackground, nullptr);
}

void CScrolledText::SetSensitive(int sensitive)
{
  if (mFrame) XtSetSensitive(mFrame, sensitive ? True : False);
}

void CScrolledText::SetModifiable(int modifiable)
{
  CTextSetModifiable(mText, modifiable, mOwnBackground, mParentBackground);
}

void CScrolledText::SetString(VRX_String &text)
{
  if (mText == nullptr) return;
  CUtils::StrConvertToMotif(text);
  XmTextSetInsertionPosition(mText, 0);
  XmTextSetString(mText, const_cast<char *>(text.GetText()));
}

void CScrolledText::GetString(VRX_String &text)
{
  text = "";
  if (mText == nullptr) return;
  char *value = XmTextGetString(mText);
  text = value;
  XtFree(value);
  CUtils::StrConvertMotifToWin(text);
}

void CScrolledText::SelectAll()
{
  VRX_String text;
  GetString(text);
  if (mText) XmTextSetSelection(mText, 0, static_cast<XmTextPosition>(text.GetSize()), 0);
}

void CScrolledText::DoFocus(Widget w, long, XtPointer)
{
  Boolean editable = False;
  XtVaGetValues(w, XmNeditable, &editable, nullptr);
  if (editable) XtVaSetValues(w, XmNcursorPositionVisible, True, nullptr);
}

void CScrolledText::DoLosingFocus(Widget w, long, XtPointer)
{
  XtVaSetValues(w, XmNcursorPositionVisible, False, nullptr);
}

void CScrolledText::DoValueChanged(Widget, long, XtPointer) { BroadcastMessage(kMsgChanged, this); }

void set_cscrolledtext_width(CScrolledText *text, Dimension value)
{
  if (text && text->baseWidget()) XtVaSetValues(text->baseWidget(), XmNwidth, value, nullptr);
}

void set_cscrolledtext_height(CScrolledText *text, Dimension value)
{
  if (text && text->baseWidget()) XtVaSetValues(text->baseWidget(), XmNheight, value, nullptr);
}

void set_text_editable(CScrolledText *text, Boolean value)
{
  if (text && text->GetTextWidget()) XtVaSetValues(text->GetTextWidget(), XmNeditable, value, nullptr);
}

void set_text_columns(CScrolledText *text, short value)
{
  if (text && text->GetTextWidget()) XtVaSetValues(text->GetTextWidget(), XmNcolumns, value, nullptr);
}

void set_text_rows(CScrolledText *text, short value)
{
  if (text && text->GetTextWidget()) XtVaSetValues(text->GetTextWidget(), XmNrows, value, nullptr);
}

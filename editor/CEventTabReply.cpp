#include "VRX_Event_Window.h"   // before the X headers
#include "CEventTabReply.h"

#include <cstring>
#include <vector>

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>

#include "C3stageToggleButton.h"
#include "CApplication.h"
#include "CUtils.h"

namespace {

void SetText(Widget w, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(w, XmNlabelString, s, nullptr);
  XmStringFree(s);
}

// The label's text changed only when it differs.
void SetTextIfOther(Widget w, const char *text)
{
  XmString now = nullptr;
  XtVaGetValues(w, XmNlabelString, &now, nullptr);
  char *old = nullptr;
  if (now) old = static_cast<char *>(XmStringUnparse(now, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0,
                                                      XmOUTPUT_ALL));
  bool same = old && std::strcmp(old, text) == 0;
  XtFree(old);
  if (now) XmStringFree(now);
  if (!same) SetText(w, text);
}

Widget Label(Widget parent, const char *name, const char *text, unsigned char alignment)
{
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNalignment, alignment, XmNrecomputeSize,
                                     False, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM,
                                     nullptr);
  SetText(w, text);
  return w;
}

// The managed labels of the form one under the other.
void Chain(Widget form)
{
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(form, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  Widget above = nullptr;
  for (Cardinal i = 0; i < count; i++) {
    if (!XtIsManaged(children[i])) continue;
    if (above)
      XtVaSetValues(children[i], XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 2, nullptr);
    else
      XtVaSetValues(children[i], XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 2, nullptr);
    above = children[i];
  }
}

Widget Child(Widget parent, const char *name) { return XtNameToWidget(parent, name); }

}  // namespace

CEventTabReply::CEventTabReply(VRX_Event_Window &window) : mWindow(window) {}

CEventTabReply::~CEventTabReply()
{
  delete mAttend;
  delete mNotAttend;
  delete mLater;
  delete mOtherTime;
}

void CEventTabReply::ResolveAnswer(int a0, int n0, int l0, int &a, int &n, int &l)
{
  if (a0 == -1 && n0 == -1 && l0 == -1) {
    if (a == 0) {
      a = 1; n = 1; l = 0;
    } else if (n == 0) {
      a = n = l = 0;
    } else if (l == 0) {
      l = 1; a = 0; n = 1;
    }
    return;
  }
  if (a != a0) {
    l = 0; n = 1;
  } else if (n != n0) {
    l = 0; a = 0;
  } else if (l != l0) {
    a = 0; n = 1;
  }
  if (a == 0 && n == 0 && l == 0) {
    a = a0; n = n0; l = l0;
  }
}

bool CEventTabReply::IsMeeting() const { return mWindow.IsMeeting(); }

void CEventTabReply::create(Widget parent)
{
  mForm = XtVaCreateWidget("tab_reply", xmFormWidgetClass, parent, nullptr);
  // The answers keep the width of their texts; the summary takes the rest.
  mSummaryFrame = XtVaCreateManagedWidget("frame2", xmFrameWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                          XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                                          nullptr);
  Widget summary = XtVaCreateManagedWidget("lblSummary", xmLabelWidgetClass, mSummaryFrame, XmNchildType,
                                           XmFRAME_TITLE_CHILD, nullptr);
  SetText(summary, "Summary:");
  Widget form4 = XtVaCreateManagedWidget("form4", xmFormWidgetClass, mSummaryFrame, nullptr);
  Widget captions = XtVaCreateManagedWidget("form2", xmFormWidgetClass, form4, XmNtopAttachment, XmATTACH_FORM,
                                            XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 4, nullptr);
  mTimeCaption = Label(captions, "lblTime", "Tentative Date:", XmALIGNMENT_END);   // measured, then "Date:"
  Label(captions, "lblLocation", "Location:", XmALIGNMENT_END);
  Label(captions, "lblTitle", "Title:", XmALIGNMENT_END);
  Label(captions, "lblOwner", "Proposed by:", XmALIGNMENT_END);
  WidgetList shown = nullptr;
  Cardinal count = 0;
  XtVaGetValues(captions, XmNchildren, &shown, XmNnumChildren, &count, nullptr);
  // The captions keep the width of the widest, whatever the area's width.
  Dimension widest = 0;
  for (Cardinal i = 0; i < count; i++) {
    XtVaSetValues(shown[i], XmNrecomputeSize, True, XmNrightAttachment, XmATTACH_NONE, nullptr);
    XtWidgetGeometry size;
    XtQueryGeometry(shown[i], nullptr, &size);
    if (size.width > widest) widest = size.width;
  }
  SetText(mTimeCaption, "Date:");
  for (Cardinal i = 0; i < count; i++)
    XtVaSetValues(shown[i], XmNwidth, widest, XmNrecomputeSize, False, nullptr);
  Chain(captions);
  mValues = XtVaCreateManagedWidget("form3", xmFormWidgetClass, form4, XmNtopAttachment, XmATTACH_FORM,
                                    XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, captions, XmNleftOffset, 6,
                                    XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 4, nullptr);
  mTimeValue = Label(mValues, "s_time", " ", XmALIGNMENT_BEGINNING);
  mLocationValue = Label(mValues, "s_location", " ", XmALIGNMENT_BEGINNING);
  mTitleValue = Label(mValues, "s_title", " ", XmALIGNMENT_BEGINNING);
  mOwnerValue = Label(mValues, "s_owner", " ", XmALIGNMENT_BEGINNING);
  Chain(mValues);
  XtAddEventHandler(mValues, StructureNotifyMask, False, DoResizeHandler, this);

  mAnswerFrame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                         XmNbottomAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM,
                                         nullptr);
  XtVaSetValues(mSummaryFrame, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mAnswerFrame, XmNrightOffset, 4,
                nullptr);
  mUserName = XtVaCreateManagedWidget("s_userName", xmLabelWidgetClass, mAnswerFrame, XmNchildType,
                                      XmFRAME_TITLE_CHILD, nullptr);
  SetText(mUserName, " ");
  Widget buttons = XtVaCreateManagedWidget("form", xmRowColumnWidgetClass, mAnswerFrame, XmNorientation, XmVERTICAL,
                                           XmNspacing, 0, nullptr);
  struct { C3stageToggleButton **button; const char *name, *text; bool radio; } made[] = {
    {&mAttend, "btn_attend", "I will attend.", true},
    {&mNotAttend, "btn_notAttend", "I will not attend.", true},
    {&mLater, "btn_confirmLater", "I will decide later.", false},
    {&mOtherTime, "btn_otherTime", "I would prefer another time.", false},
  };
  for (auto &m : made) {
    *m.button = new C3stageToggleButton(m.name);
    (*m.button)->create(buttons);
    if (m.radio) (*m.button)->AsRadioBox();
    else if (m.button == &mOtherTime) (*m.button)->AsCheckBox();
    SetText((*m.button)->baseWidget(), m.text);
    (*m.button)->SetState(0);
    (*m.button)->manage();
    (*m.button)->AddListener(this);
  }
}

void CEventTabReply::InitPage()
{
  if (mWindow.GetMode() != eEventReply) {
    XtUnmanageChild(mAnswerFrame);
    XtVaSetValues(mSummaryFrame, XmNrightAttachment, XmATTACH_FORM, nullptr);
  } else {
    XtManageChild(mAnswerFrame);
    XtVaSetValues(mSummaryFrame, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mAnswerFrame, XmNrightOffset,
                  4, nullptr);
  }
  if (!IsMeeting()) {
    SetText(mAttend->baseWidget(), "Keep In Agenda");
    SetText(mNotAttend->baseWidget(), "Remove From Agenda");
    SetText(mLater->baseWidget(), "Decide Later");
    mOtherTime->unmanage();
    Widget captions = XtParent(mTimeCaption);
    for (Widget w : {Child(captions, "lblLocation"), Child(captions, "lblOwner"), mLocationValue, mOwnerValue})
      XtUnmanageChild(w);
    Chain(captions);
    Chain(mValues);
  }
}

void CEventTabReply::ListenToMessage(mID message, void *param)
{
  if (message != C3stageToggleButton::kMsgClicked) return;
  try {
    if (param == mAttend) mWindow.OnAttendOrKeep();
    else if (param == mNotAttend) mWindow.OnNotAttendOrRemove();
    else if (param == mLater) mWindow.OnLater();
    else if (param == mOtherTime) mWindow.OnOtherTime();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CEventTabReply", thrown);
  }
}

void CEventTabReply::GetPageData()
{
  mPrevious[0] = mWindow.mAttend;
  mPrevious[1] = mWindow.mNotAttend;
  mPrevious[2] = mWindow.mUndecided;
  if (IsMeeting()) mWindow.mOtherTime = mOtherTime->GetState();
  int a = mAttend->GetState(), n = mNotAttend->GetState(), l = mLater->GetState();
  ResolveAnswer(mPrevious[0], mPrevious[1], mPrevious[2], a, n, l);
  mWindow.mAttend = a;
  mWindow.mNotAttend = n;
  mWindow.mUndecided = l;
}

void CEventTabReply::SetPageData()
{
  StopListening();
  VRX_Event_Window &w = mWindow;
  VRX_Event_Editor *editor = w.GetEditor();
  U16 eventClass = editor ? editor->GetEventClass() : 0;
  if (IsMeeting()) {
    if (w.mLocation.GetText()[0]) SetTextIfOther(mLocationValue, w.mLocation.GetText());
    else if (XtIsManaged(mLocationValue)) SetTextIfOther(mLocationValue, "   ");
    mOtherTime->SetState(w.mOtherTime);
    if (w.mAttend == 1) {
      w.mNotAttend = w.mUndecided = 0;
      mOtherTime->SetSensitive(1);
    } else if (w.mNotAttend == 1) {
      w.mAttend = w.mUndecided = 0;
      mOtherTime->SetSensitive(1);
    } else if (w.mUndecided == 1) {
      w.mAttend = w.mNotAttend = 0;
      mOtherTime->SetSensitive(0);
    }
  }
  if (eventClass != 1 && eventClass != 2) {
    int tentative = 0;
    if (editor) editor->GetCommunTentativeBool(tentative, 0);
    SetTextIfOther(mTimeCaption, tentative == 1 ? "Tentative Date:" : "Date:");
  }
  mShownTitle = w.mTitle;
  DoResize();
  SetTextIfOther(mUserName, w.mViewWorkingName.GetText()[0] ? w.mViewWorkingName.GetText() : " ");
  SetTextIfOther(mOwnerValue, w.mOwnerName.GetText());
  SetTextIfOther(mTimeValue, w.mWhenText.GetText());
  if (w.mAttend == -1 && w.mNotAttend == -1 && w.mUndecided == -1) {
    for (C3stageToggleButton *b : {mAttend, mNotAttend, mLater}) b->SetState(-1);
  } else {
    for (C3stageToggleButton *b : {mAttend, mNotAttend, mLater}) b->SetState(0);
    if (w.mAttend == 1) mAttend->SetState(1);
    else if (w.mNotAttend == 1) mNotAttend->SetState(1);
    else if (w.mUndecided == 1) mLater->SetState(1);
  }
  StartListening();
}

void CEventTabReply::DoResize()
{
  Dimension width = 0;
  XtVaGetValues(mTitleValue, XmNwidth, &width, nullptr);
  if (!XtIsRealized(mTitleValue) || width < 8) {
    SetText(mTitleValue, mShownTitle.GetText());
    return;
  }
  CUtils::PutDotsAndSet(mTitleValue, mShownTitle, width);
}

void CEventTabReply::DoResizeHandler(Widget, XtPointer client, XEvent *event, Boolean *)
{
  try {
    if (event->type == ConfigureNotify) static_cast<CEventTabReply *>(client)->DoResize();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CEventTabReply", thrown);
  }
}

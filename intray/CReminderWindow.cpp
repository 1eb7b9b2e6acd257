/* CReminderWindow: the Motif reminder window. */
#include "CReminderWindow.h"
#include "CReminderFrame.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include <string>

#include "CApplication.h"
#include "CComboBoxes.h"
#include "ReminderRows.h"
#include "CIconTable.h"
#include "CNumberField.h"
#include "CReminderFrame.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "VRX_Database.h"
#include "VRX_Except.h"

namespace {

const U16 kHelpTopic = 10194;
const U16 kSnoozeIcon = 195;
const int kWidth = 450, kHeight = 500;

U16 KindIcon(U16 kind)
{
  switch (kind) {
    case eRemMeeting: return 196;
    case eRemTaskStart:
    case eRemTaskDue: return 200;
    case eRemHoliday: return 198;
    case eRemDailyNote: return 199;
    case eRemDayEvent: return 197;
    default: return 0;
  }
}

/* An Xt callback to a member: integer exceptions stop here. */
template <void (CReminderWindow::*Member)()>
void Call(Widget, XtPointer client, XtPointer)
{
  try {
    (static_cast<CReminderWindow *>(client)->*Member)();
  } catch (int thrown) {
    try {
      VRX_Except::UnexpectedException("CReminderWindow", 200, thrown);
    } catch (int) {
    }
  }
}

void Attach(Widget w, Widget above, int left, int offset = 6)
{
  if (above)
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, offset, nullptr);
  else
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, offset, nullptr);
  XtVaSetValues(w, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, left, nullptr);
}

void Beside(Widget w, Widget left, int offset = 6)
{
  XtVaSetValues(w, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, left, XmNleftAttachment,
                XmATTACH_WIDGET, XmNleftWidget, left, XmNleftOffset, offset, nullptr);
}

}  // namespace

CReminderWindow *CReminderWindow::sReminderWindow = nullptr;
unsigned long CReminderWindow::sSnoozeTime = 0;

CReminderWindow::CReminderWindow(const char *name, CReminderFrame *frame)
    : CWindow(name), VRX_ReminderDlog(frame ? &frame->GetDatabase() : nullptr), mFrame(frame)
{
  Widget shell = CApplication::GetAppShell();
  Screen *screen = shell ? XtScreen(shell) : nullptr;
  XRectangle geometry = {0, 0, (unsigned short)kWidth, (unsigned short)kHeight};
  if (screen) {
    geometry.x = (short)((WidthOfScreen(screen) - kWidth) / 2);
    geometry.y = (short)((HeightOfScreen(screen) - kHeight) / 2);
  }
  Initialise(0, geometry);
  mContextItemId = frame ? frame->GetDatabase().GetCurrentItemIdx() : OVIAPI_xItemId{0, 0};
  mContextWorkMode = (VRD_WORK_MODE)1;
  mContextViewType = (VRD_VIEW_TYPE)8;
  create(shell);
}

CReminderWindow::~CReminderWindow()
{
  delete mUnit;
  mUnit = nullptr;
  delete mLength;
  mLength = nullptr;
  if (sReminderWindow == this) sReminderWindow = nullptr;
  // the icons' pixmaps go with their labels
}

void CReminderWindow::Display(HLIST *alarms, U32 *snoozeCountdown, CReminderFrame *frame)
{
  if (sReminderWindow == nullptr) sReminderWindow = new CReminderWindow("CReminderWindow", frame);
  sSnoozeTime = *snoozeCountdown;
  sReminderWindow->SetInput(alarms, &sSnoozeTime);
  if (sReminderWindow->InitDialog()) {
    sReminderWindow->Show();
    sReminderWindow->Raise();
  }
}

void CReminderWindow::Forget(CReminderFrame *frame)
{
  if (sReminderWindow && sReminderWindow->mFrame == frame) delete sReminderWindow;
}

Widget CReminderWindow::Label(const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, mInner ? mInner : mContent, XmNlabelString, s,
                                     XmNalignment, XmALIGNMENT_BEGINNING, nullptr);
  XmStringFree(s);
  return w;
}

void CReminderWindow::create(Widget parent)
{
  CWindow::create(parent);
  Build(GetFrame());
  VRX_String title;
  title.Load(4466);
  SetTitle(title);
  if (GetShell()) XtVaSetValues(GetShell(), XmNiconName, title.GetText(), nullptr);
}

void CReminderWindow::Build(Widget parent)
{
  mContent = XtVaCreateManagedWidget("form", xmFormWidgetClass, parent, XmNtopAttachment, XmATTACH_FORM,
                                     XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                                     XmNrightAttachment, XmATTACH_FORM, XmNmarginWidth, 8, XmNmarginHeight, 8,
                                     nullptr);
  Widget description = Label("lblDescription", "Your reminder for meeting:");
  Attach(description, nullptr, 8);

  Widget frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mContent, XmNshadowType, XmSHADOW_ETCHED_IN,
                                         nullptr);
  Attach(frame, description, 8);
  XtVaSetValues(frame, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 8, nullptr);
  mInner = XtVaCreateManagedWidget("form1", xmFormWidgetClass, frame, XmNmarginWidth, 8, XmNmarginHeight, 8,
                                   XmNheight, 250, XmNresizePolicy, XmRESIZE_NONE, nullptr);
  Widget icon = Label("rem_icon", " ");
  Attach(icon, nullptr, 4);
  Widget title = Label("data_title", "some title");
  Beside(title, icon, 10);
  struct Row {
    const char *caption, *captionText, *value;
  } rows[] = {{"lblStartDate", "Start Date:", "txtStartDate"}, {"lblStartTime", "Start Time:", "txtStartTime"},
              {"lblEndDate", "End Date:", "txtEndDate"},       {"lblEndTime", "End Time:", "txtEndTime"},
              {"lblLocation", "Location:", "s_location"},      {"lblDetails", "Details:", "s_details"}};
  Widget above = icon;
  for (const Row &row : rows) {
    Widget caption = Label(row.caption, row.captionText);
    Attach(caption, above, 4, 8);
    XtVaSetValues(caption, XmNwidth, 100, XmNrecomputeSize, False, nullptr);
    Widget value = Label(row.value, "");
    Beside(value, caption, 8);
    XtVaSetValues(value, XmNrightAttachment, XmATTACH_FORM, nullptr);
    above = caption;
  }
  mInner = nullptr;

  Widget number = Label("lblAlarmNumber", "Alarm Number:");
  Attach(number, frame, 8, 12);
  Widget numberText = Label("txtAlarmNumber", "n/x");
  Beside(numberText, number);

  mLength = new CNumberField("num_length");
  mLength->create(mContent);
  XtVaSetValues(mLength->baseWidget(), XmNcolumns, 3, XmNmaxLength, 3, nullptr);
  Attach(mLength->baseWidget(), number, 8, 12);
  mLength->manage();
  mUnit = new CU32ComboBox("combo_unit");
  mUnit->create(mContent);
  mUnit->Initialize(4009, 4014);
  Beside(mUnit->baseWidget(), mLength->baseWidget());
  mUnit->manage();
  Widget snoozeIcon = Label("snooze_icon", " ");
  Beside(snoozeIcon, mUnit->baseWidget());

  struct Button {
    const char *name, *text;
    XtCallbackProc proc;
  } buttons[] = {{"btn_snooze", "Snooze", Call<&CReminderWindow::DoSnooze>},
                 {"btn_next", "Next", Call<&CReminderWindow::DoNext>},
                 {"btn_clear", "Clear", Call<&CReminderWindow::DoClear>},
                 {"btn_clearAll", "Clear All", Call<&CReminderWindow::DoClearAll>},
                 {"btn_help", "Help...", Call<&CReminderWindow::DoHelp>}};
  Widget left = nullptr;
  for (const Button &b : buttons) {
    XmString s = XmStringCreateLocalized(const_cast<char *>(b.text));
    Widget w = XtVaCreateManagedWidget(b.name, xmPushButtonWidgetClass, mContent, XmNlabelString, s, XmNwidth, 76,
                                       XmNrecomputeSize, False, nullptr);
    XmStringFree(s);
    XtAddCallback(w, XmNactivateCallback, b.proc, this);
    if (left)
      Beside(w, left);
    else
      Attach(w, mLength->baseWidget(), 8, 16);
    left = w;
  }
  mLength->AddListener(this);
  mUnit->AddListener(this);
}

Widget CReminderWindow::Child(const char *name) const
{
  return mContent ? XtNameToWidget(mContent, (std::string("*") + name).c_str()) : nullptr;
}

void CReminderWindow::ListenToMessage(mID message, void *data)
{
  if (message == 27) {
    if (!mShowing) OnReminderLenght();
    return;
  }
  if (message == 9) return;
  CWindow::ListenToMessage(message, data);
}

void CReminderWindow::FocusInEvent()
{
  if (mFrame) mFrame->ActivateFrame();
}

void CReminderWindow::GetData()
{
  mSnoozeLength = mLength ? mLength->GetValue() : 0;
  VRX_DefaultEntryPrefs::ERemIndex shown = VRX_DEFAULT_ENTRY_PREFS::eIdxNotSet;
  if (mUnit) ReminderGetPeriod(*mUnit, VRX_DEFAULT_ENTRY_PREFS::eRemPopup, shown);
  mSnoozeUnit = shown;
  const U32 unit = SnoozeUnitMinutes(mSnoozeUnit);
  if (unit != 0 && mSnoozeTime) *mSnoozeTime = mSnoozeLength * unit;
}

void CReminderWindow::ShowKindIcon(U16 kind)
{
  const U16 id = KindIcon(kind);
  if (id == 0) {
    VRX_Except::UnexpectedError("CReminderWindow", 100);
    return;
  }
  CApplication *app = CApplication::GetApp();
  Widget label = Child("rem_icon");
  if (app == nullptr || app->GetIconTable() == nullptr || label == nullptr) return;
  Pixel bg = 0;
  XtVaGetValues(label, XmNbackground, &bg, nullptr);
  // One pixmap per kind: a freed and remade pixmap may come back with the
  // same id, which the label would not draw again.
  Pixmap &pixmap = mKindPixmaps[kind];
  if (pixmap == 0) {
    pixmap = app->GetIconTable()->IconNameToOpaquePixmap(id, bg);
    CUtils::FreePixmapWithWidget(label, pixmap);
  }
  if (pixmap == 0) return;
  XtVaSetValues(label, XmNlabelType, XmPIXMAP, XmNlabelPixmap, pixmap, nullptr);
  if (XtIsRealized(label)) XClearArea(XtDisplay(label), XtWindow(label), 0, 0, 0, 0, True);
}

void CReminderWindow::SetData()
{
  if (mShowing) return;
  struct Showing {
    bool &flag;
    explicit Showing(bool &f) : flag(f) { flag = true; }
    ~Showing() { flag = false; }
  } showing(mShowing);
  ShowKindIcon(mCurReminder.Kind);
  Widget snooze = Child("snooze_icon");
  CApplication *app = CApplication::GetApp();
  if (snooze && mCurReminder.Snoozed && app && app->GetIconTable()) {
    Pixel bg = 0;
    XtVaGetValues(snooze, XmNbackground, &bg, nullptr);
    if (mSnoozePixmap == 0) {
      mSnoozePixmap = app->GetIconTable()->IconNameToOpaquePixmap(kSnoozeIcon, bg);
      CUtils::FreePixmapWithWidget(snooze, mSnoozePixmap);
    }
    if (mSnoozePixmap) XtVaSetValues(snooze, XmNlabelType, XmPIXMAP, XmNlabelPixmap, mSnoozePixmap, nullptr);
  } else if (snooze) {
    XtVaSetValues(snooze, XmNlabelType, XmSTRING, nullptr);
    CUtils::SetLabelString(snooze, VRX_String(""));
  }
  const bool meeting = mCurReminder.Kind == eRemMeeting;
  for (const char *name : {"lblLocation", "s_location", "lblDetails", "s_details"}) {
    Widget w = Child(name);
    if (w == nullptr) continue;
    if (meeting)
      XtManageChild(w);
    else
      XtUnmanageChild(w);
  }
  struct Pair {
    const char *name;
    const VRX_String &text;
  } labels[] = {{"lblDescription", mDescription}, {"lblStartTime", mStartTimeCaption}, {"txtStartTime", mStartTime},
                {"lblEndTime", mEndTimeCaption},  {"txtEndTime", mEndTime},             {"lblStartDate", mStartDateCaption},
                {"txtStartDate", mStartDate},     {"lblEndDate", mEndDateCaption},      {"txtEndDate", mEndDate},
                {"txtAlarmNumber", mAlarmNumber}};
  for (const Pair &p : labels) CUtils::SetLabelString(Child(p.name), p.text);
  CUtils::PutDotsAndSet(Child("s_location"), mLocation, 324);
  CUtils::PutDotsAndSet(Child("s_details"), mDetails, 324);
  Widget title = Child("data_title");
  if (title) {
    Dimension width = 0;
    XtVaGetValues(title, XmNwidth, &width, nullptr);
    CUtils::PutDotsAndSet(title, VRX_ReminderDlog::mTitle, (unsigned short)(width > 120 + 200 ? width - 120 : 200));
  }
  if (mSnoozeLength != 0 && mLength) mLength->SetValue((unsigned short)mSnoozeLength);
  XtSetSensitive(Child("btn_snooze"), mSnoozeLength != 0);
  if (mUnit && mSnoozeUnit >= 0)
    ReminderSetPeriod(*mUnit, VRX_DEFAULT_ENTRY_PREFS::eRemPopup, (VRX_DefaultEntryPrefs::ERemIndex)mSnoozeUnit);
  if (GetAlarmCount() == 1) XtSetSensitive(Child("btn_next"), False);
}

void CReminderWindow::CleanUpAndClose()
{
  if (mFrame) mFrame->RestartReminderTimer();
}

void CReminderWindow::BeepSound()
{
  if (GetShell()) XBell(XtDisplay(GetShell()), 20);
}

void CReminderWindow::DoSnooze()
{
  OnSnooze();
  if (mFrame) mFrame->SetSnoozeCountdown((U32)sSnoozeTime);
  Close();
}

void CReminderWindow::DoNext() { OnNextAlarm(); }

void CReminderWindow::Close()
{
  // The next reminder due gets a window of its own.
  if (sReminderWindow == this) sReminderWindow = nullptr;
  DeleteLater();
}

void CReminderWindow::DoHelp() { CRemoteUtils::ShowHelp(GetShell(), kHelpTopic); }

void CReminderWindow::DoClearAll()
{
  try {
    OnForgetAll();
  } catch (int) {
    // shown by the write-back
  }
  Close();
}

void CReminderWindow::DoClear()
{
  try {
    OnForgetIt();
  } catch (int) {
    // shown by the write-back
  }
  if (GetAlarmCount() == 0) Close();
}

// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAccRPages.h"

#include <Xm/ButtonBox.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Separator.h>
#include <Xm/ToggleB.h>

#include "DialogParts.h"
#include "Xi.h"

using DialogParts::Forward;

namespace {

Widget Label(Widget parent, const char *name, const char *text, unsigned char alignment = XmALIGNMENT_CENTER)
{
  XmString s = XmStringCreateLtoR(const_cast<char *>(text), const_cast<char *>(XmFONTLIST_DEFAULT_TAG));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNlabelString, s, XmNalignment, alignment,
                                     nullptr);
  XmStringFree(s);
  return w;
}

/* A toggle: one-of-many indicator for the rows' choices, else a check box
** of 16 pixels. */
Widget Toggle(Widget parent, const char *name, const char *text, bool oneOfMany, XtCallbackProc changed,
              XtPointer client)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmToggleButtonWidgetClass, parent, XmNlabelString, s, XmNindicatorType,
                                     oneOfMany ? XmONE_OF_MANY : XmN_OF_MANY, XmNindicatorSize, 16,
                                     XmNalignment, XmALIGNMENT_BEGINNING, nullptr);
  XmStringFree(s);
  // The state shows as a check mark or a dark diamond, whatever the colours.
  if (oneOfMany)
    XtVaSetValues(w, XtVaTypedArg, XmNselectColor, XmRString, "black", 6, nullptr);
  else
    XtVaSetValues(w, XmNindicatorOn, XmINDICATOR_CHECK_BOX, nullptr);
  if (changed) XtAddCallback(w, XmNvalueChangedCallback, changed, client);
  return w;
}

Widget Push(Widget parent, const char *name, const char *text, XtCallbackProc activate, XtPointer client)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, parent, XmNlabelString, s, nullptr);
  XmStringFree(s);
  XtAddCallback(w, XmNactivateCallback, activate, client);
  return w;
}

/* A button box of equal cells; fill false keeps each child at its own size
** in the middle of its cell. */
Widget Box(Widget parent, const char *name, unsigned char orientation, bool fill = true)
{
  Widget w = XiCreateButtonBox(parent, const_cast<char *>(name), nullptr, 0);
  XtVaSetValues(w, XmNorientation, orientation, XmNequalSize, True, XmNfillOption, fill ? XmFillAll : XmFillNone,
                XmNmarginWidth, 0, XmNmarginHeight, 0, nullptr);
  XtManageChild(w);
  return w;
}

/* Attaches w by positions (hundredths) of its form; -1 leaves a side free. */
void Place(Widget w, int top, int bottom, int left, int right)
{
  DialogParts::PlaceByPosition(w, top, bottom, left, right);
}

/* The page form, the button row along its bottom and the frame with its
** title and work form above it. */
struct Frame {
  Widget frame, form1;
};

Widget PageForm(Widget parent, const char *name)
{
  return XtVaCreateWidget(name, xmFormWidgetClass, parent, XmNwidth, 740, XmNheight, 250, XmNresizePolicy,
                          XmRESIZE_NONE, nullptr);
}

Widget BottomRow(Widget form)
{
  Widget box = Box(form, "buttonBox", XmHORIZONTAL);
  XtVaSetValues(box, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 10, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 10, nullptr);
  return box;
}

Frame TitledFrame(Widget form, Widget below, const char *titleName, const char *title)
{
  Frame f;
  f.frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, form, XmNtopAttachment, XmATTACH_FORM,
                                    XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10,
                                    XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  if (below)
    XtVaSetValues(f.frame, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, below, XmNbottomOffset, 10,
                  nullptr);
  else
    XtVaSetValues(f.frame, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 10, nullptr);
  Widget t = Label(f.frame, titleName, title);
  XtVaSetValues(t, XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  f.form1 = XtVaCreateManagedWidget("form1", xmFormWidgetClass, f.frame, XmNfractionBase, 100, nullptr);
  return f;
}

void SetToggle(Widget w, bool on) { XmToggleButtonSetState(w, on ? True : False, False); }
int GetToggle(Widget w) { return w && XmToggleButtonGetState(w) ? 1 : 0; }

/* The one-of-many rule of a row kept by hand: current is the row's one
** toggle that is on. */
void KeepOne(Widget w, XtPointer call, Widget &current)
{
  const XmToggleButtonCallbackStruct *cbs = static_cast<XmToggleButtonCallbackStruct *>(call);
  const bool on = cbs ? cbs->set != XmUNSET : XmToggleButtonGetState(w) != 0;
  if (on) {
    if (current && current != w) SetToggle(current, false);
    current = w;
  } else if (w == current) {
    SetToggle(w, true);
  }
}

/* Selects one choice of a row without any callback. */
void SelectChoice(Widget *row, int count, int choice, Widget &current)
{
  for (int i = 0; i < count; i++) SetToggle(row[i], i == choice);
  current = choice >= 0 && choice < count ? row[choice] : nullptr;
}

bool TasksShown(VRX_Database &db) { return db.GetApiLevel() >= 3 && db.GetConnectionMode() == 2; }

}  // namespace

// ---- designate ----

CAccRDesig::CAccRDesig(const char *name) : BxUIComponent(name), VRX_AccR_DesigPage(*VRX_Database::sDB) {}

CAccRDesig::~CAccRDesig() {}

void CAccRDesig::create(Widget parent)
{
  Widget form = PageForm(parent, _name);
  _w = form;
  installDestroyHandler();
  mButtonBox = BottomRow(form);
  mDefaultsToggle =
      Toggle(mButtonBox, "btn_useDefaults", "Use Defaults", false, Forward<CAccRDesig, &CAccRDesig::DoUseDefaults>, this);
  mFullRights = Push(mButtonBox, "btn_fullRights", "Full Rights", Forward<CAccRDesig, &CAccRDesig::DoFullRights>, this);
  mNoRights = Push(mButtonBox, "btn_noRights", "No Rights", Forward<CAccRDesig, &CAccRDesig::DoNoRights>, this);
  Frame f = TitledFrame(form, mButtonBox, "s_viewModify", "View and Modify as Designate");
  mFrame = f.frame;
  mForm1 = f.form1;

  static const char *const kTaskNames[] = {"btn_normTask", "btn_confidTask", "btn_personTask", "btn_publicTask"};
  static const char *const kTaskLabels[] = {"Normal", "Confidential", "Personal", "Public"};
  XtCallbackProc taskHandlers[] = {Forward<CAccRDesig, &CAccRDesig::DoNormalTask>,
                                   Forward<CAccRDesig, &CAccRDesig::DoConfidTask>,
                                   Forward<CAccRDesig, &CAccRDesig::DoPersonalTask>,
                                   Forward<CAccRDesig, &CAccRDesig::DoPublicTask>};
  static const int kTops[] = {28, 46, 64, 82};
  for (int t = 0; t < 4; t++) {
    mTask[t] = Toggle(mForm1, kTaskNames[t], kTaskLabels[t], false, taskHandlers[t], this);
    Place(mTask[t], kTops[t], kTops[t] + 16, 80, 100);
  }
  mModifyTaskLabel = Label(mForm1, "s_modifyTask", "Modify Tasks:", XmALIGNMENT_BEGINNING);
  Place(mModifyTaskLabel, 5, 25, 80, 100);
  Widget headings = Box(mForm1, "buttonBox1", XmHORIZONTAL);
  Place(headings, 5, 25, 20, 78);
  Label(headings, "s_canModify", "Can\nModify");
  mCanView = Label(headings, "s_canView", "Can\nView/Reply");
  mSeeTime = Label(headings, "s_seeTime", "See Times\nOnly");
  Label(headings, "s_seeNothing", "See\nNothing");

  static const char *const kRowBoxes[] = {"radio_normal", "radio_confid", "radio_personal"};
  static const char *const kChoiceNames[3][4] = {
      {"btn_normModify", "btn_normView", "btn_normSeeTime", "btn_normNone"},
      {"btn_confidModify", "btn_confidView", "btn_confidSeeTime", "btn_confidNone"},
      {"btn_personModify", "btn_personView", "btn_personSeeTime", "btn_personNone"}};
  XtCallbackProc rowHandlers[] = {Forward<CAccRDesig, &CAccRDesig::DoNormalChangedCallback>,
                                  Forward<CAccRDesig, &CAccRDesig::DoConfidentialChangedCallback>,
                                  Forward<CAccRDesig, &CAccRDesig::DoPersonalChangedCallback>};
  for (int row = 0; row < 3; row++) {
    Widget box = Box(mForm1, kRowBoxes[row], XmHORIZONTAL, false);
    Place(box, kTops[row], kTops[row] + 16, 20, 78);
    for (int c = 0; c < 4; c++) {
      mChoice[row][c] = Toggle(box, kChoiceNames[row][c], "", true, rowHandlers[row], this);
      XtVaSetValues(mChoice[row][c], XmNalignment, XmALIGNMENT_CENTER, nullptr);
    }
  }
  Widget marker = XtVaCreateManagedWidget("rc_modifyTask", xmRowColumnWidgetClass, mForm1, nullptr);
  Place(marker, 5, -1, 80, -1);
  mPublicModify = Toggle(mForm1, "btn_publicModify", "", false, Forward<CAccRDesig, &CAccRDesig::DoPublicEntry>, this);
  Place(mPublicModify, kTops[3], kTops[3] + 16, 25, 40);
  static const char *const kRowLabels[][2] = {
      {"s_normal", "Normal:"}, {"s_confidential", "Confidential:"}, {"s_personal", "Personal:"}, {"s_public", "Public:"}};
  for (int row = 0; row < 4; row++) Place(Label(mForm1, kRowLabels[row][0], kRowLabels[row][1], XmALIGNMENT_END),
                                          kTops[row], kTops[row] + 16, 0, 19);
  Place(Label(mForm1, "s_eventType", "Event Type", XmALIGNMENT_END), 5, 25, 0, 19);

  if (!TasksShown(mDatabase)) {
    for (Widget w : mTask) XtUnmanageChild(w);
    XtUnmanageChild(mModifyTaskLabel);
  }
}

int CAccRDesig::RowChoiceShown(int row) const
{
  for (int c = 0; c < 3; c++)
    if (GetToggle(mChoice[row][c])) return c;
  return 3;
}

int CAccRDesig::GetNormalEntryRights() { return RowChoiceShown(eNormal); }
int CAccRDesig::GetConfidEntryRights() { return RowChoiceShown(eConfidential); }
int CAccRDesig::GetPersonEntryRights() { return RowChoiceShown(ePersonal); }
int CAccRDesig::GetPublicEntryRights() { return GetToggle(mPublicModify); }
int CAccRDesig::GetNormalTaskValue() { return GetToggle(mTask[0]); }
int CAccRDesig::GetConfidTaskValue() { return GetToggle(mTask[1]); }
int CAccRDesig::GetPersonTaskValue() { return GetToggle(mTask[2]); }
int CAccRDesig::GetPublicTaskValue() { return GetToggle(mTask[3]); }
int CAccRDesig::GetDefaultRightsValue() { return GetToggle(mDefaultsToggle); }

void CAccRDesig::EnableDesignateArea(int enable)
{
  if (mButtonBox) XtSetSensitive(mButtonBox, enable ? True : False);
}

void CAccRDesig::DoUseDefaults(Widget, XtPointer, XtPointer) { OnDefaultRights(); }
void CAccRDesig::DoFullRights(Widget, XtPointer, XtPointer) { OnFullRights(); }
void CAccRDesig::DoNoRights(Widget, XtPointer, XtPointer) { OnNoRights(); }

void CAccRDesig::DoPublicEntry(Widget, XtPointer, XtPointer)
{
  if (mCallbacksEnabled) OnPublicEntries();
}

void CAccRDesig::DoNormalTask(Widget, XtPointer, XtPointer)
{
  if (mCallbacksEnabled) OnNormalTasks();
}

void CAccRDesig::DoConfidTask(Widget, XtPointer, XtPointer)
{
  if (mCallbacksEnabled) OnConfidTasks();
}

void CAccRDesig::DoPersonalTask(Widget, XtPointer, XtPointer)
{
  if (mCallbacksEnabled) OnPersonTasks();
}

void CAccRDesig::DoPublicTask(Widget, XtPointer, XtPointer)
{
  if (mCallbacksEnabled) OnPublicTasks();
}

void CAccRDesig::RowChanged(int row, Widget w, XtPointer call)
{
  KeepOne(w, call, mCurrent[row]);
  if (!mCallbacksEnabled) return;
  if (row == eNormal) OnNormalEntries();
  if (row == eConfidential) OnConfidEntries();
  if (row == ePersonal) OnPersonEntries();
}

void CAccRDesig::DoNormalChangedCallback(Widget w, XtPointer, XtPointer call) { RowChanged(eNormal, w, call); }
void CAccRDesig::DoConfidentialChangedCallback(Widget w, XtPointer, XtPointer call)
{
  RowChanged(eConfidential, w, call);
}
void CAccRDesig::DoPersonalChangedCallback(Widget w, XtPointer, XtPointer call) { RowChanged(ePersonal, w, call); }

void CAccRDesig::SetData()
{
  if (mRefreshRunning || _w == nullptr) return;
  mRefreshRunning = 1;
  mCallbacksEnabled = 0;
  // Every row shows what the mask holds, also without a right to modify:
  // the mask saved is the mask shown.
  for (int row = 0; row < 3; row++) SelectChoice(mChoice[row], 4, RowChoice(mRights, row), mCurrent[row]);
  SetToggle(mPublicModify, (mRights & 0x800) == 0);
  for (int t = 0; t < 4; t++) SetToggle(mTask[t], TaskOn(mRights, t));
  SetToggle(mDefaultsToggle, mUseDefaults != 0);
  const Boolean editable = mDefaultEntry ? False : True;
  for (Widget w : {mDefaultsToggle, mFullRights, mNoRights, mFrame}) XtSetSensitive(w, editable);
  if (editable) {
    if (mUseDefaults) {
      for (Widget w : {mFullRights, mNoRights, mFrame}) XtSetSensitive(w, False);
    } else {
      const Boolean modify = HasModifyRight(mRights) ? True : False;
      for (int row = 0; row < 3; row++) {
        XtSetSensitive(mChoice[row][1], modify);
        XtSetSensitive(mChoice[row][2], modify);
      }
      XtSetSensitive(mCanView, modify);
      XtSetSensitive(mSeeTime, modify);
    }
  }
  mCallbacksEnabled = 1;
  mRefreshRunning = 0;
}

// ---- viewing ----

CAccRView::CAccRView(const char *name) : BxUIComponent(name), VRX_AccR_ViewPage(*VRX_Database::sDB) {}

CAccRView::~CAccRView() {}

void CAccRView::create(Widget parent)
{
  Widget form = PageForm(parent, _name);
  _w = form;
  installDestroyHandler();
  Widget box = BottomRow(form);
  mDefaultsToggle =
      Toggle(box, "btn_useDefaults", "Use Defaults", false, Forward<CAccRView, &CAccRView::DoUseDefaults>, this);
  mFullRights = Push(box, "btn_fullRights", "Full Rights", Forward<CAccRView, &CAccRView::DoFullRights>, this);
  mNoRights = Push(box, "btn_noRights", "No Rights", Forward<CAccRView, &CAccRView::DoNoRights>, this);
  Frame f = TitledFrame(form, box, "s_viewEvent", "Event Viewing Rights");
  mFrame = f.frame;
  Widget headings = Box(f.form1, "buttonBox1", XmHORIZONTAL);
  Place(headings, 2, 23, 25, 98);
  Label(headings, "s_viewDetail", "View\nDetails");
  Label(headings, "s_seeTime", "Times\nOnly");
  Label(headings, "s_none", "None");
  static const char *const kSeparators[] = {"separator", "separator1", "separator2"};
  static const int kLines[] = {25, 50, 75};
  for (int i = 0; i < 3; i++) {
    Widget s = XtVaCreateManagedWidget(kSeparators[i], xmSeparatorWidgetClass, f.form1, nullptr);
    Place(s, kLines[i], -1, 0, 100);
  }
  static const char *const kBoxes[] = {"buttonbox_normal", "buttonbox_confid", "buttonbox_personal"};
  static const char *const kNames[3][3] = {{"btn_normDetail", "btn_normSeeTime", "btn_normHide"},
                                           {"btn_confidDetail", "btn_confidSeeTime", "btn_confidHide"},
                                           {"btn_personDetail", "btn_personSeeTime", "btn_personHide"}};
  static const char *const kLabels[][2] = {
      {"s_normal", "Normal:"}, {"s_confidential", "Confidential:"}, {"s_personal", "Personal:"}};
  XtCallbackProc handlers[] = {Forward<CAccRView, &CAccRView::DoNormalChanged>,
                               Forward<CAccRView, &CAccRView::DoConfidentialChanged>,
                               Forward<CAccRView, &CAccRView::DoPersonalChanged>};
  for (int row = 0; row < 3; row++) {
    const int top = kLines[row] + 2, bottom = row < 2 ? kLines[row + 1] - 2 : 98;
    Widget rowBox = Box(f.form1, kBoxes[row], XmHORIZONTAL, false);
    Place(rowBox, top, bottom, 25, 98);
    for (int c = 0; c < 3; c++) {
      mChoice[row][c] = Toggle(rowBox, kNames[row][c], "", true, handlers[row], this);
      XtVaSetValues(mChoice[row][c], XmNalignment, XmALIGNMENT_CENTER, nullptr);
    }
    Place(Label(f.form1, kLabels[row][0], kLabels[row][1], XmALIGNMENT_END), top, bottom, 0, 24);
  }
}

int CAccRView::RowChoiceShown(int row) const
{
  if (GetToggle(mChoice[row][0])) return eDetails;
  if (GetToggle(mChoice[row][1])) return eTimesOnly;
  return eNone;
}

int CAccRView::GetNormalEntryRights() { return RowChoiceShown(eNormal); }
int CAccRView::GetConfidEntryRights() { return RowChoiceShown(eConfidential); }
int CAccRView::GetPersonEntryRights() { return RowChoiceShown(ePersonal); }
int CAccRView::GetDefaultRightsValue() { return GetToggle(mDefaultsToggle); }

void CAccRView::DoUseDefaults(Widget, XtPointer, XtPointer) { OnDefaultRights(); }
void CAccRView::DoFullRights(Widget, XtPointer, XtPointer) { OnFullRights(); }
void CAccRView::DoNoRights(Widget, XtPointer, XtPointer) { OnNoRights(); }

void CAccRView::RowChanged(int row, Widget w, XtPointer call)
{
  KeepOne(w, call, mCurrent[row]);
  if (!mCallbacksEnabled) return;
  if (row == eNormal) OnNormalEntries();
  if (row == eConfidential) OnConfidEntries();
  if (row == ePersonal) OnPersonEntries();
}

void CAccRView::DoNormalChanged(Widget w, XtPointer, XtPointer call) { RowChanged(eNormal, w, call); }
void CAccRView::DoConfidentialChanged(Widget w, XtPointer, XtPointer call) { RowChanged(eConfidential, w, call); }
void CAccRView::DoPersonalChanged(Widget w, XtPointer, XtPointer call) { RowChanged(ePersonal, w, call); }

void CAccRView::SetData()
{
  if (_w == nullptr) return;
  mCallbacksEnabled = 0;
  for (int row = 0; row < 3; row++) SelectChoice(mChoice[row], 3, RowChoice(mRights, row) - 1, mCurrent[row]);
  SetToggle(mDefaultsToggle, mUseDefaults != 0);
  XtSetSensitive(mDefaultsToggle, mDefaultEntry ? False : True);
  for (Widget w : {mFullRights, mNoRights, mFrame}) XtSetSensitive(w, mUseDefaults ? False : True);
  mCallbacksEnabled = 1;
}

// ---- tasks ----

CAccRTask::CAccRTask(const char *name) : BxUIComponent(name), VRX_AccR_TasksPage(*VRX_Database::sDB) {}

CAccRTask::~CAccRTask() {}

void CAccRTask::create(Widget parent)
{
  Widget form = PageForm(parent, _name);
  _w = form;
  installDestroyHandler();
  Widget box = BottomRow(form);
  mDefaultsToggle =
      Toggle(box, "btn_useDefaults", "Use Defaults", false, Forward<CAccRTask, &CAccRTask::DoUseDefaults>, this);
  mFullRights = Push(box, "btn_fullRights", "Full Rights", Forward<CAccRTask, &CAccRTask::DoFullRights>, this);
  mNoRights = Push(box, "btn_noRights", "No Rights", Forward<CAccRTask, &CAccRTask::DoNoRights>, this);
  Frame f = TitledFrame(form, box, "s_view", "Task Viewing Rights");
  mFrame = f.frame;
  Widget title = Label(f.form1, "s_taskType", "Task Type");
  XtVaSetValues(title, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  Widget column = Box(f.form1, "buttonBox1", XmVERTICAL);
  XtVaSetValues(column, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, title, XmNtopOffset, 10,
                XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 40, XmNfillOption, XmFillNone, nullptr);
  mNormal = Toggle(column, "btn_normal", "Normal", false, nullptr, nullptr);
  mConfidential = Toggle(column, "btn_confidential", "Confidential", false, nullptr, nullptr);
  mPersonal = Toggle(column, "btn_personal", "Personal", false, nullptr, nullptr);
}

int CAccRTask::GetNormalTask() { return GetToggle(mNormal); }
int CAccRTask::GetConfidTask() { return GetToggle(mConfidential); }
int CAccRTask::GetPersonalTask() { return GetToggle(mPersonal); }
int CAccRTask::GetDefaultRightsValue() { return GetToggle(mDefaultsToggle); }

void CAccRTask::DoUseDefaults(Widget, XtPointer, XtPointer) { OnDefaultRights(); }
void CAccRTask::DoFullRights(Widget, XtPointer, XtPointer) { OnFullRights(); }
void CAccRTask::DoNoRights(Widget, XtPointer, XtPointer) { OnNoRights(); }

void CAccRTask::SetData()
{
  if (_w == nullptr) return;
  SetToggle(mNormal, (mRights & 0x1) == 0);
  SetToggle(mConfidential, (mRights & 0x4) != 0);
  SetToggle(mPersonal, (mRights & 0x2) != 0);
  SetToggle(mDefaultsToggle, mUseDefaults != 0);
  XtSetSensitive(mDefaultsToggle, mDefaultEntry ? False : True);
  for (Widget w : {mFullRights, mNoRights, mFrame}) XtSetSensitive(w, mUseDefaults ? False : True);
}

// ---- scheduling ----

CAccRScheduling::CAccRScheduling(const char *name) : BxUIComponent(name), VRX_AccR_SchedPage(*VRX_Database::sDB) {}

CAccRScheduling::~CAccRScheduling() {}

void CAccRScheduling::create(Widget parent)
{
  Widget form = PageForm(parent, _name);
  XtVaSetValues(form, XmNfractionBase, 100, nullptr);
  _w = form;
  installDestroyHandler();
  mDefaultsToggle = Toggle(form, "btn_useDefaults", "Use Defaults", false,
                           Forward<CAccRScheduling, &CAccRScheduling::DoUseDefaults>, this);
  XtVaSetValues(mDefaultsToggle, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 10, XmNleftAttachment,
                XmATTACH_POSITION, XmNleftPosition, 20, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                nullptr);
  Frame f = TitledFrame(form, mDefaultsToggle, "s_schedRight", "Scheduling Rights");
  mFrame = f.frame;
  mCanInvite = Toggle(f.form1, "btn_canInvite", "Can invite me to events", false,
                      Forward<CAccRScheduling, &CAccRScheduling::DoCanInvite>, this);
  XtVaSetValues(mCanInvite, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 20, XmNtopAttachment,
                XmATTACH_POSITION, XmNtopPosition, 40, nullptr);
}

int CAccRScheduling::GetCanInvite() { return GetToggle(mCanInvite); }
int CAccRScheduling::GetDefaultRightsValue() { return GetToggle(mDefaultsToggle); }

void CAccRScheduling::DoUseDefaults(Widget, XtPointer, XtPointer) { OnDefaultRights(); }
void CAccRScheduling::DoCanInvite(Widget, XtPointer, XtPointer) { OnCanInvite(); }

void CAccRScheduling::SetData()
{
  if (_w == nullptr) return;
  SetToggle(mCanInvite, (mRights & 0x1) == 0);
  if (mDefaultEntry) {
    SetToggle(mDefaultsToggle, false);
    XtSetSensitive(mDefaultsToggle, False);
  } else {
    XtSetSensitive(mDefaultsToggle, True);
    SetToggle(mDefaultsToggle, mUseDefaults != 0);
  }
  XtSetSensitive(mFrame, mUseDefaults ? False : True);
}

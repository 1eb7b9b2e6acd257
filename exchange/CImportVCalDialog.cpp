#include "CImportVCalDialog.h"

#include <Xm/BulletinB.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include <memory>

#include "CImportVCalInfoDlg.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "Xi.h"

void (*CImportVCalDialog::sOnBuilt)(CImportVCalDialog *) = nullptr;

namespace {

const U16 kHelpTopic = 10141;

template <void (CImportVCalDialog::*Handler)()>
void Call(Widget, XtPointer client, XtPointer)
{
  try {
    (static_cast<CImportVCalDialog *>(client)->*Handler)();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

Widget Label(Widget parent, const char *name, const char *text, int x, int y)
{
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNx, x, XmNy, y, XmNalignment,
                                     XmALIGNMENT_BEGINNING, XmNrecomputeSize, True, nullptr);
  CUtils::SetLabelString(w, VRX_String(text));
  return w;
}

const int kCaptionX = 10, kValueX = 150, kRowStep = 30;

/* The row shown at y (and true), or taken away when its caption is empty. */
bool ShowRow(Widget caption, Widget value, const VRX_String &captionText, const VRX_String &valueText, int y)
{
  if (captionText.GetSize() == 0) {
    XtUnmanageChild(caption);
    XtUnmanageChild(value);
    return false;
  }
  CUtils::SetLabelString(caption, captionText);
  CUtils::SetLabelString(value, valueText);
  // the rows shown close up, without the gaps of the rows taken away
  XtVaSetValues(caption, XmNy, y, nullptr);
  XtVaSetValues(value, XmNy, y, nullptr);
  XtManageChild(caption);
  XtManageChild(value);
  return true;
}

}  // namespace

int CImportVCalDialog::Display(Widget parent, VRX_ImportVCalendar *engine)
{
  std::unique_ptr<CImportVCalDialog> dialog(new CImportVCalDialog("CImportVCalDialog", parent));
  dialog->SetInput(engine);
  if (sOnBuilt) sOnBuilt(dialog.get());
  return dialog->Show(dialog.get()) == kDialogOK ? 1 : 0;
}

CImportVCalDialog::CImportVCalDialog(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1)
{
  create(mShell);
}

CImportVCalDialog::~CImportVCalDialog() {}

void CImportVCalDialog::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, _name, 520, 400);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("vCalendar Import"));
  CUtils::SetWindowTitle(parent, VRX_String("vCalendar Import"));

  Widget status = XtVaCreateManagedWidget("s_status", xmLabelWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                          XmNtopOffset, 12, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10,
                                          nullptr);
  CUtils::SetLabelString(status, VRX_String("vCalendar Entry:"));
  mFractionLabel = XtVaCreateManagedWidget("s_fraction", xmLabelWidgetClass, mForm, XmNtopAttachment,
                                      XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, status, XmNleftAttachment,
                                      XmATTACH_WIDGET, XmNleftWidget, status, XmNleftOffset, 6, nullptr);
  CUtils::SetLabelString(mFractionLabel, VRX_String(""));
  Widget icon = XtVaCreateManagedWidget("s_icon", xmLabelWidgetClass, mForm, XmNtopAttachment,
                                        XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, status, XmNleftAttachment,
                                        XmATTACH_WIDGET, XmNleftWidget, mFractionLabel, XmNleftOffset, 6, nullptr);
  CUtils::SetLabelString(icon, VRX_String(""));
  Widget view = XtVaCreateManagedWidget("btn_view", xmPushButtonWidgetClass, mForm, XmNtopAttachment,
                                        XmATTACH_FORM, XmNtopOffset, 6, XmNrightAttachment, XmATTACH_FORM,
                                        XmNrightOffset, 10, XmNwidth, 80, XmNrecomputeSize, False, nullptr);
  CUtils::SetLabelString(view, VRX_String("View"));
  XtAddCallback(view, XmNactivateCallback, Call<&CImportVCalDialog::DoView>, this);
  Widget next = XiCreateIconButton(mForm, const_cast<char *>("btn_next"), nullptr, 0);
  XtVaSetValues(next, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 6, XmNrightAttachment, XmATTACH_WIDGET,
                XmNrightWidget, view, XmNrightOffset, 10, nullptr);
  CUtils::SetLabelString(next, VRX_String(">"));
  XtManageChild(next);
  XtAddCallback(next, XmNactivateCallback, Call<&CImportVCalDialog::DoNext>, this);
  Widget previous = XiCreateIconButton(mForm, const_cast<char *>("btn_previous"), nullptr, 0);
  XtVaSetValues(previous, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 6, XmNrightAttachment, XmATTACH_WIDGET,
                XmNrightWidget, next, XmNrightOffset, 4, nullptr);
  CUtils::SetLabelString(previous, VRX_String("<"));
  XtManageChild(previous);
  XtAddCallback(previous, XmNactivateCallback, Call<&CImportVCalDialog::DoPrevious>, this);

  Widget add = DialogParts::NewButton(mForm, "btn_add", "Add", 2, 19, 10, Call<&CImportVCalDialog::DoAdd>, this);
  DialogParts::NewButton(mForm, "btn_reject", "Reject", 21, 39, 10, Call<&CImportVCalDialog::DoReject>, this);
  DialogParts::NewButton(mForm, "btn_addAll", "Add All", 41, 59, 10, Call<&CImportVCalDialog::DoAddAll>, this);
  DialogParts::NewButton(mForm, "btn_done", "Done", 61, 79, 10, Call<&CImportVCalDialog::DoDone>, this);
  Widget cancel =
      DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 81, 98, 10, Call<&CImportVCalDialog::DoCancel>, this);

  Widget frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mForm, XmNtopAttachment, XmATTACH_WIDGET,
                                         XmNtopWidget, view, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM,
                                         XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                                         XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, add,
                                         XmNbottomOffset, 10, nullptr);
  Widget information = XtVaCreateManagedWidget("s_information", xmLabelWidgetClass, frame, XmNchildType,
                                               XmFRAME_TITLE_CHILD, nullptr);
  CUtils::SetLabelString(information, VRX_String("Entry Information"));
  Widget board = XtVaCreateManagedWidget("bulletinBoard1", xmBulletinBoardWidgetClass, frame, XmNmarginWidth, 6,
                                         XmNmarginHeight, 6, XmNresizePolicy, XmRESIZE_NONE, nullptr);
  Label(board, "s_title", "Title:", kCaptionX, 10);
  mTitleValue = Label(board, "data_title", "", kValueX, 10);
  static const char *const kRows[7][3] = {
      {"s_startDate", "data_startDate", "Start Date:"}, {"s_startTime", "data_startTime", "Start Time:"},
      {"s_endDate", "data_endDate", "End Date:"},       {"s_endTime", "data_endTime", "End Time:"},
      {"s_location", "data_location", "Location:"},     {"s_Importance", "data_importance", "Importance Level:"},
      {"s_access", "data_access", "Access Level:"}};
  for (int i = 0; i < 7; i++) {
    mRows[i].caption = Label(board, kRows[i][0], kRows[i][2], kCaptionX, 10 + (i + 1) * kRowStep);
    mRows[i].value = Label(board, kRows[i][1], "", kValueX, 10 + (i + 1) * kRowStep);
  }
  XtVaSetValues(mForm, XmNdefaultButton, add, XmNcancelButton, cancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, Call<&CImportVCalDialog::DoContextHelp>, this);
}

void CImportVCalDialog::SetPageData()
{
  CUtils::SetLabelString(mFractionLabel, mFraction);
  CUtils::SetLabelString(mTitleValue, mTitle);
  const VRX_String *rows[7][2] = {{&mStartDateLabel, &mStartDate}, {&mStartTimeLabel, &mStartTime},
                                  {&mEndDateLabel, &mEndDate},     {&mEndTimeLabel, &mEndTime},
                                  {&mLocationLabel, &mLocation},   {&mImportanceLabel, &mImportance},
                                  {&mAccessLabel, &mAccess}};
  int y = 10 + kRowStep;
  for (int i = 0; i < 7; i++)
    if (ShowRow(mRows[i].caption, mRows[i].value, *rows[i][0], *rows[i][1], y)) y += kRowStep;
}

void CImportVCalDialog::DisplayInfoDlg(VRX_String &occurrences, VRX_String &description)
{
  CImportVCalInfoDlg::Display(mShell, occurrences, description);
}

void CImportVCalDialog::DoDone()
{
  OnDone();
  SetResult(kDialogOK);
}

void CImportVCalDialog::DoCancel() { SetResult(kDialogCancel); }

void CImportVCalDialog::DoContextHelp() { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }

// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CWhereIs.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>

#include <memory>

#include "CDateControl.h"
#include "CNameCtrl.h"
#include "CRemoteUtils.h"
#include "CSearchMany.h"
#include "CTimeControl.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"

namespace {
const unsigned short kHelpTopic = 10243;
enum { kNameSearch = 33, kNameResolved = 36, kDateSet = 28, kTimeSet = 29 };
int sWidths[] = {-1, -1, 100};

Widget NewLabel(Widget parent, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNlabelString, s, nullptr);
  XmStringFree(s);
  return w;
}
}  // namespace

void CWhereIs::Display(Widget parent)
{
  std::unique_ptr<CWhereIs> dialog;
  try {
    dialog.reset(new CWhereIs("CWhereIs", parent));
    dialog->InitDialog();
    dialog->Show(dialog.get());
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CWhereIs", 100, thrown);
  }
}

CWhereIs::CWhereIs(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_WhereIsPersonDialog(*VRX_Database::sDB), mList(nullptr),
      mDateControl(nullptr), mTimeControl(nullptr), mNameCtrl(nullptr), mForm(nullptr), mRowColumn(nullptr),
      mOnLabel(nullptr), mAtLabel(nullptr), mHelp(nullptr), mDone(nullptr)
{
  create(mShell);
}

CWhereIs::~CWhereIs()
{
  delete mList;
  delete mDateControl;
  delete mTimeControl;
  delete mNameCtrl;
}

void CWhereIs::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 420, 360);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Locate a Person...");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  mNameCtrl = new CNameSearch("nc_people");
  mNameCtrl->create(mForm);
  mNameCtrl->SetMaxLength(255);
  XtVaSetValues(mNameCtrl->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 8, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  mNameCtrl->manage();
  mRowColumn = XtVaCreateManagedWidget("rowColumn", xmRowColumnWidgetClass, mForm, XmNorientation, XmHORIZONTAL,
                                       XmNpacking, XmPACK_TIGHT, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget,
                                       mNameCtrl->baseWidget(), XmNtopOffset, 6, XmNleftAttachment, XmATTACH_FORM,
                                       XmNleftOffset, 10, nullptr);
  mOnLabel = NewLabel(mRowColumn, "s_on", "on:");
  mDateControl = new CDateControl("date");
  mDateControl->create(mRowColumn);
  mDateControl->manage();
  mAtLabel = NewLabel(mRowColumn, "s_at", "at:");
  mTimeControl = new CTimeControl("time");
  mTimeControl->create(mRowColumn);
  mTimeControl->manage();
  mDone = DialogParts::NewButton(mForm, "btn_done", "Done", 21, 47, 10,
                                 DialogParts::Forward<CWhereIs, &CWhereIs::DoDone>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 53, 79, 10,
                                 DialogParts::Forward<CWhereIs, &CWhereIs::DoHelp>, this);
  mList = new TIconStringArrayLB<OVIAPI_xItemId>("list_people");
  mList->create(mForm);
  mList->manage();
  DialogParts::PlaceBetween(mList->baseWidget(), mRowColumn, 8, mDone, 10, 10);
  XtVaSetValues(mForm, XmNdefaultButton, mDone, XmNcancelButton, mDone, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CWhereIs, &CWhereIs::DoContextHelp>, this);
}

void CWhereIs::InitDialog()
{
  VRX_WhereIsPersonDialog::InitDialog();
  VRX_String titles[] = {VRX_String(""), VRX_String(""), VRX_String("")};
  mList->Initialise(2, 1, sWidths, titles);
  mNameCtrl->AddListener(this);
  mTimeControl->AddListener(this);
  mDateControl->AddListener(this);
  mTimeOfDay = static_cast<U16>(MV_GetCurrentHostLocalTime() % 1440);
  mDateControl->GetDate(mDate);
  SetData();
}

void CWhereIs::AfterManageInitialise() { mNameCtrl->FocusOnEditField(); }

void CWhereIs::ListenToMessage(mID message, void *param)
{
  try {
    if (param == mNameCtrl && message == kNameResolved) {
      // the name found selected: the next one typed replaces it
      mNameCtrl->FocusOnEditField();
      OnNameCtrl();
      return;
    }
    if (param == mNameCtrl && message == kNameSearch) {
      OnSearch();
      return;
    }
    if (param == mDateControl && message == kDateSet) {
      OnDateCtrl();
      return;
    }
    if (param == mTimeControl && message == kTimeSet) {
      OnTimeCtrl();
      return;
    }
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CWhereIs", 200, thrown);
    return;
  }
  CDialog::ListenToMessage(message, param);
}

int CWhereIs::DisplaySearchDialog(VRX_XItemMap &map) { return CSearchMany::Display(mForm, map, 0, 7, 1); }

void CWhereIs::GetUserData() { mNameCtrl->GetXId(mItemId, mGroupId, mIsGroup); }
void CWhereIs::ClearUserData() { mNameCtrl->InvalidateUserName(); }

void CWhereIs::SetData()
{
  mDateControl->SetDate(mDate);
  mTimeControl->SetTime(mTimeOfDay);
}

void CWhereIs::GetTimeData()
{
  mDateControl->GetDate(mDate);
  mTimeControl->GetTime(mTimeOfDay);
  unsigned long minutes = 0;
  mTimeControl->GetTime(minutes);
  mTime = static_cast<U32>(minutes);
}

void CWhereIs::ResizeDialog()
{
  if (mList) mList->AdjustAfterResize(3, sWidths);
}

void CWhereIs::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }
void CWhereIs::DoDone(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CWhereIs::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CCheckConflictsDialog.h"

#include <Xm/Form.h>

#include <memory>

#include "CAlert.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "SearchWidgets.h"

namespace {

void AtTop(Widget w, int leftPosition, int leftOffset)
{
  XtVaSetValues(w, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, leftPosition, XmNleftOffset, leftOffset,
                XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, nullptr);
}

/* A list under the label, down to the buttons, between two positions. */
template <class T>
TListBox<T> *NewColumnList(const char *name, Widget form, Widget label, Widget buttons, int left, int right)
{
  TListBox<T> *list = new TListBox<T>(name);
  list->create(form);
  list->manage();
  XtVaSetValues(list->baseWidget(), XmNwidth, 280, XmNheight, 200, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget,
                label, XmNtopOffset, 6, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, buttons,
                XmNbottomOffset, 10, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, left, XmNleftOffset,
                left ? 5 : 10, XmNrightAttachment, XmATTACH_POSITION, XmNrightPosition, right, XmNrightOffset,
                right == 100 ? 10 : 5, nullptr);
  list->Initialize();
  list->SetSelectionPolicy(LB::kSingleRow);
  return list;
}

}  // namespace

int CCheckConflictsDialog::Display(Widget parent, HLIST instances, HLIST attendees, HLIST starts, HLIST durations)
{
  if (!VRX_Database::sDB) return 0;
  std::unique_ptr<CCheckConflictsDialog> dialog(
      new CCheckConflictsDialog("CCheckConflictsDialog", parent, *VRX_Database::sDB));
  dialog->SetInput(instances, attendees, starts, durations);
  int result = 0;
  if (dialog->OnInitDialog() == 0) result = dialog->Show(dialog.get()) == kDialogOK ? 1 : 0;
  dialog->OnDestroy();
  return result;
}

CCheckConflictsDialog::CCheckConflictsDialog(const char *name, Widget parent, VRX_Database &database)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_CheckConflictsDlog(database), mDetails(nullptr),
      mDates(nullptr), mForm(nullptr), mOK(nullptr), mHelp(nullptr)
{
  create(mShell);
}

CCheckConflictsDialog::~CCheckConflictsDialog()
{
  delete mDetails;
  delete mDates;
}

void CCheckConflictsDialog::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 556, 300);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Check Conflicts"));
  CUtils::SetWindowTitle(parent, VRX_String("Check Conflicts"));
  Widget found = SearchWidgets::Label(mForm, "s_conflicts_found", "Conflicts were found:");
  AtTop(found, 0, 10);
  Widget details = SearchWidgets::Label(mForm, "s_conflict_details", "Details of conflict:");
  AtTop(details, 50, 5);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 10, 30, 10,
                               DialogParts::Forward<CCheckConflictsDialog, &CCheckConflictsDialog::DoOK>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 90, 10,
                                 DialogParts::Forward<CCheckConflictsDialog, &CCheckConflictsDialog::DoHelp>, this);
  XtSetSensitive(mHelp, False);   // no help topic of its own
  mDates = NewColumnList<OVIAPI_xInstanceId>("cEvInstIdListBox", mForm, found, mOK, 0, 50);
  mDetails = NewColumnList<unsigned long>("cU32ListBox", mForm, details, mOK, 50, 100);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, nullptr);
  XtAddCallback(mForm, XmNhelpCallback,
                DialogParts::Forward<CCheckConflictsDialog, &CCheckConflictsDialog::DoContextHelp>, this);
  mDates->AddListener(this);
  mDetails->AddListener(this);
}

void CCheckConflictsDialog::AfterManageInitialise()
{
  mDates->AdjustAfterResize();
  mDetails->AdjustAfterResize();
}

void CCheckConflictsDialog::ListenToMessage(mID message, void *param)
{
  if (message == 21 && (param == mDates || param == mDetails)) {
    try {
      if (param == mDates) OnChangeSelItem(0);
    } catch (int thrown) {
      DialogParts::ReportFailure(thrown);
    }
    return;
  }
  CDialog::ListenToMessage(message, param);
}

int CCheckConflictsDialog::HandleError(EError error)
{
  if (error != kNoConflicts) return 0;
  CAlert::DisplayWarning(mShell, 22728, 1131);
  return 1;
}

void CCheckConflictsDialog::DoHelp(Widget, XtPointer, XtPointer) {}
void CCheckConflictsDialog::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CCheckConflictsDialog::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

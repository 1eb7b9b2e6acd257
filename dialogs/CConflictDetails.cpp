// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CConflictDetails.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <memory>

#include "CAlert.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "CWindowCore.h"
#include "DialogParts.h"

namespace {

Widget Label(Widget form, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_BEGINNING, nullptr);
  XmStringFree(s);
  return w;
}

void At(Widget w, int leftPosition, int leftOffset, int top)
{
  XtVaSetValues(w, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, leftPosition, XmNleftOffset, leftOffset,
                XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, top, nullptr);
}

}  // namespace

int CConflictDetails::Display(Widget parent, VRX_Database *database, OVIAPI_xInstanceId *instance, HLIST *people,
                              unsigned long start, unsigned long duration)
{
  std::unique_ptr<CConflictDetails> dialog(new CConflictDetails("CConflictDetails", parent, database));
  dialog->SetInput(instance, people, start, duration);
  int result = 0;
  if (dialog->OnInitDialog() == 0 && dialog->Show(dialog.get()) == kDialogOK) {
    dialog->GetOutput();
    result = 1;
  }
  dialog->OnDestroy();
  return result;
}

CConflictDetails::CConflictDetails(const char *name, Widget parent, VRX_Database *database)
    : BxUIComponent(name), CDialog(name, parent, 1),
      VRX_ConflictDetailDlog(database != nullptr ? *database : *VRX_Database::sDB), mEntries(nullptr),
      mPeople(nullptr), mForm(nullptr), mDate(nullptr), mNumInConflict(nullptr), mNumEntries(nullptr),
      mOK(nullptr), mHelp(nullptr)
{
  create(mShell);
}

CConflictDetails::~CConflictDetails()
{
  delete mEntries;
  delete mPeople;
}

void CConflictDetails::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 581, 323);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Details of Conflict"));
  CUtils::SetWindowTitle(parent, VRX_String("Details of Conflict"));
  Widget dateLabel = Label(mForm, "s_conflictDate", "Conflict Date:");
  At(dateLabel, 0, 10, 10);
  mDate = Label(mForm, "s_date", "Tue, Sep 5, 1995 at 11:00 am");
  At(mDate, 0, 110, 10);
  mNumInConflict = Label(mForm, "s_numInConflict", "1");
  At(mNumInConflict, 0, 10, 40);
  At(Label(mForm, "s_people", "people/resources in conflict"), 0, 40, 40);
  mNumEntries = Label(mForm, "s_numEntries", "1");
  At(mNumEntries, 50, 5, 40);
  At(Label(mForm, "s_entries", "Meetings causing conflict"), 50, 35, 40);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 20, 40, 10,
                               DialogParts::Forward<CConflictDetails, &CConflictDetails::DoOK>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 60, 80, 10,
                                 DialogParts::Forward<CConflictDetails, &CConflictDetails::DoHelp>, this);
  mPeople = new TListBox<OVIAPI_xItemId>("list_people");
  mPeople->create(mForm);
  mPeople->manage();
  mEntries = new TListBox<unsigned long>("list_entries");
  mEntries->create(mForm);
  mEntries->manage();
  XtVaSetValues(mPeople->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mNumInConflict,
                XmNtopOffset, 6, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_POSITION,
                XmNrightPosition, 49, nullptr);
  XtVaSetValues(mEntries->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mNumEntries,
                XmNtopOffset, 6, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10,
                XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 51, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 10, nullptr);
  mPeople->Initialize();
  mPeople->SetSorting(1, nullptr);
  mEntries->Initialize();
  XtVaSetValues(mForm, XmNdefaultButton, mOK, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CConflictDetails, &CConflictDetails::DoContextHelp>,
                this);
  mPeople->AddListener(this);
  mEntries->AddListener(this);
}

void CConflictDetails::AfterManageInitialise()
{
  mPeople->AdjustAfterResize();
  mEntries->AdjustAfterResize();
}

void CConflictDetails::ListenToMessage(mID message, void *param)
{
  if (message == 21 && (param == mPeople || param == mEntries)) {
    try {
      if (param == mPeople)
        OnChangeSelItem();
      else
        OnViewConflict();
    } catch (int thrown) {
      DialogParts::ReportFailure(thrown);
    }
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CConflictDetails::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, 10017); }

void CConflictDetails::DoOK(Widget, XtPointer, XtPointer)
{
  OnOK();
  SetResult(kDialogOK);
}

void CConflictDetails::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

void CConflictDetails::GetPageData()
{
  mPeopleCount = mPeople->CountItems();
  mEntryCount = mEntries->CountItems();
}

void CConflictDetails::SetPageData()
{
  CUtils::SetLabelString(mDate, mConflictDate);
  CUtils::SetLabelString(mNumInConflict, (unsigned long)mPeopleCount);
  CUtils::SetLabelString(mNumEntries, (unsigned long)mEntryCount);
}

int CConflictDetails::HandleError(EError)
{
  CAlert::DisplayInformation(CWindowCore::GetCurrentShell(), 4420, 4421);
  return 1;
}

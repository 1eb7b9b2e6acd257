#include "CExport.h"

#include <Xm/Form.h>

#include <memory>

#include "CAlert.h"
#include "CExportAddressBook.h"
#include "CExportCalendar.h"
#include "VRX_ExportVCalendar.h"
#include "CFile.h"
#include "CRemoteUtils.h"
#include "CTransferDialog.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_AutoContext.h"
#include "VRX_Database.h"
#include "VRX_SharedData.h"
#include "Xi.h"

void (*CExport::sOnBuilt)(CExport *) = nullptr;

namespace {

const U16 kBlankTitle = 1131;
const U16 kHelpTopic = 10123;

template <void (CExport::*Handler)()>
void Call(Widget, XtPointer client, XtPointer)
{
  try {
    (static_cast<CExport *>(client)->*Handler)();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

}  // namespace

int CExport::Display(Widget parent, OVIAPI_xAddressBookId *book)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return 0;
  VRX_TransferType transfer;
  transfer.kind = 0;
  transfer.import = 0;
  transfer.calendarData = 0;
  transfer.addressBookData = book ? 1 : 0;
  if (!CTransferDialog::Display(parent, db, transfer)) return 0;

  VRX_AutoContext context(*db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
  if (VRX_SharedData *cache = db->GetSharedData())
    cache->SetViewingContext(&db->GetCurrentItemId(), VRD_WORK_AS_SELF, VRD_VIEW_NONE);
  std::unique_ptr<CExport> dialog(new CExport("CExport", parent, *db));
  dialog->SetTransferType(&transfer);
  if (!transfer.calendarData) dialog->mCalendar->unmanage();
  else dialog->SetVisiblePage(dialog->mCalendar->baseWidget());
  if (!transfer.addressBookData) {
    dialog->mAddressBook->unmanage();
  } else {
    dialog->mAddressBook->SetInput(transfer);
    dialog->mAddressBook->Initialize();
    if (book) dialog->mAddressBook->PreSelectAB(*book);
    if (!transfer.calendarData) dialog->SetVisiblePage(dialog->mAddressBook->baseWidget());
  }
  dialog->InitBook();
  if (sOnBuilt) sOnBuilt(dialog.get());
  const int result = dialog->Show(dialog.get());
  return result == kDialogOK ? 1 : 0;
}

CExport::CExport(const char *name, Widget parent, VRX_Database &db)
    : BxUIComponent(name), VRX_ExportBook(db), CTabDialog(name, parent)
{
  create(mShell);
}

CExport::~CExport()
{
  if (mTabs) XtRemoveCallback(mTabs, "tabSelectedCallback", CTabDialog::ChangeTabCallback,
                              static_cast<CTabDialog *>(this));
  CExportCalendar *page = mCalendar;
  mCalendar = nullptr;
  delete page;
  CExportAddressBook *abPage = mAddressBook;
  mAddressBook = nullptr;
  delete abPage;
}

void CExport::create(Widget parent)
{
  mForm = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNwidth, 780, XmNheight, 400, XmNresizePolicy,
                           XmRESIZE_GROW, XmNautoUnmanage, False, nullptr);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Export"));
  CUtils::SetWindowTitle(parent, VRX_String("Export"));
  mOk = DialogParts::NewButton(mForm, "btn_ok", "OK", 50, 64, 10, Call<&CExport::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 66, 80, 10, Call<&CExport::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 82, 96, 10, Call<&CExport::DoHelp>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOk, XmNcancelButton, mCancel, nullptr);

  mTabs = XiCreateTabStack(mForm, const_cast<char *>("exportTabStack"), nullptr, 0);
  XtVaSetValues(mTabs, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, XmNbottomAttachment,
                XmATTACH_WIDGET, XmNbottomWidget, mOk, XmNbottomOffset, 10, nullptr);
  XtAddCallback(mTabs, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  mCalendar = new CExportCalendar("exportCalendarPage", VRX_ExportBook::mDatabase);
  mCalendar->create(mTabs);
  CUtils::SetTabLabelString(mCalendar->baseWidget(), VRX_String("Calendar"));
  mCalendar->SetOwnerDialog(this);
  mCalendar->manage();
  mAddressBook = new CExportAddressBook("exportAddressBookPage", VRX_ExportBook::mDatabase);
  mAddressBook->create(mTabs);
  CUtils::SetTabLabelString(mAddressBook->baseWidget(), VRX_String("Address Book"));
  mAddressBook->SetOwnerDialog(this);
  mAddressBook->manage();
  XtManageChild(mTabs);
  XtAddCallback(mForm, XmNhelpCallback, Call<&CExport::DoHelp>, this);
}

void CExport::AfterManageInitialise()
{
  // a single page may never be entered through the tab stack
  if (mCalendar && XtIsManaged(mCalendar->baseWidget()) && !mCalendar->IsInitialised())
    InitializeTab(mCalendar->baseWidget());
  if (mAddressBook && XtIsManaged(mAddressBook->baseWidget()) && !mAddressBook->IsInitialised())
    InitializeTab(mAddressBook->baseWidget());
}

void CExport::HandleError(EError error)
{
  static const struct {
    EError error;
    U16 text;
  } kTexts[] = {{eInvalidRange, 4407}, {eNoAddressBook, 22678}, {eNoFields, 22680}};
  for (const auto &t : kTexts)
    if (t.error == error) CAlert::DisplayError(mShell, t.text, kBlankTitle, 0);
}

void CExport::DoHelp() { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }

void CExport::DoCancel() { SetResult(kDialogCancel); }

void CExport::DoOK()
{
  if (OnOk()) SetResult(kDialogOK);
}

int CExport::ValidateTab(Widget page)
{
  if (mCalendar && page == mCalendar->baseWidget()) return mCalendar->CheckInputs();
  if (mAddressBook && page == mAddressBook->baseWidget()) return mAddressBook->CheckInputs();
  return 0;
}

int CExport::InitializeTab(Widget page)
{
  if (mCalendar && page == mCalendar->baseWidget() && mTransfer) {
    if (!mCalendar->IsInitialised()) mCalendar->InitPage(*mTransfer);
    mCurrentPage = page;
  }
  if (mAddressBook && page == mAddressBook->baseWidget()) {
    if (!mAddressBook->IsInitialised()) mAddressBook->InitPage();
    mCurrentPage = page;
  }
  return 1;
}

int CExport::ReturnCalPage(VRX_ExportCalendarPage *&page)
{
  if (mTransfer == nullptr || !mTransfer->calendarData) return 0;
  page = mCalendar;
  return mCalendar != nullptr;
}

int CExport::ReturnABPage(VRX_ExportABPage *&page)
{
  if (mTransfer == nullptr || !mTransfer->addressBookData) return 0;
  page = mAddressBook;
  return mAddressBook != nullptr;
}

void CExport::EnableOKButton()
{
  if (mOk && !XtIsSensitive(mOk)) XtSetSensitive(mOk, True);
}

void CExport::DisableOKButton()
{
  if (mOk && XtIsSensitive(mOk)) XtSetSensitive(mOk, False);
}

int CExport::ReturnVCalExportObject(VRX_ExportBase *&writer)
{
  writer = new CExportVCalendar(VRX_ExportBook::mDatabase);
  return 0;
}

void CExport::DeleteOutputFile()
{
  if (mTransfer && mTransfer->path.GetSize() != 0) CFile::Remove(mTransfer->path);
}

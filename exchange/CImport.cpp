#include "CImport.h"

#include <Xm/Form.h>
#include <sys/stat.h>

#include <memory>

#include "CAlert.h"
#include "CFile.h"
#include "CImportAddressBook.h"
#include "CImportCalendar.h"
#include "CImportVCalendar.h"
#include "CRemoteUtils.h"
#include "CTransferDialog.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_AutoContext.h"
#include "VRX_Database.h"
#include "VRX_ImportAB.h"
#include "VRX_ImportPrompts.h"
#include "VRX_SharedData.h"
#include "Xi.h"

void (*CImport::sOnBuilt)(CImport *) = nullptr;

namespace {

const U16 kBlankTitle = 1131;
const U16 kHelpTopic = 10139;
const U16 kBadPath = 3588;
const U16 kInvalidType = 4832;
const U16 kCannotRead = 3584;
const U16 kEmptyFile = 22826;
const U16 kSemicolons = 22835;   // read the file with semicolons?
const U16 kOnlyAHeader = 22841;  // a header line over empty records

template <void (CImport::*Handler)()>
void Call(Widget, XtPointer client, XtPointer)
{
  try {
    (static_cast<CImport *>(client)->*Handler)();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

/* Only a regular file is read: a directory, a pipe or a device would stop
** or hang the import. */
bool IsRegularFile(const char *path)
{
  struct stat st;
  return stat(path, &st) != 0 || S_ISREG(st.st_mode);
}

}  // namespace

int CImport::GetImportPath(Widget, VRX_String &path)
{
  VRX_String chosen;
  VRX_ImportPrompts &prompts = VRX_ImportPrompts::Get();
  for (;;) {
    VRX_String start(chosen);
    if (!prompts.ChooseFile(start, chosen)) return 0;
    VRX_String message;
    if (chosen.GetSize() == 0) {
      message.Load(kBadPath);
    } else {
      CFile file(chosen.GetText());
      if (file.IsExecutable() || !IsRegularFile(chosen.GetText())) {
        message.Format(kInvalidType, chosen.GetText());
      } else if (file.IsReadable()) {
        path = chosen;
        return 1;
      } else {
        message.Format(kCannotRead, chosen.GetText());
      }
    }
    prompts.Error(message);
  }
}

int CImport::Display(Widget parent, VRX_XItemMap &agendas, OVIAPI_xAddressBookId *book)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return 0;
  VRX_TransferType transfer;
  transfer.kind = 0;
  transfer.import = 1;
  transfer.calendarData = 0;
  transfer.addressBookData = book ? 1 : 0;
  if (!CTransferDialog::Display(parent, db, transfer)) return 0;
  if (!GetImportPath(parent, transfer.path)) return 0;
  if (transfer.kind == kTransferVCalendar && !VRX_ImportVCalendar::CheckForPossibleVCalFile(transfer.path)) return 0;
  if (IsDelimitedAddressBook(transfer.kind)) {
    const char delimiter = AddressBookDelimiter(transfer.kind);
    if (VRX_ImportAB::CountRecords(transfer.path, delimiter) == 0) {
      VRX_String message;
      message.Format(kEmptyFile, transfer.path.GetText());
      VRX_ImportPrompts::Get().Error(message);
      return 0;
    }
    // a spreadsheet's file of semicolons, chosen as commas or tabs
    if (VRX_ImportAB::SemicolonsSeparate(transfer.path, delimiter)) {
      VRX_String question;
      question.Format(kSemicolons, transfer.path.GetText());
      if (VRX_ImportPrompts::Get().Ask(question)) transfer.kind = kTransferSemicolonAddressBook;
    }
    if (VRX_ImportAB::HoldsOnlyAHeader(transfer.path, AddressBookDelimiter(transfer.kind))) {
      VRX_String message;
      message.Format(kOnlyAHeader, transfer.path.GetText());
      VRX_ImportPrompts::Get().Error(message);
      return 0;
    }
  }

  VRX_AutoContext context(*db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
  if (VRX_SharedData *cache = db->GetSharedData())
    cache->SetViewingContext(&db->GetCurrentItemId(), VRD_WORK_AS_SELF, VRD_VIEW_NONE);
  std::unique_ptr<CImport> dialog(new CImport("CImport", parent, *db));
  dialog->mParent = parent;
  dialog->SetTransferType(&transfer);
  if (!transfer.calendarData) {
    dialog->mCalendar->unmanage();
    dialog->SetVisiblePage(dialog->mAddressBook->baseWidget());
  }
  if (!db->ABFunctionsEnabled() || !transfer.addressBookData) {
    dialog->mAddressBook->unmanage();
    dialog->SetVisiblePage(dialog->mCalendar->baseWidget());
  } else {
    dialog->mAddressBook->SetInput(transfer);
    if (book) dialog->mAddressBook->PreSelectAB(*book);
  }
  dialog->mTargets = agendas;
  if (sOnBuilt) sOnBuilt(dialog.get());
  const int result = dialog->Show(dialog.get());
  return result == kDialogOK ? 1 : 0;
}

CImport::CImport(const char *name, Widget parent, VRX_Database &db)
    : BxUIComponent(name), VRX_Import_Book(db), CTabDialog(name, parent)
{
  create(mShell);
}

CImport::~CImport()
{
  if (mTabs) XtRemoveCallback(mTabs, "tabSelectedCallback", CTabDialog::ChangeTabCallback,
                              static_cast<CTabDialog *>(this));
  CImportCalendar *page = mCalendar;
  mCalendar = nullptr;
  delete page;
  CImportAddressBook *book = mAddressBook;
  mAddressBook = nullptr;
  delete book;
}

void CImport::create(Widget parent)
{
  mForm = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNwidth, 600, XmNheight, 400, XmNresizePolicy,
                           XmRESIZE_GROW, XmNautoUnmanage, False, nullptr);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Import"));
  CUtils::SetWindowTitle(parent, VRX_String("Import"));
  mOk = DialogParts::NewButton(mForm, "btn_ok", "OK", 36, 54, 10, Call<&CImport::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 58, 76, 10, Call<&CImport::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 80, 98, 10, Call<&CImport::DoHelp>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOk, XmNcancelButton, mCancel, nullptr);

  mTabs = XiCreateTabStack(mForm, const_cast<char *>("importTabStack"), nullptr, 0);
  XtVaSetValues(mTabs, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, XmNbottomAttachment,
                XmATTACH_WIDGET, XmNbottomWidget, mOk, XmNbottomOffset, 10, nullptr);
  XtAddCallback(mTabs, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  mCalendar = new CImportCalendar("importCalendarPage", VRX_Import_Book::mDatabase);
  mCalendar->create(mTabs);
  CUtils::SetTabLabelString(mCalendar->baseWidget(), VRX_String("Calendar"));
  mCalendar->SetOwnerDialog(this);
  mCalendar->manage();
  mAddressBook = new CImportAddressBook("importAddressBookPage", VRX_Import_Book::mDatabase);
  mAddressBook->create(mTabs);
  CUtils::SetTabLabelString(mAddressBook->baseWidget(), VRX_String("Address Book"));
  mAddressBook->SetOwnerDialog(this);
  mAddressBook->manage();
  XtManageChild(mTabs);
  XtAddCallback(mForm, XmNhelpCallback, Call<&CImport::DoHelp>, this);
}

void CImport::AfterManageInitialise()
{
  // a single page may never be entered through the tab stack
  if (mCalendar && XtIsManaged(mCalendar->baseWidget()) && !mCalendar->IsInitialised())
    InitializeTab(mCalendar->baseWidget());
  if (mAddressBook && XtIsManaged(mAddressBook->baseWidget()) && !mAddressBook->IsInitialised())
    InitializeTab(mAddressBook->baseWidget());
}

void CImport::HandleError(int code)
{
  static const struct {
    int code;
    U16 text;
  } kTexts[] = {{eInvalidRange, 4407}, {eNoAddressBook, 22678}, {eNoFields, 22679}};
  for (const auto &t : kTexts)
    if (t.code == code) CAlert::DisplayError(mShell, t.text, kBlankTitle, 0);
}

void CImport::DoHelp() { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }

void CImport::DoCancel() { SetResult(kDialogCancel); }

void CImport::DoOK()
{
  if (OnOK()) SetResult(kDialogOK);
}

VRX_ImportPageBase *CImport::GetCurrentPage()
{
  if (mCalendar && mCurrentPage == mCalendar->baseWidget()) return mCalendar;
  if (mAddressBook && mCurrentPage == mAddressBook->baseWidget()) return mAddressBook;
  return nullptr;
}

int CImport::ValidateTab(Widget page)
{
  if (mCalendar && page == mCalendar->baseWidget()) return mCalendar->CheckInputs();
  if (mAddressBook && page == mAddressBook->baseWidget()) return mAddressBook->CheckInputs();
  return 1;
}

int CImport::InitializeTab(Widget page)
{
  if (mCalendar && page == mCalendar->baseWidget()) {
    mCalendar->InitPage();
    mCurrentPage = page;
  }
  if (mAddressBook && page == mAddressBook->baseWidget()) {
    mAddressBook->InitPage();
    mCurrentPage = page;
  }
  return 1;
}

int CImport::ReturnCalPage(VRX_ImportCalendarPage *&page)
{
  if (mTransfer == nullptr || !mTransfer->calendarData || mCalendar == nullptr) return 0;
  page = mCalendar;
  return 1;
}

int CImport::ReturnABPage(VRX_ImportABPage *&page)
{
  page = nullptr;
  if (mTransfer == nullptr || !mTransfer->addressBookData || mAddressBook == nullptr) return 0;
  page = mAddressBook;
  return 1;
}

int CImport::ReturnVCalImportObject(VRX_TransferCalSettings &cal, const VRX_String &path, VRX_ImportBase *&engine)
{
  engine = new CImportVCalendar(mShell, path, mTargets, cal, 1);
  return 0;
}

void CImport::EnableOKButton()
{
  if (mOk && !XtIsSensitive(mOk)) XtSetSensitive(mOk, True);
}

void CImport::DisableOKButton()
{
  if (mOk && XtIsSensitive(mOk)) XtSetSensitive(mOk, False);
}

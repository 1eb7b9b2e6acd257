// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAddBookEntryDlg.h"

#include <Xm/Form.h>
#include <Xm/TabStack.h>
#include <string.h>

#include <memory>

#include "CABEntryParts.h"
#include "CAdBookBusiness.h"
#include "CAdBookGeneral.h"
#include "CAdBookNotes.h"
#include "CAdBookPersonal.h"
#include "CMailMessage.h"
#include "CRemoteUtils.h"
#include "CTextField.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"
#include "Xi.h"
#include "oviapi2.h"

using DialogParts::Forward;

void (*CAddBookEntryDlg::sOnBuilt)(CAddBookEntryDlg *) = nullptr;

namespace {

void TabLabel(Widget page, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(page, "tabLabelString", s, nullptr);
  XmStringFree(s);
}

}  // namespace

int CAddBookEntryDlg::Display(Widget parent, EABEntryDialogMode mode, OVIAPI_AddressBookEntry &entry,
                              const OVIAPI_AddressBook &book)
{
  std::unique_ptr<CAddBookEntryDlg> dialog(new CAddBookEntryDlg("CAddBookEntryDlg", parent, mode));
  dialog->InitDialog(mode);
  dialog->SetInput(entry, book);
  if (dialog->mCurrentPage) dialog->InitializeTab(dialog->mCurrentPage);
  if (sOnBuilt) sOnBuilt(dialog.get());
  if (dialog->Show(dialog.get()) != kDialogOK) return 0;
  dialog->GetOutput(entry);
  return 1;
}

int CAddBookEntryDlg::Display(Widget parent, VRX_Database *db, EABEntryDialogMode mode, OVIAPI_xFHId id,
                              OVIAPI_AddressBookEntry &entry, const OVIAPI_AddressBook &book)
{
  if (db == nullptr) return 0;
  std::unique_ptr<CAddBookEntryDlg> dialog(new CAddBookEntryDlg("CAddBookEntryDlg", parent, mode));
  dialog->InitDialog(mode);
  dialog->SetInput(id, *db, book);
  if (dialog->mCurrentPage) dialog->InitializeTab(dialog->mCurrentPage);
  if (sOnBuilt) sOnBuilt(dialog.get());
  if (dialog->Show(dialog.get()) != kDialogOK) return 0;
  dialog->GetOutput(entry);
  return 1;
}

int CAddBookEntryDlg::Open(Widget parent, EABEntryDialogMode mode, const OVIAPI_xAddressBookId &bookId,
                           const OVIAPI_xFHId &id, OVIAPI_AddressBookEntry &entry)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return 0;
  try {
    OVIAPI_AddressBook book;
    memset(&book, 0, sizeof book);
    db->AddressBookGetById(0, bookId, book);
    if (mode == kNewEntry || ABEntryIdxIsNull(&id)) {
      memset(&entry, 0, sizeof entry);
      entry.xABId = bookId;
      entry.xOwnerId = book.xOwner;
      entry.Security = book.Security;
      return Display(parent, kNewEntry, entry, book);
    }
    return Display(parent, db, mode, id, entry, book);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CAddBookEntryDlg", 100, thrown);
  }
  return 0;
}

CAddBookEntryDlg::CAddBookEntryDlg(const char *name, Widget parent, EABEntryDialogMode mode)
    : BxUIComponent(name), CTabDialog(name, parent), mLastName(nullptr), mFirstName(nullptr),
      mGeneralPage(nullptr), mBusinessPage(nullptr), mPersonalPage(nullptr), mNotesPage(nullptr), mForm(nullptr),
      mLastLabel(nullptr), mFirstLabel(nullptr), mTabStack(nullptr), mHelp(nullptr), mCancel(nullptr), mOk(nullptr),
      mPagesBound(false)
{
  mMode = mode;
  create(mShell);
  mPagesBound = true;
}

CAddBookEntryDlg::~CAddBookEntryDlg()
{
  // Pages going must not be entered by the tab stack.
  if (mTabStack)
    XtRemoveCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  mPagesBound = false;
  delete mLastName;
  delete mFirstName;
  delete mGeneralPage;
  delete mBusinessPage;
  delete mPersonalPage;
  delete mNotesPage;
}

void CAddBookEntryDlg::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, "CAddBookEntryDlg", 640, 560);
  _w = mForm;
  installDestroyHandler();
  XtVaSetValues(mForm, XmNfractionBase, 100, nullptr);
  VRX_String title;
  title.Load(22683);
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  XtAddCallback(mForm, XmNhelpCallback, Forward<CAddBookEntryDlg, &CAddBookEntryDlg::DoContextHelp>, this);

  using CABEntryParts::Place;
  using CABEntryParts::PlaceBeside;
  mLastLabel = CABEntryParts::Label(mForm, "s_lastName", "Last Name:");
  mLastName = CABEntryParts::Field(mForm, "edit_lastName", 40, nullptr);
  PlaceBeside(mLastLabel, mLastName->baseWidget(), 2, 7, 2, 50);
  mFirstLabel = CABEntryParts::Label(mForm, "s_firstName", "First Name:");
  mFirstName = CABEntryParts::Field(mForm, "edit_firstName", 32, nullptr);
  PlaceBeside(mFirstLabel, mFirstName->baseWidget(), 2, 7, 52, 98);

  mOk = DialogParts::NewButton(mForm, "btn_ok", "OK", 10, 30, 5, Forward<CAddBookEntryDlg, &CAddBookEntryDlg::DoOK>,
                               this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 40, 60, 5,
                                   Forward<CAddBookEntryDlg, &CAddBookEntryDlg::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 90, 5,
                                 Forward<CAddBookEntryDlg, &CAddBookEntryDlg::DoHelp>, this);
  XtVaSetValues(mForm, XmNcancelButton, mCancel, nullptr);

  mTabStack = XiCreateTabStack(mForm, const_cast<char *>("tabStack"), nullptr, 0);
  XtVaSetValues(mTabStack, XmNtopAttachment, XmATTACH_POSITION, XmNtopPosition, 9, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOk, XmNbottomOffset, 10, nullptr);
  mGeneralPage = new CAdBookGeneral("tab_general");
  mGeneralPage->create(mTabStack);
  TabLabel(mGeneralPage->baseWidget(), "General");
  mBusinessPage = new CAdBookBusiness("tab_business");
  mBusinessPage->create(mTabStack);
  TabLabel(mBusinessPage->baseWidget(), "Business");
  mPersonalPage = new CAdBookPersonal("tab_personal");
  mPersonalPage->create(mTabStack);
  TabLabel(mPersonalPage->baseWidget(), "Personal");
  mNotesPage = new CAdBookNotes("tab_notes");
  mNotesPage->create(mTabStack);
  TabLabel(mNotesPage->baseWidget(), "Notes");
  for (BxUIComponent *page : {static_cast<BxUIComponent *>(mGeneralPage), static_cast<BxUIComponent *>(mBusinessPage),
                              static_cast<BxUIComponent *>(mPersonalPage), static_cast<BxUIComponent *>(mNotesPage)})
    page->manage();
  XtAddCallback(mTabStack, "tabSelectedCallback", Forward<CAddBookEntryDlg, &CAddBookEntryDlg::DoTabSelect>, this);
  XtManageChild(mTabStack);
  SetCCLPages(mGeneralPage, mBusinessPage, mPersonalPage, mNotesPage);
}

void CAddBookEntryDlg::DoTabSelect(Widget, XtPointer, XtPointer call)
{
  ChangeTab(static_cast<XmTabStackCallbackStruct *>(call));
}

void CAddBookEntryDlg::InitDialog(EABEntryDialogMode mode)
{
  const int modifiable = mode != kViewEntry;
  mLastName->SetModifiable(modifiable);
  mFirstName->SetModifiable(modifiable);
  if (mode == kNewEntry) SetVisiblePage(mGeneralPage->baseWidget());
  static const unsigned short words[] = {22325, 22324, 22326};
  VRX_String word, rest;
  word.Load(words[mode < 0 || mode > 2 ? 0 : mode]);
  rest.Load(22683);
  CUtils::SetWindowTitle(mShell, word + " " + rest);
  VRX_AddrBookEntryBook::InitDialog(mode);
  mGeneralPage->CheckMode();
  mBusinessPage->CheckMode();
  mPersonalPage->CheckMode();
  mNotesPage->CheckMode();
}

void CAddBookEntryDlg::SetData()
{
  // The data layer keeps an empty last name as one space.
  mLastName->SetString(strcmp(mRecord.LastName, " ") == 0 ? "" : mRecord.LastName);
  mFirstName->SetString(mRecord.FirstName);
}

int CAddBookEntryDlg::GetData()
{
  VRX_String text;
  mLastName->GetString(text);
  memset(mRecord.LastName, 0, sizeof mRecord.LastName);
  strncpy(mRecord.LastName, text.GetText(), sizeof mRecord.LastName - 1);
  mFirstName->GetString(text);
  memset(mRecord.FirstName, 0, sizeof mRecord.FirstName);
  strncpy(mRecord.FirstName, text.GetText(), sizeof mRecord.FirstName - 1);
  return 1;
}

void CAddBookEntryDlg::GetNames(VRX_String &last, VRX_String &first)
{
  mLastName->GetString(last);
  mFirstName->GetString(first);
}

void CAddBookEntryDlg::MailMessage(const OVIAPI_xInstanceId &instance, VRX_String &caption, unsigned long flags)
{
  CMailMessage::Display(mShell, &instance.xEventId, &instance, caption, (U32)flags);
}

VRX_ABPageBase *CAddBookEntryDlg::GetTabClass(Widget page)
{
  if (!mPagesBound || page == nullptr) return nullptr;
  if (page == mGeneralPage->baseWidget()) return mGeneralPage;
  if (page == mBusinessPage->baseWidget()) return mBusinessPage;
  if (page == mPersonalPage->baseWidget()) return mPersonalPage;
  if (page == mNotesPage->baseWidget()) return mNotesPage;
  return nullptr;
}

int CAddBookEntryDlg::CurrentTab()
{
  VRX_ABPageBase *page = GetTabClass(mCurrentPage);
  if (page == nullptr) return -1;
  if (page == mGeneralPage) return kGeneralTab;
  if (page == mBusinessPage) return kBusinessTab;
  if (page == mPersonalPage) return kPersonalTab;
  return kNotesTab;
}

int CAddBookEntryDlg::ValidateTab(Widget page) { return GetPageData(GetTabClass(page)); }

int CAddBookEntryDlg::InitializeTab(Widget page)
{
  SetPageData(GetTabClass(page));
  return 1;
}

void CAddBookEntryDlg::AfterManageInitialise()
{
  if (mFirstName) XmProcessTraversal(mFirstName->GetTextWidget(), XmTRAVERSE_CURRENT);
}

void CAddBookEntryDlg::DoHelp(Widget, XtPointer, XtPointer)
{
  const unsigned short topic = HelpTopic(mMode, CurrentTab());
  if (topic) CRemoteUtils::ShowHelp(topic);
}

void CAddBookEntryDlg::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

void CAddBookEntryDlg::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void CAddBookEntryDlg::DoOK(Widget, XtPointer, XtPointer)
{
  if (mCurrentPage && !ValidateTab(mCurrentPage)) return;
  // A failed save was shown: the dialog stays open with what was typed.
  if (!OnOK()) return;
  SetResult(kDialogOK);
}

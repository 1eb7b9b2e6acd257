// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAccRights.h"

#include <Xm/Form.h>
#include <Xm/TabStack.h>

#include <memory>

#include "CAccRPages.h"
#include "CMenu.h"
#include "CNameCtrl.h"
#include "CRemoteUtils.h"
#include "CSearchMany.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"
#include "Xi.h"
#include "oviapi2.h"

using DialogParts::Forward;

void (*CAccRights::sOnBuilt)(CAccRights *) = nullptr;

namespace {

enum { kNameSearch = 33, kNameResolved = 36, kRowSelected = 21, kRowActivated = 25 };
// help topics: designate, viewing, tasks, scheduling
const unsigned short kHelpTopics[] = {10001, 10004, 10003, 10002};

void TabLabel(Widget page, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(page, "tabLabelString", s, nullptr);
  XmStringFree(s);
}

bool IsNull(const OVIAPI_xItemId &id) { return id.ItemId == 0 && id.NodeId == 0; }

}  // namespace

void CAccRights::Display(Widget parent)
{
  if (VRX_Database::sDB == nullptr) return;
  std::unique_ptr<CAccRights> dialog(new CAccRights("Access Rights", parent));
  if (sOnBuilt) sOnBuilt(dialog.get());
  dialog->Show(dialog.get());
}

void CAccRights::Install() { CMenu::SetCommandHandler(ACCESSRIGHTS, Run); }

int CAccRights::Run(MENU_COMMAND command, Widget, Widget shell)
{
  if (command != ACCESSRIGHTS || VRX_Database::sDB == nullptr) return 0;
  // A failure ends the dialog; Xt never sees the exception.
  try {
    Display(shell);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CAccRights", 100, thrown);
  }
  return 0;
}

CAccRights::CAccRights(const char *name, Widget parent)
    : BxUIComponent(name), CTabDialog(name, parent), VRX_AccR_Book(*VRX_Database::sDB)
{
  create(mShell);
  mDesig->InitPage(this);
  mView->InitPage(this);
  mTasks->InitPage(this);
  mSched->InitPage(this);
  mPagesBound = true;
  // A tab stack that chose its first page by itself shows it now.
  if (mCurrentPage) {
    InitializeTab(mCurrentPage);
    RowSelected();
  }
}

CAccRights::~CAccRights()
{
  // Pages going must not be entered by the tab stack.
  if (mTabStack)
    XtRemoveCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  mPagesBound = false;
  delete mNameCtrl;
  mNameCtrl = nullptr;
  delete mList;
  mList = nullptr;
  delete mDesig;
  delete mView;
  delete mTasks;
  delete mSched;
  mDesig = nullptr;
  mView = nullptr;
  mTasks = nullptr;
  mSched = nullptr;
}

void CAccRights::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, "CAccRights", 780, 570);
  _w = mForm;
  installDestroyHandler();
  XtVaSetValues(mForm, XmNfractionBase, 100, nullptr);
  const VRX_String title("Access Rights");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);

  mOk = DialogParts::NewButton(mForm, "btn_ok", "OK", 10, 30, 5, Forward<CAccRights, &CAccRights::DoOk>, this);
  mCancel =
      DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 40, 60, 5, Forward<CAccRights, &CAccRights::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 90, 5, Forward<CAccRights, &CAccRights::DoHelp>, this);
  mDelete = DialogParts::NewButton(mForm, "btn_delete", "Delete...", 70, 99, 0,
                                   Forward<CAccRights, &CAccRights::DoDelete>, this);
  XtVaSetValues(mDelete, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOk, XmNbottomOffset, 10,
                XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 70, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 10, nullptr);
  XtSetSensitive(mDelete, False);
  XtVaSetValues(mForm, XmNdefaultButton, mOk, XmNcancelButton, mCancel, nullptr);

  mTabStack = XiCreateTabStack(mForm, const_cast<char *>("tabStack"), nullptr, 0);
  XtVaSetValues(mTabStack, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, XmNbottomAttachment,
                XmATTACH_POSITION, XmNbottomPosition, 60, nullptr);
  mDesig = new CAccRDesig("tab_designate");
  mDesig->create(mTabStack);
  TabLabel(mDesig->baseWidget(), "Designate");
  mView = new CAccRView("tab_viewing");
  mView->create(mTabStack);
  TabLabel(mView->baseWidget(), "Viewing");
  mTasks = new CAccRTask("tab_tasks");
  mTasks->create(mTabStack);
  TabLabel(mTasks->baseWidget(), "Tasks");
  mSched = new CAccRScheduling("tab_scheduling");
  mSched->create(mTabStack);
  TabLabel(mSched->baseWidget(), "Scheduling");

  mNameCtrl = new CNameSearch("nc_addPerson");
  mNameCtrl->create(mForm);
  XtVaSetValues(mNameCtrl->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mTabStack, XmNtopOffset,
                10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 10, nullptr);
  mNameCtrl->manage();

  mList = new TListBox<OVIAPI_xItemId>("list_people");
  mList->create(mForm);
  mList->manage();
  XtVaSetValues(mList->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mNameCtrl->baseWidget(),
                XmNtopOffset, 5, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                XmATTACH_WIDGET, XmNrightWidget, mDelete, XmNrightOffset, 5, XmNbottomAttachment, XmATTACH_WIDGET,
                XmNbottomWidget, mOk, XmNbottomOffset, 10, nullptr);
  mList->Initialize();
  mList->SetSorting(1, nullptr);
  mList->SetSelectionPolicy(LB::kBrowse);

  InitDialog();
  mList->AddListener(this);
  mNameCtrl->AddListener(this);
  mNameCtrl->SetMaxLength(255);
  if (mList->CountItems() > 0) mList->SetCurrentSelection(0);
  XtAddCallback(mForm, XmNhelpCallback, Forward<CAccRights, &CAccRights::DoContextHelp>, this);

  for (BxUIComponent *page : {static_cast<BxUIComponent *>(mDesig), static_cast<BxUIComponent *>(mView),
                              static_cast<BxUIComponent *>(mTasks), static_cast<BxUIComponent *>(mSched)})
    page->manage();
  if (!(VRX_AccR_Book::mDatabase.GetApiLevel() >= 3 && VRX_AccR_Book::mDatabase.GetConnectionMode() == 2)) mTasks->unmanage();
  XtAddCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  XtManageChild(mTabStack);
}

// ---- the book's widgets ----

VRX_TListBox<OVIAPI_xItemId> *CAccRights::GetItemList() { return mList; }
VRX_NameCtrl *CAccRights::GetNameCtrl() { return mNameCtrl; }
int CAccRights::DisplaySearchDialog(VRX_XItemMap &map) { return CSearchMany::Display(mForm, map, 0, 5, 1); }
VRX_AccR_PageBase *CAccRights::GetCurrentPage() { return GetTabClass(mCurrentPage); }

VRX_AccR_PageBase *CAccRights::GetTabClass(Widget page)
{
  if (!mPagesBound || page == nullptr) return nullptr;
  if (page == mDesig->baseWidget()) return mDesig;
  if (page == mView->baseWidget()) return mView;
  if (page == mTasks->baseWidget()) return mTasks;
  if (page == mSched->baseWidget()) return mSched;
  return nullptr;
}

// ---- tabs ----

int CAccRights::ChangeTab(_XmTabStackCallbackStruct *data)
{
  const bool first = mCurrentPage == nullptr;
  const int result = CTabDialog::ChangeTab(data);
  if (first && mPagesBound) RowSelected();
  return result;
}

int CAccRights::ValidateTab(Widget page) { return GetDataFromPage(GetTabClass(page)); }
int CAccRights::InitializeTab(Widget page) { return PutDataIntoPage(GetTabClass(page)); }

void CAccRights::ResizeDialog()
{
  if (mList) mList->AdjustAfterResize();
}

void CAccRights::AfterManageInitialise()
{
  if (mNameCtrl) mNameCtrl->FocusOnEditField();
}

// ---- messages and buttons ----

void CAccRights::RowSelected()
{
  OnItemSelect();
  const OVIAPI_xItemId grantee = GetCurrentGrantee();
  // The default entry's null identifier lives on no node of the user's.
  const int remote = IsNull(grantee) || VRX_AccR_Book::mDatabase.IsItemRemote(grantee);
  mDesig->EnableDesignateArea(!remote);
  unsigned long mask = 0;
  int defaultEntry = 0, useDefaults = 0;
  GetCurrentItemSec(eDesignate, mask, defaultEntry, useDefaults);
  XtSetSensitive(mDelete, defaultEntry ? False : True);
}

void CAccRights::ListenToMessage(mID message, void *param)
{
  try {
    if (param == mNameCtrl && message == kNameResolved) return OnNameCtrl();
    if (param == mNameCtrl && message == kNameSearch) return OnSearch();
    if (param == mList && mList && message == kRowSelected) return RowSelected();
    if (param == mList && message == kRowActivated) {
      if (!IsNull(GetCurrentGrantee())) DialogParts::Press(mDelete);
      return;
    }
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CAccRights", 200, thrown);
    return;
  }
  CTabDialog::ListenToMessage(message, param);
}

void CAccRights::DoOk(Widget, XtPointer, XtPointer)
{
  if (mCurrentPage && !ValidateTab(mCurrentPage)) return;
  OnOk();
  SetResult(kDialogOK);
}

void CAccRights::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CAccRights::DoDelete(Widget, XtPointer, XtPointer) { OnDelete(); }

void CAccRights::DoHelp(Widget, XtPointer, XtPointer)
{
  VRX_AccR_PageBase *page = GetCurrentPage();
  if (page == nullptr) return;
  const int index = page == mDesig ? 0 : page == mView ? 1 : page == mTasks ? 2 : 3;
  CRemoteUtils::ShowHelp(mShell, kHelpTopics[index]);
}

void CAccRights::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

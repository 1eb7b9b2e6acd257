// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "COfflinePrefs.h"

#include <Xm/Form.h>

#include <memory>

#include "CAgendaPrefsParts.h"
#include "CMenu.h"
#include "COPPageLists.h"
#include "COPPageSettings.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_AutoContext.h"
#include "VRX_Except.h"
#include "Xi.h"

using namespace AgendaPrefsParts;
using DialogParts::Forward;

namespace {

// help topics in tab order: location, download, people, groups, reconcile, address books
const unsigned short kHelpTopics[COfflinePrefs::kPages] = {10164, 10162, 10165, 10163, 10170, 10266};
const char *const kTabLabels[COfflinePrefs::kPages] = {"Location", "Download", "Participants",
                                                       "Groups",   "Reconcile", "Address Books"};

}  // namespace

int COfflinePrefs::Display(Widget parent)
{
  if (VRX_Database::sDB == nullptr) return 0;
  VRX_AutoContext context(*VRX_Database::sDB, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
  std::unique_ptr<COfflinePrefs> dialog(new COfflinePrefs("Off-line Preferences", parent));
  dialog->InitDialog();
  return dialog->Show(dialog.get()) == kDialogOK ? 1 : 0;
}

void COfflinePrefs::Install() { CMenu::SetCommandHandler(OFFLINEPREFS, Run); }

int COfflinePrefs::Run(MENU_COMMAND command, Widget, Widget shell)
{
  if (command != OFFLINEPREFS || VRX_Database::sDB == nullptr) return 0;
  try {
    Display(shell);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("COfflinePrefs", 200, thrown);
  }
  return 0;
}

COfflinePrefs::COfflinePrefs(const char *name, Widget parent)
    : BxUIComponent(name), CTabDialog(name, parent), VRX_OfflinePrefsDlog(*VRX_Database::sDB)
{
  create(mShell);
  mPagesBound = true;
  // The first page was selected while the pages were built.
  if (!mCurrentPage) mCurrentPage = mLocation->baseWidget();
  InitializeTab(mCurrentPage);
}

COfflinePrefs::~COfflinePrefs()
{
  mPagesBound = false;
  if (mTabStack)
    XtRemoveCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  if (mForm) XtRemoveEventHandler(mForm, StructureNotifyMask, False, ResizeHandler, this);
  delete mLocation;
  delete mDownload;
  delete mPeople;
  delete mGroups;
  delete mReconcile;
  delete mBooks;
}

void COfflinePrefs::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, "COfflinePrefs", 560, 440);
  _w = mForm;
  installDestroyHandler();
  XtVaSetValues(mForm, XmNfractionBase, 100, nullptr);
  const VRX_String title("Off-line Preferences");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  Widget ok = DialogParts::NewButton(mForm, "btn_ok", "OK", 11, 34, 10, Forward<COfflinePrefs, &COfflinePrefs::DoOk>,
                                     this);
  Widget cancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 39, 62, 10,
                                         Forward<COfflinePrefs, &COfflinePrefs::DoCancel>, this);
  DialogParts::NewButton(mForm, "btn_help", "Help", 67, 90, 10, Forward<COfflinePrefs, &COfflinePrefs::DoHelp>, this);
  mTabStack = TabStackAbove(mForm, cancel, this);
  XtVaSetValues(mTabStack, XmNtopOffset, 10, XmNleftOffset, 10, XmNrightOffset, 10, nullptr);

  mLocation = new COPPageLocation("tab_location");
  mDownload = new COPPageDownload("tab_download");
  mPeople = new COPPagePeople("tab_people");
  mGroups = new COPPageGroups("tab_groups");
  mReconcile = new COPPageReconcile("tab_reconciliation");
  mBooks = new COPPageABDownload("tab_ABDownload");
  BxUIComponent *components[kPages] = {mLocation, mDownload, mPeople, mGroups, mReconcile, mBooks};
  VRX_OPPageBase *logic[kPages] = {mLocation, mDownload, mPeople, mGroups, mReconcile, mBooks};
  for (int i = 0; i < kPages; i++) {
    mPageComponents[i] = components[i];
    mPageLogic[i] = logic[i];
  }
  mLocation->create(mTabStack);
  mDownload->create(mTabStack);
  mPeople->create(mTabStack);
  mGroups->create(mTabStack);
  mReconcile->create(mTabStack);
  mBooks->create(mTabStack);
  for (int i = 0; i < kPages; i++) {
    TabLabel(mPageComponents[i]->baseWidget(), kTabLabels[i]);
    mPageComponents[i]->manage();
  }
  // The address books' tab is never shown.
  mBooks->unmanage();
  XtVaSetValues(mForm, XmNdefaultButton, ok, XmNcancelButton, cancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, Forward<COfflinePrefs, &COfflinePrefs::DoContextHelp>, this);
  XtAddEventHandler(mForm, StructureNotifyMask, False, ResizeHandler, this);
}

void COfflinePrefs::InitDialog()
{
  for (int i = 0; i < kShownPages; i++) mPageLogic[i]->InitPage();
}

VRX_OPPageBase *COfflinePrefs::GetTabClass(Widget page)
{
  if (!mPagesBound || !page) return nullptr;
  for (int i = 0; i < kPages; i++)
    if (mPageComponents[i] && page == mPageComponents[i]->baseWidget()) return mPageLogic[i];
  return nullptr;
}

int COfflinePrefs::ValidateTab(Widget page) { return GetDataFromPage(GetTabClass(page)); }

int COfflinePrefs::InitializeTab(Widget page)
{
  PutDataIntoPage(GetTabClass(page));
  return 1;
}

void COfflinePrefs::ResizeDialog()
{
  mGroups->ResizeDialog();
  mPeople->ResizeDialog();
}

void COfflinePrefs::ResizeHandler(Widget, XtPointer client, XEvent *event, Boolean *)
{
  if (event->type != ConfigureNotify) return;
  try {
    static_cast<COfflinePrefs *>(client)->ResizeDialog();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

void COfflinePrefs::DoOk(Widget, XtPointer, XtPointer)
{
  if (mCurrentPage && !ValidateTab(mCurrentPage)) return;
  int refused = -1;
  if (!CommitAndStore(mPageLogic, kShownPages, refused)) {
    // The page that refused is shown; nothing after it was committed.
    if (refused >= 0 && mPageComponents[refused]->baseWidget() != mCurrentPage)
      XiTabStackSelectTab(mPageComponents[refused]->baseWidget(), True);
    return;
  }
  SetResult(kDialogOK);
}

void COfflinePrefs::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void COfflinePrefs::DoHelp(Widget, XtPointer, XtPointer)
{
  VRX_OPPageBase *page = GetTabClass(mCurrentPage);
  for (int i = 0; i < kPages; i++)
    if (page && page == mPageLogic[i]) CRemoteUtils::ShowHelp(mShell, kHelpTopics[i]);
}

void COfflinePrefs::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CGenPrefs.h"

#include <Xm/Form.h>
#include <initializer_list>
#include <Xm/TabStack.h>

#include <memory>

#include "CApplication.h"
#include "CGenPrefsPages.h"
#include "CGenPrefsWidgets.h"
#include "CMenu.h"
#include "CRemoteUtils.h"
#include "CSchedPrefsDlog.h"
#include "CStatusBar.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"
#include "Xi.h"

using DialogParts::Forward;

void (*CGenPrefs::sOnBuilt)(CGenPrefs *) = nullptr;

void CGenPrefs::Display(Widget parent)
{
  if (VRX_Database::sDB == nullptr) return;
  std::unique_ptr<CGenPrefs> dialog(new CGenPrefs("CGenPrefs", parent));
  if (sOnBuilt) sOnBuilt(dialog.get());
  dialog->Show(dialog.get());
}

void CGenPrefs::Install()
{
  CMenu::SetCommandHandler(GENERALPREFS, Run);
  CMenu::SetCommandHandler(SCHEDULING, Run);
}

int CGenPrefs::Run(MENU_COMMAND command, Widget, Widget shell)
{
  if (VRX_Database::sDB == nullptr) return 0;
  // A failure ends the dialog; Xt never sees the exception.
  try {
    if (command == GENERALPREFS)
      Display(shell);
    else if (command == SCHEDULING)
      CSchedPrefsDlog::Display(shell);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CGenPrefs", 100, thrown);
  }
  return 0;
}

CGenPrefs::CGenPrefs(const char *name, Widget parent)
    : BxUIComponent(name), CTabDialog(name, parent), VRX_GenPrefsDlog(*VRX_Database::sDB)
{
  create(mShell);
  mPagesReady = true;
  // The page the tab stack chose by itself is filled now.
  if (mCurrentPage == nullptr) mCurrentPage = mName->baseWidget();
  InitializeTab(mCurrentPage);
}

CGenPrefs::~CGenPrefs()
{
  // Pages going must not be entered by the tab stack.
  if (mTabStack)
    XtRemoveCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  mPagesReady = false;
  delete mName;
  delete mDate;
  delete mMail;
  delete mZone;
  mName = nullptr;
  mDate = nullptr;
  mMail = nullptr;
  mZone = nullptr;
}

void CGenPrefs::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, "CGenPrefs", 600, 450);
  _w = mForm;
  installDestroyHandler();
  XtVaSetValues(mForm, XmNfractionBase, 100, nullptr);
  const VRX_String title("General Preferences");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);

  mOk = DialogParts::NewButton(mForm, "btn_ok", "OK", 10, 30, 5, Forward<CGenPrefs, &CGenPrefs::DoOk>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 40, 60, 5, Forward<CGenPrefs, &CGenPrefs::DoCancel>,
                                   this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 90, 5, Forward<CGenPrefs, &CGenPrefs::DoHelp>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOk, XmNcancelButton, mCancel, nullptr);

  mTabStack = XiCreateTabStack(mForm, const_cast<char *>("tabstack"), nullptr, 0);
  XtVaSetValues(mTabStack, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 5, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 5, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 5, XmNbottomAttachment,
                XmATTACH_WIDGET, XmNbottomWidget, mCancel, XmNbottomOffset, 5, nullptr);
  mName = new CGenPrefsName("tab_name");
  mName->create(mTabStack);
  GenPrefsParts::SetTabLabel(mName->baseWidget(), "Name");
  mDate = new CGenPrefsDate("tab_dateTime");
  mDate->create(mTabStack);
  GenPrefsParts::SetTabLabel(mDate->baseWidget(), "Date and Time");
  mMail = new CGenPrefsMail("tab_mail");
  mMail->create(mTabStack);
  GenPrefsParts::SetTabLabel(mMail->baseWidget(), "Mail Client");
  mZone = new CGenPrefsTimeZone("tab_timeZone");
  mZone->create(mTabStack);
  GenPrefsParts::SetTabLabel(mZone->baseWidget(), "Time Zone");
  for (BxUIComponent *page : {static_cast<BxUIComponent *>(mName), static_cast<BxUIComponent *>(mDate),
                              static_cast<BxUIComponent *>(mMail), static_cast<BxUIComponent *>(mZone)})
    page->manage();
  mMail->unmanage();
  XtAddCallback(mForm, XmNhelpCallback, Forward<CGenPrefs, &CGenPrefs::DoContextHelp>, this);
  XtAddCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  XtManageChild(mTabStack);
}

VRX_GPPageBase *CGenPrefs::GetTabClass(Widget page)
{
  if (page == nullptr) return nullptr;
  if (mName && page == mName->baseWidget()) return mName;
  if (mDate && page == mDate->baseWidget()) return mDate;
  if (mMail && page == mMail->baseWidget()) return mMail;
  if (mZone && page == mZone->baseWidget()) return mZone;
  return nullptr;
}

int CGenPrefs::ValidateTab(Widget page)
{
  if (!mPagesReady) return 1;
  return GetPageData(GetTabClass(page));
}

int CGenPrefs::InitializeTab(Widget page)
{
  if (!mPagesReady) return 1;
  SetPageData(GetTabClass(page));
  return 1;
}

void CGenPrefs::ResizeDialog()
{
  if (mZone) mZone->ResizeDialog();
}

void CGenPrefs::DoOk(Widget, XtPointer, XtPointer)
{
  if (mCurrentPage && !ValidateTab(mCurrentPage)) return;
  try {
    Update();
  } catch (int thrown) {
    // The stores keep what they held; the user may try again or cancel.
    CApplication::ReportCallbackException("CGenPrefs", thrown);
    return;
  }
  CStatusBar::RestartTimers();
  SetResult(kDialogOK);
}

void CGenPrefs::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void CGenPrefs::DoHelp(Widget, XtPointer, XtPointer)
{
  static const unsigned short kTopics[] = {10132, 10125, 10130, 10133};
  VRX_GPPageBase *page = GetTabClass(mCurrentPage);
  if (page == nullptr) return;
  const int index = page == static_cast<VRX_GPPageBase *>(mName)   ? 0
                    : page == static_cast<VRX_GPPageBase *>(mDate) ? 1
                    : page == static_cast<VRX_GPPageBase *>(mMail) ? 2
                                                                    : 3;
  CRemoteUtils::ShowHelp(mShell, kTopics[index]);
}

void CGenPrefs::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

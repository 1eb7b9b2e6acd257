/* The group window and what the group-agenda commands open through it. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CGroupWindow.h"

#include <Xm/Form.h>

#include <algorithm>

#include "CAgendaObject.h"
#include "CApplication.h"
#include "CArrows.h"
#include "CGroupFrame.h"
#include "CIconTable.h"
#include "CMenu.h"
#include "CMenuCommand.h"
#include "COpenGroupOrDesignate.h"
#include "CSelectDesignate.h"
#include "CShowUsers.h"
#include "VRX_AutoContext.h"
#include "VRX_DataView.h"

CGroupWindow::CGroupWindow(const char *name, const VRX_XItemMap &members, const OVIAPI_xItemId &owner,
                           VRD_WORK_MODE mode, char iconic, int show, const XRectangle &geometry)
    : CAgendaWindow(name), mGroupFrame(nullptr), mGroupContextItemId(owner)
{
  InitialiseWindow((VRD_VIEW_TYPE)VRX_GroupFrame::kViewType, owner, mode, iconic, show, geometry);
  SetViewType((VRD_VIEW_TYPE)VRX_GroupFrame::kViewType);
  for (MENU_COMMAND c : {VIEWDAY, VIEWWEEK, VIEWMONTH, NEWTASK, RESTOREGRID, FINDENTRY})
    CMenu::SetCommandVisibility(this, c, 0, 3);
  CMenu::SetCommandStatus(this, CHANGEGROUP, 1);
  CustomizeGroupWindow(members, owner, mode);
  sAgendaWindows.insert(sAgendaWindows.begin(), this);
}

CGroupWindow::~CGroupWindow()
{
  SetCurrentFrame(nullptr);
  delete mGroupFrame;
  mGroupFrame = nullptr;
}

void CGroupWindow::CustomizeGroupWindow(const VRX_XItemMap &members, const OVIAPI_xItemId &owner,
                                        VRD_WORK_MODE mode)
{
  CApplication *app = CApplication::GetApp();
  if (CIconTable *icons = app ? app->GetIconTable() : nullptr) {
    Pixmap pixmap = 0, mask = 0;
    icons->IconNameToTransPixmap(192, pixmap, mask);
    if (pixmap && GetShell())
      XtVaSetValues(GetShell(), XmNiconPixmap, pixmap, XmNiconMask, mask, nullptr);
  }
  ItemSelected(nullptr);
  VRX_Database &db = GetDatabaseRef();
  mGroupFrame = new CGroupFrame("CGroupFrame", GetFrame(), this, members, owner, mode);
  SetCurrentFrame(mGroupFrame);
  {
    VRX_AutoContext context(db, owner, mode, (VRD_VIEW_TYPE)VRX_GroupFrame::kViewType);
    FocusInEvent();
    mGroupFrame->Initialise();
    if (VRX_SharedData *cache = db.GetSharedData())
      cache->RefreshViews((VRX_DataView *)nullptr, 1);
  }
  for (MENU_COMMAND c : {VIEWWEEK, VIEWMONTH, RESTOREGRID})
    CMenu::SetCommandVisibility(this, c, 0, 3);
  for (MENU_COMMAND c : {INCREASESPACING, DECREASESPACING, CHANGEGROUP})
    CMenu::SetCommandVisibility(this, c, 1, 3);
  mGroupFrame->manage();
  if (mArrows)
    mArrows->SetVisibility(1);
  mGroupFrame->SetUpGrid();
  mCanCreateTasks = 0;
  mCanBook = mGroupFrame->CanBook();
  const bool allowed = IsPersonSignedIn();
  for (MENU_COMMAND c : {NEWEVENT, NEWDAYEVENT, NEWNOTE})
    CMenu::SetCommandStatus(this, c, mCanBook && allowed);
  CMenu::SetCommandStatus(this, NEWTASK, 0);
  CMenu::SetCommandStatus(this, INCREASESPACING, allowed);
  CMenu::SetCommandStatus(this, DECREASESPACING, allowed);
  for (MENU_COMMAND c : {FORWARD, DATEBACK, FASTBACK, FASTFORWARD})
    CMenu::SetCommandStatus(this, c, 1);
  mGroupFrame->SetFrameCaption();
  SetupTranslations(GetShell(), nullptr);
}

CGroupWindow *CGroupWindow::GetGroupWindow(Widget w)
{
  CAgendaWindow *window = CAgendaWindow::GetAgendaWindow(w);
  return dynamic_cast<CGroupWindow *>(window);
}

void CGroupWindow::ChangeGroup()
{
  if (mGroupFrame)
    mGroupFrame->ChangeGroup();
}

void CGroupWindow::CreateNewEntry(U32 start, U32 duration, U16 kind)
{
  VRX_String title;
  title.Load(21132);
  VRX_XItemMap members;
  if (mGroupFrame)
    members = mGroupFrame->GetMembers();
  CAgendaWindow::CreateNewEntry(start, duration, title, kind, members);
}

void CGroupWindow::Paste()
{
  CAgendaClipboard *clipboard = CAgendaObject::GetClipboard();
  if (GetTextTarget() || !clipboard || !mGroupFrame) {
    CWindow::Paste();
    return;
  }
  VRX_XItemMap members;
  members = mGroupFrame->GetMembers();
  clipboard->PasteEntries(GetShell(), members);
}

// ---- what the group-agenda commands ask ----

int CGroupAgendaWindows::ChooseMembers(Widget shell, int mode, const OVIAPI_xItemId &user, VRX_XItemMap &members,
                                       int &isGroup)
{
  const VRX_SelGrpAgendaDlog::ESelGrpAgendaMode dialogMode =
      mode == kGroupAgendaMode ? VRX_SelGrpAgendaDlog::eOpenGroupView : VRX_SelGrpAgendaDlog::eActAsDesignate;
  return COpenGroupOrDesignate::Display(shell, members, user, dialogMode, 1, isGroup);
}

int CGroupAgendaWindows::ChooseDesignator(Widget shell, VRX_XItemMap &designators, OVIAPI_xItemId &chosen)
{
  return CSelectDesignate::Display(shell, designators, chosen);
}

void CGroupAgendaWindows::ShowRefused(Widget shell, VRX_XItemMap &refused, unsigned short titleId,
                                      unsigned short messageId)
{
  CShowUsers::Display(shell, refused, titleId, messageId);
}

CWindow *CGroupAgendaWindows::OpenGroupWindow(VRX_XItemMap &members, const OVIAPI_xItemId &user,
                                              VRD_WORK_MODE workMode)
{
  if (!VRX_Database::sDB)
    return nullptr;
  XRectangle none = {0, 0, 0, 0};
  CGroupWindow *window = new CGroupWindow("CGroupWindow", members, user, workMode, 0, 1, none);
  const auto &all = CAgendaWindow::GetAgendaWindows();
  return std::find(all.begin(), all.end(), window) != all.end() ? window : nullptr;
}

/* The agenda window: construction, its frames, views and messages. */
#include "CAgendaWindow.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <algorithm>

#include "CApplication.h"
#include "CArrows.h"
#include "CCommandHooks.h"
#include "CDayWeekFrames.h"
#include "CMonthFrame.h"
#include "CNoteListBox.h"
#include "CIconTable.h"
#include "CMenu.h"
#include "CMenuCommand.h"
#include "CUtils.h"
#include "VRX_AutoContext.h"
#include "VRX_DataView.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_AgendaServices.h"
#include "VRX_Except.h"
#include "VRX_PagesToPrint.h"
#include "VRX_SharedData.h"
#include "VRX_StringMotif.h"

std::vector<CAgendaWindow *> CAgendaWindow::sAgendaWindows;

namespace {
const char kModule[] = "CAgendaWindow";
const U16 kIcons[] = {189, 190, 191};   // day, week, month
const MENU_COMMAND kHidden[] = {ABBOOKMARKENTRY, ABCLOSEALLFOLDERS, ABCOLUMNS, ABFOLDERS, ABGOTONEXTBOOKMARK,
                                ABOPENALLFOLDERS, ABSORT, ABTOGGLEDETAILS, REMOVEFILTER, SETFILTER, FINDENTRY,
                                SHOWACTIVETASKS, SHOWALLTASKS, SHOWCOMPLETETASKS, SHOWINCOMPLETETASKS,
                                SORTBYCOMPLETIONLEVEL, SORTBYDESCRIPTION, SORTBYDUEDATE, SORTBYSTARTDATE,
                                SORTBYPRIORITY};
}  // namespace

CAgendaWindow::CAgendaWindow(const char *name)
    : CWindow(name), mCurrentFrame(nullptr), mDayFrame(nullptr), mViewType(VRD_VIEW_DAY), mPopupBlocked(0),
      mCaptionLabel(nullptr), mFocusArea(kFocusNone), mDayFrameParts(nullptr), mWeekFrameParts(nullptr),
      mMonthFrameParts(nullptr),
      mCanCreateTasks(0), mCanBook(0), mToolbarFrame(nullptr), mArrows(nullptr)
{
  mLastNewEntry.start = mLastNewEntry.duration = 0;
  mLastNewEntry.kind = 0;
  mLastNewEntry.opened = false;
}

CAgendaWindow::CAgendaWindow(const char *name, VRD_VIEW_TYPE viewType, const OVIAPI_xItemId &item,
                             VRD_WORK_MODE mode, char iconic, int show, const XRectangle &geometry, int notesHeight,
                             int taskWidth, const char *profileName, const MV_DATE *date)
    : CAgendaWindow(name)
{
  if (profileName)
    mProfileName = profileName;
  InitialiseWindow(viewType, item, mode, iconic, show, geometry);
  if (!CustomizeWindow(viewType, item, mode, notesHeight, taskWidth, date))
    return;
  SetupTranslations(GetShell(), nullptr);
  VRX_AutoContext context(GetDatabaseRef(), mode, viewType);
  if (!IsPersonSignedIn()) {
    // The frame on show, whichever it is (the day frame alone may not exist).
    if (CAgendaFrameParts *parts = CurrentParts())
      parts->Component().unmanage();
    if (mMainToolbar && XtIsManaged(mMainToolbar))
      ChangeToolbarVisibility();
    if (mToolbarFrame && XtIsManaged(mToolbarFrame))
      ChangeNavigationToolbarVisibility();
  }
  sAgendaWindows.insert(sAgendaWindows.begin(), this);
}

CAgendaWindow::~CAgendaWindow()
{
  sAgendaWindows.erase(std::remove(sAgendaWindows.begin(), sAgendaWindows.end(), this), sAgendaWindows.end());
  mCurrentFrame = nullptr;
  mDayFrame = nullptr;
  delete mDayFrameParts;
  delete mWeekFrameParts;
  delete mMonthFrameParts;
  delete mArrows;
}

VRX_Database &CAgendaWindow::GetDatabaseRef() const
{
  if (!VRX_Database::sDB)
    VRX_Except::ThrowServiceError(kModule, 10, 1);
  return *VRX_Database::sDB;
}

bool CAgendaWindow::IsPersonSignedIn() const
{
  VRX_Database *db = VRX_Database::sDB;
  return db && db->GetState() >= 3 && db->GetCurrentItem().Type == 2;
}

CAgendaFrameParts *CAgendaWindow::CurrentParts() const
{
  if (mCurrentFrame && mCurrentFrame == static_cast<VRX_AgendaFrame *>(mDayFrameParts))
    return mDayFrameParts;
  if (mCurrentFrame && mCurrentFrame == static_cast<VRX_AgendaFrame *>(mWeekFrameParts))
    return mWeekFrameParts;
  if (mCurrentFrame && mCurrentFrame == static_cast<VRX_AgendaFrame *>(mMonthFrameParts))
    return mMonthFrameParts;
  return nullptr;
}

void CAgendaWindow::InitialiseWindow(VRD_VIEW_TYPE viewType, const OVIAPI_xItemId &item, VRD_WORK_MODE mode,
                                     char iconic, int show, const XRectangle &geometry)
{
  // A new window gets a size that shows the grid (the frames have none of their own).
  XRectangle g = geometry;
  if (g.width == 0 || g.height == 0)
    g.width = 900, g.height = 650;
  Initialise(iconic, g);
  create(VRX_GetApplicationShell());
  for (MENU_COMMAND c : kHidden)
    CMenu::SetCommandVisibility(this, c, 0, 3);
  if (mMenuBar)
    CleanupMenus(mMenuBar);
  CreateAgendaToolbar();
  ItemSelected(nullptr);
  mContextItemId = item;
  mContextWorkMode = mode;
  mContextViewType = viewType;
  if (VRX_SharedData *cache = GetDatabaseRef().GetSharedData())
    cache->SetViewingContext(&item, mode, viewType);
  if (show) {
    Show();
  } else {
    manage();
    XtRealizeWidget(GetShell());
  }
}

int CAgendaWindow::CustomizeWindow(VRD_VIEW_TYPE viewType, const OVIAPI_xItemId &item, VRD_WORK_MODE mode,
                                   int notesHeight, int taskWidth, const MV_DATE *date)
{
  MV_DATE first;
  if (date && MV_DateValid(*date)) {
    first = *date;
  } else {
    ERRCODE rc = GetTodayDate(first);
    if (rc != MV_OK)
      VRX_Except::ThrowServiceError(kModule, 20, rc);
  }
  mViewType = viewType;
  SetShellIcon();
  const int created = CreateFrame(viewType, item, mode, first, notesHeight, taskWidth);
  // the navigation date whole, the notes strip and some rows of the grid
  SetMinimumSize(kMinimumFrameWidth, kMinimumFrameHeight);
  return created;
}

void CAgendaWindow::SetShellIcon()
{
  CApplication *app = CApplication::GetApp();
  CIconTable *icons = app ? app->GetIconTable() : nullptr;
  if (!icons || !GetShell() || mViewType < VRD_VIEW_DAY || mViewType > VRD_VIEW_MONTH)
    return;
  Pixmap pixmap = 0, mask = 0;
  icons->IconNameToTransPixmap(kIcons[mViewType - VRD_VIEW_DAY], pixmap, mask);
  if (pixmap)
    XtVaSetValues(GetShell(), XmNiconPixmap, pixmap, XmNiconMask, mask, nullptr);
}

void CAgendaWindow::SetIconName(U16 stringId)
{
  VRX_String name;
  name.Load(stringId);
  if (GetShell())
    XtVaSetValues(GetShell(), XmNiconName, name.GetText(), nullptr);
}

void CAgendaWindow::SetFrameTitle(const VRX_AgendaFrame *frame, const VRX_String &caption, U16 iconName)
{
  if (mCurrentFrame != nullptr && mCurrentFrame != frame) return;
  SetTitle(caption);
  SetIconName(iconName);
}

int CAgendaWindow::CreateFrame(VRD_VIEW_TYPE viewType, const OVIAPI_xItemId &item, VRD_WORK_MODE mode,
                               const MV_DATE &date, int notesHeight, int taskWidth)
{
  VRX_Database &db = GetDatabaseRef();
  CAgendaFrameParts *parts = nullptr;
  try {
    VRX_AutoContext context(db, mode, viewType);
    ItemSelected(nullptr);
    bool made = false;
    if (viewType == VRD_VIEW_DAY) {
      if (!mDayFrameParts) {
        mDayFrameParts = new CDayFrame("CDayFrame", GetFrame(), this, item, mode, date, notesHeight, taskWidth,
                                       mProfileName);
        mDayFrame = mDayFrameParts;
        made = true;
      }
      parts = mDayFrameParts;
    } else if (viewType == VRD_VIEW_WEEK) {
      if (!mWeekFrameParts) {
        mWeekFrameParts =
            new CWeekFrame("CWeekFrame", GetFrame(), this, item, mode, date, notesHeight, mProfileName);
        made = true;
      }
      parts = mWeekFrameParts;
    } else if (viewType == VRD_VIEW_MONTH) {
      if (!mMonthFrameParts) {
        mMonthFrameParts = new CMonthFrame("CMonthFrame", GetFrame(), this, item, mode, date, mProfileName);
        made = true;
      }
      parts = mMonthFrameParts;
    } else {
      throw 1002;   // the group view has a window of its own
    }
    Widget w = parts->Component().baseWidget();
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment,
                  XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
    mCurrentFrame = &parts->Logic();
    mViewType = viewType;
    if (made) {
      mCurrentFrame->Initialise();
      SetupTranslations(w, nullptr);
    } else {
      parts->SetTimeCaption();
    }
    parts->Component().manage();
    if (mArrows)
      mArrows->SetVisibility(1);
    if (made)
      parts->SetUpGrid();
  } catch (int) {
    // The window goes once the callback that asked for the frame is over:
    // its caller (the constructor, a message, a command of its own menu)
    // goes on with it. Until then no one finds it and it has no frame.
    sAgendaWindows.erase(std::remove(sAgendaWindows.begin(), sAgendaWindows.end(), this), sAgendaWindows.end());
    mCurrentFrame = nullptr;
    DeleteLater();
    return 0;
  }
  if (VRX_SharedData *cache = db.GetSharedData())
    cache->RefreshViews((VRX_DataView *)nullptr, 1);
  VRX_DataView::NotifyFrameViews(mCurrentFrame);
  mContextViewType = viewType;
  mCanCreateTasks = mCurrentFrame->CanCreateTask();
  mCanBook = mCurrentFrame->CanBook();
  SetFrameCommands();
  SetForwareBackBtnSensitive();
  CMenu::SetToggleIconsState();
  SetShellIcon();
  mCurrentFrame->SetFrameCaption();
  return 1;
}

void CAgendaWindow::SetViewToggles()
{
  CMenu::SetCommandState(this, VIEWDAY, mViewType == VRD_VIEW_DAY);
  CMenu::SetCommandState(this, VIEWWEEK, mViewType == VRD_VIEW_WEEK);
  CMenu::SetCommandState(this, VIEWMONTH, mViewType == VRD_VIEW_MONTH);
}

void CAgendaWindow::SetFrameCommands()
{
  const bool person = IsPersonSignedIn();
  const bool month = mViewType == VRD_VIEW_MONTH;
  for (MENU_COMMAND c : {NEWEVENT, NEWDAYEVENT, NEWNOTE})
    CMenu::SetCommandStatus(this, c, mCanBook && person);
  CMenu::SetCommandStatus(this, NEWTASK, mCanCreateTasks && person);
  SetViewToggles();
  CMenu::SetCommandVisibility(this, RESTOREGRID, month, 3);
  CMenu::SetCommandStatus(this, INCREASESPACING, person && !month);
  CMenu::SetCommandStatus(this, DECREASESPACING, person && !month);
  CMenu::SetCommandStatus(this, TIMECOMPRESS, person && !month && VRX_AgendaFrame::stCanDecreaseTimeSlot());
  CMenu::SetCommandStatus(this, TIMEEXPAND, person && !month && VRX_AgendaFrame::stCanIncreaseTimeSlot());
  CMenu::SetCommandVisibility(this, CHANGEGROUP, 0, 3);
  CMenu::SetCommandVisibility(this, FINDENTRY, 0, 3);
  if (!person)
    for (MENU_COMMAND c : {PASTE, TOGGLEMAINTOOLBAR, TOGGLENAVIGATIONTOOLBAR, HIDESTATUSBAR})
      CMenu::SetCommandStatus(this, c, 0);
  // Printing while a print dialog is installed.
  CMenu::SetCommandStatus(this, PRINT, person && VRX_GetAgendaServices().CanPrintAgenda());
  CMenu::SetCommandStatus(this, PASTE, person && CanPaste());
}

int CAgendaWindow::CanPaste()
{
  // An agenda that is only viewed takes no entries.
  if (!mCurrentFrame || !mCurrentFrame->CanBook()) return 0;
  CAgendaClipboard *clipboard = CAgendaObject::GetClipboard();
  return clipboard && clipboard->CanPasteEntries() ? 1 : 0;
}

void CAgendaWindow::Paste()
{
  CAgendaClipboard *clipboard = CAgendaObject::GetClipboard();
  if (GetTextTarget() || !clipboard || !mCurrentFrame) {
    CWindow::Paste();
    return;
  }
  VRX_XItemMap agendas;
  agendas.Add(mCurrentFrame->GetItemId(), OVIAPI_Item());
  clipboard->PasteEntries(GetShell(), agendas);
}

void CAgendaWindow::ChangeView(VRD_VIEW_TYPE viewType)
{
  if (viewType == mViewType || !mCurrentFrame) {
    SetViewToggles();
    return;
  }
  const OVIAPI_xItemId item = mCurrentFrame->GetItemId();
  const VRD_WORK_MODE mode = mCurrentFrame->GetWorkMode();
  const MV_DATE date = mCurrentFrame->GetFocusDate();
  if (CAgendaFrameParts *parts = CurrentParts())
    parts->Component().unmanage();
  const VRD_VIEW_TYPE old = mViewType;
  if (!CreateFrame(viewType, item, mode, date, -1, -1))
    return;
  (void)old;
}

void CAgendaWindow::SetDate(const MV_DATE &date)
{
  if (mCurrentFrame)
    mCurrentFrame->SetDate(date);
}

void CAgendaWindow::ListenToMessage(mID message, void *data)
{
  switch (message) {
  case 10:
    // A double click on a list's empty place: a new entry on its day, a
    // meeting at the present time of day in a month cell, else a daily note.
    if (mCanBook && mCurrentFrame && data) {
      CNoteListBox *list = static_cast<CNoteListBox *>(data);
      U32 start = 0;
      if (DateToLocalTime(list->GetDate(), start) != MV_OK)
        return;
      if (list->IsMonthCell()) {
        MV_DATE today;
        U32 midnight = 0;
        const U32 now = MV_FastGetCurrentHostLocalTime();
        if (GetTodayDate(today) == MV_OK && DateToLocalTime(today, midnight) == MV_OK && now > midnight)
          start += now - midnight;
        CreateNewEntry(start, 0, kKindMeeting);
      } else {
        ItemSelected(nullptr);
        CreateNewEntry(start, 0, kKindDailyNote);
      }
    }
    return;
  case 11:
    if (mCanCreateTasks)
      CreateTask();
    return;
  case 12:
    return;
  case kMsgShowDay: {
    const MV_DATE date = WithinRange(*static_cast<MV_DATE *>(data), 200);
    ChangeView(VRD_VIEW_DAY);
    SetDate(date);
    SetForwareBackBtnSensitive();
    return;
  }
  case kMsgShowWeek:
    ChangeView(VRD_VIEW_WEEK);
    SetDate(*static_cast<MV_DATE *>(data));
    SetForwareBackBtnSensitive();
    return;
  case kMsgCanLarger:
    CMenu::SetCommandStatus(this, INCREASESPACING, data != nullptr);
    return;
  case kMsgCanSmaller:
    CMenu::SetCommandStatus(this, DECREASESPACING, data != nullptr);
    return;
  case kMsgOpenColumn:
    BroadcastMessage(message, data);
    return;
  case 21:
  case 22:
    if (mCurrentFrame) {
      const bool valid = MV_DateValid(mCurrentFrame->GetFocusDate());
      if (valid)
        ItemSelected(static_cast<CAgendaObject *>(data));
      const bool person = IsPersonSignedIn();
      for (MENU_COMMAND c : {NEWEVENT, NEWDAYEVENT, NEWNOTE})
        CMenu::SetCommandStatus(this, c, valid && mCanBook && person);
      CMenu::SetCommandStatus(this, NEWTASK, valid && mCanCreateTasks && person);
    }
    return;
  case kMsgBusy:
  case kMsgDefaultCursor:
    BroadcastMessage(message, this);
    CWindow::ListenToMessage(message, data);
    return;
  default:
    CWindow::ListenToMessage(message, data);
    return;
  }
}

void CAgendaWindow::GetWindowUserData(int &data1, int &data2)
{
  data1 = data2 = -1;
  if (CAgendaFrameParts *parts = CurrentParts())
    parts->GetUserData(data1, data2);
}

bool CAgendaWindow::GetShownDate(MV_DATE &date)
{
  if (!mCurrentFrame || !MV_DateValid(mCurrentFrame->GetFocusDate()))
    return false;
  date = mCurrentFrame->GetFocusDate();
  return true;
}

void CAgendaWindow::UpdateProfile(const char *section, const char *key)
{
  if (mDayFrameParts)
    static_cast<CAgendaFrameParts *>(mDayFrameParts)->UpdateProfile(section, key);
  if (mWeekFrameParts)
    static_cast<CAgendaFrameParts *>(mWeekFrameParts)->UpdateProfile(section, key);
}

void CAgendaWindow::FocusInEvent()
{
  if (mCurrentFrame)
    mCurrentFrame->ActivateFrame();
}

void CAgendaWindow::HelpOverview()
{
  const U32 topic = mViewType == VRD_VIEW_DAY ? 10018 : mViewType == VRD_VIEW_WEEK ? 10240
                  : mViewType == VRD_VIEW_MONTH ? 10153 : mViewType == 6 ? 10016 : 0;
  if (topic)
    CMenu::GetHooks().ShowHelp(GetShell(), topic);
}

void CAgendaWindow::Print()
{
  VRX_AgendaServices &services = VRX_GetAgendaServices();
  if (!mCurrentFrame || !services.CanPrintAgenda()) return;
  try {
    VRX_PagesToPrint pages;
    mCurrentFrame->SetupPrinting(pages);
    VRX_String name("Agenda ");
    name += GetTitle();
    services.PrintAgenda(pages, name);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CAgendaWindow", 700, thrown);
  }
}

// The record headers first: Xlib defines Status as a macro.
#include "VRX_Database.h"
#include "VRX_Except.h"

#include "CIntrayWindow.h"

#include <memory>

#include "CApplication.h"
#include "CCommandHooks.h"
#include "CIntrayListBox.h"
#include "CMenu.h"
#include "CShellIcon.h"
#include "CPopupMenu.h"
#include "VRX_AgendaServices.h"
#include "VRX_Event.h"
#include "VRX_PagesToPrint.h"
#include "VRX_IntrayFolder.h"
#include "VRX_SharedData.h"

namespace {
const char kModule[] = "CIntrayWindow";
const U16 kTitle = 21014, kIconName = 18014, kIcon = 187, kHelp = 10142;

const MENU_COMMAND kHidden[] = {ABBOOKMARKENTRY, ABCLOSEALLFOLDERS, ABCOLUMNS, ABFOLDERS, ABGOTONEXTBOOKMARK,
                                ABOPENALLFOLDERS, ABSORT, ABTOGGLEDETAILS, CHANGEGROUP, COLORS, DECREASESPACING,
                                INCREASESPACING, PASTE, REFRESH, REMOVEFILTER, RESTOREGRID, SETFILTER,
                                SHOWACTIVETASKS, SHOWALLTASKS, SHOWCOMPLETETASKS, SHOWINCOMPLETETASKS,
                                SORTBYCOMPLETIONLEVEL, SORTBYDESCRIPTION, SORTBYDUEDATE, SORTBYSTARTDATE,
                                SORTBYPRIORITY, TIMECOMPRESS, TIMEEXPAND, VIEWDAY, VIEWWEEK, VIEWMONTH};
const MENU_COMMAND kInsensitive[] = {OPENINTRAY, NEWDAYEVENT, NEWEVENT, NEWNOTE, NEWTASK};

VRX_Database &Db()
{
  if (!VRX_Database::sDB) VRX_Except::ThrowServiceError(kModule, 10, 1);
  return *VRX_Database::sDB;
}
}  // namespace

CIntrayWindow::CIntrayWindow(const char *name, char iconic, char show, const XRectangle &geometry)
    : CWindow(name),
      VRX_DataFrame(Db(), Db().GetCurrentItemId(), VRD_WORK_AS_SELF, VRD_VIEW_INTRAY, 0, 0, 0, nullptr),
      mList(nullptr)
{
  XRectangle g = geometry;
  const bool defaulted = g.width == 0 || g.height == 0;
  if (defaulted) g.width = 700, g.height = 460;
  CWindow::Initialise(iconic, g);
  create(CApplication::GetAppShell());
  mContextItemId = mItemId;
  mContextWorkMode = VRD_WORK_AS_SELF;
  mContextViewType = VRD_VIEW_INTRAY;
  VRX_DataFrame::Initialise();
  // At its first width the dates and times show whole in the list's font.
  if (defaulted && mList) {
    const U32 wide = mList->WidthForDates();
    if (wide > g.width) XtVaSetValues(GetShell(), XmNwidth, (Dimension)wide, nullptr);
  }
  SetupTranslations(GetShell(), nullptr);
  if (show) Show();
}

CIntrayWindow::~CIntrayWindow()
{
  delete mList;
  mList = nullptr;
  CMenu::CloseIntray();
}

CIntrayWindow *CIntrayWindow::GetIntrayWindow(Widget w)
{
  CWindow *window = CWindow::GetWindow(w);
  return window ? window->AsIntrayWindow() : nullptr;
}

void CIntrayWindow::create(Widget parent)
{
  CWindow::create(parent);
  SetShellIconPixmap(GetShell(), kIcon);
  for (MENU_COMMAND c : kHidden) CMenu::SetCommandVisibility(this, c, 0, 3);
  for (MENU_COMMAND c : kInsensitive) CMenu::SetCommandStatus(this, c, 0);
  CMenu::SetCommandStatus(this, PRINT, VRX_GetAgendaServices().CanPrintPages() ? 1 : 0);
  CMenu::SetToggleIconsState();
  if (GetMenuBar()) CleanupMenus(GetMenuBar());
}

void CIntrayWindow::CreateViews()
{
  try {
    mList = new CIntrayListBox(*this, baseWidget(), GetFrame());
    mList->AddListener(this);
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 1050, thrown);
    throw;
  }
}

void CIntrayWindow::InitialiseViews()
{
  try {
    mList->Initialise();
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 1060, thrown);
    throw;
  }
  ItemSelected(nullptr);
  CMenu::SetCommandStatus(this, DELETESELECTION, 0);
  CMenu::SetCommandStatus(this, FINDENTRY, 0);
}

void CIntrayWindow::SetFrameCaption()
{
  try {
    mCaption.Load(kTitle);
    SetTitle(mCaption);
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 1070, thrown);
  }
  SetShellIconName(GetShell(), kIconName);
}

void CIntrayWindow::Show()
{
  CWindow::Show();
  Dimension width = 0;
  XtVaGetValues(GetShell(), XmNwidth, &width, nullptr);
  if (mList) mList->SetColumnsWidth(width);
  // the bars whole and apart, some rows of the tree between them
  SetMinimumSize(kMinimumFrameWidth, kMinimumFrameHeight);
}

void CIntrayWindow::ListenToMessage(mID message, void *param)
{
  switch (message) {
    case CFolderListBox::kMsgNoSelection:
      ItemSelected(nullptr);
      CMenu::SetCommandStatus(this, DELETESELECTION, 0);
      CMenu::SetCommandStatus(this, FINDENTRY, 0);
      return;
    case CFolderListBox::kMsgSelected: {
      CAgendaObject *selection = static_cast<CAgendaObject *>(param);
      ItemSelected(selection);
      if (!selection) return;
      CMenu::SetCommandStatus(this, DELETESELECTION, selection->CanDelete() ? 1 : 0);
      CMenu::SetCommandStatus(this, PRINTSELECTION, selection->CanPrint() ? 1 : 0);
      CMenu::SetCommandStatus(this, FINDENTRY, selection->CanFind() ? 1 : 0);
      CMenu::SetCommandStatus(this, COPY, selection->CanCopy() ? 1 : 0);
      CMenu::SetCommandStatus(this, CUT, selection->CanCut() ? 1 : 0);
      return;
    }
    case CFolderListBox::kMsgEmpty:
    case CFolderListBox::kMsgButton:
      return;
    default:
      CWindow::ListenToMessage(message, param);
  }
}

void CIntrayWindow::HelpOverview() { CMenu::GetHooks().ShowHelp(GetShell(), kHelp); }

int CIntrayWindow::CanPopupMenu() { return mList ? mList->CanPopupMenu() : 0; }

void CIntrayWindow::HandlePopup(XButtonEvent *event)
{
  if (!mSelection || !mList || !CanPopupMenu()) return;
  VRX_Event *ev = mSelection->GetSelectedEvent();
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (!ev || !cache) return;
  const int perm = ev->GetPermissions(*cache, mDatabase.GetCurrentItemId(), GetContextItemId(),
                                      mDatabase.GetCanEditHolidays());
  // Replying: the first selected node is an entry whose user is the occurrence's attendee.
  int reply = 0;
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(mList->GetSelectedFolders(count));
  if (selected && count > 0) {
    const int id = selected[0]->GetFolderId();
    VRX_IntrayUser *user = static_cast<VRX_IntrayFolder *>(selected[0])->GetUserNode();
    reply = ((id >= 2 && id <= 5) || id == 9) && perm >= 3 && user && ev->IsAttendee(&user->GetxItemId());
  }
  const bool intray = mSelection->IsIntrayObject() != 0;
  SetPopupMenu(intray ? CPopupMenu::kIntray : CPopupMenu::kAgenda);
  CPopupMenu *menu = GetPopupMenu();
  if (!menu) return;
  menu->SetMultipleSelection(intray ? mSelection->IsRepetitiveEvent() : mList->IsMultipleSelection());
  menu->SetSensitive(mSelection, reply);
  menu->ShowEvent(event, ev, perm);
}

void CIntrayWindow::FindEntry()
{
  if (!mList) return;
  try {
    U16 count = 0;
    std::unique_ptr<VRX_Folder *[]> selected(mList->GetSelectedFolders(count));
    for (U16 i = 0; selected && i < count; i++)
      if (selected[i]->CanProcessCommand(FOLDER_CMD_FIND_ENTRY)) {
        selected[i]->ProcessCommand(FOLDER_CMD_FIND_ENTRY);
        return;
      }
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 1010, thrown);
  }
}

int CIntrayWindow::FindEntryCommand(MENU_COMMAND, Widget w, Widget)
{
  CIntrayWindow *window = GetIntrayWindow(w);
  if (!window) return 0;
  window->FindEntry();
  return 1;
}

void CIntrayWindow::Print()
{
  if (!mList || !VRX_GetAgendaServices().CanPrintPages()) return;
  try {
    VRX_PagesToPrint pages;
    pages.InitializeForIntrayView(static_cast<VRX_FolderListBox *>(mList));
    VRX_GetAgendaServices().PrintPages(pages, GetTitle());
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 1030, thrown);
  }
}

// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAddrBookWindow.h"

#include <stdio.h>
#include <string.h>

#include "CAddrBookFrame.h"
#include "CAddrBookListBox.h"
#include "VRX_AddrBookFolder.h"
#include "CAddrBookTreeHooks.h"
#include "CAddrBookView.h"
#include "CAgendaObject.h"
#include "CApplication.h"
#include "CMenu.h"
#include "CPopupMenu.h"
#include "CRemoteUtils.h"
#include "CShellIcon.h"
#include "VRX_Except.h"
#include "VRX_Profile.h"
#include "VRX_SharedData.h"

namespace {

const char kModule[] = "CAddrBookWindow";
const char kDetailsSection[] = "ABDETAILS";

const MENU_COMMAND kHiddenViews[] = {VIEWDAY, VIEWWEEK, VIEWMONTH};
const MENU_COMMAND kNewEntries[] = {NEWEVENT, NEWDAYEVENT, NEWNOTE, NEWTASK};
const MENU_COMMAND kHiddenTools[] = {DECREASESPACING, INCREASESPACING, TIMEEXPAND, TIMECOMPRESS, RESTOREGRID,
                                     TOGGLEICONS,     COLORS,          FINDENTRY,  CHANGEGROUP};

}  // namespace

CAddrBookWindow::CAddrBookWindow(const char *name, const OVIAPI_xItemId &item, const OVIAPI_xAddressBookId &book,
                                 char iconic, char show, const XRectangle &geometry, int listWidth)
    : CWindow(name), mBook(book), mABFrame(nullptr), mList(nullptr), mDetailsShown(0)
{
  try {
    XRectangle g = geometry;
    if (g.width == 0 || g.height == 0) g.width = 900, g.height = 600;
    CWindow::Initialise(iconic, g);
    create(CApplication::GetAppShell());
    mContextItemId = item;
    mContextWorkMode = VRD_WORK_AS_SELF;
    mContextViewType = VRD_VIEW_ADDRESS_BOOK;
    VRX_Database *db = VRX_Database::sDB;
    if (db == nullptr) throw 1000;
    if (db->GetSharedData()) db->GetSharedData()->SetViewingContext(&item, VRD_WORK_AS_SELF, VRD_VIEW_ADDRESS_BOOK);
    if (show) Show();
    else if (GetShell()) {
      manage();
      XtRealizeWidget(GetShell());
    }
    mABFrame = CAddrBookFrame::CreateFrame(GetFrame(), *db, this, book, listWidth);
    mList = mABFrame->GetAddrBookListBox();
    ItemSelected(nullptr);
    XtVaSetValues(mABFrame->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                  XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
    mABFrame->manage();
    SetMinimumSize(CAddrBookView::kMinimumWidth, CAddrBookView::kMinimumHeight);
    SetShellIconPixmap(GetShell(), kIcon);
    SetupTranslations(mABFrame->baseWidget(), nullptr);
    if (CMenu::sABDetailsOn) ShowAddressBookDetails();
    if (db->GetSharedData()) db->GetSharedData()->RefreshViews(nullptr, 1);
    if (GetMenuBar()) CleanupMenus(GetMenuBar());
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 100, thrown);
  }
}

CAddrBookWindow::~CAddrBookWindow()
{
  if (mSelectionWindow == this) ItemSelected(nullptr);
  delete mABFrame;
  mABFrame = nullptr;
}

void CAddrBookWindow::create(Widget parent)
{
  CWindow::create(parent);
  for (MENU_COMMAND c : kHiddenViews) CMenu::SetCommandVisibility(this, c, 0, 3);
  for (MENU_COMMAND c : kNewEntries) {
    CMenu::SetCommandVisibility(this, c, 0, 1);
    CMenu::SetCommandStatus(this, c, 0);
  }
  for (MENU_COMMAND c : kHiddenTools) CMenu::SetCommandVisibility(this, c, 0, 3);
}

CAddrBookWindow *CAddrBookWindow::GetAddrBookWindow(Widget w)
{
  CWindow *window = CWindow::GetWindow(w);
  return window ? window->AsAddressBookWindow() : nullptr;
}

int CAddrBookWindow::ToggleDetailsCommand(MENU_COMMAND, Widget w, Widget)
{
  CAddrBookWindow *window = GetAddrBookWindow(w);
  if (window == nullptr) return 0;
  if (CMenu::sABDetailsOn) window->HideAddressBookDetails();
  else window->ShowAddressBookDetails();
  return 1;
}

void CAddrBookWindow::ListenToMessage(mID message, void *param)
{
  switch (message) {
    case CFolderListBox::kMsgSelected:
      ItemSelected(static_cast<CAgendaObject *>(param));
      return;
    case CFolderListBox::kMsgNoSelection:
    case CFolderListBox::kMsgEmpty:
      ItemSelected(nullptr);
      if (mABFrame) mABFrame->ShowNoSelection();
      return;
    case CFolderListBox::kMsgButton:
      return;
    case kMsgSaveState:
      SaveDetails();
      break;
    case kMsgBookDeleted: {
      const OVIAPI_xAddressBookId *book = static_cast<const OVIAPI_xAddressBookId *>(param);
      if (book && memcmp(book, &mBook, sizeof mBook) == 0) {
        // Closed from a time-out: the message is being sent to every window.
        DeleteLater();
        return;
      }
      break;
    }
    default: break;
  }
  CWindow::ListenToMessage(message, param);
}

void CAddrBookWindow::SaveDetails()
{
  VRX_Profile *profile = GetProfile();
  if (profile == nullptr) return;
  const char *before = profile->mSection;
  profile->mSection = kDetailsSection;
  const U16 n = profile->GetU16("Count", 0);
  char key[32], value[48];
  snprintf(key, sizeof key, "Window%hu", n);
  int width = 0;
  if (mABFrame) mABFrame->GetUserData(width);
  snprintf(value, sizeof value, "%d,%lu", (int)mDetailsShown, (unsigned long)width);
  profile->PutStr(key, value);
  profile->PutU16("Count", (U16)(n + 1));
  profile->mSection = before;
}

void CAddrBookWindow::GetWindowUserData(int &data1, int &data2)
{
  data1 = (int)mBook.ABId;
  data2 = -1;
  if (mABFrame) mABFrame->GetUserData(data2);
}

void CAddrBookWindow::HelpOverview() { CRemoteUtils::ShowHelp(GetShell(), kHelp); }

int CAddrBookWindow::CanPaste() { return mABFrame && mABFrame->IsWritable() ? 1 : 0; }

void CAddrBookWindow::Paste()
{
  // A text widget takes the clipboard's text; else its vCards become entries.
  if (GetTextTarget() || !mABFrame || !mABFrame->FrameView()) {
    CWindow::Paste();
    return;
  }
  CAgendaClipboard *clipboard = CAgendaObject::GetClipboard();
  if (!clipboard) return;
  VRX_AddrBookView &view = *mABFrame->FrameView();
  OVIAPI_xAddressBookId book = mABFrame->GetBookId();
  view.mCreating = 1;
  try {
    clipboard->PasteABEntries(&book);
  } catch (int thrown) {
    view.OnABEntryCreateByVCardFinish();
    VRX_Except::UnexpectedException(kModule, 110, thrown);
    return;
  }
  view.OnABEntryCreateByVCardFinish();
}

void CAddrBookWindow::Print()
{
  if (mABFrame == nullptr || mList == nullptr || mABFrame->FrameView() == nullptr) return;
  try {
    // the book as the window shows it, named after the book
    VRX_String fileName(mABFrame->HasBook() ? mABFrame->GetBookRecord().Name : "");
    CAddrBookTreeHooks::Get()->PrintBook(*mList, *mABFrame, fileName);
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 100, thrown);
  }
}

int CAddrBookWindow::CanPopupMenu()
{
  if (mList == nullptr) return 0;
  U16 count = 0;
  VRX_AddrBookFolder **selected = mList->GetSelectedABFolders(count);
  int can = 1;
  for (U16 i = 0; selected && i < count; i++)
    if (selected[i]->GetFolderType() == VRX_AddrBookFolder::kBlank) can = 0;
  delete[] selected;
  return can;
}

void CAddrBookWindow::HandlePopup(XButtonEvent *event)
{
  if (!CanPopupMenu()) return;
  CPopupMenu *menu = nullptr;
  if (mSelection) {
    SetPopupMenu(CPopupMenu::kAddressBook);
    menu = GetPopupMenu();
    if (menu == nullptr) return;
    menu->SetMultipleSelection(mList->IsMultipleSelection());
    menu->SetPopupMenu(CPopupMenu::kAddressBook);
    menu->SetSensitive(mSelection, 0);
    menu->ShowABEntry(event);
  } else {
    SetPopupMenu(CPopupMenu::kAddressBook);
    menu = GetPopupMenu();
    if (menu == nullptr) return;
    menu->SetEmpty();
    menu->SetPopupMenu(CPopupMenu::kAddressBook);
    menu->SetManage(0, 0, 0, 0);
    menu->ShowABEntry(event);
  }
}

void CAddrBookWindow::DoExit()
{
  if (mABFrame && mABFrame->FrameView()) mABFrame->FrameView()->DoSelectionChanged();
}

int CAddrBookWindow::SettleChanges()
{
  if (!mABFrame || !mABFrame->FrameView()) return 1;
  return mABFrame->FrameView()->SavePendingEdit();
}

void CAddrBookWindow::DoClose()
{
  DoExit();
  CWindow::DoClose();
}

// ---- the commands ----

void CAddrBookWindow::CreateAddressBookEntry() { BroadcastMessage(CAddrBookView::kMsgNewEntry, this); }
void CAddrBookWindow::ExpandAllFolders() { BroadcastMessage(CAddrBookView::kMsgExpandAll, this); }
void CAddrBookWindow::CollapseAllFolders() { BroadcastMessage(CAddrBookView::kMsgCollapseAll, this); }
void CAddrBookWindow::DuplicateAddressBookEntry() { BroadcastMessage(CAddrBookView::kMsgDuplicate, this); }
void CAddrBookWindow::DeleteAddressBookEntry() { BroadcastMessage(CAddrBookView::kMsgDelete, this); }
void CAddrBookWindow::BookmarkEntry() { BroadcastMessage(CAddrBookView::kMsgBookmark, this); }
void CAddrBookWindow::UnbookmarkEntry() { BroadcastMessage(CAddrBookView::kMsgUnbookmark, this); }
void CAddrBookWindow::GotoNextBookmark() { BroadcastMessage(CAddrBookView::kMsgNextBookmark, this); }

void CAddrBookWindow::ShowAddressBookDetails()
{
  BroadcastMessage(CAddrBookView::kMsgShowDetails, this);
  mDetailsShown = 1;
}

void CAddrBookWindow::HideAddressBookDetails()
{
  BroadcastMessage(CAddrBookView::kMsgHideDetails, this);
  mDetailsShown = 0;
}

void CAddrBookWindow::SetABListBoxWidth(int width) { BroadcastMessage(CAddrBookView::kMsgTreeWidth, &width); }

void CAddrBookWindow::EditABSettings(MENU_COMMAND command)
{
  if (mABFrame) mABFrame->EditABSettings(command);
}

void CAddrBookWindow::SetAddressBookFilter()
{
  if (mABFrame) mABFrame->SetAddressBookFilter();
}

void CAddrBookWindow::RemoveAddressBookFilter()
{
  if (mABFrame) mABFrame->RemoveAddressBookFilter();
}

#include "CIntrayListBox.h"
#include "CTreeDragDrop.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "CAlert.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "CIntrayUser.h"
#include "CMailMessage.h"
#include "CMultiDelete.h"
#include "COperateOnEntry.h"
#include "COperateOnNote.h"
#include "CWindow.h"
#include "CWindowCore.h"
#include "VRX_CalPrefs.h"
#include "VRX_DataFrame.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_IntrayEvent.h"
#include "VRX_SharedData.h"

namespace {
bool IsFolderOrUser(int id) { return id >= 10 && id <= 15; }

Pixel Colour(U16 id)
{
  CApplication *app = CApplication::GetApp();
  return app && app->GetColorTable() ? app->GetColorTable()->CColorToPixel(id) : 0;
}
}  // namespace

CIntrayListBox::CIntrayListBox(VRX_DataFrame &frame, Widget dialogParent, Widget parent)
    : CFolderListBox(FLB_TREE, FLB_ALL_COLUMNS, FLB_NO_HEADING, 0), VRX_IntrayListBox(frame),
      mDialogParent(dialogParent)
{
  mGrid = XtVaCreateManagedWidget("IntrayTree", xmlTreeWidgetClass, parent, XmNconnectingLineColor, Colour(1),
                                  XmNplusMinusColor, Colour(1), XmNautoSelect, True, XmNselectionPolicy,
                                  XmSELECT_MULTIPLE_ROW, XmNcolumns, 3, XmNwidth, 700, XmNheight, 300,
                                  XmNtopAttachment, XmATTACH_FORM,
                                  XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                                  XmNrightAttachment, XmATTACH_FORM, nullptr);
  XtVaSetValues(mGrid, XmNcellDefaults, True, XmNcolumnRangeStart, 1, XmNcolumnRangeEnd, 2, XmNcellAlignment,
                XmALIGNMENT_LEFT, nullptr);
  TreeInitialization();
  CTreeDragDrop::Get().RegisterIntray(*this);
}

CIntrayListBox::~CIntrayListBox()
{
  // The tree goes first, while the grid still exists (its rows stay).
  VRX_Folder::DeleteTree(std::exchange(mRoot, nullptr));
}

namespace {
// The columns' shares of the width: the entry, its owner, its date and times.
const U16 kPercent[3] = {40, 25, 35};
}  // namespace

void CIntrayListBox::InitializeColumns(U32 width)
{
  SetColumnsMinimumWidth(550);
  VRX_FolderListBox::SetColumnsWidth(width);
  for (U16 c = 0; c < 3; c++) SetColumn(c, VRX_String(""), kPercent[c], FLB_LEFT);
}

U32 CIntrayListBox::WidthForDates()
{
  // From 10:30 pm to 11:45 pm on the 23rd, in the month and on the weekday
  // whose names are the widest in the font: the widest of the texts.
  VRX_String from, to;
  VRX_GenPrefs::FormatLocalTime(22 * 60 + 30, from);
  VRX_GenPrefs::FormatLocalTime(23 * 60 + 45, to);
  const std::string times = std::string(" ") + from.GetText() + "-" + to.GetText();
  U32 widest = 0;
  for (int month = 0; month < 12; month++)
    for (int weekday = 0; weekday < 7; weekday++) {
      struct tm day = {};
      day.tm_year = 126, day.tm_mon = month, day.tm_mday = 23, day.tm_wday = weekday;
      VRX_String date;
      VRX_GenPrefs::FormatLongDate(day, date);
      widest = std::max(widest, WidthToHold(2, kPercent[2], (std::string(date.GetText()) + times).c_str()));
    }
  return widest;
}

VRX_IntrayUser *CIntrayListBox::AddIntrayUser(VRX_Database &database, const OVIAPI_xItemId &user)
{
  if (!mRoot) return nullptr;
  auto *node = new CIntrayUser(database, *mRoot, user, *this, mDialogParent);
  mRoot->AddChildLast(node);
  return node;
}

VRX_IntrayFolder *CIntrayListBox::CreateRootFolder(VRX_Database &database)
{
  return new VRX_IntrayFolder(database, *this, *this, *this, FOLDER_TYPE_NODE, nullptr);
}

void CIntrayListBox::DoMailMsg(VRX_Database *, int action, U16 eventClass, const VRX_XEvInstSet &instances)
{
  VRX_XEvInstSet &set = const_cast<VRX_XEvInstSet &>(instances);   // the walk moves its cursor only
  OVIAPI_xInstanceId first;
  if (!set.GetFirst(first)) return;
  VRX_String caption;
  const U32 flags =
      VRX_MailMsgDlog::FormatCaptionAndFlags((VRX_MailMsgDlog::EAction)action, eventClass, 1, caption);
  CMailMessage::Display(mDialogParent, &first.xEventId, &first, caption, flags);
}

int CIntrayListBox::DisplayMultiDeleteDlog(VRX_Database *, VRX_XEvInstMap *selected, VRX_XEvInstSet *chosen)
{
  return CMultiDelete::Display(mDialogParent, selected, chosen, 0);
}

void CIntrayListBox::OpenOperateOnEntryDialog(OVIAPI_xInstanceId instance, int n)
{
  COperateOnEntry::Display(CWindowCore::GetCurrentShell(), this, instance,
                           n == 0 ? (VRX_OperateOnEntryDialog::EEventOperationMode)1
                                  : (VRX_OperateOnEntryDialog::EEventOperationMode)0);
}

void CIntrayListBox::OpenOperateOnNoteDialog(OVIAPI_xInstanceId instance, int n)
{
  COperateOnNote::Display(CWindowCore::GetCurrentShell(), this, instance,
                          n == 0 ? (VRX_OperateOnNoteDialog::EEventOperationMode)1
                                 : (VRX_OperateOnNoteDialog::EEventOperationMode)0);
}

// ---- commands ----

void CIntrayListBox::CmdDelete()
{
  try {
    Clear();
  } catch (int) {
  }
}

void CIntrayListBox::CmdDuplicate()
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  std::vector<std::pair<OVIAPI_xInstanceId, U16>> entries;
  for (U16 i = 0; selected && i < count; i++) {
    const int id = selected[i]->GetFolderId();
    if (!((id >= 2 && id <= 5) || id == 9)) continue;
    auto *node = static_cast<VRX_IntrayCoreEvent *>(selected[i]);
    OVIAPI_xInstanceId instance;
    node->GetEvent()->Get(&instance);
    entries.push_back({instance, node->GetEventClass()});
  }
  selected.reset();
  for (auto &e : entries) {
    XFlush(XtDisplay(mGrid));
    XSync(XtDisplay(mGrid), True);
    try {
      if (e.second == 0)
        OpenOperateOnEntryDialog(e.first, 1);
      else
        OpenOperateOnNoteDialog(e.first, 1);
    } catch (int thrown) {
      VRX_Except::UnexpectedException("CIntrayListBox", 1070, thrown);
    }
  }
}

void CIntrayListBox::CmdReschedule()
{
  try {
    Reschedule();
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CIntrayListBox", 1080, thrown);
  }
}

void CIntrayListBox::OnDoubleClickFolder(VRX_Folder *folder)
{
  if (!folder) return;
  if (folder->CanProcessCommand(FOLDER_CMD_EDIT))
    folder->ProcessCommand(FOLDER_CMD_EDIT);
  else if (folder->CanProcessCommand(FOLDER_CMD_VIEW))
    folder->ProcessCommand(FOLDER_CMD_VIEW);
  else if (folder->CanProcessCommand(FOLDER_CMD_OPEN_ATTENDANCE))
    folder->ProcessCommand(FOLDER_CMD_OPEN_ATTENDANCE);
  else if (folder->CanExpand() && !folder->IsExpanded())
    folder->Expand();
  else if (folder->IsExpanded())
    folder->Colapse();
}

void CIntrayListBox::OnContextButton(XButtonEvent *event)
{
  if (CWindow *window = CWindow::GetWindow(mDialogParent)) window->HandlePopup(event);
}

// ---- the selection ----

VRX_Event *CIntrayListBox::GetSelectedEvent()
{
  if (!SelectionCanBeDragged()) return nullptr;
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  if (!selected || count == 0) return nullptr;
  const int id = selected[0]->GetFolderId();
  if (!((id >= 2 && id <= 5) || id == 9)) return nullptr;
  return static_cast<VRX_IntrayCoreEvent *>(selected[0])->GetEvent();
}

VRX_TArray<VRX_Event *> *CIntrayListBox::GetSelectedEvents()
{
  return CollectSelectedEvents(kRefCopySet, nullptr);
}

int CIntrayListBox::IsEventHoliday()
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  for (U16 i = 0; selected && i < count; i++)
    if (selected[i]->GetFolderId() != 2) return 0;
  return 1;
}

int CIntrayListBox::IsRepetitiveEvent()
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  if (count >= 2) return 1;
  for (U16 i = 0; selected && i < count; i++)
    if (!selected[i]->CanProcessCommand(FOLDER_CMD_FIND_ENTRY)) return 1;
  return 0;
}

int CIntrayListBox::CanCopy()
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  if (!selected || count == 0) return 0;
  if (count == 1) return !IsFolderOrUser(selected[0]->GetFolderId());
  for (U16 i = 0; i < count; i++)
    if (!IsFolderOrUser(selected[i]->GetFolderId())) return 1;
  return 0;
}

int CIntrayListBox::CanFind()
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  return selected && count == 1 && selected[0]->CanProcessCommand(FOLDER_CMD_FIND_ENTRY);
}

int CIntrayListBox::CanReschedule()
{
  std::unique_ptr<VRX_TArray<VRX_Event *>> events(CollectSelectedEvents(kRefCopySet, nullptr));
  if (!events) return 0;
  int ok = 0;
  if (events->GetSize() == 1 && mFrame.GetSharedData()) {
    VRX_Event *ev = (*events)[0];
    unsigned short view = 0, modify = 0;
    ev->GetAccessRights(*mFrame.GetSharedData(), &view, &modify);
    U16 eventClass;
    ev->Get(&eventClass);
    ok = modify == 1 && eventClass != 1 && eventClass != 2;
  }
  for (U32 i = 0; i < events->GetSize(); i++) (*events)[i]->DeleteReferences(kRefCopySet);
  return ok;
}

int CIntrayListBox::CanPopupMenu()
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  for (U16 i = 0; selected && i < count; i++) {
    const int id = selected[i]->GetFolderId();
    if ((id >= 10 && id <= 13) || id == 15) return 0;
  }
  return 1;
}

void CIntrayListBox::QuickReplySelection(int replied, int attending) { QuickReplyTold(replied, attending); }

void CIntrayListBox::TellAnswersRefused()
{
  VRX_String text("You do not have the right to answer one or more of the selected entries. The server did not "
                  "record those answers.");
  CAlert::DisplayError(mGrid, text, 1131, 0);   // a blank title: the alert is titled by its kind
}

// ---- notices ----

void CIntrayListBox::OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed)
{
  if (changed.ShowIcons) RefreshAllFolders();
}

void CIntrayListBox::OnGlobalRefresh()
{
  U16 row = 0;
  const bool had = GetCurrentSelection(row);
  StopUpdates();
  try {
    VRX_IntrayListBox::OnGlobalRefresh();
  } catch (int) {
    StartUpdates();
    throw;
  }
  StartUpdates();
  if (had) SetCurrentSelection(row);
}

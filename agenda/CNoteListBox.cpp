/* The Motif note list: its grid, messages, focus, keys, tool tips and what
** drag and drop asks of it. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CNoteListBox.h"

#include <memory>
#include <vector>

#include "CAlert.h"
#include "CApplication.h"
#include "CNoteListData.h"
#include "CTipShell.h"
#include "VRX_AgendaFrame.h"
#include "VRX_AgendaServices.h"
#include "VRX_CalPrefs.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_Task.h"
#include "VRX_TicTac.h"
#include "XmL.h"

namespace {

const char kModule[] = "CNoteListBox";
const int kNoTipRow = 65534;

CNoteListDragDrop sNoDragDrop;
CNoteListDragDrop *sDragDrop = nullptr;

/* The pointer's cell, shared by every note list. */
struct TipTracking {
  bool inCell = false;
  int row = -2, column = -2;
  unsigned char rowType = 3, columnType = 3;
};
TipTracking sTracking;

/* Every key first goes to the first column, then moves. */
const char kKeys[] =
    "#override\n"
    "~Ctrl Shift<Key>osfUp: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(EXTEND_UP)\n"
    "~Ctrl Shift<Key>osfLeft: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(EXTEND_UP)\n"
    "~Ctrl Shift<Key>osfDown: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(EXTEND_DOWN)\n"
    "~Ctrl Shift<Key>osfRight: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(EXTEND_DOWN)\n"
    "Shift<Key>osfPageUp: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(EXTEND_PAGE_UP)\n"
    "Shift<Key>osfPageDown: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(EXTEND_PAGE_DOWN)\n"
    "Ctrl<Key>osfUp: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(PAGE_UP)\n"
    "Ctrl<Key>osfLeft: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(PAGE_UP)\n"
    "Ctrl<Key>osfDown: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(PAGE_DOWN)\n"
    "Ctrl<Key>osfRight: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(PAGE_DOWN)\n"
    "<Key>osfPageUp: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(PAGE_UP)\n"
    "<Key>osfPageDown: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(PAGE_DOWN)\n"
    "Shift<Key>Tab: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(UP)\n"
    "<Key>Tab: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(DOWN)\n"
    "<Key>osfUp: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(UP)\n"
    "<Key>osfLeft: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(UP)\n"
    "<Key>osfDown: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(DOWN)\n"
    "<Key>osfRight: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(DOWN)\n"
    "<Key>Home: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(TO_TOP)\n"
    "<Key>osfBeginLine: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(TO_TOP)\n"
    "<Key>End: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(TO_BOTTOM)\n"
    "<Key>osfEndLine: XmLGridTraverse(PAGE_LEFT) XmLGridTraverse(TO_BOTTOM)";

XtTranslations KeyTable()
{
  static XtTranslations table = XtParseTranslationTable(kKeys);
  return table;
}

}  // namespace

// ---- drag and drop hooks ----

CNoteListDragDrop::~CNoteListDragDrop() {}
void CNoteListDragDrop::RegisterList(CNoteListBox &, const OVIAPI_xItemId &) {}
void CNoteListDragDrop::UnregisterList(CNoteListBox &) {}
void CNoteListDragDrop::SetDropSiteActive(CNoteListBox &, int) {}
void CNoteListDragDrop::ShowAccessError(CNoteListBox &) {}

void CNoteListBox::SetDragDrop(CNoteListDragDrop *dragDrop) { sDragDrop = dragDrop; }
CNoteListDragDrop &CNoteListBox::GetDragDrop() { return sDragDrop ? *sDragDrop : sNoDragDrop; }

// ---- the list ----

CNoteListBox::CNoteListBox(const char *name, CBroadcaster *broadcaster)
    : TGridListBox<VRX_NoteListBox, VRX_NoteListData *>(name), mBroadcaster(broadcaster), mIconsShown(-1),
      mTooltips(1), mTipShell(nullptr), mTipRow(65535), mTipTimer(0), mTipX(0), mTipY(0), mRegistered(false)
{
}

CNoteListBox::~CNoteListBox()
{
  RemoveTipTimer();
  HideTip();
  if (mRegistered)
    GetDragDrop().UnregisterList(*this);
  if (Widget grid = baseWidget())
    XtRemoveEventHandler(grid, XtAllEvents, True, DoTrackHandler, this);
  DeleteAll();
}

void CNoteListBox::DeleteAll()
{
  // The selected rows are told of as deleting each row tells them (last
  // first); then the rows go at once, and their objects after them.
  unsigned short selected = 0;
  std::unique_ptr<unsigned short[]> rows(GetSelection(selected));
  for (unsigned short k = selected; k > 0; k--)
    SetSelected(0, rows[k - 1]);
  std::vector<VRX_NoteListData *> objects;
  for (unsigned short i = 0, count = CountItems(); i < count; i++)
    objects.push_back(GetRowData(i));
  TGridListBox<VRX_NoteListBox, VRX_NoteListData *>::DeleteAll();
  RowsDeleted();
  for (VRX_NoteListData *object : objects)
    delete object;
}

void CNoteListBox::create(Widget parent)
{
  TGridListBox<VRX_NoteListBox, VRX_NoteListData *>::create(parent);
  int widths[kIconColumns + 1] = {-1, -1, 100};
  mGridList->Initialise(kIconColumns + 1, widths);
  mGridList->InitialiseNoteList(kIconColumns, 0, 1, 0);
  Widget grid = mGridList->GetGrid();
  if (!grid)
    return;
  mGridList->SetTextProc(TitleOf, this);
  // Rows as high as the cells' text (the note-list look takes them from a
  // grid font taller than the text, which a plain font does not give).
  XmFontList fonts = nullptr;
  XtVaGetValues(grid, XmNfontList, &fonts, nullptr);
  short width = 0, height = 0;
  if (fonts)
    XmLFontListGetDimensions(fonts, &width, &height, True);
  if (height > 0 && height < 24)
    XtVaSetValues(grid, XmNcellDefaults, True, XmNrowHeight, (int)height + 2, nullptr);
  // The notes strip's background (the month cells' lists keep theirs).
  mGridList->SetContentsBackground(mGridList->ColorPixel(16));
  XtVaSetValues(grid, XmNuserData, static_cast<XtPointer>(static_cast<CPopupHost *>(this)), nullptr);
  InstallKeys();
  XtAddEventHandler(grid,
                    KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | EnterWindowMask |
                        LeaveWindowMask | PointerMotionMask,
                    True, DoTrackHandler, this);
}

void CNoteListBox::InstallKeys()
{
  Widget grid = mGridList->GetGrid();
  Widget text = nullptr;
  XtVaGetValues(grid, XmNtextWidget, &text, nullptr);
  if (text)
    XtOverrideTranslations(text, KeyTable());
  // The grid itself is the traversal stop while no cell is edited.
  XtOverrideTranslations(grid, KeyTable());
}

void CNoteListBox::Initialise(VRX_AgendaFrame *frame, const VRX_String &prefix, int showOwner, int showDeclined,
                              int showMeetings, int showUnconfirmed, const OVIAPI_xItemId &item)
{
  VRX_NoteListBox::Initialise(frame, prefix, showOwner, showDeclined, showMeetings, showUnconfirmed, item);
  if (!mRegistered && baseWidget()) {
    GetDragDrop().RegisterList(*this, frame ? frame->GetItemId() : item);
    mRegistered = true;
  }
}

void CNoteListBox::AdjustAfterResize()
{
  const int icons = VRX_CalPrefs::Get() ? (VRX_CalPrefs::Get()->ShowIcons ? 1 : 0) : 1;
  const int column = icons ? -1 : -2;
  int widths[kIconColumns + 1] = {column, column, 100};
  mIconsShown = icons;
  mGridList->AdjustAfterResize(kIconColumns + 1, widths);
}

bool CNoteListBox::FormatsTitlesLater() const { return mGridList && mGridList->GetGrid(); }

void CNoteListBox::DoSetTitleLater(unsigned short row) { mGridList->SetCellTextLater(row, TextColumn()); }

XmString CNoteListBox::TitleOf(Widget, int row, int, XtPointer client)
{
  try {
    CNoteListBox *self = static_cast<CNoteListBox *>(client);
    VRX_NoteListData *data = row >= 0 ? self->GetRowData((unsigned short)row) : nullptr;
    if (!data)
      return nullptr;
    VRX_String text;
    data->FormatTitle(self->mShowOwner, text);
    return XmStringCreateLtoR(const_cast<char *>(text.GetText()), DefaultTag());
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
  return nullptr;
}

void CNoteListBox::DoSetIconID(unsigned short row, unsigned short iconId) { mGridList->SetCellIcon(row, 0, iconId, 0); }

void CNoteListBox::DoSetColumnIconID(unsigned short row, unsigned short column, unsigned short iconId)
{
  mGridList->SetCellIcon(row, column, iconId, 0);
}

void CNoteListBox::DoGetColumnIconID(unsigned short row, unsigned short column, unsigned short &iconId) const
{
  mGridList->GetCellIcon(row, column, iconId);
}

VRX_NoteListData *CNoteListBox::NewEventItem(VRX_Event *event, int upcoming, int level)
{
  // The rows speak through the grid's broadcaster, which the owner hears.
  return new CNoteListEventData(*this, upcoming, event, baseWidget(), mGridList, level);
}

VRX_NoteListData *CNoteListBox::NewTaskItem(VRX_Task *task, int due, int level)
{
  return new CNoteListTaskData(*this, task, due, baseWidget(), mGridList, level);
}

void CNoteListBox::PlatformSetDate(int valid)
{
  if (mRegistered)
    GetDragDrop().SetDropSiteActive(*this, valid);
}

void CNoteListBox::OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed)
{
  VRX_NoteListBox::OnCalPrefsChanged(changed);
  if (changed.ShowIcons)
    AdjustAfterResize();
}

int CNoteListBox::DisplayDeleteDialog(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet &chosen, int flag)
{
  int answer = VRX_GetAgendaServices().ConfirmDelete(instance, chosen);
  if (answer < 0) {
    // No entry-operations dialog: a yes-or-no question for the instance.
    VRX_NoteListData *row = GetSelectedData();
    VRX_String title, question;
    if (row)
      row->GetTitle(title);
    question.Format(4335, title.GetText());
    answer = CAlert::AskQuestion(baseWidget(), question, 1131, CAlert::kYes, 0) == 0 ? 1 : 0;
    if (answer)
      chosen.Add(instance);
  }
  (void)flag;
  answer = answer == 1 ? 1 : 0;
  if (answer && mBroadcaster)
    mBroadcaster->BroadcastMessage(kMsgDeselected, nullptr);
  return answer;
}

CAgendaObject *CNoteListBox::GetSelectedObject() const { return AgendaObjectOf(GetSelectedData()); }

// ---- messages and focus ----

void CNoteListBox::UpdateMenuForSelection(int message)
{
  if (!mBroadcaster)
    return;
  switch (message) {
  case kMsgDeselected:
    mBroadcaster->BroadcastMessage(kMsgDeselected, nullptr);
    break;
  case kMsgSelected:
    if (CAgendaObject *object = GetSelectedObject())
      mBroadcaster->BroadcastMessage(kMsgSelected, object);
    break;
  case kMsgRowActivated:
    if (CAgendaObject *object = GetSelectedObject())
      object->CmdOpen();
    break;
  case kMsgTitleActivated: {
    MV_DATE date = mDate;
    mBroadcaster->BroadcastMessage(kMsgShowDay, &date);
    break;
  }
  case kMsgDoubleClick:
    mBroadcaster->BroadcastMessage(kMsgNewNote, this);
    break;
  default:
    break;
  }
}

void CNoteListBox::ViewFocus(int on)
{
  mGridList->ViewFocus(on);
  if (on && baseWidget())
    XmProcessTraversal(baseWidget(), XmTRAVERSE_CURRENT);
  AdjustAfterResize();
}

// ---- tool tips ----

void CNoteListBox::TipText(const VRX_NoteListData &row, VRX_String &text)
{
  text = "";
  if (row.IsFullyViewable())
    row.GetTitle(text);
  const VRX_NoteListEventData *event = row.AsEventData();
  if (!event || !event->GetEvent() || event->GetClassId() != 0)
    return;
  VRX_String location;
  event->GetLocation(location);
  if (row.IsFullyViewable() && location.GetSize() > 0) {
    VRX_String part;
    part.Format(20176, location.GetText());   // " (%1)"
    text += text.GetSize() > 0 ? part.GetText() : part.GetText() + 1;
  }
  VRX_String range;
  VRX_GenPrefs::FormatTimeRange(event->GetEvent()->GetStartTime(), event->GetEvent()->GetEndTime(), range);
  if (text.GetSize() > 0)
    text += " ";
  text += range;
}

void CNoteListBox::HideTip()
{
  if (mTipShell)
    XtDestroyWidget(mTipShell);
  mTipShell = nullptr;
}

void CNoteListBox::RemoveTipTimer()
{
  if (mTipTimer)
    XtRemoveTimeOut(mTipTimer);
  mTipTimer = 0;
}

void CNoteListBox::StartTipTimer()
{
  Widget grid = baseWidget();
  if (!grid)
    return;
  mTipTimer = XtAppAddTimeOut(XtWidgetToApplicationContext(grid), kTipDelayMs, DoTipTimer, this);
}

void CNoteListBox::ShowTip(int row, int rootX, int rootY)
{
  HideTip();
  Widget grid = baseWidget();
  if (!grid || !mTooltips || (VRX_CalPrefs::IsInitialised() && !VRX_CalPrefs::Get()->ShowEntryTips) || row < 0 || row >= CountItems())
    return;
  VRX_NoteListData *data = GetRowData((unsigned short)row);
  if (!data)
    return;
  VRX_String text;
  TipText(*data, text);
  if (text.GetSize() == 0)
    return;
  mTipShell = ShowTipShell(grid, text, rootX, rootY);
}

void CNoteListBox::TrackPointer(XEvent *event)
{
  Widget grid = baseWidget();
  if (!grid || !event)
    return;
  bool entered = false;
  switch (event->type) {
  case MotionNotify:
  case EnterNotify: {
    if (event->type == MotionNotify && (event->xmotion.state & Button3Mask))
      return;
    const int x = event->type == MotionNotify ? event->xmotion.x : event->xcrossing.x;
    const int y = event->type == MotionNotify ? event->xmotion.y : event->xcrossing.y;
    unsigned char rowType = 0, columnType = 0;
    int row = -1, column = -1;
    if (XmLGridXYToRowColumn(grid, x, y, &rowType, &row, &columnType, &column) != 0) {
      // Leaving every cell ends the tip; moving outside them changes nothing.
      const bool wasInCell = sTracking.inCell;
      sTracking = TipTracking();
      if (!wasInCell && event->type == MotionNotify)
        return;
      break;
    }
    if (sTracking.inCell && row == sTracking.row && column == sTracking.column && rowType == sTracking.rowType &&
        columnType == sTracking.columnType)
      return;
    sTracking.inCell = true;
    sTracking.row = row;
    sTracking.column = column;
    sTracking.rowType = rowType;
    sTracking.columnType = columnType;
    mTipRow = rowType == XmCONTENT ? row : -1;
    mTipX = event->type == MotionNotify ? event->xmotion.x_root : event->xcrossing.x_root;
    mTipY = event->type == MotionNotify ? event->xmotion.y_root : event->xcrossing.y_root;
    entered = true;
    break;
  }
  case LeaveNotify:
    sTracking = TipTracking();
    break;
  default:
    mTipRow = kNoTipRow;
    break;
  }
  HideTip();
  RemoveTipTimer();
  if (entered && mTooltips)
    StartTipTimer();
}

void CNoteListBox::DoTrackHandler(Widget, XtPointer client, XEvent *event, Boolean *)
{
  try {
    static_cast<CNoteListBox *>(client)->TrackPointer(event);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void CNoteListBox::DoTipTimer(XtPointer client, XtIntervalId *)
{
  CNoteListBox *list = static_cast<CNoteListBox *>(client);
  try {
    list->mTipTimer = 0;
    if (list->mTooltips && list->mTipRow >= 0 && list->mTipRow < kNoTipRow)
      list->ShowTip(list->mTipRow, list->mTipX, list->mTipY);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

// ---- drag and drop ----

bool CNoteListBox::GetDragEntry(VRX_Event *&event, VRX_Task *&task) const
{
  event = nullptr;
  task = nullptr;
  const VRX_NoteListData *row = GetSelectedData();
  if (!row || row->IsUpcoming())
    return false;
  if (const VRX_NoteListTaskData *t = row->AsTaskData()) {
    task = t->GetTask();
    return task != nullptr;
  }
  const VRX_NoteListEventData *e = row->AsEventData();
  if (!e || !e->GetEvent())
    return false;
  if (e->IsHoliday() && (!mFrame || !mFrame->GetDatabase().CanEditHolidays(mFrame->GetItemId())))
    return false;
  event = e->GetEvent();
  return true;
}

bool CNoteListBox::IsMoveAllowed() const
{
  const VRX_NoteListData *row = GetSelectedData();
  const VRX_NoteListEventData *e = row && !row->IsUpcoming() ? row->AsEventData() : nullptr;
  VRX_SharedData *cache = mFrame ? mFrame->GetSharedData() : nullptr;
  if (!e || !e->GetEvent() || !cache)
    return false;
  unsigned short view = 0, modify = 0;
  return e->GetEvent()->GetAccessRights(*cache, &view, &modify) == MV_OK && modify == 1;
}

void CNoteListBox::DropStart()
{
  if (mBroadcaster)
    mBroadcaster->BroadcastMessage(kMsgDeselected, nullptr);
}

bool CNoteListBox::TransferEvent(VRX_Event *event, int style)
{
  if (!event || !mFrame || (style != kDragCopy && style != kDragMove))
    return false;
  if (style == kDragMove) {
    U16 classId = 0;
    event->Get(&classId);
    bool allowed = false;
    if (classId == 1 || classId == 2) {
      allowed = mFrame->GetDatabase().CanEditHolidays(mFrame->GetItemId()) != 0;
    } else if (VRX_SharedData *cache = mFrame->GetSharedData()) {
      unsigned short view = 0, modify = 0;
      allowed = event->GetAccessRights(*cache, &view, &modify) == MV_OK && modify == 1;
    }
    if (!allowed) {
      GetDragDrop().ShowAccessError(*this);
      return false;
    }
  }
  DropEvent(event, style == kDragCopy ? 1 : 0);
  return true;
}

/* The notes strip: one note list per day column of the frame. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CNoteView.h"

#include <Xm/Form.h>

#include "XmL.h"

#include <cstring>

#include "VRX_AgendaFrame.h"
#include "VRX_CDate.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_IdMaps.h"
#include "VRX_Strftime.h"
#include "VRX_Task.h"

// ---- the list ----

namespace {
int sWidths[CNoteListBox::kIconColumns + 1] = {-1, -1, 100};   // icons, then the text over the rest
}

void CNoteListBox::create(Widget parent)
{
  TGridListBox<VRX_NoteListBox, VRX_NoteListData *>::create(parent);
  mGridList->Initialise(kIconColumns + 1, sWidths);
  mGridList->InitialiseNoteList(kIconColumns, 0, 1, 0);
  // Rows as high as the cells' text (the note-list look takes them from a
  // grid font taller than the text, which a plain font does not give).
  if (Widget grid = mGridList->GetGrid()) {
    XmFontList fonts = nullptr;
    XtVaGetValues(grid, XmNfontList, &fonts, nullptr);
    short width = 0, height = 0;
    if (fonts)
      XmLFontListGetDimensions(fonts, &width, &height, True);
    if (height > 0 && height < 24)
      XtVaSetValues(grid, XmNcellDefaults, True, XmNrowHeight, (int)height + 2, nullptr);
  }
}

void CNoteListBox::AdjustAfterResize() { mGridList->AdjustAfterResize(kIconColumns + 1, sWidths); }

void CNoteView::ResizeColumns()
{
  for (CNoteListBox *l : mLists)
    l->AdjustAfterResize();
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

// ---- the strip ----

CNoteView::CNoteView(Widget parent, VRX_AgendaFrame &frame, int leftOffset, int rightOffset, int upcomingPrefix)
    : BxUIComponent("CNoteView"), VRX_DataView(frame), mAgendaFrame(frame), mSkipRefresh(0), mContainer(nullptr),
      mUpcomingPrefix(upcomingPrefix)
{
  memset(&mDate, 0xff, sizeof mDate);
  mShowsEvents = 1;
  mShowsTasks = 1;
  // In a paned window the strip keeps its height when the frame resizes.
  _w = XtVaCreateWidget("CNoteView", xmFormWidgetClass, parent, XmNresizePolicy, XmRESIZE_ANY, XmNuserData,
                        static_cast<XtPointer>(this), XmNheight, 80, "skipAdjust", True, nullptr);
  installDestroyHandler();
  mContainer = XtVaCreateManagedWidget("noteContainer", xmFormWidgetClass, _w, XmNmarginHeight, 0, XmNmarginWidth,
                                       1, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                                       XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM,
                                       XmNleftOffset, leftOffset, XmNrightOffset, rightOffset, nullptr);
  manage();
}

CNoteView::~CNoteView() { DeleteAllNoteLists(); }

void CNoteView::SetOffsets(int left, int right)
{
  if (mContainer)
    XtVaSetValues(mContainer, XmNleftOffset, left, XmNrightOffset, right, nullptr);
}

void CNoteView::DeleteAllNoteLists()
{
  for (CNoteListBox *l : mLists)
    delete l;
  mLists.clear();
}

void CNoteView::CreateNoteLists()
{
  DeleteAllNoteLists();
  const U16 count = mAgendaFrame.GetColumnCount();
  if (!mContainer || count == 0)
    return;
  XtVaSetValues(mContainer, XmNfractionBase, (int)count, nullptr);
  VRX_CDate d(mDate);
  d.ConfigureWeek(mAgendaFrame.GetFirstDayOfWeek(), mAgendaFrame.ShowsSaturday() != 0,
                  mAgendaFrame.ShowsSunday() != 0);
  VRX_String prefix;
  if (mUpcomingPrefix)
    prefix = "Upcoming: ";
  for (U16 i = 0; i < count; i++, ++d) {
    char name[21] = "notes";
    MVDateToString(d, (U16)20106, name, sizeof name);
    CNoteListBox *list = new CNoteListBox(name);
    mLists.push_back(list);
    list->create(mContainer);
    XtVaSetValues(list->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                  XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, (int)i, XmNrightAttachment,
                  XmATTACH_POSITION, XmNrightPosition, (int)(i + 1), nullptr);
    list->manage();
    list->Initialise(&mAgendaFrame, prefix, 1, 0, 0, 0, mAgendaFrame.GetItemId());
    list->SetDate(d);
  }
}

bool CNoteView::SetDateFromFrame()
{
  const MV_DATE &date = mAgendaFrame.GetRangeStart();
  if (memcmp(&date, &mDate, sizeof date) == 0)
    return false;
  ERRCODE rc = MV_DateCopy(&mDate, &date);
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError("VRX_NoteView", 100, rc);
  return true;
}

void CNoteView::DateChanged()
{
  VRX_CDate d(mDate);
  d.ConfigureWeek(mAgendaFrame.GetFirstDayOfWeek(), mAgendaFrame.ShowsSaturday() != 0,
                  mAgendaFrame.ShowsSunday() != 0);
  for (CNoteListBox *l : mLists) {
    l->DeleteAll();
    l->SetDate(d);
    ++d;
  }
}

void CNoteView::DownloadEvents()
{
  VRX_XEventMap &events = mAgendaFrame.GetEvents();
  OVIAPI_xEvInstAttId id;
  VRX_Event *event = nullptr;
  for (bool ok = events.GetFirst(id, event); ok; ok = events.GetNext(id, event))
    for (CNoteListBox *l : mLists)
      l->UpdateEntry(event, 1, 0);
}

void CNoteView::DownloadTasks()
{
  VRX_XTaskMap &tasks = mAgendaFrame.GetTasks();
  OVIAPI_xTaskId id;
  VRX_Task *task = nullptr;
  for (bool ok = tasks.GetFirst(id, task); ok; ok = tasks.GetNext(id, task))
    for (CNoteListBox *l : mLists)
      l->UpdateEntry(task, 1);
}

void CNoteView::AddModifiedEvents()
{
  VRX_SharedData *cache = mAgendaFrame.GetSharedData();
  if (!cache)
    return;
  unsigned long code = 0;
  VRX_Event *event = nullptr;
  for (ERRCODE rc = cache->GetFirstModification(&code, &event, 0); rc == MV_OK && event;
       rc = cache->GetNextModification(&code, &event, 0))
    for (CNoteListBox *l : mLists)
      l->UpdateEntry(event, code, 0);
}

void CNoteView::Initialise()
{
  mSkipRefresh = 1;
  SetDateFromFrame();
  CreateNoteLists();
  DateChanged();
  DownloadEvents();
  DownloadTasks();
}

int CNoteView::GlobalRefresh(int force)
{
  if (mSkipRefresh) {
    mSkipRefresh = 0;
    return 0;
  }
  const bool changed = SetDateFromFrame();
  if (!changed && !force) {
    AddModifiedEvents();
    return 0;
  }
  if (mLists.size() != mAgendaFrame.GetColumnCount())
    CreateNoteLists();
  DateChanged();
  DownloadEvents();
  DownloadTasks();
  return changed ? 1 : 0;
}

void CNoteView::OnEventsModified(VRX_DataView *) { GlobalRefresh(0); }
void CNoteView::OnGlobalRefresh() { GlobalRefresh(1); }

void CNoteView::OnTasksModified(VRX_DataView *)
{
  VRX_SharedData *cache = mAgendaFrame.GetSharedData();
  if (!cache)
    return;
  unsigned long code = 0;
  VRX_Task *task = nullptr;
  for (ERRCODE rc = cache->GetFirstModification(&code, &task); rc == MV_OK && task;
       rc = cache->GetNextModification(&code, &task))
    for (CNoteListBox *l : mLists)
      l->UpdateEntry(task, code);
}

/* The notes strip: one note list per day column of the frame. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CNoteView.h"

#include <Xm/Form.h>

#include "XmL.h"

#include <cstring>

#include "CApplication.h"
#include "CCommandHooks.h"
#include "CMenu.h"
#include "VRX_AgendaFrame.h"
#include "VRX_CDate.h"
#include "VRX_CalPrefs.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_IdMaps.h"
#include "VRX_Strftime.h"
#include "VRX_Task.h"

void CNoteView::ResizeColumns()
{
  for (CNoteListBox *l : mLists)
    l->AdjustAfterResize();
}

// ---- the strip ----

/* The lists' redisplay held back for a bulk change, each drawn once after. */
class CNoteView::StopUpdates {
public:
  explicit StopUpdates(CNoteView &view)
      : mLists(view.mLists.begin(), view.mLists.end()),
        mGuard(mLists.empty() ? nullptr : mLists.data(), (U16)mLists.size(), 1)
  {
  }

private:
  std::vector<VRX_NoteListBox *> mLists;
  VRX_StopNoteListUpdates mGuard;
};

CNoteView::CNoteView(Widget parent, VRX_AgendaFrame &frame, int leftOffset, int rightOffset, int upcomingPrefix)
    : BxUIComponent("CNoteView"), VRX_DataView(frame), mAgendaFrame(frame), mSkipRefresh(0), mContainer(nullptr),
      mUpcomingPrefix(upcomingPrefix), mFocusList(nullptr)
{
  memset(&mDate, 0xff, sizeof mDate);
  mShowsEvents = 1;
  mShowsTasks = 1;
  // In a paned window the strip keeps its height when the frame resizes.
  _w = XtVaCreateWidget("CNoteView", xmFormWidgetClass, parent, XmNresizePolicy, XmRESIZE_ANY, XmNuserData,
                        static_cast<XtPointer>(static_cast<CPopupHost *>(this)), XmNheight, 80, "skipAdjust", True, nullptr);
  installDestroyHandler();
  XtAddCallback(_w, XmNhelpCallback, DoContextHelp, this);
  mContainer = XtVaCreateManagedWidget("noteContainer", xmFormWidgetClass, _w, XmNmarginHeight, 0, XmNmarginWidth,
                                       1, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                                       XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM,
                                       XmNleftOffset, leftOffset, XmNrightOffset, rightOffset, nullptr);
  manage();
}

CNoteView::~CNoteView() { DeleteAllNoteLists(); }

void CNoteView::DoContextHelp(Widget, XtPointer client, XtPointer)
{
  try {
    CNoteView *view = static_cast<CNoteView *>(client);
    Widget shell = view->baseWidget();
    while (shell && !XtIsShell(shell))
      shell = XtParent(shell);
    CMenu::GetHooks().ShowHelp(shell, 10161);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CNoteView", thrown);
  }
}

void CNoteView::SetOffsets(int left, int right)
{
  if (mContainer)
    XtVaSetValues(mContainer, XmNleftOffset, left, XmNrightOffset, right, nullptr);
}

void CNoteView::DeleteAllNoteLists()
{
  mFocusList = nullptr;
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
  // In a strip on show the lists are laid out as a whole once made: the
  // borders they ask for one by one would be refused.
  const bool shown = XtIsManaged(mContainer) && XtIsRealized(mContainer);
  if (shown)
    XtUnmanageChild(mContainer);
  XtVaSetValues(mContainer, XmNfractionBase, (int)count, nullptr);
  VRX_CDate d(mDate);
  mAgendaFrame.ConfigureWeek(d);
  VRX_String prefix;
  if (mUpcomingPrefix)
    prefix = "Upcoming: ";
  for (U16 i = 0; i < count; i++, ++d) {
    char name[21] = "notes";
    MVDateToString(d, (U16)20106, name, sizeof name);
    CNoteListBox *list = new CNoteListBox(name, this);
    mLists.push_back(list);
    list->create(mContainer);
    list->SetWindow(mWindow);
    list->AddListener(this);
    // Delete and the context menus of the notes strip.
    CApplication *app = CApplication::GetApp();
    if (app && app->noteViewTranslations && list->baseWidget())
      XtOverrideTranslations(list->baseWidget(), app->noteViewTranslations);
    XtVaSetValues(list->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                  XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, (int)i, XmNrightAttachment,
                  XmATTACH_POSITION, XmNrightPosition, (int)(i + 1), nullptr);
    list->manage();
    list->Initialise(&mAgendaFrame, prefix, 1, 0, 0, 0, mAgendaFrame.GetItemId());
    list->SetDate(d);
  }
  if (shown)
    XtManageChild(mContainer);
  if (mLists.size() == 1)
    ChangeFocus(mLists.front());
}

bool CNoteView::SetDateFromFrame()
{
  const MV_DATE &date = mAgendaFrame.GetRangeStart();
  // The day itself: the record's cache fields may be left unset.
  if (date.dmy.Day == mDate.dmy.Day && date.dmy.Month == mDate.dmy.Month && date.dmy.Year == mDate.dmy.Year)
    return false;
  ERRCODE rc = MV_DateCopy(&mDate, &date);
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError("VRX_NoteView", 100, rc);
  return true;
}

void CNoteView::DateChanged()
{
  VRX_CDate d(mDate);
  mAgendaFrame.ConfigureWeek(d);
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
  RemakeLists();
}

int CNoteView::GlobalRefresh(int force)
{
  if (mSkipRefresh) {
    mSkipRefresh = 0;
    return 0;
  }
  if (mLists.size() != mAgendaFrame.GetColumnCount()) {
    const bool changed = SetDateFromFrame();
    RemakeLists();
    return changed ? 1 : 0;
  }
  StopUpdates guard(*this);
  const bool changed = SetDateFromFrame();
  if (!changed && !force) {
    AddModifiedEvents();
    return 0;
  }
  DateChanged();
  DownloadEvents();
  DownloadTasks();
  return changed ? 1 : 0;
}

void CNoteView::RemakeLists()
{
  // Made before their drawing is held back: the guard keeps the lists it
  // was given.
  if (mLists.size() != mAgendaFrame.GetColumnCount())
    CreateNoteLists();
  StopUpdates guard(*this);
  DateChanged();
  DownloadEvents();
  DownloadTasks();
}

void CNoteView::OnEventsModified(VRX_DataView *) { GlobalRefresh(0); }
void CNoteView::OnGlobalRefresh() { GlobalRefresh(1); }

void CNoteView::OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed)
{
  for (CNoteListBox *l : mLists)
    l->OnCalPrefsChanged(changed);
  // The frame's week, once for all its views: each is told of new days.
  if (changed.WeekStart || changed.ShowSaturday || changed.ShowSunday)
    mAgendaFrame.ReadWeekPrefs();
}

void CNoteView::OnShownDaysChanged()
{
  SetDateFromFrame();
  RemakeLists();
}

void CNoteView::OnGenPrefsChanged(int names, int resources, int shortDates, int longDates, int times)
{
  StopUpdates stop(*this);
  for (CNoteListBox *l : mLists)
    l->OnGenPrefsChanged(names, resources, shortDates, longDates, times);
}

void CNoteView::OnTasksModified(VRX_DataView *)
{
  VRX_SharedData *cache = mAgendaFrame.GetSharedData();
  if (!cache)
    return;
  StopUpdates guard(*this);
  unsigned long code = 0;
  VRX_Task *task = nullptr;
  for (ERRCODE rc = cache->GetFirstModification(&code, &task); rc == MV_OK && task;
       rc = cache->GetNextModification(&code, &task))
    for (CNoteListBox *l : mLists)
      l->UpdateEntry(task, code);
}

// ---- focus, window and messages ----

void CNoteView::ChangeFocus(CNoteListBox *list)
{
  if (list == mFocusList)
    return;
  if (mFocusList)
    mFocusList->ViewFocus(0);
  mFocusList = list;
  if (!list)
    return;
  list->AdjustAfterResize();
  list->ViewFocus(1);
  MV_DATE date = list->GetDate();
  if (list->IsDateValid())
    mAgendaFrame.FocusOnDate(&date);
  list->SetWindow(mWindow);
  if (mWindow)
    mWindow->UpdateFocus(kPopupViewNote);
}

void CNoteView::SetWindow(CPopupOwner *window)
{
  CPopupHost::SetWindow(window);
  for (CNoteListBox *l : mLists)
    l->SetWindow(window);
}

void CNoteView::ListenToMessage(mID message, void *data)
{
  CNoteListBox *source = nullptr;
  for (CNoteListBox *l : mLists)
    if (static_cast<VRX_NoteListBox *>(l) == data || static_cast<void *>(l) == data)
      source = l;
  if (!source) {
    // From a row (no list named): it was opened (22) or lost the window's
    // selection (38), and the strip its focus.
    if (data)
      return;
    if (message == 38)
      ChangeFocus(nullptr);
    else if (message == 22)
      BroadcastMessage(22, nullptr);
    return;
  }
  switch (message) {
  case 38:
    ChangeFocus(source);
    return;
  case 22:
    BroadcastMessage(22, nullptr);
    return;
  default:
    source->UpdateMenuForSelection((int)message);
    return;
  }
}

CNoteListBox *CNoteView::GetSelectedListBox() const
{
  for (CNoteListBox *l : mLists)
    if (l->IsSelected())
      return l;
  return nullptr;
}

bool CNoteView::QuerySelection(int &fullyViewable, int &editable, int &isEvent, int &ofTheDay, U16 &classId) const
{
  CNoteListBox *list = GetSelectedListBox();
  return list && list->QuerySelection(fullyViewable, editable, isEvent, ofTheDay, classId);
}

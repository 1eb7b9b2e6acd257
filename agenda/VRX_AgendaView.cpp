/* The time-grid view: columns, rows, filling, modifications and notices. */
#include "VRX_AgendaView.h"

#include <new>

#include "VRX_AgendaServices.h"
#include "VRX_CDate.h"
#include "VRX_CalPrefs.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "VRX_Strftime.h"

namespace {
const char kModule[] = "VRX_AgendaView";

U32 ValidSlot(S32 increment)
{
  switch (increment) {
  case 5: case 10: case 15: case 20: case 30: case 60:
    return (U32)increment;
  default:
    return 30;
  }
}

/* The local span of the occurrence (before its last time change with previous). */
void LocalSpan(VRX_Event *event, int previous, U32 &start, U32 &end)
{
  U32 utc = previous ? event->GetPreviousStartTime() : event->GetStartTime();
  U32 duration = previous ? event->GetPreviousDuration() : event->GetDuration();
  start = UTCToLocal(utc);
  end = start + duration;
}
}

VRX_AgendaView::VRX_AgendaView(VRX_AgendaFrame &frame, U16 minSlotWidth)
    : VRX_DataView(frame), mAgendaFrame(frame), mTransform(1, 1, 1, 0, 0), mColorCode(0), mRangeStart(0),
      mRangeEnd(0), mSkipNextRefresh(0), mPreferredDayStart(480), mPreferredDayEnd(1080), mVisibleDayStart(480),
      mVisibleDayEnd(1080), mTimeSlot(30), m24Hour(0), mShowDeclined(1), mShowUnconfirmed(1),
      mMinSlotWidth(minSlotWidth)
{
}

VRX_AgendaView::~VRX_AgendaView()
{
  DeleteAllSchedColumns();
}

// ---- slots with empty or small bodies ----

void VRX_AgendaView::RevealEvent(VRX_EventRect *) {}
void VRX_AgendaView::MailAttendees(U32 action, U16 classCode, const OVIAPI_xEvendId &event)
{
  VRX_GetAgendaServices().MailAttendees(action, classCode, event, nullptr);
}

void VRX_AgendaView::MailAttendees(U32 action, U16 classCode, VRX_XEvInstSet &instances)
{
  VRX_MailAboutInstances(action, classCode, instances);
}

void VRX_AgendaView::MailAttendees(U32 action, U16 classCode, const OVIAPI_xInstanceId &instance)
{
  VRX_XEvInstSet set;
  set.Add(instance);
  MailAttendees(action, classCode, set);
}

VRX_ScheduleColumn *VRX_AgendaView::NewSchedColumn(VRX_Column &column, VRX_TimeTransform &transform,
                                                   const OVIAPI_xItemId &item, U32 dayOffset, U16 minSlotWidth)
{
  return new (std::nothrow) VRX_ScheduleColumn(column, transform, item, dayOffset, minSlotWidth);
}

void VRX_AgendaView::FreeSchedColumn(VRX_ScheduleColumn *column)
{
  delete column;
}

VRX_EventRect *VRX_AgendaView::AddToSchedCol(VRX_Event *event, VRX_ScheduleColumn *column, U32 start,
                                             VRD_EVENTPERMS permissions)
{
  return column->InsertInMasterList(event, start, permissions);
}

void VRX_AgendaView::AddModToSchedCol(VRX_Event *event, VRX_ScheduleColumn *column, U32 start, U32, U32 opcode,
                                      VRD_EVENTPERMS permissions, VRX_EventRect *&rect)
{
  column->AddModification(event, start, opcode, permissions, rect);
}

VRX_EventRect *VRX_AgendaView::RemoveFromSchedCol(VRX_Event *event, VRX_ScheduleColumn *column)
{
  VRX_EventRect *rect = column->Remove(event);
  if (rect)
    AboutToRemoveEventRect(rect);
  return rect;
}

void VRX_AgendaView::InvalidateSchedColumn(VRX_ScheduleColumn *) {}
void VRX_AgendaView::InvalidateEventRect(VRX_EventRect *) {}
void VRX_AgendaView::AboutToRemoveEventRect(VRX_EventRect *) {}

// ---- tests on entries ----

bool VRX_AgendaView::CanShowDeclined(VRX_Event *event) const
{
  const OVIAPI_EventAttendance *att = nullptr;
  event->GetPtr(att);
  if (!att->Confirmed)
    return mShowUnconfirmed != 0;
  if (att->Attending)
    return true;
  return mShowDeclined != 0;
}

static U16 ClassOf(VRX_Event *event)
{
  unsigned short cls = 0;
  event->Get(&cls);
  return cls;
}

bool VRX_AgendaView::IsDeleteRequired(VRX_Event *event, U32 opcode) const
{
  if (ClassOf(event) != 0)
    return false;
  if (opcode & (VRX_MOD_TIME_CHANGED | 2))
    return true;
  return !CanShowDeclined(event);
}

bool VRX_AgendaView::IsAddOrUpdateRequired(VRX_Event *event, U32 opcode) const
{
  if (ClassOf(event) != 0 || !CanShowDeclined(event))
    return false;
  if (opcode & 1)
    return true;
  return (opcode & 0x9c20) != 0;
}

bool VRX_AgendaView::IsEventRedrawRequired(VRX_Event *event, U32 opcode) const
{
  if (ClassOf(event) != 0 || !CanShowDeclined(event))
    return false;
  return (opcode & 0x96de0) != 0;
}

bool VRX_AgendaView::IsWithinTimePrefs(U32 start, U32 end, U32 dayBase) const
{
  return (start >= mVisibleDayStart + dayBase || mVisibleDayStart == 0) &&
         (mVisibleDayEnd + dayBase >= end || mVisibleDayEnd >= 1440);
}

bool VRX_AgendaView::IsFramesAttendee(VRX_Event *event) const
{
  const OVIAPI_EventAttendance *att = nullptr;
  event->GetPtr(att);
  return ItemIdxEqual(&att->xEvInstAttId.xItemId, &mAgendaFrame.GetItemId()) != 0;
}

VRD_EVENTPERMS VRX_AgendaView::PermissionsFor(VRX_Event *event, const VRX_ScheduleColumn *column) const
{
  VRX_SharedData *cache = mAgendaFrame.GetSharedData();
  if (!cache)
    return VRD_PERM_NONE;
  int level = event->GetPermissions(*cache, mAgendaFrame.GetWorkingItemId(), column->GetItemId(),
                                    mAgendaFrame.GetHolidayRight());
  return (VRD_EVENTPERMS)level;
}

// ---- preferences and rows ----

void VRX_AgendaView::ValidateTimePrefs(U32 &start, U32 &end)
{
  if (start == end) {
    start = 480;
    end = 1080;
    return;
  }
  if (end < start) {
    U32 t = start;
    start = end;
    end = t;
  }
  if (start >= 1440)
    start = 480;
  if (end >= 1441)
    end = 1440;
}

void VRX_AgendaView::CacheCalPrefs()
{
  const VRX_CAL_PREFS *prefs = VRX_CalPrefs::Get();
  mPreferredDayStart = prefs->StartDay - prefs->StartDay % 5;
  mPreferredDayEnd = (U32)(prefs->EndDay + 4) - (U32)(prefs->EndDay + 4) % 5;
  ValidateTimePrefs(mPreferredDayStart, mPreferredDayEnd);
  mTimeSlot = ValidSlot(prefs->TimeIncrement);
  m24Hour = VRX_GenPrefs::Get()->Use24Hour;
  mColorCode = prefs->ColorCode >= 0 && prefs->ColorCode <= 2 ? prefs->ColorCode : 0;
  mShowDeclined = prefs->ShowDeclined;
  mShowUnconfirmed = prefs->ShowUnconfirmed;
  mVisibleDayStart = mPreferredDayStart;
  mVisibleDayEnd = mPreferredDayEnd;
}

void VRX_AgendaView::InitScreenRows()
{
  const U16 rows = (U16)(1440 / mTimeSlot);
  bool changed = rows != mTransform.GetRowCount() || mTimeSlot != mTransform.GetRowDuration() ||
                 mRangeStart != mTransform.GetStartTime();
  mTransform.SetRowCount(rows);
  mTransform.SetRowDuration(mTimeSlot);
  mTransform.SetStartTime(mRangeStart);
  if (changed)
    for (VRX_ScheduleColumn *c : mColumns)
      c->InitRows();
}

void VRX_AgendaView::ResizeScreenRows(S32 startPixel, S32 rowHeight, int force)
{
  bool changed = startPixel != mTransform.GetStartPixel() || (U16)rowHeight != mTransform.GetRowHeight();
  mTransform.SetRowHeight(rowHeight);
  mTransform.SetStartPixel(startPixel);
  if (changed || force)
    for (VRX_ScheduleColumn *c : mColumns)
      c->CalcAllEventsTopAndBottom();
}

void VRX_AgendaView::ScreenColumnsChangedSize()
{
  for (VRX_ScheduleColumn *c : mColumns)
    c->CalcAllEventsLeftAndRight();
}

void VRX_AgendaView::AdjustTimePrefs()
{
  // The rounded preferred hours are the base, so that the grid keeps them
  // as long as no entry lies outside.
  U32 start = mPreferredDayStart, end = mPreferredDayEnd;
  for (VRX_ScheduleColumn *c : mColumns) {
    if (c->GetFirstStart() == 0 && c->GetLatestEnd() == 0)
      continue;
    if (c->GetFirstStart() < start)
      start = c->GetFirstStart();
    if (c->GetLatestEnd() > end)
      end = c->GetLatestEnd();
  }
  if (start == mVisibleDayStart && end == mVisibleDayEnd)
    return;
  ValidateTimePrefs(start, end);
  mVisibleDayStart = start;
  mVisibleDayEnd = end;
}

// ---- columns ----

void VRX_AgendaView::DeleteAllSchedColumns()
{
  std::vector<VRX_ScheduleColumn *> columns;
  columns.swap(mColumns);
  for (VRX_ScheduleColumn *c : columns) {
    AnnounceRemoval(c);
    FreeSchedColumn(c);
  }
}

void VRX_AgendaView::AnnounceRemoval(VRX_ScheduleColumn *column)
{
  if (column)
    for (VRX_EventRect *r : column->GetMasterList())
      AboutToRemoveEventRect(r);
}

void VRX_AgendaView::ClearSchedColumns()
{
  for (VRX_ScheduleColumn *c : mColumns) {
    AnnounceRemoval(c);
    c->ClearAllEvents();
  }
}

void VRX_AgendaView::InitSchedColumns()
{
  DeleteAllSchedColumns();
  const U16 count = mAgendaFrame.GetColumnCount();
  if (mAgendaFrame.GetColumnsMade() != count)
    mAgendaFrame.InitColumns(0, 0);
  try {
    mColumns.assign(count, nullptr);
  } catch (const std::bad_alloc &) {
    mColumns.clear();
    throw 1000;
  }
}

void VRX_AgendaView::AddSchedColumn(U16 index, const OVIAPI_xItemId &item, U32 dayOffset, const VRX_String &title,
                                    const VRX_String &shortTitle, const VRX_String &shortestTitle)
{
  if (index >= mColumns.size())
    return;
  if (mColumns[index]) {
    FreeSchedColumn(mColumns[index]);
    mColumns[index] = nullptr;
  }
  VRX_Column &frameColumn = mAgendaFrame.GetColumn(index);
  VRX_ScheduleColumn *c = NewSchedColumn(frameColumn, mTransform, item, dayOffset, mMinSlotWidth);
  if (!c)
    throw 1000;
  mColumns[index] = c;
  frameColumn.SetTitle(title);
  frameColumn.SetShortTitle(shortTitle);
  frameColumn.SetShortestTitle(shortestTitle);
  c->InitRows();
}

void VRX_AgendaView::CreateSchedColumns()
{
  InitSchedColumns();
  VRX_CDate date(mAgendaFrame.GetDateRangeStart());
  mAgendaFrame.ConfigureWeek(date);
  for (U16 i = 0; i < mColumns.size(); i++) {
    const U32 t = date.GetLocalTime();
    VRX_String title, shortTitle, shortestTitle;
    LocalTimeFormat(t, "%A  %1d", title);
    LocalTimeFormat(t, "%a %1d", shortTitle);
    LocalTimeFormat(t, "%1d", shortestTitle);
    AddSchedColumn(i, mAgendaFrame.GetItemId(), t - mTransform.GetStartTime(), title, shortTitle, shortestTitle);
    if ((size_t)i + 1 < mColumns.size())
      ++date;
  }
}

// ---- filling and keeping current ----

void VRX_AgendaView::AddDownloadedToMasterLists()
{
  VRX_XEventMap &events = mAgendaFrame.GetEvents();
  OVIAPI_xEvInstAttId id;
  VRX_Event *event = nullptr;
  for (bool ok = events.GetFirst(id, event); ok; ok = events.GetNext(id, event)) {
    U32 start = 0, end = 0;
    LocalSpan(event, 0, start, end);
    if (!IsToday(start, end) || ClassOf(event) != 0 || !CanShowDeclined(event))
      continue;
    int more = 0;
    for (int pass = 0;; pass++) {
      VRX_ScheduleColumn *column = FindSchedColForEvent(event, pass, start, end, more);
      if (column) {
        VRD_EVENTPERMS permissions = PermissionsFor(event, column);
        if (permissions > VRD_PERM_NONE)
          AddToSchedCol(event, column, start, permissions);
      }
      if (!more)
        break;
    }
  }
}

void VRX_AgendaView::ApplyModification(VRX_Event *event, U32 opcode, int second, int &more)
{
  VRX_EventRect *rect = nullptr;
  VRX_ScheduleColumn *from = nullptr;
  U32 start = 0, end = 0;
  if (IsDeleteRequired(event, opcode)) {
    LocalSpan(event, (opcode & VRX_MOD_TIME_CHANGED) != 0, start, end);
    if (IsToday(start, end)) {
      int m = 0;
      from = FindSchedColForEvent(event, second, start, end, m);
      more |= m;
      if (from)
        rect = RemoveFromSchedCol(event, from);
    }
  }
  LocalSpan(event, 0, start, end);
  if (IsAddOrUpdateRequired(event, opcode) && IsToday(start, end)) {
    int m = 0;
    VRX_ScheduleColumn *column = FindSchedColForEvent(event, second, start, end, m);
    more |= m;
    if (column) {
      VRD_EVENTPERMS permissions = PermissionsFor(event, column);
      if (permissions > VRD_PERM_NONE)
        AddModToSchedCol(event, column, start, end, opcode, permissions, rect);
    }
  }
  if (IsEventRedrawRequired(event, opcode) && IsToday(start, end)) {
    int m = 0;
    VRX_ScheduleColumn *column = FindSchedColForEvent(event, second, start, end, m);
    more |= m;
    if (column && !rect)
      rect = column->FindEvent(event);
  }
  if (!rect)
    return;
  if (rect->GetListCount() > 0)
    InvalidateEventRect(rect);
  else if (from)
    from->FreeEventRect(rect);
  else
    delete rect;
}

void VRX_AgendaView::RemoveFromEveryColumn(VRX_Event *event)
{
  for (VRX_ScheduleColumn *c : mColumns)
    while (VRX_EventRect *rect = c->FindEvent(event) ? RemoveFromSchedCol(event, c) : nullptr) {
      if (rect->GetListCount() > 0)
        InvalidateEventRect(rect);
      else
        c->FreeEventRect(rect);
      InvalidateSchedColumn(c);
    }
}

void VRX_AgendaView::AddModificationsToMasterLists()
{
  VRX_SharedData *cache = mAgendaFrame.GetSharedData();
  if (!cache)
    return;
  unsigned long code = 0;
  VRX_Event *event = nullptr;
  for (ERRCODE rc = cache->GetFirstModification(&code, &event, 0); rc == MV_OK && event;
       rc = cache->GetNextModification(&code, &event, 0)) {
    // An entry still marked new may already be shown (a download without
    // notice put it in the cache), and a later change of its time is then
    // not in its code: it is taken out of every day and placed afresh.
    if ((code & 0x1) && !(code & 0x2))
      RemoveFromEveryColumn(event);
    int more = 1;
    for (int pass = 0; more && pass <= (int)mColumns.size(); pass++) {
      more = 0;
      ApplyModification(event, (U32)code, pass, more);
    }
  }
}

bool VRX_AgendaView::SyncMasterAndRowLists()
{
  bool any = false;
  for (VRX_ScheduleColumn *c : mColumns)
    if (c->SyncMasterAndRowLists()) {
      InvalidateSchedColumn(c);
      any = true;
    }
  if (any)
    AdjustTimePrefs();
  return any;
}

bool VRX_AgendaView::SetDateFromFrame()
{
  U32 t = 0;
  ERRCODE rc = DateToLocalTime(mAgendaFrame.GetDateRangeStart(), t);
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, 100, rc);
  if (t == mRangeStart && mRangeEnd != 0)
    return false;
  mRangeStart = t;
  mRangeEnd = t + mAgendaFrame.GetTimeSpan();
  return true;
}

bool VRX_AgendaView::RefreshAgendaView(int force)
{
  if (mSkipNextRefresh) {
    // Only what Initialise has just shown is skipped: a forced reload or a
    // new date of the frame is never lost.
    mSkipNextRefresh = 0;
    U32 t = 0;
    if (!force && (DateToLocalTime(mAgendaFrame.GetDateRangeStart(), t) != MV_OK || t == mRangeStart))
      return false;
  }
  bool changed = SetDateFromFrame();
  if (changed || force) {
    Reinitialise();
    AddDownloadedToMasterLists();
  } else {
    AddModificationsToMasterLists();
  }
  SyncMasterAndRowLists();
  if (changed)
    ScrollToTimePrefs();
  return changed;
}

// ---- life ----

void VRX_AgendaView::Initialise(S32 startPixel, S32 rowHeight)
{
  mSkipNextRefresh = 1;
  SetDateFromFrame();
  CacheCalPrefs();
  InitScreenRows();
  ResizeScreenRows(startPixel, rowHeight, 0);
  CreateSchedColumns();
  AddDownloadedToMasterLists();
  SyncMasterAndRowLists();
  ScrollToTimePrefs();
}

void VRX_AgendaView::Reinitialise()
{
  CacheCalPrefs();
  S32 left = 0;
  U32 width = 0;
  mAgendaFrame.GetColumnInfo(left, width);
  S32 startPixel = 0, rowHeight = 0;
  GetScreenRowInfo(startPixel, rowHeight);
  InitScreenRows();
  ResizeScreenRows(startPixel, rowHeight, 0);
  mAgendaFrame.InitColumns(left, width);
  CreateSchedColumns();
}

// ---- notices ----

void VRX_AgendaView::OnEventsModified(VRX_DataView *)
{
  RefreshAgendaView(0);
}

void VRX_AgendaView::OnGlobalRefresh()
{
  RefreshAgendaView(1);
}

void VRX_AgendaView::OnPreGlobalRefresh()
{
  mAgendaFrame.Download(0);
}

void VRX_AgendaView::OnGenPrefsChanged(int names, int resourceNames, int shortDate, int longDate, int other)
{
  m24Hour = VRX_GenPrefs::Get()->Use24Hour;
  // The frame's captions hold dates in the formats.
  mAgendaFrame.OnGenPrefsChanged(names, resourceNames, shortDate, longDate, other);
  if (shortDate || longDate)
    mAgendaFrame.SetBarCaption();
}

void VRX_AgendaView::OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed)
{
  // The frame's week, once for all its views: each is told of new days.
  if (changed.WeekStart || changed.ShowSaturday || changed.ShowSunday)
    mAgendaFrame.ReadWeekPrefs();
  CacheCalPrefs();
  if (changed.ColorCode || changed.ShowTitle || changed.ShowLocation || changed.ShowTime || changed.ShowIcons ||
      changed.ShowMultipleIcons || changed.ShowDetails)
    for (VRX_ScheduleColumn *c : mColumns)
      InvalidateSchedColumn(c);
  AdjustTimePrefs();   // the new hours still widen to the entries shown
  const bool rows = changed.TimeIncrement != 0;
  const bool reload = changed.ShowDeclined || changed.ShowUnconfirmed;
  const bool scroll = rows || reload || changed.StartDay || changed.EndDay;
  S32 startPixel = 0, rowHeight = 0;
  GetScreenRowInfo(startPixel, rowHeight);
  if (rows)
    InitScreenRows();
  if (reload) {
    mAgendaFrame.Download(0);
    ClearSchedColumns();
    AddDownloadedToMasterLists();
  }
  if (rows || reload)
    SyncMasterAndRowLists();
  if (rows)
    ResizeScreenRows(startPixel, rowHeight, 1);
  if (scroll)
    ScrollToTimePrefs();
}

void VRX_AgendaView::OnShownDaysChanged()
{
  RefreshAgendaView(1);
}

void VRX_AgendaView::OnEditingEvent(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &first,
                                    const OVIAPI_xItemId &second, int)
{
  const OVIAPI_xItemId &working = mAgendaFrame.GetWorkingItemId();
  if (!ItemIdxEqual(&first, &working))
    return;
  for (VRX_ScheduleColumn *c : mColumns) {
    for (VRX_EventRect *r : c->GetMasterList()) {
      VRX_Event *ev = r->GetEvent();
      if (!ev)
        continue;
      OVIAPI_xEvendId id;
      ev->Get(&id);
      if (!(id == event))
        continue;
      bool redraw = ev->IsOwner(&first) ||
                    (!ItemIdxEqual(&first, &second) && !ItemIdxEqual(&c->GetItemId(), &working)) ||
                    ItemIdxEqual(&c->GetItemId(), &second);
      if (redraw)
        InvalidateEventRect(r);
    }
  }
}

int VRX_AgendaView::OnFindEventInAgenda(VRX_Event *event, VRD_WORK_MODE mode)
{
  const bool designate = mode == VRD_WORK_AS_DESIGNATE;
  const bool frameDesignate = mAgendaFrame.GetWorkMode() == VRD_WORK_AS_DESIGNATE;
  const bool acceptable = (!designate && !frameDesignate) || (designate && frameDesignate && IsFramesAttendee(event));
  if (!acceptable || !mAgendaFrame.IsDayFrameOnTop() ||
      !ItemIdxEqual(&mAgendaFrame.GetItemId(), &mAgendaFrame.GetWorkingItemId()))
    return 0;
  MV_DATE date;
  ERRCODE rc = UTCTimeToDate(event->GetStartTime(), date);
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, 100, rc);
  mAgendaFrame.SetDate(date);
  RevealEvent(FindEventRect(event));
  return 1;
}

VRX_ScheduleColumn *VRX_AgendaView::GetSchedColumnDate(U16 index, MV_DATE &date, const char *module) const
{
  VRX_ScheduleColumn *c = GetSchedColumn(index);
  if (!c)
    return nullptr;
  const ERRCODE rc = LocalTimeToDate(c->GetStartTime(), date);
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(module, 100, rc);
  return c;
}

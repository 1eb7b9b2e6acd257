/* The month view's cells: made, dated, named and filled. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "VRX_MonthView.h"

#include <cstring>

#include "VRX_CDate.h"
#include "VRX_CalPrefs.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_IdMaps.h"
#include "VRX_MonthDay.h"
#include "VRX_MonthFrame.h"
#include "VRX_NoteListBox.h"
#include "VRX_Strftime.h"

namespace {
const char kModule[] = "VRX_MonthView";
}

VRX_MonthView::StopUpdates::StopUpdates(VRX_MonthView &view) : mView(view)
{
  for (auto &row : mView.mListBoxes)
    for (VRX_NoteListBox *l : row)
      if (l)
        l->StopUpdates();
}

VRX_MonthView::StopUpdates::~StopUpdates()
{
  for (auto &row : mView.mListBoxes)
    for (VRX_NoteListBox *l : row)
      if (l)
        l->StartUpdates();
}

VRX_MonthView::VRX_MonthView(VRX_MonthFrame &frame) : VRX_DataView(frame), mFrame(frame), mSkipRefresh(0)
{
  memset(mMonthDays, 0, sizeof mMonthDays);
  memset(mListBoxes, 0, sizeof mListBoxes);
  memset(&mShownDate, 0xff, sizeof mShownDate);
  mShowsEvents = 1;
}

VRX_MonthView::~VRX_MonthView()
{
  // The derived view deletes the cells it made while it still exists.
}

void VRX_MonthView::DeleteMonthDay(VRX_MonthDay *day) { delete day; }

void VRX_MonthView::DeleteMonthDays()
{
  for (U16 r = 0; r < kRows; r++)
    for (U16 c = 0; c < kColumns; c++) {
      VRX_MonthDay *day = mMonthDays[r][c];
      mMonthDays[r][c] = nullptr;
      mListBoxes[r][c] = nullptr;
      if (day)
        DeleteMonthDay(day);
    }
}

void VRX_MonthView::CreateMonthDays()
{
  DeleteMonthDays();
  const VRX_CAL_PREFS *prefs = VRX_CalPrefs::Get();
  const U16 rows = mFrame.GetRowsMade() < kRows ? mFrame.GetRowsMade() : (U16)kRows;
  const U16 cols = mFrame.GetColumnsMade() < kColumns ? mFrame.GetColumnsMade() : (U16)kColumns;
  for (U16 r = 0; r < rows; r++)
    for (U16 c = 0; c < cols; c++) {
      VRX_Column &col = mFrame.GetColumn(c);
      VRX_Column &row = mFrame.GetRow(r);
      VRX_Rect rect(col.GetLeft(), row.GetLeft(), col.GetRight(), row.GetRight());
      VRX_MonthDay *day = NewMonthDay(r, c, rect);
      if (!day)
        throw 1000;
      mMonthDays[r][c] = day;
      mListBoxes[r][c] = day->GetNoteList();
      day->Initialise(mFrame, prefs->ShowDeclined, prefs->ShowUnconfirmed, mFrame.GetItemId());
    }
  InitWeekDayNames();
}

void VRX_MonthView::InitWeekDayNames()
{
  VRX_CDate d(mFrame.GetRangeStart());
  mFrame.ConfigureWeek(d);
  for (U16 c = 0; c < mFrame.GetColumnsMade(); c++, ++d) {
    VRX_String title, shortTitle;
    MVDateToString(d, "%A", title);
    MVDateToString(d, "%a", shortTitle);
    char shortest[2] = {shortTitle.GetSize() ? shortTitle.GetText()[0] : '\0', '\0'};
    VRX_Column &col = mFrame.GetColumn(c);
    col.SetTitle(title);
    col.SetShortTitle(shortTitle);
    col.SetShortestTitle(VRX_String(shortest));
  }
}

void VRX_MonthView::InitMonthDayDates()
{
  MV_DATE today;
  ERRCODE rc = GetTodayDate(today);
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, 200, rc);
  const MV_DATE &month = mFrame.GetMonthStart();
  VRX_CDate d(mFrame.GetRangeStart());
  mFrame.ConfigureWeek(d);
  for (U16 r = 0; r < kRows; r++)
    for (U16 c = 0; c < kColumns; c++) {
      VRX_MonthDay *day = mMonthDays[r][c];
      if (!day)
        continue;
      MV_DATE date;
      d.GetDate(date);
      U32 start = 0, end = 0;
      VRX_DateToUTCTime(d, start);
      ++d;
      VRX_DateToUTCTime(d, end);
      const U16 weekday = VRX_CDate(date).GetDayOfWeek();
      day->SetMonthDayToday(SameDate(date, today) ? 1 : 0);
      day->SetIsInMonth(date.dmy.Month == month.dmy.Month && date.dmy.Year == month.dmy.Year);
      day->SetIsOnWeekend(weekday == 0 || weekday == 6);
      day->SetDate(date, start, end);
      day->SetHoliday(nullptr);
      InvalidateMonthDay(day);
    }
}

bool VRX_MonthView::SetDateFromFrame()
{
  const MV_DATE &date = mFrame.GetRangeStart();
  if (SameDate(date, mShownDate))
    return false;
  ERRCODE rc = MV_DateCopy(&mShownDate, &date);
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, 100, rc);
  return true;
}

void VRX_MonthView::EmptyAllListBoxes()
{
  for (auto &row : mListBoxes)
    for (VRX_NoteListBox *l : row)
      if (l)
        l->DeleteAll();
}

VRX_MonthDay *VRX_MonthView::FindMonthDay(U32 time) const
{
  for (U16 r = 0; r < kRows; r++)
    for (U16 c = 0; c < kColumns; c++)
      if (mMonthDays[r][c] && mMonthDays[r][c]->Covers(time))
        return mMonthDays[r][c];
  return nullptr;
}

void VRX_MonthView::FindAllHolidays()
{
  for (auto &row : mMonthDays)
    for (VRX_MonthDay *day : row)
      if (day)
        day->FindHoliday();
}

void VRX_MonthView::AddDownloadedToListBoxes()
{
  EmptyAllListBoxes();
  VRX_XEventMap &events = mFrame.GetEvents();
  OVIAPI_xEvInstAttId id;
  VRX_Event *event = nullptr;
  for (bool ok = events.GetFirst(id, event); ok; ok = events.GetNext(id, event)) {
    VRX_MonthDay *day = event ? FindMonthDay(event->GetStartTime()) : nullptr;
    if (day && day->GetNoteList())
      day->GetNoteList()->UpdateEntry(event, 1, 1);
  }
  FindAllHolidays();
}

void VRX_MonthView::AddModificationsToListBoxes()
{
  VRX_SharedData *cache = mFrame.GetSharedData();
  if (!cache)
    return;
  unsigned long code = 0;
  VRX_Event *event = nullptr;
  for (ERRCODE rc = cache->GetFirstModification(&code, &event, 0); rc == MV_OK && event;
       rc = cache->GetNextModification(&code, &event, 0))
    for (auto &row : mListBoxes)
      for (VRX_NoteListBox *l : row)
        if (l)
          l->UpdateEntry(event, code, 1);
  FindAllHolidays();
}

void VRX_MonthView::Initialise()
{
  mSkipRefresh = 1;
  SetDateFromFrame();
  CreateMonthDays();
  StopUpdates stop(*this);
  InitMonthDayDates();
  AddDownloadedToListBoxes();
}

int VRX_MonthView::GlobalRefresh(int force)
{
  if (mSkipRefresh) {
    mSkipRefresh = 0;
    return 0;
  }
  StopUpdates stop(*this);
  const bool changed = SetDateFromFrame();
  if (changed || force) {
    if (changed)
      Reinitialise();
    AddDownloadedToListBoxes();
  } else {
    AddModificationsToListBoxes();
  }
  return changed ? 1 : 0;
}

void VRX_MonthView::OnEventsModified(VRX_DataView *) { GlobalRefresh(0); }
void VRX_MonthView::OnGlobalRefresh() { GlobalRefresh(1); }
void VRX_MonthView::OnPreGlobalRefresh() { mFrame.Download(0); }

void VRX_MonthView::OnGenPrefsChanged(int names, int resources, int shortDates, int longDates, int times)
{
  StopUpdates stop(*this);
  for (auto &row : mListBoxes)
    for (VRX_NoteListBox *l : row)
      if (l)
        l->OnGenPrefsChanged(names, resources, shortDates, longDates, times);
}

void VRX_MonthView::OnShownDaysChanged()
{
  StopUpdates stop(*this);
  Reinitialise();
  AddDownloadedToListBoxes();
}

void VRX_MonthView::OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed)
{
  if (changed.WeekStart || changed.ShowSaturday || changed.ShowSunday)
    mFrame.ReadWeekPrefs();
  if (!changed.ShowDeclined && !changed.ShowUnconfirmed)
    return;
  const VRX_CAL_PREFS *prefs = VRX_CalPrefs::Get();
  StopUpdates stop(*this);
  for (auto &row : mMonthDays)
    for (VRX_MonthDay *day : row)
      if (day)
        day->Initialise(mFrame, prefs->ShowDeclined, prefs->ShowUnconfirmed, mFrame.GetItemId());
  mFrame.Download(0);
  AddDownloadedToListBoxes();
}

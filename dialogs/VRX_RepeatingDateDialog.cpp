/* The repeating-dates rule: set up, checked and expanded. */
#include "VRX_RepeatingDateDialog.h"

#include <string.h>

#include "VRX_CalPrefs.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event_Editor.h"
#include "VRX_Except.h"
#include "VRX_TicTac.h"
#include "ovirecs.h"

namespace {

const char kModule[] = "VRX_RepeatingDateDialog";
const U32 kDay = 1440;
const ERRCODE kBelowMinimumRequest = 0x1323a;
const ERRCODE kNoSuchItem = 78341;
const U32 kHolidayPage = 300;

/* A list handle destroyed when it goes out of scope. */
struct WorkList {
  HLIST list = nullptr;
  ~WorkList()
  {
    if (list) MV_ListDestroy(&list);
  }
};

}  // namespace

VRX_RepeatingDateDialog::VRX_RepeatingDateDialog(VRX_Database &database)
    : mFrequency(kDaily), mDailyEveryDay(1), mDailyEveryN(0), mDailyStep(1), mWeeklyEveryWeek(1), mWeeklyEveryN(0),
      mWeeklyStep(1), mStartWeekday(0), mMonthOnDay(1), mMonthOnList(0), mMonthDay(1), mMonthDateStep(1),
      mStartDayRow(0), mMonthWeekdayStep(1), mStartPositionRow(0), mYearlyEveryYear(1), mYearlyEveryN(0),
      mYearlyStep(1), mStart(0), mUseUntil(1), mUntil(0), mUseFor(0), mForValue(1), mForUnit(0),
      mIncludeSundays(0), mIncludeSaturdays(0), mIncludeHolidays(0), mDateList(nullptr), mPreviousCount(0),
      mDatabase(database)
{
  memset(&mStartDate, 0, sizeof mStartDate);
}

VRX_RepeatingDateDialog::~VRX_RepeatingDateDialog() {}

void VRX_RepeatingDateDialog::ReportLibraryError(int label, ERRCODE code)
{
  VRX_Except::UnexpectedServiceError(kModule, label, code);
}

ERRCODE VRX_RepeatingDateDialog::DayToDate(U32 minutes, MV_DATE &date)
{
  ERRCODE rc = MV_DateSet(&date, 1, 0, 1991);
  if (rc == MV_OK) rc = MV_DateOffsetFar(&date, (S32)(minutes / kDay));
  return rc;
}

ERRCODE VRX_RepeatingDateDialog::SetInput(unsigned long start, HLIST *list, unsigned short count)
{
  ERRCODE rc = LocalTimeToDate((U32)start, mStartDate);
  mFrequency = kDaily;
  mDailyEveryDay = 1;
  mDailyEveryN = 0;
  mDailyStep = 1;
  mWeeklyEveryWeek = 1;
  mWeeklyEveryN = 0;
  mWeeklyStep = 1;
  mMonthOnDay = 1;
  mMonthOnList = 0;
  mMonthDay = rc == MV_OK ? mStartDate.dmy.Day : 1;
  mMonthDateStep = 1;
  mMonthWeekdayStep = 1;
  mYearlyEveryYear = 1;
  mYearlyEveryN = 0;
  mYearlyStep = 1;
  mStart = (U32)start;
  mUseUntil = 1;
  mUntil = (U32)start;
  mUseFor = 0;
  mForValue = 1;
  mForUnit = 0;
  mIncludeSundays = mIncludeSaturdays = mIncludeHolidays = 0;
  mDateList = list;
  mPreviousCount = count;
  return rc;
}

void VRX_RepeatingDateDialog::GetOutput(HLIST *out)
{
  if (out && mDateList) *out = *mDateList;
}

int VRX_RepeatingDateDialog::OnInitDialog()
{
  VRX_TListBox<unsigned long> *dates = GetMonthlyDateTable(), *positions = GetMonthlyDayTable();
  VRX_String text;
  for (unsigned short r = 0; r < kMonthDays; r++) {
    text.Load((unsigned short)(kFirstMonthDayText + r));
    dates->Add(text, 0UL);
  }
  for (unsigned short r = 0; r < kPositions; r++) {
    text.Load((unsigned short)(kFirstPositionText + r));
    positions->Add(text, 0UL);
  }

  MV_DATE d = mStartDate;
  U16 w = 0;
  MV_DateGetDayOfWeek(&d, &w);
  mStartWeekday = w;
  mMonthDay = d.dmy.Day;
  mStartDayRow = (U16)(d.dmy.Day - 1);
  // The start is the k-th of its weekday in its month: k = (day + 6) / 7.
  U16 k = (U16)((d.dmy.Day + 6) / 7);
  mStartPositionRow = (U16)((k - 1) * 7 + w);

  SetNameDayStatus((unsigned short)VRX_CalPrefs::Get()->WeekStart);
  SetSelectDayStatus(w);

  dates->SelectAll(0);
  dates->SetSelected(1, mStartDayRow);
  ShowListSelectionMonthlyDate();
  positions->SelectAll(0);
  positions->SetSelected(1, mStartPositionRow);
  ShowListSelectionMonthlyDay();

  SetPageData();
  ShowDaily();
  return 1;
}

int VRX_RepeatingDateDialog::GetListOfOnEvery(HLIST *list)
{
  ERRCODE rc = MV_ListCreate(list, sizeof(U16), 0, MV_LIST_PLAIN, nullptr, nullptr);
  if (rc != MV_OK) {
    ReportLibraryError(500, rc);
    return 0;
  }
  auto add = [&](U16 id) {
    ERRCODE added = MV_ListAddLast(*list, &id, nullptr);
    if (added != MV_OK) ReportLibraryError(11, added);
    return added == MV_OK;
  };
  auto addSelected = [&](VRX_TListBox<unsigned long> *table) {
    int any = 0;
    unsigned short n = table->CountItems();
    for (unsigned short r = 0; r < n; r++) {
      if (!table->GetSelected(r)) continue;
      if (!add(r)) return -1;
      any = 1;
    }
    return any;
  };
  int any = 0;
  switch (mFrequency) {
  case kWeekly:
    for (unsigned short p = 0; p < 7; p++) {
      unsigned short weekday = 0;
      if (!GetSelectDayStatus(p, weekday)) continue;
      if (!add(weekday)) return 0;
      any = 1;
    }
    break;
  case kMonthlyDate:
    if (mMonthOnDay == 1) {
      if (!add((U16)(mMonthDay - 1))) return 0;
      any = 1;
    } else {
      any = addSelected(GetMonthlyDateTable());
    }
    break;
  case kMonthlyDay:
    any = addSelected(GetMonthlyDayTable());
    break;
  default:
    return 1;
  }
  if (any < 0) return 0;
  if (!any) {
    HandleError(eNoDayChosen);
    return 0;
  }
  return 1;
}

void VRX_RepeatingDateDialog::AddHolidaysToList(HLIST *list)
{
  VRX_TicTac busy;
  busy.StartNow();
  OVIAPI_xItemId holidays = {6, mDatabase.GetCurrentNodeId()};
  U32 setId = 0, count = 0;
  try {
    mDatabase.EventSelectForOwner(0, 0, 0, &holidays, &setId, &count);
  } catch (int thrown) {
    // A node without its holiday item has no holidays.
    if (VRX_Except::GetServiceError(thrown) == kNoSuchItem) return;
    throw;
  }
  struct SetGuard {
    VRX_Database &db;
    U32 id;
    ~SetGuard()
    {
      try {
        if (id) db.SetDeleteById(id, 0);
      } catch (int) {
      }
    }
  } guard{mDatabase, setId};

  U32 page = kHolidayPage;
  U8 end = 0;
  for (U32 step = 1; !end; step = 2) {
    WorkList instances;
    try {
      mDatabase.EventEnum(step, 0, setId, page, nullptr, &instances.list, nullptr, &end);
    } catch (int thrown) {
      if (VRX_Except::GetServiceError(thrown) != kBelowMinimumRequest) throw;
      // The server asks for larger pages: repeat with its minimum.
      U32 minimum = 0;
      try {
        mDatabase.MinimumRequestValueGet(&minimum);
      } catch (int) {
        ReportLibraryError(step == 1 ? 972 : 973, VRX_Except::sLastServiceError);
        return;
      }
      page = minimum;
      if (instances.list) MV_ListDestroy(&instances.list);
      mDatabase.EventEnum(step, 0, setId, page, nullptr, &instances.list, nullptr, &end);
    }
    if (!instances.list) continue;
    OVIAPI_xInstanceId id;
    OVIAPI_EventInstance inst;
    for (ERRCODE rc = MV_ListGetFirst(instances.list, &id, &inst); rc == MV_OK;
         rc = MV_ListGetNext(instances.list, &id, &inst)) {
      MV_DATE date;
      ERRCODE made = DayToDate(UTCToLocal(inst.StartTime), date);
      if (made != MV_OK) {
        ReportLibraryError(116, made);
        continue;
      }
      ERRCODE added = MV_ListAddLast(*list, &date, nullptr);
      if (added != MV_OK) ReportLibraryError(18, added);
    }
  }
}

void VRX_RepeatingDateDialog::RemoveHolidaysToList(HLIST *dates, HLIST *holidays)
{
  if (!dates || !*dates || !holidays || !*holidays) return;
  U16 seq = 0;
  MV_DATE d;
  for (ERRCODE rc = MV_ListGetFirst(*dates, &seq, &d); rc == MV_OK; rc = MV_ListGetNext(*dates, &seq, &d)) {
    MV_DATE h;
    bool found = false;
    for (ERRCODE hr = MV_ListGetFirst(*holidays, &h, nullptr); hr == MV_OK && !found;
         hr = MV_ListGetNext(*holidays, &h, nullptr))
      found = VRX_Event_Editor::CompareDate(&d, &h, sizeof d) == 0;
    if (!found) continue;
    ERRCODE del = MV_ListDeleteCurrent(*dates);
    if (del != MV_OK) {
      ReportLibraryError(342, del);
      return;
    }
  }
}

int VRX_RepeatingDateDialog::OnOK()
{
  try {
    return CheckAndExpand();
  } catch (int thrown) {
    unsigned long code = VRX_Except::GetServiceError(thrown);
    if (VRX_Except::IsServiceException(thrown) && code != 0) {
      VRX_Except::UnexpectedServiceError(kModule, 1000, code);
      VRX_Except::ThrowServiceError(kModule, 1000, code);
    }
    return 0;
  }
}

int VRX_RepeatingDateDialog::CheckAndExpand()
{
  VRX_TicTac busy;
  busy.StartNow();
  GetPageData();

  MV_DATE start, end;
  ERRCODE rc = DayToDate(mStart, start);
  if (rc != MV_OK) ReportLibraryError(100, rc);
  if (mUseUntil) {
    rc = DayToDate(mUntil, end);
    if (rc != MV_OK) ReportLibraryError(101, rc);
  } else {
    static const U32 kUnitDays[] = {1, 7, 28, 364};
    U32 length = mForValue * kUnitDays[mForUnit < 4 ? mForUnit : 0];
    end = start;
    rc = MV_DateOffsetFar(&end, (S32)(length ? length - 1 : 0));
    if (rc != MV_OK) ReportLibraryError(102, rc);
  }

  MV_RECURPARMS rule;
  memset(&rule, 0, sizeof rule);
  rule.DateStart = start;
  rule.DateEnd = end;
  WorkList chosen, weekdays, holidays;
  bool refused = false;
  switch (mFrequency) {
  case kWeekly:
    rule.StepUnit = MV_RECUR_WEEKLY;
    rule.StepSize = (U16)mWeeklyStep;
    break;
  case kMonthlyDate:
    rule.StepUnit = MV_RECUR_MONTHLY_DAY;
    rule.StepSize = (U16)mMonthDateStep;
    break;
  case kMonthlyDay:
    rule.StepUnit = MV_RECUR_MONTHLY_POS;
    rule.StepSize = (U16)mMonthWeekdayStep;
    break;
  case kYearly:
    rule.StepUnit = MV_RECUR_YEARLY;
    rule.StepSize = (U16)mYearlyStep;
    break;
  default:
    rule.StepUnit = MV_RECUR_DAILY;
    rule.StepSize = (U16)mDailyStep;
    break;
  }
  if (rule.StepUnit >= MV_RECUR_WEEKLY && rule.StepUnit <= MV_RECUR_MONTHLY_POS) {
    refused = !GetListOfOnEvery(&chosen.list);
    rule.StepSelList = chosen.list;
  }

  rc = MV_ListCreate(&weekdays.list, sizeof(U16), 0, MV_LIST_PLAIN, nullptr, nullptr);
  if (rc == MV_OK && !mIncludeSundays) {
    U16 sunday = 0;
    rc = MV_ListAddLast(weekdays.list, &sunday, nullptr);
  }
  if (rc == MV_OK && !mIncludeSaturdays) {
    U16 saturday = 6;
    rc = MV_ListAddLast(weekdays.list, &saturday, nullptr);
  }
  if (rc != MV_OK) ReportLibraryError(11, rc);
  rule.hExclDaysOfWeek = weekdays.list;

  if (!mIncludeHolidays && !mDatabase.ServerVersionIsLessThan253()) {
    rc = MV_ListCreate(&holidays.list, sizeof(MV_DATE), 0, MV_LIST_PLAIN, VRX_Event_Editor::CompareDate, nullptr);
    if (rc != MV_OK)
      ReportLibraryError(13, rc);
    else
      AddHolidaysToList(&holidays.list);
  }
  rule.hExclDateList = holidays.list;

  if (!refused) {
    S16 order = 0;
    rc = MV_DateCompare(&start, &end, &order);
    if (rc != MV_OK) {
      ReportLibraryError(874, rc);
    } else if (order > 0) {
      HandleError(eStartAfterEnd);
      refused = true;
    }
  }
  if (!refused && end.dmy.Year >= 2038) {
    HandleError(eEndPastMaxYear);
    refused = true;
  }

  int result = 0;
  bool tooMany = false, asked = false;
  if (!refused && mDateList) {
    if (*mDateList) MV_ListDestroy(mDateList);
    U32 limit = mDatabase.mMaxRecur ? mDatabase.mMaxRecur : 60;
    rc = MV_DateGenRecur(MV_RECUR_CREATE | MV_RECUR_EXCLDATES, &rule, mDateList, limit + 1);
    if (rc != MV_OK) {
      ReportLibraryError(9, rc);
    } else {
      U32 count = 0;
      rc = MV_ListGetElemNum(*mDateList, &count);
      if (rc != MV_OK) {
        ReportLibraryError(390, rc);
      } else if (count >= limit + 1) {
        HandleError(eTooManyDates);
        tooMany = true;
      } else if (count > 0) {
        if (count < mPreviousCount) {
          asked = true;
          result = HandleError(eFewerDates) ? 1 : 0;
        } else {
          result = 1;
        }
      }
    }
  }
  busy.Stop();
  SetPageData();
  if (!refused && !tooMany && !result && !asked) HandleError(eNoDates);
  return result;
}

void VRX_RepeatingDateDialog::OnFrequency()
{
  unsigned short row = 0;
  if (!GetFrequencyPopup()->GetCurrentSelection(row)) return;
  switch (row) {
  case kDaily: ShowDaily(); break;
  case kWeekly: ShowWeekly(); break;
  case kMonthlyDate: ShowMonthlyDate(); break;
  case kMonthlyDay:
    ShowMonthlyDay();
    SetFocusInMonthlyDateOnDayValue();
    break;
  case kYearly: ShowYearly(); break;
  default: break;
  }
}

void VRX_RepeatingDateDialog::OnDailyEveryValue()
{
  Reread();
  SetFocusInDailyValue();
}

void VRX_RepeatingDateDialog::OnWeeklyEveryValue()
{
  Reread();
  SetFocusInWeeklyValue();
}

void VRX_RepeatingDateDialog::OnMonthlyDateOnDate()
{
  Reread();
  SetFocusInMonthlyDateOnDateValue();
}

void VRX_RepeatingDateDialog::OnMonthlyDateOnList()
{
  Reread();
  SetFocusInMonthlyDateOnEveryValue();
}

void VRX_RepeatingDateDialog::OnMonthlyDateOnDateValueEdit()
{
  GetPageData();
  if (mMonthDay < 1 || mMonthDay > 31) {
    HandleError(eBadMonthDay);
    mMonthDay = mMonthDay < 1 ? 1 : 31;
  }
  SetPageData();
}

void VRX_RepeatingDateDialog::OnYearlyEveryValue()
{
  Reread();
  SetFocusInYearlyValue();
}

void VRX_RepeatingDateDialog::OnUntilRadio()
{
  Reread();
  SetFocusInDateUntil();
}

void VRX_RepeatingDateDialog::OnForRadio()
{
  Reread();
  SetFocusInForValue();
}

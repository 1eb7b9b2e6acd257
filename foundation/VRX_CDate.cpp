/* VRX_CDate: a date with a week configuration. */
#include "VRX_CDate.h"

#include "VRX_DateAndTime.h"
#include "VRX_Except.h"

namespace {

const char kModule[] = "VRX_DateAndTime";

/* The unexpected-service-error alert, then the record and the throw. */
void Check(ERRCODE rc, long label) {
  if (rc == MV_OK) return;
  VRX_Except::UnexpectedServiceError(kModule, static_cast<int>(label), rc);
  VRX_Except::ThrowServiceError(kModule, label, rc);
}

U16 DayOfWeekOf(const MV_DATE &date, long label) {
  MV_DATE copy = date;
  U16 weekday = 0;
  Check(MV_DateGetDayOfWeek(&copy, &weekday), label);
  return weekday;
}

}  // namespace

VRX_CDate::VRX_CDate(const MV_DATE &date)
    : mDate(date), mFirstDayOfWeek(0), mShowSaturday(1), mShowSunday(1) {
  SetDate(date);
}

VRX_CDate::VRX_CDate(const VRX_CDate &other)
    : mDate(other.mDate),
      mFirstDayOfWeek(other.mFirstDayOfWeek),
      mShowSaturday(other.mShowSaturday),
      mShowSunday(other.mShowSunday) {}

VRX_CDate &VRX_CDate::operator=(const VRX_CDate &other) {
  if (this == &other) return *this;
  Check(MV_DateCopy(&mDate, &other.mDate), 805);
  mFirstDayOfWeek = other.mFirstDayOfWeek;
  mShowSaturday = other.mShowSaturday;
  mShowSunday = other.mShowSunday;
  return *this;
}

void VRX_CDate::SetDate(const MV_DATE &date) {
  mFirstDayOfWeek = 0;
  mShowSaturday = 1;
  mShowSunday = 1;
  Check(MV_DateCopy(&mDate, &date), 800);
}

void VRX_CDate::ConfigureWeek(U16 firstDay, bool showSaturday, bool showSunday) {
  if (firstDay == 0 && !showSunday) {
    VRX_Except::UnexpectedError(kModule, 930);
    throw 1000;
  }
  if (firstDay == 6 && !showSaturday) {
    VRX_Except::UnexpectedError(kModule, 940);
    throw 1000;
  }
  if (firstDay >= 7) {
    VRX_Except::UnexpectedError(kModule, 950);
    throw 1002;
  }
  mFirstDayOfWeek = firstDay;
  mShowSaturday = showSaturday ? 1 : 0;
  mShowSunday = showSunday ? 1 : 0;
}

void VRX_CDate::GetDate(MV_DATE &out) const { Check(MV_DateCopy(&out, &mDate), 1000); }

U16 VRX_CDate::GetDayId() const {
  MV_DATE copy = mDate;
  U16 dayId = 0;
  Check(MV_DateGetDayId(&copy, &dayId), 1020);
  return dayId;
}

U16 VRX_CDate::GetDayOfWeek() const { return DayOfWeekOf(mDate, 1050); }

U32 VRX_CDate::GetLocalTime() const {
  U32 local = 0;
  VRX_DateToLocalTime(*this, local);
  return local;
}

U16 VRX_CDate::GetNumDaysInWeek() const {
  return static_cast<U16>(7 - (mShowSaturday ? 0 : 1) - (mShowSunday ? 0 : 1));
}

bool VRX_CDate::IsHidden(U16 weekday) const {
  return (weekday == 6 && !mShowSaturday) || (weekday == 0 && !mShowSunday);
}

void VRX_CDate::DoOffsetDate(ERRCODE (*step)(MV_DATE *)) {
  MV_DATE date = mDate;
  for (;;) {
    ERRCODE rc = step(&date);
    U16 weekday = 0;
    if (rc == MV_OK) rc = MV_DateGetDayOfWeek(&date, &weekday);
    if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 820, rc);
    if (!IsHidden(weekday)) break;
  }
  mDate = date;
}

VRX_CDate &VRX_CDate::operator++() {
  DoOffsetDate(MV_DateTomorrow);
  return *this;
}

VRX_CDate &VRX_CDate::operator--() {
  DoOffsetDate(MV_DateYesterday);
  return *this;
}

void VRX_CDate::Move(S32 n) {
  MV_DATE saved = mDate;
  try {
    for (S32 i = 0; i < n; i++) DoOffsetDate(MV_DateTomorrow);
    for (S32 i = 0; i > n; i--) DoOffsetDate(MV_DateYesterday);
  } catch (...) {
    mDate = saved;
    throw;
  }
}

VRX_CDate &VRX_CDate::operator+=(S32 n) {
  Move(n);
  return *this;
}

VRX_CDate &VRX_CDate::operator-=(S32 n) {
  Move(-n);
  return *this;
}

void VRX_CDate::SetToFirstDayOfWeek() {
  U16 weekday = DayOfWeekOf(mDate, 1110);
  U16 back = static_cast<U16>((weekday - mFirstDayOfWeek + 7) % 7);
  MV_DATE date = mDate;
  for (U16 i = 0; i < back; i++) Check(MV_DateYesterday(&date), 1120);
  mDate = date;
}

void VRX_CDate::SetToLastDayOfWeek() {
  MV_DATE saved = mDate;
  SetToFirstDayOfWeek();
  try {
    Move(GetNumDaysInWeek() - 1);
  } catch (...) {
    mDate = saved;
    throw;
  }
}

void VRX_CDate::SetToFirstDayOfMonth() { Check(MV_DateSetToFirstDayOfMonth(&mDate), 1210); }

void VRX_CDate::SetToLastDayOfMonth() { Check(MV_DateSetToLastDayOfMonth(&mDate), 1310); }

void VRX_CDate::IncrementWeeks(S16 n) {
  Move(static_cast<S32>(n) * GetNumDaysInWeek());
}

void VRX_CDate::IncrementMonths(S16 n) {
  MV_DATE date = mDate;
  for (S32 i = 0; i < n; i++) Check(MV_DateNextMonth(&date), 1410);
  for (S32 i = 0; i > n; i--) Check(MV_DatePrevMonth(&date), 1420);
  mDate = date;
}

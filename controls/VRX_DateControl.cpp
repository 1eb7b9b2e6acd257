#include "VRX_DateControl.h"

#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "morvane/cxdate.h"

namespace {

const char kModule[] = "VRX_DateControl";

void Check(ERRCODE rc, long label)
{
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, label, rc);
}

}  // namespace

VRX_DateControl::VRX_DateControl() : mVerify(1), mAutoEmptyOnDisable(0) { SetAutoEmptyModeOnDisable(1); }

VRX_DateControl::~VRX_DateControl() {}

void VRX_DateControl::OnDisableSelf()
{
  if (mAutoEmptyOnDisable) SetEmptyMode(1);
}

void VRX_DateControl::OnEnableSelf()
{
  if (mAutoEmptyOnDisable) SetEmptyMode(0);
}

void VRX_DateControl::SetAutoEmptyModeOnDisable(int on) { mAutoEmptyOnDisable = on; }

void VRX_DateControl::GetDate(OVIAPI_Date &date)
{
  MV_DATE d;
  DoGetDate(d);
  date.Day = static_cast<U8>(d.dmy.Day);
  date.Month = static_cast<U8>(d.dmy.Month);
  date.Year = d.dmy.Year;
}

void VRX_DateControl::SetDate(const OVIAPI_Date &date)
{
  MV_DATE d;
  Check(mVerify ? MV_DateSet(&d, date.Day, date.Month, date.Year) : MV_DateExtSet(&d, date.Day, date.Month, date.Year),
        602);
  DoSetDate(d);
}

void VRX_DateControl::SetDate(U16 day, U16 month, U16 year)
{
  MV_DATE d;
  Check(mVerify ? MV_DateSet(&d, day, month, year) : MV_DateExtSet(&d, day, month, year), 501);
  DoSetDate(d);
}

void VRX_DateControl::SetDate()
{
  MV_DATE d;
  Check(LocalTimeToDate(MV_FastGetCurrentHostLocalTime(), d), 200);
  DoSetDate(d);
}

void VRX_DateControl::GetDate(unsigned long &minutes)
{
  MV_DATE d;
  DoGetDate(d);
  MV_DATE std;
  U16 id = 0;
  Check(MV_DateSet(&std, d.dmy.Day, d.dmy.Month, d.dmy.Year), 601);
  Check(MV_DateGetDayId(&std, &id), 601);
  minutes = (static_cast<unsigned long>(id) - 1) * kMinutesPerDay;
}

void VRX_DateControl::SetDate(unsigned long minutes)
{
  MV_DATE d;
  S32 days = static_cast<S32>(minutes / kMinutesPerDay);
  if (mVerify) {
    Check(MV_DateSet(&d, 1, 0, 1991), 401);
    Check(MV_DateOffsetFar(&d, days), 402);
  } else {
    Check(MV_DateExtSet(&d, 1, 0, 1991), 401);
    Check(MV_DateExtOffsetFar(&d, days), 402);
  }
  DoSetDate(d);
}

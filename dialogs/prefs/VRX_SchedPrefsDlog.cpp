/* The scheduling hours dialog's logic. */
#include "VRX_SchedPrefsDlog.h"

#include "VRX_Database.h"
#include "VRX_SchedPrefs.h"

namespace {
const U16 kEndOfDay = 1440, kLastMinute = 1439;

U16 Shown(U16 end) { return end == kEndOfDay ? kLastMinute : end; }

/* What the day keeps for an end: its own value unless the control was
** changed from what it was shown. */
U16 Kept(U16 stored, U16 shown, U16 edited) { return edited == shown ? stored : edited; }
}  // namespace

VRX_SchedPrefsDlog::VRX_SchedPrefsDlog(VRX_Database &db)
    : mDatabase(db), mProfile(db.GetProfile()), mPrefs(*VRX_SchedPrefs::Get())
{
}

VRX_SchedPrefsDlog::~VRX_SchedPrefsDlog() {}

void VRX_SchedPrefsDlog::Update() { VRX_SchedPrefs::Update(mDatabase, mPrefs); }

void VRX_SchedPrefsDlog::PrepareToDisplay()
{
  const U16 day = BoundDay(GetDay());
  const OVIAPI_Oper_DayPref &d = mPrefs.Day[day];
  mNormalStart = d.NormalStartDay;
  mNormalEnd = mShownNormalEnd = Shown(d.NormalEndDay);
  mExtendedStart = d.MinStartDay;
  mExtendedEnd = mShownExtendedEnd = Shown(d.MaxEndDay);
  mDay = day;
  SetPageData();
}

int VRX_SchedPrefsDlog::PrepareToHide()
{
  if (!GetPageData()) return 0;
  if (mNormalStart >= mNormalEnd) {
    ShowError(kNormalOrder);
    return 0;
  }
  if (mExtendedStart >= mExtendedEnd) {
    ShowError(kExtendedOrder);
    return 0;
  }
  if (mNormalStart < mExtendedStart || mExtendedEnd < mNormalEnd) {
    ShowError(kNormalOutside);
    return 0;
  }
  OVIAPI_Oper_DayPref &d = mPrefs.Day[BoundDay(mDay)];
  d.NormalStartDay = mNormalStart;
  d.NormalEndDay = Kept(d.NormalEndDay, mShownNormalEnd, mNormalEnd);
  d.MinStartDay = mExtendedStart;
  d.MaxEndDay = Kept(d.MaxEndDay, mShownExtendedEnd, mExtendedEnd);
  return 1;
}

int VRX_SchedPrefsDlog::OnApplytoAll()
{
  if (!PrepareToHide()) return 0;
  const OVIAPI_Oper_DayPref &shown = mPrefs.Day[BoundDay(mDay)];
  for (OVIAPI_Oper_DayPref &d : mPrefs.Day) {
    d.NormalStartDay = shown.NormalStartDay;
    d.NormalEndDay = shown.NormalEndDay;
    d.MinStartDay = shown.MinStartDay;
    d.MaxEndDay = shown.MaxEndDay;
  }
  return 1;
}

int VRX_SchedPrefsDlog::U16ToMVHOURandMVMINUTE(U16 time, U16 &hour, U16 &minute)
{
  hour = (U16)(time / 60);
  minute = (U16)(time % 60);
  return 1;
}

int VRX_SchedPrefsDlog::MVHOURandMVMINUTEToU16(U16 &time, U16 hour, U16 minute)
{
  time = (U16)((hour % 24) * 60 + minute % 60);
  return 1;
}

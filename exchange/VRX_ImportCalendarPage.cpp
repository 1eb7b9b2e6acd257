#include "VRX_ImportCalendarPage.h"

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_ImportBook.h"
#include "VRX_Profile.h"

namespace {

const char kModule[] = "VRX_ImportCalendarPage";
const char kSection[] = "IMPORTCALOPTIONS";

U32 StartMinutes(MV_DATE &date)
{
  U16 day = 0;
  ERRCODE rc = MV_DateGetDayId(&date, &day);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 1, rc);
  return (static_cast<U32>(day) - 1) * 1440;
}

}  // namespace

VRX_ImportCalendarPage::VRX_ImportCalendarPage(VRX_Database &db)
    : VRX_ImportPageBase(db), mSettings(new VRX_TransferCalSettings())
{
  ERRCODE rc = GetTodayDate(mFromDate);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 2, rc);
  mToDate = mFromDate;
  mSettings->agendas = nullptr;
  LoadProfileSettings();
}

VRX_ImportCalendarPage::~VRX_ImportCalendarPage() { delete mSettings; }

void VRX_ImportCalendarPage::LoadProfileSettings()
{
  VRX_TransferCalSettings &s = *mSettings;
  s.events = s.tasks = 1;
  s.absoluteRange = s.relativeRange = 0;
  s.previousUnits = s.nextUnits = 3;
  s.previousCount = s.nextCount = 1;
  s.from = StartMinutes(mFromDate);
  s.to = StartMinutes(mToDate);
  VRX_Profile *profile = mDatabase.GetProfile();
  if (profile == nullptr) return;
  profile->mSection = kSection;
  s.events = profile->GetBOOL("ImportCalEvents", MV_TRUE) ? 1 : 0;
  s.tasks = profile->GetBOOL("ImportCalTasks", MV_TRUE) ? 1 : 0;
  s.absoluteRange = profile->GetBOOL("ImportABSRange", MV_FALSE) ? 1 : 0;
  s.relativeRange = profile->GetBOOL("ImportRelRange", MV_FALSE) ? 1 : 0;
  s.previousUnits = profile->GetU32("ImportPrevUnits", 3);
  s.nextUnits = profile->GetU32("ImportNextUnits", 3);
  s.previousCount = profile->GetU32("ImportPrevCount", 1);
  s.nextCount = profile->GetU32("ImportNextCount", 1);
}

void VRX_ImportCalendarPage::SaveSettingsToProfile(const VRX_TransferCalSettings &s)
{
  VRX_Profile *profile = mDatabase.GetProfile();
  if (profile == nullptr) return;
  profile->mSection = kSection;
  profile->PutBOOL("ImportCalEvents", s.events ? MV_TRUE : MV_FALSE);
  profile->PutBOOL("ImportCalTasks", s.tasks ? MV_TRUE : MV_FALSE);
  profile->PutBOOL("ImportABSRange", s.absoluteRange ? MV_TRUE : MV_FALSE);
  profile->PutBOOL("ImportRelRange", s.relativeRange ? MV_TRUE : MV_FALSE);
  profile->PutU32("ImportPrevUnits", s.previousUnits);
  profile->PutU32("ImportNextUnits", s.nextUnits);
  profile->PutU32("ImportPrevCount", s.previousCount);
  profile->PutU32("ImportNextCount", s.nextCount);
}

VRX_TransferCalSettings *VRX_ImportCalendarPage::GetOutput()
{
  GetPageData();
  return mSettings;
}

int VRX_ImportCalendarPage::GetOKStatus()
{
  GetPageData();
  const VRX_TransferCalSettings &s = *mSettings;
  int ok = s.events || s.tasks;
  if (s.relativeRange)
    ok = ok && s.previousCount != 0 && s.nextCount != 0;
  else if (s.absoluteRange)
    ok = ok && !(s.to < s.from);
  return ok;
}

void VRX_ImportCalendarPage::UpdateOwner()
{
  if (mOwner) mOwner->UpdateOKButton();
}

void VRX_ImportCalendarPage::DisablePeriods()
{
  DisablePreviousEdit();
  DisablePreviousMenu();
  DisableNextEdit();
  DisableNextMenu();
}

void VRX_ImportCalendarPage::DisableDates()
{
  DisableFromDateCtrl();
  DisableToDateCtrl();
}

void VRX_ImportCalendarPage::UpdateButtons()
{
  GetPageData();
  if (mSettings->absoluteRange) {
    DisablePeriods();
  } else {
    if (!mSettings->relativeRange) DisablePeriods();
    DisableDates();
  }
  UpdateOwner();
}

void VRX_ImportCalendarPage::OnAllEntriesRadio()
{
  DisableDates();
  DisablePeriods();
  UpdateButtons();
}

void VRX_ImportCalendarPage::OnFromRadio()
{
  EnableFromDateCtrl();
  EnableToDateCtrl();
  DisablePeriods();
  FocusFromDateCtrl();
  UpdateButtons();
}

void VRX_ImportCalendarPage::OnPreviousRadio()
{
  DisableDates();
  EnablePreviousEdit();
  EnablePreviousMenu();
  EnableNextEdit();
  EnableNextMenu();
  FocusPreviousEdit();
  UpdateButtons();
}

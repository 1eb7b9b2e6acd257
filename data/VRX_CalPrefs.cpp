/* Agenda display preferences in the profile and the user's item. */
#include "VRX_CalPrefs.h"

#include <string.h>

#include "VRX_AutoContext.h"
#include "VRX_GenPrefsNotifier.h"
#include "VRX_GenPrefsProfile.h"

VRX_CAL_PREFS VRX_CalPrefs::sPrefs = {};
int VRX_CalPrefs::sInitialised = 0;

namespace {
const char kSection[] = "GENPREFS";
const U8 kSunday = 0x01;
const U8 kSaturday = 0x40;

/* The BOOL keys, their fields and defaults, in reading order. */
struct BoolKey {
  const char *key;
  S32 VRX_CAL_PREFS::*field;
  MVBOOL def;
};
const BoolKey kBoolKeys[] = {
    {"ShowDeclined", &VRX_CAL_PREFS::ShowDeclined, MV_TRUE},
    {"ShowUnconfirmed", &VRX_CAL_PREFS::ShowUnconfirmed, MV_TRUE},
    {"ShowLocation", &VRX_CAL_PREFS::ShowLocation, MV_FALSE},
    {"ShowTime", &VRX_CAL_PREFS::ShowTime, MV_TRUE},
    {"ShowIcons", &VRX_CAL_PREFS::ShowIcons, MV_TRUE},
    {"ShowMultipleIcons", &VRX_CAL_PREFS::ShowMultipleIcons, MV_FALSE},
    {"ShowDetails", &VRX_CAL_PREFS::ShowDetails, MV_FALSE},
    {"ShowTitle", &VRX_CAL_PREFS::ShowTitle, MV_TRUE},
    {"ShowEntryTips", &VRX_CAL_PREFS::ShowEntryTips, MV_TRUE},
    {"ShowToolTips", &VRX_CAL_PREFS::ShowToolTips, MV_TRUE},
    {"MailOnCreate", &VRX_CAL_PREFS::MailOnCreate, MV_TRUE},
    {"MailOnModify", &VRX_CAL_PREFS::MailOnModify, MV_TRUE},
    {"MailOnDelete", &VRX_CAL_PREFS::MailOnDelete, MV_TRUE},
    {"PopupWarn", &VRX_CAL_PREFS::PopupWarn, MV_FALSE},
};
}  // namespace

U32 VRX_CalPrefs::ETimeIncrToDuration(VRX_CAL_PREFS::ETimeIncr increment)
{
  switch ((S32)increment) {
  case 5:
  case 10:
  case 15:
  case 20:
  case 30:
  case 60:
    return (U32)increment;
  default:
    return 0;
  }
}

void VRX_CalPrefs::Read(VRX_Database &db)
{
  VRX_CAL_PREFS p;
  memset(&p, 0, sizeof p);
  const OVIAPI_Item &item = db.GetCurrentItem();
  p.StartDay = item.DisplayPrefs.StartDay;
  p.EndDay = item.DisplayPrefs.EndDay;
  p.TimeIncrement = item.DisplayPrefs.TimeIncrements;
  p.WeekStart = item.DisplayPrefs.WeekStart;
  p.ShowSunday = (item.DisplayPrefs.ActiveDays & kSunday) ? 1 : 0;
  p.ShowSaturday = (item.DisplayPrefs.ActiveDays & kSaturday) ? 1 : 0;
  p.ReceiveEntryMail = item.NotificationMechanism > 0;
  p.CheckEntries = item.RefreshPrefs.State > 0;
  p.CheckInterval = item.RefreshPrefs.Frequency;
  p.ColorCode = 1;
  for (const BoolKey &k : kBoolKeys)
    p.*k.field = k.def ? 1 : 0;
  if (VRX_Profile *profile = db.GetProfile()) {
    vrx_prefs::Section s(*profile, kSection);
    p.ColorCode = profile->GetU16("ColorCode", 1);
    for (const BoolKey &k : kBoolKeys)
      p.*k.field = profile->GetBOOL(k.key, k.def) ? 1 : 0;
    p.NewEntriesCount = profile->GetU16("NewEntriesCount", 0);
    p.NewEntriesRefTime = profile->GetU32("NewEntriesRefTime", 0);
  }
  sPrefs = p;
  sInitialised = 1;
}

namespace {
void WriteKeys(VRX_Database &db, const VRX_CAL_PREFS &p)
{
  if (VRX_Profile *profile = db.GetProfile()) {
    vrx_prefs::Section s(*profile, kSection);
    profile->PutU16("ColorCode", (U16)p.ColorCode);
    for (const BoolKey &k : kBoolKeys)
      profile->PutBOOL(k.key, vrx_prefs::Bool(p.*k.field));
    profile->PutU16("NewEntriesCount", p.NewEntriesCount);
    profile->PutU32("NewEntriesRefTime", p.NewEntriesRefTime);
  }
}
}  // namespace

void VRX_CalPrefs::Write(VRX_Database &db, const VRX_CAL_PREFS &p)
{
  WriteKeys(db, p);
  OVIAPI_Item item = db.GetCurrentItem();
  item.DisplayPrefs.StartDay = p.StartDay;
  item.DisplayPrefs.EndDay = p.EndDay;
  item.DisplayPrefs.TimeIncrements = (U8)p.TimeIncrement;
  item.DisplayPrefs.WeekStart = (U8)p.WeekStart;
  U8 days = item.DisplayPrefs.ActiveDays;
  days = p.ShowSunday ? (U8)(days | kSunday) : (U8)(days & ~kSunday);
  days = p.ShowSaturday ? (U8)(days | kSaturday) : (U8)(days & ~kSaturday);
  item.DisplayPrefs.ActiveDays = days;
  item.NotificationMechanism = p.ReceiveEntryMail ? 1 : 0;
  item.RefreshPrefs.State = p.CheckEntries ? 1 : 0;
  item.RefreshPrefs.Frequency = p.CheckInterval;
  db.ChangeCurrentItem(item);
}

VRX_CAL_PREFSFLAGS VRX_CalPrefs::CompareForUpdate(const VRX_CAL_PREFS &a, const VRX_CAL_PREFS &b)
{
  VRX_CAL_PREFSFLAGS f;
  f.StartDay = a.StartDay != b.StartDay;
  f.EndDay = a.EndDay != b.EndDay;
  f.TimeIncrement = a.TimeIncrement != b.TimeIncrement;
  f.WeekStart = a.WeekStart != b.WeekStart;
  f.ShowSunday = a.ShowSunday != b.ShowSunday;
  f.ShowSaturday = a.ShowSaturday != b.ShowSaturday;
  f.ColorCode = a.ColorCode != b.ColorCode;
  f.ShowDeclined = a.ShowDeclined != b.ShowDeclined;
  f.ShowUnconfirmed = a.ShowUnconfirmed != b.ShowUnconfirmed;
  f.ShowLocation = a.ShowLocation != b.ShowLocation;
  f.ShowTime = a.ShowTime != b.ShowTime;
  f.ShowIcons = a.ShowIcons != b.ShowIcons;
  f.ShowMultipleIcons = a.ShowMultipleIcons != b.ShowMultipleIcons;
  f.PopupWarn = a.PopupWarn != b.PopupWarn;
  f.ShowDetails = a.ShowDetails != b.ShowDetails;
  f.ShowTitle = a.ShowTitle != b.ShowTitle;
  f.CheckInterval = a.CheckInterval != b.CheckInterval;
  f.ShowEntryTips = a.ShowEntryTips != b.ShowEntryTips;
  f.ShowToolTips = a.ShowToolTips != b.ShowToolTips;
  return f;
}

void VRX_CalPrefs::Update(VRX_Database &db, const VRX_CAL_PREFS &p)
{
  VRX_AutoContext context(db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
  VRX_CAL_PREFSFLAGS f = CompareForUpdate(p, sPrefs);
  try {
    Write(db, p);
  } catch (...) {
    // The item refused: the keys go back to the record still in force.
    try {
      WriteKeys(db, sPrefs);
    } catch (...) {
    }
    throw;
  }
  sPrefs = p;
  if (VRX_PrefsNotifier *n = VRX_GetPrefsNotifier())
    n->NotifyCalPrefsChanged(f);
}

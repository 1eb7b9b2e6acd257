/* Defaults of new entries in the profile and the user's item. */
#include "VRX_DefaultEntryPrefs.h"

#include <string.h>

#include "VRX_AutoContext.h"
#include "VRX_GenPrefsProfile.h"

VRX_DEFAULT_ENTRY_PREFS VRX_DefaultEntryPrefs::sPrefs = {};
int VRX_DefaultEntryPrefs::sInitialised = 0;

namespace {
const char kSection[] = "GENPREFS";
typedef VRX_DEFAULT_ENTRY_PREFS R;

S16 DefaultIndex(S32 type) { return type == R::eRemDailyNote ? 2 : 0; }

/* The server reminders and the groups they fill. */
struct ServerReminder {
  OVIAPI_Reminder OVIAPI_Item::*reminder;
  S32 R::*on, R::*type, R::*length;
};
const ServerReminder kServer[] = {
    {&OVIAPI_Item::DefaultReminder, &R::InvitationReminderOn, &R::InvitationReminderType,
     &R::InvitationReminderLen},
    {&OVIAPI_Item::DefaultTskReminder, &R::TaskStartReminderOn, &R::TaskStartReminderType,
     &R::TaskStartReminderLen},
    {&OVIAPI_Item::DefaultDnoteReminder, &R::DailyNoteReminderOn, &R::DailyNoteReminderType,
     &R::DailyNoteReminderLen},
};

/* The index keys and the type each default depends on. */
struct IndexKey {
  const char *key;
  S32 R::*index, R::*type;
};
const IndexKey kIndexKeys[] = {
    {"InvitationRemLenIndex", &R::InvitationRemLenIndex, &R::InvitationReminderType},
    {"TaskStartRemLenIndex", &R::TaskStartRemLenIndex, &R::TaskStartReminderType},
    {"TaskDueRemLenIndex", &R::TaskDueRemLenIndex, &R::TaskDueReminder},
    {"DayEventRemLenIndex", &R::DayEventRemLenIndex, &R::DayEventReminder},
    {"DailyNoteRemLenIndex", &R::DailyNoteRemLenIndex, &R::DailyNoteReminderType},
};

const struct LevelKey {
  const char *key;
  S32 R::*level;
} kSecurityKeys[] = {
    {"InvitationSecurityLevel", &R::InvitationSecurityLevel},
    {"TaskSecurityLevel", &R::TaskSecurityLevel},
    {"DayEventSecurityLevel", &R::DayEventSecurityLevel},
    {"DailyNoteSecurityLevel", &R::DailyNoteSecurityLevel},
};

void Fill(VRX_ENTRY_DEFAULT &out, S32 on, S32 type, S32 length, U32 security, U16 importance)
{
  memset(&out, 0, sizeof out);
  out.ReminderType = on ? (U8)type : 0;
  out.ReminderLen = (U32)length;
  out.SecurityFlags = security;
  out.Importance = importance;
}
}  // namespace

void VRX_DefaultEntryPrefs::Read(VRX_Database &db)
{
  R p;
  memset(&p, 0, sizeof p);
  const OVIAPI_Item &item = db.GetCurrentItem();
  for (const ServerReminder &s : kServer) {
    const OVIAPI_Reminder &r = item.*s.reminder;
    p.*s.type = r.ReminderType;
    p.*s.length = (S32)r.ReminderLen;
    p.*s.on = r.ReminderType > 0;
  }
  p.InvitationImportanceLevel = 2;
  p.TaskPriorityLevel = 1;
  VRX_Profile *profile = db.GetProfile();
  if (profile) {
    vrx_prefs::Section s(*profile, kSection);
    p.TaskDueReminder = profile->GetU16("TaskDueReminder", 0);
    p.DayEventReminder = profile->GetU16("DayEventReminder", 0);
    p.TaskDueRemLen = (S32)profile->GetU32("TaskDueRemLen", 0);
    p.DayEventRemLen = (S32)profile->GetU32("DayEventRemLen", 0);
    for (const IndexKey &k : kIndexKeys)
      p.*k.index = profile->GetS16(k.key, DefaultIndex(p.*k.type));
    p.InvitationImportanceLevel = profile->GetU16("InvitationImportanceLevel", 2);
    for (const LevelKey &k : kSecurityKeys)
      p.*k.level = profile->GetU16(k.key, 0);
    p.TaskPriorityLevel = profile->GetU16("TaskPriorityLevel", 1);
  } else {
    for (const IndexKey &k : kIndexKeys)
      p.*k.index = DefaultIndex(p.*k.type);
  }
  p.TaskDueReminderOn = p.TaskDueReminder > 0;
  p.DayEventReminderOn = p.DayEventReminder > 0;
  sPrefs = p;
  sInitialised = 1;
}

namespace {
void WriteKeys(VRX_Database &db, const R &p)
{
  if (VRX_Profile *profile = db.GetProfile()) {
    vrx_prefs::Section s(*profile, kSection);
    profile->PutU16("TaskDueReminder", (U16)(p.TaskDueReminderOn ? p.TaskDueReminder : 0));
    profile->PutU16("DayEventReminder", (U16)(p.DayEventReminderOn ? p.DayEventReminder : 0));
    profile->PutU32("TaskDueRemLen", (U32)p.TaskDueRemLen);
    profile->PutU32("DayEventRemLen", (U32)p.DayEventRemLen);
    for (const IndexKey &k : kIndexKeys)
      profile->PutS16(k.key, (S16)(p.*k.index));
    profile->PutU16("InvitationImportanceLevel", (U16)p.InvitationImportanceLevel);
    for (const LevelKey &k : kSecurityKeys)
      profile->PutU16(k.key, (U16)(p.*k.level));
    profile->PutU16("TaskPriorityLevel", p.TaskPriorityLevel);
  }
}
}  // namespace

void VRX_DefaultEntryPrefs::Write(VRX_Database &db, const R &p)
{
  WriteKeys(db, p);
  OVIAPI_Item item = db.GetCurrentItem();
  for (const ServerReminder &s : kServer) {
    OVIAPI_Reminder &r = item.*s.reminder;
    r.ReminderType = p.*s.on ? (U8)(p.*s.type) : 0;
    r.ReminderLen = (U32)(p.*s.length);
  }
  db.ChangeCurrentItem(item);
}

void VRX_DefaultEntryPrefs::Update(VRX_Database &db, const R &p)
{
  VRX_AutoContext context(db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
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
}

void VRX_DefaultEntryPrefs::GetEventDefaults(VRX_ENTRY_DEFAULT &out)
{
  const R &p = sPrefs;
  Fill(out, p.InvitationReminderOn, p.InvitationReminderType, p.InvitationReminderLen,
       SecurityToFlags((ESecurity)p.InvitationSecurityLevel, R::eSecMeeting), (U16)p.InvitationImportanceLevel);
}

void VRX_DefaultEntryPrefs::GetTaskDefaults(VRX_ENTRY_DEFAULT &out)
{
  const R &p = sPrefs;
  Fill(out, p.TaskStartReminderOn, p.TaskStartReminderType, p.TaskStartReminderLen,
       SecurityToFlags((ESecurity)p.TaskSecurityLevel, R::eSecTask), p.TaskPriorityLevel);
  // The due reminder goes as it is stored, on or off.
  out.SecondReminderType = (U8)p.TaskDueReminder;
  out.SecondReminderLen = (U32)p.TaskDueRemLen;
}

void VRX_DefaultEntryPrefs::GetDayEventDefaults(VRX_ENTRY_DEFAULT &out)
{
  const R &p = sPrefs;
  Fill(out, p.DayEventReminderOn, p.DayEventReminder, p.DayEventRemLen,
       SecurityToFlags((ESecurity)p.DayEventSecurityLevel, R::eSecDayEvent), 0);
}

void VRX_DefaultEntryPrefs::GetDailyNoteDefaults(VRX_ENTRY_DEFAULT &out)
{
  const R &p = sPrefs;
  Fill(out, p.DailyNoteReminderOn, p.DailyNoteReminderType, p.DailyNoteReminderLen,
       SecurityToFlags((ESecurity)p.DailyNoteSecurityLevel, R::eSecDailyNote), 0);
}

U32 VRX_DefaultEntryPrefs::UnitMinutes(ERemIndex index)
{
  static const U32 kUnits[] = {1, 60, 1440, 10080, 40320, 524160};
  return index >= 0 && index <= 5 ? kUnits[index] : 0;
}

unsigned long VRX_DefaultEntryPrefs::SetDisplayReminderByIndex(ERemType type, ERemIndex &index,
                                                                unsigned long minutes)
{
  if (UnitMinutes(index) == 0) {
    index = minutes < 60       ? R::eIdxMinutes
            : minutes < 1440   ? R::eIdxHours
            : minutes < 10080  ? R::eIdxDays
            : minutes < 40320  ? R::eIdxWeeks
            : minutes < 524160 ? R::eIdxMonths
                               : R::eIdxYears;
  }
  if (type == R::eRemDailyNote && index < R::eIdxDays)
    index = R::eIdxDays;
  return minutes / UnitMinutes(index);
}

unsigned long VRX_DefaultEntryPrefs::ComputeReminderLenByIndex(ERemIndex index, unsigned long value)
{
  return value * UnitMinutes(index);
}

U32 VRX_DefaultEntryPrefs::SecurityToFlags(ESecurity level, ESecType type)
{
  if (type == R::eSecTask)
    return (U32)level;
  switch (level) {
  case R::eSecNormal:
    return 0;
  case 1:
    return 3;
  case 2:
    return 2;
  case 3:
    return 1;
  default:
    return 0;
  }
}

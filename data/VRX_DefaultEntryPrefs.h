/* VRX_DefaultEntryPrefs: reminders, access levels and importance handed to
** new meetings, tasks, day events and daily notes.
**
** The meeting, task-start and daily-note reminders are the signed-in
** user's default reminders for events, tasks and daily notes (kept in the
** item); the rest are keys of section "GENPREFS". A reminder group is on
** when its type is above 0; a group that is off is stored with type 0.
*/
#ifndef VRX_DEFAULTENTRYPREFS_H
#define VRX_DEFAULTENTRYPREFS_H

#include "morvane/defs.h"

class VRX_Database;

struct VRX_DEFAULT_ENTRY_PREFS {
  /* Reminder types: -1 none chosen, 0 no reminder, 1 pop-up window, 8 as a
  ** daily note (shown at least in days). */
  enum ERemType : S32 { eRemNotChosen = -1, eRemNone = 0, eRemPopup = 1, eRemDailyNote = 8 };
  /* Unit in which a reminder length is shown. */
  enum ERemIndex : S32 { eIdxNotSet = -1, eIdxMinutes = 0, eIdxHours = 1, eIdxDays = 2, eIdxWeeks = 3, eIdxMonths = 4,
                   eIdxYears = 5 };
  /* Access level: 0 normal, 1 public, 2 personal, 3 confidential. */
  enum ESecurity : S32 { eSecNormal = 0, eSecPublic = 1, eSecPersonal = 2, eSecConfidential = 3 };
  /* Importance: 0 highest, 1 high, 2 normal, 3 low, 4 lowest. */
  enum EImportance : S32 { eImpHighest = 0, eImpHigh = 1, eImpNormal = 2, eImpLow = 3, eImpLowest = 4 };
  /* Kind of entry whose security flags are wanted. */
  enum ESecType : S32 { eSecDailyNote = 0, eSecDayEvent = 1, eSecMeeting = 2, eSecTask = 3 };

  S32 InvitationReminderOn;
  S32 InvitationReminderType;    // server: default event reminder
  S32 InvitationReminderLen;     // minutes
  S32 InvitationRemLenIndex;     // ERemIndex
  S32 InvitationSecurityLevel;   // ESecurity
  S32 InvitationImportanceLevel;
  S32 TaskStartReminderOn;
  S32 TaskStartReminderType;     // server: default task reminder
  S32 TaskStartReminderLen;
  S32 TaskStartRemLenIndex;
  S32 TaskDueReminderOn;
  S32 TaskDueReminder;           // type
  S32 TaskDueRemLen;
  S32 TaskDueRemLenIndex;
  S32 TaskSecurityLevel;
  U16 TaskPriorityLevel;
  S32 DayEventReminderOn;
  S32 DayEventReminder;          // type
  S32 DayEventRemLen;
  S32 DayEventRemLenIndex;
  S32 DayEventSecurityLevel;
  S32 DailyNoteReminderOn;
  S32 DailyNoteReminderType;     // server: default daily-note reminder
  S32 DailyNoteReminderLen;
  S32 DailyNoteRemLenIndex;
  S32 DailyNoteSecurityLevel;
};
static_assert(sizeof(VRX_DEFAULT_ENTRY_PREFS) == 26 * 4, "VRX_DEFAULT_ENTRY_PREFS");

/* The defaults of one new entry. */
struct VRX_ENTRY_DEFAULT {
  U8 ReminderType;
  U32 ReminderLen;
  U8 SecondReminderType;
  U32 SecondReminderLen;
  U32 SecurityFlags;
  U16 Importance;
};
static_assert(sizeof(VRX_ENTRY_DEFAULT) == 24, "VRX_ENTRY_DEFAULT");

class VRX_DefaultEntryPrefs {
public:
  typedef VRX_DEFAULT_ENTRY_PREFS::ERemType ERemType;
  typedef VRX_DEFAULT_ENTRY_PREFS::ERemIndex ERemIndex;
  typedef VRX_DEFAULT_ENTRY_PREFS::ESecurity ESecurity;
  typedef VRX_DEFAULT_ENTRY_PREFS::EImportance EImportance;
  typedef VRX_DEFAULT_ENTRY_PREFS::ESecType ESecType;

  static VRX_DEFAULT_ENTRY_PREFS *Get() { return &sPrefs; }
  static void Clear() { sInitialised = 0; }
  static int IsInitialised() { return sInitialised; }

  static void Read(VRX_Database &db);
  /* The profile keys, then the user's item. */
  static void Write(VRX_Database &db, const VRX_DEFAULT_ENTRY_PREFS &prefs);
  static void Update(VRX_Database &db, const VRX_DEFAULT_ENTRY_PREFS &prefs);

  static void GetEventDefaults(VRX_ENTRY_DEFAULT &out);
  static void GetTaskDefaults(VRX_ENTRY_DEFAULT &out);
  static void GetDayEventDefaults(VRX_ENTRY_DEFAULT &out);
  static void GetDailyNoteDefaults(VRX_ENTRY_DEFAULT &out);

  /* Minutes of one unit (1, 60, 1440, 10080, 40320, 524160); 0 for -1 or
  ** an unknown index. */
  static U32 UnitMinutes(ERemIndex index);
  /* The length in the unit of index; an unset (or unknown) index is chosen
  ** from the length first, and a daily-note reminder is shown at least in
  ** days. */
  static unsigned long SetDisplayReminderByIndex(ERemType type, ERemIndex &index, unsigned long minutes);
  static unsigned long ComputeReminderLenByIndex(ERemIndex index, unsigned long value);
  /* Tasks: the level itself; other entries: 0 -> 0, 1 -> 3, 2 -> 2, 3 -> 1. */
  static U32 SecurityToFlags(ESecurity level, ESecType type);

private:
  static VRX_DEFAULT_ENTRY_PREFS sPrefs;
  static int sInitialised;
};

#endif

/* VRX_ReminderRec: one alarm, one reminder of one occurrence or one task.
** Its first two fields together are its identifier in the alarm list. */
#ifndef VRX_REMINDERREC_H
#define VRX_REMINDERREC_H

#include "ovirecs.h"

/* What rings. */
enum EReminderKind : U16 {
  eRemMeeting = 0,
  eRemTaskStart = 1,
  eRemTaskDue = 2,
  eRemHoliday = 3,
  eRemDailyNote = 4,
  eRemDayEvent = 5
};

struct VRX_ReminderRec {
  U16 AlarmNumber;   // alarms in the list when it was added
  U16 Kind;          // EReminderKind
  U32 StartTime;     // events: the instance's start; tasks: TimeMustStart
  U32 EndTime;       // events: start plus duration; tasks: TimeDue
  char Title[65];
  char Location[33];
  char Comment[129];
  S32 Snoozed;
  OVIAPI_xInstanceId xEvInstId;
  OVIAPI_Reminder Reminder;
  OVIAPI_xTaskId xTaskId;
  OVIAPI_xEvInstAttId xEvInstAttId;
};

/* The due test: true while the alarm is not ringing, that is before its lead
** time ahead of the reminded time or more than a day after it. */
bool IsNotRingingOrHasNotRung(const VRX_ReminderRec *rec);
/* The same with the current time given (UTC minutes). */
bool IsNotRingingOrHasNotRungAt(const VRX_ReminderRec *rec, U32 now);

#endif

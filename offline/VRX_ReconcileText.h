/* VRX_ReconcileText: the pieces of the plain-text descriptions that the
** upload's reconcile question shows for an entry: state line, reminder
** lines, access and importance levels, task priority and the entry's icon.
**
** Reminder lead times are expressed in the largest unit of the program's
** one unit table (minute, hour, day, week, month of 28 days, year of
** 524160 minutes) that divides them exactly; 0 reads as 0 years. */
#ifndef VRX_RECONCILETEXT_H
#define VRX_RECONCILETEXT_H

#include "VRX_String.h"

namespace VRX_ReconcileText {

enum { kIconMeeting = 1080, kIconDayEvent = 1081, kIconHoliday = 1082, kIconDailyNote = 1083, kIconTask = 1084 };

/* "Off-line: ..." ", " "Host: ...". */
VRX_String StateLine(U16 offlineStateId, U16 hostStateId);
/* count and the string id of its unit ("min(s)" 21217 ... "year(s)" 21222). */
void ReminderCountAndUnit(U32 minutes, U32 &count, U16 &unitId);
/* header, "\n\t", "<kind> for <count> <unit>"; empty for kind 0. */
VRX_String ReminderLine(U16 headerId, U8 kind, U32 minutes);
/* Header id of an event reminder by the event's class. */
U16 EventReminderHeader(U16 eventClass);
/* 0-9 as digits, 10-35 as A-Z, above as '0'. */
char TaskPriorityChar(U32 priority);
/* "Access Level: <level>" of an event or instance. */
VRX_String EventAccessLine(U32 security);
/* "Access: <level>" of a task (tasks number the levels differently). */
VRX_String TaskAccessLine(U32 security);
/* "Importance level: <level>". */
VRX_String ImportanceLine(U32 level);
U16 IconForEventClass(U16 eventClass);

}  // namespace VRX_ReconcileText

#endif

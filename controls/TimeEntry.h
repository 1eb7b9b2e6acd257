/* The typing and spin rules of the time and duration controls, as plain
** functions.
**
** Time text: "hh:mm" on the 24-hour clock, "hh:mm am" / "hh:mm pm" on the
** 12-hour clock (hour 0 shows as 12 am, 12 as 12 pm). Spans, end excluded:
** hours 0-2, minutes 3-5, am/pm 6-8.
** Duration text: "hh h: mm", hours 0-23 and minutes 0-59, spans hours 0-2
** and minutes 6-8; a duration is at least the control's minimum minutes
** (5) when the hours are 0.
*/
#ifndef TIMEENTRY_H
#define TIMEENTRY_H

#include <string>

#include "morvane/defs.h"

enum TimeField { kTimeFieldHours = 0, kTimeFieldMinutes = 1, kTimeFieldAmPm = 2 };

struct TimeOfDay {
  U16 hours;     // 0-23
  U16 minutes;   // 0-59
  bool operator==(const TimeOfDay &o) const { return hours == o.hours && minutes == o.minutes; }
};

std::string FormatTimeText(U16 hours, U16 minutes, bool use24, bool empty, const char *am, const char *pm);
/* The field a click at insert position p chooses. */
TimeField TimeFieldAt(int p);
inline U16 TimeSpanStart(int field)
{
  return static_cast<U16>(field == kTimeFieldHours ? 0 : field == kTimeFieldMinutes ? 3 : 6);
}

enum TimeKeyResult { kTimeKeyRefused, kTimeKeySet, kTimeKeyNextField };

/* A key typed into the time control's current field. pendingTens is ten
** times the last digit typed, digits the digits typed into the field
** before this key. A digit sets hours or minutes (never the am/pm part):
** after a first digit the pair is the field's value when it is an hour
** (below 24) or a minute (below 60), else the digit alone is (2 then 5 in
** the hours gives 5, 7 then 2 in the minutes 2). In 12-hour mode a typed
** hour from 1 to 12 is that hour of the shown half (12 am is 0, 12 pm is
** 12), a pair from 13 to 23 that hour of the afternoon, as the 24-hour
** clock writes it, and a digit alone after a pair above 23 that hour of
** the shown half. 'a' or 'p' in the am/pm field switches the half of the
** day when the shown half is the other one. A paste of several
** characters is refused. The shown half is ampm, the character at position
** 6 of the text ('a' or 'p'). A separator moves the typing on to the next
** field (kTimeKeyNextField, the pending tens cleared): ':' or '.' in the
** hours, a blank in the minutes of the 12-hour form, so that a time typed
** as it is shown ("11:00 am") lands in its fields. */
TimeKeyResult TimeTypeText(int field, int &pendingTens, TimeOfDay &time, bool use24, char ampm, const char *text,
                           int length, int digits = 0);

/* The field a key goes to: 'a' or 'p' typed into the hours or the minutes
** of the 12-hour form goes to the am/pm part; any other key to the field
** it was typed in. */
int TimeFieldOfKey(int field, bool use24, const char *text, int length);

/* Whether the field waits for a second digit after the key that it took
** (set), with digits the digits typed into it so far, the key among them:
** a first digit that a second one can follow (up to 2 in the hours, 5 in
** the minutes). */
bool TimeFieldAwaitsDigit(int field, int digits, char key, bool use24);

/* The field typing goes on in after a key that the field took (set), with
** digits the digits typed into the field so far, the key among them: the
** next field once the field holds all it can (two digits, or a first digit
** that no second can follow: above 2 in the hours, above 5 in the
** minutes), so that a time typed in one go ("0430pm", "430pm", "1630")
** lands in its fields;
** the same field otherwise, and in the last one (the minutes of the 24-hour
** form, the am/pm part). */
int TimeFieldAfterKey(int field, int digits, char key, bool use24);

/* A spin of the field, up or down. With hasMin, the minutes do not go down
** from the minimum time (minutes of the day). */
TimeOfDay TimeSpin(int field, TimeOfDay time, bool up, bool hasMin, S32 minMinutes);

// ---- Durations ----

enum { kDurationMinMinutes = 5 };

std::string FormatDurationText(U16 hours, U16 minutes, bool empty);
/* Hours and minutes of a length in minutes: 1440 or more is 23 h 59. */
TimeOfDay DurationFromMinutes(unsigned long minutes);
/* The minimum applied: 0 h and fewer than minMinutes become minMinutes. */
TimeOfDay DurationHeld(TimeOfDay d, U16 minMinutes);
inline int DurationFieldAt(int p) { return p < 7 ? kTimeFieldHours : kTimeFieldMinutes; }
/* A key typed into a duration field, digits the digits typed into it
** before this key; the result still needs DurationHeld. After a first
** digit the pair is the field's value when it is below 24 hours or 60
** minutes, else the digit alone is (6 then 0 in the minutes gives 0). */
TimeKeyResult DurationTypeText(int field, int &pendingTens, TimeOfDay &d, const char *text, int length,
                               int digits = 0);
/* A spin; false (the bell) at 23 h 59 up or at 0 h minMinutes down in the
** minutes, the value left. */
bool DurationSpin(int field, TimeOfDay &d, bool up, U16 minMinutes);

#endif

#include "TimeEntry.h"

#include <cstdio>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FormatTimeText(U16 hours, U16 minutes, bool use24, bool empty, const char *am, const char *pm)
{
  char text[64];
  if (use24) {
    if (empty) snprintf(text, sizeof text, "  :  ");
    else snprintf(text, sizeof text, "%02d:%02d", hours, minutes);
    return text;
  }
  const char *half = hours < 12 ? am : pm;
  int h = hours < 12 ? hours : hours - 12;
  if (h == 0) h = 12;
  if (empty) snprintf(text, sizeof text, "  :   %s", half);   // the half at its place
  else snprintf(text, sizeof text, "%02d:%02d %s", h, minutes, half);
  return text;
}

TimeField TimeFieldAt(int p)
{
  if (p < 3) return kTimeFieldHours;
  if (p < 7) return kTimeFieldMinutes;
  return kTimeFieldAmPm;
}

TimeKeyResult TimeTypeText(int field, int &pendingTens, TimeOfDay &time, bool use24, char ampm, const char *text,
                           int length, int digits)
{
  if (length != 1 || text == nullptr) return kTimeKeyRefused;
  char c = text[0];
  if (IsDigit(c)) {
    const int d = c - '0';
    // A pair is the last digit typed and this one; no hour or minute, the
    // digit alone.
    const int both = digits >= 1 ? pendingTens + d : d;
    if (field == kTimeFieldHours) {
      if (use24) {
        time.hours = static_cast<U16>(both < 24 ? both : d);
      } else if (digits >= 1 && both >= 13 && both < 24) {
        time.hours = static_cast<U16>(both);
      } else {
        const int offset = time.hours >= 12 ? 12 : 0;
        const int typed = both < 13 ? both : d;
        time.hours = static_cast<U16>((typed % 12) + offset);
      }
    } else if (field == kTimeFieldMinutes) {
      time.minutes = static_cast<U16>(both < 60 ? both : d);
    } else {
      return kTimeKeyRefused;
    }
    pendingTens = 10 * d;
    return kTimeKeySet;
  }
  if ((field == kTimeFieldHours && (c == ':' || c == '.')) || (field == kTimeFieldMinutes && !use24 && c == ' ')) {
    pendingTens = 0;
    return kTimeKeyNextField;
  }
  if (field == kTimeFieldAmPm && !use24 && ((c == 'p' && ampm == 'a') || (c == 'a' && ampm == 'p'))) {
    time.hours = static_cast<U16>((time.hours + 12) % 24);
    pendingTens = 0;
    return kTimeKeySet;
  }
  return kTimeKeyRefused;
}

int TimeFieldOfKey(int field, bool use24, const char *text, int length)
{
  if (use24 || field == kTimeFieldAmPm || length != 1 || text == nullptr) return field;
  return text[0] == 'a' || text[0] == 'p' ? kTimeFieldAmPm : field;
}

bool TimeFieldAwaitsDigit(int field, int digits, char key, bool)
{
  if (field == kTimeFieldAmPm || !IsDigit(key) || digits >= 2) return false;
  const int highestFirst = field == kTimeFieldMinutes ? 5 : 2;
  return key - '0' <= highestFirst;
}

int TimeFieldAfterKey(int field, int digits, char key, bool use24)
{
  const int last = use24 ? kTimeFieldMinutes : kTimeFieldAmPm;
  if (field >= last || !IsDigit(key) || TimeFieldAwaitsDigit(field, digits, key, use24)) return field;
  return field + 1;
}

TimeOfDay TimeSpin(int field, TimeOfDay time, bool up, bool hasMin, S32 minMinutes)
{
  if (field == kTimeFieldHours) {
    time.hours = static_cast<U16>(up ? (time.hours + 1) % 24 : (time.hours + 23) % 24);
  } else if (field == kTimeFieldMinutes) {
    if (!up && hasMin && time.hours * 60 + time.minutes == minMinutes) return time;
    int m = time.minutes + (up ? 1 : -1);
    if (m > 59) {
      time.hours = static_cast<U16>((time.hours + 1) % 24);
      time.minutes = 0;
    } else if (m < 0) {
      time.hours = static_cast<U16>((time.hours + 23) % 24);
      time.minutes = 59;
    } else {
      time.minutes = static_cast<U16>(m);
    }
  } else {
    time.hours = static_cast<U16>((time.hours + 12) % 24);
  }
  return time;
}

std::string FormatDurationText(U16 hours, U16 minutes, bool empty)
{
  char text[32];
  if (empty) snprintf(text, sizeof text, "   h:   ");
  else snprintf(text, sizeof text, "%02d h: %02d", hours, minutes);
  return text;
}

TimeOfDay DurationFromMinutes(unsigned long minutes)
{
  if (minutes >= 1440) return TimeOfDay{23, 59};
  return TimeOfDay{static_cast<U16>(minutes / 60), static_cast<U16>(minutes % 60)};
}

TimeOfDay DurationHeld(TimeOfDay d, U16 minMinutes)
{
  if (d.hours == 0 && d.minutes < minMinutes) d.minutes = minMinutes;
  return d;
}

TimeKeyResult DurationTypeText(int field, int &pendingTens, TimeOfDay &d, const char *text, int length, int digits)
{
  // Only one digit at a time: a paste would show a text that is not the
  // duration held.
  if (length != 1 || text == nullptr || !IsDigit(text[0])) return kTimeKeyRefused;
  const int digit = text[0] - '0';
  const int both = digits >= 1 ? pendingTens + digit : digit;
  if (field == kTimeFieldHours) d.hours = static_cast<U16>(both < 24 ? both : digit);
  else d.minutes = static_cast<U16>(both < 60 ? both : digit);
  pendingTens = 10 * digit;
  return kTimeKeySet;
}

bool DurationSpin(int field, TimeOfDay &d, bool up, U16 minMinutes)
{
  if (field == kTimeFieldHours) {
    d.hours = static_cast<U16>(up ? (d.hours + 1) % 24 : (d.hours + 23) % 24);
    return true;
  }
  if (up && d.hours == 23 && d.minutes == 59) return false;
  if (!up && d.hours == 0 && d.minutes <= minMinutes) return false;
  int m = d.minutes + (up ? 1 : -1);
  if (m > 59) {
    d.hours = static_cast<U16>((d.hours + 1) % 24);
    d.minutes = 0;
  } else if (m < 0) {
    d.hours = static_cast<U16>((d.hours + 23) % 24);
    d.minutes = 59;
  } else {
    d.minutes = static_cast<U16>(m);
  }
  return true;
}

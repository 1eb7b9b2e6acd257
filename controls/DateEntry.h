/* The typing and spin rules of the date control, as plain functions.
**
** The text is ten characters: two-digit day and month, four-digit year and
** two separator characters, in the order of the short-date preference:
**   order  text               day    month  year   (spans, end excluded)
**     0    month, day, year   3-5    0-2    6-10
**     1    day, month, year   0-2    3-5    6-10
**     2    year, month, day   8-10   5-7    0-4
** Months are 0-11 throughout. Typing works on the field under the cursor:
** day and month take the last two digits typed when they make a date, else
** the last digit alone; the year is typed digit by digit from its first one
** (1 or 2 starts it at 1991 / 1901 or 2000); a year that the day and month
** do not allow becomes the first one with the digits typed that they do
** allow (1 on 5 January gives 1992). A separator (the preference's, or
** one of . / -) moves on to the next field of the text.
**
** A whole date typed from any field of the text, or pasted, is taken as a
** whole: its three numbers in the text's order, split by separators, the
** year of four digits or two (typed from a later field than the first,
** the keys go on past the last field until the third number is complete;
** a last year of two digits that begin a year of the range, 20 or 19, may
** go on to four, and stands as typed when the typing ends there). A year
** of two digits is the one year of the range that ends in them (27 is
** 2027 from 1991 to 2037). When they make a date of the control's range it
** is the date; otherwise the control keeps the date it had before and
** says why (never another date made of some of the digits), also when the
** two digits could be a year of either century. A spin steps the
** field by one day, month or year and is held to the range of the control.
*/
#ifndef DATEENTRY_H
#define DATEENTRY_H

#include <string>

#include "morvane/cxdate.h"
#include "morvane/defs.h"
#include "morvane/mvdate.h"

enum DateField { kDateFieldDay = 0, kDateFieldMonth = 1, kDateFieldYear = 2 };

/* Highlight spans of the three fields, end excluded. */
struct DateFieldSpans {
  U16 dayStart, dayEnd;
  U16 monthStart, monthEnd;
  U16 yearStart, yearEnd;
  U16 Start(int field) const
  {
    return field == kDateFieldDay ? dayStart : field == kDateFieldMonth ? monthStart : yearStart;
  }
  U16 End(int field) const { return field == kDateFieldDay ? dayEnd : field == kDateFieldMonth ? monthEnd : yearEnd; }
};

/* The spans of a date order; an unknown order is taken as 0. */
DateFieldSpans DateSpansForOrder(int order);

/* The shown text of a date (month 0-11), or of the empty control, with at
** most the first two characters of the separator. */
std::string FormatDateText(int order, const char *separator, U16 day, U16 month, U16 year, bool empty);

/* The field that a click at insert position p chooses. */
DateField DateFieldAt(const DateFieldSpans &spans, int p);

/* What a typed key does to the date. */
struct DateTyping {
  int field = kDateFieldDay;   // the current field
  int pendingTens = 0;         // ten times the last digit typed, 0 after a change of field
  int yearDigits = 0;          // year digits typed, 0-3
  int order = 0;               // the text's order of the fields (the preference)
  char separator = '-';        // the preference's separator
  // A whole date being typed: the keys from the first digit on, and
  // the date before them; inRun false when none is.
  bool inRun = false;
  std::string run;
  U16 runDay = 0, runMonth = 0, runYear = 0;
};

/* Ends a whole date being typed (a click, the focus, a spin). */
void DateTypingBreak(DateTyping &typing);

enum DateKeyResult {
  kDateKeyRefused,   // the key changes nothing
  kDateKeyReprint,   // the text is printed again, the date unchanged
  kDateKeySet,       // the date becomes day, month, year
  kDateKeyNextField, // a separator: typing goes on in typing.field
  kDateKeyNotADate   // a whole date that is none: the date is day, month, year again; message says why
};

struct DateKeyOutcome {
  DateKeyResult result;
  U16 day, month, year;
  int yearSkip;   // for an accepted year digit: characters of the year to leave unhighlighted, else -1
  std::string message;   // kDateKeyNotADate: what the user is told
};

/* A whole date in the text's order: three numbers split by separators (a
** separator of the preference, . / - or blanks at the ends), the day and
** month of one or two digits, the year of four or two (twoDigitYear, when
** given, tells which). False when the text is not of that shape; otherwise
** the numbers as typed (month 0-11), not checked. */
bool DateParseWhole(int order, char separator, const std::string &text, int &day, int &month, int &year,
                    bool *twoDigitYear = nullptr);

/* A key typed into the date control: the inserted text (one character
** when typed; more when pasted, taken as a whole date).
** value is the control's date object, whose IsDateValid holds the range;
** typing updates its pending tens and year count. */
DateKeyOutcome DateTypeText(DateTyping &typing, const CX_Date1991 &value, U16 day, U16 month, U16 year,
                            const char *text, int length, bool extended);

/* The typing ends (the focus left for another field, a click, a spin): a
** whole date whose year of two digits might have gone on is taken as it
** stands, kDateKeySet or kDateKeyNotADate with the date before it; else
** kDateKeyRefused, nothing to do. The whole date is forgotten. */
DateKeyOutcome DateTypingEnd(DateTyping &typing, const CX_Date1991 &value, bool extended);

/* A spin of the current field, up or down, from date; the result is held to
** 1 February of the first year (1991, or 1901 when extended) .. 30 November
** 2037. A failing date routine records module "CDateControl" and a label
** and throws 1003. */
void DateSpin(MV_DATE &date, int field, bool up, bool extended);

/* Today: the session's local date, or the host's local date while the
** session's time zone is not known yet (no sign-in). */
void DateEntryToday(MV_DATE &date);

#endif

/* The program's own strftime, and the formatting of local minutes, day
** numbers and dates with it.
**
** Weekday, month and am/pm names come from the string table (loaded on the
** first call, kept for the process), so they follow the loaded language.
** Conversions:
**   %a %A %C  weekday: short, full, second full set (Sunday first)
**   %h %F %K  month: short, full, second full set
**   %d day  %m month 1-12  %Y year  %y year % 100  %H hour 0-23
**   %I hour 1-12  %M minute  %S second  %j day of year from 000
**   %p am/pm (pm from 12:00)  %r "hh:mm:ss " on the 12-hour clock and am/pm
**   any other character: itself ("%%" gives "%")
** Digits after % give the numeric conversions a printf width: "%1d" no
** fill, "%02d" zeros, "%2d" blanks; without one %I prints "%d", %j "%03d"
** and the rest "%02d". Widths of at most two digits are read; further
** digits are dropped. A weekday or month outside its range prints nothing.
**
** The output never holds more than size - 1 characters and its terminator;
** formatting stops at the first text that does not fit (that text cut to
** the room left). Size 0 leaves the buffer untouched.
*/
#ifndef VRX_STRFTIME_H
#define VRX_STRFTIME_H

#include <cstddef>
#include <ctime>

#include "morvane/defs.h"
#include "morvane/errdef.h"
#include "morvane/mvdate.h"

class VRX_String;

/* Formats into buffer; always returns 4. */
U32 MV_strftime(char *buffer, size_t size, const char *format, const struct tm *time);
/* Formats at most 255 characters into out; always returns 4. */
U32 MV_strftime(VRX_String &out, const char *format, const struct tm *time);

/* The format loaded by string id. 0 when loading or formatting threw (the
** output keeps what was written), else 4. The buffer form empties the
** buffer first. */
U32 MV_LoadAndFormat(char *buffer, size_t size, U16 formatId, const struct tm *time);
U32 MV_LoadAndFormat(VRX_String &out, U16 formatId, const struct tm *time);

/* Local minutes formatted; the buffer forms start from an empty buffer. */
U32 LocalTimeFormat(U32 local, U16 formatId, char *buffer, size_t size);
U32 LocalTimeFormat(U32 local, const char *format, char *buffer, size_t size);
U32 LocalTimeFormat(U32 local, U16 formatId, VRX_String &out);
U32 LocalTimeFormat(U32 local, const char *format, VRX_String &out);

/* The start of the local day with the day number (1 January 1991 = 1). */
U32 DayIdToString(U16 dayId, U16 formatId, char *buffer, size_t size);
U32 DayIdToString(U16 dayId, const char *format, char *buffer, size_t size);
U32 DayIdToString(U16 dayId, U16 formatId, VRX_String &out);
U32 DayIdToString(U16 dayId, const char *format, VRX_String &out);

/* A date; returns the date library's status (0 on success). */
ERRCODE MVDateToString(const MV_DATE &date, U16 formatId, char *buffer, size_t size);
ERRCODE MVDateToString(const MV_DATE &date, const char *format, char *buffer, size_t size);
ERRCODE MVDateToString(const MV_DATE &date, U16 formatId, VRX_String &out);
ERRCODE MVDateToString(const MV_DATE &date, const char *format, VRX_String &out);

/* Appends the formatted date to the text in buffer, within size. */
ERRCODE MVDateToStringCat(const MV_DATE &date, U16 formatId, char *buffer, size_t size);
ERRCODE MVDateToStringCat(const MV_DATE &date, const char *format, char *buffer, size_t size);

#endif

/* Formatting local minutes, day numbers and dates with MV_strftime. */
#include <cstring>

#include "VRX_DateAndTime.h"
#include "VRX_Strftime.h"
#include "VRX_String.h"

namespace {

void Empty(char *buffer, size_t size) {
  if (buffer && size) buffer[0] = 0;
}

U32 StartOfDay(U16 dayId) { return (static_cast<U32>(dayId) - 1u) * kMinutesPerDay; }

ERRCODE DayIdOf(const MV_DATE &date, U16 &dayId) {
  MV_DATE copy = date;
  return MV_DateGetDayId(&copy, &dayId);
}

}  // namespace

U32 MV_LoadAndFormat(char *buffer, size_t size, U16 formatId, const struct tm *time) {
  Empty(buffer, size);
  try {
    VRX_String format;
    format.Load(formatId);
    return MV_strftime(buffer, size, format.GetText(), time);
  } catch (...) {
    return 0;
  }
}

U32 MV_LoadAndFormat(VRX_String &out, U16 formatId, const struct tm *time) {
  try {
    VRX_String format;
    format.Load(formatId);
    return MV_strftime(out, format.GetText(), time);
  } catch (...) {
    return 0;
  }
}

U32 LocalTimeFormat(U32 local, U16 formatId, char *buffer, size_t size) {
  struct tm t;
  MV_HostLocalTimeToAnsiStruct(local, &t);
  return MV_LoadAndFormat(buffer, size, formatId, &t);
}

U32 LocalTimeFormat(U32 local, const char *format, char *buffer, size_t size) {
  struct tm t;
  MV_HostLocalTimeToAnsiStruct(local, &t);
  Empty(buffer, size);
  return MV_strftime(buffer, size, format, &t);
}

U32 LocalTimeFormat(U32 local, U16 formatId, VRX_String &out) {
  struct tm t;
  MV_HostLocalTimeToAnsiStruct(local, &t);
  return MV_LoadAndFormat(out, formatId, &t);
}

U32 LocalTimeFormat(U32 local, const char *format, VRX_String &out) {
  struct tm t;
  MV_HostLocalTimeToAnsiStruct(local, &t);
  return MV_strftime(out, format, &t);
}

U32 DayIdToString(U16 dayId, U16 formatId, char *buffer, size_t size) {
  return LocalTimeFormat(StartOfDay(dayId), formatId, buffer, size);
}

U32 DayIdToString(U16 dayId, const char *format, char *buffer, size_t size) {
  return LocalTimeFormat(StartOfDay(dayId), format, buffer, size);
}

U32 DayIdToString(U16 dayId, U16 formatId, VRX_String &out) {
  return LocalTimeFormat(StartOfDay(dayId), formatId, out);
}

U32 DayIdToString(U16 dayId, const char *format, VRX_String &out) {
  return LocalTimeFormat(StartOfDay(dayId), format, out);
}

ERRCODE MVDateToString(const MV_DATE &date, U16 formatId, char *buffer, size_t size) {
  U16 dayId = 0;
  ERRCODE rc = DayIdOf(date, dayId);
  if (rc == MV_OK) DayIdToString(dayId, formatId, buffer, size);
  return rc;
}

ERRCODE MVDateToString(const MV_DATE &date, const char *format, char *buffer, size_t size) {
  U16 dayId = 0;
  ERRCODE rc = DayIdOf(date, dayId);
  if (rc == MV_OK) DayIdToString(dayId, format, buffer, size);
  return rc;
}

ERRCODE MVDateToString(const MV_DATE &date, U16 formatId, VRX_String &out) {
  U16 dayId = 0;
  ERRCODE rc = DayIdOf(date, dayId);
  if (rc == MV_OK) DayIdToString(dayId, formatId, out);
  return rc;
}

ERRCODE MVDateToString(const MV_DATE &date, const char *format, VRX_String &out) {
  U16 dayId = 0;
  ERRCODE rc = DayIdOf(date, dayId);
  if (rc == MV_OK) DayIdToString(dayId, format, out);
  return rc;
}

ERRCODE MVDateToStringCat(const MV_DATE &date, U16 formatId, char *buffer, size_t size) {
  if (!buffer || size == 0) return MV_OK;
  size_t used = strnlen(buffer, size);
  if (used >= size) return MV_OK;   // no terminator within size: nothing is appended
  return MVDateToString(date, formatId, buffer + used, size - used);
}

ERRCODE MVDateToStringCat(const MV_DATE &date, const char *format, char *buffer, size_t size) {
  if (!buffer || size == 0) return MV_OK;
  size_t used = strnlen(buffer, size);
  if (used >= size) return MV_OK;
  return MVDateToString(date, format, buffer + used, size - used);
}

/* VRX_GenPrefs: the process-wide general preferences and the formatting of
** names, dates, times and durations built from them.
**
** Derived formats use the conversions of MV_strftime; the name formats use
** the item-format codes ("%gn" given name, "%sn" surname, "%in" initials,
** "%re" resource name, "%rn" resource number).
*/
#ifndef VRX_GENPREFS_H
#define VRX_GENPREFS_H

#include <time.h>

#include "VRX_String.h"
#include "morvane/defs.h"
#include "ovirecs.h"

struct VRX_GEN_PREFS {
  S32 NameFormat;          // 0 to 4
  S32 OrgFormat;           // 0 slash form, else tagged
  U16 OrgUnits;            // address parts after a person's name
  S32 ResFormat;           // 0 to 2
  S32 AddResourceAddress;
  S32 ShortDateOrder;      // 0 m-d-y, 1 d-m-y, 2 y-m-d
  char DateSeperator[2];
  S32 Century;
  S32 LongDateOrder;       // 0 month, 1 day, 2 year first
  S32 LongDateWeekDay;     // 0 none, 1 abbreviated, 2 full
  S32 LongDateDay;         // 1 leading zero
  S32 LongDateMonth;       // 1 full month name
  S32 LongDateYear;        // 1 four digits
  S32 Use24Hour;
  char ShortDateFormat[50];
  char LongDateFormat[50];
  char TimeFormat[50];
  char MailAppPath[1024];
  S32 StartMail;
};

class VRX_GenPrefs {
public:
  static VRX_GEN_PREFS *Get() { return &sPrefs; }
  static void Clear() { sInitialised = 0; }
  /* The record's defaults, before any profile is read. */
  static void SetDefaults(VRX_GEN_PREFS &prefs);

  // ---- derived formats ----
  static void CalcShortDateFormat(VRX_GEN_PREFS &prefs);
  static void CalcLongDateFormat(VRX_GEN_PREFS &prefs);
  static void CalcTimeFormat(VRX_GEN_PREFS &prefs);
  static void CalcFormats(VRX_GEN_PREFS &prefs);

  // ---- name formats ----
  static const char *GetAttendeeNameFormat(const OVIAPI_Item &item, const VRX_GEN_PREFS &prefs);
  static const char *GetResourceNameFormat(const OVIAPI_Item &item, const VRX_GEN_PREFS &prefs);
  static void FormatFullNameByPrefs(const VRX_String &given, const VRX_String &surname, VRX_String &out,
                                    const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatItemShortName(const OVIAPI_Item &item, VRX_String &out);

  // ---- dates, times, durations ----
  static void FormatShortDate(const struct tm &date, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatLongDate(const struct tm &date, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatShortOviapiDate(const OVIAPI_Date &date, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatLongOviapiDate(const OVIAPI_Date &date, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  /* Local minutes. */
  static void FormatLocalTime(U32 local, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  /* UTC minutes, shown in local time. */
  static void FormatTime(U32 utc, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatTimeRange(U32 utcStart, U32 utcEnd, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatDuration(unsigned long minutes, VRX_String &out);

private:
  static VRX_GEN_PREFS sPrefs;
  static int sInitialised;
};

#endif

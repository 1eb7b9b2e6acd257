/* VRX_GenPrefs: the process-wide general preferences, their storage in the
** user's profile (section "GENPREFS") and in the signed-in user's item, and
** the formatting of names, dates, times and durations built from them.
**
** Derived formats use the conversions of MV_strftime; the name formats use
** the item-format codes ("%gn" given name, "%sn" surname, "%in" initials,
** "%re" resource name, "%rn" resource number, "%is" remote node, ...).
**
** NAME CACHES
**   Six memos of formatted names keyed by item: normal (500 names), caption,
**   printout, given-initials-surname, short name and full name (150 each).
**   The item-id forms of the name functions, and the record forms of
**   FormatItemName and FormatItemNameForCaption used with the process
**   record, ask their cache first and add what they format. A change of the
**   name preferences flushes the normal, caption and full-name caches.
**
** FAILURES
**   The id forms raise what VRX_Database::GetItemById raises, every name
**   function what VRX_Database::FormatItem raises (1003); nothing is cached
**   then. Write stores the profile keys first and then the user's item; a
**   failure of the item is raised after the keys are stored, and Update then
**   leaves the record, the formats and the caches as they were and tells
**   nobody. Reading never fails: a missing or unreadable key gives its
**   default.
*/
#ifndef VRX_GENPREFS_H
#define VRX_GENPREFS_H

#include <time.h>

#include "VRX_NameCache.h"
#include "VRX_String.h"
#include "morvane/defs.h"
#include "morvane/mvdate.h"
#include "ovirecs.h"

class VRX_Database;

struct VRX_GEN_PREFS {
  S32 NameFormat;          // 0 to 4
  S32 OrgFormat;           // 0 slash form, else tagged
  U16 OrgUnits;            // address parts after a person's name (VRX_ORG_* bits)
  S32 ResFormat;           // 0 to 2
  S32 AddResourceAddress;  // append the first line of a resource's address
  S32 ShortDateOrder;      // 0 m-d-y, 1 d-m-y, 2 y-m-d
  char DateSeperator[2];   // one character and NUL
  S32 Century;             // four-digit years in short dates
  S32 LongDateOrder;       // 0 month, 1 day, 2 year first
  S32 LongDateWeekDay;     // 0 none, 1 abbreviated, 2 full
  S32 LongDateDay;         // 1 leading zero
  S32 LongDateMonth;       // 1 full month name
  S32 LongDateYear;        // 1 four digits
  S32 Use24Hour;           // kept in the user's item (time format 1 or 2)
  char ShortDateFormat[50];  // derived
  char LongDateFormat[50];   // derived
  char TimeFormat[50];       // derived
  char MailAppPath[1024];
  S32 StartMail;           // start the mail program iconified
};
static_assert(sizeof(VRX_GEN_PREFS) == 1236, "VRX_GEN_PREFS");

/* Bits of OrgUnits. */
enum {
  VRX_ORG_UNIT1 = 0x1, VRX_ORG_UNIT2 = 0x2, VRX_ORG_UNIT3 = 0x4, VRX_ORG_UNIT4 = 0x8,
  VRX_ORG_GENERATION = 0x10, VRX_ORG_ORGANISATION = 0x20, VRX_ORG_COUNTRY = 0x40,
  VRX_ORG_ADMIN_DOMAIN = 0x80, VRX_ORG_PRIVATE_DOMAIN = 0x100
};

/* Which groups of formats differ between two records (Update's flags). */
struct VRX_GEN_PREFSFLAGS {
  int names;        // NameFormat, OrgUnits or OrgFormat
  int resources;    // ResFormat
  int shortDates;   // ShortDateOrder, Century or the separator
  int longDates;    // any of the five long-date fields
  int times;        // Use24Hour
};

class VRX_GenPrefs {
public:
  enum { kNormalCache, kCaptionCache, kPrintoutCache, kGISCache, kShortNameCache, kFullNameCache, kCacheCount };

  static VRX_GEN_PREFS *Get() { return &sPrefs; }
  static void Clear() { sInitialised = 0; }
  static int IsInitialised() { return sInitialised; }
  /* The record's defaults, before any profile is read. */
  static void SetDefaults(VRX_GEN_PREFS &prefs);

  // ---- storage ----
  /* Reads the profile keys, takes the 24-hour clock from the user's item,
  ** derives the formats and marks the record read. */
  static void Read(VRX_Database &db);
  /* The profile keys, then the user's item (time format 1 or 2). */
  static void Write(VRX_Database &db, const VRX_GEN_PREFS &prefs);
  /* Writes and adopts the record as the signed-in user, flushes the name
  ** caches when the name preferences changed and tells the views. */
  static void Update(VRX_Database &db, const VRX_GEN_PREFS &prefs);
  static VRX_GEN_PREFSFLAGS CompareForUpdate(const VRX_GEN_PREFS &old, const VRX_GEN_PREFS &now);

  // ---- derived formats ----
  static void CalcShortDateFormat(VRX_GEN_PREFS &prefs);
  static void CalcLongDateFormat(VRX_GEN_PREFS &prefs);
  static void CalcTimeFormat(VRX_GEN_PREFS &prefs);
  static void CalcFormats(VRX_GEN_PREFS &prefs);
  static void CalcFormats(VRX_Database &) { CalcFormats(sPrefs); }
  static void CalcShortDateFormat(VRX_Database &, VRX_GEN_PREFS &prefs) { CalcShortDateFormat(prefs); }
  static void CalcLongDateFormat(VRX_Database &, VRX_GEN_PREFS &prefs) { CalcLongDateFormat(prefs); }
  static void CalcTimeFormat(VRX_Database &, VRX_GEN_PREFS &prefs) { CalcTimeFormat(prefs); }

  // ---- names ----
  static void FormatItemName(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name);
  static void FormatItemName(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name,
                             const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatItemNameForCaption(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name);
  static void FormatItemNameForCaption(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name,
                                       const VRX_GEN_PREFS &prefs = sPrefs);
  /* "%gn %sn" for persons, "%re" for resources, whatever the record. */
  static void FormatItemNameForPrintout(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name);
  static void FormatItemNameForPrintout(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name);
  /* The caption form with name format 1 and resource format 1. */
  static void FormatItemGivenNameInitialsSurName(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name);
  static void FormatItemGivenNameInitialsSurName(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name);
  static void FormatItemShortName(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name);
  static void FormatItemShortName(const OVIAPI_Item &item, VRX_String &name);
  static void FormatFullNameByPrefs(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name);
  static void FormatFullNameByPrefs(const VRX_String &given, const VRX_String &surname, VRX_String &name,
                                    const VRX_GEN_PREFS &prefs = sPrefs);

  // name parts
  static void FormatAttendeeName(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name,
                                 const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatResourceName(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name,
                                 const VRX_GEN_PREFS &prefs = sPrefs);
  /* Appends the organisation suffix (and the remote node) to name. */
  static void AppendOrgUnit(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name,
                            const VRX_GEN_PREFS &prefs = sPrefs);
  /* " %is" for a remote item, then " (alias) " when its node has one. */
  static void AddRemoteAliasToFormat(const OVIAPI_Item &item, VRX_Database &db, VRX_String &format);
  static void GetAttendeeNameFormat(const OVIAPI_Item &item, VRX_String &format, const VRX_GEN_PREFS &prefs = sPrefs);
  static void GetResourceNameFormat(const OVIAPI_Item &item, VRX_String &format, const VRX_GEN_PREFS &prefs = sPrefs);
  /* The name formats' string ids. */
  static U16 AttendeeNameFormatId(const OVIAPI_Item &item, const VRX_GEN_PREFS &prefs);
  static U16 ResourceNameFormatId(const OVIAPI_Item &item, const VRX_GEN_PREFS &prefs);

  // name caches
  static void FlushItemNameCache();
  static void RemoveItemFromNameCache(const OVIAPI_xItemId &id);

  // ---- dates, times, durations ----
  static void FormatShortDate(const MV_DATE &date, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatLongDate(const MV_DATE &date, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatShortDate(const struct tm &date, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatLongDate(const struct tm &date, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatShortOviapiDate(const OVIAPI_Date &date, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatLongOviapiDate(const OVIAPI_Date &date, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  /* The first half of a date range: "<date> to ". */
  static void FormatLongWeekToDate(const MV_DATE &date, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatMonthYearDate(const MV_DATE &date, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  /* Local minutes. */
  static void FormatLocalTime(U32 local, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  /* UTC minutes, shown in local time. */
  static void FormatTime(U32 utc, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatDateAtTime(U32 utc, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatTimeRange(U32 utcStart, U32 utcEnd, VRX_String &out, const VRX_GEN_PREFS &prefs = sPrefs);
  static void FormatDuration(unsigned long minutes, VRX_String &out);
  /* " - <session zone>", or empty before a zone is set. */
  static void FormatTimeZoneSuffix(VRX_Database &db, VRX_String &out);

  // ---- mail ----
  /* Starts the mail program of MailAppPath (searched along PATH, no
  ** shell), with "-iconic" when StartMail is set; does not wait for it.
  ** A program that cannot be started is reported with an alert. Returns
  ** the child's process id, or -1 when it could not be started. */
  static long LaunchMailApp();

  static VRX_NameCache sNormalNameCache;
  static VRX_NameCache sCaptionNameCache;
  static VRX_NameCache sPrintoutNameCache;
  static VRX_NameCache sGISNameCache;
  static VRX_NameCache sShortNameNameCache;
  static VRX_NameCache sFullNameNameCache;
  static VRX_NameCache *const sNameCache[kCacheCount];

private:
  static VRX_GEN_PREFS sPrefs;
  static int sInitialised;
};

#endif

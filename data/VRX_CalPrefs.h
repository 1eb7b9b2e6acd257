/* VRX_CalPrefs: the agenda display and notification preferences.
**
** Hours, grid interval, week start, the shown weekend days, mail
** notification and the new-entries check live in the signed-in user's item
** (display preferences, notification mechanism, refresh preferences); the
** rest are keys of section "GENPREFS" of the user's profile. Write stores
** the keys first and then the item; a failure of the item is raised after
** the keys are stored, and Update then changes nothing and tells nobody.
*/
#ifndef VRX_CALPREFS_H
#define VRX_CALPREFS_H

#include "morvane/defs.h"

class VRX_Database;

struct VRX_CAL_PREFS {
  /* Minutes per agenda row. */
  enum ETimeIncr : S32 { e5Min = 5, e10Min = 10, e15Min = 15, e20Min = 20, e30Min = 30, e60Min = 60 };

  U16 StartDay;            // first displayed hour of the day grid (server)
  U16 EndDay;              // last displayed hour (server)
  S32 TimeIncrement;       // ETimeIncr (server, 8 bits)
  S32 WeekStart;           // 0 Sunday .. 6 Saturday (server, 8 bits)
  S32 ShowSunday;          // active-days bit 0x01 (server)
  S32 ShowSaturday;        // active-days bit 0x40 (server)
  S32 ColorCode;           // "ColorCode", U16, 1: what meetings are coloured by
  S32 ShowDeclined;        // "ShowDeclined", 1
  S32 ShowUnconfirmed;     // "ShowUnconfirmed", 1
  S32 ShowLocation;        // "ShowLocation", 0
  S32 ShowTime;            // "ShowTime", 1
  S32 ShowIcons;           // "ShowIcons", 1
  S32 ShowMultipleIcons;   // "ShowMultipleIcons", 0
  S32 ShowDetails;         // "ShowDetails", 0
  S32 ShowTitle;           // "ShowTitle", 1
  S32 ShowEntryTips;       // "ShowEntryTips", 1
  S32 ShowToolTips;        // "ShowToolTips", 1
  S32 ReceiveEntryMail;    // notification mechanism above 0 (server)
  S32 CheckEntries;        // refresh state above 0 (server)
  U16 CheckInterval;       // refresh frequency in minutes (server)
  S32 MailOnCreate;        // "MailOnCreate", 1
  S32 MailOnModify;        // "MailOnModify", 1
  S32 MailOnDelete;        // "MailOnDelete", 1
  S32 PopupWarn;           // "PopupWarn", 0
  U16 NewEntriesCount;     // "NewEntriesCount", U16, 0
  U32 NewEntriesRefTime;   // "NewEntriesRefTime", U32, 0
};
static_assert(sizeof(VRX_CAL_PREFS) == 100, "VRX_CAL_PREFS");

/* What changed between two agenda records, one flag per value. */
struct VRX_CAL_PREFSFLAGS {
  int StartDay, EndDay, TimeIncrement, WeekStart, ShowSunday, ShowSaturday, ColorCode, ShowDeclined,
      ShowUnconfirmed, ShowLocation, ShowTime, ShowIcons, ShowMultipleIcons, PopupWarn, ShowDetails, ShowTitle,
      CheckInterval, ShowEntryTips, ShowToolTips;
};
static_assert(sizeof(VRX_CAL_PREFSFLAGS) == 19 * sizeof(int), "VRX_CAL_PREFSFLAGS");

class VRX_CalPrefs {
public:
  static VRX_CAL_PREFS *Get() { return &sPrefs; }
  static void Clear() { sInitialised = 0; }
  static int IsInitialised() { return sInitialised; }

  static void Read(VRX_Database &db);
  static void Write(VRX_Database &db, const VRX_CAL_PREFS &prefs);
  /* Writes and adopts the record as the signed-in user, then tells the
  ** views which values changed. */
  static void Update(VRX_Database &db, const VRX_CAL_PREFS &prefs);
  static VRX_CAL_PREFSFLAGS CompareForUpdate(const VRX_CAL_PREFS &old, const VRX_CAL_PREFS &now);

  /* 5, 10, 15, 20, 30 and 60 are themselves, anything else 0. */
  static U32 ETimeIncrToDuration(VRX_CAL_PREFS::ETimeIncr increment);
  static U32 GetDefaultDuration() { return ETimeIncrToDuration((VRX_CAL_PREFS::ETimeIncr)sPrefs.TimeIncrement); }

private:
  static VRX_CAL_PREFS sPrefs;
  static int sInitialised;
};

#endif

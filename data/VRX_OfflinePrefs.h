/* VRX_OfflinePrefs: the off-line preferences (local store directory,
** download window, reconciliation choices), keys of section "GENPREFS" of
** the user's profile. */
#ifndef VRX_OFFLINEPREFS_H
#define VRX_OFFLINEPREFS_H

#include "morvane/defs.h"

class VRX_Database;
class VRX_Profile;
class VRX_String;

/* Period codes of download windows. */
enum EPeriod { ePeriodDays = 0, ePeriodWeeks = 1, ePeriodMonths = 2, ePeriodYears = 3 };

struct VRX_LST_PREFS {
  typedef ::EPeriod EPeriod;

  char OfflinePath[1024];
  U32 MaxAttach;
  S32 CreateDir;
  S32 DownloadCustom;
  U16 SentFromValue;
  U16 DownloadToValue;
  S32 DownloadFromPeriod;
  S32 DownloadToPeriod;
  U32 DownloadFromMinutes;   // derived
  U32 DownloadToMinutes;     // derived
  S32 DownloadOnExit;
  S32 PromptOnDownload;
  S32 NeverDownload;
  S32 ReconcileDeletions;       // ask on deletions: not "LocalDelHostClean"
  S32 ReconcileModifications;   // ask on modifications: not "LocalModHostMod"
  S32 CheckConflicts;           // not "ConflictsIgnore": 1 means conflicts are ignored
  S32 DownloadGroupsSel;
  S32 DownloadPubGroups;
  S32 DownloadPrivGroups;
  S32 DownloadMembGroups;
  S32 DownloadOnUpload;
};
static_assert(sizeof(VRX_LST_PREFS) == 1100, "VRX_LST_PREFS");

class VRX_OfflinePrefs {
public:
  static VRX_LST_PREFS *Get() { return &sPrefs; }
  static void Clear() { sInitialised = 0; }
  static int IsInitialised() { return sInitialised; }
  /* Minutes of one period; 0 for an unknown code. */
  static U32 PeriodMinutes(S32 period);
  /* value periods in minutes. */
  static U32 ToMinutes(U16 value, S32 period) { return (U32)value * PeriodMinutes(period); }
  /* The settings directory in the user's home. */
  static void GetDefaultPath(VRX_String &path);

  /* The database's user profile; without one the defaults are taken and
  ** nothing is written. */
  static void Read(VRX_Database &db);
  static void Write(VRX_Database &db, const VRX_LST_PREFS &prefs);
  /* Writes and adopts the record as the signed-in user and recomputes the
  ** download window. */
  static void Update(VRX_Database &db, const VRX_LST_PREFS &prefs);

  /* Reads section "GENPREFS"; missing keys give their defaults; homeDir is
  ** the default path. */
  static void Read(VRX_Profile &profile, const char *homeDir);
  static void Write(VRX_Profile &profile, const VRX_LST_PREFS &prefs);
  /* Writes, adopts and recomputes the download window. */
  static void Update(VRX_Profile &profile, const VRX_LST_PREFS &prefs);
  static void CalcWindow(VRX_LST_PREFS &prefs);

private:
  static VRX_LST_PREFS sPrefs;
  static int sInitialised;
};

#endif

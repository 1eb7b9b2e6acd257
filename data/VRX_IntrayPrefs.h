/* VRX_IntrayPrefs: the date windows of the in-tray's folders of accepted,
** refused and sent-out entries, keys of section "INTRAYPREFS" of the
** user's profile. The minutes are derived from a value and a period code
** (0 days, 1 weeks, 2 months of four weeks, 3 years of 365 days).
*/
#ifndef VRX_INTRAYPREFS_H
#define VRX_INTRAYPREFS_H

#include "VRX_OfflinePrefs.h"
#include "morvane/defs.h"

class VRX_Database;

struct VRX_INTRAY_PREFS {
  typedef ::EPeriod EPeriod;

  S32 AcceptShowCustom;     // "AcceptShowCustom", 1: a window instead of everything
  U16 AcceptValue;          // "AcceptValue", 1
  S32 AcceptPeriod;         // "AcceptPeriod", 2
  U32 AcceptMinutes;        // derived; 0xFFFFFFFF everything
  S32 DeclineShowCustom;
  U16 DeclineValue;
  S32 DeclinePeriod;
  U32 DeclineMinutes;       // derived
  S32 SentShowCustom;
  U16 SentFromValue;
  U16 SentToValue;
  S32 SentFromPeriod;
  S32 SentToPeriod;
  U32 SentFromMinutes;      // derived; 0 without a window
  U32 SentToMinutes;        // derived; 0xFFFFFFFF without a window
};
static_assert(sizeof(VRX_INTRAY_PREFS) == 56, "VRX_INTRAY_PREFS");

class VRX_IntrayPrefs {
public:
  static VRX_INTRAY_PREFS *Get() { return &sPrefs; }
  static void Clear() { sInitialised = 0; }
  static int IsInitialised() { return sInitialised; }

  static U32 ToMinutes(U16 value, S32 period) { return VRX_OfflinePrefs::ToMinutes(value, period); }

  static void Read(VRX_Database &db);
  static void Write(VRX_Database &db, const VRX_INTRAY_PREFS &prefs);
  /* Under the busy cursor: writes and adopts the record as the signed-in
  ** user, derives the windows and tells the views. */
  static void Update(VRX_Database &db, const VRX_INTRAY_PREFS &prefs);
  /* Derives the windows of the process record. */
  static void CalcFormats() { CalcFormats(sPrefs); }
  static void CalcFormats(VRX_INTRAY_PREFS &prefs);

private:
  static VRX_INTRAY_PREFS sPrefs;
  static int sInitialised;
};

#endif

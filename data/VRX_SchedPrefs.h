/* VRX_SchedPrefs: the scheduling preferences, the operating-preferences
** record of the signed-in user's item (normal and extended working hours
** per weekday). */
#ifndef VRX_SCHEDPREFS_H
#define VRX_SCHEDPREFS_H

#include "ovirecs.h"

class VRX_Database;

class VRX_SchedPrefs {
public:
  static OVIAPI_OperPref *Get() { return &sPrefs; }
  static void Clear() { sInitialised = 0; }
  static int IsInitialised() { return sInitialised; }

  /* Copies the record of the user's item. */
  static void Read(VRX_Database &db);
  /* Writes the record into the user's item. */
  static void Write(VRX_Database &db, const OVIAPI_OperPref &prefs);
  /* Writes and adopts the record as the signed-in user. */
  static void Update(VRX_Database &db, const OVIAPI_OperPref &prefs);

private:
  static OVIAPI_OperPref sPrefs;
  static int sInitialised;
};

#endif

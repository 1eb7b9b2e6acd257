/* VRX_TimeZones: the session's time zones.
**
** The session zone is the zone in which times are shown, with its rules
** loaded; the user zone is the signed-in user's own. A cache maps zone names
** to the index numbers that the server keeps in a user's item record (the
** low byte, TimeZone); it is filled from the time-zone profile of the
** database on demand. The database makes one object after sign-in and sets
** the user zone before any conversion.
**
** Every conversion between UTC and local minutes of the application comes
** here (UTCToLocal, LocalToUTC in VRX_DateAndTime.h). A local time in the
** skipped spring hour is read as the same clock time one hour earlier in
** standard time. A time of the repeated autumn hour is the reading still to
** come when its first, daylight reading has passed and its second has not
** (so the clock's own reading of now converts back to now); otherwise the
** daylight reading.
** The zone named "UCT" has no skipped hour: such a time stays as it is.
**
** Failures of the rule engine record module "VRX_TimeZones", a label and the
** engine's code and throw 1003: GetLocalType 110 (retry 100), LocalTimeToUTC
** 130 (retry 120), UTCToLocalTime 140.
*/
#ifndef VRX_TIMEZONES_H
#define VRX_TIMEZONES_H

#include "VRX_List.h"
#include "VRX_String.h"
#include "morvane/timezone.h"

class VRX_DatabaseLink;

class VRX_TimeZones {
public:
  /* Reads the zone names of the database's time-zone profile; no rules yet. */
  explicit VRX_TimeZones(VRX_DatabaseLink &database);
  ~VRX_TimeZones();
  VRX_TimeZones(const VRX_TimeZones &) = delete;
  VRX_TimeZones &operator=(const VRX_TimeZones &) = delete;

  /* Reloads the zone names from the profile. */
  void LoadTimeZoneList();
  /* Under the busy cursor: reloads the names and caches every zone's index. */
  void DownloadAllTimeZones();
  /* Caches the named zone when it is known and not cached yet. */
  void NeedTimeZone(const char *name);
  /* A known zone's index read from the profile and cached; false (and the
  ** cache unchanged) for a name that is no zone of the profile. */
  bool LoadNamedTimeZone(const char *name, U32 &index);
  /* Caches the zones not cached yet, in profile order, until one has the
  ** index; true with its name, false when none has it. */
  bool LoadIndexedTimeZone(U32 index, VRX_String &name);
  /* The name of the zone with the index, from the cache or the profile. */
  bool GetTimeZoneByIndex(U32 index, VRX_String &name);

  /* Makes the named zone the session zone with its rules; when the rules
  ** cannot be built the old zone stays and the failure is thrown. */
  void SetSessionTimeZone(const char *name);
  /* SetSessionTimeZone, and the zone becomes the user zone. */
  void InitUserTimeZone(const char *name);
  /* InitUserTimeZone, and the zone's index is stored in the user's item
  ** record. A zone without an index (not in the profile) throws 1003
  ** (module "VRX_List") before anything changes. */
  void SetPermTimeZone(const char *name);
  void DestroyRules();

  /* The type of a local time: a given type stays; type 0 is looked up, the
  ** skipped hour taking the type of the hour before; the repeated hour (12,
  ** given or found) becomes the reading of RepeatedType. */
  TZ_TYPE GetLocalType(U32 local, TZ_TYPE type);
  U32 LocalTimeToUTC(U32 local, TZ_TYPE type);
  /* Local minutes of UTC minutes; the local type to *type when not null. */
  U32 UTCToLocalTime(U32 utc, TZ_TYPE *type);

  const VRX_String &GetSessionTimeZone() const { return mSessionZone; }
  const VRX_String &GetUserTimeZone() const { return mUserZone; }
  bool HasRules() const { return mRules != nullptr; }
  U32 GetZoneCount() const { return mZoneNames.DoGetSize(); }
  U32 GetCachedZoneCount() const { return mZoneIndexes.DoGetSize(); }
  /* True when the name is cached, with its index when index is not null. */
  bool IsCached(const char *name, U32 *index = nullptr) const;

private:
  /* 10 for a repeated local time whose daylight reading is before now and
  ** whose standard reading is not; 11 otherwise. */
  TZ_TYPE RepeatedType(U32 local);
  bool IsKnownZone(const char *name) const;
  U32 ReadIndex(const char *name);
  void Cache(const char *name, U32 index);
  bool IsUCT() const;

  VRX_DatabaseLink &mDatabase;   // the owning database
  mv_tzrules *mRules;            // rules of the session zone, owned; null before
  VRX_List mZoneIndexes;         // zone name (80-byte text id) -> index (U32)
  VRX_String mUserZone;          // the user's permanent zone
  VRX_String mSessionZone;       // the session zone, the rule engine's zone text
  VRX_List mZoneNames;           // every zone of the profile (text ids, no data)
  // The UTC minutes of the last conversion that share its type and offset
  // (local minus UTC); forgotten when the rules change.
  struct Steady {
    bool valid = false;
    U32 first = 0, last = 0;
    U32 offset = 0;
    TZ_TYPE type = 0;
  } mSteady;
};

#endif

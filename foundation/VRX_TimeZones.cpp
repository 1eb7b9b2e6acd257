/* VRX_TimeZones: session zone, user zone and the cache of zone indexes. */
#include "VRX_TimeZones.h"

#include <cstring>

#include "VRX_DatabaseLink.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_ProfileBase.h"

namespace {

const char kModule[] = "VRX_TimeZones";
const U32 kZoneIdSize = 80;      // cached names: at most 79 characters
const U32 kNameIdSize = 33;      // the profile's section names
const U32 kSkipped = TZ_ERR_SKIPPED;
const char kIndexKey[] = "index";

/* The busy cursor of the database while a scope lasts. */
class BusyScope {
public:
  explicit BusyScope(VRX_DatabaseLink &database) : mDatabase(database) { mDatabase.BeginBusy(); }
  ~BusyScope() { mDatabase.EndBusy(); }
  void Step() { mDatabase.StepBusy(); }

private:
  VRX_DatabaseLink &mDatabase;
};

/* A name as an id of the cache: cut to 79 characters. */
void ZoneId(const char *name, char (&id)[kZoneIdSize]) {
  std::memset(id, 0, sizeof id);
  if (name) std::strncpy(id, name, sizeof id - 1);
}

}  // namespace

VRX_TimeZones::VRX_TimeZones(VRX_DatabaseLink &database)
    : mDatabase(database),
      mRules(nullptr),
      mZoneIndexes(kZoneIdSize, sizeof(U32), MV_LIST_STRING_ID | MV_LIST_UNIQUE, nullptr, nullptr),
      mZoneNames(kNameIdSize, MV_LIST_PLAIN, nullptr) {
  LoadTimeZoneList();
}

VRX_TimeZones::~VRX_TimeZones() { DestroyRules(); }

void VRX_TimeZones::LoadTimeZoneList() { mDatabase.GetTimeZoneProfile().GetSectionList(mZoneNames); }

void VRX_TimeZones::DownloadAllTimeZones() {
  BusyScope busy(mDatabase);
  LoadTimeZoneList();
  mZoneIndexes.DoDeleteAll();
  char name[kNameIdSize + 1] = {0};
  for (bool more = mZoneNames.DoGetFirst(name, nullptr); more;
       more = mZoneNames.DoGetNext(name, nullptr)) {
    Cache(name, ReadIndex(name));
    busy.Step();
  }
}

void VRX_TimeZones::NeedTimeZone(const char *name) {
  if (IsCached(name)) return;
  U32 index = 0;
  LoadNamedTimeZone(name, index);
}

bool VRX_TimeZones::LoadNamedTimeZone(const char *name, U32 &index) {
  if (!IsKnownZone(name)) return false;
  index = ReadIndex(name);
  Cache(name, index);
  return true;
}

bool VRX_TimeZones::LoadIndexedTimeZone(U32 index, VRX_String &name) {
  char zone[kNameIdSize + 1] = {0};
  for (bool more = mZoneNames.DoGetFirst(zone, nullptr); more;
       more = mZoneNames.DoGetNext(zone, nullptr)) {
    U32 cached = 0;
    if (IsCached(zone, &cached)) continue;
    U32 read = ReadIndex(zone);
    Cache(zone, read);
    if (read == index) {
      name = zone;
      return true;
    }
  }
  return false;
}

bool VRX_TimeZones::GetTimeZoneByIndex(U32 index, VRX_String &name) {
  char zone[kZoneIdSize + 1] = {0};
  U32 value = 0;
  for (bool more = mZoneIndexes.DoGetFirst(zone, &value); more;
       more = mZoneIndexes.DoGetNext(zone, &value)) {
    if (value == index) {
      name = zone;
      return true;
    }
  }
  return LoadIndexedTimeZone(index, name);
}

void VRX_TimeZones::SetSessionTimeZone(const char *name) {
  NeedTimeZone(name);
  mv_tzrules *rules = nullptr;
  mDatabase.CreateTimeZoneRules(name ? name : "", &rules);   // throws: old zone stays
  DestroyRules();
  mRules = rules;
  mSessionZone = name;
  mSteady.valid = false;
}

void VRX_TimeZones::InitUserTimeZone(const char *name) {
  SetSessionTimeZone(name);
  mUserZone = name;
}

void VRX_TimeZones::SetPermTimeZone(const char *name) {
  NeedTimeZone(name);
  char id[kZoneIdSize];
  ZoneId(name, id);
  U32 index = 0;
  mZoneIndexes.DoGet(id, &index);   // throws for a zone that has no index
  SetSessionTimeZone(name);
  mUserZone = name;
  mDatabase.StoreUserTimeZone(static_cast<U8>(index & 0xFFu));
}

void VRX_TimeZones::DestroyRules() {
  if (mRules) MV_TZRulesDestroy(&mRules);
  mRules = nullptr;
  mSteady.valid = false;
}

TZ_TYPE VRX_TimeZones::GetLocalType(U32 local, TZ_TYPE type) {
  if (type == 0) {
    ERRCODE rc = MV_TZGetLocalType(mRules, mSessionZone.GetText(), &type, local);
    if (rc == kSkipped) {
      if (IsUCT()) {
        type = TZ_TYPE_DAYLIGHT;
        rc = MV_OK;
      } else {
        rc = MV_TZGetLocalType(mRules, mSessionZone.GetText(), &type, local - 60u);
        if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 100, rc);
      }
    }
    if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 110, rc);
  }
  return type == TZ_TYPE_REPEATED ? RepeatedType(local) : type;
}

TZ_TYPE VRX_TimeZones::RepeatedType(U32 local) {
  U32 first = 0, second = 0;
  const char *zone = mSessionZone.GetText();
  if (MV_TZFromLocalTimeToUTC(mRules, zone, &first, local, TZ_TYPE_DAYLIGHT) != MV_OK ||
      MV_TZFromLocalTimeToUTC(mRules, zone, &second, local, TZ_TYPE_STANDARD) != MV_OK)
    return TZ_TYPE_DAYLIGHT;
  const U32 now = MV_GetCurrentHostUTCTime();
  return first < now && now <= second ? TZ_TYPE_STANDARD : TZ_TYPE_DAYLIGHT;
}

U32 VRX_TimeZones::LocalTimeToUTC(U32 local, TZ_TYPE type) {
  U32 utc = 0;
  ERRCODE rc = MV_TZFromLocalTimeToUTC(mRules, mSessionZone.GetText(), &utc, local, type);
  if (rc == kSkipped) {
    if (IsUCT()) return local;
    rc = MV_TZFromLocalTimeToUTC(mRules, mSessionZone.GetText(), &utc, local - 60u,
                                 TZ_TYPE_STANDARD);
    if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 120, rc);
  }
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 130, rc);
  return utc;
}

U32 VRX_TimeZones::UTCToLocalTime(U32 utc, TZ_TYPE *type) {
  if (mSteady.valid && mSteady.first <= utc && utc <= mSteady.last) {
    if (type) *type = mSteady.type;
    return utc + mSteady.offset;
  }
  U32 local = 0;
  TZ_TYPE found = 0;
  ERRCODE rc = MV_TZFromUTCToLocalTime(mRules, mSessionZone.GetText(), &local, &found, utc,
                                       nullptr, 0);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 140, rc);
  U32 first = utc, last = utc;
  if (MV_TZSteadyUTCSpan(mRules, mSessionZone.GetText(), utc, &first, &last) == MV_OK) {
    mSteady.valid = true;
    mSteady.first = first;
    mSteady.last = last;
    mSteady.offset = local - utc;
    mSteady.type = found;
  }
  if (type) *type = found;
  return local;
}

bool VRX_TimeZones::IsCached(const char *name, U32 *index) const {
  char id[kZoneIdSize];
  ZoneId(name, id);
  if (!mZoneIndexes.DoContains(id)) return false;
  if (index) mZoneIndexes.DoGet(id, index);
  return true;
}

bool VRX_TimeZones::IsKnownZone(const char *name) const {
  if (!name || !*name || std::strlen(name) >= kNameIdSize - 1) return false;
  // The list compares whole fixed-size ids: look up a padded copy.
  char id[kNameIdSize] = {0};
  std::memcpy(id, name, std::strlen(name));
  return mZoneNames.DoContains(id);
}

U32 VRX_TimeZones::ReadIndex(const char *name) {
  VRX_ProfileBase &profile = mDatabase.GetTimeZoneProfile();
  const char *saved = profile.mSection;
  profile.mSection = name;
  U32 index = 0;
  try {
    index = profile.GetU32(kIndexKey, 0);
  } catch (...) {
    profile.mSection = saved;
    throw;
  }
  profile.mSection = saved;
  return index;
}

void VRX_TimeZones::Cache(const char *name, U32 index) {
  char id[kZoneIdSize];
  ZoneId(name, id);
  if (mZoneIndexes.DoContains(id)) mZoneIndexes.DoDeleteFrom(id);
  mZoneIndexes.DoAdd(id, &index);
}

bool VRX_TimeZones::IsUCT() const { return mSessionZone.Compare("UCT") == 0; }

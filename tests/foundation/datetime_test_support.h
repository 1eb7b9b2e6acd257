// Shared helpers of the date, time and time-zone tests: a fake database with
// a time-zone file of its own, minutes of a calendar date, and dates.
#ifndef DATETIME_TEST_SUPPORT_H
#define DATETIME_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "VRX_DatabaseLink.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_TextProfile.h"
#include "VRX_TimeZones.h"
#include "foundation_test_support.h"
#include "morvane/timezone.h"

// The time-zone file of the tests. EST5EDT: daylight time from the first
// Sunday on or after 1 April at 3:00 (02:00-02:59 skipped) to the first
// Sunday on or after 25 October at 1:00 (01:00-01:59 repeated).
// EDGE5EDGED: daylight from 1:00 on 1 January, so 00:00-00:59 of
// 1 January 1991 does not exist and the hour before it lies outside the
// rules. UCT: equal adjustments, which the rules still give a gap.
inline const char *DateTimeZoneFile() {
  return "[EST5EDT]\n"
         "index = 7\n"
         "name = Eastern Time\n"
         "country = United States\n"
         "begin1 = 0 3 1 4 1991-2037 0 EDT 4\n"
         "end1 = 0 1 25 10 1991-2037 0 EST 5\n"
         "[UCT]\n"
         "index = 0\n"
         "name = Universal\n"
         "begin1 = 0 3 1 4 1991-2037 0 UCT 0\n"
         "end1 = 0 1 25 10 1991-2037 0 UCT 0\n"
         "[CET-1CEST]\n"
         "index = 260\n"
         "name = Central Europe\n"
         "begin1 = 0 3 25 3 1991-2037 0 CEST -2\n"
         "end1 = 0 2 25 10 1991-2037 0 CET -1\n"
         "[EDGE5EDGED]\n"
         "index = 9\n"
         "begin1 = 0 1 1 1 1991-2037 0-6 EDGED 4\n"
         "end1 = 0 1 25 10 1991-2037 0-6 EDGE 5\n"
         "[BROKEN]\n"
         "index = 11\n"
         "begin1 = 0 3 31 2 1991-2037 0 BROKEND 4\n"
         "end1 = 0 1 25 10 1991-2037 0 BROKEN 5\n";
}

// Minutes since 1 January 1991 00:00 of a date (month 1-12) and time.
inline U32 Minutes(U16 day, U16 month, U16 year, U32 hour = 0, U32 minute = 0) {
  MV_DATE date;
  std::memset(&date, 0, sizeof date);
  EXPECT_EQ(MV_DateSet(&date, day, static_cast<U16>(month - 1), year), MV_OK);
  U32 start = 0;
  EXPECT_EQ(DateToLocalTime(date, start), MV_OK);
  return start + hour * 60 + minute;
}

// The integer that f throws, or 0.
template <class F>
int Thrown(F f) {
  try {
    f();
  } catch (int thrown) {
    return thrown;
  }
  return 0;
}

// "module/label/0xcode" of the last recorded service failure.
inline std::string LastFailure() {
  char code[32];
  std::snprintf(code, sizeof code, "0x%lx", VRX_Except::sLastServiceError);
  return std::string(VRX_Except::sLastServiceModule ? VRX_Except::sLastServiceModule : "") + "/" +
         std::to_string(VRX_Except::sLastServiceLabel) + "/" + code;
}

// A date of month 1-12.
inline MV_DATE Date(U16 day, U16 month, U16 year) {
  MV_DATE date;
  std::memset(&date, 0, sizeof date);
  EXPECT_EQ(MV_DateSet(&date, day, static_cast<U16>(month - 1), year), MV_OK);
  return date;
}

// "D.M.YYYY" of a date, month 1-12.
inline std::string DateText(const MV_DATE &date) {
  return std::to_string(date.dmy.Day) + "." + std::to_string(date.dmy.Month + 1) + "." +
         std::to_string(date.dmy.Year);
}

// The time-zone profile, counting the reads of each zone's index.
class CountingProfile : public CMotifTextProfile {
public:
  explicit CountingProfile(const char *path) : CMotifTextProfile(path) {}
  U32 GetU32(const char *key, U32 def) override {
    if (std::strcmp(key, "index") == 0) indexReads[mSection ? mSection : ""]++;
    return CMotifTextProfile::GetU32(key, def);
  }
  int TotalIndexReads() const {
    int n = 0;
    for (const auto &r : indexReads) n += r.second;
    return n;
  }
  std::map<std::string, int> indexReads;
};

// The database of the tests: installed while it lives; its server clock is
// the host clock plus serverOffset seconds.
class FakeDatabase : public VRX_DatabaseLink {
public:
  explicit FakeDatabase(const std::string &zoneFile)
      : path(zoneFile), profile(zoneFile.c_str()) {
    VRX_SetDatabaseLink(this);
  }
  ~FakeDatabase() override {
    delete zones;
    VRX_SetDatabaseLink(nullptr);
  }

  // The time-zone object with the session and user zone set.
  VRX_TimeZones &Zones(const char *zone) {
    delete zones;
    zones = nullptr;
    zones = new VRX_TimeZones(*this);
    zones->InitUserTimeZone(zone);
    return *zones;
  }

  VRX_TimeZones *GetTZ() override { return zones; }

  U32 GetHostUTCTimeInSeconds() const override {
    serverRequests++;
    if (clockError) VRX_Except::ThrowServiceError("VRX_Database", 580, clockError);
    return SystemTimeToHostTime() + static_cast<U32>(serverOffset);
  }

  void CreateTimeZoneRules(const char *zone, mv_tzrules **rules) override {
    *rules = nullptr;
    char section[20] = {0};
    std::strncpy(section, zone, sizeof section - 1);
    mv_tzrules *made = nullptr;
    ERRCODE rc = MV_TZRulesCreate(&made, path.c_str(), section);
    if (rc == MV_OK) rc = MV_TZFind(made, section, nullptr, 0, nullptr, 0);
    if (rc == TZ_ERR_NOZONE && made) rc = MV_OK;
    if (rc != MV_OK) {
      MV_TZRulesDestroy(&made);
      VRX_Except::ThrowServiceError("VRX_Database", 600, rc);
    }
    rulesBuilt++;
    *rules = made;
  }

  VRX_ProfileBase &GetTimeZoneProfile() override { return profile; }
  void StoreUserTimeZone(U8 index) override { storedIndexes.push_back(index); }
  void BeginBusy() override { busyBegun++; }
  void StepBusy() override { busySteps++; }
  void EndBusy() override { busyEnded++; }

  std::string path;
  CountingProfile profile;
  VRX_TimeZones *zones = nullptr;
  S32 serverOffset = 0;
  ERRCODE clockError = 0;
  mutable int serverRequests = 0;
  int rulesBuilt = 0;
  std::vector<U8> storedIndexes;
  int busyBegun = 0, busySteps = 0, busyEnded = 0;
};

// A temporary time-zone file and the fake database over it.
class ZoneFixture : public ::testing::Test {
protected:
  void SetUp() override {
    WriteFile(dir.File("timezone.ini"), DateTimeZoneFile());
    MV_ResetHostTimeOffset();
    database = new FakeDatabase(dir.File("timezone.ini"));
  }
  void TearDown() override {
    delete database;
    MV_ResetHostTimeOffset();
  }

  RecordingHooks hooks;
  TempDir dir;
  FakeDatabase *database = nullptr;
};

#endif

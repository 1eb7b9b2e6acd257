// The session's time zones: the zone-index cache, session and user zones,
// and the conversions at the gaps of a daylight-saving year.
#include <gtest/gtest.h>

#include <string>

#include "VRX_TimeZones.h"
#include "datetime_test_support.h"

namespace {

class DateTimeZones : public ZoneFixture {
protected:
  VRX_TimeZones &Make() {
    database->zones = new VRX_TimeZones(*database);
    return *database->zones;
  }
};

const int kZones = 5;   // sections of the test file

TEST_F(DateTimeZones, CreationReadsTheNamesButCachesNothing) {
  VRX_TimeZones &zones = Make();
  EXPECT_EQ(zones.GetZoneCount(), static_cast<U32>(kZones));
  EXPECT_EQ(zones.GetCachedZoneCount(), 0u);
  EXPECT_FALSE(zones.HasRules());
  EXPECT_EQ(database->profile.TotalIndexReads(), 0);
}

TEST_F(DateTimeZones, UnknownIndexWalksEveryNameOnce) {
  VRX_TimeZones &zones = Make();
  VRX_String name("unchanged");
  EXPECT_FALSE(zones.GetTimeZoneByIndex(42, name));
  EXPECT_EQ(zones.GetCachedZoneCount(), static_cast<U32>(kZones));
  EXPECT_EQ(database->profile.TotalIndexReads(), kZones);
  for (const auto &reads : database->profile.indexReads) EXPECT_EQ(reads.second, 1) << reads.first;
  EXPECT_STREQ(name.GetText(), "unchanged");
  // Everything is cached now: a second search reads nothing more.
  EXPECT_FALSE(zones.GetTimeZoneByIndex(42, name));
  EXPECT_EQ(database->profile.TotalIndexReads(), kZones);
  EXPECT_TRUE(zones.GetTimeZoneByIndex(260, name));
  EXPECT_STREQ(name.GetText(), "CET-1CEST");
  EXPECT_EQ(database->profile.TotalIndexReads(), kZones);
}

TEST_F(DateTimeZones, IndexSearchStopsAtTheFirstMatch) {
  VRX_TimeZones &zones = Make();
  VRX_String name;
  ASSERT_TRUE(zones.GetTimeZoneByIndex(0, name));   // the second section
  EXPECT_STREQ(name.GetText(), "UCT");
  EXPECT_EQ(zones.GetCachedZoneCount(), 2u);
  EXPECT_EQ(database->profile.TotalIndexReads(), 2);
  U32 index = 99;
  EXPECT_TRUE(zones.IsCached("EST5EDT", &index));
  EXPECT_EQ(index, 7u);
}

TEST_F(DateTimeZones, NamedZones) {
  VRX_TimeZones &zones = Make();
  U32 index = 99;
  EXPECT_FALSE(zones.LoadNamedTimeZone("PST8PDT", index));
  EXPECT_EQ(index, 99u);
  EXPECT_EQ(zones.GetCachedZoneCount(), 0u);
  EXPECT_FALSE(zones.LoadNamedTimeZone("", index));
  EXPECT_FALSE(zones.LoadNamedTimeZone(nullptr, index));
  EXPECT_EQ(zones.GetCachedZoneCount(), 0u);
  EXPECT_TRUE(zones.LoadNamedTimeZone("CET-1CEST", index));
  EXPECT_EQ(index, 260u);
  EXPECT_EQ(zones.GetCachedZoneCount(), 1u);
  // Loading it again keeps one entry.
  EXPECT_TRUE(zones.LoadNamedTimeZone("CET-1CEST", index));
  EXPECT_EQ(zones.GetCachedZoneCount(), 1u);
  // NeedTimeZone reads a cached zone no more.
  int reads = database->profile.TotalIndexReads();
  zones.NeedTimeZone("CET-1CEST");
  zones.NeedTimeZone("PST8PDT");
  EXPECT_EQ(database->profile.TotalIndexReads(), reads);
  zones.NeedTimeZone("EST5EDT");
  EXPECT_EQ(zones.GetCachedZoneCount(), 2u);
}

TEST_F(DateTimeZones, DownloadAllUnderTheBusyCursor) {
  VRX_TimeZones &zones = Make();
  U32 index = 0;
  zones.LoadNamedTimeZone("EST5EDT", index);
  // The file gains a zone; the download sees it.
  WriteFile(database->path, std::string(DateTimeZoneFile()) + "[JST-9]\nindex = 30\n");
  zones.DownloadAllTimeZones();
  EXPECT_EQ(zones.GetZoneCount(), static_cast<U32>(kZones + 1));
  EXPECT_EQ(zones.GetCachedZoneCount(), static_cast<U32>(kZones + 1));
  EXPECT_EQ(database->busyBegun, 1);
  EXPECT_EQ(database->busySteps, kZones + 1);
  EXPECT_EQ(database->busyEnded, 1);
  EXPECT_TRUE(zones.IsCached("JST-9", &index));
  EXPECT_EQ(index, 30u);
}

TEST_F(DateTimeZones, SessionAndUserZones) {
  VRX_TimeZones &zones = Make();
  zones.InitUserTimeZone("EST5EDT");
  EXPECT_STREQ(zones.GetSessionTimeZone().GetText(), "EST5EDT");
  EXPECT_STREQ(zones.GetUserTimeZone().GetText(), "EST5EDT");
  EXPECT_TRUE(zones.HasRules());
  EXPECT_TRUE(zones.IsCached("EST5EDT"));
  zones.SetSessionTimeZone("CET-1CEST");
  EXPECT_STREQ(zones.GetSessionTimeZone().GetText(), "CET-1CEST");
  EXPECT_STREQ(zones.GetUserTimeZone().GetText(), "EST5EDT");
  EXPECT_EQ(zones.UTCToLocalTime(Minutes(15, 7, 1997, 12), nullptr), Minutes(15, 7, 1997, 14));
  EXPECT_TRUE(database->storedIndexes.empty());
}

TEST_F(DateTimeZones, FailedRulesKeepTheOldZone) {
  VRX_TimeZones &zones = Make();
  zones.InitUserTimeZone("EST5EDT");
  EXPECT_THROW(zones.SetSessionTimeZone("BROKEN"), int);   // 31 February in its rules
  EXPECT_EQ(LastFailure(), "VRX_Database/600/0x15604");
  EXPECT_STREQ(zones.GetSessionTimeZone().GetText(), "EST5EDT");
  EXPECT_EQ(zones.UTCToLocalTime(Minutes(15, 7, 1997, 16), nullptr), Minutes(15, 7, 1997, 12));
  EXPECT_THROW(zones.SetPermTimeZone("BROKEN"), int);
  EXPECT_STREQ(zones.GetUserTimeZone().GetText(), "EST5EDT");
  EXPECT_TRUE(database->storedIndexes.empty());
}

TEST_F(DateTimeZones, PermanentZoneGoesToTheItemRecord) {
  VRX_TimeZones &zones = Make();
  zones.InitUserTimeZone("EST5EDT");
  zones.SetPermTimeZone("CET-1CEST");
  EXPECT_STREQ(zones.GetSessionTimeZone().GetText(), "CET-1CEST");
  EXPECT_STREQ(zones.GetUserTimeZone().GetText(), "CET-1CEST");
  ASSERT_EQ(database->storedIndexes.size(), 1u);
  EXPECT_EQ(database->storedIndexes[0], 4u);   // the low byte of 260
}

TEST_F(DateTimeZones, PermanentZoneWithoutIndexChangesNothing) {
  VRX_TimeZones &zones = Make();
  zones.InitUserTimeZone("EST5EDT");
  EXPECT_THROW(zones.SetPermTimeZone("PST8PDT"), int);
  EXPECT_STREQ(zones.GetSessionTimeZone().GetText(), "EST5EDT");
  EXPECT_STREQ(zones.GetUserTimeZone().GetText(), "EST5EDT");
  EXPECT_TRUE(database->storedIndexes.empty());
}

TEST_F(DateTimeZones, LocalTypes) {
  VRX_TimeZones &zones = Make();
  zones.InitUserTimeZone("EST5EDT");
  struct Case {
    const char *name;
    U32 local;
    TZ_TYPE given, expected;
  } cases[] = {
      {"skipped 02:30 has the type of 01:30", Minutes(6, 4, 1997, 2, 30), 0, TZ_TYPE_STANDARD},
      {"03:00 after the spring change", Minutes(6, 4, 1997, 3), 0, TZ_TYPE_DAYLIGHT},
      {"repeated 01:30 reads as daylight", Minutes(26, 10, 1997, 1, 30), 0, TZ_TYPE_DAYLIGHT},
      {"02:00 after the repeated hour", Minutes(26, 10, 1997, 2), 0, TZ_TYPE_STANDARD},
      {"a given standard type stays", Minutes(15, 7, 1997, 12), TZ_TYPE_STANDARD, TZ_TYPE_STANDARD},
      {"a given repeated type becomes daylight", Minutes(15, 1, 1997, 12), TZ_TYPE_REPEATED, TZ_TYPE_DAYLIGHT},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(zones.GetLocalType(c.local, c.given), c.expected);
  }
}

TEST_F(DateTimeZones, SkippedHourConvertsAsStandardTimeAnHourEarlier) {
  VRX_TimeZones &zones = Make();
  zones.InitUserTimeZone("EST5EDT");
  EXPECT_EQ(zones.LocalTimeToUTC(Minutes(6, 4, 1997, 2, 30), 0), Minutes(6, 4, 1997, 6, 30));
  EXPECT_EQ(zones.LocalTimeToUTC(Minutes(6, 4, 1997, 1, 30), 0), Minutes(6, 4, 1997, 6, 30));
  // Without a type the repeated hour is ambiguous to the rules.
  EXPECT_THROW(zones.LocalTimeToUTC(Minutes(26, 10, 1997, 1, 30), 0), int);
  EXPECT_EQ(LastFailure(), "VRX_TimeZones/130/0x15703");
}

TEST_F(DateTimeZones, UctHasNoGap) {
  VRX_TimeZones &zones = Make();
  zones.InitUserTimeZone("UCT");
  // The rules give UCT a gap before the end line's 01:00 on 26 October 1997.
  const U32 gap = Minutes(26, 10, 1997, 0, 30);
  EXPECT_EQ(zones.LocalTimeToUTC(gap, 0), gap);
  EXPECT_EQ(zones.GetLocalType(gap, 0), TZ_TYPE_DAYLIGHT);
  EXPECT_EQ(LocalToUTC(gap, 0), gap);
  EXPECT_EQ(zones.UTCToLocalTime(Minutes(15, 7, 1997, 12), nullptr), Minutes(15, 7, 1997, 12));
}

TEST_F(DateTimeZones, RetryBeforeTheRulesFails) {
  VRX_TimeZones &zones = Make();
  zones.InitUserTimeZone("EDGE5EDGED");
  // 00:30 on 1 January 1991 does not exist, and the hour before lies
  // before the first minute of the time base.
  EXPECT_THROW(zones.GetLocalType(30, 0), int);
  EXPECT_EQ(LastFailure(), "VRX_TimeZones/100/0x15709");
  EXPECT_THROW(zones.LocalTimeToUTC(30, 0), int);
  EXPECT_EQ(LastFailure(), "VRX_TimeZones/120/0x15709");
}

// Minute by minute over both changes of 1997, in order and backwards: a
// conversion never keeps the offset of the one before past a change.
TEST_F(DateTimeZones, ConversionsInARowFollowEveryChange) {
  VRX_TimeZones &zones = Make();
  zones.InitUserTimeZone("EST5EDT");
  struct Change {
    const char *name;
    U32 at;                     // the first UTC minute of the new offset
    U32 before, after;          // UTC less local
    TZ_TYPE typeBefore, typeAfter;
  } changes[] = {
      {"forward", Minutes(6, 4, 1997, 7), 300, 240, TZ_TYPE_STANDARD, TZ_TYPE_DAYLIGHT},
      {"back", Minutes(26, 10, 1997, 6), 240, 300, TZ_TYPE_DAYLIGHT, TZ_TYPE_STANDARD},
  };
  for (const Change &c : changes) {
    SCOPED_TRACE(c.name);
    const U32 from = c.at - 2 * 1440, to = c.at + 2 * 1440;
    for (int backwards = 0; backwards < 2; backwards++)
      for (U32 i = 0; i < to - from; i++) {
        const U32 utc = backwards ? to - 1 - i : from + i;
        TZ_TYPE type = 0;
        const U32 local = zones.UTCToLocalTime(utc, &type);
        ASSERT_EQ(utc - local, utc < c.at ? c.before : c.after) << utc;
        ASSERT_EQ(type, utc < c.at ? c.typeBefore : c.typeAfter) << utc;
      }
  }
}

// A new session zone, or none, is not answered from the old zone's rules.
TEST_F(DateTimeZones, AChangeOfZoneConvertsAfresh) {
  VRX_TimeZones &zones = Make();
  zones.InitUserTimeZone("EST5EDT");
  const U32 noon = Minutes(15, 7, 1997, 12);
  EXPECT_EQ(zones.UTCToLocalTime(noon, nullptr), Minutes(15, 7, 1997, 8));
  zones.SetSessionTimeZone("CET-1CEST");
  EXPECT_EQ(zones.UTCToLocalTime(noon, nullptr), Minutes(15, 7, 1997, 14));
  zones.SetSessionTimeZone("UCT");
  EXPECT_EQ(zones.UTCToLocalTime(noon + 1, nullptr), noon + 1);
  zones.DestroyRules();
  EXPECT_THROW(zones.UTCToLocalTime(noon + 1, nullptr), int);
}

TEST_F(DateTimeZones, NoSessionZoneYet) {
  VRX_TimeZones &zones = Make();
  EXPECT_THROW(zones.UTCToLocalTime(1000, nullptr), int);
  EXPECT_EQ(LastFailure(), "VRX_TimeZones/140/0x15710");
}

TEST(DateTimeZonesFile, MissingFileIsAnError) {
  RecordingHooks hooks;
  TempDir dir;
  FakeDatabase database(dir.File("absent.ini"));
  EXPECT_THROW(VRX_TimeZones zones(database), int);
}

}  // namespace

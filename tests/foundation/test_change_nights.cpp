// The nights of the clock changes in London (2030) and New York (2027), with
// the zone lines the demo node serves: wall times on each side of both
// changes to instants and back, the repeated hour read against the clock,
// and the clock's own reading of now back to now.
#include <gtest/gtest.h>

#include <string>

#include "VRX_DateAndTime.h"
#include "datetime_test_support.h"

namespace {

// London: summer time from the last Sunday of March at 01:00 UTC (01:00 to
// 01:59 skipped) to the last Sunday of October at 01:00 UTC (01:00 to 01:59
// twice). New York: from the second Sunday of March, 02:00 to 02:59
// skipped, to the first Sunday of November, 01:00 to 01:59 twice.
const char kZoneFile[] =
    "[GMT0BST]\nindex = 2\nname = London\ncountry = United Kingdom\n"
    "begin1 = 0 2 25 3 1991-2037 0 BST -1\nend1 = 0 1 25 10 1991-2037 0 GMT 0\n"
    "[EST5EDT]\nindex = 4\nname = Eastern Time\ncountry = United States\n"
    "begin1 = 0 3 8 3 1991-2037 0 EDT 4\nend1 = 0 1 1 11 1991-2037 0 EST 5\n";

class ChangeNights : public ::testing::Test {
protected:
  void SetUp() override {
    WriteFile(dir.File("timezone.ini"), kZoneFile);
    MV_ResetHostTimeOffset();
    database = new FakeDatabase(dir.File("timezone.ini"));
  }
  void TearDown() override {
    delete database;
    MV_ResetHostTimeOffset();
  }
  // The server's clock at the start of the UTC minute.
  void ClockAt(U32 utc) {
    MV_ResetHostTimeOffset();
    database->serverOffset = static_cast<S32>(utc * 60 - SystemTimeToHostTime());
    ASSERT_EQ(MV_GetCurrentHostUTCTime(), utc);
  }

  RecordingHooks hooks;
  TempDir dir;
  FakeDatabase *database = nullptr;
};

// With the clock far from every change night: both readings of a repeated
// time are still to come, and the first one is taken.
TEST_F(ChangeNights, WallTimesOnEachSideOfBothChangesToInstantsAndBack) {
  const U32 london = 0, newYork = 1;
  const char *zones[] = {"GMT0BST", "EST5EDT"};
  struct Case {
    const char *name;
    U32 zone;
    U32 local;
    TZ_TYPE given;
    U32 utc, back;
    TZ_TYPE type;
  } cases[] = {
      {"London, before spring", london, Minutes(31, 3, 2030, 0, 59), 0, Minutes(31, 3, 2030, 0, 59),
       Minutes(31, 3, 2030, 0, 59), TZ_TYPE_STANDARD},
      {"London, skipped 01:30 is 00:30 GMT", london, Minutes(31, 3, 2030, 1, 30), 0, Minutes(31, 3, 2030, 0, 30),
       Minutes(31, 3, 2030, 0, 30), TZ_TYPE_STANDARD},
      {"London, 02:00 BST follows 00:59 GMT", london, Minutes(31, 3, 2030, 2), 0, Minutes(31, 3, 2030, 1),
       Minutes(31, 3, 2030, 2), TZ_TYPE_DAYLIGHT},
      {"London, the evening before autumn", london, Minutes(26, 10, 2030, 23, 30), 0,
       Minutes(26, 10, 2030, 22, 30), Minutes(26, 10, 2030, 23, 30), TZ_TYPE_DAYLIGHT},
      {"London, 00:59 BST", london, Minutes(27, 10, 2030, 0, 59), 0, Minutes(26, 10, 2030, 23, 59),
       Minutes(27, 10, 2030, 0, 59), TZ_TYPE_DAYLIGHT},
      {"London, repeated 01:30, the first", london, Minutes(27, 10, 2030, 1, 30), 0, Minutes(27, 10, 2030, 0, 30),
       Minutes(27, 10, 2030, 1, 30), TZ_TYPE_DAYLIGHT},
      {"London, repeated 01:30 as GMT", london, Minutes(27, 10, 2030, 1, 30), TZ_TYPE_STANDARD,
       Minutes(27, 10, 2030, 1, 30), Minutes(27, 10, 2030, 1, 30), TZ_TYPE_STANDARD},
      {"London, 02:00 GMT after the repeated hour", london, Minutes(27, 10, 2030, 2), 0, Minutes(27, 10, 2030, 2),
       Minutes(27, 10, 2030, 2), TZ_TYPE_STANDARD},
      {"New York, before spring", newYork, Minutes(14, 3, 2027, 1, 59), 0, Minutes(14, 3, 2027, 6, 59),
       Minutes(14, 3, 2027, 1, 59), TZ_TYPE_STANDARD},
      {"New York, skipped 02:30 is 01:30 EST", newYork, Minutes(14, 3, 2027, 2, 30), 0,
       Minutes(14, 3, 2027, 6, 30), Minutes(14, 3, 2027, 1, 30), TZ_TYPE_STANDARD},
      {"New York, 03:00 EDT follows 01:59 EST", newYork, Minutes(14, 3, 2027, 3), 0, Minutes(14, 3, 2027, 7),
       Minutes(14, 3, 2027, 3), TZ_TYPE_DAYLIGHT},
      {"New York, 00:59 EDT", newYork, Minutes(7, 11, 2027, 0, 59), 0, Minutes(7, 11, 2027, 4, 59),
       Minutes(7, 11, 2027, 0, 59), TZ_TYPE_DAYLIGHT},
      {"New York, repeated 01:30, the first", newYork, Minutes(7, 11, 2027, 1, 30), 0, Minutes(7, 11, 2027, 5, 30),
       Minutes(7, 11, 2027, 1, 30), TZ_TYPE_DAYLIGHT},
      {"New York, repeated 01:30 as EST", newYork, Minutes(7, 11, 2027, 1, 30), TZ_TYPE_STANDARD,
       Minutes(7, 11, 2027, 6, 30), Minutes(7, 11, 2027, 1, 30), TZ_TYPE_STANDARD},
      {"New York, 02:00 EST after the repeated hour", newYork, Minutes(7, 11, 2027, 2), 0,
       Minutes(7, 11, 2027, 7), Minutes(7, 11, 2027, 2), TZ_TYPE_STANDARD},
  };
  ClockAt(Minutes(1, 1, 2027, 12));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    database->Zones(zones[c.zone]);
    EXPECT_EQ(LocalToUTC(c.local, c.given), c.utc);
    TZ_TYPE type = 0;
    EXPECT_EQ(UTCToLocal(c.utc, &type), c.back);
    EXPECT_EQ(type, c.type);
  }
}

// A wall time of the repeated hour is the reading still to come when there
// is one: the second once the first has passed, the first when both have.
TEST_F(ChangeNights, TheRepeatedHourIsTheReadingStillToCome) {
  struct Case {
    const char *name;
    const char *zone;
    U32 now;     // UTC
    U32 local;   // typed
    U32 utc;
  } cases[] = {
      {"London, at the first 01:30, 01:40 is the first", "GMT0BST", Minutes(27, 10, 2030, 0, 30),
       Minutes(27, 10, 2030, 1, 40), Minutes(27, 10, 2030, 0, 40)},
      {"London, at the second 01:30, 01:40 is the second", "GMT0BST", Minutes(27, 10, 2030, 1, 30),
       Minutes(27, 10, 2030, 1, 40), Minutes(27, 10, 2030, 1, 40)},
      {"London, at the second 01:30, 01:30 itself", "GMT0BST", Minutes(27, 10, 2030, 1, 30),
       Minutes(27, 10, 2030, 1, 30), Minutes(27, 10, 2030, 1, 30)},
      {"London, at the second 01:30, the passed 01:20 is the first", "GMT0BST", Minutes(27, 10, 2030, 1, 30),
       Minutes(27, 10, 2030, 1, 20), Minutes(27, 10, 2030, 0, 20)},
      {"London, after the night, 01:40 is the first", "GMT0BST", Minutes(27, 10, 2030, 2, 30),
       Minutes(27, 10, 2030, 1, 40), Minutes(27, 10, 2030, 0, 40)},
      {"New York, at the second 01:30, 01:59 is the second", "EST5EDT", Minutes(7, 11, 2027, 6, 30),
       Minutes(7, 11, 2027, 1, 59), Minutes(7, 11, 2027, 6, 59)},
      {"New York, at the second 01:30, 01:00 is the first", "EST5EDT", Minutes(7, 11, 2027, 6, 30),
       Minutes(7, 11, 2027, 1), Minutes(7, 11, 2027, 5)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    database->Zones(c.zone);
    ClockAt(c.now);
    EXPECT_EQ(LocalToUTC(c.local, 0), c.utc);
  }
}

// Every minute of both autumn nights, and of the hours around them, the
// clock's local reading converts back to the clock's instant.
TEST_F(ChangeNights, TheClockReadsBackAsItsInstantAllNight) {
  struct Case {
    const char *zone;
    U32 from;   // UTC
  } cases[] = {
      {"GMT0BST", Minutes(26, 10, 2030, 23)},
      {"EST5EDT", Minutes(7, 11, 2027, 4)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.zone);
    database->Zones(c.zone);
    for (U32 utc = c.from; utc < c.from + 240; utc++) {
      ClockAt(utc);
      EXPECT_EQ(LocalToUTC(MV_FastGetCurrentHostLocalTime(), 0), utc) << utc - c.from << " minutes on";
    }
  }
}

}  // namespace

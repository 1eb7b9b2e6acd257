/* Zone names on times: the TZID parameter of a line, and the zone's offset
** from the system's zone database, also in the hours its clock changes. */
#include <gtest/gtest.h>

#include "support/utc_minutes.h"
#include "vcalzone.h"

namespace vcalzone_tests {

/* Minutes from 1991 of a UTC date and time. */
OVIAPI_TIME At(int year, int month, int day, int hour, int minute = 0)
{
    return hvtest::UtcMinutes((U16)day, (U16)month, (U16)year, (U32)hour, (U32)minute);
}

TEST(VcalZone, TheZoneNameOfALine)
{
    const struct {
        const char *line, *name;
    } kLines[] = {
        {"DTSTART;TZID=America/New_York:20270615T090000", "America/New_York"},
        {"DTSTART;VALUE=DATE-TIME;TZID=\"Europe/Berlin\":20270615T090000", "Europe/Berlin"},
        {"DTEND;tzid = Eastern Standard Time ;VALUE=DATE-TIME:20270615T090000", "Eastern Standard Time"},
        {"DTSTART;TZID=\"GMT+1:00 Amsterdam\":20270615T090000", "GMT+1:00 Amsterdam"},
        {"DTSTART:20270615T090000", ""},
        {"SUMMARY:TZID=nothing", ""},
    };
    for (const auto &l : kLines) {
        char name[64] = "x";
        EXPECT_EQ(vCal_LineZoneName(l.line, name, sizeof(name)), l.name[0] != '\0' ? MV_TRUE : MV_FALSE) << l.line;
        EXPECT_STREQ(name, l.name) << l.line;
    }
}

/* Offsets of the system's database, summer and winter, either hemisphere. */
TEST(VcalZone, TheDatabasesOffsetsWithTheirSummerTime)
{
    const struct {
        const char *zone;
        OVIAPI_TIME local;
        S16 offset;
    } kCases[] = {
        {"America/New_York", At(2027, 6, 15, 9), -240},
        {"America/New_York", At(2027, 12, 15, 9), -300},
        {"America/New_York", At(2027, 3, 14, 1, 59), -300},   // the last minute before the change
        {"America/New_York", At(2027, 3, 14, 3), -240},
        {"Europe/Berlin", At(2027, 7, 1, 9), 120},
        {"Australia/Sydney", At(2027, 1, 10, 9), 660},
        {"Australia/Sydney", At(2027, 7, 10, 9), 600},
        {"Asia/Kolkata", At(2030, 2, 1, 12), 330},
        {"UTC", At(2027, 6, 15, 9), 0},
    };
    for (const auto &c : kCases) {
        S16 offset = 1;
        ASSERT_TRUE(vCal_ZoneOffsetAtLocal(c.zone, c.local, &offset)) << c.zone;
        EXPECT_EQ(offset, c.offset) << c.zone << " " << c.local;
    }
    for (const char *unknown : {"Eastern Standard Time", "Mars/Olympus", "../etc/passwd", "/etc/localtime", ""}) {
        S16 offset = 7;
        EXPECT_FALSE(vCal_ZoneOffsetAtLocal(unknown, At(2027, 6, 15, 9), &offset)) << unknown;
        EXPECT_EQ(offset, 7) << unknown;
        EXPECT_FALSE(vCal_ZoneKnown(unknown)) << unknown;
    }
}

/* The hours of the changes, both hemispheres: a time the change skips and
** one it gives twice take the offset before it; the last changes of the
** years the agenda holds (to November 2037) come from the database too. */
TEST(VcalZone, TheHoursOfTheChangesTakeTheOffsetBeforeThem)
{
    const struct {
        const char *zone;
        OVIAPI_TIME local;
        S16 offset;
        bool skipped;
    } kCases[] = {
        {"America/New_York", At(2027, 3, 14, 2, 30), -300, true},    // 02:00 to 03:00 is skipped
        {"America/New_York", At(2027, 3, 14, 2), -300, true},
        {"America/New_York", At(2027, 11, 7, 1, 30), -240, false},   // 01:00 to 02:00 twice: the first
        {"America/New_York", At(2027, 11, 7, 2), -300, false},
        {"Europe/Berlin", At(2027, 3, 28, 2, 30), 60, true},
        {"Europe/Berlin", At(2027, 3, 28, 3), 120, false},
        {"Europe/Berlin", At(2027, 10, 31, 2, 30), 120, false},
        {"Australia/Sydney", At(2027, 10, 3, 2, 30), 600, true},     // the southern spring
        {"Australia/Sydney", At(2027, 4, 4, 2, 30), 660, false},     // and autumn
        {"Australia/Sydney", At(2027, 4, 4, 3), 600, false},
        {"America/New_York", At(2037, 7, 1, 12), -240, false},
        {"America/New_York", At(2037, 11, 1, 1, 30), -240, false},
        {"America/New_York", At(2037, 11, 1, 2), -300, false},
        {"Australia/Sydney", At(2037, 7, 1, 12), 600, false},
        {"Australia/Sydney", At(2037, 10, 4, 2, 30), 600, true},
    };
    for (const auto &c : kCases) {
        S16 offset = 1;
        ASSERT_TRUE(vCal_ZoneOffsetAtLocal(c.zone, c.local, &offset)) << c.zone;
        EXPECT_EQ(offset, c.offset) << c.zone << " " << c.local;
        EXPECT_EQ(vCal_ZoneSkipsLocal(c.zone, c.local), c.skipped ? MV_TRUE : MV_FALSE) << c.zone << " " << c.local;
        S32 skipped = 0;
        EXPECT_EQ(vCal_ZoneSkippedAtLocal(c.zone, c.local, &skipped), c.skipped ? MV_TRUE : MV_FALSE) << c.zone;
        EXPECT_EQ(skipped, c.skipped ? 60 : 0) << c.zone << " " << c.local;
    }
    // Lord Howe Island's clock skips half an hour
    S32 skipped = 0;
    EXPECT_TRUE(vCal_ZoneSkippedAtLocal("Australia/Lord_Howe", At(2027, 10, 3, 2, 15), &skipped));
    EXPECT_EQ(skipped, 30);
    // a path is no zone name, however it is written
    for (const char *path : {"../../etc/passwd", "America/../../../etc/passwd", "America/New_York/..", "//etc/passwd",
                             "./America/New_York", "America\\New_York"}) {
        S16 offset = 7;
        EXPECT_FALSE(vCal_ZoneOffsetAtLocal(path, At(2027, 6, 15, 9), &offset)) << path;
        EXPECT_EQ(offset, 7) << path;
        EXPECT_FALSE(vCal_ZoneSkipsLocal(path, At(2027, 3, 14, 2, 30))) << path;
    }
}

/* The first unknown zone of an entry's times, and how many name one. */
TEST(VcalZone, TheUnknownZoneOfAnEntry)
{
    std::string lines[] = {"SUMMARY;TZID=Nowhere:x\r", "DTSTART;TZID=America/New_York:20270615T090000\r",
                           "DTEND;TZID=Pacific Standard Time:20270615T100000\r",
                           "EXDATE;TZID=Pacific Standard Time:20270616T090000\r"};
    vCalPropertyNode nodes[4] = {};
    const U16 tokens[] = {VCAL_TOK_SUMMARY, VCAL_TOK_DTSTART, VCAL_TOK_DTEND, VCAL_TOK_EXDATE};
    for (int i = 0; i < 4; i++) {
        nodes[i].TokenId = tokens[i];
        nodes[i].PropertyStr = &lines[i][0];
        nodes[i].NextPropertyPtr = i < 3 ? &nodes[i + 1] : nullptr;
    }
    char name[64];
    U32 times = 0;
    EXPECT_TRUE(vCal_UnknownZoneOf(nodes, name, sizeof(name), &times));
    EXPECT_STREQ(name, "Pacific Standard Time");
    EXPECT_EQ(times, 2u);
    nodes[1].NextPropertyPtr = nullptr;
    EXPECT_FALSE(vCal_UnknownZoneOf(nodes, name, sizeof(name), &times));
    EXPECT_EQ(times, 0u);
}

}  // namespace vcalzone_tests

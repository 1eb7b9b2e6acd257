/* Zone names on times: the TZID parameter of a line, and the zone's offset
** from the system's zone database, from its table and from the rule of the
** years after it. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <string>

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

/* A zone file without a table of changes (as the database writes its
** "slim" files): its last line's rule gives the offsets. */
TEST(VcalZone, TheRuleOfAFileWithoutATable)
{
    char dir[] = "/tmp/vcalzoneXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    ASSERT_EQ(mkdir((std::string(dir) + "/Test").c_str(), 0700), 0);
    // a header and its data: no change, one type (UTC-5, "EST"); twice, the 64-bit block after
    std::string block = std::string("TZif2") + std::string(15, '\0');
    const unsigned char counts[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4};
    block.append(reinterpret_cast<const char *>(counts), sizeof(counts));
    const unsigned char type[6] = {0xFF, 0xFF, 0xB9, 0xB0, 0, 0};   // -18000 seconds, standard time
    block.append(reinterpret_cast<const char *>(type), sizeof(type));
    block.append("EST", 4);
    const std::string path = std::string(dir) + "/Test/Slim";
    std::ofstream(path, std::ios::binary) << block << block << "\nEST5EDT,M3.2.0,M11.1.0\n";
    const char *before = getenv("TZDIR");
    const std::string saved = before ? before : "";
    setenv("TZDIR", dir, 1);
    S16 summer = 0, winter = 0, southern = 0;
    EXPECT_TRUE(vCal_ZoneOffsetAtLocal("Test/Slim", At(2031, 7, 4, 12), &summer));
    EXPECT_TRUE(vCal_ZoneOffsetAtLocal("Test/Slim", At(2031, 11, 3, 12), &winter));
    EXPECT_EQ(summer, -240);
    EXPECT_EQ(winter, -300);
    std::ofstream(std::string(dir) + "/Test/South", std::ios::binary) << block << block
                                                                      << "\n<-04>4<-03>,M9.1.6/24,M4.1.6/24\n";
    EXPECT_TRUE(vCal_ZoneOffsetAtLocal("Test/South", At(2031, 1, 15, 12), &southern));
    EXPECT_EQ(southern, -180);
    EXPECT_TRUE(vCal_ZoneOffsetAtLocal("Test/South", At(2031, 6, 15, 12), &southern));
    EXPECT_EQ(southern, -240);
    if (before)
        setenv("TZDIR", saved.c_str(), 1);
    else
        unsetenv("TZDIR");
    unlink(path.c_str());
    unlink((std::string(dir) + "/Test/South").c_str());
    rmdir((std::string(dir) + "/Test").c_str());
    rmdir(dir);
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

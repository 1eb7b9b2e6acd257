/* Events whose categories make them day events or daily notes, as Outlook
** and phones write them: the agenda keeps their days and start times, and
** the import's message names each one whose length it does not keep. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/import/files_fixture.h"

namespace logic_vcs_classes_tests {

using namespace importtest;

TEST_F(FilesTest, CategoriesOfADayEventKeepTheStartAndTellTheLength)
{
  // Outlook's vCalendar export (UTC), then a phone's (local times at +01:00)
  const std::string outlook = Vcs({"BEGIN:VCALENDAR", "PRODID:-//Microsoft Corporation//Outlook 16.0 MIMEDIR//EN",
                                   "VERSION:1.0", "BEGIN:VEVENT", "DTSTART:20271011T120000Z",
                                   "DTEND:20271011T130000Z", "LOCATION;ENCODING=QUOTED-PRINTABLE:Station",
                                   "CATEGORIES:TRAVEL", "UID:040000008200E00074C5B7101A82E008",
                                   "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:=0D=0A",
                                   "SUMMARY;ENCODING=QUOTED-PRINTABLE:Class train", "PRIORITY:3", "END:VEVENT",
                                   "BEGIN:VEVENT", "DTSTART:20271013T090000Z", "DTEND:20271015T170000Z",
                                   "CATEGORIES:VACATION", "SUMMARY;ENCODING=QUOTED-PRINTABLE:Class coast",
                                   "PRIORITY:3", "END:VEVENT",
                                   "BEGIN:VEVENT", "DTSTART:20271018T000000Z", "DTEND:20271020T000000Z",
                                   "CATEGORIES:TRAVEL", "SUMMARY;ENCODING=QUOTED-PRINTABLE:Class fair",
                                   "PRIORITY:3", "END:VEVENT", "END:VCALENDAR"});
  const std::string phone = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN", "TZ:+01:00",
                                 "BEGIN:VEVENT", "SUMMARY:Class phone flight", "DTSTART:20271021T120000",
                                 "DTEND:20271021T133000", "CATEGORIES:TRAVEL", "END:VEVENT",
                                 "BEGIN:VEVENT", "SUMMARY:Class phone memo", "DTSTART:20271022T080000",
                                 "DTEND:20271022T081500", "CATEGORIES:MISCELLANEOUS", "END:VEVENT",
                                 // our own export of a day event: a minute long
                                 "BEGIN:VEVENT", "SUMMARY:Class phone fete", "DTSTART:20271025T100000Z",
                                 "DTEND:20271025T100100Z", "CATEGORIES:SPECIAL OCCASION", "END:VEVENT",
                                 "END:VCALENDAR"});
  const std::string told = ": its categories (CATEGORIES) make it a day event, which keeps the days it covers and "
                           "its start time, not its length of ";
  const struct {
    const char *program, *tag;
    std::string text;
    std::vector<Occurrence> kept;
    std::string warning;
  } cases[] = {
      {"Outlook", "Class ", outlook,
       {{"Class train", Minutes(2027, 10, 11, 12), 1, 0, 4},
        {"Class coast", Minutes(2027, 10, 13, 9), 1, 0, 4},
        {"Class coast", Minutes(2027, 10, 14, 9), 1, 0, 4},
        {"Class coast", Minutes(2027, 10, 15, 9), 1, 0, 4},
        {"Class fair", Minutes(2027, 10, 18), 1, 0, 4},
        {"Class fair", Minutes(2027, 10, 19), 1, 0, 4}},
       "These entries were imported with less than the file holds:\n\"Class train\"" + told + "60 minutes\n"
       "\"Class coast\"" + told + "3360 minutes\n"},
      {"phone", "Class phone ", phone,
       {{"Class phone flight", Minutes(2027, 10, 21, 11), 1, 0, 4},
        {"Class phone memo", Minutes(2027, 10, 22, 7), 1, 0, 3},
        {"Class phone fete", Minutes(2027, 10, 25, 10), 1, 0, 4}},
       "These entries were imported with less than the file holds:\n\"Class phone flight\"" + told + "90 minutes\n"
       "\"Class phone memo\": its categories (CATEGORIES) make it a daily note, which keeps the days it covers and its "
       "start time, not its length of 15 minutes\n"},
  };
  for (const auto &c : cases) {
    ASSERT_EQ(ImportFile(Write("classes.vcs", c.text), exporttest::kDemo), 1) << c.program;
    EXPECT_TRUE(prompts.errors.empty()) << c.program << ": " << prompts.errors[0];
    EXPECT_EQ(prompts.warnings, std::vector<std::string>{c.warning}) << c.program;
    std::vector<Occurrence> kept = Seen(node, exporttest::kDemo, c.tag);
    EXPECT_EQ(kept.size(), c.kept.size()) << c.program;
    for (size_t i = 0; i < kept.size() && i < c.kept.size(); i++) {
      EXPECT_EQ(kept[i].title, c.kept[i].title) << c.program << " " << i;
      EXPECT_EQ(kept[i].start, c.kept[i].start) << c.program << " " << kept[i].title;
      EXPECT_EQ(kept[i].duration, c.kept[i].duration) << c.program << " " << kept[i].title;
      EXPECT_EQ(kept[i].classId, c.kept[i].classId) << c.program << " " << kept[i].title;
    }
  }
}

}  // namespace logic_vcs_classes_tests

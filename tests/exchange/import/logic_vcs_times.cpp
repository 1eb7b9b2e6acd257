/* Times and dates as other programs write them in vCalendar 1.0 files
** (CR LF): weekly series without an end, each cut to the dates the import
** makes, told with how many more the list leaves out; a zone name on a
** time (TZID, as calendars write iCalendar's parameter into 1.0 files);
** EXDATE in its date, local and UTC forms; RDATE periods. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/import/files_fixture.h"

namespace logic_vcs_times_tests {

using namespace importtest;

/* Lines joined with CR LF, the last one ended too. */
std::string Crlf(const std::vector<std::string> &lines)
{
  std::string out;
  for (const std::string &l : lines) out += l + "\r\n";
  return out;
}

struct TimesTest : FilesTest {
  std::vector<U32> Starts(const std::string &title, U32 *duration = nullptr)
  {
    std::vector<U32> out;
    for (const Occurrence &o : Seen(node, exporttest::kDemo, title)) {
      if (o.title != title) continue;
      out.push_back(o.start);
      if (duration) *duration = o.duration;
    }
    return out;
  }
  /* What the import of the file told: its one warning, after no error. */
  std::string Told(const std::string &name, const std::string &text)
  {
    EXPECT_EQ(ImportFile(Write(name.c_str(), text), exporttest::kDemo), 1);
    EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
    EXPECT_EQ(prompts.warnings.size(), 1u);
    return prompts.warnings.empty() ? std::string() : prompts.warnings[0];
  }
};

/* Thirteen weekly series without an end, as a phone writes them: each comes
** in on the 52 dates the import makes of a series; the list names ten and
** says how many more it leaves out and why. */
TEST_F(TimesTest, ACutListSaysHowManyMoreItLeavesOut)
{
  std::vector<std::string> lines = {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN"};
  for (int n = 1; n <= 13; n++) {
    const std::string day = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    for (const std::string &l : {std::string("BEGIN:VEVENT"), "SUMMARY:Weekly " + std::to_string(n),
                                 "DTSTART:203003" + day + "T080000Z", "DTEND:203003" + day + "T083000Z",
                                 std::string("RRULE:W1 #0"), std::string("END:VEVENT")})
      lines.push_back(l);
  }
  lines.push_back("END:VCALENDAR");
  std::string want = "These entries were imported with less than the file holds:\n";
  for (int n = 1; n <= 10; n++)
    want += "\"Weekly " + std::to_string(n) + "\": its series goes on past what the import makes of a series: 52 of "
            "its dates came in\n";
  want += "... and 3 more entries: 3 for \"its series was cut to the dates the import makes\"\n";
  EXPECT_EQ(Told("weekly.vcs", Crlf(lines)), want);
  for (int n = 1; n <= 13; n++) {
    const std::vector<U32> starts = Starts("Weekly " + std::to_string(n));
    ASSERT_EQ(starts.size(), 52u) << n;
    for (size_t i = 0; i < starts.size(); i++)
      EXPECT_EQ(starts[i], Minutes(2030, 3, n, 8) + static_cast<U32>(i) * 7 * 1440) << n;
  }
}

}  // namespace logic_vcs_times_tests

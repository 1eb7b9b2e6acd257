/* A desktop calendar's vCalendar 1.0 exports (CR LF, its own PRODID):
** monthly rules of several positions before a weekday bring every date;
** every entry left out is named with its reason and counted alike in the
** alert and the status line, also where the list is cut; attachments in
** Base64 are left out and told, a web address or a text stays. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/import/files_fixture.h"

namespace logic_vcs_desktop_tests {

using namespace importtest;

const char kProdId[] = "PRODID:-//Desktop Organizer//Calendar 6.0//EN";

/* Lines joined with CR LF, the last one ended too. */
std::string Crlf(const std::vector<std::string> &lines)
{
  std::string out;
  for (const std::string &l : lines) out += l + "\r\n";
  return out;
}

/* The calendar of the events and to-dos given as their lines. */
std::string Calendar(const std::vector<std::vector<std::string>> &entries)
{
  std::vector<std::string> lines = {"BEGIN:VCALENDAR", kProdId, "VERSION:1.0"};
  for (const auto &e : entries) lines.insert(lines.end(), e.begin(), e.end());
  lines.push_back("END:VCALENDAR");
  return Crlf(lines);
}

std::vector<std::string> Event(const std::string &title, const std::string &start, const std::string &end,
                               const std::vector<std::string> &more = {})
{
  std::vector<std::string> lines = {"BEGIN:VEVENT"};
  if (!start.empty()) lines.push_back("DTSTART:" + start);
  if (!end.empty()) lines.push_back("DTEND:" + end);
  lines.insert(lines.end(), more.begin(), more.end());
  lines.push_back("SUMMARY:" + title);
  lines.push_back("END:VEVENT");
  return lines;
}

/* The bytes in Base64 on lines of 72 characters after two blanks, as the
** desktop calendar folds them, and the empty line that ends them. */
std::vector<std::string> Base64Lines(const std::string &head, const std::string &bytes)
{
  const std::string text = Base64Of(bytes);
  std::vector<std::string> lines = {head};
  for (size_t at = 0; at < text.size(); at += 72) lines.push_back("  " + text.substr(at, 72));
  lines.push_back("");
  return lines;
}

/* Bytes of a picture: every byte value, zero bytes among them. */
std::string Picture(size_t n)
{
  std::string bytes;
  for (size_t i = 0; i < n; i++) bytes += static_cast<char>(i * 7 % 256);
  return bytes;
}

struct DesktopTest : FilesTest {
  U32 added = 0, leftOut = 0;   // the counts of the status line
  /* The file through the import's check and its engine, every entry taken. */
  int Import(const std::string &text)
  {
    const std::string path = Write("desktop.vcs", text);
    VRX_XItemMap agendas;
    OVIAPI_Item none = {};
    agendas.Add(exporttest::kDemo, none);
    prompts.errors.clear();
    prompts.warnings.clear();
    EXPECT_EQ(VRX_ImportVCalendar::CheckForPossibleVCalFile(VRX_String(path.c_str())), 1);
    Engine engine(*node.db, VRX_String(path.c_str()), agendas, 1, 1, kTransferAllFrom, kTransferAllTo);
    const int result = engine.InputEntries();
    added = engine.GetAdded();
    leftOut = engine.GetLeftOut();
    return result;
  }
  std::vector<U32> Starts(const std::string &title)
  {
    std::vector<U32> out;
    for (const Occurrence &o : Seen(node, exporttest::kDemo, title)) out.push_back(o.start);
    return out;
  }
  /* What the import of the text told: its one warning, after no error. */
  std::string Told(const std::string &text)
  {
    EXPECT_EQ(Import(text), 1);
    EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
    EXPECT_EQ(prompts.warnings.size(), 1u);
    return prompts.warnings.empty() ? std::string() : prompts.warnings[0];
  }
};

/* Monthly rules whose positions stand before their weekday, as desktop
** calendars write them: every position applies to the weekdays after it,
** so each date of the rule comes in, the start's among them; a yearly rule
** of four months counts years. */
TEST_F(DesktopTest, AMonthlyRuleOfSeveralPositionsBringsEveryDate)
{
  const struct {
    const char *title, *start, *end, *rule;
    std::vector<U32> dates;
  } kCases[] = {
      {"Desk review", "20350305T090000Z", "20350305T100000Z", "RRULE:MP1 1+ 3+ MO #3",
       {Minutes(2035, 3, 5, 9), Minutes(2035, 3, 19, 9), Minutes(2035, 4, 2, 9), Minutes(2035, 4, 16, 9),
        Minutes(2035, 5, 7, 9), Minutes(2035, 5, 21, 9)}},
      {"Desk payday", "20350302T120000Z", "20350302T130000Z", "RRULE:MP1 1+ 1- FR #2",
       {Minutes(2035, 3, 2, 12), Minutes(2035, 3, 30, 12), Minutes(2035, 4, 6, 12), Minutes(2035, 4, 27, 12)}},
      // the second Thursday of March lies before the start
      {"Desk clinic", "20350313T140000Z", "20350313T150000Z", "RRULE:MP2 2+ 4+ TU TH #2",
       {Minutes(2035, 3, 13, 14), Minutes(2035, 3, 22, 14), Minutes(2035, 3, 27, 14), Minutes(2035, 5, 8, 14),
        Minutes(2035, 5, 10, 14), Minutes(2035, 5, 22, 14), Minutes(2035, 5, 24, 14)}},
  };
  std::vector<std::vector<std::string>> entries;
  for (const auto &c : kCases) entries.push_back(Event(c.title, c.start, c.end, {c.rule}));
  entries.push_back(Event("Desk quarter", "20280315T160000Z", "20280315T170000Z", {"RRULE:YM1 3 6 9 12 #8"}));
  ASSERT_EQ(Import(Calendar(entries)), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_TRUE(prompts.warnings.empty()) << prompts.warnings[0];
  for (const auto &c : kCases) EXPECT_EQ(Starts(c.title), c.dates) << c.title;
  std::vector<U32> quarters;
  for (int year = 2028; year < 2036; year++)
    for (int month : {3, 6, 9, 12}) quarters.push_back(Minutes(year, month, 15, 16));
  EXPECT_EQ(Starts("Desk quarter"), quarters);
  for (const Occurrence &o : Seen(node, exporttest::kDemo, "Desk ")) EXPECT_EQ(o.duration, 60u) << o.title;
  EXPECT_EQ(added, 4u);
  EXPECT_EQ(leftOut, 0u);
}

/* Entries left out for every reason, one the reader refuses with two
** faults among them: each is named once by its title with its reason (the
** reader's faults with their lines), those that lie
** outside the times the agenda holds too, and the alert and the status
** line count them alike. */
TEST_F(DesktopTest, EveryEntryLeftOutIsNamedAndTheCountsAgree)
{
  const std::string text = Calendar({
      Event("Desk kept", "20350604T090000Z", "20350604T100000Z"),                      // lines 4-8
      Event("Desk last day", "20371130T090000Z", "20371130T100000Z"),                  // 9-13
      Event("Desk backward", "20350605T100000Z", "20350605T090000Z"),                  // 14-18
      Event("Desk no times", "", ""),                                                  // 19-21
      {"BEGIN:VTODO", "DUE:20371130T200000Z", "SUMMARY:Desk due late", "END:VTODO"},   // 22-25
      {"BEGIN:VTODO", "DUE:20350606T170000Z", "SUMMARY:Desk task", "END:VTODO"},       // 26-29
      Event("Desk first month", "19910115T090000Z", "19910115T100000Z"),               // 30-34
  });
  EXPECT_EQ(Told(text),
            "5 entries of the file were not imported:\n"
            "\"Desk no times\" (lines 19-21): line 21: start date and time is missing; can't create VEVENT. "
            "Line 21: end date and time is missing; can't create VEVENT\n"
            "\"Desk last day\": it starts after the last moment the agenda holds (30 November 2037 05:00 UTC)\n"
            "\"Desk backward\": its end is not after its start\n"
            "\"Desk first month\": it starts before the first moment the agenda holds (1 February 1991 05:00 UTC)\n"
            "\"Desk due late\": it is due after the last moment the agenda holds (30 November 2037 05:00 UTC)\n");
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Desk ")), std::vector<std::string>{"Desk kept"});
  std::vector<std::string> tasks;
  for (auto &t : TasksOf(node, exporttest::kDemo))
    if (std::string(t.second.Description).rfind("Desk ", 0) == 0) tasks.push_back(t.second.Description);
  EXPECT_EQ(tasks, std::vector<std::string>{"Desk task"});
  EXPECT_EQ(added, 2u);
  EXPECT_EQ(leftOut, 5u);
}

/* More entries left out than the alert lists: after its ten lines it says
** how many more were left out and for which reasons. */
TEST_F(DesktopTest, ACutListSaysHowManyMoreEntriesAndWhy)
{
  std::vector<std::vector<std::string>> entries = {Event("Desk no end", "20350701T090000Z", "")};
  for (int i = 1; i <= 12; i++) {
    const std::string day = (i < 10 ? "2035070" : "203507") + std::to_string(i);
    entries.push_back(Event("Desk backward " + std::to_string(i), day + "T100000Z", day + "T090000Z"));
  }
  entries.push_back(Event("Desk after 1", "20371130T060000Z", "20371130T070000Z"));
  entries.push_back(Event("Desk after 2", "20371130T230000Z", "20371130T233000Z"));
  entries.push_back(Event("Desk kept", "20350720T090000Z", "20350720T100000Z"));
  std::string want = "15 entries of the file were not imported:\n"
                     "\"Desk no end\" (lines 4-7): line 7: end date and time is missing; can't create VEVENT\n";
  for (int i = 1; i <= 9; i++) want += "\"Desk backward " + std::to_string(i) + "\": its end is not after its start\n";
  want += "... and 5 more entries: 3 for \"its end is not after its start\", 2 for \"it starts after the last "
          "moment the agenda holds (30 November 2037 05:00 UTC)\"\n";
  EXPECT_EQ(Told(Calendar(entries)), want);
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Desk ")), std::vector<std::string>{"Desk kept"});
  EXPECT_EQ(added, 1u);
  EXPECT_EQ(leftOut, 15u);
}

/* A picture and a document attached in Base64 on folded lines, beside a
** web address and a text: the files are left out of the description and
** each entry is named with what it lost; the address and the text stay. */
TEST_F(DesktopTest, AnAttachmentInBase64IsLeftOutAndTold)
{
  std::vector<std::string> plan = Base64Lines("ATTACH;ENCODING=BASE64;TYPE=PNG:", Picture(1500));
  plan.push_back("ATTACH;VALUE=URL:http://intranet.example.com/plan.html");
  plan.push_back("DESCRIPTION:Floor plan attached");
  std::vector<std::string> task = {"BEGIN:VTODO", "DUE:20350810T170000Z", "SUMMARY:Desk notes"};
  for (const std::string &l : Base64Lines("ATTACH;TYPE=DOC;ENCODING=BASE64:", Picture(40))) task.push_back(l);
  for (const std::string &l : Base64Lines("ATTACH;ENCODING=BASE64:", Picture(5))) task.push_back(l);
  task.push_back("ATTACH:Bring the printed agenda");
  task.push_back("END:VTODO");
  EXPECT_EQ(Told(Calendar({Event("Desk plan", "20350809T090000Z", "20350809T100000Z", plan), task,
                           Event("Desk after", "20350809T110000Z", "20350809T120000Z")})),
            "These entries were imported with less than the file holds:\n"
            "\"Desk plan\": its attachment in Base64 (ATTACH;ENCODING=BASE64), a file of 1500 bytes, was left out: "
            "the agenda keeps no files\n"
            "\"Desk notes\": its 2 attachments in Base64 (ATTACH;ENCODING=BASE64), files of 45 bytes in all, were "
            "left out: the agenda keeps no files\n");
  EXPECT_EQ(EventComment(exporttest::kDemo, "Desk plan", static_cast<U16>(Minutes(2035, 8, 9) / 1440)),
            "Floor plan attached\n\nThe following is an attachment to this event:\n"
            "http://intranet.example.com/plan.html\n");
  EXPECT_EQ(TaskComment(exporttest::kDemo, "Desk notes"), "\nThe following is an attachment to this task:\nBring the printed agenda\n");
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Desk ")), (std::vector<std::string>{"Desk plan", "Desk after"}));
  EXPECT_EQ(Starts("Desk after"), std::vector<U32>{Minutes(2035, 8, 9, 11)});
  EXPECT_EQ(added, 3u);
  EXPECT_EQ(leftOut, 0u);
}

}  // namespace logic_vcs_desktop_tests

/* An agenda's drop site without X: the vCalendar buffer and marker tests,
** what a drop of each type does, the error texts, and the import of dropped
** vCalendar text into the agenda, shown by its views. */
#include <gtest/gtest.h>

#include <string>

#include "VRX_AgendaDrop.h"
#include "agenda_fixture.h"

namespace {

struct BufferCase {
  const char *name;
  std::string text;
  int beginOnly;
  int expected;
};

std::string Lines(int n, const char *line)
{
  std::string s;
  for (int i = 0; i < n; i++) s += line;
  return s;
}

TEST(AgendaDrop, MarkerTestIsASubstringTestInUpperCase)
{
  struct {
    const char *line;
    int begin, expected;
  } cases[] = {
      {"BEGIN:VCALENDAR", 1, 1},   {"begin:vcalendar", 1, 1},   {"X-BEGIN: my vcalendar", 1, 1},
      {"END : VCALENDAR", 0, 1},   {"BEGIN:VEVENT", 1, 0},      {"BEGIN VCALENDAR", 1, 0},
      {"VCALENDAR:BEGIN", 1, 0},   {"END:VCALENDAR", 1, 0},     {"BEGIN:VCALENDAR", 0, 0},
  };
  for (auto &c : cases) {
    std::string line = c.line;
    EXPECT_EQ(c.expected, VRX_AgendaDrop::CheckForVCalMarker(&line[0], c.begin)) << c.line << " begin " << c.begin;
  }
  char line[] = "begin:vcalendar";
  VRX_AgendaDrop::CheckForVCalMarker(line, 1);
  EXPECT_STREQ("BEGIN:VCALENDAR", line) << "upper case in place";
}

TEST(AgendaDrop, BufferTestFindsTheCalendarsLines)
{
  const std::string whole = "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nEND:VCALENDAR\r\n";
  const BufferCase cases[] = {
      {"whole text", whole, 0, 1},
      {"opening line alone, begin only", "BEGIN:VCALENDAR\r\n", 1, 1},
      {"opening line alone, full test", "BEGIN:VCALENDAR\r\n", 0, 0},
      {"blank lines first, LF ends", "\r\n\r\n\n\nbegin:vcalendar\nX:1\nEND : VCALENDAR\n", 0, 1},
      {"lone CR ends", "BEGIN:VCALENDAR\rEND:VCALENDAR\r", 0, 1},
      {"END without line end", "BEGIN:VCALENDAR\r\nEND:VCALENDAR", 0, 0},
      {"END then the zero byte", std::string("BEGIN:VCALENDAR\r\nEND:VCALENDAR\0", 31), 0, 0},
      {"BEGIN without line end, begin only", "BEGIN:VCALENDAR", 1, 0},
      {"BEGIN on line 26", Lines(25, "junk\r\n") + "BEGIN:VCALENDAR\r\n", 1, 1},
      {"BEGIN on line 27", Lines(26, "junk\r\n") + "BEGIN:VCALENDAR\r\n", 1, 0},
      {"blank lines are not counted", Lines(25, "junk\r\n\r\n\r\n") + "BEGIN:VCALENDAR\r\n", 1, 1},
      {"marker past 255 characters of a line", std::string(255, 'x') + "BEGIN:VCALENDAR\r\n", 1, 0},
      {"marker within 255 characters", std::string(240, 'x') + "BEGIN:VCALENDAR\r\n", 1, 1},
      {"a card", "BEGIN:VCARD\r\nEND:VCARD\r\n", 1, 0},
      {"empty", "", 1, 0},
  };
  for (const BufferCase &c : cases)
    EXPECT_EQ(c.expected, VRX_AgendaDrop::CheckForPossibleVCalInBuffer(c.text.data(), (int)c.text.size(), c.beginOnly))
        << c.name;
  EXPECT_EQ(0, VRX_AgendaDrop::CheckForPossibleVCalInBuffer(nullptr, 10, 1));
  // The length bounds the scan: the END line past it is not seen.
  EXPECT_EQ(0, VRX_AgendaDrop::CheckForPossibleVCalInBuffer(whole.data(), (int)whole.size() - 2, 0));
}

TEST(AgendaDrop, WhatADropOfEachTypeDoes)
{
  typedef VRX_AgendaDrop A;
  const std::string cal = "BEGIN:VCALENDAR\r\n", text = "Lunch at noon\n";
  struct {
    const char *name;
    bool vcal, vcard, string;
    const std::string *data;
    size_t length;
    bool importsVCal;
    A::EAction expected;
  } cases[] = {
      {"VCAL", true, false, false, &text, text.size(), true, A::eImportCalendar},
      {"STRING of a calendar", false, false, true, &cal, cal.size(), true, A::eImportCalendar},
      {"STRING of a calendar, site without VCAL", false, false, true, &cal, cal.size(), false, A::eUnusableText},
      {"other STRING", false, false, true, &text, text.size(), true, A::eUnusableText},
      {"VCARD", false, true, false, &text, text.size(), true, A::eImportCard},
      {"an item target", false, false, false, &text, text.size(), true, A::eDragRecord},
      {"no data", true, false, false, &text, 0, true, A::eNothing},
  };
  for (auto &c : cases)
    EXPECT_EQ(c.expected, A::ActionFor(c.vcal, c.vcard, c.string, c.data->data(), c.length, c.importsVCal, false))
        << c.name;
  EXPECT_STREQ("This is not valid address book data.", A::UnusableTextMessage(true, true));
  EXPECT_STREQ("This is not valid calendaring data.", A::UnusableTextMessage(true, false));
  EXPECT_STREQ("This data is not in a format supported by the application.", A::UnusableTextMessage(false, false));
}

class AgendaDropImport : public LocalAgenda {};

/* A meeting at 10:00 UTC of the fixture's day, and a task. */
const char kDropped[] =
    "BEGIN:VCALENDAR\r\nPRODID:-//VR&X\r\nVERSION:1.0\r\n"
    "BEGIN:VEVENT\r\nDTSTART:20231109T100000Z\r\nDTEND:20231109T110000Z\r\nSUMMARY:Dropped\r\nEND:VEVENT\r\n"
    "BEGIN:VTODO\r\nSUMMARY:Dropped task\r\nEND:VTODO\r\n"
    "END:VCALENDAR\r\n";

TEST_F(AgendaDropImport, DroppedTextBecomesEntriesTheViewsShow)
{
  DayFrame &f = Day(kDay);
  f.view->RefreshAgendaView(0);   // spends the skip after Initialise
  EXPECT_EQ("", Titles(f.view->GetSchedColumn(0)));
  // Padded with zero bytes to a multiple of 4, as drag sources send it.
  std::string data(kDropped);
  data.append((4 - data.size() % 4) % 4, '\0');
  EXPECT_EQ(2, VRX_AgendaDrop::ImportText(s.db, s.store.owner, data.data(), data.size()));
  EXPECT_EQ("Dropped", Titles(f.view->GetSchedColumn(0)));
  EXPECT_EQ(0, alerts.errors);
}

TEST_F(AgendaDropImport, TextThatDoesNotReadCreatesNothing)
{
  DayFrame &f = Day(kDay);
  f.view->RefreshAgendaView(0);
  // The second event's DTSTART does not read: the whole text is refused.
  const std::string bad = std::string(kDropped).insert(strlen(kDropped) - 15,
                                                        "BEGIN:VEVENT\r\nDTSTART:2023-11-09\r\nEND:VEVENT\r\n");
  EXPECT_EQ(0, VRX_AgendaDrop::ImportText(s.db, s.store.owner, bad.data(), bad.size()));
  EXPECT_EQ("", Titles(f.view->GetSchedColumn(0)));
  ASSERT_EQ(1, alerts.errors);
  EXPECT_EQ("There are no valid entries to import", alerts.texts[0]);
  const std::string cut = std::string(kDropped).substr(0, 60);
  EXPECT_EQ(0, VRX_AgendaDrop::ImportText(s.db, s.store.owner, cut.data(), cut.size()));
  EXPECT_EQ(2, alerts.errors) << "the text ends inside the calendar";
}

}  // namespace

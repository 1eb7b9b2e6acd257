/* Files none of this program wrote, imported whole into the demo agenda:
** vCalendar 1.0 text made by libical's vCalendar writer (libicalvcal), and
** a file written from the format's public description as the organisers
** of its time exported it (folded lines, quoted-printable descriptions,
** AALARM and DALARM, RRULE ending by count and by date, EXDATE, TZ and
** DAYLIGHT, ATTENDEE with ROLE, STATUS and RSVP). And a file exported by
** this program, imported into another agenda, gives the same entries; a
** phone's week of accents, attendees and a day event goes out and comes back
** equal, and libical and python3-vobject read what we wrote. */
#include <gtest/gtest.h>

#include <libical/vobject.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "VRX_ImportVCalendar.h"
#include "exchange/export/ical_reader.h"
#include "exchange/import/files_fixture.h"
#include "exchange/import/import_env.h"
#include "support/vobject_reader.h"

namespace logic_files_tests {

using namespace importtest;

VObject *Event(VObject *cal, const char *summary, const char *start, const char *end)
{
  VObject *e = addProp(cal, VCEventProp);
  addPropValue(e, VCSummaryProp, summary);
  addPropValue(e, VCDTstartProp, start);
  addPropValue(e, VCDTendProp, end);
  return e;
}

TEST_F(FilesTest, AFileWrittenByLibicalsVCalendarWriter)
{
  VObject *cal = newVObject(VCCalProp);
  addPropValue(cal, VCVersionProp, "1.0");
  addPropValue(cal, "PRODID", "-//libical vcc test//EN");
  Event(cal, "Lib-Review", "20270806T140000Z", "20270806T153000Z");
  VObject *weekly = Event(cal, "Lib-Weekly", "20270802T080000Z", "20270802T083000Z");
  addPropValue(weekly, VCRRuleProp, "W1 MO #4");
  VObject *alarmed = Event(cal, "Lib-Alarmed", "20270810T100000Z", "20270810T110000Z");
  VObject *alarm = addProp(alarmed, VCDAlarmProp);
  addPropValue(alarm, VCRunTimeProp, "20270810T094500Z");
  addPropValue(alarm, VCRepeatCountProp, "0");
  addPropValue(alarmed, VCDescriptionProp, "Bring the figures");
  VObject *todo = addProp(cal, VCTodoProp);
  addPropValue(todo, VCSummaryProp, "Lib-Todo");
  addPropValue(todo, VCDueProp, "20270812T170000Z");
  addPropValue(todo, VCPriorityProp, "2");
  int length = 0;
  char *text = writeMemVObject(nullptr, &length, cal);
  cleanVObject(cal);
  ASSERT_NE(text, nullptr);
  const std::string written(text, static_cast<size_t>(length));
  free(text);
  ASSERT_NE(written.find("BEGIN:VCALENDAR"), std::string::npos) << written;

  EXPECT_EQ(ImportFile(Write("libical.vcs", written), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0] << "\n" << written;
  if (getenv("HV_IMPORT_KEEP")) Write("libical.vcs", written), std::ofstream(getenv("HV_IMPORT_KEEP")) << written;
  const auto seen = Seen(node, exporttest::kDemo, "Lib-");
  std::multiset<std::string> titles;
  for (const Occurrence &o : seen) titles.insert(o.title);
  EXPECT_EQ(titles.count("Lib-Review"), 1u);
  EXPECT_EQ(titles.count("Lib-Weekly"), 4u) << written;
  EXPECT_EQ(titles.count("Lib-Alarmed"), 1u);
  for (const Occurrence &o : seen) {
    if (o.title == "Lib-Review") {
      EXPECT_EQ(o.start, Minutes(2027, 8, 6, 14));
      EXPECT_EQ(o.duration, 90u);
    }
    if (o.title == "Lib-Alarmed") {
      EXPECT_EQ(o.reminder, 15u) << written;
    }
  }
  std::vector<U32> mondays;
  for (const Occurrence &o : seen)
    if (o.title == "Lib-Weekly") mondays.push_back(o.start);
  EXPECT_EQ(mondays, (std::vector<U32>{Minutes(2027, 8, 2, 8), Minutes(2027, 8, 9, 8), Minutes(2027, 8, 16, 8),
                                       Minutes(2027, 8, 23, 8)}));
}

/* An organiser's export of its time, from the format's description. */
const char kOrganiser[] =
    "BEGIN:VCALENDAR\r\n"
    "PRODID:-//Old Organiser//Desktop 2.1//EN\r\n"
    "VERSION:1.0\r\n"
    "TZ:-05:00\r\n"
    "DAYLIGHT:TRUE;-04;20270314T020000;20271107T020000;EST;EDT\r\n"
    "BEGIN:VEVENT\r\n"
    "DTSTART:20270913T090000\r\n"
    "DTEND:20270913T100000\r\n"
    "SUMMARY:Org-Standup\r\n"
    "RRULE:D1 #5\r\n"
    "EXDATE:20270915T090000\r\n"
    "AALARM:20270913T085000;;0;\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "DTSTART:20270920T130000Z\r\n"
    "DTEND:20270920T143000Z\r\n"
    "SUMMARY:Org-Planning with a title that the organiser\r\n"
    " folded onto a second line\r\n"
    "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Agenda:=0D=0A1. Budget=0D=0A2. Caf=E9 =\r\n"
    "order\r\n"
    "LOCATION:Board room\r\n"
    "ATTENDEE;ROLE=ORGANIZER;STATUS=CONFIRMED:Chair <chair@example.com>\r\n"
    "ATTENDEE;ROLE=ATTENDEE;STATUS=NEEDS ACTION;RSVP=YES:Member <member@example.com>\r\n"
    "DALARM:20270920T124500Z;;0;\r\n"
    "CATEGORIES:MEETING\r\n"
    "CLASS:PUBLIC\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "DTSTART:20271004T160000Z\r\n"
    "DTEND:20271004T163000Z\r\n"
    "SUMMARY:Org-Fortnightly\r\n"
    "RRULE:W2 MO 20271115T235959Z\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VTODO\r\n"
    "DUE:20270930T170000Z\r\n"
    "SUMMARY:Org-Report\r\n"
    "PRIORITY:1\r\n"
    "STATUS:NEEDS ACTION\r\n"
    "END:VTODO\r\n"
    "END:VCALENDAR\r\n";

TEST_F(FilesTest, AnOrganisersExportOfItsTime)
{
  EXPECT_EQ(ImportFile(Write("organiser.vcs", kOrganiser), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  const auto seen = Seen(node, exporttest::kDemo, "Org-");
  std::vector<U32> standups, fortnightly;
  bool planning = false;
  for (const Occurrence &o : seen) {
    if (o.title == "Org-Standup") {
      standups.push_back(o.start);
      EXPECT_EQ(o.reminder, 10u);
    }
    if (o.title == "Org-Fortnightly") fortnightly.push_back(o.start);
    if (o.title.rfind("Org-Planning", 0) == 0) {
      planning = true;
      // the folded title unfolded, cut to the event's title field by the library
      EXPECT_EQ(o.title.rfind("Org-Planning with a title that the organiser folded onto a", 0), 0u) << o.title;
      EXPECT_EQ(o.title.substr(o.title.size() - 3), "...");
      EXPECT_EQ(o.start, Minutes(2027, 9, 20, 13));
      EXPECT_EQ(o.duration, 90u);
      EXPECT_EQ(o.reminder, 15u);
    }
  }
  EXPECT_TRUE(planning);
  // the times of the file's zone: TZ -05:00, and -04:00 in its DAYLIGHT period,
  // which holds September; the 15th is left out
  EXPECT_EQ(standups, (std::vector<U32>{Minutes(2027, 9, 13, 13), Minutes(2027, 9, 14, 13), Minutes(2027, 9, 16, 13),
                                        Minutes(2027, 9, 17, 13)}));
  EXPECT_EQ(fortnightly, (std::vector<U32>{Minutes(2027, 10, 4, 16), Minutes(2027, 10, 18, 16),
                                           Minutes(2027, 11, 1, 16), Minutes(2027, 11, 15, 16)}));
}

TEST_F(FilesTest, AnExportImportedIntoAnotherAgendaGivesTheSameEntries)
{
  const std::string file = dir.File("demo.vcs");
  ASSERT_EQ(ExportAgenda(file, exporttest::kDemo, kTransferAllFrom, kTransferAllTo), 0u);
  const auto exported = Seen(node, exporttest::kDemo, "");
  ASSERT_FALSE(exported.empty());
  node.SignIn(302, "bob");
  const auto before = Seen(node, exporttest::kBob, "");
  EXPECT_EQ(ImportFile(file, exporttest::kBob), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  auto after = Seen(node, exporttest::kBob, "");
  // what is new in Bob's agenda is what Demo's held
  std::multiset<std::string> added, expected;
  auto key = [](const Occurrence &o) { return o.title + "@" + std::to_string(o.start) + "+" +
                                              std::to_string(o.duration); };
  for (const Occurrence &o : after) added.insert(key(o));
  for (const Occurrence &o : before) added.erase(added.find(key(o)));
  // but the node's holiday, which Bob attends already: no entry repeats it
  for (const Occurrence &o : exported)
    if (o.title != "Company holiday") expected.insert(key(o));
  EXPECT_EQ(added, expected);
}

/* A phone's week: UTF-8 quoted-printable and raw, a Latin-1 line that says
** so, attendees, a day event on a date. */
const char *const kPhoneWeek[] = {
    "BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN",
    "BEGIN:VEVENT",
    "SUMMARY;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:RT-Fr=C3=BChst=C3=BCck mit J=C3=BCrgen",
    "DESCRIPTION;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:K=C3=A4sekuchen =3D lecker=0D=0AZweite Zeile mit",
    " einem langen Satz, der =C3=BCber das Ende der Zeile hinaus geht und weiter",
    "DTSTART:20270607T070000Z", "DTEND:20270607T080000Z",
    "ATTENDEE;ROLE=ATTENDEE;STATUS=NEEDS ACTION;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen M=C3=BCller <j@example.com>",
    "ATTENDEE;ROLE=ATTENDEE;STATUS=ACCEPTED:Ann Lee <ann@example.com>",
    "END:VEVENT",
    "BEGIN:VEVENT", ("SUMMARY:RT-Tag der Stra\xC3\x9F" "e"), "DTSTART;VALUE=DATE:20270609", "END:VEVENT",
    "BEGIN:VEVENT", "SUMMARY;CHARSET=ISO-8859-1:RT-Caf\xE9 \"Zur Post\"", "DTSTART:20270610T120000Z",
    "DTEND:20270610T130000Z", "END:VEVENT",
    "END:VCALENDAR"};

/* The lines of a file's RT- entries that a round trip must keep. */
std::vector<std::string> KeptLines(const std::string &text)
{
  std::vector<std::string> out;
  size_t at = 0;
  bool inRt = false;
  std::string logical;
  auto flush = [&]() {
    // the attendees' paragraph names the agenda the file came from: it grows
    // by that name, and is left out of the comparison
    const size_t attendees = logical.find("The attendees of this event are:");
    if (attendees != std::string::npos) logical.resize(attendees);
    // a description that only the paragraph made is none
    const size_t colon = logical.find(':');
    if (logical.rfind("DESCRIPTION", 0) == 0 && colon != std::string::npos) {
      std::string rest = logical.substr(colon + 1);
      for (const char *noise : {"=0D=0A", "=\n", "="})
        for (size_t at; (at = rest.find(noise)) != std::string::npos;) rest.erase(at, strlen(noise));
      if (rest.empty()) logical.clear();
    }
    for (const char *name : {"SUMMARY", "DESCRIPTION", "DTSTART", "DTEND", "CATEGORIES"})
      if (logical.rfind(name, 0) == 0) out.push_back(logical);
    logical.clear();
  };
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 2;
    if (line.rfind("BEGIN:VEVENT", 0) == 0) inRt = true;
    if (!inRt) continue;
    const bool soft = !logical.empty() && logical.back() == '=' && logical.find("QUOTED-PRINTABLE") != std::string::npos;
    if (soft || (!line.empty() && (line[0] == ' ' || line[0] == '\t'))) {
      logical += "\n" + line;   // folding and soft breaks kept as written
      continue;
    }
    flush();
    logical = line;
    if (line.rfind("END:VEVENT", 0) == 0) inRt = false;
  }
  flush();
  return out;
}

TEST_F(FilesTest, APhonesWeekComesInWholeGoesOutAndComesBackEqual)
{
  std::string phone;
  for (const char *l : kPhoneWeek) phone += std::string(l) + "\r\n";
  ASSERT_EQ(ImportFile(Write("phone.vcs", phone), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  auto seen = Seen(node, exporttest::kDemo, "RT-");
  ASSERT_EQ(Titles(seen), (std::vector<std::string>{"RT-Fr\xFChst\xFC" "ck mit J\xFCrgen", "RT-Tag der Stra\xDF" "e",
                                                    "RT-Caf\xE9 \"Zur Post\""}));
  EXPECT_EQ(seen[1].classId, 4) << "a date is a day event";

  // out and in again, twice: Demo's week into Bob's, Bob's into Alice's
  const U32 from = Minutes(2027, 6, 7), to = Minutes(2027, 6, 14);
  auto exportWeek = [&](const OVIAPI_xItemId &who, const char *name) {
    const std::string file = dir.File(name);
    EXPECT_EQ(ExportAgenda(file, who, from, to), 0u);
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string first = exportWeek(exporttest::kDemo, "demo.vcs");
  node.SignIn(302, "bob");
  ASSERT_EQ(ImportFile(Write("to_bob.vcs", first), exporttest::kBob), 1);
  const std::string second = exportWeek(exporttest::kBob, "bob.vcs");
  node.SignIn(301, "alice");
  ASSERT_EQ(ImportFile(Write("to_alice.vcs", second), exporttest::kAlice), 1);
  const std::string third = exportWeek(exporttest::kAlice, "alice.vcs");
  EXPECT_EQ(Titles(Seen(node, exporttest::kAlice, "RT-")), Titles(seen));
  // the texts, times and kinds of the entries are the same each time round;
  // the attendees' paragraph of the description is not added again
  const std::vector<std::string> kept = KeptLines(first);
  EXPECT_EQ(kept.size(), 13u) << first;
  EXPECT_EQ(KeptLines(second), kept) << first << "\n----\n" << second;
  EXPECT_EQ(KeptLines(third), kept) << second << "\n----\n" << third;
  // one attendees' paragraph an entry, the phone's people in it once, and
  // each agenda the entry went through
  const size_t breakfast = third.find("RT-Fr\xFChst");
  ASSERT_NE(breakfast, std::string::npos);
  const std::string entry = third.substr(0, third.find("END:VEVENT", breakfast));
  const std::string tail = entry.substr(entry.rfind("BEGIN:VEVENT"));
  size_t paragraphs = 0;
  for (size_t at = 0; (at = tail.find("The attendees of this event", at)) != std::string::npos; at++) paragraphs++;
  EXPECT_EQ(paragraphs, 1u) << tail;
  for (const char *name : {"J=FCrgen M=FCller", "Ann Lee", "Demo User", "Bob Builder"}) {
    const size_t at = tail.find(name);
    EXPECT_NE(at, std::string::npos) << name << "\n" << tail;
    EXPECT_EQ(tail.find(name, at + 1), std::string::npos) << name << "\n" << tail;
  }

  // libical's reader and python3-vobject read our file's texts
  const icaltest::ReadCalendar read = icaltest::ReadVcs(first);
  ASSERT_TRUE(read.ok) << read.error;
  std::set<std::string> summaries;
  for (const auto &e : read.events) summaries.insert(e.summary);
  EXPECT_EQ(summaries.count("RT-Fr\xFChst\xFC" "ck mit J\xFCrgen"), 1u) << ::testing::PrintToString(summaries);
  std::vector<std::string> lines;
  std::string output;
  const vobjecttest::Result vread = vobjecttest::Read("vcal", dir.File("demo.vcs"), lines, output);
  SKIP_WITHOUT_VOBJECT(vread);
  ASSERT_EQ(vread, vobjecttest::kRead) << output;
  auto has = [&](const std::string &l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(has("VEVENT.SUMMARY|RT-Fr\xFChst\xFC" "ck mit J\xFCrgen")) << output;
  EXPECT_TRUE(has("VEVENT.SUMMARY|RT-Caf\xE9 \"Zur Post\"")) << output;
  bool description = false;
  for (const std::string &l : lines)
    description = description || l.rfind("VEVENT.DESCRIPTION|K\xE4sekuchen = lecker\\nZweite Zeile mit einem", 0) == 0;
  EXPECT_TRUE(description) << output;
}

}  // namespace logic_files_tests

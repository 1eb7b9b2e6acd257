/* The delimited agenda files and the activity reports over the demo node:
** the header rows as bytes, the data row of hand-made records (times of a
** 90-minute meeting, untimed entries, null creators, quotes), the comma file
** of the demo agenda read back by Python's csv module, and the two reports'
** layouts checked line by line against the entries the item cache holds. */
#include <gtest/gtest.h>

#include <stdio.h>

#include <map>
#include <set>

#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_ExportDelimited.h"
#include "VRX_ExportKinds.h"
#include "VRX_ExportReports.h"
#include "VRX_SharedData.h"
#include "support/python_csv.h"
#include "support/write_meeting.h"
#include "apirights.h"
#include "exchange/export/export_env.h"
#include "morvane/mvdate.h"

using namespace exporttest;

namespace {

const char kCommaHeader[] =
    "\"Export Item\",\"Date\",\"Start\",\"End\",\"Duration\",\"Title\",\"Importance\",\"Access\","
    "\"Attendee Count\",\"Owner\",\"Creator\",\"Last Writer\"\n";
const char kTabHeader[] =
    "Export Item\tDate\tStart\tEnd\tDuration\tTitle\tImportance\tAccess\tAttendee Count\tOwner\tCreator\tLast Writer\n";

struct Entry {
  std::string title;
  U32 start, duration;
  unsigned short eventClass;
  bool visible;
};

std::string S(const VRX_String &s) { return s.GetText(); }

struct DelimitedTest : ::testing::Test {
  // a test reads a fixed day: the seeded weeks lie apart from it
  DemoNode node{SeededApart()};
  Prompts prompts;
  TempDir dir;
  void SetUp() override
  {
    SKIP_WITHOUT_NODE(node);
    node.SignIn(300, "demo");
  }
  std::string Name(const OVIAPI_xItemId &who)
  {
    VRX_String n;
    VRX_GenPrefs::FormatItemName(who, *node.db, n);
    return n.GetText();
  }
  /* The entries of the whole calendar the signed-in user sees in detail. */
  std::vector<Entry> Seen(const OVIAPI_xItemId &who)
  {
    std::vector<Entry> out;
    for (const Entry &e : All(who))
      if (e.visible) out.push_back(e);
    return out;
  }
  /* Every entry of the whole calendar, whether its details show or not. */
  std::vector<Entry> All(const OVIAPI_xItemId &who)
  {
    std::vector<Entry> out;
    VRX_XEventMap map(0);
    node.db->GetSharedData()->Download(who, 1, 17000, map, 1);
    map.DoSort(AlwaysEqualCmpFct, VRX_EventTimeCmpFct);
    OVIAPI_xEvInstAttId id;
    VRX_Event *e = nullptr;
    for (bool more = map.GetFirst(id, e); more; more = map.GetNext(id, e)) {
      OVIAPI_Event ev;
      OVIAPI_EventInstance in;
      e->Get(&ev, &in, nullptr);
      unsigned short view = 0, modify = 0;
      e->GetAccessRights(*node.db->GetSharedData(), &view, &modify);
      out.push_back({in.Title[0] ? in.Title : ev.EventTitle, in.StartTime, in.Duration, ev.ClassId, view == 3});
    }
    return out;
  }
  U32 Run(VRX_ExportBase &writer, std::vector<OVIAPI_xItemId> who, std::vector<std::string> files)
  {
    for (const std::string &f : files) prompts.files.push_back(f);
    VRX_XItemSet set;
    for (const OVIAPI_xItemId &w : who) set.Add(w);
    return writer.OutputEventsAndOrTasks(kTransferAllFrom, kTransferAllTo, set, 1, 0);
  }
  std::string Date(U32 utc)
  {
    MV_DATE d;
    UTCTimeToDate(utc, d);
    VRX_String out;
    VRX_GenPrefs::FormatShortDate(d, out);
    return out.GetText();
  }
  std::string Time(U32 utc)
  {
    VRX_String out;
    VRX_GenPrefs::FormatTime(utc, out);
    return out.GetText();
  }
  std::string Span(const Entry &e)
  {
    if (e.eventClass >= 1 && e.eventClass <= 4) return "xx:xx-xx:xx";
    return Time(e.start) + "-" + Time(e.start + e.duration);
  }
};

/* 9:00 local time on 17 December 2026, in UTC minutes. */
U32 NineOClock()
{
  MV_DATE d;
  MV_DateSet(&d, 17, 11, 2026);
  U32 local = 0;
  DateToLocalTime(d, local);
  return LocalToUTC(local + 9 * 60);
}

TEST_F(DelimitedTest, HeaderRowsAreTheTwelveTitlesQuotedOrTabbed)
{
  VRX_ExportDelComma comma(*node.db);
  VRX_ExportDelTab tab(*node.db);
  OVIAPI_xItemId who = kDemo;
  const std::string files[] = {dir.File("comma.csv"), dir.File("tab.txt")};
  VRX_ExportDelTab *writers[] = {&comma, &tab};
  for (int i = 0; i < 2; i++) {
    prompts.files.push_back(files[i]);
    ASSERT_EQ(writers[i]->OpenConnection(who), 0u);
    EXPECT_EQ(writers[i]->PutInitialData(), 1);
    ASSERT_EQ(writers[i]->CloseConnection(), 0u);
  }
  EXPECT_EQ(FileText(files[0]), kCommaHeader);
  EXPECT_EQ(FileText(files[1]), kTabHeader);
}

TEST_F(DelimitedTest, DataRowsOfTimedAndUntimedEntries)
{
  OVIAPI_Event ev = {};
  OVIAPI_EventInstance in = {};
  ev.xOwner = kAlice;
  ev.xCreator = kBob;
  ev.LastWriter = kDemo;
  ev.ClassId = 0;
  ev.ImportanceLevel = 1;
  ev.Security = 1;
  strcpy(ev.EventTitle, "Budget \"Q1\", draft");
  in.StartTime = NineOClock();
  in.Duration = 90;
  in.AttendeesCount = 4;
  VRX_ExportDelTab tab(*node.db);
  VRX_ExportDelComma comma(*node.db);
  const std::string date = Date(in.StartTime), start = Time(in.StartTime), end = Time(in.StartTime + 90);
  EXPECT_NE(end.find("10:30"), std::string::npos) << end;
  VRX_String row;
  tab.BuildEventRow(kDemo, ev, in, row);
  EXPECT_EQ(S(row), Name(kDemo) + "\t" + date + "\t" + start + "\t" + end + "\t90\tBudget \"Q1\", draft\tHigh\t" +
                        "Confidential\t4\t" + Name(kAlice) + "\t" + Name(kBob) + "\t" + Name(kDemo));
  comma.BuildEventRow(kDemo, ev, in, row);
  EXPECT_EQ(S(row), "\"" + Name(kDemo) + "\",\"" + date + "\",\"" + start + "\",\"" + end +
                        "\",\"90\",\"Budget \"\"Q1\"\", draft\",\"High\",\"Confidential\",\"4\",\"" + Name(kAlice) +
                        "\",\"" + Name(kBob) + "\",\"" + Name(kDemo) + "\"");

  // a day event: no times; the instance's own title; unknown levels; no creator or writer
  ev.ClassId = 4;
  ev.ImportanceLevel = 7;
  ev.Security = 9;
  ev.xCreator = OVIAPI_xItemId{0, 0};
  ev.LastWriter = OVIAPI_xItemId{0, 0};
  strcpy(in.Title, "Offsite");
  tab.BuildEventRow(kDemo, ev, in, row);
  EXPECT_EQ(S(row), Name(kDemo) + "\t" + date + "\t-\t-\t-\tOffsite\tNormal\tNormal\t4\t" + Name(kAlice) + "\t\t");
  comma.BuildEventRow(kDemo, ev, in, row);
  EXPECT_EQ(S(row), "\"" + Name(kDemo) + "\",\"" + date + "\",\"-\",\"-\",\"-\",\"Offsite\",\"Normal\",\"Normal\",\"4\",\"" +
                        Name(kAlice) + "\",\"\",\"\"");
  for (unsigned short cls : {1, 2, 3}) {
    ev.ClassId = cls;
    tab.BuildEventRow(kDemo, ev, in, row);
    EXPECT_NE(S(row).find("\t-\t-\t-\t"), std::string::npos) << cls;
  }
}

TEST_F(DelimitedTest, ATabOrALineBreakInATitleLeavesTheTabRecordWhole)
{
  OVIAPI_Event ev = {};
  OVIAPI_EventInstance in = {};
  ev.xOwner = kAlice;
  ev.ClassId = 4;
  in.StartTime = NineOClock();
  struct { const char *title, *written; } rows[] = {
      {"Plan\tand do", "Plan and do"},
      {"Line one\nline two", "Line one line two"},
      {"Line one\r\nline two\rthree", "Line one line two three"},
  };
  VRX_ExportDelTab tab(*node.db);
  for (const auto &r : rows) {
    strcpy(in.Title, r.title);
    VRX_String row;
    tab.BuildEventRow(kDemo, ev, in, row);
    const std::string text = S(row);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << r.title;
    size_t tabs = 0;
    for (char c : text) tabs += c == '\t';
    EXPECT_EQ(tabs, 11u) << text;
    EXPECT_NE(text.find(std::string("\t") + r.written + "\t"), std::string::npos) << text;
  }
}

/* The rows Python's csv module reads from the file. */
std::vector<std::vector<std::string>> PythonRows(const std::string &file, const char *dialect)
{
  return PythonCsvRows(file, std::string("import csv,sys\n"
                                         "with open(sys.argv[1], newline='', encoding='latin-1') as f:\n"
                                         "  for r in csv.reader(f, ") +
                                 dialect +
                                 "):\n"
                                 "    sys.stdout.write('\\x1f'.join(r) + '\\x1e')\n");
}

TEST_F(DelimitedTest, PythonReadsTheCommaFileWithTheSameFields)
{
  const std::vector<Entry> seen = Seen(kDemo);
  ASSERT_FALSE(seen.empty());
  for (const char *dialect : {"", "delimiter='\\t', quoting=csv.QUOTE_NONE"}) {
    const bool comma = dialect[0] == '\0';
    std::unique_ptr<VRX_ExportBase> writer(
        VRX_ExportKinds().NewWriter(comma ? kTransferCommaAgenda : kTransferTabAgenda, *node.db, nullptr, nullptr));
    ASSERT_TRUE(writer);
    const std::string file = dir.File(comma ? "demo.csv" : "demo.txt");
    ASSERT_EQ(Run(*writer, {kDemo}, {file}), 0u);
    const std::string text = FileText(file);
    EXPECT_EQ(text.find('\r'), std::string::npos) << "LF ends only";
    EXPECT_EQ(text.substr(0, strlen(comma ? kCommaHeader : kTabHeader)), comma ? kCommaHeader : kTabHeader);
    const std::vector<std::vector<std::string>> rows = PythonRows(file, dialect);
    ASSERT_EQ(rows.size(), seen.size() + 1) << text;
    for (size_t i = 0; i < seen.size(); i++) {
      const std::vector<std::string> &r = rows[i + 1];
      ASSERT_EQ(r.size(), 12u) << i;
      const Entry &e = seen[i];
      const bool untimed = e.eventClass >= 1 && e.eventClass <= 4;
      EXPECT_EQ(r[0], Name(kDemo));
      EXPECT_EQ(r[1], Date(e.start));
      EXPECT_EQ(r[2], untimed ? "-" : Time(e.start));
      EXPECT_EQ(r[3], untimed ? "-" : Time(e.start + e.duration));
      EXPECT_EQ(r[4], untimed ? "-" : std::to_string(e.duration));
      EXPECT_EQ(r[5], e.title);
    }
  }
}

TEST_F(DelimitedTest, ByPersonListsEachParticipantThenABlankLine)
{
  const std::vector<Entry> seen = Seen(kDemo);
  ASSERT_FALSE(seen.empty());
  VRX_ExportByItem writer(*node.db);
  const std::string file = dir.File("demo.txt");
  ASSERT_EQ(Run(writer, {kDemo}, {file}), 0u);
  std::string want = Name(kDemo) + "\n";
  bool untimed = false;
  for (const Entry &e : seen) {
    want += "   " + Date(e.start) + "   " + Span(e) + "   " + e.title + "\n";
    untimed = untimed || (e.eventClass >= 1 && e.eventClass <= 4);
  }
  want += "\n";
  EXPECT_EQ(FileText(file), want);
  EXPECT_TRUE(untimed) << "the demo agenda has day events";
  EXPECT_NE(want.find("xx:xx-xx:xx"), std::string::npos);
}

TEST_F(DelimitedTest, ByDateGroupsTheDaysThenThePeople)
{
  // participants in set order under each date, entries in start order; a
  // participant whose entries of a day are all hidden still gets his line
  // (bob lets demo see the times of his entries, not their details)
  node.SignIn(302, "bob");
  OVIAPI_ItemSecurity times;
  memset(&times, 0, sizeof times);
  times.Key.xGrantor = kBob;
  times.Key.xGrantee = kDemo;
  times.Key.Type = 1;
  times.Field1 = 0x55;
  ASSERT_EQ(SecurityCreate(node.db->GetSession(), 0, &times), 0u);
  // a day of bob's own, a month on, whatever day the seed laid the others on
  const U32 month = (U32)((time(nullptr) - 662688000) / 86400 + 30) * 1440 + 600;
  OVIAPI_xEvendId own = WriteMeeting(*node.db, "Bob's dentist", month, 45, {kBob});
  ASSERT_NE(own.EventId, 0u) << "bob's own entry not written";
  node.SignIn(300, "demo");
  VRX_XItemSet set;
  set.Add(kBob);
  set.Add(kDemo);
  std::vector<OVIAPI_xItemId> who;
  OVIAPI_xItemId id;
  for (bool more = set.GetFirst(id); more; more = set.GetNext(id)) who.push_back(id);
  std::map<U16, std::map<size_t, std::vector<Entry>>> byDay;
  bool alone = false;
  for (size_t i = 0; i < who.size(); i++)
    for (const Entry &e : All(who[i])) {
      MV_DATE d;
      UTCTimeToDate(e.start, d);
      U16 day = 0;
      MV_DateGetDayId(&d, &day);
      byDay[day][i].push_back(e);
    }
  ASSERT_GE(byDay.size(), 2u);
  VRX_ExportASCIIByDate writer(*node.db);
  const std::string file = dir.File("bydate.txt");
  prompts.files.push_back(file);
  ASSERT_EQ(writer.OutputEventsAndOrTasks(kTransferAllFrom, kTransferAllTo, set, 1, 0), 0u);
  EXPECT_EQ(prompts.initials.size(), 1u) << "one file for everybody";
  std::string want;
  for (const auto &day : byDay) {
    want += Date(day.second.begin()->second.front().start) + "\n";
    for (const auto &person : day.second) {
      want += "   " + Name(who[person.first]) + "\n";
      bool shown = false;
      for (const Entry &e : person.second)
        if (e.visible) {
          want += "      " + Span(e) + "   " + e.title + "\n";
          shown = true;
        }
      alone = alone || !shown;
    }
  }
  EXPECT_EQ(FileText(file), want);
  EXPECT_TRUE(alone) << "the demo node has a day with only hidden entries of bob's";
}

TEST_F(DelimitedTest, ByDateWithoutEntriesIsAnEmptyFileAndSuccess)
{
  VRX_ExportASCIIByDate writer(*node.db);
  const std::string file = dir.File("empty.txt");
  prompts.files.push_back(file);
  VRX_XItemSet set;
  set.Add(kDemo);
  // a day in 1996, long before the demo's entries
  EXPECT_EQ(writer.OutputEventsAndOrTasks(LocalToUTC(2190 * 1440), LocalToUTC(2190 * 1440 + 1439), set, 1, 0), 0u);
  ASSERT_TRUE(Exists(file));
  EXPECT_EQ(FileText(file), "");
  // the by-person report of nothing is the framework's nothing exported
  VRX_ExportByItem person(*node.db);
  prompts.files.push_back(dir.File("none.txt"));
  EXPECT_EQ(person.OutputEventsAndOrTasks(LocalToUTC(2190 * 1440), LocalToUTC(2190 * 1440 + 1439), set, 1, 0),
            VRX_ExportBase::eNothing);
  EXPECT_FALSE(Exists(dir.File("none.txt")));
  // a cancelled file choice writes nothing
  VRX_ExportASCIIByDate cancelled(*node.db);
  EXPECT_EQ(cancelled.OutputEventsAndOrTasks(kTransferAllFrom, kTransferAllTo, set, 1, 0), VRX_ExportBase::eNoFile);
}

}  // namespace

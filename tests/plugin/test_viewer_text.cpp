/* The viewer's texts and bytes: quoted-printable and white-space clean-up,
** the details of a decoded item, local times, the memory stream, and the
** viewer's own vCalendar writer, against bytes written out here. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>
#include <vector>

#include "BStream.h"
#include "MiscUtil.h"
#include "UTreeUtil.h"
#include "vcalgen.h"
#include "vcalptin.h"

namespace {

/* Local time in a zone of the test's choice while the object lives. */
struct Zone {
  std::string old;
  bool had;
  explicit Zone(const char *tz)
  {
    const char *o = getenv("TZ");
    had = o != nullptr;
    if (had) old = o;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~Zone()
  {
    if (had)
      setenv("TZ", old.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
};

std::string QP(const char *in, int drop)
{
  std::string s(in);
  std::vector<char> buf(s.begin(), s.end());
  buf.push_back(0);
  UMisc::StripQuotedPrintable(buf.data(), drop);
  return buf.data();
}

TEST(ViewerText, QuotedPrintable)
{
  struct Case {
    const char *in;
    int drop;
    const char *out;
  } cases[] = {
      {"Dear=20John=0D=0A", 1, "Dear John\r"},
      {"Dear=20John=0D=0A", 0, "Dear John\r\n"},
      {"a=3db", 1, "a3db"},
      {"a=3Db", 1, "a=b"},
      {"x=\r\ny", 1, "xy"},
      {"plain text", 1, "plain text"},
      {"end=", 1, "end"},
      {"end=4", 1, "end4"},
      {"=41=42=43", 0, "ABC"},
      {"=G1", 0, "G1"},
      {"", 1, ""},
  };
  for (const Case &c : cases) EXPECT_EQ(QP(c.in, c.drop), c.out) << c.in;
  UMisc::StripQuotedPrintable(nullptr, 1);
}

TEST(ViewerText, HexPairs)
{
  char out = 0;
  EXPECT_TRUE(EvaluateHexDblChar("7F", out));
  EXPECT_EQ(out, 0x7F);
  EXPECT_FALSE(EvaluateHexDblChar("7f", out));
  EXPECT_EQ(out, '!');
  EXPECT_FALSE(EvaluateHexDblChar("G0", out));
  EXPECT_EQ(out, '!');
}

TEST(ViewerText, LeadingWhiteSpace)
{
  char a[] = "   Lunch", b[] = "Lunch", c[] = " \t\r\n\v\fX y ", d[] = "  ";
  stripLeadingWhiteSpace(a);
  stripLeadingWhiteSpace(b);
  stripLeadingWhiteSpace(c);
  stripLeadingWhiteSpace(d);
  EXPECT_STREQ(a, "Lunch");
  EXPECT_STREQ(b, "Lunch");
  EXPECT_STREQ(c, "X y ");
  EXPECT_STREQ(d, "");
  stripLeadingWhiteSpace(nullptr);
}

TEST(ViewerText, OffsetTakesTheDate)
{
  // At any moment of the day the offset is the zone's whole offset: with
  // +14:00 and -11:00 the local date differs from UTC's for part of it.
  {
    Zone z("XST-14");
    EXPECT_EQ(CalcSystemTimeToUTCOffsetInMinutes(), 14 * 60);
  }
  {
    Zone z("YST11");
    EXPECT_EQ(CalcSystemTimeToUTCOffsetInMinutes(), -11 * 60);
  }
  {
    Zone z("UTC0");
    EXPECT_EQ(CalcSystemTimeToUTCOffsetInMinutes(), 0);
  }
}

/* Minutes from 1 January 1991 00:00 UTC. */
unsigned long Minutes(int year, int month, int day, int hour, int minute)
{
  struct tm t = {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return static_cast<unsigned long>((timegm(&t) - 662688000L) / 60);
}

TEST(ViewerText, FormatsInLocalTime)
{
  Zone z("XST-2");
  setlocale(LC_TIME, "C");
  char *both = UMisc::FormatDateTimeTogether(Minutes(2026, 12, 17, 23, 30), 3);
  char *date = UMisc::FormatDateTimeTogether(Minutes(2026, 12, 17, 23, 30), 1);
  char *time = UMisc::FormatDateTimeTogether(Minutes(2026, 12, 17, 23, 30), 2);
  ASSERT_NE(both, nullptr);
  EXPECT_STREQ(both, "01:30:00 , 12/18/26") << "two hours east: the next day";
  EXPECT_STREQ(date, "12/18/26");
  EXPECT_STREQ(time, "01:30:00");
  EXPECT_EQ(UMisc::FormatDateTimeTogether(0, 0), nullptr);
  EXPECT_EQ(UMisc::FormatDateTimeTogether(0, 4), nullptr);
  free(both), free(date), free(time);
}

/* A time shown with the offset of its own date, whatever the offset of the
** day it is shown on: summer and winter times of Berlin, in either season. */
TEST(ViewerText, FormatsEachTimeWithItsOwnDatesOffset)
{
  Zone z("CET-1CEST,M3.5.0,M10.5.0/3");
  setlocale(LC_TIME, "C");
  const struct {
    unsigned long at;
    const char *want;
  } cases[] = {
      {Minutes(2027, 1, 15, 9, 0), "10:00:00 , 01/15/27"},
      {Minutes(2027, 7, 15, 9, 0), "11:00:00 , 07/15/27"},
      {Minutes(2027, 3, 28, 0, 59), "01:59:00 , 03/28/27"},   // just before the change
      {Minutes(2027, 3, 28, 1, 0), "03:00:00 , 03/28/27"},    // the hour after it
  };
  for (const auto &c : cases) {
    char *text = UMisc::FormatDateTimeTogether(c.at, 3);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, c.want);
    free(text);
  }
}

/* A decoded record of the kind given, with the fields of the test. */
struct Param {
  vcal_param p;
  Param(U16 type, U16 categories)
  {
    memset(&p, 0, sizeof p);
    p.vCalType = type;
    p.Categories = categories;
  }
  ~Param()
  {
    free(p.Summary), free(p.Description), free(p.Location);
  }
  void Summary(const char *s) { p.Summary = strdup(s), p.Pflag.vFlag_Summary = 1; }
  void Description(const char *s) { p.Description = strdup(s), p.Pflag.vFlag_Description = 1; }
  void Location(const char *s) { p.Location = strdup(s), p.Pflag.vFlag_Location = 1; }
  void Start(unsigned long t) { p.Dtstart = static_cast<OVIAPI_TIME>(t), p.Pflag.vFlag_Dtstart = 1; }
  void End(unsigned long t) { p.Dtend = static_cast<OVIAPI_TIME>(t), p.Pflag.vFlag_Dtend = 1; }
  void Due(unsigned long t) { p.Due = static_cast<OVIAPI_TIME>(t), p.Pflag.vFlag_Due = 1; }
  std::pair<std::string, std::string> Details()
  {
    char *title = nullptr, *details = nullptr;
    GetDetailsFromParam(&p, &title, &details);
    std::pair<std::string, std::string> out(title ? title : "<none>", details ? details : "<none>");
    free(title), free(details);
    return out;
  }
};

TEST(ViewerText, DetailsOfEachKind)
{
  Zone z("UTC0");
  setlocale(LC_TIME, "C");
  const unsigned long s = Minutes(2026, 12, 17, 9, 0), e = Minutes(2026, 12, 17, 10, 30);
  {
    Param m(2, 0);
    m.Summary("Review");
    m.Location("Room 4");
    m.Start(s), m.End(e);
    auto d = m.Details();
    EXPECT_EQ(d.first, "Review");
    EXPECT_EQ(d.second, "Start: 09:00:00 , 12/17/26\nEnd:   10:30:00 , 12/17/26\n\nLocation: Room 4");
  }
  {
    Param note(2, 3);
    note.Summary("Call Bo");
    note.Description("Call Bo about the van");
    note.Location("Desk");
    note.Start(s), note.End(e);
    auto d = note.Details();
    EXPECT_EQ(d.first, "Call Bo about the van") << "the description before the summary";
    EXPECT_EQ(d.second, "Date: 12/17/26\n");
  }
  {
    Param day(2, 4);
    day.Start(s);
    EXPECT_EQ(day.Details().second, "Date: 12/17/26\n");
  }
  {
    Param holiday(2, 1);
    holiday.Start(s), holiday.End(Minutes(2026, 12, 18, 0, 0));
    holiday.Location("Home");
    auto d = holiday.Details();
    EXPECT_EQ(d.first, "Untitled");
    EXPECT_EQ(d.second, "Start: 12/17/26\nEnd:   12/18/26\n\n");
  }
  {
    Param task(3, 0);
    task.Summary("Report");
    task.Location("Office");
    task.Start(s), task.Due(e);
    EXPECT_EQ(task.Details().second, "Start: 09:00:00 , 12/17/26\nDue:   10:30:00 , 12/17/26\n\n");
  }
  {
    Param bare(2, 0);
    EXPECT_EQ(bare.Details(), std::make_pair(std::string("Untitled"), std::string("<none>")));
  }
  char *title = nullptr, *details = nullptr;
  GetDetailsFromParam(nullptr, &title, &details);
  EXPECT_EQ(title, nullptr);
  EXPECT_EQ(details, nullptr);
}

TEST(ViewerStream, ReadsExactlyItsBytes)
{
  char data[] = {'a', 0, 'c'};
  BStream s(data, 3, kStreamRead, 1024);
  U8 byte = 0;
  std::string got;
  while (BStream::GetCharFromStream(&s, &byte) == 0) got += static_cast<char>(byte);
  EXPECT_EQ(got, std::string("a\0c", 3));
  EXPECT_EQ(BStream::GetCharFromStream(&s, &byte), BSTREAM_END_OF_DATA);
  EXPECT_EQ(BStream::GetCharFromStream(&s, &byte), BSTREAM_END_OF_DATA);
  EXPECT_EQ(BStream::GetCharFromStream(nullptr, &byte), BSTREAM_NO_STREAM);
  EXPECT_EQ(BStream::PutCharIntoBuffer(&s, 'x'), BSTREAM_NO_STREAM) << "a read stream takes nothing";
  BStream empty(nullptr, 0, kStreamRead, 1);
  EXPECT_EQ(BStream::GetCharFromStream(&empty, &byte), BSTREAM_END_OF_DATA);
}

TEST(ViewerStream, WritesGrowByTheirStep)
{
  BStream s(kStreamWrite, 4);
  for (char c : std::string("abcdefghij")) ASSERT_EQ(BStream::PutCharIntoBuffer(&s, c), 0u);
  EXPECT_EQ(s.GetDataLength(), 10);
  ASSERT_EQ(BStream::PutDataIntoBuffer(&s, "0123456789ABCDEF", 16), 0u);
  ASSERT_EQ(BStream::PutDataIntoBuffer(&s, "", 0), 0u);
  char *copy = s.CopyBuffer(nullptr);
  EXPECT_EQ(std::string(copy, static_cast<size_t>(s.GetDataLength())), "abcdefghij0123456789ABCDEF");
  free(copy);
  EXPECT_EQ(BStream::PutCharIntoBuffer(nullptr, 'x'), BSTREAM_NO_STREAM);
  // A block exactly as large as the free space still grows the buffer.
  BStream exact(nullptr, 8, kStreamWrite, 8);
  ASSERT_EQ(BStream::PutDataIntoBuffer(&exact, "12345678", 8), 0u);
  ASSERT_EQ(BStream::PutCharIntoBuffer(&exact, '9'), 0u);
  char out[9];
  exact.CopyBuffer(out);
  EXPECT_EQ(std::string(out, 9), "123456789");
}

/* A parse tree of the text, through the viewer's memory stream. */
struct Tree {
  rootPTree *tree = nullptr;
  MVBOOL hasVersion = MV_FALSE;
  char version[9] = {};
  ERRCODE rc;
  explicit Tree(const std::string &text)
  {
    std::string copy = text;
    BStream s(&copy[0], static_cast<long>(copy.size()), kStreamRead, 1024);
    char *errors = nullptr, *warnings = nullptr;
    rc = vCal_ParseTreeFromStreamGet(&tree, &s, BStream::GetCharFromStream, &errors, &warnings, nullptr, nullptr,
                                     &hasVersion, version, nullptr);
    free(errors), free(warnings);
  }
  ~Tree()
  {
    if (tree) DestroyParseTree(&tree);
  }
  std::string Write(const char *v, ERRCODE *result = nullptr)
  {
    BStream out(kStreamWrite, 4096);
    ERRCODE r = UTreeUtil::vCal_ParseTreeToStreamPut(tree, &out, BStream::PutCharIntoBuffer, v, nullptr);
    if (result) *result = r;
    char *bytes = out.CopyBuffer(nullptr);
    std::string s(bytes, static_cast<size_t>(out.GetDataLength()));
    free(bytes);
    return s;
  }
};

const char kThree[] =
    "BEGIN:VCALENDAR\r\n"
    "TZ:+01:00\r\n"
    "BEGIN:VEVENT\r\nSUMMARY:One\r\nDTSTART:20261214T090000Z\r\nDTEND:20261214T100000Z\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nSUMMARY:Two\r\nDTSTART:20261215T090000Z\r\nDTEND:20261215T100000Z\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nSUMMARY:Three\r\nDTSTART:20261216T090000Z\r\nDTEND:20261216T100000Z\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

TEST(ViewerWriter, TheSecondOfThreeEvents)
{
  Tree t(kThree);
  ASSERT_EQ(t.rc, 0u);
  EXPECT_FALSE(t.hasVersion);
  int i = 0;
  for (vEventPTree *e = UTreeUtil::GetFirstEvent(t.tree); e; e = UTreeUtil::GetNextEvent(e), i++)
    e->IsEventCorrect = i == 1;
  EXPECT_EQ(i, 3);
  ERRCODE rc = 1;
  EXPECT_EQ(t.Write("1.0", &rc),
            "BEGIN:VCALENDAR\r\n"
            "PRODID:-//VR&X\r\n"
            "TZ:+01:00\r\n"
            "VERSION:1.0\r\n"
            "BEGIN:VEVENT\r\nSUMMARY:Two\r\nDTSTART:20261215T090000Z\r\nDTEND:20261215T100000Z\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n");
  EXPECT_EQ(rc, 0u);
}

TEST(ViewerWriter, OneLineEndAfterReadingLinesWithTheirs)
{
  // Lines read with CR LF, LF and lone CR ends, trailing blanks, folded:
  // each comes out ended by exactly one CR LF.
  Tree t("BEGIN:VCALENDAR\nVERSION:1.0  \r"
         "BEGIN:VTODO\r\nSUMMARY:Long\r\n  title\r\nDUE:20261218T170000Z \r\n\r\nEND:VTODO\n"
         "END:VCALENDAR");
  ASSERT_EQ(t.rc, 0u);
  std::string out = t.Write(t.version);
  for (size_t at = out.find('\r'); at != std::string::npos; at = out.find('\r', at + 1))
    EXPECT_EQ(out.compare(at, 2, "\r\n"), 0) << out;
  EXPECT_EQ(out.find("\r\r"), std::string::npos);
  EXPECT_EQ(out.find("\n\n"), std::string::npos);
  EXPECT_NE(out.find("BEGIN:VTODO\r\nSUMMARY:Long"), std::string::npos) << out;
  EXPECT_NE(out.find("DUE:20261218T170000Z\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"), std::string::npos) << out;
}

TEST(ViewerWriter, ArgumentChecks)
{
  Tree t(kThree);
  BStream out(kStreamWrite, 16);
  auto put = BStream::PutCharIntoBuffer;
  EXPECT_EQ(UTreeUtil::vCal_ParseTreeToStreamPut(nullptr, &out, put, "1.0", nullptr), 95771u);
  EXPECT_EQ(UTreeUtil::vCal_ParseTreeToStreamPut(t.tree, nullptr, put, "1.0", nullptr), 95781u);
  EXPECT_EQ(UTreeUtil::vCal_ParseTreeToStreamPut(t.tree, &out, nullptr, "1.0", nullptr), 95783u);
  EXPECT_EQ(UTreeUtil::vCal_ParseTreeToStreamPut(t.tree, &out, put, nullptr, nullptr), 95790u);
  EXPECT_EQ(UTreeUtil::vCal_ParseTreeToStreamPut(t.tree, &out, put, "", nullptr), 95790u);
  EXPECT_EQ(out.GetDataLength(), 0) << "nothing written";
  rootPTree *empty = nullptr;
  ASSERT_EQ(vCal_CreateParseTree(&empty), 0u);
  EXPECT_EQ(UTreeUtil::vCal_ParseTreeToStreamPut(empty, &out, put, "1.0", nullptr), 95753u);
  DestroyParseTree(&empty);
  // A put function that fails stops at its line with its code.
  int left = 20;
  struct Counter {
    int *left;
  } counter{&left};
  auto failing = [](void *s, char) -> U32 { return --*static_cast<Counter *>(s)->left < 0 ? 95785u : 0u; };
  EXPECT_EQ(UTreeUtil::vCal_ParseTreeToStreamPut(t.tree, &counter, failing, "1.0", nullptr), 95785u);
}

TEST(ViewerTree, WalksOnlyTheFirstCalendar)
{
  Tree t("BEGIN:VCALENDAR\r\nVERSION:1.0\r\n"
         "BEGIN:VTODO\r\nSUMMARY:T1\r\nEND:VTODO\r\n"
         "BEGIN:VEVENT\r\nSUMMARY:E1\r\nDTSTART:20261214T090000Z\r\nDTEND:20261214T100000Z\r\nEND:VEVENT\r\n"
         "END:VCALENDAR\r\n"
         "BEGIN:VCALENDAR\r\nVERSION:1.0\r\n"
         "BEGIN:VEVENT\r\nSUMMARY:E2\r\nDTSTART:20261215T090000Z\r\nDTEND:20261215T100000Z\r\nEND:VEVENT\r\n"
         "END:VCALENDAR\r\n");
  ASSERT_EQ(t.rc, 0u);
  int events = 0, todos = 0;
  for (vEventPTree *e = UTreeUtil::GetFirstEvent(t.tree); e; e = UTreeUtil::GetNextEvent(e)) events++;
  for (vTodoPTree *d = UTreeUtil::GetFirstTodo(t.tree); d; d = UTreeUtil::GetNextTodo(d)) todos++;
  EXPECT_EQ(events, 1);
  EXPECT_EQ(todos, 1);
  EXPECT_EQ(UTreeUtil::GetFirstEvent(nullptr), nullptr);
  EXPECT_EQ(UTreeUtil::GetNextTodo(nullptr), nullptr);
}

}  // namespace

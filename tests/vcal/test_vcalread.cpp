/* The reader: real-world files, every message and result code from a small
** fixture, line ends, folding, soft line breaks, progress and arguments. */
#include <gtest/gtest.h>

#include "support/crlf.h"

#include <stdio.h>
#include <string.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

#include "vcalcheck.h"
#include "vcaldecode.h"
#include "vcalrcur.h"
#include "vcaltest.h"

namespace {

const char *kOffice =
    "BEGIN:VCALENDAR\n"
    "PRODID:-//Example Corp//Calendar 2.1//EN\n"
    "VERSION:1.0\n"
    "TZ:-05:00\n"
    "DAYLIGHT:TRUE;-04;19980405T020000;19981025T020000;EST;EDT\n"
    "BEGIN:VEVENT\n"
    "DTSTART:19980112T140000Z\n"
    "DTEND:19980112T150000Z\n"
    "SUMMARY:Weekly staff meeting\n"
    "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Agenda:=0D=0A1. Budget=0D=0A2. Hiring plan f=\n"
    "or the second quarter\n"
    "LOCATION:Room 4\n"
    "CATEGORIES:MEETING;BUSINESS\n"
    "CLASS:PUBLIC\n"
    "ATTENDEE;ROLE=OWNER;STATUS=CONFIRMED:John Smith <jsmith@host.com>\n"
    "ATTENDEE;ROLE=ATTENDEE;STATUS=NEEDS ACTION:Mary Jones <mj@host.com>\n"
    "RRULE:W1 MO #10\n"
    "EXDATE:19980126T140000Z\n"
    "AALARM:19980112T135000Z;PT5M;2;\n"
    "DALARM:19980112T135500Z\n"
    "PRIORITY:2\n"
    "END:VEVENT\n"
    "\n"
    "BEGIN:VEVENT\n"
    "DTSTART:19980214T190000\n"
    "DTEND:19980214T220000\n"
    "SUMMARY:Dinner with a long summary that the sending program has\n"
    "  folded onto a second line\n"
    "CATEGORIES:PERSONAL;SPECIAL OCCASION\n"
    "X-VENDOR-COLOR:red\n"
    "END:VEVENT\n"
    "BEGIN:VTODO\n"
    "DUE:19980120T170000Z\n"
    "SUMMARY:Send the quarterly report\n"
    "PRIORITY:1\n"
    "STATUS:NEEDS ACTION\n"
    "END:VTODO\n"
    "BEGIN:VTODO\n"
    "SUMMARY:Book flights\n"
    "CLASS:PRIVATE\n"
    "DALARM:19980115T090000Z\n"
    "END:VTODO\n"
    "END:VCALENDAR\n";

TEST(VcalReadFile, OfficeCalendarWithCrLfLines)
{
    ReadResult r;
    readText(hvtest::Crlf(kOffice), r);
    ASSERT_EQ(r.rc, 0u) << r.errors << r.warnings;
    EXPECT_FALSE(r.hadErrors);
    EXPECT_FALSE(r.hadWarnings);
    EXPECT_TRUE(r.hasVersion);
    EXPECT_STREQ(r.version, "1.0");
    ASSERT_NE(r.tree, nullptr);
    EXPECT_EQ(r.tree->TotalvCalRead, 1);
    EXPECT_EQ(r.tree->TotalvCalgood, 1);
    EXPECT_EQ(r.tree->TotalvEventRead, 2);
    EXPECT_EQ(r.tree->TotalvEventgood, 2);
    EXPECT_EQ(r.tree->TotalvTodoRead, 2);
    EXPECT_EQ(r.tree->TotalvTodogood, 2);
    vCalPTree *cal = r.tree->vCalPtr;
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->NextVCalPtr, nullptr);
    EXPECT_EQ(cal->TotalvEvent, 2);
    EXPECT_EQ(cal->TotalvTodo, 2);
    EXPECT_EQ(joinProps(cal->PropertyNodePtr),
              "PRODID:-//Example Corp//Calendar 2.1//EN\r\r|VERSION:1.0\r\r|TZ:-05:00\r\r|"
              "DAYLIGHT:TRUE;-04;19980405T020000;19981025T020000;EST;EDT\r\r|");
    EXPECT_TRUE(cal->Pflag.vFlag_ProdId && cal->Pflag.vFlag_Version && cal->Pflag.vFlag_TZ &&
                cal->Pflag.vFlag_DayLight);

    vEventPTree *ev = cal->vEventPtr;
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(ev->TotalNoProperty, 14);   /* logical lines */
    const vCalPropertyNode *desc = ev->PropertyNodePtr->NextPropertyPtr->NextPropertyPtr->NextPropertyPtr;
    EXPECT_EQ(desc->TokenId, VCAL_TOK_DESCRIPTION);
    EXPECT_STREQ(desc->PropertyStr,
                 "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Agenda:=0D=0A1. Budget=0D=0A2. Hiring plan for the second quarter\r\r");
    vEventPTree *ev2 = ev->NextvEventNode;
    ASSERT_NE(ev2, nullptr);
    EXPECT_STREQ(ev2->PropertyNodePtr->NextPropertyPtr->NextPropertyPtr->PropertyStr,
                 "SUMMARY:Dinner with a long summary that the sending program has  folded onto a second line\r\r");
    EXPECT_TRUE(ev2->Pflag.vFlag_X_);
    ASSERT_NE(cal->vTodoPtr, nullptr);
    ASSERT_NE(cal->vTodoPtr->NextvTodoNode, nullptr);
    EXPECT_EQ(cal->vTodoPtr->NextvTodoNode->NextvTodoNode, nullptr);

    /* the calendar's offset and the first event decoded */
    char *daylight = nullptr;
    S16 offset = 0;
    ASSERT_EQ(GetDayLightTZ(cal->PropertyNodePtr, &daylight, &offset), 0u);
    EXPECT_EQ(offset, -300);
    EXPECT_STREQ(daylight, "EST;-04;EDT");
    vcal_param rec;
    memset(&rec, 0, sizeof(rec));
    ASSERT_EQ(ChangeFormatPTreeToOlvek(ev, VCAL_TYPE_EVENT, &rec, daylight, offset), 0u);
    EXPECT_STREQ(rec.Summary, "Weekly staff meeting");
    EXPECT_STREQ(rec.Description, "Agenda:\n1. Budget\n2. Hiring plan for the second quarter");
    EXPECT_STREQ(rec.Attendee, "John Smith <jsmith@host.com>\nMary Jones <mj@host.com>");
    EXPECT_EQ(rec.Class, 3u);
    EXPECT_EQ(rec.Priority, 1u);
    EXPECT_EQ(rec.Dtend - rec.Dtstart, 60u);
    EXPECT_TRUE(VerifyPropertyForOlvekCompatibility(&rec, nullptr, VCAL_TYPE_EVENT));
    HLIST inst = nullptr;
    ASSERT_EQ(GetRecurTimeList(&inst, &rec.Pflag, rec.Rrule, rec.Xrule, rec.Rdate.NextDate,
                               rec.Exdate.NextDate, rec.Dtstart % 1440, rec.Dtend - rec.Dtstart, 0), 0u);
    U32 n = 0;
    MV_ListGetElemNum(inst, &n);
    EXPECT_EQ(n, 9u);   /* ten Mondays less the excluded 26 January */
    MV_ListDestroy(&inst);
    MV_ListDestroy(&rec.Rrule);
    vCal_FreePropertyParam(&rec);
    free(daylight);

    /* the second event's local times take the calendar's offset */
    memset(&rec, 0, sizeof(rec));
    ASSERT_EQ(ChangeFormatPTreeToOlvek(ev2, VCAL_TYPE_EVENT, &rec, nullptr, offset), 0u);
    EXPECT_EQ(rec.Dtstart % 1440, (19u + 5u) % 24u * 60u);
    EXPECT_EQ(rec.Categories, 4);
    vCal_FreePropertyParam(&rec);
}

TEST(VcalReadFile, SameTreeFromLfAndLoneCrLines)
{
    std::string lf = kOffice, cr = kOffice;
    for (char &c : cr)
        if (c == '\n')
            c = '\r';
    ReadResult a, b, c;
    readText(lf, a);
    readText(cr, b);
    readText(hvtest::Crlf(kOffice), c);
    ASSERT_EQ(a.rc, 0u);
    ASSERT_EQ(b.rc, 0u);
    ASSERT_NE(a.tree, nullptr);
    ASSERT_NE(b.tree, nullptr);
    const vEventPTree *ea = a.tree->vCalPtr->vEventPtr, *eb = b.tree->vCalPtr->vEventPtr,
                      *ec = c.tree->vCalPtr->vEventPtr;
    for (; ea && eb && ec; ea = ea->NextvEventNode, eb = eb->NextvEventNode, ec = ec->NextvEventNode) {
        EXPECT_EQ(joinProps(ea->PropertyNodePtr), joinProps(ec->PropertyNodePtr));
        EXPECT_EQ(joinProps(eb->PropertyNodePtr), joinProps(ec->PropertyNodePtr));
    }
    EXPECT_EQ(ea, nullptr);
    EXPECT_EQ(eb, nullptr);
}

TEST(VcalReadFile, TwoCalendarsAndTextAroundThem)
{
    ReadResult r;
    readText("From: someone\nSubject: dates\n\n"
             "BEGIN:VCALENDAR\nVERSION:1.0\nBEGIN:VTODO\nSUMMARY:one\nEND:VTODO\nEND:VCALENDAR\n"
             "between\n"
             "BEGIN:VCALENDAR\nVERSION:1.0\nBEGIN:VEVENT\nDTSTART:19980101T100000Z\n"
             "DTEND:19980101T110000Z\nEND:VEVENT\nEND:VCALENDAR\n-- \nsignature\n", r);
    ASSERT_EQ(r.rc, 0u) << r.errors;
    EXPECT_FALSE(r.hadWarnings);
    ASSERT_NE(r.tree, nullptr);
    EXPECT_EQ(r.tree->TotalvCalgood, 2);
    ASSERT_NE(r.tree->vCalPtr->NextVCalPtr, nullptr);
    EXPECT_EQ(r.tree->vCalPtr->TotalvTodo, 1);
    EXPECT_EQ(r.tree->vCalPtr->NextVCalPtr->TotalvEvent, 1);
}

/* The property lines as joinProps gives them, without their line ends. */
std::string joinLines(const vCalPropertyNode *p)
{
    std::string s = joinProps(p);
    s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
    return s;
}

/* A calendar without its END line, and a whole one after it, as pasting
** one file into another gives: both are read, each with its own lines. */
TEST(VcalReadFile, ACalendarWithoutItsEndEndsAtTheNextBegin)
{
    ReadResult r;
    readText(hvtest::Crlf("BEGIN:VCALENDAR\nVERSION:1.0\nTZ:+01:00\n"
                          "BEGIN:VEVENT\nSUMMARY:one\nDTSTART:19980101T100000\nDTEND:19980101T110000\nEND:VEVENT\n"
                          "BEGIN:VTODO\nSUMMARY:two\nEND:VTODO\n"
                          "BEGIN:VCALENDAR\nVERSION:1.0\nPRODID:-//Other//EN\n"
                          "BEGIN:VEVENT\nSUMMARY:three\nDTSTART:19980102T100000Z\nDTEND:19980102T110000Z\nEND:VEVENT\n"
                          "END:VCALENDAR\n"),
             r);
    ASSERT_EQ(r.rc, 0u) << r.errors;
    EXPECT_EQ(r.warnings, "Warning, line 12: \"END:VCALENDAR\" expected before this BEGIN:VCALENDAR\n");
    ASSERT_NE(r.tree, nullptr);
    EXPECT_EQ(r.tree->TotalvCalRead, 2);
    EXPECT_EQ(r.tree->TotalvCalgood, 2);
    EXPECT_EQ(r.tree->TotalvEventgood, 2);
    EXPECT_EQ(r.tree->TotalvTodogood, 1);
    auto joinProps = joinLines;
    const vCalPTree *first = r.tree->vCalPtr, *second = first->NextVCalPtr;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->NextVCalPtr, nullptr);
    EXPECT_EQ(joinProps(first->PropertyNodePtr), "VERSION:1.0|TZ:+01:00|");
    EXPECT_EQ(joinProps(second->PropertyNodePtr), "VERSION:1.0|PRODID:-//Other//EN|");
    ASSERT_NE(first->vEventPtr, nullptr);
    EXPECT_EQ(joinProps(first->vEventPtr->PropertyNodePtr), "SUMMARY:one|DTSTART:19980101T100000|DTEND:19980101T110000|");
    ASSERT_NE(first->vTodoPtr, nullptr);
    EXPECT_EQ(joinProps(first->vTodoPtr->PropertyNodePtr), "SUMMARY:two|");
    ASSERT_NE(second->vEventPtr, nullptr);
    EXPECT_EQ(joinProps(second->vEventPtr->PropertyNodePtr),
              "SUMMARY:three|DTSTART:19980102T100000Z|DTEND:19980102T110000Z|");
    EXPECT_EQ(second->vTodoPtr, nullptr);
}

/* iCalendar alarm blocks inside vCalendar 1.0 entries, as some programs
** write them: the first that shows or sounds, from a start, an end or at a
** date-time, is the entry's AALARM when it has none; a mail alarm, a second
** block and a block of another kind are read to their END and warned. */
TEST(VcalReadFile, AnAlarmBlockInsideAnEntryIsItsReminderOrPassedOver)
{
    ReadResult r;
    readText(hvtest::Crlf("BEGIN:VCALENDAR\nVERSION:1.0\n"
                          "BEGIN:VEVENT\nDTSTART:19980101T100000\nBEGIN:VALARM\nTRIGGER:-P1DT2H30M\nACTION:DISPLAY\n"
                          "END:VALARM\nDTEND:19980101T110000\nBEGIN:VALARM\nTRIGGER:-PT5M\nEND:VALARM\nEND:VEVENT\n"
                          "BEGIN:VTODO\nSUMMARY:two\nDUE:19980301T000000Z\nBEGIN:VALARM\nTRIGGER;RELATED=END:-PT15M\n"
                          "END:VALARM\nEND:VTODO\n"
                          "BEGIN:VTODO\nSUMMARY:three\nDTSTART:19980302\nBEGIN:VALARM\nACTION:EMAIL\nTRIGGER:-PT1H\n"
                          "END:VALARM\nBEGIN:X-PROGRAM-NOTE\nX-TEXT:a\nEND:X-PROGRAM-NOTE\nEND:VTODO\n"
                          "BEGIN:VEVENT\nDTSTART:19980303T100000Z\nDTEND:19980303T110000Z\nAALARM:19980303T094000Z\n"
                          "BEGIN:VALARM\nTRIGGER;VALUE=DATE-TIME:19980303T090000Z\nEND:VALARM\nEND:VEVENT\n"
                          "BEGIN:VEVENT\nDTSTART:19980304T100000Z\nDTEND:19980304T110000Z\n"
                          "BEGIN:VALARM\nTRIGGER;VALUE=DATE-TIME:19980304T090000Z\nEND:VEVENT\n"
                          "END:VCALENDAR\n"),
             r);
    ASSERT_EQ(r.rc, 0u) << r.errors;
    const std::string passed = ": this block inside the entry is passed over, the entry comes in without it: ";
    // the first alarm block is told at its entry's END, when it is known
    // that it does not make the reminder
    EXPECT_EQ(r.warnings, "Warning, line 10" + passed + "VALARM\n"
                          "Warning, line 28" + passed + "X-PROGRAM-NOTE\n"
                          "Warning, line 24" + passed + "VALARM\n"
                          "Warning, line 36" + passed + "VALARM\n");
    ASSERT_NE(r.tree, nullptr);
    EXPECT_EQ(r.tree->TotalvEventgood, 3);
    EXPECT_EQ(r.tree->TotalvTodogood, 2);
    auto lines = joinLines;
    const vEventPTree *e = r.tree->vCalPtr->vEventPtr;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(lines(e->PropertyNodePtr), "DTSTART:19980101T100000|DTEND:19980101T110000|AALARM:19971231T073000|");
    EXPECT_TRUE(e->Pflag.vFlag_Aalarm);
    ASSERT_NE(e->NextvEventNode, nullptr);
    EXPECT_EQ(lines(e->NextvEventNode->PropertyNodePtr),
              "DTSTART:19980303T100000Z|DTEND:19980303T110000Z|AALARM:19980303T094000Z|");
    ASSERT_NE(e->NextvEventNode->NextvEventNode, nullptr);
    EXPECT_EQ(lines(e->NextvEventNode->NextvEventNode->PropertyNodePtr),
              "DTSTART:19980304T100000Z|DTEND:19980304T110000Z|AALARM:19980304T090000Z|");
    const vTodoPTree *t = r.tree->vCalPtr->vTodoPtr;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(lines(t->PropertyNodePtr), "SUMMARY:two|DUE:19980301T000000Z|AALARM:19980228T234500Z|");
    ASSERT_NE(t->NextvTodoNode, nullptr);
    EXPECT_EQ(lines(t->NextvTodoNode->PropertyNodePtr), "SUMMARY:three|DTSTART:19980302|");
    EXPECT_FALSE(t->NextvTodoNode->Pflag.vFlag_Aalarm);
}

/* AALARM and DALARM lines as iCalendar writers put them into 1.0 files: a
** relative trigger becomes the alarm at that time before the start (a to-do
** without one: its due time), on the start's clock; an alarm without a time
** is left out with a warning, its entry kept; one whose time reads keeps its
** line whatever follows the time. */
TEST(VcalReadFile, AnAlarmLineWithoutATimeIsPlacedOrLeftOut)
{
    const struct {
        const char *name, *entry, *lines, *kept, *warning;
        bool alarm;
    } cases[] = {
        { "Relative", "VEVENT", "AALARM:-PT15M\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\n",
          "AALARM:19980101T094500Z|DTSTART:19980101T100000Z|DTEND:19980101T110000Z|", "", true },
        { "RelativeDisplay", "VEVENT", "DTSTART:19980101T100000Z\nDTEND:19980101T110000Z\nDALARM:-PT5M;;;Call\n",
          "DTSTART:19980101T100000Z|DTEND:19980101T110000Z|DALARM:19980101T095500Z|", "", true },
        { "RelativeZoned", "VEVENT",
          "DTSTART;TZID=Europe/Berlin:19980101T100000\nDTEND;TZID=Europe/Berlin:19980101T110000\nAALARM:-PT10M\n",
          "DTSTART;TZID=Europe/Berlin:19980101T100000|DTEND;TZID=Europe/Berlin:19980101T110000|"
          "AALARM;TZID=Europe/Berlin:19980101T095000|", "", true },
        { "RelativeToTheDue", "VTODO", "DUE:19980301T120000Z\nAALARM:-P1D\n",
          "DUE:19980301T120000Z|AALARM:19980228T120000Z|", "", true },
        { "Empty", "VEVENT", "DTSTART:19980101T100000Z\nDTEND:19980101T110000Z\nAALARM:;;;\n",
          "DTSTART:19980101T100000Z|DTEND:19980101T110000Z|",
          "Warning, line 6: this alarm cannot be read, the entry comes in without it: \";;;\"\n", false },
        { "NoTime", "VTODO", "SUMMARY:t\nDALARM:soon\n", "SUMMARY:t|",
          "Warning, line 5: this alarm cannot be read, the entry comes in without it: \"soon\"\n", false },
        { "RelativeWithoutStart", "VTODO", "SUMMARY:t\nAALARM:-PT15M\n", "SUMMARY:t|",
          "Warning, line 5: this alarm cannot be read, the entry comes in without it: \"-PT15M\"\n", false },
        { "TimeWithAnOddSnooze", "VEVENT",
          "DTSTART:19980101T100000Z\nDTEND:19980101T110000Z\nAALARM:19980101T094000Z;soon;;\n",
          "DTSTART:19980101T100000Z|DTEND:19980101T110000Z|AALARM:19980101T094000Z;soon;;|", "", true },
    };
    for (const auto &c : cases) {
        ReadResult r;
        readText(hvtest::Crlf(std::string("BEGIN:VCALENDAR\nVERSION:1.0\nBEGIN:") + c.entry + "\n" + c.lines + "END:" +
                              c.entry + "\nEND:VCALENDAR\n"),
                 r);
        ASSERT_EQ(r.rc, 0u) << c.name << ": " << r.errors;
        EXPECT_EQ(r.warnings, c.warning) << c.name;
        ASSERT_NE(r.tree, nullptr) << c.name;
        const bool event = std::string(c.entry) == "VEVENT";
        ASSERT_EQ(event ? r.tree->TotalvEventgood : r.tree->TotalvTodogood, 1) << c.name;
        const vCalPropertyNode *props = event ? r.tree->vCalPtr->vEventPtr->PropertyNodePtr
                                              : r.tree->vCalPtr->vTodoPtr->PropertyNodePtr;
        const VCAL_PROPERTY_FLAGS &f = event ? r.tree->vCalPtr->vEventPtr->Pflag : r.tree->vCalPtr->vTodoPtr->Pflag;
        EXPECT_EQ(f.vFlag_Aalarm || f.vFlag_Dalarm, c.alarm) << c.name;
        EXPECT_EQ(joinLines(props), c.kept) << c.name;
    }
}

/* A VERSION line, an event with times, and the end. */
const char *kHead = "BEGIN:VCALENDAR\nVERSION:1.0\n";
const char *kEvent = "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\nEND:VEVENT\n";
const char *kTail = "END:VCALENDAR\n";

struct MessageCase {
    const char *name;
    std::string text;
    ERRCODE rc;
    const char *errors;
    const char *warnings;
    int events;          /* events kept in the first calendar, -1: no tree */
};

const MessageCase kMessages[] = {
    { "Clean", std::string(kHead) + kEvent + kTail, 0, "", "", 1 },
    { "MissingDtend", std::string(kHead) +
          "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nSUMMARY:a\nEND:VEVENT\n" + kEvent + kTail,
      VCAL_ERR_TEXT_ERRORS, "Error, line 6: end date and time is missing; can't create VEVENT\n",
      "Warning, line 3: the entry refused here has the title \"a\"\n", 1 },
    { "MissingDtstart", std::string(kHead) + "BEGIN:VEVENT\nDTEND:19980101T110000Z\nEND:VEVENT\n" + kTail,
      VCAL_ERR_TEXT_ERRORS, "Error, line 5: start date and time is missing; can't create VEVENT\n", "", 0 },
    { "MissingBothTimes", std::string(kHead) + "BEGIN:VEVENT\nSUMMARY:a\nEND:VEVENT\n" + kEvent + kTail,
      VCAL_ERR_TEXT_ERRORS,
      "Error, line 5: start date and time is missing; can't create VEVENT\n"
      "Error, line 5: end date and time is missing; can't create VEVENT\n",
      "Warning, line 3: the entry refused here has the title \"a\"\n", 1 },
    { "DayEventNeedsNoEnd", std::string(kHead) + "BEGIN:VEVENT\nDTSTART:19980101\nSUMMARY:a\nEND:VEVENT\n" +
          "BEGIN:VEVENT\nDTSTART;VALUE=DATE:19980102\nDTEND;VALUE=DATE:19980103\nEND:VEVENT\n" + kTail,
      0, "", "", 2 },
    { "TodoNeedsNoTimes", std::string(kHead) + "BEGIN:VTODO\nSUMMARY:a\nEND:VTODO\n" + kTail, 0, "", "", 0 },
    { "NoVersion", std::string("BEGIN:VCALENDAR\n") + kEvent + kTail, 0, "",
      "Warning: \"VERSION\" property is missing\n", 1 },
    { "VersionWithoutColon", std::string("BEGIN:VCALENDAR\nVERSION 1.0\n") + kEvent + kTail, 0, "",
      " 2: missing or misplaced ':'\nWarning: \"VERSION\" property is missing\n", 1 },
    { "WrongVersion", std::string("BEGIN:VCALENDAR\nVERSION:2.0\n") + kEvent + kTail,
      VCAL_ERR_VERSION, "", "", -1 },
    { "EmptyVersion", std::string("BEGIN:VCALENDAR\nVERSION:\n") + kEvent + kTail,
      VCAL_ERR_VERSION, "", "", -1 },
    /* the calendar's X- and DCREATED lines, as other programs write them, only warn */
    { "ComponentPropertyInCalendar", std::string(kHead) + "X-FOO:1\n" + kEvent + kEvent + kTail,
      0, "", "Warning, line 4: VEVENT or VTODO properties inside VCALENDAR properties\n", 2 },
    { "CreatedInCalendar", std::string(kHead) + "DCREATED:19980101T100000Z\n" + kEvent + kTail,
      0, "", "Warning, line 4: VEVENT or VTODO properties inside VCALENDAR properties\n", 1 },
    { "CalendarPropertyInEvent", std::string(kHead) +
          "BEGIN:VEVENT\nTZ:-05\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\nEND:VEVENT\n" + kTail,
      VCAL_ERR_TEXT_ERRORS, "Error, line 7: VCALENDAR properties inside VEVENT properties\n", "", 0 },
    { "CalendarPropertyInTodo", std::string(kHead) + "BEGIN:VTODO\nPRODID:x\nEND:VTODO\n" + kTail,
      VCAL_ERR_TEXT_ERRORS, "Error, line 5: VCALENDAR properties inside VTODO properties\n", "", 0 },
    /* a block inside an event is read to its END and warned, and the event goes on to its own END:
       the reading does not stop there (the events after it are read) */
    { "AlarmInsideEvent", std::string(kHead) + kEvent +
          "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nBEGIN:VALARM\nEND:VALARM\nEND:VEVENT\n" + kEvent + kTail,
      VCAL_ERR_TEXT_ERRORS, "Error, line 11: end date and time is missing; can't create VEVENT\n",
      "Warning, line 9: this block inside the entry is passed over, the entry comes in without it: VALARM\n", 2 },
    /* a block without its END line ends where the next entry or the calendar's END begins, and so
       does the entry around it: it comes in with its lines, and every entry after it */
    { "AlarmWithoutItsEnd", std::string(kHead) + kEvent +
          "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\nBEGIN:VALARM\nTRIGGER:-PT5M\n" + kEvent +
          kTail,
      0, "",
      "Warning, line 7: VEVENT has no END:VEVENT line: it was read up to line 11, where the BEGIN:VEVENT of line "
      "12 ends it, and comes in with the lines it has\n", 3 },
    { "TodoEndedByEndVevent", std::string(kHead) + "BEGIN:VTODO\nSUMMARY:x\nEND:VEVENT\n" + kTail,
      VCAL_ERR_CANNOT_RECOVER,
      "Error, line 5: \"END:VTODO\" expected\nError, line 5: cannot recover from previous errors\n",
      "Warning, line 3: the entry refused here has the title \"x\"\n", 0 },
    /* an entry without its END line ends at the next entry's BEGIN or the calendar's END */
    { "EventEndedByTheNextEvent", std::string(kHead) + kEvent +
          "BEGIN:VEVENT\nSUMMARY:Lost end\nDTSTART:19980102T100000Z\nDTEND:19980102T110000Z\n" + kEvent + kEvent +
          kTail,
      0, "",
      "Warning, line 7: VEVENT \"Lost end\" has no END:VEVENT line: it was read up to line 10, where the "
      "BEGIN:VEVENT of line 11 ends it, and comes in with the lines it has\n", 4 },
    { "TodoEndedByAnEvent", std::string(kHead) + "BEGIN:VTODO\nSUMMARY:Call\n" + kEvent + kTail, 0, "",
      "Warning, line 3: VTODO \"Call\" has no END:VTODO line: it was read up to line 4, where the BEGIN:VEVENT of "
      "line 5 ends it, and comes in with the lines it has\n", 1 },
    { "EventEndedByATodo", std::string(kHead) + "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\n" +
          "BEGIN:VTODO\nSUMMARY:Call\nEND:VTODO\n" + kTail, 0, "",
      "Warning, line 3: VEVENT has no END:VEVENT line: it was read up to line 5, where the BEGIN:VTODO of line 6 "
      "ends it, and comes in with the lines it has\n", 1 },
    { "EventEndedByTheCalendarsEnd", std::string(kHead) + kEvent +
          "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\n" + kTail, 0, "",
      "Warning, line 7: VEVENT has no END:VEVENT line: it was read up to line 9, where the END:VCALENDAR of line "
      "10 ends it, and comes in with the lines it has\n", 2 },
    /* one whose lines stop before its end time is refused and named; the next ones come in */
    { "CutEventEndedByTheNextEvent", std::string(kHead) +
          "BEGIN:VEVENT\nSUMMARY:Half\nDTSTART:19980102T100000Z\n" + kEvent + kTail,
      VCAL_ERR_TEXT_ERRORS,
      "Error, line 5: end date and time is missing; can't create VEVENT\n"
      "Error, line 3: VEVENT \"Half\" has no END:VEVENT line: it was read up to line 5, where the BEGIN:VEVENT of "
      "line 6 ends it, and is left out\n",
      "Warning, line 3: the entry refused here has the title \"Half\"\n", 1 },
    /* a block of no entry between the entries is read to its END and told, as a stray line there;
       the entries after it come in */
    { "UnknownBegin", std::string(kHead) + kEvent + "BEGIN:VJOURNAL\nSUMMARY:j\nEND:VJOURNAL\n" + kEvent + kTail,
      0, "", "Warning, line 7: this is outside any entry and passed over: the block VJOURNAL\n", 2 },
    { "TimeZoneBlock", std::string(kHead) +
          "BEGIN:VTIMEZONE\nTZID:Europe/Berlin\nBEGIN:STANDARD\nTZOFFSETTO:+0100\nEND:STANDARD\nEND:VTIMEZONE\n" +
          kEvent + kTail,
      0, "", "Warning, line 3: this is outside any entry and passed over: the block VTIMEZONE\n", 1 },
    { "StrayLinesBetweenEntries", std::string(kHead) + kEvent + "END:VEVENT\nX-WR-CALNAME:Home\n" + kEvent + kTail,
      0, "",
      "Warning, line 7: this is outside any entry and passed over: END:VEVENT\n"
      "Warning, line 8: this is outside any entry and passed over: X-WR-CALNAME:Home\n", 2 },
    { "UnendedBlockOfNoEntry", std::string(kHead) + "BEGIN:VJOURNAL\nSUMMARY:j\n" + kEvent + kTail, 0, "",
      "Warning, line 3: this is outside any entry and passed over: the block VJOURNAL\n", 1 },
    { "UnknownPropertyInEvent", std::string(kHead) +
          "BEGIN:VEVENT\nFOO:bar\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\nEND:VEVENT\n" + kTail,
      0, "", "Warning, line 4: unknown property\n", 1 },
    { "UnknownPropertyInCalendar", std::string(kHead) + "FOO:bar\n" + kEvent + kTail,
      0, "", "Warning, line 3: unknown property\n", 1 },
    { "DuplicateSummary", std::string(kHead) +
          "BEGIN:VEVENT\nSUMMARY:a\nSUMMARY:b\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\nEND:VEVENT\n" +
          kEvent + kTail,
      VCAL_ERR_TEXT_ERRORS, "Error, line 5: duplicate property\n",
      "Warning, line 3: the entry refused here has the title \"b\"\n", 1 },
    { "BadValueInEvent", std::string(kHead) +
          "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\nCLASS:SECRET\nEND:VEVENT\n" + kTail,
      VCAL_ERR_TEXT_ERRORS, "Error, line 6: property value is not valid\n", "", 0 },
    { "WarningClassInEvent", std::string(kHead) +
          "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\nDCREATED:19800101T000000Z\nEND:VEVENT\n" + kTail,
      0, "", "Warning, line 6: year is outside of system range (1991-2037)\n", 1 },
    { "EventNoteNotShown", std::string(kHead) +
          "BEGIN:VEVENT\nDTSTART:19980101T100000Z x\nDTEND:19980101T110000Z\nEND:VEVENT\n" + kTail, 0, "", "", 1 },
    { "CalendarNoteShown", std::string(kHead) + "DAYLIGHT:FALSE;x\n" + kEvent + kTail,
      0, "", "Warning, line 3: illegal character at position 14\n", 1 },
    /* an error of the calendar's own lines leaves out no event */
    { "CalendarErrorKeepsTheEvents", std::string(kHead) + "TZ:5\n" + kEvent + kEvent + kTail,
      VCAL_ERR_TEXT_ERRORS, "Error, line 3: TimeZone is not valid\n", "", 2 },
    { "BeginWithoutColon", std::string("BEGIN VCALENDAR\nVERSION:1.0\n") + kEvent + kTail,
      0, "", "Warning, line 1: missing or misplaced ':'\n", 1 },
    { "BeginVeventMisspelt", std::string(kHead) +
          "BEGIN:VEVENTS\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\nEND:VEVENT\n" + kTail,
      0, "", "Warning, line 3: property value is not valid\n", 1 },
    /* one file pasted into another: the first calendar ends at the next BEGIN:VCALENDAR */
    { "CalendarWithoutEndBeforeTheNext", std::string(kHead) + kEvent + kHead + kEvent + kEvent + kTail, 0, "",
      "Warning, line 7: \"END:VCALENDAR\" expected before this BEGIN:VCALENDAR\n", 1 },
    { "OwnLinesWithoutEndBeforeTheNext", std::string(kHead) + kHead + kEvent + kTail, 0, "",
      "Warning, line 3: \"END:VCALENDAR\" expected before this BEGIN:VCALENDAR\n", 0 },
    { "NoComponent", std::string(kHead) + kTail, 0, "", "Warning, line 3: no VEVENT or VTODO in VCALENDAR\n", 0 },
    { "NoBegin", "PRODID:x\nVERSION:1.0\n", VCAL_ERR_NO_BEGIN, "", "", -1 },
    { "EmptyStream", "", VCAL_ERR_NO_BEGIN, "", "", -1 },
    /* an entry the end of the file cuts off is warned with its line and title, instead of
       the value it cuts short */
    { "EndsInsideEvent", std::string(kHead) + "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\n",
      VCAL_ERR_UNEXPECTED_END, "",
      "Warning, line 3: the file ends before the END line of this entry, which is left out: VEVENT without a title "
      "(the file ends at line 5)\n", 0 },
    { "EndsInsideTitledTodo", std::string(kHead) + kEvent +
          "BEGIN:VTODO\nSUMMARY;ENCODING=QUOTED-PRINTABLE:Call=20Ann\nDUE:19980101T1000",
      VCAL_ERR_UNEXPECTED_END, "",
      "Warning, line 7: the file ends before the END line of this entry, which is left out: VTODO \"Call Ann\" "
      "(the file ends at line 9)\n", 1 },
    { "EndsAfterBeginVevent", std::string(kHead) + kEvent + "BEGIN:VEVENT\n", VCAL_ERR_UNEXPECTED_END, "",
      "Warning, line 7: the file ends before the END line of this entry, which is left out: VEVENT without a title "
      "(the file ends at line 7)\n", 1 },
    { "EndsInsideCalendar", std::string(kHead) + kEvent, VCAL_ERR_UNEXPECTED_END, "", "", 1 },
    { "EndsAfterOwnLines", kHead, VCAL_ERR_UNEXPECTED_END, "", "", 0 },
    { "EndWithoutLineEnd", std::string(kHead) + kEvent + "END:VCALENDAR", 0, "", "", 1 },
    { "UnterminatedLastLineIsCounted", std::string(kHead) + "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nEND:VEVENT",
      VCAL_ERR_UNEXPECTED_END, "Error, line 5: end date and time is missing; can't create VEVENT\n", "", 0 },
    { "BlankLinesInLfTextCount", "BEGIN:VCALENDAR\n\nVERSION:1.0\n\n\nBEGIN:VEVENT\nDTSTART:19980101T100000Z\n"
                                 "\nSUMMARY:a\nSUMMARY:b\nDTEND:19980101T110000Z\nEND:VEVENT\nEND:VCALENDAR\n",
      VCAL_ERR_TEXT_ERRORS, "Error, line 10: duplicate property\n",
      "Warning, line 6: the entry refused here has the title \"b\"\n", 0 },
};

class VcalReadMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(VcalReadMessage, TextsCodeAndTree)
{
    const MessageCase &c = GetParam();
    ReadResult r;
    readText(c.text, r);
    EXPECT_EQ(r.rc, c.rc);
    EXPECT_EQ(r.errors, c.errors);
    EXPECT_EQ(r.warnings, c.warnings);
    EXPECT_EQ(r.hadErrors, c.errors[0] != '\0');
    if (c.events < 0) {
        EXPECT_EQ(r.tree, nullptr);
    } else {
        ASSERT_NE(r.tree, nullptr);
        ASSERT_NE(r.tree->vCalPtr, nullptr);
        EXPECT_EQ(r.tree->vCalPtr->TotalvEvent, c.events);
        int n = 0;
        for (const vEventPTree *e = r.tree->vCalPtr->vEventPtr; e; e = e->NextvEventNode)
            n++;
        EXPECT_EQ(n, c.events);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, VcalReadMessage, ::testing::ValuesIn(kMessages),
                         [](const ::testing::TestParamInfo<MessageCase> &i) { return std::string(i.param.name); });

TEST(VcalReadVersion, WrongVersionLeavesItsValueAndNoTree)
{
    ReadResult r;
    readText(std::string("BEGIN:VCALENDAR\nVERSION:2.0\n") + kEvent + kTail, r);
    EXPECT_EQ(r.rc, VCAL_ERR_VERSION);
    EXPECT_EQ(r.tree, nullptr);
    EXPECT_STREQ(r.version, "2.0");
    EXPECT_FALSE(r.hasVersion);
    ReadResult none;
    readText(std::string("BEGIN:VCALENDAR\n") + kEvent + kTail, none);
    EXPECT_FALSE(none.hasVersion);
    EXPECT_STREQ(none.version, "");
}

TEST(VcalReadLines, LoneCrLinesAreCounted)
{
    ReadResult r;
    readText("BEGIN:VCALENDAR\rVERSION:1.0\rBEGIN:VEVENT\rDTSTART:19980101T100000Z\rSUMMARY:a\r"
             "END:VEVENT\rEND:VCALENDAR\r", r);
    EXPECT_EQ(r.rc, VCAL_ERR_TEXT_ERRORS);
    EXPECT_EQ(r.errors, "Error, line 6: end date and time is missing; can't create VEVENT\n");
}

TEST(VcalReadLines, BlankLinesInCrLfTextAreSkipped)
{
    ReadResult r;
    readText(hvtest::Crlf(std::string(kHead) + kEvent + "\n  \n" + kEvent + "\t\n" + kTail), r);
    EXPECT_EQ(r.rc, 0u) << r.errors << r.warnings;
    EXPECT_FALSE(r.hadWarnings);
    ASSERT_NE(r.tree, nullptr);
    EXPECT_EQ(r.tree->vCalPtr->TotalvEvent, 2);
}

std::string firstEventText(const std::string &eventLines)
{
    ReadResult r;
    readText(std::string(kHead) + "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\n" +
             eventLines + "END:VEVENT\n" + kTail, r);
    EXPECT_EQ(r.rc, 0u) << r.errors << r.warnings;
    if (!r.tree || !r.tree->vCalPtr->vEventPtr)
        return "<none>";
    const vCalPropertyNode *p = r.tree->vCalPtr->vEventPtr->PropertyNodePtr;
    return p->NextPropertyPtr->NextPropertyPtr ? p->NextPropertyPtr->NextPropertyPtr->PropertyStr : "<none>";
}

TEST(VcalReadLines, FoldingSoftBreaksAndLineEnds)
{
    struct { const char *name; std::string in; std::string out; } rows[] = {
        { "FoldBlank", "DESCRIPTION:first\r\n second\r\n", "DESCRIPTION:first second\r\r" },
        { "FoldTab", "DESCRIPTION:first\n\tsecond\n", "DESCRIPTION:first\tsecond\r\r" },
        { "FoldTwice", "DESCRIPTION:a\r\n b\r\n c\r\n", "DESCRIPTION:a b c\r\r" },
        { "SoftBreak", "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:abc=\r\ndef\r\n",
          "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:abcdef\r\r" },
        { "SoftBreakLf", "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:abc=\ndef=\nghi\n",
          "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:abcdefghi\r\r" },
        { "EqualsWithoutQuotedPrintable", "DESCRIPTION:abc=\r\nSUMMARY:x\r\n", "DESCRIPTION:abc=\r\r" },
        { "TrailingBlanksBecomeCr", "DESCRIPTION:abc \t\r\n", "DESCRIPTION:abc\r\r\r\r" },
        { "LfLineEnd", "DESCRIPTION:abc\n", "DESCRIPTION:abc\r\r" },
        { "InnerBlanksKept", "DESCRIPTION:a   b\n", "DESCRIPTION:a   b\r\r" },
    };
    for (const auto &row : rows)
        EXPECT_EQ(firstEventText(row.in), row.out) << row.name;
}

TEST(VcalReadLines, NulAndByte255DoNotEndTheStream)
{
    std::string text = std::string(kHead) +
        "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\nSUMMARY:caf\xff" +
        std::string(1, '\0') + "e\nEND:VEVENT\n" + std::string(1, '\0') + kEvent + kTail;
    ReadResult r;
    readText(text, r);
    ASSERT_EQ(r.rc, 0u) << r.errors << r.warnings;
    ASSERT_NE(r.tree, nullptr);
    EXPECT_EQ(r.tree->TotalvCalgood, 1);
    ASSERT_EQ(r.tree->vCalPtr->TotalvEvent, 2);
    const vCalPropertyNode *summary =
        r.tree->vCalPtr->vEventPtr->PropertyNodePtr->NextPropertyPtr->NextPropertyPtr;
    EXPECT_STREQ(summary->PropertyStr, "SUMMARY:caf\xff" "e\r\r");
}

/* A desktop program's export of a large agenda, CR LF lines: the events
** (half an hour each, 20 a day from 6 January 2020) and then the to-dos. */
std::string largeAgenda(int events, int todos)
{
    std::string out = "BEGIN:VCALENDAR\r\nPRODID:-//Desktop Organizer//Calendar 6.0//EN\r\nVERSION:1.0\r\n";
    char block[256];
    for (int i = 0; i < events; i++) {
        const int hour = 8 + i % 20 / 2, minute = i % 2 * 30;
        struct tm t = {};
        t.tm_year = 120;
        t.tm_mday = 6 + i / 20;
        timegm(&t);   // the date normalised
        snprintf(block, sizeof(block),
                 "BEGIN:VEVENT\r\nUID:desktop-%d@organizer.example\r\nDTSTART:%04d%02d%02dT%02d%02d00Z\r\n"
                 "DTEND:%04d%02d%02dT%02d%02d00Z\r\nSUMMARY:Team slot %d\r\nEND:VEVENT\r\n",
                 i, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, hour, minute, t.tm_year + 1900, t.tm_mon + 1,
                 t.tm_mday, hour + (minute + 30) / 60, (minute + 30) % 60, i);
        out += block;
    }
    for (int i = 0; i < todos; i++) {
        snprintf(block, sizeof(block), "BEGIN:VTODO\r\nSUMMARY:Chore %d\r\nEND:VTODO\r\n", i);
        out += block;
    }
    return out + "END:VCALENDAR\r\n";
}

/* More entries than 16 bits count: the tree's counts hold them all. */
TEST(VcalReadFile, LargeAgendaIsCountedWhole)
{
    ReadResult r;
    readText(largeAgenda(70000, 65537), r);
    ASSERT_EQ(r.rc, 0u) << r.errors.substr(0, 300);
    ASSERT_NE(r.tree, nullptr);
    EXPECT_EQ(r.tree->TotalvEventRead, 70000u);
    EXPECT_EQ(r.tree->TotalvEventgood, 70000u);
    EXPECT_EQ(r.tree->TotalvTodoRead, 65537u);
    EXPECT_EQ(r.tree->TotalvTodogood, 65537u);
    EXPECT_EQ(r.tree->vCalPtr->TotalvEvent, 70000u);
    EXPECT_EQ(r.tree->vCalPtr->TotalvTodo, 65537u);
    U32 events = 0, todos = 0;
    for (vEventPTree *ev = r.tree->vCalPtr->vEventPtr; ev; ev = ev->NextvEventNode) events++;
    for (vTodoPTree *td = r.tree->vCalPtr->vTodoPtr; td; td = td->NextvTodoNode) todos++;
    EXPECT_EQ(events, 70000u);
    EXPECT_EQ(todos, 65537u);
}

/* The description of the second of three events: its value whole, and the
** events around it kept. */
std::string secondDescription(const std::string &line, ReadResult &r)
{
    readText(std::string(kHead) + kEvent +
             "BEGIN:VEVENT\nDTSTART:19980101T100000Z\nDTEND:19980101T110000Z\n" + line +
             "\nEND:VEVENT\n" + kEvent + kTail, r);
    if (r.tree == nullptr || r.tree->vCalPtr->TotalvEvent != 3)
        return "<not three events>";
    vcal_param p;
    memset(&p, 0, sizeof(p));
    vCal_InitializePropertyParam(&p);
    ChangeFormatPTreeToOlvek(r.tree->vCalPtr->vEventPtr->NextvEventNode, VCAL_TYPE_EVENT, &p, nullptr, 0);
    std::string out = p.Description ? p.Description : "<none>";
    vCal_FreePropertyParam(&p);
    return out;
}

TEST(VcalReadLines, LinesOfEveryLengthAreReadWhole)
{
    // plain, folded every 1000 characters, and quoted-printable with a soft
    // line break every 70 characters (one logical line), on both sides of
    // 65,535 bytes
    for (size_t n : {0u, 1u, 76u, 1000u, 32763u, 65498u, 65535u, 65536u, 70000u, 200000u}) {
        std::string value;
        for (size_t i = 0; i < n; i++)
            value += (char)('a' + i % 26);
        std::string folded = "DESCRIPTION:", qp = "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:";
        for (size_t i = 0; i < n; i++) {
            if (i > 0 && i % 1000 == 0)
                folded += "\r\n ";
            folded += value[i];
            if (i > 0 && i % 70 == 0)
                qp += "=\r\n";
            qp += value[i] == 'e' ? std::string("=65") : std::string(1, value[i]);
        }
        std::string foldedValue;
        for (size_t i = 0; i < n; i++) {
            if (i > 0 && i % 1000 == 0)
                foldedValue += ' ';
            foldedValue += value[i];
        }
        const std::string want = n == 0 ? "" : value;
        ReadResult plain, fold, quoted;
        EXPECT_EQ(secondDescription("DESCRIPTION:" + value, plain), want) << n;
        EXPECT_EQ(plain.rc, 0u) << n << plain.errors;
        EXPECT_EQ(secondDescription(folded, fold), foldedValue) << n;
        EXPECT_EQ(fold.rc, 0u) << n << fold.errors;
        EXPECT_EQ(secondDescription(qp, quoted), want) << n;
        EXPECT_EQ(quoted.rc, 0u) << n << quoted.errors;
    }
}

/* ---- callbacks ---- */

std::vector<U32> gProgress;
U32 gStopAt = 0;

U32 recordProgress(struct BaseAccess *session, U32 kind, U32 stage, U32 percent)
{
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(kind, 3u);
    EXPECT_EQ(stage, 1u);
    gProgress.push_back(percent);
    return gProgress.size() == gStopAt ? 77u : 0u;
}

TEST(VcalReadProgress, DroppedLinesAndBlocks)
{
    gProgress.clear();
    gStopAt = 0;
    ReadResult r;
    readText(std::string("junk\njunk\n") + kHead + kEvent + kTail, r, recordProgress, 10);
    EXPECT_EQ(r.rc, 0u);
    EXPECT_EQ(gProgress, (std::vector<U32>{ 3, 6, 21 }));   /* step 3: the event took 4 lines */

    gProgress.clear();
    gStopAt = 2;
    ReadResult stopped;
    readText(std::string("junk\njunk\n") + kHead + kEvent + kTail, stopped, recordProgress, 10);
    EXPECT_EQ(stopped.rc, 77u);
    EXPECT_EQ(stopped.tree, nullptr);
}

U32 failingGet(void *stream, U8 *byte)
{
    int *n = static_cast<int *>(stream);
    if ((*n)++ == 20)
        return 4242;
    *byte = 'A';
    return 0;
}

TEST(VcalReadArguments, CallbackFailureAndArgumentOrder)
{
    int n = 0;
    VCAL_PARSETREE_HANDLE tree = nullptr;
    char *err = nullptr, *warn = nullptr;
    MVBOOL has;
    char version[9];
    U32 lines = 1;
    EXPECT_EQ(vCal_ParseTreeFromStreamGet(&tree, &n, failingGet, &err, &warn, nullptr, nullptr,
                                          &has, version, nullptr), 4242u);
    EXPECT_EQ(tree, nullptr);

    VCAL_MEMSTREAM s = { "", 0, 0 };
    struct { const char *name; bool handle, stream, get, errText, warnText, progress, count, hasV, ver; ERRCODE rc; } rows[] = {
        { "NullStream", true, false, true, true, true, false, false, true, true, VCAL_ERR_NULL_STREAM },
        { "NullGet", true, true, false, true, true, false, false, true, true, VCAL_ERR_NULL_GETFUNC },
        { "NullErrors", true, true, true, false, true, false, false, true, true, VCAL_ERR_NULL_ERRTEXT },
        { "NullWarnings", true, true, true, true, false, false, false, true, true, VCAL_ERR_NULL_WARNTEXT },
        { "ProgressWithoutCount", true, true, true, true, true, true, false, true, true, VCAL_ERR_NO_LINECOUNT },
        { "NullHasVersion", true, true, true, true, true, false, false, false, true, VCAL_ERR_VERSION_ARGS },
        { "NullVersion", true, true, true, true, true, false, false, true, false, VCAL_ERR_VERSION_ARGS },
        { "NullHandleLast", false, true, true, true, true, false, false, true, true, VCAL_ERR_NULL_HANDLE },
        { "StreamBeforeHandle", false, false, true, true, true, false, false, true, true, VCAL_ERR_NULL_STREAM },
    };
    for (const auto &row : rows) {
        tree = reinterpret_cast<VCAL_PARSETREE_HANDLE>(&n);   /* any value: set null when given */
        EXPECT_EQ(vCal_ParseTreeFromStreamGet(row.handle ? &tree : nullptr, row.stream ? &s : nullptr,
                                              row.get ? vCal_MemStreamGet : nullptr,
                                              row.errText ? &err : nullptr, row.warnText ? &warn : nullptr,
                                              row.progress ? recordProgress : nullptr,
                                              row.count ? &lines : nullptr, row.hasV ? &has : nullptr,
                                              row.ver ? version : nullptr, nullptr), row.rc) << row.name;
        if (row.handle) {
            EXPECT_EQ(tree, nullptr) << row.name;
        }
    }
}
}  // namespace

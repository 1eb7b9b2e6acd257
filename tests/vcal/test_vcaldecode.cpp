/* Decoding event and to-do lines into calendar values. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "morvane/mvdate.h"
#include "vcalcheck.h"
#include "vcaldecode.h"
#include "vcalgen.h"
#include "vcalmsg.h"

namespace {

const OVIAPI_TIME kJan1_1998 = 3682080;   /* 1998-01-01 00:00 UTC */

/* An event or to-do node made of lines as the reader holds them. */
struct Node {
    vEventPTree ev = {};
    explicit Node(const std::vector<std::string> &lines)
    {
        ev.IsEventCorrect = MV_TRUE;
        vCalPropertyNode **tail = &ev.PropertyNodePtr;
        for (const std::string &l : lines) {
            vCalPropertyNode *p = (vCalPropertyNode *)calloc(1, sizeof(vCalPropertyNode));
            p->PropertyStr = strdup((l + "\r\r").c_str());
            p->TokenId = vCal_GetToken(vCal_PropertyNames, p->PropertyStr);
            char msg[VCAL_MSG_SIZE];
            vCal_VerifyProperty(p, &ev.Pflag, msg, 1);
            *tail = p;
            tail = &p->NextPropertyPtr;
        }
    }
    ~Node() { vCal_DestroyPropertyList(&ev.PropertyNodePtr); }
};

/* A decoded record that frees itself. */
struct Record {
    vcal_param rec;
    ERRCODE rc;
    Record(const std::vector<std::string> &lines, U16 kind, S16 offset = 0)
    {
        memset(&rec, 0, sizeof(rec));
        Node n(lines);
        rc = ChangeFormatPTreeToOlvek(&n.ev, kind, &rec, nullptr, offset);
    }
    ~Record()
    {
        vCal_FreePropertyParam(&rec);
        if (rec.Rrule) MV_ListDestroy(&rec.Rrule);
        if (rec.Xrule) MV_ListDestroy(&rec.Xrule);
    }
};

const U16 EV = VCAL_TYPE_EVENT, TD = VCAL_TYPE_TODO;

TEST(VcalDecode, DateTimesWithAndWithoutZ)
{
    Record local({ "DTSTART:19980101T100000", "DTEND:19980101T110000Z" }, EV, 60);
    ASSERT_EQ(local.rc, 0u);
    EXPECT_EQ(local.rec.Dtstart, kJan1_1998 + 9 * 60);
    EXPECT_EQ(local.rec.Dtend, kJan1_1998 + 11 * 60);
    EXPECT_EQ(local.rec.vCalType, EV);
    EXPECT_TRUE(local.rec.Pflag.vFlag_Dtstart);
    Record alarm({ "DTSTART:19980101T100000Z", "AALARM:19980101T093000Z;PT5M;2;beep",
                   "DALARM:19980101T094500Z", "DCREATED:19971231T120000Z" }, EV);
    ASSERT_EQ(alarm.rc, 0u);
    EXPECT_EQ(alarm.rec.Aalarm.RunTime, kJan1_1998 + 9 * 60 + 30);
    EXPECT_EQ(alarm.rec.Dalarm.RunTime, kJan1_1998 + 9 * 60 + 45);
    EXPECT_EQ(alarm.rec.Dcreated, kJan1_1998 - 12 * 60);
}

TEST(VcalDecode, PriorityClassAndCategoriesByKind)
{
    struct { const char *line; U16 kind; U32 priority; } prio[] = {
        { "PRIORITY:1", EV, 0 }, { "PRIORITY:1", TD, 1 }, { "PRIORITY:0", EV, 0 },
        { "PRIORITY:C", TD, 12 }, { "PRIORITY:c", EV, 11 }, { "PRIORITY: 12", TD, 12 },
        { "PRIORITY:1234", TD, 123 },
    };
    for (const auto &p : prio) {
        Record r({ p.line }, p.kind);
        ASSERT_EQ(r.rc, 0u) << p.line;
        EXPECT_EQ(r.rec.Priority, p.priority) << p.line << " kind " << p.kind;
    }
    struct { const char *line; U16 kind; U32 cls; } classes[] = {
        { "CLASS:PUBLIC", EV, 3 }, { "CLASS:PUBLIC", TD, 1 }, { "CLASS:PRIVATE", EV, 2 },
        { "CLASS:PRIVATE", TD, 2 }, { "CLASS:CONFIDENTIAL", EV, 1 }, { "CLASS:CONFIDENTIAL", TD, 3 },
    };
    for (const auto &c : classes) {
        Record r({ c.line }, c.kind);
        ASSERT_EQ(r.rc, 0u) << c.line;
        EXPECT_EQ(r.rec.Class, c.cls) << c.line << " kind " << c.kind;
    }
    struct { const char *line; U16 cls; } cats[] = {
        { "CATEGORIES:MISCELLANEOUS;HOLIDAY", 3 }, { "CATEGORIES:TRAVEL;HOLIDAY", 1 },
        { "CATEGORIES:TRAVEL;MISCELLANEOUS", 4 }, { "CATEGORIES:BUSINESS;MEETING", 0 },
        { "CATEGORIES:sick day", 4 },
    };
    for (const auto &c : cats) {
        Record r({ c.line }, EV);
        ASSERT_EQ(r.rc, 0u) << c.line;
        EXPECT_EQ(r.rec.Categories, c.cls) << c.line;
    }
}

TEST(VcalDecode, TextsAttendeesResourcesAndStatus)
{
    Record r({ "SUMMARY:  Team meeting", "ATTENDEE:A", "ATTENDEE;ROLE=OWNER:B",
               "RESOURCES:Projector;Room 5", "LOCATION:Room 5", "STATUS:needs action;x",
               "RNUM:12", "RELATED-TO:abc", "ATTACH:file.txt", "UID:ignored" }, EV);
    ASSERT_EQ(r.rc, 0u);
    EXPECT_STREQ(r.rec.Summary, "Team meeting");
    EXPECT_STREQ(r.rec.Attendee, "A\nB");
    EXPECT_STREQ(r.rec.Resource, "Projector\nRoom 5");
    EXPECT_STREQ(r.rec.Location, "Room 5");
    EXPECT_STREQ(r.rec.vStatus, "NEEDS ACTION");
    EXPECT_EQ(r.rec.Rnum, 12u);
    EXPECT_STREQ(r.rec.Related_to, "abc");
    EXPECT_STREQ(r.rec.Attach, "file.txt");
    EXPECT_EQ(r.rec.Uid, nullptr);
    Record longStatus({ "STATUS:X-ABCDEFGHIJKLMNOPQRSTUVWXYZ" }, TD);
    EXPECT_STREQ(longStatus.rec.vStatus, "X-ABCDEFGHIJKLM");
}

TEST(VcalDecode, QuotedPrintableTexts)
{
    struct { const char *line; const char *text; } rows[] = {
        { "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Line 1=0D=0ALine 2", "Line 1\nLine 2" },
        { "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:=E9t=E9 K=E4sekuchen", "\xE9t\xE9 K\xE4sekuchen" },
        { "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen Fr=C3=BChst=C3=BCck", "J\xFCrgen Fr\xFChst\xFC" "ck" },
        { "DESCRIPTION;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=E2=82=AC 5", "EUR 5" },
        { "DESCRIPTION;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D0=96 5", "? 5" },
        { "DESCRIPTION;CHARSET=UTF-8:Caf\xC3\xA9", "Caf\xE9" },
        { "DESCRIPTION:Caf\xC3\xA9 \xE6\x97\xA5", "Caf\xE9 ?" },
        { "DESCRIPTION;CHARSET=ISO-8859-1:Caf\xE9", "Caf\xE9" },
        /* every set iconv knows read as named, then the stand-ins */
        { "DESCRIPTION;CHARSET=ISO-8859-15:\xA6koda \xA4 5", "Skoda EUR 5" },
        { "DESCRIPTION;CHARSET=ISO-8859-2;ENCODING=QUOTED-PRINTABLE:=AEilina =A3=F3d=BC", "Zilina ?\xF3" "d?" },
        { "DESCRIPTION;CHARSET=KOI8-R:\xE4\xC9\xD2 1", "??? 1" },
        { "DESCRIPTION;CHARSET=Shift_JIS:\x93\x8C\x8B\x9E 2", "?? 2" },
        { "DESCRIPTION;CHARSET=windows-1252:\x93" "Caf\xE9\x94 \x81", "\"Caf\xE9\" ?" },
        { "DESCRIPTION;CHARSET=X-MAC-ROMAN:Caf\xC3\xA9", "Caf\xE9" },       /* not known: as without one */
        { "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:a=3Db=09c=7Fd=01e", "a=b\tc\x7F" "d\x01" "e" },
        { "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:1+1=2 =ZZ", "1+1=2 =ZZ" },
        { "DESCRIPTION;encoding=quoted-printable:x=41=4a", "xAJ" },
        { "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:end=", "end" },
        { "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:end=4", "end4" },
        { "DESCRIPTION:not=41decoded", "not=41decoded" },
        { "DESCRIPTION;ENCODING=BASE64:QUJD", "QUJD" },
    };
    for (const auto &row : rows) {
        Record r({ row.line }, EV);
        ASSERT_EQ(r.rc, 0u) << row.line;
        EXPECT_STREQ(r.rec.Description, row.text) << row.line;
    }
}

TEST(VcalDecode, DayEventsAsOtherProgramsWriteThem)
{
    const OVIAPI_TIME midnight = kJan1_1998 - 60;          /* local midnight at UTC+1 */
    struct { const char *name; std::vector<std::string> lines; bool day; OVIAPI_TIME start, end; } rows[] = {
        { "a date without a time, no end", { "DTSTART:19980101" }, true, midnight, midnight + 1440 },
        { "dates with an end", { "DTSTART;VALUE=DATE:19980101", "DTEND;VALUE=DATE:19980103" }, true, midnight,
          midnight + 2 * 1440 },
        { "an end on the start's day", { "DTSTART:19980101", "DTEND:19980101" }, true, midnight, midnight + 1440 },
        { "midnight to midnight, local", { "DTSTART:19980101T000000", "DTEND:19980102T000000" }, true, midnight,
          midnight + 1440 },
        { "midnight to midnight in UTC", { "DTSTART:19971231T230000Z", "DTEND:19980101T230000Z" }, true, midnight,
          midnight + 1440 },
        { "a class the file names stays", { "DTSTART:19980101T000000", "DTEND:19980102T000000", "CATEGORIES:APPOINTMENT" },
          false, midnight, midnight + 1440 },
        { "a holiday stays", { "DTSTART:19980101", "CATEGORIES:HOLIDAY" }, false, midnight, midnight + 1440 },
        { "a meeting of hours", { "DTSTART:19980101T000000", "DTEND:19980101T120000" }, false, midnight,
          midnight + 720 },
    };
    for (const auto &r : rows) {
        Record rec(r.lines, EV, 60);
        ASSERT_EQ(rec.rc, 0u) << r.name;
        EXPECT_EQ(rec.rec.Dtstart, r.start) << r.name;
        EXPECT_EQ(rec.rec.Dtend, r.end) << r.name;
        EXPECT_TRUE(rec.rec.Pflag.vFlag_Dtend) << r.name;
        EXPECT_EQ(rec.rec.Pflag.vFlag_Categories && rec.rec.Categories == 4, r.day) << r.name;
    }
}

TEST(VcalDecode, SecondQuotedPrintableAttendeeLeavesTheFirstValueAlone)
{
    /* decoding the joined text again would turn the first "=41" into "A" */
    Record r({ "ATTENDEE;ENCODING=QUOTED-PRINTABLE:a=3D41", "ATTENDEE;ENCODING=QUOTED-PRINTABLE:x=3Dy" }, EV);
    ASSERT_EQ(r.rc, 0u);
    EXPECT_STREQ(r.rec.Attendee, "a=41\nx=y");
}

/* The characters of a value as the file holds them, before the stand-ins. */
TEST(VcalDecode, TheLengthOfAValueInTheFile)
{
    const struct { std::vector<std::string> lines; U16 token; bool breaks; U32 length; } cases[] = {
        {{"SUMMARY:Plain"}, VCAL_TOK_SUMMARY, false, 5},
        {{"SUMMARY:  Blanks before"}, VCAL_TOK_SUMMARY, false, 13},
        {{"SUMMARY;CHARSET=UTF-8:5 \xE2\x82\xAC"}, VCAL_TOK_SUMMARY, false, 3},
        {{"SUMMARY:5 \xE2\x82\xAC"}, VCAL_TOK_SUMMARY, false, 3},                       /* UTF-8 as guessed */
        {{"SUMMARY;CHARSET=ISO-8859-1:5 \xE2\x82\xAC"}, VCAL_TOK_SUMMARY, false, 5},    /* taken as it is */
        {{"SUMMARY:Caf\xE9"}, VCAL_TOK_SUMMARY, false, 4},
        {{"SUMMARY;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:5 =E2=82=AC=0D=0Ab"}, VCAL_TOK_SUMMARY, false, 4},
        {{"DESCRIPTION;ENCODING=QUOTED-PRINTABLE:a=0D=0Ab"}, VCAL_TOK_DESCRIPTION, true, 3},
        {{"DESCRIPTION:a", "SUMMARY:x"}, VCAL_TOK_SUMMARY, false, 1},
        {{"SUMMARY:x"}, VCAL_TOK_DESCRIPTION, true, 0},
    };
    for (const auto &c : cases) {
        Node n(c.lines);
        EXPECT_EQ(vCal_FileTextLength(n.ev.PropertyNodePtr, c.token, c.breaks ? MV_TRUE : MV_FALSE), c.length)
            << c.lines[0];
    }
}

TEST(VcalDecode, DateListsHangFromTheHead)
{
    Record r({ "EXDATE:19980102T100000Z;19980103T100000Z", "RDATE:19980104T000000Z" }, EV);
    ASSERT_EQ(r.rc, 0u);
    EXPECT_EQ(r.rec.Exdate.ThisDate, 0u);
    ASSERT_NE(r.rec.Exdate.NextDate, nullptr);
    EXPECT_EQ(r.rec.Exdate.NextDate->ThisDate, kJan1_1998 + 1440 + 600);
    ASSERT_NE(r.rec.Exdate.NextDate->NextDate, nullptr);
    EXPECT_EQ(r.rec.Exdate.NextDate->NextDate->ThisDate, kJan1_1998 + 2 * 1440 + 600);
    EXPECT_EQ(r.rec.Exdate.NextDate->NextDate->NextDate, nullptr);
    ASSERT_NE(r.rec.Rdate.NextDate, nullptr);
    EXPECT_EQ(r.rec.Rdate.NextDate->ThisDate, kJan1_1998 + 3 * 1440);
}

TEST(VcalDecode, RulesExpandedOrFlagsCleared)
{
    Record ok({ "DTSTART:19980105T090000Z", "RRULE:D1 #3", "EXRULE:D1 #1" }, EV);
    ASSERT_EQ(ok.rc, 0u);
    U32 n = 0;
    ASSERT_NE(ok.rec.Rrule, nullptr);
    MV_ListGetElemNum(ok.rec.Rrule, &n);
    EXPECT_EQ(n, 3u);
    ASSERT_NE(ok.rec.Xrule, nullptr);
    MV_ListGetElemNum(ok.rec.Xrule, &n);
    EXPECT_EQ(n, 1u);
    EXPECT_TRUE(ok.rec.Pflag.vFlag_Rrule);
    EXPECT_TRUE(ok.rec.Pflag.vFlag_Xrule);

    Record five({ "DTSTART:19980105T090000Z", "RRULE:D10000", "EXRULE:D1 #1" }, EV);
    ASSERT_EQ(five.rc, 0u);
    EXPECT_EQ(five.rec.Rrule, nullptr);
    EXPECT_EQ(five.rec.Xrule, nullptr);
    EXPECT_FALSE(five.rec.Pflag.vFlag_Rrule);
    EXPECT_FALSE(five.rec.Pflag.vFlag_Xrule);

    Record badEx({ "DTSTART:19980105T090000Z", "RRULE:D1 #3", "EXRULE:D99999" }, EV);
    ASSERT_EQ(badEx.rc, 0u);
    EXPECT_NE(badEx.rec.Rrule, nullptr);
    EXPECT_TRUE(badEx.rec.Pflag.vFlag_Rrule);
    EXPECT_FALSE(badEx.rec.Pflag.vFlag_Xrule);

    Record noStart({ "RRULE:D1 #3" }, EV);
    ASSERT_EQ(noStart.rc, 0u);
    EXPECT_EQ(noStart.rec.Rrule, nullptr);

    /* days a year lacks are skipped, not a failure of the entry */
    Record leap({ "DTSTART:20280229T000000", "RRULE:YM1 2 #3" }, EV);
    ASSERT_EQ(leap.rc, 0u);
    ASSERT_NE(leap.rec.Rrule, nullptr);
    MV_ListGetElemNum(leap.rec.Rrule, &n);
    EXPECT_EQ(n, 2u);
    EXPECT_TRUE(leap.rec.Pflag.vFlag_Rrule);
    Record never({ "DTSTART:19980131T000000Z", "RRULE:YM1 4" }, EV);
    ASSERT_EQ(never.rc, 0u);
    ASSERT_NE(never.rec.Rrule, nullptr);
    MV_ListGetElemNum(never.rec.Rrule, &n);
    EXPECT_EQ(n, 0u);
}

TEST(VcalDecode, FailuresStopTheDecoding)
{
    struct { const char *name; std::vector<std::string> lines; U16 kind; ERRCODE rc; } rows[] = {
        { "XClass", { "CLASS:X-SECRET" }, EV, VCAL_ERR_CLASS },
        { "NoColon", { "SUMMARY x" }, EV, VCAL_ERR_NO_VALUE },
        { "EmptyPriority", { "PRIORITY:" }, TD, VCAL_ERR_NO_VALUE },
        { "NoNumber", { "RNUM:x" }, TD, VCAL_ERR_NO_VALUE },
        { "BadYear", { "DTSTART:19800101T000000Z" }, EV, VCAL_ERR_YEAR },
        { "BadDateInList", { "EXDATE:19980101T000000Z;19981301T000000Z" }, EV, VCAL_ERR_MONTH },
    };
    for (const auto &row : rows) {
        Record r(row.lines, row.kind);
        EXPECT_EQ(r.rc, row.rc) << row.name;
    }
    Record partial({ "SUMMARY:kept", "CLASS:X-SECRET", "LOCATION:never" }, EV);
    EXPECT_EQ(partial.rc, VCAL_ERR_CLASS);
    EXPECT_STREQ(partial.rec.Summary, "kept");
    EXPECT_EQ(partial.rec.Location, nullptr);

    Node n({ "SUMMARY:x" });
    vcal_param rec;
    memset(&rec, 0, sizeof(rec));
    EXPECT_EQ(ChangeFormatPTreeToOlvek(&n.ev, 4, &rec, nullptr, 0), VCAL_ERR_NO_TYPE);
}

TEST(VcalDecode, LastAdjustment)
{
    U32 counter = 5;
    Record same({ "DTSTART:19980101T100000Z", "DTEND:19980101T100000Z" }, EV);
    EXPECT_FALSE(VerifyPropertyForOlvekCompatibility(&same.rec, &counter, EV));
    EXPECT_EQ(counter, 4);
    Record fine({ "DTSTART:19980101T100000Z", "DTEND:19980101T110000Z",
                  "AALARM:19980101T100000Z", "DALARM:19980101T095900Z" }, EV);
    EXPECT_TRUE(VerifyPropertyForOlvekCompatibility(&fine.rec, &counter, EV));
    EXPECT_EQ(counter, 4);
    EXPECT_FALSE(fine.rec.Pflag.vFlag_Aalarm);   /* not before the start */
    EXPECT_TRUE(fine.rec.Pflag.vFlag_Dalarm);
    Record todo({ "DTSTART:19980101T100000Z", "DUE:19980101T090000Z", "COMPLETED:19980102T000000Z" }, TD);
    EXPECT_TRUE(VerifyPropertyForOlvekCompatibility(&todo.rec, nullptr, TD));
    EXPECT_FALSE(todo.rec.Pflag.vFlag_Due);
    EXPECT_TRUE(todo.rec.Pflag.vFlag_Completed);
    Record noStart({ "DTEND:19980101T100000Z" }, EV);
    EXPECT_TRUE(VerifyPropertyForOlvekCompatibility(&noStart.rec, &counter, EV));
}

struct TzCase {
    const char *name;
    std::vector<std::string> lines;
    ERRCODE rc;
    S16 offset;
    const char *daylight;
};

TEST(VcalDecode, AnEntryInTheDaylightPeriodTakesItsOffset)
{
    Node cal({ "TZ:-05:00", "DAYLIGHT:TRUE;-04;20260308T020000;20261101T020000;EST;EDT",
               "DAYLIGHT:TRUE;-04:00;20270314T020000;20271107T020000;EST;EDT" });
    struct { const char *name; std::vector<std::string> lines; S16 offset; } rows[] = {
        { "summer", { "DTSTART:20260701T090000", "DTEND:20260701T100000" }, -240 },
        { "winter", { "DTSTART:20260115T090000" }, -300 },
        { "the second year's summer", { "DTSTART:20270601T090000" }, -240 },
        { "the first minute of daylight", { "DTSTART:20260308T020000" }, -240 },
        { "the end of daylight is standard", { "DTSTART:20261101T020000" }, -300 },
        { "a time in UTC", { "DTSTART:20260701T130000Z" }, -240 },
        { "a to-do by its due time", { "DUE:20260801T170000" }, -240 },
        { "no time", { "SUMMARY:x" }, -300 },
    };
    for (const auto &r : rows) {
        Node entry(r.lines);
        EXPECT_EQ(vCal_OffsetOfEntry(cal.ev.PropertyNodePtr, entry.ev.PropertyNodePtr, -300), r.offset) << r.name;
    }
    Node noDaylight({ "TZ:+01", "DAYLIGHT:FALSE" });
    Node summer({ "DTSTART:20260701T090000" });
    EXPECT_EQ(vCal_OffsetOfEntry(noDaylight.ev.PropertyNodePtr, summer.ev.PropertyNodePtr, 60), 60);
}

/* The UTC minutes of a date-time written with Z. */
OVIAPI_TIME Utc(const char *text)
{
    OVIAPI_TIME t = 0;
    EXPECT_EQ(vCal_ConvertDateStrToMinute(text, &t, NULL, NULL), 0u) << text;
    return t;
}

/* On a file's clock with a DAYLIGHT period each floating time takes the
** offset its own date has (an end, an EXDATE, an RDATE time and date); the
** record keeps the clock for the series of a floating start only. */
TEST(VcalDecode, EachFloatingTimeTakesTheOffsetOfItsDateOnTheFilesClock)
{
    Node cal({ "TZ:-05:00", "DAYLIGHT:TRUE;-04;20260308T020000;20261101T020000;EST;EDT" });
    VCAL_FILE_CLOCK clock;
    vCal_FileClockOf(cal.ev.PropertyNodePtr, -300, &clock);
    ASSERT_EQ(clock.Seasons, 1u);
    EXPECT_EQ(vCal_ClockAheadAt(&clock, Utc("20260308T065959Z")), -300);
    EXPECT_EQ(vCal_ClockAheadAt(&clock, Utc("20260308T070000Z")), -240);   // 02:00 at -05:00
    EXPECT_EQ(vCal_ClockAheadAt(&clock, Utc("20261101T070000Z")), -300);

    Node entry({ "DTSTART:20260301T090000", "DTEND:20260310T090000", "EXDATE:20260315T090000",
                 "RDATE:20260322T090000;20261108", "AALARM:20260301T084500" });
    vcal_param rec;
    memset(&rec, 0, sizeof(rec));
    ASSERT_EQ(vCal_DecodeOnClock(&entry.ev, EV, &rec, NULL, -300, &clock), 0u);
    EXPECT_EQ(rec.Dtstart, Utc("20260301T140000Z"));
    EXPECT_EQ(rec.Dtend, Utc("20260310T130000Z"));
    EXPECT_EQ(rec.Aalarm.RunTime, Utc("20260301T134500Z"));
    ASSERT_NE(rec.Exdate.NextDate, nullptr);
    EXPECT_EQ(rec.Exdate.NextDate->ThisDate, Utc("20260315T130000Z"));
    ASSERT_NE(rec.Rdate.NextDate, nullptr);
    EXPECT_EQ(rec.Rdate.NextDate->ThisDate, Utc("20260322T130000Z"));
    ASSERT_NE(rec.Rdate.NextDate->NextDate, nullptr);
    EXPECT_EQ(rec.Rdate.NextDate->NextDate->ThisDate, Utc("20261108T140000Z"));   // the start's 09:00, standard
    EXPECT_EQ(rec.Clock.Seasons, 1u);
    vCal_FreePropertyParam(&rec);

    Node utc({ "DTSTART:20260301T140000Z", "DTEND:20260301T150000Z", "RRULE:W1 #2" });
    memset(&rec, 0, sizeof(rec));
    ASSERT_EQ(vCal_DecodeOnClock(&utc.ev, EV, &rec, NULL, -300, &clock), 0u);
    EXPECT_EQ(rec.Clock.Seasons, 0u) << "a series in UTC keeps its UTC time";
    vCal_FreePropertyParam(&rec);
    if (rec.Rrule) MV_ListDestroy(&rec.Rrule);
}

TEST(VcalDecode, CalendarOffsetAndDaylight)
{
    const TzCase rows[] = {
        { "None", { "PRODID:x" }, 0, 0, nullptr },
        { "MinusFive", { "TZ:-05:00" }, 0, -300, nullptr },
        { "PlusFiveThirty", { "TZ:+05:30" }, 0, 330, nullptr },
        { "HoursOnly", { "TZ:-05" }, 0, -300, nullptr },
        { "FourDigits", { "TZ:-0500" }, 0, -300, nullptr },
        { "LaterWins", { "TZ:+01", "TZ:+02" }, 0, 120, nullptr },
        { "NoDigits", { "TZ:" }, VCAL_ERR_NO_VALUE, 0, nullptr },
        { "ColonWithoutMinutes", { "TZ:-05:" }, VCAL_ERR_NO_VALUE, 0, nullptr },
        { "Daylight", { "TZ:-06", "DAYLIGHT:TRUE;-05;19960407T025959;19961027T010000;CST;CDT" },
          0, -360, "CST;-05;CDT" },
        { "DaylightFalse", { "DAYLIGHT:FALSE" }, 0, 0, nullptr },
    };
    for (const TzCase &c : rows) {
        Node n(c.lines);
        char *daylight = nullptr;
        S16 offset = 99;
        EXPECT_EQ(GetDayLightTZ(n.ev.PropertyNodePtr, &daylight, &offset), c.rc) << c.name;
        if (c.rc == 0) {
            EXPECT_EQ(offset, c.offset) << c.name;
            if (c.daylight) {
                ASSERT_NE(daylight, nullptr) << c.name;
                EXPECT_STREQ(daylight, c.daylight) << c.name;
            } else {
                EXPECT_EQ(daylight, nullptr) << c.name;
            }
        }
        free(daylight);
    }
}
}  // namespace

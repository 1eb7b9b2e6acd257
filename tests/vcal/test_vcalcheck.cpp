/* Property checks, words of a line, the date-time value and durations. */
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "vcalcheck.h"
#include "vcalgen.h"
#include "vcalmsg.h"

namespace {

/* Checks one line (as the reader holds it, ending in CR CR) in a fresh flag
** block; returns the result and the message. */
MVBOOL check(const std::string &line, std::string &msg, VCAL_PROPERTY_FLAGS *flags = nullptr)
{
    VCAL_PROPERTY_FLAGS local;
    if (!flags) {
        vCal_PropertyFlagSetFalse(&local);
        flags = &local;
    }
    std::string text = line + "\r\r";
    vCalPropertyNode node = { vCal_GetToken(vCal_PropertyNames, text.c_str()),
                              const_cast<char *>(text.c_str()), nullptr };
    char buf[VCAL_MSG_SIZE];
    memset(buf, 'x', sizeof(buf));
    MVBOOL ok = vCal_VerifyProperty(&node, flags, buf, 7);
    msg = buf;
    return ok;
}

struct CheckCase {
    const char *name;
    const char *line;
    bool ok;
    const char *msg;     /* the message written, notes included */
};

const CheckCase kCases[] = {
    { "DateUtcPasses", "DTSTART:19980101T100000Z", true, "" },
    { "DateLocalPasses", "DTSTART:20371130T235900", true, "" },
    { "DateWithoutTimePasses", "DTSTART;VALUE=DATE:20261221", true, "" },
    { "DateYear1990", "DTSTART:19900101T100000Z", false, " 7: year is outside of system range (1991-2037)" },
    { "DateDay32", "DTSTART:19980132T100000Z", false, " 7: Date or Time value is not valid" },
    { "DateDecember2037", "DTSTART:20371201T000000Z", false, " 7: Date or Time value is not valid" },
    { "DateHour24", "DUE:19980101T240000", false, " 7: Date or Time value is not valid" },
    { "DateShortWord", "DTEND:19980101T1000", false, " 7: Date or Time value is not valid" },
    { "DateTrailingNote", "DTSTART:19980101T100000Z x", true, " 7: illegal character at position 24" },
    { "DateEmpty", "DTSTART:", false, " 7: missing property value at position 8" },
    { "DateNoColon", "DTSTART 19980101T100000Z", false, " 7: missing or misplaced ':'" },
    { "DateAfterParameters", "DTSTART;VALUE=DATE-TIME:19980101T100000Z", true, "" },
    { "ExdateTwo", "EXDATE:19980101T100000Z;19980102T100000Z", true, "" },
    { "ExdateMissingSecond", "EXDATE:19980101T100000Z;;19980102T100000Z", false, " 7: missing Date and Time value, number 2" },
    /* iCalendar's ',' between dates, as calendars write it into 1.0 files */
    { "ExdateComma", "EXDATE:19980101T100000Z,19980102T100000Z", true, "" },
    { "ExdateOtherSeparator", "EXDATE:19980101T100000Z/19980102T100000Z+", false, " 7: illegal character at position 40" },
    /* periods: a start and its end, or its duration */
    { "RdatePeriodEnd", "RDATE;VALUE=PERIOD:19980308T130000Z/19980308T150000Z", true, "" },
    { "RdatePeriodDuration", "RDATE;VALUE=PERIOD:19980308T130000Z/PT2H,19980315T130000Z/PT1H30M", true, "" },
    { "RdatePeriodWithoutEnd", "RDATE;VALUE=PERIOD:19980308T130000Z/", false, " 7: illegal character at position 35" },
    { "RdatePeriodBadEnd", "RDATE;VALUE=PERIOD:19980308T130000Z/19981308T150000Z", false,
      " 7: Date or Time value is not valid" },
    { "RdateBadDate", "RDATE:19980101T100000Z;19981301T100000Z", false, " 7: Date or Time value is not valid" },
    { "CategoriesBlankRuns", "CATEGORIES:business;phone  call", true, "" },
    { "CategoriesUnknown", "CATEGORIES:BUSINESS;GOLF", false, " 7: property value is not valid" },
    { "CategoriesEmptyLast", "CATEGORIES:BUSINESS;", false, " 7: missing property value at position 20" },
    { "ClassPublic", "CLASS:public", true, "" },
    { "ClassXAlone", "CLASS:X-", true, "" },
    { "ClassTwoWords", "CLASS:PUBLIC;PRIVATE", false, " 7: illegal character at position 12" },
    { "ClassXSecret", "CLASS:X-SECRET", false, " 7: property value is not valid" },
    { "ClassEmpty", "CLASS:", false, " 7: missing property value at position 6" },
    { "StatusNeedsAction", "STATUS:NEEDS ACTION", true, "" },
    { "StatusUnknown", "STATUS:DONE", false, " 7: property value is not valid" },
    { "PriorityLetter", "PRIORITY:A", true, "" },
    { "PriorityBlankFirst", "PRIORITY: 3", true, "" },
    { "PriorityDigitLetter", "PRIORITY:3x", true, "" },
    { "PriorityTwoWords", "PRIORITY:3 x", false, " 7: illegal character at position 10" },
    { "PriorityEmpty", "PRIORITY:", false, " 7: missing property value at position 9" },
    { "RnumDigits", "RNUM:12", true, "" },
    { "RnumLetter", "RNUM:3x", false, " 7: illegal character at position 6" },
    { "TzHours", "TZ:-05", true, "" },
    { "TzHoursMinutes", "TZ:+05:30", true, "" },
    { "TzFourDigits", "TZ:-0500", false, " 7: illegal character at position 6" },
    { "TzOneDigit", "TZ:5", false, " 7: TimeZone is not valid" },
    { "TzBadMinutes", "TZ:+05:3", false, " 7: TimeZone is not valid" },
    { "DaylightFalse", "DAYLIGHT:FALSE", true, "" },
    { "DaylightTrue", "DAYLIGHT:TRUE;-06;19960407T025959;19961027T010000;EST;EDT", true, "" },
    { "DaylightYears1990", "DAYLIGHT:TRUE;-06;19900407T025959;19901027T010000;EST;EDT", true, "" },
    { "DaylightMaybe", "DAYLIGHT:MAYBE", false, " 7: some property values are missing or in wrong order" },
    { "DaylightBlank", "DAYLIGHT: FALSE", false, " 7: illegal white space at position 9" },
    { "DaylightDigit", "DAYLIGHT:1", false, " 7: illegal character at position 9" },
    { "DaylightFalseNote", "DAYLIGHT:FALSE;x", true, " 7: illegal character at position 14" },
    { "DaylightStartAtEnd", "DAYLIGHT:TRUE;-06;19960407T025959", false, " 7: some property values are missing or in wrong order" },
    { "DaylightBadStart", "DAYLIGHT:TRUE;-06;19961307T025959;19961027T010000;EST;EDT", false, " 7: Date or Time value is not valid" },
    { "DaylightNoStandardEnd", "DAYLIGHT:TRUE;-06;19960407T025959;19961027T010000;EST", false, " 7: illegal character at position 53" },
    { "DaylightNameNote", "DAYLIGHT:TRUE;-06;19960407T025959;19961027T010000;EST;EDT1", true, " 7: illegal character at position 57" },
    { "AlarmFull", "AALARM:19980101T090000;PT5M;3;Wake up", true, "" },
    { "AlarmRunTimeOnly", "DALARM:19980101T090000", true, "" },
    { "AlarmBadSnooze", "AALARM:19980101T090000;5M", false, " 7: property value is not valid" },
    { "AlarmEmptySnoozeBeforeCount", "AALARM:19980101T090000;;2", true, "" },
    { "AlarmEmptySnoozeAtEnd", "AALARM:19980101T090000;", false, " 7: missing property value at position 23" },
    { "AlarmCountNote", "AALARM:19980101T090000;PT5M;x", true, " 7: property value is not valid" },
    { "AlarmNoRunTime", "AALARM:;PT5M", false, " 7: missing property value at position 7" },
    { "TextNoColon", "SUMMARY Meeting", false, " 7: missing or misplaced ':'" },
    { "TextAnything", "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:a=3Db", true, "" },
    { "GeoNotChecked", "GEO:anything", true, "" },
    { "RruleDaily", "RRULE:D1 #5", true, "" },
    { "RruleBad", "RRULE:Q1", false, " 7: recurrence rule is not valid" },
    { "VersionInsideComponent", "VERSION:2.0", true, "" },
    { "XProperty", "X-FOO:1", true, "" },
};

class VcalCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(VcalCheck, ResultAndMessage)
{
    const CheckCase &c = GetParam();
    std::string msg;
    VCAL_PROPERTY_FLAGS flags;
    vCal_PropertyFlagSetFalse(&flags);
    EXPECT_EQ(check(c.line, msg, &flags) != MV_FALSE, c.ok) << c.line;
    EXPECT_EQ(msg, c.msg) << c.line;
    EXPECT_EQ(flags.vFlag_SomeErr != MV_FALSE, !c.ok);
}

INSTANTIATE_TEST_SUITE_P(Lines, VcalCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CheckCase> &i) { return std::string(i.param.name); });

TEST(VcalCheckDup, SecondLineIsDuplicateAndFirstFlagStays)
{
    VCAL_PROPERTY_FLAGS flags;
    vCal_PropertyFlagSetFalse(&flags);
    std::string msg;
    EXPECT_TRUE(check("DTSTART:19980101T100000Z", msg, &flags));
    EXPECT_TRUE(flags.vFlag_Dtstart);
    EXPECT_FALSE(flags.vFlag_SomeErr);
    EXPECT_FALSE(check("DTSTART:19980102T100000Z", msg, &flags));
    EXPECT_EQ(msg, " 7: duplicate property");
    EXPECT_TRUE(flags.vFlag_SomeErr);
    EXPECT_TRUE(flags.vFlag_Dtstart);
}

TEST(VcalCheckDup, RepeatableAndFlaglessProperties)
{
    VCAL_PROPERTY_FLAGS flags;
    vCal_PropertyFlagSetFalse(&flags);
    std::string msg;
    /* ATTENDEE and ATTACH may repeat; EXNUM sets nothing */
    EXPECT_TRUE(check("ATTENDEE:a@b", msg, &flags));
    EXPECT_TRUE(check("ATTENDEE:c@d", msg, &flags));
    EXPECT_TRUE(check("ATTACH:x", msg, &flags));
    EXPECT_TRUE(check("ATTACH:y", msg, &flags));
    EXPECT_TRUE(check("EXNUM:1", msg, &flags));
    EXPECT_TRUE(check("EXNUM:1", msg, &flags));
    /* every X- line after the first is a duplicate */
    EXPECT_TRUE(check("X-ONE:1", msg, &flags));
    EXPECT_FALSE(check("X-TWO:2", msg, &flags));
    EXPECT_EQ(msg, " 7: duplicate property");
    /* VERSION is refused only against vFlag_Version, which it does not set */
    EXPECT_TRUE(check("VERSION:1.0", msg, &flags));
    EXPECT_FALSE(flags.vFlag_Version);
    flags.vFlag_Version = MV_TRUE;
    EXPECT_FALSE(check("VERSION:1.0", msg, &flags));
}

TEST(VcalCheckDup, TokenOutsideTableIsAccepted)
{
    VCAL_PROPERTY_FLAGS flags;
    vCal_PropertyFlagSetFalse(&flags);
    vCalPropertyNode node = { 40, const_cast<char *>("FOO"), nullptr };
    char buf[VCAL_MSG_SIZE] = "old";
    EXPECT_TRUE(vCal_VerifyProperty(&node, &flags, buf, 1));
    EXPECT_STREQ(buf, "");
}

TEST(VcalCheckVersion, FirstWordAndCodes)
{
    char msg[VCAL_MSG_SIZE] = "";
    char version[9];
    EXPECT_EQ(vCal_VerifyVersion("VERSION:1.0 extra\r\r", msg, 3, version), 0u);
    EXPECT_STREQ(version, "1.0");
    EXPECT_STREQ(msg, "");
    EXPECT_EQ(vCal_VerifyVersion("VERSION:\r\r", msg, 3, version), VCAL_ERR_VERSION);
    EXPECT_STREQ(msg, " 3: missing property value at position 8");
    msg[0] = '\0';
    EXPECT_EQ(vCal_VerifyVersion("VERSION:2.0\r\r", msg, 3, version), VCAL_ERR_VERSION);
    EXPECT_STREQ(msg, " 3: VERSION not valid");
    EXPECT_STREQ(version, "2.0");
    msg[0] = '\0';
    EXPECT_EQ(vCal_VerifyVersion("VERSION:123456789\r\r", msg, 3, version), VCAL_ERR_VERSION);
    EXPECT_STREQ(version, "12345678");
    msg[0] = '\0';
    EXPECT_EQ(vCal_VerifyVersion("VERSION 1.0\r\r", msg, 3, version), 0u);
    EXPECT_STREQ(msg, " 3: missing or misplaced ':'");
}

TEST(VcalCheckBeginEnd, KeywordColonAndName)
{
    struct { const char *line; bool ok; const char *msg; } rows[] = {
        { "BEGIN:VCALENDAR\r\r", true, "" },
        { "begin : vevent\r\r", true, "" },
        { "END:VTODO\r\r", true, "" },
        { "BEGIN VCALENDAR\r\r", false, " 4: missing or misplaced ':'" },
        { "BEGIN:VCALENDARS\r\r", false, " 4: property value is not valid" },
        { "BEGIN:VALARM\r\r", false, " 4: property value is not valid" },
    };
    for (const auto &r : rows) {
        char msg[VCAL_MSG_SIZE] = "";
        EXPECT_EQ(vCal_VerifyBeginOrEnd(r.line, msg, 4) != MV_FALSE, r.ok) << r.line;
        EXPECT_STREQ(msg, r.msg) << r.line;
    }
}

TEST(VcalWords, WordInTheStringAndTokens)
{
    EXPECT_TRUE(vCal_IsWordInTheString("  begin:VCALENDAR\r", "BEGIN", "VCALENDAR"));
    EXPECT_TRUE(vCal_IsWordInTheString("BEGIN : 1 vevent", "BEGIN", "VEVENT"));
    EXPECT_FALSE(vCal_IsWordInTheString("BEGIN:VEVENT", "BEGIN", "VTODO"));
    EXPECT_FALSE(vCal_IsWordInTheString("BEGIN:\rVEVENT", "BEGIN", "VEVENT"));
    EXPECT_TRUE(vCal_IsWordInTheString("ENDING", "END", nullptr));   /* a longer word matches */
    EXPECT_FALSE(vCal_IsWordInTheString("END", "", nullptr));
    EXPECT_FALSE(vCal_IsWordInTheString("END", nullptr, nullptr));

    EXPECT_EQ(vCal_GetToken(vCal_PropertyNames, "dtstart:1"), VCAL_TOK_DTSTART);
    EXPECT_EQ(vCal_GetToken(vCal_PropertyNames, "ATTENDEE;ROLE=OWNER:x"), VCAL_TOK_ATTENDEE);
    EXPECT_EQ(vCal_GetToken(vCal_PropertyNames, "X-VRX-ANY:1"), VCAL_TOK_X_);
    EXPECT_EQ(vCal_GetToken(vCal_PropertyNames, "EXRULE:D1"), VCAL_TOK_EXRULE);
    EXPECT_EQ(vCal_GetToken(vCal_PropertyNames, "FOO:bar"), 0);
    EXPECT_EQ(vCal_GetToken(vCal_PropertyNames, "BEGIN:VEVENT"), 0);
}

TEST(VcalWords, OneWordOneDateAndValuePosition)
{
    U32 pos = 0;
    EXPECT_TRUE(vCal_VerifyPropertyName("DESCRIPTION;ENCODING=QUOTED-PRINTABLE:x", &pos));
    EXPECT_EQ(pos, 38u);
    EXPECT_FALSE(vCal_VerifyPropertyName("DESCRIPTION;ENCODING=QP\r:x", &pos));

    char word[16];
    pos = 11;
    EXPECT_FALSE(vCal_GetOneWordFromLine(word, sizeof(word), "CATEGORIES:  phone   call;x", &pos));
    EXPECT_STREQ(word, "PHONE CALL");
    EXPECT_EQ(pos, 25u);
    pos = 0;
    EXPECT_TRUE(vCal_GetOneWordFromLine(word, sizeof(word), "abcdefghijklmnopqrstuvwxyz\r", &pos));
    EXPECT_STREQ(word, "ABCDEFGHIJKLMNO");   /* cut to the buffer */
    EXPECT_EQ(pos, 26u);

    char date[VCAL_DATEWORD_SIZE];
    pos = 6;
    EXPECT_TRUE(vCal_GetOneDateFromLine(date, "RDATE: 19980101T100000Z\r", &pos));
    EXPECT_STREQ(date, "19980101T100000Z");
    pos = 0;
    EXPECT_FALSE(vCal_GetOneDateFromLine(date, "12345678901234567890\r", &pos));
    EXPECT_STREQ(date, "1234567890123456");

    EXPECT_TRUE(vCal_SearchStrInTable(vCal_StatusTable, "X-", 9));
    EXPECT_FALSE(vCal_SearchStrInTable(vCal_StatusTable, "X-", 8));
    EXPECT_FALSE(vCal_SearchStrInTable(vCal_ClassTable, "public", 4));
}

struct DateCase {
    const char *name;
    const char *text;
    S16 offset;
    bool withOffset;
    ERRCODE rc;
    OVIAPI_TIME minutes;
};

/* 1998-01-01 is day number 2558: 2557 * 1440 = 3682080 minutes. */
const DateCase kDates[] = {
    { "Epoch", "19910101T000000Z", 0, false, 0, 0 },
    { "SecondDay", "19910102T013000Z", 0, false, 0, 1530 },
    { "UtcIgnoresOffset", "19980101T100000Z", 60, true, 0, 3682680 },
    { "LocalMinusOffset", "19980101T100000", 60, true, 0, 3682620 },
    { "LocalBehindUtc", "19980101T100000", -300, true, 0, 3682980 },
    { "LowerCaseTAndZ", "19980101t100000z", 60, true, 0, 3682680 },
    { "LeadingText", "xx19980101T100000Z", 0, false, 0, 3682680 },
    { "SecondsNotExamined", "19980101T100099Z", 0, false, 0, 3682680 },
    { "LastMinute", "20371130T235900Z", 0, false, 0, 24675839 },
    { "NoDigits", "TZ", 0, false, VCAL_ERR_DATE_FORMAT, 0 },
    { "SevenDigits", "1998011T100000", 0, false, VCAL_ERR_DATE_FORMAT, 0 },
    { "NoT", "19980101 100000", 0, false, VCAL_ERR_DATE_FORMAT, 0 },
    { "DateOnlyIsLocalMidnight", "19980101", 60, true, 0, 3682080 - 60 },
    { "DateOnlyCutAtSeven", "1998010", 0, false, VCAL_ERR_DATE_FORMAT, 0 },
    { "Year1990", "19901231T235900Z", 0, false, VCAL_ERR_YEAR, 0 },
    { "Year2038", "20380101T000000Z", 0, false, VCAL_ERR_YEAR, 0 },
    { "Month13", "19981301T000000Z", 0, false, VCAL_ERR_MONTH, 0 },
    { "December2037", "20371201T000000Z", 0, false, VCAL_ERR_MONTH, 0 },
    { "February30", "19980230T000000Z", 0, false, VCAL_ERR_DAY, 0 },
    { "Hour24", "19980101T240000Z", 0, false, VCAL_ERR_HOUR, 0 },
    { "Minute60", "19980101T126000Z", 0, false, VCAL_ERR_MINUTE, 0 },
    { "LocalBefore1991", "19910101T000000", 60, true, VCAL_ERR_YEAR, 0 },
};

class VcalDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(VcalDate, Minutes)
{
    const DateCase &c = GetParam();
    OVIAPI_TIME t = 12345;
    EXPECT_EQ(vCal_ConvertDateStrToMinute(c.text, &t, nullptr, c.withOffset ? &c.offset : nullptr), c.rc);
    if (c.rc == 0) {
        EXPECT_EQ(t, c.minutes);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, VcalDate, ::testing::ValuesIn(kDates),
                         [](const ::testing::TestParamInfo<DateCase> &i) { return std::string(i.param.name); });

TEST(VcalDateNull, NullText)
{
    OVIAPI_TIME t;
    EXPECT_EQ(vCal_ConvertDateStrToMinute(nullptr, &t, nullptr, nullptr), VCAL_ERR_NULL_POINTER);
}

TEST(VcalDuration, Iso8601Forms)
{
    const char *good[] = { "P", "PT", "PT5M", "P1D", "p1dt2h", "P1Y2M3W4DT5H6M7S", "P10W", "PT90S", "P1DT" };
    const char *bad[] = { "", "5M", "P5", "PT5", "P1M1Y", "PM", "PT1D", "P1H", "T5M", "P1DT2H3", "P1D2" };
    for (const char *w : good)
        EXPECT_TRUE(vCal_VerifyTimeDuration(w)) << w;
    for (const char *w : bad)
        EXPECT_FALSE(vCal_VerifyTimeDuration(w)) << w;
}

TEST(VcalMessages, TableForms)
{
    char buf[VCAL_MSG_SIZE];
    vCal_GetErrMessage(18, 12, 0, buf);
    EXPECT_STREQ(buf, " 12: recurrence rule is not valid");
    vCal_GetErrMessage(6, 4294967295u, 2147483647, buf);
    EXPECT_STREQ(buf, " 4294967295: illegal character at position 2147483647");
    vCal_GetErrMessage(12, 9, 0, buf);
    EXPECT_STREQ(buf, "Warning: \"VERSION\" property is missing");
    vCal_GetErrMessage(19, 1, 0, buf);
    EXPECT_STREQ(buf, " 1: Run Time is not valid");
    vCal_GetErrMessage(24, 2, 0, buf);
    EXPECT_STREQ(buf, " 2: \"END:VEVENT\" expected");
    strcpy(buf, "kept");
    vCal_GetErrMessage(0, 1, 0, buf);
    vCal_GetErrMessage(27, 1, 0, buf);
    EXPECT_STREQ(buf, "kept");
}
}  // namespace

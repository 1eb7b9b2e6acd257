/* Recurrence rules: the grammar, the expansion of each rule form, and the
** instance list with RDATE, EXRULE and EXDATE. */
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "morvane/mvdate.h"
#include "ovirecs.h"
#include "vcalgen.h"
#include "vcalmsg.h"
#include "vcalrcur.h"

namespace {

struct Expansion {
    ERRCODE rc = 0;
    MVBOOL valid = MV_FALSE;
    bool hasList = false;
    std::vector<std::string> dates;   /* YYYYMMDD */
};

Expansion expand(const std::string &rule, const std::string &start)
{
    Expansion e;
    HLIST list = nullptr;
    std::string r = rule + "\r\r", s = "DTSTART:" + start + "\r\r";
    e.rc = vCal_GenerateDateFromRrule(&list, r.c_str(), s.c_str(), &e.valid);
    e.hasList = list != nullptr;
    if (list) {
        U16 id;
        MV_DATE d;
        for (ERRCODE rc = MV_ListGetFirst(list, &id, &d); rc == 0; rc = MV_ListGetNext(list, &id, &d)) {
            char buf[16];
            snprintf(buf, sizeof(buf), "%04u%02u%02u", d.dmy.Year, d.dmy.Month + 1, d.dmy.Day);
            e.dates.push_back(buf);
        }
        MV_ListDestroy(&list);
    }
    return e;
}

using Dates = std::vector<std::string>;

struct RuleCase {
    const char *name;
    const char *rule;
    const char *start;
    Dates dates;
};

const RuleCase kRules[] = {
    { "DailyCount", "RRULE:D1 #5", "19980105T090000Z",
      { "19980105", "19980106", "19980107", "19980108", "19980109" } },
    { "DailyDefaultTwo", "RRULE:D2", "19980105T090000Z", { "19980105", "19980107" } },
    { "DailyEndBeforeStartGivesDefault", "RRULE:D1 19970101T000000Z", "19980105T090000Z",
      { "19980105", "19980106" } },
    { "DailyEndDate", "RRULE:D3 19980110T000000Z", "19980101T000000Z",
      { "19980101", "19980104", "19980107", "19980110" } },
    { "WeeklyDaysMultiplyCount", "RRULE:W1 MO WE FR #4", "19980105T090000Z",
      { "19980105", "19980107", "19980109", "19980112", "19980114", "19980116",
        "19980119", "19980121", "19980123", "19980126", "19980128", "19980130" } },
    { "WeeklyWithoutDays", "RRULE:W2 #3", "19980105T090000Z", { "19980105", "19980119", "19980202" } },
    { "WeeklyEndDate", "rrule:w1 tu th 19980115T000000Z", "19980105T090000Z",
      { "19980106", "19980108", "19980113", "19980115" } },
    { "MonthlyPosFirstMonday", "RRULE:MP1 1+ MO #3", "19980105T090000Z",
      { "19980105", "19980202", "19980302" } },
    { "MonthlyPosSecondLastFriday", "RRULE:MP1 2- FR 19981231T000000Z", "19980101T090000Z",
      { "19980123", "19980220", "19980320", "19980417", "19980522", "19980619",
        "19980724", "19980821", "19980918", "19981023", "19981120", "19981218" } },
    { "MonthlyPosStartPosition", "RRULE:MP1 #3", "19980107T090000Z",
      { "19980107", "19980204", "19980304" } },
    { "MonthlyPosFifthWednesdayDropped", "RRULE:MP1 5+ WE", "19980107T090000Z",
      { "19980107", "19980204" } },
    { "MonthlyPosTwoGroups", "RRULE:MP1 1+ MO 1- FR #2", "19980105T090000Z",
      { "19980105", "19980130", "19980202", "19980227" } },
    /* every position before a weekday applies to it, as other calendars write them */
    { "MonthlyPosTwoPositionsOfOneWeekday", "RRULE:MP1 1+ 3+ MO #2", "19980105T090000Z",
      { "19980105", "19980119", "19980202", "19980216" } },
    { "MonthlyPosFirstAndLastFriday", "RRULE:MP1 1+ 1- FR #2", "19980102T090000Z",
      { "19980102", "19980130", "19980206", "19980227" } },
    /* a month's dates come in the order of their positions: first Monday, last Friday, second Monday */
    { "MonthlyPosPositionsEndWithTheirWeekdays", "RRULE:MP1 1+ 2+ MO 1- FR #1", "19980105T090000Z",
      { "19980105", "19980130", "19980112" } },
    { "MonthlyDayMissingDaysSkipped", "RRULE:MD1 31 #3", "19980131T090000Z",
      { "19980131", "19980331" } },
    { "MonthlyDayTwoDays", "RRULE:MD1 15 1 #2", "19980110T090000Z",
      { "19980115", "19980201", "19980215" } },
    { "MonthlyDayStartDay", "RRULE:MD2 #3", "19980110T090000Z", { "19980110", "19980310", "19980510" } },
    { "YearlyByMonth", "RRULE:YM1 6 1 #2", "19980110T090000Z",
      { "19980110", "19980610", "19990110", "19990610" } },
    { "YearlyByMonthStartMonth", "RRULE:YM2 #3", "19980110T090000Z", { "19980110", "20000110", "20020110" } },
    { "YearlyByDay", "RRULE:YD1 1 100 #2", "19980101T090000Z",
      { "19980101", "19980410", "19990101", "19990410" } },
    /* day 366 only in leap years; years without it do not count */
    { "YearlyDay366", "RRULE:YD1 366", "19980105T090000Z", { "20001231", "20041231" } },
    { "YearlyByDayStartDay", "RRULE:YD1 #2", "19980410T090000Z", { "19980410", "19990410" } },
};

/* Dates a year or a month does not have are skipped, as other calendars
** skip them; a yearly count counts the years that have the date. Without
** an end the series ends on the first of the start's month ten years on. */
const RuleCase kMissingDays[] = {
    { "LeapBirthdayByMonth", "RRULE:YM1 2 #3", "20280229T000000", { "20280229", "20320229" } },
    { "LeapBirthdayByMonthToTheEnd", "RRULE:YM1 2 20370101T000000Z", "20280229T000000",
      { "20280229", "20320229", "20360229" } },
    { "LeapBirthdayFrom2024", "RRULE:YM1 2 #3", "20240229T000000", { "20240229", "20280229", "20320229" } },
    { "LeapBirthdayForever", "RRULE:YM1 #0", "20280229T000000", { "20280229", "20320229" } },
    { "LeapBirthdayEveryOtherYear", "RRULE:YM2 #2", "20240229T100000Z", { "20240229", "20280229" } },
    { "LeapBirthdayByDay", "RRULE:YD1 #3", "20240229T000000", { "20240229", "20280229", "20320229" } },
    { "YearlyByDayAfterALeapFebruaryKeepsItsDay", "RRULE:YD1 #2", "20280301T090000Z",
      { "20280301", "20290301" } },
    { "YearlyByDay60IsTheSixtiethDay", "RRULE:YD1 60 #2", "20280101T090000Z", { "20280229", "20290301" } },
    { "From31JanuaryWithFebruary", "RRULE:YM1 1 2 #3", "20280131T090000Z",
      { "20280131", "20290131", "20300131" } },
    { "From31MarchWithApril", "RRULE:YM1 3 4 6 #2", "20280331T090000Z", { "20280331", "20290331" } },
    { "From30JanuaryWithFebruary", "RRULE:YM1 1 2 3 #2", "20290130T090000Z",
      { "20290130", "20290330", "20300130", "20300330" } },
    { "MonthlyOnThe31st", "RRULE:MD1 31 #12", "20280131T090000Z",
      { "20280131", "20280331", "20280531", "20280731", "20280831", "20281031", "20281231" } },
    { "MonthlyFrom31JanuaryWithoutDays", "RRULE:MD1 #4", "20280131T090000Z", { "20280131", "20280331" } },
    { "MonthlyOnThe29thInALeapYear", "RRULE:MD1 29 #3", "20280129T090000Z",
      { "20280129", "20280229", "20280329" } },
    { "MonthlyOnThe29thInACommonYear", "RRULE:MD1 29 #3", "20290129T090000Z", { "20290129", "20290329" } },
    { "MonthlyOnThe30thAnd31st", "RRULE:MD1 30 31 #3", "20280130T090000Z",
      { "20280130", "20280131", "20280330", "20280331" } },
};

void PrintTo(const RuleCase &c, std::ostream *os) { *os << c.rule << " from " << c.start; }

class VcalRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(VcalRule, ExpandsToDates)
{
    const RuleCase &c = GetParam();
    Expansion e = expand(c.rule, c.start);
    EXPECT_EQ(e.rc, 0u);
    EXPECT_TRUE(e.valid);
    EXPECT_EQ(e.dates, c.dates);
}

INSTANTIATE_TEST_SUITE_P(Forms, VcalRule, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<RuleCase> &i) { return std::string(i.param.name); });
INSTANTIATE_TEST_SUITE_P(MissingDays, VcalRule, ::testing::ValuesIn(kMissingDays),
                         [](const ::testing::TestParamInfo<RuleCase> &i) { return std::string(i.param.name); });

TEST(VcalRuleLimits, CountLimitsEndsTheSeriesBeforeTheEndDate)
{
    Expansion e = expand("RRULE:D1 19980601T000000Z", "19980101T000000Z");
    ASSERT_EQ(e.dates.size(), 60u);
    EXPECT_EQ(e.dates.front(), "19980101");
    EXPECT_EQ(e.dates.back(), "19980301");
}

TEST(VcalRuleLimits, CountZeroOrTooLargeGivesTheMaximum)
{
    EXPECT_EQ(expand("RRULE:D1 #0", "19980101T000000Z").dates.size(), 60u);
    EXPECT_EQ(expand("RRULE:D1 #99", "19980101T000000Z").dates.size(), 60u);
    EXPECT_EQ(expand("RRULE:D1 #100", "19980101T000000Z").dates.size(), 60u);
    /* 30 x 3 weekdays is cut to 52; the count is tested between weeks: 18 weeks */
    EXPECT_EQ(expand("RRULE:W1 MO TU WE #30", "19980105T000000Z").dates.size(), 54u);
    EXPECT_EQ(expand("RRULE:MD1 #0", "19980105T000000Z").dates.size(), 24u);
    EXPECT_EQ(expand("RRULE:YM1 #0", "19980105T000000Z").dates.size(), 10u);
}

/* A series is cut when its rule would give more dates than the maxima let
** it: a count above them, no count, or an end past them. */
TEST(VcalRuleLimits, ASeriesCutToTheMaximaIsTold)
{
    const struct { const char *rule, *start; bool cut; } cases[] = {
        {"RRULE:D1 #0", "19980101T000000Z", true},
        {"RRULE:D1 #60", "19980101T000000Z", false},
        {"RRULE:D1 #61", "19980101T000000Z", true},
        {"RRULE:D1 #100", "19980101T000000Z", true},
        {"RRULE:D1", "19980101T000000Z", false},                    /* two dates */
        {"RRULE:D1 19980301T000000Z", "19980101T000000Z", false},   /* its end is at the 60th */
        {"RRULE:D1 19980302T000000Z", "19980101T000000Z", true},
        {"RRULE:W1 MO TU WE #0", "19980105T000000Z", true},
        {"RRULE:W1 MO #52", "19980105T000000Z", false},
        {"RRULE:MD1 #0", "19980105T000000Z", true},
        {"RRULE:MD1 #24", "19980105T000000Z", false},
        {"RRULE:MP1 1+ MO #0", "19980105T000000Z", true},
        {"RRULE:YM1 #0", "19980105T000000Z", true},
        {"RRULE:YM1 #10", "19980105T000000Z", false},
        {"RRULE:YM1 #0", "20300105T000000Z", true},                 /* no date after 2036 */
        {"RRULE:YM1 #5", "20300105T000000Z", false},
        {"RRULE:X1", "19980101T000000Z", false},                    /* no rule */
    };
    for (const auto &c : cases) {
        const std::string rule = std::string(c.rule) + "\r\r", start = std::string("DTSTART:") + c.start + "\r\r";
        EXPECT_EQ(vCal_RuleCutToMost(rule.c_str(), start.c_str()), c.cut ? MV_TRUE : MV_FALSE) << c.rule << " " << c.start;
    }
}

TEST(VcalRuleLimits, EndMoreThanTenYearsAwayBecomesStartMonthTenYearsLater)
{
    /* every 12 months on the 15th: end 11 years on is cut to 1 January 2008 */
    Expansion far = expand("RRULE:MD12 15 20090201T000000Z", "19980115T000000Z");
    ASSERT_EQ(far.dates.size(), 10u);
    EXPECT_EQ(far.dates.back(), "20070115");
    Expansion ten = expand("RRULE:MD12 15 20080201T000000Z", "19980115T000000Z");
    ASSERT_EQ(ten.dates.size(), 11u);
    EXPECT_EQ(ten.dates.back(), "20080115");
}

/* Rules that cannot be expanded leave no list; a rule of days that never
** exist is expanded into an empty list. */
TEST(VcalRuleLimits, RulesThatGiveNoDate)
{
    struct { const char *rule; const char *start; bool valid; } rows[] = {
        { "RRULE:D10000", "19980101T000000Z", false },      /* five-digit interval */
        { "RRULE:D0 #3", "19980101T000000Z", false },       /* an interval that never moves */
        { "RRULE:Q1", "19980101T000000Z", false },
        { "RRULE:W1 XX", "19980101T000000Z", false },
        { "RRULE D1", "19980101T000000Z", false },
        { "RRULE:D1", "notadate", false },
        { "RRULE:YM1 4", "19980131T000000Z", true },        /* no 31 April */
        { "RRULE:YM1 2 4 6 9 11 #0", "19980131T000000Z", true },
        { "RRULE:MD1 31 #1", "19980430T000000Z", true },
    };
    for (const auto &r : rows) {
        Expansion e = expand(r.rule, r.start);
        EXPECT_EQ(e.rc, 0u) << r.rule;
        EXPECT_EQ(e.valid, r.valid ? MV_TRUE : MV_FALSE) << r.rule;
        EXPECT_EQ(e.hasList, r.valid) << r.rule;
        EXPECT_TRUE(e.dates.empty()) << r.rule;
    }
    HLIST list = nullptr;
    MVBOOL valid = MV_TRUE;
    EXPECT_EQ(vCal_GenerateDateFromRrule(&list, "RRULE:D1\r", "DTSTART 19980101T000000Z\r", &valid), 0u);
    EXPECT_FALSE(valid);
}

struct GrammarCase {
    const char *name;
    const char *line;
    const char *msg;
};

const GrammarCase kGrammar[] = {
    { "Daily", "RRULE:D1", "" },
    { "DailyCountEnd", "RRULE:D2 #5 19981231T000000Z", "" },
    { "WeeklyDays", "RRULE:W1 MO\tWE fr #4", "" },
    { "MonthlyPos", "RRULE:MP1 1+ MO 2- FR TU #3", "" },
    { "MonthlyPosPositionsOfOneWeekday", "RRULE:MP1 1+ 3+ MO 1+ 1- FR #6", "" },
    { "MonthlyPosEndDate", "RRULE:MP1 2- FR 19981231T000000Z", "" },
    { "MonthlyDay", "RRULE:MD1 1 15 31", "" },
    { "YearlyMonth", "EXRULE:YM1 1 12 #2", "" },
    { "YearlyDay", "RRULE:YD1 1 366", "" },
    { "FiveDigitInterval", "RRULE:D10000", "" },
    { "LowerCase", "rrule:md1 5", "" },
    { "NoColon", "RRULE D1", " 9: missing or misplaced ':'" },
    { "UnknownFrequency", "RRULE:Q1", " 9: recurrence rule is not valid" },
    { "MonthlyWithoutKind", "RRULE:M1", " 9: recurrence rule is not valid" },
    { "NoInterval", "RRULE:D", " 9: recurrence rule is not valid" },
    { "BadWeekday", "RRULE:W1 MX", " 9: recurrence rule is not valid" },
    { "ThreeLetterWeekday", "RRULE:W1 MON", " 9: recurrence rule is not valid" },
    { "OccurrenceSix", "RRULE:MP1 6+ MO", " 9: recurrence rule is not valid" },
    { "OccurrenceWithoutSign", "RRULE:MP1 1 MO", " 9: recurrence rule is not valid" },
    { "Day32", "RRULE:MD1 32", " 9: recurrence rule is not valid" },
    { "Month13", "RRULE:YM1 13", " 9: recurrence rule is not valid" },
    { "Day367", "RRULE:YD1 367", " 9: recurrence rule is not valid" },
    { "CountWithoutDigits", "RRULE:D1 #", " 9: recurrence rule is not valid" },
    { "TrailingText", "RRULE:D1 #3 x", " 9: recurrence rule is not valid" },
    { "ShortEndDate", "RRULE:D1 1998123", " 9: recurrence rule is not valid" },
    { "EndDateYear1990", "RRULE:D1 19901231T000000Z", " 9: year is outside of system range (1991-2037)" },
    { "EndDateBadDay", "RRULE:D1 19980230T000000", " 9: Date or Time value is not valid" },
};

class VcalGrammar : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(VcalGrammar, Message)
{
    const GrammarCase &c = GetParam();
    char msg[VCAL_MSG_SIZE] = "";
    std::string line = std::string(c.line) + "\r\r";
    EXPECT_EQ(vCal_VerifyRecurRule(line.c_str(), msg, 9) != MV_FALSE, c.msg[0] == '\0');
    EXPECT_STREQ(msg, c.msg);
}

INSTANTIATE_TEST_SUITE_P(Rules, VcalGrammar, ::testing::ValuesIn(kGrammar),
                         [](const ::testing::TestParamInfo<GrammarCase> &i) { return std::string(i.param.name); });

/* ---- instance list ---- */

HLIST dates(const std::string &rule, const std::string &start)
{
    HLIST list = nullptr;
    MVBOOL valid;
    std::string r = rule + "\r", s = "DTSTART:" + start + "\r";
    EXPECT_EQ(vCal_GenerateDateFromRrule(&list, r.c_str(), s.c_str(), &valid), 0u);
    return list;
}

std::vector<std::pair<U32, U32>> instances(HLIST list)
{
    std::vector<std::pair<U32, U32>> out;
    OVIAPI_TimePlace tp;
    for (ERRCODE rc = MV_ListGetFirst(list, &tp, nullptr); rc == 0; rc = MV_ListGetNext(list, &tp, nullptr)) {
        EXPECT_EQ(tp.xLocationId.LocationId, 0);
        EXPECT_EQ(tp.xLocationId.NodeId, 0);
        out.push_back({ tp.StartTime, tp.Duration });
    }
    return out;
}

const U32 kJan5 = 2561u * 1440u;       /* 1998-01-05 00:00 UTC in minutes */

TEST(VcalInstances, RruleDatesGetTimeOfDayAndDuration)
{
    VCAL_PROPERTY_FLAGS f;
    vCal_PropertyFlagSetFalse(&f);
    f.vFlag_Rrule = MV_TRUE;
    HLIST r = dates("RRULE:D1 #3", "19980105T090000Z");
    HLIST out = nullptr;
    ASSERT_EQ(GetRecurTimeList(&out, &f, r, nullptr, nullptr, nullptr, 540, 60, 0), 0u);
    std::vector<std::pair<U32, U32>> want = { { kJan5 + 540, 60 }, { kJan5 + 1440 + 540, 60 },
                                              { kJan5 + 2880 + 540, 60 } };
    EXPECT_EQ(instances(out), want);
    MV_ListDestroy(&out);
    /* without the flag the dates are not used */
    f.vFlag_Rrule = MV_FALSE;
    ASSERT_EQ(GetRecurTimeList(&out, &f, r, nullptr, nullptr, nullptr, 540, 60, 0), 0u);
    EXPECT_TRUE(instances(out).empty());
    MV_ListDestroy(&out);
    MV_ListDestroy(&r);
}

TEST(VcalInstances, ExruleRepeatingTheRruleRemovesTheFirstInstance)
{
    VCAL_PROPERTY_FLAGS f;
    vCal_PropertyFlagSetFalse(&f);
    f.vFlag_Rrule = f.vFlag_Xrule = MV_TRUE;
    HLIST r = dates("RRULE:D1 #3", "19980105T090000Z");
    HLIST x = dates("EXRULE:D1 #1", "19980105T090000Z");
    HLIST out = nullptr;
    ASSERT_EQ(GetRecurTimeList(&out, &f, r, x, nullptr, nullptr, 540, 30, 0), 0u);
    std::vector<std::pair<U32, U32>> want = { { kJan5 + 1440 + 540, 30 }, { kJan5 + 2880 + 540, 30 } };
    EXPECT_EQ(instances(out), want);
    MV_ListDestroy(&out);
    MV_ListDestroy(&r);
    MV_ListDestroy(&x);
}

TEST(VcalInstances, ExdateRemovesOnlyOneOfTwoEqualInstances)
{
    VCAL_PROPERTY_FLAGS f;
    vCal_PropertyFlagSetFalse(&f);
    f.vFlag_Rrule = f.vFlag_Rdate = f.vFlag_Exdate = MV_TRUE;
    HLIST r = dates("RRULE:D1 #2", "19980105T090000Z");
    VCAL_MULTI_DATE rdate2 = { kJan5 + 5 * 1440 + 540, nullptr, MV_FALSE, 0 };      /* 10 January */
    VCAL_MULTI_DATE rdate1 = { kJan5 + 540, &rdate2, MV_FALSE, 0 };                  /* = the first RRULE date */
    VCAL_MULTI_DATE exdate2 = { kJan5 + 99, nullptr, MV_FALSE, 0 };                  /* matches nothing */
    VCAL_MULTI_DATE exdate1 = { kJan5 + 540, &exdate2, MV_FALSE, 0 };
    HLIST out = nullptr;
    ASSERT_EQ(GetRecurTimeList(&out, &f, r, nullptr, &rdate1, &exdate1, 540, 45, 0), 0u);
    std::vector<std::pair<U32, U32>> want = { { kJan5 + 1440 + 540, 45 }, { kJan5 + 540, 45 },
                                              { kJan5 + 5 * 1440 + 540, 45 } };
    EXPECT_EQ(instances(out), want);
    MV_ListDestroy(&out);
    MV_ListDestroy(&r);
}

/* A date without a time removes every instance that starts on its day,
** RDATE ones too; one with a time only its equal. */
TEST(VcalInstances, ExdateOfADateRemovesEveryInstanceOfItsDay)
{
    VCAL_PROPERTY_FLAGS f;
    vCal_PropertyFlagSetFalse(&f);
    f.vFlag_Rrule = f.vFlag_Rdate = f.vFlag_Exdate = MV_TRUE;
    HLIST r = dates("RRULE:D1 #4", "19980105T090000Z");
    VCAL_MULTI_DATE rdate = { kJan5 + 1440 + 960, nullptr, MV_FALSE, 0 };            /* 6 January 16:00 */
    VCAL_MULTI_DATE timed = { kJan5 + 3 * 1440 + 540, nullptr, MV_FALSE, 0 };        /* 8 January 09:00 */
    VCAL_MULTI_DATE day = { kJan5 + 1440, &timed, MV_TRUE, 0 };                      /* 6 January */
    HLIST out = nullptr;
    ASSERT_EQ(GetRecurTimeList(&out, &f, r, nullptr, &rdate, &day, 540, 60, 0), 0u);
    std::vector<std::pair<U32, U32>> want = { { kJan5 + 540, 60 }, { kJan5 + 2 * 1440 + 540, 60 } };
    EXPECT_EQ(instances(out), want);
    MV_ListDestroy(&out);
    MV_ListDestroy(&r);
}

TEST(VcalInstances, NullArguments)
{
    HLIST out = nullptr;
    EXPECT_EQ(GetRecurTimeList(&out, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0),
              VCAL_ERR_NULL_POINTER);
}
}  // namespace

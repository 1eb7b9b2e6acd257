/* The reader: logical lines, property lines, parameters, values, component
** trees, and the typed value conversions. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <ostream>
#include <string>
#include <vector>

#include "vparse.h"

namespace {

struct Parsed {
    vProperty *p = nullptr;
    ERRCODE status = 0;
    explicit Parsed(const char *text, U32 options = 0)
    {
        std::string line(text);
        VLIB_getPropertyFromLine(&p, &status, &line[0], options);
    }
    ~Parsed() { VLIB_destroy_vProperty(&p); }
    std::vector<std::string> values() const
    {
        std::vector<std::string> out;
        for (vValue *v = p ? p->valueList : nullptr; v; v = v->next) out.push_back(v->data);
        return out;
    }
    std::vector<std::string> parameters() const
    {
        std::vector<std::string> out;
        for (vParameter *q = p ? p->parameterList : nullptr; q; q = q->next)
            out.push_back(std::string(q->name) + "=" + (q->valueList ? q->valueList->data : "-"));
        return out;
    }
};

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    const char *pos = text.c_str();
    S32 left = (S32)text.size();
    while (char *l = VLIB_getLineFromBuffer(&pos, &left)) {
        out.push_back(l);
        free(l);
    }
    return out;
}

TEST(VersitReaderLines, FoldingAndBreaks)
{
    EXPECT_EQ((std::vector<std::string>{"A:12", "B:3"}), lines("A:1\r\n 2\r\nB:3\r\n"));
    EXPECT_EQ((std::vector<std::string>{"A:1 2"}), lines("A:1\r\n  2"));
    EXPECT_EQ((std::vector<std::string>{"A:1", "B:2", "C:3"}), lines("A:1\nB:2\rC:3"));
    /* Empty lines are absorbed into the line before them. */
    EXPECT_EQ((std::vector<std::string>{"A:1", "B:2"}), lines("A:1\r\n\r\n\r\nB:2\r\n"));
    /* A value's "=" before a line end is a soft line break only in a
    ** quoted-printable line. */
    EXPECT_EQ((std::vector<std::string>{"N:a=b"}), lines("N:a=\r\n b\r\n"));
    EXPECT_EQ((std::vector<std::string>{"N:a=", "b"}), lines("N:a=\r\nb\r\n"));
    EXPECT_TRUE(lines("  \r\n").empty());
}

/* The quoted-printable encoding's soft line break is "=" at the end of an
** encoded line; the next line goes on with the value and need not begin
** with a blank. */
TEST(VersitReaderLines, SoftBreaksOfQuotedPrintableValuesJoinTheNextLine)
{
    const struct {
        const char *name;
        std::string text;
        std::vector<std::string> want;
    } rows[] = {
        {"ENCODING= form", "NOTE;ENCODING=QUOTED-PRINTABLE:one=\r\ntwo=\r\nthree\r\nTITLE:x\r\n",
         {"NOTE;ENCODING=QUOTED-PRINTABLE:onetwothree", "TITLE:x"}},
        {"bare 2.1 form, lower case", "NOTE;quoted-printable:a=3D=\r\nb\r\nN:c\r\n",
         {"NOTE;quoted-printable:a=3Db", "N:c"}},
        {"lone LF", "NOTE;QUOTED-PRINTABLE:a=\nb\nN:c", {"NOTE;QUOTED-PRINTABLE:ab", "N:c"}},
        {"an encoded line break before a soft one",
         "NOTE;ENCODING=QUOTED-PRINTABLE:a=0D=0A=\r\nb\r\n", {"NOTE;ENCODING=QUOTED-PRINTABLE:a=0D=0Ab"}},
        {"a soft break then a fold", "NOTE;QUOTED-PRINTABLE:a=\r\n b\r\n", {"NOTE;QUOTED-PRINTABLE:ab"}},
        {"a soft break at the very end", "NOTE;QUOTED-PRINTABLE:a=\r\n", {"NOTE;QUOTED-PRINTABLE:a"}},
        {"the encoding named in the value only", "NOTE:QUOTED-PRINTABLE=\r\nb\r\n",
         {"NOTE:QUOTED-PRINTABLE=", "b"}},
        /* base64's padding is no soft break */
        {"another encoding", "PHOTO;ENCODING=BASE64:AB==\r\nN:c\r\n", {"PHOTO;ENCODING=BASE64:AB==", "N:c"}},
    };
    for (const auto &row : rows) EXPECT_EQ(row.want, lines(row.text)) << row.name;
}

/* A 2.1 card's fold stands before white space of the value, which stays; a
** 3.0 card's inserted a blank, which goes. A soft line break takes one blank
** with it either way (the form this program wrote). */
TEST(VersitReaderLines, UnfoldingByTheCardsVersion)
{
    struct {
        const char *name, *text, *note;
    } rows[] = {
        {"2.1, declared", "BEGIN:VCARD\r\nVERSION:2.1\r\nNOTE:Long text\r\n that goes on\r\nEND:VCARD\r\n",
         "Long text that goes on"},
        {"2.1, the version last", "BEGIN:VCARD\r\nNOTE:Long text\r\n that goes on\r\nVERSION:2.1\r\nEND:VCARD\r\n",
         "Long text that goes on"},
        {"no version", "BEGIN:VCARD\r\nNOTE:Long text\r\n\tthat goes on\r\nEND:VCARD\r\n", "Long text\tthat goes on"},
        {"3.0", "BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:Long text t\r\n hat goes on\r\nEND:VCARD\r\n",
         "Long text that goes on"},
        {"soft break of 2.1", "BEGIN:VCARD\r\nVERSION:2.1\r\nNOTE;ENCODING=QUOTED-PRINTABLE:Long=20text=\r\n that=\r\ngoes on\r\nEND:VCARD\r\n",
         "Long textthatgoes on"},
    };
    for (const auto &r : rows) {
        vComponent *card = nullptr;
        S32 left = (S32)strlen(r.text);
        const char *rest = nullptr;
        VLIB_buildComponentFromBuffer(&card, r.text, 8, &left, &rest);
        ASSERT_TRUE(card) << r.name;
        std::string note = "<none>";
        for (vProperty *p = card->propertyList; p; p = p->next)
            if (strcasecmp(p->name, "NOTE") == 0 && p->valueList) note = p->valueList->data;
        EXPECT_EQ(note, r.note) << r.name;
        VLIB_destroy_vComponent(&card);
    }
}

TEST(VersitReaderLines, RemainingLimitsTheRead)
{
    std::string text = "A:1\r\nB:2\r\n";
    const char *pos = text.c_str();
    S32 left = 5;
    char *l = VLIB_getLineFromBuffer(&pos, &left);
    ASSERT_TRUE(l);
    EXPECT_STREQ("A:1", l);
    free(l);
    EXPECT_EQ(0, left);
    EXPECT_EQ(nullptr, VLIB_getLineFromBuffer(&pos, &left));
    EXPECT_EQ(nullptr, VLIB_getLineFromSource(&pos, 0, &left));
}

TEST(VersitReaderProperty, StructuredValueStaysWhole)
{
    Parsed p("N:Smith;John");
    EXPECT_EQ(0u, p.status);
    EXPECT_STREQ("N", p.p->name);
    EXPECT_EQ((std::vector<std::string>{"Smith;John"}), p.values());
}

TEST(VersitReaderProperty, BareParametersInReverseOrder)
{
    Parsed p("TEL;WORK;VOICE:+1 555");
    EXPECT_EQ((std::vector<std::string>{"=VOICE", "=WORK"}), p.parameters());
    EXPECT_EQ(0x301u, p.p->parameterList->parameterType);
    EXPECT_EQ((std::vector<std::string>{"+1 555"}), p.values());
}

TEST(VersitReaderProperty, CommaSeparatesUnlessOption8)
{
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), Parsed("NOTE:a,b").values());
    EXPECT_EQ((std::vector<std::string>{"a,b"}), Parsed("NOTE:a,b", 8).values());
    /* Under option 16 a rule keeps its commas. */
    EXPECT_EQ((std::vector<std::string>{"D1 #2,3"}), Parsed("RRULE:D1 #2,3", 16).values());
}

TEST(VersitReaderProperty, NamedParametersTrimmedAndGrouped)
{
    Parsed p("a.TEL; TYPE = work ,voice ;X-Y=z:1");
    EXPECT_STREQ("a.TEL", p.p->name);
    EXPECT_EQ((std::vector<std::string>{"X-Y=z", "TYPE=work"}), p.parameters());
    vValue *second = p.p->parameterList->next->valueList->next;
    ASSERT_TRUE(second);
    EXPECT_STREQ("voice", second->data);
}

TEST(VersitReaderProperty, QuotedPrintableDecoded)
{
    Parsed p("NOTE;ENCODING=QUOTED-PRINTABLE:caf=E9");
    ASSERT_EQ(1u, p.values().size());
    EXPECT_EQ("caf\xe9", p.values()[0]);
    EXPECT_EQ(0x506u, p.p->valueList->encoding);
    EXPECT_EQ(0x506u, p.p->encoding);
    /* Option 1 keeps the text as written. */
    EXPECT_EQ("caf=E9", Parsed("NOTE;ENCODING=QUOTED-PRINTABLE:caf=E9", 1).values()[0]);
}

TEST(VersitReaderProperty, Utf8TextComesInAsLatin1)
{
    struct { const char *line, *value; } rows[] = {
        { "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen", "M\xfcller;J\xfcrgen" },
        { "NOTE;ENCODING=QUOTED-PRINTABLE:Fr=C3=BChst=C3=BCck", "Fr\xfchst\xfc" "ck" },
        { "NOTE;CHARSET=UTF-8:Caf\xc3\xa9 \xe2\x82\xac", "Caf\xe9 EUR" },
        { "NOTE;CHARSET=UTF-8:Caf\xc3\xa9 \xe2\x84\xa2 \xd0\x96", "Caf\xe9 (TM) ?" },
        { "NOTE:Caf\xc3\xa9", "Caf\xe9" },
        { "NOTE;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:K=E4se", "K\xe4se" },
    };
    for (const auto &r : rows) {
        Parsed p(r.line, VLIB_RO_NOCOMMA);
        ASSERT_EQ(1u, p.values().size()) << r.line;
        EXPECT_EQ(r.value, p.values()[0]) << r.line;
        EXPECT_EQ((S32)strlen(r.value) + 1, p.p->valueList->dataSize) << r.line;
    }
    /* a picture's bytes stay as they are */
    Parsed photo("PHOTO;ENCODING=BASE64:w6k=");
    EXPECT_EQ("\xc3\xa9", photo.values()[0]);
}

TEST(VersitReaderProperty, Base64DecodedWithItsSize)
{
    Parsed p("PHOTO;ENCODING=b:AAEC");
    ASSERT_TRUE(p.p->valueList);
    EXPECT_EQ(3, p.p->valueList->dataSize);
    EXPECT_EQ(0, memcmp(p.p->valueList->data, "\x00\x01\x02", 3));
    EXPECT_EQ(0x503u, p.p->valueList->encoding);
    /* Foreign characters are accepted. */
    Parsed q("PHOTO;ENCODING=BASE64:TW Fu");
    EXPECT_EQ(0u, q.status);
    EXPECT_EQ("Man", q.values()[0]);
}

TEST(VersitReaderProperty, QuotesOfAPropertyValueAreCharactersOfAParameterValueQuoting)
{
    Parsed p("NOTE:a\\;b,\"c\\,d\",f\\,g", 0);
    EXPECT_EQ((std::vector<std::string>{"a\\;b", "\"c\\,d\"", "f\\,g"}), p.values());
    EXPECT_EQ(0u, p.p->valueList->next->encoding);
    Parsed q("X-A;X-P=\"x;y\":v", 0);
    EXPECT_EQ((std::vector<std::string>{"X-P=x;y"}), q.parameters());
    EXPECT_EQ((std::vector<std::string>{"v"}), q.values());
}

struct LineError {
    const char *name;
    const char *line;
    ERRCODE status;
};

void PrintTo(const LineError &c, std::ostream *os) { *os << c.name; }

class VersitReaderErrors : public ::testing::TestWithParam<LineError> {};

TEST_P(VersitReaderErrors, Status)
{
    Parsed p(GetParam().line);
    EXPECT_EQ(GetParam().status, p.status);
    ASSERT_TRUE(p.p);
}

INSTANTIATE_TEST_SUITE_P(Table, VersitReaderErrors, ::testing::Values(
    LineError{"NoColon", "NOTE;HOME", 99728},
    LineError{"NamedParameterWithoutValue", "NOTE;TYPE=:x", 99729},
    LineError{"Fine", "NOTE;TYPE=A:x", 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VersitReaderProperty, SpacesHelpers)
{
    EXPECT_STREQ("a b ", VLIB__deleteLeadingSpaces(" \ta b "));
    char t[] = "a b \t";
    EXPECT_STREQ("a b", VLIB__deleteTrailingSpaces(t));
    char blanks[] = "   ";
    EXPECT_STREQ("   ", VLIB__deleteTrailingSpaces(blanks));
}

TEST(VersitReaderProperty, EncodingAndDatatypeLookups)
{
    Parsed none("NOTE:x");
    EXPECT_EQ(1u, VLIB_getPropertyEncoding(none.p));
    EXPECT_EQ(257u, VLIB_getPropertyDatatype(none.p));
    Parsed typed("X;VALUE=date;ENCODING=8bit:x");
    EXPECT_EQ(0x505u, VLIB_getPropertyEncoding(typed.p));
    EXPECT_EQ(0x103u, VLIB_getPropertyDatatype(typed.p));
    Parsed odd("X;VALUE=nonsense;ENCODING=zip:x");
    EXPECT_EQ(0u, VLIB_getPropertyEncoding(odd.p));
    EXPECT_EQ(0u, VLIB_getPropertyDatatype(odd.p));
}

struct Tree {
    std::string text;            /* rest points into it */
    vComponent *c = nullptr;
    ERRCODE rc = 0;
    S32 left = 0;
    const char *rest = nullptr;
    Tree(const std::string &t, U32 options = 0, S32 remaining = -1) : text(t)
    {
        left = remaining < 0 ? (S32)text.size() : remaining;
        rc = VLIB_buildComponentFromBuffer(&c, text.c_str(), options, &left, &rest);
    }
    ~Tree() { VLIB_destroy_vComponent(&c); }
};

std::vector<std::string> names(const vComponent *c)
{
    std::vector<std::string> out;
    for (vProperty *p = c->propertyList; p; p = p->next) out.push_back(p->name);
    return out;
}

TEST(VersitReaderTree, PropertiesAndNestedInReverseOrder)
{
    std::string text = "BEGIN:VCARD\r\nA:1\r\nBEGIN:X\r\nIN:1\r\nEND:X\r\nB:2\r\nBEGIN:Y\r\nEND:Y\r\nEND:VCARD\r\nBEGIN:NEXT";
    Tree t(text);
    ASSERT_EQ(0u, t.rc);
    ASSERT_TRUE(t.c);
    EXPECT_STREQ("VCARD", t.c->name);
    EXPECT_EQ(1024u, t.c->componentType);
    EXPECT_EQ((std::vector<std::string>{"B", "A"}), names(t.c));
    ASSERT_TRUE(t.c->subComponent && t.c->subComponent->next);
    EXPECT_STREQ("Y", t.c->subComponent->name);
    EXPECT_STREQ("X", t.c->subComponent->next->name);
    EXPECT_EQ(t.c, t.c->subComponent->parent);
    EXPECT_EQ((std::vector<std::string>{"IN"}), names(t.c->subComponent->next));
    ASSERT_TRUE(t.rest);
    EXPECT_STREQ("BEGIN:NEXT", t.rest);
}

TEST(VersitReaderTree, EndOfTextWithoutEnd)
{
    Tree t("BEGIN:VCARD\r\nFN:a\r\n");
    EXPECT_EQ(0u, t.rc);
    ASSERT_TRUE(t.c);
    EXPECT_EQ((std::vector<std::string>{"FN"}), names(t.c));
    EXPECT_EQ(nullptr, t.rest);
}

TEST(VersitReaderTree, AnyEndClosesTheComponent)
{
    Tree t("BEGIN:VCARD\r\nFN:a\r\nEND:SOMETHING\r\nX:1\r\n");
    ASSERT_TRUE(t.c);
    EXPECT_EQ((std::vector<std::string>{"FN"}), names(t.c));
    ASSERT_TRUE(t.rest);
    EXPECT_STREQ("X:1\r\n", t.rest);
}

TEST(VersitReaderTree, ErrorsDoNotStopTheRead)
{
    Tree t("BEGIN:VCARD\r\nBROKEN\r\nFN:a\r\nEND:VCARD\r\n");
    EXPECT_EQ(99728u, t.rc);
    ASSERT_TRUE(t.c);
    EXPECT_EQ((std::vector<std::string>{"FN", "BROKEN"}), names(t.c));
}

TEST(VersitReaderTree, SplitOption)
{
    Tree t("BEGIN:V\r\nCAT;X=1:a,b\r\nRRULE:D1,D2\r\nEND:V\r\n", 4 | 16);
    ASSERT_TRUE(t.c);
    EXPECT_EQ((std::vector<std::string>{"RRULE", "CAT", "CAT"}), names(t.c));
    vProperty *b = t.c->propertyList->next;
    EXPECT_STREQ("b", b->valueList->data);
    EXPECT_EQ(nullptr, b->valueList->next);
    EXPECT_STREQ("1", VLIB_get_vProperty_parameterValueString(b, "X"));
}

struct TreeError {
    const char *name;
    const char *text;
    S32 remaining;
    ERRCODE rc;
    bool built;
};

void PrintTo(const TreeError &c, std::ostream *os) { *os << c.name; }

class VersitReaderTreeErrors : public ::testing::TestWithParam<TreeError> {};

TEST_P(VersitReaderTreeErrors, Result)
{
    const TreeError &c = GetParam();
    Tree t(c.text, 0, c.remaining);
    EXPECT_EQ(c.rc, t.rc);
    EXPECT_EQ(c.built, t.c != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, VersitReaderTreeErrors, ::testing::Values(
    TreeError{"EmptyText", "", -1, 99732, false},
    TreeError{"NothingToRead", "BEGIN:VCARD\r\n", 0, 99732, false},
    TreeError{"NoBeginFirst", "FN:a\r\nBEGIN:VCARD\r\n", -1, 99732, false},
    TreeError{"FirstLineWithoutName", ":x\r\n", -1, 99733, false},
    TreeError{"BeginWithoutName", "BEGIN\r\nFN:a\r\n", -1, 99734, false},
    TreeError{"NestedWithoutName", "BEGIN:A\r\nBEGIN\r\nEND:A\r\n", -1, 99735, true},
    TreeError{"LowerCaseBegin", "begin:vcard\r\nend:vcard\r\n", -1, 0, true}),
    [](const auto &info) { return std::string(info.param.name); });

/* ---- Typed values ---- */

TEST(VersitValues, Dates)
{
    VLIB_DATE d;
    EXPECT_EQ(0u, VLIB_parseAsDate("1998/05/13", &d));
    EXPECT_EQ(1998, d.year);
    EXPECT_EQ(5, d.month);
    EXPECT_EQ(13, d.day);
    EXPECT_EQ(1u, VLIB_parseAsDate("1998-05-13", &d));
    EXPECT_EQ(1u, VLIB_parseAsDate("19981313", &d));
    EXPECT_EQ(1u, VLIB_parseAsDate("1998051", &d));
    char buf[9];
    d = {1998, 6, 29};
    EXPECT_EQ(0u, VLIB_generateAsDate(buf, 9, &d));
    EXPECT_STREQ("19980629", buf);
    EXPECT_EQ(1u, VLIB_generateAsDate(buf, 8, &d));
    d = {0, 6, 29};
    EXPECT_EQ(1u, VLIB_generateAsDate(buf, 9, &d));
    EXPECT_EQ(99713u, VLIB_parseAsDate(nullptr, &d));
}

TEST(VersitValues, Times)
{
    VLIB_TIME t;
    EXPECT_EQ(0u, VLIB_parseAsTime("12:34:56Z", &t));
    EXPECT_EQ(1, t.utc);
    EXPECT_EQ(34, t.minute);
    EXPECT_EQ(0u, VLIB_parseAsTime("123456-0530", &t));
    EXPECT_EQ(-5, t.offsetHours);
    EXPECT_EQ(-30, t.offsetMinutes);
    EXPECT_EQ(0u, VLIB_parseAsTime("123456", &t));
    EXPECT_EQ(1, t.local);
    EXPECT_EQ(1u, VLIB_parseAsTime("243456", &t));
    EXPECT_EQ(1u, VLIB_parseAsTime("1234567", &t));
    EXPECT_EQ(1u, VLIB_parseAsTime("12345", &t));
    char buf[16];
    t = {1, 2, 3, 0, 0, 1, 0};
    EXPECT_EQ(0u, VLIB_generateAsTime(buf, sizeof buf, &t));
    EXPECT_STREQ("010203Z", buf);
    t = {1, 2, 3, -5, -30, 0, 0};
    EXPECT_EQ(0u, VLIB_generateAsTime(buf, sizeof buf, &t));
    EXPECT_STREQ("010203-0530", buf);
    /* Half an hour west has only its minutes negative. */
    t = {1, 2, 3, 0, -30, 0, 0};
    EXPECT_EQ(0u, VLIB_generateAsTime(buf, sizeof buf, &t));
    EXPECT_STREQ("010203-0030", buf);
    t = {1, 2, 3, 0, 0, 0, 1};
    EXPECT_EQ(1u, VLIB_generateAsTime(buf, 6, &t));
}

TEST(VersitValues, DateTimesAndPeriods)
{
    VLIB_DATETIME dt;
    EXPECT_EQ(0u, VLIB_parseAsDateTime("19980513T183000Z", &dt));
    EXPECT_EQ(18, dt.time.hour);
    EXPECT_EQ(1u, VLIB_parseAsDateTime("19980513", &dt));
    char buf[64];
    EXPECT_EQ(0u, VLIB_generateAsDateTime(buf, sizeof buf, &dt));
    EXPECT_STREQ("19980513T183000Z", buf);
    EXPECT_EQ(1u, VLIB_generateAsDateTime(buf, 12, &dt));
    VLIB_PERIOD p;
    EXPECT_EQ(0u, VLIB_parseAsPeriod("19980513T183000Z/PT1H", &p));
    EXPECT_EQ(0, p.kind);
    EXPECT_EQ(1, p.duration.hours);
    EXPECT_EQ(0u, VLIB_generateAsPeriod(buf, sizeof buf, &p));
    EXPECT_STREQ("19980513T183000Z/P0Y0M0DT1H0M0S", buf);
    EXPECT_EQ(0u, VLIB_parseAsPeriod("19980513T183000Z/19980513T193000Z", &p));
    EXPECT_EQ(1, p.kind);
    EXPECT_EQ(1u, VLIB_parseAsPeriod("19980513T183000Z", &p));
}

TEST(VersitValues, Durations)
{
    VLIB_DURATION d;
    EXPECT_EQ(0u, VLIB_parseAsDuration("P1M", &d));
    EXPECT_EQ(1, d.months);
    EXPECT_EQ(0, d.minutes);
    EXPECT_EQ(0u, VLIB_parseAsDuration("PT1M", &d));
    EXPECT_EQ(1, d.minutes);
    EXPECT_EQ(0, d.months);
    EXPECT_EQ(1u, VLIB_parseAsDuration("P1X2D", &d));
    EXPECT_EQ(2, d.days);
    EXPECT_EQ(1u, VLIB_parseAsDuration("1D", &d));
    char buf[40];
    EXPECT_EQ(0u, VLIB_parseAsDuration("P2W", &d));
    EXPECT_EQ(0u, VLIB_generateAsDuration(buf, sizeof buf, &d));
    EXPECT_STREQ("P2W", buf);
    d = {};
    d.days = 1;
    EXPECT_EQ(0u, VLIB_generateAsDuration(buf, sizeof buf, &d));
    EXPECT_STREQ("P0Y0M1DT0H0M0S", buf);
    EXPECT_EQ(1u, VLIB_generateAsDuration(buf, 20, &d));
}

TEST(VersitValues, NumbersAndBooleans)
{
    double f;
    EXPECT_EQ(0u, VLIB_parseAsFloat(" -12.5", &f));
    EXPECT_DOUBLE_EQ(-12.5, f);
    EXPECT_EQ(0u, VLIB_parseAsFloat("3.25x", &f));
    EXPECT_DOUBLE_EQ(3.25, f);
    EXPECT_EQ(1u, VLIB_parseAsFloat("1x.5", &f));
    EXPECT_DOUBLE_EQ(0.0, f);
    S32 i;
    EXPECT_EQ(0u, VLIB_parseAsInteger(" -42", &i));
    EXPECT_EQ(-42, i);
    EXPECT_EQ(1u, VLIB_parseAsInteger("4x", &i));
    S32 b;
    EXPECT_EQ(0u, VLIB_parseAsBoolean("yes", &b));
    EXPECT_EQ(1, b);
    EXPECT_EQ(0u, VLIB_parseAsBoolean("False", &b));
    EXPECT_EQ(0, b);
    EXPECT_EQ(1u, VLIB_parseAsBoolean("maybe", &b));
    char buf[24];
    EXPECT_EQ(1u, VLIB_generateAsBoolean(buf, 5, &b));
    EXPECT_EQ(0u, VLIB_generateAsBoolean(buf, 6, &b));
    EXPECT_STREQ("FALSE", buf);
}

TEST(VersitValues, UtcOffsets)
{
    VLIB_UTCOFFSET o;
    EXPECT_EQ(0u, VLIB_parseAsUtcOffset("-0500", &o));
    EXPECT_EQ(-5, o.hours);
    EXPECT_EQ(0, o.minutes);
    char buf[8];
    EXPECT_EQ(0u, VLIB_generateAsUtcOffset(buf, sizeof buf, &o));
    EXPECT_STREQ("-0500", buf);
    EXPECT_EQ(0u, VLIB_parseAsUtcOffset("-0030", &o));
    EXPECT_EQ(0u, VLIB_generateAsUtcOffset(buf, sizeof buf, &o));
    EXPECT_STREQ("-0030", buf);
    EXPECT_EQ(1u, VLIB_parseAsUtcOffset("+05:00", &o));
    EXPECT_EQ(1u, VLIB_parseAsUtcOffset("+2400", &o));
}

TEST(VersitValues, AddressesAndUrls)
{
    VLIB_CALADDRESS a;
    EXPECT_EQ(0u, VLIB_parseAsCalAddress("  MAILTO:John Smith < js@host.com >", &a));
    EXPECT_STREQ("js@host.com", a.address);
    EXPECT_STREQ("John Smith", a.name);
    EXPECT_EQ(0u, VLIB_parseAsCalAddress("mary@host.com", &a));
    EXPECT_STREQ("mary@host.com", a.address);
    EXPECT_STREQ("", a.name);
    char buf[64];
    EXPECT_EQ(0u, VLIB_generateAsCalAddress(buf, sizeof buf, &a));
    EXPECT_STREQ("MAILTO:mary@host.com", buf);
    std::string longUrl(300, 'u');
    VLIB_URL u;
    EXPECT_EQ(0u, VLIB_parseAsUrl(longUrl.c_str(), &u));
    EXPECT_EQ(127u, strlen(u.text));
}

TEST(VersitValues, ParseValueDispatch)
{
    void *r = nullptr;
    EXPECT_EQ(0u, VLIB_parseValue(0x103, "19910102", &r));
    ASSERT_TRUE(r);
    EXPECT_EQ(2, static_cast<VLIB_DATE *>(r)->day);
    free(r);
    EXPECT_EQ(99714u, VLIB_parseValue(0x999, "x", &r));
    EXPECT_EQ(nullptr, r);
    EXPECT_EQ(99715u, VLIB_parseValue(0x109, "x", &r));
    EXPECT_EQ(99713u, VLIB_parseValue(0x103, nullptr, &r));
    S32 dummy = 0;
    EXPECT_EQ(99715u, VLIB_parseAsText("x", &dummy));
    char out[4];
    EXPECT_EQ(99715u, VLIB_generateAsText(out, 4, &dummy));
}

} // namespace

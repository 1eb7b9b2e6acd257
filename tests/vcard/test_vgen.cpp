/* The writer and the value encodings: exact bytes of Base64,
** quoted-printable, quoted strings, folding and whole components. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <ostream>
#include <string>

#include "vgen.h"
#include "vobject.h"
#include "vparse.h"

namespace {

std::string sprintComponent(const vComponent *c, U32 options)
{
    S32 n = VLIB_length_vComponent(c, options);
    std::string buf((size_t)n + 1, '\0');
    VLIB_sprint_vComponent(&buf[0], c, options);
    EXPECT_EQ(strlen(buf.c_str()), (size_t)n);
    buf.resize((size_t)n);
    return buf;
}

std::string sprintProperty(const vProperty *p, U32 options = 0)
{
    S32 n = VLIB_length_vProperty(p, options);
    std::string buf((size_t)n + 1, '\0');
    VLIB_sprint_vProperty(&buf[0], p, options);
    buf.resize((size_t)n);
    return buf;
}

vParameter *named(const char *name, const char *value, vParameter *next = nullptr)
{
    return VLIB_new_vParameter(0x300, name, VLIB_new_vValue(0x100, value, -1, nullptr), next);
}

vParameter *bare(const char *value, vParameter *next = nullptr)
{
    return VLIB_new_vParameter(0x301, "", VLIB_new_vValue(0x100, value, -1, nullptr), next);
}

struct Base64Case {
    const char *name;
    std::string bytes;
    const char *text;
};

void PrintTo(const Base64Case &c, std::ostream *os) { *os << c.name; }

class VersitBase64 : public ::testing::TestWithParam<Base64Case> {};

TEST_P(VersitBase64, EncodesAndDecodes)
{
    const Base64Case &c = GetParam();
    char *text = nullptr;
    ASSERT_EQ(0u, VLIB_convertToBase64(c.bytes.data(), (S32)c.bytes.size(), &text));
    EXPECT_STREQ(c.text, text);
    char *bytes = nullptr;
    S32 n = -1;
    EXPECT_EQ(0u, VLIB_convertFromBase64(text, &n, &bytes));
    EXPECT_EQ(c.bytes, std::string(bytes, (size_t)n));
    free(text);
    free(bytes);
}

INSTANTIATE_TEST_SUITE_P(Table, VersitBase64, ::testing::Values(
    Base64Case{"Empty", "", ""},
    Base64Case{"OneByte", "M", "TQ=="},
    Base64Case{"TwoBytes", "Ma", "TWE="},
    Base64Case{"ThreeBytes", "Man", "TWFu"},
    Base64Case{"ZeroBytes", std::string("\0\0\x01\xff", 4), "AAAB/w=="},
    Base64Case{"HighBytes", "\xfb\xff\xbf", "+/+/"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VersitBase64Decode, ForeignCharactersAreSkippedWithWarning)
{
    char *bytes = nullptr;
    S32 n = 0;
    EXPECT_EQ(99712u, VLIB_convertFromBase64("TW Fu\r\n", &n, &bytes));
    EXPECT_EQ(std::string("Man"), std::string(bytes, (size_t)n));
    free(bytes);
    /* "=" stops; a last group of one character yields nothing. */
    EXPECT_EQ(0u, VLIB_convertFromBase64("TWFuT", &n, &bytes));
    EXPECT_EQ(3, n);
    free(bytes);
    EXPECT_EQ(0u, VLIB_convertFromBase64("TQ==TWFu", &n, &bytes));
    EXPECT_EQ(std::string("M"), std::string(bytes, (size_t)n));
    free(bytes);
}

struct QpCase {
    const char *name;
    const char *text;
    S32 column;
    const char *encoded;
};

void PrintTo(const QpCase &c, std::ostream *os) { *os << c.name; }

class VersitQuotedPrintable : public ::testing::TestWithParam<QpCase> {};

TEST_P(VersitQuotedPrintable, Encodes)
{
    const QpCase &c = GetParam();
    char *out = nullptr;
    S32 col = c.column;
    ASSERT_EQ(0u, VLIB_convertToQuotedPrintable(c.text, &out, &col));
    EXPECT_STREQ(c.encoded, out);
    free(out);
}

INSTANTIATE_TEST_SUITE_P(Table, VersitQuotedPrintable, ::testing::Values(
    QpCase{"Equals", "a=b", 0, "a=3Db"},
    QpCase{"TrailingSpaceKept", "end ", 0, "end "},
    QpCase{"TildeAndControls", "~\t\r\n", 0, "=7E=09=0D=0A"},
    QpCase{"HighByte", "caf\xe9", 0, "caf=E9"},
    /* The column reaches 72 after the escape: the soft break "=" CR LF follows it. */
    QpCase{"BreakAfterEscape", "x\xe9y", 70, "x=E9=\r\ny"},
    QpCase{"NoBreakAtTheEnd", "ab", 70, "ab"},
    QpCase{"BreakAtColumn72", "abc", 70, "ab=\r\nc"},
    /* a blank that would begin or end a continued line is escaped */
    QpCase{"BlankAfterABreak", "ab c", 70, "ab=\r\n=20c"},
    QpCase{"BlankBeforeABreak", "a b", 70, "a=20=\r\nb"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VersitQuotedPrintableDecode, UpperCaseHexOnly)
{
    char *out = nullptr;
    ASSERT_EQ(0u, VLIB_convertFromQuotedPrintable("caf=E9 a=3Db", &out));
    EXPECT_STREQ("caf\xe9 a=b", out);
    free(out);
    ASSERT_EQ(0u, VLIB_convertFromQuotedPrintable("caf=e9", &out));
    EXPECT_STREQ("cafe9", out);
    free(out);
    const char *hex = "4Fz";
    EXPECT_EQ(0x4f, VLIB__getCharValue(&hex));
    EXPECT_STREQ("z", hex);
    const char *bad = "4f";
    EXPECT_EQ(0, VLIB__getCharValue(&bad));
}

TEST(VersitQuotedString, EscapesAndBreaks)
{
    char *out = nullptr;
    S32 col = 0;
    ASSERT_EQ(0u, VLIB_convertToEscapedString("a,b;c:d\\e\"f\r\ng", &out, &col));
    EXPECT_STREQ("\"a\\,b\\;c\\:d\\\\e\\\"f\\ng\"", out);
    free(out);
    /* A blank line inside the text is two breaks, not one. */
    ASSERT_EQ(0u, VLIB_convertToEscapedString("a\r\n\r\nb", &out, &col));
    EXPECT_STREQ("\"a\\n\\nb\"", out);
    free(out);
    col = 72;
    ASSERT_EQ(0u, VLIB_convertToEscapedString("x", &out, &col));
    EXPECT_STREQ("\"\r\n x\"", out);
    free(out);
}

TEST(VersitWriter, ComponentBytes)
{
    vProperty *tel = VLIB_new_vProperty(0x200, "tel", VLIB_new_vValue(0x100, "+1 555", -1, nullptr),
                                        bare("HOME", named("x-note", "b")), nullptr);
    vProperty *n = VLIB_new_vProperty(0x200, "N", VLIB_new_vValue(0x100, "Smith;John", -1, nullptr),
                                      nullptr, tel);
    vProperty *two = VLIB_new_vProperty(0x200, "CATEGORIES",
                                        VLIB_new_vValue(0x100, "a", -1, VLIB_new_vValue(0x100, "b", -1, nullptr)),
                                        nullptr, n);
    vProperty *empty = VLIB_new_vProperty(0x200, "EMPTY", nullptr, nullptr, two);
    vComponent *inner = VLIB_new_vComponent(0x400, "inner", nullptr, nullptr, nullptr);
    vComponent *c = VLIB_new_vComponent(0x400, "vcard", empty, nullptr, nullptr);
    VLIB_add_vComponent_subcomponent(c, inner);
    EXPECT_EQ("BEGIN:VCARD\r\n"
              "EMPTY\r\n"
              "CATEGORIES:a,b\r\n"
              "N:Smith;John\r\n"
              "TEL;HOME;X-NOTE=b:+1 555\r\n"
              "BEGIN:INNER\r\n"
              "END:INNER\r\n"
              "END:VCARD\r\n",
              sprintComponent(c, 0));
    VLIB_destroy_vComponent(&c);
}

TEST(VersitWriter, FollowingComponentsUnlessOne)
{
    vComponent *b = VLIB_new_vComponent(0x400, "B", nullptr, nullptr, nullptr);
    vComponent *a = VLIB_new_vComponent(0x400, "A", nullptr, nullptr, b);
    EXPECT_EQ("BEGIN:A\r\nEND:A\r\nBEGIN:B\r\nEND:B\r\n", sprintComponent(a, 0));
    EXPECT_EQ("BEGIN:A\r\nEND:A\r\n", sprintComponent(a, 16));
    VLIB_destroy_vComponent(&a);
}

/* 2.1's folding stands before white space, which its readers keep and 3.0's
** drop: a plain value of 2.1 is left whole; a 3.0 card's is folded at 74 by
** an inserted blank, which the reader of a 3.0 card takes out again. */
TEST(VersitWriter, ALongValueIsFoldedOnlyByThreePointZerosRule)
{
    std::string value(200, 'x');
    vProperty *p = VLIB_new_vProperty(0x200, "NOTE", VLIB_new_vValue(0x100, value.c_str(), -1, nullptr),
                                      nullptr, nullptr);
    EXPECT_EQ("NOTE:" + value + "\r\n", sprintProperty(p, 8));
    VLIB_destroy_vProperty(&p);

    const std::string text = "BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:" + value + "\r\nEND:VCARD\r\n";
    for (const char *version : {"2.1", "3.0"}) {
        std::string card = text;
        card.replace(card.find("3.0"), 3, version);
        vComponent *c = nullptr;
        S32 left = (S32)card.size();
        VLIB_buildComponentFromBuffer(&c, card.c_str(), 0, &left, nullptr);
        ASSERT_TRUE(c) << version;
        const std::string out = sprintComponent(c, 8);
        const std::string folded = std::string(version) == "3.0"
                                       ? "NOTE:" + value.substr(0, 69) + "\r\n " + value.substr(69, 73) + "\r\n " +
                                             value.substr(142) + "\r\n"
                                       : "NOTE:" + value + "\r\n";
        EXPECT_NE(std::string::npos, out.find(folded)) << version << ":\n" << out;
        VLIB_destroy_vComponent(&c);
        left = (S32)out.size();
        VLIB_buildComponentFromBuffer(&c, out.c_str(), 0, &left, nullptr);
        ASSERT_TRUE(c) << version;
        const vProperty *note = VLIB_get_vComponent_propertyList(c);
        while (note && strcmp(note->name, "NOTE") != 0) note = note->next;
        ASSERT_TRUE(note && note->valueList) << version;
        EXPECT_EQ(value, note->valueList->data) << version << ": read back";
        VLIB_destroy_vComponent(&c);
    }
}

TEST(VersitWriter, QuotedPrintableAndBase64Values)
{
    vProperty *qp = VLIB_new_vProperty(0x200, "NOTE", VLIB_new_vValue(0x100, "a=b\r\nc", -1, nullptr),
                                       named("ENCODING", "QUOTED-PRINTABLE"), nullptr);
    EXPECT_EQ("NOTE;ENCODING=QUOTED-PRINTABLE:a=3Db=0D=0Ac\r\n", sprintProperty(qp));
    /* Option 1 writes the value as stored. */
    EXPECT_EQ("NOTE;ENCODING=QUOTED-PRINTABLE:a=b\r\nc\r\n", sprintProperty(qp, 1));
    const char bytes[] = {'M', 'a', 'n', 0};
    vProperty *b64 = VLIB_new_vProperty(0x200, "PHOTO", VLIB_new_vValue(0x100, bytes, 4, nullptr),
                                        named("ENCODING", "BASE64"), nullptr);
    EXPECT_EQ("PHOTO;ENCODING=BASE64:TWFuAA==\r\n", sprintProperty(b64));
    EXPECT_EQ("PHOTO;ENCODING=BASE64:TWFuAA==\r\n\r\n", sprintProperty(b64, 4));
    VLIB_destroy_vProperty(&qp);
    VLIB_destroy_vProperty(&b64);
}

TEST(VersitWriter, QuotationMarksOfAValueRoundTrip)
{
    /* a value's quotation marks are characters: its escapes stay for the
    ** card layer, which splits the fields */
    char line[] = "ORG:5\" \\; \"Best\" Tools\\;Co;Sales";
    vProperty *p = nullptr;
    ERRCODE status = 0;
    ASSERT_EQ(0u, VLIB_getPropertyFromLine(&p, &status, line, 8));
    ASSERT_TRUE(p && p->valueList);
    EXPECT_STREQ("5\" \\; \"Best\" Tools\\;Co;Sales", p->valueList->data);
    EXPECT_EQ(0u, p->valueList->encoding);
    EXPECT_EQ("ORG:5\" \\; \"Best\" Tools\\;Co;Sales\r\n", sprintProperty(p));
    VLIB_destroy_vProperty(&p);
}

ERRCODE collect(void *context, const char *text, S32 n, S32 *count)
{
    (void)count;
    static_cast<std::string *>(context)->append(text, (size_t)n);
    return n == 0 ? 7 : 0;   /* the last write decides the result */
}

TEST(VersitWriter, TargetsAgree)
{
    vProperty *p = VLIB_new_vProperty(0x200, "FN", VLIB_new_vValue(0x100, "Ann", -1, nullptr),
                                      nullptr, nullptr);
    vComponent *c = VLIB_new_vComponent(0x400, "VCARD", p, nullptr, nullptr);
    std::string viaBuffer = sprintComponent(c, 12);
    std::string viaCallback;
    VLIB_cprint_vComponent(collect, &viaCallback, c, 12);
    EXPECT_EQ(viaBuffer, viaCallback);
    char *mem = nullptr;
    size_t memSize = 0;
    FILE *f = open_memstream(&mem, &memSize);
    ASSERT_TRUE(f);
    EXPECT_EQ(0u, VLIB_fprint_vComponent(f, c, 12));
    fclose(f);
    EXPECT_EQ(viaBuffer, std::string(mem, memSize));
    free(mem);
    EXPECT_EQ("BEGIN:VCARD\r\nFN:Ann\r\nEND:VCARD\r\n", viaBuffer);
    VLIB_destroy_vComponent(&c);
}

} // namespace

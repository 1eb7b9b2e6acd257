/* UTF-8 text from other programs in ISO 8859-1. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include "morvane/charset.h"

namespace charset_tests {

namespace {

/* The text through the readers' C form, which replaces a malloc'd text. */
std::string convert(const std::string &in, MVBOOL isUtf8)
{
    char *buf = strdup(in.c_str());
    U32 n = MV_TextToLatin1(&buf, isUtf8);
    EXPECT_EQ(n, strlen(buf));
    std::string out(buf, n);
    free(buf);
    EXPECT_EQ(out, MV_Latin1Of(in.data(), in.size(), isUtf8 ? MV_FORM_UTF8 : MV_FORM_GUESS));
    return out;
}

TEST(Charset, Utf8BecomesLatin1AndMissingCharactersAQuestionMark)
{
    struct { const char *name, *in, *out; MVBOOL declared; } rows[] = {
        { "accents", "J\xC3\xBCrgen Fr\xC3\xBChst\xC3\xBC" "ck", "J\xFCrgen Fr\xFChst\xFC" "ck", MV_FALSE },
        { "declared", "\xC3\xA9t\xC3\xA9", "\xE9t\xE9", MV_TRUE },
        { "euro and CJK", "5 \xE2\x82\xAC \xE6\x97\xA5!", "5 EUR ?!", MV_FALSE },
        { "four-byte", "a\xF0\x9F\x98\x80" "b", "a?b", MV_FALSE },
        { "plain ASCII", "Lunch at 12", "Lunch at 12", MV_TRUE },
        { "Latin-1 stays", "K\xE4sekuchen", "K\xE4sekuchen", MV_FALSE },
        { "Latin-1 declared UTF-8 keeps its bytes", "K\xE4se \xC3\xA9", "K\xE4se \xE9", MV_TRUE },
        { "mixed is not UTF-8", "K\xE4se \xC3\xA9", "K\xE4se \xC3\xA9", MV_FALSE },
        { "cut sequence at the end", "ab\xC3", "ab\xC3", MV_TRUE },
        { "overlong is no sequence", "\xC0\xAF", "\xC0\xAF", MV_FALSE },
        { "surrogate is no sequence: Windows-1252 then", "\xED\xA0\x80", "\xED\xA0" "EUR", MV_FALSE },
    };
    for (const auto &r : rows)
        EXPECT_EQ(convert(r.in, r.declared), r.out) << r.name;
}

TEST(Charset, Windows1252BecomesItsNearestLatin1)
{
    // what a spreadsheet on Windows writes: bytes 0x80 to 0x9F are
    // Windows-1252's, the bytes above are Latin-1's
    struct { const char *name, *in, *out; MVBOOL declared; } rows[] = {
        { "quotes and dashes", "Don\x92t \x93go\x94 \x96 now \x97 \x91ok\x92",
          "Don't \"go\" - now - 'ok'", MV_FALSE },
        { "low quotes", "\x84Hallo\x93 \x82x\x91", "\"Hallo\" 'x'", MV_FALSE },
        { "euro, trade mark, ligatures: stand-ins", "5 \x80 \x99 \x8C\x9C", "5 EUR (TM) OEoe", MV_FALSE },
        { "letters lose their marks", "\x8A\x9A\x8E\x9E\x9F\x83", "SsZzYf", MV_FALSE },
        { "signs", "\x85\x86\x87\x88\x89\x8B\x9B\x98\x95", "...++^%<>~\xB7", MV_FALSE },
        { "bytes the set leaves undefined", "a\x81\x8D\x8F\x90\x9D" "b", "a?????b", MV_FALSE },
        { "with Latin-1 letters", "Caf\xE9 \x96 M\xFCller\x92s", "Caf\xE9 - M\xFCller's", MV_FALSE },
        { "a stray byte in declared UTF-8", "\xC3\xA9t\xC3\xA9 \x96 x", "\xE9t\xE9 - x", MV_TRUE },
        { "UTF-8 of the same characters", "\xE2\x80\x99 \xE2\x80\x93 \xE2\x82\xAC\xE2\x84\xA2", "' - EUR(TM)", MV_FALSE },
    };
    for (const auto &r : rows)
        EXPECT_EQ(convert(r.in, r.declared), r.out) << r.name;
}

TEST(Charset, TextKnownNotToBeUtf8KeepsItsSequences)
{
    // a file judged not UTF-8 as a whole: a value whose Latin-1 bytes happen
    // to form UTF-8 stays, Windows-1252's bytes still become Latin-1
    struct { const char *name, *in, *out; } rows[] = {
        { "Latin-1 letters that form UTF-8", "Caf\xC3\xA9", "Caf\xC3\xA9" },
        { "Windows-1252 quotes", "O\x92" "Brien \x93x\x94", "O'Brien \"x\"" },
        { "plain", "plain", "plain" },
    };
    for (const auto &r : rows) {
        char *text = strdup(r.in);
        MV_Cp1252ToLatin1(&text);
        EXPECT_STREQ(text, r.out) << r.name;
        free(text);
    }
    EXPECT_EQ(MV_Cp1252ToLatin1(nullptr), 0u);
}

TEST(Charset, WhatTheSetLacksIsCountedAndAStandInIsNot)
{
    // Cyrillic, Greek, Japanese, an emoji; a Windows-1252 file's euro sign
    // and an undefined byte
    struct { const char *name, *in, *out; MV_TEXTFORM form; U32 lost; } rows[] = {
        { "Cyrillic name", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "????", MV_FORM_UTF8, 4 },
        { "Greek with Latin", "\xCE\xB1\xCE\xB2 K\xC3\xA4se", "?? K\xE4se", MV_FORM_GUESS, 2 },
        { "Japanese", "\xE6\x97\xA5\xE6\x9C\xAC", "??", MV_FORM_UTF8, 2 },
        { "an emoji in a note", "ok \xF0\x9F\x98\x80", "ok ?", MV_FORM_UTF8, 1 },
        { "stand-ins only", "\xE2\x82\xAC 5 \xE2\x80\x9Cx\xE2\x80\x9D", "EUR 5 \"x\"", MV_FORM_UTF8, 0 },
        { "Windows-1252", "\x80 1 \x81", "EUR 1 ?", MV_FORM_CP1252, 1 },
        { "Latin-1", "\xE9\xFC", "\xE9\xFC", MV_FORM_CP1252, 0 },
        { "U+0080 to U+009F as UTF-8 reads them", "\xC2\x80\xC2\x9F", "??", MV_FORM_UTF8, 2 },
        { "U+0080 to U+009F as their bytes", "\xC2\x80\xC2\x94\xC2\x9F \xD0\x96", "\x80\x94\x9F ?",
          MV_FORM_UTF8_BYTES, 1 },
    };
    for (const auto &r : rows) {
        const U32 before = MV_Latin1LostCount();
        EXPECT_EQ(MV_Latin1Of(r.in, strlen(r.in), r.form), r.out) << r.name;
        EXPECT_EQ(MV_Latin1LostCount() - before, r.lost) << r.name;
    }
}

TEST(Charset, EveryLatin1ByteWrittenInUtf8ReadsBackAsItself)
{
    std::string all;
    for (int c = 1; c < 256; c++) all += static_cast<char>(c);
    const std::string utf8 = MV_Utf8OfLatin1(all.data(), all.size());
    EXPECT_EQ(utf8.substr(0, 127), all.substr(0, 127));
    ASSERT_EQ(utf8.size(), 127u + 2 * 128u);
    EXPECT_EQ(utf8.substr(127, 4), "\xC2\x80\xC2\x81") << "0x80 as U+0080";
    EXPECT_EQ(utf8.substr(utf8.size() - 4), "\xC3\xBE\xC3\xBF");
    EXPECT_TRUE(MV_IsUtf8Text(utf8.data(), static_cast<U32>(utf8.size())));
    const U32 before = MV_Latin1LostCount();
    EXPECT_EQ(MV_Latin1Of(utf8.data(), utf8.size(), MV_FORM_UTF8_BYTES), all);
    EXPECT_EQ(MV_Latin1LostCount(), before);
}

TEST(Charset, DetectionNeedsAMultiByteSequence)
{
    EXPECT_FALSE(MV_IsUtf8Text("plain", 5));
    EXPECT_TRUE(MV_IsUtf8Text("\xC3\xA4", 2));
    EXPECT_FALSE(MV_IsUtf8Text("\xC3\xA4\xE4", 3));
    EXPECT_FALSE(MV_IsUtf8Text(nullptr, 0));
}

TEST(Charset, CharsetParameterNamesUtf8)
{
    struct { const char *line; bool utf8; } rows[] = {
        { "SUMMARY;CHARSET=UTF-8:x", true },
        { "N;charset=utf-8;ENCODING=QUOTED-PRINTABLE:x", true },
        { "NOTE;CHARSET=UTF8:x", true },
        { "SUMMARY;CHARSET=ISO-8859-1:x", false },
        { "SUMMARY:CHARSET=UTF-8", false },                /* in the value */
        { "SUMMARY;CHARSET=UTF-16:x", false },
    };
    for (const auto &r : rows)
        EXPECT_EQ(MV_ParamsNameUtf8(r.line) != MV_FALSE, r.utf8) << r.line;
}

TEST(Charset, AValueIsReadInTheSetItsLineNames)
{
    struct { const char *line, *value, *out; U32 lost, unknown; } rows[] = {
        { "N:x", "K\xC3\xA4se", "K\xE4se", 0, 0 },                              /* none: UTF-8 guessed */
        { "N;CHARSET=ISO-8859-1:x", "K\xC3\xA4se", "K\xC3\xA4se", 0, 0 },         /* the client's own */
        { "N;charset=latin1:x", "\x80", "\x80", 0, 0 },
        { "N;CHARSET=UTF-8:x", "\xD0\x96 \xE2\x82\xAC", "? EUR", 1, 0 },
        { "N;CHARSET=ISO-8859-15:x", "\xA6koda \xA4 \xBD", "Skoda EUR oe", 0, 0 },
        { "N;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-2:x", "\xAE\xA3\xF3", "Z?\xF3", 1, 0 },
        { "N;CHARSET=\"KOI8-R\":x", "\xE4\xC1", "??", 2, 0 },
        { "N;CHARSET=SHIFT_JIS:x", "\x93\x8C a\x5C", "? a\xA5", 1, 0 },
        { "N;CHARSET=Windows-1252:x", "\x80\x81", "EUR?", 1, 0 },             /* 0x81 is no character */
        { "N;CHARSET=UTF-8:x", "\xC3", "\xC3", 0, 0 },                           /* a byte of no sequence kept */
        { "N;CHARSET=ISO-2022-JP:x", "\x1B$B6&\x1B(B!", "?!", 1, 0 },           /* a set with shifts */
        { "N;CHARSET=X-MAC-ROMAN:x", "Caf\x8E", "CafZ", 0, 1 },                  /* not known: guessed */
        { "N;CHARSET=X-MAC-ROMAN:x", "plain", "plain", 0, 0 },
        { "N:CHARSET=KOI8-R", "\xE4", "\xE4", 0, 0 },                             /* in the value */
    };
    for (const auto &r : rows) {
        char *value = strdup(r.value);
        const U32 lost = MV_Latin1LostCount(), unknown = MV_UnknownCharsetCount();
        const U32 n = MV_ValueToLatin1(&value, r.line);
        EXPECT_STREQ(value, r.out) << r.line;
        EXPECT_EQ(n, strlen(r.out)) << r.line;
        EXPECT_EQ(MV_Latin1LostCount() - lost, r.lost) << r.line;
        EXPECT_EQ(MV_UnknownCharsetCount() - unknown, r.unknown) << r.line;
        free(value);
    }
    EXPECT_STREQ(MV_UnknownCharset(), "X-MAC-ROMAN");
    EXPECT_EQ(MV_CharsetOfParams("TEL;TYPE=HOME;CHARSET=\"utf-8\";ENCODING=QUOTED-PRINTABLE:1"), "utf-8");
    EXPECT_EQ(MV_CharsetOfParams("item1.X-ABLabel;CHARSET=KOI8-R:x"), "KOI8-R");
    EXPECT_EQ(MV_CharsetOfParams(nullptr), "");
}

TEST(Charset, AReadersMarkStandsForWhatIsLostUntilItIsSetBack)
{
    MV_SetLostMark('\x1A');
    EXPECT_EQ(MV_Latin1Of("\xD0\x96 \xE2\x82\xAC", 6, MV_FORM_UTF8), "\x1A EUR");
    MV_SetLostMark('\0');
    EXPECT_EQ(MV_Latin1Of("\xD0\x96", 2, MV_FORM_UTF8), "?");
}

}  // namespace

}  // namespace charset_tests

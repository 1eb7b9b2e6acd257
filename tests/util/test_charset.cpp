/* UTF-8 text from other programs in ISO 8859-1. */
#include <gtest/gtest.h>

#include <string>

#include "morvane/charset.h"

namespace {

std::string convert(const std::string &in, MVBOOL isUtf8)
{
    std::string buf = in;
    U32 n = MV_TextToLatin1(&buf[0], isUtf8);
    EXPECT_EQ(n, strlen(buf.c_str()));
    return buf.substr(0, n);
}

TEST(Charset, Utf8BecomesLatin1AndMissingCharactersAQuestionMark)
{
    struct { const char *name, *in, *out; MVBOOL declared; } rows[] = {
        { "accents", "J\xC3\xBCrgen Fr\xC3\xBChst\xC3\xBC" "ck", "J\xFCrgen Fr\xFChst\xFC" "ck", MV_FALSE },
        { "declared", "\xC3\xA9t\xC3\xA9", "\xE9t\xE9", MV_TRUE },
        { "euro and CJK", "5 \xE2\x82\xAC \xE6\x97\xA5!", "5 ? ?!", MV_FALSE },
        { "four-byte", "a\xF0\x9F\x98\x80" "b", "a?b", MV_FALSE },
        { "plain ASCII", "Lunch at 12", "Lunch at 12", MV_TRUE },
        { "Latin-1 stays", "K\xE4sekuchen", "K\xE4sekuchen", MV_FALSE },
        { "Latin-1 declared UTF-8 keeps its bytes", "K\xE4se \xC3\xA9", "K\xE4se \xE9", MV_TRUE },
        { "mixed is not UTF-8", "K\xE4se \xC3\xA9", "K\xE4se \xC3\xA9", MV_FALSE },
        { "cut sequence at the end", "ab\xC3", "ab\xC3", MV_TRUE },
        { "overlong is no sequence", "\xC0\xAF", "\xC0\xAF", MV_FALSE },
        { "surrogate is no sequence: Windows-1252 then", "\xED\xA0\x80", "\xED\xA0?", MV_FALSE },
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
        { "euro, trade mark, ligatures: no one-character form", "5 \x80 \x99 \x8C\x9C", "5 ? ? ??", MV_FALSE },
        { "letters lose their marks", "\x8A\x9A\x8E\x9E\x9F\x83", "SsZzYf", MV_FALSE },
        { "signs", "\x85\x86\x87\x88\x89\x8B\x9B\x98\x95", ".++^%<>~\xB7", MV_FALSE },
        { "bytes the set leaves undefined", "a\x81\x8D\x8F\x90\x9D" "b", "a?????b", MV_FALSE },
        { "with Latin-1 letters", "Caf\xE9 \x96 M\xFCller\x92s", "Caf\xE9 - M\xFCller's", MV_FALSE },
        { "a stray byte in declared UTF-8", "\xC3\xA9t\xC3\xA9 \x96 x", "\xE9t\xE9 - x", MV_TRUE },
        { "UTF-8 of the same characters", "\xE2\x80\x99 \xE2\x80\x93", "? ?", MV_FALSE },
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
        std::string text = r.in;
        MV_Cp1252ToLatin1(&text[0]);
        EXPECT_EQ(text, r.out) << r.name;
    }
    MV_Cp1252ToLatin1(nullptr);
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

}  // namespace

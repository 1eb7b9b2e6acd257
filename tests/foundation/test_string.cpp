// The counted string: comparison, search, substrings, changes in place.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "VRX_String.h"

namespace {

struct CompareCase {
  const char *name;
  const char *a;
  const char *b;
  int exact, noCase, partial, partialNoCase;
};

class StringCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(StringCompare, AllFormsAgree) {
  const CompareCase &c = GetParam();
  VRX_String a(c.a);
  EXPECT_EQ(a.Compare(c.b), c.exact);
  EXPECT_EQ(a.CompareNoCase(c.b), c.noCase);
  EXPECT_EQ(a.ComparePartial(c.b), c.partial);
  EXPECT_EQ(a.ComparePartialNoCase(c.b), c.partialNoCase);
  EXPECT_EQ(VRX_String::Compare(c.a, c.b), c.exact);
  EXPECT_EQ(VRX_String::CompareNoCase(c.a, c.b), c.noCase);
  EXPECT_EQ(VRX_String::ComparePartial(c.a, c.b), c.partial);
  EXPECT_EQ(VRX_String::ComparePartialNoCase(c.a, c.b), c.partialNoCase);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringCompare,
    ::testing::Values(CompareCase{"BothEmpty", "", "", 0, 0, 0, 0},
                      CompareCase{"EmptyIsLess", "", "a", -1, -1, -1, -1},
                      CompareCase{"PrefixIsLess", "abc", "abcd", -1, -1, -1, -1},
                      CompareCase{"CaseDiffers", "ABC", "abc", -1, 0, -1, 0},
                      CompareCase{"BeginsWith", "abc", "ab", 1, 1, 0, 0},
                      CompareCase{"ShorterThanPattern", "a", "ab", -1, -1, -1, -1},
                      CompareCase{"UnsignedBytes", "\xe9", "z", 1, 1, 1, 1},
                      CompareCase{"FirstDifferenceDecides", "abd", "abcz", 1, 1, 1, 1}),
    [](const ::testing::TestParamInfo<CompareCase> &i) { return std::string(i.param.name); });

TEST(String, EmptyStringsShareNoAllocationAndKeepATerminator) {
  VRX_String a, b(nullptr), c("");
  EXPECT_EQ(a.GetSize(), 0u);
  EXPECT_EQ(a.GetSize(1), 1u);
  EXPECT_EQ(a.GetText(), b.GetText());
  EXPECT_EQ(a.GetText(), c.GetText());
  EXPECT_EQ(a.GetText()[0], 0);
}

TEST(String, ExactLengthConstructorKeepsEmbeddedBytes) {
  VRX_String s("ab\0cd", 5);
  EXPECT_EQ(s.GetSize(), 5u);
  EXPECT_EQ(s[3], 'c');
  EXPECT_EQ(s.GetText()[5], 0);
}

TEST(String, AssignAndAppendFromItsOwnText) {
  VRX_String s("ab");
  VRX_String &self = s;
  s = self;
  EXPECT_STREQ(s.GetText(), "ab");
  s = s.GetText();
  EXPECT_STREQ(s.GetText(), "ab");
  s += s;
  EXPECT_STREQ(s.GetText(), "abab");
  s += s.GetText() + 1;   // a text inside the string's own block
  EXPECT_STREQ(s.GetText(), "ababbab");
  s = s.GetText() + 4;    // shorter text from the own block
  EXPECT_STREQ(s.GetText(), "bab");
}

TEST(String, AMovedStringTakesTheBlockAndLeavesAnEmptyOne) {
  VRX_String empty;
  VRX_String a("meeting");
  const char *block = a.GetText();
  VRX_String b(std::move(a));
  EXPECT_EQ(b.GetText(), block);   // the same block, not a copy
  EXPECT_STREQ(b.GetText(), "meeting");
  EXPECT_EQ(a.GetSize(), 0u);
  EXPECT_EQ(a.GetText(), empty.GetText());
  VRX_String c("old");
  c = std::move(b);
  EXPECT_EQ(c.GetText(), block);
  EXPECT_EQ(b.GetText(), empty.GetText());
  VRX_String &same = c;
  c = std::move(same);   // onto itself: kept
  EXPECT_STREQ(c.GetText(), "meeting");
  a = "reused";           // a moved-from string is usable
  EXPECT_STREQ(a.GetText(), "reused");
}

TEST(String, OperatorsBuildNewStrings) {
  VRX_String a("x");
  EXPECT_STREQ((a + "y").GetText(), "xy");
  EXPECT_STREQ(("w" + a).GetText(), "wx");
  EXPECT_STREQ((a + a).GetText(), "xx");
  a += 'z';
  EXPECT_STREQ(a.GetText(), "xz");
  a = 'q';
  EXPECT_STREQ(a.GetText(), "q");
}

TEST(String, SearchFindsWithinBoundsOnly) {
  VRX_String s("banana");
  unsigned long i = 99;
  EXPECT_TRUE(s.Find("an", i));
  EXPECT_EQ(i, 1u);
  EXPECT_TRUE(s.Find("an", 2ul, i));
  EXPECT_EQ(i, 3u);
  EXPECT_FALSE(s.Find("an", 5ul, i));     // start + length past the end
  EXPECT_EQ(i, 3u);                       // unchanged when not found
  EXPECT_TRUE(s.Find("", 4ul, i));        // an empty pattern is found at start
  EXPECT_EQ(i, 4u);
  EXPECT_FALSE(s.Find("", 7ul, i));
  EXPECT_TRUE(s.Find('n', i));
  EXPECT_EQ(i, 2u);
  EXPECT_TRUE(s.ReverseFind('a', i));
  EXPECT_EQ(i, 5u);
  EXPECT_FALSE(s.ReverseFind('x', i));
  EXPECT_TRUE(s.FindOneOf("xn", i));
  EXPECT_EQ(i, 2u);
  EXPECT_TRUE(VRX_String::Find("hello", "llo", i));
  EXPECT_EQ(i, 2u);
  EXPECT_FALSE(VRX_String::Find("hello", 'z', i));
}

TEST(String, SubstringsClipToTheString) {
  VRX_String s("abc");
  EXPECT_STREQ(s.Mid(10, 3).GetText(), "");
  EXPECT_STREQ(s.Mid(1, 10).GetText(), "bc");
  EXPECT_STREQ(s.Mid(1).GetText(), "bc");
  EXPECT_STREQ(s.Left(2).GetText(), "ab");
  EXPECT_STREQ(s.Left(9).GetText(), "abc");
  EXPECT_STREQ(s.Right(5).GetText(), "abc");
  EXPECT_STREQ(s.Right(1).GetText(), "c");
  VRX_String t("12ab34");
  EXPECT_STREQ(t.SpanIncluding("0123456789").GetText(), "12");
  EXPECT_STREQ(t.SpanExcluding("ab").GetText(), "12");
  EXPECT_STREQ(t.SpanExcluding("xyz").GetText(), "12ab34");
}

TEST(String, TruncationCountsATerminator) {
  VRX_String s("abcdef");
  s.TruncateTo(4);
  EXPECT_STREQ(s.GetText(), "abc");
  s.TruncateTo(0);
  EXPECT_STREQ(s.GetText(), "abc");
  s.TruncateTo(1);
  EXPECT_STREQ(s.GetText(), "");
  VRX_String p("/a/b.c");
  p.TruncateAt('.');
  EXPECT_STREQ(p.GetText(), "/a/b");
  p.TruncateAtOneOf("xb");
  EXPECT_STREQ(p.GetText(), "/a/");
  p.TruncateAt('q');
  EXPECT_STREQ(p.GetText(), "/a/");
}

TEST(String, ReplaceForms) {
  VRX_String s("banana");
  s.FindAndReplaceAll("a", "xy");
  EXPECT_STREQ(s.GetText(), "bxynxynxy");
  VRX_String same("a-b-c");
  same.FindAndReplaceAll("-", "+");
  EXPECT_STREQ(same.GetText(), "a+b+c");
  VRX_String shrink("aaaa");
  shrink.FindAndReplaceAll("aa", "b");       // occurrences do not overlap
  EXPECT_STREQ(shrink.GetText(), "bb");
  VRX_String gone("xx");
  gone.FindAndReplaceAll("x", "");
  EXPECT_EQ(gone.GetSize(), 0u);
  VRX_String nothing("abc");
  nothing.FindAndReplaceAll("", "z");        // must end
  EXPECT_STREQ(nothing.GetText(), "abc");
  VRX_String grow("aa");
  grow.FindAndReplaceAll("a", "aa");         // replaced text is not searched again
  EXPECT_STREQ(grow.GetText(), "aaaa");

  VRX_String path("a/b/c");
  path.ReplaceChars('/', '.');
  EXPECT_STREQ(path.GetText(), "a.b.c");

  VRX_String one("one two two");
  EXPECT_TRUE(one.FindAndReplace("two", 5, "2"));
  EXPECT_STREQ(one.GetText(), "one two 2");
  EXPECT_FALSE(one.FindAndReplace("two", 5, "2"));

  VRX_String r("hello world");
  r.Replace(0, 5, "bye");
  EXPECT_STREQ(r.GetText(), "bye world");
  r.Replace(3, 6, "");
  EXPECT_STREQ(r.GetText(), "bye");
}

TEST(String, TrimAndCase) {
  VRX_String s(" \t mixed Case \n");
  s.Trim();
  EXPECT_STREQ(s.GetText(), "mixed Case");
  s.MakeUpper();
  EXPECT_STREQ(s.GetText(), "MIXED CASE");
  s.MakeLower();
  EXPECT_STREQ(s.GetText(), "mixed case");
  VRX_String blank("   ");
  blank.TrimLeft();
  EXPECT_EQ(blank.GetSize(), 0u);
  s.SetSize(3, '*');
  EXPECT_STREQ(s.GetText(), "***");
}

TEST(String, BuffersAreBoundedAndTerminated) {
  char buf[8];
  std::memset(buf, 'X', sizeof buf);
  VRX_String s("abcdef");
  s.CopyToBuffer(buf, 3);
  EXPECT_STREQ(buf, "ab");
  EXPECT_STREQ(s.GetText(), "abcdef");
  s.CopyStringToCharBuffer(buf, 3);
  EXPECT_STREQ(buf, "ab");
  EXPECT_STREQ(s.GetText(), "ab");
  std::memset(buf, 'X', sizeof buf);
  s.CopyStringToCharBuffer(buf, 0);          // nothing written
  EXPECT_EQ(buf[0], 'X');
  EXPECT_EQ(VRX_String::CalcTruncSize("abc", 3, 10), 3u);
  EXPECT_EQ(VRX_String::CalcTruncSize("abc", 3, 2), 1u);
}

TEST(String, FailedAllocationThrows1000AndKeepsTheString) {
  VRX_String s("keep");
  try {
    s.SetSize(0xFFFFFFFFul, 'x');
    FAIL() << "no exception";
  } catch (int e) {
    EXPECT_EQ(e, 1000);
  }
  EXPECT_STREQ(s.GetText(), "keep");
}

TEST(String, CharacterHooks) {
  EXPECT_TRUE(VRX_String::IsDigit('7'));
  EXPECT_FALSE(VRX_String::IsLetter('7'));
  EXPECT_EQ(VRX_String::ToUpper('a'), 'A');
  EXPECT_EQ(VRX_String::ToUpper('1'), '1');
  EXPECT_EQ(VRX_String::ToLower('Q'), 'q');
  EXPECT_STREQ(VRX_String::CharToStr('x').GetText(), "x");
  EXPECT_STREQ(VRX_String::GetBeginningQuote(), "\"");
  EXPECT_STREQ(VRX_String::GetEndingQuote(), "\"");
}

}  // namespace

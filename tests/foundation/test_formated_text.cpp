// The formatted text: words and their break characters, line breaks, tabs,
// long words, the append flags, levels, letters and the plain text.
#include <gtest/gtest.h>

#include <string>

#include "VRX_FormatedText.h"

namespace {

/* The readable words as "text|breaks|level" joined by ";". */
std::string Words(VRX_FormatedText &t)
{
  std::string out;
  cft_word w;
  for (S32 rc = t.GetFirstWord(&w); rc == 0; rc = t.GetNextWord(&w)) {
    if (!out.empty())
      out += ";";
    out += std::string(w.text) + "|" + std::to_string(w.lineBreaks) + "|" + std::to_string(w.level);
  }
  return out;
}

struct SplitCase {
  const char *name;
  const char *text;
  U16 flags;
  const char *want;
};
const SplitCase kSplits[] = {
    {"words_keep_their_breaks", "Hello, world.", 0, "Hello, |0|0;world.|0|0"},
    {"crlf_is_one_break", "a\r\nb", 0, "a|1|0;b|0|0"},
    {"three_breaks", "a\n\n\nb", 0, "a|3|0;b|0|0"},
    {"leading_break_gives_empty_word", "\nb", 0, "|1|0;b|0|0"},
    {"tab_is_eight_spaces", "x\ty", 0, "x        |0|0;y|0|0"},
    {"one_line", "a\nb", CFT_ONE_LINE, "a |0|0;b |0|0"},
    {"one_line_drops_repeated_blanks", "a   b", CFT_ONE_LINE, "a |0|0;b |0|0"},
    {"trim_end", "note  ", CFT_TRIM_END, "note|0|0"},
    {"trim_keeps_one_blank", "  ", CFT_TRIM_END, " |0|0"},
    {"brackets_open_no_word", "(a-b)c", 0, "(a-b)|0|0;c|0|0"},
    // a time or a number stays one word; the same marks after a letter break
    {"time_is_one_word", "stand-up 9:00 am-9:30 am", 0, "stand-up |0|0;9:00 |0|0;am-9:30 |0|0;am|0|0"},
    {"numbers_are_one_word", "1,000.50 or 2.5", 0, "1,000.50 |0|0;or |0|0;2.5|0|0"},
    {"marks_after_digits_at_the_end", "at 9: now 5.", 0, "at |0|0;9: |0|0;now |0|0;5.|0|0"},
    {"marks_after_letters", "a:b,c", 0, "a:|0|0;b,|0|0;c|0|0"},
};

TEST(FormatedText, SplitsIntoWords)
{
  for (const SplitCase &c : kSplits) {
    SCOPED_TRACE(c.name);
    VRX_FormatedText t;
    t.Create("", "", "", "", "", "", "", "");
    t.Append(c.text, c.flags);
    EXPECT_EQ(c.want, Words(t));
  }
}

TEST(FormatedText, LeadingBreaksJoinTheLastWord)
{
  VRX_FormatedText t;
  t.Append("Hello, world.");
  t.Append(", again");
  EXPECT_EQ("Hello, |0|0;world., |0|0;again|0|0", Words(t));
  VRX_FormatedText n;
  n.Append("a");
  n.Append(", b", CFT_NO_JOIN);
  EXPECT_EQ("a|0|0;, |0|0;b|0|0", Words(n));
}

TEST(FormatedText, LongWordsAreCutAt150)
{
  VRX_FormatedText t;
  t.Append(std::string(160, 'q').c_str());
  cft_word w;
  ASSERT_EQ(0, t.GetFirstWord(&w));
  EXPECT_EQ(150u, strlen(w.text));
  ASSERT_EQ(0, t.GetNextWord(&w));
  EXPECT_EQ(10u, strlen(w.text));
  EXPECT_EQ(VRX_FormatedText::kNoWord, t.GetNextWord(&w));
  VRX_FormatedText tab;   // a tab at 147 characters is cut at the limit
  tab.Append((std::string(147, 'q') + "\tz").c_str());
  ASSERT_EQ(0, tab.GetFirstWord(&w));
  EXPECT_EQ(150u, strlen(w.text));
}

TEST(FormatedText, LevelsAndIndents)
{
  VRX_FormatedText t;
  for (int i = 0; i < 9; i++)
    t.NextIndent();
  EXPECT_EQ(7, t.GetLevel());
  for (int i = 0; i < 9; i++)
    t.PrevIndent();
  EXPECT_EQ(0, t.GetLevel());
  t.SetIndent(1, 40);
  t.SetIndent(9, 99);
  EXPECT_EQ(40, t.GetIndent(0));
  EXPECT_EQ(0, t.GetIndent(-1));
  EXPECT_EQ(0, t.GetIndent(8));

  VRX_FormatedText inner;
  for (int i = 0; i < 4; i++)
    inner.NextIndent();
  inner.Append("deep");
  VRX_FormatedText outer;
  for (int i = 0; i < 5; i++)
    outer.NextIndent();
  outer.Append(&inner);
  EXPECT_EQ("deep|0|7", Words(outer));
}

TEST(FormatedText, AWordBreaksAfterADashAndBetweenLettersNeverInsideANumber)
{
  struct Case {
    const char *word, *pieces;
    S32 result;
  } cases[] = {
      {"16:30-17:45", "16:30|0|0;-|0|0;17:45|0|0", 0},
      {"10:00-11:30\n", "10:00|0|0;-|0|0;11:30|1|0", 0},
      {"ab1.5", "a|0|0;b|0|0;1.5|0|0", 0},
      {"1,000x", "1,000|0|0;x|0|0", 0},
      {"12:", "12|0|0;:|0|0", 0},
      {"2027", "2027|0|0", 1},
      {"17:45", "17:45|0|0", 1},
      {"x", "x|0|0", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word);
    VRX_FormatedText t;
    t.Append(c.word);
    EXPECT_EQ(c.result, t.SplitCurrentWordAtBreaks());
    EXPECT_EQ(c.pieces, Words(t));
  }
  VRX_FormatedText none;
  EXPECT_EQ(VRX_FormatedText::kNoWord, none.SplitCurrentWordAtBreaks());
}

TEST(FormatedText, LettersAndPlainText)
{
  VRX_FormatedText t;
  t.Append("ab\n\nc");
  EXPECT_EQ(0, t.SplitCurrentWordIntoLetters());
  EXPECT_EQ("a|0|0;b|2|0;c|0|0", Words(t));
  VRX_FormatedText one;
  one.Append("a b");
  one.SplitCurrentWordIntoLetters();   // "a " has two characters
  EXPECT_EQ("a|0|0; |0|0;b|0|0", Words(one));
  VRX_FormatedText single;
  single.Append("a");
  single.SplitCurrentWordIntoLetters();
  int empty = 0;
  single.IsEmpty(&empty);
  EXPECT_EQ(1, empty);
  EXPECT_EQ(VRX_FormatedText::kNoWord, single.SplitCurrentWordIntoLetters());

  VRX_FormatedText s;
  s.NextIndent();
  s.NextIndent();
  s.Append("x\n");
  s.PrevIndent();
  s.AppendSymbol(CFT_TASK);
  s.Append("y");
  VRX_String out;
  s.AsString(out);
  EXPECT_STREQ("\t\tx\n\ty", out.GetText());
  EXPECT_EQ(0, s.DeleteFirstWord());
  s.RemoveTrailingCR();
  EXPECT_EQ("|0|1;y|0|1", Words(s));
}

}  // namespace

namespace {

TEST(FormatedText, SymbolWordsCarryTheirSymbolAndTakeNoJoin)
{
  VRX_FormatedText t;
  t.NextIndent();
  t.Append(2, "Bold");
  t.AppendSymbol(CFT_TASK);
  t.Append(", x");
  cft_word w;
  ASSERT_EQ(0, t.GetFirstWord(&w));
  EXPECT_STREQ("Bold", w.text);
  EXPECT_EQ(2, w.style);
  ASSERT_EQ(0, t.GetNextWord(&w));
  EXPECT_EQ(3, w.style);
  EXPECT_EQ((U32)CFT_TASK, w.symbol);
  EXPECT_STREQ("", w.text);
  EXPECT_EQ(1, w.level);
  ASSERT_EQ(0, t.GetNextWord(&w));
  EXPECT_STREQ(", ", w.text) << "the break characters are not joined to a symbol";
  EXPECT_EQ(2, w.style) << "appending a symbol leaves the current style";
  ASSERT_EQ(0, t.GetNextWord(&w));
  EXPECT_STREQ("x", w.text);
  EXPECT_EQ(VRX_FormatedText::kNoWord, t.GetNextWord(&w));
}

}  // namespace

namespace {

// Each change of the readable words gives a new stamp; reading, and words
// appended but not yet readable, keep it; a copy has its original's.
TEST(FormatedText, WordsStampMovesWithTheReadableWordsOnly)
{
  struct Change {
    const char *name;
    void (*change)(VRX_FormatedText &);
  };
  const Change changes[] = {
      {"moved to the read list", [](VRX_FormatedText &t) { t.Append("more"), t.MoveAppendedWordsToReadList(); }},
      {"first word deleted", [](VRX_FormatedText &t) { t.DeleteFirstWord(); }},
      {"split into letters", [](VRX_FormatedText &t) { t.SplitCurrentWordIntoLetters(); }},
      {"heading break removed", [](VRX_FormatedText &t) { t.RemoveHeadingCR(); }},
      {"trailing break removed", [](VRX_FormatedText &t) { t.RemoveTrailingCR(); }},
      {"emptied", [](VRX_FormatedText &t) { t.Empty(); }},
      {"made anew",
       [](VRX_FormatedText &t) { t.Create(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }},
  };
  for (const Change &c : changes) {
    SCOPED_TRACE(c.name);
    VRX_FormatedText t;
    t.Append("two words\n");
    t.MoveAppendedWordsToReadList();
    const unsigned long long before = t.WordsStamp();
    Words(t);
    EXPECT_EQ(t.WordsStamp(), before) << "read";
    t.Append("pending");
    EXPECT_EQ(t.WordsStamp(), before) << "appended, not readable yet";
    VRX_FormatedText copy(t);
    EXPECT_EQ(copy.WordsStamp(), before);
    c.change(t);
    EXPECT_NE(t.WordsStamp(), before);
    EXPECT_EQ(copy.WordsStamp(), before) << "the copy keeps its words";
    VRX_FormatedText other;
    EXPECT_NE(other.WordsStamp(), t.WordsStamp());
    EXPECT_NE(other.WordsStamp(), before);
  }
  // The pending words become readable on the first read of an empty list.
  VRX_FormatedText t;
  t.Append("later");
  const unsigned long long before = t.WordsStamp();
  EXPECT_EQ(Words(t), "later|0|0");
  EXPECT_NE(t.WordsStamp(), before);
}

}  // namespace

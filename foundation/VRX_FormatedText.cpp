/* The formatted text: splitting into words, the two word lists, reading. */
#include "VRX_FormatedText.h"

#include <algorithm>
#include <cctype>
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool IsBreak(char c)
{
  switch (c) {
  case ' ': case '\t': case ',': case '.': case ':': case ';': case '!':
  case '?': case '/': case '\\': case ')': case '}': case ']':
    return true;
  default:
    return false;
  }
}

/* Whether the text breaks at p, the body of the word so far before it: a
** mark between two digits ("9:00", "1,000.50") keeps a time or a number
** whole. */
bool BreaksAt(const char *p, const char *body, size_t size)
{
  if (!IsBreak(*p))
    return false;
  const bool inNumber = (*p == ':' || *p == '.' || *p == ',') && size > 0 &&
                        std::isdigit((unsigned char)body[size - 1]) && std::isdigit((unsigned char)p[1]);
  return !inNumber;
}

bool IsBlank(char c)
{
  return c == ' ' || c == '\t';
}

bool IsNewline(char c)
{
  return c == '\n' || c == '\r';
}

/* A word being built: at most kMaxWord characters, no terminator. */
struct WordText {
  char text[VRX_FormatedText::kMaxWord];
  size_t size = 0;
  bool Full() const { return size >= (size_t)VRX_FormatedText::kMaxWord; }
  bool Empty() const { return size == 0; }
  char Back() const { return text[size - 1]; }
  void Push(char c) { text[size++] = c; }
};

/* Appends one break character (a tab as eight spaces) within the word's
** limit; a tab that does not fit whole is cut at the limit. */
void AddBreak(WordText &word, char c)
{
  if (c == '\t') {
    for (size_t n = std::min<size_t>(8, VRX_FormatedText::kMaxWord - word.size); n > 0; n--)
      word.Push(' ');
  } else {
    word.Push(c);
  }
}

}  // namespace

namespace {
std::atomic<unsigned long long> stamps{0};
}

void VRX_FormatedText::WordsChanged() { mWordsStamp = ++stamps; }

VRX_FormatedText::VRX_FormatedText() : mStyle(0), mLevel(0), mRead(0), mSequence(0), mWordsStamp(++stamps)
{
  for (S32 &i : mIndent)
    i = 0;
}

VRX_FormatedText::~VRX_FormatedText() {}

S32 VRX_FormatedText::Create(const char *t0, const char *t1, const char *t2, const char *t3, const char *t4,
                             const char *t5, const char *t6, const char *t7)
{
  const char *t[kLevels] = {t0, t1, t2, t3, t4, t5, t6, t7};
  mWords.clear();
  mPending.clear();
  mRead = 0;
  WordsChanged();
  for (int i = 0; i < kLevels; i++) {
    mIndentText[i] = t[i];
    mIndent[i] = 0;
  }
  mStyle = 0;
  mLevel = 0;
  return 0;
}

VRX_FormatedText::Word VRX_FormatedText::NewWord()
{
  Word w;
  w.style = mStyle;
  w.symbol = 0;
  w.level = (U8)mLevel;
  w.lineBreaks = 0;
  w.sequence = 0;
  return w;
}

void VRX_FormatedText::Store(Word w)
{
  w.sequence = mSequence++;
  mPending.push_back(std::move(w));
}

S32 VRX_FormatedText::Append(U8 style, const char *text, U16 flags)
{
  mStyle = style;
  return Append(text, flags);
}

S32 VRX_FormatedText::Append(const char *text, U16 flags)
{
  const char *p = text ? text : "";
  // Leading break characters join the word appended last.
  if (!(flags & CFT_NO_JOIN) && !mPending.empty() && mPending.back().style != 3 && IsBreak(*p) &&
      mPending.back().text.size() < (size_t)kMaxWord) {
    std::string &text = mPending.back().text;
    WordText last;
    last.size = text.size();
    std::memcpy(last.text, text.data(), last.size);
    while (IsBreak(*p) && !last.Full())
      AddBreak(last, *p++);
    text.assign(last.text, last.size);
  }
  while (*p) {
    Word w = NewWord();
    WordText body;
    while (*p && !BreaksAt(p, body.text, body.size) && !IsNewline(*p) && !body.Full())
      body.Push(*p++);
    while (IsBreak(*p) && !body.Full()) {
      if ((flags & CFT_ONE_LINE) && IsBlank(*p) && !body.Empty() && body.Back() == ' ') {
        p++;
        continue;
      }
      AddBreak(body, *p++);
    }
    U8 breaks = 0;
    while (IsNewline(*p)) {
      if (p[0] == '\r' && p[1] == '\n')
        p++;
      p++;
      if (breaks < 255)
        breaks++;
    }
    w.lineBreaks = breaks;
    if (flags & CFT_ONE_LINE) {
      w.lineBreaks = 0;
      // one blank between words, whether a line break or blanks ended this one
      if (!body.Full() && (body.Empty() || body.Back() != ' '))
        body.Push(' ');
    }
    if ((flags & CFT_TRIM_END) && *p == '\0')
      while (body.size > 1 && IsBlank(body.Back()))
        body.size--;
    w.text.assign(body.text, body.size);
    Store(std::move(w));
  }
  return 0;
}

S32 VRX_FormatedText::AppendSymbol(CFT_SYMBOL symbol)
{
  Word w = NewWord();
  w.style = 3;
  w.symbol = symbol;
  Store(std::move(w));
  return 0;
}

S32 VRX_FormatedText::Append(VRX_FormatedText *other)
{
  if (!other)
    return 0;
  other->MoveAppendedWordsToReadList();
  for (const Word &o : other->mWords) {
    Word w = o;
    w.level = (U8)std::min<S32>(kLevels - 1, o.level + mLevel);
    Store(std::move(w));
  }
  return 0;
}

S32 VRX_FormatedText::Append(const cft_word *word)
{
  if (!word)
    return 0;
  Word w = NewWord();
  char text[kMaxWord + 1];
  std::memcpy(text, word->text, kMaxWord);
  text[kMaxWord] = '\0';
  w.text = text;
  w.style = word->style;
  w.symbol = word->symbol;
  w.lineBreaks = word->lineBreaks;
  Store(std::move(w));
  return 0;
}

S32 VRX_FormatedText::MoveAppendedWordsToReadList()
{
  if (!mPending.empty()) WordsChanged();
  if (mWords.empty()) {
    mWords.swap(mPending);   // the same words in the same order, none moved
  } else {
    for (Word &w : mPending)
      mWords.push_back(std::move(w));
  }
  mPending.clear();
  return 0;
}

void VRX_FormatedText::CopyOut(const Word &w, cft_word *out) const
{
  if (!out)
    return;
  std::memset(out, 0, sizeof *out);
  // as strncpy: the rest of the field stays zero
  std::memcpy(out->text, w.text.data(), std::min<size_t>(w.text.size(), kMaxWord));
  out->style = w.style;
  out->symbol = w.symbol;
  out->level = w.level;
  out->indent = mIndent[w.level < kLevels ? w.level : 0];
  out->lineBreaks = w.lineBreaks;
}

S32 VRX_FormatedText::GetFirstWord(cft_word *word)
{
  if (mWords.empty())
    MoveAppendedWordsToReadList();
  mRead = 0;
  if (mWords.empty())
    return kNoWord;
  CopyOut(mWords.front(), word);
  mRead = 1;
  return 0;
}

S32 VRX_FormatedText::GetNextWord(cft_word *word)
{
  if (mRead >= mWords.size())
    return kNoWord;
  CopyOut(mWords[mRead++], word);
  return 0;
}

S32 VRX_FormatedText::DeleteFirstWord()
{
  S32 rc = GetFirstWord(nullptr);
  if (rc)
    return rc;
  mWords.pop_front();
  mRead = 0;
  WordsChanged();
  return 0;
}

S32 VRX_FormatedText::SplitCurrentWordIntoLetters()
{
  MoveAppendedWordsToReadList();
  if (mWords.empty())
    return kNoWord;
  Word w = mWords.front();
  mWords.pop_front();
  mRead = 0;
  WordsChanged();
  const unsigned long n = w.text.size();
  if (n < 2)
    return 0;
  for (unsigned long i = n; i-- > 0;) {
    Word letter = w;
    char one[2] = {w.text[i], '\0'};
    letter.text = one;
    letter.lineBreaks = i == n - 1 ? w.lineBreaks : 0;
    letter.sequence = mSequence++;
    mWords.push_front(letter);
  }
  return 0;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/* Whether a line may break between text[i - 1] and text[i]. */
bool BreaksBefore(const std::string &text, size_t i)
{
  const char before = text[i - 1], after = text[i];
  if (before == '-') return true;
  if (IsDigit(before) && IsDigit(after)) return false;
  // the separator inside a number: "16:30", "1.5", "1,000"
  const bool separator = after == ':' || after == '.' || after == ',';
  if (IsDigit(before) && separator && i + 1 < text.size() && IsDigit(text[i + 1])) return false;
  const bool previous = before == ':' || before == '.' || before == ',';
  if (previous && IsDigit(after) && i >= 2 && IsDigit(text[i - 2])) return false;
  return true;
}

}  // namespace

S32 VRX_FormatedText::SplitCurrentWordAtBreaks()
{
  MoveAppendedWordsToReadList();
  if (mWords.empty())
    return kNoWord;
  const Word w = mWords.front();
  if (w.text.size() < 2)
    return 1;
  std::vector<std::string> pieces(1, std::string(1, w.text[0]));
  for (size_t i = 1; i < w.text.size(); i++) {
    if (BreaksBefore(w.text, i))
      pieces.emplace_back();
    pieces.back() += w.text[i];
  }
  if (pieces.size() < 2)
    return 1;
  mWords.pop_front();
  mRead = 0;
  WordsChanged();
  for (size_t i = pieces.size(); i-- > 0;) {
    Word piece = w;
    piece.text = pieces[i];
    piece.lineBreaks = i == pieces.size() - 1 ? w.lineBreaks : 0;
    piece.sequence = mSequence++;
    mWords.push_front(piece);
  }
  return 0;
}

S32 VRX_FormatedText::RemoveHeadingCR()
{
  if (!mWords.empty())
    mWords.front().lineBreaks = 0;
  WordsChanged();
  return 0;
}

S32 VRX_FormatedText::RemoveTrailingCR()
{
  if (!mWords.empty())
    mWords.back().lineBreaks = 0;
  WordsChanged();
  return 0;
}

S32 VRX_FormatedText::AsString(VRX_String &out)
{
  MoveAppendedWordsToReadList();
  std::string s;
  int tabs = 0;
  for (const Word &w : mWords) {
    if (w.style == 3)
      continue;
    for (; tabs < w.level; tabs++)
      s += '\t';
    s += w.text;
    if (w.lineBreaks) {
      s.append(w.lineBreaks, '\n');
      tabs = 0;
    }
  }
  out = s.c_str();
  return 0;
}

S32 VRX_FormatedText::IsEmpty(int *empty) const
{
  if (empty)
    *empty = mWords.empty() && mPending.empty();
  return 0;
}

S32 VRX_FormatedText::Empty()
{
  mWords.clear();
  mPending.clear();
  mRead = 0;
  WordsChanged();
  return 0;
}

/* VRX_FormatedText: a short styled text held as a sequence of words, for
** tree rows (the level is the grid column), printing and the entry boxes of
** the time grid (broken into lines word by word).
**
** WORDS
**   A word is its text (at most kMaxWord characters) followed by its run of
**   break characters (space, tab, , . : ; ! ? / \ ) } ]), a style (0
**   regular, 1 alternate, 2 bold, 3 symbol), a level 0-7, a symbol (symbol
**   words only; their text is empty) and the number of line breaks after
**   it. A tab is stored as eight spaces.
**
** LISTS
**   Appends go to the pending list (newest last here); the first read moves
**   them, in append order, behind the readable words. Only the word just
**   appended is ever rewritten (joining leading break characters onto it).
**
** Operations return 0 or a code: kNoWord (131076) when there is no word to
** read; reading past the end is the normal end.
*/
#ifndef VRX_FORMATEDTEXT_H
#define VRX_FORMATEDTEXT_H

#include <deque>
#include <string>
#include <vector>

#include "VRX_String.h"
#include "morvane/defs.h"

enum CFT_SYMBOL : U32 {
  CFT_NONE = 0,
  CFT_CHECKBOX_EMPTY = 1,
  CFT_CHECKBOX_TICKED = 2,
  CFT_FOLDER = 3,
  CFT_MEETING = 4,
  CFT_DAILY_NOTE = 5,
  CFT_HOLIDAY = 6,
  CFT_DAY_EVENT = 7,
  CFT_REPEAT_ENTRY = 8,
  CFT_REPEAT_DAY_EVENT = 9,
  CFT_REPEAT_DAILY_NOTE = 10,
  CFT_REPLY_ACCEPTED = 11,
  CFT_REPLY_DECLINED = 12,
  CFT_REPLY_UNANSWERED = 13,
  CFT_REPLY_CONFLICT = 14,
  CFT_NO_ICON_1 = 15,
  CFT_NO_ICON_2 = 16,
  CFT_TASK_COMPLETED = 17,
  CFT_TASK = 18,
  CFT_TASK_OVERDUE = 19,
  CFT_REMINDER = 20,
  CFT_DETAILS = 21,
  CFT_ATTACHMENT = 22,
  CFT_ABENTRY_1 = 23,
  CFT_ABENTRY_2 = 24,
  CFT_PRINT_MARK_1 = 25,
  CFT_PRINT_MARK_2 = 26
};

/* Append flags. */
enum : U16 { CFT_ONE_LINE = 1, CFT_TRIM_END = 2, CFT_NO_JOIN = 4 };

struct cft_word {
  char text[151];     // NUL-terminated
  U8 style;           // 0 regular, 1 alternate, 2 bold, 3 symbol
  U32 symbol;         // CFT_SYMBOL of a symbol word, else 0
  S32 indent;         // indent position of the word's level
  U8 level;           // 0-7
  U8 lineBreaks;      // line breaks after the word
};

class VRX_FormatedText {
public:
  enum { kMaxWord = 150, kLevels = 8, kNoWord = 131076 };

  VRX_FormatedText();
  virtual ~VRX_FormatedText();
  VRX_FormatedText(const VRX_FormatedText &other) = default;
  VRX_FormatedText &operator=(const VRX_FormatedText &other) = default;

  /* The column templates of levels 0-7 (null: empty); indents 0-7, style
  ** and level reset; both lists emptied. */
  S32 Create(const char *t0, const char *t1, const char *t2, const char *t3, const char *t4, const char *t5,
             const char *t6, const char *t7);

  S32 Append(const char *text, U16 flags = 0);
  S32 Append(U8 style, const char *text, U16 flags = 0);
  S32 Append(const VRX_String &text, U16 flags = 0) { return Append(text.GetText(), flags); }
  S32 Append(U8 style, const VRX_String &text, U16 flags = 0) { return Append(style, text.GetText(), flags); }
  S32 AppendSymbol(CFT_SYMBOL symbol);
  /* Every readable word of other, its level raised by the current level (at most 7). */
  S32 Append(VRX_FormatedText *other);
  /* One word: the record's text, style, symbol and line breaks at the current level. */
  S32 Append(const cft_word *word);

  S32 FirstIndent() { mLevel = 0; return 0; }
  S32 NextIndent() { if (mLevel < kLevels - 1) mLevel++; return 0; }
  S32 PrevIndent() { if (mLevel > 0) mLevel--; return 0; }
  void SetIndent(U8 position, S32 value) { if (position <= kLevels) mIndent[position] = value; }
  /* Where the column of the level ends (indent position level + 1); 0 outside 0-7. */
  S32 GetIndent(S32 level) const { return level >= 0 && level < kLevels ? mIndent[level + 1] : 0; }
  VRX_String GetIndentString(U8 level) const { return mIndentText[level < kLevels ? level : 0]; }
  S32 GetLevel() const { return mLevel; }
  U8 GetStyle() const { return mStyle; }

  S32 GetFirstWord(cft_word *word);
  S32 GetNextWord(cft_word *word);
  S32 DeleteFirstWord();
  S32 SplitCurrentWordIntoLetters();
  /* The first word in pieces where a line may break inside it: after a dash
  ** and between letters, never inside a number (digits and the ':', '.' or
  ** ',' between them, as in "16:30"). 1 when it is one piece, left as it is. */
  S32 SplitCurrentWordAtBreaks();
  S32 RemoveHeadingCR();
  S32 RemoveTrailingCR();
  S32 AsString(VRX_String &out);
  S32 IsEmpty(int *empty) const;
  S32 Empty();
  S32 MoveAppendedWordsToReadList();
  /* Stands for the readable words: a new value at each change of them, from
  ** a count shared by all texts, so that equal stamps mean equal words (a
  ** copy has its original's). Reading moves no stamp. */
  unsigned long long WordsStamp() const { return mWordsStamp; }

private:
  struct Word {
    std::string text;   // short words need no block of their own
    U8 style;
    U32 symbol;
    U8 level;
    U8 lineBreaks;
    U32 sequence;
  };
  Word NewWord();
  void Store(Word w);
  void CopyOut(const Word &w, cft_word *out) const;

  VRX_String mIndentText[kLevels];   // column templates of levels 0-7
  S32 mIndent[kLevels + 1];          // indent positions 0-8
  U8 mStyle;                         // style of words appended from now on
  S32 mLevel;                        // level of words appended from now on
  std::deque<Word> mPending;         // appended since the last move, oldest first
  std::deque<Word> mWords;           // readable, in reading order
  size_t mRead;                      // index of the word GetNextWord reads
  U32 mSequence;                     // next sequence number
  unsigned long long mWordsStamp;
  void WordsChanged();
};

#endif

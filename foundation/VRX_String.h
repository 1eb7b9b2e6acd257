/* VRX_String: the counted byte string of the object-oriented code.
**
** mLength bytes followed by a NUL, always. An empty string points at one
** static empty text that is never freed, so empty strings cost nothing.
** Every change of length allocates exactly length + 1 bytes, copies, and only
** then frees the old block: an operation may take its argument from the
** string's own text. A failed allocation throws the integer 1000 and leaves
** the string as it was.
**
** Texts come from the string table by id (Load) and messages are built with
** numbered placeholders (Format); the compound-string conversions live in
** VRX_StringMotif.cpp so that this file needs no X library.
*/
#ifndef VRX_STRING_H
#define VRX_STRING_H

#include <cstdarg>
#include <iosfwd>

#include "morvane/defs.h"

// Motif's compound string handle, declared as <Xm/Xm.h> does.
typedef union __XmStringRec *XmString;

class VRX_String {
public:
  VRX_String();
  VRX_String(const char *text);                     // null gives the empty string
  VRX_String(const char *text, unsigned long n);    // exactly n bytes
  VRX_String(const VRX_String &other);
  // A moved string takes the other's block; the other is left empty.
  VRX_String(VRX_String &&other) noexcept;
  ~VRX_String() { Cleanup(); }

  VRX_String &operator=(const VRX_String &other);
  VRX_String &operator=(VRX_String &&other) noexcept;
  VRX_String &operator=(const char *text);
  VRX_String &operator=(char c);
  VRX_String &operator=(const XmString &xms);       // VRX_StringMotif.cpp

  VRX_String &operator+=(const VRX_String &other);
  VRX_String &operator+=(const char *text);
  VRX_String &operator+=(char c);

  friend VRX_String operator+(const VRX_String &a, const VRX_String &b);
  friend VRX_String operator+(const VRX_String &a, const char *b);
  friend VRX_String operator+(const char *a, const VRX_String &b);
  friend std::ostream &operator<<(std::ostream &os, const VRX_String &s);

  // Size and access
  unsigned long GetSize(int withTerminator = 0) const { return mLength + (withTerminator ? 1 : 0); }
  char operator[](unsigned long index) const { return mText[index]; }  // index < length, unchecked
  const char *GetText() const { return mText; }

  // Comparison: -1, 0 or 1
  int Compare(const char *text) const;
  int CompareNoCase(const char *text) const;
  int ComparePartial(const char *text) const;       // 0: this string begins with text
  int ComparePartialNoCase(const char *text) const;
  static int Compare(const char *a, const char *b);
  static int CompareNoCase(const char *a, const char *b);
  static int ComparePartial(const char *a, const char *b);
  static int ComparePartialNoCase(const char *a, const char *b);
  static int Cmp(const char *a, unsigned long lenA, const char *b, unsigned long lenB);
  static int CmpNoCase(const char *a, unsigned long lenA, const char *b, unsigned long lenB);

  // Search: true and index set when found
  bool Find(const char *sub, unsigned long &index) const;
  bool Find(const char *sub, unsigned long start, unsigned long &index) const;
  bool Find(char c, unsigned long &index) const;
  bool Find(char c, unsigned long start, unsigned long &index) const;
  bool ReverseFind(char c, unsigned long &index) const;
  bool FindOneOf(const char *set, unsigned long &index) const;
  static bool Find(const char *text, const char *sub, unsigned long &index);
  static bool Find(const char *text, char c, unsigned long &index);

  // Substrings
  VRX_String Mid(unsigned long start, unsigned long count) const;
  VRX_String Mid(unsigned long start) const;
  VRX_String Left(unsigned long n) const;
  VRX_String Right(unsigned long n) const;
  VRX_String SpanIncluding(const char *set) const;
  VRX_String SpanExcluding(const char *set) const;

  // Changes in place
  VRX_String &MakeUpper();
  VRX_String &MakeLower();
  VRX_String &TrimLeft();
  VRX_String &TrimRight();
  VRX_String &Trim();
  VRX_String &TruncateTo(unsigned long size);       // keeps size - 1 bytes; 0 keeps all
  VRX_String &TruncateAt(char c);
  VRX_String &TruncateAtOneOf(const char *set);
  VRX_String &Replace(unsigned long pos, unsigned long count, const char *text);
  VRX_String &ReplaceChars(char from, char to);
  bool FindAndReplace(const char *find, unsigned long start, const char *repl);
  VRX_String &FindAndReplaceAll(const char *find, const char *repl);
  VRX_String &SetSize(unsigned long n, char fill);

  // Buffers
  void CopyToBuffer(void *buffer, unsigned long size) const;
  void CopyStringToCharBuffer(char *buffer, unsigned long size);

  // String table and messages (VRX_StringTable.cpp, VRX_StringFormat.cpp)
  static void Initialize();                         // VRX_StringMotif.cpp
  static void Terminate();                          // VRX_StringMotif.cpp
  VRX_String &Load(unsigned short id);
  VRX_String &Format(int id, ...);
  VRX_String &Format(const VRX_String *format, ...);
  VRX_String &VFormat(unsigned short id, va_list args);
  VRX_String &VFormat(const VRX_String &format, va_list args);

  // Compound strings (VRX_StringMotif.cpp); the caller frees the result
  void AsPlatformString(XmString &xms) const;

  // Character hooks: single bytes for now
  static bool IsDigit(char c);
  static bool IsLetter(char c);
  static bool IsSpace(char c);
  static bool IsLower(char c);
  static bool IsUpper(char c);
  static char ToLower(char c);
  static char ToUpper(char c);
  static VRX_String CharToStr(char c);
  static char StrToChar(const char *text) { return text[0]; }
  static unsigned long CharSize(const char *) { return 1; }
  static const char *PrevChar(const char *text) { return text - 1; }
  static unsigned long StrSize(const char *text);
  static unsigned long GetByteLength(const char *text) { return StrSize(text); }
  static unsigned long CalcTruncSize(const char *text, unsigned long length, unsigned long size);
  static const char *GetBeginningQuote() { return "\""; }
  static const char *GetEndingQuote() { return "\""; }

private:
  void Cleanup();
  void Assign(const char *text, unsigned long n);
  void SetBlock(char *block, unsigned long n);      // takes over block of n + 1 bytes
  static char *Alloc(unsigned long n);              // n + 1 bytes or throw 1000
  bool Fnd(const char *sub, unsigned long subLen, unsigned long start, unsigned long &index) const;

  U32 mLength;                                      // bytes without the terminator
  char *mText;                                      // mLength bytes and a NUL
};

#endif

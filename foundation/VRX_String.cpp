/* VRX_String: construction, comparison, search and in-place changes. */
#include "VRX_String.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ostream>

namespace {
char sEmptyText[1] = {0};   // shared by every empty string, never written
}

// ---- storage --------------------------------------------------------------

char *VRX_String::Alloc(unsigned long n) {
  if (n >= 0xFFFFFFFFul) throw 1000;
  char *block = static_cast<char *>(std::malloc(n + 1));
  if (!block) throw 1000;
  return block;
}

void VRX_String::Cleanup() {
  if (mLength != 0) std::free(mText);
  mText = sEmptyText;
  mLength = 0;
}

void VRX_String::SetBlock(char *block, unsigned long n) {
  block[n] = 0;
  if (mLength != 0) std::free(mText);
  mText = block;
  mLength = static_cast<U32>(n);
}

void VRX_String::Assign(const char *text, unsigned long n) {
  if (n == 0) {
    Cleanup();
    return;
  }
  if (n == mLength) {                 // same length: copy in place
    std::memmove(mText, text, n);
    mText[n] = 0;
    return;
  }
  char *block = Alloc(n);             // text may lie in the old block
  std::memcpy(block, text, n);
  SetBlock(block, n);
}

// ---- construction and assignment ------------------------------------------

VRX_String::VRX_String() : mLength(0), mText(sEmptyText) {}

VRX_String::VRX_String(const char *text) : mLength(0), mText(sEmptyText) {
  if (text) Assign(text, StrSize(text));
}

VRX_String::VRX_String(const char *text, unsigned long n) : mLength(0), mText(sEmptyText) {
  Assign(text, n);
}

VRX_String::VRX_String(const VRX_String &other) : mLength(0), mText(sEmptyText) {
  Assign(other.mText, other.mLength);
}

VRX_String &VRX_String::operator=(const VRX_String &other) {
  if (other.mText != mText) Assign(other.mText, other.mLength);
  return *this;
}

VRX_String::VRX_String(VRX_String &&other) noexcept : mLength(other.mLength), mText(other.mText) {
  other.mLength = 0;
  other.mText = sEmptyText;
}

VRX_String &VRX_String::operator=(VRX_String &&other) noexcept {
  if (&other != this) {
    if (mLength != 0) std::free(mText);
    mLength = other.mLength;
    mText = other.mText;
    other.mLength = 0;
    other.mText = sEmptyText;
  }
  return *this;
}

VRX_String &VRX_String::operator=(const char *text) {
  if (text == mText) return *this;
  if (!text) {
    Cleanup();
    return *this;
  }
  Assign(text, StrSize(text));
  return *this;
}

VRX_String &VRX_String::operator=(char c) {
  Assign(&c, 1);
  return *this;
}

VRX_String &VRX_String::operator+=(const VRX_String &other) {
  if (other.mLength == 0) return *this;
  unsigned long n = mLength + static_cast<unsigned long>(other.mLength);
  char *block = Alloc(n);
  std::memcpy(block, mText, mLength);
  std::memcpy(block + mLength, other.mText, other.mLength);   // other may be *this
  SetBlock(block, n);
  return *this;
}

VRX_String &VRX_String::operator+=(const char *text) {
  if (!text || !*text) return *this;
  unsigned long add = StrSize(text);
  unsigned long n = mLength + add;
  char *block = Alloc(n);
  std::memcpy(block, mText, mLength);
  std::memcpy(block + mLength, text, add);
  SetBlock(block, n);
  return *this;
}

VRX_String &VRX_String::operator+=(char c) {
  char text[2] = {c, 0};
  unsigned long n = mLength + 1ul;
  char *block = Alloc(n);
  std::memcpy(block, mText, mLength);
  block[mLength] = text[0];
  SetBlock(block, n);
  return *this;
}

VRX_String operator+(const VRX_String &a, const VRX_String &b) {
  VRX_String r(a);
  r += b;
  return r;
}

VRX_String operator+(const VRX_String &a, const char *b) {
  VRX_String r(a);
  r += b;
  return r;
}

VRX_String operator+(const char *a, const VRX_String &b) {
  VRX_String r(a);
  r += b;
  return r;
}

std::ostream &operator<<(std::ostream &os, const VRX_String &s) {
  return os.write(s.mText, s.mLength);
}

// ---- comparison -------------------------------------------------------------

int VRX_String::Cmp(const char *a, unsigned long lenA, const char *b, unsigned long lenB) {
  unsigned long common = lenA < lenB ? lenA : lenB;
  for (unsigned long i = 0; i < common; i++) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (lenA == lenB) return 0;
  return lenA < lenB ? -1 : 1;
}

int VRX_String::CmpNoCase(const char *a, unsigned long lenA, const char *b, unsigned long lenB) {
  unsigned long common = lenA < lenB ? lenA : lenB;
  for (unsigned long i = 0; i < common; i++) {
    unsigned char ca = static_cast<unsigned char>(ToUpper(a[i]));
    unsigned char cb = static_cast<unsigned char>(ToUpper(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (lenA == lenB) return 0;
  return lenA < lenB ? -1 : 1;
}

static const char *OrEmpty(const char *t) { return t ? t : ""; }

int VRX_String::Compare(const char *text) const {
  text = OrEmpty(text);
  return Cmp(mText, mLength, text, StrSize(text));
}

int VRX_String::CompareNoCase(const char *text) const {
  text = OrEmpty(text);
  return CmpNoCase(mText, mLength, text, StrSize(text));
}

int VRX_String::ComparePartial(const char *text) const {
  return ComparePartial(mText, text);
}

int VRX_String::ComparePartialNoCase(const char *text) const {
  return ComparePartialNoCase(mText, text);
}

int VRX_String::Compare(const char *a, const char *b) {
  a = OrEmpty(a);
  b = OrEmpty(b);
  return Cmp(a, StrSize(a), b, StrSize(b));
}

int VRX_String::CompareNoCase(const char *a, const char *b) {
  a = OrEmpty(a);
  b = OrEmpty(b);
  return CmpNoCase(a, StrSize(a), b, StrSize(b));
}

int VRX_String::ComparePartial(const char *a, const char *b) {
  a = OrEmpty(a);
  b = OrEmpty(b);
  unsigned long n = StrSize(b), la = StrSize(a);
  return Cmp(a, la < n ? la : n, b, n);
}

int VRX_String::ComparePartialNoCase(const char *a, const char *b) {
  a = OrEmpty(a);
  b = OrEmpty(b);
  unsigned long n = StrSize(b), la = StrSize(a);
  return CmpNoCase(a, la < n ? la : n, b, n);
}

// ---- search -------------------------------------------------------------------

bool VRX_String::Fnd(const char *sub, unsigned long subLen, unsigned long start,
                     unsigned long &index) const {
  if (start + subLen > mLength) return false;
  if (subLen == 0) {
    index = start;
    return true;
  }
  for (unsigned long i = start; i + subLen <= mLength; i++) {
    if (mText[i] == sub[0] && std::memcmp(mText + i, sub, subLen) == 0) {
      index = i;
      return true;
    }
  }
  return false;
}

bool VRX_String::Find(const char *sub, unsigned long &index) const {
  return Find(sub, 0ul, index);
}

bool VRX_String::Find(const char *sub, unsigned long start, unsigned long &index) const {
  sub = OrEmpty(sub);
  return Fnd(sub, StrSize(sub), start, index);
}

bool VRX_String::Find(char c, unsigned long &index) const { return Find(c, 0ul, index); }

bool VRX_String::Find(char c, unsigned long start, unsigned long &index) const {
  return Fnd(&c, 1, start, index);
}

bool VRX_String::ReverseFind(char c, unsigned long &index) const {
  for (unsigned long i = mLength; i > 0; i--) {
    if (mText[i - 1] == c) {
      index = i - 1;
      return true;
    }
  }
  return false;
}

bool VRX_String::FindOneOf(const char *set, unsigned long &index) const {
  set = OrEmpty(set);
  for (unsigned long i = 0; i < mLength; i++) {
    if (mText[i] && std::strchr(set, mText[i])) {
      index = i;
      return true;
    }
  }
  return false;
}

bool VRX_String::Find(const char *text, const char *sub, unsigned long &index) {
  const char *p = std::strstr(OrEmpty(text), OrEmpty(sub));
  if (!p) return false;
  index = static_cast<unsigned long>(p - OrEmpty(text));
  return true;
}

bool VRX_String::Find(const char *text, char c, unsigned long &index) {
  text = OrEmpty(text);
  if (c == 0) return false;
  const char *p = std::strchr(text, c);
  if (!p) return false;
  index = static_cast<unsigned long>(p - text);
  return true;
}

// ---- substrings --------------------------------------------------------------

VRX_String VRX_String::Mid(unsigned long start, unsigned long count) const {
  if (start >= mLength) return VRX_String();
  unsigned long rest = mLength - start;
  return VRX_String(mText + start, count < rest ? count : rest);
}

VRX_String VRX_String::Mid(unsigned long start) const {
  if (start >= mLength) return VRX_String();
  return VRX_String(mText + start, mLength - start);
}

VRX_String VRX_String::Left(unsigned long n) const {
  return VRX_String(mText, n < mLength ? n : mLength);
}

VRX_String VRX_String::Right(unsigned long n) const {
  if (n >= mLength) return *this;
  return VRX_String(mText + mLength - n, n);
}

VRX_String VRX_String::SpanIncluding(const char *set) const {
  set = OrEmpty(set);
  unsigned long n = 0;
  while (n < mLength && mText[n] && std::strchr(set, mText[n])) n++;
  return VRX_String(mText, n);
}

VRX_String VRX_String::SpanExcluding(const char *set) const {
  unsigned long index;
  if (FindOneOf(set, index)) return VRX_String(mText, index);
  return *this;
}

// ---- changes in place --------------------------------------------------------

VRX_String &VRX_String::MakeUpper() {
  for (unsigned long i = 0; i < mLength && mText[i]; i++) mText[i] = ToUpper(mText[i]);
  return *this;
}

VRX_String &VRX_String::MakeLower() {
  for (unsigned long i = 0; i < mLength && mText[i]; i++) mText[i] = ToLower(mText[i]);
  return *this;
}

VRX_String &VRX_String::TrimLeft() {
  unsigned long n = 0;
  while (n < mLength && IsSpace(mText[n])) n++;
  if (n) Assign(mText + n, mLength - n);
  return *this;
}

VRX_String &VRX_String::TrimRight() {
  unsigned long n = mLength;
  while (n > 0 && IsSpace(mText[n - 1])) n--;
  if (n != mLength) Assign(mText, n);
  return *this;
}

VRX_String &VRX_String::Trim() {
  TrimRight();
  return TrimLeft();
}

VRX_String &VRX_String::TruncateTo(unsigned long size) {
  if (size != 0 && mLength > size - 1) Assign(mText, size - 1);
  return *this;
}

VRX_String &VRX_String::TruncateAt(char c) {
  unsigned long index;
  if (Find(c, index)) Assign(mText, index);
  return *this;
}

VRX_String &VRX_String::TruncateAtOneOf(const char *set) {
  unsigned long index;
  if (FindOneOf(set, index)) Assign(mText, index);
  return *this;
}

VRX_String &VRX_String::Replace(unsigned long pos, unsigned long count, const char *text) {
  text = OrEmpty(text);
  unsigned long tlen = StrSize(text);
  unsigned long n = mLength - count + tlen;
  char *block = Alloc(n);
  std::memcpy(block, mText, pos);
  std::memcpy(block + pos, text, tlen);
  std::memcpy(block + pos + tlen, mText + pos + count, mLength - pos - count);
  if (n == 0) {
    std::free(block);
    Cleanup();
  } else {
    SetBlock(block, n);
  }
  return *this;
}

VRX_String &VRX_String::ReplaceChars(char from, char to) {
  for (unsigned long i = 0; i < mLength; i++)
    if (mText[i] == from) mText[i] = to;
  return *this;
}

bool VRX_String::FindAndReplace(const char *find, unsigned long start, const char *repl) {
  find = OrEmpty(find);
  unsigned long flen = StrSize(find), index;
  if (flen == 0) return false;
  if (!Fnd(find, flen, start, index)) return false;
  Replace(index, flen, repl);
  return true;
}

VRX_String &VRX_String::FindAndReplaceAll(const char *find, const char *repl) {
  find = OrEmpty(find);
  repl = OrEmpty(repl);
  unsigned long flen = StrSize(find), rlen = StrSize(repl);
  if (flen == 0) return *this;                  // nothing to look for
  unsigned long count = 0, index, pos = 0;
  while (Fnd(find, flen, pos, index)) {
    count++;
    pos = index + flen;
  }
  if (count == 0) return *this;
  if (flen == rlen) {
    pos = 0;
    while (Fnd(find, flen, pos, index)) {
      std::memcpy(mText + index, repl, rlen);
      pos = index + flen;
    }
    return *this;
  }
  unsigned long n = mLength + count * rlen - count * flen;
  if (n == 0) {
    Cleanup();
    return *this;
  }
  char *block = Alloc(n);
  char *out = block;
  pos = 0;
  while (Fnd(find, flen, pos, index)) {
    std::memcpy(out, mText + pos, index - pos);
    out += index - pos;
    std::memcpy(out, repl, rlen);
    out += rlen;
    pos = index + flen;
  }
  std::memcpy(out, mText + pos, mLength - pos);
  SetBlock(block, n);
  return *this;
}

VRX_String &VRX_String::SetSize(unsigned long n, char fill) {
  if (n == 0) {
    Cleanup();
    return *this;
  }
  char *block = Alloc(n);
  std::memset(block, fill, n);
  SetBlock(block, n);
  return *this;
}

// ---- buffers -------------------------------------------------------------------

void VRX_String::CopyToBuffer(void *buffer, unsigned long size) const {
  if (!buffer || size == 0) return;
  unsigned long n = CalcTruncSize(mText, mLength, size);
  std::memcpy(buffer, mText, n);
  static_cast<char *>(buffer)[n] = 0;
}

void VRX_String::CopyStringToCharBuffer(char *buffer, unsigned long size) {
  if (!buffer || size == 0) return;
  TruncateTo(size);
  std::memcpy(buffer, mText, mLength + 1ul);
}

// ---- character hooks -----------------------------------------------------------

bool VRX_String::IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool VRX_String::IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool VRX_String::IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool VRX_String::IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool VRX_String::IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

char VRX_String::ToLower(char c) {
  return IsUpper(c) ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
}

char VRX_String::ToUpper(char c) {
  return IsLower(c) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
}

VRX_String VRX_String::CharToStr(char c) { return VRX_String(&c, 1); }

unsigned long VRX_String::StrSize(const char *text) { return text ? std::strlen(text) : 0; }

unsigned long VRX_String::CalcTruncSize(const char *, unsigned long length, unsigned long size) {
  if (size == 0) return 0;
  return length < size - 1 ? length : size - 1;
}

/* VRX_ProfileBase: the typed reads over the text read. */
#include "VRX_ProfileBase.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const unsigned long kValueBuffer = 256;   // value texts keep at most 255 characters

// True when the scanf format yields one number from the text.
template <class T>
bool ScanOne(const char *text, const char *format, T &value) {
  return std::sscanf(text, format, &value) == 1;
}

}  // namespace

VRX_ProfileBase::VRX_ProfileBase(const char *path) : mSection(""), mPath(nullptr) {
  size_t n = path ? std::strlen(path) : 0;
  mPath = static_cast<char *>(std::malloc(n + 1));
  if (!mPath) throw 1000;
  if (n) std::memcpy(mPath, path, n);
  mPath[n] = 0;
}

VRX_ProfileBase::~VRX_ProfileBase() { std::free(mPath); }

U16 VRX_ProfileBase::GetU16(const char *key, U16 def) {
  char text[kValueBuffer], defText[32];
  std::snprintf(defText, sizeof defText, "%hu", def);
  GetStr(key, text, sizeof text, defText);
  unsigned short v;
  return ScanOne(text, "%hu", v) ? v : def;
}

S16 VRX_ProfileBase::GetS16(const char *key, S16 def) {
  char text[kValueBuffer], defText[32];
  std::snprintf(defText, sizeof defText, "%hd", def);
  GetStr(key, text, sizeof text, defText);
  short v;
  return ScanOne(text, "%hd", v) ? v : def;
}

U32 VRX_ProfileBase::GetU32(const char *key, U32 def) {
  char text[kValueBuffer], defText[32];
  std::snprintf(defText, sizeof defText, "%lu", static_cast<unsigned long>(def));
  GetStr(key, text, sizeof text, defText);
  unsigned long v;
  return ScanOne(text, "%lu", v) ? static_cast<U32>(v) : def;
}

S32 VRX_ProfileBase::GetS32(const char *key, S32 def) {
  char text[kValueBuffer], defText[32];
  std::snprintf(defText, sizeof defText, "%ld", static_cast<long>(def));
  GetStr(key, text, sizeof text, defText);
  long v;
  return ScanOne(text, "%ld", v) ? static_cast<S32>(v) : def;
}

MVBOOL VRX_ProfileBase::GetBOOL(const char *key, MVBOOL def) {
  char text[kValueBuffer];
  GetStr(key, text, sizeof text, "");
  char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (first == 'T') return MV_TRUE;
  if (first == 'F') return MV_FALSE;
  long v;
  if (std::sscanf(text, "%ld", &v) == 1) return v > 0 ? MV_TRUE : MV_FALSE;
  return def;
}

void VRX_ProfileBase::GetStr(const char *key, VRX_String &out, const char *def) {
  char text[kValueBuffer];
  GetStr(key, text, sizeof text, def);
  out = text;
}

MVBOOL VRX_ProfileBase::GetBinary(const char *key, void *buffer, unsigned long size,
                                  unsigned long &count) {
  char text[kValueBuffer];
  GetStr(key, text, sizeof text, "");
  unsigned long len = std::strlen(text);
  if (len == 0) return MV_FALSE;
  unsigned long n = len / 2;
  if (n > size) n = size;
  unsigned char *out = static_cast<unsigned char *>(buffer);
  for (unsigned long i = 0; i < n; i++) {
    unsigned low = static_cast<unsigned char>(text[2 * i] - 'A') & 0x0Fu;
    unsigned high = static_cast<unsigned char>(text[2 * i + 1] - 'A') & 0x0Fu;
    out[i] = static_cast<unsigned char>(low | (high << 4));
  }
  count = n;
  return MV_TRUE;
}

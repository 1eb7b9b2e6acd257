/* VRX_Profile: the value cache and the typed writes. */
#include "VRX_Profile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

VRX_Profile::VRX_Profile(const char *path) : VRX_ProfileBase(path) {}

VRX_Profile::~VRX_Profile() = default;

// "section:key" into id (kCacheIdSize bytes); false when it does not fit.
bool VRX_Profile::CacheId(const char *key, char *id) const {
  int n = std::snprintf(id, kCacheIdSize, "%s:%s", mSection ? mSection : "", key ? key : "");
  return n >= 0 && n < kCacheIdSize;
}

static void CopyCut(char *buffer, unsigned long size, const char *text) {
  if (!buffer || size == 0) return;
  size_t n = text ? std::strlen(text) : 0;
  if (n > size - 1) n = size - 1;
  if (n) std::memcpy(buffer, text, n);
  buffer[n] = 0;
}

void VRX_Profile::GetStr(const char *key, char *buffer, unsigned long size, const char *def) {
  if (!buffer || size == 0) return;
  char id[kCacheIdSize];
  if (!CacheId(key, id)) {                 // too long to cache: read through
    DoGetStr(key, buffer, size, def);
    buffer[size - 1] = 0;
    return;
  }
  auto found = mCache.find(id);
  if (found != mCache.end()) {
    CopyCut(buffer, size, found->second.c_str());
    return;
  }
  DoGetStr(key, buffer, size, def);
  buffer[size - 1] = 0;
  char value[kCacheDataSize];
  CopyCut(value, sizeof value, buffer);
  mCache.emplace(id, value);
}

void VRX_Profile::GetPathName(const char *key, char *buffer, unsigned long size, const char *def) {
  GetStr(key, buffer, size, def);
}

void VRX_Profile::PutStr(const char *key, const char *value) {
  if (!value) value = "";
  char id[kCacheIdSize];
  if (CacheId(key, id)) {
    char cached[kCacheDataSize];
    CopyCut(cached, sizeof cached, value);
    mCache[id] = cached;
  }
  DoPutStr(key, value);
}

void VRX_Profile::PutU16(const char *key, U16 value) {
  char text[32];
  std::snprintf(text, sizeof text, "%hu", value);
  PutStr(key, text);
}

void VRX_Profile::PutS16(const char *key, S16 value) {
  char text[32];
  std::snprintf(text, sizeof text, "%hd", value);
  PutStr(key, text);
}

void VRX_Profile::PutU32(const char *key, U32 value) {
  char text[32];
  std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(value));
  PutStr(key, text);
}

void VRX_Profile::PutS32(const char *key, S32 value) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
  PutStr(key, text);
}

void VRX_Profile::PutBOOL(const char *key, MVBOOL value) { PutStr(key, value ? "TRUE" : "FALSE"); }

void VRX_Profile::PutStr(const char *key, const VRX_String &value) { PutStr(key, value.GetText()); }

void VRX_Profile::PutPathName(const char *key, const char *path) { PutStr(key, path); }

void VRX_Profile::PutBinary(const char *key, const void *data, unsigned long count) {
  char *text = static_cast<char *>(std::malloc(2 * count + 1));
  if (!text) throw 1000;
  const unsigned char *in = static_cast<const unsigned char *>(data);
  for (unsigned long i = 0; i < count; i++) {
    text[2 * i] = static_cast<char>('A' + (in[i] & 0x0F));
    text[2 * i + 1] = static_cast<char>('A' + (in[i] >> 4));
  }
  text[2 * count] = 0;
  try {
    PutStr(key, text);
  } catch (...) {
    std::free(text);
    throw;
  }
  std::free(text);
}

/* VRX_Profile: the store with a value cache and the typed writes.
**
** Cache: text ids "section:key" (at most 65 characters) with text data (at
** most 255 characters), found by hashing. Entries are made on the first
** read, taking whatever the concrete store's DoGetStr left in the buffer (so
** a missing key caches the first reader's default), and changed on every
** write through the same object. Nothing removes them: changes made to the file by others, and
** sections deleted with DeleteSection, are not seen by values already cached.
** Section and key pairs too long for a cache id are read and written
** directly, never cached.
*/
#ifndef VRX_PROFILE_H
#define VRX_PROFILE_H

#include "VRX_ProfileBase.h"
#include "morvane/list.h"

#include <string>
#include <unordered_map>

class VRX_Profile : public VRX_ProfileBase {
public:
  enum { kCacheIdSize = 66, kCacheDataSize = 256 };

  explicit VRX_Profile(const char *path);
  ~VRX_Profile() override;

  using VRX_ProfileBase::GetStr;
  /* Cached read. */
  void GetStr(const char *key, char *buffer, unsigned long size, const char *def) override;

  virtual void Create() = 0;
  virtual void GetPathName(const char *key, char *buffer, unsigned long size, const char *def);

  virtual void PutU16(const char *key, U16 value);
  virtual void PutS16(const char *key, S16 value);
  virtual void PutU32(const char *key, U32 value);
  virtual void PutS32(const char *key, S32 value);
  virtual void PutBOOL(const char *key, MVBOOL value);        // "TRUE" / "FALSE"
  virtual void PutStr(const char *key, const VRX_String &value);
  virtual void PutPathName(const char *key, const char *path);
  /* Two characters per byte: 'A' + low four bits, then 'A' + high four bits. */
  virtual void PutBinary(const char *key, const void *data, unsigned long count);
  /* Cached write: the cache takes the value, then DoPutStr writes it. */
  virtual void PutStr(const char *key, const char *value);
  virtual void DeleteSection(const char *section) = 0;

protected:
  /* Reads the key of the current section from the store itself. */
  virtual void DoGetStr(const char *key, char *buffer, unsigned long size, const char *def) = 0;
  /* Writes the key of the current section to the store itself. */
  virtual void DoPutStr(const char *key, const char *value) = 0;

private:
  bool CacheId(const char *key, char *id) const;

  std::unordered_map<std::string, std::string> mCache;   // "section:key" -> value
};

#endif

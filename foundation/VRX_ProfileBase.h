/* The typed configuration store: one interface over the user's profile file,
** other ini-style text files and the server's profile files.
**
** The caller sets the current section (mSection, a text that the caller owns
** and keeps alive) before reading or writing; every key is looked up in that
** section. Reads never fail for a missing file, section or key: the default
** comes back.
*/
#ifndef VRX_PROFILEBASE_H
#define VRX_PROFILEBASE_H

#include "VRX_String.h"

class VRX_List;

class VRX_ProfileBase {
public:
  explicit VRX_ProfileBase(const char *path);
  virtual ~VRX_ProfileBase();
  VRX_ProfileBase(const VRX_ProfileBase &) = delete;
  VRX_ProfileBase &operator=(const VRX_ProfileBase &) = delete;

  virtual const char *GetPath() const = 0;

  /* Typed reads: the default is formatted ("%hu", "%hd", "%lu", "%ld"), the
  ** text read with it, and converted back; no number gives the default. */
  virtual U16 GetU16(const char *key, U16 def);
  virtual S16 GetS16(const char *key, S16 def);
  virtual U32 GetU32(const char *key, U32 def);
  virtual S32 GetS32(const char *key, S32 def);
  /* "T..." true, "F..." false (any case), else a number above 0 is true, no
  ** number the default. */
  virtual MVBOOL GetBOOL(const char *key, MVBOOL def);
  /* At most 255 characters. */
  virtual void GetStr(const char *key, VRX_String &out, const char *def);
  /* At most size - 1 characters, always terminated. */
  virtual void GetStr(const char *key, char *buffer, unsigned long size, const char *def) = 0;
  virtual void GetSectionList(VRX_List &list) = 0;
  /* Bytes written by PutBinary: count = half the text length, capped at
  ** size. False (buffer and count untouched) when the value is empty. */
  virtual MVBOOL GetBinary(const char *key, void *buffer, unsigned long size, unsigned long &count);

  const char *mSection;   // current section; owned by the caller

protected:
  char *mPath;            // own copy of the path
};

#endif

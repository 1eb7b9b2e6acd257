/* CFile: one buffered standard-library file with an expanded path, small
** numeric error codes and path helpers. CTempFile: a file under a fresh
** temporary name that disappears with its object.
**
** Codes (0 is success): 100 open, 101 close, 102 put string, 103 get string
** (also at end of file), 104 put char, 105 get char, 106 reopen, 107 set
** position, 108 get position, 109 seek, 110 tell, 111 flush, 112 printf,
** 115 short block write, 116 remove, 118 rename or mode change, 119 status,
** 120-124 copy (buffer, open, read, write, close), 125-127 directories.
** Operations never throw; only the path helpers that build strings may throw
** 1000. A path whose expansion does not fit in 255 characters is not kept:
** the object then names no file and every open fails.
*/
#ifndef CFILE_H
#define CFILE_H

#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>

#include "VRX_String.h"
#include "morvane/errdef.h"

class CFile {
public:
  enum { kPathSize = 256 };

  explicit CFile(const char *path);
  explicit CFile(const VRX_String &path);
  virtual ~CFile();
  CFile(const CFile &) = delete;
  CFile &operator=(const CFile &) = delete;

  virtual ERRCODE Open(const char *mode);
  ERRCODE Close();
  ERRCODE ReOpen(const char *mode);

  ERRCODE PutString(const char *text);
  ERRCODE GetString(char *buffer, int size);          // one line, at most size - 1 characters
  ERRCODE PutChar(int c);
  ERRCODE GetChar(int *c);
  ERRCODE FilePrintf(const char *format, ...) __attribute__((format(printf, 2, 3)));
  size_t FileReadArray(void *buffer, size_t size, size_t count);   // elements read
  ERRCODE FileWriteArray(const void *data, size_t size, size_t count);
  ERRCODE SetPosition(const fpos_t &position);
  ERRCODE GetPosition(fpos_t &position);
  ERRCODE Seek(long offset, int origin);
  ERRCODE SeekToBegin() { return Seek(0, SEEK_SET); }
  ERRCODE SeekToEnd() { return Seek(0, SEEK_END); }
  ERRCODE Tell(long *position);
  ERRCODE Flush();
  ERRCODE Remove();                                   // closes first
  ERRCODE RenameTo(const char *newPath);              // takes the new path even on failure
  ERRCODE ChangeModeTo(mode_t mode);

  bool IsReadable() const;
  bool IsWriteable() const;
  bool IsExecutable() const;
  bool Exists() const;
  bool IsDirectory() const;
  bool IsEOF() const;
  const char *GetFileName() const { return mPath; }
  FILE *GetStream() const { return mStream; }

  /* True when the file exists and may be written; otherwise, when its
  ** directory exists, dir receives that directory and the result is whether
  ** it is a writable directory; false when it does not exist. */
  bool CanCreate(VRX_String &dir) const;
  /* True when the path exists and may be written; otherwise creates it as a
  ** directory (mode 0700) when CanCreate allows it. */
  virtual bool MakeDir(VRX_String &dir);

  static ERRCODE Remove(const VRX_String &path);
  static ERRCODE Stat(const char *path, struct stat *st);
  static ERRCODE GetSize(const char *path, long *size);
  /* Whole-file copy; onto the same file it does nothing. The target is
  ** written as a new file beside it (mode 0600) and renamed over it, so a
  ** failure leaves an existing target as it was. A move removes the source
  ** only after a complete copy. */
  static ERRCODE Copy(const char *from, const char *to, int move);
  static ERRCODE OpenDir(const char *path, DIR **dir);
  static ERRCODE CloseDir(DIR *dir);
  static ERRCODE ReadDir(DIR *dir, VRX_String &name);  // 127 at the end
  static bool DoesFileExist(const char *path);
  static bool SameFile(const char *a, const char *b);   // same device and inode

  /* The home directory followed by "/.HarvelinCalendar/". */
  static void GetHomeDirectory(VRX_String &out);
  /* The home directory's settings directory followed by "cache/". */
  static void GetTempDirectory(VRX_String &out);
  static void GetPathFromFilename(const char *path, VRX_String &out);
  static void GetNameFromFilePath(const char *path, VRX_String &out);
  /* "~", "~/rest", "~name", "~name/rest" expanded; other paths unchanged. */
  static VRX_String ExpandPath(const char *path);
  /* True for an existing writable directory or one made now (mode 0700);
  ** else false after the alert "Error creating directory:". */
  static bool CreateDirectory(const char *path);

protected:
  FILE *mStream;            // the open stream, or null
  S32 mClosed;              // 1 once Close has run
  char mPath[kPathSize];    // the expanded path

private:
  void SetPath(const char *path);
};

class CTempFile : public CFile {
public:
  /* A fresh file made with mkstemp (mode 0600) in $TMPDIR or /tmp, open for
  ** writing. */
  CTempFile();
  ~CTempFile() override;                     // closes and removes the file

  ERRCODE Open(const char *mode) override;   // reopens the same file; 100 when not open
};

#endif

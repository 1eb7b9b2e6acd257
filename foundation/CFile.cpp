/* CFile: buffered files with small error codes. */
#include "CFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "VRX_AppHooks.h"
#include "Xmt.h"

namespace {

const U16 kTextCreateDirError = 4525;
const U16 kTitleUnexpected = 1129;
const U16 kSettingsDir = 18000;
const U16 kCacheDir = 4769;

// Writes all n bytes; false on an error.
bool WriteAll(int fd, const char *p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Reads exactly n bytes; false on an error or an early end.
bool ReadAll(int fd, char *p, size_t n) {
  while (n > 0) {
    ssize_t r = read(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

}  // namespace

// ---- construction -----------------------------------------------------------

CFile::CFile(const char *path) : mStream(nullptr), mClosed(0) { SetPath(path); }

CFile::CFile(const VRX_String &path) : mStream(nullptr), mClosed(0) { SetPath(path.GetText()); }

CFile::~CFile() {
  if (mStream && !mClosed) std::fclose(mStream);
}

void CFile::SetPath(const char *path) {
  VRX_String trimmed(path);
  trimmed.Trim();
  VRX_String expanded = ExpandPath(trimmed.GetText());
  mPath[0] = 0;
  if (expanded.GetSize() < kPathSize) expanded.CopyToBuffer(mPath, kPathSize);
}

// ---- stream operations -------------------------------------------------------

ERRCODE CFile::Open(const char *mode) {
  if (mStream && !mClosed) std::fclose(mStream);
  mStream = mPath[0] ? std::fopen(mPath, mode) : nullptr;
  mClosed = 0;
  return mStream ? 0 : 100;
}

ERRCODE CFile::Close() {
  ERRCODE rc = 0;
  if (mStream && !mClosed && std::fclose(mStream) != 0) rc = 101;
  mStream = nullptr;
  mClosed = 1;
  return rc;
}

ERRCODE CFile::ReOpen(const char *mode) {
  if (!mStream || mClosed) {
    mStream = mPath[0] ? std::fopen(mPath, mode) : nullptr;
    mClosed = 0;
    return mStream ? 0 : 106;
  }
  mStream = std::freopen(mPath, mode, mStream);
  return mStream ? 0 : 106;
}

ERRCODE CFile::PutString(const char *text) {
  return mStream && std::fputs(text ? text : "", mStream) != EOF ? 0 : 102;
}

ERRCODE CFile::GetString(char *buffer, int size) {
  if (!mStream || !buffer || size <= 0) return 103;
  return std::fgets(buffer, size, mStream) ? 0 : 103;
}

ERRCODE CFile::PutChar(int c) { return mStream && std::fputc(c, mStream) != EOF ? 0 : 104; }

ERRCODE CFile::GetChar(int *c) {
  if (!mStream) return 105;
  int v = std::fgetc(mStream);
  if (c) *c = v;
  return std::ferror(mStream) ? 105 : 0;
}

ERRCODE CFile::FilePrintf(const char *format, ...) {
  if (!mStream) return 112;
  va_list args;
  va_start(args, format);
  int n = std::vfprintf(mStream, format, args);
  va_end(args);
  return n < 0 ? 112 : 0;
}

size_t CFile::FileReadArray(void *buffer, size_t size, size_t count) {
  return mStream ? std::fread(buffer, size, count, mStream) : 0;
}

ERRCODE CFile::FileWriteArray(const void *data, size_t size, size_t count) {
  return mStream && std::fwrite(data, size, count, mStream) == count ? 0 : 115;
}

ERRCODE CFile::SetPosition(const fpos_t &position) {
  return mStream && std::fsetpos(mStream, &position) == 0 ? 0 : 107;
}

ERRCODE CFile::GetPosition(fpos_t &position) {
  return mStream && std::fgetpos(mStream, &position) == 0 ? 0 : 108;
}

ERRCODE CFile::Seek(long offset, int origin) {
  return mStream && std::fseek(mStream, offset, origin) == 0 ? 0 : 109;
}

ERRCODE CFile::Tell(long *position) {
  if (!mStream) return 110;
  long p = std::ftell(mStream);
  if (p < 0) return 110;
  if (position) *position = p;
  return 0;
}

ERRCODE CFile::Flush() { return mStream && std::fflush(mStream) == 0 ? 0 : 111; }

ERRCODE CFile::Remove() {
  Close();
  return mPath[0] && std::remove(mPath) == 0 ? 0 : 116;
}

ERRCODE CFile::Remove(const VRX_String &path) {
  return std::remove(ExpandPath(path.GetText()).GetText()) == 0 ? 0 : 116;
}

ERRCODE CFile::RenameTo(const char *newPath) {
  VRX_String target = ExpandPath(newPath);
  int r = mPath[0] ? std::rename(mPath, target.GetText()) : -1;
  mPath[0] = 0;
  if (target.GetSize() < kPathSize) target.CopyToBuffer(mPath, kPathSize);
  return r == 0 ? 0 : 118;
}

ERRCODE CFile::ChangeModeTo(mode_t mode) {
  return mPath[0] && chmod(mPath, mode) == 0 ? 0 : 118;
}

// ---- queries -------------------------------------------------------------------

bool CFile::IsReadable() const { return mPath[0] && access(mPath, R_OK) == 0; }
bool CFile::IsWriteable() const { return mPath[0] && access(mPath, W_OK) == 0; }
bool CFile::IsExecutable() const { return mPath[0] && access(mPath, X_OK) == 0; }
bool CFile::Exists() const { return mPath[0] && access(mPath, F_OK) == 0; }

bool CFile::IsDirectory() const {
  struct stat st;
  return mPath[0] && stat(mPath, &st) == 0 && S_ISDIR(st.st_mode);
}

bool CFile::IsEOF() const { return mStream && std::feof(mStream); }

bool CFile::DoesFileExist(const char *path) {
  return path && access(ExpandPath(path).GetText(), F_OK) == 0;
}

bool CFile::SameFile(const char *a, const char *b) {
  struct stat sa, sb;
  if (!a || !b) return false;
  if (stat(ExpandPath(a).GetText(), &sa) != 0 || stat(ExpandPath(b).GetText(), &sb) != 0)
    return false;
  return sa.st_ino == sb.st_ino && sa.st_dev == sb.st_dev;
}

ERRCODE CFile::Stat(const char *path, struct stat *st) {
  return path && st && stat(ExpandPath(path).GetText(), st) == 0 ? 0 : 119;
}

ERRCODE CFile::GetSize(const char *path, long *size) {
  struct stat st;
  if (Stat(path, &st) != 0) {
    if (size) *size = 0;
    return 119;
  }
  if (size) *size = static_cast<long>(st.st_size);
  return 0;
}

bool CFile::CanCreate(VRX_String &dir) const {
  if (Exists()) return IsWriteable();
  VRX_String parent;
  GetPathFromFilename(mPath, parent);
  if (parent.GetSize() == 0) parent = "./";
  struct stat st;
  if (stat(parent.GetText(), &st) != 0) return false;
  dir = parent;
  return S_ISDIR(st.st_mode) && access(parent.GetText(), W_OK) == 0;
}

bool CFile::MakeDir(VRX_String &dir) {
  if (Exists()) return IsWriteable();
  if (!CanCreate(dir)) return false;
  return mkdir(mPath, 0700) == 0;
}

// ---- copying -----------------------------------------------------------------------

ERRCODE CFile::Copy(const char *from, const char *to, int move) {
  VRX_String src = ExpandPath(from), dst = ExpandPath(to);
  long size = 0;
  if (GetSize(src.GetText(), &size) != 0) return 119;
  if (SameFile(src.GetText(), dst.GetText())) return 0;
  size_t unit = static_cast<size_t>(size > 0x7FFFFFFFL ? 0x7FFFFFFFL : size);

  char *buffer = static_cast<char *>(std::malloc(unit ? unit : 1));
  if (!buffer) return 120;

  // The copy goes to a new file beside the target, renamed over it at the end.
  VRX_String dir;
  GetPathFromFilename(dst.GetText(), dir);
  VRX_String tmpl = dir + ".hvcopyXXXXXX";
  char *tmpName = static_cast<char *>(std::malloc(tmpl.GetSize() + 1));
  if (!tmpName) {
    std::free(buffer);
    return 120;
  }
  tmpl.CopyToBuffer(tmpName, tmpl.GetSize() + 1);

  ERRCODE rc = 0;
  int in = open(src.GetText(), O_RDONLY);
  int out = in >= 0 ? mkstemp(tmpName) : -1;
  if (in < 0 || out < 0) rc = 121;
  long remaining = size;
  while (rc == 0 && remaining > 0) {
    size_t n = remaining > static_cast<long>(unit) ? unit : static_cast<size_t>(remaining);
    if (!ReadAll(in, buffer, n)) rc = 122;
    else if (!WriteAll(out, buffer, n)) rc = 123;
    remaining -= static_cast<long>(n);
  }
  if (in >= 0 && close(in) != 0 && rc == 0) rc = 124;
  if (out >= 0) {
    if (rc == 0 && fsync(out) != 0) rc = 123;
    if (close(out) != 0 && rc == 0) rc = 124;
    if (rc == 0 && std::rename(tmpName, dst.GetText()) != 0) rc = 123;
    if (rc != 0) unlink(tmpName);
  }
  if (rc == 0 && move && std::remove(src.GetText()) != 0) rc = 116;
  std::free(tmpName);
  std::free(buffer);
  return rc;
}

// ---- directories ---------------------------------------------------------------------

ERRCODE CFile::OpenDir(const char *path, DIR **dir) {
  if (!dir) return 125;
  *dir = path ? opendir(ExpandPath(path).GetText()) : nullptr;
  return *dir ? 0 : 125;
}

ERRCODE CFile::CloseDir(DIR *dir) { return dir && closedir(dir) == 0 ? 0 : 126; }

ERRCODE CFile::ReadDir(DIR *dir, VRX_String &name) {
  if (!dir) return 127;
  struct dirent *e = readdir(dir);
  if (!e) return 127;
  name = e->d_name;
  return 0;
}

// ---- paths ------------------------------------------------------------------------------

void CFile::GetHomeDirectory(VRX_String &out) {
  VRX_String settings;
  settings.Load(kSettingsDir);
  out = XmtGetHomeDir();
  out += settings;
}

void CFile::GetTempDirectory(VRX_String &out) {
  VRX_String cache;
  cache.Load(kCacheDir);
  GetHomeDirectory(out);
  out += cache;
}

void CFile::GetPathFromFilename(const char *path, VRX_String &out) {
  VRX_String p = ExpandPath(path);
  unsigned long slash;
  if (p.ReverseFind('/', slash)) out = p.Left(slash + 1);
  else out = "";
}

void CFile::GetNameFromFilePath(const char *path, VRX_String &out) {
  VRX_String p = ExpandPath(path);
  unsigned long slash;
  if (p.ReverseFind('/', slash)) out = p.Mid(slash + 1);
  else out = p;
}

VRX_String CFile::ExpandPath(const char *path) {
  VRX_String p(path);
  if (p.GetSize() == 0 || p[0] != '~') return p;
  unsigned long slash;
  bool hasSlash = p.Find('/', slash);
  VRX_String user = hasSlash ? p.Mid(1, slash - 1) : p.Mid(1);
  const char *home = nullptr;
  if (user.GetSize() == 0) {
    home = std::getenv("HOME");
    if (!home) {
      struct passwd *pw = getpwuid(getuid());
      if (pw) home = pw->pw_dir;
    }
  } else {
    struct passwd *pw = getpwnam(user.GetText());
    if (pw) home = pw->pw_dir;
  }
  if (!home) return p;
  VRX_String result(home);
  if (!hasSlash) return result;
  if (result.GetSize() == 0 || result[result.GetSize() - 1] != '/') result += '/';
  result += p.Mid(slash + 1);
  return result;
}

bool CFile::CreateDirectory(const char *path) {
  VRX_String dir = ExpandPath(path);
  struct stat st;
  if (stat(dir.GetText(), &st) == 0) {
    if (S_ISDIR(st.st_mode) && access(dir.GetText(), W_OK) == 0) return true;
  } else if (mkdir(dir.GetText(), 0700) == 0) {
    return true;
  }
  VRX_String message;
  message.Load(kTextCreateDirError);
  message += VRX_String::GetBeginningQuote();
  message += dir;
  message += VRX_String::GetEndingQuote();
  VRX_GetAppHooks().DisplayError(VRX_AppHooks::kCurrentShell, message, kTitleUnexpected, 0);
  return false;
}

// ---- temporary files ---------------------------------------------------------------------

namespace {

VRX_String MakeTempFile(int *fd) {
  const char *dir = std::getenv("TMPDIR");
  VRX_String name(dir && *dir ? dir : "/tmp");
  if (name[name.GetSize() - 1] != '/') name += '/';
  name += "hvcalXXXXXX";
  char buffer[CFile::kPathSize];
  *fd = -1;
  if (name.GetSize() >= sizeof buffer) return VRX_String();
  name.CopyToBuffer(buffer, sizeof buffer);
  *fd = mkstemp(buffer);
  return *fd >= 0 ? VRX_String(buffer) : VRX_String();
}

}  // namespace

CTempFile::CTempFile() : CFile("") {
  int fd;
  VRX_String name = MakeTempFile(&fd);
  if (fd < 0) return;
  name.CopyToBuffer(mPath, kPathSize);
  mStream = fdopen(fd, "w");
  if (!mStream) close(fd);
}

CTempFile::~CTempFile() {
  if (mStream && !mClosed) std::fclose(mStream);
  mStream = nullptr;
  mClosed = 1;
  if (mPath[0]) std::remove(mPath);
}

ERRCODE CTempFile::Open(const char *mode) {
  if (!mStream || mClosed) return 100;
  mStream = std::freopen(mPath, mode, mStream);
  return mStream ? 0 : 100;
}

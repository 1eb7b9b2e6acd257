/* CMotifProfile: the user's profile file. */
#include "CMotifProfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CFile.h"
#include "VRX_AppHooks.h"
#include "VRX_Except.h"
#include "VRX_List.h"
#include "morvane/profil.h"

namespace {

const char kModule[] = "CMotifProfile";

// String ids
const U16 kTitleUnexpected = 1129;
const U16 kTitleFileError = 3583;
const U16 kTextCannotRead = 3584;
const U16 kTextNoReadPermission = 4683;
const U16 kTextWillQuit = 4684;
const U16 kTextReadOnly = 4740;
const U16 kTextNotUpdated = 4741;
const U16 kTextContinue = 4742;
const U16 kProfileName = 18001;
const U16 kTitleCreateProfile = 19001;

// Codes of DeleteSection
const ERRCODE kReadError = 100;
const ERRCODE kCloseError = 101;
const ERRCODE kWriteError = 102;

VRX_String Text(U16 id) {
  VRX_String s;
  s.Load(id);
  return s;
}

// The alert about an unusable profile directory, then the end of the program.
void QuitForDirectory(const VRX_String &dir) {
  VRX_String message = Text(kTextNoReadPermission);
  message += VRX_String::GetBeginningQuote();
  message += dir;
  message += VRX_String::GetEndingQuote();
  message += "\n";
  message += Text(kTextWillQuit);
  VRX_GetAppHooks().DisplayError(VRX_AppHooks::kAppShell, message, kTitleCreateProfile, 0);
  VRX_GetAppHooks().Quit(1);
}

bool IsUsableDirectory(const char *dir) {
  struct stat st;
  return stat(dir, &st) == 0 && S_ISDIR(st.st_mode) && access(dir, R_OK | W_OK) == 0;
}

// A header line "[ name ]" of the section (blanks allowed around the name).
bool IsHeaderOf(const std::string &line, const char *section) {
  if (line.empty() || line[0] != '[') return false;
  size_t i = 1;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
  size_t n = std::strlen(section);
  if (line.compare(i, n, section) != 0) return false;
  i += n;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
  return i < line.size() && line[i] == ']';
}

// Writes text as a new file beside path and renames it over path, keeping
// the old file's permission bits. 0 or kWriteError / kCloseError.
ERRCODE ReplaceFile(const char *path, const std::string &text, mode_t mode) {
  std::string tmpl = path;
  size_t slash = tmpl.rfind('/');
  tmpl = (slash == std::string::npos ? std::string() : tmpl.substr(0, slash + 1)) +
         ".profileXXXXXX";
  std::string name = tmpl;
  int fd = mkstemp(&name[0]);
  if (fd < 0) return kWriteError;
  ERRCODE rc = 0;
  const char *p = text.data();
  size_t left = text.size();
  while (rc == 0 && left > 0) {
    ssize_t w = write(fd, p, left);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) rc = kWriteError;
    else p += w, left -= static_cast<size_t>(w);
  }
  if (rc == 0 && (fchmod(fd, mode & 07777) != 0 || fsync(fd) != 0)) rc = kWriteError;
  if (close(fd) != 0 && rc == 0) rc = kCloseError;
  if (rc == 0 && std::rename(name.c_str(), path) != 0) rc = kCloseError;
  if (rc != 0) unlink(name.c_str());
  return rc;
}

}  // namespace

CMotifProfile::CMotifProfile(const char *path) : VRX_Profile(path), mReadOnly(false) {}

CMotifProfile *CMotifProfile::CreateProfile() {
  VRX_String path;
  CFile::GetHomeDirectory(path);
  path += Text(kProfileName);
  return new CMotifProfile(path.GetText());
}

void CMotifProfile::DoGetStr(const char *key, char *buffer, unsigned long size, const char *def) {
  if (!buffer || size == 0) return;
  buffer[0] = 0;
  U32 n = size > 0xFFFFFFFFul ? 0xFFFFFFFFu : static_cast<U32>(size);
  ERRCODE rc = MV_GetProfileStr(mPath, mSection, key, buffer, n, def ? def : "");
  // A missing file, section or key reads as the default.
  if (rc == MV_OK || rc == MV_PROF_E_OPEN || rc == MV_PROF_E_NOSECTION || rc == MV_PROF_E_NOKEY)
    return;
  VRX_Except::ThrowServiceError(kModule, 20, rc);
}

void CMotifProfile::DoPutStr(const char *key, const char *value) {
  if (mReadOnly) return;
  ERRCODE rc = MV_AddOrUpdateProfileStr(mPath, mSection, key, value);
  // A missing section is added first; so is a missing file (removed while
  // the program runs), which adding the section creates again.
  if (rc == MV_PROF_E_NOSECTION || (rc == MV_PROF_E_OPEN && access(mPath, F_OK) != 0)) {
    rc = MV_AddSection(mPath, mSection);
    if (rc == MV_OK) rc = MV_AddOrUpdateProfileStr(mPath, mSection, key, value);
  }
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 30, rc);
}

void CMotifProfile::GetSectionList(VRX_List &list) {
  HLIST sections = nullptr;
  ERRCODE rc = MV_GetProfileSections(mPath, &sections);
  if (rc != MV_OK) {
    if (sections) MV_ListDestroy(&sections);
    VRX_Except::ThrowServiceError(kModule, 40, rc);
  }
  list.DoSetList(sections);
}

void CMotifProfile::DeleteSection(const char *section) {
  if (!section || !*section) return;
  ERRCODE rc = 0;
  std::string text;
  struct stat st;
  FILE *f = std::fopen(mPath, "rb");
  if (!f || fstat(fileno(f), &st) != 0) {
    rc = MV_PROF_E_OPEN;
  } else {
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    if (std::ferror(f)) rc = kReadError;
  }
  if (f) std::fclose(f);

  if (rc == 0) {
    // The section runs from its header line to the next line beginning with
    // "[" or to the end of the file.
    size_t start = std::string::npos, end = text.size(), pos = 0;
    while (pos < text.size()) {
      size_t eol = text.find('\n', pos);
      size_t next = eol == std::string::npos ? text.size() : eol + 1;
      std::string line = text.substr(pos, next - pos);
      if (start == std::string::npos) {
        if (IsHeaderOf(line, section)) start = pos;
      } else if (!line.empty() && line[0] == '[') {
        end = pos;
        break;
      }
      pos = next;
    }
    ForgetSection(section);
    if (start == std::string::npos) return;   // no such section: nothing changes
    std::string result;
    if (end < text.size()) {
      result = text.substr(0, start) + text.substr(end);
    } else {
      // The last section: also drop the line feed written before its header.
      size_t cut = start > 0 && text[start - 1] == '\n' ? start - 1 : start;
      result = text.substr(0, cut);
    }
    rc = ReplaceFile(mPath, result, st.st_mode);
  }
  if (rc != 0) {
    VRX_Except::UnexpectedServiceError(kModule, 100, rc);
    VRX_Except::ThrowServiceError(kModule, 100, rc);
  }
}

void CMotifProfile::Create() {
  mReadOnly = false;
  VRX_String dir, cacheDir;
  CFile::GetPathFromFilename(mPath, dir);
  CFile::GetTempDirectory(cacheDir);
  if (!CFile::CreateDirectory(dir.GetText()) ||
      (cacheDir.Compare(dir.GetText()) != 0 && !CFile::CreateDirectory(cacheDir.GetText()))) {
    QuitForDirectory(dir);
    mReadOnly = true;   // only reached when the application did not end
    return;
  }

  if (access(mPath, F_OK) != 0) {
    if (!IsUsableDirectory(dir.GetText())) {
      QuitForDirectory(dir);
      mReadOnly = true;
      return;
    }
    int fd = open(mPath, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
      VRX_GetAppHooks().DisplayError(VRX_AppHooks::kAppShell, Text(kTitleCreateProfile),
                                     kTitleUnexpected, 0);
      VRX_GetAppHooks().Quit(1);
      mReadOnly = true;
      return;
    }
    close(fd);
    return;
  }

  bool readable = access(mPath, R_OK) == 0;
  bool writable = access(mPath, W_OK) == 0;
  if (readable && !writable) {
    VRX_String question;
    question.Format(kTextReadOnly, mPath);
    question += Text(kTextNotUpdated);
    question += Text(kTextContinue);
    mReadOnly = true;
    if (VRX_GetAppHooks().AskQuestion(VRX_AppHooks::kAppShell, question, kTitleCreateProfile) != 0) {
      VRX_GetAppHooks().DisplayError(VRX_AppHooks::kAppShell, Text(kTextWillQuit),
                                     kTitleCreateProfile, 0);
      VRX_GetAppHooks().Quit(1);
    }
    return;
  }
  if (!readable) {
    VRX_String message;
    message.Format(kTextCannotRead, mPath);
    VRX_GetAppHooks().DisplayError(VRX_AppHooks::kAppShell, message, kTitleFileError, 0);
    mReadOnly = true;
  }
}

/* CDatabase: judging off-line directories and moving the off-line files.
**
** A MOVE, ALL OR NOTHING
**   1 stage:  every file that exists in the source is copied into the target
**             directory under a fresh name of its own (mkstemp);
**   2 commit: in file order, a present target file is renamed aside to a
**             fresh name, then the staged copy is renamed to the real name;
**   3 finish: the set-aside files and the source files are removed.
**   A failure in 1 or 2 removes the staged copies, removes the files already
**   committed and renames the set-aside ones back, so the target holds what
**   it held before and the source was never touched.
*/
#include "CDatabase.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "CDatabaseHooks.h"
#include "CFile.h"
#include "CWindowCore.h"
#include "VRX_Except.h"

namespace {
enum { kNotWritableMessage = 4820, kOtherOwnerMessage = 22414 };
enum { kMoveLabel = 100 };
const ERRCODE kRenameFailed = 118;   // CFile's rename code
const ERRCODE kCopyOpenFailed = 121;

bool IsDir(const VRX_String &path)
{
  struct stat st;
  return stat(path.GetText(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const VRX_String &path)
{
  struct stat st;
  return lstat(path.GetText(), &st) == 0;
}

bool ReadWrite(const VRX_String &path)
{
  return access(path.GetText(), R_OK | W_OK) == 0;
}

/* A fresh empty file next to path; its name, or empty on failure. */
VRX_String FreshName(const VRX_String &path)
{
  VRX_String pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.GetText(), pattern.GetText() + pattern.GetSize() + 1);
  int fd = mkstemp(name.data());
  if (fd < 0)
    return VRX_String();
  close(fd);
  return VRX_String(name.data());
}

/* One file of a move. */
struct MoveStep {
  VRX_String source, target;
  VRX_String staged;     // the copy waiting beside target
  VRX_String setAside;   // what target held before, renamed away
  bool committed = false;
};

void Undo(std::vector<MoveStep> &steps)
{
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    if (it->committed)
      unlink(it->target.GetText());
    if (it->staged.GetSize())
      unlink(it->staged.GetText());
    if (it->setAside.GetSize())
      rename(it->setAside.GetText(), it->target.GetText());
  }
}

[[noreturn]] void FailMove(std::vector<MoveStep> &steps, ERRCODE code)
{
  Undo(steps);
  VRX_Except::ThrowServiceError("CDatabase", kMoveLabel, code);
}
}

int CDatabase::CheckForUsableOfflineFiles(const VRX_String &directory)
{
  if (!IsDir(directory) || access(directory.GetText(), R_OK) != 0 || access(directory.GetText(), W_OK) != 0)
    return 0;
  const VRX_String data = directory + GetDataFile();
  const VRX_String index = directory + GetIndexFile();
  const VRX_String params = directory + GetParamFile();
  const VRX_String zones = directory + GetTZFile();
  const bool hasData = Exists(data), hasIndex = Exists(index);
  const bool hasParams = Exists(params), hasZones = Exists(zones);
  if (hasData && hasIndex) {
    const bool profilesUsable = (!hasParams || ReadWrite(params)) && (!hasZones || ReadWrite(zones));
    return ReadWrite(data) && ReadWrite(index) && profilesUsable ? 2 : 4;
  }
  return !hasData && !hasIndex && !hasParams && !hasZones ? 1 : 4;
}

int CDatabase::ValidateOfflinePath(VRX_String &directory, int create)
{
  VRX_String candidate = directory;
  for (;;) {
    int usable = 0;   // 0 unusable, 1 accepted
    if (!IsDir(candidate) && !Exists(candidate)) {
      usable = create && CFile::CreateDirectory(candidate.GetText()) ? 1 : 0;
    } else {
      const int kind = CheckForUsableOfflineFiles(candidate);
      if (kind == 1) {
        usable = 1;
      } else if (kind == 2) {
        VRX_String owner, host;
        if (GetHooks().IsLSTFileOwner(*this, candidate, owner, host)) {
          usable = 1;
        } else {
          VRX_String message;
          message.Format(kOtherOwnerMessage, owner.GetText(), host.GetText());
          const int answer =
              GetHooks().OfflineFileAlert(CWindowCore::GetCurrentShell(), candidate, message, 0);
          if (answer == 0)
            return 0;
          if (answer == 1) {
            FileDelete(candidate + GetDataFile());
            FileDelete(candidate + GetIndexFile());
            FileDelete(candidate + GetParamFile());
            FileDelete(candidate + GetTZFile());
          }
          continue;   // judged again: emptied, or the directory the user chose
        }
      }
    }
    if (usable) {
      directory = candidate;
      return 1;
    }
    VRX_String message;
    message.Format(kNotWritableMessage, candidate.GetText());
    if (GetHooks().OfflineFileAlert(CWindowCore::GetCurrentShell(), candidate, message, 1) == 0)
      return 0;
  }
}

int CDatabase::MoveLSTFiles(VRX_String &from, VRX_String &to)
{
  if (CheckForUsableOfflineFiles(from) == 0 || !IsDir(to) || access(to.GetText(), W_OK) != 0)
    return 0;
  const VRX_String names[] = {GetDataFile(), GetIndexFile(), GetParamFile(), GetTZFile()};
  std::vector<MoveStep> steps;
  for (const VRX_String &name : names) {
    MoveStep step;
    step.source = from + name;
    step.target = to + name;
    if (Exists(step.source))
      steps.push_back(step);
  }
  if (steps.empty())
    return 1;
  if (CFile::SameFile(from.GetText(), to.GetText()))
    return 1;   // the files are already where they should be

  for (MoveStep &step : steps) {
    step.staged = FreshName(step.target);
    if (!step.staged.GetSize())
      FailMove(steps, kCopyOpenFailed);
    const ERRCODE rc = CFile::Copy(step.source.GetText(), step.staged.GetText(), 0);
    if (rc != 0)
      FailMove(steps, rc);
  }
  for (MoveStep &step : steps) {
    if (Exists(step.target)) {
      VRX_String aside = FreshName(step.target);
      if (!aside.GetSize())
        FailMove(steps, kCopyOpenFailed);
      if (rename(step.target.GetText(), aside.GetText()) != 0) {
        unlink(aside.GetText());
        FailMove(steps, kRenameFailed);
      }
      step.setAside = aside;
    }
    if (rename(step.staged.GetText(), step.target.GetText()) != 0)
      FailMove(steps, kRenameFailed);
    step.staged = VRX_String();
    step.committed = true;
  }
  for (MoveStep &step : steps) {
    if (step.setAside.GetSize())
      unlink(step.setAside.GetText());
    FileDelete(step.source);
  }
  return 1;
}

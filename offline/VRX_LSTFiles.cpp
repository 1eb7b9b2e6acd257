#include "VRX_LSTFiles.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "VRX_Except.h"
#include "VRX_Profile.h"
#include "baseaccess.h"
#include "lstcreate.h"
#include "serverapi.h"

namespace {
const char kModule[] = "VRX_DatabaseLST";
enum {
  kAskRebuild = 22408,
  kAskDownload = 22395,
  kAskCreate = 22460,
  kReadOnly = 22410,
  kConverting = 22412,
  kTooNewAlert = 22842,
  kDamagedKept = 22413,
  kNoStoreToUpload = 21410
};
const ERRCODE kTooNewCode = 0x13678;

/* A fresh name beside path for a file renamed there; empty on failure. */
VRX_String FreshNameBeside(const VRX_String &path, const char *stem)
{
  VRX_String pattern = path + stem + "XXXXXX";
  std::vector<char> name(pattern.GetText(), pattern.GetText() + pattern.GetSize() + 1);
  int fd = mkstemp(name.data());
  if (fd < 0) return VRX_String();
  close(fd);
  return VRX_String(name.data());
}
}  // namespace

VRX_LSTHooks::~VRX_LSTHooks() = default;
VRX_LSTFiles::~VRX_LSTFiles() = default;

bool VRX_LSTFiles::IsDataFileTooNewVersionError(ERRCODE code) { return code == 0x13678 || code == 0x601c; }

bool VRX_LSTFiles::IsDataFileVersionError(ERRCODE code)
{
  return (code >= 0x15401 && code <= 0x15405) || code == 0x13270 || IsDataFileTooNewVersionError(code);
}

bool VRX_LSTFiles::IsIndexFileError(ERRCODE code) { return (code & 0x16700) == 0x16700 || code == 0x16332; }

bool VRX_LSTFiles::IsDataFileError(ERRCODE code) { return (code & 0x16300) == 0x16300; }

ERRCODE VRX_LSTFiles::Validate(const char *dataFile, const char *indexFile)
{
  return LST_Validate(dataFile, indexFile, 0);
}

bool VRX_LSTFiles::VerifyLSTFilesExist()
{
  return mHooks.FileExists(mHooks.DataFileName(0)) && mHooks.FileExists(mHooks.IndexFileName(0));
}

void VRX_LSTFiles::KeepDamagedDataFile()
{
  // The queued changes live in the data file: it is set aside, never deleted.
  const VRX_String data = mHooks.DataFileName(0);
  VRX_String kept = FreshNameBeside(data, ".damaged-");
  if (kept.GetSize() == 0 || rename(data.GetText(), kept.GetText()) != 0) {
    if (kept.GetSize()) unlink(kept.GetText());
    kept = data;   // left where it is
  }
  mDamagedCopy = kept;
  VRX_String message;
  message.Format(kDamagedKept, kept.GetText());
  mHooks.Warn(message);
}

ERRCODE VRX_LSTFiles::DataAndIndexFilesIntact()
{
  const VRX_String data = mHooks.DataFileName(0), index = mHooks.IndexFileName(0);
  if (!mHooks.FileExists(data) || !mHooks.FileExists(index)) return kIndexDamaged;
  ERRCODE result = kUsable;
  if (mHooks.FileReadOnly(data))
    result = kDataReadOnly;
  else if (mHooks.FileReadOnly(index))
    result = kIndexReadOnly;
  if (result != kUsable) {
    mHooks.Warn(kReadOnly);
    return result;
  }
  const ERRCODE code = Validate(data.GetText(), index.GetText());
  if (code == 0) return kUsable;
  if (IsDataFileVersionError(code)) {
    result = IsDataFileTooNewVersionError(code) ? kTooNew : kOlderFormat;
  } else if (IsIndexFileError(code)) {
    mHooks.FileDelete(index);
    result = kIndexDamaged;
  } else if (IsDataFileError(code)) {
    result = kDataDamaged;
  } else {
    VRX_Except::UnexpectedServiceError(kModule, 700, code);
    return code;
  }
  if (result == kDataDamaged) KeepDamagedDataFile();
  return result;
}

void VRX_LSTFiles::RebuildIndexFile()
{
  const VRX_String data = mHooks.DataFileName(0), index = mHooks.IndexFileName(0);
  LSTPROGRESSFCT progress = mHooks.StartProgress();
  const ERRCODE rc = LST_IndexFileRebuild(nullptr, 0, data.GetText(), index.GetText(), progress);
  mHooks.EndProgress(progress);
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, 605, rc);
  if (mHooks.SetFileTypeAndCreator(index, 1) != 0) VRX_Except::ThrowServiceError(kModule, 606, 1);
}

void VRX_LSTFiles::DataFileConvert(const char *dataFile, const char *indexFile)
{
  const VRX_String data = dataFile ? VRX_String(dataFile) : mHooks.DataFileName(0);
  const VRX_String index = indexFile ? VRX_String(indexFile) : mHooks.IndexFileName(0);
  mHooks.WarningAlert(kConverting);
  LSTPROGRESSFCT progress = mHooks.StartProgress();
  const ERRCODE rc = LST_ConvertToCurrent(data.GetText(), index.GetText(), 0, progress);
  mHooks.EndProgress(progress);
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, 980820001, rc);
}

bool VRX_LSTFiles::TryRebuild()
{
  try {
    RebuildIndexFile();
    return true;
  } catch (int thrown) {
    if (VRX_Except::GetError(thrown) == kTooNewCode || VRX_Except::GetServiceError(thrown) == kTooNewCode)
      mHooks.ErrorAlert(kTooNewAlert);
    return false;
  }
}

bool VRX_LSTFiles::Repair(ERRCODE result, bool askBeforeRebuild)
{
  switch (result) {
  case kUsable:
    return true;
  case kOlderFormat:
    try {
      DataFileConvert(nullptr, nullptr);
      return true;
    } catch (int) {
      return false;
    }
  case kIndexDamaged:
    if (askBeforeRebuild && !mHooks.Ask(kAskRebuild)) return false;
    return TryRebuild();
  case kTooNew:
    mHooks.ErrorAlert(kTooNewAlert);
    return false;
  default:
    return false;
  }
}

bool VRX_LSTFiles::VerifyLSTFilesOnOnline(int create)
{
  if (!mHooks.FileExists(mHooks.DataFileName(0))) {
    if (!create) return false;
    mHooks.CreateLSTFiles();
  }
  if (!mHooks.FileExists(mHooks.IndexFileName(0))) {
    if (!mHooks.Ask(kAskRebuild) || !TryRebuild()) return false;
  }
  return Repair(DataAndIndexFilesIntact(), false);
}

bool VRX_LSTFiles::OfferDownloadOnBooksStore()
{
  const VRX_String data = mHooks.DataFileName(0), index = mHooks.IndexFileName(0);
  if (!mHooks.FileExists(data)) return true;
  BaseAccess *probe = nullptr;
  int booksOnly = 0;
  if (ConnectToLst(&probe, 0x80000001, nullptr, nullptr, data.GetText(), index.GetText()) == 0)
    booksOnly = LST_BooksOnlyGet(probe);
  if (probe) DisconnectFromLst(&probe);
  if (!booksOnly) return true;
  return mHooks.Ask(kAskDownload) && mHooks.StartDownload(0, 0, 0, 0);
}

bool VRX_LSTFiles::VerifyLSTFilesOnOffline(int create)
{
  if (!mHooks.FileExists(mHooks.DataFileName(0))) {
    if (mHooks.Ask(kAskDownload)) {
      if (create) {
        mHooks.CreateLSTFiles();
        mHooks.StartDownload(0, 0, 0, 0);
      } else if (!mHooks.StartDownload(0, 0, 0, 0)) {
        return false;
      }
    } else {
      if (!create) return false;
      mHooks.CreateLSTFiles();
    }
  }
  const VRX_String params = mHooks.ParamFileName(0);
  if (!mHooks.FileExists(params)) {
    std::unique_ptr<VRX_Profile> profile(mHooks.ProfileWritable(params));
    if (profile == nullptr) VRX_Except::ThrowServiceError(kModule, 0, 1000);
    mHooks.CopyServerSections(*profile);
  }
  if (!mHooks.FileExists(mHooks.TZFileName(0))) mHooks.FetchTZProfile(0);
  return Repair(DataAndIndexFilesIntact(), true);
}

void VRX_LSTFiles::WriteDefaultZone(VRX_Profile &zones)
{
  zones.mSection = "EST5EDT";
  zones.PutStr("end1", "0 1 25-31 10 1991-2075 0   EST5");
  zones.PutStr("begin1", "0 3 1-7   4  1991-2075 0   EDT4");
  zones.PutStr("country", "U.S.A. (Eastern), Canada (Eastern), Bahamas, Haiti, Turks & Caicos");
  zones.PutStr("name", "Eastern Standard Time, Eastern Daylight Time");
  zones.PutU32("index", 29);
}

bool VRX_LSTFiles::VerifyLSTFilesSignOffline(int create, int *declined)
{
  if (declined) *declined = 0;
  if (!mHooks.FileExists(mHooks.DataFileName(0))) {
    if (!create) {
      if (mHooks.FileExists(mHooks.IndexFileName(0)) && !mHooks.Ask(kAskCreate) && declined) *declined = 1;
      return false;
    }
    mHooks.CreateLSTFiles();
  }
  if (!mHooks.FileExists(mHooks.IndexFileName(0))) {
    if (!mHooks.Ask(kAskRebuild)) {
      if (declined) *declined = 1;
      return false;
    }
    if (!TryRebuild()) return false;
  }
  const VRX_String params = mHooks.ParamFileName(0);
  if (!mHooks.FileExists(params)) {
    std::unique_ptr<VRX_Profile> profile(mHooks.ProfileWritable(params));
    if (profile == nullptr) VRX_Except::ThrowServiceError(kModule, 0, 1000);
    profile->mSection = "TIMEZONE";
    profile->PutStr("default", "EST5EDT");
  }
  const VRX_String zones = mHooks.TZFileName(0);
  if (!mHooks.FileExists(zones)) {
    std::unique_ptr<VRX_Profile> profile(mHooks.TextProfileWritable(zones));
    if (profile == nullptr) VRX_Except::ThrowServiceError(kModule, 0, 1000);
    WriteDefaultZone(*profile);
  }
  return Repair(DataAndIndexFilesIntact(), false);
}

bool VRX_LSTFiles::VerifyLSTFilesOnUpload()
{
  if (!mHooks.FileExists(mHooks.DataFileName(0))) {
    mHooks.Warn(kNoStoreToUpload);
    return false;
  }
  if (!mHooks.FileExists(mHooks.IndexFileName(0))) {
    if (!mHooks.Ask(kAskRebuild) || !TryRebuild()) return false;
  }
  return Repair(DataAndIndexFilesIntact(), false);
}

void VRX_LSTFiles::DownloadLSTOnExit(const VRX_LST_PREFS &prefs)
{
  bool wanted = prefs.DownloadOnExit != 0;
  if (prefs.PromptOnDownload && mHooks.Ask(22394)) wanted = true;
  if (wanted && !prefs.NeverDownload && DataAndIndexFilesIntact() == kUsable) mHooks.StartDownload(0, 1, 0, 1);
}

#include "VRX_LocalConfigDlg.h"

#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "CFile.h"
#include "VRX_NameCtrl.h"
#include "VRX_Profile.h"
#include "VRX_TZStrings.h"
#include "VRX_TicTac.h"
#include "morvane/list.h"
#include "morvane/profil.h"

namespace {
enum {
  kTZFileId = 4521,
  kTempSuffixId = 4831,
  kNoWritePermission = 4680,
  kDownloadToDirectory = 4682,
  kChangeLocation = 4686
};
const unsigned kValueSize = 256;   // at most 255 characters of a value

VRX_String Read(const VRX_String &file, const char *section, const char *key)
{
  char buffer[kValueSize] = {0};
  MV_GetProfileStr(file.GetText(), section, key, buffer, sizeof buffer, "");
  return VRX_String(buffer);
}

bool EndsWithSlash(const VRX_String &path) { return path.GetSize() > 0 && path[path.GetSize() - 1] == '/'; }

void WithSlash(VRX_String &path)
{
  if (!EndsWithSlash(path)) path += "/";
}

void CopyPart(const VRX_String &text, char *out, size_t size)
{
  memset(out, 0, size);
  strncpy(out, text.GetText() ? text.GetText() : "", size - 1);
}

bool WritableDirectory(const VRX_String &path)
{
  struct stat st;
  return path.GetSize() && stat(path.GetText(), &st) == 0 && S_ISDIR(st.st_mode) && access(path.GetText(), W_OK) == 0;
}
}  // namespace

const char VRX_LocalConfigDlg::kDefaultRegion[] = "U.S.A. (Eastern)";

VRX_LocalConfigDlg::VRX_LocalConfigDlg(VRX_Database &database) : mDatabase(database) {}

VRX_LocalConfigDlg::~VRX_LocalConfigDlg()
{
  if (mTempTZFile.GetSize()) unlink(mTempTZFile.GetText());
}

int VRX_LocalConfigDlg::MakeTZFile(const VRX_String &path)
{
  FILE *f = fopen(path.GetText(), "w");
  if (f == nullptr) return 1;
  int failed = 0;
  for (unsigned i = 0; i < kTZStringCount; i++) {
    const char *line = tzStrings[i];
    if (fprintf(f, i > 0 && line[0] == '[' ? "\n%s\n" : "%s\n", line) < 0) failed = 1;
  }
  if (fclose(f) != 0) failed = 1;
  return failed;
}

void VRX_LocalConfigDlg::InitDialog(lsConfig &config, const VRX_String &tzFile, const VRX_String &paramFile)
{
  SetInput(config, tzFile, paramFile);
  // The settings directory is proposed whatever the caller gave.
  mConfig->path = ReturnApplicationPath();
  mPathValid = 1;
  PutDirectory(mConfig->path);
  SetPageData();
  if (RegionCount() > 0) SelectRegion(VRX_String(kDefaultRegion));
  OnRegionChange();
}

void VRX_LocalConfigDlg::SetInput(lsConfig &config, const VRX_String &tzFile, const VRX_String &paramFile)
{
  VRX_TicTac busy;
  mConfig = &config;
  mTZFile = tzFile;
  mParamFile = paramFile;
  const VRX_String temp = ReturnTempPath();
  mkdir(temp.GetText(), 0700);   // the cache directory may not be there yet
  VRX_String name, suffix;
  name.Load(kTZFileId);
  suffix.Load(kTempSuffixId);
  mTempTZFile = temp + name + suffix;
  mZones.clear();
  if (MakeTZFile(mTempTZFile) != 0) ShowServiceError(125, 0x15201);
  HLIST sections = nullptr;
  const ERRCODE rc = MV_GetProfileSections(mTempTZFile.GetText(), &sections);
  if (rc != 0) {
    ShowServiceError(125, rc);
  } else {
    char section[MV_PROF_SECTNAME_SIZE + 1];
    for (ERRCODE lr = MV_ListGetFirst(sections, section, nullptr); lr == 0;
         lr = MV_ListGetNext(sections, section, nullptr)) {
      section[sizeof section - 1] = '\0';
      U32 index = 0;
      if (MV_GetProfileU32(mTempTZFile.GetText(), section, "index", &index, 0) != 0) break;
      bool seen = false;
      for (const auto &z : mZones) seen = seen || z.first == section;
      if (seen) break;
      busy.Next();
      mZones.emplace_back(section, index);
    }
  }
  if (sections) MV_ListDestroy(&sections);
  LoadRegions();
  if (mConfig->path.GetSize() == 0) mConfig->path = ReturnApplicationPath();
}

void VRX_LocalConfigDlg::LoadRegions()
{
  VRX_TicTac busy;
  static const char *const kKeys[] = {"country", "other1", "other2", "other3"};
  for (const auto &z : mZones) {
    for (const char *key : kKeys) {
      ParseRegions(z.second, Read(mTempTZFile, z.first.c_str(), key));
      busy.Next();
    }
  }
}

void VRX_LocalConfigDlg::ParseRegions(U32 zoneIndex, const VRX_String &text)
{
  std::string rest = text.GetText() ? text.GetText() : "";
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string item = comma == std::string::npos ? rest : rest.substr(0, comma);
    if (item != "NONE") AddRegion(VRX_String(item.c_str()), zoneIndex);
    rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    const size_t start = rest.find_first_not_of(' ');
    rest = start == std::string::npos ? std::string() : rest.substr(start);
  }
}

std::string VRX_LocalConfigDlg::ZoneOf(U32 zoneIndex) const
{
  for (const auto &z : mZones)
    if (z.second == zoneIndex) return z.first;
  return std::string();
}

VRX_String VRX_LocalConfigDlg::GetTimeZone()
{
  U32 index = 0;
  if (!SelectedRegion(index)) return VRX_String();
  return VRX_String(ZoneOf(index).c_str());
}

int VRX_LocalConfigDlg::GetUserName(OVIAPI_X400Name &name)
{
  VRX_String last, first, initials;
  GetNames(last, first, initials);
  last.TrimLeft();
  CopyPart(last, name.SurName, sizeof name.SurName);
  CopyPart(first, name.GivenName, sizeof name.GivenName);
  CopyPart(initials, name.Initials, sizeof name.Initials);
  return last.GetSize() == 0 ? 0 : 1;
}

int VRX_LocalConfigDlg::CheckLocation(const VRX_String &p, VRX_String &named)
{
  // On success the record's path is set; else named is the directory that
  // could not be used.
  named = p;
  VRX_String bare = p;
  while (bare.GetSize() > 1 && EndsWithSlash(bare)) bare = bare.Left(bare.GetSize() - 1);
  CFile file(bare);
  if (file.Exists()) {
    if (!file.IsDirectory() || !file.IsWriteable()) return 0;
    mConfig->path = file.GetFileName();
    WithSlash(mConfig->path);
    return 1;
  }
  VRX_String dir;
  if (file.CanCreate(dir)) {
    mConfig->path = file.GetFileName();
    WithSlash(mConfig->path);
    VRX_String made;
    if (file.MakeDir(made)) return 1;
  }
  if (dir.GetSize()) named = dir;
  return 0;
}

int VRX_LocalConfigDlg::GetPageData()
{
  if (mConfig == nullptr) return 0;
  mConfig->timeZone = GetTimeZone();
  GetUserName(mConfig->name);
  VRX_String p = GetDirectory();
  WithSlash(p);
  int result = 1;
  if (!ValidateOfflinePath(p, 1)) {
    mPathValid = 0;
    PutDirectory(mConfig->path);
    return 0;
  }
  VRX_String named;
  if (!CheckLocation(p, named)) {
    const VRX_String settings = ReturnApplicationPath();
    mConfig->path = settings;
    VRX_String message, more, namedDir(named);
    message.Format(kNoWritePermission, named.GetText());
    WithSlash(namedDir);
    if (namedDir.Compare(settings.GetText()) != 0 && WritableDirectory(settings)) {
      more.Format(kDownloadToDirectory, settings.GetText());
    } else {
      more.Load(kChangeLocation);
      result = 0;
    }
    message += more;
    ShowLocationError(message);
  }
  mPathValid = 1;
  OVIAPI_X400Name name;
  memset(&name, 0, sizeof name);
  if (!GetUserName(name)) result = 0;
  PutDirectory(mConfig->path);
  return result;
}

void VRX_LocalConfigDlg::SetPageData()
{
  if (mConfig == nullptr) return;
  PutNames(VRX_String(mConfig->name.SurName), VRX_String(mConfig->name.GivenName),
           VRX_String(mConfig->name.Initials));
  PutZoneTexts(mZoneName, mZoneRegions);
  OVIAPI_X400Name name;
  memset(&name, 0, sizeof name);
  SetOKSensitive(mPathValid > 0 && GetUserName(name) == 1 ? 1 : 0);
}

void VRX_LocalConfigDlg::OnRegionChange()
{
  U32 index = 0;
  const int any = SelectedRegion(index);
  if (mConfig) {
    // Keep what was typed: the page is read before it is filled again.
    mConfig->timeZone = GetTimeZone();
    GetUserName(mConfig->name);
  }
  mZoneName = "";
  mZoneRegions = "";
  const std::string zone = any ? ZoneOf(index) : std::string();
  if (!zone.empty()) {
    mZoneName = Read(mTempTZFile, zone.c_str(), "name");
    mZoneRegions = Read(mTempTZFile, zone.c_str(), "country");
  }
  SetPageData();
}

void VRX_LocalConfigDlg::OnLastNameChange()
{
  OVIAPI_X400Name name;
  memset(&name, 0, sizeof name);
  SetOKSensitive(mPathValid > 0 && GetUserName(name) == 1 ? 1 : 0);
}

int VRX_LocalConfigDlg::OnOK()
{
  if (!GetPageData()) return 0;
  VRX_String last(mConfig->name.SurName), first(mConfig->name.GivenName), initials(mConfig->name.Initials);
  last.ReplaceChars('^', ' ');
  first.ReplaceChars('^', ' ');
  initials.ReplaceChars('^', ' ');
  CopyPart(last, mConfig->name.SurName, sizeof mConfig->name.SurName);
  CopyPart(first, mConfig->name.GivenName, sizeof mConfig->name.GivenName);
  CopyPart(initials, mConfig->name.Initials, sizeof mConfig->name.Initials);
  StoreOfflinePath(mConfig->path);
  const VRX_String tzFile = TZFileIn(mConfig->path), paramFile = ParamFileIn(mConfig->path);
  const ERRCODE copied = CFile::Copy(mTempTZFile.GetText(), tzFile.GetText(), 0);
  if (copied != 0) {
    ShowServiceError(130, copied);
    return 0;
  }
  std::unique_ptr<VRX_Profile> params(ReturnParamProfile(paramFile));
  if (!params) {
    ShowServiceError(135, 1000);
    return 0;
  }
  params->mSection = "1";
  params->PutStr("Path", mConfig->path);
  params->PutStr("S", VRX_String(mConfig->name.SurName));
  params->PutStr("G", VRX_String(mConfig->name.GivenName));
  params->PutStr("I", VRX_String(mConfig->name.Initials));
  params->mSection = "TIMEZONE";
  params->PutStr("default", mConfig->timeZone);
  params->mSection = nullptr;
  return 1;
}

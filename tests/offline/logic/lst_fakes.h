/* Fakes of the off-line subsystem's platform hooks over a temporary
** directory holding a real local store, and a check sequence whose store
** validation can be counted and replaced. */
#ifndef HV_TESTS_OFFLINE_LST_FAKES_H
#define HV_TESTS_OFFLINE_LST_FAKES_H

#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "VRX_TextProfile.h"
#include "VRX_LSTFiles.h"
#include "dbtest.h"
#include "lstvalid.h"

struct FakeLSTHooks : VRX_LSTHooks {
  explicit FakeLSTHooks(const std::string &dir) : dir(dir) {}
  std::string dir;
  std::set<std::string> readOnly;        // file names reported read-only
  std::vector<int> asked, warned, errors, warnings;
  std::vector<std::string> warnTexts;
  std::vector<std::vector<int>> downloads;
  int answer = 1;                        // to every question
  int downloadAnswer = 1;
  int created = 0, fetchedZones = 0, copiedSections = 0;

  std::string Path(const char *name) const { return dir + "/" + name; }
  VRX_String DataFileName(int) override { return Path("OfflineData").c_str(); }
  VRX_String IndexFileName(int) override { return Path("OfflineIndex").c_str(); }
  VRX_String ParamFileName(int) override { return Path("OfflineParameters").c_str(); }
  VRX_String TZFileName(int) override { return Path("OfflineTimeZones").c_str(); }
  int FileExists(const VRX_String &path) override
  {
    struct stat st;
    return stat(path.GetText(), &st) == 0;
  }
  int FileReadOnly(const VRX_String &path) override
  {
    std::string p = path.GetText();
    return readOnly.count(p.substr(p.rfind('/') + 1)) ? 1 : 0;
  }
  void FileDelete(const VRX_String &path) override { unlink(path.GetText()); }
  int SetFileTypeAndCreator(const VRX_String &, int) override { return 0; }
  void Warn(U16 id) override { warned.push_back(id); }
  void Warn(const VRX_String &text) override
  {
    warned.push_back(0);
    warnTexts.push_back(text.GetText());
  }
  int Ask(U16 id) override
  {
    asked.push_back(id);
    return answer;
  }
  void ErrorAlert(U16 id) override { errors.push_back(id); }
  void WarningAlert(U16 id) override { warnings.push_back(id); }
  LSTPROGRESSFCT StartProgress() override { return nullptr; }
  void EndProgress(LSTPROGRESSFCT) override {}
  VRX_Profile *ProfileWritable(const VRX_String &path) override { return new CMotifTextProfile(path.GetText()); }
  VRX_Profile *TextProfileWritable(const VRX_String &path) override { return new CMotifTextProfile(path.GetText()); }
  void CopyServerSections(VRX_Profile &) override { copiedSections++; }
  void FetchTZProfile(int) override { fetchedZones++; }
  void CreateLSTFiles() override
  {
    created++;
    LST_Create(Path("OfflineData").c_str(), Path("OfflineIndex").c_str());
  }
  int StartDownload(int a, int b, int c, int d) override
  {
    downloads.push_back({a, b, c, d});
    return downloadAnswer;
  }
};

/* Marks the test store's files complete, as a finished download leaves them. */
inline void StampStore(const Store &store)
{
  BaseAccess *ba = nullptr;
  if (ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, store.data.c_str(), store.index.c_str()) != 0) abort();
  if (LST_FileStampValid(ba) != 0) abort();
  DisconnectFromLst(&ba);
}

/* The checks with the store's validation counted; code, when set, is what
** the validation answers instead of running. */
struct CountedLSTFiles : VRX_LSTFiles {
  using VRX_LSTFiles::VRX_LSTFiles;
  int validations = 0;
  bool replace = false;
  ERRCODE code = 0;
  ERRCODE Validate(const char *data, const char *index) override
  {
    validations++;
    return replace ? code : VRX_LSTFiles::Validate(data, index);
  }
};

/* The file hooks with the download's temporary copies beside the real
** files ("<name>.tmp"). */
struct DownloadFiles : FakeLSTHooks {
  using FakeLSTHooks::FakeLSTHooks;
  VRX_String Name(const char *name, int temporary) const { return (Path(name) + (temporary ? ".tmp" : "")).c_str(); }
  VRX_String DataFileName(int t) override { return Name("OfflineData", t); }
  VRX_String IndexFileName(int t) override { return Name("OfflineIndex", t); }
  VRX_String ParamFileName(int t) override { return Name("OfflineParameters", t); }
  VRX_String TZFileName(int t) override { return Name("OfflineTimeZones", t); }
};

#endif

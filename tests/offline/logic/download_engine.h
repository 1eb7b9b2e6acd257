/* The download engine with its platform hooks as plain file work over
** the test's directory (DownloadFiles), driven call by call. */
#ifndef HV_TESTS_OFFLINE_DOWNLOAD_ENGINE_H
#define HV_TESTS_OFFLINE_DOWNLOAD_ENGINE_H

#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "VRX_Download.h"
#include "lst_fakes.h"

/* The engine with its platform hooks as plain file work. */
struct Engine : VRX_Download {
  DownloadFiles &files;
  std::vector<std::string> questions;
  std::vector<unsigned long> errors;
  int answer = 1, moves = 0;
  Engine(VRX_Database &db, DownloadFiles &f) : VRX_Download(db, f), files(f) {}
  bool Run() override { return true; }
  VRX_Profile *ReturnProfile(VRX_String &name) override { return files.ProfileWritable(name); }
  void InitProgress(U32, U32, const VRX_String &, U32, U32, const VRX_String &, U32, U32) override {}
  void UpdateProgress(U32, U32, U32, U32, const VRX_String *, U32, U32, const VRX_String *) override {}
  int AskUser(const VRX_String &q) override
  {
    questions.push_back(q.GetText());
    return answer;
  }
  void ShowServiceError(const char *, int, unsigned long code) override { errors.push_back(code); }
  void StartUpload(VRX_UploadFlags &) override {}
  void Copy(int temporaryFrom)
  {
    for (const char *n : {"OfflineParameters", "OfflineTimeZones", "OfflineIndex", "OfflineData"}) {
      std::string from = files.Name(n, temporaryFrom).GetText(), to = files.Name(n, !temporaryFrom).GetText();
      std::ifstream in(from, std::ios::binary);
      if (!in) continue;
      std::ofstream(to, std::ios::binary) << in.rdbuf();
    }
  }
  void MoveLSTFromTemp() override
  {
    moves++;
    Copy(1);
  }
  void MoveLSTToTemp(int) override { Copy(0); }
  void DeleteTempFiles() override
  {
    for (const char *n : {"OfflineParameters", "OfflineTimeZones", "OfflineIndex", "OfflineData"})
      unlink(files.Name(n, 1).GetText());
  }
  void PrepareOfflineDirectory() override {}

  std::map<U32, int> calls;   // progress calls per step

  /* Calls the procedure until it answers, or until step stop begins. */
  int RunTo(U32 stop = 99)
  {
    for (int n = 0; n < 100000; n++) {
      if (Step() == stop) return -1;
      calls[Step()]++;
      const int r = CallProgressProc();
      if (r) return r;
    }
    return 0;
  }
};

#endif

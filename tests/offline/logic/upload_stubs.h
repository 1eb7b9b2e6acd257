/* Stand-ins for the upload's window and its steps in the off-line tests:
** an upload that shows nothing, steps that do nothing. */
#ifndef HV_TESTS_OFFLINE_LOGIC_UPLOAD_STUBS_H
#define HV_TESTS_OFFLINE_LOGIC_UPLOAD_STUBS_H

#include "VRX_Upload.h"
#include "VRX_UploadReplay.h"

namespace hvtest {

struct QuietUpload : VRX_Upload {
  using VRX_Upload::VRX_Upload;
  void ShowError(VRX_String &) override {}
  void DisplayProgressDialog(unsigned short) override {}
  void KillProgressWindow() override {}
  void InitProgress(unsigned long, unsigned long, VRX_String &, unsigned long, unsigned long, VRX_String &) override {}
  void UpdateProgress(unsigned long, unsigned long, unsigned long, unsigned long) override {}
};

struct NoSteps : VRX_UploadSteps {
  void EnableRefresh(int) override {}
  bool VerifyFiles() override { return true; }
  bool Connect() override { return true; }
  void Disconnect() override {}
  VRX_UploadReplay *Replay() override { return nullptr; }
  int DownloadOnUploadPreferred() override { return 0; }
  void StartDownload() override {}
};

}  // namespace hvtest

#endif

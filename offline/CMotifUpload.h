/* CMotifUpload: the upload in the running program: VRX_Upload with its
** dual progress window over the current shell, and the run's steps over
** the one CDatabase: the files' check, the local store opened for the
** upload with its owner check, the replay onto the host through
** VRX_HostApply, whose questions go to the reconcile dialog. */
#ifndef CMOTIFUPLOAD_H
#define CMOTIFUPLOAD_H

#include <memory>

#include "VRX_Upload.h"

class CDatabase;
class CDualProgressWindow;

class CMotifUpload : public VRX_Upload {
public:
  CMotifUpload(VRX_UploadSteps &steps);
  ~CMotifUpload() override;
  void ShowError(VRX_String &text) override;
  void DisplayProgressDialog(unsigned short questionId) override;
  void KillProgressWindow() override;
  void InitProgress(unsigned long a, unsigned long b, VRX_String &text1, unsigned long c, unsigned long d,
                    VRX_String &text2) override;
  void UpdateProgress(unsigned long a, unsigned long b, unsigned long c, unsigned long d) override;
  CDualProgressWindow *Window() const { return mWindow.get(); }

  /* The whole upload over the database with the two flags. */
  static void Run(CDatabase &db, U32 downloadIfPreferred, U32 downloadAlways);
  /* How the upload ended, on the status line (done of total changes). */
  static void TellOutcome(bool whole, U32 done, U32 total);

private:
  std::unique_ptr<CDualProgressWindow> mWindow;
};

#endif

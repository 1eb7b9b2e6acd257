/* VRX_Upload: one upload run. It checks the local files, opens the local
** store for the upload, lets the replay send the queued changes to the
** host, keeps the counts the progress window shows and starts a download
** afterwards when asked. The window and the error alert are the pure
** virtual operations of the platform's driver (CMotifUpload).
**
** During an upload the top bar shows "Working..." and records done out of
** records to do; the bottom bar the step text and the step out of 3.
** Failures never leave Begin: they are shown once (module "VRX_Upload",
** label 100) or were shown already (code 0x19a04, or a code that ended
** the connection, which its alert throws on); either way the window is
** stopped and the store disconnected. */
#ifndef VRX_UPLOAD_H
#define VRX_UPLOAD_H

#include "VRX_String.h"

class VRX_UploadReplay;

/* Download afterwards: when the preference DownloadOnUpload is set; in any case. */
struct VRX_UploadFlags {
  U32 downloadIfPreferred;
  U32 downloadAlways;
};

/* The work of a run that the data layer and the off-line store do. */
class VRX_UploadSteps {
public:
  virtual ~VRX_UploadSteps();
  /* Views' refresh and pop-up reminders off (0) or on again (1). */
  virtual void EnableRefresh(int enable) = 0;
  virtual bool VerifyFiles() = 0;
  /* Opens the local store; false when the upload may not run (the store
  ** stays open either way). */
  virtual bool Connect() = 0;
  virtual void Disconnect() = 0;
  /* The replay over the open store; null while not connected. */
  virtual VRX_UploadReplay *Replay() = 0;
  virtual int DownloadOnUploadPreferred() = 0;
  virtual void StartDownload() = 0;
};

class VRX_Upload {
public:
  explicit VRX_Upload(VRX_UploadSteps &steps) : mRun(steps) {}
  virtual ~VRX_Upload();

  virtual int IsCancelled() { return mCancel; }
  virtual void ShowError(VRX_String &text) = 0;
  virtual void DisplayProgressDialog(unsigned short questionId) = 0;
  virtual void KillProgressWindow() = 0;
  virtual void InitProgress(unsigned long total1, unsigned long value1, VRX_String &text1, unsigned long total2,
                            unsigned long value2, VRX_String &text2) = 0;
  virtual void UpdateProgress(unsigned long a, unsigned long b, unsigned long c, unsigned long d) = 0;

  /* Runs the upload to its end; true when every queued change was handled. */
  bool Begin(VRX_UploadFlags flags);
  bool Begin() { return Begin(VRX_UploadFlags{1, 0}); }
  void InitBars();
  void UpdateBars();
  void SetCancel(int cancel) { mCancel = cancel; }

  VRX_String mStepText;      // "Uploading Meetings" / "Uploading Tasks"
  VRX_String mStatusText;    // "Working..."
  U32 mStep = 0;             // 0 events, 1 instances, 2 tasks
  U32 mRecordsDone = 0;
  U32 mSteps = 0;            // 3 during an upload
  U32 mRecordsToDo = 0;

private:
  VRX_UploadSteps &mRun;
  int mCancel = 0;
};

#endif

#include "VRX_Upload.h"

#include "VRX_Except.h"
#include "VRX_UploadReplay.h"

namespace {
const unsigned long kShownAlready = 0x19a04;
enum { kWorking = 22398 };
}  // namespace

VRX_UploadSteps::~VRX_UploadSteps() = default;
VRX_Upload::~VRX_Upload() = default;

void VRX_Upload::InitBars() { InitProgress(mSteps, mStep, mStepText, mRecordsToDo, mRecordsDone, mStatusText); }

void VRX_Upload::UpdateBars() { UpdateProgress(mSteps, mRecordsToDo, mStep, mRecordsDone); }

bool VRX_Upload::Begin(VRX_UploadFlags flags)
{
  bool whole = false;
  mRun.EnableRefresh(0);
  try {
    if (mRun.VerifyFiles()) {
      if (!mRun.Connect()) {
        mRun.Disconnect();
      } else {
        mStatusText.Load(kWorking);
        mSteps = 3;
        mStep = 0;
        VRX_UploadReplay *replay = mRun.Replay();
        whole = replay != nullptr && replay->UploadRecord(*this);
        if (!IsCancelled()) {
          mStep++;
          UpdateBars();
          mRun.Disconnect();
          KillProgressWindow();
          if (whole && (flags.downloadAlways || (flags.downloadIfPreferred && mRun.DownloadOnUploadPreferred())))
            mRun.StartDownload();
        }
      }
    }
  } catch (int thrown) {
    whole = false;
    if (VRX_Except::IsServiceException(thrown)) {
      const unsigned long code = VRX_Except::GetServiceError(thrown);
      if (code != kShownAlready) {
        try {
          VRX_Except::UnexpectedServiceError("VRX_Upload", 100, code);
        } catch (int) {
          // a code that ends the connection: the alert showed it once and threw it on
        }
      }
    }
    KillProgressWindow();
    mRun.Disconnect();
  }
  if (IsCancelled()) {
    KillProgressWindow();
    mRun.Disconnect();
  }
  mRun.EnableRefresh(1);
  return whole && !IsCancelled();
}

#include "VRX_PrintStatus.h"

#include <new>

#include "CFile.h"
#include "CPostScriptDeviceContext.h"
#include "VRX_Except.h"
#include "VRX_PrintingContext.h"

VRX_PrintStatus::VRX_PrintStatus(VRX_Database &db, VRX_SharedData &cache, const VRX_PrintLayout *layout,
                                 const VRX_PrintRequest *request, const VRX_PrinterSetup *setup, CFile *file)
    : mDatabase(db), mCache(cache), mLayout(layout), mRequest(request), mSetup(setup), mFile(file)
{
}

VRX_PrintStatus::~VRX_PrintStatus()
{
  delete mContext;
  delete mDevice;
}

void VRX_PrintStatus::EndRun()
{
  if (mWorkProcedure) {
    RemoveWorkProcedure();
    mWorkProcedure = 0;
  }
}

void VRX_PrintStatus::Fail(long label, int code)
{
  // the run stops before anything is reported
  EndRun();
  mState = eFailed;
  SetCancelSensitive(1);
  SetOkSensitive(1);
  VRX_Except::ThrowServiceError("CPrintStatus", label, (unsigned long)code);
}

void VRX_PrintStatus::ShowSheet()
{
  VRX_String text;
  text.Format(4202, (int)mSheet);
  ShowPageNumber(text);
}

void VRX_PrintStatus::Start()
{
  if (mState != eIdle)
    return;
  VRX_String name;
  name.Format(4201, mFile->GetFileName());
  ShowFileName(name);
  long width = mSetup->paperWidth, height = mSetup->paperHeight;
  int landscape = mLayout->sheetMetric[1] != 1;
  if (landscape) {
    long w = width;
    width = height;
    height = w;
  }
  mDevice = new (std::nothrow) CPostScriptDeviceContext(mFile, "fonts", landscape, width, height);
  if (!mDevice)
    throw 1000;
  mContext = new (std::nothrow) VRX_PrintingContext(mDatabase, mCache);
  if (!mContext)
    throw 1000;
  SetOkSensitive(0);
  int rc = VRX_OnBeginPrinting(mContext, mDevice, mRequest, mLayout);
  if (rc != 0) {
    mState = eFailed;
    VRX_Except::ThrowServiceError("CPrintStatus", 100, (unsigned long)rc);
  }
  mSheet = 1;
  mState = ePrinting;
  ShowSheet();
  RegisterWorkProcedure();
  mWorkProcedure = 1;
}

bool VRX_PrintStatus::Step()
{
  if (mState != ePrinting)
    return true;   // nothing prints on a run that ended or failed
  ShowSheet();
  int rc = VRX_OnPrint(mContext, mSheet);
  bool last = !mContext->GetContinuePrintingFlag();
  if (!last) {
    mSheet++;
  } else {
    SetCancelSensitive(0);
    SetOkSensitive(1);
    if (rc == 0)
      rc = VRX_OnEndPrinting(mContext);
    if (rc == 0)
      rc = ProvideOutput();
    if (rc == 0) {
      FocusOk();
      mState = eFinished;
      mWorkProcedure = 0;   // Xt drops it on the true result
    }
  }
  if (rc != 0)
    Fail(200, rc);
  return last;
}

int VRX_PrintStatus::ProvideOutput()
{
  VRX_String message;
  int rc = 0;
  if (mSetup->toFile) {
    mCommand = VRX_PrintCommandResult();
    VRX_PrintCommand::BuildMessage(mCommand);
    message = mCommand.message;
  } else {
    rc = VRX_PrintCommand::Run(mSetup->command.c_str(), mFile->GetFileName(), mCommand);
    if (rc == 0)
      message = mCommand.message;
  }
  ShowStatus(message);
  return rc;
}

void VRX_PrintStatus::RemoveOutputFile()
{
  if (mFile->Remove() != 0)
    ShowRemoveFailure();
}

void VRX_PrintStatus::Cancel()
{
  EndRun();
  if (mState == ePrinting)
    mState = eFailed;
  RemoveOutputFile();
  EndDialog(3);
}

void VRX_PrintStatus::Ok()
{
  if (!mSetup->toFile)
    RemoveOutputFile();
  EndDialog(2);
}

void VRX_PrintStatus::Abandon()
{
  EndRun();
  if (mState == ePrinting)
    mState = eFailed;
}

/* VRX_Attachment: reading, choosing, uploading, saving and removing. */
#include "VRX_Attachment.h"

#include <fcntl.h>
#include <string.h>

#include "VRX_EditorCalls.h"
#include "VRX_Except.h"
#include "oviapi2.h"

namespace {

const char kModule[] = "VRX_Attachment";
const U32 kFileMissing = 79376;     // the file to send cannot be opened
const U32 kNoAttachment = 78390;    // the attachment no longer exists
const U32 kNoDiskSpace = 4;

enum Label {
  kReadInstance = 100, kReadTask = 102, kUploadOwner = 103, kUpload = 105, kRemoveOwner = 108, kRemove = 110,
  kDownloadOwner = 115, kDownload = 120, kSizeOwner = 130
};

void PutU32(unsigned char *out, U32 v)
{
  out[0] = (unsigned char)(v >> 24);
  out[1] = (unsigned char)(v >> 16);
  out[2] = (unsigned char)(v >> 8);
  out[3] = (unsigned char)v;
}

U32 GetU32(const unsigned char *in) { return (U32)in[0] << 24 | (U32)in[1] << 16 | (U32)in[2] << 8 | in[3]; }

/* Suspends the global refresh and the pop-up reminders while it lives. */
struct TransferGuard {
  TransferGuard()
  {
    VRX_GetEditorCalls().EnableGlobalRefresh(0);
    VRX_GetEditorCalls().EnablePopupReminders(0);
  }
  ~TransferGuard()
  {
    VRX_GetEditorCalls().EnableGlobalRefresh(1);
    VRX_GetEditorCalls().EnablePopupReminders(1);
  }
};

}  // namespace

VRX_Attachment *VRX_Attachment::sCurrAttachment = nullptr;

void VRX_AttachType::WriteToCharArray(unsigned char *out) const
{
  out[0] = mPlatform;
  PutU32(out + 1, mValue1);
  PutU32(out + 5, mValue2);
  out[9] = mFlag;
}

void VRX_AttachType::ReadFromCharArray(const unsigned char *in)
{
  mPlatform = in[0];
  mValue1 = GetU32(in + 1);
  mValue2 = GetU32(in + 5);
  mFlag = in[9];
}

VRX_Attachment::VRX_Attachment() : mAttachType{0, 0, 0, 0}, mSize(0), mPending(0), mOwnerKind(0)
{
  memset(&mFile, 0, sizeof mFile);
  memset(&mInstanceId, 0, sizeof mInstanceId);
  memset(&mTaskId, 0, sizeof mTaskId);
}

VRX_Attachment::~VRX_Attachment() {}

void VRX_Attachment::ReportFailure(long thrown, int label)
{
  if (VRX_Except::IsServiceException(thrown))
    VRX_Except::UnexpectedServiceError(kModule, label, VRX_Except::GetServiceError(thrown));
  else
    VRX_Except::UnexpectedError(kModule, label);
}

void VRX_Attachment::AttachIdxSet(const OVIAPI_xInstanceId *instance, int noLoad)
{
  mInstanceId = *instance;
  mOwnerKind = 1;
  mSize = 0;
  if (noLoad) return;
  try {
    OVIAPI_Event event;
    memset(&event, 0, sizeof event);
    VRX_GetEditorCalls().LorR_EventGetById(instance->xEventId, &event, nullptr, nullptr);
    mFile = event.AttachedFile;
    mFile.FileName[sizeof mFile.FileName - 1] = 0;
    mShortName = mFile.FileName;
    mAttachType.ReadFromCharArray((const unsigned char *)mFile.ExtraInfo);
    if (IsActive() && VRX_GetEditorCalls().IsSignedInOnServer()) AttachSizeGet(&mSize);
  } catch (int thrown) {
    ReportFailure(thrown, kReadInstance);
  }
}

void VRX_Attachment::AttachIdxSet(const OVIAPI_xTaskId *task, int noLoad)
{
  mTaskId = *task;
  mOwnerKind = 2;
  mSize = 0;
  if (noLoad) return;
  try {
    OVIAPI_Task record;
    memset(&record, 0, sizeof record);
    VRX_GetEditorCalls().TaskGetById(*task, record);
    mFile = record.AttachedFile;
    mFile.FileName[sizeof mFile.FileName - 1] = 0;
    mShortName = mFile.FileName;
    mAttachType.ReadFromCharArray((const unsigned char *)mFile.ExtraInfo);
    if (IsActive() && VRX_GetEditorCalls().IsSignedInOnServer()) AttachSizeGet(&mSize);
  } catch (int thrown) {
    ReportFailure(thrown, kReadTask);
  }
}

void VRX_Attachment::AttachSizeGet(U32 *size)
{
  if (mOwnerKind == 1)
    VRX_GetEditorCalls().LorR_EvInstAttachSizeGet(mInstanceId, *size);
  else if (mOwnerKind == 2)
    VRX_GetEditorCalls().TaskAttachSizeGet(mTaskId, *size);
  else
    VRX_Except::UnexpectedError(kModule, kSizeOwner);
}

void VRX_Attachment::SetPending(int pending)
{
  mPending = pending;
  if (pending) return;
  mShortName = "";
  memset(&mFile, 0, sizeof mFile);
  mAttachType = VRX_AttachType{0, 0, 0, 0};
  mSize = 0;
}

int VRX_Attachment::SetAttachmentType()
{
  mFile.Flags = 1;
  mFile.Security = 0;
  mFile.FileDir = 1;
  mFile.FileType = 1;
  EError error = DoSetPlatformAttachType(mAttachType, mFilePath);
  mAttachType.WriteToCharArray((unsigned char *)mFile.ExtraInfo);
  if (error != eNoError) {
    HandleError(error, 0, 0);
    return 0;
  }
  return 1;
}

int VRX_Attachment::SelectFileGet(int flag)
{
  VRX_String shortName, path;
  U32 size = 0;
  EError error = eNoError;
  int result = 0;
  if (DoSelectFileGet(shortName, path, size, error, flag)) {
    if (shortName.GetSize() > kNameMax) shortName = shortName.Left(kNameMax);
    mShortName = shortName;
    mFilePath = path;
    mSize = size;
    U32 limit = VRX_GetEditorCalls().GetMaxAttachmentSize();
    if (error != eNoError) {
      // A file that cannot be read is reported as such, not as empty.
    } else if (mSize == 0) {
      HandleError(eEmptyFile, 0, 0);
    } else if (limit < mSize) {
      mSize = 0;
      HandleError(eTooLarge, limit >> 10, 0);
    } else if (SizeGreaterIoArea() && PromptQuit()) {
      result = 0;
    } else {
      result = SetAttachmentType();
    }
  }
  if (error != eNoError) {
    result = 0;
    HandleError(error, 0, 0);
  }
  return result;
}

int VRX_Attachment::SelectFilePut()
{
  VRX_String shortName, path;
  if (!DoSelectFilePut(mShortName, shortName, path)) return 0;
  mShortName = shortName;
  mFilePath = path;
  return 1;
}

void VRX_Attachment::Attach()
{
  TransferGuard guard;
  mPending = 0;
  mShortName.CopyStringToCharBuffer(mFile.FileName, kNameMax);
  VRX_TRANSMIT_PROGRESS callback = StartProgress(&HandleProgressStatus);
  try {
    VRX_String toSend;
    EError error = PrepareFileForUpload(mFilePath, toSend);
    if (error == eNoError && (mOwnerKind == 1 || mOwnerKind == 2)) {
      sCurrAttachment = this;
      if (mOwnerKind == 1)
        VRX_GetEditorCalls().EvInstAttachReplace(mInstanceId, mFile, toSend.GetText(), callback);
      else
        VRX_GetEditorCalls().TaskAttachReplace(mTaskId, mFile, toSend.GetText(), callback);
      sCurrAttachment = nullptr;
      AttachSizeGet(&mSize);
      mPending = 1;
      EError cleanUp = CleanUpFileAfterUpload(toSend);
      if (cleanUp != eNoError) HandleError(cleanUp, 0, 0);
    } else if (error != eNoError) {
      HandleError(error, 0, 0);
    } else {
      VRX_Except::UnexpectedError(kModule, kUploadOwner);
    }
    EndProgress(callback);
  } catch (int thrown) {
    EndProgress(callback);
    sCurrAttachment = nullptr;
    unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code == kFileMissing)
      HandleError(eAccessDenied, 0, 0);
    else
      ReportFailure(thrown, kUpload);
  }
}

int VRX_Attachment::Save()
{
  TransferGuard guard;
  int result = 0;
  U32 freeSpace = 0;
  EError error = IsEnoughFreeSpaceForDownload(mSize, mFilePath, freeSpace);
  if (error != eNoError) {
    HandleError(error, mSize >> 10, freeSpace >> 10);
    return 0;
  }
  VRX_String toWrite;
  error = PrepareFileForDownload(mAttachType, mFilePath, toWrite);
  if (error != eNoError) {
    HandleError(error, 0, 0);
    return 0;
  }
  VRX_TRANSMIT_PROGRESS callback = StartProgress(&HandleProgressStatus);
  try {
    OVIAPI_File record;
    memset(&record, 0, sizeof record);
    U32 size = 0;
    const int flags = O_RDWR | O_CREAT | O_TRUNC;
    sCurrAttachment = this;
    if (mOwnerKind == 1)
      VRX_GetEditorCalls().LorR_EvInstAttachGet(mInstanceId, record, size, toWrite.GetText(), flags,
                                                &HandleStreamProgress);
    else if (mOwnerKind == 2)
      VRX_GetEditorCalls().TaskAttachGet(mTaskId, record, size, toWrite.GetText(), flags, &HandleStreamProgress);
    else
      VRX_Except::UnexpectedError(kModule, kDownloadOwner);
    sCurrAttachment = nullptr;
    error = PostprocessFileAfterDownload(mAttachType, mFilePath, toWrite);
    EndProgress(callback);
    if (error == eNoError && (mOwnerKind == 1 || mOwnerKind == 2))
      result = 1;
    else if (error != eNoError)
      HandleError(error, 0, 0);
  } catch (int thrown) {
    EndProgress(callback);
    sCurrAttachment = nullptr;
    unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code == kNoDiskSpace)
      HandleError(eNoDiskSpace, 0, 0);
    else if (code == kNoAttachment)
      HandleError(eDeleted, 0, 0);
    else if (code != 0)
      HandleError(eAccessDenied, 0, 0);
    else if (VRX_Except::IsServiceException(thrown))
      VRX_Except::UnexpectedServiceError(kModule, kDownload, 0);
    else
      VRX_Except::UnexpectedError(kModule, kDownload);
  }
  return result;
}

void VRX_Attachment::Detach()
{
  SetPending(0);
  try {
    if (mOwnerKind == 1) {
      if (!EvInstIdxIsNull(&mInstanceId)) VRX_GetEditorCalls().EvInstAttachRemove(mInstanceId);
    } else if (mOwnerKind == 2) {
      if (!TaskIdxIsNull(&mTaskId)) VRX_GetEditorCalls().TaskAttachRemove(mTaskId);
    } else {
      VRX_Except::UnexpectedError(kModule, kRemoveOwner);
    }
  } catch (int thrown) {
    if (VRX_Except::GetServiceError(thrown) != kNoAttachment) ReportFailure(thrown, kRemove);
  }
}

int VRX_Attachment::SaveToTemp()
{
  VRX_String directory;
  EError error = GetTmpSaveDir(directory);
  mFilePath = directory + mShortName;
  if (error != eNoError) {
    HandleError(error, 0, 0);
    return 0;
  }
  return Save();
}

int VRX_Attachment::StartAssociatedApp()
{
  if (!IsActive() && !IsPending()) return 1;
  if (mFilePath.GetSize() == 0 && !SaveToTemp()) return 0;
  EError error = DoStartAssociatedApp(mFilePath);
  if (error != eNoError) {
    HandleError(error, 0, 0);
    return 0;
  }
  return 1;
}

void VRX_Attachment::GetAttachFileName(VRX_String &out) const
{
  if (IsActive())
    out = mFile.FileName;
  else
    out = mFilePath;
}

int VRX_Attachment::SetForUpload(const VRX_String &shortName, const VRX_String &path, U32 size)
{
  mShortName = shortName;
  mFilePath = path;
  mSize = size;
  mPending = 1;
  mFile.Flags = 1;
  mFile.Security = 0;
  mFile.FileDir = 1;
  mFile.FileType = 1;
  mAttachType = VRX_AttachType{1, 0, 0, 0};
  return 1;
}

void VRX_Attachment::HandleProgressStatus(BaseAccess *, U32 kind, U32 total, U32 done)
{
  if (sCurrAttachment) sCurrAttachment->ProgressStatus(kind, total, done);
}

U32 VRX_Attachment::HandleStreamProgress(BaseAccess *ba, U32 kind, U32 total, U32 done)
{
  HandleProgressStatus(ba, kind, total, done);
  return 0;
}

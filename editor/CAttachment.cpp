/* CAttachment: this platform's attachment hooks. */
#include "CAttachment.h"

#include <errno.h>
#include <sys/stat.h>

#include "VRX_EditorUi.h"

namespace {

enum StringId {
  kFirstError = 23001,     // 23001..23012: the messages of codes 1 to 12
  kLargeFile = 23013,
  kSelectTitle = 23014,
  kSaveTitle = 23015,
  kProgressTitle = 23016
};

enum { kFirstKind = 1, kEndKind = 2, kBlockKind = 3 };

const unsigned long kNotSupported = 12;   // no temporary directory, no associated programs

}  // namespace

CAttachment::CAttachment() : mProgress(0) {}

CAttachment::~CAttachment()
{
  if (mProgress) VRX_GetEditorUi().StopProgress();
}

VRX_String CAttachment::NameFromPath(const VRX_String &path)
{
  unsigned long slash = 0;
  return path.ReverseFind('/', slash) ? path.Mid(slash + 1) : path;
}

int CAttachment::DoSelectFilePut(const VRX_String &defaultName, VRX_String &shortName, VRX_String &path)
{
  VRX_String title;
  title.Load(kSaveTitle);
  if (!VRX_GetEditorUi().SelectFile(3, title, &defaultName, path)) return 0;
  shortName = NameFromPath(path);
  return 1;
}

int CAttachment::DoSelectFileGet(VRX_String &shortName, VRX_String &path, U32 &size, EError &error, int)
{
  VRX_String title;
  title.Load(kSelectTitle);
  error = eNoError;
  if (!VRX_GetEditorUi().SelectFile(1, title, nullptr, path)) return 0;
  struct stat st;
  if (stat(path.GetText(), &st) == 0) {
    size = (U32)st.st_size;
    shortName = NameFromPath(path);
  } else {
    error = errno == EACCES ? eAccessDenied : eIOError;
  }
  return 1;
}

VRX_Attachment::EError CAttachment::DoSetPlatformAttachType(VRX_AttachType &type, const VRX_String &)
{
  type = VRX_AttachType{3, 0, 0, 0};
  return eNoError;
}

VRX_Attachment::EError CAttachment::PrepareFileForUpload(const VRX_String &path, VRX_String &toSend)
{
  toSend = path;
  return eNoError;
}

VRX_Attachment::EError CAttachment::CleanUpFileAfterUpload(const VRX_String &) { return eNoError; }

VRX_Attachment::EError CAttachment::PrepareFileForDownload(const VRX_AttachType &, const VRX_String &path,
                                                           VRX_String &toWrite)
{
  toWrite = path;
  return eNoError;
}

VRX_Attachment::EError CAttachment::PostprocessFileAfterDownload(const VRX_AttachType &, const VRX_String &,
                                                                 const VRX_String &)
{
  return eNoError;
}

VRX_Attachment::EError CAttachment::IsEnoughFreeSpaceForDownload(U32 size, const VRX_String &, U32 &freeSpace)
{
  freeSpace = size;
  return eNoError;
}

VRX_Attachment::EError CAttachment::GetTmpSaveDir(VRX_String &) { return eUnexpected; }
VRX_Attachment::EError CAttachment::DoStartAssociatedApp(const VRX_String &) { return eUnexpected; }

int CAttachment::DoPromptQuit(U32 size)
{
  VRX_String question;
  question.Format(kLargeFile, (unsigned long)(size >> 10));
  return VRX_GetEditorUi().AskYesNo(question) ? 0 : 1;
}

void CAttachment::HandleError(EError error, unsigned long first, unsigned long second)
{
  if (error < eIOError || error > eUnexpected) return;
  VRX_String message;
  if (error == eUnexpected)
    message.Format(kFirstError + error - 1, (int)first);
  else
    message.Format(kFirstError + error - 1, first, second);
  (void)kNotSupported;
  VRX_GetEditorUi().ShowError(message);
}

VRX_TRANSMIT_PROGRESS CAttachment::StartProgress(VRX_TRANSMIT_PROGRESS callback) { return callback; }

void CAttachment::ProgressStatus(U32 kind, U32 total, U32 done)
{
  if (kind == kFirstKind) {
    VRX_String title;
    title.Load(kProgressTitle);
    VRX_GetEditorUi().StartProgress(title);
    mProgress = 1;
  } else if (kind == kBlockKind && mProgress && total != 0) {
    VRX_GetEditorUi().SetProgress((U32)(done * 100u / total));
  } else if (kind == kEndKind && mProgress) {
    VRX_GetEditorUi().SetProgress(100);
  }
}

void CAttachment::EndProgress(VRX_TRANSMIT_PROGRESS)
{
  if (!mProgress) return;
  VRX_GetEditorUi().StopProgress();
  mProgress = 0;
}

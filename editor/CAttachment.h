/* CAttachment: the attachment hooks of this platform. The file selection
** dialog, the large-file question, the progress popup and the error alert
** are reached through VRX_EditorUi; no copy of the file is ever made. */
#ifndef CATTACHMENT_H
#define CATTACHMENT_H

#include "VRX_Attachment.h"

class CAttachment : public VRX_Attachment {
public:
  CAttachment();
  ~CAttachment() override;

  int DoSelectFilePut(const VRX_String &defaultName, VRX_String &shortName, VRX_String &path) override;
  int DoSelectFileGet(VRX_String &shortName, VRX_String &path, U32 &size, EError &error, int flag) override;
  EError DoSetPlatformAttachType(VRX_AttachType &type, const VRX_String &path) override;
  EError PrepareFileForUpload(const VRX_String &path, VRX_String &toSend) override;
  EError CleanUpFileAfterUpload(const VRX_String &sent) override;
  EError PrepareFileForDownload(const VRX_AttachType &type, const VRX_String &path, VRX_String &toWrite) override;
  EError PostprocessFileAfterDownload(const VRX_AttachType &type, const VRX_String &path,
                                      const VRX_String &written) override;
  EError IsEnoughFreeSpaceForDownload(U32 size, const VRX_String &path, U32 &freeSpace) override;
  EError GetTmpSaveDir(VRX_String &directory) override;
  EError DoStartAssociatedApp(const VRX_String &path) override;
  int DoPromptQuit(U32 size) override;
  void HandleError(EError error, unsigned long first, unsigned long second) override;
  VRX_TRANSMIT_PROGRESS StartProgress(VRX_TRANSMIT_PROGRESS callback) override;
  void ProgressStatus(U32 kind, U32 total, U32 done) override;
  void EndProgress(VRX_TRANSMIT_PROGRESS callback) override;

  /* The file-name part of a path (after the last "/"). */
  static VRX_String NameFromPath(const VRX_String &path);

private:
  int mProgress;   // 1 while the progress popup is open
};

#endif

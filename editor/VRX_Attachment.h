/* VRX_Attachment: the one file attached to an event instance or a task.
**
** It holds the server's record of the file (OVIAPI_File), the local file
** about to be uploaded or last saved, and the owner, and reads, uploads,
** downloads and removes the file through the editor calls (VRX_EditorCalls.h).
** Everything that needs the user or the file system is a pure hook; the one
** implementation is CAttachment.
**
** THE TYPING BYTES (VRX_AttachType, the first 10 bytes of ExtraInfo)
**   OFFSET SIZE DESCRIPTION
**      0     1  mPlatform: platform code, 3 on this platform, 0 none
**      1     4  mValue1, most significant byte first
**      5     4  mValue2, most significant byte first
**      9     1  mFlag
**   The rest of ExtraInfo is left as it is.
**
** PENDING FLAG: set by the owner (SetPending 1) when the user chose a file;
** Attach clears it when it starts and sets it again after a successful
** upload. SetPending 0 also forgets the file: short name, record, typing
** and size are cleared; the path, the ids and the owner kind stay.
**
** Failures: AttachIdxSet, Attach, Detach and Save catch the data layer's
** failures and report them (module "VRX_Attachment"); nothing reaches their
** caller. AttachSizeGet does not catch.
*/
#ifndef VRX_ATTACHMENT_H
#define VRX_ATTACHMENT_H

#include "VRX_String.h"
#include "apiframe.h"
#include "ovirecs.h"

struct VRX_AttachType {
  U8 mPlatform;   // 0 none, 3 this platform
  U32 mValue1;    // platform typing, carried unchanged
  U32 mValue2;
  U8 mFlag;

  enum { kBytes = 10 };
  /* Writes / reads the kBytes bytes of the layout above. */
  void WriteToCharArray(unsigned char *out) const;
  void ReadFromCharArray(const unsigned char *in);
};

class VRX_Attachment {
public:
  enum EError {
    eNoError = 0, eIOError = 1, eAccessDenied = 2, eBadPath = 3, eNoDiskSpace = 4, eDeleted = 5,
    eEmptyFile = 6, eTooLarge = 7, eDiskFull = 8, eTooManyFiles = 9, eNoMemory = 10, eCorrupt = 11,
    eUnexpected = 12
  };
  enum { kIoArea = 28000, kNameMax = 128 };

  VRX_Attachment();
  VRX_Attachment(const VRX_Attachment &other) = default;
  VRX_Attachment &operator=(const VRX_Attachment &other) = default;
  virtual ~VRX_Attachment();

  /* Makes the instance (or task) the owner, size 0; noLoad 0 also reads
  ** the owner's file record from the server. */
  void AttachIdxSet(const OVIAPI_xInstanceId *instance, int noLoad);
  void AttachIdxSet(const OVIAPI_xTaskId *task, int noLoad);
  void Attach();
  void Detach();
  /* Downloads the attachment into the path; 1 on success. */
  int Save();
  /* The user chooses a file to attach; 1 when it is accepted. */
  int SelectFileGet(int flag);
  /* The user chooses where to save; non-zero with path and name set. */
  int SelectFilePut();
  int StartAssociatedApp();
  int SaveToTemp();
  bool SizeGreaterIoArea() const { return mSize > kIoArea; }
  /* True when the user abandons a large transfer. */
  bool PromptQuit() { return DoPromptQuit(mSize) != 0; }
  bool IsActive() const { return mFile.hFileAccess != 0; }
  int IsPending() const { return mPending; }
  void SetPending(int pending);
  int SetAttachmentType();
  void AttachSizeGet(U32 *size);
  void GetFilePathName(VRX_String &out) const { out = mFilePath; }
  void GetShortFileName(VRX_String &out) const { out = mShortName; }
  void GetAttachFileName(VRX_String &out) const;
  int SetForUpload(const VRX_String &shortName, const VRX_String &path, U32 size);
  U32 GetSize() const { return mSize; }
  const OVIAPI_File &GetFileRecord() const { return mFile; }
  const VRX_AttachType &GetAttachType() const { return mAttachType; }
  int GetOwnerKind() const { return mOwnerKind; }

  /* The data layer's progress callbacks; both reach sCurrAttachment. */
  static void HandleProgressStatus(BaseAccess *ba, U32 kind, U32 total, U32 done);
  static U32 HandleStreamProgress(BaseAccess *ba, U32 kind, U32 total, U32 done);

  // ---- hooks ----
  virtual int DoSelectFilePut(const VRX_String &defaultName, VRX_String &shortName, VRX_String &path) = 0;
  virtual int DoSelectFileGet(VRX_String &shortName, VRX_String &path, U32 &size, EError &error, int flag) = 0;
  virtual EError DoSetPlatformAttachType(VRX_AttachType &type, const VRX_String &path) = 0;
  virtual EError PrepareFileForUpload(const VRX_String &path, VRX_String &toSend) = 0;
  virtual EError CleanUpFileAfterUpload(const VRX_String &sent) = 0;
  virtual EError PrepareFileForDownload(const VRX_AttachType &type, const VRX_String &path, VRX_String &toWrite) = 0;
  virtual EError PostprocessFileAfterDownload(const VRX_AttachType &type, const VRX_String &path,
                                              const VRX_String &written) = 0;
  virtual EError IsEnoughFreeSpaceForDownload(U32 size, const VRX_String &path, U32 &freeSpace) = 0;
  virtual EError GetTmpSaveDir(VRX_String &directory) = 0;
  virtual EError DoStartAssociatedApp(const VRX_String &path) = 0;
  /* Non-zero abandons. */
  virtual int DoPromptQuit(U32 size) = 0;
  virtual void HandleError(EError error, unsigned long first, unsigned long second) = 0;
  virtual VRX_TRANSMIT_PROGRESS StartProgress(VRX_TRANSMIT_PROGRESS callback) = 0;
  virtual void ProgressStatus(U32 kind, U32 total, U32 done) = 0;
  virtual void EndProgress(VRX_TRANSMIT_PROGRESS callback) = 0;

  static VRX_Attachment *sCurrAttachment;   // the transfer running, or null

protected:
  void ReportFailure(long thrown, int label);

  VRX_AttachType mAttachType;   // typing of the file
  U32 mSize;                    // bytes: the chosen file, or as the server gives
  VRX_String mFilePath;         // local file to upload, or saved to
  int mPending;                 // see PENDING FLAG
  VRX_String mShortName;        // file name without directory
  OVIAPI_File mFile;            // the server's record of the file
  OVIAPI_xInstanceId mInstanceId;   // owner kind 1
  OVIAPI_xTaskId mTaskId;           // owner kind 2
  int mOwnerKind;               // 0 none, 1 instance, 2 task
};

#endif

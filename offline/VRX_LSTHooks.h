/* VRX_LSTHooks: what the checks and the replay of the off-line store ask of
** the platform: the four files' names and their state on disk, questions
** and warnings to the user, the progress popup of long store work, the
** profiles and the download. The program fills it over CDatabase
** (COfflineHooks); the tests fill it with fakes.
**
** To ask is true only for Yes. Warnings are modal and always go on. */
#ifndef VRX_LSTHOOKS_H
#define VRX_LSTHOOKS_H

#include "VRX_String.h"
#include "lstvalid.h"

class VRX_Profile;

class VRX_LSTHooks {
public:
  virtual ~VRX_LSTHooks();

  // ---- the file set (temporary 0: the off-line directory) ----
  virtual VRX_String DataFileName(int temporary) = 0;
  virtual VRX_String IndexFileName(int temporary) = 0;
  virtual VRX_String ParamFileName(int temporary) = 0;
  virtual VRX_String TZFileName(int temporary) = 0;
  virtual int FileExists(const VRX_String &path) = 0;
  /* 1 when the file cannot be written. */
  virtual int FileReadOnly(const VRX_String &path) = 0;
  virtual void FileDelete(const VRX_String &path) = 0;
  virtual int SetFileTypeAndCreator(const VRX_String &path, int typeCode) = 0;

  // ---- the user ----
  virtual void Warn(U16 stringId) = 0;
  virtual void Warn(const VRX_String &text) = 0;
  virtual int Ask(U16 stringId) = 0;
  virtual void ErrorAlert(U16 stringId) = 0;
  virtual void WarningAlert(U16 stringId) = 0;

  // ---- long store work ----
  virtual LSTPROGRESSFCT StartProgress() = 0;
  virtual void EndProgress(LSTPROGRESSFCT progress) = 0;

  // ---- profiles (the caller deletes them; null when none can be had) ----
  virtual VRX_Profile *ProfileWritable(const VRX_String &path) = 0;
  virtual VRX_Profile *TextProfileWritable(const VRX_String &path) = 0;
  /* Copies "LIMITS", "TIMEZONE", "LCK" and the node's section of the
  ** server's profile into the off-line parameter profile. */
  virtual void CopyServerSections(VRX_Profile &params) = 0;
  /* Fetches the server's time-zone file into the off-line one. */
  virtual void FetchTZProfile(int temporary) = 0;

  // ---- a new store and the download ----
  /* A new local store for the signed-in user in the off-line directory;
  ** failures are thrown. */
  virtual void CreateLSTFiles() = 0;
  /* The download window with the four flags; 1 when it ended with OK. */
  virtual int StartDownload(int a, int b, int c, int d) = 0;
};

#endif

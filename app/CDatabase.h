/* CDatabase: the Motif subclass of the data-layer facade. It answers the
** facade's platform hooks: the four off-line files and their directories,
** the user's and other profiles, alerts and dialogs over the current shell
** (all modal), the progress popup of long local-store work and the event
** editor. It also decides how a candidate off-line directory is judged and
** how the off-line files move to another directory.
**
** THE OFF-LINE FILES (names from the string table)
**   data file "OfflineData", index file "OfflineIndex", parameters profile
**   "OfflineParameters", time-zone profile "OfflineTimeZones". A store is
**   the data and index files; the two profiles may be missing. Their
**   temporary forms (written by a download before it replaces the real
**   ones) are the temporary directory, the name and ".tmp".
**
** CLASSIFICATION OF A DIRECTORY (CheckForUsableOfflineFiles)
**   0 missing, not a directory, not readable or not writable
**   1 none of the four files
**   2 data and index files readable and writable, each profile absent or
**     readable and writable
**   4 anything else (an unusable file, or only some of the files)
**
** Made once by Create at start-up; sDB points to it. Adds no data member:
** the hooks of the subsystems above (CDatabaseHooks.h) and the progress
** popup are class-wide.
*/
#ifndef CDATABASE_H
#define CDATABASE_H

#include "VRX_Database.h"

class CDatabaseHooks;
class CDatabaseProgress;
class VRX_Event_Editor;
struct VRX_DownloadFlags;

class CDatabase : public VRX_Database {
public:
  /* The one object, also stored in sDB; a failed allocation throws 1000. */
  static CDatabase *Create(const char *version, const char *client, VRX_Profile *profile);
  ~CDatabase() override;

  /* Installs the hooks of the subsystems above (null: the defaults); the
  ** caller keeps ownership. */
  static void SetHooks(CDatabaseHooks *hooks);
  static CDatabaseHooks &GetHooks();

  // ---- dialogs over the current shell ----
  virtual int CheckCanGoOffline(int ask);
  /* 1 when the download window ended with OK. */
  virtual int StartDownload(const VRX_DownloadFlags &flags);
  /* Replays the off-line queue, downloading afterwards when the off-line
  ** preferences ask for it. */
  virtual void StartUpload();
  int ChooseOneAlias(VRX_String &alias, HLIST aliases, U16 &nodeId) override;
  int DisplayConflictDialog(OVIAPI_xInstanceId *instance, HLIST *lists, U32 start, U32 duration) override;
  int DisplayChangePasswordDialog(int modal) override;
  virtual int DisplayReconcileDialog(VRX_String &a, VRX_String &b, VRX_String &c, VRX_String &d, U16 kind);
  virtual void DisplayUploadConflictDialog(OVIAPI_Event &event, OVIAPI_EventInstance &instance, HLIST &first,
                                           HLIST &second);
  virtual int ReSignInUser(int mode);

  // ---- alerts ----
  /* The error alert "Invalid Data" with the error's message. */
  void HandleError(EError error) override;
  void WarnUser(VRX_String &text) override;
  void WarnUser(U16 stringId) override;
  /* A Yes/No question, "No" the default; 1 for "Yes". */
  int AskUser(U16 stringId) override;
  virtual int AskUser(VRX_String &text);
  virtual int UpdateTZHost(U16 stringId);

  // ---- files ----
  int GetForwardSearchProfileDefault() override { return 0; }
  int GetBackwardSearchProfileDefault() override { return 0; }
  virtual VRX_String GetDataFile();
  virtual VRX_String GetIndexFile();
  virtual VRX_String GetParamFile();
  virtual VRX_String GetTZFile();
  /* temporary 0: the off-line directory and the name; else the temporary
  ** directory, the name and ".tmp". */
  VRX_String ReturnDataFileName(int temporary) override;
  VRX_String ReturnIndexFileName(int temporary) override;
  virtual VRX_String ReturnParamFileName(int temporary);
  virtual VRX_String ReturnTZFileName(int temporary);
  virtual int DoesDataFileExist();
  virtual int DoesIndexFileExist();
  virtual int DoesParamFileExist();
  virtual int DoesTZFileExist();
  /* The program's cache directory under the home directory, with the separator. */
  VRX_String GetTempDirectory() override;
  void FileDelete(const VRX_String &path) override;
  /* 1 when the file cannot be written, also when it does not exist. */
  int FileReadOnly(const VRX_String &path) override;
  virtual int FileExists(const VRX_String &path);
  /* Profiles over the path, made on disk when missing; the caller deletes
  ** them. Null when one cannot be allocated. */
  virtual VRX_Profile *ReturnProfile(VRX_String &path);
  virtual VRX_Profile *ReturnProfileWritable(VRX_String &path);
  virtual VRX_Profile *ReturnTextProfile(VRX_String &path);
  virtual VRX_Profile *ReturnTextProfileWritable(VRX_String &path);
  virtual int SetFileTypeAndCreator(VRX_String path, int typeCode);

  // ---- off-line directories ----
  /* 1 with a directory accepted (written back into directory), 0 when the
  ** user gave up (directory unchanged). create non-zero makes a missing
  ** directory. */
  virtual int ValidateOfflinePath(VRX_String &directory, int create);
  /* Moves the off-line files that exist from one directory to the other,
  ** all or none: they are copied beside their new names first and only
  ** renamed into place once every copy is whole; a failure puts back what
  ** the target held, leaves the source whole, records module "CDatabase"
  ** with label 100 and the code, and throws 1003. 1 when moved; 0 when the
  ** source is unusable or the target missing or not writable (nothing
  ** changed). */
  virtual int MoveLSTFiles(VRX_String &from, VRX_String &to);
  int CheckForUsableOfflineFiles(const VRX_String &directory);

  // ---- progress and the event editor ----
  /* The progress callback handed to the local-store work. */
  virtual OVI_STREAM_PROGRESS StartProgress();
  /* what 1 shows the popup, 3 sets done * 100 / total, 2 sets 100; always 0. */
  static U32 ProgressStatus(BaseAccess *session, U32 what, U32 total, U32 done);
  virtual void EndProgress(OVI_STREAM_PROGRESS progress);
  /* A new event editor the caller owns, or null. */
  virtual VRX_Event_Editor *NewEventEditor();

  static CDatabaseProgress *sProgress;   // shown for a long local-store operation, or null

protected:
  CDatabase(const char *version, const char *client, VRX_Profile *profile);
};

#endif

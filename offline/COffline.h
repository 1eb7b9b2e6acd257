/* COffline: the off-line subsystem in the running program. It fills the
** interfaces that the lower layers declared for it: the data layer's
** off-line service (moving the files, their owner), the sign-in's use of
** the local store, and the entries of the command, database and start-up
** hooks that switch the connection and run the upload.
**
** CDatabaseLSTHooks answers VRX_LSTHooks over the one CDatabase. */
#ifndef COFFLINE_H
#define COFFLINE_H

#include "VRX_LSTHooks.h"
#include "ovirecs.h"

typedef struct _WidgetRec *Widget;   // as <X11/Intrinsic.h> declares it

class CDatabase;
struct VRX_DownloadFlags;
class VRX_Database;

class CDatabaseLSTHooks : public VRX_LSTHooks {
public:
  explicit CDatabaseLSTHooks(CDatabase &db) : mDB(db) {}
  VRX_String DataFileName(int temporary) override;
  VRX_String IndexFileName(int temporary) override;
  VRX_String ParamFileName(int temporary) override;
  VRX_String TZFileName(int temporary) override;
  int FileExists(const VRX_String &path) override;
  int FileReadOnly(const VRX_String &path) override;
  void FileDelete(const VRX_String &path) override;
  int SetFileTypeAndCreator(const VRX_String &path, int typeCode) override;
  void Warn(U16 stringId) override;
  void Warn(const VRX_String &text) override;
  int Ask(U16 stringId) override;
  void ErrorAlert(U16 stringId) override;
  void WarningAlert(U16 stringId) override;
  LSTPROGRESSFCT StartProgress() override;
  void EndProgress(LSTPROGRESSFCT progress) override;
  VRX_Profile *ProfileWritable(const VRX_String &path) override;
  VRX_Profile *TextProfileWritable(const VRX_String &path) override;
  void CopyServerSections(VRX_Profile &params) override;
  void FetchTZProfile(int temporary) override;
  void CreateLSTFiles() override;
  int StartDownload(int a, int b, int c, int d) override;

private:
  CDatabase &mDB;
};

namespace COffline {
/* Installs the data layer's off-line service and the sign-in's local store. */
void Install();
/* Work Off Line / Work On Line may be chosen: signed in as a person. */
int CanSwitchConnection();
void SwitchConnectionState(VRX_Database &db, int toOffline);
/* The address-book session of the signed-in user on the store of the
** off-line directory (VRX_ABStoreConnect); 1 when the books are available. */
int ConnectAddressBooks(VRX_Database &db);
/* The same after a hold that kept the books' sign-in: the session resumed
** on the files as they are when they are still the user's, else connected
** as ConnectAddressBooks does. */
int ResumeAddressBooks(VRX_Database &db);
void GetLSTOwner(VRX_Database &db, OVIAPI_xItemId &owner, VRX_String &name, VRX_String &host);
int CheckCanGoOffline(VRX_Database &db);
/* Whether the store of the signed-in user holds queued changes. */
int OfflineChangesWaiting(VRX_Database &db);
/* The upload with its progress window; the download afterwards as the
** flags and the preferences ask. */
void Upload(U32 downloadIfPreferred, U32 downloadAlways);
/* The reconcile dialog; 1 for Yes. */
int UploadReconcile(Widget parent, VRX_String &caption, VRX_String &offlineText, VRX_String &hostText,
                    VRX_String &question, U16 iconId);
void DownloadLSTOnExit(VRX_Database &db);
/* Opens the local store as the calendar connection. */
void ConnectToLST(VRX_Database &db);
/* The store's integrity code (0 usable). */
ERRCODE StoreIntegrity(VRX_Database &db);
/* The re-sign-in dialog; 1 when signed in again. */
int ReSignIn(Widget parent, int offline, int addressBook);
/* What to do with an off-line directory that cannot be used as it is: 0
** give up, 1 overwrite the files there, 2 the directory now in path. */
int OfflineFileAlert(Widget parent, VRX_String &path, const VRX_String &message, int viewMode);
/* The download window; 1 when the download finished. */
int Download(Widget parent, const VRX_DownloadFlags &flags);
}  // namespace COffline

#endif

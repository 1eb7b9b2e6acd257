/* VRX_ConnectionSwitch: the calendar connection moved between the server
** and the local store (the Work Off Line command), the local store made the
** connection, and its owner read and tested.
**
** THE PASSWORD
**   The password typed at this session's sign-in is taken from the data
**   layer before the old connection closes, kept in memory only for the
**   switch and wiped afterwards. Off line it is checked against the salted
**   hash the store keeps; no password is read from or written to a file.
**
** Going off line with a store that belongs to someone else leaves the user
** signed in on the server and raises 1003 with code 79464, label 509. A
** failed sign-in on the other side shows the re-sign-in dialog; when the
** user does not sign in there, the old side is connected again. */
#ifndef VRX_CONNECTIONSWITCH_H
#define VRX_CONNECTIONSWITCH_H

#include "VRX_LSTFiles.h"
#include "lsConfig.h"
#include "ovirecs.h"

class VRX_Database;

class VRX_ConnectionSwitch {
public:
  enum { kForeignStore = 79464, kForeignLabel = 509 };

  VRX_ConnectionSwitch(VRX_Database &db, VRX_LSTHooks &hooks, VRX_LSTFiles &files)
      : mDB(db), mHooks(hooks), mFiles(files)
  {
  }
  virtual ~VRX_ConnectionSwitch();

  /* The local store as the calendar connection, its owner's node open
  ** (state 2) and the off-line profiles installed; a failure undoes the
  ** partial connection and is raised again. */
  void ConnectToLST();
  /* A new store of the placeholder owner named in config (item 256 on node
  ** 1, host "Off-line") in the off-line directory, left closed; refused
  ** (label 116) when a data file is there already. A failure removes the
  ** half-made files and is raised again. */
  void ConfigureAndConnectLST(const lsConfig &config);
  /* The owner of the current off-line files; false when they cannot be read. */
  bool GetLSTOwner(OVIAPI_xItemId &owner, VRX_String &host);
  /* The store belongs to id on host; a store made off line ("Off-line")
  ** is accepted for another user only with acceptOffline. */
  bool IsLSTOwner(const OVIAPI_xItemId &id, const VRX_String &host, int acceptOffline);
  void SwitchConnectionState(int toOffline);

protected:
  /* The re-sign-in dialog (toOffline 1 going off line); true when signed in. */
  virtual bool ReSignInUser(int toOffline) = 0;

private:
  void ReconnectServer(const VRX_String &host, const OVIAPI_xItemId &user, const VRX_String &password);
  void ReconnectStore(const OVIAPI_xItemId &owner, const VRX_String &password);

  VRX_Database &mDB;
  VRX_LSTHooks &mHooks;
  VRX_LSTFiles &mFiles;
};

#endif

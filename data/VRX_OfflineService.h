/* VRX_OfflineService: what the windows of the data layer's users (the
** off-line preference pages) ask of the off-line subsystem: moving the
** off-line files to another directory, whose files a directory holds, and
** the address-book session on the store of the off-line directory.
**
** The off-line subsystem installs its object at start-up; until then no
** move is made (ChangeOfflinePath answers 0 unless the directory is the
** one in use), every directory counts as the signed-in user's, and the
** books are connected only off line (on the calendar's own session). The
** caller keeps ownership of the installed object. */
#ifndef VRX_OFFLINESERVICE_H
#define VRX_OFFLINESERVICE_H

#include "VRX_String.h"

class VRX_Database;

class VRX_OfflineService {
public:
  virtual ~VRX_OfflineService();

  static void Install(VRX_OfflineService *service);
  static VRX_OfflineService &Get();

  /* Moves the off-line files to newDirectory and makes it the off-line
  ** directory of the preferences; 1 when done (or already in use). Any
  ** other result leaves the old files and the old directory in force. */
  virtual int ChangeOfflinePath(VRX_Database &db, const VRX_String &newDirectory, int mode);
  /* Whether the files in directory belong to the signed-in user; else
  ** owner and host name the one they belong to. */
  virtual int IsLSTFileOwner(VRX_Database &db, const VRX_String &directory, VRX_String &owner, VRX_String &host);
  /* Connects the address-book session of a signed-in user; 1 when the
  ** address-book functions are available afterwards. */
  virtual int ConnectAddressBooks(VRX_Database &db);
};

#endif

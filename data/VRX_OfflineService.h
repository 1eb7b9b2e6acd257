/* VRX_OfflineService: what the windows of the data layer's users (the
** off-line preference pages) ask of the off-line subsystem: moving the
** off-line files to another directory and whose files a directory holds.
**
** The off-line subsystem installs its object at start-up; until then no
** move is made (ChangeOfflinePath answers 0 unless the directory is the
** one in use) and every directory counts as the signed-in user's. The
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
};

#endif

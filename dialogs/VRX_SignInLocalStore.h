/* VRX_SignInLocalStore: what the sign-in asks of the off-line work: whether
** the local store is there and usable, connecting to it, its owner, and
** making a new one with the local configuration dialog.
**
** The off-line subsystem installs its own object with Install; until then
** the defaults here work on the store's two files named by the database
** (ReturnDataFileName, ReturnIndexFileName) through the local store's own
** owner sign-in, and no new store can be configured (the dialog answers as
** cancelled). The caller keeps ownership of an installed object.
*/
#ifndef VRX_SIGNINLOCALSTORE_H
#define VRX_SIGNINLOCALSTORE_H

#include "VRX_String.h"
#include "lsConfig.h"
#include "ovirecs.h"

typedef struct _WidgetRec *Widget;   // as <X11/Intrinsic.h> declares it

class VRX_Database;


class VRX_SignInLocalStore {
public:
  virtual ~VRX_SignInLocalStore();

  static void Install(VRX_SignInLocalStore *store);
  static VRX_SignInLocalStore &Get();

  /* 1 when the store can be signed in to; 0 otherwise, declined set when
  ** the user chose not to make one. */
  virtual int VerifyFilesSignOffline(VRX_Database &db, int ask, int &declined);
  /* Whether the store's data and index files exist. */
  virtual int FilesExist(VRX_Database &db);
  /* The store as the database's connection, its owner's node opened
  ** (state 2); failures throw 1003. */
  virtual void Connect(VRX_Database &db);
  /* The owner's formatted name and the server the store came from; 0 when
  ** the store has no owner or cannot be read. */
  virtual int GetOwner(VRX_Database &db, VRX_String &name, VRX_String &server);
  /* Whether the item owns the store. */
  virtual int IsOwner(VRX_Database &db, const OVIAPI_xItemId &item, const VRX_String &host, int check);
  /* The local configuration dialog over parent; 1 with OK. */
  virtual int DisplayConfigDialog(Widget parent, VRX_Database &db, lsConfig &config);
  /* Makes the store described, left closed for the sign-in to connect. */
  virtual void ConfigureAndConnect(VRX_Database &db, lsConfig &config);
  /* Whether the database may work off line now. */
  virtual int CheckCanGoOffline(VRX_Database &db);
};

#endif

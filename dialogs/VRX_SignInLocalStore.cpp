#include "VRX_SignInLocalStore.h"

#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "baseaccess.h"
#include "lstcreate.h"

namespace {
VRX_SignInLocalStore sDefault;
VRX_SignInLocalStore *sInstalled = nullptr;

bool FileThere(const VRX_String &path)
{
  struct stat st;
  return path.GetSize() > 0 && stat(path.GetText(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ConnectedToStore(VRX_Database &db)
{
  return db.GetState() >= 1 && !db.IsOnline() && db.GetSession() != nullptr;
}

/* The owner and host of the store: from the open session, else read from
** the data file itself. */
ERRCODE ReadOwner(VRX_Database &db, OVIAPI_xItemId &owner, char (&host)[LST_HOST_SIZE])
{
  memset(&owner, 0, sizeof owner);
  memset(host, 0, sizeof host);
  if (ConnectedToStore(db)) return LST_OwnerGet(db.GetSession(), &owner, host, sizeof host);
  return LST_OwnerGetA256(db.ReturnDataFileName(0).GetText(), &owner, host, sizeof host);
}
}

VRX_SignInLocalStore::~VRX_SignInLocalStore() {}

void VRX_SignInLocalStore::Install(VRX_SignInLocalStore *store) { sInstalled = store; }

VRX_SignInLocalStore &VRX_SignInLocalStore::Get() { return sInstalled ? *sInstalled : sDefault; }

int VRX_SignInLocalStore::VerifyFilesSignOffline(VRX_Database &db, int, int &declined)
{
  declined = 0;
  return FilesExist(db);
}

int VRX_SignInLocalStore::FilesExist(VRX_Database &db)
{
  return FileThere(db.ReturnDataFileName(0)) && FileThere(db.ReturnIndexFileName(0)) ? 1 : 0;
}

void VRX_SignInLocalStore::Connect(VRX_Database &db)
{
  if (db.GetState() >= 2 && !db.IsOnline()) return;   // made and connected by ConfigureAndConnect
  db.HostConnectLocal(db.ReturnDataFileName(0), db.ReturnIndexFileName(0));
  try {
    OVIAPI_xItemId owner;
    char host[LST_HOST_SIZE];
    ERRCODE rc = ReadOwner(db, owner, host);
    if (rc != 0) VRX_Except::ThrowServiceError("VRX_SignInLocalStore", 100, rc);
    char number[8];
    snprintf(number, sizeof number, "%hu", owner.NodeId);
    VRX_String node(number);
    db.ConnectToNode(node);
  } catch (int) {
    // Never leave a half-open store behind a failure.
    const char *module = VRX_Except::sLastServiceModule;
    long label = VRX_Except::sLastServiceLabel;
    unsigned long code = VRX_Except::sLastServiceError;
    try {
      db.HostDisconnect();
    } catch (int) {
    }
    VRX_Except::SetServiceError(module, label, code);
    throw;
  }
}

int VRX_SignInLocalStore::GetOwner(VRX_Database &db, VRX_String &name, VRX_String &server)
{
  name = "";
  server = "";
  OVIAPI_xItemId owner;
  char host[LST_HOST_SIZE];
  if (ReadOwner(db, owner, host) != 0 || owner.ItemId == 0) return 0;
  server = host;
  if (ConnectedToStore(db) && db.GetState() >= 2) {
    try {
      OVIAPI_Item item;
      memset(&item, 0, sizeof item);
      db.GetItemById(owner, item);
      VRX_GenPrefs::FormatItemName(item, db, name);
    } catch (int) {
      name = "";
    }
  }
  if (name.GetSize() == 0) {
    char number[16];
    snprintf(number, sizeof number, "%hu/%hu", owner.ItemId, owner.NodeId);
    name = number;
  }
  return 1;
}

int VRX_SignInLocalStore::IsOwner(VRX_Database &db, const OVIAPI_xItemId &item, const VRX_String &, int)
{
  OVIAPI_xItemId owner;
  char host[LST_HOST_SIZE];
  if (ReadOwner(db, owner, host) != 0) return 0;
  return owner.ItemId == item.ItemId && owner.NodeId == item.NodeId ? 1 : 0;
}

int VRX_SignInLocalStore::DisplayConfigDialog(Widget, VRX_Database &, lsConfig &) { return 0; }

void VRX_SignInLocalStore::ConfigureAndConnect(VRX_Database &, lsConfig &)
{
  VRX_Except::ThrowServiceError("VRX_SignInLocalStore", 200, 104964);
}

int VRX_SignInLocalStore::CheckCanGoOffline(VRX_Database &db) { return FilesExist(db); }

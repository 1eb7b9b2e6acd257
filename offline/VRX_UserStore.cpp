#include "VRX_UserStore.h"

#include <string.h>

#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_LSTHooks.h"
#include "baseaccess.h"
#include "lstcreate.h"
#include "serverapi.h"

namespace {
const char kModule[] = "VRX_DatabaseLST";
}

void VRX_UserStore::Create(VRX_Database &db, VRX_LSTHooks &hooks)
{
  const VRX_String data = hooks.DataFileName(0), index = hooks.IndexFileName(0);
  ERRCODE rc = LST_Create(data.GetText(), index.GetText());
  if (rc) VRX_Except::ThrowServiceError(kModule, 1340, rc);
  BaseAccess *ba = nullptr;
  rc = ConnectToLst(&ba, 0x80000001, nullptr, nullptr, data.GetText(), index.GetText());
  if (rc) VRX_Except::ThrowServiceError(kModule, 1343, rc);
  struct Closer {
    BaseAccess *&ba;
    ~Closer()
    {
      if (ba) DisconnectFromLst(&ba);
    }
  } closer{ba};
  hooks.SetFileTypeAndCreator(data, 0);
  hooks.SetFileTypeAndCreator(index, 1);
  VRX_String host, alias;
  db.GetHostAndNodeAlias(host, alias);
  char hostText[LST_HOST_SIZE] = {0};
  strncpy(hostText, host.GetText(), sizeof hostText - 1);
  const OVIAPI_xItemId &user = db.GetCurrentItemId();
  if ((rc = LST_OwnerSet(ba, &user, hostText))) VRX_Except::ThrowServiceError(kModule, 1344, rc);
  // The owner's record with the password typed at this sign-in: the store
  // keeps only its salted hash.
  OVIAPI_Item item = db.GetCurrentItem();
  char password[256] = {0};
  db.GetLoginPassword(password);
  memcpy(item.PassWord, password, sizeof item.PassWord);
  memset(password, 0, sizeof password);
  rc = LST_ItemAddOrUpdate(ba, 0, &item);
  memset(item.PassWord, 0, sizeof item.PassWord);
  if (rc) VRX_Except::ThrowServiceError(kModule, 1343, rc);
  static const struct {
    U32 item;
    long label;
  } others[] = {{1, 1350}, {2, 1370}, {3, 1380}, {6, 1390}};
  for (const auto &o : others) {
    OVIAPI_xItemId id = {(U16)o.item, user.NodeId};
    OVIAPI_Item record;
    memset(&record, 0, sizeof record);
    try {
      db.GetItemById(id, record);
    } catch (int) {
      continue;   // a server without that system item
    }
    if ((rc = LST_ItemAddOrUpdate(ba, 0, &record))) VRX_Except::ThrowServiceError(kModule, o.label, rc);
  }
  if ((rc = LST_FileStampValid(ba))) VRX_Except::ThrowServiceError(kModule, 1400, rc);
}

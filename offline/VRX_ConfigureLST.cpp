/* A new local store for the placeholder owner, made from the answers of
** the local configuration: no server is known, the owner is item 256 on
** node 1 with host "Off-line". An existing data file is never made anew
** here: it may hold changes queued off line. */
#include "VRX_ConnectionSwitch.h"

#include <string.h>

#include "VRX_Database.h"
#include "VRX_Except.h"
#include "apisession.h"
#include "baseaccess.h"
#include "lstcodes.h"
#include "lstcreate.h"
#include "lststore.h"

namespace {
const char kModule[] = "VRX_DatabaseLST";
enum { kOfflineHost = 20003 };
const OVIAPI_xItemId kPlaceholder = {256, 1};

/* The owner's record: a person with the working hours of a whole day, a
** display of 8:00 to 19:00 in quarters of an hour, and the name given. */
void PlaceholderOwner(const OVIAPI_X400Name &name, OVIAPI_Item &item)
{
  memset(&item, 0, sizeof item);
  item.ItemKey = kPlaceholder;
  item.Type = OVIAPI_ITEMTYPE_PERSON;
  item.RefreshPrefs.Frequency = 15;
  item.OperatingPrefs.Available = 255;
  for (OVIAPI_Oper_DayPref &day : item.OperatingPrefs.Day) {
    day.NormalEndDay = 1440;
    day.MaxEndDay = 1440;
  }
  item.DisplayPrefs.StartDay = 480;
  item.DisplayPrefs.EndDay = 1140;
  item.DisplayPrefs.WeekStart = 1;
  item.DisplayPrefs.TimeIncrements = 15;
  item.DisplayPrefs.ActiveDays = 255;
  item.DisplayPrefs.TimeFormat = 1;
  item.X400_Name = name;
  item.SysopCanWritePsw = 1;
}

struct Session {
  BaseAccess *ba = nullptr;
  ~Session()
  {
    if (ba) DisconnectFromLst(&ba);
  }
};

void Check(long label, ERRCODE rc)
{
  if (rc) VRX_Except::ThrowServiceError(kModule, label, rc);
}
}  // namespace

void VRX_ConnectionSwitch::ConfigureAndConnectLST(const lsConfig &config)
{
  const VRX_String data = mHooks.DataFileName(0), index = mHooks.IndexFileName(0);
  if (mHooks.FileExists(data)) VRX_Except::ThrowServiceError(kModule, 116, LS_E_CREATE);
  Check(116, LST_Create(data.GetText(), index.GetText()));
  Check(320, mHooks.SetFileTypeAndCreator(data, 0));
  Check(321, mHooks.SetFileTypeAndCreator(index, 1));
  Session s;
  Check(117, ConnectToLst(&s.ba, 0x80000001, nullptr, nullptr, data.GetText(), index.GetText()));
  try {
    OVIAPI_Item item;
    PlaceholderOwner(config.name, item);
    Check(118, LST_ItemAddOrUpdate(s.ba, 0, &item));
    VRX_String offline;
    offline.Load(kOfflineHost);
    char host[LST_HOST_SIZE] = {0};
    strncpy(host, offline.GetText(), 64);
    Check(119, LST_OwnerSet(s.ba, &kPlaceholder, host));
    OVIAPI_xItemId owner = {0, 0};
    Check(120, LST_OwnerGet(s.ba, &owner, host, sizeof host));
    memset(&item, 0, sizeof item);
    Check(121, LST_ItemAddOrUpdate(s.ba, 0, &item));
    item.ItemKey = {1, 1};
    Check(122, LST_ItemAddOrUpdate(s.ba, 0, &item));
    OVIAPI_ItemSecurity right;
    memset(&right, 0, sizeof right);
    right.Key.xGrantor = {1, 1};
    right.Key.Type = 7;
    Check(123, LST_SecurityAddOrUpdate(s.ba, 0, &right));
    long label = 124;
    for (U16 id : {2, 3, 4, 5, 6}) {
      memset(&item, 0, sizeof item);
      item.ItemKey = {id, 1};
      Check(label++, LST_ItemAddOrUpdate(s.ba, 0, &item));
    }
    Check(601, LST_FileStampValid(s.ba));
  } catch (int) {
    // A store that was never made whole is not left behind as one.
    const char *module = VRX_Except::sLastServiceModule;
    const long label = VRX_Except::sLastServiceLabel;
    const unsigned long code = VRX_Except::sLastServiceError;
    DisconnectFromLst(&s.ba);
    mHooks.FileDelete(data);
    mHooks.FileDelete(index);
    VRX_Except::SetServiceError(module, label, code);
    throw;
  }
  Check(129, DisconnectFromLst(&s.ba));
}

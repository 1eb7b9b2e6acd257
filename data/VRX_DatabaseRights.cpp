/* VRX_Database: the holiday right, a resource's availability and its
** designates. */
#include "VRX_Database.h"

#include "VRX_Except.h"
#include "apiinst.h"
#include "apiselect.h"

int VRX_Database::CanEditHolidays(const OVIAPI_xItemId &user)
{
  if (!ServerVersionIsAtLeast253()) return 0;
  OVIAPI_xItemId sysop = GetSysopIdx();
  OVIAPI_ItemSecurity record;
  int found = SecurityGet(0, &sysop, &user, 7, record);
  if (!found) {
    const OVIAPI_xItemId everybody = {0, 0};   // the default record
    found = SecurityGet(0, &sysop, &everybody, 7, record);
  }
  return found && (record.Field1 & 0x10u) ? 1 : 0;
}

int VRX_Database::IsResourceAvailable(OVIAPI_xItemId resource, U32 start, U32 duration)
{
  HLIST items = nullptr;
  Check(2000, MV_ListCreate(&items, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr));
  ERRCODE rc = MV_ListAddLast(items, &resource, nullptr);
  if (rc != MV_OK) {
    MV_ListDestroy(&items);
    Fail(2001, rc);
  }
  VRX_AutoSet set(mSession);
  U32 count = 0;
  rc = ::AttendSelect(mSession, 1, 0, 0, 16, start + 1, start + duration - 1, items, set.GetSetIdAddress(), &count);
  ERRCODE emptied = MV_ListDeleteAll(items);
  MV_ListDestroy(&items);
  Check(2002, rc);
  Check(2003, emptied);
  return count == 0 ? 1 : 0;
}

void VRX_Database::IfResourceGetDesignates(const OVIAPI_xItemId &item, VRX_XItemMap &map)
{
  if (!ServerVersionIsAtLeast253()) return;
  U16 itemClass = 0;
  GetItemClassById(item, itemClass);
  if (itemClass != OVIAPI_ITEMTYPE_RESOURCE) return;
  VRX_AutoSet set(mSession);
  U32 count = 0;
  Check(301, ItemSelectForGrantor(mSession, 0, item, 1, 0, 32, 0, set.GetSetIdAddress(), &count));
  if (count != 0) {
    int end = 0;
    EnumerateItems(set, 1, map, end, count + 1);
  }
}

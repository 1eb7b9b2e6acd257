#include "GroupMembers.h"

#include "VRX_Database.h"

void ReadGroupMembers(VRX_Database &db, const OVIAPI_xGroupId &group, VRX_XItemMap &members, U32 pageSize)
{
  VRX_AutoSet set(db.GetSession());
  U32 count = 0;
  db.SelectItemsByGroup(set, group, count, 0, 0);
  int end = count == 0;
  for (int first = 1; !end; first = 0) {
    VRX_XItemMap page;
    db.EnumerateItems(set, first, page, end, pageSize);
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool more = page.GetFirst(id, item); more; more = page.GetNext(id, item))
      if (!members.Contains(id)) members.AddLast(id, item);
  }
}

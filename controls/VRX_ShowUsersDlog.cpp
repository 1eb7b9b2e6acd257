#include "VRX_ShowUsersDlog.h"

#include "VRX_Database.h"
#include "VRX_GenPrefs.h"

VRX_ShowUsersDlog::VRX_ShowUsersDlog(VRX_Database &database) : mDatabase(database) {}

VRX_ShowUsersDlog::~VRX_ShowUsersDlog() {}

void VRX_ShowUsersDlog::FormatName(const OVIAPI_xItemId &id, VRX_String &name)
{
  VRX_GenPrefs::FormatItemName(id, mDatabase, name);
}

void VRX_ShowUsersDlog::InitDialog(VRX_XItemSet &users)
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetItemListBox();
  OVIAPI_xItemId id;
  for (bool more = users.GetFirst(id); more; more = users.GetNext(id)) {
    VRX_String name;
    FormatName(id, name);
    list->Add(name, id);
  }
}

void VRX_ShowUsersDlog::InitDialog(VRX_XItemMap &users)
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetItemListBox();
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = users.GetFirst(id, item); more; more = users.GetNext(id, item)) {
    VRX_String name;
    FormatName(id, name);
    list->Add(name, id);
  }
}

/* VRX_ShowUsersDlog: the logic of the user list: one row per user or
** resource id, its display name as text and the id as data. */
#ifndef VRX_SHOWUSERSDLOG_H
#define VRX_SHOWUSERSDLOG_H

#include "VRX_IdMaps.h"
#include "VRX_TListBox.h"

class VRX_Database;

class VRX_ShowUsersDlog {
public:
  explicit VRX_ShowUsersDlog(VRX_Database &database);
  virtual ~VRX_ShowUsersDlog();

  /* The data layer's entry: the list over the current shell. */
  static void CCL_Display(VRX_Database &database, VRX_XItemSet &users, unsigned short titleId,
                          unsigned short messageId);

  /* The ids of the set, or the keys of the map, in order. */
  virtual void InitDialog(VRX_XItemSet &users);
  virtual void InitDialog(VRX_XItemMap &users);
  virtual VRX_TListBox<OVIAPI_xItemId> *GetItemListBox() = 0;

protected:
  /* The display name of the id. */
  virtual void FormatName(const OVIAPI_xItemId &id, VRX_String &name);

  VRX_Database &mDatabase;
};

#endif

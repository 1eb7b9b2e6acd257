/* VRX_SelDesigDlog: the logic of the designate selection: the window's
** list filled with the users for whom the signed-in user may act (one row
** per user, its display name, the id as data), and the chosen one.
**
** While the logic lives the item cache works in the signed-in user's own
** context (mWorkContext); the previous context comes back with it. Signed
** in to the local store, the list stays empty: designates are served by a
** calendar server only.
*/
#ifndef VRX_SELDESIGDLOG_H
#define VRX_SELDESIGDLOG_H

#include "VRX_AutoContext.h"
#include "VRX_DatabaseRightsSource.h"
#include "VRX_IdMaps.h"
#include "VRX_TListBox.h"

class VRX_Database;

class VRX_SelDesigDlog {
public:
  explicit VRX_SelDesigDlog(VRX_Database &db);
  virtual ~VRX_SelDesigDlog();
  virtual VRX_TListBox<OVIAPI_xItemId> *GetDesignateList() = 0;

  /* The list from the caller's map, which is only read. */
  void PrepareDialog(VRX_XItemMap &candidates);
  /* The list from the users who granted the item the rights of the type. */
  void PrepareDialog(OVIAPI_xItemId &item, ESelectMode mode, ESelectType type);
  /* The id of the list's current row (row 0 when none is current). */
  void OnSelection();
  void GetOutput(OVIAPI_xItemId &chosen) const { chosen = mSelectedId; }

protected:
  /* Whether candidates are listed at all. */
  int ListsDesignates() const;
  void Fill(VRX_XItemMap &candidates);

  VRX_Database &mDB;
  OVIAPI_xItemId mSelectedId;     // the output; undefined before OnSelection
  VRX_AutoContext mWorkContext;   // the signed-in user's own context while alive
};

#endif

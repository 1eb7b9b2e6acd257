/* VRX_SelectNameDialog and VRX_ChooseGroupDialog: the logic of the two
** choosers the name entry opens when several users, resources or groups
** match. Each fills its list box from the caller's map of matches (not
** owned), one row per entry with the id as data, and selects row 0. The
** lists sort by text, so rows show in name order whatever the map order.
*/
#ifndef VRX_NAMECHOOSERS_H
#define VRX_NAMECHOOSERS_H

#include "VRX_IdMaps.h"
#include "VRX_TListBox.h"
#include "ovirecs.h"

class VRX_Database;

class VRX_SelectNameDialog {
public:
  explicit VRX_SelectNameDialog(VRX_Database &database);
  virtual ~VRX_SelectNameDialog();
  virtual VRX_TListBox<OVIAPI_xItemId> *GetNameTable() = 0;
  virtual void SetFocusOnList() = 0;

  /* Lists count entries of the matches from the first. */
  void SetInput(unsigned long count, VRX_XItemMap &matches);
  /* first 1: from the first entry; 0: empties the list and goes on from
  ** where the last walk stopped. */
  void FillNameTable(int first);

protected:
  VRX_Database &mDatabase;
  VRX_XItemMap *mMatches;     // the caller's; not owned
  unsigned long mListed;      // rows listed by the current fill
  unsigned long mToList;      // rows to list
  unsigned long mTotal;       // rows listed since construction
};

class VRX_ChooseGroupDialog {
public:
  explicit VRX_ChooseGroupDialog(VRX_Database &database);
  virtual ~VRX_ChooseGroupDialog();
  virtual VRX_TListBox<OVIAPI_xGroupId> *GetNameTable() = 0;
  virtual void SetFocusOnList() = 0;

  void SetInput(unsigned long count, VRX_XGroupMap &matches);
  void FillNameTable(int first);

protected:
  VRX_Database &mDatabase;
  VRX_XGroupMap *mMatches;    // the caller's; not owned
  unsigned long mListed;
  unsigned long mToList;
  unsigned long mTotal;
};

#endif

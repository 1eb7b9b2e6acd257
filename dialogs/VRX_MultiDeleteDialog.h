/* VRX_MultiDeleteDialog: choosing which instances of the selected entries
** to delete, and deleting them.
**
** The list shows each selected entry: a single entry as one row, a
** repeating one as a header (null event id, its own row index as instance
** number) followed by all its instances in start order. Selecting a header
** selects its instances and the last instance selected selects the header;
** deselecting either deselects the other. Delete puts the selected
** instances into the caller's set, Delete All every listed instance; header
** rows never go into the set.
**
** DeleteInstSet deletes a set: the whole event with one call when the set
** holds exactly its instances, else each instance by itself. The cache
** marks them deleted before each server call; when a call fails they are
** refreshed from the server as modified, so the views keep what still
** exists. The views are refreshed at the end, also after a failure.
*/
#ifndef VRX_MULTIDELETEDIALOG_H
#define VRX_MULTIDELETEDIALOG_H

#include <vector>

#include "VRX_IdSets.h"
#include "VRX_TIconArrayListBox.h"
#include "VRX_String.h"

class VRX_Database;

int EvInstIDCompareByTime(const void *, const void *, unsigned long);
int EvInstCompareByTime(const void *a, const void *b, unsigned long);

class VRX_MultiDeleteDialog {
public:
  explicit VRX_MultiDeleteDialog(VRX_Database &database);
  virtual ~VRX_MultiDeleteDialog();
  virtual VRX_TIconArrayListBox<OVIAPI_xInstanceId> *GetListBox() = 0;
  virtual int ShowCaution(unsigned short textId) = 0;
  virtual void EnableDeleteButton() = 0;
  virtual void DisableDeleteButton() = 0;

  /* Fills the list; true when the dialog is needed (several instances, or
  ** one of a repeating entry). Empties the set. */
  int InitDialog(VRX_XEvInstMap *selected, VRX_XEvInstSet *chosen);
  int InitDialog(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet *chosen);
  int OnDelete();
  int OnDeleteAll();
  void OnSelectionChanged(int initial);
  void GetInstanceTitle(const OVIAPI_xInstanceId &instance, VRX_String &title);
  static unsigned short GetEventIconID(unsigned short eventClass, int repeating);

  static void DeleteInstSet(VRX_XEvInstSet &set);
  static void DeleteInstSet(VRX_Database &database, VRX_XEvInstSet &set);
  static void DeleteInstance(const OVIAPI_xInstanceId &instance);
  static void DeleteInstance(VRX_Database &database, const OVIAPI_xInstanceId &instance);

protected:
  int IsRepeatingEvent(unsigned short row, VRX_TIconArrayListBox<OVIAPI_xInstanceId> &list);
  int IsInstanceOfRepeatingEvent(unsigned short row, VRX_TIconArrayListBox<OVIAPI_xInstanceId> &list);
  int RowHasChangedSelection(unsigned short row, VRX_TIconArrayListBox<OVIAPI_xInstanceId> &list);
  int FindRepeatingEventForInstance(unsigned short row, VRX_TIconArrayListBox<OVIAPI_xInstanceId> &list,
                                    unsigned short &header);
  void SelectRepeatingEvent(int select, unsigned short header, VRX_TIconArrayListBox<OVIAPI_xInstanceId> &list);
  void SelectInstances(int select, unsigned short header, VRX_TIconArrayListBox<OVIAPI_xInstanceId> &list);
  int AllInstancesAreSelected(unsigned short header, VRX_TIconArrayListBox<OVIAPI_xInstanceId> &list);

  VRX_Database &mDatabase;
  VRX_XEvInstSet *mInstSet = nullptr;
  std::vector<U32> mRowSelected;
};

#endif

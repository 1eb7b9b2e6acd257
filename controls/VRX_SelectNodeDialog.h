/* VRX_SelectNodeDialog: the logic of the node chooser. The node list holds
** per element an alias text (33 bytes, the first 32 compared) and the
** node id (16 bits). A node with aliases is offered only under them: an
** element whose alias is the node's own number in decimal is left out
** when the server knows aliases for that node. */
#ifndef VRX_SELECTNODEDIALOG_H
#define VRX_SELECTNODEDIALOG_H

#include "VRX_TListBox.h"
#include "morvane/list.h"

class VRX_Database;

class VRX_SelectNodeDialog {
public:
  explicit VRX_SelectNodeDialog(VRX_Database &database);
  virtual ~VRX_SelectNodeDialog();
  virtual VRX_TListBox<unsigned long> *GetNodeTable() = 0;

  /* Fills the list; a failed read of the list throws 1003 (module
  ** "VRX_SelectNodeDialog", label 10 for the first element, 20 after). */
  void SetInput(HLIST nodes);

protected:
  /* The number of aliases the server knows for the node. */
  virtual unsigned long DoCountNodeAliases(unsigned short node);

  VRX_Database &mDatabase;
};

#endif

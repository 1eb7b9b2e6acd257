/* What the item cache tells the open data views. The view framework
** installs its notifier at start-up; until then notices go nowhere.
**
** Data-type mask: 1 events, 2 tasks, 4 address-book entries, 8 address
** books. A null view means every view.
*/
#ifndef VRX_DATANOTIFIER_H
#define VRX_DATANOTIFIER_H

#include "morvane/defs.h"

class VRX_DataView;
class VRX_DataFrame;

enum { VRD_DATA_EVENTS = 1, VRD_DATA_TASKS = 2, VRD_DATA_ENTRIES = 4, VRD_DATA_BOOKS = 8 };

class VRX_DataNotifier {
public:
  virtual ~VRX_DataNotifier();
  virtual void NotifyModifications(VRX_DataView *view, U32 mask) = 0;
  virtual void NotifyModifications(VRX_DataFrame &frame, U32 mask) = 0;
  virtual void NotifyPreGlobalRefresh() = 0;
  virtual void NotifyGlobalRefresh() = 0;
  virtual void NotifyAddressBookRefresh() = 0;
};

/* Installs the notifier (null removes it); the caller keeps ownership. */
void VRX_SetDataNotifier(VRX_DataNotifier *notifier);
VRX_DataNotifier *VRX_GetDataNotifier();

#endif

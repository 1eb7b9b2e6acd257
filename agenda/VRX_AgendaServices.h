/* What the time grids need of the event editor (the registry of open event
** windows) and of the entry operations (deleting a set of instances),
** behind one interface that those layers install at start-up.
**
** Until one is installed the defaults hold: no event window is open, and a
** set of instances is deleted here with the least the grid needs: each
** event whose every instance is in the set goes whole, the other instances
** one by one; the cached occurrences are marked deleted after each write
** that succeeded. A failed write throws (1003) and leaves the rest of the
** set undeleted.
*/
#ifndef VRX_AGENDASERVICES_H
#define VRX_AGENDASERVICES_H

#include "VRX_IdMaps.h"
#include "ovitypes.h"

class VRX_Database;

class VRX_AgendaServices {
public:
  virtual ~VRX_AgendaServices();
  /* Whether an event window is open for the event, its owner, the working
  ** item and the agenda item. */
  virtual bool IsEventEditorOpen(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &owner,
                                 const OVIAPI_xItemId &working, const OVIAPI_xItemId &agenda);
  /* Deletes the instances on the server and marks them in the item cache;
  ** the caller tells the views. */
  virtual void DeleteInstSet(VRX_Database &db, VRX_XEvInstSet &instances);
};

/* Installs the services (null restores the defaults); the caller keeps them. */
void VRX_SetAgendaServices(VRX_AgendaServices *services);
/* The installed services, or the defaults. Never null. */
VRX_AgendaServices &VRX_GetAgendaServices();

#endif

/* The item cache's one call into the dialogs: listing the users whose
** agendas a download could not reach. The dialog layer installs the hook
** at start-up; until then the list is not shown (the download still
** answers the failure). */
#ifndef VRX_SHAREDDATAHOOKS_H
#define VRX_SHAREDDATAHOOKS_H

#include "VRX_IdSets.h"

class VRX_Database;

class VRX_UsersListHook {
public:
  virtual ~VRX_UsersListHook();
  /* Shows the users of the set in a modal list headed by the text of the
  ** string id messageId. */
  virtual void CCL_Display(VRX_Database &db, VRX_XItemSet &users, unsigned short titleId,
                           unsigned short messageId) = 0;
};

/* Installs the hook (null removes it); the caller keeps ownership. */
void VRX_SetUsersListHook(VRX_UsersListHook *hook);
VRX_UsersListHook *VRX_GetUsersListHook();

#endif

/* Invitee filters: an invitee whose scheduling record (type 6) towards the
** inviter, or failing that its default record, has bit 1 of Field1 set
** refuses invitations from the inviter. The filters move refused invitees
** into a second collection. A failed read other than "no such record" is
** raised by the database object (1003).
**
** The forms without an inviter invite as the item the user works for: the
** signed-in user, or the viewed item while working as its designate (the
** database's item cache). Without a cache or a working item nobody is
** refused. */
#ifndef VRX_INVITEEFILTER_H
#define VRX_INVITEEFILTER_H

#include "VRX_IdMaps.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Database;

class VRX_UnableToInviteDialog {
public:
  static bool CannotBeInvited(VRX_Database &db, const OVIAPI_xItemId &invitee);
  static bool FilterDisallowedInvitees(VRX_Database &db, HLIST invitees, VRX_XItemMap &refused);
  static bool FilterDisallowedInvitees(VRX_Database &db, VRX_XItemMap &invitees, VRX_XItemMap &refused);
  static bool FilterDisallowedInvitees(VRX_Database &db, VRX_XItemSet &invitees, VRX_XItemSet &refused);

  static bool CannotBeInvited(VRX_Database &db, const OVIAPI_xItemId &invitee, const OVIAPI_xItemId &inviter);
  /* Each answers whether an invitee was refused; refused is emptied first. */
  static bool FilterDisallowedInvitees(VRX_Database &db, VRX_XItemMap &invitees, VRX_XItemMap &refused,
                                       const OVIAPI_xItemId &inviter);
  static bool FilterDisallowedInvitees(VRX_Database &db, VRX_XItemSet &invitees, VRX_XItemSet &refused,
                                       const OVIAPI_xItemId &inviter);
  /* A list of item ids with their records. */
  static bool FilterDisallowedInvitees(VRX_Database &db, HLIST invitees, VRX_XItemMap &refused,
                                       const OVIAPI_xItemId &inviter);

private:
  /* The item the user works for; false when there is none. */
  static bool WorkingItem(VRX_Database &db, OVIAPI_xItemId &item);
};

#endif

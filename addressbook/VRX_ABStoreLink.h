/* VRX_ABStoreLink: the address-book store's connection, made once the
** calendar is signed in. The books live in the local store of the off-line
** directory on line and off line: off line on the calendar's own session,
** on line on a session of their own that the off-line subsystem makes
** (VRX_OfflineService::ConnectAddressBooks). Nothing is asked of the user;
** a store that cannot be reached leaves the address-book commands
** insensitive. */
#ifndef VRX_ABSTORELINK_H
#define VRX_ABSTORELINK_H

class VRX_Database;

class VRX_ABStoreLink {
public:
  /* 1 when the address-book functions are available afterwards. */
  static int Connect(VRX_Database &db);
};

#endif

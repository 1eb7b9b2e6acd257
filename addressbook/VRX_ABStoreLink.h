/* VRX_ABStoreLink: the address-book store's connection, made once the
** calendar is signed in. The address-book calls share the calendar's
** session: on line the server's, so every user of the node sees its
** public books and their own (books are listed, made, changed and deleted
** there; the server API selects no entries on line), off line the local
** store's. Nothing is asked of the user; a store that cannot be reached
** leaves the address-book commands insensitive. */
#ifndef VRX_ABSTORELINK_H
#define VRX_ABSTORELINK_H

class VRX_Database;

class VRX_ABStoreLink {
public:
  /* 1 when the address-book functions are available afterwards. */
  static int Connect(VRX_Database &db);
};

#endif

/* VRX_ABStoreKeep: the address books kept across something that may leave
** them closed (a switch of the connection, the upload on the way): made
** before it, Restore() after it connects them again through the off-line
** service when they were available before, the user is still signed in and
** they are not now. Whoever calls Restore() tells the user when it fails
** and sets the windows' commands after it. */
#ifndef VRX_ABSTOREKEEP_H
#define VRX_ABSTOREKEEP_H

class VRX_Database;

class VRX_ABStoreKeep {
public:
  explicit VRX_ABStoreKeep(VRX_Database &db);
  /* 0 when the books were available before and could not be connected
  ** again; else 1. */
  int Restore();

private:
  VRX_Database &mDB;
  bool mHad;
};

#endif

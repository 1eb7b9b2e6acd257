/* VRX_ABStoreConnect: the address-book session on the local store of the
** off-line directory, made once the calendar is signed in, on line or off
** line, and made again after anything that replaced or moved the files.
**
** Off line the calendar's own session on the store serves the books. On
** line the books get a session of their own on the store's files, signed
** in as the user with the password of the sign-in.
**
** A USER WITHOUT A STORE
**   gets one, made as the download makes a new one (the owner's record and
**   the hash of the password), which starts with a copy of the books the
**   user may open on the server (their own and the public ones, with their
**   entries), so that those books are there from the first sign-in on. The
**   store is marked as holding no agenda (LST_BooksOnlySet) until a
**   download merges into it, which keeps its books.
**
** A STORE OF SOMEONE ELSE
**   (another user, another server, the stand-alone owner of a local
**   configuration) is never touched: the books stay unavailable, their
**   commands insensitive, until the user's own store is there (a download
**   that replaces it asks first).
**
** VRX_ABStoreHold closes the books' own session while something else
** writes or replaces the store's files (a download, an upload, the switch
** of the connection) and connects the books again at its end. A hold that
** keeps the sign-in (the download's) lets the reconnection resume the
** session signed in as before when the new files are still the user's,
** instead of checking the password against the stored hash again. */
#ifndef VRX_ABSTORECONNECT_H
#define VRX_ABSTORECONNECT_H

class VRX_ConnectionSwitch;
class VRX_Database;
class VRX_LSTHooks;

class VRX_ABStoreConnect {
public:
  VRX_ABStoreConnect(VRX_Database &db, VRX_LSTHooks &hooks, VRX_ConnectionSwitch &store)
      : mDB(db), mHooks(hooks), mStore(store)
  {
  }
  /* 1 when the address-book functions are available afterwards. Failures
  ** to reach the store leave them off and are not raised. */
  int Connect();
  /* The books the user may open on the server, with their entries, into
  ** the store the address-book session is on (their ids kept); the number
  ** of books copied. */
  int CopyServerBooks();

private:
  int ConnectOnline();

  VRX_Database &mDB;
  VRX_LSTHooks &mHooks;
  VRX_ConnectionSwitch &mStore;
};

class VRX_ABStoreHold {
public:
  typedef int (*Reconnect)(VRX_Database &db);
  /* Closes the address-book connection when there is one; with keepSignIn
  ** the data layer keeps that it was signed in (VRX_Database::SuspendAB). */
  VRX_ABStoreHold(VRX_Database &db, Reconnect reconnect, bool keepSignIn = false);
  /* Connects the books again when they were connected. */
  ~VRX_ABStoreHold();
  VRX_ABStoreHold(const VRX_ABStoreHold &) = delete;
  VRX_ABStoreHold &operator=(const VRX_ABStoreHold &) = delete;

private:
  VRX_Database &mDB;
  Reconnect mReconnect;
  bool mHeld = false;
};

#endif

#include "VRX_ABStoreConnect.h"

#include <string.h>

#include "VRX_ConnectionSwitch.h"
#include "VRX_Database.h"
#include "VRX_HeldPassword.h"
#include "VRX_LSTHooks.h"
#include "apiabentry.h"
#include "apiabook.h"
#include "baseaccess.h"
#include "lstcodes.h"
#include "lstcreate.h"
#include "lststore.h"
#include "oviapi37.h"

namespace {
// The store's selection of the books the user may open: own 1, public 2.
const U32 kOpenableBooks = 1 | 2;
const U32 kMostBooks = 1000, kMostEntries = 100000, kEntryPage = 200;


void Disconnect(VRX_Database &db)
{
  try {
    db.HostDisconnectAB();
  } catch (int) {
  }
}

/* The book's entries on the server into the store, ids and fields kept;
** the server sends neither the book nor the owner of an entry. */
void CopyEntries(BaseAccess *server, BaseAccess *store, const OVIAPI_AddressBook &book)
{
  VRX_ABAutoSet set(server);
  U32 count = 0;
  U8 more = 0;
  const OVIAPI_Date anyBirthday = {0, 0, 0};
  if (do_ABEntrySelect(server->trh, 0, 0, book.xABId, anyBirthday, 0, 0, nullptr, kMostEntries, 0, 0, 0,
                       set.GetSetIdAddress(), &count, &more) != 0 ||
      count == 0)
    return;
  for (U32 mode = 1;; mode = 2) {
    HLIST page = nullptr;
    more = 0;
    ERRCODE rc = do_ABEntryEnum(server->trh, mode, 0, set.GetSetId(), kEntryPage, &page, &more);
    U32 got = 0;
    OVIAPI_xFHId key;
    OVIAPI_AddressBookEntry entry;
    for (ERRCODE r = rc == 0 && page ? MV_ListGetFirst(page, &key, &entry) : 1; r == 0;
         r = MV_ListGetNext(page, &key, &entry)) {
      entry.xABId = book.xABId;
      entry.xOwnerId = book.xOwner;
      LST_ABEntryAddOrUpdate(store, LST_MODE_ADD, &entry);
      got++;
    }
    if (page) MV_ListDestroy(&page);
    if (rc != 0 || !more || got == 0) return;
  }
}
}  // namespace

int VRX_ABStoreConnect::Connect()
{
  if (mDB.ABFunctionsEnabled()) return 1;
  if (mDB.GetState() < 3) return 0;
  if (!mDB.IsOnline()) {
    mDB.HostConnectABFromLST();
    return mDB.ABFunctionsEnabled();
  }
  try {
    return ConnectOnline();
  } catch (int) {
    Disconnect(mDB);
    return 0;
  }
}

int VRX_ABStoreConnect::ConnectOnline()
{
  bool made = false;
  if (!mHooks.FileExists(mHooks.DataFileName(0))) {
    // An index without its data file is a damaged store, left to the checks.
    if (mHooks.FileExists(mHooks.IndexFileName(0))) return 0;
    mHooks.CreateLSTFiles();
    made = true;
  }
  VRX_String host, alias;
  mDB.GetHostAndNodeAlias(host, alias);
  const OVIAPI_xItemId user = mDB.GetCurrentItemId();
  if (!mStore.IsLSTOwner(user, host, 0)) return 0;
  const VRX_HeldPassword password(mDB);
  mDB.HostConnectAB();
  mDB.LoginAB(user, password.Text());
  if (made) {
    // Until a download writes it, the store holds no agenda: going off line
    // offers the download as without a store.
    LST_BooksOnlySet(mDB.GetABSession(), 1);
    CopyServerBooks();
  }
  return mDB.ABFunctionsEnabled();
}

int VRX_ABStoreConnect::CopyServerBooks()
{
  BaseAccess *server = mDB.GetSession(), *store = mDB.GetABSession();
  if (server == nullptr || store == nullptr || server == store || !mDB.IsOnline() || server->trh == nullptr) return 0;
  HLIST books = nullptr;
  {
    VRX_ABAutoSet set(server);
    U32 count = 0;
    U8 more = 0;
    if (AddressBookSelect(server, 0, mDB.GetCurrentItemId().NodeId, "*", kOpenableBooks, 0, kMostBooks,
                          set.GetSetIdAddress(), &count, &more) != 0 ||
        count == 0)
      return 0;
    if (AddressBookEnum(server, 1, 0, set.GetSetId(), count, &books, &more) != 0) {
      if (books) MV_ListDestroy(&books);
      return 0;
    }
  }
  int copied = 0;
  OVIAPI_xAddressBookId id;
  OVIAPI_AddressBook book;
  for (ERRCODE rc = books ? MV_ListGetFirst(books, &id, &book) : 1; rc == 0; rc = MV_ListGetNext(books, &id, &book)) {
    if (LST_AddressBookAddOrUpdate(store, LST_MODE_ADD, &book) != 0) continue;
    CopyEntries(server, store, book);
    copied++;
  }
  if (books) MV_ListDestroy(&books);
  return copied;
}

// ---- VRX_ABStoreHold ----

VRX_ABStoreHold::VRX_ABStoreHold(VRX_Database &db, Reconnect reconnect, bool keepSignIn)
    : mDB(db), mReconnect(reconnect)
{
  if (!db.ABFunctionsEnabled()) return;
  mHeld = true;
  if (!keepSignIn) {
    Disconnect(db);
    return;
  }
  try {
    db.SuspendAB();
  } catch (int) {
    Disconnect(db);
  }
}

VRX_ABStoreHold::~VRX_ABStoreHold()
{
  if (!mHeld || mReconnect == nullptr) return;
  try {
    mReconnect(mDB);
  } catch (...) {
  }
}

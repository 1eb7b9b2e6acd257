/* A user's address books on the stand-in server through a session of the
** test's own: the books by name, and an entry of a book found by its last
** name and written back with the fields a function fills (the seed gives
** an entry only its names, company, city and business number). */
#ifndef HV_TESTS_E2E_SERVER_BOOKS_H
#define HV_TESTS_E2E_SERVER_BOOKS_H

#include "e2e/server_records.h"
#include "apiabentry.h"
#include "apiabook.h"
#include "apisession.h"
#include "baseaccess.h"
#include "serverapi.h"

#include "e2e/local_store_session.h"
#include "support/calserver_node.h"

#include <string.h>

#include <map>
#include <string>

namespace e2e {

/* rc the first failure (later calls then do nothing). */
struct ServerBooks {
  BaseAccess *ba = nullptr;
  ERRCODE rc = 0;
  OVIAPI_xItemId who;
  ServerBooks(const hvtest::CalServerNode &server, OVIAPI_xItemId user, const char *password) : who(user)
  {
    U16 node = who.NodeId;
    rc = SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server.profilePath.c_str(), "MVSCHED", nullptr);
    if (rc == 0) rc = SchedBaseOpenForItem(ba, &who, password, 0);
  }
  ~ServerBooks()
  {
    if (ba) SchedBaseClose(&ba);
  }
  std::map<std::string, OVIAPI_AddressBook> Books()
  {
    if (rc != 0) return {};
    return BooksOn(ba, who.NodeId);
  }
  /* The book's one entry of that last name, changed by the function and
  ** written back whole; rc an error when there is none or more. */
  template <typename F>
  void Change(const OVIAPI_AddressBook &book, const char *last, F change)
  {
    if (rc != 0) return;
    U32 set = 0, count = 0;
    U8 more = 0;
    const OVIAPI_Date anyBirthday = {0, 0, 0};
    rc = do_ABEntrySelect(ba->trh, 0, 0, book.xABId, anyBirthday, 0, 0, nullptr, 1000, 0, 0, 0, &set, &count, &more);
    HLIST list = nullptr;
    if (rc == 0 && count > 0) rc = do_ABEntryEnum(ba->trh, 1, 0, set, 1000, &list, &more);
    OVIAPI_AddressBookEntry found;
    int matches = 0;
    OVIAPI_xFHId key;
    OVIAPI_AddressBookEntry e;
    for (ERRCODE lr = rc == 0 && list ? MV_ListGetFirst(list, &key, &e) : 1; lr == 0; lr = MV_ListGetNext(list, &key, &e))
      if (strcmp(e.LastName, last) == 0) found = e, matches++;
    if (list) MV_ListDestroy(&list);
    SetDeleteById(ba, 0, set);
    if (rc != 0) return;
    if (matches != 1) {
      rc = OVI_E_BADARG;
      return;
    }
    // the server sends neither the book nor the owner of an entry
    found.xABId = book.xABId;
    found.xOwnerId = book.xOwner;
    change(found);
    rc = ABEntryUpdate(ba, 0, &found, nullptr);
  }
};

}  // namespace e2e

#endif

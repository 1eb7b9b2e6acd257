/* The import tests' view of a book in the store: a personal book made for
** them, its entries sorted by last name, and one entry's texts by field id. */
#ifndef HV_TESTS_EXCHANGE_IMPORT_BOOK_ENTRIES_H
#define HV_TESTS_EXCHANGE_IMPORT_BOOK_ENTRIES_H

#include <string.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "VRX_ABRec.h"
#include "VRX_Database.h"

/* A personal book of the owner, named name, in the store of the signed-in
** database, which is also the address-book store. */
inline OVIAPI_xAddressBookId PersonalBook(VRX_Database &db, const OVIAPI_xItemId &owner, const char *name)
{
  db.HostConnectABFromLST();
  OVIAPI_AddressBook b;
  memset(&b, 0, sizeof b);
  strcpy(b.Name, name);
  b.Security = 2;
  b.xOwner = owner;
  OVIAPI_xAddressBookId book = {0, 0};
  db.AddressBookCreate(0, b, book);
  return book;
}

inline std::vector<OVIAPI_AddressBookEntry> BookEntries(VRX_Database &db, const OVIAPI_xAddressBookId &book)
{
  std::vector<OVIAPI_AddressBookEntry> out;
  VRX_ABAutoSet set(db.GetABSession());
  U32 count = 0;
  int more = 0;
  OVIAPI_xFHId last;
  memset(&last, 0, sizeof last);
  OVIAPI_xAddressBookId which = book;
  db.ABEntrySelect(0, which, 0, nullptr, VRX_String("*"), 1000, 14, nullptr, &last, set, count, more);
  if (count == 0) return out;
  VRX_XABRecMap map;
  int end = 0;
  db.EnumerateABEntries(set, 1, map, end, count);
  OVIAPI_xFHId id;
  OVIAPI_AddressBookEntry e;
  for (bool ok = map.GetFirst(id, e); ok; ok = map.GetNext(id, e)) out.push_back(e);
  std::sort(out.begin(), out.end(), [](const OVIAPI_AddressBookEntry &a, const OVIAPI_AddressBookEntry &b) {
    return strcmp(a.LastName, b.LastName) < 0;
  });
  return out;
}

inline std::map<U32, std::string> EntryTexts(VRX_Database &db, const OVIAPI_xAddressBookId &book,
                                             const OVIAPI_AddressBookEntry &e)
{
  VRX_ABRec rec(book, db, e);
  char **texts = nullptr;
  rec.Get(texts);
  std::map<U32, std::string> out;
  for (U16 row = 1; row <= VRX_ABRec::GetNumABFields(); row++)
    if (texts && texts[row - 1] && texts[row - 1][0]) out[VRX_ABRec::GetIndexedFieldId(row)] = texts[row - 1];
  VRX_ABRec::FreeFieldArray(texts);
  return out;
}

#endif

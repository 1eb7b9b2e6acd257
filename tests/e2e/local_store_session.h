/* demo's local store read and written through a session of the test's
** own: books and entries made, the books listed, a book's entries found by
** the store's entry search; and the fields of an entry that a vCard
** carries, by name, to compare a copy with its original. */
#ifndef HV_TESTS_E2E_LOCAL_STORE_SESSION_H
#define HV_TESTS_E2E_LOCAL_STORE_SESSION_H

#include "e2e/server_records.h"
#include "apiabentry.h"
#include "apiabook.h"
#include "apiselect.h"
#include "apisession.h"
#include "serverapi.h"

#include <string.h>

#include <map>
#include <string>

namespace e2e {

inline std::string Phone(const OVIAPI_Telephone &t) { return std::string(t.Country) + "|" + t.Area + "|" + t.Phone; }
inline std::string Place(const OVIAPI_StreetAddress &a)
{
  return std::string(a.Address) + "|" + a.City + "|" + a.State + "|" + a.Zip + "|" + a.Country;
}
inline std::string Day(const OVIAPI_Date &d)
{
  return std::to_string(d.Year) + "-" + std::to_string(d.Month + 1) + "-" + std::to_string(d.Day);
}

/* The fields of an entry that a card carries, by name. */
inline std::map<std::string, std::string> Fields(const OVIAPI_AddressBookEntry &e)
{
  const OVIAPI_TelephoneNumbers &p = e.PhoneNumbers;
  const OVIAPI_BusinessInfo &b = e.BusinessInfo;
  return {{"last name", e.LastName},
          {"first name", e.FirstName},
          {"alias", e.AliasName},
          {"salutation", e.Dear},
          {"security", std::to_string(e.Security)},
          {"relationship", std::to_string(e.RelationshipType)},
          {"birthday", Day(e.PersonalInfo.BirthDay)},
          {"anniversary", Day(e.PersonalInfo.Anniversary)},
          {"spouse", e.PersonalInfo.SpouseName},
          {"user fields", std::string(e.User1) + "|" + e.User2 + "|" + e.User3 + "|" + e.User4},
          {"home address", Place(e.HomeAddress)},
          {"business address", Place(e.BusinessAddress)},
          {"job", std::string(b.JobTitle) + "|" + b.Company + "|" + b.Department + "|" + b.Office},
          {"business phone", Phone(p.Business) + "|" + p.Extension},
          {"home phone", Phone(p.Home)},
          {"mobile phone", Phone(p.Mobile)},
          {"fax", Phone(p.Fax)},
          {"e-mail", std::string(e.EMAddress1) + "|" + e.EMAddress2},
          {"web page", std::string(e.WebPage1) + "|" + e.WebPage2}};
}

/* The books of the node that the session may open (its own and the
** public ones), by name. */
inline std::map<std::string, OVIAPI_AddressBook> BooksOn(BaseAccess *ba, U16 node)
{
  std::map<std::string, OVIAPI_AddressBook> out;
  U32 set = 0, count = 0;
  U8 flag = 0;
  if (AddressBookSelect(ba, 0, node, "*", 3, 0, 100, &set, &count, &flag) != 0) return out;
  HLIST list = nullptr;
  U8 more = 0;
  if (count > 0 && AddressBookEnum(ba, 1, 0, set, 100, &list, &more) == 0) {
    OVIAPI_xAddressBookId id;
    OVIAPI_AddressBook b;
    for (ERRCODE lr = MV_ListGetFirst(list, &id, &b); lr == 0; lr = MV_ListGetNext(list, &id, &b)) out[b.Name] = b;
  }
  if (list) MV_ListDestroy(&list);
  SetDeleteById(ba, 0, set);
  return out;
}

/* The store of the two files, opened on its owner's node and signed in
** as its owner; rc the first failure (later calls then do nothing). */
struct StoreSession {
  BaseAccess *ba = nullptr;
  ERRCODE rc = 0;
  OVIAPI_xItemId owner;
  StoreSession(const std::string &data, const std::string &index, OVIAPI_xItemId who, const char *password)
      : owner(who)
  {
    rc = ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str());
    U16 node = owner.NodeId;
    if (rc == 0) rc = BaseOpen(ba, 1, &node);
    if (rc == 0) rc = SchedBaseOpenForItem(ba, &owner, password, 1);
  }
  ~StoreSession()
  {
    if (ba) DisconnectFromLst(&ba);
  }
  OVIAPI_xAddressBookId Book(const char *name)
  {
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, name);
    b.Security = 2;
    b.xOwner = b.xCreator = owner;
    OVIAPI_xAddressBookId id = {0, 0};
    if (rc == 0) rc = AddressBookCreate(ba, 0, &id, &b);
    return id;
  }
  /* An entry with its names, company and business number; more fields
  ** filled by the caller's function. */
  template <typename F>
  void Entry(OVIAPI_xAddressBookId book, const char *last, const char *first, const char *company, const char *phone,
             F more)
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, last);
    strcpy(e.FirstName, first);
    strcpy(e.BusinessInfo.Company, company);
    strcpy(e.PhoneNumbers.Business.Phone, phone);
    more(e);
    e.xABId = book;
    e.xOwnerId = owner;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    if (rc == 0) rc = ABEntryCreate(ba, 0, &e, nullptr, &id);
  }
  /* The books of the owner's node by name. */
  std::map<std::string, OVIAPI_xAddressBookId> Books()
  {
    std::map<std::string, OVIAPI_xAddressBookId> out;
    for (const auto &b : BooksOn(ba, owner.NodeId)) out[b.first] = b.second.xABId;
    return out;
  }
  /* An entry's stream of that kind (0 general notes, 2 picture, 3 personal
  ** notes); empty when it has none. */
  std::string Stream(const OVIAPI_AddressBookEntry &e, U8 kind)
  {
    U32 size = 0;
    if (ABEntryStreamSizeGet(ba, 0, kind, &e.xFHId, &size) != 0 || size == 0) return "";
    std::string text(size + 1, '\0');
    U32 length = 0;
    if (ABEntryStreamGet(ba, 0, kind, &e.xFHId, &text[0], size + 1, &length) != 0) return "";
    text.resize(strnlen(text.c_str(), length));
    return text;
  }
  /* The entries of a book by last name, as the store's entry search finds them. */
  std::multimap<std::string, OVIAPI_AddressBookEntry> Entries(OVIAPI_xAddressBookId book)
  {
    std::multimap<std::string, OVIAPI_AddressBookEntry> out;
    U32 set = 0, count = 0;
    U8 limit = 0;
    if (ABEntrySelect(ba, 0, book, 0, "*", nullptr, 1000, 14, nullptr, nullptr, &set, &count, &limit) != 0) return out;
    HLIST list = nullptr;
    U8 more = 0;
    if (count > 0 && ABEntryEnum(ba, 1, 0, set, 100, &list, &more) == 0) {
      OVIAPI_xFHId id;
      OVIAPI_AddressBookEntry e;
      for (ERRCODE lr = MV_ListGetFirst(list, &id, &e); lr == 0; lr = MV_ListGetNext(list, &id, &e))
        out.insert({e.LastName, e});
    }
    if (list) MV_ListDestroy(&list);
    SetDeleteById(ba, 0, set);
    return out;
  }
};

}  // namespace e2e

#endif

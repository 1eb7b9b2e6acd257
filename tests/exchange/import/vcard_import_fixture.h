/* The vCard import the user runs, into a personal book of a signed-in
** local store: its questions, errors and warnings kept, the book's entries
** and their texts by field id read back. */
#ifndef HV_TESTS_EXCHANGE_IMPORT_VCARD_IMPORT_FIXTURE_H
#define HV_TESTS_EXCHANGE_IMPORT_VCARD_IMPORT_FIXTURE_H

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "VRX_ImportVCard.h"
#include "book_entries.h"
#include "dbtest.h"

struct Import : VRX_ImportVCard {
  using VRX_ImportVCard::VRX_ImportVCard;
  std::vector<std::string> questions, errors, warnings;
  int answer = 1;
  int AskYesNo(const VRX_String &q) override
  {
    questions.push_back(q.GetText());
    return answer;
  }
  void ShowError(const VRX_String &m) override { errors.push_back(m.GetText()); }
  void ShowWarning(const VRX_String &m) override { warnings.push_back(m.GetText()); }
};

inline std::string Card(const char *last, const char *first)
{
  return std::string("BEGIN:VCARD\r\nVERSION:2.1\r\nN:") + last + ";" + first + "\r\nEND:VCARD\r\n";
}

struct VCardImportTest : ::testing::Test {
  CountingHooks hooks;
  SignedIn s;
  OVIAPI_xAddressBookId book = {0, 0};
  VCardImportTest()
  {
    VRX_SetAppHooks(&hooks);
    s.BuildZones();
    book = PersonalBook(s.db, s.store.owner, "Cards");
  }
  ~VCardImportTest() override { VRX_SetAppHooks(nullptr); }
  /* Room for n more personal entries. */
  void Room(U32 n) { s.db.mMaxPersABEntries = static_cast<U32>(Entries().size()) + n; }
  std::vector<OVIAPI_AddressBookEntry> Entries() { return BookEntries(s.db, book); }
  std::map<U32, std::string> Texts(const OVIAPI_AddressBookEntry &e) { return EntryTexts(s.db, book, e); }
  std::vector<std::string> Names()
  {
    std::vector<std::string> out;
    for (const OVIAPI_AddressBookEntry &e : Entries()) out.push_back(std::string(e.LastName) + "," + e.FirstName);
    return out;
  }
};

#endif

/* The delimited address-book import's tests over a book of a signed-in
** local store: the import and our own export with their progress dialogs'
** loops run without the dialog, and the fixture that makes books, maps
** columns, writes files and reads the entries back. */
#ifndef HV_TESTS_EXCHANGE_IMPORT_ABIMPORT_FIXTURE_H
#define HV_TESTS_EXCHANGE_IMPORT_ABIMPORT_FIXTURE_H

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_ExportAddressBook.h"
#include "VRX_ImportAB.h"
#include "VRX_ProgressDlog.h"
#include "book_entries.h"
#include "dbtest.h"
#include "exchange/export/export_env.h"
#include "exchange/import/import_env.h"

namespace abimporttest {

/* The progress dialog's loop without the dialog. */
struct Import : VRX_ImportAB {
  using VRX_ImportAB::VRX_ImportAB;
  int steps = 0;
  int failAt = 0;   // the entry whose creation fails (0: none)
  int stopAfter = -1;   // steps before the user stops the run (-1: never)
  void RunProgress() override
  {
    while (steps != stopAfter && ImportOneEntryProc(nullptr, this) == 0) steps++;
  }
  void CreateABRecord() override
  {
    if (failAt != 0 && GetImported() == static_cast<U32>(failAt)) throw 1003;
    VRX_ImportAB::CreateABRecord();
  }
};

/* Our own delimited export, its progress dialog's loop without the dialog. */
struct ExportAB : VRX_ExportAB {
  using VRX_ExportAB::VRX_ExportAB;
  bool RunProgress() override
  {
    while (ExportOneChunkProc(nullptr, this) == 0) {}
    return true;
  }
};

struct ABImportTest : ::testing::Test {
  CountingHooks hooks;
  importtest::Prompts shown;   // what the imports told
  SignedIn s;
  OVIAPI_xAddressBookId book = {0, 0};
  std::vector<U32> ids;
  VRX_TransferABSettings settings = {};
  ABImportTest()
  {
    VRX_SetAppHooks(&hooks);
    s.BuildZones();
    s.db.HostConnectABFromLST();
    FreshBook("Imported");
    settings.owner = s.store.owner;
  }
  /* A new empty book, the one imported into from now on. */
  void FreshBook(const std::string &name)
  {
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    snprintf(b.Name, sizeof b.Name, "%s", name.c_str());
    b.Security = 2;
    b.xOwner = s.store.owner;
    s.db.AddressBookCreate(0, b, book);
    settings.book = book;
  }
  ~ABImportTest() override { VRX_SetAppHooks(nullptr); }
  void Map(std::vector<U32> columns)
  {
    ids = columns;
    ids.resize(kABImportColumns, 0);
    settings.columns = static_cast<U16>(columns.size());
    settings.fieldIds = ids.data();
  }
  std::string File(const std::string &bytes)
  {
    const std::string path = s.store.dir.File("book.csv");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  /* The book's entries, last name first. */
  std::vector<OVIAPI_AddressBookEntry> Entries() { return BookEntries(s.db, book); }
  /* One entry's texts in field-table order. */
  std::map<U32, std::string> Texts(const OVIAPI_AddressBookEntry &e) { return EntryTexts(s.db, book, e); }
  int Run(Import &imp) { return imp.InputEntries(); }
  /* A new entry of the book from field ids and texts. */
  void AddEntry(std::map<U32, std::string> fields)
  {
    std::vector<char *> texts(VRX_ABRec::GetNumABFields(), nullptr);
    for (auto &f : fields) texts.at(VRX_ABRec::FieldIdToArrayIndex(f.first) - 1) = &f.second[0];
    VRX_ABRec made(book, settings.owner, s.db, texts.data());
  }
  /* The book from through our own export into the file at path, then that
  ** file imported into a fresh book named into, with the same columns. */
  void ExportAndImport(const OVIAPI_xAddressBookId &from, char delimiter, const std::string &path,
                       const std::string &into)
  {
    settings.book = from;
    {
      exporttest::Prompts chosen;
      chosen.files = {path};
      ExportAB out(s.db, settings, delimiter);
      ASSERT_EQ(0u, out.OutputAddressBook(0));
    }
    FreshBook(into);
    shown.warnings.clear();
    VRX_String file(path.c_str());
    Import imp(s.db, file, delimiter, settings);
    ASSERT_EQ(Run(imp), 1);
  }
};

}  // namespace abimporttest

#endif

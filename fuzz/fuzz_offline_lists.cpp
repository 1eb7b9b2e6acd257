/* The off-line preference pages' lists in a user's profile: the people
** ("OFFLINEITEMS"), groups ("OFFLINEGROUPS") and address books
** ("OFFLINEADDRESSBOOKS") to take off line, each read by its page over a
** signed-in off-line store, as the configuration dialog shows them; the
** books' list, shown among the store's books, is written back as OK writes
** it and read again, which must give no book it did not hold. The text is
** the profile file. */
#include <stdint.h>

#include <string>

#include "VRX_Except.h"
#include "VRX_OPPageADBook.h"
#include "VRX_OPPageGroups.h"
#include "VRX_OPPagePR.h"
#include "fake_column_models.h"
#include "fake_models.h"
#include "offline_store.h"

namespace {

using namespace fuzzstore;

void Check(bool ok)
{
  if (!ok) __builtin_trap();
}

struct People : VRX_OPPagePR {
  using VRX_OPPagePR::VRX_OPPagePR;
  FakeList<OVIAPI_xItemId> list;
  VRX_TListBox<OVIAPI_xItemId> *GetList() override { return &list; }
  int DisplaySearchDialog(VRX_XItemMap &) override { return 0; }
  int DisplayGroupDialog(OVIAPI_xGroupId &) override { return 0; }
  void GetUserData() override { mRowCount = list.CountItems(); }
};

struct Groups : VRX_OPPageGroups {
  using VRX_OPPageGroups::VRX_OPPageGroups;
  FakeList<OVIAPI_xGroupId> list;
  VRX_TListBox<OVIAPI_xGroupId> *GetGroupTable() override { return &list; }
  int GetToggle(EToggle) override { return 0; }
  void SetToggle(EToggle, int) override {}
  void SetFiltersSensitive(int) override {}
  void SetDeleteSensitive(int) override {}
};

struct Books : VRX_OPPageADBook {
  FakeColumnList<OVIAPI_xAddressBookId> list;
  explicit Books(VRX_Database &db) : VRX_OPPageADBook(db) { list.Setup(1, 1); }
  List *GetList() override { return &list; }
  void DisableContentsWithString(VRX_String &) override {}
  void GetUserData() override {}
  void EnableIncludeButton() override {}
  void DisableIncludeButton() override {}
  void EnableDontIncludeButton() override {}
  void DisableDontIncludeButton() override {}
};

QuietHooks gHooks;
std::unique_ptr<Store> gStore;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  VRX_SetAppHooks(&gHooks);
  if (!gStore) gStore.reset(new Store());
  FuzzWriteFile(FuzzPath("profile"), data, size);
  // a profile object of this input's own: the store's would answer from the
  // values it cached for earlier inputs, and keep them all
  CMotifProfile profile(FuzzPath("profile").c_str());
  gStore->db->UseProfile(&profile);
  VRX_Database &db = *gStore->db;
  try {
    People people(db);
    people.ReadTableFromProfile();
    Check(people.mRowCount == people.list.CountItems());
  } catch (int) {
    // a service error of the data layer: what the dialog's handler reports
  }
  try {
    Groups groups(db);
    groups.ReadTableFromProfile();
  } catch (int) {
  }
  try {
    Books books(db);
    books.mEnabled = 1;
    books.InitPage();   // the profile's books, marked among the store's
    VRX_XAddressBookSet first = books.mIncluded;
    books.WriteToProfile();
    books.ReadFromProfile();
    // what OK keeps is what was read, less the books the store does not have
    Check(books.mIncluded.GetSize() <= first.GetSize());
    OVIAPI_xAddressBookId id;
    for (bool go = books.mIncluded.GetFirst(id); go; go = books.mIncluded.GetNext(id)) Check(first.Contains(id));
  } catch (int) {
  }
  gStore->db->UseProfile(gStore->profile.get());
  return 0;
}

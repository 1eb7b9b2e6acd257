/* The imports of outside calendar and card text into an off-line store, as
** the import dialog and the paste and drop call them: the first byte
** chooses the path (bit 0 clear: a vCalendar file imported into the
** signed-in owner's agenda, every entry kept by the review; set: vCard text
** added to the owner's address book), the rest is the file or the text.
** Every question is answered Yes and every alert is passed over. The store
** is made anew every 256 inputs, so it does not grow without end. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <memory>
#include <string>

#include "CMotifProfile.h"
#include "VRX_AppHooks.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_ImportVCalendar.h"
#include "VRX_ImportPrompts.h"
#include "VRX_ImportVCard.h"
#include "VRX_SharedData.h"
#include "VRX_TextProfile.h"
#include "fuzzfile.h"
#include "lstcreate.h"
#include "lststore.h"
#include "serverapi.h"

namespace {

const OVIAPI_xItemId kOwner = {300, 12};

struct QuietHooks : VRX_AppHooks {
  int DisplayError(Parent, const VRX_String &, U16, U16) override { return 1; }
  int AskQuestion(Parent, const VRX_String &, U16) override { return 0; }
  void RemoveTimers() override {}
  void Quit(int) override {}
  MVBOOL UseExternalStringsFile() override { return MV_FALSE; }
  VRX_ProfileBase *GetUserProfile() override { return nullptr; }
  U32 GetMinSurnameLength() override { return 0; }
};

/* The import's own questions and alerts: Yes, and passed over. */
struct QuietPrompts : VRX_ImportPrompts {
  bool ChooseFile(const VRX_String &, VRX_String &) override { return false; }
  void Error(const VRX_String &) override {}
  bool Ask(const VRX_String &) override { return true; }
};

class FuzzDatabase : public VRX_Database {
public:
  FuzzDatabase(VRX_Profile *profile, std::string data, std::string index)
      : VRX_Database("Version 4.5.2", "Harvelin Calendar fuzz", profile), mData(data), mIndex(index)
  {
  }
  int ChooseOneAlias(VRX_String &, HLIST, U16 &) override { return 0; }
  void HandleError(EError) override {}
  void WarnUser(U16) override {}
  void WarnUser(VRX_String &) override {}
  int AskUser(U16) override { return 0; }
  int DisplayChangePasswordDialog(int) override { return 0; }
  int GetForwardSearchProfileDefault() override { return 0; }
  int GetBackwardSearchProfileDefault() override { return 0; }
  VRX_String ReturnDataFileName(int) override { return mData.c_str(); }
  VRX_String ReturnIndexFileName(int) override { return mIndex.c_str(); }
  VRX_String GetTempDirectory() override { return (FuzzDir() + "/").c_str(); }
  void FileDelete(const VRX_String &) override {}
  int FileReadOnly(const VRX_String &) override { return 0; }

private:
  std::string mData, mIndex;
};

/* The dialog's review, keeping every entry it is shown. */
struct Import : VRX_ImportVCalendar {
  using VRX_ImportVCalendar::VRX_ImportVCalendar;
  int FilterEntries() override { return 1; }
};

struct Store {
  std::string data = FuzzPath("OfflineData"), index = FuzzPath("OfflineIndex");
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<FuzzDatabase> db;
  OVIAPI_xAddressBookId book = {0, 0};
  bool ok = false;
  Store()
  {
    std::string profilePath = FuzzPath("profile");
    std::ofstream(profilePath) << "[MVSCHED]\nerrlog=FALSE\n";
    remove(data.c_str());
    remove(index.c_str());
    if (LST_Create(data.c_str(), index.c_str()) != 0) abort();
    BaseAccess *ba = nullptr;
    if (ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str()) != 0) abort();
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = kOwner;
    it.Type = OVIAPI_ITEMTYPE_PERSON;
    strcpy(it.X400_Name.SurName, "Lee");
    OVIAPI_xItemId owner = kOwner;
    if (LST_OwnerSet(ba, &owner, "calhost") != 0 || LST_ItemAddOrUpdate(ba, LST_MODE_ADD, &it) != 0) abort();
    DisconnectFromLst(&ba);
    profile.reset(new CMotifProfile(profilePath.c_str()));
    db.reset(new FuzzDatabase(profile.get(), data, index));
    try {
      db->HostConnectLocal(data.c_str(), index.c_str());
      VRX_String node("12");
      db->ConnectToNode(node);
      db->Login(kOwner, "");
      std::string params = FuzzPath("OfflineParameters"), zones = FuzzPath("OfflineTimeZones");
      std::ofstream(params) << "[TIMEZONE]\ndefault = UCT\n";
      std::ofstream(zones) << "[UCT]\nindex = 0\nname = Universal\n"
                              "begin1 = 0 3 1 4 1991-2037 0 UCT 0\nend1 = 0 1 25 10 1991-2037 0 UCT 0\n";
      db->InstallLocalProfiles(new CMotifTextProfile(params.c_str()), new CMotifTextProfile(zones.c_str()));
      db->BuildTimeZones();
      db->HostConnectABFromLST();
      OVIAPI_AddressBook b;
      memset(&b, 0, sizeof b);
      strcpy(b.Name, "Imported");
      b.Security = 2;
      b.xOwner = kOwner;
      db->AddressBookCreate(0, b, book);
    } catch (int) {
      abort();   // the set-up itself must work
    }
    ok = true;
  }
  ~Store()
  {
    try {
      db->HostDisconnectAB();
      db->HostDisconnect();
    } catch (...) {
    }
  }
};

QuietHooks gHooks;
QuietPrompts gPrompts;
std::unique_ptr<Store> gStore;
unsigned gRuns = 0;

void ImportCalendar(Store &s, const uint8_t *data, size_t size)
{
  const std::string path = FuzzPath("import.vcs");
  FuzzWriteFile(path, data, size);
  VRX_String file(path.c_str());
  if (!VRX_ImportVCalendar::CheckForPossibleVCalFile(file)) return;
  VRX_XItemMap agendas;
  agendas.Add(s.db->GetCurrentItemId(), s.db->GetCurrentItem());
  Import engine(*s.db, file, agendas, 1, 1, kTransferAllFrom, kTransferAllTo);
  engine.InputEntries();
}

void ImportCards(Store &s, const uint8_t *data, size_t size)
{
  // the text as a paste or a drop hands it over: ended by a zero byte
  const std::string text(reinterpret_cast<const char *>(data), size);
  if (!VRX_ImportVCard::CheckForPossibleVCardInBuffer(text.c_str(), (U32)text.size(), 1)) return;
  VRX_ImportVCardText(*s.db, s.book, text.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  if (size < 1) return 0;
  VRX_SetAppHooks(&gHooks);
  VRX_ImportPrompts::Set(&gPrompts);
  if (!gStore || ++gRuns % 256 == 0) {
    gStore.reset();
    gStore.reset(new Store());
  }
  Store &s = *gStore;
  try {
    if (data[0] & 1)
      ImportCards(s, data + 1, size - 1);
    else
      ImportCalendar(s, data + 1, size - 1);
  } catch (int) {
    // a service error of the data layer: what the dialog's handler reports
  }
  return 0;
}

/* A signed-in off-line store for the fuzz targets that run the program's
** logic over a session: owner 300 of node 12 ("Lee", no password), the
** node's zone UCT, the address-book store on the same session, one book
** "Imported"; its user profile is the file FuzzPath("profile"). Alerts and
** questions of the data layer are passed over (questions answered Yes). */
#ifndef HV_FUZZ_OFFLINE_STORE_H
#define HV_FUZZ_OFFLINE_STORE_H

#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <memory>
#include <string>

#include "CMotifProfile.h"
#include "VRX_AppHooks.h"
#include "VRX_Database.h"
#include "VRX_TextProfile.h"
#include "fuzzfile.h"
#include "lstcreate.h"
#include "lststore.h"
#include "serverapi.h"

namespace fuzzstore {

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
  // the user's profile from now on (not owned)
  void UseProfile(VRX_Profile *profile) { mProfile = profile; }
  void FileDelete(const VRX_String &) override {}
  int FileReadOnly(const VRX_String &) override { return 0; }

private:
  std::string mData, mIndex;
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

}  // namespace fuzzstore

#endif

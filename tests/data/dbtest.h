/* Shared pieces of the data-layer tests: a temporary directory, a real
** local store with one signed-in owner, a database object whose hooks
** record what they were asked, and an alert hook that counts alerts. */
#ifndef HV_TESTS_DBTEST_H
#define HV_TESTS_DBTEST_H

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CMotifProfile.h"
#include "VRX_AppHooks.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_TextProfile.h"
#include "VRX_TimeZones.h"
#include "lstcreate.h"
#include "serverapi.h"

struct TempDir {
  std::string path;
  TempDir()
  {
    char tmpl[] = "/tmp/hvdataXXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir()
  {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string File(const char *name) const { return path + "/" + name; }
};

/* Counts the alerts instead of showing them. */
struct CountingHooks : VRX_AppHooks {
  int errors = 0;
  std::vector<std::string> texts;
  int DisplayError(Parent, const VRX_String &message, U16, U16) override
  {
    errors++;
    texts.push_back(message.GetText());
    return 1;
  }
  int AskQuestion(Parent, const VRX_String &, U16) override { return 1; }
  void RemoveTimers() override {}
  void Quit(int) override {}
  MVBOOL UseExternalStringsFile() override { return MV_FALSE; }
  VRX_ProfileBase *GetUserProfile() override { return nullptr; }
  U32 GetMinSurnameLength() override { return 0; }
};

/* The thrown integer and the recorded failure of a call. */
struct Failure {
  long thrown = 0;
  std::string module;
  long label = 0;
  unsigned long code = 0;
};
template <class F>
Failure Catch(F f)
{
  Failure out;
  VRX_Except::sLastServiceModule = "";
  VRX_Except::sLastServiceLabel = 0;
  VRX_Except::sLastServiceError = 0;
  try {
    f();
  } catch (int thrown) {
    out.thrown = thrown;
  } catch (long thrown) {
    out.thrown = thrown;
  }
  out.module = VRX_Except::sLastServiceModule ? VRX_Except::sLastServiceModule : "";
  out.label = VRX_Except::sLastServiceLabel;
  out.code = VRX_Except::sLastServiceError;
  return out;
}

/* The database with recording hooks; the off-line files are those given. */
class TestDatabase : public VRX_Database {
public:
  TestDatabase(VRX_Profile *profile, std::string data = "", std::string index = "")
      : VRX_Database("Version 4.5.2", "Harvelin Calendar tests", profile), mData(data), mIndex(index)
  {
    // The process's name caches would keep an earlier test node's names
    // under the same item ids.
    VRX_GenPrefs::FlushItemNameCache();
  }
  int ChooseOneAlias(VRX_String &, HLIST, U16 &) override { chooseCalls++; return 0; }
  void HandleError(EError e) override { handled.push_back(e); }
  void WarnUser(U16 id) override { warned.push_back(id); }
  void WarnUser(VRX_String &) override { warned.push_back(0); }
  int AskUser(U16) override { return 0; }
  int DisplayChangePasswordDialog(int) override { changeDialogs++; return changeAnswer; }
  int GetForwardSearchProfileDefault() override { return 0; }
  int GetBackwardSearchProfileDefault() override { return 0; }
  VRX_String ReturnDataFileName(int) override { return mData.c_str(); }
  VRX_String ReturnIndexFileName(int) override { return mIndex.c_str(); }
  VRX_String GetTempDirectory() override { return "/tmp/"; }
  void FileDelete(const VRX_String &) override {}
  int FileReadOnly(const VRX_String &) override { return 0; }

  /* The server's clock (seconds from 1991) when not 0, else the store's. */
  U32 GetHostUTCTimeInSeconds() const override
  {
    return serverSeconds ? serverSeconds : VRX_Database::GetHostUTCTimeInSeconds();
  }
  U32 serverSeconds = 0;

  void SetServerVersion(const char *v) { mServerVersion = v; }
  void SetOnline(int online) { mOnline = online; }
  void SetApiLevel(U32 level) { mApiLevel = level; }
  void SetMaxPasswordAge(U32 minutes) { mPasswordAgeLimited = 1; mMaxPasswordAge = minutes; }

  int chooseCalls = 0;
  int changeDialogs = 0;
  int changeAnswer = 1;
  std::vector<EError> handled;
  std::vector<U16> warned;
  std::string mData, mIndex;
};

/* A store of node 12 owned by item 300 ("Lee", password "Secret"), and a
** user profile whose "MVSCHED" section keeps the error log off. */
struct Store {
  TempDir dir;
  std::string data, index, profilePath;
  OVIAPI_xItemId owner = {300, 12};
  Store()
  {
    data = dir.File("OfflineData");
    index = dir.File("OfflineIndex");
    profilePath = dir.File("profile");
    std::ofstream(profilePath) << "[MVSCHED]\nerrlog=FALSE\n";
    if (LST_Create(data.c_str(), index.c_str()) != 0) abort();
    BaseAccess *ba = nullptr;
    if (ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str()) != 0) abort();
    LST_OwnerSet(ba, &owner, "calhost");
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = owner;
    it.Type = OVIAPI_ITEMTYPE_PERSON;
    strcpy(it.X400_Name.SurName, "Lee");
    it.PassWordRequired = 1;
    strcpy(it.PassWord, "Secret");
    if (LST_ItemAddOrUpdate(ba, 2, &it) != 0) abort();
    DisconnectFromLst(&ba);
  }
};

/* A database signed in on the store: state 3, off line. */
struct SignedIn {
  Store store;
  CMotifProfile profile{store.profilePath.c_str()};
  TestDatabase db{&profile, store.data, store.index};
  SignedIn()
  {
    db.HostConnectLocal(store.data.c_str(), store.index.c_str());
    VRX_String node("12");
    db.ConnectToNode(node);
    db.Login(store.owner, "Secret");
  }
  /* Off-line parameter and time-zone files: the node's default zone UCT. */
  void BuildZones()
  {
    InstallZone("UCT", "index = 0\nname = Universal\n"
                       "begin1 = 0 3 1 4 1991-2037 0 UCT 0\nend1 = 0 1 25 10 1991-2037 0 UCT 0\n");
  }
  /* The same with London's zone: summer time from 01:00 UTC on the last
  ** Sunday of March to 01:00 UTC on the last Sunday of October. */
  void BuildLondonZones()
  {
    InstallZone("GMT0BST", "index = 2\nname = London\n"
                           "begin1 = 0 2 25 3 1991-2037 0 BST -1\nend1 = 0 1 25 10 1991-2037 0 GMT 0\n");
  }
  /* The node's default zone name, its section's lines the zone file's only. */
  void InstallZone(const char *name, const char *lines)
  {
    std::string params = store.dir.File("OfflineParameters");
    std::string zones = store.dir.File("OfflineTimeZones");
    std::ofstream(params) << "[TIMEZONE]\ndefault = " << name << "\n";
    std::ofstream(zones) << "[" << name << "]\n" << lines;
    db.InstallLocalProfiles(new CMotifTextProfile(params.c_str()), new CMotifTextProfile(zones.c_str()));
    db.BuildTimeZones();
  }
  ~SignedIn()
  {
    try {
      db.HostDisconnectAB();
      db.HostDisconnect();
    } catch (...) {
    }
  }
};

#endif

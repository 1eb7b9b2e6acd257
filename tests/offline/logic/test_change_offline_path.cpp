/* Moving the off-line files through the data layer's off-line service, as
** the off-line preference pages do: the new directory takes over only once
** the files were moved; a failed move leaves the old files and the old
** directory in force. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <filesystem>

#include "CDatabase.h"
#include "CDatabaseHooks.h"
#include "COffline.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_OfflineService.h"
#include "apiabook.h"
#include "apisession.h"
#include "dbtest.h"

namespace fs = std::filesystem;

namespace {

struct ChangeOfflinePath : ::testing::Test {
  TempDir dir;
  CountingHooks alerts;
  CDatabaseHooks hooks;
  std::unique_ptr<CMotifProfile> profile;
  CDatabase *db = nullptr;
  std::string oldHome, from, to;

  void SetUp() override
  {
    if (const char *home = getenv("HOME")) oldHome = home;
    setenv("HOME", dir.path.c_str(), 1);
    VRX_SetAppHooks(&alerts);
    CDatabase::SetHooks(&hooks);
    std::ofstream(dir.File("profile")) << "[MVSCHED]\nerrlog=FALSE\n";
    profile.reset(new CMotifProfile(dir.File("profile").c_str()));
    db = CDatabase::Create("Version 4.5.2", "tests", profile.get());
    COffline::Install();
    from = dir.File("from") + "/";
    to = dir.File("to") + "/";
    fs::create_directories(from);
    fs::create_directories(to);
    strcpy(VRX_OfflinePrefs::Get()->OfflinePath, from.c_str());
  }
  void TearDown() override
  {
    delete db;
    CDatabase::SetHooks(nullptr);
    VRX_SetAppHooks(nullptr);
    if (oldHome.empty())
      unsetenv("HOME");
    else
      setenv("HOME", oldHome.c_str(), 1);
  }
};

TEST_F(ChangeOfflinePath, TheDirectoryInUseChangesNothing)
{
  std::ofstream(from + "OfflineData") << "data";
  EXPECT_EQ(VRX_OfflineService::Get().ChangeOfflinePath(*db, from.c_str(), 1), 1);
  EXPECT_TRUE(fs::exists(from + "OfflineData"));
}

TEST_F(ChangeOfflinePath, AMovedStoreTakesTheNewDirectory)
{
  std::ofstream(from + "OfflineData") << "data";
  std::ofstream(from + "OfflineIndex") << "index";
  EXPECT_EQ(VRX_OfflineService::Get().ChangeOfflinePath(*db, to.c_str(), 1), 1);
  EXPECT_STREQ(VRX_OfflinePrefs::Get()->OfflinePath, to.c_str());
  EXPECT_TRUE(fs::exists(to + "OfflineData"));
  EXPECT_FALSE(fs::exists(from + "OfflineData"));
}

TEST_F(ChangeOfflinePath, AFailedMoveKeepsTheOldDirectoryAndFiles)
{
  // A data "file" that cannot be copied: the move does nothing.
  fs::create_directories(from + "OfflineData");
  std::ofstream(from + "OfflineIndex") << "index";
  EXPECT_EQ(VRX_OfflineService::Get().ChangeOfflinePath(*db, to.c_str(), 1), 0);
  EXPECT_STREQ(VRX_OfflinePrefs::Get()->OfflinePath, from.c_str());
  EXPECT_TRUE(fs::exists(from + "OfflineIndex"));
  EXPECT_FALSE(fs::exists(to + "OfflineIndex"));
}

TEST_F(ChangeOfflinePath, TheStoreAndItsAddressBooksAreOpenedAgainOnTheMovedFiles)
{
  Store store;   // owner 300 on node 12, password "Secret"
  fs::copy_file(store.data, from + "OfflineData");
  fs::copy_file(store.index, from + "OfflineIndex");
  db->HostConnectLocal((from + "OfflineData").c_str(), (from + "OfflineIndex").c_str());
  VRX_String node("12");
  db->ConnectToNode(node);
  db->Login(store.owner, "Secret");
  db->HostConnectABFromLST();
  ASSERT_EQ(db->GetABState(), 3u);

  Failure f = Catch([&] { EXPECT_EQ(VRX_OfflineService::Get().ChangeOfflinePath(*db, to.c_str(), 1), 1); });
  ASSERT_EQ(f.thrown, 0) << f.module << " " << f.label << " " << std::hex << f.code;
  EXPECT_FALSE(fs::exists(from + "OfflineData"));
  EXPECT_EQ(db->GetState(), 3u);
  EXPECT_FALSE(db->IsOnline());
  EXPECT_EQ(db->GetABState(), 3u);

  // a book made now is in the moved files, not in the removed ones
  OVIAPI_AddressBook book;
  memset(&book, 0, sizeof book);
  book.xOwner = store.owner;
  strcpy(book.Name, "Projects");
  OVIAPI_xAddressBookId id = {};
  Failure made = Catch([&] { db->AddressBookCreate(0, book, id); });
  ASSERT_EQ(made.thrown, 0) << made.module << " " << made.label << " " << std::hex << made.code;
  db->HostDisconnectAB();
  db->HostDisconnect();
  BaseAccess *probe = nullptr;
  ASSERT_EQ(ConnectToLst(&probe, 0x80000001, nullptr, nullptr, (to + "OfflineData").c_str(),
                         (to + "OfflineIndex").c_str()),
            0u);
  OVIAPI_AddressBook read;
  EXPECT_EQ(AddressBookGetById(probe, 0, &id, &read), 0u);
  EXPECT_STREQ(read.Name, "Projects");
  DisconnectFromLst(&probe);
}

}  // namespace

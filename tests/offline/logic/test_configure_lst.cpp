/* A local store made from the local configuration, with no server: the
** placeholder owner and the system records it holds, the off-line sign-in
** on it afterwards, and an existing data file never made anew. */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "VRX_ConnectionSwitch.h"
#include "VRX_Database.h"
#include "apisession.h"
#include "lst_fakes.h"
#include "lststore.h"
#include "file_text.h"

namespace configure_lst_tests {

namespace {

struct Switch : VRX_ConnectionSwitch {
  using VRX_ConnectionSwitch::VRX_ConnectionSwitch;
  bool ReSignInUser(int) override { return false; }
};

std::string UserProfile(const std::string &path)
{
  std::ofstream(path) << "[MVSCHED]\nerrlog=FALSE\n";
  return path;
}

struct ConfigureLST : ::testing::Test {
  TempDir dir;
  CountingHooks alerts;
  FakeLSTHooks hooks{dir.path};
  VRX_LSTFiles files{hooks};
  std::string profilePath = UserProfile(dir.File("profile"));
  CMotifProfile profile{profilePath.c_str()};
  TestDatabase db{&profile, hooks.Path("OfflineData"), hooks.Path("OfflineIndex")};
  Switch sw{db, hooks, files};
  lsConfig config;

  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    strcpy(config.name.SurName, "Liddell");
    strcpy(config.name.GivenName, "Alice");
    strcpy(config.name.Initials, "P");
    strcpy(config.name.Generation, "Jr");
    config.timeZone = "EST5EDT";
    config.path = (dir.path + "/").c_str();
  }
  void TearDown() override { VRX_SetAppHooks(nullptr); }   // the hooks are this fixture's
};

TEST(LSConfigRecord, ANewRecordIsEmpty)
{
  lsConfig config;
  const OVIAPI_X400Name zero = {};
  EXPECT_EQ(memcmp(&config.name, &zero, sizeof zero), 0);
  EXPECT_EQ(config.timeZone.GetSize(), 0u);
  EXPECT_EQ(config.path.GetSize(), 0u);
}

TEST_F(ConfigureLST, ThePlaceholderOwnerAndTheSystemRecords)
{
  sw.ConfigureAndConnectLST(config);
  EXPECT_EQ(db.GetState(), 0u);   // left closed
  BaseAccess *ba = nullptr;
  ASSERT_EQ(ConnectToLst(&ba, 0x80000001, nullptr, nullptr, hooks.Path("OfflineData").c_str(),
                         hooks.Path("OfflineIndex").c_str()),
            0u);
  OVIAPI_xItemId owner = {};
  char host[LST_HOST_SIZE] = {0};
  EXPECT_EQ(LST_OwnerGet(ba, &owner, host, sizeof host), 0u);
  EXPECT_EQ(owner.ItemId, 256);
  EXPECT_EQ(owner.NodeId, 1);
  EXPECT_STREQ(host, "Off-line");

  OVIAPI_Item item;
  ASSERT_EQ(LST_ItemGetById(ba, &owner, &item), 0u);
  EXPECT_EQ(item.Type, OVIAPI_ITEMTYPE_PERSON);
  EXPECT_EQ(item.Flags, 0u);
  EXPECT_EQ(item.RefreshPrefs.State, 0);
  EXPECT_EQ(item.RefreshPrefs.Frequency, 15);
  EXPECT_EQ(item.OperatingPrefs.Available, 255);
  for (const OVIAPI_Oper_DayPref &day : item.OperatingPrefs.Day) {
    EXPECT_EQ(day.NormalStartDay, 0);
    EXPECT_EQ(day.NormalEndDay, 1440);
    EXPECT_EQ(day.MinStartDay, 0);
    EXPECT_EQ(day.MaxEndDay, 1440);
  }
  EXPECT_EQ(item.DisplayPrefs.StartDay, 480);
  EXPECT_EQ(item.DisplayPrefs.EndDay, 1140);
  EXPECT_EQ(item.DisplayPrefs.WeekStart, 1);
  EXPECT_EQ(item.DisplayPrefs.TimeIncrements, 15);
  EXPECT_EQ(item.DisplayPrefs.ActiveDays, 255);
  EXPECT_EQ(item.DisplayPrefs.TimeFormat, 1);
  EXPECT_STREQ(item.X400_Name.SurName, "Liddell");
  EXPECT_STREQ(item.X400_Name.GivenName, "Alice");
  EXPECT_STREQ(item.X400_Name.Initials, "P");
  EXPECT_STREQ(item.X400_Name.Generation, "Jr");
  EXPECT_EQ(item.SysopCanWritePsw, 1);
  EXPECT_EQ(item.PassWordRequired, 0);
  EXPECT_EQ(item.PassWord[0], '\0');

  // The system items of node 1, all blank but for their keys.
  for (U16 id : {1, 2, 3, 4, 5, 6}) {
    const OVIAPI_xItemId key = {id, 1};
    OVIAPI_Item other;
    EXPECT_EQ(LST_ItemGetById(ba, &key, &other), 0u) << "item " << id;
    EXPECT_EQ(other.X400_Name.SurName[0], '\0') << "item " << id;
  }
  DisconnectFromLst(&ba);
}

TEST_F(ConfigureLST, TheOwnerSignsInOfflineOnTheNewStore)
{
  sw.ConfigureAndConnectLST(config);
  std::ofstream(hooks.Path("OfflineParameters")) << "[TIMEZONE]\ndefault = EST5EDT\n";
  {
    CMotifTextProfile zones(hooks.Path("OfflineTimeZones").c_str());
    VRX_LSTFiles::WriteDefaultZone(zones);
  }
  Failure c = Catch([&] { sw.ConnectToLST(); });
  ASSERT_EQ(c.thrown, 0) << c.module << " " << c.label << " " << std::hex << c.code;
  const OVIAPI_xItemId placeholder = {256, 1};
  Failure f = Catch([&] { db.Login(placeholder, ""); });
  ASSERT_EQ(f.thrown, 0) << f.module << " " << f.label << " " << std::hex << f.code;
  EXPECT_EQ(db.GetState(), 3u);
  EXPECT_FALSE(db.IsOnline());
  EXPECT_STREQ(db.GetCurrentItem().X400_Name.SurName, "Liddell");
  db.HostDisconnect();
}

TEST_F(ConfigureLST, AnExistingDataFileIsNeverMadeAnew)
{
  Store existing;   // a store with its queues, as work off line leaves it
  StampStore(existing);
  std::ifstream src(existing.data, std::ios::binary);
  std::ofstream(hooks.Path("OfflineData"), std::ios::binary) << src.rdbuf();
  const std::string before = ReadAll(hooks.Path("OfflineData"));
  Failure f = Catch([&] { sw.ConfigureAndConnectLST(config); });
  EXPECT_EQ(f.thrown, 1003);
  EXPECT_EQ(f.label, 116);
  EXPECT_EQ(ReadAll(hooks.Path("OfflineData")), before);
}

TEST_F(ConfigureLST, AFailedCreationLeavesNoHalfMadeStore)
{
  FakeLSTHooks elsewhere(dir.path + "/missing");   // a directory that is not there
  Switch other(db, elsewhere, files);
  Failure f = Catch([&] { other.ConfigureAndConnectLST(config); });
  EXPECT_EQ(f.thrown, 1003);
  EXPECT_EQ(f.label, 116);
  EXPECT_FALSE(hooks.FileExists(elsewhere.Path("OfflineData").c_str()));
  EXPECT_FALSE(hooks.FileExists(elsewhere.Path("OfflineIndex").c_str()));
}

}  // namespace

}  // namespace configure_lst_tests

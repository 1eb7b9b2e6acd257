/* The local configuration without X: the built-in zone table and the
** regions it gives, the page's checks and the two files OK writes. */
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "CFile.h"
#include "CMotifProfile.h"
#include "VRX_LocalConfigDlg.h"
#include "VRX_TZStrings.h"
#include "dbtest.h"
#include "morvane/profil.h"
#include "morvane/timezone.h"
#include "file_text.h"

namespace local_config_tests {

namespace {

bool Exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

/* The widgets as plain members; rows kept sorted as the list box does. */
struct FakeConfig : VRX_LocalConfigDlg {
  explicit FakeConfig(VRX_Database &db, std::string settings, std::string cache)
      : VRX_LocalConfigDlg(db), settings(std::move(settings)), cache(std::move(cache))
  {
  }
  std::vector<std::pair<std::string, U32>> rows;
  int selected = -1;
  std::string last, first, initials, zoneName, zoneRegions, directory, settings, cache, storedPath;
  int ok = -1, answer = 1;
  std::vector<std::string> alerts;
  std::vector<long> serviceErrors;

  void AddRegion(const VRX_String &text, U32 zone) override
  {
    auto at = std::upper_bound(rows.begin(), rows.end(), std::string(text.GetText()),
                               [](const std::string &t, const std::pair<std::string, U32> &r) { return t < r.first; });
    rows.insert(at, {text.GetText(), zone});
  }
  unsigned RegionCount() override { return (unsigned)rows.size(); }
  void SelectRegion(const VRX_String &text) override
  {
    selected = 0;
    for (size_t i = 0; i < rows.size(); i++)
      if (rows[i].first == text.GetText()) {
        selected = (int)i;
        break;
      }
  }
  int SelectedRegion(U32 &zone) override
  {
    if (rows.empty()) return 0;
    zone = rows[selected < 0 ? 0 : selected].second;
    return 1;
  }
  void PutNames(const VRX_String &l, const VRX_String &f, const VRX_String &i) override
  {
    last = l.GetText();
    first = f.GetText();
    initials = i.GetText();
  }
  void GetNames(VRX_String &l, VRX_String &f, VRX_String &i) override
  {
    l = last.c_str();
    f = first.c_str();
    i = initials.c_str();
  }
  void PutZoneTexts(const VRX_String &n, const VRX_String &r) override
  {
    zoneName = n.GetText();
    zoneRegions = r.GetText();
  }
  void SetOKSensitive(int s) override { ok = s; }
  VRX_String GetDirectory() override { return VRX_String(directory.empty() ? "./" : directory.c_str()); }
  void PutDirectory(const VRX_String &p) override { directory = p.GetText(); }
  VRX_String ReturnTempPath() override { return VRX_String(cache.c_str()); }
  VRX_String ReturnApplicationPath() override { return VRX_String(settings.c_str()); }
  int ValidateOfflinePath(VRX_String &, int) override { return answer; }
  void ShowLocationError(const VRX_String &text) override { alerts.push_back(text.GetText()); }
  void ShowServiceError(long label, unsigned long) override { serviceErrors.push_back(label); }
  VRX_Profile *ReturnParamProfile(const VRX_String &path) override
  {
    auto *p = new CMotifProfile(path.GetText());
    p->Create();
    return p;
  }
  void StoreOfflinePath(const VRX_String &path) override { storedPath = path.GetText(); }
  VRX_String TZFileIn(const VRX_String &d) override { return d + "OfflineTimeZones"; }
  VRX_String ParamFileIn(const VRX_String &d) override { return d + "OfflineParameters"; }

  void Choose(const char *region) { SelectRegion(VRX_String(region)), OnRegionChange(); }
  std::vector<std::string> RegionsOf(U32 zone) const
  {
    std::vector<std::string> out;
    for (const auto &r : rows)
      if (r.second == zone) out.push_back(r.first);
    return out;
  }
};

struct LocalConfig : ::testing::Test {
  TempDir dir;
  std::string profilePath = dir.File("profile");
  CMotifProfile profile{profilePath.c_str()};
  TestDatabase db{&profile};
  std::string settings = dir.path + "/settings/", cache = dir.path + "/settings/cache/";
  lsConfig config;
  std::unique_ptr<FakeConfig> dlg;

  std::string home = getenv("HOME") ? getenv("HOME") : "";

  void SetUp() override
  {
    // A parameter profile made on OK makes the cache directory in the
    // settings directory of HOME: a HOME of the test's own, holding one.
    setenv("HOME", dir.path.c_str(), 1);
    VRX_String appDir;
    CFile::GetHomeDirectory(appDir);
    mkdir(appDir.GetText(), 0700);
    mkdir(settings.c_str(), 0700);
    strcpy(config.name.SurName, "Liddell");
    strcpy(config.name.GivenName, "Alice");
    strcpy(config.name.Initials, "P");
    config.path = "/somewhere/else/";
    dlg.reset(new FakeConfig(db, settings, cache));
    dlg->InitDialog(config, "OfflineTimeZones", "OfflineParameters");
  }
  void TearDown() override { setenv("HOME", home.c_str(), 1); }
};

TEST(TZTable, NinetyZonesInIndexOrderInSixHundredAndEightLines)
{
  EXPECT_EQ(kTZStringCount, 608u);
  std::vector<std::string> ids;
  for (unsigned i = 0; i < kTZStringCount; i++)
    if (tzStrings[i][0] == '[') ids.push_back(std::string(tzStrings[i] + 1, strlen(tzStrings[i]) - 2));
  ASSERT_EQ(ids.size(), 90u);
  const std::pair<int, const char *> telling[] = {
      {1, "MEZ-1MESZ"}, {4, "GMT0BST"},   {14, "RFT-2RFTDST"}, {24, "RFT-12RFTDST"}, {25, "PST8PDT"},
      {29, "EST5EDT"},  {34, "NST3:30NDT"}, {51, "NZST-12NZDT"}, {59, "UCT"},         {60, "UCT1"},
      {70, "UCT11"},    {71, "UCT-1"},   {76, "UCT-5:30"},    {88, "UCT-13"},        {89, "JST"},
      {90, "KST"}};
  for (const auto &t : telling) EXPECT_EQ(ids[t.first - 1], t.second) << t.first;
}

TEST_F(LocalConfig, TheTemporaryFileHoldsTheTableWithABlankLineBeforeEachSection)
{
  const std::string text = ReadAll(dlg->TempTZFile().GetText());
  EXPECT_EQ(text.rfind("[MEZ-1MESZ]\nend2 = 0 2 25-31 10 1996-2075 0 MEZ-1\n"
                       "begin2 = 0 3 25-31  3 1996-2075 0 MESZ-2\n",
                       0),
            0u);
  EXPECT_NE(text.find("index = 1\n\n[MET-1METDST]\n"), std::string::npos);
  EXPECT_NE(text.find("\n\n[EST5EDT]\nend1 = 0 1 25-31 10 1991-2075 0   EST5\n"
                      "begin1 = 0 3 1-7   4  1991-2075 0   EDT4\n"
                      "country = U.S.A. (Eastern), Canada (Eastern), Bahamas, Haiti, Turks & Caicos\n"
                      "name = Eastern Standard Time, Eastern Daylight Time\nindex = 29\n"),
            std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 608 + 89);
  ASSERT_EQ(dlg->Zones().size(), 90u);
  for (U32 i = 0; i < 90; i++) EXPECT_EQ(dlg->Zones()[i].second, i + 1);
}

TEST_F(LocalConfig, RegionsAreSortedAndTheEasternUSIsSelectedOnOpening)
{
  EXPECT_TRUE(std::is_sorted(dlg->rows.begin(), dlg->rows.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; }));
  EXPECT_EQ(dlg->rows[dlg->selected].first, "U.S.A. (Eastern)");
  EXPECT_STREQ(dlg->GetTimeZone().GetText(), "EST5EDT");
  EXPECT_EQ(dlg->zoneName, "Eastern Standard Time, Eastern Daylight Time");
  EXPECT_EQ(dlg->zoneRegions, "U.S.A. (Eastern), Canada (Eastern), Bahamas, Haiti, Turks & Caicos");
  EXPECT_EQ(dlg->ok, 1);
}

TEST_F(LocalConfig, EachRegionSelectsItsZone)
{
  const std::pair<const char *, const char *> cases[] = {
      {"Japan", "JST"},           {"Korea", "KST"},           {"Germany", "MEZ-1MESZ"},
      {"Ireland", "GMT0BST"},     {"Burkina Faso", "UCT"},    {"India", "UCT-5:30"},
      {"Nepal", "UCT-5:45"},      {"China", "CST-8"},         {"Russian Fed. (Zone 1)", "RFT-2RFTDST"},
      {"Russian Fed. (Zone 11)", "RFT-12RFTDST"}, {"U.S.A. (Central)", "CST6CDT"}, {"Chile", "CLT4CLST"},
      {"Australia (South Australia)", "CST-9:30CDT"}, {"Australia (Capital Territory)", "EST-10EDT"}};
  for (const auto &c : cases) {
    dlg->Choose(c.first);
    ASSERT_EQ(dlg->rows[dlg->selected].first, c.first);
    EXPECT_STREQ(dlg->GetTimeZone().GetText(), c.second) << c.first;
  }
  dlg->Choose("Japan");
  EXPECT_EQ(dlg->zoneName, "Japan Standard Time");
  EXPECT_EQ(dlg->zoneRegions, "Japan");
}

TEST_F(LocalConfig, ZonesWithoutRegionsAddNoRowAndEveryOtherZoneDoes)
{
  for (U32 zone : {61u, 66u, 67u, 68u}) EXPECT_TRUE(dlg->RegionsOf(zone).empty()) << zone;   // UCT2, 7, 8, 9
  for (U32 zone = 1; zone <= 90; zone++) {
    if (zone != 61 && zone != 66 && zone != 67 && zone != 68) {
      EXPECT_FALSE(dlg->RegionsOf(zone).empty()) << zone;
    }
  }
  EXPECT_EQ(dlg->RegionsOf(59).size(), 14u);   // UCT: country and other1
}

TEST_F(LocalConfig, ParseRegionsSplitsAtCommasSkipsNoneAndKeepsARegionOfTwoZones)
{
  dlg->rows.clear();
  dlg->ParseRegions(7, VRX_String("Zeta,  Alpha, NONE,none"));
  dlg->ParseRegions(8, VRX_String("Alpha"));
  ASSERT_EQ(dlg->rows.size(), 4u);
  EXPECT_EQ(dlg->rows[0], std::make_pair(std::string("Alpha"), 7u));
  EXPECT_EQ(dlg->rows[1], std::make_pair(std::string("Alpha"), 8u));
  EXPECT_EQ(dlg->rows[2].first, "Zeta");
  EXPECT_EQ(dlg->rows[3].first, "none");
  dlg->selected = 1;
  EXPECT_STREQ(dlg->GetTimeZone().GetText(), "EUT1EUTDST");
  dlg->selected = 0;
  EXPECT_STREQ(dlg->GetTimeZone().GetText(), "MST-3MDT");
}

TEST_F(LocalConfig, TheCallersPathGivesWayToTheSettingsDirectory)
{
  EXPECT_EQ(dlg->directory, settings);
  EXPECT_STREQ(config.path.GetText(), settings.c_str());
  EXPECT_EQ(dlg->last, "Liddell");
  EXPECT_EQ(dlg->first, "Alice");
  EXPECT_EQ(dlg->initials, "P");
}

TEST_F(LocalConfig, OKWritesTheParameterAndZoneFilesAndStoresTheDirectory)
{
  const std::string target = dir.path + "/offline";
  dlg->directory = target;   // no slash: stored with one
  dlg->last = "  van^Dyke";
  dlg->first = " Mary^Ann";
  dlg->initials = "J^";
  dlg->Choose("Japan");
  ASSERT_EQ(dlg->OnOK(), 1);
  EXPECT_TRUE(dlg->alerts.empty());
  EXPECT_STREQ(config.path.GetText(), (target + "/").c_str());
  EXPECT_EQ(dlg->storedPath, target + "/");
  EXPECT_STREQ(config.timeZone.GetText(), "JST");
  EXPECT_STREQ(config.name.SurName, "van Dyke");
  EXPECT_STREQ(config.name.GivenName, " Mary Ann");
  EXPECT_STREQ(config.name.Initials, "J ");
  EXPECT_TRUE(ReadAll(target + "/OfflineTimeZones") == ReadAll(dlg->TempTZFile().GetText()));
  struct stat st;
  ASSERT_EQ(stat((target + "/OfflineTimeZones").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Each key goes in right after its section's header; blanks at either end
  // are kept in quotes.
  const std::string params = target + "/OfflineParameters";
  EXPECT_EQ(ReadAll(params), "\n[1]\nI = \"J \"\nG = \" Mary Ann\"\nS = van Dyke\nPath = " + target +
                                 "/\n\n[TIMEZONE]\ndefault = JST\n");
  const std::pair<const char *, std::string> keys[] = {
      {"Path", target + "/"}, {"S", "van Dyke"}, {"G", " Mary Ann"}, {"I", "J "}};
  for (const auto &k : keys) {
    char value[256] = {0};
    EXPECT_EQ(MV_GetProfileStr(params.c_str(), "1", k.first, value, sizeof value, "?"), 0u);
    EXPECT_EQ(value, k.second) << k.first;
  }
}

TEST_F(LocalConfig, ABlankLastNameKeepsOKInsensitiveAndRefused)
{
  dlg->last = "   ";
  dlg->OnLastNameChange();
  EXPECT_EQ(dlg->ok, 0);
  EXPECT_EQ(dlg->OnOK(), 0);
  dlg->last = "Liddell";
  dlg->OnLastNameChange();
  EXPECT_EQ(dlg->ok, 1);
}

TEST_F(LocalConfig, AGivenUpLocationRefusesOKAndWritesNothing)
{
  dlg->answer = 0;
  dlg->directory = dir.path + "/refused/";
  EXPECT_EQ(dlg->OnOK(), 0);
  EXPECT_EQ(dlg->PathValid(), 0);
  EXPECT_TRUE(dlg->storedPath.empty());
  EXPECT_FALSE(Exists(settings + "OfflineParameters"));
  EXPECT_TRUE(dlg->alerts.empty());
}

TEST_F(LocalConfig, AnUnusableLocationFallsBackToTheSettingsDirectoryWithAnAlert)
{
  const std::string plain = dir.File("plainfile");
  std::ofstream(plain) << "x";
  dlg->directory = plain;
  ASSERT_EQ(dlg->OnOK(), 1);
  ASSERT_EQ(dlg->alerts.size(), 1u);
  EXPECT_EQ(dlg->alerts[0], "No write permission to directory:\n\"" + plain + "/\"\nDownload file to directory:\n\"" +
                                settings + "\"");
  EXPECT_STREQ(config.path.GetText(), settings.c_str());
  EXPECT_TRUE(Exists(settings + "OfflineParameters"));
}

TEST_F(LocalConfig, TheTemporaryFileGoesWithTheDialogAndCancelWritesNoOfflineFile)
{
  const std::string temp = dlg->TempTZFile().GetText();
  EXPECT_TRUE(Exists(temp));
  dlg.reset();
  EXPECT_FALSE(Exists(temp));
  EXPECT_FALSE(Exists(settings + "OfflineTimeZones"));
  EXPECT_FALSE(Exists(settings + "OfflineParameters"));
}

/* Minutes from 1 January 1991 of a UTC time. */
U32 Minutes(int year, int month, int day, int hour, int minute)
{
  struct tm t = {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  struct tm base = {};
  base.tm_year = 91;
  base.tm_mday = 1;
  return (U32)((timegm(&t) - timegm(&base)) / 60);
}

TEST_F(LocalConfig, TheZonesConvertAsTheirRegionsClocksRead)
{
  mv_tzrules *rules = nullptr;
  ASSERT_EQ(MV_TZRulesCreate(&rules, dlg->TempTZFile().GetText(), nullptr), 0u);
  struct Case {
    const char *zone;
    int year, month, day;
    int offset;   // local minus UTC, minutes
  } cases[] = {{"MEZ-1MESZ", 2000, 7, 1, 120},  {"MEZ-1MESZ", 2000, 1, 15, 60}, {"MEZ-1MESZ", 1993, 10, 15, 60},
               {"GMT0BST", 1995, 10, 25, 0},    {"GMT0BST", 1994, 10, 20, 60}, {"EST5EDT", 1999, 7, 4, -240},
               {"EST5EDT", 1999, 12, 24, -300}, {"EST-10EDT", 2001, 1, 10, 660}, {"EST-10EDT", 2001, 7, 10, 600},
               {"NZST-12NZDT", 1998, 1, 5, 780}, {"UCT-5:30", 2010, 5, 5, 330}, {"JST", 2010, 8, 8, 540},
               {"EST-2EDT", 1997, 7, 1, 180},   {"NST3:30NDT", 1996, 1, 1, -210}, {"UCT", 2020, 6, 6, 0}};
  for (const Case &c : cases) {
    const U32 utc = Minutes(c.year, c.month, c.day, 12, 0);
    U32 local = 0;
    ASSERT_EQ(MV_TZFromUTCToLocalTime(rules, c.zone, &local, nullptr, utc, nullptr, 0), 0u) << c.zone;
    EXPECT_EQ((int)local - (int)utc, c.offset) << c.zone << " " << c.year << "-" << c.month << "-" << c.day;
  }
  MV_TZRulesDestroy(&rules);
}

}  // namespace

}  // namespace local_config_tests

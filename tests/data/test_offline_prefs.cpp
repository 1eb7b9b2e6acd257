/* Off-line preferences in a real profile file. */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "VRX_OfflinePrefs.h"
#include "dbtest.h"
#include "file_text.h"

namespace offline_prefs_tests {

namespace {

/* The profile's lines, trailing blanks dropped. */
std::set<std::string> Lines(const std::string &text)
{
  std::set<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    out.insert(line.substr(0, line.find_last_not_of(' ') + 1));
  return out;
}

TEST(OfflinePrefs, DefaultsFromAnEmptyProfile)
{
  TempDir dir;
  const std::string path = dir.File("profile");
  std::ofstream(path) << "[GENPREFS]\n";
  CMotifProfile profile(path.c_str());
  VRX_OfflinePrefs::Read(profile, "/home/lee");
  const VRX_LST_PREFS &p = *VRX_OfflinePrefs::Get();
  EXPECT_STREQ("/home/lee", p.OfflinePath);
  EXPECT_EQ(0u, p.MaxAttach);
  EXPECT_EQ(1, p.CreateDir);
  EXPECT_EQ(1, p.NeverDownload);
  EXPECT_EQ(1, p.ReconcileDeletions);   // negations of keys read as false
  EXPECT_EQ(1, p.CheckConflicts);
  // One month of four weeks back and ahead.
  EXPECT_EQ(40320u, p.DownloadFromMinutes);
  EXPECT_EQ(40320u, p.DownloadToMinutes);
}

TEST(OfflinePrefs, LargeAttachmentLimitSurvivesWriteAndRead)
{
  TempDir dir;
  const std::string path = dir.File("profile");
  std::ofstream(path) << "[GENPREFS]\n";
  {
    CMotifProfile profile(path.c_str());
    VRX_OfflinePrefs::Read(profile, "/home/lee");
    VRX_LST_PREFS p = *VRX_OfflinePrefs::Get();
    p.MaxAttach = 100000;
    p.DownloadCustom = 0;
    p.CheckConflicts = 0;
    VRX_OfflinePrefs::Update(profile, p);
    EXPECT_EQ(0xFFFFFFFFu, VRX_OfflinePrefs::Get()->DownloadFromMinutes);
  }
  const std::string text = ReadAll(path);
  EXPECT_NE(std::string::npos, text.find("MaxAttach = 100000\n")) << text;
  EXPECT_NE(std::string::npos, text.find("ConflictsIgnore = TRUE\n")) << text;
  CMotifProfile again(path.c_str());
  VRX_OfflinePrefs::Read(again, "/home/lee");
  EXPECT_EQ(100000u, VRX_OfflinePrefs::Get()->MaxAttach);
  EXPECT_EQ(0, VRX_OfflinePrefs::Get()->CheckConflicts);
}

TEST(OfflinePrefs, NegatedKeysAndTheDatabaseForms)
{
  CountingHooks hooks;
  VRX_SetAppHooks(&hooks);
  {
    TempDir dir;
    const std::string path = dir.File("profile");
    std::ofstream(path) << "[GENPREFS]\nLocalDelHostClean = TRUE\nLocalModHostMod = TRUE\n"
                           "DownloadFromPeriod = 1\nSentFromValue = 3\nDownloadToPeriod = 0\n";
    CMotifProfile profile(path.c_str());
    TestDatabase db(&profile);
    VRX_OfflinePrefs::Read(db);
    VRX_LST_PREFS p = *VRX_OfflinePrefs::Get();
    EXPECT_EQ(0, p.ReconcileDeletions);
    EXPECT_EQ(0, p.ReconcileModifications);
    EXPECT_EQ(1, p.CheckConflicts);
    EXPECT_EQ(30240u, p.DownloadFromMinutes);   // three weeks back
    EXPECT_EQ(1440u, p.DownloadToMinutes);      // one day ahead
    VRX_String home;
    VRX_OfflinePrefs::GetDefaultPath(home);
    EXPECT_STREQ(home.GetText(), p.OfflinePath);

    p.ReconcileDeletions = 1;
    p.DownloadToValue = 2;
    VRX_OfflinePrefs::Update(db, p);
    EXPECT_EQ(2880u, VRX_OfflinePrefs::Get()->DownloadToMinutes);
    const std::string text = ReadAll(path);
    EXPECT_EQ(1u, Lines(text).count("LocalDelHostClean = FALSE")) << text;
    EXPECT_EQ(1u, Lines(text).count("DownloadToValue = 2")) << text;

    TestDatabase none(nullptr);   // no profile: defaults, nothing written
    VRX_OfflinePrefs::Read(none);
    EXPECT_EQ(1, VRX_OfflinePrefs::Get()->ReconcileDeletions);
    EXPECT_EQ(40320u, VRX_OfflinePrefs::Get()->DownloadFromMinutes);
    VRX_OfflinePrefs::Update(none, *VRX_OfflinePrefs::Get());
  }
  VRX_SetAppHooks(nullptr);
}

TEST(OfflinePrefs, PeriodLengths)
{
  const U32 expected[] = {1440, 10080, 40320, 525600, 0};
  for (S32 code = 0; code < 5; code++)
    EXPECT_EQ(expected[code], VRX_OfflinePrefs::PeriodMinutes(code)) << code;
}

}  // namespace

}  // namespace offline_prefs_tests

/* The local configuration dialog under Xvfb: opened after the about-server
** dialog with the sorted regions and the eastern United States chosen, OK
** insensitive while the last name is empty, a region clicked shows its
** zone, and OK writes the two files into the typed directory; Cancel
** writes none. */
#include <gtest/gtest.h>

// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include <Xm/Text.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "CDatabase.h"
#include "CLocalConfig.h"
#include "CMotifProfile.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_StringMotif.h"
#include "XmL.h"
#include "controls_input.h"
#include "dbtest.h"
#include "dialog_env.h"
#include "window_helpers.h"

using namespace ctltest;

namespace {

using offlinewin::ProgramDatabase;

std::string ReadAll(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string TextOf(Widget w)
{
  char *t = XmTextGetString(w);
  std::string s = t ? t : "";
  XtFree(t);
  return s;
}

/* The text widget of a field component: the first one below it. */
Widget TextBelow(Widget w)
{
  if (w == nullptr) return nullptr;
  if (XmIsText(w)) return w;
  if (!XtIsComposite(w)) return nullptr;
  WidgetList kids = nullptr;
  Cardinal n = 0;
  XtVaGetValues(w, XmNchildren, &kids, XmNnumChildren, &n, nullptr);
  std::vector<Widget> children(kids, kids + n);
  for (Widget c : children)
    if (Widget t = TextBelow(c)) return t;
  return nullptr;
}

CLocalConfig *sShown = nullptr;

/* Scrolls the region list to the row as a person would, then clicks it. */
bool ClickRegion(Widget grid, const std::string &region)
{
  const std::vector<std::string> rows = GridTexts(grid);
  auto at = std::find(rows.begin(), rows.end(), region);
  if (at == rows.end()) return false;
  const int row = (int)(at - rows.begin());
  XtVaSetValues(grid, XmNscrollRow, row, nullptr);
  Flush();
  int x = 0, y = 0;
  if (!RowPoint(grid, row, x, y)) return false;
  PointerTo(grid, -3, -3);
  ClickAt(grid, x, y, 600);
  return RunUntil([&] { return sShown && std::string(sShown->GetTimeZone().GetText()) != "EST5EDT"; });
}

struct LocalConfigWindow : ::testing::Test {
  TempDir dir;
  std::string profilePath = dir.File("profile");
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<ProgramDatabase> db;
  std::string oldHome;
  lsConfig config;

  void SetUp() override
  {
    if (!VRX_GetApplicationShell()) VRX_SetApplicationShell(AppShell());
    const char *home = getenv("HOME");
    oldHome = home ? home : "";
    setenv("HOME", dir.path.c_str(), 1);
    mkdir((dir.path + "/.HarvelinCalendar").c_str(), 0700);
    std::ofstream(profilePath) << "[MVSCHED]\nerrlog=FALSE\n";
    profile.reset(new CMotifProfile(profilePath.c_str()));
    db.reset(new ProgramDatabase(profile.get()));
    strcpy(config.name.GivenName, "Alice");
    CLocalConfig::sCreated = [](CLocalConfig *d) { sShown = d; };
    WhenShown(AppShell(), "CAboutServerDialog", [](Widget s) { Click(Child(s, "*btn_ok")); });
  }
  void TearDown() override
  {
    CLocalConfig::sCreated = nullptr;
    sShown = nullptr;
    db.reset();
    setenv("HOME", oldHome.c_str(), 1);
  }
  int Display()
  {
    return CLocalConfig::Display(AppShell(), db.get(), config, db->ReturnTZFileName(0), db->ReturnParamFileName(0));
  }
};

TEST_F(LocalConfigWindow, ANameADirectoryAndJapanMakeTheFiles)
{
  const std::string target = dir.path + "/offline";
  std::vector<std::string> rows;
  std::string zoneOnOpening, zoneText, regionsText, directoryOnOpening;
  int okEmpty = -1, okTyped = -1, clicked = 0;
  bool shown = false;
  WhenShown(AppShell(), "CLocalConfig", [&](Widget s) {
    Widget grid = Child(s, "*form3.grid");
    rows = GridTexts(grid);
    zoneOnOpening = TextOf(Child(s, "*data_timeZone"));
    directoryOnOpening = TextOf(TextBelow(Child(s, "*file_select")));
    Widget ok = Child(s, "*btn_ok");
    okEmpty = XtIsSensitive(ok) ? 1 : 0;
    Click(TextBelow(Child(s, "*edit_lastName")));
    Type("Hatter");
    RunUntil([&] { return XtIsSensitive(ok); });
    okTyped = XtIsSensitive(ok) ? 1 : 0;
    XmTextSetString(TextBelow(Child(s, "*file_select")), const_cast<char *>(target.c_str()));
    clicked = ClickRegion(grid, "Japan") ? 1 : 0;
    zoneText = TextOf(Child(s, "*data_timeZone"));
    regionsText = TextOf(Child(s, "*data_regions"));
    Screenshot(s, "offline_local_config");
    Click(ok);
  }, &shown);
  EXPECT_EQ(Display(), 1);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
  EXPECT_GT(rows.size(), 150u);
  EXPECT_EQ(zoneOnOpening, "Eastern Standard Time, Eastern Daylight Time");
  EXPECT_EQ(directoryOnOpening, dir.path + "/.HarvelinCalendar/");
  EXPECT_EQ(okEmpty, 0);
  EXPECT_EQ(okTyped, 1);
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(zoneText, "Japan Standard Time");
  EXPECT_EQ(regionsText, "Japan");
  EXPECT_STREQ(config.timeZone.GetText(), "JST");
  EXPECT_STREQ(config.name.SurName, "Hatter");
  EXPECT_STREQ(config.name.GivenName, "Alice");
  EXPECT_STREQ(config.path.GetText(), (target + "/").c_str());
  EXPECT_STREQ(VRX_OfflinePrefs::Get()->OfflinePath, (target + "/").c_str());
  EXPECT_NE(ReadAll(target + "/OfflineTimeZones").find("[JST]\n"), std::string::npos);
  EXPECT_NE(ReadAll(target + "/OfflineParameters").find("\n[TIMEZONE]\ndefault = JST\n"), std::string::npos);
  EXPECT_NE(ReadAll(target + "/OfflineParameters").find("S = Hatter\n"), std::string::npos);
}

TEST_F(LocalConfigWindow, CancelWritesNoFileAndRemovesTheTemporaryOne)
{
  std::string temp;
  WhenShown(AppShell(), "CLocalConfig", [&](Widget s) {
    temp = sShown ? sShown->TempTZFile().GetText() : "";
    Click(Child(s, "*btn_cancel"));
  });
  EXPECT_EQ(Display(), 0);
  ASSERT_FALSE(temp.empty());
  EXPECT_NE(access(temp.c_str(), F_OK), 0);
  const std::string settings = dir.path + "/.HarvelinCalendar/";
  EXPECT_NE(access((settings + "OfflineTimeZones").c_str(), F_OK), 0);
  EXPECT_NE(access((settings + "OfflineParameters").c_str(), F_OK), 0);
}

}  // namespace

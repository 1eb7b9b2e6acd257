/* The print dialogs' logic over fake option menus and a real profile: the
** default file name, the layout menu's 24 built-ins and the user's up to
** the first gap, the configuration menu, the fall-backs of a selection,
** and the current layout and configuration left by a closed dialog. */
#include <gtest/gtest.h>

#include "CPrinterConfigPopup.h"
#include "VRX_PrintSetupDialog.h"
#include "fake_models.h"
#include "print_profile.h"

namespace {

using PrintSetupLogic = PrintProfile;
typedef FakeMenu<unsigned long> Menu;

std::vector<std::string> Texts(const Menu &m)
{
  std::vector<std::string> out;
  for (const FakeRow &r : m.entries) out.push_back(r.text);
  return out;
}

unsigned long SelectedData(const Menu &m)
{
  return m.current < 0 ? 0 : *static_cast<unsigned long *>(m.entries[m.current].data);
}

void StoreLayout(S32 id, const char *name)
{
  VRX_PrintingOptions o;
  o.ResetLayoutOptions(21041);
  strcpy(o.mName, name);
  o.SaveLayoutOptionsToIniFile(id);
}

}  // namespace

TEST(PrintFileName, BlanksStayCommasFullStopsUnderscoresAndPathMarksGoAndPsIsAppended)
{
  struct Row { const char *in, *out; } rows[] = {
      {"file", "file.ps"},
      {"  Agenda Ann Smith  ", "Agenda Ann Smith.ps"},
      {"Demo's contacts", "Demo's contacts.ps"},
      {"Agenda Smith, Ann", "Agenda Smith Ann.ps"},
      {"a  b\tc", "a b c.ps"},
      {"a b,c.d_e", "a bcde.ps"},
      {"my_file.txt", "myfiletxt.ps"},
      {"../etc/passwd", "etcpasswd.ps"},
      {"a\\b\x01" "c\x7f", "abc.ps"},
      {"B\xfcro ,", "B\xfcro.ps"},
      {"", ".ps"},
      {"    ", ".ps"},
  };
  for (const Row &r : rows) EXPECT_STREQ(r.out, VRX_PrintSetupDialog::MakeFileName(r.in).GetText()) << r.in;
}

TEST_F(PrintSetupLogic, TheLayoutMenuListsTheBuiltInsThenTheUsersUpToTheFirstGap)
{
  StoreLayout(1, "Mine");
  StoreLayout(2, "Yours");
  StoreLayout(4, "Lost");
  Menu menu;
  VRX_PrintSetupDialog d;
  d.mSaveLayoutOnClose = 0;
  d.mLayoutPopup = &menu;
  d.UpdateLayoutPopup();
  std::vector<std::string> want = {"Portrait", "Portrait, Narrow margins", "Landscape (Trifold)",
                                   "Landscape, Narrow margins (Trifold)", "Two pages on one", "Three pages on one",
                                   "Four pages on one", "Pocket Size 3 x 5", "Pocket Size Foldable 6 x 5",
                                   "Avery 3 3/4 x 6 3/4", "Avery 5 1/2 x 8 1/2", "DayRunner Classic",
                                   "Day Runner Classic Landscape", "Day-Timer Junior Pocket",
                                   "Day-Timer Junior Desk  Landscape", "Day-Timer Senior Pocket",
                                   "Day-Timer Senior Desk", "Franklin Day Planner Compact",
                                   "Franklin Day Planner Classic", "Franklin Day Planner Classic  Landscape",
                                   "Franklin Day Planner  Executive", "Time System A5", "Time System A5 Landscape",
                                   "Time System 5 3/4 x 8 1/2", "Mine", "Yours"};
  EXPECT_EQ(want, Texts(menu));
  unsigned long data = 0;
  menu.GetData(24, data);
  EXPECT_EQ(1u, data);
  menu.GetData(13, data);
  EXPECT_EQ(21053u, data);
  d.UpdateLayoutPopup();   // refilled, not added to
  EXPECT_EQ(26u, menu.entries.size());
}

TEST_F(PrintSetupLogic, SelectingALayoutThatIsNotOfferedFallsBackToPortrait)
{
  StoreLayout(1, "Mine");
  Menu menu;
  VRX_PrintSetupDialog d;
  d.mSaveLayoutOnClose = 0;
  d.mLayoutPopup = &menu;
  d.UpdateLayoutPopup();
  d.SetLayoutPopupSelection(1);
  EXPECT_EQ(1, d.mId);
  EXPECT_STREQ("Mine", d.mName);
  EXPECT_EQ(15, d.mSheetMetric.TopMargin);
  EXPECT_EQ(1u, SelectedData(menu));
  // A deleted user layout: Portrait, written as current, no alert.
  d.SetLayoutPopupSelection(3);
  EXPECT_EQ(21040, d.mId);
  EXPECT_EQ(21040u, SelectedData(menu));
  EXPECT_NE(std::string::npos, Section("PRINTOUT").find("PR_LAYOUT = 21040\n"));
  EXPECT_EQ(0, hooks.errors);
  // A built-in layout that is not offered: the alert first.
  d.SetLayoutPopupSelection(21047);
  EXPECT_EQ(21040, d.mId);
  EXPECT_TRUE(Alerted(100));
}

TEST_F(PrintSetupLogic, TheConfigurationMenuAndItsFallBacks)
{
  CPrinterConfig c;
  c.ResetPrinterConfig(4171);
  strcpy(c.mName, "Office");
  c.SavePrinterConfigOptionsToIniFile(1);
  strcpy(c.mName, "Home");
  c.SavePrinterConfigOptionsToIniFile(2);
  Menu menu;
  {
    CPrinterConfigPopup p;
    p.mPrinterPopup = &menu;
    p.UpdatePrinterPopup();
    EXPECT_EQ((std::vector<std::string>{"Default(Letter)", "Default(A4)", "File(Letter)", "File(A4)", "Office",
                                        "Home"}),
              Texts(menu));
    p.SetPrinterPopupSelection(2);
    EXPECT_EQ(2, p.mId);
    EXPECT_STREQ("Home", p.mName);
    EXPECT_EQ(4233, p.mPaper);
    p.SetPrinterPopupSelection(3);   // not listed, a user id: no alert
    EXPECT_EQ(4170, p.mId);
    EXPECT_EQ(4170u, SelectedData(menu));
    EXPECT_NE(std::string::npos, Section("CONFIG").find("PR_CONFIG = 4170\n"));
    EXPECT_EQ(0, hooks.errors);
    p.SetPrinterPopupSelection(4174);
    EXPECT_TRUE(Alerted(100));
    p.SetPrinterPopupSelection(4173);
    EXPECT_STREQ("File(A4)", p.mName);
  }
  // Destroyed: its configuration is the current one.
  EXPECT_EQ(4173, CPrinterConfig::Current().mId);
  EXPECT_NE(std::string::npos, Section("CONFIG").find("PR_CONFIG = 4173\n"));
  CPrinterConfig next;
  next.InitialisePrintingConfig();
  EXPECT_EQ(4173, next.mId);
}

TEST_F(PrintSetupLogic, AClosedDialogLeavesItsLayoutCurrentInMemoryAndInTheProfile)
{
  StoreLayout(1, "Mine");
  {
    VRX_PrintSetupDialog d;
    d.InitialisePrintingOptions();
    EXPECT_EQ(21040, d.mId);
    Menu menu;
    d.mLayoutPopup = &menu;
    d.UpdateLayoutPopup();
    d.SetLayoutPopupSelection(1);
    d.mLayoutPopup = nullptr;
  }
  EXPECT_EQ(1, VRX_PrintingOptions::Current().mId);
  EXPECT_STREQ("Mine", VRX_PrintingOptions::Current().mName);
  EXPECT_NE(std::string::npos, Section("PRINTOUT").find("PR_LAYOUT = 1\n"));
  VRX_PrintSetupDialog again;
  again.mSaveLayoutOnClose = 0;
  again.InitialisePrintingOptions();
  EXPECT_EQ(1, again.mId);
  EXPECT_STREQ("Mine", again.mName);
}

/* The in-tray preference pages over fakes of their toggles and period
** controls, and the windows in minutes the store derives. */
#include <gtest/gtest.h>

#include "prefs65_env.h"

#include "VRX_IntrayPrefsDlog.h"

namespace intray_prefs_logic_tests {

namespace {

template <class Logic>
class FakePage : public Logic {
public:
  explicit FakePage(VRX_Database &db) : Logic(db) {}
  int today = 0;
  U16 values[2] = {};
  S32 periods[2] = {};
  int sensitive = -1;

protected:
  int GetShowCustom() override { return today; }
  void SetShowCustom(int on) override { today = on; }
  void GetPeriodCtl(VRX_IPPage::EPeriodCtl w, U16 &v, S32 &p) override { v = values[w], p = periods[w]; }
  void SetPeriodCtl(VRX_IPPage::EPeriodCtl w, U16 v, S32 p) override { values[w] = v, periods[w] = p; }
  void SetPeriodsSensitive(int on) override { sensitive = on; }
};

TEST(IntrayPrefs, DefaultsReachOneMonthEverywhere)
{
  PrefsEnv env;
  VRX_IntrayPrefs::Read(*env.db);
  const VRX_INTRAY_PREFS &p = *VRX_IntrayPrefs::Get();
  EXPECT_EQ(40320u, p.AcceptMinutes);
  EXPECT_EQ(40320u, p.DeclineMinutes);
  EXPECT_EQ(40320u, p.SentFromMinutes);
  EXPECT_EQ(40320u, p.SentToMinutes);
  FakePage<VRX_IPPageAccept> page(*env.db);
  page.PrepareToDisplay(p);
  EXPECT_EQ(1, page.today);
  EXPECT_EQ(1, page.values[VRX_IPPage::eToNext]);
  EXPECT_EQ(2, page.periods[VRX_IPPage::eToNext]);   // months
  EXPECT_EQ(1, page.sensitive);
}

TEST(IntrayPrefs, PagesStoreTheirWindows)
{
  PrefsEnv env;
  VRX_IntrayPrefs::Read(*env.db);
  VRX_IntrayPrefsDlog dialog(*env.db);
  FakePage<VRX_IPPageSentOut> sent(*env.db);
  FakePage<VRX_IPPageAccept> accepted(*env.db);
  FakePage<VRX_IPPageDecline> refused(*env.db);
  dialog.SetPageData(&sent);
  sent.values[VRX_IPPage::eToLast] = 2;
  sent.periods[VRX_IPPage::eToLast] = 1;   // the last 2 weeks
  sent.values[VRX_IPPage::eToNext] = 3;
  sent.periods[VRX_IPPage::eToNext] = 0;   // to the next 3 days
  EXPECT_EQ(1, dialog.GetPageData(&sent));
  dialog.SetPageData(&accepted);
  accepted.today = 0;   // onwards
  accepted.DateTodayChanged(0);
  EXPECT_EQ(0, accepted.sensitive);
  EXPECT_EQ(1, dialog.GetPageData(&accepted));
  dialog.SetPageData(&refused);
  refused.values[VRX_IPPage::eToNext] = 1;
  refused.periods[VRX_IPPage::eToNext] = 3;   // a year
  EXPECT_EQ(1, dialog.GetPageData(&refused));
  EXPECT_EQ(1, dialog.Update());
  const VRX_INTRAY_PREFS &p = *VRX_IntrayPrefs::Get();
  EXPECT_EQ(20160u, p.SentFromMinutes);
  EXPECT_EQ(4320u, p.SentToMinutes);
  EXPECT_EQ(0xFFFFFFFFu, p.AcceptMinutes);
  EXPECT_EQ(525600u, p.DeclineMinutes);
  EXPECT_EQ("2", env.Key("INTRAYPREFS", "SentFromValue"));
  EXPECT_EQ("1", env.Key("INTRAYPREFS", "SentFromPeriod"));
  EXPECT_EQ("3", env.Key("INTRAYPREFS", "SentToValue"));
  EXPECT_EQ("0", env.Key("INTRAYPREFS", "SentToPeriod"));
  EXPECT_EQ("FALSE", env.Key("INTRAYPREFS", "AcceptShowCustom"));
  EXPECT_EQ("1", env.Key("INTRAYPREFS", "AcceptValue"));   // the last value shown
  EXPECT_EQ("2", env.Key("INTRAYPREFS", "AcceptPeriod"));
}

TEST(IntrayPrefs, CancelLeavesProfileAndRecord)
{
  PrefsEnv env;
  VRX_IntrayPrefs::Read(*env.db);
  const std::string stored = env.Key("INTRAYPREFS", "AcceptValue");
  {
    VRX_IntrayPrefsDlog dialog(*env.db);
    FakePage<VRX_IPPageAccept> page(*env.db);
    dialog.SetPageData(&page);
    page.values[VRX_IPPage::eToNext] = 9;
    dialog.GetPageData(&page);
  }
  EXPECT_EQ(1, VRX_IntrayPrefs::Get()->AcceptValue);
  EXPECT_EQ(stored, env.Key("INTRAYPREFS", "AcceptValue"));
}

}  // namespace

}  // namespace intray_prefs_logic_tests

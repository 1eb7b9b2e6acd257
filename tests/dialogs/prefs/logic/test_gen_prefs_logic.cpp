/* The general preferences pages' logic without X: the examples of the
** date, time, name and resource formats, the pages' copying to and from the
** working copy, the regions of a zone, and the dialog's storing of the
** preferences and the zone against the stand-in server. */
#include <gtest/gtest.h>

#include "dialogs/logic/seeded_node.h"
#include "genprefs_fakes.h"
#include "reminder_fakes.h"

#include "VRX_DataNotifier.h"
#include "VRX_GenPrefs.h"
#include "VRX_Profile.h"
#include "VRX_TimeZones.h"

namespace gen_prefs_logic_tests {

using namespace gptest;

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user demo]\nitem = 300\npassword = demo\nsurname = Demo\ngiven = Dora\n";

std::string Text(const VRX_String &s) { return s.GetText(); }

// ---- formats as tables ----

struct ShortCase {
  U32 order;
  const char *separator;
  int century;
  const char *expected;
};

TEST(GenPrefsFormats, ShortDateExamples)
{
  const ShortCase cases[] = {
      {0, "-", 0, "10-01-97"},  {1, "-", 0, "01-10-97"},   {2, "-", 0, "97-10-01"},
      {0, ".", 0, "10.01.97"},  {1, "/", 1, "01/10/1997"}, {0, "-", 1, "10-01-1997"},
      {0, "", 0, "10-01-97"},   {0, "%", 0, "10%01%97"},   {7, "-", 0, "10-01-97"},
  };
  for (const ShortCase &c : cases) {
    VRX_String out;
    VRX_GPPageDate::ShortExample(c.order, VRX_String(c.separator), c.century, out);
    EXPECT_EQ(Text(out), c.expected) << c.order << " '" << c.separator << "' " << c.century;
  }
}

struct LongCase {
  U32 order, weekDay, day, month, year;
  const char *expected;
};

TEST(GenPrefsFormats, LongDateExamples)
{
  const LongCase cases[] = {
      {0, 2, 0, 0, 1, "Wednesday, Oct 1, 1997"},
      {1, 0, 1, 1, 0, "01 October, 97"},
      {0, 0, 0, 0, 1, "Oct 1, 1997"},
      {0, 1, 0, 0, 1, "Wed, Oct 1, 1997"},
      {2, 2, 1, 1, 1, "Wednesday, 1997 October, 01"},
      {9, 2, 0, 0, 1, "Wednesday, Oct 1, 1997"},
  };
  for (const LongCase &c : cases) {
    VRX_String out;
    VRX_GPPageDate::LongExample(c.order, c.weekDay, c.day, c.month, c.year, out);
    EXPECT_EQ(Text(out), c.expected) << c.order << c.weekDay << c.day << c.month << c.year;
  }
}

TEST(GenPrefsFormats, TimeExamples)
{
  VRX_String out;
  VRX_GPPageDate::TimeExample(1, out);
  EXPECT_EQ(Text(out), "00:00-23:59");
  VRX_GPPageDate::TimeExample(0, out);
  EXPECT_EQ(Text(out), "12:00AM-11:59PM");
}

struct NameCase {
  U32 format;
  U16 units;
  U32 orgFormat;
  const char *expected;
};

TEST(GenPrefsFormats, NameAndResourceExamples)
{
  const U16 gen = VRX_ORG_GENERATION, ou1 = VRX_ORG_UNIT1, ou2 = VRX_ORG_UNIT2;
  const NameCase cases[] = {
      {0, (U16)(gen | ou1 | ou2), 0, "John Smith II /CORP /ADMIN"},
      {0, (U16)(gen | ou1 | ou2), 1, "John Smith, X=II, OU1=CORP, OU2=ADMIN"},
      {4, 0, 0, "Smith, John C."},
      {4, (U16)(gen | ou1), 0, "Smith, John C. II /CORP"},
      {4, (U16)(gen | ou1), 1, "Smith, John C., X=II, OU1=CORP"},
      {1, 0, 0, "John C. Smith"},
      {2, 0, 0, "John Smith, C."},
      {3, 0, 0, "Smith, John"},
      {0, 0x1FF, 0, "John Smith II /CORP /ADMIN /FINANCE /ACCOUNTING /HARVELIN /CANADA /SALES /EAST"},
      {0, 0x1FF, 1,
       "John Smith, X=II, OU1=CORP, OU2=ADMIN, OU3=FINANCE, OU4=ACCOUNTING, O=HARVELIN, C=CANADA, A=SALES, P=EAST"},
  };
  for (const NameCase &c : cases) {
    VRX_String out;
    VRX_GPPageName::NameExample(c.format, c.units, c.orgFormat, out);
    EXPECT_EQ(Text(out), c.expected) << c.format << " " << c.units << " " << c.orgFormat;
  }
  const char *const resources[] = {"Conference Room", "Conference Room, R30", "R30, Conference Room"};
  for (U32 f = 0; f < 3; f++) {
    VRX_String out;
    VRX_GPPageName::RsrcExample(f, out);
    EXPECT_EQ(Text(out), resources[f]);
  }
}

// ---- the pages over fakes ----

struct Local {
  TempDir dir;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  Local()
  {
    const std::string path = dir.path + "/profile";
    std::ofstream(path) << "[MVSCHED]\nerrlog = FALSE\n";
    profile.reset(new CMotifProfile(path.c_str()));
    db.reset(new TestDatabase(profile.get()));
  }
};

VRX_GEN_PREFS Defaults()
{
  VRX_GEN_PREFS p;
  VRX_GenPrefs::SetDefaults(p);
  return p;
}

TEST(GenPrefsDatePage, CenturyLabelRowsAndLiveExamples)
{
  Local l;
  DatePage page(*l.db);
  page.weekDay.Add(VRX_String("(none)"), 0ul);
  page.PreparePage();
  EXPECT_EQ(page.centuryText, "Century  (1997 vs. 97)");
  EXPECT_EQ(page.weekDay.texts, (std::vector<std::string>{"(none)", "Wed", "Wednesday"}));
  EXPECT_EQ(page.day.texts, (std::vector<std::string>{"1", "01"}));
  EXPECT_EQ(page.month.texts, (std::vector<std::string>{"Oct", "October"}));
  EXPECT_EQ(page.year.texts, (std::vector<std::string>{"97", "1997"}));

  VRX_GEN_PREFS p = Defaults();
  VRX_String zone;
  page.PrepareToDisplay(p, zone, 0);
  EXPECT_EQ(page.shortExample, "10-01-97");
  EXPECT_EQ(page.longExample, "Wednesday, Oct 1, 1997");
  EXPECT_EQ(page.timeExample, "12:00AM-11:59PM");

  page.shortOrder = 1;
  page.OnShortDateOrder();
  EXPECT_EQ(page.shortExample, "01-10-97");
  EXPECT_EQ(page.longExample, "Wednesday, Oct 1, 1997");   // untouched
  page.separator = ".";
  page.shortOrder = 0;
  page.OnShortSeparator();
  EXPECT_EQ(page.shortExample, "10.01.97");
  page.separator = "";
  page.OnShortSeparator();
  EXPECT_EQ(page.shortExample, "10-01-97");
  page.weekDay.selected = 0;
  page.OnLongWeekDay();
  EXPECT_EQ(page.longExample, "Oct 1, 1997");
  page.hour24 = 1;
  page.OnTimeFormat();
  EXPECT_EQ(page.timeExample, "00:00-23:59");

  int permanent = 0;
  ASSERT_EQ(page.PrepareToHide(p, zone, permanent), 1);
  EXPECT_EQ(p.DateSeperator[0], '\0');   // an empty separator is stored empty
  EXPECT_EQ(p.LongDateWeekDay, 0);
  EXPECT_EQ(p.Use24Hour, 1);
  EXPECT_EQ(p.ShortDateOrder, 0);
}

TEST(GenPrefsNamePage, ControlsFromAndToTheRecord)
{
  Local l;
  NamePage page(*l.db);
  VRX_GEN_PREFS p = Defaults();
  VRX_String zone;
  page.PrepareToDisplay(p, zone, 0);
  EXPECT_EQ(page.combo, 4u);
  EXPECT_EQ(page.name, "Smith, John C.");
  EXPECT_EQ(page.resource, "Conference Room");
  page.units = VRX_ORG_GENERATION | VRX_ORG_UNIT1;
  page.OnOrgUnit();
  EXPECT_EQ(page.name, "Smith, John C. II /CORP");
  page.orgField = 1;
  page.OnUseSeparators();
  EXPECT_EQ(page.name, "Smith, John C., X=II, OU1=CORP");
  page.resFormat = 2;
  page.OnRsrcFormat();
  EXPECT_EQ(page.resource, "R30, Conference Room");
  int permanent = 0;
  ASSERT_EQ(page.PrepareToHide(p, zone, permanent), 1);
  EXPECT_EQ(p.ResFormat, 2);
  EXPECT_EQ(p.OrgFormat, 1);
  EXPECT_EQ(p.OrgUnits, VRX_ORG_GENERATION | VRX_ORG_UNIT1);
}

TEST(GenPrefsMailPage, TrimmedPathAndTheDotSlashIsNone)
{
  Local l;
  MailPage page(*l.db);
  VRX_GEN_PREFS p = Defaults();
  VRX_String zone;
  int permanent = 0;
  page.PrepareToDisplay(p, zone, 0);
  page.path = "  /usr/bin/mutt  ";
  page.iconic = 1;
  page.PrepareToHide(p, zone, permanent);
  EXPECT_STREQ(p.MailAppPath, "/usr/bin/mutt");
  EXPECT_EQ(p.StartMail, 1);
  page.path = "./";
  page.PrepareToHide(p, zone, permanent);
  EXPECT_STREQ(p.MailAppPath, "");
}

// ---- regions ----

struct RegionCase {
  const char *text;
  std::vector<std::string> rows;
};

TEST(GenPrefsZoneRegions, ParseRegionsTable)
{
  const RegionCase cases[] = {
      {"U.S.A. (Eastern), Canada (Eastern), Bahamas, Haiti, Turks & Caicos",
       {"U.S.A. (Eastern)", "Canada (Eastern)", "Bahamas", "Haiti", "Turks & Caicos"}},
      {"A , B", {"A ", "B"}},
      {"A,,B", {"A", "", "B"}},
      {"A, B,", {"A", "B"}},
      {"", {}},
      {"Alone", {"Alone"}},
  };
  for (const RegionCase &c : cases) {
    FakeList list;
    VRX_GPPageZone::ParseRegions(list, 4, VRX_String(c.text));
    EXPECT_EQ(list.texts, c.rows) << c.text;
    for (unsigned short r = 0; r < list.CountItems(); r++) {
      unsigned long zone = 0;
      list.GetData(r, zone);
      EXPECT_EQ(zone, 4ul);
    }
  }
}

TEST(GenPrefsZoneRegions, YukonFirstCommaBecomesABlank)
{
  VRX_String text("Yukon, Alaska, Aleutians, ");
  DoPatch_YST9YDT(text);
  EXPECT_EQ(Text(text), "Yukon  Alaska, Aleutians, ");
  FakeList list;
  VRX_GPPageZone::ParseRegions(list, 7, text);
  EXPECT_EQ(list.texts, (std::vector<std::string>{"Yukon  Alaska", "Aleutians"}));
  VRX_String none("no comma");
  DoPatch_YST9YDT(none);
  EXPECT_EQ(Text(none), "no comma");
}

// ---- the zone page against the stand-in server ----

struct Signed : SeededNode {
  Signed() : SeededNode(kSeed, true) {}
};

/* A time-zone profile with the zones of the example. */
void FillZones(remtest::MemoryProfile &zones)
{
  zones.values["EST5EDT/name"] = "Eastern Standard Time, Eastern Daylight Time";
  zones.values["EST5EDT/country"] = "U.S.A. (Eastern), Canada (Eastern), Bahamas, Haiti, Turks & Caicos";
  zones.values["GMT0BST/name"] = "London";
  zones.values["GMT0BST/country"] = "United Kingdom";
  zones.values["GMT0BST/other1"] = "Ireland, Portugal";
}

TEST(GenPrefsZonePage, ZoneListRegionsAndHostZone)
{
  Signed s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  ZonePage page(*s.db);
  page.PreparePage();
  EXPECT_EQ(page.menu.CountItems(), 4);   // every zone of the server's rule file
  EXPECT_EQ(Text(page.GetHostZone()), "GMT0");   // section "TIMEZONE", key "default"
  remtest::MemoryProfile zones;
  FillZones(zones);
  page.UseZoneProfile(&zones);
  VRX_GEN_PREFS p = Defaults();
  page.PrepareToDisplay(p, VRX_String("EST5EDT"), 0);
  EXPECT_EQ(page.fullName, "Eastern Standard Time, Eastern Daylight Time");
  EXPECT_EQ(Text(page.Region()), "U.S.A. (Eastern)");
  page.OnLoadRegions();
  // EST5EDT's five rows, GMT0BST's one and its two further ones
  EXPECT_EQ(page.regions.CountItems(), 8);
  unsigned short row = 0;
  ASSERT_TRUE(page.regions.GetCurrentSelection(row));
  EXPECT_EQ(page.regions.texts[row], "U.S.A. (Eastern)");
  // choosing a region of another zone switches the zone
  for (size_t i = 0; i < page.regions.texts.size(); i++) page.regions.selected[i] = page.regions.texts[i] == "Portugal";
  page.OnRegionChange();
  EXPECT_EQ(Text(page.GetZoneName()), "GMT0BST");
  EXPECT_EQ(page.fullName, "London");
  EXPECT_EQ(Text(page.Region()), "Portugal");
}

TEST(GenPrefsZonePage, APermanentChangeIsConfirmedOnce)
{
  Signed s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  ZonePage page(*s.db);
  page.PreparePage();
  const VRX_String saved = page.GetSavedZone();
  VRX_GEN_PREFS p = Defaults();
  page.PrepareToDisplay(p, saved, 0);
  VRX_String zone;
  int permanent = 0;
  // for the session only: nothing asked
  page.Choose("EST5EDT");
  EXPECT_EQ(page.PrepareToHide(p, zone, permanent), 1);
  EXPECT_EQ(page.asked, 0);
  EXPECT_EQ(Text(zone), "EST5EDT");
  // permanent, the saved zone chosen again: nothing asked
  page.permanent = 1;
  page.Choose(saved.GetText());
  EXPECT_EQ(page.PrepareToHide(p, zone, permanent), 1);
  EXPECT_EQ(page.asked, 0);
  // permanent and another zone: No keeps the page, Yes is asked only once
  page.Choose("CET-1CEST");
  page.answer = 0;
  EXPECT_EQ(page.PrepareToHide(p, zone, permanent), 0);
  EXPECT_EQ(page.asked, 1);
  page.answer = 1;
  EXPECT_EQ(page.PrepareToHide(p, zone, permanent), 1);
  EXPECT_EQ(page.asked, 2);
  EXPECT_EQ(permanent, 1);
  page.Choose("EST5EDT");
  EXPECT_EQ(page.PrepareToHide(p, zone, permanent), 1);
  EXPECT_EQ(page.asked, 2);
}

// ---- the dialog's storing ----

/* Counts the global refreshes the item cache announces. */
struct RefreshCounter : VRX_DataNotifier {
  RefreshCounter() : old(VRX_GetDataNotifier()) { VRX_SetDataNotifier(this); }
  ~RefreshCounter() override { VRX_SetDataNotifier(old); }
  void NotifyModifications(VRX_DataView *, U32) override {}
  void NotifyModifications(VRX_DataFrame &, U32) override {}
  void NotifyPreGlobalRefresh() override {}
  void NotifyGlobalRefresh() override { refreshes++; }
  void NotifyAddressBookRefresh() override {}
  VRX_DataNotifier *old;
  int refreshes = 0;
};

/* A page that hands the dialog a zone choice. */
struct ZoneChoice : VRX_GPPageBase {
  explicit ZoneChoice(VRX_Database &db) : VRX_GPPageBase(db) {}
  void PrepareToDisplay(const VRX_GEN_PREFS &, const VRX_String &, int) override {}
  int PrepareToHide(VRX_GEN_PREFS &, VRX_String &z, int &p) override
  {
    z = zone.c_str();
    p = permanent;
    return 1;
  }
  std::string zone;
  int permanent = 0;
};

struct Dialog : VRX_GenPrefsDlog {
  explicit Dialog(VRX_Database &db) : VRX_GenPrefsDlog(db) {}
  VRX_GEN_PREFS &Prefs() { return mPrefs; }
};

TEST(GenPrefsDialog, TheSessionZoneChosenAgainRefreshesNothing)
{
  Signed s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  RefreshCounter counter;
  const VRX_String session = s.db->GetTZ()->GetSessionTimeZone();
  Dialog dialog(*s.db);
  ZoneChoice choice(*s.db);
  choice.zone = "EST5EDT";
  dialog.GetPageData(&choice);
  choice.zone = session.GetText();
  dialog.GetPageData(&choice);
  dialog.Update();
  EXPECT_EQ(counter.refreshes, 0);
  EXPECT_EQ(Text(s.db->GetTZ()->GetSessionTimeZone()), Text(session));
}

TEST(GenPrefsDialog, ASessionZoneRefreshesOnceAndKeepsTheSavedZone)
{
  Signed s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  RefreshCounter counter;
  const VRX_String saved = s.db->GetTZ()->GetUserTimeZone();
  Dialog dialog(*s.db);
  ZoneChoice choice(*s.db);
  choice.zone = "EST5EDT";
  dialog.GetPageData(&choice);
  dialog.Update();
  EXPECT_EQ(counter.refreshes, 1);
  EXPECT_EQ(Text(s.db->GetTZ()->GetSessionTimeZone()), "EST5EDT");
  EXPECT_EQ(Text(s.db->GetTZ()->GetUserTimeZone()), Text(saved));
}

TEST(GenPrefsDialog, APermanentZoneIsStoredInTheUsersItem)
{
  Signed s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  Dialog dialog(*s.db);
  ZoneChoice choice(*s.db);
  choice.zone = "CET-1CEST";
  choice.permanent = 1;
  dialog.GetPageData(&choice);
  dialog.Update();
  EXPECT_EQ(Text(s.db->GetTZ()->GetUserTimeZone()), "CET-1CEST");
  OVIAPI_Item item;
  s.db->GetItemById(OVIAPI_xItemId{300, 12}, item);
  EXPECT_EQ(item.TimeZone, 3);   // the zone's "index"
}

TEST(GenPrefsDialog, OkStoresProfileAndServerAndARefusalKeepsAllThreeAsTheyWere)
{
  Signed s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  VRX_GenPrefs::Read(*s.db);
  {
    Dialog dialog(*s.db);
    dialog.Prefs().ShortDateOrder = 1;
    dialog.Prefs().Use24Hour = 1;
    dialog.Update();
  }
  EXPECT_EQ(VRX_GenPrefs::Get()->ShortDateOrder, 1);
  EXPECT_STREQ(VRX_GenPrefs::Get()->ShortDateFormat, "%d-%m-%y");
  s.profile->mSection = "GENPREFS";
  EXPECT_EQ(s.profile->GetU16("ShortDateOrder", 9), 1);
  OVIAPI_Item item;
  s.db->GetItemById(OVIAPI_xItemId{300, 12}, item);
  EXPECT_EQ(item.DisplayPrefs.TimeFormat, 1);

  // the server goes away: the change is refused and nothing keeps it
  Dialog dialog(*s.db);
  dialog.Prefs().ShortDateOrder = 2;
  dialog.Prefs().Use24Hour = 0;
  s.server.Stop();
  EXPECT_THROW(dialog.Update(), int);
  EXPECT_EQ(VRX_GenPrefs::Get()->ShortDateOrder, 1);
  EXPECT_EQ(VRX_GenPrefs::Get()->Use24Hour, 1);
  s.profile->mSection = "GENPREFS";
  EXPECT_EQ(s.profile->GetU16("ShortDateOrder", 9), 1);
  EXPECT_EQ(s.db->GetCurrentItem().DisplayPrefs.TimeFormat, 1);
}

}  // namespace

}  // namespace gen_prefs_logic_tests

/* Print layouts: the built-in table, the profile text of a saved layout,
** lists of the wrong length, the comparison, new user ids, deleting, the
** section names and the paper table. */
#include <gtest/gtest.h>

#include <functional>

#include "VRX_PrintTables.h"
#include "print_profile.h"

namespace {

using Layouts = PrintProfile;

std::vector<S32> Metric(const VRX_PrintingOptions &o)
{
  const S32 *m = &o.mSheetMetric.Reserved;
  return std::vector<S32>(m, m + 14);
}

template <size_t N>
std::vector<U32> V(const U32 (&a)[N])
{
  return std::vector<U32>(a, a + N);
}

}  // namespace

TEST_F(Layouts, EveryBuiltInLayoutHasItsSectionAndSheetMetric)
{
  struct Row { S32 id; const char *name; int section; std::vector<S32> metric; } rows[] = {
      {21040, "Portrait", 2554, {0, 1, 0, 0, 1, 1, 55, 55, 55, 55, 0, 0, 0, 0}},
      {21041, "Portrait, Narrow margins", 2555, {0, 1, 0, 0, 1, 1, 15, 15, 15, 15, 0, 0, 0, 0}},
      {21042, "Landscape (Trifold)", 2556, {0, 2, 0, 0, 1, 1, 55, 55, 55, 55, 0, 0, 0, 0}},
      {21043, "Landscape, Narrow margins (Trifold)", 2766, {0, 2, 0, 0, 1, 1, 15, 15, 15, 15, 0, 0, 0, 0}},
      {21044, "Avery 3 3/4 x 6 3/4", 2478, {0, 1, 850, 1100, 1, 1, 0, 425, 475, 35, 10, 10, 10, 10}},
      {21045, "Avery 5 1/2 x 8 1/2", 2479, {0, 1, 850, 1100, 1, 1, 0, 250, 300, 50, 10, 10, 10, 10}},
      {21047, "Avery 3 3/4 x 6 3/4  landscape", 2480, {0, 2, 850, 1100, 1, 3, 0, 0, 30, 175, 35, 30, 10, 10}},
      {21048, "Avery 5 1/2 x 8 1/2  landscape", 2481, {0, 2, 850, 1100, 1, 2, 0, 0, 20, 20, 43, 30, 10, 10}},
      {21049, "DayRunner Classic", 2482, {0, 1, 850, 1100, 1, 1, 20, 275, 325, 55, 10, 10, 10, 10}},
      {21050, "Day Runner Classic Landscape", 2753, {0, 2, 850, 1100, 1, 2, 0, 0, 0, 0, 35, 65, 35, 35}},
      {21051, "DayRunner Entrepreneur", 2483, {0, 1, 850, 1100, 1, 1, 25, 37, 25, 63, 10, 10, 10, 10}},
      {21052, "DayRunner RunningMate", 2484, {0, 1, 850, 1100, 1, 1, 0, 425, 476, 0, 24, 24, 24, 47}},
      {21053, "Day-Timer Junior Pocket", 2485, {0, 1, 850, 1100, 3, 2, 0, 100, 24, 0, 15, 18, 12, 41}},
      {21054, "Day-Timer Junior Desk  Landscape", 2486, {0, 2, 850, 1100, 1, 2, 0, 0, 0, 0, 30, 50, 30, 30}},
      {21055, "Day-Timer Senior Pocket", 2487, {0, 1, 850, 1100, 2, 1, 35, 435, 100, 0, 0, 20, 25, 40}},
      {21056, "Day-Timer Senior Desk", 2488, {0, 1, 850, 1100, 1, 1, 20, 20, 20, 50, 10, 10, 10, 10}},
      {21057, "Filofax", 2489, {0, 1, 850, 1100, 2, 1, 0, 425, 100, 0, 25, 30, 30, 55}},
      {21058, "Franklin Day Planner Classic", 2490, {0, 1, 850, 1100, 1, 1, 0, 250, 300, 0, 40, 30, 20, 70}},
      {21059, "Franklin Day Planner Classic  Landscape", 2491,
       {0, 2, 850, 1100, 1, 1, 550, 0, 0, 0, 20, 70, 50, 20}},
      {21060, "Franklin Day Planner Compact", 2751, {0, 1, 850, 1100, 1, 1, 300, 245, 455, 65, 0, 0, 0, 0}},
      {21061, "Franklin Day Planner  Executive", 2752, {0, 1, 850, 1100, 1, 1, 120, 55, 45, 85, 0, 0, 0, 0}},
      {21062, "TimeManager", 2492, {0, 1, 827, 1169, 2, 1, 59, 453, 39, 39, 0, 20, 39, 39}},
      {21063, "Time System A5", 2748, {0, 1, 827, 1169, 1, 1, 30, 375, 250, 60, 0, 0, 0, 0}},
      {21064, "Time System A5 Landscape", 2749, {0, 2, 827, 1169, 1, 1, 600, 60, 30, 30, 0, 0, 0, 0}},
      {21065, "Time System 5 3/4 x 8 1/2", 2750, {0, 1, 850, 1100, 1, 1, 60, 275, 290, 60, 0, 0, 0, 0}},
      {21066, "Pocket Size 3 x 5", 2781, {0, 2, 850, 1100, 1, 2, 0, 500, 350, 0, 15, 15, 15, 15}},
      {21067, "Pocket Size Foldable 6 x 5", 2782, {0, 2, 850, 1100, 1, 1, 0, 500, 350, 0, 15, 15, 15, 15}},
      {21068, "Two pages on one", 2557, {0, 2, 0, 0, 2, 1, 0, 0, 0, 0, 20, 20, 20, 20}},
      {21069, "Three pages on one", 2770, {0, 2, 0, 0, 3, 1, 0, 0, 0, 0, 20, 20, 20, 20}},
      {21070, "Four pages on one", 2558, {0, 1, 0, 0, 2, 2, 0, 0, 0, 0, 20, 20, 20, 20}},
  };
  EXPECT_EQ(30, kPR_BuiltInLayoutCount);
  for (const Row &r : rows) {
    VRX_PrintingOptions o;
    o.ResetLayoutOptions(r.id);
    EXPECT_STREQ(r.name, o.mName) << r.id;
    EXPECT_EQ(r.metric, Metric(o)) << r.id;
    char section[16];
    EXPECT_EQ(r.section, VRX_PrintingOptions::GetSection(section, r.id));
    EXPECT_EQ("PR" + std::to_string(r.section), section);
    EXPECT_STREQ("DEFAULT", o.mBodyTypeface);
    EXPECT_STREQ("DEFAULT", o.mHeadlineTypeface);
  }
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(Layouts, TheBuiltInOptionsDifferWhereTheirGroupsSay)
{
  // id, body size, headline size, unit, day options 2 and 3, week and month
  // option 3, task options 3 and 5
  struct Row { S32 id; U32 body, head, unit, day2, day3, week3, month3, task3, task5; } rows[] = {
      {21040, 1, 1, 1, 21022, 21037, 1, 1, 1, 0}, {21041, 1, 1, 1, 21022, 21037, 1, 1, 1, 0},
      {21042, 1, 1, 1, 21035, 21030, 0, 0, 1, 1}, {21043, 1, 1, 1, 21035, 21030, 0, 0, 1, 1},
      {21044, 1, 1, 1, 21034, 21037, 1, 1, 1, 0}, {21053, 0, 0, 1, 21030, 21037, 1, 1, 0, 0},
      {21062, 1, 1, 0, 21034, 21037, 1, 1, 1, 0}, {21063, 1, 1, 0, 21034, 21037, 1, 1, 1, 0},
      {21064, 1, 1, 0, 21034, 21037, 1, 1, 1, 0}, {21065, 1, 1, 1, 21034, 21037, 1, 1, 1, 0},
      {21066, 1, 0, 1, 21030, 21037, 1, 1, 0, 0}, {21067, 1, 0, 1, 21030, 21037, 1, 1, 0, 0},
      {21070, 1, 1, 1, 21034, 21037, 1, 1, 1, 0},
  };
  for (const Row &r : rows) {
    VRX_PrintingOptions o;
    o.ResetLayoutOptions(r.id);
    EXPECT_EQ(r.body, o.mBodyFontSize) << r.id;
    EXPECT_EQ(r.head, o.mHeadlineFontSize) << r.id;
    EXPECT_EQ(r.unit, o.mUnit) << r.id;
    EXPECT_EQ((std::vector<U32>{21023, r.day2, r.day3, 480, 1020, 0, 0, 0, 1, 1, 1}), V(o.mDayOptions)) << r.id;
    EXPECT_EQ((std::vector<U32>{480, 1020, r.week3, 0, 0, 0, 1, 1, 1, 1}), V(o.mWeekOptions)) << r.id;
    EXPECT_EQ((std::vector<U32>{1, 0, r.month3, 1}), V(o.mMonthOptions)) << r.id;
    EXPECT_EQ((std::vector<U32>{1, 0, 1, 1, 2}), V(o.mMultiWeekOptions));
    EXPECT_EQ((std::vector<U32>{1, 25, 1, 1000, 0, 0, 1, 1, 0, 1, 0, 0, 0}), V(o.mDayListOptions));
    EXPECT_EQ((std::vector<U32>{1, 1000, r.task3, 1, r.task5}), V(o.mTaskOptions)) << r.id;
    EXPECT_EQ(1u, o.mAddrBookColumns);
    EXPECT_EQ(0u, o.mMarkedOnly);
    EXPECT_EQ(1u, o.mColumnFieldsOnly);
  }
}

TEST_F(Layouts, PortraitSavedReadsAsTheProfileTextGivesIt)
{
  VRX_PrintingOptions o;
  o.ResetLayoutOptions(21040);
  o.SaveLayoutOptionsToIniFile(21040);
  EXPECT_EQ(Lines("[PR2554]\n"
            "PR_LAYOUTNAME = Portrait\n"
            "PR_BODYTEXTTYPEFACE = DEFAULT\n"
            "PR_HEADLINETYPEFACE = DEFAULT\n"
            "PR_BODYTEXTFONTSIZE = 1\n"
            "PR_HEADLINEFONTSIZE = 1\n"
            "PR_SHEETMETRIC = 1,1,0,0,1,1,55,55,55,55,0,0,0,0\n"
            "PR_DAYLISTOPTIONS = 1,25,1,1000,0,0,1,1,0,1,0,0,0\n"
            "PR_DAYOPTIONS = 21023,21022,21037,480,1020,0,0,0,1,1,1\n"
            "PR_TASKOPTIONS = 1,1000,1,1,0\n"
            "PR_WEEKOPTIONS = 480,1020,1,0,0,0,1,1,1,1\n"
            "PR_MONTHOPTIONS = 1,0,1,1\n"
            "PR_MULTIWEEKOPTIONS = 1,0,1,1,2\n"
            "PR_FUTURUSE = 0,0,0,0,0,0,0,0,0,0\n"),
            Lines(Section("PR2554")));
}

TEST_F(Layouts, AUserLayoutLivesInItsOwnNumberAndReadsBackEqual)
{
  VRX_PrintingOptions o;
  o.ResetLayoutOptions(21064);
  strcpy(o.mName, "Mine");
  strcpy(o.mBodyTypeface, "Times");
  o.mSheetMetric.LeftMargin = -5;
  o.mDayListOptions[3] = 70000;   // a 16-bit element: 4464 is stored
  o.mAddrBookColumns = 3;
  o.SaveLayoutOptionsToIniFile(3);
  char section[16];
  EXPECT_EQ(3, VRX_PrintingOptions::GetSection(section, 3));
  EXPECT_STREQ("PR3", section);
  EXPECT_NE("", Section("PR3"));
  EXPECT_NE(std::string::npos, Section("PR3").find("PR_SHEETMETRIC = 0,2,827,1169,1,1,600,60,30,-5,0,0,0,0\n"));
  Reopen();
  VRX_PrintingOptions back;
  back.ReadLayoutOptionsFromIniFile(3);
  EXPECT_STREQ("Mine", back.mName);
  EXPECT_EQ(-5, back.mSheetMetric.LeftMargin);
  EXPECT_EQ(4464u, back.mDayListOptions[3]);
  EXPECT_EQ(0, back != o);   // the address-book fields are not compared
  EXPECT_EQ(1u, back.mAddrBookColumns);
}

TEST_F(Layouts, AListOfTheWrongLengthIsIgnoredWhole)
{
  Append("[PR2554]\nPR_DAYOPTIONS = 1,2,3,4,5,6,7,8,9,10\nPR_WEEKOPTIONS = 1,2,3,4,5,6,7,8,9,10\n"
         "PR_MONTHOPTIONS = 1,x,1,1\nPR_TASKOPTIONS = 9,9,9,9,9,9\n");
  Reopen();
  VRX_PrintingOptions o;
  o.ReadLayoutOptionsFromIniFile(21040);
  EXPECT_EQ((std::vector<U32>{21023, 21022, 21037, 480, 1020, 0, 0, 0, 1, 1, 1}), V(o.mDayOptions));
  EXPECT_EQ((std::vector<U32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), V(o.mWeekOptions));
  EXPECT_EQ((std::vector<U32>{1, 0, 1, 1}), V(o.mMonthOptions));
  EXPECT_EQ((std::vector<U32>{1, 1000, 1, 1, 0}), V(o.mTaskOptions));
  Write("[PR2554]\nPR_DAYOPTIONS = 1,2,3,4,5,6,7,8,9,10,11\n");
  Reopen();
  o.ReadLayoutOptionsFromIniFile(21040);
  EXPECT_EQ((std::vector<U32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), V(o.mDayOptions));
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(Layouts, TheReservedElementComesOnlyFromTheFutureUseKey)
{
  Write("[PR2554]\nPR_SHEETMETRIC = 1,1,0,0,1,1,5,5,5,5,0,0,0,0\n");
  Reopen();
  VRX_PrintingOptions o;
  o.ReadLayoutOptionsFromIniFile(21040);
  EXPECT_EQ(0, o.mSheetMetric.Reserved);
  EXPECT_EQ(5, o.mSheetMetric.TopMargin);
  Append("PR_FUTURUSE = 7,0,0,0,0,0,0,0,0,0\n");
  Reopen();
  o.ReadLayoutOptionsFromIniFile(21040);
  EXPECT_EQ(7, o.mSheetMetric.Reserved);
}

TEST_F(Layouts, TheComparisonSeesEveryStoredFieldButTheName)
{
  VRX_PrintingOptions a;
  a.ResetLayoutOptions(21040);
  struct Change { const char *what; std::function<void(VRX_PrintingOptions &)> f; int differs; } rows[] = {
      {"name", [](VRX_PrintingOptions &o) { strcpy(o.mName, "Other"); }, 0},
      {"id", [](VRX_PrintingOptions &o) { o.mId = 5; }, 0},
      {"address-book fields", [](VRX_PrintingOptions &o) { o.mAddrBookColumns = 3; o.mMarkedOnly = 1; }, 0},
      {"typeface case", [](VRX_PrintingOptions &o) { strcpy(o.mBodyTypeface, "default"); }, 0},
      {"typeface", [](VRX_PrintingOptions &o) { strcpy(o.mHeadlineTypeface, "Times"); }, 1},
      {"body size", [](VRX_PrintingOptions &o) { o.mBodyFontSize = 2; }, 1},
      {"headline size", [](VRX_PrintingOptions &o) { o.mHeadlineFontSize = 0; }, 1},
      {"unit", [](VRX_PrintingOptions &o) { o.mUnit = 0; }, 1},
      {"reserved", [](VRX_PrintingOptions &o) { o.mSheetMetric.Reserved = 1; }, 1},
      {"internal margin", [](VRX_PrintingOptions &o) { o.mSheetMetric.LeftInternal = 1; }, 1},
      {"day", [](VRX_PrintingOptions &o) { o.mDayOptions[10] = 0; }, 1},
      {"week", [](VRX_PrintingOptions &o) { o.mWeekOptions[0] = 0; }, 1},
      {"month", [](VRX_PrintingOptions &o) { o.mMonthOptions[3] = 0; }, 1},
      {"multi-week", [](VRX_PrintingOptions &o) { o.mMultiWeekOptions[4] = 3; }, 1},
      {"multi-week beyond 16 bits", [](VRX_PrintingOptions &o) { o.mMultiWeekOptions[4] = 2 + 65536; }, 0},
      {"day list", [](VRX_PrintingOptions &o) { o.mDayListOptions[12] = 1; }, 1},
      {"task", [](VRX_PrintingOptions &o) { o.mTaskOptions[1] = 999; }, 1},
  };
  for (const Change &c : rows) {
    VRX_PrintingOptions b;
    b.ResetLayoutOptions(21040);
    c.f(b);
    EXPECT_EQ(c.differs, a != b) << c.what;
  }
  VRX_PrintingOptions t1, t2;
  t1.ResetLayoutOptions(21040);
  t2.ResetLayoutOptions(21040);
  strcpy(t1.mBodyTypeface, "Times");
  strcpy(t2.mBodyTypeface, "TIMES");
  EXPECT_EQ(0, t1 != t2);
}

TEST_F(Layouts, ANewUserLayoutTakesTheFirstFreeIdAndDeletingFreesIt)
{
  VRX_PrintingOptions o;
  o.ResetLayoutOptions(21040);
  strcpy(o.mName, "One");
  o.SaveLayoutOptionsToIniFile(1);
  strcpy(o.mName, "Two");
  o.SaveLayoutOptionsToIniFile(2);
  strcpy(o.mName, "Four");
  o.SaveLayoutOptionsToIniFile(4);
  S32 id = 0;
  strcpy(o.mName, "Three");
  o.AddLayoutOptionsToIniFile(&id);
  EXPECT_EQ(3, id);
  EXPECT_EQ(21040, o.mId);   // the object's id stays
  char name[64];
  VRX_PrintingOptions::ReadLayoutNameFromIniFile(3, name, sizeof name);
  EXPECT_STREQ("Three", name);
  o.DeleteLayoutOptionsFromIniFile(1);
  EXPECT_EQ("", Section("PR1"));
  VRX_PrintingOptions::ReadLayoutNameFromIniFile(1, name, sizeof name);
  EXPECT_STREQ("", name);
  o.AddLayoutOptionsToIniFile(&id);
  EXPECT_EQ(1, id);
}

TEST_F(Layouts, AProfileWithoutPrintoutGivesPortraitAndDeletingTheCurrentOneToo)
{
  VRX_PrintingOptions o;
  o.InitialisePrintingOptions();
  EXPECT_EQ(21040, o.mId);
  EXPECT_STREQ("Portrait", o.mName);
  EXPECT_EQ(1, VRX_PrintingOptions::CurrentInited());

  // A stored current user layout, read once, then copied.
  VRX_PrintingOptions u;
  u.ResetLayoutOptions(21041);
  strcpy(u.mName, "Narrow");
  u.SaveLayoutOptionsToIniFile(2);
  u.mId = 2;
  u.SaveLayoutIdToIniFile();
  EXPECT_NE(std::string::npos, Section("PRINTOUT").find("PR_LAYOUT = 2\n"));
  VRX_PrintingOptions::CurrentInited() = 0;
  VRX_PrintingOptions current;
  current.InitialisePrintingOptions();
  EXPECT_EQ(2, current.mId);
  EXPECT_STREQ("Narrow", current.mName);
  EXPECT_EQ(15, current.mSheetMetric.TopMargin);
  EXPECT_EQ(2, VRX_PrintingOptions::Current().mId);
  current.DeleteLayoutOptionsFromIniFile(2);
  EXPECT_EQ(21040, VRX_PrintingOptions::Current().mId);
  EXPECT_STREQ("Portrait", VRX_PrintingOptions::Current().mName);
}

TEST_F(Layouts, ResettingAUserLayoutKeepsItsNameAndAnUnknownIdAlerts130)
{
  VRX_PrintingOptions o;
  o.ResetLayoutOptions(21064);
  strcpy(o.mName, "Travel");
  o.ResetLayoutOptions(5);
  EXPECT_STREQ("Travel", o.mName);
  EXPECT_EQ(55, o.mSheetMetric.TopMargin);
  EXPECT_EQ(0, hooks.errors);
  o.ResetLayoutOptions(21046);
  EXPECT_TRUE(Alerted(130));
  EXPECT_STREQ("Portrait", o.mName);
  char section[16];
  EXPECT_EQ(21040, VRX_PrintingOptions::GetSection(section, 21046));
  EXPECT_STREQ("PR21040", section);
  EXPECT_TRUE(Alerted(150));
}

TEST_F(Layouts, ThePaperTableInThousandthsOfAnInch)
{
  struct Row { U16 id; long w, h; } rows[] = {
      {0, 0, 0},       {1, 1000, 1400}, {2, 1100, 1700}, {3, 1169, 1653}, {4, 827, 1169},  {5, 582, 826},
      {6, 1700, 2200}, {7, 2200, 3400}, {8, 3400, 4400}, {9, 725, 1050},  {10, 850, 1300}, {11, 850, 1300},
      {12, 850, 1200}, {13, 1700, 1100}, {14, 850, 1400}, {15, 850, 1100}, {16, 850, 1100}, {17, 846, 1082},
      {18, 550, 850},  {19, 1100, 1700}, {20, 1487, 1100}, {21, 362, 650}, {22, 433, 905},  {23, 387, 887},
      {24, 412, 950},  {25, 450, 1037}, {26, 475, 1100}, {27, 500, 1150}, {28, 984, 1389}, {29, 692, 984},
      {30, 692, 492},  {31, 1275, 1803}, {32, 901, 1275}, {33, 636, 901}, {34, 448, 637},  {35, 448, 901},
      {36, 433, 866},  {37, 387, 750},   {38, 0, 0},      {999, 0, 0},
  };
  for (const Row &r : rows) {
    long w = -1, h = -1;
    VRX_PrintingOptions::GetPaperSize(r.id, &w, &h);
    EXPECT_EQ(r.w * 10, w) << r.id;
    EXPECT_EQ(r.h * 10, h) << r.id;
  }
  long w = 0;
  VRX_PrintingOptions::GetPaperSize(15, &w, nullptr);
  EXPECT_EQ(8500, w);
  long h = 0;
  VRX_PrintingOptions::GetPaperSize(15, nullptr, &h);
  EXPECT_EQ(11000, h);
}

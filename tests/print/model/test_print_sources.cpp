/* The print model copied into the engine's records: page kinds, days, the
** group's users, typefaces and sizes, the sheet metric with its margins and
** the configuration's paper and destination. */
#include <gtest/gtest.h>

#include "PR_PrintSources.h"
#include "VRX_PagesToPrint.h"
#include "print_profile.h"

namespace {

class PrintSources : public PrintProfile {};

TEST_F(PrintSources, AWeekOfDaysCarriesItsDaysKindFlagsAndClock)
{
  VRX_PagesToPrint pages;
  pages.Initialize(21002, 12100, 12106);
  pages.mPageFlags[VRX_PagesToPrint::kFlagDayList] = 1;
  pages.mUse24Hour = 1;
  pages.mFirstDayOfWeek = 1;
  VRX_PrintRequest r;
  PR_FillPrintRequest(pages, r);
  EXPECT_EQ(12100, r.dayFrom);
  EXPECT_EQ(12106, r.dayTo);
  EXPECT_EQ(21002, r.pageKind);
  EXPECT_EQ(1, r.mode);
  const S32 flags[8] = {0, 1, 0, 0, 1, 0, 0, 0};
  for (int i = 0; i < 8; i++) EXPECT_EQ(flags[i], r.pageFlags[i]) << i;
  EXPECT_EQ(1, r.timeFormat);
  EXPECT_EQ(1, r.firstDayOfWeek);
  EXPECT_TRUE(r.users.empty());
}

TEST_F(PrintSources, AGroupDayCarriesItsMembersInOrderAndAnObjectKindItsObject)
{
  HLIST members = nullptr;
  ASSERT_EQ(0u, MV_ListCreate(&members, sizeof(OVIAPI_xItemId), 0, 0, nullptr, nullptr));
  for (OVIAPI_xItemId id : {OVIAPI_xItemId{300, 12}, OVIAPI_xItemId{300, 7}, OVIAPI_xItemId{301, 2}})
    MV_ListAddLast(members, &id, nullptr);
  MV_DATE day{};
  ASSERT_EQ(0u, MV_DateSet(&day, 14, 2, 2023));
  VRX_PagesToPrint pages;
  pages.InitializeForGroupView(day, &members);
  MV_ListDestroy(&members);
  VRX_PrintRequest r;
  PR_FillPrintRequest(pages, r);
  EXPECT_EQ(2, r.mode);
  EXPECT_EQ(21005, r.pageKind);
  EXPECT_EQ(1, r.pageFlags[PR_FLAG_GROUPDAILY]);
  ASSERT_EQ(3u, r.users.size());
  EXPECT_EQ(7u, r.users[1].NodeId);
  EXPECT_EQ(301u, r.users[2].ItemId);

  int task = 0;
  VRX_PagesToPrint object;
  object.Initialize(21011, &task);
  VRX_PrintRequest o;
  PR_FillPrintRequest(object, o);
  EXPECT_EQ(0, o.mode);
  EXPECT_EQ(&task, o.object);
  EXPECT_EQ(500, o.dayFrom);
}

TEST_F(PrintSources, ALayoutCarriesItsTypefacesSizesSheetMetricAndWeeks)
{
  struct Case {
    S32 layout;
    S32 orientation, top, left;
  } cases[] = {{21040, 1, 55, 55}, {21042, 2, 55, 55}, {21043, 2, 15, 15}};
  for (const Case &c : cases) {
    VRX_PrintingOptions o;
    o.ResetLayoutOptions(c.layout);
    o.mId = c.layout;
    VRX_PrintLayout l;
    PR_FillPrintLayout(o, l);
    EXPECT_EQ(c.layout, l.layoutId);
    EXPECT_EQ(c.orientation, l.sheetMetric.Orientation) << c.layout;
    EXPECT_EQ(c.orientation, l.sheetMetric[1]) << c.layout;
    EXPECT_EQ(c.top, l.sheetMetric[6]) << c.layout;
    EXPECT_EQ(c.left, l.sheetMetric[9]) << c.layout;
    EXPECT_EQ(&o, l.options);
  }
  VRX_PrintingOptions o;
  strcpy(o.mBodyTypeface, "Times");
  memset(o.mHeadlineTypeface, 'H', sizeof o.mHeadlineTypeface - 1);
  o.mHeadlineTypeface[sizeof o.mHeadlineTypeface - 1] = '\0';
  o.mBodyFontSize = 2;
  o.mHeadlineFontSize = 9;   // none of the three classes
  o.mSheetMetric.LeftMargin = 29;
  o.mMultiWeekOptions[4] = 0;
  VRX_PrintLayout l;
  PR_FillPrintLayout(o, l);
  EXPECT_STREQ("Times", l.bodyTypeface);
  EXPECT_EQ(std::string(64, 'H'), l.headlineTypeface);
  EXPECT_EQ(PR_SIZE_LARGE, l.bodyFontSize);
  EXPECT_EQ(PR_SIZE_MEDIUM, l.headlineFontSize);
  EXPECT_EQ(29, l.sheetMetric.LeftMargin);
  EXPECT_EQ(1, l.weeksPerMultiWeekPage);
  o.mMultiWeekOptions[4] = 4;
  PR_FillPrintLayout(o, l);
  EXPECT_EQ(4, l.weeksPerMultiWeekPage);
}

TEST_F(PrintSources, AConfigurationCarriesItsCommandDestinationAndPaper)
{
  struct Case {
    U16 config;
    U16 paper;   // 0: the built-in one's
    long width, height;
    int toFile;
  } cases[] = {
      {4170, 0, 8500, 11000, 0},    // Letter, printer
      {4171, 0, 8270, 11690, 0},    // A4
      {4173, 0, 8270, 11690, 1},    // A4, file
      {4170, 4230, 10000, 14000, 0},
      {4170, 9999, 8500, 11000, 0},   // outside the table: Letter
  };
  for (const Case &c : cases) {
    CPrinterConfig config;
    config.ResetPrinterConfig(c.config);
    if (c.paper) config.mPaper = c.paper;
    VRX_PrinterSetup s;
    PR_FillPrinterSetup(config, s);
    EXPECT_EQ(c.width, s.paperWidth) << c.config << " " << c.paper;
    EXPECT_EQ(c.height, s.paperHeight) << c.config << " " << c.paper;
    EXPECT_EQ(c.toFile, s.toFile) << c.config;
  }
  CPrinterConfig config;
  config.ResetPrinterConfig(4170);
  strcpy(config.mCommand, "lpr -Poffice");
  VRX_PrinterSetup s;
  PR_FillPrinterSetup(config, s);
  EXPECT_EQ("lpr -Poffice", s.command);
}

}  // namespace

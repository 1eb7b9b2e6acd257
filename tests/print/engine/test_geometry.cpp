/* The device context's conversions and sheet metric, and the printing
** area's conversions, margins and text drawing. */
#include "print_support.h"

#include "VRX_FormatedText.h"

namespace {

struct ConversionRow {
  const char *name;
  long a, b, c, expected;
};

TEST(DeviceContext, CoordinateConversionTable)
{
  const ConversionRow rows[] = {
      {"rounded up", 1000, 1234, 72, 89},
      {"negative truncated", 1000, -1234, 72, -88},
      {"exact", 1000, 1000, 72, 72},
      {"half up", 10, 5, 1, 1},
      {"below half", 10, 4, 1, 0},
      {"-1.7 gives -1", 10, -17, 1, -1},
      {"-1.4 gives -1", 10, -14, 1, -1},
      {"zero divisor", 0, 5, 5, 0},
  };
  for (const ConversionRow &r : rows)
    EXPECT_EQ(r.expected, VRX_DeviceContext::CoordinateConversion(r.a, r.b, r.c)) << r.name;
}

struct FontHeightRow {
  PR_SIZE page, size, family;
  long expected;
};

TEST(DeviceContext, ExpectedFontHeightTable)
{
  // (300ths + family correction) * 1000 / 300 rounded, minus 10
  const FontHeightRow rows[] = {
      {PR_SIZE_LARGE, PR_SIZE_LARGE, PR_SIZE_LARGE, 190},    // 60
      {PR_SIZE_MEDIUM, PR_SIZE_MEDIUM, PR_SIZE_MEDIUM, 123}, // 40
      {PR_SIZE_LARGE, PR_SIZE_MEDIUM, PR_SIZE_MEDIUM, 140},  // 45
      {PR_SIZE_SMALL, PR_SIZE_LARGE, PR_SIZE_MEDIUM, 107},   // 35
      {PR_SIZE_SMALL, PR_SIZE_SMALL, PR_SIZE_SMALL, 40},     // 15
      {PR_SIZE_MEDIUM, PR_SIZE_SMALL, PR_SIZE_LARGE, 90},    // 30
  };
  for (const FontHeightRow &r : rows) {
    FakeDevice dc;
    dc.SetPageSizeClass(r.page, r.family, r.family);
    EXPECT_EQ(r.expected, dc.GetExpectedFontHeight(PR_FONT_BODY, r.size)) << r.page << " " << r.size;
    EXPECT_EQ(r.expected, dc.GetExpectedFontHeight(PR_FONT_HEADLINE, r.size));
  }
}

TEST(DeviceContext, SetFontCallsTheDeviceOnlyForAChangeOrWhenForced)
{
  FakeDevice dc;
  EXPECT_EQ(0, dc.SetFont(PR_FONT_HEADLINE, PR_STYLE_REGULAR, PR_SIZE_MEDIUM, 0));   // the initial font
  EXPECT_EQ(0u, dc.Count("font"));
  EXPECT_EQ(0, dc.SetFont(PR_FONT_HEADLINE, PR_STYLE_REGULAR, PR_SIZE_MEDIUM, 1));
  EXPECT_EQ(1u, dc.Count("font"));
  dc.failSetFont = 77;
  EXPECT_EQ(77, dc.SetFont(PR_FONT_BODY, PR_STYLE_BOLD, PR_SIZE_SMALL, 0));
  EXPECT_EQ(PR_FONT_HEADLINE, dc.GetCurrentFontName());
  EXPECT_EQ(PR_STYLE_REGULAR, dc.GetCurrentFontStyle());
  EXPECT_EQ(PR_SIZE_MEDIUM, dc.GetCurrentFontSize());
  dc.failSetFont = 0;
  EXPECT_EQ(0, dc.SetFont(PR_FONT_BODY, PR_STYLE_BOLD, PR_SIZE_SMALL, 0));
  EXPECT_EQ(PR_STYLE_BOLD, dc.GetCurrentFontStyle());
  // pens: size with the same rule, style without force
  EXPECT_EQ(0, dc.SetPen(PR_SIZE_MEDIUM, 0));
  EXPECT_EQ(0u, dc.Count("pen"));
  EXPECT_EQ(0, dc.SetPen(PR_PEN_SOLID));
  EXPECT_EQ(0u, dc.Count("style"));
  EXPECT_EQ(0, dc.SetPen(PR_PEN_DASHED));
  EXPECT_EQ(PR_PEN_DASHED, dc.GetCurrentPenStyle());
}

TEST(DeviceContext, DeviceCoordinatesAtAResolutionAndScaling)
{
  FakeDevice dc;
  dc.SetDeviceResolution(72, 72);
  dc.SetScallingFactor(150, 150);
  EXPECT_EQ(108, dc.ToDeviceCoordinateX(1000));
  EXPECT_EQ(1000, dc.To1000dpiDimensionX(108));
  dc.NoScalling();
  EXPECT_EQ(72, dc.ToDeviceCoordinateY(1000));
}

TEST(DeviceContext, DefaultFamiliesAreTimesAndHelvetica)
{
  FakeDevice dc;
  EXPECT_EQ(0, dc.InitializeResources(PR_SIZE_MEDIUM, "DEFAULT", PR_SIZE_LARGE, "DEFAULT", PR_SIZE_SMALL));
  EXPECT_EQ("resources Times Helvetica", dc.calls.back());
  EXPECT_EQ(PR_SIZE_MEDIUM, dc.GetPageSize());
  EXPECT_EQ(0, dc.InitializeResources(PR_SIZE_SMALL, "Courier", PR_SIZE_LARGE, "Times", PR_SIZE_SMALL));
  EXPECT_EQ("resources Courier Times", dc.calls.back());
}

PR_SheetMetric Metric(std::initializer_list<S32> v)
{
  PR_SheetMetric m = {};
  int i = 0;
  for (S32 x : v)
    m[i++] = x;
  return m;
}

TEST(DeviceContext, SheetMetricWithoutPaperTakesTheDevicesAndIsNeverTurned)
{
  FakeDevice dc(11000, 8500, 1);
  PR_SheetMetric m = Metric({0, 2, 0, 0, 2, 1, 55, 55, 55, 55, 1, 2, 3, 4});
  ASSERT_EQ(0, dc.InitializeCoordinateSystem(&m));
  EXPECT_EQ(11000, m[2]);
  EXPECT_EQ(8500, m[3]);
  EXPECT_EQ(2, m[4]);   // not exchanged
  EXPECT_EQ(550, m[6]);
  EXPECT_EQ(10, m[10]);
  EXPECT_EQ(40, m[13]);
}

TEST(DeviceContext, ExplicitPaperOnALandscapeDeviceIsTurnedBeforeCentring)
{
  FakeDevice dc(11000, 8500, 1);
  // top 10, bottom 20, right 30, left 40; insets 1, 2, 3, 4
  PR_SheetMetric m = Metric({0, 2, 850, 1100, 1, 3, 10, 20, 30, 40, 1, 2, 3, 4});
  ASSERT_EQ(0, dc.InitializeCoordinateSystem(&m));
  EXPECT_EQ(11000, m[2]);
  EXPECT_EQ(8500, m[3]);
  EXPECT_EQ(3, m[4]);
  EXPECT_EQ(1, m[5]);
  EXPECT_EQ(400, m[6]);   // new top = old left
  EXPECT_EQ(300, m[7]);   // new bottom = old right
  EXPECT_EQ(100, m[8]);   // new right = old top
  EXPECT_EQ(200, m[9]);   // new left = old bottom
  EXPECT_EQ(40, m[10]);
  EXPECT_EQ(30, m[11]);
  EXPECT_EQ(10, m[12]);
  EXPECT_EQ(20, m[13]);
}

TEST(DeviceContext, PaperWiderThanTheSheetShiftsTheSideMargins)
{
  FakeDevice dc(8500, 11000);
  PR_SheetMetric m = Metric({0, 1, 950, 1100, 1, 1, 50, 50, 50, 50, 0, 0, 0, 0});
  ASSERT_EQ(0, dc.InitializeCoordinateSystem(&m));
  EXPECT_EQ(0, m[9]);   // 500 - 500
  EXPECT_EQ(0, m[8]);
  EXPECT_EQ(500, m[6]);
  EXPECT_EQ(8500, m[2]);
}

TEST(DeviceContext, AFailingDeviceLeavesTheMetricAlone)
{
  FakeDevice dc;
  dc.failCoordinates = 9;
  PR_SheetMetric m = Metric({0, 1, 0, 0, 1, 1, 55, 55, 55, 55, 0, 0, 0, 0});
  PR_SheetMetric before = m;
  EXPECT_EQ(9, dc.InitializeCoordinateSystem(&m));
  EXPECT_EQ(0, memcmp(&before, &m, sizeof m));
}

/* ---- printing area ---------------------------------------------------- */

struct AreaFixture : ::testing::Test {
  FakeDevice dc;
  VRX_PrintingArea area;
  void SetUp() override
  {
    dc.SetSheet(8500, 11000);
    dc.SetMetrics(PR_FontMetric{100, 70, 30, 0});
    area = VRX_PrintingArea(&dc);
    VRX_PrintingArea::ResetBoxState();
  }
  VRX_PrintingArea Area(long left, long top, long right, long bottom)
  {
    VRX_PrintingArea a(&dc);
    a.SetRect(left, top, right, bottom);
    return a;
  }
};

TEST_F(AreaFixture, ConversionsTable)
{
  VRX_PrintingArea a = Area(100, 0, 1101, 1000);
  struct Row {
    long in, out;
  } absolute[] = {{500, 601}, {1200, 1101}, {0, 100}, {1000, 1101}, {-50, 100}};
  for (const Row &r : absolute)
    EXPECT_EQ(r.out, a.AbsoluteX(r.in)) << r.in;
  VRX_PrintingArea wide = Area(0, 0, 3000, 1000);
  Row relative[] = {{50, 17}, {4000, 1000}, {-10, 0}, {3000, 1000}, {1500, 500}};
  for (const Row &r : relative)
    EXPECT_EQ(r.out, wide.RelativeX(r.in)) << r.in;
  VRX_PrintingArea empty = Area(10, 10, 10, 10);
  EXPECT_EQ(0, empty.RelativeX(50));
  EXPECT_EQ(0, empty.RelativeY(50));
}

TEST_F(AreaFixture, MarginsInHalfLines)
{
  dc.SetMetrics(PR_FontMetric{123, 90, 33, 0});
  VRX_PrintingArea a = Area(0, 1000, 5000, 5000);
  a.SetTopMargin(3);
  EXPECT_EQ(1184, a.Top());
  a.SetBottomMargin(1);
  EXPECT_EQ(4939, a.Bottom());
  long w = 0;
  a.SetLeftMargin("abcd", 4, &w);   // 40 wide
  EXPECT_EQ(40, a.Left());
  EXPECT_EQ(8, w);   // 40 of 4960
}

TEST_F(AreaFixture, SetCopiesTheParentAndNests)
{
  VRX_PrintingArea parent = Area(1000, 2000, 3000, 6000);
  parent.SetFont(PR_FONT_HEADLINE, PR_STYLE_BOLD, PR_SIZE_LARGE);
  VRX_PrintingArea child(&parent, 500, 250, 500, 500);
  EXPECT_EQ(2000, child.Left());
  EXPECT_EQ(3000, child.Top());
  EXPECT_EQ(3000, child.Right());
  EXPECT_EQ(5000, child.Bottom());
  dc.calls.clear();
  child.DrawTextLine("x", CPA_LEFT, CPA_NO_MARGIN);
  EXPECT_EQ(0u, dc.Count("font"));   // the child has the parent's font, already current
}

TEST_F(AreaFixture, TextLineAlignments)
{
  VRX_PrintingArea a = Area(1000, 1000, 2000, 1300);
  // height 300, font 100 descent 30: y = |300 - 100 + 30| / 2 = 115
  a.DrawTextLine("abcd", CPA_LEFT, CPA_INNER_MARGIN);
  EXPECT_EQ("text 1050 1115 abcd", dc.calls.back());
  a.DrawTextLine("abcd", CPA_CENTER, CPA_INNER_MARGIN);
  EXPECT_EQ("text 1480 1115 abcd", dc.calls.back());
  a.DrawTextLine("abcd", CPA_RIGHT, CPA_NO_MARGIN);
  EXPECT_EQ("text 1960 1115 abcd", dc.calls.back());
}

TEST_F(AreaFixture, TextThatCannotHoldOneLineIsLeftAlone)
{
  VRX_FormatedText text;
  ASSERT_EQ(0, text.Create("", "", "", "", "", "", "", ""));
  text.Append("hello world");
  VRX_PrintingArea a = Area(0, 0, 1000, 150);   // m = 51: 51 > 150 - 100
  EXPECT_EQ(0, a.DrawText(&text, CPA_INNER_MARGIN));
  EXPECT_EQ(0u, dc.Count("text"));
  int empty = 1;
  text.IsEmpty(&empty);
  EXPECT_EQ(0, empty);
}

TEST_F(AreaFixture, WordsWrapAndOverflowStaysInTheText)
{
  VRX_FormatedText text;
  ASSERT_EQ(0, text.Create("", "", "", "", "", "", "", ""));
  text.Append("aaaa bbbb cccc dddd eeee ffff");
  // width 95: each "xxxx " is 50, "xxxx" 40; lines 100 + 33 apart
  VRX_PrintingArea a = Area(0, 0, 95, 300);
  EXPECT_EQ(0, a.DrawText(&text, CPA_NO_MARGIN));
  std::vector<std::string> texts;
  for (const std::string &c : dc.calls)
    if (c.compare(0, 4, "text") == 0)
      texts.push_back(c);
  // "aaaa " fits, "bbbb " does not but "bbbb" does (trailing blank removed)
  ASSERT_EQ(4u, texts.size());
  EXPECT_EQ("text 0 0 aaaa ", texts[0]);
  EXPECT_EQ("text 50 0 bbbb", texts[1]);
  EXPECT_EQ("text 0 133 cccc ", texts[2]);
  EXPECT_EQ("text 50 133 dddd", texts[3]);
  cft_word rest;
  ASSERT_EQ(0, text.GetFirstWord(&rest));
  EXPECT_STREQ("eeee ", rest.text);   // the overflow stays in the text
}

TEST_F(AreaFixture, ALongWordIsBrokenLetterByLetter)
{
  VRX_FormatedText text;
  ASSERT_EQ(0, text.Create("", "", "", "", "", "", "", ""));
  text.Append("abcdefghijkl");   // 120 on a line of 100
  VRX_PrintingArea a = Area(0, 0, 100, 1000);
  EXPECT_EQ(0, a.DrawText(&text, CPA_NO_MARGIN));
  EXPECT_EQ(12u, dc.Count("text"));
  EXPECT_EQ("text 0 133 k", dc.calls[dc.calls.size() - 2]);
  int empty = 0;
  text.IsEmpty(&empty);
  EXPECT_EQ(1, empty);
}

TEST_F(AreaFixture, ALetterWiderThanTheLineIsDrawnOnceNotForever)
{
  VRX_FormatedText text;
  ASSERT_EQ(0, text.Create("", "", "", "", "", "", "", ""));
  text.Append("ab");
  dc.charWidth = 200;
  VRX_PrintingArea a = Area(0, 0, 100, 1000);
  EXPECT_EQ(0, a.DrawText(&text, CPA_NO_MARGIN));
  EXPECT_EQ(2u, dc.Count("text"));
}

TEST_F(AreaFixture, LineBreaksAfterAWordLeaveEmptyLines)
{
  VRX_FormatedText text;
  ASSERT_EQ(0, text.Create("", "", "", "", "", "", "", ""));
  text.Append("one\n\ntwo");
  VRX_PrintingArea a = Area(0, 0, 1000, 1000);
  EXPECT_EQ(0, a.DrawText(&text, CPA_NO_MARGIN));
  EXPECT_EQ("text 0 266 two", dc.calls.back());   // two line pitches down
}

TEST_F(AreaFixture, ABoxOverThreeAreasDrawsThreeRectangles)
{
  VRX_FormatedText text;
  ASSERT_EQ(0, text.Create("", "", "", "", "", "", "", ""));
  text.AppendSymbol(CFT_PRINT_MARK_1);
  for (int i = 0; i < 10; i++)
    text.Append("word\n");
  text.AppendSymbol(CFT_PRINT_MARK_2);
  // each area 1000 x 500 holds 4 lines (pitch 133): closed in the third
  for (int page = 0; page < 5; page++) {
    VRX_PrintingArea a = Area(0, page * 1000, 1000, page * 1000 + 500);
    ASSERT_EQ(0, a.DrawText(&text, CPA_NO_MARGIN));
    int empty = 0;
    text.IsEmpty(&empty);
    if (empty)
      break;
  }
  ASSERT_EQ(3u, dc.Count("rect"));
  std::vector<std::string> rects;
  for (const std::string &c : dc.calls)
    if (c.compare(0, 4, "rect") == 0)
      rects.push_back(c);
  // from its start to the bottom, the whole second area, the third's top to the close
  EXPECT_EQ("rect 0 0 1000 500", rects[0]);
  EXPECT_EQ("rect 0 1000 1000 1500", rects[1]);
  EXPECT_EQ("rect 0 2000 1000 2366", rects[2]);
  EXPECT_EQ(0, VRX_PrintingArea::IsBoxOpen());
}

TEST_F(AreaFixture, ABoxLeftOpenByAFailedRunIsForgottenByTheNext)
{
  VRX_FormatedText text;
  ASSERT_EQ(0, text.Create("", "", "", "", "", "", "", ""));
  text.AppendSymbol(CFT_PRINT_MARK_1);
  for (int i = 0; i < 6; i++)
    text.Append("word\n");
  VRX_PrintingArea a = Area(0, 0, 1000, 500);
  ASSERT_EQ(0, a.DrawText(&text, CPA_NO_MARGIN));
  EXPECT_EQ(1, VRX_PrintingArea::IsBoxOpen());
  // the run ends here; the next one begins and draws plain text
  PrintTestDatabase db;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  FakeDevice next;
  VRX_PrintRequest request;
  request.mode = 0;   // no jobs
  VRX_PrintLayout layout;
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &next, &request, &layout));
  EXPECT_EQ(0, VRX_PrintingArea::IsBoxOpen());
  VRX_FormatedText plain;
  ASSERT_EQ(0, plain.Create("", "", "", "", "", "", "", ""));
  for (int i = 0; i < 6; i++)
    plain.Append("word\n");
  dc.calls.clear();
  VRX_PrintingArea b = Area(0, 0, 1000, 500);
  ASSERT_EQ(0, b.DrawText(&plain, CPA_NO_MARGIN));
  EXPECT_EQ(0u, dc.Count("rect"));
}

TEST_F(AreaFixture, TickedCheckBoxIsASquareAndTwoStrokes)
{
  VRX_FormatedText text;
  ASSERT_EQ(0, text.Create("", "", "", "", "", "", "", ""));
  text.AppendSymbol(CFT_CHECKBOX_TICKED);
  text.Append("done");
  VRX_PrintingArea a = Area(0, 0, 1000, 1000);
  ASSERT_EQ(0, a.DrawText(&text, CPA_NO_MARGIN));
  EXPECT_EQ(1u, dc.Count("rect"));
  EXPECT_EQ(2u, dc.Count("line"));
  // ascent 70: a square 70 high; the word follows one font height (100) on
  for (const std::string &c : dc.calls) {
    if (c.compare(0, 4, "rect") == 0) {
      EXPECT_EQ("rect 0 0 70 70", c);
    }
  }
  EXPECT_EQ("text 100 0 done", dc.calls.back());
}

TEST_F(AreaFixture, TopOfPageTakesTwoTitleBands)
{
  VRX_PrintingArea a = Area(0, 0, 8500, 11000);
  ASSERT_EQ(0, a.DrawTopOfPage("left", "centre", "right", nullptr, nullptr));
  EXPECT_EQ(300, a.Top());   // 2 x 3 x 100 / 2
  EXPECT_EQ(1u, dc.Count("gray"));
  EXPECT_EQ(3u, dc.Count("text"));
}

TEST_F(AreaFixture, BottomOfPageShowsProductAndPageNumber)
{
  VRX_PrintingArea a = Area(0, 0, 8500, 11000);
  ASSERT_EQ(0, a.DrawBottomOfPage("footer", 7));
  EXPECT_EQ(10850, a.Bottom());
  EXPECT_EQ(1u, dc.Count("line"));
  std::vector<std::string> texts;
  for (const std::string &c : dc.calls)
    if (c.compare(0, 4, "text") == 0)
      texts.push_back(c.substr(c.rfind(' ') + 1));
  ASSERT_EQ(3u, texts.size());
  EXPECT_EQ("footer", texts[0]);
  EXPECT_EQ("Harvelin", texts[1]);
  EXPECT_EQ("7", texts[2]);
  EXPECT_NE(std::string::npos, dc.calls.back().find("page 7"));
}

TEST_F(AreaFixture, OverflowSignInTheBottomRightCorner)
{
  VRX_PrintingArea a = Area(0, 0, 1000, 1000);
  ASSERT_EQ(0, a.DrawOverflowSign());
  EXPECT_EQ("overflow 900 850 1000 1000", dc.calls.back());
}

}   // namespace

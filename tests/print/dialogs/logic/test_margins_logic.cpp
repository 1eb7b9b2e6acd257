/* The Margins tab's logic over fake fields: the single-precision
** conversions between hundredths of an inch and the unit shown, the
** clamping of margins, insets, columns and rows, a unit change converting
** what is shown, a field without a number refusing, and a value the user
** left as shown kept as it was. */
#include <gtest/gtest.h>

#include "VRX_POPageMargins.h"
#include "VRX_PrintingOptions.h"
#include "fake_models.h"

namespace margins_logic_tests {

namespace {

typedef FakeMenu<unsigned long> Menu;

/* The tab's fields: what is shown and what the user typed. */
struct Margins : VRX_POPageMargins {
  float typed[kMarginCount] = {};
  bool valid[kMarginCount] = {true, true, true, true, true, true, true, true};
  S32 typedColumns = 0, typedRows = 0;
  int invalid = 0;
  Menu menu;
  Margins()
  {
    mUnitMenu = &menu;
    PR_Popup::Add(menu, VRX_String("Centimeters"), 4355);
    PR_Popup::Add(menu, VRX_String("Inches"), 4356);
  }
  void SetPageData() override
  {
    for (int i = 0; i < kMarginCount; i++) typed[i] = mMargins[i];
    typedColumns = mColumns;
    typedRows = mRows;
  }
  int GetPageData() override
  {
    mColumns = typedColumns;
    mRows = typedRows;
    for (int i = 0; i < kMarginCount; i++) {
      if (!valid[i]) {
        invalid++;
        return 0;
      }
      mMargins[i] = typed[i];
    }
    return 1;
  }
};

struct Tab {
  VRX_PrintingOptions layout;
  Margins tab;
  explicit Tab(U32 unit)
  {
    layout.ResetLayoutOptions(21040);
    layout.mUnit = unit;
    tab.SetOptions(&layout);
    tab.PrepareToDisplay();
  }
};

}  // namespace

TEST(MarginsTab, TypedMarginsAreStoredInHundredthsOfAnInchBySinglePrecision)
{
  struct Row { U32 unit; float typed; S32 stored; } rows[] = {
      {1, 1.0f, 100},   {1, 0.55f, 55},  {1, 0.29f, 29},   {1, 0.53f, 52}, {1, 6.01f, 600}, {1, 9.0f, 600},
      {0, 2.54f, 100},  {0, 1.397f, 55}, {0, 0.025f, 0},   {0, 15.24f, 600},
  };
  for (const Row &r : rows) {
    Tab s(r.unit);
    s.tab.typed[0] = r.typed;   // the top margin
    ASSERT_EQ(1, s.tab.PrepareToHide());
    EXPECT_EQ(r.stored, s.layout.mSheetMetric.TopMargin) << r.unit << " " << r.typed;
    EXPECT_EQ(r.typed, s.tab.typed[0]) << "the field keeps what was typed";
  }
  EXPECT_EQ(29, VRX_POPageMargins::ConvertToInteger(1, 0.29f));
  EXPECT_EQ(1, VRX_POPageMargins::ConvertToInteger(7, 0.29f));
  EXPECT_FLOAT_EQ(0.55f, VRX_POPageMargins::ConvertToFloat(1, 55));
  EXPECT_FLOAT_EQ(1.397f, VRX_POPageMargins::ConvertToFloat(0, 55));
  EXPECT_FLOAT_EQ(1.0f, VRX_POPageMargins::ConvertToFloat(5, 55));
}

TEST(MarginsTab, InsetsMarginsColumnsAndRowsAreClamped)
{
  Tab s(1);
  s.tab.typed[4] = 4.0f;    // top inset
  s.tab.typed[1] = -1.0f;   // bottom margin
  struct Row { S32 typed, stored; } rows[] = {{0, 1}, {7, 5}, {3, 3}};
  for (const Row &r : rows) {
    s.tab.typedColumns = r.typed;
    s.tab.typedRows = r.typed;
    ASSERT_EQ(1, s.tab.PrepareToHide());
    EXPECT_EQ(r.stored, s.layout.mSheetMetric.PagesAcross) << r.typed;
    EXPECT_EQ(r.stored, s.layout.mSheetMetric.PagesDown) << r.typed;
  }
  EXPECT_EQ(300, s.layout.mSheetMetric.TopInternal);
  EXPECT_EQ(0, s.layout.mSheetMetric.BottomMargin);
}

TEST(MarginsTab, AFieldWithoutANumberRefusesAndStoresNothing)
{
  Tab s(1);
  const PR_SheetMetric before = s.layout.mSheetMetric;
  s.tab.typed[0] = 3.0f;
  s.tab.valid[5] = false;
  EXPECT_EQ(0, s.tab.PrepareToHide());
  EXPECT_EQ(1, s.tab.invalid);
  EXPECT_EQ(before.TopMargin, s.layout.mSheetMetric.TopMargin);
  // Nor does a unit change convert anything: the menu goes back.
  s.tab.menu.current = 0;
  s.tab.OnSelchangeUnitsCombo();
  EXPECT_EQ(1, s.tab.menu.current);
  EXPECT_EQ(1u, s.layout.mUnit);
}

TEST(MarginsTab, SwitchingTheUnitConvertsWhatIsShown)
{
  Tab s(1);
  s.tab.typed[0] = 1.0f;
  s.tab.menu.current = 0;   // centimetres chosen
  s.tab.OnSelchangeUnitsCombo();
  EXPECT_EQ(0u, s.layout.mUnit);
  EXPECT_EQ(100, s.layout.mSheetMetric.TopMargin);
  EXPECT_FLOAT_EQ(2.54f, s.tab.typed[0]);
  s.tab.menu.current = 1;
  s.tab.OnSelchangeUnitsCombo();
  EXPECT_FLOAT_EQ(1.0f, s.tab.typed[0]);
  ASSERT_EQ(1, s.tab.PrepareToHide());
  EXPECT_EQ(100, s.layout.mSheetMetric.TopMargin);
}

TEST(MarginsTab, AValueLeftAsShownIsKeptInsteadOfShrinking)
{
  // One hundredth shows as 0.025 cm, which reads back as 0.
  Tab s(0);
  s.layout.mSheetMetric.LeftMargin = 1;
  s.layout.mSheetMetric.TopMargin = 55;
  s.tab.PrepareToDisplay();
  EXPECT_FLOAT_EQ(0.0254f, s.tab.typed[3]);
  for (int round = 0; round < 3; round++) {
    ASSERT_EQ(1, s.tab.PrepareToHide());
    s.tab.PrepareToDisplay();
  }
  EXPECT_EQ(1, s.layout.mSheetMetric.LeftMargin);
  EXPECT_EQ(55, s.layout.mSheetMetric.TopMargin);
  // Typed over, the same text stores what it reads.
  s.tab.typed[3] = 0.025f;
  ASSERT_EQ(1, s.tab.PrepareToHide());
  EXPECT_EQ(0, s.layout.mSheetMetric.LeftMargin);
}

}  // namespace margins_logic_tests

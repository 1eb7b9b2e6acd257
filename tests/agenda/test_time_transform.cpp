/* The time transform as tables: rows of 15 and 30 minutes, clamping at both
** ends, quantised times, the degenerate transforms and the setters. */
#include <gtest/gtest.h>

#include "VRX_TimeTransform.h"

namespace {

const U32 S = 11999u * 1440u;   // local midnight of a day in 2023

struct TimeCase {
  const char *name;
  U16 rows;
  U32 duration;
  S32 height;
  S32 startPixel;
  U32 time;          // minutes after S (may be "before" through wrap-free offsets below)
  int before;        // the time is S - time instead
  int clamp;
  U16 row;           // TimeToRow
  S32 pixel;         // TimeToPixel
};

const TimeCase kTimeCases[] = {
    {"15min_start", 96, 15, 10, 0, 0, 0, 1, 0, 0},
    {"15min_mid_row", 96, 15, 10, 0, 22, 0, 1, 1, 14},
    {"15min_end_of_day", 96, 15, 10, 0, 1440, 0, 1, 95, 960},
    {"15min_past_end_clamped", 96, 15, 10, 0, 2000, 0, 1, 95, 960},
    {"15min_before_start_clamped", 96, 15, 10, 0, 30, 1, 1, 0, 0},
    {"15min_before_start_unclamped", 96, 15, 10, 0, 30, 1, 0, 0, -20},
    {"30min_rows", 48, 30, 12, 5, 90, 0, 1, 3, 41},
    {"30min_last_minute", 48, 30, 12, 5, 1439, 0, 1, 47, 5 + 1439 * 12 / 30},
    {"30min_start_pixel_offset", 48, 30, 12, -100, 60, 0, 0, 2, -76},
};

class TimeToRowAndPixel : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeToRowAndPixel, Table)
{
  const TimeCase &c = GetParam();
  VRX_TimeTransform t(c.rows, c.duration, c.height, S, c.startPixel);
  U32 time = c.before ? S - c.time : S + c.time;
  EXPECT_EQ(c.row, t.TimeToRow(time));
  EXPECT_EQ(c.pixel, t.TimeToPixel(time, c.clamp));
}

INSTANTIATE_TEST_SUITE_P(Transform, TimeToRowAndPixel, ::testing::ValuesIn(kTimeCases),
                         [](const ::testing::TestParamInfo<TimeCase> &i) { return i.param.name; });

struct PixelCase {
  const char *name;
  U16 rows;
  U32 duration;
  S32 height;
  S32 pixel;
  int clamp;
  S32 time;     // PixelToTime - S
  U16 row;      // PixelToRow
  U32 quantum;  // for PixelToQuantizedTime
  S32 quantized;  // PixelToQuantizedTime - S
};

const PixelCase kPixelCases[] = {
    {"15min_top", 96, 15, 10, 0, 1, 0, 0, 15, 0},
    {"15min_middle_of_row_q15", 96, 15, 10, 15, 1, 22, 1, 15, 15},
    {"15min_middle_of_row_q5", 96, 15, 10, 15, 1, 22, 1, 5, 20},
    {"15min_end_pixel_clamped", 96, 15, 10, 960, 1, 1440, 95, 15, 1440},
    {"15min_far_below_clamped", 96, 15, 10, 5000, 1, 1440, 95, 30, 1440},
    {"15min_above_unclamped", 96, 15, 10, -10, 0, -15, 0, 15, -15},
    {"15min_above_clamped", 96, 15, 10, -10, 1, 0, 0, 15, 0},
    {"30min_row_7", 48, 30, 12, 90, 1, 225, 7, 30, 210},
    {"30min_q10", 48, 30, 12, 95, 1, 237, 7, 10, 230},
};

class PixelToTimeAndRow : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelToTimeAndRow, Table)
{
  const PixelCase &c = GetParam();
  VRX_TimeTransform t(c.rows, c.duration, c.height, S, 0);
  EXPECT_EQ((U32)(S + c.time), t.PixelToTime(c.pixel, c.clamp));
  if (c.clamp) {
    EXPECT_EQ(c.row, t.PixelToRow(c.pixel, 1));
  }
  EXPECT_EQ((U32)(S + c.quantized), t.PixelToQuantizedTime(c.pixel, c.quantum, c.clamp));
}

INSTANTIATE_TEST_SUITE_P(Transform, PixelToTimeAndRow, ::testing::ValuesIn(kPixelCases),
                         [](const ::testing::TestParamInfo<PixelCase> &i) { return i.param.name; });

TEST(TimeTransform, RowToTimeAndPixelAreNotClamped)
{
  VRX_TimeTransform t(96, 15, 10, S, 7);
  EXPECT_EQ(S + 100 * 15, t.RowToTime(100));
  EXPECT_EQ(7 + 1000, t.RowToPixel(100));
}

TEST(TimeTransform, ZeroRowDurationMapsEverythingToTheStart)
{
  VRX_TimeTransform t(96, 0, 10, S, 3);
  EXPECT_EQ(0, t.TimeToRow(S + 500));
  EXPECT_EQ(3, t.TimeToPixel(S + 500, 1));
  EXPECT_EQ(S, t.PixelToTime(400, 1));
  EXPECT_EQ(S, t.PixelToQuantizedTime(400, 7, 1));
}

TEST(TimeTransform, ZeroRowHeightMapsEveryPixelToTheStart)
{
  VRX_TimeTransform t(96, 15, 0, S, 0);
  EXPECT_EQ(S, t.PixelToTime(400, 0));
  EXPECT_EQ(0, t.PixelToRow(400, 1));
}

TEST(TimeTransform, SettersKeepTheDerivedFields)
{
  VRX_TimeTransform t(1, 1, 1, 0, 0);
  EXPECT_EQ(1u, t.GetEndTime());
  t.SetRowDuration(30);
  t.SetStartTime(S);
  t.SetRowCount(48);
  EXPECT_EQ(1440u, t.GetTotalDuration());
  EXPECT_EQ(S + 1440, t.GetEndTime());
  EXPECT_EQ(48, t.GetEndPixel());
  t.SetRowHeight(12);
  t.SetStartPixel(-50);
  EXPECT_EQ(576, t.GetTotalHeight());
  EXPECT_EQ(526, t.GetEndPixel());
  t.SetRowCount(24);
  EXPECT_EQ(S + 720, t.GetEndTime());
  EXPECT_EQ(-50 + 288, t.GetEndPixel());
  t.SetRowHeight(0x10005);   // the low 16 bits
  EXPECT_EQ(5, t.GetRowHeight());
}

}

#include "VRX_PrintTables.h"

// Defaults common to every built-in layout, then per row: body and headline
// sizes 1, unit 1 (inches), day columns 2 and 3 = 21034, 21037, week and
// month work days only 1, task start date 1, completion date 0.
#define PR_PLAIN 1, 1, 1, 21034, 21037, 1, 1, 1, 0
#define PR_CLASSIC 1, 1, 1, 21022, 21037, 1, 1, 1, 0
#define PR_TRIFOLD 1, 1, 1, 21035, 21030, 0, 0, 1, 1
#define PR_METRIC 1, 1, 0, 21034, 21037, 1, 1, 1, 0
#define PR_POCKET 1, 0, 1, 21030, 21037, 1, 1, 0, 0

//   id     section  orient paper w x h  across down  margins t b r l    internal t b r l
const PR_BuiltInLayout kPR_BuiltInLayouts[] = {
    {21040, 2554, {1, 0, 0, 1, 1, 55, 55, 55, 55, 0, 0, 0, 0}, PR_CLASSIC},
    {21041, 2555, {1, 0, 0, 1, 1, 15, 15, 15, 15, 0, 0, 0, 0}, PR_CLASSIC},
    {21042, 2556, {2, 0, 0, 1, 1, 55, 55, 55, 55, 0, 0, 0, 0}, PR_TRIFOLD},
    {21043, 2766, {2, 0, 0, 1, 1, 15, 15, 15, 15, 0, 0, 0, 0}, PR_TRIFOLD},
    {21044, 2478, {1, 850, 1100, 1, 1, 0, 425, 475, 35, 10, 10, 10, 10}, PR_PLAIN},
    {21045, 2479, {1, 850, 1100, 1, 1, 0, 250, 300, 50, 10, 10, 10, 10}, PR_PLAIN},
    {21047, 2480, {2, 850, 1100, 1, 3, 0, 0, 30, 175, 35, 30, 10, 10}, PR_PLAIN},
    {21048, 2481, {2, 850, 1100, 1, 2, 0, 0, 20, 20, 43, 30, 10, 10}, PR_PLAIN},
    {21049, 2482, {1, 850, 1100, 1, 1, 20, 275, 325, 55, 10, 10, 10, 10}, PR_PLAIN},
    {21050, 2753, {2, 850, 1100, 1, 2, 0, 0, 0, 0, 35, 65, 35, 35}, PR_PLAIN},
    {21051, 2483, {1, 850, 1100, 1, 1, 25, 37, 25, 63, 10, 10, 10, 10}, PR_PLAIN},
    {21052, 2484, {1, 850, 1100, 1, 1, 0, 425, 476, 0, 24, 24, 24, 47}, PR_PLAIN},
    {21053, 2485, {1, 850, 1100, 3, 2, 0, 100, 24, 0, 15, 18, 12, 41}, 0, 0, 1, 21030, 21037, 1, 1, 0, 0},
    {21054, 2486, {2, 850, 1100, 1, 2, 0, 0, 0, 0, 30, 50, 30, 30}, PR_PLAIN},
    {21055, 2487, {1, 850, 1100, 2, 1, 35, 435, 100, 0, 0, 20, 25, 40}, PR_PLAIN},
    {21056, 2488, {1, 850, 1100, 1, 1, 20, 20, 20, 50, 10, 10, 10, 10}, PR_PLAIN},
    {21057, 2489, {1, 850, 1100, 2, 1, 0, 425, 100, 0, 25, 30, 30, 55}, PR_PLAIN},
    {21058, 2490, {1, 850, 1100, 1, 1, 0, 250, 300, 0, 40, 30, 20, 70}, PR_PLAIN},
    {21059, 2491, {2, 850, 1100, 1, 1, 550, 0, 0, 0, 20, 70, 50, 20}, PR_PLAIN},
    {21060, 2751, {1, 850, 1100, 1, 1, 300, 245, 455, 65, 0, 0, 0, 0}, PR_PLAIN},
    {21061, 2752, {1, 850, 1100, 1, 1, 120, 55, 45, 85, 0, 0, 0, 0}, PR_PLAIN},
    {21062, 2492, {1, 827, 1169, 2, 1, 59, 453, 39, 39, 0, 20, 39, 39}, PR_METRIC},
    {21063, 2748, {1, 827, 1169, 1, 1, 30, 375, 250, 60, 0, 0, 0, 0}, PR_METRIC},
    {21064, 2749, {2, 827, 1169, 1, 1, 600, 60, 30, 30, 0, 0, 0, 0}, PR_METRIC},
    {21065, 2750, {1, 850, 1100, 1, 1, 60, 275, 290, 60, 0, 0, 0, 0}, PR_PLAIN},
    {21066, 2781, {2, 850, 1100, 1, 2, 0, 500, 350, 0, 15, 15, 15, 15}, PR_POCKET},
    {21067, 2782, {2, 850, 1100, 1, 1, 0, 500, 350, 0, 15, 15, 15, 15}, PR_POCKET},
    {21068, 2557, {2, 0, 0, 2, 1, 0, 0, 0, 0, 20, 20, 20, 20}, PR_PLAIN},
    {21069, 2770, {2, 0, 0, 3, 1, 0, 0, 0, 0, 20, 20, 20, 20}, PR_PLAIN},
    {21070, 2558, {1, 0, 0, 2, 2, 0, 0, 0, 0, 20, 20, 20, 20}, PR_PLAIN},
};
const int kPR_BuiltInLayoutCount = sizeof kPR_BuiltInLayouts / sizeof kPR_BuiltInLayouts[0];

// The layout menu's order; 21046 (no layout), 21047, 21048, 21051, 21052,
// 21057 and 21062 are not offered.
const S32 kPR_OfferedLayouts[] = {21040, 21041, 21042, 21043, 21068, 21069, 21070, 21066,
                                  21067, 21044, 21045, 21049, 21050, 21053, 21054, 21055,
                                  21056, 21060, 21058, 21059, 21061, 21063, 21064, 21065};
const int kPR_OfferedLayoutCount = sizeof kPR_OfferedLayouts / sizeof kPR_OfferedLayouts[0];

// Paper id, width x height in hundredths of an inch; the name is string
// 4229 + id.
const PR_Paper kPR_Papers[] = {
    {0, 0, 0},       {1, 1000, 1400}, {2, 1100, 1700}, {3, 1169, 1653}, {4, 827, 1169},   {5, 582, 826},
    {6, 1700, 2200}, {7, 2200, 3400}, {8, 3400, 4400}, {9, 725, 1050},  {10, 850, 1300},  {11, 850, 1300},
    {12, 850, 1200}, {13, 1700, 1100}, {14, 850, 1400}, {15, 850, 1100}, {16, 850, 1100}, {17, 846, 1082},
    {18, 550, 850},  {19, 1100, 1700}, {20, 1487, 1100}, {21, 362, 650}, {22, 433, 905},  {23, 387, 887},
    {24, 412, 950},  {25, 450, 1037}, {26, 475, 1100}, {27, 500, 1150}, {28, 984, 1389},  {29, 692, 984},
    {30, 692, 492},  {31, 1275, 1803}, {32, 901, 1275}, {33, 636, 901}, {34, 448, 637},   {35, 448, 901},
    {36, 433, 866},  {37, 387, 750},
};
const int kPR_PaperCount = sizeof kPR_Papers / sizeof kPR_Papers[0];

const PR_BuiltInConfig kPR_BuiltInConfigs[] = {
    {4170, "lp", 4244, 0, 100},
    {4171, "lp", 4233, 0, 101},
    {4172, "", 4244, 1, 102},
    {4173, "", 4233, 1, 103},
};
const int kPR_BuiltInConfigCount = sizeof kPR_BuiltInConfigs / sizeof kPR_BuiltInConfigs[0];

const PR_BuiltInLayout *PR_FindBuiltInLayout(S32 id)
{
  for (int i = 0; i < kPR_BuiltInLayoutCount; i++)
    if (kPR_BuiltInLayouts[i].id == id) return &kPR_BuiltInLayouts[i];
  return nullptr;
}

const PR_BuiltInConfig *PR_FindBuiltInConfig(U16 id)
{
  for (int i = 0; i < kPR_BuiltInConfigCount; i++)
    if (kPR_BuiltInConfigs[i].id == id) return &kPR_BuiltInConfigs[i];
  return nullptr;
}

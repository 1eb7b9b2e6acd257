/* The built-in data of the print layouts and printer configurations: one
** row per built-in layout (what differs from the common defaults), the
** order in which the layout menu offers them, the paper table and the four
** built-in printer configurations. */
#ifndef VRX_PRINTTABLES_H
#define VRX_PRINTTABLES_H

#include "morvane/defs.h"

struct PR_BuiltInLayout {
  S32 id;                 // string id of the name
  S32 section;            // "PR<section>"
  S32 metric[13];         // sheet metric elements 2 to 14
  U8 bodySize, headlineSize, unit;
  U16 dayColumn2, dayColumn3;
  U8 weekWorkDays, monthWorkDays, taskStartDate, taskCompletionDate;
};

struct PR_Paper {
  U16 id;                 // also the name's string id minus 4229
  S32 width, height;      // hundredths of an inch
};

struct PR_BuiltInConfig {
  U16 id;                 // string id of the name
  const char *command;
  U16 paper;              // string id of the paper's name
  U32 destination;        // 0 printer, 1 file
  U16 section;            // "UPR<section>"
};

extern const PR_BuiltInLayout kPR_BuiltInLayouts[];
extern const int kPR_BuiltInLayoutCount;     // 30
extern const S32 kPR_OfferedLayouts[];
extern const int kPR_OfferedLayoutCount;     // 24
extern const PR_Paper kPR_Papers[];
extern const int kPR_PaperCount;             // 38
extern const PR_BuiltInConfig kPR_BuiltInConfigs[];
extern const int kPR_BuiltInConfigCount;     // 4

/* The row of a built-in layout id, or null. */
const PR_BuiltInLayout *PR_FindBuiltInLayout(S32 id);
/* The row of a built-in configuration id, or null. */
const PR_BuiltInConfig *PR_FindBuiltInConfig(U16 id);

#endif

/* The layout options of the agenda page jobs, copied from the run's layout
** when a job is prepared; a run without a layout model (the engine's own
** tests) gets the options of the built-in "Portrait" layout. Also the day
** block of the overflow texts. */
#ifndef PR_PAGEOPTIONS_H
#define PR_PAGEOPTIONS_H

#include "VRX_PrintingOptions.h"

class VRX_FormatedText;
class VRX_PrintingContext;

/* The layout of the run. */
const VRX_PrintingOptions &PR_RunOptions(VRX_PrintingContext *ctx);

/* The blocks of the overflow texts. A day block: an empty line before
** every block but the first, the date "%F %1d, %Y" in bold at indent 0,
** then (the caller appends it) the rest of the day one level in, and the
** end's line break. A titled block: the title in bold at indent 0, then
** the rest one level in. */
int PR_BeginDayBlock(VRX_FormatedText &target, U16 day);
int PR_BeginTitledBlock(VRX_FormatedText &target, const char *title);
int PR_EndBlock(VRX_FormatedText &target);

#endif

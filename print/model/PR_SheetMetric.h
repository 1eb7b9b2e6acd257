/* PR_SheetMetric: how logical pages sit on a sheet, lengths in hundredths
** of an inch. The print layouts store it; the printing engine reads it. */
#ifndef PR_SHEETMETRIC_H
#define PR_SHEETMETRIC_H

#include "PR_Types.h"   // the one sheet metric, the engine's

#endif

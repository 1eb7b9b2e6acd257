/* The print model as the printing engine reads it: the description of what
** to print, the print layout and the printer configuration copied into the
** engine's plain records (VRX_PrintSources.h) before a run. */
#ifndef PR_PRINTSOURCES_H
#define PR_PRINTSOURCES_H

#include "VRX_PrintSources.h"

class CPrinterConfig;
class VRX_PagesToPrint;
class VRX_PrintingOptions;

/* Days, page kind and flags, mode (the range kind), the group's users, the
** object, the clock and the first day of the week. */
void PR_FillPrintRequest(const VRX_PagesToPrint &pages, VRX_PrintRequest &request);
/* Typefaces, size classes (out of range: medium), sheet metric, the weeks
** of a multi-week page (at least 1); the options themselves for the jobs. */
void PR_FillPrintLayout(const VRX_PrintingOptions &options, VRX_PrintLayout &layout);
/* The command, the destination and the paper's size in thousandths of an
** inch (Letter for a paper outside the table). */
void PR_FillPrinterSetup(const CPrinterConfig &config, VRX_PrinterSetup &setup);

#endif

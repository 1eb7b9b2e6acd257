/* What the item, list, group and address-book page jobs share: the plain
** text page (page top of kind 0, page bottom, the job's text continued in
** the page area) and the print layout's options of the run. */
#ifndef PR_PLAINTEXTPAGE_H
#define PR_PLAINTEXTPAGE_H

class VRX_PrintingArea;
class VRX_PrintingContext;
class VRX_PrintingJob;
class VRX_PrintingOptions;
class VRX_TextJob;

/* One logical page of the job's text; the job's done flag follows the
** text's. 0 or the first code; on an error the flags stay. */
int PR_PrintPlainTextPage(VRX_PrintingJob &job, VRX_TextJob &text, VRX_PrintingContext *ctx,
                          VRX_PrintingArea *area);

/* The layout of the run, or null when the run carries none. */
const VRX_PrintingOptions *PR_LayoutOptions(VRX_PrintingContext *ctx);

#endif

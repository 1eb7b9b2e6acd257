/* The column layout both address-book page jobs print with: one to three
** text columns side by side on a logical page. */
#ifndef PR_ABCOLUMNS_H
#define PR_ABCOLUMNS_H

class VRX_PrintingArea;
class VRX_PrintingContext;
class VRX_PrintingJob;
class VRX_TextJob;

/* The number of text columns of the layout's option; a value outside 1 to
** 3 (a profile may hold 0) prints one column. */
int PR_ABColumnCount(unsigned long option);

/* One logical page: page top and bottom, then the text column by column,
** each gap thousandths narrower than its share (0: columns touch). */
int PR_PrintABColumns(VRX_PrintingJob &job, VRX_TextJob &text, VRX_PrintingContext *ctx, VRX_PrintingArea *area,
                      int columns, long gap);

#endif

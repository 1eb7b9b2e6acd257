#include "PR_ABColumns.h"

#include "VRX_PrintingArea.h"
#include "VRX_PrintingJob.h"
#include "VRX_TextJob.h"

int PR_ABColumnCount(unsigned long option) { return option >= 1 && option <= 3 ? static_cast<int>(option) : 1; }

int PR_PrintABColumns(VRX_PrintingJob &job, VRX_TextJob &text, VRX_PrintingContext *ctx, VRX_PrintingArea *area,
                      int columns, long gap)
{
  int rc = job.PrintTopOfPage(ctx, area, 0);
  if (rc == 0)
    rc = job.PrintBottomOfPage(ctx, area);
  if (rc == 0)
    rc = area->SetFont(PR_FONT_BODY, PR_STYLE_REGULAR, PR_SIZE_MEDIUM);
  if (rc == 0)
    rc = area->SetTopMargin(1);
  if (rc == 0)
    rc = area->SetBottomMargin(1);
  if (rc == 0)
    rc = text.mText.RemoveHeadingCR();
  const int n = PR_ABColumnCount(static_cast<unsigned long>(columns));
  const long w = 1000 / n;
  for (int c = 0; rc == 0 && c < n; c++) {
    VRX_PrintingArea column(area, c * w, 0, w - gap, 1000);
    rc = text.PrintText(ctx, &column, CPA_NO_MARGIN);
  }
  if (rc == 0)
    job.SetIsDoneFlag(text.IsDone());
  return rc;
}

#include "PR_PlainTextPage.h"

#include "VRX_PrintingArea.h"
#include "VRX_PrintingContext.h"
#include "VRX_PrintingOptions.h"
#include "VRX_TextJob.h"

int PR_PrintPlainTextPage(VRX_PrintingJob &job, VRX_TextJob &text, VRX_PrintingContext *ctx, VRX_PrintingArea *area)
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
  if (rc == VRX_FormatedText::kNoWord)
    rc = 0;
  if (rc == 0)
    rc = text.PrintText(ctx, area, CPA_NO_MARGIN);
  if (rc == 0)
    job.SetIsDoneFlag(text.IsDone());
  return rc;
}

const VRX_PrintingOptions *PR_LayoutOptions(VRX_PrintingContext *ctx)
{
  const VRX_PrintLayout *layout = nullptr;
  if (!ctx || ctx->GetOptions(layout) != 0 || !layout)
    return nullptr;
  return static_cast<const VRX_PrintingOptions *>(layout->options);
}

#include "PR_PageOptions.h"

#include "VRX_FormatedText.h"
#include "VRX_PrintingContext.h"
#include "VRX_Strftime.h"

const VRX_PrintingOptions &PR_RunOptions(VRX_PrintingContext *ctx)
{
  const VRX_PrintLayout *layout = nullptr;
  if (ctx)
    ctx->GetOptions(layout);
  if (layout && layout->options)
    return *static_cast<const VRX_PrintingOptions *>(layout->options);
  static VRX_PrintingOptions *sPortrait = nullptr;
  if (!sPortrait) {
    sPortrait = new VRX_PrintingOptions;
    sPortrait->ResetLayoutOptions(VRX_PrintingOptions::kPortrait);
  }
  return *sPortrait;
}

int PR_BeginDayBlock(VRX_FormatedText &target, U16 day)
{
  int empty = 1;
  int rc = target.IsEmpty(&empty);
  if (rc == 0 && !empty)
    rc = target.Append((U8)0, "\n");
  char date[80] = "";
  DayIdToString(day, (U16)20101, date, sizeof date);
  if (rc == 0)
    rc = PR_BeginTitledBlock(target, date);
  return rc;
}

int PR_BeginTitledBlock(VRX_FormatedText &target, const char *title)
{
  int rc = target.FirstIndent();
  if (rc == 0)
    rc = target.Append((U8)2, title ? title : "");
  if (rc == 0)
    rc = target.Append((U8)0, "\n");
  if (rc == 0)
    rc = target.NextIndent();
  return rc;
}

int PR_EndBlock(VRX_FormatedText &target) { return target.Append((U8)0, "\n"); }

#include "VRX_PrintingJobTaskList.h"

#include "PR_PlainTextPage.h"
#include "VRX_FolderListBox.h"
#include "VRX_PrintSources.h"
#include "VRX_PrintingArea.h"
#include "VRX_PrintingContext.h"
#include "VRX_PrintingOptions.h"
#include "VRX_TaskTree.h"

VRX_PrintingJobTaskList::VRX_PrintingJobTaskList(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mTextJob(cache), mSharedData(cache)
{
}

VRX_PrintingJobTaskList &VRX_PrintingJobTaskList::operator=(const VRX_PrintingJobTaskList &other)
{
  if (this == &other)
    return *this;
  mTree = other.mTree;
  mTextJob = other.mTextJob;
  for (int i = 0; i < 5; i++)
    mOptions[i] = other.mOptions[i];
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobTaskList::CreateCopy()
{
  VRX_PrintingJobTaskList *copy = new VRX_PrintingJobTaskList(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobTaskList::SetSource(const VRX_PrintRequest &request)
{
  mTree = static_cast<VRX_FolderListBox *>(const_cast<void *>(request.object));
  return 0;
}

int VRX_PrintingJobTaskList::Set(int pageKind, OVIAPI_xItemId *item, VRX_FolderListBox *tree)
{
  mTree = tree;
  return VRX_PrintingJob::Set(pageKind, item, 0);
}

int VRX_PrintingJobTaskList::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  if (const VRX_PrintingOptions *options = PR_LayoutOptions(ctx))
    for (int i = 0; i < 5; i++)
      mOptions[i] = options->mTaskOptions[i];
  int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
  VRX_TextFormat format;
  format.mDateInColumns = 1;
  format.mStartDateColumn = mOptions[2];
  format.mDueDateColumn = mOptions[3];
  format.mCompletionDateColumn = mOptions[4];
  format.mTaskComment = mOptions[0];
  format.mMaxTaskComment = static_cast<U16>(mOptions[1]);
  if (rc == 0)
    rc = mTextJob.PrepareTextForPrinting(ctx, &format);
  const U16 rows = mTree ? mTree->CountFolders() : 0;
  for (U16 i = 0; rc == 0 && i < rows; i++) {
    VRX_TaskFolder *row = dynamic_cast<VRX_TaskFolder *>(mTree->GetFolder(i));
    if (row && row->GetTask())
      rc = mTextJob.AppendTask(row->GetTask());
  }
  return rc;
}

int VRX_PrintingJobTaskList::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  int rc = PrintTopOfPage(ctx, area, 0);
  if (rc == 0)
    rc = area->SetPen(PR_SIZE_SMALL);
  if (rc == 0)
    rc = PrintBottomOfPage(ctx, area);
  if (rc == 0)
    rc = area->SetBottomMargin(1);
  if (rc == 0)
    rc = area->SetFont(PR_FONT_BODY, PR_STYLE_REGULAR, PR_SIZE_MEDIUM);
  if (rc != 0)
    return rc;
  // the heading's copy of the area, and the area narrowed by half a line
  VRX_PrintingArea copy = *area;
  const long m = area->RelativeX(area->GetCurrentFontHeight() / 2);
  VRX_PrintingArea page(area, m, 0, 1000 - 2 * m, 1000);

  VRX_TextJob columns(mSharedData);
  VRX_TextFormat format;
  format.mDateInColumns = 1;
  rc = columns.PrepareTextForPrinting(ctx, &format);
  if (rc == 0)
    rc = VRX_PrintingArea::InitializeIndents(copy.GetDeviceContext(), &columns.mText);
  if (rc == 0)
    rc = copy.SetFont(PR_FONT_HEADLINE, PR_STYLE_REGULAR, PR_SIZE_MEDIUM);
  if (rc == 0)
    rc = copy.SetPen(PR_SIZE_SMALL);
  if (rc != 0)
    return rc;
  const long t = copy.RelativeY(3 * copy.GetCurrentFontHeight() / 2);
  const struct {
    U32 on;
    U16 title;
  } dates[3] = {{mOptions[2], VRX_TextJob::kStrStart}, {mOptions[3], VRX_TextJob::kStrDue},
                {mOptions[4], VRX_TextJob::kStrCompleted}};
  int j = 1;
  auto column = [&](long from, long to, U16 title) {
    VRX_String text;
    text.Load(title);
    VRX_PrintingArea cell(&copy, from, 0, to - from, t);
    int r = cell.DrawTitle(text.GetText() ? text.GetText() : "", 1, PR_SIZE_MEDIUM, PR_SIZE_SMALL);
    if (r == 0) {
      VRX_PrintingArea frame(&copy, from, 0, to - from, 1000);
      r = frame.SetPen(PR_SIZE_SMALL);
      if (r == 0)
        r = frame.DrawRectangle(0, 0, 1000, 1000);
    }
    return r;
  };
  for (int d = 0; rc == 0 && d < 3; d++) {
    if (!dates[d].on)
      continue;
    const long from = copy.RelativeX(columns.mText.GetIndent(j - 1));
    const long to = copy.RelativeX(columns.mText.GetIndent(j));
    rc = column(from, to, dates[d].title);
    j++;
  }
  if (rc == 0 && j > 1) {
    rc = column(copy.RelativeX(columns.mText.GetIndent(j - 1)), 1000, VRX_TextJob::kStrDescription);
    if (rc == 0)
      rc = page.SetTopMargin(4);
  }
  if (rc == 0)
    rc = page.SetBottomMargin(1);
  if (rc == 0)
    rc = mTextJob.mText.RemoveHeadingCR();
  if (rc == 0)
    rc = page.SetFont(PR_FONT_BODY, PR_STYLE_REGULAR, PR_SIZE_MEDIUM);
  if (rc == 0)
    rc = mTextJob.PrintText(ctx, &page, CPA_NO_MARGIN);
  if (rc == 0)
    SetIsDoneFlag(mTextJob.IsDone());
  return rc;
}

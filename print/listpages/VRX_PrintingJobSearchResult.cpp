#include "VRX_PrintingJobSearchResult.h"

#include "PR_PlainTextPage.h"
#include "VRX_ListBox.h"
#include "VRX_PrintSources.h"

VRX_PrintingJobSearchResult::VRX_PrintingJobSearchResult(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mTextJob(cache), mSharedData(cache)
{
}

VRX_PrintingJobSearchResult &VRX_PrintingJobSearchResult::operator=(const VRX_PrintingJobSearchResult &other)
{
  if (this == &other)
    return *this;
  mList = other.mList;
  mTextJob = other.mTextJob;
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobSearchResult::CreateCopy()
{
  VRX_PrintingJobSearchResult *copy = new VRX_PrintingJobSearchResult(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobSearchResult::SetSource(const VRX_PrintRequest &request)
{
  mList = static_cast<VRX_ListBox *>(const_cast<void *>(request.object));
  return 0;
}

int VRX_PrintingJobSearchResult::Set(int pageKind, OVIAPI_xItemId *item, VRX_ListBox *list)
{
  mList = list;
  return VRX_PrintingJob::Set(pageKind, item, 0);
}

int VRX_PrintingJobSearchResult::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
  VRX_TextFormat format;
  format.mTimeColumns = 1;
  format.mDateInColumns = 1;
  if (rc == 0)
    rc = mTextJob.PrepareTextForPrinting(ctx, &format);
  const unsigned short rows = mList ? mList->CountItems() : 0;
  for (unsigned short i = 0; rc == 0 && i < rows; i++) {
    VRX_String row;
    mList->GetString(i, row);
    rc = mTextJob.mText.Append(row);
    if (rc == 0)
      rc = mTextJob.mText.Append("\n");
  }
  return rc;
}

int VRX_PrintingJobSearchResult::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  return PR_PrintPlainTextPage(*this, mTextJob, ctx, area);
}

/* VRX_PrintingJobSearchResult: the rows of a search dialog's result list,
** one line each. */
#ifndef VRX_PRINTINGJOBSEARCHRESULT_H
#define VRX_PRINTINGJOBSEARCHRESULT_H

#include "VRX_PrintingJob.h"
#include "VRX_TextJob.h"

class VRX_ListBox;

class VRX_PrintingJobSearchResult : public VRX_PrintingJob {
public:
  explicit VRX_PrintingJobSearchResult(VRX_SharedData &cache);
  ~VRX_PrintingJobSearchResult() override = default;
  VRX_PrintingJobSearchResult &operator=(const VRX_PrintingJobSearchResult &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int Set(int pageKind, OVIAPI_xItemId *item, VRX_ListBox *list);
  int SetSource(const VRX_PrintRequest &request) override;
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  /* The text prepared, for the tests. */
  const VRX_TextJob &GetTextJob() const { return mTextJob; }

private:
  VRX_ListBox *mList = nullptr;   // not owned
  VRX_TextJob mTextJob;
  VRX_SharedData &mSharedData;
};

#endif

/* VRX_PrintingJobTaskList: the rows of the task window's tree list, one
** task a row with the date columns the layout asks for, under a heading
** row of column titles framed down every page. */
#ifndef VRX_PRINTINGJOBTASKLIST_H
#define VRX_PRINTINGJOBTASKLIST_H

#include "VRX_PrintingJob.h"
#include "VRX_TextJob.h"

class VRX_FolderListBox;

class VRX_PrintingJobTaskList : public VRX_PrintingJob {
public:
  explicit VRX_PrintingJobTaskList(VRX_SharedData &cache);
  ~VRX_PrintingJobTaskList() override = default;
  VRX_PrintingJobTaskList &operator=(const VRX_PrintingJobTaskList &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int Set(int pageKind, OVIAPI_xItemId *item, VRX_FolderListBox *tree);
  int SetSource(const VRX_PrintRequest &request) override;
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  /* The text prepared, for the tests. */
  const VRX_TextJob &GetTextJob() const { return mTextJob; }

private:
  VRX_FolderListBox *mTree = nullptr;   // not owned
  VRX_TextJob mTextJob;
  VRX_SharedData &mSharedData;
  U32 mOptions[5] = {};                 // the layout's task options, read at preparation
};

#endif

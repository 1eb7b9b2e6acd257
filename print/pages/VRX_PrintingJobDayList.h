/* The running-text day lists of the print range:
**   VRX_PrintingJobDayList          one user's entries day after day, each
**                                   day under its long date
**   VRX_PrintingJobCombinedDayList  day after day, every user's entries of
**                                   the day under the date and the name
** Both print as plain text pages until the text is used up. */
#ifndef VRX_PRINTINGJOBDAYLIST_H
#define VRX_PRINTINGJOBDAYLIST_H

#include <vector>

#include "VRX_PrintingOptions.h"
#include "VRX_TextJob.h"

class VRX_OneDayEventList;
class VRX_OneDayTaskList;

/* The plain text page of a text job; the job's done flag follows the text. */
int PR_PrintTextPage(VRX_PrintingJob *job, VRX_PrintingContext *ctx, VRX_PrintingArea *area, VRX_TextJob *text);

class VRX_PrintingJobDayList : public VRX_PrintingJob {
public:
  explicit VRX_PrintingJobDayList(VRX_SharedData &cache);
  ~VRX_PrintingJobDayList() override;
  VRX_PrintingJobDayList &operator=(const VRX_PrintingJobDayList &other);
  VRX_CorePrintingJob *CreateCopy() override;
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  VRX_TextJob &GetText() { return mText; }

private:
  VRX_PrintingJobDayList(const VRX_PrintingJobDayList &) = delete;
  VRX_TextJob mText;
  VRX_SharedData &mSharedData;
};

class VRX_PrintingJobCombinedDayList : public VRX_PrintingJob {
public:
  explicit VRX_PrintingJobCombinedDayList(VRX_SharedData &cache);
  ~VRX_PrintingJobCombinedDayList() override;
  VRX_PrintingJobCombinedDayList &operator=(const VRX_PrintingJobCombinedDayList &other);
  VRX_CorePrintingJob *CreateCopy() override;
  int SetUsers(const std::vector<OVIAPI_xItemId> &users) override;
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  VRX_TextJob &GetText() { return mText; }

private:
  VRX_PrintingJobCombinedDayList(const VRX_PrintingJobCombinedDayList &) = delete;
  std::vector<OVIAPI_xItemId> mUsers;
  VRX_TextJob mText;
  VRX_SharedData &mSharedData;
};

#endif

/* VRX_PrintingContext: the state of one printing run, and the print driver
** that lays page jobs out on the logical pages of one sheet after another.
**
** A run: construct the device and the context; VRX_OnBeginPrinting once;
** VRX_OnPrint with sheet 1, 2, ... (a printer run one per idle step, the
** preview any sheet already laid out or the next one); after each call the
** continue flag tells whether another sheet follows; VRX_OnEndPrinting once;
** destroy the context, then the device. Every call returns 0 or a code.
**
** Job lists: mJobs holds the jobs in creation order, the state after the
** furthest sheet laid out. A previewing run also keeps, per sheet, copies
** of the jobs as they stood when the sheet began (the snapshot); laying a
** sheet out again works on its snapshot and stores fresh copies, so a sheet
** can be shown any number of times. A sheet is the last when mJobs is empty
** and the next sheet has no snapshot.
**
** Codes of the driver's own: kBadSheetMetric (a layout without logical
** pages), kUnpreparedJob (a job at a page position was never prepared; an
** unexpected-error alert "VRX_Printloop" 500 is shown too).
*/
#ifndef VRX_PRINTINGCONTEXT_H
#define VRX_PRINTINGCONTEXT_H

#include <map>
#include <vector>

#include "VRX_PrintSources.h"

class VRX_Database;
class VRX_DeviceContext;
class VRX_PrintingJob;
class VRX_SharedData;

class VRX_PrintingContext {
public:
  enum { kEndOfList = 2, kBadSheetMetric = 521, kUnpreparedJob = 520 };

  struct JobEntry {
    unsigned short kind;    // the job kind number
    VRX_PrintingJob *job;   // owned by the list holding it
  };
  /* A logical page: content rectangle on the sheet, then its insets;
  ** thousandths of an inch. */
  struct PageRect {
    long left, top, right, bottom;
    long insetLeft, insetTop, insetRight, insetBottom;
  };

  VRX_PrintingContext(VRX_Database &db, VRX_SharedData &cache);
  ~VRX_PrintingContext();
  VRX_PrintingContext(const VRX_PrintingContext &) = delete;
  VRX_PrintingContext &operator=(const VRX_PrintingContext &) = delete;

  int Initialize(VRX_DeviceContext *device, const VRX_PrintRequest *request, const VRX_PrintLayout *layout);

  /* Walk of the current job list (the current sheet's snapshot when it has
  ** one, else mJobs): 0 with the job, kEndOfList after the last. */
  int GetFirstPrintingJob(unsigned short *kind, VRX_PrintingJob **job);
  int GetNextPrintingJob(unsigned short *kind, VRX_PrintingJob **job);
  int AddPrintingJobFirst(unsigned short kind, VRX_PrintingJob *job);
  int AddPrintingJobLast(unsigned short kind, VRX_PrintingJob *job);
  /* Removes the element last returned by the walk; the caller deletes the job. */
  int DeleteCurrentPrintingJob();
  /* Stores the copies as the current sheet's snapshot (an older one is
  ** deleted with its jobs); the jobs now belong to the snapshot. */
  int SavePrintingJobListCopy(const std::vector<JobEntry> &copies);
  int IsLastPrintingJob(int *last, unsigned short sheet) const;

  /* 0 with the page, 1 after the last. */
  int GetFirstPageCoordinate(PageRect *page);
  int GetNextPageCoordinate(PageRect *page);
  int GetPageCoordinatesCount(unsigned short *count) const;

  int GetOptions(const VRX_PrintLayout *&layout) const
  {
    layout = &mOptions;
    return 0;
  }
  int GetPagesToPrint(const VRX_PrintRequest *&request) const
  {
    request = &mPagesToPrint;
    return 0;
  }
  int GetTimeFormat() const { return mPagesToPrint.timeFormat; }
  int GetFirstDayOfWeek() const { return mPagesToPrint.firstDayOfWeek; }
  unsigned short GetDayFrom() const { return mPagesToPrint.dayFrom; }
  unsigned short GetDayTo() const { return mPagesToPrint.dayTo; }

  void SetContinuePrintingFlag(int flag) { mContinue = flag; }
  int GetContinuePrintingFlag() const { return mContinue; }
  void SetCurrentSheetNumber(unsigned short sheet) { mCurrentSheet = sheet; }
  unsigned short GetCurrentSheetNumber() const { return mCurrentSheet; }
  unsigned short GetPreviousSheetNumber() const { return mPreviousSheet; }
  void SetPreviousSheetNumber() { mPreviousSheet = mCurrentSheet; }
  VRX_DeviceContext *GetDeviceContext() const { return mDevice; }
  VRX_Database &GetDatabase() const { return mDatabase; }
  VRX_SharedData &GetSharedData() const { return mSharedData; }

  /* For the tests: the jobs left in mJobs, and whether a sheet has a snapshot. */
  size_t CountJobs() const { return mJobs.size(); }
  bool HasSnapshot(unsigned short sheet) const { return mSheetCopies.count(sheet) != 0; }

private:
  std::vector<JobEntry> &CurrentList();

  std::vector<JobEntry> mJobs;
  std::map<unsigned short, std::vector<JobEntry>> mSheetCopies;   // previewing runs only
  std::vector<PageRect> mPageCoordinates;                         // reading order
  size_t mPageWalk = 0;
  std::vector<JobEntry> *mWalkList = nullptr;
  size_t mWalkPos = 0;   // index of the element last returned
  VRX_PrintLayout mOptions;
  VRX_PrintRequest mPagesToPrint;
  VRX_DeviceContext *mDevice = nullptr;   // not owned
  VRX_Database &mDatabase;
  VRX_SharedData &mSharedData;
  int mContinue = 1;
  unsigned short mPreviousSheet = 0;
  unsigned short mCurrentSheet = 0;
};

/* The driver. */
int VRX_OnBeginPrinting(VRX_PrintingContext *ctx, VRX_DeviceContext *device, const VRX_PrintRequest *request,
                        const VRX_PrintLayout *layout);
int VRX_OnPrint(VRX_PrintingContext *ctx, unsigned short sheet);
int VRX_PrintOneSheet(VRX_PrintingContext *ctx, unsigned short sheet);
int VRX_OnEndPrinting(VRX_PrintingContext *ctx);

#endif

/* Page jobs: VRX_CorePrintingJob, the root of every job and building block
** (three flags and the virtual operations), and VRX_PrintingJob, the base of
** the page jobs proper (item, day, title, names, page number; page header,
** footer and overflow pages).
**
** Life of a page job (the sheet loop's contract):
**   created (done 1, not prepared) -> Set -> PrepareForPrinting (done 0)
**   -> Print once per logical page (done stays 0 while pages remain)
**   -> done 1 -> deleted by the driver.
** PrepareForPrinting of a subclass calls VRX_PrintingJob's first. Print
** draws one logical page into a fresh area of the page's content rectangle.
** CreateCopy gives a job of the same class and state, owned by the caller
** (the preview's snapshot of a sheet).
*/
#ifndef VRX_PRINTINGJOB_H
#define VRX_PRINTINGJOB_H

#include <vector>

#include "VRX_String.h"
#include "ovitypes.h"

class VRX_FormatedText;
class VRX_PrintingArea;
class VRX_PrintingContext;
class VRX_SharedData;
struct VRX_PrintRequest;

class VRX_CorePrintingJob {
public:
  VRX_CorePrintingJob() = default;
  virtual ~VRX_CorePrintingJob() = default;
  virtual int PrepareForPrinting(VRX_PrintingContext *ctx);
  /* Building blocks print through their own operations: this slot reports
  ** an unexpected error (module "VRX_PrintingJob", label 5000) and fails. */
  virtual int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area);
  virtual VRX_CorePrintingJob *CreateCopy() = 0;

  int IsPreparedForPrinting() const { return mPrepared; }
  int IsOverflow() const { return mOverflow; }
  int IsDone() const { return mDone; }
  void SetIsOverflowFlag(int flag) { mOverflow = flag; }
  void SetIsDoneFlag(int flag) { mDone = flag; }
  VRX_CorePrintingJob &operator=(const VRX_CorePrintingJob &other);

protected:
  VRX_CorePrintingJob(const VRX_CorePrintingJob &) = default;
  int mPrepared = 0;   // PrepareForPrinting has run
  int mOverflow = 0;   // the last page left content that did not fit
  int mDone = 1;       // nothing more to print
};

class VRX_PrintingJob : public VRX_CorePrintingJob {
public:
  explicit VRX_PrintingJob(VRX_SharedData &cache);
  ~VRX_PrintingJob() override = default;

  /* Page kind (string id of the title), item (copied when not null), day. */
  int Set(int pageKind, const OVIAPI_xItemId *item, unsigned short day);
  /* The users of a group page (group daily and group day list); the base
  ** ignores them. */
  virtual int SetUsers(const std::vector<OVIAPI_xItemId> &users);
  /* The description's object of a single printout (mode 0 and 3); the base
  ** ignores it. */
  virtual int SetSource(const VRX_PrintRequest &request);

  void GetxItemId(OVIAPI_xItemId *id) const { *id = mItemId; }
  void GetDayId(unsigned short *day) const { *day = mDayId; }
  int SetPageNumber(unsigned short page)
  {
    mPageNumber = page;
    return 0;
  }
  unsigned short GetPageNumber() const { return mPageNumber; }
  const VRX_String &GetTitle() const { return mTitle; }
  const VRX_String &GetUserName() const { return mUserName; }
  const VRX_String &GetOwnerName() const { return mOwnerName; }

  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  VRX_CorePrintingJob *CreateCopy() override = 0;

  /* Header kinds: 0 title only, 1 a day, 3 a month, 4 a multi-week page. */
  int PrintTopOfPage(VRX_PrintingContext *ctx, VRX_PrintingArea *area, unsigned short kind);
  int PrintBottomOfPage(VRX_PrintingContext *ctx, VRX_PrintingArea *area);
  /* A page continuing the text in two columns. */
  int PrintOverflow(VRX_PrintingContext *ctx, VRX_PrintingArea *area, VRX_FormatedText *text);

  VRX_PrintingJob &operator=(const VRX_PrintingJob &other);
  VRX_SharedData &GetCache() const { return mCache; }

protected:
  VRX_PrintingJob(const VRX_PrintingJob &) = default;

  VRX_SharedData &mCache;
  OVIAPI_xItemId mItemId;        // the user or resource printed; null
  unsigned short mDayId = 0;     // a day number (1 = 1 January 1991); the calendar job: a day index
  VRX_String mTitle;             // the page kind's name
  VRX_String mUserName;          // the signed-in user, as printed
  VRX_String mOwnerName;         // the item, as printed
  unsigned short mPageNumber = 0;
};

#endif

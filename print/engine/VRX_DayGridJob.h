/* VRX_DayGridJob: the printed time schedule of one day. A frame ruled with
** one line per time step between the layout's start and end minutes, the
** day's timed events as boxes laid side by side where they overlap, an
** optional strip below for day events, notes, upcoming events and the
** events outside the printed hours, and beside it the column of time
** labels.
**
** Calling order: PrepareGridForPrinting once for the day; then for the
** grid's area PrintTimes (it narrows the area by the labels) and PrintGrid
** with the same area and title size, so the bands and rows line up;
** AppendOverflowTo hands what the strip did not show to the page's
** overflow text.
**
** Positions are thousandths of the enclosing area; times are minutes after
** local midnight. Failures: service-error alert "VRX_DayGridJob" 100 when
** preparing fails, unexpected-error alert 150 when a box has no room.
*/
#ifndef VRX_DAYGRIDJOB_H
#define VRX_DAYGRIDJOB_H

#include <utility>
#include <vector>

#include "VRX_TextJob.h"

class VRX_OneDayEventList;

/* The key of one box: extent in thousandths of the grid's width, start and
** end in minutes after local midnight; a start before the printed hours is
** grid start - 1, an end after them grid end + 1 (so signed). */
struct CDGJ_text_id {
  U32 left;
  U32 right;
  S32 start;
  S32 end;
};

/* The box texts of one grid; owns its text jobs. */
class VRX_TextJobLinkedList {
public:
  VRX_TextJobLinkedList() = default;
  ~VRX_TextJobLinkedList() { Clear(); }
  VRX_TextJobLinkedList(const VRX_TextJobLinkedList &) = delete;
  /* Copies of the other's text jobs, in its order. */
  VRX_TextJobLinkedList &operator=(const VRX_TextJobLinkedList &other);
  int Create()
  {
    Clear();
    return 0;
  }
  void AddFirst(const CDGJ_text_id &key, VRX_TextJob *job) { mItems.insert(mItems.begin(), {key, job}); }
  void Clear();
  size_t GetCount() const { return mItems.size(); }
  std::vector<std::pair<CDGJ_text_id, VRX_TextJob *>> mItems;
};

class VRX_DayGridJob : public VRX_CorePrintingJob {
public:
  explicit VRX_DayGridJob(VRX_SharedData &cache);
  ~VRX_DayGridJob() override = default;
  VRX_DayGridJob &operator=(const VRX_DayGridJob &other);
  VRX_CorePrintingJob *CreateCopy() override;

  /* The box texts of one day; dayEvents may be null (no strip). */
  int PrepareGridForPrinting(VRX_PrintingContext *ctx, VRX_OneDayEventList *events, VRX_OneDayEventList *dayEvents,
                             U32 gridStart, U32 gridEnd, const VRX_TextFormat *format);
  int PrintGrid(VRX_PrintingContext *ctx, VRX_PrintingArea *area, const char *title, PR_SIZE titleSize,
                PR_SIZE textSize, int gray);
  /* Narrows the area's left edge by the widest label and prints the labels
  ** ending there. */
  int PrintTimes(VRX_PrintingContext *ctx, VRX_PrintingArea *area, PR_SIZE titleSize);
  /* The rows for an area; any out argument may be null. A range too short
  ** for two rows gets one row over the whole range. */
  int GetGridUnits(VRX_PrintingArea *area, U32 *minutesPerRow, U32 *minutesPerMajor, S32 *rowHeight);
  /* Moves what the strip did not print into target. */
  int AppendOverflowTo(VRX_TextJob *target);

  const VRX_TextJobLinkedList &GetBoxTexts() const { return mBoxTexts; }
  VRX_TextJob &GetOverflowText() { return mOverflow; }
  U32 GetGridStart() const { return mGridStart; }
  U32 GetGridEnd() const { return mGridEnd; }
  U32 HasStrip() const { return mStrip; }

private:
  int DrawBox(VRX_PrintingContext *ctx, VRX_PrintingArea *grid, CDGJ_text_id key, VRX_TextJob *text, U32 perRow,
              S32 rowHeight, int gray);

  VRX_TextJobLinkedList mBoxTexts;
  VRX_TextJob mOverflow;   // the strip's text
  VRX_SharedData &mSharedData;
  U32 mGridStart = 0;
  U32 mGridEnd = 0;
  U32 mStrip = 0;
};

/* One grid job per user (the combined daily page); the jobs are not owned. */
class VRX_DayGridJobLinkedList {
public:
  explicit VRX_DayGridJobLinkedList(VRX_SharedData &cache) : mSharedData(cache) {}
  VRX_DayGridJobLinkedList(const VRX_DayGridJobLinkedList &) = delete;
  /* New grid jobs assigned from the other's, under the same users. */
  VRX_DayGridJobLinkedList &operator=(const VRX_DayGridJobLinkedList &other);
  int Create()
  {
    mItems.clear();
    return 0;
  }
  std::vector<std::pair<OVIAPI_xItemId, VRX_DayGridJob *>> mItems;

private:
  VRX_SharedData &mSharedData;
};

#endif

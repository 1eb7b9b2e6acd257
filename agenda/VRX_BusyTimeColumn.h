/* VRX_BusyTimeColumn: the busy periods of a set of entries, for the busy-
** time strip of the group view.
**
** Every entry added gives a start and an end point, kept in time order
** (points of the same time in the order they were added); each point holds
** a reference (kind 7) on its entry. The periods are handed out merged:
** while one entry is open the period goes on, so overlapping entries make
** one period; entries that only touch make one period when the later one
** was added first and two adjacent periods otherwise. A period is given
** as the strip's rectangle between the pixels of its start and end.
*/
#ifndef VRX_BUSYTIMECOLUMN_H
#define VRX_BUSYTIMECOLUMN_H

#include "ovirecs.h"

#include <list>

#include "VRX_Rect.h"

class VRX_Column;
class VRX_Event;
class VRX_TimeTransform;

class VRX_BusyTime {
public:
  enum { kReference = 7 };
  VRX_BusyTime() : mEvent(nullptr), mTime(0), mIsStart(1) {}
  VRX_BusyTime(VRX_Event *event, U32 time, S32 isStart);
  VRX_BusyTime(const VRX_BusyTime &other);
  VRX_BusyTime &operator=(const VRX_BusyTime &other);
  ~VRX_BusyTime();

  VRX_Event *mEvent;   // referenced while the point exists
  U32 mTime;           // minutes
  S32 mIsStart;        // 1 start, 0 end
};

class VRX_BusyTimeColumn {
public:
  VRX_BusyTimeColumn(VRX_Column &column, VRX_TimeTransform &transform);
  virtual ~VRX_BusyTimeColumn() {}

  /* The entry's start and end points (start + its duration). */
  void Add(VRX_Event *event, U32 start);
  /* Add, when the entry may be seen at all (permissions above 0). */
  void AddMod(VRX_Event *event, U32 start, S32 permissions);
  /* The entry's first start and first end point. */
  void Delete(VRX_Event *event);
  /* The first (next) merged period within [from, to]; false when none. */
  bool GetFirstBusyTime(U32 from, U32 to, VRX_Rect &rect);
  bool GetNextBusyTime(U32 from, U32 to, VRX_Rect &rect);
  /* The strip from the top of row first to the bottom of row last - 1. */
  void RowsToRect(U16 first, U16 last, VRX_Rect &rect) const;

  size_t CountPoints() const { return mPoints.size(); }
  VRX_Column &GetColumn() const { return mColumn; }
  const VRX_TimeTransform &GetTransform() const { return mTransform; }

private:
  void Insert(std::list<VRX_BusyTime>::iterator from, VRX_Event *event, U32 time, S32 isStart,
              std::list<VRX_BusyTime>::iterator &at);

  VRX_Column &mColumn;
  VRX_TimeTransform &mTransform;
  std::list<VRX_BusyTime> mPoints;
  std::list<VRX_BusyTime>::iterator mIter;
  S16 mDepth;
};

#endif

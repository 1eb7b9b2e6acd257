/* VRX_PlacementRect and VRX_PlacementRectList: time ranges laid side by side
** so that boxes that overlap in time share no horizontal space.
**
** Horizontal positions are thousandths of the column in use (0-1000), times
** minutes; right and end are exclusive. The list owns its boxes; a new box
** goes in front, so GetFirst/GetNext give them in the reverse order of
** AddRect. Failures show the unexpected-error alert of module
** "VRX_PlacementRect" (200 nothing to narrow, 300 no width left, 400 a box of
** more than 1440 minutes refused, 500 the layout failed).
*/
#ifndef VRX_PLACEMENTRECT_H
#define VRX_PLACEMENTRECT_H

#include <vector>

#include "ovitypes.h"

class VRX_PlacementRect {
public:
  VRX_PlacementRect() = default;
  ~VRX_PlacementRect() { mOwner = nullptr; }

  /* Keeps the first 1/count of the extent. */
  void Place();
  /* Moves off other: keeps the part left of it when this box starts left of
  ** it and keepLeft is set, else the part right of it. */
  void Push(const VRX_PlacementRect &other, int keepLeft);
  /* This box against other: overlap in time and horizontally. */
  int AreConflicting(const VRX_PlacementRect &other) const;
  int IsConflicting(U32 start, U32 end) const;
  int IsPlacementConflicting(U32 left, U32 right) const;

  U32 mLeft = 0, mRight = 0;
  U32 mStart = 0, mEnd = 0;
  void *mOwner = nullptr;   // the caller's, not owned
  U16 mCount = 1;           // boxes sharing the most crowded minute
};

class VRX_PlacementRectList {
public:
  enum { kEndOfList = 86048, kMaxMinutes = 1440 };

  VRX_PlacementRectList() = default;
  ~VRX_PlacementRectList();
  VRX_PlacementRectList(const VRX_PlacementRectList &) = delete;
  VRX_PlacementRectList &operator=(const VRX_PlacementRectList &) = delete;

  ERRCODE Initialize();
  /* A box over start..end with the area's current extent; one of more than
  ** 1440 minutes (or ending before it starts) is refused with alert 400 and
  ** the result is still 0. */
  ERRCODE AddRect(U32 start, U32 end, void *owner);
  ERRCODE CalculatePlacement(const VRX_PlacementRect &area);
  ERRCODE GetFirst(VRX_PlacementRect &out);
  ERRCODE GetNext(VRX_PlacementRect &out);
  void DeleteAll();
  size_t GetCount() const { return mBoxes.size(); }

  /* The boxes that conflict with box (box itself when listed). */
  U16 GetConflictCount(const VRX_PlacementRect &box) const;
  /* The largest number of conflicting boxes over one minute of box. */
  U16 GetPlaceCount(const VRX_PlacementRect &box) const;

private:
  void PlaceRect(std::vector<VRX_PlacementRect *> &pending, VRX_PlacementRect *box);

  VRX_PlacementRect mArea;
  std::vector<VRX_PlacementRect *> mBoxes;   // owned, front first
  size_t mWalk = 0;
};

#endif

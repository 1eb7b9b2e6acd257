/* VRX_EventRect: one entry placed in a schedule column: the cached
** occurrence (or none, for an entry being drawn out with the mouse), the
** user's permission level on it, its start (local minutes) and duration,
** its title and location, and its pixel rectangle.
**
** While an event is held the rectangle holds one reference of the kind
** kRefEventRect on it; the destructor drops it. The schedule column that
** inserted a rectangle owns it (VRX_ScheduleColumn::FreeEventRect).
**
** The list count says in how many lists of its column (the master list and
** the row lists) the rectangle is; the recalculation flag is set while its
** horizontal placement waits to be computed.
*/
#ifndef VRX_EVENTRECT_H
#define VRX_EVENTRECT_H

#include "VRX_Rect.h"
#include "VRX_String.h"
#include "morvane/defs.h"
#include "ovitypes.h"

class VRX_Event;

/* Permission levels on an entry; each includes the ones below. */
enum VRD_EVENTPERMS : S32 {
  VRD_PERM_NONE = 0,
  VRD_PERM_TIME_ONLY = 1,   // shown as busy
  VRD_PERM_VIEW = 2,
  VRD_PERM_REPLY = 3,
  VRD_PERM_MODIFY = 4
};

class VRX_EventRect {
public:
  /* A rectangle without event. */
  VRX_EventRect(U32 start, U32 duration, const VRX_String &title);
  /* A rectangle of the event; start 0 takes the instance's start. */
  VRX_EventRect(VRX_Event *event, VRD_EVENTPERMS permissions, U32 start);
  virtual ~VRX_EventRect();
  VRX_EventRect(const VRX_EventRect &) = delete;
  VRX_EventRect &operator=(const VRX_EventRect &) = delete;

  /* Clears the layout state (recalculation flag, list count, selection;
  ** one sub-column), then SetEventRect. */
  void InitEventRect(VRX_Event *event, VRD_EVENTPERMS permissions, U32 start, U32 duration);
  /* After a change in the cache: SetEventRect (event, permissions, start, 0). */
  void UpdateEvent(VRX_Event *event, VRD_EVENTPERMS permissions, U32 start);
  /* Holds the event (dropping the one held), takes its texts, start (when
  ** start is 0) and duration from the cache, and works out whether the
  ** entry can be edited in place: without an event always, else with
  ** permission 4 and a start and end that are supported dates. */
  void SetEventRect(VRX_Event *event, VRD_EVENTPERMS permissions, U32 start, U32 duration);

  bool IsTimeOnlyViewable() const { return mEvent && mPermissions == VRD_PERM_TIME_ONLY; }
  bool IsAtLeastViewable() const { return mEvent && mPermissions > VRD_PERM_NONE; }
  bool IsFullyViewable() const { return !mEvent || mPermissions >= VRD_PERM_VIEW; }
  bool IsReplyable() const { return !mEvent || mPermissions >= VRD_PERM_REPLY; }

  /* The colour index of the entry under the colour code (preference
  ** "ColorCode"); item is the user the agenda is drawn for. */
  static U16 GetEventColor(const VRX_EventRect *rect, S32 colorCode, const OVIAPI_xItemId &item);

  const VRX_String &GetTitle() const { return mTitle; }
  const VRX_String &GetLocation() const { return mLocation; }
  U32 GetStart() const { return mStart; }
  U32 GetDuration() const { return mDuration; }
  U32 GetEnd() const { return mStart + mDuration; }
  VRX_Event *GetEvent() const { return mEvent; }
  VRD_EVENTPERMS GetPermissions() const { return mPermissions; }
  const VRX_Rect &GetBounds() const { return mBounds; }
  VRX_Rect &Bounds() { return mBounds; }
  int IsDirectlyEditable() const { return mDirectlyEditable; }
  int IsSelected() const { return mSelected; }
  void SetSelected(int selected) { mSelected = selected; }

  // ---- layout state, kept by the schedule column ----
  int NeedsRecalc() const { return mRecalc; }
  void SetRecalc(int recalc) { mRecalc = recalc; }
  U16 GetListCount() const { return mListCount; }
  void AddListCount(int delta) { mListCount = (U16)(mListCount + delta); }
  U16 GetSubColumns() const { return mSubColumns; }
  void SetSubColumns(U16 count) { mSubColumns = count; }

private:
  VRX_String mTitle;              // the instance's title, else the event's
  VRX_String mLocation;           // the instance's location
  U32 mStart;                     // local minutes
  U32 mDuration;                  // minutes
  S32 mRecalc;                    // horizontal placement to be computed
  U16 mListCount;                 // lists of the column that hold it
  U16 mSubColumns;                // sub-columns of its overlap group
  VRX_Event *mEvent;              // one kRefEventRect reference held; may be null
  VRD_EVENTPERMS mPermissions;
  VRX_Rect mBounds;               // pixels
  S32 mSelected;                  // selected in the widget
  S32 mDirectlyEditable;          // may be changed in place
};

#endif

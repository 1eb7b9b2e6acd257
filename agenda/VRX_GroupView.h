/* VRX_GroupView: the portable time-grid logic of the group view.
**
** One schedule column per member of the group frame, in the member order,
** titled with the member's names; an entry goes to the column of the
** member whose attendance it is (an attendance of nobody shown is left
** out) and, unless that member declined it, to the busy-time column too.
** A declined entry is not updated by later changes. Changing the members
** rebuilds the columns and downloads again; new members also start a
** global refresh of every view, which this view skips once.
*/
#ifndef VRX_GROUPVIEW_H
#define VRX_GROUPVIEW_H

#include <memory>
#include <vector>

#include "VRX_AgendaView.h"
#include "VRX_BusyTimeColumn.h"

class VRX_GroupFrame;

class VRX_GroupView : public VRX_AgendaView {
public:
  VRX_GroupView(VRX_GroupFrame &frame, U16 minSlotWidth);
  /* The frame must be a group frame (the time-grid template makes its views so). */
  VRX_GroupView(VRX_AgendaFrame &frame, U16 minSlotWidth);
  ~VRX_GroupView() override;

  void CreateSchedColumns() override;
  VRX_ScheduleColumn *FindSchedColForEvent(VRX_Event *event, int second, U32 start, U32 end, int &more) override;
  VRX_EventRect *AddToSchedCol(VRX_Event *event, VRX_ScheduleColumn *column, U32 start,
                               VRD_EVENTPERMS permissions) override;
  void AddModToSchedCol(VRX_Event *event, VRX_ScheduleColumn *column, U32 start, U32 end, U32 opcode,
                        VRD_EVENTPERMS permissions, VRX_EventRect *&rect) override;
  VRX_EventRect *RemoveFromSchedCol(VRX_Event *event, VRX_ScheduleColumn *column) override;
  /* The new members in the order given; false when the set is the same. */
  virtual bool ChangeUserList(const VRX_XItemMap &members, const std::vector<OVIAPI_xItemId> &order);

  void InitBusyTimeColumn();
  void DeleteBusyTimeColumn() { mBusyTimeColumn.reset(); }
  VRX_BusyTimeColumn *GetBusyTimeColumn() const { return mBusyTimeColumn.get(); }
  VRX_GroupFrame &GetGroupFrame() const { return mGroupFrame; }
  /* The attendance was answered and not attending. */
  static bool IsDeclined(VRX_Event *event);

private:
  VRX_GroupFrame &mGroupFrame;
  std::unique_ptr<VRX_BusyTimeColumn> mBusyTimeColumn;
};

#endif

/* VRX_GroupFrame: the portable logic of the group window's frame.
**
** One day of several members (people and resources): one column per
** member, in the member order, and the column of the busy-time strip. The
** members are ordered by their caption names, without regard to case,
** when the frame is made; a later change of group takes the order given.
** Steps of one day and seven; downloads the events of every member.
**
** FAILURES
**   Module "VRX_GroupFrame": 110-112 the day's dates, 120 constructor
**   copy, 210 download, 300 activation (1003). Columns not made: 1000.
*/
#ifndef VRX_GROUPFRAME_H
#define VRX_GROUPFRAME_H

#include <vector>

#include "VRX_AgendaFrame.h"
#include "VRX_IdMaps.h"

class VRX_GroupFrame : public VRX_AgendaFrame {
public:
  enum { kViewType = 6 };

  /* date null: today. */
  VRX_GroupFrame(VRX_Database &database, const OVIAPI_xItemId &owner, const VRX_XItemMap &members,
                 VRD_WORK_MODE mode, const MV_DATE *date);

  void ActivateFrame() override;
  void SetFrameCaption() override;
  void DownloadEvents() override;
  /* Printing is set up by the print set-up, not part of this program yet. */
  /* A group daily page of the day with the members. */
  void SetupPrinting(VRX_PagesToPrint &pages) override;
  void ResizeColumns(S32 left, U32 width) override { VRX_AgendaFrame::ResizeColumns(left, width); }
  void GetFrameCaptionSuffix(VRX_String &) override {}
  void SetDateSelf(const MV_DATE &date) override { SetDayDate(date); }

  void SetDayDate(const MV_DATE &date);
  /* The member columns over total pixels from start; the strip at busyX. */
  void InitColumns(S32 start, U32 total, S32 busyX, U16 busyWidth);
  void ResizeColumns(S32 start, U32 total, S32 busyX, U16 busyWidth);
  /* The new members in their order; the columns again when their number changed. */
  void UserListChanged(const VRX_XItemMap &members, const std::vector<OVIAPI_xItemId> &order);

  const VRX_XItemMap &GetMembers() const { return mMembers; }
  /* The members in column order. */
  const std::vector<OVIAPI_xItemId> &GetMemberOrder() const { return mOrder; }
  VRX_Column &GetBusyColumn() { return mBusyColumn; }
  /* The map's members sorted by their caption names, without regard to case. */
  static std::vector<OVIAPI_xItemId> SortedByName(VRX_Database &database, const VRX_XItemMap &members);
  /* The map's members in the map's own order. */
  static std::vector<OVIAPI_xItemId> InMapOrder(const VRX_XItemMap &members);

protected:
  VRX_XItemMap mMembers;
  std::vector<OVIAPI_xItemId> mOrder;
  VRX_Column mBusyColumn;
};

#endif

/* CGroupView: the time grid of the group window, one column per member,
** with the busy-time strip between the hour titles and the columns.
**
** A double click on a member's title opens that member's day in a new
** agenda window; an entry typed over the strip (a selection of the whole
** row) becomes a meeting of every member.
*/
#ifndef CGROUPVIEW_H
#define CGROUPVIEW_H

#include "CAgendaGrid.h"
#include "VRX_GroupView.h"

class CBusyTimeView;

class CGroupView : public CAgendaGrid<VRX_GroupView> {
public:
  enum { kBusyWidth = 100 };

  CGroupView(Widget parent, CAgendaWindow *window, VRX_GroupFrame &frame);

  /* The grid over the realized drawing area, the strip at the hour titles' right. */
  void SetUpGroup(CColumnTitleView *titles, CRowTitleView *rowTitles, CBusyTimeView *busy, CArrows *arrows);
  /* The members' new set; the grid again when it changed. */
  bool ChangeGroup(const VRX_XItemMap &members, const std::vector<OVIAPI_xItemId> &order);

  void OpenColumn(U16 column) override;
  void DeselectAllCells(int redraw) override;
  void HighlightAllCells(const U16 cells[4], Region mask) override;
  bool UploadNewEvent(VRX_EventRect *rect, const VRX_String &title) override;
  void RefreshViews(int first, int wholeWidth) override;
  bool RefreshAgendaView(int force) override;
  void ReinitColumnsAndRows() override;
  void InvalidateSchedColumn(VRX_ScheduleColumn *column) override;
  void RevealEvent(VRX_EventRect *) override {}

  CBusyTimeView *GetBusyTimeView() const { return mBusyTimeBar; }

private:
  VRX_GroupFrame &mGroupFrame;
  CBusyTimeView *mBusyTimeBar;   // the frame's
};

#endif

/* The group view's grid: member columns, the busy-time strip, new group
** meetings and a member's own day. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CGroupView.h"

#include "CAgendaWindow.h"
#include "CAlert.h"
#include "CBusyTimeView.h"
#include "CColumnTitleView.h"
#include "CMenu.h"
#include "VRX_DateAndTime.h"
#include "VRX_EventRect.h"
#include "VRX_Except.h"
#include "VRX_GroupFrame.h"
#include "VRX_ScheduleColumn.h"

CGroupView::CGroupView(Widget parent, CAgendaWindow *window, VRX_GroupFrame &frame)
    : CAgendaGrid<VRX_GroupView>("CGroupView", parent, window, frame, VRX_String()), mGroupFrame(frame),
      mBusyTimeBar(nullptr)
{
}

void CGroupView::SetUpGroup(CColumnTitleView *titles, CRowTitleView *rowTitles, CBusyTimeView *busy,
                            CArrows *arrows)
{
  CAgendaView::Initialise(rowTitles);
  if (!mInitialised)
    return;
  const S32 rowTitleWidth = GetRowTitleWidth();
  ResizeScreenRows(0, mRowHeights[mRowHeightState], 0);
  mBusyTimeBar = busy;
  if (busy) {
    busy->Initialise(this, mDrawingArea, rowTitleWidth, kBusyWidth);
    busy->SetColumnsAndRows(GetBusyTimeColumn(), &GetTransform());
  }
  SetXIndent(rowTitleWidth + kBusyWidth);
  const S32 width = GetWidth();
  mGroupFrame.ResizeColumns(mXIndent, width > mXIndent ? (U32)(width - mXIndent) : 0, rowTitleWidth, kBusyWidth);
  ScreenColumnsChangedSize();
  InitColumnsAndRows(titles, rowTitles, busy, arrows);
  if (titles)
    titles->AddBusyTimeTitle();
  RefreshViews(0, 1);
}

bool CGroupView::ChangeGroup(const VRX_XItemMap &members, const std::vector<OVIAPI_xItemId> &order)
{
  if (!ChangeUserList(members, order))
    return false;
  if (mBusyTimeBar)
    mBusyTimeBar->SetColumnsAndRows(GetBusyTimeColumn(), &GetTransform());
  ReactToAgendaRefresh(1, 1);
  return true;
}

void CGroupView::OpenColumn(U16 column)
{
  MV_DATE date;
  VRX_ScheduleColumn *c = GetSchedColumnDate(column, date, "CGroupView");
  if (!c)
    return;
  if (CMenu::MaxOpenWindows(1))
    return;
  const OVIAPI_xItemId item = c->GetItemId();
  const VRD_WORK_MODE mode =
      ItemIdxEqual(&item, &mGroupFrame.GetItemId()) && mGroupFrame.GetWorkMode() == VRD_WORK_AS_DESIGNATE
          ? VRD_WORK_AS_DESIGNATE
          : VRD_WORK_AS_SELF;
  XRectangle none = {0, 0, 0, 0};
  CAgendaWindow *window = new CAgendaWindow("CAgendaWindow", VRD_VIEW_DAY, item, mode, 0, 1, none, -1, -1, nullptr);
  for (CAgendaWindow *w : CAgendaWindow::GetAgendaWindows())
    if (w == window) {
      window->SetDate(date);
      return;
    }
}

void CGroupView::DeselectAllCells(int redraw)
{
  CAgendaGrid<VRX_GroupView>::DeselectAllCells(redraw);
  if (mBusyTimeBar)
    mBusyTimeBar->UnhighlightAllRows(GetYOffset(), redraw);
}

void CGroupView::HighlightAllCells(const U16 cells[4], Region mask)
{
  if (mBusyTimeBar)
    mBusyTimeBar->HighlightRows(cells[1], (U16)(cells[1] + cells[3]), GetYOffset());
  CAgendaGrid<VRX_GroupView>::HighlightAllCells(cells, mask);
}

bool CGroupView::UploadNewEvent(VRX_EventRect *rect, const VRX_String &title)
{
  if (!mEditFieldInTitleArea)
    return CAgendaGrid<VRX_GroupView>::UploadNewEvent(rect, title);
  VRX_XItemMap members(mGroupFrame.GetMembers());
  const U32 start = rect->GetStart(), duration = rect->GetDuration();
  if (CheckResourceConflicts(members, start, duration, nullptr)) {
    CAlert::DisplayError(mEditField, 4401, 4322, 0);
    return false;
  }
  DeleteEventRect(rect);
  OVIAPI_xEvendId id = {};
  UploadEventAdded(start, duration, title, members, id);
  return true;
}

void CGroupView::RefreshViews(int first, int wholeWidth)
{
  const S32 indent = mXIndent;
  if (mBusyTimeBar)
    mXIndent = indent - kBusyWidth;
  CAgendaGrid<VRX_GroupView>::RefreshViews(first, wholeWidth);
  mXIndent = indent;
}

bool CGroupView::RefreshAgendaView(int force)
{
  const bool changed = VRX_GroupView::RefreshAgendaView(force);
  if (mBusyTimeBar)
    mBusyTimeBar->SetColumnsAndRows(GetBusyTimeColumn(), &GetTransform());
  ReactToAgendaRefresh(changed ? 1 : 0, force);
  return changed;
}

void CGroupView::ReinitColumnsAndRows()
{
  CAgendaGrid<VRX_GroupView>::ReinitColumnsAndRows();
  if (mBusyTimeBar)
    mBusyTimeBar->SetColumnsAndRows(GetBusyTimeColumn(), &GetTransform());
}

void CGroupView::InvalidateSchedColumn(VRX_ScheduleColumn *column)
{
  InvalSchedColumn(column);
  if (mBusyTimeBar && mDrawingArea) {
    const S32 x = GetRowTitleWidth();
    XRectangle strip = {(short)x, 0, (unsigned short)(mXIndent - x), (unsigned short)GetHeight()};
    mBusyTimeBar->Refresh(strip, 0, GetYOffset(), 0);
  }
}

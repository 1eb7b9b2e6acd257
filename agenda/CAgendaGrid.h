/* CAgendaGrid<Logic>: a time grid that is both the Motif widget and its
** portable logic view (VRX_DayView or VRX_WeekView). It answers the
** widget's four operations from the logic part and forwards what the logic
** part tells the widget (scroll position, invalidations, removed entries,
** revealed entries).
**
** A frame makes one in its CreateViews:
**   view = new CDayGrid ("dayView", parent, window, frame, "Window0-DayFrame");
** and, once the shell is realized and the frame initialised:
**   view->Initialise (rowTitles);
**   view->InitColumnsAndRows (nullptr, rowTitles, nullptr, arrows);
** The day and week views of the agenda window derive from these.
*/
#ifndef CAGENDAGRID_H
#define CAGENDAGRID_H

#include "CAgendaView.h"
#include "VRX_AgendaView.h"

template <class Logic>
class CAgendaGrid : public CAgendaView, public Logic {
public:
  enum { kMinSlotWidth = 20 };

  CAgendaGrid(const char *name, Widget parent, CAgendaWindow *window, VRX_AgendaFrame &frame,
              const VRX_String &profileName)
      : CAgendaView(name, parent, window, frame, profileName), Logic(frame, kMinSlotWidth)
  {
  }
  ~CAgendaGrid() override { Logic::DeleteAllSchedColumns(); }

  VRX_AgendaView *GetCCLView() override { return this; }
  const VRX_AgendaView *GetCCLView() const override { return this; }
  VRX_ScheduleColumn **GetSchedColumns(U16 &count) override
  {
    count = (U16)this->mColumns.size();
    return count ? this->mColumns.data() : nullptr;
  }
  S32 GetItemColorBy() override { return this->GetColorCode(); }

  // ---- the logic view's slots ----
  S32 GetScrollYPixel() override { return CAgendaView::GetScrollYPixel(); }
  void SetScrollYPixel(S32 pixel) override { CAgendaView::SetScrollYPixel(pixel); }
  void InvalidateSchedColumn(VRX_ScheduleColumn *column) override { InvalSchedColumn(column); }
  void InvalidateEventRect(VRX_EventRect *rect) override { EventRectChanged(rect); }
  void AboutToRemoveEventRect(VRX_EventRect *rect) override { EventRectRemoved(rect); }
  void RevealEvent(VRX_EventRect *rect) override { SelectWindowAndRevealEvent(rect); }
  bool RefreshAgendaView(int force) override
  {
    bool changed = Logic::RefreshAgendaView(force);
    if (changed) {
      ReactToAgendaRefresh(0);
      RefreshViews(0, 1);
    } else {
      // A forced refresh made the frame's columns anew: the titles take them.
      if (force)
        ReinitColumnsAndRows();
      DisplayArrows();
    }
    return changed;
  }

  /* The hours' labels and the entries drawn again in the new formats. */
  void OnGenPrefsChanged(int names, int resourceNames, int shortDate, int longDate, int other) override
  {
    Logic::OnGenPrefsChanged(names, resourceNames, shortDate, longDate, other);
    RefreshViews(0, 1);
  }

  using CAgendaView::FindEventRect;
  using CAgendaView::GetFrame;
  using CAgendaView::Initialise;
  using Logic::FindEventRect;
  using Logic::Initialise;
};

typedef CAgendaGrid<VRX_DayView> CDayGrid;
typedef CAgendaGrid<VRX_WeekView> CWeekGrid;

#endif

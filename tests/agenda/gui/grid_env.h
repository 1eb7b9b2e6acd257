/* Time grids under Xvfb: a day or week frame whose view is the Motif time
** grid, in a shell of its own, over a local store or a node of the
** stand-in server; an agenda window that records what the grid asks of it;
** input through XTest and pixel reads of the grid's window. */
#ifndef HV_TESTS_AGENDA_GRID_ENV_H
#define HV_TESTS_AGENDA_GRID_ENV_H

#include <gtest/gtest.h>

#include "agenda_backends.h"

#include "lists_env.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <memory>
#include <string>

#include "CAgendaGrid.h"
#include "CAgendaWindow.h"
#include "CArrows.h"
#include "CColumnTitleView.h"
#include "CRowTitleView.h"

namespace gridtest {

using namespace listtest;

/* Records what the grid asks of its window; no shell of its own. */
class TestWindow : public CAgendaWindow {
public:
  TestWindow() : CAgendaWindow("agendaWindow") {}
  void ItemSelected(CAgendaObject *) override { selections++; }
  void Raise() override {}
  void BlockPopup(int block) override
  {
    CAgendaWindow::BlockPopup(block);
    blocks.push_back(block);
  }
  int selections = 0;
  std::vector<int> blocks;
};

/* A frame of days columns whose view is the time grid Grid in parent. */
template <class Grid>
class GridFrame : public VRX_AgendaFrame {
public:
  GridFrame(VRX_Database &db, const OVIAPI_xItemId &item, VRD_VIEW_TYPE type, U16 days, const MV_DATE &date,
            Widget parent, CAgendaWindow *window, const char *profile)
      : VRX_AgendaFrame(db, item, VRD_WORK_AS_SELF, type, 1, 0, days, (S16)(days * 7), &date), mDays(days),
        mParent(parent), mWindow(window), mProfile(profile)
  {
    mColumnCount = days;
    SetDateSelf(date);
  }
  ~GridFrame() override { view.reset(); }

  void CreateViews() override
  {
    view.reset(new Grid(mDays > 1 ? "weekView" : "dayView", mParent, mWindow, *this, mProfile.c_str()));
  }
  void InitialiseViews() override
  {
    InitColumns(view->GetRowTitleWidth(), 400);
    static_cast<VRX_AgendaView &>(*view).Initialise(0, 20);
  }
  void SetupPrinting(VRX_PagesToPrint &) override {}
  void GetFrameCaptionSuffix(VRX_String &) override {}
  void SetBarCaptionSelf(const VRX_String &) override {}
  U32 GetTimeSpan() override { return mDays * 1440u; }
  void SetDateSelf(const MV_DATE &date) override
  {
    VRX_CDate d(date);
    if (mDays > 1) {
      ConfigureWeek(d);
      d.SetToFirstDayOfWeek();
    }
    d.GetDate(mRangeStart);
    mFirstDay = d.GetDayId();
    for (U16 i = 1; i < mDays; i++)
      ++d;
    d.GetDate(mRangeEnd);
    mLastDay = d.GetDayId();
    FocusOnDate(nullptr);
  }

  std::unique_ptr<Grid> view;

private:
  U16 mDays;
  Widget mParent;
  CAgendaWindow *mWindow;
  std::string mProfile;
};
typedef GridFrame<CDayGrid> DayGridFrame;
typedef GridFrame<CWeekGrid> WeekGridFrame;

/* Installs the grid's actions once. */
void RegisterActions();

/* The pixel at x, y of w's window. */
unsigned long PixelAt(Widget w, int x, int y);
/* Button press (delayMs after the last input), moves, release: XTest. */
void Press(unsigned button = 1, unsigned long delayMs = 0);
void Release(unsigned button = 1);
/* A key through XTest, with Control or Shift held when asked. */
void Key(const char *keysym, bool ctrl = false, bool shift = false);
/* The keyboard focus on w (its shell first). */
void FocusOn(Widget w);
/* Runs the time-outs of the view that are due now, and those of delay ms. */
void Wait(unsigned long ms);

/* The counting alerts, with the signed-in user's profile. */
class GridAlerts : public AgendaAlerts {
public:
  VRX_ProfileBase *GetUserProfile() override { return profile; }
  VRX_ProfileBase *profile = nullptr;
};

class GridTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  /* Local store by default; the stand-in server when asked (false when it
  ** cannot run here). */
  bool UseServer(const char *seed = kServerSeed);
  VRX_Database &Db() { return backend->Db(); }
  /* A shell with the frame's grid, shown and set up. */
  CDayGrid &OpenDay(U32 day = kDay, int width = 520, int height = 420, const char *profile = "");
  CWeekGrid &OpenWeek(U32 day = kDay, int width = 760, int height = 420);
  OVIAPI_xEvendId Meeting(const char *title, U32 local, U32 duration, std::vector<OVIAPI_xItemId> who = {kMe});
  /* A window point of a local time in column 0 of the grid (x from the grid area's left). */
  void PointOf(CAgendaView &grid, U16 column, U32 local, int dx, int &x, int &y);
  /* The box of an entry in window pixels. */
  XRectangle BoxOf(CAgendaView &grid, VRX_EventRect *rect);
  VRX_EventRect *Rect(VRX_AgendaView &v, const char *title);
  void Set(U16 which, int on);

  GridAlerts alerts;
  std::unique_ptr<Backend> backend;
  TestWindow window;
  Widget shell = nullptr;
  Widget form = nullptr;
  std::unique_ptr<CRowTitleView> rowTitles;
  std::unique_ptr<CArrows> arrows;
  std::unique_ptr<DayGridFrame> dayFrame;
  std::unique_ptr<WeekGridFrame> weekFrame;
  std::unique_ptr<CColumnTitleView> columnTitles;
};

}  // namespace gridtest

#endif

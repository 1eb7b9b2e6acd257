// The time-grid fixture: frames with the Motif grid, input, pixels.
#include "grid_env.h"

#include <Xm/Form.h>

#include "CApplication.h"
#include "VRX_CalPrefs.h"
#include "VRX_GenPrefs.h"

namespace gridtest {

void RegisterActions()
{
  static bool done = false;
  if (!done) {
    done = true;
    CAgendaView::AddAppActions(App());
  }
}

unsigned long PixelAt(Widget w, int x, int y)
{
  Flush();
  XImage *image = XGetImage(Dpy(), XtWindow(w), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image)
    return ~0ul;
  unsigned long p = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return p;
}

void Press(unsigned button, unsigned long delayMs)
{
  XTestFakeButtonEvent(Dpy(), button, True, delayMs);
  Flush();
}

void Release(unsigned button)
{
  XTestFakeButtonEvent(Dpy(), button, False, 0);
  Flush();
}

void Key(const char *keysym, bool ctrl, bool shift)
{
  Display *d = Dpy();
  KeyCode code = XKeysymToKeycode(d, XStringToKeysym(keysym));
  KeyCode c = XKeysymToKeycode(d, XK_Control_L), s = XKeysymToKeycode(d, XK_Shift_L);
  if (ctrl)
    XTestFakeKeyEvent(d, c, True, 0);
  if (shift)
    XTestFakeKeyEvent(d, s, True, 0);
  XTestFakeKeyEvent(d, code, True, 0);
  XTestFakeKeyEvent(d, code, False, 0);
  if (shift)
    XTestFakeKeyEvent(d, s, False, 0);
  if (ctrl)
    XTestFakeKeyEvent(d, c, False, 0);
  Flush();
}

void FocusOn(Widget w)
{
  Widget shell = w;
  while (shell && !XtIsShell(shell))
    shell = XtParent(shell);
  XSetInputFocus(Dpy(), XtWindow(shell), RevertToParent, CurrentTime);
  Flush();
  XmProcessTraversal(w, XmTRAVERSE_CURRENT);
  Flush();
}

void Wait(unsigned long ms)
{
  bool fired = false;
  XtAppAddTimeOut(App(), ms, [](XtPointer p, XtIntervalId *) { *static_cast<bool *>(p) = true; }, &fired);
  RunUntil([&] { return fired; });
  Flush();
}

void GridTest::SetUp()
{
  RegisterActions();
  VRX_SetAppHooks(&alerts);
  VRX_DataView::InstallDataNotifier();
  DefaultAgendaPrefs();
  VRX_CAL_PREFS &p = *VRX_CalPrefs::Get();
  p.ShowTitle = 1;
  p.ShowTime = 0;
  p.ShowIcons = 1;
  p.ColorCode = 0;
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  LocalBackend *local = new LocalBackend;
  alerts.profile = &local->s.profile;
  backend.reset(local);
}

bool GridTest::UseServer(const char *seed)
{
  alerts.profile = nullptr;
  backend.reset();
  ServerBackend *server = new ServerBackend(seed);
  alerts.profile = server->profile.get();
  backend.reset(server);
  return backend->Up();
}

void GridTest::TearDown()
{
  dayFrame.reset();
  weekFrame.reset();
  columnTitles.reset();
  rowTitles.reset();
  arrows.reset();
  backend.reset();
  VRX_SetAgendaServices(nullptr);
  VRX_SetDataNotifier(nullptr);
  VRX_SetPrefsNotifier(nullptr);
  VRX_SetAppHooks(nullptr);
}

CDayGrid &GridTest::OpenDay(U32 day, int width, int height, const char *profile)
{
  form = NewForm("grid", width, height);
  shell = XtParent(form);
  arrows.reset(new CArrows("arrows", form));
  XtVaSetValues(arrows->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, nullptr);
  rowTitles.reset(new CRowTitleView("dayView_rowTitleView", &window));
  dayFrame.reset(new DayGridFrame(Db(), kMe, VRD_VIEW_DAY, 1, DateOf(day), form, &window, profile));
  dayFrame->Initialise();
  window.SetCurrentFrame(dayFrame.get());
  window.SetDayFrame(dayFrame.get());
  CDayGrid &g = *dayFrame->view;
  XtVaSetValues(g.baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, arrows->baseWidget(),
                XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                XmATTACH_FORM, nullptr);
  Show(shell);
  g.SetUpGrid(nullptr, rowTitles.get(), nullptr, arrows.get());
  // The refresh that spends the skip after Initialise, then one pass of
  // the cache's notices, as after any write, which clears the download's marks.
  static_cast<VRX_AgendaView &>(g).RefreshAgendaView(0);
  Db().GetSharedData()->RefreshViews((VRX_DataView *)nullptr, 0);
  Flush();
  return g;
}

CWeekGrid &GridTest::OpenWeek(U32 day, int width, int height)
{
  form = NewForm("grid", width, height);
  shell = XtParent(form);
  rowTitles.reset(new CRowTitleView("weekView_rowTitleView", &window));
  columnTitles.reset(new CColumnTitleView("weekView_colTitleView", form, &window, 1));
  XtVaSetValues(columnTitles->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_FORM, nullptr);
  weekFrame.reset(new WeekGridFrame(Db(), kMe, VRD_VIEW_WEEK, 7, DateOf(day), form, &window, ""));
  weekFrame->Initialise();
  window.SetCurrentFrame(weekFrame.get());
  CWeekGrid &g = *weekFrame->view;
  XtVaSetValues(g.baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, columnTitles->baseWidget(),
                XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                XmATTACH_FORM, nullptr);
  Show(shell);
  g.SetUpGrid(columnTitles.get(), rowTitles.get(), nullptr, nullptr);
  // The refresh that spends the skip after Initialise, then one pass of
  // the cache's notices, as after any write, which clears the download's marks.
  static_cast<VRX_AgendaView &>(g).RefreshAgendaView(0);
  Db().GetSharedData()->RefreshViews((VRX_DataView *)nullptr, 0);
  Flush();
  return g;
}

OVIAPI_xEvendId GridTest::Meeting(const char *title, U32 local, U32 duration, std::vector<OVIAPI_xItemId> who)
{
  OVIAPI_xEvendId id = WriteMeeting(Db(), title, LocalToUTC(local), duration, who);
  // An open frame hears of it through the cache; a frame made later downloads it.
  if (dayFrame || weekFrame) {
    VRX_SharedData *cache = Db().GetSharedData();
    cache->Refresh(&id, 0);
    cache->RefreshViews((VRX_DataView *)nullptr, 0);
    Flush();
  }
  return id;
}

void GridTest::PointOf(CAgendaView &grid, U16 column, U32 local, int dx, int &x, int &y)
{
  VRX_AgendaView &v = *grid.GetCCLView();
  const VRX_Column &c = grid.GetFrame().GetColumn(column);
  x = c.GetLeft() + dx;
  y = v.GetSchedColumn(column)->TimeToPixel(local, 1) - grid.GetYOffset();
}

XRectangle GridTest::BoxOf(CAgendaView &grid, VRX_EventRect *rect)
{
  XRectangle b;
  grid.CalcEventRect(rect, b);
  b.y = (short)(b.y - grid.GetYOffset());
  return b;
}

VRX_EventRect *GridTest::Rect(VRX_AgendaView &v, const char *title)
{
  for (U16 i = 0; i < v.GetSchedColumnCount(); i++)
    for (VRX_EventRect *r : v.GetSchedColumn(i)->GetMasterList())
      if (r->GetTitle().Compare(title) == 0)
        return r;
  return nullptr;
}

}  // namespace gridtest

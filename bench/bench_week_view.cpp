/* The agenda's week view with many entries: layout and redraw of the time
** grid against a plain loop of X calls drawing the same boxes and titles.
**
** Agenda: a local store whose owner has 1,000 entries in one week (Monday
** 6 to Sunday 12 November 2023), about 143 a day, all between 08:00 and
** 18:00 and each overlapping the ones before and after it, so that every
** column of the week is split as finely as it can be. The week frame
** downloads them once; its view is the Motif time grid in a shell of
** 760 by 560 pixels (rows of 20 pixels, half hours from 08:00 to 18:00).
**
** BM_WeekInTurns takes the three below in turns in each iteration (the
** medians of three repetitions):
** - a full redraw of the grid's visible area (DrawSelf: the
** off-screen picture, the hours' lines, every entry's box, icons and
** title, copied to the window) and a round trip, so that the X server has
** drawn it all.
** - a forced refresh of the view first (its columns
** and rows made anew and every downloaded entry placed again), then the
** same redraw.
** - the baseline: for every entry the view
** placed, XFillRectangle and XDrawRectangle of its box and XDrawString of
** its title, into an off-screen picture copied to the window, and a round
** trip.
**
** Needs an X display ($DISPLAY; `make bench` starts an Xvfb when none is
** set); without one the benchmarks are skipped. Real time is measured.
** With HV_SCREENSHOT_DIR set, the week as measured is written there as
** bench_week_view.ppm. */
#include "benchview.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <Xm/Form.h>
#include <X11/Shell.h>

#include <memory>
#include <string>
#include <vector>

#include "CAgendaGrid.h"
#include "CColumnTitleView.h"
#include "CRowTitleView.h"
#include "VRX_AgendaFrame.h"
#include "VRX_CDate.h"
#include "VRX_DateAndTime.h"
#include "VRX_SharedData.h"
#include "VRX_ScheduleColumn.h"
#include "lststore.h"

namespace {

using namespace hvbench;

const U32 kEntries = 1000;
const U32 kThursday = 12000u * 1440u;   /* 9 November 2023, local minutes (UCT) */
const U32 kMonday = kThursday - 3u * 1440u;
const int kWidth = 760, kHeight = 560;

/* ---- the store ---- */

bool AddEntry(BaseAccess *ba, U32 n)
{
    /* day n % 7, starting every 4 minutes from 08:00 of the day's share */
    const U32 day = n % 7, inDay = n / 7;
    return AddOwnMeeting(ba, n, kMonday + day * 1440u + 480u + (inDay * 4u) % 540u, 60);
}

bool FillWeek(BaseAccess *ba)
{
    for (U32 n = 0; n < kEntries; n++)
        if (!AddEntry(ba, n))
            return false;
    return true;
}

/* ---- the window around the grid ---- */

/* A week frame whose view is the Motif time grid in parent. */
class WeekGridFrame : public VRX_AgendaFrame {
public:
    WeekGridFrame(VRX_Database &db, const OVIAPI_xItemId &item, const MV_DATE &date, Widget parent,
                  CAgendaWindow *window)
        : VRX_AgendaFrame(db, item, VRD_WORK_AS_SELF, VRD_VIEW_WEEK, 1, 0, 7, 49, &date), mParent(parent),
          mWindow(window)
    {
        mColumnCount = 7;
        SetDateSelf(date);
    }
    ~WeekGridFrame() override { view.reset(); }

    void CreateViews() override { view.reset(new CWeekGrid("weekView", mParent, mWindow, *this, "")); }
    void InitialiseViews() override
    {
        InitColumns(view->GetRowTitleWidth(), 400);
        static_cast<VRX_AgendaView &>(*view).Initialise(0, 20);
    }
    void SetupPrinting(VRX_PagesToPrint &) override {}
    void GetFrameCaptionSuffix(VRX_String &) override {}
    void SetBarCaptionSelf(const VRX_String &) override {}
    U32 GetTimeSpan() override { return 7 * 1440u; }
    void SetDateSelf(const MV_DATE &date) override
    {
        VRX_CDate d(date);
        ConfigureWeek(d);
        d.SetToFirstDayOfWeek();
        d.GetDate(mRangeStart);
        mFirstDay = d.GetDayId();
        for (int i = 1; i < 7; i++)
            ++d;
        d.GetDate(mRangeEnd);
        mLastDay = d.GetDayId();
        FocusOnDate(nullptr);
    }

    std::unique_ptr<CWeekGrid> view;

private:
    Widget mParent;
    CAgendaWindow *mWindow;
};

/* The toolkit, the application object, the agenda and the week shown. */
struct WeekEnv : ViewEnv {
    Widget shell = nullptr, form = nullptr;
    std::unique_ptr<CRowTitleView> rowTitles;
    std::unique_ptr<CColumnTitleView> columnTitles;
    std::unique_ptr<WeekGridFrame> frame;
    GC plainFill = nullptr, plainLine = nullptr, plainText = nullptr;
    Pixmap plainPicture = 0;
    bool ok = false;

    WeekEnv()
    {
        if (!Start(FillWeek))
            return;
        Open();
        ok = frame && frame->view && Count() == kEntries;
        if (ok)
            MakePlainGCs();
        if (ok && getenv("HV_SCREENSHOT_DIR"))
            Picture(shell, std::string(getenv("HV_SCREENSHOT_DIR")) + "/bench_week_view.ppm");
    }

    ~WeekEnv() override
    {
        if (plainPicture)
            XFreePixmap(display, plainPicture);
        for (GC gc : {plainFill, plainLine, plainText})
            if (gc)
                XFreeGC(display, gc);
        frame.reset();
        columnTitles.reset();
        rowTitles.reset();
    }

    void Open()
    {
        shell = XtVaCreatePopupShell("week", topLevelShellWidgetClass, appShell, XtNwidth, kWidth, XtNheight,
                                     kHeight, XtNx, 0, XtNy, 0, nullptr);
        form = XtVaCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr);
        rowTitles.reset(new CRowTitleView("weekView_rowTitleView", &window));
        columnTitles.reset(new CColumnTitleView("weekView_colTitleView", form, &window, 1));
        XtVaSetValues(columnTitles->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment,
                      XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
        MV_DATE date;
        LocalTimeToDate(kThursday, date);
        frame.reset(new WeekGridFrame(*agenda->db, AgendaItem(kAgendaOwner), date, form, &window));
        frame->Initialise();
        window.SetCurrentFrame(frame.get());
        CWeekGrid &g = *frame->view;
        XtVaSetValues(g.baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, columnTitles->baseWidget(),
                      XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                      XmATTACH_FORM, nullptr);
        XtRealizeWidget(shell);
        XtPopup(shell, XtGrabNone);
        Pump();
        g.SetUpGrid(columnTitles.get(), rowTitles.get(), nullptr, nullptr);
        static_cast<VRX_AgendaView &>(g).RefreshAgendaView(0);
        agenda->db->GetSharedData()->RefreshViews((VRX_DataView *)nullptr, 0);
        Pump();
    }

    /* The entries the view placed, over all its columns. */
    size_t Count()
    {
        U16 count = 0;
        VRX_ScheduleColumn **columns = frame->view->GetSchedColumns(count);
        size_t n = 0;
        for (U16 i = 0; columns && i < count; i++)
            n += columns[i]->GetMasterList().size();
        return n;
    }

    Widget Area() { return XtNameToWidget(frame->view->baseWidget(), "*drawing_a"); }
    XRectangle Visible()
    {
        Dimension w = 0, h = 0;
        XtVaGetValues(Area(), XmNwidth, &w, XmNheight, &h, nullptr);
        XRectangle r = {0, 0, w, h};
        return r;
    }

    void Redraw() override
    {
        CWeekGrid &g = *frame->view;
        g.DrawSelf(Visible(), g.GetYOffset());
        XSync(display, False);
    }

    void Layout() override { frame->view->RefreshAgendaView(1); }

    void MakePlainGCs()
    {
        Window w = XtWindow(Area());
        int screen = DefaultScreen(display);
        XGCValues v;
        v.foreground = WhitePixel(display, screen);
        plainFill = XCreateGC(display, w, GCForeground, &v);
        v.foreground = BlackPixel(display, screen);
        plainLine = XCreateGC(display, w, GCForeground, &v);
        plainText = XCreateGC(display, w, GCForeground, &v);
    }

    /* The same boxes and titles with plain calls. */
    void PlainX() override
    {
        CWeekGrid &g = *frame->view;
        const XRectangle r = Visible();
        Window w = XtWindow(Area());
        if (!plainPicture)
            plainPicture = XCreatePixmap(display, w, r.width, r.height, DefaultDepth(display, DefaultScreen(display)));
        XFillRectangle(display, plainPicture, plainFill, 0, 0, r.width, r.height);
        const S32 yOffset = g.GetYOffset();
        U16 count = 0;
        VRX_ScheduleColumn **columns = g.GetSchedColumns(count);
        for (U16 i = 0; columns && i < count; i++)
            for (VRX_EventRect *e : columns[i]->GetMasterList()) {
                XRectangle b;
                g.CalcEventRect(e, b);
                b.y = (short)(b.y - yOffset);
                if (b.y + (int)b.height < 0 || b.y > (int)r.height)
                    continue;
                XFillRectangle(display, plainPicture, plainFill, b.x, b.y, b.width, b.height);
                XDrawRectangle(display, plainPicture, plainLine, b.x, b.y, b.width, b.height);
                const VRX_String &title = e->GetTitle();
                XDrawString(display, plainPicture, plainText, b.x + 2, b.y + 12, title.GetText(),
                            (int)strlen(title.GetText()));
            }
        XCopyArea(display, plainPicture, w, plainLine, 0, 0, r.width, r.height, 0, 0);
        XSync(display, False);
    }
};

void BM_WeekInTurns(benchmark::State &state)
{
    WeekEnv *w = OnDisplay<WeekEnv>();
    MeasureInTurns(state, w, "no X display or the week not shown");
    if (w)
        state.counters["entries"] = (double)w->Count();
}

BENCHMARK(BM_WeekInTurns)->MinTime(0.5)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

void Summarise(const hvbench::Results &res)
{
    SummariseInTurns(res, "BM_WeekInTurns", "week view", "overlapping entries");
}

hvbench::Summary summary("bench_week_view", Summarise);

}  // namespace

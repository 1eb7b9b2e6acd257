/* The agenda's month view with many entries: layout and redraw of the six
** weeks' day cells against a plain loop of X calls drawing the same rows and
** titles.
**
** Agenda: a local store whose owner has 1,000 meetings in November 2023,
** 33 or 34 a day, between 08:00 and 18:00. The month frame (the window's
** own, `CMonthFrame`) downloads them once; its view of 42 day cells, each a
** note list, fills a shell of 760 by 560 pixels.
**
** BM_MonthInTurns takes the three below in turns in each iteration (the
** medians of three repetitions):
** - a full redraw: every cell's list drawn anew, and a round trip, so that
** the X server has drawn it all.
** - a forced refresh of the view first (every cell's list emptied and
** filled again from the downloaded entries), then the same redraw.
** - the baseline: for every cell its background, and for every row its
** list shows, XFillRectangle of the row and XDrawString of its text,
** then a round trip.
**
** Needs an X display ($DISPLAY; `make bench` starts an Xvfb when none is
** set); without one the benchmarks are skipped. Real time is measured.
** With HV_SCREENSHOT_DIR set, the month as measured is written there as
** bench_month_view.ppm. */
#include "benchview.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <Xm/Form.h>
#include <X11/Shell.h>

#include <memory>
#include <string>

#include "CMonthDay.h"
#include "CMonthFrame.h"
#include "CMonthView.h"
#include "VRX_DateAndTime.h"
#include "VRX_SharedData.h"
#include "XmL.h"
#include "lststore.h"

namespace {

using namespace hvbench;

const U32 kEntries = 1000;
const U32 kDays = 30;
const U32 kFirstOfMonth = 11992u * 1440u;   /* 1 November 2023, local minutes (UCT) */
const U32 kMidMonth = kFirstOfMonth + 14u * 1440u;
const int kWidth = 760, kHeight = 560;

bool AddEntry(BaseAccess *ba, U32 n)
{
    const U32 day = n % kDays, inDay = n / kDays;
    return AddOwnMeeting(ba, n, kFirstOfMonth + day * 1440u + 480u + (inDay * 17u) % 600u, 30);
}

bool FillMonth(BaseAccess *ba)
{
    for (U32 n = 0; n < kEntries; n++)
        if (!AddEntry(ba, n))
            return false;
    return true;
}

/* The toolkit, the application object, the agenda and the month shown. */
struct MonthEnv : ViewEnv {
    Widget shell = nullptr, form = nullptr;
    std::unique_ptr<CMonthFrame> frame;
    GC plainFill = nullptr, plainText = nullptr;
    bool ok = false;

    MonthEnv()
    {
        if (!Start(FillMonth))
            return;
        Open();
        ok = frame && frame->GetMonthView() && Rows() > 0;
        if (ok)
            MakePlainGCs();
        if (ok && getenv("HV_SCREENSHOT_DIR"))
            Picture(shell, std::string(getenv("HV_SCREENSHOT_DIR")) + "/bench_month_view.ppm");
    }

    ~MonthEnv() override
    {
        for (GC gc : {plainFill, plainText})
            if (gc)
                XFreeGC(display, gc);
        frame.reset();
    }

    void Open()
    {
        shell = XtVaCreatePopupShell("month", topLevelShellWidgetClass, appShell, XtNwidth, kWidth, XtNheight,
                                     kHeight, XtNx, 0, XtNy, 0, nullptr);
        form = XtVaCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr);
        MV_DATE date;
        LocalTimeToDate(kMidMonth, date);
        frame.reset(new CMonthFrame("monthFrame", form, &window, AgendaItem(kAgendaOwner), VRD_WORK_AS_SELF, date,
                                    VRX_String("bench")));
        XtVaSetValues(frame->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                      XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
        frame->Initialise();
        window.SetCurrentFrame(frame.get());
        frame->manage();
        XtRealizeWidget(shell);
        XtPopup(shell, XtGrabNone);
        Pump();
        frame->SetUpGrid();
        agenda->db->GetSharedData()->RefreshViews((VRX_DataView *)nullptr, 0);
        Pump();
    }

    template <typename F> void EachCell(F f)
    {
        CMonthView &v = *frame->GetMonthView();
        for (U16 r = 0; r < 6; r++)
            for (U16 c = 0; c < 7; c++)
                if (CMonthDay *cell = v.GetCell(r, c))
                    f(*cell);
    }

    /* The entries the cells list. */
    size_t Rows()
    {
        size_t n = 0;
        EachCell([&](CMonthDay &cell) { n += cell.GetList()->CountItems(); });
        return n;
    }

    void Redraw() override
    {
        EachCell([](CMonthDay &cell) { XmLGridRedrawAll(cell.GetList()->GetGridList()->GetGrid()); });
        Pump();
    }

    void Layout() override { frame->GetMonthView()->GlobalRefresh(1); }

    void MakePlainGCs()
    {
        Window w = XtWindow(frame->GetMonthView()->GetGridArea());
        int screen = DefaultScreen(display);
        XGCValues v;
        v.foreground = WhitePixel(display, screen);
        plainFill = XCreateGC(display, w, GCForeground, &v);
        v.foreground = BlackPixel(display, screen);
        plainText = XCreateGC(display, w, GCForeground, &v);
    }

    /* The same cells, rows and texts with plain calls, row by row as the lists
    ** lay them out. */
    void PlainX() override
    {
        EachCell([&](CMonthDay &cell) {
            Widget grid = cell.GetList()->GetGridList()->GetGrid();
            Window w = XtWindow(grid);
            Dimension width = 0, height = 0;
            XtVaGetValues(grid, XmNwidth, &width, XmNheight, &height, nullptr);
            XFillRectangle(display, w, plainFill, 0, 0, width, height);
            const int rowHeight = 16;
            int y = rowHeight;   // under the title row
            const U16 count = cell.GetList()->CountItems();
            for (U16 i = 0; i < count && y < (int)height; i++, y += rowHeight) {
                VRX_String text;
                cell.GetList()->GetString(i, text);
                XFillRectangle(display, w, plainFill, 0, y, width, rowHeight);
                XDrawString(display, w, plainText, 2, y + 12, text.GetText(), (int)strlen(text.GetText()));
            }
        });
        XSync(display, False);
    }

};

void BM_MonthInTurns(benchmark::State &state)
{
    MonthEnv *m = OnDisplay<MonthEnv>();
    MeasureInTurns(state, m, "no X display or the month not shown");
    if (m)
        state.counters["rows"] = (double)m->Rows();
}

BENCHMARK(BM_MonthInTurns)->MinTime(0.5)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

void Summarise(const hvbench::Results &res)
{
    SummariseInTurns(res, "BM_MonthInTurns", "month view", "entries", "refresh of every cell");
}

hvbench::Summary summary("bench_month_view", Summarise);

}  // namespace

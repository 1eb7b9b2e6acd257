#include "benchview.h"

#include <stdio.h>
#include <string.h>
#include <time.h>

#include "CAgendaView.h"
#include "CColorTable.h"
#include "VRX_CalPrefs.h"
#include "VRX_DataNotifier.h"
#include "VRX_DataView.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_GenPrefs.h"
#include "VRX_GenPrefsNotifier.h"
#include "VRX_SchedPrefs.h"

namespace hvbench {

void AgendaPrefs()
{
    VRX_CAL_PREFS &p = *VRX_CalPrefs::Get();
    memset(&p, 0, sizeof p);
    p.StartDay = 480;
    p.EndDay = 1080;
    p.TimeIncrement = 30;
    p.WeekStart = 1;
    p.ShowSunday = 1;
    p.ShowSaturday = 1;
    p.ShowDeclined = 1;
    p.ShowUnconfirmed = 1;
    p.ShowTitle = 1;
    p.ShowIcons = 1;
    memset(VRX_DefaultEntryPrefs::Get(), 0, sizeof(VRX_DEFAULT_ENTRY_PREFS));
    memset(VRX_SchedPrefs::Get(), 0, sizeof(OVIAPI_OperPref));
    VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
}

bool Toolkit::Open(VRX_AppHooks *appHooks)
{
    XtToolkitInitialize();
    CColorTable::RegisterPixelConverter();
    context = XtCreateApplicationContext();
    XtAppSetFallbackResources(context, CApplication::FallbackResources());
    int argc = 1;
    char name[] = "hvcal";
    char *argv[] = {name, nullptr};
    display = XtOpenDisplay(context, nullptr, "hvcal", "HarvelinCalendar", nullptr, 0, &argc, argv);
    if (!display)
        return false;
    appShell = XtVaAppCreateShell("hvcal", "HarvelinCalendar", applicationShellWidgetClass, display,
                                  XtNmappedWhenManaged, False, XtNwidth, 10, XtNheight, 10, nullptr);
    app.reset(new CApplication(appShell, context, 0, nullptr));
    CAgendaView::AddAppActions(context);
    VRX_SetAppHooks(appHooks);
    VRX_DataView::InstallDataNotifier();
    AgendaPrefs();
    return true;
}

Toolkit::~Toolkit()
{
    VRX_SetDataNotifier(nullptr);
    VRX_SetPrefsNotifier(nullptr);
    VRX_SetAppHooks(nullptr);
}

bool ViewEnv::Start(const std::function<bool(BaseAccess *)> &fill)
{
    if (!Open(&hooks))
        return false;
    agenda.reset(new LocalAgenda(fill));
    return agenda->ok;
}

ViewEnv::~ViewEnv() { agenda.reset(); }

void Toolkit::Pump()
{
    for (int round = 0; round < 50; round++) {
        XSync(display, False);
        bool any = false;
        while (XtAppPending(context)) {
            XtAppProcessEvent(context, XtIMAll);
            any = true;
        }
        if (!any)
            break;
    }
}

void WritePpm(Display *display, Window window, const std::string &path)
{
    XWindowAttributes at;
    if (!XGetWindowAttributes(display, window, &at))
        return;
    XImage *image = XGetImage(display, window, 0, 0, at.width, at.height, AllPlanes, ZPixmap);
    FILE *f = image ? fopen(path.c_str(), "wb") : nullptr;
    if (f) {
        fprintf(f, "P6\n%d %d\n255\n", at.width, at.height);
        for (int y = 0; y < at.height; y++)
            for (int x = 0; x < at.width; x++) {
                unsigned long p = XGetPixel(image, x, y);
                unsigned char rgb[3] = {(unsigned char)(p >> 16), (unsigned char)(p >> 8), (unsigned char)p};
                fwrite(rgb, 1, 3, f);
            }
        fclose(f);
    }
    if (image)
        XDestroyImage(image);
}

void ViewEnv::Picture(Widget shell, const std::string &path)
{
    Redraw();
    WritePpm(display, XtWindow(shell), path);
}

namespace {
double Now()
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}
}  // namespace

void MeasureInTurns(benchmark::State &state, ViewEnv *env, const char *missing)
{
    if (!env) {
        state.SkipWithError(missing);
        return;
    }
    double plain = 0, redraw = 0, both = 0;
    for (auto _ : state) {
        const double t0 = Now();
        env->PlainX();
        const double t1 = Now();
        env->Redraw();
        const double t2 = Now();
        env->Layout();
        env->Redraw();
        const double t3 = Now();
        plain += t1 - t0;
        redraw += t2 - t1;
        both += t3 - t2;
    }
    const double n = state.iterations() ? (double)state.iterations() : 1.0;
    state.counters["plain_s"] = plain / n;
    state.counters["redraw_s"] = redraw / n;
    state.counters["layout_redraw_s"] = both / n;
}

void SummariseInTurns(const Results &res, const char *benchmark, const char *what, const char *redrawn,
                      const char *layout)
{
    double plain = res.Counter(benchmark, "plain_s"), redraw = res.Counter(benchmark, "redraw_s"),
           both = res.Counter(benchmark, "layout_redraw_s");
    if (plain <= 0 || redraw <= 0 || both <= 0) {
        Line("%s: not run (no X display)", what);
        return;
    }
    Line("%s of 1,000 %s: full redraw %.2f ms (target < 16.7 ms: %s)", what, redrawn, redraw * 1e3,
         Verdict(redraw < 16.7e-3));
    Line("%s: %s and redraw %.2f ms, plain XFillRectangle/XDrawString loop %.2f ms: ratio %.2f "
         "(target <= 3: %s)",
         what, layout, both * 1e3, plain * 1e3, both / plain, Verdict(both <= 3 * plain));
}

}  // namespace hvbench

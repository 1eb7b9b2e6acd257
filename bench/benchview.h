/* What the benchmarks of the agenda's views share: the toolkit and the
** application object over a signed-in local store, a window for the frames,
** and the three measures taken in turns (the view's redraw, a forced layout
** plus the redraw, and a plain loop of X calls drawing the same). */
#ifndef HV_BENCH_BENCHVIEW_H
#define HV_BENCH_BENCHVIEW_H

#include "benchagenda.h"
#include "benchmain.h"

#include <stdlib.h>

#include <X11/Intrinsic.h>

#include <functional>
#include <memory>
#include <string>

#include "CAgendaWindow.h"
#include "CApplication.h"

namespace hvbench {

/* The agenda preferences of the benchmarks: the day from 08:00 to 18:00 in
** half hours, a week from Monday, every entry shown with title and icons. */
void AgendaPrefs();

class BenchAgendaWindow : public CAgendaWindow {
public:
    BenchAgendaWindow() : CAgendaWindow("agendaWindow") {}
    void ItemSelected(CAgendaObject *) override {}
    void Raise() override {}
};

/* The window's pixels as a binary PPM, to look at what is measured. */
void WritePpm(Display *display, Window window, const std::string &path);

/* The display, the application object, the views' notices, the alerts
** hooks given and the benchmarks' agenda preferences. */
struct Toolkit {
    XtAppContext context = nullptr;
    Display *display = nullptr;
    Widget appShell = nullptr;
    std::unique_ptr<CApplication> app;

    /* False without a display. */
    bool Open(VRX_AppHooks *appHooks);
    virtual ~Toolkit();

    /* Every pending event handled, with round trips, until none comes. */
    void Pump();
};

/* The toolkit and the store filled by fill. */
struct ViewEnv : Toolkit {
    QuietHooks hooks;
    std::unique_ptr<LocalAgenda> agenda;
    BenchAgendaWindow window;

    /* False without a display or when the store could not be made. */
    bool Start(const std::function<bool(BaseAccess *)> &fill);
    ~ViewEnv() override;
    /* The shell's window as a binary PPM, to look at what is measured. */
    void Picture(Widget shell, const std::string &path);

    virtual void Redraw() = 0;
    virtual void Layout() = 0;
    virtual void PlainX() = 0;
};

/* The program's one environment, made at the first call when a display is
** named; null without one or when Env could not show its view (its ok). */
template <class Env> Env *OnDisplay()
{
    static std::unique_ptr<Env> env;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (getenv("DISPLAY") && *getenv("DISPLAY"))
            env.reset(new Env);
    }
    return env && env->ok ? env.get() : nullptr;
}

/* The three in turns in each iteration, so that all see the same load of a
** shared machine; the counters are the seconds of each per iteration. */
void MeasureInTurns(benchmark::State &state, ViewEnv *env, const char *missing);

/* The redraw against one 60 Hz frame and layout plus redraw against three
** times the plain loop; what names the view in the lines, layout what is
** measured before the redraw. */
void SummariseInTurns(const Results &res, const char *benchmark, const char *what, const char *redrawn,
                      const char *layout = "layout");

}  // namespace hvbench

#endif

// Grid fill and redraw: 10,000 rows of two text cells added with the layout
// frozen, then thawed (one layout and one redraw), and a full redraw of the
// filled grid. The goal: fill and redraw under 100 ms. Needs an X display
// ($DISPLAY, for example an Xvfb); without one the benchmarks are skipped.
#include "benchmain.h"

#include "XmL.h"

#include <X11/Shell.h>
#include <X11/StringDefs.h>

#include <string>
#include <vector>

namespace {

struct Env {
  XtAppContext app = nullptr;
  Display *display = nullptr;
  Widget shell = nullptr, grid = nullptr;
  std::vector<XmString> texts;

  Env()
  {
    XtToolkitInitialize();
    app = XtCreateApplicationContext();
    int argc = 1;
    char name[] = "bench_grid";
    char *argv[] = {name, nullptr};
    display = XtOpenDisplay(app, nullptr, "bench_grid", "BenchGrid", nullptr, 0, &argc, argv);
    if (!display) return;
    shell = XtVaAppCreateShell("bench_grid", "BenchGrid", applicationShellWidgetClass, display, XtNwidth, 400,
                               XtNheight, 600, nullptr);
    grid = XtVaCreateManagedWidget("grid", xmlGridWidgetClass, shell, XmNcolumns, 2, XmNwidth, 400, XmNheight, 600,
                                   nullptr);
    XtVaSetValues(grid, XmNcellDefaults, True, XmNcolumnSizePolicy, XmCONSTANT, nullptr);
    XtVaSetValues(grid, XmNcolumn, 0, XmNcolumnWidth, 250, nullptr);
    XtVaSetValues(grid, XmNcolumn, 1, XmNcolumnWidth, 130, nullptr);
    XtRealizeWidget(shell);
    Pump();
    for (int i = 0; i < 10000; i++) {
      std::string text = "Meeting number " + std::to_string(i);
      texts.push_back(XmStringCreateLocalized(const_cast<char *>(text.c_str())));
    }
  }
  void Pump()
  {
    XSync(display, False);
    while (XtAppPending(app)) XtAppProcessEvent(app, XtIMAll);
    XSync(display, False);
  }
  void Fill(int rows)
  {
    XtVaSetValues(grid, XmNlayoutFrozen, True, nullptr);
    XmLGridAddRows(grid, XmCONTENT, -1, rows);
    for (int i = 0; i < rows; i++) {
      XtVaSetValues(grid, XmNrow, i, XmNcolumn, 0, XmNcellString, texts[i % texts.size()], nullptr);
      XtVaSetValues(grid, XmNrow, i, XmNcolumn, 1, XmNcellString, texts[(i * 7) % texts.size()], nullptr);
    }
    XtVaSetValues(grid, XmNlayoutFrozen, False, nullptr);
    Pump();
  }
};

Env &E()
{
  static Env env;
  return env;
}

void BM_FillAndRedraw(benchmark::State &state)
{
  Env &e = E();
  if (!e.grid) {
    state.SkipWithError("no X display");
    return;
  }
  int rows = (int)state.range(0);
  for (auto _ : state) {
    e.Fill(rows);
    state.PauseTiming();
    XmLGridDeleteAllRows(e.grid, XmCONTENT);
    e.Pump();
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_FillAndRedraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RedrawFilled(benchmark::State &state)
{
  Env &e = E();
  if (!e.grid) {
    state.SkipWithError("no X display");
    return;
  }
  e.Fill(10000);
  XtVaSetValues(e.grid, XmNscrollRow, 5000, nullptr);
  for (auto _ : state) {
    XmLGridRedrawAll(e.grid);
    e.Pump();
  }
  XmLGridDeleteAllRows(e.grid, XmCONTENT);
  e.Pump();
}
BENCHMARK(BM_RedrawFilled)->Unit(benchmark::kMillisecond)->UseRealTime();

void Summary(const hvbench::Results &r)
{
  double fill = r.Seconds("BM_FillAndRedraw/10000") * 1000;
  if (fill <= 0) {
    hvbench::Line("not run (no X display)");
    return;
  }
  hvbench::Line("10,000 rows filled and redrawn in %.1f ms, goal under 100 ms: %s", fill, hvbench::Verdict(fill < 100));
  hvbench::Line("full redraw of a filled grid %.2f ms", r.Seconds("BM_RedrawFilled") * 1000);
}

hvbench::Summary summary("bench_grid", Summary);

}  // namespace

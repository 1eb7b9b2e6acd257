/* A new user's first hour on the demo node: the steps of the tour that more
** than one of its tests take (a meeting sent from its window, the day a
** window's title names, the tool bar's Select Date, the month view's day
** cells and their rows of text). */
#ifndef HV_TESTS_E2E_TOUR_FIRST_HOUR_FIXTURE_H
#define HV_TESTS_E2E_TOUR_FIRST_HOUR_FIXTURE_H

// The server's records before the X headers, which define Status.
#include "e2e/server_agenda.h"

#include "e2e/demo_node_fixture.h"

#include <X11/keysym.h>
#include <stdio.h>
#include <time.h>

#include <string>
#include <vector>

namespace e2e {

/* The date's local hour and minute in London (demo's zone) as UTC minutes
** from 1991, the server's instants. */
inline U32 LondonAt(int day, int month, int year, int hour, int minute)
{
  setenv("TZ", "Europe/London", 1);
  tzset();
  struct tm t = {};
  t.tm_mday = day, t.tm_mon = month - 1, t.tm_year = year - 1900;
  t.tm_hour = hour, t.tm_min = minute, t.tm_isdst = -1;
  return static_cast<U32>((mktime(&t) - 662688000) / 60);
}

/* The first "mm-dd-yy" date in a window title; false when there is none. */
inline bool TitleDate(const std::string &title, int &day, int &month, int &year)
{
  for (size_t i = 0; i + 8 <= title.size(); i++) {
    int m = 0, d = 0, y = 0, n = 0;
    if (sscanf(title.c_str() + i, "%2d-%2d-%2d%n", &m, &d, &y, &n) == 3 && n == 8) {
      day = d, month = m, year = 2000 + y;
      return true;
    }
  }
  return false;
}

class FirstHourFixture : public DemoNodeFixture {
protected:
  /* The event window's title typed over "Untitled", Send, no mail to the
  ** attendees; true once the window is gone. */
  bool SendMeeting(Window event, const char *title)
  {
    const Geometry field = WaitMapped(event, "edit_title", "CEventWindow");
    if (!field.mapped) return false;
    ClickAt(field.x + 20, field.y + field.height / 2);
    Key(XK_End);
    for (int i = 0; i < 20; i++) Key(XK_BackSpace);
    hvtest::TypeKeys(dpy, title);
    if (!ClickWidget(event, "Send", "CEventWindow")) return false;
    const bool gone = hvtest::WaitFor([&] {
      ClickIfShown(main, "btn2", "CAlert") || ClickIfShown(event, "btn2", "CAlert");   // no mail
      XWindowAttributes at;
      return !XGetWindowAttributes(dpy, event, &at) || at.map_state != IsViewable;
    }, 30);
    if (!gone) Shot(dpy, "tour_event_window_stayed");
    return gone;
  }
  /* The first start on the server of demo's meeting of that title, 0 when
  ** none comes. */
  U32 ServerStart(const char *title)
  {
    U32 start = 0;
    hvtest::WaitFor([&] {
      const Agenda agenda = ReadAgenda(*server, 300, "demo");
      auto it = agenda.starts.find(title);
      if (it != agenda.starts.end()) start = it->second;
      return start != 0;
    }, 30);
    return start;
  }
  /* The event window that came, settled; 0 when none. */
  Window WaitNewMeeting()
  {
    Window event = 0;
    hvtest::WaitFor([&] { return (event = hvtest::FindTopLevel(dpy, "New Meeting")) != 0; }, 30);
    if (event) hvtest::WaitUntilSettled(dpy, event);
    return event;
  }
  /* File > Print..., its Options..., the Layout Options' Fonts tab
  ** (seventh of the row); true once its text typeface list shows. */
  bool ShowPrintFontsTab()
  {
    if (!FromMenu(main, "File", "", "cmd_print") || !ClickWidget(main, "btn_options", "CAgendaPrint")) return false;
    const Geometry tabs = WaitMapped(main, "tabStack", "CPrintingOptionsDialog");
    if (!tabs.mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    ClickAt(tabs.x + 500, tabs.y + 12);
    if (!WaitMapped(main, "cmbTextFontName", "CPrintingOptionsDialog").mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    return true;
  }
  /* Edit > Preferences > General..., the Date and Time tab (right of
  ** Name), the toggle of that name, OK; true once the dialog is gone. */
  bool DateAndTimeChoice(const char *toggle)
  {
    if (!FromMenu(main, "Edit", "Preferences", "cmd_generalPrefs")) return false;
    const Geometry tabs = WaitMapped(main, "tabstack", "CGenPrefs");
    if (!tabs.mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    ClickAt(tabs.x + 150, tabs.y + 12);
    hvtest::WaitUntilSettled(dpy, main);
    if (!ClickWidget(main, toggle, "CGenPrefs")) return false;
    hvtest::WaitUntilSettled(dpy, main);
    if (!ClickWidget(main, "btn_ok", "CGenPrefs")) return false;
    if (!Gone(main, "btn_ok", "CGenPrefs")) return false;
    hvtest::WaitUntilSettled(dpy, main);
    return true;
  }
  /* Short dates day first in General Preferences. */
  bool ShortDatesDayFirst() { return DateAndTimeChoice("sl_short_dmy"); }
  /* The 24-hour clock in General Preferences. */
  bool TwentyFourHourClock() { return DateAndTimeChoice("btn_24Hour"); }
  /* A double click on the top row of a day view's grid: the new meeting's
  ** event window, settled; 0 when none comes. */
  Window NewMeetingOnTopRow(const Geometry &grid)
  {
    const std::vector<int> rows = RowLines(grid);
    if (rows.size() < 2) return 0;
    XTestFakeMotionEvent(dpy, -1, grid.x + 300, grid.y + (rows[0] + rows[1]) / 2, 0);
    for (int i = 0; i < 2; i++) {
      XTestFakeButtonEvent(dpy, 1, True, 0);
      XTestFakeButtonEvent(dpy, 1, False, 0);
    }
    XSync(dpy, False);
    return WaitNewMeeting();
  }
  /* View > Month, the tool bar's Forward: the next month's day cells (every
  ** day to come), row by row; fewer than 30 when the view does not come. */
  std::vector<Geometry> NextMonthCells()
  {
    std::vector<Geometry> cells;
    if (!FromMenu(main, "View", "", "cmd_viewMonth") || !WaitMapped(main, "CMonthView").mapped) return cells;
    if (!ClickWidget(main, "Forward", "AgendaToolbar")) return cells;
    hvtest::WaitUntilSettled(dpy, main);
    hvtest::WaitFor([&] { return (cells = Cells()).size() >= 30; }, 20);
    return cells;
  }
  /* The month's day cells, row by row. */
  std::vector<Geometry> Cells()
  {
    std::vector<Geometry> out;
    for (const e2e::RemoteWidget &w : editres->Tree(main))
      if (w.name == "grid" && w.fullName.find("CMonthView") != std::string::npos &&
          w.fullName.find("CMonthDay") != std::string::npos) {
        const Geometry g = editres->GeometryOf(w);
        if (g.mapped) out.push_back(g);
      }
    return out;
  }
  /* The bands of text of a cell, top to bottom (the day's number first),
  ** each as its pixels. */
  std::vector<std::vector<unsigned long>> Bands(const Geometry &cell)
  {
    Geometry inner = cell;
    inner.x += 3, inner.y += 3, inner.width -= 6, inner.height -= 6;
    const std::vector<unsigned long> p = Pixels(inner);
    std::vector<std::vector<unsigned long>> bands;
    if (p.empty()) return bands;
    auto dark = [&](int y) {
      for (int x = 0; x < inner.width; x++) {
        const unsigned long c = p[(size_t)(y * inner.width + x)];
        if (((c >> 16) & 0xff) < 0x60 && ((c >> 8) & 0xff) < 0x60 && (c & 0xff) < 0x60) return true;
      }
      return false;
    };
    for (int y = 0; y < inner.height;) {
      if (!dark(y)) {
        y++;
        continue;
      }
      const int top = y;
      while (y < inner.height && dark(y)) y++;
      bands.emplace_back(p.begin() + top * inner.width, p.begin() + y * inner.width);
    }
    return bands;
  }
  /* The middle of the cell's text band (from 0, the day's number). */
  int BandMiddle(const Geometry &cell, size_t band)
  {
    Geometry inner = cell;
    inner.x += 3, inner.y += 3, inner.width -= 6, inner.height -= 6;
    const std::vector<unsigned long> p = Pixels(inner);
    size_t seen = 0;
    bool in = false;
    int top = 0;
    for (int y = 0; y < inner.height; y++) {
      bool dark = false;
      for (int x = 0; x < inner.width && !dark; x++) {
        const unsigned long c = p[(size_t)(y * inner.width + x)];
        dark = ((c >> 16) & 0xff) < 0x60 && ((c >> 8) & 0xff) < 0x60 && (c & 0xff) < 0x60;
      }
      if (dark && !in) top = y;
      if (!dark && in && seen++ == band) return inner.y + (top + y) / 2;
      in = dark;
    }
    return 0;
  }
  /* A click on the cell's empty foot: the day chosen, no row selected. */
  void ChooseDay(const Geometry &cell)
  {
    ClickAt(cell.x + cell.width / 2, cell.y + cell.height - 6);
    hvtest::WaitUntilSettled(dpy, main);
  }
  /* The navigation tool bar's Select Date, the next month in the picker
  ** (its Forward), the day in its grid at that week row (1-6) and weekday
  ** column (0-6); true once the picker is gone. */
  bool SelectDateNextMonth(int row, int column)
  {
    if (!ClickWidget(main, "Calendar", "AgendaToolbar")) return false;
    if (!ClickWidget(main, "btn_forward", "CCalendar")) return false;
    // the picker sizes its cells once it is shown: the same place twice
    Geometry grid, last;
    hvtest::WaitFor([&] {
      last = grid;
      grid = WaitMapped(main, "grid", "CCalendar");
      return grid.mapped && grid.x == last.x && grid.y == last.y && grid.width == last.width &&
             grid.height == last.height;
    }, 20);
    if (!grid.mapped) return false;
    const int w = grid.width / 7, h = grid.height / 7;
    ClickAt(grid.x + column * w + w / 2, grid.y + row * h + h / 2);
    return Gone(main, "grid", "CCalendar");
  }
};

}  // namespace e2e

#endif

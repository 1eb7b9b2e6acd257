/* A new user's first hour on the demo node: the steps of the tour that more
** than one of its tests take (a meeting sent from its window, the day a
** window's title names, the tool bar's Select Date, the month view's day
** cells and their rows of text). */
#ifndef HV_TESTS_E2E_TOUR_FIRST_HOUR_FIXTURE_H
#define HV_TESTS_E2E_TOUR_FIRST_HOUR_FIXTURE_H

// The server's records before the X headers, which define Status.
#include "e2e/server_agenda.h"

#include "e2e/demo_node_fixture.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

namespace e2e {

/* The font of the in-tray's and the views' rows, for finding a row's text. */
inline constexpr const char *kRowFont = "-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1";
/* The font of an entry's title in the day and week views' time grid. */
inline constexpr const char *kGridEntryFont = "-*-helvetica-medium-r-*-*-*-100-*-*-*-*-iso8859-*";
/* The font of the in-tray's folder and user rows. */
inline constexpr const char *kFolderFont = "-*-helvetica-bold-r-normal--12-*-*-*-*-*-iso8859-1";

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

/* A pixel of text ink: dark in every channel. */
inline bool Dark(unsigned long c) { return ((c >> 16) & 0xff) < 0x60 && ((c >> 8) & 0xff) < 0x60 && (c & 0xff) < 0x60; }

/* The runs of inked pixel columns of a band of text, left to right, each
** with the topmost and lowest rows it has ink in. */
struct InkRun {
  int left, right, top, bottom;
};
inline std::vector<InkRun> InkRuns(const std::vector<unsigned long> &band, int width)
{
  const int height = (int)(band.size() / (size_t)width);
  std::vector<InkRun> runs;
  bool in = false;
  for (int x = 0; x < width; x++) {
    int top = -1, bottom = -1;
    for (int y = 0; y < height; y++)
      if (Dark(band[(size_t)(y * width + x)])) bottom = y, top = top < 0 ? y : top;
    if (top >= 0 && !in) runs.push_back(InkRun{x, x, top, bottom});
    if (top >= 0) {
      InkRun &r = runs.back();
      r.right = x, r.top = std::min(r.top, top), r.bottom = std::max(r.bottom, bottom);
    }
    in = top >= 0;
  }
  return runs;
}

/* Whether a band of text that high ends in "...": its last three marks
** small, side by side on the line's foot (the lower half: the band holds
** the descenders too). */
inline bool EndsInDots(const std::vector<InkRun> &runs, int height)
{
  if (runs.size() < 4) return false;
  const InkRun &last = runs.back();
  for (size_t i = runs.size() - 3; i < runs.size(); i++)
    if (runs[i].right - runs[i].left > 2 || runs[i].bottom - runs[i].top > 2 || runs[i].top <= height / 2 ||
        runs[i].top != last.top)
      return false;
  return true;
}

/* How FirstHourFixture::Shows looks for a text: ends, the columns that
** many pixels left and right of its box blank too (the text is all there
** is on its line); ink, darker than inkBelow in every channel (0xa8 takes
** a greyed-out text's too); aboveBaseline, the rows under the baseline
** left out (a menu item's mnemonic underlines a letter there). */
struct TextLook {
  int ends = 0;
  unsigned inkBelow = 0x60;
  bool aboveBaseline = false;
};

class FirstHourFixture : public DemoNodeFixture {
protected:
  /* The text typed as a person types it, Shift held for ':'. */
  void TypeText(const char *text)
  {
    const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
    for (const char *p = text; *p; p++) {
      const KeySym sym = static_cast<KeySym>(static_cast<unsigned char>(*p));
      const KeyCode code = XKeysymToKeycode(dpy, sym);
      const bool shifted = XkbKeycodeToKeysym(dpy, code, 0, 0) != sym;
      if (shifted) XTestFakeKeyEvent(dpy, shift, True, 0);
      XTestFakeKeyEvent(dpy, code, True, 0);
      XTestFakeKeyEvent(dpy, code, False, 0);
      if (shifted) XTestFakeKeyEvent(dpy, shift, False, 0);
    }
    XSync(dpy, False);
  }
  /* A click on the hours of the time control, then the keys. */
  bool TypeTime(Window event, const char *control, const char *keys)
  {
    const Geometry text = WaitMapped(event, "edit_time", control);
    if (!text.mapped) return false;
    ClickAt(text.x + 6, text.y + text.height / 2);
    hvtest::WaitUntilSettled(dpy, event);
    TypeText(keys);
    return true;
  }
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
    return Send(event);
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
  /* The company book with all its folders open, its details shown when
  ** asked; 0 when it does not come. */
  Window CompanyBook(bool details = false)
  {
    const Window book = OpenBook(0, "Harvelin Company");
    if (!book || !OpenAllFolders(book)) return 0;
    if (details && !FromMenu(book, "View", "", "cmd_abToggleDetails")) return 0;
    hvtest::WaitUntilSettled(dpy, book);
    return book;
  }
  bool OpenAllFolders(Window book) { return FromMenu(book, "View", "", "cmd_abOpenAllFolders"); }
  /* Anna Abbott, under the ABC folder of a book with its folders open,
  ** clicked that many times (two open her entry dialog); false without an
  ** entry list. */
  bool ClickAnna(Window book, int clicks = 1)
  {
    const Geometry list = WaitMapped(book, "AddBookTree");
    if (!list.mapped) return false;
    hvtest::WaitUntilSettled(dpy, book);
    if (clicks == 2) DoubleClickAt(list.x + 100, list.y + 28 + 37 / 2);
    else ClickAt(list.x + 100, list.y + 28 + 37 / 2);
    hvtest::WaitUntilSettled(dpy, book);
    return true;
  }
  /* The event window that came, settled; 0 when none. */
  Window WaitNewMeeting()
  {
    Window event = 0;
    hvtest::WaitFor([&] { return (event = hvtest::FindTopLevel(dpy, "New Meeting")) != 0; }, 30);
    if (event) hvtest::WaitUntilSettled(dpy, event);
    return event;
  }
  /* The text's pixels in the font, dark or not, as it is drawn from the
  ** left of a box its advance wide and its line high. */
  std::vector<bool> TextMask(const char *fontName, const char *text, int &width, int &height, int *ascent = nullptr)
  {
    std::vector<bool> mask;
    XFontStruct *font = XLoadQueryFont(dpy, fontName);
    if (!font) return mask;
    width = XTextWidth(font, text, (int)strlen(text)), height = font->ascent + font->descent;
    if (ascent) *ascent = font->ascent;
    Window root = DefaultRootWindow(dpy);
    Pixmap pixmap = XCreatePixmap(dpy, root, (unsigned)width, (unsigned)height, (unsigned)DefaultDepth(dpy, 0));
    GC gc = XCreateGC(dpy, pixmap, 0, nullptr);
    XSetForeground(dpy, gc, WhitePixel(dpy, 0));
    XFillRectangle(dpy, pixmap, gc, 0, 0, (unsigned)width, (unsigned)height);
    XSetForeground(dpy, gc, BlackPixel(dpy, 0));
    XSetFont(dpy, gc, font->fid);
    XDrawString(dpy, pixmap, gc, 0, font->ascent, text, (int)strlen(text));
    if (XImage *image = XGetImage(dpy, pixmap, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap)) {
      for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) mask.push_back(XGetPixel(image, x, y) == BlackPixel(dpy, 0));
      XDestroyImage(image);
    }
    XFreeGC(dpy, gc);
    XFreePixmap(dpy, pixmap);
    XFreeFont(dpy, font);
    return mask;
  }
  /* Whether the text shows whole somewhere in the area: a place where its
  ** ink is dark and the rest of its box is not. */
  bool Shows(const Geometry &area, const char *font, const char *text, const TextLook &look = TextLook())
  {
    return PlaceOfText(area, font, text, look).mapped;
  }
  /* The box on the screen where the text shows whole in the area (as
  ** Shows looks for it), the topmost first; not mapped when it does not. */
  Geometry PlaceOfText(const Geometry &area, const char *font, const char *text, const TextLook &look = TextLook())
  {
    Geometry place;
    int w = 0, h = 0, ascent = 0;
    const std::vector<bool> mask = TextMask(font, text, w, h, &ascent);
    const std::vector<unsigned long> p = Pixels(area);
    if (mask.empty() || p.empty()) return place;
    const int rows = look.aboveBaseline ? ascent : h, ends = look.ends;
    const unsigned inkBelow = look.inkBelow;
    auto ink = [&](int x, int y) {
      const unsigned long c = p[(size_t)(y * area.width + x)];
      return ((c >> 16) & 0xff) < inkBelow && ((c >> 8) & 0xff) < inkBelow && (c & 0xff) < inkBelow;
    };
    auto blank = [&](int x, int y0) {
      for (int y = 0; y < rows; y++)
        if (x >= 0 && x < area.width && ink(x, y0 + y)) return false;
      return true;
    };
    for (int y0 = 0; y0 + h <= area.height; y0++)
      for (int x0 = 0; x0 + w <= area.width; x0++) {
        bool same = true;
        for (int y = 0; y < rows && same; y++)
          for (int x = 0; x < w && same; x++) same = ink(x0 + x, y0 + y) == mask[(size_t)(y * w + x)];
        for (int e = 1; e <= ends && same; e++) same = blank(x0 - e, y0) && blank(x0 + w - 1 + e, y0);
        if (same) {
          place.ok = place.mapped = true;
          place.x = area.x + x0, place.y = area.y + y0, place.width = w, place.height = h;
          return place;
        }
      }
    return place;
  }
  /* The text's place in the view's time grid (as PlaceOfText finds it in
  ** the part on the screen), the grid paged through from its top until a
  ** page shows it; not mapped when none does within the seconds. */
  Geometry PlaceInGrid(Window shell, const char *view, const char *font, const char *text, int seconds = 20)
  {
    Geometry place;
    hvtest::WaitFor([&] {
      Geometry grid = WaitMapped(shell, "drawing_a", view);
      if (!grid.mapped) return false;
      grid.width = std::min(grid.width, DisplayWidth(dpy, DefaultScreen(dpy)) - grid.x);
      grid.height = std::min(grid.height, DisplayHeight(dpy, DefaultScreen(dpy)) - grid.y);
      return PageThroughGrid(shell, view, [&] { return (place = PlaceOfText(grid, font, text)).mapped; });
    }, seconds);
    return place;
  }
  /* Whether the menu bar's item is offered: its cascade clicked (and the
  ** submenu's, when given), the item's label read (black: sensitive; etched
  ** in two greys: greyed), Escape; -1 when it was not read. */
  int Offered(Window shell, const char *cascade, const char *submenu, const char *item)
  {
    // a menu bar left in keyboard traversal takes the first click: again
    bool posted = false;
    for (int attempt = 0; attempt < 3 && !posted; attempt++) {
      XRaiseWindow(dpy, shell);
      hvtest::WaitUntilSettled(dpy, shell);
      if (!ClickWidget(shell, cascade, "menuBar")) return -1;
      const char *first = *submenu ? submenu : item;
      Geometry s;
      posted = hvtest::WaitFor([&] { return (s = editres->GeometryOf(Find(shell, first, "menuBar"))).mapped; }, 5);
      if (posted && *submenu) {
        ClickAt(s.x + s.width / 2, s.y + s.height / 2);
        posted = hvtest::WaitFor([&] { return editres->GeometryOf(Find(shell, item, "menuBar")).mapped; }, 5);
      }
      if (!posted) Key(XK_Escape);
    }
    int offered = -1;
    hvtest::WaitFor([&] {
      if (child.Exited()) return true;
      const Geometry g = editres->GeometryOf(Find(shell, item, "menuBar"));
      if (!g.mapped || g.width <= 0) return false;
      const LabelInk ink = InkOfItem(g);
      if (ink.black > 0 && ink.shadow == 0) offered = 1;
      if (ink.black == 0 && ink.shadow > 0 && ink.light > 0) offered = 0;
      return offered >= 0;
    }, 30);
    if (offered < 0) Shot(dpy, (std::string("offered_unread_") + item).c_str());
    // Escape until nothing is posted, no more (the bar would keep the next click)
    auto shown = [&](const char *name) { return *name && editres->GeometryOf(Find(shell, name, "menuBar")).mapped; };
    for (int i = 0; i < 4 && (shown(item) || shown(submenu)); i++) {
      Key(XK_Escape);
      hvtest::WaitFor([&] { return !shown(item); }, 2);
    }
    return offered;
  }
  /* Offered() read again until it is what the test expects (for the given
  ** seconds at most, while the window may still be setting its commands
  ** up); the last reading. */
  int OfferedWhen(int expected, Window shell, const char *cascade, const char *submenu, const char *item,
                  int seconds = 30)
  {
    int offered = -1;
    hvtest::WaitFor([&] {
      offered = Offered(shell, cascade, submenu, item);
      return offered == expected || child.Exited();
    }, seconds);
    return offered;
  }
  /* File > Open In-tray: the in-tray's window, raised and settled; 0 when
  ** it does not come. */
  Window OpenInTray()
  {
    if (!FromMenu(main, "File", "", "cmd_openInTray")) return 0;
    Window intray = 0;
    hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (w != main && !Find(w, "CIntrayWindow").path.empty()) intray = w;
      return intray != 0;
    }, 30);
    if (!intray) return 0;
    XRaiseWindow(dpy, intray);
    hvtest::WaitUntilSettled(dpy, intray);
    return intray;
  }
  /* File > Open Agenda > Open an Agenda..., the user's name typed, OK:
  ** that user's agenda window, settled; 0 when it does not come. */
  Window OpenAgendaOf(const char *user)
  {
    const std::vector<Window> before = hvtest::MainWindows(dpy);
    if (!FromMenu(main, "File", "Open Agenda", "cmd_openAnAgenda")) return 0;
    if (!EnterName(main, "COpenAgenda", user)) return 0;
    if (!ClickWidget(main, "btn_ok", "COpenAgenda")) return 0;
    Window found = 0;
    hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (std::find(before.begin(), before.end(), w) == before.end() && HoldsAgenda(*editres, w)) found = w;
      return found != 0 || child.Exited();
    }, 60);
    if (found) hvtest::WaitUntilSettled(dpy, found);
    return found;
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
  /* The day view two days on, its date read from the window's title; its
  ** grid, not mapped when the view or its date does not come. */
  Geometry DayViewTwoDaysOn(int &day, int &month, int &year)
  {
    const Geometry grid = DayViewDaysOn(2);
    if (!grid.mapped || !TitleDate(Title(dpy, main), day, month, year)) return Geometry();
    return grid;
  }
  /* Signed in, a new meeting from the top row of the day view two days
  ** on, and that day's date; 0 when either does not come. */
  Window NewMeetingTwoDaysOn(int &day, int &month, int &year)
  {
    SignIn();
    if (HasFatalFailure()) return 0;
    const Geometry grid = DayViewTwoDaysOn(day, month, year);
    return grid.mapped ? NewMeetingOnTopRow(grid) : 0;
  }
  /* The window over the whole screen (every row of a day shows in its
  ** cell, whole), then NextMonthCells. */
  std::vector<Geometry> WholeScreenNextMonthCells()
  {
    XMoveResizeWindow(dpy, main, 0, 0, 1580, 980);
    hvtest::WaitUntilSettled(dpy, main);
    return NextMonthCells();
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

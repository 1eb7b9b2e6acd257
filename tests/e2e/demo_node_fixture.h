/* The end-to-end tests' demo node: a fresh calserver node seeded with the
** demo file, a private X server, the Editres client, hvcal signed in as demo
** through its dialog, and the pointer, key and menu moves they drive it by. */
#ifndef HV_TESTS_E2E_DEMO_NODE_FIXTURE_H
#define HV_TESTS_E2E_DEMO_NODE_FIXTURE_H

#include <gtest/gtest.h>

#include "support/calserver_node.h"
#include "support/hvcal_sign_in.h"
#include "support/private_xvfb.h"
#include "support/window_png.h"

#include "e2e/editres_client.h"
#include "e2e/grid_pages.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <initializer_list>
#include <filesystem>
#include <vector>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace e2e {

inline std::string SeedText(const std::string &path)
{
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Dir {
  std::string path;
  Dir()
  {
    char tmpl[] = "/tmp/hve2eXXXXXX";
    path = mkdtemp(tmpl);
  }
  ~Dir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

/* A directory whose path is typed into the file dialogs: the prefix given
** (digits, small letters and /) and the process id. */
struct TypedDir {
  std::string path;
  explicit TypedDir(const std::string &prefix) : path(prefix + std::to_string(getpid())) { mkdir(path.c_str(), 0700); }
  ~TypedDir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

/* The export options of a user who exported the week from today last time:
** the export dialog opens on them. */
constexpr const char *kExportWeekFromToday =
    "[EXPORTCALOPTIONS]\nExportCalEvents = TRUE\nExportCalTasks = FALSE\nExportABSRange = FALSE\n"
    "ExportRelRange = TRUE\nExportPrevUnits = 0\nExportPrevCount = 0\nExportNextUnits = 0\n"
    "ExportNextCount = 6\n";

inline void Shot(Display *dpy, const char *name) { hvtest::ShotOfScreen(dpy, name); }

/* The PostScript files in the directory. */
inline std::vector<std::string> PostScriptFiles(const std::string &dir)
{
  std::vector<std::string> out;
  for (const auto &e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".ps") out.push_back(e.path().string());
  return out;
}

inline std::string Title(Display *dpy, Window w)
{
  char *name = nullptr;
  std::string out;
  if (XFetchName(dpy, w, &name) && name) out = name;
  if (name) XFree(name);
  return out;
}

class DemoNodeFixture : public ::testing::Test {
protected:
  Dir dir;
  std::unique_ptr<hvtest::CalServerNode> server;
  std::unique_ptr<PrivateXvfb> xvfb;
  Display *dpy = nullptr;
  std::unique_ptr<EditresClient> editres;
  hvtest::HvcalChild child;
  Window main = 0;
  std::string screen = "1600x1000x24";   // the X server's screen
  std::string display;                   // an X server to use instead of one of the fixture's own
  std::string profileExtra;              // lines added to demo's profile
  time_t seeded = 0;                     // the moment the node was seeded at
  std::string seedText;                  // the node's seed, when not the demo file

  void SetUp() override
  {
    struct stat st;
    ASSERT_EQ(stat(hvtest::HvcalPath().c_str(), &st), 0) << "build hvcal first";
    seeded = hvtest::DemoSeedMoment();
    if (seedText.empty()) seedText = SeedText(HV_SOURCE_DIR "/platform/calserver/demo.ini");
    server.reset(new hvtest::CalServerNode(dir.path, seedText.c_str(), nullptr, seeded));
    if (!server->running) GTEST_SKIP() << "no stand-in server on this host's name";
    if (display.empty()) {
      xvfb.reset(new PrivateXvfb(screen.c_str()));
      ASSERT_FALSE(xvfb->Name().empty());
      display = xvfb->Name();
    }
    dpy = XOpenDisplay(display.c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler(hvtest::IgnoreXErrors);
    editres.reset(new EditresClient(dpy));
  }
  void TearDown() override
  {
    editres.reset();
    if (dpy) XCloseDisplay(dpy);
  }
  void SignIn()
  {
    SignInUser("demo", child, main, profileExtra);
  }
  /* demo's hvcal started on his own home: its sign-in dialog, settled; 0
  ** when none comes. */
  Window StartDemo()
  {
    const std::string home = dir.path + "/demo";
    hvtest::WriteSignInProfile(home, server->profilePath, server->host);
    child.Start(hvtest::HvcalPath(), home, display);
    const Window signIn = hvtest::SignInDialog(dpy, child);
    if (signIn) hvtest::WaitUntilSettled(dpy, signIn);
    return signIn;
  }
  /* Starts an hvcal of the user's own home (extra appended to its
  ** profile) and signs it in through its dialog; its window is the agenda
  ** window that was not there before. Only demo's agenda holds the seeded
  ** reminder, cleared once it rings. */
  void SignInUser(const char *user, hvtest::HvcalChild &process, Window &window, const std::string &extra = "")
  {
    const std::string home = dir.path + "/" + user;
    hvtest::WriteSignInProfile(home, server->profilePath, server->host);
    if (!extra.empty()) std::ofstream(home + "/.HarvelinCalendar/profile", std::ios::app) << extra;
    const std::vector<Window> before = hvtest::MainWindows(dpy);
    process.Start(hvtest::HvcalPath(), home, display);
    const Window signIn = hvtest::SignInDialog(dpy, process);
    ASSERT_NE(signIn, 0u) << "no sign-in dialog";
    hvtest::SignInThroughDialog(dpy, signIn, user, user);
    window = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (std::find(before.begin(), before.end(), w) == before.end() && HoldsAgenda(*editres, w) &&
            Title(dpy, w).find("In-tray") == std::string::npos)
          window = w;
      return window != 0 || process.Exited();
    })) << "no agenda window";
    ASSERT_NE(window, 0u) << "hvcal ended with status " << process.status;
    // the seeded vendor call rings its reminder at once
    if (std::string(user) == "demo" && WaitMapped(window, "btn_clear").mapped) ClickWidget(window, "btn_clear");
    XRaiseWindow(dpy, window);
    hvtest::WaitUntilSettled(dpy, window);
  }
  /* File > Export Data..., the chooser's OK, the export dialog's OK with
  ** the period it opens on, the file typed into the file selection dialog;
  ** the file is written and the dialog gone. */
  void ExportWeek(Window shell, const std::string &file)
  {
    ASSERT_TRUE(ChooseFromMenu(shell, "File", "", "cmd_exportData")) << "no Export Data... in the File menu";
    ASSERT_TRUE(ClickWidget(shell, "btn_Ok", "Export")) << "no chooser";
    const Geometry exportOk = WaitMapped(shell, "btn_ok", "CExport");
    ASSERT_TRUE(exportOk.mapped) << "no export dialog";
    ASSERT_TRUE(hvtest::WaitFor([&] { return editres->GeometryOf(Find(shell, "grid", "participantForm")).mapped; }, 20));
    ClickAt(exportOk.x + exportOk.width / 2, exportOk.y + exportOk.height / 2);
    ASSERT_TRUE(TypeFileName(shell, file)) << "no file selection dialog";
    ASSERT_TRUE(hvtest::WaitFor([&] { return access(file.c_str(), F_OK) == 0; }, 30)) << "no file written";
    EXPECT_TRUE(Gone(shell, "btn_ok", "CExport")) << "the export dialog stayed";
  }
  /* The widgets of the shell's own menu bar and its menus. */
  std::vector<RemoteWidget> OwnMenuBar(Window shell)
  {
    std::vector<RemoteWidget> out;
    const std::vector<RemoteWidget> tree = editres->Tree(shell);
    std::vector<unsigned long> own;
    for (const RemoteWidget &w : tree)
      if (w.window == shell) own = w.path;
    for (const RemoteWidget &w : tree)
      if (!own.empty() && w.path.size() > own.size() && std::equal(own.begin(), own.end(), w.path.begin()) &&
          w.fullName.find(".menuBar.") != std::string::npos)
        out.push_back(w);
    return out;
  }
  RemoteWidget Find(Window shell, const std::string &name, const std::string &under = "")
  {
    return FindWidget(*editres, shell, name, under);
  }
  Geometry WaitMapped(Window shell, const std::string &name, const std::string &under = "")
  {
    Geometry g;
    hvtest::WaitFor([&] {
      RemoteWidget w = Find(shell, name, under);
      if (!w.path.empty()) g = editres->GeometryOf(w);
      return g.ok && g.mapped && g.width > 0;
    }, 30);
    return g;
  }
  /* The widget shown at the same place twice: a dialog laid out. */
  Geometry WaitLaidOut(Window shell, const std::string &name, const std::string &under = "")
  {
    Geometry g, last;
    hvtest::WaitFor([&] {
      last = g;
      g = WaitMapped(shell, name, under);
      return g.mapped && last.mapped && g.x == last.x && g.y == last.y && g.width == last.width &&
             g.height == last.height;
    }, 30);
    return g;
  }
  bool Gone(Window shell, const std::string &name, const std::string &under)
  {
    return hvtest::WaitFor([&] { return !editres->GeometryOf(Find(shell, name, under)).mapped; }, 20);
  }
  void ClickAt(int x, int y)
  {
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
  }
  /* Both clicks of a double click in one request (hvtest::DoubleClickIn). */
  void DoubleClickAt(int x, int y)
  {
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    for (int i = 0; i < 2; i++) {
      XTestFakeButtonEvent(dpy, 1, True, 0);
      XTestFakeButtonEvent(dpy, 1, False, 0);
    }
    XSync(dpy, False);
  }
  bool ClickWidget(Window shell, const std::string &name, const std::string &under = "")
  {
    Geometry g = WaitMapped(shell, name, under);
    if (!g.mapped) return false;
    ClickAt(g.x + g.width / 2, g.y + g.height / 2);
    return true;
  }
  /* File > Address Book > Open..., the chooser's row, OK: the book's window;
  ** with a prefix, the chooser shot as the prefix and the row. */
  Window OpenBook(int row, const char *title, const char *shotPrefix = nullptr)
  {
    if (!FromMenu(main, "File", "Address Book", "cmd_openAddressBook")) return 0;
    const Geometry grid = WaitMapped(main, "grid", "CChooseAdBook");
    if (!grid.mapped) return 0;
    hvtest::WaitUntilSettled(dpy, main);
    ClickAt(grid.x + grid.width / 2, grid.y + 10 + 20 * row);
    hvtest::WaitUntilSettled(dpy, main);
    if (shotPrefix) {
      usleep(300000);
      Shot(dpy, (shotPrefix + std::to_string(row)).c_str());
    }
    if (!ClickWidget(main, "btn_ok", "CChooseAdBook")) return 0;
    Window w = 0;
    hvtest::WaitFor([&] { return (w = hvtest::FindTopLevel(dpy, title)) != 0; }, 30);
    if (w) hvtest::WaitUntilSettled(dpy, w);
    return w;
  }
  /* The day view that many days on (Forward in the tool bar); not mapped
  ** when it does not come. Two days on no entry of the night (the seeded
  ** vendor call rings ten minutes after the seeding, today or past
  ** midnight) makes the grid start before the day's start. */
  Geometry DayViewDaysOn(int days) { return StepDays(main, days) ? WaitMapped(main, "drawing_a", "CDayView") : Geometry(); }
  /* The agenda of shell that many days on (Forward in its tool bar), or
  ** back (Back) when negative; false when the button does not come. */
  bool StepDays(Window shell, int days)
  {
    for (int i = 0; i < (days < 0 ? -days : days); i++) {
      // each step once its date is in the title: a click that comes while
      // the window is still busy reads the day before otherwise; the window
      // raised and clicked again when the click went astray (another
      // user's in-tray, beside his agenda, raises itself over a window
      // moved there)
      const std::string before = Title(dpy, shell);
      bool stepped = false;
      for (int attempt = 0; attempt < 3 && !stepped; attempt++) {
        XRaiseWindow(dpy, shell);
        XSync(dpy, False);
        if (!ClickWidget(shell, days < 0 ? "Back" : "Forward", "AgendaToolbar")) return false;
        stepped = hvtest::WaitFor([&] { return Title(dpy, shell) != before; }, 10);
      }
      if (!stepped) return false;
      hvtest::WaitUntilSettled(dpy, shell);
    }
    return true;
  }
  /* The view's time grid scrolled to its top (up) or its end
  ** (e2e/grid_pages.h); false when the view has no scroll bar shown. */
  bool ScrollGrid(Window shell, const char *view, bool up)
  {
    return ScrollGridToEdge(dpy, *editres, shell, view, up);
  }
  template <class Found>
  bool PageThroughGrid(Window shell, const char *view, Found found)
  {
    return e2e::PageThroughGrid(dpy, *editres, shell, view, found);
  }
  /* The day view that many days on: the middle of its half-hour row
  ** (from 8:00 at the top) that holds the hour. */
  bool DoubleClickDaysOn(Window shell, int days, int hour)
  {
    if (!StepDays(shell, days)) return false;
    const Geometry grid = WaitMapped(shell, "drawing_a", "CDayView");
    if (!grid.mapped) return false;
    const std::vector<int> lines = RowLines(grid);
    const int row = (hour - 8) * 2;
    if ((int)lines.size() < row + 2) return false;
    DoubleClickAt(grid.x + grid.width / 2, grid.y + (lines[row] + lines[row + 1]) / 2);
    return true;
  }
  void MoveTo(const Geometry &g)
  {
    XTestFakeMotionEvent(dpy, -1, g.x + g.width / 2, g.y + g.height / 2, 0);
    XSync(dpy, False);
  }
  void Key(KeySym sym)
  {
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    XTestFakeKeyEvent(dpy, code, True, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
    XSync(dpy, False);
  }
  /* Clicks the widget if it is shown now. */
  bool ClickIfShown(Window shell, const std::string &name, const std::string &under)
  {
    const Geometry g = editres->GeometryOf(Find(shell, name, under));
    if (!g.mapped) return false;
    ClickAt(g.x + g.width / 2, g.y + g.height / 2);
    return true;
  }
  /* The keys pressed together, the last one let go first. */
  void Chord(std::initializer_list<KeySym> held, KeySym key)
  {
    for (KeySym k : held) XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, k), True, 0);
    Key(key);
    for (KeySym k : held) XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, k), False, 0);
    XSync(dpy, False);
  }
  /* A click at the right end of the field: the cursor after its text, no
  ** selection; false when it is not shown. */
  bool ClickEnd(Window shell, const char *name, const char *under)
  {
    const Geometry g = WaitLaidOut(shell, name, under);
    if (!g.mapped) return false;
    ClickAt(g.x + g.width - 6, g.y + g.height / 2);
    hvtest::WaitUntilSettled(dpy, shell);
    return true;
  }
  /* The field's text as another program reads it: a click at its end, its
  ** line (or with lines, all of it) selected, PRIMARY's "STRING"; empty
  ** when the field takes no selection. */
  std::string FieldText(Window shell, const char *name, const char *under, bool lines = false)
  {
    if (!ClickEnd(shell, name, under)) return "";
    const Window me = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(dpy, XA_PRIMARY, me, CurrentTime);
    XSync(dpy, False);
    if (lines) {
      Chord({XK_Control_L}, XK_Home);
      Chord({XK_Control_L, XK_Shift_L}, XK_End);
    } else {
      Key(XK_Home);
      Chord({XK_Shift_L}, XK_End);
    }
    std::string text;
    if (hvtest::WaitFor([&] { return XGetSelectionOwner(dpy, XA_PRIMARY) != me; }, 20)) {
      const Atom property = XInternAtom(dpy, "HV_TEST_FIELD", False);
      XConvertSelection(dpy, XA_PRIMARY, XA_STRING, property, me, CurrentTime);
      XFlush(dpy);
      hvtest::WaitFor([&] {
        XEvent ev;
        if (!XCheckTypedWindowEvent(dpy, me, SelectionNotify, &ev)) return false;
        Atom type = 0;
        int format = 0;
        unsigned long n = 0, left = 0;
        unsigned char *data = nullptr;
        if (ev.xselection.property != None &&
            XGetWindowProperty(dpy, me, property, 0, 1 << 16, True, AnyPropertyType, &type, &format, &n, &left,
                               &data) == Success &&
            data) {
          text.assign(reinterpret_cast<char *>(data), n);
          XFree(data);
        }
        return true;
      }, 20);
    }
    XDestroyWindow(dpy, me);
    XSync(dpy, False);
    return text;
  }
  /* The field's text replaced by the keys typed and read back; typed
  ** again when keys went astray (a field that took the focus late under
  ** load); false when the field is not shown or never holds the text. */
  bool TypeInto(Window shell, const char *field, const char *under, const char *text)
  {
    for (int attempt = 0; attempt < 3; attempt++) {
      hvtest::WaitUntilSettled(dpy, shell);
      if (!ClickEnd(shell, field, under)) return false;
      Key(XK_End);
      for (int i = 0; i < 30; i++) Key(XK_BackSpace);
      hvtest::TypeKeys(dpy, text);
      if (FieldText(shell, field, under) == text) return true;
    }
    return false;
  }
  /* The dialog's name field: its text replaced by the name, read back,
  ** then Return. */
  bool TypeName(Window shell, const char *dialog, const char *name)
  {
    if (!EnterName(shell, dialog, name)) return false;
    Key(XK_Return);
    hvtest::WaitUntilSettled(dpy, shell);
    return true;
  }
  /* The dialog's name field (with or without its name check) holding the
  ** name typed, read back; false when it never does. */
  bool EnterName(Window shell, const char *dialog, const char *name)
  {
    const char *field = nullptr;
    hvtest::WaitFor([&] {
      for (const char *f : {"nc_edit_name", "nc_nocheck_edit_name"}) {
        const Geometry g = editres->GeometryOf(Find(shell, f, dialog));
        if (g.mapped && g.width > 0) field = f;
      }
      return field != nullptr;
    }, 30);
    return field != nullptr && TypeInto(shell, field, dialog, name);
  }
  /* The event window's Send, no mail to the attendees; true once the
  ** window is gone. */
  bool Send(Window event)
  {
    if (!ClickWidget(event, "Send", "CEventWindow")) return false;
    // a start that passed while the test typed is told in an alert of one
    // button: OK (the buttons of an alert are shown together)
    const auto okOfOneButton = [&] {
      return editres->GeometryOf(Find(event, "btn1", "CAlert")).mapped &&
             !editres->GeometryOf(Find(event, "btn2", "CAlert")).mapped && ClickIfShown(event, "btn1", "CAlert");
    };
    // a closing window is not asked for its widgets: it may never answer
    const bool gone = hvtest::WaitFor([&] {
      XWindowAttributes at;
      if (!XGetWindowAttributes(dpy, event, &at) || at.map_state != IsViewable) return true;
      // no mail
      ClickIfShown(main, "btn2", "CAlert") || ClickIfShown(event, "btn2", "CAlert") || okOfOneButton();
      return false;
    }, 30);
    if (!gone) Shot(dpy, "e2e_event_window_stayed");
    return gone;
  }
  /* The tool bar's New Meeting: the event window of a new meeting,
  ** settled; 0 when it does not come. */
  Window NewMeetingWindow() { return ToolBarWindow("NewEvent", "New Meeting"); }
  /* The main tool bar's button: the window of that title it opens,
  ** settled; 0 when it does not come. */
  Window ToolBarWindow(const char *button, const char *title)
  {
    if (!ClickWidget(main, button, "MainToolbar")) return 0;
    Window w = 0;
    hvtest::WaitFor([&] { return (w = hvtest::FindTopLevel(dpy, title)) != 0; }, 30);
    if (w) hvtest::WaitUntilSettled(dpy, w);
    return w;
  }
  /* The agenda window, found again after hvcal made its windows anew. */
  bool FindMain()
  {
    main = 0;
    return hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (HoldsAgenda(*editres, w) && Title(dpy, w).find("In-tray") == std::string::npos) main = w;
      return main != 0 || child.Exited();
    }, 60) && main != 0;
  }
  /* The agenda window if it is shown now. */
  bool FindMainNow()
  {
    for (Window w : hvtest::MainWindows(dpy))
      if (HoldsAgenda(*editres, w) && Title(dpy, w).find("In-tray") == std::string::npos) return (main = w) != 0;
    return false;
  }
  /* The pixels of the status bar's connection indicator; empty when it is
  ** not shown. */
  std::vector<unsigned long> Indicator()
  {
    const Geometry g = editres->GeometryOf(Find(main, "statusNetwork"));
    if (!g.mapped || g.width <= 0) return {};
    return Pixels(g);
  }
  /* The menu's item, tried again after Escape when the menu did not come. */
  bool FromMenu(Window shell, const char *cascade, const char *submenu, const char *item)
  {
    for (int attempt = 0; attempt < 3; attempt++) {
      XRaiseWindow(dpy, shell);
      hvtest::WaitUntilSettled(dpy, shell);
      if (ChooseFromMenu(shell, cascade, submenu, item)) return true;
      Key(XK_Escape);
      Key(XK_Escape);
      usleep(300000);
    }
    return false;
  }
  /* Go Off-line without a store: the download it offers, Yes (the left
  ** button of the question, whose shell its kind titles); returns once
  ** the connection indicator changed from the on-line picture. */
  void GoOffLineWithDownload(const std::vector<unsigned long> &online, const char *shot)
  {
    ASSERT_TRUE(FromMenu(main, "File", "", "cmd_workOffline")) << "no Go Off-line in the File menu";
    Window offer = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (offer = hvtest::FindAlertShell(dpy)) != 0; }, 60))
        << "no download offer; windows " << hvtest::TopLevelTitles(dpy);
    ASSERT_NE(offer, 0u);
    hvtest::WaitUntilSettled(dpy, offer);
    Shot(dpy, shot);
    XWindowAttributes at;
    ASSERT_TRUE(XGetWindowAttributes(dpy, offer, &at));
    hvtest::ClickIn(dpy, offer, at.width * 143 / 450, at.height - 30);
    ASSERT_TRUE(hvtest::WaitFor([&] {
      if (child.Exited() || !FindMain()) return child.Exited();
      const std::vector<unsigned long> now = Indicator();
      return !now.empty() && now != online;
    }, 120)) << (Shot(dpy, "e2e_never_off_line"), "never off line; windows ") << hvtest::TopLevelTitles(dpy);
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
  /* File > Go On-line, any question answered Yes; once the agenda window
  ** shows the on-line indicator again. */
  void GoOnLine(const std::vector<unsigned long> &online)
  {
    ASSERT_TRUE(FromMenu(main, "File", "", "cmd_workOffline")) << "no Go On-line in the File menu";
    ASSERT_TRUE(hvtest::WaitFor([&] {
      if (child.Exited()) return true;
      if (Window q = hvtest::FindAlertShell(dpy)) {
        hvtest::WaitUntilSettled(dpy, q);
        XWindowAttributes at;
        if (XGetWindowAttributes(dpy, q, &at)) hvtest::ClickIn(dpy, q, at.width * 143 / 450, at.height - 30);
        hvtest::WaitFor([&] { return hvtest::FindAlertShell(dpy) != q; }, 20);
      }
      return FindMainNow() && Indicator() == online;
    }, 120)) << "never on line; windows " << hvtest::TopLevelTitles(dpy);
    ASSERT_FALSE(child.Exited()) << "hvcal ended going on line with status " << child.status;
  }
  /* File > Exit, and hvcal ended. */
  void ExitHvcal()
  {
    ASSERT_TRUE(FromMenu(main, "File", "", "cmd_exit")) << "no Exit in the File menu";
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not exit";
  }
  /* A click into the sign-in dialog's field (its text, right of what it
  ** shows), then its text erased; false when the field is not shown. */
  bool ClearSignInField(Window signIn, const char *name)
  {
    const Geometry g = editres->GeometryOf(FindWidget(*editres, signIn, name));
    if (!g.mapped) return false;
    ClickAt(g.x + g.width - 40, g.y + g.height / 2);
    usleep(200000);
    Key(XK_End);
    for (int i = 0; i < 40; i++) Key(XK_BackSpace);
    return true;
  }
  /* demo's hvcal started again and signed in to the server field's
  ** off-line entry; the reminder cleared if it rings again. */
  void SignInOffLine()
  {
    child.Start(hvtest::HvcalPath(), dir.path + "/demo", xvfb->Name());
    const Window signIn = hvtest::SignInDialog(dpy, child);
    ASSERT_NE(signIn, 0u) << "no sign-in dialog the second time";
    hvtest::WaitUntilSettled(dpy, signIn);
    ASSERT_TRUE(ClearSignInField(signIn, "combo_server")) << "no server field";
    hvtest::TypeKeys(dpy, "off-line");
    ASSERT_TRUE(ClearSignInField(signIn, "edit_name")) << "no user name field";
    hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
    ASSERT_TRUE(FindMain()) << "no agenda window off line; windows " << hvtest::TopLevelTitles(dpy);
  }
  /* Presses the menu bar's cascade, drags to the item (over the submenu's
  ** cascade first when there is one), lets go there. */
  bool ChooseFromMenu(Window shell, const std::string &cascade, const std::string &submenu, const std::string &item)
  {
    Geometry c = WaitMapped(shell, cascade, "menuBar");
    if (!c.mapped) return false;
    MoveTo(c);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XSync(dpy, False);
    Geometry s, i;
    if (!submenu.empty()) {
      hvtest::WaitFor([&] { return (s = editres->GeometryOf(Find(shell, submenu, "menuBar"))).mapped; }, 20);
      if (!s.mapped) ADD_FAILURE() << "no " << submenu << " in the " << cascade << " menu";
      if (s.mapped) MoveTo(s);
    }
    if (submenu.empty() || s.mapped) {
      hvtest::WaitFor([&] { return (i = editres->GeometryOf(Find(shell, item, "menuBar"))).mapped; }, 20);
      if (!i.mapped) ADD_FAILURE() << "no " << item << " shown";
      if (i.mapped) {
        // along the submenu's row first, so the pointer never leaves it
        if (s.mapped) XTestFakeMotionEvent(dpy, -1, i.x + 10, s.y + s.height / 2, 0);
        MoveTo(i);
      }
    }
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    return i.mapped;
  }
  /* Opens the combo box's list with its arrow and clicks its row (from 0)
  ** of the rows shown. */
  bool ChooseRow(Window shell, const std::string &combo, int row, int shown)
  {
    if (!ClickWidget(shell, "arrow", combo)) return false;
    Geometry list;
    if (!hvtest::WaitFor([&] {
          list = editres->GeometryOf(Find(shell, "list", combo));
          return list.mapped && list.height > 0;
        }, 20))
      return false;
    hvtest::WaitUntilSettled(dpy, shell);
    const int h = list.height / shown;
    ClickAt(list.x + list.width / 2, list.y + row * h + h / 2);
    return Gone(shell, "list", combo);
  }
  /* Replaces the text of the file selection dialog's selection with the
  ** path (typed: digits, small letters and / . - only) and presses Return. */
  bool TypeFileName(Window shell, const std::string &path)
  {
    const Geometry text = WaitMapped(shell, "Text", "CFileSelectDialog");
    if (!text.mapped) return false;
    ClickAt(text.x + text.width / 2, text.y + text.height / 2);
    Key(XK_End);
    for (int i = 0; i < 80; i++) Key(XK_BackSpace);
    hvtest::TypeKeys(dpy, path.c_str());
    Key(XK_Return);
    return true;
  }
  /* The pixels of a part of the screen, one RGB value each, row by row. */
  std::vector<unsigned long> Pixels(const Geometry &g)
  {
    std::vector<unsigned long> out;
    XSync(dpy, False);
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), g.x, g.y, (unsigned)g.width, (unsigned)g.height, AllPlanes,
                              ZPixmap);
    if (!image) return out;
    for (int y = 0; y < g.height; y++)
      for (int x = 0; x < g.width; x++) out.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return out;
  }
  /* The ink of a menu item's label: inside the frame that marks the item of
  ** the keyboard focus and right of a toggle's indicator, its black pixels
  ** (a sensitive label) and its dark and light greys (an etched one). */
  struct LabelInk {
    int black = 0, shadow = 0, light = 0;
  };
  LabelInk InkOfItem(const Geometry &item)
  {
    Geometry inner = item;
    inner.x += 20, inner.y += 3, inner.width -= 23, inner.height -= 6;
    LabelInk ink;
    for (unsigned long p : Pixels(inner)) {
      const unsigned r = (p >> 16) & 0xff, gr = (p >> 8) & 0xff, b = p & 0xff;
      if (r < 0x40 && gr < 0x40 && b < 0x40) ink.black++;
      else if (r < 0xa0 && gr < 0xa0 && b < 0xa0) ink.shadow++;
      else if (r > 0xd8 && gr > 0xd8 && b > 0xd8) ink.light++;
    }
    return ink;
  }
  /* The tops of the time grid's rows: the grid's top, then the rows of its
  ** time column where a row line is drawn (dark pixels, one line per run). */
  std::vector<int> RowLines(const Geometry &grid)
  {
    std::vector<int> lines{0};
    Geometry column = grid;
    column.x += 3;   // left of the labels' text
    column.width = 1;
    const std::vector<unsigned long> p = Pixels(column);
    if (p.empty()) return {};
    for (int y = 2; y < (int)p.size(); y++)
      if ((p[y] & 0xff) < 0x60 && y - lines.back() > 4) lines.push_back(y);
    return lines;
  }
  /* The time column's label between two row lines. */
  std::vector<unsigned long> Label(const Geometry &grid, int top, int bottom)
  {
    Geometry g = grid;
    g.y += top + 1;
    g.height = bottom - top - 1;
    g.width = 60;
    return Pixels(g);
  }
  /* A strip of the screen's pixels, a pixel wide. */
  std::vector<unsigned long> Strip(int x, int y, int height)
  {
    Geometry g;
    g.x = x, g.y = y, g.width = 1, g.height = height;
    return Pixels(g);
  }
  /* Presses at y and holds, moving to y2, until the grid draws its
  ** feedback of the move there (it starts once the press has lasted a
  ** double click's time), then lets go. */
  bool Drag(int x, int y, int y2, int row)
  {
    const std::vector<unsigned long> before = Strip(x, y2 - row / 2 - 4, row + 8);
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XSync(dpy, False);
    int wiggle = 0;
    const bool shown = hvtest::WaitFor([&] {
      XTestFakeMotionEvent(dpy, -1, x + (wiggle++ % 2), y2, 0);
      XSync(dpy, False);
      return Strip(x, y2 - row / 2 - 4, row + 8) != before;
    }, 10);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    return shown;
  }
};

}  // namespace e2e

#endif

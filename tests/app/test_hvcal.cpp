/* hvcal as a program: it starts on the test display, signs in to the
** stand-in server through its dialog, shows its main window, prints its
** preference settings when asked, and ends with code 0 when the window
** manager closes its last window. */
#include <gtest/gtest.h>

// The server's records before the X headers: Xlib defines Status as a macro.
#include "support/calserver_node.h"

#include "dbtest.h"
#include "test_application_env.h"

#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_SharedData.h"
#include "ovicmp.h"

#include "support/hvcal_sign_in.h"

#include <sys/stat.h>

#include <memory>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <stdlib.h>
#include <signal.h>
#include <sys/wait.h>

#ifndef HV_HVCAL
#define HV_HVCAL ""
#endif

namespace {

class HvcalProcess {
public:
  HvcalProcess(const std::string &display, const std::vector<std::string> &args)
  {
    int fds[2];
    if (pipe(fds) != 0) return;
    mPid = fork();
    if (mPid == 0) {
      setenv("DISPLAY", display.c_str(), 1);
      dup2(fds[1], 1);
      close(fds[0]);
      close(fds[1]);
      std::vector<char *> argv;
      std::string program = HV_HVCAL;
      argv.push_back(&program[0]);
      std::vector<std::string> copy = args;
      for (std::string &a : copy) argv.push_back(&a[0]);
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(fds[1]);
    mOut = fds[0];
    fcntl(mOut, F_SETFL, O_NONBLOCK);
  }
  ~HvcalProcess()
  {
    if (mPid > 0 && !mEnded) {
      kill(mPid, SIGKILL);
      waitpid(mPid, nullptr, 0);
    }
    if (mOut >= 0) close(mOut);
  }

  /* Waits (bounded) for the end; the exit status, or -1. */
  int Wait(int tenthsOfSeconds)
  {
    for (int i = 0; i < tenthsOfSeconds && !mEnded; i++) {
      Drain();
      int status = 0;
      if (waitpid(mPid, &status, WNOHANG) == mPid) {
        mEnded = true;
        mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        break;
      }
      usleep(100000);
    }
    Drain();
    return mEnded ? mStatus : -1;
  }
  void Drain()
  {
    char buffer[512];
    ssize_t n;
    while (mOut >= 0 && (n = read(mOut, buffer, sizeof buffer)) > 0) mOutput.append(buffer, static_cast<size_t>(n));
  }
  pid_t Pid() const { return mPid; }
  bool Ended() { return Wait(1) >= 0 || mEnded; }
  std::string mOutput;

private:
  pid_t mPid = -1;
  int mOut = -1;
  bool mEnded = false;
  int mStatus = -1;
};

/* A viewable top-level main window (shell "CWindow"), or 0; its title in
** title when given. */
Window FindMainWindow(Display *display, std::string *title = nullptr, const char *want = nullptr)
{
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count && found == 0; i++) {
    XClassHint hint = {nullptr, nullptr};
    XWindowAttributes attributes;
    if (XGetClassHint(display, children[i], &hint)) {
      if (hint.res_name && std::string(hint.res_name) == "CWindow" &&
          XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
        char *name = nullptr;
        std::string text;
        if (XFetchName(display, children[i], &name) && name) {
          text = name;
          XFree(name);
        }
        // With want, only a window whose title holds it.
        if (!want || text.find(want) != std::string::npos) {
          found = children[i];
          if (title) *title = text;
        }
      }
      if (hint.res_name) XFree(hint.res_name);
      if (hint.res_class) XFree(hint.res_class);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

/* The window's pixels, empty when they cannot be read. */
std::string PixelsOf(Display *display, Window window, int &width, int &height)
{
  XWindowAttributes at;
  if (!XGetWindowAttributes(display, window, &at)) return "";
  XImage *image = XGetImage(display, window, 0, 0, at.width, at.height, AllPlanes, ZPixmap);
  if (!image) return "";
  width = at.width;
  height = at.height;
  std::string rgb;
  rgb.reserve(static_cast<size_t>(width) * height * 3);
  for (int row = 0; row < height; row++)
    for (int col = 0; col < width; col++) {
      unsigned long p = XGetPixel(image, col, row);
      rgb += static_cast<char>((p & image->red_mask) >> 16);
      rgb += static_cast<char>((p & image->green_mask) >> 8);
      rgb += static_cast<char>(p & image->blue_mask);
    }
  XDestroyImage(image);
  return rgb;
}

/* Waits (bounded) until the window's picture stops changing, then saves it
** as HV_SCREENSHOT_DIR/name.ppm (and .png) when the variable is set. */
void ScreenshotOf(Display *display, Window window, const char *name)
{
  int width = 0, height = 0;
  std::string last = PixelsOf(display, window, width, height), now;
  for (int i = 0; i < 50; i++) {
    usleep(100000);
    now = PixelsOf(display, window, width, height);
    if (!now.empty() && now == last) break;
    last = now;
  }
  const char *dir = getenv("HV_SCREENSHOT_DIR");
  if (!dir || !*dir || now.empty()) return;
  std::string ppm = std::string(dir) + "/" + name + ".ppm";
  if (FILE *f = fopen(ppm.c_str(), "wb")) {
    fprintf(f, "P6\n%d %d\n255\n", width, height);
    fwrite(now.data(), 1, now.size(), f);
    fclose(f);
    std::string command = "convert '" + ppm + "' '" + std::string(dir) + "/" + name + ".png' 2>/dev/null";
    if (system(command.c_str()) != 0) return;
  }
}

void SendDeleteWindow(Display *display, Window window)
{
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

class HvcalTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    if (std::string(HV_HVCAL).empty()) GTEST_SKIP() << "hvcal is not built";
    ASSERT_FALSE(mServer.Name().empty()) << "no X server";
    mDisplay = XOpenDisplay(mServer.Name().c_str());
    ASSERT_NE(mDisplay, nullptr);
    XSetErrorHandler(hvtest::IgnoreXErrors);
    const std::string dir = mHome.Dir() + "/server";
    mkdir(dir.c_str(), 0700);
    std::string seed =
        "[node]\nid = 12\nname = demo\n[user demo]\nitem = 300\npassword = demo\nsurname = User\ntimezone = 2\n"
        "[user carol]\nitem = 301\npassword = singer\nsurname = King\ngiven = Carol\n"
        "[resource room1]\nitem = 400\nname = Room 1\ncapacity = 12\n";
    // A meeting on every day of this week.
    for (int day = 1; day <= 7; day++)
      seed += "[entry e" + std::to_string(day) + "]\nowner = demo\nday = " + std::to_string(day) +
              "\nstart = 10:00\nduration = 60\ntitle = Seeded " + std::to_string(day) + "\n";
    mNode.reset(new hvtest::CalServerNode(dir, seed.c_str()));
    if (!mNode->running) GTEST_SKIP() << "no stand-in server on this host's name";
    hvtest::WriteSignInProfile(mHome.Dir(), mNode->profilePath, mNode->host);
  }
  void TearDown() override
  {
    if (mDisplay != nullptr) XCloseDisplay(mDisplay);
  }
  /* Closes the main windows (the agenda and the in-tray) one by one. */
  void CloseMainWindows(HvcalProcess &program)
  {
    for (int i = 0; i < 300 && !program.Ended(); i++) {
      Window w = FindMainWindow(mDisplay);
      if (w == 0) break;
      SendDeleteWindow(mDisplay, w);
      for (int j = 0; j < 50 && FindMainWindow(mDisplay) == w && !program.Ended(); j++) usleep(100000);
    }
  }
  /* Signs in as demo when the dialog shows, then waits for the main window. */
  Window WaitForWindow(HvcalProcess &program, std::string *title = nullptr, const char *want = nullptr)
  {
    Window dialog = 0;
    for (int i = 0; i < 300 && dialog == 0; i++) {
      dialog = hvtest::FindTopLevel(mDisplay, "Harvelin Calendar Sign-In");
      if (dialog == 0 && program.Ended()) return 0;
      if (dialog == 0) usleep(100000);
    }
    if (dialog == 0) return 0;
    hvtest::SignInThroughDialog(mDisplay, dialog, "demo", "demo");
    for (int i = 0; i < 300; i++) {
      if (Window w = FindMainWindow(mDisplay, title, want)) return w;
      if (program.Ended()) return 0;
      usleep(100000);
    }
    return 0;
  }
  TempHome mHome;
  std::unique_ptr<hvtest::CalServerNode> mNode;
  PrivateXvfb mServer{"1280x1024x24"};
  Display *mDisplay = nullptr;
};

}  // namespace

TEST_F(HvcalTest, ClosingTheLastWindowEndsTheProgramWithCodeZero)
{
  HvcalProcess program(mServer.Name(), {});
  Window window = WaitForWindow(program);
  ASSERT_NE(window, 0u) << "no main window; output: " << program.mOutput;
  CloseMainWindows(program);
  EXPECT_EQ(program.Wait(300), 0) << program.mOutput;
  XSync(mDisplay, False);
  EXPECT_EQ(FindMainWindow(mDisplay), 0u);
}

TEST_F(HvcalTest, SigningInOpensTheAgendaWindowOfTheUser)
{
  HvcalProcess program(mServer.Name(), {});
  std::string title;
  Window window = WaitForWindow(program, &title);
  ASSERT_NE(window, 0u) << "no main window; output: " << program.mOutput;
  // The in-tray opens beside the agenda: the agenda is the window named after the user.
  hvtest::WaitFor([&] { return (window = FindMainWindow(mDisplay, &title, "User")) != 0; }, 60);
  ASSERT_NE(window, 0u) << title;
  // The agenda's caption, set once its frame is made: the user's name and the day shown.
  for (int i = 0; i < 100 && title.find("User") == std::string::npos; i++) {
    usleep(100000);
    char *name = nullptr;
    if (XFetchName(mDisplay, window, &name) && name) {
      title = name;
      XFree(name);
    }
  }
  EXPECT_NE(title.find("User"), std::string::npos) << title;
  EXPECT_NE(title, "Harvelin Calendar");
  ScreenshotOf(mDisplay, window, "hvcal_agenda");
  CloseMainWindows(program);
  EXPECT_EQ(program.Wait(300), 0) << program.mOutput;
}

TEST_F(HvcalTest, ThePreferenceSettingsArePrintedWhenAskedFor)
{
  HvcalProcess program(mServer.Name(), {"-xrm", "HarvelinCalendar.preferences.debugPreferences: True"});
  Window window = WaitForWindow(program);
  ASSERT_NE(window, 0u);
  CloseMainWindows(program);
  ASSERT_EQ(program.Wait(300), 0);
  EXPECT_NE(program.mOutput.find(" Using the following preference settings:\n"
                                 "    useSmallIcons       = True\n"),
            std::string::npos)
      << program.mOutput;
  EXPECT_NE(program.mOutput.find("    smallIconButtonSize = 30\n"), std::string::npos);
}

TEST_F(HvcalTest, TheExitKeyOfTheMenuBarEndsTheProgramWithCodeZero)
{
  HvcalProcess program(mServer.Name(), {});
  Window window = WaitForWindow(program);
  ASSERT_NE(window, 0u) << "no main window; output: " << program.mOutput;
  // The pointer over the window gives it the keys (no window manager);
  // Alt+Q is the key of the File menu's Exit.
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(mDisplay, window, DefaultRootWindow(mDisplay), 200, 200, &x, &y, &child);
  XTestFakeMotionEvent(mDisplay, DefaultScreen(mDisplay), x, y, CurrentTime);
  KeyCode alt = XKeysymToKeycode(mDisplay, XK_Alt_L);
  KeyCode q = XKeysymToKeycode(mDisplay, XK_q);
  XTestFakeKeyEvent(mDisplay, alt, True, CurrentTime);
  XTestFakeKeyEvent(mDisplay, q, True, CurrentTime);
  XTestFakeKeyEvent(mDisplay, q, False, CurrentTime);
  XTestFakeKeyEvent(mDisplay, alt, False, CurrentTime);
  XFlush(mDisplay);
  EXPECT_EQ(program.Wait(300), 0) << program.mOutput;
}

namespace {

/* Presses and releases the key of the keysym, with the modifier key held
** when one is given. */
void Key(Display *display, KeySym key, KeySym modifier = NoSymbol)
{
  KeyCode held = modifier != NoSymbol ? XKeysymToKeycode(display, modifier) : 0;
  KeyCode code = XKeysymToKeycode(display, key);
  if (held) XTestFakeKeyEvent(display, held, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (held) XTestFakeKeyEvent(display, held, False, CurrentTime);
  XSync(display, False);
}

void PointerInto(Display *display, Window window, int x, int y)
{
  int rx = 0, ry = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rx, &ry, &child);
  XTestFakeMotionEvent(display, DefaultScreen(display), rx, ry, CurrentTime);
  XSync(display, False);
}

/* The colour of the window's pixel as 0xRRGGBB. */
unsigned long PixelAt(Display *display, Window window, int x, int y)
{
  XImage *image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0xFFFFFF;
  unsigned long p = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return p & 0xFFFFFF;
}

/* The green a meeting of the agenda is drawn in. */
bool IsEntryColour(unsigned long rgb)
{
  return ((rgb >> 8) & 0xFF) > 0xC0 && ((rgb >> 16) & 0xFF) < 0x40 && (rgb & 0xFF) < 0x40;
}

/* A viewable top-level window other than the one given and the in-tray
** (which opens beside the agenda), or 0. */
Window OtherTopLevel(Display *display, Window besides)
{
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; i++) {
    XWindowAttributes at;
    char *name = nullptr;
    if (children[i] != besides && XGetWindowAttributes(display, children[i], &at) && at.map_state == IsViewable &&
        !at.override_redirect && XFetchName(display, children[i], &name) && name) {
      if (strcmp(name, "In-tray") != 0) found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

TEST_F(HvcalTest, ANewMeetingIsScheduledThroughTheEventWindowAndReadBack)
{
  const time_t started = time(nullptr);
  HvcalProcess program(mServer.Name(), {});
  Window agenda = WaitForWindow(program);
  ASSERT_NE(agenda, 0u) << "no main window; output: " << program.mOutput;
  hvtest::WaitUntilSettled(mDisplay, agenda);
  ASSERT_FALSE(IsEntryColour(PixelAt(mDisplay, agenda, 400, 612))) << "the 1:00 pm row is not empty";
  // A double click on the empty 12:00 pm slot of today; again when no
  // window came of it (a loaded machine: the agenda still drawing took it)
  Window editor = 0;
  for (int attempt = 0; attempt < 3 && editor == 0; attempt++) {
    hvtest::DoubleClickIn(mDisplay, agenda, 400, 543);
    hvtest::WaitFor([&] { return (editor = OtherTopLevel(mDisplay, agenda)) != 0; }, 20);
  }
  ASSERT_NE(editor, 0u) << "no event window; output: " << program.mOutput;
  hvtest::WaitUntilSettled(mDisplay, editor);
  // The subject typed; the start an hour later with its spin (the hours
  // field holds the cursor).
  // The cursor at the end of the "Untitled" the new entry starts with,
  // taken away a character at a time.
  hvtest::ClickIn(mDisplay, editor, 430, 99);
  for (int i = 0; i < 12; i++) Key(mDisplay, XK_BackSpace);
  hvtest::TypeKeys(mDisplay, "budget review");
  hvtest::ClickIn(mDisplay, editor, 348, 165);
  hvtest::ClickIn(mDisplay, editor, 324, 165);
  hvtest::ClickIn(mDisplay, editor, 411, 167);
  // King added by name on the attendee page.
  hvtest::ClickIn(mDisplay, editor, 258, 329);
  hvtest::TypeKeys(mDisplay, "king");
  Key(mDisplay, XK_Return);
  // The look-up runs in the key's own callback: hvcal takes the click
  // below only after it, in the order the server gave the events.
  // The tool bar's Room/Res.: the free room taken with OK.
  hvtest::ClickIn(mDisplay, editor, 197, 55);
  Window rooms = 0;
  hvtest::WaitFor([&] { return (rooms = hvtest::FindTopLevel(mDisplay, "Available Resources")) != 0; }, 60);
  ASSERT_NE(rooms, 0u) << "no rooms dialog; output: " << program.mOutput;
  hvtest::WaitUntilSettled(mDisplay, rooms);
  ScreenshotOf(mDisplay, rooms, "hvcal_available_rooms");
  hvtest::ClickIn(mDisplay, rooms, 76, 275);
  // Schedule is clicked only once the modal rooms dialog has gone.
  ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(mDisplay, "Available Resources") == 0; }, 60))
      << "the rooms dialog stays; output: " << program.mOutput;
  hvtest::WaitUntilSettled(mDisplay, editor);
  ScreenshotOf(mDisplay, editor, "hvcal_event_window_new_meeting");
  hvtest::ClickIn(mDisplay, editor, 72, 55);   // Schedule
  // Asked whether to mail the attendees: Yes (the default) opens the mail
  // dialog, which Escape cancels.
  // From 1:00 pm on the meeting of today has passed: hvcal warns first (a
  // dialog titled by its kind, its OK the default) and sends on after the OK.
  Window question = 0, warning = 0;
  hvtest::WaitFor([&] {
    if ((question = hvtest::FindTopLevel(mDisplay, "New Meeting")) != 0) return true;
    if (!warning && (warning = hvtest::FindAlertShell(mDisplay)) != 0) {
      hvtest::WaitUntilSettled(mDisplay, warning);
      PointerInto(mDisplay, warning, 20, 20);
      Key(mDisplay, XK_Return);
    }
    return false;
  }, 60);
  if (!question) ScreenshotOf(mDisplay, DefaultRootWindow(mDisplay), "hvcal_no_mail_question");
  ASSERT_NE(question, 0u) << "no mail question; shown: " << hvtest::TopLevelTitles(mDisplay)
                          << "; output: " << program.mOutput;
  hvtest::WaitUntilSettled(mDisplay, question);
  PointerInto(mDisplay, question, 20, 20);
  Key(mDisplay, XK_Return);
  Window mail = 0;
  hvtest::WaitFor([&] { return (mail = hvtest::FindTopLevel(mDisplay, "Mail Message")) != 0; }, 60);
  ASSERT_NE(mail, 0u) << "no mail dialog; output: " << program.mOutput;
  hvtest::WaitUntilSettled(mDisplay, mail);
  ScreenshotOf(mDisplay, mail, "hvcal_mail_after_schedule");
  PointerInto(mDisplay, mail, 300, 300);
  Key(mDisplay, XK_Escape);
  hvtest::WaitFor([&] { return OtherTopLevel(mDisplay, agenda) == 0; }, 60);
  EXPECT_EQ(OtherTopLevel(mDisplay, agenda), 0u) << "the event window stays open";
  ScreenshotOf(mDisplay, agenda, "hvcal_agenda_after_schedule");
  // The agenda shows the meeting in its 1:00 pm row, which was empty.
  EXPECT_TRUE(IsEntryColour(PixelAt(mDisplay, agenda, 400, 612))) << "no entry at 1:00 pm";

  // A second session on the server reads the meeting back.
  CMotifProfile profile(mNode->profilePath.c_str());
  TestDatabase other(&profile);
  VRX_String none, node12("12");
  other.HostConnect(mNode->host.c_str(), none, 0);
  other.ConnectToNode(node12);
  OVIAPI_xItemId demo = {300, 12}, carol = {301, 12}, room = {400, 12};
  other.Login(demo, "demo");
  other.BuildTimeZones();
  // The day hvcal opened on, also when the test ran past midnight.
  const U32 elapsed = static_cast<U32>((time(nullptr) - started) / 60);
  U32 today = (MV_FastGetCurrentHostLocalTime() - elapsed) / 1440 * 1440;
  U32 start = LocalToUTC(today + 13 * 60);
  HLIST who = nullptr, found = nullptr;
  ItemListCreate(&who);
  MV_ListAddLast(who, &demo, nullptr);
  other.GetSharedData()->DownloadConflictingEvents(who, start + 1, start + 29, &found);
  MV_ListDestroy(&who);
  ASSERT_NE(found, nullptr);
  std::vector<std::string> titles;
  std::vector<U16> attendees;
  OVIAPI_xEvInstAttId id;
  VRX_Event *event = nullptr;
  for (ERRCODE rc = MV_ListGetFirst(found, &id, &event); rc == MV_OK; rc = MV_ListGetNext(found, &id, &event)) {
    OVIAPI_Event record;
    OVIAPI_EventInstance instance;
    event->Get(&record, &instance, nullptr);
    titles.push_back(record.EventTitle);
    EXPECT_EQ(instance.StartTime, start);
    EXPECT_EQ(instance.Duration, 30u);
    HLIST atts = nullptr;
    event->GetAttendeeList(*other.GetSharedData(), &atts);
    OVIAPI_xEvInstAttId a;
    for (ERRCODE w = atts ? MV_ListGetFirst(atts, &a, nullptr) : MV_LIST_EEND; w == MV_OK;
         w = MV_ListGetNext(atts, &a, nullptr))
      attendees.push_back(a.xItemId.ItemId);
    if (atts) MV_ListDestroy(&atts);
  }
  MV_ListDestroy(&found);
  EXPECT_EQ(titles, std::vector<std::string>({"budget review"}));
  std::sort(attendees.begin(), attendees.end());
  EXPECT_EQ(attendees, std::vector<U16>({demo.ItemId, carol.ItemId, room.ItemId}));
  other.HostDisconnect();

  // The last of the main windows closed ends the program.
  if (Window intray = hvtest::FindTopLevel(mDisplay, "In-tray")) SendDeleteWindow(mDisplay, intray);
  SendDeleteWindow(mDisplay, agenda);
  EXPECT_EQ(program.Wait(300), 0) << program.mOutput;
}

namespace {

/* The middle of a push button of a print dialog's bottom row, placed from
** left to right hundredths of the width, 10 pixels above the bottom. */
void ClickBottomButton(Display *display, Window dialog, int left, int right)
{
  XWindowAttributes at;
  XGetWindowAttributes(display, dialog, &at);
  hvtest::ClickIn(display, dialog, at.width * (left + right) / 200, at.height - 10 - 15);
}

Window WaitForTopLevel(Display *display, const char *title)
{
  Window w = 0;
  for (int i = 0; i < 100 && !(w = hvtest::FindTopLevel(display, title)); i++) usleep(100000);
  return w;
}

}  // namespace

TEST_F(HvcalTest, FilePrintOpensThePrintDialogAndAFileConfigurationAsksForTheFileInTheAgendaAndTheIntray)
{
  const std::string profile = mHome.Dir() + "/.HarvelinCalendar/profile";
  std::ofstream(profile, std::ios::app) << "[CONFIG]\nPR_CONFIG = 4172\n";
  HvcalProcess program(mServer.Name(), {});
  std::string title;
  Window agenda = WaitForWindow(program, &title, "User");
  ASSERT_NE(agenda, 0u) << "no agenda window; output: " << program.mOutput;
  hvtest::WaitUntilSettled(mDisplay, agenda);
  // Alt+P, the key of the File menu's Print..., in the agenda (the in-tray
  // opens over it: no window manager places them).
  XRaiseWindow(mDisplay, agenda);
  XSync(mDisplay, False);
  PointerInto(mDisplay, agenda, 200, 200);
  Key(mDisplay, XK_p, XK_Alt_L);
  Window print = WaitForTopLevel(mDisplay, "Print Dialog");
  ASSERT_NE(print, 0u) << "no print dialog; output: " << program.mOutput;
  hvtest::WaitUntilSettled(mDisplay, print);
  ScreenshotOf(mDisplay, print, "hvcal_print_dialog");
  // OK on "File(Letter)": the file is asked for first.
  ClickBottomButton(mDisplay, print, 74, 97);
  Window file = WaitForTopLevel(mDisplay, "Select File");
  ASSERT_NE(file, 0u) << "no file choice; output: " << program.mOutput;
  hvtest::WaitUntilSettled(mDisplay, file);
  ScreenshotOf(mDisplay, file, "hvcal_print_to_file");
  // Its Cancel leaves the print dialog open; the print dialog's Cancel closes it.
  ClickBottomButton(mDisplay, file, 52, 76);
  for (int i = 0; i < 100 && hvtest::FindTopLevel(mDisplay, "Select File"); i++) usleep(100000);
  EXPECT_EQ(hvtest::FindTopLevel(mDisplay, "Select File"), 0u);
  EXPECT_NE(hvtest::FindTopLevel(mDisplay, "Print Dialog"), 0u);
  ClickBottomButton(mDisplay, print, 50, 73);
  for (int i = 0; i < 100 && hvtest::FindTopLevel(mDisplay, "Print Dialog"); i++) usleep(100000);
  EXPECT_EQ(hvtest::FindTopLevel(mDisplay, "Print Dialog"), 0u);
  // What the dialog showed is current: both ids in the profile.
  std::ifstream in(profile);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("PR_LAYOUT = 21040"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("PR_CONFIG = 4172"), std::string::npos);
  // The in-tray prints through the same dialog.
  Window intray = hvtest::FindTopLevel(mDisplay, "In-tray");
  ASSERT_NE(intray, 0u);
  XRaiseWindow(mDisplay, intray);
  XSync(mDisplay, False);
  PointerInto(mDisplay, intray, 100, 150);
  Key(mDisplay, XK_p, XK_Alt_L);
  print = WaitForTopLevel(mDisplay, "Print Dialog");
  ASSERT_NE(print, 0u) << "no print dialog for the in-tray; output: " << program.mOutput;
  hvtest::WaitUntilSettled(mDisplay, print);
  ClickBottomButton(mDisplay, print, 50, 73);
  for (int i = 0; i < 100 && hvtest::FindTopLevel(mDisplay, "Print Dialog"); i++) usleep(100000);
  EXPECT_EQ(hvtest::FindTopLevel(mDisplay, "Print Dialog"), 0u);
  CloseMainWindows(program);
  EXPECT_EQ(program.Wait(300), 0) << program.mOutput;
}

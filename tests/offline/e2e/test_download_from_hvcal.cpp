/* The download in the running hvcal: demo signed in on line with no
** off-line store chooses File > Go Off-line, accepts the download, watches
** the download window fill the store in idle time and ends up off line on
** it, with the same week in the agenda as on line; started again with the
** same home, hvcal signs in off line on that store and shows the week.
** Driven through the X server only (XTest, widgets by name through
** Editres). */
#include "hvcal_offline_fixture.h"

#include <time.h>

#include "lsaddjournal.h"
#include "lststore.h"
#include "oviapi28.h"

namespace {

class DownloadFromHvcal : public HvcalOffline {
protected:
  /* The viewable top-level windows. */
  std::vector<Window> TopLevels()
  {
    Window root = DefaultRootWindow(dpy), parent = 0, *children = nullptr;
    unsigned count = 0;
    std::vector<Window> out;
    if (XQueryTree(dpy, root, &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count; i++) {
        XWindowAttributes at;
        if (XGetWindowAttributes(dpy, children[i], &at) && at.map_state == IsViewable) out.push_back(children[i]);
      }
      if (children) XFree(children);
    }
    return out;
  }
  /* Waits for the widget in any window of hvcal (its main windows are
  ** closed while it switches); main becomes the window it was found in. */
  bool Shown(const std::string &name, const std::string &under, int seconds)
  {
    return hvtest::WaitFor([&] {
      if (child.Exited()) return true;
      for (Window w : TopLevels()) {
        e2e::RemoteWidget found = e2e::FindWidget(*editres, w, name, under);
        if (found.path.empty()) continue;
        const e2e::Geometry g = editres->GeometryOf(found);
        if (g.ok && g.mapped && g.width > 0) {
          main = w;
          return true;
        }
      }
      return false;
    }, seconds) && !child.Exited();
  }
  /* The pixels of the week's drawing, empty when it is not shown. */
  std::vector<unsigned long> Week()
  {
    std::vector<unsigned long> out;
    const e2e::Geometry g = editres->GeometryOf(Find("drawing_a", "weekViewForm"));
    if (!g.mapped || g.width <= 0) return out;
    XSync(dpy, False);
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), g.x, g.y, (unsigned)g.width, (unsigned)g.height, AllPlanes,
                              ZPixmap);
    if (!image) return out;
    for (int y = 0; y < g.height; y++)
      for (int x = 0; x < g.width; x++) out.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return out;
  }
};

TEST_F(DownloadFromHvcal, GoingOfflineWithoutAStoreDownloadsTheAgendaAndWorksOnIt)
{
  // this week's meetings, today at ten and at two (UTC minutes since 1991)
  const U32 today = (U32)((time(nullptr) - 662688000) / 86400) * 1440;
  const OVIAPI_xEvendId review = NewMeeting("Review", today + 600, false);
  const OVIAPI_xEvendId planning = NewMeeting("Planning", today + 840, true);
  ASSERT_FALSE(hooks->FileExists(hooks->Path("OfflineData").c_str()));
  // the journal an earlier upload left: an event created, its off-line number and its host event
  const std::string journal = hooks->Path("OfflineData") + ".upload";
  {
    LST_JournalRecord made;
    made.kind = LST_JOURNAL_EVENT_MADE;
    made.offline = 3201959826u;
    made.offlineNode = 12;
    made.host = review.EventId;
    made.hostNode = review.NodeId;
    unsigned char bytes[LST_JOURNAL_RECORD_SIZE];
    LST_JournalPack(made, bytes);
    std::ofstream(journal, std::ios::binary).write(reinterpret_cast<const char *>(bytes), sizeof bytes);
  }

  StartSignedIn();
  if (HasFatalFailure()) return;
  if (WaitMapped("btn_clear", "", 10).mapped) Click("btn_clear", "");
  hvtest::WaitUntilSettled(dpy, main);
  std::vector<unsigned long> online, onlineWeek;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !(online = Indicator()).empty(); }, 30)) << "no connection indicator";
  onlineWeek = Week();
  Shot("e2e_download_online_week");

  ASSERT_TRUE(FromFileMenu("cmd_workOffline")) << "no Go Off-line in the File menu";
  // "There is currently no Off-line database... download?" Yes
  // hvcal's main windows are closed while it switches, so the question's
  // shell is found by its title, its kind, and its Yes (the left button, at the
  // middle of the left half of the button row) clicked there.
  Window offer = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (offer = hvtest::FindAlertShell(dpy)) != 0; }, 60))
      << "no download offer; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_NE(offer, 0u);
  hvtest::WaitUntilSettled(dpy, offer);
  Shot("e2e_download_offer");
  XWindowAttributes at;
  ASSERT_TRUE(XGetWindowAttributes(dpy, offer, &at));
  hvtest::ClickIn(dpy, offer, at.width * 143 / 450, at.height - 30);
  // the download window while it works; it may be done already
  if (hvtest::WaitFor([&] { return child.Exited() || hvtest::FindTopLevel(dpy, "Download Status") != 0; }, 20))
    Shot("e2e_download_window");

  ASSERT_TRUE(hvtest::WaitFor([&] {
    if (child.Exited()) return true;
    if (!FindMain()) return false;
    const std::vector<unsigned long> now = Indicator();
    return !now.empty() && now != online;
  }, 120)) << "never off line; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  EXPECT_FALSE(editres->GeometryOf(Find("btn1", "CAlert")).mapped) << "a question or an error after the download";
  hvtest::WaitUntilSettled(dpy, main);
  Shot("e2e_download_offline_week");
  if (!onlineWeek.empty()) {
    std::vector<unsigned long> offlineWeek;
    hvtest::WaitFor([&] { return (offlineWeek = Week()) == onlineWeek; }, 30);
    EXPECT_TRUE(offlineWeek == onlineWeek) << "the week looks different off line";
  }

  // the store holds both meetings
  BaseAccess *ba = nullptr;
  ASSERT_EQ(ConnectToLst(&ba, 0x80000001, nullptr, nullptr, hooks->Path("OfflineData").c_str(),
                         hooks->Path("OfflineIndex").c_str()),
            0u);
  OVIAPI_Event e;
  EXPECT_EQ(LST_EventRecGetById(ba, &review, &e), 0u);
  EXPECT_STREQ(e.EventTitle, "Review");
  EXPECT_EQ(LST_EventRecGetById(ba, &planning, &e), 0u);
  DisconnectFromLst(&ba);
  EXPECT_FALSE(hooks->FileExists(journal.c_str())) << "the add journal outlived the store it belonged to";

  // hvcal started again with the same home signs in off line on that store
  // and shows the same week.
  const std::vector<unsigned long> offlineIndicator = Indicator();
  ASSERT_TRUE(FromFileMenu("cmd_exit")) << "no Exit in the File menu";
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60))
      << "hvcal did not exit; windows " << hvtest::TopLevelTitles(dpy);
  child.Start(hvtest::HvcalPath(), home, xvfb->Name());
  const Window signIn = hvtest::SignInDialog(dpy, child);
  ASSERT_NE(signIn, 0u) << "no sign-in dialog the second time";
  hvtest::WaitUntilSettled(dpy, signIn);
  // A field's text removed as a person would: the caret at its end, then
  // backspaces.
  auto clear = [&](const char *name) {
    const e2e::Geometry g = editres->GeometryOf(e2e::FindWidget(*editres, signIn, name));
    if (!g.mapped) return false;
    XTestFakeMotionEvent(dpy, -1, g.x + g.width - 40, g.y + g.height / 2, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    usleep(200000);
    PressKey(XK_End);
    for (int i = 0; i < 40; i++) PressKey(XK_BackSpace);
    return true;
  };
  ASSERT_TRUE(clear("combo_server")) << "no server field";
  hvtest::TypeKeys(dpy, "off-line");   // the off-line entry, in any case
  ASSERT_TRUE(clear("edit_name")) << "no user name field";
  Shot("e2e_download_second_sign_in");
  hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
  ASSERT_TRUE(FindMain()) << "no agenda window off line; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || Indicator() == offlineIndicator; }, 60))
      << "not off line after the second start";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  hvtest::WaitUntilSettled(dpy, main);
  Shot("e2e_download_second_start_week");
  if (!onlineWeek.empty()) {
    std::vector<unsigned long> week;
    hvtest::WaitFor([&] { return (week = Week()) == onlineWeek; }, 30);
    EXPECT_TRUE(week == onlineWeek) << "the week looks different after the second start";
  }
}

}  // namespace

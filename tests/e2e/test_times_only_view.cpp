/* alice in her running hvcal, with demo's right to see his entries' times
** only: his agenda opened, one of his entries selected and copied, then a
** download for off-line work; what leaves hvcal (the selections, the
** store's files once it ended) is read back and holds none of his titles. */
// The server headers first: Xlib defines Status as a macro.
#include "e2e/owned_entries.h"
#include "e2e/local_store_session.h"
#include "apirights.h"

#include "e2e/demo_node_fixture.h"

#include <X11/Xatom.h>
#include <dirent.h>

#include <algorithm>
#include <set>
#include <vector>

namespace times_only_view_tests {

/* The titles of demo's events in the seed that alice does not attend (the
** title is the section's name when none is given). */
std::set<std::string> DemosOthersTitles(const std::string &seed)
{
  std::set<std::string> out;
  std::istringstream in(seed);
  std::string line, name, owner, title, attendees;
  bool entry = false;
  auto flush = [&] {
    if (entry && owner == "demo" && (" " + attendees + " ").find(" alice ") == std::string::npos)
      out.insert(title.empty() ? name : title);
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') {
      flush();
      entry = line.rfind("[entry ", 0) == 0;
      name = entry ? line.substr(7, line.find(']') - 7) : "";
      owner = title = attendees = "";
      continue;
    }
    const size_t eq = line.find(" = ");
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 3);
    if (key == "owner") owner = value;
    if (key == "title") title = value;
    if (key == "attendees") attendees = value;
  }
  flush();
  return out;
}

/* How many of the seed's entries demo owns. */
size_t DemosEntries(const std::string &seed)
{
  std::istringstream in(seed);
  std::string line;
  size_t count = 0;
  bool entry = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') entry = line.rfind("[entry ", 0) == 0;
    else if (entry && line == "owner = demo") count++;
  }
  return count;
}

/* The bytes of the files of the directory whose names start with prefix. */
std::string FilesBytes(const std::string &dir, const std::string &prefix)
{
  std::string out;
  DIR *d = opendir(dir.c_str());
  if (!d) return out;
  while (dirent *e = readdir(d))
    if (std::string(e->d_name).rfind(prefix, 0) == 0) out += e2e::SeedText(dir + "/" + e->d_name);
  closedir(d);
  return out;
}

std::string Scrambled(std::string s)
{
  for (char &c : s) c = static_cast<char>(c ^ 0xA5);
  return s;
}

class TimesOnlyView : public e2e::DemoNodeFixture {
protected:
  TimesOnlyView() { screen = "1920x1080x24"; }

  /* demo's right to alice over his agenda: the times only of every level. */
  bool GrantTimesOnly()
  {
    BaseAccess *ba = nullptr;
    U16 node = 12;
    if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server->profilePath.c_str(), "MVSCHED", nullptr) != 0)
      return false;
    OVIAPI_xItemId demo = {300, 12};
    OVIAPI_ItemSecurity right;
    memset(&right, 0, sizeof right);
    right.Key.xGrantor = demo;
    right.Key.xGrantee = OVIAPI_xItemId{301, 12};
    right.Key.Type = 1;
    right.Field1 = 0x55;
    const bool ok = SchedBaseOpenForItem(ba, &demo, "demo", 0) == 0 && SecurityCreate(ba, 0, &right) == 0;
    SchedBaseClose(&ba);
    return ok;
  }
  /* The selection's text as another program reads it (STRING); empty when
  ** its owner refuses or nobody answers. */
  std::string SelectionText(const char *selection)
  {
    const Window me = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    const Atom prop = XInternAtom(dpy, "HV_TEST_SELECTION", False);
    XConvertSelection(dpy, XInternAtom(dpy, selection, False), XA_STRING, prop, me, CurrentTime);
    XFlush(dpy);
    std::string text;
    bool answered = false;
    hvtest::WaitFor([&] {
      XEvent ev;
      while (XCheckTypedWindowEvent(dpy, me, SelectionNotify, &ev)) {
        answered = true;
        if (ev.xselection.property == None) return true;
        Atom type = 0;
        int format = 0;
        unsigned long n = 0, left = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(dpy, me, prop, 0, 1 << 20, True, AnyPropertyType, &type, &format, &n, &left, &data) ==
                Success && data != nullptr) {
          text.assign(reinterpret_cast<char *>(data), n);
          XFree(data);
        }
      }
      return answered;
    }, 20);
    XDestroyWindow(dpy, me);
    return text;
  }
  /* A coloured pixel inside the week grid's last day column (the Friday's):
  ** entries are drawn in colours, the empty grid in white and greys. */
  bool EntryInLastColumn(const e2e::Geometry &grid, int &x, int &y)
  {
    const int width = grid.width / 8, left = grid.x + grid.width - width - 4;
    if (width <= 0 || grid.height <= 0) return false;
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), left, grid.y, static_cast<unsigned>(width),
                              static_cast<unsigned>(grid.height), AllPlanes, ZPixmap);
    if (!image) return false;
    std::vector<int> rows;
    for (int j = 0; j < grid.height; j++)
      for (int i = width / 4; i < width * 3 / 4; i++) {
        const unsigned long p = XGetPixel(image, i, j);
        const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        if (std::max({r, g, b}) - std::min({r, g, b}) > 0x40) {
          rows.push_back(j);
          break;
        }
      }
    XDestroyImage(image);
    if (rows.size() < 6) return false;
    x = left + width / 2;
    y = grid.y + rows[rows.size() / 2];
    return true;
  }
};

/* Times only: the entry selected gives another program no text (neither
** the primary selection nor, after Edit > Copy, the clipboard); the store
** the download wrote holds his entries' times and none of his titles, in
** plain or scrambled form, and no count of attendees: hvcal itself keeps
** the titles out of both, the count only the server takes out. */
TEST_F(TimesOnlyView, AliceSeesDemosTimesOnlyAndNoTitleLeavesHvcal)
{
  const std::string seed = e2e::SeedText(HV_SOURCE_DIR "/platform/calserver/demo.ini");
  const std::set<std::string> titles = DemosOthersTitles(seed);
  ASSERT_TRUE(titles.count("Friday demo")) << "the seed's titles";
  ASSERT_TRUE(GrantTimesOnly()) << "no right on the server";
  // the people the download takes: demo and alice
  SignInUser("alice", child, main, "[OFFLINEITEMS]\ngrpCount = 2\nUser1 = 300:12\nUser2 = 301:12\n");
  if (HasFatalFailure()) return;

  // demo's agenda, opened by name from the tool bar, its week
  const std::vector<Window> windows = hvtest::MainWindows(dpy);
  ASSERT_TRUE(ClickWidget(main, "Agenda", "MainToolbar"));
  ASSERT_TRUE(EnterName(main, "COpenAgenda", "demo")) << "no chooser of whose agenda";
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "COpenAgenda"));
  Window his = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (Window w : hvtest::MainWindows(dpy))
      if (std::find(windows.begin(), windows.end(), w) == windows.end()) his = w;
    return his != 0;
  }, 30)) << "no agenda window of demo's";
  // tall enough that the week's grid shows the Friday demo at 15:00
  XMoveResizeWindow(dpy, his, 960, 0, 960, 1060);
  XRaiseWindow(dpy, his);
  XSync(dpy, False);
  hvtest::WaitUntilSettled(dpy, his);
  ASSERT_TRUE(ClickWidget(his, "WeekView", "MainToolbar"));
  hvtest::WaitUntilSettled(dpy, his);
  const e2e::Geometry week = WaitMapped(his, "drawing_a", "CWeekView");
  ASSERT_TRUE(week.mapped);
  // the grid paged through until the Friday's entry is in sight (an entry
  // of the night, such as the seeded vendor call, makes it start at midnight)
  int x = 0, y = 0;
  const bool seen = hvtest::WaitFor([&] {
    return PageThroughGrid(his, "CWeekView", [&] { return EntryInLastColumn(week, x, y); });
  }, 20);
  ASSERT_TRUE(seen) << "his Friday is empty";

  // the entry clicked: hvcal takes the primary selection
  const Atom primary = XA_PRIMARY;
  ASSERT_EQ(XGetSelectionOwner(dpy, primary), 0u);
  ClickAt(x, y);
  ASSERT_TRUE(hvtest::WaitFor([&] { return XGetSelectionOwner(dpy, primary) != 0; }, 20)) << "nothing selected";
  hvtest::WaitUntilSettled(dpy, his);
  e2e::Shot(dpy, "e2e_times_only_selected");
  const std::string primaryText = SelectionText("PRIMARY");
  // Edit > Copy (greyed for an entry she may not view: choosing it does
  // nothing)
  ASSERT_TRUE(FromMenu(his, "Edit", "", "cmd_copy")) << "no Copy in the Edit menu";
  hvtest::WaitUntilSettled(dpy, his);
  e2e::Shot(dpy, "e2e_times_only_copied");
  const std::string clip = SelectionText("CLIPBOARD");
  EXPECT_EQ(primaryText, "") << "the selection's text";
  EXPECT_EQ(clip, "") << "the clipboard's text";
  for (const std::string &t : titles) {
    EXPECT_EQ(primaryText.find(t), std::string::npos) << t;
    EXPECT_EQ(clip.find(t), std::string::npos) << t;
  }

  // File > Download for Off-line Work, Yes; the download's window comes
  // and goes; File > Exit
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_downloadDatabase"));
  Window ask = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (ask = hvtest::FindAlertShell(dpy)) != 0; }, 60))
      << "no question before the download; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_NE(ask, 0u);
  hvtest::WaitUntilSettled(dpy, ask);
  XWindowAttributes at;
  ASSERT_TRUE(XGetWindowAttributes(dpy, ask, &at));
  hvtest::ClickIn(dpy, ask, at.width * 143 / 450, at.height - 30);   // Yes
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || !Find(main, "CMotifDownload").path.empty(); }, 60))
      << "no download window; windows " << hvtest::TopLevelTitles(dpy);
  e2e::Shot(dpy, "e2e_times_only_download");
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || Find(main, "CMotifDownload").path.empty(); }, 120))
      << "the download never ended; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  ExitHvcal();
  if (HasFatalFailure()) return;

  // her store's files: none of his titles, plain or scrambled
  const std::string store = dir.path + "/alice/.HarvelinCalendar";
  const std::string bytes = FilesBytes(store, "OfflineData");
  ASSERT_GT(bytes.size(), 0u) << "no store written";
  for (const std::string &t : titles) {
    EXPECT_EQ(bytes.find(t), std::string::npos) << t;
    EXPECT_EQ(bytes.find(Scrambled(t)), std::string::npos) << t;
  }
  // and his entries' times, read through the store's own API
  e2e::StoreSession session(store + "/OfflineData", store + "/OfflineIndex", OVIAPI_xItemId{301, 12}, "alice");
  ASSERT_EQ(0u, session.rc) << "alice's store";
  OVIAPI_xItemId demo = {300, 12};
  U32 set = 0, count = 0;
  ASSERT_EQ(0u, EventSelectForOwner(session.ba, 0, 0, 0, &demo, &set, &count));
  HLIST events = nullptr, instances = nullptr, attendances = nullptr;
  U8 end = 0;
  ASSERT_GT(count, 0u) << "none of demo's entries in her store";
  ASSERT_EQ(0u, EventEnum(session.ba, 1, 0, set, 500, &events, &instances, &attendances, &end));
  // his events all there; those she may see the times of only without
  // their titles and their instances without a count of attendees
  const U32 friday = e2e::SeededAt(hvtest::DemoSeedMoment(), 5, 15).start;
  std::set<U32> hidden;
  size_t held = 0;
  OVIAPI_xEvendId eid;
  OVIAPI_Event ev;
  for (ERRCODE lr = MV_ListGetFirst(events, &eid, &ev); lr == 0; lr = MV_ListGetNext(events, &eid, &ev)) {
    held++;
    if (ev.EventTitle[0] == 0) hidden.insert(eid.EventId);
  }
  EXPECT_EQ(held, DemosEntries(seed)) << "demo's events in her store";
  EXPECT_EQ(hidden.size(), titles.size()) << "his events seen by their times only";
  bool fridayHeld = false;
  OVIAPI_xInstanceId iid;
  OVIAPI_EventInstance in;
  for (ERRCODE lr = MV_ListGetFirst(instances, &iid, &in); lr == 0; lr = MV_ListGetNext(instances, &iid, &in)) {
    if (!hidden.count(iid.xEventId.EventId)) continue;
    if (in.StartTime == friday) fridayHeld = true;
    EXPECT_EQ(in.AttendeesCount, 0u) << "the instance at " << in.StartTime;
  }
  EXPECT_TRUE(fridayHeld) << "the Friday demo's time";
  if (events) MV_ListDestroy(&events);
  if (instances) MV_ListDestroy(&instances);
  if (attendances) MV_ListDestroy(&attendances);
  SetDeleteById(session.ba, 0, set);
}

}  // namespace times_only_view_tests

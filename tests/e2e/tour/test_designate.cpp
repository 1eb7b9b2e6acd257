/* A new user's first hour as demo's designate: demo gives alice full
** rights on the access-rights dialog's Designate and Viewing pages; alice
** opens his agenda as designate, finds carol's interview among his new
** entries in her in-tray, opens it and answers "I will attend." with
** Update. With the right the server records demo's answer; once demo has
** taken the right back, she is told so once, in words; so is she when
** she answers for him in a meeting of her own after he took her designate
** right away (No Rights), and his answer stays unrecorded. A meeting alice
** deletes in his agenda leaves his week view at its next Today or Week,
** and the status line of her window on his agenda. */
#include "e2e/tour/first_hour_fixture.h"

#include "apirights.h"

#include "e2e/alert_text.h"
#include "e2e/london_slot.h"

#include <string>
#include <vector>

namespace {

using e2e::Shot;

const U16 kDemo = 300, kAlice = 301, kCarol = 303;
const char kInterview[] = "Interview: new tester";
const char kBudget[] = "Budget check";   // alice's meeting with demo
// the tree's expanders: the first level's, and the step to the next
const int kExpander = 13, kLevel = 22;
// the font of the entries' texts in the agenda's grids
constexpr const char *kEntryFont = "-*-helvetica-medium-r-*-*-*-100-*-*-*-*-iso8859-*";

/* demo's answer to the owner's meeting of that title on the server (carol's
** by default): -1 when it was not read, 0 none yet, 1 attends, 2 declines. */
int DemosAnswer(const hvtest::CalServerNode &server, const char *title, U16 owner = kCarol,
                const char *ownerName = "carol")
{
  const e2e::Agenda agenda = e2e::ReadAgenda(server, owner, ownerName);
  auto range = agenda.attendances.equal_range(title);
  for (auto it = range.first; it != range.second; ++it)
    if (it->second.xEvInstAttId.xItemId.ItemId == kDemo)
      return it->second.Confirmed == 0 ? 0 : it->second.Attending == 1 ? 1 : 2;
  return -1;
}

/* The pixels in which two pictures of one place differ; -1 for pictures
** of other sizes. */
int Differing(const std::vector<unsigned long> &a, const std::vector<unsigned long> &b)
{
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.size(); i++) n += a[i] != b[i];
  return n;
}

/* The pixels of a picture dark enough to be a text's ink. */
int Dark(const std::vector<unsigned long> &pixels)
{
  int dark = 0;
  for (unsigned long p : pixels)
    dark += ((p >> 16) & 0xff) < 0x60 && ((p >> 8) & 0xff) < 0x60 && (p & 0xff) < 0x60;
  return dark;
}

/* demo's designate right for alice on the server, read as demo; false
** when there is none. */
bool DemosRightForAlice(const hvtest::CalServerNode &server, OVIAPI_ItemSecurity &record)
{
  BaseAccess *ba = nullptr;
  U16 node = 12;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
    return false;
  const OVIAPI_xItemId demo = {kDemo, 12}, alice = {kAlice, 12};
  const bool found =
      SchedBaseOpenForItem(ba, &demo, "demo", 0) == 0 && SecurityGet(ba, 0, &demo, &alice, 2, &record) == 0;
  SchedBaseClose(&ba);
  return found;
}

bool AliceIsDemosDesignate(const hvtest::CalServerNode &server)
{
  OVIAPI_ItemSecurity record;
  return DemosRightForAlice(server, record);
}

class Designate : public e2e::FirstHourFixture {
protected:
  hvtest::HvcalChild alice;
  Window aliceMain = 0;

  Designate() { screen = "1800x1100x24"; }

  /* The tabs of the dialog's tab box clicked from the left until the page
  ** shows (the tab stack moves the pages it hides off to the left). */
  bool ShowPage(Window shell, const char *dialog, const char *page)
  {
    const e2e::Geometry tabs = WaitMapped(shell, "tabBox", dialog);
    if (!tabs.mapped) return false;
    for (int dx = 20; dx < tabs.width; dx += 25) {
      if (editres->GeometryOf(Find(shell, page, dialog)).x >= 0) return true;
      ClickAt(tabs.x + dx, tabs.y + tabs.height / 2);
      hvtest::WaitUntilSettled(dpy, shell);
    }
    return editres->GeometryOf(Find(shell, page, dialog)).x >= 0;
  }
  /* demo: Options > Access Rights, alice added by name, Use Defaults
  ** unticked and Full Rights on the Designate and Viewing pages, OK. */
  void GrantAliceFullRights()
  {
    XRaiseWindow(dpy, main);
    ASSERT_TRUE(FromMenu(main, "Options", "", "cmd_accessRights"));
    ASSERT_TRUE(TypeInto(main, "nc_edit_name", "nc_addPerson", "liddell")) << "no access-rights dialog";
    Key(XK_Return);
    hvtest::WaitUntilSettled(dpy, main);
    for (const char *page : {"tab_designate", "tab_viewing"}) {
      ASSERT_TRUE(ShowPage(main, "CAccRights", page)) << "no page " << page;
      ASSERT_TRUE(ClickWidget(main, "btn_useDefaults", page));
      ASSERT_TRUE(ClickWidget(main, "btn_fullRights", page));
      hvtest::WaitUntilSettled(dpy, main);
      Shot(dpy, (std::string("tour_designate_rights_") + page).c_str());
    }
    ASSERT_TRUE(ClickWidget(main, "btn_ok", "CAccRights"));
    ASSERT_TRUE(Gone(main, "btn_ok", "CAccRights")) << "the access-rights dialog stayed";
  }
  /* alice: File > Open Agenda > Group Agenda as Designate..., OK on "Open
  ** Demo User's agenda": his agenda window, as her designate's. */
  Window OpenDemosAgendaAsDesignate()
  {
    const std::vector<Window> before = hvtest::MainWindows(dpy);
    if (!FromMenu(aliceMain, "File", "Open Agenda", "cmd_groupAgendaDesignate")) return 0;
    const e2e::Geometry ok = WaitMapped(aliceMain, "btn_ok", "COpenGroupOrDesignate");
    if (!ok.mapped) return 0;
    hvtest::WaitUntilSettled(dpy, aliceMain);
    Shot(dpy, "tour_designate_open");
    ClickAt(ok.x + ok.width / 2, ok.y + ok.height / 2);
    Window his = 0;
    hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (std::find(before.begin(), before.end(), w) == before.end() && e2e::HoldsAgenda(*editres, w)) his = w;
      return his != 0;
    }, 30);
    if (his) hvtest::WaitUntilSettled(dpy, his);
    return his;
  }
  /* demo grants alice full designate rights; alice signs in, opens his
  ** agenda as designate, the in-tray, his new entries, the interview and
  ** chooses "I will attend.": the reply window, not yet updated. */
  Window ReplyAsDesignate()
  {
    SignIn();
    if (HasFatalFailure()) return 0;
    GrantAliceFullRights();
    if (HasFatalFailure()) return 0;
    EXPECT_TRUE(hvtest::WaitFor([&] { return AliceIsDemosDesignate(*server); }, 30)) << "no right on the server";
    EXPECT_EQ(DemosAnswer(*server, kInterview), 0) << "demo has answered carol's interview before";
    const Window his = AliceInDemosAgenda();
    return his ? AnswerFromDemosInTray(his, kInterview) : 0;
  }
  /* alice signs in and opens demo's agenda as designate: its window. */
  Window AliceInDemosAgenda()
  {
    SignInUser("alice", alice, aliceMain);
    if (HasFatalFailure()) return 0;
    XMoveWindow(dpy, aliceMain, 900, 0);
    XSync(dpy, False);
    const Window his = OpenDemosAgendaAsDesignate();
    EXPECT_NE(his, 0u) << "no agenda of demo's as designate: " << hvtest::TopLevelTitles(dpy);
    if (his) Shot(dpy, "tour_designate_his_agenda");
    return his;
  }
  /* The in-tray from demo's agenda window, its tree once it shows his node;
  ** the in-tray's window in intray, not mapped when something is missing. */
  e2e::Geometry DemosNodeInTray(Window his, Window &intray, e2e::Geometry &user)
  {
    intray = 0;
    XRaiseWindow(dpy, his);
    hvtest::WaitUntilSettled(dpy, his);
    EXPECT_TRUE(ClickWidget(his, "Intray", "MainToolbar"));
    // alice's in-tray, raised: the one whose tree shows his node
    e2e::Geometry tree;
    EXPECT_TRUE(hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy)) {
        if (Find(w, "CIntrayWindow").path.empty()) continue;
        tree = editres->GeometryOf(Find(w, "IntrayTree"));
        if (tree.mapped && (user = PlaceOfText(tree, e2e::kFolderFont, "(as designate)")).mapped) intray = w;
      }
      return intray != 0;
    }, 30)) << (Shot(dpy, "tour_designate_no_node"), "no node of demo's in alice's in-tray");
    if (!intray) return e2e::Geometry();
    hvtest::WaitUntilSettled(dpy, intray);
    return tree;
  }
  /* The text's place in the part, once two looks find it at the same
  ** place (the tree laid out, its rows no longer moving); false when it
  ** does not settle. */
  bool SettledPlace(const e2e::Geometry &part, const char *font, const char *text, e2e::Geometry &place)
  {
    e2e::Geometry last;
    return hvtest::WaitFor([&] {
      last = place;
      place = PlaceOfText(part, font, text);
      return place.mapped && last.mapped && place.x == last.x && place.y == last.y;
    }, 30);
  }
  /* The part of the tree below a row. */
  static e2e::Geometry PartBelow(const e2e::Geometry &tree, const e2e::Geometry &row)
  {
    e2e::Geometry below = tree;
    below.y = row.y + row.height;
    below.height = tree.y + tree.height - below.y;
    return below;
  }
  /* alice's in-tray from demo's agenda: his node, his new entries (each
  ** opened by its expander), the entry of that title opened and "I will
  ** attend." chosen: the reply window, not yet updated. */
  Window AnswerFromDemosInTray(Window his, const char *title, Window *shown = nullptr)
  {
    Window intray = 0;
    e2e::Geometry user, folder, row;
    const e2e::Geometry tree = DemosNodeInTray(his, intray, user);
    if (!tree.mapped) return 0;
    if (shown) *shown = intray;
    ClickAt(tree.x + kExpander, user.y + user.height / 2);
    const e2e::Geometry below = PartBelow(tree, user);
    EXPECT_TRUE(SettledPlace(below, e2e::kFolderFont, "New Entries", folder));
    if (!folder.mapped) return 0;
    ClickAt(tree.x + kLevel + kExpander, folder.y + folder.height / 2);
    EXPECT_TRUE(hvtest::WaitFor([&] { return (row = PlaceOfText(below, e2e::kRowFont, title)).mapped; }, 30))
        << "no " << title << " among demo's new entries";
    if (!row.mapped) return 0;
    Shot(dpy, "tour_designate_new_entries");
    DoubleClickAt(row.x + row.width / 2, row.y + row.height / 2);
    const std::string caption = std::string("RE: ") + title;
    Window event = 0;
    hvtest::WaitFor([&] { return (event = hvtest::FindTopLevel(dpy, caption.c_str())) != 0; }, 30);
    EXPECT_NE(event, 0u) << "no reply window: " << hvtest::TopLevelTitles(dpy);
    if (!event) return 0;
    hvtest::WaitUntilSettled(dpy, event);
    EXPECT_TRUE(ClickWidget(event, "btn_attend", "tab_reply"));
    hvtest::WaitUntilSettled(dpy, event);
    return event;
  }
  /* The pixels of demo's week grid, the part on the screen. */
  std::vector<unsigned long> DemosWeek()
  {
    e2e::Geometry grid = WaitMapped(main, "drawing_a", "CWeekView");
    if (!grid.mapped) return {};
    // scrolled to the day's end, a page at a time: the view opens on the
    // present hour, which in the night leaves the afternoon's meetings below
    if (!ScrollGrid(main, "CWeekView", false)) return {};
    grid.width = std::min(grid.width, DisplayWidth(dpy, DefaultScreen(dpy)) - grid.x);
    grid.height = std::min(grid.height, DisplayHeight(dpy, DefaultScreen(dpy)) - grid.y);
    hvtest::WaitUntilSettled(dpy, main);
    return Pixels(grid);
  }
  /* demo's tool-bar button (in the bar named), his week redrawn after it:
  ** its grid's pixels once they stay the same. */
  std::vector<unsigned long> DemosWeekAfter(const char *button, const char *bar)
  {
    XRaiseWindow(dpy, main);
    if (!ClickWidget(main, button, bar)) return {};
    hvtest::WaitUntilSettled(dpy, main);
    std::vector<unsigned long> last, now;
    hvtest::WaitFor([&] {
      last.swap(now);
      now = DemosWeek();
      return !now.empty() && now == last;
    }, 20);
    return now;
  }
  /* demo: Options > Access Rights, alice's row chosen. */
  void ChooseAlicesRights()
  {
    XRaiseWindow(dpy, main);
    ASSERT_TRUE(FromMenu(main, "Options", "", "cmd_accessRights"));
    const e2e::Geometry grid = WaitMapped(main, "grid", "CAccRights");
    ASSERT_TRUE(grid.mapped) << "no access-rights dialog";
    hvtest::WaitUntilSettled(dpy, main);
    e2e::Geometry row;
    ASSERT_TRUE(hvtest::WaitFor([&] { return (row = PlaceOfText(grid, e2e::kRowFont, "Liddell, Alice")).mapped; }, 20))
        << "no row of alice's";
    ClickAt(row.x + row.width / 2, row.y + row.height / 2);
    hvtest::WaitUntilSettled(dpy, main);
  }
  /* demo: Options > Access Rights, alice's row, Delete, OK. */
  void WithdrawAlicesRights()
  {
    ChooseAlicesRights();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ClickWidget(main, "btn_delete", "CAccRights"));
    hvtest::WaitUntilSettled(dpy, main);
    ASSERT_TRUE(ClickWidget(main, "btn_ok", "CAccRights"));
    ASSERT_TRUE(Gone(main, "btn_ok", "CAccRights")) << "the access-rights dialog stayed";
    ASSERT_TRUE(hvtest::WaitFor([&] { return !AliceIsDemosDesignate(*server); }, 30)) << "the right is still there";
  }
  /* demo: Options > Access Rights, alice's row, Designate: No Rights, OK;
  ** the server's record of the right once it changed. */
  OVIAPI_ItemSecurity TakeAlicesDesignateRightAway()
  {
    OVIAPI_ItemSecurity before, now;
    memset(&before, 0, sizeof before);
    EXPECT_TRUE(DemosRightForAlice(*server, before)) << "no right to take away";
    now = before;
    ChooseAlicesRights();
    if (HasFatalFailure()) return now;
    EXPECT_TRUE(ShowPage(main, "CAccRights", "tab_designate")) << "no designate page";
    EXPECT_TRUE(ClickWidget(main, "btn_noRights", "tab_designate"));
    hvtest::WaitUntilSettled(dpy, main);
    Shot(dpy, "tour_designate_no_rights");
    EXPECT_TRUE(ClickWidget(main, "btn_ok", "CAccRights"));
    EXPECT_TRUE(Gone(main, "btn_ok", "CAccRights")) << "the access-rights dialog stayed";
    EXPECT_TRUE(hvtest::WaitFor([&] { return DemosRightForAlice(*server, now) && now.Field1 != before.Field1; }, 30))
        << "the right is as it was";
    return now;
  }
  /* A viewable alert, titled by its kind or as an unexpected error; 0 when
  ** none is shown. */
  Window AnyAlert()
  {
    if (Window w = hvtest::FindAlertShell(dpy)) return w;
    for (const char *title : {"Unexpected Service Error", "Unexpected Error"})
      if (Window w = hvtest::FindTopLevel(dpy, title)) return w;
    return 0;
  }
  /* The message of the alert that comes; empty when none does. */
  std::string AlertText(Window &alert)
  {
    hvtest::WaitFor([&] { return (alert = AnyAlert()) != 0; }, 30);
    if (!alert) return "";
    hvtest::WaitUntilSettled(dpy, alert);
    return e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(Find(alert, "data_message", "CAlert")); });
  }
};

TEST_F(Designate, ADesignateWithTheRightAnswersAndTheServerRecordsTheOwnersAcceptance)
{
  const Window event = ReplyAsDesignate();
  if (HasFailure()) return;
  Shot(dpy, "tour_designate_reply");
  ASSERT_TRUE(ClickWidget(event, "Send", "CEventWindow"));
  int answer = -1;
  EXPECT_TRUE(hvtest::WaitFor([&] { return (answer = DemosAnswer(*server, kInterview)) == 1 || AnyAlert(); }, 30));
  EXPECT_EQ(answer, 1) << "demo's acceptance is not on the server";
  EXPECT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "RE: Interview: new tester") == 0; }, 30))
      << "the reply window stayed";
  hvtest::WaitUntilSettled(dpy, aliceMain);
  Shot(dpy, "tour_designate_answered");
  EXPECT_EQ(AnyAlert(), 0u) << "an alert came: " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(alice.Exited()) << "alice's hvcal ended with status " << alice.status;
}

TEST_F(Designate, ADesignateWithoutTheRightIsToldSoOnceInWords)
{
  const Window event = ReplyAsDesignate();
  if (HasFailure()) return;
  WithdrawAlicesRights();
  if (HasFatalFailure()) return;
  XRaiseWindow(dpy, event);
  hvtest::WaitUntilSettled(dpy, event);
  ASSERT_TRUE(ClickWidget(event, "Send", "CEventWindow"));
  Window alert = 0;
  const std::string text = AlertText(alert);
  ASSERT_NE(alert, 0u) << "nothing told";
  Shot(dpy, "tour_designate_refused");
  EXPECT_NE(text.find("You do not have the right to answer for User, Demo."), std::string::npos) << text;
  EXPECT_EQ(text.find("0x"), std::string::npos) << text;
  EXPECT_EQ(text.find("Service error"), std::string::npos) << text;
  ASSERT_TRUE(ClickWidget(alert, "btn1", "CAlert"));
  // no second error; the window shows again the answer the server holds,
  // so File > Close closes it without asking to send one
  ASSERT_TRUE(hvtest::WaitFor([&] { return AnyAlert() != alert; }, 20)) << "the alert stayed";
  EXPECT_EQ(AnyAlert(), 0u) << "a second alert came: " << hvtest::TopLevelTitles(dpy);
  EXPECT_EQ(DemosAnswer(*server, kInterview), 0) << "an answer was recorded without the right";
  ASSERT_TRUE(FromMenu(event, "File", "", "cmd_closeWindow"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "RE: Interview: new tester") == 0 || AnyAlert(); },
                              30));
  EXPECT_EQ(AnyAlert(), 0u) << "closing the window asked: " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(alice.Exited()) << "alice's hvcal ended with status " << alice.status;
}

/* demo takes alice's designate right away while she works in his agenda;
** she opens her own Budget check among his new entries and answers "I
** will attend." for him: she is told once, in words, that she may not,
** the server has no answer of his, and the entry stays a new one. */
TEST_F(Designate, TheMeetingsOwnerWithoutTheRightIsToldSoAndNoAnswerIsRecorded)
{
  SignIn();
  if (HasFatalFailure()) return;
  GrantAliceFullRights();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(hvtest::WaitFor([&] { return AliceIsDemosDesignate(*server); }, 30)) << "no right on the server";
  ASSERT_EQ(DemosAnswer(*server, kBudget, kAlice, "alice"), 0) << "demo has answered alice's budget check before";
  const Window his = AliceInDemosAgenda();
  ASSERT_NE(his, 0u);
  const OVIAPI_ItemSecurity right = TakeAlicesDesignateRightAway();
  if (HasFailure()) return;
  EXPECT_NE(right.Field1 & 0x20u, 0u) << "demo's normal entries still answered by alice: " << std::hex << right.Field1;
  Window intray = 0;
  const Window event = AnswerFromDemosInTray(his, kBudget, &intray);
  ASSERT_NE(event, 0u);
  Shot(dpy, "tour_designate_owner_reply");
  ASSERT_TRUE(ClickWidget(event, "Send", "CEventWindow"));
  Window alert = 0;
  const std::string text = AlertText(alert);
  ASSERT_NE(alert, 0u) << "nothing told; demo's answer on the server: " << DemosAnswer(*server, kBudget, kAlice, "alice");
  Shot(dpy, "tour_designate_owner_refused");
  EXPECT_NE(text.find("You do not have the right to answer for User, Demo."), std::string::npos) << text;
  EXPECT_EQ(text.find("0x"), std::string::npos) << text;
  ASSERT_TRUE(ClickWidget(alert, "btn1", "CAlert"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return AnyAlert() != alert; }, 20)) << "the alert stayed";
  EXPECT_EQ(AnyAlert(), 0u) << "a second alert came: " << hvtest::TopLevelTitles(dpy);
  EXPECT_EQ(DemosAnswer(*server, kBudget, kAlice, "alice"), 0) << "an answer of demo's was recorded without the right";
  {
    // the reply window shows the answer the server holds: demo's mark is
    // not alice's tick, "I will attend." is as clear as "I will not
    // attend.", and closing the window asks nothing
    XRaiseWindow(dpy, event);
    hvtest::WaitUntilSettled(dpy, event);
    const e2e::Geometry people = WaitMapped(event, "list_people", "tab_attendee");
    e2e::Geometry hers, his;
    ASSERT_TRUE(SettledPlace(people, e2e::kRowFont, "Liddell, Alice", hers));
    ASSERT_TRUE(SettledPlace(people, e2e::kRowFont, "User, Demo", his));
    const auto markOf = [&](const e2e::Geometry &name) {
      e2e::Geometry mark = people;
      mark.y = name.y, mark.height = name.height, mark.width = name.x - people.x - 2;
      return Pixels(mark);
    };
    const auto indicatorOf = [&](const char *toggle) {
      // inside the frame of the keyboard focus
      e2e::Geometry g = WaitMapped(event, toggle, "tab_reply");
      g.x += 3, g.y += 3, g.width = std::min(g.width, 20) - 6, g.height -= 6;
      return Pixels(g);
    };
    Shot(dpy, "tour_designate_owner_reply_after");
    EXPECT_NE(markOf(his), markOf(hers)) << "demo's answer still shows as given";
    EXPECT_EQ(indicatorOf("btn_attend"), indicatorOf("btn_notAttend")) << "\"I will attend.\" still chosen";
    ASSERT_TRUE(FromMenu(event, "File", "", "cmd_closeWindow"));
    EXPECT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "RE: Budget check") == 0 || AnyAlert(); }, 30));
    EXPECT_EQ(AnyAlert(), 0u) << "closing the window asked: " << hvtest::TopLevelTitles(dpy);
  }
  // the entry is still among his new entries in her in-tray (the reply
  // window moved below the screen's foot, whatever the stacking after the
  // alert)
  XMoveWindow(dpy, event, 0, 1090);
  XRaiseWindow(dpy, intray);
  XSync(dpy, False);
  hvtest::WaitUntilSettled(dpy, intray);
  const e2e::Geometry tree = WaitMapped(intray, "IntrayTree");
  e2e::Geometry user, folder;
  ASSERT_TRUE(SettledPlace(tree, e2e::kFolderFont, "(as designate)", user));
  ASSERT_TRUE(SettledPlace(PartBelow(tree, user), e2e::kFolderFont, "New Entries", folder));
  e2e::Geometry accepted;
  ASSERT_TRUE(SettledPlace(PartBelow(tree, folder), e2e::kFolderFont, "Entries you've accepted", accepted));
  e2e::Geometry between = PartBelow(tree, folder);
  between.height = accepted.y - between.y;
  // the folder chosen, so that the entry's row is drawn as the others are
  ClickAt(folder.x + folder.width / 2, folder.y + folder.height / 2);
  hvtest::WaitUntilSettled(dpy, intray);
  Shot(dpy, "tour_designate_owner_still_new");
  EXPECT_TRUE(Shows(between, e2e::kRowFont, kBudget)) << "the budget check left demo's new entries";
  ASSERT_FALSE(alice.Exited()) << "alice's hvcal ended with status " << alice.status;
}

/* alice, as demo's designate, deletes his Friday demo in his agenda; his
** week view, open since before, then looks after Today, and after Day and
** Week, as it looks after the next week and back: the meeting is gone. */
TEST_F(Designate, AMeetingTheDesignateDeletedLeavesTheOwnersWeekAtTodayAndWeek)
{
  SignIn();
  if (HasFatalFailure()) return;
  GrantAliceFullRights();
  if (HasFatalFailure()) return;
  const std::vector<U32> starts = e2e::StartsOf(e2e::ReadAgenda(*server, kDemo, "demo"), "Friday demo");
  ASSERT_EQ(starts.size(), 1u) << "no seeded Friday demo";
  // demo's week, tall enough for the afternoon
  XMoveResizeWindow(dpy, main, 0, 0, 880, 1080);
  XSync(dpy, False);
  ASSERT_TRUE(ClickWidget(main, "WeekView", "MainToolbar"));
  hvtest::WaitUntilSettled(dpy, main);
  const std::vector<unsigned long> before = DemosWeekAfter("Today", "AgendaToolbar");
  ASSERT_FALSE(before.empty()) << "no week view of demo's";

  SignInUser("alice", alice, aliceMain);
  if (HasFatalFailure()) return;
  // her own windows out of the way, below the screen's foot
  for (Window w : hvtest::MainWindows(dpy))
    if (w != main) XMoveWindow(dpy, w, 900, 1090);
  const Window his = OpenDemosAgendaAsDesignate();
  ASSERT_NE(his, 0u) << "no agenda of demo's as designate: " << hvtest::TopLevelTitles(dpy);
  XMoveResizeWindow(dpy, his, 900, 0, 880, 1080);
  XSync(dpy, False);
  hvtest::WaitUntilSettled(dpy, his);
  ASSERT_TRUE(ClickWidget(his, "DayView", "MainToolbar"));
  hvtest::WaitUntilSettled(dpy, his);
  ASSERT_TRUE(StepDays(his, e2e::InLondon(starts[0]).daysOn));
  // the day paged through from its top: on the day itself the view opens
  // on the vendor call of the present hour, a night hour above the meeting
  const e2e::Geometry entry = PlaceInGrid(his, "CDayView", kEntryFont, "Friday demo");
  ASSERT_TRUE(entry.mapped) << (Shot(dpy, "tour_designate_no_friday_demo"), "no Friday demo in demo's day as alice sees it");
  ClickAt(entry.x + entry.width / 2, entry.y + entry.height / 2);
  hvtest::WaitUntilSettled(dpy, his);
  // the status line tells of the chosen meeting
  const e2e::Geometry status = editres->GeometryOf(Find(his, "statusText"));
  ASSERT_TRUE(status.mapped) << "no status line in demo's agenda window";
  EXPECT_TRUE(hvtest::WaitFor([&] { return Shows(status, e2e::kRowFont, "Friday demo"); }, 20))
      << "the status line does not tell of the chosen meeting";
  Shot(dpy, "tour_designate_delete_chosen");
  Key(XK_Delete);
  ASSERT_TRUE(ClickWidget(his, "btn1", "CAlert")) << "no question before the delete";
  // the message to demo that the designate's delete offers: Cancel
  ASSERT_TRUE(ClickWidget(his, "btn_cancel", "CMailMessage")) << "no message offered to demo";
  ASSERT_TRUE(hvtest::WaitFor([&] {
    return e2e::StartsOf(e2e::ReadAgenda(*server, kDemo, "demo"), "Friday demo").empty();
  }, 30)) << (Shot(dpy, "tour_designate_not_deleted"), "the meeting is still on the server");
  hvtest::WaitUntilSettled(dpy, his);
  // the deleted meeting has left the status line: nothing is written there
  int ink = -1;
  EXPECT_TRUE(hvtest::WaitFor([&] { return (ink = Dark(Pixels(status))) == 0; }, 20))
      << "the status line still tells of the deleted meeting (" << ink << " dark pixels)";
  Shot(dpy, "tour_designate_deleted");

  // demo: Today, then Day and Week; the week as after the next week and back
  const std::vector<unsigned long> afterToday = DemosWeekAfter("Today", "AgendaToolbar");
  Shot(dpy, "tour_designate_owner_today");
  EXPECT_EQ(AnyAlert(), 0u) << "an alert came: " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(ClickWidget(main, "DayView", "MainToolbar"));
  hvtest::WaitUntilSettled(dpy, main);
  const std::vector<unsigned long> afterWeek = DemosWeekAfter("WeekView", "MainToolbar");
  ASSERT_TRUE(ClickWidget(main, "Forward", "AgendaToolbar"));
  hvtest::WaitUntilSettled(dpy, main);
  const std::vector<unsigned long> reference = DemosWeekAfter("Back", "AgendaToolbar");
  Shot(dpy, "tour_designate_owner_next_and_back");
  ASSERT_FALSE(reference.empty());
  EXPECT_GT(Differing(before, reference), 0) << "the Friday demo was not drawn in demo's week";
  EXPECT_EQ(Differing(afterToday, reference), 0) << "demo's week after Today still shows the deleted meeting";
  EXPECT_EQ(Differing(afterWeek, reference), 0) << "demo's week after Day and Week still shows the deleted meeting";
  ASSERT_FALSE(child.Exited()) << "demo's hvcal ended with status " << child.status;
  ASSERT_FALSE(alice.Exited()) << "alice's hvcal ended with status " << alice.status;
}

}  // namespace

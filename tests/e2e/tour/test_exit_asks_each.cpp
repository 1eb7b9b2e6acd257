/* A new user's first hour: Exit (Alt+Q) and Go Off-line with two or three
** windows holding unsaved work of different kinds (a changed meeting, a new
** meeting, a task typed in the task list's "New:" row, a changed book
** entry): each window that asks is asked in turn, each answer holds, Cancel
** keeps that window and those after it as typed, and hvcal ends with status
** 0 and nothing on its standard error. The window manager's close of the
** task list asks for the typed row as Exit does. */
#include "e2e/server_agenda.h"
#include "e2e/tour/exit_asks_fixture.h"
#include "e2e/tour/stderr_to_file.h"

#include <algorithm>

namespace exit_asks_each_tests {

using e2e::Answer;
using e2e::AnswerName;
using e2e::Geometry;
using e2e::kCancel;
using e2e::kNo;
using e2e::kYes;
using e2e::Shot;

enum Kind { kChangedMeeting, kNewMeeting, kTypedTask, kChangedEntry };

const char kMeeting[] = "Budget review";
const char kMoved[] = "Budget review moved";   // " moved" added to its subject
const char kNewSubject[] = "typed new meeting";
const char kTask[] = "call the printer";
const char kEmail[] = "anna.abbott";
const char kTasksTitle[] = "Tasks for User, Demo - GMT0BST";

struct Case {
  const char *name;
  bool twm;
  std::vector<Kind> windows;   // opened in this order, asked in it
  std::vector<Answer> first;   // the answers to the first Exit, up to its Cancel
  std::vector<Answer> second;  // after a Cancel: those to the second Exit
};

/* Whether the window kind asks before it closes (a book entry is saved
** without a question). */
bool Asks(Kind k) { return k != kChangedEntry; }

const Case kCases[] = {
    {"MeetingsYesNo", false, {kChangedMeeting, kNewMeeting}, {kYes, kNo}, {}},
    {"MeetingsNoYesUnderTwm", true, {kChangedMeeting, kNewMeeting}, {kNo, kYes}, {}},
    {"CancelFirstThenYesNo", false, {kNewMeeting, kTypedTask}, {kCancel}, {kYes, kNo}},
    {"TaskYesCancelThenNo", true, {kTypedTask, kChangedMeeting}, {kYes, kCancel}, {kNo}},
    {"EntryMeetingTaskNoYes", false, {kChangedEntry, kNewMeeting, kTypedTask}, {kNo, kYes}, {}},
    {"ThreeNoYesYes", false, {kChangedMeeting, kNewMeeting, kTypedTask}, {kNo, kYes, kYes}, {}},
    {"ThreeYesNoCancelThenYes", true, {kNewMeeting, kTypedTask, kChangedMeeting}, {kYes, kNo, kCancel}, {kYes}},
    {"ThreeNoNoNo", false, {kTypedTask, kChangedMeeting, kNewMeeting}, {kNo, kNo, kNo}, {}},
    {"ThreeCancelThenNoYesYesUnderTwm", true, {kTypedTask, kNewMeeting, kChangedMeeting}, {kCancel},
     {kNo, kYes, kYes}},
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class ExitAsksEach : public e2e::ExitAsksFixture {
protected:
  struct Opened {
    Kind kind;
    Window shell;
    Answer answer;   // the one that decided it
  };

  /* twm started before the sign-in, its close on a title's third button. */
  void StartTwm()
  {
    twm.reset(new PrivateTwm(dpy, display, dir.path, "Button3 = : title : f.delete\n"));
    ASSERT_TRUE(twm->Ready()) << "twm did not start: " << e2e::SeedText(dir.path + "/twm.log");
  }
  void Raise(Window w)
  {
    XRaiseWindow(dpy, e2e::FrameOf(dpy, w));
    hvtest::WaitUntilSettled(dpy, w);
  }
  /* The meeting of tomorrow 11:00 opened by a double click in the day view,
  ** " moved" added to its subject. */
  Window ChangedMeeting()
  {
    if (!DoubleClickDaysOn(main, 1, 11)) return 0;
    Window event = 0;
    if (!hvtest::WaitFor([&] { return (event = hvtest::FindTopLevel(dpy, kMeeting)) != 0; }, 30)) return 0;
    hvtest::WaitUntilSettled(dpy, event);
    if (!ClickEnd(event, "edit_title", "CEventWindow")) return 0;
    Key(XK_End);
    hvtest::TypeKeys(dpy, " moved");
    return FieldText(event, "edit_title", "CEventWindow") == kMoved ? event : 0;
  }
  /* File > Open Tasks, OK: the task list, the text typed in its "New:"
  ** row without Return. */
  Window TypedTask()
  {
    if (!FromMenu(main, "File", "Open Tasks", "cmd_openTasks")) return 0;
    if (!TypeName(main, "COpenAgenda", "demo")) return 0;
    Window tasks = 0;
    if (!hvtest::WaitFor([&] { return (tasks = hvtest::FindTopLevel(dpy, kTasksTitle)) != 0; }, 30)) return 0;
    hvtest::WaitUntilSettled(dpy, tasks);
    return TypeInto(tasks, "title", "CTaskWindow", kTask) ? tasks : 0;
  }
  /* Anna Abbott's e-mail changed in the company book's details. */
  Window ChangedEntry()
  {
    const Window book = CompanyBook(true);
    if (!book || !ClickAnna(book)) return 0;
    return TypeInto(book, "edit_email", "CAddrBookView", kEmail) ? book : 0;
  }
  Window Open(Kind k)
  {
    Raise(main);   // its tool bar and menus clicked
    switch (k) {
      case kChangedMeeting: return ChangedMeeting();
      case kNewMeeting: return TypedMeeting(kNewSubject);
      case kTypedTask: return TypedTask();
      case kChangedEntry: return ChangedEntry();
    }
    return 0;
  }
  /* The question of three buttons over the window; a one-button alert on
  ** the way (a start that passed while the test typed) answered OK. False
  ** when hvcal ended or stayed silent instead. */
  bool AskedOver(Window shell)
  {
    return hvtest::WaitFor([&] {
      if (child.Exited()) return true;
      if (editres->GeometryOf(Find(shell, "btn3", "CAlert")).mapped &&
          editres->GeometryOf(Find(shell, "btn1", "CAlert")).mapped)
        return true;
      if (Window w = hvtest::FindAlertShell(dpy))
        if (editres->GeometryOf(Find(w, "btn1", "CAlert")).mapped &&
            !editres->GeometryOf(Find(w, "btn2", "CAlert")).mapped)
          ClickIfShown(w, "btn1", "CAlert");
      return false;
    }, 30) && !child.Exited();
  }
  /* The text the window was left holding, read back. */
  std::string Held(Kind k, Window w)
  {
    switch (k) {
      case kChangedMeeting:
      case kNewMeeting: return FieldText(w, "edit_title", "CEventWindow");
      case kTypedTask: return FieldText(w, "title", "CTaskWindow");
      case kChangedEntry: return FieldText(w, "edit_email", "CAddrBookView");
    }
    return "";
  }
  std::string Typed(Kind k)
  {
    switch (k) {
      case kChangedMeeting: return kMoved;
      case kNewMeeting: return kNewSubject;
      case kTypedTask: return kTask;
      case kChangedEntry: return kEmail;
    }
    return "";
  }
  /* The windows that ask, from the one at index from on, answered in turn;
  ** each answer recorded; stops after a Cancel. The index of the first
  ** window not settled (the cancelled one), or the count when none. */
  size_t AnswerInTurn(std::vector<Opened> &opened, size_t from, const std::vector<Answer> &answers, const char *shot)
  {
    size_t a = 0;
    for (size_t i = from; i < opened.size(); i++) {
      if (!Asks(opened[i].kind)) continue;
      EXPECT_LT(a, answers.size()) << "asked more than the case answers";
      if (a >= answers.size()) return i;
      const Answer answer = answers[a++];
      EXPECT_TRUE(AskedOver(opened[i].shell))
          << (Shot(dpy, "tour_exit_asks_each_nothing"), "question ") << a << " not asked; hvcal status "
          << child.status << "; windows " << hvtest::TopLevelTitles(dpy);
      if (::testing::Test::HasFailure()) return i;
      if (a == 1) Shot(dpy, shot);
      Reply(opened[i].shell, answer);
      if (::testing::Test::HasFailure()) return i;
      if (answer == kCancel) return i;
      opened[i].answer = answer;
    }
    EXPECT_EQ(a, answers.size()) << "fewer questions than answers";
    return opened.size();
  }
  /* What each window's answer made of its work, on the server and in the
  ** store. */
  void ExpectKept(const std::vector<Opened> &opened)
  {
    for (const Opened &o : opened) {
      const bool yes = o.answer == kYes;
      switch (o.kind) {
        case kChangedMeeting:
          if (yes) {
            EXPECT_TRUE(EntryOnServer(kMoved)) << "the changed meeting not updated";
            EXPECT_FALSE(EntryOnServer(kMeeting)) << "the changed meeting not updated";
          } else {
            // its entries without a title of their own: the meeting's
            EXPECT_TRUE(OnServer(kMeeting)) << "the changed meeting after No";
            EXPECT_FALSE(OnServer(kMoved) || EntryOnServer(kMoved)) << "the changed meeting updated after No";
          }
          break;
        case kNewMeeting:
          EXPECT_EQ(OnServer(kNewSubject), yes) << "the new meeting after " << AnswerName(o.answer);
          break;
        case kTypedTask: {
          const std::vector<std::string> tasks = e2e::ReadTaskDescriptions(*server, 300, "demo");
          EXPECT_EQ(std::count(tasks.begin(), tasks.end(), kTask), yes ? 1 : 0)
              << "the typed task after " << AnswerName(o.answer);
          break;
        }
        case kChangedEntry: {
          const std::string settings = dir.path + "/demo/.HarvelinCalendar/";
          e2e::StoreSession store(settings + "OfflineData", settings + "OfflineIndex", e2e::kDemo, "demo");
          ASSERT_EQ(store.rc, 0u) << "demo's store made at his sign-in";
          std::map<std::string, OVIAPI_xAddressBookId> books = store.Books();
          ASSERT_EQ(books.count("Harvelin Company"), 1u);
          const auto entries = store.Entries(books["Harvelin Company"]);
          ASSERT_EQ(entries.count("Abbott"), 1u);
          EXPECT_STREQ(entries.find("Abbott")->second.EMAddress1, kEmail) << "the book entry not saved";
          break;
        }
      }
    }
  }
  /* Signed in with the meeting to change on the server when a case needs
  ** it, the windows opened and typed in. */
  std::vector<Opened> OpenAll(const std::vector<Kind> &kinds)
  {
    std::vector<Opened> opened;
    if (std::count(kinds.begin(), kinds.end(), kChangedMeeting)) {
      EXPECT_TRUE(e2e::MakeDemosMeeting(*server, kMeeting, e2e::TomorrowAt(11), {}));
    }
    SignIn();
    if (::testing::Test::HasFailure()) return {};
    for (Kind k : kinds) {
      const Window w = Open(k);
      EXPECT_NE(w, 0u) << (Shot(dpy, "tour_exit_asks_each_not_typed"), "window ") << opened.size()
                       << " not opened and typed in: " << hvtest::TopLevelTitles(dpy);
      if (!w) return {};
      // an answer of Yes for the book entry: it is saved unasked
      opened.push_back({k, w, Asks(k) ? kCancel : kYes});
    }
    return opened;
  }

  std::unique_ptr<PrivateTwm> twm;
};

class ExitEachCase : public ExitAsksEach, public ::testing::WithParamInterface<Case> {};

TEST_P(ExitEachCase, EachWindowIsAskedInTurnAndEachAnswerHolds)
{
  const Case &c = GetParam();
  if (c.twm) StartTwm();
  if (HasFatalFailure()) return;
  e2e::StderrToFile err(dir.path + "/hvcal.err");
  std::vector<Opened> opened = OpenAll(c.windows);
  if (opened.empty()) return;
  const std::string shot = std::string("tour_exit_asks_each_") + c.name;
  Shot(dpy, (shot + "_typed").c_str());

  AltQ();
  const size_t stopped = AnswerInTurn(opened, 0, c.first, (shot + "_asked").c_str());
  if (HasFailure()) return;
  if (stopped < opened.size()) {
    // Cancel: hvcal goes on, that window and those after it as typed
    const Window cancelled = opened[stopped].shell;
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || !editres->GeometryOf(Find(cancelled, "btn3", "CAlert")).mapped; }, 30));
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
    for (size_t i = stopped; i < opened.size(); i++) {
      Raise(opened[i].shell);
      EXPECT_EQ(Held(opened[i].kind, opened[i].shell), Typed(opened[i].kind)) << "window " << i;
    }
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
    EXPECT_TRUE(FindMainNow()) << "the agenda window went: " << hvtest::TopLevelTitles(dpy);
    Shot(dpy, (shot + "_kept").c_str());
    AltQ();
    EXPECT_EQ(AnswerInTurn(opened, stopped, c.second, (shot + "_again").c_str()), opened.size());
    if (HasFailure()) return;
  }
  WaitExitedWell(opened.back().shell);
  EXPECT_EQ(err.Text(), "");
  ExpectKept(opened);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitEachCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST_F(ExitAsksEach, GoOffLineAsksEachOfTwoWindowsAndTheAnswersHold)
{
  e2e::StderrToFile err(dir.path + "/hvcal.err");
  std::vector<Opened> opened = OpenAll({kChangedMeeting, kTypedTask});
  if (opened.empty()) return;
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_workOffline")) << "no Go Off-line in the File menu";
  ASSERT_EQ(AnswerInTurn(opened, 0, {kYes, kYes}, "tour_exit_asks_each_off_line"), opened.size());
  // then the download it offers, No: the windows rebuilt, on line still
  DeclineDownloadAndWaitForAgenda(opened.back().shell);
  if (HasFatalFailure()) return;
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_exit_asks_each_off_line_after");
  ExpectKept(opened);
  AltQ();
  WaitExitedWell(main);
  EXPECT_EQ(err.Text(), "");
}

class TaskRowOnClose : public ExitAsksEach, public ::testing::WithParamInterface<Answer> {};

TEST_P(TaskRowOnClose, TheWindowManagersCloseAsksForTheTypedRowAndTheAnswerHolds)
{
  const Answer answer = GetParam();
  StartTwm();
  if (HasFatalFailure()) return;
  e2e::StderrToFile err(dir.path + "/hvcal.err");
  std::vector<Opened> opened = OpenAll({kTypedTask});
  if (opened.empty()) return;
  const Window tasks = opened[0].shell;
  CloseByTitle(tasks);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(AskedOver(tasks)) << (Shot(dpy, "tour_task_row_nothing"), "not asked; hvcal status ") << child.status;
  Shot(dpy, (std::string("tour_task_row_asked_") + AnswerName(answer)).c_str());
  Reply(tasks, answer);
  if (HasFatalFailure()) return;
  if (answer == kCancel) {
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || !editres->GeometryOf(Find(tasks, "btn3", "CAlert")).mapped; }, 30));
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
    EXPECT_TRUE(Viewable(tasks)) << "the task list went";
    EXPECT_EQ(Held(kTypedTask, tasks), kTask);
    // asked again on Exit: No drops it
    AltQ();
    opened[0].answer = kNo;
    ASSERT_TRUE(AskedOver(tasks)) << "not asked on Exit; hvcal status " << child.status;
    Reply(tasks, kNo);
    if (HasFatalFailure()) return;
  } else {
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || !Viewable(tasks); }, 30)) << "the task list stayed";
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
    opened[0].answer = answer;
    ExpectKept(opened);
    AltQ();
  }
  WaitExitedWell(main);
  EXPECT_EQ(err.Text(), "");
  ExpectKept(opened);
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, TaskRowOnClose, ::testing::Values(kYes, kNo, kCancel),
                         [](const ::testing::TestParamInfo<Answer> &info) { return AnswerName(info.param); });

}  // namespace exit_asks_each_tests

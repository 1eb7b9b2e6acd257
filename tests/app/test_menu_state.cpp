/* Command state in the menu bars: labels and sensitivity that follow the
** selection, the Edit commands of a text field, toggles, the Close command
** of more than one window, key bindings that run only what a menu offers,
** hidden commands, and the separators left after hiding. */
// The record headers first: Xlib defines Status as a macro.
#include "test_menu_env.h"
#include "VRX_CalPrefs.h"
#include "VRX_Event.h"
#include "VRX_Task.h"

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>
#include <X11/Xatom.h>
#include <Xm/DialogS.h>
#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/SeparatoG.h>
#include <Xm/TextF.h>

#include <string.h>

#include <algorithm>

#include "CAgendaObject.h"
#include "CAlert.h"
#include "CCommandHooks.h"

namespace menu_state_tests {
namespace {

using namespace menutest;
using namespace wintest;

/* A task of an owner, on the heap. */
struct OwnTask : VRX_Task {
  explicit OwnTask(const OVIAPI_xItemId &owner)
  {
    mTask.xOwnerId = owner;
    mTask.xCreatorId = owner;
  }
};

/* What a view offers as its selection. */
struct FakeSelection : CAgendaObject {
  int task = 0, book = 0, multiple = 0;
  VRX_Event *event = nullptr;
  VRX_Task *theTask = nullptr;
  int lost = 0;
  int IsTaskObject() override { return task; }
  int IsAddressBookObject() override { return book; }
  int IsMultipleSelection() override { return multiple; }
  VRX_Event *GetSelectedEvent() override { return event; }
  VRX_Task *GetSelectedTask() override { return theTask; }
  void LoseFocus() override { lost++; }
  int CanCopy() override { return 1; }
  int CanCut() override { return 1; }
  int CanDelete() override { return 1; }
  int CanDuplicate() override { return 1; }
  int CanOpen() override { return 1; }
  int CanPrint() override { return 1; }
  int CanReschedule() override { return 1; }
};

class MenuStateTest : public FrameTest {
protected:
  void SetUp() override
  {
    FrameTest::SetUp();
    CWindow::AddAppActions(App());
    CMenu::sRemindersOn = 1;
  }
  void TearDown() override
  {
    for (KindWindow *w : windows) delete w;
    windows.clear();
    CWindow::mSelection = nullptr;
    CWindow::mSelectionWindow = nullptr;
    Flush();
    FrameTest::TearDown();
  }
  KindWindow *Window(Kind kind)
  {
    windows.push_back(Open(kind, s.store.owner));
    return windows.back();
  }
  void Close(KindWindow *w)
  {
    windows.erase(std::find(windows.begin(), windows.end(), w));
    delete w;
  }
  VRX_Event *Event(U32 id, U16 eventClass) { return CachedEvent(id, eventClass); }
  /* Runs the action "ProcessCommand" on w with the parameters. */
  void Action(Widget w, std::vector<const char *> params)
  {
    std::vector<String> p;
    for (const char *x : params) p.push_back(const_cast<String>(x));
    XtCallActionProc(w, const_cast<String>("ProcessCommand"), nullptr, p.data(), static_cast<Cardinal>(p.size()));
  }
  std::vector<KindWindow *> windows;
};

struct LabelCase {
  const char *name;
  Kind kind;
  int what;   // 0 tasks, 1 entry, 2 address-book entries
  U16 eventClass;
  int multiple;
  std::vector<std::pair<MENU_COMMAND, const char *>> labels;
};

class SelectionLabels : public MenuStateTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(SelectionLabels, FollowWhatIsSelected)
{
  const LabelCase &c = GetParam();
  KindWindow *w = Window(c.kind);
  FakeSelection selection;
  OwnTask task(s.store.owner);
  selection.multiple = c.multiple;
  if (c.what == 0) {
    selection.task = 1;
    selection.theTask = &task;
  } else if (c.what == 1) {
    selection.event = Event(40, c.eventClass);
  } else {
    selection.book = 1;
  }
  w->ItemSelected(&selection);
  for (auto &expected : c.labels) {
    SCOPED_TRACE(CMenu::CommandToActionName(expected.first));
    EXPECT_EQ(w->LabelOf(expected.first), expected.second);
  }
  EXPECT_TRUE(w->Sensitive(CUT));
  EXPECT_TRUE(w->Sensitive(EDITSELECTION));
  EXPECT_EQ(CWindow::mSelection, &selection);
  w->ItemSelected(nullptr);
  EXPECT_EQ(selection.lost, 1);
  EXPECT_EQ(w->LabelOf(EDITSELECTION), "Edit Selection...");
  EXPECT_EQ(w->LabelOf(PASTE), "Paste Selection");
  EXPECT_FALSE(w->Sensitive(CUT));
  EXPECT_FALSE(w->Sensitive(EDITSELECTION));
}

INSTANTIATE_TEST_SUITE_P(
    MenuState, SelectionLabels,
    ::testing::Values(
        LabelCase{"TwoTasks", kTask, 0, 0, 1,
                  {{CUT, "Cut Tasks"}, {COPY, "Copy Tasks"}, {DELETESELECTION, "Delete Tasks"},
                   {PRINTSELECTION, "Print Tasks..."}, {EDITSELECTION, "Edit Tasks..."},
                   {DUPLICATESELECTION, "Duplicate Tasks"}}},
        LabelCase{"OneTask", kTask, 0, 0, 0, {{CUT, "Cut Task"}, {EDITSELECTION, "Edit Task..."}}},
        LabelCase{"AHoliday", kAgenda, 1, 1, 0,
                  {{EDITSELECTION, "View Holiday..."}, {DELETESELECTION, "Delete Holiday"},
                   {RESCHEDULESELECTION, "Reschedule Holiday..."}, {PASTE, "Paste Holiday"}}},
        LabelCase{"TwoDayEvents", kAgenda, 1, 4, 1,
                  {{EDITSELECTION, "Edit Day Events..."}, {CUT, "Cut Day Events"},
                   {DUPLICATESELECTION, "Duplicate Day Events"}, {PRINTSELECTION, "Print Day Events..."}}},
        LabelCase{"ANote", kAgenda, 1, 3, 0, {{EDITSELECTION, "Edit Note..."}, {COPY, "Copy Note"}}},
        LabelCase{"MeetingsInTheIntray", kIntray, 1, 0, 1,
                  {{CUT, "Cut Entries"}, {EDITSELECTION, "Edit Entries..."}, {FINDENTRY, "Find Meeting"}}},
        LabelCase{"AddressBookEntries", kBook, 2, 0, 1,
                  {{CUT, "Cut Address Book Entries"}, {EDITSELECTION, "Edit Address Book Entries..."}}},
        LabelCase{"OneAddressBookEntry", kBook, 2, 0, 0,
                  {{DELETESELECTION, "Delete Address Book Entry"}, {PASTE, "Paste Address Book Entry"}}}),
    [](const ::testing::TestParamInfo<LabelCase> &info) { return std::string(info.param.name); });

TEST_F(MenuStateTest, TheSelectionMovingAwayDisablesTheOldWindowsCommands)
{
  KindWindow *a = Window(kAgenda);
  KindWindow *b = Window(kAgenda);
  FakeSelection first, second;
  first.event = Event(41, 0);
  second.event = Event(42, 4);
  a->ItemSelected(&first);
  EXPECT_TRUE(a->Sensitive(DELETESELECTION));
  EXPECT_EQ(a->LabelOf(DELETESELECTION), "Delete Meeting");
  b->ItemSelected(&second);
  EXPECT_EQ(first.lost, 1);
  for (MENU_COMMAND c : {COPY, CUT, DELETESELECTION, DUPLICATESELECTION, EDITSELECTION, PRINTSELECTION,
                         RESCHEDULESELECTION})
    EXPECT_FALSE(a->Sensitive(c)) << CMenu::CommandToActionName(c);
  EXPECT_TRUE(b->Sensitive(DELETESELECTION));
  EXPECT_EQ(b->LabelOf(DELETESELECTION), "Delete Day Event");
  EXPECT_EQ(CWindow::mSelectionWindow, b);
}

TEST_F(MenuStateTest, AWindowOpensAsTheSignInAndItsKindAsk)
{
  KindWindow *plain = Window(kPlain);
  KindWindow *event = Window(kEvent);
  KindWindow *task = Window(kTask);
  // A person off line: New and preference commands on; on-line ones off.
  EXPECT_EQ(plain->LabelOf(WORKOFFLINE), "Go On-line");
  EXPECT_EQ(plain->LabelOf(TOGGLEREMINDERS), "Turn Reminders Off");
  EXPECT_FALSE(plain->Sensitive(MANAGEGROUPS));
  EXPECT_FALSE(plain->Sensitive(PRINTSELECTION));
  EXPECT_TRUE(plain->Sensitive(EXIT));
  // Event windows show their own commands and hide the agenda ones.
  EXPECT_TRUE(event->Shown(WINEVENTSEND));
  EXPECT_FALSE(plain->Shown(WINEVENTSEND));
  EXPECT_FALSE(event->Shown(DOWNLOADDATABASE));
  EXPECT_TRUE(event->Shown(OPENANAGENDA));   // hidden in its tool bar only
  EXPECT_FALSE(event->Shown(RESCHEDULESELECTION));
  EXPECT_TRUE(task->Shown(SORTBYDUEDATE));
  EXPECT_FALSE(plain->Shown(SORTBYDUEDATE));
}

TEST_F(MenuStateTest, CloseIsOfferedOnlyWithTwoWindowsOrMore)
{
  KindWindow *a = Window(kAgenda);
  EXPECT_FALSE(a->Sensitive(CLOSEWINDOW));
  KindWindow *b = Window(kTask);
  EXPECT_TRUE(a->Sensitive(CLOSEWINDOW));
  EXPECT_TRUE(b->Sensitive(CLOSEWINDOW));
  Close(b);
  EXPECT_FALSE(a->Sensitive(CLOSEWINDOW));
}

TEST_F(MenuStateTest, AKeyRunsOnlyWhatAMenuOffersEnabled)
{
  bool deletedB = false;
  KindWindow *a = Window(kAgenda);
  // One window: Close is insensitive, so its key does nothing.
  Action(a->GetFrame(), {"CLOSEWINDOW"});
  Flush();
  EXPECT_EQ(CWindow::GetWindowCount(), 1u);

  KindWindow *b = Open(kAgenda, s.store.owner, &deletedB);
  windows.push_back(b);
  // Hidden in b's menu bar: not run from the keyboard, though sensitive.
  CMenu::SetCommandVisibility(b, CLOSEWINDOW, 0, CMenu::kTargetBoth);
  EXPECT_TRUE(b->Sensitive(CLOSEWINDOW));
  EXPECT_FALSE(CMenu::IsCommandEnabled(b, CLOSEWINDOW));
  Action(b->GetFrame(), {"CLOSEWINDOW"});
  EXPECT_FALSE(deletedB);
  // Wrong parameters and unknown names run nothing.
  CMenu::SetCommandVisibility(b, CLOSEWINDOW, 1, CMenu::kTargetBoth);
  Action(b->GetFrame(), {});
  Action(b->GetFrame(), {"CLOSEWINDOW", "EXIT"});
  Action(b->GetFrame(), {"CLOSEWINDOWS"});
  EXPECT_FALSE(deletedB);
  // Shown and sensitive: the key closes the window, once its action is over.
  windows.pop_back();
  Action(b->GetFrame(), {"CLOSEWINDOW"});
  EXPECT_TRUE(RunUntil([&] { return deletedB; }));
  EXPECT_EQ(CWindow::GetWindowCount(), 1u);
  (void)a;
}

TEST_F(MenuStateTest, AHiddenItemChosenStillRuns)
{
  bool deletedB = false;
  Window(kAgenda);
  KindWindow *b = Open(kAgenda, s.store.owner, &deletedB);
  CMenu::SetCommandVisibility(b, CLOSEWINDOW, 0, CMenu::kTargetBoth);
  Widget item = b->Item(CLOSEWINDOW);
  Click(item);   // the activate callback, as when the item is chosen
  EXPECT_TRUE(RunUntil([&] { return deletedB; }));
}

struct AfterClose {
  bool ran = false, whole = false;
  bool *deleted = nullptr;
};

void CheckAfterClose(Widget w, XtPointer client, XtPointer)
{
  AfterClose *a = static_cast<AfterClose *>(client);
  a->ran = true;
  a->whole = !*a->deleted && !w->core.being_destroyed;
}

TEST_F(MenuStateTest, TheCloseItemsCallbackEndsWithItsWindowWhole)
{
  // The Close item deleted its window, and with it the widgets the callback
  // was running on, in the middle of the item's activate callbacks.
  bool deletedB = false;
  Window(kAgenda);
  KindWindow *b = Open(kAgenda, s.store.owner, &deletedB);
  Widget item = b->Item(CLOSEWINDOW);
  AfterClose after;
  after.deleted = &deletedB;
  XtAddCallback(item, XmNactivateCallback, CheckAfterClose, &after);
  XtCallCallbacks(item, XmNactivateCallback, nullptr);
  EXPECT_TRUE(after.ran);
  EXPECT_TRUE(after.whole);
  EXPECT_FALSE(deletedB);
  EXPECT_TRUE(RunUntil([&] { return deletedB; }));
  EXPECT_EQ(CWindow::GetWindowCount(), 1u);
}

TEST_F(MenuStateTest, LabelsByTargetAndWindow)
{
  KindWindow *a = Window(kAgenda);
  KindWindow *b = Window(kAgenda);
  VRX_String label("Only the tool bars");
  CMenu::SetCommandLabel(a, REFRESH, label, CMenu::kTargetToolbars);
  EXPECT_EQ(a->LabelOf(REFRESH), "Refresh");
  VRX_String both("Both");
  CMenu::SetCommandLabel(a, REFRESH, both, CMenu::kTargetBoth);
  EXPECT_EQ(a->LabelOf(REFRESH), "Both");
  EXPECT_EQ(b->LabelOf(REFRESH), "Refresh");
  VRX_String every("Every window");
  CMenu::SetCommandLabel(REFRESH, every);
  EXPECT_EQ(a->LabelOf(REFRESH), "Every window");
  EXPECT_EQ(b->LabelOf(REFRESH), "Every window");
  // Visibility for the tool bars only leaves the menu item alone.
  CMenu::SetCommandVisibility(a, REFRESH, 0, CMenu::kTargetToolbars);
  EXPECT_TRUE(a->Shown(REFRESH));
}

/* The values set on one widget, through the display's change hook. */
struct SetValuesCount {
  Widget widget;
  int count = 0;
  static void Hook(Widget, XtPointer client, XtPointer call)
  {
    SetValuesCount *c = static_cast<SetValuesCount *>(client);
    XtChangeHookDataRec *data = static_cast<XtChangeHookDataRec *>(call);
    if (data->type == XtHsetValues && data->widget == c->widget) c->count++;
  }
};

TEST_F(MenuStateTest, TheSameLabelAgainLeavesTheItemAlone)
{
  KindWindow *a = Window(kAgenda);
  SetValuesCount set{a->Item(REFRESH)};
  ASSERT_NE(set.widget, nullptr);
  Widget hooks = XtHooksOfDisplay(Dpy());
  XtAddCallback(hooks, XtNchangeHook, SetValuesCount::Hook, &set);
  VRX_String both("Both"), other("Other");
  CMenu::SetCommandLabel(a, REFRESH, both, CMenu::kTargetBoth);
  EXPECT_EQ(set.count, 1);
  CMenu::SetCommandLabel(a, REFRESH, both, CMenu::kTargetBoth);
  CMenu::SetCommandLabel(REFRESH, both);
  EXPECT_EQ(set.count, 1);
  EXPECT_EQ(a->LabelOf(REFRESH), "Both");
  CMenu::SetCommandLabel(a, REFRESH, other, CMenu::kTargetBoth);
  EXPECT_EQ(set.count, 2);
  EXPECT_EQ(a->LabelOf(REFRESH), "Other");
  XtRemoveCallback(hooks, XtNchangeHook, SetValuesCount::Hook, &set);
}

TEST_F(MenuStateTest, CommandStringsAddDotsToFourVerbs)
{
  struct Case {
    unsigned short id;
    const char *text;
    const char *label;
  } cases[] = {{4778, "Meeting", "Reschedule Meeting..."}, {4771, "Meeting", "Edit Meeting..."},
               {4772, "Note", "View Note..."},         {4779, "Tasks", "Print Tasks..."},
               {4773, "Meeting", "Delete Meeting"},    {4775, "", "Cut "}};
  for (const Case &c : cases) {
    VRX_String label;
    CMenu::MakeCommandString(c.id, c.text, label);
    EXPECT_STREQ(label.GetText(), c.label);
  }
}

TEST_F(MenuStateTest, TogglingRemindersTwiceComesBack)
{
  KindWindow *a = Window(kAgenda);
  KindWindow *b = Window(kTask);
  CMenu::ProcessCommand(TOGGLEREMINDERS, a->GetFrame());
  EXPECT_EQ(CMenu::GetReminderStatus(), 0);
  EXPECT_EQ(a->LabelOf(TOGGLEREMINDERS), "Turn Reminders On");
  EXPECT_EQ(b->LabelOf(TOGGLEREMINDERS), "Turn Reminders On");
  CMenu::ProcessCommand(TOGGLEREMINDERS, b->GetFrame());
  EXPECT_EQ(CMenu::GetReminderStatus(), 1);
  EXPECT_EQ(a->LabelOf(TOGGLEREMINDERS), "Turn Reminders Off");
}

TEST_F(MenuStateTest, TogglingIconsStoresThePreference)
{
  KindWindow *a = Window(kAgenda);
  VRX_CalPrefs::Get()->ShowIcons = 1;
  CMenu::ProcessCommand(TOGGLEICONS, a->GetFrame());
  EXPECT_EQ(VRX_CalPrefs::Get()->ShowIcons, 0);
  EXPECT_EQ(a->LabelOf(TOGGLEICONS), "Show Icons");
  CMenu::ProcessCommand(TOGGLEICONS, a->GetFrame());
  EXPECT_EQ(VRX_CalPrefs::Get()->ShowIcons, 1);
  EXPECT_EQ(a->LabelOf(TOGGLEICONS), "Hide Icons");
}

int sSorts = 0;
int SortHandler(MENU_COMMAND, Widget, Widget)
{
  sSorts++;
  return 1;
}

bool IsSet(Widget toggle)
{
  Boolean set = False;
  XtVaGetValues(toggle, XmNset, &set, nullptr);
  return set;
}

TEST_F(MenuStateTest, ASortSetsOneToggleInEveryWindow)
{
  const MENU_COMMAND sorts[] = {SORTBYCOMPLETIONLEVEL, SORTBYDESCRIPTION, SORTBYDUEDATE, SORTBYSTARTDATE,
                                SORTBYPRIORITY};
  for (MENU_COMMAND c : sorts) CMenu::SetCommandHandler(c, SortHandler);
  KindWindow *a = Window(kTask);
  KindWindow *b = Window(kTask);
  sSorts = 0;
  CMenu::ProcessCommand(SORTBYDUEDATE, a->GetFrame());
  CMenu::ProcessCommand(SORTBYPRIORITY, b->GetFrame());
  EXPECT_EQ(sSorts, 2);
  for (KindWindow *w : {a, b})
    for (MENU_COMMAND c : sorts) EXPECT_EQ(IsSet(w->Item(c)), c == SORTBYPRIORITY) << CMenu::CommandToActionName(c);
  // The state message sets the toggle without running the command.
  CMenu::SetCommandState(a, SORTBYDUEDATE, 1);
  EXPECT_TRUE(IsSet(a->Item(SORTBYDUEDATE)));
  EXPECT_FALSE(IsSet(b->Item(SORTBYDUEDATE)));
  EXPECT_EQ(sSorts, 2);
  for (MENU_COMMAND c : sorts) CMenu::SetCommandHandler(c, nullptr);
}

TEST_F(MenuStateTest, ATextFieldTakesTheEditCommands)
{
  KindWindow *w = Window(kAgenda);
  Widget text = XtVaCreateManagedWidget("text", xmTextFieldWidgetClass, w->GetFrame(), nullptr);
  Flush();
  XmTextFieldSetString(text, const_cast<char *>("Lunch with Ann"));
  w->RedirectClipboardToWidget(text);
  EXPECT_EQ(w->GetTextTarget(), text);
  EXPECT_EQ(w->LabelOf(CUT), "Cut Text");
  EXPECT_EQ(w->LabelOf(PASTE), "Paste Text");
  EXPECT_FALSE(w->Sensitive(COPY));   // nothing selected in the text
  XmTextFieldSetSelection(text, 0, 5, CurrentTime);
  w->UpdateEditMenuForText();
  EXPECT_TRUE(w->Sensitive(COPY));
  EXPECT_TRUE(w->Sensitive(CUT));
  XmTextFieldSetEditable(text, False);
  w->UpdateEditMenuForText();
  EXPECT_TRUE(w->Sensitive(COPY));
  EXPECT_FALSE(w->Sensitive(CUT));
  EXPECT_FALSE(w->Sensitive(PASTE));
  w->RedirectClipboardToWidget(nullptr);
  EXPECT_EQ(w->GetTextTarget(), nullptr);
  EXPECT_EQ(w->LabelOf(CUT), "Cut Selection");
}

/* A text target destroyed with what holds it, a view of the window or a
** dialog over it: the window forgets it, its Edit commands follow the
** selection again, and the Edit menu posts without reading the widget. */
TEST_F(MenuStateTest, ATextTargetDestroyedGivesTheEditCommandsBack)
{
  for (bool inDialog : {false, true}) {
    SCOPED_TRACE(inDialog ? "a field of a dialog" : "a field of the window");
    KindWindow *w = Window(kAgenda);
    Widget holder = inDialog ? XmCreateFormDialog(w->GetFrame(), const_cast<char *>("dialog"), nullptr, 0)
                             : XtVaCreateManagedWidget("page", xmFormWidgetClass, w->GetFrame(), nullptr);
    Widget text = XtVaCreateManagedWidget("text", xmTextFieldWidgetClass, holder, nullptr);
    if (inDialog) XtManageChild(holder);
    Flush();
    ASSERT_EQ(CWindow::GetWindow(text), w);
    w->RedirectClipboardToWidget(text);
    ASSERT_EQ(w->LabelOf(CUT), "Cut Text");
    XtDestroyWidget(inDialog ? XtParent(holder) : holder);
    Flush();
    EXPECT_EQ(w->GetTextTarget(), nullptr);
    EXPECT_EQ(w->LabelOf(CUT), "Cut Selection");
    CWindow::EditMenuCascadingCallback(w->GetFrame(), nullptr, nullptr);
    EXPECT_FALSE(w->Sensitive(CUT));
    Close(w);
  }
}

/* The window closed first: its text target, in a shell of its own, goes
** later without calling back into the window. */
TEST_F(MenuStateTest, AWindowClosedBeforeItsTextTargetLeavesItAlone)
{
  KindWindow *w = Window(kAgenda);
  Widget shell = XtVaAppCreateShell("other", "Other", topLevelShellWidgetClass, XtDisplay(w->GetFrame()), nullptr);
  Widget text = XtVaCreateManagedWidget("text", xmTextFieldWidgetClass, shell, nullptr);
  XtRealizeWidget(shell);
  Flush();
  w->RedirectClipboardToWidget(text);
  Close(w);
  XtDestroyWidget(shell);
  Flush();
}

TEST_F(MenuStateTest, CleanupHidesSeparatorsWithNothingBefore)
{
  KindWindow *w = Window(kAgenda);
  Widget menu = XmCreatePulldownMenu(w->GetFrame(), const_cast<char *>("probe"), nullptr, 0);
  const char *layout[] = {"--", "a", "--", "--", "b", "--"};
  std::vector<Widget> made;
  for (const char *n : layout) {
    Widget c = strcmp(n, "--") == 0 ? XtVaCreateManagedWidget(n, xmSeparatorGadgetClass, menu, nullptr)
                                    : XtVaCreateManagedWidget(n, xmPushButtonWidgetClass, menu, nullptr);
    made.push_back(c);
  }
  CWindow::CleanupMenus(menu);
  std::vector<bool> managed;
  for (Widget c : made) managed.push_back(XtIsManaged(c));
  // The first and the second of two in a row go; the last one stays.
  EXPECT_EQ(managed, (std::vector<bool>{false, true, true, false, true, true}));
}

/* Writes a fixed text for an event, nothing for the rest. */
struct TextWriter : CCommandHooks {
  TextWriter() { CMenu::SetHooks(this); }
  ~TextWriter() override { CMenu::SetHooks(nullptr); }
  bool WriteEvent(VRX_Event *, VRX_String &text) override
  {
    text += "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n";
    return true;
  }
};

struct Answer {
  bool done = false;
  bool got = false;
  std::string text;
};

void Receive(Widget, XtPointer client, Atom *, Atom *type, XtPointer value, unsigned long *length, int *)
{
  Answer *a = static_cast<Answer *>(client);
  a->done = true;
  a->got = value != nullptr && *type == XA_STRING;
  if (value) a->text.assign(static_cast<char *>(value), *length);
  XtFree(static_cast<char *>(value));
}

Answer Ask(Widget requester, Atom selection, Atom target)
{
  Answer a;
  XtGetSelectionValue(requester, selection, target, Receive, &a, XtLastTimestampProcessed(XtDisplay(requester)));
  // the answer, or the toolkit's time-out: under memcheck on a loaded
  // machine one bound of RunUntil passed before either
  for (int i = 0; i < 10 && !a.done; i++) RunUntil([&] { return a.done; });
  return a;
}

TEST_F(MenuStateTest, TheSelectionIsOfferedAsPrimaryText)
{
  TextWriter writer;
  KindWindow *w = Window(kAgenda);
  KindWindow *other = Window(kTask);
  FakeSelection selection;
  selection.event = Event(43, 0);
  w->ItemSelected(&selection);
  Flush();
  Answer a = Ask(other->GetFrame(), XA_PRIMARY, XA_STRING);
  EXPECT_TRUE(a.got);
  // The line ends of the exchange text become Motif's.
  EXPECT_EQ(a.text, "BEGIN:VCALENDAR\nEND:VCALENDAR\n");
  // Other targets and other selections are refused.
  EXPECT_FALSE(Ask(other->GetFrame(), XA_PRIMARY, XInternAtom(Dpy(), "TEXT", False)).got);
  EXPECT_FALSE(Ask(other->GetFrame(), XInternAtom(Dpy(), "CLIPBOARD", False), XA_STRING).got);
  // Without a writer for the kind selected, nothing is offered.
  FakeSelection tasks;
  tasks.task = 1;
  w->ItemSelected(&tasks);
  Flush();
  EXPECT_FALSE(Ask(other->GetFrame(), XA_PRIMARY, XA_STRING).got);
}

/* Records the commands the selection is asked to carry out. */
struct CommandedSelection : FakeSelection {
  std::vector<std::string> done;
  void CmdDelete() override { done.push_back("delete"); }
  void CmdOpen() override { done.push_back("open"); }
  void CmdDuplicate() override { done.push_back("duplicate"); }
  void CmdReschedule() override { done.push_back("reschedule"); }
  void CmdPrint() override { done.push_back("print"); }
  void QuickReplySelection(int replied, int attending) override
  {
    done.push_back("reply" + std::to_string(replied) + std::to_string(attending));
  }
  void QuickCompletedTask(int completed) override { done.push_back("complete" + std::to_string(completed)); }
};

/* An event window that records its own delete. */
class DeletingEventWindow : public KindWindow {
public:
  explicit DeletingEventWindow(const OVIAPI_xItemId &item) : KindWindow(kEvent, item) {}
  void DoDelete() override { deletes++; }
  int deletes = 0;
};

TEST_F(MenuStateTest, SelectionCommandsGoToTheWindowsSelection)
{
  KindWindow *w = Window(kAgenda);
  CommandedSelection selection;
  w->ItemSelected(&selection);
  for (MENU_COMMAND c : {DELETESELECTION, EDITSELECTION, DUPLICATESELECTION, RESCHEDULESELECTION, PRINTSELECTION,
                         POPUPREPLYWILLATT, POPUPREPLYWILLNOT, POPUPREPLAYWILLCONFIRM, TASKCOMPLETE, TASKINCOMPLETE})
    CMenu::ProcessCommand(c, w->GetFrame());
  EXPECT_EQ(selection.done, (std::vector<std::string>{"delete", "open", "duplicate", "reschedule", "print", "reply11",
                                                      "reply10", "reply00", "complete1", "complete0"}));
  // Without a selection nothing runs.
  w->ItemSelected(nullptr);
  CMenu::ProcessCommand(DELETESELECTION, w->GetFrame());
  EXPECT_EQ(selection.done.size(), 10u);

  // An event window deletes its own entry.
  DeletingEventWindow *event = new DeletingEventWindow(s.store.owner);
  event->Initialise(0, {0, 0, 300, 200});
  event->create(AppShell());
  CMenu::ProcessCommand(DELETESELECTION, event->GetFrame());
  EXPECT_EQ(event->deletes, 1);
  delete event;
}

std::vector<MENU_COMMAND> sHandled;
int sHandlerResult = 0;
int Handler(MENU_COMMAND command, Widget, Widget)
{
  sHandled.push_back(command);
  return sHandlerResult;
}

/* Answers the next alert with its button (1 Yes, 2 No). */
void AnswerWith(int button)
{
  After(20, [button] {
    if (CAlert *alert = CAlert::GetShownAlert()) Click(alert->GetButton(button));
  });
}

TEST_F(MenuStateTest, HandlersRunWithTheStepsAroundThem)
{
  sHandled.clear();
  for (MENU_COMMAND c : {AGENDAPREFS, EXPORTDATA, DOWNLOADDATABASE, VIEWDAY}) CMenu::SetCommandHandler(c, Handler);
  KindWindow *w = Window(kAgenda);
  // A dialog that ended with OK: the icons toggle follows the preference.
  VRX_CalPrefs::Get()->ShowIcons = 1;
  sHandlerResult = 1;
  CMenu::ProcessCommand(AGENDAPREFS, w->GetFrame());
  EXPECT_EQ(sHandled, std::vector<MENU_COMMAND>{AGENDAPREFS});
  // Export needs a window.
  CMenu::ProcessCommand(EXPORTDATA, nullptr);
  CMenu::ProcessCommand(EXPORTDATA, w->GetFrame());
  EXPECT_EQ(sHandled, (std::vector<MENU_COMMAND>{AGENDAPREFS, EXPORTDATA}));
  // The download runs only after Yes.
  AnswerWith(2);
  CMenu::ProcessCommand(DOWNLOADDATABASE, w->GetFrame());
  EXPECT_EQ(sHandled.size(), 2u);
  AnswerWith(1);
  CMenu::ProcessCommand(DOWNLOADDATABASE, w->GetFrame());
  EXPECT_EQ(sHandled.back(), DOWNLOADDATABASE);
  // A handler installed makes its command available; removed, not.
  EXPECT_TRUE(CMenu::IsCommandAvailable(VIEWDAY));
  for (MENU_COMMAND c : {AGENDAPREFS, EXPORTDATA, DOWNLOADDATABASE, VIEWDAY}) CMenu::SetCommandHandler(c, nullptr);
  EXPECT_FALSE(CMenu::IsCommandAvailable(VIEWDAY));
  CMenu::ProcessCommand(VIEWDAY, w->GetFrame());
  EXPECT_EQ(sHandled.size(), 3u);
  sHandlerResult = 0;
}

int sInnerRuns = 0;
int InnerHandler(MENU_COMMAND, Widget, Widget)
{
  sInnerRuns++;
  return 1;
}
/* A command whose own event loop hands out another command, then a dialog
** it opens whose button runs one. */
int OuterHandler(MENU_COMMAND, Widget w, Widget)
{
  CMenu::ProcessCommand(ENTRYDEFAULTS, w);
  CWindow::DisableContextSwitch();
  CMenu::ProcessCommand(ENTRYDEFAULTS, w);
  CWindow::EnableContextSwitch();
  return 1;
}

TEST_F(MenuStateTest, ACommandArrivingWhileAnotherRunsRunsOnlyFromADialogThatOneOpened)
{
  CMenu::SetCommandHandler(SCHEDULING, OuterHandler);
  CMenu::SetCommandHandler(ENTRYDEFAULTS, InnerHandler);
  KindWindow *a = Window(kAgenda);
  sInnerRuns = 0;
  CMenu::ProcessCommand(SCHEDULING, a->GetFrame());
  EXPECT_EQ(sInnerRuns, 1) << "the command inside the other ran, or the dialog's did not";
  // once the first is over, the next runs
  CMenu::ProcessCommand(ENTRYDEFAULTS, a->GetFrame());
  EXPECT_EQ(sInnerRuns, 2);
  CMenu::SetCommandHandler(SCHEDULING, nullptr);
  CMenu::SetCommandHandler(ENTRYDEFAULTS, nullptr);
}

}  // namespace
}  // namespace menu_state_tests

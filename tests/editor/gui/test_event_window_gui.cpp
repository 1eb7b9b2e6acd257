/* The Motif event window under Xvfb against the stand-in server run in this
** process: the layouts of the window types, the send command's label, the
** Delete Selection label and state, and a meeting made as a person would
** (New Meeting, a title typed, a time picked, an attendee added by name,
** Schedule) read back by a second session with its attendee. */
#include <gtest/gtest.h>

#include "server_session.h"

#include <Xm/List.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>
#include <Xm/Xm.h>
#include <X11/keysym.h>

#include <algorithm>
#include <map>
#include <set>

#include "CDateControl.h"
#include "CEventEditorMgr.h"
#include "CEventTabAttendee.h"
#include "CEventTabOption.h"
#include "CHvcalReminder.h"
#include "CComboBoxes.h"
#include "CEventWindow.h"
#include "CEventWindowUi.h"
#include "CMenu.h"
#include "CMenuObject.h"
#include "CNameCtrl.h"
#include "CTextField.h"
#include "CTimeControl.h"
#include "CWindow.h"
#include "VRX_AppHooks.h"
#include "VRX_Except.h"
#include "VRX_DateAndTime.h"
#include "apievent.h"
#include "apiselect.h"
#include "apisession.h"
#include "dialog_env.h"
#include "entry_env.h"

#include <X11/extensions/XTest.h>   // after the record headers: Xlib macros

namespace event_window_gui_tests {

namespace {

std::string LabelOf(Widget w)
{
  XmString s = nullptr;
  XtVaGetValues(w, XmNlabelString, &s, nullptr);
  char *text = nullptr;
  if (s) text = static_cast<char *>(XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL));
  std::string out = text ? text : "";
  XtFree(text);
  XmStringFree(s);
  return out;
}

/* A signed-in session with the registry and the window hooks. */
struct WindowSession : ServerSession {
  std::unique_ptr<CEventEditorMgr> registry;
  CEventWindowUi ui{listtest::AppShell()};
  WindowSession()
  {
    // The toolkit set-up installs the alert boxes: count them instead.
    VRX_SetAppHooks(&installed.alerts);
    CNameCtrl::AddAppActions(listtest::App());
    CEventWindow::InstallCommandHandlers();
    if (!up) return;
    registry.reset(new CEventEditorMgr);
    VRX_SetEditorUi(&ui);
  }
  ~WindowSession() { VRX_SetEditorUi(nullptr); }

  /* The command system's New Meeting: the window it registered, once
  ** shown; null when none came. */
  CEventWindow *ShownNewEventWindow()
  {
    CMenu::ProcessCommand(NEWEVENT, listtest::AppShell());
    CEventWindow *w = NewEventWindow();
    return w && entrytest::WaitViewable(w->baseWidget()) ? w : nullptr;
  }
  /* The window registered for a new event of Alice, or null. */
  CEventWindow *NewEventWindow()
  {
    OVIAPI_xEvendId none;
    memset(&none, 0, sizeof none);
    VRX_Event_Window *w = nullptr;
    if (!registry->IsOpen(none, kAlice, kAlice, kAlice, &w)) return nullptr;
    return dynamic_cast<CEventWindow *>(w);
  }
};

/* The window's picture; the private screen is small, the shell is kept on it. */
void Picture(CEventWindow *w, const char *name)
{
  Dimension h = 0;
  XtVaGetValues(w->GetShell(), XmNheight, &h, nullptr);
  int most = HeightOfScreen(XtScreen(w->GetShell())) - 10;
  if (h > most) XtVaSetValues(w->GetShell(), XmNheight, most, nullptr);
  listtest::Flush();
  listtest::Screenshot(w->GetShell(), name);
}

Widget Command(CEventWindow *w, MENU_COMMAND c) { return w->GetMenu()->GetWidget(c); }

void Activate(Widget item)
{
  ASSERT_NE(item, nullptr);
  XtCallCallbacks(item, XmNactivateCallback, nullptr);
  listtest::Flush();
}

/* The events Alice owns, as a second session reads them: title and the
** attendees of every date. */
std::map<std::string, std::set<U32>> AliceEvents(ServerSession &s)
{
  std::map<std::string, std::set<U32>> out;
  BaseAccess *ba = nullptr;
  U16 node = 12;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, s.server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
    return out;
  if (SchedBaseOpenForItem(ba, &kAlice, "wonder", 0) == 0) {
    U32 setId = 0, count = 0;
    if (EventSelectForOwner(ba, 0, 0, 0, &kAlice, &setId, &count) == 0 && count > 0) {
      HLIST events = nullptr;
      U8 end = 0;
      if (EventEnum(ba, 1, 0, setId, 20, &events, nullptr, nullptr, &end) == 0) {
        OVIAPI_xEvendId id;
        OVIAPI_Event ev;
        for (ERRCODE rc = MV_ListGetFirst(events, &id, &ev); rc == 0; rc = MV_ListGetNext(events, &id, &ev)) {
          HLIST insts = nullptr, atts = nullptr;
          OVIAPI_Event whole;
          std::set<U32> &who = out[ev.EventTitle];
          if (EventGetById(ba, &id, &whole, &insts, &atts) == 0) {
            OVIAPI_xEvInstAttId aid;
            OVIAPI_EventAttendance att;
            for (ERRCODE r = MV_ListGetFirst(atts, &aid, &att); r == 0; r = MV_ListGetNext(atts, &aid, &att))
              who.insert(aid.xItemId.ItemId);
          }
          if (insts) MV_ListDestroy(&insts);
          if (atts) MV_ListDestroy(&atts);
        }
      }
      if (events) MV_ListDestroy(&events);
      SetDeleteById(ba, 0, setId);
    }
  }
  SchedBaseClose(&ba);
  return out;
}

}  // namespace

TEST(EventWindowType, ByModeClassAndAttendance)
{
  struct Case {
    int mode;
    U16 eventClass;
    int attends;
    CEventWindow::EEventWindowType type;
  } cases[] = {
      {0, 0, 0, CEventWindow::eTypeNew},          {0, 1, 0, CEventWindow::eTypeOther},
      {0, 3, 0, CEventWindow::eTypeOther},        {1, 0, 0, CEventWindow::eTypeModify},
      {1, 2, 0, CEventWindow::eTypeViewAttends},  {1, 4, 0, CEventWindow::eTypeOther},
      {2, 0, 0, CEventWindow::eTypeReply},        {2, 1, 1, CEventWindow::eTypeReply},
      {2, 3, 0, CEventWindow::eTypeReply},        {3, 0, 1, CEventWindow::eTypeReply},
      {3, 0, 0, CEventWindow::eTypeViewMeeting},  {3, 2, 1, CEventWindow::eTypeViewAttends},
      {3, 1, 0, CEventWindow::eTypeView},         {3, 4, 1, CEventWindow::eTypeViewAttends},
      {3, 3, 0, CEventWindow::eTypeView},         {7, 0, 0, CEventWindow::eTypeOther},
      {0, 9, 0, CEventWindow::eTypeOther},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " class " << c.eventClass << " attends " << c.attends);
    EXPECT_EQ(CEventWindow::WindowTypeOf(c.mode, c.eventClass, c.attends), c.type);
  }
}

TEST(EventWindow, NewMeetingTypedAndScheduledReadsBackWithItsAttendee)
{
  WindowSession s;
  NEED_SERVER(s);
  // New Meeting from the command system opens the window through the registry.
  CEventWindow *w = s.ShownNewEventWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetWindowType(), CEventWindow::eTypeModify);   // a new meeting's type is stored as 0
  EXPECT_EQ(LabelOf(Command(w, WINEVENTSEND)), "Schedule");
  EXPECT_FALSE(XtIsSensitive(Command(w, DELETESELECTION)));
  EXPECT_EQ(LabelOf(Command(w, DELETESELECTION)), "Delete Selection");
  for (const char *name : {"*edit_title", "*edit_location", "*time_start", "*time_end", "*duration", "*date",
                           "*btn_tentative", "*tab_attendee", "*list_dates", "*scrolled_details"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(XtNameToWidget(w->baseWidget(), name), nullptr);
  }
  // The date list of one date is hidden.
  EXPECT_EQ(w->GetStateOfDateTable(), 0);

  // The title.
  Widget title = w->GetTitleField()->GetTextWidget();
  entrytest::Type(title, "review");
  listtest::Flush();
  EXPECT_STREQ(w->VRX_Event_Window::mTitle.GetText(), "review");

  // A later date (the spin steps its current part), so that the time's step up is ahead of now even
  // in the day's last minutes (the time spins round within its date).
  const U32 today = w->mStartDate;
  Widget dateSpin = w->GetStartDateCtrl()->GetSpinWidget();
  ASSERT_NE(dateSpin, nullptr);
  entrytest::ClickSpin(dateSpin, true);
  ASSERT_TRUE(listtest::RunUntil([&] { return w->mStartDate != today; }));
  EXPECT_GT(w->mStartDate / 1440, today / 1440);

  // A time: the start time's spin one step up; the end follows.
  U32 before = w->mStartTime, duration = w->mDuration;
  Widget spin = w->GetStartTimeCtrl()->GetSpinWidget();
  ASSERT_NE(spin, nullptr);
  entrytest::ClickSpin(spin, true);
  ASSERT_TRUE(listtest::RunUntil([&] { return w->mStartTime != before; }));
  U32 picked = w->mStartTime;
  // Late in the evening the end falls after midnight (kept as 1440 and more).
  EXPECT_EQ(w->mEndTime % 1440, (picked + duration) % 1440);

  // An attendee by name: typed into the name control, resolved by Return.
  CEventTabAttendee *page = w->GetAttendeePage();
  Widget nameText = page->GetNameCtrl()->GetTextWidget();
  ctltest::Click(nameText);
  ctltest::Type("king");
  EXPECT_EQ(entrytest::TextOf(nameText), "king");
  ctltest::PressKey(XK_Return);
  ASSERT_TRUE(listtest::RunUntil([&] { return page->GetAttendeeCount() == 2; }));
  EXPECT_EQ(listtest::TextsOf(*page->GetPeopleTable()), (std::vector<std::string>{"King", "Liddell"}));
  EXPECT_TRUE(XtIsSensitive(Command(w, WINEVENTSEND)));
  Picture(w, "event_window_new_meeting");

  // Schedule: the window goes, a second session reads the meeting back.
  Activate(Command(w, WINEVENTSEND));
  EXPECT_EQ(s.NewEventWindow(), nullptr);
  std::map<std::string, std::set<U32>> events = AliceEvents(s);
  ASSERT_EQ(events.count("review"), 1u);
  EXPECT_EQ(events["review"], (std::set<U32>{300, 302}));
  EXPECT_EQ(s.installed.alerts.errors, 0);
  for (auto &t : s.installed.alerts.texts) ADD_FAILURE() << t;
}

namespace {

/* Alice's meeting with Bob on n dates a day apart, starting in a week, as
** written on the server; the id of its first date. */
OVIAPI_xInstanceId MeetingOnDays(int n, const char *title)
{
  U32 first = (MV_FastGetCurrentHostLocalTime() / 1440 + 7) * 1440 + 600;
  auto ed = NewMeeting({kAlice, kBob}, first, 60, title);
  for (int i = 1; i < n; i++) AddDate(*ed, LocalToUTC(first + (U32)i * 1440), 60, {kAlice, kBob});
  ed->DoProcessOnServer();
  OVIAPI_xInstanceId id;
  memset(&id, 0, sizeof id);
  id = FirstInstance(*ed);
  return id;
}

/* Selects the rows (1-based) of the date list and passes the change on, as
** the list's messages do. */
void SelectRows(CEventWindow *w, std::vector<int> rows)
{
  w->SelectAllEventInstance(0);
  for (int r : rows) w->SelectEventInstance(w->GetDateRowInstance((U32)r - 1), 1);
  w->OnListDateSelectionChange();
  listtest::Flush();
}

/* A window whose questions are answered Yes and whose send can be refused. */
struct ScriptedWindow : CEventWindow {
  int refuseSend = 0, sends = 0;
  std::vector<int> asked;
  bool *gone;
  ScriptedWindow(EEventDialogMode mode, bool *goneFlag) : CEventWindow(eTypeModify, mode), gone(goneFlag) {}
  ~ScriptedWindow() override { *gone = true; }
  int HandleError(EError e) override
  {
    asked.push_back(e);
    return 1;   // Yes for the delete questions
  }
  int OnSend() override
  {
    sends++;
    return refuseSend ? 0 : CEventWindow::OnSend();
  }
};

ScriptedWindow *OpenScripted(const OVIAPI_xInstanceId &date, bool *gone)
{
  CEventEditor *ed = new CEventEditor;
  OVIAPI_xInstanceId id = date;
  if (!ed->InitEventEditor(id, kAlice, kAlice, kAlice, eEventModify, 0, nullptr, 0, 60, nullptr)) {
    delete ed;
    return nullptr;
  }
  ScriptedWindow *w = new ScriptedWindow(eEventModify, gone);
  w->Start(listtest::AppShell(), ed, date, kAlice, kAlice, kAlice, 1, nullptr, 0, 60);
  return w;
}

}  // namespace

TEST(EventWindow, ModifiedMeetingReadsUpdateAndDeleteSelectionFollowsTheSelectedDates)
{
  WindowSession s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId first = MeetingOnDays(5, "Weekly");
  for (auto &t : s.installed.alerts.texts) ADD_FAILURE() << t;
  ASSERT_EQ(s.installed.alerts.errors, 0);
  s.registry->Display(s.db.get(), first, kAlice, kAlice, kAlice, VRD_PERM_MODIFY, nullptr, 0, 0, 60, nullptr);
  VRX_Event_Window *opened = nullptr;
  ASSERT_TRUE(s.registry->IsOpen(first.xEventId, kAlice, kAlice, kAlice, &opened));
  CEventWindow *w = dynamic_cast<CEventWindow *>(opened);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(entrytest::WaitViewable(w->baseWidget()));
  EXPECT_EQ(LabelOf(Command(w, WINEVENTSEND)), "Update");
  EXPECT_EQ(w->GetDateRowCount(), 5u);
  EXPECT_STREQ(w->VRX_Event_Window::mTitle.GetText(), "Weekly");

  struct Case {
    const char *name;
    std::vector<int> rows;
    const char *label;
    bool enabled;
  } cases[] = {{"one of five", {2}, "Delete Meeting", true},
               {"two of five", {1, 4}, "Delete Meetings", true},
               {"all five", {1, 2, 3, 4, 5}, "Delete Selection", false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SelectRows(w, c.rows);
    EXPECT_EQ(LabelOf(Command(w, DELETESELECTION)), c.label);
    EXPECT_EQ(XtIsSensitive(Command(w, DELETESELECTION)) != 0, c.enabled);
  }
  // Two dates selected: the date control is insensitive, the attendee page
  // lists who attends them.
  SelectRows(w, {1, 4});
  EXPECT_EQ(listtest::TextsOf(*w->GetAttendeePage()->GetPeopleTable()), (std::vector<std::string>{"Builder", "Liddell"}));
  EXPECT_FALSE(XtIsSensitive(w->GetStartDateCtrl()->baseWidget()));
  w->ShowOrHideListDate(1);
  listtest::Flush();
  EXPECT_EQ(w->GetStateOfDateTable(), 1);
  Picture(w, "event_window_modify_five_dates");
  EXPECT_EQ(s.installed.alerts.errors, 0);
  delete w;
}

TEST(EventWindow, DeletingTheLastDateKeepsTheWindowUnlessTheSendSucceeded)
{
  WindowSession s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId date = MeetingOnDays(1, "Once");
  bool gone = false;
  ScriptedWindow *w = OpenScripted(date, &gone);
  ASSERT_NE(w, nullptr);
  // The send of the deletion refused: the window and the user's changes stay.
  w->refuseSend = 1;
  SelectRows(w, {1});
  w->DoDelete();
  EXPECT_EQ(w->sends, 1);
  EXPECT_FALSE(gone);
  EXPECT_EQ(w->GetDateRowCount(), 0u);
  EXPECT_EQ(AliceEvents(s).count("Once"), 1u);
  delete w;
  ASSERT_TRUE(gone);

  // Sent: the window ends and the meeting is gone from the server.
  gone = false;
  w = OpenScripted(date, &gone);
  ASSERT_NE(w, nullptr);
  SelectRows(w, {1});
  w->DoDelete();
  // deleted once the loop runs again, after the command's own callback
  EXPECT_FALSE(gone);
  EXPECT_TRUE(listtest::RunUntil([&] { return gone; }));
  EXPECT_EQ(AliceEvents(s).count("Once"), 0u);
  EXPECT_EQ(s.installed.alerts.errors, 0);
}

// Alt+W, the key of Close Window, closes the window from its title field
// and types nothing there.
TEST(EventWindow, AltWInTheTitleClosesTheWindow)
{
  WindowSession s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId date = MeetingOnDays(1, "Keys");
  // Close Window needs another window to stay open, as the agenda does.
  CWindow *agenda = new CWindow("OtherWindow");
  agenda->Initialise(0, {0, 0, 200, 100});
  agenda->create(listtest::AppShell());
  bool gone = false;
  ScriptedWindow *w = OpenScripted(date, &gone);
  ASSERT_NE(w, nullptr);
  Widget title = w->GetTitleField()->GetTextWidget();
  entrytest::FocusOn(title);
  Display *d = XtDisplay(title);
  XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_Alt_L), True, 0);
  XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_w), True, 0);
  XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_w), False, 0);
  XTestFakeKeyEvent(d, XKeysymToKeycode(d, XK_Alt_L), False, 0);
  XFlush(d);
  bool closed = listtest::RunUntil([&] { return gone; });
  if (!closed) {
    EXPECT_STREQ(w->VRX_Event_Window::mTitle.GetText(), "Keys") << "Alt+W typed into the title";
    delete w;
  }
  EXPECT_TRUE(closed) << "Alt+W did not close the event window";
  EXPECT_EQ(AliceEvents(s).count("Keys"), 1u);
  delete agenda;
  listtest::Flush();
}

TEST(EventWindow, HolidayInViewModeHasNoGeneralAreaAndNoSendCommand)
{
  WindowSession s;
  NEED_SERVER(s);
  // Holidays come from the server's own calendar (users cannot write them):
  // a holiday record loaded in an editor is shown in the view layout.
  CEventEditor *ed = new CEventEditor;
  OVIAPI_xInstanceId none;
  memset(&none, 0, sizeof none);
  VRX_String title("Founders day");
  U32 day = (MV_FastGetCurrentHostLocalTime() / 1440 + 3) * 1440;
  ASSERT_EQ(ed->InitEventEditor(none, kAlice, kAlice, kAlice, eEventNew, 1, &title, day, 1440, nullptr), 1);
  CEventWindow::EEventWindowType type = CEventWindow::WindowTypeOf(eEventView, 1, ed->WorkingIsAttendee());
  EXPECT_TRUE(type == CEventWindow::eTypeView || type == CEventWindow::eTypeViewAttends);
  CEventWindow *w = new CEventWindow(type, eEventView);
  w->Start(listtest::AppShell(), ed, ed->GetInstanceId(), kAlice, kAlice, kAlice, 0, nullptr, 0, 60);
  ASSERT_TRUE(entrytest::WaitViewable(w->baseWidget()));
  EXPECT_EQ(XtNameToWidget(w->baseWidget(), "*generalDetailsTBFrame"), nullptr);
  EXPECT_EQ(w->GetTitleField(), nullptr);
  EXPECT_NE(XtNameToWidget(w->baseWidget(), "*scrolled_details"), nullptr);
  EXPECT_FALSE(XtIsManaged(Command(w, WINEVENTSEND)));
  Widget tabs = XtNameToWidget(w->baseWidget(), "*optionsFrameOut");
  ASSERT_NE(tabs, nullptr);
  EXPECT_FALSE(XtIsManaged(tabs));
  Picture(w, "event_window_holiday_view");
  delete w;
  EXPECT_EQ(s.installed.alerts.errors, 0);
}

namespace {

/* The event and Alice's first attendance as a second session reads them. */
bool ReadEvent(ServerSession &s, const OVIAPI_xEvendId &id, OVIAPI_Event &event, OVIAPI_EventAttendance &alice)
{
  BaseAccess *ba = nullptr;
  U16 node = 12;
  bool found = false;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, s.server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
    return false;
  HLIST insts = nullptr, atts = nullptr;
  if (SchedBaseOpenForItem(ba, &kAlice, "wonder", 0) == 0 && EventGetById(ba, &id, &event, &insts, &atts) == 0) {
    OVIAPI_xEvInstAttId aid;
    OVIAPI_EventAttendance att;
    for (ERRCODE r = MV_ListGetFirst(atts, &aid, &att); r == 0; r = MV_ListGetNext(atts, &aid, &att))
      if (ItemIdxCmp(&aid.xItemId, &kAlice) == 0 && !found) {
        alice = att;
        found = true;
      }
  }
  if (insts) MV_ListDestroy(&insts);
  if (atts) MV_ListDestroy(&atts);
  SchedBaseClose(&ba);
  return found;
}

/* Chooses the row of a combo box: a click on its arrow, then on the row of
** the drop-down list, well after the first click. */
void Choose(CU32ComboBox *combo, int row)
{
  int before = XtGetMultiClickTime(listtest::Dpy());
  XtSetMultiClickTime(listtest::Dpy(), 100);
  Widget arrow = combo->GetArrowWidget();
  Dimension w = 0, h = 0;
  XtVaGetValues(arrow, XmNwidth, &w, XmNheight, &h, nullptr);
  listtest::ClickAt(arrow, w / 2, h / 2);
  Widget list = combo->GetListWidget();
  ASSERT_TRUE(listtest::RunUntil([list] {
    XWindowAttributes at;
    return XtIsRealized(list) && XGetWindowAttributes(XtDisplay(list), XtWindow(list), &at) &&
           at.map_state == IsViewable;
  }));
  Position x = 0, y = 0;
  Dimension iw = 0, ih = 0;
  ASSERT_TRUE(XmListPosToBounds(list, row + 1, &x, &y, &iw, &ih));
  listtest::ClickAt(list, x + 5, y + ih / 2, 300);
  listtest::Flush();
  XtSetMultiClickTime(listtest::Dpy(), before);
}

}  // namespace

TEST(EventWindow, OptionPageStoresReminderImportanceAndAccess)
{
  WindowSession s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId date = MeetingOnDays(1, "Options");
  s.registry->Display(s.db.get(), date, kAlice, kAlice, kAlice, VRD_PERM_MODIFY, nullptr, 0, 0, 60, nullptr);
  VRX_Event_Window *opened = nullptr;
  ASSERT_TRUE(s.registry->IsOpen(date.xEventId, kAlice, kAlice, kAlice, &opened));
  CEventWindow *w = dynamic_cast<CEventWindow *>(opened);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(entrytest::WaitViewable(w->baseWidget()));
  CMenu::ProcessCommand(WINEVENTSHOWOPTIONS, w->baseWidget());
  listtest::Flush();
  CEventTabOption *page = w->GetOptionPage();
  ASSERT_TRUE(entrytest::WaitViewable(page->baseWidget()));
  EXPECT_EQ(page->mReminderOn, 0);

  // The reminder switched on: the default reminder goes into the date.
  Widget toggle = XtNameToWidget(page->GetReminder()->baseWidget(), "*btn_display");
  ASSERT_NE(toggle, nullptr);
  ctltest::Click(toggle);
  ASSERT_TRUE(listtest::RunUntil([&] { return page->mReminderOn == 1; }));
  OVIAPI_EventAttendance att;
  w->GetEditor()->GetEventAttendFromEventInstance(Att(date, kAlice), att);
  EXPECT_NE(att.Reminder.ReminderType, 0);
  EXPECT_GE(att.Reminder.ReminderLen, 5u);
  U32 lead = att.Reminder.ReminderLen;

  Choose(page->GetImportanceCombo(), 1);   // High
  ASSERT_TRUE(listtest::RunUntil([&] { return w->GetEditor()->GetEvent().ImportanceLevel == 1; }));
  EXPECT_EQ(w->GetEditor()->GetEvent().ImportanceLevel, 1);
  Choose(page->GetAccessCombo(), 3);       // Public
  ASSERT_TRUE(listtest::RunUntil([&] { return w->GetEditor()->GetEvent().Security == 3; }));
  EXPECT_EQ(w->GetEditor()->GetEvent().Security, 3u);
  Picture(w, "event_window_options");

  Activate(Command(w, WINEVENTSEND));
  VRX_Event_Window *still = nullptr;
  EXPECT_FALSE(s.registry->IsOpen(date.xEventId, kAlice, kAlice, kAlice, &still));
  OVIAPI_Event event;
  ASSERT_TRUE(ReadEvent(s, date.xEventId, event, att));
  EXPECT_EQ(event.ImportanceLevel, 1);
  EXPECT_EQ(event.Security, 3u);
  EXPECT_NE(att.Reminder.ReminderType, 0);
  EXPECT_EQ(att.Reminder.ReminderLen, lead);
  EXPECT_EQ(s.installed.alerts.errors, 0);
  for (auto &t : s.installed.alerts.texts) ADD_FAILURE() << t;
}

TEST(EventWindow, AnEndTimeTypedAsShownSetsTheDuration)
{
  WindowSession s;
  NEED_SERVER(s);
  CEventWindow *w = s.ShownNewEventWindow();
  ASSERT_NE(w, nullptr);
  w->GetStartTimeCtrl()->SetTime(10ul * 60);
  w->OnStartTime();
  listtest::Flush();
  // A click at the start of End Time, then the time typed as it is shown.
  Widget end = w->GetEndTimeCtrl()->GetTextWidget();
  entrytest::ClickChar(end, 0);
  EXPECT_EQ(w->GetEndTimeCtrl()->GetCurrentField(), CTimeControl::kHours);
  entrytest::Type(end, w->GetEndTimeCtrl()->Uses24Hours() ? "11:30" : "11:30 am");
  listtest::Flush();
  EXPECT_EQ(w->mDuration, 90u);
  EXPECT_TRUE(s.installed.alerts.texts.empty()) << s.installed.alerts.texts.front();
  delete w;
}

TEST(EventWindow, TheDetailsPaneTakesTypedText)
{
  WindowSession s;
  NEED_SERVER(s);
  CEventWindow *w = s.ShownNewEventWindow();
  ASSERT_NE(w, nullptr);
  Widget details = XtNameToWidget(w->baseWidget(), "*scrolled_details*text");
  ASSERT_NE(details, nullptr);
  listtest::ClickAt(details, 20, 10);
  entrytest::Type(details, "bring slides");
  listtest::Flush();
  char *typed = XmTextGetString(details);
  EXPECT_STREQ(typed, "bring slides");
  XtFree(typed);
  // The window's output carries them to the editor.
  w->GetWinData();
  EXPECT_STREQ(w->GetEditor()->GetDetails().GetText(), "bring slides");
  delete w;
}

TEST(EventWindow, TheViewMenuHidesAndShowsTheAddressingAreaAndTheDateAndTime)
{
  WindowSession s;
  NEED_SERVER(s);
  CEventWindow *w = s.ShownNewEventWindow();
  ASSERT_NE(w, nullptr);
  const struct {
    MENU_COMMAND command;
    const char *area, *shown, *hidden;
  } rows[] = {
      {TOGGLEADDRESSINGAREA, "*optionsFrameOut", "Hide Addressing Area", "Show Addressing Area"},
      {TOGGLEDATEANDTIME, "*generalDetailsTBFrame", "Hide Date and Time", "Show Date and Time"},
  };
  for (const auto &row : rows) {
    Widget item = Command(w, row.command), area = XtNameToWidget(w->baseWidget(), row.area);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(XtIsSensitive(item)) << row.shown;
    EXPECT_EQ(LabelOf(item), row.shown);
    Activate(item);
    EXPECT_FALSE(XtIsManaged(area)) << row.area << " still shown";
    EXPECT_EQ(LabelOf(item), row.hidden);
    Picture(w, (std::string("event_window_hidden_") + (row.area + 1)).c_str());
    Activate(item);
    EXPECT_TRUE(XtIsManaged(area)) << row.area << " not shown again";
    EXPECT_EQ(LabelOf(item), row.shown);
  }
  delete w;
}

}  // namespace event_window_gui_tests

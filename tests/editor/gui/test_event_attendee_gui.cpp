/* The attendee page of the event window under Xvfb: a meeting whose
** invitees answered on the stand-in server, opened as its organiser opens
** it; the reply icons of the rows (read back and drawn), the icons per
** selected date, selection and Delete, the "(None)" row, the date list's
** icons and clicks, and rooms and resources typed by name. */
#include <gtest/gtest.h>

#include "event_gui_session.h"

#include "CEventEditorMgr.h"

#include <Xm/Xm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <memory>
#include <string>
#include <vector>

#include "CEventTabAttendee.h"
#include "VRX_ReplyIcons.h"
#include "XmL.h"
#include "apiinst.h"
#include "apisession.h"
#include "lists_env.h"

namespace event_attendee_gui_tests {

namespace {

typedef TIconArrayListBox<OVIAPI_xEvInstAttId> PeopleTable;

struct Answer {
  OVIAPI_xItemId who;
  const char *password;
  U8 attending, timeOk;
};

/* The answer written by the invitee's own session on the server. */
bool WriteAnswer(ServerSession &s, const OVIAPI_xInstanceId &date, const Answer &a)
{
  BaseAccess *ba = nullptr;
  U16 node = 12;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, s.server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
    return false;
  bool ok = false;
  if (SchedBaseOpenForItem(ba, &a.who, a.password, 0) == 0) {
    OVIAPI_xEvInstAttId id = Att(date, a.who);
    OVIAPI_EventAttendance att;
    memset(&att, 0, sizeof att);
    if (EvInstAttGetById(ba, &id, nullptr, nullptr, &att) == 0) {
      att.Confirmed = 1;
      att.Attending = a.attending;
      att.TimeOk = a.timeOk;
      ok = EvInstAttWrite(ba, 0, &att) == 0;
    }
  }
  SchedBaseClose(&ba);
  return ok;
}

/* Alice's meeting with Bob and Carol on n dates a day apart from a week on;
** its dates. */
std::vector<OVIAPI_xInstanceId> Meeting(int n, const char *title)
{
  U32 first = (MV_FastGetCurrentHostLocalTime() / 1440 + 7) * 1440 + 600;
  auto ed = NewMeeting({kAlice, kBob, kCarol}, first, 60, title);
  for (int i = 1; i < n; i++) AddDate(*ed, LocalToUTC(first + (U32)i * 1440), 60, {kAlice, kBob, kCarol});
  ed->DoProcessOnServer();
  std::vector<OVIAPI_xInstanceId> dates;
  OVIAPI_xInstanceId id;
  OVIAPI_EventInstance r;
  for (ERRCODE rc = MV_ListGetFirst(ed->GetInstances(), &id, &r); rc == 0;
       rc = MV_ListGetNext(ed->GetInstances(), &id, &r))
    dates.push_back(id);
  return dates;
}

/* The session with the window registry, as the program opens entries. */
struct AttendeeSession : EventGuiSession {
  std::unique_ptr<CEventEditorMgr> registry;
  AttendeeSession()
  {
    if (up) registry.reset(new CEventEditorMgr);
  }
  /* Alice's window on the date, opened to change the meeting. */
  CEventWindow *OpenToModify(const OVIAPI_xInstanceId &date)
  {
    registry->Display(db.get(), date, kAlice, kAlice, kAlice, VRD_PERM_MODIFY, nullptr, 0, 0, 60, nullptr);
    VRX_Event_Window *opened = nullptr;
    if (!registry->IsOpen(date.xEventId, kAlice, kAlice, kAlice, &opened)) return nullptr;
    CEventWindow *w = dynamic_cast<CEventWindow *>(opened);
    if (w && !entrytest::WaitViewable(w->baseWidget())) return nullptr;
    listtest::Flush();
    return w;
  }
};

struct RowIcons {
  std::string name;
  unsigned short reply, otherTime;
  bool operator==(const RowIcons &o) const { return name == o.name && reply == o.reply && otherTime == o.otherTime; }
};

std::ostream &operator<<(std::ostream &out, const RowIcons &r)
{
  return out << r.name << " " << r.reply << "/" << r.otherTime;
}

/* Each row's text and the icons of its two icon columns, as the table holds them. */
std::vector<RowIcons> Rows(PeopleTable &table)
{
  std::vector<RowIcons> out;
  for (unsigned short i = 0; i < table.CountItems(); i++) {
    RowIcons r{"", 0, 0};
    VRX_String text;
    table.GetString(i, text);
    r.name = text.GetText();
    table.GetColumnIconID(i, 0, r.reply);
    table.GetColumnIconID(i, 1, r.otherTime);
    out.push_back(r);
  }
  return out;
}

/* The icons of Alice's own row: the organiser's attendance as the editor holds it. */
RowIcons AliceRow(CEventWindow *w, const OVIAPI_xInstanceId &date)
{
  OVIAPI_EventAttendance att;
  memset(&att, 0, sizeof att);
  w->GetEditor()->GetEventAttendFromEventInstance(Att(date, kAlice), att);
  RowIcons r{"Liddell", 0, 0};
  VRX_ReplyIcons(att, r.reply, r.otherTime);
  return r;
}

/* The pixels of a content cell as the grid drew them on the screen. */
std::vector<unsigned long> CellPixels(Widget grid, int row, int column)
{
  std::vector<unsigned long> out;
  Dimension width = 0, height = 0;
  XtVaGetValues(grid, XtNwidth, &width, XtNheight, &height, nullptr);
  int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++) {
      unsigned char rt, ct;
      int r, c;
      if (XmLGridXYToRowColumn(grid, x, y, &rt, &r, &ct, &c) != 0 || rt != XmCONTENT || r != row || c != column)
        continue;
      if (x0 < 0 || x < x0) x0 = x;
      if (y0 < 0) y0 = y;
      if (x > x1) x1 = x;
      y1 = y;
    }
  if (x0 < 0) return out;
  XImage *image = XGetImage(XtDisplay(grid), XtWindow(grid), x0, y0, (unsigned)(x1 - x0 + 1), (unsigned)(y1 - y0 + 1),
                            AllPlanes, ZPixmap);
  if (!image) return out;
  for (int y = 0; y <= y1 - y0; y++)
    for (int x = 0; x <= x1 - x0; x++) out.push_back(XGetPixel(image, x, y));
  XDestroyImage(image);
  return out;
}

/* A click on the row's name cell, Ctrl held when toggle; well after the
** previous click so that no two clicks make a double click. */
void ClickRow(Widget grid, int row, bool toggle = false, int textColumn = 2)
{
  int x = 0, y = 0;
  ASSERT_TRUE(listtest::CellPoint(grid, XmCONTENT, row, textColumn, x, y));
  Display *dpy = listtest::Dpy();
  KeyCode ctrl = XKeysymToKeycode(dpy, XK_Control_L);
  listtest::PointerTo(grid, x, y);
  if (toggle) XTestFakeKeyEvent(dpy, ctrl, True, 0);
  listtest::ClickHere(1, 600);
  if (toggle) XTestFakeKeyEvent(dpy, ctrl, False, 0);
  listtest::Flush();
}

/* The selected dates of the window, as the date list's callback passes them on. */
void SelectDates(CEventWindow *w, std::vector<int> rows)
{
  w->SelectAllEventInstance(0);
  for (int r : rows) w->SelectEventInstance(w->GetDateRowInstance((U32)r), 1);
  w->OnListDateSelectionChange();
  listtest::Flush();
}

const unsigned short kAttends = 1045, kDeclines = 1046, kNoAnswer = 1047, kOtherTime = 1055, kDisc = 1096;

}  // namespace

TEST(EventAttendeePage, RepliesOfTheInviteesShowWhenTheOrganiserOpensTheMeeting)
{
  AttendeeSession s;
  NEED_SERVER(s);
  std::vector<OVIAPI_xInstanceId> dates = Meeting(1, "Budget");
  ASSERT_EQ(dates.size(), 1u);
  ASSERT_TRUE(WriteAnswer(s, dates[0], {kBob, "builder", 1, 1}));    // accepts
  ASSERT_TRUE(WriteAnswer(s, dates[0], {kCarol, "singer", 0, 0}));   // declines, proposes another time
  CEventWindow *w = s.OpenToModify(dates[0]);
  ASSERT_NE(w, nullptr);
  CEventTabAttendee *page = w->GetAttendeePage();
  PeopleTable &table = *page->GetPeopleTable();
  ASSERT_NE(XtNameToWidget(page->baseWidget(), "list_people.grid"), nullptr);
  EXPECT_EQ(Rows(table), (std::vector<RowIcons>{{"Builder", kAttends, 0},
                                                {"King", kDeclines, kOtherTime},
                                                AliceRow(w, dates[0])}));
  EXPECT_TRUE(XtIsSensitive(table.baseWidget()));

  // Drawn: the reply cells of the accepted and the declined row differ, and
  // an icon differs from an empty cell.
  Widget grid = table.baseWidget();
  ASSERT_TRUE(entrytest::WaitViewable(grid));
  // The names take the width the two icon columns leave.
  Dimension width = 0;
  XtVaGetValues(grid, XtNwidth, &width, nullptr);
  EXPECT_GT(width, 300);
  EXPECT_EQ(listtest::GridColumnWidth(grid, 2), width - 36);
  std::vector<unsigned long> accepted = CellPixels(grid, 0, 0), declined = CellPixels(grid, 1, 0),
                             empty = CellPixels(grid, 0, 1);
  ASSERT_FALSE(accepted.empty());
  EXPECT_EQ(accepted.size(), declined.size());
  EXPECT_NE(accepted, declined);
  EXPECT_NE(accepted, empty);
  EXPECT_NE(CellPixels(grid, 1, 1), empty) << "the other-time icon is drawn";
  Picture(w, "event_window_attendee_replies");
  EXPECT_EQ(s.installed.alerts.errors, 0);
  for (auto &t : s.installed.alerts.texts) ADD_FAILURE() << t;
  delete w;
}

TEST(EventAttendeePage, TheIconsFollowTheSelectedDates)
{
  AttendeeSession s;
  NEED_SERVER(s);
  std::vector<OVIAPI_xInstanceId> dates = Meeting(2, "Twice");
  ASSERT_EQ(dates.size(), 2u);
  ASSERT_TRUE(WriteAnswer(s, dates[0], {kBob, "builder", 1, 1}));
  ASSERT_TRUE(WriteAnswer(s, dates[1], {kBob, "builder", 0, 1}));
  CEventWindow *w = s.OpenToModify(dates[0]);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->GetDateRowCount(), 2u);
  PeopleTable &table = *w->GetAttendeePage()->GetPeopleTable();
  // The date list's rows are in time order, as the dates were made.
  struct Case {
    const char *name;
    std::vector<int> rows;
    unsigned short bob;
  } cases[] = {{"the first date", {0}, kAttends},
               {"the second date", {1}, kDeclines},
               {"both dates: no answer shown", {0, 1}, kDisc},
               {"the first date again", {0}, kAttends}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SelectDates(w, c.rows);
    std::vector<RowIcons> rows = Rows(table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (RowIcons{"Builder", c.bob, 0}));
    EXPECT_EQ(rows[1], (RowIcons{"King", c.rows.size() == 1 ? kNoAnswer : kDisc, 0}));
  }
  EXPECT_EQ(s.installed.alerts.errors, 0);
  delete w;
}

TEST(EventAttendeePage, SelectedRowsAreDeletedAndAnEmptyTableShowsNone)
{
  AttendeeSession s;
  NEED_SERVER(s);
  std::vector<OVIAPI_xInstanceId> dates = Meeting(1, "Trim");
  ASSERT_TRUE(WriteAnswer(s, dates[0], {kBob, "builder", 1, 1}));
  CEventWindow *w = s.OpenToModify(dates[0]);
  ASSERT_NE(w, nullptr);
  CEventTabAttendee *page = w->GetAttendeePage();
  PeopleTable &table = *page->GetPeopleTable();
  Widget grid = table.baseWidget(), del = page->GetDeleteButton();
  ASSERT_TRUE(entrytest::WaitViewable(grid));
  EXPECT_FALSE(XtIsSensitive(del)) << "nothing selected yet";

  // One row clicked, a second one ctrl-clicked: both selected.
  ClickRow(grid, 0);
  EXPECT_TRUE(XtIsSensitive(del));
  ClickRow(grid, 1, true);
  std::vector<OVIAPI_xItemId> chosen = page->GetSelectedItems();
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(ItemIdxCmp(&chosen[0], &kBob), 0);
  EXPECT_EQ(ItemIdxCmp(&chosen[1], &kCarol), 0);
  ctltest::Click(del);
  ASSERT_TRUE(listtest::RunUntil([&] { return table.CountItems() == 1; }));
  EXPECT_EQ(Rows(table), (std::vector<RowIcons>{AliceRow(w, dates[0])}));
  EXPECT_EQ(page->GetAttendeeCount(), 1u);
  EXPECT_EQ(w->GetEditor()->CheckIfAttendeeIsPartOfAtLeastOneOfCurInstanceSelection(kBob), 0);
  EXPECT_EQ(w->GetEditor()->CheckIfAttendeeIsPartOfAtLeastOneOfCurInstanceSelection(kCarol), 0);
  EXPECT_FALSE(XtIsSensitive(del)) << "the selection went with its rows";

  // The last one: the placeholder row, no icon, table and button insensitive.
  ClickRow(grid, 0);
  ctltest::Click(del);
  ASSERT_TRUE(listtest::RunUntil([&] { return page->GetAttendeeCount() == 0; }));
  EXPECT_EQ(Rows(table), (std::vector<RowIcons>{{"(None)", 0, 0}}));
  EXPECT_TRUE(page->GetSelectedItems().empty());
  EXPECT_FALSE(XtIsSensitive(grid));
  EXPECT_FALSE(XtIsSensitive(del));
  Picture(w, "event_window_attendee_none");
  EXPECT_EQ(s.installed.alerts.errors, 0);
  delete w;
}

TEST(EventAttendeePage, ClicksOnTheDateListChangeTheDatesAndTheirIcons)
{
  AttendeeSession s;
  NEED_SERVER(s);
  std::vector<OVIAPI_xInstanceId> dates = Meeting(2, "Clicked");
  ASSERT_EQ(dates.size(), 2u);
  ASSERT_TRUE(WriteAnswer(s, dates[0], {kBob, "builder", 1, 1}));
  ASSERT_TRUE(WriteAnswer(s, dates[1], {kBob, "builder", 0, 0}));
  CEventWindow *w = s.OpenToModify(dates[0]);
  ASSERT_NE(w, nullptr);
  TIconArrayListBox<OVIAPI_xInstanceId> &list = ShownDateList(w);
  Widget grid = list.baseWidget();
  ASSERT_NE(XtNameToWidget(w->baseWidget(), "*list_dates.grid"), nullptr);
  ASSERT_TRUE(entrytest::WaitViewable(grid));
  ASSERT_EQ(list.CountItems(), 2);
  Dimension width = 0;
  XtVaGetValues(grid, XtNwidth, &width, nullptr);
  EXPECT_EQ(listtest::GridColumnWidth(grid, 4), width - 4 * 18);
  // Each date shows the working user's reply and the undetermined conflict
  // state of a meeting.
  for (unsigned short row = 0; row < 2; row++) {
    SCOPED_TRACE(row);
    RowIcons alice = AliceRow(w, dates[row]);
    unsigned short reply = 0, otherTime = 9, conflict = 0;
    list.GetColumnIconID(row, 0, reply);
    list.GetColumnIconID(row, 1, otherTime);
    list.GetColumnIconID(row, 3, conflict);
    EXPECT_EQ(reply, alice.reply);
    EXPECT_EQ(otherTime, alice.otherTime);
    EXPECT_EQ(conflict, 1050);
    EXPECT_FALSE(CellPixels(grid, row, 0).empty());
  }

  PeopleTable &people = *w->GetAttendeePage()->GetPeopleTable();
  auto bob = [&] { return Rows(people).at(0); };
  struct Step {
    const char *name;
    int row;
    bool toggle;
    std::vector<U32> selected;
    RowIcons bob;
  } steps[] = {
      {"the second date clicked", 1, false, {1}, {"Builder", kDeclines, kOtherTime}},
      {"the first one ctrl-clicked too", 0, true, {0, 1}, {"Builder", kDisc, 0}},
      {"the second one ctrl-clicked off", 1, true, {0}, {"Builder", kAttends, 0}},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.name);
    ClickRow(grid, step.row, step.toggle, 4);
    EXPECT_EQ(w->GetSelectedDateRows(), step.selected);
    EXPECT_EQ(w->GetEditor()->GetCountOfCurSelectEventInstance(), step.selected.size());
    EXPECT_EQ(bob(), step.bob);
  }
  Picture(w, "event_window_date_list_icons");
  EXPECT_EQ(s.installed.alerts.errors, 0);
  delete w;
}

TEST(EventDateList, BulkChangesPauseTheListUntilTheirLastStart)
{
  EventGuiSession s;
  NEED_SERVER(s);
  CEventWindow *w = Open(NewEditor(0, "Thrice", 3), eEventNew);
  ASSERT_NE(w, nullptr);
  TIconArrayListBox<OVIAPI_xInstanceId> &list = ShownDateList(w);
  Widget grid = list.baseWidget();
  ASSERT_TRUE(entrytest::WaitViewable(grid));
  ASSERT_EQ(list.CountItems(), 3);
  // Stops and starts nest: the list is redrawn again after the last start.
  w->StopUpdateDateTable();
  w->StopUpdateDateTable();
  EXPECT_FALSE(list.IsUpdating());
  w->StartUpdateDateTable();
  EXPECT_FALSE(list.IsUpdating());
  w->StartUpdateDateTable();
  EXPECT_TRUE(list.IsUpdating());
  w->StartUpdateDateTable();   // one start too many changes nothing
  EXPECT_TRUE(list.IsUpdating());
  EXPECT_EQ(w->IsDateTableUpdating(), 1);
  // A deletion of the selected date pauses the list and resumes it.
  ClickRow(grid, 1, false, 4);
  ASSERT_EQ(w->GetSelectedDateRows(), std::vector<U32>{1});
  w->DoDelete();
  listtest::Flush();
  EXPECT_EQ(list.CountItems(), 2);
  EXPECT_TRUE(list.IsUpdating());
  EXPECT_EQ(s.installed.alerts.errors, 0);
  delete w;
}

TEST(EventDateList, TheDeleteKeyDeletesTheSelectedDates)
{
  EventGuiSession s;
  NEED_SERVER(s);
  CEventWindow *w = Open(NewEditor(0, "Four", 4), eEventNew);
  ASSERT_NE(w, nullptr);
  TIconArrayListBox<OVIAPI_xInstanceId> &list = ShownDateList(w);
  Widget grid = list.baseWidget();
  ASSERT_TRUE(entrytest::WaitViewable(grid));
  ASSERT_EQ(list.CountItems(), 4);
  const OVIAPI_xInstanceId kept0 = w->GetDateRowInstance(2), kept2 = w->GetDateRowInstance(3);
  ClickRow(grid, 0, false, 4);
  ClickRow(grid, 1, true, 4);
  ASSERT_EQ(w->GetSelectedDateRows(), (std::vector<U32>{0, 1}));
  Display *d = listtest::Dpy();
  entrytest::FocusOn(grid);
  KeyCode del = XKeysymToKeycode(d, XK_Delete);
  XTestFakeKeyEvent(d, del, True, 0);
  XTestFakeKeyEvent(d, del, False, 0);
  listtest::Flush();
  EXPECT_TRUE(listtest::RunUntil([&] { return list.CountItems() == 2; })) << "Delete left the dates";
  ASSERT_EQ(list.CountItems(), 2);
  const OVIAPI_xInstanceId now0 = w->GetDateRowInstance(0), now1 = w->GetDateRowInstance(1);
  // field by field: the padding of an id returned by value is not kept
  auto same = [](const OVIAPI_xInstanceId &a, const OVIAPI_xInstanceId &b) {
    return a.xEventId.EventId == b.xEventId.EventId && a.xEventId.NodeId == b.xEventId.NodeId &&
           a.InstId == b.InstId;
  };
  EXPECT_TRUE(same(kept0, now0));
  EXPECT_TRUE(same(kept2, now1));
  EXPECT_EQ(w->GetEditor()->GetCountOfEventInstance(), 2);
  EXPECT_TRUE(list.IsUpdating());
  Picture(w, "event_window_date_list_after_delete");
  EXPECT_EQ(s.installed.alerts.errors, 0);
  delete w;
}

namespace {

const char kRoomSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ntimezone = 2\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n"
    "[resource room1]\nitem = 400\nname = Meeting room 1\nnumber = R-1\n"
    "[resource room2]\nitem = 401\nname = Meeting room 2\nnumber = R-2\n"
    "[resource projector]\nitem = 402\nname = Projector\nnumber = P-1\n";

}  // namespace

TEST(EventAttendeePage, RoomsAndResourcesAreTakenByTheNamesTyped)
{
  EventGuiSession s(kRoomSeed);
  NEED_SERVER(s);
  CEventWindow *w = Open(NewEditor(0, "Rooms", 1), eEventNew);
  ASSERT_NE(w, nullptr);
  CEventTabAttendee *page = w->GetAttendeePage();
  Widget nameText = page->GetNameCtrl()->GetTextWidget();
  struct Case {
    const char *typed;
    U16 item;
    std::vector<std::string> rows;
  } cases[] = {
      {"Meeting room 1", 400, {"Liddell", "Meeting room 1"}},                 // the room's whole name
      {"r:meeting room 2", 401, {"Liddell", "Meeting room 1", "Meeting room 2"}},   // with the qualifier
      {"projector", 402, {"Liddell", "Meeting room 1", "Meeting room 2", "Projector"}},
      {"builder", 301, {"Builder", "Liddell", "Meeting room 1", "Meeting room 2", "Projector"}},   // people still first
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    ctltest::Click(nameText);
    ctltest::Type(c.typed);
    EXPECT_EQ(entrytest::TextOf(nameText), c.typed);
    ctltest::PressKey(XK_Return);
    ASSERT_TRUE(listtest::RunUntil([&] { return page->GetAttendeeCount() == c.rows.size() || s.installed.alerts.errors; }));
    EXPECT_EQ(listtest::TextsOf(*page->GetPeopleTable()), c.rows);
    const OVIAPI_xItemId who = {c.item, 12};
    EXPECT_EQ(w->GetEditor()->CheckIfAttendeeIsPartOfAtLeastOneOfCurInstanceSelection(who), 1);
    EXPECT_EQ(entrytest::TextOf(nameText), "") << "the field is emptied for the next name";
    EXPECT_EQ(s.installed.alerts.errors, 0);
  }
  Picture(w, "event_window_rooms_by_name");

  // A name that is nobody and nothing: the message, nothing added.
  ctltest::Type("attic");
  ctltest::PressKey(XK_Return);
  ASSERT_TRUE(listtest::RunUntil([&] { return !s.installed.alerts.texts.empty(); }));
  EXPECT_EQ(s.installed.alerts.texts, std::vector<std::string>{"The user name supplied is not known on this server."});
  EXPECT_EQ(page->GetAttendeeCount(), 5u);
  delete w;
}

}  // namespace event_attendee_gui_tests

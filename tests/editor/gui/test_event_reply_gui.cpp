/* The reply area of the event window under Xvfb: the answer buttons of a
** meeting clicked as a person would (exclusive answers, the mixed state of
** dates answered differently, the other-time button), the buttons of a
** daily note, and the summary only in view mode with a tentative date; the
** attendee page by dialog mode and entry class. */
#include <gtest/gtest.h>

#include "event_gui_session.h"

#include "C3stageToggleButton.h"
#include "CEventTabAttendee.h"
#include "CEventTabReply.h"
#include "CToolbar.h"
#include "Xi.h"

namespace event_reply_gui_tests {

namespace {

Widget Named(CEventWindow *w, const char *name) { return XtNameToWidget(w->baseWidget(), name); }

/* A click in the middle of the button's indicator side. */
void Click(C3stageToggleButton *b)
{
  Dimension h = 0;
  XtVaGetValues(b->baseWidget(), XmNheight, &h, nullptr);
  listtest::ClickAt(b->baseWidget(), 10, h / 2);
  listtest::Flush();
}

/* The states of attend, not attend, later and other time, as one string. */
std::string States(CEventTabReply *r)
{
  std::string out;
  for (C3stageToggleButton *b : {r->GetAttendButton(), r->GetNotAttendButton(), r->GetLaterButton(),
                                 r->GetOtherTimeButton()})
    out += std::to_string(b->GetState()) + " ";
  return out;
}

void SelectRows(CEventWindow *w, std::vector<int> rows)
{
  w->SelectAllEventInstance(0);
  for (int r : rows) w->SelectEventInstance(w->GetDateRowInstance((U32)r - 1), 1);
  w->OnListDateSelectionChange();
  listtest::Flush();
}

}  // namespace

TEST(ReplyArea, ResolveAnswerOfAClick)
{
  // The buttons after the click against the answer before; the window's
  // handler of the clicked button then clears the other answers.
  struct Case {
    const char *name;
    int a0, n0, l0, a, n, l, wantA, wantN, wantL;
  } cases[] = {
    {"mixed, attend clicked", -1, -1, -1, 1, -1, -1, 1, -1, -1},
    {"mixed, attend unset", -1, -1, -1, 0, -1, -1, 1, 1, 0},
    {"mixed, not attend unset", -1, -1, -1, 1, 0, -1, 0, 0, 0},
    {"attending, not attend clicked", 1, 0, 0, 1, 1, 0, 0, 1, 0},
    {"not attending, clicked again", 0, 1, 0, 0, 0, 0, 0, 1, 0},
    {"later, attend clicked", 0, 0, 1, 1, 0, 1, 1, 1, 0},
    {"attending, later clicked", 1, 0, 0, 1, 0, 1, 0, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    int a = c.a, n = c.n, l = c.l;
    CEventTabReply::ResolveAnswer(c.a0, c.n0, c.l0, a, n, l);
    EXPECT_EQ(a, c.wantA);
    EXPECT_EQ(n, c.wantN);
    EXPECT_EQ(l, c.wantL);
  }
}

TEST(ReplyArea, MeetingAnswersAreExclusiveAndMixedDatesShowMixed)
{
  EventGuiSession s;
  NEED_SERVER(s);
  CEventWindow *w = Open(NewEditor(0, "Quarterly review of the northern region accounts and forecasts", 2),
                         eEventReply);
  CEventTabReply *r = w->GetReplyPage();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(XtIsManaged(Named(w, "*replyFrame")));
  EXPECT_TRUE(XtIsManaged(Named(w, "*tab_reply.frame")));
  EXPECT_EQ(LabelOf(r->GetAttendButton()->baseWidget()), "I will attend.");
  EXPECT_EQ(LabelOf(r->GetOtherTimeButton()->baseWidget()), "I would prefer another time.");
  EXPECT_EQ(LabelOf(Named(w, "*lblTime")), "Date:");
  EXPECT_EQ(LabelOf(Named(w, "*lblOwner")), "Proposed by:");
  EXPECT_EQ(LabelOf(Named(w, "*s_time")), w->mWhenText.GetText());
  EXPECT_EQ(LabelOf(Named(w, "*s_title")), "Quarterly review of the northern region accounts and forecasts");
  // At the window's default size the date and the answers show whole: each
  // label is as wide as its text needs.
  for (const char *name : {"*s_time", "*btn_attend", "*btn_otherTime"}) {
    SCOPED_TRACE(name);
    Widget label = Named(w, name);
    ASSERT_NE(label, nullptr);
    XmString text = nullptr;
    XmFontList fonts = nullptr;
    Dimension width = 0;
    XtVaGetValues(label, XmNlabelString, &text, XmNfontList, &fonts, XmNwidth, &width, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_LE(XmStringWidth(fonts, text), width);
    XmStringFree(text);
  }
  // A narrower window: the long title is cut with dots to its label again.
  XtVaSetValues(w->GetShell(), XmNwidth, 420, nullptr);
  EXPECT_TRUE(listtest::RunUntil([&] { return LabelOf(Named(w, "*s_title")).find("...") != std::string::npos; }))
      << LabelOf(Named(w, "*s_title"));

  SelectRows(w, {1});
  Click(r->GetLaterButton());
  EXPECT_EQ(States(r), "0 0 1 0 ");
  EXPECT_FALSE(XtIsSensitive(r->GetOtherTimeButton()->baseWidget()));
  Click(r->GetNotAttendButton());
  EXPECT_EQ(States(r), "0 1 0 0 ");
  EXPECT_TRUE(XtIsSensitive(r->GetOtherTimeButton()->baseWidget()));
  // Not attending cannot be unset by clicking it again.
  Click(r->GetNotAttendButton());
  EXPECT_EQ(States(r), "0 1 0 0 ");
  Click(r->GetOtherTimeButton());
  EXPECT_EQ(r->GetOtherTimeButton()->GetState(), 1);
  EXPECT_EQ(w->mOtherTime, 1);

  // The second date answered differently: both selected read mixed.
  SelectRows(w, {2});
  EXPECT_EQ(States(r).substr(0, 6), "1 0 0 ");   // the owner attends
  Click(r->GetLaterButton());
  EXPECT_EQ(States(r).substr(0, 6), "0 0 1 ");
  SelectRows(w, {1, 2});
  EXPECT_EQ(w->mAttend, -1);
  EXPECT_EQ(States(r).substr(0, 9), "-1 -1 -1 ");
  Picture(w, "event_reply_meeting_mixed");
  // A click on a mixed button sets it and clears the other two, on both dates.
  Click(r->GetAttendButton());
  EXPECT_EQ(States(r).substr(0, 6), "1 0 0 ");
  SelectRows(w, {2});
  EXPECT_EQ(States(r).substr(0, 6), "1 0 0 ");
  SelectRows(w, {1});
  EXPECT_EQ(States(r).substr(0, 6), "1 0 0 ");
  Picture(w, "event_reply_meeting");
  delete w;
  EXPECT_EQ(s.installed.alerts.errors, 0);
}

TEST(ReplyArea, DailyNoteKeepsOrRemovesWithoutOtherTimeLocationOrOwner)
{
  EventGuiSession s;
  NEED_SERVER(s);
  CEventWindow *w = Open(NewEditor(3, "Call the plumber", 1), eEventReply);
  CEventTabReply *r = w->GetReplyPage();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(LabelOf(r->GetAttendButton()->baseWidget()), "Keep In Agenda");
  EXPECT_EQ(LabelOf(r->GetNotAttendButton()->baseWidget()), "Remove From Agenda");
  EXPECT_EQ(LabelOf(r->GetLaterButton()->baseWidget()), "Decide Later");
  EXPECT_FALSE(XtIsManaged(r->GetOtherTimeButton()->baseWidget()));
  for (const char *name : {"*lblLocation", "*s_location", "*lblOwner", "*s_owner"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(XtIsManaged(Named(w, name)));
  }
  EXPECT_EQ(LabelOf(Named(w, "*s_title")), "Call the plumber");
  Click(r->GetNotAttendButton());
  EXPECT_EQ(States(r).substr(0, 6), "0 1 0 ");
  Click(r->GetAttendButton());
  EXPECT_EQ(States(r).substr(0, 6), "1 0 0 ");
  Picture(w, "event_reply_note");
  delete w;
  EXPECT_EQ(s.installed.alerts.errors, 0);
}

TEST(ReplyArea, ViewModeShowsTheSummaryOnlyWithTentativeDate)
{
  EventGuiSession s;
  NEED_SERVER(s);
  CEventEditor *ed = NewEditor(0, "Offsite", 1);
  OVIAPI_xInstanceId id = ed->GetInstanceId();
  OVIAPI_EventInstance r;
  ASSERT_EQ(MV_ListGet(ed->GetInstances(), &id, &r), 0);
  r.AppFlags1 |= 1;   // tentative
  ed->ModifyInstance(id, r);
  CEventWindow *w = Open(ed, eEventView);
  ASSERT_NE(w->GetReplyPage(), nullptr);
  EXPECT_FALSE(XtIsManaged(Named(w, "*tab_reply.frame")));
  EXPECT_EQ(LabelOf(Named(w, "*lblTime")), "Tentative Date:");
  EXPECT_EQ(LabelOf(Named(w, "*s_title")), "Offsite");
  EXPECT_NE(LabelOf(Named(w, "*s_time")).find(" at "), std::string::npos) << LabelOf(Named(w, "*s_time"));
  Picture(w, "event_reply_view");
  delete w;
  EXPECT_EQ(s.installed.alerts.errors, 0);
}

TEST(ReplyArea, TheOwnersOwnAgendaLabelsTheAreaAgenda)
{
  EventGuiSession s;
  NEED_SERVER(s);
  for (int owner : {1, 0}) {
    SCOPED_TRACE(owner);
    CEventEditor *ed = NewEditor(0, "Offsite", 1);
    CEventWindow *w = new CEventWindow(CEventWindow::WindowTypeOf(eEventView, 0, 1), eEventView);
    w->Start(listtest::AppShell(), ed, ed->GetInstanceId(), kAlice, kAlice, kAlice, owner, nullptr, 0, 60);
    ASSERT_TRUE(entrytest::WaitViewable(w->baseWidget()));
    Widget label = Named(w, "*replyFrame.replyTabLabel");
    if (owner) {
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(LabelOf(label), "Agenda");
      Picture(w, "event_reply_owner_agenda");
    } else {
      EXPECT_EQ(label, nullptr);
    }
    delete w;
  }
}

TEST(ReplyArea, FreeRoomsWhileMadeOrChangedAMessageWhileAnsweredOrViewed)
{
  EventGuiSession s;
  NEED_SERVER(s);
  struct Case {
    const char *name;
    U16 eventClass;
    EEventDialogMode mode;
    bool rooms, message;
  } cases[] = {
      {"a new meeting", 0, eEventNew, true, false},
      {"a meeting answered", 0, eEventReply, false, true},
      {"a meeting viewed", 0, eEventView, false, true},
      {"a daily note made", 3, eEventNew, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CEventEditor *ed = NewEditor(c.eventClass, "Entry", 1);
    CEventWindow *w = new CEventWindow(CEventWindow::WindowTypeOf(c.mode, c.eventClass, 1), c.mode);
    w->Start(listtest::AppShell(), ed, ed->GetInstanceId(), kAlice, kAlice, kAlice, 0, nullptr, 0, 60);
    ASSERT_TRUE(entrytest::WaitViewable(w->baseWidget()));
    Widget rooms = w->GetToolbar()->GetWidget(WINEVENTRESOURCES);
    EXPECT_EQ(rooms != nullptr && XtIsManaged(rooms) && XtIsSensitive(rooms), c.rooms);
    Widget message = w->GetToolbar()->GetWidget(WINEVENTNEWMSG);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(XtIsManaged(message) != 0, c.message);
    EXPECT_EQ(CMenu::IsCommandEnabled(w, WINEVENTNEWMSG) != 0, c.message && s.db->mMailEnabled != 0);
    delete w;
  }
}

TEST(AttendeePage, NameLabelAndConflictsWhileMadeTheTableAloneWhileAnsweredOrViewed)
{
  EventGuiSession s;
  NEED_SERVER(s);
  struct Case {
    const char *name;
    U16 eventClass;
    EEventDialogMode mode;
    bool naming, conflicts;
  } cases[] = {
      {"a new meeting", 0, eEventNew, true, true},
      {"a meeting answered", 0, eEventReply, false, true},
      {"a meeting viewed", 0, eEventView, false, true},
      {"a daily note made", 3, eEventNew, true, false},
      {"a day event answered", 4, eEventReply, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CEventWindow *w = Open(NewEditor(c.eventClass, "Entry", 1), c.mode);
    CEventTabAttendee *page = w->GetAttendeePage();
    ASSERT_NE(page, nullptr);
    Widget form = page->baseWidget();
    Widget label = XtNameToWidget(form, "s_add"), names = XtNameToWidget(form, "nc_form");
    Widget del = XtNameToWidget(form, "btn_delete"), conflicts = XtNameToWidget(form, "btn_conflicts");
    ASSERT_TRUE(label && names && del && conflicts);
    EXPECT_EQ(LabelOf(label), "Name:");
    EXPECT_EQ(LabelOf(conflicts), "Check Conflicts");
    EXPECT_NE(XtNameToWidget(names, "nc_people"), nullptr);
    EXPECT_TRUE(XtHasCallbacks(conflicts, XmNactivateCallback) == XtCallbackHasSome);
    for (Widget x : {label, names, del}) EXPECT_EQ(XtIsManaged(x) != 0, c.naming) << XtName(x);
    EXPECT_EQ(XtIsManaged(conflicts) != 0, c.conflicts);
    // The table follows the attendees (Alice) in every mode, answered too.
    Widget grid = page->GetPeopleTable()->baseWidget();
    EXPECT_TRUE(XtIsSensitive(grid));
    if (c.conflicts) {
      EXPECT_TRUE(XtIsSensitive(conflicts));
    }
    if (!c.naming) {
      // The table takes the place of the name control.
      Position y = 0;
      XtVaGetValues(XtParent(grid), XmNy, &y, nullptr);
      EXPECT_LT(y, 10);
    }
    if (c.eventClass == 0) {
      XiTabStackSelectTab(form, False);
      Picture(w, c.mode == eEventNew ? "event_window_attendee_page" : "event_window_attendee_page_answered");
    }
    delete w;
  }
}

}  // namespace event_reply_gui_tests

/* The event window's numbered messages: closing, sending, deleting dates
** and adding dates; and the conflict test of the attendees. */
#include "window_fake.h"

#include <algorithm>

#include "VRX_CalPrefs.h"
#include "VRX_SharedData.h"

namespace event_window_send_tests {

namespace {

const U32 kNine = kDay + 540;   // 09:00 (the zone is UTC)

/* The editor of a written meeting opened in the mode on its first date. */
std::unique_ptr<CEventEditor> OpenWritten(LocalAgenda &s, std::vector<OVIAPI_xItemId> who, EEventDialogMode mode,
                                          int dates = 1)
{
  OVIAPI_xEvendId event;
  {
    auto ed = NewMeeting(who, kNine, 60, "Review");
    for (int i = 1; i < dates; i++) AddDate(*ed, kNine + (U32)i * 1440, 60, who.empty() ? std::vector<OVIAPI_xItemId>{kLee} : who);
    ed->DoProcessOnServer();
    event = ed->GetEvent().xEventId;
  }
  HLIST insts = nullptr;
  s.db.LorR_EventGetById(event, nullptr, &insts, nullptr);
  OVIAPI_xInstanceId open;
  OVIAPI_EventInstance rec;
  MV_ListGetFirst(insts, &open, &rec);
  MV_ListDestroy(&insts);
  std::unique_ptr<CEventEditor> ed(new CEventEditor);
  EXPECT_EQ(ed->InitEventEditor(open, kLee, kLee, kLee, mode, 0, nullptr, 0, 0, nullptr), 1);
  return ed;
}

/* The window of the editor's reply, the answer changed to "decide later". */
void ChangeTheReply(FakeWindow &w, CEventEditor &ed)
{
  w.Open(ed, eEventReply);
  w.controls = [&w] { w.mUndecided = 1; };
  w.OnLater();
}

}  // namespace

TEST(EventWindowClose, TheQuestionAndTheAnswerByMode)
{
  typedef VRX_Event_Window W;
  struct Case {
    const char *name;
    EEventDialogMode mode;
    bool change, emptyDate;
    int answer;
    int result;
    std::vector<int> messages;
  } cases[] = {
      {"no change closes at once", eEventModify, false, false, 0, 1, {}},
      {"new entry asks to schedule, No drops it", eEventNew, true, false, 1, 1, {W::eErrAskSchedule}},
      {"new entry, Cancel keeps it open", eEventNew, true, false, 2, 0, {W::eErrAskSchedule}},
      {"modified, Yes sends", eEventModify, true, false, 0, 1, {W::eErrAskUpdate}},
      {"reply without a changed reply asks to update", eEventReply, true, false, 1, 1, {W::eErrAskUpdate}},
      {"view sends without a question", eEventView, true, false, 0, 1, {}},
      {"a date without attendees keeps it open", eEventModify, true, true, 0, 0,
       {W::eErrAskUpdate, W::eErrInstanceWithoutAttendee}},
  };
  LocalAgenda s;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto ed = c.mode == eEventNew ? NewMeeting({}, kNine + 3 * 1440, 60) : OpenWritten(s, {}, eEventModify);
    FakeWindow w;
    w.Open(*ed, c.mode);
    if (c.change && c.mode != eEventNew) {
      w.controls = [&] { w.mTitle = "Changed"; };
      w.OnTitle();
    }
    if (c.emptyDate) AddDate(*ed, kNine + 9 * 1440, 60, {});
    w.answers[c.messages.empty() ? -1 : c.messages[0]] = c.answer;
    w.messages.clear();
    int result = -1;
    try {
      result = w.OnClose();
    } catch (int thrown) {
      ADD_FAILURE() << "threw " << thrown << " label " << VRX_Except::GetServiceLabel(thrown) << " code "
                    << VRX_Except::GetServiceError(thrown);
    }
    EXPECT_EQ(result, c.result);
    std::vector<int> shown;
    for (int m : w.messages)
      if (m != W::eErrPastDate && m != W::eErrPastReminder) shown.push_back(m);
    EXPECT_EQ(shown, c.messages);
    w.GetOutput();
  }
}

TEST(EventWindowClose, AChangedReplyAsksAboutTheReply)
{
  LocalAgenda s;
  auto ed = OpenWritten(s, {}, eEventReply);
  FakeWindow w;
  ChangeTheReply(w, *ed);
  w.answers[VRX_Event_Window::eErrAskReply] = 1;
  EXPECT_EQ(w.OnClose(), 1);
  ASSERT_FALSE(w.messages.empty());
  EXPECT_EQ(w.messages.back(), VRX_Event_Window::eErrAskReply);
}

TEST(EventWindowSend, PastWarningsAreShownOncePerWindow)
{
  typedef VRX_Event_Window W;
  LocalAgenda s;
  {
    SCOPED_TRACE("a past date");
    auto ed = NewMeeting({}, kNine, 60);
    FakeWindow w;
    w.Open(*ed, eEventNew);
    EXPECT_EQ(w.OnSend(), 1);
    EXPECT_EQ(w.messages, std::vector<int>{W::eErrPastDate});
    w.OnSend();
    EXPECT_EQ(w.messages.size(), 1u) << "shown once";
  }
  {
    SCOPED_TRACE("a past reminder wins over the past date");
    auto ed = NewMeeting({}, kNine, 60);
    GiveReminder(*ed, ed->GetInstanceId(), 15);
    FakeWindow w;
    w.Open(*ed, eEventNew);
    EXPECT_EQ(w.OnSend(), 1);
    EXPECT_EQ(w.messages, std::vector<int>{W::eErrPastReminder});
  }
}

TEST(EventWindowSend, MailIsOfferedOnlyWhenOthersAttend)
{
  LocalAgenda s;
  struct Case {
    const char *name;
    std::vector<OVIAPI_xItemId> who;
    int preference;
    size_t offers;
  } cases[] = {{"another attendee", {kLee, kAda}, 1, 1},
               {"the user alone", {kLee}, 1, 0},
               {"the preference off", {kLee, kAda}, 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_CalPrefs::Get()->MailOnCreate = c.preference;
    auto ed = NewMeeting(c.who, kNine, 60);
    FakeWindow w;
    w.Open(*ed, eEventNew);
    EXPECT_EQ(w.OnSend(), 1);
    ASSERT_EQ(w.mailAsked.size(), c.offers);
    if (c.offers) {
      EXPECT_EQ(w.mailAsked[0].first, 0);
      EXPECT_EQ(w.mailAsked[0].second, 0) << "action: added";
    }
  }
  VRX_CalPrefs::Get()->MailOnCreate = 1;
}

TEST(EventWindowSend, ABookedResourceStopsTheSend)
{
  LocalAgenda s;
  WrittenMeeting({kLee, kRoom}, kNine, 60, "Booked");
  s.db.mResourceConflicts = 0;
  auto ed = NewMeeting({kLee, kRoom}, kNine + 30, 60);
  FakeWindow w;
  w.Open(*ed, eEventNew);
  EXPECT_EQ(w.OnSend(), 0);
  EXPECT_EQ(w.messages, std::vector<int>{VRX_Event_Window::eErrResourceConflict});
  EXPECT_EQ(ed->GetAddStatus(), 1) << "nothing written";
}

/* An answer the server refuses: the one alert in words of the editor, no
** service-error alert of the window's own, the send stops as already told;
** the window shows again the answer the server holds, and its close asks
** nothing. */
TEST(EventWindowSend, ARefusedAnswerIsToldOnceInWords)
{
  LocalAgenda s;
  auto ed = OpenWritten(s, {}, eEventReply);
  FakeWindow w;
  w.Open(*ed, eEventReply);
  const int held[3] = {w.mAttend, w.mNotAttend, w.mUndecided};
  w.controls = [&w] { w.mUndecided = 0, w.mNotAttend = 1; };
  w.OnNotAttendOrRemove();
  ASSERT_EQ(ed->CheckIfReplyChanged(), 1);
  s.installed.calls.failName = "EvInstAttWrite";
  s.installed.calls.failCode = 0x13209;
  const Failure f = Catch([&] { w.OnSend(); });
  EXPECT_EQ(f.thrown, 1003);
  EXPECT_EQ(f.code, 0x19A04u) << "passed on as already told";
  ASSERT_EQ(s.installed.alerts.errors, 1) << "one alert";
  EXPECT_EQ(s.installed.alerts.texts[0].find("0x"), std::string::npos) << s.installed.alerts.texts[0];
  EXPECT_NE(s.installed.alerts.texts[0].find("right to answer"), std::string::npos) << s.installed.alerts.texts[0];
  EXPECT_TRUE(w.messages.empty());
  EXPECT_EQ(ed->CheckIfReplyChanged(), 0) << "the refused answer is still a change";
  const int shown[3] = {w.mAttend, w.mNotAttend, w.mUndecided};
  EXPECT_TRUE(std::equal(shown, shown + 3, held)) << "the window shows the refused answer";
  EXPECT_EQ(w.OnClose(), 1);
  EXPECT_TRUE(w.messages.empty()) << "closing asked";
}

TEST(EventWindowDelete, TheQuestionBySelectionAndTheDeletion)
{
  typedef VRX_Event_Window W;
  struct Case {
    const char *name;
    int selected;   // of three dates, the first n
    int answer;
    int message;
    U32 left;
  } cases[] = {{"some dates, Yes", 2, 1, W::eErrAskDeleteSome, 1},
               {"some dates, No", 1, 0, W::eErrAskDeleteSome, 3},
               {"every date, Yes deletes the event at once", 3, 1, W::eErrAskDeleteAll, 0}};
  LocalAgenda s;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto ed = OpenWritten(s, {}, eEventModify, 3);
    FakeWindow w;
    w.Open(*ed, eEventModify);
    std::vector<OVIAPI_xInstanceId> pick(w.rows.begin(), w.rows.begin() + c.selected);
    w.Select(pick);
    w.answers[c.message] = c.answer;
    w.OnDelete();
    ASSERT_FALSE(w.messages.empty());
    EXPECT_EQ(w.messages[0], c.message);
    EXPECT_EQ(w.listShown, 1);
    EXPECT_EQ(w.GetDateRowCount(), c.left);
    EXPECT_EQ((U32)ed->GetCountOfEventInstance(), c.left);
    if (c.left == 0) {
      EXPECT_EQ(ed->GetDelStatus(), 0) << "the deletion was sent";
    }
    w.GetOutput();
  }
}

TEST(EventWindowDates, AddingADateCopiesTheFirstAndRespectsTheLimit)
{
  typedef VRX_Event_Window W;
  LocalAgenda s;
  auto ed = NewMeeting({kLee, kAda}, kNine, 60);
  FakeWindow w;
  w.Open(*ed, eEventNew);
  s.db.mMaxRecur = 2;

  EXPECT_EQ(w.AddDate(kDay + 2 * 1440), 1);
  w.FillInstanceList();
  U32 t = 0;
  OVIAPI_xInstanceId added;
  ASSERT_EQ(MV_ListGetFirst(ed->GetTimes(), &t, &added), 0);
  MV_ListGetNext(ed->GetTimes(), &t, &added);
  EXPECT_EQ(t, kNine + 2 * 1440) << "the first date's time of day on the new day";
  OVIAPI_EventAttendance ada;
  ed->GetEventAttendFromEventInstance(Att(added, kAda), ada);
  EXPECT_EQ(ada.Confirmed, 0);
  EXPECT_EQ(ada.TimeOk, 1);

  EXPECT_EQ(w.AddDate(kDay + 5 * 1440), 0) << "two dates: the limit";
  EXPECT_EQ(w.messages, std::vector<int>{W::eErrTooManyDates});

  s.db.mMaxRecur = 60;
  EXPECT_EQ(w.AddDate(kDay + 2 * 1440), 0) << "the same date and time";
  EXPECT_EQ(w.messages.back(), W::eErrDateExists);
  EXPECT_EQ(ed->GetCountOfEventInstance(), 2);
}

TEST(EventWindowConflicts, TheSpanSearchedForAMeeting)
{
  struct Case {
    const char *name;
    U32 start, end, from, to;
  } cases[] = {{"an hour", 600, 660, 601, 659}, {"one minute is widened to three", 600, 601, 601, 602},
               {"three minutes", 600, 603, 601, 602}, {"five minutes", 600, 605, 601, 604}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    U32 from = 0, to = 0;
    VRX_Event_Window::ConflictSpan(c.start, c.end, from, to);
    EXPECT_EQ(from, c.from);
    EXPECT_EQ(to, c.to);
  }
}

TEST(EventWindowConflicts, BackToBackAndVeryShortMeetings)
{
  LocalAgenda s;
  WrittenMeeting({kLee, kAda}, kNine, 60, "Busy");   // Ada 09:00 to 10:00
  struct Case {
    const char *name;
    U32 start, duration;
    int conflict;
  } cases[] = {{"right after", kNine + 60, 60, 0},   {"right before", kNine - 60, 60, 0},
               {"overlapping", kNine + 30, 60, 1},   {"one minute inside", kNine + 30, 1, 1},
               {"one minute at the end", kNine + 60, 1, 0}, {"inside and longer", kNine - 30, 120, 1},
               {"one minute over its start", kNine - 60, 61, 1}};
  auto ed = NewMeeting({kLee, kAda}, kNine + 3 * 1440, 60);
  FakeWindow w;
  w.Open(*ed, eEventNew);
  HLIST ada = nullptr;
  ItemListCreate(&ada);
  MV_ListAddLast(ada, &kAda, nullptr);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(w.IsConflict(c.start, c.start + c.duration, ada, ed->GetInstanceId()), c.conflict);
  }
  MV_ListDestroy(&ada);
}

}  // namespace event_window_send_tests

/* Agenda frames and views over a database: a day and a week frame that own
** one recording view each, a signed-in local store with the UCT zone, and
** helpers that write meetings the way other clients would. */
#ifndef HV_TESTS_AGENDA_FIXTURE_H
#define HV_TESTS_AGENDA_FIXTURE_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VRX_AgendaView.h"
#include "VRX_CDate.h"
#include "VRX_CalPrefs.h"
#include "VRX_DataNotifier.h"
#include "VRX_DateAndTime.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_GenPrefs.h"
#include "VRX_GenPrefsNotifier.h"
#include "VRX_SchedPrefs.h"
#include "VRX_SharedData.h"
#include "agenda_test_support.h"
#include "support/write_meeting.h"
#include "data/dbtest.h"

/* A UTC (and, with UCT or winter London, local) midnight: Thursday 9
** November 2023, day number 12001. */
const U32 kDay = 12000u * 1440u;

inline MV_DATE DateOf(U32 localMinutes)
{
  MV_DATE d;
  LocalTimeToDate(localMinutes, d);
  return d;
}

/* A date of month 1-12. */
inline MV_DATE At(U16 day, U16 month, U16 year)
{
  MV_DATE d;
  MV_DateSet(&d, day, static_cast<U16>(month - 1), year);
  return d;
}

/* The agenda preferences the tests start from. */
inline void DefaultAgendaPrefs()
{
  VRX_CAL_PREFS &p = *VRX_CalPrefs::Get();
  memset(&p, 0, sizeof p);
  p.StartDay = 480;
  p.EndDay = 1080;
  p.TimeIncrement = 30;
  p.WeekStart = 1;
  p.ShowSunday = 1;
  p.ShowSaturday = 1;
  p.ShowDeclined = 1;
  p.ShowUnconfirmed = 1;
  p.MailOnCreate = p.MailOnModify = p.MailOnDelete = 1;
  memset(VRX_DefaultEntryPrefs::Get(), 0, sizeof(VRX_DEFAULT_ENTRY_PREFS));
  memset(VRX_SchedPrefs::Get(), 0, sizeof(OVIAPI_OperPref));
}

/* A time-grid view that records what reaches the widget. */
template <class Base>
class RecordingView : public Base {
public:
  explicit RecordingView(VRX_AgendaFrame &frame) : Base(frame, 20) {}
  S32 GetScrollYPixel() override { return scroll; }
  void SetScrollYPixel(S32 pixel) override { scroll = pixel; }
  void MailAttendees(U32 action, U16, const OVIAPI_xEvendId &) override { Mail("event", action); }
  void MailAttendees(U32 action, U16, VRX_XEvInstSet &set) override
  {
    Mail("instances" + std::to_string(set.GetSize()), action);
  }
  void InvalidateEventRect(VRX_EventRect *) override { redraws++; }
  void RevealEvent(VRX_EventRect *rect) override { revealed = rect; }
  void OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed) override
  {
    prefNotices++;
    Base::OnCalPrefsChanged(changed);
  }

  S32 scroll = -1;
  int redraws = 0;
  int prefNotices = 0;
  VRX_EventRect *revealed = nullptr;
  std::vector<std::string> mails;   // "<what>:<action>"
  std::function<void()> onMail;     // runs when mail is offered

private:
  void Mail(const std::string &what, U32 action)
  {
    mails.push_back(what + ":" + std::to_string(action));
    if (onMail)
      onMail();
  }
};
typedef RecordingView<VRX_DayView> TestDayView;
typedef RecordingView<VRX_WeekView> TestWeekView;

/* A frame that owns one view of type View over width pixels of columns. */
template <class View>
class TestFrame : public VRX_AgendaFrame {
public:
  TestFrame(VRX_Database &db, const OVIAPI_xItemId &item, VRD_WORK_MODE mode, VRD_VIEW_TYPE type, U16 days,
            const MV_DATE &date, U32 width = 700)
      : VRX_AgendaFrame(db, item, mode, type, 1, 0, days, (S16)(days * 7), &date), mDays(days), mWidth(width)
  {
    mColumnCount = days;
    SetDateSelf(date);
  }
  ~TestFrame() override { view.reset(); }

  void CreateViews() override { view.reset(new View(*this)); }
  void InitialiseViews() override
  {
    InitColumns(0, mWidth);
    view->Initialise(0, 10);
  }
  void SetupPrinting(VRX_PagesToPrint &) override {}
  void GetFrameCaptionSuffix(VRX_String &text) override { text = suffix.c_str(); }
  void SetBarCaptionSelf(const VRX_String &text) override { bar = text.GetText(); }
  U32 GetTimeSpan() override { return mDays * 1440u; }
  void SetDateSelf(const MV_DATE &date) override
  {
    VRX_CDate d(date);
    if (mDays > 1) {
      ConfigureWeek(d);
      d.SetToFirstDayOfWeek();
    }
    d.GetDate(mRangeStart);
    mFirstDay = d.GetDayId();
    for (U16 i = 1; i < mDays; i++)
      ++d;
    d.GetDate(mRangeEnd);
    mLastDay = d.GetDayId();
    FocusOnDate(nullptr);
  }

  std::unique_ptr<View> view;
  std::string suffix;
  std::string bar;

private:
  U16 mDays;
  U32 mWidth;
};
typedef TestFrame<TestDayView> DayFrame;
typedef TestFrame<TestWeekView> WeekFrame;

/* Signed in on a local store of node 12 (owner 300, UCT), with the views'
** notices installed and the agenda preferences set. */
class LocalAgenda : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    VRX_DataView::InstallDataNotifier();
    s.BuildZones();
    DefaultAgendaPrefs();
  }
  void TearDown() override
  {
    frames.clear();
    VRX_SetDataNotifier(nullptr);
    VRX_SetPrefsNotifier(nullptr);
    VRX_SetAppHooks(nullptr);
  }
  template <class F>
  F &Open(F *frame)
  {
    frames.emplace_back(frame);
    frame->Initialise();
    return *frame;
  }
  DayFrame &Day(U32 day = kDay, const OVIAPI_xItemId *item = nullptr, VRD_WORK_MODE mode = VRD_WORK_AS_SELF)
  {
    return Open(new DayFrame(s.db, item ? *item : s.store.owner, mode, VRD_VIEW_DAY, 1, DateOf(day)));
  }
  WeekFrame &Week(U32 day = kDay)
  {
    return Open(new WeekFrame(s.db, s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_WEEK, 7, DateOf(day)));
  }
  OVIAPI_xEvendId Meeting(const char *title, U32 utc, U32 duration)
  {
    return WriteMeeting(s.db, title, utc, duration, {s.store.owner});
  }
  /* Stores changed agenda preferences; the views are told. */
  template <class Change>
  void ChangeCalPrefs(Change change)
  {
    VRX_CAL_PREFS p = *VRX_CalPrefs::Get();
    change(p);
    VRX_CalPrefs::Update(s.db, p);
  }
  /* Tells the cache of an event written behind its back, then the views. */
  void Announce(OVIAPI_xEvendId id, U32 code = 0)
  {
    s.db.GetSharedData()->Refresh(&id, code);
    s.db.GetSharedData()->RefreshViews((VRX_DataView *)nullptr, 0);
  }

  AgendaAlerts alerts;
  SignedIn s;
  std::vector<std::unique_ptr<VRX_AgendaFrame>> frames;
};

/* The titles of the rectangles of a column, in master order. */
inline std::string Titles(const VRX_ScheduleColumn *c)
{
  std::string out;
  if (!c)
    return "-";
  for (VRX_EventRect *r : c->GetMasterList())
    out += (out.empty() ? "" : ",") + std::string(r->GetTitle().GetText());
  return out;
}

#endif

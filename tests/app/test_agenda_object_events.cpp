/* The agenda object over real cached events: the event checks, the quick
** reply written to the store and told to the views, and the copy of an
** array of events giving back its references. */
#include <gtest/gtest.h>

#include <string.h>

#include "CAgendaObject.h"
#include "VRX_Event.h"
#include "test_frame_fixture.h"

namespace agenda_object_events_tests {
namespace {

/* The object holding one event, or an array of events. */
struct EventHolder : CAgendaObject {
  VRX_Event *event = nullptr;
  std::vector<VRX_Event *> array;
  VRX_Event *GetSelectedEvent() override { return event; }
  VRX_TArray<VRX_Event *> *GetSelectedEvents() override
  {
    if (array.empty())
      return nullptr;
    auto *a = new VRX_TArray<VRX_Event *>;
    for (VRX_Event *e : array) {
      e->AddReferences(kRefCopySet);
      a->Add(e);
    }
    return a;
  }
};

struct CountingClipboard : CAgendaClipboard {
  int events = 0, single = 0;
  void CopyEvents(VRX_TArray<VRX_Event *> &e) override { events += (int)e.GetSize(); }
  void CopyEvent(VRX_Event *) override { single++; }
  void CopyTasks(VRX_TArray<VRX_Task *> &) override {}
  void CopyABEntries(VRX_TArray<OVIAPI_xFHId> &) override {}
};

class AgendaEventTest : public FrameTest {
protected:
  VRX_Event *Event(U32 id, U16 eventClass, bool store) { return CachedEvent(id, eventClass, store); }
};

struct ClassCase {
  const char *name;
  U16 eventClass;
  int holiday, normal;
};
const ClassCase kClasses[] = {
    {"Meeting", 0, 0, 1}, {"Holiday", 1, 1, 0}, {"OtherHoliday", 2, 1, 0}, {"DailyNote", 3, 0, 0},
    {"DayEvent", 4, 0, 0},
};

class AgendaClassTest : public AgendaEventTest, public ::testing::WithParamInterface<ClassCase> {
protected:
  void SetUp() override { AgendaEventTest::SetUp(); }
  void TearDown() override { AgendaEventTest::TearDown(); }
};

TEST_P(AgendaClassTest, HolidayAndNormalFollowTheEventClass)
{
  EventHolder o;
  o.event = Event(1, GetParam().eventClass, false);
  EXPECT_EQ(GetParam().holiday, o.IsEventHoliday());
  EXPECT_EQ(GetParam().normal, o.IsNormalEvent());
}

INSTANTIATE_TEST_SUITE_P(Classes, AgendaClassTest, ::testing::ValuesIn(kClasses),
                         [](const ::testing::TestParamInfo<ClassCase> &i) { return i.param.name; });

TEST_F(AgendaEventTest, QuickReplyWritesTheAttendanceAndTellsTheViews)
{
  LogView &v = View(Frame("A", s.store.owner), "a", 1);
  (void)v;
  EventHolder o;
  o.event = Event(1, 0, true);
  o.QuickReplySelection(1, 0);
  OVIAPI_xEvInstAttId id;
  o.event->Get(&id);
  OVIAPI_EventAttendance stored;
  s.db.LorR_EvInstAttGetById(&id, nullptr, nullptr, &stored);
  EXPECT_EQ(1, stored.Confirmed);
  EXPECT_EQ(0, stored.Attending);
  EXPECT_EQ("a:events", log.Joined());
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(AgendaEventTest, AFailedQuickReplyIsShownAndNotThrown)
{
  EventHolder o;
  o.event = Event(2, 0, false);   // only in the cache: the write fails
  o.QuickReplySelection(1, 1);
  EXPECT_EQ(1, hooks.errors);
}

TEST_F(AgendaEventTest, CopyingAnArrayOfEventsGivesTheirReferencesBack)
{
  CountingClipboard clip;
  CAgendaObject::SetClipboard(&clip);
  EventHolder o;
  o.event = Event(1, 0, false);
  o.array = {o.event, Event(2, 0, false)};
  o.CmdCopy();
  EXPECT_EQ(2, clip.events);
  EXPECT_EQ(0, clip.single);   // the array comes first
  for (VRX_Event *e : o.array)
    EXPECT_EQ(0, e->GetReferences(kRefCopySet));
  o.array.clear();
  o.CmdCopy();
  EXPECT_EQ(1, clip.single);
  CAgendaObject::SetClipboard(nullptr);
}

}  // namespace
}  // namespace agenda_object_events_tests

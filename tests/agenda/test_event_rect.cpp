/* Event rectangles over cached occurrences: texts and start from the
** cache, permissions, in-place editing, the reference they hold, and the
** colour of an entry under each colour code. */
#include "agenda_fixture.h"

namespace {

class EventRect : public LocalAgenda {
protected:
  /* The cached occurrence of a new meeting of the owner, held for the test. */
  VRX_Event *Cached(const char *title, U32 utc, U32 duration, const char *instanceTitle = "")
  {
    OVIAPI_xEvendId id = Meeting(title, utc, duration);
    if (instanceTitle[0]) {
      OVIAPI_xInstanceId first = {id, 1};
      OVIAPI_EventInstance inst;
      s.db.EvInstGetById(&first, nullptr, &inst, nullptr);
      strcpy(inst.Title, instanceTitle);
      strcpy(inst.Location, "Room 4");
      s.db.EvInstWrite(0, inst);
    }
    VRX_SharedData *cache = s.db.GetSharedData();
    EXPECT_EQ(0u, cache->Refresh(&id, 0));
    OVIAPI_xEvInstAttId att = {{id, 1}, s.store.owner};
    VRX_Event *ev = nullptr;
    EXPECT_EQ(0u, cache->Get(&ev, &att));
    if (ev)
      held.push_back(ev), ev->AddReferences(kRefDrag);
    return ev;
  }
  void TearDown() override
  {
    for (VRX_Event *ev : held)
      ev->DeleteReferences(kRefDrag);
    LocalAgenda::TearDown();
  }
  std::vector<VRX_Event *> held;
};

TEST_F(EventRect, TextsAndStartComeFromTheCache)
{
  VRX_Event *plain = Cached("Event title", kDay + 600, 45);
  VRX_Event *own = Cached("Event title", kDay + 700, 30, "Instance title");
  ASSERT_TRUE(plain && own);
  VRX_EventRect a(plain, VRD_PERM_MODIFY, 0);
  EXPECT_STREQ("Event title", a.GetTitle().GetText());
  EXPECT_EQ(kDay + 600, a.GetStart());   // UCT: local is UTC
  EXPECT_EQ(45u, a.GetDuration());
  EXPECT_EQ(1, a.GetSubColumns());
  EXPECT_EQ(1, plain->GetReferences(kRefEventRect));
  VRX_EventRect b(own, VRD_PERM_VIEW, kDay + 705);
  EXPECT_STREQ("Instance title", b.GetTitle().GetText());
  EXPECT_STREQ("Room 4", b.GetLocation().GetText());
  EXPECT_EQ(kDay + 705, b.GetStart());   // a start given is kept
  EXPECT_EQ(30u, b.GetDuration());       // the duration is the instance's
  b.UpdateEvent(plain, VRD_PERM_VIEW, 0);
  EXPECT_EQ(0, own->GetReferences(kRefEventRect));
  EXPECT_EQ(2, plain->GetReferences(kRefEventRect));
  b.UpdateEvent(plain, VRD_PERM_VIEW, 0);   // the same event again keeps one reference
  EXPECT_EQ(2, plain->GetReferences(kRefEventRect));
}

TEST_F(EventRect, ReferenceIsDroppedWithTheRectangle)
{
  VRX_Event *ev = Cached("m", kDay + 600, 45);
  ASSERT_TRUE(ev);
  {
    VRX_EventRect r(ev, VRD_PERM_MODIFY, 0);
    EXPECT_EQ(1, ev->GetReferences(kRefEventRect));
  }
  EXPECT_EQ(0, ev->GetReferences(kRefEventRect));
}

TEST_F(EventRect, PermissionsAndInPlaceEditing)
{
  VRX_Event *ev = Cached("m", kDay + 600, 45);
  ASSERT_TRUE(ev);
  struct {
    const char *name;
    VRD_EVENTPERMS perms;
    bool timeOnly, atLeast, fully, reply, editable;
  } cases[] = {
      {"none", VRD_PERM_NONE, false, false, false, false, false},
      {"time_only", VRD_PERM_TIME_ONLY, true, true, false, false, false},
      {"view", VRD_PERM_VIEW, false, true, true, false, false},
      {"reply", VRD_PERM_REPLY, false, true, true, true, false},
      {"modify", VRD_PERM_MODIFY, false, true, true, true, true},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_EventRect r(ev, c.perms, 0);
    EXPECT_EQ(c.timeOnly, r.IsTimeOnlyViewable());
    EXPECT_EQ(c.atLeast, r.IsAtLeastViewable());
    EXPECT_EQ(c.fully, r.IsFullyViewable());
    EXPECT_EQ(c.reply, r.IsReplyable());
    EXPECT_EQ(c.editable, r.IsDirectlyEditable() != 0);
  }
  VRX_EventRect none(kDay, 30, "drawn");
  EXPECT_TRUE(none.IsDirectlyEditable());
  EXPECT_TRUE(none.IsFullyViewable());
  EXPECT_TRUE(none.IsReplyable());
  EXPECT_FALSE(none.IsAtLeastViewable());
  EXPECT_FALSE(none.IsTimeOnlyViewable());
  EXPECT_STREQ("drawn", none.GetTitle().GetText());
  // A start outside the supported dates is not edited in place.
  VRX_EventRect early(ev, VRD_PERM_MODIFY, 10);
  EXPECT_FALSE(early.IsDirectlyEditable());
}

TEST_F(EventRect, ColourOfAnEntryUnderEachCode)
{
  VRX_Event *ev = Cached("m", kDay + 600, 45);
  ASSERT_TRUE(ev);
  OVIAPI_EventInstance &inst = ev->GetInstanceHolder()->mInstance;
  OVIAPI_EventAttendance &att = ev->GetAttendanceHolder()->mAttendance;
  OVIAPI_Event &event = ev->GetEventHolder()->mEvent;
  const OVIAPI_xItemId other = {301, 12};
  struct {
    const char *name;
    S32 code;
    U16 importance;
    U8 confirmed, attending, tentative;
    bool owner;
    U16 colour;
  } cases[] = {
      {"importance_3", 0, 3, 0, 0, 0, true, 3},
      {"importance_4_tentative", 0, 4, 0, 0, 1, true, 4},
      {"importance_7", 0, 7, 0, 0, 0, true, 0},
      {"unconfirmed", 1, 0, 0, 0, 0, true, 6},
      {"unconfirmed_tentative", 1, 0, 0, 0, 1, true, 9},
      {"declined", 1, 0, 1, 0, 0, true, 7},
      {"declined_tentative", 1, 0, 1, 0, 1, true, 10},
      {"attending", 1, 0, 1, 1, 0, true, 5},
      {"attending_tentative", 1, 0, 1, 1, 1, true, 8},
      {"owner", 2, 0, 0, 0, 0, true, 11},
      {"owner_tentative", 2, 0, 0, 0, 1, true, 13},
      {"other", 2, 0, 0, 0, 0, false, 12},
      {"other_tentative", 2, 0, 0, 0, 1, false, 14},
      {"unknown_code", 5, 3, 1, 1, 1, true, 0},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    event.ImportanceLevel = c.importance;
    att.Confirmed = c.confirmed;
    att.Attending = c.attending;
    inst.AppFlags1 = c.tentative;
    VRX_EventRect r(ev, VRD_PERM_MODIFY, 0);
    EXPECT_EQ(c.colour, VRX_EventRect::GetEventColor(&r, c.code, c.owner ? s.store.owner : other));
  }
  EXPECT_EQ(0, VRX_EventRect::GetEventColor(nullptr, 1, s.store.owner));
}

}

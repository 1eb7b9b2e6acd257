/* Cached occurrences: reference counting, accessors, reminders, orders and
** hash values. */
#include <gtest/gtest.h>

#include <string.h>

#include "VRX_AppHooks.h"
#include "VRX_Event.h"
#include "dbtest.h"

namespace {

struct Holders {
  VRX_EVENT *event = new VRX_EVENT;
  VRX_EVENTINSTANCE *instance = new VRX_EVENTINSTANCE;
  VRX_EVENTATTEND *attendance = new VRX_EVENTATTEND;
  VRX_Event *Make(VRX_EVENTATTEND *att = nullptr)
  {
    VRX_Event *ev = new VRX_Event;
    ev->Initialize(event, instance, att ? att : attendance);
    return ev;
  }
};

class EventTest : public ::testing::Test {
protected:
  void SetUp() override { VRX_SetAppHooks(&hooks); }
  void TearDown() override { VRX_SetAppHooks(nullptr); }
  CountingHooks hooks;
};

TEST_F(EventTest, LastReferenceFreesTheOccurrenceAndUnsharedHolders)
{
  Holders h;
  VRX_EVENTATTEND *second = new VRX_EVENTATTEND;
  VRX_Event *a = h.Make();
  VRX_Event *b = h.Make(second);
  a->AddReferences(kRefCache);
  a->AddReferences(kRefCache);
  b->AddReferences(kRefEventRect);
  EXPECT_EQ(2, a->GetReferences(kRefCache));
  EXPECT_EQ(3, h.event->mRefCount);
  strcpy(h.event->mEvent.EventTitle, "Review");
  a->DeleteReferences(kRefCache);
  a->DeleteReferences(kRefCache);   // frees a and its attendance holder
  // The event and instance records live on for b.
  EXPECT_EQ(1, h.event->mRefCount);
  EXPECT_EQ(1, h.instance->mRefCount);
  const OVIAPI_Event *rec;
  b->GetPtr(rec);
  EXPECT_STREQ("Review", rec->EventTitle);
  b->DeleteReferences(kRefEventRect);   // frees the rest; ASan sees any leak
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(EventTest, KindsOutsideTheTableCountOnlyInTheTotal)
{
  Holders h;
  VRX_Event *a = h.Make();
  a->AddReferences(12);
  a->AddReferences(kRefDrag);
  EXPECT_EQ(2, a->GetTotalReferences());
  for (int k = 0; k < kRefKinds; k++)
    EXPECT_EQ(k == kRefDrag ? 1 : 0, a->GetReferences(k)) << k;
  a->DeleteReferences(kRefDrag);
  a->DeleteReferences(200);   // total 0: freed
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(EventTest, PreviousTimesNeedTheTimeChangedBit)
{
  Holders h;
  VRX_Event *a = h.Make();
  a->AddReferences(kRefCache);
  h.instance->mPreviousStart = 600;
  h.instance->mPreviousDuration = 30;
  EXPECT_EQ(600u, a->GetPreviousStartTime());
  EXPECT_EQ(30u, a->GetPreviousDuration());
  EXPECT_EQ(630u, a->GetPreviousEndTime());
  EXPECT_EQ(3, hooks.errors);
  ASSERT_FALSE(hooks.texts.empty());
  EXPECT_NE(std::string::npos, hooks.texts[0].find("55")) << hooks.texts[0];
  a->SetModificationCode(VRX_MOD_TIME_CHANGED);
  EXPECT_EQ(600u, a->GetPreviousStartTime());
  EXPECT_EQ(3, hooks.errors);
  a->DeleteReferences(kRefCache);
}

TEST_F(EventTest, ReadAccessorsAndOwnership)
{
  Holders h;
  VRX_Event *a = h.Make();
  a->AddReferences(kRefCache);
  OVIAPI_xItemId owner = {300, 12}, other = {301, 12};
  h.event->mEvent.xOwner = owner;
  h.event->mEvent.ClassId = 4;
  h.instance->mInstance.StartTime = 1000;
  h.instance->mInstance.Duration = 90;
  h.instance->mInstance.AttendeesCount = 1;
  h.attendance->mAttendance.xEvInstAttId.xItemId = owner;
  unsigned short cls = 0;
  a->Get(&cls);
  EXPECT_EQ(4, cls);
  EXPECT_EQ(1090u, a->GetEndTime());
  EXPECT_TRUE(a->IsOwner(&owner));
  EXPECT_FALSE(a->IsOwnerIdxEqual(&other));
  EXPECT_TRUE(a->OwnerIsOnlyAttendee());
  h.instance->mInstance.AttendeesCount = 2;
  EXPECT_FALSE(a->OwnerIsOnlyAttendee());
  h.instance->mInstance.AttendeesCount = 1;
  h.attendance->mAttendance.xEvInstAttId.xItemId = other;
  EXPECT_FALSE(a->OwnerIsOnlyAttendee());
  a->DeleteReferences(kRefCache);
}

TEST_F(EventTest, Reminders)
{
  Holders h;
  VRX_Event *a = h.Make();
  a->AddReferences(kRefReminders);
  h.instance->mInstance.StartTime = 10000;
  h.attendance->mAttendance.Reminder.ReminderLen = 15;
  struct Case {
    const char *name;
    U8 type;
    U32 now;
    int upcoming;
    int on;
  } cases[] = {
      {"at the start", 8, 10000, 1, 1},
      {"at start minus lead", 8, 9985, 0, 1},
      {"one minute into the lead", 8, 9986, 1, 1},
      {"after the start", 8, 10001, 0, 1},
      {"no reminder", 0, 9990, 0, 0},
      {"other type, started a day ago", 1, 11440, 0, 1},
      {"other type, started over a day ago", 1, 11441, 0, 0},
      {"other type, future", 2, 9000, 0, 1},
  };
  for (const Case &c : cases) {
    h.attendance->mAttendance.Reminder.ReminderType = c.type;
    EXPECT_EQ(c.upcoming, a->IsUpcoming(c.now)) << c.name;
    EXPECT_EQ(c.on, a->IsReminderOnAt(c.now)) << c.name;
  }
  a->DeleteReferences(kRefReminders);
}

TEST_F(EventTest, TitleAndTimeOrders)
{
  Holders h1, h2;
  VRX_Event *a = h1.Make();
  VRX_Event *b = h2.Make();
  a->AddReferences(kRefOneDayList);
  b->AddReferences(kRefOneDayList);
  struct Case {
    const char *name;
    U16 classA, classB;
    const char *instA, *eventA, *instB, *eventB;
    int sign;
  } cases[] = {
      {"instance titles", 0, 0, "Alpha", "Zulu", "Beta", "Alpha", -1},
      {"empty instance title uses the event's", 0, 0, "", "Zulu", "Beta", "", 1},
      {"equal titles", 0, 0, "", "Same", "Same", "Other", 0},
      {"class first", 4, 0, "Alpha", "", "Zulu", "", 1},
      {"class first reversed", 0, 3, "Zulu", "", "Alpha", "", -1},
  };
  for (const Case &c : cases) {
    h1.event->mEvent.ClassId = c.classA;
    h2.event->mEvent.ClassId = c.classB;
    strcpy(h1.instance->mInstance.Title, c.instA);
    strcpy(h1.event->mEvent.EventTitle, c.eventA);
    strcpy(h2.instance->mInstance.Title, c.instB);
    strcpy(h2.event->mEvent.EventTitle, c.eventB);
    int r = VRX_EventTitleCmpFct(&a, &b, sizeof a);
    EXPECT_EQ(c.sign, (r > 0) - (r < 0)) << c.name;
  }
  h1.instance->mInstance.StartTime = 0xFFFFFFF0u;
  h2.instance->mInstance.StartTime = 5;
  EXPECT_GT(VRX_EventTimeCmpFct(&a, &b, sizeof a), 0);   // unsigned order
  h2.instance->mInstance.StartTime = 0xFFFFFFF0u;
  EXPECT_EQ(0, VRX_EventTimeCmpFct(&a, &b, sizeof a));
  a->DeleteReferences(kRefOneDayList);
  b->DeleteReferences(kRefOneDayList);
}

TEST(EventOrders, SmallCompares)
{
  VRD_ViewInfo v1 = {1, 9}, v2 = {2, 0}, v3 = {1, 10};
  EXPECT_LT(ViewInfoCmpFct(&v1, &v2, 0), 0);
  EXPECT_LT(ViewInfoCmpFct(&v1, &v3, 0), 0);
  EXPECT_EQ(0, ViewInfoCmpFct(&v3, &v3, 0));
  EXPECT_EQ(0, AlwaysEqualCmpFct(&v1, &v2, 0));

  OVIAPI_Group g1, g2;
  memset(&g1, 0, sizeof g1);
  memset(&g2, 0, sizeof g2);
  memset(g1.Name, 'a', 32);
  memset(g2.Name, 'a', 32);
  g1.Name[32] = 'x';   // past the compared bytes
  EXPECT_EQ(0, GroupNameCmpFct(&g1, &g2, 0));
  g2.Name[31] = 'b';
  EXPECT_LT(GroupNameCmpFct(&g1, &g2, 0), 0);

  OVIAPI_SecurityKey k1 = {{300, 12}, {301, 12}, 1}, k2 = k1;
  EXPECT_EQ(0, SecurityKeyCmp(&k1, &k2, 0));
  k2.Type = 3;
  EXPECT_LT(SecurityKeyCmp(&k1, &k2, 0), 0);
  k2 = k1;
  k2.xGrantee.ItemId = 299;
  EXPECT_GT(SecurityKeyCmp(&k1, &k2, 0), 0);
}

TEST(EventOrders, ItemNames)
{
  OVIAPI_Item a, b;
  memset(&a, 0, sizeof a);
  memset(&b, 0, sizeof b);
  a.Type = b.Type = 2;
  strcpy(a.X400_Name.SurName, "Lee");
  strcpy(b.X400_Name.SurName, "Lee");
  strcpy(a.X400_Name.GivenName, "Ann");
  strcpy(b.X400_Name.GivenName, "Bob");
  EXPECT_LT(ItemNameCmpFct(&a, &b, 0), 0);
  strcpy(b.X400_Name.GivenName, "Ann");
  strcpy(a.X400_Name.Generation, "Jr");
  EXPECT_GT(ItemNameCmpFct(&a, &b, 0), 0);
  // A resource goes by its resource name, not the surname.
  b.Type = 1;
  strcpy(b.ResourceName, "Kiln");
  EXPECT_GT(ItemNameCmpFct(&a, &b, 0), 0);
}

TEST(EventDays, SpanOverManyDaysLocal)
{
  struct Case {
    const char *name;
    U32 start, duration;
    int many;
  } cases[] = {
      {"23:00 for an hour reaches midnight", 5 * 1440 + 23 * 60, 60, 1},
      {"22:59 for an hour stays", 5 * 1440 + 22 * 60 + 59, 60, 0},
      {"a whole day", 5 * 1440 + 600, 1440, 1},
      {"midnight start, short", 5 * 1440, 30, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.many, EventSpanOverManyDaysLocal(c.start, c.duration)) << c.name;
}

TEST(EventHash, Values)
{
  OVIAPI_xInstanceId inst;
  memset(&inst, 0, sizeof inst);
  inst.xEventId.EventId = 7;
  inst.InstId = 2;
  EXPECT_EQ(7u, GetHashKey(inst.xEventId));
  EXPECT_EQ(7u + 0x20000u, GetHashKey(inst));
  OVIAPI_xEvInstAttId att;
  memset(&att, 0, sizeof att);
  att.xEvInstId = inst;
  att.xItemId.ItemId = 300;
  att.xItemId.NodeId = 12;
  EXPECT_EQ(7u + 0x20000u + (300u << 16) + 12u, GetHashKey(att));
  OVIAPI_xFHId fh = {12, 0, 99, 5};
  EXPECT_EQ(99u, GetHashKey(fh));
  OVIAPI_xTaskId task = {41, 12};
  EXPECT_EQ(41u, GetHashKey(task));
  OVIAPI_xAddressBookId book = {8, 12};
  EXPECT_EQ(8u, GetHashKey(book));
}

}  // namespace

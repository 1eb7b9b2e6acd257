/* Choosing and deleting instances of entries against the stand-in server:
** the rows of single and repeating entries, the selection rules, Delete
** and Delete All, a whole event gone with one call, and failures. */
#include "entry_server.h"

#include "multi_delete_fake.h"

namespace multi_delete_calserver_tests {

using namespace entrytest;
using namespace deletetest;

namespace {

const U32 kMon = Day(6, 3, 2023);

/* A meeting on the given days (local minutes of each start); its id. */
OVIAPI_xEvendId NewRepeating(EntryServer &s, const char *title, std::vector<U32> starts, U16 eventClass = 0)
{
  OVIAPI_Event e;
  s.db->EventSetNull(&e);
  strncpy(e.EventTitle, title, sizeof e.EventTitle - 1);
  e.ClassId = eventClass;
  HLIST atts = nullptr, times = nullptr;
  ItemListCreate(&atts);
  MV_ListAddLast(atts, (void *)&kAlice, nullptr);
  TimeAndMiscListCreate(&times);
  for (U32 start : starts) {
    OVIAPI_TimeAndMisc tm = {LocalToUTC(start), 60, 0};
    MV_ListAddLast(times, &tm, nullptr);
  }
  OVIAPI_xEvendId id = {};
  s.db->EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr);
  MV_ListDestroy(&atts);
  MV_ListDestroy(&times);
  return id;
}

OVIAPI_xInstanceId Inst(const OVIAPI_xEvendId &e, U16 n)
{
  return OVIAPI_xInstanceId{e, n};
}

bool Exists(EntryServer &s, const OVIAPI_xInstanceId &id)
{
  OVIAPI_EventInstance inst;
  return s.Read(id, inst);
}

}  // namespace

TEST(MultiDelete, ASingleEntryNeedsNoDialogAndItsRowShowsTitleAndDate)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId id = s.NewEntry("Lunch", kMon + 720, 60, {kAlice});
  FakeMultiDelete d(*s.db);
  VRX_XEvInstSet chosen;
  chosen.Add(Inst(id.xEventId, 9));
  EXPECT_EQ(d.InitDialog(id, &chosen), 0);
  EXPECT_EQ(chosen.GetSize(), 0u);
  ASSERT_EQ(d.list.CountItems(), 1);
  VRX_String text;
  d.list.GetString(0, text);
  EXPECT_EQ(std::string(text.GetText()).rfind("Lunch ", 0), 0u) << text.GetText();
  EXPECT_NE(std::string(text.GetText()).find(" at "), std::string::npos);
  EXPECT_EQ(d.list.icons[0], 1061);
  VRX_String title;
  d.GetInstanceTitle(id, title);
  EXPECT_STREQ(title.GetText(), "Lunch");
}

TEST(MultiDelete, OneInstanceOfARepeatingMeetingListsAllAndDeletesOnlyIt)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xEvendId e = NewRepeating(s, "Standup", {kMon + 1440 + 540, kMon + 540, kMon + 2 * 1440 + 540});
  FakeMultiDelete d(*s.db);
  VRX_XEvInstSet chosen;
  ASSERT_EQ(d.InitDialog(Inst(e, 2), &chosen), 1);
  // The header, then the instances by start: 2 (Monday), 1, 3.
  ASSERT_EQ(d.list.CountItems(), 4);
  OVIAPI_xInstanceId row;
  d.list.GetData(0, row);
  EXPECT_EQ(row.xEventId.EventId, 0u);
  EXPECT_EQ(d.list.icons[0], 1042);
  std::vector<U16> order;
  for (unsigned short r = 1; r < 4; r++) {
    d.list.GetData(r, row);
    order.push_back(row.InstId);
    EXPECT_EQ(d.list.icons[r], 1153);
    EXPECT_EQ((d.list.columnIcons[{r, 1}]), 1061);
  }
  EXPECT_EQ(order, (std::vector<U16>{2, 1, 3}));
  EXPECT_EQ(d.Selected(), (std::vector<int>{0, 1, 0, 0}));
  EXPECT_TRUE(d.deleteEnabled);
  ASSERT_EQ(d.OnDelete(), 1);
  EXPECT_EQ(d.cautions, std::vector<unsigned short>{22420});
  ASSERT_EQ(chosen.GetSize(), 1u);
  EXPECT_TRUE(chosen.Contains(Inst(e, 2)));

  VRX_MultiDeleteDialog::DeleteInstSet(*s.db, chosen);
  EXPECT_FALSE(Exists(s, Inst(e, 2)));
  EXPECT_TRUE(Exists(s, Inst(e, 1)));
  EXPECT_TRUE(Exists(s, Inst(e, 3)));
}

TEST(MultiDelete, TheHeaderFollowsItsInstancesAndDeleteAllTakesEveryRow)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xEvendId e = NewRepeating(s, "Class", {kMon + 600, kMon + 1440 + 600});
  OVIAPI_xInstanceId lunch = s.NewEntry("Lunch", kMon + 2 * 1440 + 720, 60, {kAlice});
  FakeMultiDelete d(*s.db);
  VRX_XEvInstSet chosen;
  ASSERT_EQ(d.InitDialog(Inst(e, 1), &chosen), 1);
  d.Click(0);  // the header selects both instances
  EXPECT_EQ(d.Selected(), (std::vector<int>{1, 1, 1}));
  d.Click(2);  // one instance off: the header goes off
  EXPECT_EQ(d.Selected(), (std::vector<int>{0, 1, 0}));
  d.Click(2);  // back on: the header too
  EXPECT_EQ(d.Selected(), (std::vector<int>{1, 1, 1}));
  d.Click(0);
  EXPECT_EQ(d.Selected(), (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(d.deleteEnabled);
  d.answer = 0;
  EXPECT_EQ(d.OnDeleteAll(), 0);
  EXPECT_EQ(chosen.GetSize(), 0u);
  d.answer = 1;
  EXPECT_EQ(d.OnDeleteAll(), 1);
  EXPECT_EQ(chosen.GetSize(), 2u);

  // All instances: one EventDelete removes the event.
  VRX_MultiDeleteDialog::DeleteInstSet(*s.db, chosen);
  EXPECT_FALSE(Exists(s, Inst(e, 1)));
  EXPECT_FALSE(Exists(s, Inst(e, 2)));
  EXPECT_TRUE(Exists(s, lunch));
}

TEST(MultiDelete, TwoSingleEntriesShowTheDialogAndInstancesOfTwoEventsGoOneByOne)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId a = s.NewEntry("Alpha", kMon + 600, 60, {kAlice});
  OVIAPI_xEvendId b = NewRepeating(s, "Beta", {kMon + 1440 + 600, kMon + 2 * 1440 + 600});
  VRX_XEvInstMap selected;
  OVIAPI_EventInstance rec;
  ASSERT_TRUE(s.Read(a, rec));
  selected.Add(a, rec);
  OVIAPI_xInstanceId c = s.NewEntry("Gamma", kMon + 3 * 1440 + 600, 60, {kAlice});
  ASSERT_TRUE(s.Read(c, rec));
  selected.Add(c, rec);
  FakeMultiDelete d(*s.db);
  VRX_XEvInstSet chosen;
  EXPECT_EQ(d.InitDialog(&selected, &chosen), 1);
  EXPECT_EQ(d.list.CountItems(), 2);
  EXPECT_EQ(d.Selected(), (std::vector<int>{1, 1}));

  // Two ids, as many as Beta has instances, but of two events.
  VRX_XEvInstSet mixed;
  mixed.Add(a);
  mixed.Add(Inst(b, 1));
  VRX_MultiDeleteDialog::DeleteInstSet(*s.db, mixed);
  EXPECT_FALSE(Exists(s, a));
  EXPECT_FALSE(Exists(s, Inst(b, 1)));
  EXPECT_TRUE(Exists(s, Inst(b, 2)));
}

TEST(MultiDelete, AFailedInstanceIsReportedTheRestIsDeletedAndTheViewsAreTold)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xEvendId e = NewRepeating(s, "Review", {kMon + 600, kMon + 1440 + 600, kMon + 2 * 1440 + 600});
  // Another client took instance 1 away already.
  s.db->EvInstDelete(e, 1);
  VRX_XEvInstSet chosen;
  chosen.Add(Inst(e, 1));
  chosen.Add(Inst(e, 2));
  size_t notices = s.notices.masks.size();
  int errors = s.hooks.errors;
  VRX_MultiDeleteDialog::DeleteInstSet(*s.db, chosen);
  EXPECT_GT(s.hooks.errors, errors);
  EXPECT_FALSE(Exists(s, Inst(e, 2)));
  EXPECT_TRUE(Exists(s, Inst(e, 3)));
  EXPECT_GE(s.notices.masks.size(), notices);
}

TEST(MultiDelete, AnEmptySetDeletesNothing)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId a = s.NewEntry("Alpha", kMon + 600, 60, {kAlice});
  VRX_XEvInstSet none;
  VRX_MultiDeleteDialog::DeleteInstSet(*s.db, none);
  EXPECT_TRUE(Exists(s, a));
}

TEST(MultiDelete, AStaleIdOfTheSameEventDoesNotDeleteTheWholeEvent)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xEvendId e = NewRepeating(s, "Review", {kMon + 600, kMon + 1440 + 600, kMon + 2 * 1440 + 600});
  s.db->EvInstDelete(e, 1);
  // Two ids for an event with two instances left, one of them gone already.
  VRX_XEvInstSet chosen;
  chosen.Add(Inst(e, 1));
  chosen.Add(Inst(e, 2));
  VRX_MultiDeleteDialog::DeleteInstSet(*s.db, chosen);
  EXPECT_FALSE(Exists(s, Inst(e, 2)));
  EXPECT_TRUE(Exists(s, Inst(e, 3)));
}

}  // namespace multi_delete_calserver_tests

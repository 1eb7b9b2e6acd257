/* Selections and page reads on a real local store: item searches paged by
** id, resources of the logical local nodes, events and tasks of an owner,
** the list forms of the page reads, attachments, the attendee reminder,
** item formatting, and the failure record of each call. */
#include "dbtest.h"

#include <fcntl.h>

#include <functional>
#include <set>

#include "apievent.h"
#include "apiinst.h"
#include "apiinfo.h"
#include "apiselect.h"
#include "apitask.h"
#include "ovicmp.h"

namespace database_selections_tests {

namespace {

/* Signed in, with two more people named Lee and a resource. */
struct Agenda : SignedIn {
  OVIAPI_xItemId lee2 = {301, 12}, lee3 = {302, 12}, room = {310, 12};
  Agenda()
  {
    AddItem(lee2, OVIAPI_ITEMTYPE_PERSON, "Lee", "");
    AddItem(lee3, OVIAPI_ITEMTYPE_PERSON, "Lee", "");
    AddItem(room, OVIAPI_ITEMTYPE_RESOURCE, "", "Boardroom");
  }
  void AddItem(OVIAPI_xItemId id, U16 type, const char *sur, const char *resource)
  {
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = id;
    it.Type = type;
    strcpy(it.X400_Name.SurName, sur);
    strcpy(it.ResourceName, resource);
    if (LST_ItemAddOrUpdate(db.GetSession(), 2, &it) != 0) abort();
  }
  /* An event of the owner at minute start, one hour, with the attendees. */
  OVIAPI_xEvendId NewEvent(const char *title, U32 start, std::vector<OVIAPI_xItemId> who)
  {
    OVIAPI_Event e;
    db.EventSetNull(&e);
    strcpy(e.EventTitle, title);
    HLIST atts = nullptr, times = nullptr;
    ItemListCreate(&atts);
    for (auto &w : who) MV_ListAddLast(atts, &w, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_TimeAndMisc tm = {start, 60, 0};
    MV_ListAddLast(times, &tm, nullptr);
    OVIAPI_xEvendId id = {};
    db.EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr);
    MV_ListDestroy(&atts);
    MV_ListDestroy(&times);
    return id;
  }
  OVIAPI_xTaskId NewTask(const char *title)
  {
    OVIAPI_Task t;
    db.TaskSetToNull(&t);
    strcpy(t.Description, title);
    OVIAPI_xTaskId id = {};
    db.TaskCreate(&t, &id);
    return id;
  }
};

void ExpectFailure(const Failure &f, long label, const char *name)
{
  EXPECT_EQ(1003, f.thrown) << name;
  EXPECT_EQ("VRX_Database", f.module) << name;
  EXPECT_EQ(label, f.label) << name;
  EXPECT_NE(0u, f.code) << name;
}

}  // namespace

TEST(DataDatabaseSelections, ItemSearchPagedOneItemAtATime)
{
  Agenda s;
  std::set<U32> seen;
  OVIAPI_xItemId from, to;
  ItemIdxSetNull(&from);
  for (int page = 0; page < 3; page++) {
    VRX_AutoSet set(s.db.GetSession());
    U32 count = 0;
    int more = 0;
    s.db.SelectItemsByX400(set, "S=Lee", 0, 1, count, more, from, to);
    ASSERT_EQ(1u, count) << "page " << page;
    EXPECT_EQ(page < 2 ? 1 : 0, more) << "page " << page;
    VRX_XItemMap map;
    int end = 0;
    s.db.EnumerateItems(set, 1, map, end, 10);
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    ASSERT_TRUE(map.GetFirst(id, item));
    EXPECT_TRUE(id == to) << "the last item of the page comes back";
    seen.insert(id.ItemId);
    from = to;
  }
  EXPECT_EQ((std::set<U32>{300, 301, 302}), seen) << "each page after the one before";

  VRX_AutoSet set(s.db.GetSession());
  U32 count = 0;
  int more = 0;
  ItemIdxSetNull(&from);
  ExpectFailure(Catch([&] { s.db.SelectItemsByX400(set, "S=Lee", 0, 0, count, more, from, to); }), 341,
                "a page of no items");
}

TEST(DataDatabaseSelections, ResourcesOfTheLogicalLocalNodes)
{
  Agenda s;
  VRX_AutoSet set(s.db.GetSession());
  U32 count = 0;
  int more = 9;
  s.db.SelectLogicalLocalResources(set, "Board*", "", 0, 10, count, more);
  ASSERT_EQ(1u, count);
  EXPECT_EQ(0, more);
  VRX_XItemMap map;
  int end = 0;
  s.db.EnumerateItems(set, 1, map, end, 10);
  EXPECT_TRUE(map.Contains(s.room));

  VRX_AutoSet none(s.db.GetSession());
  std::string tooLong(40, 'n');
  Failure f = Catch([&] { s.db.SelectLogicalLocalResources(none, tooLong.c_str(), "", 0, 10, count, more); });
  ExpectFailure(f, 380, "a name of 40 characters");
  EXPECT_EQ(79473u, f.code);
}

TEST(DataDatabaseSelections, ASetGuardGivenAnotherSetFreesTheOldOne)
{
  Agenda s;
  VRX_AutoSet set(s.db.GetSession());
  U32 count = 0;
  int more = 0;
  s.db.SelectLogicalLocalResources(set, "Board*", "", 0, 10, count, more);
  const U32 first = set.GetSetId();
  ASSERT_NE(0u, first);
  VRX_AutoSet copy(set);
  EXPECT_EQ(0u, copy.GetSetId()) << "a copy holds no set";
  set = first;
  EXPECT_EQ(first, set.GetSetId()) << "the same set is kept";
  set = 0;
  EXPECT_EQ(0u, set.GetSetId());
  EXPECT_NE(MV_OK, ::SetDeleteById(s.db.GetSession(), 0, first)) << "the old set was freed";
}

TEST(DataDatabaseSelections, ResourcesUpToTheMaximumWithTheExclusion)
{
  Agenda s;
  OVIAPI_xItemId hall = {311, 12};
  s.AddItem(hall, OVIAPI_ITEMTYPE_RESOURCE, "", "Boardhall");
  struct Case {
    const char *name;
    U32 exclusion, maximum, count;
    int more;
  } cases[] = {
      {"no limit", 0, 0, 2, 0},
      {"the maximum is the last word", 0, 1, 1, 1},
      {"a maximum as large as the matches", 0, 2, 2, 0},
      {"excluding the local node", 0x1, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_AutoSet set(s.db.GetSession());
    U32 count = 99;
    int more = 9;
    s.db.SelectResources(set, 0, "Board*", "*", c.exclusion, c.maximum, count, more);
    EXPECT_EQ(c.count, count);
    EXPECT_EQ(c.more, more);
  }

  VRX_XItemMap map;
  U32 count = 0;
  int more = 0;
  s.db.EnumerateResourcesByName(0, 0, "Board*", "*", 200, map, count, more, 1);
  EXPECT_EQ(2u, count);
  EXPECT_EQ(2u, map.GetSize()) << "pages of one until the end";
  EXPECT_TRUE(map.Contains(s.room));
  EXPECT_TRUE(map.Contains(hall));
}

TEST(DataDatabaseSelections, EventsOfTheOwnerAndTheirAttendances)
{
  Agenda s;
  OVIAPI_xEvendId review = s.NewEvent("Review", 4000000, {s.store.owner, s.lee2});
  s.NewEvent("Lunch", 4000200, {s.store.owner});

  U32 setId = 0, count = 0;
  s.db.EventSelectForOwner(0, 0, 0, &s.store.owner, &setId, &count);
  VRX_AutoSet guard(s.db.GetSession());
  *guard.GetSetIdAddress() = setId;
  ASSERT_EQ(2u, count);
  HLIST events = nullptr, instances = nullptr, attendances = nullptr;
  U8 end = 0;
  s.db.EventEnum(1, 0, setId, 10, &events, &instances, &attendances, &end);
  U32 n = 0;
  MV_ListGetElemNum(events, &n);
  EXPECT_EQ(2u, n);
  EXPECT_EQ(1, end);
  for (HLIST *l : {&events, &instances, &attendances})
    if (*l) MV_ListDestroy(l);

  // The attendances of the owner, as lists for the caller.
  VRX_XItemSet who;
  who.Add(s.store.owner);
  VRX_AutoSet att(s.db.GetSession());
  s.db.AttendSelect(0, 0, 0, 0, 0, who, att, count);
  ASSERT_EQ(2u, count);
  U32 total = 0;
  int last = 0;
  for (int first = 1, pages = 0; !last && pages < 5; first = 0, pages++) {
    s.db.AttendEnum(first, att, 1, &events, &instances, &attendances, last);
    MV_ListGetElemNum(attendances, &n);
    total += n;
    for (HLIST *l : {&events, &instances, &attendances})
      if (*l) MV_ListDestroy(l);
  }
  EXPECT_EQ(1, last);
  EXPECT_EQ(2u, total) << "the owner's two attendances over the pages";

  // The same selection from a map of items: only the review has Lee 2.
  VRX_XItemMap people;
  OVIAPI_Item second;
  s.db.GetItemById(s.lee2, second);
  people.Add(s.lee2, second);
  VRX_AutoSet his(s.db.GetSession());
  s.db.AttendSelect(0, 0, 0, 0, 0, people, his, count);
  EXPECT_EQ(1u, count);

  // The event with its instances and attendances as lists.
  OVIAPI_Event record;
  s.db.LorR_EventGetById(review, &record, &instances, &attendances);
  EXPECT_STREQ("Review", record.EventTitle);
  MV_ListGetElemNum(attendances, &n);
  EXPECT_EQ(2u, n);
  MV_ListDestroy(&instances);
  MV_ListDestroy(&attendances);
  OVIAPI_xInstanceId first = {review, 1};
  OVIAPI_EventInstance inst;
  s.db.LorR_EvInstGetById(first, &record, &inst, &attendances);
  EXPECT_EQ(4000000u, inst.StartTime);
  MV_ListDestroy(&attendances);

  // The smallest page the last enumeration asked for.
  U32 minimum = 77;
  s.db.MinimumRequestValueGet(&minimum);
  EXPECT_EQ(s.db.GetSession()->MinEnumRequest, minimum);
}

TEST(DataDatabaseSelections, TasksOfTheOwner)
{
  Agenda s;
  s.NewTask("Alpha");
  s.NewTask("Beta");
  s.NewTask("Gamma");
  U32 setId = 0, count = 0;
  s.db.TaskSelect(0, 0, 0, &s.store.owner, nullptr, nullptr, nullptr, nullptr, &setId, &count);
  VRX_AutoSet guard(s.db.GetSession());
  *guard.GetSetIdAddress() = setId;
  ASSERT_EQ(3u, count);
  std::set<std::string> names;
  U8 end = 0;
  for (U32 step = 1; !end; step = 2) {
    HLIST list = nullptr;
    s.db.TaskEnum(step, 0, setId, 2, &list, &end);
    OVIAPI_xTaskId id;
    OVIAPI_Task t;
    for (ERRCODE w = MV_ListGetFirst(list, &id, &t); w == 0; w = MV_ListGetNext(list, &id, &t))
      names.insert(t.Description);
    MV_ListDestroy(&list);
  }
  EXPECT_EQ((std::set<std::string>{"Alpha", "Beta", "Gamma"}), names);
}

TEST(DataDatabaseSelections, GroupPagesAsAList)
{
  Agenda s;
  OVIAPI_Group g;
  memset(&g, 0, sizeof g);
  strcpy(g.Name, "Team");
  g.xOwner = s.store.owner;
  OVIAPI_xGroupId id;
  s.db.GroupCreate(g, id, 0);
  VRX_AutoSet set(s.db.GetSession());
  U32 count = 0;
  s.db.SelectGroups(set, 0, 0, count);
  ASSERT_GE(count, 1u);
  U32 setId = set.GetSetId();
  HLIST list = nullptr;
  int end = 0;
  s.db.EnumerateGroups(setId, 1, 100, list, end);
  U32 n = 0;
  MV_ListGetElemNum(list, &n);
  EXPECT_EQ(count, n);
  EXPECT_EQ(1, end);
  MV_ListDestroy(&list);

  U32 gone = 4242;
  list = reinterpret_cast<HLIST>(&gone);   // replaced, not freed
  ExpectFailure(Catch([&] { s.db.EnumerateGroups(gone, 1, 100, list, end); }), 410, "no such set");
  EXPECT_EQ(nullptr, list) << "nothing left behind for the caller";
}

/* Attachments travel only to and from a server: on the local store each
** call fails with its own label. */
TEST(DataDatabaseSelections, AttachmentCallsOffLineFailWithTheirLabels)
{
  Agenda s;
  std::string source = s.store.dir.File("plan.txt");
  std::ofstream(source, std::ios::binary) << "first line\n";
  std::string copy = s.store.dir.File("copy.txt");
  OVIAPI_File file, got;
  memset(&file, 0, sizeof file);
  strcpy(file.FileName, "plan.txt");
  OVIAPI_xTaskId task = s.NewTask("With a file");
  OVIAPI_xEvendId event = s.NewEvent("Filed", 4000000, {s.store.owner});
  OVIAPI_xInstanceId first = {event, 1};
  U32 stream = 0, size = 0;
  int systemError = 0;
  const int open = O_CREAT | O_WRONLY | O_TRUNC;
  const struct { const char *name; long label; std::function<void()> call; } cases[] = {
      {"task file written", 801, [&] { s.db.TaskAttachReplace(0, &task, &file, source.c_str(), &stream, nullptr); }},
      {"task file read", 803,
       [&] { s.db.TaskAttachGet(0, &task, &got, &size, copy.c_str(), open, &systemError, nullptr); }},
      {"instance file written", 606,
       [&] { s.db.EvInstAttachReplace(0, &first, &file, source.c_str(), &stream, nullptr); }},
      {"instance file read", 708,
       [&] { s.db.LorR_EvInstAttachGet(0, &first, &got, &size, copy.c_str(), open, &systemError, nullptr); }},
  };
  for (const auto &c : cases) ExpectFailure(Catch(c.call), c.label, c.name);
}

TEST(DataDatabaseSelections, ReminderOfOneAttendee)
{
  Agenda s;
  OVIAPI_xEvendId event = s.NewEvent("Review", 4000000, {s.store.owner, s.lee2});
  OVIAPI_xInstanceId first = {event, 1};
  s.db.EvInstAttReminderForItemSet(first, s.lee2, 1, 45);
  U8 type = 0;
  U32 length = 0;
  ASSERT_EQ(0u, EvInstAttReminderForItemGet(s.db.GetSession(), &first, &s.lee2, &type, &length));
  EXPECT_EQ(1u, type);
  EXPECT_EQ(45u, length);
  ASSERT_EQ(0u, EvInstAttReminderForItemGet(s.db.GetSession(), &first, &s.store.owner, &type, &length));
  EXPECT_NE(45u, length) << "the other attendee keeps his own";

  ExpectFailure(Catch([&] { s.db.EvInstAttReminderForItemSet(first, s.lee3, 1, 45); }), 603,
                "not an attendee");
}

TEST(DataDatabaseSelections, FailedReadsOfListsLeaveNone)
{
  Agenda s;
  OVIAPI_xEvendId missing = {4242, 12};
  OVIAPI_xInstanceId missingInstance = {missing, 1};
  OVIAPI_Event record;
  OVIAPI_EventInstance inst;
  HLIST a = nullptr, b = nullptr, c = nullptr;
  U8 end = 0;
  int last = 0;
  VRX_AutoSet noSet(s.db.GetSession());
  *noSet.GetSetIdAddress() = 4242;
  const struct { const char *name; long label; std::function<void()> call; } cases[] = {
      {"an event that is not there", 702, [&] { s.db.LorR_EventGetById(missing, &record, &a, &b); }},
      {"an instance that is not there", 703, [&] { s.db.LorR_EvInstGetById(missingInstance, &record, &inst, &a); }},
      {"events of no set", 605, [&] { s.db.EventEnum(1, 0, 4242, 10, &a, &b, &c, &end); }},
      {"attendances of no set", 622, [&] { s.db.AttendEnum(1, noSet, 10, &a, &b, &c, last); }},
      {"tasks of no set", 808, [&] { s.db.TaskEnum(1, 0, 4242, 10, &a, &end); }},
  };
  for (const auto &k : cases) {
    ExpectFailure(Catch(k.call), k.label, k.name);
    EXPECT_EQ(nullptr, a) << k.name;
    EXPECT_EQ(nullptr, b) << k.name;
    EXPECT_EQ(nullptr, c) << k.name;
  }
  *noSet.GetSetIdAddress() = 0;
}

TEST(DataDatabaseSelections, FormattingAnItem)
{
  Agenda s;
  OVIAPI_Item item = s.db.GetCurrentItem();
  char buffer[64];
  s.db.FormatItem(item, "%sn/%id", buffer, sizeof buffer);
  EXPECT_STREQ("Lee/300", buffer);
  Failure f = Catch([&] { s.db.FormatItem(item, "%sn", buffer, 0); });
  ExpectFailure(f, 520, "no room");
  EXPECT_EQ(0x13646u, f.code);
}

}  // namespace database_selections_tests

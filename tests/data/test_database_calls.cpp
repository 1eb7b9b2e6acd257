/* The server-call wrappers on a real local store: results, the codes they
** turn into plain answers, paged reads, comments and the failure record. */
#include "dbtest.h"

#include "VRX_LocalOrRemote.h"
#include "apitask.h"

TEST(DataDatabaseCalls, ItemSearchByName)
{
  SignedIn s;
  VRX_XItemMap map;
  U32 count = 0;
  int more = 0;
  s.db.EnumerateItemsByX400("S=Lee", 0, 10, map, count, more, 20);
  EXPECT_EQ(1u, count);
  EXPECT_EQ(1u, map.GetSize());
  EXPECT_TRUE(map.Contains(s.store.owner));

  OVIAPI_Item second;
  memset(&second, 0, sizeof second);
  second.ItemKey = {301, 12};
  second.Type = OVIAPI_ITEMTYPE_PERSON;
  strcpy(second.X400_Name.SurName, "Lee");
  ASSERT_EQ(0u, LST_ItemAddOrUpdate(s.db.GetSession(), 2, &second));
  s.db.EnumerateItemsByX400("S=Lee", 0, 2, map, count, more, 1);
  EXPECT_EQ(2u, map.GetSize()) << "pages of one item merged";

  const struct { const char *name; const char *text; U32 max; long label; unsigned long code; } cases[] = {
      {"more matches than allowed", "S=Lee", 1, 30, 200705},
      {"no match", "S=Nobody", 10, 40, 200706},
  };
  for (const auto &c : cases) {
    VRX_XItemMap none;
    Failure f = Catch([&] { s.db.EnumerateItemsByX400(c.text, 0, c.max, none, count, more, 20); });
    EXPECT_EQ(1003, f.thrown) << c.name;
    EXPECT_EQ("VRX_Database", f.module) << c.name;
    EXPECT_EQ(c.label, f.label) << c.name;
    EXPECT_EQ(c.code, f.code) << c.name;
  }
}

TEST(DataDatabaseCalls, TaskCommentsOfEverySize)
{
  SignedIn s;
  OVIAPI_Task task;
  ASSERT_EQ(0u, s.db.TaskSetToNull(&task));
  strcpy(task.Description, "Write the report");
  OVIAPI_xTaskId id;
  memset(&id, 0, sizeof id);
  s.db.TaskCreate(&task, &id);

  VRX_String text("left over");
  s.db.TaskCommentGetAndRetry(&id, text);
  EXPECT_STREQ("", text.GetText()) << "a task without a comment";
  U32 size = 77;
  s.db.TaskCommentSizeGet(&id, &size);
  EXPECT_EQ(0u, size);

  for (size_t n : {1u, 1023u, 1024u, 3000u}) {
    std::string comment(n, 'c');
    comment[0] = 'A';
    s.db.TaskCommentReplace(&id, comment.c_str());
    s.db.TaskCommentGetAndRetry(&id, text);
    EXPECT_EQ(comment, text.GetText()) << n << " bytes";
  }

  OVIAPI_xTaskId missing = {9999, 12};
  OVIAPI_Task out;
  Failure f = Catch([&] { s.db.TaskGetById(0, &missing, &out); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("VRX_Database", f.module);
  EXPECT_EQ(800, f.label);
  EXPECT_NE(0u, f.code);
}

TEST(DataDatabaseCalls, SecurityRecordsAndHolidays)
{
  SignedIn s;
  OVIAPI_ItemSecurity rec;
  memset(&rec, 0x5a, sizeof rec);
  const OVIAPI_xItemId other = {301, 12};
  EXPECT_EQ(0, s.db.SecurityGet(0, &s.store.owner, &other, 1, rec)) << "no record is a plain answer";
  EXPECT_EQ(0, s.db.GetCanEditHolidays()) << "off line the holiday right is not asked";
}

TEST(DataDatabaseCalls, DispatchingReadsOffLineStayOnTheStore)
{
  SignedIn s;
  SetRemoteSleepTime(0);
  OVIAPI_xEvendId missing = {4242, 77};   // another node: still local off line
  OVIAPI_Event event;
  VRX_XEvInstMap instances;
  VRX_XEvAttMap attendances;
  Failure f = Catch([&] { s.db.LorR_EventGetById(missing, &event, instances, attendances); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("VRX_Database", f.module);
  EXPECT_EQ(700, f.label);
  EXPECT_TRUE(IsEvInstAttKeyError(f.code)) << "the store's own key error: " << f.code;
  SetRemoteSleepTime(2);
}

TEST(DataDatabaseCalls, DuplicatingATaskOnTheStoreCopiesItsComment)
{
  SignedIn s;
  OVIAPI_Task task;
  ASSERT_EQ(0u, s.db.TaskSetToNull(&task));
  strcpy(task.Description, "Plan the week");
  OVIAPI_xTaskId id, bare, copy, bareCopy;
  memset(&id, 0, sizeof id);
  s.db.TaskCreate(&task, &id);
  s.db.TaskCommentReplace(&id, "Mondays first");
  bare = id;
  s.db.TaskCreate(&task, &bare);

  ASSERT_EQ(0u, s.db.TaskDuplicate(0, id, copy));
  EXPECT_FALSE(copy == id);
  OVIAPI_Task got;
  s.db.TaskGetById(0, &copy, &got);
  EXPECT_STREQ("Plan the week", got.Description);
  VRX_String text;
  s.db.TaskCommentGetAndRetry(&copy, text);
  EXPECT_STREQ("Mondays first", text.GetText());

  ASSERT_EQ(0u, s.db.TaskDuplicate(0, bare, bareCopy));
  s.db.TaskCommentGetAndRetry(&bareCopy, text);
  EXPECT_STREQ("", text.GetText()) << "no comment, none made";
}

TEST(DataDatabaseCalls, SearchesWithoutAMatch)
{
  SignedIn s;
  VRX_XGroupMap groups;
  Failure f = Catch([&] { s.db.EnumerateGroupsByName("Nothing*", 0, 10, groups); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ(330, f.label);
  EXPECT_EQ(200708u, f.code);

  VRX_XItemMap rooms;
  U32 count = 9;
  int more = 9;
  s.db.EnumerateResourcesByName(0, 0, "Nothing", "", 10, rooms, count, more, 20);
  EXPECT_EQ(0u, count);
  EXPECT_EQ(0u, rooms.GetSize());
}

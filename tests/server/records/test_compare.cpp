// Record compares and the typed record lists.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>

#include "compare_sign.h"
#include "ovicmp.h"

namespace {

// Two records equal in every byte, then changed by one case.
template <typename T>
struct Pair {
  T a, b;
  Pair() {
    memset(&a, 0, sizeof a);
    memset(&b, 0, sizeof b);
  }
};

template <typename T>
struct Case {
  const char *name;
  std::function<void(T &a, T &b)> change;
  int expected;    // sign of compare(a, b)
};

template <typename T>
void run(S32 (*cmp)(const void *, const void *, U32), const std::vector<Case<T>> &cases)
{
  for (const auto &c : cases) {
    Pair<T> p;
    c.change(p.a, p.b);
    EXPECT_EQ(c.expected, sign(cmp(&p.a, &p.b, 0))) << c.name;
  }
}

TEST(RecCompare, Item)
{
  run<OVIAPI_Item>(ItemCmp, {
    {"equal", [](OVIAPI_Item &, OVIAPI_Item &) {}, 0},
    {"scheduling hours", [](OVIAPI_Item &a, OVIAPI_Item &) { a.OperatingPrefs.Day[3].Flags = 1; }, 0},
    {"display preferences", [](OVIAPI_Item &a, OVIAPI_Item &) { a.DisplayPrefs.WeekStart = 1; }, 0},
    {"task reminder", [](OVIAPI_Item &a, OVIAPI_Item &) { a.DefaultTskReminder.ReminderLen = 5; }, 0},
    {"note reminder", [](OVIAPI_Item &a, OVIAPI_Item &) { a.DefaultDnoteReminder.ReminderType = 1; }, 0},
    {"class", [](OVIAPI_Item &a, OVIAPI_Item &) { a.xClassId.ClassId = 3; }, 0},
    {"contact", [](OVIAPI_Item &a, OVIAPI_Item &) { a.xContactId.ItemId = 3; }, 0},
    {"personal directory", [](OVIAPI_Item &a, OVIAPI_Item &) { a.PersonalDir.GroupId = 3; }, 0},
    {"meeting reminder", [](OVIAPI_Item &a, OVIAPI_Item &) { a.DefaultReminder.ReminderLen = 5; }, 1},
    {"time zone", [](OVIAPI_Item &, OVIAPI_Item &b) { b.TimeZone = 2; }, -1},
    {"capacity", [](OVIAPI_Item &a, OVIAPI_Item &) { strcpy(a.Capacity, "12"); }, 1},
    {"flags unsigned", [](OVIAPI_Item &a, OVIAPI_Item &b) { a.Flags = 0xFFFFFFFF; b.Flags = 1; }, 1},
    {"first difference decides",
     [](OVIAPI_Item &a, OVIAPI_Item &b) { a.ItemKey.ItemId = 1; b.ItemKey.ItemId = 2; a.TimeZone = 9; }, -1},
    {"bytes after the NUL", [](OVIAPI_Item &a, OVIAPI_Item &b) {
       strcpy(a.Phone, "123"); strcpy(b.Phone, "123"); a.Phone[10] = 'x'; }, 0},
    {"password bounded by 15", [](OVIAPI_Item &a, OVIAPI_Item &b) {
       memset(a.PassWord, 'p', 16); memset(b.PassWord, 'p', 15); b.PassWord[15] = 'q'; }, 0},
    {"surname", [](OVIAPI_Item &a, OVIAPI_Item &b) {
       strcpy(a.X400_Name.SurName, "Lee"); strcpy(b.X400_Name.SurName, "Lea"); }, 1},
    {"organisation", [](OVIAPI_Item &, OVIAPI_Item &b) { strcpy(b.X400_Address.Organization, "X"); }, -1},
  });
}

TEST(RecCompare, EventAndFile)
{
  run<OVIAPI_Event>(EventCmp, {
    {"equal", [](OVIAPI_Event &, OVIAPI_Event &) {}, 0},
    {"attachment names agree in 32 characters", [](OVIAPI_Event &a, OVIAPI_Event &b) {
       memset(a.AttachedFile.FileName, 'f', 40); memset(b.AttachedFile.FileName, 'f', 32);
       b.AttachedFile.FileName[32] = 'g'; }, 0},
    {"attachment security", [](OVIAPI_Event &a, OVIAPI_Event &) { a.AttachedFile.Security = 1; }, 0},
    {"attachment extra info", [](OVIAPI_Event &a, OVIAPI_Event &) { a.AttachedFile.ExtraInfo[0] = 'x'; }, 0},
    {"attachment type unsigned", [](OVIAPI_Event &a, OVIAPI_Event &) { a.AttachedFile.FileType = -1; }, 1},
    {"location", [](OVIAPI_Event &a, OVIAPI_Event &) { a.xLocationId.NodeId = 1; }, 1},
    {"title of 64", [](OVIAPI_Event &a, OVIAPI_Event &b) {
       memset(a.EventTitle, 't', 64); memset(b.EventTitle, 't', 63); b.EventTitle[63] = 's'; }, 1},
    {"title past 64", [](OVIAPI_Event &a, OVIAPI_Event &b) {
       memset(a.EventTitle, 't', 65); memset(b.EventTitle, 't', 64); }, 0},
    {"writer before time",
     [](OVIAPI_Event &a, OVIAPI_Event &b) { a.LastWriter.ItemId = 1; b.CreationTime = 5; }, 1},
  });
}

TEST(RecCompare, InstanceTextsOverTheWholeField)
{
  run<OVIAPI_EventInstance>(EventInstanceCmp, {
    {"equal", [](OVIAPI_EventInstance &, OVIAPI_EventInstance &) {}, 0},
    {"comment stream", [](OVIAPI_EventInstance &a, OVIAPI_EventInstance &) { a.hCmtAccess = 3; }, 0},
    {"title last byte", [](OVIAPI_EventInstance &a, OVIAPI_EventInstance &b) {
       memset(a.Title, 't', 65); memset(b.Title, 't', 64); }, 1},
    {"location last byte", [](OVIAPI_EventInstance &a, OVIAPI_EventInstance &b) {
       memset(a.Location, 'l', 32); memset(b.Location, 'l', 33); }, -1},
    {"title before start", [](OVIAPI_EventInstance &a, OVIAPI_EventInstance &b) {
       a.Title[0] = 'a'; b.StartTime = 1; }, 1},
  });
}

TEST(RecCompare, Attendance)
{
  using A = OVIAPI_EventAttendance;
  std::vector<Case<A>> ignored = {
    {"released", [](A &a, A &) { a.Released = 1; }, 0},
    {"cancelled", [](A &a, A &) { a.Canceled = 1; }, 0},
    {"conflicts allowed", [](A &a, A &) { a.AllowConflicts = 1; }, 0},
    {"flags", [](A &a, A &) { a.Flags = 1; }, 0},
    {"replaced by", [](A &a, A &) { a.ReplacedBy.ItemId = 1; }, 0},
    {"owner notify", [](A &a, A &) { a.OwnerNotify = 1; }, 0},
    {"reminder", [](A &a, A &) { a.Reminder.ReminderLen = 10; }, 0},
    {"time suits", [](A &a, A &) { a.TimeOk = 1; }, 1},
    {"replacing", [](A &, A &b) { b.Replacing.NodeId = 1; }, -1},
  };
  run<A>(EventAttendCmp, ignored);
  run<A>(EventAttendFullCmp, {
    {"reminder", [](A &a, A &) { a.Reminder.ReminderLen = 10; }, 1},
    {"reminder after duration", [](A &a, A &b) { a.Reminder.ReminderType = 1; b.Duration = 1; }, -1},
    {"reminder before notify type", [](A &a, A &b) { a.Reminder.ReminderType = 1; b.NotifyType = 1; }, 1},
    {"released", [](A &a, A &) { a.Released = 1; }, 0},
  });
}

TEST(RecCompare, TaskGroupMember)
{
  run<OVIAPI_Task>(TaskCmp, {
    {"equal", [](OVIAPI_Task &, OVIAPI_Task &) {}, 0},
    {"class", [](OVIAPI_Task &a, OVIAPI_Task &) { a.xClassId.ClassId = 1; }, 0},
    {"description of 128", [](OVIAPI_Task &a, OVIAPI_Task &b) {
       memset(a.Description, 'd', 129); memset(b.Description, 'd', 128); }, 0},
    {"linked attendance", [](OVIAPI_Task &a, OVIAPI_Task &) { a.xEvInstAttId.xItemId.ItemId = 1; }, 1},
    {"reminder due", [](OVIAPI_Task &, OVIAPI_Task &b) { b.ReminderDue.ReminderLen = 1; }, -1},
    {"project", [](OVIAPI_Task &a, OVIAPI_Task &) { a.xProjectId.NodeId = 1; }, 1},
  });
  run<OVIAPI_Group>(GroupCmp, {
    {"add info of 128", [](OVIAPI_Group &a, OVIAPI_Group &b) {
       memset(a.AddInfo, 'i', 128); memset(b.AddInfo, 'i', 128); b.AddInfo[128] = 'j'; }, 0},
    {"name", [](OVIAPI_Group &a, OVIAPI_Group &) { a.Name[0] = 'n'; }, 1},
    {"name after its NUL", [](OVIAPI_Group &a, OVIAPI_Group &) { a.Name[31] = 'n'; }, 0},
    {"group node first", [](OVIAPI_Group &a, OVIAPI_Group &b) {
       a.xGroupId = {5, 1}; b.xGroupId = {1, 2}; }, -1},
  });
  run<OVIAPI_Member>(MemberCmp, {
    {"member's group by number first", [](OVIAPI_Member &a, OVIAPI_Member &b) {
       a.xGroupId = {5, 1}; b.xGroupId = {1, 2}; }, 1},
    {"item before flags", [](OVIAPI_Member &a, OVIAPI_Member &b) { a.xItemId.ItemId = 1; b.Flags = 9; }, 1},
  });
  run<OVIAPI_ItemSecurity>(itemSecurityCmp, {
    {"grantee", [](OVIAPI_ItemSecurity &a, OVIAPI_ItemSecurity &) { a.Key.xGrantee.ItemId = 1; }, 1},
    {"rights", [](OVIAPI_ItemSecurity &, OVIAPI_ItemSecurity &b) { b.Field4 = 1; }, -1},
  });
}

TEST(RecCompare, AddressBooks)
{
  using B = OVIAPI_AddressBook;
  run<B>(LST_AddressBookCmp, {
    {"extra word", [](B &a, B &) { a.ExtraWord = 7; }, 0},
    {"add info", [](B &a, B &) { strcpy(a.AddInfo, "x"); }, 0},
    {"label", [](B &a, B &) { strcpy(a.label3, "x"); }, 1},
    {"labels before the name", [](B &a, B &b) { strcpy(a.Name, "b"); strcpy(b.label4, "a"); }, -1},
    {"book null first", [](B &, B &b) { b.xABId = {1, 1}; }, -1},
  });
  using E = OVIAPI_AddressBookEntry;
  run<E>(ABEntryCmp, {
    {"equal", [](E &, E &) {}, 0},
    {"last name", [](E &a, E &) { strcpy(a.LastName, "Lee"); }, 1},
    {"spouse", [](E &, E &b) { strcpy(b.PersonalInfo.SpouseName, "x"); }, -1},
    {"birthday", [](E &a, E &) { a.PersonalInfo.BirthDay.Day = 3; }, 1},
    {"mobile phone", [](E &a, E &) { strcpy(a.PhoneNumbers.Mobile.Phone, "5"); }, 1},
    {"other numbers stream", [](E &a, E &) { a.PhoneNumbers.Other = 5; }, 1},
    {"mail server", [](E &a, E &) { strcpy(a.MACMailAddress.Server, "s"); }, 1},
    {"vCard data", [](E &a, E &) { a.UnknownVCardData = 1; }, 1},
    {"zip bounded by 16", [](E &a, E &b) {
       memset(a.HomeAddress.Zip, 'z', 17); memset(b.HomeAddress.Zip, 'z', 16); }, 0},
    {"industry", [](E &a, E &) { strcpy(a.BusinessInfo.IndustryType, "i"); }, 1},
    {"entry id first", [](E &a, E &b) { a.xFHId.HolderSerial = 1; b.Security = 9; }, 1},
  });
  using S = OVIAPI_AddressBookSubEntry;
  run<S>(ABSubEntryCmp, {
    {"equal", [](S &, S &) {}, 0},
    {"user field", [](S &a, S &) { strcpy(a.User2, "u"); }, 1},
    {"user before account", [](S &a, S &b) { strcpy(a.User1, "u"); strcpy(b.AccountNo, "9"); }, 1},
    {"home zip", [](S &, S &b) { strcpy(b.HZip, "1"); }, -1},
  });
}

struct ListCase {
  const char *name;
  ERRCODE (*create)(HLIST *);
  U32 idSize, dataSize, flags;
};

TEST(RecLists, Creators)
{
  const ListCase cases[] = {
    {"items", ItemListCreate, 4, 780, MV_LIST_PLAIN},
    {"events", EventListCreate, 8, 404, MV_LIST_PLAIN},
    {"instances", EventInstanceListCreate, 12, 136, MV_LIST_PLAIN},
    {"attendances", EventAttendListCreate, 16, 64, MV_LIST_PLAIN},
    {"tasks", TaskListCreate, 8, 568, MV_LIST_PLAIN},
    {"groups", GroupListCreate, 8, 188, MV_LIST_PLAIN},
    {"members", MemberListCreate, 4, 20, MV_LIST_PLAIN},
    {"projects", ProjectListCreate, 8, 92, MV_LIST_PLAIN},
    {"entries", ABEntryListCreate, 12, 3164, MV_LIST_PLAIN},
    {"sub-entries", ABSubEntryListCreate, 12, 1068, MV_LIST_PLAIN},
    {"field names", ABEntryFieldsListCreate, 65, 0, MV_LIST_STRING_ID | MV_LIST_UNIQUE | MV_LIST_NODATA},
    {"times and places", TimePlaceListCreate, 12, 0, MV_LIST_PLAIN | MV_LIST_NODATA},
    {"times and words", TimeAndMiscListCreate, 12, 0, MV_LIST_PLAIN | MV_LIST_NODATA},
    {"address books", LST_AddressBookListCreate, 8, 484, MV_LIST_PLAIN},
  };
  for (const ListCase &c : cases) {
    HLIST list = nullptr;
    ASSERT_EQ(MV_OK, c.create(&list)) << c.name;
    U32 v = 0;
    EXPECT_EQ(MV_OK, MV_ListGetIdSize(list, &v));
    EXPECT_EQ(c.idSize, v) << c.name;
    EXPECT_EQ(MV_OK, MV_ListGetDataSize(list, &v));
    EXPECT_EQ(c.dataSize, v) << c.name;
    EXPECT_EQ(MV_OK, MV_ListGetFlags(list, &v));
    EXPECT_EQ(c.flags, v) << c.name;
    EXPECT_EQ(MV_OK, MV_ListDestroy(&list));
  }
}

TEST(RecLists, MembersAreFoundByTheirItem)
{
  HLIST list = nullptr;
  ASSERT_EQ(MV_OK, MemberListCreate(&list));
  for (U16 i = 300; i < 305; i++) {
    OVIAPI_Member m;
    memset(&m, 0, sizeof m);
    ItemIdxSet(&m.xItemId, 1, i);
    m.Flags = i;
    ASSERT_EQ(MV_OK, MV_ListAddLast(list, &m.xItemId, &m));
  }
  OVIAPI_xItemId key;
  ItemIdxSet(&key, 1, 302);
  OVIAPI_Member found;
  ASSERT_EQ(MV_OK, MV_ListGet(list, &key, &found));
  EXPECT_EQ(302u, found.Flags);
  ItemIdxSet(&key, 2, 302);
  EXPECT_EQ(MV_LIST_ENOT_FOUND, MV_ListGet(list, &key, &found));
  EXPECT_EQ(MV_OK, MV_ListDestroy(&list));

  // Field names are unique.
  ASSERT_EQ(MV_OK, ABEntryFieldsListCreate(&list));
  EXPECT_EQ(MV_OK, MV_ListAddTo(list, (void *)"LASTNAME", nullptr));
  EXPECT_EQ(MV_LIST_EDUPLICATE, MV_ListAddTo(list, (void *)"LASTNAME", nullptr));
  EXPECT_EQ(MV_OK, MV_ListDestroy(&list));
}

}  // namespace

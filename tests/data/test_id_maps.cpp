/* The named maps and sets and the identifier operators. */
#include "dbtest.h"

TEST(DataIdMaps, UniqueMapsRefuseAndSilentMapsIgnoreAPresentId)
{
  OVIAPI_Item first, second;
  memset(&first, 0, sizeof first);
  memset(&second, 0, sizeof second);
  strcpy(first.X400_Name.SurName, "First");
  strcpy(second.X400_Name.SurName, "Second");
  const OVIAPI_xItemId id = {300, 12};

  VRX_XItemMap unique;
  unique.Add(id, first);
  Failure f = Catch([&] { unique.Add(id, second); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ(1u, unique.GetSize());

  VRX_XItemMap silent(0);
  silent.Add(id, first);
  silent.Add(id, second);
  OVIAPI_Item got;
  silent.Get(id, got);
  EXPECT_EQ(1u, silent.GetSize());
  EXPECT_STREQ("First", got.X400_Name.SurName) << "the first one stays";

  VRX_XItemMap copy(unique);
  EXPECT_EQ(1u, copy.GetSize());
  VRX_XItemMap assigned;
  assigned = silent;
  EXPECT_EQ(1u, assigned.GetSize());
}

TEST(DataIdMaps, PointerMapsHoldPointersOfTheMachinesSize)
{
  VRX_XTaskMap tasks;
  VRX_XEventMap events;
  EXPECT_EQ(sizeof(VRX_Task *), tasks.DoGetDataSize());
  EXPECT_EQ(sizeof(VRX_Event *), events.DoGetDataSize());
  EXPECT_EQ(sizeof(OVIAPI_xTaskId), tasks.DoGetIdSize());
  EXPECT_EQ(sizeof(OVIAPI_ItemSecurity), VRX_SecurityKeyMap().DoGetDataSize());
  EXPECT_EQ(0u, VRX_XGroupSet().DoGetDataSize());

  int tasksAlive[2] = {1, 2};
  {
    VRX_XTaskMap held;
    held.Add(OVIAPI_xTaskId{1, 12}, reinterpret_cast<VRX_Task *>(&tasksAlive[0]));
    held.Add(OVIAPI_xTaskId{2, 12}, reinterpret_cast<VRX_Task *>(&tasksAlive[1]));
    VRX_Task *p = nullptr;
    held.Get(OVIAPI_xTaskId{2, 12}, p);
    EXPECT_EQ(reinterpret_cast<VRX_Task *>(&tasksAlive[1]), p);
  }
  EXPECT_EQ(2, tasksAlive[1]) << "the map never frees what it points to";
}

TEST(DataIdMaps, SetListTakesTheListOver)
{
  HLIST list = nullptr;
  ASSERT_EQ(0u, MV_ListCreate(&list, sizeof(OVIAPI_xAddressBookId), sizeof(OVIAPI_AddressBook),
                              MV_LIST_UNIQUE, nullptr, nullptr));
  OVIAPI_AddressBook book;
  memset(&book, 0, sizeof book);
  OVIAPI_xAddressBookId id = {7, 12};
  ASSERT_EQ(0u, MV_ListAddTo(list, &id, &book));
  VRX_XAddressBookMap map;
  map.SetList(list, 0);
  EXPECT_EQ(1u, map.GetSize());
  EXPECT_TRUE(map.Contains(id));
}

TEST(DataIdMaps, Operators)
{
  const struct { const char *name; OVIAPI_Date a, b; int cmp; } dates[] = {
      {"31 December 1999 before 1 January 2000", {31, 11, 1999}, {1, 0, 2000}, -1},
      {"equal", {5, 3, 2001}, {5, 3, 2001}, 0},
      {"2 March after 1 March", {2, 2, 2001}, {1, 2, 2001}, 1},
      {"month before day", {1, 4, 2001}, {30, 3, 2001}, 1},
  };
  for (const auto &d : dates) EXPECT_EQ(d.cmp, ABRecCompareDate(d.a, d.b)) << d.name;

  EXPECT_TRUE((OVIAPI_xAddressBookId{900, 1} < OVIAPI_xAddressBookId{1, 2})) << "node first";
  EXPECT_FALSE((OVIAPI_xAddressBookId{1, 2} < OVIAPI_xAddressBookId{900, 1}));
  EXPECT_TRUE((OVIAPI_xAddressBookId{1, 2} < OVIAPI_xAddressBookId{2, 2}));
  EXPECT_TRUE((OVIAPI_xItemId{300, 12} == OVIAPI_xItemId{300, 12}));
  EXPECT_FALSE((OVIAPI_xItemId{300, 12} == OVIAPI_xItemId{300, 13}));
  OVIAPI_xTaskId nullTask;
  memset(&nullTask, 0, sizeof nullTask);
  EXPECT_TRUE(!nullTask);
  EXPECT_FALSE((!OVIAPI_xTaskId{4, 12}));
}

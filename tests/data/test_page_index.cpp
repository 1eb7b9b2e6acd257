/* The index of a downloaded page list answers as the list's own look-up:
** the first element with the id, its data, the same codes. */
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "VRX_PageIndex.h"
#include "ovicmp.h"

using vrx_pages::PageIndex;

namespace {

OVIAPI_xInstanceId Instance(U32 event, U16 inst, U16 node = 12)
{
  OVIAPI_xInstanceId id;
  memset(&id, 0, sizeof id);
  id.xEventId.EventId = event;
  id.xEventId.NodeId = node;
  id.InstId = inst;
  return id;
}

/* An instance list holding the ids in the given order; each record's title
** says which element it is. */
HLIST Instances(const std::vector<OVIAPI_xInstanceId> &ids, U32 extraFlags = 0)
{
  HLIST list = nullptr;
  EXPECT_EQ(0u, EventInstanceListCreate(&list));
  if (extraFlags) {
    EXPECT_EQ(0u, MV_ListSetFlag(list, extraFlags, 1));
  }
  for (size_t i = 0; i < ids.size(); i++) {
    OVIAPI_EventInstance in;
    memset(&in, 0, sizeof in);
    in.xEvInstId = ids[i];
    snprintf(in.Title, sizeof in.Title, "element %zu", i);
    EXPECT_EQ(0u, MV_ListAddLast(list, &ids[i], &in));
  }
  return list;
}

/* What the list's own look-up says of id: its code and the title found. */
std::string Direct(HLIST list, const OVIAPI_xInstanceId &id)
{
  OVIAPI_EventInstance in;
  memset(&in, 0, sizeof in);
  const ERRCODE rc = MV_ListGet(list, &id, &in);
  return std::to_string(rc) + ":" + (rc == 0 ? in.Title : "");
}

std::string Indexed(PageIndex &index, const OVIAPI_xInstanceId &id)
{
  OVIAPI_EventInstance in;
  memset(&in, 0, sizeof in);
  const ERRCODE rc = index.Get(&id, &in);
  return std::to_string(rc) + ":" + (rc == 0 ? in.Title : "");
}

struct PageCase {
  const char *name;
  std::vector<OVIAPI_xInstanceId> page;
  std::vector<OVIAPI_xInstanceId> asked;   // in this order
};

TEST(PageIndex, AnswersAsTheListsOwnLookUp)
{
  const std::vector<PageCase> cases = {
      {"in id order, asked in order",
       {Instance(1, 1), Instance(1, 2), Instance(2, 1), Instance(5, 1)},
       {Instance(1, 1), Instance(1, 1), Instance(1, 2), Instance(2, 1), Instance(5, 1)}},
      {"in id order, asked against it",
       {Instance(1, 1), Instance(2, 1), Instance(3, 1), Instance(4, 1)},
       {Instance(4, 1), Instance(1, 1), Instance(3, 1), Instance(3, 1), Instance(2, 1)}},
      {"out of order",
       {Instance(9, 1), Instance(2, 3), Instance(7, 1), Instance(2, 1), Instance(3, 1, 11)},
       {Instance(2, 1), Instance(9, 1), Instance(3, 1, 11), Instance(2, 3), Instance(7, 1)}},
      {"an id twice: the first",
       {Instance(4, 1), Instance(2, 1), Instance(4, 1), Instance(1, 1), Instance(2, 1)},
       {Instance(4, 1), Instance(2, 1), Instance(1, 1), Instance(4, 1)}},
      {"ids missing from the page",
       {Instance(2, 1), Instance(4, 1), Instance(6, 1)},
       {Instance(1, 1), Instance(4, 2), Instance(4, 1), Instance(7, 1), Instance(4, 1, 13), Instance(5, 1)}},
      {"an empty page", {}, {Instance(1, 1)}},
  };
  for (const PageCase &c : cases) {
    HLIST list = Instances(c.page);
    PageIndex index(list);
    EXPECT_TRUE(index.Indexed()) << c.name;
    for (const OVIAPI_xInstanceId &id : c.asked)
      EXPECT_EQ(Direct(list, id), Indexed(index, id))
          << c.name << ": event " << id.xEventId.EventId << " instance " << id.InstId;
    MV_ListDestroy(&list);
  }
}

TEST(PageIndex, AMissingIdHasTheListsCode)
{
  HLIST list = Instances({Instance(3, 1)});
  PageIndex index(list);
  OVIAPI_EventInstance in;
  const OVIAPI_xInstanceId absent = Instance(4, 1);
  EXPECT_EQ((ERRCODE)MV_LIST_ENOT_FOUND, index.Get(&absent, &in));
  MV_ListDestroy(&list);
}

TEST(PageIndex, NoListIsAskedDirectly)
{
  PageIndex index(nullptr);
  EXPECT_FALSE(index.Indexed());
  OVIAPI_EventInstance in;
  const OVIAPI_xInstanceId id = Instance(1, 1);
  EXPECT_EQ(MV_ListGet(nullptr, &id, &in), index.Get(&id, &in));
  EXPECT_NE(0u, index.Get(&id, &in));
}

TEST(PageIndex, AListThatReordersOnLookUpIsAskedDirectly)
{
  HLIST list = Instances({Instance(1, 1), Instance(2, 1), Instance(3, 1)}, MV_LIST_PRIORITY);
  PageIndex index(list);
  EXPECT_FALSE(index.Indexed());
  EXPECT_EQ("0:element 2", Indexed(index, Instance(3, 1)));
  // the list's own look-up moved it to the head
  OVIAPI_xInstanceId head;
  ASSERT_EQ(0u, MV_ListGetFirst(list, &head, nullptr));
  EXPECT_EQ(3u, head.xEventId.EventId);
  MV_ListDestroy(&list);
}

TEST(PageIndex, TheListsEnumerationIsKept)
{
  HLIST list = Instances({Instance(3, 1), Instance(1, 1), Instance(2, 1)});
  OVIAPI_xInstanceId id;
  ASSERT_EQ(0u, MV_ListGetFirst(list, &id, nullptr));
  ASSERT_EQ(0u, MV_ListGetNext(list, &id, nullptr));
  PageIndex index(list);
  EXPECT_EQ("0:element 0", Indexed(index, Instance(3, 1)));
  ASSERT_EQ(0u, MV_ListGetNext(list, &id, nullptr));
  EXPECT_EQ(2u, id.xEventId.EventId);
  MV_ListDestroy(&list);
}

}  // namespace

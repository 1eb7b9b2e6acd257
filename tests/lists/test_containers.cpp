// The container templates: the typed array at its end marker, the linked
// list with its iterator, and the owner of one heap array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VRX_AutoArrayPtr.h"
#include "VRX_String.h"
#include "VRX_TArray.h"
#include "VRX_TLinkList.h"

namespace {

/* A value whose destructor leaves a trace, as a busy interval's does. */
struct Traced {
  static std::vector<int> gone;
  int id;
  explicit Traced(int i) : id(i) {}
  Traced(const Traced &o) : id(o.id) {}
  ~Traced() { gone.push_back(id); }
  bool operator==(const Traced &o) const { return id == o.id; }
};
std::vector<int> Traced::gone;

std::vector<int> Values(VRX_TLinkList<int> &list)
{
  std::vector<int> v;
  for (VRX_TLinkListIter<int> it(list); !it.IsDone(); it.Next()) v.push_back(it.Current());
  return v;
}

std::vector<int> Backwards(const VRX_TLinkList<int> &list)
{
  std::vector<int> v;
  for (const VRX_TLink<int> *l = list.GetTail(); l != nullptr; l = l->mPrev) v.push_back(l->mValue);
  return v;
}

TEST(TypedArray, EndMarkerInsertsAndRemoves)
{
  VRX_TArray<VRX_String> a;
  a.Add("x");
  a.Add("y");
  EXPECT_EQ(a.InsertAt(VRX_Array::kLast, VRX_String("z"), 3), 2u);   // the old count
  ASSERT_EQ(a.GetSize(), 5u);
  EXPECT_STREQ(a[4].GetText(), "z");
  a[3] = "w";
  a.RemoveAt(VRX_Array::kLast, 2);
  ASSERT_EQ(a.GetSize(), 3u);
  EXPECT_STREQ(a[2].GetText(), "z");
  EXPECT_STREQ(a[1].GetText(), "y");
}

TEST(TypedArray, CopiesAreIndependentAndAssignmentDropsTheOldStrings)
{
  VRX_TArray<VRX_String> a;
  a.Add("one");
  VRX_TArray<VRX_String> b(a);
  b[0] = "changed";
  EXPECT_STREQ(a[0].GetText(), "one");
  VRX_TArray<VRX_String> c;
  c.Add("former");
  c.Add("strings");
  c = a;
  ASSERT_EQ(c.GetSize(), 1u);
  EXPECT_STREQ(c[0].GetText(), "one");
}

TEST(LinkList, InsertionsAtBothEnds)
{
  VRX_TLinkList<int> list;
  list.InsertBefore(nullptr, 2);               // null link appends
  list.AddTail(3);
  list.InsertAfter(nullptr, 1);                // null link: a new head
  list.InsertBefore(list.GetHead(), 0);        // before the head: a new head
  list.AddHead(-1);
  list.InsertAfter(list.GetTail(), 4);
  list.InsertAfter(list.Find(1), 5);           // in the middle
  list.InsertBefore(list.Find(3), 6);
  EXPECT_EQ(Values(list), (std::vector<int>{-1, 0, 1, 5, 2, 6, 3, 4}));
  EXPECT_EQ(Backwards(list), (std::vector<int>{4, 3, 6, 2, 5, 1, 0, -1}));
  EXPECT_EQ(list.GetCount(), 8u);
}

TEST(LinkList, FindGivesTheLinkNearestTheHead)
{
  VRX_TLinkList<int> list;
  EXPECT_EQ(list.Find(1), nullptr);
  list.AddTail(7);
  list.AddTail(1);
  list.AddTail(1);
  const VRX_TLinkList<int> &view = list;
  EXPECT_EQ(view.Find(1), list.GetHead()->mNext);
  EXPECT_EQ(list.Find(9), nullptr);
}

TEST(LinkList, RemoveRelinksBothNeighbours)
{
  VRX_TLinkList<int> list;
  for (int i = 0; i < 4; i++) list.AddTail(i);
  list.Remove(list.Find(1));
  list.Remove(list.GetHead());
  list.Remove(list.GetTail());
  EXPECT_EQ(Values(list), std::vector<int>{2});
  EXPECT_EQ(Backwards(list), std::vector<int>{2});
  list.Remove(list.GetHead());
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHead(), nullptr);
  EXPECT_EQ(list.GetTail(), nullptr);
}

TEST(LinkListIter, RemoveOfTheOnlyLinkEndsTheWalk)
{
  VRX_TLinkList<int> list;
  list.AddTail(5);
  VRX_TLinkListIter<int> it(list);
  it.Remove();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_TRUE(it.IsDone());
}

TEST(LinkListIter, RemoveOfTheLastLinkStaysOnTheNewLast)
{
  VRX_TLinkList<int> list;
  for (int i = 0; i < 3; i++) list.AddTail(i);
  VRX_TLinkListIter<int> it(list);
  it.Next();
  it.Remove();                                 // the middle: on to the next
  EXPECT_EQ(it.Current(), 2);
  it.Remove();                                 // the last: back to the new last
  ASSERT_FALSE(it.IsDone());
  EXPECT_EQ(it.Current(), 0);
  EXPECT_EQ(Values(list), std::vector<int>{0});
}

TEST(LinkListIter, InsertBeforeTheCurrentOrAtTheEnd)
{
  VRX_TLinkList<int> list;
  list.AddTail(1);
  list.AddTail(3);
  VRX_TLinkListIter<int> it(list);
  it.Next();
  it.InsertBefore(2);
  it.Next();
  EXPECT_TRUE(it.IsDone());
  it.InsertBefore(4);                          // off the end: appended
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3, 4}));
}

TEST(LinkList, DestroyingRunsTheValuesDestructorsNotThePointees)
{
  Traced::gone.clear();
  {
    VRX_TLinkList<Traced> list;
    list.AddTail(Traced(1));
    list.AddTail(Traced(2));
    Traced::gone.clear();                      // the temporaries
  }
  EXPECT_EQ(Traced::gone, (std::vector<int>{1, 2}));   // from the head
  Traced::gone.clear();
  Traced kept(9);
  {
    VRX_TLinkList<Traced *> list;
    list.AddTail(&kept);
  }
  EXPECT_TRUE(Traced::gone.empty());
}

TEST(AutoArrayPtr, FreesThePreviousArrayAndOnDestruction)
{
  VRX_AutoArrayPtr<unsigned short> rows;
  EXPECT_EQ(rows.Get(), nullptr);
  rows = new unsigned short[3]{1, 2, 3};
  EXPECT_EQ(rows[2], 3);
  rows = new unsigned short[1]{8};             // the first array is freed here
  EXPECT_EQ(rows[0], 8);
  VRX_AutoArrayPtr<char> text(new char[4]{'a', 'b', 'c', 0});
  EXPECT_STREQ(text.Get(), "abc");
  char *mine = text.Release();
  EXPECT_EQ(text.Get(), nullptr);
  delete[] mine;
}

}  // namespace

/* The tree node and the tree list's model: sorted children and their rows,
** expansion and collapse, re-sorting, the child walk, depths, the commands
** on the selection and the column layout. */
#include <gtest/gtest.h>

#include <memory>

#include "server_session.h"
#include "intray_fakes.h"

#include "CMotifProfile.h"
#include "VRX_DataView.h"

namespace {

/* A node with a key, ordered by it; an expandable one loads its preset
** children in DoExpand. */
struct KeyNode : VRX_Folder {
  int key;
  std::vector<int> load;   // keys DoExpand adds
  int commands = 0;        // accepted: FOLDER_CMD_VIEW when set
  static int Cmp(const void *a, const void *b, U32)
  {
    const KeyNode *x = *static_cast<KeyNode *const *>(a), *y = *static_cast<KeyNode *const *>(b);
    return x->key - y->key;
  }
  KeyNode(VRX_Database &db, VRX_DataView &v, VRX_FolderListBox &l, int k, FOLDER_TYPE t = FOLDER_TYPE_NODE)
      : VRX_Folder(t, db, v, l, Cmp), key(k)
  {
  }
  void DoExpand() override
  {
    for (int k : load) AddChild(new KeyNode(mDatabase, mDataView, mListBox, k));
  }
  int CanProcessCommand(FOLDER_COMMAND c) override { return commands && c == FOLDER_CMD_VIEW; }
  VRX_Folder *CreateCopy() override { return new KeyNode(mDatabase, mDataView, mListBox, key); }
};

struct View : VRX_DataView {
  explicit View(VRX_DataFrame &f) : VRX_DataView(f) {}
};

/* Over a signed-in session (the frame needs the day and the zones). */
struct Tree : ::testing::Test {
  ServerSession s;
  Installed &installed = s.installed;
  std::unique_ptr<PlainFrame> frame;
  std::unique_ptr<View> view;
  FakeRows rows;
  KeyNode *root = nullptr;
  VRX_Database &db = *s.db;
  void SetUp() override
  {
    if (!s.up) GTEST_SKIP() << "no stand-in server on this host's name";
    frame.reset(new PlainFrame(*s.db, kAlice));
    view.reset(new View(*frame));
    root = new KeyNode(*s.db, *view, rows, 0);
  }
  void TearDown() override
  {
    if (root) root->RecursiveDelete(0);
    view.reset();
    frame.reset();
  }

  KeyNode *Add(VRX_Folder *parent, int key)
  {
    auto *n = new KeyNode(db, *view, rows, key);
    parent->AddChild(n);
    return n;
  }
  std::vector<int> Keys()
  {
    std::vector<int> out;
    for (VRX_Folder *f : rows.rows) out.push_back(static_cast<KeyNode *>(f)->key);
    return out;
  }
};

TEST_F(Tree, ChildrenOfAnExpandedSortedNodeGetTheirRowsInOrder)
{
  rows.InsertFolder(0, root);
  root->load = {3, 1};
  root->Expand();
  EXPECT_EQ((std::vector<int>{0, 1, 3}), Keys()) << "rows inserted once, sorted, under the node";
  KeyNode *two = Add(root, 2);
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), Keys());
  KeyNode *twoAgain = Add(root, 2);
  ASSERT_EQ(5u, rows.rows.size());
  EXPECT_EQ(twoAgain, rows.rows[2]) << "an equal key goes before the ones there";
  EXPECT_EQ(two, rows.rows[3]);
}

TEST_F(Tree, WithoutASortFunctionAddChildPutsFirstAndAddChildLastLast)
{
  struct Plain : VRX_Folder {
    Plain(VRX_Database &d, VRX_DataView &v, VRX_FolderListBox &l) : VRX_Folder(FOLDER_TYPE_NODE, d, v, l, nullptr) {}
    VRX_Folder *CreateCopy() override { return nullptr; }
  };
  auto *p = new Plain(db, *view, rows);
  rows.InsertFolder(0, p);
  auto *a = new KeyNode(db, *view, rows, 1), *b = new KeyNode(db, *view, rows, 2), *c = new KeyNode(db, *view, rows, 3);
  p->AddChild(a);
  p->AddChild(b);
  p->AddChildLast(c);
  EXPECT_EQ((std::vector<VRX_Folder *>{p, b, a, c}), rows.rows);
  p->RecursiveDelete(1);
  EXPECT_TRUE(rows.rows.empty());
}

TEST_F(Tree, CollapseRemovesTheWholeSubtreeAndReSortingKeepsOneRowEach)
{
  rows.InsertFolder(0, root);
  root->load = {2, 1};
  root->Expand();
  auto *one = static_cast<KeyNode *>(root->GetFirstChild());
  one->load = {12, 11};
  one->Expand();
  EXPECT_EQ((std::vector<int>{0, 1, 11, 12, 2}), Keys());
  one->key = 5;   // now sorts last
  root->ChildrenQuickSort();
  EXPECT_EQ((std::vector<int>{0, 2, 5, 11, 12}), Keys()) << "re-inserted in the new order, grandchildren after";
  root->Colapse();
  EXPECT_EQ((std::vector<int>{0}), Keys());
  EXPECT_EQ(0u, root->GetChildrenCount());
}

TEST_F(Tree, ExpandingTwiceOrCollapsingACollapsedNodeIsReportedAndChangesNothing)
{
  rows.InsertFolder(0, root);
  root->load = {1};
  root->Expand();
  const int before = installed.alerts.errors;
  root->Expand();
  EXPECT_EQ(before + 1, installed.alerts.errors);
  EXPECT_EQ(2u, rows.rows.size());
  root->Colapse();
  root->Colapse();
  EXPECT_EQ(before + 2, installed.alerts.errors);
  EXPECT_EQ(1u, rows.rows.size());
}

TEST_F(Tree, WalkDepthAndAncestors)
{
  rows.InsertFolder(0, root);
  root->load = {1, 2};
  root->Expand();
  KeyNode *grand = Add(root->GetFirstChild(), 7);
  EXPECT_EQ(0, root->GetDepth());
  EXPECT_EQ(2, grand->GetDepth());
  EXPECT_TRUE(grand->IsChildOf(root));
  EXPECT_FALSE(root->IsChildOf(grand));
  EXPECT_EQ(static_cast<VRX_Folder *>(root->GetLastChild()), root->GetRightMostDescendant());
  std::vector<int> walk;
  for (VRX_Folder *c = root->GetFirstChild(); c; c = root->GetNextChild()) walk.push_back(static_cast<KeyNode *>(c)->key);
  EXPECT_EQ((std::vector<int>{1, 2}), walk);
  // The walk ended on null; called again it starts over.
  VRX_Folder *again = root->GetNextChild();
  EXPECT_EQ(root->GetFirstChild(), again);
  EXPECT_FALSE(grand->AllChildrenCanProcessCommand(FOLDER_CMD_VIEW));
  EXPECT_FALSE(grand->SomeChildrenCanProcessCommand(FOLDER_CMD_VIEW));
}

TEST_F(Tree, CommandsOnTheSelection)
{
  rows.InsertFolder(0, root);
  root->load = {1, 2};
  root->Expand();
  auto *a = static_cast<KeyNode *>(root->GetFirstChild());
  auto *b = static_cast<KeyNode *>(a->GetNextSibling());
  a->commands = b->commands = 1;
  EXPECT_TRUE(rows.SelectionCanProcessCommand(FOLDER_CMD_VIEW)) << "nothing selected";
  EXPECT_TRUE(rows.SelectionCanProcessMultipleCommand(FOLDER_CMD_VIEW));
  rows.SelectTheFolder(1, a, 0);
  EXPECT_TRUE(rows.SelectionCanProcessMultipleCommand(FOLDER_CMD_VIEW));
  rows.SelectTheFolder(1, b, 0);
  EXPECT_TRUE(rows.SelectionCanProcessCommand(FOLDER_CMD_VIEW));
  EXPECT_FALSE(rows.SelectionCanProcessMultipleCommand(FOLDER_CMD_VIEW)) << "two nodes, though both accept";
  rows.SelectTheFolder(1, root, 0);
  EXPECT_FALSE(rows.SelectionCanProcessCommand(FOLDER_CMD_VIEW));
  root->RecursiveDeselectExceptWithin(a);
  EXPECT_TRUE(rows.selected.empty());
}

TEST(FolderColumns, PercentagesShareTheWidth)
{
  struct Cols : FakeRows {};
  Cols c;
  c.SetColumnsWidth(480);
  const U16 percent[] = {51, 10, 12, 12, 15};
  for (U16 i = 0; i < 5; i++) c.SetColumnPourcent(i, percent[i]);
  const S32 starts[] = {0, 244, 292, 350, 408};
  for (U16 i = 0; i < 5; i++) EXPECT_EQ(starts[i], c.GetColumnStart(i)) << "column " << i;
  EXPECT_EQ(72, c.GetColumnWidth(4));
  c.SetColumnsMinimumWidth(550);
  c.SetColumnsWidth(480);
  EXPECT_EQ(550u, c.GetTotalWidth()) << "never below the minimum";
  c.SetColumnPourcent(9, 50);   // ignored
  EXPECT_EQ(0, c.GetColumnStart(9));
}

}  // namespace

/* Under Xvfb: the tree list box on the grid (rows of a sorted tree, the
** expand graphic clicked open and shut, bold and normal words in their
** cells, the row icon, the selection message), and the in-tray window of
** Bob against the stand-in server with each folder holding an entry: quick
** reply through the menu command moves the clicked invitation. */
#include <gtest/gtest.h>

#include "logic/intray_fakes.h"
#include "logic/intray_session.h"

#include <Xm/Form.h>

#include "CFolderListBox.h"
#include "CIntrayListBox.h"
#include "CIntrayWindow.h"
#include "CMenu.h"
#include "CPopupMenu.h"
#include "CMenuCommand.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "VRX_StringMotif.h"
#include "dialog_env.h"

using namespace ctltest;

namespace {

/* A node with a key: folders load their preset children when expanded. */
struct Node : VRX_Folder {
  int key;
  std::vector<std::pair<int, const char *>> load;
  int selects = 0;
  static int Cmp(const void *a, const void *b, U32)
  {
    return (*static_cast<Node *const *>(a))->key - (*static_cast<Node *const *>(b))->key;
  }
  Node(VRX_Database &db, VRX_DataView &v, VRX_FolderListBox &l, int k, const char *name, FOLDER_TYPE t)
      : VRX_Folder(t, db, v, l, Cmp), key(k)
  {
    AppendIcon(t == FOLDER_TYPE_NODE ? CFT_MEETING : CFT_TASK);
    AppendIcon(CFT_REMINDER);
    AppendString(" ", 0, 0);
    AppendString(name, 2, 0);   // bold
    AppendString(" text", 0, 0);
    NextIndent();
    AppendString("second", 0, 0);
    FirstIndent();
  }
  void DoExpand() override
  {
    for (auto &c : load) {
      const bool folder = std::string(c.second) == "Fruit";
      auto *n = new Node(mDatabase, mDataView, mListBox, c.first, c.second, folder ? FOLDER_TYPE_NODE : FOLDER_TYPE_LEAF);
      if (folder) n->load = {{12, "banana"}, {11, "apple"}};
      AddChild(n);
    }
  }
  int CanProcessCommand(FOLDER_COMMAND c) override { return c == FOLDER_CMD_SELECT; }
  void DoProcessCommand(FOLDER_COMMAND c) override { selects += c == FOLDER_CMD_SELECT; }
  VRX_Folder *CreateCopy() override { return nullptr; }
};

struct View : VRX_DataView {
  explicit View(VRX_DataFrame &f) : VRX_DataView(f) {}
};

struct TestTree : CFolderListBox {
  explicit TestTree(Widget parent) : CFolderListBox(FLB_TREE, FLB_ALL_COLUMNS, FLB_NO_HEADING, 0)
  {
    mGrid = XtVaCreateManagedWidget("TestTree", xmlTreeWidgetClass, parent, XmNcolumns, 2, XmNselectionPolicy,
                                    XmSELECT_MULTIPLE_ROW, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment,
                                    XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                                    XmATTACH_FORM, nullptr);
    TreeInitialization();
  }
  void InitializeColumns(U32 width) override
  {
    VRX_FolderListBox::SetColumnsWidth(width);
    SetColumn(0, VRX_String(""), 60, FLB_LEFT);
    SetColumn(1, VRX_String(""), 40, FLB_LEFT);
  }
};

struct Recorder : CListener {
  std::vector<mID> messages;
  void ListenToMessage(mID m, void *) override { messages.push_back(m); }
};

/* The (text, tag) segments of a compound string. */
std::vector<std::pair<std::string, std::string>> Segments(XmString s)
{
  std::vector<std::pair<std::string, std::string>> out;
  XmStringContext ctx;
  if (!s || !XmStringInitContext(&ctx, s)) return out;
  char *text = nullptr;
  XmStringCharSet tag = nullptr;
  XmStringDirection dir;
  Boolean sep;
  while (XmStringGetNextSegment(ctx, &text, &tag, &dir, &sep)) {
    if (text && *text) out.push_back({text, tag ? tag : ""});
    XtFree(text);
    XtFree(tag);
  }
  XmStringFreeContext(ctx);
  return out;
}

std::string RowText(CFolderListBox &list, U16 row)
{
  VRX_String s;
  if (VRX_Folder *f = list.GetFolder(row)) f->AsString(s);
  return s.GetText();
}

/* Clicks the expand graphic of a content row (level 1). */
void ClickExpander(Widget grid, int row)
{
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(grid, XmCONTENT, row, 0, x, y));
  ClickAt(grid, x - 3 + 7 + 6, y, 600);
  Flush();
}

TEST(TreeListBox, RowsExpansionAndStyledCells)
{
  IntraySession s;
  NEED_SERVER(s);
  Widget shell = NewShell("treeShell", 420, 220);
  Widget form = XtVaCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr);
  PlainFrame frame(*s.db, kAlice);
  View view(frame);
  TestTree tree(form);
  Recorder heard;
  tree.AddListener(&heard);
  Show(shell);
  tree.SetColumnsWidth(400);
  auto *root = new Node(*s.db, view, tree, 0, "root", FOLDER_TYPE_NODE);
  root->load = {{2, "Veg"}, {1, "Fruit"}};
  root->Expand();
  // The root has no row; its children are sorted.
  ASSERT_EQ(2, tree.CountFolders());
  EXPECT_NE(std::string::npos, RowText(tree, 0).find("Fruit"));
  EXPECT_NE(std::string::npos, RowText(tree, 1).find("Veg"));
  auto *fruit = static_cast<Node *>(tree.GetFolder(0));
  Boolean expands = False;
  XtVaGetValues(tree.GetGrid(), XmNrow, 0, XmNrowExpands, &expands, nullptr);
  EXPECT_TRUE(expands) << "a folder row shows its expand graphic";

  // Styled cells: column 1 holds the level-1 words; column 0 the icon and,
  // drawn by the list, the bold name.
  XmString cell = nullptr;
  XtVaGetValues(tree.GetGrid(), XmNrowPtr, XmLGridGetRow(tree.GetGrid(), XmCONTENT, 0), XmNcolumnPtr,
                XmLGridGetColumn(tree.GetGrid(), XmCONTENT, 1), XmNcellString, &cell, nullptr);
  auto second = Segments(cell);
  ASSERT_EQ(1u, second.size());
  EXPECT_EQ("second", second[0].first);
  EXPECT_EQ("NORMAL", second[0].second);
  XmString first = CFolderListBox::GetString(fruit, 0);
  auto segs = Segments(first);
  XmStringFree(first);
  ASSERT_EQ(3u, segs.size());
  EXPECT_EQ((std::pair<std::string, std::string>{"Fruit ", "BOLD"}), segs[1]);
  EXPECT_EQ((std::pair<std::string, std::string>{"text", "NORMAL"}), segs[2]);
  Pixmap pixmap = 0;
  XtVaGetValues(tree.GetGrid(), XmNrowPtr, XmLGridGetRow(tree.GetGrid(), XmCONTENT, 0), XmNcolumnPtr,
                XmLGridGetColumn(tree.GetGrid(), XmCONTENT, 0), XmNcellPixmap, &pixmap, nullptr);
  EXPECT_NE(XmUNSPECIFIED_PIXMAP, pixmap) << "the first symbol is the row's icon";

  // The expand graphic opens the folder: its children sorted under it.
  ClickExpander(tree.GetGrid(), 0);
  ASSERT_TRUE(RunUntil([&] { return tree.CountFolders() == 4; }));
  EXPECT_TRUE(fruit->IsExpanded());
  EXPECT_NE(std::string::npos, RowText(tree, 1).find("apple"));
  EXPECT_NE(std::string::npos, RowText(tree, 2).find("banana"));
  EXPECT_NE(std::string::npos, RowText(tree, 3).find("Veg"));
  Boolean open = False;
  XtVaGetValues(tree.GetGrid(), XmNrow, 0, XmNrowIsExpanded, &open, nullptr);
  EXPECT_TRUE(open);

  // A click on a row selects its node and tells the listeners.
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(tree.GetGrid(), XmCONTENT, 2, 1, x, y));
  ClickAt(tree.GetGrid(), x + 10, y, 600);
  Flush();
  auto *banana = static_cast<Node *>(tree.GetFolder(2));
  EXPECT_TRUE(RunUntil([&] { return banana->selects == 1; }));
  EXPECT_TRUE(tree.FolderIsSelected(banana));
  EXPECT_NE(heard.messages.end(), std::find(heard.messages.begin(), heard.messages.end(), (mID)21));
  Screenshot(shell, "tree_list_box");

  // And shuts it again: the subtree's rows go.
  ClickExpander(tree.GetGrid(), 0);
  ASSERT_TRUE(RunUntil([&] { return tree.CountFolders() == 2; }));
  EXPECT_FALSE(fruit->IsExpanded());
  tree.RemoveListener(&heard);
  root->RecursiveDelete(0);
}

/* The band of a content row across the tree, read back. */
std::vector<unsigned long> RowPixels(Widget grid, int row)
{
  int x = 0, y = 0;
  Dimension height = 0, gridWidth = 0, gridHeight = 0;
  XtVaGetValues(grid, XmNrow, row, XmNrowHeight, &height, nullptr);
  XtVaGetValues(grid, XmNwidth, &gridWidth, XmNheight, &gridHeight, nullptr);
  std::vector<unsigned long> out;
  if (!CellPoint(grid, XmCONTENT, row, 0, x, y) || height < 4) return out;
  const int top = y - 3 + 1;   // CellPoint answers 3 pixels into the cell
  if (top < 0 || top + height - 2 > gridHeight || gridWidth < 4) return out;
  XImage *image = XGetImage(XtDisplay(grid), XtWindow(grid), 0, top, gridWidth, height - 2, AllPlanes, ZPixmap);
  if (!image) return out;
  for (int j = 0; j < image->height; j++)
    for (int i = 0; i < image->width; i++) out.push_back(XGetPixel(image, i, j));
  XDestroyImage(image);
  return out;
}

/* A node's words as Node makes them: its name bold between normal words, or
** all of them normal. */
void SetWords(VRX_Folder &node, const char *name, bool bold)
{
  node.Empty();
  node.AppendIcon(CFT_MEETING);
  node.AppendIcon(CFT_REMINDER);
  node.AppendString(" ", 0, 0);
  node.AppendString(name, bold ? 2 : 0, 0);
  node.AppendString(" text", 0, 0);
  node.NextIndent();
  node.AppendString("second", 0, 0);
  node.FirstIndent();
}

// The list keeps the text it drew for a node; changed words are drawn anew.
TEST(TreeListBox, ChangedWordsOfANodeAreDrawnAnew)
{
  IntraySession s;
  NEED_SERVER(s);
  Widget shell = NewShell("treeShell", 420, 220);
  Widget form = XtVaCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr);
  PlainFrame frame(*s.db, kAlice);
  View view(frame);
  TestTree tree(form);
  Show(shell);
  tree.SetColumnsWidth(400);
  auto *root = new Node(*s.db, view, tree, 0, "root", FOLDER_TYPE_NODE);
  root->load = {{2, "Veg"}, {1, "Fruit"}};
  root->Expand();
  ASSERT_EQ(2, tree.CountFolders());
  XmLGridDeselectAllRows(tree.GetGrid(), False);
  tree.ForceUpdate();
  Flush();
  VRX_Folder *fruit = tree.GetFolder(0);
  const std::vector<unsigned long> bold = RowPixels(tree.GetGrid(), 0);
  ASSERT_FALSE(bold.empty());
  // All in one style: one segment of one font.
  SetWords(*fruit, "Fruit", false);
  tree.ForceUpdate();
  Flush();
  const std::vector<unsigned long> normal = RowPixels(tree.GetGrid(), 0);
  EXPECT_NE(normal, bold);
  SetWords(*fruit, "Other", false);
  tree.ForceUpdate();
  Flush();
  EXPECT_NE(RowPixels(tree.GetGrid(), 0), normal);
  Screenshot(shell, "tree_list_box_changed_words");
  // Back as they were: drawn as at first.
  SetWords(*fruit, "Fruit", true);
  tree.ForceUpdate();
  Flush();
  EXPECT_EQ(RowPixels(tree.GetGrid(), 0), bold);
  root->RecursiveDelete(0);
}

/* Bob's in-tray with an entry in each folder. */
TEST(IntrayWindow, EachFolderPopulatedAndQuickReplyFromTheMenu)
{
  IntraySession s;
  NEED_SERVER(s);
  AppShell();
  VRX_SetApplicationShell(AppShell());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  s.Meeting("Budget review", s.start, {kAlice, kBob});
  s.Meeting("Design walkthrough", s.start + 1440, {kAlice, kBob});
  s.Meeting("Offsite planning", s.start + 2 * 1440, {kAlice, kBob});
  s.SignIn(kBob, "builder");
  s.Meeting("Team lunch", s.start + 3 * 1440, {kBob, kAlice});
  {
    // Bob accepts one invitation and refuses another before opening his in-tray.
    PlainFrame frame(*s.db, kBob);
    FakeIntray tray(frame);
    tray.Initialise();
    VRX_IntrayEntries *fresh = tray.Folder(tray.User(0), 0);
    ASSERT_EQ(3u, fresh->GetChildrenCount());
    tray.rows.SelectTheFolder(1, fresh->GetFirstChild()->GetNextSibling(), 0);
    EXPECT_EQ(0u, tray.QuickReply(1, 1));
    tray.rows.selected.clear();
    tray.rows.SelectTheFolder(1, fresh->GetLastChild(), 0);
    EXPECT_EQ(0u, tray.QuickReply(1, 0));
  }

  CIntrayWindow *window = new CIntrayWindow("CIntrayWindow", 0, 1, XRectangle{0, 0, 760, 420});
  CIntrayListBox *list = window->GetList();
  ASSERT_NE(nullptr, list);
  VRX_Folder *bob = list->GetRoot()->GetFirstChild();
  ASSERT_NE(nullptr, bob);
  for (VRX_Folder *f = bob->GetFirstChild(); f; f = f->GetNextSibling())
    if (!f->IsExpanded()) f->Expand();
  Flush();
  std::vector<std::string> rows;
  for (U16 r = 0; r < list->CountFolders(); r++) rows.push_back(RowText(*list, r));
  ASSERT_EQ(9u, rows.size());
  EXPECT_NE(std::string::npos, rows[0].find("Builder"));
  EXPECT_NE(std::string::npos, rows[1].find("New Entries"));
  EXPECT_NE(std::string::npos, rows[2].find("Budget review"));
  EXPECT_NE(std::string::npos, rows[3].find("Entries you've accepted"));
  EXPECT_NE(std::string::npos, rows[4].find("Design walkthrough"));
  EXPECT_NE(std::string::npos, rows[5].find("Entries you've sent out"));
  EXPECT_NE(std::string::npos, rows[6].find("Team lunch"));
  EXPECT_NE(std::string::npos, rows[7].find("Entries you've refused"));
  EXPECT_NE(std::string::npos, rows[8].find("Offsite planning"));
  Screenshot(window->GetShell(), "intray_window");

  // Click the new invitation and accept it with the menu command.
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(list->GetGrid(), XmCONTENT, 2, 0, x, y));
  ClickAt(list->GetGrid(), x + 80, y, 600);
  Flush();
  ASSERT_TRUE(RunUntil([&] { return list->FolderIsSelected(list->GetFolder(2)); }));
  CMenu::ProcessCommand(POPUPREPLYWILLATT, list->GetGrid());
  Flush();
  ASSERT_TRUE(RunUntil([&] { return list->CountFolders() == 9 && RowText(*list, 2).find("accepted") != std::string::npos; }));
  EXPECT_NE(std::string::npos, RowText(*list, 3).find("Budget review")) << "first in the accepted folder";
  EXPECT_NE(std::string::npos, RowText(*list, 4).find("Design walkthrough"));

  // Button 3 on an entry selects it for the window's context menu.
  ASSERT_TRUE(CellPoint(list->GetGrid(), XmCONTENT, 4, 0, x, y));
  PointerTo(list->GetGrid(), x + 80, y);
  ClickHere(3, 600);
  Flush();
  EXPECT_TRUE(RunUntil([&] { return list->FolderIsSelected(list->GetFolder(4)); }));
  EXPECT_FALSE(list->FolderIsSelected(list->GetFolder(3)));
  EXPECT_NE(nullptr, window->GetPopupMenu());
  if (CPopupMenu *menu = window->GetPopupMenu())
    if (menu->GetMenuWidget() && XtIsManaged(menu->GetMenuWidget())) XtUnmanageChild(menu->GetMenuWidget());
  Flush();
  window->DoClose();
  Flush();
}

/* The in-tray's first width holds a meeting's date and times whole on any
** day: the names of the months and weekdays differ in width in the font
** ("May" is wider than "Dec"). */
TEST(IntrayWindow, FirstWidthHoldsTheDatesOfEveryMonthAndWeekday)
{
  IntraySession s;
  NEED_SERVER(s);
  AppShell();
  VRX_SetApplicationShell(AppShell());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  s.SignIn(kBob, "builder");
  CIntrayWindow *window = new CIntrayWindow("CIntrayWindow", 0, 1, XRectangle{0, 0, 0, 0});
  Flush();
  CIntrayListBox *list = window->GetList();
  ASSERT_NE(nullptr, list);
  Dimension shown = 0;
  XtVaGetValues(window->GetShell(), XmNwidth, &shown, nullptr);
  const U32 first = list->WidthForDates();
  EXPECT_GE(shown, first);
  VRX_String from, to;
  VRX_GenPrefs::FormatLocalTime(22 * 60 + 30, from);
  VRX_GenPrefs::FormatLocalTime(23 * 60 + 45, to);
  for (int month = 0; month < 12; month++)
    for (int weekday = 0; weekday < 7; weekday++) {
      struct tm day = {};
      day.tm_year = 127, day.tm_mon = month, day.tm_mday = 23, day.tm_wday = weekday;
      VRX_String date;
      VRX_GenPrefs::FormatLongDate(day, date);
      const std::string text = std::string(date.GetText()) + " " + from.GetText() + "-" + to.GetText();
      // the date column's share of the width: 35 in a hundred
      EXPECT_LE(list->WidthToHold(2, 35, text.c_str()), first) << text;
    }
  window->DoClose();
  Flush();
}

}  // namespace

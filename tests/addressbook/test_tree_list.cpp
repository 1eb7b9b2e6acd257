/* Under Xvfb: the address-book tree of a local book driven with XTest -
** letter folders opened and closed by their graphic and by a double click,
** entries selected alone and with Ctrl, the command states of the
** selection, a read-only book, the letter folders' boxes and pictures;
** a picture of the open tree. */
#include "logic/ab_fixture.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "CAddrBookListBox.h"
#include "CAddrBookTreeHooks.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "dialog_env.h"

namespace tree_list_tests {

using namespace ctltest;
using namespace abtest;

namespace {

struct TreeView : VRX_AddrBookView {
  CAddrBookListBox *list = nullptr;
  OVIAPI_AddressBookEntry form;
  int newEntries = 0;
  explicit TreeView(VRX_AddrBookFrame &frame) : VRX_AddrBookView(frame) { memset(&form, 0, sizeof form); }
  VRX_AddrBookListBox *GetListBox() override { return list; }
  void CreateNewEntry() override { newEntries++; }
  void OnABEntryEditStart(const OVIAPI_xFHId &) override {}
  int ShowABRecDialog(OVIAPI_AddressBookEntry &, int) override { return 1; }
  int DisplayDeleteWarning() override { return 1; }
  int UpdateBookmarkIfNecessary(const OVIAPI_xFHId &, int) override { return 0; }
  void OnABEntryCreateByVCardFinish() override {}
  const OVIAPI_AddressBookEntry &GetFormEntry() const override { return form; }
};

/* Records what the tree asks of the layers above it. */
struct Hooks : CAddrBookTreeHooks {
  int prints = 0, sources = 0, sites = 0;
  Hooks() { Set(this); }
  ~Hooks() override { Set(nullptr); }
  void PrintEntries(CAddrBookListBox &, VRX_AddrBookView &) override { prints++; }
  void RegisterDragSource(Widget, CAddrBookListBox &) override { sources++; }
  void RegisterDropSite(Widget, CAddrBookListBox &) override { sites++; }
};

/* A book's tree in a shell of its own. */
struct Shown {
  Widget form;
  std::unique_ptr<VRX_AddrBookFrame> frame;
  std::unique_ptr<TreeView> view;
  CAddrBookListBox *list;
  Recorder messages;
  Shown(ABStore &st, int writable, const char *name)
  {
    form = NewForm(name, 620, 380);
    frame.reset(new VRX_AddrBookFrame(st.s.db, st.s.store.owner, st.book));
    frame->SetWritable(writable);
    view.reset(new TreeView(*frame));
    list = new CAddrBookListBox(form);
    view->list = list;
    list->AddListener(&messages);
    list->Initialise(*view);
    Show(XtParent(form));
    Flush();
  }
  ~Shown()
  {
    delete list;
    view.reset();
    frame.reset();
  }
  Widget Grid() const { return list->GetGrid(); }
  /* A click on the row's text (x 150, right of the symbol), Ctrl held when asked. */
  void ClickRow(int row, bool ctrl = false)
  {
    int x = 0, y = 0;
    ASSERT_TRUE(CellPoint(Grid(), XmCONTENT, row, 0, x, y)) << row;
    KeyCode control = XKeysymToKeycode(Dpy(), XK_Control_L);
    if (ctrl) XTestFakeKeyEvent(Dpy(), control, True, 0);
    ClickAt(Grid(), 150, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    if (ctrl) XTestFakeKeyEvent(Dpy(), control, False, 0);
    Flush();
  }
  /* A click on the expand / collapse graphic of a letter folder's row. */
  void ClickGraphic(int row)
  {
    int x = 0, y = 0;
    ASSERT_TRUE(CellPoint(Grid(), XmCONTENT, row, 0, x, y)) << row;
    ClickAt(Grid(), 12, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    Flush();
  }
  /* The rows' texts, column c of each. */
  std::vector<std::string> Texts(int column)
  {
    std::vector<std::string> out;
    for (U16 r = 0; r < list->CountFolders(); r++) {
      VRX_String s;
      list->GetFolder(r)->AsString(s);
      std::string t = s.GetText();
      for (int c = 0; c < column; c++) t = t.find('\t') == std::string::npos ? "" : t.substr(t.find('\t') + 1);
      out.push_back(t.substr(0, t.find('\t')));
    }
    return out;
  }
};

}  // namespace

TEST(AddrBookTreeList, ExpandCollapseSelectAndCommandStates)
{
  ABStore st;
  st.Entry("Adams", "Amy", "Acme");
  st.Entry("Baker", "Bob", "Builders");
  st.Entry("Clark", "Cy", "Acme");
  st.Entry("Dunn", "Di", "Dairy");
  st.Entry("O'Hara", "Oz", "");
  Hooks hooks;
  Shown t(st, 1, "abtree");
  EXPECT_EQ(1, hooks.sources);
  EXPECT_EQ(1, hooks.sites) << "a book the user may change takes drops";
  CAddrBookListBox &list = *t.list;

  ASSERT_EQ(11, list.CountFolders()) << "nine letter folders, Other, the blank row";
  std::vector<std::string> first = t.Texts(0);
  EXPECT_NE(std::string::npos, first[0].find("ABC")) << first[0];
  EXPECT_NE(std::string::npos, first[9].find("Other")) << first[9];
  EXPECT_EQ("", first[10]) << "the blank row last";

  // three columns sharing the width 33, 33 and 34 %
  const U32 total = list.GetTotalWidth();
  ASSERT_GT(total, 0u);
  EXPECT_EQ(total * 33 / 100, list.GetColumnWidth(0));
  EXPECT_EQ(total * 66 / 100 - total * 33 / 100, list.GetColumnWidth(1));
  EXPECT_EQ(total - total * 66 / 100, list.GetColumnWidth(2));

  // ABC opened by its graphic
  t.ClickGraphic(0);
  ASSERT_TRUE(RunUntil([&] { return list.CountFolders() == 14; }));
  std::vector<std::string> names = t.Texts(0);
  EXPECT_NE(std::string::npos, names[1].find("Amy Adams")) << names[1];
  EXPECT_NE(std::string::npos, names[2].find("Bob Baker")) << names[2];
  EXPECT_NE(std::string::npos, names[3].find("Cy Clark")) << names[3];
  EXPECT_NE(std::string::npos, t.Texts(1)[1].find("Acme")) << t.Texts(1)[1];

  // one entry, then a second with Ctrl
  t.ClickRow(1);
  VRX_AddrBookFolder *adams = list.GetFolderByIndex(1);
  EXPECT_TRUE(list.IsFolderSelected(adams));
  EXPECT_TRUE(adams->IsSelected()) << "the row's select reached the node";
  EXPECT_TRUE(list.CanOpen());
  EXPECT_FALSE(list.IsMultipleSelection());
  t.ClickRow(3, true);
  EXPECT_TRUE(list.IsFolderSelected(list.GetFolderByIndex(3)));
  EXPECT_TRUE(list.IsFolderSelected(adams));
  EXPECT_TRUE(list.IsMultipleSelection());
  EXPECT_FALSE(list.CanOpen());
  std::unique_ptr<VRX_TArray<OVIAPI_xFHId>> ids(list.GetSelectedABEntries());
  ASSERT_TRUE(ids);
  EXPECT_EQ(2u, ids->GetSize());
  EXPECT_TRUE(list.CanCut());
  EXPECT_TRUE(list.CanCopy());
  EXPECT_TRUE(list.CanDuplicate());
  EXPECT_TRUE(list.CanBookmark());
  EXPECT_FALSE(list.CanRemoveBookmark());
  Screenshot(XtParent(t.form), "addressbook_tree");
  list.CmdPrint();
  EXPECT_EQ(1, hooks.prints);
  int px = 0, py = 0;
  ASSERT_TRUE(CellPoint(t.Grid(), XmCONTENT, 2, 0, px, py));
  EXPECT_EQ(list.GetFolderByIndex(0), list.GetDropFolder(150, py)) << "an entry's folder takes the drop";
  ASSERT_TRUE(CellPoint(t.Grid(), XmCONTENT, 4, 0, px, py));
  EXPECT_EQ(list.GetRootFolder(), list.GetDropFolder(150, py));

  // with the blank row too, nothing may be cut or copied
  t.ClickRow(list.CountFolders() - 1, true);
  EXPECT_FALSE(list.CanCut());
  EXPECT_FALSE(list.CanCopy());

  // a click on an entry's symbol bookmarks it
  t.ClickRow(1);
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(t.Grid(), XmCONTENT, 1, 0, x, y));
  ClickAt(t.Grid(), 2 * 2 * 11 + 3 + 8, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
  Flush();
  OVIAPI_xFHId adamsId;
  static_cast<VRX_ABEntryFolder *>(list.GetFolderByIndex(1))->GetId(adamsId);
  OVIAPI_AddressBookEntry e;
  st.s.db.ABEntryGetById(adamsId, e);
  EXPECT_EQ(1, e.BookMark) << "the owner's bookmark";

  // ABC closed by its graphic, DEF opened and closed by double clicks
  t.ClickGraphic(0);
  ASSERT_TRUE(RunUntil([&] { return list.CountFolders() == 11; }));
  {
    DoubleClicks twice;
    ASSERT_TRUE(CellPoint(t.Grid(), XmCONTENT, 1, 0, x, y));
    ClickAt(t.Grid(), 150, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    ClickAt(t.Grid(), 150, y, 50);
    ASSERT_TRUE(RunUntil([&] { return list.CountFolders() == 12; }));
    EXPECT_NE(std::string::npos, t.Texts(0)[2].find("Di Dunn"));
    ClickAt(t.Grid(), 150, y, 6000);
    ClickAt(t.Grid(), 150, y, 50);
    ASSERT_TRUE(RunUntil([&] { return list.CountFolders() == 11; }));
  }
  EXPECT_TRUE(list.IsDropSite());
}

/* The pixel at x, y of w's window. */
unsigned long PixelAt(Widget w, int x, int y)
{
  XImage *image = XGetImage(Dpy(), XtWindow(w), x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return ~0ul;
  const unsigned long p = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return p;
}

/* The first pixel of a content cell of the grid from (x, y) on in the
** direction (dx, dy), or -1. */
int CellEdge(Widget grid, int row, int x, int y, int dx, int dy)
{
  for (int i = 0; i < 400; i++, x += dx, y += dy) {
    unsigned char rt = 0, ct = 0;
    int r = -1, c = -1;
    if (XmLGridXYToRowColumn(grid, x, y, &rt, &r, &ct, &c) == 0 && rt == XmCONTENT && r == row && c == 0)
      return dx ? x : y;
  }
  return -1;
}

/* Each letter folder shows the box that opens and closes it, with a plus
** while it is closed and a minus once open, in the rows' text colour (the
** tree's lines and sign are in the rows' own white, which would not show),
** and beside it the tree's folder picture, closed or open. */
TEST(AddrBookTreeList, TheLetterFoldersShowTheirBoxesAndFolders)
{
  ABStore st;
  st.Entry("Adams", "Amy", "Acme");
  Hooks hooks;
  Shown t(st, 1, "abtree_boxes");
  CApplication *app = CApplication::GetApp();
  ASSERT_TRUE(app && app->GetColorTable());
  const Pixel white = app->GetColorTable()->CColorToPixel(14), black = app->GetColorTable()->CColorToPixel(4);
  // the first folder's cell: its left edge and its middle
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(t.Grid(), XmCONTENT, 0, 0, x, y));
  const int left = CellEdge(t.Grid(), 0, 0, y, 1, 0), top = CellEdge(t.Grid(), 0, x, 0, 0, 1);
  int bottom = top;
  while (CellEdge(t.Grid(), 0, x, bottom + 1, 0, 1) == bottom + 1) bottom++;
  ASSERT_GE(left, 0);
  ASSERT_GT(bottom, top);
  // a letter folder is a row of level 1: its box 9 pixels from the cell's left
  const int bx = left + 9, cy = top + (bottom - top + 1) / 2, by = cy - 4;
  const struct {
    const char *when;
    bool open;
  } states[] = {{"closed", false}, {"opened", true}};
  for (const auto &s : states) {
    SCOPED_TRACE(s.when);
    if (s.open) {
      t.ClickGraphic(0);
      ASSERT_TRUE(RunUntil([&] { return t.list->CountFolders() == 12; })) << "ABC opened by its box";
    }
    EXPECT_EQ(black, PixelAt(t.Grid(), bx, cy)) << "the box's left side";
    EXPECT_EQ(black, PixelAt(t.Grid(), bx + 4, by)) << "its top";
    EXPECT_EQ(black, PixelAt(t.Grid(), bx + 4, cy)) << "the sign's bar";
    EXPECT_EQ(s.open ? white : black, PixelAt(t.Grid(), bx + 4, by + 2)) << "the plus's upright";
    EXPECT_EQ(white, PixelAt(t.Grid(), bx + 1, by + 1)) << "inside the box";
    // the folder where a row's picture stands: 16 pixels from x 25
    int ink = 0;
    for (int i = 0; i < 16; i++)
      for (int j = -8; j < 8; j++) ink += PixelAt(t.Grid(), left + 25 + i, cy + j) == black;
    EXPECT_GT(ink, 20) << "the folder picture";
  }
  Screenshot(XtParent(t.form), "addressbook_tree_boxes");
}

TEST(AddrBookTreeList, AReadOnlyBook)
{
  ABStore st;
  st.Entry("Adams", "Amy", "Acme");
  Hooks hooks;
  Shown t(st, 0, "abtree_ro");
  EXPECT_EQ(0, hooks.sites) << "no drop site";
  CAddrBookListBox &list = *t.list;
  EXPECT_EQ(10, list.CountFolders()) << "no blank row";
  EXPECT_FALSE(list.IsDropSite());
  EXPECT_FALSE(list.CanCut());
  t.ClickRow(0);
  EXPECT_FALSE(list.CanDuplicate()) << "a letter folder needs the modify right";
  EXPECT_FALSE(list.CanBookmark());
  EXPECT_FALSE(list.CanCut());
  EXPECT_TRUE(list.CanCopy());

  // a double click below the rows asks for no new entry
  Dimension height = 0;
  XtVaGetValues(t.Grid(), XmNheight, &height, nullptr);
  {
    DoubleClicks twice;
    ClickAt(t.Grid(), 300, height - 30, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    ClickAt(t.Grid(), 300, height - 30, 50);
    Flush();
  }
  EXPECT_TRUE(std::find(t.messages.messages.begin(), t.messages.messages.end(), (mID)76) ==
              t.messages.messages.end());
  EXPECT_EQ(0, t.view->newEntries);
}

}  // namespace tree_list_tests

/* Under Xvfb over a local store, an entry of one book's tree dragged by
** XTest with the middle button: the help key over another book's tree makes
** a help drop, which asks 4481 for a move (Yes drops, No drops nothing) and
** says 4472 for a copy (nothing dropped). */
#include "exchange/dnd/book_trees.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <Xm/Text.h>

#include "exchange/import/book_entries.h"
#include "support/window_png.h"

using namespace booktrees;

namespace {

void ToRoot(Widget w, int x, int y, int &rx, int &ry)
{
  Window child;
  XTranslateCoordinates(Dpy(), XtWindow(w), DefaultRootWindow(Dpy()), x, y, &rx, &ry, &child);
}

/* The pointer from where it is over to the middle of w, in steps. */
void MoveOver(Widget from, int x, int y, Widget to)
{
  Dimension tw = 0, th = 0;
  XtVaGetValues(to, XtNwidth, &tw, XtNheight, &th, nullptr);
  int rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;
  ToRoot(from, x, y, rx0, ry0);
  ToRoot(to, tw / 2, th / 2, rx1, ry1);
  for (int step = 1; step <= 12; step++)
    XTestFakeMotionEvent(Dpy(), -1, rx0 + (rx1 - rx0) * step / 12, ry0 + (ry1 - ry0) * step / 12, 40);
  XTestFakeMotionEvent(Dpy(), -1, rx1 + 2, ry1 + 1, 300);
  XFlush(Dpy());
}

/* Presses the middle button at x, y of from: the drag starts. */
bool StartDrag(Widget from, int x, int y)
{
  PointerTo(from, x, y);
  XTestFakeButtonEvent(Dpy(), 2, True, 0);
  XFlush(Dpy());
  return RunUntil([] { return CDrag::mDragSourceWidget != nullptr; });
}

void ShotOfScreen(const char *name)
{
  if (const char *dir = getenv("HV_SCREENSHOT_DIR"))
    hvtest::WriteWindowPng(Dpy(), DefaultRootWindow(Dpy()), std::string(dir) + "/" + name + ".png");
}

/* The text of the alert shown under parent, answered with its button. */
struct AlertAnswer {
  std::string message;
  bool shown = false;
  void Arm(Widget parent, const char *button, const char *shot)
  {
    WhenShown(parent, "*CAlert", [this, button, shot](Widget alert) {
      if (Widget text = Child(alert, "*data_message")) {
        char *s = XmTextGetString(text);
        message = s ? s : "";
        XtFree(s);
      }
      ShotOfScreen(shot);
      // the help drop is made with the button (and Ctrl of a copy) still down
      XTestFakeButtonEvent(Dpy(), 2, False, 0);
      XTestFakeKeyEvent(Dpy(), XKeysymToKeycode(Dpy(), XK_Control_L), False, 0);
      Click(Child(alert, button));
    }, &shown);
  }
};

/* A book with Amy Adams in it, another empty one, both trees shown; Amy
** selected in the first. */
struct TwoBooks {
  ABStore st;
  OVIAPI_xAddressBookId work;
  std::unique_ptr<Shown> a, b;
  int x = 150, y = 0;
  TwoBooks()
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, "Adams");
    strcpy(e.FirstName, "Amy");
    strcpy(e.EMAddress1, "amy@acme.example");
    e.xABId = st.book;
    e.xOwnerId = st.s.store.owner;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    st.s.db.ABEntryCreate(0, e, id, nullptr);
    work = st.NewBook("Work");
    a.reset(new Shown(st, st.book, "friendsTree", 0));
    b.reset(new Shown(st, work, "workTree", 300));
  }
  bool SelectAmy()
  {
    int cx = 0;
    if (!CellPoint(a->Grid(), XmCONTENT, 0, 0, cx, y)) return false;
    ClickAt(a->Grid(), 12, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    if (!RunUntil([&] { return a->list->CountFolders() > 11; })) return false;
    if (!CellPoint(a->Grid(), XmCONTENT, 1, 0, cx, y)) return false;
    ClickAt(a->Grid(), x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    Flush();
    return a->list->IsFolderSelected(a->list->GetFolderByIndex(1));
  }
  size_t InWork() { return BookEntries(st.s.db, work).size(); }
};

class HelpDnd : public BookDnd {};

/* A help drop of Amy onto the other book, the question answered with the
** button; the entries the other book has then. One drag per test: the
** drag pictures are kept from one drag to the next. */
size_t HelpDropAnswered(const char *button, size_t expected, const char *shot)
{
  TwoBooks books;
  EXPECT_TRUE(books.SelectAmy());
  AlertAnswer alert;
  alert.Arm(XtParent(books.b->form), button, shot);
  EXPECT_TRUE(StartDrag(books.a->Grid(), books.x, books.y));
  MoveOver(books.a->Grid(), books.x, books.y, books.b->Grid());
  const KeyCode help = XKeysymToKeycode(Dpy(), XK_F1);
  XTestFakeKeyEvent(Dpy(), help, True, 200);
  XTestFakeKeyEvent(Dpy(), help, False, 0);
  XFlush(Dpy());
  EXPECT_TRUE(RunUntil([&] { return alert.shown && CDrag::mDragSourceWidget == nullptr; }))
      << "no question for the help drop";
  EXPECT_EQ(alert.message, "Help has not been implemented.\n\nDo you wish to continue with the Drop?");
  // the drag ends after the drop's transfer, so nothing comes later
  RunUntil([&] { return books.InWork() == expected; });
  Flush();
  EXPECT_TRUE(books.st.s.db.GlobalRefreshAllowed());
  EXPECT_EQ(BookEntries(books.st.s.db, books.st.book).size(), 1u) << "the source keeps its entry";
  return books.InWork();
}

TEST_F(HelpDnd, TheHelpKeyOverABookAsksWhetherToDropAndYesDrops)
{
  EXPECT_EQ(HelpDropAnswered("*btn1", 1, "dnd_help_asked"), 1u);
}

TEST_F(HelpDnd, TheHelpKeyOverABookAsksWhetherToDropAndNoDropsNothing)
{
  EXPECT_EQ(HelpDropAnswered("*btn2", 0, "dnd_help_no"), 0u);
}

TEST_F(HelpDnd, TheHelpKeyOnACopyDragSaysCopyIsNotSupportedAndDropsNothing)
{
  TwoBooks books;
  ASSERT_TRUE(books.SelectAmy());
  AlertAnswer alert;
  alert.Arm(XtParent(books.b->form), "*btn1", "dnd_help_copy");
  const KeyCode ctrl = XKeysymToKeycode(Dpy(), XK_Control_L), help = XKeysymToKeycode(Dpy(), XK_F1);
  XTestFakeKeyEvent(Dpy(), ctrl, True, 0);
  ASSERT_TRUE(StartDrag(books.a->Grid(), books.x, books.y));
  MoveOver(books.a->Grid(), books.x, books.y, books.b->Grid());
  XTestFakeKeyEvent(Dpy(), help, True, 200);
  XTestFakeKeyEvent(Dpy(), help, False, 0);
  XFlush(Dpy());
  ASSERT_TRUE(RunUntil([&] { return alert.shown && CDrag::mDragSourceWidget == nullptr; }))
      << "no message for the help drop";
  EXPECT_EQ(alert.message, "Drop Copy is not supported in this context.");
  Flush();
  EXPECT_EQ(books.InWork(), 0u);
  EXPECT_TRUE(books.st.s.db.GlobalRefreshAllowed());
}

}  // namespace

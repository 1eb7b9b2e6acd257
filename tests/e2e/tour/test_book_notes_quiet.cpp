/* A new user's first hour on make run's screen: an entry's Notes tab shown
** in the address-book window and in the entry dialog, the book's window
** made larger and smaller: the toolkit writes no warning on hvcal's
** standard error (the tab's form settles its children's places). */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/stderr_to_file.h"

namespace {

using e2e::Geometry;
using e2e::Shot;
using e2e::StderrToFile;

class BookNotesQuiet : public e2e::FirstHourFixture {
protected:
  BookNotesQuiet() { screen = "1280x1024x24"; }   // make run's
  /* The tab stack of the book's entry form (not the dialog's), or of the
  ** entry dialog. */
  Geometry Tabs(Window book, bool dialog)
  {
    Geometry g;
    hvtest::WaitFor([&] {
      for (const e2e::RemoteWidget &w : editres->Tree(book)) {
        const bool inDialog = w.fullName.find("CAddBookEntryDlg") != std::string::npos;
        if (w.name != "tabStack" || inDialog != dialog ||
            (!dialog && w.fullName.find("CAddrBookView") == std::string::npos))
          continue;
        g = editres->GeometryOf(w);
        if (g.ok && g.mapped && g.width > 0) return true;
      }
      return false;
    }, 30);
    return g;
  }
  /* The fourth tab, Notes, clicked; true once its first user field shows. */
  bool ShowNotes(Window book, bool dialog)
  {
    const Geometry tabs = Tabs(book, dialog);
    if (!tabs.mapped) return false;
    hvtest::WaitUntilSettled(dpy, book);
    ClickAt(tabs.x + 220, tabs.y + 13);
    hvtest::WaitUntilSettled(dpy, book);
    return WaitMapped(book, "edit_userInfo1", dialog ? "CAddBookEntryDlg" : "CAddrBookView").mapped;
  }
  void Resize(Window w, int width, int height)
  {
    XResizeWindow(dpy, w, (unsigned)width, (unsigned)height);
    XSync(dpy, False);
    hvtest::WaitUntilSettled(dpy, w);
  }
};

TEST_F(BookNotesQuiet, TheNotesTabInTheBookAndTheEntryDialogWritesNoToolkitWarning)
{
  StderrToFile err(dir.path + "/hvcal.err");
  SignIn();
  if (HasFatalFailure()) return;
  const Window company = CompanyBook(true);
  ASSERT_NE(company, 0u) << "no company book with its details: " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(ClickAnna(company)) << "no entry list";
  ASSERT_TRUE(ShowNotes(company, false)) << (Shot(dpy, "tour_book_notes_none"), "no Notes tab in the book");
  Shot(dpy, "tour_book_notes_tab");
  XWindowAttributes at;
  ASSERT_TRUE(XGetWindowAttributes(dpy, company, &at));
  Resize(company, at.width + 300, at.height + 200);
  Shot(dpy, "tour_book_notes_larger");
  for (int step = 1; step <= 5; step++) Resize(company, at.width - 60 * step, at.height - 60 * step);
  Shot(dpy, "tour_book_notes_smaller");
  Resize(company, at.width, at.height);

  ASSERT_TRUE(FromMenu(company, "File", "", "cmd_editSelection")) << "no Edit Selection";
  ASSERT_TRUE(ShowNotes(company, true)) << (Shot(dpy, "tour_book_notes_none"), "no Notes tab in the entry dialog");
  Shot(dpy, "tour_book_notes_dialog");
  ASSERT_TRUE(ClickWidget(company, "btn_cancel", "CAddBookEntryDlg"));
  ASSERT_TRUE(Gone(company, "btn_cancel", "CAddBookEntryDlg")) << "the entry dialog stayed";
  ExitHvcal();
  const std::string text = err.Text();
  EXPECT_EQ(text.find("Warning"), std::string::npos) << text;
}

}  // namespace

/* A new user's first hour in the company book: an entry opened again and
** again lays out without a word from the toolkit on hvcal's standard error;
** the tree's blank row, last under "Other", makes a new entry; the Notes
** tab names its four user fields though the book gives them no captions. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/stderr_to_file.h"

namespace {

using e2e::Geometry;
using e2e::Shot;
using e2e::StderrToFile;

class BookEntries : public e2e::FirstHourFixture {
protected:
  BookEntries() { screen = "1280x1024x24"; }   // make run's
  /* A double click on Anna Abbott: her entry dialog, settled; false when
  ** it does not come. */
  bool OpenAnna(Window book)
  {
    if (!ClickAnna(book, 2) || !WaitMapped(book, "btn_cancel", "CAddBookEntryDlg").mapped) return false;
    hvtest::WaitUntilSettled(dpy, book);
    return true;
  }
};

TEST_F(BookEntries, AnEntryOpenedAgainAndAgainWritesNoToolkitWarning)
{
  StderrToFile err(dir.path + "/hvcal.err");
  SignIn();
  if (HasFatalFailure()) return;
  const Window book = CompanyBook();
  ASSERT_NE(book, 0u) << "no company book: " << hvtest::TopLevelTitles(dpy);
  for (int time = 1; time <= 4; time++) {
    ASSERT_TRUE(OpenAnna(book)) << (Shot(dpy, "tour_book_entry_none"), "no entry dialog the time ") << time;
    if (time == 4) Shot(dpy, "tour_book_entry_fourth");
    ASSERT_TRUE(ClickWidget(book, "btn_cancel", "CAddBookEntryDlg"));
    ASSERT_TRUE(Gone(book, "btn_cancel", "CAddBookEntryDlg")) << "the entry dialog stayed";
    hvtest::WaitUntilSettled(dpy, book);
  }
  ExitHvcal();
  const std::string text = err.Text();
  EXPECT_EQ(text.find("Warning"), std::string::npos) << text;
}

TEST_F(BookEntries, TheRowBelowOtherMakesANewEntry)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window book = OpenBook(0, "Harvelin Company");
  ASSERT_NE(book, 0u) << "no company book: " << hvtest::TopLevelTitles(dpy);
  const Geometry list = WaitMapped(book, "AddBookTree");
  ASSERT_TRUE(list.mapped) << "no entry list";
  hvtest::WaitUntilSettled(dpy, book);
  Shot(dpy, "tour_book_blank_row");
  // the folders closed, ABC to YZ and Other, under the titles: the row
  // after them, with the card of an entry and no text, stands for a new one
  const int titles = 18, row = 18;
  for (int i = 0; i < 2; i++) ClickAt(list.x + 100, list.y + titles + 10 * row + row / 2);
  Window entry = 0;
  EXPECT_TRUE(hvtest::WaitFor([&] { return (entry = hvtest::FindTopLevel(dpy, "New Address Book Entry")) != 0; }, 30))
      << "no new entry from the blank row: " << hvtest::TopLevelTitles(dpy);
  if (entry) {
    hvtest::WaitUntilSettled(dpy, entry);
    Shot(dpy, "tour_book_blank_row_new_entry");
    ASSERT_TRUE(ClickWidget(entry, "btn_cancel", "CAddBookEntryDlg"));
  }
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(BookEntries, TheNotesTabNamesTheUserFieldsOfABookWithoutCaptions)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window book = CompanyBook();
  ASSERT_NE(book, 0u) << "no company book: " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(OpenAnna(book)) << "no entry dialog";
  const Geometry tabs = WaitMapped(book, "tabStack", "CAddBookEntryDlg");
  ASSERT_TRUE(tabs.mapped);
  ClickAt(tabs.x + 220, tabs.y + 13);   // Notes, the fourth tab
  hvtest::WaitUntilSettled(dpy, book);
  ASSERT_TRUE(WaitMapped(book, "edit_userInfo1", "CAddBookEntryDlg").mapped) << "no Notes tab";
  Shot(dpy, "tour_book_notes_captions");
  for (int i = 1; i <= 4; i++) {
    const std::string name = "s_userInfo" + std::to_string(i);
    const Geometry label = WaitMapped(book, name, "CAddBookEntryDlg");
    int dark = 0;
    for (unsigned long c : Pixels(label))
      dark += ((c >> 16) & 0xff) < 0x60 && ((c >> 8) & 0xff) < 0x60 && (c & 0xff) < 0x60;
    EXPECT_GT(dark, 20) << name << " shows no caption";
  }
  ASSERT_TRUE(ClickWidget(book, "btn_cancel", "CAddBookEntryDlg"));
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace

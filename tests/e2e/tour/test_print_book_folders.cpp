/* A new user's first hour: the company book's window as it opens, its
** letter folders closed, and File > Print with nothing selected. The book
** prints as its tree shows it: the letter folders' headings, and the
** entries of a folder only once the folder is open; entries pasted into
** a closed folder open it and show once each. Ghostscript's text device
** reads the PostScript back. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/prints_in_own_folder.h"

#include <unistd.h>

#include <filesystem>

namespace {

using e2e::Geometry;
using e2e::PostScriptFiles;
using e2e::RenderedText;
using e2e::Shot;

class PrintBookFolders : public e2e::PrintsInOwnFolder<e2e::FirstHourFixture> {
protected:
  /* File > Print in the book's window, OK, OK to the file: the text
  ** printed; empty when no file comes. */
  std::string PrintBook(Window book, const char *shot)
  {
    for (const std::string &f : PostScriptFiles(cwd)) std::filesystem::remove(f);
    if (!FromMenu(book, "File", "", "cmd_print")) return "";
    if (!WaitMapped(book, "btn_ok", "CAddrBookPrint").mapped) return "";
    hvtest::WaitUntilSettled(dpy, book);
    Shot(dpy, shot);
    if (!ClickWidget(book, "btn_ok", "CAddrBookPrint") || !ClickWidget(book, "btn_ok", "CPrintToFile")) return "";
    const std::string written = WaitPrinted(book);
    return written.empty() ? "" : RenderedText(written);
  }
};

TEST_F(PrintBookFolders, ClosedFoldersPrintTheirHeadingsAndAnOpenFolderItsEntries)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window company = OpenBook(0, "Harvelin Company");
  ASSERT_NE(company, 0u) << "no window of the company book; windows " << hvtest::TopLevelTitles(dpy);
  const std::string closed = PrintBook(company, "tour_print_book_closed");
  ASSERT_FALSE(closed.empty()) << "nothing printed in " << cwd;
  for (const char *heading : {"ABC", "DEF", "STU"})
    EXPECT_NE(std::string::npos, closed.find(heading)) << heading << " not printed:\n" << closed;
  EXPECT_EQ(std::string::npos, closed.find("Abbott, Anna")) << "an entry of a closed folder printed:\n" << closed;

  // the ABC folder opened with its expander, the first row under the heading
  const Geometry tree = WaitMapped(company, "AddBookTree");
  ASSERT_TRUE(tree.mapped) << "no tree in the book's window";
  ClickAt(tree.x + 11, tree.y + 28);
  hvtest::WaitUntilSettled(dpy, company);
  const std::string open = PrintBook(company, "tour_print_book_abc_open");
  ASSERT_FALSE(open.empty()) << "nothing printed the second time in " << cwd;
  for (const char *entry : {"Abbott, Anna", "Baker, Clara", "Cole, Hugo"})
    EXPECT_NE(std::string::npos, open.find(entry)) << entry << " of the open folder not printed:\n" << open;
  EXPECT_NE(std::string::npos, open.find("DEF")) << open;
  EXPECT_EQ(std::string::npos, open.find("Davis, Irene")) << "an entry of a closed folder printed:\n" << open;
  ASSERT_FALSE(child.Exited()) << "printing ended hvcal";
}

/* The number of times the text holds part. */
size_t Count(const std::string &text, const std::string &part)
{
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) n++;
  return n;
}

TEST_F(PrintBookFolders, EntriesPastedIntoAClosedFolderShowOnceEach)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window company = OpenBook(0, "Harvelin Company");
  ASSERT_NE(company, 0u) << "no window of the company book; windows " << hvtest::TopLevelTitles(dpy);
  const Geometry tree = WaitMapped(company, "AddBookTree");
  ASSERT_TRUE(tree.mapped) << "no tree in the book's window";
  // under the titles, a row each: the ABC folder opened with its expander,
  // its first three entries chosen (the first clicked, the third with the
  // shift key held, apart by more than a double click's time), Copy
  const int titles = 18, row = 18;
  ClickAt(tree.x + 11, tree.y + titles + row / 2);
  hvtest::WaitUntilSettled(dpy, company);
  const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
  ClickAt(tree.x + 100, tree.y + titles + row + row / 2);
  hvtest::WaitUntilSettled(dpy, company);
  usleep(600000);
  XTestFakeKeyEvent(dpy, shift, True, 0);
  ClickAt(tree.x + 100, tree.y + titles + 3 * row + row / 2);
  XTestFakeKeyEvent(dpy, shift, False, 0);
  XSync(dpy, False);
  hvtest::WaitUntilSettled(dpy, company);
  Shot(dpy, "tour_book_paste_chosen");
  ASSERT_TRUE(FromMenu(company, "Edit", "", "cmd_copy")) << "no Copy";

  // his contacts, their folders closed as the window opens: Paste
  const Window contacts = OpenBook(1, "Demo's contacts");
  ASSERT_NE(contacts, 0u) << "no window of his contacts; windows " << hvtest::TopLevelTitles(dpy);
  Geometry rows = WaitMapped(contacts, "AddBookTree");
  ASSERT_TRUE(rows.mapped) << "no tree in his contacts' window";
  hvtest::WaitUntilSettled(dpy, contacts);
  const std::vector<unsigned long> before = Pixels(rows);
  ASSERT_TRUE(FromMenu(contacts, "Edit", "", "cmd_paste")) << "no Paste";
  ASSERT_TRUE(hvtest::WaitFor([&] { return Pixels(rows) != before; }, 20)) << "nothing pasted";
  hvtest::WaitUntilSettled(dpy, contacts);
  Shot(dpy, "tour_book_pasted_into_closed_folder");

  // the book prints as the tree shows it: each pasted entry once, under ABC
  const std::string printed = PrintBook(contacts, "tour_book_pasted_print");
  ASSERT_FALSE(printed.empty()) << "nothing printed in " << cwd;
  for (const char *entry : {"Abbott, Anna", "Adams, Brian", "Baker, Clara"})
    EXPECT_EQ(Count(printed, entry), 1u) << entry << " in the tree:\n" << printed;
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace

/* A new user's first hour: the company book's window as it opens, its
** letter folders closed, and File > Print with nothing selected. The book
** prints as its tree shows it: the letter folders' headings, and the
** entries of a folder only once the folder is open. Ghostscript's text
** device reads the PostScript back. */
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

}  // namespace

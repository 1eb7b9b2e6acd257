/* A new user's first hour: the company book's window as it opens, its
** letter folders closed, and File > Print with nothing selected. The book
** prints as its tree shows it: the letter folders' headings, and the
** entries of a folder only once the folder is open. Ghostscript's text
** device reads the PostScript back. */
#include "e2e/tour/first_hour_fixture.h"

#include <unistd.h>

#include <filesystem>

namespace {

using e2e::Geometry;
using e2e::PostScriptFiles;
using e2e::Shot;

/* The text of the PostScript file as Ghostscript renders it. */
std::string RenderedText(const std::string &path)
{
  const std::string command = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=txtwrite -sOutputFile=- '" + path + "' 2>&1";
  std::string out;
  if (FILE *p = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

class PrintBookFolders : public e2e::FirstHourFixture {
protected:
  PrintBookFolders() { profileExtra = "[CONFIG]\nPR_CONFIG = 4172\n"; }   // File(Letter)
  void SetUp() override
  {
    FirstHourFixture::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    back = std::filesystem::current_path().string();
    cwd = dir.path + "/prints";
    std::filesystem::create_directories(cwd);
    ASSERT_EQ(chdir(cwd.c_str()), 0);
  }
  void TearDown() override
  {
    if (!back.empty() && chdir(back.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << back;
    FirstHourFixture::TearDown();
  }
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
    std::string written;
    hvtest::WaitFor([&] {
      for (const std::string &f : PostScriptFiles(cwd)) written = f;
      return !written.empty() && e2e::SeedText(written).find("%%Trailer") != std::string::npos;
    }, 30);
    if (WaitMapped(book, "btn_ok", "CPrintStatus").mapped) ClickWidget(book, "btn_ok", "CPrintStatus");
    return written.empty() ? "" : RenderedText(written);
  }
  std::string cwd, back;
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

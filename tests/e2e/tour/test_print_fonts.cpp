/* A new user's first hour: File > Print, Options... and the Fonts tab,
** which shows Helvetica for the text and the headings of the built-in
** layout; OK there, OK to print to a file: the page sets its text in the
** fonts the tab showed. The PostScript's font definitions are read as
** bytes, and Ghostscript renders the file. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/prints_in_own_folder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

using e2e::PostScriptFiles;
using e2e::Shot;

class PrintFonts : public e2e::PrintsInOwnFolder<e2e::FirstHourFixture> {
protected:
  /* OK of the print dialog, then of the print-to-file dialog: the whole
  ** file written; empty when none comes. */
  std::string PrintToFile(Window shell, const char *dialog)
  {
    if (!ClickWidget(shell, "btn_ok", dialog)) return "";
    if (!ClickWidget(shell, "btn_ok", "CPrintToFile")) return "";
    return WaitPrinted(shell);
  }
};

/* The PostScript font that the file defines as /C<n>. */
std::string DefinedFont(const std::string &ps, int n)
{
  const std::string end = "/C" + std::to_string(n) + " exch definefont pop ";
  const size_t at = ps.find(end);
  if (at == std::string::npos) return "";
  const size_t find = ps.rfind(" findfont\n", at);
  const size_t slash = find == std::string::npos ? std::string::npos : ps.rfind('/', find);
  return slash == std::string::npos ? "" : ps.substr(slash + 1, find - slash - 1);
}

TEST_F(PrintFonts, TheLayoutSavedFromOptionsPrintsInTheFontsItsTabShows)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ShowPrintFontsTab()) << "no Fonts tab of File > Print's Layout Options";
  Shot(dpy, "tour_print_fonts_tab");
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "CPrintingOptionsDialog"));
  ASSERT_TRUE(Gone(main, "btn_ok", "CPrintingOptionsDialog")) << "Layout Options stayed";
  hvtest::WaitUntilSettled(dpy, main);

  const std::string written = PrintToFile(main, "CAgendaPrint");
  ASSERT_FALSE(written.empty()) << "no PostScript file in " << cwd;
  const std::string ps = e2e::SeedText(written);
  // the text's regular, oblique and bold fonts, then the headings'
  const char *shown[] = {"Helvetica", "Helvetica-Oblique", "Helvetica-Bold",
                         "Helvetica", "Helvetica-Oblique", "Helvetica-Bold"};
  for (int n = 0; n < 6; n++) EXPECT_EQ(DefinedFont(ps, n), shown[n]) << "/C" << n;
  EXPECT_EQ(std::string::npos, ps.find("Times")) << "a Times font in the file";
  EXPECT_NE(std::string::npos, ps.find(" /C0 F\n")) << "no text set in the text font";
  ASSERT_FALSE(child.Exited()) << "printing ended hvcal";
}

}  // namespace

/* A new user's first hour: what the print dialogs keep in the profile is
** kept when hvcal is started again with the same home directory. Courier
** chosen for the text on the Fonts tab of Layout Options and saved with OK;
** File > Exit; hvcal again, File > Print, OK: the page sets its text in
** Courier. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/prints_in_own_folder.h"

#include <unistd.h>

#include <filesystem>

namespace {

using e2e::Geometry;
using e2e::PostScriptFiles;
using e2e::Shot;

class PrintRestart : public e2e::PrintsInOwnFolder<e2e::FirstHourFixture> {
protected:
  /* demo's hvcal started again on its own home and signed in. */
  void SignInAgain()
  {
    child.Start(hvtest::HvcalPath(), dir.path + "/demo", display);
    const Window signIn = hvtest::SignInDialog(dpy, child);
    ASSERT_NE(signIn, 0u) << "no sign-in dialog the second time";
    hvtest::WaitUntilSettled(dpy, signIn);
    // the name of the last sign-in stands in its field
    const Geometry name = editres->GeometryOf(e2e::FindWidget(*editres, signIn, "edit_name"));
    ASSERT_TRUE(name.mapped) << "no user name field";
    ClickAt(name.x + name.width - 40, name.y + name.height / 2);
    Key(XK_End);
    for (int i = 0; i < 40; i++) Key(XK_BackSpace);
    hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
    ASSERT_TRUE(FindMain() || (Shot(dpy, "tour_print_restart_no_agenda"), false)) << "no agenda window the second time; windows " << hvtest::TopLevelTitles(dpy);
    if (WaitMapped(main, "btn_clear").mapped) ClickWidget(main, "btn_clear");
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
  }
};

TEST_F(PrintRestart, TheLayoutsFontsChosenInOneSessionPrintInTheNext)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ShowPrintFontsTab()) << "no Fonts tab of File > Print's Layout Options";
  // Courier, Helvetica, Times
  ASSERT_TRUE(ChooseRow(main, "cmbTextFontName", 0, 3)) << "no typeface list";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_print_restart_courier");
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "CPrintingOptionsDialog"));
  ASSERT_TRUE(Gone(main, "btn_ok", "CPrintingOptionsDialog")) << "Layout Options stayed";
  ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CAgendaPrint"));
  ASSERT_TRUE(Gone(main, "btn_cancel", "CAgendaPrint")) << "the print dialog stayed";
  ExitHvcal();
  if (HasFatalFailure()) return;

  SignInAgain();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_print")) << "no Print... the second time";
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "CAgendaPrint")) << "no print dialog the second time";
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "CPrintToFile")) << "the printer configuration was not kept";
  std::string written;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (const std::string &f : PostScriptFiles(cwd)) written = f;
    return !written.empty() && e2e::SeedText(written).find("%%Trailer") != std::string::npos;
  }, 30)) << "no PostScript file in " << cwd;
  if (WaitMapped(main, "btn_ok", "CPrintStatus").mapped) ClickWidget(main, "btn_ok", "CPrintStatus");
  const std::string ps = e2e::SeedText(written);
  EXPECT_NE(std::string::npos, ps.find("/Courier findfont\ndup length dict begin\n  {\n"
                                       "   1 index /FID ne {def}  {pop pop} ifelse\n  } forall\n"
                                       "  /Encoding ISOLatin1Encoding def \n  currentdict \nend \n"
                                       "/C0 exch definefont pop \n"))
      << "the text is not set in Courier";
  EXPECT_NE(std::string::npos, ps.find("/Helvetica findfont\n")) << "the headings lost their font";
  ASSERT_FALSE(child.Exited()) << "printing ended hvcal";
}

}  // namespace

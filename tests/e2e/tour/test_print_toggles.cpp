/* A new user's first hour: the check boxes and radio buttons of the print
** dialogs (File > Print, its Setup and Options, the address book's print)
** and of the export dialog show whether they are ticked. Each toggle is
** clicked as the user clicks it and its picture compared before and after:
** the tick (or the radio button's filled round) is dark against the grey of
** the dialogs, where Motif's own fill was a shade of that grey. */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

class PrintToggles : public e2e::FirstHourFixture {
protected:
  // a printer configuration of the user's own, whose Setup is not read-only
  PrintToggles()
  {
    profileExtra = "[CONFIG]\nPR_CONFIG = 1\n[UPR1]\nUPR_PRINTER_NAME = Office\nUPR_COMMAND = lp\n"
                   "UPR_PAPER_ID = 4244\nUPR_DEST = 0\n";
  }
  /* The near-black pixels of the toggle inside its focus highlight (which
  ** a click draws round it). */
  int DarkPixels(const Geometry &toggle)
  {
    Geometry inner = toggle;
    inner.x += 2, inner.y += 2, inner.width -= 4, inner.height -= 4;
    int dark = 0;
    for (unsigned long c : Pixels(inner))
      dark += ((c >> 16) & 0xff) < 0x40 && ((c >> 8) & 0xff) < 0x40 && (c & 0xff) < 0x40;
    return dark;
  }
  /* Clicks the unticked toggle of that name in the dialog: its picture
  ** gains the dark pixels of its indicator. */
  void TickShows(Window shell, const char *name, const char *dialog, const char *shot)
  {
    const Geometry g = WaitMapped(shell, name, dialog);
    ASSERT_TRUE(g.mapped) << "no " << name << " in " << dialog;
    hvtest::WaitUntilSettled(dpy, shell);
    const int before = DarkPixels(g);
    // on the indicator, left of the label
    ClickAt(g.x + 10, g.y + g.height / 2);
    int after = before;
    hvtest::WaitFor([&] { return (after = DarkPixels(g)) - before >= 8; }, 10);
    hvtest::WaitUntilSettled(dpy, shell);
    Shot(dpy, shot);
    EXPECT_GE(after - before, 8) << name << " in " << dialog << " looks alike ticked and unticked (" << before
                                 << " dark pixels unticked, " << after << " ticked)";
  }
};

TEST_F(PrintToggles, TheAgendaPrintDialogSetupAndOptionsShowTheirTicks)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_print")) << "no Print... in the File menu";
  // the day view prints its day: Weekly is not ticked
  TickShows(main, "tbWeekly1", "CAgendaPrint", "tour_print_toggle_weekly");
  if (HasFatalFailure()) return;

  ASSERT_TRUE(ClickWidget(main, "btn_setup", "CAgendaPrint")) << "no Setup...";
  const Geometry printer = WaitMapped(main, "togPrinter", "CPrinterSetup");
  ASSERT_TRUE(printer.mapped) << "no Printer Setup";
  // the user's configuration prints to the printer
  TickShows(main, "togFile", "CPrinterSetup", "tour_print_toggle_to_file");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CPrinterSetup"));
  ASSERT_TRUE(Gone(main, "btn_cancel", "CPrinterSetup")) << "Printer Setup stayed";

  ASSERT_TRUE(ClickWidget(main, "btn_options", "CAgendaPrint")) << "no Options...";
  // the built-in Portrait layout prints no locations on its daily pages
  TickShows(main, "togLocation", "CPrintingOptionsDialog", "tour_print_toggle_layout_options");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CPrintingOptionsDialog"));
  ASSERT_TRUE(Gone(main, "btn_cancel", "CPrintingOptionsDialog")) << "Layout Options stayed";
  ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CAgendaPrint"));
  ASSERT_TRUE(Gone(main, "btn_cancel", "CAgendaPrint")) << "the print dialog stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(PrintToggles, TheAddressBookPrintAndTheExportShowTheirTicks)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window company = OpenBook(0, "Harvelin Company");
  ASSERT_NE(company, 0u) << "no window of the company book; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(FromMenu(company, "File", "", "cmd_print")) << "no Print... in the book window's File menu";
  TickShows(company, "cAddrBookPrint_btn_markedEntries", "CAddrBookPrint", "tour_print_toggle_marked_entries");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickWidget(company, "btn_cancel", "CAddrBookPrint"));
  ASSERT_TRUE(Gone(company, "btn_cancel", "CAddrBookPrint")) << "the print dialog stayed";

  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_exportData")) << "no Export Data... in the File menu";
  ASSERT_TRUE(ClickWidget(main, "btn_Ok", "Export")) << "no chooser";
  ASSERT_TRUE(WaitMapped(main, "btn_ok", "CExport").mapped) << "no export dialog";
  // a first export exports all entries
  TickShows(main, "btn_DateRange", "CExport", "tour_print_toggle_export");
  if (HasFatalFailure()) return;
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace

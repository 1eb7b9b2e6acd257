/* A new user's first hour: File > Print in the window of demo's contacts,
** OK: the print-to-file dialog offers the book's name as it reads, its
** blank kept, and OK prints to "Demo's contacts.ps". */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/prints_in_own_folder.h"

#include <filesystem>

namespace {

using e2e::Shot;

using PrintFileName = e2e::PrintsInOwnFolder<e2e::FirstHourFixture>;

TEST_F(PrintFileName, TheFileOfABooksPrintIsNamedAsTheBookReads)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window contacts = OpenBook(1, "Demo's contacts");
  ASSERT_NE(contacts, 0u) << "no window of demo's contacts; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(FromMenu(contacts, "File", "", "cmd_print")) << "no Print... in the book window's File menu";
  ASSERT_TRUE(ClickWidget(contacts, "btn_ok", "CAddrBookPrint")) << "no print dialog";
  ASSERT_TRUE(WaitLaidOut(contacts, "btn_ok", "CPrintToFile").mapped) << "no print-to-file dialog";
  hvtest::WaitUntilSettled(dpy, contacts);
  Shot(dpy, "tour_print_file_name_offered");
  ASSERT_TRUE(ClickWidget(contacts, "btn_ok", "CPrintToFile"));
  const std::string written = WaitPrinted(contacts);
  ASSERT_FALSE(written.empty()) << "no PostScript file in " << cwd;
  EXPECT_EQ(std::filesystem::path(written).filename().string(), "Demo's contacts.ps");
  ASSERT_FALSE(child.Exited()) << "printing ended hvcal";
}

}  // namespace

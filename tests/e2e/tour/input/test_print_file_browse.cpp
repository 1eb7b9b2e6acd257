/* A new user's first hour: File > Print, Setup, New (a configuration of the
** user's own), To File, OK; the Print dialog's OK asks for the file in
** "Select File", whose Browse... opens the file selection dialog; the file
** chosen there fills the field, and OK prints into it. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <unistd.h>

namespace {

using e2e::Geometry;
using e2e::Shot;

template <class Fixture>
class PrintFileBrowse : public Fixture {
protected:
  /* The name prompt's text replaced by text, OK. */
  bool Answer(const char *text)
  {
    const Geometry field = this->WaitMapped(this->main, "text", "CAskForText");
    if (!field.mapped) return false;
    hvtest::WaitUntilSettled(this->dpy, this->main);
    this->ClickAt(field.x + field.width - 5, field.y + field.height / 2);
    this->Key(XK_End);
    for (int i = 0; i < 12; i++) this->Key(XK_BackSpace);
    hvtest::TypeKeys(this->dpy, text);
    return this->ClickWidget(this->main, "btn_ok", "CAskForText") &&
           this->Gone(this->main, "btn_ok", "CAskForText");
  }
  void BrowseForThePrintFile(const char *shotPrefix)
  {
    this->SignIn();
    if (this->HasFatalFailure()) return;
    Window main = this->main;
    Display *dpy = this->dpy;
    ASSERT_TRUE(this->FromMenu(main, "File", "", "cmd_print")) << "no Print... in the File menu";
    ASSERT_TRUE(this->ClickWidget(main, "btn_setup", "CAgendaPrint")) << "no Setup...";
    ASSERT_TRUE(this->ClickWidget(main, "btn_new", "CPrinterSetup")) << "no Printer Setup";
    ASSERT_TRUE(Answer("to a file")) << "no name prompt";
    ASSERT_TRUE(this->ClickWidget(main, "togFile", "CPrinterSetup"));
    ASSERT_TRUE(this->ClickWidget(main, "btn_ok", "CPrinterSetup"));
    ASSERT_TRUE(this->Gone(main, "btn_ok", "CPrinterSetup")) << "Printer Setup stayed";
    ASSERT_TRUE(this->ClickWidget(main, "btn_ok", "CAgendaPrint"));
    ASSERT_TRUE(this->WaitMapped(main, "text", "fileNameSelect").mapped) << "no Select File";
    hvtest::WaitUntilSettled(dpy, main);

    ASSERT_TRUE(this->ClickWidget(main, "btn_browse", "fileNameSelect")) << "no Browse...";
    const Geometry files = this->WaitMapped(main, "ItemsListSW", "CFileSelectDialog");
    hvtest::WaitUntilSettled(dpy, main);
    Shot(dpy, (std::string(shotPrefix) + "_browse").c_str());
    ASSERT_TRUE(files.mapped) << "Browse... opened no file selection; windows " << hvtest::TopLevelTitles(dpy);

    e2e::TypedDir typed{"/tmp/hvbrowse"};   // a name the keys type
    const std::string file = typed.path + "/day.ps";
    ASSERT_TRUE(this->TypeFileName(main, file));
    ASSERT_TRUE(this->Gone(main, "ItemsListSW", "CFileSelectDialog")) << "the file selection stayed";
    hvtest::WaitUntilSettled(dpy, main);
    Shot(dpy, (std::string(shotPrefix) + "_chosen").c_str());
    ASSERT_TRUE(this->ClickWidget(main, "btn_ok", "CPrintToFile"));
    EXPECT_TRUE(hvtest::WaitFor([&] { return e2e::SeedText(file).find("%%Trailer") != std::string::npos; }, 30))
        << "nothing printed into the file chosen through Browse...";
    if (this->WaitMapped(main, "btn_ok", "CPrintStatus").mapped) this->ClickWidget(main, "btn_ok", "CPrintStatus");
    ASSERT_FALSE(this->child.Exited()) << "hvcal ended with status " << this->child.status;
  }
};

using PrintBrowse = PrintFileBrowse<e2e::FirstHourFixture>;
using PrintBrowseUnderTwm = PrintFileBrowse<e2e::UnderTwm<e2e::FirstHourFixture>>;

TEST_F(PrintBrowse, BrowseInSelectFileOpensTheFileSelection) { BrowseForThePrintFile("tour_print_file_browse"); }

TEST_F(PrintBrowseUnderTwm, BrowseInSelectFileOpensTheFileSelection)
{
  BrowseForThePrintFile("tour_print_file_browse_twm");
}

}  // namespace

/* A new user's first hour: File > Print, Daily, Preview, then OK to a
** file. The daily page's small month calendars show in the preview as on
** paper: as many months side by side, each its own grey title band, on
** a screen whose preview fits the sheet small (its X fonts come larger
** than the sheet's for every glyph to show). The months are read from
** the print, so the test holds on any date. */
#include "e2e/prints_in_own_folder.h"
#include "e2e/tour/first_hour_fixture.h"

#include <regex>

namespace {

using e2e::Geometry;
using e2e::Shot;

class DailyPreviewCalendars : public e2e::PrintsInOwnFolder<e2e::FirstHourFixture> {
protected:
  DailyPreviewCalendars() { screen = "1024x768x24"; }
  /* The most grey82 title bands that start in the right half of the
  ** picture on one of its rows: the month titles of the calendars beside
  ** each other in the right column. A band is a run of pixels between
  ** white ones (the text on it included) holding 8 or more of grey82. */
  int MonthBandsSideBySide(const Geometry &picture)
  {
    const std::vector<unsigned long> p = Pixels(picture);
    int most = 0;
    for (int y = 0; y < picture.height; y++) {
      int bands = 0, grey = 0, start = -1;
      for (int x = 0; x <= picture.width; x++) {
        const unsigned long c = x < picture.width ? p[(size_t)(y * picture.width + x)] & 0xffffff : 0xffffff;
        if (c != 0xffffff) {
          if (start < 0) start = x, grey = 0;
          grey += c == 0xd1d1d1;
        } else {
          if (start > picture.width / 2 && grey >= 8) bands++;
          start = -1;
        }
      }
      most = std::max(most, bands);
    }
    return most;
  }
};

TEST_F(DailyPreviewCalendars, ThePreviewShowsTheMonthsThePrintShows)
{
  SignIn();
  if (HasFatalFailure()) return;
  // from the day view the print dialog has Daily ticked, today's page
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_print")) << "no Print... in the File menu";
  ASSERT_TRUE(WaitMapped(main, "tbDaily1", "CAgendaPrint").mapped) << "no print dialog";
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_TRUE(ClickWidget(main, "btn_preview", "CAgendaPrint"));
  ASSERT_TRUE(WaitMapped(main, "drawPreview", "CPrintPreview").mapped) << "no preview window";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_daily_preview");
  const int shown = MonthBandsSideBySide(editres->GeometryOf(Find(main, "drawPreview", "CPrintPreview")));
  ASSERT_TRUE(ClickWidget(main, "butClose", "CPrintPreview"));
  ASSERT_TRUE(Gone(main, "drawPreview", "CPrintPreview")) << "the preview stayed";

  // the same page into a file: its month titles
  const std::string written = PrintAgendaToFile(main);
  ASSERT_FALSE(written.empty()) << "no PostScript file in " << cwd;
  const std::string text = e2e::RenderedText(written);
  const std::regex month("(January|February|March|April|May|June|July|August|September|October|November|December)"
                         " [0-9]{4}");
  const int printed = (int)std::distance(std::sregex_iterator(text.begin(), text.end(), month), std::sregex_iterator());
  ASSERT_GE(printed, 2) << "the print's calendars:\n" << text;
  EXPECT_EQ(shown, printed) << "months side by side in the preview; printed:\n" << text;
  ASSERT_FALSE(child.Exited()) << "printing ended hvcal";
}

}  // namespace

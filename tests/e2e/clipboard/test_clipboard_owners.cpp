/* Another program holds the clipboard while demo works under twm: text
** copied in a terminal, calendar text, an owner that answers only after the
** screen's windows were exposed, one that never answers, one gone after
** taking the clipboard, a Motif program keeping the clipboard's lock and one
** that ended holding it. hvcal signs in, shows its views, posts its Edit
** menu, goes off line and on line again from different views and opens
** another agenda window: it never ends on the way, every window comes whole,
** Paste is offered only for calendar text that came (never in alice's
** agenda, which demo only views), and File > Exit ends it
** with its own status (with HV_MEMCHECK set, under memcheck, whose error is
** another status). */
// The fixture first: its server records come before the X headers.
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/clipboard/clip_owner.h"
#include "e2e/tour/under_twm.h"

#include <sys/wait.h>

namespace {

using e2e::ClipOwner;
using e2e::Geometry;
using e2e::Shot;

const char kTerminalText[] = "copied in a terminal";
const char kCalendarText[] =
    "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VEVENT\r\nSUMMARY:From the terminal\r\n"
    "DTSTART:20310105T100000Z\r\nDTEND:20310105T110000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

/* One road: the owner's way and text, the views gone off line and on line
** from, whether hvcal asks it and whether its Paste is offered. */
struct Road {
  const char *way;
  const char *text;
  const char *offFrom;   // the main tool bar's view button
  const char *onFrom;
  bool asked;
  bool paste;
};

class ClipboardOwners : public e2e::UnderTwm<e2e::FirstHourFixture>, public ::testing::WithParamInterface<Road> {
protected:
  void SetUp() override
  {
    UnderTwm::SetUp();
    if (const char *memcheck = getenv("HV_MEMCHECK")) child.wrapper = memcheck;
  }
  int PasteOffered(Window shell) { return OfferedWhen(GetParam().paste ? 1 : 0, shell, "Edit", "", "cmd_paste"); }
  /* The view of the main tool bar's button shown in the agenda window. */
  void ShowView(const char *button)
  {
    ASSERT_TRUE(ClickWidget(main, button, "MainToolbar")) << "no " << button << " in the tool bar";
    const std::string view = std::string("C") + std::string(button).substr(0, std::string(button).size() - 4) + "View";
    ASSERT_TRUE(WaitMapped(main, view).mapped) << "no " << view << "; windows " << hvtest::TopLevelTitles(dpy);
    hvtest::WaitUntilSettled(dpy, main);
  }
};

TEST_P(ClipboardOwners, HvcalGoesOffAndOnLineAndOpensWindowsWhateverTheOwnerDoes)
{
  const Road road = GetParam();
  const std::string shot = std::string("clipboard_") + road.way;
  ClipOwner owner(display, road.way, road.text, dir.path + "/owner.log");
  ASSERT_TRUE(owner.Ready()) << "the owner did not take the clipboard";

  // signed in with the clipboard held: the agenda window comes whole
  SignIn();
  if (HasFatalFailure()) return;
  std::vector<unsigned long> online;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !(online = Indicator()).empty(); }, 30)) << "no connection indicator";
  ASSERT_NO_FATAL_FAILURE(ShowView(road.offFrom));
  EXPECT_EQ(PasteOffered(main), road.paste ? 1 : 0) << "Paste in the " << road.offFrom;
  ASSERT_FALSE(child.Exited()) << "hvcal ended on the Edit menu with status " << child.status;

  // off line: the windows closed and made again while the clipboard is asked
  GoOffLineWithDownload(online, (shot + "_download_offer").c_str());
  if (HasFatalFailure()) return;
  hvtest::WaitUntilSettled(dpy, main);
  EXPECT_EQ(PasteOffered(main), road.paste ? 1 : 0) << "Paste off line";
  ASSERT_NO_FATAL_FAILURE(ShowView(road.onFrom));
  Shot(dpy, (shot + "_off_line").c_str());

  // on line again from another view
  ASSERT_NO_FATAL_FAILURE(GoOnLine(online));
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  EXPECT_EQ(PasteOffered(main), road.paste ? 1 : 0) << "Paste on line again";

  // another agenda window, and its Edit menu
  const Window alice = OpenAgendaOf("alice");
  ASSERT_NE(alice, 0u) << (Shot(dpy, (shot + "_no_new_window").c_str()), "no agenda window of alice's; windows ")
                       << hvtest::TopLevelTitles(dpy);
  // demo only views alice's agenda: it takes no entries
  EXPECT_EQ(OfferedWhen(0, alice, "Edit", "", "cmd_paste"), 0) << "Paste in alice's agenda";
  Shot(dpy, (shot + "_new_window").c_str());
  if (road.asked) {
    EXPECT_GT(owner.Asked(), 0u) << "hvcal never asked the owner";
  }

  ExitHvcal();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "hvcal's status " << child.status;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClipboardOwners,
    ::testing::Values(Road{"answers", kTerminalText, "MonthView", "DayView", true, false},
                      Road{"answers", kCalendarText, "WeekView", "MonthView", true, true},
                      Road{"slowly", kCalendarText, "MonthView", "WeekView", true, true},
                      Road{"never", kTerminalText, "MonthView", "DayView", true, false},
                      Road{"gone", kTerminalText, "DayView", "MonthView", false, false},
                      Road{"locked", "", "MonthView", "WeekView", false, false},
                      Road{"stale", "", "WeekView", "DayView", false, false}),
    [](const ::testing::TestParamInfo<Road> &info) {
      std::string name = info.param.way;
      name[0] = (char)toupper(name[0]);
      return name + (info.param.paste ? "Calendar" : "") + "From" + info.param.offFrom;
    });

}  // namespace

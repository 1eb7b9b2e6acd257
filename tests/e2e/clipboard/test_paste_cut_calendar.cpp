/* A calendar copied from another program and cut off before its END line
** (a phone's export whose last lines the copy left out), pasted with
** Edit > Paste in hvcal's agenda window under twm: Paste is offered, the
** whole entry comes in on the server, and the warning names the entry the
** text cuts off, with its line. */
// The fixture first: its server records come before the X headers.
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/alert_text.h"
#include "e2e/clipboard/clip_owner.h"
#include "e2e/tour/under_twm.h"

namespace {

using e2e::ClipOwner;
using e2e::Shot;

const char kCutCalendar[] =
    "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nPRODID:-//Phone//Calendar 3//EN\r\n"
    "BEGIN:VEVENT\r\nSUMMARY:Pasted dentist\r\nDTSTART:20310106T090000Z\r\nDTEND:20310106T093000Z\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nSUMMARY:Pasted lunch\r\nDTSTART:20310107T120000Z\r\n";

class PasteCutCalendar : public e2e::UnderTwm<e2e::FirstHourFixture> {
protected:
  void SetUp() override
  {
    UnderTwm::SetUp();
    if (const char *memcheck = getenv("HV_MEMCHECK")) child.wrapper = memcheck;
  }
};

TEST_F(PasteCutCalendar, ItsWholeEntriesComeInAndTheCutOneIsNamed)
{
  ClipOwner owner(display, "answers", kCutCalendar, dir.path + "/owner.log");
  ASSERT_TRUE(owner.Ready()) << "the owner did not take the clipboard";
  SignIn();
  if (HasFatalFailure()) return;
  EXPECT_EQ(OfferedWhen(1, main, "Edit", "", "cmd_paste"), 1) << "Paste is not offered for the cut calendar";
  ASSERT_TRUE(FromMenu(main, "Edit", "", "cmd_paste")) << "no Paste in the Edit menu";

  // the warning: the cut entry named, with its line and the text's last
  ASSERT_TRUE(WaitMapped(main, "data_message", "CAlert").mapped)
      << "no warning of the entry cut off; windows " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, "clipboard_paste_cut_calendar");
  const std::string told = e2e::AlertTextAt(
      dpy, [&] { return editres->GeometryOf(e2e::FindWidget(*editres, main, "data_message", "CAlert")); });
  EXPECT_NE(told.find("1 entry of the file was not imported:"), std::string::npos) << told;
  EXPECT_NE(told.find("line 9: the file ends before the END line of this entry, which is left out: VEVENT "
                      "\"Pasted lunch\" (the file ends at line 11)"),
            std::string::npos)
      << told;
  ASSERT_TRUE(ClickWidget(main, "btn1", "CAlert"));
  EXPECT_TRUE(Gone(main, "btn1", "CAlert")) << "the warning stayed";

  // on the server: the whole entry at its time, the cut one not
  struct tm t = {};
  t.tm_year = 131, t.tm_mon = 0, t.tm_mday = 6, t.tm_hour = 9;
  const U32 dentist = static_cast<U32>((timegm(&t) - 662688000) / 60);
  EXPECT_EQ(ServerStart("Pasted dentist"), dentist);
  const e2e::Agenda agenda = e2e::ReadAgenda(*server, 300, "demo");
  EXPECT_EQ(agenda.titles.count("Pasted dentist"), 1u);
  EXPECT_EQ(agenda.titles.count("Pasted lunch"), 0u);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace

/* A new user's first hour at the keyboard: in a new meeting's window, the
** Attendees tab clicked, Tab reaches the Name field (a name typed there and
** Return add the attendee), Tab goes on to the attendee list (Down chooses
** its first row: Delete comes on), to Check Conflicts and Delete, and
** Shift+Tab goes back the same way to the Name field, where the next
** attendee is added. Each step is read from the screen: the attendees'
** rows in the list, Delete drawn black or greyed. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

namespace attendee_keys_tests {

using e2e::Geometry;
using e2e::Shot;

class AttendeeKeys : public e2e::UnderTwm<e2e::FirstHourFixture> {
protected:
  Window event = 0;
  /* Whether the attendee's row shows in the list within the seconds. */
  bool Listed(const char *name, int seconds = 20)
  {
    return hvtest::WaitFor([&] {
      const Geometry list = WaitMapped(event, "list_people", "tab_attendee");
      return list.mapped && Shows(list, e2e::kRowFont, name);
    }, seconds);
  }
  /* Whether Delete is drawn sensitive (black; greyed, it is etched in
  ** greys), read until it is what is expected (or the last reading). */
  bool DeleteOn(bool expected)
  {
    bool on = !expected;
    hvtest::WaitFor([&] {
      const Geometry g = WaitMapped(event, "btn_delete", "tab_attendee");
      Geometry label = g;
      label.x += 6, label.y += 6, label.width -= 12, label.height -= 12;
      int black = 0;
      for (unsigned long c : Pixels(label))
        black += ((c >> 16) & 0xff) < 0x30 && ((c >> 8) & 0xff) < 0x30 && (c & 0xff) < 0x30;
      on = black > 0;
      return on == expected;
    }, 10);
    return on;
  }
  void Keys(KeySym key, int times, bool shift = false)
  {
    for (int i = 0; i < times; i++) {
      if (shift) Chord({XK_Shift_L}, key);
      else Key(key);
      hvtest::WaitUntilSettled(dpy, event);
    }
  }
};

TEST_F(AttendeeKeys, TabReachesTheNameAndTheListShiftTabComesBack)
{
  SignIn();
  if (HasFatalFailure()) return;
  event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no event window";
  const Geometry tabs = WaitMapped(event, "tabstack_options");
  ASSERT_TRUE(tabs.mapped);
  // the Attendees tab, then the keys alone
  ClickAt(tabs.x + 30, tabs.y + 12);
  hvtest::WaitUntilSettled(dpy, event);
  ASSERT_TRUE(Listed("User, Demo")) << (Shot(dpy, "tour_attendee_keys_no_list"), "no attendee list");
  ASSERT_FALSE(DeleteOn(false)) << "Delete is on with no row chosen";

  Keys(XK_Tab, 1);
  TypeText("alice");
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "tour_attendee_keys_name_typed");
  Key(XK_Return);
  EXPECT_TRUE(Listed("Liddell, Alice")) << (Shot(dpy, "tour_attendee_keys_not_added"),
                                            "Tab from the Attendees tab did not reach the Name field");
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "tour_attendee_keys_added");

  // on past the name's buttons to the list: Down chooses a row
  Keys(XK_Tab, 2);
  Key(XK_Down);
  EXPECT_TRUE(DeleteOn(true)) << (Shot(dpy, "tour_attendee_keys_no_row"), "Tab did not reach the attendee list");
  Shot(dpy, "tour_attendee_keys_row_chosen");

  // Check Conflicts and Delete, then back: Delete, Check Conflicts, the
  // list, the name's buttons, the Name field
  Keys(XK_Tab, 2);
  Keys(XK_Tab, 4, true);
  TypeText("Builder");
  hvtest::WaitUntilSettled(dpy, event);
  Key(XK_Return);
  EXPECT_TRUE(Listed("Builder, Bob")) << (Shot(dpy, "tour_attendee_keys_not_back"),
                                          "Shift+Tab did not come back to the Name field");
  EXPECT_TRUE(Listed("Liddell, Alice", 1)) << "the first attendee left the list";
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "tour_attendee_keys_back");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace attendee_keys_tests

/* A new user's first hour at the keyboard: the in-tray opened from the
** File menu under a window manager, the pointer on its status line, Tab
** brings the focus into the tree; the first Down chooses its first row,
** Up and Down move the selection row by row, Return opens a folder row
** and opens an invitation's row in its reply window. The selection is
** read from the screen: a chosen row is drawn light on dark across the
** tree. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <string>
#include <vector>

namespace intray_keys_tests {

using e2e::Geometry;
using e2e::Shot;


class IntrayKeys : public e2e::UnderTwm<e2e::FirstHourFixture> {
protected:
  Geometry tree;
  /* The rows of the tree, by their texts as the in-tray first shows them. */
  struct Row {
    const char *text;
    bool folder;
    Geometry place;
  };
  std::vector<Row> rows = {{"User, Demo", true, {}},
                           {"New Entries", true, {}},
                           {"Budget check", false, {}},
                           {"Release retrospective", false, {}},
                           {"Interview: new tester", false, {}},
                           {"Entries you've accepted", true, {}},
                           {"Entries you've sent out", true, {}},
                           {"Entries you've refused", true, {}}};

  /* Whether the row is drawn chosen: dark over most of the tree's width. */
  bool Chosen(const Geometry &row)
  {
    Geometry band = tree;
    band.y = row.y + row.height / 2, band.height = 1;
    band.x += 4, band.width -= 24;   // inside the frame, left of the scroll bar
    int dark = 0;
    const std::vector<unsigned long> p = Pixels(band);
    for (unsigned long c : p) dark += e2e::Dark(c);
    return !p.empty() && dark * 2 > (int)p.size();
  }
  /* The rows drawn chosen, by their texts. */
  std::string ChosenRows()
  {
    std::string chosen;
    for (const Row &r : rows)
      if (Chosen(r.place)) chosen += std::string(chosen.empty() ? "" : ", ") + r.text;
    return chosen;
  }
  /* The key pressed, then the rows drawn chosen once they are what is
  ** expected (or the last ones read). */
  std::string After(KeySym key, const std::string &expected, Window shell)
  {
    Key(key);
    std::string chosen;
    hvtest::WaitFor([&] { return (chosen = ChosenRows()) == expected; }, 10);
    hvtest::WaitUntilSettled(dpy, shell);
    return chosen;
  }
};

TEST_F(IntrayKeys, TabBringsTheFocusUpAndDownMoveReturnOpens)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window intray = OpenInTray();
  ASSERT_NE(intray, 0u) << "no in-tray";
  tree = WaitMapped(intray, "IntrayTree");
  ASSERT_TRUE(tree.mapped);
  for (Row &r : rows) {
    ASSERT_TRUE(hvtest::WaitFor([&] {
      return (r.place = PlaceOfText(tree, r.folder ? e2e::kFolderFont : e2e::kRowFont, r.text)).mapped;
    }, 20)) << (Shot(dpy, "tour_intray_keys_rows"), "no row ") << r.text;
  }
  ASSERT_EQ(ChosenRows(), "") << "a row is chosen at first";
  // the pointer on the in-tray's status line, below the tree: the window
  // manager gives the window the focus, the keys go where it is
  XTestFakeMotionEvent(dpy, -1, tree.x + 100, tree.y + tree.height + 8, 0);
  XSync(dpy, False);
  hvtest::WaitUntilSettled(dpy, intray);
  Key(XK_Tab);
  hvtest::WaitUntilSettled(dpy, intray);
  Shot(dpy, "tour_intray_keys_tab");

  // row by row, down and up; the first Down chooses the first row
  const struct Step {
    KeySym key;
    const char *chosen;
  } steps[] = {
      {XK_Down, "User, Demo"},
      {XK_Down, "New Entries"},
      {XK_Down, "Budget check"},
      {XK_Down, "Release retrospective"},
      {XK_Up, "Budget check"},
      {XK_Down, "Release retrospective"},
      {XK_Down, "Interview: new tester"},
      {XK_Down, "Entries you've accepted"},
      {XK_Down, "Entries you've sent out"},
  };
  for (const Step &s : steps) {
    EXPECT_EQ(After(s.key, s.chosen, intray), s.chosen) << "after " << XKeysymToString(s.key);
    if (&s == steps) Shot(dpy, "tour_intray_keys_first_down");
  }
  Shot(dpy, "tour_intray_keys_moved");

  // Return on a folder's row opens it: the rows below move down
  const Row &refused = rows.back();
  Key(XK_Return);
  Geometry now;
  EXPECT_TRUE(hvtest::WaitFor([&] {
    now = PlaceOfText(tree, e2e::kFolderFont, refused.text);
    return now.mapped && now.y > refused.place.y;
  }, 20)) << (Shot(dpy, "tour_intray_keys_not_opened"), "the sent-out folder did not open");
  hvtest::WaitUntilSettled(dpy, intray);
  Shot(dpy, "tour_intray_keys_folder_opened");

  // back up to the invitation; Return opens its reply window
  for (const char *chosen : {"Entries you've accepted", "Interview: new tester", "Release retrospective",
                             "Budget check"})
    EXPECT_EQ(After(XK_Up, chosen, intray), chosen);
  Key(XK_Return);
  Window reply = 0;
  EXPECT_TRUE(hvtest::WaitFor([&] { return (reply = hvtest::FindTopLevel(dpy, "RE: Budget check")) != 0; }, 30))
      << "no reply window: " << hvtest::TopLevelTitles(dpy);
  if (reply) hvtest::WaitUntilSettled(dpy, reply);
  Shot(dpy, "tour_intray_keys_opened");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace intray_keys_tests

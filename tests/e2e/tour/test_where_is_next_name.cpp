/* A new user's first hour: Options > Where Is..., a name typed and
** Return: the person found, the name the field then shows is selected, so
** the next name typed replaces it and is found in turn. */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

class WhereIsNextName : public e2e::FirstHourFixture {
protected:
  /* The list's pixels once they changed from before and two reads agree. */
  bool ListChanged(const std::vector<unsigned long> &before)
  {
    std::vector<unsigned long> last;
    return hvtest::WaitFor([&] {
      const std::vector<unsigned long> now = Pixels(WaitMapped(main, "grid", "CWhereIs.CWhereIs"));
      const bool settled = now != before && now == last;
      last = now;
      return settled;
    }, 30);
  }
};

TEST_F(WhereIsNextName, TheFoundNameIsSelectedAndTheNextNameReplacesIt)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "Options", "", "cmd_whereIs")) << "no Where Is... in the Options menu";
  const Geometry list = WaitLaidOut(main, "grid", "CWhereIs.CWhereIs");
  ASSERT_TRUE(list.mapped) << "no Locate a Person dialog";
  ASSERT_TRUE(TypeInto(main, "nc_edit_name", "CWhereIs", "alice")) << "no name field";
  std::vector<unsigned long> before = Pixels(list);
  Key(XK_Return);
  ASSERT_TRUE(ListChanged(before)) << "alice was not listed";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_where_is_found");

  // the next name typed at once, as a person goes on
  before = Pixels(WaitMapped(main, "grid", "CWhereIs.CWhereIs"));
  TypeText("Builder");
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_where_is_next_typed");
  Key(XK_Return);
  ASSERT_TRUE(ListChanged(before)) << "nothing listed";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_where_is_next_found");
  const bool refused = editres->GeometryOf(Find(main, "data_message", "CAlert")).mapped;
  EXPECT_FALSE(refused) << "the name was refused";
  if (refused) ClickWidget(main, "btn1", "CAlert");
  // the field shows the name of the person found now
  EXPECT_EQ(FieldText(main, "nc_edit_name", "CWhereIs"), "Bob Builder");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace

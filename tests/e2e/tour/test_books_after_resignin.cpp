/* The address books across going on line again when the server asks for
** the password again, under twm: demo downloads and goes off line, his
** password is changed on the server meanwhile; Go On-line asks for the new
** one, which does not open the store the download wrote. The books'
** password is asked then: given, every item of File > Address Book offered
** before is offered after the switch; refused, the user is told in words
** that the books stay closed. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"
#include "e2e/alert_text.h"

#include <map>

namespace books_after_resignin {

using e2e::Shot;

const char *const kBookItems[] = {"cmd_openAddressBook", "cmd_newAddressBook", "cmd_editAddressBook",
                                  "cmd_deleteAddressBook"};

/* demo's password on the server changed through a session of the test's own. */
bool ChangeDemosPassword(const hvtest::CalServerNode &server, const char *from, const char *to)
{
  BaseAccess *ba = nullptr;
  U16 node = 12;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
    return false;
  const OVIAPI_xItemId demo = {300, 12};
  const bool changed =
      SchedBaseOpenForItem(ba, &demo, from, 0) == 0 && ItemPassWordChange(ba, 0, &demo, from, to) == 0;
  SchedBaseClose(&ba);
  return changed;
}

class BooksAfterReSignIn : public e2e::UnderTwm<e2e::FirstHourFixture> {
protected:
  std::vector<unsigned long> online;

  /* Each item of File > Address Book offered (1), greyed (0), not read (-1). */
  std::map<std::string, int> BookItems(int expected)
  {
    std::map<std::string, int> offered;
    for (const char *item : kBookItems) offered[item] = OfferedWhen(expected, main, "File", "Address Book", item, 20);
    return offered;
  }
  /* The password typed into the re-sign-in dialog (titled by the user),
  ** then the button pressed; false when the field is not there. */
  bool Answer(Window dialog, const char *password, const char *button)
  {
    hvtest::WaitUntilSettled(dpy, dialog);
    const e2e::Geometry field = WaitMapped(dialog, "edit_password");
    if (!field.mapped) return false;
    ClickAt(field.x + field.width / 2, field.y + field.height / 2);
    hvtest::TypeKeys(dpy, password);
    return ClickWidget(dialog, button);
  }
  /* Signed in, File > Go Off-line with the download, the password changed
  ** on the server, File > Go On-line with the new one: the dialog that asks
  ** for the books' password then, settled (0 when none comes). */
  Window GoOnLineWithANewPassword()
  {
    const Window signIn = StartDemo();
    EXPECT_NE(signIn, 0u) << "no sign-in dialog";
    if (signIn == 0) return 0;
    hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
    EXPECT_TRUE(FindMain()) << "no agenda window: " << hvtest::TopLevelTitles(dpy);
    hvtest::WaitUntilSettled(dpy, main);
    EXPECT_TRUE(hvtest::WaitFor([&] { return !(online = Indicator()).empty(); }, 30)) << "no connection indicator";
    for (const auto &item : BookItems(1)) EXPECT_EQ(item.second, 1) << item.first << " not offered at sign-in";
    GoOffLineWithDownload(online, "tour_books_resignin_download");
    if (HasFailure()) return 0;
    hvtest::WaitUntilSettled(dpy, main);
    EXPECT_TRUE(ChangeDemosPassword(*server, "demo", "demo2"));
    EXPECT_TRUE(FromMenu(main, "File", "", "cmd_workOffline")) << "no Go On-line in the File menu";
    Window server = 0;
    EXPECT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (server = hvtest::FindTopLevel(dpy, "demo")) != 0; }, 60))
        << "no re-sign-in; windows " << hvtest::TopLevelTitles(dpy);
    if (server == 0) return 0;
    Shot(dpy, "tour_books_resignin_server");
    EXPECT_TRUE(Answer(server, "demo2", "btn_ok")) << "no password field";
    Window books = 0;
    EXPECT_TRUE(hvtest::WaitFor([&] {
      const Window now = hvtest::FindTopLevel(dpy, "demo");
      return child.Exited() || (now != 0 && now != server && (books = now) != 0);
    }, 60)) << (Shot(dpy, "tour_books_resignin_never"), "the books' password not asked; windows ")
            << hvtest::TopLevelTitles(dpy);
    if (books) hvtest::WaitUntilSettled(dpy, books);
    return books;
  }
  /* On line again with the agenda window made anew. */
  bool BackOnLine()
  {
    return hvtest::WaitFor([&] { return child.Exited() || (FindMainNow() && Indicator() == online); }, 60) &&
           !child.Exited();
  }
};

TEST_F(BooksAfterReSignIn, TheBooksPasswordGivenAfterTheNewOneKeepsTheAddressBookItemsOffered)
{
  const Window books = GoOnLineWithANewPassword();
  ASSERT_NE(books, 0u);
  Shot(dpy, "tour_books_resignin_store");
  ASSERT_TRUE(Answer(books, "demo", "btn_ok"));
  ASSERT_TRUE(BackOnLine()) << "never on line; windows " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, main);
  for (const auto &item : BookItems(1)) EXPECT_EQ(item.second, 1) << item.first << " greyed after the switch";
  Shot(dpy, "tour_books_after_resignin");
  EXPECT_TRUE(twm->Running()) << "twm ended";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(BooksAfterReSignIn, TheBooksPasswordRefusedIsToldInWords)
{
  const Window books = GoOnLineWithANewPassword();
  ASSERT_NE(books, 0u);
  ASSERT_TRUE(Answer(books, "", "btn_cancel"));
  Window alert = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (alert = hvtest::FindTopLevel(dpy, "Error")) != 0; }, 30))
      << "not told; windows " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, alert);
  Shot(dpy, "tour_books_resignin_refused");
  const std::string text =
      e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(Find(alert, "data_message", "CAlert")); });
  EXPECT_NE(text.find("The address books could not be opened again"), std::string::npos) << text;
  ASSERT_TRUE(ClickWidget(alert, "btn1", "CAlert"));
  ASSERT_TRUE(BackOnLine()) << "never on line; windows " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, main);
  for (const auto &item : BookItems(0)) EXPECT_EQ(item.second, 0) << item.first << " offered without the books";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace books_after_resignin

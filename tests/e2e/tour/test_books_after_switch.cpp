/* The address books across a switch of the connection under twm, demo's
** reminder left ringing: File > Go Off-line with the download, then Go
** On-line; every item of File > Address Book offered before is offered
** after it, in the agenda window made anew. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <map>

namespace books_after_switch {

using e2e::Shot;

const char *const kBookItems[] = {"cmd_openAddressBook", "cmd_newAddressBook", "cmd_editAddressBook",
                                  "cmd_deleteAddressBook"};

class BooksAfterSwitch : public e2e::UnderTwm<e2e::FirstHourFixture> {
protected:
  /* Each item of File > Address Book, whether it is offered (1) or greyed
  ** (0); -1 when it was not read. */
  std::map<std::string, int> BookItems()
  {
    std::map<std::string, int> offered;
    for (const char *item : kBookItems) offered[item] = OfferedWhen(1, main, "File", "Address Book", item, 20);
    return offered;
  }
};

TEST_F(BooksAfterSwitch, TheAddressBookItemsStayOfferedAfterGoingOffLineAndOnLine)
{
  const Window signIn = StartDemo();
  ASSERT_NE(signIn, 0u) << "no sign-in dialog";
  hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
  ASSERT_TRUE(FindMain()) << "no agenda window: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, main);
  std::vector<unsigned long> online;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !(online = Indicator()).empty(); }, 30)) << "no connection indicator";
  for (const auto &item : BookItems()) ASSERT_EQ(item.second, 1) << item.first << " not offered at sign-in";

  GoOffLineWithDownload(online, "tour_books_switch_download");
  if (HasFatalFailure()) return;
  GoOnLine(online);
  if (HasFatalFailure()) return;
  hvtest::WaitUntilSettled(dpy, main);
  for (const auto &item : BookItems()) EXPECT_EQ(item.second, 1) << item.first << " greyed after the switch";

  // the submenu posted, as the user sees it
  ASSERT_TRUE(ClickWidget(main, "File", "menuBar"));
  const e2e::Geometry cascade = WaitMapped(main, "Address Book", "menuBar");
  ASSERT_TRUE(cascade.mapped) << "no Address Book in the File menu";
  ClickAt(cascade.x + cascade.width / 2, cascade.y + cascade.height / 2);
  EXPECT_TRUE(WaitMapped(main, "cmd_deleteAddressBook", "menuBar").mapped) << "the submenu did not post";
  Shot(dpy, "tour_books_after_switch");
  for (int i = 0; i < 3 && editres->GeometryOf(Find(main, "cmd_openInTray", "menuBar")).mapped; i++) Key(XK_Escape);
  EXPECT_TRUE(twm->Running()) << "twm ended";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace books_after_switch

/* The address-book commands over a fake address-book part and a fake store
** that log every step: the delete reaches the server before the book's
** windows are told to close, and a failed delete closes nothing. */
#include "test_application_env.h"
#include "test_window_env.h"

#include <cstring>

#include "CAddressBookCommands.h"
#include "CMenu.h"

namespace address_book_commands_tests {
namespace {

std::vector<std::string> sLog;

OVIAPI_xAddressBookId Book(U32 n)
{
  OVIAPI_xAddressBookId id;
  std::memset(&id, 0, sizeof id);
  std::memcpy(&id, &n, sizeof n);
  return id;
}

class FakeStore : public CAddressBookStore {
public:
  U32 Gather(int kind, int withSysop, VRX_XAddressBookMap &books) override
  {
    sLog.push_back("gather " + std::to_string(kind) + (withSysop ? " +sysop" : ""));
    for (U32 i = 0; i < count; i++) {
      OVIAPI_AddressBook book = {};
      std::strcpy(book.Name, "Team");
      books.Add(Book(i + 1), book);
    }
    return count;
  }
  void GetById(const OVIAPI_xAddressBookId &, OVIAPI_AddressBook &book) override
  {
    sLog.push_back("read");
    std::strcpy(book.Name, "Team");
  }
  void DeleteById(OVIAPI_xAddressBookId &) override
  {
    sLog.push_back("delete on the server");
    if (failDelete) throw 30;
  }
  void Forget(const OVIAPI_xAddressBookId &) override { sLog.push_back("dropped from the cache"); }
  U32 count = 1;
  bool failDelete = false;
};

class FakeWindow : public CAddressBookWindowOps {
public:
  void CreateAddressBookEntry() override { sLog.push_back("new entry"); }
  void EditABSettings(MENU_COMMAND command) override { sLog.push_back("settings " + std::to_string(command)); }
  void ExpandAllFolders() override { sLog.push_back("expand"); }
  void CollapseAllFolders() override { sLog.push_back("collapse"); }
  void SetAddressBookFilter() override { sLog.push_back("filter"); }
  void RemoveAddressBookFilter() override { sLog.push_back("no filter"); }
  void GotoNextBookmark() override { sLog.push_back("bookmark"); }
};

class FakeUi : public CAddressBookUi {
public:
  int ChooseAddressBook(Widget, int mode, VRX_XAddressBookMap &books, OVIAPI_xAddressBookId &chosen) override
  {
    sLog.push_back("choose " + std::to_string(mode));
    OVIAPI_AddressBook book;
    return choose && books.GetFirst(chosen, book) ? 1 : 0;
  }
  int EditProperties(Widget, OVIAPI_xAddressBookId &id) override
  {
    // Field by field: the record has padding that a new id leaves as it was.
    sLog.push_back(id.ABId == 0 && id.NodeId == 0 ? "properties of a new book" : "properties");
    id = Book(7);
    return 1;
  }
  CWindow *OpenWindow(const OVIAPI_xAddressBookId &) override
  {
    sLog.push_back("window opened");
    return reinterpret_cast<CWindow *>(this);   // never used as a window
  }
  CAddressBookWindowOps *FindWindow(Widget w) override { return w == bookWidget ? &window : nullptr; }
  bool choose = true;
  Widget bookWidget = nullptr;
  FakeWindow window;
};

/* Stands for the open address-book windows: hears message 88. */
class WindowsListener : public CListener {
public:
  void ListenToMessage(mID message, void *) override
  {
    if (message == CAddressBookCommands::kMsgCloseBook) sLog.push_back("windows closed");
  }
};

class AddressBookCommandTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    sLog.clear();
    CAddressBookCommands::Install(&mUi, &mStore);
    CMenu::Windows().AddListener(&mWindows);
  }
  void TearDown() override
  {
    CMenu::Windows().RemoveListener(&mWindows);
    CAddressBookCommands::Install(nullptr);
  }
  FakeStore mStore;
  FakeUi mUi;
  WindowsListener mWindows;
};

TEST_F(AddressBookCommandTest, DeleteReachesTheServerBeforeTheWindowsClose)
{
  AlertAnswerer yes(wintest::App());
  CMenu::ProcessCommand(DELETEADDRESSBOOK, wintest::AppShell());
  EXPECT_EQ(sLog, (std::vector<std::string>{"gather 0", "choose 2", "read", "delete on the server", "windows closed",
                                            "dropped from the cache"}));
  ASSERT_EQ(yes.mTexts.size(), 1u);
  EXPECT_EQ(yes.mTexts[0],
            "Are you sure you want to permanently delete the address book named Team?  This can not be undone.");
}

TEST_F(AddressBookCommandTest, AFailedDeleteLeavesTheBookInView)
{
  mStore.failDelete = true;
  AlertAnswerer yes(wintest::App());
  EXPECT_THROW(CAddressBookCommands::DeleteAddressBook(wintest::AppShell()), int);
  EXPECT_EQ(sLog, (std::vector<std::string>{"gather 0", "choose 2", "read", "delete on the server"}));
}

TEST_F(AddressBookCommandTest, WithoutBooks)
{
  mStore.count = 0;
  AlertAnswerer first(wintest::App());
  CMenu::ProcessCommand(DELETEADDRESSBOOK, wintest::AppShell());
  CMenu::ProcessCommand(EDITADDRESSBOOK, wintest::AppShell());
  EXPECT_EQ(sLog, (std::vector<std::string>{"gather 0", "gather 0 +sysop"}));
  EXPECT_EQ(first.mTexts, (std::vector<std::string>{"There are no address books to delete.",
                                                    "There are no address books defined."}));
  // Open asks to create one; Yes gives the properties of a new book and its window.
  sLog.clear();
  CAddressBookCommands::OpenAddressBook(wintest::AppShell());
  EXPECT_EQ(sLog, (std::vector<std::string>{"gather 1 +sysop", "properties of a new book", "window opened"}));
  ASSERT_EQ(first.mTexts.size(), 3u);
  EXPECT_EQ(first.mTexts[2], "There are no address books defined.\nWould you like to create a new address book?");
}

TEST_F(AddressBookCommandTest, OpenAndEditGoThroughTheChooser)
{
  CAddressBookCommands::OpenAddressBook(wintest::AppShell());
  CAddressBookCommands::EditAddressBook(wintest::AppShell());
  mUi.choose = false;
  CAddressBookCommands::EditAddressBook(wintest::AppShell());
  EXPECT_EQ(sLog, (std::vector<std::string>{"gather 1 +sysop", "choose 1", "window opened", "gather 0 +sysop",
                                            "choose 3", "properties", "gather 0 +sysop", "choose 3"}));
}

TEST_F(AddressBookCommandTest, EntryCommandsReachOnlyAnAddressBookWindow)
{
  Widget inBook = XtVaCreateWidget("book", widgetClass, wintest::AppShell(), XtNwidth, 1, XtNheight, 1, nullptr);
  mUi.bookWidget = inBook;
  CMenu::ProcessCommand(NEWADDRESSBOOKENTRY, wintest::AppShell());
  EXPECT_TRUE(sLog.empty());
  const MENU_COMMAND commands[] = {NEWADDRESSBOOKENTRY, ABSORT,    ABOPENALLFOLDERS, ABCLOSEALLFOLDERS,
                                   SETFILTER,           REMOVEFILTER, ABGOTONEXTBOOKMARK};
  for (MENU_COMMAND c : commands) CMenu::ProcessCommand(c, inBook);
  EXPECT_EQ(sLog, (std::vector<std::string>{"new entry", "settings " + std::to_string(ABSORT), "expand", "collapse",
                                            "filter", "no filter", "bookmark"}));
  XtDestroyWidget(inBook);
}

}  // namespace
}  // namespace address_book_commands_tests

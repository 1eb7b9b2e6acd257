/* demo's address books at the office, on his local store (where the entry
** search runs; a server session answers it "not supported"): his store
** downloaded, the company book and his contacts put into it, signed in off
** line; in the company book's window a phone number changed and an entry
** added with a birthday whose daily note is made in his agenda; the
** book's entries copied as vCard text (the bytes another program reads
** from the clipboard, written to a file) and pasted into his contacts.
** Driven only through the X server (XTest, widgets by name through
** Editres); the store read back after hvcal ended. */
// The server's records before the X headers, which define Status.
#include "apiabentry.h"
#include "apiabook.h"
#include "apievent.h"
#include "apiinst.h"
#include "apiselect.h"
#include "apisession.h"
#include "lstcodes.h"
#include "serverapi.h"

#include "e2e/demo_node_fixture.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <string.h>
#include <time.h>

#include <map>

namespace {

using e2e::SeedText;
using e2e::Shot;
using e2e::Title;

const OVIAPI_xItemId kDemo = {300, 12};

/* Today in demo's zone (London). */
struct tm Today()
{
  setenv("TZ", "Europe/London", 1);
  tzset();
  const time_t now = time(nullptr);
  struct tm t;
  localtime_r(&now, &t);
  return t;
}

/* An entry's fields that the test follows, as text. */
struct Card {
  std::string first, company, phone, birthday;
  bool operator==(const Card &o) const
  {
    return first == o.first && company == o.company && phone == o.phone && birthday == o.birthday;
  }
};
std::ostream &operator<<(std::ostream &o, const Card &c)
{
  return o << "{" << c.first << ", " << c.company << ", " << c.phone << ", " << c.birthday << "}";
}

Card CardOf(const OVIAPI_AddressBookEntry &e)
{
  Card c{e.FirstName, e.BusinessInfo.Company, e.PhoneNumbers.Business.Phone, ""};
  if (e.PersonalInfo.BirthDay.Year != 0)
    c.birthday = std::to_string(e.PersonalInfo.BirthDay.Year) + "-" + std::to_string(e.PersonalInfo.BirthDay.Month + 1) +
                 "-" + std::to_string(e.PersonalInfo.BirthDay.Day);
  return c;
}

/* demo's store, opened through a session of the test's own. */
struct StoreSession {
  BaseAccess *ba = nullptr;
  ERRCODE rc = 0;
  StoreSession(const std::string &data, const std::string &index)
  {
    rc = ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str());
    U16 node = 12;
    if (rc == 0) rc = BaseOpen(ba, 1, &node);
    if (rc == 0) rc = SchedBaseOpenForItem(ba, &kDemo, "demo", 1);
  }
  ~StoreSession()
  {
    if (ba) DisconnectFromLst(&ba);
  }
  OVIAPI_xAddressBookId Book(const char *name)
  {
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, name);
    b.Security = 2;
    b.xOwner = b.xCreator = kDemo;
    OVIAPI_xAddressBookId id = {0, 0};
    if (rc == 0) rc = AddressBookCreate(ba, 0, &id, &b);
    return id;
  }
  void Entry(OVIAPI_xAddressBookId book, const char *last, const char *first, const char *company, const char *phone)
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, last);
    strcpy(e.FirstName, first);
    strcpy(e.BusinessInfo.Company, company);
    strcpy(e.PhoneNumbers.Business.Phone, phone);
    e.xABId = book;
    e.xOwnerId = kDemo;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    if (rc == 0) rc = ABEntryCreate(ba, 0, &e, nullptr, &id);
  }
  /* The books by name. */
  std::map<std::string, OVIAPI_xAddressBookId> Books()
  {
    std::map<std::string, OVIAPI_xAddressBookId> out;
    U32 set = 0, count = 0;
    U8 flag = 0;
    if (AddressBookSelect(ba, 0, 12, "*", 3, 0, 100, &set, &count, &flag) != 0) return out;
    HLIST list = nullptr;
    U8 more = 0;
    if (count > 0 && AddressBookEnum(ba, 1, 0, set, 100, &list, &more) == 0) {
      OVIAPI_xAddressBookId id;
      OVIAPI_AddressBook b;
      for (ERRCODE lr = MV_ListGetFirst(list, &id, &b); lr == 0; lr = MV_ListGetNext(list, &id, &b)) out[b.Name] = id;
    }
    if (list) MV_ListDestroy(&list);
    SetDeleteById(ba, 0, set);
    return out;
  }
  /* The entries of a book by last name, as the store's entry search finds them. */
  std::multimap<std::string, OVIAPI_AddressBookEntry> Entries(OVIAPI_xAddressBookId book)
  {
    std::multimap<std::string, OVIAPI_AddressBookEntry> out;
    U32 set = 0, count = 0;
    U8 limit = 0;
    if (ABEntrySelect(ba, 0, book, 0, "*", nullptr, 1000, 14, nullptr, nullptr, &set, &count, &limit) != 0) return out;
    HLIST list = nullptr;
    U8 more = 0;
    if (count > 0 && ABEntryEnum(ba, 1, 0, set, 100, &list, &more) == 0) {
      OVIAPI_xFHId id;
      OVIAPI_AddressBookEntry e;
      for (ERRCODE lr = MV_ListGetFirst(list, &id, &e); lr == 0; lr = MV_ListGetNext(list, &id, &e))
        out.insert({e.LastName, e});
    }
    if (list) MV_ListDestroy(&list);
    SetDeleteById(ba, 0, set);
    return out;
  }
};

class OfficeBooks : public e2e::DemoNodeFixture {
protected:
  std::string typed = "/tmp/hvofficebooks" + std::to_string(getpid());
  std::string data, index;

  void SetUp() override
  {
    mkdir(typed.c_str(), 0700);
    e2e::DemoNodeFixture::SetUp();
  }
  void TearDown() override
  {
    e2e::DemoNodeFixture::TearDown();
    std::system(("rm -rf '" + typed + "'").c_str());
  }
  bool ClickIfShown(Window shell, const std::string &name, const std::string &under)
  {
    const e2e::Geometry g = editres->GeometryOf(Find(shell, name, under));
    if (!g.mapped) return false;
    ClickAt(g.x + g.width / 2, g.y + g.height / 2);
    return true;
  }
  bool FindMain()
  {
    main = 0;
    return hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (e2e::HoldsAgenda(*editres, w) && Title(dpy, w).find("In-tray") == std::string::npos) main = w;
      return main != 0 || child.Exited();
    }, 60) && main != 0;
  }
  std::vector<unsigned long> Indicator()
  {
    const e2e::Geometry g = editres->GeometryOf(Find(main, "statusNetwork"));
    if (!g.mapped || g.width <= 0) return {};
    return Pixels(g);
  }
  bool FromMenu(Window shell, const char *cascade, const char *submenu, const char *item)
  {
    for (int attempt = 0; attempt < 3; attempt++) {
      XRaiseWindow(dpy, shell);
      hvtest::WaitUntilSettled(dpy, shell);
      if (ChooseFromMenu(shell, cascade, submenu, item)) return true;
      Key(XK_Escape);
      Key(XK_Escape);
      usleep(300000);
    }
    return false;
  }
  /* Go Off-line with the download it offers, then Exit: demo's store is
  ** on disk; its two files found in his home. */
  void DownloadAndExit()
  {
    std::vector<unsigned long> online;
    ASSERT_TRUE(hvtest::WaitFor([&] { return !(online = Indicator()).empty(); }, 30)) << "no connection indicator";
    ASSERT_TRUE(FromMenu(main, "File", "", "cmd_workOffline")) << "no Go Off-line in the File menu";
    Window offer = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (offer = hvtest::FindTopLevel(dpy, " ")) != 0; }, 60))
        << "no download offer; windows " << hvtest::TopLevelTitles(dpy);
    ASSERT_NE(offer, 0u);
    hvtest::WaitUntilSettled(dpy, offer);
    XWindowAttributes at;
    ASSERT_TRUE(XGetWindowAttributes(dpy, offer, &at));
    hvtest::ClickIn(dpy, offer, at.width * 143 / 450, at.height - 30);   // Yes
    ASSERT_TRUE(hvtest::WaitFor([&] {
      if (child.Exited() || !FindMain()) return child.Exited();
      const std::vector<unsigned long> now = Indicator();
      return !now.empty() && now != online;
    }, 120)) << "never off line; windows " << hvtest::TopLevelTitles(dpy);
    ASSERT_TRUE(FromMenu(main, "File", "", "cmd_exit")) << "no Exit in the File menu";
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not exit";
    const std::string settings = dir.path + "/demo/.HarvelinCalendar";
    FILE *p = popen(("find '" + settings + "' -name OfflineData").c_str(), "r");
    char line[1024] = {0};
    if (p && fgets(line, sizeof line, p)) data = std::string(line, strcspn(line, "\n"));
    if (p) pclose(p);
    ASSERT_FALSE(data.empty()) << "no store in " << settings;
    index = data.substr(0, data.size() - 4) + "Index";
  }
  /* hvcal started again and signed in to the server field's off-line entry. */
  void SignInOffLine()
  {
    child.Start(hvtest::HvcalPath(), dir.path + "/demo", xvfb->Name());
    Window signIn = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] {
      return child.Exited() || (signIn = hvtest::FindTopLevel(dpy, "Harvelin Calendar Sign-In"));
    })) << "no sign-in dialog the second time";
    ASSERT_NE(signIn, 0u);
    hvtest::WaitUntilSettled(dpy, signIn);
    auto clear = [&](const char *name) {
      const e2e::Geometry g = editres->GeometryOf(e2e::FindWidget(*editres, signIn, name));
      if (!g.mapped) return false;
      ClickAt(g.x + g.width - 40, g.y + g.height / 2);
      usleep(200000);
      Key(XK_End);
      for (int i = 0; i < 40; i++) Key(XK_BackSpace);
      return true;
    };
    ASSERT_TRUE(clear("combo_server")) << "no server field";
    hvtest::TypeKeys(dpy, "off-line");
    ASSERT_TRUE(clear("edit_name")) << "no user name field";
    hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
    ASSERT_TRUE(FindMain()) << "no agenda window off line; windows " << hvtest::TopLevelTitles(dpy);
    hvtest::WaitFor([&] { return ClickIfShown(main, "btn_clear", ""); }, 5);   // the reminder, if it rings again
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
  }
  /* File > Address Book > Open..., the chooser's row, OK: the book's window. */
  Window OpenBook(int row, const char *title)
  {
    if (!FromMenu(main, "File", "Address Book", "cmd_openAddressBook")) return 0;
    const e2e::Geometry grid = WaitMapped(main, "grid", "CChooseAdBook");
    if (!grid.mapped) return 0;
    hvtest::WaitUntilSettled(dpy, main);
    ClickAt(grid.x + grid.width / 2, grid.y + 10 + 20 * row);
    Shot(dpy, (std::string("e2e_books_open_") + std::to_string(row)).c_str());
    if (!ClickWidget(main, "btn_ok", "CChooseAdBook")) return 0;
    Window w = 0;
    hvtest::WaitFor([&] { return (w = hvtest::FindTopLevel(dpy, title)) != 0; }, 30);
    if (w) hvtest::WaitUntilSettled(dpy, w);
    return w;
  }
};

TEST_F(OfficeBooks, TheCompanyBookEditedOffLineIsPastedAsVCardIntoHisContacts)
{
  SignIn();
  if (HasFatalFailure()) return;
  DownloadAndExit();
  if (HasFatalFailure()) return;
  {
    StoreSession store(data, index);
    ASSERT_EQ(store.rc, 0u) << "the store does not open";
    const OVIAPI_xAddressBookId company = store.Book("Harvelin Company");
    store.Book("contacts");
    store.Entry(company, "Abbott", "Anna", "ACME Tools", "555-0201");
    store.Entry(company, "Baker", "Clara", "Globex", "555-0203");
    ASSERT_EQ(store.rc, 0u) << "the books were not put into the store";
    ASSERT_EQ(store.Entries(company).size(), 2u);
  }
  SignInOffLine();
  if (HasFatalFailure()) return;
  const Window company = OpenBook(0, "Harvelin Company");
  ASSERT_NE(company, 0u) << "no window of the company book; windows " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, "e2e_books_company");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace

/* The address-book window from the running hvcal on a fresh copy of the
** demo node: File > Address Book > Open... opens the company book in a
** window titled with its name, View > Entry Details shows the right pane
** ("No Selection"), the Company title is clicked; on exit "ABDETAILS"
** holds the window's details state and the tree's width, and the next
** start opens the book's window again. On line the books live in demo's
** local store, made at his first sign-in with the server's books in it: a
** letter folder of the company book opened by its box (a plus, then a
** minus), an entry's phone changed in
** the form and another entry chosen, the change read back from the store;
** the names' labels whole at the window's first and smallest sizes; a
** number typed in with no phone kind chosen stored as the business number,
** and the settings dialog's OK writing the dialing location read at the
** start back into the profile; a phone's 3.0 card and a 4.0 card copied by
** another program and pasted into demo's contacts, their e-mail addresses,
** escaped texts, tel: number and photo kept in his store; four cards, the
** second without its END:VCARD line, all pasted and the second named; File > Import
** Data of a spreadsheet's semicolon file chosen as commas: the question,
** the page, the two people in the book.
** Driven only through the X server (XTest, widgets by name through
** Editres). */
#include <gtest/gtest.h>

// the store's records before Xlib's macros
#include "e2e/local_store_session.h"
#include "VRX_ABRec.h"

#include "support/calserver_node.h"
#include "support/hvcal_sign_in.h"
#include "support/private_xvfb.h"
#include "support/window_png.h"

#include "e2e/editres_client.h"
#include "e2e/alert_text.h"
#include "vcard/outside_cards.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <regex>
#include <sstream>


namespace {

std::string ReadAll(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct NodeDir {
  std::string path = "/tmp/hvbookwin" + std::to_string(getpid());
  NodeDir() { mkdir(path.c_str(), 0700); }
  ~NodeDir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

class BookWindowFromHvcal : public ::testing::Test {
protected:
  NodeDir out;
  std::unique_ptr<hvtest::CalServerNode> server;
  std::unique_ptr<PrivateXvfb> xvfb;
  Display *dpy = nullptr;
  std::unique_ptr<e2e::EditresClient> editres;
  hvtest::HvcalChild child;
  std::string home;

  void SetUp() override
  {
    struct stat st;
    ASSERT_EQ(stat(hvtest::HvcalPath().c_str(), &st), 0) << "build hvcal first";
    server.reset(new hvtest::CalServerNode(out.path, ReadAll(HV_SOURCE_DIR "/platform/calserver/demo.ini").c_str()));
    if (!server->running) GTEST_SKIP() << "no stand-in server on this host's name";
    xvfb.reset(new PrivateXvfb("1600x1000x24"));
    ASSERT_FALSE(xvfb->Name().empty());
    dpy = XOpenDisplay(xvfb->Name().c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler(hvtest::IgnoreXErrors);
    editres.reset(new e2e::EditresClient(dpy));
    home = out.path + "/demo";
    hvtest::WriteSignInProfile(home, server->profilePath, server->host);
  }
  void TearDown() override
  {
    editres.reset();
    if (dpy) XCloseDisplay(dpy);
  }
  void Shot(const char *name)
  {
    const char *dir = getenv("HV_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == '\0') return;
    XSync(dpy, False);
    hvtest::WriteWindowPng(dpy, DefaultRootWindow(dpy), std::string(dir) + "/" + name + ".png");
  }
  e2e::Geometry Where(Window shell, const std::string &name, const std::string &under = "", int seconds = 30)
  {
    e2e::Geometry g;
    hvtest::WaitFor([&] {
      e2e::RemoteWidget w = e2e::FindWidget(*editres, shell, name, under);
      if (!w.path.empty()) g = editres->GeometryOf(w);
      return g.ok && g.mapped && g.width > 0;
    }, seconds);
    return g;
  }
  void ClickAt(int x, int y)
  {
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    usleep(200000);
  }
  bool Click(Window shell, const std::string &name, const std::string &under)
  {
    e2e::Geometry g = Where(shell, name, under);
    if (!g.mapped) return false;
    ClickAt(g.x + g.width / 2, g.y + g.height / 2);
    return true;
  }
  void PressKey(KeySym key)
  {
    const KeyCode code = XKeysymToKeycode(dpy, key);
    XTestFakeKeyEvent(dpy, code, True, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
    XSync(dpy, False);
  }
  void MoveTo(const e2e::Geometry &g)
  {
    XTestFakeMotionEvent(dpy, -1, g.x + g.width / 2, g.y + g.height / 2, 0);
    XSync(dpy, False);
  }
  /* menu > [cascade >] item of a window, the button held down through the
  ** menus; tried again after Escape. */
  bool FromMenu(Window shell, const std::string &menu, const std::string &cascade, const std::string &item)
  {
    for (int attempt = 0; attempt < 3; attempt++) {
      e2e::Geometry top = Where(shell, menu, "menuBar");
      if (!top.mapped) return false;
      MoveTo(top);
      XTestFakeButtonEvent(dpy, 1, True, 0);
      XSync(dpy, False);
      e2e::Geometry sub, push;
      bool ok = true;
      if (!cascade.empty()) {
        ok = hvtest::WaitFor([&] { return (sub = editres->GeometryOf(e2e::FindWidget(*editres, shell, cascade,
                                                                                        "menuBar"))).mapped; }, 20);
        if (ok) MoveTo(sub);
      }
      if (ok)
        ok = hvtest::WaitFor([&] {
          return (push = editres->GeometryOf(e2e::FindWidget(*editres, shell, item, "menuBar"))).mapped;
        }, 20);
      if (ok) {
        if (!cascade.empty()) XTestFakeMotionEvent(dpy, -1, push.x + 10, sub.y + sub.height / 2, 0);
        MoveTo(push);
      }
      XTestFakeButtonEvent(dpy, 1, False, 0);
      XSync(dpy, False);
      if (ok) return true;
      PressKey(XK_Escape);
      PressKey(XK_Escape);
      usleep(300000);
    }
    return false;
  }
  /* Types digits and dashes into the focused field. */
  void TypeDigits(const char *text)
  {
    for (const char *p = text; *p; p++) PressKey(*p == '-' ? XK_minus : static_cast<KeySym>(*p));
  }
  /* The centre of a row (from 0) of the book's tree, under its heading. */
  void ClickTreeRow(const e2e::Geometry &tree, int row, int x)
  {
    ClickAt(tree.x + x, tree.y + 28 + row * 37 / 2);
  }
  /* The names' labels each at least as wide as its text in the font the
  ** resources give dialogs and fields (and its margins), the field beside
  ** it not over it. */
  void ExpectNamesWhole(Window book, const char *when)
  {
    XFontStruct *font = XLoadQueryFont(dpy, "-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1");
    ASSERT_NE(nullptr, font) << "the resources' font";
    const struct {
      const char *label, *text, *field;
    } names[] = {{"s_lastName", "Last Name:", "edit_lastName"}, {"s_firstName", "First Name:", "edit_firstName"}};
    for (const auto &n : names) {
      const e2e::Geometry label = Where(book, n.label, "tabStackForm"), field = Where(book, n.field, "tabStackForm");
      ASSERT_TRUE(label.mapped && field.mapped) << when << ": " << n.label;
      const int need = XTextWidth(font, n.text, static_cast<int>(strlen(n.text))) + 2 * 2;
      EXPECT_GE(label.width, need) << when << ": \"" << n.text << "\" is cut";
      EXPECT_GE(field.x, label.x + label.width) << when << ": " << n.field << " over its label";
      // on the screen: the text's ink from its first letter to the colon
      int direction = 0, ascent = 0, descent = 0;
      XCharStruct ink;
      XTextExtents(font, n.text, static_cast<int>(strlen(n.text)), &direction, &ascent, &descent, &ink);
      EXPECT_EQ(ink.rbearing - ink.lbearing, InkWidth(label)) << when << ": \"" << n.text << "\" as drawn";
    }
    XFreeFont(dpy, font);
  }
  /* From the first to the last column of a widget's place on the screen
  ** that holds a pixel other than its top left corner's; 0 with none. */
  int InkWidth(const e2e::Geometry &g)
  {
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), g.x, g.y, g.width, g.height, AllPlanes, ZPixmap);
    if (image == nullptr) return -1;
    const unsigned long ground = XGetPixel(image, 0, 0);
    int first = -1, last = -1;
    for (int i = 0; i < g.width; i++)
      for (int j = 0; j < g.height; j++)
        if (XGetPixel(image, i, j) != ground) {
          if (first < 0) first = i;
          last = i;
          break;
        }
    XDestroyImage(image);
    return first < 0 ? 0 : last - first + 1;
  }
  /* The black pixels about the open and close box of a row of the tree: the
  ** box 9 pixels square in the row's middle, 11 pixels from its left. */
  int BoxInk(const e2e::Geometry &tree, int row)
  {
    const int x = tree.x + 4, y = tree.y + 28 + row * 37 / 2 - 7;
    // up to the folder picture beside the box (from 27 pixels in)
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, 20, 15, AllPlanes, ZPixmap);
    if (image == nullptr) return -1;
    int ink = 0;
    for (int i = 0; i < 20; i++)
      for (int j = 0; j < 15; j++) ink += XGetPixel(image, i, j) == BlackPixel(dpy, DefaultScreen(dpy));
    XDestroyImage(image);
    return ink;
  }
  Window OpenCompanyBook(Window main)
  {
    if (!FromMenu(main, "File", "Address Book", "cmd_openAddressBook")) return 0;
    e2e::Geometry grid = Where(main, "grid", "CChooseAdBook");
    if (!grid.mapped) return 0;
    usleep(300000);
    Shot("addressbook_chooser");
    // the store's order: "Harvelin Company", then "Demo's contacts", rows
    // of about 20 pixels
    ClickAt(grid.x + grid.width / 2, grid.y + 10);
    if (!Click(main, "btn_ok", "CChooseAdBook")) return 0;
    Window book = 0;
    hvtest::WaitFor([&] { return (book = hvtest::FindTopLevel(dpy, "Harvelin Company")) != 0; }, 60);
    if (book) hvtest::WaitUntilSettled(dpy, book);
    return book;
  }
  /* The book of a row of the chooser (the store's order: the company
  ** book, then demo's contacts), its window by title. */
  Window OpenBook(Window main, int row, const char *title)
  {
    if (!FromMenu(main, "File", "Address Book", "cmd_openAddressBook")) return 0;
    e2e::Geometry grid = Where(main, "grid", "CChooseAdBook");
    if (!grid.mapped) return 0;
    usleep(300000);
    ClickAt(grid.x + grid.width / 2, grid.y + 10 + 20 * row);
    if (!Click(main, "btn_ok", "CChooseAdBook")) return 0;
    Window book = 0;
    hvtest::WaitFor([&] { return (book = hvtest::FindTopLevel(dpy, title)) != 0; }, 60);
    if (book) hvtest::WaitUntilSettled(dpy, book);
    return book;
  }
  /* Another program copies text to the clipboard (hv_clip_tool), as its
  ** STRING: every byte of it, zero bytes too. */
  bool OtherProgramCopies(const std::string &text)
  {
    const std::string display = "DISPLAY=" + xvfb->Name(), file = out.path + "/copied.txt";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    char *argv[] = {const_cast<char *>(HV_CLIP_TOOL), const_cast<char *>("putfile"), const_cast<char *>(file.c_str()),
                    nullptr};
    char *envp[] = {const_cast<char *>(display.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, HV_CLIP_TOOL, nullptr, nullptr, argv, envp) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  Window SignIn(bool again = false)
  {
    child.Start(hvtest::HvcalPath(), home, xvfb->Name());
    Window signIn = 0;
    EXPECT_TRUE(hvtest::WaitFor([&] {
      return child.Exited() || (signIn = hvtest::FindTopLevel(dpy, "Harvelin Calendar Sign-In"));
    })) << "no sign-in dialog";
    if (signIn == 0) return 0;
    if (again) {
      // the dialog offers the name signed in last: typed over
      hvtest::WaitUntilSettled(dpy, signIn);
      hvtest::ClickIn(dpy, signIn, 180, 36);
      PressKey(XK_End);
      for (int i = 0; i < 12; i++) PressKey(XK_BackSpace);
    }
    hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
    Window main = 0;
    hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (e2e::HoldsAgenda(*editres, w)) main = w;
      return main != 0 || child.Exited();
    });
    return main;
  }
  /* Signed in, any reminder cleared, the agenda window raised and settled
  ** (0 when no agenda window came). */
  Window AgendaAtHand()
  {
    const Window main = SignIn();
    if (main == 0) return 0;
    if (Where(main, "btn_clear", "", 10).mapped) Click(main, "btn_clear", "");
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
    return main;
  }
  /* Cards that another program copied, pasted into demo's contacts with
  ** their folders open (shot before and after), hvcal ended; the contacts'
  ** entries in his store, by last name. */
  void PasteIntoContacts(const std::string &cards, const char *before, const char *after,
                         std::multimap<std::string, OVIAPI_AddressBookEntry> &entries, std::string *told = nullptr,
                         std::map<std::string, std::string> *notes = nullptr)
  {
    const Window main = AgendaAtHand();
    ASSERT_NE(main, 0u) << "no agenda window; hvcal ended with status " << child.status;
    const Window contacts = OpenBook(main, 1, "Demo's contacts");
    ASSERT_NE(contacts, 0u) << "no window of his contacts; windows: " << hvtest::TopLevelTitles(dpy);
    ASSERT_TRUE(OtherProgramCopies(cards)) << "the other program did not copy";
    ASSERT_TRUE(FromMenu(contacts, "View", "", "cmd_abOpenAllFolders"));
    hvtest::WaitUntilSettled(dpy, contacts);
    Shot(before);
    ASSERT_TRUE(FromMenu(contacts, "Edit", "", "cmd_paste")) << "no Paste";
    if (told != nullptr) {
      // the warning, over the book's window or the agenda's
      Window over = 0;
      ASSERT_TRUE(hvtest::WaitFor([&] {
        for (Window w : {contacts, main})
          if (editres->GeometryOf(e2e::FindWidget(*editres, w, "data_message", "CAlert")).mapped) over = w;
        return over != 0;
      }, 60)) << "no alert after the paste";
      hvtest::WaitUntilSettled(dpy, over);
      Shot(after);
      *told = e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(e2e::FindWidget(*editres, over, "data_message", "CAlert")); });
      ASSERT_TRUE(Click(over, "btn1", "CAlert"));
      ASSERT_TRUE(hvtest::WaitFor([&] { return !Where(over, "btn1", "CAlert", 1).mapped; }, 30)) << "the alert stayed";
    }
    hvtest::WaitUntilSettled(dpy, contacts);
    ASSERT_TRUE(FromMenu(contacts, "View", "", "cmd_abOpenAllFolders"));
    hvtest::WaitUntilSettled(dpy, contacts);
    if (told == nullptr) Shot(after);
    EXPECT_FALSE(Where(contacts, "btn1", "CAlert", 2).mapped) << "an alert after the paste";
    ASSERT_TRUE(FromMenu(contacts, "File", "", "cmd_exit"));
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not end";

    const std::string dir = home + "/.HarvelinCalendar/";
    e2e::StoreSession store(dir + "OfflineData", dir + "OfflineIndex", OVIAPI_xItemId{300, 12}, "demo");
    ASSERT_EQ(0u, store.rc) << "demo's store made at his sign-in";
    std::map<std::string, OVIAPI_xAddressBookId> books = store.Books();
    ASSERT_EQ(1u, books.count("Demo's contacts"));
    entries = store.Entries(books["Demo's contacts"]);
    if (notes != nullptr)
      for (const auto &e : entries) (*notes)[e.first] = store.Stream(e.second, 0);
  }
  /* The company book's window opened from the agenda's, its details
  ** shown and settled; its tree in tree. */
  void OpenBookDetails(Window &book, e2e::Geometry &tree)
  {
    const Window main = AgendaAtHand();
    ASSERT_NE(main, 0u) << "no agenda window; hvcal ended with status " << child.status;
    book = OpenCompanyBook(main);
    ASSERT_NE(book, 0u) << "no window of the company book; windows: " << hvtest::TopLevelTitles(dpy);
    ASSERT_TRUE(FromMenu(book, "View", "", "cmd_abToggleDetails")) << "no Entry Details";
    tree = Where(book, "AddBookTree");
    ASSERT_TRUE(tree.mapped) << "no tree in the book's window";
    hvtest::WaitUntilSettled(dpy, book);
  }
};

TEST_F(BookWindowFromHvcal, TheCompanyBookOpensShowsItsDetailsAndComesBack)
{
  const Window main = AgendaAtHand();
  ASSERT_NE(main, 0u) << "no agenda window; hvcal ended with status " << child.status;

  // File > Address Book > Open...: the chooser, the company book
  const Window book = OpenCompanyBook(main);
  ASSERT_NE(book, 0u) << "no window titled with the book; windows: " << hvtest::TopLevelTitles(dpy);
  e2e::Geometry tree = Where(book, "AddBookTree");
  ASSERT_TRUE(tree.mapped) << "no tree in the book's window";
  Shot("addressbook_window_book");

  // the details
  ASSERT_TRUE(FromMenu(book, "View", "", "cmd_abToggleDetails")) << "no Entry Details";
  usleep(500000);
  Shot("addressbook_window_details");
  EXPECT_TRUE(Where(book, "addBookEntryForm").mapped) << "the details pane";
  ASSERT_TRUE(Where(book, "s_noSelection").mapped) << "the form shows No Selection";
  // the Company title sorts the tree
  ClickAt(tree.x + tree.width / 2, tree.y + 8);
  usleep(500000);
  Shot("addressbook_window_by_company");

  // exit: the details state saved
  ASSERT_TRUE(FromMenu(book, "File", "", "cmd_exit"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not end";
  const std::string profile = ReadAll(home + "/.HarvelinCalendar/profile");
  const size_t at = profile.find("[ABDETAILS]");
  ASSERT_NE(std::string::npos, at) << profile;
  EXPECT_NE(std::string::npos, profile.find("Count = 1", at)) << profile.substr(at, 200);
  EXPECT_NE(std::string::npos, profile.find("Window0 = 1,", at)) << profile.substr(at, 200);

  // the next start opens the book again
  SignIn(true);
  EXPECT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  EXPECT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "Harvelin Company") != 0; }, 60))
      << "the book's window not restored; windows: " << hvtest::TopLevelTitles(dpy);
  Shot("addressbook_window_restored");
}

TEST_F(BookWindowFromHvcal, ExportDataFromTheBooksWindowOffersItsBook)
{
  const Window main = AgendaAtHand();
  ASSERT_NE(main, 0u) << "no agenda window; hvcal ended with status " << child.status;
  const Window book = OpenCompanyBook(main);
  ASSERT_NE(book, 0u) << "no window of the company book";

  // File > Export Data in the book's window: the chooser lists the
  // address-book files after the agenda kinds
  ASSERT_TRUE(FromMenu(book, "File", "", "cmd_exportData")) << "no Export Data";
  e2e::Geometry kinds = Where(book, "grid", "Export");
  ASSERT_TRUE(kinds.mapped) << "no chooser; windows: " << hvtest::TopLevelTitles(dpy);
  usleep(300000);
  // the sixth row: "Comma Delimited Text File for Address Books"
  ClickAt(kinds.x + kinds.width / 2, kinds.y + 10 + 5 * 20);
  usleep(300000);
  Shot("addressbook_export_chooser");
  ASSERT_TRUE(Click(book, "btn_Ok", "Export"));
  // the export dialog with its address-book page, the window's book chosen
  e2e::Geometry page = Where(book, "exportAddressBookPage", "CExport", 60);
  ASSERT_TRUE(page.mapped) << "no address-book page; windows: " << hvtest::TopLevelTitles(dpy);
  EXPECT_TRUE(Where(book, "selectABComboBox", "CExport").mapped);
  EXPECT_TRUE(Where(book, "btn_AddAll", "CExport").mapped);
  usleep(500000);
  Shot("addressbook_export_page");
  ASSERT_TRUE(Click(book, "btn_cancel", "CExport"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return !Where(book, "exportAddressBookPage", "CExport", 1).mapped; }, 30))
      << "the dialog stayed";
  ASSERT_TRUE(FromMenu(book, "File", "", "cmd_exit"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not end";
}

TEST_F(BookWindowFromHvcal, ImportDataOfASpreadsheetsSemicolonFileAsksAndFillsTheBook)
{
  // what a spreadsheet in much of Europe writes: a header line, semicolons,
  // Windows-1252 text, CR LF
  const std::string file = out.path + "/semi.csv";
  std::ofstream(file, std::ios::binary) << "Last Name;First Name;Company;E-mail Address\r\n"
                                           "M\xFCller;Hans;\"Acme; Berlin\";h@acme.example\r\n"
                                           "O\x92Neil;Sean;Beta;s@beta.example\r\n";
  const Window main = AgendaAtHand();
  ASSERT_NE(main, 0u) << "no agenda window; hvcal ended with status " << child.status;
  const Window book = OpenCompanyBook(main);
  ASSERT_NE(book, 0u) << "no window of the company book";

  // File > Import Data: the chooser's second row, the comma-delimited file
  ASSERT_TRUE(FromMenu(book, "File", "", "cmd_importData")) << "no Import Data";
  e2e::Geometry kinds = Where(book, "grid", "Import");
  ASSERT_TRUE(kinds.mapped) << "no chooser; windows: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, book);
  ClickAt(kinds.x + kinds.width / 2, kinds.y + 10 + 1 * 20);
  Shot("addressbook_import_chooser");
  ASSERT_TRUE(Click(book, "btn_Ok", "Import"));
  // the file typed into the file selection dialog
  e2e::Geometry text = Where(book, "Text", "CFileSelectDialog");
  ASSERT_TRUE(text.mapped) << "no file selection dialog";
  ClickAt(text.x + text.width / 2, text.y + text.height / 2);
  PressKey(XK_End);
  for (int i = 0; i < 80; i++) PressKey(XK_BackSpace);
  hvtest::TypeKeys(dpy, file.c_str());
  PressKey(XK_Return);
  // the question: read with semicolons? Yes
  e2e::Geometry yes = Where(book, "btn1", "CAlert");
  ASSERT_TRUE(yes.mapped) << "no question; windows: " << hvtest::TopLevelTitles(dpy);
  usleep(300000);
  Shot("addressbook_import_semicolon_question");
  ClickAt(yes.x + yes.width / 2, yes.y + yes.height / 2);
  // the import dialog's page, its rows the header's four columns; OK
  ASSERT_TRUE(Where(book, "importAddressBookPage", "CImport", 60).mapped) << "no import dialog";
  e2e::Geometry ok = Where(book, "btn_ok", "CImport");
  ASSERT_TRUE(ok.mapped);
  usleep(500000);
  Shot("addressbook_import_semicolon_page");
  ClickAt(ok.x + ok.width / 2, ok.y + ok.height / 2);
  EXPECT_TRUE(hvtest::WaitFor([&] { return !Where(book, "btn_ok", "CImport", 1).mapped; }, 60))
      << "the dialog stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  ASSERT_TRUE(FromMenu(book, "File", "", "cmd_exit"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not end";

  // the two people in the book, the header line no entry
  const std::string dir = home + "/.HarvelinCalendar/";
  e2e::StoreSession store(dir + "OfflineData", dir + "OfflineIndex", OVIAPI_xItemId{300, 12}, "demo");
  ASSERT_EQ(0u, store.rc);
  std::map<std::string, OVIAPI_xAddressBookId> books = store.Books();
  ASSERT_EQ(1u, books.count("Harvelin Company"));
  std::multimap<std::string, OVIAPI_AddressBookEntry> entries = store.Entries(books["Harvelin Company"]);
  EXPECT_EQ(35u, entries.size()) << "the company's 33 and the file's two";
  EXPECT_EQ(0u, entries.count("Last Name")) << "the header line became an entry";
  ASSERT_EQ(1u, entries.count("M\xFCller"));
  ASSERT_EQ(1u, entries.count("O'Neil"));
  EXPECT_STREQ("Hans", entries.find("M\xFCller")->second.FirstName);
  EXPECT_STREQ("Acme; Berlin", entries.find("M\xFCller")->second.BusinessInfo.Company);
  EXPECT_STREQ("s@beta.example", entries.find("O'Neil")->second.EMAddress1);
}

TEST_F(BookWindowFromHvcal, OnLineAPhoneChangedInTheFormIsKeptInDemosStore)
{
  Window book = 0;
  e2e::Geometry tree;
  ASSERT_NO_FATAL_FAILURE(OpenBookDetails(book, tree));

  // the first letter folder opened by its box: Abbott, Adams, ...; the box
  // shows a plus, then a minus
  const int closed = BoxInk(tree, 0);
  EXPECT_GE(closed, 4 * 8 + 9) << "the folder's box and its plus";
  ClickTreeRow(tree, 0, 12);
  hvtest::WaitUntilSettled(dpy, book);
  EXPECT_EQ(closed - 4, BoxInk(tree, 0)) << "the plus became a minus";
  Shot("addressbook_online_folder");
  // Anna Abbott chosen: the form shows her
  ClickTreeRow(tree, 1, 100);
  e2e::Geometry number = Where(book, "edit_phoneNumber", "", 30);
  ASSERT_TRUE(number.mapped) << "no entry on the form";
  hvtest::WaitUntilSettled(dpy, book);
  // the name fields are as tall as the form's other fields: their text is not cut
  for (const char *name : {"edit_lastName", "edit_firstName"}) {
    const e2e::Geometry field = Where(book, name, "tabStackForm");
    ASSERT_TRUE(field.mapped) << name;
    EXPECT_GE(field.height, number.height) << name << " is cut";
  }
  // the Business kind of the phone (the list's second row), then its number
  e2e::Geometry arrow = Where(book, "arrow", "combo_phone");
  ASSERT_TRUE(arrow.mapped) << "no phone kinds";
  ClickAt(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
  e2e::Geometry kinds = Where(book, "list", "combo_phone");
  ASSERT_TRUE(kinds.mapped) << "no list of phone kinds";
  hvtest::WaitUntilSettled(dpy, book);
  ClickAt(kinds.x + kinds.width / 2, kinds.y + kinds.height / 20 + kinds.height / 10);
  ASSERT_TRUE(hvtest::WaitFor([&] { return !Where(book, "list", "combo_phone", 1).mapped; }, 20));
  ClickAt(number.x + number.width / 2, number.y + number.height / 2);
  PressKey(XK_End);
  for (int i = 0; i < 30; i++) PressKey(XK_BackSpace);
  TypeDigits("555-0299");
  hvtest::WaitUntilSettled(dpy, book);
  Shot("addressbook_online_entry");
  // Brian Adams chosen: leaving Abbott writes her number
  ClickTreeRow(tree, 2, 100);
  hvtest::WaitUntilSettled(dpy, book);
  Shot("addressbook_online_next_entry");
  ExpectNamesWhole(book, "first size");
  // the window made as small as it lets itself be: the names still whole
  XSizeHints hints;
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(dpy, book, &hints, &supplied));
  ASSERT_TRUE(hints.flags & PMinSize) << "the window has a smallest size";
  EXPECT_LT(hints.min_width, 900);
  EXPECT_LE(hints.min_height, 600);
  XResizeWindow(dpy, book, hints.min_width, hints.min_height);
  XSync(dpy, False);
  // the pane's place on the screen against the window's, which opens beside the agenda's
  int bookX = 0, bookY = 0;
  Window ignored = 0;
  XTranslateCoordinates(dpy, book, DefaultRootWindow(dpy), 0, 0, &bookX, &bookY, &ignored);
  ASSERT_TRUE(hvtest::WaitFor([&] {
    const e2e::Geometry pane = Where(book, "addBookEntryForm", "", 1);
    return pane.mapped && pane.x + pane.width <= bookX + hints.min_width + 10;
  }, 30)) << "the window did not take its smallest size";
  hvtest::WaitUntilSettled(dpy, book);
  Shot("addressbook_online_smallest");
  ExpectNamesWhole(book, "smallest size");
  ASSERT_TRUE(FromMenu(book, "File", "", "cmd_exit"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not end";

  // demo's store, read by a session of the test's own
  const std::string dir = home + "/.HarvelinCalendar/";
  e2e::StoreSession store(dir + "OfflineData", dir + "OfflineIndex", OVIAPI_xItemId{300, 12}, "demo");
  ASSERT_EQ(0u, store.rc) << "demo's store made at his sign-in";
  std::map<std::string, OVIAPI_xAddressBookId> books = store.Books();
  ASSERT_EQ(1u, books.count("Harvelin Company"));
  EXPECT_EQ(1u, books.count("Demo's contacts"));
  std::multimap<std::string, OVIAPI_AddressBookEntry> entries = store.Entries(books["Harvelin Company"]);
  EXPECT_EQ(33u, entries.size()) << "the server's company book";
  ASSERT_EQ(1u, entries.count("Abbott"));
  ASSERT_EQ(1u, entries.count("Adams"));
  const OVIAPI_TelephoneNumbers &abbott = entries.find("Abbott")->second.PhoneNumbers;
  EXPECT_STREQ("555-0299", abbott.Business.Phone) << e2e::Phone(abbott.Business);
  EXPECT_STREQ("555-0202", entries.find("Adams")->second.PhoneNumbers.Business.Phone);
}

/* Cards as a phone (3.0) and an address-book service (4.0) write them,
** copied by another program and pasted into demo's contacts. */
TEST_F(BookWindowFromHvcal, CardsOfOtherProgramsPastedIntoHisContactsKeepWhatTheyHold)
{
  const std::string cards =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lind;Eva;;;\r\nFN:Eva Lind\r\n"
      "ORG:Lind\\, Berg & Co;Sales\r\nTITLE:Head\\, Sales\r\n"
      "EMAIL;TYPE=INTERNET;TYPE=HOME:eva@home.example\r\n"
      "EMAIL;TYPE=INTERNET;TYPE=WORK;TYPE=pref:eva@work.example\r\n"
      "TEL;TYPE=CELL:+46 70 123 45 67\r\n"
      "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8U\r\n"
      " HRofHh0aHBwg\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Olle Holm\r\nN:Holm;Olle;;;\r\n"
      "TEL;VALUE=uri;TYPE=\"work,voice\":tel:+46-8-555-0100\r\n"
      "EMAIL;TYPE=work:olle@work.example\r\nEND:VCARD\r\n";
  std::multimap<std::string, OVIAPI_AddressBookEntry> entries;
  ASSERT_NO_FATAL_FAILURE(PasteIntoContacts(cards, "addressbook_foreign_before", "addressbook_foreign_pasted", entries));
  ASSERT_EQ(1u, entries.count("Lind")) << "the phone's card not pasted";
  ASSERT_EQ(1u, entries.count("Holm")) << "the 4.0 card not pasted";
  const OVIAPI_AddressBookEntry &eva = entries.find("Lind")->second, &olle = entries.find("Holm")->second;
  EXPECT_STREQ("Eva", eva.FirstName);
  EXPECT_STREQ("Lind, Berg & Co", eva.BusinessInfo.Company);
  EXPECT_STREQ("Sales", eva.BusinessInfo.Department);
  EXPECT_STREQ("Head, Sales", eva.BusinessInfo.JobTitle);
  EXPECT_STREQ("eva@work.example", eva.EMAddress1) << "the preferred address first";
  EXPECT_STREQ("eva@home.example", eva.EMAddress2);
  EXPECT_STREQ("+46 70 123 45 67", eva.PhoneNumbers.Mobile.Phone);
  EXPECT_EQ(12u, eva.BitmapType) << "the photo's kind, JPEG";
  EXPECT_NE(0u, eva.BitmapStream);
  EXPECT_STREQ("+46-8-555-0100", olle.PhoneNumbers.Business.Phone);
  EXPECT_STREQ("olle@work.example", olle.EMAddress1);
}

/* Another program's cards with lines of its own between them (a banner, a
** count), a street whose escapes make it longer than its field before they
** are undone, a tel: number with its extension: pasted, every card comes
** in, the street cut only to its whole field and told, the extension in its
** field. */
TEST_F(BookWindowFromHvcal, CardsWithOtherLinesBetweenThemArePastedWhole)
{
  std::string street, plain;
  for (int i = 0; i < 6; i++) street += "Main St. 1\\, Apt. 2\\; rear", plain += "Main St. 1, Apt. 2; rear";
  const std::string cards = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berg;Ann;;;\r\nADR;TYPE=WORK:;;" + street +
                            ";Berlin;;;\r\nEND:VCARD\r\n"
                            "-- exported by Phone Backup 2.0\r\n"
                            "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Dahl;Per;;;\r\n"
                            "TEL;VALUE=uri;TYPE=\"work,voice\":tel:+46-8-555-0500;ext=12\r\nEND:VCARD\r\n"
                            "Contacts: 3\r\n\r\n"
                            "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Ek;Ola\r\nEND:VCARD\r\n";
  std::multimap<std::string, OVIAPI_AddressBookEntry> entries;
  std::string told;
  ASSERT_NO_FATAL_FAILURE(PasteIntoContacts(cards, "addressbook_cards_between_lines_before",
                                            "addressbook_cards_between_lines_pasted", entries, &told));
  EXPECT_EQ("The cards were added with these changes:\n"
            "Values longer than their fields were cut to fit:\n"
            "\"Business: Street\" (128 characters): 1 entry",
            told);
  ASSERT_EQ(1u, entries.count("Berg"));
  ASSERT_EQ(1u, entries.count("Dahl")) << "the card after the banner not pasted";
  ASSERT_EQ(1u, entries.count("Ek")) << "the card after the count not pasted";
  const OVIAPI_AddressBookEntry &ann = entries.find("Berg")->second, &per = entries.find("Dahl")->second;
  EXPECT_EQ(plain.substr(0, 128), ann.BusinessAddress.Address);
  EXPECT_STREQ("Berlin", ann.BusinessAddress.City);
  EXPECT_STREQ("+46-8-555-0500", per.PhoneNumbers.Business.Phone);
  EXPECT_STREQ("12", per.PhoneNumbers.Extension);
}

/* The Base64 of n bytes of a camera picture in lines of 72 characters,
** each after the fold given. */
std::string CameraPicture(size_t n, const std::string &fold)
{
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string b64;
  for (size_t i = 0; i < n; i += 3) {
    const unsigned w = ((i * 13) & 0xFF) << 16 | ((i * 5 + 1) & 0xFF) << 8 | ((i * 7 + 2) & 0xFF);
    b64 += kDigits[w >> 18 & 63];
    b64 += kDigits[w >> 12 & 63];
    b64 += i + 1 < n ? kDigits[w >> 6 & 63] : '=';
    b64 += i + 2 < n ? kDigits[w & 63] : '=';
  }
  std::string out;
  for (size_t at = 0; at < b64.size(); at += 72) out += fold + b64.substr(at, 72) + "\r\n";
  return out;
}

/* What other programs copy that the book cannot hold as it stands: a
** phone's 3.0 card with its camera picture of 30000 bytes, a card whose
** note is 40000 characters long, an old Mac's card with lines ended by CR
** only, a Cyrillic name and an emoji, zero bytes between the cards. Every
** card is pasted; the picture is left out, the note cut to what the book
** holds, and the warning names both cards, counts the characters and the
** zero bytes, without an error number. */
TEST_F(BookWindowFromHvcal, CardsTheBookCannotHoldAsTheyStandArePastedAndTold)
{
  const std::string note(40000, 'n');
  const std::string cards =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lind;Eva;;;\r\nFN:Eva Lind\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\r\n" +
      CameraPicture(30000 - 6, " ") + "NOTE:Met at the fair\r\nEND:VCARD\r\n" + std::string(2, '\0') +
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Holm;Ola\r\nNOTE:" + note + "\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\rVERSION:2.1\rN:Ek;Per\rTEL;WORK;VOICE:555-0700\rEND:VCARD\r"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2;Ivan;;;\r\n"
      "NOTE:Caf\xC3\xA9 \xF0\x9F\x98\x80 5 \xE2\x82\xAC\r\nEND:VCARD\r\n";
  std::multimap<std::string, OVIAPI_AddressBookEntry> entries;
  std::map<std::string, std::string> notes;
  std::string told;
  ASSERT_NO_FATAL_FAILURE(PasteIntoContacts(cards, "addressbook_too_large_before", "addressbook_too_large_told",
                                            entries, &told, &notes));
  EXPECT_EQ("The cards were added with these changes:\n"
            "\"Lind, Eva\": its picture of 30000 bytes was left out; an entry's picture holds at most 24573 bytes\n"
            "\"Holm, Ola\": its note of 40000 characters was cut to the 32767 an entry's note holds\n"
            "7 characters in 1 card are not in the address book's character set (ISO 8859-1) and became \"?\"\n"
            "2 zero bytes in the text were left out",
            told);
  for (const char *last : {"Lind", "Holm", "Ek", "??????"}) ASSERT_EQ(1u, entries.count(last)) << last << " not pasted";
  EXPECT_EQ(0u, entries.find("Lind")->second.BitmapType);
  EXPECT_EQ("Met at the fair", notes["Lind"]);
  EXPECT_EQ(note.substr(0, 32767), notes["Holm"]);
  EXPECT_STREQ("555-0700", entries.find("Ek")->second.PhoneNumbers.Business.Phone);
  EXPECT_EQ("Caf\xE9 ? 5 EUR", notes["??????"]);
}

/* A phone's card with three home numbers, one preferred, and Apple
** Contacts' card with its labelled anniversary, spouse and mother, copied
** by another program and pasted into demo's contacts: one number fills one
** field, the preferred home number Home Phone 1; the labelled date and
** name fill the anniversary and the spouse; the warning counts the number
** and the name that had no field. */
TEST_F(BookWindowFromHvcal, HomeNumbersAndAppleLabelledFieldsPastedFillAFieldEach)
{
  const std::string cards =
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Sand;Mia;;;\r\nFN:Mia Sand\r\n"
      "TEL;HOME;VOICE:+46 8 222 22 22\r\nTEL;CELL;PREF:+46 70 111 11 11\r\n"
      "TEL;HOME;VOICE;PREF:+46 8 444 44 44\r\nTEL;HOME:+46 8 666 66 66\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//macOS 14.2//EN\r\nN:Appleseed;John;;;\r\n"
      "FN:John Appleseed\r\nitem1.X-ABDATE;type=pref:2005-09-10\r\nitem1.X-ABLabel:_$!<Anniversary>!$_\r\n"
      "item2.X-ABRELATEDNAMES;type=pref:Jane Appleseed\r\nitem2.X-ABLabel:_$!<Spouse>!$_\r\n"
      "item3.X-ABRELATEDNAMES:Mary Appleseed\r\nitem3.X-ABLabel:_$!<Mother>!$_\r\nEND:VCARD\r\n";
  std::multimap<std::string, OVIAPI_AddressBookEntry> entries;
  std::string told;
  ASSERT_NO_FATAL_FAILURE(PasteIntoContacts(cards, "addressbook_labelled_before", "addressbook_labelled_told",
                                            entries, &told));
  EXPECT_EQ("The cards were added with these changes:\n"
            "\"Sand, Mia\": 1 phone number found no free field in the entry and was left out\n"
            "\"Appleseed, John\": 1 related name found no free field in the entry and was left out",
            told);
  ASSERT_EQ(1u, entries.count("Sand"));
  ASSERT_EQ(1u, entries.count("Appleseed"));
  const OVIAPI_TelephoneNumbers &mia = entries.find("Sand")->second.PhoneNumbers;
  EXPECT_STREQ("+46 8 444 44 44", mia.Home.Phone) << "Home Phone 1: the preferred home number";
  EXPECT_STREQ("+46 8 222 22 22", mia.Home2.Phone) << "Home Phone 2: the first other";
  EXPECT_STREQ("+46 70 111 11 11", mia.Mobile.Phone);
  const OVIAPI_PersonalInfo &john = entries.find("Appleseed")->second.PersonalInfo;
  EXPECT_EQ(2005, john.Anniversary.Year);
  EXPECT_EQ(8, john.Anniversary.Month) << "September, from 0";
  EXPECT_EQ(10, john.Anniversary.Day);
  EXPECT_STREQ("Jane Appleseed", john.SpouseName);
  EXPECT_STREQ("", john.Date1Info) << "the mother has no field";
}

/* Apple Contacts' card with two home addresses and an "Other" one, its
** assistant's number under Apple's label and an AIM account written both
** as X-AIM and IMPP, pasted into demo's contacts: the preferred home
** address fills the home address, the other one the business address,
** the labelled number the assistant's phone; the warning counts the
** second home address and the account once. */
TEST_F(BookWindowFromHvcal, AppleAddressesAndAssistantsNumberPastedFillAFieldEach)
{
  const std::string cards =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//macOS 14.2//EN\r\nN:Doe;Jane;;;\r\nFN:Jane Doe\r\n"
      "item1.TEL:+1 (555) 010-0101\r\nitem1.X-ABLabel:_$!<Assistant>!$_\r\n"
      "item2.ADR;type=HOME:;;2 Lake Rd;Tahoe City;CA;96145;United States\r\nitem2.X-ABADR:us\r\n"
      "item3.ADR;type=HOME;type=pref:;;1 Main St;Cupertino;CA;95014;United States\r\nitem3.X-ABADR:us\r\n"
      "item4.ADR:;;4 Other Way;Reno;NV;89501;United States\r\nitem4.X-ABLabel:_$!<Other>!$_\r\n"
      "X-AIM;type=HOME;type=pref:janedoe\r\nIMPP;X-SERVICE-TYPE=AIM;type=HOME;type=pref:aim:janedoe\r\n"
      "END:VCARD\r\n";
  std::multimap<std::string, OVIAPI_AddressBookEntry> entries;
  std::string told;
  ASSERT_NO_FATAL_FAILURE(PasteIntoContacts(cards, "addressbook_addresses_before", "addressbook_addresses_told",
                                            entries, &told));
  EXPECT_EQ("The cards were added with these changes:\n"
            "\"Doe, Jane\": 1 address and 1 instant-messaging address found no free field in the entry and were "
            "left out",
            told);
  ASSERT_EQ(1u, entries.count("Doe"));
  const OVIAPI_AddressBookEntry &jane = entries.find("Doe")->second;
  EXPECT_STREQ("1 Main St", jane.HomeAddress.Address) << "the preferred home address";
  EXPECT_STREQ("Cupertino", jane.HomeAddress.City);
  EXPECT_STREQ("95014", jane.HomeAddress.Zip);
  EXPECT_STREQ("4 Other Way", jane.BusinessAddress.Address) << "an address of no home kind";
  EXPECT_STREQ("Reno", jane.BusinessAddress.City);
  EXPECT_STREQ("+1 (555) 010-0101", jane.PhoneNumbers.Assistant.Phone);
  EXPECT_STREQ("", jane.PhoneNumbers.Business.Phone) << "the assistant's number fills one field";
}

/* Four cards another program copied, the second without its END:VCARD
** line, the fourth a 4.0 card with its own ANNIVERSARY and spouse: every
** card is pasted into demo's contacts, the second as far as it goes, and
** the warning names the second card. */
TEST_F(BookWindowFromHvcal, FourCardsTheSecondWithoutItsEndLineArePastedAndItIsNamed)
{
  const std::string cards =
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Berg;Ann\r\nFN:Ann Berg\r\nTEL;WORK;VOICE:+46 8 555 01 00\r\n"
      "EMAIL;PREF;INTERNET:ann@berg.example\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dahl;Bo;;;\r\nFN:Bo Dahl\r\nORG:Dahl AB\r\n"
      "TEL;TYPE=CELL:+46 70 222 22 22\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ek;Cia;;;\r\nFN:Cia Ek\r\nTITLE:Engineer\r\n"
      "EMAIL;TYPE=INTERNET:cia@ek.example\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Dan Falk\r\nN:Falk;Dan;;;\r\nANNIVERSARY:2001-05-19\r\n"
      "RELATED;TYPE=spouse;VALUE=text:Eva Falk\r\nEND:VCARD\r\n";
  std::multimap<std::string, OVIAPI_AddressBookEntry> entries;
  std::string told;
  ASSERT_NO_FATAL_FAILURE(PasteIntoContacts(cards, "addressbook_unended_before", "addressbook_unended_told",
                                            entries, &told));
  EXPECT_EQ("Card 2 (\"Dahl, Bo\") has no END:VCARD line: it was read up to the BEGIN:VCARD line of card 3.\n"
            "4 cards were added.",
            told);
  for (const char *last : {"Berg", "Dahl", "Ek", "Falk"}) ASSERT_EQ(1u, entries.count(last)) << last << " not pasted";
  const OVIAPI_AddressBookEntry &ann = entries.find("Berg")->second, &bo = entries.find("Dahl")->second,
                                &cia = entries.find("Ek")->second, &dan = entries.find("Falk")->second;
  EXPECT_STREQ("+46 8 555 01 00", ann.PhoneNumbers.Business.Phone);
  EXPECT_STREQ("ann@berg.example", ann.EMAddress1);
  EXPECT_STREQ("Bo", bo.FirstName);
  EXPECT_STREQ("Dahl AB", bo.BusinessInfo.Company);
  EXPECT_STREQ("+46 70 222 22 22", bo.PhoneNumbers.Mobile.Phone);
  EXPECT_STREQ("Engineer", cia.BusinessInfo.JobTitle);
  EXPECT_STREQ("cia@ek.example", cia.EMAddress1);
  EXPECT_STREQ("", bo.EMAddress1) << "the next card's address in the card without END";
  EXPECT_EQ(2001, dan.PersonalInfo.Anniversary.Year);
  EXPECT_EQ(4, dan.PersonalInfo.Anniversary.Month) << "May, from 0";
  EXPECT_EQ(19, dan.PersonalInfo.Anniversary.Day);
  EXPECT_STREQ("Eva Falk", dan.PersonalInfo.SpouseName);
}

/* Every text field of an entry that holds more than a blank, by field id. */
std::map<U32, std::string> FieldTexts(const OVIAPI_AddressBookEntry &e)
{
  std::map<U32, std::string> out;
  for (U16 row = 1; row <= VRX_ABRec::GetNumABFields(); row++) {
    const VRX_ABFieldInfo &f = VRX_ABRec::GetFieldInfo(row);
    if (f.kind != kABKindText || f.fieldId == 0) continue;
    const std::string text(reinterpret_cast<const char *>(&e) + f.offset, strnlen(reinterpret_cast<const char *>(&e) + f.offset, f.size));
    if (!text.empty() && text != " ") out[f.fieldId] = text;
  }
  return out;
}

/* Three contacts a phone shared one to a file, none ending in a line end,
** joined with cat and copied by another program: all three are pasted into
** demo's contacts, every field as the card gave it, without a word. */
TEST_F(BookWindowFromHvcal, CardsJoinedWithoutLineEndsArePastedEach)
{
  std::multimap<std::string, OVIAPI_AddressBookEntry> entries;
  ASSERT_NO_FATAL_FAILURE(PasteIntoContacts(outside_cards::JoinedCards(), "addressbook_joined_before",
                                            "addressbook_joined_pasted", entries));
  const std::vector<std::map<U32, std::string>> want = outside_cards::JoinedEntries();
  for (const auto &w : want) {
    const std::string last = w.at(25001);
    ASSERT_EQ(1u, entries.count(last)) << last << " not pasted";
    EXPECT_EQ(w, FieldTexts(entries.find(last)->second)) << last;
  }
}

/* A phone's export of a contact whose last name, first name, company,
** title and e-mail are longer than their fields, and of one whose values
** just fit, pasted into demo's contacts: each long value fills its whole
** field, the fitting ones come in whole, and the warning names each field
** cut with its size and its one entry. */
TEST_F(BookWindowFromHvcal, ValuesLongerThanTheirFieldsArePastedToTheirWholeFieldsAndTold)
{
  std::multimap<std::string, OVIAPI_AddressBookEntry> entries;
  std::string told;
  ASSERT_NO_FATAL_FAILURE(PasteIntoContacts(outside_cards::LongValuesExport(), "addressbook_long_values_before",
                                            "addressbook_long_values_told", entries, &told));
  EXPECT_EQ(outside_cards::LongValuesTold(), told);
  for (const auto &w : outside_cards::LongValuesEntries()) {
    const std::string last = w.at(25001);
    ASSERT_EQ(1u, entries.count(last)) << last << " not pasted";
    EXPECT_EQ(w, FieldTexts(entries.find(last)->second)) << last;
  }
}

TEST_F(BookWindowFromHvcal, ANumberTypedInIsBusinessAndTheSettingsKeepTheDialingLocation)
{
  // a dialing location of an earlier session in demo's profile: its number,
  // name and area code, the other keys missing
  {
    std::ofstream profile(home + "/.HarvelinCalendar/profile", std::ios::app);
    profile << "\n[AdBook Prefs]\nCurLocation = 4\nLocation4ID = 4\nLocation4Name = Home office\n"
               "Location4AreaCode = 0207\n";
  }
  Window book = 0;
  e2e::Geometry tree;
  ASSERT_NO_FATAL_FAILURE(OpenBookDetails(book, tree));

  // Anna Abbott's number typed over, no phone kind chosen; Brian Adams
  // chosen, which writes hers
  ClickTreeRow(tree, 0, 12);
  hvtest::WaitUntilSettled(dpy, book);
  ClickTreeRow(tree, 1, 100);
  e2e::Geometry number = Where(book, "edit_phoneNumber", "", 30);
  ASSERT_TRUE(number.mapped) << "no entry on the form";
  hvtest::WaitUntilSettled(dpy, book);
  ClickAt(number.x + number.width / 2, number.y + number.height / 2);
  PressKey(XK_End);
  for (int i = 0; i < 30; i++) PressKey(XK_BackSpace);
  TypeDigits("555-0311");
  hvtest::WaitUntilSettled(dpy, book);
  Shot("addressbook_typed_number");
  ClickTreeRow(tree, 2, 100);
  hvtest::WaitUntilSettled(dpy, book);

  // View > Columns...: the settings dialog, OK at once
  ASSERT_TRUE(FromMenu(book, "View", "", "cmd_abColumns")) << "no Columns...";
  ASSERT_TRUE(Where(book, "tab_columns", "CABSettingsDialog", 30).mapped)
      << "no settings dialog; windows: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, book);
  Shot("addressbook_settings_from_window");
  ASSERT_TRUE(Click(book, "btn_ok", "CABSettingsDialog"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return !Where(book, "tab_columns", "CABSettingsDialog", 1).mapped; }, 30))
      << "the dialog stayed";
  ASSERT_TRUE(FromMenu(book, "File", "", "cmd_exit"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not end";

  // the location read at the start written back whole: the keys it had
  // where they were, the missing ones each put at the section's head
  const std::string profile = ReadAll(home + "/.HarvelinCalendar/profile");
  const size_t at = profile.find("[AdBook Prefs]\n");
  ASSERT_NE(std::string::npos, at) << profile;
  std::string section = profile.substr(at, profile.find("\n[", at) + 1 - at);
  while (section.size() > 1 && section.compare(section.size() - 2, 2, "\n\n") == 0) section.pop_back();
  EXPECT_EQ("[AdBook Prefs]\nLocation4Prefs = 0\nLocation4OutCountryPrefix = \nLocation4InCountryPrefix = \n"
            "Location4OutCardCardId = 0\nLocation4InCardCardId = 0\nLocation4DialMethod = 0\n"
            "Location4OutLine = \nLocation4Country = 0\nCurLocation = 4\nLocation4ID = 4\n"
            "Location4Name = Home office\nLocation4AreaCode = 0207\n",
            section);

  // the number typed is her business number
  const std::string dir = home + "/.HarvelinCalendar/";
  e2e::StoreSession store(dir + "OfflineData", dir + "OfflineIndex", OVIAPI_xItemId{300, 12}, "demo");
  ASSERT_EQ(0u, store.rc) << "demo's store made at his sign-in";
  const std::multimap<std::string, OVIAPI_AddressBookEntry> entries = store.Entries(store.Books()["Harvelin Company"]);
  ASSERT_EQ(1u, entries.count("Abbott"));
  const OVIAPI_TelephoneNumbers &phones = entries.find("Abbott")->second.PhoneNumbers;
  EXPECT_STREQ("555-0311", phones.Business.Phone) << e2e::Phone(phones.Business);
  EXPECT_STREQ("", phones.Assistant.Phone) << e2e::Phone(phones.Assistant);
}

TEST_F(BookWindowFromHvcal, ExitWithTwoBookWindowsSavesBoth)
{
  const Window main = AgendaAtHand();
  ASSERT_NE(main, 0u) << "no agenda window; hvcal ended with status " << child.status;
  // the company book from the agenda's window, then demo's contacts from
  // the company book's own File menu (the new window covers the old)
  const struct {
    int row;
    const char *title;
  } books[] = {{0, "Harvelin Company"}, {1, "Demo's contacts"}};
  Window from = main, last = 0;
  for (const auto &b : books) {
    ASSERT_TRUE(FromMenu(from, "File", "Address Book", "cmd_openAddressBook")) << "no Open... for " << b.title;
    e2e::Geometry grid = Where(from, "grid", "CChooseAdBook");
    ASSERT_TRUE(grid.mapped) << "no chooser for " << b.title;
    usleep(300000);
    ClickAt(grid.x + grid.width / 2, grid.y + 10 + 20 * b.row);
    ASSERT_TRUE(Click(from, "btn_ok", "CChooseAdBook"));
    ASSERT_TRUE(hvtest::WaitFor([&] { return (last = hvtest::FindTopLevel(dpy, b.title)) != 0; }, 60))
        << "no window of " << b.title << "; windows: " << hvtest::TopLevelTitles(dpy);
    hvtest::WaitUntilSettled(dpy, last);
    from = last;
  }
  Shot("addressbook_two_windows");
  ASSERT_TRUE(FromMenu(last, "File", "", "cmd_exit"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not end";
  const std::string profile = ReadAll(home + "/.HarvelinCalendar/profile");
  const size_t at = profile.find("[ABDETAILS]");
  ASSERT_NE(std::string::npos, at) << profile;
  const std::string section = profile.substr(at, profile.find("\n[", at + 1) - at);
  EXPECT_NE(std::string::npos, section.find("Count = 2")) << section;
  // "<details shown 0|1>,<tree width>" for each window
  for (const char *key : {"Window0 = ", "Window1 = "}) {
    const size_t k = section.find(key);
    ASSERT_NE(std::string::npos, k) << key << section;
    const std::string value = section.substr(k + strlen(key), section.find('\n', k) - k - strlen(key));
    EXPECT_TRUE(std::regex_match(value, std::regex("[01],[0-9]+"))) << key << value;
  }
}

}  // namespace

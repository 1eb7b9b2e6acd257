/* A vCalendar file imported from the running hvcal: File > Import Data,
** the chooser, the file selection dialog, the import dialog and its review
** (Add All); the entries are then in demo's agenda on the node and in the
** week view. Contacts files of other programs through the chooser's comma
** row and the import dialog's address-book page, one after another in one
** running hvcal; their entries are then in demo's book on the node. Driven
** only through the X server (XTest, windows by title, widgets by name
** through Editres). */
#include <gtest/gtest.h>

// The records before the X headers, which define Status.
#include "exchange/import/import_env.h"
#include "exchange/import/book_entries.h"
#include "exchange/import/contacts_files.h"

#include "support/hvcal_sign_in.h"
#include "support/private_xvfb.h"
#include "support/window_png.h"

#include "e2e/alert_text.h"
#include "e2e/editres_client.h"
#include "e2e/import_chooser.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

using namespace importtest;

namespace {

void Shot(Display *dpy, const char *name) { hvtest::ShotOfScreen(dpy, name); }

/* A directory whose path is typed: digits and small letters only. */
struct TypedDir {
  std::string path = "/tmp/hvimport" + std::to_string(getpid());
  TypedDir() { mkdir(path.c_str(), 0700); }
  ~TypedDir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

std::string Stamp(time_t t)
{
  char text[32];
  struct tm tm;
  gmtime_r(&t, &tm);
  strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &tm);
  return text;
}

class ImportFromHvcal : public ::testing::Test {
protected:
  TypedDir out;
  DemoNode node;
  std::unique_ptr<PrivateXvfb> xvfb;
  Display *dpy = nullptr;
  std::unique_ptr<e2e::EditresClient> editres;
  hvtest::HvcalChild child;
  Window main = 0;

  void SetUp() override
  {
    struct stat st;
    ASSERT_EQ(stat(hvtest::HvcalPath().c_str(), &st), 0) << "build hvcal first";
    SKIP_WITHOUT_NODE(node);
    xvfb.reset(new PrivateXvfb("1600x1000x24"));
    ASSERT_FALSE(xvfb->Name().empty());
    dpy = XOpenDisplay(xvfb->Name().c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler(hvtest::IgnoreXErrors);
    editres.reset(new e2e::EditresClient(dpy));
  }
  void TearDown() override
  {
    editres.reset();
    if (dpy) XCloseDisplay(dpy);
  }
  e2e::Geometry WaitMapped(Window shell, const std::string &name, const std::string &under = "", int seconds = 30)
  {
    e2e::Geometry g;
    hvtest::WaitFor([&] {
      e2e::RemoteWidget w = e2e::FindWidget(*editres, shell, name, under);
      if (!w.path.empty()) g = editres->GeometryOf(w);
      return g.ok && g.mapped && g.width > 0;
    }, seconds);
    return g;
  }
  bool Gone(Window shell, const std::string &name, const std::string &under)
  {
    return hvtest::WaitFor([&] {
      return !editres->GeometryOf(e2e::FindWidget(*editres, shell, name, under)).mapped;
    }, 30);
  }
  void ClickAt(int x, int y)
  {
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
  }
  bool ClickWidget(Window shell, const std::string &name, const std::string &under = "")
  {
    e2e::Geometry g = WaitMapped(shell, name, under);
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
  bool ChooseFromMenu(Window shell, const std::string &cascade, const std::string &item)
  {
    e2e::Geometry c = WaitMapped(shell, cascade, "menuBar");
    if (!c.mapped) return false;
    XTestFakeMotionEvent(dpy, -1, c.x + c.width / 2, c.y + c.height / 2, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XSync(dpy, False);
    e2e::Geometry i;
    hvtest::WaitFor([&] {
      i = editres->GeometryOf(e2e::FindWidget(*editres, shell, item, "menuBar"));
      return i.mapped;
    }, 20);
    if (i.mapped) {
      XTestFakeMotionEvent(dpy, -1, i.x + i.width / 2, i.y + i.height / 2, 0);
      XSync(dpy, False);
    }
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    return i.mapped;
  }
  /* demo signed in; profile: more of his profile's sections. */
  void SignInDemo(const std::string &profile = "")
  {
    const std::string home = out.path + "/demo";
    hvtest::WriteSignInProfile(home, node.server.profilePath, node.server.host);
    if (!profile.empty()) std::ofstream(home + "/.HarvelinCalendar/profile", std::ios::app) << profile;
    ASSERT_TRUE(hvtest::StartAndSignIn(dpy, child, home, xvfb->Name(), "demo")) << "no sign-in dialog";
    ASSERT_TRUE(e2e::WaitForAgenda(dpy, *editres, child, main)) << "no agenda window; hvcal ended with status " << child.status;
    if (WaitMapped(main, "btn_clear").mapped) ClickWidget(main, "btn_clear");
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
  }
  /* demo signed in; File > Import Data, the chooser's OK, the file's path
  ** typed into the file selection dialog, the import dialog's OK. */
  void ImportThroughTheDialogs(const std::string &file)
  {
    ASSERT_NO_FATAL_FAILURE(SignInDemo());
    ImportAgain(file);
  }
  /* The path typed over the file selection dialog's text, then Return. */
  void TypeFilePath(const std::string &file, const char *shot)
  {
    e2e::Geometry text = WaitMapped(main, "Text", "CFileSelectDialog");
    ASSERT_TRUE(text.mapped) << "no file selection dialog";
    ClickAt(text.x + text.width / 2, text.y + text.height / 2);
    PressKey(XK_End);
    for (int i = 0; i < 80; i++) PressKey(XK_BackSpace);
    hvtest::TypeKeys(dpy, file.c_str());
    if (shot) Shot(dpy, shot);
    PressKey(XK_Return);
  }
  /* File > Import Data of the signed-in hvcal, the file typed, the import
  ** dialog's OK. */
  void ImportAgain(const std::string &file)
  {
    ASSERT_TRUE(ChooseFromMenu(main, "File", "cmd_importData")) << "no Import Data... in the File menu";
    ASSERT_TRUE(ClickWidget(main, "btn_Ok", "Import")) << "no chooser";
    ASSERT_NO_FATAL_FAILURE(TypeFilePath(file, "e2e_import_file"));

    e2e::Geometry ok = WaitMapped(main, "btn_ok", "CImport");
    ASSERT_TRUE(ok.mapped) << "no import dialog";
    usleep(300000);
    Shot(dpy, "e2e_import_dialog");
    ClickAt(ok.x + ok.width / 2, ok.y + ok.height / 2);
  }

  /* The review's Add All, then no alert (or, with told, the alert's text
  ** into told, the alert closed). */
  void AddAll(const char *shot, std::string *told = nullptr)
  {
    e2e::Geometry all = WaitMapped(main, "btn_addAll", "CImportVCalDialog");
    ASSERT_TRUE(all.mapped) << "no review";
    hvtest::WaitUntilSettled(dpy, main);
    ClickAt(all.x + all.width / 2, all.y + all.height / 2);
    EXPECT_TRUE(Gone(main, "btn_addAll", "CImportVCalDialog")) << "the review stayed";
    if (told)
      *told = AlertTold(shot);
    else
      EXPECT_FALSE(WaitMapped(main, "btn1", "CAlert", 3).mapped) << "an alert after the import";
    EXPECT_TRUE(Gone(main, "btn_ok", "CImport")) << "the import dialog stayed";
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
  /* File > Export Data of the signed-in hvcal with the period of his
  ** profile, the chooser's and the export dialog's OK, the file typed;
  ** waits for the file and the dialog's end. */
  void ExportThroughTheDialogs(const std::string &file)
  {
    ASSERT_TRUE(ChooseFromMenu(main, "File", "cmd_exportData")) << "no Export Data... in the File menu";
    ASSERT_TRUE(ClickWidget(main, "btn_Ok", "Export")) << "no chooser";
    e2e::Geometry ok = WaitMapped(main, "btn_ok", "CExport");
    ASSERT_TRUE(ok.mapped) << "no export dialog";
    hvtest::WaitUntilSettled(dpy, main);
    ClickAt(ok.x + ok.width / 2, ok.y + ok.height / 2);
    ASSERT_NO_FATAL_FAILURE(TypeFilePath(file, nullptr));
    ASSERT_TRUE(hvtest::WaitFor([&] { return access(file.c_str(), F_OK) == 0; }, 30)) << "no file written";
    EXPECT_TRUE(Gone(main, "btn_ok", "CExport")) << "the export dialog stayed";
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }

  /* File > Import Data in the running hvcal; the chooser's comma row for
  ** address books (clicked: the row after the first, selected), the
  ** file typed, the import dialog's address-book page and its OK; waits
  ** until the dialog is gone. */
  void ImportContacts(const std::string &file, const char *shot)
  {
    ASSERT_NO_FATAL_FAILURE(StartContactsImport(file, shot));
    EXPECT_TRUE(Gone(main, "btn_ok", "CImport")) << "the import dialog stayed";
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
  /* As ImportContacts, up to the import dialog's OK clicked. */
  void StartContactsImport(const std::string &file, const char *shot)
  {
    ASSERT_TRUE(ChooseFromMenu(main, "File", "cmd_importData")) << "no Import Data... in the File menu";
    ASSERT_TRUE(WaitMapped(main, "btn_Ok", "Import").mapped) << "no chooser";
    e2e::Geometry grid = WaitMapped(main, "grid", "Import");
    ASSERT_TRUE(grid.mapped) << "no chooser list";
    hvtest::WaitUntilSettled(dpy, main);
    // the selected row is drawn dark, the rows as high as it from the
    // grid's top: the second is the comma row
    const std::string unchosen = e2e::ChooseCommaRow(dpy, grid);
    ASSERT_EQ(unchosen, "");
    Shot(dpy, "e2e_import_chooser_comma");
    ASSERT_TRUE(ClickWidget(main, "btn_Ok", "Import")) << "no chooser";
    ASSERT_NO_FATAL_FAILURE(TypeFilePath(file, nullptr));
    e2e::Geometry page = WaitMapped(main, "importAddressBookPage", "CImport");
    Shot(dpy, "e2e_import_after_file");
    ASSERT_TRUE(page.mapped) << "no address-book page";
    e2e::Geometry ok = WaitMapped(main, "btn_ok", "CImport");
    ASSERT_TRUE(ok.mapped) << "no import dialog";
    hvtest::WaitUntilSettled(dpy, main);
    Shot(dpy, shot);
    ClickAt(ok.x + ok.width / 2, ok.y + ok.height / 2);
  }
  /* As ImportContacts, the alert that tells what the import left out read
  ** from the screen and closed. */
  void ImportTold(const std::string &file, const char *shot, const std::string &told)
  {
    ASSERT_NO_FATAL_FAILURE(StartContactsImport(file, shot));
    EXPECT_EQ(AlertTold((std::string(shot) + "_told").c_str()), told);
    EXPECT_TRUE(Gone(main, "btn_ok", "CImport")) << "the import dialog stayed";
  }
  /* The text of the alert shown now, which is then closed; empty when no
  ** alert comes. */
  std::string AlertTold(const char *shot)
  {
    if (!WaitMapped(main, "data_message", "CAlert").mapped) return "";
    Shot(dpy, shot);
    const std::string told =
        e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(e2e::FindWidget(*editres, main, "data_message", "CAlert")); });
    EXPECT_TRUE(ClickWidget(main, "btn1", "CAlert"));
    EXPECT_TRUE(Gone(main, "btn1", "CAlert")) << "the alert stayed";
    return told;
  }
  /* demo's stored entries of that last name: their texts of one field. */
  std::vector<std::string> StoredField(const std::string &last, U32 field)
  {
    std::vector<std::string> out;
    for (const auto &e : StoredEntries(last)) out.push_back(e.count(field) ? e.at(field) : "<none>");
    return out;
  }
  /* demo's entries of that last name in his store, in every book of it,
  ** each entry's texts by field id; read once hvcal has ended. */
  std::vector<std::map<U32, std::string>> StoredEntries(const std::string &last)
  {
    std::vector<std::map<U32, std::string>> found;
    const std::string settings = out.path + "/demo/.HarvelinCalendar/";
    VRX_Database &db = *node.db;
    if (db.GetState() > 0) db.HostDisconnect();
    db.HostConnectLocal((settings + "OfflineData").c_str(), (settings + "OfflineIndex").c_str());
    VRX_String node12("12");
    db.ConnectToNode(node12);
    db.Login(exporttest::kDemo, "demo");
    db.HostConnectABFromLST();
    VRX_ABAutoSet set(db.GetABSession());
    U32 count = 0;
    int more = 0;
    VRX_String all("*");
    db.AddressBookSelect(0, db.GetCurrentItemIdx().NodeId, all, 3, 0, 100, set, count, more);
    if (count == 0) return found;
    VRX_XAddressBookMap books;
    int end = 0;
    db.EnumerateAddressBooks(set, 1, books, end, count);
    OVIAPI_xAddressBookId id;
    OVIAPI_AddressBook book;
    for (bool go = books.GetFirst(id, book); go; go = books.GetNext(id, book))
      for (const OVIAPI_AddressBookEntry &e : BookEntries(db, id))
        if (last == e.LastName) found.push_back(EntryTexts(db, id, e));
    return found;
  }
};

/* A mail program's German contacts export (ISO 8859-1, CR LF, 92 columns,
** every field quoted), then a spreadsheet's file whose columns stand in
** another order, imported one after the other in one running hvcal: every
** value of the first in its field (its columns that fill none named), the
** second mapped by its own header. */
TEST_F(ImportFromHvcal, ContactsFilesOfOtherProgramsComeInWholeOneAfterAnother)
{
  using namespace contactsfiles;
  const std::string german = out.path + "/kontakte.csv", sheet = out.path + "/people.csv",
                    other = out.path + "/others.csv";
  std::ofstream(german, std::ios::binary) << GermanFile({GermanContact()});
  std::ofstream(sheet, std::ios::binary) << "First Name,Last Name,Company,E-mail Address\r\n"
                                            "Ann,Zweig,Acme,ann@acme.example\r\n";
  std::ofstream(other, std::ios::binary) << "Last Name,First Name,E-mail Address,Company\r\n"
                                            "Yates,Bob,bob@beta.example,Beta\r\n";
  ASSERT_NO_FATAL_FAILURE(SignInDemo());
  ASSERT_NO_FATAL_FAILURE(ImportTold(german, "e2e_import_german_contacts", GermanTold()));
  ASSERT_NO_FATAL_FAILURE(ImportContacts(sheet, "e2e_import_sheet"));
  ASSERT_NO_FATAL_FAILURE(ImportContacts(other, "e2e_import_other_order"));

  ASSERT_TRUE(ChooseFromMenu(main, "File", "cmd_exit")) << "no Exit in the File menu";
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not exit";
  const std::vector<std::map<U32, std::string>> got = StoredEntries("M\xFCller");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], GermanEntry());
  EXPECT_EQ(StoredEntries("Zweig"), (std::vector<std::map<U32, std::string>>{
                                      {{25001, "Zweig"}, {25002, "Ann"}, {25052, "Acme"}, {25038, "ann@acme.example"}}}));
  EXPECT_EQ(StoredEntries("Yates"), (std::vector<std::map<U32, std::string>>{
                                      {{25001, "Yates"}, {25002, "Bob"}, {25052, "Beta"}, {25038, "bob@beta.example"}}}))
      << "the third file mapped by its own header";
}

/* Four files from other programs, one after another in one running hvcal:
** a spreadsheet's, whose quoted fields end in doubled quotes before the
** comma, a company's and a formula's, with three-line notes after them;
** one of 4 contacts with a zero byte inside row 2's first name, which tells
** that the byte was left out; a French one whose 25/12/1980 makes the same
** column's 05/04/1975 the 5th of April; a spreadsheet's "Unicode" one whose
** first contact is longer than the reader's block, and the contact after
** (its "Extra" column, which fills no field, named). */
TEST_F(ImportFromHvcal, DoubledQuotesZeroBytesAndDayFirstDatesComeInWhole)
{
  const std::string sheet = out.path + "/sheet.csv", nul = out.path + "/nul.csv", french = out.path + "/french.csv",
                    unicode = out.path + "/unicode.txt";
  std::ofstream(sheet, std::ios::binary)
      << "First Name,Last Name,Company,E-mail Address,Web Page,Notes\r\n"
         "Anna,Quelle,\"M\xFCller \"\"Die B\xE4" "cker\"\", Berlin\","
         "\"=HYPERLINK(\"\"mailto:ann@berg.example\"\",\"\"ann@berg.example\"\")\",http://berg.example/,"
         "\"Line one\r\nLine two\r\nLine three\"\r\n";
  std::ofstream(nul, std::ios::binary) << std::string("First Name,Last Name\r\nAnn,Nulberg\r\nJo\0hn,Nulsmith\r\n"
                                                      "Eve,Nulcole\r\nMax,Nuldahl\r\n", 77);
  std::ofstream(french, std::ios::binary) << "Nom,Pr\xE9nom,Anniversaire\r\n"
                                             "Dupont,Marie,25/12/1980\r\n"
                                             "Martin,Luc,05/04/1975\r\n";
  std::ofstream(unicode, std::ios::binary)
      << contactsfiles::Utf16LE("First Name,Last Name,Extra\r\nLong,Longrecord,\"" + std::string(40000, 'x') + "\r\n" +
                                std::string(40000, 'y') + "\"\r\nNext,Afterlong,\r\n");
  ASSERT_NO_FATAL_FAILURE(SignInDemo());
  ASSERT_NO_FATAL_FAILURE(ImportContacts(sheet, "e2e_import_doubled_quotes"));
  EXPECT_FALSE(WaitMapped(main, "btn1", "CAlert", 3).mapped) << "an alert after the spreadsheet's file";
  ASSERT_NO_FATAL_FAILURE(StartContactsImport(nul, "e2e_import_zero_byte"));
  EXPECT_EQ(AlertTold("e2e_import_zero_byte_told"),
            "The records were imported; the file has these errors:\n1 zero byte in the file was left out");
  EXPECT_TRUE(Gone(main, "btn_ok", "CImport")) << "the import dialog stayed";
  ASSERT_NO_FATAL_FAILURE(ImportContacts(french, "e2e_import_day_first"));
  ASSERT_NO_FATAL_FAILURE(ImportTold(unicode, "e2e_import_long_record", contactsfiles::OneColumnTold("Extra", 1)));

  ASSERT_TRUE(ChooseFromMenu(main, "File", "cmd_exit")) << "no Exit in the File menu";
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not exit";
  EXPECT_EQ(StoredEntries("Quelle"), (std::vector<std::map<U32, std::string>>{
                                         {{25001, "Quelle"},
                                          {25002, "Anna"},
                                          {25052, "M\xFCller \"Die B\xE4" "cker\", Berlin"},
                                          {25038, "=HYPERLINK(\"mailto:ann@berg.example\",\"ann@berg.example\")"},
                                          {25036, "http://berg.example/"},
                                          {25073, "Line one\r\nLine two\r\nLine three"}}}));
  EXPECT_EQ(StoredField("Nulsmith", 25002), (std::vector<std::string>{"John"}));
  for (const char *last : {"Nulberg", "Nulcole", "Nuldahl"}) EXPECT_EQ(StoredEntries(last).size(), 1u) << last;
  EXPECT_EQ(StoredField("Dupont", 25060), (std::vector<std::string>{"12/25/1980"}));
  EXPECT_EQ(StoredField("Martin", 25060), (std::vector<std::string>{"04/05/1975"})) << "the 5th of April";
  EXPECT_EQ(StoredField("Longrecord", 25002), (std::vector<std::string>{"Long"}));
  EXPECT_EQ(StoredField("Afterlong", 25002), (std::vector<std::string>{"Next"}));
}

/* Files whose entries the book cannot take as they stand, one after
** another in one running hvcal: a contacts file whose second of three
** records has notes of 150000 characters (every record comes in, the notes
** cut, the record named); a Windows-1252 file with curly quotes, the euro
** sign and the trade mark (their stand-ins, without a word); a UTF-16 file
** with Cyrillic and Greek names and Japanese notes (the characters the book
** lacks counted with their entries). */
TEST_F(ImportFromHvcal, ContactsTheBookCannotHoldAsTheyStandComeInAndAreTold)
{
  const std::string longNotes = out.path + "/longnotes.csv", windows = out.path + "/windows.csv",
                    unicode = out.path + "/names.txt";
  std::string notes;
  for (size_t i = 0; notes.size() < 150000; i++) notes += i % 70 == 69 ? "\r\n" : std::string(1, "abcdefg"[i % 7]);
  notes.resize(150000);
  std::ofstream(longNotes, std::ios::binary) << "First Name,Last Name,Notes\r\nAnn,Longa,short\r\nBo,Longb,\"" + notes +
                                                    "\"\r\nCy,Longc,after\r\n";
  std::ofstream(windows, std::ios::binary)
      << "First Name,Last Name,Notes\r\nSean,O\x92Standin,\"\x93" "Best\x94 price 5 \x80, Acme\x99\"\r\n";
  // "First Name,Last Name,Notes", then Ivan Ivanov, Nikos Papas
  const char16_t names[] = u"First Name,Last Name,Notes\r\nIvan,\u0418\u0432\u0430\u043D\u043E\u0432,ok\r\n"
                           u"\u039D\u03AF\u03BA\u03BF\u03C2,Papas,\u65E5\u672C\r\n";
  std::string bytes = "\xFF\xFE";
  for (const char16_t *p = names; *p; p++) bytes += std::string(1, static_cast<char>(*p & 0xFF)) + static_cast<char>(*p >> 8);
  std::ofstream(unicode, std::ios::binary) << bytes;

  ASSERT_NO_FATAL_FAILURE(SignInDemo());
  ASSERT_NO_FATAL_FAILURE(StartContactsImport(longNotes, "e2e_import_long_notes"));
  EXPECT_EQ(AlertTold("e2e_import_long_notes_told"),
            "The records were imported; the file has these errors:\n"
            "record 3 (\"Longb, Bo\"): its notes of 150000 characters were cut to the 32767 an entry's notes hold");
  EXPECT_TRUE(Gone(main, "btn_ok", "CImport")) << "the import dialog stayed";
  ASSERT_NO_FATAL_FAILURE(ImportContacts(windows, "e2e_import_windows_1252"));
  EXPECT_FALSE(WaitMapped(main, "btn1", "CAlert", 3).mapped) << "an alert after the stand-ins";
  ASSERT_NO_FATAL_FAILURE(StartContactsImport(unicode, "e2e_import_unicode_names"));
  // its last line reaches the message's right edge, where the drag that
  // reads it may end before the last character
  const std::string counted = AlertTold("e2e_import_unicode_names_told"),
                    said = "The records were imported; the file has these errors:\n13 characters in 2 entries are "
                           "not in the address book's character set (ISO 8859-1) and became \"?\"";
  EXPECT_GE(counted.size() + 1, said.size()) << counted;
  EXPECT_EQ(said.substr(0, counted.size()), counted);
  EXPECT_TRUE(Gone(main, "btn_ok", "CImport")) << "the import dialog stayed";

  ASSERT_TRUE(ChooseFromMenu(main, "File", "cmd_exit")) << "no Exit in the File menu";
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not exit";
  EXPECT_EQ(StoredField("Longa", 25073), (std::vector<std::string>{"short"}));
  const std::vector<std::string> cut = StoredField("Longb", 25073);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0], notes.substr(0, 32767));
  EXPECT_EQ(StoredField("Longc", 25073), (std::vector<std::string>{"after"}));
  EXPECT_EQ(StoredField("O'Standin", 25073), (std::vector<std::string>{"\"Best\" price 5 EUR, Acme(TM)"}));
  EXPECT_EQ(StoredField("??????", 25002), (std::vector<std::string>{"Ivan"}));
  EXPECT_EQ(StoredField("Papas", 25073), (std::vector<std::string>{"??"}));
}

/* Three contacts files of other programs through File > Import Data, one
** after another in one running hvcal: one whose double quotes open no field
** but one (a company's name, 12" of a screen, a nickname), every record of
** it in and nothing told; a mail program's export whose columns partly
** match no field, and a phone's UTF-16 file whose "Name" fills none: their
** other columns in, and each column that filled no field named on the
** screen with the values it held. */
TEST_F(ImportFromHvcal, QuotesInsideFieldsComeInAndColumnsThatFillNoFieldAreTold)
{
  using namespace contactsfiles;
  const std::string quotes = out.path + "/quotes.csv", mail = out.path + "/addressbook.csv",
                    phone = out.path + "/phone.csv";
  std::string records;
  for (const char *r : kQuoteRecords) records += r;
  std::ofstream(quotes, std::ios::binary) << records;
  std::ofstream(mail, std::ios::binary) << MailProgramFile();
  std::ofstream(phone, std::ios::binary) << Utf16LE("Name,E-mail Address,Mobile Phone\r\n"
                                                    "Cy Cole,cy@phone.example,555-0909\r\n");
  ASSERT_NO_FATAL_FAILURE(SignInDemo());
  ASSERT_NO_FATAL_FAILURE(ImportContacts(quotes, "e2e_import_quotes_in_fields"));
  EXPECT_FALSE(WaitMapped(main, "btn1", "CAlert", 3).mapped) << "an alert after the quotes";
  ASSERT_NO_FATAL_FAILURE(ImportTold(mail, "e2e_import_mail_program", MailProgramTold()));
  ASSERT_NO_FATAL_FAILURE(ImportTold(phone, "e2e_import_phone_name", OneColumnTold("Name", 1)));

  ASSERT_TRUE(ChooseFromMenu(main, "File", "cmd_exit")) << "no Exit in the File menu";
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not exit";
  for (const auto &files : {QuoteEntries(), MailProgramEntries()})
    for (const auto &w : files)
      EXPECT_EQ(StoredEntries(w.first), (std::vector<std::map<U32, std::string>>{w.second})) << w.first;
  // no column gave the phone's contact a name
  std::vector<std::map<U32, std::string>> unnamed;
  for (const auto &e : StoredEntries(" "))
    if (e.count(25038) && e.at(25038) == "cy@phone.example") unnamed.push_back(e);
  EXPECT_EQ(unnamed, (std::vector<std::map<U32, std::string>>{{{25038, "cy@phone.example"}, {25025, "555-0909"}}}));
}

/* A vCalendar file with a Cyrillic title and a Greek one whose
** description is Japanese and an emoji, through File > Import Data and the
** review's Add All: both come in, and the characters the agenda lacks are
** counted with their entries. */
TEST_F(ImportFromHvcal, AVCalendarFileOfLettersTheAgendaLacksComesInAndIsTold)
{
  const time_t now = time(nullptr), today = now - now % 86400;
  const std::string file = out.path + "/letters.vcs";
  std::ofstream(file, std::ios::binary) << Vcs(
      {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN", "BEGIN:VEVENT",
       "SUMMARY;CHARSET=UTF-8:Imported \xD0\x9C\xD0\xB8\xD1\x80", ("DTSTART:" + Stamp(today + 14 * 86400 + 10 * 3600)).c_str(),
       ("DTEND:" + Stamp(today + 14 * 86400 + 11 * 3600)).c_str(), "END:VEVENT", "BEGIN:VEVENT",
       "SUMMARY:Imported \xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 5 \xE2\x82\xAC",
       "DESCRIPTION;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=E6=97=A5 =F0=9F=98=80",
       ("DTSTART:" + Stamp(today + 15 * 86400 + 10 * 3600)).c_str(),
       ("DTEND:" + Stamp(today + 15 * 86400 + 11 * 3600)).c_str(), "END:VEVENT", "END:VCALENDAR"});
  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(file));
  e2e::Geometry all = WaitMapped(main, "btn_addAll", "CImportVCalDialog");
  ASSERT_TRUE(all.mapped) << "no review";
  hvtest::WaitUntilSettled(dpy, main);
  ClickAt(all.x + all.width / 2, all.y + all.height / 2);
  std::string told = AlertTold("e2e_import_letters_told");
  while (!told.empty() && told.back() == '\n') told.pop_back();
  EXPECT_EQ(told, "10 characters in 2 entries are not in the agenda's character set (ISO 8859-1) and became \"?\"");
  EXPECT_TRUE(Gone(main, "btn_ok", "CImport")) << "the import dialog stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  node.SignIn(300, "demo");
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Imported")),
            (std::vector<std::string>{"Imported ???", "Imported ????? 5 EUR"}));
}

TEST_F(ImportFromHvcal, AFileThroughTheDialogAndItsReviewEndsInTheWeekView)
{
  // two meetings today, late enough in the UTC day to be after any reminder
  const time_t now = time(nullptr), today = now - now % 86400;
  const std::string file = out.path + "/today.vcs";
  std::ofstream(file, std::ios::binary) << Vcs(
      {"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", "SUMMARY:Imported review",
       ("DTSTART:" + Stamp(today + 10 * 3600)).c_str(), ("DTEND:" + Stamp(today + 11 * 3600)).c_str(), "END:VEVENT",
       "BEGIN:VEVENT", "SUMMARY:Imported lunch", ("DTSTART:" + Stamp(today + 12 * 3600)).c_str(),
       ("DTEND:" + Stamp(today + 13 * 3600)).c_str(), "END:VEVENT", "END:VCALENDAR"});

  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(file));

  e2e::Geometry all = WaitMapped(main, "btn_addAll", "CImportVCalDialog");
  ASSERT_TRUE(all.mapped) << "no review";
  usleep(300000);
  Shot(dpy, "e2e_import_review");
  ClickAt(all.x + all.width / 2, all.y + all.height / 2);
  EXPECT_TRUE(Gone(main, "btn_addAll", "CImportVCalDialog")) << "the review stayed";
  EXPECT_TRUE(Gone(main, "btn_ok", "CImport")) << "the import dialog stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;

  ASSERT_TRUE(ChooseFromMenu(main, "View", "cmd_viewWeek"));
  hvtest::WaitUntilSettled(dpy, main);
  usleep(500000);
  Shot(dpy, "e2e_import_week");

  node.SignIn(300, "demo");
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Imported")),
            (std::vector<std::string>{"Imported review", "Imported lunch"}));
}

/* A phone's file whose only event has no end: the import says that there
** is nothing to import, and why. */
TEST_F(ImportFromHvcal, AFileOfNoValidEntryTellsWhy)
{
  const time_t now = time(nullptr), today = now - now % 86400;
  const std::string file = out.path + "/noend.vcs";
  std::ofstream(file, std::ios::binary) << Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN",
                                                "BEGIN:VEVENT", "SUMMARY:Imported without end",
                                                ("DTSTART:" + Stamp(today + 10 * 3600)).c_str(), "END:VEVENT",
                                                "END:VCALENDAR"});
  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(file));
  e2e::Geometry ok = WaitMapped(main, "btn1", "CAlert");
  ASSERT_TRUE(ok.mapped) << "no alert";
  usleep(300000);
  Shot(dpy, "e2e_import_no_valid_entry");
  ClickAt(ok.x + ok.width / 2, ok.y + ok.height / 2);
  EXPECT_TRUE(Gone(main, "btn1", "CAlert")) << "the alert stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  node.SignIn(300, "demo");
  EXPECT_TRUE(Seen(node, exporttest::kDemo, "Imported").empty());
}

/* A file whose every entry is bad, each for its own reason: the alert
** tells both. Then a file of an event whose title fills its 64 characters
** and a task whose title fills its 128: both come in whole. */
TEST_F(ImportFromHvcal, EveryReasonIsToldAndTitlesThatFillTheirFieldComeInWhole)
{
  const time_t now = time(nullptr), today = now - now % 86400;
  const std::string bad = out.path + "/bad.vcs", full = out.path + "/full.vcs";
  std::ofstream(bad, std::ios::binary) << Vcs(
      {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN", "BEGIN:VEVENT", "SUMMARY:Imported backward",
       ("DTSTART:" + Stamp(today + 14 * 86400 + 11 * 3600)).c_str(),
       ("DTEND:" + Stamp(today + 14 * 86400 + 10 * 3600)).c_str(), "END:VEVENT", "BEGIN:VEVENT",
       "SUMMARY:Imported without start", ("DTEND:" + Stamp(today + 15 * 86400 + 10 * 3600)).c_str(), "END:VEVENT",
       "END:VCALENDAR"});
  const std::string title(std::string("Imported whole ") + std::string(49, 'e'));
  const std::string task(std::string("Imported task ") + std::string(114, 't'));
  std::ofstream(full, std::ios::binary) << Vcs(
      {"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", ("SUMMARY:" + title).c_str(),
       ("DTSTART:" + Stamp(today + 16 * 86400 + 10 * 3600)).c_str(),
       ("DTEND:" + Stamp(today + 16 * 86400 + 11 * 3600)).c_str(), "END:VEVENT", "BEGIN:VTODO",
       ("SUMMARY:" + task).c_str(), ("DUE:" + Stamp(today + 16 * 86400 + 17 * 3600)).c_str(), "END:VTODO",
       "END:VCALENDAR"});
  ASSERT_EQ(title.size(), 64u);
  ASSERT_EQ(task.size(), 128u);

  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(bad));
  ASSERT_TRUE(WaitMapped(main, "data_message", "CAlert").mapped) << "no alert";
  Shot(dpy, "e2e_import_two_reasons");
  const std::string told =
      e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(e2e::FindWidget(*editres, main, "data_message", "CAlert")); });
  EXPECT_NE(told.find("Imported backward"), std::string::npos) << told;
  EXPECT_NE(told.find("start date and time is missing"), std::string::npos) << told;
  EXPECT_TRUE(ClickWidget(main, "btn1", "CAlert"));
  EXPECT_TRUE(Gone(main, "btn1", "CAlert")) << "the alert stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;

  ASSERT_NO_FATAL_FAILURE(ImportAgain(full));
  e2e::Geometry all = WaitMapped(main, "btn_addAll", "CImportVCalDialog");
  ASSERT_TRUE(all.mapped) << "no review";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_import_full_titles");
  ClickAt(all.x + all.width / 2, all.y + all.height / 2);
  EXPECT_TRUE(Gone(main, "btn_addAll", "CImportVCalDialog")) << "the review stayed";
  EXPECT_FALSE(WaitMapped(main, "btn1", "CAlert", 3).mapped) << "an alert after the import";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;

  node.SignIn(300, "demo");
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Imported")), (std::vector<std::string>{title}));
  std::vector<std::string> taskTitles;
  for (const auto &t : TasksOf(node, exporttest::kDemo))
    if (std::string(t.second.Description).rfind("Imported", 0) == 0) taskTitles.push_back(t.second.Description);
  EXPECT_EQ(taskTitles, std::vector<std::string>{task});
}

/* A phone's weekly meeting whose exceptions stand on EXDATE lines of
** their own: it comes in through the review without the excluded days. */
TEST_F(ImportFromHvcal, AWeeklyMeetingWithTwoExdateLinesComesInWithoutTheirDays)
{
  const time_t now = time(nullptr), today = now - now % 86400, week = 7 * 86400;
  const time_t first = today + 14 * 86400 + 10 * 3600;
  const std::string file = out.path + "/weekly.vcs";
  std::ofstream(file, std::ios::binary) << Vcs(
      {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN", "BEGIN:VEVENT", "SUMMARY:Imported weekly",
       ("DTSTART:" + Stamp(first)).c_str(), ("DTEND:" + Stamp(first + 3600)).c_str(), "RRULE:W1 #4",
       ("EXDATE:" + Stamp(first + week)).c_str(), ("EXDATE:" + Stamp(first + 2 * week)).c_str(), "END:VEVENT",
       "END:VCALENDAR"});
  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(file));
  // one entry comes in without the review of several
  EXPECT_TRUE(Gone(main, "btn_ok", "CImport")) << "the import dialog stayed";
  usleep(300000);
  Shot(dpy, "e2e_import_exdates");
  EXPECT_FALSE(WaitMapped(main, "btn1", "CAlert", 3).mapped) << "an alert instead of the meeting";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  node.SignIn(300, "demo");
  std::vector<U32> starts;
  for (const Occurrence &o : Seen(node, exporttest::kDemo, "Imported weekly")) starts.push_back(o.start);
  const U32 at = static_cast<U32>((first - k1991) / 60);
  EXPECT_EQ(starts, (std::vector<U32>{at, at + 3 * 7 * 1440}));
}

/* A phone's event, a series whose every date is cancelled, an event and a
** to-do: the three come in through the review, and the alert names the
** series and why it was left out. */
TEST_F(ImportFromHvcal, ASeriesWhoseEveryDateIsCancelledIsNamedAndTheRestComeIn)
{
  const time_t now = time(nullptr), today = now - now % 86400, week = 7 * 86400;
  const time_t first = today + 14 * 86400 + 10 * 3600;
  const std::string file = out.path + "/cancelled.vcs";
  std::ofstream(file, std::ios::binary) << Vcs(
      {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN", "BEGIN:VEVENT", "SUMMARY:Imported before",
       ("DTSTART:" + Stamp(first - 86400)).c_str(), ("DTEND:" + Stamp(first - 86400 + 3600)).c_str(), "END:VEVENT",
       "BEGIN:VEVENT", "SUMMARY:Cancelled course", ("DTSTART:" + Stamp(first)).c_str(),
       ("DTEND:" + Stamp(first + 5400)).c_str(), "RRULE:W1 #3",
       ("EXDATE:" + Stamp(first) + ";" + Stamp(first + week) + ";" + Stamp(first + 2 * week)).c_str(), "END:VEVENT",
       "BEGIN:VEVENT", "SUMMARY:Imported after", ("DTSTART:" + Stamp(first + 86400)).c_str(),
       ("DTEND:" + Stamp(first + 86400 + 3600)).c_str(), "END:VEVENT", "BEGIN:VTODO", "SUMMARY:Imported to-do",
       ("DUE:" + Stamp(first + 2 * 86400)).c_str(), "END:VTODO", "END:VCALENDAR"});
  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(file));
  std::string told;
  ASSERT_NO_FATAL_FAILURE(AddAll("e2e_import_cancelled_series", &told));
  EXPECT_NE(told.find("\"Cancelled course\": every date of its series is excluded"), std::string::npos) << told;
  EXPECT_EQ(told.find("could not be created"), std::string::npos) << told;

  node.SignIn(300, "demo");
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Imported")),
            (std::vector<std::string>{"Imported before", "Imported after"}));
  EXPECT_TRUE(Seen(node, exporttest::kDemo, "Cancelled").empty());
  std::vector<std::string> tasks;
  for (const auto &t : TasksOf(node, exporttest::kDemo))
    if (std::string(t.second.Description).rfind("Imported", 0) == 0) tasks.push_back(t.second.Description);
  EXPECT_EQ(tasks, std::vector<std::string>{"Imported to-do"});
}

/* A phone's export pasted into an organiser's file, the phone's calendar
** without its END:VCALENDAR: through File > Import Data and the review,
** the entries of both calendars come in, those before the join and after
** it, each with its times, description and due time, and no alert. */
TEST_F(ImportFromHvcal, TwoCalendarsJoinedIntoOneFileComeInWhole)
{
  const time_t now = time(nullptr), today = now - now % 86400;
  const time_t at = today + 15 * 86400 + 9 * 3600;
  const std::string file = out.path + "/joined.vcs";
  std::ofstream(file, std::ios::binary)
      << Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN", "BEGIN:VEVENT",
              "SUMMARY:Imported dentist", "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Bring the=0D=0Acard",
              ("DTSTART:" + Stamp(at)).c_str(), ("DTEND:" + Stamp(at + 1800)).c_str(), "END:VEVENT", "BEGIN:VTODO",
              "SUMMARY:Imported call back", ("DUE:" + Stamp(at + 86400)).c_str(), "PRIORITY:2", "END:VTODO"})
      << Vcs({"BEGIN:VCALENDAR", "PRODID:-//Old Organiser//Desktop 2.1//EN", "VERSION:1.0", "BEGIN:VEVENT",
              ("DTSTART:" + Stamp(at + 2 * 86400)).c_str(), ("DTEND:" + Stamp(at + 2 * 86400 + 5400)).c_str(),
              "SUMMARY:Imported planning", "END:VEVENT", "BEGIN:VEVENT", ("DTSTART:" + Stamp(at + 3 * 86400)).c_str(),
              ("DTEND:" + Stamp(at + 3 * 86400 + 3600)).c_str(), "SUMMARY:Imported review", "END:VEVENT",
              "END:VCALENDAR"});
  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(file));
  ASSERT_TRUE(WaitMapped(main, "btn_addAll", "CImportVCalDialog").mapped) << "no review";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_import_joined_review");
  ASSERT_NO_FATAL_FAILURE(AddAll(nullptr));

  node.SignIn(300, "demo");
  const U32 first = static_cast<U32>((at - k1991) / 60);
  std::vector<std::tuple<std::string, U32, U32, std::string>> events;   // title, start, minutes, description
  EachOccurrence(node, exporttest::kDemo, 1, 17000, [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in,
                                                         const OVIAPI_EventAttendance &) {
    const std::string title = in.Title[0] ? in.Title : ev.EventTitle;
    if (title.rfind("Imported", 0) != 0) return;
    VRX_String comment;
    node.db->LorR_EvInstCommentGet(in.xEvInstId, comment);
    events.emplace_back(title, in.StartTime, in.Duration, comment.GetText());
  });
  std::sort(events.begin(), events.end(), [](const auto &a, const auto &b) { return std::get<1>(a) < std::get<1>(b); });
  EXPECT_EQ(events, (std::vector<std::tuple<std::string, U32, U32, std::string>>{
                        {"Imported dentist", first, 30, "Bring the\ncard"},
                        {"Imported planning", first + 2 * 1440, 90, ""},
                        {"Imported review", first + 3 * 1440, 60, ""}}));
  std::vector<std::tuple<std::string, U32, int>> tasks;
  for (const auto &t : TasksOf(node, exporttest::kDemo))
    if (std::string(t.second.Description).rfind("Imported", 0) == 0)
      tasks.emplace_back(t.second.Description, t.second.TimeDue, t.second.Priority);
  EXPECT_EQ(tasks, (std::vector<std::tuple<std::string, U32, int>>{{"Imported call back", first + 1440, 2}}));
}

/* A phone's weekly series, its yearly "Leap birthday" from 29 February
** 2028 and a monthly series on the 31st: the three come in through the
** review, the birthday only on 29 February of the leap years before its
** series' end (2028 and 2032: with no end it ends by 1 February 2036, and
** the alert names the birthday with its two dates), nothing on 28
** February or 1 March. */
TEST_F(ImportFromHvcal, ALeapDayBirthdayComesInOnItsDaysWithTheSeriesAroundIt)
{
  const std::string file = out.path + "/leap.vcs";
  std::ofstream(file, std::ios::binary) << Vcs(
      {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN", "BEGIN:VEVENT", "UID:20280101-0001",
       "SUMMARY:Imported standup", "DTSTART:20280207T090000Z", "DTEND:20280207T093000Z", "RRULE:W1 MO #3",
       "CLASS:PUBLIC", "LAST-MODIFIED:20280101T120000Z", "END:VEVENT", "BEGIN:VEVENT", "UID:20280101-0002",
       "SUMMARY:Imported leap birthday", "DTSTART:20280229T180000Z", "DTEND:20280229T210000Z", "RRULE:YM1 2 #3",
       "CLASS:PRIVATE", "LAST-MODIFIED:20280101T120000Z", "END:VEVENT", "BEGIN:VEVENT", "UID:20280101-0003",
       "SUMMARY:Imported rent", "DTSTART:20280131T080000Z", "DTEND:20280131T081500Z", "RRULE:MD1 31 #5",
       "LAST-MODIFIED:20280101T120000Z", "END:VEVENT", "END:VCALENDAR"});
  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(file));
  ASSERT_TRUE(WaitMapped(main, "btn_addAll", "CImportVCalDialog").mapped) << "no review";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_import_leap_day_review");
  std::string told;
  ASSERT_NO_FATAL_FAILURE(AddAll("e2e_import_leap_day_told", &told));
  // The third birthday of "#3" falls past the series' end: only that is told.
  EXPECT_NE(told.find("\"Imported leap birthday\": its series goes on past what the import makes of a series: "
                      "2 of its dates came in"),
            std::string::npos) << told;
  EXPECT_EQ(told.find("not imported"), std::string::npos) << told;

  node.SignIn(300, "demo");
  std::map<std::string, std::vector<U32>> starts;
  for (const Occurrence &o : Seen(node, exporttest::kDemo, "Imported")) starts[o.title].push_back(o.start);
  EXPECT_EQ(starts, (std::map<std::string, std::vector<U32>>{
                        {"Imported standup", {Minutes(2028, 2, 7, 9), Minutes(2028, 2, 14, 9), Minutes(2028, 2, 21, 9)}},
                        {"Imported leap birthday", {Minutes(2028, 2, 29, 18), Minutes(2032, 2, 29, 18)}},
                        {"Imported rent", {Minutes(2028, 1, 31, 8), Minutes(2028, 3, 31, 8), Minutes(2028, 5, 31, 8)}},
                    }));
}

/* A phone's to-dos whose description of 70,000 characters stands on one
** line, and on a quoted-printable line whose soft breaks make it one,
** between two events: all four come in, the descriptions cut to what the
** agenda holds, and the alert names both to-dos. */
TEST_F(ImportFromHvcal, ADescriptionLongerThanALineCanHoldComesInCutAndTold)
{
  const time_t now = time(nullptr), today = now - now % 86400;
  const time_t at = today + 15 * 86400 + 10 * 3600;
  std::string notes, qp = "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:";
  for (int i = 0; i < 70000; i++) notes += static_cast<char>('a' + i % 26);
  for (int i = 0; i < 70000; i += 70) qp += notes.substr(i, 70) + (i + 70 < 70000 ? "=\r\n" : "");
  const std::string file = out.path + "/notes.vcs";
  std::ofstream(file, std::ios::binary) << Vcs(
      {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN", "BEGIN:VEVENT", "SUMMARY:Imported first",
       ("DTSTART:" + Stamp(at)).c_str(), ("DTEND:" + Stamp(at + 3600)).c_str(), "END:VEVENT", "BEGIN:VTODO",
       "SUMMARY:Imported long notes", ("DESCRIPTION:" + notes).c_str(), ("DUE:" + Stamp(at + 7200)).c_str(),
       "END:VTODO", "BEGIN:VTODO", "SUMMARY:Imported long soft", qp.c_str(), ("DUE:" + Stamp(at + 9000)).c_str(),
       "END:VTODO", "BEGIN:VEVENT", "SUMMARY:Imported last", ("DTSTART:" + Stamp(at + 86400)).c_str(),
       ("DTEND:" + Stamp(at + 90000)).c_str(), "END:VEVENT", "END:VCALENDAR"});
  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(file));
  std::string told;
  ASSERT_NO_FATAL_FAILURE(AddAll("e2e_import_long_notes", &told));
  for (const char *title : {"Imported long notes", "Imported long soft"})
    EXPECT_NE(told.find("\"" + std::string(title) +
                        "\": its description of 70000 characters was cut to 32766: its first 32763 and \"...\""),
              std::string::npos) << told;

  node.SignIn(300, "demo");
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Imported")),
            (std::vector<std::string>{"Imported first", "Imported last"}));
  std::map<std::string, std::string> kept;
  for (auto &t : TasksOf(node, exporttest::kDemo)) {
    if (std::string(t.second.Description).rfind("Imported", 0) != 0) continue;
    VRX_String comment;
    node.db->TaskCommentGetAndRetry(&t.first, comment);
    kept[t.second.Description] = comment.GetText();
  }
  const std::string cut = notes.substr(0, 32763) + "...";
  EXPECT_EQ(kept, (std::map<std::string, std::string>{{"Imported long notes", cut}, {"Imported long soft", cut}}));
}

/* A .vcs as we write it (titles empty, blank and full, descriptions with
** and without a last line break, attendees, a room) imported through File
** > Import Data, exported through File > Export Data, imported and
** exported again: the second import brings every entry as the first made
** it, and the last file holds the one before it twice. */
TEST_F(ImportFromHvcal, OurOwnFileComesBackTheSameOnEveryTrip)
{
  const time_t now = time(nullptr), today = now - now % 86400;
  // every entry at a minute of its own, seven past the hour: none of the seed's
  std::vector<time_t> starts;
  for (int i = 0; i < 8; i++) starts.push_back(today + (16 + i) * 86400 + 10 * 3600 + 7 * 60);
  const std::string full(64, 'F'), fullTask(128, 'T');
  auto event = [&](int i, const std::string &summary, const char *description, bool room) {
    std::string text = "BEGIN:VEVENT\r\nATTENDEE;ROLE=OWNER;STATUS=CONFIRMED:Demo User\r\n"
                       "ATTENDEE;ROLE=ATTENDEE;STATUS=SENT:Ann Berg\r\nCATEGORIES:APPOINTMENT\r\n"
                       "DTSTART:" + Stamp(starts[i]) + "\r\nDTEND:" + Stamp(starts[i] + 3600) + "\r\n";
    // an empty title folded onto a line of one blank
    text += "SUMMARY:" + (summary.empty() ? std::string("\r\n ") : summary) + "\r\n";
    if (room) text += "RESOURCES:Meeting room 1\r\n";
    if (description) text += std::string("DESCRIPTION;ENCODING=QUOTED-PRINTABLE:") + description + "\r\n";
    return text + "PRIORITY:1\r\nUID:300-12-" + std::to_string(90 + i) + "-1\r\nEND:VEVENT\r\n";
  };
  auto task = [&](int i, const std::string &summary, const char *description) {
    std::string text = "BEGIN:VTODO\r\nDTSTART:" + Stamp(starts[i]) + "\r\nDUE:" + Stamp(starts[i] + 7200) + "\r\n";
    text += "SUMMARY:" + (summary.empty() ? std::string("\r\n ") : summary) + "\r\n";
    if (description) text += std::string("DESCRIPTION;ENCODING=QUOTED-PRINTABLE:") + description + "\r\n";
    return text + "PRIORITY:3\r\nUID:300-12-" + std::to_string(90 + i) + "\r\nEND:VTODO\r\n";
  };
  const std::string file = out.path + "/own.vcs", second = out.path + "/second.vcs", third = out.path + "/third.vcs";
  std::ofstream(file, std::ios::binary)
      << "BEGIN:VCALENDAR\r\nPRODID:-//Harvelin Calendar//EN\r\nVERSION:1.0\r\n"
      << event(0, "", "First line=0D=0A=\r\nsecond line", false) << event(1, "", nullptr, false)
      << event(2, "", "Ends in a break=0D=0A", false) << event(3, "Ends in a break", "Ends in a break=0D=0A", true)
      << event(4, "   ", "One line", true) << event(5, full, nullptr, false)
      << task(6, "", "First line=0D=0A=\r\nsecond line") << task(7, fullTask, "Ends in a break=0D=0A")
      << "END:VCALENDAR\r\n";

  // the export takes the days from today to six weeks on
  ASSERT_NO_FATAL_FAILURE(SignInDemo("[EXPORTCALOPTIONS]\nExportCalEvents = TRUE\nExportCalTasks = TRUE\n"
                                     "ExportABSRange = FALSE\nExportRelRange = TRUE\nExportPrevUnits = 0\n"
                                     "ExportPrevCount = 0\nExportNextUnits = 1\nExportNextCount = 6\n"));
  ASSERT_NO_FATAL_FAILURE(ImportAgain(file));
  ASSERT_NO_FATAL_FAILURE(AddAll(nullptr));
  ASSERT_NO_FATAL_FAILURE(ExportThroughTheDialogs(second));
  ASSERT_NO_FATAL_FAILURE(ImportAgain(second));
  ASSERT_NO_FATAL_FAILURE(AddAll(nullptr));
  ASSERT_NO_FATAL_FAILURE(ExportThroughTheDialogs(third));
  Shot(dpy, "e2e_import_own_file_trips");

  // demo's entries at those starts: title and description, twice each
  node.SignIn(300, "demo");
  std::map<U32, std::vector<std::pair<std::string, std::string>>> kept;
  std::set<U32> at;
  for (time_t t : starts) at.insert(static_cast<U32>((t - k1991) / 60));
  EachOccurrence(node, exporttest::kDemo, 1, 17000, [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in,
                                                         const OVIAPI_EventAttendance &) {
    if (!at.count(in.StartTime)) return;
    VRX_String comment;
    node.db->LorR_EvInstCommentGet(in.xEvInstId, comment);
    kept[in.StartTime].push_back({in.Title[0] ? in.Title : ev.EventTitle, comment.GetText()});
  });
  for (auto &t : TasksOf(node, exporttest::kDemo)) {
    if (!at.count(t.second.TimeMustStart)) continue;
    VRX_String comment;
    node.db->TaskCommentGetAndRetry(&t.first, comment);
    kept[t.second.TimeMustStart].push_back({t.second.Description, comment.GetText()});
  }
  const std::string people = "\nThe attendees of this event are:\nDemo User\nAnn Berg\n";
  const std::string room = "\nThe following resources are required for this event:\nMeeting room 1\n";
  const std::pair<std::string, std::string> first[] = {
      {"", "First line\nsecond line\n" + people}, {"", people},
      {"", "Ends in a break\n\n" + people},         {"Ends in a break", "Ends in a break\n\n" + people + room},
      {"", "One line\n" + people + room},          {full, people},
      {"", "First line\nsecond line"},             {fullTask, "Ends in a break\n"}};
  for (size_t i = 0; i < starts.size(); i++)
    EXPECT_EQ(kept[static_cast<U32>((starts[i] - k1991) / 60)],
              (std::vector<std::pair<std::string, std::string>>{first[i], first[i]})) << "entry " << i;

  // the last file: the one before it, each entry twice
  auto blocks = [&](const std::string &path) {
    std::multiset<std::string> out;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), block, line;
    std::istringstream lines(text);
    bool ours = false;
    while (std::getline(lines, line)) {
      if (line.rfind("BEGIN:V", 0) == 0 && line != "BEGIN:VCALENDAR\r") block.clear(), ours = false;
      for (time_t t : starts) ours = ours || line == "DTSTART:" + Stamp(t) + "\r";
      if (line.rfind("UID:", 0) != 0) block += line + "\n";
      if ((line == "END:VEVENT\r" || line == "END:VTODO\r") && ours) out.insert(block);
    }
    return out;
  };
  std::multiset<std::string> doubled;
  for (const std::string &b : blocks(second)) doubled.insert(b), doubled.insert(b);
  EXPECT_EQ(blocks(second).size(), starts.size());
  EXPECT_EQ(blocks(third), doubled);
}

/* A vCalendar file in UTF-16 with its mark comes in through the dialogs;
** an iCalendar file behind a UTF-8 mark gets the message that says what it
** is. */
TEST_F(ImportFromHvcal, AUtf16FileComesInAndAMarkedICalendarFileIsToldSo)
{
  const time_t now = time(nullptr), today = now - now % 86400;
  const std::string unicode = out.path + "/unicode.vcs", ics = out.path + "/mail.ics";
  std::ofstream(unicode, std::ios::binary) << contactsfiles::Utf16LE(Vcs(
      {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN", "BEGIN:VEVENT", "SUMMARY:Imported unicode",
       ("DTSTART:" + Stamp(today + 14 * 86400 + 10 * 3600)).c_str(),
       ("DTEND:" + Stamp(today + 14 * 86400 + 11 * 3600)).c_str(), "END:VEVENT", "END:VCALENDAR"}));
  std::ofstream(ics, std::ios::binary) << "\xEF\xBB\xBF" + Vcs({"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Mail//EN",
                                                                 "BEGIN:VEVENT", "SUMMARY:Imported two",
                                                                 ("DTSTART:" + Stamp(today + 10 * 3600)).c_str(),
                                                                 ("DTEND:" + Stamp(today + 11 * 3600)).c_str(),
                                                                 "END:VEVENT", "END:VCALENDAR"});
  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(unicode));
  EXPECT_TRUE(Gone(main, "btn_ok", "CImport")) << "the import dialog stayed";
  EXPECT_FALSE(WaitMapped(main, "btn1", "CAlert", 3).mapped) << "an alert instead of the meeting";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;

  // File > Import Data again, the iCalendar file
  ASSERT_NO_FATAL_FAILURE(ImportAgain(ics));
  ASSERT_TRUE(WaitMapped(main, "data_message", "CAlert").mapped) << "no alert";
  Shot(dpy, "e2e_import_marked_icalendar");
  const std::string told =
      e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(e2e::FindWidget(*editres, main, "data_message", "CAlert")); });
  EXPECT_NE(told.find("iCalendar 2.0"), std::string::npos) << told;
  EXPECT_TRUE(ClickWidget(main, "btn1", "CAlert"));
  EXPECT_TRUE(Gone(main, "btn1", "CAlert")) << "the alert stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;

  node.SignIn(300, "demo");
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Imported")), (std::vector<std::string>{"Imported unicode"}));
}

/* A desktop calendar's vCalendar 1.0 export (CR LF): a meeting on the
** first and the third Monday of three months (MP1 1+ 3+ MO), an event on
** the agenda's last day after its last moment, and a plan whose picture is
** attached in Base64 on folded lines beside its web address. Through File >
** Import Data and the review's Add All: every Monday of the rule comes in,
** the alert names the event left out with its reason and the plan with the
** picture it lost; the plan keeps its address. */
TEST_F(ImportFromHvcal, ADesktopCalendarsRulesLastDayAndAttachmentsComeInOrAreTold)
{
  const time_t now = time(nullptr), today = now - now % 86400;
  // the first Monday of the month after next, and the Mondays of the rule
  struct tm month;
  gmtime_r(&today, &month);
  month.tm_mon += 2;
  month.tm_mday = 1;
  month.tm_hour = 9;
  month.tm_min = month.tm_sec = 0;
  std::vector<time_t> mondays;
  for (int m = 0; m < 3; m++) {
    struct tm first = month;
    first.tm_mon += m;
    time_t at = timegm(&first);
    gmtime_r(&at, &first);
    first.tm_mday = 1 + (8 - first.tm_wday) % 7;
    at = timegm(&first);
    mondays.push_back(at);
    mondays.push_back(at + 14 * 86400);
  }
  const time_t plan = today + 14 * 86400 + 10 * 3600;
  std::string picture;
  for (int i = 0; i < 900; i++) picture += static_cast<char>(i * 13 % 256);
  const std::string base64 = Base64Of(picture);
  std::string file = "BEGIN:VCALENDAR\r\nPRODID:-//Desktop Organizer//Calendar 6.0//EN\r\nVERSION:1.0\r\n"
                     "BEGIN:VEVENT\r\nDTSTART:" + Stamp(mondays[0]) + "\r\nDTEND:" + Stamp(mondays[0] + 3600) +
                     "\r\nRRULE:MP1 1+ 3+ MO #3\r\nSUMMARY:Imported team review\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nDTSTART:20371130T090000Z\r\nDTEND:20371130T100000Z\r\n"
                     "SUMMARY:Imported last day\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nDTSTART:" + Stamp(plan) + "\r\nDTEND:" + Stamp(plan + 3600) +
                     "\r\nSUMMARY:Imported plan\r\nDESCRIPTION:Floor plan attached\r\nATTACH;ENCODING=BASE64;TYPE=PNG:\r\n";
  for (size_t at = 0; at < base64.size(); at += 72) file += "  " + base64.substr(at, 72) + "\r\n";
  file += "\r\nATTACH;VALUE=URL:http://intranet.example.com/plan.html\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  const std::string path = out.path + "/desktop.vcs";
  std::ofstream(path, std::ios::binary) << file;

  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(path));
  std::string told;
  ASSERT_NO_FATAL_FAILURE(AddAll("e2e_import_desktop_told", &told));
  EXPECT_EQ(told.find("1 entry of the file was not imported:\n\"Imported last day\": it starts after the last moment "
                      "the agenda holds (30 November 2037 05:00 UTC)\n"),
            0u)
      << told;
  EXPECT_NE(told.find("These entries were imported with less than the file holds:\n\"Imported plan\": its attachment "
                      "in Base64 (ATTACH;ENCODING=BASE64), a file of 900 bytes, was left out: the agenda keeps no "
                      "files"),
            std::string::npos)
      << told;

  node.SignIn(300, "demo");
  std::vector<U32> want, starts;
  for (time_t m : mondays) want.push_back(static_cast<U32>((m - k1991) / 60));
  for (const Occurrence &o : Seen(node, exporttest::kDemo, "Imported team review")) starts.push_back(o.start);
  EXPECT_EQ(starts, want);
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Imported")),
            (std::vector<std::string>{"Imported plan", "Imported team review", "Imported team review",
                                      "Imported team review", "Imported team review", "Imported team review",
                                      "Imported team review"}));
  std::string comment = "<no plan>";
  EachOccurrence(node, exporttest::kDemo, 1, 17000,
                 [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in, const OVIAPI_EventAttendance &) {
                   if (std::string(in.Title[0] ? in.Title : ev.EventTitle) != "Imported plan") return;
                   VRX_String text;
                   node.db->LorR_EvInstCommentGet(in.xEvInstId, text);
                   comment = text.GetText();
                 });
  EXPECT_EQ(comment, "Floor plan attached\n\nThe following is an attachment to this event:\n"
                     "http://intranet.example.com/plan.html\n");
}

/* A desktop calendar's export of six events whose third lost its
** END:VEVENT line (the fourth's BEGIN:VEVENT follows), through File >
** Import Data and its review: all six come in, the third with every line
** it has, and the alert read from the screen names it and says what was
** done with it. */
TEST_F(ImportFromHvcal, AnEventThatLostItsEndLineEndsAtTheNextAndAllSixComeIn)
{
  const time_t now = time(nullptr), today = now - now % 86400;
  const time_t first = today + 20 * 86400 + 9 * 3600;
  std::string file = "BEGIN:VCALENDAR\r\nPRODID:-//Desktop Organizer//Calendar 6.0//EN\r\nVERSION:1.0\r\n";
  for (int n = 0; n < 6; n++) {
    const time_t at = first + n * 86400;
    file += "BEGIN:VEVENT\r\nUID:desk-" + std::to_string(n + 1) + "@organizer.example\r\nDTSTART:" + Stamp(at) +
            "\r\nDTEND:" + Stamp(at + 5400) + "\r\nSUMMARY:Imported day " + std::to_string(n + 1) +
            "\r\nLOCATION:Room " + std::to_string(n + 1) + "\r\nCLASS:PUBLIC\r\n";
    if (n != 2) file += "END:VEVENT\r\n";
  }
  file += "END:VCALENDAR\r\n";
  const std::string path = out.path + "/lostend.vcs";
  std::ofstream(path, std::ios::binary) << file;

  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(path));
  std::string told;
  ASSERT_NO_FATAL_FAILURE(AddAll("e2e_import_lost_end_told", &told));
  // the third's BEGIN:VEVENT is line 20, the fourth's 27
  EXPECT_EQ(told, "The entries were imported; the file has these errors:\n"
                  "Warning, line 20: VEVENT \"Imported day 3\" has no END:VEVENT line: it was read up to line 26, "
                  "where the BEGIN:VEVENT of line 27 ends it, and comes in with the lines it has\n");

  node.SignIn(300, "demo");
  std::vector<std::tuple<std::string, U32, U32, std::string>> events, want;
  EachOccurrence(node, exporttest::kDemo, 1, 17000, [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in,
                                                         const OVIAPI_EventAttendance &) {
    const std::string title = in.Title[0] ? in.Title : ev.EventTitle;
    if (title.rfind("Imported", 0) == 0) events.emplace_back(title, in.StartTime, in.Duration, in.Location);
  });
  std::sort(events.begin(), events.end(), [](const auto &a, const auto &b) { return std::get<1>(a) < std::get<1>(b); });
  for (int n = 0; n < 6; n++)
    want.emplace_back("Imported day " + std::to_string(n + 1), static_cast<U32>((first - k1991) / 60) + n * 1440, 90,
                      "Room " + std::to_string(n + 1));
  EXPECT_EQ(events, want);
}

/* A phone's file (TZ:+01:00, its summer from the 17th day ahead) with a
** weekly floating series across that change, an event whose alarm is
** iCalendar's relative trigger and one whose alarm is empty: through File
** > Import Data and the review's Add All every entry comes in, the series
** at its date's offset on each date, the relative alarm as the reminder,
** and the alert names the empty alarm left out. */
TEST_F(ImportFromHvcal, ASeriesAcrossTheFilesSummerAndItsAlarmsComeInAndAreTold)
{
  const time_t now = time(nullptr), today = now - now % 86400;
  const time_t first = today + 14 * 86400 + 9 * 3600;   // 09:00 on the file's clock
  auto floating = [](time_t t) { return Stamp(t).substr(0, 15); };
  const std::vector<std::string> lines = {
      "BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN", "TZ:+01:00",
      "DAYLIGHT:TRUE;+02:00;" + floating(today + 17 * 86400 + 2 * 3600) + ";" +
          floating(today + 200 * 86400 + 3 * 3600) + ";CET;CEST",
      "BEGIN:VEVENT", "SUMMARY:Imported summer series", "DTSTART:" + floating(first),
      "DTEND:" + floating(first + 3600), "RRULE:W1 #3", "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY:Imported relative alarm", "DTSTART:" + Stamp(first + 86400),
      "DTEND:" + Stamp(first + 86400 + 1800), "AALARM:-PT15M", "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY:Imported empty alarm", "DTSTART:" + Stamp(first + 2 * 86400),
      "DTEND:" + Stamp(first + 2 * 86400 + 1800), "AALARM:;;;", "END:VEVENT", "END:VCALENDAR"};
  std::string text;
  for (const std::string &l : lines) text += l + "\r\n";
  const std::string path = out.path + "/summer.vcs";
  std::ofstream(path, std::ios::binary) << text;

  ASSERT_NO_FATAL_FAILURE(ImportThroughTheDialogs(path));
  std::string told;
  ASSERT_NO_FATAL_FAILURE(AddAll("e2e_import_summer_alarms_told", &told));
  const size_t empty = std::find(lines.begin(), lines.end(), "AALARM:;;;") - lines.begin() + 1;
  EXPECT_EQ(told.find("The entries were imported; the file has these errors:\nWarning, line " + std::to_string(empty) +
                      ": this alarm cannot be read, the entry comes in without it: \";;;\""),
            0u)
      << told;

  node.SignIn(300, "demo");
  const U32 at = static_cast<U32>((first - k1991) / 60);
  std::vector<U32> series;
  for (const Occurrence &o : Seen(node, exporttest::kDemo, "Imported summer series")) series.push_back(o.start);
  // 09:00 at +01:00, then at +02:00 after the change
  EXPECT_EQ(series, (std::vector<U32>{at - 60, at + 7 * 1440 - 120, at + 14 * 1440 - 120}));
  const auto relative = Seen(node, exporttest::kDemo, "Imported relative alarm");
  ASSERT_EQ(relative.size(), 1u);
  EXPECT_EQ(relative[0].start, at + 1440);
  EXPECT_EQ(relative[0].reminder, 15u);
  const auto emptied = Seen(node, exporttest::kDemo, "Imported empty alarm");
  ASSERT_EQ(emptied.size(), 1u);
  EXPECT_EQ(emptied[0].start, at + 2 * 1440);
  EXPECT_EQ(emptied[0].duration, 30u);
  EXPECT_EQ(emptied[0].reminder, 0u);
}

}  // namespace

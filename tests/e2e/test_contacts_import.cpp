/* Contacts files as other programs write them, through File > Import Data
** of the running hvcal, one after another: a Dutch mail program's export
** whose column names match no field, whose page says so above the record
** and whose cut values are named after the import; a spreadsheet's file
** with empty lines (one of blanks) above its header line, whose page shows
** the header's columns and whose people come in without a word; the Dutch
** export again, with the shorter mapping that header left, whose columns
** it leaves out are named; a spreadsheet's header over empty rows only,
** refused before the dialog. The page's texts and the messages are read from
** the screen, the entries from demo's store once hvcal has ended. Driven
** only through the X server (XTest, widgets by name through Editres). */
// The server's records before the X headers, which define Status.
#include "e2e/server_records.h"

#include "e2e/alert_text.h"
#include "e2e/demo_node_fixture.h"
#include "e2e/import_chooser.h"
#include "e2e/local_store_session.h"
#include "exchange/import/contacts_files.h"

#include <X11/keysym.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace contacts_import_tests {

using e2e::Shot;
using e2e::StoreSession;

const OVIAPI_xItemId kDemo = {300, 12};

/* An entry's texts by field id, for the fields these files fill (names,
** company, e-mail, the business, fax and home phones); empty ones left
** out, names of a single space too. */
std::map<U32, std::string> Texts(const OVIAPI_AddressBookEntry &e)
{
  const OVIAPI_TelephoneNumbers &p = e.PhoneNumbers;
  const std::pair<U32, const char *> fields[] = {
      {25001, e.LastName},       {25002, e.FirstName},       {25003, p.Business.Country}, {25004, p.Business.Area},
      {25005, p.Business.Phone}, {25006, p.Extension},       {25007, p.Business2.Country}, {25008, p.Business2.Area},
      {25009, p.Business2.Phone}, {25010, p.Extension2},     {25011, p.Fax.Country},      {25012, p.Fax.Area},
      {25013, p.Fax.Phone},      {25014, p.Fax2.Country},    {25015, p.Fax2.Area},        {25016, p.Fax2.Phone},
      {25017, p.Home.Country},   {25018, p.Home.Area},       {25019, p.Home.Phone},       {25020, p.Home2.Country},
      {25021, p.Home2.Area},     {25038, e.EMAddress1},      {25052, e.BusinessInfo.Company}};
  std::map<U32, std::string> out;
  for (const auto &f : fields)
    if (f.second[0] != '\0' && std::string(f.second) != " ") out[f.first] = f.second;
  return out;
}

class ContactsImport : public e2e::DemoNodeFixture {
protected:
  e2e::TypedDir files{"/tmp/hvcontacts"};

  /* File > Import Data, the chooser's comma row for address books (the
  ** second, clicked a double click's time after the pointer came), its OK,
  ** the file's path typed; once the import dialog's address-book page is
  ** shown and settled. */
  void OpenContactsPage(const std::string &file)
  {
    ASSERT_TRUE(FromMenu(main, "File", "", "cmd_importData")) << "no Import Data... in the File menu";
    const e2e::Geometry grid = WaitMapped(main, "grid", "Import");
    ASSERT_TRUE(grid.mapped) << "no chooser";
    hvtest::WaitUntilSettled(dpy, main);
    const std::string unchosen = e2e::ChooseCommaRow(dpy, grid);
    ASSERT_EQ(unchosen, "");
    ASSERT_TRUE(ClickWidget(main, "btn_Ok", "Import")) << "no chooser's OK";
    ASSERT_TRUE(TypeFileName(main, file)) << "no file selection dialog";
    ASSERT_TRUE(WaitLaidOut(main, "importAddressBookPage", "CImport").mapped) << "no address-book page";
    hvtest::WaitUntilSettled(dpy, main);
  }
  /* A text widget's text on the screen, selected by a drag over it. */
  std::string TextOnScreen(const char *name, const char *under)
  {
    return e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(Find(main, name, under)); });
  }
  /* The import dialog's OK; with told, the message the import shows read
  ** from the screen into it and closed; then once the dialog is gone. */
  void ClickOk(std::string *told = nullptr, const char *shot = nullptr)
  {
    ASSERT_TRUE(ClickWidget(main, "btn_ok", "CImport")) << "no import dialog";
    if (told) *told = AlertTold(shot, 60);
    EXPECT_TRUE(hvtest::WaitFor([&] { return !editres->GeometryOf(Find(main, "btn_ok", "CImport")).mapped; }, 60))
        << "the import dialog stayed: its OK not available";
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
  /* The alert shown after the import, its text read and the alert closed;
  ** empty when none comes within seconds. */
  std::string AlertTold(const char *shot, int seconds)
  {
    if (!hvtest::WaitFor([&] { return editres->GeometryOf(Find(main, "data_message", "CAlert")).mapped; }, seconds))
      return "";
    hvtest::WaitUntilSettled(dpy, main);
    Shot(dpy, shot);
    const std::string told = TextOnScreen("data_message", "CAlert");
    EXPECT_TRUE(ClickWidget(main, "btn1", "CAlert"));
    EXPECT_TRUE(Gone(main, "btn1", "CAlert")) << "the alert stayed";
    return told;
  }
  /* demo's entries of that last name in every book of his store, each
  ** entry's texts; read once hvcal has ended. */
  std::vector<std::map<U32, std::string>> Stored(const std::string &last)
  {
    const std::string settings = dir.path + "/demo/.HarvelinCalendar/";
    StoreSession store(settings + "OfflineData", settings + "OfflineIndex", kDemo, "demo");
    EXPECT_EQ(store.rc, 0u);
    std::vector<std::map<U32, std::string>> out;
    for (const auto &book : store.Books()) {
      const auto entries = store.Entries(book.second);
      for (auto it = entries.lower_bound(last); it != entries.upper_bound(last); ++it) out.push_back(Texts(it->second));
    }
    return out;
  }
};

/* A text read from the screen as the text wanted: the drag that reads it
** may end before its last character. */
std::string AsRead(const std::string &read, const std::string &want)
{
  return read.size() + 1 == want.size() && want.compare(0, read.size(), read) == 0 ? want : read;
}

TEST_F(ContactsImport, EmptyLinesAboveTheHeaderAndADutchExportComeInAsThePageSays)
{
  using namespace contactsfiles;
  const std::string sheet = files.path + "/blanklines.csv", dutch = files.path + "/contacten.csv";
  // an empty line, then one of blanks, above the header line, CR LF
  std::ofstream(sheet, std::ios::binary) << "\r\n   \r\nLast Name,First Name,Company\r\n"
                                            "Ostervold,Ann,Acme\r\n"
                                            "Pennyfeather,Bob,Beta Labs\r\n";
  std::ofstream(dutch, std::ios::binary) << DutchMailFile();
  SignIn();
  if (HasFatalFailure()) return;

  // the Dutch export on a first import: the page says its names match no
  // field; imported as it stands, its cut values are named
  ASSERT_NO_FATAL_FAILURE(OpenContactsPage(dutch));
  Shot(dpy, "e2e_contacts_dutch_page");
  EXPECT_EQ(AsRead(TextOnScreen("columnsNote", "CImport"), kNamesNoFieldNote), kNamesNoFieldNote);
  EXPECT_EQ(AsRead(TextOnScreen("recordCount", "CImport"), "Record 1 of 3"), "Record 1 of 3");
  std::string told;
  ASSERT_NO_FATAL_FAILURE(ClickOk(&told, "e2e_contacts_dutch_told"));
  EXPECT_EQ(AsRead(told, DutchTold()), DutchTold());

  // the spreadsheet's file: the header line's columns, no note, OK
  // available, nothing told
  ASSERT_NO_FATAL_FAILURE(OpenContactsPage(sheet));
  Shot(dpy, "e2e_contacts_blank_lines_page");
  const std::string caption = "Record 1 of 3 (column names, not imported)";
  EXPECT_EQ(AsRead(TextOnScreen("recordCount", "CImport"), caption), caption);
  EXPECT_FALSE(editres->GeometryOf(Find(main, "columnsNote", "CImport")).mapped) << "a note of a header line";
  ASSERT_NO_FATAL_FAILURE(ClickOk());
  EXPECT_EQ(AlertTold("e2e_contacts_blank_lines_told", 3), "") << "a message after the import";

  // the Dutch export again, with the three columns the header mapped: the
  // columns left out are named
  ASSERT_NO_FATAL_FAILURE(OpenContactsPage(dutch));
  Shot(dpy, "e2e_contacts_dutch_again_page");
  ASSERT_NO_FATAL_FAILURE(ClickOk(&told, "e2e_contacts_dutch_again_told"));
  EXPECT_EQ(AsRead(told, DutchUnmappedTold()), DutchUnmappedTold());

  ExitHvcal();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Stored("Ostervold"), (std::vector<std::map<U32, std::string>>{
                                     {{25001, "Ostervold"}, {25002, "Ann"}, {25052, "Acme"}}}));
  EXPECT_EQ(Stored("Pennyfeather"), (std::vector<std::map<U32, std::string>>{
                                        {{25001, "Pennyfeather"}, {25002, "Bob"}, {25052, "Beta Labs"}}}));
  EXPECT_EQ(Stored("Last Name"), (std::vector<std::map<U32, std::string>>{})) << "the header line is no entry";
  EXPECT_EQ(Stored(" "), (std::vector<std::map<U32, std::string>>{})) << "an empty line became an entry";
  const std::vector<std::map<U32, std::string>> whole = DutchEntries(), three = DutchEntriesOfThreeColumns();
  for (size_t i = 0; i < whole.size(); i++) {
    std::vector<std::map<U32, std::string>> want = {whole[i], three[i]}, got = Stored(whole[i].at(25001));
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want) << whole[i].at(25001);
  }
}

/* A spreadsheet's export (CR LF) of a sheet whose header row is over empty
** rows only: chosen in File > Import Data, it is refused with the words why
** before the import dialog opens, and no entry is made. */
TEST_F(ContactsImport, AHeaderOverEmptyRowsIsToldToHoldNoEntry)
{
  const std::string sheet = files.path + "/emptyrows.csv";
  std::ofstream(sheet, std::ios::binary) << "First Name,Last Name,Company,E-mail Address\r\n"
                                            ",,,\r\n,,,\r\n,,,\r\n";
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_importData")) << "no Import Data... in the File menu";
  const e2e::Geometry grid = WaitMapped(main, "grid", "Import");
  ASSERT_TRUE(grid.mapped) << "no chooser";
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_EQ(e2e::ChooseCommaRow(dpy, grid), "");
  ASSERT_TRUE(ClickWidget(main, "btn_Ok", "Import")) << "no chooser's OK";
  ASSERT_TRUE(TypeFileName(main, sheet)) << "no file selection dialog";
  const std::string want = "The file \"" + sheet + "\" holds no entry: its first record names the columns, and no "
                           "record after it holds a value.";
  EXPECT_EQ(AsRead(AlertTold("e2e_contacts_empty_rows_told", 60), want), want);
  EXPECT_FALSE(editres->GeometryOf(Find(main, "importAddressBookPage", "CImport")).mapped) << "the import dialog opened";
  ExitHvcal();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Stored(" "), (std::vector<std::map<U32, std::string>>{})) << "an empty row became an entry";
  EXPECT_EQ(Stored("Last Name"), (std::vector<std::map<U32, std::string>>{})) << "the header line became an entry";
}

}  // namespace contacts_import_tests

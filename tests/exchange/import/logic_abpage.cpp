/* The address-book import page's logic over a page of the test's own (its
** widgets as recorded state) and a book of a signed-in local store: the
** first mapping in field-table order, the profile lines of 32 and 31 ids,
** mapping and clearing columns, the buttons, stepping through the records,
** and the room the book has left (the warning, the question at OK and an
** import of only the first records); files of other programs taken through
** the page and the import as the dialog's OK runs them: empty lines above
** the header line, rows of empty fields, a Dutch export whose column names
** match no field (the page's note, the values cut, the columns a saved
** mapping leaves out). */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_ImportAB.h"
#include "VRX_ImportABPage.h"
#include "VRX_Profile.h"
#include "VRX_GenPrefs.h"
#include "abimport_fixture.h"
#include "book_entries.h"
#include "contacts_files.h"
#include "dbtest.h"

namespace logic_abpage_tests {

struct Row {
  std::string text, label;
  U32 field = 0;
};

struct Page : VRX_ImportABPage {
  using VRX_ImportABPage::VRX_ImportABPage;
  int next = -1, prev = -1, clear = -1, mapTo = -1, books = 1;
  std::set<U32> off;   // menu items made insensitive
  std::map<U32, std::string> menuLabels;
  std::string warning = "unset", caption, note = "unset";
  std::vector<Row> rows;
  std::vector<U16> selected;
  std::vector<std::pair<std::string, OVIAPI_xAddressBookId>> chooser;
  int chosen = -1;
  std::vector<std::string> questions;
  int answer = 1;

  void EnableNextButton(int on) override { next = on; }
  void EnablePrevButton(int on) override { prev = on; }
  void EnableClearButton(int on) override { clear = on; }
  void EnableFieldsMenu(int on) override { mapTo = on; }
  void EnableABMenu(int on) override { books = on; }
  void EnableABFieldInMenu(U32 id, int on) override
  {
    if (on)
      off.erase(id);
    else
      off.insert(id);
  }
  void ChangeABMenuFieldName(U32 id, const VRX_String &label) override { menuLabels[id] = label.GetText(); }
  void ShowLimitWarning(const VRX_String &text) override { warning = text.GetText(); }
  void ShowColumnsNote(const VRX_String &text) override { note = text.GetText(); }
  void UpdateRecordCaption(const VRX_String &text) override { caption = text.GetText(); }
  U16 TableRows() override { return static_cast<U16>(rows.size()); }
  void TableClear() override { rows.clear(); }
  void TableAddRow(const VRX_String &text) override { rows.push_back({text.GetText(), "", 0}); }
  void TableSetCell(U16 row, U16 column, const VRX_String &text) override
  {
    (column == 0 ? rows.at(row).text : rows.at(row).label) = text.GetText();
  }
  U32 TableRowField(U16 row) override { return rows.at(row).field; }
  void SetTableRowField(U16 row, U32 id) override { rows.at(row).field = id; }
  std::vector<U16> TableSelection() override { return selected; }
  void TableSelectOnly(U16 row) override { selected = {row}; }
  void ChooserClear() override
  {
    chooser.clear();
    chosen = -1;
  }
  void ChooserAdd(const VRX_String &name, const OVIAPI_xAddressBookId &id) override
  {
    chooser.push_back({name.GetText(), id});
    if (chosen < 0) chosen = 0;
  }
  int ChooserSelect(const OVIAPI_xAddressBookId &id) override
  {
    for (size_t i = 0; i < chooser.size(); i++)
      if (chooser[i].second.ABId == id.ABId && chooser[i].second.NodeId == id.NodeId) {
        chosen = static_cast<int>(i);
        return 1;
      }
    return 0;
  }
  int ChooserSelected(OVIAPI_xAddressBookId &id) override
  {
    if (chosen < 0) return 0;
    id = chooser[static_cast<size_t>(chosen)].second;
    return 1;
  }
  int AskYesNo(const VRX_String &question) override
  {
    questions.push_back(question.GetText());
    return answer;
  }
};

struct ABPageTest : ::testing::Test {
  CountingHooks hooks;
  SignedIn s;
  OVIAPI_xAddressBookId book = {0, 0};
  ABPageTest()
  {
    VRX_SetAppHooks(&hooks);
    s.BuildZones();
    s.db.HostConnectABFromLST();
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, "Club");
    b.Security = 2;
    b.xOwner = s.store.owner;
    s.db.AddressBookCreate(0, b, book);
  }
  ~ABPageTest() override { VRX_SetAppHooks(nullptr); }
  VRX_TransferType File(const std::string &bytes, U32 kind = kTransferCommaAddressBook)
  {
    const std::string path = s.store.dir.File("in.csv");
    std::ofstream(path, std::ios::binary) << bytes;
    VRX_TransferType t;
    t.kind = kind;
    t.addressBookData = 1;
    t.path = path.c_str();
    return t;
  }
  std::string Label(U32 id)
  {
    VRX_String l;
    VRX_ABRec::GetFieldName(id, l, 1);
    return l.GetText();
  }
  /* The page's file imported with the page's mapping; the book's entries. */
  std::vector<OVIAPI_AddressBookEntry> ImportPage(Page &page, char delimiter = ',')
  {
    page.NotifyAdBookChanged();
    EXPECT_EQ(page.OKToProceed(), 1);
    VRX_TransferABSettings *settings = page.GetOutput();
    const VRX_String path(s.store.dir.File("in.csv").c_str());
    VRX_ImportAB import(s.db, path, delimiter, *settings);
    import.SetImportLimit(page.GetImportLimit());
    EXPECT_EQ(import.OpenConnection(), 1);
    while (import.ImportOneEntry(nullptr)) {
    }
    import.CloseConnection();
    return BookEntries(s.db, book);
  }
  /* The page's file as the import dialog's OK runs it: the last check, the
  ** page's mapping and limit, the import with its progress loop; what it
  ** told into told, the book's entries, each entry's texts. */
  std::vector<std::map<U32, std::string>> ImportAsTheDialogDoes(Page &page, std::vector<std::string> &told,
                                                                char delimiter = ',')
  {
    importtest::Prompts shown;
    page.NotifyAdBookChanged();
    EXPECT_EQ(page.GetOKStatus(), 1) << "OK is not available";
    EXPECT_EQ(page.OKToProceed(), 1);
    VRX_TransferABSettings *settings = page.GetOutput();
    const VRX_String path(s.store.dir.File("in.csv").c_str());
    abimporttest::Import import(s.db, path, delimiter, *settings);
    import.SetImportLimit(page.GetImportLimit());
    EXPECT_EQ(import.InputEntries(), 1);
    told = shown.warnings;
    told.insert(told.end(), shown.errors.begin(), shown.errors.end());
    std::vector<std::map<U32, std::string>> out;
    for (const OVIAPI_AddressBookEntry &e : BookEntries(s.db, book)) out.push_back(EntryTexts(s.db, book, e));
    return out;
  }
  std::string Records(int n)
  {
    std::string out;
    for (int i = 1; i <= n; i++) out += "Name" + std::to_string(100 + i) + ",x\n";
    return out;
  }
};

TEST_F(ABPageTest, AHeaderLineMapsEachColumnToTheFieldItNames)
{
  // a spreadsheet's and a mail program's header lines, marked UTF-8
  Page page(s.db);
  page.SetInput(File("\xEF\xBB\xBF" "First Name,Last Name,Company,E-mail Address,Mobile Phone,Shoe Size,"
                     "Business Street,home city,Notes\nJ\xC3\xBCrgen,M\xC3\xBCller,Acme,j@acme.example,0170 1,44,"
                     "Hof 2,K\xC3\xB6ln,hi\n"));
  ASSERT_EQ(page.rows.size(), 9u);
  EXPECT_EQ(page.rows[0].text, "First Name") << "the mark is no part of the first field";
  const U32 want[] = {25002, 25001, 25052, 25038, 25025, 0, 25045, 25041, 25073};
  for (size_t i = 0; i < 9; i++) EXPECT_EQ(page.rows[i].field, want[i]) << page.rows[i].text;
  EXPECT_EQ(page.rows[2].label, Label(25052));
  EXPECT_EQ(page.off.count(25052), 1u);
  page.OnNextButton();
  EXPECT_EQ(page.rows[0].text, "J\xFCrgen");
  EXPECT_EQ(page.rows[7].text, "K\xF6ln");
}

TEST_F(ABPageTest, AHeaderNamedExactlyWinsOverALooserMatch)
{
  // a mail program's export: "Title" is the person's (Mr, Dr), "Job Title"
  // the job; a column named loosely gets a field no other column names exactly
  const struct {
    const char *name, *header;
    std::vector<U32> want;
  } rows[] = {
      {"a mail program's contacts",
       "\"Title\",\"First Name\",\"Middle Name\",\"Last Name\",\"Suffix\",\"Company\",\"Department\","
       "\"Job Title\",\"Business Street\",\"E-mail Address\"\r\n",
       {0, 25002, 0, 25001, 0, 25052, 25053, 25051, 25045, 25038}},
      {"the job title before the title", "Job Title,Title,Last Name\r\n", {25051, 0, 25001}},
      {"a title alone is the job title", "Last Name,Title,Company\r\n", {25001, 25051, 25052}},
      {"an exact name after a loose one", "e_mail,Last Name,E-Mail 1\r\n", {0, 25001, 25038}},
  };
  for (const auto &r : rows) {
    Page page(s.db);
    page.SetInput(File(std::string(r.header) + "\"Dr\",\"Ann\",\"B\",\"Cole\",\"\",\"Acme\",\"R&D\",\"Chemist\","
                                                "\"Hof 2\",\"ann@acme.example\"\r\n"));
    ASSERT_EQ(page.rows.size(), r.want.size()) << r.name;
    for (size_t i = 0; i < r.want.size(); i++) EXPECT_EQ(page.rows[i].field, r.want[i]) << r.name << ": " << page.rows[i].text;
  }
}

TEST_F(ABPageTest, ASpreadsheetsHeaderInGermanOrFrenchNamesItsColumns)
{
  // spreadsheets of much of Europe: semicolons, Windows-1252 headers
  const struct {
    const char *name, *file;
    std::vector<U32> want;
  } rows[] = {
      {"German", "Nachname;Vorname;Firma;E-Mail-Adresse;Telefon;Mobiltelefon;Stra\xDF" "e;Ort;PLZ;Land;Geburtstag;Notizen\r\n"
                 "M\xFCller;Hans;Acme;h@acme.example;030 1;0170 2;Hof 2;Berlin;10115;DE;17.04.1980;hi\r\n",
       {25001, 25002, 25052, 25038, 25005, 25025, 25040, 25041, 25043, 25044, 25060, 25073}},
      {"French", "Nom;Pr\xE9nom;Soci\xE9t\xE9;Courriel;T\xE9l\xE9phone;Portable;Adresse;Ville;Code postal;Pays\r\n"
                 "Dupont;Jean;Beta;j@beta.example;01 2;06 3;1 rue X;Paris;75001;FR\r\n",
       {25001, 25002, 25052, 25038, 25005, 25025, 25040, 25041, 25043, 25044}},
  };
  for (const auto &r : rows) {
    Page page(s.db);
    page.SetInput(File(r.file, kTransferSemicolonAddressBook));
    ASSERT_EQ(page.rows.size(), r.want.size()) << r.name;
    for (size_t i = 0; i < r.want.size(); i++) EXPECT_EQ(page.rows[i].field, r.want[i]) << r.name << ": " << page.rows[i].text;
    EXPECT_EQ(page.Settings().headerLine, 1) << r.name;
  }
}

TEST_F(ABPageTest, AHeaderLineThatNamesTheColumnsIsNoEntry)
{
  // a spreadsheet's export with its header line, into a book with room for
  // its three people; then the same file again with the mapping saved
  s.db.mMaxPersABEntries = 6;
  const std::string sheet = "\"First Name\",\"Last Name\",\"E-mail Address\"\r\n"
                            "\"Ann\",\"Adams\",\"ann@a.example\"\r\n"
                            "\"Bob\",\"Baker\",\"bob@b.example\"\r\n"
                            "\"Cy\",\"Cole\",\"cy@c.example\"\r\n";
  for (int round = 1; round <= 2; round++) {
    Page page(s.db);
    page.SetInput(File(sheet));
    page.NotifyAdBookChanged();
    EXPECT_EQ(page.warning, "") << "round " << round;
    EXPECT_EQ(page.caption, "Record 1 of 4 (column names, not imported)") << "round " << round;
    ASSERT_EQ(page.OKToProceed(), 1);
    EXPECT_TRUE(page.questions.empty()) << "round " << round << ": " << page.questions[0];
    EXPECT_EQ(page.GetImportLimit(), 3u) << "round " << round;
    page.OnNextButton();
    EXPECT_EQ(page.caption, "Record 2 of 4");
    VRX_TransferABSettings *settings = page.GetOutput();
    const VRX_String path(s.store.dir.File("in.csv").c_str());
    VRX_ImportAB import(s.db, path, ',', *settings);
    import.SetImportLimit(page.GetImportLimit());
    ASSERT_EQ(import.OpenConnection(), 1);
    while (import.ImportOneEntry(nullptr)) {
    }
    import.CloseConnection();
    EXPECT_EQ(import.GetImported(), 3u) << "round " << round;
    page.SaveSettingsToProfile();
  }
  std::vector<std::string> names;
  for (const OVIAPI_AddressBookEntry &e : BookEntries(s.db, book))
    names.push_back(std::string(e.FirstName) + " " + e.LastName);
  EXPECT_EQ(names, (std::vector<std::string>{"Ann Adams", "Ann Adams", "Bob Baker", "Bob Baker", "Cy Cole", "Cy Cole"}));
}

/* A web-mail service's contacts export: every column of its header, a
** field quoted only when it holds a comma, a quote or a line break. */
const char *const kWebMailColumns[] = {
    "Name", "Given Name", "Additional Name", "Family Name", "Yomi Name", "Given Name Yomi",
    "Additional Name Yomi", "Family Name Yomi", "Name Prefix", "Name Suffix", "Initials", "Nickname",
    "Short Name", "Maiden Name", "Birthday", "Gender", "Location", "Billing Information", "Directory Server",
    "Mileage", "Occupation", "Hobby", "Sensitivity", "Priority", "Subject", "Notes", "Language", "Photo",
    "Group Membership", "E-mail 1 - Type", "E-mail 1 - Value", "E-mail 2 - Type", "E-mail 2 - Value",
    "Phone 1 - Type", "Phone 1 - Value", "Phone 2 - Type", "Phone 2 - Value", "Address 1 - Type",
    "Address 1 - Formatted", "Address 1 - Street", "Address 1 - City", "Address 1 - PO Box",
    "Address 1 - Region", "Address 1 - Postal Code", "Address 1 - Country", "Address 1 - Extended Address",
    "Organization 1 - Type", "Organization 1 - Name", "Organization 1 - Yomi Name", "Organization 1 - Title",
    "Organization 1 - Department", "Organization 1 - Symbol", "Organization 1 - Location",
    "Organization 1 - Job Description", "Website 1 - Type", "Website 1 - Value"};

std::string WebMailLine(const std::map<std::string, std::string> &values)
{
  std::string line;
  for (const char *column : kWebMailColumns) {
    if (!line.empty()) line += ',';
    if (values.empty()) {
      line += column;
      continue;
    }
    auto it = values.find(column);
    const std::string v = it == values.end() ? "" : it->second;
    if (v.find_first_of(",\"\n") == std::string::npos) {
      line += v;
      continue;
    }
    line += '"';
    for (char c : v) line += c == '"' ? std::string("\"\"") : std::string(1, c);
    line += '"';
  }
  return line + "\n";
}

TEST_F(ABPageTest, AWebMailServicesContactsComeInWithTheirPhonesByType)
{
  const std::string file =
      WebMailLine({}) +
      WebMailLine({{"Name", "Ann Cole"}, {"Given Name", "Ann"}, {"Family Name", "Cole"}, {"Nickname", "Annie"},
                   {"Birthday", "1980-04-17"}, {"Notes", "likes tea"}, {"Group Membership", "* myContacts"},
                   {"E-mail 1 - Type", "* Work"}, {"E-mail 1 - Value", "ann@acme.example"},
                   {"E-mail 2 - Type", "Home"}, {"E-mail 2 - Value", "ann@home.example"},
                   {"Phone 1 - Type", "Mobile"}, {"Phone 1 - Value", "+49 170 1234"},
                   {"Phone 2 - Type", "Work"}, {"Phone 2 - Value", "+49 30 555"},
                   {"Address 1 - Type", "Work"}, {"Address 1 - Formatted", "Hof 2\nBerlin 10115\nGermany"},
                   {"Address 1 - Street", "Hof 2"}, {"Address 1 - City", "Berlin"},
                   {"Address 1 - Postal Code", "10115"}, {"Address 1 - Country", "Germany"},
                   {"Organization 1 - Name", "Acme, Inc."}, {"Organization 1 - Title", "Chemist"},
                   {"Organization 1 - Department", "R&D"}, {"Website 1 - Type", "Profile"},
                   {"Website 1 - Value", "http://ann.example"}}) +
      WebMailLine({{"Name", "Bob Baker"}, {"Given Name", "Bob"}, {"Family Name", "Baker"},
                   {"Birthday", "1975-12-01"}, {"E-mail 1 - Type", "* Home ::: Work"},
                   {"E-mail 1 - Value", "bob@b.example ::: bob@work.example"},
                   {"Phone 1 - Type", "Home"}, {"Phone 1 - Value", "555 1 ::: 555 3"}, {"Phone 2 - Type", "Mobile"},
                   {"Phone 2 - Value", "555 2"}, {"Address 1 - Type", "Home"}, {"Address 1 - Street", "Elm 5"},
                   {"Address 1 - City", "Bonn"}, {"Organization 1 - Name", "Beta"}}) +
      WebMailLine({{"Name", "Cy Dunn"}, {"Given Name", "Cy"}, {"Family Name", "Dunn"}, {"Birthday", "2001-02-30"},
                   {"Phone 1 - Type", "Work Fax"}, {"Phone 1 - Value", "555 9"}, {"Phone 2 - Type", "Other"},
                   {"Phone 2 - Value", "555 8"}});
  Page page(s.db);
  page.SetInput(File(file));
  const size_t columns = sizeof kWebMailColumns / sizeof kWebMailColumns[0];
  ASSERT_EQ(page.rows.size(), columns);
  // the columns named, the phones and the address where the first entry's types put them
  const std::map<std::string, U32> want = {
      {"Given Name", 25002}, {"Family Name", 25001}, {"Nickname", 25074}, {"Birthday", 25060},
      {"Notes", 25073}, {"E-mail 1 - Value", 25038}, {"E-mail 2 - Value", 25039}, {"Phone 1 - Value", 25025},
      {"Phone 2 - Value", 25005}, {"Address 1 - Street", 25045}, {"Address 1 - City", 25046},
      {"Address 1 - Region", 25047}, {"Address 1 - Postal Code", 25048}, {"Address 1 - Country", 25049},
      {"Organization 1 - Name", 25052}, {"Organization 1 - Title", 25051},
      {"Organization 1 - Department", 25053}, {"Website 1 - Value", 25036}};
  for (size_t i = 0; i < columns; i++) {
    auto it = want.find(kWebMailColumns[i]);
    EXPECT_EQ(page.rows[i].field, it == want.end() ? 0u : it->second) << kWebMailColumns[i];
  }
  page.NotifyAdBookChanged();
  ASSERT_EQ(page.OKToProceed(), 1);
  EXPECT_EQ(page.GetImportLimit(), 3u);
  VRX_TransferABSettings *settings = page.GetOutput();
  const VRX_String path(s.store.dir.File("in.csv").c_str());
  VRX_ImportAB import(s.db, path, ',', *settings);
  import.SetImportLimit(page.GetImportLimit());
  ASSERT_EQ(import.OpenConnection(), 1);
  while (import.ImportOneEntry(nullptr)) {
  }
  import.CloseConnection();
  const std::vector<OVIAPI_AddressBookEntry> got = BookEntries(s.db, book);
  ASSERT_EQ(got.size(), 3u);
  std::map<U32, std::string> bob = EntryTexts(s.db, book, got[0]), ann = EntryTexts(s.db, book, got[1]),
                             cy = EntryTexts(s.db, book, got[2]);
  EXPECT_EQ(ann, (std::map<U32, std::string>{
                     {25001, "Cole"}, {25002, "Ann"}, {25074, "Annie"}, {25060, "04/17/1980"},
                     {25073, "likes tea"}, {25038, "ann@acme.example"}, {25039, "ann@home.example"},
                     {25025, "+49 170 1234"}, {25005, "+49 30 555"}, {25045, "Hof 2"}, {25046, "Berlin"},
                     {25048, "10115"}, {25049, "Germany"}, {25052, "Acme, Inc."}, {25051, "Chemist"},
                     {25053, "R&D"}, {25036, "http://ann.example"}}));
  // each record's types: the home phone and the home address, a fax, and
  // a type the book has no field for keeping the column's field; two values
  // of one column (" ::: ") in the first and the second field of their kind
  EXPECT_EQ(bob, (std::map<U32, std::string>{{25001, "Baker"}, {25002, "Bob"}, {25060, "12/01/1975"},
                                             {25038, "bob@b.example"}, {25039, "bob@work.example"},
                                             {25019, "555 1"}, {25022, "555 3"}, {25025, "555 2"},
                                             {25040, "Elm 5"}, {25041, "Bonn"}, {25052, "Beta"}}));
  EXPECT_EQ(cy, (std::map<U32, std::string>{{25001, "Dunn"}, {25002, "Cy"}, {25013, "555 9"}, {25005, "555 8"},
                                            {25073, "Birthday: 2001-02-30"}}))
      << "30 February is no date: kept in the notes";
}

TEST_F(ABPageTest, AFirstImportMapsTheColumnsInFieldTableOrder)
{
  Page page(s.db);
  page.SetInput(File("Smith,John,1,555,123\nJones,Mary\n"));
  ASSERT_EQ(page.rows.size(), 5u);
  EXPECT_EQ(page.rows[0].text, "Smith");
  EXPECT_EQ(page.rows[0].field, 25001u);
  EXPECT_EQ(page.rows[1].field, 25002u);
  EXPECT_EQ(page.rows[2].field, VRX_ABRec::GetIndexedFieldId(3));
  EXPECT_EQ(page.rows[0].label, Label(25001));
  EXPECT_EQ(page.rows[1].label, Label(25002));
  EXPECT_EQ(page.off.count(25001), 1u) << "a mapped field is insensitive in the menu";
  EXPECT_EQ(page.caption, "Record 1 of 2");
  ASSERT_EQ(page.chooser.size(), 1u);
  EXPECT_EQ(page.chooser[0].first, "Club");
  // the second record in the same rows; the rows stay those of record 1
  page.OnNextButton();
  EXPECT_EQ(page.caption, "Record 2 of 2");
  EXPECT_EQ(page.rows[1].text, "Mary");
  EXPECT_EQ(page.rows[2].text, "");
  EXPECT_EQ(page.next, 0);
  EXPECT_EQ(page.prev, 1);
  page.OnPrevButton();
  EXPECT_EQ(page.prev, 0);
  EXPECT_EQ(page.next, 1);
}

TEST_F(ABPageTest, MappingAndResetKeepEachFieldOnOneColumn)
{
  Page page(s.db);
  page.SetInput(File("a,b,c\n"));
  // nothing selected: neither Map To nor Reset; one row: both; two: Reset only
  page.selected = {};
  page.UpdateButtons();
  EXPECT_EQ(page.mapTo, 0);
  EXPECT_EQ(page.clear, 0);
  page.selected = {0};
  page.UpdateButtons();
  EXPECT_EQ(page.mapTo, 1);
  EXPECT_EQ(page.clear, 1);
  page.selected = {0, 1};
  page.UpdateButtons();
  EXPECT_EQ(page.mapTo, 0);
  EXPECT_EQ(page.clear, 1);
  // another field on column 1 frees the first one; the selection moves on
  page.selected = {0};
  page.OnMapTo(25052);
  EXPECT_EQ(page.rows[0].field, 25052u);
  EXPECT_EQ(page.off.count(25001), 0u);
  EXPECT_EQ(page.off.count(25052), 1u);
  EXPECT_EQ(page.selected, std::vector<U16>{1});
  // the same field on another column leaves the first column
  page.OnMapTo(25052);
  EXPECT_EQ(page.rows[0].field, 0u);
  EXPECT_EQ(page.rows[1].field, 25052u);
  page.selected = {1, 2};
  page.OnClearButton();
  EXPECT_EQ(page.rows[1].field, 0u);
  EXPECT_EQ(page.rows[2].field, 0u);
  EXPECT_EQ(page.rows[2].label, "");
  EXPECT_EQ(page.off.count(25052), 0u);
  EXPECT_EQ(page.GetOKStatus(), 0) << "no column is mapped";
}

TEST_F(ABPageTest, TheMappingIsSavedInLinesOf32Then31Ids)
{
  std::string wide;
  for (int i = 0; i < 40; i++) wide += "f" + std::to_string(i) + (i < 39 ? "," : "\n");
  {
    Page page(s.db);
    page.SetInput(File(wide));
    ASSERT_EQ(page.rows.size(), 40u);
    page.GetOutput();
    page.SaveSettingsToProfile();
  }
  VRX_Profile *profile = s.db.GetProfile();
  profile->mSection = "IMPORTABOPTIONS";
  EXPECT_EQ(profile->GetU16("ImportABFieldsNumLines", 0), 2);
  std::string first, second;
  for (U16 row = 1, n = 0; row <= VRX_ABRec::GetNumABFields() && n < 40; row++)
    if (U32 id = VRX_ABRec::GetIndexedFieldId(row)) (n++ < 32 ? first : second) += std::to_string(id) + " ";
  VRX_String line;
  profile->GetStr("ImportABFields1", line, "");
  EXPECT_EQ(line.GetText(), first);
  profile->GetStr("ImportABFields2", line, "");
  EXPECT_EQ(line.GetText(), second);
  // a page opened afterwards maps the same columns; one column is one line
  Page again(s.db);
  again.SetInput(File("x\n"));
  ASSERT_EQ(again.rows.size(), 1u);
  EXPECT_EQ(again.rows[0].field, 25001u);
  again.GetOutput();
  again.SaveSettingsToProfile();
  profile->mSection = "IMPORTABOPTIONS";
  EXPECT_EQ(profile->GetU16("ImportABFieldsNumLines", 0), 1);
  profile->GetStr("ImportABFields1", line, "");
  EXPECT_STREQ(line.GetText(), "25001 ");
}

TEST_F(ABPageTest, MoreRecordsThanRoomWarnsAsksAndImportsTheFirst)
{
  s.db.mMaxPersABEntries = 10;
  Page page(s.db);
  page.SetInput(File(Records(12)));
  page.NotifyAdBookChanged();
  EXPECT_EQ(page.warning, "Space available for only 10 entries.");
  EXPECT_EQ(page.GetImportLimit(), 10u);
  EXPECT_EQ(page.GetOKStatus(), 1);
  page.answer = 0;
  EXPECT_EQ(page.OKToProceed(), 0) << "No stays on the page";
  page.answer = 1;
  ASSERT_EQ(page.OKToProceed(), 1);
  ASSERT_EQ(page.questions.size(), 2u);
  EXPECT_EQ(page.questions[1],
            "Adding all 12 entries would exceed the maximum number (10) of entries for your personal address "
            "book(s).  Do you wish to add the first 10 entries?");
  EXPECT_EQ(page.GetImportLimit(), 10u);
  // the import takes records 1 to 10
  VRX_TransferABSettings *settings = page.GetOutput();
  const VRX_String path(s.store.dir.File("in.csv").c_str());
  VRX_ImportAB import(s.db, path, ',', *settings);
  import.SetImportLimit(page.GetImportLimit());
  EXPECT_EQ(s.db.CountABEntries(book, s.store.owner), 0u);
  // no progress dialog without a display: the steps are run as it would
  ASSERT_EQ(import.OpenConnection(), 1);
  while (import.ImportOneEntry(nullptr)) {
  }
  import.CloseConnection();
  EXPECT_EQ(import.GetImported(), 10u);
  EXPECT_EQ(s.db.CountABEntries(book, s.store.owner), 10u);
  // now full: the warning says so and OK is off
  page.NotifyAdBookChanged();
  EXPECT_EQ(page.warning,
            "The total number of entries in all your personal address books has reached the maximum allowed "
            "(10).  You cannot add more.");
  EXPECT_EQ(page.GetOKStatus(), 0);
}

TEST_F(ABPageTest, FewerRecordsThanRoomAsksNothing)
{
  Page page(s.db);
  page.SetInput(File(Records(3)));
  page.NotifyAdBookChanged();
  EXPECT_EQ(page.warning, "");
  EXPECT_EQ(page.OKToProceed(), 1);
  EXPECT_TRUE(page.questions.empty());
  EXPECT_EQ(page.GetImportLimit(), 3u);
}

TEST_F(ABPageTest, AnEmptyFileLeavesThePageEmpty)
{
  Page page(s.db);
  page.SetInput(File(""));
  EXPECT_TRUE(page.rows.empty());
  page.UpdateButtons();
  EXPECT_EQ(page.next, 0);
  EXPECT_EQ(page.prev, 0);
}

TEST_F(ABPageTest, AMailProgramsGermanContactsComeInWithEveryValue)
{
  using namespace contactsfiles;
  Page page(s.db);
  page.SetInput(File(GermanFile({GermanContact()})));
  EXPECT_EQ(page.Settings().headerLine, 1);
  const std::vector<OVIAPI_AddressBookEntry> got = ImportPage(page);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(EntryTexts(s.db, book, got[0]), GermanEntry());
}

/* Slashed dates: day first where the first number is above 12, else in the
** order of the user's short dates; the export writes them so. */
TEST_F(ABPageTest, SlashedDatesAreReadInTheOrderThatCanBeOrTheUsersOrder)
{
  const struct {
    int order;
    const char *text, *want;
  } rows[] = {
      {0, "17/04/1980", "04/17/1980"}, {1, "17/04/1980", "04/17/1980"}, {0, "04/17/1980", "04/17/1980"},
      {1, "04/17/1980", "04/17/1980"}, {0, "05/04/1975", "05/04/1975"}, {1, "05/04/1975", "04/05/1975"},
      {2, "05/04/1975", "05/04/1975"}, {1, "1975/04/05", "04/05/1975"}, {1, "5.4.1975", "04/05/1975"},
  };
  VRX_GEN_PREFS &prefs = *VRX_GenPrefs::Get();
  const S32 was = prefs.ShortDateOrder;
  for (const auto &r : rows) {
    prefs.ShortDateOrder = r.order;
    OVIAPI_Date d;
    ASSERT_TRUE(VRX_ABRec::ReadDateText(r.text, d)) << r.text;
    char text[16];
    VRX_ABRec::WriteDateText(d, text, sizeof text, 0);
    EXPECT_STREQ(text, r.want) << r.text << " in order " << r.order;
    // what the export writes in the user's order reads back as the same date
    VRX_ABRec::WriteDateText(d, text, sizeof text, r.order);
    OVIAPI_Date back;
    ASSERT_TRUE(VRX_ABRec::ReadDateText(text, back)) << text;
    EXPECT_EQ(memcmp(&d, &back, sizeof d), 0) << text << " in order " << r.order;
  }
  // a French file, read by a user whose short dates are day first
  prefs.ShortDateOrder = 1;
  Page page(s.db);
  page.SetInput(File("Nom;Pr\xE9nom;Anniversaire\r\nDupont;Jean;17/04/1980\r\nMartin;Anne;05/04/1975\r\n"
                     "Petit;Luc;31/02/1980\r\n",
                     kTransferSemicolonAddressBook));
  const std::vector<OVIAPI_AddressBookEntry> got = ImportPage(page, ';');
  prefs.ShortDateOrder = was;
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(EntryTexts(s.db, book, got[0])[25060], "04/17/1980");
  EXPECT_EQ(EntryTexts(s.db, book, got[1])[25060], "04/05/1975") << "5 April, as the user writes dates";
  EXPECT_EQ(EntryTexts(s.db, book, got[2])[25073], "Birthday: 31/02/1980") << "no date, but not dropped";
}

/* A web-mail export's " ::: " values: each to the next free field of its
** kind; what finds none goes to the notes. */
TEST_F(ABPageTest, SeveralAddressesInOneColumnTakeTheNextFreeFields)
{
  const std::string file = WebMailLine({}) +
                           WebMailLine({{"Name", "Ann Adams"}, {"Given Name", "Ann"}, {"Family Name", "Adams"},
                                        {"E-mail 1 - Type", "* Work ::: Home"},
                                        {"E-mail 1 - Value", "ann@work.example ::: ann@home.example"}}) +
                           WebMailLine({{"Name", "Bob Baker"}, {"Given Name", "Bob"}, {"Family Name", "Baker"}, {"Notes", "tall"},
                                        {"E-mail 1 - Value", "bob@work.example ::: bob@home.example"},
                                        {"E-mail 2 - Value", "bob@club.example"}}) +
                           WebMailLine({{"Name", "Cy Cole"}, {"Given Name", "Cy"}, {"Family Name", "Cole"},
                                        {"E-mail 2 - Value", "cy@a.example ::: cy@b.example"}});
  Page page(s.db);
  page.SetInput(File(file));
  const std::vector<OVIAPI_AddressBookEntry> got = ImportPage(page);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(EntryTexts(s.db, book, got[0]), (std::map<U32, std::string>{{25001, "Adams"}, {25002, "Ann"},
                                                                         {25038, "ann@work.example"},
                                                                         {25039, "ann@home.example"}}));
  EXPECT_EQ(EntryTexts(s.db, book, got[1]),
            (std::map<U32, std::string>{{25001, "Baker"}, {25002, "Bob"}, {25038, "bob@work.example"},
                                        {25039, "bob@club.example"}, {25073, "tall\r\nE-Mail 1: bob@home.example"}}));
  EXPECT_EQ(EntryTexts(s.db, book, got[2]), (std::map<U32, std::string>{{25001, "Cole"}, {25002, "Cy"},
                                                                         {25038, "cy@b.example"},
                                                                         {25039, "cy@a.example"}}));
}

/* Two files of other column orders, one after the other on one page and
** on a new page after the first's mapping was saved: each by its header. */
TEST_F(ABPageTest, EachFileIsMappedByItsOwnHeader)
{
  const std::string first = "First Name,Last Name,Company,E-mail Address\r\nAnn,Adams,Acme,ann@a.example\r\n";
  const std::string second = "Last Name,First Name,E-mail Address,Company\r\nBaker,Bob,bob@b.example,Beta\r\n";
  const std::vector<U32> firstIds = {25002, 25001, 25052, 25038}, secondIds = {25001, 25002, 25038, 25052};
  for (int fresh = 0; fresh < 2; fresh++) {
    Page page(s.db);
    page.SetInput(File(first));
    for (size_t i = 0; i < firstIds.size(); i++) EXPECT_EQ(page.rows.at(i).field, firstIds[i]) << i;
    ImportPage(page);
    page.SaveSettingsToProfile();
    Page again(s.db);
    Page &next = fresh ? again : page;
    next.SetInput(File(second));
    for (size_t i = 0; i < secondIds.size(); i++)
      EXPECT_EQ(next.rows.at(i).field, secondIds[i]) << (fresh ? "a new page: " : "the same page: ") << i;
  }
  Page page(s.db);
  page.SetInput(File(second));
  ImportPage(page);
  std::vector<std::string> got;
  for (const OVIAPI_AddressBookEntry &e : BookEntries(s.db, book)) {
    std::map<U32, std::string> t = EntryTexts(s.db, book, e);
    got.push_back(t[25002] + " " + t[25001] + " " + t[25052] + " " + t[25038]);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"Ann Adams Acme ann@a.example", "Ann Adams Acme ann@a.example",
                                           "Bob Baker Beta bob@b.example"}));
}

typedef std::vector<std::map<U32, std::string>> Texts;

/* Empty lines before the header line, as a spreadsheet leaves its empty
** rows above the table or a hand-edited file begins: passed over, the
** header line names the columns and is no entry, the people come in and
** nothing is told. */
TEST_F(ABPageTest, EmptyLinesBeforeTheHeaderArePassedOver)
{
  const char *const header[] = {"Last Name", "First Name", "Company"};
  const U32 fields[] = {25001, 25002, 25052};
  const Texts people = {{{25001, "Adams"}, {25002, "Ann"}, {25052, "Acme"}},
                        {{25001, "Baker"}, {25002, "Bob"}, {25052, "Beta"}}};
  const struct {
    const char *name;
    std::string bytes;
    U32 kind;
  } files[] = {
      {"an empty line and one of blanks, CR LF", "\r\n   \r\nLast Name,First Name,Company\r\nAdams,Ann,Acme\r\nBaker,Bob,Beta\r\n",
       kTransferCommaAddressBook},
      {"LF only, the blanks a tab", "\n\t\nLast Name,First Name,Company\nAdams,Ann,Acme\nBaker,Bob,Beta\n",
       kTransferCommaAddressBook},
      {"a spreadsheet's empty rows of commas", ",,\r\n , , \r\n\"\",\"\",\"\"\r\nLast Name,First Name,Company\r\n"
       "Adams,Ann,Acme\r\nBaker,Bob,Beta\r\n", kTransferCommaAddressBook},
      {"a tab file's", "\t\t\r\n\r\nLast Name\tFirst Name\tCompany\r\nAdams\tAnn\tAcme\r\nBaker\tBob\tBeta\r\n",
       kTransferTabAddressBook},
      {"marked UTF-8", "\xEF\xBB\xBF\r\n\r\n\"Last Name\",\"First Name\",\"Company\"\r\n\"Adams\",\"Ann\",\"Acme\"\r\n"
       "\"Baker\",\"Bob\",\"Beta\"", kTransferCommaAddressBook},
      {"a spreadsheet's Unicode text", contactsfiles::Utf16LE("\r\n\t\t\r\nLast Name\tFirst Name\tCompany\r\n"
                                                              "Adams\tAnn\tAcme\r\nBaker\tBob\tBeta\r\n"),
       kTransferTabAddressBook},
  };
  for (const auto &f : files) {
    SCOPED_TRACE(f.name);
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    snprintf(b.Name, sizeof b.Name, "%s", f.name);
    b.Security = 2;
    b.xOwner = s.store.owner;
    s.db.AddressBookCreate(0, b, book);
    Page page(s.db);
    page.SetInput(File(f.bytes, f.kind));
    ASSERT_EQ(page.ChooserSelect(book), 1);
    ASSERT_EQ(page.rows.size(), 3u);
    for (size_t i = 0; i < 3; i++) {
      EXPECT_EQ(page.rows[i].text, header[i]);
      EXPECT_EQ(page.rows[i].field, fields[i]);
      EXPECT_EQ(page.rows[i].label, Label(fields[i]));
    }
    EXPECT_EQ(page.Settings().headerLine, 1);
    EXPECT_EQ(page.caption, "Record 1 of 3 (column names, not imported)");
    EXPECT_EQ(page.note, "");
    std::vector<std::string> told;
    EXPECT_EQ(ImportAsTheDialogDoes(page, told, f.kind == kTransferTabAddressBook ? '\t' : ','), people);
    EXPECT_EQ(told, std::vector<std::string>{});
  }
  // a file of nothing but empty lines has no records: the dialog refuses it
  const VRX_TransferType empty = File("\r\n \r\n,,\r\n\t\r\n");
  EXPECT_EQ(VRX_ImportAB::CountRecords(empty.path, ','), 0u);
}

/* Rows of empty fields between the records, as spreadsheets write a row
** they hold nothing in (",,", " , , ", quoted empty fields): no entries,
** the records around them each one entry, nothing told. */
TEST_F(ABPageTest, RowsOfEmptyFieldsBetweenRecordsAreNoEntries)
{
  Page page(s.db);
  page.SetInput(File("Last Name,First Name,Company\r\n"
                     "Adams,Ann,Acme\r\n"
                     ",,\r\n"
                     " , , \r\n"
                     "Baker,Bob,Beta\r\n"
                     "\"\",\"\",\"\"\r\n"
                     ",\t,\r\n"
                     "Cole,,Cyan\r\n"
                     ",,\r\n"));
  EXPECT_EQ(page.Settings().headerLine, 1);
  std::vector<std::string> told;
  EXPECT_EQ(ImportAsTheDialogDoes(page, told), (Texts{{{25001, "Adams"}, {25002, "Ann"}, {25052, "Acme"}},
                                                      {{25001, "Baker"}, {25002, "Bob"}, {25052, "Beta"}},
                                                      {{25001, "Cole"}, {25052, "Cyan"}}}));
  EXPECT_EQ(told, std::vector<std::string>{});
}

/* A Dutch mail program's contacts export: 21 quoted columns whose names
** match no field, CR LF. The page says so before the import; imported
** as it stands, record 1 is an entry and the columns fill the fields in
** their order, and every field whose text was cut to its size is named
** with the entries it was cut in. */
TEST_F(ABPageTest, ADutchMailProgramsColumnsAreToldOnThePageAndTheirCutValuesAfter)
{
  using namespace contactsfiles;
  Page page(s.db);
  page.SetInput(File(DutchMailFile()));
  EXPECT_EQ(page.Settings().headerLine, 0);
  EXPECT_EQ(page.note, kNamesNoFieldNote);
  EXPECT_EQ(page.caption, "Record 1 of 3");
  ASSERT_EQ(page.rows.size(), 21u);
  for (U16 i = 0; i < 21; i++) {
    EXPECT_EQ(page.rows[i].text, kDutchColumns[i]);
    EXPECT_EQ(page.rows[i].field, 25001u + i) << "the fields' order";
  }
  std::vector<std::string> told;
  EXPECT_EQ(ImportAsTheDialogDoes(page, told), DutchEntries());
  EXPECT_EQ(told, std::vector<std::string>{DutchTold()});
  // a file whose header names its columns has no note
  page.SetInput(File("Last Name,First Name\r\nAdams,Ann\r\n"));
  EXPECT_EQ(page.note, "");
}

/* The same export after a file whose header named three columns, whose
** mapping the profile kept: the note, the first three columns in their
** fields, and every other column that held values named with them. */
TEST_F(ABPageTest, ADutchExportAfterAShorterMappingNamesTheColumnsItLeavesOut)
{
  using namespace contactsfiles;
  {
    Page first(s.db);
    first.SetInput(File("Last Name,First Name,Company\r\nOstervold,Ann,Acme\r\n"));
    std::vector<std::string> told;
    ImportAsTheDialogDoes(first, told);
    EXPECT_EQ(told, std::vector<std::string>{});
    first.SaveSettingsToProfile();
  }
  OVIAPI_AddressBook b;
  memset(&b, 0, sizeof b);
  strcpy(b.Name, "Dutch");
  b.Security = 2;
  b.xOwner = s.store.owner;
  s.db.AddressBookCreate(0, b, book);
  Page page(s.db);
  page.SetInput(File(DutchMailFile()));
  ASSERT_EQ(page.ChooserSelect(book), 1);
  EXPECT_EQ(page.note, kNamesNoFieldNote);
  ASSERT_EQ(page.rows.size(), 21u);
  const U32 mapped[] = {25001, 25002, 25052};
  for (U16 i = 0; i < 21; i++) EXPECT_EQ(page.rows[i].field, i < 3 ? mapped[i] : 0u) << i;
  std::vector<std::string> told;
  EXPECT_EQ(ImportAsTheDialogDoes(page, told), DutchEntriesOfThreeColumns());
  EXPECT_EQ(told, std::vector<std::string>{DutchUnmappedTold()});
}

}  // namespace logic_abpage_tests

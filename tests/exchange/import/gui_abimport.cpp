/* The delimited address-book import under Xvfb over a local store,
** driven as a person would: Import Data's chooser on the comma-delimited
** address-book row, the file (a spreadsheet's comma file, answered by the
** test), the "Address Book" page with the first record and the first
** mapping, a column mapped again through "Map To" and its menu, the next
** record, OK; the records are then entries of the book. The note of a first
** record that names no field, shown above it with the table's rows kept;
** the warning of the values cut after OK. */
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <fstream>
#include <map>

// The records before the X headers, which define Status.
#include "exchange/import/import_env.h"
#include "dbtest.h"

#include "CImport.h"
#include "CImportAddressBook.h"
#include "CTransferDialog.h"
#include "CUtils.h"
#include "TIconStringArrayLB.h"
#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "dialog_env.h"
#include "exchange/import/book_entries.h"
#include "exchange/import/contacts_files.h"
#include "exchange/import/gui_widgets.h"

#include <Xm/PushB.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

namespace gui_abimport_tests {
namespace {

using namespace ctltest;
using namespace importtest;

std::string FieldText(Widget w)
{
  if (w == nullptr) return "(none)";
  char *text = XmTextFieldGetString(w);
  std::string out = text ? text : "";
  XtFree(text);
  return out;
}

/* The page's note as it is shown: its text, empty while it is hidden. */
std::string NoteShown(Widget import)
{
  Widget note = Child(import, "*columnsNote");
  if (note == nullptr) return "(none)";
  if (!Managed(note)) return "";
  char *text = XmTextGetString(note);
  std::string out = text ? text : "";
  XtFree(text);
  return out;
}

CTransferDialog *sChooser = nullptr;
CImport *sBuilt = nullptr;

bool ClickChooserRow(Widget shell, unsigned short row)
{
  Widget grid = Child(shell, "*rowColumn.grid");
  int x = 0, y = 0;
  if (grid == nullptr || !RowPoint(grid, row, x, y)) return false;
  PointerTo(grid, -3, -3);
  ClickAt(grid, x, y, 600);
  return RunUntil([&] {
    unsigned short now = 99;
    return sChooser && sChooser->List()->GetCurrentSelection(now) && now == row;
  });
}

/* A click on the table's row, and the page sees that row alone selected. */
bool ClickTableRow(CImportAddressBook *page, unsigned short row)
{
  Widget grid = page->Table()->baseWidget();
  int x = 0, y = 0;
  if (!RowPoint(grid, row, x, y)) return false;
  PointerTo(grid, -3, -3);
  ClickAt(grid, x, y, 600);
  return RunUntil([&] { return page->TableSelection() == std::vector<U16>{row}; });
}

const char kSheet[] = "Zephyr,Ann,\"Acme, \"\"Tools\"\"\",ann@acme.example\r\n"
                      "Yarrow,Ben,Beta Labs,ben@beta.example\r\n"
                      "Xeno,Cy,\"Gamma\r\nWest\",cy@gamma.example\r\n";

/* A signed-in local store, whose session is also the address-book store
** (the room of a book is counted there), with one personal book. */
struct ABImportGui : ::testing::Test {
  CountingHooks hooks;
  SignedIn s;
  Prompts prompts;
  std::string file;
  VRX_XItemMap agendas;
  OVIAPI_xAddressBookId made = {0, 0};
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    s.BuildZones();
    s.db.HostConnectABFromLST();
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, "Contacts");
    b.Security = 2;
    b.xOwner = s.store.owner;
    s.db.AddressBookCreate(0, b, made);
    file = s.store.dir.File("contacts.csv");
    std::ofstream(file, std::ios::binary) << kSheet;
    agendas.Add(s.db.GetCurrentItemId(), s.db.GetCurrentItem());
    CTransferDialog::sOnBuilt = [](CTransferDialog *d) { sChooser = d; };
    CImport::sOnBuilt = [](CImport *d) { sBuilt = d; };
  }
  void TearDown() override
  {
    CTransferDialog::sOnBuilt = nullptr;
    CImport::sOnBuilt = nullptr;
    VRX_SetAppHooks(nullptr);
  }
  /* File > Import Data on the file, its comma row chosen: refused before
  ** the import dialog, which never comes. */
  void RefusedBeforeTheDialog()
  {
    prompts.files = {file};
    prompts.errors.clear();
    bool dialog = false;
    WhenShown(AppShell(), "Import", [&](Widget shell) {
      EXPECT_TRUE(ClickChooserRow(shell, 1));
      Click(Child(shell, "*btn_Ok"));
    });
    WhenShown(AppShell(), "CImport", [&](Widget import) { Click(Child(import, "*btn_cancel")); }, &dialog);
    EXPECT_EQ(CImport::Display(AppShell(), agendas, nullptr), 0);
    EXPECT_FALSE(dialog);
  }
  std::vector<OVIAPI_AddressBookEntry> Entries(const OVIAPI_xAddressBookId &book)
  {
    std::vector<OVIAPI_AddressBookEntry> out;
    VRX_ABAutoSet set(s.db.GetABSession());
    U32 count = 0;
    int more = 0;
    OVIAPI_xFHId last;
    memset(&last, 0, sizeof last);
    s.db.ABEntrySelect(0, book, 0, nullptr, VRX_String("*"), 100, 14, nullptr, &last, set, count, more);
    if (count == 0) return out;
    VRX_XABRecMap map;
    int end = 0;
    s.db.EnumerateABEntries(set, 1, map, end, count);
    OVIAPI_xFHId id;
    OVIAPI_AddressBookEntry e;
    for (bool ok = map.GetFirst(id, e); ok; ok = map.GetNext(id, e)) out.push_back(e);
    return out;
  }
};

TEST_F(ABImportGui, ASpreadsheetsFileMappedOnThePageBecomesEntries)
{
  prompts.files = {file};
  bool chooser = false, dialog = false;
  std::vector<std::string> rows, texts, labels, secondTexts;
  std::string caption, secondCaption, warning, companyLabel, mailLabel, note;
  bool calendarShown = true, pageShown = false, prevOn = true, nextOn = false, mapOnOne = false, itemOff = false;
  OVIAPI_xAddressBookId book = {0, 0};
  size_t before = 0;
  WhenShown(AppShell(), "Import", [&](Widget shell) {
    rows = GridTexts(Child(shell, "*rowColumn.grid"));
    EXPECT_TRUE(ClickChooserRow(shell, 1));
    WhenShown(AppShell(), "CImport", [&](Widget import) {
      CImportAddressBook *page = sBuilt->AddressBookPage();
      calendarShown = Managed(Child(import, "*importCalendarPage"));
      pageShown = Managed(Child(import, "*importAddressBookPage"));
      page->ChooserSelected(book);
      before = Entries(book).size();
      Widget grid = page->Table()->baseWidget();
      texts = GridTexts(grid, 0);
      labels = GridTexts(grid, 1);
      caption = FieldText(Child(import, "*recordCount"));
      warning = FieldText(Child(import, "*limitWarningLabel"));
      note = NoteShown(import);
      prevOn = Sensitive(Child(import, "*btn_Previous"));
      ShotOf(import, "import_address_book");
      // column 4 to the first e-mail address through the menu
      EXPECT_TRUE(ClickTableRow(page, 3));
      mapOnOne = Sensitive(Child(import, "*btn_MapTo"));
      Widget menu = page->Menu();
      Click(Child(import, "*btn_MapTo"));
      RunUntil([&] { return XtIsManaged(menu) && XtIsRealized(menu); });
      Widget mail = page->MenuItem(25038);
      Click(mail);
      RunUntil([&] { return page->TableRowField(3) == 25038; });
      itemOff = !Sensitive(mail);
      // column 3 to the company: the cascade's item as its callback gets it
      EXPECT_TRUE(ClickTableRow(page, 2));
      Widget company = page->MenuItem(25052);
      XtCallCallbacks(company, XmNactivateCallback, nullptr);
      RunUntil([&] { return page->TableRowField(2) == 25052; });
      companyLabel = GridTexts(grid, 1)[2];
      mailLabel = GridTexts(grid, 1)[3];
      // the next record
      Click(Child(import, "*btn_Next"));
      RunUntil([&] { return FieldText(Child(import, "*recordCount")) == "Record 2 of 3"; });
      secondCaption = FieldText(Child(import, "*recordCount"));
      secondTexts = GridTexts(grid, 0);
      nextOn = Sensitive(Child(import, "*btn_Next"));
      ShotOf(import, "import_address_book_mapped");
      Click(Child(import, "*btn_ok"));
    }, &dialog);
    Click(Child(shell, "*btn_Ok"));
  }, &chooser);
  const int result = CImport::Display(AppShell(), agendas, nullptr);
  ASSERT_TRUE(chooser);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(rows, (std::vector<std::string>{"vCalendar File", "Comma Delimited Text File for Address Books",
                                            "Tab Delimited Text File for Address Books",
                                            "Semicolon Delimited Text File for Address Books"}));
  EXPECT_FALSE(calendarShown);
  EXPECT_TRUE(pageShown);
  EXPECT_EQ(texts, (std::vector<std::string>{"Zephyr", "Ann", "Acme, \"Tools\"", "ann@acme.example"}));
  ASSERT_EQ(labels.size(), 4u);
  VRX_String last, first;
  VRX_ABRec::GetFieldName(25001, last, 1);
  VRX_ABRec::GetFieldName(25002, first, 1);
  EXPECT_EQ(labels[0], last.GetText());
  EXPECT_EQ(labels[1], first.GetText());
  EXPECT_EQ(caption, "Record 1 of 3");
  EXPECT_EQ(warning, "");
  EXPECT_EQ(note, contactsfiles::kNamesNoFieldNote) << "a record of names, not of the fields' names";
  EXPECT_FALSE(prevOn);
  EXPECT_TRUE(mapOnOne);
  EXPECT_TRUE(itemOff) << "a mapped field is insensitive in the menu";
  VRX_String companyName;
  VRX_ABRec::GetFieldName(25052, companyName, 1);
  EXPECT_EQ(companyLabel, companyName.GetText());
  VRX_String mailName;
  VRX_ABRec::GetFieldName(25038, mailName, 1);
  EXPECT_EQ(mailLabel, mailName.GetText());
  EXPECT_EQ(secondCaption, "Record 2 of 3");
  EXPECT_EQ(secondTexts, (std::vector<std::string>{"Yarrow", "Ben", "Beta Labs", "ben@beta.example"}));
  EXPECT_TRUE(nextOn);
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  const std::vector<OVIAPI_AddressBookEntry> after = Entries(book);
  EXPECT_EQ(after.size(), before + 3);
  std::map<std::string, std::string> companies, mails;
  for (const OVIAPI_AddressBookEntry &e : after) {
    companies[e.LastName] = e.BusinessInfo.Company;
    VRX_ABRec rec(made, s.db, e);
    char **texts = nullptr;
    rec.Get(texts);
    const char *mail = texts ? texts[VRX_ABRec::FieldIdToArrayIndex(25038) - 1] : nullptr;
    mails[e.LastName] = mail ? mail : "";
    VRX_ABRec::FreeFieldArray(texts);
  }
  EXPECT_EQ(mails["Zephyr"], "ann@acme.example");
  EXPECT_EQ(mails["Xeno"], "cy@gamma.example");
  EXPECT_EQ(companies["Zephyr"], "Acme, \"Tools\"");
  EXPECT_EQ(companies["Yarrow"], "Beta Labs");
  EXPECT_EQ(companies["Xeno"].substr(0, 5), "Gamma");
  // the mapping was saved
  s.db.GetProfile()->mSection = "IMPORTABOPTIONS";
  EXPECT_EQ(s.db.GetProfile()->GetU16("ImportABFieldsNumLines", 0), 1);
}

/* A file of 0 bytes, and one of nothing but empty lines and rows of empty
** fields: refused with a word why, no dialog. */
TEST_F(ABImportGui, AnEmptyFileIsRefusedBeforeTheDialog)
{
  for (const char *bytes : {"", "\r\n   \r\n,,\r\n , , \r\n"}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    RefusedBeforeTheDialog();
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_NE(prompts.errors[0].find("is empty"), std::string::npos) << prompts.errors[0];
  }
}

/* A spreadsheet's export of a sheet whose header row is over empty rows
** only (CR LF): refused with the words why, no dialog, the book left empty. */
TEST_F(ABImportGui, AHeaderOverEmptyRowsIsRefusedBeforeTheDialog)
{
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "First Name,Last Name,Company,E-mail Address\r\n"
                                                              ",,,\r\n,,,\r\n,,,\r\n";
  RefusedBeforeTheDialog();
  EXPECT_EQ(prompts.errors, std::vector<std::string>{"The file \"" + file + "\" holds no entry: its first record "
                                                     "names the columns, and no record after it holds a value."});
  EXPECT_TRUE(prompts.warnings.empty());
  EXPECT_TRUE(Entries(made).empty());
}

/* What a spreadsheet in much of Europe writes: semicolons between the
** fields, Windows-1252 text (0xFC, 0x92), CR LF. */
const char kSemicolonSheet[] = "Last Name;First Name;Company;E-mail Address\r\n"
                               "M\xFCller;Hans;\"Acme; Berlin\";h@acme.example\r\n"
                               "O\x92Neil;Sean;Beta;s@beta.example\r\n";

/* The question alert's text, and Yes or No (btn1, btn2) clicked. */
void AnswerQuestion(const char *button, std::string &message, bool &shown)
{
  WhenShown(AppShell(), "*CAlert", [&message, button](Widget alert) {
    if (Widget text = Child(alert, "*data_message")) {
      char *t = XmTextGetString(text);
      message = t ? t : "";
      XtFree(t);
    }
    ShotOf(alert, "import_semicolon_question");
    Click(Child(alert, button));
  }, &shown);
}

TEST_F(ABImportGui, ASemicolonFileReadAsCommasIsToldAndTakenWithSemicolons)
{
  std::ofstream(file, std::ios::binary | std::ios::trunc) << kSemicolonSheet;
  prompts.files = {file};
  bool chooser = false, asked = false, dialog = false;
  std::string question, caption;
  std::vector<std::string> texts;
  OVIAPI_xAddressBookId book = {0, 0};
  WhenShown(AppShell(), "Import", [&](Widget shell) {
    // the comma file, as the user usually takes
    EXPECT_TRUE(ClickChooserRow(shell, 1));
    AnswerQuestion("*btn1", question, asked);
    WhenShown(AppShell(), "CImport", [&](Widget import) {
      CImportAddressBook *page = sBuilt->AddressBookPage();
      page->ChooserSelected(book);
      texts = GridTexts(page->Table()->baseWidget(), 0);
      caption = FieldText(Child(import, "*recordCount"));
      ShotOf(import, "import_semicolon_page");
      Click(Child(import, "*btn_ok"));
    }, &dialog);
    Click(Child(shell, "*btn_Ok"));
  }, &chooser);
  const int result = CImport::Display(AppShell(), agendas, nullptr);
  ASSERT_TRUE(chooser);
  ASSERT_TRUE(asked) << "no question";
  EXPECT_EQ(question, "Each record of the file " + file +
                          " holds one field, and semicolons separate its parts.  Read the file with "
                          "semicolons as separators?");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(texts, (std::vector<std::string>{"Last Name", "First Name", "Company", "E-mail Address"}));
  EXPECT_EQ(caption, "Record 1 of 3 (column names, not imported)");
  EXPECT_EQ(result, 1);
  std::map<std::string, std::string> companies;
  for (const OVIAPI_AddressBookEntry &e : Entries(book))
    companies[std::string(e.FirstName) + " " + e.LastName] = e.BusinessInfo.Company;
  EXPECT_EQ(companies, (std::map<std::string, std::string>{{"Hans M\xFCller", "Acme; Berlin"}, {"Sean O'Neil", "Beta"}}));
}

TEST_F(ABImportGui, TheSemicolonRowOrAnAnswerOfNoAsksNothingMore)
{
  // the semicolon row chosen: no question, the fields split; the comma row
  // and No: the user's word holds, each line one field
  const struct {
    unsigned short row;
    const char *answer;
    size_t fields;
  } cases[] = {{3, nullptr, 4}, {1, "*btn2", 1}};
  for (const auto &c : cases) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << kSemicolonSheet;
    prompts.files = {file};
    bool asked = false, dialog = false;
    std::string question;
    std::vector<std::string> texts;
    WhenShown(AppShell(), "Import", [&](Widget shell) {
      EXPECT_TRUE(ClickChooserRow(shell, c.row));
      if (c.answer) AnswerQuestion(c.answer, question, asked);
      WhenShown(AppShell(), "CImport", [&](Widget import) {
        texts = GridTexts(sBuilt->AddressBookPage()->Table()->baseWidget(), 0);
        Click(Child(import, "*btn_cancel"));
      }, &dialog);
      Click(Child(shell, "*btn_Ok"));
    });
    EXPECT_EQ(CImport::Display(AppShell(), agendas, nullptr), 0) << "row " << c.row;
    EXPECT_EQ(asked, c.answer != nullptr) << "row " << c.row;
    ASSERT_TRUE(dialog) << "row " << c.row;
    EXPECT_EQ(texts.size(), c.fields) << "row " << c.row;
    EXPECT_EQ(texts[0], c.fields == 1 ? "Last Name;First Name;Company;E-mail Address" : "Last Name");
  }
}

/* A spreadsheet's "Unicode text" (UTF-16LE with its mark, tabs, CR LF),
** and a comma file whose first line names semicolons ("sep=;"): no
** question, the header's columns on the page, each record's columns there,
** the entries in the client's character set. */
TEST_F(ABImportGui, AUnicodeTextFileAndASepLineFileComeInByTheirColumns)
{
  const std::string sheet = "Last Name\tFirst Name\tCompany\r\nM\xFCller\tJ\xFCrgen\tAcme \x80\r\nNord\tAnn\tBeta\r\n";
  std::string unicode = "\xFF\xFE";
  for (char c : sheet) {
    // each byte of the sheet a character of Latin-1, but 0x80 the euro sign
    const unsigned u = static_cast<unsigned char>(c) == 0x80 ? 0x20AC : static_cast<unsigned char>(c);
    unicode += static_cast<char>(u & 0xFF);
    unicode += static_cast<char>(u >> 8);
  }
  const struct {
    const char *name;
    std::string bytes;
    unsigned short row;
  } cases[] = {
      {"Unicode text", unicode, 2},
      {"sep=;", "sep=;\r\nLast Name;First Name;Company\r\nM\xFCller;J\xFCrgen;Acme EUR\r\nNord;Ann;Beta\r\n", 1},
  };
  for (const auto &c : cases) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    prompts.files = {file};
    bool asked = false, dialog = false;
    std::string question, caption, note;
    std::vector<std::string> header, second;
    OVIAPI_xAddressBookId book = {0, 0};
    WhenShown(AppShell(), "Import", [&](Widget shell) {
      EXPECT_TRUE(ClickChooserRow(shell, c.row));
      AnswerQuestion("*btn2", question, asked);
      WhenShown(AppShell(), "CImport", [&](Widget import) {
        CImportAddressBook *page = sBuilt->AddressBookPage();
        page->ChooserSelected(book);
        Widget grid = page->Table()->baseWidget();
        header = GridTexts(grid, 0);
        caption = FieldText(Child(import, "*recordCount"));
        note = NoteShown(import);
        Click(Child(import, "*btn_Next"));
        RunUntil([&] { return FieldText(Child(import, "*recordCount")) == "Record 2 of 3"; });
        second = GridTexts(grid, 0);
        ShotOf(import, c.row == 2 ? "import_unicode_text" : "import_sep_line");
        Click(Child(import, "*btn_ok"));
      }, &dialog);
      Click(Child(shell, "*btn_Ok"));
    });
    EXPECT_EQ(CImport::Display(AppShell(), agendas, nullptr), 1) << c.name;
    EXPECT_FALSE(asked) << c.name << ": " << question;
    ASSERT_TRUE(dialog) << c.name;
    EXPECT_EQ(header, (std::vector<std::string>{"Last Name", "First Name", "Company"})) << c.name;
    EXPECT_EQ(caption, "Record 1 of 3 (column names, not imported)") << c.name;
    EXPECT_EQ(note, "") << c.name;
    EXPECT_EQ(second, (std::vector<std::string>{"M\xFCller", "J\xFCrgen", "Acme EUR"})) << c.name;
    std::map<std::string, std::string> companies;
    for (const OVIAPI_AddressBookEntry &e : Entries(book))
      companies[std::string(e.FirstName) + " " + e.LastName] = e.BusinessInfo.Company;
    EXPECT_EQ(companies["J\xFCrgen M\xFCller"], "Acme EUR") << c.name;
    EXPECT_EQ(companies["Ann Nord"], "Beta") << c.name;
    EXPECT_TRUE(prompts.errors.empty()) << c.name << ": " << prompts.errors[0];
  }
}

/* A Dutch mail program's export, whose 21 column names match no field,
** through Import Data: the page says so above the record, every row of
** the table still shown; OK imports it as it stands and the warning names
** each field whose texts were cut. */
TEST_F(ABImportGui, ADutchMailProgramsColumnsAreToldOnThePageAndItsCutValuesAfter)
{
  using namespace contactsfiles;
  std::ofstream(file, std::ios::binary | std::ios::trunc) << DutchMailFile();
  prompts.files = {file};
  bool dialog = false;
  std::string note, caption;
  std::vector<std::string> texts;
  int rowsShown = 0;
  OVIAPI_xAddressBookId book = {0, 0};
  WhenShown(AppShell(), "Import", [&](Widget shell) {
    EXPECT_TRUE(ClickChooserRow(shell, 1));
    WhenShown(AppShell(), "CImport", [&](Widget import) {
      CImportAddressBook *page = sBuilt->AddressBookPage();
      page->ChooserSelected(book);
      Widget grid = page->Table()->baseWidget();
      texts = GridTexts(grid, 0);
      note = NoteShown(import);
      caption = FieldText(Child(import, "*recordCount"));
      // the rows the table shows: as many as without the note
      Dimension height = 0;
      XtVaGetValues(grid, XmNheight, &height, nullptr);
      int x = 0, y = 0;
      for (unsigned short row = 0; row < 21 && RowPoint(grid, row, x, y) && y < height; row++) rowsShown++;
      ShotOf(import, "import_address_book_dutch");
      Click(Child(import, "*btn_ok"));
    }, &dialog);
    Click(Child(shell, "*btn_Ok"));
  });
  EXPECT_EQ(CImport::Display(AppShell(), agendas, nullptr), 1);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(note, kNamesNoFieldNote);
  EXPECT_EQ(caption, "Record 1 of 3");
  EXPECT_EQ(texts, std::vector<std::string>(std::begin(kDutchColumns), std::end(kDutchColumns)));
  EXPECT_GE(rowsShown, 4) << "the note left the table room for its rows";
  EXPECT_EQ(prompts.warnings, std::vector<std::string>{DutchTold()});
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  std::vector<std::map<U32, std::string>> got;
  std::vector<OVIAPI_AddressBookEntry> entries = Entries(book);
  std::sort(entries.begin(), entries.end(), [](const OVIAPI_AddressBookEntry &a, const OVIAPI_AddressBookEntry &b) {
    return strcmp(a.LastName, b.LastName) < 0;
  });
  for (const OVIAPI_AddressBookEntry &e : entries) got.push_back(EntryTexts(s.db, book, e));
  EXPECT_EQ(got, DutchEntries());
}

}  // namespace
}  // namespace gui_abimport_tests

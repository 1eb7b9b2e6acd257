/* Under Xvfb on a local address-book store, driven with XTest: the
** choose-book dialog (titles, an empty set, a double click), the
** properties dialog (a new book created, a taken name, a read-only public
** book), the filter dialog (rows added and removed, the filter it gives
** and the tree showing only its entries) and the settings dialog (opened
** on its tab, the flags of OK and the dialing location it writes, a letter
** grouping chosen, nothing written on Cancel). */
#include "logic/ab_fixture.h"

#include <Xm/ToggleB.h>
#include <X11/keysym.h>

#include <fstream>
#include <sstream>

#include "CABInfoDialog.h"
#include "CABSettingsDialog.h"
#include "CAddrBookFilter.h"
#include "CAddrBookListBox.h"
#include "CAddrBookTreeHooks.h"
#include "CChooseAdBook.h"
#include "CTextField.h"
#include "VRX_AdBookPrefs.h"
#include "dialog_env.h"
#include "whole_labels.h"
#include "entry_env.h"
#include "Xi.h"
#include "shown_texts.h"

using namespace ctltest;
using namespace abtest;

namespace {

/* The dialog's picture, and every label, button and kind box in it whole. */
void Pictured(Widget shell, const char *name)
{
  Screenshot(shell, name);
  EXPECT_EQ((std::vector<std::string>{}), abtest::CutTexts(shell)) << name;
}

std::string LabelOf(Widget w)
{
  XmString s = nullptr;
  XtVaGetValues(w, XmNlabelString, &s, nullptr);
  char *text = nullptr;
  if (s) text = static_cast<char *>(XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL));
  std::string out = text ? text : "";
  XtFree(text);
  XmStringFree(s);
  return out;
}

bool Sensitive(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XtIsSensitive(w);
}

bool Managed(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XtIsManaged(w);
}

bool Editable(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  Boolean editable = False;
  if (w) XtVaGetValues(w, XmNeditable, &editable, nullptr);
  return editable;
}

int Rows(Widget grid)
{
  int rows = -1;
  if (grid) XtVaGetValues(grid, XmNrows, &rows, nullptr);
  return rows;
}

/* Replaces the text of the field under path with text, typed. */
void Retype(Widget shell, const char *path, const char *text)
{
  Widget w = Child(shell, path);
  ASSERT_NE(w, nullptr) << path;
  entrytest::FocusOn(w);
  entrytest::TypeKeysym(w, XK_End);
  for (size_t n = entrytest::TextOf(w).size(); n > 0; n--) entrytest::TypeKeysym(w, XK_BackSpace);
  if (*text) entrytest::Type(w, text);
  Flush();
}

template <class T>
std::string Current(VRX_TPopupMenu<T> *menu)
{
  unsigned short at = 0;
  VRX_String text;
  if (!menu || !menu->GetCurrentSelection(at)) return "-";
  menu->GetString(at, text);
  return text.GetText();
}

VRX_XAddressBookMap Books(ABStore &st, std::initializer_list<OVIAPI_xAddressBookId> ids)
{
  VRX_XAddressBookMap map;
  for (const OVIAPI_xAddressBookId &id : ids) {
    OVIAPI_AddressBook b;
    st.s.db.AddressBookGetById(0, id, b);
    map.Add(id, b);
  }
  return map;
}

// ---- choose ----

TEST(ChooseAdBook, TitlesByPurposeAndADoubleClickIsOk)
{
  ABStore st;
  OVIAPI_xAddressBookId family = st.NewBook("Family");
  VRX_XAddressBookMap books = Books(st, {st.book, family});
  const struct { VRX_ChooseAdBookDialog::EChooseMode mode; const char *title; } kModes[] = {
      {VRX_ChooseAdBookDialog::kOpen, "Open Address Book"},
      {VRX_ChooseAdBookDialog::kDelete, "Delete Address Book"},
      {VRX_ChooseAdBookDialog::kInfo, "Address Book Info"}};
  for (const auto &m : kModes) {
    std::string title;
    bool ok = false;
    WhenShown(AppShell(), "CChooseAdBook", [&](Widget shell) {
      title = Title(shell);
      ok = Sensitive(shell, "*btn_ok");
      Click(Child(shell, "*btn_cancel"));
    });
    OVIAPI_xAddressBookId chosen = {7, 7};
    EXPECT_EQ(0, CChooseAdBook::Display(AppShell(), books, chosen, m.mode));
    EXPECT_EQ(m.title, title);
    EXPECT_TRUE(ok);
    EXPECT_EQ(7, chosen.ABId);
  }

  int rows = -1;
  bool shown = false;
  WhenShown(AppShell(), "CChooseAdBook", [&](Widget shell) {
    Widget grid = Child(shell, "*grid");
    rows = Rows(grid);
    Pictured(shell, "addressbook_choose_book");
    DoubleClicks doubleClicks;
    int x = 0, y = 0;
    if (RowPoint(grid, 1, x, y)) {
      ClickAt(grid, x, y);
      ClickAt(grid, x, y);
    }
  }, &shown);
  OVIAPI_xAddressBookId chosen = {0, 0};
  EXPECT_EQ(1, CChooseAdBook::Display(AppShell(), books, chosen, VRX_ChooseAdBookDialog::kOpen));
  ASSERT_TRUE(shown);
  EXPECT_EQ(2, rows);
  // the second row of the map's order
  OVIAPI_xAddressBookId second = {0, 0}, id;
  OVIAPI_AddressBook rec;
  bool go = books.GetFirst(id, rec);
  if (go && books.GetNext(id, rec)) second = id;
  EXPECT_EQ(1, AddressBookIdxEqual(&chosen, &second));
}

TEST(ChooseAdBook, AnEmptySetLeavesOkInsensitiveAndGivesNothing)
{
  ABStore st;
  VRX_XAddressBookMap none;
  bool ok = true;
  int rows = -1;
  WhenShown(AppShell(), "CChooseAdBook", [&](Widget shell) {
    ok = Sensitive(shell, "*btn_ok");
    rows = Rows(Child(shell, "*grid"));
    Click(Child(shell, "*btn_ok"));   // insensitive: nothing happens
    SendDeleteWindow(shell);
  });
  OVIAPI_xAddressBookId chosen = {7, 7};
  EXPECT_EQ(0, CChooseAdBook::Display(AppShell(), none, chosen, VRX_ChooseAdBookDialog::kDelete));
  EXPECT_FALSE(ok);
  EXPECT_EQ(0, rows);
  EXPECT_EQ(7, chosen.ABId);
}

// ---- properties ----

TEST(ABInfoDialog, ANewBookIsCreatedWithTheTypedName)
{
  ABStore st;
  st.NewBook("family");
  std::string title, ok, name, label1, label4, firstPage;
  bool entries = true, okEmpty = true, okTyped = false, takenStaysOpen = false;
  WhenShown(AppShell(), "CABInfoDialog", [&](Widget shell) {
    title = Title(shell);
    ok = LabelOf(Child(shell, "*btn_ok"));
    firstPage = XtName(XiTabStackGetSelectedTab(Child(shell, "*tabStack1")));
    name = entrytest::TextOf(Child(shell, "*edit_name"));
    entries = Managed(shell, "*num_entries");
    Retype(shell, "*edit_name", "");
    okEmpty = Sensitive(shell, "*btn_ok");
    Retype(shell, "*edit_name", "family");
    okTyped = Sensitive(shell, "*btn_ok");
    XiTabStackSelectTab(Child(shell, "*tab_labels"), True);
    Flush();
    label1 = entrytest::TextOf(Child(shell, "*edit_label1"));
    label4 = entrytest::TextOf(Child(shell, "*edit_label4"));
    Retype(shell, "*edit_label2", "shoe size");
    Pictured(shell, "addressbook_new_book");
    // "family" is taken: an error, and the dialog stays.
    WhenShown(shell, "CAlert", [&](Widget alert) { Click(Child(alert, "*btn1")); });
    Click(Child(shell, "*btn_ok"));
    takenStaysOpen = XtIsRealized(shell) && Child(shell, "*btn_ok") != nullptr;
    XiTabStackSelectTab(Child(shell, "*tab_general"), True);
    Flush();
    Retype(shell, "*edit_name", "clients");
    Click(Child(shell, "*btn_ok"));
  });
  OVIAPI_xAddressBookId id = {0, 0};
  ASSERT_EQ(1, CABInfoDialog::Display(AppShell(), id));
  EXPECT_EQ("New Address Book", title);
  EXPECT_EQ("Create", ok);
  EXPECT_EQ("tab_general", firstPage);
  EXPECT_EQ("Untitled", name);
  EXPECT_FALSE(entries);
  EXPECT_FALSE(okEmpty);
  EXPECT_TRUE(okTyped);
  EXPECT_EQ("User1", label1);
  EXPECT_EQ("User4", label4);
  EXPECT_TRUE(takenStaysOpen);
  OVIAPI_AddressBook b;
  st.s.db.AddressBookGetById(0, id, b);
  EXPECT_STREQ("clients", b.Name);
  EXPECT_STREQ("shoe size", b.label2);
}

TEST(ABInfoDialog, APublicBookWithoutTheRightIsReadOnly)
{
  ABStore st;
  OVIAPI_xAddressBookId pub = st.NewBook("Company", 1);
  st.Entry("Smith", "Carl", "ACME", &pub);
  std::string title, ok, name, entries;
  bool nameEditable = true, labelEditable = true;
  WhenShown(AppShell(), "CABInfoDialog", [&](Widget shell) {
    title = Title(shell);
    ok = LabelOf(Child(shell, "*btn_ok"));
    name = entrytest::TextOf(Child(shell, "*edit_name"));
    entries = LabelOf(Child(shell, "*num_entries"));
    nameEditable = Editable(shell, "*edit_name");
    XiTabStackSelectTab(Child(shell, "*tab_labels"), True);
    Flush();
    labelEditable = Editable(shell, "*edit_label1");
    Pictured(shell, "addressbook_public_book");
    Click(Child(shell, "*btn_ok"));
  });
  ASSERT_EQ(1, CABInfoDialog::Display(AppShell(), pub));
  EXPECT_EQ("Edit Address Book", title);
  EXPECT_EQ("OK", ok);
  EXPECT_EQ("Company", name);
  EXPECT_EQ("1", entries);
  EXPECT_FALSE(nameEditable);
  EXPECT_FALSE(labelEditable);
}

// ---- filter ----

struct TreeView : VRX_AddrBookView {
  CAddrBookListBox *list = nullptr;
  OVIAPI_AddressBookEntry form;
  explicit TreeView(VRX_AddrBookFrame &frame) : VRX_AddrBookView(frame) { memset(&form, 0, sizeof form); }
  VRX_AddrBookListBox *GetListBox() override { return list; }
  void CreateNewEntry() override {}
  void OnABEntryEditStart(const OVIAPI_xFHId &) override {}
  int ShowABRecDialog(OVIAPI_AddressBookEntry &, int) override { return 1; }
  int DisplayDeleteWarning() override { return 1; }
  int UpdateBookmarkIfNecessary(const OVIAPI_xFHId &, int) override { return 0; }
  void OnABEntryCreateByVCardFinish() override {}
  const OVIAPI_AddressBookEntry &GetFormEntry() const override { return form; }
};

CAddrBookFilter *sFilterDialog = nullptr;

TEST(AddrBookFilter, RowsComeAndGoAndTheFilterNarrowsTheTree)
{
  ABStore st;
  for (const char *c : {"Smith/ACME", "Smythe/Globex", "Smart/ACME", "Jones/ACME", "Adams/Globex"}) {
    std::string s(c);
    st.Entry(s.substr(0, s.find('/')).c_str(), "A", s.substr(s.find('/') + 1).c_str());
  }
  VRX_AddrBookFrame frame(st.s.db, st.s.store.owner, st.book);
  frame.SetWritable(0);
  VRX_AddrBookFilter &filter = frame.GetPrefs().mFilter;
  filter.SetAddrBook(st.book);

  sFilterDialog = nullptr;
  CAddrBookFilter::sOnBuilt = [](CAddrBookFilter *d) { sFilterDialog = d; };
  int rowsAtFirst = -1, rowsAfterMore = -1;
  std::string field, relation;
  bool fewerAtFirst = true, fewerAtTwo = false, moreAtThree = true, moreAfterFewer = false;
  WhenShown(AppShell(), "CAddrBookFilter", [&](Widget shell) {
    rowsAtFirst = sFilterDialog->CountChoices();
    fewerAtFirst = Managed(shell, "*btn_fewer");
    Widget first = Child(shell, "*abChoice.edit_text");
    field = entrytest::TextOf(Child(shell, "*abChoice*combo_field*text"));
    relation = entrytest::TextOf(Child(shell, "*abChoice*combo_relation*text"));
    entrytest::FocusOn(first);
    entrytest::Type(first, "sm");
    Click(Child(shell, "*btn_more"));
    fewerAtTwo = Managed(shell, "*btn_fewer");
    Click(Child(shell, "*btn_more"));
    rowsAfterMore = sFilterDialog->CountChoices();
    moreAtThree = Sensitive(shell, "*btn_more");
    Click(Child(shell, "*btn_fewer"));
    moreAfterFewer = Sensitive(shell, "*btn_more");
    // The second row: Company is ACME.
    static_cast<CABSearchChoice *>(sFilterDialog->GetSearchChoice(1))
        ->SetSearchCriteria(VRX_ABSearchChoice::kCompany, VRX_ABSearchChoice::kEquals, "");
    WidgetList kids = nullptr;
    Cardinal n = 0;
    XtVaGetValues(Child(shell, "*rowColumn"), XmNchildren, &kids, XmNnumChildren, &n, nullptr);
    Widget second = n > 1 ? XtNameToWidget(kids[1], "*edit_text") : nullptr;
    if (second) {
      entrytest::FocusOn(second);
      entrytest::Type(second, "acme");
    }
    Pictured(shell, "addressbook_filter");
    Click(Child(shell, "*btn_ok"));
  });
  ASSERT_EQ(1, CAddrBookFilter::Display(AppShell(), &st.s.db, filter));
  CAddrBookFilter::sOnBuilt = nullptr;
  EXPECT_EQ(1, rowsAtFirst);
  EXPECT_EQ("Last Name", field);
  EXPECT_EQ("starts with", relation);
  EXPECT_FALSE(fewerAtFirst);
  EXPECT_TRUE(fewerAtTwo);
  EXPECT_EQ(3, rowsAfterMore);
  EXPECT_FALSE(moreAtThree);
  EXPECT_TRUE(moreAfterFewer);
  ASSERT_EQ(1u, filter.GetNumSets());
  EXPECT_STREQ("LASTNAME == \"sm*\" && COMPANY == \"acme\"", filter.GetSet(0).mSelectString.GetText());
  EXPECT_EQ(5u, filter.GetSet(0).mSearchKey);

  // Opened again: the two rows, lower-cased; Cancel leaves the filter.
  std::vector<std::string> values;
  WhenShown(AppShell(), "CAddrBookFilter", [&](Widget shell) {
    WidgetList kids = nullptr;
    Cardinal n = 0;
    XtVaGetValues(Child(shell, "*rowColumn"), XmNchildren, &kids, XmNnumChildren, &n, nullptr);
    for (Cardinal i = 0; i < n; i++)
      if (XtIsManaged(kids[i])) values.push_back(entrytest::TextOf(XtNameToWidget(kids[i], "*edit_text")));
    Click(Child(shell, "*btn_cancel"));
  });
  EXPECT_EQ(0, CAddrBookFilter::Display(AppShell(), &st.s.db, filter));
  EXPECT_EQ((std::vector<std::string>{"sm", "acme"}), values);
  EXPECT_EQ(1u, filter.GetNumSets());

  // The tree of the book under that filter shows only its entries.
  Widget form = NewForm("filteredTree", 520, 300);
  TreeView view(frame);
  CAddrBookListBox *list = new CAddrBookListBox(form);
  view.list = list;
  list->Initialise(view);
  Show(XtParent(form));
  Flush();
  // The letter folder of S opened: only the entries that pass the filter.
  for (VRX_Folder *c = list->GetRootFolder()->GetFirstChild(); c; c = c->GetNextSibling()) {
    auto *f = static_cast<VRX_AddrBookFolder *>(c);
    if (f->GetFolderType() == VRX_AddrBookFolder::kGroup &&
        static_cast<VRX_ABGroupFolder *>(f)->GetName().Compare("STU") == 0)
      static_cast<VRX_ABGroupFolder *>(f)->Expand();
  }
  Flush();
  Screenshot(XtParent(form), "addressbook_filtered_tree");
  std::string all;
  for (U16 r = 0; r < list->CountFolders(); r++) {
    VRX_String row;
    list->GetFolder(r)->AsString(row);
    all += std::string(row.GetText()) + "|";
  }
  delete list;
  EXPECT_NE(std::string::npos, all.find("A Smart")) << all;
  EXPECT_NE(std::string::npos, all.find("A Smith")) << all;
  EXPECT_EQ(std::string::npos, all.find("Smythe")) << all;
  EXPECT_EQ(std::string::npos, all.find("Jones")) << all;
}

// ---- settings ----

CABSettingsDialog *sSettings = nullptr;

/* The store's database as the application's, for the dialog's OK. */
struct AsTheApplications {
  VRX_Database *was = VRX_Database::sDB;
  explicit AsTheApplications(VRX_Database &db) { VRX_Database::sDB = &db; }
  ~AsTheApplications() { VRX_Database::sDB = was; }
};

/* The "AdBook Prefs" section of the profile, its heading first; "" when none. */
std::string PrefsSection(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string text = s.str();
  const size_t at = text.find("[AdBook Prefs]\n");
  if (at == std::string::npos) return "";
  const size_t end = text.find("\n[", at);
  return text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

TEST(ABSettingsDialog, OpenedOnSortingOkGivesTheFlags)
{
  ABStore st;
  AsTheApplications app(st.s.db);
  OVIAPI_AddressBook book;
  st.s.db.AddressBookGetById(0, st.book, book);
  VRX_ADBOOK_PREFS prefs;
  prefs.mSortKeys[0] = -1;
  prefs.mCurrentLocation = 2;
  prefs.mLocation.xUserLocationId.LocationId = 2;
  strcpy(prefs.mLocation.name, "Office");
  strcpy(prefs.mLocation.areaCode, "415");
  const U8 current = VRX_AdBookPrefs::Get().mCurrentLocation;
  VRX_ADBOOK_PREFSFLAGS flags;
  sSettings = nullptr;
  CABSettingsDialog::sOnBuilt = [](CABSettingsDialog *d) { sSettings = d; };
  std::string page, primary, secondary, tertiary;
  bool tertiarySensitive = true;
  WhenShown(AppShell(), "CABSettingsDialog", [&](Widget shell) {
    page = XtName(XiTabStackGetSelectedTab(Child(shell, "*tabStack")));
    primary = Current(sSettings->SortingTab()->GetPrimaryMenu());
    secondary = Current(sSettings->SortingTab()->GetSecondaryMenu());
    tertiary = Current(sSettings->SortingTab()->GetTertiaryMenu());
    tertiarySensitive = Sensitive(shell, "*combo_tertiarySort*text");
    Pictured(shell, "addressbook_settings_sorting");
    Click(Child(shell, "*btn_ok"));
  });
  ASSERT_EQ(1, CABSettingsDialog::Display(AppShell(), prefs, flags, book, ABSORT));
  CABSettingsDialog::sOnBuilt = nullptr;
  EXPECT_EQ("tab_sorting", page);
  EXPECT_EQ("-", primary);   // the key -1 names no entry
  EXPECT_EQ("(None)", secondary);
  EXPECT_EQ("(None)", tertiary);
  EXPECT_FALSE(tertiarySensitive);
  EXPECT_EQ((std::vector<S32>{0, 1, 1, 0, 0}), (std::vector<S32>{flags.mUnused, flags.mColumnsChanged,
                                                                 flags.mSortingChanged, flags.mFilterChanged,
                                                                 flags.mGroupingChanged}));
  EXPECT_EQ(0, prefs.mSortKeys[0]);
  // the dialing location written, the last key first
  EXPECT_EQ("[AdBook Prefs]\nLocation2Prefs = 0\nLocation2OutCountryPrefix = \nLocation2InCountryPrefix = \n"
            "Location2OutCardCardId = 0\nLocation2InCardCardId = 0\nLocation2DialMethod = 0\nLocation2OutLine = \n"
            "Location2AreaCode = 415\nLocation2Country = 0\nLocation2Name = Office\nLocation2ID = 2\n"
            "CurLocation = 2\n",
            PrefsSection(st.s.store.profilePath));
  EXPECT_EQ(2, VRX_AdBookPrefs::Get().mCurrentLocation);
  VRX_AdBookPrefs::Get().mCurrentLocation = current;
}

TEST(ABSettingsDialog, TwoLettersChosenOnFoldersGiveTheGrouping)
{
  ABStore st;
  OVIAPI_AddressBook book;
  st.s.db.AddressBookGetById(0, st.book, book);
  VRX_ADBOOK_PREFS prefs;
  VRX_ADBOOK_PREFSFLAGS flags;
  sSettings = nullptr;
  CABSettingsDialog::sOnBuilt = [](CABSettingsDialog *d) { sSettings = d; };
  std::string column, columns[3];
  bool three = false, noneShown = true;
  WhenShown(AppShell(), "CABSettingsDialog", [&](Widget shell) {
    column = Current(sSettings->FoldersTab()->GetColumnMenu());
    three = XmToggleButtonGetState(Child(shell, "*btn_threeLetters"));
    noneShown = Managed(shell, "*btn_noFolders");
    Click(Child(shell, "*btn_twoLetters"));
    Pictured(shell, "addressbook_settings_folders");
    XiTabStackSelectTab(Child(shell, "*tab_columns"), True);
    Flush();
    columns[0] = Current(sSettings->ColumnsTab()->GetFirstColumn());
    columns[1] = Current(sSettings->ColumnsTab()->GetSecondColumn());
    columns[2] = Current(sSettings->ColumnsTab()->GetThirdColumn());
    Click(Child(shell, "*btn_ok"));
  });
  ASSERT_EQ(1, CABSettingsDialog::Display(AppShell(), prefs, flags, book, ABFOLDERS));
  CABSettingsDialog::sOnBuilt = nullptr;
  EXPECT_EQ("Last Name", column);
  EXPECT_TRUE(three);
  EXPECT_FALSE(noneShown);
  EXPECT_EQ("Full Name", columns[0]);
  EXPECT_EQ("Company", columns[1]);
  EXPECT_EQ("Business Phone", columns[2]);
  EXPECT_EQ(2u, prefs.mGrouping.GetInfo().mLetters);
  EXPECT_EQ(1, prefs.mGroupingOn);
  EXPECT_EQ(1, flags.mGroupingChanged);
}

TEST(ABSettingsDialog, CancelLeavesTheRecord)
{
  ABStore st;
  AsTheApplications app(st.s.db);
  OVIAPI_AddressBook book;
  st.s.db.AddressBookGetById(0, st.book, book);
  VRX_ADBOOK_PREFS prefs;
  VRX_ADBOOK_PREFSFLAGS flags;
  WhenShown(AppShell(), "CABSettingsDialog", [&](Widget shell) {
    Click(Child(shell, "*btn_oneLetter"));
    Click(Child(shell, "*btn_cancel"));
  });
  EXPECT_EQ(0, CABSettingsDialog::Display(AppShell(), prefs, flags, book, ABFOLDERS));
  EXPECT_EQ(3u, prefs.mGrouping.GetInfo().mLetters);
  EXPECT_EQ(0, flags.mGroupingChanged);
  EXPECT_EQ("", PrefsSection(st.s.store.profilePath)) << "nothing written";
}

}  // namespace

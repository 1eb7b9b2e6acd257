/* The address-book export page's logic over a page of the test's own (its
** list and buttons as recorded state) and a signed-in local store: every
** field in field-table order without a saved list, the profile lines of 31
** and 30 ids read back in the same order, adding before the selection,
** deleting, moving and the buttons' states. */
#include <gtest/gtest.h>

#include <set>

#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_ExportABPage.h"
#include "VRX_Profile.h"
#include "dbtest.h"

namespace {

struct Page : VRX_ExportABPage {
  using VRX_ExportABPage::VRX_ExportABPage;
  int up = -1, down = -1, del = -1;
  std::set<U32> off;
  std::vector<std::pair<std::string, U32>> rows;
  std::set<U16> selected;
  std::vector<std::pair<std::string, OVIAPI_xAddressBookId>> books;
  int chosen = -1;

  void EnableUpButton(int on) override { up = on; }
  void EnableDownButton(int on) override { down = on; }
  void EnableDeleteButton(int on) override { del = on; }
  void EnableABFieldInMenu(U32 id, int on) override
  {
    if (on)
      off.erase(id);
    else
      off.insert(id);
  }
  void ChangeABMenuFieldName(U32, const VRX_String &) override {}
  U16 ListRows() override { return static_cast<U16>(rows.size()); }
  void ListInsert(U16 row, const VRX_String &label, U32 id) override
  {
    rows.insert(rows.begin() + row, {label.GetText(), id});
    std::set<U16> moved;
    for (U16 r : selected) moved.insert(r >= row ? static_cast<U16>(r + 1) : r);
    selected = moved;
  }
  void ListDelete(U16 row) override
  {
    rows.erase(rows.begin() + row);
    std::set<U16> moved;
    for (U16 r : selected)
      if (r != row) moved.insert(r > row ? static_cast<U16>(r - 1) : r);
    selected = moved;
  }
  void ListSwap(U16 a, U16 b) override { std::swap(rows.at(a), rows.at(b)); }
  void ListSetLabel(U16 row, const VRX_String &label) override { rows.at(row).first = label.GetText(); }
  U32 ListRowField(U16 row) override { return rows.at(row).second; }
  std::vector<U16> ListSelection() override { return std::vector<U16>(selected.begin(), selected.end()); }
  void ListSelect(U16 row, int on) override
  {
    if (on)
      selected.insert(row);
    else
      selected.erase(row);
  }
  void ChooserClear() override { books.clear(); }
  void ChooserAdd(const VRX_String &name, const OVIAPI_xAddressBookId &id) override
  {
    books.push_back({name.GetText(), id});
    if (chosen < 0) chosen = 0;
  }
  int ChooserSelect(const OVIAPI_xAddressBookId &id) override
  {
    for (size_t i = 0; i < books.size(); i++)
      if (books[i].second.ABId == id.ABId) {
        chosen = static_cast<int>(i);
        return 1;
      }
    return 0;
  }
  int ChooserSelected(OVIAPI_xAddressBookId &id) override
  {
    if (chosen < 0) return 0;
    id = books[static_cast<size_t>(chosen)].second;
    return 1;
  }
  std::vector<U32> Ids() const
  {
    std::vector<U32> out;
    for (const auto &r : rows) out.push_back(r.second);
    return out;
  }
};

struct ABExportPageTest : ::testing::Test {
  CountingHooks hooks;
  SignedIn s;
  OVIAPI_xAddressBookId book = {0, 0};
  ABExportPageTest()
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
  ~ABExportPageTest() override { VRX_SetAppHooks(nullptr); }
  void Open(Page &page)
  {
    page.Initialize();
    page.GenerateAdBookMenu();
    page.InitPage();
  }
  std::vector<U32> TableOrder()
  {
    std::vector<U32> out;
    for (U16 row = 1; row <= VRX_ABRec::GetNumABFields(); row++)
      if (U32 id = VRX_ABRec::GetIndexedFieldId(row)) out.push_back(id);
    return out;
  }
};

TEST_F(ABExportPageTest, WithoutASavedListEveryFieldInFieldTableOrder)
{
  Page page(s.db);
  Open(page);
  EXPECT_EQ(page.rows.size(), 71u);
  EXPECT_EQ(page.Ids(), TableOrder());
  VRX_String last;
  VRX_ABRec::GetFieldName(25001, last, 1);
  EXPECT_EQ(page.rows[0].first, last.GetText());
  EXPECT_EQ(page.off.size(), 71u) << "every listed field is insensitive in the menu";
  EXPECT_EQ(page.GetOKStatus(), 1);
  ASSERT_EQ(page.books.size(), 1u);
  EXPECT_EQ(page.books[0].first, "Club");
  VRX_TransferABSettings out = {};
  page.GetOutput(out);
  EXPECT_EQ(out.columns, 71);
  EXPECT_EQ(out.fieldIds[0], 25001u);
  EXPECT_EQ(out.book.ABId, book.ABId);
}

TEST_F(ABExportPageTest, FortyFieldsAreSavedAsLinesOf31And9)
{
  const std::vector<U32> order = TableOrder();
  {
    Page page(s.db);
    Open(page);
    page.selected.clear();
    for (U16 row = 40; row < 71; row++) page.selected.insert(row);
    page.OnDeleteButton();
    ASSERT_EQ(page.rows.size(), 40u);
    page.GetPageData();
    page.SaveSettingsToProfile();
  }
  VRX_Profile *profile = s.db.GetProfile();
  profile->mSection = "EXPORTABOPTIONS";
  EXPECT_EQ(profile->GetU16("ExportABFieldsNumLines", 0), 2);
  std::string first, second;
  for (size_t i = 0; i < 40; i++) (i < 31 ? first : second) += std::to_string(order[i]) + " ";
  VRX_String line;
  profile->GetStr("ExportABFields1", line, "");
  EXPECT_EQ(line.GetText(), first);
  profile->GetStr("ExportABFields2", line, "");
  EXPECT_EQ(line.GetText(), second);
  Page again(s.db);
  Open(again);
  EXPECT_EQ(again.Ids(), std::vector<U32>(order.begin(), order.begin() + 40));
  // one field: one line
  again.selected.clear();
  for (U16 row = 1; row < 40; row++) again.selected.insert(row);
  again.OnDeleteButton();
  again.GetPageData();
  again.SaveSettingsToProfile();
  profile->mSection = "EXPORTABOPTIONS";
  EXPECT_EQ(profile->GetU16("ExportABFieldsNumLines", 0), 1);
  Page single(s.db);
  Open(single);
  EXPECT_EQ(single.Ids(), std::vector<U32>{25001});
}

TEST_F(ABExportPageTest, AddingDeletingAndMovingRows)
{
  Page page(s.db);
  Open(page);
  page.selected = {0, 1, 2};
  page.OnDeleteButton();
  EXPECT_EQ(page.off.count(25001), 0u) << "a deleted field is offered again";
  // with rows selected the new row goes before the last selected one
  page.selected = {0, 2};
  page.AddABField(25001);
  EXPECT_EQ(page.rows[2].second, 25001u);
  EXPECT_EQ(page.ListSelection(), std::vector<U16>{3});
  // already listed: nothing happens
  const size_t n = page.rows.size();
  page.AddABField(25001);
  EXPECT_EQ(page.rows.size(), n);
  // without a selection at the end
  page.selected.clear();
  page.AddABField(25002);
  EXPECT_EQ(page.rows.back().second, 25002u);
  // the buttons
  page.UpdateButtons();
  EXPECT_EQ(page.up, 0);
  EXPECT_EQ(page.down, 0);
  EXPECT_EQ(page.del, 0);
  page.selected = {0};
  page.UpdateButtons();
  EXPECT_EQ(page.up, 0);
  EXPECT_EQ(page.down, 1);
  EXPECT_EQ(page.del, 1);
  page.selected = {static_cast<U16>(page.rows.size() - 1)};
  page.UpdateButtons();
  EXPECT_EQ(page.up, 1);
  EXPECT_EQ(page.down, 0);
  // up and down keep the moved rows selected
  const U32 a = page.rows[3].second, b = page.rows[4].second;
  page.selected = {3, 4};
  page.OnUpButton();
  EXPECT_EQ(page.rows[2].second, a);
  EXPECT_EQ(page.rows[3].second, b);
  EXPECT_EQ(page.ListSelection(), (std::vector<U16>{2, 3}));
  page.OnDownButton();
  EXPECT_EQ(page.rows[3].second, a);
  EXPECT_EQ(page.rows[4].second, b);
  // an empty list: OK is off
  page.selected.clear();
  for (U16 row = 0; row < page.rows.size(); row++) page.selected.insert(row);
  page.OnDeleteButton();
  EXPECT_TRUE(page.rows.empty());
  EXPECT_EQ(page.GetOKStatus(), 0);
}

}  // namespace

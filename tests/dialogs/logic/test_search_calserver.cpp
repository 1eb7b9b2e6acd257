/* The search logic against the stand-in server: people found page by page,
** resources by name and number, groups and their members, and the picks
** of the multiple-result dialog held without duplicates. */
#include <gtest/gtest.h>

#include <algorithm>

#include "VRX_SearchFailure.h"
#include "dialogs/search_env.h"

namespace search_calserver_tests {

using namespace searchtest;

namespace {

std::vector<std::string> Testers(int from, int to)
{
  std::vector<std::string> names;
  for (int i = from; i <= to; i++) {
    char name[32];
    snprintf(name, sizeof name, "T%02d Tester", i);
    names.push_back(name);
  }
  return names;
}

TEST(PeopleCalServer, FoundPageByPageWithPreviousAndNext)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  ASSERT_EQ(s.db->mMaxSearchResult, 5u);
  FakeSearch dialog(*s.db, 0);
  VRX_XItemMap picked;
  dialog.SetInput(VRX_SearchDialog::kChooseMany, 7, 0, 1, picked);
  FakePeople page(dialog);
  dialog.PutDataIntoPage(&page);
  EXPECT_EQ(dialog.foundCaption, "0 Found:");

  // Three pages of the server's walk: five, five and two, each Tester once.
  page.fields["S"] = "Tester";
  page.OnSearchExt();
  const std::vector<std::string> first = Rows(dialog.found);
  EXPECT_EQ(first.size(), 5u);
  EXPECT_EQ(dialog.foundCaption, "5 Found:");
  EXPECT_EQ(page.next, 1);
  EXPECT_EQ(page.prev, 0);
  page.OnNext();
  const std::vector<std::string> second = Rows(dialog.found);
  EXPECT_EQ(second.size(), 5u);
  EXPECT_EQ(page.prev, 1);
  page.OnNext();
  const std::vector<std::string> third = Rows(dialog.found);
  EXPECT_EQ(third.size(), 2u);
  EXPECT_EQ(dialog.foundCaption, "2 Found:");
  EXPECT_EQ(page.next, 0);
  std::vector<std::string> all = first;
  all.insert(all.end(), second.begin(), second.end());
  all.insert(all.end(), third.begin(), third.end());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, Testers(1, kTesters));

  // Search again unchanged: the same page.
  page.OnSearchExt();
  EXPECT_EQ(Rows(dialog.found), third);

  page.OnPrev();
  EXPECT_EQ(Rows(dialog.found), second);
  EXPECT_EQ(page.next, 1);
  EXPECT_EQ(page.prev, 1);
  page.OnPrev();
  EXPECT_EQ(Rows(dialog.found), first);
  EXPECT_EQ(page.prev, 0);
  EXPECT_EQ(page.next, 1);

  // A changed text starts at the first page with an empty history.
  page.OnNext();
  page.fields["G"] = "T1";
  page.OnSearchExt();
  EXPECT_EQ(Rows(dialog.found), (std::vector<std::string>{"T10 Tester", "T11 Tester", "T12 Tester"}));
  EXPECT_EQ(page.CountHistory(), 0u);
  EXPECT_EQ(page.prev, 0);
  EXPECT_TRUE(page.errors.empty());
}

TEST(PeopleCalServer, NoMatchAndNoResourcesOrReservedItems)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  FakeSearch dialog(*s.db, 1);
  dialog.SetInput(VRX_SearchDialog::kChooseOne, 7, 0, 1);
  FakePeople page(dialog);
  dialog.PutDataIntoPage(&page);
  page.fields["S"] = "Nobody";
  page.OnSearchExt();
  EXPECT_EQ(page.errors, std::vector<int>{VRX_SearchPeoplePage::eNoMatch});
  EXPECT_TRUE(dialog.found.rows.empty());
  EXPECT_EQ(dialog.foundCaption, "0 Found:");

  // The room's surname field holds its name: never listed as a person.
  page.fields["S"] = "room1";
  page.OnSearchExt();
  EXPECT_TRUE(dialog.found.rows.empty());
  page.fields["S"] = "Smith";
  page.OnSearchExt();
  EXPECT_EQ(Rows(dialog.found), (std::vector<std::string>{"Jane Smith", "John Smith"}));
}

TEST(ResourcesCalServer, ByNameAndByNumber)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  FakeSearch dialog(*s.db, 0);
  VRX_XItemMap picked;
  dialog.SetInput(VRX_SearchDialog::kChooseMany, 7, 0, 1, picked);
  FakeResources page(dialog);
  dialog.PutDataIntoPage(&page);

  page.name = "room";
  page.OnSearch();   // the logical local nodes: the server's own node here
  EXPECT_EQ(page.selects.calls, std::vector<std::string>{"logical local room* *"});
  EXPECT_EQ(Rows(dialog.found), (std::vector<std::string>{"Room 1", "Room 2"}));
  EXPECT_EQ(dialog.foundCaption, "2 Found:");

  page.name = "";
  page.number = "L-2";
  page.OnSearch();
  EXPECT_EQ(Rows(dialog.found), std::vector<std::string>{"Lab North"});

  // Every node, by number as well.
  page.localOnly = 0;
  page.number = "R-102";
  page.OnSearch();
  EXPECT_EQ(Rows(dialog.found), std::vector<std::string>{"Room 2"});

  page.number = "";
  page.OnSearch();
  EXPECT_EQ(dialog.found.rows.size(), 4u);
  EXPECT_TRUE(page.errors.empty());

  page.name = "Attic";
  page.OnSearch();
  EXPECT_EQ(page.errors, std::vector<int>{VRX_SearchResourcePage::eNoMatch});
  EXPECT_TRUE(dialog.found.rows.empty());
}

TEST(ResourcesCalServer, MoreThanAPageIsReportedAndThePageShown)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  s.db->mMaxSearchResult = 3;
  FakeSearch dialog(*s.db, 0);
  FakeResources page(dialog);
  dialog.PutDataIntoPage(&page);
  page.OnSearch();
  EXPECT_EQ(page.errors, std::vector<int>{VRX_SearchResourcePage::eTooMany});
  EXPECT_EQ(dialog.found.rows.size(), 3u);
  EXPECT_EQ(dialog.foundCaption, "3 Found:");
}

TEST(GroupsCalServer, ListedFilteredAndTheMembersFoundInPages)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  s.NewGroup("Readers", {301, 302});
  OVIAPI_xGroupId testers = s.NewGroup("Testers", {310, 311, 312, 313, 314, 315, 316});
  FakeSearch dialog(*s.db, 0);
  VRX_XItemMap picked;
  dialog.SetInput(VRX_SearchDialog::kChooseMany, 7, 0, 1, picked);
  FakeGroups page(dialog);
  dialog.PutDataIntoPage(&page);   // the list is read at once
  EXPECT_EQ(page.list.Texts(), (std::vector<std::string>{"Readers", "Testers"}));
  EXPECT_EQ(page.groupName, "");
  EXPECT_EQ(dialog.foundCaption, "0 Members:");

  page.list.SelectOnly({1});
  page.OnSelectedGroupChanged();
  EXPECT_EQ(page.groupName, "Testers");
  EXPECT_EQ(page.owner, "Alice Liddell");
  // Five of the seven on the first page, the other two on the next.
  std::vector<std::string> members = Rows(dialog.found);
  EXPECT_EQ(members.size(), 5u);
  EXPECT_EQ(dialog.foundCaption, "1-5/7 Members:");
  EXPECT_EQ(dialog.GetFoundCount(), 7u);
  EXPECT_EQ(dialog.GetMoreToRead(), 1);
  dialog.FillFoundTable(0);
  EXPECT_EQ(dialog.found.rows.size(), 2u);
  EXPECT_EQ(dialog.foundCaption, "6-7/7 Members:");
  EXPECT_EQ(dialog.GetMoreToRead(), 0);
  for (const std::string &m : Rows(dialog.found)) members.push_back(m);
  std::sort(members.begin(), members.end());
  EXPECT_EQ(members, Testers(1, 7));

  // The members are picked like search results.
  dialog.found.SelectOnly({0, 1});
  dialog.OnAdd();
  EXPECT_EQ(picked.GetSize(), 2u);
  EXPECT_EQ(dialog.selectedCaption, "2 Selected:");

  // A box toggled: the list rebuilt, the members gone.
  page.others = 0;
  page.OnSearch();
  EXPECT_EQ(page.groupName, "");
  EXPECT_TRUE(dialog.found.rows.empty());
  EXPECT_EQ(dialog.foundCaption, "");
  (void)testers;

  // Leaving the page clears the found set and both captions.
  page.others = 1;
  page.OnSearch();
  ASSERT_EQ(page.list.rows.size(), 2u);
  page.list.SelectOnly({0});
  page.OnSelectedGroupChanged();
  EXPECT_EQ(dialog.found.rows.size(), 2u);
  EXPECT_EQ(dialog.GetDataFromPage(&page), 1);
  EXPECT_TRUE(dialog.found.rows.empty());
  EXPECT_EQ(dialog.foundCaption, "");
  EXPECT_EQ(dialog.selectedCaption, "");
}

TEST(GroupsCalServer, AGroupThatCannotBeReadIsReported)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  FakeSearch dialog(*s.db, 0);
  FakeGroups page(dialog);
  // A group row whose owner cannot be read shows the failure, keeps the labels.
  CountingHooks alerts;
  VRX_SetAppHooks(&alerts);
  page.list.Add("Ghost", OVIAPI_xGroupId{999, 12});
  page.list.SelectOnly({0});
  page.OnSelectedGroupChanged();
  VRX_SetAppHooks(nullptr);
  EXPECT_EQ(alerts.errors, 1);
  EXPECT_EQ(page.groupName, "untouched");
}

/* The multiple-result dialog with the Testers of page one found. */
struct Picking {
  Session s;
  VRX_XItemMap picked;
  std::unique_ptr<FakeSearch> dialog;
  std::unique_ptr<FakePeople> page;
  bool Start()
  {
    if (!s.up) return false;
    OVIAPI_Item carol;
    s.db->GetItemById(OVIAPI_xItemId{303, 12}, carol);
    picked.Add(carol.ItemKey, carol);   // the caller's earlier content
    dialog.reset(new FakeSearch(*s.db, 0));
    dialog->SetInput(VRX_SearchDialog::kChooseMany, 7, 0, 1, picked);
    page.reset(new FakePeople(*dialog));
    dialog->PutDataIntoPage(page.get());
    page->fields["S"] = "Tester";
    page->OnSearchExt();
    return true;
  }
  std::vector<U16> Picked()
  {
    std::vector<U16> ids;
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool more = picked.GetFirst(id, item); more; more = picked.GetNext(id, item)) ids.push_back(id.ItemId);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

TEST(Picks, HeldWithoutDuplicatesAndTheMapFollows)
{
  Picking p;
  if (!p.Start()) GTEST_SKIP() << "no stand-in server";
  FakeSearch &d = *p.dialog;
  EXPECT_EQ(p.picked.GetSize(), 0u);   // emptied at the start
  EXPECT_EQ(d.selectedCaption, "");      // blanked by the search's clear

  const std::vector<std::string> found = Rows(d.found);
  ASSERT_EQ(found.size(), 5u);
  std::vector<U16> ids;
  for (unsigned short r = 0; r < 5; r++) {
    OVIAPI_xItemId id;
    d.found.GetData(r, id);
    ids.push_back(id.ItemId);
  }
  auto sorted = [](std::vector<U16> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  d.found.SelectOnly({0, 2});
  d.OnAdd();
  EXPECT_EQ(Rows(d.selected), (std::vector<std::string>{found[0], found[2]}));
  EXPECT_EQ(d.selected.Selected(), (std::vector<unsigned short>{0, 1}));
  EXPECT_EQ(d.selectedCaption, "2 Selected:");

  // Three rows of which one is present: no second row, exactly those selected.
  d.found.SelectOnly({1, 2, 3});
  d.OnAdd();
  EXPECT_EQ(Rows(d.selected), (std::vector<std::string>{found[0], found[2], found[1], found[3]}));
  EXPECT_EQ(d.selected.Selected(), (std::vector<unsigned short>{1, 2, 3}));
  EXPECT_EQ(p.Picked(), sorted({ids[0], ids[1], ids[2], ids[3]}));

  d.OnAddAll();
  EXPECT_EQ(d.selected.rows.size(), 5u);
  EXPECT_EQ(d.selected.Selected(), (std::vector<unsigned short>{0, 1, 2, 3, 4}));
  EXPECT_EQ(d.selectedCaption, "5 Selected:");

  // Rows 2 and 5 (counting from 1) go, with exactly their items.
  d.selected.SelectOnly({1, 4});
  d.OnRemove();
  EXPECT_EQ(Rows(d.selected), (std::vector<std::string>{found[0], found[1], found[3]}));
  EXPECT_EQ(p.Picked(), sorted({ids[0], ids[1], ids[3]}));
  EXPECT_EQ(d.selectedCaption, "3 Selected:");
}

TEST(Picks, AFailureKeepsWhatWasAddedBefore)
{
  Picking p;
  if (!p.Start()) GTEST_SKIP() << "no stand-in server";
  FakeSearch &d = *p.dialog;
  CountingHooks alerts;
  VRX_SetAppHooks(&alerts);
  d.found.DeleteAll();
  d.found.Add("A", OVIAPI_xItemId{310, 12});
  d.found.Add("B", OVIAPI_xItemId{999, 12});   // no such item
  d.found.Add("C", OVIAPI_xItemId{311, 12});
  d.OnAddAll();
  EXPECT_EQ(alerts.errors, 1);
  EXPECT_EQ(Rows(d.selected), std::vector<std::string>{"A"});
  EXPECT_EQ(p.Picked(), std::vector<U16>{310});
  EXPECT_EQ(d.selectedCaption, "");   // the caption update skipped

  // A failure already reported shows nothing more.
  VRX_Except::SetServiceError("VRX_Database", 1, VRX_SearchFailure::kReported);
  VRX_SearchFailure::Run([] { throw 1003; });
  VRX_SetAppHooks(nullptr);
  EXPECT_EQ(alerts.errors, 1);
}

TEST(SingleResult, SelectedCaptionKeepsTheLastNameAndTheOutput)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  FakeSearch d(*s.db, 1);
  d.SetInput(VRX_SearchDialog::kChooseOne, 3, 0, 1);
  EXPECT_EQ(d.selectedCaption, "Selected: ");
  OVIAPI_xItemId out = {1, 1};
  d.GetOutput(out);
  EXPECT_TRUE(ItemIdxIsNull(&out));
  FakePeople page(d);
  d.PutDataIntoPage(&page);
  page.fields["S"] = "Smith";
  page.OnSearchExt();
  d.found.SelectOnly({1});
  d.UpdateSingleSelectedCaption();
  EXPECT_EQ(d.selectedCaption, "Selected: John Smith");
  d.found.SelectOnly({});
  d.selectedCaption = "kept";
  d.UpdateSingleSelectedCaption();
  EXPECT_EQ(d.selectedCaption, "kept");
  d.GetOutput(out);
  EXPECT_EQ(out.ItemId, 301);
}

TEST(Information, ResourceOrUserDialogByTheRecordsType)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  FakeSearch d(*s.db, 1);
  d.SetInput(VRX_SearchDialog::kBrowse, 7, 0, 1);
  d.found.Add("RES:Room 1", OVIAPI_xItemId{400, 12});
  d.found.Add("Carol King", OVIAPI_xItemId{303, 12});
  d.OnInformation();   // no table with focus
  d.focus = &d.found;
  d.OnInformation();   // no selected row
  EXPECT_TRUE(d.info.empty());
  unsigned short room = 0, carol = 0;
  ASSERT_TRUE(d.found.FindData(OVIAPI_xItemId{400, 12}, room));
  ASSERT_TRUE(d.found.FindData(OVIAPI_xItemId{303, 12}, carol));
  d.found.SelectOnly({room});
  d.OnInformation();
  d.found.SelectOnly({carol});
  d.OnInformation();
  EXPECT_EQ(d.info, (std::vector<std::string>{"resource RES:Room 1", "user Carol King"}));
}

}  // namespace

}  // namespace search_calserver_tests

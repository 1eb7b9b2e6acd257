/* The demo node's address books served by the stand-in server through the
** calendar's server session (the program keeps its books in the local
** store, tests/offline/logic/test_ab_store_calserver.cpp; a server session
** still serves the book calls): the books each command offers (a user's
** own, and the public ones to open), who may change demo's public company
** book, and the plain alert of a book whose entries a server session cannot
** list (the server API's sessions answer "not supported"). */
#include "ab_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "CAddressBookCommands.h"
#include "VRX_ABInfoBook.h"
#include "support/calserver_node.h"

using namespace abtest;

namespace {

std::string SeedText()
{
  std::ifstream in(HV_SOURCE_DIR "/platform/calserver/demo.ini");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/* A copy of the demo node; one of its users signed in. */
struct DemoNode {
  CountingHooks hooks;
  TempDir dir;
  hvtest::CalServerNode server{dir.path, SeedText().c_str()};
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  bool up = false;
  DemoNode(U16 item, const char *password)
  {
    VRX_SetAppHooks(&hooks);
    if (!server.running) return;
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    db->Login(OVIAPI_xItemId{item, 12}, password);
    up = true;
  }
  ~DemoNode()
  {
    if (db) {
      try {
        db->HostDisconnect();
      } catch (...) {
      }
      db.reset();
    }
    VRX_SetAppHooks(nullptr);
  }
  std::vector<std::string> Names(int kind, int withSysop)
  {
    CAddressBookStore store;
    VRX_XAddressBookMap books;
    store.Gather(kind, withSysop, books);
    std::vector<std::string> names;
    OVIAPI_xAddressBookId id;
    OVIAPI_AddressBook b;
    for (bool go = books.GetFirst(id, b); go; go = books.GetNext(id, b)) names.push_back(b.Name);
    std::sort(names.begin(), names.end());
    return names;
  }
  OVIAPI_xAddressBookId Company()
  {
    CAddressBookStore store;
    VRX_XAddressBookMap books;
    store.Gather(CAddressBookStore::kOpenableBooks, 1, books);
    OVIAPI_xAddressBookId id, none = {0, 0};
    OVIAPI_AddressBook b;
    for (bool go = books.GetFirst(id, b); go; go = books.GetNext(id, b))
      if (strcmp(b.Name, "Harvelin Company") == 0) return id;
    return none;
  }
};

/* The books' calls on the calendar's server session. */
int ShareServerSession(VRX_Database &db)
{
  db.HostConnectABFromLST();
  return db.ABFunctionsEnabled();
}

#define NEED_SERVER(s) \
  if (!(s).up) GTEST_SKIP() << "no stand-in server on this host's name"

TEST(DemoBooks, OnTheServersSessionEachCommandOffersItsBooks)
{
  DemoNode demo(300, "demo");
  NEED_SERVER(demo);
  EXPECT_EQ(0, demo.db->ABFunctionsEnabled());
  ASSERT_EQ(1, ShareServerSession(*demo.db));
  EXPECT_EQ((std::vector<std::string>{"Demo's contacts", "Harvelin Company"}),
            demo.Names(CAddressBookStore::kOwnBooks, 0));
  EXPECT_EQ((std::vector<std::string>{"Demo's contacts", "Harvelin Company"}),
            demo.Names(CAddressBookStore::kOpenableBooks, 1));
}

TEST(DemoBooks, WithoutTheRightTheCompanyBookOpensButIsNotOfferedForEditing)
{
  DemoNode alice(301, "alice");
  NEED_SERVER(alice);
  ASSERT_EQ(1, ShareServerSession(*alice.db));
  EXPECT_EQ((std::vector<std::string>{"Alice's contacts"}), alice.Names(CAddressBookStore::kOwnBooks, 0));
  EXPECT_EQ((std::vector<std::string>{"Alice's contacts", "Harvelin Company"}),
            alice.Names(CAddressBookStore::kOpenableBooks, 1));
  OVIAPI_xAddressBookId company = alice.Company();
  ASSERT_NE(0, company.ABId);
  VRX_ABInfoBook info(*alice.db);
  info.SetInput(company);
  EXPECT_EQ(0, info.IsEditable());
  VRX_ABInfoBook own(*alice.db);
  OVIAPI_xAddressBookId none = {0, 0};
  own.SetInput(none);
  EXPECT_EQ(1, own.IsEditable());
}

TEST(DemoBooks, TheRightMakesTheCompanyBookEditableOnTheServer)
{
  DemoNode demo(300, "demo");
  NEED_SERVER(demo);
  ASSERT_EQ(1, ShareServerSession(*demo.db));
  OVIAPI_xAddressBookId company = demo.Company();
  ASSERT_NE(0, company.ABId);
  VRX_ABInfoBook info(*demo.db);
  info.SetInput(company);
  EXPECT_EQ(1, info.IsEditable());
  OVIAPI_AddressBook b;
  demo.db->AddressBookGetById(0, company, b);
  strcpy(b.label1, "Desk");
  demo.db->AddressBookUpdate(0, b);
  demo.db->AddressBookGetById(0, company, b);
  EXPECT_STREQ("Desk", b.label1);
}

TEST(DemoBooks, ABookWhoseEntriesTheServerSessionCannotListSaysSoPlainly)
{
  DemoNode demo(300, "demo");
  NEED_SERVER(demo);
  ASSERT_EQ(1, ShareServerSession(*demo.db));
  OVIAPI_xAddressBookId company = demo.Company();
  ASSERT_NE(0, company.ABId);
  demo.db->BuildTimeZones();
  VRX_DataView::InstallDataNotifier();
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  FakeABList list;
  VRX_AddrBookFrame frame(*demo.db, OVIAPI_xItemId{300, 12}, company);
  ASSERT_EQ(1, frame.LoadBook());
  FakeView view(frame, list);
  demo.hooks.texts.clear();
  view.Initialise();
  EXPECT_TRUE(demo.hooks.texts.empty());
  VRX_ABGroupFolder *group = nullptr;
  for (VRX_Folder *c = list.GetRootFolder()->GetFirstChild(); c && !group; c = c->GetNextSibling())
    if (static_cast<VRX_AddrBookFolder *>(c)->GetFolderType() == VRX_AddrBookFolder::kGroup)
      group = static_cast<VRX_ABGroupFolder *>(c);
  ASSERT_NE(nullptr, group);
  // a letter folder opened: the session refuses the entries' selection
  Failure f = Catch([&] { group->Expand(); });
  ASSERT_EQ(1u, demo.hooks.texts.size());
  EXPECT_EQ("The entries of this address book cannot be listed: the calendar server does not offer address-book "
            "entry searches to this kind of session.",
            demo.hooks.texts[0]);
  // what the program's handler then finds: a failure already shown
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ(0x19A04u, f.code);
  EXPECT_FALSE(group->IsExpanded());
  list.DeleteTree();
}

}  // namespace

#undef NEED_SERVER

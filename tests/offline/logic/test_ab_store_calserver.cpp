/* The address books on line, on the local store of the off-line directory,
** against the stand-in server run in this process: a sign-in without a
** store makes the user's own with the server's books in it, the entries
** are listed, made, changed and read back through the books' own session,
** a store of someone else (or one the password does not open) is left
** untouched with the books off, an entry made before a download is still
** there after it, with the downloaded agenda beside it, and the books
** follow the connection off line (the calendar's session, after the
** download's offer) and back (their own). The download's hold keeps the
** books' sign-in: they are back on the new store without a second check
** of the password, never on a store of someone else, and the kept sign-in
** goes with the calendar's. A download keeps the store's password hash
** that the books' sign-in checked, and makes one for any other. */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include <sodium.h>

#include "VRX_ABStoreConnect.h"
#include "VRX_ConnectionSwitch.h"
#include "VRX_UserStore.h"
#include "apievent.h"
#include "download_engine.h"
#include "lst_fakes.h"
#include "lstcreate.h"
#include "lststore.h"
#include "oviapi28.h"
#include "support/calserver_node.h"
#include "support/password_checks.h"
#include "file_text.h"

namespace ab_store_calserver_tests {


namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "rights = address-books\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n"
    "[book company]\nowner = alice\nkind = public\ntitle = Harvelin Company\n"
    "entry01 = Abbott, Anna, ACME Tools, Boston, 555-0201\n"
    "entry02 = Baker, Clara, Globex, Denver, 555-0203\n"
    "entry03 = Chen, Grace, Northwind, Chicago, 555-0207\n"
    "[book alice-contacts]\nowner = alice\ntitle = Alice's contacts\n"
    "entry01 = Doctor, Helen, City Clinic, Boston, 555-0301\n"
    "[book bob-contacts]\nowner = bob\ntitle = Bob's contacts\n"
    "entry01 = Plumber, Joe, Pipes & Co, Boston, 555-0302\n";
const OVIAPI_xItemId kAlice = {300, 12}, kBob = {301, 12};

/* The file hooks whose new store is the one the program makes. */
struct StoreFiles : DownloadFiles {
  StoreFiles(const std::string &dir, VRX_Database &db) : DownloadFiles(dir), db(db) {}
  VRX_Database &db;
  void CreateLSTFiles() override
  {
    created++;
    VRX_UserStore::Create(db, *this);
  }
};

struct Switch : VRX_ConnectionSwitch {
  using VRX_ConnectionSwitch::VRX_ConnectionSwitch;
  bool ReSignInUser(int) override { return false; }
};

struct ABStore : ::testing::Test {
  static ABStore *sCurrent;
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  CountingHooks alerts;
  CMotifProfile profile{server.profilePath.c_str()};
  TestDatabase db{&profile, dir.path + "/OfflineData", dir.path + "/OfflineIndex"};
  StoreFiles files{dir.path, db};
  VRX_LSTFiles checks{files};
  Switch store{db, files, checks};

  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    sCurrent = this;
    if (!server.running) GTEST_SKIP() << "no local host name for the stand-in server";
    SignIn(kAlice, "wonder");
  }
  void TearDown() override
  {
    SignOut();
    sCurrent = nullptr;
    VRX_SetAppHooks(nullptr);   // the hooks are this fixture's
  }
  void SignIn(const OVIAPI_xItemId &user, const char *password)
  {
    VRX_String node("12");
    db.HostConnect(server.host.c_str(), node, 1);
    db.Login(user, password);
  }
  void SignOut()
  {
    try {
      db.HostDisconnectAB();
      db.HostDisconnect();
    } catch (...) {
    }
  }
  static int Reconnect(VRX_Database &) { return sCurrent->Connect(); }
  int Connect() { return VRX_ABStoreConnect(db, files, store).Connect(); }
  /* As the program's download reconnects: the kept sign-in, else anew. */
  static int Resume(VRX_Database &)
  {
    ABStore *t = sCurrent;
    return t->db.ResumeAB(t->server.host.c_str()) ? 1 : t->Connect();
  }

  std::map<std::string, OVIAPI_xAddressBookId> Books()
  {
    std::map<std::string, OVIAPI_xAddressBookId> out;
    VRX_ABAutoSet set(db.GetABSession());
    VRX_String all("*");
    U32 count = 0;
    int more = 0;
    db.AddressBookSelect(0, 12, all, 1 | 2, 0, 100, set, count, more);
    if (count == 0) return out;
    VRX_XAddressBookMap map;
    int end = 0;
    db.EnumerateAddressBooks(set, 1, map, end, count);
    OVIAPI_xAddressBookId id;
    OVIAPI_AddressBook b;
    for (bool go = map.GetFirst(id, b); go; go = map.GetNext(id, b)) out[b.Name] = id;
    return out;
  }
  /* "Last, First: business number" of each entry of the book. */
  std::set<std::string> Entries(const OVIAPI_xAddressBookId &book)
  {
    std::set<std::string> out;
    VRX_ABAutoSet set(db.GetABSession());
    HLIST fields = nullptr;
    ItemListCreate(&fields);
    U32 count = 0;
    int more = 0;
    db.ABEntrySelect(0, book, 0, fields, "*", 1000, 14, nullptr, nullptr, set, count, more);
    MV_ListDestroy(&fields);
    if (count == 0) return out;
    VRX_XABRecMap map;
    int end = 0;
    db.EnumerateABEntries(set, 1, map, end, count + 1);
    OVIAPI_xFHId id;
    OVIAPI_AddressBookEntry e;
    for (bool go = map.GetFirst(id, e); go; go = map.GetNext(id, e))
      out.insert(std::string(e.LastName) + ", " + e.FirstName + ": " + e.PhoneNumbers.Business.Phone);
    return out;
  }
  OVIAPI_xFHId NewEntry(const OVIAPI_xAddressBookId &book, const char *last, const char *phone)
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    e.xABId = book;
    strcpy(e.LastName, last);
    strcpy(e.FirstName, "Dana");
    strcpy(e.PhoneNumbers.Business.Phone, phone);
    OVIAPI_xFHId id;
    db.ABEntryCreate(0, e, id, nullptr);
    return id;
  }
};
ABStore *ABStore::sCurrent = nullptr;

TEST_F(ABStore, ASignInWithoutAStoreMakesTheUsersOwnHoldingTheServersBooks)
{
  ASSERT_EQ(1, Connect());
  EXPECT_EQ(1, files.created);
  // the books' own session, signed in, beside the calendar's on the server
  EXPECT_EQ(3u, db.GetABState());
  EXPECT_NE(db.GetABSession(), db.GetSession());
  EXPECT_TRUE(db.IsOnline());
  BaseAccess *probe = nullptr;
  ASSERT_EQ(0u, ConnectToLst(&probe, 0x80000001, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()));
  OVIAPI_xItemId owner;
  char host[LST_HOST_SIZE] = {0};
  EXPECT_EQ(0u, LST_OwnerGet(probe, &owner, host, sizeof host));
  EXPECT_EQ(1, LST_BooksOnlyGet(probe)) << "no agenda in the store yet";
  DisconnectFromLst(&probe);
  EXPECT_EQ(kAlice.ItemId, owner.ItemId);
  EXPECT_EQ(server.host, host);
  EXPECT_EQ(std::string::npos, ReadAll(db.mData).find("wonder")) << "the password is kept as its hash only";

  // the books alice may open on the server, bob's own one not
  std::map<std::string, OVIAPI_xAddressBookId> books = Books();
  ASSERT_EQ(2u, books.size());
  ASSERT_TRUE(books.count("Harvelin Company"));
  ASSERT_TRUE(books.count("Alice's contacts"));
  const OVIAPI_xAddressBookId company = books["Harvelin Company"];
  EXPECT_EQ((std::set<std::string>{"Abbott, Anna: 555-0201", "Baker, Clara: 555-0203", "Chen, Grace: 555-0207"}),
            Entries(company));
  EXPECT_EQ((std::set<std::string>{"Doctor, Helen: 555-0301"}), Entries(books["Alice's contacts"]));

  // made, changed and read back through the books' session
  const OVIAPI_xFHId carter = NewEntry(company, "Carter", "555-0400");
  OVIAPI_AddressBookEntry e;
  db.ABEntryGetById(carter, e);
  strcpy(e.PhoneNumbers.Business.Phone, "555-0499");
  db.ABEntryUpdate(0, e, nullptr);
  memset(&e, 0, sizeof e);
  db.ABEntryGetById(carter, e);
  EXPECT_STREQ("555-0499", e.PhoneNumbers.Business.Phone);

  // the next sign-in finds the store as it was left: nothing copied again
  SignOut();
  SignIn(kAlice, "wonder");
  ASSERT_EQ(1, Connect());
  EXPECT_EQ(1, files.created);
  EXPECT_EQ(2u, Books().size());
  EXPECT_EQ((std::set<std::string>{"Abbott, Anna: 555-0201", "Baker, Clara: 555-0203", "Carter, Dana: 555-0499",
                                   "Chen, Grace: 555-0207"}),
            Entries(company));
}

TEST_F(ABStore, AStoreTheUsersPasswordDoesNotOpenOrOfSomeoneElseIsLeftAsItWas)
{
  const struct Case {
    const char *what;
    OVIAPI_xItemId owner;
    const char *password;   // of the store's owner when it was made
  } cases[] = {
      {"bob's store", kBob, "builder"},
      {"alice's store made with an older password", kAlice, "oldword"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SignOut();
    unlink(db.mData.c_str());
    unlink(db.mIndex.c_str());
    // the store as the owner's sign-in made it
    SignIn(c.owner, c.owner.ItemId == kBob.ItemId ? "builder" : "wonder");
    VRX_UserStore::Create(db, files);
    if (c.owner.ItemId == kAlice.ItemId) {
      // her password changed on the server since: the store keeps the old one
      BaseAccess *ba = nullptr;
      ASSERT_EQ(0u, ConnectToLst(&ba, 0x80000001, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()));
      OVIAPI_Item me;
      ASSERT_EQ(0u, LST_ItemGetById(ba, &kAlice, &me));
      strcpy(me.PassWord, c.password);
      ASSERT_EQ(0u, LST_ItemAddOrUpdate(ba, 0, &me));
      DisconnectFromLst(&ba);
    }
    SignOut();
    SignIn(kAlice, "wonder");
    const std::string before = ReadAll(db.mData);
    EXPECT_EQ(0, Connect());
    EXPECT_EQ(0, db.ABFunctionsEnabled());
    EXPECT_EQ(0u, db.GetABState());
    EXPECT_EQ(before, ReadAll(db.mData)) << "the store was written";
  }
}

TEST_F(ABStore, AnEntryMadeBeforeADownloadIsThereAfterItBesideTheAgenda)
{
  ASSERT_EQ(1, Connect());
  const OVIAPI_xAddressBookId company = Books()["Harvelin Company"];
  const OVIAPI_xFHId carter = NewEntry(company, "Carter", "555-0400");
  // a meeting on the server for the download to bring
  OVIAPI_Event ev;
  db.EventSetNull(&ev);
  strcpy(ev.EventTitle, "Tea party");
  HLIST atts = nullptr, times = nullptr;
  ItemListCreate(&atts);
  OVIAPI_Item none = {};
  MV_ListAddLast(atts, &kAlice, &none);
  TimePlaceListCreate(&times);
  OVIAPI_TimePlace when = {14000000, 60, {}};
  MV_ListAddLast(times, &when, nullptr);
  OVIAPI_xEvendId meeting = {};
  ASSERT_EQ(0u, EventCreate(db.GetSession(), 0, 0, &ev, atts, times, nullptr, nullptr, &meeting, nullptr));
  MV_ListDestroy(&atts);
  MV_ListDestroy(&times);
  {
    VRX_ABStoreHold held(db, Reconnect);
    EXPECT_EQ(0, db.ABFunctionsEnabled()) << "the books' session is closed through the download";
    Engine engine(db, files);
    engine.InitForDownload({1, 0, 0, 0});
    ASSERT_FALSE(engine.Done());
    ASSERT_EQ(2, engine.RunTo());
    EXPECT_EQ(1, engine.moves);
    EXPECT_TRUE(engine.errors.empty());
  }
  ASSERT_EQ(1, db.ABFunctionsEnabled());
  EXPECT_NE(db.GetABSession(), db.GetSession());
  OVIAPI_AddressBookEntry e;
  db.ABEntryGetById(carter, e);
  EXPECT_STREQ("Carter", e.LastName);
  // the books' session goes on writing to the downloaded store
  NewEntry(company, "Dunn", "555-0410");
  EXPECT_EQ(5u, Entries(company).size());
  SignOut();
  BaseAccess *ba = nullptr;
  ASSERT_EQ(0u, ConnectToLst(&ba, 0x80000001, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()));
  OVIAPI_Event stored;
  EXPECT_EQ(0u, LST_EventRecGetById(ba, &meeting, &stored));
  EXPECT_STREQ("Tea party", stored.EventTitle);
  OVIAPI_AddressBookEntry kept;
  EXPECT_EQ(0u, LST_ABEntryGetById(ba, 0, &carter, &kept));
  EXPECT_EQ(0, LST_BooksOnlyGet(ba)) << "the store holds an agenda now";
  DisconnectFromLst(&ba);
}

TEST_F(ABStore, TheDownloadsHoldResumesTheBooksWithoutCheckingThePasswordAgain)
{
  ASSERT_EQ(1, Connect());
  const OVIAPI_xAddressBookId company = Books()["Harvelin Company"];
  NewEntry(company, "Carter", "555-0400");
  int checks = hvtest_PasswordChecks();
  { VRX_ABStoreHold held(db, Reconnect); }
  EXPECT_EQ(checks + 1, hvtest_PasswordChecks()) << "a plain hold signs the books in again";
  ASSERT_EQ(1, db.ABFunctionsEnabled());
  {
    VRX_ABStoreHold held(db, Resume, true);
    EXPECT_EQ(0, db.ABFunctionsEnabled()) << "the books' session is closed through the download";
    EXPECT_EQ(nullptr, db.GetABSession());
    Engine engine(db, files);
    engine.InitForDownload({1, 0, 0, 0});
    ASSERT_EQ(2, engine.RunTo());
    EXPECT_EQ(1, engine.moves);
    checks = hvtest_PasswordChecks();
  }
  EXPECT_EQ(checks, hvtest_PasswordChecks()) << "the kept sign-in: no second check";
  ASSERT_EQ(1, db.ABFunctionsEnabled());
  EXPECT_EQ(3u, db.GetABState());
  EXPECT_NE(db.GetABSession(), db.GetSession());
  NewEntry(company, "Dunn", "555-0410");
  EXPECT_EQ(5u, Entries(company).size());
  SignOut();
  BaseAccess *ba = nullptr;
  ASSERT_EQ(0u, ConnectToLst(&ba, 0x80000001, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()));
  EXPECT_EQ(0, LST_BooksOnlyGet(ba)) << "the downloaded store";
  DisconnectFromLst(&ba);
}

/* The password hashes a download made, counted. */
int madeHashes = 0;
ERRCODE CountedHash(const char *password, char *hash)
{
  madeHashes++;
  return LST_OwnerPasswordHash(password, hash);
}

TEST_F(ABStore, TheDownloadKeepsTheHashTheBooksSignInCheckedAndMakesOneForAnother)
{
  ASSERT_EQ(1, Connect());
  ASSERT_GE(sodium_init(), 0);
  auto storedHash = [&] {
    BaseAccess *ba = nullptr;
    EXPECT_EQ(0u, ConnectToLst(&ba, 0x80000001, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()));
    char hash[LST_PASSHASH_SIZE] = {0};
    EXPECT_EQ(0u, LST_OwnerPasswordHashGet(ba, hash));
    DisconnectFromLst(&ba);
    return std::string(hash);
  };
  auto download = [&] {
    madeHashes = 0;
    Engine engine(db, files);
    engine.SetPasswordHashProc(CountedHash);
    engine.InitForDownload({1, 0, 0, 0});
    EXPECT_TRUE(engine.FilesChecked()) << "into the user's own store";
    EXPECT_EQ(2, engine.RunTo());
    EXPECT_EQ(1, engine.moves);
    EXPECT_TRUE(engine.errors.empty());
  };
  std::string checked;
  {
    VRX_ABStoreHold held(db, Resume, true);
    checked = storedHash();
    ASSERT_EQ(0, crypto_pwhash_str_verify(checked.c_str(), "wonder", 6));
    download();
    EXPECT_EQ(0, madeHashes) << "the hash the sign-in checked is the password's";
    EXPECT_EQ(checked, storedHash());
  }
  ASSERT_EQ(1, db.ABFunctionsEnabled());
  {
    // another hash of the password, put in behind the books' back: not the one checked
    VRX_ABStoreHold held(db, Resume, true);
    BaseAccess *ba = nullptr;
    ASSERT_EQ(0u, ConnectToLst(&ba, 0x80000001, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()));
    ASSERT_EQ(0u, LST_OwnerPasswordSet(ba, "wonder"));
    DisconnectFromLst(&ba);
    const std::string other = storedHash();
    ASSERT_NE(checked, other);
    download();
    EXPECT_EQ(1, madeHashes);
    const std::string made = storedHash();
    EXPECT_NE(other, made);
    EXPECT_EQ(0, crypto_pwhash_str_verify(made.c_str(), "wonder", 6));
    EXPECT_NE(0, crypto_pwhash_str_verify(made.c_str(), "builder", 7));
  }
  // a sign-in of the calendar again forgets what the books' sign-in checked
  const std::string kept = storedHash();
  SignOut();
  SignIn(kAlice, "wonder");
  download();
  EXPECT_EQ(1, madeHashes);
  EXPECT_NE(kept, storedHash());
}

TEST_F(ABStore, AKeptSignInOpensNoStoreOfSomeoneElse)
{
  // bob's store, kept aside
  SignOut();
  SignIn(kBob, "builder");
  VRX_UserStore::Create(db, files);
  const std::string bobData = ReadAll(db.mData), bobIndex = ReadAll(db.mIndex);
  SignOut();
  unlink(db.mData.c_str());
  unlink(db.mIndex.c_str());
  SignIn(kAlice, "wonder");
  ASSERT_EQ(1, Connect());
  {
    VRX_ABStoreHold held(db, Resume, true);
    std::ofstream(db.mData, std::ios::binary) << bobData;
    std::ofstream(db.mIndex, std::ios::binary) << bobIndex;
  }
  EXPECT_EQ(0, db.ABFunctionsEnabled());
  EXPECT_EQ(0u, db.GetABState());
  EXPECT_EQ(bobData, ReadAll(db.mData)) << "the store was written";
  // hers, but not of the server asked for
  unlink(db.mData.c_str());
  unlink(db.mIndex.c_str());
  ASSERT_EQ(1, Connect());
  db.SuspendAB();
  EXPECT_EQ(0, db.ResumeAB("elsewhere"));
  EXPECT_EQ(0u, db.GetABState());
}

TEST_F(ABStore, TheKeptSignInGoesWithTheCalendars)
{
  ASSERT_EQ(1, Connect());
  db.SuspendAB();
  EXPECT_EQ(0u, db.GetABState());
  SignOut();
  SignIn(kAlice, "wonder");
  EXPECT_EQ(0, db.ResumeAB(server.host.c_str())) << "signed out meanwhile";
  EXPECT_EQ(0u, db.GetABState());
  ASSERT_EQ(1, Connect());
  db.SuspendAB();
  EXPECT_EQ(1, db.ResumeAB(server.host.c_str()));
  EXPECT_EQ(3u, db.GetABState());
  db.HostDisconnectAB();
  EXPECT_EQ(0, db.ResumeAB(server.host.c_str())) << "resumed once, and closed since";
}

TEST_F(ABStore, TheBooksFollowTheConnectionOffLineAndBack)
{
  ASSERT_EQ(1, Connect());
  const OVIAPI_xAddressBookId company = Books()["Harvelin Company"];
  NewEntry(company, "Carter", "555-0400");
  std::ofstream(files.Path("OfflineParameters")) << "[TIMEZONE]\ndefault = UCT\n";
  std::ofstream(files.Path("OfflineTimeZones")) << "[UCT]\nindex = 0\n";
  {
    VRX_ABStoreHold held(db, Reconnect);
    store.SwitchConnectionState(1);
  }
  // the store holds no agenda yet: the download was offered first
  EXPECT_EQ(std::vector<int>{22395}, files.asked);
  ASSERT_FALSE(db.IsOnline());
  ASSERT_EQ(1, db.ABFunctionsEnabled());
  EXPECT_EQ(db.GetABSession(), db.GetSession()) << "off line the calendar's own session";
  EXPECT_EQ(4u, Entries(company).size());
  NewEntry(company, "Dunn", "555-0410");
  {
    VRX_ABStoreHold held(db, Reconnect);
    store.SwitchConnectionState(0);
  }
  ASSERT_TRUE(db.IsOnline());
  ASSERT_EQ(1, db.ABFunctionsEnabled());
  EXPECT_NE(db.GetABSession(), db.GetSession()) << "on line a session of their own";
  EXPECT_EQ(5u, Entries(company).size());
}

}  // namespace

}  // namespace ab_store_calserver_tests

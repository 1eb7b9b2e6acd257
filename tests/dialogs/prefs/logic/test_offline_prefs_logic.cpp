/* The off-line preference pages over fakes of their widgets, against the
** stand-in server on node 1: what each page shows of a profile, the
** profile bytes OK writes (the sections the download reads), the moves of
** the local store, and what a page refuses. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "dialogs/logic/seeded_node.h"

#include <map>
#include <set>
#include <memory>

#include "VRX_OPPageADBook.h"
#include "VRX_OPPageGroups.h"
#include "VRX_OPPagePR.h"
#include "VRX_OPPageSettings.h"
#include "VRX_OfflinePrefsDlog.h"
#include "VRX_OfflineService.h"
#include "fake_column_models.h"
#include "fake_models.h"

namespace offline_prefs_logic_tests {

namespace {

const char kSeed[] =
    "[node]\nid = 1\nname = demo\n"
    "[user demo]\nitem = 300\npassword = demo\nsurname = Demo\ngiven = Dora\n"
    "[user alice]\nitem = 301\npassword = a\nsurname = Alder\ngiven = Alice\n"
    "[user bob]\nitem = 302\npassword = b\nsurname = Birch\ngiven = Bob\n"
    "[resource room]\nitem = 400\nname = Room\n"
    "[group team]\nowner = demo\nkind = public\nmembers = alice bob\ntitle = Team\n"
    "[group mine]\nowner = demo\nkind = private\nmembers = alice\ntitle = Mine\n"
    "[book home]\nowner = demo\nkind = personal\ntitle = Home\n"
    "[book work]\nowner = demo\nkind = personal\ntitle = Work\n"
    "[book all]\nowner = demo\nkind = public\ntitle = Everyone\n";

/* A key as the file holds it, read by a profile object of its own (the
** writer's cache keeps the keys of deleted sections); "" when absent. */
std::string FileKey(const char *path, const char *section, const char *key)
{
  CMotifProfile fresh(path);
  char buffer[256];
  fresh.mSection = section;
  fresh.GetStr(key, buffer, sizeof buffer, "");
  return buffer;
}

/* Every value written, with its section, in order. */
class RecordingProfile : public CMotifProfile {
public:
  using CMotifProfile::CMotifProfile;
  using CMotifProfile::PutStr;
  void PutStr(const char *key, const char *value) override
  {
    writes.push_back(std::string(mSection ? mSection : "") + "/" + key);
    CMotifProfile::PutStr(key, value);
  }
  std::vector<std::string> writes;
};

/* The stand-in server on node 1, signed in as demo (300), with a profile
** that records its writes and an alert hook that keeps the texts. */
struct Node1 {
  TempDir dir;
  hvtest::CalServerNode server;
  std::unique_ptr<RecordingProfile> profile;
  std::unique_ptr<TestDatabase> db;
  CountingHooks hooks;
  bool up = false;
  explicit Node1(const char *profileText = "") : server(dir.path, kSeed)
  {
    if (!server.running) return;
    std::ofstream(server.profilePath, std::ios::app) << profileText;
    profile.reset(new RecordingProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_SetAppHooks(&hooks);
    VRX_String none, node("1");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node);
    db->Login(OVIAPI_xItemId{300, 1}, "demo");
    VRX_OfflinePrefs::Read(*db);
    up = true;
  }
  ~Node1()
  {
    VRX_SetAppHooks(nullptr);
    if (!db) return;
    try {
      db->HostDisconnect();
    } catch (...) {
    }
    db.reset();
  }
  std::string Key(const char *section, const char *key) { return FileKey(profile->GetPath(), section, key); }
};

/* A database never signed in, over a profile of the test's own. */
struct Offline {
  TempDir dir;
  std::unique_ptr<RecordingProfile> profile;
  std::unique_ptr<TestDatabase> db;
  CountingHooks hooks;
  explicit Offline(const char *profileText = "")
  {
    const std::string path = dir.File("profile");
    std::ofstream(path) << "[MVSCHED]\nerrlog=FALSE\n" << profileText;
    profile.reset(new RecordingProfile(path.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_SetAppHooks(&hooks);
    VRX_OfflinePrefs::Read(*db);
  }
  ~Offline() { VRX_SetAppHooks(nullptr); }
  std::string Key(const char *section, const char *key) { return FileKey(profile->GetPath(), section, key); }
};

// ---- fakes of the pages' widgets ----

struct FakeLocation : VRX_OPPageLocation {
  using VRX_OPPageLocation::VRX_OPPageLocation;
  std::string field;   // what the directory field shows or the user typed
  int toggle = 0;
  int GetPageData() override
  {
    mDirectory = NormalisedDirectory(field.c_str());
    mCreateDir = toggle;
    return 1;
  }
  void SetPageData() override
  {
    field = mDirectory.GetText();
    toggle = mCreateDir;
  }
};

/* Moves nothing; answers as told and, on success, puts the directory in
** force as the data layer does. */
struct FakeMove : VRX_OfflineService {
  std::vector<std::string> calls;
  int answer = 1;
  bool failCopy = false;   // as a failed copy of the files records it
  FakeMove() { VRX_OfflineService::Install(this); }
  ~FakeMove() override { VRX_OfflineService::Install(nullptr); }
  int ChangeOfflinePath(VRX_Database &db, const VRX_String &dir, int create) override
  {
    calls.push_back(std::string(dir.GetText()) + (create ? " create" : ""));
    if (failCopy) VRX_Except::SetServiceError("CDatabase.cpp", 100, 0x11004);
    if (answer != 1) return answer;
    VRX_LST_PREFS p = *VRX_OfflinePrefs::Get();
    dir.CopyToBuffer(p.OfflinePath, sizeof p.OfflinePath);
    VRX_OfflinePrefs::Update(db, p);
    return 1;
  }
};

struct FakeDownload : VRX_OPPageDownload {
  using VRX_OPPageDownload::VRX_OPPageDownload;
  int range = 0, all = 0, always = 0, prompt = 0, never = 0, sensitive = -1, focused = 0;
  U16 fromValue = 0, toValue = 0;
  S32 fromUnit = -1, toUnit = -1;
  void FocusFromField() override { focused++; }
  int GetPageData() override
  {
    mRange = range;
    if (mRange) {
      mFromValue = fromValue, mFromUnit = fromUnit;
      mToValue = toValue, mToUnit = toUnit;
    }
    mOnExit = always, mPrompt = prompt, mNever = never;
    return 1;
  }
  void SetPageData() override
  {
    range = mRange, all = !mRange;
    fromValue = mFromValue, fromUnit = mFromUnit, toValue = mToValue, toUnit = mToUnit;
    sensitive = mRange;
    always = mOnExit, prompt = mPrompt, never = mNever;
  }
};

struct FakeReconcile : VRX_OPPageReconcile {
  using VRX_OPPageReconcile::VRX_OPPageReconcile;
  // the toggles named after their widgets
  int redownload = 0, ignoreConflicts = 0, checkConflicts = 0;
  int reconcileModifications = 0, modify = 0, reconcileDeletions = 0, allowDelete = 0;
  std::vector<unsigned long> alerts;
  void ShowAlert(unsigned long id) override { alerts.push_back(id); }
  int GetPageData() override
  {
    mUpdateAfterUpload = redownload;
    mAskOnDeletions = reconcileDeletions;
    mAskOnModifications = reconcileModifications;
    mIgnoreConflicts = ignoreConflicts;
    return 1;
  }
  void SetPageData() override
  {
    redownload = mUpdateAfterUpload;
    ignoreConflicts = mIgnoreConflicts, checkConflicts = !mIgnoreConflicts;
    reconcileModifications = mAskOnModifications, modify = !mAskOnModifications;
    reconcileDeletions = mAskOnDeletions, allowDelete = !mAskOnDeletions;
  }
};

struct FakePeople : VRX_OPPagePR {
  using VRX_OPPagePR::VRX_OPPagePR;
  FakeList<OVIAPI_xItemId> list;
  VRX_XItemMap searchResult;
  int searchOk = 0;
  OVIAPI_xGroupId pickedGroup = {0, 0};
  int groupOk = 0;
  // what the name control resolved
  OVIAPI_xItemId typedItem = {0, 0};
  OVIAPI_xGroupId typedGroup = {0, 0};
  int typedIsGroup = 0;
  VRX_TListBox<OVIAPI_xItemId> *GetList() override { return &list; }
  int DisplaySearchDialog(VRX_XItemMap &picked) override
  {
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool m = searchResult.GetFirst(id, item); m; m = searchResult.GetNext(id, item)) picked.Add(id, item);
    return searchOk;
  }
  int DisplayGroupDialog(OVIAPI_xGroupId &group) override
  {
    group = pickedGroup;
    return groupOk;
  }
  void GetUserData() override
  {
    mCurrentItem = typedItem, mCurrentGroup = typedGroup, mIsGroup = typedIsGroup;
    mRowCount = list.CountItems();
  }
};

struct FakeGroups : VRX_OPPageGroups {
  using VRX_OPPageGroups::VRX_OPPageGroups;
  FakeList<OVIAPI_xGroupId> list;
  std::map<int, int> toggles;
  int filtersSensitive = -1, deleteSensitive = -1;
  VRX_TListBox<OVIAPI_xGroupId> *GetGroupTable() override { return &list; }
  int GetToggle(EToggle t) override { return toggles[t]; }
  void SetToggle(EToggle t, int on) override { toggles[t] = on ? 1 : 0; }
  void SetFiltersSensitive(int on) override { filtersSensitive = on; }
  void SetDeleteSensitive(int on) override { deleteSensitive = on; }
  /* A click in the radio box of the choice. */
  void Choose(EToggle t)
  {
    for (EToggle c : {eNone, eAll, eSelected}) toggles[c] = c == t;
    OnDownloadSelect();
  }
};

struct FakeBooks : VRX_OPPageADBook {
  FakeColumnList<OVIAPI_xAddressBookId> list;
  int include = -1, dontInclude = -1;
  FakeBooks(VRX_Database &db, int) : VRX_OPPageADBook(db) { list.Setup(1, 1); }
  List *GetList() override { return &list; }
  void DisableContentsWithString(VRX_String &) override {}
  void GetUserData() override {}
  void EnableIncludeButton() override { include = 1; }
  void DisableIncludeButton() override { include = 0; }
  void EnableDontIncludeButton() override { dontInclude = 1; }
  void DisableDontIncludeButton() override { dontInclude = 0; }
};

OVIAPI_Group NamedGroup(const char *name)
{
  OVIAPI_Group g;
  memset(&g, 0, sizeof g);
  strncpy(g.Name, name, sizeof g.Name - 1);
  return g;
}

// ---- Location ----

TEST(OfflineLocation, AttachmentLimitKeptWithinTenToAThousand)
{
  const struct {
    const char *stored;
    const char *written;
  } cases[] = {{"", "10"}, {"MaxAttach=0\n", "10"}, {"MaxAttach=5000\n", "1000"}, {"MaxAttach=500\n", "500"}};
  for (const auto &c : cases) {
    Offline env((std::string("[GENPREFS]\n") + c.stored).c_str());
    VRX_OfflinePrefsDlog dialog(*env.db);
    FakeLocation page(*env.db);
    dialog.PutDataIntoPage(&page);
    EXPECT_EQ(1, dialog.GetDataFromPage(&page));
    VRX_OPPageBase *pages[] = {&page};
    int refused = 0;
    EXPECT_EQ(1, dialog.CommitAndStore(pages, 1, refused));
    EXPECT_EQ(c.written, env.Key("GENPREFS", "MaxAttach")) << c.stored;
  }
}

TEST(OfflineLocation, TypedDirectoryNormalised)
{
  const struct {
    const char *typed, *dir;
  } cases[] = {{"", "./"}, {"   ", "./"}, {" /data/off ", "/data/off/"}, {"/data/off/", "/data/off/"},
               {"rel", "rel/"}};
  for (const auto &c : cases) EXPECT_STREQ(c.dir, VRX_OPPageLocation::NormalisedDirectory(c.typed).GetText());
}

TEST(OfflineLocation, StoreMovedOnOkOnlyAndNotForTheSameDirectory)
{
  Offline env("[GENPREFS]\nOfflinePath=/old/store/\n");
  FakeMove move;
  {
    // the same directory typed without its slash: nothing to move
    VRX_OfflinePrefsDlog dialog(*env.db);
    FakeLocation page(*env.db);
    dialog.PutDataIntoPage(&page);
    EXPECT_EQ("/old/store/", page.field);
    page.field = "/old/store";
    EXPECT_EQ(1, dialog.GetDataFromPage(&page));
    VRX_OPPageBase *pages[] = {&page};
    int refused = 0;
    EXPECT_EQ(1, dialog.CommitAndStore(pages, 1, refused));
    EXPECT_TRUE(move.calls.empty());
  }
  {
    // another directory, the tab left, then Cancel: nothing moves
    VRX_OfflinePrefsDlog dialog(*env.db);
    FakeLocation page(*env.db);
    dialog.PutDataIntoPage(&page);
    page.field = "/new/store";
    page.toggle = 1;
    EXPECT_EQ(1, dialog.GetDataFromPage(&page));
    dialog.PutDataIntoPage(&page);   // back on the tab: the typed directory still shown
    EXPECT_EQ("/new/store/", page.field);
    EXPECT_EQ(1, dialog.GetDataFromPage(&page));
    EXPECT_TRUE(move.calls.empty());
  }
  EXPECT_STREQ("/old/store/", VRX_OfflinePrefs::Get()->OfflinePath);
  EXPECT_EQ("/old/store/", env.Key("GENPREFS", "OfflinePath"));
  {
    // the same, then OK: moved once, the new directory in force and stored
    VRX_OfflinePrefsDlog dialog(*env.db);
    FakeLocation page(*env.db);
    dialog.PutDataIntoPage(&page);
    page.field = "/new/store";
    page.toggle = 1;
    EXPECT_EQ(1, dialog.GetDataFromPage(&page));
    VRX_OPPageBase *pages[] = {&page};
    int refused = 0;
    EXPECT_EQ(1, dialog.CommitAndStore(pages, 1, refused));
    ASSERT_EQ(1u, move.calls.size());
    EXPECT_EQ("/new/store/ create", move.calls[0]);
  }
  EXPECT_STREQ("/new/store/", VRX_OfflinePrefs::Get()->OfflinePath);
  EXPECT_EQ("/new/store/", env.Key("GENPREFS", "OfflinePath"));
}

TEST(OfflineLocation, RefusedMoveKeepsTheDialogAndTheOldDirectory)
{
  Offline env("[GENPREFS]\nOfflinePath=/old/store/\nNeverDownload=FALSE\n");
  FakeMove move;
  move.answer = 0;
  VRX_OfflinePrefsDlog dialog(*env.db);
  FakeLocation location(*env.db);
  FakeDownload download(*env.db);
  dialog.PutDataIntoPage(&location);
  location.field = "/unusable";
  EXPECT_EQ(1, dialog.GetDataFromPage(&location));
  dialog.PutDataIntoPage(&download);
  download.never = 1;
  EXPECT_EQ(1, dialog.GetDataFromPage(&download));
  VRX_OPPageBase *pages[] = {&location, &download};
  int refused = -1;
  EXPECT_EQ(0, dialog.CommitAndStore(pages, 2, refused));
  EXPECT_EQ(0, refused);   // the Location page
  EXPECT_STREQ("/old/store/", VRX_OfflinePrefs::Get()->OfflinePath);
  EXPECT_EQ("/old/store/", env.Key("GENPREFS", "OfflinePath"));
  EXPECT_EQ("FALSE", env.Key("GENPREFS", "NeverDownload"));   // nothing stored
  EXPECT_EQ("/unusable", location.field);                     // what was typed stays
  EXPECT_TRUE(env.hooks.texts.empty());   // the user gave up: told already
  // a copy that failed is shown
  move.failCopy = true;
  EXPECT_EQ(0, dialog.CommitAndStore(pages, 2, refused));
  EXPECT_EQ(1u, env.hooks.texts.size());
  EXPECT_STREQ("/old/store/", VRX_OfflinePrefs::Get()->OfflinePath);
}

// ---- Download ----

TEST(OfflineDownload, DefaultsThenAllEntriesKeepTheWindowValues)
{
  Offline env;
  VRX_OfflinePrefsDlog dialog(*env.db);
  FakeDownload page(*env.db);
  dialog.PutDataIntoPage(&page);
  EXPECT_EQ(1, page.never);
  EXPECT_EQ(0, page.always);
  EXPECT_EQ(0, page.prompt);
  EXPECT_EQ(1, page.range);
  EXPECT_EQ(1, page.fromValue);
  EXPECT_EQ(2, page.fromUnit);   // months
  EXPECT_EQ(1, page.sensitive);
  EXPECT_EQ(1, page.focused);
  page.fromValue = 3;
  page.fromUnit = 1;   // weeks
  page.OnDownloadPeriod();
  page.range = 0;   // "Download all entries"
  page.OnDownloadPeriod();
  EXPECT_EQ(0, page.sensitive);
  EXPECT_EQ(3, page.fromValue);
  EXPECT_EQ(1, dialog.GetDataFromPage(&page));
  VRX_OPPageBase *pages[] = {&page};
  int refused = 0;
  EXPECT_EQ(1, dialog.CommitAndStore(pages, 1, refused));
  EXPECT_EQ("FALSE", env.Key("GENPREFS", "DownloadCustom"));
  EXPECT_EQ("3", env.Key("GENPREFS", "SentFromValue"));
  EXPECT_EQ("1", env.Key("GENPREFS", "DownloadFromPeriod"));
  EXPECT_EQ(0xFFFFFFFFu, VRX_OfflinePrefs::Get()->DownloadFromMinutes);
}

TEST(OfflineDownload, ExitChoicesShownExactlyAsStored)
{
  Offline env("[GENPREFS]\nDownloadOnExit=TRUE\nPromptOnDownload=TRUE\nNeverDownload=FALSE\n");
  VRX_OfflinePrefsDlog dialog(*env.db);
  FakeDownload page(*env.db);
  dialog.PutDataIntoPage(&page);
  EXPECT_EQ(1, page.always);
  EXPECT_EQ(1, page.prompt);
  EXPECT_EQ(0, page.never);
}

// ---- Reconcile ----

TEST(OfflineReconcile, NoKeysAskInBothFramesAndIgnoreConflicts)
{
  Offline env;
  VRX_OfflinePrefsDlog dialog(*env.db);
  FakeReconcile page(*env.db);
  dialog.PutDataIntoPage(&page);
  EXPECT_EQ(1, page.redownload);
  EXPECT_EQ(1, page.ignoreConflicts);
  EXPECT_EQ(0, page.checkConflicts);
  EXPECT_EQ(1, page.reconcileDeletions);
  EXPECT_EQ(1, page.reconcileModifications);
  EXPECT_TRUE(page.alerts.empty());
}

TEST(OfflineReconcile, CheckConflictsAndServerEntryChoicesStoredNegated)
{
  Offline env;
  VRX_OfflinePrefsDlog dialog(*env.db);
  FakeReconcile page(*env.db);
  dialog.PutDataIntoPage(&page);
  page.ignoreConflicts = 0, page.checkConflicts = 1;   // "Check for Conflicts when Uploading"
  page.reconcileDeletions = 0, page.allowDelete = 1;   // "Delete Server Entry"
  page.reconcileModifications = 0, page.modify = 1;    // "Change Server Entry"
  EXPECT_EQ(1, dialog.GetDataFromPage(&page));
  VRX_OPPageBase *pages[] = {&page};
  int refused = 0;
  EXPECT_EQ(1, dialog.CommitAndStore(pages, 1, refused));
  EXPECT_EQ("TRUE", env.Key("GENPREFS", "ConflictsIgnore"));
  EXPECT_EQ("TRUE", env.Key("GENPREFS", "LocalDelHostClean"));
  EXPECT_EQ("TRUE", env.Key("GENPREFS", "LocalModHostMod"));
  EXPECT_EQ("TRUE", env.Key("GENPREFS", "DownloadOnUpload"));
  env.profile->mSection = "GENPREFS";
  EXPECT_TRUE(env.profile->GetBOOL("ConflictsIgnore", MV_FALSE));
}

TEST(OfflineReconcile, AlertsOnIgnoringConflictsAndOnNoUpdate)
{
  Offline env;
  FakeReconcile page(*env.db);
  page.PrepareToDisplay(*VRX_OfflinePrefs::Get());
  page.ignoreConflicts = 0;
  page.OnIgnoreConflicts();   // only called when it becomes set; the choice stays
  page.ignoreConflicts = 1;
  page.OnIgnoreConflicts();
  page.redownload = 0;
  page.OnUpdateLocal();
  page.redownload = 1;
  page.OnUpdateLocal();
  const std::vector<unsigned long> expected = {22439, 22439, 22440};
  EXPECT_EQ(expected, page.alerts);
  EXPECT_EQ(1, page.ignoreConflicts);
  EXPECT_EQ(1, page.redownload);
}

// ---- Participants ----

TEST(OfflinePeople, NoSectionOnlyTheUserAndOkWritesHim)
{
  Node1 s;
  NEED_SERVER(s);
  FakePeople page(*s.db);
  page.InitPage();
  ASSERT_EQ(1u, page.list.rows.size());
  EXPECT_EQ(1, page.mRowCount);
  VRX_LST_PREFS prefs = *VRX_OfflinePrefs::Get();
  EXPECT_EQ(1, page.PrepareToHide(prefs));
  EXPECT_EQ(1, page.CommitChanges());
  EXPECT_EQ("1", s.Key("OFFLINEITEMS", "grpCount"));
  EXPECT_EQ("300:1", s.Key("OFFLINEITEMS", "User1"));
  EXPECT_EQ("", s.Key("OFFLINEITEMS", "User2"));
}

TEST(OfflinePeople, MissingAndUnreadableKeysSkippedAndRenumbered)
{
  Node1 s("[OFFLINEITEMS]\ngrpCount=5\nUser1=301:1\nUser3=400:1\nUser4=bad\nUser5=77\n");
  NEED_SERVER(s);
  FakePeople page(*s.db);
  page.InitPage();
  EXPECT_EQ(3u, page.list.rows.size());   // alice, the room and the user
  EXPECT_EQ(1, page.CommitChanges());
  EXPECT_EQ("3", s.Key("OFFLINEITEMS", "grpCount"));
  std::set<std::string> written = {s.Key("OFFLINEITEMS", "User1"), s.Key("OFFLINEITEMS", "User2"),
                                   s.Key("OFFLINEITEMS", "User3")};
  EXPECT_EQ((std::set<std::string>{"300:1", "301:1", "400:1"}), written);
  EXPECT_EQ("", s.Key("OFFLINEITEMS", "User4"));
}

TEST(OfflinePeople, NameSearchAndGroupAddEachOnceAndEmptyTableRefused)
{
  Node1 s;
  NEED_SERVER(s);
  FakePeople page(*s.db);
  page.InitPage();
  // a typed name resolved to the room
  page.typedItem = {400, 1};
  page.OnNameCtrl();
  EXPECT_EQ(2u, page.list.rows.size());
  // the search dialog chose alice and the room again
  OVIAPI_Item item;
  s.db->GetItemById(OVIAPI_xItemId{301, 1}, item);
  page.searchResult.Add(OVIAPI_xItemId{301, 1}, item);
  s.db->GetItemById(OVIAPI_xItemId{400, 1}, item);
  page.searchResult.Add(OVIAPI_xItemId{400, 1}, item);
  page.searchOk = 0;
  page.OnSearch();   // cancelled: nothing
  EXPECT_EQ(2u, page.list.rows.size());
  page.searchOk = 1;
  page.OnSearch();
  EXPECT_EQ(3u, page.list.rows.size());
  // a typed group: its new member bob only
  VRX_XGroupMap groups;
  s.db->EnumerateGroupsByName("Team", 0, 10, groups);
  OVIAPI_xGroupId team;
  OVIAPI_Group g;
  ASSERT_TRUE(groups.GetFirst(team, g));
  page.typedIsGroup = 1;
  page.typedGroup = team;
  page.OnNameCtrl();
  EXPECT_EQ(4u, page.list.rows.size());
  // the same group through the picker changes nothing
  page.pickedGroup = team;
  page.groupOk = 1;
  page.OnGroup();
  EXPECT_EQ(4u, page.list.rows.size());
  EXPECT_EQ(4, page.mRowCount);
  // rows 2 and 3 deleted leave 0 and 1
  page.list.SelectOnly({1, 3});
  page.OnDelete();
  EXPECT_EQ(2u, page.list.rows.size());
  EXPECT_EQ(2, page.mRowCount);
  EXPECT_EQ(2u, page.mItems.GetSize());
  // everything deleted: leaving and OK are refused with the alert
  page.list.SelectOnly({0, 1});
  page.OnDelete();
  VRX_OfflinePrefsDlog dialog(*s.db);
  VRX_OPPageBase *pages[] = {&page};
  EXPECT_EQ(0, dialog.GetDataFromPage(&page));
  ASSERT_EQ(1u, s.hooks.texts.size());
  EXPECT_EQ("You must select at least one Agenda to download.", s.hooks.texts[0]);
  (void)pages;
}

// ---- Groups ----

TEST(OfflineGroups, SelectionWordsOfEachKind)
{
  const struct {
    int mask;
    U32 select253, exclude253, selectOld, excludeOld;
  } cases[] = {{1, 0, 6, 0, 2}, {2, 4, 2, 4, 2},  {3, 0, 2, 0, 2},  {4, 0, 36, 2, 0},
               {5, 0, 4, 0, 0}, {6, 22, 32, 2, 0}, {7, 0, 0, 0, 0}};
  U32 a = 9, b = 9;
  EXPECT_FALSE(VRX_OPPageGroups::SelectionWords(0, 1, a, b));
  for (const auto &c : cases) {
    ASSERT_TRUE(VRX_OPPageGroups::SelectionWords(c.mask, 1, a, b));
    EXPECT_EQ(c.select253, a) << c.mask;
    EXPECT_EQ(c.exclude253, b) << c.mask;
    ASSERT_TRUE(VRX_OPPageGroups::SelectionWords(c.mask, 0, a, b));
    EXPECT_EQ(c.selectOld, a) << c.mask;
    EXPECT_EQ(c.excludeOld, b) << c.mask;
  }
}

TEST(OfflineGroups, OtherNodesKeptFirstThenTheTable)
{
  Node1 s("[OFFLINEGROUPS]\ngrpCount=3\nGrp1=5:2\nGrp2=99:1\nGrp3=5:2\n");
  NEED_SERVER(s);
  FakeGroups page(*s.db);
  page.mGroups.AddLast(OVIAPI_xGroupId{1234, 1}, NamedGroup("Big"));
  EXPECT_EQ(1, page.CommitChanges());
  EXPECT_EQ("2", s.Key("OFFLINEGROUPS", "grpCount"));
  EXPECT_EQ("5:2", s.Key("OFFLINEGROUPS", "Grp1"));
  EXPECT_EQ("1234:1", s.Key("OFFLINEGROUPS", "Grp2"));
  EXPECT_EQ("", s.Key("OFFLINEGROUPS", "Grp3"));
}

TEST(OfflineGroups, ChoicesFillTheTableFromTheServer)
{
  Node1 s;
  NEED_SERVER(s);
  FakeGroups page(*s.db);
  page.InitPage();
  VRX_LST_PREFS prefs = *VRX_OfflinePrefs::Get();   // "No Group", private filter stored
  page.PrepareToDisplay(prefs);
  EXPECT_EQ(0u, page.list.rows.size());
  EXPECT_EQ(0, page.filtersSensitive);
  EXPECT_EQ(0, page.toggles[VRX_OPPageGroups::ePrivate]);
  EXPECT_EQ(0, page.deleteSensitive);
  page.Choose(VRX_OPPageGroups::eAll);
  EXPECT_EQ(2u, page.list.rows.size());
  EXPECT_EQ(1, page.toggles[VRX_OPPageGroups::ePublic]);
  EXPECT_EQ(0, page.filtersSensitive);
  page.Choose(VRX_OPPageGroups::eSelected);   // the filters are all set now
  EXPECT_EQ(1, page.filtersSensitive);
  EXPECT_EQ(2u, page.list.rows.size());
  page.toggles[VRX_OPPageGroups::ePrivate] = 0;
  page.toggles[VRX_OPPageGroups::eMembers] = 0;
  page.OnGroupType();   // public only
  ASSERT_EQ(1u, page.list.rows.size());
  EXPECT_EQ("Team", page.list.rows[0].text);
  page.list.SelectOnly({0});
  page.OnDelete();
  EXPECT_EQ(0u, page.list.rows.size());
  EXPECT_EQ(1, page.PrepareToHide(prefs));
  EXPECT_EQ(2, prefs.DownloadGroupsSel);
  EXPECT_EQ(1, prefs.DownloadPubGroups);
  EXPECT_EQ(0, prefs.DownloadPrivGroups);
}

// ---- Address books ----

TEST(OfflineBooks, MarkedRowsWrittenInOrderFromOne)
{
  Offline env("[OFFLINEADDRESSBOOKS]\naddrBookCount=3\nAddrBook1=1:1\nAddrBook2=2:1\nAddrBook3=3:1\n");
  FakeBooks page(*env.db, 0);
  page.CheckIfWeShouldBeEnabled();
  VRX_String five("Five"), seven("Seven");
  page.list.Add(OVIAPI_xAddressBookId{5, 1}, &five, 1);
  page.list.Add(OVIAPI_xAddressBookId{7, 1}, &seven, 1);
  page.list.SelectOnly({1});
  page.OnIncludeButton();
  EXPECT_EQ(1, page.dontInclude);
  EXPECT_EQ(0, page.include);
  EXPECT_EQ(1, page.CommitChanges());
  EXPECT_EQ("1", env.Key("OFFLINEADDRESSBOOKS", "addrBookCount"));
  EXPECT_EQ("7:1", env.Key("OFFLINEADDRESSBOOKS", "AddrBook1"));
  EXPECT_EQ("", env.Key("OFFLINEADDRESSBOOKS", "AddrBook2"));
  // nothing marked: a count of 0 and no book keys
  page.list.SelectOnly({0, 1});
  page.OnSelectionChanged();
  EXPECT_EQ(1, page.dontInclude);
  EXPECT_EQ(1, page.include);
  page.ToggleSelection();   // the double click flips both
  page.list.SelectOnly({0, 1});
  page.OnDontIncludeButton();
  EXPECT_EQ(1, page.CommitChanges());
  EXPECT_EQ("0", env.Key("OFFLINEADDRESSBOOKS", "addrBookCount"));
  EXPECT_EQ("", env.Key("OFFLINEADDRESSBOOKS", "AddrBook1"));
}

TEST(OfflineBooks, BadKeysIgnoredAndNeverInitialisedWritesNothing)
{
  Offline env("[OFFLINEADDRESSBOOKS]\naddrBookCount=4\nAddrBook1=\nAddrBook2=x:y\nAddrBook3=9:1\nAddrBook4=8\n");
  FakeBooks page(*env.db, 0);
  EXPECT_EQ(1, page.CommitChanges());   // not enabled: the section stays
  EXPECT_EQ("4", env.Key("OFFLINEADDRESSBOOKS", "addrBookCount"));
  page.CheckIfWeShouldBeEnabled();
  page.ReadFromProfile();
  EXPECT_EQ(1u, page.mIncluded.GetSize());
  EXPECT_TRUE(page.mIncluded.Contains(OVIAPI_xAddressBookId{9, 1}));
}

TEST(OfflineBooks, OnlyPersonalBooksListedAndStoredOnesMarked)
{
  Node1 s;
  NEED_SERVER(s);
  s.db->HostConnectABFromLST();   // the address books over the calendar's session
  OVIAPI_xAddressBookId second = {0, 0};
  {
    FakeBooks page(*s.db, 0);
    page.CheckIfWeShouldBeEnabled();
    page.InitPage();
    ASSERT_EQ(2u, page.list.rows.size());   // "Everyone" is public
    std::set<std::string> names = {page.list.rows[0].text, page.list.rows[1].text};
    EXPECT_EQ((std::set<std::string>{"Home", "Work"}), names);
    page.list.GetData(1, second);
  }
  char text[32];
  snprintf(text, sizeof text, "%d:%hu", (int)second.ABId, second.NodeId);
  s.profile->mSection = "OFFLINEADDRESSBOOKS";
  s.profile->PutU32("addrBookCount", 1);
  s.profile->PutStr("AddrBook1", text);
  FakeBooks page(*s.db, 0);
  page.InitPage();   // not enabled: nothing listed
  EXPECT_EQ(0u, page.list.rows.size());
  FakeBooks enabled(*s.db, 0);
  enabled.CheckIfWeShouldBeEnabled();
  enabled.InitPage();
  ASSERT_EQ(2u, enabled.list.rows.size());
  unsigned short first = 9, marked = 9;
  enabled.list.GetColumnIconID(0, 0, first);
  enabled.list.GetColumnIconID(1, 0, marked);
  EXPECT_EQ(9, first);   // never set: no mark
  EXPECT_EQ(2137, marked);
}

// ---- a damaged, huge count: only the keys present are read, at once ----

TEST(OfflineHugeCount, PeopleReadTheirTwoEntries)
{
  Node1 s("[OFFLINEITEMS]\ngrpCount=2000000000\nUser1=301:1\nUser9=400:1\n");
  NEED_SERVER(s);
  FakePeople page(*s.db);
  page.InitPage();
  EXPECT_EQ(3u, page.list.rows.size());   // alice, the room and the user
}

TEST(OfflineHugeCount, GroupsKeepTheirTwoEntries)
{
  Node1 s("[OFFLINEGROUPS]\ngrpCount=2000000000\nGrp1=5:2\nGrp9=6:2\n");
  NEED_SERVER(s);
  FakeGroups page(*s.db);
  EXPECT_EQ(1, page.CommitChanges());   // the other node's groups kept
  EXPECT_EQ("2", s.Key("OFFLINEGROUPS", "grpCount"));
  EXPECT_EQ("5:2", s.Key("OFFLINEGROUPS", "Grp1"));
  EXPECT_EQ("6:2", s.Key("OFFLINEGROUPS", "Grp2"));
}

TEST(OfflineHugeCount, BooksReadTheirTwoEntries)
{
  Offline env("[OFFLINEADDRESSBOOKS]\naddrBookCount=2000000000\nAddrBook1=9:1\nAddrBook5=8:1\n");
  FakeBooks page(*env.db, 0);
  page.CheckIfWeShouldBeEnabled();
  page.ReadFromProfile();
  EXPECT_EQ(2u, page.mIncluded.GetSize());
  EXPECT_TRUE(page.mIncluded.Contains(OVIAPI_xAddressBookId{9, 1}));
  EXPECT_TRUE(page.mIncluded.Contains(OVIAPI_xAddressBookId{8, 1}));
}

// ---- the dialog ----

TEST(OfflineDialog, OkWritesThePeopleAndGroupsSectionsBeforeGenprefs)
{
  Node1 s;
  NEED_SERVER(s);
  VRX_OfflinePrefsDlog dialog(*s.db);
  FakeLocation location(*s.db);
  FakeDownload download(*s.db);
  FakePeople people(*s.db);
  FakeGroups groups(*s.db);
  FakeReconcile reconcile(*s.db);
  VRX_OPPageBase *pages[] = {&location, &download, &people, &groups, &reconcile};
  for (VRX_OPPageBase *p : pages) p->InitPage();
  dialog.PutDataIntoPage(&location);
  EXPECT_EQ(1, dialog.GetDataFromPage(&location));
  s.profile->writes.clear();
  int refused = 0;
  EXPECT_EQ(1, dialog.CommitAndStore(pages, 5, refused));
  std::vector<std::string> sections;
  for (const std::string &w : s.profile->writes) {
    const std::string section = w.substr(0, w.find('/'));
    if (sections.empty() || sections.back() != section) sections.push_back(section);
  }
  EXPECT_EQ((std::vector<std::string>{"OFFLINEITEMS", "OFFLINEGROUPS", "GENPREFS"}), sections);
}

TEST(OfflineDialog, WithoutOkNothingIsWritten)
{
  Offline env;
  const VRX_LST_PREFS before = *VRX_OfflinePrefs::Get();
  {
    VRX_OfflinePrefsDlog dialog(*env.db);
    FakeDownload download(*env.db);
    FakeReconcile reconcile(*env.db);
    dialog.PutDataIntoPage(&download);
    download.always = 1, download.never = 0;
    EXPECT_EQ(1, dialog.GetDataFromPage(&download));
    dialog.PutDataIntoPage(&reconcile);
    reconcile.redownload = 0;
    EXPECT_EQ(1, dialog.GetDataFromPage(&reconcile));
  }
  EXPECT_EQ(0, memcmp(&before, VRX_OfflinePrefs::Get(), sizeof before));
  EXPECT_TRUE(env.profile->writes.empty());
}

}  // namespace

}  // namespace offline_prefs_logic_tests

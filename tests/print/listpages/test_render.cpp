/* Every page kind of this folder printed from the demo node (the stand-in
** server seeded with platform/calserver/demo.ini, signed in as demo)
** through the print driver into PostScript, rendered with Ghostscript
** without an error. With HV_SCREENSHOT_DIR set, each file's first sheet
** is written there as a PNG to be looked at. */
#include "logic/ab_fixture.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "CFile.h"
#include "VRX_TaskTree.h"
#include "CPostScriptDeviceContext.h"
#include "PR_ListPagesFactory.h"
#include "VRX_AppHooks.h"
#include "VRX_DeviceContext.h"
#include "VRX_IdMaps.h"
#include "VRX_ListBox.h"
#include "VRX_PrintHooks.h"
#include "VRX_PrintingArea.h"
#include "VRX_PrintingContext.h"
#include "VRX_PrintingJob.h"
#include "VRX_PrintingOptions.h"
#include "VRX_String.h"
#include "support/calserver_node.h"
namespace pt {
#include "print_support.h"
}

using namespace abtest;

namespace {

std::string SeedText()
{
  std::ifstream in(HV_SOURCE_DIR "/platform/calserver/demo.ini");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/* Rows of a search result. */
struct Rows : VRX_ListBox {
  Rows() : VRX_ListBox(0) {}
  std::vector<std::string> rows;
  unsigned short CountItems() const override { return (unsigned short)rows.size(); }
  void SwapItems(unsigned short a, unsigned short b) override { std::swap(rows[a], rows[b]); }
  void DoGetString(unsigned short row, VRX_String &text) const override { text = rows[row].c_str(); }
  void DoGetData(unsigned short, void *&data) const override { data = nullptr; }
  void DoSetString(unsigned short row, const VRX_String &text) override { rows[row] = text.GetText(); }
  void DoSetData(unsigned short, void *) override {}
  int DoGetSelected(unsigned short) const override { return 0; }
  void DoSetSelected(int, unsigned short) override {}
  void DoInsert(unsigned short row, const VRX_String &text, void *) override
  {
    rows.insert(rows.begin() + row, text.GetText());
  }
  void DoDelete(unsigned short row) override { rows.erase(rows.begin() + row); }
};

/* A tree row with the symbols and text given. */
struct Row : VRX_Folder {
  Row(VRX_Database &db, VRX_DataView &v, VRX_FolderListBox &l, FOLDER_TYPE t, std::vector<CFT_SYMBOL> icons,
      const char *text)
      : VRX_Folder(t, db, v, l, nullptr)
  {
    for (CFT_SYMBOL s : icons)
      AppendIcon(s);
    AppendString(text, 0, 0);
  }
  VRX_Folder *CreateCopy() override { return nullptr; }
};

struct DemoTasks : VRX_TaskRoot {
  DemoTasks(VRX_Database &db, VRX_DataView &v, VRX_FolderListBox &l, const OVIAPI_xItemId &owner)
      : VRX_TaskRoot(db, v, l, owner, VRD_WORK_AS_SELF, 0)
  {
  }
  void DisplayTask(ETaskDialogMode, OVIAPI_xTaskId &) override {}
  int AreYouSureYouWantToDeleteMsg(VRX_String &) override { return 0; }
  VRX_Folder *CreateCopy() override { return nullptr; }
};

struct PlainView : VRX_DataView {
  explicit PlainView(VRX_DataFrame &f) : VRX_DataView(f) {}
};

/* Prints the request into name.ps through the driver; the number of sheets.
** The file renders with Ghostscript; with HV_SCREENSHOT_DIR its first
** sheet goes there as print_<name>.png. */
int PrintOrThrow(VRX_Database &db, const VRX_PrintingOptions &options, TempDir &dir, const char *name,
                 VRX_PrintRequest request)
{
  const std::string path = dir.File((std::string(name) + ".ps").c_str());
  int sheets = 0;
  {
    CFile out(path.c_str());
    CPostScriptDeviceContext device(&out, "fonts", 0, 8500, 11000);
    VRX_PrintingContext ctx(db, *db.GetSharedData());
    VRX_PrintLayout layout;
    layout.options = &options;
    EXPECT_EQ(0, VRX_OnBeginPrinting(&ctx, &device, &request, &layout)) << name;
    for (unsigned short sheet = 1; sheet < 20 && ctx.GetContinuePrintingFlag(); sheet++, sheets++)
      EXPECT_EQ(0, VRX_OnPrint(&ctx, sheet)) << name;
    EXPECT_EQ(0, VRX_OnEndPrinting(&ctx)) << name;
  }
  EXPECT_TRUE(pt::RendersWithGhostscript(path)) << name;
  if (const char *shots = getenv("HV_SCREENSHOT_DIR"))
    pt::RunShell("gs -q -dSAFER -dBATCH -dNOPAUSE -dFirstPage=1 -dLastPage=1 -sDEVICE=png16m -r60 -sOutputFile='" +
                 std::string(shots) + "/print_" + name + ".png' '" + path + "'");
  return sheets;
}

int PrintKind(VRX_Database &db, const VRX_PrintingOptions &options, TempDir &dir, const char *name,
              VRX_PrintRequest request)
{
  try {
    return PrintOrThrow(db, options, dir, name, request);
  } catch (int thrown) {
    ADD_FAILURE() << name << ": " << VRX_Except::GetServiceModule(thrown).GetText() << " "
                  << VRX_Except::GetServiceLabel(thrown) << " " << VRX_Except::GetServiceError(thrown);
    return 0;
  }
}

VRX_PrintRequest Request(int kind, const void *object, U16 mode = 0)
{
  VRX_PrintRequest r;
  r.pageKind = kind;
  r.mode = mode;
  r.object = object;
  r.timeFormat = 1;
  return r;
}

struct Render : ::testing::Test {
  CountingHooks hooks;
  TempDir dir;
  std::unique_ptr<hvtest::CalServerNode> server;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  PR_ListPagesFactory factory;
  VRX_PrintingOptions options;
  OVIAPI_xItemId demo = {300, 12};
  bool up = false;

  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    VRX_DataView::InstallDataNotifier();
    server.reset(new hvtest::CalServerNode(dir.path, SeedText().c_str()));
    if (!server->running)
      GTEST_SKIP() << "no stand-in server on this host's name";
    profile.reset(new CMotifProfile(server->profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_String none, node12("12");
    db->HostConnect(server->host.c_str(), none, 0);
    db->ConnectToNode(node12);
    db->Login(demo, "demo");
    db->BuildTimeZones();
    VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
    VRX_PrintJobFactory::Install(&factory);
    options.mAddrBookColumns = 2;
    options.mTaskOptions[2] = options.mTaskOptions[3] = options.mTaskOptions[4] = 1;
    up = true;
  }
  void TearDown() override
  {
    VRX_PrintJobFactory::Install(nullptr);
    if (db) {
      try {
        db->HostDisconnectAB();
        db->HostDisconnect();
      } catch (...) {
      }
      db.reset();
    }
    VRX_SetAppHooks(nullptr);
  }

  int Print(const char *name, VRX_PrintRequest request) { return PrintKind(*db, options, dir, name, request); }
  std::string Output(const char *name) { return pt::ReadFile(dir.File((std::string(name) + ".ps").c_str())); }

  HLIST DemoGroups()
  {
    VRX_AutoSet set(db->GetSession());
    U32 count = 0;
    db->SelectGroups(set, 0, 0, count);
    VRX_XGroupMap groups;
    int end = 0;
    db->EnumerateGroups(set, 1, 100, groups, end);
    HLIST list = nullptr;
    MV_ListCreate(&list, sizeof(OVIAPI_xGroupId), 0, 0, nullptr, nullptr);
    OVIAPI_xGroupId id;
    OVIAPI_Group g;
    for (bool more = groups.GetFirst(id, g); more; more = groups.GetNext(id, g))
      MV_ListAddLast(list, &id, nullptr);
    return list;
  }
};

U16 Today() { return (U16)((time(nullptr) - 662688000L) / 86400L + 1); }

TEST_F(Render, GroupPages)
{
  HLIST groups = DemoGroups();
  ASSERT_NE(nullptr, groups);
  EXPECT_EQ(1, Print("group_list", Request(21010, &groups)));
  EXPECT_NE(std::string::npos, Output("group_list").find("(Owner: )")) << "the group block";
  EXPECT_EQ(1, Print("selected_groups", Request(22840, &groups)));
  MV_ListDestroy(&groups);

  HLIST members = nullptr;
  ASSERT_EQ(0u, MV_ListCreate(&members, sizeof(OVIAPI_xItemId), sizeof(OVIAPI_Item), 0, nullptr, nullptr));
  for (U16 id : {300, 301, 302}) {
    OVIAPI_xItemId key = {id, 12};
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    db->GetItemById(key, item);
    MV_ListAddLast(members, &key, &item);
  }
  VRX_PrintRequest one = Request(21009, &members);
  VRX_String name("Calendar team");
  U32 access = 0;
  one.groupName = name.GetText();
  one.groupAccess = &access;
  one.groupOwner = &demo;
  EXPECT_EQ(1, Print("one_group", one));
  EXPECT_NE(std::string::npos, Output("one_group").find("(Calendar "));
  MV_ListDestroy(&members);
}

TEST_F(Render, MeetingAndTaskPages)
{
  HLIST events = nullptr;
  ASSERT_EQ(0u, db->GetSharedData()->Download(&demo, (U16)(Today() - 14), (U16)(Today() + 14), &events, 0));
  OVIAPI_xEvInstAttId aid;
  VRX_Event *event = nullptr;
  ASSERT_EQ(0u, MV_ListGetFirst(events, &aid, &event));
  OVIAPI_xInstanceId instance = aid.xEvInstId;
  MV_ListDestroy(&events);
  EXPECT_EQ(1, Print("meeting", Request(21012, &instance)));

  HLIST tasks = nullptr;
  ASSERT_EQ(0u, db->GetSharedData()->DownloadAllTasks(&demo, &tasks));
  OVIAPI_xTaskId task;
  VRX_Task *cached = nullptr;
  ASSERT_EQ(0u, MV_ListGetFirst(tasks, &task, &cached));
  MV_ListDestroy(&tasks);
  EXPECT_EQ(1, Print("task", Request(21011, &task)));
}

TEST_F(Render, ListPages)
{
  PlainFrame frame(*db, demo);
  PlainView view(frame);
  FakeRows rows;
  auto *root = new Row(*db, view, rows, FOLDER_TYPE_NODE, {}, "In-tray");
  auto *user = new Row(*db, view, rows, FOLDER_TYPE_NODE, {}, "Demo User");
  auto *folder = new Row(*db, view, rows, FOLDER_TYPE_NODE, {CFT_FOLDER}, "New");
  auto *invitation = new Row(*db, view, rows, FOLDER_TYPE_NODE, {CFT_MEETING}, "Budget check");
  auto *note = new Row(*db, view, rows, FOLDER_TYPE_NODE, {CFT_DAILY_NOTE}, "Water the plants");
  auto *nina = new Row(*db, view, rows, FOLDER_TYPE_LEAF, {CFT_REPLY_DECLINED}, "Nina");
  auto *other = new Row(*db, view, rows, FOLDER_TYPE_NODE, {}, "Alice");
  root->AddChildLast(user);
  root->AddChildLast(other);
  user->AddChildLast(folder);
  folder->AddChildLast(invitation);
  folder->AddChildLast(note);
  invitation->AddChildLast(nina);
  root->Expand();
  user->Expand();
  folder->Expand();
  invitation->Expand();
  rows.rows = {user, folder, invitation, nina, note, other};
  EXPECT_EQ(1, Print("intray", Request(21014, &rows)));
  EXPECT_NE(std::string::npos, Output("intray").find("(attending\\))")) << "the refused attendee";
  root->RecursiveDelete(1);

  // demo's tasks as the task window's tree lists them
  FakeRows taskRows;
  auto *tasks = new DemoTasks(*db, view, taskRows, demo);
  tasks->Expand();
  EXPECT_GT(taskRows.rows.size(), 0u);
  EXPECT_EQ(1, Print("task_list", Request(21007, &taskRows)));
  EXPECT_NE(std::string::npos, Output("task_list").find("(Completed)"));
  tasks->RecursiveDelete(1);

  Rows found;
  for (const char *r : {"Alice Adams\tCalendar", "Bob Brown\tCalendar", "Meeting room 1\tR-1"})
    found.rows.push_back(r);
  EXPECT_EQ(1, Print("search", Request(21140, &found)));
}

/* The address-book pages over the local address-book store (the demo
** node's books are served without the entry selection the tree needs). */
TEST(RenderLocal, AddressBookPages)
{
  ABStore st;
  st.Entry("Adams", "Amy", "Acme");
  st.Entry("Baker", "Bob", "Builders");
  st.Entry("Dunn", "Dan", "Harvelin");
  for (int i = 0; i < 40; i++) {
    char last[16];
    snprintf(last, sizeof last, "Miller%02d", i);
    st.Entry(last, "Max", "Millworks");
  }
  VRX_PrintingOptions options;
  TempDir dir;
  PR_ListPagesFactory factory;
  VRX_PrintJobFactory::Install(&factory);
  Tree t(st);
  t.list.Initialise(*t.view);
  for (VRX_Folder *c = t.Root()->GetFirstChild(); c; c = c->GetNextSibling())
    if (c->CanExpand() && !c->IsExpanded())
      c->Expand();
  for (VRX_Folder *f : t.list.rows.rows)
    if (static_cast<VRX_AddrBookFolder *>(f)->GetFolderType() == VRX_AddrBookFolder::kEntry)
      t.list.rows.SelectTheFolder(1, f, 0);
  VRX_ADBOOK_PREFS &prefs = t.frame->GetPrefs();

  VRX_PrintRequest all = Request(22700, &t.list.rows, 3);
  all.addrBook = &st.book;
  all.addrBookPrefs = &prefs;
  options.mAddrBookColumns = 2;
  options.mColumnFieldsOnly = 0;
  EXPECT_GE(PrintKind(st.s.db, options, dir, "addrbook_list", all), 1);
  options.mColumnFieldsOnly = 1;
  EXPECT_GE(PrintKind(st.s.db, options, dir, "addrbook_columns", all), 1);

  VRX_PrintRequest entries = Request(22717, t.view.get(), 3);
  entries.addrBook = &st.book;
  options.mAddrBookColumns = 3;
  options.mColumnFieldsOnly = 0;
  EXPECT_GE(PrintKind(st.s.db, options, dir, "addrbook_entries", entries), 1);
  options.mAddrBookColumns = 0;   // as a profile may hold it
  options.mColumnFieldsOnly = 1;
  EXPECT_GE(PrintKind(st.s.db, options, dir, "addrbook_entries_zero_columns", entries), 1);
  VRX_PrintJobFactory::Install(nullptr);
}

}  // namespace

/* The export framework over writers of the test's own: the day range of
** all entries, the loop over participants (stopping at the first with
** nothing, at a cancelled file dialog), the choice of the output file and
** the text helpers. */
#include <gtest/gtest.h>

#include <unistd.h>

#include "VRX_ExportBase.h"
#include "VRX_GenPrefs.h"
#include "exchange/export/export_env.h"
#include "morvane/mvdate.h"

using namespace exporttest;

namespace {

U16 Day(U16 day, U16 month, U16 year)
{
  MV_DATE d;
  MV_DateSet(&d, day, month, year);
  U16 id = 0;
  MV_DateGetDayId(&d, &id);
  return id;
}

/* Entries for the participants named in full; a log of the hooks. */
class ScriptedWriter : public VRX_ExportASCII {
public:
  explicit ScriptedWriter(VRX_Database &db) : VRX_ExportASCII(db) {}
  void GetEventsForItem(const OVIAPI_xItemId &who, unsigned short first, unsigned short last,
                        VRX_XEventMap &map) override
  {
    days.push_back({first, last});
    for (U16 item : full)
      if (item == who.ItemId) {
        OVIAPI_xEvInstAttId id;
        memset(&id, 0, sizeof id);
        id.xItemId = who;
        map.Add(id, reinterpret_cast<VRX_Event *>(&fakeEvent));
      }
  }
  int PutEventData(const OVIAPI_xItemId &who, VRX_Event *) override
  {
    log.push_back("event " + std::to_string(who.ItemId));
    if (mStream) *mStream << "entry of " << who.ItemId << "\n";
    return 1;
  }
  int PutInitialData() override
  {
    log.push_back("initial");
    return initial;
  }
  U32 CloseConnection() override
  {
    log.push_back("close");
    return VRX_ExportASCII::CloseConnection();
  }

  std::vector<U16> full;
  std::vector<std::pair<U16, U16>> days;
  std::vector<std::string> log;
  int initial = 1;
  long fakeEvent = 0;
};

/* Signed in on the demo node: names and times are formatted as the user's. */
struct FrameworkTest : ::testing::Test {
  TempDir dir;
  DemoNode node;
  std::unique_ptr<CMotifProfile> spareProfile;
  std::unique_ptr<TestDatabase> spare;   // stands in, unused, when no node runs
  TestDatabase &db = node.db ? *node.db : Spare();
  Prompts prompts;
  VRX_XItemSet two;
  void SetUp() override
  {
    SKIP_WITHOUT_NODE(node);
    node.SignIn(300, "demo");
    two.Add(kDemo);
    two.Add(kAlice);
  }
  TestDatabase &Spare()
  {
    spareProfile.reset(new CMotifProfile(dir.File("spare").c_str()));
    spare.reset(new TestDatabase(spareProfile.get()));
    return *spare;
  }
  /* The participants in set order. */
  OVIAPI_xItemId First()
  {
    OVIAPI_xItemId id;
    two.GetFirst(id);
    return id;
  }
  OVIAPI_xItemId Second()
  {
    OVIAPI_xItemId id;
    two.GetFirst(id);
    two.GetNext(id);
    return id;
  }
};

TEST_F(FrameworkTest, AllEntriesCoverFirstJanuary1991ToThirtiethNovember2037)
{
  ScriptedWriter w(db);
  w.full = {300};
  prompts.files = {dir.File("a.txt")};
  VRX_XItemSet one;
  one.Add(kDemo);
  EXPECT_EQ(w.OutputEventsAndOrTasks(44940, 24674700, one, 1, 0), 0u);
  ASSERT_EQ(w.days.size(), 1u);
  EXPECT_EQ(w.days[0].first, Day(1, 0, 1991));
  EXPECT_EQ(w.days[0].second, Day(30, 10, 2037));
  EXPECT_EQ(w.days[0].first, 1);
  EXPECT_EQ(FileText(dir.File("a.txt")), "entry of 300\n");
}

TEST_F(FrameworkTest, FirstOfTwoParticipantsEmptyEndsTheRunWithNothingAndSkipsTheSecond)
{
  ScriptedWriter w(db);
  w.full = {Second().ItemId};   // only the second has entries
  prompts.files = {dir.File("first.txt"), dir.File("second.txt")};
  EXPECT_EQ(w.OutputEventsAndOrTasks(44940, 24674700, two, 1, 1), 3u);
  EXPECT_EQ(w.days.size(), 1u);
  EXPECT_EQ(prompts.initials.size(), 1u) << "the second participant got a file dialog";
  EXPECT_FALSE(Exists(dir.File("first.txt")));
  w.DeleteOutputFile();
  EXPECT_FALSE(Exists(dir.File("first.txt")));
}

TEST_F(FrameworkTest, TwoParticipantsWithEntriesGetAFileEach)
{
  ScriptedWriter w(db);
  w.full = {300, 301};
  prompts.files = {dir.File("first.txt"), dir.File("second.txt")};
  EXPECT_EQ(w.OutputEventsAndOrTasks(44940, 24674700, two, 1, 0), 0u);
  EXPECT_EQ(FileText(dir.File("first.txt")), "entry of " + std::to_string(First().ItemId) + "\n");
  EXPECT_EQ(FileText(dir.File("second.txt")), "entry of " + std::to_string(Second().ItemId) + "\n");
}

TEST_F(FrameworkTest, CancelledSecondFileDialogEndsTheRunWithNoFile)
{
  ScriptedWriter w(db);
  w.full = {300, 301};
  prompts.files = {dir.File("first.txt"), ""};
  EXPECT_EQ(w.OutputEventsAndOrTasks(44940, 24674700, two, 1, 0), 1u);
  EXPECT_EQ(prompts.initials.size(), 2u);
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "close"), 1) << "the cancelled one was closed";
}

TEST_F(FrameworkTest, InitialDataRefusedStillOpensAndClosesTheParticipant)
{
  ScriptedWriter w(db);
  w.full = {300};
  w.initial = 0;
  prompts.files = {dir.File("a.txt")};
  VRX_XItemSet one;
  one.Add(kDemo);
  EXPECT_EQ(w.OutputEventsAndOrTasks(44940, 24674700, one, 1, 0), 3u);
  EXPECT_EQ(w.log, (std::vector<std::string>{"initial", "close"}));
  EXPECT_TRUE(w.days.empty());
}

TEST_F(FrameworkTest, AFailedRunLeavesTheFileTheUserChoseToReplaceAsItWas)
{
  const std::string kept = dir.File("kept.txt");
  std::ofstream(kept) << "the user's own text\n";
  ScriptedWriter w(db);   // nobody has entries
  prompts.files = {kept};
  VRX_XItemSet one;
  one.Add(kDemo);
  EXPECT_EQ(w.OutputEventsAndOrTasks(44940, 24674700, one, 1, 0), 3u);
  w.DeleteOutputFile();
  EXPECT_EQ(FileText(kept), "the user's own text\n");
  // and no file of the writer's beside it
  int files = 0;
  if (DIR *d = opendir(dir.path.c_str())) {
    while (dirent *e = readdir(d))
      if (e->d_name[0] != '.') files++;
    closedir(d);
  }
  EXPECT_EQ(files, 1);
}

TEST_F(FrameworkTest, TheFileDialogStartsAtHVCalExportAndAPathWithoutDirectoryIsTakenHere)
{
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  VRX_ExportBase base(db);
  prompts.files = {"agenda.vcs"};
  VRX_String path, suggested, chosen;
  EXPECT_EQ(base.ReturnExportFileName(path, suggested, chosen), 1);
  EXPECT_STREQ(chosen.GetText(), "./agenda.vcs");
  ASSERT_EQ(prompts.initials.size(), 1u);
  EXPECT_EQ(prompts.initials[0], "./HVCalExport");
  // a path ending in a separator names no file: asked again after the alert
  prompts.files = {dir.path + "/", ""};
  EXPECT_EQ(base.ReturnExportFileName(path, suggested, chosen), 0);
  EXPECT_EQ(prompts.errors, std::vector<std::string>{"Specified path is bad. Enter a valid path."});
  // a directory that does not exist
  prompts.errors.clear();
  prompts.files = {dir.path + "/none/agenda.vcs", ""};
  EXPECT_EQ(base.ReturnExportFileName(path, suggested, chosen), 0);
  EXPECT_EQ(prompts.errors, std::vector<std::string>{"Specified path is bad. Enter a valid path."});
  ASSERT_EQ(chdir(old), 0);
}

TEST_F(FrameworkTest, TheOutputFileCannotBeWrittenReportsTheErrorAndFailed)
{
  if (getuid() == 0) GTEST_SKIP() << "root writes anywhere";
  const std::string locked = dir.File("locked");
  mkdir(locked.c_str(), 0500);
  VRX_ExportBase base(db);
  prompts.files = {locked + "/agenda.vcs", ""};
  VRX_String path, suggested, chosen;
  EXPECT_EQ(base.ReturnExportFileName(path, suggested, chosen), 0);
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_EQ(prompts.errors[0], "Cannot open the file " + locked + "/agenda.vcs for write!");
}

TEST_F(FrameworkTest, TextHelpers)
{
  VRX_ExportBase base(db);
  VRX_String span, start;
  const U32 t = 18000000 + 600;   // a morning in 2025
  base.ReturnTimeStr(t, start);
  EXPECT_NE(std::string(start.GetText()), "");
  base.ReturnTimeSpanStr(t, 0, span);
  EXPECT_EQ(std::string(span.GetText()), std::string(start.GetText()) + "-xx:xx");
  base.ReturnTimeSpanStr(0, t, span);
  EXPECT_EQ(std::string(span.GetText()), std::string("xx:xx-") + start.GetText());

  const struct {
    unsigned short level;
    const char *text;
  } importance[] = {{0, "Highest"}, {1, "High"}, {2, "Normal"}, {3, "Low"}, {4, "Lowest"}, {7, "Normal"}};
  for (const auto &c : importance) {
    VRX_String out;
    base.ReturnImportanceString(c.level, out);
    EXPECT_STREQ(out.GetText(), c.text) << c.level;
  }
  const struct {
    unsigned long level;
    const char *text;
  } security[] = {{0, "Normal"}, {1, "Confidential"}, {2, "Personal"}, {3, "Public"}, {9, "Normal"}};
  for (const auto &c : security) {
    VRX_String out;
    base.ReturnSecurityString(c.level, out);
    EXPECT_STREQ(out.GetText(), c.text) << c.level;
  }
  VRX_String title;
  base.ReturnTitleStr("", "Untitled", title);
  EXPECT_STREQ(title.GetText(), "Untitled");
  base.ReturnTitleStr("Review", "Untitled", title);
  EXPECT_STREQ(title.GetText(), "Review");
}

TEST_F(FrameworkTest, StreamFormNeverAsksNorAlertsAndAddressBookIsNotSupported)
{
  std::ostringstream out;
  VRX_ExportASCII w(db, out);
  OVIAPI_xItemId who = kDemo;
  EXPECT_EQ(w.OpenConnection(who), 0u);
  EXPECT_EQ(w.CloseConnection(), 0u);
  EXPECT_TRUE(prompts.initials.empty());
  EXPECT_TRUE(prompts.alerts.empty());
  EXPECT_EQ(w.OutputAddressBook(0), 2u);
}

}  // namespace

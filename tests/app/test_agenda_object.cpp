/* The base agenda object: nothing selected, nothing possible, and copy and
** cut built on the selection getters. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CAgendaObject.h"

namespace agenda_object_tests {
namespace {

struct RecordingClipboard : CAgendaClipboard {
  std::vector<std::string> calls;
  void CopyEvents(VRX_TArray<VRX_Event *> &e) override { calls.push_back("events" + std::to_string(e.GetSize())); }
  void CopyEvent(VRX_Event *) override { calls.push_back("event"); }
  void CopyTasks(VRX_TArray<VRX_Task *> &t) override { calls.push_back("tasks" + std::to_string(t.GetSize())); }
  void CopyABEntries(VRX_TArray<OVIAPI_xFHId> &e) override
  {
    calls.push_back("entries" + std::to_string(e.GetSize()));
  }
};

class AgendaClipboardTest : public ::testing::Test {
protected:
  void SetUp() override { CAgendaObject::SetClipboard(&clip); }
  void TearDown() override { CAgendaObject::SetClipboard(nullptr); }
  RecordingClipboard clip;
};

TEST_F(AgendaClipboardTest, APlainObjectHasNothingAndCopiesNothing)
{
  CAgendaObject o;
  EXPECT_EQ(nullptr, o.GetSelectedEvent());
  EXPECT_EQ(nullptr, o.GetSelectedEvents());
  EXPECT_EQ(nullptr, o.GetSelectedTask());
  EXPECT_EQ(nullptr, o.GetSelectedTasks());
  EXPECT_EQ(nullptr, o.GetSelectedEventRect());
  EXPECT_EQ(nullptr, o.GetSelectedABEntries());
  const int answers[] = {o.IsAddressBookObject(), o.IsGroupObject(), o.IsIntrayObject(), o.IsTaskObject(),
                         o.IsMultipleSelection(), o.CanCompleted(),  o.CanBookmark(),     o.CanRemoveBookmark(),
                         o.CanGoToNextBookmark(), o.IsCompleted(),   o.IsUncompleted(),   o.IsRepetitiveEvent(),
                         o.IsEventHoliday(),      o.IsNormalEvent(), o.CanCopy(),         o.CanCut(),
                         o.CanDelete(),           o.CanDuplicate(),  o.CanOpen(),         o.CanPrint(),
                         o.CanReschedule(),       o.CanFind()};
  for (int a : answers)
    EXPECT_EQ(0, a);
  unsigned long start = 5, end = 6;
  VRX_String text("kept");
  VRX_XItemMap items;
  o.GetEventParameters(start, end, text, items);
  EXPECT_EQ(5ul, start);
  EXPECT_EQ(6ul, end);
  EXPECT_STREQ("kept", text.GetText());
  o.QuickReplySelection(1, 1);   // no event: nothing
  o.CmdCopy();
  o.CmdCut();
  EXPECT_TRUE(clip.calls.empty());
}

/* Permission flags as a derived object sets them. */
struct FlagCase {
  const char *name;
  int del, open;
  int cut, copy;
};
const FlagCase kFlags[] = {
    {"DeleteOnly", 1, 0, 1, 0},
    {"OpenOnly", 0, 1, 0, 1},
    {"Both", 1, 1, 1, 1},
};

class AgendaFlagTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(AgendaFlagTest, CopyFollowsOpenAndCutFollowsDelete)
{
  CAgendaObject o;
  o.mCanDelete = GetParam().del;
  o.mCanOpen = GetParam().open;
  EXPECT_EQ(GetParam().cut, o.CanCut());
  EXPECT_EQ(GetParam().copy, o.CanCopy());
}

INSTANTIATE_TEST_SUITE_P(Permissions, AgendaFlagTest, ::testing::ValuesIn(kFlags),
                         [](const ::testing::TestParamInfo<FlagCase> &i) { return i.param.name; });

/* An address-book list holding two entries, and a task list. */
struct EntryList : CAgendaObject {
  std::vector<std::string> &log;
  explicit EntryList(std::vector<std::string> &l) : log(l) {}
  VRX_TArray<OVIAPI_xFHId> *GetSelectedABEntries() override
  {
    auto *a = new VRX_TArray<OVIAPI_xFHId>;
    OVIAPI_xFHId id = {12, 0, 1, 1};
    a->Add(id);
    a->Add(id);
    return a;
  }
  void CmdDelete() override { log.push_back("delete cut=" + std::to_string(mCutFlag)); }
};

struct TaskList : CAgendaObject {
  VRX_TArray<VRX_Task *> *GetSelectedTasks() override
  {
    auto *a = new VRX_TArray<VRX_Task *>;
    a->Add(nullptr);
    return a;
  }
  VRX_TArray<OVIAPI_xFHId> *GetSelectedABEntries() override { return new VRX_TArray<OVIAPI_xFHId>; }
};

TEST_F(AgendaClipboardTest, CutCopiesThenClearsTheFlagThenDeletes)
{
  std::vector<std::string> log;
  EntryList list(log);
  list.mCutFlag = 7;
  list.CmdCut();
  EXPECT_EQ(std::vector<std::string>{"entries2"}, clip.calls);
  EXPECT_EQ(std::vector<std::string>{"delete cut=0"}, log);
}

TEST_F(AgendaClipboardTest, OnlyTheFirstSelectionThatAppliesIsCopied)
{
  TaskList tasks;
  tasks.CmdCopy();   // both arrays are released, only the tasks copied
  EXPECT_EQ(std::vector<std::string>{"tasks1"}, clip.calls);
}

}  // namespace
}  // namespace agenda_object_tests

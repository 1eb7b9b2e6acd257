/* Drag and drop without a display: the drag style of the modifier keys,
** the block modes, the drag array, the target a site takes, what a site
** does with dropped data, the record the source writes and the site reads,
** and the kinds of clipboard text. */
#include <gtest/gtest.h>

// The record headers first: Xlib defines Status as a macro.
#include "CDrop.h"
#include "VRX_VCardExchange.h"

#include <X11/X.h>
#include <X11/Xatom.h>

#include <string>
#include <vector>

#include "CDrag.h"
#include "VRX_AppHooks.h"
#include "VRX_ClipText.h"
#include "VRX_Stream.h"
#include "VRX_Task.h"
#include "dbtest.h"

namespace {

Widget FakeWidget(long n) { return reinterpret_cast<Widget>(n); }

/* A site importing the atoms it is given; records what reaches it. */
struct Site : CDrop {
  std::vector<Atom> imports;
  std::vector<VRX_DRAG_OBJECT> transferred;
  int resets = 0;
  int GetImportList(Widget, Atom *targets) override
  {
    for (size_t i = 0; i < imports.size(); i++) targets[i] = imports[i];
    return (int)imports.size();
  }
  bool DropAfterHelp(Widget, Atom) override { return false; }
  void TransferProc(VRX_DragObject *object) override { transferred.push_back(object->GetKind()); }
  void ResetGUIAfterDrop() override { resets++; }
};

/* The client of the records: every host and node is its own, nothing cached. */
struct Client : VRX_DragContext {
  U32 HostCheck() override { return 1; }
  U16 CurrentNodeId() override { return 2; }
  VRX_Event *FindEvent(const OVIAPI_xEvInstAttId &) override { return nullptr; }
  VRX_Task *FindTask(const OVIAPI_xTaskId &id) override { return id.TaskId == 42 ? &task : nullptr; }
  VRX_Task task;
};

TEST(DragStyle, ModifierKeysGiveTheStyle)
{
  const struct {
    unsigned state;
    int style;
  } rows[] = {{0, 1}, {ControlMask, 1}, {ShiftMask, 2}, {ShiftMask | ControlMask, 3}, {Mod1Mask, 1},
              {ShiftMask | Mod1Mask, 2}, {Button2Mask | ControlMask, 1}};
  for (const auto &row : rows) EXPECT_EQ(CDrag::StyleFromState(row.state), row.style) << row.state;
}

TEST(DragBlock, TheBlockModesApplyOnlyDuringTheClientsOwnDrag)
{
  Widget source = FakeWidget(0x100), other = FakeWidget(0x200);
  const struct {
    int mode;
    bool source, other;
  } rows[] = {{0, false, false}, {1, true, true}, {2, true, false}, {3, false, true}, {4, false, false}};
  for (const auto &row : rows) {
    CDrag::mBlockInternalDrag = row.mode;
    CDrag::mDragSourceWidget = nullptr;
    EXPECT_FALSE(CDrag::IsDropBlockedByApp(source)) << row.mode;   // another program's drag
    CDrag::mDragSourceWidget = source;
    EXPECT_EQ(CDrag::IsDropBlockedByApp(source), row.source) << row.mode;
    EXPECT_EQ(CDrag::IsDropBlockedByApp(other), row.other) << row.mode;
  }
  CDrag::mBlockInternalDrag = 0;
  CDrag::mDragSourceWidget = nullptr;
}

TEST(DragTarget, ASiteTakesTheFirstOfferedTargetItImports)
{
  Site site;
  const Atom item = 500, selection = 501, string = XA_STRING, vcal = 502;
  const Atom offered[] = {item, selection, string};
  site.imports = {selection};
  EXPECT_EQ(site.GetTargetIndex(nullptr, offered, 3), 1);
  site.imports = {string, selection};   // the source's order counts, not the site's
  EXPECT_EQ(site.GetTargetIndex(nullptr, offered, 3), 1);
  site.imports = {vcal};
  EXPECT_EQ(site.GetTargetIndex(nullptr, offered, 3), -1);
  site.imports = {string};
  EXPECT_EQ(site.GetTargetIndex(nullptr, offered, 3), 2);
  // While the running drag blocks every site, none is taken.
  CDrag::mDragSourceWidget = FakeWidget(0x100);
  CDrag::mBlockInternalDrag = 1;
  EXPECT_EQ(site.GetTargetIndex(FakeWidget(0x300), offered, 3), -1);
  CDrag::mBlockInternalDrag = 0;
  CDrag::mDragSourceWidget = nullptr;
}

TEST(DropPeer, ADragOfAnotherHvcalOffersTheNodesSelectionWhileNoneOfOursRuns)
{
  const Atom item = 500, selection = 501, otherNode = 503, vcal = 502;
  const Atom hvcal[] = {XA_STRING, selection, item};   // as another process sees them, by atom
  const Atom otherHvcal[] = {XA_STRING, otherNode, item};
  const Atom plugin[] = {XA_STRING, vcal};
  const struct {
    const Atom *exports;
    unsigned count;
    bool ownDrag, peer;
  } rows[] = {{hvcal, 3, false, true},   {hvcal, 3, true, false},  {otherHvcal, 3, false, false},
              {plugin, 2, false, false}, {nullptr, 0, false, false}, {hvcal, 0, false, false}};
  int i = 0;
  for (const auto &row : rows) EXPECT_EQ(CDrop::IsDragOfPeer(row.exports, row.count, selection, row.ownDrag), row.peer) << i++;
}

TEST(DropData, TheActionFollowsTheTypeTheTextAndTheSitesImports)
{
  const std::string cal = "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nEND:VCALENDAR\r\n";
  const std::string plain = "just some words\n";
  const std::string card = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Adams;Amy\r\nEND:VCARD\r\n";
  VRX_VCardExchange::Install();
  const struct {
    const char *name;
    bool vcal, vcard, string;
    std::string data;
    bool importsVCal, importsVCard;
    CDrop::EAction action;
  } rows[] = {
      {"VCAL anywhere", true, false, false, plain, false, false, CDrop::eImportCalendar},
      {"VCARD anywhere", false, true, false, plain, false, false, CDrop::eImportCard},
      {"calendar text where VCAL is taken", false, false, true, cal, true, false, CDrop::eImportCalendar},
      {"calendar text where it is not", false, false, true, cal, false, true, CDrop::eUnusableText},
      {"plain text", false, false, true, plain, true, true, CDrop::eUnusableText},
      {"another type is the record", false, false, false, plain, false, false, CDrop::eDragRecord},
      {"no data", false, false, true, "", true, false, CDrop::eNothing},
      // A contact from the address book dropped on an agenda day.
      {"card text where only VCAL is taken", false, false, true, card, true, false, CDrop::eUnusableText},
      {"card text where VCARD is taken", false, false, true, card, false, true, CDrop::eImportCard},
  };
  for (const auto &row : rows)
    EXPECT_EQ(CDrop::ActionFor(row.vcal, row.vcard, row.string, row.data.c_str(), row.data.size(),
                               row.importsVCal, row.importsVCard),
              row.action)
        << row.name;
  EXPECT_STREQ(CDrop::UnusableTextMessage(false, false), "This data is not in a format supported by the application.");
  EXPECT_STREQ(CDrop::UnusableTextMessage(true, false), "This is not valid calendaring data.");
  EXPECT_STREQ(CDrop::UnusableTextMessage(true, true), "This is not valid address book data.");
}

class RecordTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    VRX_DragContext::Set(&client);
    client.task.mTask.xTaskId = {42, 2};
    client.task.AddReference();
  }
  void TearDown() override
  {
    EXPECT_EQ(client.task.mRefCount, 1);
    client.task.mRefCount = 0;   // the cache's own, given up with the client
    VRX_DragContext::Set(nullptr);
    VRX_SetAppHooks(nullptr);
  }
  CountingHooks hooks;
  Client client;
};

TEST_F(RecordTest, TheSourcesRecordIsACountByteAndItsObjectsAndTheSiteReadsEachOne)
{
  dragArray *array = CDrag::CreateDragArray();
  ASSERT_NE(array, nullptr);
  EXPECT_FALSE(CDrag::AddItemToDragArray(array, nullptr));
  VRX_DragObject loose;
  EXPECT_FALSE(CDrag::AddItemToDragArray(nullptr, &loose));
  ASSERT_TRUE(CDrag::AddItemToDragArray(array, new VRX_DragObject(&client.task)));
  ASSERT_TRUE(CDrag::AddItemToDragArray(array, new VRX_DragObject()));
  ASSERT_TRUE(CDrag::AddItemToDragArray(array, new VRX_DragObject(&client.task)));
  EXPECT_EQ(client.task.mRefCount, 3);
  const std::string record = CDrag::RecordOf(*array);
  // 1 + 14 + 8 + 14 bytes: host check 1, node 2, then the kind and payload.
  const std::string task = std::string("\x00\x00\x00\x01\x00\x02\x00\x08\x00\x00\x00\x2a\x00\x02", 14);
  EXPECT_EQ(record, std::string("\x03", 1) + task + std::string("\x00\x00\x00\x01\x00\x02\x00\x00", 8) + task);
  CDrag::DestroyDragArray(array);
  EXPECT_EQ(client.task.mRefCount, 1);

  Site site;
  site.ReceiveRecord(record.data(), record.size());
  EXPECT_EQ(site.transferred, (std::vector<VRX_DRAG_OBJECT>{DRAG_TASK, DRAG_NONE, DRAG_TASK}));
  EXPECT_EQ(site.resets, 1);
  // A count of 0 only resets the site; a count past the data gives empty objects.
  Site empty;
  empty.ReceiveRecord("\x00", 1);
  EXPECT_TRUE(empty.transferred.empty());
  EXPECT_EQ(empty.resets, 1);
  Site short_;
  short_.ReceiveRecord("\x02", 1);
  EXPECT_EQ(short_.transferred, (std::vector<VRX_DRAG_OBJECT>{DRAG_NONE, DRAG_NONE}));
  EXPECT_EQ(hooks.errors, 0);
}

TEST_F(RecordTest, ADragOfMoreThan255ObjectsSendsTheFirst255)
{
  dragArray *array = CDrag::CreateDragArray();
  for (int i = 0; i < 300; i++) ASSERT_TRUE(CDrag::AddItemToDragArray(array, new VRX_DragObject()));
  const std::string record = CDrag::RecordOf(*array);
  EXPECT_EQ((unsigned char)record[0], 255);
  EXPECT_EQ(record.size(), 1u + 255u * 8u);
  CDrag::DestroyDragArray(array);
}

TEST(ClipText, AnyTextIsTextAndCalendarTextNeedsItsOpeningLine)
{
  const std::string whole = "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nEND:VCALENDAR\r\n";
  const std::string opening = "BEGIN:VCALENDAR\r\nVERSION:1.0\r\n";
  const std::string other = "hello from another program\n";
  for (const std::string *t : {&whole, &opening, &other})
    EXPECT_TRUE(VRX_ClipText::IsKind(t->c_str(), t->size() + 1, CLIP_TEXT));
  EXPECT_TRUE(VRX_ClipText::IsKind(whole.c_str(), whole.size() + 1, CLIP_VCAL));
  // a calendar cut off before its END line, as in a file: its whole entries are pasted
  EXPECT_TRUE(VRX_ClipText::IsKind(opening.c_str(), opening.size() + 1, CLIP_VCAL));
  EXPECT_FALSE(VRX_ClipText::IsKind(other.c_str(), other.size() + 1, CLIP_VCAL));
  EXPECT_FALSE(VRX_ClipText::IsKind(whole.c_str(), whole.size() + 1, 7));
  EXPECT_FALSE(VRX_ClipText::IsKind(nullptr, 0, CLIP_TEXT));
}

}  // namespace

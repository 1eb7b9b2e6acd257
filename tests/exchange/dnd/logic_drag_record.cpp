/* The internal drag record: its bytes written out here from the record's
** layout, reading back through a fake client (host check, node, item
** cache), the objects' references and equality. */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "VRX_AppHooks.h"
#include "VRX_DragObject.h"
#include "VRX_Event.h"
#include "VRX_Stream.h"
#include "VRX_Task.h"
#include "dbtest.h"
#include "morvane/cksum.h"

namespace {

const char kHost[] = "calhost";
const U16 kNode = 12;

/* The client: its connection and a cache of one event and one task. */
struct FakeClient : VRX_DragContext {
  std::string host = kHost;
  U16 node = kNode;
  std::map<U32, VRX_Event *> events;   // by event id
  std::map<U32, VRX_Task *> tasks;     // by task id
  U32 HostCheck() override { return HostCheckOf(host.c_str()); }
  U16 CurrentNodeId() override { return node; }
  VRX_Event *FindEvent(const OVIAPI_xEvInstAttId &id) override
  {
    auto it = events.find(id.xEvInstId.xEventId.EventId);
    if (it == events.end()) return nullptr;
    OVIAPI_xEvInstAttId own;
    it->second->Get(&own);
    const bool same = own.xEvInstId.InstId == id.xEvInstId.InstId && own.xItemId.ItemId == id.xItemId.ItemId &&
                      own.xItemId.NodeId == id.xItemId.NodeId;
    return same ? it->second : nullptr;
  }
  VRX_Task *FindTask(const OVIAPI_xTaskId &id) override
  {
    auto it = tasks.find(id.TaskId);
    return it == tasks.end() || it->second->mTask.xTaskId.NodeId != id.NodeId ? nullptr : it->second;
  }
};

std::string Be32(U32 v)
{
  return std::string{(char)(v >> 24), (char)(v >> 16), (char)(v >> 8), (char)v};
}
std::string Be16(U16 v) { return std::string{(char)(v >> 8), (char)v}; }
std::string Hex(const std::string &bytes)
{
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

class DragRecordTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    VRX_DragContext::Set(&client);
    event = new VRX_Event;
    event->Initialize(new VRX_EVENT, new VRX_EVENTINSTANCE, new VRX_EVENTATTEND);
    OVIAPI_xEvInstAttId id = {};
    id.xEvInstId.xEventId.EventId = 0x01020304;
    id.xEvInstId.xEventId.NodeId = kNode;
    id.xEvInstId.InstId = 5;
    id.xItemId.ItemId = 300;
    id.xItemId.NodeId = kNode;
    event->GetAttendanceHolder()->mAttendance.xEvInstAttId = id;
    event->AddReferences(kRefCache);   // the cache's own
    client.events[id.xEvInstId.xEventId.EventId] = event;
    task = new VRX_Task;
    task->mTask.xTaskId.TaskId = 42;
    task->mTask.xTaskId.NodeId = kNode;
    task->AddReference();   // the cache's own
    client.tasks[42] = task;
  }
  void TearDown() override
  {
    EXPECT_EQ(event->GetReferences(kRefDrag), 0);
    EXPECT_EQ(task->mRefCount, 1);
    event->DeleteReferences(kRefCache);
    task->DeleteReference();
    VRX_DragContext::Set(nullptr);
    VRX_SetAppHooks(nullptr);
  }
  std::string Write(const VRX_DragObject &object)
  {
    VRX_OutStrStream out(1);
    out << object;
    return std::string(out.GetBuffer() ? out.GetBuffer() : "", out.GetPosition());
  }
  std::string Header(U16 kind) { return Be32(VRX_DragContext::HostCheckOf(kHost)) + Be16(kNode) + Be16(kind); }
  std::string TaskRecord() { return Header(8) + Be32(42) + Be16(kNode); }

  CountingHooks hooks;
  FakeClient client;
  VRX_Event *event = nullptr;
  VRX_Task *task = nullptr;
};

TEST_F(DragRecordTest, ObjectRecordsAreTheLayoutsBytes)
{
  // The host check is the checksum of the host name from the shared seed.
  EXPECT_EQ(VRX_DragContext::HostCheckOf(kHost), MV_CksumArray32(0x48564447, kHost, 7));
  EXPECT_NE(VRX_DragContext::HostCheckOf(kHost), VRX_DragContext::HostCheckOf("otherhost"));
  const std::string check = Be32(VRX_DragContext::HostCheckOf(kHost));

  VRX_DragObject attendance(event, DRAG_ATTENDANCE);
  const std::string a = Write(attendance);
  EXPECT_EQ(Hex(a), Hex(check + std::string("\x00\x0c\x00\x03", 4) +
                        std::string("\x01\x02\x03\x04\x00\x0c\x00\x05\x01\x2c\x00\x0c", 12)));
  EXPECT_EQ(a.size(), 20u);

  VRX_DragObject taskObject(task);
  const std::string t = Write(taskObject);
  EXPECT_EQ(Hex(t), Hex(check + std::string("\x00\x0c\x00\x08\x00\x00\x00\x2a\x00\x0c", 10)));
  EXPECT_EQ(t.size(), 14u);

  VRX_DragObject none;
  EXPECT_EQ(Hex(Write(none)), Hex(check + std::string("\x00\x0c\x00\x00", 4)));

  OVIAPI_xFHId entry = {};
  entry.NodeId = kNode;
  entry.HolderNumber = 7;
  entry.HolderSerial = 9;
  VRX_DragObject card(entry);
  const std::string c = Write(card);
  EXPECT_EQ(Hex(c), Hex(check + std::string("\x00\x0c\x00\x0a\x00\x0c\x00\x00\x00\x07\x00\x00\x00\x09", 14)));

  const struct {
    int kind;
    unsigned size;
  } sizes[] = {{0, 8}, {1, 20}, {2, 20}, {3, 20}, {4, 20}, {5, 20}, {6, 20}, {7, 20}, {8, 14}, {9, 14}, {10, 18},
               {11, 8}, {200, 8}};
  for (const auto &row : sizes) EXPECT_EQ(VRX_DragObject::RecordSize(row.kind), row.size) << row.kind;
}

TEST_F(DragRecordTest, EachEventKindReadsBackAsTheSameCachedOccurrence)
{
  for (int kind = DRAG_EVENT; kind <= DRAG_INTRAY_SENTOUT; kind++) {
    VRX_DragObject sent(event, (VRX_DRAG_OBJECT)kind);
    const std::string bytes = Write(sent);
    VRX_InStrStream in(bytes.data(), bytes.size(), 1, 0);
    VRX_DragObject got;
    in >> got;
    EXPECT_EQ(got.GetKind(), kind);
    EXPECT_EQ(got.GetEventAny(), event);
    EXPECT_TRUE(got.IsReferenced());
    // The sender's and the receiver's own references.
    EXPECT_EQ(event->GetReferences(kRefDrag), 2);
    EXPECT_EQ(in.GetPosition(), bytes.size());
  }
  VRX_DragObject sent(task);
  const std::string bytes = Write(sent);
  VRX_InStrStream in(bytes.data(), bytes.size(), 1, 0);
  VRX_DragObject got;
  in >> got;
  EXPECT_EQ(got.GetTask(), task);
  EXPECT_EQ(task->mRefCount, 3);
}

TEST_F(DragRecordTest, ForeignOrUnresolvedObjectsReadEmptyAndTheNextOneStillReads)
{
  const std::string otherHost =
      Be32(VRX_DragContext::HostCheckOf("otherhost")) + Be16(kNode) + Be16(3) + std::string(12, '\x01');
  const std::string otherNode =
      Be32(VRX_DragContext::HostCheckOf(kHost)) + Be16(13) + Be16(8) + Be32(42) + Be16(kNode);
  const std::string card = Header(10) + Be16(kNode) + Be32(7) + Be32(9);
  const std::string unknownKind = Header(99);
  const std::string notCached = Header(1) + Be32(77) + Be16(kNode) + Be16(5) + Be16(300) + Be16(kNode);
  const std::string noTask = Header(8) + Be32(43) + Be16(kNode);
  const struct {
    const char *name;
    std::string first;
  } cases[] = {{"another host", otherHost}, {"another node", otherNode}, {"an entry identifier", card},
               {"a kind not known", unknownKind}, {"an occurrence not cached", notCached},
               {"a task not cached", noTask}};
  for (const auto &c : cases) {
    const std::string bytes = c.first + TaskRecord();
    VRX_InStrStream in(bytes.data(), bytes.size(), 1, 0);
    VRX_DragObject first, second;
    in >> first >> second;
    EXPECT_EQ(first.GetKind(), DRAG_NONE) << c.name;
    EXPECT_EQ(first.GetEventAny(), nullptr) << c.name;
    EXPECT_EQ(second.GetTask(), task) << c.name;
    EXPECT_EQ(in.GetPosition(), bytes.size()) << c.name;
  }
  EXPECT_EQ(hooks.errors, 0);
}

TEST_F(DragRecordTest, TruncatedRecordsReadEmpty)
{
  const std::string whole = Write(VRX_DragObject(event, DRAG_EVENT));
  for (size_t n = 0; n < whole.size(); n++) {
    VRX_InStrStream in(whole.data(), n, 1, 0);
    VRX_DragObject got;
    in >> got;
    EXPECT_EQ(got.GetEventAny(), nullptr) << n;
  }
}

TEST_F(DragRecordTest, EqualityFollowsTheNamedOccurrenceOrTask)
{
  VRX_DragObject asEvent(event, DRAG_EVENT), asNew(event, DRAG_INTRAY_NEW), asTask(task), none, none2;
  OVIAPI_xFHId id = {kNode, 0, 7, 9};
  VRX_DragObject card(id), card2(id);
  EXPECT_TRUE(asEvent == asNew);
  EXPECT_TRUE(asNew == asEvent);
  EXPECT_TRUE(none == none2);
  EXPECT_TRUE(asTask == VRX_DragObject(task));
  EXPECT_TRUE(none != asTask);
  EXPECT_TRUE(asTask != none);
  EXPECT_TRUE(asEvent != asTask);
  EXPECT_FALSE(card == card2);
  EXPECT_EQ(asNew.GetEvent(), nullptr);
  EXPECT_EQ(asEvent.GetEvent(), event);
  EXPECT_EQ(asNew.GetEventAny(), event);
  EXPECT_EQ(VRX_DragObject(event, DRAG_INSTANCE).GetInstance(), event);
  EXPECT_EQ(VRX_DragObject(event, DRAG_ATTENDANCE).GetAttendee(), event);
  EXPECT_EQ(card.GetXFHID().HolderSerial, 9u);
}

TEST_F(DragRecordTest, ReferencesAreTakenByEachCopyAndDroppedOnce)
{
  {
    VRX_DragObject a(event, DRAG_EVENT);
    VRX_DragObject b(a);
    EXPECT_EQ(event->GetReferences(kRefDrag), 2);
    VRX_DragObject c(task);
    c = a;
    EXPECT_EQ(event->GetReferences(kRefDrag), 3);
    EXPECT_EQ(task->mRefCount, 1);
    a.Forget();
    a.Forget();
    EXPECT_EQ(event->GetReferences(kRefDrag), 2);
    EXPECT_EQ(a.GetEventAny(), event);   // still names it
  }
  EXPECT_EQ(event->GetReferences(kRefDrag), 0);
}

}  // namespace

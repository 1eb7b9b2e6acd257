/* The internal drag record another client hands over in a drop: the count
** byte, then each object record read against a client whose host name is
** empty (its check is the seed, 48 56 44 47) on node 12, with one cached
** occurrence (event 0x01020304 on node 12, instance 5, attendee 300 on 12)
** and one cached task (42 on 12); a kind-9 fetch fails on odd holder
** numbers. Each object read is written again and must read back the same. */
#include <stdint.h>
#include <string.h>

#include <string>

#include "VRX_DragObject.h"
#include "VRX_Event.h"
#include "VRX_Stream.h"
#include "VRX_Task.h"
#include "oviabook.h"

namespace {

struct Client : VRX_DragContext {
  VRX_Event *event = nullptr;
  VRX_Task task;
  Client()
  {
    event = new VRX_Event;
    event->Initialize(new VRX_EVENT, new VRX_EVENTINSTANCE, new VRX_EVENTATTEND);
    OVIAPI_xEvInstAttId &id = event->GetAttendanceHolder()->mAttendance.xEvInstAttId;
    id.xEvInstId.xEventId.EventId = 0x01020304;
    id.xEvInstId.xEventId.NodeId = 12;
    id.xEvInstId.InstId = 5;
    id.xItemId.ItemId = 300;
    id.xItemId.NodeId = 12;
    event->AddReferences(kRefCache);
    task.mTask.xTaskId.TaskId = 42;
    task.mTask.xTaskId.NodeId = 12;
    task.AddReference();
  }
  U32 HostCheck() override { return HostCheckOf(""); }
  U16 CurrentNodeId() override { return 12; }
  VRX_Event *FindEvent(const OVIAPI_xEvInstAttId &id) override
  {
    OVIAPI_xEvInstAttId own;
    event->Get(&own);
    const bool same = own.xEvInstId.xEventId.EventId == id.xEvInstId.xEventId.EventId &&
                      own.xEvInstId.xEventId.NodeId == id.xEvInstId.xEventId.NodeId &&
                      own.xEvInstId.InstId == id.xEvInstId.InstId && own.xItemId.ItemId == id.xItemId.ItemId &&
                      own.xItemId.NodeId == id.xItemId.NodeId;
    return same ? event : nullptr;
  }
  VRX_Task *FindTask(const OVIAPI_xTaskId &id) override
  {
    return id.TaskId == 42 && id.NodeId == 12 ? &task : nullptr;
  }
  bool FetchABEntry(const OVIAPI_xFHId &id, OVIAPI_AddressBookEntry &entry) override
  {
    if (id.HolderNumber & 1) return false;
    entry.xFHId = id;
    return true;
  }
};

Client &TheClient()
{
  static Client *client = [] {
    Client *c = new Client;
    VRX_DragContext::Set(c);
    return c;
  }();
  return *client;
}

void Check(bool ok)
{
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  Client &client = TheClient();
  if (size == 0) return 0;
  VRX_InStrStream in(data + 1, (unsigned long)(size - 1), 1, 0);
  VRX_DragObject object;
  for (unsigned i = 0; i < data[0]; i++) {
    in >> object;
    Check(in.GetPosition() <= size - 1);
    Check(object.GetKind() == DRAG_NONE || object.GetEventAny() == client.event || object.GetTask() == &client.task ||
          object.GetABRecord() != nullptr);
    VRX_OutStrStream out(1);
    out << object;
    Check(out.GetPosition() == VRX_DragObject::RecordSize(object.GetKind()));
    VRX_InStrStream again(out.GetBuffer(), out.GetPosition(), 1, 0);
    VRX_DragObject copy;
    again >> copy;
    Check(copy.GetKind() == object.GetKind() || object.GetKind() == DRAG_ABENTRYID);
    Check(copy == object || object.GetKind() >= DRAG_ABRECORD);
  }
  object.Cleanup();
  Check(client.event->GetReferences(kRefDrag) == 0);
  Check(client.task.mRefCount == 1);
  return 0;
}

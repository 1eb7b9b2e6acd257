/* The dragged object, its references and its record in the drag data. */
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"

#include "VRX_DragObject.h"

#include <cstring>

#include "VRX_Except.h"
#include "VRX_Stream.h"
#include "morvane/cksum.h"
#include "oviabook.h"

namespace {
const char kModule[] = "VRX_DragObject";
const U32 kHostSeed = 0x48564447;   // shared by every writer and reader
const int kHeaderBytes = 8;
const int kServiceSilent = 104964;

VRX_DragContext sDefaultContext;
VRX_DragContext *sContext = nullptr;

U16 Get16(VRX_InStream &in)
{
  unsigned short v = 0;
  in >> v;
  return v;
}

U32 Get32(VRX_InStream &in)
{
  unsigned int v = 0;
  in >> v;
  return v;
}

void Skip(VRX_InStream &in, unsigned n)
{
  char bytes[16];
  while (n > 0) {
    const unsigned chunk = n < sizeof bytes ? n : (unsigned)sizeof bytes;
    if (in.Read(bytes, chunk) != chunk) return;
    n -= chunk;
  }
}
}  // namespace

// ---- the context ----

VRX_DragContext::~VRX_DragContext() {}

U32 VRX_DragContext::HostCheckOf(const char *host)
{
  return MV_CksumArray32(kHostSeed, host ? host : "", host ? (U32)std::strlen(host) : 0);
}

U32 VRX_DragContext::HostCheck()
{
  VRX_String host, alias;
  if (VRX_Database::sDB) VRX_Database::sDB->GetHostAndNodeAlias(host, alias);
  return HostCheckOf(host.GetText());
}

U16 VRX_DragContext::CurrentNodeId() { return VRX_Database::sDB ? VRX_Database::sDB->GetCurrentNodeId() : 0; }

VRX_Event *VRX_DragContext::FindEvent(const OVIAPI_xEvInstAttId &id)
{
  VRX_SharedData *cache = VRX_Database::sDB ? VRX_Database::sDB->GetSharedData() : nullptr;
  VRX_Event *event = nullptr;
  OVIAPI_xEvInstAttId key = id;
  if (!cache || cache->Get(&event, &key) != MV_OK) return nullptr;
  return event;
}

VRX_Task *VRX_DragContext::FindTask(const OVIAPI_xTaskId &id)
{
  VRX_SharedData *cache = VRX_Database::sDB ? VRX_Database::sDB->GetSharedData() : nullptr;
  VRX_Task *task = nullptr;
  OVIAPI_xTaskId key = id;
  if (!cache || cache->Get(&task, &key) != MV_OK) return nullptr;
  return task;
}

bool VRX_DragContext::FetchABEntry(const OVIAPI_xFHId &id, OVIAPI_AddressBookEntry &entry)
{
  if (!VRX_Database::sDB) return false;
  try {
    VRX_Database::sDB->ABEntryGetById(id, entry);
    return true;
  } catch (int thrown) {
    if (thrown == 1003) {
      if (VRX_Except::sLastServiceError != (unsigned long)kServiceSilent)
        VRX_Except::UnexpectedServiceError(kModule, 100, VRX_Except::sLastServiceError);
    } else {
      VRX_Except::UnexpectedException(kModule, 100, thrown);
    }
    return false;
  }
}

VRX_DragContext &VRX_DragContext::Get() { return sContext ? *sContext : sDefaultContext; }
void VRX_DragContext::Set(VRX_DragContext *context) { sContext = context; }

// ---- the object ----

VRX_DragObject::VRX_DragObject()
    : mKind(DRAG_NONE), mEvent(nullptr), mTask(nullptr), mEntry(nullptr), mId(), mReferenced(0)
{
}

VRX_DragObject::VRX_DragObject(VRX_Event *event, VRX_DRAG_OBJECT kind) : VRX_DragObject()
{
  mKind = kind;
  mEvent = event;
  Init();
}

VRX_DragObject::VRX_DragObject(VRX_Task *task) : VRX_DragObject()
{
  mKind = DRAG_TASK;
  mTask = task;
  Init();
}

VRX_DragObject::VRX_DragObject(OVIAPI_AddressBookEntry *entry) : VRX_DragObject()
{
  mKind = DRAG_ABRECORD;
  mEntry = entry;
  Init();
}

VRX_DragObject::VRX_DragObject(const OVIAPI_xFHId &id) : VRX_DragObject()
{
  mKind = DRAG_ABENTRYID;
  mId = id;
  Init();
}

VRX_DragObject::VRX_DragObject(const VRX_DragObject &other) : VRX_DragObject()
{
  CopyFrom(other);
  Init();
}

VRX_DragObject &VRX_DragObject::operator=(const VRX_DragObject &other)
{
  if (this == &other) return *this;
  Cleanup();
  FreeEntry();
  CopyFrom(other);
  Init();
  return *this;
}

VRX_DragObject::~VRX_DragObject()
{
  Cleanup();
  FreeEntry();
}

void VRX_DragObject::CopyFrom(const VRX_DragObject &other)
{
  mKind = other.mKind;
  mEvent = other.mEvent;
  mTask = other.mTask;
  mId = other.mId;
  // A record is owned by its object: the copy gets its own.
  mEntry = other.mEntry ? new OVIAPI_AddressBookEntry(*other.mEntry) : nullptr;
}

void VRX_DragObject::FreeEntry()
{
  delete mEntry;
  mEntry = nullptr;
}

void VRX_DragObject::Init()
{
  if (mEvent)
    mEvent->AddReferences(kRefDrag);
  else if (mTask)
    mTask->AddReference();
  mReferenced = 1;
}

void VRX_DragObject::Cleanup()
{
  if (!mReferenced) return;
  mReferenced = 0;
  if (mEvent)
    mEvent->DeleteReferences(kRefDrag);
  else if (mTask)
    mTask->DeleteReference();
}

unsigned VRX_DragObject::RecordSize(int kind)
{
  if (kind >= DRAG_EVENT && kind <= DRAG_INTRAY_SENTOUT) return kHeaderBytes + 12;
  if (kind == DRAG_TASK || kind == DRAG_ABRECORD) return kHeaderBytes + 6;
  if (kind == DRAG_ABENTRYID) return kHeaderBytes + 10;
  return kHeaderBytes;
}

bool operator==(const VRX_DragObject &left, const VRX_DragObject &right)
{
  if (left.IsEventKind()) return right.GetEventAny() == left.GetEventAny();
  if (left.GetKind() == DRAG_TASK) return right.GetTask() == left.GetTask();
  return left.GetKind() == DRAG_NONE && right.GetKind() == DRAG_NONE;
}

VRX_OutStream &operator<<(VRX_OutStream &out, const VRX_DragObject &object)
{
  VRX_DragContext &context = VRX_DragContext::Get();
  out << (unsigned int)context.HostCheck() << (unsigned short)context.CurrentNodeId()
      << (unsigned short)object.GetKind();
  if (VRX_Event *event = object.GetEventAny()) {
    OVIAPI_xEvInstAttId id;
    event->Get(&id);
    out << (unsigned int)id.xEvInstId.xEventId.EventId << (unsigned short)id.xEvInstId.xEventId.NodeId
        << (unsigned short)id.xEvInstId.InstId << (unsigned short)id.xItemId.ItemId
        << (unsigned short)id.xItemId.NodeId;
  } else if (object.IsEventKind()) {
    out << 0u << (unsigned short)0 << (unsigned short)0 << (unsigned short)0 << (unsigned short)0;
  } else if (object.GetKind() == DRAG_TASK) {
    OVIAPI_xTaskId id = {};
    if (VRX_Task *task = object.GetTask()) task->Get(&id);
    out << (unsigned int)id.TaskId << (unsigned short)id.NodeId;
  } else if (object.GetKind() == DRAG_ABRECORD) {
    OVIAPI_xFHId id = {};
    if (OVIAPI_AddressBookEntry *entry = object.GetABRecord()) id = entry->xFHId;
    out << (unsigned int)id.HolderNumber << (unsigned short)id.NodeId;
  } else if (object.GetKind() == DRAG_ABENTRYID) {
    OVIAPI_xFHId id = const_cast<VRX_DragObject &>(object).GetXFHID();
    out << (unsigned short)id.NodeId << (unsigned int)id.HolderNumber << (unsigned int)id.HolderSerial;
  }
  return out;
}

VRX_InStream &operator>>(VRX_InStream &in, VRX_DragObject &object)
{
  object.Cleanup();
  object.FreeEntry();
  object.mKind = DRAG_NONE;
  object.mEvent = nullptr;
  object.mTask = nullptr;
  object.mId = OVIAPI_xFHId();

  const U32 check = Get32(in);
  const U16 node = Get16(in);
  const U16 kind = Get16(in);
  const unsigned payload = VRX_DragObject::RecordSize(kind) - kHeaderBytes;

  VRX_DragContext &context = VRX_DragContext::Get();
  // Another host or node: the payload is skipped so the next object reads.
  if (check != context.HostCheck() || node != context.CurrentNodeId()) {
    Skip(in, payload);
    return in;
  }
  if (kind >= DRAG_EVENT && kind <= DRAG_INTRAY_SENTOUT) {
    OVIAPI_xEvInstAttId id = {};
    id.xEvInstId.xEventId.EventId = Get32(in);
    id.xEvInstId.xEventId.NodeId = Get16(in);
    id.xEvInstId.InstId = Get16(in);
    id.xItemId.ItemId = Get16(in);
    id.xItemId.NodeId = Get16(in);
    if (VRX_Event *event = context.FindEvent(id)) {
      object.mKind = (VRX_DRAG_OBJECT)kind;
      object.mEvent = event;
    }
  } else if (kind == DRAG_TASK) {
    OVIAPI_xTaskId id = {};
    id.TaskId = Get32(in);
    id.NodeId = Get16(in);
    if (VRX_Task *task = context.FindTask(id)) {
      object.mKind = DRAG_TASK;
      object.mTask = task;
    }
  } else if (kind == DRAG_ABRECORD) {
    OVIAPI_xFHId id = {};
    id.HolderNumber = Get32(in);
    id.NodeId = Get16(in);
    // The record names only the holder number; the serial is not sent.
    OVIAPI_AddressBookEntry *entry = new OVIAPI_AddressBookEntry();
    if (context.FetchABEntry(id, *entry)) {
      object.mKind = DRAG_ABRECORD;
      object.mEntry = entry;
    } else {
      delete entry;
    }
  } else {
    // Entry identifiers travel as vCard text: skipped, like unknown kinds.
    Skip(in, payload);
  }
  object.Init();
  return in;
}

/* VRX_DragObject: one object dragged or dropped inside the client (a cached
** occurrence seen as one of the event kinds, a cached task, an address-book
** entry record or entry identifier), holding a counted reference on the
** cached event or task while its flag is set.
**
** The internal drag record (selection data of format 8): one count byte,
** then that many object records, every number most significant byte first:
**   host check  32  checksum of the connected server host's name
**   node        16  the sender's current node id
**   kind        16  VRX_DRAG_OBJECT
**   payload         kinds 1-7: event id 32, event node 16, instance 16,
**                   attendee item 16, attendee node 16 (12 bytes);
**                   kind 8: task id 32, node 16 (6); kind 9: holder number
**                   32, node 16 (6); kind 10: node 16, holder number 32,
**                   holder serial 32 (10); any other kind nothing.
** A reader that finds another host or node, or a kind it does not resolve
** (10 included), skips the payload and leaves the object empty.
*/
#ifndef VRX_DRAGOBJECT_H
#define VRX_DRAGOBJECT_H

#include "ovitypes.h"

struct OVIAPI_AddressBookEntry;
class VRX_Event;
class VRX_Task;
class VRX_InStream;
class VRX_OutStream;

enum VRX_DRAG_OBJECT {
  DRAG_NONE = 0,
  DRAG_EVENT = 1,
  DRAG_INSTANCE = 2,
  DRAG_ATTENDANCE = 3,
  DRAG_INTRAY_NEW = 4,
  DRAG_INTRAY_ACCEPTED = 5,
  DRAG_INTRAY_REFUSED = 6,
  DRAG_INTRAY_SENTOUT = 7,
  DRAG_TASK = 8,
  DRAG_ABRECORD = 9,
  DRAG_ABENTRYID = 10
};

/* What writing and reading a record asks of the running client: the host
** check and node of its connection, and lookups in its item cache. The
** default one uses VRX_Database::sDB. */
class VRX_DragContext {
public:
  virtual ~VRX_DragContext();
  virtual U32 HostCheck();
  virtual U16 CurrentNodeId();
  /* The cached occurrence or task, or null (nothing is reported for "not
  ** found"). */
  virtual VRX_Event *FindEvent(const OVIAPI_xEvInstAttId &id);
  virtual VRX_Task *FindTask(const OVIAPI_xTaskId &id);
  /* Fetches the entry from the server; false when that failed (reported). */
  virtual bool FetchABEntry(const OVIAPI_xFHId &id, OVIAPI_AddressBookEntry &entry);

  /* The one in use (the default unless a test set another); null restores
  ** the default. */
  static VRX_DragContext &Get();
  static void Set(VRX_DragContext *context);
  /* The check of a host name, from the shared seed. */
  static U32 HostCheckOf(const char *host);
};

class VRX_DragObject {
public:
  VRX_DragObject();
  VRX_DragObject(VRX_Event *event, VRX_DRAG_OBJECT kind);
  explicit VRX_DragObject(VRX_Task *task);
  /* Takes ownership of the record. */
  explicit VRX_DragObject(OVIAPI_AddressBookEntry *entry);
  explicit VRX_DragObject(const OVIAPI_xFHId &id);
  VRX_DragObject(const VRX_DragObject &other);
  VRX_DragObject &operator=(const VRX_DragObject &other);
  ~VRX_DragObject();

  void Init();
  void Cleanup();
  /* Drops the reference, keeps what the object names. */
  void Forget() { Cleanup(); }

  VRX_DRAG_OBJECT GetKind() const { return mKind; }
  VRX_Event *GetEvent() const { return mKind == DRAG_EVENT ? mEvent : nullptr; }
  VRX_Event *GetInstance() const { return mKind == DRAG_INSTANCE ? mEvent : nullptr; }
  VRX_Event *GetAttendee() const { return mKind == DRAG_ATTENDANCE ? mEvent : nullptr; }
  VRX_Event *GetEventAny() const { return IsEventKind() ? mEvent : nullptr; }
  VRX_Task *GetTask() const { return mKind == DRAG_TASK ? mTask : nullptr; }
  OVIAPI_AddressBookEntry *GetABRecord() const { return mKind == DRAG_ABRECORD ? mEntry : nullptr; }
  OVIAPI_xFHId GetXFHID() { return mId; }
  bool IsEventKind() const { return mKind >= DRAG_EVENT && mKind <= DRAG_INTRAY_SENTOUT; }
  bool IsReferenced() const { return mReferenced != 0; }

  /* Bytes of an object record of the kind. */
  static unsigned RecordSize(int kind);

  friend VRX_InStream &operator>>(VRX_InStream &in, VRX_DragObject &object);

private:
  void CopyFrom(const VRX_DragObject &other);
  void FreeEntry();

  VRX_DRAG_OBJECT mKind;
  VRX_Event *mEvent;
  VRX_Task *mTask;
  OVIAPI_AddressBookEntry *mEntry;   // kind 9, owned by the object that read it
  OVIAPI_xFHId mId;                  // kind 10
  S32 mReferenced;
};

bool operator==(const VRX_DragObject &left, const VRX_DragObject &right);
inline bool operator!=(const VRX_DragObject &left, const VRX_DragObject &right) { return !(left == right); }
VRX_OutStream &operator<<(VRX_OutStream &out, const VRX_DragObject &object);
VRX_InStream &operator>>(VRX_InStream &in, VRX_DragObject &object);

#endif

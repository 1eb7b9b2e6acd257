/* The default services of the time grids: no editor windows, and the
** deletion of a set of instances. */
#include "VRX_AgendaServices.h"

#include <map>
#include <vector>

#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_SharedData.h"

namespace {
VRX_AgendaServices sDefaults;
VRX_AgendaServices *sServices = nullptr;

struct EventKey {
  U32 id;
  U16 node;
  bool operator<(const EventKey &o) const { return id != o.id ? id < o.id : node < o.node; }
};
}

VRX_AgendaServices::~VRX_AgendaServices() {}

bool VRX_AgendaServices::IsEventEditorOpen(const OVIAPI_xEvendId &, const OVIAPI_xItemId &, const OVIAPI_xItemId &,
                                           const OVIAPI_xItemId &)
{
  return false;
}

void VRX_AgendaServices::DeleteInstSet(VRX_Database &db, VRX_XEvInstSet &instances)
{
  // The set's instances grouped by event, in the set's order.
  std::map<EventKey, std::vector<OVIAPI_xInstanceId>> byEvent;
  std::vector<EventKey> order;
  OVIAPI_xInstanceId id;
  for (bool ok = instances.GetFirst(id); ok; ok = instances.GetNext(id)) {
    EventKey key = {id.xEventId.EventId, id.xEventId.NodeId};
    if (!byEvent.count(key))
      order.push_back(key);
    byEvent[key].push_back(id);
  }
  VRX_SharedData *cache = db.GetSharedData();
  for (const EventKey &key : order) {
    std::vector<OVIAPI_xInstanceId> &chosen = byEvent[key];
    OVIAPI_xEvendId event = chosen.front().xEventId;
    OVIAPI_Event record;
    VRX_XEvInstMap all;
    VRX_XEvAttMap attendances;
    db.LorR_EventGetById(event, &record, all, attendances);
    bool whole = true;
    OVIAPI_xInstanceId each;
    OVIAPI_EventInstance instance;
    for (bool ok = all.GetFirst(each, instance); ok && whole; ok = all.GetNext(each, instance))
      whole = instances.Contains(each);
    if (whole) {
      db.EventDelete(event);
      if (cache)
        cache->EventOpCodeUpdate(&event, 1, 0x60002);
      continue;
    }
    for (OVIAPI_xInstanceId &one : chosen) {
      db.EvInstDelete(one.xEventId, one.InstId);
      if (cache)
        cache->EventOpCodeUpdate(&one, 1, 0x40002);
    }
  }
}

bool VRX_AgendaServices::OpenEventEditor(VRX_Database &, const OVIAPI_xInstanceId *, const OVIAPI_xItemId &,
                                         const OVIAPI_xItemId &, const OVIAPI_xItemId &, S32, const VRX_String *,
                                         U16, U32, U32, VRX_XItemMap *)
{
  return false;
}

int VRX_AgendaServices::ConfirmDelete(const OVIAPI_xInstanceId &, VRX_XEvInstSet &)
{
  return -1;
}

bool VRX_AgendaServices::CanOperateOnEntry()
{
  return false;
}

void VRX_AgendaServices::OperateOnEntry(const OVIAPI_xInstanceId &, int) {}

void VRX_AgendaServices::OperateOnEntry(const OVIAPI_xInstanceId &instance, int mode, CBroadcaster *)
{
  OperateOnEntry(instance, mode);
}

void VRX_AgendaServices::OperateOnNote(const OVIAPI_xInstanceId &, int, CBroadcaster *) {}

bool VRX_AgendaServices::CanMailAttendees()
{
  return false;
}

void VRX_AgendaServices::MailAttendees(U32, U16, const OVIAPI_xEvendId &, const OVIAPI_xInstanceId *) {}

bool VRX_AgendaServices::OpenTask(const OVIAPI_xTaskId &, int)
{
  return false;
}

bool VRX_AgendaServices::CanPrintEntry()
{
  return false;
}

void VRX_AgendaServices::PrintEntry(const OVIAPI_xInstanceId &) {}

bool VRX_AgendaServices::CanPrintPages()
{
  return false;
}

void VRX_AgendaServices::PrintPages(VRX_PagesToPrint &, const VRX_String &) {}

bool VRX_AgendaServices::CanPrintAgenda()
{
  return false;
}

void VRX_AgendaServices::PrintAgenda(VRX_PagesToPrint &, const VRX_String &) {}

void VRX_MailAboutInstances(U32 action, U16 classCode, VRX_XEvInstSet &instances)
{
  OVIAPI_xInstanceId first;
  if (!instances.GetFirst(first))
    return;
  const bool one = instances.GetSize() == 1;
  VRX_GetAgendaServices().MailAttendees(action, classCode, first.xEventId, one ? &first : nullptr);
}

void VRX_SetAgendaServices(VRX_AgendaServices *services)
{
  sServices = services;
}

VRX_AgendaServices &VRX_GetAgendaServices()
{
  return sServices ? *sServices : sDefaults;
}

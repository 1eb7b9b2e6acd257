/* Invitee filters by the invitees' scheduling records. */
#include "VRX_InviteeFilter.h"

#include <vector>

#include "VRX_Database.h"
#include "VRX_SharedData.h"
#include "oviapi2.h"

namespace {
const U32 kSchedulingRecord = 6;
}

bool VRX_UnableToInviteDialog::CannotBeInvited(VRX_Database &db, const OVIAPI_xItemId &invitee,
                                               const OVIAPI_xItemId &inviter)
{
  if (ItemIdxEqual(&invitee, &inviter))
    return false;
  OVIAPI_ItemSecurity record;
  if (!db.SecurityGet(0, &invitee, &inviter, kSchedulingRecord, record)) {
    const OVIAPI_xItemId everybody = {0, 0};
    if (!db.SecurityGet(0, &invitee, &everybody, kSchedulingRecord, record))
      return false;
  }
  return (record.Field1 & 1) != 0;
}

bool VRX_UnableToInviteDialog::FilterDisallowedInvitees(VRX_Database &db, VRX_XItemMap &invitees,
                                                        VRX_XItemMap &refused, const OVIAPI_xItemId &inviter)
{
  refused.DeleteAll();
  std::vector<std::pair<OVIAPI_xItemId, OVIAPI_Item>> out;
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = invitees.GetFirst(id, item); more; more = invitees.GetNext(id, item))
    if (CannotBeInvited(db, id, inviter))
      out.push_back({id, item});
  for (auto &o : out) {
    refused.Add(o.first, o.second);
    invitees.Delete(o.first);
  }
  return !out.empty();
}

bool VRX_UnableToInviteDialog::FilterDisallowedInvitees(VRX_Database &db, VRX_XItemSet &invitees,
                                                        VRX_XItemSet &refused, const OVIAPI_xItemId &inviter)
{
  refused.DeleteAll();
  std::vector<OVIAPI_xItemId> out;
  OVIAPI_xItemId id;
  for (bool more = invitees.GetFirst(id); more; more = invitees.GetNext(id))
    if (CannotBeInvited(db, id, inviter))
      out.push_back(id);
  for (auto &o : out) {
    refused.Add(o);
    invitees.Delete(o);
  }
  return !out.empty();
}

bool VRX_UnableToInviteDialog::FilterDisallowedInvitees(VRX_Database &db, HLIST invitees, VRX_XItemMap &refused,
                                                        const OVIAPI_xItemId &inviter)
{
  refused.DeleteAll();
  std::vector<std::pair<OVIAPI_xItemId, OVIAPI_Item>> out;
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (ERRCODE rc = MV_ListGetFirst(invitees, &id, &item); rc == MV_OK; rc = MV_ListGetNext(invitees, &id, &item))
    if (CannotBeInvited(db, id, inviter))
      out.push_back({id, item});
  for (auto &o : out) {
    refused.Add(o.first, o.second);
    MV_ListDeleteFrom(invitees, &o.first, nullptr);
  }
  return !out.empty();
}

// ---- inviting as the item the user works for ----

bool VRX_UnableToInviteDialog::WorkingItem(VRX_Database &db, OVIAPI_xItemId &item)
{
  VRX_SharedData *cache = db.GetSharedData();
  return cache && cache->GetCurrentWorkingxItemId(&item, nullptr) == MV_OK;
}

bool VRX_UnableToInviteDialog::CannotBeInvited(VRX_Database &db, const OVIAPI_xItemId &invitee)
{
  OVIAPI_xItemId inviter;
  return WorkingItem(db, inviter) && CannotBeInvited(db, invitee, inviter);
}

bool VRX_UnableToInviteDialog::FilterDisallowedInvitees(VRX_Database &db, HLIST invitees, VRX_XItemMap &refused)
{
  OVIAPI_xItemId inviter;
  if (!WorkingItem(db, inviter)) {
    refused.DeleteAll();
    return false;
  }
  return FilterDisallowedInvitees(db, invitees, refused, inviter);
}

bool VRX_UnableToInviteDialog::FilterDisallowedInvitees(VRX_Database &db, VRX_XItemMap &invitees,
                                                        VRX_XItemMap &refused)
{
  OVIAPI_xItemId inviter;
  if (!WorkingItem(db, inviter)) {
    refused.DeleteAll();
    return false;
  }
  return FilterDisallowedInvitees(db, invitees, refused, inviter);
}

bool VRX_UnableToInviteDialog::FilterDisallowedInvitees(VRX_Database &db, VRX_XItemSet &invitees,
                                                        VRX_XItemSet &refused)
{
  OVIAPI_xItemId inviter;
  if (!WorkingItem(db, inviter)) {
    refused.DeleteAll();
    return false;
  }
  return FilterDisallowedInvitees(db, invitees, refused, inviter);
}

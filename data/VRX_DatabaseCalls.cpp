/* VRX_Database: one wrapper per server call. Each passes the calendar
** session, fixes the arguments the windows never choose, and turns a
** failure into the recorded failure with the call site's label and 1003. */
#include "VRX_Database.h"

#include <new>
#include <vector>
#include <string.h>

#include "VRX_Except.h"
#include "VRX_LocalOrRemote.h"
#include "VRX_MailHold.h"
#include "VRX_SharedData.h"
#include "apievent.h"
#include "apigroup.h"
#include "apiinst.h"
#include "apiitem.h"
#include "apirights.h"
#include "apiselect.h"
#include "apitask.h"
#include "apitz.h"
#include "ovicmp.h"

static const ERRCODE kNoComment1 = OVI_E_NOTALLOWED;   // 78345
static const ERRCODE kNoComment2 = 78390;

void VRX_Database::GetItemClassById(const OVIAPI_xItemId &id, U16 &itemClass)
{
  itemClass = 0;
  Check(321, mSharedData->GetItemClassById(id, itemClass));
}

void VRX_Database::MailMessagePost(HLIST recipients, const char *text, U32 *result)
{
  if (mMailHold) {
    if (result)
      *result = 0;
    Check(615, mMailHold->Keep(recipients, text));
    return;
  }
  Check(615, ::MailMessagePost(mSession, 0, "ovisen", "ovisen", recipients, text, result));
}

// ---- items and groups ----

void VRX_Database::SelectLocalItems(VRX_AutoSet &set, U32 a, U32 b, U32 &count)
{
  Check(330, ItemSelectLocals(mSession, 0, a, b, set.GetSetIdAddress(), &count));
}

void VRX_Database::SelectItemsByX400(VRX_AutoSet &set, const char *text, U32 a, U32 b, U32 &count, int &more)
{
  U8 limit = 0;
  Check(340, ItemSelectByX400(mSession, 0, text, a, b, set.GetSetIdAddress(), &count, &limit));
  more = limit ? 1 : 0;
}

void VRX_Database::SelectItemsByGroup(VRX_AutoSet &set, const OVIAPI_xGroupId &group, U32 &count, U32 a, U32 b)
{
  Check(350, ItemSelectByGroupId(mSession, 0, &group, a, b, set.GetSetIdAddress(), &count));
}

void VRX_Database::SelectGroups(VRX_AutoSet &set, U32 a, U32 b, U32 &count)
{
  Check(390, GroupSelect(mSession, 0, a, b, set.GetSetIdAddress(), &count));
}

void VRX_Database::SelectForGrantee(const OVIAPI_xItemId &item, VRX_AutoSet &set, U32 a, U32 &count, U32 b,
                                    U32 c)
{
  Check(395, ItemSelectForGrantee(mSession, 0, item, a, b, c, 0, set.GetSetIdAddress(), &count));
}

void VRX_Database::EnumerateItems(VRX_AutoSet &set, int first, VRX_XItemMap &map, int &end, U32 count)
{
  HLIST list = nullptr;
  U8 last = 0;
  ERRCODE rc = ItemEnum(mSession, first ? 1 : 2, 0, set.GetSetId(), count, &list, &last);
  map.SetList(list, 1);
  Check(400, rc);
  Check(401, mSharedData->UpdateItemCache(map));
  end = last ? 1 : 0;
}

void VRX_Database::EnumerateGroups(VRX_AutoSet &set, int first, U32 count, VRX_XGroupMap &map, int &end)
{
  HLIST list = nullptr;
  U8 last = 0;
  ERRCODE rc = GroupEnum(mSession, first ? 1 : 2, 0, set.GetSetId(), count, &list, &last);
  map.SetList(list, 1);
  Check(410, rc);
  end = last ? 1 : 0;
}

void VRX_Database::EnumerateItemsByX400(const char *text, U32 a, U32 max, VRX_XItemMap &map, U32 &count,
                                        int &more, U32 pageSize)
{
  VRX_AutoSet set(mSession);
  SelectItemsByX400(set, text, a, max, count, more);
  if (max < count || more) Fail(30, 200705);
  if (count == 0) Fail(40, 200706);
  VRX_XItemMap all;
  int end = 0;
  for (int first = 1; !end; first = 0) {
    HLIST page = nullptr;
    U8 last = 0;
    ERRCODE rc = ItemEnum(mSession, first ? 1 : 2, 0, set.GetSetId(), pageSize, &page, &last);
    if (rc != MV_OK) {
      if (page) MV_ListDestroy(&page);
      Fail(420, rc);
    }
    if (first) {
      all.SetList(page, 1);
    } else {
      VRX_List more(page);
      all.DoMerge(more);
    }
    end = last ? 1 : 0;
  }
  Check(401, mSharedData->UpdateItemCache(all));
  map = all;
}

void VRX_Database::EnumerateGroupsByName(const char *text, U32 a, U32 max, VRX_XGroupMap &map)
{
  U16 node = 0;
  Check(440, NodeIdGetCurrent(mSession, &node));
  VRX_AutoSet set(mSession);
  U32 count = 0;
  U8 more = 0;
  Check(441, GroupSelectByName(mSession, 0, node, text, a, 0, 100, set.GetSetIdAddress(), &count, &more));
  if (max < count || more) Fail(320, 200707);
  if (count == 0) Fail(330, 200708);
  HLIST list = nullptr;
  U8 end = 0;
  ERRCODE rc = GroupEnum(mSession, 1, 0, set.GetSetId(), max, &list, &end);
  map.SetList(list, 1);
  Check(442, rc);
}

void VRX_Database::SelectResources(VRX_AutoSet &set, U16 kind, const char *name, const char *number, U32 a, U32 b,
                                   U32 &count, int &more)
{
  // No inclusion word; the caller's words are the exclusion and the maximum.
  U8 limit = 0;
  Check(360, ResourceSelect(mSession, 0, kind, name, number, 0, a, b, set.GetSetIdAddress(), &count, &limit));
  more = limit ? 1 : 0;
}

void VRX_Database::EnumerateResourcesByName(U16 kind, U32 a, const char *name, const char *number, U32 max,
                                            VRX_XItemMap &map, U32 &count, int &more, U32 pageSize)
{
  VRX_AutoSet set(mSession);
  SelectResources(set, kind, name, number, a, 0, count, more);
  map.DeleteAll();
  if (count == 0) return;
  int end = 0;
  for (int first = 1; !end && map.GetSize() < max; first = 0) {
    HLIST page = nullptr;
    U8 last = 0;
    ERRCODE rc = ItemEnum(mSession, first ? 1 : 2, 0, set.GetSetId(), pageSize, &page, &last);
    if (rc != MV_OK) {
      if (page) MV_ListDestroy(&page);
      Fail(430, rc);
    }
    if (first) {
      map.SetList(page, 1);
    } else {
      VRX_List next(page);
      map.DoMerge(next);
    }
    end = last ? 1 : 0;
  }
  Check(401, mSharedData->UpdateItemCache(map));
}

void VRX_Database::GetGroupById(const OVIAPI_xGroupId &group, OVIAPI_Group &record)
{
  Check(310, ::GroupGetById(mSession, 0, &group, &record));
}

void VRX_Database::DeleteGroupById(const OVIAPI_xGroupId &group)
{
  Check(312, ::GroupDeleteById(mSession, 0, &group));
}

void VRX_Database::GroupCreate(const OVIAPI_Group &record, OVIAPI_xGroupId &newId, U32 flags)
{
  Check(313, ::GroupCreate(mSession, flags, &record, &newId));
}

void VRX_Database::GroupWrite(const OVIAPI_Group &record)
{
  Check(315, ::GroupWrite(mSession, 0, &record));
}

/* One member record per item of the map; the list is the caller's. */
static ERRCODE MemberList(const OVIAPI_xGroupId &group, VRX_XItemMap &items, HLIST *out)
{
  *out = nullptr;
  ERRCODE rc = MemberListCreate(out);
  if (rc != MV_OK) return rc;
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = items.GetFirst(id, item); more; more = items.GetNext(id, item)) {
    OVIAPI_Member m;
    memset(&m, 0, sizeof m);
    m.xItemId = id;
    m.xGroupId = group;
    rc = MV_ListAddLast(*out, &id, &m);
    if (rc != MV_OK) {
      MV_ListDestroy(out);
      return rc;
    }
  }
  return MV_OK;
}

void VRX_Database::GroupAddTo(BaseAccess *session, const OVIAPI_xGroupId &group, VRX_XItemMap &items)
{
  HLIST members = nullptr;
  Check(314, MemberList(group, items, &members));
  ERRCODE rc = ::GroupAddTo(session, 1, &group, members);
  MV_ListDestroy(&members);
  Check(314, rc);
}

void VRX_Database::GroupSetMembers(const OVIAPI_xGroupId &group, VRX_XItemMap &items)
{
  HLIST members = nullptr;
  Check(316, MemberList(group, items, &members));
  ERRCODE rc = ::GroupAddTo(mSession, 2, &group, members);
  MV_ListDestroy(&members);
  Check(316, rc);
}

// ---- events, instances, attendances ----

void VRX_Database::EventSetNull(OVIAPI_Event *event) { Check(614, ::EventSetNull(mSession, event)); }

void VRX_Database::EventCreate(U16 notification, OVIAPI_Event *event, HLIST attendees, HLIST times,
                               const char *comment, const char *attachedPath, OVIAPI_xEvendId *newId,
                               VRX_TRANSMIT_PROGRESS progress, U32 flags)
{
  Check(600, ::EventCreate(mSession, flags, notification, event, attendees, times, comment, attachedPath, newId,
                           progress));
}

void VRX_Database::EventWrite(U32 flags, const OVIAPI_Event &event) { Check(601, ::EventWrite(mSession, flags, &event)); }

void VRX_Database::EvInstWrite(U32 flags, const OVIAPI_EventInstance &instance)
{
  Check(602, ::EvInstWrite(mSession, flags, &instance));
}

void VRX_Database::EvInstAttWrite(U32 flags, const OVIAPI_EventAttendance &attendance)
{
  Check(608, ::EvInstAttWrite(mSession, flags, &attendance));
}

void VRX_Database::EventDelete(const OVIAPI_xEvendId &event)
{
  Check(610, EventDeleteById(mSession, 0, &event, nullptr, nullptr));
}

void VRX_Database::EvInstDelete(const OVIAPI_xEvendId &event, U16 instanceNumber)
{
  Check(625, EventDeleteById(mSession, 0, &event, &instanceNumber, nullptr));
}

void VRX_Database::EvInstAttDelete(const OVIAPI_xEvendId &event, U16 instanceNumber, const OVIAPI_xItemId &item)
{
  Check(630, EventDeleteById(mSession, 0, &event, &instanceNumber, &item));
}

void VRX_Database::EvInstAttAdd(U32 flags, const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item)
{
  Check(613, ::EvInstAttAdd(mSession, flags, &instance, &item));
}

int VRX_Database::EventIsMultiInst(const OVIAPI_xEvendId &event)
{
  U8 multi = 0;
  Check(620, ::EventIsMultiInst(mSession, 0, &event, &multi));
  return multi;
}

void VRX_Database::EvInstSimpleTimeChg(U32 flags, const OVIAPI_xInstanceId &instance, U32 start, U32 duration)
{
  Check(621, ::EvInstSimpleTimeChg(mSession, flags, &instance, start, duration));
}

void VRX_Database::EvInstGetById(const OVIAPI_xInstanceId *id, OVIAPI_Event *event, OVIAPI_EventInstance *instance,
                                 HLIST *attendances)
{
  Check(675, ::EvInstGetById(mSession, id, event, instance, attendances));
}

ERRCODE VRX_Database::EvInstGetByIdWithErrcode(const OVIAPI_xInstanceId *id, OVIAPI_Event *event,
                                               OVIAPI_EventInstance *instance, HLIST *attendances)
{
  return ::EvInstGetById(mSession, id, event, instance, attendances);
}

void VRX_Database::EvInstAdd(U32 flags, const OVIAPI_xEvendId &event, const OVIAPI_EventInstance &instance,
                             HLIST attendees, OVIAPI_xInstanceId &newId)
{
  Check(2100, ::EvInstAdd(mSession, flags, event, instance, attendees, &newId));
}

void VRX_Database::EvInstCommentRemove(U32 flags, const OVIAPI_xInstanceId &instance)
{
  Check(710, ::EvInstCommentRemove(mSession, flags, &instance));
}

void VRX_Database::EvInstCommentReplace(U32 flags, const OVIAPI_xInstanceId &instance, const VRX_String &text,
                                        U32 *size)
{
  Check(711, ::EvInstCommentReplace(mSession, flags, &instance, text.GetText(), size));
}

void VRX_Database::AttendSelect(U32 a, U32 b, U32 c, U32 d, U32 e, VRX_XItemSet &items, VRX_AutoSet &set,
                                U32 &count)
{
  Check(620, ::AttendSelect(mSession, 0, a, b, c, d, e, items.DoGetList(), set.GetSetIdAddress(), &count));
}

void VRX_Database::AttendEnum(int first, VRX_AutoSet &set, U32 count, VRX_XEventIdMap &events,
                              VRX_XEvInstMap &instances, VRX_XEvAttMap &attendances, int &end)
{
  HLIST ev = nullptr, in = nullptr, at = nullptr;
  U8 last = 0;
  ERRCODE rc = ::AttendEnum(mSession, first ? 1 : 2, 0, set.GetSetId(), count, &ev, &in, &at, &last);
  events.SetList(ev, 1);
  instances.SetList(in, 1);
  attendances.SetList(at, 1);
  Check(621, rc);
  end = last ? 1 : 0;
}

void VRX_Database::LorR_EventGetById(const OVIAPI_xEvendId &event, OVIAPI_Event *record, VRX_XEvInstMap &instances,
                                     VRX_XEvAttMap &attendances)
{
  HLIST in = nullptr, at = nullptr;
  ERRCODE rc = ::LorR_EventGetById(mSession, &event, record, &in, &at);
  instances.SetList(in, 1);
  attendances.SetList(at, 1);
  Check(700, rc);
}

void VRX_Database::LorR_EvInstGetById(const OVIAPI_xInstanceId &instance, OVIAPI_Event *event,
                                      OVIAPI_EventInstance &record, VRX_XEvAttMap &attendances)
{
  HLIST at = nullptr;
  ERRCODE rc = ::LorR_EvInstGetById(mSession, &instance, event, &record, &at);
  attendances.SetList(at, 1);
  Check(701, rc);
}

void VRX_Database::LorR_EvInstAttGetById(const OVIAPI_xEvInstAttId *id, OVIAPI_Event *event,
                                         OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance)
{
  Check(799, ::LorR_EvInstAttGetById(mSession, id, event, instance, attendance));
}

void VRX_Database::LorR_EvInstCommentSizeGet(const OVIAPI_xInstanceId &instance, U32 &size)
{
  size = 0;
  ERRCODE rc = ::LorR_EvInstCommentSizeGet(mSession, 0, &instance, &size);
  if (rc == kNoComment1 || rc == kNoComment2) {
    size = 0;
    return;
  }
  Check(704, rc);
}

/* Room for size bytes and more: size rounded down to 1024, plus 1024. */
static U32 CommentBufferSize(U32 size) { return (size / 1024u) * 1024u + 1024u; }

void VRX_Database::LorR_EvInstCommentGet(const OVIAPI_xInstanceId &instance, VRX_String &text)
{
  U32 size = 0;
  LorR_EvInstCommentSizeGet(instance, size);
  U32 room = CommentBufferSize(size);
  char *buffer = new (std::nothrow) char[room];
  if (!buffer) throw 1000;
  memset(buffer, 0, room);
  U32 length = 0;
  ERRCODE rc = ::LorR_EvInstCommentGet(mSession, 0, &instance, buffer, room - 1, &length, nullptr);
  if (rc == kNoComment1 || rc == kNoComment2) {
    buffer[0] = '\0';
    rc = MV_OK;
  }
  if (rc == MV_OK) text = buffer;
  delete[] buffer;
  Check(707, rc);
}

void VRX_Database::LorR_EvInstCreateCopy(U32 flags, const OVIAPI_xInstanceId &from, OVIAPI_xInstanceId &to, U32 start)
{
  Check(725, ::LorR_EvInstCreateCopy(mSession, flags, &to, &from, start));
}

// ---- access rights ----

int VRX_Database::SecurityGet(U32 flags, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee, U32 type,
                              OVIAPI_ItemSecurity &record)
{
  ERRCODE rc = ::SecurityGet(mSession, flags, grantor, grantee, type, &record);
  if (rc == 78411) return 0;
  Check(750, rc);
  return 1;
}

void VRX_Database::SecurityDeleteByKey(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U32 type)
{
  Check(753, ::SecurityDeleteByKey(mSession, 0, &grantor, &grantee, type));
}

void VRX_Database::SecurityUpdate(const OVIAPI_ItemSecurity &record) { Check(754, ::SecurityUpdate(mSession, 0, &record)); }

void VRX_Database::SecurityCreate(const OVIAPI_ItemSecurity &record) { Check(755, ::SecurityCreate(mSession, 0, &record)); }

// ---- tasks ----

void VRX_Database::TaskCreate(OVIAPI_Task *task, OVIAPI_xTaskId *id) { Check(756, ::TaskCreate(mSession, 0, task, id)); }

void VRX_Database::TaskUpdate(OVIAPI_Task *task) { Check(757, ::TaskUpdate(mSession, 0, task)); }

void VRX_Database::TaskGetById(U32 flags, const OVIAPI_xTaskId *id, OVIAPI_Task *task)
{
  Check(800, ::TaskGetById(mSession, flags, id, task));
}

void VRX_Database::TaskDeleteById(U32 flags, const OVIAPI_xTaskId *id)
{
  Check(806, ::TaskDeleteById(mSession, flags, id));
}

ERRCODE VRX_Database::TaskSetToNull(OVIAPI_Task *task) { return TaskSetNull(mSession, task); }

void VRX_Database::TaskCommentRemove(const OVIAPI_xTaskId *id) { Check(758, ::TaskCommentRemove(mSession, 0, id)); }

void VRX_Database::TaskCommentReplace(const OVIAPI_xTaskId *id, const VRX_String &text)
{
  U32 stream = 0;
  Check(759, ::TaskCommentReplace(mSession, 0, id, text.GetText(), &stream));
}

void VRX_Database::TaskCommentSizeGet(const OVIAPI_xTaskId *id, U32 *size)
{
  *size = 0;
  ERRCODE rc = ::TaskCommentSizeGet(mSession, 0, id, size);
  if (rc == kNoComment1 || rc == kNoComment2) {
    *size = 0;
    return;
  }
  Check(760, rc);
}

void VRX_Database::TaskCommentGetAndRetry(const OVIAPI_xTaskId *id, VRX_String &text)
{
  U32 size = 0;
  TaskCommentSizeGet(id, &size);
  U32 room = CommentBufferSize(size);
  char *buffer = new (std::nothrow) char[room];
  if (!buffer) throw 1000;
  memset(buffer, 0, room);
  U32 length = 0;
  ERRCODE rc = ::TaskCommentGetAndRetry(mSession, 0, id, buffer, room - 1, &length, nullptr);
  if (rc == kNoComment1 || rc == kNoComment2) {
    buffer[0] = '\0';
    rc = MV_OK;
  }
  if (rc == MV_OK) text = buffer;
  delete[] buffer;
  Check(761, rc);
}

void VRX_Database::TaskLinkToEvent(U32 flags, OVIAPI_xTaskId task, OVIAPI_xEvInstAttId attendance)
{
  Check(805, ::TaskLinkToEvent(mSession, flags, task, attendance));
}

void VRX_Database::TaskAttachRemove(U32 flags, const OVIAPI_xTaskId *id)
{
  Check(802, ::TaskAttachRemove(mSession, flags, id));
}

void VRX_Database::TaskAttachSizeGet(U32 flags, const OVIAPI_xTaskId *id, U32 *size)
{
  Check(804, ::TaskAttachSizeGet(mSession, flags, id, size));
}

ERRCODE VRX_Database::TaskDuplicate(U32 flags, const OVIAPI_xTaskId &task, OVIAPI_xTaskId &newId)
{
  if (!mSession || !mSession->UseLst) return TaskCopy(mSession, flags, &task, &newId);
  OVIAPI_Task record;
  TaskGetById(0, &task, &record);
  TaskCreate(&record, &newId);
  if (record.Comment != 0) {
    VRX_String text;
    TaskCommentGetAndRetry(&task, text);
    if (text.GetSize() > 0) TaskCommentReplace(&newId, text);
  }
  return MV_OK;
}

void VRX_Database::SecuritySelect(U32 a, U32 b, const OVIAPI_xItemId &grantor, VRX_AutoSet &set, U32 &count)
{
  Check(751, ::SecuritySelect(mSession, 0, a, b, &grantor, set.GetSetIdAddress(), &count));
}

void VRX_Database::EnumerateSecurity(VRX_AutoSet &set, int first, VRX_SecurityKeyMap &map, int &end, U32 count)
{
  HLIST list = nullptr;
  U8 last = 0;
  ERRCODE rc = SecurityEnum(mSession, first ? 1 : 2, 0, set.GetSetId(), count, &list, &last);
  map.SetList(list, 1);
  Check(752, rc);
  end = last ? 1 : 0;
}

void VRX_Database::GroupDeleteFrom(const OVIAPI_xGroupId &group, VRX_XItemSet &items)
{
  VRX_XItemMap members;
  {
    VRX_AutoSet set(mSession);
    U32 count = 0;
    SelectItemsByGroup(set, group, count, 0, 0);
    for (int first = 1, end = count == 0; !end; first = 0) {
      VRX_XItemMap page;
      EnumerateItems(set, first, page, end, 20);
      members.DoMerge(page);
    }
  }
  OVIAPI_xItemId id;
  std::vector<OVIAPI_xItemId> gone;
  for (bool more = items.GetFirst(id); more; more = items.GetNext(id))
    if (members.Contains(id)) gone.push_back(id);
  for (const OVIAPI_xItemId &g : gone) members.Delete(g);
  GroupSetMembers(group, members);
}

void VRX_Database::EvInstAttachRemove(U32 flags, const OVIAPI_xInstanceId *instance)
{
  Check(607, ::EvInstAttachRemove(mSession, flags, instance));
}

void VRX_Database::LorR_EvInstAttachSizeGet(U32 flags, const OVIAPI_xInstanceId *instance, U32 *size)
{
  Check(709, ::LorR_EvInstAttachSizeGet(mSession, flags, instance, size));
}

/* VRX_Event_Editor: the counts, the values common to the selected dates,
** the attendee counts and the building and freeing of the per-instance
** lists. */
#include "VRX_Event_Editor.h"

#include <string.h>

#include <string>

#include "VRX_Attachment.h"
#include "VRX_DateAndTime.h"
#include "VRX_EditorCalls.h"
#include "VRX_Event_EditorScopes.h"
#include "ovicmp.h"
#include "oviapi2.h"

using namespace vrx_editor;

namespace {

const U8 kTentative = 1;
const U32 kTaskBatch = 20;

int CountOf(long scope, long label, HLIST list)
{
  int n = 0;
  Wrap(scope, [&] { n = (int)Count(label, list); });
  return n;
}

/* The local day, start time of day and end time of an instance. */
struct LocalTimes {
  unsigned long day, start, end;
};
LocalTimes LocalOf(const OVIAPI_EventInstance &r)
{
  U32 l = UTCToLocal(r.StartTime);
  return {l - l % kMinutesPerDay, l % kMinutesPerDay, l % kMinutesPerDay + r.Duration};
}

}  // namespace

// ---- counts ----

int VRX_Event_Editor::GetCountOfCurSelectEventInstance() { return CountOf(630, 1136, mSelectedInstances); }
int VRX_Event_Editor::GetCountOfEventInstance() { return CountOf(640, 1137, mInstances); }
int VRX_Event_Editor::GetCountOfAddEventInstance() { return CountOf(650, 1138, mAddedInstances); }
int VRX_Event_Editor::GetCountOfDelEventInstance() { return CountOf(660, 1139, mDeletedInstances); }
int VRX_Event_Editor::GetCountOfModEventInstance() { return CountOf(670, 1140, mModifiedInstances); }
int VRX_Event_Editor::GetCountOfAddEventAttend() { return CountOf(650, 1138, mAddedAttendances); }
int VRX_Event_Editor::GetCountOfDelEventAttend() { return CountOf(660, 1139, mDeletedAttendances); }
int VRX_Event_Editor::GetCountOfModEventAttend() { return CountOf(670, 1140, mModifiedAttendances); }

void VRX_Event_Editor::GetCountOfRemoteAttend(HLIST &items, unsigned long &count)
{
  count = 0;
  for (const OVIAPI_xItemId &item : Ids<OVIAPI_xItemId>(100, items))
    if (VRX_GetEditorCalls().IsRemoteUser(item)) count++;
}

VRX_String &VRX_Event_Editor::GetAllAttendeeString(VRX_String &text, unsigned long limit)
{
  Wrap(680, [&] {
    text = "";
    if (GetCountOfCurSelectEventInstance() == 0) return;
    HLIST items = nullptr;
    Check(1150, MV_ListCreate(&items, sizeof(OVIAPI_xItemId), 0, MV_LIST_SORTED | MV_LIST_UNIQUE_SILENT,
                              (IDCMPPROCPTR)&ItemIdxCmp, nullptr));
    VRX_AutoList guard(&items);
    GetListxItemIdFromCurSelEventInstance(&items);
    std::vector<OVIAPI_xItemId> ids = Ids<OVIAPI_xItemId>(1150, items);
    size_t i = 0;
    if (ids.empty()) return;
    OVIAPI_Item item;
    VRX_GetEditorCalls().GetItemById(ids[0], item);
    while (text.GetSize() <= limit) {
      if (item.Type != OVIAPI_ITEMTYPE_RESOURCE) {
        VRX_String name;
        VRX_GetEditorCalls().FormatItemNameForCaption(ids[i], name);
        name.ReplaceChars(',', ' ');
        text += name;
      }
      if (++i == ids.size()) break;
      VRX_GetEditorCalls().GetItemById(ids[i], item);
      if (item.Type != OVIAPI_ITEMTYPE_RESOURCE && text.GetSize() != 0) text += ", ";
    }
  });
  return text;
}

// ---- common values ----

std::vector<OVIAPI_xInstanceId> VRX_Event_Editor::ScopeInstances(int scope)
{
  return Ids<OVIAPI_xInstanceId>(100, scope == 1 ? mInstances : mSelectedInstances);
}

bool VRX_Event_Editor::WorkingAttendance(const OVIAPI_xInstanceId &instance, OVIAPI_EventAttendance &out)
{
  HLIST list = nullptr;
  GetListEventAttendFromEventInstance(instance, &list);
  OVIAPI_xEvInstAttId att;
  memset(&att, 0, sizeof att);
  att.xEvInstId = instance;
  att.xItemId = mWorkingId;
  return list && MV_ListGet(list, &att, &out) == MV_OK;
}

namespace {

/* Walks the values of the scope: 1 when all considered values are equal.
** value(id, out) returns false when the instance is not considered. */
template <class T, class Value>
int Common(const std::vector<OVIAPI_xInstanceId> &ids, T &first, Value value)
{
  bool have = false;
  for (const OVIAPI_xInstanceId &id : ids) {
    T v;
    if (!value(id, v)) continue;
    if (!have) {
      first = v;
      have = true;
    } else if (!(v == first)) {
      return 0;
    }
  }
  return 1;
}

}  // namespace

std::string VRX_Event_Editor::ShownTitle(const OVIAPI_EventInstance &instance) const
{
  if (instance.Title[0]) return std::string(instance.Title, strnlen(instance.Title, sizeof instance.Title));
  const OVIAPI_Event &event = mEvent.EventTitle[0] ? mEvent : mLoadedEvent;
  return std::string(event.EventTitle, strnlen(event.EventTitle, sizeof event.EventTitle));
}

int VRX_Event_Editor::GetCommunTitleString(VRX_String &out, int scope)
{
  int result = 1;
  Wrap(690, [&] {
    std::string first;
    result = Common(ScopeInstances(scope), first, [&](const OVIAPI_xInstanceId &id, std::string &v) {
      OVIAPI_EventInstance r;
      Check(1152, MV_ListGet(mInstances, &id, &r));
      v = ShownTitle(r);
      return true;
    });
    out = result ? first.c_str() : "";
  });
  return result;
}

int VRX_Event_Editor::GetCommunLocationString(VRX_String &out, int scope)
{
  int result = 1;
  Wrap(700, [&] {
    std::string first;
    result = Common(ScopeInstances(scope), first, [&](const OVIAPI_xInstanceId &id, std::string &v) {
      OVIAPI_EventInstance r;
      Check(1154, MV_ListGet(mInstances, &id, &r));
      v.assign(r.Location, strnlen(r.Location, sizeof r.Location));
      return true;
    });
    out = result ? first.c_str() : "";
  });
  return result;
}

namespace {
enum TimeField { kDay, kStart, kDuration, kEnd };
}

#define HV_COMMON_TIME(name, field, scopeLabel)                                                          \
  int VRX_Event_Editor::name(unsigned long &out, int scope)                                               \
  {                                                                                                       \
    int result = 1;                                                                                       \
    Wrap(scopeLabel, [&] {                                                                                \
      auto pick = [&](const OVIAPI_EventInstance &r) -> unsigned long {                                   \
        if (field == kDuration) return r.Duration;                                                        \
        LocalTimes t = LocalOf(r);                                                                        \
        return field == kDay ? t.day : field == kStart ? t.start : t.end;                                 \
      };                                                                                                  \
      unsigned long first = 0;                                                                            \
      result = Common(ScopeInstances(scope), first, [&](const OVIAPI_xInstanceId &id, unsigned long &v) { \
        OVIAPI_EventInstance r;                                                                           \
        Check(1156, MV_ListGet(mInstances, &id, &r));                                                     \
        v = pick(r);                                                                                      \
        return true;                                                                                      \
      });                                                                                                 \
      if (result) {                                                                                       \
        out = first;                                                                                      \
        return;                                                                                           \
      }                                                                                                   \
      U32 start = 0;                                                                                      \
      OVIAPI_xInstanceId earliest;                                                                        \
      Check(1158, MV_ListGetFirst(mTimes, &start, &earliest));                                            \
      OVIAPI_EventInstance r;                                                                             \
      GetEventInstanceFromListEventInstance(earliest, r);                                                 \
      out = pick(r);                                                                                      \
    });                                                                                                   \
    return result;                                                                                        \
  }

HV_COMMON_TIME(GetCommunLocalStartDate, kDay, 702)
HV_COMMON_TIME(GetCommunLocalStartTime, kStart, 702)
HV_COMMON_TIME(GetCommunDurationTime, kDuration, 704)
HV_COMMON_TIME(GetCommunLocalEndTime, kEnd, 702)
#undef HV_COMMON_TIME

int VRX_Event_Editor::GetCommunTentativeBool(int &out, int scope)
{
  int result = 1;
  Wrap(710, [&] {
    int first = 0;
    result = Common(ScopeInstances(scope), first, [&](const OVIAPI_xInstanceId &id, int &v) {
      OVIAPI_EventInstance r;
      Check(1156, MV_ListGet(mInstances, &id, &r));
      v = (r.AppFlags1 & kTentative) ? 1 : 0;
      return true;
    });
    out = result ? first : -1;
  });
  return result;
}

int VRX_Event_Editor::GetCommunReminderBool(int &out, int scope)
{
  int result = 1;
  Wrap(720, [&] {
    int first = 0;
    result = Common(ScopeInstances(scope), first, [&](const OVIAPI_xInstanceId &id, int &v) {
      OVIAPI_EventAttendance a;
      if (!WorkingAttendance(id, a)) return false;
      v = a.Reminder.ReminderType != 0;
      return true;
    });
    out = result ? first : -1;
  });
  return result;
}

int VRX_Event_Editor::GetCommunReminderLenght(unsigned long &out, int scope)
{
  int result = 1;
  Wrap(740, [&] {
    unsigned long first = 0;
    bool any = false;
    result = Common(ScopeInstances(scope), first, [&](const OVIAPI_xInstanceId &id, unsigned long &v) {
      OVIAPI_EventAttendance a;
      if (!WorkingAttendance(id, a)) return false;
      ERemIndex unit;
      GetReminder_Lenght_And_Unit_From_ReminderLen(a.Reminder.ReminderLen, v, unit);
      any = true;
      return true;
    });
    if (!result)
      out = 0;
    else if (any)
      out = first;
  });
  return result;
}

int VRX_Event_Editor::GetCommunReminderUnit(ERemIndex &out, int scope)
{
  int result = 1;
  Wrap(750, [&] {
    int first = 0;
    bool any = false;
    result = Common(ScopeInstances(scope), first, [&](const OVIAPI_xInstanceId &id, int &v) {
      OVIAPI_EventAttendance a;
      if (!WorkingAttendance(id, a)) return false;
      unsigned long length = 0;
      ERemIndex unit;
      GetReminder_Lenght_And_Unit_From_ReminderLen(a.Reminder.ReminderLen, length, unit);
      v = unit;
      any = true;
      return true;
    });
    if (!result)
      out = VRX_DEFAULT_ENTRY_PREFS::eIdxNotSet;
    else if (any)
      out = (ERemIndex)first;
  });
  return result;
}

int VRX_Event_Editor::GetCommunReminderClass(ERemType &out, int scope)
{
  int result = 1;
  Wrap(730, [&] {
    int first = -1;
    bool any = false;
    result = Common(ScopeInstances(scope), first, [&](const OVIAPI_xInstanceId &id, int &v) {
      OVIAPI_EventAttendance a;
      if (!WorkingAttendance(id, a)) return false;
      v = a.Reminder.ReminderType;
      any = true;
      return true;
    });
    out = VRX_DEFAULT_ENTRY_PREFS::eRemNotChosen;
    if (result && any) {
      if (first == 0)
        out = VRX_DEFAULT_ENTRY_PREFS::eRemNone;
      else if (first == 1 || first == 3)
        out = (ERemType)3;
      else if (first == 8)
        out = VRX_DEFAULT_ENTRY_PREFS::eRemDailyNote;
    }
  });
  return result;
}

int VRX_Event_Editor::GetCommunReplyStatusBool(int &accepted, int &refused, int &notAnswered, int scope)
{
  int result = 1;
  Wrap(760, [&] {
    int first = -1;   // Confirmed * 2 + Attending
    bool any = false;
    result = Common(ScopeInstances(scope), first, [&](const OVIAPI_xInstanceId &id, int &v) {
      OVIAPI_EventAttendance a;
      if (!WorkingAttendance(id, a)) return false;
      v = (a.Confirmed ? 2 : 0) + (a.Attending ? 1 : 0);
      any = true;
      return true;
    });
    if (!result) {
      accepted = refused = notAnswered = -1;
      return;
    }
    accepted = any && first == 3;
    refused = any && first == 2;
    notAnswered = any && first == 0;
  });
  return result;
}

int VRX_Event_Editor::GetCommunReplyOtherTimeBool(int &out, int scope)
{
  int result = 1;
  Wrap(770, [&] {
    int first = 1;
    result = Common(ScopeInstances(scope), first, [&](const OVIAPI_xInstanceId &id, int &v) {
      OVIAPI_EventAttendance a;
      if (!WorkingAttendance(id, a)) return false;
      v = a.TimeOk == 0;
      return true;
    });
    out = result ? first : 0;
  });
  return result;
}

void VRX_Event_Editor::GetReminder_Lenght_And_Unit_From_ReminderLen(unsigned long minutes, unsigned long &length,
                                                                     ERemIndex &unit)
{
  // The one table of reminder units: a year is 13 months of 4 weeks.
  static const struct { unsigned long minutes; int index; } kUnits[] = {
      {524160, 5}, {40320, 4}, {10080, 3}, {1440, 2}};
  for (const auto &u : kUnits) {
    if (minutes % u.minutes == 0) {
      length = minutes / u.minutes;
      unit = (ERemIndex)u.index;
      return;
    }
  }
  if (minutes % 60 != 0) {
    length = minutes;
    unit = VRX_DEFAULT_ENTRY_PREFS::eIdxMinutes;
  } else {
    length = minutes / 60;
    unit = VRX_DEFAULT_ENTRY_PREFS::eIdxHours;
  }
}

// ---- attendee counts and instance records ----

void VRX_Event_Editor::ListAttendCountINC(const OVIAPI_xEvInstAttId &id)
{
  U16 count = 0;
  ERRCODE rc = MV_ListGet(mAttendeeCounts, &id.xItemId, &count);
  if (rc == MV_OK) {
    count++;
    Check(896, MV_ListChangeData(mAttendeeCounts, &id.xItemId, nullptr, &count));
  } else if (rc == MV_LIST_ENOT_FOUND) {
    count = 1;
    Check(897, MV_ListAddTo(mAttendeeCounts, &id.xItemId, &count));
  } else {
    Check(898, rc);
  }
}

void VRX_Event_Editor::ListAttendCountDEC(const OVIAPI_xEvInstAttId &id)
{
  U16 count = 0;
  Check(898, MV_ListGet(mAttendeeCounts, &id.xItemId, &count));
  if (--count == 0)
    Check(897, MV_ListDeleteFrom(mAttendeeCounts, &id.xItemId, nullptr));
  else
    Check(896, MV_ListChangeData(mAttendeeCounts, &id.xItemId, nullptr, &count));
}

void VRX_Event_Editor::UpdateAttendCountInEventInstanceList(unsigned long count)
{
  Wrap(606, [&] {
    for (auto &e : Elements<OVIAPI_xInstanceId, OVIAPI_EventInstance>(825, mInstances)) {
      e.second.AttendeesCount = (U32)count;
      Check(825, MV_ListChangeData(mInstances, &e.first, nullptr, &e.second));
    }
  });
}

void VRX_Event_Editor::UpdateFlagsInEventInstanceList(unsigned long flags)
{
  Wrap(606, [&] {
    for (auto &e : Elements<OVIAPI_xInstanceId, OVIAPI_EventInstance>(825, mInstances)) {
      e.second.Flags = (U32)flags;
      Check(825, MV_ListChangeData(mInstances, &e.first, nullptr, &e.second));
    }
  });
}

// ---- per-instance lists ----

void VRX_Event_Editor::CreateListEventAttendArray(HLIST &attendances)
{
  Wrap(120, [&] {
    for (auto &e : Elements<OVIAPI_xEvInstAttId, OVIAPI_EventAttendance>(240, attendances)) {
      HLIST list = nullptr;
      // Attendances of one instance need not come together: the list of an
      // instance is looked up before a new one is made.
      if (!CheckFound(250, MV_ListGet(mInstanceAttendances, &e.first.xEvInstId, &list))) {
        ERRCODE rc = MV_ListCreate(&list, sizeof(OVIAPI_xEvInstAttId), sizeof(OVIAPI_EventAttendance),
                                   MV_LIST_UNIQUE_SILENT, (IDCMPPROCPTR)&EvInstAttIdxCmp, nullptr);
        if (rc != MV_OK) {
          VRX_Except::UnexpectedServiceError(kModule, 510, rc);
          continue;
        }
        rc = MV_ListAddTo(mInstanceAttendances, &e.first.xEvInstId, &list);
        if (rc != MV_OK) MV_ListDestroy(&list);
        Check(250, rc);
      }
      Check(260, MV_ListAddTo(list, &e.first, &e.second));
      ListAttendCountINC(e.first);
    }
  });
}

void VRX_Event_Editor::CreateListEventTaskRecArray(HLIST &instances)
{
  Wrap(140, [&] {
    if (mEventClass != 0 || mMode == eEventView) return;
    for (const OVIAPI_xInstanceId &inst : Ids<OVIAPI_xInstanceId>(290, instances)) {
      if (!CheckIfAttendeeIsPartOfInstance(mWorkingId, inst)) continue;
      OVIAPI_xEvInstAttId att;
      memset(&att, 0, sizeof att);
      att.xEvInstId = inst;
      att.xItemId = mWorkingId;
      U32 setId = 0, count = 0;
      VRX_GetEditorCalls().TaskSelect(att, setId, count);
      struct SetGuard {
        U32 id;
        ~SetGuard()
        {
          if (id) try { VRX_GetEditorCalls().SetDeleteById(id); } catch (int) {}
        }
      } setGuard{setId};
      if (count == 0) continue;
      HLIST all = nullptr;
      VRX_AutoList allGuard(&all);
      U8 end = 0;
      for (U32 step = 1; !end; step = 2) {
        HLIST batch = nullptr;
        VRX_GetEditorCalls().TaskEnum(step, setId, kTaskBatch, &batch, &end);
        if (Count(300, batch) == 0) {
          if (batch) MV_ListDestroy(&batch);
          break;
        }
        if (!all) {
          all = batch;
          continue;
        }
        VRX_AutoList batchGuard(&batch);
        Check(300, MV_ListMerge(all, batch));
      }
      HLIST records = TaskListOf(mInstanceTasks, inst, sizeof(VRX_EventTaskRec), 310);
      for (auto &t : Elements<OVIAPI_xTaskId, OVIAPI_Task>(330, all)) {
        VRX_EventTaskRec rec = {t.second, new VRX_String, nullptr};
        VRX_GetEditorCalls().TaskCommentGetAndRetry(t.first, *rec.mComment);
        rec.mAttachment = GetNewAttachment();
        if (rec.mAttachment) rec.mAttachment->AttachIdxSet(&t.first, 0);
        ERRCODE rc = MV_ListAddTo(records, &t.first, &rec);
        if (rc != MV_OK) {
          delete rec.mComment;
          delete rec.mAttachment;
          Check(330, rc);
        }
      }
    }
  });
}

void VRX_Event_Editor::DestroyArrayOfLists(HLIST &array, long countLabel, long innerLabel, long arrayLabel)
{
  if (!array) return;
  Count(countLabel, array);
  for (auto &e : Elements<OVIAPI_xInstanceId, HLIST>(countLabel, array)) {
    HLIST inner = e.second;
    if (inner) Check(innerLabel, MV_ListDestroy(&inner));
  }
  Check(arrayLabel, MV_ListDestroy(&array));
}

void VRX_Event_Editor::DestroyListEventAttendArray()
{
  Wrap(130, [&] { DestroyArrayOfLists(mInstanceAttendances, 260, 270, 280); });
}

void VRX_Event_Editor::DestroyListEventTaskRecArray()
{
  Wrap(150, [&] {
    if (!mInstanceTasks) return;
    for (auto &e : Elements<OVIAPI_xInstanceId, HLIST>(350, mInstanceTasks))
      for (auto &t : Elements<OVIAPI_xTaskId, VRX_EventTaskRec>(360, e.second)) {
        delete t.second.mComment;
        delete t.second.mAttachment;
      }
    DestroyArrayOfLists(mInstanceTasks, 350, 360, 370);
  });
}

void VRX_Event_Editor::DestroyListAddEventTaskArray() { Wrap(160, [&] { DestroyArrayOfLists(mAddedTasks, 380, 390, 400); }); }
void VRX_Event_Editor::DestroyListDelEventTaskArray() { Wrap(170, [&] { DestroyArrayOfLists(mDeletedTasks, 410, 661, 662); }); }
void VRX_Event_Editor::DestroyListModEventTaskArray() { Wrap(180, [&] { DestroyArrayOfLists(mModifiedTasks, 663, 664, 665); }); }
void VRX_Event_Editor::DestroyListUnLEventTaskArray() { Wrap(190, [&] { DestroyArrayOfLists(mUnlinkedTasks, 666, 667, 668); }); }

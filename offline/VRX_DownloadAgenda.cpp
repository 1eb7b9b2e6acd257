/* The agenda step of the download: the chosen people's events, instances,
** attendances and comments in the range, compared with what the store
** holds so that only new or changed records are written, and stripped of
** their texts where the user may not see them in full. */
#include "VRX_Download.h"

#include <string.h>

#include <vector>

#include "VRX_Database.h"
#include "VRX_DownloadLists.h"
#include "VRX_DatabaseRightsSource.h"
#include "VRX_Except.h"
#include "VRX_ItemRights.h"
#include "apievent.h"
#include "apirights.h"
#include "oviapi28.h"
#include "apiinst.h"
#include "lststore.h"
#include "ovicmp.h"

namespace {
const char kModule[] = "VRX_Download";
const U32 kBatch = 800, kEventLimit = 1600;
const U32 kFileAttendances = 10;      // the phase that files the attendances read meanwhile
const ERRCODE kNoAnswer = TR_ERR_STOPPED;   // a request that never ran

/* Destroys the lists of a unit however it leaves. */
struct HeldLists {
  HLIST &first, &second;
  ~HeldLists()
  {
    VRX_DownloadLists::Destroy(first);
    VRX_DownloadLists::Destroy(second);
  }
};

/* The ids with their padding cleared: records read from the server and
** from the store compare on their fields only. */
OVIAPI_xEvendId CleanId(const OVIAPI_xEvendId &id)
{
  OVIAPI_xEvendId out;
  memset(&out, 0, sizeof out);
  out.EventId = id.EventId;
  out.NodeId = id.NodeId;
  return out;
}
OVIAPI_xInstanceId CleanId(const OVIAPI_xInstanceId &id)
{
  OVIAPI_xInstanceId out;
  memset(&out, 0, sizeof out);
  out.xEventId = CleanId(id.xEventId);
  out.InstId = id.InstId;
  return out;
}
OVIAPI_Event Clean(const OVIAPI_Event &e)
{
  OVIAPI_Event out = e;
  out.xEventId = CleanId(e.xEventId);
  return out;
}
OVIAPI_EventInstance Clean(const OVIAPI_EventInstance &i)
{
  OVIAPI_EventInstance out = i;
  out.xEvInstId = CleanId(i.xEvInstId);
  return out;
}
OVIAPI_EventAttendance Clean(const OVIAPI_EventAttendance &a)
{
  OVIAPI_EventAttendance out = a;
  out.xEvInstAttId.xEvInstId = CleanId(a.xEvInstAttId.xEvInstId);
  return out;
}

bool SameItem(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b) { return a.ItemId == b.ItemId && a.NodeId == b.NodeId; }
bool SameEvent(const OVIAPI_xEvendId &a, const OVIAPI_xEvendId &b)
{
  return a.EventId == b.EventId && a.NodeId == b.NodeId;
}
}  // namespace

void VRX_Download::DownloadEvents()
{
  const OVIAPI_xItemId me = mDatabase.GetCurrentItemId();
  if (mFirstCall) {
    mFirstCall = 0;
    mPhase6 = 1;
    mCurrentMax = 8;
    mCurrentValue = 0;
    mSelect = kSelServer;
    mPager = VRX_DownloadLists::Pager();
    mPageQueued = false;
    mAttendancesIn = false;
    mSubMax = kSelDone;
    mSubValue = 0;
    SetCurrentCaption(22770);
    return;
  }
  if (mPhase6 == 1) {
    if (!SelectStep()) return;
    mCurrentValue = 1;
    mPhase6 = 2;
    mSubMax = mServerEvents.empty() ? 1 : (U32)mServerEvents.size();
    mSubValue = 0;
    SetCurrentCaption(22780);
    return;
  }
  switch (mPhase6) {
  case 2:   // events against the store's
    if (!mServerEvents.empty() && mLocalEvents.empty() && mEventsToStore.empty()) {
      // nothing of the store's to compare with: every one is written, in one unit
      for (const auto &e : mServerEvents)
        if (!SameItem(e.second.xOwner, me)) mEventsToCheck.insert(mEventsToCheck.end(), e.first);
      mSubValue += (U32)mServerEvents.size();
      mEventsToStore.swap(mServerEvents);
      return;
    }
    if (!mServerEvents.empty()) {
      auto it = mServerEvents.begin();
      auto local = mLocalEvents.find(it->first);
      bool store = true;
      if (local != mLocalEvents.end()) {
        store = EventCmp(&local->second, &it->second) != 0;
        mLocalEvents.erase(local);
      }
      if (store) {
        if (!SameItem(it->second.xOwner, me)) mEventsToCheck.insert(it->first);
        mEventsToStore.insert(mEventsToStore.end(), mServerEvents.extract(it));   // in key order
      } else {
        mServerEvents.erase(it);
      }
      mSubValue++;
      return;
    }
    mPhase6 = 3;
    mSubMax = mServerInstances.empty() ? 1 : (U32)mServerInstances.size();
    mSubValue = 0;
    mCurrentValue++;
    return;
  case 3:   // instances against the store's
    if (!mServerInstances.empty() && mLocalInstances.empty() && mInstancesToStore.empty()) {
      // all written, in one unit; their events in the same order beside them
      auto event = mEventsToStore.begin();
      for (const auto &i : mServerInstances) {
        while (event != mEventsToStore.end() && VRX_EventIdLess()(event->first, i.first.xEventId)) ++event;
        const bool mine = event != mEventsToStore.end() && !VRX_EventIdLess()(i.first.xEventId, event->first) &&
                          SameItem(event->second.xOwner, me);
        if (!mine) mInstancesToCheck.insert(mInstancesToCheck.end(), i.first);
      }
      mSubValue += (U32)mServerInstances.size();
      mInstancesToStore.swap(mServerInstances);
      return;
    }
    if (!mServerInstances.empty()) {
      auto it = mServerInstances.begin();
      auto local = mLocalInstances.find(it->first);
      bool store = true;
      if (local != mLocalInstances.end()) {
        store = EventInstanceCmp(&local->second, &it->second) != 0;
        mLocalInstances.erase(local);
      }
      if (store) {
        auto event = mEventsToStore.find(it->first.xEventId);
        const bool mine = event != mEventsToStore.end() && SameItem(event->second.xOwner, me);
        if (!mine) mInstancesToCheck.insert(it->first);
        mInstancesToStore.insert(mInstancesToStore.end(), mServerInstances.extract(it));   // in key order
      } else {
        mServerInstances.erase(it);
      }
      mSubValue++;
      return;
    }
    mCurrentValue++;
    if (mInstancesToCheck.empty() && mEventsToCheck.empty()) {
      // nothing to check: the events and instances are written while the
      // attendances are still read
      EndVisibility();
      return;
    }
    mPhase6 = kFileAttendances;
    return;
  case 4:   // what the user may see in full
    CheckVisibility();
    return;
  case kFileAttendances:   // all of them before the check
    if (!FileAttendances()) return;
    mPhase6 = 4;
    SetCurrentCaption(22781);
    mSubMax = (U32)(mInstancesToCheck.size() + mEventsToCheck.size() + 2);
    mSubValue = 1;
    return;
  case 5:   // events
    if (!mEventsToStore.empty()) {
      auto it = mEventsToStore.begin();
      const OVIAPI_Event &event = it->second;
      ERRCODE rc = AddsNew(SameEvent(it->first, event.xEventId)) ? LST_EventAddNew(mStore, &event)
                                                                 : LST_EventAddOrUpdate(mStore, 0, &event);
      if (rc) VRX_Except::ThrowServiceError("VRX_DatabaseLST", 145, rc);
      mWritten.events++;
      mExtraItems.insert(event.xOwner);
      const OVIAPI_xItemId none = {0, 0};
      if (!SameItem(event.xCreator, none)) mExtraItems.insert(event.xCreator);
      if (!SameItem(event.LastWriter, none)) mExtraItems.insert(event.LastWriter);
      if (event.hCmtAccess) mComments[it->first] = event.hCmtAccess;
      mEventsToStore.erase(it);
      mSubValue++;
      return;
    }
    mPhase6 = 6;
    mSubMax = mInstancesToStore.empty() ? 1 : (U32)mInstancesToStore.size();
    mSubValue = 0;
    mCurrentValue++;
    return;
  case 6:   // instances
    if (!mInstancesToStore.empty()) {
      auto it = mInstancesToStore.begin();
      const bool sameId = !VRX_InstIdLess()(it->first, it->second.xEvInstId) &&
                          !VRX_InstIdLess()(it->second.xEvInstId, it->first);
      ERRCODE rc = AddsNew(sameId) ? LST_InstanceAddNew(mStore, &it->second)
                                   : LST_InstanceAddOrUpdate(mStore, 0, &it->second);
      if (rc) VRX_Except::ThrowServiceError("VRX_DatabaseLST", 300, rc);
      mWritten.instances++;
      mInstancesToStore.erase(it);
      mSubValue++;
      return;
    }
    mCurrentValue++;
    mPhase6 = 7;
    mSubMax = (U32)(mServerAttendances.size() + mAttendanceBatches.size() - mNextBatch);
    if (mSubMax == 0) mSubMax = 1;
    mSubValue = 0;
    return;
  case 7:   // attendances, in their order, while later ones still come in
    if (!mAttendancesIn && (mServerAttendances.empty() || !WritableNow(mServerAttendances.begin()->first))) {
      if (FileAttendances()) mSubMax = mSubValue + (U32)mServerAttendances.size();
      return;
    }
    if (!mServerAttendances.empty()) {
      auto it = mServerAttendances.begin();
      auto local = mLocalAttendances.find(it->first);
      bool store = true;
      if (local != mLocalAttendances.end()) {
        store = EventAttendFullCmp(&local->second, &it->second) != 0;
        mLocalAttendances.erase(local);
      }
      if (store) {
        const bool sameId = !VRX_AttIdLess()(it->first, it->second.xEvInstAttId) &&
                            !VRX_AttIdLess()(it->second.xEvInstAttId, it->first);
        ERRCODE rc = AddsNew(sameId) ? LST_AttendAddNew(mStore, &it->second)
                                     : LST_AttendAddOrUpdate(mStore, 0, &it->second);
        if (rc) VRX_Except::ThrowServiceError("VRX_DatabaseLST", 146, rc);
        mWritten.attendances++;
      }
      mExtraItems.insert(it->first.xItemId);
      mServerAttendances.erase(it);
      mSubValue++;
      return;
    }
    mPhase6 = 8;
    mSubMax = mComments.empty() ? 1 : (U32)mComments.size();
    mSubValue = 0;
    mCurrentValue++;
    return;
  case 8:   // comment texts
    if (!mComments.empty()) {
      auto it = mComments.begin();
      HLIST instances = nullptr;
      OVIAPI_Event event;
      ERRCODE rc = EventGetById(mDatabase.GetSession(), &it->first, &event, &instances, nullptr);
      OVIAPI_xInstanceId first;
      bool haveInstance = false;
      if (rc == 0 && instances) haveInstance = MV_ListGetFirst(instances, &first, nullptr) == 0;
      VRX_DownloadLists::Destroy(instances);
      if (rc) VRX_Except::ThrowServiceError(kModule, 160, rc);
      std::vector<char> text(LST_STREAM_MAX + 1, '\0');
      if (haveInstance) {
        U32 length = 0;
        rc = EvInstCommentGet(mDatabase.GetSession(), 0, &first, text.data(), LST_STREAM_MAX, &length, nullptr);
        if (rc) text[0] = '\0';
      }
      text[LST_STREAM_MAX - 1] = '\0';
      if (text[0]) {
        if ((rc = LST_StreamAddOrUpdate(mStore, 0, &it->second, text.data())))
          VRX_Except::ThrowServiceError("VRX_DatabaseLST", 1250, rc);
        mWritten.comments++;
      } else {
        OVIAPI_Event stored;
        if (LST_EventRecGetById(mStore, &it->first, &stored) == 0) {
          stored.hCmtAccess = 0;
          if ((rc = LST_EventAddOrUpdate(mStore, 0, &stored))) VRX_Except::ThrowServiceError("VRX_DatabaseLST", 145, rc);
        }
      }
      mComments.erase(it);
      mSubValue++;
      return;
    }
    mPhase6 = 9;
    mSubValue = 0;
    mSubMax = 1;
    mCurrentValue++;
    return;
  default:
    mCurrentValue++;
    return;
  }
}

/* In a store made by this download, or one that held no agenda record,
** nothing wrote the agenda's records before, and each is written once,
** under its own key: none is looked up. */
bool VRX_Download::AddsNew(bool keyIsId) const { return mAgendaEmpty && keyIsId; }

/* A server attendance may be written before the rest are in when no
** answer still to come holds one that sorts before it: each batch's
** attendances are of its own instances, none before its first. */
bool VRX_Download::WritableNow(const OVIAPI_xEvInstAttId &id) const
{
  if (!mLocalAttendancesHeld.empty()) return false;   // compared once all are in
  return mNextBatch >= mBatchFloors.size() || VRX_InstIdLess()(id.xEvInstId, mBatchFloors[mNextBatch]);
}

/* One unit of the step's selections: a page of the server's records of the
** chosen people in the range, or a page of the store's records to compare
** them with. True when all are read. */
bool VRX_Download::SelectStep()
{
  switch (mSelect) {
  case kSelServer: ReadServerPage(); break;
  default: ReadLocalPage(); break;
  }
  mSubValue = mSelect;
  if (mSelect != kSelDone) return false;
  VRX_DownloadLists::Destroy(mSelectItems);
  return true;
}

/* The page after this one is asked for before this one is filed. */
void VRX_Download::ReadServerPage()
{
  if (!mSelectItems) {
    std::vector<OVIAPI_xItemId> users(mUsers.begin(), mUsers.end());
    mSelectItems = VRX_DownloadLists::ItemIdList(users.data(), users.size());
    ERRCODE rc = VRX_DownloadLists::OpenAgendas(mPager, mDatabase.GetSession(), mSelectItems, mRangeStart, mRangeEnd);
    if (rc) {
      VRX_DownloadLists::Close(mPager);
      VRX_Except::ThrowServiceError(kModule, 172, rc);
    }
    if (!mPager.end) return;
  } else if (!mPageQueued) {
    // the first page: the slice ends with it, as with every later one
    QueueServerPage();
    mEndSlice = true;
    return;
  } else {
    mRequests.Wait(1);
    mPageQueued = false;
    ServerAnswer page = mPage;
    mPage = ServerAnswer();
    HeldLists held = {page.first, page.second};
    if (page.rc) {
      VRX_DownloadLists::Close(mPager);
      VRX_Except::ThrowServiceError(kModule, 172, page.rc);
    }
    const bool end = mPager.end;
    if (!end) QueueServerPage();   // the request thread owns the pager until the next unit
    VRX_DownloadLists::ForEach(page.first, [&](const void *key, const void *data) {
      mServerEvents[*static_cast<const OVIAPI_xEvendId *>(key)] = Clean(*static_cast<const OVIAPI_Event *>(data));
    }, 170);
    VRX_DownloadLists::ForEach(page.second, [&](const void *key, const void *data) {
      mServerInstances[*static_cast<const OVIAPI_xInstanceId *>(key)] =
          Clean(*static_cast<const OVIAPI_EventInstance *>(data));
    }, 171);
    if (!end) return;
  }
  mRequests.Clear();
  mPager = VRX_DownloadLists::Pager();
  mServerInstancesSeen = mServerInstances;
  PlanServerAttendances();
  QueueAttendances();
  // a store this download made, or one without an agenda yet, holds no
  // agenda record to compare with
  mSelect = mAgendaEmpty ? kSelDone : kSelLocalEvents;
}

void VRX_Download::QueueServerPage()
{
  mRequests.Clear();
  mPage = ServerAnswer();
  mPage.rc = kNoAnswer;
  mPageQueued = true;
  mRequests.Add([this] {
    mPage.rc = VRX_DownloadLists::Next(mPager, mSelectionPage, &mPage.first, &mPage.second, nullptr);
    return mPage.rc == 0;
  });
}

/* Holidays carry long attendee lists: only their first instance, and on it
** only the chosen people's attendances. The attendances of the ordinary
** instances in batches of about 800 attendees; an event with more than
** 1600 is read whole instead. */
void VRX_Download::PlanServerAttendances()
{
  std::vector<OVIAPI_xInstanceId> ordinary, holidays;
  OVIAPI_xEvendId lastHoliday = {0, 0};
  bool anyHoliday = false;
  for (auto it = mServerInstances.begin(); it != mServerInstances.end();) {
    auto event = mServerEvents.find(it->first.xEventId);
    const bool holiday = event != mServerEvents.end() && (event->second.ClassId == 1 || event->second.ClassId == 2);
    if (!holiday) {
      ordinary.push_back(it->first);
      ++it;
      continue;
    }
    if (anyHoliday && SameEvent(lastHoliday, it->first.xEventId)) {
      it = mServerInstances.erase(it);
      continue;
    }
    anyHoliday = true;
    lastHoliday = it->first.xEventId;
    holidays.push_back(it->first);
    ++it;
  }
  DropAnswers();
  mAttendanceBatches.clear();
  mNextBatch = 0;
  for (auto h = holidays.rbegin(); h != holidays.rend(); ++h)
    mAttendanceBatches.push_back({AttendanceBatch::kHoliday, {0, 0}, {*h}, {}});
  AttendanceBatch batch = {AttendanceBatch::kInstances, {0, 0}, {}, {}};
  U32 total = 0;
  size_t i = 0;
  while (i < ordinary.size()) {
    // one event's instances
    size_t j = i;
    U32 attendees = 0;
    while (j < ordinary.size() && SameEvent(ordinary[j].xEventId, ordinary[i].xEventId)) {
      attendees += mServerInstances[ordinary[j]].AttendeesCount;
      j++;
    }
    if (attendees > kEventLimit) {
      mAttendanceBatches.push_back({AttendanceBatch::kWhole, ordinary[i].xEventId, {}, {}});
    } else {
      if (total + attendees > kBatch && !batch.instances.empty()) {
        mAttendanceBatches.push_back(batch);
        batch.instances.clear();
        total = 0;
      }
      batch.instances.insert(batch.instances.end(), ordinary.begin() + i, ordinary.begin() + j);
      total += attendees;
    }
    i = j;
  }
  if (!batch.instances.empty()) mAttendanceBatches.push_back(batch);
}

/* Every batch asked for on the request thread, one after another; each
** writes only its own answer. */
void VRX_Download::QueueAttendances()
{
  // the first instance an answer from batch i on may hold
  mBatchFloors.assign(mAttendanceBatches.size(), OVIAPI_xInstanceId());
  for (size_t i = mAttendanceBatches.size(); i-- > 0;) {
    const AttendanceBatch &b = mAttendanceBatches[i];
    OVIAPI_xInstanceId floor;
    memset(&floor, 0, sizeof floor);
    if (b.kind == AttendanceBatch::kWhole)
      floor.xEventId = CleanId(b.event);
    else
      floor = CleanId(b.instances.front());
    if (i + 1 < mAttendanceBatches.size() && VRX_InstIdLess()(mBatchFloors[i + 1], floor)) floor = mBatchFloors[i + 1];
    mBatchFloors[i] = floor;
  }
  mRequests.Clear();
  BaseAccess *server = mDatabase.GetSession();
  for (AttendanceBatch &batch : mAttendanceBatches) {
    batch.answer.rc = kNoAnswer;
    AttendanceBatch *b = &batch;
    mRequests.Add([server, b] {
      ServerAnswer &answer = b->answer;
      if (b->kind == AttendanceBatch::kHoliday) {
        OVIAPI_xInstanceId id = b->instances.front();
        answer.rc = EvInstGetById(server, &id, nullptr, nullptr, &answer.first);
      } else if (b->kind == AttendanceBatch::kWhole) {
        OVIAPI_xEvendId event = b->event;
        answer.rc = EventGetById(server, &event, nullptr, nullptr, &answer.first);
      } else {
        HLIST ids = nullptr;
        TimePlaceListCreate(&ids);
        for (const auto &id : b->instances) MV_ListAddTo(ids, &id, nullptr);
        answer.rc = VRX_DownloadLists::SelectAttendances(server, ids, &answer.first);
        VRX_DownloadLists::Destroy(ids);
      }
      return answer.rc == 0;
    });
  }
}

/* One batch's answer into the server's attendances, in the order they were
** asked for; true once all are in. */
bool VRX_Download::FileAttendances()
{
  if (mNextBatch >= mAttendanceBatches.size()) {
    mRequests.Clear();
    DropAnswers();
    mAttendanceBatches.clear();
    mBatchFloors.clear();
    for (const auto &held : mLocalAttendancesHeld)
      if (mServerAttendances.count(held.first)) mLocalAttendances[held.first] = held.second;
    mLocalAttendancesHeld.clear();
    mAttendancesIn = true;
    return true;
  }
  AttendanceBatch &batch = mAttendanceBatches[mNextBatch++];
  mRequests.Wait(mNextBatch);
  ServerAnswer answer = batch.answer;
  batch.answer = ServerAnswer();
  HLIST none = nullptr;
  HeldLists held = {answer.first, none};
  HLIST atts = answer.first;
  mSubValue++;
  switch (batch.kind) {
  case AttendanceBatch::kHoliday:
    if (answer.rc) VRX_Except::ThrowServiceError(kModule, 174, answer.rc);
    VRX_DownloadLists::ForEach(atts, [&](const void *key, const void *data) {
      const OVIAPI_xEvInstAttId &aid = *static_cast<const OVIAPI_xEvInstAttId *>(key);
      if (mUsers.count(aid.xItemId)) mServerAttendances[aid] = Clean(*static_cast<const OVIAPI_EventAttendance *>(data));
    }, 173);
    break;
  case AttendanceBatch::kWhole:
    if (answer.rc) VRX_Except::ThrowServiceError(kModule, 183, answer.rc);
    VRX_DownloadLists::ForEach(atts, [&](const void *key, const void *data) {
      const OVIAPI_xEvInstAttId &aid = *static_cast<const OVIAPI_xEvInstAttId *>(key);
      if (mServerInstances.count(aid.xEvInstId))
        mServerAttendances[aid] = Clean(*static_cast<const OVIAPI_EventAttendance *>(data));
    }, 182);
    break;
  default:
    if (answer.rc) VRX_Except::ThrowServiceError(kModule, 181, answer.rc);
    VRX_DownloadLists::ForEach(atts, [&](const void *key, const void *data) {
      mServerAttendances[*static_cast<const OVIAPI_xEvInstAttId *>(key)] =
          Clean(*static_cast<const OVIAPI_EventAttendance *>(data));
    }, 180);
    break;
  }
  return false;
}

/* The answers not filed (after a failure or a cancel; nothing runs). */
void VRX_Download::DropAnswers()
{
  VRX_DownloadLists::Destroy(mPage.first);
  VRX_DownloadLists::Destroy(mPage.second);
  for (AttendanceBatch &batch : mAttendanceBatches) {
    VRX_DownloadLists::Destroy(batch.answer.first);
    VRX_DownloadLists::Destroy(batch.answer.second);
  }
}

/* The store's records: the chosen people's events in the range, their
** instances and attendances over the whole valid range (for the
** deletions), and the other attendees of the instances the server gave as
** the store has them. */
void VRX_Download::ReadLocalPage()
{
  ERRCODE rc = 0;
  if (!mPager.open && !mPager.end) {
    // the selection of the phase
    if (mSelect == kSelLocalEvents) {
      rc = VRX_DownloadLists::OpenAgendas(mPager, mStore, mSelectItems, mRangeStart, mRangeEnd);
    } else if (mSelect == kSelLocalRecords) {
      rc = VRX_DownloadLists::OpenAgendas(mPager, mStore, mSelectItems, kRangeStart, kRangeEnd);
    } else if (mServerInstances.empty()) {
      mPager.end = true;
    } else {
      HLIST ids = nullptr;
      TimePlaceListCreate(&ids);
      for (const auto &i : mServerInstances) MV_ListAddTo(ids, &i.first, nullptr);
      rc = VRX_DownloadLists::OpenAttendances(mPager, mStore, ids);
      VRX_DownloadLists::Destroy(ids);
    }
    if (mSelect == kSelLocalOthers && (rc == 0x13205 || rc == 0x1321a || rc == 0x1321b)) rc = 0;
  } else if (!mPager.end) {
    HLIST events = nullptr, instances = nullptr, attendances = nullptr;
    if (mSelect == kSelLocalEvents) {
      rc = VRX_DownloadLists::Next(mPager, mSelectionPage, &events, nullptr, nullptr);
      if (rc == 0)
        VRX_DownloadLists::ForEach(events, [&](const void *key, const void *data) {
          mLocalEvents[*static_cast<const OVIAPI_xEvendId *>(key)] = Clean(*static_cast<const OVIAPI_Event *>(data));
        }, 175);
    } else if (mSelect == kSelLocalRecords) {
      rc = VRX_DownloadLists::Next(mPager, mSelectionPage, nullptr, &instances, &attendances);
      if (rc == 0) {
        VRX_DownloadLists::ForEach(instances, [&](const void *key, const void *data) {
          mLocalInstances[*static_cast<const OVIAPI_xInstanceId *>(key)] =
              Clean(*static_cast<const OVIAPI_EventInstance *>(data));
        }, 176);
        VRX_DownloadLists::ForEach(attendances, [&](const void *key, const void *data) {
          const OVIAPI_xEvInstAttId &aid = *static_cast<const OVIAPI_xEvInstAttId *>(key);
          // the server's attendances are still being read: one of another
          // instance is kept until they are in
          if (mServerInstances.count(aid.xEvInstId))
            mLocalAttendances[aid] = Clean(*static_cast<const OVIAPI_EventAttendance *>(data));
          else
            mLocalAttendancesHeld[aid] = Clean(*static_cast<const OVIAPI_EventAttendance *>(data));
        }, 177);
      }
    } else {
      rc = VRX_DownloadLists::Next(mPager, mSelectionPage, nullptr, nullptr, &attendances);
      if (rc == 0)
        VRX_DownloadLists::ForEach(attendances, [&](const void *key, const void *data) {
          mLocalAttendances[*static_cast<const OVIAPI_xEvInstAttId *>(key)] =
              Clean(*static_cast<const OVIAPI_EventAttendance *>(data));
        }, 178);
      if (rc == 0x13205 || rc == 0x1321a || rc == 0x1321b) rc = 0;
    }
    VRX_DownloadLists::Destroy(events);
    VRX_DownloadLists::Destroy(instances);
    VRX_DownloadLists::Destroy(attendances);
  }
  if (rc && rc != 0x13205) {
    VRX_DownloadLists::Close(mPager);
    VRX_Except::ThrowServiceError("VRX_DatabaseLST", 1200, rc);
  }
  if (rc) mPager.end = true;
  if (!mPager.end) return;
  // the next phase's selection
  mPager = VRX_DownloadLists::Pager();
  mSelect++;
}

bool VRX_Download::FullView(const OVIAPI_xItemId &owner, const OVIAPI_Event &event,
                            const OVIAPI_EventInstance &instance)
{
  const OVIAPI_xItemId me = mDatabase.GetCurrentItemId();
  if (SameItem(owner, me)) return true;
  U16 read = 0, write = 0;
  VRX_DatabaseRightsSource src(mDatabase);
  OVIAPI_xInstanceId id = instance.xEvInstId;
  ERRCODE rc = NormalRightsGetForInstance(mDatabase.GetSession(), &owner, &me, &id, &event, &read, &write, src);
  if (rc == 0 && read != 3) rc = DesignateRightsGetForEvent(mDatabase.GetSession(), &owner, &me, &id, &event, &read,
                                                           &write, src);
  return rc == 0 && read == 3;
}

void VRX_Download::CheckVisibility()
{
  if (!mInstancesToCheckWalk.empty() || !mInstancesToCheckStarted) {
    if (!mInstancesToCheckStarted) {
      mInstancesToCheckStarted = true;
      mInstancesToCheckWalk.assign(mInstancesToCheck.begin(), mInstancesToCheck.end());
      mEventsToCheckWalk.assign(mEventsToCheck.begin(), mEventsToCheck.end());
    }
    if (!mInstancesToCheckWalk.empty()) {
      const OVIAPI_xInstanceId id = mInstancesToCheckWalk.front();
      mInstancesToCheckWalk.erase(mInstancesToCheckWalk.begin());
      const OVIAPI_EventInstance &instance = mInstancesToStore[id];
      OVIAPI_Event event;
      const bool checkEvent = mEventsToCheck.count(id.xEventId) != 0;
      auto stored = mEventsToStore.find(id.xEventId);
      if (stored != mEventsToStore.end()) {
        event = stored->second;
      } else {
        OVIAPI_xInstanceId copy = id;
        ERRCODE rc = EvInstGetById(mDatabase.GetSession(), &copy, &event, nullptr, nullptr);
        if (rc) VRX_Except::ThrowServiceError(kModule, 190, rc);
      }
      for (auto a = mServerAttendances.lower_bound(OVIAPI_xEvInstAttId{id, {0, 0}});
           a != mServerAttendances.end() && !VRX_InstIdLess()(id, a->first.xEvInstId); ++a) {
        if (FullView(a->first.xItemId, event, instance)) {
          mInstancesToCheck.erase(id);
          if (checkEvent) mEventsToCheck.erase(id.xEventId);
          break;
        }
      }
      mSubValue++;
      return;
    }
  }
  if (!mEventsToCheckWalk.empty()) {
    const OVIAPI_xEvendId id = mEventsToCheckWalk.front();
    mEventsToCheckWalk.erase(mEventsToCheckWalk.begin());
    if (mEventsToCheck.count(id)) {
      const OVIAPI_Event &event = mEventsToStore[id];
      OVIAPI_EventInstance instance;
      memset(&instance, 0, sizeof instance);
      for (const auto &a : mServerAttendances) {
        if (!SameEvent(a.first.xEvInstId.xEventId, id)) continue;
        auto known = mServerInstancesSeen.find(a.first.xEvInstId);
        if (known != mServerInstancesSeen.end()) {
          instance = known->second;
        } else {
          OVIAPI_xInstanceId copy = a.first.xEvInstId;
          if (EvInstGetById(mDatabase.GetSession(), &copy, nullptr, &instance, nullptr)) continue;
        }
        if (FullView(a.first.xItemId, event, instance)) {
          mEventsToCheck.erase(id);
          break;
        }
      }
    }
    mSubValue++;
    return;
  }
  // What stayed unchecked is stored without its texts.
  for (const OVIAPI_xEvendId &id : mEventsToCheck) {
    OVIAPI_Event &event = mEventsToStore[id];
    memset(event.EventTitle, 0, sizeof event.EventTitle);
    event.hCmtAccess = 0;
  }
  for (const OVIAPI_xInstanceId &id : mInstancesToCheck) {
    OVIAPI_EventInstance &instance = mInstancesToStore[id];
    memset(instance.Title, 0, sizeof instance.Title);
    memset(instance.Location, 0, sizeof instance.Location);
  }
  EndVisibility();
}

void VRX_Download::EndVisibility()
{
  mEventsToCheck.clear();
  mInstancesToCheck.clear();
  mInstancesToCheckStarted = false;
  mPhase6 = 5;
  SetCurrentCaption(22771);
  mSubMax = mEventsToStore.empty() ? 1 : (U32)mEventsToStore.size();
  mSubValue = 0;
  mCurrentValue++;
}

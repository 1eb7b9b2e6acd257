#include "VRX_IntrayListBox.h"

#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "VRX_AutoContext.h"
#include "VRX_CalPrefs.h"
#include "VRX_DataFrame.h"
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_MailHold.h"
#include "VRX_FolderListBox.h"
#include "VRX_IntrayEvent.h"
#include "VRX_MultiDeleteDialog.h"
#include "VRX_NewEntries.h"
#include "VRX_SharedData.h"
#include "oviapi2.h"

namespace {
const char kModule[] = "VRX_IntrayListBox";
const ERRCODE kNoEvent = 78362;

/* More than one attendee, or one who is not the owner; the event's class out. */
bool NeedsMail(VRX_Database &db, const OVIAPI_xInstanceId &id, U16 &eventClass)
{
  OVIAPI_Event event;
  OVIAPI_EventInstance instance;
  HLIST attendances = nullptr;
  bool mail = false;
  try {
    db.LorR_EvInstGetById(id, &event, &instance, &attendances);
    eventClass = event.ClassId;
    U32 n = 0;
    if (attendances) MV_ListGetElemNum(attendances, &n);
    OVIAPI_xEvInstAttId key;
    mail = n > 1 || (n == 1 && MV_ListGetFirst(attendances, &key, nullptr) == 0 &&
                     !ItemIdxEqual(&key.xItemId, &event.xOwner));
  } catch (int) {
  }
  if (attendances) MV_ListDestroy(&attendances);
  return mail;
}

bool IsEntry(int id) { return (id >= 2 && id <= 5) || id == 9; }

/* The selected nodes in row order; the array is the caller's. */
std::unique_ptr<VRX_Folder *[]> Selected(VRX_FolderListBox &list, U16 &count)
{
  count = 0;
  return std::unique_ptr<VRX_Folder *[]>(list.GetSelectedFolders(count));
}

void ExpandEntries(VRX_IntrayUser *user)
{
  for (VRX_Folder *f = user->GetFirstChild(); f; f = f->GetNextSibling())
    if (f->IsExpanded()) {
      f->Colapse();
      f->Expand();
    }
}
}  // namespace

VRX_IntrayListBox::VRX_IntrayListBox(VRX_DataFrame &frame) : VRX_DataView(frame), mRoot(nullptr), mDropRow(-1)
{
  mShowsEvents = 1;
}

VRX_IntrayListBox::~VRX_IntrayListBox()
{
  VRX_Folder::DeleteTree(std::exchange(mRoot, nullptr));
}

void VRX_IntrayListBox::Initialise()
{
  VRX_Database &db = mFrame.GetDatabase();
  mRoot = CreateRootFolder(db);
  VRX_IntrayUser *me = AddIntrayUser(db, db.GetCurrentItemId());
  if (me) {
    me->Expand();
    if (VRX_Folder *fresh = me->GetFirstChild()) fresh->Expand();
  }
  for (VRX_DataFrame *frame : VRX_DataFrame::GetFrames()) {
    const OVIAPI_xItemId &id = frame->GetItemId();
    if (frame->GetWorkMode() != VRD_WORK_AS_DESIGNATE || frame->GetViewType() == VRD_VIEW_TASKS) continue;
    if ((id.ItemId || id.NodeId) && !GetIntrayUser(id)) AddIntrayUser(db, id);
  }
}

VRX_IntrayUser *VRX_IntrayListBox::GetIntrayUser(const OVIAPI_xItemId &item)
{
  if (!mRoot) return nullptr;
  for (VRX_Folder *f = mRoot->GetFirstChild(); f; f = f->GetNextSibling()) {
    auto *user = static_cast<VRX_IntrayUser *>(f);
    if (user->IsDesignate() && ItemIdxEqual(&user->GetxItemId(), &item)) return user;
  }
  return nullptr;
}

// ---- notices ----

void VRX_IntrayListBox::OnEventsModified(VRX_DataView *)
{
  VRX_SharedData *cache = mFrame.GetSharedData();
  if (!cache || !mRoot) return;
  unsigned long code = 0;
  VRX_Event *event = nullptr;
  ERRCODE rc;
  for (rc = cache->GetFirstModification(&code, &event, 0); rc == 0; rc = cache->GetNextModification(&code, &event, 0)) {
    int remove = 0;
    mRoot->Refresh(event, (U32)code, remove);
  }
  if (rc != MV_LIST_EEND) VRX_Except::UnexpectedServiceError(kModule, 500, rc);
}

void VRX_IntrayListBox::OnGlobalRefresh()
{
  if (!mRoot) return;
  for (VRX_Folder *f = mRoot->GetFirstChild(); f; f = f->GetNextSibling())
    ExpandEntries(static_cast<VRX_IntrayUser *>(f));
}

void VRX_IntrayListBox::OnIntrayPrefsChanged()
{
  OnPreGlobalRefresh();
  OnGlobalRefresh();
}

void VRX_IntrayListBox::OnGenPrefsChanged(int names, int resourceNames, int, int longDate, int other)
{
  if ((names || resourceNames || longDate || other) && mRoot) mRoot->RecursiveRefreshText();
}

void VRX_IntrayListBox::OnNewDesignate(const OVIAPI_xItemId &item)
{
  AddIntrayUser(mFrame.GetDatabase(), item);
  VRX_NewEntriesView::CheckNow();
}

void VRX_IntrayListBox::OnCloseDesignate(const OVIAPI_xItemId &item)
{
  if (VRX_IntrayUser *user = GetIntrayUser(item)) user->RecursiveDelete(1);
  VRX_NewEntriesView::CheckNow();
}

// ---- the selection ----

namespace {

/* Each occurrence of a collapsed series, its reference moved from the
** series to refKind; a series whose occurrences cannot be read gives none. */
template <class Visit>
void ForEachOccurrence(VRX_IntrayRepetitiveEvent *series, int refKind, Visit visit)
{
  HLIST list = nullptr;
  try {
    series->GetChildEventList(list);
  } catch (int) {
    if (list) MV_ListDestroy(&list);
    return;
  }
  OVIAPI_xEvInstAttId key;
  VRX_Event *ev = nullptr;
  for (ERRCODE rc = MV_ListGetFirst(list, &key, &ev); rc == 0; rc = MV_ListGetNext(list, &key, &ev)) {
    ev->AddReferences(refKind);
    ev->DeleteReferences(kRefIntrayRepeating);
    visit(ev);
  }
  MV_ListDestroy(&list);
}

}  // namespace

VRX_TArray<VRX_Event *> *VRX_IntrayListBox::CollectSelectedEvents(int refKind, OVIAPI_xItemId *firstUser)
{
  U16 count;
  auto selected = Selected(GetListBox(), count);
  if (!selected || count == 0 || selected[0]->GetFolderId() == 15) return nullptr;
  if (firstUser)
    if (VRX_IntrayUser *u = static_cast<VRX_IntrayFolder *>(selected[0])->GetUserNode()) *firstUser = u->GetxItemId();
  auto *events = new VRX_TArray<VRX_Event *>;
  for (U16 i = 0; i < count; i++) {
    const int id = selected[i]->GetFolderId();
    if (id >= 2 && id <= 5) {
      VRX_Event *ev = static_cast<VRX_IntrayCoreEvent *>(selected[i])->GetEvent();
      ev->AddReferences(refKind);
      events->Add(ev);
    } else if (id == 9 && !selected[i]->IsExpanded()) {
      ForEachOccurrence(static_cast<VRX_IntrayRepetitiveEvent *>(selected[i]), refKind,
                        [&](VRX_Event *ev) { events->Add(ev); });
    }
  }
  return events;
}

ERRCODE VRX_IntrayListBox::QuickReply(int confirmed, int attending)
{
  U16 count;
  auto selected = Selected(GetListBox(), count);
  VRX_SharedData *cache = mFrame.GetSharedData();
  if (!selected || !cache) return 0;
  // Each node answers for its own user: gather (occurrence, user) first,
  // then write, since writing tells no view until the end.
  struct Reply {
    VRX_Event *event;
    OVIAPI_xItemId user;
    VRX_IntrayUser *node;
  };
  std::vector<Reply> replies;
  for (U16 i = 0; i < count; i++) {
    auto *node = static_cast<VRX_IntrayFolder *>(selected[i]);
    const int id = node->GetFolderId();
    VRX_IntrayUser *user = node->GetUserNode();
    if (!user || !IsEntry(id)) continue;
    if (id != 9) {
      VRX_Event *ev = static_cast<VRX_IntrayCoreEvent *>(node)->GetEvent();
      ev->AddReferences(kRefIntrayEvent);
      replies.push_back({ev, user->GetxItemId(), user});
    } else if (!node->IsExpanded()) {
      ForEachOccurrence(static_cast<VRX_IntrayRepetitiveEvent *>(node), kRefIntrayEvent,
                        [&](VRX_Event *ev) { replies.push_back({ev, user->GetxItemId(), user}); });
    }
  }
  selected.reset();
  ERRCODE failed = 0;
  for (Reply &r : replies) {
    try {
      FocusScope focus(r.node);
      ActingScope acting(r.node);
      const ERRCODE rc = r.event->SetReplyTo(*cache, confirmed, attending, 0, &r.user);
      if (rc != 0 && !failed) failed = rc;
    } catch (int) {
      if (!failed) failed = VRX_Except::sLastServiceError ? VRX_Except::sLastServiceError : 1;
    }
    r.event->DeleteReferences(kRefIntrayEvent);
  }
  cache->RefreshViews(nullptr, 1);
  return failed;
}

void VRX_IntrayListBox::QuickReplyTold(int confirmed, int attending)
{
  TellAnswersFailed(QuickReply(confirmed, attending), "CIntrayListBox", 1090);
}

void VRX_IntrayListBox::TellAnswersFailed(ERRCODE rc, const char *module, int label)
{
  const ERRCODE kNotAllowed = 0x13209;
  if (rc == kNotAllowed)
    TellAnswersRefused();
  else if (rc != 0)
    VRX_Except::UnexpectedServiceError(module, label, rc);
}

int VRX_IntrayListBox::IsNormalEvent()
{
  U16 count;
  auto selected = Selected(GetListBox(), count);
  for (U16 i = 0; selected && i < count; i++)
    if (selected[i]->GetFolderId() != 5) return 0;
  return 1;
}

namespace {
OVIAPI_xInstanceId FirstInstance(VRX_FolderListBox &list, bool &found)
{
  OVIAPI_xInstanceId id;
  memset(&id, 0, sizeof id);
  U16 count;
  auto selected = Selected(list, count);
  found = selected && count > 0 && IsEntry(selected[0]->GetFolderId());
  if (found) static_cast<VRX_IntrayCoreEvent *>(selected[0])->GetEvent()->Get(&id);
  return id;
}
}  // namespace

void VRX_IntrayListBox::OperateOnFirst(int duplicate)
{
  bool found;
  OVIAPI_xInstanceId id = FirstInstance(GetListBox(), found);
  if (!found) return;
  if (IsNormalEvent())
    OpenOperateOnEntryDialog(id, duplicate);
  else
    OpenOperateOnNoteDialog(id, duplicate);
}

void VRX_IntrayListBox::Reschedule() { OperateOnFirst(0); }

void VRX_IntrayListBox::Duplicate() { OperateOnFirst(1); }

void VRX_IntrayListBox::Clear()
{
  U16 count;
  auto selected = Selected(GetListBox(), count);
  VRX_SharedData *cache = mFrame.GetSharedData();
  VRX_Database &db = mFrame.GetDatabase();
  if (!selected || count == 0 || !cache) return;
  VRX_XEvInstMap map;
  VRX_XEvInstSet chosen;
  // Which user's node brought each instance: the deletion runs as that user.
  typedef std::tuple<U32, U32, U32> Key;   // event, node, instance
  std::map<Key, VRX_IntrayUser *> owners;
  auto key = [](const OVIAPI_xInstanceId &i) {
    return Key((U32)i.xEventId.EventId, (U32)i.xEventId.NodeId, (U32)i.InstId);
  };
  for (U16 i = 0; i < count; i++) {
    auto *node = static_cast<VRX_IntrayFolder *>(selected[i]);
    const int id = node->GetFolderId();
    VRX_IntrayUser *user = node->GetUserNode();
    if (!user || !IsEntry(id) || !node->CanProcessCommand(FOLDER_CMD_DELETE)) continue;
    FocusScope focus(user);
    auto add = [&](VRX_Event *ev) {
      unsigned short view = 0, modify = 0;
      ev->GetAccessRights(*cache, &view, &modify);
      if (modify != 1) return;
      OVIAPI_EventInstance in;
      ev->Get(&in);
      if (!map.Contains(in.xEvInstId)) map.Add(in.xEvInstId, in);
      owners[key(in.xEvInstId)] = user;
    };
    if (id != 9) {
      add(static_cast<VRX_IntrayCoreEvent *>(node)->GetEvent());
    } else if (!node->IsExpanded()) {
      OVIAPI_xEvendId event;
      static_cast<VRX_IntrayCoreEvent *>(node)->GetEvent()->Get(&event);
      OVIAPI_xItemId who = user->GetxItemId();
      HLIST list = nullptr;
      ERRCODE rc = cache->DownloadInstances(&event, &who, &list);
      if (rc != 0 && rc != kNoEvent) {
        if (list) MV_ListDestroy(&list);
        VRX_Except::ThrowServiceError(kModule, 150, rc);
      }
      OVIAPI_xEvInstAttId k;
      VRX_Event *ev = nullptr;
      for (rc = rc == 0 && list ? MV_ListGetFirst(list, &k, &ev) : MV_LIST_EEND; rc == 0;
           rc = MV_ListGetNext(list, &k, &ev))
        add(ev);
      if (list) MV_ListDestroy(&list);
    }
  }
  selected.reset();
  if (!DisplayMultiDeleteDlog(&db, &map, &chosen)) return;
  // Each event's instances, deleted as the user whose in-tray holds them;
  // the event's mail offer is held until its deletes have succeeded.
  std::map<std::pair<U32, U32>, std::map<VRX_IntrayUser *, VRX_XEvInstSet>> byEvent;
  OVIAPI_xInstanceId inst;
  for (bool more = chosen.GetFirst(inst); more; more = chosen.GetNext(inst)) {
    auto it = owners.find(key(inst));
    VRX_IntrayUser *user = it != owners.end() ? it->second : nullptr;
    if (!user) {
      // An instance the dialog added (another date of a repeating entry):
      // it belongs with the first instance of the same event.
      for (auto &o : owners)
        if (std::get<0>(o.first) == (U32)inst.xEventId.EventId && std::get<1>(o.first) == (U32)inst.xEventId.NodeId)
          user = o.second;
    }
    if (!user) continue;
    byEvent[{inst.xEventId.NodeId, inst.xEventId.EventId}][user].Add(inst);
  }
  const bool mailOnDelete = db.mMailEnabled && VRX_CalPrefs::Get()->MailOnDelete;
  for (auto &event : byEvent) {
    VRX_MailHold hold(db);
    if (mailOnDelete) {
      VRX_XEvInstSet all;
      U16 eventClass = 0;
      bool mail = false;
      for (auto &u : event.second) {
        OVIAPI_xInstanceId each;
        for (bool more = u.second.GetFirst(each); more; more = u.second.GetNext(each)) {
          all.Add(each);
          if (NeedsMail(db, each, eventClass)) mail = true;
        }
      }
      if (mail) DoMailMsg(&db, 1, eventClass, all);
    }
    for (auto &u : event.second) {
      FocusScope focus(u.first);
      ActingScope acting(u.first);
      VRX_MultiDeleteDialog::DeleteInstSet(db, u.second);
    }
    hold.Release();
  }
}

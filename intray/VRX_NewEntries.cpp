#include "VRX_NewEntries.h"

#include "VRX_CalPrefs.h"
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_SharedData.h"
#include "ovicmp.h"

namespace {
/* Sets the guard for its lifetime. */
struct Guard {
  int &flag;
  explicit Guard(int &f) : flag(f) { flag = 1; }
  ~Guard() { flag = 0; }
};

/* Holds the global refresh off for its lifetime. */
struct RefreshHold {
  VRX_Database &db;
  explicit RefreshHold(VRX_Database &d) : db(d) { db.EnableGlobalRefresh(0); }
  ~RefreshHold() { db.EnableGlobalRefresh(1); }
};
}  // namespace

// ---- VRX_NewEntriesFrame ----

VRX_NewEntriesFrame::VRX_NewEntriesFrame(VRX_Database &database, const OVIAPI_xItemId &owner)
    : VRX_DataFrame(database, owner, VRD_WORK_AS_SELF, VRD_VIEW_NEW_ENTRIES, 0, 0, 0, nullptr), mView(nullptr)
{
}

VRX_NewEntriesFrame::~VRX_NewEntriesFrame() { delete mView; }

void VRX_NewEntriesFrame::CreateViews()
{
  try {
    mView = new VRX_NewEntriesView(*this);
  } catch (...) {
    mView = nullptr;
  }
}

void VRX_NewEntriesFrame::CheckNow()
{
  if (mView) VRX_NewEntriesView::CheckNow();
}

// ---- VRX_NewEntriesView ----

VRX_NewEntriesView *VRX_NewEntriesView::sCurrent = nullptr;
int VRX_NewEntriesView::sCheckGuard = 0;

VRX_NewEntriesView::VRX_NewEntriesView(VRX_NewEntriesFrame &frame)
    : VRX_DataView(frame), mNewEntriesFrame(frame), mLastFound(0), mWatched(nullptr), mIndicator(0)
{
  sCurrent = this;
  if (ItemListCreate(&mWatched) == 0) {
    OVIAPI_xItemId me = frame.GetDatabase().GetCurrentItemId();
    MV_ListAddTo(mWatched, &me, nullptr);
  }
  const VRX_CAL_PREFS *prefs = VRX_CalPrefs::Get();
  mAlertOn = prefs->PopupWarn;
  mReferenceTime = prefs->NewEntriesRefTime;
  mShowsEvents = 1;
}

VRX_NewEntriesView::~VRX_NewEntriesView()
{
  if (mWatched) MV_ListDestroy(&mWatched);
  if (sCurrent == this) sCurrent = nullptr;
}

void VRX_NewEntriesView::CheckNow()
{
  if (sCurrent) sCurrent->OnGlobalRefresh();
}

void VRX_NewEntriesView::OnGlobalRefresh()
{
  VRX_Database &db = mFrame.GetDatabase();
  RefreshHold hold(db);
  Check();
  mNewEntriesFrame.RestartTimer();
}

ERRCODE VRX_NewEntriesView::CountNewEntries(int *found)
{
  *found = 0;
  VRX_SharedData *cache = mFrame.GetSharedData();
  return cache && mWatched ? cache->CheckForNewEntries(found, mWatched) : 0;
}

ERRCODE VRX_NewEntriesView::FindNewEntries(int *found, U32 since)
{
  *found = 0;
  VRX_SharedData *cache = mFrame.GetSharedData();
  return cache && mWatched ? cache->CheckForNewEntries(found, mWatched, since) : 0;
}

U32 VRX_NewEntriesView::GetServerTime() { return mFrame.GetDatabase().GetHostUTCTimeInSeconds(); }

void VRX_NewEntriesView::UpdateIntrayStatus()
{
  int found = 0;
  if (CountNewEntries(&found) != 0) found = 0;
  mNewEntriesFrame.SetIntrayStatus(found ? 1 : 0);
  mIndicator = found ? 1 : 0;
}

void VRX_NewEntriesView::Check()
{
  UpdateIntrayStatus();
  if (sCheckGuard || !mAlertOn) return;
  Guard guard(sCheckGuard);
  int found = 0;
  if (FindNewEntries(&found, mReferenceTime) != 0) return;   // keep the time: retry next check
  if (found && !mLastFound) NotifyOfNewEntries();
  VRX_Database &db = mFrame.GetDatabase();
  mReferenceTime = GetServerTime();
  VRX_CAL_PREFS prefs = *VRX_CalPrefs::Get();
  prefs.NewEntriesRefTime = mReferenceTime;
  VRX_CalPrefs::Update(db, prefs);
  mLastFound = found;
}

void VRX_NewEntriesView::OnNewDesignate(const OVIAPI_xItemId &item)
{
  OVIAPI_xItemId id = item;
  if (mWatched) MV_ListAddTo(mWatched, &id, nullptr);
  CheckNow();
}

void VRX_NewEntriesView::OnCloseDesignate(const OVIAPI_xItemId &item)
{
  OVIAPI_xItemId id = item;
  if (mWatched) MV_ListDeleteFrom(mWatched, &id, nullptr);
  UpdateIntrayStatus();
}

void VRX_NewEntriesView::OnEventsModified(VRX_DataView *)
{
  if (!mIndicator) return;
  VRX_SharedData *cache = mFrame.GetSharedData();
  if (!cache) return;
  unsigned long code = 0;
  VRX_Event *event = nullptr;
  bool replyChanged = false;
  for (ERRCODE rc = cache->GetFirstModification(&code, &event, 0); rc == 0;
       rc = cache->GetNextModification(&code, &event, 0)) {
    if (!(code & 0x80000)) continue;
    replyChanged = true;
    const OVIAPI_EventAttendance *a;
    event->GetPtr(a);
    if (!a->Confirmed) return;   // an entry still waits
  }
  if (replyChanged) UpdateIntrayStatus();
}

void VRX_NewEntriesView::OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed)
{
  if (changed.PopupWarn) {
    mAlertOn = VRX_CalPrefs::Get()->PopupWarn;
    if (mAlertOn) mReferenceTime = GetServerTime();
  }
  if (changed.CheckInterval) mNewEntriesFrame.RestartTimer();
}

/* The frame of one calendar in one window: days, downloads, designate notices. */
#include "VRX_DataFrame.h"

#include <algorithm>

#include "VRX_AutoContext.h"
#include "VRX_DataView.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"
#include "oviapi2.h"

std::vector<VRX_DataFrame *> VRX_DataFrame::sFrames;

namespace {
const char kModule[] = "VRX_DataFrame";

void Check(long label, ERRCODE rc)
{
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, label, rc);
}

/* Frames on the item's calendar that count for the designate notices. */
int CountDesignateFrames(const std::vector<VRX_DataFrame *> &frames, const OVIAPI_xItemId &item)
{
  int n = 0;
  for (VRX_DataFrame *f : frames)
    if (f->GetViewType() != VRD_VIEW_TASKS && ItemIdxEqual(&f->GetItemId(), &item))
      n++;
  return n;
}
}

VRX_DataFrame::VRX_DataFrame(VRX_Database &database, const OVIAPI_xItemId &item, VRD_WORK_MODE mode,
                             VRD_VIEW_TYPE viewType, int downloadEvents, int downloadTasks, int windowFrame,
                             const MV_DATE *date)
    : mDatabase(database), mSharedData(database.GetSharedData()), mDownloadEvents(downloadEvents),
      mDownloadTasks(downloadTasks), mItemId(item), mWorkingItemId(item), mViewType(viewType), mWorkMode(mode),
      mEvents(0), mTasks(0), mCanBook(0), mCanCreateTask(0), mWindowFrame(windowFrame)
{
  if (mWorkMode != VRD_WORK_AS_DESIGNATE)
    mWorkingItemId = database.GetCurrentItemId();
  if (date)
    Check(101, MV_DateCopy(&mRangeStart, date));
  else
    Check(100, GetTodayDate(mRangeStart));
  Check(102, MV_DateCopy(&mRangeEnd, &mRangeStart));
  Check(103, MV_DateGetDayId(&mRangeStart, &mFirstDay));
  mLastDay = mFirstDay;
  sFrames.push_back(this);
}

VRX_DataFrame::~VRX_DataFrame()
{
  sFrames.erase(std::remove(sFrames.begin(), sFrames.end(), this), sFrames.end());
  try {
    UnregisterDesignate();
  } catch (int) {
    // a view that fails on the notice cannot stop the frame going
  }
  DeleteAllDownloadedData();
}

bool VRX_DataFrame::IsOpen(const VRX_DataFrame *frame)
{
  return std::find(sFrames.begin(), sFrames.end(), frame) != sFrames.end();
}

void VRX_DataFrame::Initialise()
{
  VRX_AutoContext context(mDatabase, mItemId, mWorkMode, mViewType);
  U16 itemClass = 0;
  mDatabase.GetItemClassById(mItemId, itemClass);
  mCanBook = mSharedData && mSharedData->CanBook() ? 1 : 0;
  mCanCreateTask = mSharedData && mSharedData->CanCreateTask() && itemClass != 1 ? 1 : 0;
  CreateViews();   // the views copy the two rights when they are made
  try {
    Download(0);
  } catch (...) {
    mCanBook = 0;
    mCanCreateTask = 0;
    InitialiseViews();
    SetFrameCaption();
    RegisterDesignate();
    throw;
  }
  InitialiseViews();
  SetFrameCaption();
  RegisterDesignate();
}

void VRX_DataFrame::ActivateFrame()
{
  Check(120, mSharedData->FocusOnView(&mItemId, mWorkMode, mViewType));
}

int VRX_DataFrame::CloseFrame()
{
  return 0;
}

void VRX_DataFrame::Close()
{
}

void VRX_DataFrame::Download(int notify)
{
  VRX_TicTac busy(0);
  busy.Start();
  if (mDownloadEvents)
    DownloadEvents();
  if (mDownloadTasks)
    DownloadTasks();
  if (notify)
    NotifyDownload();
}

void VRX_DataFrame::NotifyDownload()
{
  VRX_DataView::NotifyFrameViews(this);
  Check(200, mSharedData->RefreshViews(*this, 0));
}

void VRX_DataFrame::DownloadEvents()
{
  VRX_TicTac busy(0);
  busy.Start();
  const std::vector<OVIAPI_xEvInstAttId> before = DownloadedEventIds();
  DeleteDownloadedEvents();
  HLIST list = mEvents.DoGetList();
  ERRCODE rc = mSharedData->Download(&mItemId, mFirstDay, mLastDay, &list, 1);
  if (list != mEvents.DoGetList())
    mEvents.SetList(list, 1);   // the cache made the list: the map takes it over
  Check(210, rc);
  RereadMissingEvents(before);
}

std::vector<OVIAPI_xEvInstAttId> VRX_DataFrame::DownloadedEventIds()
{
  std::vector<OVIAPI_xEvInstAttId> ids;
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  for (bool ok = mEvents.GetFirst(id, ev); ok; ok = mEvents.GetNext(id, ev))
    ids.push_back(id);
  return ids;
}

void VRX_DataFrame::RereadMissingEvents(const std::vector<OVIAPI_xEvInstAttId> &before)
{
  if (mSharedData && !before.empty())
    Check(215, mSharedData->RereadMissing(before, mEvents, mFirstDay, mLastDay));
}

void VRX_DataFrame::DownloadTasks()
{
  VRX_TicTac busy(0);
  busy.Start();
  if (mDatabase.IsItemRemote(mItemId))
    return;   // tasks of another node are not read: the old ones stay
  MV_DATE today;
  U16 todayId = 0;
  Check(220, GetTodayDate(today));
  Check(221, MV_DateGetDayId(&today, &todayId));
  DeleteDownloadedTasks();
  Check(222, mSharedData->DownloadTasks(mItemId, mFirstDay, todayId, mTasks, 1));
}

void VRX_DataFrame::DeleteAllDownloadedData()
{
  DeleteDownloadedEvents();
  DeleteDownloadedTasks();
}

void VRX_DataFrame::DeleteDownloadedEvents()
{
  mEvents.DeleteAll();
}

void VRX_DataFrame::DeleteDownloadedTasks()
{
  mTasks.DeleteAll();
}

void VRX_DataFrame::RegisterDesignate()
{
  if (mWorkMode != VRD_WORK_AS_DESIGNATE || mViewType == VRD_VIEW_TASKS)
    return;
  if (CountDesignateFrames(sFrames, mItemId) == 1)
    VRX_DataView::NotifyNewDesignate(mItemId);
}

void VRX_DataFrame::UnregisterDesignate()
{
  if (mWorkMode != VRD_WORK_AS_DESIGNATE || mViewType == VRD_VIEW_TASKS)
    return;
  if (CountDesignateFrames(sFrames, mItemId) == 0)
    VRX_DataView::NotifyCloseDesignate(mItemId);
}

void VRX_DataFrame::OnTimeZoneChanged(const VRX_String &)
{
  SetFrameCaption();
}

void VRX_DataFrame::OnGenPrefsChanged(int, int, int shortDate, int longDate, int)
{
  if (shortDate || longDate)
    SetFrameCaption();
}

void VRX_DataFrame::OnUserInfoChanged(const OVIAPI_xItemId &)
{
  SetFrameCaption();
}

void VRX_DataFrame::OnAddrBookPrefsChanged()
{
}

void VRX_DataFrame::NotifyTimeZoneChanged(const VRX_String &zone)
{
  const std::vector<VRX_DataFrame *> frames = sFrames;
  for (VRX_DataFrame *f : frames)
    if (IsOpen(f))
      f->OnTimeZoneChanged(zone);
}

void VRX_DataFrame::NotifyUserInfoChanged(const OVIAPI_xItemId &item)
{
  const std::vector<VRX_DataFrame *> frames = sFrames;
  for (VRX_DataFrame *f : frames)
    if (IsOpen(f))
      f->OnUserInfoChanged(item);
}

/* The busy points of the group's entries and their merged periods. */
#include "VRX_BusyTimeColumn.h"

#include "VRX_Column.h"
#include "VRX_Event.h"
#include "VRX_TimeTransform.h"

VRX_BusyTime::VRX_BusyTime(VRX_Event *event, U32 time, S32 isStart) : mEvent(event), mTime(time), mIsStart(isStart)
{
  if (mEvent)
    mEvent->AddReferences(kReference);
}

VRX_BusyTime::VRX_BusyTime(const VRX_BusyTime &other) : VRX_BusyTime(other.mEvent, other.mTime, other.mIsStart) {}

VRX_BusyTime &VRX_BusyTime::operator=(const VRX_BusyTime &other)
{
  if (this != &other) {
    if (other.mEvent)
      other.mEvent->AddReferences(kReference);
    if (mEvent)
      mEvent->DeleteReferences(kReference);
    mEvent = other.mEvent;
    mTime = other.mTime;
    mIsStart = other.mIsStart;
  }
  return *this;
}

VRX_BusyTime::~VRX_BusyTime()
{
  if (mEvent)
    mEvent->DeleteReferences(kReference);
}

VRX_BusyTimeColumn::VRX_BusyTimeColumn(VRX_Column &column, VRX_TimeTransform &transform)
    : mColumn(column), mTransform(transform), mIter(mPoints.begin()), mDepth(0)
{
}

void VRX_BusyTimeColumn::Insert(std::list<VRX_BusyTime>::iterator from, VRX_Event *event, U32 time, S32 isStart,
                                std::list<VRX_BusyTime>::iterator &at)
{
  auto it = from;
  while (it != mPoints.end() && it->mTime <= time)
    ++it;
  at = mPoints.emplace(it, event, time, isStart);
}

void VRX_BusyTimeColumn::Add(VRX_Event *event, U32 start)
{
  if (!event)
    return;
  const U32 end = start + event->GetDuration();
  std::list<VRX_BusyTime>::iterator at;
  Insert(mPoints.begin(), event, start, 1, at);
  Insert(at, event, end, 0, at);
  mIter = mPoints.begin();
}

void VRX_BusyTimeColumn::AddMod(VRX_Event *event, U32 start, S32 permissions)
{
  if (permissions > 0)
    Add(event, start);
}

void VRX_BusyTimeColumn::Delete(VRX_Event *event)
{
  bool start = false, end = false;
  for (auto it = mPoints.begin(); it != mPoints.end() && !(start && end);) {
    if (it->mEvent == event && !(it->mIsStart ? start : end)) {
      (it->mIsStart ? start : end) = true;
      mPoints.erase(it);
      it = mPoints.begin();
    } else {
      ++it;
    }
  }
  mIter = mPoints.begin();
}

bool VRX_BusyTimeColumn::GetFirstBusyTime(U32 from, U32 to, VRX_Rect &rect)
{
  mIter = mPoints.begin();
  mDepth = 0;
  return GetNextBusyTime(from, to, rect);
}

bool VRX_BusyTimeColumn::GetNextBusyTime(U32 from, U32 to, VRX_Rect &rect)
{
  auto step = [this] { mDepth = (S16)(mDepth + (mIter->mIsStart ? 1 : -1)); ++mIter; };
  while (mIter != mPoints.end() && mIter->mTime < from)
    step();
  if (mIter == mPoints.end() || mIter->mTime > to)
    return false;
  const U32 start = mDepth > 0 ? from : mIter->mTime;
  U32 end = start;
  bool closed = false;
  while (mIter != mPoints.end()) {
    if (mIter->mTime > to) {
      end = to;
      closed = true;
      break;
    }
    end = mIter->mTime;
    step();
    if (mDepth <= 0) {
      closed = true;
      break;
    }
  }
  (void)closed;
  rect.SetRect(mColumn.GetLeft(), mTransform.TimeToPixel(start, 1), mColumn.GetRight(),
               mTransform.TimeToPixel(end, 1));
  return true;
}

void VRX_BusyTimeColumn::RowsToRect(U16 first, U16 last, VRX_Rect &rect) const
{
  const S32 top = mTransform.RowToPixel(first);
  const S32 bottom = last > 0 ? mTransform.RowToPixel((U16)(last - 1)) + mTransform.GetRowHeight() : top;
  rect.SetRect(mColumn.GetLeft(), top, mColumn.GetRight(), bottom);
}

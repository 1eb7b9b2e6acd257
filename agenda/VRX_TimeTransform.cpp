/* Times, rows and pixels of one time grid. */
#include "VRX_TimeTransform.h"

VRX_TimeTransform::VRX_TimeTransform(U16 rowCount, U32 rowDuration, S32 rowHeight, U32 startTime, S32 startPixel)
    : mRowCount(rowCount), mRowDuration(rowDuration), mRowHeight((U16)rowHeight), mStartTime(startTime),
      mStartPixel(startPixel), mTotalDuration(0), mEndTime(0), mTotalHeight(0), mEndPixel(0)
{
  Derive();
}

void VRX_TimeTransform::Derive()
{
  mTotalDuration = (U32)mRowCount * mRowDuration;
  mEndTime = mStartTime + mTotalDuration;
  mTotalHeight = (S32)((U32)mRowCount * mRowHeight);
  mEndPixel = (S32)((U32)mStartPixel + (U32)mTotalHeight);
}

U16 VRX_TimeTransform::TimeToRow(U32 time) const
{
  if (mRowDuration == 0)
    return 0;
  if (time >= mEndTime)
    time = mEndTime - 1;
  if (time < mStartTime)
    time = mStartTime;
  return (U16)((time - mStartTime) / mRowDuration);
}

S32 VRX_TimeTransform::TimeToPixel(U32 time, int clamp) const
{
  if (mRowDuration == 0)
    return mStartPixel;
  if (clamp) {
    if (time < mStartTime)
      time = mStartTime;
    else if (time > mEndTime)
      time = mEndTime;
  }
  S32 product = (S32)((time - mStartTime) * (U32)mRowHeight);
  return (S32)((U32)(product / (S32)mRowDuration) + (U32)mStartPixel);
}

U32 VRX_TimeTransform::PixelToTime(S32 pixel, int clamp) const
{
  if (mRowDuration == 0 || mRowHeight == 0)
    return mStartTime;
  S32 product = (S32)((U32)(pixel - mStartPixel) * mRowDuration);
  S32 offset = product / (S32)mRowHeight;
  if (clamp) {
    if (offset < 0)
      return mStartTime;
    if ((U32)offset > mTotalDuration)
      return mEndTime;
  }
  return mStartTime + (U32)offset;
}

U32 VRX_TimeTransform::PixelToQuantizedTime(S32 pixel, U32 quantum, int clamp) const
{
  U32 time = PixelToTime(pixel, clamp);
  if (mRowDuration == 0 || mRowHeight == 0 || quantum == 0)
    return time;
  return time - time % quantum;
}

U16 VRX_TimeTransform::PixelToRow(S32 pixel, int clamp) const
{
  if (mRowHeight == 0)
    return 0;
  if (clamp) {
    if (pixel >= mEndPixel)
      pixel = mEndPixel - 1;
    if (pixel < mStartPixel)
      pixel = mStartPixel;
  }
  return (U16)((pixel - mStartPixel) / (S32)mRowHeight);
}

void VRX_TimeTransform::SetRowCount(U16 count)
{
  mRowCount = count;
  Derive();
}

void VRX_TimeTransform::SetRowDuration(U32 minutes)
{
  mRowDuration = minutes;
  Derive();
}

void VRX_TimeTransform::SetRowHeight(S32 pixels)
{
  mRowHeight = (U16)pixels;
  Derive();
}

void VRX_TimeTransform::SetStartTime(U32 time)
{
  mStartTime = time;
  Derive();
}

void VRX_TimeTransform::SetStartPixel(S32 pixel)
{
  mStartPixel = pixel;
  Derive();
}

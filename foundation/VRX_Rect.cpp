/* VRX_Rect: edges. */
#include "VRX_Rect.h"

void VRX_Rect::GetSize(unsigned long &width, unsigned long &height) const {
  width = static_cast<unsigned long>(static_cast<long>(mRight) - mLeft);
  height = static_cast<unsigned long>(static_cast<long>(mBottom) - mTop);
}

void VRX_Rect::Inflate(long h, long v) {
  SetRect(mLeft - h, mTop - v, mRight + h, mBottom + v);
}

void VRX_Rect::Offset(long h, long v) {
  SetRect(mLeft + h, mTop + v, mRight + h, mBottom + v);
}

void VRX_Rect::Intersect(const VRX_Rect &r) {
  if (r.mLeft > mLeft) mLeft = r.mLeft;
  if (r.mTop > mTop) mTop = r.mTop;
  if (r.mRight < mRight) mRight = r.mRight;
  if (r.mBottom < mBottom) mBottom = r.mBottom;
}

void VRX_Rect::Union(const VRX_Rect &r) {
  if (r.mLeft < mLeft) mLeft = r.mLeft;
  if (r.mTop < mTop) mTop = r.mTop;
  if (r.mRight > mRight) mRight = r.mRight;
  if (r.mBottom > mBottom) mBottom = r.mBottom;
}

/* VRX_Rect: the portable rectangle of the agenda views. Four signed 32-bit
** edges; right and bottom are exclusive (width = right - left). Nothing keeps
** the edges ordered: disjoint rectangles intersect into an inverted one.
** The X rectangle conversions take any type with XRectangle's fields (x, y
** signed 16-bit, width, height unsigned 16-bit), so this header needs no X
** header. */
#ifndef VRX_RECT_H
#define VRX_RECT_H

#include "morvane/defs.h"

class VRX_Rect {
public:
  VRX_Rect() : mLeft(0), mTop(0), mRight(0), mBottom(0) {}
  VRX_Rect(long left, long top, long right, long bottom)
      : mLeft(static_cast<S32>(left)), mTop(static_cast<S32>(top)),
        mRight(static_cast<S32>(right)), mBottom(static_cast<S32>(bottom)) {}
  template <class XRect>
  explicit VRX_Rect(const XRect &r)
      : mLeft(r.x), mTop(r.y), mRight(r.x + static_cast<S32>(r.width)),
        mBottom(r.y + static_cast<S32>(r.height)) {}

  /* x, y, width and height, each taken to 16 bits. */
  template <class XRect>
  void AsPlatformRect(XRect &r) const {
    r.x = static_cast<short>(mLeft);
    r.y = static_cast<short>(mTop);
    r.width = static_cast<unsigned short>(mRight - mLeft);
    r.height = static_cast<unsigned short>(mBottom - mTop);
  }

  void GetSize(unsigned long &width, unsigned long &height) const;
  bool IsNull() const { return !mLeft && !mTop && !mRight && !mBottom; }
  bool ContainsPt(long x, long y) const {
    return mLeft <= x && x < mRight && mTop <= y && y < mBottom;
  }
  bool Equals(const VRX_Rect &r) const {
    return mLeft == r.mLeft && mTop == r.mTop && mRight == r.mRight && mBottom == r.mBottom;
  }

  long GetLeft() const { return mLeft; }
  long GetTop() const { return mTop; }
  long GetRight() const { return mRight; }
  long GetBottom() const { return mBottom; }
  void SetLeft(long v) { mLeft = static_cast<S32>(v); }
  void SetTop(long v) { mTop = static_cast<S32>(v); }
  void SetRight(long v) { mRight = static_cast<S32>(v); }
  void SetBottom(long v) { mBottom = static_cast<S32>(v); }
  void SetLeftRight(long left, long right) { SetLeft(left), SetRight(right); }
  void SetTopBottom(long top, long bottom) { SetTop(top), SetBottom(bottom); }
  void SetRect(long left, long top, long right, long bottom) {
    SetLeftRight(left, right);
    SetTopBottom(top, bottom);
  }

  void Inflate(long h, long v);     // negative values shrink
  void Offset(long h, long v);
  void Intersect(const VRX_Rect &r);
  void Union(const VRX_Rect &r);    // null rectangles take part like any other

private:
  S32 mLeft, mTop, mRight, mBottom;
};

#endif

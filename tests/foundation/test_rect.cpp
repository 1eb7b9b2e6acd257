// Rectangles and the X rectangle.
#include <gtest/gtest.h>
// After gtest: the X headers define None and Bool.
#include <X11/Xlib.h>

#include "VRX_Rect.h"

namespace {

void ExpectEdges(const VRX_Rect &r, long l, long t, long rr, long b) {
  EXPECT_EQ(r.GetLeft(), l);
  EXPECT_EQ(r.GetTop(), t);
  EXPECT_EQ(r.GetRight(), rr);
  EXPECT_EQ(r.GetBottom(), b);
}

TEST(Rect, XRectangleBothWays) {
  XRectangle x = {10, 20, 30, 40};
  VRX_Rect r(x);
  ExpectEdges(r, 10, 20, 40, 60);
  XRectangle back = {0, 0, 0, 0};
  r.AsPlatformRect(back);
  EXPECT_EQ(back.x, 10);
  EXPECT_EQ(back.y, 20);
  EXPECT_EQ(back.width, 30);
  EXPECT_EQ(back.height, 40);
  XRectangle neg = {-5, -7, 2, 3};
  ExpectEdges(VRX_Rect(neg), -5, -7, -3, -4);
}

TEST(Rect, EdgesAreExclusive) {
  VRX_Rect r(0, 0, 10, 5);
  EXPECT_TRUE(r.ContainsPt(0, 0));
  EXPECT_FALSE(r.ContainsPt(10, 0));
  EXPECT_FALSE(r.ContainsPt(0, 5));
  unsigned long w, h;
  r.GetSize(w, h);
  EXPECT_EQ(w, 10u);
  EXPECT_EQ(h, 5u);
}

TEST(Rect, IntersectAndUnion) {
  VRX_Rect a(0, 0, 10, 10);
  a.Intersect(VRX_Rect(20, 20, 30, 30));
  ExpectEdges(a, 20, 20, 10, 10);
  VRX_Rect n(0, 0, 0, 0);
  EXPECT_TRUE(n.IsNull());
  n.Union(VRX_Rect(5, 5, 10, 10));
  ExpectEdges(n, 0, 0, 10, 10);
  VRX_Rect o(0, 0, 10, 10);
  o.Intersect(VRX_Rect(5, -5, 8, 20));
  ExpectEdges(o, 5, 0, 8, 10);
}

TEST(Rect, InflateOffsetAndSetters) {
  VRX_Rect r(10, 10, 20, 20);
  r.Inflate(2, -3);
  ExpectEdges(r, 8, 13, 22, 17);
  r.Offset(-8, 3);
  ExpectEdges(r, 0, 16, 14, 20);
  r.SetLeftRight(1, 2);
  r.SetTopBottom(3, 4);
  EXPECT_TRUE(r.Equals(VRX_Rect(1, 3, 2, 4)));
  r.SetRect(0, 0, 0, 0);
  EXPECT_TRUE(r.IsNull());
}

}  // namespace

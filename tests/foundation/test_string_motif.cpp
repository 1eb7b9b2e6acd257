// Compound strings to and from the counted string.
#include <gtest/gtest.h>
// After gtest: the X headers define None and Bool.
#include <Xm/Xm.h>

#include "VRX_String.h"

TEST(StringMotif, RoundTripThroughCompoundString) {
  VRX_String text("Opening for Smith, John");
  XmString xms = nullptr;
  text.AsPlatformString(xms);
  ASSERT_NE(xms, nullptr);
  VRX_String back;
  back = xms;
  EXPECT_STREQ(back.GetText(), "Opening for Smith, John");
  XmStringFree(xms);
}

TEST(StringMotif, EmptyOrNullCompoundStringGivesEmptyString) {
  VRX_String s("previous");
  XmString empty = XmStringCreateLocalized(const_cast<char *>(""));
  s = empty;
  EXPECT_EQ(s.GetSize(), 0u);
  XmStringFree(empty);

  s = "previous";
  XmString none = nullptr;
  s = none;
  EXPECT_EQ(s.GetSize(), 0u);
}

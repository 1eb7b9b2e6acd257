// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPOPageMonthly.h"

#include "CPOPageParts.h"

using namespace POPageParts;

CPOPageMonthly::CPOPageMonthly(const char *name)
    : BxUIComponent(name), togEndTime(nullptr), togWorkDaysOnly(nullptr), togStartTime(nullptr),
      togOverflowPages(nullptr)
{
}

void CPOPageMonthly::create(Widget parent)
{
  _w = NewPage(parent, name(), "Monthly");
  installDestroyHandler();
  togStartTime = NewToggle(_w, "togStartTime", "Start time", 16, 14);
  togEndTime = NewToggle(_w, "togEndTime", "End time", 16, 44);
  togWorkDaysOnly = NewToggle(_w, "togWorkDaysOnly", "Work days only", 16, 74);
  togOverflowPages = NewToggle(_w, "togOverflowPages", "Overflow pages", 16, 104);
}

int CPOPageMonthly::GetPageData()
{
  mStartTime = GetToggle(togStartTime);
  mEndTime = GetToggle(togEndTime);
  mOverflow = GetToggle(togOverflowPages);
  mWorkDaysOnly = GetToggle(togWorkDaysOnly);
  return 1;
}

void CPOPageMonthly::SetPageData()
{
  SetToggle(togStartTime, mStartTime);
  SetToggle(togEndTime, mEndTime);
  SetToggle(togWorkDaysOnly, mWorkDaysOnly);
  SetToggle(togOverflowPages, mOverflow);
}

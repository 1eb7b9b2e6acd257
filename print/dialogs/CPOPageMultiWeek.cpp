// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPOPageMultiWeek.h"

#include "CNumberField.h"
#include "CPOPageParts.h"

using namespace POPageParts;

CPOPageMultiWeek::CPOPageMultiWeek(const char *name)
    : BxUIComponent(name), mWeeksField(nullptr), mStart(nullptr), mEnd(nullptr), mWorkDays(nullptr),
      mOverflowToggle(nullptr)
{
}

CPOPageMultiWeek::~CPOPageMultiWeek() { delete mWeeksField; }

void CPOPageMultiWeek::create(Widget parent)
{
  _w = NewPage(parent, name(), "Multi-week");
  installDestroyHandler();
  mStart = NewToggle(_w, "btn_startTime", "Start time", 16, 14);
  mEnd = NewToggle(_w, "btn_endTime", "End time", 16, 44);
  mWorkDays = NewToggle(_w, "btn_workDays", "Work days only", 16, 74);
  mOverflowToggle = NewToggle(_w, "btn_overflow", "Overflow pages", 16, 104);
  NewLabel(_w, "s_numWeeks", "Number of weeks per page:", 18, 146);
  mWeeksField = NewNumber(_w, "edit_numWeeks", 2, 1, 210, 140);
}

int CPOPageMultiWeek::GetPageData()
{
  mStartTime = GetToggle(mStart);
  mEndTime = GetToggle(mEnd);
  mWorkDaysOnly = GetToggle(mWorkDays);
  mOverflow = GetToggle(mOverflowToggle);
  mWeeks = mWeeksField->GetValue();
  return 1;
}

void CPOPageMultiWeek::SetPageData()
{
  SetToggle(mStart, mStartTime);
  SetToggle(mEnd, mEndTime);
  SetToggle(mWorkDays, mWorkDaysOnly);
  SetToggle(mOverflowToggle, mOverflow);
  mWeeksField->SetValue(mWeeks);
}

/* One day of the month grid: its date, range, flags and holiday. */
#include "VRX_MonthDay.h"

#include <cstring>

#include "VRX_Event.h"
#include "VRX_NoteListBox.h"

VRX_MonthDay::VRX_MonthDay(const MV_DATE &date)
    : mDate(date), mStart(0), mEnd(0), mInMonth(0), mOnWeekend(0), mToday(0), mHoliday(nullptr),
      mNoteList(nullptr)
{
}

VRX_MonthDay::~VRX_MonthDay() { SetHoliday(nullptr); }

void VRX_MonthDay::Initialise(VRX_AgendaFrame &frame, int showDeclined, int showUnconfirmed,
                              const OVIAPI_xItemId &item)
{
  if (mNoteList)
    mNoteList->Initialise(&frame, VRX_String(), 0, showDeclined, 1, showUnconfirmed, item);
}

void VRX_MonthDay::SetDate(const MV_DATE &date, U32 start, U32 end)
{
  mDate = date;
  mStart = start;
  mEnd = end;
  if (mNoteList) {
    mNoteList->SetDate(date);
    mNoteList->SetDayRange(start, end);
  }
}

void VRX_MonthDay::SetHoliday(VRX_Event *holiday)
{
  if (holiday)
    holiday->AddReferences(kHolidayReference);
  VRX_Event *old = mHoliday;
  mHoliday = holiday;
  if (old)
    old->DeleteReferences(kHolidayReference);
}

void VRX_MonthDay::FindHoliday()
{
  VRX_Event *found = nullptr;
  if (mNoteList)
    for (unsigned short i = 0; i < mNoteList->CountItems() && !found; i++) {
      VRX_NoteListData *data = mNoteList->GetRowData(i);
      VRX_NoteListEventData *event = data ? data->AsEventData() : nullptr;
      if (event && event->IsHoliday())
        found = event->GetEvent();
    }
  SetHoliday(found);
}

#include "VRX_Event_Book.h"

#include "VRX_DateAndTime.h"
#include "VRX_GenPrefs.h"

VRX_String VRX_Event_Book::FormatEventInstance(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance,
                                               VRX_String &text)
{
  text = instance.Title[0] ? instance.Title : event.EventTitle;
  if (instance.AppFlags1 & 1) {
    VRX_String mark;
    mark.Load(21215);
    text += " ";
    text += mark;
  }
  MV_DATE date;
  U32 local = UTCToLocal(instance.StartTime);
  VRX_String day;
  if (LocalTimeToDate(local, date) == MV_OK)
    VRX_GenPrefs::FormatLongDate(date, day);
  text += " ";
  text += day;
  if (event.ClassId == 0) {
    VRX_String at, time;
    at.Load(21214);
    VRX_GenPrefs::FormatTime(instance.StartTime, time);
    text += at;
    text += time;
  }
  return text;
}

// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CEventWindowAidDialogs.h"

#include "CAvailableRoomsDialog.h"
#include "CCheckConflictsDialog.h"
#include "CConflictDetails.h"
#include "CMailMessage.h"
#include "CRepeatingDateDialog.h"
#include "CSuggestTime.h"
#include "CWindowCore.h"

CEventWindowAidDialogs::~CEventWindowAidDialogs() {}

int CEventWindowAidDialogs::RepeatingDates(U32 start, HLIST *dates, U32 rows)
{
  return CRepeatingDateDialog::Display(CWindowCore::GetCurrentShell(), start, dates,
                                       (unsigned short)(rows > 0xFFFF ? 0xFFFF : rows));
}

int CEventWindowAidDialogs::SuggestTime(VRX_Database *database, HLIST items, U32 &date, U32 lastDate,
                                        U32 &duration, U32 &time)
{
  unsigned long start = date, end = lastDate, length = duration, at = time;
  HLIST attendees = items;
  if (!CSuggestTime::Display(CWindowCore::GetCurrentShell(), database, &attendees, start, end, length, at))
    return 0;
  date = (U32)start;
  duration = (U32)length;
  time = (U32)at;
  return 1;
}

void CEventWindowAidDialogs::AskMailToAttendees(U16 eventClass, int action, const OVIAPI_xEvendId &event)
{
  if (action < 0 || action > (int)VRX_MailMsgDlog::kActionMessage) return;
  CMailMessage::Display(CWindowCore::GetCurrentShell(), (VRX_MailMsgDlog::EAction)action, eventClass, &event,
                        nullptr);
}

void CEventWindowAidDialogs::MailToAttendees(const OVIAPI_xInstanceId &instance, const VRX_String &caption, U32 flags)
{
  VRX_String text = caption;
  CMailMessage::Display(CWindowCore::GetCurrentShell(), &instance.xEventId, &instance, text, flags);
}

U32 CEventWindowAidDialogs::MailCaptionAndFlags(int action, U16 eventClass, int withInstance, VRX_String &caption)
{
  if (action < 0 || action > (int)VRX_MailMsgDlog::kActionMessage)
    action = VRX_MailMsgDlog::kActionMessage;
  return VRX_MailMsgDlog::FormatCaptionAndFlags((VRX_MailMsgDlog::EAction)action, eventClass, withInstance, caption);
}

int CEventWindowAidDialogs::ConflictDetails(VRX_Database *database, const OVIAPI_xInstanceId &instance, HLIST items,
                                            U32 start, U32 end)
{
  OVIAPI_xInstanceId booked = instance;
  HLIST people = items;
  return CConflictDetails::Display(CWindowCore::GetCurrentShell(), database, &booked, &people, start,
                                   end > start ? end - start : 0);
}

int CEventWindowAidDialogs::CheckConflicts(HLIST rows, HLIST attendees, HLIST starts, HLIST durations)
{
  return CCheckConflictsDialog::Display(CWindowCore::GetCurrentShell(), rows, attendees, starts, durations);
}

int CEventWindowAidDialogs::SuggestRooms(HLIST dates, HLIST *rooms)
{
  if (!rooms) return 0;
  return CAvailableRoomsDialog::Display(CWindowCore::GetCurrentShell(), dates, *rooms);
}

/* CEventWindowAidDialogs: the event window's dialogs that the entry
** operations supply: the conflicts found, the conflict details, the free
** rooms, the repeating dates, the suggested time and the mail message,
** shown over the current shell. */
#ifndef CEVENTWINDOWAIDDIALOGS_H
#define CEVENTWINDOWAIDDIALOGS_H

#include "VRX_EventWindowDialogs.h"

class CEventWindowAidDialogs : public VRX_EventWindowDialogs {
public:
  ~CEventWindowAidDialogs() override;
  int CheckConflicts(HLIST rows, HLIST attendees, HLIST starts, HLIST durations) override;
  int SuggestRooms(HLIST dates, HLIST *rooms) override;
  int RepeatingDates(U32 start, HLIST *dates, U32 rows) override;
  int SuggestTime(VRX_Database *database, HLIST items, U32 &date, U32 lastDate, U32 &duration, U32 &time) override;
  int ConflictDetails(VRX_Database *database, const OVIAPI_xInstanceId &instance, HLIST items, U32 start,
                      U32 end) override;
  void AskMailToAttendees(U16 eventClass, int action, const OVIAPI_xEvendId &event) override;
  void MailToAttendees(const OVIAPI_xInstanceId &instance, const VRX_String &caption, U32 flags) override;
  U32 MailCaptionAndFlags(int action, U16 eventClass, int withInstance, VRX_String &caption) override;
};

#endif

/* VRX_EventWindowDialogs: the dialogs the event window opens for its
** scheduling aids and mail, behind one interface.
**
** The conflict, free-room, repeating-dates, suggest-time and mail dialogs
** belong to the entry operations; they fill the entries by overriding them
** in the object they install with VRX_SetEventWindowDialogs. Until then every
** dialog answers as if cancelled and no mail is offered. The lists are those
** the window describes: each keyed by instance id.
*/
#ifndef VRX_EVENTWINDOWDIALOGS_H
#define VRX_EVENTWINDOWDIALOGS_H

#include "VRX_String.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Database;

class VRX_EventWindowDialogs {
public:
  virtual ~VRX_EventWindowDialogs();

  /* The conflicts found: rows (U16), attendee item lists, starts and
  ** durations (U32 each). It removes the dates without a conflict from the
  ** four lists; non-zero when confirmed. */
  virtual int CheckConflicts(HLIST rows, HLIST attendees, HLIST starts, HLIST durations);
  /* The details of one date's conflicts (UTC minutes); non-zero on OK. */
  virtual int ConflictDetails(VRX_Database *database, const OVIAPI_xInstanceId &instance, HLIST items, U32 start,
                              U32 end);
  /* The free rooms for the dates (two U32 each: UTC start, duration); on OK
  ** *rooms is an item list the caller destroys and the result non-zero. */
  virtual int SuggestRooms(HLIST dates, HLIST *rooms);
  /* Repeating dates from the local start; on OK *dates is a list of MV_DATE
  ** the caller destroys and the result non-zero. */
  virtual int RepeatingDates(U32 start, HLIST *dates, U32 rows);
  /* A free time of the items between date and last date (local minutes at
  ** the start of a day); on OK date, duration and time (of the day). */
  virtual int SuggestTime(VRX_Database *database, HLIST items, U32 &date, U32 lastDate, U32 &duration, U32 &time);
  /* Offers to mail the attendees of the event about the action. */
  virtual void AskMailToAttendees(U16 eventClass, int action, const OVIAPI_xEvendId &event);
  /* The mail message to the attendees of the date. */
  virtual void MailToAttendees(const OVIAPI_xInstanceId &instance, const VRX_String &caption, U32 flags);
  /* The caption of a mail about the action (5: a message) on an entry of
  ** the class; the recipient flags. */
  virtual U32 MailCaptionAndFlags(int action, U16 eventClass, int withInstance, VRX_String &caption);
};

/* Installs the object (null restores the default); the caller keeps it. */
void VRX_SetEventWindowDialogs(VRX_EventWindowDialogs *dialogs);
VRX_EventWindowDialogs &VRX_GetEventWindowDialogs();

#endif

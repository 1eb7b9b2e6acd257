/* The icons of an attendee's reply, as every list of attendees shows them. */
#ifndef VRX_REPLYICONS_H
#define VRX_REPLYICONS_H

#include "ovirecs.h"

/* The reply icon (no answer, attends, declines) and the other-time icon
** (or 0) of an attendance. */
void VRX_ReplyIcons(const OVIAPI_EventAttendance &attendance, unsigned short &reply, unsigned short &otherTime);

#endif

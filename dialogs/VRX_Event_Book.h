/* VRX_Event_Book: the row text of an entry's instance in the lists of
** entries: title, the tentative mark, the long date and, for meetings,
** " at " and the time. */
#ifndef VRX_EVENT_BOOK_H
#define VRX_EVENT_BOOK_H

#include "VRX_String.h"
#include "ovirecs.h"

class VRX_Event_Book {
public:
  static VRX_String FormatEventInstance(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance,
                                        VRX_String &text);
};

#endif

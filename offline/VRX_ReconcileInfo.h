/* VRX_ReconcileInfo: the plain-text description of an entry that the
** upload's reconcile question shows for each side, read through the given
** connection (the local store's or the host's), and the id of the icon of
** its kind.
**
**   instance  title ["(tentative)"], long date, [meeting: start-end and
**             two blanks], the user's reply, [meeting: importance + ", "]
**             access, [meeting: location], [attached file], [reminder],
**             [description text]
**   event     one instance: that instance; more: title, "(Recurring Dates)",
**             [meeting: "(Recurring Times)", importance + ", "] access,
**             [attached file], [the first instance's text]
**   task      title, start, due, completion, priority + ", " access,
**             [attached file], [start reminder], [due reminder], [text]
** Each piece ends with "\n" but the text, which ends the description. A
** failed read shows the unexpected-service-error alert and leaves the
** description shorter; the question is asked all the same. */
#ifndef VRX_RECONCILEINFO_H
#define VRX_RECONCILEINFO_H

#include "VRX_HostApply.h"
#include "VRX_String.h"
#include "ovirecs.h"

struct BaseAccess;

namespace VRX_ReconcileInfo {

/* user: the signed-in user, whose reply and reminder are described. */
void GetEventInfo(BaseAccess *ba, const OVIAPI_xEvendId &id, const OVIAPI_xItemId &user, VRX_String &text,
                  U16 &icon);
void GetEvInstInfo(BaseAccess *ba, const OVIAPI_xInstanceId &id, const OVIAPI_xItemId &user, VRX_String &text,
                   U16 &icon);
void GetTaskInfo(BaseAccess *ba, const OVIAPI_xTaskId &id, VRX_String &text, U16 &icon);

/* The question put together: the state line, the off-line description
** (read from the store, or "The Agenda Entry has been deleted." for an
** off-line deletion), the host's description, the action; the icon is the
** one of the host's description. */
struct Question {
  VRX_String caption, offline, host, action;
  U16 icon = 1080;
};
Question MakeQuestion(BaseAccess *store, BaseAccess *host, const OVIAPI_xItemId &user, U16 offlineState,
                      U16 hostState, U16 action, const VRX_ReconcileSubject &about);

}  // namespace VRX_ReconcileInfo

#endif

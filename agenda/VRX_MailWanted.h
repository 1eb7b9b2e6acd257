/* Whether a change to an instance is worth a mail: others than the
** signed-in user attend it. */
#ifndef VRX_MAILWANTED_H
#define VRX_MAILWANTED_H

#include "ovirecs.h"

class VRX_Database;

/* Two attendances or more, or a single one of another user. */
bool VRX_IsMailWanted(VRX_Database &db, const OVIAPI_xInstanceId &instance);

#endif

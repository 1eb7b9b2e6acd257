/* Shared local twins: event modifiability. */
#include "lsttwins.h"

#include <string.h>

#include "lsthelp.h"
#include "oviapi28.h"
#include "oviapi33.h"

ERRCODE LST_CanModifyEvent(BaseAccess *s, const OVIAPI_xEvendId *id, OVIAPI_Event *event)
{
  OVIAPI_Event e;
  ERRCODE rc = LST_EventRecGetById(s, id, &e);
  if (rc == LST_E_EVENTABSENT || rc == LST_E_NOTLOCAL) return rc;
  if (rc) return ls_LogStep(rc, "LST_CanModifyEvent", "LST_EventRecGetById");
  if (e.ClassId == 1 || e.ClassId == 2) return LST_E_READONLY;
  if (event) *event = e;
  return 0;
}

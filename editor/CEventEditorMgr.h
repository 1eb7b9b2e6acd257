/* CEventEditorMgr: the registry of this platform. Display raises the window
** registered for the key, or has the event window hook open a new one. */
#ifndef CEVENTEDITORMGR_H
#define CEVENTEDITORMGR_H

#include "VRX_Event_Editor_Mgr.h"

class CEventEditorMgr : public VRX_Event_Editor_Mgr {
public:
  CEventEditorMgr() {}
  ~CEventEditorMgr() override {}

  int Display(VRX_Database *database, OVIAPI_xInstanceId instance, const OVIAPI_xItemId &owner,
              const OVIAPI_xItemId &viewWorking, const OVIAPI_xItemId &viewCalendar, VRD_EVENTPERMS perms,
              const VRX_String *title, U16 eventClass, U32 start, U32 duration, HLIST *attendees) override;
};

#endif

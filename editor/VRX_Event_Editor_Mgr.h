/* VRX_Event_Editor_Mgr: the registry of open event windows, at most one per
** event and viewing context. One object exists per process
** (s_Event_Editor_Mgr); its platform subclass CEventEditorMgr opens windows.
**
** A registration's key is the event (null for a new event), its owner, the
** working item of the view that opened it and the item whose calendar that
** view shows. Two keys match (VRX_Event_Editor_Mgr_Key_Cmp, the first key
** the registered one) when event and working item are equal and
**   - the registered window's working item owns the event, or
**   - neither key was made in the working item's own calendar, or
**   - both show the same calendar.
** Every registration and removal is told to the data views (nothing for
** the null event).
*/
#ifndef VRX_EVENT_EDITOR_MGR_H
#define VRX_EVENT_EDITOR_MGR_H

#include "VRX_AutoList.h"
#include "VRX_String.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_SharedData;
class VRX_Event_Window;

struct VRX_Event_Editor_Mgr_Key {
  OVIAPI_xEvendId event;
  OVIAPI_xItemId owner;
  OVIAPI_xItemId viewWorking;
  OVIAPI_xItemId viewCalendar;
};

int VRX_Event_Editor_Mgr_Key_Cmp(const void *registered, const void *wanted, U32 size);

/* The permission levels an opener passes: 5 new, 4 modify, 3 reply, 2 view. */
enum VRD_EVENTPERMS : S32 { VRD_PERM_VIEW = 2, VRD_PERM_REPLY = 3, VRD_PERM_MODIFY = 4, VRD_PERM_NEW = 5 };

class VRX_Event_Editor_Mgr {
public:
  VRX_Event_Editor_Mgr();
  virtual ~VRX_Event_Editor_Mgr();
  VRX_Event_Editor_Mgr(const VRX_Event_Editor_Mgr &) = delete;
  VRX_Event_Editor_Mgr &operator=(const VRX_Event_Editor_Mgr &) = delete;

  /* Raises the window of the key or opens a new one; 0. */
  virtual int Display(VRX_Database *database, OVIAPI_xInstanceId instance, const OVIAPI_xItemId &owner,
                      const OVIAPI_xItemId &viewWorking, const OVIAPI_xItemId &viewCalendar, VRD_EVENTPERMS perms,
                      const VRX_String *title, U16 eventClass, U32 start, U32 duration, HLIST *attendees) = 0;
  /* 1 with the window when one is registered under the key (window may be null). */
  virtual int IsOpen(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &owner, const OVIAPI_xItemId &viewWorking,
                     const OVIAPI_xItemId &viewCalendar, VRX_Event_Window **window);
  /* 1 when registered, 0 when the key already was (or there is no list). */
  virtual int AddToList(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &owner, const OVIAPI_xItemId &viewWorking,
                        const OVIAPI_xItemId &viewCalendar, VRX_Event_Window *window);
  /* 1 when a registration was removed. */
  virtual int DeleteFromList(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &owner,
                             const OVIAPI_xItemId &viewWorking, const OVIAPI_xItemId &viewCalendar);

  static VRX_Event_Editor_Mgr *s_Event_Editor_Mgr;   // the one registry, or null

  /* The dialog mode of a permission level: 0 new ... 3 view (-1 none). */
  static int ModeOfPermission(VRD_EVENTPERMS perms);

protected:
  VRX_Database *mDatabase;       // VRX_Database::sDB at construction
  VRX_SharedData *mSharedData;   // its item cache
  HLIST mEditors;                // key -> VRX_Event_Window*, in registration order

private:
  VRX_AutoList mGuard{&mEditors};
};

#endif

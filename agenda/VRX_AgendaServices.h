/* What the time grids need of the event editor (the registry of open event
** windows, opening an entry), of the entry operations (deleting a set of
** instances, the delete confirmation, reschedule and duplicate) and of
** printing, behind one interface that those layers install at start-up.
**
** Until one is installed the defaults hold: no event window is open and
** none opens, the delete confirmation is left to the caller, there is no
** reschedule, duplicate, print, mail or task dialog (the commands stay
** off), and a
** set of instances is deleted here with the least the grid needs: each
** event whose every instance is in the set goes whole, the other instances
** one by one; the cached occurrences are marked deleted after each write
** that succeeded. A failed write throws (1003) and leaves the rest of the
** set undeleted.
*/
#ifndef VRX_AGENDASERVICES_H
#define VRX_AGENDASERVICES_H

#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "ovitypes.h"

class CBroadcaster;
class VRX_Database;
class VRX_PagesToPrint;

class VRX_AgendaServices {
public:
  virtual ~VRX_AgendaServices();
  /* Whether an event window is open for the event, its owner, the working
  ** item and the agenda item. */
  virtual bool IsEventEditorOpen(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &owner,
                                 const OVIAPI_xItemId &working, const OVIAPI_xItemId &agenda);
  /* Deletes the instances on the server and marks them in the item cache;
  ** the caller tells the views. */
  virtual void DeleteInstSet(VRX_Database &db, VRX_XEvInstSet &instances);
  /* Opens the event editor on the instance (null: a new entry of the kind,
  ** start in local minutes, duration, attendees); false when there is no
  ** editor. permissions is the grid's level (5 for a new entry). */
  virtual bool OpenEventEditor(VRX_Database &db, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId &owner,
                               const OVIAPI_xItemId &working, const OVIAPI_xItemId &calendar, S32 permissions,
                               const VRX_String *title, U16 kind, U32 start, U32 duration,
                               VRX_XItemMap *attendees);
  /* The confirmation of a delete: 1 confirmed (the chosen instances in
  ** chosen), 0 refused, -1 no such dialog here (the caller asks itself). */
  virtual int ConfirmDelete(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet &chosen);
  /* Reschedule (mode 1) or duplicate (mode 0) an instance; whether there is
  ** such a dialog. */
  virtual bool CanOperateOnEntry();
  virtual void OperateOnEntry(const OVIAPI_xInstanceId &instance, int mode);
  /* The same for a meeting (entry) or another kind (note); caller hears 22
  ** before a move and may be null. */
  virtual void OperateOnEntry(const OVIAPI_xInstanceId &instance, int mode, CBroadcaster *caller);
  virtual void OperateOnNote(const OVIAPI_xInstanceId &instance, int mode, CBroadcaster *caller);
  /* The mail message to the attendees about the action (0 new, 1 deleted,
  ** 2 rescheduled, 3 changed, 4 instance changed, 5 a message) on the event,
  ** or on one occurrence of it when instance is given. */
  virtual bool CanMailAttendees();
  virtual void MailAttendees(U32 action, U16 classCode, const OVIAPI_xEvendId &event,
                             const OVIAPI_xInstanceId *instance);
  /* The task dialog on the task, to view (readOnly) or edit; false when
  ** there is none. */
  virtual bool OpenTask(const OVIAPI_xTaskId &task, int readOnly);
  /* Printing one entry; whether there is such a dialog. */
  virtual bool CanPrintEntry();
  virtual void PrintEntry(const OVIAPI_xInstanceId &instance);
  /* The generic print dialog over the pages a window described, with the
  ** default output file name; whether there is one. */
  virtual bool CanPrintPages();
  virtual void PrintPages(VRX_PagesToPrint &pages, const VRX_String &fileName);
  /* The agenda print dialog, likewise. */
  virtual bool CanPrintAgenda();
  virtual void PrintAgenda(VRX_PagesToPrint &pages, const VRX_String &fileName);
};

/* The mail about a set of instances: about the one instance when the set
** holds one, else about the event of the first. Nothing for an empty set. */
void VRX_MailAboutInstances(U32 action, U16 classCode, VRX_XEvInstSet &instances);

/* Installs the services (null restores the defaults); the caller keeps them. */
void VRX_SetAgendaServices(VRX_AgendaServices *services);
/* The installed services, or the defaults. Never null. */
VRX_AgendaServices &VRX_GetAgendaServices();

#endif

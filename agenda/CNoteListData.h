/* CNoteListEventData and CNoteListTaskData: the rows of a Motif note list.
** Each is the row's agenda object for the window's menus, tool bars and
** context menu (the command flags are set once, at construction) and opens
** the entry's dialogs through the agenda services, with the list as the
** dialogs' caller.
**
** Flags of an event row: delete for an editable row of the day that is no
** holiday; duplicate for a fully viewable entry (no holiday) of the working
** user or of the list's user; open when fully viewable; print when fully
** viewable and a print dialog exists; reschedule for an editable entry
** that is no holiday. A task row can be opened; its print waits for a
** print dialog.
*/
#ifndef CNOTELISTDATA_H
#define CNOTELISTDATA_H

#include <X11/Intrinsic.h>

#include "CAgendaObject.h"
#include "CListener.h"
#include "VRX_NoteListData.h"

class CNoteListEventData : public CAgendaObject, public VRX_NoteListEventData {
public:
  /* parent: of the dialogs; broadcaster: the list's, both not owned. */
  CNoteListEventData(VRX_NoteListBox &list, int upcoming, VRX_Event *event, Widget parent,
                     CBroadcaster *broadcaster, int level);
  ~CNoteListEventData() override {}

  void CmdDelete() override;
  void CmdDuplicate() override { Duplicate(); }
  int CanCopy() override;
  int CanCut() override;
  /* Message 22 on the list's broadcaster, then Open. */
  void CmdOpen() override;
  void CmdPrint() override { Print(); }
  void CmdReschedule() override { Reschedule(); }
  /* The list's selection goes when it is this row; then message 38. */
  void LoseFocus() override;
  VRX_Event *GetSelectedEvent() override { return GetEvent(); }
  void OpenOperateOnNoteDialog(OVIAPI_xInstanceId instance, int duplicate) override;
  void OpenOperateOnEntryDialog(OVIAPI_xInstanceId instance, int duplicate) override;

private:
  [[maybe_unused]] Widget mParent;
  CBroadcaster *mBroadcaster;
};

class CNoteListTaskData : public CAgendaObject, public VRX_NoteListTaskData {
public:
  CNoteListTaskData(VRX_NoteListBox &list, VRX_Task *task, int due, Widget parent, CBroadcaster *broadcaster,
                    int level);
  ~CNoteListTaskData() override {}

  void CmdDelete() override;
  void CmdDuplicate() override { Duplicate(); }
  int CanCopy() override;
  int CanCut() override;
  void CmdOpen() override;
  void CmdPrint() override { Print(); }
  void LoseFocus() override;
  VRX_Task *GetSelectedTask() override { return GetTask(); }
  int IsTaskObject() override { return 1; }
  /* The task dialog: to view when read-only, else to edit. */
  int OpenTask(const OVIAPI_xTaskId &task, int readOnly) override;

private:
  [[maybe_unused]] Widget mParent;
  CBroadcaster *mBroadcaster;
};

/* The agenda object of a row of a Motif note list, or null. */
CAgendaObject *AgendaObjectOf(VRX_NoteListData *row);

#endif

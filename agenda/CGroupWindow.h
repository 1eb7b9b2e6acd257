/* CGroupWindow: the agenda window of a group: one day of several members
** side by side in its only frame, the group frame, with the busy-time
** strip. It offers no day, week or month views and no new task; CHANGEGROUP
** picks other members. A new entry invites every member.
**
** CGroupAgendaWindows is what the group-agenda commands ask of the agenda
** part: the open-group dialog, the designator chooser, the list of members
** who may not be invited, and the group window itself.
*/
#ifndef CGROUPWINDOW_H
#define CGROUPWINDOW_H

#include "CAgendaWindow.h"
#include "CGroupAgendaCommands.h"

class CGroupFrame;

class CGroupWindow : public CAgendaWindow {
public:
  CGroupWindow(const char *name, const VRX_XItemMap &members, const OVIAPI_xItemId &owner, VRD_WORK_MODE mode,
               char iconic, int show, const XRectangle &geometry);
  ~CGroupWindow() override;
  const char *className() override { return "CGroupWindow"; }

  /* The group window owning the widget, or null. */
  static CGroupWindow *GetGroupWindow(Widget w);
  void ChangeGroup();
  /* Title "Untitled", every member invited. */
  void CreateNewEntry(U32 start, U32 duration, U16 kind) override;
  using CAgendaWindow::CreateNewEntry;
  /* The clipboard's entries into every member's agenda. */
  void Paste() override;
  void SetContextItemId(const OVIAPI_xItemId &item) override { mGroupContextItemId = item; }
  const OVIAPI_xItemId &GetContextItemId() const { return mGroupContextItemId; }
  CGroupFrame *GetGroupFrame() const { return mGroupFrame; }

private:
  void CustomizeGroupWindow(const VRX_XItemMap &members, const OVIAPI_xItemId &owner, VRD_WORK_MODE mode);

  CGroupFrame *mGroupFrame;   // owned
  OVIAPI_xItemId mGroupContextItemId;
};

class CGroupAgendaWindows : public CGroupAgendaUi {
public:
  int ChooseMembers(Widget shell, int mode, const OVIAPI_xItemId &user, VRX_XItemMap &members,
                    int &isGroup) override;
  int ChooseDesignator(Widget shell, VRX_XItemMap &designators, OVIAPI_xItemId &chosen) override;
  void ShowRefused(Widget shell, VRX_XItemMap &refused, unsigned short titleId, unsigned short messageId) override;
  CWindow *OpenGroupWindow(VRX_XItemMap &members, const OVIAPI_xItemId &user, VRD_WORK_MODE workMode) override;
};

#endif

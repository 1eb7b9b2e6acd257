/* CIntrayListBox: the in-tray tree "IntrayTree" on the grid: three columns
** (the node's levels 0, 1 and 2: the entry, its owner, its date), multiple
** selection, the menu and context-menu answers of the selection, and the
** dialogs that the list and its user nodes open. */
#ifndef CINTRAYLISTBOX_H
#define CINTRAYLISTBOX_H

#include "CFolderListBox.h"
#include "VRX_IntrayListBox.h"

class CIntrayListBox : public CFolderListBox, public VRX_IntrayListBox {
public:
  CIntrayListBox(VRX_DataFrame &frame, Widget dialogParent, Widget parent);
  ~CIntrayListBox() override;

  VRX_FolderListBox &GetListBox() override { return *this; }
  void InitializeColumns(U32 width) override;
  /* The list's width whose date column holds a meeting's widest date and
  ** times whole. */
  U32 WidthForDates();
  void OnSelectionChanged() override {}
  void CmdDelete() override;
  void CmdDuplicate() override;
  void CmdReschedule() override;
  void OnDoubleClickFolder(VRX_Folder *folder) override;
  /* The window's context menu. */
  void OnContextButton(XButtonEvent *event) override;

  // ---- the selection (CAgendaObject) ----
  VRX_Event *GetSelectedEvent() override;
  VRX_TArray<VRX_Event *> *GetSelectedEvents() override;
  int IsIntrayObject() override { return 1; }
  int IsRepetitiveEvent() override;
  int IsEventHoliday() override;
  int IsNormalEvent() override { return VRX_IntrayListBox::IsNormalEvent(); }
  void QuickReplySelection(int replied, int attending) override;
  void TellAnswersRefused() override;
  int CanCopy() override;
  int CanReschedule() override;
  int CanFind() override;
  /* No selected node is an entries folder or a user. */
  int CanPopupMenu();

  void OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed) override;
  void OnGlobalRefresh() override;

  VRX_IntrayUser *AddIntrayUser(VRX_Database &database, const OVIAPI_xItemId &user) override;
  VRX_IntrayFolder *CreateRootFolder(VRX_Database &database) override;
  void DoMailMsg(VRX_Database *database, int action, U16 eventClass, const VRX_XEvInstSet &instances) override;
  int DisplayMultiDeleteDlog(VRX_Database *database, VRX_XEvInstMap *selected, VRX_XEvInstSet *chosen) override;
  void OpenOperateOnNoteDialog(OVIAPI_xInstanceId instance, int n) override;
  void OpenOperateOnEntryDialog(OVIAPI_xInstanceId instance, int n) override;

private:
  Widget mDialogParent;
};

#endif

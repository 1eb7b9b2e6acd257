/* CIntraySite: the in-tray tree as drag source and drop site. A drag takes
** the selected invitations (kind 3, or 7 from the sent-out folder; one
** kind-3 object per instance of a selected series) under the prefix
** "INTRAY" and may end only on the tree it came from; a drop over an
** entries folder that takes the dragged kind for the in-tray user writes
** that folder's reply (accepted, refused, new) to the dragged attendances.
** The row of the folder under the pointer is highlighted while it would
** take the drop. */
#ifndef CINTRAYSITE_H
#define CINTRAYSITE_H

#include "VRX_Database.h"

#include "CDrag.h"
#include "CDrop.h"

class CIntrayListBox;
class VRX_IntrayEntries;

class CIntraySite : public CDrag, public CDrop {
public:
  explicit CIntraySite(CIntrayListBox &list);
  ~CIntraySite() override;

  VRX_DragObject *GetDragObject() override { return nullptr; }
  dragArray *GetDragArray() override;
  const char *GetAtomPrefix() override { return "INTRAY"; }
  void AddDragCallbacks(Widget dragContext) override;
  void RefreshDragSource(VRX_SharedData &cache, VRX_DragObject *object) override;
  bool IsMoveAllowed() override { return true; }

  unsigned char GetDropOperations() override;
  int GetImportList(Widget w, Atom *targets) override;
  void DragProc(Widget w, XtPointer client, XtPointer call) override;
  void TransferProc(VRX_DragObject *object) override;
  bool DropAfterHelp(Widget w, Atom target) override;
  void ResetGUIAfterDrop() override;

  /* The entries folder that would take a drop of the kind at x, y of the
  ** tree for the user: the one of the row under the point or its nearest
  ** ancestor that takes it; null off the rows. */
  VRX_IntrayEntries *GetDropFolder(int x, int y, int kind, const OVIAPI_xItemId &user);
  /* The kind named by an item target "INTRAY <kind> ...", or -1. */
  static int KindOfTarget(const char *name);

  const OVIAPI_xItemId &CurrentUser() const { return mUser; }
  VRX_IntrayEntries *DropFolder() const { return mDropFolder; }

private:
  void Highlight(int row);
  void SetSelectionPolicy(unsigned char policy);
  static void DropStartCallback(Widget w, XtPointer client, XtPointer call);

  CIntrayListBox &mList;
  OVIAPI_xItemId mUser;             // the current in-tray user
  VRX_IntrayEntries *mDropFolder;   // the folder that takes the current drop, or null
  int mHighlightRow;                // the highlighted row, -1 none
};

#endif

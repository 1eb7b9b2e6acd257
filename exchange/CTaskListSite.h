/* CTaskListSite: a task tree as drag source and drop site. It drags the
** selected tasks (kind 8) under the prefix "T", never back onto its own
** tree, and takes "VCAL" and STRING text into its calendar with review; a
** tree that shows another user's tasks is never an active site. */
#ifndef CTASKLISTSITE_H
#define CTASKLISTSITE_H

#include "VRX_Database.h"

#include "CDrag.h"
#include "CDrop.h"

class CTaskListBox;

class CTaskListSite : public CDrag, public CDrop {
public:
  explicit CTaskListSite(CTaskListBox &list);
  ~CTaskListSite() override;

  VRX_DragObject *GetDragObject() override;
  dragArray *GetDragArray() override;
  const char *GetAtomPrefix() override { return "T"; }
  void RefreshDragSource(VRX_SharedData &, VRX_DragObject *) override {}
  bool IsMoveAllowed() override;

  int GetImportList(Widget w, Atom *targets) override;
  bool DropAfterHelp(Widget w, Atom target) override;

  CTaskListBox &GetList() { return mList; }

private:
  CTaskListBox &mList;
};

#endif

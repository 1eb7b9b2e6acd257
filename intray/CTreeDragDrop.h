/* What the in-tray and task trees ask of the data-exchange layer above
** them: making a tree a drag source and a drop site. The program installs
** its hooks at start-up; without them the trees take part in no drag.
** A registration lives as long as the tree's grid widget. */
#ifndef CTREEDRAGDROP_H
#define CTREEDRAGDROP_H

class CIntrayListBox;
class CTaskListBox;

class CTreeDragDrop {
public:
  virtual ~CTreeDragDrop() {}
  virtual void RegisterIntray(CIntrayListBox &) {}
  virtual void RegisterTaskList(CTaskListBox &) {}

  static CTreeDragDrop &Get();
  /* null puts the defaults back. */
  static void Set(CTreeDragDrop *hooks);
};

#endif

/* CTreeExchange: the in-tray's and the task lists' drag and drop, installed
** as the trees' hooks; one site per tree, deleted with the tree's grid. */
#ifndef CTREEEXCHANGE_H
#define CTREEEXCHANGE_H

#include <X11/Intrinsic.h>

#include "CTreeDragDrop.h"

class CDrop;

class CTreeExchange : public CTreeDragDrop {
public:
  static void Install();

  void RegisterIntray(CIntrayListBox &list) override;
  void RegisterTaskList(CTaskListBox &list) override;

  /* The site made for a tree's grid, or null. */
  static CDrop *SiteOf(Widget grid);
};

#endif

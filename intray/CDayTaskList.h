/* CDayTaskList: the day frame's task pane, the one-column task tree of the
** day; CDayTaskLists makes it for the agenda (SetDayTaskPaneHook). */
#ifndef CDAYTASKLIST_H
#define CDAYTASKLIST_H

#include <memory>

#include "CDayTaskPane.h"

class CTaskListBox;

class CDayTaskList : public CDayTaskPane {
public:
  CDayTaskList(VRX_DataFrame &frame, Widget shell, Widget parent, U16 day);
  ~CDayTaskList() override;
  void Initialise(CWindow *window) override;
  void ShowDaily(U16 day) override;
  void AddListener(CListener *listener) override;
  CTaskListBox &List() { return *mList; }

private:
  std::unique_ptr<CTaskListBox> mList;
};

class CDayTaskLists : public CDayTaskPaneHook {
public:
  CDayTaskPane *NewDayTaskPane(VRX_DataFrame &frame, Widget shell, Widget parent, U16 day) override;
};

#endif

#include "CTaskListBox.h"

#include "CDayTaskList.h"

CDayTaskList::CDayTaskList(VRX_DataFrame &frame, Widget shell, Widget parent, U16 day)
    : mList(new CTaskListBox(frame, shell, parent, FLB_FIRST_COLUMN, day))
{
  // The tree as wide as its pane, not the task window's width.
  Dimension width = 0;
  XtVaGetValues(parent, XmNwidth, &width, nullptr);
  if (width > 0) XtVaSetValues(mList->GetGrid(), XmNwidth, width, nullptr);
}

CDayTaskList::~CDayTaskList() {}

void CDayTaskList::Initialise(CWindow *) { mList->Initialise(); }

void CDayTaskList::ShowDaily(U16 day)
{
  if (VRX_TaskRoot *root = mList->GetRoot())
    if (day != 0) root->ShowDaily(day);
}

void CDayTaskList::AddListener(CListener *listener) { mList->CBroadcaster::AddListener(listener); }

CDayTaskPane *CDayTaskLists::NewDayTaskPane(VRX_DataFrame &frame, Widget shell, Widget parent, U16 day)
{
  return new CDayTaskList(frame, shell, parent, day);
}

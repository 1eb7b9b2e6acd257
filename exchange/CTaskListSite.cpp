/* The task trees' drag source and drop site. */
#include "VRX_Database.h"
#include "VRX_Task.h"

#include "CTaskListSite.h"

#include <X11/IntrinsicP.h>
#include <X11/Xatom.h>
#include <Xm/AtomMgr.h>
#include <Xm/DragDrop.h>

#include <memory>

#include "CTaskListBox.h"
#include "VRX_DataFrame.h"

namespace {
// A task tree's drag never ends on the tree it came from.
const int kNotOnTheSource = 2;
}  // namespace

CTaskListSite::CTaskListSite(CTaskListBox &list) : mList(list)
{
  Widget w = list.GetGrid();
  RegisterDragSource(w, nullptr);
  const VRX_DataFrame &frame = list.GetFrame();
  mNeverActive = !ItemIdxEqual(&frame.GetItemId(), &frame.GetWorkingItemId());
  RegisterDropSite(w, frame.GetItemId());
  if (mNeverActive) DropSiteActive(0);
}

CTaskListSite::~CTaskListSite()
{
  Widget w = GetSiteWidget();
  if (w && !w->core.being_destroyed && GetObject(w) == this) XmDropSiteUnregister(w);
}

VRX_DragObject *CTaskListSite::GetDragObject()
{
  mBlockInternalDrag = kNotOnTheSource;
  VRX_Task *task = mList.GetSelectedTask();
  return task ? new VRX_DragObject(task) : nullptr;
}

dragArray *CTaskListSite::GetDragArray()
{
  mBlockInternalDrag = kNotOnTheSource;
  std::unique_ptr<VRX_TArray<VRX_Task *>> tasks(mList.GetSelectedTasks());
  if (!tasks || tasks->GetCount() == 0) return nullptr;
  dragArray *array = CreateDragArray();
  for (U32 i = 0; array && i < tasks->GetCount(); i++) {
    auto *object = new VRX_DragObject((*tasks)[i]);
    if (!AddItemToDragArray(array, object)) {
      delete object;
      break;
    }
  }
  return array;
}

bool CTaskListSite::IsMoveAllowed() { return mList.CanDelete() != 0; }

int CTaskListSite::GetImportList(Widget w, Atom *targets)
{
  targets[0] = XmInternAtom(XtDisplay(w), const_cast<char *>("VCAL"), False);
  targets[1] = XA_STRING;
  return 2;
}

bool CTaskListSite::DropAfterHelp(Widget w, Atom) { return AskDropAfterHelp(w, kBlankTitle, false); }

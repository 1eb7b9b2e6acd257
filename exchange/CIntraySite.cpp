/* The in-tray tree's drag source and drop site. */
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_SharedData.h"

#include "CIntraySite.h"

#include <X11/IntrinsicP.h>
#include <Xm/AtomMgr.h>
#include <Xm/DragDrop.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "CIntrayListBox.h"
#include "VRX_DataFrame.h"
#include "VRX_IntrayEntries.h"
#include "VRX_IntrayEvent.h"
#include "VRX_IntrayFolder.h"
#include "XmL.h"
#include "morvane/list.h"

namespace {
const int kOnlyOnTheSource = 3, kNowhere = 1;
const int kUserNode = 15, kSeriesNode = 9;

bool IsEventNode(int id) { return id >= 2 && id <= 5; }

/* The entries folder a node lies in, or null. */
VRX_IntrayEntries *EntriesOf(VRX_Folder *folder)
{
  for (; folder; folder = folder->GetParent())
    if (auto *entries = dynamic_cast<VRX_IntrayEntries *>(folder)) return entries;
  return nullptr;
}

/* The in-tray user a node belongs to. */
bool UserOf(VRX_Folder *folder, OVIAPI_xItemId &user)
{
  for (; folder; folder = folder->GetParent()) {
    if (auto *entries = dynamic_cast<VRX_IntrayEntries *>(folder)) {
      user = entries->GetUser().GetxItemId();
      return true;
    }
    if (auto *node = dynamic_cast<VRX_IntrayUser *>(folder)) {
      user = node->GetxItemId();
      return true;
    }
  }
  return false;
}

bool Selected(VRX_Folder *const *selected, U16 count, const VRX_Folder *folder)
{
  for (U16 i = 0; i < count; i++)
    if (selected[i] == folder) return true;
  return false;
}
}  // namespace

CIntraySite::CIntraySite(CIntrayListBox &list)
    : mList(list), mUser(list.GetFrame().GetItemId()), mDropFolder(nullptr), mHighlightRow(-1)
{
  Widget w = list.GetGrid();
  RegisterDragSource(w, nullptr);
  RegisterDropSite(w, mUser);
}

CIntraySite::~CIntraySite()
{
  Widget w = GetSiteWidget();
  if (w && !w->core.being_destroyed && GetObject(w) == this) XmDropSiteUnregister(w);
}

// ---- the drag ----

dragArray *CIntraySite::GetDragArray()
{
  Highlight(-1);
  mDropFolder = nullptr;
  mBlockInternalDrag = kOnlyOnTheSource;
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(mList.GetSelectedFolders(count));
  if (!selected || count == 0 || selected[0]->GetFolderId() == kUserNode) return nullptr;
  for (U16 i = 0; i < count; i++)
    if (!selected[i]->CanBeDragged()) return nullptr;
  OVIAPI_xItemId user;
  if (UserOf(selected[0], user) && !ItemIdxEqual(&user, &mUser)) {
    // The site takes the new user's targets from now on.
    mUser = user;
    Atom imports[CDrop::kMaxTargets];
    const int n = GetImportList(mList.GetGrid(), imports);
    Arg args[2];
    XtSetArg(args[0], XmNimportTargets, imports);
    XtSetArg(args[1], XmNnumImportTargets, n);
    XmDropSiteUpdate(mList.GetGrid(), args, 2);
  }
  dragArray *array = CreateDragArray();
  if (!array) return nullptr;
  bool failed = false;
  for (U16 i = 0; i < count && !failed; i++) {
    VRX_Folder *node = selected[i];
    const int id = node->GetFolderId();
    VRX_IntrayEntries *entries = EntriesOf(node);
    const bool sentOut = entries && entries->IsSentOut();
    if (IsEventNode(id)) {
      // An instance of a selected series travels with its series.
      if (node->GetParent() && node->GetParent()->GetFolderId() == kSeriesNode &&
          Selected(selected.get(), count, node->GetParent()))
        continue;
      auto *event = static_cast<VRX_IntrayCoreEvent *>(node)->GetEvent();
      auto *object = new VRX_DragObject(event, sentOut ? DRAG_INTRAY_SENTOUT : DRAG_ATTENDANCE);
      if (!AddItemToDragArray(array, object)) {
        delete object;
        failed = true;
      }
    } else if (id == kSeriesNode) {
      if (sentOut) mBlockInternalDrag = kNowhere;
      HLIST instances = nullptr;
      static_cast<VRX_IntrayRepetitiveEvent *>(node)->GetChildEventList(instances);
      OVIAPI_xEvInstAttId key;
      VRX_Event *event = nullptr;
      for (ERRCODE rc = instances ? MV_ListGetFirst(instances, &key, &event) : 1; rc == 0;
           rc = MV_ListGetNext(instances, &key, &event)) {
        auto *object = failed ? nullptr : new VRX_DragObject(event, DRAG_ATTENDANCE);
        event->DeleteReferences(kRefIntrayRepeating);
        if (object && !AddItemToDragArray(array, object)) {
          delete object;
          failed = true;
        }
      }
      if (instances) MV_ListDestroy(&instances);
    }
  }
  if (array->count > 0) SetSelectionPolicy(XmSELECT_NONE);
  return array;
}

void CIntraySite::AddDragCallbacks(Widget dragContext)
{
  XtAddCallback(dragContext, XmNdropStartCallback, DropStartCallback, this);
  // A cancelled drag has no drop start: its end gives the selection back.
  XtAddCallback(dragContext, XmNdragDropFinishCallback, DropStartCallback, this);
}

void CIntraySite::DropStartCallback(Widget, XtPointer client, XtPointer)
{
  auto *site = static_cast<CIntraySite *>(client);
  site->Highlight(-1);
  site->SetSelectionPolicy(XmSELECT_MULTIPLE_ROW);
}

void CIntraySite::RefreshDragSource(VRX_SharedData &cache, VRX_DragObject *object)
{
  VRX_Event *event = object ? object->GetEventAny() : nullptr;
  if (!event) return;
  OVIAPI_xEvInstAttId id;
  event->Get(&id);
  cache.Refresh(&id, 1);
}

// ---- the drop ----

unsigned char CIntraySite::GetDropOperations() { return XmDROP_MOVE; }

int CIntraySite::GetImportList(Widget w, Atom *targets)
{
  static const unsigned short kKinds[] = {DRAG_INTRAY_ACCEPTED, DRAG_INTRAY_REFUSED, DRAG_ATTENDANCE, DRAG_EVENT,
                                          DRAG_INTRAY_NEW};
  int n = 0;
  for (unsigned short kind : kKinds) targets[n++] = BuildAtom(XtDisplay(w), GetAtomPrefix(), kind, mUser);
  return n;
}

int CIntraySite::KindOfTarget(const char *name)
{
  int kind = -1;
  if (!name || std::strncmp(name, "INTRAY ", 7) != 0 || std::sscanf(name + 7, "%d", &kind) != 1) return -1;
  return kind;
}

VRX_IntrayEntries *CIntraySite::GetDropFolder(int x, int y, int kind, const OVIAPI_xItemId &user)
{
  unsigned char rowType = 0, columnType = 0;
  int row = -1, column = -1;
  if (XmLGridXYToRowColumn(mList.GetGrid(), x, y, &rowType, &row, &columnType, &column) != 0 ||
      rowType != XmCONTENT || row < 0)
    return nullptr;
  for (VRX_Folder *folder = mList.GetFolder((U16)row); folder; folder = folder->GetParent())
    if (auto *entries = dynamic_cast<VRX_IntrayEntries *>(folder))
      if (entries->CanBeDropped(kind, user)) return entries;
  return nullptr;
}

void CIntraySite::DragProc(Widget w, XtPointer, XtPointer call)
{
  auto *cb = static_cast<XmDragProcCallbackStruct *>(call);
  if (!cb) return;
  // Leaving the tree (which a drop does too) keeps the folder for the drop.
  if (cb->reason == XmCR_DROP_SITE_LEAVE_MESSAGE) {
    Highlight(-1);
    return;
  }
  mDropFolder = nullptr;
  if (cb->operation & GetDropOperations()) {
    Atom *exports = nullptr;
    Cardinal count = 0;
    XtVaGetValues(cb->dragContext, XmNexportTargets, &exports, XmNnumExportTargets, &count, nullptr);
    char *name = exports && count > 0 ? XGetAtomName(XtDisplay(w), exports[0]) : nullptr;
    const int kind = KindOfTarget(name);
    if (name) XFree(name);
    if (kind >= 0) mDropFolder = GetDropFolder(cb->x, cb->y, kind, mUser);
  }
  U16 row = 0;
  if (mDropFolder && mList.FindFolder(mDropFolder, row) && !CDrag::IsDropBlockedByApp(w)) {
    Highlight(row);
    cb->dropSiteStatus = XmVALID_DROP_SITE;
  } else {
    mDropFolder = nullptr;
    Highlight(-1);
    cb->dropSiteStatus = XmINVALID_DROP_SITE;
  }
}

void CIntraySite::TransferProc(VRX_DragObject *object)
{
  VRX_Event *event = object ? object->GetEventAny() : nullptr;
  if (mDropFolder && event) mDropFolder->DropReply(object->GetKind(), event);
  SetSelectionPolicy(XmSELECT_MULTIPLE_ROW);
}

bool CIntraySite::DropAfterHelp(Widget w, Atom) { return AskDropAfterHelp(w, kHelpTitle, true); }

void CIntraySite::ResetGUIAfterDrop()
{
  Highlight(-1);
  mDropFolder = nullptr;
}

void CIntraySite::Highlight(int row)
{
  Widget grid = mList.GetGrid();
  if (!grid || row == mHighlightRow) return;
  if (mHighlightRow >= 0) XmLGridDeselectRow(grid, mHighlightRow, False);
  if (row >= 0) XmLGridSelectRow(grid, row, False);
  mHighlightRow = row;
}

void CIntraySite::SetSelectionPolicy(unsigned char policy)
{
  if (Widget grid = mList.GetGrid()) XtVaSetValues(grid, XmNselectionPolicy, policy, nullptr);
}

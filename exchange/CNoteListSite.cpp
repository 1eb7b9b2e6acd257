/* The note lists' drag source and drop site. */
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"

#include "CNoteListSite.h"

#include <X11/IntrinsicP.h>
#include <X11/Xatom.h>
#include <Xm/AtomMgr.h>
#include <Xm/DragDrop.h>

std::map<CNoteListBox *, CNoteListSite *> CNoteListExchange::sSites;

namespace {
CNoteListExchange sExchange;
}

CNoteListSite::CNoteListSite(CNoteListBox &list, const OVIAPI_xItemId &agenda) : mList(list)
{
  Widget w = list.baseWidget();
  RegisterDragSource(w, "NoteView");
  RegisterDropSite(w, agenda);
}

CNoteListSite::~CNoteListSite()
{
  Widget w = GetSiteWidget();
  if (w && !w->core.being_destroyed && GetObject(w) == this) XmDropSiteUnregister(w);
}

VRX_DragObject *CNoteListSite::GetDragObject()
{
  VRX_Event *event = nullptr;
  VRX_Task *task = nullptr;
  if (!mList.GetDragEntry(event, task)) return nullptr;
  if (task) return new VRX_DragObject(task);
  return new VRX_DragObject(event, DRAG_ATTENDANCE);
}

void CNoteListSite::AddDragCallbacks(Widget) { mList.DropStart(); }

void CNoteListSite::RefreshDragSource(VRX_SharedData &, VRX_DragObject *) {}

int CNoteListSite::GetImportList(Widget w, Atom *targets)
{
  Display *dpy = XtDisplay(w);
  targets[0] = BuildSelectionAtom(dpy);
  targets[1] = XmInternAtom(dpy, const_cast<char *>("VCAL"), False);
  targets[2] = XA_STRING;
  return 3;
}

void CNoteListSite::TransferProc(VRX_DragObject *object)
{
  VRX_Event *event = object ? object->GetEventAny() : nullptr;
  if (!event) return;
  // A drag of another client is a copy; our own follows its modifier keys.
  const int style = mDragSourceWidget && CurrentDragStyle() == kStyleMove ? CNoteListBox::kDragMove
                                                                          : CNoteListBox::kDragCopy;
  mList.TransferEvent(event, style);
}

void CNoteListSite::PlaceDroppedEntries(const std::vector<OVIAPI_xInstanceId> &made)
{
  VRX_SharedData *cache = VRX_Database::sDB ? VRX_Database::sDB->GetSharedData() : nullptr;
  if (made.size() != 1 || !cache) return;
  OVIAPI_xInstanceId id = made.front();
  VRX_Event *event = nullptr;
  if (cache->Get(&event, &id) == MV_OK && event) mList.TransferEvent(event, CNoteListBox::kDragMove);
}

// ---- one site per note list ----

void CNoteListExchange::Install() { CNoteListBox::SetDragDrop(&sExchange); }

CNoteListSite *CNoteListExchange::SiteOf(CNoteListBox &list)
{
  auto it = sSites.find(&list);
  return it == sSites.end() ? nullptr : it->second;
}

void CNoteListExchange::RegisterList(CNoteListBox &list, const OVIAPI_xItemId &agenda)
{
  if (!list.baseWidget() || SiteOf(list)) return;
  sSites[&list] = new CNoteListSite(list, agenda);
}

void CNoteListExchange::UnregisterList(CNoteListBox &list)
{
  auto it = sSites.find(&list);
  if (it == sSites.end()) return;
  delete it->second;
  sSites.erase(it);
}

void CNoteListExchange::SetDropSiteActive(CNoteListBox &list, int active)
{
  if (CNoteListSite *site = SiteOf(list)) site->DropSiteActive(active);
}

void CNoteListExchange::ShowAccessError(CNoteListBox &list)
{
  if (CNoteListSite *site = SiteOf(list)) site->DisplayAccessError(list.baseWidget(), 0, 1);
}

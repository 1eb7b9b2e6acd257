/* The address-book trees' drag source and drop site. */
#include "VRX_Database.h"

#include "CAddrBookSite.h"

#include <X11/IntrinsicP.h>
#include <X11/Xatom.h>
#include <Xm/AtomMgr.h>
#include <Xm/DragDrop.h>

#include <map>
#include <memory>

#include "CAddrBookListBox.h"
#include "VRX_AddrBookFrame.h"
#include "VRX_AddrBookView.h"

namespace {

// Never destroyed: the sites of grids still alive at exit stay reachable.
std::map<Widget, CAddrBookSite *> &sSites = *new std::map<Widget, CAddrBookSite *>;

Atom Intern(Display *dpy, const char *name) { return XmInternAtom(dpy, const_cast<char *>(name), False); }

void TreeDestroyed(Widget w, XtPointer, XtPointer)
{
  auto it = sSites.find(w);
  if (it == sSites.end()) return;
  CAddrBookSite *site = it->second;
  sSites.erase(it);
  delete site;
}

CAddrBookSite *SiteFor(Widget w, CAddrBookListBox &list)
{
  if (CAddrBookSite *site = CAddrBookSite::Of(w)) return site;
  auto *site = new CAddrBookSite(list);
  sSites[w] = site;
  XtAddCallback(w, XmNdestroyCallback, TreeDestroyed, nullptr);
  return site;
}

}  // namespace

CAddrBookSite::CAddrBookSite(CAddrBookListBox &list) : mList(list) {}

CAddrBookSite::~CAddrBookSite()
{
  Widget w = GetSiteWidget();
  if (mDropSite && w && !w->core.being_destroyed && GetObject(w) == this) XmDropSiteUnregister(w);
}

CAddrBookSite *CAddrBookSite::Of(Widget w)
{
  auto it = sSites.find(w);
  return it == sSites.end() ? nullptr : it->second;
}

// The tree's user data is the list, not a popup host: the drag takes the selection as it is.
void CAddrBookSite::StartDragSource(Widget w) { RegisterDragSource(w, nullptr); }

void CAddrBookSite::StartDropSite(Widget w)
{
  if (mDropSite) return;
  mDropSite = true;
  RegisterDropSite(w);
}

int CAddrBookSite::GetExportList(Display *dpy, const char *, VRX_DragObject *, Atom *targets)
{
  targets[0] = Intern(dpy, "VCARD");
  targets[1] = XA_STRING;
  return 2;
}

dragArray *CAddrBookSite::GetDragArray()
{
  std::unique_ptr<VRX_TArray<OVIAPI_xFHId>> ids(mList.GetSelectedABEntries());
  if (!ids || ids->GetCount() == 0) return nullptr;
  dragArray *array = CreateDragArray();
  if (!array) return nullptr;
  for (U32 i = 0; i < ids->GetCount(); i++) {
    auto *object = new VRX_DragObject((*ids)[i]);
    if (!AddItemToDragArray(array, object)) {
      delete object;
      break;
    }
  }
  return array;
}

void CAddrBookSite::GetDropAB(OVIAPI_xAddressBookId *book)
{
  if (book && mList.GetView()) *book = mList.GetView()->GetABFrame().GetBookId();
}

int CAddrBookSite::GetImportList(Widget w, Atom *targets)
{
  targets[0] = Intern(XtDisplay(w), "VCARD");
  targets[1] = XA_STRING;
  return 2;
}

bool CAddrBookSite::DropAfterHelp(Widget w, Atom) { return AskDropAfterHelp(w, kHelpTitle, true); }

void CAddrBookSite::StartingDataDrop()
{
  if (mList.GetView()) mList.GetView()->mCreating = 1;
}

void CAddrBookSite::EndingDataDrop()
{
  if (mList.GetView()) mList.GetView()->OnABEntryCreateByVCardFinish();
}

// ---- the trees' hooks ----

void CAddrBookExchange::Install()
{
  static CAddrBookExchange sExchange;
  if (CAddrBookTreeHooks::Get() == &sExchange) return;
  sExchange.mBefore = CAddrBookTreeHooks::Get();
  CAddrBookTreeHooks::Set(&sExchange);
}

void CAddrBookExchange::PrintEntries(CAddrBookListBox &list, VRX_AddrBookView &view)
{
  if (mBefore) mBefore->PrintEntries(list, view);
}

void CAddrBookExchange::PrintBook(CAddrBookListBox &list, VRX_AddrBookFrame &frame, const VRX_String &fileName)
{
  if (mBefore) mBefore->PrintBook(list, frame, fileName);
}

void CAddrBookExchange::RegisterDragSource(Widget w, CAddrBookListBox &list)
{
  if (w) SiteFor(w, list)->StartDragSource(w);
}

void CAddrBookExchange::RegisterDropSite(Widget w, CAddrBookListBox &list)
{
  if (w) SiteFor(w, list)->StartDropSite(w);
}

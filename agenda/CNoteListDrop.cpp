/* The note lists as Motif drop sites for vCalendar text. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CNoteListDrop.h"

#include <X11/IntrinsicP.h>
#include <X11/Xatom.h>
#include <Xm/AtomMgr.h>
#include <Xm/DragDrop.h>

#include "CApplication.h"
#include "VRX_AgendaDrop.h"
#include "VRX_AgendaFrame.h"
#include "VRX_Alert.h"
#include "VRX_Except.h"
#include "VRX_String.h"

namespace {
const char kModule[] = "CDrop";
const int kMaxTargets = 10;
CNoteListDrop sNoteListDrop;
}

std::vector<CNoteListDrop::Site> CNoteListDrop::sSites;

void CNoteListDrop::Install() { CNoteListBox::SetDragDrop(&sNoteListDrop); }

const CNoteListDrop::Site *CNoteListDrop::Find(Widget w)
{
  for (const Site &s : sSites)
    if (s.widget == w) return &s;
  return nullptr;
}

int CNoteListDrop::GetImportList(Display *dpy, Atom *targets)
{
  targets[0] = XmInternAtom(dpy, const_cast<char *>("VCAL"), False);
  targets[1] = XA_STRING;
  return 2;
}

int CNoteListDrop::GetTargetIndex(Display *dpy, const Atom *exports, unsigned count)
{
  Atom imports[kMaxTargets];
  const int n = GetImportList(dpy, imports);
  for (unsigned i = 0; i < count; i++)
    for (int j = 0; j < n; j++)
      if (exports[i] == imports[j]) return (int)i;
  return -1;
}

void CNoteListDrop::RegisterList(CNoteListBox &list, const OVIAPI_xItemId &agenda)
{
  Widget w = list.baseWidget();
  if (!w) return;
  Atom imports[kMaxTargets];
  const int n = GetImportList(XtDisplay(w), imports);
  Arg args[6];
  Cardinal a = 0;
  XtSetArg(args[a], XmNimportTargets, imports), a++;
  XtSetArg(args[a], XmNnumImportTargets, n), a++;
  XtSetArg(args[a], XmNdropSiteOperations, n > 0 ? (XmDROP_MOVE | XmDROP_COPY) : XmDROP_NOOP), a++;
  XtSetArg(args[a], XmNdropProc, HandleDropCallback), a++;
  XtSetArg(args[a], XmNanimationStyle, XmDRAG_UNDER_HIGHLIGHT), a++;
  XtSetArg(args[a], XmNdragProc, DragProcCallback), a++;
  XmDropSiteRegister(w, args, a);
  sSites.push_back(Site{w, &list, agenda});
}

void CNoteListDrop::UnregisterList(CNoteListBox &list)
{
  for (size_t i = sSites.size(); i > 0; i--) {
    Site &s = sSites[i - 1];
    if (s.list != &list) continue;
    if (s.widget && !s.widget->core.being_destroyed) XmDropSiteUnregister(s.widget);
    sSites.erase(sSites.begin() + (long)(i - 1));
  }
}

void CNoteListDrop::SetDropSiteActive(CNoteListBox &list, int active)
{
  Widget w = list.baseWidget();
  if (!w || !Find(w)) return;
  Arg args[1];
  XtSetArg(args[0], XmNdropSiteActivity, active ? XmDROP_SITE_ACTIVE : XmDROP_SITE_INACTIVE);
  XmDropSiteUpdate(w, args, 1);
  XmDropSiteConfigureStackingOrder(w, nullptr, XmABOVE);
}

void CNoteListDrop::DragProcCallback(Widget w, XtPointer, XtPointer call)
{
  // Drags of other programs are never blocked.
  if (Find(w)) static_cast<XmDragProcCallbackStruct *>(call)->dropSiteStatus = XmVALID_DROP_SITE;
}

void CNoteListDrop::HandleDropCallback(Widget w, XtPointer, XtPointer call)
{
  XmDropProcCallbackStruct *cb = static_cast<XmDropProcCallbackStruct *>(call);
  const Site *site = Find(w);
  if (!site) return;
  Atom *exports = nullptr;
  Cardinal count = 0;
  XtVaGetValues(cb->dragContext, XmNexportTargets, &exports, XmNnumExportTargets, &count, nullptr);
  const int index = exports ? GetTargetIndex(XtDisplay(w), exports, count) : -1;
  // Help drops are not taken: the list gives no help on a drop.
  const bool ok = index >= 0 && cb->dropAction == XmDROP && (cb->operation & (XmDROP_MOVE | XmDROP_COPY)) != 0;
  Arg args[4];
  Cardinal a = 0;
  if (!ok) {
    XtSetArg(args[a], XmNtransferStatus, XmTRANSFER_FAILURE), a++;
    XtSetArg(args[a], XmNnumDropTransfers, 0), a++;
    XmDropTransferStart(cb->dragContext, args, a);
    return;
  }
  XmDropTransferEntryRec entry = {reinterpret_cast<XtPointer>(site->widget), exports[index]};
  XtSetArg(args[a], XmNdropTransfers, &entry), a++;
  XtSetArg(args[a], XmNnumDropTransfers, 1), a++;
  XtSetArg(args[a], XmNtransferProc, TransferProcCallback), a++;
  XmDropTransferStart(cb->dragContext, args, a);
}

void CNoteListDrop::TransferProcCallback(Widget, XtPointer closure, Atom *, Atom *type, XtPointer value,
                                         unsigned long *length, int *)
{
  Widget site = reinterpret_cast<Widget>(closure);
  const unsigned long n = length ? *length : 0;
  if (value && n > 0 && type) {
    try {
      Receive(site, *type, static_cast<const char *>(value), n);
    } catch (int thrown) {
      if (thrown != 1003) {
        CApplication::ReportCallbackException(kModule, thrown);
      } else if (VRX_Except::sLastServiceError != 104964) {
        try {
          VRX_Except::UnexpectedServiceError(kModule, 10, VRX_Except::sLastServiceError);
        } catch (int) {
          // a code that ends the session, told once
        }
      }
    }
  }
  XtFree(static_cast<char *>(value));
}

void CNoteListDrop::Receive(Widget w, Atom type, const char *data, unsigned long length)
{
  const Site *site = Find(w);
  if (!site) return;
  Display *dpy = XtDisplay(w);
  const Atom vcal = XmInternAtom(dpy, const_cast<char *>("VCAL"), False);
  const Atom vcard = XmInternAtom(dpy, const_cast<char *>("VCARD"), False);
  Atom imports[kMaxTargets];
  const int n = GetImportList(dpy, imports);
  bool importsVCal = false, importsVCard = false;
  for (int i = 0; i < n && !importsVCal && !importsVCard; i++) {
    importsVCal = imports[i] == vcal;
    importsVCard = imports[i] == vcard;
  }
  switch (VRX_AgendaDrop::ActionFor(type == vcal, type == vcard, type == XA_STRING, data, length, importsVCal,
                                    importsVCard)) {
  case VRX_AgendaDrop::eImportCalendar: {
    VRX_AgendaFrame *frame = site->list->GetFrame();
    VRX_Database *db = frame ? &frame->GetDatabase() : CApplication::GetApp() ? CApplication::GetApp()->GetDatabase()
                                                                                : nullptr;
    if (db) VRX_AgendaDrop::ImportText(*db, site->item, data, length);
    break;
  }
  case VRX_AgendaDrop::eUnusableText: {
    VRX_String message(VRX_AgendaDrop::UnusableTextMessage(importsVCal, importsVCard));
    VRX_Alert::ShowAlert(VRX_Alert::eError, message, 0);
    break;
  }
  default:
    // Cards and the internal record are taken by other sites.
    break;
  }
}

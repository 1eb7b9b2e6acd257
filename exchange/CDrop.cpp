/* The drop site: registration, drag-over, the drop, and the transferred
** data decoded into imports or dragged objects. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CDrop.h"

#include <X11/Xatom.h>
#include <Xm/AtomMgr.h>
#include <Xm/DragDrop.h>
#include <Xm/Xm.h>

#include <cstring>
#include <sstream>

#include "CAlert.h"
#include "CApplication.h"
#include "CDrag.h"
#include "CImportVCalendar.h"
#include "VRX_Alert.h"
#include "VRX_CardExchange.h"
#include "VRX_Error.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_ImportVCalendar.h"
#include "VRX_Stream.h"

std::vector<CDrop::ClassMapping> CDrop::sClassTable;

namespace {
const char kModule[] = "CDrop";
const U32 kAllFrom = 44940, kAllTo = 24674700;

Atom Intern(Display *dpy, const char *name) { return XmInternAtom(dpy, const_cast<char *>(name), False); }

Widget ShellOf(Widget w)
{
  while (w && !XtIsShell(w)) w = XtParent(w);
  return w;
}

int Clamp(unsigned long length) { return length > 0x7fffffffUL ? 0x7fffffff : (int)length; }
}  // namespace

CDrop::CDrop()
    : mDropX(0), mDropY(0), mDropOperation(0), mDropTarget(0), mDropWidget(nullptr), mSiteWidget(nullptr),
      mItemMap(), mNeverActive(0), mHelpOperation(0), mDropOfPeer(false)
{
}

CDrop::~CDrop()
{
  for (size_t i = sClassTable.size(); i > 0; i--)
    if (sClassTable[i - 1].site == this) sClassTable.erase(sClassTable.begin() + (long)(i - 1));
}

void CDrop::GetDropAB(OVIAPI_xAddressBookId *) {}
unsigned char CDrop::GetDropOperations() { return XmDROP_MOVE | XmDROP_COPY; }
void CDrop::TransferProc(VRX_DragObject *) {}
void CDrop::ResetGUIAfterDrop() {}
void CDrop::StartingDataDrop() {}
void CDrop::EndingDataDrop() {}
void CDrop::PlaceDroppedEntries(const std::vector<OVIAPI_xInstanceId> &) {}

bool CDrop::IsDragOfPeer(const Atom *exports, unsigned count, Atom nodeSelection, bool ownDragRunning)
{
  if (ownDragRunning || !exports) return false;
  for (unsigned i = 0; i < count; i++)
    if (exports[i] == nodeSelection) return true;
  return false;
}

int CDrop::GetTargetIndex(Widget w, const Atom *exports, unsigned count)
{
  if (CDrag::IsDropBlockedByApp(w) || !exports) return -1;
  Atom imports[kMaxTargets];
  const int n = GetImportList(w, imports);
  for (unsigned i = 0; i < count; i++)
    for (int j = 0; j < n; j++)
      if (exports[i] == imports[j]) return (int)i;
  return -1;
}

void CDrop::DragProc(Widget w, XtPointer, XtPointer call)
{
  XmDragProcCallbackStruct *cb = static_cast<XmDragProcCallbackStruct *>(call);
  if (cb) cb->dropSiteStatus = CDrag::IsDropBlockedByApp(w) ? XmINVALID_DROP_SITE : XmVALID_DROP_SITE;
}

// ---- registration ----

void CDrop::RegisterDropSite(Widget w)
{
  if (!w) return;
  mSiteWidget = w;
  Atom imports[kMaxTargets];
  const int n = GetImportList(w, imports);
  Arg args[6];
  Cardinal a = 0;
  XtSetArg(args[a], XmNimportTargets, imports), a++;
  XtSetArg(args[a], XmNnumImportTargets, n), a++;
  XtSetArg(args[a], XmNdropSiteOperations, n > 0 ? GetDropOperations() : (unsigned char)XmDROP_NOOP), a++;
  XtSetArg(args[a], XmNdropProc, HandleDropCallback), a++;
  XtSetArg(args[a], XmNanimationStyle, XmDRAG_UNDER_HIGHLIGHT), a++;
  XtSetArg(args[a], XmNdragProc, DragProcCallback), a++;
  XmDropSiteRegister(w, args, a);
  sClassTable.push_back(ClassMapping{w, this});
}

void CDrop::RegisterDropSite(Widget w, const OVIAPI_xItemId &item)
{
  if (!mItemMap.Contains(item)) mItemMap.Add(item, OVIAPI_Item());
  RegisterDropSite(w);
}

void CDrop::RegisterDropSite(Widget w, const VRX_XItemMap &items)
{
  mItemMap.DeleteAll();
  VRX_XItemMap &source = const_cast<VRX_XItemMap &>(items);
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = source.GetFirst(id, item); more; more = source.GetNext(id, item))
    if (!mItemMap.Contains(id)) mItemMap.Add(id, item);
  RegisterDropSite(w);
}

void CDrop::DropSiteActive(int active)
{
  if (!mSiteWidget || !GetObject(mSiteWidget)) return;
  Arg args[1];
  XtSetArg(args[0], XmNdropSiteActivity, active && !mNeverActive ? XmDROP_SITE_ACTIVE : XmDROP_SITE_INACTIVE);
  XmDropSiteUpdate(mSiteWidget, args, 1);
  XmDropSiteConfigureStackingOrder(mSiteWidget, nullptr, XmABOVE);
}

CDrop *CDrop::GetObject(Widget w)
{
  for (const ClassMapping &row : sClassTable)
    if (row.widget == w) return row.site;
  return nullptr;
}

void CDrop::DisplayAccessError(Widget w, int task, int edit)
{
  VRX_String name, message, title;
  VRX_Database *db = VRX_Database::sDB;
  if (db) {
    OVIAPI_Item item = {};
    db->GetItemById(db->GetCurrentItemId(), item);
    VRX_GenPrefs::FormatItemNameForCaption(item, *db, name);
  }
  message = edit ? "%1 does not have the right to edit the %2." : "%1 does not have the right to view the %2.";
  message.FindAndReplace("%1", 0, name.GetText());
  message.FindAndReplace("%2", 0, task ? "task" : "entry");
  title.Load(1131);
  CAlert::DisplayError(w, message, title, 0);
}

bool CDrop::AskDropAfterHelp(Widget w, unsigned short titleId, bool refuseCopy)
{
  if (refuseCopy && mHelpOperation == XmDROP_COPY) {
    CAlert::DisplayInformation(w, 4472, titleId);
    return false;
  }
  return CAlert::AskQuestion(w, 4481, titleId, CAlert::kNo, 0) == 0;
}

// ---- the callbacks ----

void CDrop::DragProcCallback(Widget w, XtPointer client, XtPointer call)
{
  if (CDrop *site = GetObject(w)) site->DragProc(w, client, call);
}

void CDrop::HandleDropCallback(Widget w, XtPointer client, XtPointer call)
{
  if (CDrop *site = GetObject(w)) site->HandleDrop(w, client, call);
}

void CDrop::HandleDrop(Widget w, XtPointer, XtPointer call)
{
  XmDropProcCallbackStruct *cb = static_cast<XmDropProcCallbackStruct *>(call);
  if (!cb) return;
  Atom *exports = nullptr;
  Cardinal count = 0;
  XtVaGetValues(cb->dragContext, XmNexportTargets, &exports, XmNnumExportTargets, &count, nullptr);
  const int index = GetTargetIndex(w, exports, count);
  bool ok = index >= 0;
  mHelpOperation = cb->operation;
  if (ok && cb->dropAction == XmDROP_HELP) ok = DropAfterHelp(w, exports[index]);
  else if (ok && cb->dropAction != XmDROP) ok = false;
  if (ok && (cb->operation & GetDropOperations()) == 0) ok = false;
  Arg args[4];
  Cardinal a = 0;
  if (!ok) {
    XtSetArg(args[a], XmNtransferStatus, XmTRANSFER_FAILURE), a++;
    XtSetArg(args[a], XmNnumDropTransfers, 0), a++;
    XmDropTransferStart(cb->dragContext, args, a);
    return;
  }
  mDropX = cb->x;
  mDropY = cb->y;
  mDropOperation = cb->operation;
  mDropWidget = w;
  mDropTarget = exports[index];
  mDropOfPeer = IsDragOfPeer(exports, count, CDrag::BuildSelectionAtom(XtDisplay(w)), CDrag::mDragSourceWidget != nullptr);
  XmDropTransferEntryRec entry = {reinterpret_cast<XtPointer>(this), exports[index]};
  XtSetArg(args[a], XmNdropTransfers, &entry), a++;
  XtSetArg(args[a], XmNnumDropTransfers, 1), a++;
  XtSetArg(args[a], XmNtransferProc, TransferProcCallback), a++;
  XmDropTransferStart(cb->dragContext, args, a);
}

void CDrop::TransferProcCallback(Widget w, XtPointer closure, Atom *, Atom *type, XtPointer value,
                                 unsigned long *length, int *)
{
  CDrop *site = static_cast<CDrop *>(closure);
  const unsigned long n = length ? *length : 0;
  bool known = false;
  for (const ClassMapping &row : sClassTable) known = known || row.site == site;
  if (known && value && n > 0 && type) {
    try {
      site->Receive(site->mDropWidget ? site->mDropWidget : w, *type, static_cast<const char *>(value), n);
    } catch (int thrown) {
      CApplication::ReportCallbackException(kModule, thrown);
    }
  }
  XtFree(static_cast<char *>(value));
}

// ---- the data ----

CDrop::EAction CDrop::ActionFor(bool typeVCal, bool typeVCard, bool typeString, const char *data,
                                unsigned long length, bool importsVCal, bool importsVCard)
{
  if (!data || length == 0) return eNothing;
  bool calendar = false, card = false;
  if (typeString) {
    calendar = VRX_ImportVCalendar::CheckForPossibleVCalInBuffer(data, Clamp(length), 1) != 0;
    card = VRX_CardExchange::Get().CheckForPossibleVCardInBuffer(data, Clamp(length), 1) != 0;
  }
  if (typeVCal || (typeString && calendar && importsVCal)) return eImportCalendar;
  if (typeVCard || (typeString && card && importsVCard)) return eImportCard;
  if (typeString) return eUnusableText;
  return eDragRecord;
}

const char *CDrop::UnusableTextMessage(bool importsVCal, bool importsVCard)
{
  if (importsVCard) return "This is not valid address book data.";
  if (importsVCal) return "This is not valid calendaring data.";
  return "This data is not in a format supported by the application.";
}

void CDrop::Receive(Widget w, Atom type, const char *data, unsigned long length)
{
  if (!data || length == 0) return;
  Display *dpy = XtDisplay(w);
  const Atom vcal = Intern(dpy, "VCAL"), vcard = Intern(dpy, "VCARD");
  Atom imports[kMaxTargets];
  const int n = GetImportList(w, imports);
  bool importsVCal = false, importsVCard = false;
  for (int i = 0; i < n && !importsVCal && !importsVCard; i++) {
    importsVCal = imports[i] == vcal;
    importsVCard = imports[i] == vcard;
  }
  switch (ActionFor(type == vcal, type == vcard, type == XA_STRING, data, length, importsVCal, importsVCard)) {
  case eImportCalendar: {
    std::istringstream in(std::string(data, length), std::ios::in | std::ios::binary);
    StartingDataDrop();
    CImportVCalendar import(ShellOf(w), in, mItemMap, 1, 1, 1, kAllFrom, kAllTo);
    import.InputEntries();
    EndingDataDrop();
    if (mDropOfPeer) PlaceDroppedEntries(import.MadeInstanceIds());
    break;
  }
  case eImportCard: {
    OVIAPI_xAddressBookId book = {};
    GetDropAB(&book);
    StartingDataDrop();
    if (VRX_Database::sDB) VRX_CardExchange::Get().Import(*VRX_Database::sDB, book, data, length);
    EndingDataDrop();
    break;
  }
  case eUnusableText: {
    VRX_String message(UnusableTextMessage(importsVCal, importsVCard));
    VRX_Alert::ShowAlert(VRX_Alert::eError, message, 0);
    break;
  }
  case eDragRecord:
    ReceiveRecord(data, length);
    break;
  default:
    break;
  }
}

void CDrop::ReceiveRecord(const char *data, unsigned long length)
{
  try {
    VRX_InStrStream in(data, length, 1, 0);
    unsigned char count = 0;
    if (in.Read(&count, 1) == 1) {
      VRX_DragObject object;
      for (unsigned i = 0; i < count; i++) {
        in >> object;
        TransferProc(&object);
      }
    }
    ResetGUIAfterDrop();
  } catch (int thrown) {
    if (thrown == 1003) {
      const unsigned long code = VRX_Except::sLastServiceError;
      if (code != 104964) VRX_Except::UnexpectedServiceError(kModule, 10, code);
      if (VRX_Error::IsKeyError(code) && VRX_Database::sDB && VRX_Database::sDB->GetSharedData())
        VRX_Database::sDB->GetSharedData()->GlobalRefresh();
    } else {
      VRX_Except::UnexpectedException(kModule, thrown, thrown);
    }
  }
}

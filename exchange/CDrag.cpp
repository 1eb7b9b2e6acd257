/* The drag source: starting a Motif drag of a list's objects, converting
** them on request, and tidying up when the drag ends. */
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_Task.h"

#include "CDrag.h"

#include <X11/Xatom.h>
#include <Xm/AtomMgr.h>
#include <Xm/DragDrop.h>
#include <Xm/Xm.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "CApplication.h"
#include "CClipboard.h"
#include "VRX_Alert.h"
#include "VRX_Except.h"
#include "VRX_Stream.h"
#include "oviabook.h"

int CDrag::mCurrentDragStyle = CDrag::kStylePlain;
int CDrag::mBlockInternalDrag = 0;
Widget CDrag::mDragSourceWidget = nullptr;
int CDrag::sInbred_DTTERM = 0;
unsigned char CDrag::sLastDropSiteStatus = XmVALID_DROP_SITE;
std::vector<CDrag::Row> CDrag::sSources;

namespace {
// The icons of the last drag; they go with their widget or at the next drag.
Widget sSourceIcon = nullptr, sNoDropIcon = nullptr;

void IconDestroyed(Widget, XtPointer client, XtPointer)
{
  Widget *slot = static_cast<Widget *>(client);
  *slot = nullptr;
}

void Keep(Widget &slot, Widget icon)
{
  slot = icon;
  if (icon) XtAddCallback(icon, XmNdestroyCallback, IconDestroyed, &slot);
}

void Drop(Widget &slot)
{
  if (!slot) return;
  Widget icon = slot;
  XtRemoveCallback(icon, XmNdestroyCallback, IconDestroyed, &slot);
  slot = nullptr;
  CDragIcons::Destroy(icon);
}

const char kModule[] = "CDrag";

Atom Intern(Display *dpy, const char *name) { return XmInternAtom(dpy, const_cast<char *>(name), False); }

void SetRefreshAndReminders(int enable)
{
  if (VRX_Database *db = VRX_Database::sDB) {
    db->EnableGlobalRefresh(enable);
    db->EnablePopupReminders(enable);
  }
}

void ShowError(const char *text)
{
  VRX_String message(text);
  VRX_Alert::ShowAlert(VRX_Alert::eError, message, 0);
}
}  // namespace

CDrag::~CDrag() { UnregisterDragSources(); }

void CDrag::RegisterDragSource(Widget w, const char *popupKind)
{
  if (!w) return;
  sSources.push_back(Row{w, this});
  char table[160];
  if (popupKind)
    std::snprintf(table, sizeof table, "~Button3<Btn2Down>: CWindowDoBeforePopup(%s) StartDrag()", popupKind);
  else
    std::snprintf(table, sizeof table, "~Button3<Btn2Down>: StartDrag()");
  XtOverrideTranslations(w, XtParseTranslationTable(table));
}

void CDrag::UnregisterDragSources()
{
  for (size_t i = sSources.size(); i > 0; i--)
    if (sSources[i - 1].source == this) sSources.erase(sSources.begin() + (long)(i - 1));
}

CDrag *CDrag::Find(Widget w)
{
  for (; w; w = XtParent(w))
    for (const Row &row : sSources)
      if (row.widget == w) return row.source;
  return nullptr;
}

int CDrag::GetExportList(Display *dpy, const char *prefix, VRX_DragObject *object, Atom *targets)
{
  int n = 0;
  if (VRX_Event *event = object ? object->GetEventAny() : nullptr) {
    OVIAPI_xEvInstAttId id;
    event->Get(&id);
    unsigned short code = (unsigned short)object->GetKind();
    if (object->GetKind() == DRAG_ATTENDANCE) {
      unsigned short eventClass = 0;
      event->Get(&eventClass);
      code = EncodeAttendee(eventClass);
    }
    targets[n++] = BuildAtom(dpy, prefix, code, id.xItemId);
  } else if (VRX_Task *task = object ? object->GetTask() : nullptr) {
    targets[n++] = BuildAtom(dpy, prefix, DRAG_TASK, task->mTask.xOwnerId);
  } else {
    // Neither an occurrence nor a task: an item target of the kind alone.
    const OVIAPI_xItemId none = {0, 0};
    targets[n++] = BuildAtom(dpy, prefix, object ? (unsigned short)object->GetKind() : 0, none);
  }
  targets[n++] = BuildSelectionAtom(dpy);
  targets[n++] = XA_STRING;
  return n;
}

unsigned short CDrag::EncodeAttendee(unsigned short) { return DRAG_ATTENDANCE; }
dragArray *CDrag::GetDragArray() { return nullptr; }
unsigned char CDrag::GetDragOperations() { return XmDROP_MOVE | XmDROP_COPY; }
void CDrag::AddDragCallbacks(Widget) {}
bool CDrag::IsMoveAllowed() { return false; }
bool CDrag::IsLinkAllowed() { return false; }

void CDrag::InitialApp(XtAppContext context, Display *dpy)
{
  if (dpy) {
    Widget display = XmGetXmDisplay(dpy);
    if (display) XtVaSetValues(display, XmNdragReceiverProtocolStyle, XmDRAG_PREFER_DYNAMIC, nullptr);
  }
  static XtActionsRec actions[] = {{(char *)"StartDrag", StartDragCallback}};
  if (context) XtAppAddActions(context, actions, XtNumber(actions));
}

Atom CDrag::BuildSelectionAtom(Display *dpy)
{
  char name[32];
  std::snprintf(name, sizeof name, "SELECTION %u",
                (unsigned)(VRX_Database::sDB ? VRX_Database::sDB->GetCurrentNodeId() : 0));
  return Intern(dpy, name);
}

Atom CDrag::BuildAtom(Display *dpy, const char *prefix, unsigned short code, const OVIAPI_xItemId &item)
{
  char name[96];
  std::snprintf(name, sizeof name, "%s %u %u %u", prefix ? prefix : "", (unsigned)code, (unsigned)item.ItemId,
                (unsigned)item.NodeId);
  return Intern(dpy, name);
}

bool CDrag::IsDropBlockedByApp(Widget w)
{
  if (!mDragSourceWidget) return false;
  switch (mBlockInternalDrag) {
  case 1: return true;
  case 2: return w == mDragSourceWidget;
  case 3: return w != mDragSourceWidget;
  default: return false;
  }
}

int CDrag::StyleFromState(unsigned int state)
{
  const bool shift = (state & ShiftMask) != 0, ctrl = (state & ControlMask) != 0;
  if (shift && ctrl) return kStyleLink;
  if (shift) return kStyleMove;
  return kStylePlain;
}

// ---- the drag array ----

dragArray *CDrag::CreateDragArray()
{
  dragArray *array = static_cast<dragArray *>(std::malloc(sizeof(dragArray)));
  if (!array) return nullptr;
  array->count = 0;
  array->items = nullptr;
  return array;
}

bool CDrag::AddItemToDragArray(dragArray *array, VRX_DragObject *object)
{
  if (!array || !object) return false;
  void *grown = std::realloc(array->items, sizeof(VRX_DragObject *) * (size_t)(array->count + 1));
  if (!grown) return false;
  array->items = static_cast<VRX_DragObject **>(grown);
  array->items[array->count++] = object;
  return true;
}

void CDrag::DestroyDragArray(dragArray *array)
{
  if (!array) return;
  for (int i = 0; i < array->count; i++) {
    if (!array->items[i]) continue;
    array->items[i]->Forget();
    delete array->items[i];
  }
  std::free(array->items);
  std::free(array);
}

std::string CDrag::TextOf(const dragArray &array)
{
  std::ostringstream out(std::ios::out | std::ios::binary);
  for (int i = 0; i < array.count; i++) {
    VRX_DragObject *object = array.items[i];
    if (!object) continue;
    if (VRX_Task *task = object->GetTask()) {
      CClipboard::WriteTaskToStream(task, out);
    } else if (object->GetKind() == DRAG_ABENTRYID) {
      if (!VRX_Database::sDB) continue;
      OVIAPI_AddressBookEntry entry = {};
      VRX_Database::sDB->ABEntryGetById(object->GetXFHID(), entry);
      CClipboard::WriteABEntryToStream(entry, out);
    } else if (VRX_Event *event = object->GetEventAny()) {
      CClipboard::WriteEventToStream(event, out);
    }
  }
  return out.str();
}

std::string CDrag::RecordOf(const dragArray &array)
{
  VRX_OutStrStream out(1);
  // The count travels in one byte: a drag of more objects sends the first 255.
  const int count = array.count > 255 ? 255 : array.count;
  const unsigned char countByte = (unsigned char)count;
  out.Write(&countByte, 1);
  VRX_DragObject none;
  for (int i = 0; i < count; i++) out << (array.items[i] ? *array.items[i] : none);
  return std::string(out.GetBuffer() ? out.GetBuffer() : "", out.GetPosition());
}

// ---- the drag ----

void CDrag::StartDragCallback(Widget w, XEvent *event, String *, Cardinal *)
{
  try {
    CDrag *source = Find(w);
    if (!source || !event || mDragSourceWidget) return;
    sInbred_DTTERM = 0;
    const unsigned int state = event->type == ButtonPress || event->type == ButtonRelease ? event->xbutton.state
                               : event->type == MotionNotify                            ? event->xmotion.state
                                                                                        : 0;
    mCurrentDragStyle = StyleFromState(state);
    if (mCurrentDragStyle == kStyleMove && !source->IsMoveAllowed()) {
      ShowError("Move dragging is not allowed");
      return;
    }
    if (mCurrentDragStyle == kStyleLink && !source->IsLinkAllowed()) {
      ShowError("Link dragging is not allowed");
      return;
    }
    dragArray *array = source->GetDragArray();
    if (array && (array->count == 0 || !array->items[0])) {
      DestroyDragArray(array);
      return;
    }
    if (!array) {
      VRX_DragObject *object = source->GetDragObject();
      if (!object) return;
      array = CreateDragArray();
      if (!array || !AddItemToDragArray(array, object)) {
        delete object;
        DestroyDragArray(array);
        return;
      }
    }
    Display *dpy = XtDisplay(w);
    Atom targets[kMaxTargets];
    const int n = source->GetExportList(dpy, source->GetAtomPrefix(), array->items[0], targets);
    // The colour table's colours 25 and 26 are white and black.
    const Pixel background = WhitePixelOfScreen(XtScreen(w)), foreground = BlackPixelOfScreen(XtScreen(w));
    Arg args[10];
    Cardinal a = 0;
    XtSetArg(args[a], XmNconvertProc, ConvertProcCallback), a++;
    XtSetArg(args[a], XmNclientData, array), a++;
    XtSetArg(args[a], XmNexportTargets, targets), a++;
    XtSetArg(args[a], XmNnumExportTargets, n), a++;
    XtSetArg(args[a], XmNdragOperations, source->GetDragOperations()), a++;
    XtSetArg(args[a], XmNcursorBackground, background), a++;
    XtSetArg(args[a], XmNvalidCursorForeground, foreground), a++;
    Drop(sSourceIcon);
    Drop(sNoDropIcon);
    // Without a picture of the kind the toolkit's own cursor is used.
    if (CDragIcons::HasPicture(PictureFor(array->items[0]))) Keep(sSourceIcon, GetSourceCursor(w, array->items[0]));
    if (sSourceIcon) XtSetArg(args[a], XmNsourceCursorIcon, sSourceIcon), a++;
    XSync(dpy, False);
    mDragSourceWidget = w;
    Widget context = XmDragStart(w, event, args, a);
    if (!context) {
      mDragSourceWidget = nullptr;
      mBlockInternalDrag = 0;
      DestroyDragArray(array);
      return;
    }
    XtAddCallback(context, XmNdragMotionCallback, DragMotionCallback, w);
    // Called at the end of every drag, dropped or cancelled.
    XtAddCallback(context, XmNdragDropFinishCallback, DropFinishCallback, source);
    SetRefreshAndReminders(0);
    source->AddDragCallbacks(context);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

Boolean CDrag::ConvertProcCallback(Widget w, Atom *, Atom *target, Atom *type, XtPointer *value,
                                   unsigned long *length, int *format, unsigned long *, XtPointer,
                                   XtRequestId *)
{
  // Only the first request of a drag is served: a second cancels it.
  if (sInbred_DTTERM) {
    XmDragCancel(w);
    return False;
  }
  sInbred_DTTERM = 1;
  dragArray *array = nullptr;
  XtVaGetValues(w, XmNclientData, &array, nullptr);
  if (!array || !target) return False;
  Display *dpy = XtDisplay(w);
  const Atom vcal = Intern(dpy, "VCAL"), vcard = Intern(dpy, "VCARD");
  std::string bytes;
  try {
    bytes = (*target == XA_STRING || *target == vcal || *target == vcard) ? TextOf(*array) : RecordOf(*array);
  } catch (int thrown) {
    if (thrown != 1003) {
      CApplication::ReportCallbackException(kModule, thrown);
    } else if (VRX_Except::sLastServiceError != 104964) {
      try {
        VRX_Except::UnexpectedServiceError(kModule, 20, VRX_Except::sLastServiceError);
      } catch (int) {
        // a code that ends the session, told once
      }
    }
    return False;
  }
  char *data = static_cast<char *>(XtMalloc(bytes.size() ? (Cardinal)bytes.size() : 1));
  if (!data) return False;
  if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
  *value = data;
  *length = bytes.size();
  *type = *target;
  *format = 8;
  return True;
}

void CDrag::DragMotionCallback(Widget w, XtPointer client, XtPointer call)
{
  XmDragMotionCallbackStruct *cb = static_cast<XmDragMotionCallbackStruct *>(call);
  if (!cb || cb->dropSiteStatus == sLastDropSiteStatus) return;
  sLastDropSiteStatus = cb->dropSiteStatus;
  if (sLastDropSiteStatus == XmVALID_DROP_SITE) {
    XtVaSetValues(w, XmNoperationCursorIcon, nullptr, nullptr);
    return;
  }
  Widget source = static_cast<Widget>(client);
  if (!sNoDropIcon && source) Keep(sNoDropIcon, CDragIcons::Create(source, "noDropIcon", CDragIcons::eNoDrop));
  if (sNoDropIcon) XtVaSetValues(w, XmNoperationCursorIcon, sNoDropIcon, nullptr);
}

CDragIcons::EPicture CDrag::PictureFor(VRX_DragObject *object)
{
  if (!object) return CDragIcons::eNone;
  if (object->GetTask()) return CDragIcons::eTask;
  if (object->GetKind() == DRAG_ABRECORD || object->GetKind() == DRAG_ABENTRYID) return CDragIcons::eEntry;
  VRX_Event *event = object->GetEventAny();
  if (!event) return CDragIcons::eNone;
  unsigned short eventClass = 0xFFFF;
  event->Get(&eventClass);
  switch (eventClass) {
  case 0: return CDragIcons::eMeeting;
  case 1:
  case 2: return CDragIcons::eHoliday;
  case 3: return CDragIcons::eDailyNote;
  case 4: return CDragIcons::eDayEvent;
  default: return CDragIcons::eNone;
  }
}

Widget CDrag::CurrentSourceIcon() { return sSourceIcon; }
Widget CDrag::CurrentNoDropIcon() { return sNoDropIcon; }

Widget CDrag::GetSourceCursor(Widget w, VRX_DragObject *object)
{
  return CDragIcons::Create(w, "dragIcon", PictureFor(object));
}

void CDrag::DropFinishCallback(Widget w, XtPointer, XtPointer)
{
  dragArray *array = nullptr;
  XtVaGetValues(w, XmNclientData, &array, nullptr);
  mBlockInternalDrag = 0;
  mDragSourceWidget = nullptr;
  SetRefreshAndReminders(1);
  DestroyDragArray(array);
  XtVaSetValues(w, XmNclientData, nullptr, nullptr);
  sLastDropSiteStatus = XmVALID_DROP_SITE;
}

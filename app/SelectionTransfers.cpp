#include "SelectionTransfers.h"

#include <X11/StringDefs.h>
#include <X11/Xatom.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

namespace {

/* A window that asked for a selection, and the property it asked the
** value into. */
struct Asked {
  Display *display;
  Window requestor;
  Atom property;
};

// windows of other clients; windows of this program's own widgets (the
// toolkit then waits on the asking widget itself)
std::vector<Asked> sAsked, sOwnAsked;
std::map<Display *, XtEventDispatchProc> sDispatchers;

// bounds: the windows noted, and the pieces of a long value sent at a close
constexpr size_t kMostAsked = 256;
constexpr int kMostPieces = 64;

/* The widget the toolkit tied another client's window to, or null. */
Widget TiedTo(Display *display, Window requestor)
{
  Widget w = XtWindowToWidget(display, requestor);
  return w != nullptr && XtWindow(w) != requestor ? w : nullptr;
}

/* Errors of the requests from the serial on are dropped (a requestor's
** window may be gone), earlier ones go to the handler before. */
unsigned long sQuietFrom = 0;
XErrorHandler sLoud = nullptr;

int Quiet(Display *display, XErrorEvent *error)
{
  if (error->serial >= sQuietFrom) return 0;
  return sLoud != nullptr ? sLoud(display, error) : 0;
}

/* The properties a MULTIPLE request names in its list of target and
** property pairs: the toolkit waits on each of them. */
std::vector<Atom> PairProperties(const XSelectionRequestEvent &r)
{
  std::vector<Atom> out;
  if (r.property == None) return out;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  sQuietFrom = NextRequest(r.display);
  sLoud = XSetErrorHandler(Quiet);
  const int got = XGetWindowProperty(r.display, r.requestor, r.property, 0, 2 * kMostAsked, False, AnyPropertyType,
                                     &type, &format, &count, &after, &data);
  XSetErrorHandler(sLoud);
  if (got != Success) return out;
  if (data != nullptr && format == 32) {
    const Atom *pairs = reinterpret_cast<const Atom *>(data);
    for (unsigned long i = 1; i < count; i += 2)
      if (pairs[i] != None) out.push_back(static_cast<Atom>(pairs[i]));
  }
  if (data != nullptr) XFree(data);
  return out;
}

void Note(std::vector<Asked> &asked, Display *display, Window requestor, Atom property)
{
  if (asked.size() >= kMostAsked) asked.erase(asked.begin());
  asked.push_back({display, requestor, property});
}

/* As if the asking window's property was deleted: the toolkit ends the
** transfer waiting on it, or sends a long value's next piece. */
void DispatchGone(Widget w, const Asked &a)
{
  XEvent gone = {};
  gone.xproperty.type = PropertyNotify;
  gone.xproperty.send_event = True;
  gone.xproperty.display = a.display;
  gone.xproperty.window = a.requestor;
  gone.xproperty.atom = a.property;
  gone.xproperty.time = XtLastTimestampProcessed(a.display);
  gone.xproperty.state = PropertyDelete;
  XtDispatchEventToWidget(w, &gone);
}

/* The transfers asked into the widget's own window ended; the count of
** windows. */
int FinishOwn(Widget w)
{
  if (!XtIsRealized(w)) return 0;
  Display *display = XtDisplay(w);
  const Window window = XtWindow(w);
  std::vector<Asked> mine;
  auto isMine = [&](const Asked &a) { return a.display == display && a.requestor == window; };
  std::copy_if(sOwnAsked.begin(), sOwnAsked.end(), std::back_inserter(mine), isMine);
  if (mine.empty()) return 0;
  sOwnAsked.erase(std::remove_if(sOwnAsked.begin(), sOwnAsked.end(), isMine), sOwnAsked.end());
  // whether one still waits does not show: a long value's remaining pieces
  // each take one, and an ended transfer takes none
  for (int piece = 0; piece < kMostPieces; piece++)
    for (const Asked &a : mine) DispatchGone(w, a);
  return 1;
}

void ForgetUntied(Display *display)
{
  sAsked.erase(std::remove_if(sAsked.begin(), sAsked.end(),
                              [&](const Asked &a) {
                                return a.display == display && TiedTo(display, a.requestor) == nullptr;
                              }),
               sAsked.end());
}

Boolean NoteRequest(XEvent *event)
{
  const XSelectionRequestEvent &r = event->xselectionrequest;
  ForgetUntied(r.display);
  Widget own = XtWindowToWidget(r.display, r.requestor);
  std::vector<Asked> &asked = own != nullptr && XtWindow(own) == r.requestor ? sOwnAsked : sAsked;
  if (r.target == XInternAtom(r.display, "MULTIPLE", False)) {
    // each pair's value is a transfer of its own, in the pair's property
    for (Atom property : PairProperties(r)) Note(asked, r.display, r.requestor, property);
  } else {
    // a client of the old protocol names no property: the target is used
    Note(asked, r.display, r.requestor, r.property != None ? r.property : r.target);
  }
  const XtEventDispatchProc before = sDispatchers[r.display];
  return before != nullptr ? before(event) : False;
}

void WidgetDestroyed(Widget, XtPointer, XtPointer callData)
{
  FinishSelectionTransfers(static_cast<XtDestroyHookDataRec *>(callData)->widget);
}

}  // namespace

void InstallSelectionTransferGuard(Display *display)
{
  if (display == nullptr) return;
  // a display opened later at a closed one's address has its own dispatcher
  const XtEventDispatchProc before = XtSetEventDispatcher(display, SelectionRequest, NoteRequest);
  if (before == NoteRequest) return;
  sDispatchers[display] = before;
  XtAddCallback(XtHooksOfDisplay(display), XtNdestroyHook, WidgetDestroyed, nullptr);
}

int FinishSelectionTransfers(Widget w)
{
  if (w == nullptr || !XtIsWidget(w)) return 0;
  const int own = FinishOwn(w);
  if (sAsked.empty()) return own;
  Display *display = XtDisplay(w);
  std::vector<Asked> tied;
  for (const Asked &a : sAsked)
    if (a.display == display && TiedTo(display, a.requestor) == w) tied.push_back(a);
  if (tied.empty()) return own;
  // as if each client deleted its property: the toolkit ends the transfer,
  // a long value after its remaining pieces
  for (int piece = 0; piece < kMostPieces; piece++) {
    bool any = false;
    for (const Asked &a : tied) {
      if (TiedTo(display, a.requestor) != w) continue;
      any = true;
      DispatchGone(w, a);
    }
    if (!any) break;
  }
  std::vector<Window> ended;
  for (const Asked &a : tied)
    if (TiedTo(display, a.requestor) != w && std::find(ended.begin(), ended.end(), a.requestor) == ended.end())
      ended.push_back(a.requestor);
  ForgetUntied(display);
  return own + static_cast<int>(ended.size());
}

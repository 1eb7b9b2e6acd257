#include "CClipboardQuery.h"

#include "COneLineText.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <Xm/CutPaste.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/Xm.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <vector>

#include "morvane/charset.h"

namespace {

using Clock = std::chrono::steady_clock;

const long kPropertyChunk = 1 << 16;              // 32-bit units a property read takes
const size_t kMostText = 64u << 20;               // bytes: more is not pasted
const int kPollMs = 20;                           // the longest nap between looks at the queue
const useconds_t kLockNapUs = 2000;               // between tries of a locked Motif clipboard

Window sSilentOwner = None;
Clock::time_point sSilentUntil;
Clock::time_point sLockedUntil;

Clock::time_point After(int ms) { return Clock::now() + std::chrono::milliseconds(ms); }

Atom AtomOf(Display *d, const char *name) { return XInternAtom(d, name, False); }

/* Whose the selection was last: XFixes tells each new owner. While the
** selection has none, the Motif clipboard's records count only when this
** program gave them last (a text widget that copied may be gone since);
** after another program's, the clipboard is empty. */
Display *sWatched = nullptr;
int sFixesEvent = -1;
bool sOursLast = false;

bool Ours(Display *d, Window w) { return w != None && XtWindowToWidget(d, w) != nullptr; }

void Note(const XEvent &event)
{
  const auto &notice = reinterpret_cast<const XFixesSelectionNotifyEvent &>(event);
  if (notice.subtype == XFixesSetSelectionOwnerNotify) sOursLast = Ours(notice.display, notice.owner);
}

Boolean Dispatch(XEvent *event)
{
  Note(*event);
  return True;
}

void Watch(Display *d)
{
  if (sWatched == d) return;
  int event = 0, error = 0, major = 2, minor = 0;
  if (!XFixesQueryExtension(d, &event, &error) || !XFixesQueryVersion(d, &major, &minor)) return;
  sWatched = d;
  // another display may come at the same address once this one is closed
  // (the toolkit's hook object of a display goes with it)
  XtAddCallback(XtHooksOfDisplay(d), XtNdestroyCallback, [](Widget, XtPointer closed, XtPointer) {
    if (sWatched == closed) sWatched = nullptr;
  }, d);
  sFixesEvent = event + XFixesSelectionNotify;
  XtSetEventDispatcher(d, sFixesEvent, Dispatch);
  XFixesSelectSelectionInput(d, DefaultRootWindow(d), AtomOf(d, "CLIPBOARD"), XFixesSetSelectionOwnerNotifyMask);
  sOursLast = Ours(d, XGetSelectionOwner(d, AtomOf(d, "CLIPBOARD")));
}

/* Where the clipboard's text is now. */
enum Source { kNone, kOther, kRecords };

Source SourceOf(Display *d, Window &owner)
{
  Watch(d);
  owner = XGetSelectionOwner(d, AtomOf(d, "CLIPBOARD"));
  // the owner's notices sent before that answer are in the queue now
  XEvent event;
  while (sWatched == d && XCheckTypedEvent(d, sFixesEvent, &event)) Note(event);
  if (owner == None) return sOursLast || sWatched != d ? kRecords : kNone;
  return Ours(d, owner) ? kRecords : kOther;
}

bool Silent(Window owner) { return owner == sSilentOwner && Clock::now() < sSilentUntil; }

void Silence(Window owner)
{
  sSilentOwner = owner;
  sSilentUntil = After(CClipboardQuery::kMuteMs);
}

/* A window of the query's own that asks the owner: never mapped, no widget's,
** so the toolkit drops whatever reaches it after the query. */
class Requestor {
public:
  explicit Requestor(Display *d) : mDisplay(d)
  {
    XSetWindowAttributes attributes = {};
    attributes.event_mask = PropertyChangeMask;
    mWindow = XCreateWindow(d, DefaultRootWindow(d), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent, CWEventMask,
                            &attributes);
    mProperty = AtomOf(d, "HV_CLIPBOARD_ANSWER");
  }
  ~Requestor() { XDestroyWindow(mDisplay, mWindow); }
  Requestor(const Requestor &) = delete;
  Requestor &operator=(const Requestor &) = delete;

  enum Answer { kGiven, kRefused, kSilent };
  /* The owner's answer for the target, read whole within waitMs. */
  Answer Convert(Atom target, int waitMs, Atom &type, std::string &data)
  {
    // One wait for the whole answer, however many parts it comes in.
    const Clock::time_point deadline = After(waitMs);
    XConvertSelection(mDisplay, AtomOf(mDisplay, "CLIPBOARD"), target, mProperty, mWindow, CurrentTime);
    XEvent event;
    if (!Wait(deadline, SelectionNotify, event)) return kSilent;
    if (event.xselection.property == None || !Take(type, data)) return kRefused;
    if (type != AtomOf(mDisplay, "INCR")) return kGiven;
    // Given in parts: each part a new value of the property, an empty one last.
    data.clear();
    for (;;) {
      std::string part;
      if (!Wait(deadline, PropertyNotify, event)) return kSilent;
      if (!Take(type, part) || data.size() + part.size() > kMostText) return kRefused;
      if (part.empty()) return kGiven;
      data += part;
    }
  }

private:
  struct Wanted {
    Window window;
    int type;
    Atom property;
  };
  static Bool Matches(Display *, XEvent *event, XPointer arg)
  {
    const Wanted *wanted = reinterpret_cast<const Wanted *>(arg);
    if (event->type != wanted->type || event->xany.window != wanted->window) return False;
    if (event->type == PropertyNotify)
      return event->xproperty.atom == wanted->property && event->xproperty.state == PropertyNewValue;
    return True;
  }
  /* Waits for the event of that type on the window, leaving every other
  ** event in the queue. */
  bool Wait(Clock::time_point deadline, int type, XEvent &event)
  {
    Wanted wanted = {mWindow, type, mProperty};
    for (;;) {
      if (XCheckIfEvent(mDisplay, &event, Matches, reinterpret_cast<XPointer>(&wanted))) return true;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd connection = {ConnectionNumber(mDisplay), POLLIN, 0};
      poll(&connection, 1, (int)std::min<long long>(left, kPollMs));
    }
  }
  /* The property's whole value, deleted after it is read (which asks an
  ** owner giving parts for the next). */
  bool Take(Atom &type, std::string &data)
  {
    data.clear();
    long offset = 0;
    for (;;) {
      Atom got = None;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char *value = nullptr;
      if (XGetWindowProperty(mDisplay, mWindow, mProperty, offset, kPropertyChunk, False, AnyPropertyType, &got,
                             &format, &items, &after, &value) != Success)
        return false;
      type = got;
      const size_t unit = format == 32 ? sizeof(long) : format == 16 ? sizeof(short) : 1;
      if (value) data.append(reinterpret_cast<const char *>(value), items * unit);
      if (value) XFree(value);
      offset += (long)(items * (size_t)(format ? format / 8 : 1) / 4);
      if (after == 0 || items == 0 || data.size() > kMostText) break;
    }
    XDeleteProperty(mDisplay, mWindow, mProperty);
    XFlush(mDisplay);
    return data.size() <= kMostText;
  }

  Display *mDisplay;
  Window mWindow;
  Atom mProperty;
};

/* The owner lists "STRING" or "UTF8_STRING" among its targets; an owner that
** gives no list is asked for the text itself. */
bool OwnerHasText(Display *d, Window owner)
{
  Requestor requestor(d);
  Atom type = None;
  std::string data;
  Requestor::Answer answer = requestor.Convert(AtomOf(d, "TARGETS"), CClipboardQuery::kStatusWaitMs, type, data);
  if (answer == Requestor::kGiven && type == XA_ATOM) {
    std::vector<Atom> targets(data.size() / sizeof(Atom));
    std::copy(data.begin(), data.begin() + (std::ptrdiff_t)(targets.size() * sizeof(Atom)),
              reinterpret_cast<char *>(targets.data()));
    const Atom utf8 = AtomOf(d, "UTF8_STRING");
    return std::any_of(targets.begin(), targets.end(), [&](Atom t) { return t == XA_STRING || t == utf8; });
  }
  if (answer != Requestor::kSilent)
    answer = requestor.Convert(XA_STRING, CClipboardQuery::kStatusWaitMs, type, data);
  if (answer == Requestor::kSilent) Silence(owner);
  return answer == Requestor::kGiven && !data.empty();
}

/* The owner's "STRING", or its "UTF8_STRING" when it refuses that (utf8 then
** set), within the one wait. */
bool OwnerText(Display *d, Window owner, std::string &text, int waitMs, bool &utf8)
{
  Requestor requestor(d);
  Atom type = None;
  const Atom utf8String = AtomOf(d, "UTF8_STRING");
  const Clock::time_point start = Clock::now();
  Requestor::Answer answer = requestor.Convert(XA_STRING, waitMs, type, text);
  if (answer == Requestor::kRefused) {
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    answer = requestor.Convert(utf8String, std::max(1, waitMs - (int)spent), type, text);
  }
  if (answer == Requestor::kSilent) Silence(owner);
  utf8 = answer == Requestor::kGiven && type == utf8String;
  if (answer == Requestor::kGiven) return true;
  text.clear();
  return false;
}

char kString[] = "STRING";

bool MotifHasText(Display *d, Window w)
{
  unsigned long length = 0;
  const int status =
      CClipboardQuery::WhileLocked([&] { return XmClipboardInquireLength(d, w, kString, &length); },
                                   CClipboardQuery::kStatusLockWaitMs);
  return status == ClipboardSuccess && length > 0;
}

bool MotifText(Display *d, Window w, std::string &text, int lockWaitMs)
{
  text.clear();
  if (CClipboardQuery::WhileLocked([&] { return XmClipboardStartRetrieve(d, w, CurrentTime); }, lockWaitMs) !=
      ClipboardSuccess)
    return false;
  // The retrieval holds the lock: each call once.
  unsigned long length = 0;
  bool read = false;
  if (XmClipboardInquireLength(d, w, kString, &length) == ClipboardSuccess && length > 0) {
    std::string buffer(length, '\0');
    unsigned long got = 0;
    long privateId = 0;
    if (XmClipboardRetrieve(d, w, kString, &buffer[0], length, &got, &privateId) == ClipboardSuccess) {
      text.assign(buffer.data(), std::min(got, length));
      read = true;
    }
  }
  XmClipboardEndRetrieve(d, w);
  return read;
}

}  // namespace

bool CClipboardQuery::HasText(Display *display, Window window)
{
  if (!display) return false;
  Window owner = None;
  switch (SourceOf(display, owner)) {
  case kOther:
    return !Silent(owner) && OwnerHasText(display, owner);
  case kRecords:
    return window && MotifHasText(display, window);
  case kNone:
    break;
  }
  return false;
}

bool CClipboardQuery::ReadText(Display *display, Window window, std::string &text, Purpose purpose, bool *utf8)
{
  text.clear();
  if (utf8) *utf8 = false;
  if (!display) return false;
  const bool paste = purpose == kForPaste;
  bool isUtf8 = false;
  Window owner = None;
  switch (SourceOf(display, owner)) {
  case kOther:
    if (Silent(owner) || !OwnerText(display, owner, text, paste ? kReadWaitMs : kStatusWaitMs, isUtf8)) return false;
    if (utf8) *utf8 = isUtf8;
    return true;
  case kRecords:
    return window && MotifText(display, window, text, paste ? kLockWaitMs : kStatusLockWaitMs);
  case kNone:
    break;
  }
  return false;
}

int CClipboardQuery::WhileLocked(const std::function<int()> &call, int waitMs)
{
  if (Clock::now() < sLockedUntil) return ClipboardLocked;
  const Clock::time_point deadline = After(waitMs);
  int status = call();
  while (status == ClipboardLocked) {
    if (Clock::now() >= deadline) {
      sLockedUntil = After(kMuteMs);
      break;
    }
    usleep(kLockNapUs);
    status = call();
  }
  return status;
}

bool CClipboardQuery::PasteInto(Widget w)
{
  if (!w || !XtIsRealized(w) || !(XmIsText(w) || XmIsTextField(w)) || !XmTextGetEditable(w)) return false;
  Display *display = XtDisplay(w);
  std::string text;
  bool utf8 = false;
  if (!ReadText(display, XtWindow(w), text, kForPaste, &utf8)) return false;
  // Latin-1 "STRING" bytes up to the first zero byte, in the locale's
  // encoding; "UTF8_STRING" in Latin-1 first; a one-line field's line breaks
  // as blanks.
  text.resize(std::min(text.size(), text.find('\0')));
  if (utf8) text = MV_Latin1Of(text.data(), text.size(), MV_FORM_UTF8);
  if (COneLineText::IsOneLine(w)) text = COneLineText::Flattened(text);
  if (text.empty()) return false;
  XTextProperty property = {reinterpret_cast<unsigned char *>(&text[0]), XA_STRING, 8, text.size()};
  char **list = nullptr;
  int count = 0;
  if (XmbTextPropertyToTextList(display, &property, &list, &count) < Success || !list) return false;
  std::string local;
  for (int i = 0; i < count; i++) local += list[i];
  XFreeStringList(list);
  XmTextPosition left = 0, right = 0;
  XmTextPosition at = XmTextGetInsertionPosition(w);
  Boolean pendingDelete = False;
  XtVaGetValues(w, XmNpendingDelete, &pendingDelete, nullptr);
  const bool over = XmTextGetSelectionPosition(w, &left, &right) && left < right && pendingDelete && at >= left &&
                    at <= right;
  if (!over) left = right = at;
  // a text field's replace lifts its maximum length: what fits is cut here
  if (COneLineText::IsOneLine(w)) local.resize((size_t)COneLineText::FitInField(w, left, right, local.data(), (int)local.size()));
  if (local.empty()) return false;
  XmTextReplace(w, left, right, &local[0]);
  const size_t characters = mbstowcs(nullptr, local.c_str(), 0);
  const XmTextPosition end = left + (XmTextPosition)(characters == (size_t)-1 ? local.size() : characters);
  XmTextSetInsertionPosition(w, end);
  XmTextShowPosition(w, end);
  return true;
}

void CClipboardQuery::Forget()
{
  sSilentOwner = None;
  sLockedUntil = sSilentUntil = Clock::time_point();
}

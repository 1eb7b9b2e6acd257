/* The widgets of another X client, by their resource names: the widget
** tree of the Editres protocol, which every Motif shell answers, with each
** widget's window. A request is offered as the value of a selection this
** test owns, the client is told with a client message, fetches it, and
** offers its reply on the same selection. */
#ifndef HV_TESTS_E2E_EDITRES_CLIENT_H
#define HV_TESTS_E2E_EDITRES_CLIENT_H

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace e2e {

/* One widget of the other client: its path of ids from the root, its
** resource name and class, its window (0 unrealized, 2 no window). */
struct RemoteWidget {
  std::vector<unsigned long> path;
  std::string name, cls;
  unsigned long window = 0;
  /* "a.b.c", the names from the root */
  std::string fullName;
};

struct Geometry {
  bool ok = false, mapped = false;
  int x = 0, y = 0, width = 0, height = 0;   // root coordinates
};

class EditresClient {
public:
  explicit EditresClient(Display *dpy) : mDpy(dpy)
  {
    mWindow = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(dpy, mWindow, PropertyChangeMask);
    mEditres = XInternAtom(dpy, "Editres", False);
    mCommand = XInternAtom(dpy, "EditresCommand", False);
    mComm = XInternAtom(dpy, "EditresComm", False);
    mClientValue = XInternAtom(dpy, "EditresClientVal", False);
    mProtocol = XInternAtom(dpy, "EditresProtocol", False);
    mReply = XInternAtom(dpy, "HV_EDITRES_REPLY", False);
    mIncr = XInternAtom(dpy, "INCR", False);
  }
  ~EditresClient() { XDestroyWindow(mDpy, mWindow); }

  /* Every widget of the client owning the shell window; empty when it
  ** does not answer within the bound. */
  std::vector<RemoteWidget> Tree(Window shell)
  {
    std::vector<RemoteWidget> out;
    std::vector<unsigned char> reply;
    if (!Ask(shell, 0, {}, reply)) return out;
    size_t at = 0;
    unsigned count = Get16(reply, at);
    for (unsigned i = 0; i < count && at < reply.size(); i++) {
      RemoteWidget w;
      w.path = GetPath(reply, at);
      w.name = GetString(reply, at);
      w.cls = GetString(reply, at);
      w.window = Get32(reply, at);
      out.push_back(w);
    }
    // full names: each prefix of a path is the path of an ancestor
    std::map<std::vector<unsigned long>, std::string> names;
    for (const RemoteWidget &w : out) names[w.path] = w.name;
    for (RemoteWidget &w : out)
      for (size_t n = 1; n <= w.path.size(); n++) {
        auto it = names.find(std::vector<unsigned long>(w.path.begin(), w.path.begin() + static_cast<long>(n)));
        w.fullName += (n > 1 ? "." : "") + (it != names.end() ? it->second : std::string("?"));
      }
    return out;
  }

  /* The widget's place on the screen, from its window (the protocol's own
  ** geometry request names widgets by addresses cut to 32 bits, which a
  ** client whose widgets lie far apart in memory cannot find again). */
  Geometry GeometryOf(const RemoteWidget &w)
  {
    Geometry g;
    XWindowAttributes at;
    if (w.window <= 2 || !XGetWindowAttributes(mDpy, w.window, &at)) return g;
    Window child = 0;
    if (!XTranslateCoordinates(mDpy, w.window, DefaultRootWindow(mDpy), 0, 0, &g.x, &g.y, &child)) return g;
    g.mapped = at.map_state == IsViewable;
    g.width = at.width;
    g.height = at.height;
    g.ok = true;
    return g;
  }

private:
  bool Ask(Window shell, unsigned char op, const std::vector<unsigned char> &data, std::vector<unsigned char> &reply)
  {
    const unsigned char ident = ++mSerial;
    mRequest.clear();
    mRequest.push_back(ident);
    mRequest.push_back(op);
    Put32(mRequest, static_cast<unsigned long>(data.size()));
    mRequest.insert(mRequest.end(), data.begin(), data.end());
    XSetSelectionOwner(mDpy, mComm, mWindow, CurrentTime);
    XEvent ev = {};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = shell;
    ev.xclient.message_type = mEditres;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = CurrentTime;
    ev.xclient.data.l[1] = static_cast<long>(mComm);
    ev.xclient.data.l[2] = ident;
    ev.xclient.data.l[3] = 5;   // the protocol's version
    XSendEvent(mDpy, shell, False, NoEventMask, &ev);
    XFlush(mDpy);
    // serve the request until the client takes the selection over
    bool cleared = false;
    if (!Serve(shell, [&](XEvent &e) {
          if (e.type == SelectionRequest) Answer(e.xselectionrequest);
          if (e.type == SelectionClear && e.xselectionclear.selection == mComm) cleared = true;
          return cleared;
        }))
      return false;
    XDeleteProperty(mDpy, mWindow, mReply);
    XConvertSelection(mDpy, mComm, mClientValue, mReply, mWindow, CurrentTime);
    std::vector<unsigned char> bytes;
    bool done = false, incr = false, ok = false;
    if (!Serve(shell, [&](XEvent &e) {
          if (e.type == SelectionNotify && e.xselection.property == None) return done = true;
          if (e.type == SelectionNotify) {
            Atom type = None;
            if (!ReadProperty(bytes, type)) return done = true;
            if (type == mIncr) {
              incr = true;
              bytes.clear();
              return false;
            }
            ok = true;
            return done = true;
          }
          if (incr && e.type == PropertyNotify && e.xproperty.atom == mReply && e.xproperty.state == PropertyNewValue) {
            std::vector<unsigned char> chunk;
            Atom type = None;
            if (!ReadProperty(chunk, type)) return done = true;
            if (chunk.empty()) return ok = done = true;
            bytes.insert(bytes.end(), chunk.begin(), chunk.end());
          }
          return false;
        }) ||
        !ok)
      return false;
    // serial, type (0 formatted), length, data
    if (bytes.size() < 6 || bytes[0] != ident || bytes[1] != 0) return false;
    reply.assign(bytes.begin() + 6, bytes.end());
    return true;
  }

  void Answer(const XSelectionRequestEvent &r)
  {
    XEvent n = {};
    n.xselection.type = SelectionNotify;
    n.xselection.requestor = r.requestor;
    n.xselection.selection = r.selection;
    n.xselection.target = r.target;
    n.xselection.time = r.time;
    n.xselection.property = None;
    if (r.target == mCommand && r.property != None) {
      XChangeProperty(mDpy, r.requestor, r.property, mProtocol, 8, PropModeReplace, mRequest.data(),
                      static_cast<int>(mRequest.size()));
      n.xselection.property = r.property;
    }
    XSendEvent(mDpy, r.requestor, False, NoEventMask, &n);
    XFlush(mDpy);
  }

  /* Reads and deletes the reply property. */
  bool ReadProperty(std::vector<unsigned char> &out, Atom &type)
  {
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(mDpy, mWindow, mReply, 0, 0x7fffffff, True, AnyPropertyType, &type, &format, &count,
                           &after, &data) != Success)
      return false;
    if (data) {
      if (format == 8) out.assign(data, data + count);
      XFree(data);
    }
    return true;
  }

  /* Handles the events of the own window until handle says done, with a
  ** bound of ten seconds; false at once when the asked shell's window is
  ** gone (a window that closed while asked never answers). */
  template <typename F>
  bool Serve(Window shell, F handle)
  {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      while (XPending(mDpy)) {
        XEvent e;
        XNextEvent(mDpy, &e);
        if (handle(e)) return true;
      }
      XWindowAttributes at;
      if (std::chrono::steady_clock::now() > end || !XGetWindowAttributes(mDpy, shell, &at)) return false;
      pollfd p = {ConnectionNumber(mDpy), POLLIN, 0};
      poll(&p, 1, 20);
    }
  }

  static void Put16(std::vector<unsigned char> &v, unsigned x)
  {
    v.push_back(static_cast<unsigned char>(x >> 8));
    v.push_back(static_cast<unsigned char>(x));
  }
  static void Put32(std::vector<unsigned char> &v, unsigned long x)
  {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<unsigned char>(x >> s));
  }
  static unsigned Get8(const std::vector<unsigned char> &v, size_t &at) { return at < v.size() ? v[at++] : (at++, 0u); }
  static unsigned Get16(const std::vector<unsigned char> &v, size_t &at)
  {
    unsigned hi = Get8(v, at);
    return (hi << 8) | Get8(v, at);
  }
  static unsigned long Get32(const std::vector<unsigned char> &v, size_t &at)
  {
    unsigned long hi = Get16(v, at);
    return (hi << 16) | Get16(v, at);
  }
  static std::string GetString(const std::vector<unsigned char> &v, size_t &at)
  {
    const unsigned n = Get16(v, at);
    std::string s;
    for (unsigned i = 0; i < n && at < v.size(); i++) s += static_cast<char>(v[at++]);
    return s;
  }
  static std::vector<unsigned long> GetPath(const std::vector<unsigned char> &v, size_t &at)
  {
    const unsigned n = Get16(v, at);
    std::vector<unsigned long> path;
    for (unsigned i = 0; i < n; i++) path.push_back(Get32(v, at));
    return path;
  }

  Display *mDpy;
  Window mWindow;
  Atom mEditres, mCommand, mComm, mClientValue, mProtocol, mReply, mIncr;
  unsigned char mSerial = 0;
  std::vector<unsigned char> mRequest;
};

/* The named widget (with under in its full name), first among those of that
** shell's own window, then anywhere in the client (dialogs and the reminder
** have shells of their own; the in-tray has bars of the same names); an
** empty one when there is none. */
inline RemoteWidget FindWidget(EditresClient &editres, Window shell, const std::string &name,
                               const std::string &under = "")
{
  const std::vector<RemoteWidget> tree = editres.Tree(shell);
  std::vector<unsigned long> own;
  for (const RemoteWidget &s : tree)
    if (s.window == shell) own = s.path;
  auto in = [&](const RemoteWidget &w) {
    return !own.empty() && w.path.size() > own.size() && std::equal(own.begin(), own.end(), w.path.begin());
  };
  for (int pass = 0; pass < 2; pass++)
    for (const RemoteWidget &w : tree)
      if (w.name == name && w.fullName.find(under) != std::string::npos && (pass == 1 || in(w))) return w;
  return RemoteWidget();
}

/* Whether the shell of that window holds the window of that kind (its
** form, named after the kind) itself. */
inline bool HoldsWindow(EditresClient &editres, Window shell, const std::string &kind)
{
  std::vector<RemoteWidget> tree = editres.Tree(shell);
  for (const RemoteWidget &s : tree)
    if (s.window == shell)
      for (const RemoteWidget &w : tree)
        if (w.name == kind && w.path.size() == s.path.size() + 1 &&
            std::equal(s.path.begin(), s.path.end(), w.path.begin()))
          return true;
  return false;
}

/* Whether the shell of that window holds the agenda window (and not the
** reminder window, whose shell is of the same kind). */
inline bool HoldsAgenda(EditresClient &editres, Window shell) { return HoldsWindow(editres, shell, "CAgendaWindow"); }

/* main set to a main window holding an agenda, waited for; false when
** hvcal ended first. */
inline bool WaitForAgenda(Display *dpy, EditresClient &editres, hvtest::HvcalChild &child, Window &main)
{
  hvtest::WaitFor([&] {
    for (Window w : hvtest::MainWindows(dpy))
      if (HoldsAgenda(editres, w)) main = w;
    return main != 0 || child.Exited();
  });
  return main != 0;
}

}  // namespace e2e

#endif

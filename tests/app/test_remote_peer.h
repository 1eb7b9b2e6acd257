/* Fake peers of the remote-control and help tests, on a private X server:
** a server window with the "_TAVERON_*" properties that answers each
** command with a script of responses (or never), run on a thread of its
** own with its own connection; and a help viewer's window of class
** "MetaCard" that records the "MC_CardMessage" written on a window. */
#ifndef HV_TESTS_APP_REMOTEPEER_H
#define HV_TESTS_APP_REMOTEPEER_H

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace remotetest {

inline std::string ReadString(Display *display, Window window, const char *name, bool *present = nullptr)
{
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  std::string out;
  bool found = false;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 16384, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && type != None) {
    found = true;
    out.assign(reinterpret_cast<char *>(data), count);
  }
  if (data) XFree(data);
  if (present) *present = found;
  return out;
}

inline void WriteString(Display *display, Window window, const char *name, const std::string &value)
{
  XChangeProperty(display, window, XInternAtom(display, name, False), XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char *>(value.data()), static_cast<int>(value.size()));
}

/* What a server peer does on a command. */
struct Script {
  std::vector<std::vector<std::string>> responses;   // per command, in order; missing: "200 ok"
  bool neverAnswer = false;
  bool destroyOnCommand = false;
};

class FakeServer {
public:
  FakeServer(const std::string &display, const char *versionProperty, const char *version, Script script)
      : mScript(std::move(script))
  {
    std::promise<Window> ready;
    std::future<Window> made = ready.get_future();
    mThread = std::thread([this, display, versionProperty, version, &ready] { Run(display, versionProperty, version, ready); });
    mWindow = made.get();
  }
  ~FakeServer()
  {
    mStop = true;
    mThread.join();
  }
  Window window() const { return mWindow; }
  std::vector<std::string> Commands()
  {
    std::lock_guard<std::mutex> lock(mMutex);
    return mCommands;
  }
  std::vector<std::string> LocksSeen()
  {
    std::lock_guard<std::mutex> lock(mMutex);
    return mLocks;
  }

private:
  void Run(const std::string &name, const char *versionProperty, const char *version, std::promise<Window> &ready)
  {
    // A server busy with other clients may refuse a connection for a moment.
    Display *display = nullptr;
    for (int i = 0; i < 50 && (display = XOpenDisplay(name.c_str())) == nullptr; i++) poll(nullptr, 0, 100);
    if (display == nullptr) {
      ready.set_value(0);
      return;
    }
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XSelectInput(display, window, PropertyChangeMask);
    WriteString(display, window, versionProperty, version);
    XSync(display, False);
    Atom command = XInternAtom(display, "_TAVERON_COMMAND", False);
    Atom response = XInternAtom(display, "_TAVERON_RESPONSE", False);
    ready.set_value(window);
    std::vector<std::string> pending;
    bool alive = true;
    while (!mStop) {
      pollfd fd = {ConnectionNumber(display), POLLIN, 0};
      if (XPending(display) == 0) poll(&fd, 1, 20);
      while (alive && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != PropertyNotify) continue;
        if (event.xproperty.atom == command && event.xproperty.state == PropertyNewValue) {
          bool present = false;
          std::string text = ReadString(display, window, "_TAVERON_COMMAND", &present);
          if (!present) continue;
          XDeleteProperty(display, window, command);
          size_t index;
          {
            std::lock_guard<std::mutex> lock(mMutex);
            mCommands.push_back(text);
            mLocks.push_back(ReadString(display, window, "_TAVERON_LOCK"));
            index = mCommands.size() - 1;
          }
          if (mScript.destroyOnCommand) {
            XDestroyWindow(display, window);
            XSync(display, False);
            alive = false;
            break;
          }
          if (mScript.neverAnswer) continue;
          pending = index < mScript.responses.size() ? mScript.responses[index] : std::vector<std::string>{"200 ok"};
          if (!pending.empty()) {
            WriteString(display, window, "_TAVERON_RESPONSE", pending.front());
            pending.erase(pending.begin());
          }
        } else if (event.xproperty.atom == response && event.xproperty.state == PropertyDelete && !pending.empty()) {
          // The next response once the client took the last one.
          WriteString(display, window, "_TAVERON_RESPONSE", pending.front());
          pending.erase(pending.begin());
        }
      }
      XFlush(display);
    }
    XCloseDisplay(display);
  }

  Script mScript;
  std::thread mThread;
  Window mWindow = 0;
  std::atomic<bool> mStop{false};
  std::mutex mMutex;
  std::vector<std::string> mCommands;
  std::vector<std::string> mLocks;
};

/* A help viewer's top-level window; it watches "MC_CardMessage" on the
** mailbox window and keeps each value written, byte for byte. */
class FakeViewer {
public:
  FakeViewer(const std::string &name, Window mailbox) : mMailbox(mailbox)
  {
    mDisplay = XOpenDisplay(name.c_str());
    mWindow = XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), 0, 0, 10, 10, 0, 0, 0);
    XClassHint hint;
    char resName[] = "hvcalhelp", resClass[] = "MetaCard";
    hint.res_name = resName;
    hint.res_class = resClass;
    XSetClassHint(mDisplay, mWindow, &hint);
    XSelectInput(mDisplay, mailbox, PropertyChangeMask);
    XSync(mDisplay, False);
  }
  ~FakeViewer() { XCloseDisplay(mDisplay); }
  /* Reads what arrived; the messages so far. */
  const std::vector<std::string> &Messages()
  {
    XSync(mDisplay, False);
    Atom message = XInternAtom(mDisplay, "MC_CardMessage", False);
    while (XPending(mDisplay) > 0) {
      XEvent event;
      XNextEvent(mDisplay, &event);
      if (event.type == PropertyNotify && event.xproperty.atom == message && event.xproperty.state == PropertyNewValue)
        mMessages.push_back(ReadString(mDisplay, mMailbox, "MC_CardMessage"));
    }
    return mMessages;
  }
  Display *display() const { return mDisplay; }

private:
  Display *mDisplay;
  Window mWindow;
  Window mMailbox;
  std::vector<std::string> mMessages;
};

}  // namespace remotetest

#endif

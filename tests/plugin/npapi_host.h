/* A browser of the tests' own: it loads a plug-in's entry points (from a
** shared object with dlopen, or given directly), offers its services
** through the browser table, and drives instances and streams the way a
** browser does. The X side is an Xt shell whose drawing area's window is
** the plug-in window. */
#ifndef HV_TESTS_PLUGIN_NPAPI_HOST_H
#define HV_TESTS_PLUGIN_NPAPI_HOST_H

#include <X11/Intrinsic.h>
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "npapi.h"

namespace hvtest {

/* What the browser's services saw. */
struct HostLog {
  std::vector<std::string> status;
  int allocations = 0, frees = 0;
};

inline HostLog &Log()
{
  static HostLog log;
  return log;
}

extern "C" {
inline void *HostMemAlloc(uint32_t size)
{
  Log().allocations++;
  return malloc(size);
}
inline void HostMemFree(void *p)
{
  Log().frees++;
  free(p);
}
inline void HostStatus(NPP, const char *message) { Log().status.push_back(message != nullptr ? message : ""); }
inline const char *HostUserAgent(NPP) { return "HvTestHost/1.0"; }
inline uint32_t HostMemFlush(uint32_t) { return 0; }
}

/* The four entry points of a plug-in. */
struct PluginEntries {
  NP_GetMIMEDescriptionFunc mime = nullptr;
  NP_GetValueFunc getValue = nullptr;
  NP_InitializeFunc initialize = nullptr;
  NP_ShutdownFunc shutdown = nullptr;
  void *handle = nullptr;
  std::string error;

  /* From a shared object; error says why when an entry is missing. */
  static PluginEntries Load(const std::string &path)
  {
    PluginEntries e;
    e.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (e.handle == nullptr) {
      e.error = dlerror();
      return e;
    }
    e.mime = reinterpret_cast<NP_GetMIMEDescriptionFunc>(dlsym(e.handle, "NP_GetMIMEDescription"));
    e.getValue = reinterpret_cast<NP_GetValueFunc>(dlsym(e.handle, "NP_GetValue"));
    e.initialize = reinterpret_cast<NP_InitializeFunc>(dlsym(e.handle, "NP_Initialize"));
    e.shutdown = reinterpret_cast<NP_ShutdownFunc>(dlsym(e.handle, "NP_Shutdown"));
    if (!e.mime || !e.getValue || !e.initialize || !e.shutdown) e.error = "an entry point is missing";
    return e;
  }
};

/* The browser table as a browser of version 0.9 fills it. */
inline NPNetscapeFuncs BrowserTable(uint16_t version = (0 << 8) | 9)
{
  NPNetscapeFuncs t;
  memset(&t, 0, sizeof t);
  t.size = sizeof t;
  t.version = version;
  t.status = HostStatus;
  t.uagent = HostUserAgent;
  t.memalloc = HostMemAlloc;
  t.memfree = HostMemFree;
  t.memflush = HostMemFlush;
  return t;
}

/* The path of the built plug-in beside this test program's folder. */
inline std::string BuiltPluginPath()
{
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "";
  exe[n] = 0;
  std::string dir(exe);
  dir = dir.substr(0, dir.rfind('/'));          // tests/plugin
  dir = dir.substr(0, dir.rfind('/'));          // tests
  dir = dir.substr(0, dir.rfind('/'));          // the build tree
  return dir + "/plugin/libhvcalplugin.so";
}

/* One instance of the plug-in in the page, with its window. */
class HostInstance {
public:
  NPP_t npp = {nullptr, nullptr};
  NPWindow window = {};
  NPSetWindowCallbackStruct ws = {};

  HostInstance(NPPluginFuncs &funcs, uint16_t mode, std::vector<std::pair<std::string, std::string>> args)
      : mFuncs(funcs)
  {
    std::vector<char *> argn, argv;
    for (auto &a : args) {
      argn.push_back(const_cast<char *>(a.first.c_str()));
      argv.push_back(const_cast<char *>(a.second.c_str()));
    }
    newResult = mFuncs.newp(const_cast<char *>("text/x-vCalendar"), &npp, mode, static_cast<int16_t>(args.size()),
                            argn.data(), argv.data(), nullptr);
  }
  ~HostInstance() { Destroy(); }
  HostInstance(const HostInstance &) = delete;
  HostInstance &operator=(const HostInstance &) = delete;

  NPError newResult;

  /* Gives the plug-in the window of widget w at that size. */
  NPError SetWindow(Widget w, uint32_t width, uint32_t height)
  {
    ws.type = 1;
    ws.display = XtDisplay(w);
    ws.visual = DefaultVisual(ws.display, DefaultScreen(ws.display));
    ws.colormap = DefaultColormap(ws.display, DefaultScreen(ws.display));
    ws.depth = static_cast<unsigned>(DefaultDepth(ws.display, DefaultScreen(ws.display)));
    window.window = reinterpret_cast<void *>(static_cast<uintptr_t>(XtWindow(w)));
    window.x = window.y = 0;
    window.width = width;
    window.height = height;
    window.ws_info = &ws;
    window.type = NPWindowTypeWindow;
    return mFuncs.setwindow(&npp, &window);
  }

  /* A whole stream in blocks of the sizes given (the last size repeats);
  ** the result of its end, or of the first write the plug-in refused. */
  NPError Stream(const std::string &data, std::vector<size_t> blocks, NPReason reason = NPRES_DONE,
                 const char *url = "http://example.test/week.vcs")
  {
    NPStream stream = {};
    stream.url = url;
    stream.end = static_cast<uint32_t>(data.size());
    uint16_t stype = NP_NORMAL;
    NPError rc = mFuncs.newstream(&npp, const_cast<char *>("text/x-vCalendar"), &stream, 0, &stype);
    if (rc != NPERR_NO_ERROR) return rc;
    size_t at = 0, k = 0;
    writeFailed = false;
    while (at < data.size()) {
      size_t size = blocks.empty() ? data.size() : blocks[std::min(k, blocks.size() - 1)];
      k++;
      int32_t ready = mFuncs.writeready(&npp, &stream);
      if (ready <= 0) break;
      size = std::min({size, data.size() - at, static_cast<size_t>(ready)});
      std::string block = data.substr(at, size);  // the browser's own buffer
      int32_t took = mFuncs.write(&npp, &stream, static_cast<int32_t>(at), static_cast<int32_t>(size), &block[0]);
      if (took < 0) {
        writeFailed = true;
        reason = NPRES_NETWORK_ERR;
        break;
      }
      at += static_cast<size_t>(took);
    }
    return mFuncs.destroystream(&npp, &stream, reason);
  }
  bool writeFailed = false;

  NPError Destroy()
  {
    if (mDestroyed) return NPERR_NO_ERROR;
    mDestroyed = true;
    return mFuncs.destroy(&npp, nullptr);
  }

private:
  NPPluginFuncs &mFuncs;
  bool mDestroyed = false;
};

}  // namespace hvtest

#endif

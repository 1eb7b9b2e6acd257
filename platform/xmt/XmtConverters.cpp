/* Warnings, colours and the resource converters: compound strings, pixmaps,
** colour tables and callback lists. */
#include "Xmt.h"

#include <Xm/Xm.h>
#include <X11/IntrinsicP.h>
#include <X11/xpm.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

void XmtWarningMsg(const char *origin, const char *kind, const char *format, ...)
{
  char text[1024];
  va_list ap;
  va_start(ap, format);
  vsnprintf(text, sizeof text, format, ap);
  va_end(ap);
  std::string message = std::string(origin ? origin : "Xmt") + ": " + text;
  XtWarningMsg(const_cast<char *>(kind ? kind : "warning"), const_cast<char *>(origin ? origin : "Xmt"),
               const_cast<char *>("XmtWarning"), const_cast<char *>(message.c_str()), nullptr, nullptr);
}

void XmtFreeColor(Widget w, Colormap cmap, Pixel pixel)
{
  if (w) XFreeColors(XtDisplay(w), cmap, &pixel, 1, 0);
}

void XmtFetchRootWidget(Widget w, Cardinal *size, XrmValue *value)
{
  static Widget root;
  root = XmtGetApplicationShell(w);
  *size = sizeof(Widget);
  value->size = sizeof(Widget);
  value->addr = reinterpret_cast<XPointer>(&root);
}

namespace {

template <typename T> Boolean Store(XrmValue *to, const T &value)
{
  static T cell;
  if (to->addr) {
    if (to->size < sizeof(T)) {
      to->size = sizeof(T);
      return False;
    }
    memcpy(to->addr, &value, sizeof(T));
  } else {
    cell = value;
    to->addr = reinterpret_cast<XPointer>(&cell);
  }
  to->size = sizeof(T);
  return True;
}

const char *Text(XrmValue *from) { return static_cast<const char *>(static_cast<void *>(from->addr)); }

XtConvertArgRec selfArg[] = {
    {XtBaseOffset, reinterpret_cast<XtPointer>(XtOffsetOf(WidgetRec, core.self)), sizeof(Widget)},
};

/* ---- compound strings ---- */

XmString Compound(const char *text)
{
  XmString result = nullptr;
  std::string tag = XmFONTLIST_DEFAULT_TAG, part;
  auto flush = [&]() {
    if (part.empty()) return;
    XmString seg = XmStringCreateLtoR(const_cast<char *>(part.c_str()), const_cast<char *>(tag.c_str()));
    XmString joined = result ? XmStringConcat(result, seg) : XmStringCopy(seg);
    XmStringFree(seg);
    if (result) XmStringFree(result);
    result = joined;
    part.clear();
  };
  for (const char *p = text; *p; p++) {
    if (p[0] == '@' && p[1] == '@') {
      part += '@';
      p++;
    } else if (p[0] == '@' && p[1] == 'f' && p[2] == '[') {
      const char *end = strchr(p + 3, ']');
      if (!end) {
        part += p;
        break;
      }
      flush();
      tag = end == p + 3 ? XmFONTLIST_DEFAULT_TAG : std::string(p + 3, end);
      p = end;
    } else {
      part += *p;
    }
  }
  flush();
  return result ? result : XmStringCreateLocalized(const_cast<char *>(""));
}

Boolean StringToXmString(Display *, XrmValue *, Cardinal *, XrmValue *from, XrmValue *to, XtPointer *)
{
  XmString s = Compound(Text(from) ? Text(from) : "");
  if (!Store(to, s)) {
    XmStringFree(s);
    return False;
  }
  return True;
}

void FreeXmString(XtAppContext, XrmValue *to, XtPointer, XrmValue *, Cardinal *)
{
  XmStringFree(*reinterpret_cast<XmString *>(to->addr));
}

/* ---- pixmaps ---- */

std::map<std::string, char **> &Images()
{
  static std::map<std::string, char **> images;
  return images;
}

Boolean StringToPixmap(Display *dpy, XrmValue *args, Cardinal *nargs, XrmValue *from, XrmValue *to, XtPointer *)
{
  if (*nargs != 1) return False;
  Widget w = *reinterpret_cast<Widget *>(args[0].addr);
  const char *name = Text(from) ? Text(from) : "";
  if (!*name || strcmp(name, "None") == 0 || strcmp(name, "XmUNSPECIFIED_PIXMAP") == 0)
    return Store<Pixmap>(to, XmUNSPECIFIED_PIXMAP);
  Widget top = w;
  while (top && !XtIsWidget(top)) top = XtParent(top);
  if (!top) return False;
  XpmAttributes attrs;
  memset(&attrs, 0, sizeof attrs);
  attrs.valuemask = XpmDepth | XpmColormap | XpmCloseness;
  attrs.depth = top->core.depth;
  attrs.colormap = top->core.colormap;
  attrs.closeness = 35000;
  Pixmap pixmap = 0, mask = 0;
  int status = XpmFileInvalid;
  Window root = RootWindowOfScreen(XtScreen(top));
  auto found = Images().find(name);
  if (found != Images().end()) {
    status = XpmCreatePixmapFromData(dpy, root, found->second, &pixmap, &mask, &attrs);
  } else {
    char *file = XmtFindFile(top, "pixmaps", name, ".xpm", nullptr, "%R/%A/pixmaps/%N%S:%R/%a/pixmaps/%N%S",
                             XmtSearchPathOnly);
    if (!file && name[0] == '/') file = strdup(name);
    if (file) status = XpmReadFileToPixmap(dpy, root, file, &pixmap, &mask, &attrs);
    free(file);
  }
  XpmFreeAttributes(&attrs);
  if (mask) XFreePixmap(dpy, mask);
  if (status != XpmSuccess || !pixmap) {
    XtDisplayStringConversionWarning(dpy, name, XmRPixmap);
    return False;
  }
  return Store(to, pixmap);
}

/* ---- colour tables ---- */

}  // namespace

struct _XmtColorTableRec {
  XmtColorTable parent;
  std::map<std::string, std::string> colors;
};

XmtColorTable XmtCreateColorTable(XmtColorTable parent)
{
  XmtColorTable t = new _XmtColorTableRec();
  t->parent = parent;
  return t;
}

void XmtDestroyColorTable(XmtColorTable table) { delete table; }

void XmtColorTableSetColor(XmtColorTable table, const char *symbol, const char *color)
{
  if (table && symbol && color) table->colors[symbol] = color;
}

const char *XmtColorTableGetColor(XmtColorTable table, const char *symbol)
{
  for (XmtColorTable t = table; t && symbol; t = t->parent) {
    auto it = t->colors.find(symbol);
    if (it != t->colors.end()) return it->second.c_str();
  }
  return nullptr;
}

namespace {

std::string Trim(const std::string &s)
{
  size_t a = s.find_first_not_of(" \t\n"), b = s.find_last_not_of(" \t\n");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

Boolean StringToColorTable(Display *dpy, XrmValue *, Cardinal *, XrmValue *from, XrmValue *to, XtPointer *)
{
  std::string text = Text(from) ? Text(from) : "";
  XmtColorTable table = XmtCreateColorTable(nullptr);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    std::string item = Trim(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (!item.empty()) {
      size_t eq = item.find('=');
      if (eq == std::string::npos || Trim(item.substr(0, eq)).empty()) {
        XtDisplayStringConversionWarning(dpy, text.c_str(), XmtRColorTable);
        XmtDestroyColorTable(table);
        return False;
      }
      XmtColorTableSetColor(table, Trim(item.substr(0, eq)).c_str(), Trim(item.substr(eq + 1)).c_str());
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (!Store(to, table)) {
    XmtDestroyColorTable(table);
    return False;
  }
  return True;
}

void FreeColorTable(XtAppContext, XrmValue *to, XtPointer, XrmValue *, Cardinal *)
{
  XmtDestroyColorTable(*reinterpret_cast<XmtColorTable *>(to->addr));
}

/* ---- callbacks ---- */

std::map<std::string, XtCallbackProc> &Procedures()
{
  static std::map<std::string, XtCallbackProc> procs;
  return procs;
}

/* Argument texts handed out as client data; they live as long as the process. */
const char *Keep(const std::string &s)
{
  static std::vector<std::string *> kept;
  for (std::string *k : kept)
    if (*k == s) return k->c_str();
  kept.push_back(new std::string(s));
  return kept.back()->c_str();
}

Boolean StringToCallback(Display *dpy, XrmValue *, Cardinal *, XrmValue *from, XrmValue *to, XtPointer *)
{
  std::string text = Text(from) ? Text(from) : "";
  std::vector<XtCallbackRec> list;
  size_t start = 0;
  bool ok = true;
  while (ok && start < text.size()) {
    // The item ends at a ";" outside quotes and parentheses.
    size_t end = start;
    bool quoted = false;
    int depth = 0;
    for (; end < text.size(); end++) {
      char ch = text[end];
      if (ch == '"') quoted = !quoted;
      else if (!quoted && ch == '(') depth++;
      else if (!quoted && ch == ')') depth--;
      else if (!quoted && depth == 0 && ch == ';') break;
    }
    std::string item = Trim(text.substr(start, end - start));
    start = end + 1;
    if (item.empty()) continue;
    std::string name = item, arg;
    bool hasArg = false;
    size_t open = item.find('(');
    if (open != std::string::npos) {
      size_t close = item.rfind(')');
      if (close == std::string::npos || close < open) {
        ok = false;
        break;
      }
      name = Trim(item.substr(0, open));
      arg = Trim(item.substr(open + 1, close - open - 1));
      hasArg = !arg.empty();
      if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') arg = arg.substr(1, arg.size() - 2);
    }
    auto proc = Procedures().find(name);
    if (proc == Procedures().end()) {
      ok = false;
      break;
    }
    list.push_back({proc->second, hasArg ? (XtPointer)Keep(arg) : nullptr});
  }
  if (!ok) {
    XtDisplayStringConversionWarning(dpy, text.c_str(), XmRCallback);
    return False;
  }
  XtCallbackList result = reinterpret_cast<XtCallbackList>(XtMalloc(sizeof(XtCallbackRec) * (list.size() + 1)));
  for (size_t i = 0; i < list.size(); i++) result[i] = list[i];
  result[list.size()] = {nullptr, nullptr};
  if (!Store(to, result)) {
    XtFree(reinterpret_cast<char *>(result));
    return False;
  }
  return True;
}

void FreeCallback(XtAppContext, XrmValue *to, XtPointer, XrmValue *, Cardinal *)
{
  XtFree(reinterpret_cast<char *>(*reinterpret_cast<XtCallbackList *>(to->addr)));
}

}  // namespace

void XmtRegisterXmStringConverter(void)
{
  XtSetTypeConverter(XmRString, XmRXmString, StringToXmString, nullptr, 0, XtCacheNone, FreeXmString);
}

void XmtRegisterImage(const char *name, char **xpmData)
{
  if (name && xpmData) Images()[name] = xpmData;
}

void XmtRegisterPixmapConverter(void)
{
  XtSetTypeConverter(XmRString, XmRPixmap, StringToPixmap, selfArg, XtNumber(selfArg), XtCacheNone, nullptr);
}

void XmtRegisterColorTableConverter(void)
{
  XtSetTypeConverter(XmRString, XmtRColorTable, StringToColorTable, nullptr, 0, XtCacheAll | XtCacheRefCount,
                     FreeColorTable);
}

void XmtRegisterCallbackProcedure(const char *name, XtCallbackProc proc)
{
  if (name && proc) Procedures()[name] = proc;
}

void XmtRegisterCallbackConverter(void)
{
  XtSetTypeConverter(XmRString, XmRCallback, StringToCallback, nullptr, 0, XtCacheNone, FreeCallback);
}

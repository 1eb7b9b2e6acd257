// String converters of the generated code and the XPM reader.
#include "BxConverters.h"

#include <Xm/Xm.h>
#include <X11/IntrinsicP.h>
#include <X11/CoreP.h>
#include <X11/xpm.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

Boolean Done(XrmValue *to, const void *value, Cardinal size)
{
  static union {
    Widget w;
    XmString s;
    XmStringTable t;
  } store;
  if (to->addr) {
    if (to->size < size) {
      to->size = size;
      return False;
    }
    memcpy(to->addr, value, size);
  } else {
    memcpy(&store, value, size);
    to->addr = reinterpret_cast<XPointer>(&store);
  }
  to->size = size;
  return True;
}

Boolean StringToWidget(Display *dpy, XrmValue *args, Cardinal *nargs, XrmValue *from, XrmValue *to,
                       XtPointer *)
{
  if (*nargs != 1) return False;
  Widget self = *reinterpret_cast<Widget *>(args[0].addr);
  const char *text = static_cast<const char *>(static_cast<void *>(from->addr));
  Widget found = nullptr;
  if (text && *text && strcmp(text, "NULL") != 0 && self) {
    std::string key = (*text == '*' || *text == '.') ? text : std::string("*") + text;
    for (Widget p = XtParent(self) ? XtParent(self) : self; p && !found; p = XtParent(p)) {
      if (strcmp(XtName(p), text) == 0) found = p;
      else found = XtNameToWidget(p, key.c_str());
      if (XtIsShell(p)) break;
    }
    if (!found) {
      XtDisplayStringConversionWarning(dpy, text, XmRWidget);
      return False;
    }
  }
  return Done(to, &found, sizeof(Widget));
}

// Splits "a::#TAG b" into segments with their tags.
XmString MakeCompound(const std::string &text)
{
  XmString result = nullptr;
  std::string tag = XmFONTLIST_DEFAULT_TAG;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t sep = text.find("::", pos);
    std::string part = text.substr(pos, sep == std::string::npos ? std::string::npos : sep - pos);
    if (!part.empty()) {
      XmString seg = XmStringCreateLtoR(const_cast<char *>(part.c_str()), const_cast<char *>(tag.c_str()));
      XmString joined = result ? XmStringConcat(result, seg) : XmStringCopy(seg);
      XmStringFree(seg);
      if (result) XmStringFree(result);
      result = joined;
    }
    if (sep == std::string::npos) break;
    pos = sep + 2;
    if (pos < text.size() && text[pos] == '#') {
      size_t end = text.find_first_of(" ", pos);
      tag = text.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
      pos = end == std::string::npos ? text.size() + 1 : end + 1;
    }
  }
  return result ? result : XmStringCreateLtoR(const_cast<char *>(""), const_cast<char *>(XmFONTLIST_DEFAULT_TAG));
}

Boolean StringToXmString(Display *, XrmValue *, Cardinal *, XrmValue *from, XrmValue *to, XtPointer *data)
{
  const char *text = static_cast<const char *>(static_cast<void *>(from->addr));
  XmString s = MakeCompound(text ? text : "");
  *data = reinterpret_cast<XtPointer>(1);
  if (!Done(to, &s, sizeof(XmString))) {
    XmStringFree(s);
    return False;
  }
  return True;
}

void FreeXmString(XtAppContext, XrmValue *to, XtPointer, XrmValue *, Cardinal *)
{
  XmStringFree(*reinterpret_cast<XmString *>(to->addr));
}

Boolean StringToTable(Display *, XrmValue *, Cardinal *, XrmValue *from, XrmValue *to, XtPointer *)
{
  const char *text = static_cast<const char *>(static_cast<void *>(from->addr));
  std::vector<std::string> items(1);
  for (const char *c = text ? text : ""; *c; c++) {
    if (*c == '\\' && c[1] == ',') {
      items.back() += ',';
      c++;
    } else if (*c == ',') {
      items.emplace_back();
    } else {
      items.back() += *c;
    }
  }
  if (!text || !*text) items.clear();
  XmStringTable table = reinterpret_cast<XmStringTable>(XtMalloc(sizeof(XmString) * (items.size() + 1)));
  for (size_t i = 0; i < items.size(); i++) table[i] = MakeCompound(items[i]);
  table[items.size()] = nullptr;
  if (!Done(to, &table, sizeof(XmStringTable))) {
    for (size_t i = 0; i < items.size(); i++) XmStringFree(table[i]);
    XtFree(reinterpret_cast<char *>(table));
    return False;
  }
  return True;
}

void FreeTable(XtAppContext, XrmValue *to, XtPointer, XrmValue *, Cardinal *)
{
  XmStringTable table = *reinterpret_cast<XmStringTable *>(to->addr);
  for (XmStringTable p = table; p && *p; p++) XmStringFree(*p);
  XtFree(reinterpret_cast<char *>(table));
}

XtConvertArgRec selfArg[] = {
    {XtBaseOffset, reinterpret_cast<XtPointer>(XtOffsetOf(WidgetRec, core.self)), sizeof(Widget)},
};

}  // namespace

void RegisterBxConverters(XtAppContext app)
{
  static std::vector<XtAppContext> done;
  if (!app) return;
  for (XtAppContext a : done)
    if (a == app) return;
  done.push_back(app);
  XtAppSetTypeConverter(app, XmRString, XmRWidget, StringToWidget, selfArg, XtNumber(selfArg), XtCacheNone,
                        nullptr);
  XtAppSetTypeConverter(app, XmRString, XmRXmStringTable, StringToTable, nullptr, 0,
                        XtCacheNone | XtCacheRefCount, FreeTable);
  XtAppSetTypeConverter(app, XmRString, XmRXmString, StringToXmString, nullptr, 0,
                        XtCacheNone | XtCacheRefCount, FreeXmString);
}

Boolean XPM_READ_PIXMAP_AND_MASK(Widget w, char **xpmData, Pixmap *pixmap, Pixmap *mask)
{
  *pixmap = XmUNSPECIFIED_PIXMAP;
  if (mask) *mask = XmUNSPECIFIED_PIXMAP;
  int status = XpmNoMemory;
  Pixmap pix = 0, msk = 0;
  if (w && xpmData) {
    Display *dpy = XtDisplay(w);
    Widget top = w;
    while (!XtIsWidget(top)) top = XtParent(top);
    XpmAttributes attrs;
    memset(&attrs, 0, sizeof attrs);
    attrs.valuemask = XpmDepth | XpmColormap | XpmVisual | XpmCloseness;
    attrs.depth = top->core.depth;
    attrs.colormap = top->core.colormap;
    attrs.visual = DefaultVisual(dpy, DefaultScreen(dpy));
    attrs.closeness = 35000;
    Window root = RootWindowOfScreen(XtScreen(top));
    status = XpmCreatePixmapFromData(dpy, root, xpmData, &pix, &msk, &attrs);
    XpmFreeAttributes(&attrs);
  }
  if (status != XpmSuccess || !pix) {
    if (w) XtAppWarning(XtWidgetToApplicationContext(w), "Could not create pixmap.");
    return False;
  }
  *pixmap = pix;
  if (mask) *mask = msk ? msk : XmUNSPECIFIED_PIXMAP;
  else if (msk) XFreePixmap(XtDisplay(w), msk);
  return True;
}

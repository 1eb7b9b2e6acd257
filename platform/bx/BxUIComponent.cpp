// The component base: name, base widget, destroy handler, resource defaults.
#include "BxUIComponent.h"
#include "BxClosingShell.h"

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>
#include <X11/Xresource.h>
#include <Xm/Form.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<Widget> sClosingShells;

void ClosingShellGone(Widget w, XtPointer, XtPointer) { BxSetShellClosing(w, false); }

}  // namespace

BxUIComponent::BxUIComponent(const char *name) : _name(strdup(name ? name : "")), _w(nullptr) {}

BxUIComponent::~BxUIComponent()
{
  if (_w) {
    XtRemoveCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, this);
    BxDestroyUnlessClosing(_w);
    _w = nullptr;
  }
  free(_name);
}

void BxSetShellClosing(Widget shell, bool closing)
{
  if (!shell) return;
  for (size_t i = 0; i < sClosingShells.size(); i++) {
    if (sClosingShells[i] != shell) continue;
    if (closing) return;
    sClosingShells.erase(sClosingShells.begin() + static_cast<long>(i));
    XtRemoveCallback(shell, XtNdestroyCallback, ClosingShellGone, nullptr);
    return;
  }
  if (!closing) return;
  sClosingShells.push_back(shell);
  // Forgotten with the shell, so that no later widget at its address is taken for it.
  XtAddCallback(shell, XtNdestroyCallback, ClosingShellGone, nullptr);
}

bool BxInClosingShell(Widget w)
{
  if (sClosingShells.empty()) return false;
  for (; w; w = XtParent(w))
    if (XtIsShell(w))
      for (Widget shell : sClosingShells)
        if (shell == w) return true;
  return false;
}

namespace {

/* The siblings in a form attached to w let go of it: Motif's form keeps
** the attachment to a destroyed widget and reads it when it lays out or
** destroys the other children later. */
void DetachSiblings(Widget w)
{
  Widget parent = XtParent(w);
  if (!parent || !XmIsForm(parent) || parent->core.being_destroyed) return;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(parent, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  static const char *const kSides[4][2] = {{XmNtopAttachment, XmNtopWidget},
                                          {XmNbottomAttachment, XmNbottomWidget},
                                          {XmNleftAttachment, XmNleftWidget},
                                          {XmNrightAttachment, XmNrightWidget}};
  std::vector<Widget> siblings(children, children + count);
  for (Widget c : siblings) {
    if (c == w || c->core.being_destroyed) continue;
    for (const auto &side : kSides) {
      unsigned char type = XmATTACH_NONE;
      Widget to = nullptr;
      XtVaGetValues(c, side[0], &type, side[1], &to, nullptr);
      if (to == w) XtVaSetValues(c, side[0], XmATTACH_NONE, side[1], nullptr, nullptr);
    }
  }
}

}  // namespace

void BxDestroyUnlessClosing(Widget w)
{
  if (!w || BxInClosingShell(w)) return;
  DetachSiblings(w);
  XtDestroyWidget(w);
}

void BxUIComponent::widgetDestroyed() { _w = nullptr; }

void BxUIComponent::widgetDestroyedCallback(Widget, XtPointer client, XtPointer)
{
  BxUIComponent *self = static_cast<BxUIComponent *>(client);
  self->widgetDestroyed();
  self->_w = nullptr;
}

void BxUIComponent::installDestroyHandler()
{
  if (_w) XtAddCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, this);
}

void BxUIComponent::manage()
{
  if (_w) XtManageChild(_w);
}

void BxUIComponent::unmanage()
{
  if (_w) XtUnmanageChild(_w);
}

const char *BxUIComponent::className() { return "BxUIComponent"; }

namespace {

std::string PathOf(Widget w)
{
  std::string path;
  for (Widget p = w; p; p = XtParent(p)) {
    std::string part = XtName(p);
    path = path.empty() ? part : part + "." + path;
  }
  return path;
}

// Merges one resource line below what the database already holds.
void MergeBelow(Display *dpy, const std::string &line)
{
  XrmDatabase fresh = nullptr;
  XrmPutLineResource(&fresh, line.c_str());
  XrmDatabase db = XrmGetDatabase(dpy);
  if (!db) {
    XrmSetDatabase(dpy, fresh);
    return;
  }
  XrmCombineDatabase(fresh, &db, False);  // consumes fresh
  XrmSetDatabase(dpy, db);
}

bool IsBase(const UIAppDefault &d)
{
  return !d.wName || !*d.wName || (d.cName && strcmp(d.wName, d.cName) == 0);
}

}  // namespace

void BxWidgetPath(Widget w, char *buffer, unsigned size)
{
  if (size == 0) return;
  std::string path = w ? PathOf(w) : "";
  strncpy(buffer, path.c_str(), size - 1);
  buffer[size - 1] = '\0';
}

void BxUIComponent::setDefaultResources(Widget w, const String *resourceSpec)
{
  if (!w || !resourceSpec) return;
  Display *dpy = XtDisplay(w);
  // The lines belong to the component's own widget: given its parent (the
  // widget not made yet), they are bound one level below it, by name.
  std::string base = PathOf(w);
  if (w != _w && _name) base += std::string(".") + _name;
  for (const String *line = resourceSpec; *line; line++) {
    const char *spec = *line;
    if (*spec == '.' || *spec == '*')
      MergeBelow(dpy, base + spec);
    else
      MergeBelow(dpy, base + "*" + spec);
  }
}

void BxUIComponent::initAppDefaults(Widget parent, const char *cname, UIAppDefault *defs)
{
  if (!parent || !defs) return;
  XrmDatabase db = XrmGetDatabase(XtDisplay(parent));
  for (UIAppDefault *d = defs; d->cName; d++) {
    if (cname && strcmp(d->cName, cname) != 0) continue;
    free(d->value);
    d->value = nullptr;
    d->cInstName = nullptr;
    if (!db || !d->wRsc) continue;
    std::string name = std::string(d->cName) + ".";
    name += IsBase(*d) ? d->cName : d->wName;
    name += ".";
    name += d->wRsc;
    char *type = nullptr;
    XrmValue value;
    if (XrmGetResource(db, name.c_str(), name.c_str(), &type, &value) && value.addr)
      d->value = strdup(static_cast<const char *>(static_cast<void *>(value.addr)));
  }
}

void BxUIComponent::setAppDefaults(Widget w, UIAppDefault *defs, const char *instName)
{
  if (!w || !defs) return;
  const char *inst = instName ? instName : _name;
  std::string base = PathOf(w) + "." + inst;
  for (UIAppDefault *d = defs; d->cName; d++) {
    if (!d->value || !d->wRsc) continue;
    std::string line = base;
    if (!IsBase(*d)) line += std::string(".") + d->wName;
    line += std::string(".") + d->wRsc + ": " + d->value;
    MergeBelow(XtDisplay(w), line);
    d->cInstName = inst;
  }
}

void BxUIComponent::freeAppDefaults(UIAppDefault *defs)
{
  if (!defs) return;
  for (UIAppDefault *d = defs; d->cName; d++) {
    free(d->value);
    d->value = nullptr;
  }
}

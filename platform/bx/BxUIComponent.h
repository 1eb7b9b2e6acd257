/* The GUI-builder component base: a named object that owns one base widget.
**
** A component is constructed with its instance name and builds its widgets
** in the subclass's create (parent). The base widget (_w) is the root of
** what the component made; installDestroyHandler makes the component hear
** when that widget is destroyed, after which _w is null and
** widgetDestroyed has run. The destructor destroys a base widget that
** still exists.
**
** Resources: generated code hands the component three kinds of defaults.
**   setDefaultResources (w, spec): lines "*child.resource: value" (a
**     leading "." or "*" binds to w), merged under w's full name below
**     whatever the resource database already holds.
**   initAppDefaults (parent, class, defs): once per class, reads each
**     entry's value from the database under "<class>.<widget>.<resource>"
**     (the fallback resources are written that way); an entry whose widget
**     name is the class name, or empty, denotes the base widget.
**   setAppDefaults (parent, defs, instance): writes every value found
**     under "<parent's full name>.<instance>[.<widget>].<resource>", again
**     without overriding what the database already holds, so that widgets
**     created afterwards pick them up.
*/
#ifndef HV_BXUICOMPONENT_H
#define HV_BXUICOMPONENT_H

#include <X11/Intrinsic.h>

/* One application-default entry of a component class. value is filled by
** initAppDefaults (owned by the table; null when the database has none). */
struct UIAppDefault {
  const char *cName;      /* component class name, e.g. "TIconListBox" */
  const char *wName;      /* widget name inside the component ("" or cName: base widget) */
  const char *cInstName;  /* instance name the entry was last applied for, or null */
  const char *wRsc;       /* resource name */
  char *value;            /* value read by initAppDefaults, or null */
};

class BxUIComponent {
public:
  virtual void widgetDestroyed();
  virtual ~BxUIComponent();
  virtual void manage();
  virtual void unmanage();
  virtual const char *className();

  /* The base widget, or null before create and after its destruction. */
  Widget baseWidget() const { return _w; }
  /* The instance name given at construction (never null). */
  const char *name() const { return _name; }

  /* Frees the values that initAppDefaults stored in a table. */
  static void freeAppDefaults(UIAppDefault *defs);

protected:
  explicit BxUIComponent(const char *name);

  void installDestroyHandler();
  void setDefaultResources(Widget w, const String *resourceSpec);
  void initAppDefaults(Widget parent, const char *cname, UIAppDefault *defs);
  void setAppDefaults(Widget w, UIAppDefault *defs, const char *instName = nullptr);

  static void widgetDestroyedCallback(Widget w, XtPointer client, XtPointer call);

  char *_name;
  Widget _w;

private:
  BxUIComponent(const BxUIComponent &) = delete;
  BxUIComponent &operator=(const BxUIComponent &) = delete;
};

/* The full resource name of a widget: the names from the application shell
** down, joined by "." (e.g. "hvcal.CWindow.form.grid"). */
void BxWidgetPath(Widget w, char *buffer, unsigned size);

#endif

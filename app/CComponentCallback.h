/* CComponentCallback: the client data of a component's Xt callback: the
** component, an extra word (0 here) and the member that handles it. */
#ifndef CCOMPONENTCALLBACK_H
#define CCOMPONENTCALLBACK_H

#include <X11/Intrinsic.h>

template <class T>
struct CComponentCallback {
  typedef void (T::*Handler)(Widget w, long extra, XtPointer call);
  T *component = nullptr;
  long extra = 0;
  Handler handler = nullptr;

  /* Routes the callback of w named name to the component's handler. */
  void Add(Widget w, const char *name, T *owner, Handler member)
  {
    component = owner;
    handler = member;
    XtAddCallback(w, name, Proc, this);
  }
  static void Proc(Widget w, XtPointer client, XtPointer call)
  {
    CComponentCallback *record = static_cast<CComponentCallback *>(client);
    (record->component->*(record->handler))(w, record->extra, call);
  }
};

#endif

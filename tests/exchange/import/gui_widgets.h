/* What the import dialogs' tests share: a widget's state, and a dialog's
** screenshot. */
#ifndef HV_TESTS_EXCHANGE_IMPORT_GUI_WIDGETS_H
#define HV_TESTS_EXCHANGE_IMPORT_GUI_WIDGETS_H

#include "dialog_env.h"

namespace importtest {

inline bool Sensitive(Widget w) { return w && XtIsSensitive(w); }
inline bool Managed(Widget w) { return w && XtIsManaged(w); }

/* The dialog moved to the screen's corner first, all of it on the screen. */
inline void ShotOf(Widget shell, const char *name)
{
  XMoveWindow(ctltest::Dpy(), XtWindow(shell), 0, 0);
  ctltest::Flush();
  ctltest::Screenshot(shell, name);
}

}  // namespace importtest

#endif

/* The main window hvcal opens when nothing else opened one: an empty
** window with the title "Harvelin Calendar" and the base's menus. */
#ifndef CAPPLICATIONSTARTWINDOW_H
#define CAPPLICATIONSTARTWINDOW_H

#include <X11/Intrinsic.h>

class CWindow;

class CApplicationStartWindow {
public:
  /* Builds and shows the window under parent; the window deletes itself
  ** when it closes. */
  static CWindow *Open(Widget parent);
};

#endif

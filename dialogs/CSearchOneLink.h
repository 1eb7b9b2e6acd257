/* CSearchOneLink: how the dialogs here reach the single-result search
** dialog (people, resources, groups by the kinds mask). The search dialogs
** install it; until then the Search buttons that need it stay insensitive
** and Display answers 0 (nothing chosen). */
#ifndef CSEARCHONELINK_H
#define CSEARCHONELINK_H

#include "ovirecs.h"

typedef struct _WidgetRec *Widget;   // as <X11/Intrinsic.h> declares it

class CSearchOneLink {
public:
  virtual ~CSearchOneLink();
  /* 1 with the chosen item's id in item. */
  virtual int DisplaySearch(Widget parent, OVIAPI_xItemId &item, int mode, int single, int kinds) = 0;

  /* The caller keeps ownership; null removes it. */
  static void Install(CSearchOneLink *link);
  static bool IsInstalled();
  static int Display(Widget parent, OVIAPI_xItemId &item, int mode, int single, int kinds);
};

#endif

/* CSearchOneChooser: the link through which the sign-in and small dialogs
** reach the single-result search: CSearchOne::Display with the sign-in
** mode, the scope flag and the kinds mask as the caller gives them. */
#ifndef CSEARCHONECHOOSER_H
#define CSEARCHONECHOOSER_H

#include "CSearchOneLink.h"

class CSearchOneChooser : public CSearchOneLink {
public:
  int DisplaySearch(Widget parent, OVIAPI_xItemId &item, int signInMode, int scopeFlag, int kinds) override;

  /* Installs the one chooser of the program. */
  static void Install();
};

#endif

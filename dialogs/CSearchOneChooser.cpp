// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSearchOneChooser.h"

#include "CSearchOne.h"

int CSearchOneChooser::DisplaySearch(Widget parent, OVIAPI_xItemId &item, int signInMode, int scopeFlag, int kinds)
{
  return CSearchOne::Display(parent, item, signInMode, scopeFlag, static_cast<unsigned short>(kinds));
}

void CSearchOneChooser::Install()
{
  static CSearchOneChooser sChooser;
  CSearchOneLink::Install(&sChooser);
}

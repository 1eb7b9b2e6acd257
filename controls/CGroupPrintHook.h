/* The printing of the group dialogs, which the printing dialogs provide: a
** list of group ids printed as the list of groups ("Group list") or as the
** members of each group ("One group"), and one group with its members as
** the group editor holds them. Until a printer is installed the dialogs'
** print buttons stay insensitive. */
#ifndef CGROUPPRINTHOOK_H
#define CGROUPPRINTHOOK_H

#include <X11/Intrinsic.h>

#include "VRX_String.h"
#include "ovitypes.h"

struct ListStruct;

class CGroupPrintHook {
public:
  enum Kind { kGroupList = 0, kOneGroup = 1 };
  virtual ~CGroupPrintHook() {}
  /* Runs the print dialog over parent for the groups (not owned). */
  virtual void PrintGroups(Widget parent, ListStruct **groups, Kind kind) = 0;
  /* Runs the print dialog over parent for one group the window hands over:
  ** its members (an item list, not owned), name, access level and owner. */
  virtual void PrintOneGroup(Widget parent, ListStruct **members, VRX_String &name, U32 access, OVIAPI_xItemId &owner)
  {
    (void)parent, (void)members, (void)name, (void)access, (void)owner;
  }
};

#endif

/* The printing of the group selection dialog, which the printing dialogs
** provide: a list of group ids printed as the list of groups ("Group list")
** or as the members of each group ("One group"). Until a printer is
** installed the dialog's print buttons stay insensitive. */
#ifndef CGROUPPRINTHOOK_H
#define CGROUPPRINTHOOK_H

#include <X11/Intrinsic.h>

struct ListStruct;

class CGroupPrintHook {
public:
  enum Kind { kGroupList = 0, kOneGroup = 1 };
  virtual ~CGroupPrintHook() {}
  /* Runs the print dialog over parent for the groups (not owned). */
  virtual void PrintGroups(Widget parent, ListStruct **groups, Kind kind) = 0;
};

#endif

/* The conflict-details dialog the booking-conflict prompt opens with
** "View...". It belongs to the entry operations, which install it at
** start-up; until then "View..." is insensitive. */
#ifndef CCONFLICTDETAILSHOOK_H
#define CCONFLICTDETAILSHOOK_H

#include <X11/Intrinsic.h>

#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Database;

class CConflictDetailsHook {
public:
  virtual ~CConflictDetailsHook();
  /* Runs the details of the instance, the people and the span modally;
  ** true on OK. */
  virtual bool Display(Widget parent, VRX_Database *database, OVIAPI_xInstanceId *instance, HLIST *people,
                       unsigned long start, unsigned long end) = 0;
};

/* Installs the hook (null removes it); the caller keeps ownership. */
void SetConflictDetailsHook(CConflictDetailsHook *hook);
CConflictDetailsHook *GetConflictDetailsHook();

#endif

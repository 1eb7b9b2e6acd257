/* VRX_PrintHooks: what the printing engine asks of the layers around it.
**
** The default (VRX_PrintHooks itself) works over the data layer: the server
** API level is 3 for a signed-in session, names come from VRX_GenPrefs, the
** time from the host clock, and the busy cursor is left alone. The
** application installs one that also switches the busy cursor (VRX_TicTac)
** at start-up; tests install recording ones. Install(nullptr) restores the
** default.
**
** VRX_PrintJobFactory: the page jobs of each page kind. Every job kind is
** built by its own issue; the factory answers null for a kind that has no
** job class yet, and the driver then creates no job for it.
*/
#ifndef VRX_PRINTHOOKS_H
#define VRX_PRINTHOOKS_H

#include <functional>

#include "VRX_String.h"
#include "ovitypes.h"

class VRX_Database;
class VRX_SharedData;
class VRX_PrintingJob;

class VRX_PrintHooks {
public:
  virtual ~VRX_PrintHooks() = default;
  /* The server's API level; below 3 page footers carry no names. */
  virtual int GetAPILevel(VRX_Database &db);
  virtual OVIAPI_xItemId GetCurrentUser(VRX_Database &db);
  virtual void FormatItemNameForPrintout(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name);
  /* Local minutes since 1 January 1991. */
  virtual U32 GetCurrentLocalTime();
  /* A local time of day in the user's 12- or 24-hour format. */
  virtual void FormatTime(U32 local, VRX_String &out);
  /* 0: no busy-cursor changes while printing; 1: again. */
  virtual void BusyCursorVisible(int visible) { (void)visible; }
  /* A preview run's start-and-release of a busy-cursor guard. */
  virtual void BusyCursorPulse() {}
  /* Runs a long preparation (multi-week, monthly, day-list pages) under
  ** the busy cursor; its result. */
  virtual int RunBusy(const std::function<int()> &work) { return work(); }
  /* One step of such a preparation: the progress tick. */
  virtual void BusyTick() {}

  static VRX_PrintHooks &Get();
  static void Install(VRX_PrintHooks *hooks);
};

class VRX_PrintJobFactory {
public:
  virtual ~VRX_PrintJobFactory() = default;
  /* A new job of the job kind number (the driver's table: 1 daily, 2 weekly,
  ** 3 monthly, 4 day list, 5 task list, 7 group day list, 8 group daily,
  ** 9 meeting, 10 task, 11 groups, 14 in-tray, 16 search result, 18
  ** calendar, 20 address book, 21 address-book entries, 22 multi-week) over
  ** the item cache, or null when that kind has no job class. */
  virtual VRX_PrintingJob *Create(U16 kind, VRX_SharedData &cache) = 0;
  /* The same with the page kind (one job kind may serve several page kinds
  ** with different classes); the driver calls this one. */
  virtual VRX_PrintingJob *CreateForPage(U16 kind, int pageKind, VRX_SharedData &cache)
  {
    (void)pageKind;
    return Create(kind, cache);
  }

  static VRX_PrintJobFactory *Get();
  static void Install(VRX_PrintJobFactory *factory);
};

#endif

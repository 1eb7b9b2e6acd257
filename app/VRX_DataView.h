/* VRX_DataView: one object that shows data of a frame (an agenda grid, a
** note strip, a task tree, an in-tray tree, an address-book list ...).
**
** Every view sits on one list, oldest first, and changes reach it only
** through the static Notify functions below, which walk that list and call
** one On... operation per view. Every base On... does nothing.
**
** DATA CHANGES
**   A view declares the data it shows (mask 1 events, 2 tasks, 4 address-
**   book entries, 8 address books) and is told only of changes to those,
**   in that order of bits, never of a change it caused itself. While a
**   view is told, the item cache's viewing context is the one of the view's
**   frame; the previous context comes back afterwards, also on a throw.
**
** FAILURES DURING A WALK
**   Where the remote-error guard applies, a view whose operation throws a
**   remote-node error gets its frame closed once the walk is over (each
**   frame once, the last one collected first) and the walk goes on; any
**   other error stops the walk and reaches the caller. Elsewhere every
**   error stops the walk. No frame or view may be destroyed during a walk:
**   a view asks for closing instead.
**
** The item cache and the preference stores reach these functions through
** their notifiers (VRX_DataNotifier.h, VRX_GenPrefsNotifier.h), which
** InstallDataNotifier puts in place.
*/
#ifndef VRX_DATAVIEW_H
#define VRX_DATAVIEW_H

#include <vector>

#include "VRX_ViewingContext.h"
#include "morvane/defs.h"
#include "ovitypes.h"

class VRX_DataFrame;
class VRX_Event;
struct VRX_CAL_PREFSFLAGS;

class VRX_DataView {
public:
  /* Only derived classes construct views; the frame must outlive the view. */
  explicit VRX_DataView(VRX_DataFrame &frame);
  virtual ~VRX_DataView();
  VRX_DataView(const VRX_DataView &) = delete;
  VRX_DataView &operator=(const VRX_DataView &) = delete;

  // ---- notices; origin is the view that caused the change, or null ----
  virtual void OnABRecordsModified(VRX_DataView *origin);
  /* Non-zero asks that the view's address-book frame be closed. */
  virtual int OnAddrBookModified(VRX_DataView *origin);
  virtual void OnAddrBookPrefsChanged();
  virtual void OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed);
  virtual void OnCloseDesignate(const OVIAPI_xItemId &item);
  virtual void OnDownloadReminders();
  virtual void OnEditingEvent(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &first,
                              const OVIAPI_xItemId &second, int editing);
  virtual void OnEditingTask(const OVIAPI_xTaskId &task, const OVIAPI_xItemId &first,
                             const OVIAPI_xItemId &second, int editing);
  virtual void OnEventsModified(VRX_DataView *origin);
  /* Non-zero when the view found the entry and showed it. */
  virtual int OnFindEventInAgenda(VRX_Event *event, VRD_WORK_MODE mode);
  virtual void OnGenPrefsChanged(int names, int resourceNames, int shortDate, int longDate, int other);
  virtual void OnGlobalRefresh();
  virtual void OnAddressBookRefresh();
  virtual void OnIntrayPrefsChanged();
  virtual void OnNewDesignate(const OVIAPI_xItemId &item);
  virtual void OnPreGlobalRefresh();
  virtual void OnRefreshReminders();
  virtual void OnTasksModified(VRX_DataView *origin);
  /* The frame's week starts on another day or shows other days: its
  ** columns were made anew. */
  virtual void OnShownDaysChanged();

  /* The mask of the four relevance flags (1, 2, 4, 8). */
  unsigned long GetRelevantDataTypes() const;
  VRX_DataFrame &GetFrame() const { return mFrame; }

  // ---- notifications ----
  /* Every view but origin that shows some of the mask's data. */
  static void NotifyModifications(VRX_DataView *origin, unsigned long mask);
  /* Every view of another frame than origin that shows some of the mask's data. */
  static void NotifyModifications(VRX_DataFrame *origin, unsigned long mask);
  /* Every view of the frame, for all the data it shows. */
  static void NotifyFrameViews(VRX_DataFrame *frame);
  /* OnShownDaysChanged on every view of the frame. */
  static void NotifyShownDaysChanged(VRX_DataFrame *frame);
  static void NotifyCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed);
  static void NotifyGenPrefsChanged(int names, int resourceNames, int shortDate, int longDate, int other);
  static void NotifyIntrayPrefsChanged();
  static void NotifyCloseDesignate(const OVIAPI_xItemId &item);
  static void NotifyNewDesignate(const OVIAPI_xItemId &item);
  static void NotifyDownloadReminders();
  static void NotifyRefreshReminders();
  static void NotifyPreGlobalRefresh();
  static void NotifyGlobalRefresh();
  static void NotifyAddressBookRefresh();
  /* Nothing at all for a null event id. */
  static void NotifyEditingEvent(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &first,
                                 const OVIAPI_xItemId &second, int editing);
  /* Asks the views, oldest first, until one finds the entry; its answer,
  ** or 0 when none did. */
  static int NotifyFindEventInAgenda(VRX_Event *event, VRD_WORK_MODE mode);

  /* Makes the item cache's and the preference stores' notices reach the
  ** views (done at start-up, and by a view made while either is missing). */
  static void InstallDataNotifier();

  /* The views, oldest first. */
  static const std::vector<VRX_DataView *> &GetViews() { return sViews; }
  static bool IsOpen(const VRX_DataView *view);

protected:
  VRX_DataFrame &mFrame;     // fixed for the view's life
  S32 mCanBook;              // the frame's flag when the view was made
  S32 mCanCreateTask;        // the frame's flag when the view was made
  S32 mShowsEvents;          // relevant data type 1
  S32 mShowsTasks;           // relevant data type 2
  S32 mShowsABEntries;       // relevant data type 4
  S32 mShowsAddressBooks;    // relevant data type 8

private:
  static std::vector<VRX_DataView *> sViews;   // oldest first; holds no ownership
};

#endif

/* The new-entries watcher: a frame of the signed-in user without a window
** (VRX_NewEntriesFrame) and its one view (VRX_NewEntriesView). It keeps
** the in-tray indicator on while a watched user (the signed-in user and
** the users whose agendas are open as designate) has unanswered
** invitations, and, with the agenda preference PopupWarn, shows one alert
** when invitations created since the previous check are found.
**
** CHECK
**   The indicator always follows the server. The alert check runs unless
**   one is already under way (the guard, held while the modal alert is
**   up) or the alert is off; it alerts when it finds fresh invitations and
**   the check before found none. Only a check whose server call succeeded
**   moves the reference time on to the server's time and saves it, so
**   invitations are never skipped after a failure; the guard is released
**   on every way out, also when the data layer throws.
**
** Times: the reference time and the events' creation times are the
** server's seconds since 1991-01-01 00:00 UTC.
*/
#ifndef VRX_NEWENTRIES_H
#define VRX_NEWENTRIES_H

#include "VRX_DataFrame.h"
#include "VRX_DataView.h"
#include "morvane/list.h"

class VRX_NewEntriesView;

class VRX_NewEntriesFrame : public VRX_DataFrame {
public:
  VRX_NewEntriesFrame(VRX_Database &database, const OVIAPI_xItemId &owner);
  ~VRX_NewEntriesFrame() override;
  void CreateViews() override;
  void InitialiseViews() override {}
  void SetFrameCaption() override {}

  virtual void CheckNow();
  /* The indicator: sensitive when on is not 0. */
  virtual void SetIntrayStatus(int on) = 0;
  virtual int RestartTimer() { return 0; }
  virtual void DoDisplayNewEntriesAlert() = 0;
  void DisplayNewEntriesDialog() { DoDisplayNewEntriesAlert(); }
  VRX_NewEntriesView *GetView() const { return mView; }

protected:
  VRX_NewEntriesView *mView;   // owned; null when it could not be made
};

class VRX_NewEntriesView : public VRX_DataView {
public:
  explicit VRX_NewEntriesView(VRX_NewEntriesFrame &frame);
  ~VRX_NewEntriesView() override;

  /* The current view's OnGlobalRefresh; nothing without one. */
  static void CheckNow();
  static VRX_NewEntriesView *GetCurrent() { return sCurrent; }

  void OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed) override;
  void OnCloseDesignate(const OVIAPI_xItemId &item) override;
  void OnEventsModified(VRX_DataView *origin) override;
  void OnGlobalRefresh() override;
  void OnNewDesignate(const OVIAPI_xItemId &item) override;

  virtual void Check();
  virtual void NotifyOfNewEntries() { mNewEntriesFrame.DisplayNewEntriesDialog(); }
  virtual void UpdateIntrayStatus();

  /* The server calls of the checks: whether the watched users have
  ** unanswered invitations (created at or after since), the server's time. */
  virtual ERRCODE CountNewEntries(int *found);
  virtual ERRCODE FindNewEntries(int *found, U32 since);
  virtual U32 GetServerTime();

  U32 GetReferenceTime() const { return mReferenceTime; }
  int GetIndicator() const { return mIndicator; }
  HLIST GetWatchedUsers() const { return mWatched; }

private:
  VRX_NewEntriesFrame &mNewEntriesFrame;
  S32 mAlertOn;          // PopupWarn
  S32 mLastFound;        // what the previous alert check found
  HLIST mWatched;        // item ids, no data
  U32 mReferenceTime;    // server seconds
  S32 mIndicator;        // last value given to the indicator

  static VRX_NewEntriesView *sCurrent;
  static int sCheckGuard;
};

#endif

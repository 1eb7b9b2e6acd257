/* VRX_DataFrame: one calendar shown in one window. A frame knows whose
** calendar it shows (an item), in which work mode, as which kind of view and
** over which days; it downloads that calendar's events and tasks into maps
** it owns and creates the views (VRX_DataView) that show them.
**
** Portable: no toolkit call. The windows derive from it and fill in
** CreateViews, InitialiseViews and SetFrameCaption.
**
** LIFE
**   constructor (appended to sFrames) -> Initialise, once, by the derived
**   frame -> destructor (removed from sFrames, designate notice, maps
**   emptied). A derived frame destroys its views before the base part goes.
**
** DESIGNATE NOTICES
**   The first frame on an item's calendar opened in work mode 2 announces
**   OnNewDesignate to every view; when the last frame on that item goes
**   (whatever the work modes of the others), OnCloseDesignate follows.
**   Task windows (view type 7) never count.
**
** FAILURES
**   Failed calls throw 1003 after recording module "VRX_DataFrame", the
**   call site's label and the code: 100-103 construction, 120 ActivateFrame,
**   200 Download, 210 DownloadEvents, 215 its re-read of what the read
**   before gave and it does not, 220-222 DownloadTasks.
*/
#ifndef VRX_DATAFRAME_H
#define VRX_DATAFRAME_H

#include <vector>

#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "VRX_ViewingContext.h"
#include "morvane/mvdate.h"
#include "ovitypes.h"

class VRX_Database;
class VRX_SharedData;

class VRX_DataFrame {
public:
  /* date null: today. Only derived classes construct frames. */
  VRX_DataFrame(VRX_Database &database, const OVIAPI_xItemId &item, VRD_WORK_MODE mode, VRD_VIEW_TYPE viewType,
                int downloadEvents, int downloadTasks, int windowFrame, const MV_DATE *date);
  VRX_DataFrame(const VRX_DataFrame &) = delete;
  VRX_DataFrame &operator=(const VRX_DataFrame &) = delete;

  /* Rights, views, first download, caption, designate notice, under this
  ** frame's viewing context. When the download throws, booking and task
  ** creation are switched off, the other steps still run and the
  ** exception then goes on to the caller. */
  virtual void Initialise();
  /* Makes this frame's calendar the item cache's viewing context (label 120). */
  virtual void ActivateFrame();
  /* Closes the frame's window; the base does nothing and returns 0. */
  virtual int CloseFrame();
  /* Downloads what the frame shows; with notify, tells this frame's views
  ** and then the others through the item cache (label 200). */
  virtual void Download(int notify);
  /* What Download gave told to this frame's views, then to the others
  ** through the item cache (label 200). */
  void NotifyDownload();
  virtual ~VRX_DataFrame();
  virtual void CreateViews() = 0;
  virtual void InitialiseViews() = 0;
  /* Builds mCaption and shows it. */
  virtual void SetFrameCaption() = 0;
  /* The events of mFirstDay to mLastDay (label 210); an occurrence the
  ** read before gave and this one does not is read again by itself, so
  ** that every view drops it when the server no longer has it (label 215). */
  virtual void DownloadEvents();
  /* The tasks of mFirstDay; a calendar on a remote node keeps the tasks
  ** downloaded before (labels 220-222). */
  virtual void DownloadTasks();
  virtual void OnTimeZoneChanged(const VRX_String &zone);
  /* Flags: name format, resource-name format, short date, long date, last
  ** general setting. The caption follows the two date formats. */
  virtual void OnGenPrefsChanged(int names, int resourceNames, int shortDate, int longDate, int other);
  virtual void OnUserInfoChanged(const OVIAPI_xItemId &item);
  virtual void OnAddrBookPrefsChanged();
  /* Closes an address-book frame (view type 9) whose book went away; only
  ** the address-book frame does anything here. Called after a notice walk,
  ** never during one. */
  virtual void Close();

  void DeleteAllDownloadedData();
  void DeleteDownloadedEvents();
  void DeleteDownloadedTasks();
  /* The ids of the occurrences downloaded so far. */
  std::vector<OVIAPI_xEvInstAttId> DownloadedEventIds();
  /* After a new read: what the one before gave and this one lacks, read
  ** again (label 215). */
  void RereadMissingEvents(const std::vector<OVIAPI_xEvInstAttId> &before);
  void RegisterDesignate();
  void UnregisterDesignate();

  /* OnTimeZoneChanged / OnUserInfoChanged on every frame, oldest first. */
  static void NotifyTimeZoneChanged(const VRX_String &zone);
  static void NotifyUserInfoChanged(const OVIAPI_xItemId &item);

  /* The open frames, oldest first. */
  static const std::vector<VRX_DataFrame *> &GetFrames() { return sFrames; }
  /* Whether the frame is still open (on the frame list). */
  static bool IsOpen(const VRX_DataFrame *frame);

  VRX_Database &GetDatabase() const { return mDatabase; }
  VRX_SharedData *GetSharedData() const { return mSharedData; }
  const OVIAPI_xItemId &GetItemId() const { return mItemId; }
  const OVIAPI_xItemId &GetWorkingItemId() const { return mWorkingItemId; }
  VRD_VIEW_TYPE GetViewType() const { return mViewType; }
  VRD_WORK_MODE GetWorkMode() const { return mWorkMode; }
  VRX_XEventMap &GetEvents() { return mEvents; }
  VRX_XTaskMap &GetTasks() { return mTasks; }
  const VRX_String &GetCaption() const { return mCaption; }
  const MV_DATE &GetRangeStart() const { return mRangeStart; }
  const MV_DATE &GetRangeEnd() const { return mRangeEnd; }
  U16 GetFirstDay() const { return mFirstDay; }
  U16 GetLastDay() const { return mLastDay; }
  int CanBook() const { return mCanBook; }
  int CanCreateTask() const { return mCanCreateTask; }
  int IsWindowFrame() const { return mWindowFrame; }

protected:
  VRX_Database &mDatabase;
  VRX_SharedData *mSharedData;    // the database's item cache, not owned
  S32 mDownloadEvents;            // Download fetches events
  S32 mDownloadTasks;             // Download fetches tasks
  OVIAPI_xItemId mItemId;         // whose calendar
  OVIAPI_xItemId mWorkingItemId;  // mItemId in mode 2, else the signed-in user
  VRD_VIEW_TYPE mViewType;
  VRD_WORK_MODE mWorkMode;
  VRX_XEventMap mEvents;          // the downloaded occurrences, not owned by the map
  VRX_XTaskMap mTasks;            // the downloaded tasks, not owned by the map
  VRX_String mCaption;            // empty until SetFrameCaption
  MV_DATE mRangeStart;
  MV_DATE mRangeEnd;              // the agenda frames widen it
  U16 mFirstDay;                  // day number of mRangeStart (1 January 1991 = 1)
  U16 mLastDay;                   // day number of the range's last day
  S32 mCanBook;                   // the working user may book here
  S32 mCanCreateTask;             // the working user may create tasks here
  S32 mWindowFrame;               // as passed; not read here

private:
  static std::vector<VRX_DataFrame *> sFrames;   // oldest first; holds no ownership
};

#endif

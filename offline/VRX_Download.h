/* VRX_Download: copies the signed-in user's server data into a local store
** for off-line work, one unit of work per call of its progress procedure:
**
**   1 time range   2 people chosen   3 server settings   4 the new store
**   5 groups       6 agendas         7 tasks             8 people, rights
**   9 deleted records               10 the files moved into place
**
** It writes only copies of the four store files (the temporary names of
** the file hooks), in the store's bulk mode; the real files are replaced by
** MoveLSTFromTemp at the very end, so a cancel or a failure leaves them as
** they were. Records that did not change are not written again.
**
** The progress procedure answers 0 (call again), 1 (failed, the error was
** shown) or 2 (finished). The platform class shows the bars and moves the
** files.
**
** Step 6's server requests (the agenda's next page, the attendances) run
** on a request thread beside the units of a call, never between two calls:
** when a call returns the session is the program's again. */
#ifndef VRX_DOWNLOAD_H
#define VRX_DOWNLOAD_H

#include <map>
#include <set>
#include <vector>

#include "VRX_DownloadLists.h"
#include "VRX_PasswordHashJob.h"
#include "VRX_RequestThread.h"
#include "VRX_ProgressDlog.h"
#include "VRX_String.h"
#include "VRX_Upload.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_LSTHooks;
class VRX_Profile;
struct BaseAccess;

struct VRX_DownloadFlags {
  U32 mNotOnExit;
  U32 mAskAboutQueue;
  U32 mUploadQueue;
  U32 mAskReplaceOwner;
};

/* Orders of the record ids, field by field (the padding never counts). */
struct VRX_ItemIdLess {
  bool operator()(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b) const
  {
    return a.NodeId != b.NodeId ? a.NodeId < b.NodeId : a.ItemId < b.ItemId;
  }
};
struct VRX_EventIdLess {
  bool operator()(const OVIAPI_xEvendId &a, const OVIAPI_xEvendId &b) const
  {
    return a.NodeId != b.NodeId ? a.NodeId < b.NodeId : a.EventId < b.EventId;
  }
};
struct VRX_InstIdLess {
  bool operator()(const OVIAPI_xInstanceId &a, const OVIAPI_xInstanceId &b) const
  {
    VRX_EventIdLess e;
    if (e(a.xEventId, b.xEventId)) return true;
    if (e(b.xEventId, a.xEventId)) return false;
    return a.InstId < b.InstId;
  }
};
struct VRX_AttIdLess {
  bool operator()(const OVIAPI_xEvInstAttId &a, const OVIAPI_xEvInstAttId &b) const
  {
    VRX_InstIdLess i;
    if (i(a.xEvInstId, b.xEvInstId)) return true;
    if (i(b.xEvInstId, a.xEvInstId)) return false;
    return VRX_ItemIdLess()(a.xItemId, b.xItemId);
  }
};
struct VRX_TaskIdLess {
  bool operator()(const OVIAPI_xTaskId &a, const OVIAPI_xTaskId &b) const
  {
    return a.NodeId != b.NodeId ? a.NodeId < b.NodeId : a.TaskId < b.TaskId;
  }
};

struct VRX_LST_PREFS;

typedef std::set<OVIAPI_xItemId, VRX_ItemIdLess> VRX_DlItemSet;

class VRX_Download : public VRX_ProgressDlog {
public:
  enum { kRangeStart = 44940, kRangeEnd = 24674700, kFinished = 11 };

  VRX_Download(VRX_Database &database, VRX_LSTHooks &files);
  ~VRX_Download() override;
  VRX_Download(const VRX_Download &) = delete;
  VRX_Download &operator=(const VRX_Download &) = delete;

  void InitForDownload(const VRX_DownloadFlags &flags);
  bool Done() const { return mStep == kFinished; }
  static VRX_DlgProgressResult DownloadProgressProc(VRX_ProgressDlog *dialog, void *data);
  /* One call of the window's work procedure: units of work (the progress
  ** procedure) one after another until one answers, kSliceMs have passed
  ** or stop, asked before each further unit, says so; at least one unit.
  ** The time between two looks at the X events is the slice and the last
  ** unit, instead of a unit and a trip through the event loop a unit. */
  enum { kSliceMs = 5 };
  VRX_DlgProgressResult ProgressSlice(bool (*stop)(void *) = nullptr, void *data = nullptr);
  /* The clock of the slices, in milliseconds (tests). */
  void SetSliceClock(double (*nowMs)()) { mSliceClock = nowMs; }
  /* Closes the session on the copies and deletes them. */
  void CancelDownload();
  bool FilesChecked() const { return mFilesChecked != 0; }

  // ---- what the platform class provides ----
  virtual VRX_Profile *ReturnProfile(VRX_String &fileName) = 0;
  virtual void InitProgress(U32 totalMax, U32 totalValue, const VRX_String &totalCaption, U32 currentMax,
                            U32 currentValue, const VRX_String &currentCaption, U32 subMax, U32 subValue) = 0;
  /* A null caption leaves its label. */
  virtual void UpdateProgress(U32 subValue, U32 subMax, U32 currentValue, U32 currentMax,
                              const VRX_String *currentCaption, U32 totalValue, U32 totalMax,
                              const VRX_String *totalCaption) = 0;
  virtual int AskUser(const VRX_String &question) = 0;
  virtual void ShowServiceError(const char *module, int label, unsigned long code) = 0;
  virtual void StartUpload(VRX_UploadFlags &flags) = 0;
  /* Failures throw 1003 with code 0x30101. */
  virtual void MoveLSTFromTemp() = 0;
  virtual void MoveLSTToTemp(int removeSource) = 0;
  virtual void DeleteTempFiles() = 0;
  virtual void PrepareOfflineDirectory() = 0;
  /* Whether the store of the signed-in user holds queued off-line changes. */
  virtual int LSTQueueWaiting();

  // ---- what a step did (read by the tests and the benchmark) ----
  struct Counts {
    U32 events = 0, instances = 0, attendances = 0, tasks = 0, items = 0, groups = 0, comments = 0,
        deletions = 0;
  };
  const Counts &Written() const { return mWritten; }
  /* The period the off-line preferences download from today, the UTC start
  ** of today's local day: their look-back and look-ahead are whole days
  ** counted as dates, to the end of the last day; the whole range without
  ** a custom period or where a bound leaves the supported dates. */
  static void Period(const VRX_LST_PREFS *prefs, U32 today, U32 &start, U32 &end);
  U32 RangeStart() const { return mRangeStart; }
  U32 RangeEnd() const { return mRangeEnd; }
  const VRX_DlItemSet &Users() const { return mUsers; }
  U32 Step() const { return mStep; }
  /* The records asked for in one page of step 6's selections. */
  void SetSelectionPage(U32 records) { mSelectionPage = records ? records : 1; }
  /* The server's requests of step 6 run in the unit that asks for them,
  ** none beside the units (tests). */
  void SetRequestsInline(bool runInline) { mRequests.SetInline(runInline); }
  /* Requests queued for the request thread and not started. */
  size_t RequestsWaiting() { return mRequests.Waiting(); }
  /* While held the request thread starts none (tests). */
  void HoldRequests(bool held) { mRequests.SetHeld(held); }
  /* Every agenda record looked up before it is written, as into a store
  ** that holds an agenda, even into one without (tests). */
  void SetLookUpAlways(bool on) { mLookUpAlways = on; }
  /* How the owner's password hash is made (before InitForDownload). */
  void SetPasswordHashProc(VRX_PasswordHashJob::HashProc hash) { mHashJob.SetProc(hash); }

protected:
  VRX_Database &mDatabase;
  VRX_LSTHooks &mFiles;
  BaseAccess *mStore = nullptr;   // the session on the copies, steps 4 to 10

private:
  typedef std::map<OVIAPI_xEvendId, OVIAPI_Event, VRX_EventIdLess> EventMap;
  typedef std::map<OVIAPI_xInstanceId, OVIAPI_EventInstance, VRX_InstIdLess> InstMap;
  typedef std::map<OVIAPI_xEvInstAttId, OVIAPI_EventAttendance, VRX_AttIdLess> AttMap;
  typedef std::map<OVIAPI_xTaskId, OVIAPI_Task, VRX_TaskIdLess> TaskMap;

  VRX_DlgProgressResult Progress();
  void RunStep();
  void UpdateBars(U16 currentCaption, U16 totalCaption);
  void SetCurrentCaption(U16 id);
  void InitBars();

  void GetTimes();
  void GetUserList();
  void DownloadServerSettings();
  void PrepareOfflineFiles();
  void StartPasswordHash();
  void DownloadSelectedGroups();
  void DownloadEvents();
  void DownloadTasks();
  void DownloadItems();
  void RemoveDeletedRecords();
  void Finish();

  // step 6: its selections, one page a call. The server's next page and
  // the attendances are read on the request thread meanwhile (only inside
  // a call of the progress procedure); one answer is filed a call.
  enum { kSelServer, kSelLocalEvents, kSelLocalRecords, kSelLocalOthers, kSelDone };
  struct ServerAnswer {
    ERRCODE rc = 0;
    HLIST first = nullptr, second = nullptr;   // a page's events and instances; the attendances
  };
  struct AttendanceBatch {
    enum Kind { kHoliday, kWhole, kInstances } kind;
    OVIAPI_xEvendId event;                      // kWhole: an event too large for a batch
    std::vector<OVIAPI_xInstanceId> instances;  // kHoliday: its first instance
    ServerAnswer answer;
  };
  bool SelectStep();
  void ReadServerPage();
  void QueueServerPage();
  void PlanServerAttendances();
  void QueueAttendances();
  bool FileAttendances();
  void DropAnswers();
  void EndVisibility();
  bool WritableNow(const OVIAPI_xEvInstAttId &id) const;
  bool AddsNew(bool keyIsId) const;
  void ReadLocalPage();
  bool FullView(const OVIAPI_xItemId &owner, const OVIAPI_Event &event, const OVIAPI_EventInstance &instance);
  void CheckVisibility();

  // the store
  void CreateStoreFiles();
  void OpenStore();
  void KeepCheckedHash();
  void CloseStore();
  void StoreItem(const OVIAPI_Item &item);
  void StoreSecurity(const OVIAPI_xItemId &grantor, U32 type);
  void Fail(long label, ERRCODE rc);

  U32 mStep = kFinished;
  U32 mCountdown = 0;
  U32 mFirstCall = 0;
  U32 mPhaseStarted = 0;
  U32 mRangeStart = kRangeStart, mRangeEnd = kRangeEnd;
  VRX_DlItemSet mExtraItems, mUsers;
  std::vector<OVIAPI_xItemId> mItemQueue;   // step 8's walk
  std::vector<U32> mListNumbers;            // steps 2 and 5: the list's keys, counted down
  U32 mFailed = 0;
  U32 mFilesChecked = 0;
  VRX_String mTotalCaption, mCurrentCaption;
  U32 mTotalValue = 0, mCurrentValue = 0, mSubValue = 0;
  U32 mTotalMax = 11, mCurrentMax = 1, mSubMax = 1;
  U32 mCreateStore = 1;
  bool mAgendaEmpty = false;   // the copies held no agenda record when opened
  bool mLookUpAlways = false;
  VRX_String mPassword;   // the login password, for the new store's owner

  // the agenda lists of step 6, the tasks of step 7, the groups of step 5
  EventMap mServerEvents, mLocalEvents, mEventsToStore;
  InstMap mServerInstances, mLocalInstances, mInstancesToStore;
  AttMap mServerAttendances, mLocalAttendances;
  std::set<OVIAPI_xEvendId, VRX_EventIdLess> mEventsToCheck;
  std::set<OVIAPI_xInstanceId, VRX_InstIdLess> mInstancesToCheck;
  std::map<OVIAPI_xEvendId, U32, VRX_EventIdLess> mComments;
  TaskMap mLocalTasks, mWorkTasks;
  std::vector<OVIAPI_Group> mWorkGroups;
  InstMap mServerInstancesSeen;
  std::vector<OVIAPI_xInstanceId> mInstancesToCheckWalk;
  std::vector<OVIAPI_xEvendId> mEventsToCheckWalk;
  bool mInstancesToCheckStarted = false;
  VRX_DlItemSet::const_iterator mUserIt;
  bool mHaveWorkTasks = false;
  U32 mPhase6 = 0;
  U32 mSelect = kSelServer, mSelectionPage = 400;
  VRX_DownloadLists::Pager mPager;
  HLIST mSelectItems = nullptr;
  std::vector<AttendanceBatch> mAttendanceBatches;   // sized before the first is queued
  size_t mNextBatch = 0;
  bool mAttendancesIn = false;
  std::vector<OVIAPI_xInstanceId> mBatchFloors;   // the least instance of batch i and those after it
  AttMap mLocalAttendancesHeld;   // the store's, kept if the server gives the same
  ServerAnswer mPage;             // the page under way on the request thread
  bool mPageQueued = false;
  OVIAPI_Item mOwnerItem;         // step 4's
  VRX_PasswordHashJob mHashJob;   // the owner's password hash for the store: started at step 5, taken at step 10
  bool mHashWanted = false;
  Counts mWritten;
  double (*mSliceClock)();
  bool mInSlice = false;
  bool mEndSlice = false;   // a unit left a request under way: the slice ends after it
  VRX_RequestThread mRequests;   // last: it ends before what its requests touch
};

#endif

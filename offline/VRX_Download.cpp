#include "VRX_Download.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <chrono>
#include <memory>

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_DownloadLists.h"
#include "VRX_Error.h"
#include "VRX_DatabaseRightsSource.h"
#include "VRX_ItemRights.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_LSTFiles.h"
#include "VRX_OfflineListKeys.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_Profile.h"
#include "apievent.h"
#include "apiframe.h"
#include "apigroup.h"
#include "apiitem.h"
#include "apirights.h"
#include "apiselect.h"
#include "apisession.h"
#include "apitask.h"
#include "lsbulk.h"
#include "lstcreate.h"
#include "lstqapi.h"
#include "lststore.h"
#include "lstvalid.h"
#include "ovicmp.h"
#include "oviapi28.h"
#include "oviapi33.h"

namespace {
const char kModule[] = "VRX_Download";
const ERRCODE kNoItem = 0x13205, kNoGroup = 0x1323c, kNoGroupRight = 0x13209, kNoEvent = 0x1321a,
              kNoInstance = 0x1321b, kNoSecurity = 0x1324b, kFileCopy = 0x30101, kReported = 0x19a04;
const U32 kOpenMode = 0x80000001;
const int kHashWaitMs = 20;   // the longest wait for the password hash in one call

double SteadyMs()
{
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
enum { kWorking = 22398, kOfflineHost = 20003, kConfirmCancel = 22397 };

const U16 kStepCaptions[] = {0, 22713, 22751, 22752, 22753, 22402, 22403, 22404, 22758, 22646, 22759};

bool SameItem(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b) { return a.ItemId == b.ItemId && a.NodeId == b.NodeId; }
}  // namespace

VRX_Download::VRX_Download(VRX_Database &database, VRX_LSTHooks &files)
    : mDatabase(database), mFiles(files), mSliceClock(SteadyMs)
{
  mDatabase.EnableGlobalRefresh(0);
  mDatabase.EnablePopupReminders(0);
}

VRX_Download::~VRX_Download()
{
  mRequests.Clear();
  DropAnswers();
  CloseStore();
  VRX_DownloadLists::Destroy(mSelectItems);
  mPassword.SetSize(mPassword.GetSize(), '\0');
  mDatabase.EnableGlobalRefresh(1);
  mDatabase.EnablePopupReminders(1);
}

void VRX_Download::Fail(long label, ERRCODE rc) { VRX_Except::ThrowServiceError(kModule, label, rc); }

// ---- preparing ----

void VRX_Download::InitForDownload(const VRX_DownloadFlags &flags)
{
  bool goOn = true;
  mStep = 1;
  char password[256] = {0};
  mDatabase.GetLoginPassword(password);
  mPassword = password;
  memset(password, 0, sizeof password);
  VRX_String host, alias;
  mDatabase.GetHostAndNodeAlias(host, alias);
  const OVIAPI_xItemId me = mDatabase.GetCurrentItemId();
  VRX_LSTFiles checks(mFiles);
  if (checks.VerifyLSTFilesExist() && checks.DataAndIndexFilesIntact() == 0) {
    mFilesChecked = 1;
    OVIAPI_xItemId owner = {0, 0};
    char stored[LST_HOST_SIZE] = {0};
    VRX_String ownerName;
    {
      BaseAccess *probe = nullptr;
      const VRX_String data = mFiles.DataFileName(0), index = mFiles.IndexFileName(0);
      if (ConnectToLst(&probe, kOpenMode, nullptr, nullptr, data.GetText(), index.GetText()) == 0) {
        LST_OwnerGet(probe, &owner, stored, sizeof stored);
        OVIAPI_Item item;
        memset(&item, 0, sizeof item);
        if (LST_ItemGetById(probe, &owner, &item) == 0)
          VRX_GenPrefs::FormatItemGivenNameInitialsSurName(item, mDatabase, ownerName);
        DisconnectFromLst(&probe);
      }
    }
    VRX_String offlineHost;
    offlineHost.Load(kOfflineHost);
    const bool placeholder = strcasecmp(stored, offlineHost.GetText()) == 0;
    const bool mine = SameItem(owner, me) && strcasecmp(stored, host.GetText() ? host.GetText() : "") == 0;
    if (!mine && !placeholder) {
      if (flags.mAskReplaceOwner) {
        VRX_String q("The current off-line database belongs to %1, on %2.\nWould you like to continue and replace it?");
        q.FindAndReplaceAll("%1", ownerName.GetText() ? ownerName.GetText() : "");
        q.FindAndReplaceAll("%2", stored);
        goOn = AskUser(q) != 0;
      }
    } else if (mine) {
      if (LSTQueueWaiting()) {
        VRX_UploadFlags none = {0, 0};
        if (flags.mUploadQueue) {
          StartUpload(none);
        } else if (flags.mAskAboutQueue &&
                   AskUser("Your off-line Agenda has modified Entries.\nWould you like to update your host Agenda?")) {
          StartUpload(none);
        } else if (flags.mAskAboutQueue) {
          goOn = AskUser("Downloading your host Agenda will erase any changes you have made in your off-line "
                         "Agenda.  Are you sure you wish to continue?") != 0;
        }
      }
      if (goOn) {
        mCreateStore = 0;
        MoveLSTToTemp(0);
      }
    }
  } else if (checks.VerifyLSTFilesExist()) {
    if (VRX_LSTFiles::IsDataFileTooNewVersionError(checks.DataAndIndexFilesIntact())) goOn = false;
  }
  VRX_String cancel;
  cancel.Load(kConfirmCancel);
  SetConfirmCancelString(cancel);
  SetProgressProc(&VRX_Download::DownloadProgressProc, nullptr);
  if (goOn) {
    PrepareOfflineDirectory();
    mHashWanted = mPassword.GetText() && mPassword.GetText()[0];
  } else {
    mStep = kFinished;
  }
  mTotalMax = 11;
  mTotalValue = mCurrentValue = mSubValue = 0;
  mCurrentMax = mSubMax = 1;
  mCountdown = 0;
  mFirstCall = 1;
  InitBars();
}

int VRX_Download::LSTQueueWaiting() { return 0; }

void VRX_Download::InitBars()
{
  InitProgress(mTotalMax, mTotalValue, mTotalCaption, mCurrentMax, mCurrentValue, mCurrentCaption, mSubMax,
               mSubValue);
}

void VRX_Download::UpdateBars(U16 currentCaption, U16 totalCaption)
{
  if (currentCaption) mCurrentCaption.Load(currentCaption);
  if (totalCaption) mTotalCaption.Load(totalCaption);
  UpdateProgress(mSubValue, mSubMax, mCurrentValue, mCurrentMax, currentCaption ? &mCurrentCaption : nullptr,
                 mTotalValue, mTotalMax, totalCaption ? &mTotalCaption : nullptr);
}

void VRX_Download::SetCurrentCaption(U16 id) { UpdateBars(id, 0); }

// ---- the progress procedure ----

VRX_DlgProgressResult VRX_Download::DownloadProgressProc(VRX_ProgressDlog *dialog, void *)
{
  return static_cast<VRX_Download *>(dialog)->Progress();
}

VRX_DlgProgressResult VRX_Download::ProgressSlice(bool (*stop)(void *), void *data)
{
  const double start = mSliceClock();
  // the request thread works beside the units of the slice, never after it
  VRX_RequestThread::Lent lent(mRequests);
  struct InSlice {
    bool &flag;
    explicit InSlice(bool &f) : flag(f) { flag = true; }
    ~InSlice() { flag = false; }
  } inSlice(mInSlice);
  mEndSlice = false;
  for (;;) {
    const VRX_DlgProgressResult r = CallProgressProc();
    if (r != kGoOn || mEndSlice || mSliceClock() - start >= kSliceMs || (stop && stop(data))) return r;
  }
}

VRX_DlgProgressResult VRX_Download::Progress()
{
  if (mFailed) return 0;
  try {
    std::unique_ptr<VRX_RequestThread::Lent> lent;
    if (!mInSlice) lent.reset(new VRX_RequestThread::Lent(mRequests));
    if (mCurrentValue >= mCurrentMax) {
      mStep++;
      mFirstCall = 1;
      mCountdown = 0;
      mPhaseStarted = 0;
      mWorkGroups.clear();
      if (mStep != kFinished) {
        mTotalValue++;
        mCurrentValue = 0;
        mCurrentMax = 1;
        mSubValue = 0;
        mSubMax = 1;
        UpdateBars(0, kStepCaptions[mStep]);
      }
    }
    if (mStep >= kFinished) return 2;
    RunStep();
    UpdateBars(0, 0);
    return 0;
  } catch (int thrown) {
    // nothing in flight while the failure is shown
    mRequests.Reclaim();
    const ERRCODE code = VRX_Except::IsServiceException(thrown) ? VRX_Except::GetServiceError(thrown) : 0;
    mFailed = 1;
    if (code == kFileCopy || code == kReported) {
      // the message was given, or the files were left as they were
    } else if (!VRX_Except::IsServiceException(thrown)) {
      ShowServiceError(kModule, 50, 0);
    } else {
      if (VRX_Error::IsFatalError(code)) {
        try {
          CancelDownload();
        } catch (int) {
        }
      }
      ShowServiceError(VRX_Except::sLastServiceModule ? VRX_Except::sLastServiceModule : kModule, 50, code);
    }
    mHashJob.Reset();
    CloseStore();
    mDatabase.EnableGlobalRefresh(1);
    mDatabase.EnablePopupReminders(1);
    return 1;
  }
}

void VRX_Download::RunStep()
{
  switch (mStep) {
  case 1: GetTimes(); break;
  case 2: GetUserList(); break;
  case 3: DownloadServerSettings(); break;
  case 4: PrepareOfflineFiles(); break;
  case 5: DownloadSelectedGroups(); break;
  case 6: DownloadEvents(); break;
  case 7: DownloadTasks(); break;
  case 8: DownloadItems(); break;
  case 9: RemoveDeletedRecords(); break;
  case 10: Finish(); break;
  default: mCurrentValue = mCurrentMax; break;
  }
}

void VRX_Download::CancelDownload()
{
  mRequests.Clear();
  DropAnswers();
  mHashJob.Reset();
  CloseStore();
  DeleteTempFiles();
}

// ---- the store on the copies ----

void VRX_Download::CreateStoreFiles()
{
  const VRX_String data = mFiles.DataFileName(1), index = mFiles.IndexFileName(1);
  ERRCODE rc = LST_Create(data.GetText(), index.GetText());
  if (rc) Fail(1222, rc);
}

void VRX_Download::OpenStore()
{
  const VRX_String data = mFiles.DataFileName(1), index = mFiles.IndexFileName(1);
  ERRCODE rc = ConnectToLst(&mStore, kOpenMode, nullptr, nullptr, data.GetText(), index.GetText());
  if (rc) Fail(1224, rc);
  // a store of the address books only (the first sign-in's) holds no agenda yet
  mAgendaEmpty = !mLookUpAlways && (mCreateStore || LST_AgendaEmpty(mStore));
  KeepCheckedHash();
  if ((rc = LsBulkBegin(mStore))) Fail(1226, rc);
}

/* The copy of the user's own store keeps its password hash when the books'
** sign-in checked this sign-in's password against that very hash: it is
** then the hash of the password, and none is made again. */
void VRX_Download::KeepCheckedHash()
{
  if (mCreateStore || !mHashWanted) return;
  char kept[LST_PASSHASH_SIZE];
  if (LST_OwnerPasswordHashGet(mStore, kept) == 0 && mDatabase.IsCheckedStoreHash(kept, mPassword.GetText())) {
    mHashWanted = false;
    mPassword.SetSize(mPassword.GetSize(), '\0');
  }
  memset(kept, 0, sizeof kept);
}

void VRX_Download::CloseStore()
{
  if (mStore == nullptr) return;
  if (LsBulkActive(mStore)) LsBulkEnd(mStore);
  DisconnectFromLst(&mStore);
  mStore = nullptr;
}

void VRX_Download::StoreSecurity(const OVIAPI_xItemId &grantor, U32 type)
{
  const OVIAPI_xItemId me = mDatabase.GetCurrentItemId();
  OVIAPI_ItemSecurity record;
  memset(&record, 0, sizeof record);
  ERRCODE rc = SecurityGet(mDatabase.GetSession(), 0, &grantor, &me, type, &record);
  if (rc == kNoSecurity) {
    const OVIAPI_xItemId none = {0, 0};
    rc = SecurityGet(mDatabase.GetSession(), 0, &grantor, &none, type, &record);
    if (rc == kNoSecurity) return;
  }
  if (rc) Fail(138, rc);
  if ((rc = LST_SecurityAddOrUpdate(mStore, 0, &record))) Fail(139, rc);
}

void VRX_Download::StoreItem(const OVIAPI_Item &item)
{
  ERRCODE rc = LST_ItemAddOrUpdate(mStore, 0, &item);
  if (rc) Fail(137, rc);
  mWritten.items++;
  const OVIAPI_xItemId me = mDatabase.GetCurrentItemId();
  const bool special = item.ItemKey.NodeId == mDatabase.GetCurrentNodeId() && item.ItemKey.ItemId <= 6;
  if (SameItem(item.ItemKey, me) || special) return;
  for (U32 type : {1u, 6u, 2u, 5u, 3u}) StoreSecurity(item.ItemKey, type);
}

// ---- step 1 ----

void VRX_Download::GetTimes()
{
  SetCurrentCaption(kWorking);
  const VRX_LST_PREFS *prefs = VRX_OfflinePrefs::Get();
  Period(prefs, prefs && prefs->DownloadCustom ? GetTodayStartTime() : 0, mRangeStart, mRangeEnd);
  mCurrentValue = mCurrentMax;
}

void VRX_Download::Period(const VRX_LST_PREFS *prefs, U32 today, U32 &start, U32 &end)
{
  start = kRangeStart;
  end = kRangeEnd;
  if (!prefs || !prefs->DownloadCustom) return;
  U32 from = 0, to = 0;
  if (MoveByDaysOfMinutes(today, prefs->DownloadFromMinutes, true, from) && from > kRangeStart) start = from;
  // the start of the day after the last one
  const U32 after = prefs->DownloadToMinutes;
  if (after <= 0xFFFFFFFFu - kMinutesPerDay && MoveByDaysOfMinutes(today, after + kMinutesPerDay, false, to) &&
      to <= kRangeEnd)
    end = to;
}

// ---- step 2 ----

void VRX_Download::GetUserList()
{
  VRX_Profile *profile = mDatabase.GetProfile();
  if (mFirstCall) {
    mFirstCall = 0;
    mExtraItems.clear();
    mUsers.clear();
    mListNumbers.clear();
    if (profile) {
      profile->mSection = "OFFLINEITEMS";
      mListNumbers = VRX_OfflineListNumbers(*profile, "User", profile->GetU32("grpCount", 0));
      profile->mSection = nullptr;
    }
    mCountdown = (U32)mListNumbers.size();
    mCurrentMax = mCountdown + 1;
    SetCurrentCaption(22760);
  }
  if (mCountdown > 0) {
    char key[32];
    snprintf(key, sizeof key, "User%u", (unsigned)mListNumbers[mCountdown - 1]);
    VRX_String value;
    profile->mSection = "OFFLINEITEMS";
    profile->GetStr(key, value, " ");
    profile->mSection = nullptr;
    unsigned short item = 0, node = 0;
    if (sscanf(value.GetText() ? value.GetText() : "", "%hu:%hu", &item, &node) == 2) {
      OVIAPI_xItemId id = {item, node};
      OVIAPI_Item record;
      ERRCODE rc = ItemGetById(mDatabase.GetSession(), &id, &record);
      if (rc == 0) {
        mUsers.insert(id);
      } else if (rc != kNoItem) {
        ShowServiceError(kModule, 101, rc);
      }
    }
    mCountdown--;
  }
  if (mCountdown == 0) mUsers.insert(mDatabase.GetCurrentItemId());
  mCurrentValue++;
}

// ---- step 3 ----

void VRX_Download::DownloadServerSettings()
{
  if (mFirstCall) {
    mFirstCall = 0;
    mCountdown = 2;
    mCurrentMax = 2;
  }
  VRX_String name = mFiles.ParamFileName(1);
  if (mCountdown == 2) {
    SetCurrentCaption(22762);
    std::unique_ptr<VRX_Profile> profile(ReturnProfile(name));
    if (profile) mFiles.CopyServerSections(*profile);
  } else {
    SetCurrentCaption(22766);
    mFiles.FetchTZProfile(1);
  }
  mCurrentValue++;
  mCountdown--;
}

// ---- step 4 ----

/* One part a call: the new files, the session on them in bulk mode, the
** owner's item. */
void VRX_Download::PrepareOfflineFiles()
{
  if (mFirstCall) {
    mFirstCall = 0;
    mCurrentMax = 3;
    mCurrentValue = 0;
    if (mCreateStore) SetCurrentCaption(22767);
  }
  const OVIAPI_xItemId me = mDatabase.GetCurrentItemId();
  if (mCurrentValue == 0) {
    memset(&mOwnerItem, 0, sizeof mOwnerItem);
    ERRCODE rc = ItemGetById(mDatabase.GetSession(), &me, &mOwnerItem);
    // the owner's password hash is kept at step 10, once made
    memset(mOwnerItem.PassWord, 0, sizeof mOwnerItem.PassWord);
    if (rc) Fail(1220, rc);
    if (mCreateStore) CreateStoreFiles();
  } else if (mCurrentValue == 1) {
    OpenStore();
  } else {
    ERRCODE rc = 0;
    OVIAPI_Item &item = mOwnerItem;
    if (mCreateStore) {
      VRX_String host, alias;
      mDatabase.GetHostAndNodeAlias(host, alias);
      char hostText[LST_HOST_SIZE] = {0};
      strncpy(hostText, host.GetText() ? host.GetText() : "", sizeof hostText - 1);
      if ((rc = LST_OwnerSet(mStore, &me, hostText))) Fail(1230, rc);
    }
    rc = LST_ItemAddOrUpdate(mStore, 0, &item);
    if (rc) Fail(1228, rc);
  }
  mCurrentValue++;
}

// ---- step 5 ----

/* The owner's salted hash of the password typed at this sign-in, made on a
** thread of its own beside steps 5 to 9 (the agenda's selections and
** writes); step 10 takes it. It starts once the new store's files are made
** and opened: beside step 4, its 64 MB of fresh memory slowed the files'
** creation from about 1 to about 45 ms. The job keeps its own copy of the
** password, so this one goes at once. */
void VRX_Download::StartPasswordHash()
{
  if (!mHashWanted || mHashJob.GetState() != VRX_PasswordHashJob::kIdle) return;
  mHashJob.Start(mPassword.GetText());
  mPassword.SetSize(mPassword.GetSize(), '\0');
}

void VRX_Download::DownloadSelectedGroups()
{
  BaseAccess *server = mDatabase.GetSession();
  const VRX_LST_PREFS *prefs = VRX_OfflinePrefs::Get();
  const int mode = prefs ? prefs->DownloadGroupsSel : 0;
  if (mFirstCall) {
    mFirstCall = 0;
    StartPasswordHash();
    SetCurrentCaption(22768);
    mPhaseStarted = 0;
    mWorkGroups.clear();
    mCountdown = 0;
    mListNumbers.clear();
    VRX_Profile *profile = mDatabase.GetProfile();
    if (mode == 2 && profile) {
      profile->mSection = "OFFLINEGROUPS";
      mListNumbers = VRX_OfflineListNumbers(*profile, "Grp", profile->GetU32("grpCount", 0));
      mCountdown = (U32)mListNumbers.size();
      profile->mSection = nullptr;
    } else if (mode == 1) {
      U32 setId = 0, count = 0;
      ERRCODE rc = GroupSelect(server, 0, 0, 0, &setId, &count);
      if (rc) Fail(200, rc);
      if (count) {
        HLIST groups = nullptr;
        U8 end = 0;
        rc = GroupEnum(server, 1, 0, setId, count + 1, &groups, &end);
        if (rc == 0)
          VRX_DownloadLists::ForEach(groups, [&](const void *, const void *data) {
            mWorkGroups.push_back(*static_cast<const OVIAPI_Group *>(data));
          }, 201);
        VRX_DownloadLists::Destroy(groups);
        if (rc) Fail(202, rc);
      }
      SetDeleteById(server, 0, setId);
      mCountdown = 0;
    }
    mCurrentMax = mode == 2 ? 2 * mCountdown : (U32)mWorkGroups.size();
    if (mCurrentMax == 0) mCurrentMax = 1;
    if (mode != 1 && mode != 2) {
      mCurrentValue = mCurrentMax;
      return;
    }
  }
  if (mCountdown > 0) {
    char key[32];
    snprintf(key, sizeof key, "Grp%u", (unsigned)mListNumbers[mCountdown - 1]);
    VRX_String value;
    VRX_Profile *profile = mDatabase.GetProfile();
    profile->mSection = "OFFLINEGROUPS";
    profile->GetStr(key, value, " ");
    profile->mSection = nullptr;
    long group = 0;
    unsigned short node = 0;
    if (sscanf(value.GetText() ? value.GetText() : "", "%ld:%hu", &group, &node) == 2) {
      OVIAPI_xGroupId id;
      memset(&id, 0, sizeof id);
      id.GroupId = (U32)group;
      id.NodeId = node;
      OVIAPI_Group record;
      ERRCODE rc = GroupGetById(server, 0, &id, &record);
      if (rc == 0) {
        mWorkGroups.push_back(record);
      } else if (rc != kNoGroup && rc != kNoGroupRight) {
        Fail(210, rc);
      }
    }
    mCountdown--;
    mCurrentValue++;
    if (mCountdown == 0 && mWorkGroups.empty()) mCurrentValue = mCurrentMax;
    return;
  }
  if (mWorkGroups.empty()) {
    mCurrentValue = mCurrentMax;
    return;
  }
  if (!mPhaseStarted) {
    mPhaseStarted = 1;
    SetCurrentCaption(22769);
  }
  OVIAPI_Group group = mWorkGroups.front();
  mWorkGroups.erase(mWorkGroups.begin());
  U32 setId = 0, count = 0;
  ERRCODE rc = ItemSelectByGroupId(server, 0, &group.xGroupId, 0, 0, &setId, &count);
  if (rc) Fail(220, rc);
  HLIST members = nullptr;
  if (count) {
    HLIST items = nullptr;
    U8 end = 0;
    rc = ItemEnum(server, 1, 0, setId, count + 1, &items, &end);
    if (rc == 0) {
      MemberListCreate(&members);
      VRX_DownloadLists::ForEach(items, [&](const void *key, const void *) {
        const OVIAPI_xItemId id = *static_cast<const OVIAPI_xItemId *>(key);
        mExtraItems.insert(id);
        OVIAPI_Member member;
        memset(&member, 0, sizeof member);
        member.xGroupId = group.xGroupId;
        member.xItemId = id;
        MV_ListAddTo(members, &id, &member);
      }, 221);
    }
    VRX_DownloadLists::Destroy(items);
  }
  SetDeleteById(server, 0, setId);
  if (rc) {
    VRX_DownloadLists::Destroy(members);
    Fail(222, rc);
  }
  mExtraItems.insert(group.xOwner);
  rc = LST_GroupAddOrUpdate(mStore, 0, &group);
  if (rc == 0) {
    MembersDeleteAll(mStore, &group.xGroupId);
    if (members) rc = GroupAddTo(mStore, 2, &group.xGroupId, members);
  }
  VRX_DownloadLists::Destroy(members);
  if (rc) Fail(1520, rc);
  mWritten.groups++;
  mCurrentValue++;
  if (mWorkGroups.empty()) mCurrentValue = mCurrentMax;
}

// ---- step 7 ----

void VRX_Download::DownloadTasks()
{
  if (mFirstCall) {
    mFirstCall = 0;
    SetCurrentCaption(22772);
    mPhaseStarted = 0;
    mCurrentMax = (U32)mUsers.size();
    mCurrentValue = 0;
    mUserIt = mUsers.begin();
    mHaveWorkTasks = false;
    if (mCurrentMax == 0) {
      mCurrentMax = 1;
      mCurrentValue = 1;
      return;
    }
  }
  if (!mHaveWorkTasks) {
    if (mUserIt == mUsers.end()) {
      mCurrentValue = mCurrentMax;
      return;
    }
    const OVIAPI_xItemId owner = *mUserIt;
    HLIST tasks = nullptr;
    ERRCODE rc = VRX_DownloadLists::SelectTasks(mDatabase.GetSession(), owner, &tasks);
    if (rc) {
      VRX_DownloadLists::Destroy(tasks);
      Fail(140, rc);
    }
    mWorkTasks.clear();
    VRX_DownloadLists::ForEach(tasks, [&](const void *key, const void *data) {
      mWorkTasks[*static_cast<const OVIAPI_xTaskId *>(key)] = *static_cast<const OVIAPI_Task *>(data);
    }, 141);
    VRX_DownloadLists::Destroy(tasks);
    rc = VRX_DownloadLists::SelectTasks(mStore, owner, &tasks);
    if (rc == 0) {
      VRX_DownloadLists::ForEach(tasks, [&](const void *key, const void *data) {
        mLocalTasks[*static_cast<const OVIAPI_xTaskId *>(key)] = *static_cast<const OVIAPI_Task *>(data);
      }, 142);
    } else if (rc != kNoItem) {
      ShowServiceError(kModule, 150, rc);
    }
    VRX_DownloadLists::Destroy(tasks);
    mSubMax = mWorkTasks.empty() ? 1 : (U32)mWorkTasks.size();
    mSubValue = 0;
    mHaveWorkTasks = true;
    return;
  }
  if (!mWorkTasks.empty()) {
    if (!mPhaseStarted) {
      mPhaseStarted = 1;
      SetCurrentCaption(22773);
    }
    OVIAPI_Task task = mWorkTasks.begin()->second;
    mWorkTasks.erase(mWorkTasks.begin());
    auto local = mLocalTasks.find(task.xTaskId);
    const bool known = local != mLocalTasks.end();
    OVIAPI_Task before;
    if (known) {
      before = local->second;
      mLocalTasks.erase(local);
    }
    const OVIAPI_xItemId me = mDatabase.GetCurrentItemId();
    if (!SameItem(task.xOwnerId, me)) {
      U16 read = 0, write = 0;
      VRX_DatabaseRightsSource src(mDatabase);
      ERRCODE rc = NormalRightsGetForTask(&me, &task, &read, &write, src);
      if (rc == 0 && read != 3) rc = DesignateRightsGetForTask(&task.xOwnerId, &me, &task, &read, &write, src);
      if (rc != 0 || read != 3) {
        memset(task.Description, 0, sizeof task.Description);
        task.Comment = 0;
      }
    }
    VRX_String text;
    if (task.Comment) {
      std::vector<char> buffer(LST_STREAM_MAX + 1, '\0');
      U32 length = 0;
      ERRCODE rc = TaskCommentGet(mDatabase.GetSession(), 0, &task.xTaskId, buffer.data(), LST_STREAM_MAX, &length,
                                  nullptr);
      if (rc || buffer[0] == '\0') task.Comment = 0;
      text = buffer.data();
    }
    if (!known || TaskCmp(&before, &task) != 0) {
      ERRCODE rc = LST_TaskAddOrUpdate(mStore, 0, &task);
      if (rc) Fail(805, rc);
      mWritten.tasks++;
      if (task.Comment && (rc = LST_StreamAddOrUpdate(mStore, 0, &task.Comment, text.GetText()))) Fail(1250, rc);
    }
    mSubValue++;
    if (!mWorkTasks.empty()) return;
  }
  ++mUserIt;
  mHaveWorkTasks = false;
  mSubValue = 0;
  mCurrentValue++;
}

// ---- step 8 ----

void VRX_Download::DownloadItems()
{
  const OVIAPI_xItemId me = mDatabase.GetCurrentItemId();
  if (mFirstCall) {
    mFirstCall = 0;
    SetCurrentCaption(22776);
    const U16 node = mDatabase.GetCurrentNodeId();
    const OVIAPI_xItemId system = {1, node};
    StoreSecurity(system, 7);
    for (U16 n : {1, 2, 3, 6}) mExtraItems.insert(OVIAPI_xItemId{n, node});
    mItemQueue.assign(mUsers.begin(), mUsers.end());
    for (const OVIAPI_xItemId &id : mExtraItems)
      if (!mUsers.count(id)) mItemQueue.push_back(id);
    mCurrentMax = (U32)mItemQueue.size();
    mCountdown = 0;
    if (mCurrentMax == 0) {
      mCurrentMax = mCurrentValue = 1;
      return;
    }
  }
  const OVIAPI_xItemId id = mItemQueue[mCountdown++];
  OVIAPI_Item item;
  memset(&item, 0, sizeof item);
  ERRCODE rc = ItemGetById(mDatabase.GetSession(), &id, &item);
  if (rc == kNoItem) {
    OVIAPI_Item gone;
    if (LST_ItemGetById(mStore, &id, &gone) == 0) {
      U32 a = 0, b = 0, c = 0;
      if ((rc = ItemDelete(mStore, &id, nullptr, 0, &a, &b, &c))) Fail(2000, rc);
      mWritten.deletions++;
    }
  } else if (rc) {
    Fail(400, rc);
  } else if (!SameItem(id, me)) {
    OVIAPI_Item local;
    memset(&local, 0, sizeof local);
    rc = LST_ItemGetById(mStore, &id, &local);
    if (rc != 0 && rc != kNoItem) Fail(401, rc);
    if (rc == kNoItem || ItemCmp(&local, &item) != 0) {
      StoreItem(item);
    } else if (id.ItemId >= 256) {
      for (U32 type : {1u, 6u, 2u, 5u, 3u}) StoreSecurity(id, type);
    }
  }
  mCurrentValue++;
}

// ---- step 9 ----

void VRX_Download::RemoveDeletedRecords()
{
  if (mFirstCall) {
    mFirstCall = 0;
    mCountdown = 0;
    mCurrentMax = 1 + (U32)mLocalInstances.size() + 1 + (U32)mLocalAttendances.size() + 1 +
                  (U32)mLocalTasks.size() + 1;
  }
  mCurrentValue++;
  if (mCountdown == 0) {
    if (mLocalInstances.empty()) {
      mCountdown = 1;
      return;
    }
    const OVIAPI_xInstanceId id = mLocalInstances.begin()->first;
    mLocalInstances.erase(mLocalInstances.begin());
    OVIAPI_EventInstance instance;
    ERRCODE rc = EvInstGetById(mDatabase.GetSession(), &id, nullptr, &instance, nullptr);
    bool remove = false;
    if (rc == 0) {
      remove = instance.StartTime >= mRangeStart && instance.StartTime <= mRangeEnd;
    } else if (rc == kNoEvent || rc == kNoInstance) {
      remove = true;
    } else {
      Fail(1260, rc);
    }
    if (remove) {
      rc = EventDeleteById(mStore, 3, &id.xEventId, &id.InstId, nullptr);
      if (rc && rc != kNoEvent && rc != kNoInstance) Fail(1260, rc);
      mWritten.deletions++;
    }
  } else if (mCountdown == 1) {
    if (mLocalAttendances.empty()) {
      mCountdown = 2;
      return;
    }
    const OVIAPI_xEvInstAttId id = mLocalAttendances.begin()->first;
    mLocalAttendances.erase(mLocalAttendances.begin());
    ERRCODE rc = EventDeleteById(mStore, 3, &id.xEvInstId.xEventId, &id.xEvInstId.InstId, &id.xItemId);
    if (rc && rc != kNoEvent && rc != kNoInstance && rc != kNoItem) Fail(1280, rc);
    mWritten.deletions++;
  } else {
    if (mLocalTasks.empty()) {
      mCurrentValue = mCurrentMax;
      return;
    }
    const OVIAPI_xTaskId id = mLocalTasks.begin()->first;
    mLocalTasks.erase(mLocalTasks.begin());
    ERRCODE rc = TaskDeleteById(mStore, 3, &id);
    if (rc && rc != kNoItem) Fail(806, rc);
    mWritten.deletions++;
  }
}

// ---- step 10 ----

void VRX_Download::Finish()
{
  SetCurrentCaption(kWorking);
  ERRCODE rc = 0;
  // The owner's password hash, started at step 5: waited for a little a
  // call, so that the calls go on answering X events until it is made.
  if (mHashWanted) {
    const VRX_PasswordHashJob::State state = mHashJob.Poll(kHashWaitMs);
    if (state == VRX_PasswordHashJob::kWorking) return;   // called again
    mHashWanted = false;
    if (state != VRX_PasswordHashJob::kReady) Fail(1228, LST_E_NOMEM);
    rc = LST_OwnerPasswordHashSet(mStore, mHashJob.Hash());
    mHashJob.Reset();
    if (rc) Fail(1228, rc);
  }
  rc = LsBulkEnd(mStore);
  if (rc) Fail(1289, rc);
  // A store made for the address books holds an agenda from now on.
  rc = LST_BooksOnlySet(mStore, 0);
  if (rc) Fail(1291, rc);
  // No off-line change of an old store may be uploaded after this.
  LST_QAPI_EVENT event;
  LST_QAPI_TASK task;
  LST_QAPI_EVINST instance;
  U8 end = 0;
  while (LST_QAPI_EventEnum(mStore, 0, 1, &event, nullptr, &end) == 0 && !end)
    if ((rc = LST_QAPI_EventDeleteFrom(mStore, 0, &event))) Fail(1290, rc);
  end = 0;
  while (LST_QAPI_TaskEnum(mStore, 0, 1, &task, nullptr, &end) == 0 && !end)
    if ((rc = LST_QAPI_TaskDeleteFrom(mStore, 0, &task))) Fail(1292, rc);
  end = 0;
  while (LST_QAPI_EvInstEnum(mStore, 0, 1, &instance, nullptr, nullptr, &end) == 0 && !end)
    if ((rc = LST_QAPI_EvInstDeleteFrom(mStore, 0, &instance))) Fail(1294, rc);
  if ((rc = LST_FileStampValid(mStore))) Fail(1400, rc);
  DisconnectFromLst(&mStore);
  mStore = nullptr;
  MoveLSTFromTemp();
  mDatabase.EnableGlobalRefresh(1);
  mDatabase.EnablePopupReminders(1);
  mCurrentValue = mCurrentMax;
}

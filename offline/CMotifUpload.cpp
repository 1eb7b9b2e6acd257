// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include "CMotifUpload.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "CAlert.h"
#include "CApplication.h"
#include "CDatabase.h"
#include "CDualProgressWindow.h"
#include "CUploadConflict.h"
#include "VRX_Event.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "oviapi2.h"
#include "ovicmp.h"
#include "COffline.h"
#include "CStatusNotice.h"
#include "CWindow.h"
#include "CWindowCore.h"
#include "VRX_ABStoreConnect.h"
#include "VRX_Except.h"
#include "VRX_HostApply.h"
#include "VRX_LSTFiles.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_ReconcileInfo.h"
#include "VRX_UploadReplay.h"
#include "lsaddjournal.h"
#include "lstcreate.h"
#include "serverapi.h"

namespace {
const char kModule[] = "VRX_DatabaseLST";
enum { kBlankTitle = 1131, kUploadTitle = 4527, kForeignOwner = 22392, kOfflineHost = 20003 };

/* The host side's questions through the data layer's reconcile hook. */
class ProgramHostApply : public VRX_HostApply {
public:
  ProgramHostApply(CDatabase &db, BaseAccess *store, bool askDeletions, bool askModifications)
      : VRX_HostApply(db.GetSession(), store, db.GetCurrentItemId(), askDeletions, askModifications), mDB(db),
        mStore(store)
  {
  }

protected:
  bool Reconcile(U16 offlineState, U16 hostState, U16 action, const VRX_ReconcileSubject &about) override
  {
    VRX_ReconcileInfo::Question q = VRX_ReconcileInfo::MakeQuestion(mStore, mDB.GetSession(), mDB.GetCurrentItemId(),
                                                                    offlineState, hostState, action, about);
    return mDB.DisplayReconcileDialog(q.caption, q.offline, q.host, q.action, q.icon) == 1;
  }

  VRX_Event_Editor *NewEventEditor() override { return mDB.NewEventEditor(); }

  void CheckConflicts(const OVIAPI_xInstanceId &hostInstance) override
  {
    const bool ignore = VRX_OfflinePrefs::Get()->CheckConflicts == 0;
    const bool resourcesAllowed = mDB.mResourceConflicts != 0;
    if (ignore && resourcesAllowed) return;
    OVIAPI_Event event;
    OVIAPI_EventInstance instance;
    HLIST attendances = nullptr;
    OVIAPI_xInstanceId id = hostInstance;
    mDB.EvInstGetById(&id, &event, &instance, &attendances);
    struct Lists {
      HLIST a = nullptr, b = nullptr, c = nullptr;
      ~Lists()
      {
        for (HLIST *l : {&a, &b, &c})
          if (*l) MV_ListDestroy(l);
      }
    } lists;
    lists.a = attendances;
    if (event.ClassId != 0) return;
    ItemListCreate(&lists.b);
    OVIAPI_xEvInstAttId aid;
    OVIAPI_EventAttendance att;
    OVIAPI_Item none;
    memset(&none, 0, sizeof none);
    std::vector<OVIAPI_xItemId> people;
    for (ERRCODE rc = MV_ListGetFirst(lists.a, &aid, &att); rc == 0; rc = MV_ListGetNext(lists.a, &aid, &att)) {
      MV_ListAddLast(lists.b, &aid.xItemId, &none);
      people.push_back(aid.xItemId);
    }
    mDB.GetSharedData()->DownloadConflictingEvents(lists.b, instance.StartTime + 1,
                                                    instance.StartTime + instance.Duration - 1, &lists.c);
    std::vector<CUploadConflict::Row> rows;
    VRX_String unavailable;
    unavailable.Load(21223);
    VRX_Event *ev = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(lists.c, &aid, &ev); rc == 0; rc = MV_ListGetNext(lists.c, &aid, &ev)) {
      OVIAPI_xInstanceId other;
      ev->Get(&other);
      if (EvInstIdxEqual(&other, &hostInstance)) continue;   // ids compared field by field: padding differs
      if (ignore) {
        bool resource = false;
        for (const OVIAPI_xItemId &p : people) {
          U16 itemClass = 0;
          if (ev->IsAttendee(&p)) {
            try {
              mDB.GetItemClassById(p, itemClass);
            } catch (int) {
            }
          }
          resource |= itemClass == 1;
        }
        if (!resource) continue;
      }
      unsigned short view = 0;
      CUploadConflict::Row row{other, unavailable};
      // Only an entry whose times and details the user may see is described.
      if (ev->GetAccessRights(*mDB.GetSharedData(), &view, nullptr) == 0 && view == 3) {
        const OVIAPI_EventInstance *i = nullptr;
        const OVIAPI_Event *e = nullptr;
        ev->GetPtr(i);
        ev->GetPtr(e);
        VRX_String range;
        VRX_GenPrefs::FormatTimeRange(i->StartTime, i->StartTime + i->Duration, range);
        row.text = range + " " + (i->Title[0] ? i->Title : e->EventTitle);
      }
      rows.push_back(row);
    }
    if (rows.empty()) return;
    CUploadConflict::Display(CWindowCore::GetCurrentShell(), event, instance, rows, people, resourcesAllowed);
  }

private:
  CDatabase &mDB;
  BaseAccess *mStore;
};

/* The run's steps over the database. */
class ProgramSteps : public VRX_UploadSteps {
public:
  explicit ProgramSteps(CDatabase &db) : mDB(db), mHooks(db), mFiles(mHooks) {}
  ~ProgramSteps() override { Disconnect(); }
  void EnableRefresh(int enable) override
  {
    mDB.EnableGlobalRefresh(enable);
    mDB.EnablePopupReminders(enable);
  }
  bool VerifyFiles() override { return mFiles.VerifyLSTFilesOnUpload(); }
  bool Connect() override
  {
    const VRX_String data = mHooks.DataFileName(0), index = mHooks.IndexFileName(0);
    ERRCODE rc = ConnectToLst(&mStore, 0x80000001, nullptr, nullptr, data.GetText(), index.GetText());
    if (rc) VRX_Except::ThrowServiceError(kModule, 200, rc);
    OVIAPI_xItemId owner;
    char host[129] = {0};
    if ((rc = LST_OwnerGet(mStore, &owner, host, sizeof host))) VRX_Except::ThrowServiceError(kModule, 201, rc);
    VRX_String offline, myHost, alias;
    offline.Load(kOfflineHost);
    mDB.GetHostAndNodeAlias(myHost, alias);
    if (strcasecmp(host, offline.GetText()) != 0) {
      const OVIAPI_xItemId &me = mDB.GetCurrentItemId();
      if (owner.ItemId != me.ItemId || owner.NodeId != me.NodeId || strcasecmp(host, myHost.GetText()) != 0) {
        VRX_String name, ignored, message;
        OVIAPI_xItemId unused;
        COffline::GetLSTOwner(mDB, unused, name, ignored);
        message.Format(kForeignOwner, name.GetText(), host);
        mDB.WarnUser(message);
        return false;
      }
    }
    const VRX_LST_PREFS *prefs = VRX_OfflinePrefs::Get();
    mApply.reset(new ProgramHostApply(mDB, mStore, prefs->ReconcileDeletions != 0,
                                      prefs->ReconcileModifications != 0));
    mApply->SetJournal(LST_AddJournalName(data.GetText()).c_str());
    mReplay.reset(new VRX_UploadReplay(mStore, *mApply));
    return mReplay->CheckQueued(mHooks);
  }
  void Disconnect() override
  {
    if (mApply && mReplay && !mReplay->AnyQueued()) mApply->ClearJournal();
    mReplay.reset();
    mApply.reset();
    if (mStore) DisconnectFromLst(&mStore);
    mStore = nullptr;
  }
  VRX_UploadReplay *Replay() override { return mReplay.get(); }
  int DownloadOnUploadPreferred() override { return VRX_OfflinePrefs::Get()->DownloadOnUpload; }
  void StartDownload() override { mHooks.StartDownload(1, 1, 0, 1); }

private:
  CDatabase &mDB;
  CDatabaseLSTHooks mHooks;
  VRX_LSTFiles mFiles;
  BaseAccess *mStore = nullptr;
  std::unique_ptr<ProgramHostApply> mApply;
  std::unique_ptr<VRX_UploadReplay> mReplay;
};
}  // namespace

CMotifUpload::CMotifUpload(VRX_UploadSteps &steps) : VRX_Upload(steps) {}

CMotifUpload::~CMotifUpload() = default;

void CMotifUpload::ShowError(VRX_String &text)
{
  CAlert::DisplayError(CApplication::GetAppShell(), text, kBlankTitle, 0);
}

void CMotifUpload::DisplayProgressDialog(unsigned short questionId)
{
  VRX_String title;
  title.Load(kUploadTitle);
  mWindow.reset(new CDualProgressWindow("CDualProgressWindow", CWindowCore::GetCurrentShell(), questionId, &title,
                                        this));
  mWindow->Start();
}

void CMotifUpload::KillProgressWindow()
{
  if (mWindow) mWindow->Stop();
}

void CMotifUpload::InitProgress(unsigned long a, unsigned long b, VRX_String &text1, unsigned long c,
                                unsigned long d, VRX_String &text2)
{
  if (!mWindow) return;
  mWindow->InitTotalValues(0, a, b, &text1);
  mWindow->InitCurrentValues(0, c, d, &text2);
}

void CMotifUpload::UpdateProgress(unsigned long a, unsigned long b, unsigned long c, unsigned long d)
{
  if (mWindow) mWindow->Update(d, b, nullptr, c, a, nullptr);
}

void CMotifUpload::Run(CDatabase &db, U32 downloadIfPreferred, U32 downloadAlways)
{
  // The replay writes the store through a session of its own (and a
  // download may follow): the books' session is closed meanwhile.
  VRX_ABStoreHold books(db, COffline::ConnectAddressBooks);
  ProgramSteps steps(db);
  CMotifUpload upload(steps);
  const bool whole = upload.Begin(VRX_UploadFlags{downloadIfPreferred, downloadAlways});
  TellOutcome(whole, upload.mRecordsDone, upload.mRecordsToDo);
}

void CMotifUpload::TellOutcome(bool whole, U32 done, U32 total)
{
  if (total == 0) return;   // nothing was replayed: what stopped it was said
  char text[200];
  if (whole && total == 1)
    snprintf(text, sizeof text, "Upload finished: the off-line change was handled.");
  else if (whole)
    snprintf(text, sizeof text, "Upload finished: all %lu off-line changes were handled.", (unsigned long)total);
  else
    snprintf(text, sizeof text,
             "Upload stopped: %lu of %lu off-line changes were handled; the others wait for the next upload.",
             (unsigned long)done, (unsigned long)total);
  // While the connection switches the main windows are made anew: told there.
  if (CWindow::GetWindowCount() == 0)
    CStatusNotice::Keep(text);
  else
    CStatusNotice::Tell(text);
}

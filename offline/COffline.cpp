#include "COffline.h"

#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "CDatabase.h"
#include "VRX_ABStoreConnect.h"
#include "CLocalConfig.h"
#include "CMotifDownload.h"
#include "CMotifUpload.h"
#include "COfflineFileAlert.h"
#include "CReSignIn.h"
#include "CUploadReconcile.h"
#include "VRX_Alert.h"
#include "VRX_ConnectionSwitch.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_Profile.h"
#include "VRX_LSTFiles.h"
#include "VRX_LSTMove.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_OfflineService.h"
#include "VRX_SignInLocalStore.h"
#include "VRX_UploadReplay.h"
#include "VRX_UserStore.h"
#include "baseaccess.h"
#include "lstcreate.h"
#include "serverapi.h"

namespace {
const char kModule[] = "VRX_DatabaseLST";
enum { kBlankTitle = 1131, kOfflineHost = 20003 };

U32 StoreProgress(U32, U32 phase, U32, U32 percent)
{
  return CDatabase::ProgressStatus(nullptr, phase, 100, percent);
}

CDatabase &TheDatabase(VRX_Database &db)
{
  CDatabase *c = dynamic_cast<CDatabase *>(&db);
  if (c == nullptr) VRX_Except::ThrowServiceError(kModule, 0, 1000);
  return *c;
}

/* Finishes or undoes a replacement of the store's files that a stopped
** download left, before anything opens them. */
void RecoverStoreFiles(CDatabaseLSTHooks &hooks)
{
  std::vector<std::string> targets;
  for (const VRX_String &name : {hooks.ParamFileName(0), hooks.TZFileName(0), hooks.IndexFileName(0),
                                 hooks.DataFileName(0)})
    targets.push_back(name.GetText() ? name.GetText() : "");
  VRX_LSTMove::Recover(targets);
}

/* The switch with the program's re-sign-in dialog. */
class ProgramSwitch : public VRX_ConnectionSwitch {
public:
  ProgramSwitch(CDatabase &db, VRX_LSTHooks &hooks, VRX_LSTFiles &files)
      : VRX_ConnectionSwitch(db, hooks, files), mDB(db)
  {
  }

protected:
  bool ReSignInUser(int toOffline) override { return mDB.ReSignInUser(toOffline) == 1 && mDB.GetState() >= 3; }

private:
  CDatabase &mDB;
};

/* The sign-in's use of the local store: the checks of an off-line sign-in. */
class ProgramLocalStore : public VRX_SignInLocalStore {
public:
  int VerifyFilesSignOffline(VRX_Database &db, int ask, int &declined) override
  {
    CDatabaseLSTHooks hooks(TheDatabase(db));
    RecoverStoreFiles(hooks);
    VRX_LSTFiles files(hooks);
    return files.VerifyLSTFilesSignOffline(ask, &declined) ? 1 : 0;
  }
  void Connect(VRX_Database &db) override
  {
    if (db.GetState() >= 2 && !db.IsOnline()) return;
    CDatabaseLSTHooks hooks(TheDatabase(db));
    VRX_LSTFiles files(hooks);
    ProgramSwitch(TheDatabase(db), hooks, files).ConnectToLST();
  }
  int DisplayConfigDialog(Widget parent, VRX_Database &db, lsConfig &config) override
  {
    CDatabase &c = TheDatabase(db);
    return CLocalConfig::Display(parent, &c, config, c.ReturnTZFileName(0), c.ReturnParamFileName(0));
  }
  void ConfigureAndConnect(VRX_Database &db, lsConfig &config) override
  {
    CDatabaseLSTHooks hooks(TheDatabase(db));
    VRX_LSTFiles files(hooks);
    ProgramSwitch(TheDatabase(db), hooks, files).ConfigureAndConnectLST(config);
  }
  int CheckCanGoOffline(VRX_Database &db) override { return COffline::CheckCanGoOffline(db); }
};

/* Moving the off-line files: the old directory stays in force unless the
** files were copied, checked and the sources removed. */
class ProgramOfflineService : public VRX_OfflineService {
public:
  int ChangeOfflinePath(VRX_Database &base, const VRX_String &newDirectory, int mode) override
  {
    VRX_LST_PREFS prefs = *VRX_OfflinePrefs::Get();
    if (strcmp(newDirectory.GetText(), prefs.OfflinePath) == 0) return 1;
    CDatabase &db = TheDatabase(base);
    VRX_String target = newDirectory;
    const int valid = db.ValidateOfflinePath(target, mode);
    if (valid != 1) return valid;
    // The sessions open on the files are closed before the move and opened
    // again on the moved files: none may go on writing to the old ones.
    const bool reopenStore = db.GetState() > 2 && !db.IsOnline();
    const bool reopenBooks = db.GetABState() == 3;
    char password[256] = {0};
    db.GetLoginPassword(password);
    VRX_String held(password);
    memset(password, 0, sizeof password);
    db.GetABLoginPassword(password);
    VRX_String heldBooks(password);
    memset(password, 0, sizeof password);
    const OVIAPI_xItemId user = db.GetCurrentItemId();
    if (reopenBooks) db.HostDisconnectAB();
    if (reopenStore) db.HostDisconnect();
    VRX_String from(prefs.OfflinePath);
    int moved = 1;
    try {
      CDatabaseLSTHooks hooks(db);
      if (db.DoesDataFileExist() && db.DoesIndexFileExist()) moved = db.MoveLSTFiles(from, target);
    } catch (int) {
      moved = 0;
    }
    if (moved == 1) {
      strncpy(prefs.OfflinePath, target.GetText(), sizeof prefs.OfflinePath - 1);
      prefs.OfflinePath[sizeof prefs.OfflinePath - 1] = '\0';
      VRX_OfflinePrefs::Update(db, prefs);
    }
    if (reopenStore) {
      CDatabaseLSTHooks hooks(db);
      VRX_LSTFiles files(hooks);
      ProgramSwitch(db, hooks, files).ConnectToLST();
      db.Login(user, held);
    }
    if (reopenBooks) {
      if (reopenStore) {
        db.HostConnectABFromLST();
      } else {
        db.HostConnectAB();
        db.LoginAB(user, heldBooks);
      }
    }
    held.SetSize(held.GetSize(), '\0');
    heldBooks.SetSize(heldBooks.GetSize(), '\0');
    return moved == 1 ? 1 : 0;
  }
  int IsLSTFileOwner(VRX_Database &db, const VRX_String &directory, VRX_String &owner, VRX_String &host) override
  {
    owner = "";
    host = "";
    const VRX_String data = directory + TheDatabase(db).GetDataFile();
    const VRX_String index = directory + TheDatabase(db).GetIndexFile();
    BaseAccess *probe = nullptr;
    OVIAPI_xItemId id;
    char buffer[LST_HOST_SIZE] = {0};
    ERRCODE rc = ConnectToLst(&probe, 0x80000001, nullptr, nullptr, data.GetText(), index.GetText());
    if (rc == 0) rc = LST_OwnerGet(probe, &id, buffer, sizeof buffer);
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    if (rc == 0 && LST_ItemGetById(probe, &id, &item) == 0)
      VRX_GenPrefs::FormatItemGivenNameInitialsSurName(item, db, owner);
    if (probe) DisconnectFromLst(&probe);
    if (rc) return 0;
    host = buffer;
    const bool placeholder = id.ItemId == 256 && id.NodeId == 1;
    const OVIAPI_xItemId &me = db.GetCurrentItemId();
    return placeholder || (id.ItemId == me.ItemId && id.NodeId == me.NodeId) ? 1 : 0;
  }
  int ConnectAddressBooks(VRX_Database &db) override { return COffline::ConnectAddressBooks(db); }
};

ProgramLocalStore sLocalStore;
ProgramOfflineService sOfflineService;
}  // namespace

// ---- CDatabaseLSTHooks ----

VRX_String CDatabaseLSTHooks::DataFileName(int temporary) { return mDB.ReturnDataFileName(temporary); }
VRX_String CDatabaseLSTHooks::IndexFileName(int temporary) { return mDB.ReturnIndexFileName(temporary); }
VRX_String CDatabaseLSTHooks::ParamFileName(int temporary) { return mDB.ReturnParamFileName(temporary); }
VRX_String CDatabaseLSTHooks::TZFileName(int temporary) { return mDB.ReturnTZFileName(temporary); }
int CDatabaseLSTHooks::FileExists(const VRX_String &path) { return mDB.FileExists(path); }
int CDatabaseLSTHooks::FileReadOnly(const VRX_String &path) { return mDB.FileReadOnly(path); }
void CDatabaseLSTHooks::FileDelete(const VRX_String &path) { mDB.FileDelete(path); }
int CDatabaseLSTHooks::SetFileTypeAndCreator(const VRX_String &path, int code)
{
  return mDB.SetFileTypeAndCreator(path, code);
}
void CDatabaseLSTHooks::Warn(U16 id) { mDB.WarnUser(id); }
void CDatabaseLSTHooks::Warn(const VRX_String &text)
{
  VRX_String copy = text;
  mDB.WarnUser(copy);
}
int CDatabaseLSTHooks::Ask(U16 id) { return mDB.AskUser(id) == 1 ? 1 : 0; }
void CDatabaseLSTHooks::ErrorAlert(U16 id) { VRX_Alert::ShowAlert(VRX_Alert::eError, id, kBlankTitle); }
void CDatabaseLSTHooks::WarningAlert(U16 id) { VRX_Alert::ShowAlert(VRX_Alert::eWarning, id, kBlankTitle); }
LSTPROGRESSFCT CDatabaseLSTHooks::StartProgress()
{
  mDB.StartProgress();
  return &StoreProgress;
}
void CDatabaseLSTHooks::EndProgress(LSTPROGRESSFCT) { mDB.EndProgress(nullptr); }
VRX_Profile *CDatabaseLSTHooks::ProfileWritable(const VRX_String &path)
{
  VRX_String p = path;
  return mDB.ReturnTextProfileWritable(p);
}
VRX_Profile *CDatabaseLSTHooks::TextProfileWritable(const VRX_String &path)
{
  VRX_String p = path;
  return mDB.ReturnTextProfileWritable(p);
}

void CDatabaseLSTHooks::CopyServerSections(VRX_Profile &params)
{
  // The keys the off-line session reads back: its zone, the node's zone and
  // the lock limit; the other limits keep their defaults off line.
  VRX_ProfileBase *server = mDB.GetServerProfile();
  if (server == nullptr) return;
  struct Key {
    const char *section, *key;
  } keys[] = {{"TIMEZONE", "default"}, {"LCK", "lck_users"}};
  for (const Key &k : keys) {
    VRX_String value;
    server->mSection = k.section;
    server->GetStr(k.key, value, "");
    if (value.GetSize() == 0) continue;
    params.mSection = k.section;
    params.PutStr(k.key, value);
  }
  char node[8];
  snprintf(node, sizeof node, "%d", (int)mDB.GetCurrentNodeId());
  VRX_String zone;
  server->mSection = node;
  server->GetStr("timezone", zone, "");
  if (zone.GetSize()) {
    params.mSection = node;
    params.PutStr("timezone", zone);
  }
  server->mSection = nullptr;
  params.mSection = nullptr;
}

void CDatabaseLSTHooks::FetchTZProfile(int temporary)
{
  if (mDB.GetSession() == nullptr || !mDB.IsOnline()) return;
  const VRX_String local = mDB.ReturnTZFileName(temporary);
  Server_ProfileGet(mDB.GetSession(), 2, nullptr, "/users/ovisen/misc/timezone.ini", local.GetText());
  if (mDB.SetFileTypeAndCreator(local, 3) != 0) VRX_Except::ThrowServiceError(kModule, 811, 1);
}

void CDatabaseLSTHooks::CreateLSTFiles() { VRX_UserStore::Create(mDB, *this); }

int CDatabaseLSTHooks::StartDownload(int a, int b, int c, int d)
{
  const VRX_DownloadFlags flags = {(U32)a, (U32)b, (U32)c, (U32)d};
  return mDB.StartDownload(flags);
}

// ---- COffline ----

void COffline::Install()
{
  VRX_OfflineService::Install(&sOfflineService);
  VRX_SignInLocalStore::Install(&sLocalStore);
}

int COffline::CanSwitchConnection()
{
  VRX_Database *db = VRX_Database::sDB;
  return db != nullptr && db->GetState() >= 3 && db->GetCurrentItem().Type == 2 ? 1 : 0;
}

void COffline::SwitchConnectionState(VRX_Database &db, int toOffline)
{
  CDatabase &c = TheDatabase(db);
  // The books follow the calendar: off line onto its session, on line onto
  // their own.
  VRX_ABStoreHold books(db, ConnectAddressBooks);
  CDatabaseLSTHooks hooks(c);
  RecoverStoreFiles(hooks);
  VRX_LSTFiles files(hooks);
  ProgramSwitch(c, hooks, files).SwitchConnectionState(toOffline);
}

int COffline::ConnectAddressBooks(VRX_Database &db)
{
  CDatabase *c = dynamic_cast<CDatabase *>(&db);
  if (c == nullptr) return VRX_OfflineService().ConnectAddressBooks(db);
  CDatabaseLSTHooks hooks(*c);
  RecoverStoreFiles(hooks);
  VRX_LSTFiles files(hooks);
  ProgramSwitch store(*c, hooks, files);
  return VRX_ABStoreConnect(db, hooks, store).Connect();
}

int COffline::ResumeAddressBooks(VRX_Database &db)
{
  CDatabase *c = dynamic_cast<CDatabase *>(&db);
  if (c != nullptr && db.IsOnline() && db.GetState() >= 3) {
    CDatabaseLSTHooks hooks(*c);
    RecoverStoreFiles(hooks);
    VRX_String host, alias;
    db.GetHostAndNodeAlias(host, alias);
    if (db.ResumeAB(host)) return 1;
  }
  return ConnectAddressBooks(db);
}

void COffline::GetLSTOwner(VRX_Database &db, OVIAPI_xItemId &owner, VRX_String &name, VRX_String &host)
{
  CDatabase &c = TheDatabase(db);
  CDatabaseLSTHooks hooks(c);
  VRX_LSTFiles files(hooks);
  name = "";
  if (!ProgramSwitch(c, hooks, files).GetLSTOwner(owner, host)) return;
  VRX_String directory(VRX_OfflinePrefs::Get()->OfflinePath), ignored;
  sOfflineService.IsLSTFileOwner(db, directory, name, ignored);
}

int COffline::CheckCanGoOffline(VRX_Database &db)
{
  CDatabaseLSTHooks hooks(TheDatabase(db));
  RecoverStoreFiles(hooks);
  VRX_LSTFiles files(hooks);
  return files.VerifyLSTFilesOnOffline(0) ? 1 : 0;
}

int COffline::OfflineChangesWaiting(VRX_Database &db)
{
  CDatabase &c = TheDatabase(db);
  CDatabaseLSTHooks hooks(c);
  VRX_LSTFiles files(hooks);
  VRX_String host, alias;
  db.GetHostAndNodeAlias(host, alias);
  if (!files.VerifyLSTFilesExist() || !ProgramSwitch(c, hooks, files).IsLSTOwner(db.GetCurrentItemId(), host, 1))
    return 0;
  const VRX_String data = hooks.DataFileName(0), index = hooks.IndexFileName(0);
  BaseAccess *ba = nullptr;
  ERRCODE rc = ConnectToLst(&ba, 0x80000001, nullptr, nullptr, data.GetText(), index.GetText());
  if (rc) VRX_Except::ThrowServiceError(kModule, 350, rc);
  struct NoApply : VRX_UploadApply {
    EOutcome ApplyEvent(const LST_QAPI_EVENT &) override { return kKept; }
    EOutcome ApplyEvInst(const LST_QAPI_EVINST &, HLIST) override { return kKept; }
    EOutcome ApplyTask(const LST_QAPI_TASK &) override { return kKept; }
  } none;
  VRX_UploadReplay replay(ba, none);
  int waiting = 0;
  try {
    replay.LoadCounts();
    waiting = replay.AnyQueued() ? 1 : 0;
  } catch (int) {
    DisconnectFromLst(&ba);
    throw;
  }
  DisconnectFromLst(&ba);
  return waiting;
}

void COffline::Upload(U32 downloadIfPreferred, U32 downloadAlways)
{
  CDatabase *db = dynamic_cast<CDatabase *>(VRX_Database::sDB);
  if (db == nullptr || db->GetState() < 3 || !db->IsOnline()) return;
  CMotifUpload::Run(*db, downloadIfPreferred, downloadAlways);
}

int COffline::UploadReconcile(Widget parent, VRX_String &caption, VRX_String &offlineText, VRX_String &hostText,
                              VRX_String &question, U16 iconId)
{
  return CUploadReconcile::Display(parent, caption, offlineText, hostText, question, iconId);
}

void COffline::ConnectToLST(VRX_Database &db)
{
  CDatabase &c = TheDatabase(db);
  CDatabaseLSTHooks hooks(c);
  RecoverStoreFiles(hooks);
  VRX_LSTFiles files(hooks);
  ProgramSwitch(c, hooks, files).ConnectToLST();
}

ERRCODE COffline::StoreIntegrity(VRX_Database &db)
{
  CDatabaseLSTHooks hooks(TheDatabase(db));
  VRX_LSTFiles files(hooks);
  return files.DataAndIndexFilesIntact();
}

int COffline::ReSignIn(Widget parent, int offline, int addressBook)
{
  return CReSignIn::Display(parent, offline, addressBook);
}

int COffline::OfflineFileAlert(Widget parent, VRX_String &path, const VRX_String &message, int viewMode)
{
  return COfflineFileAlert::Display(parent, path, message, viewMode);
}

int COffline::Download(Widget parent, const VRX_DownloadFlags &flags)
{
  return CMotifDownload::Display(parent, flags);
}

void COffline::DownloadLSTOnExit(VRX_Database &db)
{
  CDatabaseLSTHooks hooks(TheDatabase(db));
  VRX_LSTFiles files(hooks);
  files.DownloadLSTOnExit(*VRX_OfflinePrefs::Get());
}

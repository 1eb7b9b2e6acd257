/* CDatabase: creation, file names, profiles, dialogs and progress. */
#include "CDatabase.h"

#include <new>
#include <unistd.h>

#include "CDatabaseHooks.h"
#include "CFile.h"
#include "CMotifProfile.h"
#include "CWindowCore.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_TextProfile.h"

CDatabaseProgress *CDatabase::sProgress = nullptr;

namespace {
// String-table ids of the off-line file names and the temporary suffix.
enum { kTZFileId = 4521, kParamFileId = 4522, kDataFileId = 4523, kIndexFileId = 4524, kTempSuffixId = 4831 };
enum { kProgressTitleId = 4824 };

CDatabaseHooks sDefaultHooks;
CDatabaseHooks *sHooks = nullptr;

VRX_String Loaded(U16 id)
{
  VRX_String s;
  s.Load(id);
  return s;
}

Widget Parent()
{
  return CWindowCore::GetCurrentShell();
}
}

CDatabase::CDatabase(const char *version, const char *client, VRX_Profile *profile)
    : VRX_Database(version, client, profile)
{
}

CDatabase::~CDatabase() = default;

CDatabase *CDatabase::Create(const char *version, const char *client, VRX_Profile *profile)
{
  CDatabase *db = new (std::nothrow) CDatabase(version, client, profile);
  if (!db)
    throw 1000;
  sDB = db;
  return db;
}

void CDatabase::SetHooks(CDatabaseHooks *hooks)
{
  sHooks = hooks;
}

CDatabaseHooks &CDatabase::GetHooks()
{
  return sHooks ? *sHooks : sDefaultHooks;
}

// ---- dialogs ----

int CDatabase::CheckCanGoOffline(int ask)
{
  return GetHooks().CheckCanGoOffline(*this, ask);
}

int CDatabase::StartDownload(const VRX_DownloadFlags &flags)
{
  return GetHooks().Download(Parent(), flags) == 1 ? 1 : 0;
}

void CDatabase::StartUpload()
{
  GetHooks().Upload(1, 0);
}

int CDatabase::ChooseOneAlias(VRX_String &alias, HLIST aliases, U16 &nodeId)
{
  return GetHooks().SelectNode(Parent(), aliases, alias, nodeId) == 1 ? 1 : 0;
}

int CDatabase::DisplayConflictDialog(OVIAPI_xInstanceId *instance, HLIST *lists, U32 a, U32 b)
{
  return GetHooks().ConflictFound(Parent(), sDB, instance, lists, a, b) == 1 ? 1 : 0;
}

int CDatabase::DisplayChangePasswordDialog(int modal)
{
  return GetHooks().ChangePassword(Parent(), modal) == 1 ? 1 : 0;
}

int CDatabase::DisplayReconcileDialog(VRX_String &a, VRX_String &b, VRX_String &c, VRX_String &d, U16 kind)
{
  return GetHooks().UploadReconcile(Parent(), a, b, c, d, kind) == 1 ? 1 : 0;
}

void CDatabase::DisplayUploadConflictDialog(OVIAPI_Event &event, OVIAPI_EventInstance &instance, HLIST &first,
                                            HLIST &second)
{
  GetHooks().UploadConflict(Parent(), event, instance, first, second);
}

int CDatabase::ReSignInUser(int mode)
{
  return GetHooks().ReSignIn(Parent(), mode, 0);
}

// ---- file names ----

VRX_String CDatabase::GetDataFile() { return Loaded(kDataFileId); }
VRX_String CDatabase::GetIndexFile() { return Loaded(kIndexFileId); }
VRX_String CDatabase::GetParamFile() { return Loaded(kParamFileId); }
VRX_String CDatabase::GetTZFile() { return Loaded(kTZFileId); }

namespace {
/* The off-line directory and the name, or the temporary directory, the
** name and ".tmp". */
VRX_String FullName(CDatabase &db, const VRX_String &name, int temporary)
{
  if (!temporary)
    return VRX_String(VRX_OfflinePrefs::Get()->OfflinePath) + name;
  return db.GetTempDirectory() + name + Loaded(kTempSuffixId);
}
}

VRX_String CDatabase::ReturnDataFileName(int temporary) { return FullName(*this, GetDataFile(), temporary); }
VRX_String CDatabase::ReturnIndexFileName(int temporary) { return FullName(*this, GetIndexFile(), temporary); }
VRX_String CDatabase::ReturnParamFileName(int temporary) { return FullName(*this, GetParamFile(), temporary); }
VRX_String CDatabase::ReturnTZFileName(int temporary) { return FullName(*this, GetTZFile(), temporary); }

int CDatabase::DoesDataFileExist() { return FileExists(ReturnDataFileName(0)); }
int CDatabase::DoesIndexFileExist() { return FileExists(ReturnIndexFileName(0)); }
int CDatabase::DoesParamFileExist() { return FileExists(ReturnParamFileName(0)); }
int CDatabase::DoesTZFileExist() { return FileExists(ReturnTZFileName(0)); }

VRX_String CDatabase::GetTempDirectory()
{
  VRX_String dir;
  CFile::GetTempDirectory(dir);
  return dir;
}

void CDatabase::FileDelete(const VRX_String &path)
{
  CFile::Remove(path);
}

int CDatabase::FileReadOnly(const VRX_String &path)
{
  return access(path.GetText(), W_OK) == 0 ? 0 : 1;
}

int CDatabase::FileExists(const VRX_String &path)
{
  return access(path.GetText(), F_OK) == 0 ? 1 : 0;
}

// ---- profiles ----

VRX_Profile *CDatabase::ReturnProfile(VRX_String &path)
{
  CMotifProfile *profile = new (std::nothrow) CMotifProfile(path.GetText());
  if (profile)
    profile->Create();
  return profile;
}

VRX_Profile *CDatabase::ReturnProfileWritable(VRX_String &path)
{
  return ReturnProfile(path);
}

VRX_Profile *CDatabase::ReturnTextProfile(VRX_String &path)
{
  CMotifTextProfile *profile = new (std::nothrow) CMotifTextProfile(path.GetText());
  if (profile)
    profile->Create();
  return profile;
}

VRX_Profile *CDatabase::ReturnTextProfileWritable(VRX_String &path)
{
  return ReturnTextProfile(path);
}

int CDatabase::SetFileTypeAndCreator(VRX_String, int)
{
  return 0;
}

// ---- progress and the event editor ----

OVI_STREAM_PROGRESS CDatabase::StartProgress()
{
  return &CDatabase::ProgressStatus;
}

U32 CDatabase::ProgressStatus(BaseAccess *, U32 what, U32 total, U32 done)
{
  switch (what) {
  case 1:
    if (!sProgress) {
      sProgress = GetHooks().NewProgress("Attachment Progress", Parent(), kProgressTitleId);
      if (sProgress)
        sProgress->StartDisplay();
    }
    break;
  case 3:
    if (sProgress && total != 0)
      sProgress->SetPourcent((U16)((unsigned long long)done * 100u / total));
    break;
  case 2:
    if (sProgress)
      sProgress->SetPourcent(100);
    break;
  default:
    break;
  }
  return 0;
}

void CDatabase::EndProgress(OVI_STREAM_PROGRESS)
{
  if (!sProgress)
    return;
  sProgress->StopDisplay();
  delete sProgress;
  sProgress = nullptr;
}

VRX_Event_Editor *CDatabase::NewEventEditor()
{
  return GetHooks().NewEventEditor();
}

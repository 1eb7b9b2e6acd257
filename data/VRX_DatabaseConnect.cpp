/* VRX_Database: connecting, choosing and opening a node, signing in and
** out, and the signed-in user's item and password. */
#include "VRX_Database.h"

#include <string.h>
#include <sys/stat.h>

#include "VRX_Error.h"
#include "VRX_Except.h"
#include "VRX_Profile.h"
#include "VRX_ServerProfile.h"
#include "VRX_SharedData.h"
#include "apiinfo.h"
#include "apiitem.h"
#include "apisession.h"
#include "lspage.h"
#include "morvane/list.h"
#include "vrxndx.h"

static const char kSection[] = "MVSCHED";
// The component whose version the local store gives for itself.
static const U32 kLocalStoreComponent = 21;
static const char kTimeZoneFile[] = "/users/ovisen/misc/timezone.ini";
static const ERRCODE kNoNodeChosen = 104964;
static const ERRCODE kSeveralNodes = 78410;

namespace {
/* The local store's caches, for the files opened from now on: large enough
** to hold the files whole (and a quarter more, for what is written while
** they are open), up to what the files of a download of some 30,000 events
** need (24 MB of data, 18 MB of index), never below the store's defaults;
** while the files grow (an import) the caches grow with them to the same
** most. */
const U32 kLocalPageCacheMaxKilobytes = LS_PAGE_CACHE_GROWTH;
const U32 kLocalNodeCacheMaxNodes = NDX_NODE_CACHE_GROWTH;

U32 FileKilobytes(const char *path)
{
  struct stat st;
  if (path == nullptr || stat(path, &st) != 0 || st.st_size <= 0) return 0;
  return (U32)(st.st_size / 1024);
}

U32 Between(U32 value, U32 least, U32 most)
{
  return value < least ? least : value > most ? most : value;
}

void SizeLocalStoreCaches(const char *dataFile, const char *indexFile)
{
  const U32 data = FileKilobytes(dataFile), index = FileKilobytes(indexFile);
  LsPageCacheSizeSet(Between(data + data / 4, LS_PAGE_CACHE_DEFAULT, kLocalPageCacheMaxKilobytes));
  const U32 nodes = index / (NDX_NODE_SIZE / 1024u);
  VRX_NdxNodeCacheMinSet(Between(nodes + nodes / 4, NDX_NODE_CACHE_DEFAULT, kLocalNodeCacheMaxNodes));
  LsPageCacheGrowthSet(kLocalPageCacheMaxKilobytes);
  VRX_NdxNodeCacheGrowthSet(kLocalNodeCacheMaxNodes);
}

/* The busy cursor of the database for one operation. */
struct Busy {
  VRX_Database &db;
  explicit Busy(VRX_Database &d) : db(d) { db.BeginBusy(); }
  void Next() { db.StepBusy(); }
  ~Busy() { db.EndBusy(); }
};
}

void VRX_Database::HostConnect(const VRX_String &host, VRX_String &nodeAlias, int openNode)
{
  Busy busy(*this);
  mNodeAlias = "";
  mHost = "";
  mOnline = 0;
  ERRCODE rc = ConnectToService(&mSession, 1, mProfile ? mProfile->GetPath() : nullptr, kSection, host.GetText());
  if (rc != MV_OK && mSession) {   // a half-made session would refuse the next connect
    ServiceDisconnect(&mSession);
    mSession = nullptr;
  }
  Check(100, rc);
  mState = 1;
  mHost = host;
  mOnline = 1;
  busy.Next();
  delete mServerProfile;
  mServerProfile = nullptr;
  delete mTimeZoneProfile;
  mTimeZoneProfile = nullptr;
  mServerProfile = new VRX_ServerProfile(OVI_SERVER_PROFILE, mSession);
  mTimeZoneProfile = new VRX_ServerProfile(kTimeZoneFile, mSession);
  if (openNode) ConnectToNode(nodeAlias);
  busy.Next();
  char version[OVI_VERSION_TEXT_MAX];
  version[0] = '\0';
  Check(105, OviVersionGet(mSession, 0, OVI_COMP_SERVERAPI, nullptr, nullptr, nullptr, nullptr, version));
  mServerVersion = version;
  mApiLevel = ApiLevelOf(version);
  if (ServerVersionIsAtLeast253())
    Check(106, ClientIdentifyToServer(mSession, 0, mClientText, mBuildVersion, ""));
  InitRemoteCallParams(*mServerProfile);
  LoadProfileParams(*mServerProfile);
  GetServerFeatures();
  rc = CurrentVersionAtLeastExt(mSession, 0, OVI_COMP_SERVERAPI, "A.02.53");
  if (rc == MV_OK)
    mServerAtLeast253 = 1;
  else if (rc == API_E_OLDSERVER)
    mServerAtLeast253 = 0;
  else
    Fail(107, rc);
}

void VRX_Database::HostConnectLocal(const VRX_String &dataFile, const VRX_String &indexFile)
{
  Busy busy(*this);
  mNodeAlias = "";
  mHost = "";
  mOnline = 0;
  SizeLocalStoreCaches(dataFile.GetText(), indexFile.GetText());
  Check(100, ConnectToLst(&mSession, 0, mProfile ? mProfile->GetPath() : nullptr, kSection,
                          dataFile.GetText(), indexFile.GetText()));
  mState = 1;
  // Off line the local store's version stands for the server's: the version
  // checks answer for the store's records.
  char version[OVI_VERSION_TEXT_MAX];
  version[0] = '\0';
  Check(105, OviVersionGet(mSession, 0, kLocalStoreComponent, nullptr, nullptr, nullptr, nullptr, version));
  mServerVersion = version;
}

void VRX_Database::ConnectToNode(VRX_String &nodeAlias)
{
  if (mState != 1) return;
  Busy busy(*this);
  U32 openNeeded = 0;
  if (mOnline) ServerProfileNeedBaseOpen(mSession, 0, &openNeeded);
  if (nodeAlias.GetSize() > 0) {
    U16 id = 0;
    if (StrToNodeId(nodeAlias.GetText(), &id) != MV_OK || id == 0) {
      if (openNeeded) Fail(50, OVI_E_NOTOWNERNODE);
      if (!GetNodeIdFromAliasList(nodeAlias, id)) {
        if (nodeAlias[0] != '*') HandleError(eInvalidNodeAlias);
        if (!GetUserSelectedNodeAlias(nodeAlias, id)) Fail(60, kNoNodeChosen);
      }
    }
    mNodeId = id;
    for (;;) {
      busy.Next();
      ERRCODE rc = BaseOpen(mSession, 1, &mNodeId);
      if (rc == MV_OK) break;
      if (rc != OVI_E_NOTOWNERNODE) Fail(104, rc);
      if (!GetUserSelectedNodeAlias(nodeAlias, mNodeId)) Fail(980903002, kNoNodeChosen);
    }
  } else {
    ERRCODE rc = OpenNodeZero();
    if (rc != MV_OK && rc != kSeveralNodes && rc != OVI_E_NOTOWNERNODE) Fail(101, rc);
    if (rc != MV_OK) {
      if (openNeeded) Fail(102, rc);
      if (OpenDefaultNodeId() != MV_OK) {
        HandleError(eMultipleNodes);
        Check(103, OpenNodeAlias(nodeAlias));
      }
    }
  }
  mState = 2;
  mNodeAlias = nodeAlias;
}

ERRCODE VRX_Database::OpenNodeZero()
{
  U16 id = 0;
  ERRCODE rc = BaseOpen(mSession, 1, &id);
  if (VRX_Error::IsConnectError(rc)) Fail(460, rc);
  if (rc == MV_OK) mNodeId = id;
  return rc;
}

ERRCODE VRX_Database::OpenDefaultNodeId()
{
  char text[32];
  text[0] = '\0';
  if (mServerProfile) {
    const char *saved = mServerProfile->mSection;
    mServerProfile->mSection = "CLIENTLOGIN";
    mServerProfile->GetStr("defaultloginnodeid", text, sizeof text, "");
    mServerProfile->mSection = saved;
  }
  U16 id = 0;
  ERRCODE rc = StrToNodeId(text, &id);
  if (rc != MV_OK) return rc;
  rc = BaseOpen(mSession, 1, &id);
  if (VRX_Error::IsConnectError(rc)) Fail(470, rc);
  if (rc == MV_OK) mNodeId = id;
  return rc;
}

ERRCODE VRX_Database::OpenNodeAlias(VRX_String &alias)
{
  U16 id = 0;
  if (!GetUserSelectedNodeAlias(alias, id)) Fail(480, kNoNodeChosen);
  ERRCODE rc = BaseOpen(mSession, 1, &id);
  if (VRX_Error::IsConnectError(rc)) Fail(481, rc);
  if (rc == MV_OK) mNodeId = id;
  return rc;
}

static const char *ServerProfilePath(VRX_ProfileBase *p) { return p ? p->GetPath() : OVI_SERVER_PROFILE; }

int VRX_Database::GetUserSelectedNodeAlias(VRX_String &alias, U16 &nodeId)
{
  HLIST list = nullptr;
  Check(490, ServerAliasesListGet(mSession, 0, ServerProfilePath(mServerProfile), &list));
  int chosen = 0;
  try {
    chosen = ChooseOneAlias(alias, list, nodeId);
  } catch (...) {
    MV_ListDestroy(&list);
    throw;
  }
  MV_ListDestroy(&list);
  return chosen;
}

int VRX_Database::GetNodeIdFromAliasList(const VRX_String &alias, U16 &nodeId)
{
  HLIST list = nullptr;
  Check(500, ServerAliasesListGet(mSession, 0, ServerProfilePath(mServerProfile), &list));
  char key[OVI_ALIAS_SIZE];
  memset(key, 0, sizeof key);
  strncpy(key, alias.GetText(), sizeof key - 1);
  U16 id = 0;
  ERRCODE rc = MV_ListGet(list, key, &id);
  MV_ListDestroy(&list);
  if (rc == MV_LIST_ENOT_FOUND) return 0;
  Check(501, rc);
  nodeId = id;
  return 1;
}

U32 VRX_Database::CountNodeAliases(U16 nodeId)
{
  HLIST list = nullptr;
  Check(450, AliasesForNodeIdGet(mSession, 0, ServerProfilePath(mServerProfile), nodeId, &list));
  U32 count = 0;
  ERRCODE rc = MV_ListGetElemNum(list, &count);
  MV_ListDestroy(&list);
  Check(451, rc);
  return count;
}

void VRX_Database::Login(const OVIAPI_xItemId &user, const VRX_String &password)
{
  Busy busy(*this);
  Check(300, SchedBaseOpenForItem(mSession, &user, password.GetText(), 1));
  ForgetPassword();
  mPassword = password;
  mCurrentItemId = user;
  busy.Next();
  Check(305, mSharedData->RefreshItems());   // records of an earlier session go
  mSharedData->FlushSecurityCache();         // and the rights they were read with
  GetItemById(user, mCurrentItem);
  mState = 3;
  mSignIns++;
  mSyncConnected = 0;
  // The holiday right needs the server's version, which only a server has.
  mCanEditHolidays = mOnline ? (U32)CanEditHolidays(mCurrentItemId) : 0;
  Check(306, mSharedData->SetViewingContext(&mCurrentItemId, VRD_WORK_AS_SELF, 0));
}

void VRX_Database::HostDisconnect()
{
  ForgetPassword();   // also when closing fails below
  mServerVersion = "";
  mApiLevel = 0;
  if (mState >= 2) {
    // Back to the user's own agenda; a failure here must not keep the
    // session open, so it is only shown. It is shown while the state still
    // tells the session was signed in: a lost server ends that session.
    ERRCODE rc = mSharedData->SetViewingContext(&mCurrentItemId, VRD_WORK_AS_SELF, 0);
    if (rc != MV_OK) VRX_Except::UnexpectedServiceError("VRX_Database", 203, rc);
    mState = 2;
    Check(200, BaseClose(mSession, 0, 0));
    mNodeAlias = "";
    mState = 1;
  }
  delete mTimeZoneProfile;
  mTimeZoneProfile = nullptr;
  delete mServerProfile;
  mServerProfile = nullptr;
  if (mState == 1) {
    if (mABShared) {   // the address books shared this session
      mABSession = nullptr;
      mABState = 0;
      mABShared = 0;
    }
    if (mOnline)
      Check(201, ServiceDisconnect(&mSession));
    else
      Check(202, DisconnectFromLst(&mSession));
    mSession = nullptr;
    mHost = "";
    mState = 0;
  }
}

void VRX_Database::DropLostSession()
{
  try {
    HostDisconnectAB();
  } catch (int) {
    // the books' store is local: it closes, or its handle is given up below
  }
  ForgetPassword();
  mServerVersion = "";
  mApiLevel = 0;
  // Each step goes on whatever the one before answered: the connection is dead.
  if (mState >= 2) BaseClose(mSession, 0, 0);
  mNodeAlias = "";
  delete mTimeZoneProfile;
  mTimeZoneProfile = nullptr;
  delete mServerProfile;
  mServerProfile = nullptr;
  if (mState >= 1 && mSession) {
    if (mOnline)
      ServiceDisconnect(&mSession);
    else
      DisconnectFromLst(&mSession);
  }
  if (mABShared) mABSession = nullptr, mABState = 0, mABShared = 0;
  mSession = nullptr;
  mHost = "";
  mState = 0;
  // The item cache views the user's own agenda as himself again, as after a
  // sign-out; without a session no designate work is cancelled on the server.
  if (mSharedData) mSharedData->SetViewingContext(&mCurrentItemId, VRD_WORK_AS_SELF, 0);
}

int VRX_Database::IsPasswordRequired(const OVIAPI_xItemId &user)
{
  U8 required = 0;
  Check(502, ItemPassWordRequired(mSession, 0, &user, &required));
  return required > 0;
}

void VRX_Database::ItemPassWordSetNotRequired(const OVIAPI_xItemId &user, VRX_String &password)
{
  Check(503, ::ItemPassWordSetNotRequired(mSession, 0, &user, password.GetText()));
  ForgetPassword();
}

void VRX_Database::ItemPassWordChange(const OVIAPI_xItemId &user, VRX_String &oldPassword,
                                      VRX_String &newPassword)
{
  Check(504, ::ItemPassWordChange(mSession, 0, &user, oldPassword.GetText(), newPassword.GetText()));
  if (!ItemIdxEqual(&user, &mCurrentItemId)) return;
  GetItemById(mCurrentItemId, mCurrentItem);
  ForgetPassword();
  mPassword = newPassword;
  mCurrentItem.PassWordRequired = newPassword.GetSize() > 0 ? 1 : 0;
  Check(506, mSharedData->UpdateItemCache(mCurrentItem));   // the cached copy says the same
}

void VRX_Database::ChangeCurrentItem(const OVIAPI_Item &item)
{
  OVIAPI_Item copy = item;
  memset(copy.PassWord, 0, sizeof copy.PassWord);   // the password is changed by its own call only
  Check(505, ItemUpdateById(mSession, &copy));
  Check(506, mSharedData->UpdateItemCache(copy));
  mCurrentItem = copy;
}

/* VRX_Database: fields and lifetime, server limits, version tests, the
** foundation's database link and the simple wrappers. */
#include "VRX_Database.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <new>

#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_LocalOrRemote.h"
#include "VRX_Profile.h"
#include "VRX_SharedData.h"
#include "VRX_TimeZones.h"
#include "apidir.h"
#include "apisession.h"
#include "apiitem.h"
#include "apistamp.h"
#include "apitz.h"
#include "oviapi2.h"
#include "vcard.h"

static const char kModule[] = "VRX_Database";

VRX_Database *VRX_Database::sDB = nullptr;

VRX_AutoSet::~VRX_AutoSet()
{
  if (mSetId != 0 && mSession) ::SetDeleteById(mSession, 0, mSetId);
}

VRX_AutoSet &VRX_AutoSet::operator=(U32 setId)
{
  if (mSetId != 0 && mSetId != setId && mSession) ::SetDeleteById(mSession, 0, mSetId);
  mSetId = setId;
  return *this;
}

VRX_Database::VRX_Database(const char *buildVersion, const char *clientText, VRX_Profile *profile)
    : mMaxRecur(60), mMaxMailDistr(30), mMaxRemLeadTime(21), mMaxSearchResult(100),
      mResourceConflicts(1), mMinCharSearch(0), mAutoControl(15), mMailEnabled(1), mPubGroups(1),
      mMaxWinOpen(7), mAllowAttachments(0), mMaxAttachmentSize(0xFFFFFFFFu), mGroupViewMax(100),
      mSetTimeZone(0), mPasswordAgeLimited(0), mMaxPasswordAge(0xFFFFFFFFu), mPageForward(0),
      mPageBackward(0), mMinRefresh(20), mLockUsers(1200), mRefreshDiv(60), mABPageSize(10000),
      mMaxPersABEntries(2000), mMaxPublicABEntries(100000), mAgendaView(0), mUserIdLookup(0),
      mState(0), mSession(nullptr), mSyncSession(nullptr), mABState(0), mABSession(nullptr),
      mABShared(0), mServerAtLeast253(0), mNodeId(0), mCurrentItemId{0, 0}, mProfile(profile),
      mServerProfile(nullptr), mTimeZoneProfile(nullptr), mBuildVersion(buildVersion),
      mClientText(clientText), mOnline(0), mTimeZones(nullptr), mRemoteNodes(nullptr), mSharedData(nullptr),
      mGlobalRefreshOff(0), mPopupRemindersOff(0), mSyncConnected(0), mCanEditHolidays(0),
      mVCardContext(nullptr)
{
  memset(&mCurrentItem, 0, sizeof mCurrentItem);
  mMinRefresh = (U16)(mLockUsers / mRefreshDiv >= mAutoControl ? mLockUsers / mRefreshDiv : mAutoControl);
  sDB = this;
  VRX_SetDatabaseLink(this);
  // The address-book calls of the cache reach the address-book session,
  // which is the calendar's own when the two share a store.
  mSharedData = new (std::nothrow) VRX_SharedData(*this, mSession, mABSession);
  ERRCODE rc = mSharedData ? mSharedData->Initialize() : MV_OK;
  if (!mSharedData || rc != MV_OK) {
    // The destructor does not run for an object whose constructor throws.
    delete mSharedData;
    mSharedData = nullptr;
    if (VRX_GetDatabaseLink() == this) VRX_SetDatabaseLink(nullptr);
    if (sDB == this) sDB = nullptr;
    if (rc == MV_OK) throw 1000;
    Fail(10, rc);
  }
}

VRX_Database::~VRX_Database()
{
  delete mSharedData;
  mSharedData = nullptr;
  delete mTimeZones;
  delete mRemoteNodes;
  if (mVCardContext) VCARD_destroyContext(&mVCardContext);
  // Sessions still open are closed without a word: nothing can be reported now.
  if (mABSession && !mABShared) DisconnectFromLst(&mABSession);
  if (mSession) {
    if (mOnline)
      ServiceDisconnect(&mSession);
    else
      DisconnectFromLst(&mSession);
  }
  ForgetPassword();
  mABPassword = "";
  delete mServerProfile;
  delete mTimeZoneProfile;
  if (VRX_GetDatabaseLink() == this) VRX_SetDatabaseLink(nullptr);
  if (sDB == this) sDB = nullptr;
}

void VRX_Database::Destroy()
{
  VRX_Database *db = sDB;
  if (!db) return;
  delete db->mTimeZones;
  db->mTimeZones = nullptr;
  delete db->mRemoteNodes;
  db->mRemoteNodes = nullptr;
  try {
    db->HostDisconnect();
  } catch (long) {
  } catch (int) {
  }
  try {
    db->HostDisconnectAB();
  } catch (long) {
  } catch (int) {
  }
  delete db->mSharedData;
  db->mSharedData = nullptr;
  delete db;
}

void VRX_Database::Fail(long label, ERRCODE code) const
{
  VRX_Except::ThrowServiceError(kModule, label, code);
}

void VRX_Database::ForgetPassword()
{
  // Overwrite the bytes before the string lets its buffer go.
  if (mPassword.GetSize() > 0) memset(const_cast<char *>(mPassword.GetText()), 0, mPassword.GetSize());
  mPassword = "";
  mABSuspended = false;   // the books' kept sign-in goes with the calendar's
  mABCheckedHash.clear();
}

void VRX_Database::GetLoginPassword(char *buffer)
{
  buffer[0] = '\0';
  strcpy(buffer, mPassword.GetText());
}

void VRX_Database::GetHostAndNodeAlias(VRX_String &host, VRX_String &alias) const
{
  host = mHost;
  alias = mNodeAlias;
}

void VRX_Database::EnableGlobalRefresh(int enable)
{
  if (enable) {
    if (mGlobalRefreshOff > 0) mGlobalRefreshOff--;
  } else {
    mGlobalRefreshOff++;
  }
}

void VRX_Database::EnablePopupReminders(int enable)
{
  if (enable) {
    if (mPopupRemindersOff > 0) mPopupRemindersOff--;
  } else {
    mPopupRemindersOff++;
  }
}

int VRX_Database::IsRemoteUser(const OVIAPI_xItemId &item) const
{
  if (item.NodeId == mNodeId || !mOnline || IsForeignNodeId(item.NodeId)) return 0;
  return 1;
}

// ---- server limits ----

void VRX_Database::LoadProfileParams(VRX_ProfileBase &p)
{
  const char *saved = p.mSection;
  p.mSection = "LIMITS";
  auto u32 = [&](const char *key, U32 def, U32 forZero) {
    U32 v = p.GetU32(key, def);
    return v == 0 ? forZero : v;
  };
  auto flag = [&](const char *key, MVBOOL def) { return (U32)(p.GetBOOL(key, def) ? 1 : 0); };
  mMaxRecur = u32("maxrecur", 60, 60);
  mMaxMailDistr = u32("maxmaildistr", 30, 30);
  mMaxRemLeadTime = u32("maxremleadtime", kDefaultMaxRemLeadTimeDays, kDefaultMaxRemLeadTimeDays);
  mMaxSearchResult = u32("maxsearchresult", 100, 0);
  mResourceConflicts = flag("resourceconflicts", 1);
  mMinCharSearch = u32("mincharsearch", 0, 0);
  mAutoControl = u32("autocontrol", 15, 0);
  mMailEnabled = mOnline ? flag("mail", 1) : 0;
  mPubGroups = flag("pubgroups", 1);
  mMaxWinOpen = u32("maxwinopen", 7, 7);
  mAllowAttachments = flag("allowattachments", 0);
  mMaxAttachmentSize = u32("maxattachmentsize", 0xFFFFFFFFu, 0xFFFFFFFFu);
  mSetTimeZone = flag("settimezone", 0);
  mMaxPasswordAge = u32("maxpasswordage", 0xFFFFFFFFu, 0);
  mGroupViewMax = u32("groupviewmax", 100, 0);
  mPageForward = flag("page-forward", GetForwardSearchProfileDefault());
  mPageBackward = flag("page-backward", GetBackwardSearchProfileDefault());
  mMaxPersABEntries = u32("maxpersabentries", 2000, 0);
  mMaxPublicABEntries = u32("maxpublicabentries", 100000, 0);
  U32 div = p.GetU32("refreshdiv", 60);
  mRefreshDiv = (U16)div == 0 ? 1 : (U16)div;
  mAgendaView = p.GetU16("agendaview", 0);

  p.mSection = "LCK";
  mLockUsers = p.GetU16("lck_users", 1200);
  U32 perDiv = mLockUsers / mRefreshDiv;
  mMinRefresh = (U16)(perDiv >= mAutoControl ? perDiv : mAutoControl);
  if (mMaxPasswordAge < 0xFFFFFFFFu) {
    mPasswordAgeLimited = 1;
    // days to minutes; an age too long for the minutes stays the longest one
    mMaxPasswordAge = mMaxPasswordAge > 0xFFFFFFFEu / 1440u ? 0xFFFFFFFEu : mMaxPasswordAge * 1440u;
  } else {
    mPasswordAgeLimited = 0;
  }
  char foreign[150];
  p.GetStr("foreign", foreign, sizeof foreign, "");
  mForeign = foreign;
  p.mSection = saved;
}

void VRX_Database::InitRemoteCallParams(VRX_ProfileBase &p)
{
  const char *saved = p.mSection;
  p.mSection = "LIMITS";
  SetRemoteNumTries(p.GetS32("remotemaxretry", 5));
  SetRemoteSleepTime(p.GetS32("remotewait", 2));
  p.mSection = saved;
}

// ---- versions ----

ERRCODE VRX_Database::VersionSplit(const char *text, U32 &letter, U32 &major, U32 &minor)
{
  size_t n = strnlen(text, 138);
  auto at = [&](size_t i) { return i < n ? text[i] : '\0'; };
  if (at(1) != '.' || at(4) != '.') return 87044;
  if (n >= 138) return 87045;
  if (!isalpha((unsigned char)at(0))) return 87043;
  if (!isdigit((unsigned char)at(2)) || !isdigit((unsigned char)at(3))) return 87042;
  if (!isdigit((unsigned char)at(5)) || !isdigit((unsigned char)at(6))) return 87041;
  letter = (U32)(toupper((unsigned char)at(0)) - 'A');
  major = (U32)((at(2) - '0') * 10 + (at(3) - '0'));
  minor = (U32)((at(5) - '0') * 10 + (at(6) - '0'));
  return MV_OK;
}

U32 VRX_Database::ApiLevelOf(const char *version)
{
  U32 letter = 0, major = 0, minor = 0;
  if (version == nullptr || VersionSplit(version, letter, major, minor) != MV_OK) return 0;
  if (letter > 0 || major > 2 || (major == 2 && minor >= 53)) return 3;
  return major == 2 ? 2 : 1;
}

int VRX_Database::ServerVersionCompare(const char *version)
{
  U32 l1, j1, n1, l2, j2, n2;
  Check(510, VersionSplit(version, l1, j1, n1));
  Check(510, VersionSplit(mServerVersion.GetText(), l2, j2, n2));
  if (l2 != l1) return l2 < l1 ? -1 : 1;
  if (j2 != j1) return j2 < j1 ? -1 : 1;
  if (n2 != n1) return n2 < n1 ? -1 : 1;
  return 0;
}

void VRX_Database::GetServerFeatures()
{
  mUserIdLookup = (mSession && !mSession->UseLst && ServerVersionIsAtLeast290()) ? 1 : 0;
}

void VRX_Database::GetXItemIdFromUserID(U32, VRX_String &name, OVIAPI_xItemId &result)
{
  result.ItemId = 0;
  result.NodeId = 0;
  if (!mUserIdLookup) Fail(980831002, OVI_E_NOTSUPPORTED);
  char *copy = (char *)malloc(name.GetSize() + 1);
  if (!copy) Fail(980831001, API_E_NOMEM);
  memcpy(copy, name.GetText(), name.GetSize() + 1);
  ERRCODE rc = xItemIdGetByUserId(mSession, 0, copy, &result);
  free(copy);
  Check(980831001, rc);
}

// ---- the foundation's database link ----

U32 VRX_Database::GetHostUTCTimeInSeconds() const
{
  if (!mSession) {   // not connected: this machine's clock
    const time_t k1991 = 662688000;   // 1 January 1991 00:00 UTC
    time_t t = time(nullptr);
    return t > k1991 ? (U32)(t - k1991) : 0;
  }
  U32 now = 0;
  Check(580, TimeStampGetCurrent(mSession, 0, &now));
  return now;
}

void VRX_Database::CreateTimeZoneRules(const char *zone, mv_tzrules **rules)
{
  *rules = nullptr;
  mv_tzrules *made = nullptr;
  ERRCODE rc;
  if (mState < 3 || mOnline) {
    made = (mv_tzrules *)calloc(1, sizeof *made);
    if (!made) throw 1000;
    rc = TimeZoneRulesGet(mSession, 0, &made->list, zone);
  } else {
    char name[20];
    strncpy(name, zone, sizeof name - 1);
    name[sizeof name - 1] = '\0';
    rc = mTimeZoneProfile ? MV_TZRulesCreate(&made, mTimeZoneProfile->GetPath(), name) : API_E_LOCALFILE;
  }
  if (rc != MV_OK) {
    if (made) MV_TZRulesDestroy(&made);
    HandleError(eNoTimeZoneTable);
    Fail(570, 104964);
  }
  char found[64], country[64];
  rc = MV_TZFind(made, zone, found, sizeof found, country, sizeof country);
  if (rc != MV_OK) {
    MV_TZRulesDestroy(&made);
    if (rc == 87824) {
      HandleError(eNoDefaultTimeZone);
      Fail(571, 104964);
    }
    Fail(572, rc);
  }
  *rules = made;
}

VRX_ProfileBase &VRX_Database::GetTimeZoneProfile()
{
  if (!mTimeZoneProfile) Fail(560, OVI_E_NOBASE);
  return *mTimeZoneProfile;
}

void VRX_Database::StoreUserTimeZone(U8 index)
{
  OVIAPI_Item item = mCurrentItem;
  item.TimeZone = index;
  ChangeCurrentItem(item);
}

// ---- simple wrappers ----

int VRX_Database::IsItemRemote(const OVIAPI_xItemId &id)
{
  U8 flag = 0;
  Check(315, ItemIdxIsRemote(mSession, &id, &flag));
  return flag;
}

int VRX_Database::IsItemForeign(const OVIAPI_xItemId &id)
{
  U8 flag = 0;
  Check(316, ItemIdxIsForeign(mSession, &id, &flag));
  return flag;
}

int VRX_Database::DoesItemExist(const OVIAPI_xItemId &id)
{
  OVIAPI_Item item;
  ERRCODE rc = ItemGetById(mSession, &id, &item);
  if (rc == OVI_E_NOITEM) return 0;
  Check(325, rc);
  return 1;
}

void VRX_Database::GetItemById(const OVIAPI_xItemId &id, OVIAPI_Item &item)
{
  Check(320, mSharedData->GetItemById(id, item));
  memset(item.PassWord, 0, sizeof item.PassWord);   // never handed out
}

void VRX_Database::FormatItemName(const OVIAPI_Item &item, char *buffer, U16 size)
{
  Check(530, ItemNameFormatFromItemRec(mSession, &item, buffer, size, 0));
}

U16 VRX_Database::GetCurrentNodeId()
{
  U16 node = 0;
  Check(550, NodeIdGetCurrent(mSession, &node));
  return node;
}

void VRX_Database::SetDeleteById(U32 setId, U32 flags)
{
  Check(316, ::SetDeleteById(mSession, flags, setId));
}

OVIAPI_xItemId VRX_Database::GetCurrentItemIdx()
{
  OVIAPI_xItemId id = {0, 0};
  Check(501, ItemIdxGetCurrent(mSession, &id));
  return id;
}

OVIAPI_xItemId VRX_Database::GetSysopIdx()
{
  OVIAPI_xItemId id = {0, 0};
  Check(495, ItemIdxGetSysop(mSession, &id));
  return id;
}

int VRX_Database::CheckPasswordAge()
{
  if (!mPasswordAgeLimited) return 1;
  U32 today = GetTodayStartTime();
  U32 stored = 0;
  if (mProfile) {
    VRX_ProfileBase &p = *mProfile;
    const char *saved = p.mSection;
    p.mSection = "MVSCHED";
    stored = p.GetU32("PasswordAge", 0);
    if (stored == 0) {
      stored = today;
      mProfile->PutU32("PasswordAge", stored);
    }
    p.mSection = saved;
  } else {
    stored = today;
  }
  if ((unsigned long long)today <= (unsigned long long)stored + mMaxPasswordAge) return 1;
  WarnUser((U16)22441);
  return DisplayChangePasswordDialog(1);
}

/* The item cache: viewing context, designate work and the rights tests in
** the viewed agenda. */
#include "VRX_SharedData.h"

#include <string.h>

#include "VRX_Except.h"
#include "apiitem.h"
#include "apirights.h"
#include "oviapi2.h"

namespace {
const char kModule[] = "VRX_SharedData";
}

ERRCODE VRX_SharedData::SetViewingContext(const OVIAPI_xItemId *item, U32 workMode, U32 viewType)
{
  if (mFocused) {
    ERRCODE rc = FocusOnViewEnd();
    if (rc != MV_OK)
      return rc;
  }
  mWorkMode = workMode;
  mViewType = viewType;
  mViewedItem = item ? *item : ItemIdxGetNull();
  mContextSet = 1;
  return MV_ListDeleteAll(mViewedItems);
}

ERRCODE VRX_SharedData::SetViewingContext(HLIST items, const OVIAPI_xItemId *item, U32 workMode, U32 viewType)
{
  ERRCODE rc = SetViewingContext(item, workMode, viewType);
  if (rc != MV_OK)
    return rc;
  mContextSet = 0;
  rc = MV_ListDeleteAll(mViewedItems);
  if (rc == MV_OK && items)
    rc = MV_ListMerge(mViewedItems, items);
  if (rc != MV_OK)
    return Fail(5030, rc);
  mContextSet = 1;
  return MV_OK;
}

ERRCODE VRX_SharedData::GetViewingContext(OVIAPI_xItemId *item, U32 *workMode, U32 *viewType)
{
  if (!mContextSet)
    VRX_Except::UnexpectedError(kModule, 5060);
  if (item)
    *item = mViewedItem;
  if (workMode)
    *workMode = mWorkMode;
  if (viewType)
    *viewType = mViewType;
  return MV_OK;
}

ERRCODE VRX_SharedData::GetViewingContext(HLIST *items, OVIAPI_xItemId *item, U32 *workMode, U32 *viewType)
{
  if (!mContextSet)
    VRX_Except::UnexpectedError(kModule, 5080);
  *items = nullptr;
  if (mViewType == VRD_VIEW_MULTIPLE_AGENDAS) {
    ERRCODE rc = MV_ListCopy(items, mViewedItems);
    if (rc != MV_OK) {
      if (*items)
        MV_ListDestroy(items);
      return Fail(5085, rc);
    }
  }
  if (item)
    *item = mViewedItem;
  if (workMode)
    *workMode = mWorkMode;
  if (viewType)
    *viewType = mViewType;
  return MV_OK;
}

ERRCODE VRX_SharedData::GetViewingContext(HLIST *items, U32 *workMode, U32 *viewType)
{
  if (!mContextSet)
    VRX_Except::UnexpectedError(kModule, 5070);
  *items = nullptr;
  ERRCODE rc = MV_ListCopy(items, mViewedItems);
  if (rc != MV_OK) {
    if (*items)
      MV_ListDestroy(items);
    return Fail(5075, rc);
  }
  if (workMode)
    *workMode = mWorkMode;
  if (viewType)
    *viewType = mViewType;
  return MV_OK;
}

ERRCODE VRX_SharedData::FocusOnView(const OVIAPI_xItemId *item, U32 workMode, U32 viewType)
{
  if (!mSession)
    return MV_OK;
  ERRCODE rc = SetViewingContext(item, workMode, viewType);
  if (rc == MV_OK && workMode == VRD_WORK_AS_DESIGNATE)
    rc = WorkAsDesignate(mSession, 0, &mViewedItem);
  if (rc != MV_OK)
    return Fail(5090, rc);
  mFocused = 1;
  return MV_OK;
}

ERRCODE VRX_SharedData::FocusOnView(HLIST items, const OVIAPI_xItemId *item, U32 workMode, U32 viewType)
{
  if (!mSession)
    return MV_OK;
  ERRCODE rc = SetViewingContext(items, item, workMode, viewType);
  if (rc == MV_OK && workMode == VRD_WORK_AS_DESIGNATE)
    rc = WorkAsDesignate(mSession, 0, &mViewedItem);
  if (rc != MV_OK)
    return Fail(5095, rc);
  mFocused = 1;
  return MV_OK;
}

ERRCODE VRX_SharedData::FocusOnViewEnd()
{
  if (mWorkMode == VRD_WORK_AS_DESIGNATE && mSession) {
    ERRCODE rc = WorkAsDesignateCancel(mSession);
    if (rc != MV_OK)
      return Fail(5100, rc);
  }
  mFocused = 0;
  mContextSet = 0;
  return MV_OK;
}

bool VRX_SharedData::IsViewingMultipleAgendas()
{
  U32 n = 0;
  ERRCODE rc = MV_ListGetElemNum(mViewedItems, &n);
  if (rc != MV_OK) {
    Fail(5035, rc);
    return false;
  }
  return n >= 2;
}

ERRCODE VRX_SharedData::GetCurrentWorkingxItemId(OVIAPI_xItemId *item, U32 *workMode)
{
  if (workMode)
    *workMode = mWorkMode;
  if (mWorkMode == VRD_WORK_AS_DESIGNATE) {
    *item = mViewedItem;
    return MV_OK;
  }
  ERRCODE rc = ItemIdxGetCurrent(mSession, item);
  return rc == MV_OK ? rc : Fail(5105, rc);
}

ERRCODE VRX_SharedData::GetCurrentLoginxItemId(OVIAPI_xItemId *item)
{
  ERRCODE rc = ItemIdxGetCurrent(mSession, item);
  return rc == MV_OK ? rc : Fail(5110, rc);
}

int VRX_SharedData::SaveSetContext(const OVIAPI_xItemId *item, U32 workMode, U32 viewType, VRX_ContextInfo *saved)
{
  if (!mContextSet)
    return 1;
  if (saved->mViewedItems)
    MV_ListDestroy(&saved->mViewedItems);
  if (GetViewingContext(&saved->mViewedItems, &saved->mViewedItem, &saved->mWorkMode, &saved->mViewType) != MV_OK) {
    VRX_Except::UnexpectedError(kModule, 5010);
    return 1;
  }
  const OVIAPI_xItemId wanted = item ? *item : ItemIdxGetNull();
  if (ItemIdxEqual(&wanted, &saved->mViewedItem) && workMode == saved->mWorkMode && viewType == saved->mViewType)
    return 1;
  if (FocusOnView(item, workMode, viewType) != MV_OK)
    VRX_Except::UnexpectedError(kModule, 5015);
  return 0;
}

int VRX_SharedData::SaveSetContext(HLIST items, const OVIAPI_xItemId *item, U32 workMode, U32 viewType,
                                   VRX_ContextInfo *saved)
{
  if (!mContextSet)
    return 1;
  if (saved->mViewedItems)
    MV_ListDestroy(&saved->mViewedItems);
  if (GetViewingContext(&saved->mViewedItems, &saved->mViewedItem, &saved->mWorkMode, &saved->mViewType) != MV_OK) {
    VRX_Except::UnexpectedError(kModule, 5000);
    return 1;
  }
  // The viewed-items lists are not compared.
  const OVIAPI_xItemId wanted = item ? *item : ItemIdxGetNull();
  if (ItemIdxEqual(&wanted, &saved->mViewedItem) && workMode == saved->mWorkMode && viewType == saved->mViewType)
    return 1;
  if (FocusOnView(items, item, workMode, viewType) != MV_OK)
    VRX_Except::UnexpectedError(kModule, 5005);
  return 0;
}

ERRCODE VRX_SharedData::RestoreContext(VRX_ContextInfo *saved) noexcept
{
  // The guards restore from their destructors, where a throw ends the
  // program. A failed switch back (designate work ended or begun on a lost
  // connection) was told before it was thrown; it stops here.
  try {
    ERRCODE rc;
    if (saved->mViewedItems) {
      rc = FocusOnView(saved->mViewedItems, &saved->mViewedItem, saved->mWorkMode, saved->mViewType);
      if (rc != MV_OK)
        VRX_Except::UnexpectedError(kModule, 5020);
    } else {
      rc = FocusOnView(&saved->mViewedItem, saved->mWorkMode, saved->mViewType);
      if (rc != MV_OK)
        VRX_Except::UnexpectedError(kModule, 5025);
    }
    return rc;
  } catch (int thrown) {
    if (!VRX_Except::IsServiceException(thrown)) {
      try {
        VRX_Except::UnexpectedException(kModule, 5026, thrown);
      } catch (int) {
        // nothing more to tell
      }
    }
    return VRX_Except::GetError(thrown);
  }
}

// ---- rights ----

ERRCODE VRX_SharedData::ViewedItemRecord(U32 type, OVIAPI_ItemSecurity &record)
{
  OVIAPI_xItemId user;
  ERRCODE rc = ItemIdxGetCurrent(mSession, &user);
  if (rc != MV_OK)
    return rc;
  OVIAPI_SecurityKey key;
  memset(&key, 0, sizeof key);
  key.xGrantor = mViewedItem;
  key.xGrantee = user;
  key.Type = type;
  // The cache falls back to the grantor's default record itself.
  return LookupSecurity(key, record);
}

bool VRX_SharedData::CanBook()
{
  if (!mContextSet)
    return false;
  OVIAPI_xItemId user;
  ERRCODE rc = ItemIdxGetCurrent(mSession, &user);
  if (rc != MV_OK) {
    Fail(5040, rc);
    return false;
  }
  if (ItemIdxEqual(&mViewedItem, &user) || mWorkMode == VRD_WORK_AS_DESIGNATE)
    return true;
  OVIAPI_ItemSecurity record;
  if (ViewedItemRecord(6, record) != MV_OK)
    return false;
  return (record.Field1 & 1) == 0;
}

/* 1 own agenda, 0 no right, 2 the designate record was read. */
int VRX_SharedData::TaskDesignateRecord(int classLabel, int loginLabel, OVIAPI_ItemSecurity &record)
{
  if (!mContextSet)
    return 0;
  unsigned short cls = 0;
  ERRCODE rc = GetItemClassById(mViewedItem, cls);
  if (rc != MV_OK) {
    VRX_Except::UnexpectedError(kModule, classLabel);
    return 0;
  }
  if (cls == 1)
    return 0;
  OVIAPI_xItemId user;
  rc = ItemIdxGetCurrent(mSession, &user);
  if (rc != MV_OK) {
    Fail(loginLabel, rc);
    return 0;
  }
  if (ItemIdxEqual(&mViewedItem, &user))
    return 1;
  if (mWorkMode != VRD_WORK_AS_DESIGNATE)
    return 0;
  return ViewedItemRecord(2, record) == MV_OK ? 2 : 0;
}

bool VRX_SharedData::CanCreateTask()
{
  OVIAPI_ItemSecurity record;
  const int r = TaskDesignateRecord(5054, 5055, record);
  if (r != 2)
    return r == 1;
  U16 personal = 0, normal = 0, confidential = 0, pub = 0;
  GetDesignateTaskWriteRightsForEachType(&record, ServerAtLeast253(), &personal, &normal, &confidential, &pub);
  return personal == 1 || normal == 1 || confidential == 1 || pub == 1;
}

bool VRX_SharedData::CanCreateTaskOfSecurityType(unsigned long level)
{
  OVIAPI_ItemSecurity record;
  const int r = TaskDesignateRecord(5049, 5050, record);
  if (r != 2)
    return r == 1;
  U16 w[4] = {0, 0, 0, 0};
  GetDesignateTaskWriteRightsForEachType(&record, ServerAtLeast253(), &w[0], &w[1], &w[2], &w[3]);
  static const int kPosition[4] = {1, 3, 0, 2};
  return level < 4 && w[kPosition[level]] == 1;
}

bool VRX_SharedData::CanCreateEventOfSecurityType(unsigned long level)
{
  OVIAPI_xItemId user;
  ERRCODE rc = ItemIdxGetCurrent(mSession, &user);
  if (rc != MV_OK) {
    Fail(5045, rc);
    return false;
  }
  if (ItemIdxEqual(&mViewedItem, &user))
    return true;
  if (mWorkMode != VRD_WORK_AS_DESIGNATE)
    return false;
  OVIAPI_ItemSecurity record;
  if (ViewedItemRecord(2, record) != MV_OK)
    return false;
  U16 w[4] = {0, 0, 0, 0};
  GetDesignateWriteRightsForEachType(&record, ServerAtLeast253(), &w[0], &w[1], &w[2], &w[3]);
  static const int kPosition[4] = {1, 2, 0, 3};
  return level < 4 && w[kPosition[level]] == 1;
}

ERRCODE VRX_SharedData::GetGrantedRights(const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                                         OVIAPI_ItemSecurity *record, unsigned long type)
{
  if (ItemIdxEqual(grantor, grantee)) {
    record->Field1 = record->Field2 = record->Field3 = record->Field4 = 0;
    return MV_OK;
  }
  OVIAPI_SecurityKey key;
  memset(&key, 0, sizeof key);
  key.xGrantor = *grantor;
  key.xGrantee = *grantee;
  key.Type = (U32)type;
  return GetSecurity(&key, record);
}

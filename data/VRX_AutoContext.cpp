/* The viewing-context guard. */
#include "VRX_AutoContext.h"

#include "VRX_Database.h"
#include "VRX_SharedData.h"

VRX_AutoContext::VRX_AutoContext(VRX_Database &db, const OVIAPI_xItemId &item, VRD_WORK_MODE workMode,
                                 VRD_VIEW_TYPE viewType)
    : mDb(db)
{
  Save(item, workMode, viewType);
}

VRX_AutoContext::VRX_AutoContext(VRX_Database &db, VRD_WORK_MODE workMode, VRD_VIEW_TYPE viewType) : mDb(db)
{
  Save(db.GetCurrentItemId(), workMode, viewType);
}

void VRX_AutoContext::Save(const OVIAPI_xItemId &item, VRD_WORK_MODE workMode, VRD_VIEW_TYPE viewType)
{
  VRX_SharedData *cache = mDb.GetSharedData();
  if (cache && cache->SaveSetContext(&item, workMode, viewType, &mContext) == 0)
    mSaved = 1;
}

VRX_AutoContext::~VRX_AutoContext()
{
  VRX_SharedData *cache = mDb.GetSharedData();
  if (mSaved && cache)
    cache->RestoreContext(&mContext);
}

/* Working hours in the user's item. */
#include "VRX_SchedPrefs.h"

#include "VRX_AutoContext.h"
#include "VRX_Database.h"

OVIAPI_OperPref VRX_SchedPrefs::sPrefs = {};
int VRX_SchedPrefs::sInitialised = 0;

void VRX_SchedPrefs::Read(VRX_Database &db)
{
  sPrefs = db.GetCurrentItem().OperatingPrefs;
  sInitialised = 1;
}

void VRX_SchedPrefs::Write(VRX_Database &db, const OVIAPI_OperPref &p)
{
  OVIAPI_Item item = db.GetCurrentItem();
  item.OperatingPrefs = p;
  db.ChangeCurrentItem(item);
}

void VRX_SchedPrefs::Update(VRX_Database &db, const OVIAPI_OperPref &p)
{
  VRX_AutoContext context(db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
  Write(db, p);
  sPrefs = p;
}

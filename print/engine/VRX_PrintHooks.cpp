#include "VRX_PrintHooks.h"

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_GenPrefs.h"
#include "VRX_Strftime.h"

static VRX_PrintHooks sDefaultHooks;
static VRX_PrintHooks *sHooks = &sDefaultHooks;
static VRX_PrintJobFactory *sFactory = nullptr;

int VRX_PrintHooks::GetAPILevel(VRX_Database &db) { return db.GetState() >= 3 ? 3 : 0; }

OVIAPI_xItemId VRX_PrintHooks::GetCurrentUser(VRX_Database &db) { return db.GetCurrentItemIdx(); }

void VRX_PrintHooks::FormatItemNameForPrintout(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name)
{
  VRX_GenPrefs::FormatItemNameForPrintout(id, db, name);
}

U32 VRX_PrintHooks::GetCurrentLocalTime() { return MV_GetCurrentHostLocalTime(); }

void VRX_PrintHooks::FormatTime(U32 local, VRX_String &out) { VRX_GenPrefs::FormatLocalTime(local, out); }

VRX_PrintHooks &VRX_PrintHooks::Get() { return *sHooks; }
void VRX_PrintHooks::Install(VRX_PrintHooks *hooks) { sHooks = hooks ? hooks : &sDefaultHooks; }

VRX_PrintJobFactory *VRX_PrintJobFactory::Get() { return sFactory; }
void VRX_PrintJobFactory::Install(VRX_PrintJobFactory *factory) { sFactory = factory; }

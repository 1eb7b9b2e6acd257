// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "VRX_OfflinePrefsDlog.h"

#include <string.h>

#include "VRX_Except.h"

VRX_OPPageBase::VRX_OPPageBase(VRX_Database &db) : mDatabase(db), mProfile(db.GetProfile()), mInitialised(0) {}

VRX_OPPageBase::~VRX_OPPageBase() {}

int VRX_OPPageBase::CommitChanges() { return 1; }

void VRX_OPPageBase::InitPage() { mInitialised = 1; }

VRX_OfflinePrefsDlog::VRX_OfflinePrefsDlog(VRX_Database &db)
    : mDatabase(db), mProfile(db.GetProfile()), mPrefs(*VRX_OfflinePrefs::Get())
{
}

VRX_OfflinePrefsDlog::~VRX_OfflinePrefsDlog() {}

int VRX_OfflinePrefsDlog::Update()
{
  // Only a move changes the directory.
  memcpy(mPrefs.OfflinePath, VRX_OfflinePrefs::Get()->OfflinePath, sizeof mPrefs.OfflinePath);
  try {
    VRX_OfflinePrefs::Update(mDatabase, mPrefs);
  } catch (int thrown) {
    ReportUpdateFailure(thrown);
    return 0;
  }
  return 1;
}

void VRX_OfflinePrefsDlog::ReportUpdateFailure(int thrown)
{
  try {
    VRX_Except::UnexpectedException("COfflinePrefs", 100, thrown);
  } catch (int) {
    // a fatal code has had its alert
  }
}

void VRX_OfflinePrefsDlog::PutDataIntoPage(VRX_OPPageBase *page)
{
  if (page) page->PrepareToDisplay(mPrefs);
}

int VRX_OfflinePrefsDlog::GetDataFromPage(VRX_OPPageBase *page) { return page ? page->PrepareToHide(mPrefs) : 1; }

int VRX_OfflinePrefsDlog::CommitPages(VRX_OPPageBase *const *pages, int count)
{
  for (int i = 0; i < count; i++)
    if (pages[i] && !pages[i]->CommitChanges()) return i;
  return -1;
}

int VRX_OfflinePrefsDlog::CommitAndStore(VRX_OPPageBase *const *pages, int count, int &refused)
{
  refused = CommitPages(pages, count);
  if (refused >= 0) return 0;
  return Update();
}

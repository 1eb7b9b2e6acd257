#include "VRX_SearchPageBase.h"

#include "VRX_SearchDialog.h"

VRX_SearchPageBase::VRX_SearchPageBase(VRX_SearchDialog &dialog, VRX_AutoSet &foundSet)
    : mDB(dialog.GetDatabase()), mDialog(dialog), mFoundSet(foundSet), mProfile(dialog.GetDatabase().GetProfile()),
      mPageSize(dialog.GetPageSize())
{
  const unsigned long limit = mDB.mMaxSearchResult;
  if (limit != 0 && limit < mPageSize) mPageSize = limit;
}

VRX_SearchPageBase::~VRX_SearchPageBase() {}

int VRX_SearchPageBase::PrepareToHide()
{
  ClearFoundSet();
  return 1;
}

void VRX_SearchPageBase::NotifyDialogOfSetChange(unsigned long count) { mDialog.FoundSetHasChanged(count); }

void VRX_SearchPageBase::ClearFoundSet() { mDialog.ClearFoundSet(); }

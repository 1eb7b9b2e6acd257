#include "VRX_SearchResourcePage.h"

#include "VRX_Except.h"
#include "VRX_SearchFailure.h"
#include "VRX_TicTac.h"

namespace {

/* The value without "*", then "*" when shorter than the field. */
void Pattern(VRX_String &value, unsigned long width)
{
  value.FindAndReplaceAll("*", "");
  if (value.GetSize() < width) value += "*";
}

}  // namespace

VRX_SearchResourcePage::VRX_SearchResourcePage(VRX_SearchDialog &dialog, VRX_AutoSet &foundSet, int signInMode)
    : VRX_SearchPageBase(dialog, foundSet), mSignInMode(signInMode)
{
  mPageSize = mDB.mMaxSearchResult ? mDB.mMaxSearchResult : mPageSize;
}

VRX_SearchResourcePage::~VRX_SearchResourcePage() {}

void VRX_SearchResourcePage::GetCaptionIDs(unsigned short &countCaption, unsigned short &rangeCaption) const
{
  countCaption = 20006;
  rangeCaption = 20007;
}

void VRX_SearchResourcePage::GetResourceSearchParms(VRX_String &name, VRX_String &number)
{
  GetResName(name);
  Pattern(name, 32);
  GetResNumber(number);
  Pattern(number, 10);
}

void VRX_SearchResourcePage::DoSelectResources(U16 node, const VRX_String &name, const VRX_String &number, U32 flags,
                                               U32 &count, int &more)
{
  mDB.SelectResources(mFoundSet, node, name.GetText(), number.GetText(), flags, mPageSize, count, more);
}

void VRX_SearchResourcePage::DoSelectLogicalLocalResources(const VRX_String &name, const VRX_String &number,
                                                           U32 &count, int &more)
{
  mDB.SelectLogicalLocalResources(mFoundSet, name.GetText(), number.GetText(), 0, mPageSize, count, more);
}

void VRX_SearchResourcePage::OnSearch()
{
  VRX_TicTac busy;
  busy.Start();
  try {
    VRX_String name, number;
    GetResourceSearchParms(name, number);
    ClearFoundSet();
    U32 count = 0;
    int more = 0;
    const int localOnly = GetLogicalLocalsOnly();
    if (!mDB.ServerVersionIsAtLeast253()) {
      const U16 node = localOnly && mSignInMode ? mDB.GetCurrentNodeId() : 0;
      DoSelectResources(node, name, number, 0, count, more);
    } else if (mSignInMode) {
      DoSelectResources(0, name, number, 0x22, count, more);
    } else if (localOnly) {
      DoSelectLogicalLocalResources(name, number, count, more);
    } else {
      DoSelectResources(0, name, number, 0, count, more);
    }
    // The alert comes before the table is filled.
    if (count == 0)
      HandleError(eNoMatch);
    else if (more)
      HandleError(eTooMany);
    NotifyDialogOfSetChange(count);
  } catch (int thrown) {
    if (VRX_Except::IsServiceException(thrown) && VRX_Except::GetServiceError(thrown) == kInvalidName)
      HandleError(eInvalidName);
    else
      VRX_SearchFailure::Report(thrown);
  }
}

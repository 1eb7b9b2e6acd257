#include "VRX_SearchPeoplePage.h"

#include "VRX_SearchDialog.h"
#include "VRX_SearchFailure.h"
#include "VRX_TicTac.h"
#include "ovicmp.h"
#include "oviapi2.h"

namespace {

const char kModule[] = "VRX_SearchPeoplePage";

/* Each "/" sent as "\", each "*" dropped. */
void Clean(VRX_String &value)
{
  value.ReplaceChars('/', '\\');
  value.FindAndReplaceAll("*", "");
}

}  // namespace

VRX_SearchPeoplePage::VRX_SearchPeoplePage(VRX_SearchDialog &dialog, VRX_AutoSet &foundSet, int signInMode,
                                           int scopeFlag)
    : VRX_SearchPageBase(dialog, foundSet), mPageHistory(nullptr), mSignInMode(signInMode), mScopeFlag(scopeFlag)
{
  ItemIdxSetNull(&mPageStartId);
  ItemIdxSetNull(&mPageEndId);
  ERRCODE rc = MV_ListCreate(&mPageHistory, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
  if (rc != MV_OK) VRX_Except::UnexpectedServiceError(kModule, 2000, rc);
}

VRX_SearchPeoplePage::~VRX_SearchPeoplePage()
{
  if (mPageHistory) MV_ListDestroy(&mPageHistory);
}

void VRX_SearchPeoplePage::GetCaptionIDs(unsigned short &countCaption, unsigned short &rangeCaption) const
{
  countCaption = 20004;
  rangeCaption = 20005;
}

int VRX_SearchPeoplePage::GetParm(VRX_String &value, const char *prefix, VRX_String &text, unsigned short width)
{
  const int given = value.GetSize() > 0;
  Clean(value);
  text += prefix;
  text += value;
  if (value.GetSize() < width) text += "*";
  return given;
}

int VRX_SearchPeoplePage::GetPersonSearchParms(VRX_String &text)
{
  VRX_String surname;
  GetSurName(surname);
  int allEmpty = surname.GetSize() > 0 ? 0 : 1;
  Clean(surname);
  if (surname.GetSize() < mDB.mMinCharSearch) {
    HandleError(eSurnameTooShort);
    VRX_Except::ThrowServiceError(kModule, 100, VRX_SearchFailure::kReported);
  }
  text = "S=";
  text += surname;
  if (surname.GetSize() < 40) text += "*";
  struct Attribute {
    void (VRX_SearchPeoplePage::*get)(VRX_String &);
    const char *prefix;
    unsigned short width;
  };
  static const Attribute kAttributes[] = {
      {&VRX_SearchPeoplePage::GetGivenName, "/G=", 16},    {&VRX_SearchPeoplePage::GetInitials, "/I=", 5},
      {&VRX_SearchPeoplePage::GetOrganization, "/O=", 64}, {&VRX_SearchPeoplePage::GetOrgUnit1, "/OU1=", 32},
      {&VRX_SearchPeoplePage::GetOrgUnit2, "/OU2=", 32},   {&VRX_SearchPeoplePage::GetOrgUnit3, "/OU3=", 32},
      {&VRX_SearchPeoplePage::GetOrgUnit4, "/OU4=", 32},   {&VRX_SearchPeoplePage::GetAdminDomain, "/A=", 16},
      {&VRX_SearchPeoplePage::GetPrivDomain, "/P=", 16},   {&VRX_SearchPeoplePage::GetCountry, "/C=", 3},
  };
  for (const Attribute &a : kAttributes) {
    VRX_String value;
    (this->*a.get)(value);
    if (GetParm(value, a.prefix, text, a.width)) allEmpty = 0;
  }
  return allEmpty;
}

unsigned long VRX_SearchPeoplePage::SelectionFlags() const
{
  if (mSignInMode) return kSignInFlags;
  return mScopeFlag ? kAllNodesFlags : kNoLogicalLocalFlags;
}

void VRX_SearchPeoplePage::DoSelectItemsByX400(const VRX_String &text, unsigned long flags, U32 &count, int &more)
{
  mFoundSet = 0;   // the set of the page left is never read again
  mDB.SelectItemsByX400(mFoundSet, text.GetText(), flags, mPageSize, count, more, mPageStartId, mPageEndId);
}

void VRX_SearchPeoplePage::OnSearchExt()
{
  VRX_TicTac busy;
  busy.Start();
  VRX_SearchFailure::Run([&] {
    VRX_String text;
    GetPersonSearchParms(text);
    if (VRX_String::Compare(text.GetText(), mLastParams.GetText()) != 0) {
      SearchParamsInit();
      mLastParams = text;
      ClearFoundSet();
    }
    U32 count = 0;
    int more = 0;
    DoSelectItemsByX400(text, SelectionFlags(), count, more);
    if (mDB.mPageForward) EnableNextButton(more);
    if (count == 0) HandleError(eNoMatch);
    NotifyDialogOfSetChange(count);
  });
}

void VRX_SearchPeoplePage::OnNext()
{
  ERRCODE rc = mPageHistory ? MV_ListAddTo(mPageHistory, &mPageStartId, nullptr) : MV_OK;
  if (rc != MV_OK) VRX_Except::UnexpectedServiceError(kModule, 2004, rc);
  mPageStartId = mPageEndId;
  ItemIdxSetNull(&mPageEndId);
  if (mDB.mPageBackward) EnablePrevButton(1);
  OnSearchExt();
}

void VRX_SearchPeoplePage::OnPrev()
{
  if (mPageHistory == nullptr || MV_ListGetFirst(mPageHistory, &mPageStartId, nullptr) != MV_OK) return;
  ERRCODE rc = MV_ListDeleteCurrent(mPageHistory);
  if (rc != MV_OK) {
    VRX_Except::UnexpectedServiceError(kModule, 2005, rc);
    return;
  }
  ItemIdxSetNull(&mPageEndId);
  OnSearchExt();
  EnableNextButton(1);
  if (CountHistory() == 0) EnablePrevButton(0);
}

void VRX_SearchPeoplePage::SearchParamsInit()
{
  ItemIdxSetNull(&mPageStartId);
  ItemIdxSetNull(&mPageEndId);
  if (mPageHistory) MV_ListDeleteAll(mPageHistory);
  mLastParams = "";
  EnableNextButton(0);
  EnablePrevButton(0);
}

unsigned long VRX_SearchPeoplePage::CountHistory() const
{
  U32 n = 0;
  if (mPageHistory) MV_ListGetElemNum(mPageHistory, &n);
  return n;
}

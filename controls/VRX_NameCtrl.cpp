/* VRX_NameCtrl: resolution, the interactive check and the display form.
** The parsing of the text and the three searches are in
** VRX_NameCtrlParse.cpp and VRX_NameCtrlSearch.cpp. */
#include "VRX_NameCtrl.h"

#include <cctype>
#include <cstring>

#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_TicTac.h"

namespace {

const char kModule[] = "VRX_NameCtrl";

}  // namespace

VRX_NameCtrl::VRX_NameCtrl(VRX_Database &database)
    : mDatabase(database), mLimit(100), mCurrentNode(0), mNodeFilter(0), mKinds(kUsers | kResources | kGroups),
      mGroupId(), mItemId(), mKind(kPerson), mResolved(0)
{
}

VRX_NameCtrl::~VRX_NameCtrl() {}

void VRX_NameCtrl::InitNameCtrl(unsigned short kinds, int currentNode, int nodeFilter)
{
  mKinds = kinds;
  mCurrentNode = currentNode;
  mNodeFilter = nodeFilter;
}

int VRX_NameCtrl::KindAccepted(int kind, long &label) const
{
  if (kind == kGroup && !(mKinds & kGroups)) {
    label = 310;
    return 0;
  }
  if (kind == kResource && !(mKinds & kResources)) {
    label = 320;
    return 0;
  }
  if (kind == kPerson && !(mKinds & (kUsers | kGroups))) {
    label = 315;
    return 0;
  }
  return 1;
}

int VRX_NameCtrl::SearchByKind(const VRX_String &rest, int handleShort, int &declined, int &handled)
{
  VRX_TArray<VRX_String> whole;
  whole.Add(rest);
  if (mKind == kResource) return GetResource(whole, declined);
  if (mKind == kGroup) return GetGroup(whole, declined);

  VRX_String text(rest);
  VRX_TArray<VRX_String> words, units;
  ParseWords(text, words, units);
  int found = 0;
  try {
    found = GetItem(words, units, declined);
  } catch (int thrown) {
    if (!handleShort || VRX_Except::GetServiceError(thrown) != 0x30008) throw;
    HandleError(eSurnameTooShort);
    FocusOnEditField();
    handled = 1;
  }
  if (found || declined) return found;
  return FallBack(declined);
}

int VRX_NameCtrl::FallBack(int &declined)
{
  // Nothing by that name: the whole text may name a group, then a resource.
  VRX_String again, rest;
  GetEditField(again);
  const int kind = StripQualifier(again, rest);
  VRX_TArray<VRX_String> whole;
  whole.Add(rest);
  struct Step {
    unsigned short accept;
    int kind;
  };
  const Step steps[] = {{kGroups, kGroup}, {kResources, kResource}};
  for (const Step &step : steps) {
    if (!(mKinds & step.accept)) continue;
    mKind = kind;
    int found = 0;
    try {
      found = step.kind == kGroup ? GetGroup(whole, declined) : GetResource(whole, declined);
    } catch (int thrown) {
      if (VRX_Except::GetServiceError(thrown) != 0x30003) throw;
    }
    if (found) mKind = step.kind;
    if (found || declined) return found;
  }
  return 0;
}

int VRX_NameCtrl::GetXId(OVIAPI_xItemId &item, OVIAPI_xGroupId &group, int &isGroup)
{
  VRX_TicTac busy;
  int declined = 0;
  if (!mResolved) {
    VRX_String text, rest;
    GetEditField(text);
    if (IsStringEmpty(text)) VRX_Except::ThrowServiceError(kModule, 300, 0x30004);
    mKind = StripQualifier(text, rest);
    long label = 0;
    if (!KindAccepted(mKind, label)) VRX_Except::ThrowServiceError(kModule, label, 0x30002);
    int handled = 0;
    int found = SearchByKind(rest, kHandle30008, declined, handled);
    if (!found && !declined && !handled) VRX_Except::ThrowServiceError(kModule, 325, 0x30003);
  }
  if (!mResolved) return 0;
  if (mKind == kGroup) {
    group = mGroupId;
    isGroup = 1;
  } else {
    item = mItemId;
    isGroup = 0;
  }
  return declined ? 0 : 1;
}

int VRX_NameCtrl::GetXItemId(OVIAPI_xItemId &item)
{
  OVIAPI_xGroupId group;
  int isGroup = 0;
  int result = GetXId(item, group, isGroup);
  if (result && isGroup) VRX_Except::ThrowServiceError(kModule, 400, 0x30006);
  return result;
}

int VRX_NameCtrl::GetXGroupId(OVIAPI_xGroupId &group)
{
  OVIAPI_xItemId item;
  int isGroup = 0;
  int result = GetXId(item, group, isGroup);
  if (result && !isGroup) VRX_Except::ThrowServiceError(kModule, 500, 0x30007);
  return result;
}

void VRX_NameCtrl::SearchForUser()
{
  VRX_TicTac busy;
  VRX_String text, rest;
  GetEditField(text);
  if (IsStringEmpty(text)) {
    HandleError(eNoName);
    ClearUserName();
    return;
  }
  mKind = StripQualifier(text, rest);
  long label = 0;
  if (!KindAccepted(mKind, label)) {
    HandleError(eBadParameters);
    FocusOnEditField();
    return;
  }
  try {
    int declined = 0, handled = 0;
    int person = mKind == kPerson;
    int found = SearchByKind(rest, kCheckNone, declined, handled);
    if (person && !found && !declined) {
      HandleError(eUnknownName);
      return;
    }
    if (found && !declined) FoundItemOrGroup();
  } catch (int thrown) {
    EError error;
    switch (VRX_Except::GetServiceError(thrown)) {
      case 0x30001: error = eNotUnique; break;
      case 0x30002: error = eBadParameters; break;
      case 0x30003: error = eUnknownName; break;
      case 0x30004: error = eNoName; break;
      case 0x30005: error = eTooManyNames; break;
      case 0x13671: error = eBadResource; break;
      case 0x30008: error = eSurnameTooShort; break;
      default: throw;
    }
    HandleError(error);
    FocusOnEditField();
  }
}

int VRX_NameCtrl::IsUserNameEmpty() const
{
  VRX_String text;
  GetEditField(text);
  return IsStringEmpty(text) ? 1 : 0;
}

void VRX_NameCtrl::SetFormattedUserName(const OVIAPI_Item &item)
{
  VRX_String text;
  if (item.Type != OVIAPI_ITEMTYPE_PERSON) {
    char buffer[256] = {0};
    mDatabase.FormatItem(item, item.ResourceNo[0] ? "res:%re/%rn" : "res:%re", buffer, sizeof buffer);
    text = buffer;
  } else {
    OVIAPI_X400Name name = item.X400_Name;
    RestoreCarets(name.GivenName);
    RestoreCarets(name.Initials);
    RestoreCarets(name.SurName);
    if (name.GivenName[0]) text = text + name.GivenName + " ";
    if (name.Initials[0]) text = text + name.Initials + ". ";
    text += name.SurName;
  }
  SetUserName(text);
}

void VRX_NameCtrl::ClearUserName()
{
  SetEditField(VRX_String(""));
  FocusOnEditField();
}

bool VRX_NameCtrl::IsStringEmpty(const VRX_String &text)
{
  for (const char *p = text.GetText(); *p; p++)
    if (!isspace(static_cast<unsigned char>(*p))) return false;
  return true;
}

void VRX_NameCtrl::RestoreCarets(char *text)
{
  for (; text && *text; text++)
    if (*text == ' ') *text = '^';
}

void VRX_NameCtrl::RemoveCarets(VRX_TArray<VRX_String> &words)
{
  for (U32 i = 0; i < words.GetSize(); i++) words[i].ReplaceChars('^', ' ');
}

// ---- the server, through the database ----

void VRX_NameCtrl::DoEnumerateItems(const VRX_String &search, unsigned long flags, VRX_XItemMap &matches)
{
  U32 count = 0;
  int more = 0;
  mDatabase.EnumerateItemsByX400(search.GetText(), static_cast<U32>(flags), static_cast<U32>(mLimit), matches,
                                 count, more, 20);
}

void VRX_NameCtrl::DoEnumerateResources(unsigned short node, const VRX_String &name, const VRX_String &number,
                                        VRX_XItemMap &matches)
{
  U32 count = 0;
  int more = 0;
  mDatabase.EnumerateResourcesByName(node, 0, name.GetText(), number.GetText(), 200, matches, count, more, 20);
}

void VRX_NameCtrl::DoEnumerateGroups(const VRX_String &name, VRX_XGroupMap &matches)
{
  mDatabase.EnumerateGroupsByName(name.GetText(), 11, static_cast<U32>(mLimit), matches);
}

unsigned long VRX_NameCtrl::DoGetMinSurnameLength() { return mDatabase.mMinCharSearch; }

unsigned short VRX_NameCtrl::DoGetCurrentNodeId() { return mDatabase.GetCurrentNodeId(); }

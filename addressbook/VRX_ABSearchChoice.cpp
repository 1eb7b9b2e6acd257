/* Search choices and their sets. */
#include "VRX_ABSearchChoice.h"

#include <string.h>

#include "VRX_Database.h"

namespace {

struct CategoryInfo {
  VRX_ABSearchChoice::VRX_ABSEARCH_CATEGORY category;
  const char *keyword;
  U32 key;
};

const CategoryInfo kCategories[] = {
    {VRX_ABSearchChoice::kLastName, "LASTNAME", 1},
    {VRX_ABSearchChoice::kFirstName, "FIRSTNAME", 2},
    {VRX_ABSearchChoice::kAliasName, "ALIASNAME", 4},
    {VRX_ABSearchChoice::kUser1, "USER#1", 6},
    {VRX_ABSearchChoice::kUser2, "USER#2", 7},
    {VRX_ABSearchChoice::kCompany, "COMPANY", 5},
    {VRX_ABSearchChoice::kIndustryType, "INDUSTRYTYPE", 3},
    {VRX_ABSearchChoice::kBusinessCity, "CITY[QUAL_ADDRESS_BUSINESS]", 8},
    {VRX_ABSearchChoice::kBusinessCountry, "COUNTRY[QUAL_ADDRESS_BUSINESS]", 9},
    {VRX_ABSearchChoice::kBusinessState, "STATE[QUAL_ADDRESS_BUSINESS]", 10},
    {VRX_ABSearchChoice::kHomeCity, "CITY[QUAL_ADDRESS_HOME]", 11},
    {VRX_ABSearchChoice::kHomeCountry, "COUNTRY[QUAL_ADDRESS_HOME]", 12},
    {VRX_ABSearchChoice::kHomeState, "STATE[QUAL_ADDRESS_HOME]", 13},
};

const U8 kSearchKeyPriorityTable[16] = {16, 2, 5, 7, 1, 6, 2, 3, 9, 13, 11, 8, 12, 10, 15, 14};

const char *const kSpecialCharReplacementLookupTable[4][2] = {
    {"\\", "\\\\"}, {"*", "\\*"}, {"\"", "\\\""}, {"'", "\\'"}};

}  // namespace

const char *VRX_ABSearchChoice::GetKeyword(VRX_ABSEARCH_CATEGORY category)
{
  for (const CategoryInfo &c : kCategories)
    if (c.category == category) return c.keyword;
  return nullptr;
}

U32 VRX_ABSearchChoice::GetSearchKey(VRX_ABSEARCH_CATEGORY category)
{
  for (const CategoryInfo &c : kCategories)
    if (c.category == category) return c.key;
  return 0;
}

VRX_ABSearchChoice::VRX_ABSEARCH_CATEGORY VRX_ABSearchChoice::GetCategory(const VRX_String &keyword)
{
  for (const CategoryInfo &c : kCategories)
    if (keyword.Compare(c.keyword) == 0) return c.category;
  return kNone;
}

/* Each replacement over the whole value, in table order: an escaped
** backslash is not escaped again because backslashes come first. */
void VRX_ABSearchChoice::Escape(VRX_String &value)
{
  for (auto &r : kSpecialCharReplacementLookupTable) value.FindAndReplaceAll(r[0], r[1]);
}

void VRX_ABSearchChoice::Unescape(VRX_String &value)
{
  for (auto &r : kSpecialCharReplacementLookupTable) value.FindAndReplaceAll(r[1], r[0]);
}

void VRX_ABSearchChoice::GetSelectString(VRX_String &s)
{
  GetSearchCriteria(mCategory, mRelation, mValue);
  const char *keyword = GetKeyword(mCategory);
  if (keyword == nullptr) return;   // no producer makes such a choice: no term
  if (s.GetSize() != 0) s += " && ";
  mValue.MakeLower();
  Escape(mValue);
  s += keyword;
  s += " == \"";
  s += mValue;
  if (mRelation == kBeginsWith) s += "*";
  s += "\"";
}

int VRX_ABSearchChoice::IsEmpty()
{
  GetSearchCriteria(mCategory, mRelation, mValue);
  return mValue.GetSize() == 0;
}

void VRX_ABSearchChoice::SetChoice(const VRX_String &term)
{
  VRX_String t(term);
  t.Trim();
  VRX_String keyword = t.SpanExcluding(" =");
  VRX_String value;
  unsigned long first = 0, last = 0;
  if (t.Find('"', first) && t.ReverseFind('"', last) && last > first) value = t.Mid(first + 1, last - first - 1);
  VRX_ABSEARCH_CRITERIONTYPE relation = kEquals;
  unsigned long n = value.GetSize();
  if (n > 0 && value[n - 1] == '*') {
    unsigned long slashes = 0;
    while (slashes + 1 < n && value[n - 2 - slashes] == '\\') slashes++;
    if (slashes % 2 == 0) {
      value = value.Left(n - 1);
      relation = kBeginsWith;
    }
  }
  Unescape(value);
  SetSearchCriteria(GetCategory(keyword), relation, value);
}

// ---- sets ----

void ABRecSelectParams::ClearParams()
{
  mWordA = 0;
  memset(&mDate, 0, sizeof mDate);
  mByte = 0;
  mWord = 0;
  memset(&mOwner, 0, sizeof mOwner);
  if (VRX_Database::sDB) mOwner = VRX_Database::sDB->GetCurrentItemId();
  mSelectString = "";
  mSearchKey = 1;
  mKeyFixed = 0;
  mSelectionSet = 0;
}

static void CopyParams(ABRecSelectParams &to, const ABRecSelectParams &from)
{
  to.mWordA = from.mWordA;
  to.mDate = from.mDate;
  to.mByte = from.mByte;
  to.mWord = from.mWord;
  to.mOwner = from.mOwner;
  to.mSelectString = from.mSelectString;
  to.mSearchKey = from.mSearchKey;
  to.mSelectionSet = from.mSelectionSet;
}

VRX_ABSearchChoiceSet &VRX_ABSearchChoiceSet::operator=(const VRX_ABSearchChoiceSet &other)
{
  if (this != &other) SetParams(other);
  return *this;
}

void VRX_ABSearchChoiceSet::GetParams(ABRecSelectParams &out) const
{
  out.ClearParams();
  CopyParams(out, *this);
}

void VRX_ABSearchChoiceSet::SetParams(const ABRecSelectParams &in)
{
  ClearParams();
  CopyParams(*this, in);
}

U8 VRX_ABSearchChoiceSet::GetKeyPriority(U32 key) { return key < 16 ? kSearchKeyPriorityTable[key] : 16; }

U32 VRX_ABSearchChoiceSet::PrioritizeKeys(U32 a, U32 b) { return GetKeyPriority(a) < GetKeyPriority(b) ? a : b; }

void VRX_ABSearchChoiceSet::AddParameter(VRX_ABSearchChoice &choice)
{
  choice.GetSelectString(mSelectString);
  U32 key = choice.GetSearchKey();
  if (!choice.IsPartial() && mKeyFixed == 0) {
    mSearchKey = key;
    mKeyFixed = 1;
  } else if (GetKeyPriority(key) < GetKeyPriority(mSearchKey)) {
    mSearchKey = key;
  }
}

static int Part(const char *a, size_t na, const char *b, size_t nb)
{
  return VRX_String::Cmp(a, strnlen(a, na), b, strnlen(b, nb));
}

int TelephoneCmp(OVIAPI_Telephone a, OVIAPI_Telephone b, unsigned long &flags)
{
  int country = Part(a.Country, sizeof a.Country, b.Country, sizeof b.Country);
  int area = Part(a.Area, sizeof a.Area, b.Area, sizeof b.Area);
  int number = Part(a.Phone, sizeof a.Phone, b.Phone, sizeof b.Phone);
  if (country != 0) flags |= 4;
  if (area != 0) flags |= 2;
  if (number != 0) flags |= 1;
  if (country != 0) return country;
  if (area != 0) return area;
  return number;
}

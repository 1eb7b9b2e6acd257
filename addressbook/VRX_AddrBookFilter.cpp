/* VRX_AddrBookFilter: counting, downloading and testing entries through the
** address-book store. */
#include "VRX_AddrBookFilter.h"

#include <string.h>

#include "VRX_ABSubRec.h"
#include "VRX_AppHooks.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_SharedData.h"
#include "apiabentry.h"
#include "apicodes.h"
#include "lstselab.h"
#include "morvane/list.h"

static const char kModule[] = "VRX_AddrBookFilter";
static const U32 kPageSize = 10000;   // the data layer's address-book page size
static const U16 kTitleBlank = 1131;
static const unsigned long kReported = 0x19A04;   // a failure already shown to the user

namespace {
/* The empty list of extra operand values of a select string. */
struct ValueList {
  HLIST list = nullptr;
  ValueList()
  {
    if (MV_ListCreate(&list, sizeof(LST_AB_Binary), 0, MV_LIST_PLAIN, nullptr, nullptr) != 0) throw 1000;
  }
  ~ValueList()
  {
    if (list) MV_ListDestroy(&list);
  }
};

VRX_Database &Db() { return *VRX_Database::sDB; }

/* A session that cannot select or list entries (a server's, which answers
** "not supported") is told plainly, once per attempt; the failure then goes
** on as one already reported, which the callers' handlers pass over. */
void RefuseUnsupported(long label)
{
  VRX_String message(
      "The entries of this address book cannot be listed: the calendar server does not offer address-book "
      "entry searches to this kind of session.");
  VRX_GetAppHooks().DisplayError(VRX_AppHooks::kCurrentShell, message, kTitleBlank, 0);
  VRX_Except::ThrowServiceError(kModule, label, kReported);
}
BaseAccess *ABSession() { return VRX_Database::sDB ? VRX_Database::sDB->GetABSession() : nullptr; }
}  // namespace

VRX_AddrBookFilter::VRX_AddrBookFilter() : mRefreshNeeded(1), mMore(0), mHoldsSelections(0)
{
  memset(&mStart, 0, sizeof mStart);
  memset(&mLast, 0, sizeof mLast);
  memset(&mBook, 0, sizeof mBook);
}

VRX_AddrBookFilter::VRX_AddrBookFilter(const VRX_AddrBookFilter &other)
    : mSets(other.mSets), mCache(other.mCache), mStart(other.mStart), mLast(other.mLast), mBook(other.mBook),
      mRefreshNeeded(other.mRefreshNeeded), mMore(other.mMore), mHoldsSelections(0)
{
  // the result sets stay the source's: the copy must not release them
  if (other.mHoldsSelections)
    for (U32 i = 0; i < mSets.GetSize(); i++) mSets[i].mSelectionSet = 0;
}

VRX_AddrBookFilter &VRX_AddrBookFilter::operator=(const VRX_AddrBookFilter &other)
{
  if (this == &other) return *this;
  ReleaseSelections();
  mSets = other.mSets;
  mCache = other.mCache;
  mStart = other.mStart;
  mLast = other.mLast;
  mBook = other.mBook;
  mRefreshNeeded = other.mRefreshNeeded;
  mMore = other.mMore;
  mHoldsSelections = 0;
  if (other.mHoldsSelections)
    for (U32 i = 0; i < mSets.GetSize(); i++) mSets[i].mSelectionSet = 0;
  return *this;
}

VRX_AddrBookFilter::~VRX_AddrBookFilter()
{
  try {
    ReleaseSelections();
  } catch (...) {
  }
}

void VRX_AddrBookFilter::ReleaseSelections()
{
  if (!mHoldsSelections) return;
  mHoldsSelections = 0;
  for (U32 i = 0; i < mSets.GetSize(); i++) {
    U32 id = mSets[i].mSelectionSet;
    mSets[i].mSelectionSet = 0;
    if (id == 0) continue;
    VRX_AutoSet holder(ABSession());
    holder = id;
  }
}

void VRX_AddrBookFilter::ClearParameters()
{
  mRefreshNeeded = 1;
  ReleaseSelections();
  mSets.RemoveAll();
}

void VRX_AddrBookFilter::FlushCache()
{
  mRefreshNeeded = 1;
  ReleaseSelections();
}

U32 VRX_AddrBookFilter::AddSet() { return mSets.Add(VRX_ABSearchChoiceSet()); }

U32 VRX_AddrBookFilter::AddSet(const VRX_ABSearchChoiceSet &set) { return mSets.Add(set); }

int VRX_AddrBookFilter::AddParameter(U32 index, VRX_ABSearchChoice &choice)
{
  if (index >= mSets.GetSize()) return 0;
  mSets[index].AddParameter(choice);
  return 1;
}

// ---- selecting ----

int VRX_AddrBookFilter::SelectRecords(const ABRecSelectParams &params, U32 pageSize, VRX_AutoSet &set, U32 &count,
                                      int firstPage)
{
  ValueList values;
  if (!firstPage) mStart = mLast;
  int more = 0;
  try {
    Db().ABEntrySelect(0, mBook, params.mWordA, values.list, params.mSelectString, pageSize, params.mSearchKey,
                       firstPage ? nullptr : &mStart, &mLast, set, count, more);
  } catch (int thrown) {
    if (VRX_Except::IsServiceException(thrown) && VRX_Except::GetServiceError(thrown) == OVI_E_NOTSUPPORTED)
      RefuseUnsupported(100);
    throw;
  }
  mMore = more;
  return more;
}

U32 VRX_AddrBookFilter::SelectAll(const ABRecSelectParams &params, VRX_AutoSet &set)
{
  U32 total = 0, count = 0;
  int more = SelectRecords(params, kPageSize, set, count, 1);
  total += count;
  while (more) {
    count = 0;
    more = SelectRecords(params, kPageSize, set, count, 0);
    total += count;
  }
  return total;
}

/* this set's string and the other's first set's, in the order asked. */
void VRX_AddrBookFilter::Combine(ABRecSelectParams &params, VRX_AddrBookFilter *other, int otherFirst) const
{
  if (other == nullptr || other->mSets.GetSize() == 0) return;
  const VRX_ABSearchChoiceSet &o = other->mSets[0];
  VRX_String text;
  if (otherFirst)
    text = o.mSelectString + " && " + params.mSelectString;
  else
    text = params.mSelectString + " && " + o.mSelectString;
  params.mSelectString = text;
  params.mSearchKey = VRX_ABSearchChoiceSet::PrioritizeKeys(params.mSearchKey, o.mSearchKey);
}

U32 VRX_AddrBookFilter::Count(VRX_AddrBookFilter *other)
{
  if (!mRefreshNeeded) return mCache.GetSize();
  mMore = 0;
  ReleaseSelections();
  U32 total = 0;
  // a set counted before a failure keeps its result set: released with the others
  mHoldsSelections = 1;
  for (U32 i = 0; i < mSets.GetSize(); i++) {
    ABRecSelectParams params;
    mSets[i].GetParams(params);
    Combine(params, other, 1);
    VRX_AutoSet holder(ABSession());
    total += SelectAll(params, holder);
    mSets[i].mSelectionSet = holder.GetSetId();
    *holder.GetSetIdAddress() = 0;
  }
  return total;
}

U32 VRX_AddrBookFilter::SelectAndCountList() { return Count(nullptr); }

U32 VRX_AddrBookFilter::SelectAndCountList(VRX_AddrBookFilter &other) { return Count(&other); }

void VRX_AddrBookFilter::EnumerateRecords(VRX_XABSubRecMap &map, VRX_AutoSet &set)
{
  map.DoSetFlag(MV_LIST_UNIQUE, 0);
  map.DeleteAll();
  ERRCODE rc = Db().GetSharedData()->DownloadABRec(set, map);
  if (rc == OVI_E_NOTSUPPORTED) RefuseUnsupported(200);
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, 200, rc);
  FilterList(map);
}

void VRX_AddrBookFilter::EnumerateSelectedList(VRX_XABSubRecMap *&map)
{
  if (mRefreshNeeded) {
    mCache.DoSetFlag(MV_LIST_UNIQUE, 0);
    mCache.DeleteAll();
    for (U32 i = 0; i < mSets.GetSize(); i++) {
      VRX_AutoSet holder(ABSession());
      holder = mSets[i].mSelectionSet;
      mSets[i].mSelectionSet = 0;
      if (mCache.GetSize() == 0) {
        EnumerateRecords(mCache, holder);
      } else {
        VRX_XABSubRecMap more;
        EnumerateRecords(more, holder);
        mCache.DoMerge(more);
      }
    }
    mRefreshNeeded = 0;
    mHoldsSelections = 0;
  }
  map = &mCache;
}

void VRX_AddrBookFilter::Download(VRX_AddrBookFilter *other)
{
  mCache.DoSetFlag(MV_LIST_UNIQUE, 0);
  mCache.DeleteAll();
  mMore = 0;
  VRX_AutoSet holder(ABSession());
  for (U32 i = 0; i < mSets.GetSize(); i++) {
    holder = 0;
    ABRecSelectParams params;
    mSets[i].GetParams(params);
    Combine(params, other, 0);
    SelectAll(params, holder);
    if (mCache.GetSize() == 0) {
      EnumerateRecords(mCache, holder);
    } else {
      VRX_XABSubRecMap more;
      EnumerateRecords(more, holder);
      mCache.DoMerge(more);
    }
  }
  mRefreshNeeded = 0;
}

void VRX_AddrBookFilter::DownloadFilteredList(VRX_XABSubRecMap *&map)
{
  if (mHoldsSelections) return EnumerateSelectedList(map);
  if (mRefreshNeeded) Download(nullptr);
  map = &mCache;
}

void VRX_AddrBookFilter::DownloadFilteredList(VRX_XABSubRecMap *&map, VRX_AddrBookFilter &other)
{
  if (mHoldsSelections) return EnumerateSelectedList(map);
  if (mRefreshNeeded) {
    if (!other.mHoldsSelections) other.SelectAndCountList();
    Download(&other);
  }
  map = &mCache;
}

// ---- testing one entry ----

int VRX_AddrBookFilter::PassesWith(VRX_ABSubRec *entry, const VRX_String *tail)
{
  OVIAPI_AddressBookSubEntry *sub = nullptr;
  entry->Get(&sub);
  if (AddressBookIdxCmp(&sub->xABId, &mBook) != 0) return 0;
  OVIAPI_AddressBookEntry full;
  memset(&full, 0, sizeof full);
  LST_ABSubEntryToEntry(sub, &full);
  for (U32 i = 0; i < mSets.GetSize(); i++) {
    VRX_String text = mSets[i].mSelectString;
    if (tail) text = text + " && " + *tail;
    ValueList values;
    U8 passes = 0;
    ERRCODE rc = ABEntryPassesSearchString(text.GetText(), values.list, &full, &passes);
    if (rc != 0) VRX_Except::ThrowServiceError(kModule, 100, rc);
    if (passes) return 1;
  }
  return 0;
}

int VRX_AddrBookFilter::Passes(VRX_ABSubRec *entry) { return PassesWith(entry, nullptr); }

int VRX_AddrBookFilter::Passes(VRX_ABSubRec *entry, VRX_AddrBookFilter &other)
{
  if (other.mSets.GetSize() == 0) return PassesWith(entry, nullptr);
  return PassesWith(entry, &other.mSets[0].mSelectString);
}

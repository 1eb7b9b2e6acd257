/* VRX_AddrBookFrame: the tree's view of the window's frame. */
#include "VRX_AddrBookFrame.h"

#include <string.h>

#include "VRX_ABSearchChoice.h"
#include "VRX_ABSubRec.h"
#include "VRX_AddressBook.h"
#include "VRX_AutoContext.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_IdMaps.h"
#include "VRX_SharedData.h"
#include "oviapi2.h"

VRX_AddrBookFrame *VRX_AddrBookFrame::sAddrBookFrame = nullptr;

VRX_AddrBookFrame::VRX_AddrBookFrame(VRX_Database &db, const OVIAPI_xItemId &item, const OVIAPI_xAddressBookId &book)
    : VRX_DataFrame(db, item, VRD_WORK_AS_SELF, VRD_VIEW_ADDRESS_BOOK, 0, 0, 1, nullptr),
      mPrefs(VRX_AdBookPrefs::Get()), mAddressBook(nullptr), mBookId(book), mWritable(0)
{
}

VRX_AddrBookFrame::~VRX_AddrBookFrame()
{
  SetAddressBook(nullptr);
  if (sAddrBookFrame == this) sAddrBookFrame = nullptr;
}

void VRX_AddrBookFrame::SetAddressBook(VRX_AddressBook *book)
{
  if (book) book->AddReference();
  if (mAddressBook) mAddressBook->DeleteReference();
  mAddressBook = book;
}

const OVIAPI_AddressBook &VRX_AddrBookFrame::GetBookRecord() const
{
  static const OVIAPI_AddressBook none = OVIAPI_AddressBook();
  return mAddressBook ? mAddressBook->mBook : none;
}

static int Bytes(const char *a, size_t na, const char *b, size_t nb)
{
  return VRX_String::Cmp(a, strnlen(a, na), b, strnlen(b, nb));
}
#define TEXT(f) Bytes(a.f, sizeof a.f, b.f, sizeof b.f)

int VRX_AddrBookFrame::CompareByColumn(const OVIAPI_AddressBookSubEntry &a, const OVIAPI_AddressBookSubEntry &b,
                                       U32 kind)
{
  unsigned long flags = 0;
  switch (kind) {
    case 1: return ABRecCompareName(&a, &b);
    case 2: return TEXT(LastName);
    case 3: return TEXT(FirstName);
    case 4: return ABRecCompareRelation(a.RelationshipType, b.RelationshipType);
    case 5: return ABRecCompareDate(a.BirthDay, b.BirthDay);
    case 6: return TEXT(EMAddress1);
    case 7: return TEXT(EMAddress2);
    case 8: return TEXT(Company);
    case 9: return TEXT(AccountNo);
    case 10: return TelephoneCmp(a.Business, b.Business, flags);
    case 11: return TEXT(Extension);
    case 12: return TelephoneCmp(a.Home, b.Home, flags);
    case 13: return TelephoneCmp(a.Mobile, b.Mobile, flags);
    case 14: return TEXT(BAddress);
    case 15: return TEXT(BCity);
    case 16: return TEXT(BState);
    case 17: return TEXT(BCountry);
    case 18: return TEXT(BZip);
    case 19: return TEXT(HAddress);
    case 20: return TEXT(HCity);
    case 21: return TEXT(HState);
    case 22: return TEXT(HCountry);
    case 23: return TEXT(HZip);
    case 24: return TEXT(User1);
    case 25: return TEXT(User2);
    default: return 0;
  }
}
#undef TEXT

int VRX_AddrBookFrame::CompareEntries(const OVIAPI_AddressBookSubEntry &a, const OVIAPI_AddressBookSubEntry &b) const
{
  int result = 0;
  for (int level = 0; level < 3 && result == 0; level++) {
    S16 position = mPrefs.mSortKeys[level];
    if (position < 0 || position >= VRX_ADBOOK_PREFS::kMaxColumns) break;
    result = CompareByColumn(a, b, mPrefs.mColumns[position]);
  }
  return result;
}

int VRX_AddrBookEntrySortFct(const void *a, const void *b, U32)
{
  const VRX_ABSubRec *ra = *(VRX_ABSubRec *const *)a;
  const VRX_ABSubRec *rb = *(VRX_ABSubRec *const *)b;
  int result = 0;
  if (VRX_AddrBookFrame::sAddrBookFrame) result = VRX_AddrBookFrame::sAddrBookFrame->CompareEntries(ra->mEntry, rb->mEntry);
  if (result == 0) result = ABEntryIdxCmp(&ra->mEntry.xFHId, &rb->mEntry.xFHId, 12);
  return result;
}

static int AlwaysEqual(const void *, const void *, U32) { return 0; }

void VRX_AddrBookFrame::SortMap(VRX_XABSubRecMap &map)
{
  sAddrBookFrame = this;
  map.DoSort(AlwaysEqual, VRX_AddrBookEntrySortFct);
}

int VRX_AddrBookFrame::LoadBook()
{
  try {
    VRX_SharedData *cache = mDatabase.GetSharedData();
    if (cache == nullptr) return 0;
    VRX_AddressBook *book = nullptr;
    cache->DownloadAddressBook(mBookId, book);
    SetAddressBook(book);
    if (book == nullptr) return 0;
    if (!book->IsPublic()) {
      mWritable = 1;
    } else {
      OVIAPI_ItemSecurity grant;
      memset(&grant, 0, sizeof grant);
      mWritable = cache->GetSecurity(mDatabase.GetSysopIdx(), mItemId, 7, grant) == 0 && (grant.Field1 & 0x20) ? 1 : 0;
    }
    return 1;
  } catch (int thrown) {
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    if (VRX_Except::IsServiceException(thrown)) {
      if (code != 0x19A04) VRX_Except::UnexpectedServiceError("VRX_AddrBookFrame", 1, code);
    } else {
      VRX_Except::UnexpectedError("VRX_AddrBookFrame", 1);
    }
  }
  SetAddressBook(nullptr);
  return 0;
}

int VRX_AddrBookFrame::SetPrimarySort(U16 column)
{
  S16 *keys = mPrefs.mSortKeys;
  int p = 2;
  for (int i = 0; i < 3; i++)
    if (keys[i] == (S16)column) {
      p = i;
      break;
    }
  if (p == 0) return 0;
  for (int i = p; i > 0; i--) keys[i] = keys[i - 1];
  keys[0] = (S16)column;
  return 1;
}

void VRX_AddrBookFrame::RefreshAddressBook()
{
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (cache == nullptr) return;
  VRX_AddressBook *book = nullptr;
  cache->DownloadAddressBook(mBookId, book);
  if (book) UpdateLocalAddressBook(book);
}

void VRX_AddrBookFrame::UpdateLocalAddressBook(VRX_AddressBook *book)
{
  SetAddressBook(book);
  SetFrameCaption();
}

void VRX_AddrBookFrame::Initialise()
{
  VRX_AutoContext context(mDatabase, mItemId, mWorkMode, mViewType);
  const VRX_ADBOOK_PREFS &prefs = VRX_AdBookPrefs::Get();
  mPrefs.mLocation = prefs.mLocation;
  mPrefs.mCurrentLocation = prefs.mCurrentLocation;
  memcpy(mPrefs.mColumns, prefs.mColumns, sizeof mPrefs.mColumns);
  mPrefs.mColumnCount = prefs.mColumnCount;
  memcpy(mPrefs.mSortKeys, prefs.mSortKeys, sizeof mPrefs.mSortKeys);
  mPrefs.mFilter = prefs.mFilter;
  mPrefs.mGrouping = prefs.mGrouping;
  mPrefs.mGroupingOn = prefs.mGroupingOn;
  mPrefs.mFilter.SetAddrBook(mBookId);
  VRX_DataFrame::Initialise();
}

void VRX_AddrBookFrame::Close() { SetAddressBook(nullptr); }

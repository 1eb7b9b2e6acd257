/* VRX_AddrBookFilter: the entries of one book that satisfy at least one of
** its sets of search choices (the choices of a set all apply). It counts,
** downloads into its cache map and tests single cached entries, all through
** the address-book store's select strings.
**
** STATE (refresh-needed, holds-selections)
**   (1,0) stale: SelectAndCountList selects and goes to (1,1);
**         DownloadFilteredList selects and reads, going to (0,0).
**   (1,1) counted, every set holds a store result set: a download or
**         EnumerateSelectedList reads and releases them (0,0); FlushCache
**         and ClearParameters release them (1,0).
**   (0,0) filled: counting answers the cache size, downloading the cache.
**
** The two-filter forms combine this filter's sets with the other filter's
** first set (" && "); the search key is PrioritizeKeys of the two.
** Store failures reach the caller as 1003 (Passes: module
** "VRX_AddrBookFilter", label 100).
*/
#ifndef VRX_ADDRBOOKFILTER_H
#define VRX_ADDRBOOKFILTER_H

#include "VRX_ABSearchChoice.h"
#include "VRX_IdSets.h"
#include "VRX_TArray.h"

class VRX_ABSubRec;
class VRX_Database;
class VRX_AutoSet;

class VRX_AddrBookFilter {
public:
  VRX_AddrBookFilter();
  VRX_AddrBookFilter(const VRX_AddrBookFilter &other);
  VRX_AddrBookFilter &operator=(const VRX_AddrBookFilter &other);
  virtual ~VRX_AddrBookFilter();

  virtual U32 SelectAndCountList();
  virtual U32 SelectAndCountList(VRX_AddrBookFilter &other);
  virtual void EnumerateSelectedList(VRX_XABSubRecMap *&map);
  virtual void DownloadFilteredList(VRX_XABSubRecMap *&map);
  virtual void DownloadFilteredList(VRX_XABSubRecMap *&map, VRX_AddrBookFilter &other);
  virtual int Passes(VRX_ABSubRec *entry);
  virtual int Passes(VRX_ABSubRec *entry, VRX_AddrBookFilter &other);
  virtual void FilterList(VRX_XABSubRecMap &) {}

  void ClearParameters();
  void FlushCache();
  int IsEmpty() const { return mSets.GetSize() == 0; }
  U32 AddSet();
  U32 AddSet(const VRX_ABSearchChoiceSet &set);
  int AddParameter(U32 index, VRX_ABSearchChoice &choice);
  void SetAddrBook(const OVIAPI_xAddressBookId &book) { mBook = book; }
  const OVIAPI_xAddressBookId &GetAddrBook() const { return mBook; }
  void FillArray(VRX_TArray<VRX_ABSearchChoiceSet> &out) const { out = mSets; }
  U32 GetNumSets() const { return mSets.GetSize(); }
  const VRX_ABSearchChoiceSet &GetSet(U32 index) const { return mSets[index]; }
  int IsRefreshNeeded() const { return mRefreshNeeded; }
  int HoldsSelections() const { return mHoldsSelections; }
  VRX_XABSubRecMap &GetCache() { return mCache; }

  /* One page of a selection; returns the more flag. */
  int SelectRecords(const ABRecSelectParams &params, U32 pageSize, VRX_AutoSet &set, U32 &count, int firstPage);
  void EnumerateRecords(VRX_XABSubRecMap &map, VRX_AutoSet &set);

private:
  U32 Count(VRX_AddrBookFilter *other);
  void Download(VRX_AddrBookFilter *other);
  void ReleaseSelections();
  int PassesWith(VRX_ABSubRec *entry, const VRX_String *tail);
  /* The selection of every page of one set into the holder; the count. */
  U32 SelectAll(const ABRecSelectParams &params, VRX_AutoSet &set);
  void Combine(ABRecSelectParams &params, VRX_AddrBookFilter *other, int otherFirst) const;

  VRX_TArray<VRX_ABSearchChoiceSet> mSets;
  VRX_XABSubRecMap mCache;
  OVIAPI_xFHId mStart;
  OVIAPI_xFHId mLast;
  OVIAPI_xAddressBookId mBook;
  S32 mRefreshNeeded;
  S32 mMore;
  S32 mHoldsSelections;
};

#endif

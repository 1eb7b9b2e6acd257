/* Look-ups by id in one downloaded page list. */
#include "VRX_PageIndex.h"

#include <algorithm>
#include <new>

namespace vrx_pages {

PageIndex::PageIndex(HLIST list) : mList(list)
{
  try {
    mIndexed = Build();
  } catch (const std::bad_alloc &) {
    mIndexed = false;
  }
  if (!mIndexed)
    mEntries.clear();
}

bool PageIndex::Build()
{
  U32 flags = 0, count = 0;
  if (!mList || MV_ListGetFlags(mList, &flags) != MV_OK || (flags & (MV_LIST_PRIORITY | MV_LIST_STRING_ID)))
    return false;
  if (MV_ListGetElemNum(mList, &count) != MV_OK)
    return false;
  MV_LISTPOS saved;
  if (MV_ListGetPosition(mList, &saved) != MV_OK)
    return false;
  mEntries.reserve(count);
  ERRCODE rc;
  for (rc = MV_ListGetFirst(mList, nullptr, nullptr); rc == MV_OK; rc = MV_ListGetNext(mList, nullptr, nullptr)) {
    MV_LISTPOS pos;
    IDPTR id = nullptr;
    if (MV_ListGetPosition(mList, &pos) != MV_OK || MV_ListGetIdPtr(mList, pos.current, &id) != MV_OK || !id)
      break;
    mEntries.push_back({id, pos.current});
  }
  const bool walked = rc == MV_LIST_EEND && mEntries.size() == count;
  MV_ListSetPosition(mList, &saved);
  if (!walked)
    return false;
  auto less = [this](const Entry &a, const Entry &b) { return MV_ListCmpId(mList, a.id, b.id, nullptr) < 0; };
  if (!std::is_sorted(mEntries.begin(), mEntries.end(), less))
    std::stable_sort(mEntries.begin(), mEntries.end(), less);
  return true;
}

bool PageIndex::Matches(size_t at, const void *id) const
{
  return at < mEntries.size() && MV_ListCmpId(mList, mEntries[at].id, id, nullptr) == 0;
}

ERRCODE PageIndex::Get(const void *id, DATAPTR data)
{
  if (!mIndexed)
    return MV_ListGet(mList, id, data);
  // attendances of one event or instance usually follow each other
  if (!Matches(mLast, id)) {
    auto below = [this](const Entry &e, const void *key) { return MV_ListCmpId(mList, e.id, key, nullptr) < 0; };
    const size_t at = std::lower_bound(mEntries.begin(), mEntries.end(), id, below) - mEntries.begin();
    if (!Matches(at, id))
      return MV_LIST_ENOT_FOUND;
    mLast = at;
  }
  return MV_ListGetData(mList, nullptr, data, mEntries[mLast].element);
}

}  // namespace vrx_pages

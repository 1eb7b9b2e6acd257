/* Look-ups by id in one downloaded page list. */
#ifndef VRX_PAGEINDEX_H
#define VRX_PAGEINDEX_H

#include <vector>

#include "morvane/list.h"

namespace vrx_pages {

/* Answers MV_ListGet on a page list (events or instances of a page) from an
** index of its elements by id, built once: the same element (the first
** with the id), the same data and the same codes as the list's own look-up.
** The list's id compare must order its ids; the list is not changed while
** the index is in use. A list that moves what it finds to the head, or
** whose index cannot be built, is asked directly. */
class PageIndex {
public:
  explicit PageIndex(HLIST list);
  PageIndex(const PageIndex &) = delete;
  PageIndex &operator=(const PageIndex &) = delete;

  ERRCODE Get(const void *id, DATAPTR data);
  bool Indexed() const { return mIndexed; }

private:
  struct Entry {
    const void *id;
    HLISTELE element;
  };
  bool Build();
  bool Matches(size_t at, const void *id) const;

  HLIST mList;
  bool mIndexed = false;
  std::vector<Entry> mEntries;   // by id; equal ids in list order
  size_t mLast = 0;              // where the last look-up found its id
};

}  // namespace vrx_pages

#endif

/* Small scope holders of the item cache's downloads. */
#ifndef VRX_SHAREDDATAPAGES_H
#define VRX_SHAREDDATAPAGES_H

#include "apiframe.h"
#include "apiselect.h"
#include "morvane/list.h"

namespace vrx_pages {

const U32 kTimeMin = 44940;
const U32 kTimeMax = 24674700;
const ERRCODE kPageTooSmall = 78394;

/* Frees a page list on every path. */
struct PageList {
  HLIST list = nullptr;
  PageList() = default;
  PageList(const PageList &) = delete;
  PageList &operator=(const PageList &) = delete;
  ~PageList() { Reset(); }
  void Reset()
  {
    if (list)
      MV_ListDestroy(&list);
  }
};

/* Deletes a selected set when the download ends. */
struct SetHolder {
  BaseAccess *ba;
  U32 id = 0;
  explicit SetHolder(BaseAccess *session) : ba(session) {}
  SetHolder(const SetHolder &) = delete;
  SetHolder &operator=(const SetHolder &) = delete;
  ~SetHolder()
  {
    if (id)
      SetDeleteById(ba, 0, id);
  }
};

}  // namespace vrx_pages

#endif

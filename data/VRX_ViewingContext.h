/* A saved viewing context of the item cache. */
#ifndef VRX_VIEWINGCONTEXT_H
#define VRX_VIEWINGCONTEXT_H

#include "morvane/list.h"
#include "ovitypes.h"

/* The view over several agendas: the only type whose viewed-items list is
** handed out with the viewed item. */
enum { VRD_VIEW_MULTIPLE_AGENDAS = 6 };

struct VRX_ContextInfo {
  OVIAPI_xItemId mViewedItem = {0, 0};
  U32 mWorkMode = 1;
  U32 mViewType = 0;
  HLIST mViewedItems = nullptr;   // owned copy, or none

  VRX_ContextInfo() = default;
  ~VRX_ContextInfo()
  {
    if (mViewedItems)
      MV_ListDestroy(&mViewedItems);
  }
  VRX_ContextInfo(const VRX_ContextInfo &) = delete;
  VRX_ContextInfo &operator=(const VRX_ContextInfo &) = delete;
};

#endif

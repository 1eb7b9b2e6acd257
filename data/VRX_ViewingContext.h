/* A saved viewing context of the item cache. */
#ifndef VRX_VIEWINGCONTEXT_H
#define VRX_VIEWINGCONTEXT_H

#include "morvane/list.h"
#include "ovitypes.h"

/* Working for oneself or as designate of the viewed item. */
enum VRD_WORK_MODE : U32 { VRD_WORK_AS_SELF = 1, VRD_WORK_AS_DESIGNATE = 2 };

/* The kind of frame that set the context. The view over several agendas is
** the only type whose viewed-items list is handed out with the viewed item. */
enum VRD_VIEW_TYPE : U32 {
  VRD_VIEW_NONE = 0,
  VRD_VIEW_INTRAY = 2,
  VRD_VIEW_DAY = 3,
  VRD_VIEW_WEEK = 4,
  VRD_VIEW_MONTH = 5,
  VRD_VIEW_MULTIPLE_AGENDAS = 6,
  VRD_VIEW_TASKS = 7,
  VRD_VIEW_REMINDERS = 8,
  VRD_VIEW_ADDRESS_BOOK = 9,
  VRD_VIEW_NEW_ENTRIES = 10
};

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

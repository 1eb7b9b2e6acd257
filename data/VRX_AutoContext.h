/* VRX_AutoContext: a scope guard over the item cache's viewing context.
** Building one saves the context and switches to the one given; the
** destructor puts the saved one back. Guards nest: each restores what was
** current when it was built, so they must go in reverse order, as scope
** objects do.
**
** The guard works on the database's own item cache. Nothing is switched
** (and nothing restored) when the database has no item cache, when the
** cache has no context yet, or when the wanted context is the current one.
*/
#ifndef VRX_AUTOCONTEXT_H
#define VRX_AUTOCONTEXT_H

#include <utility>

#include "VRX_ViewingContext.h"
#include "ovitypes.h"

class VRX_Database;

class VRX_AutoContext {
public:
  /* Switches to the item with the work mode and view type. */
  VRX_AutoContext(VRX_Database &db, const OVIAPI_xItemId &item, VRD_WORK_MODE workMode, VRD_VIEW_TYPE viewType);
  /* Switches to the signed-in user with the work mode and view type. */
  VRX_AutoContext(VRX_Database &db, VRD_WORK_MODE workMode, VRD_VIEW_TYPE viewType);
  /* Switches to a data frame's agenda, work mode and view type on the
  ** frame's database; the frame classes live above this layer, so any
  ** class with the frame's accessors will do. */
  template <class Frame, class = decltype(std::declval<Frame &>().GetViewType())>
  explicit VRX_AutoContext(Frame &frame)
      : VRX_AutoContext(frame.GetDatabase(), frame.GetItemId(), frame.GetWorkMode(), frame.GetViewType())
  {
  }
  /* The same for a data view's frame. */
  template <class View, class = decltype(std::declval<View &>().GetFrame()), class = void>
  explicit VRX_AutoContext(View &view) : VRX_AutoContext(view.GetFrame())
  {
  }
  ~VRX_AutoContext();
  VRX_AutoContext(const VRX_AutoContext &) = delete;
  VRX_AutoContext &operator=(const VRX_AutoContext &) = delete;

  /* 1 while a context was switched and waits to be restored. */
  U32 IsSaved() const { return mSaved; }

private:
  void Save(const OVIAPI_xItemId &item, VRD_WORK_MODE workMode, VRD_VIEW_TYPE viewType);

  VRX_Database &mDb;
  VRX_ContextInfo mContext;
  U32 mSaved = 0;
};

#endif

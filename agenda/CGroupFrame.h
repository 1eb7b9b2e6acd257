/* CGroupFrame: the frame of the group window.
**
**   CGroupFrame               form (the base widget)
**     groupView_colTitleView  the members' names, "Combined" over the strip
**     CGroupView              the time grid with the hour titles
**                             ("GroupView_rowTitleView") and the busy-time
**                             strip ("GroupView_busyTimeView")
*/
#ifndef CGROUPFRAME_H
#define CGROUPFRAME_H

#include <memory>

#include "BxUIComponent.h"
#include "VRX_GroupFrame.h"

class CAgendaWindow;
class CBusyTimeView;
class CColumnTitleView;
class CGroupView;
class CRowTitleView;

class CGroupFrame : public BxUIComponent, public VRX_GroupFrame {
public:
  CGroupFrame(const char *name, Widget parent, CAgendaWindow *window, const VRX_XItemMap &members,
              const OVIAPI_xItemId &owner, VRD_WORK_MODE mode);
  ~CGroupFrame() override;
  const char *className() override { return "CGroupFrame"; }

  void CreateViews() override {}
  void InitialiseViews() override;
  void SetFrameCaption() override;
  void SetBarCaptionSelf(const VRX_String &caption) override;
  int CloseFrame() override;
  /* The grid over the realized window, with the frame's entries. */
  void SetUpGrid();
  /* The open-group dialog on the members; the group changed on OK. */
  void ChangeGroup();

  CGroupView *GetView() const { return mView.get(); }
  CColumnTitleView *GetTitleView() const { return mTitleView.get(); }
  CBusyTimeView *GetBusyTimeView() const { return mBusyTimeView.get(); }

private:
  void create(Widget parent);

  std::unique_ptr<CGroupView> mView;
  Widget mForm;
  std::unique_ptr<CRowTitleView> mRowTitleView;
  std::unique_ptr<CColumnTitleView> mTitleView;
  std::unique_ptr<CBusyTimeView> mBusyTimeView;
  CAgendaWindow *mWindow;
};

#endif

/* CMonthFrame: the Motif frame of the agenda window's month view.
**
**   CMonthFrame    form (the base widget; user data the frame)
**     CMonthView   the day names, week numbers and the grid of day cells
**
** Built hidden in the window's work area; the window initialises it (the
** view's cells made and filled over a provisional size), shows it, and
** SetUpGrid lays the cells out over the grid window. The frame keeps
** nothing in the profile.
*/
#ifndef CMONTHFRAME_H
#define CMONTHFRAME_H

#include <memory>

#include "BxUIComponent.h"
#include "CDayWeekFrames.h"
#include "VRX_MonthFrame.h"

class CAgendaWindow;
class CMonthView;

class CMonthFrame : public BxUIComponent, public VRX_MonthFrame, public CAgendaFrameParts {
public:
  CMonthFrame(const char *name, Widget parent, CAgendaWindow *window, const OVIAPI_xItemId &item,
              VRD_WORK_MODE mode, const MV_DATE &date, const VRX_String &profileName);
  ~CMonthFrame() override;
  const char *className() override { return "CMonthFrame"; }
  void manage() override;
  void unmanage() override;

  void CreateViews() override;
  void InitialiseViews() override;
  void SetFrameCaption() override;
  void SetBarCaptionSelf(const VRX_String &caption) override;
  int CloseFrame() override;
  void RestoreGrid();

  BxUIComponent &Component() override { return *this; }
  VRX_AgendaFrame &Logic() override { return *this; }
  CAgendaView *View() override { return nullptr; }
  CMonthView *GetMonthView() const { return mView.get(); }
  void SetUpGrid() override;
  void GetUserData(int &first, int &second) override { first = second = -1; }
  void UpdateProfile(const char *, const char *) override {}
  void SetTimeCaption() override { SetBarCaption(); }

private:
  void create(Widget parent);

  CAgendaWindow *mWindow;
  std::unique_ptr<CMonthView> mView;
  Widget mForm;
  VRX_String mProfileName;   // the window's, then "-MonthFrame"
};

#endif

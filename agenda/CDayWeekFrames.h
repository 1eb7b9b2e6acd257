/* CDayFrame and CWeekFrame: the Motif frames of the agenda window's day
** and week views, and their time grids CDayView and CWeekView.
**
** Widgets:
**   CDayFrame           form (the base widget; user data the frame)
**     split_vertical    XiPaned
**       CNoteView       the notes strip, one note list for the day
**       CDayView        the time grid, hour titles on its left
**   CWeekFrame          form
**     split_vertical    XiPaned
**       CNoteView       the notes strip, one note list per day
**       weekViewForm    form
**         weekView_colTitleView   the day titles
**         CWeekView               the time grid
**
** The frame is built hidden in the window's work area; the window shows
** it and, once the shell is realized, calls SetUpGrid, which lays the grid
** out over its drawing area and draws the frame's entries.
*/
#ifndef CDAYWEEKFRAMES_H
#define CDAYWEEKFRAMES_H

#include <memory>

#include "BxUIComponent.h"
#include "CAgendaGrid.h"
#include "CDayTaskPane.h"
#include "VRX_DayWeekFrames.h"

class CAgendaWindow;
class CColumnTitleView;
class CNoteView;
class CRowTitleView;

class CDayView : public CDayGrid {
public:
  CDayView(const char *name, Widget parent, CAgendaWindow *window, VRX_AgendaFrame &frame,
           const VRX_String &profileName)
      : CDayGrid(name, parent, window, frame, profileName)
  {
  }
};

class CWeekView : public CWeekGrid {
public:
  CWeekView(const char *name, Widget parent, CAgendaWindow *window, VRX_AgendaFrame &frame,
            const VRX_String &profileName)
      : CWeekGrid(name, parent, window, frame, profileName)
  {
  }
  /* The day of the column in the day view (message 13 to the window). */
  void OpenColumn(U16 column) override;
  /* Today's title bold, weekend days blue, the others black. */
  void SetTitleForeground();
  bool RefreshAgendaView(int force) override
  {
    bool changed = CWeekGrid::RefreshAgendaView(force);
    SetTitleForeground();
    return changed;
  }
};

/* What the window asks of the frame on show. */
class CAgendaFrameParts {
public:
  virtual ~CAgendaFrameParts() {}
  virtual BxUIComponent &Component() = 0;
  virtual VRX_AgendaFrame &Logic() = 0;
  virtual CAgendaView *View() = 0;
  /* Lays the grid out (the shell realized) and draws the entries. */
  virtual void SetUpGrid() = 0;
  virtual void GetUserData(int &notesHeight, int &second) = 0;
  virtual void UpdateProfile(const char *section, const char *key) = 0;
  /* The bar caption in the window's label. */
  virtual void SetTimeCaption() = 0;
};

class CDayFrame : public BxUIComponent, public VRX_DayFrame, public CAgendaFrameParts {
public:
  CDayFrame(const char *name, Widget parent, CAgendaWindow *window, const OVIAPI_xItemId &item,
            VRD_WORK_MODE mode, const MV_DATE &date, int notesHeight, int taskWidth, const VRX_String &profileName);
  ~CDayFrame() override;
  const char *className() override { return "CDayFrame"; }

  void CreateViews() override {}
  void InitialiseViews() override;
  void SetFrameCaption() override;
  void SetBarCaptionSelf(const VRX_String &caption) override;
  void ResizeColumns(S32 left, U32 width) override { VRX_DayFrame::ResizeColumns(left, width); }
  bool IsDayFrameOnTop() override;
  int CloseFrame() override;

  BxUIComponent &Component() override { return *this; }
  VRX_AgendaFrame &Logic() override { return *this; }
  CAgendaView *View() override { return mView.get(); }
  CNoteView *GetNoteView() const { return mNoteView.get(); }
  void SetUpGrid() override;
  void GetUserData(int &notesHeight, int &taskWidth) override;
  void UpdateProfile(const char *section, const char *key) override;
  void SetTimeCaption() override { SetBarCaption(); }

private:
  enum { kGridPaneMinimum = 200, kTaskPaneMinimum = 40 };
  void create(Widget parent);
  /* A drag of the sash makes the task pane's width its own. */
  static void KeepDraggedTaskWidth(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  static void TakeDraggedTaskWidth(XtPointer client, XtIntervalId *id);

  std::unique_ptr<CDayView> mView;
  std::unique_ptr<CNoteView> mNoteView;
  std::unique_ptr<CRowTitleView> mRowTitleView;
  std::unique_ptr<CDayTaskPane> mTaskList;   // the tasks of the day, when a maker is installed
  Widget mForm;
  Widget mHorizontalSplit;   // grid and notes, then "taskForm"; null without a task pane
  Widget mVerticalSplit;
  Widget mTaskForm;
  int mNotesHeight;
  int mTaskWidth;
  VRX_String mProfileName;   // the window's, then "-DayFrame"
  CAgendaWindow *mWindow;
  XtIntervalId mDragTimer;   // takes the width a sash's drag left, or 0
};

class CWeekFrame : public BxUIComponent, public VRX_WeekFrame, public CAgendaFrameParts {
public:
  CWeekFrame(const char *name, Widget parent, CAgendaWindow *window, const OVIAPI_xItemId &item,
             VRD_WORK_MODE mode, const MV_DATE &date, int notesHeight, const VRX_String &profileName);
  ~CWeekFrame() override;
  const char *className() override { return "CWeekFrame"; }

  void CreateViews() override {}
  void InitialiseViews() override;
  void SetFrameCaption() override;
  void SetBarCaptionSelf(const VRX_String &caption) override;
  int CloseFrame() override;

  BxUIComponent &Component() override { return *this; }
  VRX_AgendaFrame &Logic() override { return *this; }
  CAgendaView *View() override { return mView.get(); }
  CColumnTitleView *GetColumnTitleView() const { return mColumnTitleView.get(); }
  CNoteView *GetNoteView() const { return mNoteView.get(); }
  void SetUpGrid() override;
  void GetUserData(int &notesHeight, int &second) override;
  void UpdateProfile(const char *section, const char *key) override;
  void SetTimeCaption() override { SetBarCaption(); }

private:
  void create(Widget parent);

  std::unique_ptr<CColumnTitleView> mColumnTitleView;
  std::unique_ptr<CWeekView> mView;
  std::unique_ptr<CNoteView> mNoteView;
  std::unique_ptr<CRowTitleView> mRowTitleView;
  Widget mForm;
  Widget mVerticalSplit;
  int mNotesHeight;
  VRX_String mProfileName;   // the window's, then "-WeekFrame"
  CAgendaWindow *mWindow;
};

#endif

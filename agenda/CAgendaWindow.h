/* CAgendaWindow: the agenda window. What its frames and views ask of it:
** create a new entry from a selection, know which area has the focus, hold
** back the context popup while an entry is dragged, name the context item,
** show the bar caption and tell which frame is on show.
**
** The window's frames, menus and tool bars are added by the window itself
** (SetCurrentFrame, SetDayFrame, SetViewType and SetCaptionLabel let it
** tell this part what it shows).
*/
#ifndef CAGENDAWINDOW_H
#define CAGENDAWINDOW_H

// The records before the X headers, which define Status.
#include "ovirecs.h"

#include <vector>

#include "CWindow.h"
#include "VRX_IdMaps.h"
#include "VRX_String.h"

class VRX_AgendaFrame;

class CAgendaWindow : public CWindow {
public:
  /* Focus areas of the context popups. */
  enum { kFocusNone = 0, kFocusTimeGrid = 1, kFocusNotes = 3 };
  /* Kinds of a new entry. */
  enum { kKindMeeting = 0, kKindDailyNote = 3, kKindDayEvent = 4 };

  explicit CAgendaWindow(const char *name);
  ~CAgendaWindow() override;

  CAgendaWindow *AsAgendaWindow() override { return this; }
  /* Opens the event editor on a new entry (start in local minutes); with
  ** cells selected in the window's selection they give the time, title and
  ** attendees. Nothing when the start is not a supported date. */
  virtual void CreateNewEntry(U32 start, U32 duration, const VRX_String &title, U16 kind, VRX_XItemMap &attendees);
  /* Attendees: the current frame's agenda item. */
  virtual void CreateNewEntry(U32 start, U32 duration, U16 kind);
  virtual void UpdateFocus(int area);
  virtual void BlockPopup(int block) { mPopupBlocked = block; }
  int CanPopupMenu() override { return !mPopupBlocked; }
  virtual void SetContextItemId(const OVIAPI_xItemId &item);
  void SetBarCaptionSelf(const VRX_String &caption);
  bool IsViewingDayFrame() const { return mCurrentFrame && mCurrentFrame == mDayFrame; }
  /* The agenda window owning the widget, or null. */
  static CAgendaWindow *GetAgendaWindow(Widget w);

  void SetCurrentFrame(VRX_AgendaFrame *frame) { mCurrentFrame = frame; }
  void SetDayFrame(VRX_AgendaFrame *frame) { mDayFrame = frame; }
  void SetViewType(VRD_VIEW_TYPE type) { mViewType = type; }
  void SetCaptionLabel(Widget label) { mCaptionLabel = label; }
  VRX_AgendaFrame *GetCurrentFrame() const { return mCurrentFrame; }
  int GetFocusArea() const { return mFocusArea; }
  int IsPopupBlocked() const { return mPopupBlocked; }

  /* What the last CreateNewEntry handed to the editor (tests, status). */
  struct NewEntryRequest {
    U32 start, duration;
    VRX_String title;
    U16 kind;
    std::vector<OVIAPI_xItemId> attendees;
    bool opened;
  };
  const NewEntryRequest &GetLastNewEntry() const { return mLastNewEntry; }

protected:
  VRX_AgendaFrame *mCurrentFrame;   // frame on show, or null
  VRX_AgendaFrame *mDayFrame;
  VRD_VIEW_TYPE mViewType;
  S32 mPopupBlocked;
  Widget mCaptionLabel;             // date caption of the navigation bar, or null
  S32 mFocusArea;                   // kFocus...
  NewEntryRequest mLastNewEntry;
};

#endif

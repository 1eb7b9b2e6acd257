/* CNoteView: the notes strip above the time grid of the day and week
** frames, one note list (CNoteListBox) per day column.
**
** CNoteView ("CNoteView", a form holding "noteContainer") is a data view
** of the frame: it makes one list per column of the frame, gives each its
** date, feeds them the frame's downloaded events and tasks and the item
** cache's changes. It passes the lists' messages on to its listeners (the
** agenda window) and keeps the list that has the focus.
*/
#ifndef CNOTEVIEW_H
#define CNOTEVIEW_H

#include <vector>

#include "BxUIComponent.h"
#include "CNoteListBox.h"
#include "VRX_DataView.h"

class VRX_AgendaFrame;

class CNoteView : public BxUIComponent,
                  public VRX_DataView,
                  public CListener,
                  public CBroadcaster,
                  public CPopupHost {
public:
  /* upcomingPrefix: dated rows read "Upcoming: ..." (the day frame). */
  CNoteView(Widget parent, VRX_AgendaFrame &frame, int leftOffset, int rightOffset, int upcomingPrefix);
  ~CNoteView() override;
  const char *className() override { return "CNoteView"; }

  /* Every list's columns over its width (after showing or resizing). */
  void ResizeColumns();
  /* The lists' left and right offsets, to line them up with the grid's columns. */
  void SetOffsets(int left, int right);
  /* The lists of the frame's columns, dated and filled. */
  void Initialise();
  /* Nothing, or the lists again when the frame's date changed. */
  int GlobalRefresh(int force);
  void OnEventsModified(VRX_DataView *origin) override;
  void OnGlobalRefresh() override;
  void OnTasksModified(VRX_DataView *origin) override;
  void OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed) override;
  /* One list a shown day again, dated and filled. */
  void OnShownDaysChanged() override;
  void OnGenPrefsChanged(int names, int resources, int shortDates, int longDates, int times) override;

  /* The list that shows the focus look and has the keyboard focus; the
  ** frame focuses on its date and the window on the notes strip. */
  void ChangeFocus(CNoteListBox *list);
  CNoteListBox *GetFocusList() const { return mFocusList; }
  /* The window of the context menus, for every list. */
  void SetWindow(CPopupOwner *window) override;
  /* From the lists: 38 moves the focus there, 22 is passed on, the others
  ** go to the list (UpdateMenuForSelection). */
  void ListenToMessage(mID message, void *data) override;
  /* The first list with the keyboard focus, or null. */
  CNoteListBox *GetSelectedListBox() const;
  bool QuerySelection(int &fullyViewable, int &editable, int &isEvent, int &ofTheDay, U16 &classId) const;
  /* The help topic of the notes strip (10161). */
  static void DoContextHelp(Widget w, XtPointer client, XtPointer call);

  U16 GetListCount() const { return (U16)mLists.size(); }
  CNoteListBox *GetList(U16 index) const { return index < mLists.size() ? mLists[index] : nullptr; }

private:
  class StopUpdates;
  void DeleteAllNoteLists();
  void CreateNoteLists();
  /* One list a column of the frame (made anew when there are not as many),
  ** dated and filled. */
  void RemakeLists();
  bool SetDateFromFrame();
  void DateChanged();
  void DownloadEvents();
  void DownloadTasks();
  void AddModifiedEvents();

  VRX_AgendaFrame &mAgendaFrame;
  std::vector<CNoteListBox *> mLists;   // owned
  MV_DATE mDate;
  int mSkipRefresh;
  Widget mContainer;
  int mUpcomingPrefix;
  CNoteListBox *mFocusList;   // one of mLists, or null
};

#endif

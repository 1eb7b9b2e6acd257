/* CNoteListBox and CNoteView: the notes strip above the time grid of the
** day and week frames, one note list per day column.
**
** CNoteListBox is the note list's model over one grid list: two icon
** columns (the dated-row mark, the entry's kind) and the row's text,
** sorted as the rows compare.
**
** CNoteView ("CNoteView", a form holding "noteContainer") is a data view
** of the frame: it makes one list per column of the frame, gives each its
** date, feeds them the frame's downloaded events and tasks and the item
** cache's changes.
*/
#ifndef CNOTEVIEW_H
#define CNOTEVIEW_H

#include <vector>

#include "BxUIComponent.h"
#include "TGridListBox.h"
#include "VRX_DataView.h"
#include "VRX_NoteListBox.h"

class VRX_AgendaFrame;

class CNoteListBox : public TGridListBox<VRX_NoteListBox, VRX_NoteListData *> {
public:
  enum { kIconColumns = 2 };
  explicit CNoteListBox(const char *name) : TGridListBox<VRX_NoteListBox, VRX_NoteListData *>(name) {}
  /* The rows' objects go before the grid's wrapper frees their copies. */
  ~CNoteListBox() override { DeleteAll(); }
  /* Each row with its object (the grid's own DeleteAll keeps the objects). */
  void DeleteAll() override
  {
    for (unsigned short i = CountItems(); i > 0; i--)
      VRX_NoteListBox::Delete((unsigned short)(i - 1));
  }
  void create(Widget parent) override;
  /* The text column over what the icon columns leave of the list's width. */
  void AdjustAfterResize();
  unsigned short TextColumn() const override { return kIconColumns; }
  void DoSetIconID(unsigned short row, unsigned short iconId) override;
  void DoSetColumnIconID(unsigned short row, unsigned short column, unsigned short iconId) override;
  void DoGetColumnIconID(unsigned short row, unsigned short column, unsigned short &iconId) const override;

protected:
  unsigned short DoAdd(const VRX_String &text, void *data) override { return VRX_NoteListBox::DoAdd(text, data); }
};

class CNoteView : public BxUIComponent, public VRX_DataView {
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

  U16 GetListCount() const { return (U16)mLists.size(); }
  CNoteListBox *GetList(U16 index) const { return index < mLists.size() ? mLists[index] : nullptr; }

private:
  void DeleteAllNoteLists();
  void CreateNoteLists();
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
};

#endif

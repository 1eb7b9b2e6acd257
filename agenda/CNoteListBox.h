/* CNoteListBox: the Motif note list, the note list's model over one grid:
** two icon columns (the dated-row mark, the entry's kind) and the row's
** text, sorted as the rows compare.
**
** It re-broadcasts the grid's messages to its owner (UpdateMenuForSelection:
** 21 with the row's agenda object, 22, 25 opens the row, 24 asks for the
** list's day (13), 45 asks for a new daily note (10)), shows the focus
** look, moves the keyboard focus with the note-list keys, shows a tool tip
** summing up the row under the pointer after 500 ms, and offers its rows to
** drag and drop through CNoteListDragDrop, which the data-exchange layer
** installs (until then nothing is dragged or dropped). The grid's user data
** is the list's popup host, so that its context menu finds the window.
*/
#ifndef CNOTELISTBOX_H
#define CNOTELISTBOX_H

#include <X11/Intrinsic.h>

#include "CListener.h"
#include "CPopupOwner.h"
#include "TGridListBox.h"
#include "VRX_NoteListBox.h"

class CAgendaObject;
class CNoteListBox;

/* Drag and drop of note-list rows: what the data-exchange layer does with
** the lists. The defaults register nothing. */
class CNoteListDragDrop {
public:
  virtual ~CNoteListDragDrop();
  /* The list's grid as drop site for entries of the agenda item, and as
  ** drag source of its rows. */
  virtual void RegisterList(CNoteListBox &list, const OVIAPI_xItemId &agenda);
  virtual void UnregisterList(CNoteListBox &list);
  /* The drop site follows the validity of the list's date. */
  virtual void SetDropSiteActive(CNoteListBox &list, int active);
  /* A move onto the list the user may not make. */
  virtual void ShowAccessError(CNoteListBox &list);
};

class CNoteListBox : public TGridListBox<VRX_NoteListBox, VRX_NoteListData *>, public CPopupHost {
public:
  enum { kIconColumns = 2, kTipDelayMs = 500 };
  /* Messages of the grid and to the owner. */
  enum { kMsgNewNote = 10, kMsgShowDay = 13, kMsgSelected = 21, kMsgDeselected = 22, kMsgTitleActivated = 24,
         kMsgRowActivated = 25, kMsgDoubleClick = 45 };
  /* Drag styles of TransferEvent. */
  enum { kDragCopy = 1, kDragMove = 2 };

  /* broadcaster: the owner's, hears the re-broadcasts; not owned. */
  explicit CNoteListBox(const char *name, CBroadcaster *broadcaster = nullptr);
  /* The rows' objects go before the grid's wrapper frees their copies. */
  ~CNoteListBox() override;
  /* Each row with its object (the grid's own DeleteAll keeps the objects). */
  void DeleteAll() override;
  /* The grid, its note-list look, keys and tool-tip tracking. */
  void create(Widget parent) override;
  void Initialise(VRX_AgendaFrame *frame, const VRX_String &prefix, int showOwner, int showDeclined,
                  int showMeetings, int showUnconfirmed, const OVIAPI_xItemId &item) override;
  /* The text column over what the icon columns leave of the list's width;
  ** the icon columns one pixel wide while icons are off. */
  void AdjustAfterResize();
  unsigned short TextColumn() const override { return kIconColumns; }
  void DoSetIconID(unsigned short row, unsigned short iconId) override;
  void DoSetColumnIconID(unsigned short row, unsigned short column, unsigned short iconId) override;
  void DoGetColumnIconID(unsigned short row, unsigned short column, unsigned short &iconId) const override;
  bool FormatsTitlesLater() const override;
  void DoSetTitleLater(unsigned short row) override;
  VRX_NoteListData *NewEventItem(VRX_Event *event, int upcoming, int level) override;
  VRX_NoteListData *NewTaskItem(VRX_Task *task, int due, int level) override;
  void PlatformSetDate(int valid) override;
  /* Also the icon columns when the icon preference changed. */
  void OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed) override;
  /* The delete dialog; message 22 after a confirmed delete. */
  int DisplayDeleteDialog(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet &chosen, int flag) override;

  /* One grid message, re-broadcast to the owner as the list's. */
  void UpdateMenuForSelection(int message);
  /* The focus look on or off; on also takes the keyboard focus. */
  void ViewFocus(int on);
  /* The grid has the keyboard focus. */
  bool IsSelected() const { return HasFocus() != 0; }
  /* The agenda object of the selected row, or null. */
  CAgendaObject *GetSelectedObject() const;
  /* Whether the list is a day cell of the month grid. */
  virtual bool IsMonthCell() const { return false; }
  void SetBroadcaster(CBroadcaster *broadcaster) { mBroadcaster = broadcaster; }
  CBroadcaster *GetBroadcaster() const { return mBroadcaster; }

  // ---- tool tips ----
  void SetTooltips(int on) { mTooltips = on; }
  /* The tip of the row under the pointer, shown at the pointer (root
  ** coordinates); the timer's work. Nothing for no content row. */
  void ShowTip(int row, int rootX, int rootY);
  void HideTip();
  Widget GetTipShell() const { return mTipShell; }
  int GetTipRow() const { return mTipRow; }
  /* The tip text of a row: its title when fully viewable, for a meeting
  ** then its location and its time range. */
  static void TipText(const VRX_NoteListData &row, VRX_String &text);

  // ---- what drag and drop asks of the list ----
  static void SetDragDrop(CNoteListDragDrop *dragDrop);
  static CNoteListDragDrop &GetDragDrop();
  static const char *GetAtomPrefix() { return "NOTELB"; }
  /* What a drag from the list carries: the selected row of the day's event
  ** or task (a holiday only for a user who may edit holidays). False when
  ** nothing can be dragged. */
  bool GetDragEntry(VRX_Event *&event, VRX_Task *&task) const;
  /* The selected row of the day is an event the user may move. */
  bool IsMoveAllowed() const;
  /* A drag from the list starts: nothing stays selected (message 22). */
  void DropStart();
  /* An entry dropped on the list: copied or moved to the list's date at
  ** the same time of day; a move not allowed shows the access error.
  ** Whether anything was written. */
  bool TransferEvent(VRX_Event *event, int style);

protected:
  unsigned short DoAdd(const VRX_String &text, void *data) override { return VRX_NoteListBox::DoAdd(text, data); }

private:
  void InstallKeys();
  void TrackPointer(XEvent *event);
  void StartTipTimer();
  void RemoveTipTimer();
  static void DoTrackHandler(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  static void DoTipTimer(XtPointer client, XtIntervalId *id);
  static XmString TitleOf(Widget grid, int row, int column, XtPointer client);

  CBroadcaster *mBroadcaster;   // not owned
  int mIconsShown;              // the icon preference last applied; -1 none
  int mTooltips;
  Widget mTipShell;             // the tip shown, or null
  int mTipRow;                  // row for the tip; -1 title row, 65534 none
  XtIntervalId mTipTimer;
  int mTipX, mTipY;             // the pointer when the timer started (root)
  bool mRegistered;             // with the drag-and-drop layer
};

#endif

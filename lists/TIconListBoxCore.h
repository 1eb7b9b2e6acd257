/* TIconListBoxCore: the body of the grid list box TIconListBox<T>, the one
** Motif list control of the client. It owns an XmL grid (its base widget)
** and a parallel array of per-row data pointers kept in step with the
** grid's content rows, places new rows where the list stays sorted, maps
** the owner's selection policy onto the grid, freezes and thaws the grid's
** layout, and turns the grid's callbacks and button releases into messages
** to its listeners, each with the pointer given to AddListener:
**   21 a row was selected (reason 925; also once after SelectAll(1))
**   22 a row was deselected (reason 928; also once after SelectAll(0))
**   23 a title cell was clicked (reason 923): the sort column is set first
**   24 a title cell was activated: the sort column is set first
**   25 a row was activated (double click on it, or the activate key)
**   26 the list became empty
**   38 a mouse button was released over the grid
**   45 a double click outside every cell: the second release within the
**      multi-click time and less than 11 pixels from the first each way
**
** Rows are content rows counted from 0; title rows are not counted. No
** index is checked. The wrapper never allocates row data: the owning model
** stores its heap copies through SetData; DeleteAll frees every row's block
** with the global delete (plain copies, no destructor), DoDelete frees none.
** The template parameter of TIconListBox<T> changes nothing here; what is
** shared per instantiation (the remembered release, the resource defaults)
** comes in through Shared.
*/
#ifndef TICONLISTBOXCORE_H
#define TICONLISTBOXCORE_H

#include <X11/Intrinsic.h>

#include <vector>

#include "BxUIComponent.h"
#include "CListener.h"
#include "ListSearch.h"
#include "VRX_String.h"
#include "VRX_TArray.h"
#include "XmL.h"

class CIconTable;

class TIconListBoxCore : public BxUIComponent, public CBroadcaster {
public:
  enum {
    kMsgRowSelected = 21,
    kMsgRowDeselected = 22,
    kMsgTitleClicked = 23,
    kMsgTitleActivated = 24,
    kMsgRowActivated = 25,
    kMsgListEmpty = 26,
    kMsgButtonReleased = 38,
    kMsgDoubleClickOutside = 45
  };
  enum { kIconColumnWidth = 18, kRuleColumnWidth = 1, kDoubleClickSlop = 11 };
  enum { kTitleCornerIcon = 211, kFocusedBarWidth = 16, kRowHeightLessFont = 10 };

  /* One per instantiation: the last release outside every cell, and the
  ** application-default table with its once-only flag. */
  struct Shared {
    Time time;             // 0: none remembered
    int x, y;
    int appDefaultsRead;   // initAppDefaults ran
    UIAppDefault *appDefaults;
  };

  void widgetDestroyed() override;
  ~TIconListBoxCore() override;
  const char *className() override;
  virtual void StopUpdates();
  virtual void StartUpdates();
  virtual void ForceUpdate();
  virtual int IsUpdating() const;
  virtual void DoSetIconID(unsigned short row, unsigned short iconId);

  void create(Widget parent) { create("grid", parent); }
  void create(const char *name, Widget parent);
  /* source is the pointer of every message, for every listener. */
  void AddListener(CListener *listener, void *source);

  // ---- columns and titles ----
  /* widths: -1 an icon column of 18 pixels, -2 a rule of 1 pixel, else a
  ** percentage of the width the other two kinds leave. */
  void Initialise(int columns, int *widths);
  void SetColumnType(int column, int isIcon);
  void AdjustAfterResize(int columns, int *widths);
  void AddTitleRows(unsigned short count, int contentsColoured);
  void SetColumnTitle(int row, int column, const VRX_String &text, unsigned long foreground, char *charset);
  void SetColumnTitle(int row, int column, XmString text, unsigned long foreground);
  unsigned short GetSortColumn() const { return mSortColumn; }
  void SetSortColumn(unsigned short column) { mSortColumn = column; }
  void SetSorting(int sorted, TListCompareProc compare);

  // ---- rows, cells and data ----
  unsigned short CountRows() const;
  void InsertRow(unsigned short index, unsigned short count);
  void AppendRow(int count);
  /* Answers the rows left; message 26 when none is. */
  unsigned short DoDelete(unsigned short first, unsigned short count);
  void DeleteAll();
  void GetData(unsigned short row, void *&data) const;
  void SetData(unsigned short row, void *data);
  void GetCellString(int row, int column, VRX_String &text) const;
  void SetCellString(int row, int column, const VRX_String &text, char *charset);
  /* The cell's string made by the grid's text procedure when first needed. */
  void SetCellTextLater(int row, int column);
  void SetTextProc(XmLGridTextProc proc, XtPointer closure);
  /* Icon id 0 clears the picture. */
  void SetCellIcon(int row, int column, unsigned short iconId, int title);
  void GetCellIcon(int row, int column, unsigned short &iconId) const;

  // ---- sorted insertion ----
  unsigned short GetInsertionPosition(const VRX_String &text, void *data) const;
  /* The index before which the row keeps the list ordered: after every row
  ** that compares equal. */
  unsigned short BinarySearch(const VRX_String &text, void *data) const;

  // ---- selection ----
  /* A grid policy: 1 none, 2 single row, 3 browse row, 4 multiple rows. */
  void SetSelectionPolicy(void *policy);
  /* A Motif list policy (0 single, 1 multiple, 2 extended, 3 browse);
  ** answers non-zero when the grid now selects multiple rows. */
  int set_list_selectionPolicy(void *policy);
  int HasSelection() const;
  unsigned short CountSelected() const;
  int GetCurrentSelection(unsigned short &row) const;
  void SetCurrentSelection(unsigned short row);
  void ClearCurrentSelection();
  /* The selected rows in the grid's order, a new array (delete[]). */
  int *GetSelection(int &count) const;
  int GetSelected(unsigned short row) const;
  void SetSelected(int select, unsigned short row);
  void SelectAll(int select);

  void SetSensitive(int sensitive);
  int HasFocus() const;

  // ---- the note-list look (the agenda's note lists) ----
  /* iconColumns picture columns and one text column, single-row selection,
  ** no frame, rows as high as the grid font less 10 pixels, both scroll
  ** bars one pixel of the contents colour; titleRow: a title row whose
  ** text spans columns 0 and 1; border: a one-pixel border; keepBackground
  ** 0: the widget's background becomes colour 1. Once, after create and
  ** before rows; the owner then sets its sorting and calls
  ** AdjustAfterResize. */
  void InitialiseNoteList(unsigned short iconColumns, int titleRow, int border, int keepBackground);
  /* The focused look (title cells and frame shown, vertical bar 16 pixels
  ** wide in the focus trough colour) or the unfocused one (selection
  ** dropped with notification, bar one pixel in the contents colour). */
  void ViewFocus(int focused);
  /* pixel becomes the background of every cell (existing content cells and
  ** new ones), of the cell borders, of the blank area and of the widget;
  ** the scroll bars and title cells take it at the next ViewFocus. */
  void SetContentsBackground(unsigned long pixel);
  unsigned short CountColumns() const;

  Widget GetGrid() const { return mGrid; }
  /* Colour id of the application's colour table; 0 without one. */
  Pixel ColorPixel(unsigned short id) const;
  /* A fresh copy of the class's application-default table, for Shared. */
  static UIAppDefault *NewAppDefaultTable();
  unsigned char GetSelectionPolicy() const { return mSelectionPolicy; }

protected:
  TIconListBoxCore(const char *name, Shared &shared);

  void DoSelection(XmLGridCallbackStruct *cb);
  void DoActivate(XmLGridCallbackStruct *cb);
  void DoButtonRelease(XEvent *event);

  static void DoSelectionCallback(Widget w, XtPointer client, XtPointer call);
  static void DoActivateCallback(Widget w, XtPointer client, XtPointer call);
  static void DoButtonReleaseHandler(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  /* A grid that changes width shares it out again with the last widths. */
  static void DoConfigureHandler(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  /* After the grid drew a cell: the title corner picture (icon 211) at the
  ** right end of the title row while the vertical bar is shown. */
  void DrawTitleCorner(XmLGridCallbackStruct *cb);
  static void DoCellDrawCallback(Widget w, XtPointer client, XtPointer call);

  void Broadcast(mID message) { BroadcastMessage(message, mMessageSource); }
  /* The row and column records of a content cell; false when there is none. */
  bool ContentCell(int row, int column, XmLGridRow &r, XmLGridColumn &c) const;

  VRX_TArray<void *> mRowData;    // one data pointer per content row
  Widget mGrid;                   // the grid, also the base widget
  Widget mVertScrollBar;
  Widget mHorizScrollBar;
  void *mMessageSource;           // the pointer every message carries
  unsigned short mSortColumn;     // column whose text orders sorted insertion
  unsigned char mSelectionPolicy; // the grid policy last set (1-4)
  CIconTable *mIconTable;         // the application's; not owned
  Pixel mForeground;              // colour 4
  Pixel mTitleBackground;         // colour 15, also greyed text
  Pixel mContentsBackground;      // colour 14
  Pixel mFocusTrough;             // colour 22
  Dimension mGridWidth;           // width read by the last AdjustAfterResize
  std::vector<int> mLastWidths;   // the widths of the last AdjustAfterResize
  int mSorted;                    // non-zero: rows go to their sorted place
  TListCompareProc mCompare;      // on row data; null: the sort column's text
  Shared &mShared;
};

#endif

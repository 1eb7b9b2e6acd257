/* CFolderListBox: a tree list on the XmL grid in tree mode: one grid row
** per shown node (the node in the row's user data, the node's depth as the
** row's level), the node's words of level c in column c (bold words in the
** "BOLD" tag), the symbols of column 0 drawn as icons before its text.
**
** The subclass creates the grid (mGrid), calls TreeInitialization, then
** makes its root and expands it.
**
** MESSAGES (to the listeners of its CBroadcaster part)
**   21 a selection change left nodes selected, 22 it left none (both with
**   the CAgendaObject part), 26 a deletion left the list empty (the list),
**   38 button 1 or 3 was pressed in the grid.
*/
#ifndef CFOLDERLISTBOX_H
#define CFOLDERLISTBOX_H

// The record headers before Xlib's, which defines Status as a macro.
#include "CAgendaObject.h"
#include "CListener.h"
#include "VRX_FolderListBox.h"

#include <X11/Intrinsic.h>
#include <Xm/Xm.h>

#include "XmL.h"

#include <string>
#include <unordered_map>
#include <vector>

class CIconTable;

class CFolderListBox : public VRX_FolderListBox, public CBroadcaster, public CAgendaObject {
public:
  enum { kMsgSelected = 21, kMsgNoSelection = 22, kMsgEmpty = 26, kMsgButton = 38 };

  CFolderListBox(FLB_MODE mode, FLB_COLUMN columns, FLB_HEADING heading, int gridLines);
  ~CFolderListBox() override;

  // ---- VRX_FolderListBox ----
  bool FindFolder(const VRX_Folder *folder, U16 &row) override;
  VRX_Folder *GetFolder(U16 row) override;
  U16 CountFolders() override;
  void DeleteFolder(U16 row) override;
  void DeleteFolders(U16 first, U16 last) override;
  void InsertFolder(U16 row, VRX_Folder *folder) override;
  void RefreshFolder(U16 row) override;
  void PreColapse(VRX_Folder *folder) override;
  void PreExpand(VRX_Folder *folder) override;
  void PostColapse(VRX_Folder *folder) override;
  void PostExpand(VRX_Folder *folder) override;
  void SelectTheFolder(int select, VRX_Folder *folder, int notify) override;
  int FolderIsSelected(VRX_Folder *folder) override;
  VRX_Folder **GetSelectedFolders(U16 &count) override;
  int IsShowingAllColumns() override { return mAllColumns; }
  void SetColumnTitle(U16 column, const VRX_String &title) override;

  virtual int IsIgnoringDefaultPixmaps(VRX_Folder *) { return 0; }
  void CmdDelete() override;
  void CmdDuplicate() override;
  void CmdOpen() override;
  void CmdPrint() override;
  void LoseFocus() override;
  virtual int SelectionCanBeDragged();
  int IsMultipleSelection() override { return mSelectedCount > 1; }
  /* A new array of the selected rows (delete[]). */
  virtual U16 *GetSelectedIndex(U16 &count);
  virtual void SelectAll(int select);
  virtual void StopUpdates();
  virtual void StartUpdates();
  virtual void ForceUpdate();
  virtual void OnDoubleClickFolder(VRX_Folder *) {}
  virtual void OnDoubleClickNone() {}
  virtual void OnSelectColumn(int) {}
  virtual void OnSelectFolderIcon(VRX_Folder *) {}
  /* Button 3 was pressed (after the node under it was selected). */
  virtual void OnContextButton(XButtonEvent *) {}

  void TreeInitialization();
  /* Row out (0 when none); false when nothing is selected. */
  bool GetCurrentSelection(U16 &row);
  void SetCurrentSelection(U16 row);
  VRX_Folder *GetCurrentFolder();
  void SelectColumn(int column);
  void SetColumnsWidth(U32 width);
  /* The list's width at which a column of that share of the columns'
  ** width holds the text whole in the list's normal font, with the vertical
  ** scroll bar shown. */
  U32 WidthToHold(int column, U16 percent, const char *text);
  void SetCell(U16 row, U16 column);
  void UpdateMenuForSelection();
  int IsTree() const { return mIsTree; }
  int IsShowingHeading() const { return mShowHeading; }
  int GetColumnCount();
  Widget GetGrid() const { return mGrid; }
  /* The compound text of a node's words of the level ("BOLD" / "NORMAL"). */
  static XmString GetString(VRX_Folder *folder, int level);
  /* The icon of a symbol; false when it has none. */
  static bool SymbolIcon(U32 symbol, U16 &icon);

  /* Hit tests at x in the grid for a node's row. */
  bool ClickIsInCollapseOrExpandGraphic(int x, VRX_Folder *folder) const;
  bool ClickIsInIcon(int x, VRX_Folder *folder) const;

protected:
  Widget mGrid;                  // made by the subclass
  VRX_Folder **mSelected;        // as of the last UpdateMenuForSelection
  U16 mSelectedCount;
  Display *mDisplay;
  CIconTable *mIconTable;
  int mSortColumn;               // -1 none
  Widget mVerticalScrollBar;
  int mScrollBarWidth;
  S32 mIsTree, mShowHeading, mAllColumns, mGridLines, mFirstLayout;
  int mLevelSpacing;             // 11 in a tree, 0 in a list
  S32 mButtonDown;
  Time mNoneClickTime;           // a press outside the cells, for its double click
  int mNoneClickX, mNoneClickY;

private:
  /* The string drawn for a node's first column, kept with its extent while
  ** the node's words stay the same. */
  struct DrawnText {
    std::string words;
    XmLText text = nullptr;
    unsigned long long stamp = 0;   // the folder's words stamp then
    std::vector<U16> icons;         // drawn after the row's own
  };
  std::unordered_map<const VRX_Folder *, DrawnText> mDrawnTexts;
  const DrawnText &TextToDraw(VRX_Folder *folder, XmFontList font);
  void ForgetText(const VRX_Folder *folder);
  void ForgetTexts();
  bool FirstIcon(VRX_Folder *folder, int level, Pixmap &pixmap, Pixmap &mask);
  int GridRowOf(U16 row) const { return row; }
  void DrawCell(XmLGridCallbackStruct *cbs);
  void Expanded(XmLGridCallbackStruct *cbs, bool expand);
  void Selected(XmLGridCallbackStruct *cbs, bool selected);
  void Activated(XmLGridCallbackStruct *cbs);
  void Button(XEvent *event);
  void Resized();
  static void DoExpandCallback(Widget, XtPointer, XtPointer);
  static void DoCollapseCallback(Widget, XtPointer, XtPointer);
  static void DoSelectCallback(Widget, XtPointer, XtPointer);
  static void DoActivateCallback(Widget, XtPointer, XtPointer);
  static void DoCellDrawCallback(Widget, XtPointer, XtPointer);
  static void DoButtonHandler(Widget, XtPointer, XEvent *, Boolean *);
  static void DoStructureHandler(Widget, XtPointer, XEvent *, Boolean *);
};

#endif

/* VRX_FolderListBox: the portable model of a tree list: eight columns
** (title, width in percent of the total, justification; computed start and
** width), the row operations the nodes call to keep their rows, and the
** folder commands applied to the selected nodes. CFolderListBox is the
** grid that shows it.
**
** COLUMNS
**   Column c starts at total * (sum of the percentages before c) / 100 and
**   ends at total * (that sum + its own) / 100 (integer division). The
**   total is never below the minimum width. Column numbers of 8 or more
**   are ignored.
*/
#ifndef VRX_FOLDERLISTBOX_H
#define VRX_FOLDERLISTBOX_H

#include "VRX_Column.h"
#include "VRX_Folder.h"

class VRX_Database;

enum FLB_MODE { FLB_TREE = 0, FLB_LIST = 1 };
enum FLB_COLUMN { FLB_ALL_COLUMNS = 0, FLB_FIRST_COLUMN = 1 };
enum FLB_HEADING { FLB_HEADING_SHOWN = 0, FLB_NO_HEADING = 1 };
enum FLB_JUSTIFICATION { FLB_LEFT = 0, FLB_RIGHT = 1, FLB_CENTER = 2 };

class VRX_FolderListBox {
public:
  enum { kColumns = 8 };

  VRX_FolderListBox();
  virtual ~VRX_FolderListBox();
  VRX_FolderListBox(const VRX_FolderListBox &) = delete;
  VRX_FolderListBox &operator=(const VRX_FolderListBox &) = delete;

  // ---- rows (the grid's) ----
  virtual bool FindFolder(const VRX_Folder *folder, U16 &row) = 0;
  virtual VRX_Folder *GetFolder(U16 row) = 0;
  virtual U16 CountFolders() = 0;
  virtual void DeleteFolder(U16 row) = 0;
  /* first to last, both included. */
  virtual void DeleteFolders(U16 first, U16 last) = 0;
  /* A row at or past the end appends. */
  virtual void InsertFolder(U16 row, VRX_Folder *folder) = 0;
  virtual void RefreshFolder(U16 row) = 0;
  virtual void PreColapse(VRX_Folder *) {}
  virtual void PreExpand(VRX_Folder *) {}
  virtual void PostColapse(VRX_Folder *) {}
  virtual void PostExpand(VRX_Folder *) {}
  virtual void SelectTheFolder(int select, VRX_Folder *folder, int notify) = 0;
  virtual int FolderIsSelected(VRX_Folder *folder) = 0;
  /* A new array of the selected nodes in row order, owned by the caller
  ** (delete[]); null when none is selected. */
  virtual VRX_Folder **GetSelectedFolders(U16 &count) = 0;
  virtual int IsShowingAllColumns() { return 1; }
  virtual void InitializeColumns(U32) {}
  virtual void OnSelectionChanged() {}

  // ---- columns ----
  void SetColumn(U16 column, const VRX_String &title, U16 percent, FLB_JUSTIFICATION justification);
  virtual void SetColumnTitle(U16 column, const VRX_String &title);
  void SetColumnPourcent(U16 column, U16 percent);
  void SetColumnJustification(U16 column, FLB_JUSTIFICATION justification);
  void SetColumnsMinimumWidth(U32 width) { mMinimumWidth = width; }
  void SetColumnsWidth(U32 width);
  void SetColumnIndent(U16 column, S32 indent);
  const VRX_Column *GetColumns() const { return mColumns; }
  S32 GetColumnStart(U16 column) const { return column < kColumns ? mColumns[column].GetLeft() : 0; }
  U16 GetColumnWidth(U16 column) const { return column < kColumns ? mColumns[column].GetWidth() : 0; }
  FLB_JUSTIFICATION GetColumnJustification(U16 column) const
  {
    return column < kColumns ? mJustification[column] : FLB_LEFT;
  }
  U32 GetColumnsMinimumWidth() const { return mMinimumWidth; }
  U32 GetTotalWidth() const { return mTotalWidth; }

  // ---- icons ----
  /* The agenda preference "ShowIcons", read each time. */
  int IsShowingIcons() const;
  void ToggleIcons(VRX_Database &database);
  void RefreshAllFolders();

  // ---- commands on the selection ----
  /* Every selected node can (true with none selected). */
  int SelectionCanProcessCommand(FOLDER_COMMAND command);
  /* Exactly one node selected and it can, or none selected. */
  int SelectionCanProcessMultipleCommand(FOLDER_COMMAND command);
  void SelectionProcessCommand(FOLDER_COMMAND command);

protected:
  void ComputeColumn(U16 column);

  VRX_Column mColumns[kColumns];
  U16 mPercent[kColumns];
  FLB_JUSTIFICATION mJustification[kColumns];
  U32 mMinimumWidth;
  U32 mTotalWidth;
  S32 mShowIcons;   // "ShowIcons" when made
};

#endif

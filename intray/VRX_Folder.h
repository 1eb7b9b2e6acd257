/* VRX_Folder: one node of a tree list (in-tray, tasks, address book). Its
** formatted text is the text of its row, one grid column per word level;
** the node keeps the list box's rows in step with the tree.
**
** TREE
**   A node owns its children (RecursiveDelete deletes the subtree); the
**   list box holds only node pointers. Children of a node with a sort
**   function get their rows only once sorted (ChildrenQuickSort, run by
**   Expand), so a node loading its children in DoExpand inserts no row.
**
** FAILURES
**   Internal errors show the unexpected-error alert (module "VRX_Folder")
**   and the operation returns: 20 destroying a node with children, 58 and
**   60 AddChild, 70 AddChildLast, 100 Expand, 200 Colapse, 500 RefreshText.
**   Failed calls throw 1003 with the labels: 1 collecting after deleting a
**   root, 80 and 90 sorting, 600 collecting after a collapse, 1000
**   AppendUserName, 1200/1300 AppendDate and AppendShortDate, 1400
**   AppendTimeRange, 1500 AppendResourceString, 1600 AppendString, 1700
**   AppendIcon, 1800 EmptyText.
*/
#ifndef VRX_FOLDER_H
#define VRX_FOLDER_H

#include "VRX_FormatedText.h"
#include "ovitypes.h"

class VRX_Database;
class VRX_DataView;
class VRX_Event;
class VRX_FolderListBox;
class VRX_SharedData;
class VRX_Task;

enum FOLDER_TYPE { FOLDER_TYPE_NODE = 0, FOLDER_TYPE_LEAF = 1 };

enum FOLDER_COMMAND {
  FOLDER_CMD_EDIT = 1,
  FOLDER_CMD_VIEW = 2,
  FOLDER_CMD_PRINT = 3,
  FOLDER_CMD_DELETE = 4,
  FOLDER_CMD_FIND_ENTRY = 5,
  FOLDER_CMD_OPEN_ATTENDANCE = 6,
  FOLDER_CMD_TOGGLE_COMPLETED = 7,
  FOLDER_CMD_COMPLETE = 8,
  FOLDER_CMD_UNCOMPLETE = 9,
  FOLDER_CMD_DUPLICATE = 10,
  FOLDER_CMD_SELECT = 11,
  FOLDER_CMD_DESELECT = 12,
  FOLDER_CMD_ACCEPT = 13,
  FOLDER_CMD_DECLINE = 14,
  FOLDER_CMD_UNANSWERED = 15,
  FOLDER_CMD_BOOKMARK = 16,
  FOLDER_CMD_UNBOOKMARK = 17
};

/* Orders two children: the addresses of two VRX_Folder pointers. */
typedef int (*VRX_FolderSortFct)(const void *a, const void *b, U32 size);

class VRX_Folder : public VRX_FormatedText {
public:
  VRX_Folder(FOLDER_TYPE type, VRX_Database &database, VRX_DataView &view, VRX_FolderListBox &listBox,
             VRX_FolderSortFct sort);
  ~VRX_Folder() override;
  /* For CreateCopy: no links; the source's flags, text and copies of its children. */
  VRX_Folder &operator=(const VRX_Folder &other);

  virtual void RecursiveDeselectExceptWithin(VRX_Folder *keep);
  virtual void ProcessCommand(FOLDER_COMMAND command);
  virtual int CanProcessCommand(FOLDER_COMMAND command);
  virtual int AllChildrenCanProcessCommand(FOLDER_COMMAND command);
  virtual int SomeChildrenCanProcessCommand(FOLDER_COMMAND command);
  virtual int CanExpand() { return mExpandable; }
  virtual void CouldNotExpand() {}
  /* Node kind: 1 in-tray root, 2-5 invitation, 6 task, 7 address-book
  ** folder, 9 repeating invitation, 10-13 entries folders, 14 attendee,
  ** 15 in-tray user; 0 here. */
  virtual int GetFolderId() { return 0; }
  virtual int CanBeDragged() { return 0; }
  virtual void DoExpand() {}
  virtual void DoPostExpand() {}
  /* Deletes the children with their rows and collects (label 600). */
  virtual void DoColapse();
  virtual void DoPostCollapse() {}
  virtual void DoProcessCommand(FOLDER_COMMAND) {}
  virtual void DoRefreshText() {}
  /* Non-zero when the object is this node's business; remove 1 asks the
  ** caller to delete the node. */
  virtual int DoRefreshEvent(VRX_Event *event, U32 modification, int &remove);
  virtual int DoRefreshTask(VRX_Task *task, U32 modification, int &remove);
  virtual VRX_Folder *CreateCopy() = 0;

  // ---- tree ----
  VRX_Folder *AddChild(VRX_Folder *child);
  VRX_Folder *AddChildLast(VRX_Folder *child);
  VRX_Folder *GetFirstChild();
  VRX_Folder *GetNextChild();
  VRX_Folder *GetLastChild();
  VRX_Folder *GetPrevChild();
  VRX_Folder *GetParent() const { return mParent; }
  VRX_Folder *GetNextSibling() const { return mNext; }
  VRX_Folder *GetPrevSibling() const { return mPrev; }
  VRX_FolderListBox &GetListBox() const { return mListBox; }
  VRX_DataView &GetDataView() const { return mDataView; }
  VRX_Database &GetDatabase() const { return mDatabase; }
  int IsRoot() const { return mParent == nullptr; }
  int HasParent() const { return mParent != nullptr; }
  int HasChildren() const { return mChildCount > 0; }
  int IsNode() const { return HasChildren(); }
  int IsLeaf() const { return !HasChildren(); }
  int HasSiblings() const { return mParent && mParent->mChildCount > 1; }
  int IsChildOf(const VRX_Folder *ancestor) const;
  int GetDepth() const;
  U32 GetChildrenCount() const { return mChildCount; }
  VRX_Folder *GetRightMostDescendant();
  int IsExpanded() const { return mExpanded; }
  int IsExpandable() const { return mExpandable; }

  /* Deletes this node and its subtree (removeRows: their rows too). */
  void RecursiveDelete(int removeRows);
  void RecursiveDeleteFromListBox();
  /* Deletes a whole tree, rows kept; failures are swallowed (for destructors). */
  static void DeleteTree(VRX_Folder *root);
  void ChildrenQuickSort();

  void Expand();
  void Colapse();
  void PostExpand() { DoPostExpand(); }
  void PostCollapse() { DoPostCollapse(); }

  // ---- row text ----
  void RefreshText();
  void RecursiveRefreshText();
  void AppendUserName(const OVIAPI_xItemId &item, U8 style, U16 flags);
  void AppendDate(U32 utc, U8 style, U16 flags);
  void AppendShortDate(U32 utc, U8 style, U16 flags);
  void AppendTimeRange(U32 utcStart, U32 utcEnd, U8 style, U16 flags);
  void AppendString(const char *text, U8 style, U16 flags);
  void AppendResourceString(U16 id, U8 style, U16 flags);
  void AppendIcon(CFT_SYMBOL symbol);
  void EmptyText();

  int Refresh(VRX_Event *event, U32 modification, int &remove) { return DoRefreshEvent(event, modification, remove); }
  int Refresh(VRX_Task *task, U32 modification, int &remove) { return DoRefreshTask(task, modification, remove); }

protected:
  VRX_Folder(const VRX_Folder &other) = delete;
  void Collect(int label);

  VRX_Database &mDatabase;
  VRX_SharedData *mSharedData;     // the database's item cache
  VRX_DataView &mDataView;         // owns the tree
  VRX_FolderListBox &mListBox;     // shows the node
  VRX_Folder *mNext;
  VRX_Folder *mPrev;
  VRX_Folder *mParent;
  VRX_Folder *mFirstChild;
  VRX_Folder *mLastChild;
  VRX_Folder *mCurrentChild;       // cursor of the child walk
  U32 mChildCount;
  S32 mExpandable;                 // made as FOLDER_TYPE_NODE
  S32 mExpanded;
  S32 mChildrenSorted;             // ordered and shown
  VRX_FolderSortFct mSortFunction;

private:
  void Unlink();
  /* Appends the local date of utc, long or short as the preferences say. */
  void AppendFormattedDate(U32 utc, U8 style, U16 flags, bool longForm);
  /* Inserts the node's row at row, or right after after's row. */
  void InsertRowAt(U16 row);
};

#endif

#include "VRX_Folder.h"

#include <algorithm>
#include <vector>

#include "VRX_DataView.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_FolderListBox.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"

namespace {
const char kModule[] = "VRX_Folder";
const char kTemplate[] = "HHHHHHHH";

void Check(S32 rc, int label)
{
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, label, (unsigned long)rc);
}
}  // namespace

VRX_Folder::VRX_Folder(FOLDER_TYPE type, VRX_Database &database, VRX_DataView &view, VRX_FolderListBox &listBox,
                       VRX_FolderSortFct sort)
    : mDatabase(database), mSharedData(database.GetSharedData()), mDataView(view), mListBox(listBox),
      mNext(nullptr), mPrev(nullptr), mParent(nullptr), mFirstChild(nullptr), mLastChild(nullptr),
      mCurrentChild(nullptr), mChildCount(0), mExpandable(type == FOLDER_TYPE_NODE ? 1 : 0), mExpanded(0),
      mChildrenSorted(0), mSortFunction(sort)
{
  Check(Create(kTemplate, kTemplate, kTemplate, kTemplate, kTemplate, kTemplate, kTemplate, kTemplate), 10);
}

VRX_Folder::~VRX_Folder()
{
  if (mFirstChild || mLastChild || mCurrentChild) {
    VRX_Except::UnexpectedError(kModule, 20);
    return;
  }
  Unlink();
}

void VRX_Folder::Unlink()
{
  if (mParent) {
    mParent->mChildCount--;
    if (mParent->mFirstChild == this) mParent->mFirstChild = mNext;
    if (mParent->mLastChild == this) mParent->mLastChild = mPrev;
    if (mParent->mCurrentChild == this) mParent->mCurrentChild = mPrev;
  }
  if (mPrev) mPrev->mNext = mNext;
  if (mNext) mNext->mPrev = mPrev;
  mParent = mPrev = mNext = nullptr;
}

VRX_Folder &VRX_Folder::operator=(const VRX_Folder &other)
{
  if (this == &other) return *this;
  mParent = mNext = mPrev = nullptr;
  mChildCount = 0;
  mChildrenSorted = 0;
  mSortFunction = other.mSortFunction;
  mExpandable = other.mExpandable;
  mExpanded = other.mExpanded;
  VRX_FormatedText::operator=(other);
  for (VRX_Folder *c = other.mFirstChild; c; c = c->mNext) AddChildLast(c->CreateCopy());
  mChildrenSorted = other.mChildrenSorted;
  return *this;
}

// ---- commands ----

void VRX_Folder::ProcessCommand(FOLDER_COMMAND command)
{
  if (CanProcessCommand(command)) DoProcessCommand(command);
}

int VRX_Folder::CanProcessCommand(FOLDER_COMMAND) { return 0; }

int VRX_Folder::AllChildrenCanProcessCommand(FOLDER_COMMAND command)
{
  if (!mFirstChild) return 0;
  for (VRX_Folder *c = mFirstChild; c; c = c->mNext)
    if (!c->CanProcessCommand(command)) return 0;
  return 1;
}

int VRX_Folder::SomeChildrenCanProcessCommand(FOLDER_COMMAND command)
{
  for (VRX_Folder *c = mFirstChild; c; c = c->mNext)
    if (c->CanProcessCommand(command)) return 1;
  return 0;
}

void VRX_Folder::RecursiveDeselectExceptWithin(VRX_Folder *keep)
{
  if (keep != this)
    for (VRX_Folder *c = mFirstChild; c; c = c->mNext) c->RecursiveDeselectExceptWithin(keep);
  mListBox.SelectTheFolder(0, this, 1);
}

int VRX_Folder::DoRefreshEvent(VRX_Event *, U32, int &remove)
{
  remove = 0;
  return 0;
}

int VRX_Folder::DoRefreshTask(VRX_Task *, U32, int &remove)
{
  remove = 0;
  return 0;
}

// ---- tree ----

VRX_Folder *VRX_Folder::GetFirstChild() { return mCurrentChild = mFirstChild; }
VRX_Folder *VRX_Folder::GetLastChild() { return mCurrentChild = mLastChild; }
VRX_Folder *VRX_Folder::GetNextChild() { return mCurrentChild = mCurrentChild ? mCurrentChild->mNext : mFirstChild; }
VRX_Folder *VRX_Folder::GetPrevChild() { return mCurrentChild = mCurrentChild ? mCurrentChild->mPrev : mLastChild; }

int VRX_Folder::IsChildOf(const VRX_Folder *ancestor) const
{
  for (const VRX_Folder *p = mParent; p; p = p->mParent)
    if (p == ancestor) return 1;
  return 0;
}

int VRX_Folder::GetDepth() const
{
  int depth = 0;
  for (const VRX_Folder *p = mParent; p; p = p->mParent) depth++;
  return depth;
}

VRX_Folder *VRX_Folder::GetRightMostDescendant()
{
  VRX_Folder *f = this;
  while (f->mLastChild) f = f->mLastChild;
  return f;
}

void VRX_Folder::InsertRowAt(U16 row) { mListBox.InsertFolder(row, this); }

VRX_Folder *VRX_Folder::AddChild(VRX_Folder *child)
{
  child->mParent = this;
  if (mSortFunction && mChildrenSorted && mFirstChild) {
    VRX_Folder *next = mFirstChild;
    while (next && mSortFunction(&next, &child, sizeof(VRX_Folder *)) < 0) next = next->mNext;
    if (next == nullptr) {
      child->mParent = nullptr;
      return AddChildLast(child);
    }
    if (next->mPrev) {
      child->mPrev = next->mPrev;
      child->mNext = next;
      next->mPrev->mNext = child;
      next->mPrev = child;
      mChildCount++;
      U16 row;
      if (mListBox.FindFolder(next, row))
        child->InsertRowAt(row);
      else
        VRX_Except::UnexpectedError(kModule, 58);
      return child;
    }
  }
  // First place.
  child->mPrev = nullptr;
  child->mNext = mFirstChild;
  if (mFirstChild) mFirstChild->mPrev = child;
  mFirstChild = child;
  if (!mLastChild) mLastChild = child;
  mChildCount++;
  if (mChildrenSorted || !mSortFunction) {
    U16 row;
    if (mListBox.CountFolders() == 0)
      child->InsertRowAt(0);
    else if (child->mNext && mListBox.FindFolder(child->mNext, row))
      child->InsertRowAt(row);
    else if (mListBox.FindFolder(this, row))
      child->InsertRowAt((U16)(row + 1));
    else
      VRX_Except::UnexpectedError(kModule, 60);
  }
  return child;
}

VRX_Folder *VRX_Folder::AddChildLast(VRX_Folder *child)
{
  if (!mFirstChild) return AddChild(child);
  VRX_Folder *last = GetRightMostDescendant();
  child->mParent = this;
  child->mPrev = mLastChild;
  child->mNext = nullptr;
  mLastChild->mNext = child;
  if (mChildrenSorted || !mSortFunction) {
    U16 row;
    if (mListBox.CountFolders() == 0)
      child->InsertRowAt(0);
    else if (mListBox.FindFolder(last, row))
      child->InsertRowAt((U16)(row + 1));
    else
      VRX_Except::UnexpectedError(kModule, 70);
  }
  mLastChild = child;
  mChildCount++;
  return child;
}

void VRX_Folder::ChildrenQuickSort()
{
  mChildrenSorted = 0;
  std::vector<VRX_Folder *> children;
  for (VRX_Folder *c = mFirstChild; c; c = c->mNext) children.push_back(c);
  if (children.empty()) {
    mChildrenSorted = 1;
    return;
  }
  // Remove the rows of the whole subtree below this node.
  U16 first, me;
  if (mListBox.FindFolder(mFirstChild, first)) {
    U16 end = mListBox.CountFolders();
    for (VRX_Folder *up = this; up; up = up->mParent) {
      U16 r;
      if (up->mNext && mListBox.FindFolder(up->mNext, r)) {
        end = r;
        break;
      }
    }
    if (end > first) mListBox.DeleteFolders(first, (U16)(end - 1));
  }
  if (mSortFunction) {
    VRX_FolderSortFct sort = mSortFunction;
    std::stable_sort(children.begin(), children.end(), [sort](VRX_Folder *a, VRX_Folder *b) {
      return sort(&a, &b, sizeof(VRX_Folder *)) < 0;
    });
  }
  mFirstChild = children.front();
  mLastChild = children.back();
  U16 row = mListBox.FindFolder(this, me) ? (U16)(me + 1) : 0;
  for (size_t i = 0; i < children.size(); i++) {
    children[i]->mPrev = i ? children[i - 1] : nullptr;
    children[i]->mNext = i + 1 < children.size() ? children[i + 1] : nullptr;
    children[i]->InsertRowAt(row++);
  }
  for (VRX_Folder *c : children)
    if (c->mFirstChild) c->ChildrenQuickSort();
  mChildrenSorted = 1;
}

void VRX_Folder::Expand()
{
  if (!mExpandable || mExpanded) {
    VRX_Except::UnexpectedError(kModule, 100);
    return;
  }
  if (!CanExpand()) {
    CouldNotExpand();
    return;
  }
  mListBox.PreExpand(this);
  DoExpand();
  if (mSortFunction) ChildrenQuickSort();
  mExpanded = 1;
  mListBox.PostExpand(this);
}

void VRX_Folder::Colapse()
{
  if (!mExpandable || !mExpanded) {
    VRX_Except::UnexpectedError(kModule, 200);
    return;
  }
  mListBox.PreColapse(this);
  DoColapse();
  mChildrenSorted = 0;
  mExpanded = 0;
  mListBox.PostColapse(this);
}

void VRX_Folder::Collect(int label)
{
  if (!mSharedData) return;
  const ERRCODE rc = mSharedData->RefreshViews(&mDataView, 0);
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, label, rc);
}

void VRX_Folder::DoColapse()
{
  while (mFirstChild) mFirstChild->RecursiveDelete(1);
  mCurrentChild = nullptr;
  Collect(600);
}

void VRX_Folder::DeleteTree(VRX_Folder *root)
{
  if (!root) return;
  try {
    root->RecursiveDelete(0);
  } catch (int) {
  }
}

void VRX_Folder::RecursiveDelete(int removeRows)
{
  const bool hadChildren = mFirstChild != nullptr;
  while (mFirstChild) mFirstChild->RecursiveDelete(removeRows);
  mCurrentChild = nullptr;
  if (IsRoot() && hadChildren) Collect(1);
  U16 row;
  if (removeRows && mListBox.FindFolder(this, row)) mListBox.DeleteFolder(row);
  delete this;
}

void VRX_Folder::RecursiveDeleteFromListBox()
{
  U16 row;
  if (mListBox.FindFolder(this, row)) mListBox.DeleteFolder(row);
  for (VRX_Folder *c = mFirstChild; c; c = c->mNext) c->RecursiveDeleteFromListBox();
}

// ---- row text ----

void VRX_Folder::RefreshText()
{
  DoRefreshText();
  U16 row;
  if (mListBox.FindFolder(this, row))
    mListBox.RefreshFolder(row);
  else
    VRX_Except::UnexpectedError(kModule, 500);
}

void VRX_Folder::RecursiveRefreshText()
{
  for (VRX_Folder *c = mFirstChild; c; c = c->mNext) c->RecursiveRefreshText();
  if (!IsRoot()) RefreshText();
}

void VRX_Folder::AppendUserName(const OVIAPI_xItemId &item, U8 style, U16 flags)
{
  VRX_String name;
  VRX_GenPrefs::FormatItemName(item, mDatabase, name);
  Check(Append(style, name, flags), 1000);
}

void VRX_Folder::AppendFormattedDate(U32 utc, U8 style, U16 flags, bool longForm)
{
  MV_DATE date;
  Check(LocalTimeToDate(UTCToLocal(utc), date), 1200);
  VRX_String text;
  if (longForm)
    VRX_GenPrefs::FormatLongDate(date, text);
  else
    VRX_GenPrefs::FormatShortDate(date, text);
  Check(Append(style, text, flags), 1300);
}

void VRX_Folder::AppendDate(U32 utc, U8 style, U16 flags) { AppendFormattedDate(utc, style, flags, true); }

void VRX_Folder::AppendShortDate(U32 utc, U8 style, U16 flags) { AppendFormattedDate(utc, style, flags, false); }

void VRX_Folder::AppendTimeRange(U32 utcStart, U32 utcEnd, U8 style, U16 flags)
{
  VRX_String text;
  VRX_GenPrefs::FormatTimeRange(utcStart, utcEnd, text);
  Check(Append(style, text, flags), 1400);
}

void VRX_Folder::AppendString(const char *text, U8 style, U16 flags) { Check(Append(style, text, flags), 1600); }

void VRX_Folder::AppendResourceString(U16 id, U8 style, U16 flags)
{
  VRX_String text;
  text.Load(id);
  Check(Append(style, text, flags), 1500);
}

void VRX_Folder::AppendIcon(CFT_SYMBOL symbol) { Check(AppendSymbol(symbol), 1700); }

void VRX_Folder::EmptyText() { Check(Empty(), 1800); }

/* VRX_TLinkList<T>: a doubly linked list of values held by value, with its
** link record VRX_TLink<T> and a forward iterator VRX_TLinkListIter<T>.
**
** The list owns its links and the values in them; when T is a pointer the
** object pointed to is not owned. No duplicate check. Both ends are kept, so
** AddHead and AddTail take constant time; Find is a linear scan from the head.
** A link that cannot be allocated throws the integer 1000 and leaves the list
** as it was. Links passed in must belong to this list (not checked).
*/
#ifndef VRX_TLINKLIST_H
#define VRX_TLINKLIST_H

#include <new>

#include "morvane/defs.h"

template <class T>
struct VRX_TLink {
  VRX_TLink *mNext;   // following link, null for the last
  VRX_TLink *mPrev;   // preceding link, null for the first
  T mValue;

  explicit VRX_TLink(const T &value) : mNext(nullptr), mPrev(nullptr), mValue(value) {}
};

template <class T>
class VRX_TLinkList {
public:
  typedef VRX_TLink<T> Link;

  VRX_TLinkList() : mHead(nullptr), mTail(nullptr), mCount(0) {}
  ~VRX_TLinkList() { RemoveAll(); }
  VRX_TLinkList(const VRX_TLinkList &) = delete;
  VRX_TLinkList &operator=(const VRX_TLinkList &) = delete;

  void AddHead(const T &value) { InsertAfter(nullptr, value); }
  void AddTail(const T &value) { InsertAfter(mTail, value); }

  /* After link; a null link makes a new head. On an empty list the link is
  ** not looked at. */
  void InsertAfter(Link *link, const T &value)
  {
    Link *fresh = new (std::nothrow) Link(value);
    if (fresh == nullptr) throw 1000;
    if (mHead == nullptr) {
      mHead = mTail = fresh;
    } else if (link == nullptr) {
      fresh->mNext = mHead;
      mHead->mPrev = fresh;
      mHead = fresh;
    } else if (link != mTail) {
      fresh->mPrev = link;
      fresh->mNext = link->mNext;
      link->mNext = fresh;
      fresh->mNext->mPrev = fresh;
    } else {
      fresh->mPrev = mTail;
      mTail->mNext = fresh;
      mTail = fresh;
    }
    mCount++;
  }

  /* Before link; a null link appends. */
  void InsertBefore(Link *link, const T &value)
  {
    if (link == nullptr) InsertAfter(mTail, value);
    else if (link == mHead) InsertAfter(nullptr, value);
    else InsertAfter(link->mPrev, value);
  }

  /* The first link from the head whose value equals value, or null. */
  Link *Find(const T &value)
  {
    for (Link *l = mHead; l != nullptr; l = l->mNext)
      if (l->mValue == value) return l;
    return nullptr;
  }
  const Link *Find(const T &value) const { return const_cast<VRX_TLinkList *>(this)->Find(value); }

  /* Unlinks link, destroys its value and frees it. */
  void Remove(Link *link)
  {
    if (link->mNext != nullptr) link->mNext->mPrev = link->mPrev;
    else mTail = link->mPrev;
    if (link->mPrev != nullptr) link->mPrev->mNext = link->mNext;
    else mHead = link->mNext;
    mCount--;
    delete link;
  }

  void RemoveAll()
  {
    while (mHead != nullptr) Remove(mHead);
  }

  Link *GetHead() const { return mHead; }
  Link *GetTail() const { return mTail; }
  U32 GetCount() const { return mCount; }
  bool IsEmpty() const { return mCount == 0; }

private:
  Link *mHead;   // first link, null when empty
  Link *mTail;   // last link, null when empty
  U32 mCount;    // links
};

/* Walks a list from its head. Owns nothing; the list must outlive it. */
template <class T>
class VRX_TLinkListIter {
public:
  explicit VRX_TLinkListIter(VRX_TLinkList<T> &list) : mList(&list), mCurrent(list.GetHead()) {}

  void Reset() { mCurrent = mList->GetHead(); }
  bool IsDone() const { return mCurrent == nullptr; }
  void Next()
  {
    if (mCurrent != nullptr) mCurrent = mCurrent->mNext;
  }
  T &Current() const { return mCurrent->mValue; }
  VRX_TLink<T> *CurrentLink() const { return mCurrent; }

  /* Before the current link; appends when the iteration has run off the end. */
  void InsertBefore(const T &value) { mList->InsertBefore(mCurrent, value); }

  /* Removes the current link. The iterator moves to the following link, or,
  ** when the last link went, to the list's new tail (null when empty). */
  void Remove()
  {
    VRX_TLink<T> *gone = mCurrent;
    if (gone == nullptr) return;
    if (gone->mNext != nullptr) {
      mCurrent = gone->mNext;
      mList->Remove(gone);
    } else {
      mList->Remove(gone);
      mCurrent = mList->GetTail();
    }
  }

private:
  VRX_TLinkList<T> *mList;   // not owned
  VRX_TLink<T> *mCurrent;    // null when off the end
};

#endif

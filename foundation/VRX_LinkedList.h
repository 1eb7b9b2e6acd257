/* VRX_LinkedList: a thin owning wrapper of one generic list that returns the
** list routines' codes and never throws. A non-zero stored error code (set
** only by a failed assignment) is returned by every operation instead. */
#ifndef VRX_LINKEDLIST_H
#define VRX_LINKEDLIST_H

#include "morvane/list.h"

class VRX_LinkedList {
public:
  VRX_LinkedList() : mError(MV_OK), mList(nullptr) {}
  ~VRX_LinkedList();
  VRX_LinkedList(const VRX_LinkedList &) = delete;
  VRX_LinkedList &operator=(const VRX_LinkedList &other);

  ERRCODE Create(U32 idSize, U32 dataSize, MV_LISTFLAG flags, IDCMPPROCPTR idCmp,
                 DATACMPPROCPTR dataCmp);
  ERRCODE Create(HLIST list);                      // a copy of that list
  ERRCODE AddTo(const void *id, const void *data);
  ERRCODE AddLast(const void *id, const void *data);
  ERRCODE UpdateCurrent(const void *id, const void *data);
  ERRCODE DeleteCurrent();
  ERRCODE DeleteAll();
  ERRCODE GetFirst(void *id, void *data);
  ERRCODE GetNext(void *id, void *data);
  ERRCODE GetLast(void *id, void *data);
  ERRCODE GetPrev(void *id, void *data);
  ERRCODE Get(const void *id, void *data);
  ERRCODE GetElemNum(U32 *count);
  HLIST GetHandle() const { return mList; }
  ERRCODE GetError() const { return mError; }

private:
  void Destroy();

  ERRCODE mError;   // 0 when usable
  HLIST mList;      // owned
};

#endif

/* VRX_LinkedList: list routines returning their codes. */
#include "VRX_LinkedList.h"

VRX_LinkedList::~VRX_LinkedList() { Destroy(); }

void VRX_LinkedList::Destroy() {
  if (mList) MV_ListDestroy(&mList);
}

VRX_LinkedList &VRX_LinkedList::operator=(const VRX_LinkedList &other) {
  if (&other == this) return *this;
  Destroy();
  if (mError == MV_OK && other.mList) {
    mError = MV_ListCopy(&mList, other.mList);
    if (mError != MV_OK && mList) MV_ListDestroy(&mList);
  }
  return *this;
}

ERRCODE VRX_LinkedList::Create(U32 idSize, U32 dataSize, MV_LISTFLAG flags, IDCMPPROCPTR idCmp,
                               DATACMPPROCPTR dataCmp) {
  if (mError != MV_OK) return mError;
  Destroy();
  return MV_ListCreate(&mList, idSize, dataSize, flags, idCmp, dataCmp);
}

ERRCODE VRX_LinkedList::Create(HLIST list) {
  if (mError != MV_OK) return mError;
  Destroy();
  ERRCODE rc = MV_ListCopy(&mList, list);
  if (rc != MV_OK && mList) MV_ListDestroy(&mList);
  return rc;
}

#define VRX_LL_CALL(expr) return mError != MV_OK ? mError : (expr)

ERRCODE VRX_LinkedList::AddTo(const void *id, const void *data) {
  VRX_LL_CALL(MV_ListAddTo(mList, id, data));
}
ERRCODE VRX_LinkedList::AddLast(const void *id, const void *data) {
  VRX_LL_CALL(MV_ListAddLast(mList, id, data));
}
ERRCODE VRX_LinkedList::UpdateCurrent(const void *id, const void *data) {
  VRX_LL_CALL(MV_ListUpdateCurrent(mList, id, data));
}
ERRCODE VRX_LinkedList::DeleteCurrent() { VRX_LL_CALL(MV_ListDeleteCurrent(mList)); }
ERRCODE VRX_LinkedList::DeleteAll() { VRX_LL_CALL(MV_ListDeleteAll(mList)); }
ERRCODE VRX_LinkedList::GetFirst(void *id, void *data) {
  VRX_LL_CALL(MV_ListGetFirst(mList, id, data));
}
ERRCODE VRX_LinkedList::GetNext(void *id, void *data) {
  VRX_LL_CALL(MV_ListGetNext(mList, id, data));
}
ERRCODE VRX_LinkedList::GetLast(void *id, void *data) {
  VRX_LL_CALL(MV_ListGetLast(mList, id, data));
}
ERRCODE VRX_LinkedList::GetPrev(void *id, void *data) {
  VRX_LL_CALL(MV_ListGetPrev(mList, id, data));
}
ERRCODE VRX_LinkedList::Get(const void *id, void *data) { VRX_LL_CALL(MV_ListGet(mList, id, data)); }
ERRCODE VRX_LinkedList::GetElemNum(U32 *count) { VRX_LL_CALL(MV_ListGetElemNum(mList, count)); }

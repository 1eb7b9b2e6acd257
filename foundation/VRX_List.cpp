/* VRX_List: list routines with exceptions. */
#include "VRX_List.h"

#include "VRX_Except.h"

namespace {

const char kModule[] = "VRX_List";

struct SelectionContext {
  VRX_List::Filter filter;
  const VRX_List *list;
  void *context;
};

int CallFilter(HLIST, const void *id, const void *data, void *args) {
  SelectionContext *sc = static_cast<SelectionContext *>(args);
  return sc->filter(sc->list, id, data, sc->context);
}

}  // namespace

void VRX_List::Check(ERRCODE rc, long label) {
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, label, rc);
}

bool VRX_List::Step(ERRCODE rc, long label) {
  if (rc == MV_LIST_EEND) {
    mEnd = 1;
    return false;
  }
  Check(rc, label);
  mEnd = 0;
  return true;
}

VRX_List::VRX_List() : mList(nullptr), mEnd(1) {}

VRX_List::VRX_List(HLIST list) : mList(list), mEnd(1) {}

VRX_List::VRX_List(U32 idSize, MV_LISTFLAG flags, IDCMPPROCPTR idCmp) : mList(nullptr), mEnd(1) {
  Check(MV_ListCreate(&mList, idSize, 0, flags, idCmp, nullptr), 40);
}

VRX_List::VRX_List(U32 idSize, U32 dataSize, MV_LISTFLAG flags, IDCMPPROCPTR idCmp,
                   DATACMPPROCPTR dataCmp)
    : mList(nullptr), mEnd(1) {
  Check(MV_ListCreate(&mList, idSize, dataSize, flags, idCmp, dataCmp), 20);
}

VRX_List::VRX_List(const VRX_List &other) : mList(nullptr), mEnd(1) {
  if (!other.mList) return;
  ERRCODE rc = MV_ListCopy(&mList, other.mList);
  if (rc != MV_OK) {
    if (mList) MV_ListDestroy(&mList);
    Check(rc, 30);
  }
}

VRX_List &VRX_List::operator=(const VRX_List &other) {
  if (&other == this) return *this;
  HLIST copy = nullptr;
  if (other.mList) {
    ERRCODE rc = MV_ListCopy(&copy, other.mList);
    if (rc != MV_OK) {
      if (copy) MV_ListDestroy(&copy);
      Check(rc, 50);
    }
  }
  if (mList) MV_ListDestroy(&mList);
  mList = copy;
  mEnd = 1;
  return *this;
}

VRX_List::~VRX_List() {
  if (mList) MV_ListDestroy(&mList);
}

U32 VRX_List::DoGetSize() const {
  if (!mList) return 0;
  U32 n = 0;
  Check(MV_ListGetElemNum(mList, &n), 100);
  return n;
}

U32 VRX_List::DoGetIdSize() const {
  U32 n = 0;
  Check(MV_ListGetIdSize(mList, &n), 120);
  return n;
}

U32 VRX_List::DoGetDataSize() const {
  U32 n = 0;
  Check(MV_ListGetDataSize(mList, &n), 110);
  return n;
}

bool VRX_List::DoGetFlag(MV_LISTFLAG flag) const {
  ERRCODE rc = MV_OK;
  MVBOOL set = MV_ListFlagDetect(mList, flag, &rc);
  Check(rc, 80);
  return set != MV_FALSE;
}

bool VRX_List::DoContains(const void *id, const void *data) const {
  if (!mList) return false;
  U32 count = 0;
  Check(MV_ListMember(mList, id, data, &count), 150);
  return count != 0;
}

bool VRX_List::DoMember(const void *id, const void *data) const { return DoContains(id, data); }

bool VRX_List::DoIncludes(const VRX_List &other) const {
  U32 result = 0;
  Check(MV_ListInclude(mList, other.mList, &result), 140);
  return result != 0;
}

S32 VRX_List::DoCompare(const VRX_List &other) const {
  S32 result = 0;
  Check(MV_ListCompare(mList, other.mList, &result), 60);
  return result;
}

U32 VRX_List::DoCompareAsSet(const VRX_List &other) const {
  U32 result = 0;
  Check(MV_ListCompareAsSet(mList, other.mList, &result), 70);
  return result;
}

void VRX_List::DoGet(const void *id, void *data) const { Check(MV_ListGet(mList, id, data), 90); }

VRX_List *VRX_List::DoGetIdSelection(const void *id) const {
  HLIST list = nullptr;
  ERRCODE rc = MV_ListGetIdSelection(&list, mList, id);
  if (rc != MV_OK) {
    if (list) MV_ListDestroy(&list);
    Check(rc, 130);
  }
  return new VRX_List(list);
}

VRX_List *VRX_List::DoGetSelection(Filter filter, void *context) const {
  SelectionContext sc = {filter, this, context};
  HLIST list = nullptr;
  ERRCODE rc = MV_ListGetSelection(&list, mList, CallFilter, &sc);
  if (rc != MV_OK) {
    if (list) MV_ListDestroy(&list);
    Check(rc, 340);
  }
  return new VRX_List(list);
}

void VRX_List::DoAdd(const void *id, const void *data) { Check(MV_ListAddTo(mList, id, data), 250); }

void VRX_List::DoAddLast(const void *id, const void *data) {
  Check(MV_ListAddLast(mList, id, data), 240);
}

void VRX_List::DoAddAfter(const void *pointId, const void *pointData, const void *id,
                          const void *data) {
  Check(MV_ListAddAfter(mList, pointId, pointData, id, data), 220);
}

void VRX_List::DoAddBefore(const void *pointId, const void *pointData, const void *id,
                           const void *data) {
  Check(MV_ListAddBefore(mList, pointId, pointData, id, data), 230);
}

void VRX_List::DoSet(const void *id, const void *newData, const void *oldData) {
  Check(MV_ListChangeData(mList, id, oldData, newData), 170);
}

void VRX_List::DoUpdateCurrent(const void *id, const void *data) {
  Check(MV_ListUpdateCurrent(mList, id, data), 330);
}

void VRX_List::DoDeleteFrom(const void *id, const void *data) {
  Check(MV_ListDeleteFrom(mList, id, data), 270);
}

void VRX_List::DoDeleteCurrent() { Check(MV_ListDeleteCurrent(mList), 320); }

void VRX_List::DoDeleteAll() { Check(MV_ListDeleteAll(mList), 260); }

void VRX_List::DoMerge(const VRX_List &other) { Check(MV_ListMerge(mList, other.mList), 190); }

void VRX_List::DoSort(IDCMPPROCPTR idCmp, DATACMPPROCPTR dataCmp) {
  Check(MV_ListQuickSort(mList, idCmp, dataCmp), 200);
}

void VRX_List::DoChangeCmpFcts(IDCMPPROCPTR idCmp, DATACMPPROCPTR dataCmp) {
  Check(MV_ListChangeCmpFct(mList, idCmp, dataCmp), 160);
}

void VRX_List::DoSetFlag(MV_LISTFLAG flag, U8 value) {
  Check(MV_ListSetFlag(mList, flag, value), 210);
}

void VRX_List::DoSetList(HLIST list) {
  if (list == mList) return;
  if (mList) Check(MV_ListDestroy(&mList), 180);
  mList = list;
  mEnd = 1;
}

bool VRX_List::DoGetFirst(void *id, void *data) {
  if (!mList) return mEnd = 1, false;
  return Step(MV_ListGetFirst(mList, id, data), 280);
}

bool VRX_List::DoGetNext(void *id, void *data) {
  if (!mList) return mEnd = 1, false;
  return Step(MV_ListGetNext(mList, id, data), 300);
}

bool VRX_List::DoGetLast(void *id, void *data) {
  if (!mList) return mEnd = 1, false;
  return Step(MV_ListGetLast(mList, id, data), 290);
}

bool VRX_List::DoGetPrev(void *id, void *data) {
  if (!mList) return mEnd = 1, false;
  return Step(MV_ListGetPrev(mList, id, data), 310);
}

const char *VRX_List::GetVersion() {
  static char version[8];
  if (!version[0]) Check(MV_ListGetVersion(nullptr, nullptr, nullptr, nullptr, version), 10);
  return version;
}

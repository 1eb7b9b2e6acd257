#include "VRX_DownloadLists.h"

#include <vector>

#include "VRX_Except.h"
#include "apiselect.h"
#include "apiframe.h"
#include "apitask.h"
#include "ovicmp.h"

namespace {
const char kModule[] = "VRX_Download";
const ERRCODE kBatchTooSmall = 78394;

/* Pages of a selection until its end; a page refused as too small is
** asked for again with room for the whole selection. */
ERRCODE ReadAll(U32 count, const std::function<ERRCODE(U32 step, U32 wanted, U8 *end)> &page)
{
  U8 end = 0;
  for (U32 step = 1; !end; step = 2) {
    ERRCODE rc = page(step, count + 1, &end);
    if (rc == kBatchTooSmall) rc = page(step, 2 * count + 2, &end);
    if (rc) return rc;
  }
  return 0;
}

/* Appends the elements of from to into (created like from when null). */
ERRCODE Append(HLIST &into, HLIST &from)
{
  if (from == nullptr) return 0;
  if (into == nullptr) {
    into = from;
    from = nullptr;
    return 0;
  }
  U32 idSize = 0, dataSize = 0;
  MV_ListGetIdSize(from, &idSize);
  MV_ListGetDataSize(from, &dataSize);
  std::vector<unsigned char> key(idSize ? idSize : 1), data(dataSize ? dataSize : 1);
  ERRCODE rc = MV_ListGetFirst(from, key.data(), dataSize ? data.data() : nullptr);
  for (; rc == 0; rc = MV_ListGetNext(from, key.data(), dataSize ? data.data() : nullptr)) {
    ERRCODE add = MV_ListAddTo(into, key.data(), dataSize ? data.data() : nullptr);
    if (add && add != MV_LIST_EDUPLICATE) return add;
  }
  MV_ListDestroy(&from);
  return rc == MV_LIST_EEND ? 0 : rc;
}
}  // namespace

void VRX_DownloadLists::ForEach(HLIST list, const std::function<void(const void *, const void *)> &visit, long label)
{
  if (list == nullptr) return;
  U32 idSize = 0, dataSize = 0;
  MV_ListGetIdSize(list, &idSize);
  MV_ListGetDataSize(list, &dataSize);
  std::vector<unsigned char> key(idSize ? idSize : 1), data(dataSize ? dataSize : 1);
  ERRCODE rc = MV_ListGetFirst(list, key.data(), dataSize ? data.data() : nullptr);
  for (; rc == 0; rc = MV_ListGetNext(list, key.data(), dataSize ? data.data() : nullptr))
    visit(key.data(), dataSize ? data.data() : nullptr);
  if (rc != MV_LIST_EEND) VRX_Except::ThrowServiceError(kModule, label, rc);
}

void VRX_DownloadLists::Destroy(HLIST &list)
{
  if (list) MV_ListDestroy(&list);
  list = nullptr;
}

ERRCODE VRX_DownloadLists::SelectAgendas(BaseAccess *ba, HLIST items, U32 from, U32 to, HLIST *events,
                                         HLIST *instances, HLIST *attendances)
{
  U32 setId = 0, count = 0;
  ERRCODE rc = AttendSelect(ba, 0, 0, 0, 0, from, to, items, &setId, &count);
  if (rc) return rc;
  if (count)
    rc = ReadAll(count, [&](U32 step, U32 wanted, U8 *end) {
      HLIST e = nullptr, i = nullptr, a = nullptr;
      ERRCODE r = AttendEnum(ba, step, 0, setId, wanted, events ? &e : nullptr, instances ? &i : nullptr,
                             attendances ? &a : nullptr, end);
      if (r == 0 && events) r = Append(*events, e);
      if (r == 0 && instances) r = Append(*instances, i);
      if (r == 0 && attendances) r = Append(*attendances, a);
      Destroy(e);
      Destroy(i);
      Destroy(a);
      return r;
    });
  SetDeleteById(ba, 0, setId);
  return rc;
}

ERRCODE VRX_DownloadLists::SelectAttendances(BaseAccess *ba, HLIST instances, HLIST *attendances)
{
  U32 setId = 0, count = 0;
  ERRCODE rc = AttendSelectForEvInsts(ba, 0, instances, 0, 0, &setId, &count);
  if (rc) return rc;
  if (count)
    rc = ReadAll(count, [&](U32 step, U32 wanted, U8 *end) {
      HLIST a = nullptr;
      ERRCODE r = AttendEnum(ba, step, 0, setId, wanted, nullptr, nullptr, &a, end);
      if (r == 0) r = Append(*attendances, a);
      Destroy(a);
      return r;
    });
  SetDeleteById(ba, 0, setId);
  return rc;
}

ERRCODE VRX_DownloadLists::SelectTasks(BaseAccess *ba, const OVIAPI_xItemId &owner, HLIST *tasks)
{
  U32 setId = 0, count = 0;
  ERRCODE rc = TaskSelect(ba, 0, 0, 0, &owner, nullptr, nullptr, nullptr, nullptr, &setId, &count);
  if (rc) return rc;
  if (count)
    rc = ReadAll(count, [&](U32 step, U32 wanted, U8 *end) {
      HLIST t = nullptr;
      ERRCODE r = TaskEnum(ba, step, 0, setId, wanted, &t, end);
      if (r == 0) r = Append(*tasks, t);
      Destroy(t);
      return r;
    });
  SetDeleteById(ba, 0, setId);
  return rc;
}

ERRCODE VRX_DownloadLists::OpenAgendas(Pager &pager, BaseAccess *ba, HLIST items, U32 from, U32 to)
{
  Close(pager);
  pager = Pager();
  pager.ba = ba;
  ERRCODE rc = AttendSelect(ba, 0, 0, 0, 0, from, to, items, &pager.setId, &pager.count);
  pager.open = rc == 0;
  pager.end = rc != 0 || pager.count == 0;
  if (pager.open && pager.end) Close(pager);
  return rc;
}

ERRCODE VRX_DownloadLists::OpenAttendances(Pager &pager, BaseAccess *ba, HLIST instances)
{
  Close(pager);
  pager = Pager();
  pager.ba = ba;
  ERRCODE rc = AttendSelectForEvInsts(ba, 0, instances, 0, 0, &pager.setId, &pager.count);
  pager.open = rc == 0;
  pager.end = rc != 0 || pager.count == 0;
  if (pager.open && pager.end) Close(pager);
  return rc;
}

ERRCODE VRX_DownloadLists::Next(Pager &pager, U32 batch, HLIST *events, HLIST *instances, HLIST *attendances)
{
  if (pager.end) return 0;
  HLIST e = nullptr, i = nullptr, a = nullptr;
  U8 end = 0;
  auto page = [&](U32 wanted) {
    return AttendEnum(pager.ba, pager.step, 0, pager.setId, wanted, events ? &e : nullptr, instances ? &i : nullptr,
                      attendances ? &a : nullptr, &end);
  };
  ERRCODE rc = page(batch);
  if (rc == kBatchTooSmall) rc = page(ApiEnumBatchRetry(pager.ba, batch));
  if (rc == 0 && events) rc = Append(*events, e);
  if (rc == 0 && instances) rc = Append(*instances, i);
  if (rc == 0 && attendances) rc = Append(*attendances, a);
  Destroy(e);
  Destroy(i);
  Destroy(a);
  pager.step = 2;
  if (rc || end) {
    pager.end = true;
    Close(pager);
  }
  return rc;
}

void VRX_DownloadLists::Close(Pager &pager)
{
  if (pager.open) SetDeleteById(pager.ba, 0, pager.setId);
  pager.open = false;
}

HLIST VRX_DownloadLists::ItemIdList(const OVIAPI_xItemId *ids, size_t count)
{
  HLIST list = nullptr;
  ERRCODE rc = ItemListCreate(&list);
  if (rc) VRX_Except::ThrowServiceError(kModule, 10, rc);
  for (size_t i = 0; i < count; i++) MV_ListAddTo(list, &ids[i], nullptr);
  return list;
}

/* The structure registry of a transaction handle. */
#include "wirestruct.h"
#include "ovistruct.h"
#include "morvane/errlog.h"

#include <stdlib.h>
#include <string.h>

static const U32 sSysIds[] = {128, 129, 130, 131, 132, 133, 134, 135};
static const char *const sSysLayouts[] = {
  "B", "S", "L", "L", "{[3]L}", "{L}", "L", "{[2]S[4]L[2]B}",
};

static ERRCODE fail(ERRCODE rc, const char *text)
{
  WriteErrLog(STRUCT_LOG_REGISTRY, rc, text);
  return rc;
}

static int struct_idcomp(const void *a, const void *b, U32)
{
  U32 x, y;
  memcpy(&x, a, sizeof x);
  memcpy(&y, b, sizeof y);
  return x > y ? 1 : x < y ? -1 : 0;
}

/* Checks, compiles and sizes one layout into desc. */
static ERRCODE buildDesc(const char *layout, StructDesc *desc, bool sys)
{
  ERRCODE rc = Checker(layout);
  if (rc) return fail(rc, sys ? "EnableStruct: Checker(sys)" : "EnableStruct: Checker(app)");
  rc = Aligner(layout, &desc->Layout);
  if (rc) return fail(rc, sys ? "EnableStruct: Aligner(sys)" : "EnableStruct: Aligner(app)");
  U32 align;
  rc = Spaceof(desc->Layout, &align, &desc->WireSize, &desc->NativeSize);
  if (rc) {
    free(desc->Layout);
    desc->Layout = nullptr;
    return fail(rc, sys ? "EnableStruct: Spaceof(sys)" : "EnableStruct: Spaceof(app)");
  }
  return MV_OK;
}

static ERRCODE addDesc(HLIST list, U32 id, const char *layout, bool sys, U32 *maxNative)
{
  StructDesc desc = {id, nullptr, 0, 0};
  ERRCODE rc = buildDesc(layout, &desc, sys);
  if (rc) return rc;
  rc = MV_ListAddTo(list, &desc.StructId, &desc);
  if (rc) {
    free(desc.Layout);
    if (rc == MV_LIST_EDUPLICATE)
      return fail(STRUCT_E_DUPLICATE, sys ? "EnableStruct: duplicate structid(sys)"
                                          : "EnableStruct: duplicate structid(app)");
    return fail(rc, sys ? "EnableStruct: MV_ListAddTo(sys)" : "EnableStruct: MV_ListAddTo(app)");
  }
  if (desc.NativeSize > *maxNative) *maxNative = desc.NativeSize;
  return MV_OK;
}

/* Frees the compiled layouts of every registered structure. */
static ERRCODE freeLayouts(HLIST list, const char *firstText, const char *nextText)
{
  U32 id;
  StructDesc desc;
  ERRCODE rc = MV_ListGetFirst(list, &id, &desc);
  while (rc == MV_OK) {
    free(desc.Layout);
    rc = MV_ListGetNext(list, &id, &desc);
    if (rc && rc != MV_LIST_EEND) return fail(rc, nextText);
  }
  if (rc != MV_LIST_EEND) return fail(rc, firstText);
  return MV_OK;
}

ERRCODE EnableStruct(STRUCT_TABLE_FCT callback, HLIST *list, U32 *maxNative)
{
  U32 largest = 0;
  if (maxNative) *maxNative = 0;
  if (!list) return fail(STRUCT_E_LIST_NULL, "EnableStruct: list is NULL");
  /* A handle already in use is refused and left as it is. */
  if (*list) return fail(STRUCT_E_LIST_NOT_NULL, "EnableStruct: list is not NULL");

  ERRCODE rc = MV_ListCreate(list, sizeof(U32), sizeof(StructDesc),
                             MV_LIST_PRIORITY | MV_LIST_UNIQUE, struct_idcomp, nullptr);
  if (rc) {
    *list = nullptr;
    return fail(rc, "EnableStruct: MV_ListCreate");
  }

  for (size_t i = 0; i < sizeof sSysIds / sizeof sSysIds[0] && !rc; i++)
    rc = addDesc(*list, sSysIds[i], sSysLayouts[i], true, &largest);

  if (!rc && callback) {
    const U32 *ids = nullptr;
    const char *const *layouts = nullptr;
    U32 count = 0;
    callback(&ids, &layouts, &count);
    if (count && (!ids || !layouts)) rc = fail(STRUCT_E_BAD_ID, "EnableStruct: bad structid");
    for (U32 i = 0; i < count && !rc; i++) {
      if (ids[i] < STRUCT_ID_FIRST_APP)
        rc = fail(STRUCT_E_BAD_ID, "EnableStruct: bad structid");
      else
        rc = addDesc(*list, ids[i], layouts[i], false, &largest);
    }
  }

  if (rc) {
    freeLayouts(*list, "EnableStruct: MV_ListGetFirst", "EnableStruct: MV_ListGetNext");
    ERRCODE drc = MV_ListDestroy(list);
    if (drc) fail(drc, "EnableStruct: MV_ListDestroy");
    *list = nullptr;
    return rc;
  }
  if (maxNative) *maxNative = largest;
  return MV_OK;
}

ERRCODE DisableStruct(HLIST *list)
{
  if (!list || !*list) return fail(STRUCT_E_LIST_NULL, "DisableStruct: list is NULL");
  ERRCODE rc = freeLayouts(*list, "DisableStruct: MV_ListGetFirst", "DisableStruct: MV_ListGetNext");
  ERRCODE drc = MV_ListDestroy(list);
  *list = nullptr;
  if (drc) return fail(drc, "DisableStruct: MV_ListDestroy");
  return rc;
}

ERRCODE GetStruct(HLIST list, U32 structId, StructDesc *desc)
{
  if (!list) return fail(STRUCT_E_LIST_NULL, "GetStruct: list is NULL");
  StructDesc found;
  ERRCODE rc = MV_ListGet(list, &structId, &found);
  if (rc == MV_LIST_ENOT_FOUND) {
    DumpErrLog(STRUCT_LOG_REGISTRY, "GetStruct: unknown structid 0x%lx", structId);
    return STRUCT_E_BAD_ID;
  }
  if (rc) return fail(rc, "GetStruct: MV_ListGet");
  if (desc) *desc = found;
  return MV_OK;
}

ERRCODE ProbeStruct(U32 structId, StructDesc *desc)
{
  if (!desc) return fail(STRUCT_E_SDP_NULL, "ProbeStruct: sdp is NULL");
  if (structId < STRUCT_ID_FIRST_SYS || structId > STRUCT_ID_LAST_SYS)
    return fail(STRUCT_E_BAD_ID, "ProbeStruct: bad structid");
  const char *layout = sSysLayouts[structId - STRUCT_ID_FIRST_SYS];
  ERRCODE rc = Checker(layout);
  if (rc) return fail(rc, "ProbeStruct: Checker");
  char *compiled = nullptr;
  rc = Aligner(layout, &compiled);
  if (rc) return fail(rc, "ProbeStruct: Aligner");
  U32 align, wire, native;
  rc = Spaceof(compiled, &align, &wire, &native);
  if (rc) {
    free(compiled);
    return fail(rc, "ProbeStruct: Spaceof");
  }
  desc->Layout = compiled;
  desc->NativeSize = native;
  desc->WireSize = wire;
  return MV_OK;
}

ERRCODE StructPack(HLIST list, U32 structId, const void *native, U32 nativeSize, void *wire,
                   U32 wireSize, U32 *used)
{
  if (used) *used = 0;
  StructDesc desc;
  ERRCODE rc = GetStruct(list, structId, &desc);
  if (rc) return rc;
  rc = PackerChecked(&desc, const_cast<void *>(native), nativeSize, wire, wireSize,
                     STRUCT_DIR_PACK);
  if (!rc && used) *used = desc.WireSize;
  return rc;
}

ERRCODE StructUnpack(HLIST list, U32 structId, const void *wire, U32 wireSize, void *native,
                     U32 nativeSize)
{
  StructDesc desc;
  ERRCODE rc = GetStruct(list, structId, &desc);
  if (rc) return rc;
  rc = PackerChecked(&desc, native, nativeSize, const_cast<void *>(wire), wireSize,
                     STRUCT_DIR_UNPACK);
  if (!rc) StructTextsTerminate(structId, native);
  return rc;
}

/* Result sets of local selections. */
#include "lstset.h"
#include "baseaccess.h"

#include "morvane/errlog.h"

ERRCODE SetListCreate(HLIST *setList)
{
  return MV_ListCreate(setList, sizeof(U32), sizeof(HLIST), MV_LIST_UNIQUE, nullptr, nullptr);
}

ERRCODE SetListDestroy(HLIST *setList)
{
  if (!setList || !*setList) return MV_LIST_EDESTROY_NULL;
  U32 id = 0;
  HLIST set = nullptr;
  for (ERRCODE rc = MV_ListGetFirst(*setList, &id, &set); rc == 0;
       rc = MV_ListGetNext(*setList, &id, &set))
    MV_ListDestroy(&set);
  return MV_ListDestroy(setList);
}

ERRCODE SetListGet(HLIST setList, U32 setId, HLIST *set)
{
  ERRCODE rc = MV_ListGet(setList, &setId, set);
  return rc == MV_LIST_ENOT_FOUND ? LST_E_NOSET : rc;
}

ERRCODE ls_SetCreate(HLIST setList, U32 *setId, const U16 *)
{
  HLIST set = nullptr;
  ERRCODE rc = MV_ListCreate(&set, LS_CELL_SIZE, 0, MV_LIST_PLAIN, nullptr, nullptr);
  if (rc) {
    WriteErrLog(LST_LOG, rc, "ls_SetCreate: MV_ListCreate(Set)");
    return rc;
  }
  U32 id = LST_FIRST_SET_ID;
  for (;; id++) {
    HLIST other = nullptr;
    rc = MV_ListGet(setList, &id, &other);
    if (rc == MV_LIST_ENOT_FOUND) break;
    if (rc) {
      WriteErrLog(LST_LOG, rc, "ls_SetCreate: MV_ListGet");
      MV_ListDestroy(&set);
      return rc;
    }
  }
  if ((rc = MV_ListAddTo(setList, &id, &set))) {
    WriteErrLog(LST_LOG, rc, "ls_SetCreate: MV_ListAddTo");
    MV_ListDestroy(&set);
    return rc;
  }
  *setId = id;
  return 0;
}

ERRCODE SetAddTo(HLIST setList, U32 setId, const CellHeader *ref)
{
  HLIST set = nullptr;
  ERRCODE rc = SetListGet(setList, setId, &set);
  if (rc) return rc;
  rc = MV_ListAddTo(set, ref, nullptr);
  if (rc) WriteErrLog(LST_LOG, rc, "SetAddTo: MV_ListAddTo");
  return rc;
}

static ERRCODE walk(HLIST setList, U32 setId, CellHeader *ref, int how, const char *who)
{
  HLIST set = nullptr;
  ERRCODE rc = SetListGet(setList, setId, &set);
  if (rc == LST_E_NOSET) return rc;
  if (!rc) {
    rc = how == 0 ? MV_ListGetFirst(set, ref, nullptr)
       : how == 1 ? MV_ListGetNext(set, ref, nullptr) : MV_ListGetPrev(set, ref, nullptr);
  }
  if (rc && rc != MV_LIST_EEND && who) WriteErrLog(LST_LOG, rc, who);
  return rc;
}

ERRCODE SetEleGetFirst(HLIST setList, U32 setId, CellHeader *ref)
{
  return walk(setList, setId, ref, 0, "SetEleGetFirst: MV_ListGetFirst");
}

ERRCODE SetEleGetNext(HLIST setList, U32 setId, CellHeader *ref)
{
  return walk(setList, setId, ref, 1, "SetEleGetNext: MV_ListGetNext");
}

ERRCODE SetEleGetPrev(HLIST setList, U32 setId, CellHeader *ref)
{
  return walk(setList, setId, ref, 2, nullptr);
}

ERRCODE SetElePositionGet(HLIST setList, U32 setId, MV_LISTPOS *pos)
{
  HLIST set = nullptr;
  ERRCODE rc = SetListGet(setList, setId, &set);
  return rc ? rc : MV_ListGetPosition(set, pos);
}

ERRCODE SetElePositionSet(HLIST setList, U32 setId, const MV_LISTPOS *pos)
{
  HLIST set = nullptr;
  ERRCODE rc = SetListGet(setList, setId, &set);
  if (!rc) rc = MV_ListSetPosition(set, pos);
  if (rc && rc != LST_E_NOSET) WriteErrLog(LST_LOG, rc, "SetElePositionSet: MV_ListSetPosition");
  return rc;
}

ERRCODE ls_SetDelete(HLIST setList, U32 setId)
{
  HLIST set = nullptr;
  ERRCODE rc = SetListGet(setList, setId, &set);
  if (rc) return rc;
  MV_ListDestroy(&set);
  return MV_ListDeleteFrom(setList, &setId, nullptr);
}

ERRCODE LST_SetDeleteById(BaseAccess *session, U32, U32 setId)
{
  if (!session || !session->SetList) return LST_E_NOSET;
  HLIST set = nullptr;
  ERRCODE rc = SetListGet(session->SetList, setId, &set);
  if (rc == LST_E_NOSET) return rc;
  if (!rc) rc = ls_SetDelete(session->SetList, setId);
  if (rc) WriteErrLog(LST_LOG, rc, "LST_SetDeleteById: ls_SetDelete");
  return rc;
}

ERRCODE ls_SetMakeCurrent(void) { return 0; }

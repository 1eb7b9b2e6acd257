/* Selections kept by the server and their enumerations. Each set belongs
** to the connection that made it: another connection cannot read or free
** it, and a closing connection frees its sets. */
#include "cscall.h"

#include "apigroup.h"
#include "apiselect.h"
#include "apitask.h"
#include "lstevsel.h"
#include "ovicmp.h"

#include <algorithm>
#include <string.h>

namespace {

bool owns(Call &k, U32 setId)
{
    return std::find(k.c->sets.begin(), k.c->sets.end(), setId) != k.c->sets.end();
}

void selected(Call &k, ERRCODE rc, U32 setId, U32 count)
{
    if (rc != 0) return result_only(k, rc);
    k.c->sets.push_back(setId);
    reply(k, 0, OVI_SID_SETID, &setId, kLong, &count);
}

}  // namespace

void CsItemSelect(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, setId = 0, count = 0;
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &incl, kLong, &excl)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = ItemSelect(session(k), mode, incl, excl, &setId, &count);
    selected(k, rc, setId, count);
}

void CsEventSelectForOwner(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, setId = 0, count = 0;
    OVIAPI_xItemId owner = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &incl, kLong, &excl, OVI_SID_XITEMID, &owner))
        return result_only(k, OVI_E_BADARG);
    ERRCODE rc = EventSelectForOwner(session(k), mode, incl, excl, &owner, &setId, &count);
    selected(k, rc, setId, count);
}

void CsItemEnum(Call &k)
{
    U32 step = 0, mode = 0, setId = 0, maximum = 0;
    if (!decode(k, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode, OVI_SID_SETID, &setId, kLong, &maximum))
        return result_only(k, OVI_E_BADARG);
    if (!owns(k, setId)) return result_only(k, OVI_E_BADARG);
    HLIST items = nullptr;
    U8 end = 0;
    ERRCODE rc = ItemEnum(session(k), step, mode, setId, maximum, &items, &end);
    if (rc != 0) {
        if (items != nullptr) MV_ListDestroy(&items);
        return result_only(k, rc);
    }
    ReplyBuilder b;
    U32 n = 0;
    MV_ListGetElemNum(items, &n);
    b.Add(kLong, &n, sizeof n);
    OVIAPI_xItemId id;
    OVIAPI_Item rec;
    for (ERRCODE lr = MV_ListGetFirst(items, &id, &rec); lr == 0; lr = MV_ListGetNext(items, &id, &rec)) {
        memset(rec.PassWord, 0, sizeof rec.PassWord);
        b.Add(OVI_SID_ITEM, &rec, sizeof rec);
    }
    b.Add(kByte, &end, sizeof end);
    MV_ListDestroy(&items);
    b.Send(k, 0);
}

/* A wanted list: its count, then its records. */
template <typename R>
static void add_counted(ReplyBuilder &b, bool wanted, const std::vector<R> &records, U32 recId)
{
    if (!wanted) return;
    U32 n = (U32)records.size();
    b.Add(kLong, &n, sizeof n);
    for (const R &r : records) b.Add(recId, &r, sizeof r);
}

typedef ERRCODE (*FormBEnum)(BaseAccess *, U32, U32, U32, U32, HLIST *, HLIST *, HLIST *, U8 *);

/* Events, instances and attendances of a set, each kind as asked for. */
static void enum_form_b(Call &k, FormBEnum fn)
{
    U32 step = 0, mode = 0, setId = 0, maximum = 0;
    U8 want[3] = {0, 0, 0};
    if (!decode(k, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode, OVI_SID_SETID, &setId, kByte, &want[0], kByte,
                &want[1], kByte, &want[2], kLong, &maximum))
        return result_only(k, OVI_E_BADARG);
    if (!owns(k, setId)) return result_only(k, OVI_E_BADARG);
    HLIST lists[3] = {nullptr, nullptr, nullptr};
    U8 end = 0;
    BaseAccess *ba = session(k);
    ERRCODE rc = fn(ba, step, mode, setId, maximum, want[0] ? &lists[0] : nullptr,
                           want[1] ? &lists[1] : nullptr, want[2] ? &lists[2] : nullptr, &end);
    U32 minimum = ba->MinEnumRequest;
    ReplyBuilder b;
    b.Add(kLong, &minimum, sizeof minimum);
    if (rc == 0) {
        CsEntries e;
        list_records(lists[0], e.events);
        list_records(lists[1], e.instances);
        list_records(lists[2], e.attendances);
        CsEntriesSeen(k, e);
        add_counted(b, want[0], e.events, OVI_SID_EVENT);
        add_counted(b, want[1], e.instances, OVI_SID_EVINST);
        add_counted(b, want[2], e.attendances, OVI_SID_EVATT);
        b.Add(kByte, &end, sizeof end);
    }
    for (HLIST &l : lists)
        if (l != nullptr) MV_ListDestroy(&l);
    b.Send(k, rc);
}

void CsEventEnum(Call &k) { enum_form_b(k, EventEnum); }
void CsAttendEnum(Call &k) { enum_form_b(k, AttendEnum); }

/* 269, and 425 with the reminder times after the period. */
static void attend_select(Call &k, bool reminders)
{
    U32 mode = 0, f[3] = {0, 0, 0}, from = 0, to = 0, rf = 0, rt = 0, n = 0, setId = 0, count = 0;
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &f[0], kLong, &f[1], kLong, &f[2], 273u, &from, 273u, &to))
        return result_only(k, OVI_E_BADARG);
    if (reminders && !decode(k, 273u, &rf, 273u, &rt)) return result_only(k, OVI_E_BADARG);
    if (!decode(k, kLong, &n)) return result_only(k, OVI_E_BADARG);
    HLIST people = nullptr;
    if (MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr) != 0)
        return result_only(k, CS_E_NOMEM);
    for (U32 i = 0; i < n; i++) {
        OVIAPI_xItemId id = {0, 0};
        if (!decode(k, OVI_SID_XITEMID, &id)) {
            MV_ListDestroy(&people);
            return result_only(k, OVI_E_BADARG);
        }
        MV_ListAddLast(people, &id, nullptr);
    }
    ERRCODE rc = LST_AttendSelectByReminder(session(k), mode, f[0], f[1], f[2], 0, 0, from, to, rf, rt,
                                            n > 0 ? people : nullptr, &setId, &count);
    MV_ListDestroy(&people);
    selected(k, rc, setId, count);
}

void CsAttendSelect(Call &k) { attend_select(k, false); }
void CsAttendSelectByReminder(Call &k) { attend_select(k, true); }

void CsSetDelete(Call &k)
{
    U32 mode = 0, setId = 0;
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_SETID, &setId)) return result_only(k, OVI_E_BADARG);
    if (CsDropRequestSet(k.c, setId) || CsDropRightSet(k.c, setId) || CsDropProjectSet(k.c, setId) ||
        CsDropStampSet(k.c, setId))
        return result_only(k, 0);
    if (!owns(k, setId)) return result_only(k, OVI_E_BADARG);
    k.c->sets.erase(std::find(k.c->sets.begin(), k.c->sets.end(), setId));
    result_only(k, SetDeleteById(session(k), mode, setId));
}

void CsDropSets(CalServer *srv, CsConn *c)
{
    for (U32 id : c->sets) SetDeleteById(srv->ba, 0, id);
    c->sets.clear();
    c->requestSets.clear();
    c->rightSets.clear();
    c->rightRecords.clear();
    c->projectSets.clear();
    c->stampSets.clear();
    c->stampRecords.clear();
}

/* An enumeration step of a set this connection owns: the count, each
** record of the page, then the end flag. */
template <typename Id, typename Rec, typename F>
static void enum_records(Call &k, U32 recId, F fn)
{
    U32 step = 0, mode = 0, setId = 0, maximum = 0;
    if (!decode(k, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode, OVI_SID_SETID, &setId, kLong, &maximum))
        return result_only(k, OVI_E_BADARG);
    if (!owns(k, setId)) return result_only(k, OVI_E_BADARG);
    HLIST list = nullptr;
    U8 end = 0;
    ERRCODE rc = fn(session(k), step, mode, setId, maximum, &list, &end);
    if (rc != 0) {
        if (list != nullptr) MV_ListDestroy(&list);
        return result_only(k, rc);
    }
    ReplyBuilder b;
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    b.Add(kLong, &n, sizeof n);
    Id id;
    Rec rec;
    for (ERRCODE lr = MV_ListGetFirst(list, &id, &rec); lr == 0; lr = MV_ListGetNext(list, &id, &rec))
        b.Add(recId, &rec, sizeof rec);
    b.Add(kByte, &end, sizeof end);
    MV_ListDestroy(&list);
    b.Send(k, 0);
}

void CsGroupSelect(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, setId = 0, count = 0;
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &incl, kLong, &excl)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = GroupSelect(session(k), mode, incl, excl, &setId, &count);
    selected(k, rc, setId, count);
}

void CsGroupEnum(Call &k)
{
    enum_records<OVIAPI_xGroupId, OVIAPI_Group>(k, OVI_SID_GROUP, GroupEnum);
}

void CsTaskSelect(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, setId = 0, count = 0;
    OVIAPI_xItemId owner = {0, 0};
    OVIAPI_xTaskId task;
    OVIAPI_xEvInstAttId att;
    OVIAPI_xProjectId project;
    OVIAPI_xClassId cls;
    memset(&task, 0, sizeof task);
    memset(&att, 0, sizeof att);
    memset(&project, 0, sizeof project);
    memset(&cls, 0, sizeof cls);
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &incl, kLong, &excl, OVI_SID_XITEMID, &owner, OVI_SID_XTASKID, &task,
                OVI_SID_XEVINSTATTID, &att, OVI_SID_XPROJECTID, &project, OVI_SID_XCLASSID, &cls))
        return result_only(k, OVI_E_BADARG);
    ERRCODE rc = TaskSelect(session(k), mode, incl, excl, &owner, &task, &att, &project, &cls, &setId, &count);
    selected(k, rc, setId, count);
}

void CsTaskEnum(Call &k)
{
    U32 step = 0, mode = 0, setId = 0, maximum = 0;
    if (!decode(k, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode, OVI_SID_SETID, &setId, kLong, &maximum))
        return result_only(k, OVI_E_BADARG);
    if (!owns(k, setId)) return result_only(k, OVI_E_BADARG);
    HLIST list = nullptr;
    U8 end = 0;
    ERRCODE rc = TaskEnum(session(k), step, mode, setId, maximum, &list, &end);
    std::vector<OVIAPI_Task> tasks;
    if (rc == 0) list_records(list, tasks);
    if (list != nullptr) MV_ListDestroy(&list);
    if (rc != 0) return result_only(k, rc);
    /* the tasks of others the user may not see are left out */
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [&](const OVIAPI_Task &t) { return !CsTaskSeen(k, t); }),
                tasks.end());
    ReplyBuilder b;
    add_counted(b, true, tasks, OVI_SID_TASK);
    b.Add(kByte, &end, sizeof end);
    b.Send(k, 0);
}

/* The items of a node (only this one has any) and the local items: the
** whole item selection, or an empty set for another node. */
void CsItemSelectByNode(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, setId = 0, count = 0;
    U16 node = 0;
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node, kLong, &incl, kLong, &excl))
        return result_only(k, OVI_E_BADARG);
    if ((mode & 0x7fffffffu) != 0) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = 0;
    if (node == k.srv->node) {
        rc = ItemSelect(session(k), 0, incl, excl, &setId, &count);
    } else {
        HLIST none = nullptr;
        if (MV_ListCreate(&none, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr) != 0)
            return result_only(k, CS_E_NOMEM);
        rc = ItemSelectByXItemIdList(session(k), 0, none, &setId, &count);
        MV_ListDestroy(&none);
    }
    selected(k, rc, setId, count);
}

void CsItemSelectLocals(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, setId = 0, count = 0;
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &incl, kLong, &excl)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = ItemSelect(session(k), mode, incl, excl, &setId, &count);
    selected(k, rc, setId, count);
}

/* The attendances of the listed instances. */
void CsAttendSelectForInstances(Call &k)
{
    U32 mode = 0, f1 = 0, f2 = 0, n = 0, setId = 0, count = 0;
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &f1, kLong, &f2, kLong, &n)) return result_only(k, OVI_E_BADARG);
    HLIST list = nullptr;
    if (MV_ListCreate(&list, sizeof(OVIAPI_xInstanceId), 0, MV_LIST_PLAIN, nullptr, nullptr) != 0)
        return result_only(k, CS_E_NOMEM);
    for (U32 i = 0; i < n; i++) {
        OVIAPI_xInstanceId id;
        memset(&id, 0, sizeof id);
        if (!decode(k, OVI_SID_XINSTANCEID, &id)) {
            MV_ListDestroy(&list);
            return result_only(k, OVI_E_BADARG);
        }
        MV_ListAddLast(list, &id, nullptr);
    }
    ERRCODE rc = LST_AttendSelectForEvInsts(session(k), mode, list, f1, f2, &setId, &count);
    MV_ListDestroy(&list);
    selected(k, rc, setId, count);
}

/* Every attendance of one item, whatever its day. */
void CsAttendSelectForOwner(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, setId = 0, count = 0;
    OVIAPI_xItemId owner = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &incl, kLong, &excl, OVI_SID_XITEMID, &owner))
        return result_only(k, OVI_E_BADARG);
    if (owner.NodeId == k.srv->node && CsFindUser(k.srv, owner.ItemId) == nullptr) return result_only(k, OVI_E_NOITEM);
    HLIST people = nullptr;
    if (MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr) != 0)
        return result_only(k, CS_E_NOMEM);
    MV_ListAddLast(people, &owner, nullptr);
    const U32 lastDay = 1440u * 65000u;   /* day numbers are 16 bits */
    ERRCODE rc = LST_AttendSelectByReminder(session(k), mode, 0, incl, excl, 0, 0, 0, lastDay, 0, 0, people, &setId,
                                            &count);
    MV_ListDestroy(&people);
    selected(k, rc, setId, count);
}

/* 269's selection with the node words and both windows in one request:
** notify mask, inclusion, exclusion, the excluded node, the node, the
** period, the reminder period. The whole selection is one set, so the
** limit is never reached. */
void CsAttendSelectExt(Call &k)
{
    U32 mode = 0, o[3] = {0, 0, 0}, t[4] = {0, 0, 0, 0}, maximum = 0, n = 0, setId = 0, count = 0;
    U16 a = 0, b = 0;
    if (!decode(k, OVI_SID_MODE, &mode, 289u, &o[0], 289u, &o[1], 289u, &o[2], OVI_SID_NODEID, &b, OVI_SID_NODEID, &a,
                273u, &t[0], 273u, &t[1], 273u, &t[2], 273u, &t[3], kLong, &maximum, kLong, &n))
        return result_only(k, OVI_E_BADARG);
    HLIST people = nullptr;
    if (MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr) != 0)
        return result_only(k, CS_E_NOMEM);
    for (U32 i = 0; i < n; i++) {
        OVIAPI_xItemId id = {0, 0};
        if (!decode(k, OVI_SID_XITEMID, &id)) {
            MV_ListDestroy(&people);
            return result_only(k, OVI_E_BADARG);
        }
        MV_ListAddLast(people, &id, nullptr);
    }
    ERRCODE rc = LST_AttendSelectByReminder(session(k), mode, o[0], o[1], o[2], a, b, t[0], t[1], t[2], t[3],
                                            n > 0 ? people : nullptr, &setId, &count);
    MV_ListDestroy(&people);
    if (rc != 0) return result_only(k, rc);
    k.c->sets.push_back(setId);
    U8 limit = 0;
    reply(k, 0, OVI_SID_SETID, &setId, kLong, &count, kByte, &limit);
}

CsRequestSet *enum_request(Call &k, std::vector<CsRequestSet> &sets, U32 &maximum)
{
    U32 step = 0, mode = 0, setId = 0;
    maximum = 0;
    if (!decode(k, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode, OVI_SID_SETID, &setId, kLong, &maximum)) {
        result_only(k, OVI_E_BADARG);
        return nullptr;
    }
    if (step != 1 && step != 2) {
        result_only(k, OVI_E_BADSTEP);
        return nullptr;
    }
    for (CsRequestSet &x : sets)
        if (x.id == setId) {
            if (step == 1) x.pos = 0;
            return &x;
        }
    result_only(k, OVI_E_BADARG);
    return nullptr;
}

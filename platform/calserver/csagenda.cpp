/* Events, tasks and groups, run on the store for the signed-in user. */
#include "cscall.h"

#include "apievent.h"
#include "apigroup.h"
#include "apitask.h"
#include "oviapi2.h"
#include "lststore.h"
#include "ovicmp.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

void ReplyBuilder::Send(Call &k, U32 result)
{
    if (!finish_request(k)) return;
    TrHandle *trh = k.c->trh;
    U32 size = 0, one = 0;
    if (PackStructSizeGet(trh, kResult, &one) != 0) {
        k.keep = false;
        return;
    }
    size += one;
    for (const Part &p : parts) {
        if (p.id == TR_ITEM_STRING || p.id == kRawPart) {
            size += (p.id == TR_ITEM_STRING ? 2 : 0) + (U32)p.rec.size();
            continue;
        }
        if (PackStructSizeGet(trh, p.id, &one) != 0) {
            k.keep = false;
            return;
        }
        size += one;
    }
    TrHeader r = {TRCODE_RESPONSE, k.h.modifier, size};
    if (PutTrResponse(trh, &r) != 0 || PutTrDataF(trh, kResult, &result) != 0) {
        k.keep = false;
        return;
    }
    for (const Part &p : parts) {
        ERRCODE rc = 0;
        if (p.id == TR_ITEM_STRING) {
            U16 len = (U16)p.rec.size();
            U32 n = len;
            rc = PutTrDataF(trh, kShort, &len);
            if (rc == 0) rc = PutTrData(trh, p.rec.data(), &n);
        } else if (p.id == kRawPart) {
            U32 n = (U32)p.rec.size();
            if (n > 0) rc = PutTrData(trh, p.rec.data(), &n);
        } else {
            rc = PutTrDataF(trh, p.id, p.rec.data());
        }
        if (rc != 0) {
            k.keep = false;
            return;
        }
    }
}

bool decode_bytes(Call &k, U32 count, std::vector<char> &out)
{
    TrHandle *trh = k.c->trh;
    if (count > trh->datleft) return false;
    out.assign(count, '\0');
    U32 n = count;
    if (count > 0 && (GetTrData(trh, out.data(), &n) != 0 || n != count)) {
        if (trh->error || trh->sockerr) k.keep = false;
        return false;
    }
    return true;
}

namespace {

struct ListGuard {
    HLIST list = nullptr;
    ~ListGuard()
    {
        if (list != nullptr) MV_ListDestroy(&list);
    }
};

/* Every element's data (or id when the list has none) as a record. */
template <typename R>
void add_list(ReplyBuilder &b, HLIST list, U32 countId, U32 recId, bool fromId)
{
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    if (countId == kShort) {
        U16 n16 = (U16)n;
        b.Add(countId, &n16, sizeof n16);
    } else {
        b.Add(countId, &n, sizeof n);
    }
    std::vector<U8> id(64);
    R rec;
    for (ERRCODE lr = MV_ListGetFirst(list, id.data(), &rec); lr == 0; lr = MV_ListGetNext(list, id.data(), &rec)) {
        if (fromId) memcpy(&rec, id.data(), sizeof rec < id.size() ? sizeof rec : id.size());
        b.Add(recId, &rec, sizeof rec);
    }
}

}  // namespace

void CsEventCreate(Call &k)
{
    U32 mode = 0, nAtt = 0, cmtLen = 0, fileSize = 0;
    U16 notification = 0, nTimes = 0;
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof ev);
    if (!decode(k, OVI_SID_MODE, &mode, kShort, &notification, OVI_SID_EVENT, &ev, kLong, &nAtt))
        return result_only(k, OVI_E_BADARG);
    ListGuard people, times;
    if (MV_ListCreate(&people.list, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr) != 0 ||
        TimeAndMiscListCreate(&times.list) != 0)
        return result_only(k, CS_E_NOMEM);
    for (U32 i = 0; i < nAtt; i++) {
        OVIAPI_xItemId id = {0, 0};
        if (!decode(k, OVI_SID_XITEMID, &id)) return result_only(k, OVI_E_BADARG);
        MV_ListAddLast(people.list, &id, nullptr);
    }
    if (!decode(k, kShort, &nTimes)) return result_only(k, OVI_E_BADARG);
    for (U32 i = 0; i < nTimes; i++) {
        OVIAPI_TimeAndMisc t;
        memset(&t, 0, sizeof t);
        if (!decode(k, OVI_SID_TIMEANDMISC, &t)) return result_only(k, OVI_E_BADARG);
        MV_ListAddLast(times.list, &t, nullptr);
    }
    std::vector<char> comment, file;
    if (!decode(k, kLong, &cmtLen) || !decode_bytes(k, cmtLen, comment)) return result_only(k, OVI_E_BADARG);
    if (cmtLen > 0 && comment.back() != '\0') return result_only(k, OVI_E_BADARG);
    if (!decode(k, kLong, &fileSize) || !decode_bytes(k, fileSize, file)) return result_only(k, OVI_E_BADARG);
    std::string path;
    if (fileSize > 0) {
        path = k.srv->dir + "/upload.XXXXXX";
        int fd = mkstemp(&path[0]);
        if (fd < 0) return result_only(k, CS_E_FILE);
        bool ok = write(fd, file.data(), file.size()) == (ssize_t)file.size();
        close(fd);
        if (!ok) {
            unlink(path.c_str());
            return result_only(k, CS_E_FILE);
        }
    }
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof id);
    if (CsIsHoliday(ev.ClassId)) {
        if (!path.empty()) unlink(path.c_str());
        ERRCODE rc = CsHolidayCreate(k, ev, people.list, times.list, cmtLen > 0 || fileSize > 0, &id);
        if (rc != 0) return result_only(k, rc);
        return reply(k, 0, OVI_SID_XEVENTID, &id);
    }
    U16 owner = 0;
    ERRCODE rc = CsCreatorFor(k, false, ev.Security, &owner);
    if (rc != 0) {
        if (!path.empty()) unlink(path.c_str());
        return result_only(k, rc);
    }
    // The server stamps the creation in its own seconds, which the new-entries
    // checks compare with their reference time.
    U32 now = 0;
    if (LST_TimeStampGetCurrent(session(k), 0, &now) == 0) ev.CreationTime = now;
    rc = EventCreate(session_as(k, owner), mode, notification, &ev, people.list, times.list,
                             cmtLen > 0 ? comment.data() : nullptr, path.empty() ? nullptr : path.c_str(), &id, nullptr);
    if (!path.empty()) unlink(path.c_str());
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, OVI_SID_XEVENTID, &id);
}

void CsEventRead(Call &k)
{
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof id);
    U8 wantEvent = 0, wantInst = 0, wantAtt = 0;
    if (!decode(k, OVI_SID_XEVENTID, &id, kByte, &wantEvent, kByte, &wantInst, kByte, &wantAtt))
        return result_only(k, OVI_E_BADARG);
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof ev);
    ListGuard inst, att;
    ERRCODE rc = EventGetById(session(k), &id, &ev, wantInst ? &inst.list : nullptr, wantAtt ? &att.list : nullptr);
    if (rc != 0) return result_only(k, rc);
    CsEntries e;
    e.events.push_back(ev);
    list_records(inst.list, e.instances);
    list_records(att.list, e.attendances);
    CsEntriesSeen(k, e);
    /* an event the user may not see is answered as a missing one */
    if (e.events.empty()) return result_only(k, LST_E_EVENTABSENT);
    ReplyBuilder b;
    if (wantEvent) b.Add(OVI_SID_EVENT, &e.events[0], sizeof ev);
    if (wantInst) {
        U16 n = (U16)e.instances.size();
        b.Add(kShort, &n, sizeof n);
        for (const OVIAPI_EventInstance &i : e.instances) b.Add(OVI_SID_EVINST, &i, sizeof i);
    }
    if (wantAtt) {
        U32 n = (U32)e.attendances.size();
        b.Add(kLong, &n, sizeof n);
        for (const OVIAPI_EventAttendance &a : e.attendances) b.Add(OVI_SID_EVATT, &a, sizeof a);
    }
    b.Send(k, 0);
}

void CsEventDelete(Call &k)
{
    U32 mode = 0;
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof id);
    U16 instance = 0;
    OVIAPI_xItemId attendee = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XEVENTID, &id, 280u, &instance, OVI_SID_XITEMID, &attendee))
        return result_only(k, OVI_E_BADARG);
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof ev);
    if (mode == 0 && EventGetById(session(k), &id, &ev, nullptr, nullptr) == 0 && CsIsHoliday(ev.ClassId))
        return result_only(k, CsHolidayDelete(k, ev, instance, attendee));
    /* checked whatever the mode; mode 3 is the data layer's removal of its
    ** local copy, which skips the rights: a client deletes in mode 0 only */
    ERRCODE rc = CsMayChangeEvent(k, id);
    if (rc != 0) return result_only(k, rc);
    if (mode != 0) return result_only(k, OVI_E_BADARG);
    result_only(k, EventDeleteById(session(k), mode, &id, &instance, &attendee));
}

void CsEventWrite(Call &k)
{
    U32 mode = 0;
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof ev);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_EVENT, &ev)) return result_only(k, OVI_E_BADARG);
    /* the server records who wrote the event, whoever the record names: the
    ** store's write keeps the stored writer, set afterwards */
    BaseAccess *ba = session(k);
    OVIAPI_Event stored;
    memset(&stored, 0, sizeof stored);
    ERRCODE rc = EventGetById(ba, &ev.xEventId, &stored, nullptr, nullptr);
    if (rc != 0) return result_only(k, rc);
    ev.LastWriter = stored.LastWriter;
    if ((rc = EventWrite(ba, mode, &ev)) != 0) return result_only(k, rc);
    const OVIAPI_xItemId writer = {k.c->user, k.srv->node};
    if (ItemIdxCmp(&writer, &stored.LastWriter) != 0) {
        ev.LastWriter = writer;
        rc = LST_EventAddOrUpdate(ba, LST_MODE_REPLACE, &ev);
    }
    result_only(k, rc);
}

void CsTaskCreate(Call &k)
{
    U32 mode = 0;
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_TASK, &task)) return result_only(k, OVI_E_BADARG);
    U16 owner = 0;
    ERRCODE rc = CsCreatorFor(k, true, task.Security, &owner);
    if (rc != 0) return result_only(k, rc);
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    if ((rc = TaskCreate(session_as(k, owner), mode, &task, &id)) != 0) return result_only(k, rc);
    reply(k, 0, OVI_SID_XTASKID, &id);
}

void CsTaskRead(Call &k)
{
    U32 mode = 0;
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id)) return result_only(k, OVI_E_BADARG);
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    ERRCODE rc = TaskGetById(session(k), mode, &id, &task);
    /* a task the user may not see is answered as a missing one */
    if (rc == 0 && !CsTaskSeen(k, task)) rc = LST_E_TASKABSENT;
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, OVI_SID_TASK, &task);
}

void CsTaskDelete(Call &k)
{
    U32 mode = 0;
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id)) return result_only(k, OVI_E_BADARG);
    /* as for events: checked whatever the mode, deleted in mode 0 only */
    ERRCODE rc = CsMayChangeTask(k, id);
    if (rc != 0) return result_only(k, rc);
    if (mode != 0) return result_only(k, OVI_E_BADARG);
    result_only(k, TaskDeleteById(CsTaskOwnerSession(k, id), mode, &id));
}

void CsGroupCreate(Call &k)
{
    mode_fetch<OVIAPI_Group, OVIAPI_xGroupId>(k, OVI_SID_GROUP, OVI_SID_XGROUPID, GroupCreate);
}

void CsGroupRead(Call &k)
{
    mode_fetch<OVIAPI_xGroupId, OVIAPI_Group>(k, OVI_SID_XGROUPID, OVI_SID_GROUP, GroupGetById);
}

void CsGroupDelete(Call &k)
{
    U32 mode = 0;
    OVIAPI_xGroupId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XGROUPID, &id)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = CsMayChangeGroup(k, id);
    if (rc != 0) return result_only(k, rc);
    result_only(k, GroupDeleteById(session(k), mode, &id));
}

void CsGroupWrite(Call &k)
{
    U32 mode = 0;
    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_GROUP, &g)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = CsMayChangeGroup(k, g.xGroupId);
    if (rc != 0) return result_only(k, rc);
    result_only(k, GroupWrite(session(k), mode, &g));
}

void CsGroupMembers(Call &k)
{
    U32 operation = 0, n = 0;
    OVIAPI_xGroupId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &operation, OVI_SID_XGROUPID, &id, kLong, &n)) return result_only(k, OVI_E_BADARG);
    ListGuard members;
    if (MemberListCreate(&members.list) != 0) return result_only(k, CS_E_NOMEM);
    for (U32 i = 0; i < n; i++) {
        OVIAPI_Member m;
        memset(&m, 0, sizeof m);
        if (!decode(k, OVI_SID_MEMBER, &m)) return result_only(k, OVI_E_BADARG);
        if (MV_ListAddLast(members.list, &m.xItemId, &m) != 0) MV_ListAddTo(members.list, &m.xItemId, &m);
    }
    ERRCODE rc = CsMayChangeGroup(k, id);
    if (rc != 0) return result_only(k, rc);
    result_only(k, GroupAddTo(session(k), operation, &id, members.list));
}

void CsTaskUpdate(Call &k)
{
    U32 mode = 0;
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_TASK, &task)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = CsMayChangeTask(k, task.xTaskId);
    if (rc != 0) return result_only(k, rc);
    result_only(k, TaskUpdate(session(k), mode, &task));
}

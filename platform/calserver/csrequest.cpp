/* The request queue the server keeps for its clients: records by id,
** selections by filter words, enumeration in id order, the next waiting
** request. Status 0 is a request not yet serviced.
**
** Filter words (0 matches anything unless said otherwise):
**   select (344)        item: xItemId; f1: Code; f2: Status; node: NodeId
**   agenda (380)        item: xItemId or DataItemId; f1: Code; f2: Status
**   by key (463, 476)   kind 1: NodeId = node; kind 4: Status = w2 exactly;
**                       kind 0: node, w1 Code, w2 Status, t1..t2
**                       CreatedTime, item xItemId, w3 Data1, w4 Data2
** Mode 1 of a selection only counts: no set is made. */
#include "cscall.h"

#include "apirequest.h"
#include "apiselect.h"

#include <stdio.h>
#include <time.h>

#include <fstream>
#include <sstream>

namespace {

const U32 kRequestId = 267u, kTime = 273u;
const time_t kEpoch1991 = 662688000;   /* 1 January 1991 00:00 UTC */

struct Filter {
    U32 kind = 0;
    U16 node = 0;
    U32 code = 0, status = 0, t1 = 0, t2 = 0, data1 = 0, data2 = 0;
    bool exactStatus = false;
    OVIAPI_xItemId item = {0, 0};
    bool eitherItem = false;   /* the item may be xItemId or DataItemId */
};

bool same(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b) { return a.ItemId == b.ItemId && a.NodeId == b.NodeId; }

bool matches(const Filter &f, const OVIAPI_Request &r)
{
    if (f.kind == 1) return r.NodeId == f.node;
    if (f.kind == 4) return r.Status == f.status;
    if (f.node != 0 && r.NodeId != f.node) return false;
    if (f.code != 0 && r.Code != f.code) return false;
    if ((f.exactStatus || f.status != 0) && r.Status != f.status) return false;
    if ((f.t1 != 0 || f.t2 != 0) && (r.CreatedTime < f.t1 || (f.t2 != 0 && r.CreatedTime > f.t2))) return false;
    if (f.item.ItemId != 0 && !same(f.item, r.xItemId) && !(f.eitherItem && same(f.item, r.DataItemId)))
        return false;
    if (f.data1 != 0 && r.Data1 != f.data1) return false;
    if (f.data2 != 0 && r.Data2 != f.data2) return false;
    return true;
}

/* The matching ids after startAfter, at most maximum of them (0: all);
** *more tells that matches were left out. */
std::vector<U32> pick(const CalServer *srv, const Filter &f, U32 startAfter, U32 maximum, bool *more)
{
    std::vector<U32> ids;
    *more = false;
    for (auto it = srv->requests.upper_bound(startAfter); it != srv->requests.end(); ++it) {
        if (!matches(f, it->second)) continue;
        if (maximum != 0 && ids.size() == maximum) {
            *more = true;
            break;
        }
        ids.push_back(it->first);
    }
    return ids;
}

/* A selection's set, made for mode 0; its id (0 for a count). */
U32 keep_set(Call &k, U32 mode, std::vector<U32> ids)
{
    if (mode == 1) return 0;
    CsRequestSet s;
    s.id = k.srv->nextRequestSet++;
    if (k.srv->nextRequestSet == 0) k.srv->nextRequestSet = 0x40000000u;
    s.ids = std::move(ids);
    k.c->requestSets.push_back(std::move(s));
    return k.c->requestSets.back().id;
}

void selected(Call &k, U32 mode, const Filter &f)
{
    if (mode > 1) return result_only(k, OVI_E_BADARG);
    bool more = false;
    std::vector<U32> ids = pick(k.srv, f, 0, 0, &more);
    U32 count = (U32)ids.size();
    U32 set = keep_set(k, mode, std::move(ids));
    reply(k, 0, OVI_SID_SETID, &set, kLong, &count);
}

ERRCODE saved(Call &k)
{
    return CsWriteRequests(k.srv) == 0 ? 0 : CS_E_FILE;
}

}  // namespace

ERRCODE CsReadRequests(CalServer *srv)
{
    srv->requests.clear();
    srv->nextRequestId = 1;
    std::ifstream in(srv->dir + "/" + CS_REQUESTS);
    if (!in) return 0;   /* no queue yet */
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        unsigned long v[16];
        for (unsigned long &x : v)
            if (!(l >> x) || x > 0xffffffffUL) return CS_E_FILE;
        OVIAPI_Request r;
        memset(&r, 0, sizeof r);
        r.RequestId = (U32)v[0];
        if (r.RequestId == 0 || v[1] > 0xffff || v[7] > 0xffff || v[8] > 0xffff || v[9] > 0xffff || v[10] > 0xffff)
            return CS_E_FILE;
        r.NodeId = (U16)v[1];
        r.Code = (U32)v[2];
        r.Status = (U32)v[3];
        r.CreatedTime = (U32)v[4];
        r.RetCode = (U32)v[5];
        (void)v[6];
        r.xItemId = OVIAPI_xItemId{(U16)v[7], (U16)v[8]};
        r.DataItemId = OVIAPI_xItemId{(U16)v[9], (U16)v[10]};
        r.Data1 = (U32)v[11];
        r.Data2 = (U32)v[12];
        r.Data3 = (U32)v[13];
        r.Data4 = (U32)v[14];
        (void)v[15];
        srv->requests[r.RequestId] = r;
        if (r.RequestId >= srv->nextRequestId) srv->nextRequestId = r.RequestId + 1;
    }
    return 0;
}

ERRCODE CsWriteRequests(const CalServer *srv)
{
    std::ostringstream s;
    for (const auto &e : srv->requests) {
        const OVIAPI_Request &r = e.second;
        s << r.RequestId << ' ' << r.NodeId << ' ' << r.Code << ' ' << r.Status << ' ' << r.CreatedTime << ' '
          << r.RetCode << " 0 " << r.xItemId.ItemId << ' ' << r.xItemId.NodeId << ' ' << r.DataItemId.ItemId << ' '
          << r.DataItemId.NodeId << ' ' << r.Data1 << ' ' << r.Data2 << ' ' << r.Data3 << ' ' << r.Data4 << " 0\n";
    }
    return CsWriteFile(srv->dir + "/" + CS_REQUESTS, s.str());
}

bool CsDropRequestSet(CsConn *c, U32 setId)
{
    for (auto it = c->requestSets.begin(); it != c->requestSets.end(); ++it)
        if (it->id == setId) {
            c->requestSets.erase(it);
            return true;
        }
    return false;
}

void CsRequestCreate(Call &k)
{
    U32 mode = 0;
    OVIAPI_Request r;
    memset(&r, 0, sizeof r);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_REQUEST, &r)) return result_only(k, OVI_E_BADARG);
    if (k.srv->nextRequestId == 0) return result_only(k, CS_E_NOMEM);   /* ids used up */
    r.RequestId = k.srv->nextRequestId++;
    if (r.NodeId == 0) r.NodeId = k.srv->node;
    if (r.CreatedTime == 0) r.CreatedTime = (U32)((time(nullptr) - kEpoch1991) / 60);
    k.srv->requests[r.RequestId] = r;
    ERRCODE rc = saved(k);
    if (rc != 0) {
        k.srv->requests.erase(r.RequestId);
        return result_only(k, rc);
    }
    reply(k, 0, kRequestId, &r.RequestId);
}

void CsRequestWrite(Call &k)
{
    U32 mode = 0;
    OVIAPI_Request r;
    memset(&r, 0, sizeof r);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_REQUEST, &r)) return result_only(k, OVI_E_BADARG);
    auto it = k.srv->requests.find(r.RequestId);
    if (it == k.srv->requests.end()) return result_only(k, OVI_E_NOREQUEST);
    OVIAPI_Request old = it->second;
    it->second = r;
    ERRCODE rc = saved(k);
    if (rc != 0) it->second = old;
    result_only(k, rc);
}

void CsRequestRead(Call &k)
{
    U32 mode = 0, id = 0;
    if (!decode(k, OVI_SID_MODE, &mode, kRequestId, &id)) return result_only(k, OVI_E_BADARG);
    auto it = k.srv->requests.find(id);
    if (it == k.srv->requests.end()) return result_only(k, OVI_E_NOREQUEST);
    OVIAPI_Request r = it->second;
    reply(k, 0, OVI_SID_REQUEST, &r);
}

void CsRequestDelete(Call &k)
{
    U32 mode = 0, id = 0;
    if (!decode(k, OVI_SID_MODE, &mode, kRequestId, &id)) return result_only(k, OVI_E_BADARG);
    auto it = k.srv->requests.find(id);
    if (it == k.srv->requests.end()) return result_only(k, OVI_E_NOREQUEST);
    OVIAPI_Request old = it->second;
    k.srv->requests.erase(it);
    ERRCODE rc = saved(k);
    if (rc != 0) k.srv->requests[id] = old;
    result_only(k, rc);
}

void CsRequestSelect(Call &k)
{
    U32 mode = 0, f1 = 0, f2 = 0, f3 = 0;
    Filter f;
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &f.item, kLong, &f1, kLong, &f2, OVI_SID_NODEID, &f.node,
                kLong, &f3))
        return result_only(k, OVI_E_BADARG);
    f.code = f1;
    f.status = f2;
    selected(k, mode, f);
}

void CsRequestSelectAgenda(Call &k)
{
    U32 mode = 0;
    Filter f;
    f.eitherItem = true;
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &f.code, kLong, &f.status, OVI_SID_XITEMID, &f.item))
        return result_only(k, OVI_E_BADARG);
    selected(k, mode, f);
}

void CsRequestSelectByKey(Call &k)
{
    U32 mode = 0;
    Filter f;
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &f.kind, OVI_SID_NODEID, &f.node, kLong, &f.code, kLong, &f.status,
                kTime, &f.t1, kTime, &f.t2, OVI_SID_XITEMID, &f.item, kLong, &f.data1, kLong, &f.data2))
        return result_only(k, OVI_E_BADARG);
    if (f.kind != 0 && f.kind != 1 && f.kind != 4) return result_only(k, OVI_E_BADARG);
    selected(k, mode, f);
}

/* The selection in pages: at most maximum ids after startAfter; the
** limit flag tells that more follow the last id given. The client reads
** every part whatever the result. */
void CsRequestSelectExt(Call &k)
{
    U32 mode = 0, after = 0, maximum = 0;
    Filter f;
    U32 zero = 0;
    U8 noLimit = 0;
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &f.kind, kLong, &f.data1, kLong, &f.data2, OVI_SID_NODEID, &f.node,
                kLong, &f.code, kLong, &f.status, kTime, &f.t1, kTime, &f.t2, OVI_SID_XITEMID, &f.item, kRequestId,
                &after, kLong, &maximum))
        return reply(k, OVI_E_BADARG, OVI_SID_SETID, &zero, kLong, &zero, kByte, &noLimit, kRequestId, &zero);
    if (mode > 1 || (f.kind != 0 && f.kind != 1 && f.kind != 4))
        return reply(k, OVI_E_BADARG, OVI_SID_SETID, &zero, kLong, &zero, kByte, &noLimit, kRequestId, &zero);
    /* a page after a request that is gone: the client starts again in one shot */
    if (after != 0 && k.srv->requests.find(after) == k.srv->requests.end())
        return reply(k, OVI_E_NOREQUEST, OVI_SID_SETID, &zero, kLong, &zero, kByte, &noLimit, kRequestId, &zero);
    bool more = false;
    std::vector<U32> ids = pick(k.srv, f, after, maximum, &more);
    U32 count = (U32)ids.size(), last = ids.empty() ? after : ids.back();
    U8 limit = more ? 1 : 0;
    U32 set = keep_set(k, mode, std::move(ids));
    reply(k, 0, OVI_SID_SETID, &set, kLong, &count, kByte, &limit, kRequestId, &last);
}

void CsRequestEnum(Call &k)
{
    U32 maximum = 0;
    CsRequestSet *s = enum_request(k, k.c->requestSets, maximum);
    if (s == nullptr) return;
    ReplyBuilder b;
    std::vector<OVIAPI_Request> page;
    /* requests deleted since the selection are passed over */
    while (s->pos < s->ids.size() && (maximum == 0 || page.size() < maximum)) {
        auto it = k.srv->requests.find(s->ids[s->pos++]);
        if (it != k.srv->requests.end()) page.push_back(it->second);
    }
    bool left = false;
    for (size_t i = s->pos; i < s->ids.size() && !left; i++) left = k.srv->requests.count(s->ids[i]) != 0;
    U32 n = (U32)page.size();
    b.Add(kLong, &n, sizeof n);
    for (const OVIAPI_Request &r : page) b.Add(OVI_SID_REQUEST, &r, sizeof r);
    U8 end = left ? 0 : 1;
    b.Add(kByte, &end, sizeof end);
    b.Send(k, 0);
}

void CsRequestNext(Call &k)
{
    U32 mode = 0;
    if (!decode(k, OVI_SID_MODE, &mode)) return result_only(k, OVI_E_BADARG);
    for (const auto &e : k.srv->requests)
        if (e.second.Status == 0) {
            U32 id = e.first;
            return reply(k, 0, kRequestId, &id);
        }
    U32 none = 0;
    reply(k, OVI_E_NOUNSERVICED, kRequestId, &none);
}

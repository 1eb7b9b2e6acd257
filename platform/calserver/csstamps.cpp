/* Time stamps: one record per (type, identifier), kept in dir/stamps as
** "time type flags key" lines, the key as 32 hex digits of its wire form.
** Any signed-in user reads and writes them; a selection is by type and by
** the node of the identifier (0 any for either). */
#include "cscall.h"

#include "apistamp.h"

#include <fstream>
#include <sstream>

namespace {

bool same_key(const OVIAPI_TimeStamp &a, const OVIAPI_TimeStamp &b)
{
    return a.Type == b.Type && memcmp(a.id.bytes, b.id.bytes, sizeof a.id.bytes) == 0;
}

OVIAPI_TimeStamp *find(CalServer *srv, const OVIAPI_TimeStamp &key)
{
    for (OVIAPI_TimeStamp &s : srv->stamps)
        if (same_key(s, key)) return &s;
    return nullptr;
}

ERRCODE save(const CalServer *srv)
{
    std::ostringstream s;
    static const char hex[] = "0123456789abcdef";
    for (const OVIAPI_TimeStamp &r : srv->stamps) {
        s << r.TimeStamp << ' ' << r.Type << ' ' << r.Flags << ' ';
        for (U8 b : r.id.bytes) s << hex[b >> 4] << hex[b & 15];
        s << '\n';
    }
    return CsWriteFile(srv->dir + "/" + CS_STAMPS, s.str());
}

int digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool decode_stamp(Call &k, OVIAPI_TimeStamp &r)
{
    U32 mode = 0;
    memset(&r, 0, sizeof r);
    return decode(k, OVI_SID_MODE, &mode, OVI_SID_TIMESTAMP, &r);
}

/* The node of the record's identifier (unpacked from its wire form). */
U16 key_node(Call &k, const OVIAPI_TimeStamp &r)
{
    OVIAPI_TimeStamp copy = r;
    if (oviapi_TimeStampUnPack(k.c->trh, &copy) != 0) return 0;
    switch (copy.Type) {
    case 1: return copy.id.xTaskId.NodeId;
    case 2: return copy.id.xItemId.NodeId;
    case 3: return copy.id.xEventId.NodeId;
    case 4: return copy.id.xEvInstId.xEventId.NodeId;
    case 5: return copy.id.xEvInstAttId.xEvInstId.xEventId.NodeId;
    case 6: return copy.id.AgendaId.xItemId.NodeId;
    case 7: return copy.id.SecurityKey.xGrantor.NodeId;
    default: return 0;
    }
}

void put_stamp(Call &k, bool add)
{
    OVIAPI_TimeStamp r;
    if (!decode_stamp(k, r)) return result_only(k, OVI_E_BADARG);
    if (r.Type < 1 || r.Type > 7) return result_only(k, OVI_E_BADARG);
    OVIAPI_TimeStamp *old = find(k.srv, r);
    if (add && old != nullptr) return result_only(k, OVI_E_BADARG);
    if (!add && old == nullptr) return result_only(k, OVI_E_NOITEM);
    std::vector<OVIAPI_TimeStamp> before = k.srv->stamps;
    if (old != nullptr) *old = r;
    else k.srv->stamps.push_back(r);
    ERRCODE rc = save(k.srv);
    if (rc != 0) k.srv->stamps = before;
    result_only(k, rc);
}

}  // namespace

ERRCODE CsReadStamps(CalServer *srv)
{
    srv->stamps.clear();
    std::ifstream in(srv->dir + "/" + CS_STAMPS);
    if (!in) return 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        unsigned long v[3];
        std::string key;
        for (unsigned long &x : v)
            if (!(l >> x) || x > 0xffffffffUL) return CS_E_FILE;
        if (!(l >> key) || key.size() != 32) return CS_E_FILE;
        OVIAPI_TimeStamp r;
        memset(&r, 0, sizeof r);
        r.TimeStamp = (U32)v[0];
        r.Type = (U32)v[1];
        r.Flags = (U32)v[2];
        for (size_t i = 0; i < 16; i++) {
            int hi = digit(key[2 * i]), lo = digit(key[2 * i + 1]);
            if (hi < 0 || lo < 0) return CS_E_FILE;
            r.id.bytes[i] = (U8)(hi << 4 | lo);
        }
        srv->stamps.push_back(r);
    }
    return 0;
}

bool CsDropStampSet(CsConn *c, U32 setId)
{
    for (auto it = c->stampSets.begin(); it != c->stampSets.end(); ++it)
        if (it->id == setId) {
            c->stampSets.erase(it);
            if (c->stampSets.empty()) c->stampRecords.clear();
            return true;
        }
    return false;
}

void CsStampAdd(Call &k) { put_stamp(k, true); }

void CsStampUpdate(Call &k) { put_stamp(k, false); }

void CsStampGet(Call &k)
{
    OVIAPI_TimeStamp r;
    if (!decode_stamp(k, r)) return result_only(k, OVI_E_BADARG);
    const OVIAPI_TimeStamp *s = find(k.srv, r);
    if (s == nullptr) return result_only(k, OVI_E_NOITEM);
    OVIAPI_TimeStamp copy = *s;
    reply(k, 0, OVI_SID_TIMESTAMP, &copy);
}

void CsStampSelect(Call &k)
{
    U32 mode = 0, f1 = 0, f2 = 0, type = 0;
    U16 node = 0;
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &f1, kLong, &f2, 309u, &type, 263u, &node))
        return result_only(k, OVI_E_BADARG);
    CsRequestSet s;
    s.id = k.srv->nextRequestSet++;
    for (const OVIAPI_TimeStamp &r : k.srv->stamps) {
        if (type != 0 && r.Type != type) continue;
        if (node != 0 && key_node(k, r) != node) continue;
        s.ids.push_back((U32)k.c->stampRecords.size());
        k.c->stampRecords.push_back(r);
    }
    U32 count = (U32)s.ids.size(), id = s.id;
    k.c->stampSets.push_back(std::move(s));
    reply(k, 0, OVI_SID_SETID, &id, kLong, &count);
}

void CsStampEnum(Call &k)
{
    enum_records(k, k.c->stampSets, k.c->stampRecords, OVI_SID_TIMESTAMP);
}

/* What a connection receives of entries in other users' agendas, by the
** viewing rights they granted, with the client's own rules: an entry the
** user owns, one in the user's own agenda, a public one and one of an
** instance the user attends are seen whole; otherwise the type 1 right of
** the agenda's holder to the user (or to everybody) gives, per level of
** the event, all (3), the times only (1, and 2) or nothing (0); a
** designate right of the holder's adds what it lets see (its designate may
** work as the holder whenever it likes). A
** resource's bookings are seen with their times at least, for scheduling.
** An entry seen with its times only keeps its identifiers, kind, level,
** times and time zone, and its attendance's answer; its title, location,
** comment, attachment, project, importance, creator, writer and who stood
** in are taken out. Tasks are seen whole or not at all (type 3 rights). */
#include "cscall.h"

#include "apievent.h"
#include "apiinst.h"
#include "apiitem.h"
#include "ovicmp.h"
#include "apitask.h"
#include "oviapi2.h"
#include "oviapi28.h"

#include <map>
#include <utility>

namespace {

const U32 kViewRight = 1u, kDesignateRight = 2u, kTaskViewRight = 3u;
const U32 kEvNormal = 0, kEvConfidential = 1, kEvPersonal = 2, kEvPublic = 3, kEvSecret = 4;
const U32 kTaskNormal = 0, kTaskPublic = 1, kTaskPersonal = 2, kTaskConfidential = 3, kTaskSecret = 4;

bool same(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b) { return a.ItemId == b.ItemId && a.NodeId == b.NodeId; }

/* The right of a type granted by holder to the user, else to everybody. */
const OVIAPI_ItemSecurity *granted(Call &k, const OVIAPI_xItemId &holder, U32 type)
{
    const OVIAPI_xItemId me = {k.c->user, k.srv->node}, nobody = {0, 0};
    const OVIAPI_ItemSecurity *r = CsFindRight(k.srv, holder, me, type);
    return r != nullptr ? r : CsFindRight(k.srv, holder, nobody, type);
}

/* The read right a type 1 right gives on an event level. */
U16 viewing(const OVIAPI_ItemSecurity *r, U32 level)
{
    int shift = level == kEvNormal ? 0 : level == kEvConfidential ? 2 : level == kEvPersonal ? 4 : level == kEvSecret ? 6 : -1;
    if (r == nullptr || shift < 0) return 0;
    return (U16)((r->Field1 >> shift) & 0x3u);
}

/* The read right a designate right gives on an event level. */
U16 designate_viewing(const OVIAPI_ItemSecurity *r, U32 level)
{
    if (r == nullptr) return 0;
    if (CsDesignateMayAnswer(r, level)) return 3;
    const U32 noTimes = level == kEvNormal ? 0x4 : level == kEvPersonal ? 0x8 : level == kEvConfidential ? 0x10 : 0;
    return noTimes != 0 && !(r->Field1 & noTimes) ? 1 : 0;
}

/* Store reads one filter makes, kept for its records. */
class Seer {
public:
    explicit Seer(Call &k) : k_(k), me_{k.c->user, k.srv->node} {}

    /* The right over an entry as it stands in the holder's agenda. */
    U16 Right(const OVIAPI_xItemId &holder, const OVIAPI_Event &ev, const OVIAPI_xInstanceId *inst)
    {
        if (same(me_, holder) || same(me_, ev.xOwner) || ev.Security == kEvPublic) return 3;
        U16 r = viewing(granted(k_, holder, kViewRight), ev.Security);
        /* a designate may work as the holder whenever it likes */
        U16 d = designate_viewing(granted(k_, holder, kDesignateRight), ev.Security);
        if (d > r) r = d;
        if (r < 1 && IsResource(holder)) r = 1;
        if (r < 3 && inst != nullptr && Attends(*inst)) r = 3;
        return r;
    }

    /* The best right over an instance (or, without one, an event) in the
    ** agendas of its owner and of its attendees. */
    U16 Best(const OVIAPI_Event &ev, const OVIAPI_xInstanceId *inst)
    {
        U16 r = Right(ev.xOwner, ev, inst);
        if (r >= 3) return r;
        HLIST atts = nullptr;
        ERRCODE rc = 1;
        if (inst != nullptr) {
            if (EventAttendListCreate(&atts) == 0) rc = EvInstGetById(session(k_), inst, nullptr, nullptr, &atts);
        } else {
            rc = EventGetById(session(k_), &ev.xEventId, nullptr, nullptr, &atts);
        }
        if (rc == 0 && atts != nullptr) {
            OVIAPI_xEvInstAttId key;
            OVIAPI_EventAttendance a;
            for (ERRCODE lr = MV_ListGetFirst(atts, &key, &a); lr == 0 && r < 3; lr = MV_ListGetNext(atts, &key, &a)) {
                U16 x = Right(a.xEvInstAttId.xItemId, ev, &a.xEvInstAttId.xEvInstId);
                if (x > r) r = x;
            }
        }
        if (atts != nullptr) MV_ListDestroy(&atts);
        return r;
    }

    /* The event of an id, read once; false when it cannot be read. */
    bool Event(const OVIAPI_xEvendId &id, OVIAPI_Event &out)
    {
        auto key = std::make_pair(id.EventId, id.NodeId);
        auto it = events_.find(key);
        if (it == events_.end()) {
            OVIAPI_Event ev;
            memset(&ev, 0, sizeof ev);
            bool ok = EventGetById(session(k_), &id, &ev, nullptr, nullptr) == 0;
            it = events_.emplace(key, std::make_pair(ok, ev)).first;
        }
        out = it->second.second;
        return it->second.first;
    }

    void Know(const OVIAPI_Event &ev)
    {
        events_[std::make_pair(ev.xEventId.EventId, ev.xEventId.NodeId)] = std::make_pair(true, ev);
    }

private:
    bool IsResource(const OVIAPI_xItemId &holder)
    {
        auto key = std::make_pair(holder.ItemId, holder.NodeId);
        auto it = resources_.find(key);
        if (it != resources_.end()) return it->second;
        OVIAPI_Item item;
        memset(&item, 0, sizeof item);
        bool resource = ItemGetById(session(k_), &holder, &item) == 0 && item.Type == OVIAPI_ITEMTYPE_RESOURCE;
        resources_[key] = resource;
        return resource;
    }

    bool Attends(const OVIAPI_xInstanceId &inst)
    {
        OVIAPI_xEvInstAttId id;
        memset(&id, 0, sizeof id);
        id.xEvInstId = inst;
        id.xItemId = me_;
        OVIAPI_EventAttendance att;
        return LST_EvInstAttGetById(session(k_), &id, nullptr, nullptr, &att) == 0;
    }

    Call &k_;
    OVIAPI_xItemId me_;
    std::map<std::pair<U32, U16>, std::pair<bool, OVIAPI_Event>> events_;
    std::map<std::pair<U16, U16>, bool> resources_;
};

typedef std::pair<U32, U16> EventKey;
typedef std::pair<EventKey, U16> InstKey;

EventKey key_of(const OVIAPI_xEvendId &id) { return EventKey(id.EventId, id.NodeId); }
InstKey key_of(const OVIAPI_xInstanceId &id) { return InstKey(key_of(id.xEventId), id.InstId); }

void raise(std::map<EventKey, U16> &m, const EventKey &k, U16 r)
{
    auto it = m.find(k);
    if (it == m.end() || it->second < r) m[k] = r;
}

void raise(std::map<InstKey, U16> &m, const InstKey &k, U16 r)
{
    auto it = m.find(k);
    if (it == m.end() || it->second < r) m[k] = r;
}

}  // namespace

void CsTimesOnly(OVIAPI_Event &ev)
{
    ev.hCmtAccess = 0;
    ev.UserDefined = 0;
    ev.xCreator = ev.xOwner;
    ev.LastWriter = ev.xOwner;
    memset(&ev.xLocationId, 0, sizeof ev.xLocationId);
    ev.ProjectId = 0;
    ev.ImportanceLevel = 0;
    memset(&ev.AttachedFile, 0, sizeof ev.AttachedFile);
    memset(ev.EventTitle, 0, sizeof ev.EventTitle);
}

void CsTimesOnly(OVIAPI_EventInstance &inst)
{
    inst.AttendeesCount = 0;
    inst.hCmtAccess = 0;
    memset(inst.Location, 0, sizeof inst.Location);
    memset(inst.Title, 0, sizeof inst.Title);
}

void CsTimesOnly(OVIAPI_EventAttendance &att)
{
    memset(&att.Replacing, 0, sizeof att.Replacing);
    memset(&att.ReplacedBy, 0, sizeof att.ReplacedBy);
}

/* Attendances by the agendas of their attendees; instances and events by
** the best of the agendas their attendances here stand in (of all the
** agendas they stand in, when none came with them). */
void CsEntriesSeen(Call &k, CsEntries &e)
{
    Seer seer(k);
    for (const OVIAPI_Event &ev : e.events) seer.Know(ev);
    std::map<EventKey, U16> eventRight;
    std::map<InstKey, U16> instRight;
    std::vector<OVIAPI_EventAttendance> atts;
    const OVIAPI_xItemId me = {k.c->user, k.srv->node};
    for (OVIAPI_EventAttendance a : e.attendances) {
        OVIAPI_Event ev;
        const OVIAPI_xInstanceId &inst = a.xEvInstAttId.xEvInstId;
        U16 r = same(a.xEvInstAttId.xItemId, me)   ? 3
                : seer.Event(inst.xEventId, ev) ? seer.Right(a.xEvInstAttId.xItemId, ev, &inst)
                                                : 0;
        raise(instRight, key_of(inst), r);
        raise(eventRight, key_of(inst.xEventId), r);
        if (r == 0) continue;
        if (r < 3) CsTimesOnly(a);
        atts.push_back(a);
    }
    e.attendances.swap(atts);
    std::vector<OVIAPI_EventInstance> insts;
    e.instanceRights.clear();
    for (OVIAPI_EventInstance i : e.instances) {
        OVIAPI_Event ev;
        /* by the agendas its attendances here stand in, else by all */
        U16 r = 0;
        auto it = instRight.find(key_of(i.xEvInstId));
        if (it != instRight.end()) r = it->second;
        else if (seer.Event(i.xEvInstId.xEventId, ev)) r = seer.Best(ev, &i.xEvInstId);
        raise(eventRight, key_of(i.xEvInstId.xEventId), r);
        if (r == 0) continue;
        if (r < 3) CsTimesOnly(i);
        insts.push_back(i);
        e.instanceRights.push_back(r < 3 ? 1 : 3);
    }
    e.instances.swap(insts);
    std::vector<OVIAPI_Event> evs;
    for (OVIAPI_Event ev : e.events) {
        U16 r = 0;
        auto it = eventRight.find(key_of(ev.xEventId));
        if (it != eventRight.end()) r = it->second;
        else r = seer.Best(ev, nullptr);
        if (r == 0) continue;
        if (r < 3) CsTimesOnly(ev);
        evs.push_back(ev);
    }
    e.events.swap(evs);
}

U16 CsInstanceRight(Call &k, const OVIAPI_xInstanceId &id)
{
    CsEntries e;
    OVIAPI_Event ev;
    OVIAPI_EventInstance inst;
    memset(&ev, 0, sizeof ev);
    memset(&inst, 0, sizeof inst);
    HLIST atts = nullptr;
    if (EventAttendListCreate(&atts) != 0) return 0;
    if (EvInstGetById(session(k), &id, &ev, &inst, &atts) == 0) {
        e.events.push_back(ev);
        e.instances.push_back(inst);
        OVIAPI_xEvInstAttId key;
        OVIAPI_EventAttendance a;
        for (ERRCODE lr = MV_ListGetFirst(atts, &key, &a); lr == 0; lr = MV_ListGetNext(atts, &key, &a))
            e.attendances.push_back(a);
    }
    MV_ListDestroy(&atts);
    CsEntriesSeen(k, e);
    return e.instanceRights.empty() ? 0 : e.instanceRights[0];
}

bool CsTaskSeen(Call &k, const OVIAPI_Task &t)
{
    const OVIAPI_xItemId me = {k.c->user, k.srv->node};
    if (same(me, t.xOwnerId) || same(me, t.xDelegateeId) || same(me, t.xDelegatorId) || t.Security == kTaskPublic)
        return true;
    const OVIAPI_ItemSecurity *r = granted(k, t.xOwnerId, kTaskViewRight);
    U32 bits = r != nullptr ? r->Field1 : 0;
    bool seen = t.Security == kTaskNormal        ? !(bits & 0x01u)
                : t.Security == kTaskPersonal     ? (bits & 0x02u) != 0
                : t.Security == kTaskConfidential ? (bits & 0x04u) != 0
                : t.Security == kTaskSecret       ? (bits & 0x10u) != 0
                                                  : false;
    if (!seen) {
        const OVIAPI_ItemSecurity *d = granted(k, t.xOwnerId, kDesignateRight);
        U32 noView = t.Security == kTaskNormal ? 0x8000u : t.Security == kTaskPersonal ? 0x10000u
                     : t.Security == kTaskConfidential ? 0x20000u : 0;
        seen = d != nullptr && noView != 0 && !(d->Field1 & noView);
    }
    return seen;
}

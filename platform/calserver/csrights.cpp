/* Access rights (security records) and designate work. A user grants and
** withdraws only rights of their own (as grantor); a connection works as
** another user's designate only while that user grants it a designate
** right (type 2), to it or to everybody (the null grantee). Creating an
** entry in that user's agenda then also needs the right's modify bit for
** the entry's level; changes of existing entries are checked by the
** store's twins against the same right. */
#include "cscall.h"

#include "apiabook.h"
#include "apigroup.h"
#include "apiinst.h"
#include "apiitem.h"
#include "apiselect.h"
#include "apitask.h"
#include "apirights.h"
#include "lstevwrite.h"
#include "lststore.h"

#include <fstream>
#include <sstream>

namespace {

const U32 kRightAbsent = 78411u;
const U32 kTypeDesignate = 2u;
/* the no-modify bits of a task level (0 normal, 1 public, 2 personal, 3 confidential) */
const U32 kTaskNoModify[4] = {0x40000u, 0x200000u, 0x80000u, 0x100000u};

bool same(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b) { return a.ItemId == b.ItemId && a.NodeId == b.NodeId; }

bool same_key(const OVIAPI_SecurityKey &a, const OVIAPI_SecurityKey &b)
{
    return same(a.xGrantor, b.xGrantor) && same(a.xGrantee, b.xGrantee) && a.Type == b.Type;
}

OVIAPI_xItemId me(Call &k) { return OVIAPI_xItemId{k.c->user, k.srv->node}; }

ERRCODE save(const CalServer *srv)
{
    std::ostringstream s;
    for (const OVIAPI_ItemSecurity &r : srv->rights)
        s << r.Key.xGrantor.ItemId << ' ' << r.Key.xGrantor.NodeId << ' ' << r.Key.xGrantee.ItemId << ' '
          << r.Key.xGrantee.NodeId << ' ' << r.Key.Type << ' ' << r.Field1 << ' ' << r.Field2 << ' ' << r.Field3
          << ' ' << r.Field4 << '\n';
    return CsWriteFile(srv->dir + "/" + CS_RIGHTS, s.str());
}

/* The store's copy; a withdrawn right stays there granting nothing, as
** the store keeps no way to remove one. */
void mirror(Call &k, const OVIAPI_ItemSecurity &r, bool withdrawn)
{
    OVIAPI_ItemSecurity copy = r;
    if (withdrawn) {
        copy.Field1 = 0xffffffffu;
        copy.Field2 = copy.Field3 = copy.Field4 = 0;
    }
    LST_SecurityAddOrUpdate(session(k), LST_MODE_ANY, &copy);
}

OVIAPI_ItemSecurity *find(CalServer *srv, const OVIAPI_SecurityKey &key)
{
    for (OVIAPI_ItemSecurity &r : srv->rights)
        if (same_key(r.Key, key)) return &r;
    return nullptr;
}

/* 0 when the signed-in user may write the right. */
ERRCODE may_grant(Call &k, const OVIAPI_ItemSecurity &r)
{
    if (!same(r.Key.xGrantor, me(k))) return OVI_E_NOTALLOWED;
    if (r.Key.xGrantee.ItemId != 0 && (r.Key.xGrantee.NodeId != k.srv->node || CsFindUser(k.srv, r.Key.xGrantee.ItemId) == nullptr))
        return OVI_E_NOITEM;
    return 0;
}

ERRCODE put_right(Call &k, const OVIAPI_ItemSecurity &r, bool create)
{
    ERRCODE rc = may_grant(k, r);
    if (rc != 0) return rc;
    OVIAPI_ItemSecurity *old = find(k.srv, r.Key);
    if (!create && old == nullptr) return kRightAbsent;   /* a create of a kept right rewrites it */
    std::vector<OVIAPI_ItemSecurity> before = k.srv->rights;
    if (old != nullptr) *old = r;
    else k.srv->rights.push_back(r);
    if ((rc = save(k.srv)) != 0) {
        k.srv->rights = before;
        return rc;
    }
    mirror(k, r, false);
    return 0;
}

ERRCODE drop_right(Call &k, const OVIAPI_SecurityKey &key)
{
    if (!same(key.xGrantor, me(k))) return OVI_E_NOTALLOWED;
    for (auto it = k.srv->rights.begin(); it != k.srv->rights.end(); ++it)
        if (same_key(it->Key, key)) {
            OVIAPI_ItemSecurity r = *it;
            k.srv->rights.erase(it);
            ERRCODE rc = save(k.srv);
            if (rc != 0) {
                k.srv->rights.push_back(r);
                return rc;
            }
            mirror(k, r, true);
            return 0;
        }
    return kRightAbsent;
}

bool decode_right(Call &k, OVIAPI_ItemSecurity &r)
{
    U32 mode = 0;
    memset(&r, 0, sizeof r);
    return decode(k, OVI_SID_MODE, &mode, OVI_SID_ITEMSECURITY, &r);
}

bool decode_key(Call &k, OVIAPI_SecurityKey &key)
{
    U32 mode = 0;
    memset(&key, 0, sizeof key);
    return decode(k, OVI_SID_MODE, &mode, OVI_SID_SECURITYKEY, &key);
}

/* The designate right the viewed user grants the signed-in one. */
const OVIAPI_ItemSecurity *designate_right(Call &k, U16 viewed)
{
    OVIAPI_xItemId grantor = {viewed, k.srv->node}, nobody = {0, 0};
    const OVIAPI_ItemSecurity *r = CsFindRight(k.srv, grantor, me(k), kTypeDesignate);
    return r != nullptr ? r : CsFindRight(k.srv, grantor, nobody, kTypeDesignate);
}

}  // namespace

ERRCODE CsReadRights(CalServer *srv)
{
    srv->rights.clear();
    std::ifstream in(srv->dir + "/" + CS_RIGHTS);
    if (!in) return 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        unsigned long v[9];
        for (unsigned long &x : v)
            if (!(l >> x) || x > 0xffffffffUL) return CS_E_FILE;
        for (int i = 0; i < 4; i++)
            if (v[i] > 0xffff) return CS_E_FILE;
        OVIAPI_ItemSecurity r;
        memset(&r, 0, sizeof r);
        r.Key.xGrantor = OVIAPI_xItemId{(U16)v[0], (U16)v[1]};
        r.Key.xGrantee = OVIAPI_xItemId{(U16)v[2], (U16)v[3]};
        r.Key.Type = (U32)v[4];
        r.Field1 = (U32)v[5];
        r.Field2 = (U32)v[6];
        r.Field3 = (U32)v[7];
        r.Field4 = (U32)v[8];
        srv->rights.push_back(r);
    }
    return 0;
}

const OVIAPI_ItemSecurity *CsFindRight(const CalServer *srv, const OVIAPI_xItemId &grantor,
                                       const OVIAPI_xItemId &grantee, U32 type)
{
    for (const OVIAPI_ItemSecurity &r : srv->rights)
        if (same(r.Key.xGrantor, grantor) && same(r.Key.xGrantee, grantee) && r.Key.Type == type) return &r;
    return nullptr;
}

void CsRightCreate(Call &k)
{
    OVIAPI_ItemSecurity r;
    if (!decode_right(k, r)) return result_only(k, OVI_E_BADARG);
    result_only(k, put_right(k, r, true));
}

void CsRightUpdate(Call &k)
{
    OVIAPI_ItemSecurity r;
    if (!decode_right(k, r)) return result_only(k, OVI_E_BADARG);
    result_only(k, put_right(k, r, false));
}

/* The rights dialogs' add-or-update: mode 1 changes a kept right only,
** any other mode adds the right or rewrites the kept one; the word is
** not used here. */
void CsRightAddOrUpdate(Call &k)
{
    U32 mode = 0, word = 0;
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_ITEMSECURITY, &r, 273u, &word)) return result_only(k, OVI_E_BADARG);
    result_only(k, put_right(k, r, mode != 1));
}

void CsRightGet(Call &k)
{
    OVIAPI_SecurityKey key;
    if (!decode_key(k, key)) return result_only(k, OVI_E_BADARG);
    const OVIAPI_ItemSecurity *r = CsFindRight(k.srv, key.xGrantor, key.xGrantee, key.Type);
    if (r == nullptr) return result_only(k, kRightAbsent);
    OVIAPI_ItemSecurity copy = *r;
    reply(k, 0, OVI_SID_ITEMSECURITY, &copy);
}

void CsRightDelete(Call &k)
{
    OVIAPI_SecurityKey key;
    if (!decode_key(k, key)) return result_only(k, OVI_E_BADARG);
    result_only(k, drop_right(k, key));
}

/* The same right granted to every member of a group. */
void CsRightForGroup(Call &k)
{
    OVIAPI_ItemSecurity r;
    OVIAPI_xGroupId gid;
    memset(&gid, 0, sizeof gid);
    U32 mode = 0;
    memset(&r, 0, sizeof r);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_ITEMSECURITY, &r, OVI_SID_XGROUPID, &gid))
        return result_only(k, OVI_E_BADARG);
    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    ERRCODE rc = GroupGetById(session(k), 0, &gid, &g);
    if (rc != 0) return result_only(k, rc);
    U32 set = 0, count = 0;
    if ((rc = ItemSelectByGroupId(session(k), 0, &gid, 0, 0, &set, &count)) != 0) return result_only(k, rc);
    HLIST items = nullptr;
    U8 end = 0;
    rc = ItemEnum(session(k), 1, 0, set, count + 1, &items, &end);
    SetDeleteById(session(k), 0, set);
    if (rc != 0) {
        if (items != nullptr) MV_ListDestroy(&items);
        return result_only(k, rc);
    }
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (ERRCODE lr = MV_ListGetFirst(items, &id, &item); rc == 0 && lr == 0; lr = MV_ListGetNext(items, &id, &item)) {
        r.Key.xGrantee = item.ItemKey;
        if (same(item.ItemKey, me(k))) continue;
        rc = put_right(k, r, true);
    }
    MV_ListDestroy(&items);
    result_only(k, rc);
}

/* filterA: the type (0 any); filterB: 0 the rights the item grants, 1
** those granted to it. Only the signed-in user's own. */
void CsRightSelect(Call &k)
{
    U32 mode = 0, fa = 0, fb = 0;
    OVIAPI_xItemId item = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &fa, kLong, &fb, OVI_SID_XITEMID, &item))
        return result_only(k, OVI_E_BADARG);
    if (fb > 1) return result_only(k, OVI_E_BADARG);
    if (!same(item, me(k))) return result_only(k, OVI_E_NOTALLOWED);
    CsRequestSet s;
    s.id = k.srv->nextRequestSet++;
    for (const OVIAPI_ItemSecurity &r : k.srv->rights) {
        if (fa != 0 && r.Key.Type != fa) continue;
        if (!same(fb == 0 ? r.Key.xGrantor : r.Key.xGrantee, item)) continue;
        s.ids.push_back((U32)k.c->rightRecords.size());
        k.c->rightRecords.push_back(r);
    }
    U32 count = (U32)s.ids.size(), id = s.id;
    k.c->rightSets.push_back(std::move(s));
    reply(k, 0, OVI_SID_SETID, &id, kLong, &count);
}

void CsRightEnum(Call &k)
{
    enum_records(k, k.c->rightSets, k.c->rightRecords, OVI_SID_ITEMSECURITY);
}

bool CsDropRightSet(CsConn *c, U32 setId)
{
    for (auto it = c->rightSets.begin(); it != c->rightSets.end(); ++it)
        if (it->id == setId) {
            c->rightSets.erase(it);
            if (c->rightSets.empty()) c->rightRecords.clear();
            return true;
        }
    return false;
}

void CsWorkAsDesignate(Call &k)
{
    U32 mode = 0;
    OVIAPI_xItemId user = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &user)) return result_only(k, OVI_E_BADARG);
    if (same(user, me(k))) {
        k.c->actingFor = 0;
        return result_only(k, 0);
    }
    if (user.NodeId != k.srv->node || CsFindUser(k.srv, user.ItemId) == nullptr) return result_only(k, OVI_E_NOITEM);
    if (designate_right(k, user.ItemId) == nullptr) return result_only(k, OVI_E_NOTALLOWED);
    k.c->actingFor = user.ItemId;
    result_only(k, 0);
}

/* The owner of a new entry: the signed-in user, or the user it works for
** when that user's designate right lets it modify entries of the level. */
ERRCODE CsCreatorFor(Call &k, bool task, U32 level, U16 *owner)
{
    *owner = k.c->user;
    if (k.c->actingFor == 0) return 0;
    const OVIAPI_ItemSecurity *r = designate_right(k, k.c->actingFor);
    if (r == nullptr) {
        k.c->actingFor = 0;   /* the right was withdrawn meanwhile */
        return OVI_E_NOTALLOWED;
    }
    bool ok = task ? level < 4 && (r->Field1 & kTaskNoModify[level]) == 0 : ls_DesignateMayModify(r, level) != 0;
    if (!ok) return OVI_E_NOTALLOWED;
    *owner = k.c->actingFor;
    return 0;
}

/* An agenda read of an item: answered when the item exists. */
void CsItemAgenda(Call &k)
{
    U32 mode = 0, from = 0, to = 0;
    OVIAPI_xItemId item = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &item, 273u, &from, 273u, &to))
        return result_only(k, OVI_E_BADARG);
    OVIAPI_Item rec;
    result_only(k, ItemGetById(session(k), &item, &rec));
}

/* A message text of the server for two keys: none kept here. */
void CsMessage(Call &k)
{
    char a[256] = {0}, b[256] = {0};
    if (!decode(k, TR_ITEM_STRING, a, (U32)sizeof a, TR_ITEM_STRING, b, (U32)sizeof b))
        return result_only(k, OVI_E_BADARG);
    reply(k, 0, TR_ITEM_STRING, "");
}

ERRCODE CsMayChangeTask(Call &k, const OVIAPI_xTaskId &id)
{
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    ERRCODE rc = TaskGetById(session(k), 0, &id, &task);
    if (rc != 0) return rc;
    if (same(task.xOwnerId, me(k))) return 0;
    if (task.xOwnerId.NodeId != k.srv->node) return OVI_E_NOTALLOWED;
    const OVIAPI_ItemSecurity *r = designate_right(k, task.xOwnerId.ItemId);
    U32 level = task.Security;
    if (r != nullptr && level < 4 && (r->Field1 & kTaskNoModify[level]) == 0) return 0;
    return OVI_E_NOTALLOWED;
}

namespace {

/* Whether the write changes the attendee's answer as stored. */
bool changes_answer(const OVIAPI_EventAttendance &stored, const OVIAPI_EventAttendance &att)
{
    return att.Confirmed != stored.Confirmed || att.Attending != stored.Attending || att.TimeOk != stored.TimeOk;
}

}  // namespace

ERRCODE CsAnswerWriter(Call &k, const OVIAPI_EventAttendance &att, BaseAccess **ba)
{
    *ba = session(k);
    const OVIAPI_xEvInstAttId &id = att.xEvInstAttId;
    const U16 attendee = id.xItemId.ItemId;
    if (attendee == k.c->user || id.xItemId.NodeId != k.srv->node) return 0;
    OVIAPI_Event ev;
    OVIAPI_EventInstance inst;
    OVIAPI_EventAttendance stored;
    if (EvInstAttGetById(session(k), &id, &ev, &inst, &stored) != 0) return 0;   /* the store tells */
    if (CsDesignateMayAnswer(designate_right(k, attendee), ev.Security)) {
        *ba = session_as(k, attendee);
        return 0;
    }
    return changes_answer(stored, att) ? OVI_E_NOTALLOWED : 0;
}

bool CsDesignateMayAnswer(const OVIAPI_ItemSecurity *r, U32 level)
{
    static const U32 kNoAnswer[3] = {0x20u, 0x80u, 0x40u};   /* normal, confidential, personal */
    if (r == nullptr || r->Key.Type != kTypeDesignate) return false;
    if (level == 3) return true;                             /* public entries */
    return level < 3 && (r->Field1 & kNoAnswer[level]) == 0;
}

BaseAccess *CsTaskOwnerSession(Call &k, const OVIAPI_xTaskId &id)
{
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    if (TaskGetById(session(k), 0, &id, &task) != 0 || task.xOwnerId.NodeId != k.srv->node) return session(k);
    return session_as(k, task.xOwnerId.ItemId);
}

ERRCODE CsMayChangeEvent(Call &k, const OVIAPI_xEvendId &id)
{
    return LST_EventModifyAllowed(session(k), &id, nullptr);
}

ERRCODE CsMayChangeBook(Call &k, const OVIAPI_xAddressBookId &id)
{
    OVIAPI_AddressBook book;
    memset(&book, 0, sizeof book);
    ERRCODE rc = AddressBookGetById(session(k), 0, &id, &book);
    if (rc != 0) return rc;
    return same(book.xOwner, me(k)) ? 0 : OVI_E_NOTALLOWED;
}

ERRCODE CsMayChangeGroup(Call &k, const OVIAPI_xGroupId &id)
{
    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    ERRCODE rc = GroupGetById(session(k), 0, &id, &g);
    if (rc != 0) return rc;
    return same(g.xOwner, me(k)) ? 0 : OVI_E_NOTALLOWED;
}

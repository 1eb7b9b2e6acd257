/* Holidays: events of class 1 or 2 filed under the node's reserved item 6,
** with one instance each, attended by item 6 and by every person of the
** node (the clients' views select entries by their attendances, so a day
** of the node shows in everybody's agenda). They are added and deleted by
** the users whom the system operator (item 1) grants the holiday right:
** bit 0x10 of Field1 of the type-7 right to the user, or, when the user
** has none, of the default one (to nobody). The store refuses holidays to
** its own callers, so the server writes their records itself. */
#include "cscall.h"

#include "apievent.h"
#include "apiselect.h"
#include "lstevcreate.h"
#include "lstevwrite.h"
#include "lststore.h"
#include "oviapi28.h"
#include "oviapi34.h"

#include <string.h>

#include <vector>

namespace {

const U32 kTypeAdmin = 7u;
const U32 kHolidayRight = 0x10u;

bool attached_file(const OVIAPI_File &f)
{
    return f.Flags || f.Security || f.hFileAccess || f.FileDir || f.FileType || f.FileName[0] || f.ExtraInfo[0];
}

/* Who attends a holiday of the node: its owner, then every person of the
** node outside the reserved numbers. */
ERRCODE holiday_attendees(BaseAccess *ba, U16 node, std::vector<OVIAPI_xItemId> &out)
{
    out.assign(1, OVIAPI_xItemId{CS_HOLIDAY_ITEM, node});
    U32 set = 0, count = 0;
    ERRCODE rc = ItemSelect(ba, 0, LST_ITEMSEL_USER, LST_ITEMSEL_LOW, &set, &count);
    if (rc != 0) return rc;
    HLIST items = nullptr;
    U8 end = 0;
    if (count > 0) rc = ItemEnum(ba, 1, 0, set, count + 1, &items, &end);
    SetDeleteById(ba, 0, set);
    if (rc != 0) {
        if (items != nullptr) MV_ListDestroy(&items);
        return rc;
    }
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (ERRCODE lr = items ? MV_ListGetFirst(items, &id, &item) : 1; lr == 0; lr = MV_ListGetNext(items, &id, &item))
        if (item.ItemKey.NodeId == node) out.push_back(item.ItemKey);
    if (items != nullptr) MV_ListDestroy(&items);
    return 0;
}

}  // namespace

bool CsIsHoliday(U16 classId) { return classId == 1 || classId == 2; }

OVIAPI_xItemId CsHolidayOwner(const CalServer *srv) { return OVIAPI_xItemId{CS_HOLIDAY_ITEM, srv->node}; }

ERRCODE CsMayEditHolidays(Call &k)
{
    const OVIAPI_xItemId sysop = {CS_SYSOP_ITEM, k.srv->node}, me = {k.c->user, k.srv->node}, nobody = {0, 0};
    const OVIAPI_ItemSecurity *r = CsFindRight(k.srv, sysop, me, kTypeAdmin);
    if (r == nullptr) r = CsFindRight(k.srv, sysop, nobody, kTypeAdmin);
    return r != nullptr && (r->Field1 & kHolidayRight) != 0 ? 0 : OVI_E_NOTALLOWED;
}

ERRCODE CsFileHoliday(BaseAccess *ba, U16 node, const OVIAPI_Event &given, const OVIAPI_TimeAndMisc &t, U16 creator,
                      OVIAPI_xEvendId *id)
{
    ERRCODE rc = ls_TimeRangeCheck(t.StartTime, 1);
    if (rc != 0) return rc;
    std::vector<OVIAPI_xItemId> people;
    if ((rc = holiday_attendees(ba, node, people)) != 0) return rc;
    OVIAPI_Event ev = given;
    LST_EventReset(&ev, 2);
    U32 number = 0;
    if ((rc = EventIdxGetNext(ba, &number, node)) != 0) return rc;
    memset(&ev.xEventId, 0, sizeof ev.xEventId);
    ev.xEventId.EventId = number;
    ev.xEventId.NodeId = node;
    ev.xOwner = OVIAPI_xItemId{CS_HOLIDAY_ITEM, node};
    ev.xCreator = OVIAPI_xItemId{creator, node};
    ev.hCmtAccess = 0;
    if (!LST_ValidEvent(&ev, 1)) return OVI_E_BADARG;
    OVIAPI_EventInstance inst;
    memset(&inst, 0, sizeof inst);
    LST_InstanceReset(&inst, 2);
    inst.xEvInstId.xEventId = ev.xEventId;
    inst.xEvInstId.InstId = 1;
    inst.StartTime = t.StartTime;
    inst.Duration = 1;   /* one day, as every day-long class */
    inst.AttendeesCount = (U16)people.size();
    if (t.Misc & 1u) inst.AppFlags1 |= 1u;
    if (!LST_ValidInstance(&inst, &ev, 1)) return OVI_E_BADARG;
    if ((rc = LST_EventAddOrUpdate(ba, LST_MODE_ADD, &ev)) != 0) return rc;
    rc = LST_InstanceAddOrUpdate(ba, LST_MODE_ADD, &inst);
    for (size_t i = 0; rc == 0 && i < people.size(); i++) {
        OVIAPI_EventAttendance att;
        memset(&att, 0, sizeof att);
        LST_AttendeeReset(&att, 2);
        att.xEvInstAttId.xEvInstId = inst.xEvInstId;
        att.xEvInstAttId.xItemId = people[i];
        att.StartTime = inst.StartTime;
        att.Duration = inst.Duration;
        att.Confirmed = 1;
        att.Attending = 1;
        att.NotifyType &= ~1u;
        rc = LST_ValidAttendee(&att, &ev, 3) ? LST_AttendAddOrUpdate(ba, LST_MODE_ADD, &att) : OVI_E_BADARG;
    }
    if (rc != 0) {
        U16 whole = 0;
        LST_EventDeleteById(ba, 3, &ev.xEventId, &whole, nullptr);
        return rc;
    }
    if (id != nullptr) *id = ev.xEventId;
    return 0;
}

ERRCODE CsHolidayCreate(Call &k, const OVIAPI_Event &given, HLIST people, HLIST times, bool extras,
                        OVIAPI_xEvendId *id)
{
    ERRCODE rc = CsMayEditHolidays(k);
    if (rc != 0) return rc;
    U32 attendees = 0, count = 0;
    MV_ListGetElemNum(people, &attendees);
    MV_ListGetElemNum(times, &count);
    /* a holiday is one day of the node: no attendees, no comment or file */
    if (attendees != 0 || count != 1 || extras || attached_file(given.AttachedFile)) return OVI_E_BADARG;
    OVIAPI_TimeAndMisc t;
    memset(&t, 0, sizeof t);
    if (MV_ListGetFirst(times, &t, nullptr) != 0) return OVI_E_BADARG;
    return CsFileHoliday(session(k), k.srv->node, given, t, k.c->user, id);
}

ERRCODE CsHolidayDelete(Call &k, const OVIAPI_Event &ev, U16 instance, const OVIAPI_xItemId &attendee)
{
    ERRCODE rc = CsMayEditHolidays(k);
    if (rc != 0) return rc;
    const OVIAPI_xItemId owner = CsHolidayOwner(k.srv);
    if (ev.xOwner.ItemId != owner.ItemId || ev.xOwner.NodeId != owner.NodeId) return OVI_E_NOTALLOWED;
    if (attendee.ItemId != 0 || attendee.NodeId != 0) return OVI_E_BADARG;
    /* the store's own removal: its callers may not delete holidays */
    return LST_EventDeleteById(session(k), 3, &ev.xEventId, &instance, nullptr);
}

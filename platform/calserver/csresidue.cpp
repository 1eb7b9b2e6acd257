/* Small calls about instances and what deleted entries leave behind. */
#include "cscall.h"

#include "apievent.h"
#include "apiinst.h"

/* 1 when the item is the instance's one attendee. */
void CsInstIsPersonal(Call &k)
{
    OVIAPI_xInstanceId id;
    OVIAPI_xItemId item = {0, 0};
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_XINSTANCEID, &id, OVI_SID_XITEMID, &item)) return result_only(k, OVI_E_BADARG);
    OVIAPI_EventInstance inst;
    memset(&inst, 0, sizeof inst);
    ERRCODE rc = EvInstGetById(session(k), &id, nullptr, &inst, nullptr);
    if (rc != 0) return result_only(k, rc);
    U8 personal = 0;
    if (inst.AttendeesCount == 1) {
        OVIAPI_xEvInstAttId att;
        memset(&att, 0, sizeof att);
        att.xEvInstId = id;
        att.xItemId = item;
        OVIAPI_EventAttendance a;
        personal = EvInstAttGetById(session(k), &att, nullptr, nullptr, &a) == 0 ? 1 : 0;
    }
    reply(k, 0, kByte, &personal);
}

/* Nothing is kept of deleted events and items: there is no residue. */
void CsEventResidueDelete(Call &k)
{
    U32 mode = 0;
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XEVENTID, &id)) return result_only(k, OVI_E_BADARG);
    result_only(k, 0);
}

void CsItemResidueDelete(Call &k)
{
    U32 mode = 0;
    OVIAPI_xItemId id = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &id)) return result_only(k, OVI_E_BADARG);
    result_only(k, 0);
}

/* No special information is kept here. */
void CsSpecialInfo(Call &k)
{
    U32 mode = 0;
    if (!decode(k, OVI_SID_MODE, &mode)) return result_only(k, OVI_E_BADARG);
    reply(k, 0, TR_ITEM_STRING, "");
}

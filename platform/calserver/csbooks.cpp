/* Instances and attendances, and address books, run on the store for the
** signed-in user. */
#include "cscall.h"

#include "apiabook.h"
#include "apievent.h"
#include "apiinst.h"
#include "ovicmp.h"

#include <algorithm>
#include <string.h>

namespace {

/* The wanted parts of an instance or attendance read, in reply order. */
void send_parts(Call &k, ERRCODE rc, bool wantEvent, const OVIAPI_Event &ev, bool wantInst,
                const OVIAPI_EventInstance &inst, bool wantAtt, const OVIAPI_EventAttendance &att)
{
    if (rc != 0) return result_only(k, rc);
    ReplyBuilder b;
    if (wantEvent) b.Add(OVI_SID_EVENT, &ev, sizeof ev);
    if (wantInst) b.Add(OVI_SID_EVINST, &inst, sizeof inst);
    if (wantAtt) b.Add(OVI_SID_EVATT, &att, sizeof att);
    b.Send(k, 0);
}

}  // namespace

void CsAttendRead(Call &k)
{
    OVIAPI_xEvInstAttId id;
    memset(&id, 0, sizeof id);
    U8 we = 0, wi = 0, wa = 0;
    if (!decode(k, OVI_SID_XEVINSTATTID, &id, kByte, &we, kByte, &wi, kByte, &wa)) return result_only(k, OVI_E_BADARG);
    OVIAPI_Event ev;
    OVIAPI_EventInstance inst;
    OVIAPI_EventAttendance att;
    memset(&ev, 0, sizeof ev);
    memset(&inst, 0, sizeof inst);
    memset(&att, 0, sizeof att);
    ERRCODE rc = EvInstAttGetById(session(k), &id, &ev, &inst, &att);
    if (rc != 0) return result_only(k, rc);
    CsEntries e;
    e.events.push_back(ev);
    e.instances.push_back(inst);
    e.attendances.push_back(att);
    CsEntriesSeen(k, e);
    /* an attendance the user may not see is answered as a missing one */
    if (e.attendances.empty() || e.instances.empty() || e.events.empty()) return result_only(k, LST_E_ATTENDABSENT);
    send_parts(k, rc, we, e.events[0], wi, e.instances[0], wa, e.attendances[0]);
}

void CsInstanceWrite(Call &k)
{
    U32 mode = 0;
    OVIAPI_EventInstance inst;
    memset(&inst, 0, sizeof inst);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_EVINST, &inst)) return result_only(k, OVI_E_BADARG);
    result_only(k, EvInstWrite(session(k), mode, &inst));
}

void CsAttendWrite(Call &k)
{
    U32 mode = 0;
    OVIAPI_EventAttendance att;
    memset(&att, 0, sizeof att);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_EVATT, &att)) return result_only(k, OVI_E_BADARG);
    BaseAccess *writer = nullptr;
    const ERRCODE rc = CsAnswerWriter(k, att, &writer);
    result_only(k, rc != 0 ? rc : EvInstAttWrite(writer, mode, &att));
}

void CsBookCreate(Call &k)
{
    U32 options = 0;
    OVIAPI_AddressBook book;
    memset(&book, 0, sizeof book);
    if (!decode(k, OVI_SID_MODE, &options, SID_ABOOK, &book)) return result_only(k, OVI_E_BADARG);
    OVIAPI_xAddressBookId id;
    memset(&id, 0, sizeof id);
    ERRCODE rc = AddressBookCreate(session(k), options, &id, &book);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, SID_XABID, &book.xABId, OVI_SID_XITEMID, &book.xCreator, OVI_SID_XITEMID, &book.xOwner, 273u,
          &book.ExtraWord);
}

void CsBookRead(Call &k)
{
    mode_fetch<OVIAPI_xAddressBookId, OVIAPI_AddressBook>(k, SID_XABID, SID_ABOOK, AddressBookGetById);
}

void CsBookWrite(Call &k)
{
    U32 options = 0;
    OVIAPI_AddressBook book;
    memset(&book, 0, sizeof book);
    if (!decode(k, OVI_SID_MODE, &options, SID_ABOOK, &book)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = CsMayChangeBook(k, book.xABId);
    if (rc != 0) return result_only(k, rc);
    result_only(k, AddressBookUpdate(session(k), options, &book));
}

void CsBookDelete(Call &k)
{
    U32 options = 0;
    OVIAPI_xAddressBookId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &options, SID_XABID, &id)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = CsMayChangeBook(k, id);
    if (rc != 0) return result_only(k, rc);
    result_only(k, AddressBookDeleteById(session(k), options, &id));
}

void CsInstanceRead(Call &k)
{
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    U8 we = 0, wi = 0, wa = 0;
    if (!decode(k, OVI_SID_XINSTANCEID, &id, kByte, &we, kByte, &wi, kByte, &wa)) return result_only(k, OVI_E_BADARG);
    OVIAPI_Event ev;
    OVIAPI_EventInstance inst;
    memset(&ev, 0, sizeof ev);
    memset(&inst, 0, sizeof inst);
    HLIST att = nullptr;
    if (wa && EventAttendListCreate(&att) != 0) return result_only(k, CS_E_NOMEM);
    ERRCODE rc = EvInstGetById(session(k), &id, &ev, &inst, wa ? &att : nullptr);
    CsEntries e;
    if (rc == 0) {
        e.events.push_back(ev);
        e.instances.push_back(inst);
        list_records(att, e.attendances);
    }
    if (att != nullptr) MV_ListDestroy(&att);
    if (rc != 0) return result_only(k, rc);
    CsEntriesSeen(k, e);
    /* an instance the user may not see is answered as a missing one */
    if (e.instances.empty() || e.events.empty()) return result_only(k, LST_E_EVINSTABSENT);
    ReplyBuilder b;
    if (we) b.Add(OVI_SID_EVENT, &e.events[0], sizeof ev);
    if (wi) b.Add(OVI_SID_EVINST, &e.instances[0], sizeof inst);
    if (wa) {
        U32 n = (U32)e.attendances.size();
        b.Add(kLong, &n, sizeof n);
        for (const OVIAPI_EventAttendance &a : e.attendances) b.Add(OVI_SID_EVATT, &a, sizeof a);
    }
    b.Send(k, 0);
}

void CsBookSelect(Call &k)
{
    U32 options = 0, incl = 0, excl = 0, maximum = 0, setId = 0, count = 0;
    U16 node = 0;
    char pattern[128] = {0};
    U8 more = 0;
    if (!decode(k, OVI_SID_MODE, &options, OVI_SID_NODEID, &node, 289u, &incl, 289u, &excl, kLong, &maximum,
                TR_ITEM_STRING, pattern, (U32)sizeof pattern))
        return result_only(k, OVI_E_BADARG);
    ERRCODE rc = AddressBookSelect(session(k), options, node, pattern, incl, excl, maximum, &setId, &count, &more);
    if (rc != 0) return result_only(k, rc);
    k.c->sets.push_back(setId);
    reply(k, 0, OVI_SID_SETID, &setId, kLong, &count, kByte, &more);
}

void CsBookEnum(Call &k)
{
    U32 step = 0, options = 0, setId = 0, maximum = 0;
    if (!decode(k, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &options, OVI_SID_SETID, &setId, kLong, &maximum))
        return result_only(k, OVI_E_BADARG);
    if (std::find(k.c->sets.begin(), k.c->sets.end(), setId) == k.c->sets.end()) return result_only(k, OVI_E_BADARG);
    HLIST list = nullptr;
    U8 more = 0;
    ERRCODE rc = AddressBookEnum(session(k), step, options, setId, maximum, &list, &more);
    if (rc != 0) {
        if (list != nullptr) MV_ListDestroy(&list);
        return result_only(k, rc);
    }
    ReplyBuilder b;
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    b.Add(kLong, &n, sizeof n);
    OVIAPI_xAddressBookId key;
    OVIAPI_AddressBook rec;
    for (ERRCODE lr = MV_ListGetFirst(list, &key, &rec); lr == 0; lr = MV_ListGetNext(list, &key, &rec))
        b.Add(SID_ABOOK, &rec, sizeof rec);
    b.Add(kByte, &more, sizeof more);
    MV_ListDestroy(&list);
    b.Send(k, 0);
}

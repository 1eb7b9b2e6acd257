/* The frame of one request's handler: decoding the items, skipping the
** rest, packing the reply. */
#ifndef HV_CSCALL_H
#define HV_CSCALL_H

#include "csint.h"

#include "apicodes.h"
#include "lstcodes.h"
#include "netpak.h"
#include "ovistruct.h"

#include <string.h>


static const U32 kResult = 134u, kByte = 128u, kShort = 129u, kLong = 130u;
static const U32 kItemType = 261u;
static const U32 kRawPart = 0u;   /* a reply part of raw bytes */

struct Call {
    CalServer *srv;
    CsConn *c;
    TrHeader h;
    bool keep = true;   /* false: close the connection */
};

/* The store session acting for the connection's user. */
inline BaseAccess *session(Call &k)
{
    k.srv->ba->CurrentItemId = k.c->user;
    k.srv->ba->CurrentNodeId = k.srv->node;
    return k.srv->ba;
}

/* The store session acting for another item (a designate's new entry). */
inline BaseAccess *session_as(Call &k, U16 item)
{
    BaseAccess *ba = session(k);
    ba->CurrentItemId = item;
    return ba;
}

/* Reads the request's items; on a failure the connection is closed when
** the transport failed, else the rest is skipped and false returned (the
** caller answers "bad argument"). */
template <typename... A>
bool decode(Call &k, A... items)
{
    ERRCODE rc = GetTrDataFVarg(k.c->trh, items..., TR_ITEM_END);
    if (rc == 0 || rc == TR_ERR_STRLONG || rc == TR_ERR_NULLSTR) return true;
    if (k.c->trh->error || k.c->trh->sockerr) k.keep = false;
    return false;
}

/* Skips what the handler left of the request. */
inline bool finish_request(Call &k)
{
    TrHandle *trh = k.c->trh;
    if (trh->rw_mode == TR_RW_READ && trh->datleft > 0 && FlushTrData(trh, 0) != 0) k.keep = false;
    return k.keep;
}

template <typename... A>
void reply(Call &k, U32 result, A... items)
{
    if (!finish_request(k)) return;
    TrHeader r = {TRCODE_RESPONSE, k.h.modifier, 0};
    if (PutTrResponseVarg(k.c->trh, &r, kResult, &result, items..., TR_ITEM_END) != 0) k.keep = false;
}

inline void result_only(Call &k, U32 result) { reply(k, result); }

/* A request of mode and one record, answered by fn's result. */
template <typename In, typename F>
void mode_call(Call &k, U32 inId, F fn)
{
    U32 mode = 0;
    In in;
    memset(&in, 0, sizeof in);
    if (!decode(k, OVI_SID_MODE, &mode, inId, &in)) return result_only(k, OVI_E_BADARG);
    result_only(k, fn(session(k), mode, &in));
}

/* A request of mode and one record, answered by fn's result and, when it
** succeeded, the one record fn gave back. */
template <typename In, typename Out, typename F>
void mode_fetch(Call &k, U32 inId, U32 outId, F fn)
{
    U32 mode = 0;
    In in;
    memset(&in, 0, sizeof in);
    if (!decode(k, OVI_SID_MODE, &mode, inId, &in)) return result_only(k, OVI_E_BADARG);
    Out out;
    memset(&out, 0, sizeof out);
    ERRCODE rc = fn(session(k), mode, &in, &out);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, outId, &out);
}

/* A reply of records counted at run time: collected, then sized and sent. */
struct ReplyBuilder {
    struct Part {
        U32 id;   /* TR_ITEM_STRING: rec holds a text and its NUL */
        std::vector<U8> rec;
    };
    std::vector<Part> parts;
    void Add(U32 id, const void *rec, size_t size)
    {
        const U8 *p = (const U8 *)rec;
        parts.push_back(Part{id, std::vector<U8>(p, p + size)});
    }
    /* Raw bytes, sent as they are. */
    void AddRaw(const void *data, size_t length)
    {
        const U8 *p = (const U8 *)data;
        parts.push_back(Part{kRawPart, std::vector<U8>(p, p + length)});
    }
    void AddText(const char *text, size_t length)
    {
        std::vector<U8> t((const U8 *)text, (const U8 *)text + length);
        t.push_back(0);
        parts.push_back(Part{TR_ITEM_STRING, std::move(t)});
    }
    void Send(Call &k, U32 result);
};

/* Reads count raw bytes of the request (count no more than it holds). */
bool decode_bytes(Call &k, U32 count, std::vector<char> &out);

/* The request of an enumeration of a set the server keeps for the
** connection (step, mode, set id, page size): the set, at its start on step
** 1, and the page size (0: all); null once the refusal is answered. */
CsRequestSet *enum_request(Call &k, std::vector<CsRequestSet> &sets, U32 &maximum);

/* An enumeration of records copied into the set when it was selected: the
** count, the records, then the end flag. */
template <typename R>
void enum_records(Call &k, std::vector<CsRequestSet> &sets, const std::vector<R> &records, U32 recordId)
{
    U32 maximum = 0;
    CsRequestSet *s = enum_request(k, sets, maximum);
    if (s == nullptr) return;
    ReplyBuilder b;
    size_t left = s->ids.size() - s->pos;
    U32 n = (U32)(maximum != 0 && maximum < left ? maximum : left);
    b.Add(kLong, &n, sizeof n);
    for (U32 i = 0; i < n; i++) {
        const R &r = records[s->ids[s->pos++]];
        b.Add(recordId, &r, sizeof r);
    }
    U8 end = s->pos >= s->ids.size() ? 1 : 0;
    b.Add(kByte, &end, sizeof end);
    b.Send(k, 0);
}


/* What of entries the connection receives (csvisible.cpp): the records
** of other users' agendas it may not see taken out, those it may see the
** times only of cut to them; its own come back as they were. */
struct CsEntries {
    std::vector<OVIAPI_Event> events;
    std::vector<OVIAPI_EventInstance> instances;
    std::vector<U16> instanceRights;   /* of the instances kept: 1 times only, 3 whole */
    std::vector<OVIAPI_EventAttendance> attendances;
};
void CsEntriesSeen(Call &k, CsEntries &e);
/* The records of a list (none: nothing), in its order. */
template <typename R>
void list_records(HLIST list, std::vector<R> &out)
{
    if (list == nullptr) return;
    U8 key[64];
    R rec;
    for (ERRCODE lr = MV_ListGetFirst(list, key, &rec); lr == 0; lr = MV_ListGetNext(list, key, &rec)) out.push_back(rec);
}
void CsTimesOnly(OVIAPI_Event &ev);
void CsTimesOnly(OVIAPI_EventInstance &inst);
void CsTimesOnly(OVIAPI_EventAttendance &att);
/* 0 nothing, 1 the times only, 3 the whole instance. */
U16 CsInstanceRight(Call &k, const OVIAPI_xInstanceId &id);
bool CsTaskSeen(Call &k, const OVIAPI_Task &t);

/* The agenda handlers (csagenda.cpp). */
void CsEventCreate(Call &k);
void CsEventRead(Call &k);
void CsEventDelete(Call &k);
void CsEventWrite(Call &k);
void CsTaskCreate(Call &k);
void CsTaskRead(Call &k);
void CsTaskDelete(Call &k);
void CsTaskUpdate(Call &k);
void CsGroupCreate(Call &k);
void CsGroupRead(Call &k);
void CsGroupDelete(Call &k);
void CsGroupWrite(Call &k);
void CsGroupMembers(Call &k);

/* Instances, attendances and address books (csbooks.cpp). */
void CsAttendRead(Call &k);
void CsInstanceRead(Call &k);
void CsInstanceWrite(Call &k);
void CsAttendWrite(Call &k);
void CsBookCreate(Call &k);
void CsBookRead(Call &k);
void CsBookWrite(Call &k);
void CsBookDelete(Call &k);
void CsBookSelect(Call &k);
void CsBookEnum(Call &k);

/* Selections (cssets.cpp). */
void CsItemSelect(Call &k);
void CsEventSelectForOwner(Call &k);
void CsItemEnum(Call &k);
void CsItemSelectByNode(Call &k);
void CsItemSelectLocals(Call &k);
void CsEventEnum(Call &k);
void CsSetDelete(Call &k);
void CsAttendSelect(Call &k);
void CsAttendSelectByReminder(Call &k);
void CsAttendEnum(Call &k);
void CsGroupSelect(Call &k);
void CsGroupEnum(Call &k);
void CsTaskSelect(Call &k);
void CsTaskEnum(Call &k);
void CsAttendSelectForInstances(Call &k);
void CsAttendSelectForOwner(Call &k);
void CsAttendSelectExt(Call &k);

/* The request queue (csrequest.cpp). */
void CsRequestCreate(Call &k);
void CsRequestWrite(Call &k);
void CsRequestRead(Call &k);
void CsRequestDelete(Call &k);
void CsRequestSelect(Call &k);
void CsRequestSelectAgenda(Call &k);
void CsRequestSelectByKey(Call &k);
void CsRequestSelectExt(Call &k);
void CsRequestEnum(Call &k);
void CsRequestNext(Call &k);

/* Address-book entries as field holders (csentries.cpp). */
void CsHolderCreate(Call &k);
void CsHolderSelect(Call &k);
void CsHolderRead(Call &k);
void CsHolderEnum(Call &k);
void CsHolderUpdate(Call &k);
void CsHolderDelete(Call &k);
void CsHolderDeleteByParent(Call &k);
void CsHolderClear(Call &k);
void CsHolderView(Call &k);

/* Comment and attachment streams (csstreams.cpp). */
void CsInstCommentGet(Call &k);
void CsInstCommentSize(Call &k);
void CsInstCommentReplace(Call &k);
void CsInstCommentRemove(Call &k);
void CsInstAttachGet(Call &k);
void CsInstAttachSize(Call &k);
void CsInstAttachReplace(Call &k);
void CsInstAttachRemove(Call &k);
void CsTaskComment(Call &k);
void CsTaskCommentChange(Call &k);
void CsTaskAttach(Call &k);
void CsTaskAttachChange(Call &k);
void CsRequestStream(Call &k);

/* Time zones (cstz.cpp). */
void CsTzRules(Call &k);
void CsTzTable(Call &k);
void CsTzForItem(Call &k);
void CsTzForItemExt(Call &k);

/* Access rights and designates (csrights.cpp). */
void CsRightCreate(Call &k);
void CsRightUpdate(Call &k);
void CsRightAddOrUpdate(Call &k);
void CsRightGet(Call &k);
void CsRightDelete(Call &k);
void CsRightForGroup(Call &k);
void CsRightSelect(Call &k);
void CsRightEnum(Call &k);
bool CsDropRightSet(CsConn *c, U32 setId);
void CsWorkAsDesignate(Call &k);
/* The owner of a new entry of the level (task or event levels). */
ERRCODE CsCreatorFor(Call &k, bool task, U32 level, U16 *owner);
/* 0 when the signed-in user may change the task (its owner, or a
** designate whose right lets it modify the task's level) or the event
** (the store's own test). */
ERRCODE CsMayChangeTask(Call &k, const OVIAPI_xTaskId &id);
/* The store session acting for the owner of a task the signed-in user
** may change (CsMayChangeTask said so): a designate's change is then made
** as the owner's, whose identity the store's twins ask for. */
BaseAccess *CsTaskOwnerSession(Call &k, const OVIAPI_xTaskId &id);
ERRCODE CsMayChangeEvent(Call &k, const OVIAPI_xEvendId &id);
/* Whether a designate right lets its grantee view and answer entries of
** the event level: public ones always, secret ones never, the others by
** the level's bit of the right. */
bool CsDesignateMayAnswer(const OVIAPI_ItemSecurity *right, U32 level);
/* The store session that writes an attendance, in *ba: the attendee's own
** when the signed-in user is the attendee's designate with the right to
** answer the entry's level (the store then takes the write as the
** attendee's), otherwise the signed-in user's, whose rights the store
** tests. An answer (confirmed, attending, time ok) changed for another
** user without that right is refused (not allowed), also for the entry's
** owner, whose other changes of the attendance stay the store's to test. */
ERRCODE CsAnswerWriter(Call &k, const OVIAPI_EventAttendance &att, BaseAccess **ba);
/* 0 when the signed-in user owns the address book. */
ERRCODE CsMayChangeBook(Call &k, const OVIAPI_xAddressBookId &id);
/* 0 when the signed-in user owns the group. */
ERRCODE CsMayChangeGroup(Call &k, const OVIAPI_xGroupId &id);
void CsItemAgenda(Call &k);
void CsMessage(Call &k);

/* Holidays (csholidays.cpp): events of class 1 or 2 of the node's item 6. */
bool CsIsHoliday(U16 classId);
OVIAPI_xItemId CsHolidayOwner(const CalServer *srv);
/* 0 when the system operator grants the signed-in user the holiday right. */
ERRCODE CsMayEditHolidays(Call &k);
/* A holiday from an event and its one time (no attendees; extras: a
** comment or file came with it, which a holiday refuses). */
ERRCODE CsHolidayCreate(Call &k, const OVIAPI_Event &given, HLIST people, HLIST times, bool extras,
                        OVIAPI_xEvendId *id);
/* Deletes an instance of the holiday (0: all of it). */
ERRCODE CsHolidayDelete(Call &k, const OVIAPI_Event &ev, U16 instance, const OVIAPI_xItemId &attendee);

/* Projects and task links (csprojects.cpp). */
void CsProjectCreate(Call &k);
void CsProjectUpdate(Call &k);
void CsProjectDelete(Call &k);
void CsProjectRead(Call &k);
void CsProjectSelect(Call &k);
void CsProjectEnum(Call &k);
void CsTaskLinkToProject(Call &k);
void CsTaskLinkToEvent(Call &k);
void CsTimeStampNow(Call &k);
void CsTaskStatus(Call &k);
void CsTaskAttachTo(Call &k);
void CsTaskDetach(Call &k);
void CsTaskCopy(Call &k);
void CsTaskDelegate(Call &k);
void CsTaskAssign(Call &k);
void CsTaskType(Call &k);

/* Selections of the views and small instance calls (csviews.cpp). */
void CsInstSelectForOwner(Call &k);
void CsInstEnum(Call &k);
void CsItemSelectByGroup(Call &k);
void CsItemSelectByX400(Call &k);
void CsItemSelectByX400Ext(Call &k);
void CsResourceSelect(Call &k);
void CsResourceSelectExt(Call &k);
void CsGroupSelectByName(Call &k);
void CsEventInstanceCount(Call &k);
void CsInstAttendeeAdd(Call &k);
void CsInstTimeChange(Call &k);
void CsTaskSelectExt(Call &k);
void CsTaskSelectActive(Call &k);
void CsItemSelectByIdList(Call &k);
void CsItemSelectForGrantee(Call &k);
void CsItemSelectForGrantor(Call &k);
void CsNodeSelect(Call &k);
void CsNodeEnum(Call &k);
void CsInstCopy(Call &k);
void CsInstAdd(Call &k);

/* The add-or-update forms of items and instances (csaddupd.cpp). */
void CsItemAddOrUpdate(Call &k);
void CsInstanceAddOrUpdate(Call &k);

/* Time stamps (csstamps.cpp). */
void CsStampAdd(Call &k);
void CsStampUpdate(Call &k);
void CsStampGet(Call &k);
void CsStampSelect(Call &k);
void CsStampEnum(Call &k);

/* Small instance calls and residues (csresidue.cpp). */
void CsInstIsPersonal(Call &k);
void CsEventResidueDelete(Call &k);
void CsItemResidueDelete(Call &k);
void CsSpecialInfo(Call &k);

/* The served files (csprofile.cpp). */
void CsProfileValue(Call &k);
void CsProfileText(Call &k);
void CsMailPost(Call &k);
void CsMailRead(Call &k);
void CsProfileSection(Call &k);
void CsProfileSections(Call &k);

/* The user's account, sessions and echo (csaccount.cpp). */
void CsPasswordChange(Call &k);
void CsPasswordValid(Call &k);
void CsPasswordRequired(Call &k);
void CsPasswordNotRequired(Call &k);
void CsPasswordSysop(Call &k);
void CsEcho(Call &k);
void CsSessions(Call &k);

#endif

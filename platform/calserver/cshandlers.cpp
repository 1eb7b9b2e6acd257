/* One handler per request code: the items decoded with the shared layouts,
** the call run on the store for the connection's signed-in user, the reply
** packed in the order the client reads it. */
#include "cscall.h"

#include "apiitem.h"
#include "apisession.h"
#include "apicodes.h"
#include "netpak.h"
#include "ovistruct.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {
/* ---- session ---- */

void base_open(Call &k)
{
    U32 mode = 0;
    U16 node = 0;
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node)) return result_only(k, OVI_E_BADARG);
    if (node != 0 && node != k.srv->node) return result_only(k, OVI_E_NOTSUPPORTED);
    k.c->baseOpen = true;
    U16 ours = k.srv->node;
    reply(k, 0, OVI_SID_NODEID, &ours);
}

void base_close(Call &k)
{
    k.c->baseOpen = false;
    k.c->user = 0;
    k.c->actingFor = 0;
    result_only(k, 0);
}

void sign_in(Call &k)
{
    OVIAPI_xItemId id = {0, 0};
    char text[256] = {0};
    U32 flags = 0;
    if (!decode(k, OVI_SID_XITEMID, &id, TR_ITEM_STRING, text, (U32)sizeof text, OVI_SID_MODE, &flags))
        return result_only(k, OVI_E_BADARG);
    k.c->user = 0;
    k.c->actingFor = 0;
    if (!k.c->baseOpen) return result_only(k, OVI_E_NOBASE);
    /* an unknown user is answered as a failure is: slowed and logged */
    const CsUser *u = id.NodeId == k.srv->node ? CsFindUser(k.srv, id.ItemId) : nullptr;
    char *plain = NULL;
    const char *password = text;
    if (flags & OVI_SIGNIN_SCRAMBLE) {
        if (PassWordDeCrypt(&plain, text, k.c->sessionId) != 0) {
            memset(text, 0, sizeof text);
            return result_only(k, OVI_E_BADPASSWORD);
        }
        password = plain;
    }
    /* checked on a worker thread; the answer comes from the loop */
    CsSignInBegin(k, id.ItemId, u, password);
    if (plain != NULL) {
        memset(plain, 0, strlen(plain));
        free(plain);
    }
    memset(text, 0, sizeof text);
    finish_request(k);
}

void id_by_name(Call &k)
{
    U16 len = 0;
    if (!decode(k, kShort, &len)) return result_only(k, OVI_E_BADARG);
    std::string name(len, '\0');
    U32 n = len;
    if (len > 0 && (GetTrData(k.c->trh, &name[0], &n) != 0 || n != len)) {
        if (k.c->trh->error || k.c->trh->sockerr) k.keep = false;
        return result_only(k, OVI_E_BADARG);
    }
    U32 mode = 0;
    if (!decode(k, OVI_SID_MODE, &mode)) return result_only(k, OVI_E_BADARG);
    name.resize(strnlen(name.c_str(), name.size()));
    OVIAPI_xItemId none = {0, 0};
    /* the sign-in does without it: no names probed before it */
    if (k.c->user == 0) return reply(k, OVI_E_NOBASE, OVI_SID_XITEMID, &none);
    for (const CsUser &u : k.srv->users)
        if (u.name == name) {
            OVIAPI_xItemId id = {u.item, k.srv->node};
            return reply(k, 0, OVI_SID_XITEMID, &id);
        }
    /* the client reads the id whatever the result */
    reply(k, OVI_E_NOITEM, OVI_SID_XITEMID, &none);
}

void host_name(Call &k)
{
    char host[256] = "localhost";
    gethostname(host, sizeof host - 1);
    reply(k, 0, TR_ITEM_STRING, host);
}

void version(Call &k)
{
    U32 mode = 0, component = 0;
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &component)) return result_only(k, OVI_E_BADARG);
    reply(k, 0, TR_ITEM_STRING, CS_VERSION_TEXT);
}

void virgin(Call &k)
{
    U32 mode = 0;
    if (!decode(k, OVI_SID_MODE, &mode)) return result_only(k, OVI_E_BADARG);
    U8 flag = 0;
    reply(k, 0, kByte, &flag);
}

void identify(Call &k) { result_only(k, 0); }

void session_id(Call &k)
{
    U32 mode = 0;
    if (!decode(k, OVI_SID_MODE, &mode)) return result_only(k, OVI_E_BADARG);
    U32 id = k.c->sessionId;
    reply(k, 0, kLong, &id);
}

/* ---- items ---- */

void item_read(Call &k)
{
    OVIAPI_xItemId id = {0, 0};
    if (!decode(k, OVI_SID_XITEMID, &id)) return result_only(k, OVI_E_BADARG);
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    ERRCODE rc = ItemGetById(session(k), &id, &item);
    if (rc != 0) return result_only(k, rc);
    memset(item.PassWord, 0, sizeof item.PassWord);
    reply(k, 0, OVI_SID_ITEM, &item);
}

void item_write(Call &k)
{
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    if (!decode(k, OVI_SID_ITEM, &item)) return result_only(k, OVI_E_BADARG);
    /* a user changes the own item only; the password is never taken from it */
    if (item.ItemKey.NodeId != k.srv->node || item.ItemKey.ItemId != k.c->user) return result_only(k, OVI_E_NOTALLOWED);
    memset(item.PassWord, 0, sizeof item.PassWord);
    result_only(k, ItemUpdateById(session(k), &item));
}

void item_allocate(Call &k)
{
    U16 type = 0;
    if (!decode(k, kItemType, &type)) return result_only(k, OVI_E_BADARG);
    OVIAPI_xItemId id = {0, 0};
    ERRCODE rc = ItemAllocate(session(k), type, &id);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, OVI_SID_XITEMID, &id);
}

void item_delete(Call &k)
{
    OVIAPI_xItemId id = {0, 0}, owner = {0, 0};
    U32 reserved = 0;
    if (!decode(k, OVI_SID_XITEMID, &id, OVI_SID_XITEMID, &owner, OVI_SID_MODE, &reserved))
        return result_only(k, OVI_E_BADARG);
    /* the seeded users and resources are removed by the operator only */
    if (CsFindUser(k.srv, id.ItemId) != nullptr && id.NodeId == k.srv->node) return result_only(k, OVI_E_NOTALLOWED);
    U32 c1 = 0, c2 = 0, c3 = 0;
    ERRCODE rc = ItemDelete(session(k), &id, &owner, reserved, &c1, &c2, &c3);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, kLong, &c1, kLong, &c2, kLong, &c3);
}

/* The directory forms: options first, the same records. */
void item_read_directory(Call &k)
{
    U32 options = 0;
    OVIAPI_xItemId id = {0, 0};
    if (!decode(k, OVI_SID_MODE, &options, OVI_SID_XITEMID, &id)) return result_only(k, OVI_E_BADARG);
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    ERRCODE rc = ItemGetById(session(k), &id, &item);
    if (rc != 0) return result_only(k, rc);
    memset(item.PassWord, 0, sizeof item.PassWord);
    reply(k, 0, OVI_SID_ITEM, &item);
}

void item_write_directory(Call &k)
{
    U32 options = 0;
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    if (!decode(k, OVI_SID_MODE, &options, OVI_SID_ITEM, &item)) return result_only(k, OVI_E_BADARG);
    if (item.ItemKey.NodeId != k.srv->node || item.ItemKey.ItemId != k.c->user) return result_only(k, OVI_E_NOTALLOWED);
    memset(item.PassWord, 0, sizeof item.PassWord);
    result_only(k, ItemUpdateById(session(k), &item));
}

/* A user id is the login name here; the client reads the id whatever the
** result. The sign-in looks the typed name up before signing in: then a
** name that is no user id gets the id of the one person it names, or one
** of its own (whose sign-in fails as a wrong password does), so that user
** names cannot be probed. */
void id_by_user_id(Call &k)
{
    U32 options = 0;
    char name[256] = {0};
    if (!decode(k, OVI_SID_MODE, &options, TR_ITEM_STRING, name, (U32)sizeof name)) return result_only(k, OVI_E_BADARG);
    for (const CsUser &u : k.srv->users)
        if (u.name == name) {
            OVIAPI_xItemId id = {u.item, k.srv->node};
            return reply(k, 0, OVI_SID_XITEMID, &id);
        }
    if (k.c->user == 0) {
        OVIAPI_xItemId id = {CsSignInItem(k.srv, name), k.srv->node};
        return reply(k, 0, OVI_SID_XITEMID, &id);
    }
    OVIAPI_xItemId none = {0, 0};
    reply(k, OVI_E_NOITEM, OVI_SID_XITEMID, &none);
}

typedef void (*Handler)(Call &);
/* Who may call: a signed-in user only (false), anybody (true), or anybody
** on an open node for the directory searches a sign-in by name needs. */
const int kDirectory = 2;

struct Entry {
    U32 code;
    Handler fn;
    int beforeSignIn;
};

const Entry kHandlers[] = {
    {256, base_open, true},    {257, base_close, true},  {258, sign_in, true},
    {259, id_by_name, true},   {324, host_name, true},   {326, version, true},
    {328, virgin, true},       {472, identify, true},    {483, session_id, true},
    {260, item_allocate, false}, {261, item_read, false}, {262, item_delete, false},
    {499, item_read_directory, false}, {500, item_write_directory, false}, {530, id_by_user_id, true},
    {263, item_write, false},
    {265, CsEventCreate, false}, {266, CsEventRead, false}, {267, CsEventDelete, false},
    {268, CsEventWrite, false},  {357, CsTaskCreate, false}, {360, CsTaskRead, false},
    {359, CsTaskDelete, false},  {295, CsGroupCreate, false}, {297, CsGroupRead, false},
    {298, CsGroupDelete, false},
    {329, CsProfileValue, true}, {330, CsProfileText, true}, {398, CsMailPost, false}, {399, CsMailRead, false},
    {275, CsInstanceRead, false}, {276, CsAttendRead, false}, {277, CsInstanceWrite, false}, {278, CsAttendWrite, false},
    {493, CsBookCreate, false}, {503, CsBookRead, false}, {495, CsBookWrite, false},
    {494, CsBookDelete, false}, {501, CsBookSelect, false}, {502, CsBookEnum, false},
    {293, CsItemSelect, false}, {312, CsEventSelectForOwner, false}, {294, CsItemEnum, kDirectory}, {264, CsItemEnum, kDirectory},
    {346, CsItemSelectByNode, false}, {394, CsItemSelectLocals, false},
    {313, CsEventEnum, false},  {272, CsSetDelete, kDirectory},
    {269, CsAttendSelect, false}, {425, CsAttendSelectByReminder, false}, {270, CsAttendEnum, false},
    {299, CsGroupWrite, false},   {296, CsGroupMembers, false}, {301, CsGroupSelect, false},
    {302, CsGroupEnum, false},    {358, CsTaskUpdate, false}, {361, CsTaskSelect, false},
    {362, CsTaskEnum, false},
    {340, CsRequestCreate, false}, {341, CsRequestWrite, false}, {342, CsRequestRead, false},
    {343, CsRequestDelete, false}, {344, CsRequestSelect, false}, {380, CsRequestSelectAgenda, false},
    {463, CsRequestSelectByKey, false}, {476, CsRequestSelectExt, false}, {345, CsRequestEnum, false},
    {369, CsRequestNext, false},
    {504, CsHolderCreate, false}, {505, CsHolderSelect, false}, {506, CsHolderRead, false},
    {280, CsInstCommentGet, false}, {308, CsInstCommentSize, false}, {281, CsInstCommentReplace, false},
    {282, CsInstCommentRemove, false}, {283, CsInstAttachGet, false}, {309, CsInstAttachSize, false},
    {284, CsInstAttachReplace, false}, {285, CsInstAttachRemove, false}, {401, CsTaskComment, false},
    {402, CsTaskCommentChange, false}, {403, CsTaskAttach, false}, {404, CsTaskAttachChange, false},
    {400, CsRequestStream, false},
    {331, CsProfileSection, true}, {332, CsProfileSections, true}, {286, CsPasswordChange, false},
    {287, CsPasswordValid, false}, {288, CsPasswordRequired, true}, {289, CsPasswordNotRequired, false},
    {290, CsPasswordSysop, false},
    {314, CsRightCreate, false}, {316, CsRightUpdate, false}, {315, CsRightGet, false}, {376, CsRightAddOrUpdate, false},
    {354, CsItemAddOrUpdate, false}, {323, CsInstanceAddOrUpdate, false},
    {317, CsRightDelete, false}, {377, CsRightDelete, false}, {381, CsRightForGroup, false},
    {318, CsRightSelect, false}, {319, CsRightEnum, false}, {370, CsWorkAsDesignate, false},
    {371, CsItemAgenda, false}, {327, CsMessage, false},
    {419, CsProjectCreate, false}, {420, CsProjectUpdate, false}, {421, CsProjectDelete, false},
    {422, CsProjectRead, false}, {423, CsProjectSelect, false}, {424, CsProjectEnum, false},
    {477, CsInstSelectForOwner, false}, {478, CsInstEnum, false}, {300, CsItemSelectByGroup, false},
    {375, CsItemSelectByX400, kDirectory}, {468, CsItemSelectByX400Ext, kDirectory}, {466, CsResourceSelect, kDirectory},
    {467, CsGroupSelectByName, false}, {363, CsEventInstanceCount, false}, {279, CsInstAttendeeAdd, false},
    {292, CsInstTimeChange, false}, {470, CsTaskSelectExt, false}, {479, CsTaskSelectActive, false},
    {480, CsItemSelectByIdList, false}, {426, CsItemSelectForGrantee, false}, {474, CsItemSelectForGrantor, false},
    {338, CsNodeSelect, false}, {339, CsNodeEnum, false}, {410, CsTaskStatus, false},
    {382, CsInstCopy, false}, {488, CsInstAdd, false}, {406, CsTaskAttachTo, false}, {407, CsTaskDetach, false}, {411, CsTaskCopy, false},
    {271, CsAttendSelectForInstances, false}, {274, CsInstIsPersonal, false},
    {486, CsEventResidueDelete, false}, {485, CsItemResidueDelete, false}, {368, CsSpecialInfo, false},
    {471, CsResourceSelectExt, kDirectory}, {310, CsAttendSelectForOwner, false}, {469, CsAttendSelectExt, false}, {347, CsStampAdd, false}, {348, CsStampUpdate, false}, {349, CsStampGet, false},
    {351, CsStampSelect, false}, {352, CsStampEnum, false},
    {405, CsTaskDelegate, false}, {408, CsTaskAssign, false}, {412, CsTaskType, false},
    {473, CsTaskLinkToProject, false}, {409, CsTaskLinkToEvent, false}, {353, CsTimeStampNow, false}, {325, CsEcho, true}, {333, CsSessions, false},
    {379, CsTzRules, true}, {484, CsTzTable, true}, {395, CsTzForItem, false}, {481, CsTzForItemExt, false},
    {507, CsHolderEnum, false},   {509, CsHolderUpdate, false}, {510, CsHolderDelete, false},
    {511, CsHolderDeleteByParent, false}, {512, CsHolderClear, false}, {513, CsHolderView, false},
};

}  // namespace

bool CsHandleRequest(CalServer *srv, CsConn *c, const TrHeader &h)
{
    Call k{srv, c, h};
    const Entry *e = nullptr;
    for (const Entry &x : kHandlers)
        if (x.code == h.code) e = &x;
    const bool open = e != nullptr && (e->beforeSignIn == 1 || (e->beforeSignIn == kDirectory && c->baseOpen));
    if (e != nullptr && (open || c->user != 0)) {
        e->fn(k);
        if (c->user != 0) c->idleSince = CsNow();
    } else if (c->user == 0 && h.code >= 256) {
        result_only(k, OVI_E_NOBASE);
    } else {
        result_only(k, OVI_E_NOTSUPPORTED);
    }
    return k.keep;
}

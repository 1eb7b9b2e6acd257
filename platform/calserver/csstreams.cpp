/* The comment and attached-file streams of instances and tasks, and the
** data stream of a queued request. Comments are the store's (its twins
** serve them); attached files are kept by the server in dir/attach/, one
** contents file and one description file per instance or task, named by
** the record's id only. A stream is served only for a record that the
** signed-in user can read. */
#include "cscall.h"

#include "apirequest.h"
#include "apitask.h"
#include "apievent.h"
#include "apiinst.h"
#include "lstevwrite.h"
#include "lsttask.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

const U32 kStreamId = 288u;
const U32 kMaxAttachment = 64u * 1024u * 1024u;
const U32 kMaxComment = 1024u * 1024u;

std::string attach_base(Call &k, const OVIAPI_xInstanceId &id)
{
    char name[64];
    snprintf(name, sizeof name, "/i%u-%u-%u", (unsigned)id.xEventId.NodeId, (unsigned)id.xEventId.EventId,
             (unsigned)id.InstId);
    return k.srv->dir + "/" + CS_ATTACHDIR + name;
}

std::string attach_base(Call &k, const OVIAPI_xTaskId &id)
{
    char name[64];
    snprintf(name, sizeof name, "/t%u-%u", (unsigned)id.NodeId, (unsigned)id.TaskId);
    return k.srv->dir + "/" + CS_ATTACHDIR + name;
}

/* The entry is there (a change is then checked against the right to
** change it); to be read its details need the right to see it whole:
** one seen with its times only has none, one not seen is missing. */
bool present(Call &k, const OVIAPI_xInstanceId &id, ERRCODE *rc)
{
    OVIAPI_EventInstance inst;
    memset(&inst, 0, sizeof inst);
    *rc = EvInstGetById(session(k), &id, nullptr, &inst, nullptr);
    return *rc == 0;
}

bool present(Call &k, const OVIAPI_xTaskId &id, ERRCODE *rc, OVIAPI_Task *task = nullptr)
{
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    *rc = TaskGetById(session(k), 0, &id, &t);
    if (task != nullptr) *task = t;
    return *rc == 0;
}

bool readable(Call &k, const OVIAPI_xInstanceId &id, ERRCODE *rc)
{
    if (present(k, id, rc) && CsInstanceRight(k, id) < 3) *rc = LST_E_EVINSTABSENT;
    return *rc == 0;
}

bool readable(Call &k, const OVIAPI_xTaskId &id, ERRCODE *rc)
{
    OVIAPI_Task task;
    if (present(k, id, rc, &task) && !CsTaskSeen(k, task)) *rc = LST_E_TASKABSENT;
    return *rc == 0;
}

/* After the store found the comment: 0 when it may be read, else the
** refusal (*none: answered as no comment). */
ERRCODE comment_right(Call &k, const OVIAPI_xInstanceId &id, bool *none)
{
    U16 r = CsInstanceRight(k, id);
    *none = r == 1;
    return r >= 3 || r == 1 ? 0 : LST_E_EVINSTABSENT;
}

ERRCODE comment_right(Call &k, const OVIAPI_xTaskId &id, bool *none)
{
    ERRCODE rc = 0;
    *none = false;
    readable(k, id, &rc);
    return rc;
}

/* ---- attached files ---- */

struct Attachment {
    OVIAPI_File desc;
    std::vector<char> data;
};

bool load(const std::string &base, Attachment &a)
{
    memset(&a.desc, 0, sizeof a.desc);
    a.data.clear();
    std::ifstream d(base + ".desc", std::ios::binary), f(base + ".dat", std::ios::binary);
    if (!d || !f) return false;
    if (!d.read((char *)&a.desc, sizeof a.desc)) return false;
    std::ostringstream s;
    s << f.rdbuf();
    std::string bytes = s.str();
    a.data.assign(bytes.begin(), bytes.end());
    return true;
}

/* Contents first, the description last: a description names contents
** that are wholly written. */
ERRCODE store(Call &k, const std::string &base, const OVIAPI_File &desc, const std::vector<char> &data)
{
    mkdir((k.srv->dir + "/" + CS_ATTACHDIR).c_str(), 0700);
    ERRCODE rc = CsWriteFile(base + ".dat", std::string(data.begin(), data.end()));
    if (rc == 0) rc = CsWriteFile(base + ".desc", std::string((const char *)&desc, sizeof desc));
    return rc;
}

void remove_attachment(const std::string &base)
{
    unlink((base + ".desc").c_str());
    unlink((base + ".dat").c_str());
}

/* The description, the size and the bytes, sent whatever the result. */
/* A record without an attached file answers an empty one. */
template <typename Id>
void attach_get(Call &k, const Id &id, bool sizeOnly, ERRCODE rc = 0)
{
    Attachment a;
    memset(&a.desc, 0, sizeof a.desc);
    if (rc == 0 && readable(k, id, &rc) && !load(attach_base(k, id), a)) {
        memset(&a.desc, 0, sizeof a.desc);
        a.data.clear();
    }
    if (rc != 0) a.data.clear();
    U32 size = (U32)a.data.size();
    if (sizeOnly) {
        if (rc != 0) return result_only(k, rc);
        return reply(k, 0, kLong, &size);
    }
    ReplyBuilder b;
    b.Add(OVI_SID_FILE, &a.desc, sizeof a.desc);
    b.Add(kLong, &size, sizeof size);
    b.AddRaw(a.data.data(), a.data.size());
    b.Send(k, rc);
}

ERRCODE may_change(Call &k, const OVIAPI_xInstanceId &id) { return CsMayChangeEvent(k, id.xEventId); }
ERRCODE may_change(Call &k, const OVIAPI_xTaskId &id) { return CsMayChangeTask(k, id); }

template <typename Id>
void attach_replace(Call &k, const Id &id, const OVIAPI_File &given, U32 length)
{
    std::vector<char> data;
    if (length > kMaxAttachment || !decode_bytes(k, length, data)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = 0;
    if (!present(k, id, &rc)) return result_only(k, rc);
    if ((rc = may_change(k, id)) != 0) return result_only(k, rc);
    OVIAPI_File desc = given;
    desc.hFileAccess = ++k.srv->nextStream;
    std::string base = attach_base(k, id);
    if ((rc = store(k, base, desc, data)) != 0) {
        remove_attachment(base);
        return result_only(k, rc);
    }
    U32 sid = desc.hFileAccess;
    reply(k, 0, kStreamId, &sid);
}

template <typename Id>
void attach_remove(Call &k, const Id &id)
{
    ERRCODE rc = 0;
    if (!present(k, id, &rc)) return result_only(k, rc);
    if ((rc = may_change(k, id)) != 0) return result_only(k, rc);
    remove_attachment(attach_base(k, id));
    result_only(k, 0);
}

/* ---- comments ---- */

/* The length and the bytes of a comment read by the store's twin. */
template <typename Id, typename SizeFn, typename GetFn>
void comment_get(Call &k, U32 mode, const Id &id, SizeFn sizeFn, GetFn getFn)
{
    U32 size = 0;
    ERRCODE rc = sizeFn(session(k), mode, &id, &size);
    bool none = false;
    if (rc == 0) rc = comment_right(k, id, &none);
    if (rc != 0) return result_only(k, rc);
    if (none) size = 0;
    std::vector<char> text(size + 1, '\0');
    U32 length = 0;
    if (size > 0 && (rc = getFn(session(k), mode, &id, text.data(), size + 1, &length)) != 0)
        return result_only(k, rc);
    if (length > size) length = size;
    ReplyBuilder b;
    b.Add(kLong, &length, sizeof length);
    b.AddRaw(text.data(), length);
    b.Send(k, 0);
}

/* The comment text of a replace: its length and bytes, ending in a NUL. */
bool comment_text(Call &k, std::vector<char> &text)
{
    U32 len = 0;
    if (!decode(k, kLong, &len) || len == 0 || len > kMaxComment || !decode_bytes(k, len, text)) return false;
    return text.back() == '\0';
}

}  // namespace

void CsInstCommentGet(Call &k)
{
    U32 mode = 0;
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &id)) return result_only(k, OVI_E_BADARG);
    comment_get(k, mode, id, LST_EvInstCommentSizeGet, LST_EvInstCommentGet);
}

void CsInstCommentSize(Call &k)
{
    U32 mode = 0, size = 0;
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &id)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = LST_EvInstCommentSizeGet(session(k), mode, &id, &size);
    bool none = false;
    if (rc == 0) rc = comment_right(k, id, &none);
    if (rc != 0) return result_only(k, rc);
    if (none) size = 0;
    reply(k, 0, kLong, &size);
}

void CsInstCommentReplace(Call &k)
{
    U32 mode = 0;
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    std::vector<char> text;
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &id) || !comment_text(k, text))
        return result_only(k, OVI_E_BADARG);
    U32 sid = 0;
    ERRCODE rc = LST_EvInstCommentReplace(session(k), mode, &id, text.data(), &sid);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, kStreamId, &sid);
}

void CsInstCommentRemove(Call &k)
{
    U32 mode = 0;
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &id)) return result_only(k, OVI_E_BADARG);
    result_only(k, LST_EvInstCommentRemove(session(k), mode, &id));
}

void CsInstAttachGet(Call &k)
{
    U32 mode = 0;
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &id)) return attach_get(k, id, false, OVI_E_BADARG);
    attach_get(k, id, false);
}

void CsInstAttachSize(Call &k)
{
    U32 mode = 0;
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &id)) return result_only(k, OVI_E_BADARG);
    attach_get(k, id, true);
}

void CsInstAttachReplace(Call &k)
{
    U32 mode = 0, length = 0;
    OVIAPI_xInstanceId id;
    OVIAPI_File desc;
    memset(&id, 0, sizeof id);
    memset(&desc, 0, sizeof desc);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &id, OVI_SID_FILE, &desc, kLong, &length))
        return result_only(k, OVI_E_BADARG);
    attach_replace(k, id, desc, length);
}

void CsInstAttachRemove(Call &k)
{
    U32 mode = 0;
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &id)) return result_only(k, OVI_E_BADARG);
    attach_remove(k, id);
}

/* 401: the comment, or with mode bit 1 its length. */
void CsTaskComment(Call &k)
{
    U32 mode = 0;
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id)) return result_only(k, OVI_E_BADARG);
    if (mode & 1u) {
        U32 size = 0;
        bool none = false;
        ERRCODE rc = LST_TaskCommentSizeGet(session(k), mode & ~1u, &id, &size);
        if (rc == 0) rc = comment_right(k, id, &none);
        if (rc != 0) return result_only(k, rc);
        return reply(k, 0, kLong, &size);
    }
    comment_get(k, mode, id, LST_TaskCommentSizeGet, LST_TaskCommentGet);
}

/* 402: the comment replaced, or with mode bit 1 removed. */
void CsTaskCommentChange(Call &k)
{
    U32 mode = 0, sid = 0;
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = CsMayChangeTask(k, id);
    if (rc != 0) return result_only(k, rc);
    if (mode & 1u) {
        rc = LST_TaskCommentRemove(session(k), mode & ~1u, &id);
    } else {
        std::vector<char> text;
        if (!comment_text(k, text)) return result_only(k, OVI_E_BADARG);
        rc = LST_TaskCommentReplace(session(k), mode, &id, text.data(), &sid);
    }
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, kStreamId, &sid);
}

/* 403: the attached file, or with mode bit 1 its size. */
void CsTaskAttach(Call &k)
{
    U32 mode = 0;
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id))
        return attach_get(k, id, (mode & 1u) != 0, OVI_E_BADARG);
    attach_get(k, id, (mode & 1u) != 0);
}

/* 404: the attached file replaced, or with mode bit 1 removed. */
void CsTaskAttachChange(Call &k)
{
    U32 mode = 0, length = 0;
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id)) return result_only(k, OVI_E_BADARG);
    if (mode & 1u) return attach_remove(k, id);
    OVIAPI_File desc;
    memset(&desc, 0, sizeof desc);
    if (!decode(k, OVI_SID_FILE, &desc, kLong, &length)) return result_only(k, OVI_E_BADARG);
    attach_replace(k, id, desc, length);
}

/* The queue's requests carry no data stream here: an empty one. */
void CsRequestStream(Call &k)
{
    U32 mode = 0, id = 0;
    if (!decode(k, OVI_SID_MODE, &mode, 267u, &id)) return result_only(k, OVI_E_BADARG);
    if (k.srv->requests.find(id) == k.srv->requests.end()) return result_only(k, OVI_E_NOREQUEST);
    U32 size = 0;
    reply(k, 0, kLong, &size);
}

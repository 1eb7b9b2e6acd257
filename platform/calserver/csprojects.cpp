/* Projects, kept by the server: any user reads them, only the owner
** changes or deletes one; and the task calls that link a task to a
** project or an event, run on the store.
**
** PROJECT FILE: one project a line: id, node, type, flags, security,
** owner item, owner node, then the name (the rest of the line).
** Selection filters: filterA 1 keeps the owner's projects (the owner
** given), 0 all; filterB is not used. */
#include "cscall.h"

#include "apitask.h"
#include "lststore.h"
#include "lsttask.h"

#include <algorithm>

#include <fstream>
#include <sstream>

namespace {

bool same(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b) { return a.ItemId == b.ItemId && a.NodeId == b.NodeId; }

ERRCODE save(const CalServer *srv)
{
    std::ostringstream s;
    for (const OVIAPI_Project &p : srv->projects)
        s << p.xProjectId.ProjectId << ' ' << p.xProjectId.NodeId << ' ' << p.Type << ' ' << p.Flags << ' '
          << p.Security << ' ' << p.xOwnerId.ItemId << ' ' << p.xOwnerId.NodeId << ' ' << p.Name << '\n';
    return CsWriteFile(srv->dir + "/" + CS_PROJECTS, s.str());
}

OVIAPI_Project *find(CalServer *srv, const OVIAPI_xProjectId &id)
{
    for (OVIAPI_Project &p : srv->projects)
        if (p.xProjectId.ProjectId == id.ProjectId && p.xProjectId.NodeId == id.NodeId) return &p;
    return nullptr;
}

/* A name of one line: a line break would end the record early. */
void clean_name(OVIAPI_Project &p)
{
    p.Name[sizeof p.Name - 1] = '\0';
    for (char *c = p.Name; *c; c++)
        if (*c == '\n' || *c == '\r') *c = ' ';
}

const U32 kNoProject = OVI_E_BADARG;   /* no such project */

}  // namespace

ERRCODE CsReadProjects(CalServer *srv)
{
    srv->projects.clear();
    std::ifstream in(srv->dir + "/" + CS_PROJECTS);
    if (!in) return 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        unsigned long v[7];
        for (unsigned long &x : v)
            if (!(l >> x) || x > 0xffffffffUL) return CS_E_FILE;
        if (v[1] > 0xffff || v[5] > 0xffff || v[6] > 0xffff || v[0] == 0) return CS_E_FILE;
        OVIAPI_Project p;
        memset(&p, 0, sizeof p);
        p.xProjectId = OVIAPI_xProjectId{(U32)v[0], (U16)v[1]};
        p.Type = (U32)v[2];
        p.Flags = (U32)v[3];
        p.Security = (U32)v[4];
        p.xOwnerId = OVIAPI_xItemId{(U16)v[5], (U16)v[6]};
        std::string name;
        std::getline(l, name);
        if (!name.empty() && name[0] == ' ') name.erase(0, 1);
        snprintf(p.Name, sizeof p.Name, "%s", name.c_str());
        srv->projects.push_back(p);
        if (p.xProjectId.ProjectId >= srv->nextProject) srv->nextProject = p.xProjectId.ProjectId + 1;
    }
    return 0;
}

bool CsDropProjectSet(CsConn *c, U32 setId)
{
    for (auto it = c->projectSets.begin(); it != c->projectSets.end(); ++it)
        if (it->id == setId) {
            c->projectSets.erase(it);
            return true;
        }
    return false;
}

void CsProjectCreate(Call &k)
{
    U32 mode = 0;
    OVIAPI_Project p;
    memset(&p, 0, sizeof p);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_PROJECT, &p)) return result_only(k, OVI_E_BADARG);
    if (k.srv->nextProject == 0) return result_only(k, CS_E_NOMEM);
    p.xProjectId = OVIAPI_xProjectId{k.srv->nextProject++, k.srv->node};
    p.xOwnerId = OVIAPI_xItemId{k.c->user, k.srv->node};
    clean_name(p);
    k.srv->projects.push_back(p);
    ERRCODE rc = save(k.srv);
    if (rc != 0) {
        k.srv->projects.pop_back();
        return result_only(k, rc);
    }
    reply(k, 0, OVI_SID_XPROJECTID, &p.xProjectId);
}

void CsProjectUpdate(Call &k)
{
    U32 mode = 0;
    OVIAPI_Project p;
    memset(&p, 0, sizeof p);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_PROJECT, &p)) return result_only(k, OVI_E_BADARG);
    OVIAPI_Project *old = find(k.srv, p.xProjectId);
    if (old == nullptr) return result_only(k, kNoProject);
    if (!same(old->xOwnerId, OVIAPI_xItemId{k.c->user, k.srv->node})) return result_only(k, OVI_E_NOTALLOWED);
    OVIAPI_Project before = *old;
    p.xOwnerId = before.xOwnerId;   /* the owner stays */
    clean_name(p);
    *old = p;
    ERRCODE rc = save(k.srv);
    if (rc != 0) *find(k.srv, p.xProjectId) = before;
    result_only(k, rc);
}

void CsProjectDelete(Call &k)
{
    U32 mode = 0;
    OVIAPI_xProjectId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XPROJECTID, &id)) return result_only(k, OVI_E_BADARG);
    OVIAPI_Project *p = find(k.srv, id);
    if (p == nullptr) return result_only(k, kNoProject);
    if (!same(p->xOwnerId, OVIAPI_xItemId{k.c->user, k.srv->node})) return result_only(k, OVI_E_NOTALLOWED);
    std::vector<OVIAPI_Project> before = k.srv->projects;
    k.srv->projects.erase(k.srv->projects.begin() + (p - k.srv->projects.data()));
    ERRCODE rc = save(k.srv);
    if (rc != 0) k.srv->projects = before;
    result_only(k, rc);
}

void CsProjectRead(Call &k)
{
    U32 mode = 0;
    OVIAPI_xProjectId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XPROJECTID, &id)) return result_only(k, OVI_E_BADARG);
    OVIAPI_Project *p = find(k.srv, id);
    if (p == nullptr) return result_only(k, kNoProject);
    OVIAPI_Project copy = *p;
    reply(k, 0, OVI_SID_PROJECT, &copy);
}

/* Projects after the given one, at most maximum (0: all); the client
** reads every part whatever the result. */
void CsProjectSelect(Call &k)
{
    U32 mode = 0, fa = 0, fb = 0, maximum = 0, zero = 0, set = 0;
    OVIAPI_xItemId owner = {0, 0};
    OVIAPI_xProjectId after, last;
    memset(&after, 0, sizeof after);
    memset(&last, 0, sizeof last);
    U8 more = 0;
    if (!decode(k, OVI_SID_MODE, &mode, 289u, &fa, 289u, &fb, OVI_SID_XITEMID, &owner, OVI_SID_XPROJECTID, &after,
                kLong, &maximum))
        return reply(k, OVI_E_BADARG, OVI_SID_SETID, &zero, kLong, &zero, kByte, &more, OVI_SID_XPROJECTID, &last);
    CsRequestSet s;
    s.id = k.srv->nextRequestSet++;
    std::vector<const OVIAPI_Project *> all;
    for (const OVIAPI_Project &p : k.srv->projects) all.push_back(&p);
    std::sort(all.begin(), all.end(), [](const OVIAPI_Project *a, const OVIAPI_Project *b) {
        return a->xProjectId.ProjectId < b->xProjectId.ProjectId;
    });
    for (const OVIAPI_Project *p : all) {
        if (p->xProjectId.ProjectId <= after.ProjectId) continue;
        if (fa == 1 && !same(p->xOwnerId, owner)) continue;
        if (maximum != 0 && s.ids.size() == maximum) {
            more = 1;
            break;
        }
        s.ids.push_back(p->xProjectId.ProjectId);
        last = p->xProjectId;
    }
    U32 count = (U32)s.ids.size();
    set = s.id;
    k.c->projectSets.push_back(std::move(s));
    reply(k, 0, OVI_SID_SETID, &set, kLong, &count, kByte, &more, OVI_SID_XPROJECTID, &last);
}

/* The count and the end flag come before the records. */
void CsProjectEnum(Call &k)
{
    U32 maximum = 0;
    CsRequestSet *s = enum_request(k, k.c->projectSets, maximum);
    if (s == nullptr) return;
    std::vector<OVIAPI_Project> page;
    while (s->pos < s->ids.size() && (maximum == 0 || page.size() < maximum)) {
        OVIAPI_xProjectId id = {s->ids[s->pos++], k.srv->node};
        if (const OVIAPI_Project *p = find(k.srv, id)) page.push_back(*p);
    }
    ReplyBuilder b;
    U32 n = (U32)page.size();
    U8 end = s->pos >= s->ids.size() ? 1 : 0;
    b.Add(kLong, &n, sizeof n);
    b.Add(kByte, &end, sizeof end);
    for (const OVIAPI_Project &p : page) b.Add(OVI_SID_PROJECT, &p, sizeof p);
    b.Send(k, 0);
}

/* The task's project set through the store, which checks the task's rights. */
void CsTaskLinkToProject(Call &k)
{
    U32 mode = 0;
    OVIAPI_xTaskId tid;
    OVIAPI_xProjectId pid;
    memset(&tid, 0, sizeof tid);
    memset(&pid, 0, sizeof pid);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &tid, OVI_SID_XPROJECTID, &pid))
        return result_only(k, OVI_E_BADARG);
    if ((pid.ProjectId != 0 || pid.NodeId != 0) && find(k.srv, pid) == nullptr) return result_only(k, kNoProject);
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    ERRCODE rc = CsMayChangeTask(k, tid);
    if (rc == 0) rc = TaskGetById(session(k), 0, &tid, &task);
    if (rc != 0) return result_only(k, rc);
    task.xProjectId = pid;
    result_only(k, TaskUpdate(CsTaskOwnerSession(k, tid), 0, &task));
}

void CsTaskLinkToEvent(Call &k)
{
    U32 mode = 0;
    OVIAPI_xTaskId tid;
    OVIAPI_xEvInstAttId att;
    memset(&tid, 0, sizeof tid);
    memset(&att, 0, sizeof att);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &tid, OVI_SID_XEVINSTATTID, &att))
        return result_only(k, OVI_E_BADARG);
    ERRCODE rc = CsMayChangeTask(k, tid);
    if (rc != 0) return result_only(k, rc);
    result_only(k, TaskLinkToEvent(CsTaskOwnerSession(k, tid), mode, tid, att));
}

void CsTimeStampNow(Call &k)
{
    U32 mode = 0, now = 0;
    if (!decode(k, OVI_SID_MODE, &mode)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = LST_TimeStampGetCurrent(session(k), 0, &now);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, 273u, &now);
}

namespace {

/* A task read, changed by fn and rewritten through the store's twins,
** which check the user's rights on it. */
template <typename F>
ERRCODE change_task(Call &k, const OVIAPI_xTaskId &id, F fn)
{
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    ERRCODE rc = CsMayChangeTask(k, id);
    if (rc == 0) rc = TaskGetById(session(k), 0, &id, &task);
    if (rc != 0) return rc;
    if ((rc = fn(task)) != 0) return rc;
    return TaskUpdate(CsTaskOwnerSession(k, id), 0, &task);
}

}  // namespace

void CsTaskStatus(Call &k)
{
    U32 mode = 0, status = 0;
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id, kLong, &status)) return result_only(k, OVI_E_BADARG);
    result_only(k, change_task(k, id, [&](OVIAPI_Task &t) -> ERRCODE {
                    t.OwnerStatus = status;
                    return 0;
                }));
}

/* A sub-task of another task of the same owner, or (407) none's. */
void CsTaskAttachTo(Call &k)
{
    U32 mode = 0;
    OVIAPI_xTaskId id, parent;
    memset(&id, 0, sizeof id);
    memset(&parent, 0, sizeof parent);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id, OVI_SID_XTASKID, &parent))
        return result_only(k, OVI_E_BADARG);
    if (parent.TaskId == id.TaskId && parent.NodeId == id.NodeId) return result_only(k, OVI_E_BADARG);
    OVIAPI_Task p;
    memset(&p, 0, sizeof p);
    ERRCODE rc = TaskGetById(session(k), 0, &parent, &p);
    if (rc != 0) return result_only(k, rc);
    result_only(k, change_task(k, id, [&](OVIAPI_Task &t) -> ERRCODE {
                    t.xParentTaskId = parent;
                    return 0;
                }));
}

void CsTaskDetach(Call &k)
{
    U32 mode = 0;
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id)) return result_only(k, OVI_E_BADARG);
    result_only(k, change_task(k, id, [&](OVIAPI_Task &t) -> ERRCODE {
                    memset(&t.xParentTaskId, 0, sizeof t.xParentTaskId);
                    return 0;
                }));
}

/* A new task of the user with the fields of one it can read; the copy has
** no comment or attached file of its own yet. */
void CsTaskCopy(Call &k)
{
    U32 mode = 0;
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id)) return result_only(k, OVI_E_BADARG);
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    ERRCODE rc = TaskGetById(session(k), 0, &id, &task);
    if (rc != 0) return result_only(k, rc);
    task.Comment = 0;
    memset(&task.AttachedFile, 0, sizeof task.AttachedFile);
    OVIAPI_xTaskId copy;
    memset(&copy, 0, sizeof copy);
    if ((rc = TaskCreate(session(k), 0, &task, &copy)) != 0) return result_only(k, rc);
    reply(k, 0, OVI_SID_XTASKID, &copy);
}

namespace {

/* 405 leaves the task with its owner and names the delegatee; 408 hands
** the task over, the old owner staying its delegator. The other user is
** one of this node's. */
void pass_task(Call &k, bool handOver)
{
    U32 mode = 0;
    OVIAPI_xTaskId id;
    OVIAPI_xItemId to = {0, 0};
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id, OVI_SID_XITEMID, &to)) return result_only(k, OVI_E_BADARG);
    if (to.NodeId != k.srv->node || CsFindUser(k.srv, to.ItemId) == nullptr) return result_only(k, OVI_E_NOITEM);
    /* the ordinary update keeps these fields: the record is rewritten whole */
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    ERRCODE rc = CsMayChangeTask(k, id);
    if (rc == 0) rc = TaskGetById(session(k), 0, &id, &t);
    if (rc != 0) return result_only(k, rc);
    if (t.xOwnerId.ItemId == to.ItemId && t.xOwnerId.NodeId == to.NodeId) return result_only(k, OVI_E_BADARG);
    t.xDelegatorId = t.xOwnerId;
    t.xDelegateeId = to;
    t.DelegateeTaskNodeId = to.NodeId;
    if (handOver) t.xOwnerId = to;
    result_only(k, LST_TaskAddOrUpdate(session(k), LST_MODE_REPLACE, &t));
}

}  // namespace

void CsTaskDelegate(Call &k) { pass_task(k, false); }

void CsTaskAssign(Call &k) { pass_task(k, true); }

/* The task's type: 0 a plain task, 1 one passed to another user, 2 a
** sub-task (of a plain task). */
void CsTaskType(Call &k)
{
    U32 mode = 0;
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id)) return result_only(k, OVI_E_BADARG);
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    ERRCODE rc = TaskGetById(session(k), 0, &id, &t);
    if (rc != 0) return result_only(k, rc);
    U16 type = t.xDelegateeId.ItemId != 0 ? 1 : t.xParentTaskId.TaskId != 0 ? 2 : 0;
    reply(k, 0, kShort, &type);
}

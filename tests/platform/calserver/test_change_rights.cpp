/* Every request that changes or deletes an event or a task of another
** user, in each mode and flag it carries: refused without a designate
** right (the entry left as it was), accepted with it; the modes a client
** has no business sending are refused even with the right. */
#include "csfixture.h"

#include "apievent.h"
#include "apiinst.h"
#include "apirights.h"
#include "apitask.h"
#include "lstevwrite.h"
#include "ovicmp.h"

#include <functional>

namespace change_rights_tests {

const OVIAPI_xItemId kAlice = {300, 12}, kBob = {301, 12}, kRoom = {400, 12}, kNobody = {0, 0};

/* What alice owns for one row. */
struct Owned {
    OVIAPI_xEvendId event;
    OVIAPI_xInstanceId instance;
    OVIAPI_xTaskId task, other;   /* other: a second task of hers */
    OVIAPI_xProjectId project;
    /* the records as alice reads them: bob, who may not see them, builds
    ** his changes on these */
    OVIAPI_Event ev;
    OVIAPI_EventInstance inst;
    OVIAPI_EventAttendance room;
};

std::string Id(const OVIAPI_xItemId &i) { return std::to_string(i.ItemId) + "@" + std::to_string(i.NodeId); }
std::string Id(const OVIAPI_xTaskId &t) { return std::to_string(t.TaskId) + "@" + std::to_string(t.NodeId); }

/* What a change could touch of alice's entries, read by alice, as text. */
std::string Snapshot(BaseAccess *alice, const Owned &o)
{
    std::string s;
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof ev);
    HLIST inst = nullptr, att = nullptr;
    ERRCODE rc = EventGetById(alice, &o.event, &ev, &inst, &att);
    s += "event " + std::to_string(rc);
    if (rc == 0) {
        s += " " + std::string(ev.EventTitle) + " owner " + Id(ev.xOwner) + " level " + std::to_string(ev.Security);
        OVIAPI_xInstanceId iid;
        OVIAPI_EventInstance i;
        for (ERRCODE lr = MV_ListGetFirst(inst, &iid, &i); lr == 0; lr = MV_ListGetNext(inst, &iid, &i))
            s += "; instance " + std::to_string(i.xEvInstId.InstId) + " at " + std::to_string(i.StartTime) + "+" +
                 std::to_string(i.Duration) + " with " + std::to_string(i.AttendeesCount);
        OVIAPI_xEvInstAttId aid;
        OVIAPI_EventAttendance a;
        for (ERRCODE lr = MV_ListGetFirst(att, &aid, &a); lr == 0; lr = MV_ListGetNext(att, &aid, &a))
            s += "; attendee " + Id(a.xEvInstAttId.xItemId) + " of " + std::to_string(a.xEvInstAttId.xEvInstId.InstId) +
                 " at " + std::to_string(a.StartTime) + "+" + std::to_string(a.Duration) + " confirmed " +
                 std::to_string(a.Confirmed) + " reminder " + std::to_string(a.Reminder.ReminderLen);
    }
    MV_ListDestroy(&inst);
    MV_ListDestroy(&att);
    for (const OVIAPI_xTaskId &id : {o.task, o.other}) {
        OVIAPI_Task t;
        memset(&t, 0, sizeof t);
        rc = TaskGetById(alice, 0, &id, &t);
        s += "; task " + std::to_string(rc);
        if (rc == 0)
            s += " " + std::string(t.Description) + " owner " + Id(t.xOwnerId) + " delegatee " + Id(t.xDelegateeId) +
                 " status " + std::to_string(t.OwnerStatus) + " parent " + Id(t.xParentTaskId) + " project " +
                 std::to_string(t.xProjectId.ProjectId) + " attendance " + Id(t.xEvInstAttId.xItemId) + " of " +
                 std::to_string(t.xEvInstAttId.xEvInstId.InstId);
        U32 size = 0;
        s += " comment " + std::to_string(TaskCommentSizeGet(alice, 0, &id, &size)) + "/" + std::to_string(size);
        size = 0;
        s += " file " + std::to_string(TaskAttachSizeGet(alice, 0, &id, &size)) + "/" + std::to_string(size);
    }
    U32 size = 0;
    s += "; instance comment " + std::to_string(EvInstCommentSizeGet(alice, 0, &o.instance, &size)) + "/" +
         std::to_string(size);
    size = 0;
    s += " file " + std::to_string(EvInstAttachSizeGet(alice, 0, &o.instance, &size)) + "/" + std::to_string(size);
    return s;
}

typedef std::function<ERRCODE(BaseAccess *bob, const Owned &o, const std::string &file)> Change;

struct Row {
    const char *name;
    Change change;
    ERRCODE withRight;   /* the answer with the right: 0, or the refusal of a mode no client sends */
};

/* The store keeps no parent or project of a task: refused for the owner
** as well, and so for her designate. */
const ERRCODE kOwnersToo = OVI_E_NOTSUPPORTED;

OVIAPI_EventInstance Instance(BaseAccess *, const Owned &o) { return o.inst; }

OVIAPI_Task Task(BaseAccess *ba, const OVIAPI_xTaskId &id)
{
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    TaskGetById(ba, 0, &id, &t);
    return t;
}

OVIAPI_File File()
{
    OVIAPI_File f;
    memset(&f, 0, sizeof f);
    strcpy(f.FileName, "notes.txt");
    return f;
}

ERRCODE DeleteEvent(BaseAccess *bob, U32 mode, const Owned &o, U16 instance, OVIAPI_xItemId attendee)
{
    return EventDeleteById(bob, mode, &o.event, &instance, &attendee);
}

ERRCODE AddInstance(BaseAccess *bob, U32 mode, const Owned &o)
{
    OVIAPI_EventInstance inst = Instance(bob, o);
    inst.StartTime += 1440;
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    HLIST people = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListAddLast(people, &kAlice, nullptr);
    ERRCODE rc = EvInstAdd(bob, mode, o.event, inst, people, &id);
    MV_ListDestroy(&people);
    return rc;
}

const Row kRows[] = {
    {"EventDeleteWhole_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return DeleteEvent(b, 0, o, 0, kNobody); }, 0},
    {"EventDeleteInstance_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return DeleteEvent(b, 0, o, o.instance.InstId, kNobody); }, 0},
    {"EventDeleteAttendance_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return DeleteEvent(b, 0, o, o.instance.InstId, kRoom); }, 0},
    {"EventDeleteWhole_mode3", [](BaseAccess *b, const Owned &o, const std::string &) { return DeleteEvent(b, 3, o, 0, kNobody); }, OVI_E_BADARG},
    {"EventDeleteInstance_mode3", [](BaseAccess *b, const Owned &o, const std::string &) { return DeleteEvent(b, 3, o, o.instance.InstId, kNobody); }, OVI_E_BADARG},
    {"EventDeleteAttendance_mode3", [](BaseAccess *b, const Owned &o, const std::string &) { return DeleteEvent(b, 3, o, o.instance.InstId, kRoom); }, OVI_E_BADARG},
    {"EventDelete_mode1", [](BaseAccess *b, const Owned &o, const std::string &) { return DeleteEvent(b, 1, o, 0, kNobody); }, OVI_E_BADARG},
    {"EventWrite_mode0", [](BaseAccess *b, const Owned &o, const std::string &) {
         OVIAPI_Event ev = o.ev;
         strcpy(ev.EventTitle, "changed");
         return EventWrite(b, 0, &ev);
     }, 0},
    {"InstanceWrite_mode0", [](BaseAccess *b, const Owned &o, const std::string &) {
         OVIAPI_EventInstance inst = Instance(b, o);
         inst.Duration = 45;
         return EvInstWrite(b, 0, &inst);
     }, 0},
    {"InstanceAddOrUpdate_mode0", [](BaseAccess *b, const Owned &o, const std::string &) {
         OVIAPI_EventInstance inst = Instance(b, o);
         inst.Duration = 50;
         return InstanceAddOrUpdate(b, 0, &inst, 0);
     }, 0},
    {"AttendanceWrite_mode0", [](BaseAccess *b, const Owned &o, const std::string &) {
         // the room's reminder: its answer is no one's but the room's designate's
         OVIAPI_EventAttendance a = o.room;
         a.Reminder.ReminderType = 3;
         a.Reminder.ReminderLen += 15;
         return EvInstAttWrite(b, 0, &a);
     }, 0},
    {"AttendeeAdd_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return EvInstAttAdd(b, 0, &o.instance, &kBob); }, 0},
    {"AttendeeAdd_topBit", [](BaseAccess *b, const Owned &o, const std::string &) { return EvInstAttAdd(b, 0x80000000u, &o.instance, &kBob); }, 0},
    {"InstanceTimeChange_mode0", [](BaseAccess *b, const Owned &o, const std::string &) {
         return EvInstSimpleTimeChg(b, 0, &o.instance, Instance(b, o).StartTime + 60, 30);
     }, 0},
    {"InstanceCopyIntoItsEvent_mode1", [](BaseAccess *b, const Owned &o, const std::string &) {
         OVIAPI_xInstanceId id;
         return EvInstCreateCopy(b, 1, &id, &o.instance, Instance(b, o).StartTime + 1440);
     }, 0},
    {"InstanceCopyIntoItsEvent_topBit", [](BaseAccess *b, const Owned &o, const std::string &) {
         OVIAPI_xInstanceId id;
         return EvInstCreateCopy(b, 0x80000001u, &id, &o.instance, Instance(b, o).StartTime + 2880);
     }, 0},
    {"InstanceAdd_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return AddInstance(b, 0, o); }, 0},
    {"InstanceAdd_topBit", [](BaseAccess *b, const Owned &o, const std::string &) { return AddInstance(b, 0x80000000u, o); }, 0},
    {"InstanceCommentReplace_mode0", [](BaseAccess *b, const Owned &o, const std::string &) {
         U32 sid = 0;
         return EvInstCommentReplace(b, 0, &o.instance, "bob was here", &sid);
     }, 0},
    {"InstanceCommentRemove_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return EvInstCommentRemove(b, 0, &o.instance); }, 0},
    {"InstanceAttachReplace_mode0", [](BaseAccess *b, const Owned &o, const std::string &f) {
         OVIAPI_File d = File();
         U32 sid = 0;
         return EvInstAttachReplace(b, 0, &o.instance, &d, f.c_str(), &sid, nullptr);
     }, 0},
    {"InstanceAttachRemove_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return EvInstAttachRemove(b, 0, &o.instance); }, 0},

    {"TaskDelete_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return TaskDeleteById(b, 0, &o.task); }, 0},
    {"TaskDelete_mode3", [](BaseAccess *b, const Owned &o, const std::string &) { return TaskDeleteById(b, 3, &o.task); }, OVI_E_BADARG},
    {"TaskUpdate_mode0", [](BaseAccess *b, const Owned &o, const std::string &) {
         OVIAPI_Task t = Task(b, o.task);
         strcpy(t.Description, "changed");
         return TaskUpdate(b, 0, &t);
     }, 0},
    {"TaskStatus_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return TaskOwnerStatusChange(b, 0, &o.task, 3); }, 0},
    {"TaskAttachToParent_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return TaskAttach(b, 0, &o.task, &o.other); }, kOwnersToo},
    {"TaskDetach_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return TaskDetach(b, 0, &o.other); }, 0},
    {"TaskDelegate_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return TaskDelegate(b, 0, &o.task, &kBob); }, 0},
    {"TaskAssign_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return TaskAssign(b, 0, &o.task, &kBob); }, 0},
    {"TaskLinkToEvent_mode0", [](BaseAccess *b, const Owned &o, const std::string &) {
         OVIAPI_xEvInstAttId att = {o.instance, kAlice};
         return TaskLinkToEvent(b, 0, o.task, att);
     }, 0},
    {"TaskLinkToProject_mode0", [](BaseAccess *b, const Owned &o, const std::string &) { return TaskLinkToProject(b, 0, o.task, o.project); }, kOwnersToo},
    {"TaskCommentReplace_mode0", [](BaseAccess *b, const Owned &o, const std::string &) {
         U32 sid = 0;
         return TaskCommentReplace(b, 0, &o.task, "bob was here", &sid);
     }, 0},
    {"TaskCommentRemove_mode1", [](BaseAccess *b, const Owned &o, const std::string &) { return TaskCommentRemove(b, 0, &o.other); }, 0},
    {"TaskAttachReplace_mode0", [](BaseAccess *b, const Owned &o, const std::string &f) {
         OVIAPI_File d = File();
         U32 sid = 0;
         return TaskAttachReplace(b, 0, &o.task, &d, f.c_str(), &sid, nullptr);
     }, 0},
    {"TaskAttachRemove_mode1", [](BaseAccess *b, const Owned &o, const std::string &) { return TaskAttachRemove(b, 0, &o.other); }, 0},
};

class ServerChangeRights : public ServerFixture, public ::testing::WithParamInterface<Row> {
protected:
    BaseAccess *alice = nullptr, *bob = nullptr;
    std::string file;

    void SetUp() override
    {
        ServerFixture::SetUp();
        alice = OpenUnix();
        bob = OpenTcp();
        ASSERT_NE(nullptr, alice);
        ASSERT_NE(nullptr, bob);
        ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
        ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
        file = tmp.File("upload.txt");
        WriteText(file, "attached by bob\n");
    }
    void TearDown() override
    {
        CloseTcp(&bob);
        if (alice != nullptr) SchedBaseClose(&alice);
        ServerFixture::TearDown();
    }

    /* A normal event with alice and the room, a comment and a file on its
    ** instance; two tasks, the second with a comment and a file; a project. */
    void Make(Owned &o)
    {
        memset(&o, 0, sizeof o);
        ASSERT_EQ(0u, CreateMeeting(alice, {kAlice, kRoom}, 1440 * 400 + 600, 30, "Call", 0, &o.event, &o.instance));
        U32 sid = 0;
        ASSERT_EQ(0u, EvInstCommentReplace(alice, 0, &o.instance, "agenda", &sid));
        OVIAPI_File d = File();
        ASSERT_EQ(0u, EvInstAttachReplace(alice, 0, &o.instance, &d, file.c_str(), &sid, nullptr));
        OVIAPI_xEvInstAttId room = {o.instance, kRoom};
        ASSERT_EQ(0u, EvInstAttGetById(alice, &room, &o.ev, &o.inst, &o.room));
        for (OVIAPI_xTaskId *id : {&o.task, &o.other}) {
            OVIAPI_Task task;
            TaskSetNull(alice, &task);
            strcpy(task.Description, "alice's");
            ASSERT_EQ(0u, TaskCreate(alice, 0, &task, id));
        }
        ASSERT_EQ(0u, TaskCommentReplace(alice, 0, &o.other, "note", &sid));
        ASSERT_EQ(0u, TaskAttachReplace(alice, 0, &o.other, &d, file.c_str(), &sid, nullptr));
        OVIAPI_Project p;
        memset(&p, 0, sizeof p);
        p.xOwnerId = kAlice;
        strcpy(p.Name, "plan");
        ASSERT_EQ(0u, ProjectCreate(alice, 0, &p, &o.project));
    }
};

TEST_P(ServerChangeRights, RefusedWithoutTheRightAcceptedWithIt)
{
    const Row &row = GetParam();
    Owned o;
    Make(o);
    std::string before = Snapshot(alice, o);
    EXPECT_EQ(OVI_E_NOTALLOWED, row.change(bob, o, file)) << "without the right";
    EXPECT_EQ(before, Snapshot(alice, o)) << "changed without the right";

    /* alice makes bob her designate, free to change any of her entries */
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    r.Key.xGrantor = kAlice;
    r.Key.xGrantee = kBob;
    r.Key.Type = LST_SECTYPE_DESIGNATE;
    ASSERT_EQ(0u, SecurityCreate(alice, 0, &r));
    ASSERT_EQ(0u, WorkAsDesignate(bob, 0, &kAlice));
    EXPECT_EQ(row.withRight, row.change(bob, o, file)) << "with the right";
    if (row.withRight != 0) {
        EXPECT_EQ(before, Snapshot(alice, o)) << "changed though refused";
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, ServerChangeRights, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &i) { return std::string(i.param.name); });

}  // namespace change_rights_tests

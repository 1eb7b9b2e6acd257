/* Comment and attachment streams of instances and tasks end to end: the
** comments the same on line and off line, attached files kept by the
** server, and the data stream of a queued request. */
#include "csfixture.h"

#include "apievent.h"
#include "apiinst.h"
#include "apirequest.h"
#include "apirights.h"
#include "apitask.h"
#include "ovicmp.h"

#include <fcntl.h>

namespace streams_tests {

namespace {

/* An event of alice with one instance and the given comment. */
OVIAPI_xInstanceId Meeting(BaseAccess *ba, const char *comment)
{
    HLIST people = nullptr, times = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_xItemId bob = {301, 12};
    MV_ListAddLast(people, &bob, nullptr);
    OVIAPI_TimeAndMisc t = {1440 * 300, 60, 0};
    MV_ListAddLast(times, &t, nullptr);
    OVIAPI_Event ev;
    EventSetNull(ba, &ev);
    strcpy(ev.EventTitle, "Plan");
    OVIAPI_xEvendId eid;
    memset(&eid, 0, sizeof eid);
    EXPECT_EQ(0u, EventCreate(ba, 0, 0, &ev, people, times, comment, nullptr, &eid, nullptr));
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);
    HLIST inst = nullptr;
    OVIAPI_xInstanceId iid;
    memset(&iid, 0, sizeof iid);
    OVIAPI_EventInstance rec;
    if (EventGetById(ba, &eid, nullptr, &inst, nullptr) == 0 && inst != nullptr) {
        MV_ListGetFirst(inst, &iid, &rec);
        MV_ListDestroy(&inst);
    }
    return iid;
}

OVIAPI_xTaskId Task(BaseAccess *ba)
{
    OVIAPI_Task task;
    TaskSetNull(ba, &task);
    strcpy(task.Description, "Report");
    OVIAPI_xTaskId tid;
    memset(&tid, 0, sizeof tid);
    EXPECT_EQ(0u, TaskCreate(ba, 0, &task, &tid));
    return tid;
}

std::vector<std::string> Script(BaseAccess *ba)
{
    std::vector<std::string> out;
    auto note = [&](const std::string &what, ERRCODE rc) { out.push_back(what + " " + std::to_string(rc)); };
    char buf[256];
    U32 len = 0;
    OVIAPI_xInstanceId iid = Meeting(ba, "bring slides");
    ERRCODE rc = EvInstCommentSizeGet(ba, 0, &iid, &len);
    note("instance comment size " + std::to_string(len), rc);
    memset(buf, 0, sizeof buf);
    len = 0;
    rc = EvInstCommentGet(ba, 0, &iid, buf, sizeof buf, &len, nullptr);
    note("instance comment " + std::string(buf, strnlen(buf, len)) + " " + std::to_string(len), rc);
    U32 sid = 0;
    note("instance comment replace", EvInstCommentReplace(ba, 0, &iid, "room moved", &sid));
    memset(buf, 0, sizeof buf);
    rc = EvInstCommentGet(ba, 0, &iid, buf, sizeof buf, &len, nullptr);
    note("instance comment " + std::string(buf, strnlen(buf, len)), rc);
    note("instance comment remove", EvInstCommentRemove(ba, 0, &iid));
    len = 99;
    rc = EvInstCommentSizeGet(ba, 0, &iid, &len);
    note("instance comment size " + std::to_string(rc == 0 ? len : 99), rc);

    OVIAPI_xTaskId tid = Task(ba);
    note("task comment replace", TaskCommentReplace(ba, 0, &tid, "draft first", &sid));
    rc = TaskCommentSizeGet(ba, 0, &tid, &len);
    note("task comment size " + std::to_string(len), rc);
    memset(buf, 0, sizeof buf);
    rc = TaskCommentGet(ba, 0, &tid, buf, sizeof buf, &len, nullptr);
    note("task comment " + std::string(buf, strnlen(buf, len)), rc);
    char small[4];
    note("task comment small buffer", TaskCommentGet(ba, 0, &tid, small, sizeof small, &len, nullptr));
    note("task comment remove", TaskCommentRemove(ba, 0, &tid));
    len = 99;
    rc = TaskCommentSizeGet(ba, 0, &tid, &len);
    note("task comment size " + std::to_string(rc == 0 ? len : 99), rc);
    return out;
}

}  // namespace

TEST_F(ServerFixture, CommentsOnLineAndOffLineGiveTheSameResults)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    std::vector<std::string> online = Script(ba);
    SchedBaseClose(&ba);
    BaseAccess *lst = OpenStoreCopy("copy");
    ASSERT_NE(nullptr, lst);
    std::vector<std::string> offline = Script(lst);
    DisconnectFromLst(&lst);
    EXPECT_EQ(offline, online);
    ASSERT_GE(online.size(), 6u);
    EXPECT_EQ("instance comment size 13 0", online[0]);
    EXPECT_EQ("instance comment bring slides 13 0", online[1]);
    EXPECT_EQ("instance comment room moved 0", online[3]);
    EXPECT_EQ("task comment draft first 0", online[8]);
    EXPECT_EQ("task comment small buffer " + std::to_string(API_E_BUFSMALL), online[9]);
}

TEST_F(ServerFixture, AttachedFilesKeptByTheServer)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    std::string src = tmp.File("report.bin"), got = tmp.File("got.bin");
    std::string bytes(70000, '\0');
    for (size_t i = 0; i < bytes.size(); i++) bytes[i] = (char)(i * 7 + 3);
    WriteText(src, bytes);
    OVIAPI_File desc;
    memset(&desc, 0, sizeof desc);
    strcpy(desc.FileName, "../../etc/report.bin");   /* a name only: never a path of the server */
    desc.FileType = 3;

    OVIAPI_xTaskId tid = Task(ba);
    U32 size = 99, sid = 0;
    EXPECT_EQ(0u, TaskAttachSizeGet(ba, 0, &tid, &size));
    EXPECT_EQ(0u, size);
    ASSERT_EQ(0u, TaskAttachReplace(ba, 0, &tid, &desc, src.c_str(), &sid, nullptr));
    EXPECT_NE(0u, sid);
    EXPECT_EQ(0u, TaskAttachSizeGet(ba, 0, &tid, &size));
    EXPECT_EQ(bytes.size(), size);
    OVIAPI_File back;
    memset(&back, 0, sizeof back);
    size = 0;
    ASSERT_EQ(0u, TaskAttachGet(ba, 0, &tid, &back, &size, got.c_str(), O_WRONLY | O_CREAT | O_TRUNC, nullptr, nullptr));
    EXPECT_EQ(bytes.size(), size);
    EXPECT_STREQ("../../etc/report.bin", back.FileName);
    EXPECT_EQ(3, back.FileType);
    EXPECT_EQ(sid, back.hFileAccess);
    EXPECT_EQ(bytes, ReadText(got));
    EXPECT_TRUE(std::filesystem::exists(node + "/attach/t12-" + std::to_string(tid.TaskId) + ".dat"));
    EXPECT_EQ(0u, TaskAttachRemove(ba, 0, &tid));
    EXPECT_EQ(0u, TaskAttachSizeGet(ba, 0, &tid, &size));
    EXPECT_EQ(0u, size);

    OVIAPI_xInstanceId iid = Meeting(ba, nullptr);
    WriteText(src, "agenda");
    ASSERT_EQ(0u, EvInstAttachReplace(ba, 0, &iid, &desc, src.c_str(), &sid, nullptr));
    EXPECT_EQ(0u, EvInstAttachSizeGet(ba, 0, &iid, &size));
    EXPECT_EQ(6u, size);
    ASSERT_EQ(0u, EvInstAttachGet(ba, 0, &iid, &back, &size, got.c_str(), O_WRONLY | O_CREAT | O_TRUNC, nullptr,
                                  nullptr));
    EXPECT_EQ("agenda", ReadText(got));
    EXPECT_EQ(0u, EvInstAttachRemove(ba, 0, &iid));
    EXPECT_EQ(0u, EvInstAttachSizeGet(ba, 0, &iid, &size));
    EXPECT_EQ(0u, size);

    /* no file for a record that does not exist */
    OVIAPI_xTaskId none = {999, 12};
    EXPECT_NE(0u, TaskAttachSizeGet(ba, 0, &none, &size));
    EXPECT_NE(0u, TaskAttachReplace(ba, 0, &none, &desc, src.c_str(), &sid, nullptr));
    EXPECT_NE(0u, TaskAttachGet(ba, 0, &none, &back, &size, got.c_str(), O_WRONLY | O_CREAT | O_TRUNC, nullptr,
                                nullptr));
    /* and the session goes on */
    EXPECT_EQ(0u, TaskAttachSizeGet(ba, 0, &tid, &size));
    CloseTcp(&ba);
}

TEST_F(ServerFixture, RequestStreamsAreEmpty)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    OVIAPI_Request r;
    memset(&r, 0, sizeof r);
    r.Code = 5;
    U32 id = 0, size = 99;
    ASSERT_EQ(0u, RequestCreate(ba, 0, &r, &id));
    char buf[8];
    EXPECT_EQ(0u, StreamByRequestIdGet(ba, 0, id, buf, sizeof buf, &size));
    EXPECT_EQ(0u, size);
    EXPECT_EQ(OVI_E_NOREQUEST, StreamByRequestIdGet(ba, 0, id + 1, buf, sizeof buf, &size));
    SchedBaseClose(&ba);
}

}  // namespace streams_tests

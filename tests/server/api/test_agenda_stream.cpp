/* Streams of tasks, instances and requests: read and written in blocks,
** longer than the caller's buffer, cut short by the server; files sent
** with creations and replacements. */
#include "apipeer.h"
#include "file_text.h"
#include "apiagenda.h"

#include <fcntl.h>

#include <fstream>
#include <functional>

namespace agenda_stream_tests {

namespace {

const OVIAPI_xTaskId kTask = {77, 12};
const OVIAPI_xInstanceId kInst = {{0x1234, 12}, 2};

using apitest::FileText;

void Spit(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

OVIAPI_File Description(const char *name)
{
    OVIAPI_File f;
    memset(&f, 0, sizeof f);
    f.FileType = 3;
    strcpy(f.FileName, name);
    return f;
}

std::vector<U32> gProgress;
U32 Record(BaseAccess *, U32 message, U32 total, U32 done)
{
    gProgress.push_back(message);
    gProgress.push_back(total);
    gProgress.push_back(done);
    return 0;
}

}  // namespace

TEST(ApiAgendaStream, AttachmentReadInBlocksOfTheIoArea)
{
    TempDir dir;
    PeerSession s;
    s.ba->FileIoAreaSize = 4;   /* 10 bytes arrive in blocks of 4, 4, 2 */
    OVIAPI_File desc = Description("notes.txt");
    s.peer.Reply(Be32(0) + Packed(287, &desc) + Be32(10) + Raw("0123456789"));
    OVIAPI_File got;
    U32 size = 0;
    int sysErr = 0;
    gProgress.clear();
    std::string path = dir.File("out");
    ASSERT_EQ(0u, TaskAttachGet(s.ba, 0, &kTask, &got, &size, path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, &sysErr,
                                Record));
    EXPECT_EQ(10u, size);
    EXPECT_STREQ("notes.txt", got.FileName);
    EXPECT_EQ("0123456789", FileText(path));
    const std::vector<U32> expected = {1, 10, 0, 3, 10, 4, 3, 10, 8, 3, 10, 10, 2, 0, 0};
    EXPECT_EQ(expected, gProgress);
    EXPECT_EQ(403u, s.Last().code);
    EXPECT_EQ(Hex("00000000 0000004D 000C"), s.Last().data);
}

TEST(ApiAgendaStream, AttachmentEdgeCases)
{
    TempDir dir;
    std::string path = dir.File("out");
    {
        PeerSession s;   /* a null path: nothing at all */
        EXPECT_EQ(0u, EvInstAttachGet(s.ba, 0, &kInst, nullptr, nullptr, nullptr, O_WRONLY, nullptr, Record));
        EXPECT_TRUE(s.peer.Requests().empty());
    }
    {
        PeerSession s;   /* an I/O area of 64 KiB is refused after the file was opened and closed */
        s.ba->FileIoAreaSize = 65536;
        gProgress.clear();
        EXPECT_EQ(79478u, EvInstAttachGet(s.ba, 0, &kInst, nullptr, nullptr, path.c_str(), O_CREAT | O_WRONLY, nullptr,
                                          Record));
        EXPECT_TRUE(s.peer.Requests().empty());
        EXPECT_EQ((std::vector<U32>{2, 0, 0}), gProgress);
    }
    {
        PeerSession s;   /* an empty attachment: start, end, nothing written */
        OVIAPI_File desc = Description("empty");
        s.peer.Reply(Be32(0) + Packed(287, &desc) + Be32(0));
        gProgress.clear();
        EXPECT_EQ(0u, EvInstAttachGet(s.ba, 0, &kInst, nullptr, nullptr, path.c_str(), O_CREAT | O_WRONLY | O_TRUNC,
                                      nullptr, Record));
        EXPECT_EQ((std::vector<U32>{1, 0, 0, 2, 0, 0}), gProgress);
        EXPECT_EQ("", FileText(path));
        EXPECT_EQ(283u, s.Last().code);
    }
    {
        PeerSession s;   /* a stream cut short by the server is a failure, the next call still works */
        s.ba->FileIoAreaSize = 4;
        OVIAPI_File desc = Description("cut");
        s.peer.Reply(Be32(0) + Packed(287, &desc) + Be32(10) + Raw("012345"));
        s.peer.Reply(Hex("00000000 00000007"));
        EXPECT_NE(0u, TaskAttachGet(s.ba, 0, &kTask, nullptr, nullptr, path.c_str(), O_CREAT | O_WRONLY | O_TRUNC,
                                    nullptr, nullptr));
        U32 size = 0;
        EXPECT_EQ(0u, TaskAttachSizeGet(s.ba, 0, &kTask, &size));
        EXPECT_EQ(7u, size);
    }
    {
        PeerSession s;   /* a refusal that ends after the result is returned, nothing read past it */
        s.peer.ReplyResult(78429);
        U32 size = 99;
        EXPECT_EQ(78429u, TaskAttachGet(s.ba, 0, &kTask, nullptr, &size, path.c_str(), O_CREAT | O_WRONLY | O_TRUNC,
                                        nullptr, nullptr));
        EXPECT_EQ(99u, size);
    }
}

TEST(ApiAgendaStream, CommentLongerThanTheBufferLeavesTheConnectionUsable)
{
    struct Case {
        const char *name;
        std::function<ERRCODE(BaseAccess *, char *, U32, U32 *)> call;
        U32 code;
    };
    const Case cases[] = {
        {"task comment",
         [](BaseAccess *b, char *buf, U32 n, U32 *len) { return TaskCommentGet(b, 0, &kTask, buf, n, len, nullptr); },
         401},
        {"instance comment",
         [](BaseAccess *b, char *buf, U32 n, U32 *len) { return EvInstCommentGet(b, 0, &kInst, buf, n, len, nullptr); },
         280},
    };
    for (const Case &c : cases) {
        PeerSession s;
        s.peer.Reply(Be32(0) + Be32(6) + Raw(std::string("hello", 6)));
        s.peer.Reply(Be32(0) + Be32(6) + Raw(std::string("hello", 6)));
        s.peer.Reply(Be32(0) + Be32(0));
        char buf[8];
        U32 len = 99;
        EXPECT_EQ(79400u, c.call(s.ba, buf, 5, &len)) << c.name;
        EXPECT_EQ(99u, len) << c.name;
        EXPECT_EQ(0u, c.call(s.ba, buf, 6, &len)) << c.name;
        EXPECT_EQ(6u, len) << c.name;
        EXPECT_STREQ("hello", buf) << c.name;
        len = 99;
        EXPECT_EQ(0u, c.call(s.ba, buf, 6, &len)) << c.name;   /* an empty comment leaves the length */
        EXPECT_EQ(99u, len) << c.name;
        EXPECT_EQ(c.code, s.Last().code) << c.name;
    }
}

TEST(ApiAgendaStream, RequestStreamIsDrainedWhenTooLong)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(10) + Raw("abcdefghij"));
    s.peer.Reply(Be32(0) + Be32(3) + Raw("xyz"));
    char buf[4] = {0};
    U32 size = 0;
    EXPECT_EQ(79400u, StreamByRequestIdGet(s.ba, 0, 9, buf, 4, &size));
    EXPECT_EQ(10u, size);
    EXPECT_EQ(0, memcmp(buf, "ij", 2));   /* the last piece */
    EXPECT_EQ(0u, StreamByRequestIdGet(s.ba, 0, 10, buf, 4, &size));
    EXPECT_EQ(3u, size);
    EXPECT_EQ(0, memcmp(buf, "xyz", 3));
    EXPECT_EQ(Hex("00000000 0000000A"), s.Last().data);
}

TEST(ApiAgendaStream, FilesSentWithTheirAnnouncedSize)
{
    TempDir dir;
    std::string file = dir.File("att");
    Spit(file, "ABCDEFGHIJ");
    PeerSession s;
    s.ba->FileIoAreaSize = 4;   /* the file leaves in chunks of 4 */
    OVIAPI_File desc = Description("att");
    s.peer.Reply(Hex("00000000 00000021"));
    U32 streamId = 0;
    ASSERT_EQ(0u, TaskAttachReplace(s.ba, 0, &kTask, &desc, file.c_str(), &streamId, nullptr));
    EXPECT_EQ(0x21u, streamId);
    EXPECT_EQ(404u, s.Last().code);
    EXPECT_EQ(Hex("00000000 0000004D 000C") + Packed(287, &desc) + Be32(10) + Raw("ABCDEFGHIJ"), s.Last().data);
    s.peer.Reply(Hex("00000000 00000022"));
    ASSERT_EQ(0u, EvInstAttachReplace(s.ba, 0, &kInst, &desc, file.c_str(), &streamId, nullptr));
    EXPECT_EQ(284u, s.Last().code);
    EXPECT_EQ(Hex("00000000 00001234 000C 0002") + Packed(287, &desc) + Be32(10) + Raw("ABCDEFGHIJ"), s.Last().data);
}

TEST(ApiAgendaStream, AttachmentWhoseSizeCannotBeReadIsNotSent)
{
    TempDir dir;
    struct Case {
        const char *name;
        std::string path;
        ERRCODE rc;
    };
    /* a proc file opens but cannot seek to its end */
    const Case cases[] = {{"missing file", dir.File("none"), 79376}, {"size unreadable", "/proc/self/status", 79875}};
    for (const Case &c : cases) {
        PeerSession s;
        s.peer.ReplyResult(0);
        EXPECT_EQ(c.rc, TaskAttachReplace(s.ba, 0, &kTask, nullptr, c.path.c_str(), nullptr, nullptr)) << c.name;
        EXPECT_EQ(c.rc, EvInstAttachReplace(s.ba, 0, &kInst, nullptr, c.path.c_str(), nullptr, nullptr)) << c.name;
        EXPECT_TRUE(s.peer.Requests().empty()) << c.name;
    }
}

TEST(ApiAgendaStream, EventCreateWritesEveryPartInOrder)
{
    TempDir dir;
    std::string file = dir.File("agenda");
    Spit(file, "XYZ");
    PeerSession s;
    s.ba->FileIoAreaSize = 2;
    OVIAPI_Event ev;
    EventSetNull(s.ba, &ev);
    strcpy(ev.EventTitle, "Review");
    HLIST people = nullptr, times = nullptr;
    MV_ListCreate(&people, 4, 0, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListCreate(&times, 12, 0, MV_LIST_PLAIN, nullptr, nullptr);
    OVIAPI_xItemId ann = {5, 12};
    MV_ListAddLast(people, &ann, nullptr);
    OVIAPI_TimeAndMisc t1 = {100, 30, 0}, t2 = {200, 30, 1};
    MV_ListAddLast(times, &t1, nullptr);
    MV_ListAddLast(times, &t2, nullptr);
    s.peer.Reply(Hex("00000000 00000099 000C"));
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof id);
    ASSERT_EQ(0u, EventCreate(s.ba, 0, 0, &ev, people, times, "hello", file.c_str(), &id, nullptr));
    EXPECT_EQ(0x99u, id.EventId);
    EXPECT_EQ(265u, s.Last().code);
    Bytes expected = Hex("00000000 0000") + Packed(269, &ev) + Hex("00000001 0005 000C 0002") +
                     Hex("00000064 0000001E 00000000 000000C8 0000001E 00000001") + Be32(6) +
                     Raw(std::string("hello", 6)) + Be32(3) + Raw("XYZ");
    EXPECT_EQ(HexOf(expected), HexOf(s.Last().data));
    /* an empty time list is refused before anything is sent */
    HLIST none = nullptr;
    MV_ListCreate(&none, 12, 0, MV_LIST_PLAIN, nullptr, nullptr);
    EXPECT_EQ(79475u, EventCreate(s.ba, 0, 0, &ev, nullptr, none, nullptr, nullptr, &id, nullptr));
    EXPECT_EQ(79476u, EventCreate(s.ba, 0, 0, &ev, nullptr, nullptr, nullptr, nullptr, &id, nullptr));
    EXPECT_EQ(1u, s.peer.Requests().size());
    MV_ListDestroy(&none);
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);
}

}  // namespace agenda_stream_tests

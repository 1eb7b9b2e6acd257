#include "csfixture.h"

#include "morvane/errlog.h"

#include "apievent.h"
#include "ovicmp.h"

#include <arpa/inet.h>
#include <stdio.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

/* cheap password hashes keep the tests fast */
static const int kQuietLog = (ErrLogSetDeviceFiles("/dev/null", "/dev/null"), CalServerSetHashCost(1, 8192), 0);

const char kSeed[] =
    "# demo node\n"
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\norganisation = Looking Glass\ntimezone = 3\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n"
    "[resource room]\nitem = 400\nname = Room 1\ncapacity = 12\n";

CsTempDir::CsTempDir()
{
    char tmpl[] = "/tmp/hvcsXXXXXX";
    path = mkdtemp(tmpl);
}

CsTempDir::~CsTempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

ERRCODE CreateMeeting(BaseAccess *owner, const std::vector<OVIAPI_xItemId> &attendees, U32 start, U32 duration,
                      const char *title, U32 level, OVIAPI_xEvendId *event, OVIAPI_xInstanceId *instance)
{
    HLIST people = nullptr, times = nullptr, made = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    TimeAndMiscListCreate(&times);
    for (const OVIAPI_xItemId &who : attendees) MV_ListAddLast(people, &who, nullptr);
    OVIAPI_TimeAndMisc t = {start, duration, 0};
    MV_ListAddLast(times, &t, nullptr);
    OVIAPI_Event ev;
    EventSetNull(owner, &ev);
    snprintf(ev.EventTitle, sizeof ev.EventTitle, "%s", title);
    ev.Security = level;
    ERRCODE rc = EventCreate(owner, 0, 0, &ev, people, times, nullptr, nullptr, event, nullptr);
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);
    if (rc == 0) rc = EventGetById(owner, event, nullptr, &made, nullptr);
    OVIAPI_EventInstance first;
    if (rc == 0) rc = MV_ListGetFirst(made, instance, &first);
    if (made) MV_ListDestroy(&made);
    return rc;
}

void WriteText(const std::string &path, const std::string &text)
{
    std::ofstream out(path);
    out << text;
}

std::string ReadText(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void ServerFixture::SetUp()
{
    (void)kQuietLog;
    node = tmp.File("node");
    sock = tmp.File("cal.sck");
    WriteText(tmp.File("seed.ini"), Seed());
    ASSERT_EQ(0u, CalServerInit(node.c_str(), tmp.File("seed.ini").c_str()));
    ASSERT_EQ(0u, CalServerOpen(&srv, node.c_str()));
    CalServerLimits limits;
    CalServerDefaultLimits(&limits);
    limits.failDelayMs = 1;
    limits.failDelayMaxMs = 4;
    AdjustLimits(limits);
    ASSERT_EQ(0u, CalServerSetLimits(srv, &limits));
    ASSERT_EQ(0u, CalServerListenTcp(srv, 0, &port));
    ASSERT_EQ(0u, CalServerListenUnix(srv, sock.c_str()));
    char host[256] = {0};
    gethostname(host, sizeof host - 1);
    ini = tmp.File("client.ini");
    WriteText(ini, std::string("[cal]\nerrlog = false\nhost = ") + host + "\ntmp_dir = " + tmp.path +
                       "\nsocketfile = cal.sck\ntr_timeout = 5\n");
    loop = std::thread([this] { CalServerRun(srv); });
}

void ServerFixture::TearDown()
{
    if (srv != nullptr) CalServerStop(srv);
    if (loop.joinable()) loop.join();
    CalServerClose(&srv);
}

BaseAccess *ServerFixture::OpenUnix()
{
    BaseAccess *ba = nullptr;
    U16 n = 12;
    ERRCODE rc = SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &n, ini.c_str(), "cal", nullptr);
    EXPECT_EQ(0u, rc);
    return ba;
}

BaseAccess *ServerFixture::OpenTcp()
{
    TrnSockAddr a;
    memset(&a, 0, sizeof a);
    a.in.sin_family = AF_INET;
    a.in.sin_port = htons(port);
    a.in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    TrnDesc *d = nullptr;
    if (TrnDescCreate(&d, DESC_ISOCKET, &a, nullptr) != 0 || TrnDescConnect(d, &a) != 0) {
        ADD_FAILURE() << "no TCP connection";
        TrnDescDestroy(&d);
        return nullptr;
    }
    TrConfig c;
    memset(&c, 0, sizeof c);
    c.send_timeout = c.recv_timeout = 5;
    c.minblock = 1024;
    c.maxblock = 32768;
    c.defblock = c.blocksiz = 4096;
    TrHandle *trh = TR_NULL;
    EXPECT_EQ(0u, OpenTr(&trh, OviGetStruct, d, TRN_AF_INET, &c, TR_MODE_MASTER));
    BaseAccess *ba = nullptr;
    BaseAccessAlloc(&ba);
    ba->trh = trh;
    ba->FileIoAreaSize = 32767;
    ba->Flags = 1;
    U16 n = 12;
    EXPECT_EQ(0u, BaseOpen(ba, 0, &n));
    return ba;
}

void ServerFixture::CloseTcp(BaseAccess **ba)
{
    if (*ba == nullptr) return;
    TrHandle *trh = (*ba)->trh;
    TrnDesc *d = trh != TR_NULL ? trh->sfd : nullptr;
    if (trh != TR_NULL) CloseTr(&trh);
    TrnDescDestroy(&d);
    (*ba)->trh = nullptr;
    BaseAccessFree(ba);
}

ERRCODE ServerFixture::SignIn(BaseAccess *ba, U16 item, const char *password, U32 flags)
{
    OVIAPI_xItemId id = {item, 12};
    return SchedBaseOpenForItem(ba, &id, password, flags);
}

int ServerFixture::RawTcp()
{
    int s = socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in a;
    memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, (struct sockaddr *)&a, sizeof a) != 0) {
        close(s);
        return -1;
    }
    return s;
}

BaseAccess *ServerFixture::OpenStoreCopy(const char *name)
{
    std::string copy = tmp.File(name);
    EXPECT_EQ(0u, CalServerInit(copy.c_str(), tmp.File("seed.ini").c_str()));
    BaseAccess *lst = nullptr;
    EXPECT_EQ(0u, ConnectToLst(&lst, OVI_MODE_KEEPLOG, nullptr, nullptr, (copy + "/store.dat").c_str(),
                               (copy + "/store.ndx").c_str()));
    if (lst == nullptr) return nullptr;
    U16 n = 12;
    EXPECT_EQ(0u, BaseOpen(lst, 0, &n));
    EXPECT_EQ(0u, SignIn(lst, 300, "wonder"));
    return lst;
}

/* Failures reach the error log under the layer's log id with the
** operation's name and the failed step; state reports are not logged. */
#include "trntest.h"

#include "morvane/errlog.h"

#include <fstream>
#include <sstream>

static std::string sTransFile, sSocketFile;

static void Channels(const U32 **ids, const U32 **ons, const char *const **files, U32 *count)
{
    static U32 idv[2] = {278, 276};
    static U32 onv[2] = {1, 1};
    static const char *fv[2];
    fv[0] = sTransFile.c_str();
    fv[1] = sSocketFile.c_str();
    *ids = idv;
    *ons = onv;
    *files = fv;
    *count = 2;
}

static std::string Slurp(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class TransportLog : public ::testing::Test {
protected:
    TempDir dir;
    void SetUp() override
    {
        sTransFile = dir.File("trans.log");
        sSocketFile = dir.File("socket.log");
        ErrLogSetDeviceFiles(dir.File("console").c_str(), dir.File("tty").c_str());
        ASSERT_EQ(0u, EnableLogging(Channels));
    }
    void TearDown() override
    {
        DisableLogging();
        ErrLogSetDeviceFiles(nullptr, nullptr);
    }
};

TEST_F(TransportLog, FailuresNameTheOperationAndStep)
{
    SockPair sp;
    TrConfig cfg = SmallConfig(64);
    RawWrite(sp.peer, Be32(64));
    TrHandle *trh = TR_NULL;
    ASSERT_EQ(0u, OpenTr(&trh, nullptr, sp.desc, TRN_AF_UNIX, &cfg, TR_MODE_MASTER));

    TrHeader low = {64, 0, 0};
    EXPECT_EQ(TR_ERR_BADCODE, PutTrRequest(trh, &low));
    EXPECT_NE(std::string::npos, Slurp(sTransFile).find("MORVANE ERRCODE Ox11607 -> PutTrRequest: bad request code"));

    /* A short read and a stop only report a state. */
    TrHeader h = {300, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(trh, &h));
    RawWrite(sp.peer, Cat(Header(2, 0, 4), Hex("01 02 03 04")));
    TrHeader resp;
    ASSERT_EQ(0u, GetTrResponse(trh, &resp));
    size_t before = Slurp(sTransFile).size();
    unsigned char buf[10];
    U32 n = 10;
    EXPECT_EQ(TR_ERR_SHORT, GetTrData(trh, buf, &n));
    EXPECT_EQ(before, Slurp(sTransFile).size());

    /* The peer goes away: logged by the step and by the operation. */
    ASSERT_EQ(0u, PutTrRequest(trh, &h));
    RawRead(sp.peer, (size_t)Pending(sp.peer));   /* closing with unread bytes would be a reset */
    sp.ClosePeer();
    EXPECT_EQ(TRNDESC_ERR_EOF, GetTrResponse(trh, &resp));
    std::string log = Slurp(sTransFile);
    EXPECT_NE(std::string::npos, log.find("Ox11910 -> ReadTrHeader: EOF returned by TrnDescRead"));
    EXPECT_NE(std::string::npos, log.find("Ox11910 -> GetTrResponse: ReadTrHeader"));
    /* The descriptor layer does not log an end of file. */
    EXPECT_EQ(std::string::npos, Slurp(sSocketFile).find("TrnDescRead"));
    CloseTrLite(&trh);
}

TEST_F(TransportLog, DumpOfAHandle)
{
    std::string dumpFile = dir.File("master.log");
    ASSERT_EQ(0u, SetLog(2, 1, dumpFile.c_str()));
    SockPair sp;
    TrConfig cfg = SmallConfig(64, 7);
    RawWrite(sp.peer, Be32(64));
    TrHandle *trh = TR_NULL;
    ASSERT_EQ(0u, OpenTr(&trh, nullptr, sp.desc, TRN_AF_UNIX, &cfg, TR_MODE_MASTER));
    vrx_dump_trhandle(trh);
    std::string log = Slurp(dumpFile);
    for (const char *line : {"error 0\n", "blocksiz 64\n", "ovrflosiz 24\n", "sm_mode 0\n", "protocol 1\n",
                             "send_timeout 7\n", "recv_timeout 7\n"})
        EXPECT_NE(std::string::npos, log.find(line)) << line;
    CloseTrLite(&trh);
}

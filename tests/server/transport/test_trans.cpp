/* Transaction protocol against a raw peer on a socket pair: the bytes on
** the wire are checked against the header, block and acknowledgement
** formats written out here. Acknowledgements the code under test expects
** are queued beforehand, so every exchange runs in one thread. */
#include "trntest.h"

#include "netpak.h"
#include "ovistruct.h"
#include "struct.h"

/* A MASTER handle on a socket pair whose peer answered the handshake. */
struct Master : SockPair {
    TrHandle *trh = TR_NULL;
    ERRCODE openRc = 0;
    Bytes proposal;
    Master(U32 block = 64, U32 answer = 0, U16 timeout = 5)
    {
        TrConfig cfg = SmallConfig(block, timeout);
        RawWrite(peer, Be32(answer ? answer : block));
        openRc = OpenTr(&trh, nullptr, desc, TRN_AF_UNIX, &cfg, TR_MODE_MASTER);
        proposal = RawRead(peer, 4);
    }
    ~Master()
    {
        if (trh != TR_NULL) CloseTrLite(&trh);
    }
    /* Everything the handle wrote that the peer has not read yet. */
    Bytes Wire() { return RawRead(peer, (size_t)Pending(peer)); }
};

TEST(Handshake, ClientProposesAndTakesTheServersAnswer)
{
    Master m(0, 8192);
    ASSERT_EQ(0u, m.openRc);
    EXPECT_EQ(Hex("00 00 40 00"), m.proposal);   /* the default, 16384 */
    EXPECT_EQ(8192u, m.trh->blocksiz);
    EXPECT_EQ(24u, m.trh->ovrflosiz);            /* system structures only */
    EXPECT_EQ(TR_MODE_MASTER, m.trh->sm_mode);
    EXPECT_EQ(0u, m.trh->trcode);
}

TEST(Handshake, AnswerOutsideTheLimitsFailsTheOpen)
{
    const struct { const char *name; U32 answer; } cases[] = {
        {"zero", 0}, {"below minimum", 31}, {"above proposal", 65}, {"huge", 0xffffffffu},
    };
    for (const auto &c : cases) {
        SockPair sp;
        RawWrite(sp.peer, Be32(c.answer));
        TrConfig cfg = SmallConfig(64);
        TrHandle *trh = TR_NULL;
        EXPECT_EQ(TR_ERR_BLOCKSIZE, OpenTr(&trh, nullptr, sp.desc, TRN_AF_UNIX, &cfg, TR_MODE_MASTER))
            << c.name;
        EXPECT_EQ(TR_NULL, trh) << c.name;
    }
}

TEST(Handshake, ServerAnswersTheSmallerAndRefusesABadProposal)
{
    const struct { const char *name; U32 proposal; ERRCODE rc; U32 agreed; } cases[] = {
        {"smaller proposal", 4096, 0, 4096},
        {"larger proposal", 65536, 0, 8192},
        {"zero", 0, TR_ERR_BLOCKSIZE, 0},
        {"below minimum", 16, TR_ERR_BLOCKSIZE, 0},
    };
    for (const auto &c : cases) {
        SockPair sp;
        RawWrite(sp.peer, Be32(c.proposal));
        TrConfig cfg = SmallConfig(8192);
        TrHandle *trh = TR_NULL;
        EXPECT_EQ(c.rc, OpenTr(&trh, nullptr, sp.desc, TRN_AF_UNIX, &cfg, TR_MODE_SLAVE)) << c.name;
        if (c.rc == 0) {
            EXPECT_EQ(Be32(c.agreed), RawRead(sp.peer, 4)) << c.name;
            EXPECT_EQ(c.agreed, trh->blocksiz) << c.name;
            CloseTrLite(&trh);
        } else {
            EXPECT_EQ(TR_NULL, trh) << c.name;
        }
    }
}

TEST(Handshake, SilentServerTimesOut)
{
    SockPair sp;
    TrConfig cfg = SmallConfig(64, 1);
    TrHandle *trh = TR_NULL;
    EXPECT_EQ(TRNDESC_ERR_RTIMEOUT, OpenTr(&trh, nullptr, sp.desc, TRN_AF_UNIX, &cfg, TR_MODE_MASTER));
    EXPECT_EQ(TR_NULL, trh);
}

TEST(OpenTr, RefusedConfigurations)
{
    struct Case {
        const char *name;
        TrConfig cfg;
        U32 mode;
        ERRCODE rc;
    };
    TrConfig base = SmallConfig(64);
    TrConfig maxBelowMin = base, defBelowMin = base, minBelowOvr = base, noBlock = base, huge = base,
             outside = base;
    maxBelowMin.maxblock = 16;
    defBelowMin.defblock = 16;
    minBelowOvr.minblock = 16;
    minBelowOvr.defblock = 16;
    minBelowOvr.maxblock = 16;
    noBlock.blocksiz = 0;
    huge.blocksiz = 0x80000000u;
    outside.blocksiz = 40000;
    const Case cases[] = {
        {"maximum below minimum", maxBelowMin, TR_MODE_MASTER, TR_ERR_LIMITS},
        {"default below minimum", defBelowMin, TR_MODE_MASTER, TR_ERR_LIMITS},
        {"minimum below ovrflosiz", minBelowOvr, TR_MODE_MASTER, TR_ERR_LIMITS},
        {"no handshake, block 0", noBlock, TR_MODE_MASTER | TR_MODE_NOHANDSHAKE, TR_ERR_BLOCKSIZE},
        {"no handshake, huge block", huge, TR_MODE_MASTER | TR_MODE_NOHANDSHAKE, TR_ERR_BLOCKSIZE},
        {"requested above maximum", outside, TR_MODE_MASTER, TR_ERR_BLOCKSIZE},
        {"mode 2", base, 2, TR_ERR_MODE},
    };
    for (const Case &c : cases) {
        SockPair sp;
        TrHandle *trh = TR_NULL;
        EXPECT_EQ(c.rc, OpenTr(&trh, nullptr, sp.desc, TRN_AF_UNIX, &c.cfg, c.mode)) << c.name;
        EXPECT_EQ(TR_NULL, trh) << c.name;
        EXPECT_EQ(0, Pending(sp.peer)) << c.name;   /* nothing sent */
    }
}

TEST(OpenTr, HandleVariableMustBeNull)
{
    SockPair sp;
    TrConfig cfg = SmallConfig(64);
    TrHandle dummy;
    TrHandle *trh = &dummy;
    EXPECT_EQ(TR_ERR_NOT_NULL, OpenTr(&trh, nullptr, sp.desc, TRN_AF_UNIX, &cfg, TR_MODE_MASTER));
    EXPECT_EQ(&dummy, trh);
}

TEST(OpenTr, NoHandshakeUsesTheRequestedSize)
{
    SockPair sp;
    TrConfig cfg = SmallConfig(100);
    TrHandle *trh = TR_NULL;
    ASSERT_EQ(0u, OpenTr(&trh, nullptr, sp.desc, TRN_AF_UNIX, &cfg, TR_MODE_MASTER | TR_MODE_NOHANDSHAKE));
    EXPECT_EQ(100u, trh->blocksiz);
    EXPECT_EQ(0, Pending(sp.peer));
    CloseTrLite(&trh);
}

TEST(OpenTr, ApplicationStructuresSetTheOverflowArea)
{
    SockPair sp;
    TrConfig cfg = SmallConfig(0);
    cfg.minblock = 1024;
    RawWrite(sp.peer, Be32(16384));
    TrHandle *trh = TR_NULL;
    ASSERT_EQ(0u, OpenTr(&trh, OviGetStruct, sp.desc, TRN_AF_UNIX, &cfg, TR_MODE_MASTER));
    EXPECT_EQ(864u, trh->ovrflosiz);
    EXPECT_EQ(trh->headbuf + 12 + 864, trh->datbuf);
    U32 size = 0;
    EXPECT_EQ(0u, GetTrStructSiz(trh, 308, &size));
    EXPECT_EQ(843u, size);
    CloseTrLite(&trh);

    /* The minimum must leave room for the largest record. */
    SockPair sp2;
    cfg.minblock = 512;
    EXPECT_EQ(TR_ERR_LIMITS, OpenTr(&trh, OviGetStruct, sp2.desc, TRN_AF_UNIX, &cfg, TR_MODE_MASTER));
}

/* ---- requests ---- */

TEST(Request, WithoutDataIsTwelveBytesAndNoAcknowledgement)
{
    Master m;
    TrHeader h = {300, 7, 0};
    ASSERT_EQ(0u, PutTrRequest(m.trh, &h));
    EXPECT_EQ(Hex("00 00 01 2c  00 00 00 07  00 00 00 00"), m.Wire());
    EXPECT_EQ(TR_RW_WRITE, m.trh->rw_mode);
    EXPECT_EQ(300u, m.trh->trcode);
    EXPECT_EQ(0u, m.trh->datleft);
}

TEST(Request, ExactlyOneBlockLeavesWithItsHeader)
{
    Master m(64);
    Bytes data = Pattern(64);
    TrHeader h = {300, 1, 64};
    ASSERT_EQ(0u, PutTrRequest(m.trh, &h));
    EXPECT_EQ(0, Pending(m.peer));   /* the header waits for the block */
    U32 n = 64;
    ASSERT_EQ(0u, PutTrData(m.trh, data.data(), &n));   /* no acknowledgement queued */
    EXPECT_EQ(Cat(Header(300, 1, 64), data), m.Wire());
    EXPECT_EQ(0u, m.trh->datmore);
}

TEST(Request, OneByteMoreNeedsOneAcknowledgement)
{
    Master m(64);
    Bytes data = Pattern(65);
    RawWrite(m.peer, Be32(TRCODE_CONTINUE));
    TrHeader h = {300, 1, 65};
    ASSERT_EQ(0u, PutTrRequest(m.trh, &h));
    U32 n = 65;
    ASSERT_EQ(0u, PutTrData(m.trh, data.data(), &n));
    Bytes expect = Cat(Cat(Header(300, 1, 65), Bytes(data.begin(), data.begin() + 64)),
                       Cat(Header(3, 0, 0), Bytes(data.begin() + 64, data.end())));
    EXPECT_EQ(expect, m.Wire());
    EXPECT_EQ(0, Pending(m.fd()));   /* the acknowledgement was read */
}

TEST(Request, ManyBlocksInChunks)
{
    Master m(64);
    const U32 total = 64 * 10 + 17;
    Bytes data = Pattern(total, 3);
    for (int i = 0; i < 10; i++) RawWrite(m.peer, Be32(TRCODE_CONTINUE));
    TrHeader h = {256, 0, total};
    ASSERT_EQ(0u, PutTrRequest(m.trh, &h));
    for (U32 off = 0; off < total;) {
        U32 n = total - off < 45 ? total - off : 45;   /* chunks that cross blocks */
        ASSERT_EQ(0u, PutTrData(m.trh, data.data() + off, &n));
        off += n;
    }
    Bytes expect = Header(256, 0, total);
    for (U32 off = 0; off < total; off += 64) {
        if (off > 0) expect = Cat(expect, Header(3, 0, 0));
        U32 n = total - off < 64 ? total - off : 64;
        expect = Cat(expect, Bytes(data.begin() + off, data.begin() + off + n));
    }
    EXPECT_EQ(expect, m.Wire());
    EXPECT_EQ(0, Pending(m.fd()));
}

TEST(Request, AcknowledgementCodes)
{
    const struct { const char *name; U32 ack; ERRCODE rc; U32 error; U32 trcode; } cases[] = {
        {"stop", TRCODE_STOP, TR_ERR_STOPPED, 0, 0},
        {"error", TRCODE_ERROR, TR_ERR_ERROR, 1, 300},
        {"undefined", 9, TR_ERR_ACKCODE, 1, 300},
    };
    for (const auto &c : cases) {
        Master m(64);
        RawWrite(m.peer, Be32(c.ack));
        TrHeader h = {300, 0, 100};
        ASSERT_EQ(0u, PutTrRequest(m.trh, &h));
        Bytes data = Pattern(100);
        U32 n = 100;
        EXPECT_EQ(c.rc, PutTrData(m.trh, data.data(), &n)) << c.name;
        EXPECT_EQ(c.error, m.trh->error) << c.name;
        EXPECT_EQ(c.trcode, m.trh->trcode) << c.name;
    }
}

TEST(Request, RefusedCalls)
{
    Master m(64);
    TrHeader low = {64, 0, 0};
    EXPECT_EQ(TR_ERR_BADCODE, PutTrRequest(m.trh, &low));
    EXPECT_EQ(1u, m.trh->error);
    EXPECT_EQ(0, Pending(m.peer));

    TrHeader h = {300, 0, 10};
    ASSERT_EQ(0u, PutTrRequest(m.trh, &h));
    U32 n = 0;
    EXPECT_EQ(TR_ERR_NULLBUF, PutTrData(m.trh, nullptr, &n));   /* even for size 0 */
    Bytes data = Pattern(11);
    n = 11;
    EXPECT_EQ(TR_ERR_OVERPUT, PutTrData(m.trh, data.data(), &n));
    EXPECT_EQ(TR_ERR_IN_WRITE, PutTrRequest(m.trh, &h));
    TrHeader resp;
    EXPECT_EQ(TR_ERR_DATALEFT, GetTrResponse(m.trh, &resp));
    EXPECT_EQ(TR_ERR_NULL, PutTrRequest(TR_NULL, &h));
}

TEST(Request, CloseIsABareHeader)
{
    Master m;
    TrHeader h = {TRCODE_CLOSE, 5, 99};
    EXPECT_EQ(TR_ERR_CLOSE, PutTrRequest(m.trh, &h));
    EXPECT_EQ(Hex("00 00 00 80  00 00 00 00  00 00 00 00"), m.Wire());
    EXPECT_EQ(0u, m.trh->trcode);
}

/* ---- responses ---- */

TEST(Response, ReadAcrossBlocksAcknowledgingAllButTheLast)
{
    Master m(64);
    TrHeader h = {300, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(m.trh, &h));
    m.Wire();
    const U32 total = 64 * 3 + 5;
    Bytes data = Pattern(total, 9);
    Bytes wire = Header(2, 0x55, total);
    for (U32 off = 0; off < total; off += 64) {
        if (off > 0) wire = Cat(wire, Header(3, 0, 0));
        U32 n = total - off < 64 ? total - off : 64;
        wire = Cat(wire, Bytes(data.begin() + off, data.begin() + off + n));
    }
    RawWrite(m.peer, wire);

    TrHeader resp;
    ASSERT_EQ(0u, GetTrResponse(m.trh, &resp));
    EXPECT_EQ(2u, resp.code);
    EXPECT_EQ(0x55u, resp.modifier);
    EXPECT_EQ(total, resp.size);
    Bytes got(total);
    U32 n = total;
    ASSERT_EQ(0u, GetTrData(m.trh, got.data(), &n));
    EXPECT_EQ(data, got);
    /* Three acknowledgements for the four blocks. */
    EXPECT_EQ(Hex("00 00 00 03  00 00 00 03  00 00 00 03"), m.Wire());
    EXPECT_EQ(0u, m.trh->datleft);
    EXPECT_EQ(0u, CanPutTrRequest(m.trh));
}

TEST(Response, HeaderCodes)
{
    const struct { const char *name; Bytes header; ERRCODE rc; U32 error; U32 trcode; } cases[] = {
        {"response without data", Header(2, 0, 0), 0, 0, 0},
        {"stop", Header(1, 0, 0), TR_ERR_STOPPED, 0, 0},
        {"error", Header(4, 0, 0), TR_ERR_ERROR, 1, 0},
        {"undefined code 7", Header(7, 0, 0), TR_ERR_RESPCODE, 1, 300},
    };
    for (const auto &c : cases) {
        Master m(64);
        TrHeader h = {300, 0, 0};
        ASSERT_EQ(0u, PutTrRequest(m.trh, &h));
        RawWrite(m.peer, c.header);
        TrHeader resp;
        EXPECT_EQ(c.rc, GetTrResponse(m.trh, &resp)) << c.name;
        EXPECT_EQ(c.error, m.trh->error) << c.name;
        EXPECT_EQ(c.trcode, m.trh->trcode) << c.name;
    }
}

TEST(Response, AskingMoreThanIsLeftDeliversTheRest)
{
    Master m(64);
    TrHeader h = {300, 0, 0};
    PutTrRequest(m.trh, &h);
    RawWrite(m.peer, Cat(Header(2, 0, 40), Pattern(40)));
    TrHeader resp;
    ASSERT_EQ(0u, GetTrResponse(m.trh, &resp));
    unsigned char buf[100];
    U32 n = 100;
    EXPECT_EQ(TR_ERR_SHORT, GetTrData(m.trh, buf, &n));
    EXPECT_EQ(40u, n);
    EXPECT_EQ(0u, m.trh->error);
    EXPECT_EQ(0, memcmp(buf, Pattern(40).data(), 40));
}

TEST(Response, NextRequestWhileResponseUnreadIsRefused)
{
    Master m(64);
    TrHeader h = {300, 0, 0};
    PutTrRequest(m.trh, &h);
    RawWrite(m.peer, Cat(Header(2, 0, 10), Pattern(10)));
    TrHeader resp;
    ASSERT_EQ(0u, GetTrResponse(m.trh, &resp));
    EXPECT_EQ(TR_ERR_DATALEFT, PutTrRequest(m.trh, &h));
    EXPECT_EQ(TR_ERR_DATALEFT, CanPutTrRequest(m.trh));
    EXPECT_EQ(0u, FlushTrData(m.trh, 0));
    EXPECT_EQ(0u, PutTrRequest(m.trh, &h));
}

TEST(Response, SilentServerTimesOut)
{
    Master m(64);
    SetTrRecvTimeOut(m.trh, Ms(50));
    TrHeader h = {300, 0, 0};
    PutTrRequest(m.trh, &h);
    TrHeader resp;
    EXPECT_EQ(TRNDESC_ERR_RTIMEOUT, GetTrResponse(m.trh, &resp));
    EXPECT_EQ(TRNDESC_ERR_RTIMEOUT, GetTrSockErr(m.trh));
    EXPECT_EQ(1u, m.trh->error);
}

TEST(Response, PeerClosingMidTransferIsEndOfFile)
{
    Master m(64);
    TrHeader h = {300, 0, 0};
    PutTrRequest(m.trh, &h);
    m.Wire();
    RawWrite(m.peer, Cat(Header(2, 0, 200), Pattern(64)));
    TrHeader resp;
    ASSERT_EQ(0u, GetTrResponse(m.trh, &resp));
    EXPECT_EQ(Be32(TRCODE_CONTINUE), m.Wire());
    m.ClosePeer();
    Bytes got(200);
    U32 n = 200;
    EXPECT_EQ(TRNDESC_ERR_EOF, GetTrData(m.trh, got.data(), &n));
    EXPECT_EQ(64u, n);
    EXPECT_EQ(TRNDESC_ERR_EOF, GetTrSockErr(m.trh));
    EXPECT_EQ(1u, m.trh->error);
}

TEST(Response, WrongContinuationHeader)
{
    const struct { const char *name; U32 code; ERRCODE rc; } cases[] = {
        {"response code where continuation due", 2, TR_ERR_BADCODE},
        {"garbage code", 0x41414141, TR_ERR_BADCODE},
        {"stop", 1, TR_ERR_STOPPED},
    };
    for (const auto &c : cases) {
        Master m(64);
        TrHeader h = {300, 0, 0};
        PutTrRequest(m.trh, &h);
        RawWrite(m.peer, Cat(Cat(Header(2, 0, 100), Pattern(64)), Cat(Header(c.code, 0, 36), Pattern(36))));
        TrHeader resp;
        ASSERT_EQ(0u, GetTrResponse(m.trh, &resp));
        Bytes got(100);
        U32 n = 100;
        EXPECT_EQ(c.rc, GetTrData(m.trh, got.data(), &n)) << c.name;
    }
}

/* ---- records across blocks ---- */

/* Structure 135 "{[2]S[4]L[2]B}": 24 bytes native, 22 on the wire. */
struct Rec135 {
    U16 s[2];
    U32 l[4];
    U8 b[2];
};
static_assert(sizeof(Rec135) == 24, "native size of structure 135");

static Rec135 MakeRec(U8 k)
{
    Rec135 r;
    memset(&r, 0, sizeof r);
    r.s[0] = (U16)(0x0102 * k);
    r.s[1] = 0xa0b0;
    r.l[0] = 0x01020304u * k;
    r.l[1] = 0xdeadbeef;
    r.l[2] = k;
    r.l[3] = 0xffffffff;
    r.b[0] = 0x11;
    r.b[1] = k;
    return r;
}

static Bytes Wire135(const Rec135 &r)
{
    Bytes b;
    b.push_back((U8)(r.s[0] >> 8));
    b.push_back((U8)r.s[0]);
    b.push_back((U8)(r.s[1] >> 8));
    b.push_back((U8)r.s[1]);
    for (U32 v : r.l) b = Cat(b, Be32(v));
    b.push_back(r.b[0]);
    b.push_back(r.b[1]);
    return b;
}

TEST(Records, StraddlingRecordIsSplitOnWriting)
{
    Master m(32);
    Rec135 a = MakeRec(1), b = MakeRec(2);
    EXPECT_EQ(Hex("01 02 a0 b0 01 02 03 04 de ad be ef 00 00 00 01 ff ff ff ff 11 01"), Wire135(a));
    RawWrite(m.peer, Be32(TRCODE_CONTINUE));
    TrHeader h = {300, 0, 44};
    ASSERT_EQ(0u, PutTrRequest(m.trh, &h));
    ASSERT_EQ(0u, PutTrDataF(m.trh, 135, &a));
    ASSERT_EQ(0u, PutTrDataF(m.trh, 135, &b));   /* 10 bytes in block 1, 12 in block 2 */
    Bytes both = Cat(Wire135(a), Wire135(b));
    Bytes expect = Cat(Cat(Header(300, 0, 44), Bytes(both.begin(), both.begin() + 32)),
                       Cat(Header(3, 0, 0), Bytes(both.begin() + 32, both.end())));
    EXPECT_EQ(expect, m.Wire());
}

TEST(Records, StraddlingRecordIsReassembledOnReading)
{
    Master m(32);
    TrHeader h = {300, 0, 0};
    PutTrRequest(m.trh, &h);
    Rec135 a = MakeRec(3), b = MakeRec(4), c = MakeRec(5);
    Bytes all = Cat(Cat(Wire135(a), Wire135(b)), Wire135(c));   /* 66 bytes: blocks 32, 32, 2 */
    RawWrite(m.peer, Cat(Cat(Header(2, 0, 66), Bytes(all.begin(), all.begin() + 32)),
                         Cat(Cat(Header(3, 0, 0), Bytes(all.begin() + 32, all.begin() + 64)),
                             Cat(Header(3, 0, 0), Bytes(all.begin() + 64, all.end())))));
    TrHeader resp;
    ASSERT_EQ(0u, GetTrResponse(m.trh, &resp));
    Rec135 ga, gb, gc;
    memset(&ga, 0x77, sizeof ga);
    memset(&gb, 0x77, sizeof gb);
    memset(&gc, 0x77, sizeof gc);
    ASSERT_EQ(0u, GetTrDataF(m.trh, 135, &ga));
    ASSERT_EQ(0u, GetTrDataF(m.trh, 135, &gb));
    ASSERT_EQ(0u, GetTrDataF(m.trh, 135, &gc));
    EXPECT_EQ(Wire135(a), Wire135(ga));
    EXPECT_EQ(Wire135(b), Wire135(gb));
    EXPECT_EQ(Wire135(c), Wire135(gc));
    EXPECT_EQ(0u, m.trh->datleft);
    U32 more = 0;
    EXPECT_EQ(TR_ERR_SHORT, GetTrDataF(m.trh, 130, &more));   /* nothing left */
}

TEST(Records, UnknownStructureAndTooLargeRecord)
{
    Master m(64);
    TrHeader h = {300, 0, 4};
    ASSERT_EQ(0u, PutTrRequest(m.trh, &h));
    U32 v = 1;
    EXPECT_EQ(STRUCT_E_BAD_ID, PutTrDataF(m.trh, 999, &v));
    Rec135 r = MakeRec(1);
    EXPECT_EQ(TR_ERR_OVERPUT, PutTrDataF(m.trh, 135, &r));   /* 22 > 4 left */
}

TEST(StructInfo, SizesFromTheCaches)
{
    Master m(64);
    U32 size = 99;
    EXPECT_EQ(0u, GetTrStructSiz(m.trh, 132, &size));
    EXPECT_EQ(12u, size);
    EXPECT_EQ(0u, GetTrArraySiz(m.trh, 135, 3, &size));
    EXPECT_EQ(66u, size);
    EXPECT_EQ(0u, GetTrStringSiz(m.trh, "abc", &size));
    EXPECT_EQ(6u, size);
    EXPECT_EQ(0u, GetTrStringSiz(m.trh, nullptr, &size));
    EXPECT_EQ(2u, size);
    EXPECT_EQ(0u, GetTrBinarySiz(m.trh, 3, &size));
    EXPECT_EQ(7u, size);
    U32 wire = 1, native = 1;
    const char *layout = nullptr;
    EXPECT_EQ(0u, GetTrStructData(m.trh, 135, &wire, &native, &layout));
    EXPECT_EQ(22u, wire);
    EXPECT_EQ(24u, native);
    EXPECT_NE(nullptr, layout);
    EXPECT_EQ(STRUCT_E_BAD_ID, GetTrStructSiz(m.trh, 4, &size));
    EXPECT_EQ(0u, size);
    EXPECT_EQ(TR_ERR_NULL, GetTrStructSiz(TR_NULL, 132, &size));
    /* Every system id fits the static cache; nothing was evicted. */
    for (U32 id = 128; id <= 135; id++) EXPECT_EQ(0u, GetTrStructSiz(m.trh, id, &size));
    EXPECT_EQ(8u, m.trh->scache.count);
    EXPECT_EQ(0u, m.trh->dcache.count);
}

/* ---- abort and close ---- */

TEST(Abort, IdleMasterSendsNothing)
{
    Master m;
    EXPECT_EQ(TR_ERR_STOPPED, AbortTr(m.trh));
    EXPECT_EQ(0, Pending(m.peer));
    EXPECT_EQ(TR_ERR_NULL, AbortTr(TR_NULL));
}

TEST(Abort, MidRequestSendsAStopHeader)
{
    Master m(64);
    RawWrite(m.peer, Be32(TRCODE_CONTINUE));
    TrHeader h = {300, 0, 200};
    PutTrRequest(m.trh, &h);
    Bytes data = Pattern(100);
    U32 n = 100;
    ASSERT_EQ(0u, PutTrData(m.trh, data.data(), &n));   /* one block out */
    m.Wire();
    EXPECT_EQ(TR_ERR_STOPPED, AbortTr(m.trh));
    EXPECT_EQ(Header(1, 0, 0), m.Wire());
    EXPECT_EQ(0u, m.trh->trcode);
    EXPECT_EQ(0u, CanPutTrRequest(m.trh));
}

TEST(Abort, BeforeAnyBlockSendsNothing)
{
    Master m(64);
    TrHeader h = {300, 0, 20};
    PutTrRequest(m.trh, &h);
    EXPECT_EQ(TR_ERR_STOPPED, AbortTr(m.trh));
    EXPECT_EQ(0, Pending(m.peer));
}

TEST(Abort, AwaitingResponseReadsItAndStopsFurtherBlocks)
{
    Master m(64);
    TrHeader h = {300, 0, 0};
    PutTrRequest(m.trh, &h);
    m.Wire();
    RawWrite(m.peer, Cat(Header(2, 0, 300), Pattern(64)));
    EXPECT_EQ(TR_ERR_STOPPED, AbortTr(m.trh));
    EXPECT_EQ(Be32(TRCODE_STOP), m.Wire());   /* the first block acknowledged with stop */
}

TEST(Abort, HalfReadResponseIsStopped)
{
    Master m(64);
    TrHeader h = {300, 0, 0};
    PutTrRequest(m.trh, &h);
    m.Wire();
    RawWrite(m.peer, Cat(Cat(Header(2, 0, 300), Pattern(64)), Cat(Header(3, 0, 0), Pattern(64))));
    TrHeader resp;
    ASSERT_EQ(0u, GetTrResponse(m.trh, &resp));
    EXPECT_EQ(Be32(TRCODE_CONTINUE), m.Wire());
    EXPECT_EQ(TR_ERR_STOPPED, AbortTr(m.trh));
    EXPECT_EQ(Be32(TRCODE_STOP), m.Wire());
}

TEST(Close, CleanHandleSendsTheCloseRequest)
{
    Master m;
    ASSERT_EQ(0u, CloseTr(&m.trh));
    EXPECT_EQ(TR_NULL, m.trh);
    EXPECT_EQ(Header(128, 0, 0), m.Wire());
    EXPECT_TRUE(FdOpen(m.fd()));   /* the descriptor stays open */
}

TEST(Close, HandleWithErrorClosesWithoutTraffic)
{
    Master m;
    TrHeader low = {5, 0, 0};
    PutTrRequest(m.trh, &low);
    ASSERT_EQ(1u, m.trh->error);
    EXPECT_EQ(0u, CloseTr(&m.trh));
    EXPECT_EQ(0, Pending(m.peer));
    TrHandle *none = TR_NULL;
    EXPECT_EQ(TR_ERR_NULL, CloseTr(&none));
}

TEST(Close, PendingResponseIsAbortedFirst)
{
    Master m(64);
    TrHeader h = {300, 0, 0};
    PutTrRequest(m.trh, &h);
    m.Wire();
    RawWrite(m.peer, Cat(Header(2, 0, 10), Pattern(10)));
    EXPECT_EQ(TR_ERR_STOPPED, CloseTr(&m.trh));
    EXPECT_EQ(Header(128, 0, 0), m.Wire());
}

TEST(TimeOuts, SetAndGet)
{
    Master m(64, 0, 7);
    TrnTimeOut t;
    ASSERT_EQ(0u, GetTrSendTimeOut(m.trh, &t));
    EXPECT_EQ(7u, t.sec);
    EXPECT_EQ(0u, SetTrRecvTimeOut(m.trh, Ms(1500)));
    ASSERT_EQ(0u, GetTrRecvTimeOut(m.trh, &t));
    EXPECT_EQ(1u, t.sec);
    EXPECT_EQ(500000u, t.usec);
    t.sec = 9;
    EXPECT_EQ(TR_ERR_NULL, GetTrRecvTimeOut(TR_NULL, &t));
    EXPECT_EQ(0u, t.sec);
    EXPECT_EQ(TR_ERR_NULL, GetTrSockErr(TR_NULL));
}

/* ---- the server side against a raw client ---- */

struct Slave : SockPair {
    TrHandle *trh = TR_NULL;
    explicit Slave(U32 block = 64)
    {
        TrConfig cfg = SmallConfig(block);
        RawWrite(peer, Be32(block));
        if (OpenTr(&trh, nullptr, desc, TRN_AF_UNIX, &cfg, TR_MODE_SLAVE) != 0) abort();
        RawRead(peer, 4);
    }
    ~Slave()
    {
        if (trh != TR_NULL) CloseTrLite(&trh);
    }
    Bytes Wire() { return RawRead(peer, (size_t)Pending(peer)); }
};

TEST(ServerSide, RequestAndResponseBytes)
{
    Slave s(64);
    RawWrite(s.peer, Cat(Cat(Header(301, 8, 70), Pattern(64)), Cat(Header(3, 0, 0), Pattern(6, 64 * 7 + 1))));
    TrHeader req;
    ASSERT_EQ(0u, GetTrRequest(s.trh, &req));
    EXPECT_EQ(301u, req.code);
    EXPECT_EQ(8u, req.modifier);
    EXPECT_EQ(70u, req.size);
    EXPECT_EQ(Be32(TRCODE_CONTINUE), s.Wire());   /* first block acknowledged at once */
    Bytes got(70);
    U32 n = 70;
    ASSERT_EQ(0u, GetTrData(s.trh, got.data(), &n));
    EXPECT_EQ(Pattern(70), got);
    EXPECT_EQ(0, Pending(s.peer));                /* the last block is not acknowledged */

    TrHeader resp = {TRCODE_RESPONSE, 9, 4};
    ASSERT_EQ(0u, PutTrResponse(s.trh, &resp));
    U32 v = 0x0a0b0c0d;
    ASSERT_EQ(0u, PutTrDataF(s.trh, 130, &v));
    EXPECT_EQ(Cat(Header(2, 9, 4), Hex("0a 0b 0c 0d")), s.Wire());
}

TEST(ServerSide, CloseAndBadCodes)
{
    const struct { const char *name; Bytes wire; ERRCODE rc; } cases[] = {
        {"close request", Header(128, 0, 0), TR_ERR_CLOSE},
        {"code below 128", Header(2, 0, 0), TR_ERR_BADCODE},
    };
    for (const auto &c : cases) {
        Slave s;
        RawWrite(s.peer, c.wire);
        TrHeader req;
        EXPECT_EQ(c.rc, GetTrRequest(s.trh, &req)) << c.name;
    }
}

TEST(ServerSide, ResponseCodes)
{
    const struct { const char *name; U32 code; ERRCODE rc; Bytes wire; } cases[] = {
        {"response without data", 2, 0, Header(2, 0, 0)},
        {"stop", 1, TR_ERR_STOPPED, Header(1, 0, 0)},
        {"error", 4, TR_ERR_ERROR, Header(4, 0, 0)},
        {"undefined", 3, TR_ERR_RESPCODE, Bytes()},
    };
    for (const auto &c : cases) {
        Slave s;
        RawWrite(s.peer, Header(300, 0, 0));
        TrHeader req;
        ASSERT_EQ(0u, GetTrRequest(s.trh, &req));
        TrHeader resp = {c.code, 0, 0};
        EXPECT_EQ(c.rc, PutTrResponse(s.trh, &resp)) << c.name;
        EXPECT_EQ(c.wire, s.Wire()) << c.name;
        if (c.code != 3) {
            EXPECT_EQ(0u, s.trh->trcode) << c.name;   /* ready for the next request */
        }
    }
}

TEST(ServerSide, RefusedCalls)
{
    Slave s;
    TrHeader h = {300, 0, 0};
    EXPECT_EQ(TR_ERR_NOT_MASTER, PutTrRequest(s.trh, &h));
    EXPECT_EQ(TR_ERR_NOT_MASTER, GetTrResponse(s.trh, &h));
    EXPECT_EQ(TR_ERR_NOTRANS, PutTrResponse(s.trh, &h));
    EXPECT_EQ(TR_ERR_SLAVE_IDLE, AbortTr(s.trh));
    RawWrite(s.peer, Cat(Header(300, 0, 4), Hex("01 02 03 04")));
    ASSERT_EQ(0u, GetTrRequest(s.trh, &h));
    TrHeader resp = {2, 0, 0};
    EXPECT_EQ(TR_ERR_DATALEFT, PutTrResponse(s.trh, &resp));
    Master m;
    EXPECT_EQ(TR_ERR_NOT_SLAVE, GetTrRequest(m.trh, &h));
}

TEST(ServerSide, AbortBeforeTheResponseTellsTheClient)
{
    Slave s;
    RawWrite(s.peer, Header(300, 0, 0));
    TrHeader req;
    ASSERT_EQ(0u, GetTrRequest(s.trh, &req));
    EXPECT_EQ(TR_ERR_STOPPED, AbortTr(s.trh));
    EXPECT_EQ(Header(1, 0, 0), s.Wire());

    /* Also once a response has started but nothing of it was written. */
    RawWrite(s.peer, Header(300, 0, 0));
    ASSERT_EQ(0u, GetTrRequest(s.trh, &req));
    TrHeader resp = {2, 0, 100};
    ASSERT_EQ(0u, PutTrResponse(s.trh, &resp));
    EXPECT_EQ(TR_ERR_STOPPED, AbortTr(s.trh));
    EXPECT_EQ(Header(1, 0, 0), s.Wire());
}

TEST(ServerSide, AbortMidRequestStopsTheClient)
{
    Slave s;
    RawWrite(s.peer, Cat(Header(300, 0, 200), Pattern(64)));
    TrHeader req;
    ASSERT_EQ(0u, GetTrRequest(s.trh, &req));
    EXPECT_EQ(Be32(TRCODE_CONTINUE), s.Wire());
    RawWrite(s.peer, Cat(Header(3, 0, 0), Pattern(64)));
    EXPECT_EQ(TR_ERR_STOPPED, AbortTr(s.trh));
    /* The next block is acknowledged with stop, and no response follows. */
    EXPECT_EQ(Be32(TRCODE_STOP), s.Wire());
}

#include "trnutl_p.h"

TEST(TimeOuts, ZeroStandsForTheDefaultBound)
{
    TrnTimeOut t = tr_bounded(TrnTimeOut{0, 0});
    EXPECT_EQ(TR_DEFAULT_TIMEOUT_SEC, t.sec);
    t = tr_bounded(TrnTimeOut{0, 1});
    EXPECT_EQ(0u, t.sec);
    EXPECT_EQ(1u, t.usec);
    t = tr_bounded(TrnTimeOut{65535, 0});
    EXPECT_EQ(65535u, t.sec);
}

TEST(ServerSide, IdleClientMayWaitButAStartedHeaderIsBounded)
{
    Slave s;
    SetTrRecvTimeOut(s.trh, Ms(50));
    RawWrite(s.peer, Hex("00 00 01"));   /* a header that stops after 3 bytes */
    TrHeader req;
    EXPECT_EQ(TRNDESC_ERR_RTIMEOUT, GetTrRequest(s.trh, &req));
}

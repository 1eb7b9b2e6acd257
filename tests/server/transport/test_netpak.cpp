/* Typed item lists: sizes, wire forms written out byte by byte, and the
** fitting of received texts and binary data into the caller's buffers. */
#include "trntest.h"

#include "netpak.h"
#include "struct.h"

struct ListMaster : SockPair {
    TrHandle *trh = TR_NULL;
    explicit ListMaster(U32 block = 64)
    {
        TrConfig cfg = SmallConfig(block);
        RawWrite(peer, Be32(block));
        if (OpenTr(&trh, nullptr, desc, TRN_AF_UNIX, &cfg, TR_MODE_MASTER) != 0) abort();
        RawRead(peer, 4);
    }
    ~ListMaster()
    {
        if (trh != TR_NULL) CloseTrLite(&trh);
    }
    Bytes Wire() { return RawRead(peer, (size_t)Pending(peer)); }
    /* Sends a bare request and queues the given response data. */
    void Respond(const Bytes &data)
    {
        TrHeader h = {300, 0, 0};
        if (PutTrRequest(trh, &h) != 0) abort();
        Wire();
        RawWrite(peer, Cat(Header(2, 0, (unsigned)data.size()), data));
    }
};

TEST(ItemWire, RequestItemsAsWrittenOut)
{
    ListMaster m(256);
    U32 result = 0x01020304;
    U32 pair[2] = {7, 0xa0b0c0d0};
    unsigned char bin[3] = {0xde, 0xad, 0x01};
    TrHeader h = {300, 9, 0};
    ASSERT_EQ(0u, PutTrRequestVarg(m.trh, &h,
                                   TR_ITEM_STRING, "abc",
                                   TR_ITEM_STRING, (const char *)nullptr,
                                   TR_ITEM_BINARY, bin, 3u,
                                   TR_ITEM_ARRAY, 2u, 130u, pair,
                                   134u, &result,
                                   TR_ITEM_END));
    Bytes items = Hex("00 04 61 62 63 00"          /* "abc" */
                      "00 00"                      /* null text */
                      "00 00 00 03 de ad 01"       /* binary */
                      "00 00 00 07 a0 b0 c0 d0"    /* array: no count */
                      "01 02 03 04");              /* result code */
    EXPECT_EQ(items.size(), h.size);
    EXPECT_EQ(Cat(Header(300, 9, (unsigned)items.size()), items), m.Wire());
}

TEST(ItemWire, TextTooLongIsRefusedBeforeTheHeader)
{
    ListMaster m;
    std::string big(70000, 'x');
    TrHeader h = {300, 0, 0};
    EXPECT_EQ(TR_ERR_STRLONG, PutTrRequestVarg(m.trh, &h, TR_ITEM_STRING, big.c_str(), TR_ITEM_END));
    EXPECT_EQ(0, Pending(m.peer));
    EXPECT_EQ(0u, m.trh->trcode);
    std::string limit(65534, 'y');   /* the longest text that travels */
    U32 size = 0;
    EXPECT_EQ(0u, GetTrSizeOfDataFVarg(m.trh, &size, TR_ITEM_STRING, limit.c_str(), TR_ITEM_END));
    EXPECT_EQ(65537u, size);
}

TEST(ItemWire, UnknownStructureOrMissingBytesWriteNothing)
{
    ListMaster m;
    U32 v = 0;
    TrHeader h = {300, 0, 0};
    EXPECT_EQ(STRUCT_E_BAD_ID, PutTrRequestVarg(m.trh, &h, 4u, &v, TR_ITEM_END));   /* kind 4 is no sending kind */
    EXPECT_EQ(TR_ERR_NULLBUF, PutTrRequestVarg(m.trh, &h, TR_ITEM_BINARY, (const void *)nullptr, 5u, TR_ITEM_END));
    EXPECT_EQ(0, Pending(m.peer));
}

TEST(ItemWire, EmptyArrayAddsNothing)
{
    ListMaster m;
    TrHeader h = {300, 0, 0};
    ASSERT_EQ(0u, PutTrRequestVarg(m.trh, &h, TR_ITEM_ARRAY, 0u, 135u, (const void *)nullptr, TR_ITEM_END));
    EXPECT_EQ(Header(300, 0, 0), m.Wire());
}

TEST(ItemSizes, SizeOnlyForm)
{
    ListMaster m;
    U32 size = 0;
    EXPECT_EQ(0u, GetTrSizeOfDataFVarg(m.trh, &size, TR_ITEM_STRING, "abc", 130u, 3u, TR_ITEM_BINARY, 10u,
                                       TR_ITEM_ARRAY, 2u, 135u, TR_ITEM_STRING, (const char *)nullptr,
                                       TR_ITEM_END));
    EXPECT_EQ(6u + 12u + 14u + 44u + 2u, size);
    EXPECT_EQ(STRUCT_E_BAD_ID, GetTrSizeOfDataFVarg(m.trh, &size, 999u, 1u, TR_ITEM_END));
    EXPECT_EQ(0u, size);
}

TEST(ItemRead, TextLongerThanBufferIsCutAndTheListGoesOn)
{
    ListMaster m;
    m.Respond(Cat(Hex("00 0b 61 62 63 64 65 66 67 68 69 6a 00"), Hex("00 00 00 2a")));
    char buf[5];
    U32 after = 0;
    TrHeader resp;
    EXPECT_EQ(TR_ERR_STRLONG, GetTrResponseVarg(m.trh, &resp, TR_ITEM_STRING, buf, 5u, 130u, &after, TR_ITEM_END));
    EXPECT_STREQ("abcd", buf);
    EXPECT_EQ(42u, after);
    EXPECT_EQ(0u, m.trh->datleft);
}

TEST(ItemRead, NullText)
{
    ListMaster m;
    m.Respond(Hex("00 00 00 00"));
    char buf[8] = "keep";
    char *alloc = nullptr;
    TrHeader resp;
    EXPECT_EQ(TR_ERR_NULLSTR, GetTrResponseVarg(m.trh, &resp, TR_ITEM_STRING, buf, 8u,
                                                TR_ITEM_STRINGALLOC, &alloc, TR_ITEM_END));
    EXPECT_STREQ("keep", buf);
    EXPECT_EQ(nullptr, alloc);
}

TEST(ItemRead, TextsAreAlwaysTerminated)
{
    struct Case {
        const char *name;
        Bytes wire;
        U32 cap;
        ERRCODE rc;
        const char *text;
    };
    const Case cases[] = {
        {"well ended", Hex("00 04 61 62 63 00"), 10, 0, "abc"},
        {"no NUL, room behind", Hex("00 04 61 62 63 64"), 10, TR_ERR_STRTERM, "abcd"},
        {"no NUL, buffer full", Hex("00 04 61 62 63 64"), 4, TR_ERR_STRTERM, "abc"},
        {"NUL inside", Hex("00 04 61 00 63 00"), 10, TR_ERR_STRTERM, "a"},
        {"exact fit", Hex("00 04 61 62 63 00"), 4, 0, "abc"},
    };
    for (const Case &c : cases) {
        ListMaster m;
        m.Respond(c.wire);
        char buf[16];
        memset(buf, 'Z', sizeof buf);
        TrHeader resp;
        EXPECT_EQ(c.rc, GetTrResponseVarg(m.trh, &resp, TR_ITEM_STRING, buf, c.cap, TR_ITEM_END)) << c.name;
        EXPECT_STREQ(c.text, buf) << c.name;
    }
}

TEST(ItemRead, NewTextBuffer)
{
    ListMaster m;
    m.Respond(Cat(Hex("00 04 61 62 63 00"), Hex("00 04 61 62 63 64")));
    char *good = nullptr, *bad = nullptr;
    TrHeader resp;
    EXPECT_EQ(TR_ERR_STRTERM, GetTrResponseVarg(m.trh, &resp, TR_ITEM_STRINGALLOC, &good,
                                                TR_ITEM_STRINGALLOC, &bad, TR_ITEM_END));
    ASSERT_NE(nullptr, good);
    EXPECT_STREQ("abc", good);
    EXPECT_EQ(nullptr, bad);   /* a hard failure: freed, pointer left null */
    free(good);
}

TEST(ItemRead, NewBufferPointersMustBeNull)
{
    ListMaster m;
    m.Respond(Hex("00 04 61 62 63 00"));
    char *text = (char *)"set";
    TrHeader resp;
    EXPECT_EQ(TR_ERR_K4_NOTNULL, GetTrResponseVarg(m.trh, &resp, TR_ITEM_STRINGALLOC, &text, TR_ITEM_END));
    EXPECT_EQ(6u, m.trh->datleft);   /* nothing read */
    EXPECT_EQ(TR_ERR_K4_NOADDR, GetTrDataFVarg(m.trh, TR_ITEM_STRINGALLOC, (char **)nullptr, TR_ITEM_END));
    void *data = &m;
    U32 len = 0;
    EXPECT_EQ(TR_ERR_K5_NOTNULL, GetTrDataFVarg(m.trh, I_BINARYALLOC, &data, &len, TR_ITEM_END));
    data = nullptr;
    EXPECT_EQ(TR_ERR_K5_NOADDR, GetTrDataFVarg(m.trh, I_BINARYALLOC, (void **)nullptr, &len, TR_ITEM_END));
    EXPECT_EQ(TR_ERR_K5_NOLEN, GetTrDataFVarg(m.trh, I_BINARYALLOC, &data, (U32 *)nullptr, TR_ITEM_END));
}

TEST(ItemRead, BinaryIntoBuffers)
{
    ListMaster m;
    m.Respond(Cat(Cat(Hex("00 00 00 03 01 02 03"), Hex("00 00 00 05 0a 0b 0c 0d 0e")), Hex("00 00 00 00")));
    unsigned char a[8] = {0}, b[2] = {0};
    U32 la = 0, lb = 0;
    void *empty = &la;
    empty = nullptr;
    U32 le = 9;
    TrHeader resp;
    EXPECT_EQ(TR_ERR_BINLONG, GetTrResponseVarg(m.trh, &resp, TR_ITEM_BINARY, a, &la, 8u,
                                                TR_ITEM_BINARY, b, &lb, 2u,
                                                I_BINARYALLOC, &empty, &le, TR_ITEM_END));
    EXPECT_EQ(3u, la);
    EXPECT_EQ(Hex("01 02 03"), Bytes(a, a + 3));
    EXPECT_EQ(2u, lb);
    EXPECT_EQ(Hex("0a 0b"), Bytes(b, b + 2));
    EXPECT_EQ(nullptr, empty);
    EXPECT_EQ(0u, le);
}

TEST(ItemRead, NewBinaryBuffer)
{
    ListMaster m;
    m.Respond(Hex("00 00 00 04 01 02 03 04"));
    void *data = nullptr;
    U32 len = 0;
    TrHeader resp;
    EXPECT_EQ(0u, GetTrResponseVarg(m.trh, &resp, I_BINARYALLOC, &data, &len, TR_ITEM_END));
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(4u, len);
    EXPECT_EQ(Hex("01 02 03 04"), Bytes((unsigned char *)data, (unsigned char *)data + 4));
    free(data);
}

TEST(ItemRead, LengthBeyondTheMessageIsRefused)
{
    const struct { const char *name; Bytes wire; U32 kind; } cases[] = {
        {"binary into a new buffer", Hex("7f ff ff ff 01 02 03"), I_BINARYALLOC},
        {"binary into a buffer", Hex("7f ff ff ff 01 02 03"), TR_ITEM_BINARY},
        {"text into a new buffer", Hex("ff ff 61 62"), TR_ITEM_STRINGALLOC},
        {"text into a buffer", Hex("ff ff 61 62"), TR_ITEM_STRING},
    };
    for (const auto &c : cases) {
        ListMaster m;
        m.Respond(c.wire);
        TrHeader resp;
        ERRCODE rc;
        char buf[8];
        char *text = nullptr;
        void *data = nullptr;
        U32 len = 0;
        if (c.kind == I_BINARYALLOC)
            rc = GetTrResponseVarg(m.trh, &resp, I_BINARYALLOC, &data, &len, TR_ITEM_END);
        else if (c.kind == TR_ITEM_BINARY)
            rc = GetTrResponseVarg(m.trh, &resp, TR_ITEM_BINARY, buf, &len, 8u, TR_ITEM_END);
        else if (c.kind == TR_ITEM_STRINGALLOC)
            rc = GetTrResponseVarg(m.trh, &resp, TR_ITEM_STRINGALLOC, &text, TR_ITEM_END);
        else
            rc = GetTrResponseVarg(m.trh, &resp, TR_ITEM_STRING, buf, 8u, TR_ITEM_END);
        EXPECT_EQ(TR_ERR_TOOLARGE, rc) << c.name;
        EXPECT_EQ(nullptr, data) << c.name;
        EXPECT_EQ(nullptr, text) << c.name;
    }
}

TEST(ItemRead, ArraysAndRecords)
{
    ListMaster m;
    m.Respond(Hex("00 00 00 01 00 00 00 02 00 00 00 03  00 07"));
    U32 arr[3] = {0};
    U16 tail = 0;
    TrHeader resp;
    EXPECT_EQ(0u, GetTrResponseVarg(m.trh, &resp, TR_ITEM_ARRAY, 3u, 130u, arr,
                                    TR_ITEM_ARRAY, 0u, 130u, (void *)nullptr, 129u, &tail, TR_ITEM_END));
    EXPECT_EQ(1u, arr[0]);
    EXPECT_EQ(3u, arr[2]);
    EXPECT_EQ(7u, tail);
}

TEST(ItemRead, ErrorResponseReadsNoItems)
{
    ListMaster m;
    TrHeader h = {300, 0, 0};
    PutTrRequest(m.trh, &h);
    m.Wire();
    RawWrite(m.peer, Header(4, 0, 0));
    U32 result = 5;
    TrHeader resp;
    EXPECT_EQ(TR_ERR_ERROR, GetTrResponseVarg(m.trh, &resp, 134u, &result, TR_ITEM_END));
    EXPECT_EQ(5u, result);
}

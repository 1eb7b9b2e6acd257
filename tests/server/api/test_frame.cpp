/* Session record, result-set release, structure sizes, file transfer, log
** channels and the small text helpers. */
#include "apipeer.h"

#include <fcntl.h>

namespace frame_tests {

TEST(ApiSessionRecord, AllocZeroesAndPointsToItself)
{
    BaseAccess *ba = nullptr;
    ASSERT_EQ(0u, BaseAccessAlloc(&ba));
    ASSERT_NE(nullptr, ba);
    EXPECT_EQ(ba, ba->baPtr);
    EXPECT_EQ(nullptr, ba->trh);
    EXPECT_EQ(0u, ba->UseLst);
    EXPECT_EQ(0, ba->Host[0]);
    ASSERT_EQ(0u, BaseAccessFree(&ba));
    EXPECT_EQ(nullptr, ba);
}

TEST(ApiSessionRecord, FreeRefusesNullAndDamagedRecords)
{
    BaseAccess *none = nullptr;
    EXPECT_EQ(79371u, BaseAccessFree(&none));
    EXPECT_EQ(79371u, BaseAccessFree(nullptr));
    BaseAccess *ba = nullptr;
    ASSERT_EQ(0u, BaseAccessAlloc(&ba));
    BaseAccess *keep = ba;
    ba->baPtr = nullptr;   /* damaged */
    EXPECT_EQ(79371u, BaseAccessFree(&ba));
    EXPECT_EQ(keep, ba);   /* nothing freed */
    ba->baPtr = ba;
    EXPECT_EQ(0u, BaseAccessFree(&ba));
}

TEST(ApiResultSets, DeleteSendsModeAndSetId)
{
    PeerSession s;
    s.peer.ReplyResult(0);
    s.peer.ReplyResult(78381);
    EXPECT_EQ(0u, SetDeleteById(s.ba, 0, 0x400));
    EXPECT_EQ(272u, s.Last().code);
    EXPECT_EQ(Hex("00000000 00000400"), s.Last().data);
    EXPECT_EQ(78381u, SetDeleteById(s.ba, 7, 1025));   /* the server's refusal passes up */
    EXPECT_EQ(Hex("00000007 00000401"), s.Last().data);
}

TEST(ApiResultSets, NoTransactionHandleSendsNothing)
{
    BaseAccess *ba = nullptr;
    BaseAccessAlloc(&ba);
    EXPECT_EQ(79456u, SetDeleteById(ba, 0, 1024));
    BaseAccessFree(&ba);
}

TEST(ApiStructureSizes, EveryApplicationLayoutAndNoOther)
{
    const struct { U32 id, memory, wire; } table[] = {
        {256, 780, 762}, {257, 2, 2}, {258, 4, 4}, {259, 4, 4}, {260, 4, 4},
        {261, 2, 2}, {262, 4, 4}, {263, 2, 2}, {264, 4, 4}, {265, 788, 68},
        {266, 16, 12}, {267, 4, 4}, {268, 8, 6}, {269, 404, 392}, {272, 12, 12},
        {273, 4, 4}, {274, 136, 130}, {275, 68, 59}, {276, 64, 57}, {277, 2, 2},
        {278, 4, 4}, {280, 2, 2}, {284, 12, 8}, {285, 16, 12}, {286, 1, 1},
        {287, 280, 275}, {288, 4, 4}, {289, 4, 4}, {290, 188, 183}, {291, 20, 18},
        {292, 8, 6}, {294, 4, 4}, {295, 28, 28}, {296, 8, 6}, {298, 28, 28},
        {299, 460, 457}, {300, 48, 46}, {301, 8, 6}, {302, 92, 87}, {303, 8, 6},
        {304, 164, 157}, {305, 8, 6}, {306, 568, 535}, {307, 12, 12}, {308, 864, 843},
        {309, 4, 4}, {310, 12, 12}, {311, 32, 32}, {312, 33, 33}, {313, 184, 182},
        {314, 8, 8}, {315, 8, 8}, {316, 12, 12}, {317, 188, 186}, {318, 484, 480},
        {319, 8, 6}, {320, 48, 40}, {321, 12, 10}, {322, 2, 2}, {323, 4, 4},
        {324, 2, 2}, {325, 2, 2}, {326, 1, 1}, {327, 2, 2}, {328, 12, 10},
        {329, 4, 4}, {330, 4, 4}, {334, 2, 2}, {335, 2, 2},
    };
    ScriptedPeer peer;
    for (const auto &c : table) {
        U32 full = 0, packed = 0;
        EXPECT_EQ(0u, FullStructSizeGet(peer.client(), c.id, &full)) << c.id;
        EXPECT_EQ(0u, PackStructSizeGet(peer.client(), c.id, &packed)) << c.id;
        EXPECT_EQ(c.memory, full) << c.id;
        EXPECT_EQ(c.wire, packed) << c.id;
    }
    EXPECT_EQ(69u, sizeof table / sizeof table[0]);
    for (U32 id : {270u, 271u, 279u, 281u, 282u, 283u, 293u, 297u, 331u, 332u, 333u, 336u}) {
        U32 size = 0;
        EXPECT_EQ(STRUCT_E_BAD_ID, PackStructSizeGet(peer.client(), id, &size)) << id << " has no layout";
    }
}

TEST(ApiLocalFiles, FileSize)
{
    TempDir dir;
    std::string f = dir.File("a");
    FILE *fp = fopen(f.c_str(), "w");
    fputs("twelve bytes", fp);
    fclose(fp);
    U32 size = 0;
    EXPECT_EQ(0u, FileSizeGet(f.c_str(), &size));
    EXPECT_EQ(12u, size);
    EXPECT_EQ(79874u, FileSizeGet(nullptr, &size));
    EXPECT_EQ(79873u, FileSizeGet(dir.File("missing").c_str(), &size));
}

static std::vector<std::pair<U32, U32>> gPhases;
static void Progress(BaseAccess *, U32 phase, U32 user, U32 bytes)
{
    EXPECT_EQ(77u, user);
    gPhases.push_back({phase, bytes});
}

TEST(ApiLocalFiles, TransmitSendsChunksWithoutAnEmptyBlock)
{
    const struct { const char *name; const char *contents; std::vector<std::pair<U32, U32>> phases; } cases[] = {
        {"exact multiple of the area", "abcdefgh", {{1, 0}, {3, 4}, {3, 8}, {2, 8}}},
        {"short last chunk", "abcdefghij", {{1, 0}, {3, 4}, {3, 8}, {3, 10}, {2, 10}}},
        {"empty file", "", {{1, 0}, {2, 0}}},
    };
    for (const auto &c : cases) {
        TempDir dir;
        std::string f = dir.File("file");
        FILE *fp = fopen(f.c_str(), "w");
        fputs(c.contents, fp);
        fclose(fp);
        PeerSession s;
        s.ba->FileIoAreaSize = 4;
        s.peer.ReplyResult(0);
        TrHeader h = {400, 0, (U32)strlen(c.contents)};
        ASSERT_EQ(0u, PutTrRequest(s.ba->trh, &h)) << c.name;
        gPhases.clear();
        EXPECT_EQ(0u, VRX_TransmitFile(s.ba, f.c_str(), 77, Progress)) << c.name;
        U32 result = 1;
        ASSERT_EQ(0u, GetTrResponseVarg(s.ba->trh, &h, 134u, &result, 0u)) << c.name;
        EXPECT_EQ(Raw(c.contents), s.Last().data) << c.name;
        EXPECT_EQ(c.phases, gPhases) << c.name;
    }
}

TEST(ApiLocalFiles, TransmitOfAMissingFile)
{
    PeerSession s;
    EXPECT_EQ(79376u, VRX_TransmitFile(s.ba, "/nonexistent/file", 0, nullptr));
    s.ba->FileIoAreaSize = 0;
    EXPECT_EQ(79385u, VRX_TransmitFile(s.ba, "/etc/hostname", 0, nullptr));
}

TEST(ApiLogChannels, ThirtyOneChannelsOffWithoutFiles)
{
    const U32 *ids = nullptr, *ons = nullptr;
    const char *const *files = nullptr;
    U32 n = 0;
    OviGetLog(&ids, &ons, &files, &n);
    ASSERT_EQ(31u, n);
    const U32 expected[] = {304, 305, 306, 307, 308, 309, 315, 314, 272, 274, 273, 275, 276, 277, 278, 279,
                            317, 318, 319, 320, 344, 321, 325, 326, 327, 328, 329, 330, 331, 316, 373};
    for (U32 i = 0; i < n; i++) {
        EXPECT_EQ(expected[i], ids[i]) << i;
        EXPECT_EQ(0u, ons[i]) << i;
        EXPECT_STREQ("", files[i]) << i;
    }
}

TEST(ApiProfileErrors, MissingSectionOrKeyIsNoFailure)
{
    EXPECT_FALSE(BadProfErr(86530));
    EXPECT_FALSE(BadProfErr(86531));
    EXPECT_TRUE(BadProfErr(86529));
    EXPECT_TRUE(BadProfErr(0x15205));
}

TEST(ApiTextHelpers, Digits)
{
    const struct { U32 value; char radix; const char *text; } cases[] = {
        {0, 'D', "0"}, {255, 'X', "FF"}, {8, 'O', "10"}, {4294967295u, 'D', "4294967295"},
        {0xABCDEF, 'X', "ABCDEF"}, {12, 'Q', ""},
    };
    for (const auto &c : cases) {
        char buf[16];
        memset(buf, '#', sizeof buf);
        U32 n = MV_U32toasci(c.value, buf, (U32)c.radix);
        EXPECT_EQ(std::string(c.text), std::string(buf, n)) << c.value << c.radix;
        EXPECT_EQ('#', buf[n]) << "no terminator";
    }
}

TEST(ApiTextHelpers, CaseBlindCompareAndReverse)
{
    EXPECT_EQ(0, StrCmpNoCase("Paris", "pARIS"));
    EXPECT_LT(StrCmpNoCase("abc", "abd"), 0);
    EXPECT_GT(StrCmpNoCase("abc", "AB"), 0);
    char t[] = "abcde";
    MV_reverstring(t, 3);
    EXPECT_STREQ("cbade", t);
}

TEST(ApiTextHelpers, CommaSeparatedItems)
{
    const char *cursor = " , a b ,c";
    std::vector<std::string> items;
    for (;;) {
        char token[33];
        U8 end = 9;
        GetNextToken(token, sizeof token, &cursor, &end);
        if (end) break;
        items.push_back(token);
    }
    EXPECT_EQ((std::vector<std::string>{"a b ", "c"}), items);

    /* an item longer than the buffer is cut; the cursor stops inside it */
    const char *c2 = "abcdef,g";
    char small[4];
    U8 end = 0;
    GetNextToken(small, sizeof small, &c2, &end);
    EXPECT_STREQ("abc", small);
    EXPECT_EQ('d', *c2);
}

}  // namespace frame_tests

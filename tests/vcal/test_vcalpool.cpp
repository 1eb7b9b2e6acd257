/* The pool of an encoded tree: blocks carved out of chunks, larger ones
** mapped on their own, the chunks of a freed tree kept for the next one,
** trees that mix pooled records with records of their own, and the
** encoder's texts in a tree that spans several chunks. */
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "vcalenc.h"
#include "vcalmem.h"
#include "vcalpool.h"
#include "vcalrecord.h"
#include "vcaltest.h"

namespace vcalpool_tests {

/* An event with the usual lines, the text of its number in each. */
void fillEvent(Rec &r, int i)
{
    vcal_param &p = r.p;
    p.Summary = Rec::dup("Meeting number " + std::to_string(i) + " about the quarterly figures");
    p.Location = Rec::dup("Room " + std::to_string(i % 50));
    p.Uid = Rec::dup("hv-" + std::to_string(i) + "@example.com");
    p.Dtstart = 4000000u + (U32)i * 60u;
    p.Dtend = p.Dtstart + 30u;
    p.Pflag.vFlag_Summary = p.Pflag.vFlag_Location = p.Pflag.vFlag_Uid = MV_TRUE;
    p.Pflag.vFlag_Dtstart = p.Pflag.vFlag_Dtend = MV_TRUE;
}

/* A tree of n such events made by the encoder. */
VCAL_PARSETREE_HANDLE encodeEvents(int n)
{
    VCAL_PARSETREE_HANDLE tree = nullptr;
    for (int i = 0; i < n; i++) {
        Rec r;
        fillEvent(r, i);
        EXPECT_EQ(vCal_AddxItemInfoToPTree(&tree, &r.p, VCAL_TYPE_EVENT, nullptr), 0u) << i;
    }
    return tree;
}

std::string written(VCAL_PARSETREE_HANDLE tree)
{
    std::string out;
    EXPECT_EQ(vCal_ParseTreeToStreamPutEx(tree, &out, putToString, "1.0", "Harvelin Calendar", nullptr), 0u);
    return out;
}

TEST(VcalPool, BlocksAreCarvedAlignedAndLargeOnesMappedApart)
{
    vCal_PoolReleaseSpares();
    vCalPool *pool = nullptr;
    EXPECT_EQ(vCal_PoolTake(nullptr, 8), nullptr);
    EXPECT_FALSE(vCal_PoolHolds(pool, &pool));

    std::vector<char *> blocks;
    for (size_t size : {1u, 24u, 184u, 700u, 4096u, 1u, 33u}) {
        char *p = (char *)vCal_PoolTake(&pool, size);
        ASSERT_NE(p, nullptr) << size;
        EXPECT_EQ((uintptr_t)p % alignof(max_align_t), 0u) << size;
        memset(p, 'x', size);
        for (char *q : blocks)
            EXPECT_NE(p, q);
        blocks.push_back(p);
    }
    for (char *p : blocks)
        EXPECT_TRUE(vCal_PoolHolds(pool, p));
    std::string own = "a text of the heap";
    EXPECT_FALSE(vCal_PoolHolds(pool, own.data()));
    EXPECT_FALSE(vCal_PoolHolds(pool, nullptr));

    /* more than a chunk: a mapping of its own, held through its last byte */
    const size_t large = VCAL_POOL_CHUNK + 5000;
    char *big = (char *)vCal_PoolTake(&pool, large);
    ASSERT_NE(big, nullptr);
    memset(big, 'y', large);
    EXPECT_TRUE(vCal_PoolHolds(pool, big));
    EXPECT_TRUE(vCal_PoolHolds(pool, big + large - 1));
    /* the small blocks go on in their chunk */
    char *after = (char *)vCal_PoolTake(&pool, 40);
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(vCal_PoolHolds(pool, after));
    EXPECT_TRUE(vCal_PoolHolds(pool, blocks[0]));

    /* freed: the chunk is kept, the large mapping is not */
    vCal_PoolFree(&pool);
    EXPECT_EQ(pool, nullptr);
    EXPECT_EQ(vCal_PoolSpareBytes(), VCAL_POOL_CHUNK);
    vCal_PoolFree(&pool);
    vCal_PoolFree(nullptr);
    vCal_PoolReleaseSpares();
    EXPECT_EQ(vCal_PoolSpareBytes(), 0u);
}

TEST(VcalPool, AFreedTreesChunksServeTheNextTree)
{
    vCal_PoolReleaseSpares();
    const int n = 6000;     /* a few chunks */
    VCAL_PARSETREE_HANDLE tree = encodeEvents(n);
    ASSERT_NE(tree, nullptr);
    const std::string first = written(tree);
    DestroyParseTree(&tree);
    const size_t kept = vCal_PoolSpareBytes();
    EXPECT_GE(kept, 2 * VCAL_POOL_CHUNK) << "the tree spans several chunks";
    EXPECT_EQ(kept % VCAL_POOL_CHUNK, 0u);

    /* the same tree again takes every kept chunk and maps none */
    tree = encodeEvents(n);
    EXPECT_EQ(vCal_PoolSpareBytes(), 0u);
    EXPECT_TRUE(written(tree) == first) << "the tree in reused memory writes the same bytes";
    DestroyParseTree(&tree);
    EXPECT_EQ(vCal_PoolSpareBytes(), kept);

    /* a chunk taken counts as an allocation, kept or new: out of memory,
    ** the pool stays as it was */
    vCalPool *pool = nullptr;
    char *first16 = (char *)vCal_PoolTake(&pool, 16);
    ASSERT_NE(first16, nullptr);
    EXPECT_EQ(vCal_PoolSpareBytes(), kept - VCAL_POOL_CHUNK);
    vCal_FailAllocationsAfter(0);
    void *more = vCal_PoolTake(&pool, VCAL_POOL_CHUNK - 8);
    vCal_FailAllocationsAfter(-1);
    EXPECT_EQ(more, nullptr);
    EXPECT_EQ(vCal_PoolSpareBytes(), kept - VCAL_POOL_CHUNK);
    char *next = (char *)vCal_PoolTake(&pool, 16);
    EXPECT_EQ(next, first16 + 16) << "the chunk being filled goes on";
    vCal_PoolFree(&pool);
    EXPECT_EQ(vCal_PoolSpareBytes(), kept);
    vCal_PoolReleaseSpares();
}

/* Bytes written for the event of the number i as fillEvent makes it. */
std::string eventText(int i)
{
    char buf[400];
    snprintf(buf, sizeof buf,
             "SUMMARY:Meeting number %d about the quarterly figures\r\n"
             "LOCATION:Room %d\r\n"
             "UID:hv-%d@example.com\r\n",
             i, i % 50, i);
    return buf;
}

TEST(VcalPool, ATreeOfSeveralChunksWritesEveryEventsBytes)
{
    const int n = 6000;
    VCAL_PARSETREE_HANDLE tree = encodeEvents(n);
    ASSERT_NE(tree, nullptr);
    const std::string text = written(tree);
    DestroyParseTree(&tree);
    /* 4000000 minutes after 1991-01-01 is 1998-08-09 18:40 UTC */
    const std::string head = "BEGIN:VCALENDAR\r\nPRODID:-//Harvelin Calendar\r\nVERSION:1.0\r\n"
                             "BEGIN:VEVENT\r\nDTSTART:19980809T184000Z\r\nDTEND:19980809T191000Z\r\n" +
                             eventText(0) + "END:VEVENT\r\n";
    EXPECT_EQ(text.compare(0, head.size(), head), 0) << text.substr(0, head.size());
    size_t at = 0;
    for (int i = 0; i < n; i++) {
        size_t found = text.find(eventText(i), at);
        ASSERT_NE(found, std::string::npos) << "event " << i;
        at = found + 1;
    }
    EXPECT_EQ(text.substr(text.size() - 27), "END:VEVENT\r\nEND:VCALENDAR\r\n");
}

TEST(VcalPool, RecordsOfTheirOwnInAPooledTreeAreFreedWithIt)
{
    VCAL_PARSETREE_HANDLE tree = encodeEvents(3);
    ASSERT_NE(tree, nullptr);
    vCalPTree *cal = tree->vCalPtr;
    /* a line of its own after a pooled event's lines */
    vCalPropertyNode *line = nullptr;
    ASSERT_EQ(vCal_CreatePropertyNode(&line), 0u);
    line->PropertyStr = strdup("CLASS:PUBLIC");
    vCal_AppendProperty(&cal->vEventPtr->PropertyNodePtr, line);
    /* an event of its own, and a pooled one after it */
    vEventPTree *ev = nullptr;
    ASSERT_EQ(vCal_CreateVEventNode(&ev), 0u);
    ASSERT_EQ(vCal_CreatePropertyNode(&ev->PropertyNodePtr), 0u);
    ev->PropertyNodePtr->PropertyStr = strdup("SUMMARY:Own");
    vCal_AppendEvent(cal, ev);
    Rec r;
    fillEvent(r, 7);
    ASSERT_EQ(vCal_AddxItemInfoToPTree(&tree, &r.p, VCAL_TYPE_EVENT, nullptr), 0u);
    EXPECT_FALSE(vCal_PoolHolds(tree->Pool, ev));
    EXPECT_TRUE(vCal_PoolHolds(tree->Pool, ev->NextvEventNode));

    const std::string text = written(tree);
    EXPECT_NE(text.find(eventText(0) + "CLASS:PUBLIC\r\nEND:VEVENT\r\n"), std::string::npos);
    EXPECT_NE(text.find("BEGIN:VEVENT\r\nSUMMARY:Own\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nDTSTART:"), std::string::npos);
    EXPECT_NE(text.find(eventText(7)), std::string::npos);
    /* the sanitizers and memcheck tell a leak or a bad free */
    EXPECT_EQ(DestroyParseTree(&tree), 0u);
}

TEST(VcalPool, ATreeReadFromAFileTakesEncodedRecordsIntoAPoolOfItsOwn)
{
    ReadResult r;
    readText("BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VEVENT\r\nDTSTART:19980105T090000Z\r\nDTEND:19980105T100000Z\r\n"
             "SUMMARY:Read\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", r);
    ASSERT_EQ(r.rc, 0u) << r.errors;
    EXPECT_EQ(r.tree->Pool, nullptr);
    Rec rec;
    fillEvent(rec, 1);
    ASSERT_EQ(vCal_AddxItemInfoToPTree(&r.tree, &rec.p, VCAL_TYPE_EVENT, nullptr), 0u);
    ASSERT_NE(r.tree->Pool, nullptr);
    EXPECT_FALSE(vCal_PoolHolds(r.tree->Pool, r.tree->vCalPtr->vEventPtr));
    const std::string text = written(r.tree);
    EXPECT_NE(text.find("BEGIN:VEVENT\r\nDTSTART:19980105T090000Z\r\nDTEND:19980105T100000Z\r\n"
                        "SUMMARY:Read\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\n"),
              std::string::npos);
    EXPECT_NE(text.find(eventText(1) + "END:VEVENT\r\n"), std::string::npos);
    /* ReadResult frees the tree, pool and all */
}

}  // namespace vcalpool_tests

/* The rollback journal of the local store: its bytes, playing it back at
** opening, a call that fails midway, nesting and the durability setting. */
#include "evstore_fixture.h"

#include <signal.h>
#include <algorithm>
#include <functional>
#include <set>
#include <stdio.h>
#include <sys/file.h>
#include <sys/resource.h>

#include "lsjournal.h"
#include "lspage.h"
#include "lststore.h"
#include "lstvalid.h"
#include "oviapi28.h"

namespace {

/* The records' checksum, from its description: 64-bit words most
** significant byte first, zero-padded, h = (h ^ w) * 0x100000001B3 from the
** nonce, the halves folded. */
U32 Sum(U32 nonce, const U8 *p, size_t n)
{
  unsigned long long h = nonce;
  for (size_t i = 0; i < n; i += 8) {
    unsigned long long w = 0;
    for (size_t k = 0; k < 8; k++) w = (w << 8) | (i + k < n ? p[i + k] : 0);
    h = (h ^ w) * 0x100000001B3ull;
  }
  return (U32)(h >> 32) ^ (U32)h;
}

/* A journal with nothing to play back: missing, empty, or its magic
** cleared as a call's end leaves it. */
bool Empty(const std::string &path)
{
  std::vector<U8> j = ReadAll(path);
  return j.size() < 8 || std::all_of(j.begin(), j.begin() + 8, [](U8 b) { return b == 0; });
}

std::vector<U8> Bytes(const char *text) { return std::vector<U8>(text, text + strlen(text)); }

/* A record as the journal lays it out. */
std::vector<U8> Record(U32 nonce, U8 file, U32 offset, const std::vector<U8> &old)
{
  std::vector<U8> r(12, 0);
  r[0] = file;
  PutBe32(r, 4, offset);
  PutBe32(r, 8, (U32)old.size());
  r.insert(r.end(), old.begin(), old.end());
  r.resize(r.size() + 4);
  PutBe32(r, r.size() - 4, Sum(nonce, r.data(), r.size() - 4));
  return r;
}

std::vector<U8> Header(U32 nonce, U32 dataSize, U32 indexSize, const char *index)
{
  std::vector<U8> h = Bytes("HVJOURN1");
  h.resize(24, 0);
  PutBe32(h, 8, nonce);
  PutBe32(h, 12, dataSize);
  PutBe32(h, 16, indexSize);
  PutBe16(h, 20, (U16)strlen(index));
  std::vector<U8> name = Bytes(index);
  h.insert(h.end(), name.begin(), name.end());
  return h;
}

}  // namespace

class JournalTest : public EvStore {
protected:
  void SetUp() override
  {
    EvStore::SetUp();
    journalPath = dataPath + LS_JOURNAL_SUFFIX;
  }
  OVIAPI_xEvendId CreateMeeting(U32 instances)
  {
    std::vector<OVIAPI_TimeAndMisc> times;
    for (U32 i = 0; i < instances; i++) times.push_back(At(1440 * 300 + 120 * i, 60));
    return Create({kBob, kAnn}, times, 0, "agenda");
  }
  void Reopen()
  {
    CloseLocalSession(s);
    ASSERT_NO_FATAL_FAILURE(OpenLocalSession(s, dataPath, indexPath));
    s.CurrentItemId = kMe;
    s.CurrentNodeId = kNode;
  }
  U32 Instances(const OVIAPI_xEvendId &id)
  {
    U16 n = 0;
    LST_EventNumInstGet(&s, 0, &id, 100, &n);
    return n;
  }

  std::string journalPath;
};

TEST_F(JournalTest, TheJournalHoldsTheOldBytesOfEveryPageAndNodeBeforeTheyChange)
{
  const OVIAPI_xEvendId old = CreateMeeting(1);
  const std::vector<U8> data = ReadAll(dataPath), index = ReadAll(indexPath);
  WriteAll(journalPath, {});   // what earlier calls left behind their cleared header
  std::vector<U8> j;
  ERRCODE rc = ls_Call(&s, [&]() -> ERRCODE {
    CreateMeeting(2);
    // a deletion rewrites cell headers in place: their pages are saved
    EXPECT_EQ(LST_EventDeleteById(&s, 0, &old, nullptr, nullptr), 0u);
    j = ReadAll(journalPath);
    return 0;
  });
  ASSERT_EQ(rc, 0u);
  ASSERT_GE(j.size(), 36u);
  EXPECT_EQ(std::vector<U8>(j.begin(), j.begin() + 8), Bytes("HVJOURN1"));
  const U32 nonce = Be32(j, 8);
  EXPECT_EQ(Be32(j, 12), data.size());
  EXPECT_EQ(Be32(j, 16), index.size());
  EXPECT_EQ(Be16(j, 20), 12u);
  EXPECT_EQ(Be16(j, 22), 0u);
  EXPECT_EQ(std::vector<U8>(j.begin() + 24, j.begin() + 36), Bytes("OfflineIndex"));
  size_t at = 36;
  U32 pages = 0, nodes = 0;
  std::set<std::pair<U32, U32>> seen;
  while (at < j.size()) {
    ASSERT_LE(at + 16, j.size());
    const U8 file = j[at];
    const U32 offset = Be32(j, at + 4), len = Be32(j, at + 8);
    SCOPED_TRACE("record at " + std::to_string(at) + ", file " + std::to_string(file) + ", offset " +
                 std::to_string(offset));
    ASSERT_LE(file, 1u);
    EXPECT_EQ(j[at + 1] | j[at + 2] | j[at + 3], 0);
    const std::vector<U8> &old = file ? index : data;
    const U32 unit = file ? 2048u : 4096u;
    EXPECT_EQ(offset % unit, 0u);
    ASSERT_LT(offset, old.size());
    EXPECT_EQ(len, std::min<size_t>(unit, old.size() - offset));
    ASSERT_LE(at + 12 + len + 4, j.size());
    // the bytes the file had before the call, and the checksum over the record
    EXPECT_TRUE(std::equal(j.begin() + at + 12, j.begin() + at + 12 + len, old.begin() + offset));
    EXPECT_EQ(Be32(j, at + 12 + len), Sum(nonce, j.data() + at, 12 + len));
    EXPECT_TRUE(seen.insert({file, offset}).second);   // saved once per call
    (file ? nodes : pages)++;
    at += 12 + len + 4;
  }
  EXPECT_EQ(at, j.size());
  // the pages of the deleted cells and some nodes; cells appended save nothing
  EXPECT_GE(pages, 1u);
  EXPECT_GE(nodes, 2u);
  // the call committed: the journal is empty
  EXPECT_TRUE(Empty(journalPath));
}

TEST_F(JournalTest, AHotJournalIsPlayedBackBeforeTheStoreIsRead)
{
  const OVIAPI_xEvendId kept = CreateMeeting(1);
  const std::vector<U8> data = ReadAll(dataPath), index = ReadAll(indexPath);
  // the files as a crash in the middle of the next call would leave them
  std::vector<U8> cData, cIndex, cJournal;
  ASSERT_EQ(ls_Call(&s, [&]() -> ERRCODE {
              CreateMeeting(3);
              EXPECT_EQ(LST_EventDeleteById(&s, 0, &kept, nullptr, nullptr), 0u);
              cData = ReadAll(dataPath);
              cIndex = ReadAll(indexPath);
              cJournal = ReadAll(journalPath);
              return 0;
            }),
            0u);
  CloseLocalSession(s);
  ASSERT_NE(cData, data);
  ASSERT_NE(cIndex, index);
  struct Case {
    const char *name;
    bool moved;   /* the pair and its journal moved to another folder */
  };
  for (const Case &c : {Case{"in place", false}, Case{"moved together", true}}) {
    SCOPED_TRACE(c.name);
    TempDir other;
    const std::string d = c.moved ? other.file("OfflineData") : dataPath;
    const std::string i = c.moved ? other.file("OfflineIndex") : indexPath;
    WriteAll(d, cData);
    WriteAll(i, cIndex);
    WriteAll(d + LS_JOURNAL_SUFFIX, cJournal);
    LsJournalStats before, after;
    LsJournalStatsGet(&before);
    int played = 0;
    EXPECT_EQ(LsJournalRecover(d.c_str(), &played), 0u);
    LsJournalStatsGet(&after);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(after.recoveries, before.recoveries + 1);
    EXPECT_EQ(ReadAll(d), data);
    EXPECT_EQ(ReadAll(i), index);
    EXPECT_EQ(FileSize(d + LS_JOURNAL_SUFFIX), 0);
    // an empty journal: nothing to do
    EXPECT_EQ(LsJournalRecover(d.c_str(), &played), 0u);
    EXPECT_EQ(played, 0);
  }
  // opening the crashed store plays the journal back, and it validates as it was
  WriteAll(dataPath, cData);
  WriteAll(indexPath, cIndex);
  WriteAll(journalPath, cJournal);
  LsRepairStats r0, r1;
  LsRepairStatsGet(&r0);
  EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0x16327u);   // never stamped, as before
  LsRepairStatsGet(&r1);
  EXPECT_EQ(r1.indexRebuilds, r0.indexRebuilds);
  EXPECT_EQ(ReadAll(dataPath), data);
  EXPECT_EQ(ReadAll(indexPath), index);
  ASSERT_NO_FATAL_FAILURE(OpenLocalSession(s, dataPath, indexPath));
  s.CurrentItemId = kMe;
  s.CurrentNodeId = kNode;
  EXPECT_EQ(Instances(kept), 1u);
}

TEST_F(JournalTest, AJournalIsReadAsItsLayoutSays)
{
  CreateMeeting(1);
  CloseLocalSession(s);
  const std::vector<U8> data = ReadAll(dataPath), index = ReadAll(indexPath);
  ASSERT_GT(data.size(), 4096u);
  const U32 nonce = 0x01020304u;
  std::vector<U8> page0(data.begin(), data.begin() + 4096), node1(index.begin() + 2048, index.begin() + 4096);
  // the damage a call did: bytes of the first page, a node, cells appended
  std::vector<U8> spoiled = data;
  spoiled[300] ^= 0xFF;
  spoiled.resize(data.size() + 700, 0x77);
  std::vector<U8> spoiledIndex = index;
  spoiledIndex[2048 + 40] ^= 0xFF;
  spoiledIndex.resize(index.size() + 2048, 0x66);
  std::vector<U8> last(data.begin() + data.size() / 4096 * 4096, data.end());
  struct Case {
    const char *name;
    std::vector<U8> journal;
    bool playsBack;
  };
  std::vector<U8> whole = Header(nonce, (U32)data.size(), (U32)index.size(), "OfflineIndex");
  for (const std::vector<U8> &r : {Record(nonce, 0, 0, page0), Record(nonce, 1, 2048, node1)})
    whole.insert(whole.end(), r.begin(), r.end());
  // a record cut short or with a wrong checksum ends the journal
  std::vector<U8> badSum = Record(nonce, 0, 300, {0, 0, 0});
  badSum.back() ^= 1;
  std::vector<U8> tailBad = whole;
  tailBad.insert(tailBad.end(), badSum.begin(), badSum.end());
  std::vector<U8> tailShort = whole;
  std::vector<U8> cut = Record(nonce, 0, 0, last);
  tailShort.insert(tailShort.end(), cut.begin(), cut.begin() + 20);
  std::vector<U8> wrongMagic = whole;
  wrongMagic[7] = '2';
  std::vector<U8> shortHeader(whole.begin(), whole.begin() + 20);
  const Case cases[] = {
      {"two records", whole, true},
      {"then a record with a wrong checksum", tailBad, true},
      {"then a record cut short", tailShort, true},
      {"another magic", wrongMagic, false},
      {"a header cut short", shortHeader, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WriteAll(dataPath, spoiled);
    WriteAll(indexPath, spoiledIndex);
    WriteAll(journalPath, c.journal);
    int played = -1;
    EXPECT_EQ(LsJournalRecover(dataPath.c_str(), &played), 0u);
    EXPECT_EQ(played, c.playsBack ? 1 : 0);
    EXPECT_EQ(ReadAll(dataPath), c.playsBack ? data : spoiled);
    EXPECT_EQ(ReadAll(indexPath), c.playsBack ? index : spoiledIndex);
    EXPECT_TRUE(Empty(journalPath));
  }
  WriteAll(dataPath, data);
  WriteAll(indexPath, index);
  ASSERT_NO_FATAL_FAILURE(OpenLocalSession(s, dataPath, indexPath));
}

TEST_F(JournalTest, AJournalHeldByAnOpenStoreIsNotPlayedBack)
{
  ASSERT_EQ(ls_Call(&s, [&]() -> ERRCODE {
              CreateMeeting(1);
              const std::vector<U8> data = ReadAll(dataPath), journal = ReadAll(journalPath);
              // another opening while the call is under way leaves everything
              int played = -1;
              EXPECT_EQ(LsJournalRecover(dataPath.c_str(), &played), 0u);
              EXPECT_EQ(played, 0);
              EXPECT_EQ(ReadAll(dataPath), data);
              EXPECT_EQ(ReadAll(journalPath), journal);
              return 0;
            }),
            0u);
  EXPECT_TRUE(Empty(journalPath));
}

/* Calls that fail midway on a full disk (a file-size limit), at every
** point the limit can fall: each returns its error and leaves both files
** byte for byte as they were, and the journal empty. */
TEST_F(JournalTest, ACallThatFailsMidwayLeavesTheStoreAsItWas)
{
  const OVIAPI_xEvendId victim = CreateMeeting(3);
  for (U32 i = 1; i <= 4; i++) {
    U32 sid = 0x7000 + i;
    ASSERT_EQ(LST_StreamAddOrUpdate(&s, 2, &sid, std::string(32000, 'x').c_str()), 0u);
  }
  struct Case {
    const char *name;
    std::function<ERRCODE()> call;
    U32 victimInstances;   /* once the call went through */
    bool inPlace;          /* writes within the files only: the limit starts at 0 */
  };
  U32 sid = 0x7100;
  const Case cases[] = {
      {"event with four instances and two attendees",
       [&]() {
         OVIAPI_Event e = NewEvent();
         OVIAPI_xEvendId id;
         return LST_EventCreate(&s, 0, 0, &e, ItemIds({kBob, kAnn}),
                                Times({At(1440 * 301, 60), At(1440 * 302, 60), At(1440 * 303, 60), At(1440 * 304, 60)}),
                                "a comment", nullptr, &id);
       },
       3, false},
      {"event deleted with its instances", [&]() { return LST_EventDeleteById(&s, 0, &victim, nullptr, nullptr); },
       0, true},
      {"long stream", [&]() { return LST_StreamAddOrUpdate(&s, 2, &sid, std::string(20000, 'y').c_str()); }, 0,
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    U32 failures = 0;
    for (U32 extra = 0;; extra += c.inPlace ? 2048 : 256) {
      const std::vector<U8> data = ReadAll(dataPath), index = ReadAll(indexPath);
      ASSERT_GT(data.size(), index.size());
      // no file grows past the limit, nor is written beyond it
      const size_t limit = (c.inPlace ? 0 : data.size()) + extra;
      struct rlimit old, l;
      getrlimit(RLIMIT_FSIZE, &old);
      void (*handler)(int) = signal(SIGXFSZ, SIG_IGN);
      l = old;
      l.rlim_cur = (rlim_t)limit;
      setrlimit(RLIMIT_FSIZE, &l);
      LsJournalStats j0, j1;
      LsJournalStatsGet(&j0);
      ERRCODE rc = c.call();
      LsJournalStatsGet(&j1);
      setrlimit(RLIMIT_FSIZE, &old);
      signal(SIGXFSZ, handler);
      if (rc == 0) break;
      failures++;
      SCOPED_TRACE("room for " + std::to_string(extra) + " bytes");
      EXPECT_LE(j1.rollbacks, j0.rollbacks + 1);   // none when not even the journal could begin
      EXPECT_EQ(ReadAll(dataPath), data);
      EXPECT_EQ(ReadAll(indexPath), index);
      EXPECT_TRUE(Empty(journalPath));
      ASSERT_LT(extra, 400000u);
    }
    EXPECT_GT(failures, 0u);
    // the store works on as before, in this session and when opened again
    EXPECT_EQ(Instances(victim), c.victimInstances);
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(LST_FileStampValid(&s), 0u);
    LsRepairStats r0, r1;
    LsRepairStatsGet(&r0);
    EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0u);
    LsRepairStatsGet(&r1);
    EXPECT_EQ(r1.indexRebuilds, r0.indexRebuilds);
  }
  EXPECT_EQ(Instances(victim), 0u);
  U32 length = 0;
  char text[40000];
  EXPECT_EQ(LST_StreamGet(&s, sid, text, sizeof text, &length), 0u);
  EXPECT_EQ(length, 20000u);
}

TEST_F(JournalTest, CallsNestAndTheOutermostCommits)
{
  LsJournalStats j0, j1;
  LsJournalStatsGet(&j0);
  ASSERT_EQ(ls_Call(&s, [&]() -> ERRCODE {
              CreateMeeting(1);
              CreateMeeting(2);
              EXPECT_FALSE(Empty(journalPath));   // the first meeting is not committed yet
              return 0;
            }),
            0u);
  LsJournalStatsGet(&j1);
  EXPECT_EQ(j1.commits, j0.commits + 1);
  EXPECT_EQ(j1.unjournaled, j0.unjournaled);
  // a call that refuses after its changes keeps them, as the calls describe
  const OVIAPI_xEvendId id = CreateMeeting(1);
  EXPECT_EQ(ls_Call(&s, [&]() -> ERRCODE {
              EXPECT_EQ(LST_EventDeleteById(&s, 0, &id, nullptr, nullptr), 0u);
              return LST_E_BADARG;
            }),
            LST_E_BADARG);
  EXPECT_EQ(Instances(id), 0u);
  EXPECT_TRUE(Empty(journalPath));
  // reads write nothing: no journal
  LsJournalStatsGet(&j0);
  EXPECT_EQ(ls_Call(&s, [&]() -> ERRCODE { return Instances(id) ? 1 : 0; }), 0u);
  LsJournalStatsGet(&j1);
  EXPECT_EQ(j1.commits, j0.commits);
  EXPECT_EQ(j1.records, j0.records);
}

TEST_F(JournalTest, TheJournalCanBeSwitchedOffBetweenCalls)
{
  LsJournalStats j0, j1;
  ASSERT_EQ(LsJournalEnable(&s, 0), 0u);
  LsJournalStatsGet(&j0);
  CreateMeeting(2);
  LsJournalStatsGet(&j1);
  EXPECT_EQ(j1.records, j0.records);
  EXPECT_GT(j1.unjournaled, j0.unjournaled);
  ASSERT_EQ(LsJournalEnable(&s, 1), 0u);
  EXPECT_EQ(ls_Call(&s, [&]() -> ERRCODE { return LsJournalEnable(&s, 0); }), LST_E_BADARG);
  LsJournalStatsGet(&j0);
  CreateMeeting(1);
  LsJournalStatsGet(&j1);
  EXPECT_GT(j1.records, j0.records);
  BaseAccess none;
  memset(&none, 0, sizeof none);
  EXPECT_EQ(LsJournalEnable(&none, 0), LS_E_NOHANDLE);
}

TEST_F(JournalTest, DurabilityIsOffByDefaultAndOnInTheProfile)
{
  struct Case {
    const char *name;
    const char *profile;   /* null: no profile file */
    int sync;
  };
  const Case cases[] = {
      {"no profile", nullptr, 0},
      {"key absent", "[MVSCHED]\nhost=here\n", 0},
      {"key true", "[MVSCHED]\nlocal_store_sync=true\n", 1},
      {"key false", "[MVSCHED]\nlocal_store_sync=false\n", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Reopen());
    if (c.profile) {
      std::string ini = dir.file("profile");
      std::string text = c.profile;
      WriteAll(ini, std::vector<U8>(text.begin(), text.end()));
      strcpy(s.ini, ini.c_str());
      strcpy(s.sec, "MVSCHED");
    }
    EXPECT_EQ(LsJournalSyncGet(&s), c.sync);
    const OVIAPI_xEvendId id = CreateMeeting(2);
    EXPECT_EQ(Instances(id), 2u);
    EXPECT_TRUE(Empty(journalPath));
  }
  // the switch holds over the profile
  ASSERT_NO_FATAL_FAILURE(Reopen());
  strcpy(s.ini, dir.file("profile").c_str());
  strcpy(s.sec, "MVSCHED");
  ASSERT_EQ(LsJournalSyncSet(&s, 1), 0u);
  std::string text = "[MVSCHED]\nlocal_store_sync=false\n";
  WriteAll(dir.file("profile"), std::vector<U8>(text.begin(), text.end()));
  EXPECT_EQ(LsJournalSyncGet(&s), 1);
}

TEST_F(JournalTest, ANewStoreDropsTheJournalOfAnOldOne)
{
  CloseLocalSession(s);
  WriteAll(journalPath, Header(5, 184, 4096, "OfflineIndex"));
  ASSERT_EQ(LST_Create(dataPath.c_str(), indexPath.c_str()), 0u);
  EXPECT_LT(FileSize(journalPath), 0);
  ASSERT_NO_FATAL_FAILURE(OpenLocalSession(s, dataPath, indexPath));
}

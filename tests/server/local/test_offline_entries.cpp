/* Local address-book entries: creation stamps and identifiers, validity,
** update and deletion rights, the six note streams, and what each change
** queues; a change that cannot be queued is undone. */
#include "offline_fixture.h"

#include <string>

#include "lsthelp.h"
#include "lstkeys.h"
#include "oviapi33.h"
#include "oviapi28.h"
#include "oviapi34.h"
#include "oviapi38.h"

namespace {

class OffLineEntries : public OffLineStore {
protected:
  static OVIAPI_AddressBookEntry Blank(const char *last = "Smith")
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, last);
    strcpy(e.FirstName, "Ann");
    return e;
  }
  /* An entry as the download stores it: owned by owner, not queued. */
  OVIAPI_xFHId Downloaded(U16 owner = kUser, U32 number = 0x11223344)
  {
    OVIAPI_AddressBookEntry e = Blank();
    ABEntryIdxSet(&e.xFHId, kNode, number, 0);
    e.xOwnerId = Item(owner);
    EXPECT_EQ(LST_ABEntryAddOrUpdate(&s, 2, &e), 0u);
    return e.xFHId;
  }
  OVIAPI_AddressBookEntry Stored(const OVIAPI_xFHId &id)
  {
    OVIAPI_AddressBookEntry e;
    EXPECT_EQ(LST_ABEntryGetById(&s, 0, &id, &e), 0u);
    return e;
  }
  ERRCODE QueuedOp(const OVIAPI_xFHId &id, U32 *op, U32 *sum = nullptr)
  {
    LST_QAPI_ABENTRY q;
    memset(&q, 0, sizeof q);
    ERRCODE rc = LST_QAPI_ABEntryGet(&s, 0, &id, &q);
    *op = q.OpCode;
    if (sum) *sum = q.CheckSum;
    return rc;
  }
};

TEST_F(OffLineEntries, CreationStampsAndQueue)
{
  OVIAPI_AddressBookEntry e = Blank();
  e.xFHId.HolderSerial = 9;
  OVIAPI_xFHId id;
  ASSERT_EQ(LST_ABEntryCreate(&s, 0, &e, &id), 0u);
  EXPECT_TRUE(ABEntryIdxEqual(&id, &e.xFHId));
  EXPECT_EQ(id.NodeId, kNode);
  EXPECT_EQ(id.HolderSerial, 9u);
  OVIAPI_AddressBookEntry st = Stored(id);
  EXPECT_EQ(st.CreationDate, st.ModificationDate);
  EXPECT_GT(st.CreationDate, 0u);
  EXPECT_EQ(st.xOwnerId.ItemId, kUser);
  EXPECT_EQ(st.xOwnerId.NodeId, kNode);
  EXPECT_TRUE(ItemIdxEqual(&st.xOwnerId, &st.xLastModifierId));
  U32 op = 0, sum = 9;
  ASSERT_EQ(QueuedOp(id, &op, &sum), 0u);
  EXPECT_EQ(op, 0x100000u);
  EXPECT_EQ(sum, 0u);
  // an update of an entry created off line stays a creation
  st.Security = 2;
  ASSERT_EQ(LST_ABEntryUpdate(&s, 0, &st), 0u);
  ASSERT_EQ(QueuedOp(id, &op), 0u);
  EXPECT_EQ(op, 0x100000u);
  // and its deletion leaves nothing to upload
  ASSERT_EQ(LST_ABEntryDeleteById(&s, 0, &id), 0u);
  EXPECT_EQ(QueuedOp(id, &op), LST_E_ABENTRYABSENT);
  EXPECT_EQ(Keys(NDX_AB_RECID_KEY), 0u);
}

TEST_F(OffLineEntries, TheBookIdsPaddingIsStoredAsZeros)
{
  // a caller's copy of the book id may carry anything in its two padding
  // bytes; the stored entry holds zeros there, on creation and on update
  OVIAPI_AddressBookEntry e = Blank();
  e.xABId.ABId = 7;
  e.xABId.NodeId = kNode;
  U8 *pad = reinterpret_cast<U8 *>(&e.xABId) + 6;
  pad[0] = 0xAB;
  pad[1] = 0xCD;
  OVIAPI_xFHId id;
  ASSERT_EQ(LST_ABEntryCreate(&s, 0, &e, &id), 0u);
  OVIAPI_AddressBookEntry st = Stored(id);
  const U8 *stored = reinterpret_cast<const U8 *>(&st.xABId);
  EXPECT_EQ(stored[6], 0u);
  EXPECT_EQ(stored[7], 0u);
  EXPECT_EQ(st.xABId.ABId, 7u);
  EXPECT_EQ(st.xABId.NodeId, kNode);
  pad = reinterpret_cast<U8 *>(&st.xABId) + 6;
  pad[0] = 0xEF;
  ASSERT_EQ(LST_ABEntryUpdate(&s, 0, &st), 0u);
  OVIAPI_AddressBookEntry again = Stored(id);
  EXPECT_EQ(reinterpret_cast<const U8 *>(&again.xABId)[6], 0u);
}

TEST_F(OffLineEntries, CreationRefusals)
{
  struct Case { const char *name; U16 item, node; U32 reserved; void (*spoil)(OVIAPI_AddressBookEntry &); ERRCODE code; };
  const Case cases[] = {
    {"item 255", 255, kNode, 0, nullptr, LST_E_SYSTEMITEM},
    {"no current item", 0, 0, 0, nullptr, LST_E_NOCURRENT},
    {"reserved word", kUser, kNode, 1, nullptr, LST_E_BADARG},
    {"last name without NUL", kUser, kNode, 0, [](OVIAPI_AddressBookEntry &e) { memset(e.LastName, 'x', sizeof e.LastName); }, LST_E_BADENTRY},
    {"spouse name without NUL", kUser, kNode, 0, [](OVIAPI_AddressBookEntry &e) { memset(e.PersonalInfo.SpouseName, 'x', sizeof e.PersonalInfo.SpouseName); }, LST_E_BADENTRY},
    {"low flag byte", kUser, kNode, 0, [](OVIAPI_AddressBookEntry &e) { e.Flags = 0x101; }, LST_E_BADENTRY},
    {"security 5", kUser, kNode, 0, [](OVIAPI_AddressBookEntry &e) { e.Security = 5; }, LST_E_BADENTRY},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    s.CurrentItemId = c.item;
    s.CurrentNodeId = c.node;
    OVIAPI_AddressBookEntry e = Blank();
    if (c.spoil) c.spoil(e);
    OVIAPI_xFHId id;
    memset(&id, 0x5A, sizeof id);
    EXPECT_EQ(LST_ABEntryCreate(&s, c.reserved, &e, &id), c.code);
    EXPECT_TRUE(ABEntryIdxIsNull(&id));
  }
  EXPECT_EQ(Keys(NDX_AB_RECID_KEY), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_ABENTRY_KEY), 0u);
  s.CurrentItemId = kUser;
  s.CurrentNodeId = kNode;
  s.UseLst = 0;
  OVIAPI_AddressBookEntry e = Blank();
  EXPECT_EQ(LST_ABEntryCreate(&s, 0, &e, nullptr), LST_E_NOTLOCAL);
  s.UseLst = 1;
  // the flags' higher bytes and the largest security pass
  e.Flags = 0x100;
  e.Security = 4;
  EXPECT_EQ(LST_ABEntryCreate(&s, 0, &e, nullptr), 0u);
}

TEST_F(OffLineEntries, UpdateQueuesTheChecksumBeforeTheFirstChange)
{
  OVIAPI_AddressBookEntry never = Blank();
  ABEntryIdxSet(&never.xFHId, kNode, 5, 0);
  EXPECT_EQ(LST_ABEntryUpdate(&s, 0, &never), LST_E_ABENTRYABSENT);
  EXPECT_EQ(Keys(NDX_QAPI_ABENTRY_KEY), 0u);

  const OVIAPI_xFHId id = Downloaded();
  OVIAPI_AddressBookEntry e = Stored(id);
  const U32 before = ABEntrycksum32(&e, nullptr);
  strcpy(e.LastName, "Smyth");
  ASSERT_EQ(LST_ABEntryUpdate(&s, 0, &e), 0u);
  strcpy(e.LastName, "Smithe");
  ASSERT_EQ(LST_ABEntryUpdate(&s, 0, &e), 0u);
  U32 op = 0, sum = 0;
  ASSERT_EQ(QueuedOp(id, &op, &sum), 0u);
  EXPECT_EQ(op, 0x400000u);
  EXPECT_EQ(sum, before);
  OVIAPI_AddressBookEntry st = Stored(id);
  EXPECT_STREQ(st.LastName, "Smithe");
  EXPECT_EQ(st.xLastModifierId.ItemId, kUser);
  e.Flags = 1;
  EXPECT_EQ(LST_ABEntryUpdate(&s, 0, &e), LST_E_BADENTRY);
}

TEST_F(OffLineEntries, OnlyTheOwnerOrTheAdministratorsDelete)
{
  const OVIAPI_xFHId a = Downloaded(401, 1), b = Downloaded(401, 2);
  EXPECT_EQ(LST_ABEntryDeleteById(&s, 0, &a), LST_E_READONLY);
  EXPECT_EQ(Keys(NDX_AB_RECID_KEY), 2u);
  for (U16 admin : {1, 2}) {
    s.CurrentItemId = admin;
    EXPECT_EQ(LST_ABEntryDeleteById(&s, 0, admin == 1 ? &a : &b), 0u);
  }
  EXPECT_EQ(Keys(NDX_AB_RECID_KEY), 0u);
  U32 op = 0;
  ASSERT_EQ(QueuedOp(a, &op), 0u);
  EXPECT_EQ(op, 0x200000u);
  EXPECT_EQ(LST_ABEntryDeleteById(&s, 0, &a), LST_E_ABENTRYABSENT);
}

TEST_F(OffLineEntries, DeletionTakesAllSixStreams)
{
  const OVIAPI_xFHId id = Downloaded();
  const OVIAPI_AddressBookEntry original = Stored(id);
  const U32 first = ABEntrycksum32(&original, nullptr);
  for (U8 kind = 0; kind < 6; kind++)
    ASSERT_EQ(LST_ABEntryStreamReplace(&s, 0, kind, &id, ("text " + std::to_string(kind)).c_str(),
                                       nullptr), 0u);
  EXPECT_EQ(Keys(NDX_STREAM_KEY), 6u);
  ASSERT_EQ(LST_ABEntryDeleteById(&s, 0, &id), 0u);
  EXPECT_EQ(Keys(NDX_STREAM_KEY), 0u);
  EXPECT_EQ(Keys(NDX_AB_RECID_KEY), 0u);
  EXPECT_EQ(Keys(NDX_AB_FIELD_KEY), 0u);
  U32 op = 0, sum = 0;
  ASSERT_EQ(QueuedOp(id, &op, &sum), 0u);
  // six stream changes, then the deletion (its bit joins the others)
  EXPECT_EQ(op, 0x200000u | 0x800000u | 0x1000000u | 0x2000000u | 0x4000000u | 0x40000000u | 0x80000000u);
  EXPECT_EQ(sum, first);   // the checksum of the entry before its first stream change
}

TEST_F(OffLineEntries, StreamKindsAndOpCodes)
{
  struct Case { U8 kind; U32 op; size_t offset; };
  const Case cases[] = {
    {0, 0x800000, offsetof(OVIAPI_AddressBookEntry, GeneralNotes)},
    {1, 0x1000000, offsetof(OVIAPI_AddressBookEntry, History)},
    {2, 0x2000000, offsetof(OVIAPI_AddressBookEntry, BitmapStream)},
    {3, 0x4000000, offsetof(OVIAPI_AddressBookEntry, PersonalInfo) + offsetof(OVIAPI_PersonalInfo, Notes)},
    {4, 0x40000000, offsetof(OVIAPI_AddressBookEntry, OtherAddresses)},
    {5, 0x80000000, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers) + offsetof(OVIAPI_TelephoneNumbers, Other)},
    {7, 0x800000, offsetof(OVIAPI_AddressBookEntry, GeneralNotes)},
    {255, 0x800000, offsetof(OVIAPI_AddressBookEntry, GeneralNotes)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE((int)c.kind);
    TearDown();
    SetUp();
    const OVIAPI_xFHId id = Downloaded();
    U32 sid = 0;
    ASSERT_EQ(LST_ABEntryStreamReplace(&s, 0, c.kind, &id, "note", &sid), 0u);
    OVIAPI_AddressBookEntry e = Stored(id);
    U32 field;
    memcpy(&field, (const U8 *)&e + c.offset, 4);
    EXPECT_EQ(field, sid);
    U32 op = 0;
    ASSERT_EQ(QueuedOp(id, &op), 0u);
    EXPECT_EQ(op, c.op);
  }
}

TEST_F(OffLineEntries, StreamTextAndSize)
{
  const OVIAPI_xFHId id = Downloaded();
  U32 size = 0;
  char buf[200];
  U32 len = 0;
  EXPECT_EQ(LST_ABEntryStreamSizeGet(&s, 0, 1, &id, &size), LST_E_NOSTREAM);
  EXPECT_EQ(LST_ABEntryStreamGet(&s, 0, 1, &id, buf, sizeof buf, &len), LST_E_STREAMABSENT);
  const std::string hundred(100, 'h');
  ASSERT_EQ(LST_ABEntryStreamReplace(&s, 0, 1, &id, hundred.c_str(), nullptr), 0u);
  ASSERT_EQ(LST_ABEntryStreamSizeGet(&s, 0, 1, &id, &size), 0u);
  EXPECT_EQ(size, 101u);
  EXPECT_EQ(LST_ABEntryStreamGet(&s, 0, 1, &id, buf, 100, &len), LST_E_BUFFERSMALL);
  ASSERT_EQ(LST_ABEntryStreamGet(&s, 0, 1, &id, buf, 101, &len), 0u);
  EXPECT_EQ(len, 101u);
  EXPECT_EQ(std::string(buf), hundred);
  OVIAPI_xFHId missing = id;
  missing.HolderNumber++;
  EXPECT_EQ(LST_ABEntryStreamSizeGet(&s, 0, 1, &missing, &size), LST_E_ABENTRYABSENT);
  EXPECT_EQ(LST_ABEntryStreamGet(&s, 1, 1, &id, buf, 101, &len), LST_E_BADARG);
  // an entry whose stream id points nowhere
  OVIAPI_AddressBookEntry e = Stored(id);
  e.History = 0x7777;
  ASSERT_EQ(LST_ABEntryAddOrUpdate(&s, 1, &e), 0u);
  EXPECT_EQ(LST_ABEntryStreamSizeGet(&s, 0, 1, &id, &size), LST_E_STREAMABSENT);
}

TEST_F(OffLineEntries, ReplaceAndRemove)
{
  const OVIAPI_xFHId id = Downloaded();
  U32 sid = 0, again = 0;
  ASSERT_EQ(LST_ABEntryStreamReplace(&s, 0, 1, &id, "first", &sid), 0u);
  EXPECT_NE(sid, 0u);
  const OVIAPI_AddressBookEntry after1 = Stored(id);
  EXPECT_EQ(after1.History, sid);
  ASSERT_EQ(LST_ABEntryStreamReplace(&s, 0, 1, &id, "second", &again), 0u);
  EXPECT_EQ(again, sid);
  const OVIAPI_AddressBookEntry after2 = Stored(id);
  EXPECT_EQ(memcmp(&after1, &after2, sizeof after1), 0);   // the entry is not rewritten
  char buf[16];
  ASSERT_EQ(LST_ABEntryStreamGet(&s, 0, 1, &id, buf, sizeof buf, nullptr), 0u);
  EXPECT_STREQ(buf, "second");
  U32 op = 0;
  ASSERT_EQ(QueuedOp(id, &op), 0u);
  EXPECT_EQ(op, 0x1000000u);

  ASSERT_EQ(LST_ABEntryStreamRemove(&s, 0, 1, &id), 0u);
  EXPECT_EQ(Stored(id).History, 0u);
  EXPECT_EQ(Keys(NDX_STREAM_KEY), 0u);
  // removing a stream the entry does not have still queues its op code
  ASSERT_EQ(LST_ABEntryStreamRemove(&s, 0, 2, &id), 0u);
  ASSERT_EQ(QueuedOp(id, &op), 0u);
  EXPECT_EQ(op, 0x1000000u | 0x2000000u);
}

TEST_F(OffLineEntries, IdentifiersAreDrawnFreeAndBounded)
{
  const OVIAPI_xFHId taken = Downloaded(kUser, 0x01020304);
  static std::vector<int> draws;
  static size_t next;
  draws = {0, 1, 2, 3, 4, 1, 2, 3, 5};   // seed, a taken number, a free one
  next = 0;
  ls_RandomSourceSet([]() { return next < draws.size() ? draws[next++] : 0; });
  OVIAPI_AddressBookEntry e = Blank();
  U32 number = 0;
  ASSERT_EQ(ABEntryIdGetNext(&s, &number, kNode, &e), 0u);
  EXPECT_EQ(number, 0x01020305u);
  // the same number on another node is free
  draws = {0, 1, 2, 3, 4};
  next = 0;
  ASSERT_EQ(ABEntryIdGetNext(&s, &number, 8, &e), 0u);
  EXPECT_EQ(number, taken.HolderNumber);
  // a source that only repeats the taken number ends with an error
  ls_RandomSourceSet([]() { static int i = 0; return i++ == 0 ? 0 : ((i - 2) % 4) + 1; });
  EXPECT_EQ(ABEntryIdGetNext(&s, &number, kNode, &e), LST_E_NOFREEID);
  EXPECT_EQ(number, 0u);
  ls_RandomSourceSet(nullptr);
}

TEST_F(OffLineEntries, MinimumRequestValue)
{
  s.MinEnumRequest = 25;
  U32 v = 0;
  EXPECT_EQ(MinimumRequestValueGet(&s, &v), 0u);
  EXPECT_EQ(v, 25u);
  EXPECT_EQ(MinimumRequestValueGet(&s, nullptr), 0u);
}

/* A disk that is full for new cells: the update is written in place, its
** queue record cannot be added, and the update is taken back. */
TEST_F(OffLineEntries, UnqueuedUpdateIsUndone)
{
  const OVIAPI_xFHId id = Downloaded();
  GrowDataFile();
  const OVIAPI_AddressBookEntry before = Stored(id);
  OVIAPI_AddressBookEntry e = before;
  strcpy(e.LastName, "Jones");
  ERRCODE rc;
  {
    FullDisk full(dataPath);
    rc = LST_ABEntryUpdate(&s, 0, &e);
  }
  EXPECT_NE(rc, 0u);
  const OVIAPI_AddressBookEntry now = Stored(id);
  EXPECT_STREQ(now.LastName, "Smith");
  EXPECT_EQ(memcmp(&now, &before, sizeof now), 0);
  U32 op = 0;
  EXPECT_EQ(QueuedOp(id, &op), LST_E_ABENTRYABSENT);
  // with room again the same update goes through and is queued
  ASSERT_EQ(LST_ABEntryUpdate(&s, 0, &e), 0u);
  ASSERT_EQ(QueuedOp(id, &op), 0u);
  EXPECT_EQ(op, 0x400000u);
}

}  // namespace

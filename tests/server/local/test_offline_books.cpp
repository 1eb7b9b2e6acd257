/* Local address books: numbers, creation and update rules, selection by
** name and masks, enumeration, deletion with the book's entries, and the
** queue of book changes. */
#include "offline_fixture.h"

#include <set>
#include <string>

#include "abfieldid.h"
#include "lstkeys.h"
#include "oviapi28.h"
#include "oviapi33.h"
#include "oviapi37.h"

namespace {

class OffLineBooks : public OffLineStore {
protected:
  void SetUp() override
  {
    OffLineStore::SetUp();
    ls_AddressBookCounterReset();
  }
  static OVIAPI_AddressBook Book(const char *name, U32 security = 0)
  {
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, name);
    b.Security = security;
    return b;
  }
  /* A book as the download stores it. */
  OVIAPI_xAddressBookId Stored(U32 number, const char *name, U32 security = 0, U16 owner = kUser)
  {
    OVIAPI_AddressBook b = Book(name, security);
    b.xABId.ABId = number;
    b.xABId.NodeId = kNode;
    b.xOwner = Item(owner);
    EXPECT_EQ(LST_AddressBookAddOrUpdate(&s, 2, &b), 0u);
    return b.xABId;
  }
  std::set<std::string> Names(U32 setId)
  {
    std::set<std::string> out;
    CellHeader ref;
    for (ERRCODE rc = SetEleGetFirst(s.SetList, setId, &ref); rc == 0;
         rc = SetEleGetNext(s.SetList, setId, &ref)) {
      OVIAPI_AddressBook b;
      EXPECT_EQ(LsEleReadByAddr(s.lsfh, &ref, 0, sizeof b, &b), 0u);
      out.insert(b.Name);
    }
    return out;
  }
};

TEST_F(OffLineBooks, NewBooksTakeTheNextFreeNumber)
{
  OVIAPI_AddressBook b = Book("Private");
  b.Flags = 7;
  b.xOwner = Item(999);
  OVIAPI_xAddressBookId id;
  ASSERT_EQ(LST_AddressBookCreate(&s, 0, &id, &b), 0u);
  EXPECT_EQ(id.ABId, 4096u);
  EXPECT_EQ(id.NodeId, kNode);
  OVIAPI_AddressBook st;
  ASSERT_EQ(LST_AddressBookGetById(&s, 0, &id, &st), 0u);
  EXPECT_EQ(st.Flags, 0u);
  EXPECT_EQ(st.xOwner.ItemId, kUser);
  EXPECT_EQ(st.xCreator.ItemId, kUser);

  TearDown();
  SetUp();
  Stored(4096, "a");
  Stored(4097, "b");
  OVIAPI_AddressBook c = Book("c");
  ASSERT_EQ(LST_AddressBookCreate(&s, 0, &id, &c), 0u);
  EXPECT_EQ(id.ABId, 4098u);
}

TEST_F(OffLineBooks, SecurityRules)
{
  OVIAPI_AddressBook b = Book("x", 3);
  OVIAPI_xAddressBookId id;
  EXPECT_EQ(LST_AddressBookCreate(&s, 0, &id, &b), LST_E_ABOOKBAD);
  b.Security = 2;
  ASSERT_EQ(LST_AddressBookCreate(&s, 0, &id, &b), 0u);
  b.Security = 3;
  EXPECT_EQ(LST_AddressBookUpdate(&s, 0, &b), 0u);
  b.Security = 4;
  EXPECT_EQ(LST_AddressBookUpdate(&s, 0, &b), LST_E_ABOOKBAD);
  b.Security = 0;
  b.Flags = 1;
  EXPECT_EQ(LST_AddressBookUpdate(&s, 0, &b), LST_E_ABOOKBAD);
  OVIAPI_AddressBook never = Book("never");
  never.xABId.ABId = 77;
  EXPECT_EQ(LST_AddressBookUpdate(&s, 0, &never), LST_E_ABOOKABSENT);
  EXPECT_EQ(LST_AddressBookCreate(&s, 1, &id, &b), LST_E_BADARG);
  s.open = 0;
  EXPECT_EQ(LST_AddressBookCreate(&s, 0, &id, &b), LST_E_NOTOPEN);
  EXPECT_EQ(LST_AddressBookGetById(&s, 0, &id, nullptr), LST_E_NOTOPEN);
}

TEST_F(OffLineBooks, QueueOfBookChanges)
{
  const OVIAPI_xAddressBookId id = Stored(5000, "Clients");
  OVIAPI_AddressBook b;
  OVIAPI_xAddressBookId key = id;
  ASSERT_EQ(LST_AddressBookGetById(&s, 0, &key, &b), 0u);
  const U32 before = ABcksum32(&b, nullptr);
  strcpy(b.AddInfo, "one");
  ASSERT_EQ(LST_AddressBookUpdate(&s, 0, &b), 0u);
  strcpy(b.AddInfo, "two");
  ASSERT_EQ(LST_AddressBookUpdate(&s, 0, &b), 0u);
  LST_QAPI_ADDRESSBOOK q;
  ASSERT_EQ(LST_QAPI_ABGet(&s, 0, &id, &q), 0u);
  EXPECT_EQ(q.OpCode, 0x20000000u);
  EXPECT_EQ(q.CheckSum, before);
  U32 n = 0;
  ASSERT_EQ(LST_QAPI_AddressBookQueueSizeGet(&s, &n), 0u);
  EXPECT_EQ(n, 1u);

  // the merge rule of an added book
  LST_QAPI_ADDRESSBOOK added = {Stored(5001, "New"), 0x8000000, 0};
  ASSERT_EQ(LST_QAPI_ABModified(&s, 0, &added), 0u);
  U32 op = 0, action = 9;
  LST_QAPI_ADDRESSBOOK next = {added.xABId, 0x10000000, 0};
  ASSERT_EQ(LST_QAPI_ABOpCodeCompute(&s, &next, &op, &action), 0u);
  EXPECT_EQ(action, 3u);
  next.OpCode = 0x20000000;
  ASSERT_EQ(LST_QAPI_ABOpCodeCompute(&s, &next, &op, &action), 0u);
  EXPECT_EQ(action, 0u);
  next.OpCode = 3;
  EXPECT_EQ(LST_QAPI_ABModified(&s, 0, &next), LST_E_BADOPCODE);
  EXPECT_EQ(LST_QAPI_ABModified(&s, 1, &added), LST_E_BADARG);

  // the walk, in identifier order, with the book or zeros for a deletion
  LST_QAPI_ADDRESSBOOK gone = {Stored(5002, "Old"), 0x10000000, 1};
  ASSERT_EQ(LST_QAPI_ABModified(&s, 0, &gone), 0u);
  std::vector<U32> seen;
  U8 end = 0;
  for (U32 mode = 1;; mode = 2) {
    OVIAPI_AddressBook book;
    memset(&book, 0x33, sizeof book);
    ASSERT_EQ(LST_QAPI_AddressBookEnum(&s, 0, mode, &q, &book, &end), 0u);
    if (end) break;
    seen.push_back(q.xABId.ABId);
    if (q.OpCode & 0x10000000) {
      EXPECT_EQ(book.Name[0], 0);
    } else {
      EXPECT_EQ(book.xABId.ABId, q.xABId.ABId);
    }
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(LST_QAPI_AddressBookEnum(&s, 0, 3, &q, nullptr, &end), LST_E_BADOPCODE);
  ASSERT_EQ(LST_QAPI_AddressBookDeleteFrom(&s, 0, &id), 0u);
  EXPECT_EQ(LST_QAPI_AddressBookDeleteFrom(&s, 0, &id), LST_E_ABOOKABSENT);
  ASSERT_EQ(LST_QAPI_AddressBookQueueSizeGet(&s, &n), 0u);
  EXPECT_EQ(n, 2u);
}

TEST_F(OffLineBooks, EmptyQueueWalk)
{
  LST_QAPI_ADDRESSBOOK q;
  U8 end = 0;
  EXPECT_EQ(LST_QAPI_AddressBookEnum(&s, 0, 1, &q, nullptr, &end), 0u);
  EXPECT_EQ(end, 1);
  EXPECT_EQ(LST_QAPI_AddressBookEnum(&s, 0, 1, nullptr, nullptr, &end), 1u);
}

TEST_F(OffLineBooks, MadeAndDroppedOffLineLeavesNothing)
{
  OVIAPI_AddressBook b = Book("Temp");
  OVIAPI_xAddressBookId id;
  ASSERT_EQ(LST_AddressBookCreate(&s, 0, &id, &b), 0u);
  LST_QAPI_ADDRESSBOOK q;
  ASSERT_EQ(LST_QAPI_ABGet(&s, 0, &id, &q), 0u);
  EXPECT_EQ(q.OpCode, 0x8000000u);
  ASSERT_EQ(LST_AddressBookDeleteById(&s, 0, &id), 0u);
  EXPECT_EQ(LST_QAPI_ABGet(&s, 0, &id, &q), LST_E_ABOOKABSENT);
  // a downloaded book deleted off line is queued for deletion
  const OVIAPI_xAddressBookId old = Stored(6000, "Old");
  ASSERT_EQ(LST_AddressBookDeleteById(&s, 0, &old), 0u);
  ASSERT_EQ(LST_QAPI_ABGet(&s, 0, &old, &q), 0u);
  EXPECT_EQ(q.OpCode, 0x10000000u);
  EXPECT_EQ(LST_AddressBookDeleteById(&s, 0, &old), LST_E_ABOOKABSENT);
}

TEST_F(OffLineBooks, SelectionByNameAndMasks)
{
  Stored(4100, "Friends", 0);
  Stored(4101, "FRIENDS abroad", 1);
  Stored(4102, "friendly", 2);
  Stored(4103, "Work", 3, 401);
  Stored(4104, "Company", 1, 1);    // owned by the node's item 1
  Stored(4105, "Other", 1, 402);
  struct Case { const char *name; const char *pattern; U32 include, exclude; std::set<std::string> want; };
  const Case cases[] = {
    {"prefix in any case", "fri*", 0, 0, {"Friends", "FRIENDS abroad", "friendly"}},
    {"star alone", "*", 0, 0, {"Friends", "FRIENDS abroad", "friendly", "Work", "Company", "Other"}},
    {"no pattern", nullptr, 0, 0, {"Friends", "FRIENDS abroad", "friendly", "Work", "Company", "Other"}},
    {"whole name", "friends", 0, 0, {"Friends"}},
    {"cut at the first star", "fri*x*", 0, 0, {"Friends", "FRIENDS abroad", "friendly"}},
    {"own books", "*", 1, 0, {"Friends", "FRIENDS abroad", "friendly"}},
    {"security 3", "*", 16, 0, {"Work"}},
    {"security 1 without the operator's", "*", 2, 32, {"FRIENDS abroad", "Other"}},
    {"security 0 or 2", "*", 4 | 8, 0, {"Friends", "friendly"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    U32 setId = 0, count = 0;
    U8 more = 9;
    ASSERT_EQ(LST_AddressBookSelect(&s, 0, kNode, c.pattern, c.include, c.exclude, 100, &setId,
                                    &count, &more), 0u);
    EXPECT_EQ(Names(setId), c.want);
    EXPECT_EQ(count, c.want.size());
    EXPECT_EQ(more, 0);
  }
  U32 setId = 0, count = 0;
  U8 more = 0;
  ASSERT_EQ(LST_AddressBookSelect(&s, 0, kNode, "fri*", 0, 0, 2, &setId, &count, &more), 0u);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(more, 1);
  EXPECT_EQ(LST_AddressBookSelect(&s, 0, kNode, "fri*", 0, 0, 0, &setId, &count, &more), LST_E_ZEROMAX);
  EXPECT_EQ(LST_AddressBookSelect(&s, 1, kNode, "fri*", 0, 0, 5, &setId, &count, &more), LST_E_BADARG);
}

TEST_F(OffLineBooks, EnumerationInBatches)
{
  for (U32 i = 0; i < 5; i++) Stored(4200 + i, ("Book " + std::to_string(i)).c_str());
  U32 setId = 0, count = 0;
  U8 more = 0;
  ASSERT_EQ(LST_AddressBookSelect(&s, 0, kNode, "*", 0, 0, 10, &setId, &count, &more), 0u);
  ASSERT_EQ(count, 5u);
  HLIST list = nullptr;
  U8 end = 9;
  ASSERT_EQ(LST_AddressBookEnum(&s, 1, nullptr, setId, 2, &list, &end), 0u);
  EXPECT_EQ(end, 0);
  ASSERT_EQ(LST_AddressBookEnum(&s, 2, nullptr, setId, 2, &list, &end), 0u);
  EXPECT_EQ(end, 0);
  ASSERT_EQ(LST_AddressBookEnum(&s, 2, nullptr, setId, 2, &list, &end), 0u);
  EXPECT_EQ(end, 1);
  U32 n = 0;
  MV_ListGetElemNum(list, &n);
  EXPECT_EQ(n, 5u);
  int dummy = 0;
  EXPECT_EQ(LST_AddressBookEnum(&s, 3, nullptr, setId, 2, &list, &end), LST_E_BADOPCODE);
  EXPECT_EQ(LST_AddressBookEnum(&s, 1, &dummy, setId, 2, &list, &end), LST_E_BADARG);
  EXPECT_EQ(LST_AddressBookEnum(&s, 1, nullptr, setId, 0, &list, &end), LST_E_ZEROMAX);
  EXPECT_EQ(LST_AddressBookEnum(&s, 1, nullptr, 9999, 2, &list, &end), LST_E_NOSET);
  MV_ListDestroy(&list);
}

TEST_F(OffLineBooks, DeletingABookTakesItsEntriesOnly)
{
  const OVIAPI_xAddressBookId mine = Stored(4300, "Mine"), other = Stored(4301, "Other");
  for (U32 i = 0; i < 3; i++) {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    ABEntryIdxSet(&e.xFHId, kNode, 100 + i, 0);
    e.xABId = i < 2 ? mine : other;
    strcpy(e.LastName, "Entry");
    ASSERT_EQ(LST_ABEntryAddOrUpdate(&s, 2, &e), 0u);
  }
  ASSERT_EQ(LST_AddressBookDeleteById(&s, 0, &mine), 0u);
  EXPECT_EQ(Keys(NDX_AB_RECID_KEY), 1u);
  EXPECT_EQ(Keys(NDX_ADDBOOK_KEY), 1u);
  EXPECT_EQ(Keys(NDX_AB_NAME_KEY), 1u);
  OVIAPI_xFHId left;
  ABEntryIdxSet(&left, kNode, 102, 0);
  OVIAPI_AddressBookEntry e;
  EXPECT_EQ(LST_ABEntryGetById(&s, 0, &left, &e), 0u);
}

TEST_F(OffLineBooks, QueueCellBytes)
{
  const OVIAPI_xAddressBookId id = Stored(0x01020304, "Bytes");
  LST_QAPI_ADDRESSBOOK q = {id, 0x20000000, 0xCAFEF00Du};
  ASSERT_EQ(LST_QAPI_ABModified(&s, 0, &q), 0u);
  TearDown();
  std::vector<U8> b = ReadAll(dataPath);
  size_t off = 184, at = 0;
  while (off + 32 <= b.size()) {
    if (Be16(b, off + 20) == 20) at = off;
    off += Be32(b, off + 4);
  }
  ASSERT_NE(at, 0u);
  EXPECT_EQ(Be32(b, at + 8), 16u);   // data size
  U8 plain[16], want[16];
  for (int i = 0; i < 16; i++) plain[i] = b[at + 32 + i] ^ LS_SCRAMBLE;
  U32 number = 0x01020304, op = 0x20000000, sum = 0xCAFEF00Du;
  U16 node = kNode, pad = 0;
  memcpy(want, &number, 4);
  memcpy(want + 4, &node, 2);
  memcpy(want + 6, &pad, 2);
  memcpy(want + 8, &op, 4);
  memcpy(want + 12, &sum, 4);
  EXPECT_EQ(memcmp(plain, want, 16), 0);
  SetUp();
}

}  // namespace

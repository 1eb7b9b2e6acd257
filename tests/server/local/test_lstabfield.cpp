/* Address-book entry fields by id and the 56-byte field key, byte for
** byte; values read back through the field index. */
#include "evstore_fixture.h"

#include "lstabfield.h"
#include "lststore.h"
#include "oviapi28.h"

namespace {

using namespace evstore;

/* Ids whose bytes read the same in either byte order (see below). */
OVIAPI_xAddressBookId Book(U32 number, U16 node)
{
  OVIAPI_xAddressBookId b;
  memset(&b, 0, sizeof b);
  b.ABId = number;
  b.NodeId = node;
  return b;
}
OVIAPI_xFHId EntryId(U16 node, U32 number, U32 serial)
{
  OVIAPI_xFHId e;
  memset(&e, 0, sizeof e);
  e.NodeId = node;
  e.HolderNumber = number;
  e.HolderSerial = serial;
  return e;
}

std::vector<U8> Key(U16 field, const OVIAPI_xAddressBookId *book, const void *value,
                    const OVIAPI_xFHId *entry)
{
  std::vector<U8> k(56, 0xEE);
  EXPECT_EQ(LST_ABFieldId_StuffFieldIdKey(field, book, value, entry, k.data()), 0u);
  return k;
}

TEST(ABFieldKey, CompanyKeyByteForByte)
{
  /* book 0x05000005 on node 0x0707, entry 0x0303 / 0x0A00000A / 0x11000011 */
  OVIAPI_xAddressBookId book = Book(0x05000005u, 0x0707);
  OVIAPI_xFHId entry = EntryId(0x0303, 0x0A00000Au, 0x11000011u);
  char company[65];
  strcpy(company, "Harvelin Calendar WORKS Limited, Offices In Europe And Overseas!");
  ASSERT_EQ(strlen(company), 64u);
  const std::vector<U8> expected = {
      0x25, 0x2F, 0x00, 0x00,                                   /* field id, 2 zero bytes */
      0x05, 0x00, 0x00, 0x05, 0x07, 0x07, 0x00, 0x00,           /* address book, padded */
      'h', 'a', 'r', 'v', 'e', 'l', 'i', 'n', ' ', 'c', 'a', 'l', 'e', 'n', 'd', 'a',
      'r', ' ', 'w', 'o', 'r', 'k', 's', ' ', 'l', 'i', 'm', 'i', 't', 'e', 'd', ',',
      0x03, 0x03, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x0A, 0x11, 0x00, 0x00, 0x11,  /* entry */
  };
  EXPECT_EQ(Key(0x252F, &book, company, &entry), expected);
}

/* Every integer of the key is most significant byte first, so keys sort
** by book and entry number whatever the machine's byte order. */
TEST(ABFieldKey, IdentifiersAreBigEndian)
{
  OVIAPI_xAddressBookId book = Book(0x01020304u, 0x0506);
  OVIAPI_xFHId entry = EntryId(0x0708, 0x090A0B0Cu, 0x0D0E0F10u);
  std::vector<U8> k = Key(0x2507, &book, "", &entry);
  EXPECT_EQ(std::vector<U8>(k.begin() + 4, k.begin() + 10),
            (std::vector<U8>{0x01, 0x02, 0x03, 0x04, 0x05, 0x06}));
  EXPECT_EQ(std::vector<U8>(k.begin() + 44, k.end()),
            (std::vector<U8>{0x07, 0x08, 0, 0, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10}));
}

TEST(ABFieldKey, ShortTextBinaryAndNullParts)
{
  std::vector<U8> expected(56, 0);
  expected[0] = 0x25;
  expected[1] = 0x07;
  const char surname[] = "McKay";
  for (size_t i = 0; i < 5; i++) expected[12 + i] = (U8)tolower(surname[i]);
  EXPECT_EQ(Key(0x2507, nullptr, surname, nullptr), expected) << "LASTNAME, no book, no entry";

  U8 relation[2] = {0xFF, 0x01};
  std::vector<U8> rel(56, 0);
  rel[0] = 0x25;
  rel[1] = 0x0A;
  rel[12] = 0xFF;
  rel[13] = 0x01;
  EXPECT_EQ(Key(0x250A, nullptr, relation, nullptr), rel) << "RELATIONSHIPTYPE: two raw bytes";

  std::vector<U8> bare(56, 0);
  bare[0] = 0x25;
  bare[1] = 0x03;
  EXPECT_EQ(Key(0x2503, nullptr, nullptr, nullptr), bare) << "no value";
  EXPECT_EQ(LST_ABFieldId_StuffFieldIdKey(0x2507, nullptr, nullptr, nullptr, nullptr), 131073u);
}

TEST(ABFieldId, ReadWriteAndKinds)
{
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  char buffer[10];
  EXPECT_EQ(LST_ABFieldId_GetValue(0x252F, &e, buffer, sizeof buffer), 131076u) << "empty COMPANY";
  for (char c : buffer) EXPECT_EQ(c, 0);
  char name[41];
  memset(name, 0, sizeof name);
  memset(name, 'k', 40);
  ASSERT_EQ(LST_ABFieldId_SetValue(0x2507, name, &e), 0u);
  EXPECT_EQ(memcmp(e.LastName, name, 41), 0);
  ASSERT_EQ(LST_ABFieldId_GetValue(0x2507, &e, buffer, sizeof buffer), 0u);
  EXPECT_EQ(strlen(buffer), 9u) << "at most 9 characters and a NUL";
  U8 zero[4] = {0, 0, 0, 0};
  U8 out[4];
  EXPECT_EQ(LST_ABFieldId_GetValue(0x2517, &e, out, sizeof out), 0u) << "binary fields are never empty";
  EXPECT_EQ(LST_ABFieldId_SetValue(0x2575, name, &e), 0u) << "unknown ids change nothing";
  EXPECT_EQ(LST_ABFieldId_SetValue(0x2507, nullptr, &e), 131073u);

  EXPECT_EQ(LST_ABFieldId_IsEmpty(0x252F, ""), 1);
  EXPECT_EQ(LST_ABFieldId_IsEmpty(0x252F, "x"), 0);
  EXPECT_EQ(LST_ABFieldId_IsEmpty(0x2517, zero), 0) << "a binary field is not empty";
  for (U16 id : {(U16)0x2500, (U16)0x2575}) {
    U32 size = 77, kind = 9;
    EXPECT_EQ(LST_ABFieldId_IsPrimaryField(id), 0);
    EXPECT_EQ(LST_ABFieldId_GetType(id, &kind), 0u);
    EXPECT_EQ(kind, 0u);
    EXPECT_EQ(LST_ABFieldId_Sizeof(id, &size), 0u);
    EXPECT_EQ(size, 77u);
  }
}

TEST(ABFieldId, EveryFieldWritesWhereItReads)
{
  for (U32 pos = 0; pos < LST_AB_FIELD_COUNT; pos++) {
    U16 id = 0;
    ASSERT_EQ(LST_ABFieldId_GetIndexedFieldId(pos, &id), 0u);
    EXPECT_EQ(id, 0x2501 + pos);
    U32 size = 0, kind = 0;
    LST_ABFieldId_Sizeof(id, &size);
    LST_ABFieldId_GetType(id, &kind);
    std::vector<U8> value(size, 0);
    for (U32 i = 0; i + 1 < size || (kind == 1 && i < size); i++) value[i] = (U8)('a' + i % 26);
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    ASSERT_EQ(LST_ABFieldId_SetValue(id, value.data(), &e), 0u);
    std::vector<U8> back(size + 1, 0);
    ASSERT_EQ(LST_ABFieldId_GetValue(id, &e, back.data(), (U16)(size + 1)), 0u) << std::hex << id;
    EXPECT_EQ(memcmp(back.data(), value.data(), size), 0) << std::hex << id;
  }
  U16 id = 1;
  EXPECT_EQ(LST_ABFieldId_GetIndexedFieldId(116, &id), 131074u);
  EXPECT_EQ(id, 0);
}

TEST(ABFieldId, ValueCompare)
{
  struct Row { U16 field; const void *a, *b; S32 result; } rows[] = {
      {0x2507, "smith", "SMITH", 0},
      {0x2507, "Adams", "baker", -1},
      {0x2507, "zulu", "Alpha", 1},
      {0x250A, "\x01\x00", "\x00\x02", 1},      /* binary: unsigned bytes, first differs */
      {0x250A, "\x01\x80", "\x01\x7F", 1},
      {0x2502, "\0\0\0\0\0\0\0\0", "\0\0\0\0\0\0\0\1", -1},
  };
  for (const Row &r : rows) {
    S32 c = 5;
    EXPECT_EQ(LST_ABFieldId_ValueCompare(r.field, r.a, r.b, &c), 0u);
    EXPECT_EQ(c, r.result) << std::hex << r.field;
  }
  S32 c = 5;
  EXPECT_EQ(LST_ABFieldId_ValueCompare(0x2507, nullptr, "x", &c), 131073u);
  EXPECT_EQ(c, 0);
}

class ABFieldIndex : public EvStore {
protected:
  OVIAPI_AddressBookEntry Entry(U32 number, const char *last, U16 owner, U32 book,
                                U32 serial = 0)
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    e.xFHId = EntryId(kNode, number, serial);
    e.xABId = Book(book, kNode);
    e.xOwnerId = Item(owner);
    strcpy(e.LastName, last);
    strcpy(e.FirstName, "Pat");
    EXPECT_EQ(LST_ABEntryAddOrUpdate(&s, 2, &e), 0u);
    return e;
  }
};

TEST_F(ABFieldIndex, ValuesComeBackFromTheIndex)
{
  Entry(1, "Adams", kMe, 1);
  OVIAPI_AddressBookEntry b = Entry(2, "Baker", kMe, 1);
  Entry(3, "Clark", kBob, 2);
  U16 number = 0;
  ASSERT_EQ(IndexGet(s.nxfh, NDX_AB_FIELD_KEY, &number), 0u);
  ASSERT_EQ(VRX_NdxOpen(s.nxfh, number), 0u);
  char value[33];
  memset(value, 0, sizeof value);
  ASSERT_EQ(LST_LoadABFieldValue(s.nxfh, 0x2507, &b.xABId, &b.xFHId, number, value), 0u);
  EXPECT_STREQ(value, "baker") << "the key holds the value in lower case";
  memset(value, 0, sizeof value);
  OVIAPI_xFHId other = EntryId(kNode, 9, 0);
  EXPECT_EQ(LST_LoadABFieldValue(s.nxfh, 0x2507, &b.xABId, &other, number, value), 131076u);
  EXPECT_EQ(LST_LoadABFieldValue(nullptr, 0x2507, &b.xABId, &other, number, value), 131073u);

  U32 count = 9;
  OVIAPI_xItemId me = Item(kMe), bob = Item(kBob), ann = Item(kAnn);
  ASSERT_EQ(LST_ABCountTotalPersonalEntries(&s, &me, nullptr, &count), 0u);
  EXPECT_EQ(count, 2u) << "no book: the run of the owner's keys from the first book";
  OVIAPI_xAddressBookId book1 = Book(1, kNode), book2 = Book(2, kNode);
  ASSERT_EQ(LST_ABCountTotalPersonalEntries(&s, &me, &book1, &count), 0u);
  EXPECT_EQ(count, 2u);
  ASSERT_EQ(LST_ABCountTotalPersonalEntries(&s, &bob, &book2, &count), 0u);
  EXPECT_EQ(count, 1u) << "the owner's keys are the last of the index";
  ASSERT_EQ(LST_ABCountTotalPersonalEntries(&s, &ann, &book1, &count), 0u);
  EXPECT_EQ(count, 0u);
}

TEST_F(ABFieldIndex, EntriesDifferingOnlyBySerialStayApart)
{
  OVIAPI_AddressBookEntry first = Entry(5, "Adams", kMe, 1, 1);
  OVIAPI_AddressBookEntry second = Entry(5, "Baker", kMe, 1, 2);
  OVIAPI_AddressBookEntry back;
  ASSERT_EQ(LST_ABEntryGetById(&s, 0, &first.xFHId, &back), 0u);
  EXPECT_STREQ(back.LastName, "Adams");
  ASSERT_EQ(LST_ABEntryGetById(&s, 0, &second.xFHId, &back), 0u);
  EXPECT_STREQ(back.LastName, "Baker");

  U16 number = 0;
  ASSERT_EQ(IndexGet(s.nxfh, NDX_AB_FIELD_KEY, &number), 0u);
  char value[33];
  memset(value, 0, sizeof value);
  ASSERT_EQ(LST_LoadABFieldValue(s.nxfh, 0x2507, &second.xABId, &second.xFHId, number, value), 0u);
  EXPECT_STREQ(value, "baker");
  memset(value, 0, sizeof value);
  ASSERT_EQ(LST_LoadABFieldValue(s.nxfh, 0x2507, &first.xABId, &first.xFHId, number, value), 0u);
  EXPECT_STREQ(value, "adams");

  ASSERT_EQ(LST_ABEntryDel(&s, 0, &first.xFHId), 0u);
  EXPECT_EQ(LST_ABEntryGetById(&s, 0, &first.xFHId, &back), LST_E_ABENTRYABSENT);
  ASSERT_EQ(LST_ABEntryGetById(&s, 0, &second.xFHId, &back), 0u) << "the other serial stays";
  EXPECT_STREQ(back.LastName, "Baker");
}

}  // namespace

/* Store creation, the owner and host name, the owner's password hash and
** the off-line sign-in. */
#include "store_fixture.h"
#include "records_support.h"

#include <algorithm>

#include <sodium.h>

namespace {

class OwnerTest : public StoreTest {
protected:
  OVIAPI_xItemId Owner() const
  {
    OVIAPI_xItemId id;
    ItemIdxSet(&id, 7, 300);
    return id;
  }
  /* The owner's item, password given as the server sends it. */
  void StoreOwner(U8 required, const char *password)
  {
    OVIAPI_xItemId owner = Owner();
    ASSERT_EQ(LST_OwnerSet(&s, &owner, "calhost"), 0u);
    OVIAPI_Item it = MakeItem(300, "Smith");
    it.PassWordRequired = required;
    strcpy(it.PassWord, password);
    ASSERT_EQ(LST_ItemAddOrUpdate(&s, 0, &it), 0u);
  }
  static bool Contains(const std::vector<U8> &hay, const std::string &needle)
  {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
  }
};

TEST_F(OwnerTest, NewStoreHasNoOwner)
{
  OVIAPI_xItemId owner;
  EXPECT_EQ(LST_OwnerGet(&s, &owner, nullptr, 0), 0x1367Cu);
  s.UseLst = 0;
  EXPECT_EQ(LST_OwnerGet(&s, &owner, nullptr, 0), 0x13667u);
  EXPECT_EQ(LST_OwnerSet(&s, &owner, nullptr), 0x13667u);
}

TEST_F(OwnerTest, OwnerCellBytesAndHostBuffer)
{
  OVIAPI_xItemId owner = Owner(), back;
  long end = FileSize(dataPath);
  ASSERT_EQ(LST_OwnerSet(&s, &owner, "calhost"), 0u);
  std::vector<U8> b = ReadAll(dataPath);
  // misc number 1, big-endian, then the identifier as held in memory
  U8 plain[6] = {0, 1};
  memcpy(plain + 2, &owner, 4);
  EXPECT_EQ(Be32(b, end + 8), 6u);
  EXPECT_EQ(Be16(b, end + 20), LSTKEY_MISCDATA);
  for (int i = 0; i < 6; i++) EXPECT_EQ(b[end + 32 + i], plain[i] ^ LS_SCRAMBLE);

  char host[65];
  ASSERT_EQ(LST_OwnerGet(&s, &back, host, sizeof host), 0u);
  EXPECT_TRUE(ItemIdxEqual(&back, &owner));
  EXPECT_STREQ(host, "calhost");
  memset(&back, 0, sizeof back);
  EXPECT_EQ(LST_OwnerGet(&s, &back, host, 64), 0x1367Du);
  EXPECT_TRUE(ItemIdxEqual(&back, &owner));   // read before the size was refused
}

TEST_F(OwnerTest, SettingTheOwnerTwiceKeepsTwoCellsAndReadsTheFirst)
{
  OVIAPI_xItemId first = Owner(), second, back;
  ItemIdxSet(&second, 7, 301);
  ASSERT_EQ(LST_OwnerSet(&s, &first, nullptr), 0u);
  ASSERT_EQ(LST_OwnerSet(&s, &second, nullptr), 0u);
  EXPECT_EQ(Entries(NDX_MISC_KEY).size(), 2u);
  ASSERT_EQ(LST_OwnerGet(&s, &back, nullptr, 0), 0u);
  EXPECT_EQ(back.ItemId, 300);
}

TEST_F(OwnerTest, ThePasswordIsKeptOnlyAsASaltedHash)
{
  StoreOwner(1, "Secret9");
  std::vector<U8> b = ReadAll(dataPath);
  std::string plain = "Secret9", scrambled = plain;
  for (char &c : scrambled) c = (char)(c ^ LS_SCRAMBLE);
  EXPECT_FALSE(Contains(b, plain));
  EXPECT_FALSE(Contains(b, scrambled));
  OVIAPI_Item back;
  OVIAPI_xItemId owner = Owner();
  ASSERT_EQ(LST_ItemGetById(&s, &owner, &back), 0u);
  EXPECT_EQ(back.PassWord[0], 0);
  char hash[LST_PASSHASH_SIZE];
  ASSERT_EQ(LsReadMiscData(s.lsfh, LST_MISC_PASSWORD, hash, sizeof hash), 0u);
  EXPECT_EQ(strncmp(hash, "$argon2", 7), 0);
}

TEST_F(OwnerTest, SignInAcceptsOnlyTheOwnerWithExactlyItsPassword)
{
  StoreOwner(1, "Secret9");
  OVIAPI_xItemId owner = Owner(), other;
  ItemIdxSet(&other, 7, 301);
  struct Case { const char *name; const OVIAPI_xItemId *who; const char *password; ERRCODE code; };
  const Case cases[] = {
    {"owner, right password", &owner, "Secret9", 0},
    {"owner, other case", &owner, "secret9", 0x1320A},
    {"owner, no password", &owner, "", 0x1320A},
    {"owner, null password", &owner, nullptr, 0x1320A},
    {"another user, right password", &other, "Secret9", 0x13668},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LST_SchedBaseOpenForItem(&s, c.who, c.password, 0), c.code);
  }
  // a new password replaces the old one
  ASSERT_EQ(LST_OwnerPasswordSet(&s, "Other1"), 0u);
  EXPECT_EQ(LST_SchedBaseOpenForItem(&s, &owner, "Secret9", 0), 0x1320Au);
  EXPECT_EQ(LST_SchedBaseOpenForItem(&s, &owner, "Other1", 0), 0u);
}

TEST_F(OwnerTest, AHashMadeApartIsKeptAsGivenAndOnlyAStoreHash)
{
  StoreOwner(1, "");
  char hash[LST_PASSHASH_SIZE];
  ASSERT_EQ(LST_OwnerPasswordHash("Secret9", hash), 0u);
  ASSERT_EQ(LST_OwnerPasswordHashSet(&s, hash), 0u);
  char kept[LST_PASSHASH_SIZE];
  ASSERT_EQ(LsReadMiscData(s.lsfh, LST_MISC_PASSWORD, kept, sizeof kept), 0u);
  EXPECT_EQ(memcmp(kept, hash, sizeof hash), 0);
  OVIAPI_xItemId owner = Owner();
  EXPECT_EQ(LST_SchedBaseOpenForItem(&s, &owner, "Secret9", 0), 0u);
  EXPECT_EQ(LST_SchedBaseOpenForItem(&s, &owner, "Secret8", 0), 0x1320Au);

  // anything else is refused and the kept hash stays
  char unended[LST_PASSHASH_SIZE], broken[LST_PASSHASH_SIZE];
  memset(unended, 'a', sizeof unended);
  memcpy(broken, hash, sizeof broken);
  broken[3] = 'x';   // "$arxon2id$..."
  const struct { const char *name; const char *hash; } cases[] = {
    {"empty", ""}, {"plain text", "Secret9"}, {"not a hash's kind", broken}, {"no end", unended},
    {"null", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LST_OwnerPasswordHashSet(&s, c.hash), LST_E_BADARG);
  }
  EXPECT_EQ(LST_SchedBaseOpenForItem(&s, &owner, "Secret9", 0), 0u);
  EXPECT_EQ(LST_OwnerPasswordHash(nullptr, hash), LST_E_BADARG);
}

TEST_F(OwnerTest, TheKeptHashIsReadBackWholeAndNothingElse)
{
  char out[LST_PASSHASH_SIZE];
  memset(out, 'x', sizeof out);
  EXPECT_NE(LST_OwnerPasswordHashGet(&s, out), 0u) << "a new store keeps none";
  EXPECT_EQ(std::count(out, out + sizeof out, 0), (long)sizeof out);
  StoreOwner(1, "");
  char hash[LST_PASSHASH_SIZE];
  ASSERT_EQ(LST_OwnerPasswordHash("Secret9", hash), 0u);
  ASSERT_EQ(LST_OwnerPasswordHashSet(&s, hash), 0u);
  ASSERT_EQ(LST_OwnerPasswordHashGet(&s, out), 0u);
  EXPECT_EQ(memcmp(out, hash, sizeof hash), 0);
  // a cell 3 whose text does not end within it is no hash
  char unended[LST_PASSHASH_SIZE];
  memset(unended, 'a', sizeof unended);
  ASSERT_EQ(LsDeleteMiscData(s.lsfh, LST_MISC_PASSWORD), 0u);
  ASSERT_EQ(LsWriteMiscData(s.lsfh, LST_MISC_PASSWORD, unended, sizeof unended), 0u);
  EXPECT_EQ(LST_OwnerPasswordHashGet(&s, out), LST_E_BADARG);
  EXPECT_EQ(std::count(out, out + sizeof out, 0), (long)sizeof out);
  EXPECT_EQ(LST_OwnerPasswordHashGet(&s, nullptr), LST_E_BADARG);
}

TEST_F(OwnerTest, NoPasswordRequiredAndNoItem)
{
  OVIAPI_xItemId owner = Owner();
  ASSERT_EQ(LST_OwnerSet(&s, &owner, nullptr), 0u);
  EXPECT_EQ(LST_SchedBaseOpenForItem(&s, &owner, "x", 0), 0x13205u);   // no item yet
  OVIAPI_Item it = MakeItem(300, "Smith");
  ASSERT_EQ(LST_ItemAddOrUpdate(&s, 0, &it), 0u);
  EXPECT_EQ(LST_SchedBaseOpenForItem(&s, &owner, "anything", 0), 0u);
  it.PassWordRequired = 1;   // required, but no hash kept: refused
  ASSERT_EQ(LST_ItemAddOrUpdate(&s, 0, &it), 0u);
  EXPECT_EQ(LST_SchedBaseOpenForItem(&s, &owner, "anything", 0), 0x1320Au);
}

TEST_F(OwnerTest, ItemsModesAndRemoval)
{
  OVIAPI_Item it = MakeItem(300, "Smith");
  EXPECT_EQ(LST_ItemAddOrUpdate(&s, 1, &it), 0x13205u);
  ASSERT_EQ(LST_ItemAddOrUpdate(&s, 2, &it), 0u);
  std::vector<U8> bytes = ReadAll(dataPath);
  EXPECT_EQ(LST_ItemAddOrUpdate(&s, 2, &it), 0x13205u);
  ASSERT_EQ(LST_ItemAddOrUpdate(&s, 0, &it), 0u);
  EXPECT_EQ(ReadAll(dataPath), bytes);
  EXPECT_EQ(LST_ItemGetById(&s, nullptr, nullptr), 0x13205u);
  EXPECT_EQ(LST_ItemRecDel(&s, 0, &it.ItemKey), 0u);
  EXPECT_EQ(LST_ItemGetById(&s, &it.ItemKey, nullptr), 0x13205u);
  EXPECT_EQ(LST_ItemRecDel(&s, 0, &it.ItemKey), 0x13205u);
}

TEST_F(OwnerTest, SessionDescriptors)
{
  ASSERT_EQ(LST_IndexesCreate(&s), 0u);
  U32 count = 0;
  ASSERT_EQ(MV_ListGetElemNum(s.Indexes, &count), 0u);
  EXPECT_EQ(count, 18u);
  U16 code = NDX_MEMBER_KEY;
  HLIST descriptor = nullptr;
  ASSERT_EQ(MV_ListGet(s.Indexes, &code, &descriptor), 0u);
  U32 idSize = 0;
  ASSERT_EQ(MV_ListGetIdSize(descriptor, &idSize), 0u);
  EXPECT_EQ(idSize, 12u);
  ASSERT_EQ(LST_IndexesDestroy(&s), 0u);
  EXPECT_EQ(s.Indexes, nullptr);
}

}  // namespace

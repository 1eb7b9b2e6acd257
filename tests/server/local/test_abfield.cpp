/* Address-book entries: field values, field keys and their replacement. */
#include "store_fixture.h"
#include "records_support.h"
#include "abfieldid.h"

namespace {

const U16 kLastName = 0x2507, kCompany = 0x252F, kRelation = 0x250A, kOwner = 0x2503;

TEST(AbField, ValuesOfTextAndBinaryFields)
{
  OVIAPI_AddressBookEntry e = MakeEntry(70, "Abercrombie-Fitzgerald", "");
  char buf[10];
  ASSERT_EQ(LST_ABFieldId_GetValue(kLastName, &e, buf, sizeof buf), 0u);
  EXPECT_STREQ(buf, "Abercromb");   // nine characters and the NUL
  char all[32];
  memset(all, 0x55, sizeof all);
  EXPECT_EQ(LST_ABFieldId_GetValue(kCompany, &e, all, sizeof all), LST_AB_E_EMPTY);
  for (char c : all) EXPECT_EQ(c, 0);
  EXPECT_EQ(LST_ABFieldId_GetValue(kRelation, &e, all, sizeof all), 0u);   // binary: never empty
  EXPECT_EQ(LST_ABFieldId_GetValue(kLastName, nullptr, all, sizeof all), LST_AB_E_NULL);

  struct Case { const char *name; U16 id; int primary; };
  const Case cases[] = {
    {"entry id", 0x2501, 0}, {"book", 0x2502, 1}, {"owner", kOwner, 1}, {"last name", kLastName, 1},
    {"salutation", 0x250B, 0}, {"company", kCompany, 1}, {"industry", 0x2536, 1},
    {"below the table", 0x2500, 0}, {"above the table", 0x2575, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LST_ABFieldId_IsPrimaryField(c.id), c.primary);
  }
  U16 id = 1;
  EXPECT_EQ(LST_ABFieldId_GetIndexedFieldId(0, &id), 0u);
  EXPECT_EQ(id, 0x2501);
  EXPECT_EQ(LST_ABFieldId_GetIndexedFieldId(115, &id), 0u);
  EXPECT_EQ(id, 0x2574);
  EXPECT_EQ(LST_ABFieldId_GetIndexedFieldId(116, &id), LST_AB_E_POSITION);
  EXPECT_EQ(id, 0);
}

TEST(AbField, FieldKeyBytes)
{
  OVIAPI_xAddressBookId book = {3, 7};
  OVIAPI_xFHId entry;
  ABEntryIdxSet(&entry, 7, 70, 0);
  std::string value(64, 'Q');
  U8 key[56];
  ASSERT_EQ(LST_ABFieldId_StuffFieldIdKey(kCompany, &book, value.c_str(), &entry, key), 0u);
  std::vector<U8> want(56, 0);
  want[0] = 0x25;
  want[1] = 0x2F;
  want[7] = 3;    /* book 3 on node 7, most significant byte first */
  want[9] = 7;
  for (int i = 0; i < 32; i++) want[12 + i] = 'q';
  want[45] = 7;   /* entry: node 7, 2 zero bytes, number 70, serial 0 */
  want[51] = 70;
  EXPECT_EQ(std::vector<U8>(key, key + 56), want);
}

class AbEntryKeys : public StoreTest {
protected:
  /* field id and value text of every field key of the entry index */
  std::vector<std::pair<U16, std::string>> FieldKeys()
  {
    std::vector<std::pair<U16, std::string>> out;
    for (const auto &e : Entries(NDX_AB_FIELD_KEY))
      out.push_back({(U16)((e[0] << 8) | e[1]), std::string((const char *)&e[12], strnlen((const char *)&e[12], 32))});
    return out;
  }
};

TEST_F(AbEntryKeys, ChangedFieldsReplaceTheirKeys)
{
  OVIAPI_AddressBookEntry e = MakeEntry(70, "Miller", "Acme");
  ASSERT_EQ(LST_ABEntryAddOrUpdate(&s, 0, &e), 0u);
  auto has = [&](U16 field, const std::string &v) {
    for (const auto &k : FieldKeys())
      if (k.first == field && k.second == v) return true;
    return false;
  };
  EXPECT_TRUE(has(kCompany, "acme"));
  strcpy(e.BusinessInfo.Company, "Globex");
  ASSERT_EQ(LST_ABEntryAddOrUpdate(&s, 0, &e), 0u);
  EXPECT_TRUE(has(kCompany, "globex"));
  EXPECT_FALSE(has(kCompany, "acme"));
  EXPECT_TRUE(has(kLastName, "miller"));
  // a field that became empty keeps a key with an empty value
  e.BusinessInfo.Company[0] = 0;
  ASSERT_EQ(LST_ABEntryAddOrUpdate(&s, 0, &e), 0u);
  EXPECT_FALSE(has(kCompany, "globex"));
  EXPECT_TRUE(has(kCompany, ""));
  // a later rewrite moves that key along with the entry
  strcpy(e.FirstName, "Cy");
  ASSERT_EQ(LST_ABEntryAddOrUpdate(&s, 0, &e), 0u);
  EXPECT_TRUE(has(kCompany, ""));
  // every key points at the entry's present cell
  CellHeader ref = Refs(NDX_AB_RECID_KEY).at(0);
  for (const CellHeader &r : Refs(NDX_AB_FIELD_KEY)) EXPECT_EQ(memcmp(&r, &ref, 32), 0);
  ASSERT_EQ(LST_ABEntryDel(&s, 0, &e.xFHId), 0u);
  EXPECT_EQ(Entries(NDX_AB_RECID_KEY).size(), 0u);
  EXPECT_FALSE(has(kLastName, "miller"));
  EXPECT_EQ(Entries(NDX_AB_FIELD_KEY).size(), 0u);   // the empty company's key too
}

}  // namespace

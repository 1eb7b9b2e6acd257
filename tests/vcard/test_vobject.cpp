/* The versit object model: constructors, copies, chains, removal, hash
** tables and the library's token table. */
#include <gtest/gtest.h>

#include <string.h>

#include <ostream>
#include <string>
#include <vector>

#include "vobject.h"

namespace {

std::vector<std::string> propertyNames(const vComponent *c)
{
    std::vector<std::string> out;
    for (vProperty *p = VLIB_get_vComponent_propertyList(c); p; p = p->next) out.push_back(p->name);
    return out;
}

TEST(VersitModel, NullNamesBecomeEmptyStrings)
{
    vComponent *c = VLIB_new_vComponent(0x400, nullptr, nullptr, nullptr, nullptr);
    vProperty *p = VLIB_new_vProperty(0x200, nullptr, nullptr, nullptr, nullptr);
    vParameter *q = VLIB_new_vParameter(0x300, nullptr, nullptr, nullptr);
    ASSERT_TRUE(c && p && q);
    EXPECT_STREQ("", c->name);
    EXPECT_STREQ("", p->name);
    EXPECT_STREQ("", q->name);
    EXPECT_EQ(0u, p->encoding);
    EXPECT_EQ(256u, p->datatype);
    VLIB_destroy_vComponent(&c);
    VLIB_destroy_vProperty(&p);
    VLIB_destroy_vParameter(&q);
    EXPECT_EQ(nullptr, c);
}

TEST(VersitModel, ValueSizesForBinaryTextAndNull)
{
    vValue *bin = VLIB_new_vValue(0x109, "abcdef", 3, nullptr);
    vValue *txt = VLIB_new_vValue(0x109, "abcdef", -1, nullptr);
    vValue *none = VLIB_new_vValue(0x109, nullptr, 5, nullptr);
    ASSERT_TRUE(bin && txt && none);
    EXPECT_STREQ("abc", bin->data);
    EXPECT_EQ(3, bin->dataSize);
    EXPECT_STREQ("abcdef", txt->data);
    EXPECT_EQ(7, txt->dataSize);
    EXPECT_STREQ("", none->data);
    EXPECT_EQ(0, none->dataSize);
    /* Binary data keeps its zero bytes and gets one NUL behind them. */
    const char zeros[4] = {'a', 0, 'b', 0};
    vValue *z = VLIB_new_vValue(0x100, zeros, 4, nullptr);
    ASSERT_TRUE(z);
    EXPECT_EQ(0, memcmp(z->data, zeros, 4));
    EXPECT_EQ('\0', z->data[4]);
    for (vValue *v : {bin, txt, none, z}) VLIB_destroy_vValue(&v);
}

TEST(VersitModel, AddedPropertiesComeFirst)
{
    vComponent *c = VLIB_new_vComponent(0x400, "VCARD", nullptr, nullptr, nullptr);
    vProperty *a = VLIB_new_vProperty(0x200, "A", nullptr, nullptr, nullptr);
    vProperty *b = VLIB_new_vProperty(0x200, "B", nullptr, nullptr, nullptr);
    VLIB_add_vComponent_property(c, a);
    VLIB_add_vComponent_property(c, b);
    EXPECT_EQ((std::vector<std::string>{"B", "A"}), propertyNames(c));
    EXPECT_EQ(c, a->parentComponent);
    vComponent *s = VLIB_new_vComponent(0x400, "SUB", nullptr, nullptr, nullptr);
    VLIB_add_vComponent_subcomponent(c, s);
    EXPECT_EQ(c, VLIB_get_vComponent_parent(s));
    VLIB_destroy_vComponent(&c);
}

TEST(VersitModel, ConstructorSetsParentLinks)
{
    vParameter *q = VLIB_new_vParameter(0x300, "TYPE", nullptr, nullptr);
    vProperty *p = VLIB_new_vProperty(0x200, "TEL", nullptr, q, nullptr);
    vComponent *c = VLIB_new_vComponent(0x400, "VCARD", p, nullptr, nullptr);
    EXPECT_EQ(p, q->parentProperty);
    EXPECT_EQ(c, p->parentComponent);
    VLIB_destroy_vComponent(&c);
}

TEST(VersitModel, DeepCopyOwnsEverything)
{
    vValue *v2 = VLIB_new_vValue(0x109, "two", -1, nullptr);
    vValue *v1 = VLIB_new_vValue(0x109, "one", -1, v2);
    vParameter *q = VLIB_new_vParameter(0x300, "TYPE", VLIB_new_vValue(0x109, "WORK", -1, nullptr), nullptr);
    vProperty *p = VLIB_new_vProperty(0x210, "NOTE", v1, q, nullptr);
    vProperty *copy = VLIB_dup_vProperty(p);
    VLIB_destroy_vProperty(&p);
    ASSERT_TRUE(copy);
    EXPECT_STREQ("NOTE", copy->name);
    EXPECT_EQ(0x210u, copy->propertyType);
    EXPECT_STREQ("one", VLIB_get_vValue_string(copy->valueList, 0));
    EXPECT_STREQ("two", VLIB_get_vValue_string(copy->valueList, 1));
    EXPECT_EQ(nullptr, VLIB_get_vValue_string(copy->valueList, 5));
    EXPECT_STREQ("WORK", VLIB_get_vProperty_parameterValueString(copy, "type"));
    EXPECT_EQ(nullptr, VLIB_dup_vProperty(nullptr));
    VLIB_destroy_vProperty(&copy);
}

TEST(VersitModel, RecursiveComponentCopyKeepsTreeAndFollowers)
{
    vComponent *inner = VLIB_new_vComponent(0x400, "INNER", nullptr, nullptr, nullptr);
    vComponent *second = VLIB_new_vComponent(0x400, "SECOND", nullptr, nullptr, nullptr);
    vComponent *c = VLIB_new_vComponent(0x400, "OUTER",
                                        VLIB_new_vProperty(0x200, "X", nullptr, nullptr, nullptr),
                                        nullptr, second);
    VLIB_add_vComponent_subcomponent(c, inner);
    vComponent *one = VLIB_dup_vComponent(c);
    ASSERT_TRUE(one);
    EXPECT_EQ(nullptr, one->subComponent);
    EXPECT_EQ(nullptr, one->next);
    vComponent *all = VLIB_dup_vComponent_recursive(c);
    VLIB_destroy_vComponent(&c);
    ASSERT_TRUE(all && all->subComponent && all->next);
    EXPECT_STREQ("INNER", all->subComponent->name);
    EXPECT_EQ(all, all->subComponent->parent);
    EXPECT_STREQ("SECOND", all->next->name);
    EXPECT_EQ((std::vector<std::string>{"X"}), propertyNames(all));
    VLIB_destroy_vComponent(&one);
    VLIB_destroy_vComponent(&all);
}

TEST(VersitModel, RemovePropertyInPlace)
{
    vProperty *c = VLIB_new_vProperty(0x200, "C", nullptr, nullptr, nullptr);
    vProperty *b = VLIB_new_vProperty(0x200, "B", nullptr,
                                      VLIB_new_vParameter(0x300, "P", nullptr, nullptr), c);
    vProperty *a = VLIB_new_vProperty(0x200, "A", nullptr, nullptr, b);
    /* a takes over b's contents; b's record is freed. */
    EXPECT_EQ(a, VLIB_remove_vProperty(a));
    EXPECT_STREQ("B", a->name);
    ASSERT_TRUE(a->parameterList);
    EXPECT_EQ(a, a->parameterList->parentProperty);
    EXPECT_EQ(c, a->next);
    /* The last of a chain is destroyed; the caller clears its link. */
    EXPECT_EQ(nullptr, VLIB_remove_vProperty(c));
    a->next = nullptr;
    VLIB_destroy_vProperty(&a);
}

TEST(VersitModel, ExtraDataIsOwned)
{
    vComponent *c = VLIB_new_vComponent(0x400, "VCARD", nullptr, nullptr, nullptr);
    EXPECT_EQ(0u, VLIB_set_vComponent_extraData(c, malloc(8)));
    EXPECT_EQ(0u, VLIB_set_vComponent_extraData(c, malloc(4)));   /* frees the first */
    void *data = nullptr;
    EXPECT_EQ(0u, VLIB_get_vComponent_extraData(c, &data));
    EXPECT_NE(nullptr, data);
    EXPECT_EQ(99713u, VLIB_set_vComponent_extraData(nullptr, nullptr));
    EXPECT_EQ(99713u, VLIB_get_vComponent_extraData(c, nullptr));
    VLIB_destroy_vComponent(&c);
}

TEST(VersitModel, GettersOnNullRecords)
{
    EXPECT_EQ(1024u, VLIB_get_vComponent_componentType(nullptr));
    EXPECT_EQ(512u, VLIB_get_vProperty_propertyType(nullptr));
    EXPECT_EQ(0u, VLIB_get_vProperty_encoding(nullptr));
    EXPECT_EQ(256u, VLIB_get_vProperty_datatype(nullptr));
    EXPECT_EQ(768u, VLIB_get_vParameter_parameterType(nullptr));
    EXPECT_EQ(256u, VLIB_get_vValue_dataType(nullptr));
    EXPECT_EQ(-1, VLIB_get_vValue_dataSize(nullptr));
    EXPECT_EQ(nullptr, VLIB_get_vValue_data(nullptr));
    VLIB_destroy_vComponent(nullptr);
}

int cmp(const char *a, const char *b) { return strcmp(a, b); }

TEST(VersitModel, HashKeepsRepeatedKeysNewestFirst)
{
    VLIB_HashTable *t = VLIB_newHashTable(7, VLIB_symbolHash, cmp, nullptr);
    ASSERT_TRUE(t);
    ASSERT_EQ(0u, VLIB_insert(t, "key", "old", -1));
    ASSERT_EQ(0u, VLIB_insert(t, "key", "new", -1));
    VLIB_HashEntry *e = VLIB_findKey(t, "key");
    ASSERT_TRUE(e);
    EXPECT_STREQ("new", e->data);
    VLIB_HashEntry *older = VLIB_findNext(t, e);
    ASSERT_TRUE(older);
    EXPECT_STREQ("old", older->data);
    EXPECT_EQ(nullptr, VLIB_findNext(t, older));
    S32 size = 0;
    EXPECT_STREQ("new", VLIB_findDataForKey(t, "key", &size));
    EXPECT_EQ(3, size);
    EXPECT_EQ(0u, VLIB_destroyKey(t, "key"));
    EXPECT_STREQ("old", VLIB_findDataForKey(t, "key", nullptr));
    EXPECT_EQ(0u, VLIB_destroyKey(t, "key"));
    EXPECT_EQ(99762u, VLIB_destroyKey(t, "key"));
    EXPECT_EQ(nullptr, VLIB_newHashTable(7, nullptr, cmp, nullptr));
    VLIB_destroyHashTable(t);
    VLIB_destroyHashTable(nullptr);
}

TEST(VersitModel, RemovingOneEntryKeepsItsBucketMates)
{
    /* One bucket: every key shares it. */
    VLIB_HashTable *t = VLIB_newHashTable(1, VLIB_symbolHash, cmp, nullptr);
    for (const char *k : {"a", "b", "c"}) ASSERT_EQ(0u, VLIB_insert(t, k, k, -1));
    EXPECT_EQ(0u, VLIB_destroyKey(t, "c"));   /* first of the bucket */
    EXPECT_STREQ("a", VLIB_findDataForKey(t, "a", nullptr));
    EXPECT_STREQ("b", VLIB_findDataForKey(t, "b", nullptr));
    VLIB_destroyHashTable(t);
}

TEST(VersitModel, HashFunctions)
{
    const U32 size = 173;
    EXPECT_EQ(VLIB_symbolCaseHash("Tel", size), VLIB_symbolCaseHash("TEL", size));
    EXPECT_NE(VLIB_symbolHash("Tel", size), VLIB_symbolHash("TEL", size));
    /* Only the last four bytes count. */
    EXPECT_EQ(VLIB_symbolHash("abcde", size), VLIB_symbolHash("xbcde", size));
    EXPECT_EQ(VLIB_symbolCaseHash("abcde", size), VLIB_symbolCaseHash("Xbcde", size));
    /* h = 'a' << 24 | 'b' << 16 | 'c' << 8 | 'd' */
    EXPECT_EQ(0x61626364u % size, VLIB_symbolHash("abcd", size));
    EXPECT_LT(VLIB_symbolHash("\xff\xfe\xfd\xfc", size), size);
    EXPECT_EQ(0xfffefdfcu % size, VLIB_symbolHash("\xff\xfe\xfd\xfc", size));
}

struct TokenCase {
    const char *name;
    const char *text;
    U32 tokenClass;
    U32 code;
};

void PrintTo(const TokenCase &c, std::ostream *os) { *os << c.name; }

class VersitTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(VersitTokens, Lookup)
{
    const TokenCase &c = GetParam();
    EXPECT_EQ(c.code, VLIB_identifyToken(c.text, c.tokenClass));
}

INSTANTIATE_TEST_SUITE_P(Table, VersitTokens, ::testing::Values(
    TokenCase{"ICalendarInComponents", "ICALENDAR", 1024, 0x404},
    TokenCase{"ICalendarInAll", "ICALENDAR", 0, 0x404},
    TokenCase{"ICalendarNotAParameter", "ICALENDAR", 768, 0},
    TokenCase{"LowerQ", "q", 1280, 0x506},
    TokenCase{"Base64LongName", "base64", 1280, 0x503},
    TokenCase{"B", "B", 1280, 0x503},
    TokenCase{"DateTime", "Date-Time", 256, 0x104},
    TokenCase{"CalAddress", "CAL-ADDRESS", 256, 0x10e},
    TokenCase{"Value", "VALUE", 768, 0x306},
    TokenCase{"UnknownName", "FOO", 0, 0},
    TokenCase{"OtherClassValueSearchesAll", "VTODO", 0x999, 0x40b}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

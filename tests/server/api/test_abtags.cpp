/* Entry field tags, the text form of an entry's fields, reading values
** into an entry, X.400 conditions and the growing string buffer. */
#include "apipeer.h"

#include "apitags.h"
#include "oviapi38cond.h"

#include <utility>
#include <vector>

#include <string>

namespace abtags_tests {

namespace {

/* A field list of the given names. */
struct Fields {
    HLIST list = nullptr;
    Fields(std::initializer_list<const char *> names)
    {
        EXPECT_EQ(0u, MV_ListCreate(&list, FH_NAME_SIZE, 0, MV_LIST_STRING_ID, nullptr, nullptr));
        for (const char *n : names) {
            char key[FH_NAME_SIZE] = {0};
            strncpy(key, n, FH_NAME_SIZE - 1);
            EXPECT_EQ(0u, MV_ListAddLast(list, key, nullptr));
        }
    }
    ~Fields() { MV_ListDestroy(&list); }
};

/* The text form and value list of an entry. */
struct TextForm {
    VRX_Extstr buf = {nullptr, 0, 0};
    HLIST values = nullptr;
    ERRCODE rc = 0;
    TextForm(const OVIAPI_AddressBookEntry &e, HLIST fields)
    {
        EXPECT_EQ(0u, VRX_ExtstrInit(&buf, AB_TEXT_BUFFER));
        rc = abStructToStr(&e, fields, &buf, &values);
    }
    ~TextForm()
    {
        VRX_ExtstrFree(&buf);
        FieldHolderValListDestroy(&values);
    }
    std::string text() const { return buf.str != nullptr ? buf.str : ""; }
    U32 count() const
    {
        U32 n = 0;
        MV_ListGetElemNum(values, &n);
        return n;
    }
};

size_t Occurrences(const std::string &s, const std::string &needle)
{
    size_t n = 0;
    for (size_t p = s.find(needle); p != std::string::npos; p = s.find(needle, p + needle.size())) n++;
    return n;
}

OVIAPI_AddressBookEntry Blank()
{
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    return e;
}

}  // namespace

TEST(ApiABTags, LookupIgnoresCaseAndRefusesOtherNames)
{
    struct Case {
        const char *name;
        ERRCODE rc;
        U32 index;
    } cases[] = {
        {"LASTNAME", 0, 33},
        {"lastname", 0, 33},
        {"LastName", 0, 33},
        {"LAST NAME", 79493, 0},
        {"NICKNAME", 79493, 0},
        {"", 79493, 0},
        {"FORMATTEDADDRESS[QUAL_FORMATTEDADDRESS_OTHER]", 0, 28},
        {"FORMATTEDADDRESS[QUAL_FORMATTEDADDRESS_OTHER]X", 79493, 0},
    };
    for (const Case &c : cases) {
        U32 index = 999;
        EXPECT_EQ(c.rc, GetIndexOfAddressBookEntryTag(c.name, &index)) << c.name;
        if (c.rc == 0) {
            EXPECT_EQ(c.index, index) << c.name;
            EXPECT_EQ(0, strcasecmp(AddressBookEntryTagInfo(index)->tag, c.name)) << c.name;
        }
    }
    EXPECT_STREQ("ACCOUNTNO", AddressBookEntryTagInfo(0)->tag);
    EXPECT_STREQ("ZIP[QUAL_ADDRESS_HOME]", AddressBookEntryTagInfo(109)->tag);
    EXPECT_EQ(nullptr, AddressBookEntryTagInfo(110));
    for (U32 i = 1; i < AB_TAG_COUNT; i++)
        EXPECT_LT(strcasecmp(AddressBookEntryTagInfo(i - 1)->tag, AddressBookEntryTagInfo(i)->tag), 0) << i;
}

TEST(ApiABTags, TextFormOfListedFields)
{
    OVIAPI_AddressBookEntry e = Blank();
    strcpy(e.LastName, "Smith");
    strcpy(e.FirstName, "Ann");
    e.PersonalInfo.BirthDay = OVIAPI_Date{17, 4, 1970};
    Fields f{"LASTNAME", "FIRSTNAME", "DATE[QUAL_DATE_BIRTHDAY]"};
    TextForm t(e, f.list);
    ASSERT_EQ(0u, t.rc);
    EXPECT_EQ("LASTNAME=\"Smith\" FIRSTNAME=\"Ann\" DATE[QUAL_DATE_BIRTHDAY]=$b ", t.text());
    ASSERT_EQ(1u, t.count());
    char name[FH_NAME_SIZE];
    ValStruct v;
    ASSERT_EQ(0u, FieldHolderValListGetFirst(t.values, name, &v));
    EXPECT_STREQ("DATE[QUAL_DATE_BIRTHDAY]", name);
    EXPECT_EQ(323u, v.StructId);
    ASSERT_EQ(4u, v.Length);
    EXPECT_EQ(0, memcmp(v.Val, &e.PersonalInfo.BirthDay, 4));
}

TEST(ApiABTags, TextFormOfEveryField)
{
    OVIAPI_AddressBookEntry e = Blank();
    e.BookMark = 7;
    TextForm t(e, nullptr);
    ASSERT_EQ(0u, t.rc);
    std::string s = t.text();
    EXPECT_EQ(86u, Occurrences(s, "=\"\" "));
    EXPECT_EQ(24u, Occurrences(s, "=$b "));
    EXPECT_EQ(0u, s.find("ACCOUNTNO=\"\" ALIASNAME=\"\" ASSISTANT=\"\" BITMAP=$b BITMAPTYPE=$b BOOKMARK=$b "));
    EXPECT_NE(std::string::npos, s.find(" FIRSTNAME=\"\" "));
    ASSERT_EQ(24u, t.count());
    /* the values stand in the order of their placeholders */
    const char *order[] = {"BITMAP", "BITMAPTYPE", "BOOKMARK"};
    char name[FH_NAME_SIZE];
    ValStruct v;
    ASSERT_EQ(0u, FieldHolderValListGetFirst(t.values, name, &v));
    for (int i = 0; i < 3; i++) {
        EXPECT_STREQ(order[i], name);
        if (i < 2) {
            ASSERT_EQ(0u, FieldHolderValListGetNext(t.values, name, &v));
        }
    }
    EXPECT_EQ(325u, v.StructId);
    EXPECT_EQ(7u, *(U16 *)v.Val);
}

TEST(ApiABTags, TextFormOfCompanyAndBookmark)
{
    OVIAPI_AddressBookEntry e = Blank();
    strcpy(e.BusinessInfo.Company, "Acme");
    e.BookMark = 0x0102;
    Fields f{"COMPANY", "bookmark"};
    TextForm t(e, f.list);
    ASSERT_EQ(0u, t.rc);
    EXPECT_EQ("COMPANY=\"Acme\" bookmark=$b ", t.text()) << "a listed name is written as listed";
    ASSERT_EQ(1u, t.count());
    ValStruct v;
    ASSERT_EQ(0u, FieldHolderValListGetFirst(t.values, nullptr, &v));
    EXPECT_EQ(325u, v.StructId);
    EXPECT_EQ(2u, v.Length);
}

TEST(ApiABTags, NameThatIsNoTagEndsAfterTheEarlierParts)
{
    OVIAPI_AddressBookEntry e = Blank();
    strcpy(e.LastName, "Smith");
    Fields f{"LASTNAME", "NICKNAME", "COMPANY"};
    TextForm t(e, f.list);
    EXPECT_EQ(79493u, t.rc);
    EXPECT_EQ("LASTNAME=\"Smith\" ", t.text());

    Fields empty{};
    TextForm none(e, empty.list);
    EXPECT_EQ(86048u, none.rc) << "an empty list: the end of the list";
}

/* The tokens of a text form as the address-book condition scanner reads
** them: kind, and the text of a quoted value. */
static std::vector<std::pair<U16, std::string>> Scan(const char *text, int binaries)
{
    std::vector<std::pair<U16, std::string>> out;
    LST_AB_LexicalContext *ctx = nullptr;
    EXPECT_EQ(0u, LST_AB_LexicalContextCreate(&ctx, 0));
    U16 dummy = 0;
    for (int i = 0; i < binaries; i++) LST_AB_LexicalContextBinaryAdd(ctx, 325, &dummy, 2);
    ERRCODE rc = LST_AB_LexicalTokenListBuild(ctx, text);
    EXPECT_EQ(0u, rc) << text;
    ltoken *t = nullptr;
    for (ERRCODE step = rc == 0 ? MV_ListGetFirst(ctx->tokenList, &t, nullptr) : 1; step == 0;
         step = MV_ListGetNext(ctx->tokenList, &t, nullptr)) {
        if (t->kind == LST_AB_TOK_END) break;
        std::string v = t->kind == LST_AB_TOK_STRING ? std::string((const char *)t->value.ptr, t->length) : "";
        if (t->kind == LST_AB_TOK_STRING && t->prefix) v += "<prefix>";
        out.push_back({t->kind, v});
    }
    LST_AB_LexicalContextDestroy(&ctx);
    return out;
}

/* Quotes, apostrophes, escapes, line breaks and a last star in a value
** must not end its part or bring in tags or placeholders: the scanner of
** the condition language reads back one identifier, "=", and the value. */
TEST(ApiABTags, ValueReadsBackExactlyWhateverItHolds)
{
    struct Case {
        const char *label, *value, *form;
    } cases[] = {
        {"injection", "Ann\" BOOKMARK=$b LASTNAME=\"x", "FIRSTNAME=\"Ann\\\" BOOKMARK=$$b LASTNAME=\\\"x\" "},
        {"apostrophe", "O'Neil", "FIRSTNAME=\"O\\'Neil\" "},
        {"backslash", "a\\n", "FIRSTNAME=\"a\\\\n\" "},
        {"dollar", "$b", "FIRSTNAME=\"$$b\" "},
        {"line break", "a\nb", "FIRSTNAME=\"a\\nb\" "},
        {"last star", "Sm*", "FIRSTNAME=\"Sm\\*\" "},
        {"inner star", "S*m", "FIRSTNAME=\"S*m\" "},
        {"plain", "Ann-Marie (co)", "FIRSTNAME=\"Ann-Marie (co)\" "},
        {"empty", "", "FIRSTNAME=\"\" "},
    };
    for (const Case &c : cases) {
        OVIAPI_AddressBookEntry e = Blank();
        strcpy(e.FirstName, c.value);
        Fields f{"FIRSTNAME"};
        TextForm t(e, f.list);
        ASSERT_EQ(0u, t.rc) << c.label;
        EXPECT_EQ(c.form, t.text()) << c.label;
        EXPECT_EQ(0u, t.count()) << c.label;
        auto tokens = Scan(t.buf.str, 0);
        ASSERT_EQ(3u, tokens.size()) << c.label;
        EXPECT_EQ(LST_AB_TOK_IDENTIFIER, tokens[0].first);
        EXPECT_EQ(LST_AB_TOK_ASSIGN, tokens[1].first);
        EXPECT_EQ(LST_AB_TOK_STRING, tokens[2].first);
        EXPECT_EQ(c.value, tokens[2].second) << c.label;
    }
    /* a whole text form: one identifier per field, the values as they are */
    OVIAPI_AddressBookEntry e = Blank();
    strcpy(e.LastName, "O'Brien \"Jr\"");
    e.BookMark = 1;
    Fields f{"LASTNAME", "BOOKMARK", "COMPANY"};
    strcpy(e.BusinessInfo.Company, "A&B $5");
    TextForm t(e, f.list);
    ASSERT_EQ(0u, t.rc);
    auto tokens = Scan(t.buf.str, 1);
    ASSERT_EQ(9u, tokens.size()) << t.text();
    EXPECT_EQ("O'Brien \"Jr\"", tokens[2].second);
    EXPECT_EQ(LST_AB_TOK_BINARY, tokens[5].first);
    EXPECT_EQ("A&B $5", tokens[8].second);
}

TEST(ApiABTags, ReceivedValuesFillTheirFields)
{
    OVIAPI_AddressBookEntry e = Blank();
    std::string longName(60, 'x');
    ValStruct text = {(char *)"LASTNAME", 1, (void *)longName.c_str(), (U32)longName.size()};
    ASSERT_EQ(0u, valStructToAbEntryField(&text, &e));
    EXPECT_EQ(std::string(40, 'x'), std::string(e.LastName)) << "cut to width - 1 and terminated";
    U16 mark = 0x1234;
    ValStruct bin = {(char *)"bookmark", 325, &mark, 2};
    ASSERT_EQ(0u, valStructToAbEntryField(&bin, &e));
    EXPECT_EQ(0x1234, e.BookMark);
    U8 big[16];
    memset(big, 0xAB, sizeof big);
    ValStruct over = {(char *)"TIMEZONE", 326, big, sizeof big};
    ASSERT_EQ(0u, valStructToAbEntryField(&over, &e));
    EXPECT_EQ(0xAB, e.TimeZone);
    EXPECT_EQ(0, e.ISO8601_TimeZone[0]) << "nothing past the field's size";
    ValStruct none = {(char *)"NICKNAME", 1, (void *)"x", 1};
    EXPECT_EQ(79493u, valStructToAbEntryField(&none, &e));
}

TEST(ApiABTags, X400Conditions)
{
    struct Case {
        const char *x400;
        ERRCODE rc;
        const char *text;
    } cases[] = {
        {"S=Smith/G=Ann", 0, "X400SURNAME=\"Smith\" X400GIVENNAME=\"Ann\" "},
        {"S=Smith//G=Ann", 0, "X400SURNAME=\"Smith\" X400GIVENNAME=\"Ann\" "},
        {"/OU2=Sales/C=FR/A=x=y/", 0, "X400ORGUNIT2=\"Sales\" X400COUNTRY=\"FR\" X400ADMINDOMAIN=\"x=y\" "},
        {"O=Big \"Q\" Ltd", 0, "X400ORG=\"Big \\\"Q\\\" Ltd\" "},
        {"S=Sm*", 0, "X400SURNAME=\"Sm*\" "},
        {"", 0, ""},
        {"Smith", 79492, ""},
        {"s=Smith", 79492, ""},
        {"S=Smith/Q=1", 79492, "X400SURNAME=\"Smith\" "},
    };
    for (const Case &c : cases) {
        VRX_Extstr buf;
        ASSERT_EQ(0u, VRX_ExtstrInit(&buf, 0));
        EXPECT_EQ(c.rc, x400FmtToSearchStr(c.x400, &buf)) << c.x400;
        EXPECT_STREQ(c.text, buf.str) << c.x400;
        VRX_ExtstrFree(&buf);
    }
    VRX_Extstr buf;
    ASSERT_EQ(0u, VRX_ExtstrInit(&buf, 0));
    EXPECT_EQ(0u, x400FmtToSearchStr(nullptr, &buf));
    EXPECT_EQ(0u, buf.len);
    VRX_ExtstrFree(&buf);
}

TEST(ApiABTags, BufferGrowsInSteps)
{
    VRX_Extstr b;
    ASSERT_EQ(0u, VRX_ExtstrInit(&b, 4096));
    std::string s(4095, 'a');
    ASSERT_EQ(0u, VRX_ExtstrAdd(&b, s.c_str()));
    EXPECT_EQ(4096u, b.capacity) << "4095 characters and the NUL fit";
    ASSERT_EQ(0u, VRX_ExtstrAdd(&b, "b"));
    EXPECT_EQ(4352u, b.capacity);
    EXPECT_EQ(4096u, b.len);
    EXPECT_EQ('b', b.str[4095]);
    EXPECT_EQ(0, b.str[4096]);
    std::string more(512, 'c');   /* 4096 + 512 + 1 exceeds 4352 by 257 */
    ASSERT_EQ(0u, VRX_ExtstrAddLen(&b, more.c_str(), 512));
    EXPECT_EQ(4352u + 512u, b.capacity);
    EXPECT_EQ(0u, VRX_ExtstrAddLen(&b, nullptr, 3));
    EXPECT_EQ(0u, VRX_ExtstrAddLen(&b, "x", 0));
    EXPECT_EQ(4608u, b.len);
    VRX_ExtstrFree(&b);
    EXPECT_EQ(nullptr, b.str);
    EXPECT_EQ(0u, b.capacity);
    ASSERT_EQ(0u, VRX_ExtstrInit(&b, 0));
    EXPECT_EQ(256u, b.capacity);
    VRX_ExtstrFree(&b);
}

}  // namespace abtags_tests

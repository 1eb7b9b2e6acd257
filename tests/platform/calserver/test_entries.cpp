/* Address-book entries over field holders end to end, the same calls
** giving the same results on line and off line, and the field text read
** by the server from bytes written out here. */
#include "csfixture.h"

#include "apiabentry.h"
#include "apiabook.h"
#include "apifield.h"
#include "apitags.h"

#include <algorithm>
#include <sstream>

namespace entries_tests {

HLIST Names(std::initializer_list<const char *> names)
{
    HLIST list = nullptr;
    MV_ListCreate(&list, FH_NAME_SIZE, 0, MV_LIST_PLAIN, nullptr, nullptr);
    for (const char *n : names) {
        char key[FH_NAME_SIZE] = {0};
        strncpy(key, n, sizeof key - 1);
        MV_ListAddLast(list, key, nullptr);
    }
    return list;
}

std::string Fields(ERRCODE rc, const OVIAPI_AddressBookEntry &e)
{
    if (rc != 0) return "";
    std::ostringstream s;
    s << e.LastName << "|" << e.FirstName << "|" << e.BusinessInfo.Company << "|" << (int)e.PersonalInfo.BirthDay.Day
      << "." << (int)e.PersonalInfo.BirthDay.Month << "." << e.PersonalInfo.BirthDay.Year;
    return s.str();
}

/* Alice's book with one entry: created, read, partly rewritten, deleted. */
std::vector<std::string> Script(BaseAccess *ba)
{
    std::vector<std::string> out;
    auto note = [&](const std::string &what, ERRCODE rc) { out.push_back(what + " " + std::to_string(rc)); };
    OVIAPI_AddressBook book;
    memset(&book, 0, sizeof book);
    strcpy(book.Name, "friends");
    OVIAPI_xAddressBookId bid;
    memset(&bid, 0, sizeof bid);
    note("book create", AddressBookCreate(ba, 0, &bid, &book));

    OVIAPI_AddressBookEntry e;
    ABEntrySetNull(0, 0, &e);
    e.xABId = book.xABId;
    strcpy(e.LastName, "O\"Brien $5 \\ *");
    strcpy(e.FirstName, "Ann");
    strcpy(e.BusinessInfo.Company, "Initech");
    e.PersonalInfo.BirthDay = OVIAPI_Date{17, 3, 1980};
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    ERRCODE rc = ABEntryCreate(ba, 0, &e, nullptr, &id);
    note(std::string("entry create") + (rc == 0 && id.HolderNumber != 0 ? " id" : ""), rc);

    OVIAPI_AddressBookEntry back;
    ABEntrySetNull(0, 0, &back);
    back.xFHId = id;
    rc = ABEntryGetById(ba, 0, 0, &id, &back);
    note("entry read " + Fields(rc, back), rc);

    /* only the listed field changes */
    strcpy(back.BusinessInfo.Company, "Acme");
    strcpy(back.FirstName, "Zed");
    HLIST company = Names({"COMPANY"});
    note("entry partial update", ABEntryUpdate(ba, ABE_OPT_PARTIAL, &back, company));
    MV_ListDestroy(&company);
    OVIAPI_AddressBookEntry again;
    ABEntrySetNull(0, 0, &again);
    again.xFHId = id;
    rc = ABEntryGetById(ba, 0, 0, &id, &again);
    note("entry read " + Fields(rc, again), rc);

    strcpy(again.LastName, "Smith");
    again.PersonalInfo.BirthDay = OVIAPI_Date{0, 0, 0};
    note("entry update", ABEntryUpdate(ba, 0, &again, nullptr));
    rc = ABEntryGetById(ba, 0, 0, &id, &again);
    note("entry read " + Fields(rc, again), rc);

    note("entry delete", ABEntryDeleteById(ba, 0, &id));
    note(std::string("entry read again ") + (ABEntryGetById(ba, 0, 0, &id, &again) != 0 ? "fails" : "works"), 0);
    note(std::string("entry delete again ") + (ABEntryDeleteById(ba, 0, &id) != 0 ? "fails" : "works"), 0);
    return out;
}

class Entries : public ServerFixture {
protected:
    BaseAccess *ba = nullptr;
    OVIAPI_xAddressBookId book;

    void SetUp() override
    {
        ServerFixture::SetUp();
        ba = OpenTcp();
        ASSERT_NE(nullptr, ba);
        ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
        OVIAPI_AddressBook b;
        memset(&b, 0, sizeof b);
        strcpy(b.Name, "work");
        memset(&book, 0, sizeof book);
        ASSERT_EQ(0u, AddressBookCreate(ba, 0, &book, &b));
        book = b.xABId;
    }
    void TearDown() override
    {
        CloseTcp(&ba);
        ServerFixture::TearDown();
    }
    OVIAPI_xFHId Add(const char *last, const char *first)
    {
        OVIAPI_AddressBookEntry e;
        ABEntrySetNull(0, 0, &e);
        e.xABId = book;
        strcpy(e.LastName, last);
        strcpy(e.FirstName, first);
        OVIAPI_xFHId id;
        memset(&id, 0, sizeof id);
        EXPECT_EQ(0u, ABEntryCreate(ba, 0, &e, nullptr, &id));
        return id;
    }
    std::string Last(const OVIAPI_xFHId &id)
    {
        OVIAPI_AddressBookEntry e;
        ABEntrySetNull(0, 0, &e);
        ERRCODE rc = ABEntryGetById(ba, 0, 0, &id, &e);
        return rc == 0 ? std::string(e.LastName) + "," + e.FirstName : "error " + std::to_string(rc);
    }
};

TEST_F(ServerFixture, EntriesOnLineAndOffLineGiveTheSameResults)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    std::vector<std::string> online = Script(ba);
    SchedBaseClose(&ba);
    BaseAccess *lst = OpenStoreCopy("copy");
    ASSERT_NE(nullptr, lst);
    std::vector<std::string> offline = Script(lst);
    DisconnectFromLst(&lst);
    EXPECT_EQ(offline, online);
    const std::vector<std::string> expected = {
        "book create 0",
        "entry create id 0",
        "entry read O\"Brien $5 \\ *|Ann|Initech|17.3.1980 0",
        "entry partial update 0",
        "entry read O\"Brien $5 \\ *|Ann|Acme|17.3.1980 0",
        "entry update 0",
        "entry read Smith|Ann|Acme|0.0.0 0",
        "entry delete 0",
        "entry read again fails 0",
        "entry delete again fails 0",
    };
    EXPECT_EQ(expected, online);
}

TEST_F(Entries, FieldTextReadAsWritten)
{
    OVIAPI_xFHId id = Add("Doe", "Jane");
    struct Case {
        const char *name;
        const char *text;
        ERRCODE expected;
        const char *after;
    };
    const Case cases[] = {
        {"escapes", "LASTNAME=\"a\\\"b\\'c\\\\d$$e\\*\" FIRSTNAME='x' ", 0, "a\"b'c\\d$e*,x"},
        {"tags ignore case", "lastname=\"Roe\"", 0, "Roe,x"},
        {"too long is cut", "FIRSTNAME=\"0123456789012345678901234567890123456789\" ", 0,
         "Roe,01234567890123456789012345678901"},
        {"no tag", "NOSUCHTAG=\"x\" ", TAG_E_NOTAG, "Roe,01234567890123456789012345678901"},
        {"unclosed", "LASTNAME=\"open ", OVI_E_BADARG, nullptr},
        {"text for a binary field", "TIMEZONE=\"3\" ", OVI_E_BADARG, nullptr},
        {"placeholder for a text field", "LASTNAME=$b ", OVI_E_BADARG, nullptr},
        {"placeholder without its value", "TIMEZONE=$b ", OVI_E_BADARG, nullptr},
        {"no equals sign", "LASTNAME ", OVI_E_BADARG, "Roe,01234567890123456789012345678901"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, FieldHolderUpdate(ba, 0, FH_HOLDER_ABENTRY, id, c.text, nullptr));
        if (c.after != nullptr) {
            EXPECT_EQ(c.after, Last(id));
        }
    }
}

TEST_F(Entries, BinaryValuesTakenInPlaceholderOrder)
{
    OVIAPI_xFHId id = Add("Doe", "Jane");
    HLIST values = nullptr;
    ASSERT_EQ(0u, FieldHolderValListCreate(&values));
    OVIAPI_Date birthday = {2, 4, 1990};
    U8 zone = 7;
    U32 stream = 99;
    ASSERT_EQ(0u, FieldHolderValListAddVal(values, "DATE[QUAL_DATE_BIRTHDAY]", 323, &birthday, sizeof birthday));
    ASSERT_EQ(0u, FieldHolderValListAddVal(values, "TIMEZONE", 326, &zone, sizeof zone));
    ASSERT_EQ(0u, FieldHolderValListAddVal(values, "NOTE", 288, &stream, sizeof stream));
    EXPECT_EQ(0u, FieldHolderUpdate(ba, 0, FH_HOLDER_ABENTRY, id,
                                    "DATE[QUAL_DATE_BIRTHDAY]=$b TIMEZONE=$b NOTE=$b ", values));
    OVIAPI_AddressBookEntry e;
    ABEntrySetNull(0, 0, &e);
    ASSERT_EQ(0u, ABEntryGetById(ba, 0, 0, &id, &e));
    EXPECT_EQ(2, e.PersonalInfo.BirthDay.Day);
    EXPECT_EQ(1990, e.PersonalInfo.BirthDay.Year);
    EXPECT_EQ(7, e.TimeZone);
    /* a stream id is the server's: a client cannot point an entry at another stream */
    EXPECT_EQ(0u, e.PersonalInfo.Notes);
    /* a value of another layout than its field's is refused */
    EXPECT_EQ(OVI_E_BADARG, FieldHolderUpdate(ba, 0, FH_HOLDER_ABENTRY, id, "TIMEZONE=$b ", values));
    FieldHolderValListDestroy(&values);
}

TEST_F(Entries, HoldersOfABookSelectedEnumeratedClearedAndDeleted)
{
    OVIAPI_xFHId a = Add("Adams", "Amy"), b = Add("Baker", "Bob");
    Add("Carter", "Cy");
    U32 set = 0, count = 0;
    U8 more = 0;
    ASSERT_EQ(0u, FieldHolderSelectByParentId(ba, 0, 0, 0, FH_PARENT_ADDRESSBOOK, &book, FH_HOLDER_ABENTRY, "",
                                              nullptr, 0, 0, 0, &set, &count, &more));
    EXPECT_EQ(3u, count);
    HLIST holders = nullptr;
    ASSERT_EQ(0u, FieldHolderEnum(ba, 1, 0, 0, 0, 10, set, 0, &holders, &more));
    std::vector<std::string> names;
    FHStruct h;
    for (ERRCODE lr = FieldHolderListGetFirst(holders, &h); lr == 0; lr = FieldHolderListGetNext(holders, &h)) {
        ValStruct v;
        ASSERT_EQ(0u, FieldHolderValListGetByName(h.ValList, &v, "LASTNAME"));
        names.push_back(std::string((const char *)v.Val, v.Length));
    }
    FieldHolderListDestroy(&holders);
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"Adams", "Baker", "Carter"}), names);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, set));

    ASSERT_EQ(0u, FieldHolderSelectByParentId(ba, 0, 0, 0, FH_PARENT_ADDRESSBOOK, &book, FH_HOLDER_ABENTRY,
                                              "LASTNAME == \"B*\"", nullptr, 0, 0, 0, &set, &count, &more));
    EXPECT_EQ(1u, count);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, set));

    FHStruct read;
    memset(&read, 0, sizeof read);
    ASSERT_EQ(0u, FieldHolderGetById(ba, 0, 0, FH_HOLDER_ABENTRY, a, &read));
    EXPECT_EQ(FH_PARENT_ADDRESSBOOK, read.ParentType);
    EXPECT_EQ(0, memcmp(read.ParentId, &book, sizeof book));
    EXPECT_TRUE(FieldHolderIdxEqual(&a, &read.xFHId));
    EXPECT_FALSE(FieldHolderIsVirtual(&read));
    FieldHolderValListDestroy(&read.ValList);

    EXPECT_EQ(0u, FieldHolderClear(ba, 0, FH_HOLDER_ABENTRY, a));
    EXPECT_EQ(",", Last(a));
    OVIAPI_xFHId missing = {12, 0, 1, 1};
    EXPECT_EQ(ABE_E_NOENTRY, ABEntryDeleteById(ba, 0, &missing));
    U32 view = 0;
    EXPECT_EQ(0u, FieldHolderViewCreate(ba, 0, 0, 0, 0, &view, "LASTNAME FIRSTNAME"));
    EXPECT_NE(0u, view);
    EXPECT_EQ(TAG_E_NOTAG, FieldHolderViewCreate(ba, 0, 0, 0, 0, &view, "LASTNAME NOPE"));

    EXPECT_EQ(0u, FieldHolderDeleteByParentId(ba, 0, FH_PARENT_ADDRESSBOOK, &book));
    EXPECT_EQ(0u, Last(b).find("error"));
    EXPECT_EQ(0u, FieldHolderSelectByParentId(ba, 0, 0, 0, FH_PARENT_ADDRESSBOOK, &book, FH_HOLDER_ABENTRY, "",
                                              nullptr, 0, 0, 0, &set, &count, &more));
    EXPECT_EQ(0u, count);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, set));
}

TEST_F(Entries, OnlyTheOwnerChangesABookAndItsEntries)
{
    OVIAPI_xFHId id = Add("Doe", "Jane");
    BaseAccess *bob = OpenUnix();
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_AddressBookEntry e;
    ABEntrySetNull(0, 0, &e);
    e.xFHId = id;
    e.xABId = book;
    strcpy(e.LastName, "Bob's");
    EXPECT_NE(0u, ABEntryUpdate(bob, 0, &e, nullptr));
    EXPECT_NE(0u, FieldHolderClear(bob, 0, FH_HOLDER_ABENTRY, id));
    EXPECT_NE(0u, ABEntryDeleteById(bob, 0, &id));
    EXPECT_NE(0u, FieldHolderDeleteByParentId(bob, 0, FH_PARENT_ADDRESSBOOK, &book));
    OVIAPI_AddressBookEntry mine;
    ABEntrySetNull(0, 0, &mine);
    mine.xABId = book;
    OVIAPI_xFHId other;
    EXPECT_NE(0u, ABEntryCreate(bob, 0, &mine, nullptr, &other));
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    b.xABId = book;
    strcpy(b.Name, "taken");
    EXPECT_NE(0u, AddressBookUpdate(bob, 0, &b));
    EXPECT_NE(0u, AddressBookDeleteById(bob, 0, &book));
    SchedBaseClose(&bob);
    EXPECT_EQ("Doe,Jane", Last(id));
}

std::vector<std::string> BookScript(BaseAccess *ba)
{
    std::vector<std::string> out;
    for (const char *name : {"family", "work"}) {
        OVIAPI_AddressBook b;
        memset(&b, 0, sizeof b);
        strcpy(b.Name, name);
        OVIAPI_xAddressBookId id;
        out.push_back(std::string("create ") + std::to_string(AddressBookCreate(ba, 0, &id, &b)));
    }
    U32 set = 0, count = 0;
    U8 more = 0;
    ERRCODE rc = AddressBookSelect(ba, 0, 12, "*", 1, 0, 10, &set, &count, &more);
    out.push_back("select " + std::to_string(count) + " " + std::to_string(rc));
    if (rc != 0) return out;
    HLIST list = nullptr;
    rc = AddressBookEnum(ba, 1, 0, set, 10, &list, &more);
    std::vector<std::string> names;
    if (list != nullptr) {
        OVIAPI_xAddressBookId key;
        OVIAPI_AddressBook rec;
        for (ERRCODE lr = MV_ListGetFirst(list, &key, &rec); lr == 0; lr = MV_ListGetNext(list, &key, &rec))
            names.push_back(rec.Name);
        MV_ListDestroy(&list);
    }
    std::sort(names.begin(), names.end());
    std::string all;
    for (const std::string &n : names) all += " " + n;
    out.push_back("enum" + all + " " + std::to_string(rc));
    out.push_back("free " + std::to_string(SetDeleteById(ba, 0, set)));
    return out;
}

TEST_F(ServerFixture, BooksListedOnLineAndOffLine)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    std::vector<std::string> online = BookScript(ba);
    CloseTcp(&ba);
    BaseAccess *lst = OpenStoreCopy("copy");
    ASSERT_NE(nullptr, lst);
    std::vector<std::string> offline = BookScript(lst);
    DisconnectFromLst(&lst);
    EXPECT_EQ(offline, online);
    EXPECT_EQ((std::vector<std::string>{"create 0", "create 0", "select 2 0", "enum family work 0", "free 0"}), online);
}

}  // namespace entries_tests

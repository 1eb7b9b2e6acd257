#include <signal.h>
#include <stdio.h>
#include <sys/resource.h>

#include <functional>
#include <string>
#include <vector>

/* Address-book entry calls: field-holder requests through the scripted
** peer, what a server session does not serve, and the local side (partial
** rewrite, copy with streams, enumeration, summaries). */
#include "apipeer.h"
#include "abstore.h"

#include "apiabentry.h"
#include "apiabook.h"
#include "oviapi2.h"
#include "oviapi33.h"
#include "ovicmp.h"
#include "oviapi38.h"
#include "lsthelp.h"
#include "lstkeys.h"
#include "lstset.h"

namespace abentry_tests {

namespace {

const OVIAPI_xFHId kEntry = {12, 0, 77, 3};
const Bytes kEntryWire = Hex("00 0c 00 00 00 4d 00 00 00 03");

struct Names {
    HLIST list = nullptr;
    Names(std::initializer_list<const char *> names)
    {
        ABEntryFieldsListCreate(&list);
        for (const char *n : names) {
            char key[FH_NAME_SIZE] = {0};
            strncpy(key, n, FH_NAME_SIZE - 1);
            MV_ListAddLast(list, key, nullptr);
        }
    }
    ~Names() { MV_ListDestroy(&list); }
};

OVIAPI_AddressBookEntry Entry(const char *last, const char *company)
{
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, last);
    strcpy(e.BusinessInfo.Company, company);
    return e;
}

}  // namespace

TEST(ApiABEntryServer, CreateIsAHolderThenItsFields)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + kEntryWire);
    s.peer.ReplyResult(0);
    OVIAPI_AddressBookEntry e = Entry("Lee", "Acme");
    e.xABId = {4097, 12};
    e.BookMark = 5;
    Names f{"LASTNAME", "BOOKMARK"};
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    ASSERT_EQ(0u, ABEntryCreate(s.ba, 0, &e, f.list, &id));
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(2u, r.size());
    EXPECT_EQ(504u, r[0].code);
    EXPECT_EQ(HexOf(Be32(0) + Be16(1) + Hex("00 00 10 01 00 0c") + Be16(1)), HexOf(r[0].data));
    EXPECT_EQ(509u, r[1].code);
    EXPECT_EQ(HexOf(Be32(0) + Be16(1) + kEntryWire + Text("LASTNAME=\"Lee\" BOOKMARK=$b ") + Be32(1) + Be32(325) +
                    Be16(5)),
              HexOf(r[1].data));
    EXPECT_EQ(0, FieldHolderIdxCmp(&id, &kEntry));
    EXPECT_EQ(0, FieldHolderIdxCmp(&e.xFHId, &kEntry));
    EXPECT_EQ(79486u, ABEntryCreate(s.ba, 0, nullptr, nullptr, &id));
}

TEST(ApiABEntryServer, WholeRewriteCarriesEveryField)
{
    PeerSession s;
    s.peer.ReplyResult(0);
    OVIAPI_AddressBookEntry e = Entry("Say \"hi\"", "");
    e.xFHId = kEntry;
    ASSERT_EQ(0u, ABEntryUpdate(s.ba, 0, &e, nullptr));
    Exchange x = s.Last();
    EXPECT_EQ(509u, x.code);
    ASSERT_GT(x.data.size(), 18u);
    EXPECT_EQ(HexOf(Be32(0) + Be16(1) + kEntryWire), HexOf(Bytes(x.data.begin(), x.data.begin() + 16)));
    size_t len = (size_t)x.data[16] << 8 | x.data[17];
    ASSERT_GE(x.data.size(), 18 + len + 4);
    std::string text(x.data.begin() + 18, x.data.begin() + 18 + len - 1);
    EXPECT_NE(std::string::npos, text.find(" LASTNAME=\"Say \\\"hi\\\"\" ")) << text;
    EXPECT_EQ(HexOf(Be32(24)), HexOf(Bytes(x.data.begin() + 18 + len, x.data.begin() + 22 + len)));
    /* 24 structure ids and the packed values: dates 4 x 4, linked attendances
    ** 4 x 12, relationship, bookmark, time-zone byte, three times, modifier,
    ** seven stream ids, bitmap and mail types */
    EXPECT_EQ(18 + len + 4 + 24 * 4 + 117, x.data.size());
}

TEST(ApiABEntryServer, ReadKeepsTheIdentityAndClearsTheRest)
{
    PeerSession s;
    Bytes head = Be16(1) + Be32(4097) + Be32(0) + Be32(0) + Be32(0) + Be16(1) + kEntryWire + Bytes(10, 0);
    s.peer.Reply(Be32(0) + head + Be32(0) + Be32(2) + Text("LASTNAME") + Be32(1) + Text("Smith") + Text("BOOKMARK") +
                 Be32(325) + Be16(9));
    OVIAPI_AddressBookEntry e = Entry("Old", "Old Co");
    e.xFHId = kEntry;
    e.xABId = {4097, 12};
    e.xOwnerId = {300, 12};
    e.Security = 2;
    e.Flags = 0x100;
    e.Flags2 = 7;
    ASSERT_EQ(0u, ABEntryGetById(s.ba, 0, 4, &kEntry, &e));
    EXPECT_EQ(506u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be32(4) + Be16(1) + kEntryWire), HexOf(s.Last().data));
    EXPECT_STREQ("Smith", e.LastName);
    EXPECT_EQ(9, e.BookMark);
    EXPECT_STREQ("", e.BusinessInfo.Company) << "no value: zero";
    EXPECT_EQ(300, e.xOwnerId.ItemId);
    EXPECT_EQ(2u, e.Security);
    EXPECT_EQ(0x100u, e.Flags);
    EXPECT_EQ(7u, e.Flags2);
    EXPECT_EQ(4097u, e.xABId.ABId);

    s.peer.Reply(Be32(0) + head + Be32(0) + Be32(1) + Text("NICKNAME") + Be32(1) + Text("Al"));
    EXPECT_EQ(79493u, ABEntryGetById(s.ba, 0, 0, &kEntry, &e));
    EXPECT_EQ(79498u, ABEntryGetById(s.ba, 0, 0, nullptr, &e));
    EXPECT_EQ(79486u, ABEntryGetById(s.ba, 0, 0, &kEntry, nullptr));
}

TEST(ApiABEntryServer, DeleteViewsAndWhatIsNotServed)
{
    PeerSession s;
    s.peer.ReplyResult(78567);
    EXPECT_EQ(79494u, ABEntryDeleteById(s.ba, 0, &kEntry));
    EXPECT_EQ(510u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be16(1) + kEntryWire), HexOf(s.Last().data));
    EXPECT_EQ(79498u, ABEntryDeleteById(s.ba, 0, nullptr));

    s.peer.Reply(Be32(0) + Be32(31));
    Names f{"LASTNAME", "COMPANY"};
    U32 view = 0;
    ASSERT_EQ(0u, ABEntryViewCreate(s.ba, 0, 0, 1, 2, f.list, &view));
    EXPECT_EQ(513u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be32(1) + Be32(2) + Text("LASTNAME COMPANY ")), HexOf(s.Last().data));
    EXPECT_EQ(31u, view);
    EXPECT_EQ(79467u, ABEntryViewCreate(s.ba, 0, 0, 1, 2, nullptr, &view));
    Names none{};
    EXPECT_EQ(86048u, ABEntryViewCreate(s.ba, 0, 0, 1, 2, none.list, &view));

    size_t sent = s.peer.Requests().size();
    HLIST list = nullptr;
    U8 more = 0;
    OVIAPI_xFHId copy;
    U32 set = 0, count = 0;
    EXPECT_EQ(78449u, ABEntryEnum(s.ba, 1, 0, 1024, 10, &list, &more));
    EXPECT_EQ(78449u, ABEntrySelect(s.ba, 0, OVIAPI_xAddressBookId{4097, 12}, 0, "", nullptr, 10, 0, nullptr, nullptr,
                                    &set, &count, &more));
    EXPECT_EQ(78449u, ABEntryCopy(s.ba, 0, &kEntry, &copy));
    EXPECT_EQ(78449u, ABEntryStreamReplace(s.ba, 0, 0, &kEntry, "text", nullptr));
    char buffer[8] = "keep";
    U32 length = 5;
    EXPECT_EQ(0u, ABEntryStreamGet(s.ba, 0, 0, &kEntry, buffer, sizeof buffer, &length));
    EXPECT_STREQ("keep", buffer);
    EXPECT_EQ(5u, length);
    EXPECT_EQ(0u, ABEntryStreamSizeGet(s.ba, 0, 0, &kEntry, &length));
    EXPECT_EQ(0u, ABEntryStreamRemove(s.ba, 0, 0, &kEntry));
    EXPECT_EQ(78449u, ABEntryLinkToEvent(s.ba));
    EXPECT_EQ(78449u, ABEntrySelectFromSet(s.ba));
    EXPECT_EQ(sent, s.peer.Requests().size()) << "nothing sent";

    struct Case {
        const char *label;
        BaseAccess *ba;
        const OVIAPI_xFHId *id;
        const char *text;
        ERRCODE rc;
    } cases[] = {{"null session", nullptr, &kEntry, "x", 79391},
                 {"null id", s.ba, nullptr, "x", 79496},
                 {"null text", s.ba, &kEntry, nullptr, 79496},
                 {"empty text", s.ba, &kEntry, "", 98561}};
    for (const Case &c : cases) EXPECT_EQ(c.rc, ABEntryStreamReplace(c.ba, 0, 0, c.id, c.text, nullptr)) << c.label;
    EXPECT_EQ(79391u, ABEntryCopy(nullptr, 0, &kEntry, &copy));
    EXPECT_EQ(79496u, ABEntryCopy(s.ba, 0, nullptr, &copy));
    EXPECT_EQ(79496u, ABEntryCopy(s.ba, 0, &kEntry, nullptr));
    EXPECT_EQ(78340u, ABEntryCopy(s.ba, 1, &kEntry, &copy));
    OVIAPI_AddressBookEntry e = Entry("x", "y");
    EXPECT_EQ(0u, ABEntrySetNull(0, 0, &e));
    EXPECT_EQ(0, e.LastName[0]);
    EXPECT_EQ(79486u, ABEntrySetNull(0, 0, nullptr));
}

/* A local store with one book and one entry. */
struct LocalEntry : abtest::LocalBook {
    OVIAPI_xAddressBookId book = {0, 0};
    OVIAPI_xFHId id;
    LocalEntry()
    {
        OVIAPI_AddressBook b;
        memset(&b, 0, sizeof b);
        strcpy(b.Name, "Mine");
        if (AddressBookCreate(ba, 0, &book, &b) != 0) abort();
        OVIAPI_AddressBookEntry e = Entry("Lee", "Acme");
        e.xABId = book;
        strcpy(e.FirstName, "Ann");
        memset(&id, 0, sizeof id);
        if (ABEntryCreate(ba, 0, &e, nullptr, &id) != 0) abort();
    }
    OVIAPI_AddressBookEntry Read()
    {
        OVIAPI_AddressBookEntry e;
        memset(&e, 0, sizeof e);
        EXPECT_EQ(0u, ABEntryGetById(ba, 0, 0, &id, &e));
        return e;
    }
};

TEST(ApiABEntryLocal, PartialRewriteTouchesOnlyTheListedFields)
{
    LocalEntry s;
    OVIAPI_AddressBookEntry before = s.Read();
    OVIAPI_AddressBookEntry change = before;
    strcpy(change.BusinessInfo.Company, "Globex");
    strcpy(change.LastName, "Other");
    change.xLastModifierId = {1, 1};
    s.ba->CurrentItemId = 301;

    Names bad{"COMPANY", "NICKNAME"};
    EXPECT_EQ(79493u, ABEntryUpdate(s.ba, 1, &change, bad.list));
    EXPECT_STREQ("Acme", s.Read().BusinessInfo.Company) << "nothing written";

    Names f{"company"};
    ASSERT_EQ(0u, ABEntryUpdate(s.ba, 1, &change, f.list));
    OVIAPI_AddressBookEntry after = s.Read();
    EXPECT_STREQ("Globex", after.BusinessInfo.Company);
    EXPECT_STREQ("Lee", after.LastName);
    EXPECT_EQ(301, after.xLastModifierId.ItemId);
    EXPECT_EQ(12, after.xLastModifierId.NodeId);
    EXPECT_NE(0u, after.ModificationDate);
    LST_QAPI_ABENTRY q;
    EXPECT_EQ(0u, LST_QAPI_ABEntryGet(s.ba, 0, &s.id, &q)) << "the change is queued";

    Names empty{};
    after.ModificationDate = 0;
    ASSERT_EQ(0u, ABEntryUpdate(s.ba, 1, &change, empty.list));
    EXPECT_NE(0u, s.Read().ModificationDate);

    change.Flags = 1;
    EXPECT_EQ(78547u, ABEntryUpdate(s.ba, 1, &change, f.list));
    change.Flags = 0;
    EXPECT_EQ(78340u, LST_ABEntryUpdatePartial(s.ba, 0, &change, f.list));

    ASSERT_EQ(0u, ABEntryUpdate(s.ba, 0, &change, nullptr)) << "other options: the whole entry";
    EXPECT_STREQ("Other", s.Read().LastName);
}

TEST(ApiABEntryLocal, CopyTakesNewStreams)
{
    LocalEntry s;
    U32 stream = 0;
    ASSERT_EQ(0u, ABEntryStreamReplace(s.ba, 0, LST_ABSTREAM_NOTES, &s.id, "general notes", &stream));
    ASSERT_EQ(0u, ABEntryStreamReplace(s.ba, 0, LST_ABSTREAM_PNOTES, &s.id, "personal", &stream));
    OVIAPI_AddressBookEntry source = s.Read();
    ASSERT_NE(0u, source.GeneralNotes);
    OVIAPI_xFHId copy;
    memset(&copy, 0, sizeof copy);
    ASSERT_EQ(0u, ABEntryCopy(s.ba, 0, &s.id, &copy));
    EXPECT_NE(0, FieldHolderIdxCmp(&copy, &s.id));
    OVIAPI_AddressBookEntry c;
    ASSERT_EQ(0u, ABEntryGetById(s.ba, 0, 0, &copy, &c));
    EXPECT_STREQ("Lee", c.LastName);
    EXPECT_EQ(0, AddressBookIdxCmp(&c.xABId, &s.book));
    EXPECT_NE(source.GeneralNotes, c.GeneralNotes);
    EXPECT_NE(source.PersonalInfo.Notes, c.PersonalInfo.Notes);
    char text[32];
    U32 length = 0;
    ASSERT_EQ(0u, ABEntryStreamGet(s.ba, 0, LST_ABSTREAM_NOTES, &copy, text, sizeof text, &length));
    EXPECT_STREQ("general notes", text);
    ASSERT_EQ(0u, ABEntryStreamRemove(s.ba, 0, LST_ABSTREAM_NOTES, &copy));
    ASSERT_EQ(0u, ABEntryStreamGet(s.ba, 0, LST_ABSTREAM_NOTES, &s.id, text, sizeof text, &length))
        << "the source keeps its own stream";
    EXPECT_STREQ("general notes", text);
}

/* A copy and a partial rewrite are each one call of the store: stopped by a
** full disk at any of their writes, they leave both files as they were. */
TEST(ApiABEntryLocal, ACopyOrPartialRewriteStoppedByAFullDiskLeavesTheStoreAsItWas)
{
    LocalEntry s;
    const std::string dataPath = s.dir.File("OfflineData"), indexPath = s.dir.File("OfflineIndex");
    auto readAll = [](const std::string &path) {
        std::vector<char> bytes;
        if (FILE *f = fopen(path.c_str(), "rb")) {
            char buf[8192];
            for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
            fclose(f);
        }
        return bytes;
    };
    U32 stream = 0;
    ASSERT_EQ(0u, ABEntryStreamReplace(s.ba, 0, LST_ABSTREAM_NOTES, &s.id, std::string(9000, 'n').c_str(), &stream));
    ASSERT_EQ(0u, ABEntryStreamReplace(s.ba, 0, LST_ABSTREAM_PNOTES, &s.id, std::string(7000, 'p').c_str(), &stream));
    OVIAPI_AddressBookEntry change = s.Read();
    strcpy(change.BusinessInfo.Company, "Globex");
    Names company{"COMPANY"};
    OVIAPI_xFHId copy;
    struct Case {
        const char *name;
        std::function<ERRCODE()> call;
        U32 step;   /* room added after each failure */
    } cases[] = {
        {"copy", [&]() { return ABEntryCopy(s.ba, 0, &s.id, &copy); }, 512},
        {"partial rewrite", [&]() { return ABEntryUpdate(s.ba, ABE_OPT_PARTIAL, &change, company.list); }, 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        U32 failures = 0;
        for (U32 extra = 0;; extra += c.step) {
            const std::vector<char> data = readAll(dataPath), index = readAll(indexPath);
            struct rlimit old, l;
            getrlimit(RLIMIT_FSIZE, &old);
            void (*handler)(int) = signal(SIGXFSZ, SIG_IGN);
            l = old;
            l.rlim_cur = (rlim_t)(data.size() + extra);
            setrlimit(RLIMIT_FSIZE, &l);
            ERRCODE rc = c.call();
            setrlimit(RLIMIT_FSIZE, &old);
            signal(SIGXFSZ, handler);
            if (rc == 0) break;
            failures++;
            SCOPED_TRACE("room for " + std::to_string(extra) + " bytes");
            EXPECT_EQ(readAll(dataPath), data);
            EXPECT_EQ(readAll(indexPath), index);
            ASSERT_LT(extra, 200000u);
        }
        EXPECT_GT(failures, 0u);
    }
    EXPECT_STREQ("Globex", s.Read().BusinessInfo.Company);
    LST_QAPI_ABENTRY queued;
    EXPECT_EQ(0u, LST_QAPI_ABEntryGet(s.ba, 0, &s.id, &queued)) << "the rewrite is queued";
    OVIAPI_AddressBookEntry c;
    ASSERT_EQ(0u, ABEntryGetById(s.ba, 0, 0, &copy, &c));
    char text[10000];
    U32 length = 0;
    ASSERT_EQ(0u, ABEntryStreamGet(s.ba, 0, LST_ABSTREAM_NOTES, &copy, text, sizeof text, &length));
    EXPECT_EQ(std::string(9000, 'n'), text);
}

/* Pages of every size read each entry of the set once, in the set's order,
** and say there is more exactly while entries remain. */
TEST(ApiABEntryLocal, PagesOfEverySizeReadEachEntryOnce)
{
    LocalEntry s;
    U16 number = 0;
    ASSERT_EQ(0u, IndexGet(s.ba->nxfh, NDX_AB_RECID_KEY, &number));
    U32 set = 0;
    U16 params[3] = {0, 0, 0};
    ASSERT_EQ(0u, ls_SetCreate(s.ba->SetList, &set, params));
    std::vector<OVIAPI_xFHId> ids{s.id};
    for (int i = 0; i < 6; i++) {
        OVIAPI_AddressBookEntry e = Entry(("N" + std::to_string(i)).c_str(), "Co");
        e.xABId = s.book;
        OVIAPI_xFHId id;
        ASSERT_EQ(0u, ABEntryCreate(s.ba, 0, &e, nullptr, &id));
        ids.push_back(id);
    }
    for (const OVIAPI_xFHId &id : ids) {
        U32 found = 0;
        CellHeader ref;
        ASSERT_EQ(0u, ls_PositionFirst(s.ba, number, NDX_AB_RECID_KEY, &id, sizeof id, &found, &ref));
        ASSERT_EQ(0u, SetAddTo(s.ba->SetList, set, &ref));
    }
    for (U32 page : {1u, 2u, 3u, 6u, 7u, 8u}) {
        std::vector<OVIAPI_xFHId> read;
        U8 more = 1;
        for (U32 call = 0; more && call < 10; call++) {
            HLIST list = nullptr;
            ASSERT_EQ(0u, ABEntryEnum(s.ba, call == 0 ? 1 : 2, ABE_KIND_SUBENTRY, set, page, &list, &more)) << page;
            OVIAPI_AddressBookSubEntry sub;
            OVIAPI_xFHId id;
            for (ERRCODE rc = MV_ListGetFirst(list, &id, &sub); rc == 0; rc = MV_ListGetNext(list, &id, &sub))
                read.push_back(id);
            EXPECT_EQ(more != 0, read.size() < ids.size()) << "page " << page << " after " << read.size();
            MV_ListDestroy(&list);
        }
        ASSERT_EQ(ids.size(), read.size()) << "page " << page;
        /* the set holds its references in the reverse order of adding */
        for (size_t i = 0; i < ids.size(); i++)
            EXPECT_EQ(0, FieldHolderIdxCmp(&read[i], &ids[ids.size() - 1 - i])) << "page " << page << " entry " << i;
    }
}

TEST(ApiABEntryLocal, EnumerationInBatches)
{
    LocalEntry s;
    OVIAPI_AddressBookEntry e = Entry("Kim", "Initech");
    e.xABId = s.book;
    OVIAPI_xFHId second;
    ASSERT_EQ(0u, ABEntryCreate(s.ba, 0, &e, nullptr, &second));
    /* a result set of both entries, as a selection leaves it */
    U16 number = 0;
    ASSERT_EQ(0u, IndexGet(s.ba->nxfh, NDX_AB_RECID_KEY, &number));
    U32 set = 0;
    U16 params[3] = {0, 0, 0};
    ASSERT_EQ(0u, ls_SetCreate(s.ba->SetList, &set, params));
    for (const OVIAPI_xFHId *id : {&s.id, &second}) {
        U32 found = 0;
        CellHeader ref;
        ASSERT_EQ(0u, ls_PositionFirst(s.ba, number, NDX_AB_RECID_KEY, id, sizeof *id, &found, &ref));
        ASSERT_EQ(1u, found);
        ASSERT_EQ(0u, SetAddTo(s.ba->SetList, set, &ref));
    }
    HLIST list = nullptr;
    U8 more = 0;
    ASSERT_EQ(0u, ABEntryEnum(s.ba, 1, ABE_KIND_SUBENTRY, set, 1, &list, &more));
    EXPECT_EQ(1, more);
    ASSERT_EQ(0u, ABEntryEnum(s.ba, 2, ABE_KIND_SUBENTRY, set, 1, &list, &more));
    EXPECT_EQ(0, more);
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    EXPECT_EQ(2u, n);
    OVIAPI_AddressBookSubEntry sub;
    ASSERT_EQ(0u, MV_ListGet(list, &second, &sub));
    EXPECT_STREQ("Kim", sub.LastName);
    EXPECT_STREQ("Initech", sub.Company);
    MV_ListDestroy(&list);

    ASSERT_EQ(0u, ABEntryEnum(s.ba, 1, ABE_KIND_ENTRY, set, 10, &list, &more));
    OVIAPI_AddressBookEntry whole;
    ASSERT_EQ(0u, MV_ListGet(list, &s.id, &whole));
    EXPECT_STREQ("Ann", whole.FirstName);
    EXPECT_EQ(0, more);
    MV_ListDestroy(&list);

    struct Case {
        U32 mode, kind, max, set;
        ERRCODE rc;
    } cases[] = {{3, 0, 1, set, 78351}, {1, 2, 1, set, 78340}, {1, 0, 0, set, 78384}, {1, 0, 5, 9999, 78381}};
    for (const Case &c : cases) {
        more = 9;
        EXPECT_EQ(c.rc, ABEntryEnum(s.ba, c.mode, c.kind, c.set, c.max, &list, &more)) << c.mode << c.kind << c.max;
        EXPECT_EQ(0, more);
        MV_ListDestroy(&list);
    }
    SetDeleteById(s.ba, 0, set);
}

TEST(ApiABEntryLocal, SelectionRunsInTheStore)
{
    LocalEntry s;
    OVIAPI_AddressBookEntry e = Entry("Kim", "Initech");
    e.xABId = s.book;
    OVIAPI_xFHId second;
    ASSERT_EQ(0u, ABEntryCreate(s.ba, 0, &e, nullptr, &second));

    U32 set = 0, count = 0;
    U8 limit = 9;
    OVIAPI_xFHId last;
    memset(&last, 0, sizeof last);
    ASSERT_EQ(0u, ABEntrySelect(s.ba, 0, s.book, 0, "LASTNAME == \"Kim\"", nullptr, 0, 0, nullptr, &last, &set,
                                &count, &limit));
    EXPECT_EQ(1u, count);
    EXPECT_EQ(0, limit);
    HLIST list = nullptr;
    U8 more = 0;
    ASSERT_EQ(0u, ABEntryEnum(s.ba, 1, ABE_KIND_SUBENTRY, set, 10, &list, &more));
    OVIAPI_AddressBookSubEntry sub;
    ASSERT_EQ(0u, MV_ListGet(list, &second, &sub)) << "the selected entry is the one named";
    EXPECT_STREQ("Initech", sub.Company);
    MV_ListDestroy(&list);
    SetDeleteById(s.ba, 0, set);

    count = 0;
    ASSERT_EQ(0u, ABEntrySelect(s.ba, 1, s.book, 0, "LASTNAME == \"Nobody\"", nullptr, 0, 0, nullptr, &last, &set,
                                &count, &limit));
    EXPECT_EQ(0u, count);
    EXPECT_EQ(78339u, ABEntrySelect(nullptr, 1, s.book, 0, "", nullptr, 0, 0, nullptr, &last, &set, &count, &limit));
}

TEST(ApiABEntryLocal, SummaryConversions)
{
    OVIAPI_AddressBookEntry e = Entry("Lee", "Acme");
    e.xFHId = kEntry;
    strcpy(e.PhoneNumbers.Home.Phone, "5551234");
    strcpy(e.HomeAddress.City, "Lyon");
    strcpy(e.User2, "u2");
    strcpy(e.Dear, "not in the summary");
    e.PersonalInfo.BirthDay = OVIAPI_Date{1, 2, 1980};
    OVIAPI_AddressBookSubEntry sub;
    memset(&sub, 0xFF, sizeof sub);
    LST_ABEntryToSubEntry(&sub, &e);
    EXPECT_STREQ("Lee", sub.LastName);
    EXPECT_STREQ("Acme", sub.Company);
    EXPECT_STREQ("5551234", sub.Home.Phone);
    EXPECT_STREQ("Lyon", sub.HCity);
    EXPECT_STREQ("u2", sub.User2);
    EXPECT_EQ(1980, sub.BirthDay.Year);
    EXPECT_EQ(0, FieldHolderIdxCmp(&sub.xFHId, &kEntry));
    OVIAPI_AddressBookEntry back;
    memset(&back, 0xFF, sizeof back);
    memset(sub.FirstName, 'f', sizeof sub.FirstName);   /* unterminated */
    LST_ABSubEntryToEntry(&sub, &back);
    EXPECT_EQ(std::string(32, 'f'), std::string(back.FirstName)) << "cut to the target's width less one";
    EXPECT_STREQ("", back.Dear);
    EXPECT_STREQ("Lyon", back.HomeAddress.City);
    HLIST list = nullptr;
    ASSERT_EQ(0u, ABSubEntryListCreate(&list));
    EXPECT_EQ(0u, ListAdd_OVIAPI_ABSUBENTRY(nullptr, list));
    EXPECT_EQ(0u, ListAdd_OVIAPI_ABSUBENTRY(&e, list));
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    EXPECT_EQ(1u, n);
    MV_ListDestroy(&list);
}

TEST(ApiABEntryServer, ServerFormsOfSelectionAndEnumeration)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(1040) + Be32(3) + Hex("00"));
    U32 set = 0, count = 0;
    U8 more = 9;
    OVIAPI_Date birthday = {17, 4, 1970};
    ASSERT_EQ(0u, do_ABEntrySelect(s.ba->trh, 0, 6, OVIAPI_xAddressBookId{4097, 12}, birthday, 2, 0, "S=Smith", 20, 0,
                                   0, 0, &set, &count, &more));
    EXPECT_EQ(505u, s.Last().code);
    const char *cond = "DATE[QUAL_DATE_BIRTHDAY]=$b RELATIONSHIPTYPE=$b X400SURNAME=\"Smith\" ";
    EXPECT_EQ(HexOf(Be32(0) + Be32(0) + Be32(6) + Be16(1) + Hex("00 00 10 01 00 0c") + Be16(1) + Text(cond) + Be32(20) +
                    Be32(2) + Be32(323) + Hex("11 04 07 b2") + Be32(324) + Be16(2)),
              HexOf(s.Last().data));
    EXPECT_EQ(1040u, set);
    EXPECT_EQ(3u, count);
    EXPECT_EQ(0, more);

    s.peer.Reply(Be32(0) + Be32(1) + kEntryWire + Be32(1) + Text("LASTNAME") + Be32(1) + Text("Lee") + Hex("01"));
    HLIST list = nullptr;
    ASSERT_EQ(0u, do_ABEntryEnum(s.ba->trh, 1, 0, 1040, 10, &list, &more));
    EXPECT_EQ(507u, s.Last().code);
    EXPECT_EQ(1, more);
    OVIAPI_AddressBookEntry e;
    ASSERT_EQ(0u, MV_ListGet(list, &kEntry, &e));
    EXPECT_STREQ("Lee", e.LastName);
    EXPECT_EQ(0, FieldHolderIdxCmp(&e.xFHId, &kEntry));
    MV_ListDestroy(&list);
}

}  // namespace abentry_tests

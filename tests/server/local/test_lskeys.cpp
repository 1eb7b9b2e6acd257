/* Named indexes and keys: the new index file, padding rules, the special
** keys, key replacement on rewrites, and a rebuild that answers the same. */
#include "store_fixture.h"
#include "records_support.h"

#include <functional>
#include <map>

namespace {

TEST(LsIndexFile, NewIndexFileHoldsTheMasterAndTheNamedIndexes)
{
  TempDir dir;
  std::string path = dir.file("OfflineIndex");
  ASSERT_EQ(LsIndexFileCreate(path.c_str(), 0), 0u);
  std::vector<U8> b = ReadAll(path);
  ASSERT_GE(b.size(), 4096u);
  EXPECT_EQ(b.size() % 2048, 0u);
  EXPECT_EQ(Be32(b, 28), 0xA1B2C3D4u);
  EXPECT_EQ(Be32(b, 68), 91u);     // room for 91 indexes
  EXPECT_EQ(Be16(b, 72), 42u);     // master and 41 named

  HNDXFILE nx = nullptr;
  ASSERT_EQ(VRX_NdxFileOpen(&nx, 0, path.c_str(), 5, 15), 0u);
  for (U32 i = 0; i < LS_NAMED_INDEXES; i++) {
    SCOPED_TRACE(LsIndexTable[i].name);
    U16 number = 0;
    ASSERT_EQ(IndexGet(nx, LsIndexTable[i].code, &number), 0u);
    EXPECT_EQ(number, i + 2);
    U16 k = 0, d = 0;
    U8 kc = 0, dc = 0;
    ASSERT_EQ(VRX_NdxInfoGet(nx, number, &k, &kc, nullptr, &d, &dc, nullptr), 0u);
    EXPECT_EQ(k, LsIndexTable[i].keyLength);
    EXPECT_EQ(kc, LsIndexTable[i].compare);
    EXPECT_EQ(d, 32);
    EXPECT_EQ(dc, 1);
  }
  U16 number = 0;
  ASSERT_EQ(IndexGet(nx, LSFREECELL, &number), 0u);
  EXPECT_EQ(number, 2);
  EXPECT_EQ(IndexGet(nx, 46, &number), 0x16332u);
  VRX_NdxFileClose(&nx, 0);
}

TEST(LsKeys, PaddingRulesClearOnlyThePaddingBytes)
{
  struct Case { const char *name; U16 code; U32 size; std::vector<U32> cleared; };
  const Case cases[] = {
    {"item", NDX_ITEM_KEY, 4, {}},
    {"event", NDX_EVENT_KEY, 8, {6, 7}},
    {"queued task", NDX_QAPI_TASK_KEY, 8, {6, 7}},
    {"address book", NDX_ADDBOOK_KEY, 8, {6, 7}},
    {"instance", NDX_INSTANCE_KEY, 12, {6, 7, 10, 11}},
    {"attendance", NDX_TSKATTENDEE_KEY, 16, {6, 7, 10, 11}},
    {"member", NDX_MEMBER_KEY, 12, {6, 7}},
    {"security", NDX_GRANTOR_KEY, 12, {}},
    {"entry: the serial stays", NDX_AB_RECID_KEY, 12, {2, 3}},
    {"field: the entry's serial stays", NDX_AB_FIELD_KEY, 56, {2, 3, 10, 11, 46, 47}},
    {"text", NDX_NAME_KEY, 41, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<U8> key(c.size, 0xEE);
    FillPaddingWithZero(c.code, key.data());
    std::vector<U8> want(c.size, 0xEE);
    for (U32 i : c.cleared) want[i] = 0;
    EXPECT_EQ(key, want);
  }
}

TEST(LsKeys, AttendeeByDayKeyHasTheDayOnlyWithinOneDay)
{
  const U32 day = 1440 * 500;   // minutes of day 500 (day number 501)
  struct Case { const char *name; U32 start; U32 duration; U16 dayNumber; };
  const Case cases[] = {
    {"09:00 to 10:00", day + 540, 60, 501},
    {"23:00 to 01:00", day + 1380, 120, 0},
    {"23:00 to midnight", day + 1380, 60, 0},
    {"whole day less a minute", day, 1439, 501},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    OVIAPI_EventAttendance a = MakeAttendance(9, 2, 300, c.start, c.duration);
    memset((U8 *)&a.xEvInstAttId + 6, 0x55, 2);   // padding that must not show
    U8 key[18];
    AttByDayIdKeySet(key, &a);
    EXPECT_EQ(memcmp(key, &a.xEvInstAttId.xItemId, 4), 0);
    EXPECT_EQ((U16)((key[4] << 8) | key[5]), c.dayNumber);
    OVIAPI_xInstanceId inst = a.xEvInstAttId.xEvInstId;
    EXPECT_EQ(memcmp(key + 6, &inst, 12), 0);
    EXPECT_EQ(key[12], 0);
    EXPECT_EQ(key[13], 0);
  }
}

TEST(LsKeys, CaseBlindTextOrder)
{
  EXPECT_EQ(ls_ci_strcmp("Smith", "sMITH"), 0);
  EXPECT_EQ(ls_ci_strcmp("abc", "abd"), -1);
  EXPECT_EQ(ls_ci_strcmp("abd", "ABC"), 1);
  EXPECT_EQ(ls_ci_strncmp("abcX", "ABCy", 3), 0);
  EXPECT_EQ(ls_ci_strncmp("x", "y", 0), 0);
}

class KeysTest : public StoreTest {};

TEST_F(KeysTest, SameSurnameInAnyCaseIsFoundTwiceInReferenceOrder)
{
  OVIAPI_Item a = MakeItem(300, "Smith"), b = MakeItem(301, "SMITH");
  ASSERT_EQ(LST_ItemAddOrUpdate(&s, 0, &a), 0u);
  ASSERT_EQ(LST_ItemAddOrUpdate(&s, 0, &b), 0u);
  U16 number = 0;
  ASSERT_EQ(IndexGet(s.nxfh, NDX_NAME_KEY, &number), 0u);
  char key[41] = "smith";
  U32 found = 0;
  CellHeader first, second;
  ASSERT_EQ(ls_KeyPositionFirst(s.nxfh, number, key, &found, &first, 0), 0u);
  ASSERT_EQ(found, 1u);
  ASSERT_EQ(ls_KeyPositionNext(s.nxfh, number, &found, &second), 0u);
  ASSERT_EQ(found, 1u);
  EXPECT_LT(memcmp(&first, &second, 32), 0);
  OVIAPI_Item back;
  ASSERT_EQ(LsEleReadByAddr(s.lsfh, &first, 0, sizeof back, &back), 0u);
  EXPECT_EQ(back.ItemKey.ItemId, 300);
  ASSERT_EQ(ls_KeyPositionNext(s.nxfh, number, &found, &second), 0u);
  EXPECT_EQ(found, 0u);
}

const U16 kItemCodes[] = {NDX_ITEM_KEY, NDX_RESNAME_KEY, NDX_RESNO_KEY, NDX_ITEMTYPE_KEY,
                          NDX_NAME_KEY, NDX_GNAME_KEY, NDX_INITIALS_KEY, NDX_GEN_KEY,
                          NDX_OU1_KEY, NDX_OU2_KEY, NDX_OU3_KEY, NDX_OU4_KEY, NDX_ORG_KEY,
                          NDX_COUNTRY_KEY, NDX_ADMIN_KEY, NDX_PRIVM_KEY};

TEST_F(KeysTest, RewritingAnItemReplacesAllSixteenEntries)
{
  OVIAPI_Item it = MakeItem(300, "Smith");
  ASSERT_EQ(LST_ItemAddOrUpdate(&s, 0, &it), 0u);
  CellHeader before = Refs(NDX_ITEM_KEY).at(0);
  strcpy(it.X400_Name.SurName, "Jones");
  ASSERT_EQ(LST_ItemAddOrUpdate(&s, 0, &it), 0u);
  CellHeader after = Refs(NDX_ITEM_KEY).at(0);
  EXPECT_EQ(CellDiskAdd(&after), CellDiskAdd(&before));       // rewritten in place
  EXPECT_NE(memcmp(&after, &before, 32), 0);
  for (U16 code : kItemCodes) {
    SCOPED_TRACE(code);
    std::vector<CellHeader> refs = Refs(code);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(memcmp(&refs[0], &after, 32), 0);
  }
  auto names = Entries(NDX_NAME_KEY);
  EXPECT_STREQ((const char *)names.at(0).data(), "Jones");
}

TEST_F(KeysTest, RewritingAnyKindMovesEveryOneOfItsKeysToTheNewReference)
{
  struct Case {
    const char *name;
    std::function<ERRCODE(BaseAccess *, int)> store;   // version 0 or 1 of the record
    std::vector<U16> codes;
  };
  const Case cases[] = {
    {"event", [](BaseAccess *s, int v) { OVIAPI_Event e = MakeEvent(40, 300); e.UserDefined = v;
       return LST_EventAddOrUpdate(s, 0, &e); }, {NDX_EVENT_KEY, NDX_OWNER_KEY}},
    {"instance", [](BaseAccess *s, int v) { OVIAPI_EventInstance i = MakeInstance(40, 1); i.AppFlags1 = (U8)v;
       return LST_InstanceAddOrUpdate(s, 0, &i); }, {NDX_INSTANCE_KEY}},
    {"task", [](BaseAccess *s, int v) { OVIAPI_Task t = MakeTask(50, 300); t.Priority = (U8)v;
       return LST_TaskAddOrUpdate(s, 0, &t); }, {NDX_TSK_KEY, NDX_TSKOWNER_KEY, NDX_TSKATTENDEE_KEY}},
    {"group", [](BaseAccess *s, int v) { OVIAPI_Group g = MakeGroup(60, "team"); g.Flags = v;
       return LST_GroupAddOrUpdate(s, 0, &g); }, {NDX_GROUP_KEY, NDX_GROUPNAME_KEY}},
    {"access right", [](BaseAccess *s, int v) { OVIAPI_ItemSecurity r = MakeSecurity(300, 301, 1);
       r.Field2 = v; return LST_SecurityAddOrUpdate(s, 0, &r); }, {NDX_GRANTOR_KEY}},
    {"entry", [](BaseAccess *s, int v) { OVIAPI_AddressBookEntry e = MakeEntry(70, "Miller", "Acme");
       e.Flags2 = v; return LST_ABEntryAddOrUpdate(s, 0, &e); }, {NDX_AB_RECID_KEY, NDX_AB_FIELD_KEY}},
    {"queued task", [](BaseAccess *s, int v) { LST_QAPI_TASK q = {MakeTask(50, 300).xTaskId, 1, (U32)v};
       return LST_QAPI_TaskAddOrUpdate(s, 0, &q); }, {NDX_QAPI_TASK_KEY}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.store(&s, 0), 0u);
    CellHeader before = Refs(c.codes[0]).at(0);
    ASSERT_EQ(c.store(&s, 1), 0u);
    CellHeader after = Refs(c.codes[0]).at(0);
    EXPECT_NE(memcmp(&before, &after, 32), 0);
    for (U16 code : c.codes) {
      SCOPED_TRACE(code);
      std::vector<CellHeader> refs = Refs(code);
      ASSERT_FALSE(refs.empty());
      for (const CellHeader &r : refs) EXPECT_EQ(memcmp(&r, &after, 32), 0);
    }
  }
}

TEST_F(KeysTest, RemovingAKeyThatIsNotThereFailsAndChangesNothing)
{
  OVIAPI_Event e = MakeEvent(40, 300);
  ASSERT_EQ(LST_EventAddOrUpdate(&s, 0, &e), 0u);
  auto before = Entries(NDX_EVENT_KEY);
  CellHeader ref = Refs(NDX_EVENT_KEY).at(0);
  OVIAPI_xEvendId other;
  EventIdxSet(&other, 7, 41);
  EXPECT_EQ(KeyUpdate(s.nxfh, NDX_EVENT_KEY, &other, &ref, nullptr, nullptr), 0x16332u);
  EXPECT_EQ(Entries(NDX_EVENT_KEY), before);
}

/* One of every record kind, with the indexes its keys go to. */
void FillStore(BaseAccess *s)
{
  OVIAPI_Item it = MakeItem(300, "Smith");
  ASSERT_EQ(LST_ItemAddOrUpdate(s, 0, &it), 0u);
  OVIAPI_Event e = MakeEvent(40, 300);
  ASSERT_EQ(LST_EventAddOrUpdate(s, 0, &e), 0u);
  OVIAPI_EventInstance in = MakeInstance(40, 1);
  ASSERT_EQ(LST_InstanceAddOrUpdate(s, 0, &in), 0u);
  OVIAPI_EventAttendance at = MakeAttendance(40, 1, 300, in.StartTime, 60);
  ASSERT_EQ(LST_AttendAddOrUpdate(s, 0, &at), 0u);
  OVIAPI_Task t = MakeTask(50, 300);
  ASSERT_EQ(LST_TaskAddOrUpdate(s, 0, &t), 0u);
  OVIAPI_ItemSecurity sec = MakeSecurity(300, 301, 2);
  ASSERT_EQ(LST_SecurityAddOrUpdate(s, 0, &sec), 0u);
  OVIAPI_Group g = MakeGroup(60, "team");
  ASSERT_EQ(LST_GroupAddOrUpdate(s, 0, &g), 0u);
  OVIAPI_Member m = MakeMember(60, 300);
  ASSERT_EQ(LST_GroupAddOneTo(s, 1, &g.xGroupId, &m), 0u);
  OVIAPI_AddressBookEntry en = MakeEntry(70, "Miller", "Acme Corporation");
  ASSERT_EQ(LST_ABEntryAddOrUpdate(s, 0, &en), 0u);
  U32 stream = 80;
  ASSERT_EQ(LST_StreamAddOrUpdate(s, 0, &stream, "a long comment"), 0u);
  LST_QAPI_EVENT qe = {e.xEventId, 0x10, 0x1234};
  ASSERT_EQ(LST_QAPI_EventAddOrUpdate(s, 0, &qe), 0u);
  LST_QAPI_EVINST qi = {in.xEvInstId, 0x10, 1};
  ASSERT_EQ(LST_QAPI_EvInstAddOrUpdate(s, 0, &qi), 0u);
  LST_QAPI_EVINSTATT qa = {at.xEvInstAttId, 0x10, 2};
  ASSERT_EQ(LST_QAPI_EvInstAttAddOrUpdate(s, 0, &qa), 0u);
  LST_QAPI_TASK qt = {t.xTaskId, 0x10, 3};
  ASSERT_EQ(LST_QAPI_TaskAddOrUpdate(s, 0, &qt), 0u);
  LST_QAPI_ABENTRY qn = {en.xFHId, 0x400000, 4};
  ASSERT_EQ(LST_QAPI_ABEntryAddOrUpdate(s, 0, &qn), 0u);
  // a queued address-book change, stored as its own queue does
  LST_QAPI_ADDRESSBOOK qb;
  memset(&qb, 0, sizeof qb);
  qb.xABId.ABId = 3;
  qb.xABId.NodeId = 7;
  qb.OpCode = 0x8000000;
  U8 key[10];
  LST_KeySet(key, LSTKEY_QAPIADDBOOK, 0);
  CellHeader ref;
  ASSERT_EQ(LsEleAddTo(s->lsfh, key, &qb, sizeof qb, &ref), 0u);
  ASSERT_EQ(QApiAddressBookKeysUpdate(s->nxfh, nullptr, nullptr, &qb, &ref), 0u);
  OVIAPI_AddressBook book = MakeBook(3, "Clients");
  LST_KeySet(key, LSTKEY_ADDBOOK, 0);
  ASSERT_EQ(LsEleAddTo(s->lsfh, key, &book, sizeof book, &ref), 0u);
  ASSERT_EQ(LST_AddressBookKeysUpdate(s->nxfh, nullptr, nullptr, &book, &ref), 0u);
  OVIAPI_xItemId owner = it.ItemKey;
  ASSERT_EQ(LST_OwnerSet(s, &owner, "calhost"), 0u);
  // and a freed cell
  OVIAPI_Task gone = MakeTask(51, 300);
  ASSERT_EQ(LST_TaskAddOrUpdate(s, 0, &gone), 0u);
  ASSERT_EQ(LST_TaskRecDel(s, 0, &gone.xTaskId), 0u);
}

TEST_F(KeysTest, EveryKindKeepsItsKeys)
{
  FillStore(&s);
  struct Case { const char *name; U16 code; size_t count; };
  const Case cases[] = {
    {"item", NDX_ITEM_KEY, 1}, {"surname", NDX_NAME_KEY, 1}, {"event", NDX_EVENT_KEY, 1},
    {"owner", NDX_OWNER_KEY, 1}, {"instance", NDX_INSTANCE_KEY, 1},
    {"attendee", NDX_ATTENDEE_KEY, 1}, {"attendee by day", NDX_ATTENDEEBYDAY_KEY, 1},
    {"task", NDX_TSK_KEY, 1}, {"task owner", NDX_TSKOWNER_KEY, 1},
    {"task attendee", NDX_TSKATTENDEE_KEY, 1}, {"grantor", NDX_GRANTOR_KEY, 1},
    {"group", NDX_GROUP_KEY, 1}, {"group name", NDX_GROUPNAME_KEY, 1},
    {"member", NDX_MEMBER_KEY, 1}, {"entry", NDX_AB_RECID_KEY, 1},
    {"fields: book, owner, last, first, relationship, company", NDX_AB_FIELD_KEY, 6},
    {"stream", NDX_STREAM_KEY, 1}, {"queued event", NDX_QAPI_EVENT_KEY, 1},
    {"queued instance", NDX_QAPI_EVINST_KEY, 1}, {"queued attendance", NDX_QAPI_EVINSTATT_KEY, 1},
    {"queued task", NDX_QAPI_TASK_KEY, 1}, {"queued entry", NDX_QAPI_ABENTRY_KEY, 1},
    {"queued book", NDX_QAPI_ADDBOOK_KEY, 1}, {"book", NDX_ADDBOOK_KEY, 1},
    {"book name", NDX_AB_NAME_KEY, 1}, {"misc: owner, host", NDX_MISC_KEY, 2},
    {"free cell", LSFREECELL, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Entries(c.code).size(), c.count);
  }
  // the company's field key: lower-cased, at most 32 characters
  bool company = false;
  for (const auto &e : Entries(NDX_AB_FIELD_KEY))
    if (e[0] == 0x25 && e[1] == 0x2F) {
      company = true;
      EXPECT_STREQ((const char *)&e[12], "acme corporation");
    }
  EXPECT_TRUE(company);
}

TEST_F(KeysTest, RemovingEveryRecordLeavesOnlyFreeCells)
{
  FillStore(&s);
  OVIAPI_Item it = MakeItem(300, "Smith");
  OVIAPI_Event e = MakeEvent(40, 300);
  OVIAPI_EventInstance in = MakeInstance(40, 1);
  OVIAPI_EventAttendance at = MakeAttendance(40, 1, 300, in.StartTime, 60);
  OVIAPI_Task t = MakeTask(50, 300);
  OVIAPI_Group g = MakeGroup(60, "team");
  OVIAPI_AddressBookEntry en = MakeEntry(70, "Miller", "Acme Corporation");
  EXPECT_EQ(LST_ItemRecDel(&s, 0, &it.ItemKey), 0u);
  EXPECT_EQ(LST_EventRecDel(&s, 0, &e.xEventId), 0u);
  EXPECT_EQ(LST_EvInstRecDel(&s, 0, &in.xEvInstId), 0u);
  EXPECT_EQ(LST_EvInstAttRecDel(&s, 0, &at.xEvInstAttId), 0u);
  EXPECT_EQ(LST_TaskRecDel(&s, 0, &t.xTaskId), 0u);
  EXPECT_EQ(LST_GroupDeleteById(&s, 0, &g.xGroupId), 0u);
  EXPECT_EQ(LST_ABEntryDel(&s, 0, &en.xFHId), 0u);
  EXPECT_EQ(LST_StreamDel(&s, 0, 80), 0u);
  EXPECT_EQ(LST_QapiEventRecDel(&s, 0, &e.xEventId), 0u);
  EXPECT_EQ(LST_QapiEvInstRecDel(&s, 0, &in.xEvInstId), 0u);
  EXPECT_EQ(LST_QapiEvInstAttRecDel(&s, 0, &at.xEvInstAttId), 0u);
  EXPECT_EQ(LST_QapiTaskRecDel(&s, 0, &t.xTaskId), 0u);
  EXPECT_EQ(LST_QapiABEntryDel(&s, 0, &en.xFHId), 0u);
  const U16 gone[] = {NDX_ITEM_KEY, NDX_NAME_KEY, NDX_EVENT_KEY, NDX_OWNER_KEY, NDX_INSTANCE_KEY,
                      NDX_ATTENDEE_KEY, NDX_ATTENDEEBYDAY_KEY, NDX_TSK_KEY, NDX_TSKOWNER_KEY,
                      NDX_TSKATTENDEE_KEY, NDX_GROUP_KEY, NDX_GROUPNAME_KEY, NDX_MEMBER_KEY,
                      NDX_AB_RECID_KEY, NDX_AB_FIELD_KEY, NDX_STREAM_KEY, NDX_QAPI_EVENT_KEY,
                      NDX_QAPI_EVINST_KEY, NDX_QAPI_EVINSTATT_KEY, NDX_QAPI_TASK_KEY,
                      NDX_QAPI_ABENTRY_KEY};
  for (U16 code : gone) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Entries(code).size(), 0u);
  }
  EXPECT_EQ(Entries(LSFREECELL).size(), 15u);   // 14 records and members, and the earlier task
}

TEST_F(KeysTest, RebuildFromTheDataFileGivesTheSameAnswers)
{
  FillStore(&s);
  std::map<U16, std::vector<std::vector<U8>>> before;
  for (U32 i = 0; i < LS_NAMED_INDEXES; i++) before[LsIndexTable[i].code] = Entries(LsIndexTable[i].code);
  ASSERT_EQ(LST_FileStampValid(&s), 0u);
  ASSERT_EQ(LST_IndexFileRebuild(&s, 0, dataPath.c_str(), indexPath.c_str(), nullptr), 0u);
  ASSERT_NE(s.nxfh, nullptr);
  for (U32 i = 0; i < LS_NAMED_INDEXES; i++) {
    SCOPED_TRACE(LsIndexTable[i].name);
    U16 code = LsIndexTable[i].code;
    std::vector<std::vector<U8>> now = Entries(code);
    if (code == LSFREECELL) {
      // a free cell is found by its key (capacity, offset); the data is
      // the header it had in use before, or as freed on disk after
      ASSERT_EQ(now.size(), before[code].size());
      for (size_t j = 0; j < now.size(); j++)
        EXPECT_EQ(std::vector<U8>(now[j].begin(), now[j].begin() + 8),
                  std::vector<U8>(before[code][j].begin(), before[code][j].begin() + 8));
      continue;
    }
    EXPECT_EQ(now, before[code]);
  }
  // the queued address-book change survives for the upload
  EXPECT_EQ(Entries(NDX_QAPI_ADDBOOK_KEY).size(), 1u);
  OVIAPI_xItemId owner;
  char host[65];
  ASSERT_EQ(LST_OwnerGet(&s, &owner, host, sizeof host), 0u);
  EXPECT_EQ(owner.ItemId, 300);
  EXPECT_STREQ(host, "calhost");
}

}  // namespace

/* The vCalendar and vCard bridges of the database on a real local store:
** an instance and a task written as calendar text with the attendees read
** through the database, calendar text read into the agenda, address-book
** entries written as cards with their notes, cards read into a book, and
** day events read as the local days of London across its clock changes. */
#include "dbtest.h"

#include <algorithm>

#include "VRX_DateAndTime.h"
#include "VRX_SharedData.h"
#include "support/utc_minutes.h"

#include "apievent.h"
#include "apiinst.h"
#include "apitask.h"
#include "ovicmp.h"
#include "vcalgen.h"
#include "vcalin.h"
#include "vcalout.h"
#include "vcalpout.h"
#include "vcalptin.h"

namespace {

U32 PutToString(void *stream, char c)
{
  static_cast<std::string *>(stream)->push_back(c);
  return 0;
}

std::string Write(VCAL_PARSETREE_HANDLE tree)
{
  std::string out;
  EXPECT_EQ(0u, vCal_ParseTreeToStreamPut(tree, &out, PutToString, "1.0", nullptr));
  return out;
}

/* The parse tree of a calendar text (null when it does not read). */
VCAL_PARSETREE_HANDLE Read(const std::string &text)
{
  VCAL_MEMSTREAM s = {text.data(), text.size(), 0};
  char *err = nullptr, *warn = nullptr;
  U32 lines = 0;
  MVBOOL hasVersion = MV_FALSE;
  char version[16] = {};
  VCAL_PARSETREE_HANDLE tree = nullptr;
  vCal_ParseTreeFromStreamGet(&tree, &s, vCal_MemStreamGet, &err, &warn, nullptr, &lines, &hasVersion, version,
                              nullptr);
  free(err);
  free(warn);
  return tree;
}

/* Minutes since 1991-01-01 UTC of 5 January 1998, 10:00. */
const U32 kJan5At10 = (7 * 365 + 2 + 4) * 1440 + 10 * 60;

struct Calendar : SignedIn {
  OVIAPI_xItemId bo = {301, 12};
  Calendar()
  {
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = bo;
    it.Type = OVIAPI_ITEMTYPE_PERSON;
    strcpy(it.X400_Name.GivenName, "Bo");
    strcpy(it.X400_Name.SurName, "Dahl");
    if (LST_ItemAddOrUpdate(db.GetSession(), 2, &it) != 0) abort();
    it = db.GetCurrentItem();
    strcpy(it.X400_Name.GivenName, "Ann");
    strcpy(it.PassWord, "Secret");
    if (LST_ItemAddOrUpdate(db.GetSession(), 1, &it) != 0) abort();
    db.GetSharedData()->FlushItemCaches();   // written behind the item cache
  }
};

}  // namespace

TEST(DataDatabaseBridges, AttendeeLookupReportsAMissingItem)
{
  Calendar s;
  OVIAPI_Item item;
  EXPECT_EQ(0u, VRX_Database::ItemGetById_Callback(&s.db, &s.bo, &item));
  EXPECT_STREQ("Dahl", item.X400_Name.SurName);
  const OVIAPI_xItemId gone = {999, 12};
  EXPECT_EQ(78341u, VRX_Database::ItemGetById_Callback(&s.db, &gone, &item)) << "never a success without a record";
}

TEST(DataDatabaseBridges, InstanceAndTaskAsCalendarText)
{
  Calendar s;
  OVIAPI_Event e;
  s.db.EventSetNull(&e);
  strcpy(e.EventTitle, "Review");
  HLIST atts = nullptr, times = nullptr;
  ItemListCreate(&atts);
  MV_ListAddLast(atts, &s.store.owner, nullptr);
  MV_ListAddLast(atts, &s.bo, nullptr);
  TimeAndMiscListCreate(&times);
  OVIAPI_TimeAndMisc tm = {kJan5At10, 60, 0};
  MV_ListAddLast(times, &tm, nullptr);
  OVIAPI_xEvendId id = {};
  s.db.EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr);
  MV_ListDestroy(&atts);
  MV_ListDestroy(&times);

  OVIAPI_xInstanceId first = {id, 1};
  OVIAPI_Event event;
  OVIAPI_EventInstance inst;
  s.db.EvInstGetById(&first, &event, &inst, nullptr);
  VCAL_PARSETREE_HANDLE tree = nullptr;
  s.db.vCalPutInstance(tree, 0, event, inst, "1.0");

  OVIAPI_Task task;
  s.db.TaskSetToNull(&task);
  strcpy(task.Description, "Report");
  task.TimeMustStart = kJan5At10;
  task.TimeDue = 0;
  task.ReminderMustStart.ReminderType = 0;
  task.ReminderDue.ReminderType = 0;
  OVIAPI_xTaskId taskId = {};
  s.db.TaskCreate(&task, &taskId);
  s.db.TaskGetById(0, &taskId, &task);
  s.db.vCalPutTask(tree, 0, task, "1.0");

  const std::string uid = "UID:300-12-" + std::to_string(id.EventId) + "-1\r\n";
  const std::string taskUid = "UID:300-12-" + std::to_string(taskId.TaskId) + "\r\n";
  EXPECT_EQ("BEGIN:VCALENDAR\r\n"
            "PRODID:-//Harvelin Calendar\r\n"
            "VERSION:1.0\r\n"
            "BEGIN:VEVENT\r\n"
            "ATTENDEE;ROLE=OWNER;STATUS=CONFIRMED:Ann Lee\r\n"
            "ATTENDEE;ROLE=ATTENDEE;STATUS=SENT:Bo Dahl\r\n"
            "CATEGORIES:APPOINTMENT\r\n"
            "DTSTART:19980105T100000Z\r\n"
            "DTEND:19980105T110000Z\r\n"
            "SUMMARY:Review\r\n"
            "PRIORITY:1\r\n" +
                uid +
                "END:VEVENT\r\n"
                "BEGIN:VTODO\r\n"
                "DTSTART:19980105T100000Z\r\n"
                "SUMMARY:Report\r\n" +
                taskUid + "END:VTODO\r\nEND:VCALENDAR\r\n",
            Write(tree));
  DestroyParseTree(&tree);

  Failure f = Catch([&] { s.db.vCalPutTask(tree, 0, task, nullptr); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("VRX_Database", f.module);
  EXPECT_EQ(809, f.label);
  EXPECT_EQ(95790u, f.code) << "no version";
  f = Catch([&] { s.db.vCalPutInstance(tree, 0, event, inst, "2.0"); });
  EXPECT_EQ(811, f.label);
  EXPECT_EQ(95794u, f.code);
  if (tree) DestroyParseTree(&tree);
}

TEST(DataDatabaseBridges, CalendarTextIntoTheAgenda)
{
  Calendar s;
  VCAL_PARSETREE_HANDLE tree = Read("BEGIN:VCALENDAR\r\nVERSION:1.0\r\n"
                                    "BEGIN:VEVENT\r\nDTSTART:19980105T100000Z\r\nDTEND:19980105T110000Z\r\n"
                                    "SUMMARY:Imported\r\nEND:VEVENT\r\n"
                                    "BEGIN:VTODO\r\nSUMMARY:Imported task\r\nEND:VTODO\r\n"
                                    "END:VCALENDAR\r\n");
  ASSERT_NE(nullptr, tree);
  VCAL_HLIST_STRUCT lists = {nullptr, nullptr, nullptr, nullptr};
  OVIAPI_xItemId owner = s.store.owner;
  s.db.vCalAgendaForXItemIdAddExt(tree, 0, owner, 0, lists, "1.0");
  DestroyParseTree(&tree);

  U32 n = 0;
  ASSERT_NE(nullptr, lists.hTaskIdList);
  MV_ListGetElemNum(lists.hTaskIdList, &n);
  EXPECT_EQ(1u, n);
  OVIAPI_xTaskId taskId;
  ASSERT_EQ(0u, MV_ListGetFirst(lists.hTaskIdList, &taskId, nullptr));
  OVIAPI_Task task;
  s.db.TaskGetById(0, &taskId, &task);
  EXPECT_STREQ("Imported task", task.Description);
  ASSERT_NE(nullptr, lists.hInstanceIdList);
  OVIAPI_xInstanceId instId;
  ASSERT_EQ(0u, MV_ListGetFirst(lists.hInstanceIdList, &instId, nullptr));
  OVIAPI_Event event;
  OVIAPI_EventInstance inst;
  s.db.EvInstGetById(&instId, &event, &inst, nullptr);
  EXPECT_STREQ("Imported", event.EventTitle);
  EXPECT_EQ(kJan5At10, inst.StartTime);
  for (HLIST *l : {&lists.hTaskIdList, &lists.hInstanceIdList, &lists.hAttendeeList})
    if (*l) MV_ListDestroy(l);

  VCAL_PARSETREE_HANDLE none = nullptr;
  Failure f = Catch([&] { s.db.vCalAgendaForXItemIdAddExt(none, 0, owner, 0, lists, "1.0"); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ(812, f.label);
  EXPECT_EQ(95771u, f.code) << "no tree";
}

TEST(DataDatabaseBridges, EntriesAsCardsAndCardsIntoABook)
{
  SignedIn s;
  s.db.HostConnectABFromLST();
  OVIAPI_AddressBook b;
  memset(&b, 0, sizeof b);
  strcpy(b.Name, "Mine");
  b.xOwner = s.store.owner;
  OVIAPI_xAddressBookId book = {0, 0};
  s.db.AddressBookCreate(0, b, book);

  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  strcpy(e.LastName, "Dahl");
  strcpy(e.FirstName, "Bo");
  e.xABId = book;
  e.xOwnerId = s.store.owner;
  OVIAPI_xFHId id;
  memset(&id, 0, sizeof id);
  s.db.ABEntryCreate(0, e, id, nullptr);
  U32 marker = 0;
  s.db.ABEntryReplaceStream(0, id, marker, "Call\r\nfirst");
  OVIAPI_AddressBookEntry stored;
  s.db.ABEntryGetById(id, stored);

  char *text = nullptr;
  U32 length = 0;
  ASSERT_EQ(0u, s.db.GetVCardStreamFromABRecID(&stored, &text, &length));
  ASSERT_NE(nullptr, text);
  std::string card(text, length);
  free(text);
  EXPECT_EQ(0u, card.find("BEGIN:VCARD\r\n")) << card;
  EXPECT_NE(std::string::npos, card.find("\r\nN;ENCODING=QUOTED-PRINTABLE:Dahl;Bo\r\n")) << card;
  EXPECT_NE(std::string::npos, card.find("\r\nNOTE;ENCODING=QUOTED-PRINTABLE;X-VRX-TYPE=General:Call=0D=0Afirst\r\n"))
      << "the notes read from the store: " << card;
  EXPECT_EQ(card.size() - 11, card.rfind("END:VCARD\r\n"));

  std::string two = "BEGIN:VCARD\r\nN:Berg;Ann\r\nEND:VCARD\r\nBEGIN:VCARD\r\nN:Holm;Ola\r\nEND:VCARD\r\n";
  U32 count = 0;
  EXPECT_EQ(0u, s.db.CountVCardsInStream(&two[0], (U32)two.size(), count));
  EXPECT_EQ(2u, count);

  HLIST made = nullptr;
  U16 skipped = 9;
  ASSERT_EQ(0u, s.db.GetNewABRecIDsFromVCardStream(&two[0], &book, (U32)two.size(), &made, &skipped, 50));
  std::vector<std::string> names;
  OVIAPI_xFHId newId;
  for (ERRCODE w = MV_ListGetFirst(made, &newId, nullptr); w == 0; w = MV_ListGetNext(made, &newId, nullptr)) {
    OVIAPI_AddressBookEntry got;
    s.db.ABEntryGetById(newId, got);
    names.push_back(std::string(got.LastName) + "," + got.FirstName);
  }
  MV_ListDestroy(&made);
  EXPECT_EQ((std::vector<std::string>{"Berg,Ann", "Holm,Ola"}), names);

  // Whole pages of the book's entries as a list of the caller's.
  VRX_ABAutoSet set(s.db.GetABSession());
  U32 n = 0;
  int flag = 0;
  s.db.ABEntrySelect(0, book, 0, nullptr, "", 0, 0, nullptr, nullptr, set, n, flag);
  ASSERT_EQ(3u, n);
  HLIST page = nullptr;
  int end = 0;
  s.db.EnumerateABEntries(set, 1, page, end, 0, 10);
  U32 inPage = 0;
  MV_ListGetElemNum(page, &inPage);
  EXPECT_EQ(3u, inPage);
  EXPECT_EQ(1, end) << "every entry read";
  MV_ListDestroy(&page);

  VRX_ABAutoSet books(s.db.GetABSession());
  VRX_String name("");
  s.db.AddressBookSelect(0, s.store.owner.NodeId, name, 0, 0, 100, books, n, flag);
  ASSERT_EQ(1u, n);
  s.db.EnumerateAddressBooks(books, 1, page, end, 10);
  MV_ListGetElemNum(page, &inPage);
  EXPECT_EQ(n, inPage);
  MV_ListDestroy(&page);
}

TEST(DataDatabaseBridges, DayEventsAreTheirLocalDaysInLondonAcrossItsChanges)
{
  Calendar s;
  s.BuildLondonZones();
  using hvtest::UtcMinutes;
  // the store keeps a day event as one instance a day, at its local midnight
  struct Row {
    const char *name, *lines;
    std::vector<U32> days;   // UTC minutes
  } rows[] = {
      {"a phone's date, the day of the change to summer time (23 hours)", "DTSTART:20270328\r\n",
       {UtcMinutes(28, 3, 2027)}},
      {"dates, the day of the return (25 hours)", "DTSTART;VALUE=DATE:20271031\r\nDTEND;VALUE=DATE:20271101\r\n",
       {UtcMinutes(30, 10, 2027, 23)}},
      {"local midnight to midnight on the day of the change",
       "DTSTART:20270328T000000\r\nDTEND:20270329T000000\r\n", {UtcMinutes(28, 3, 2027)}},
      {"local midnight to midnight on the day after it", "DTSTART:20270329T000000\r\nDTEND:20270330T000000\r\n",
       {UtcMinutes(28, 3, 2027, 23)}},
      {"three dates across the change", "DTSTART;VALUE=DATE:20270327\r\nDTEND;VALUE=DATE:20270330\r\n",
       {UtcMinutes(27, 3, 2027), UtcMinutes(28, 3, 2027), UtcMinutes(28, 3, 2027, 23)}},
      {"two dates across the return", "DTSTART;VALUE=DATE:20271031\r\nDTEND;VALUE=DATE:20271102\r\n",
       {UtcMinutes(30, 10, 2027, 23), UtcMinutes(1, 11, 2027)}},
      {"a summer date", "DTSTART:20270714\r\n", {UtcMinutes(13, 7, 2027, 23)}},
  };
  OVIAPI_xItemId owner = s.store.owner;
  // the workstation's offset on the day of the import, winter or summer:
  // neither moves a date
  for (S16 offset : {0, 60})
    for (const Row &r : rows) {
      SCOPED_TRACE(std::string(r.name) + (offset ? ", imported in summer" : ", imported in winter"));
      VCAL_PARSETREE_HANDLE tree = Read(std::string("BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VEVENT\r\n") + r.lines +
                                        "SUMMARY:Away\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
      ASSERT_NE(nullptr, tree);
      VCAL_HLIST_STRUCT lists = {nullptr, nullptr, nullptr, nullptr};
      s.db.vCalAgendaForXItemIdAddExt(tree, 0, owner, offset, lists, "1.0");
      DestroyParseTree(&tree);
      ASSERT_NE(nullptr, lists.hInstanceIdList);
      std::vector<U32> days;
      OVIAPI_xInstanceId id;
      for (ERRCODE rc = MV_ListGetFirst(lists.hInstanceIdList, &id, nullptr); rc == 0;
           rc = MV_ListGetNext(lists.hInstanceIdList, &id, nullptr)) {
        OVIAPI_Event event;
        OVIAPI_EventInstance inst;
        s.db.EvInstGetById(&id, &event, &inst, nullptr);
        EXPECT_EQ(4u, event.ClassId) << "a day event";
        days.push_back(inst.StartTime);
      }
      for (HLIST *l : {&lists.hTaskIdList, &lists.hInstanceIdList, &lists.hAttendeeList})
        if (*l) MV_ListDestroy(l);
      std::sort(days.begin(), days.end());
      EXPECT_EQ(r.days, days);
    }
}

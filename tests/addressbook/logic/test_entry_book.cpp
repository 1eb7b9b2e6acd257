/* The entry dialog's logic and the Personal page's linked daily notes,
** against the stand-in server run in this process: pages faked over the
** page logic, the dialog's names and mail question faked over the book. */
#include "server_session.h"

#include "entry_book_fakes.h"

#include <string>

#include "VRX_ABPageBase.h"
#include "VRX_ABPagePersonal.h"
#include "VRX_AddrBookEntryBook.h"
#include "VRX_DateAndTime.h"
#include "VRX_DateControl.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "morvane/mvdate.h"
#include "ovicmp.h"
#include "oviapi2.h"

namespace {

/* Alice's book on the server, an entry book over faked pages. */
struct Dialog : ServerSession {
  OVIAPI_xAddressBookId bookId = {0, 0};
  OVIAPI_AddressBook book;
  FakePage general, business;
  FakePersonal personal;
  FakeNotes notes;
  std::unique_ptr<FakeBook> dlg;
  Dialog()
  {
    memset(&book, 0, sizeof book);
    VRX_GenPrefs::Get()->NameFormat = 0;
    if (!up) return;
    db->HostConnectABFromLST();
    strcpy(book.Name, "friends");
    strcpy(book.label1, "Pet");
    book.Security = 2;
    book.xOwner = kAlice;
    db->AddressBookCreate(0, book, bookId);
    if (book.xABId.ABId) bookId = book.xABId;
  }
  void Open(Book::EABEntryDialogMode mode, OVIAPI_AddressBookEntry &e)
  {
    dlg.reset(new FakeBook);
    dlg->SetCCLPages(&general, &business, &personal, &notes);
    dlg->InitDialog(mode);
    dlg->SetInput(e, book);
  }
  OVIAPI_xFHId Stored(const char *last, const char *first)
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, last);
    strcpy(e.FirstName, first);
    e.xABId = bookId;
    e.xOwnerId = kAlice;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    db->ABEntryCreate(0, e, id, nullptr);
    return id;
  }
  OVIAPI_AddressBookEntry Read(const OVIAPI_xFHId &id)
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    e.xFHId = id;
    db->ABEntryGetById(id, e);
    return e;
  }
  U32 Start(U16 day, U16 month, U16 year)
  {
    U32 t = 0;
    Book::StartOfDay(Day(day, month, year), t);
    return t;
  }
};

}  // namespace

TEST(ABEntryBook, HelpTopicsByModeAndTab)
{
  const unsigned short want[3][4] = {
      {10301, 10302, 10303, 10304}, {10255, 10256, 10257, 10258}, {10305, 10306, 10307, 10308}};
  for (int mode = 0; mode < 3; mode++)
    for (int tab = 0; tab < 4; tab++)
      EXPECT_EQ(want[mode][tab], Book::HelpTopic((Book::EABEntryDialogMode)mode, tab)) << mode << "/" << tab;
  EXPECT_EQ(0, Book::HelpTopic(Book::kNewEntry, -1));
  EXPECT_EQ(0, Book::HelpTopic(Book::kNewEntry, 4));
}

TEST(ABEntryBook, NextOccurrenceOfALinkedDate)
{
  struct Case {
    OVIAPI_Date date;
    MV_DATE today;
    const char *want;
  } cases[] = {
      {{3, 2, 1960}, Day(10, 5, 2026), "3.3.2027"},     // gone by this year: next year
      {{20, 5, 1960}, Day(10, 5, 2026), "20.6.2026"},   // still to come this year
      {{10, 5, 1960}, Day(10, 5, 2026), "10.6.2026"},   // today itself
      {{5, 4, 2030}, Day(10, 5, 2026), "5.5.2030"},     // a later year: the date itself
      {{29, 1, 1960}, Day(10, 5, 2028), "28.2.2029"},   // leap day gone by in a leap year
      {{29, 1, 1960}, Day(10, 0, 2027), "28.2.2027"},   // leap day in a year without one
      {{29, 1, 1960}, Day(10, 0, 2028), "29.2.2028"},
      {{31, 11, 1960}, Day(31, 11, 2026), "31.12.2026"},
  };
  for (const Case &c : cases) {
    MV_DATE out;
    ASSERT_EQ(1, Book::NextOccurrence(c.date, c.today, out)) << c.want;
    EXPECT_EQ(c.want, Dmy(out));
  }
  MV_DATE out;
  EXPECT_EQ(0, Book::NextOccurrence(OVIAPI_Date{0, 0, 0}, Day(1, 0, 2026), out)) << "no date";
  EXPECT_EQ(0, Book::NextOccurrence(OVIAPI_Date{30, 1, 2000}, Day(1, 0, 2026), out)) << "30 February";
}

TEST(ABEntryBook, BirthdayNoteOnTheNextOccurrence)
{
  Dialog t;
  NEED_SERVER(t);
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  e.xABId = t.bookId;
  e.xOwnerId = kAlice;
  t.Open(Book::kEditEntry, e);
  t.personal.fixed = true;
  t.personal.today = Day(10, 5, 2026);
  HLIST fields = t.dlg->GetChangedFields();

  struct Case {
    MV_DATE date;
    U32 start;
  } cases[] = {
      {Day(3, 2, 1960), t.Start(3, 2, 2027)},
      {Day(20, 5, 1960), t.Start(20, 5, 2026)},
      {Day(10, 5, 1960), t.Start(10, 5, 2026)},
  };
  for (const Case &c : cases) {
    FakeDate control;
    control.d = c.date;
    ASSERT_EQ(1, t.personal.OnBirthdayCreate(&control)) << Dmy(c.date);
    const OVIAPI_xEvInstAttId link = t.personal.Copy().PersonalInfo.xAttIdBirthday;
    EXPECT_EQ(1u, link.xEvInstId.InstId);
    EXPECT_TRUE(link.xItemId == kAlice);
    OVIAPI_Event ev;
    OVIAPI_EventInstance inst;
    memset(&ev, 0, sizeof ev);
    memset(&inst, 0, sizeof inst);
    t.db->EvInstGetById(&link.xEvInstId, &ev, &inst, nullptr);
    EXPECT_EQ(c.start, inst.StartTime) << Dmy(c.date);
    EXPECT_EQ(1u, inst.Duration) << "the server keeps a daily note one day long";
    EXPECT_EQ(3u, (unsigned)ev.ClassId);
    EXPECT_EQ(2u, ev.ImportanceLevel);
    EXPECT_EQ(2u, ev.TimeType);
    EXPECT_TRUE(ev.xOwner == kAlice);
    if (t.db->ServerVersionIsAtLeast253()) {
      EXPECT_STREQ("", ev.EventTitle);
      EXPECT_STREQ("Anna Smith's Birthday", inst.Title);
    } else {
      EXPECT_STREQ("Anna Smith's Birthday", ev.EventTitle);
    }
    EXPECT_EQ(1, t.personal.EventExists(VRX_ABPagePersonal::kBirthday));
    EXPECT_EQ(1, t.personal.IsModified());
  }
  U32 count = 0;
  U32 n = 0;
  MV_ListGetElemNum(fields, &n);
  MV_ListMember(fields, "XATTIDDATE[QUAL_DATE_BIRTHDAY]", nullptr, &count);
  EXPECT_EQ(1u, count) << "the link is reported once";
  EXPECT_EQ(1u, n);
  EXPECT_EQ(0, t.installed.alerts.errors);
}

TEST(ABEntryBook, FreeDateTitleAndLeapDay)
{
  Dialog t;
  NEED_SERVER(t);
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  t.Open(Book::kEditEntry, e);
  t.personal.fixed = true;
  t.personal.today = Day(10, 5, 2028);
  FakeDate control;
  control.d = Day(29, 1, 1960);
  VRX_String text("Wedding");
  ASSERT_EQ(1, t.personal.OnCustom2Create(&control, text));
  const OVIAPI_xEvInstAttId link = t.personal.Copy().PersonalInfo.xAttIdDate2;
  OVIAPI_Event ev;
  OVIAPI_EventInstance inst;
  memset(&ev, 0, sizeof ev);
  memset(&inst, 0, sizeof inst);
  t.db->EvInstGetById(&link.xEvInstId, &ev, &inst, nullptr);
  EXPECT_EQ(t.Start(28, 1, 2029), inst.StartTime) << "28 February of the next year";
  const char *title = t.db->ServerVersionIsAtLeast253() ? inst.Title : ev.EventTitle;
  EXPECT_STREQ("Wedding - Anna Smith", title);

  // 29 February added in a year without it: 28 February, never a note without a day.
  t.personal.today = Day(10, 0, 2027);
  ASSERT_EQ(1, t.personal.OnCustom1Create(&control, text));
  const OVIAPI_xEvInstAttId second = t.personal.Copy().PersonalInfo.xAttIdDate1;
  memset(&inst, 0, sizeof inst);
  t.db->EvInstGetById(&second.xEvInstId, nullptr, &inst, nullptr);
  EXPECT_EQ(t.Start(28, 1, 2027), inst.StartTime);
}

TEST(ABEntryBook, DeletedNoteDropsItsLinkSilently)
{
  Dialog t;
  NEED_SERVER(t);
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  t.Open(Book::kEditEntry, e);
  FakeDate control;
  control.d = Day(3, 2, 1960);
  ASSERT_EQ(1, t.personal.OnBirthdayCreate(&control));
  ASSERT_EQ(1, t.personal.OnAnniversaryCreate(&control));
  OVIAPI_AddressBookEntry filled = t.personal.Copy();
  t.db->EventDelete(filled.PersonalInfo.xAttIdBirthday.xEvInstId.xEventId);

  FakePersonal fresh;
  HLIST none = nullptr;
  fresh.InitPage(Book::kEditEntry, none);
  fresh.SetData(filled);
  EXPECT_TRUE(EvInstAttIdxIsNull(&fresh.Copy().PersonalInfo.xAttIdBirthday));
  EXPECT_EQ(0, fresh.EventExists(VRX_ABPagePersonal::kBirthday));
  EXPECT_EQ(1, fresh.EventExists(VRX_ABPagePersonal::kAnniversary)) << "the next link is still looked up";
  EXPECT_EQ(1, fresh.IsModified());
  EXPECT_EQ(0, t.installed.alerts.errors) << "no alert for a deleted note";

  // New mode looks nothing up.
  FakePersonal created;
  created.InitPage(Book::kNewEntry, none);
  created.SetData(filled);
  EXPECT_EQ(0, created.EventExists(VRX_ABPagePersonal::kAnniversary));
  EXPECT_EQ(0, created.IsModified());
}

TEST(ABEntryBook, NamesAreReportedAndWritten)
{
  Dialog t;
  NEED_SERVER(t);
  const OVIAPI_xFHId id = t.Stored("Smith", "Anna");
  OVIAPI_AddressBookEntry e = t.Read(id);
  t.Open(Book::kEditEntry, e);
  EXPECT_STREQ("Smith", t.dlg->last.GetText());
  // Nothing changed: nothing is sent and the save succeeds.
  EXPECT_EQ(1, t.dlg->OnOK());
  EXPECT_EQ(0, t.installed.alerts.errors) << (t.installed.alerts.texts.empty() ? "" : t.installed.alerts.texts[0]);

  t.dlg->last = "Jones";
  t.dlg->first = "Beth";
  EXPECT_EQ(1, t.dlg->OnOK());
  EXPECT_EQ(0, t.installed.alerts.errors);
  OVIAPI_AddressBookEntry back = t.Read(id);
  EXPECT_STREQ("Jones", back.LastName);
  EXPECT_STREQ("Beth", back.FirstName);
}

TEST(ABEntryBook, StoredBlankLastNameShowsEmpty)
{
  Dialog t;
  NEED_SERVER(t);
  const OVIAPI_xFHId id = t.Stored("", " ");
  OVIAPI_AddressBookEntry e = t.Read(id);
  ASSERT_STREQ(" ", e.LastName) << "the data layer keeps an empty name as a space";
  t.Open(Book::kEditEntry, e);
  EXPECT_STREQ("", t.dlg->last.GetText());
  EXPECT_STREQ(" ", t.dlg->first.GetText());
  // The empty last name shown is not a change.
  EXPECT_EQ(1, t.dlg->OnOK());
  U32 n = 9;
  MV_ListGetElemNum(t.dlg->GetChangedFields(), &n);
  EXPECT_EQ(0u, n);
}

TEST(ABEntryBook, FailedSaveKeepsTheDialogOpen)
{
  Dialog t;
  NEED_SERVER(t);
  const OVIAPI_xFHId id = t.Stored("Smith", "Anna");
  OVIAPI_AddressBookEntry e = t.Read(id);
  t.db->ABEntryDeleteById(0, const_cast<OVIAPI_xFHId &>(id));
  t.Open(Book::kEditEntry, e);
  t.dlg->last = "Jones";
  EXPECT_EQ(0, t.dlg->OnOK()) << "a failed update is no save";
  EXPECT_EQ(1, t.installed.alerts.errors);
}

TEST(ABEntryBook, MovedLinkedDateAsksToMailTheAttendees)
{
  Dialog t;
  NEED_SERVER(t);
  // A daily note with two attendees, linked as the birthday of an entry.
  OVIAPI_Event ev;
  memset(&ev, 0, sizeof ev);
  ev.xOwner = kAlice;
  ev.ClassId = 3;
  ev.ImportanceLevel = 2;
  ev.TimeType = 2;
  HLIST times = nullptr, people = nullptr;
  TimePlaceListCreate(&times);
  OVIAPI_TimePlace place;
  memset(&place, 0, sizeof place);
  place.StartTime = t.Start(1, 0, 2027);
  MV_ListAddTo(times, &place, nullptr);
  MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, 0x80, ItemIdxCmp, nullptr);
  MV_ListAddTo(people, &kAlice, nullptr);
  MV_ListAddTo(people, &kBob, nullptr);
  OVIAPI_xEvendId note = {0, 0};
  t.db->EventCreate(0, &ev, people, times, nullptr, nullptr, &note, nullptr, 0x80000000u);
  MV_ListDestroy(&times);
  MV_ListDestroy(&people);

  const OVIAPI_xFHId id = t.Stored("Smith", "Anna");
  OVIAPI_AddressBookEntry e = t.Read(id);
  e.PersonalInfo.BirthDay = OVIAPI_Date{1, 0, 1960};
  e.PersonalInfo.xAttIdBirthday = Att(OVIAPI_xInstanceId{note, 1}, kAlice);
  t.Open(Book::kEditEntry, e);
  t.personal.SetData(e);
  ASSERT_EQ(1, t.personal.EventExists(VRX_ABPagePersonal::kBirthday));
  // The user moves the birthday to 1 March; the page's copy holds it.
  t.personal.Copy().PersonalInfo.BirthDay = OVIAPI_Date{1, 2, 1960};
  t.personal.OnBirthdayDateChanged();
  t.dlg->GetPageData(&t.personal);
  t.dlg->answer = 1;
  ASSERT_EQ(1, t.dlg->OnOK());
  EXPECT_EQ(1, t.dlg->asks);
  EXPECT_EQ(1, t.dlg->mails);
  EXPECT_EQ("The following Daily Note has been rescheduled:", t.dlg->caption);
  EXPECT_EQ(5u, t.dlg->flags);
  EXPECT_EQ(0, t.personal.mChangedLinkedEvents);

  OVIAPI_EventInstance inst;
  memset(&inst, 0, sizeof inst);
  OVIAPI_xInstanceId first = {note, 1};
  t.db->EvInstGetById(&first, nullptr, &inst, nullptr);
  MV_DATE today, next;
  GetTodayDate(today);
  Book::NextOccurrence(OVIAPI_Date{1, 2, 1960}, today, next);
  U32 want = 0;
  Book::StartOfDay(next, want);
  EXPECT_EQ(want, inst.StartTime) << "the next 1 March, never the birth year";
  EXPECT_EQ(0, t.installed.alerts.errors);
}

TEST(ABEntryBook, OtherLookupFailuresShowTheDatesLabel)
{
  Dialog t;
  NEED_SERVER(t);
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  // Linked notes looked up with the connection gone: no answer about them at all.
  e.PersonalInfo.xAttIdAnniversary = Att(OVIAPI_xInstanceId{{77, 12}, 1}, kAlice);
  e.PersonalInfo.xAttIdDate1 = Att(OVIAPI_xInstanceId{{78, 12}, 1}, kAlice);
  t.db->HostDisconnect();
  FakePersonal page;
  HLIST none = nullptr;
  page.InitPage(Book::kEditEntry, none);
  page.SetData(e);
  ASSERT_EQ(1, t.installed.alerts.errors);
  EXPECT_NE(std::string::npos, t.installed.alerts.texts[0].find("VRX_ABPagePersonal"));
  EXPECT_NE(std::string::npos, t.installed.alerts.texts[0].find("Label: 12")) << t.installed.alerts.texts[0];
  EXPECT_FALSE(EvInstAttIdxIsNull(&page.Copy().PersonalInfo.xAttIdAnniversary)) << "only a deleted note drops its link";
  EXPECT_EQ(0, page.IsModified());
}

TEST(ABEntryBook, FindMovesAnEditedLinkedNoteOnce)
{
  Dialog t;
  NEED_SERVER(t);
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  t.Open(Book::kEditEntry, e);
  t.personal.fixed = true;
  t.personal.today = Day(10, 5, 2026);
  FakeDate control;
  control.d = Day(3, 2, 1960);
  ASSERT_EQ(1, t.personal.OnBirthdayCreate(&control));
  const OVIAPI_xEvInstAttId link = t.personal.Copy().PersonalInfo.xAttIdBirthday;

  // Not edited: Find only shows the note.
  t.personal.OnBirthdayFind(&control);
  EXPECT_EQ(1, t.personal.finds);
  OVIAPI_EventInstance inst;
  memset(&inst, 0, sizeof inst);
  t.db->EvInstGetById(&link.xEvInstId, nullptr, &inst, nullptr);
  EXPECT_EQ(t.Start(3, 2, 2027), inst.StartTime);

  // The date set to 20 June: moved to this year's, then shown; a second Find moves nothing.
  control.d = Day(20, 5, 1960);
  t.personal.OnBirthdayDateChanged();
  EXPECT_EQ(VRX_ABPagePersonal::kLinkedEvent_Birthday, t.personal.mChangedLinkedEvents);
  t.personal.OnBirthdayFind(&control);
  EXPECT_EQ(2, t.personal.finds);
  EXPECT_EQ(0, t.personal.mChangedLinkedEvents);
  memset(&inst, 0, sizeof inst);
  t.db->EvInstGetById(&link.xEvInstId, nullptr, &inst, nullptr);
  EXPECT_EQ(t.Start(20, 5, 2026), inst.StartTime);
  control.d = Day(21, 5, 1960);
  t.personal.OnBirthdayFind(&control);
  memset(&inst, 0, sizeof inst);
  t.db->EvInstGetById(&link.xEvInstId, nullptr, &inst, nullptr);
  EXPECT_EQ(t.Start(20, 5, 2026), inst.StartTime) << "the bit was cleared: no second move";
  EXPECT_EQ(0, t.installed.alerts.errors);

  // A date edited while unlinked marks nothing.
  t.personal.OnAnniversaryDateChanged();
  EXPECT_EQ(0, t.personal.mChangedLinkedEvents);
}

TEST(ABPageNotes, AUserFieldWithoutTheBooksCaptionShowsItsOwnName)
{
  FakeNotes page;
  struct Case {
    const char *name;
    int field;
    const char *shown;
  } cases[] = {{"before any book", 0, "User 1:"}, {"before any book, last", 3, "User 4:"}};
  for (const Case &c : cases) EXPECT_STREQ(page.ShownCaption(c.field).GetText(), c.shown) << c.name;
  page.SetLabelCaptions("Badge", "", "Desk phone", "");
  const char *const shown[] = {"Badge", "User 2:", "Desk phone", "User 4:"};
  for (int i = 0; i < 4; i++) EXPECT_STREQ(page.ShownCaption(i).GetText(), shown[i]) << "field " << i + 1;
  EXPECT_STREQ(page.ShownCaption(4).GetText(), "") << "no fifth field";
}

// Note list rows and the note list's model over a local store: ranks and
// order, the rows of a day's entries, and the rows following the cache.
#include "agenda_backends.h"

#include <string>
#include <vector>

#include "CNoteListBox.h"
#include "CNoteListData.h"
#include "CTipShell.h"
#include "VRX_AgendaServices.h"
#include "VRX_GenPrefs.h"
#include "VRX_NoteListBox.h"
#include "VRX_SharedData.h"
#include "apievent.h"
#include "fake_note_list.h"

namespace {

class NoteListTest : public LocalAgenda {
protected:
  FakeNoteList &List(DayFrame &frame, U32 day = kDay)
  {
    list.Initialise(&frame, VRX_String(""), 1, 0, 0, 0, s.store.owner);
    list.SetDate(DateOf(day));
    list.FillFromFrame();
    return list;
  }
  /* What the cache tells the views after a change, given to the list. */
  void Follow()
  {
    VRX_SharedData *cache = s.db.GetSharedData();
    cache->FindModifications();
    unsigned long code = 0;
    VRX_Event *event = nullptr;
    for (ERRCODE rc = cache->GetFirstModification(&code, &event, 0); rc == MV_OK && event;
         rc = cache->GetNextModification(&code, &event, 0))
      list.UpdateEntry(event, code, 0);
    cache->RefreshViews((VRX_DataView *)nullptr, 0);
  }
  FakeNoteList list;
};

TEST_F(NoteListTest, TheRowsOfADaySortByRankThenTimeThenTitle)
{
  WriteMeeting(s.db, "zeta note", kDay + 9 * 60, 0, {kMe}, 3);
  WriteMeeting(s.db, "Alpha note", kDay + 9 * 60, 0, {kMe}, 3);
  WriteMeeting(s.db, "Fair", kDay + 8 * 60, 0, {kMe}, 4);
  Meeting("Meeting of the day", kDay + 10 * 60, 60);   // not listed: the grid shows it
  FakeNoteList &l = List(Day());
  EXPECT_EQ(l.Texts(), "Alpha note|zeta note|Fair");
  ASSERT_EQ(l.rows.size(), 3u);
  EXPECT_EQ(l.GetRowData(0)->GetRank(), 258);
  EXPECT_EQ(l.GetRowData(2)->GetRank(), 259);
  EXPECT_EQ(l.rows[0].icon, VRX_NoteListBox::kIconNote);
  EXPECT_EQ(l.rows[2].icon, VRX_NoteListBox::kIconDayEvent);
}

// Holidays cannot be written to a local store; their ranks are 4 and 260.
TEST_F(NoteListTest, RanksOfEveryKindOfRow)
{
  struct Case {
    U16 classId;
    int upcoming, rank;
  } cases[] = {{0, 1, 0}, {3, 1, 2}, {4, 1, 3}, {0, 0, 256}, {3, 0, 258}, {4, 0, 259}};
  U32 day = kDay;
  for (const Case &c : cases) {
    day += 1440;
    WriteMeeting(s.db, "entry", day + 60, 30, {kMe}, c.classId);
    DayFrame &frame = Day(day);
    list.Initialise(&frame, VRX_String(""), 0, 0, 0, 0, s.store.owner);
    OVIAPI_xEvInstAttId id;
    VRX_Event *event = nullptr;
    ASSERT_TRUE(frame.GetEvents().GetFirst(id, event));
    VRX_NoteListEventData row(list, c.upcoming, event, 4);
    EXPECT_EQ(row.GetRank(), c.rank) << c.classId << " " << c.upcoming;
    // An upcoming meeting stands above every row of the day.
    EXPECT_LT(c.upcoming ? row.GetRank() : 0, 256);
  }
}

TEST_F(NoteListTest, TheRowsFollowTheCache)
{
  OVIAPI_xEvendId note = WriteMeeting(s.db, "Buy milk", kDay + 9 * 60, 0, {kMe}, 3);
  DayFrame &frame = Day();
  FakeNoteList &l = List(frame);
  ASSERT_EQ(l.Texts(), "Buy milk");
  // A second note of the day, written and announced, gets its sorted row.
  OVIAPI_xEvendId second = WriteMeeting(s.db, "Answer mail", kDay + 9 * 60, 0, {kMe}, 3);
  s.db.GetSharedData()->Refresh(&second, 0);
  Follow();
  EXPECT_EQ(l.Texts(), "Answer mail|Buy milk");
  // A note of another day gets no row.
  OVIAPI_xEvendId other = WriteMeeting(s.db, "Tomorrow", kDay + 1440 + 60, 0, {kMe}, 3);
  s.db.GetSharedData()->Refresh(&other, 0);
  Follow();
  EXPECT_EQ(l.Texts(), "Answer mail|Buy milk");
  // The whole event deleted: the row goes with its data object.
  VRX_NoteListEventData *row = nullptr;
  for (unsigned short i = 0; i < l.CountItems(); i++)
    if (l.GetRowData(i)->AsEventData() && l.rows[i].text == "Buy milk")
      row = l.GetRowData(i)->AsEventData();
  ASSERT_NE(row, nullptr);
  l.UpdateEntry(row->GetEvent(), 0x20000, 0);
  EXPECT_EQ(l.Texts(), "Answer mail");
  (void)note;
}

TEST_F(NoteListTest, TheRowsAreWordedAgainWhenTheClockOrTheLongDatesChange)
{
  VRX_GEN_PREFS &prefs = *VRX_GenPrefs::Get();
  const VRX_GEN_PREFS before = prefs;
  prefs.Use24Hour = 0;
  VRX_GenPrefs::CalcFormats(prefs);
  const U32 start = kDay + 14 * 60 + 5;
  Meeting("Review", start, 30);
  // a month cell's list: the meetings of the day listed with their times
  list.Initialise(&Day(), VRX_String(""), 0, 0, 1, 0, s.store.owner);
  list.SetDate(DateOf(kDay));
  list.FillFromFrame();
  VRX_String twelve, twentyFour;
  VRX_GenPrefs::FormatTime(start, twelve);
  ASSERT_EQ(list.Texts(), std::string(twelve.GetText()) + " Review");
  prefs.Use24Hour = 1;
  VRX_GenPrefs::CalcFormats(prefs);
  VRX_GenPrefs::FormatTime(start, twentyFour);
  ASSERT_NE(std::string(twelve.GetText()), std::string(twentyFour.GetText()));
  // the short dates alone are in no row
  list.OnGenPrefsChanged(0, 0, 1, 0, 0);
  EXPECT_EQ(list.Texts(), std::string(twelve.GetText()) + " Review");
  // the clock changed: the time on the 24-hour clock
  list.OnGenPrefsChanged(0, 0, 0, 0, 1);
  EXPECT_EQ(list.Texts(), std::string(twentyFour.GetText()) + " Review");
  // the long dates changed: worded again too (the rows of days to come hold them)
  prefs.Use24Hour = 0;
  VRX_GenPrefs::CalcFormats(prefs);
  list.OnGenPrefsChanged(0, 0, 0, 1, 0);
  EXPECT_EQ(list.Texts(), std::string(twelve.GetText()) + " Review");
  prefs = before;
  VRX_GenPrefs::CalcFormats(prefs);
}

TEST_F(NoteListTest, ANoteDroppedOnAnotherDateKeepsItsTime)
{
  OVIAPI_xEvendId note = WriteMeeting(s.db, "Call home", kDay + 14 * 60 + 25, 0, {kMe}, 3);
  DayFrame &source = Day();
  OVIAPI_xEvInstAttId id;
  VRX_Event *event = nullptr;
  ASSERT_TRUE(source.GetEvents().GetFirst(id, event));
  // The list of the day three days on takes the drop.
  DayFrame &target = Day(kDay + 3 * 1440);
  FakeNoteList &l = List(target, kDay + 3 * 1440);
  ASSERT_EQ(l.Texts(), "");
  l.DropEvent(event, 0);
  // Read back from the store: the same instance, three days later, same time.
  OVIAPI_Event record;
  HLIST instances = nullptr;
  ASSERT_EQ(::EventGetById(s.db.GetSession(), &note, &record, &instances, nullptr), 0u);
  OVIAPI_EventInstance instance;
  unsigned char key[64];
  ASSERT_EQ(MV_ListGetFirst(instances, key, &instance), 0u);
  EXPECT_EQ(instance.StartTime, kDay + 3 * 1440 + 14 * 60 + 25);
  MV_ListDestroy(&instances);
}

TEST_F(NoteListTest, IconsOfEventRows)
{
  EXPECT_EQ(VRX_NoteListBox::GetEventIconID(0, 0, 0, 1), 1097);
  EXPECT_EQ(VRX_NoteListBox::GetEventIconID(0, 1, 0, 0), 1061);
  EXPECT_EQ(VRX_NoteListBox::GetEventIconID(0, 0, 1, 0), 1046);
  EXPECT_EQ(VRX_NoteListBox::GetEventIconID(0, 0, 0, 0), 0);
  EXPECT_EQ(VRX_NoteListBox::GetEventIconID(2, 0, 0, 0), 1063);
  EXPECT_EQ(VRX_NoteListBox::GetEventIconID(3, 1, 0, 0), 1062);
  EXPECT_EQ(VRX_NoteListBox::GetEventIconID(4, 0, 0, 0), 1060);
}

/* Records what the rows and lists ask of the dialogs; the delete
** confirmation answers as told, the deletion itself is the default one. */
class RecordingServices : public VRX_AgendaServices {
public:
  int ConfirmDelete(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet &chosen) override
  {
    asked.push_back(instance);
    if (answer)
      chosen.Add(instance);
    return answer;
  }
  bool CanOperateOnEntry() override { return true; }
  void OperateOnEntry(const OVIAPI_xInstanceId &, int mode, CBroadcaster *) override { entry.push_back(mode); }
  void OperateOnNote(const OVIAPI_xInstanceId &, int mode, CBroadcaster *) override { note.push_back(mode); }
  bool CanMailAttendees() override { return true; }
  void MailAttendees(U32 action, U16, const OVIAPI_xEvendId &, const OVIAPI_xInstanceId *) override
  {
    mails.push_back((int)action);
  }
  bool OpenTask(const OVIAPI_xTaskId &, int readOnly) override
  {
    tasks.push_back(readOnly);
    return true;
  }
  std::vector<int> tasks;
  int answer = 1;
  std::vector<OVIAPI_xInstanceId> asked;
  std::vector<int> entry, note, mails;
};

class NoteListCommandTest : public NoteListTest {
protected:
  void SetUp() override
  {
    NoteListTest::SetUp();
    VRX_SetAgendaServices(&services);
  }
  void TearDown() override
  {
    VRX_SetAgendaServices(nullptr);
    NoteListTest::TearDown();
  }
  /* The store's entries of the event (0 when it is gone). */
  U32 Instances(OVIAPI_xEvendId id)
  {
    OVIAPI_Event record;
    HLIST instances = nullptr;
    const bool found = ::EventGetById(s.db.GetSession(), &id, &record, &instances, nullptr) == 0;
    U32 n = 0;
    if (found)
      MV_ListGetElemNum(instances, &n);
    if (instances)
      MV_ListDestroy(&instances);
    return n;
  }
  RecordingServices services;
};

TEST_F(NoteListCommandTest, TheSelectionTellsWhatItAllows)
{
  WriteMeeting(s.db, "Buy milk", kDay + 9 * 60, 0, {kMe}, 3);
  FakeNoteList &l = List(Day());
  int viewable = -1, editable = -1, isEvent = -1, ofTheDay = -1;
  U16 classId = 99;
  EXPECT_FALSE(l.QuerySelection(viewable, editable, isEvent, ofTheDay, classId));
  EXPECT_EQ(classId, 99);
  ASSERT_TRUE(l.Pick("Buy milk"));
  ASSERT_TRUE(l.QuerySelection(viewable, editable, isEvent, ofTheDay, classId));
  EXPECT_EQ(viewable, 1);
  EXPECT_EQ(editable, 1);
  EXPECT_EQ(isEvent, 1);
  EXPECT_EQ(ofTheDay, 1);
  EXPECT_EQ(classId, 3);
  // No event window is open on it.
  EXPECT_TRUE(l.IsDirectlyEditable(l.GetSelectedData()));
  EXPECT_FALSE(l.IsDirectlyEditable(nullptr));
}

TEST_F(NoteListCommandTest, DeletingTheSelectedNoteAsksThenDeletes)
{
  OVIAPI_xEvendId note = WriteMeeting(s.db, "Buy milk", kDay + 9 * 60, 0, {kMe}, 3);
  FakeNoteList &l = List(Day());
  // Nothing selected: nothing asked, nothing deleted.
  l.DeleteSelectedEntry(0);
  EXPECT_TRUE(services.asked.empty());
  ASSERT_TRUE(l.Pick("Buy milk"));
  // Refused: the note stays.
  services.answer = 0;
  l.DeleteSelectedEntry(0);
  ASSERT_EQ(services.asked.size(), 1u);
  EXPECT_EQ(services.asked[0].xEventId.EventId, note.EventId);
  EXPECT_EQ(Instances(note), 1u);
  // Confirmed: gone from the store.
  services.answer = 1;
  l.DeleteSelectedEntry(0);
  EXPECT_EQ(services.asked.size(), 2u);
  EXPECT_EQ(Instances(note), 0u);
  // The only attendee is the signed-in user: no mail offered.
  EXPECT_TRUE(services.mails.empty());
}

TEST_F(NoteListCommandTest, DuplicateAndRescheduleOpenTheDialogOfTheKind)
{
  struct Case {
    const char *name;
    U16 classId;
    std::vector<int> entry, note;   // the modes the services heard: 0 duplicate, 1 move
  } cases[] = {{"meeting", 0, {0, 1}, {}}, {"daily note", 3, {}, {0, 1}}, {"day event", 4, {}, {0, 1}}};
  U32 day = kDay;
  for (const Case &c : cases) {
    day += 1440;
    WriteMeeting(s.db, c.name, day + 60, 30, {kMe}, c.classId);
    DayFrame &frame = Day(day);
    list.Initialise(&frame, VRX_String(""), 0, 0, 0, 0, s.store.owner);
    OVIAPI_xEvInstAttId id;
    VRX_Event *event = nullptr;
    ASSERT_TRUE(frame.GetEvents().GetFirst(id, event));
    VRX_NoteListEventData row(list, 0, event, 4);
    services.entry.clear();
    services.note.clear();
    row.Duplicate();
    row.Reschedule();
    EXPECT_EQ(services.entry, c.entry) << c.name;
    EXPECT_EQ(services.note, c.note) << c.name;
  }
}

TEST_F(NoteListCommandTest, TheUpdateGuardRedrawsTheChangedListsOnce)
{
  FakeNoteList a, b;
  VRX_NoteListBox *lists[] = {&a, nullptr, &b};
  {
    VRX_StopNoteListUpdates guard(lists, 3, 0);
    EXPECT_EQ(a.stops, 1);
    EXPECT_EQ(b.stops, 1);
    EXPECT_EQ(a.starts, 0);
    guard.ListBoxChanged(&b, 1);
  }
  EXPECT_EQ(a.starts, 1);
  EXPECT_EQ(b.starts, 1);
  EXPECT_EQ(a.redraws, 0);
  EXPECT_EQ(b.redraws, 1);
  {
    VRX_StopNoteListUpdates guard(lists, 3, 1);
  }
  EXPECT_EQ(a.redraws, 1);
  EXPECT_EQ(b.redraws, 2);
}

TEST_F(NoteListCommandTest, TheTipOfARowSumsUpTheEntry)
{
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  WriteMeeting(s.db, "Buy milk", kDay + 9 * 60, 0, {kMe}, 3);
  FakeNoteList &l = List(Day());
  ASSERT_EQ(l.CountItems(), 1);
  VRX_String tip;
  CNoteListBox::TipText(*l.GetRowData(0), tip);
  EXPECT_STREQ(tip.GetText(), "Buy milk");
  // A meeting: the title, then the time range.
  OVIAPI_xEvendId meeting = Meeting("Review", kDay + 10 * 60, 60);
  (void)meeting;
  DayFrame &frame = Day();
  OVIAPI_xEvInstAttId id;
  VRX_Event *event = nullptr;
  VRX_Event *review = nullptr;
  for (bool ok = frame.GetEvents().GetFirst(id, event); ok; ok = frame.GetEvents().GetNext(id, event)) {
    U16 c = 9;
    event->Get(&c);
    if (c == 0)
      review = event;
  }
  ASSERT_NE(review, nullptr);
  VRX_NoteListEventData row(list, 1, review, 4);
  CNoteListBox::TipText(row, tip);
  EXPECT_EQ(std::string(tip.GetText()).find("Review "), 0u) << tip.GetText();
  EXPECT_NE(std::string(tip.GetText()).find("10"), std::string::npos) << tip.GetText();
  // Seen as busy time only: the time range alone.
  VRX_NoteListEventData busy(list, 1, review, 1);
  CNoteListBox::TipText(busy, tip);
  EXPECT_EQ(std::string(tip.GetText()).find("Review"), std::string::npos) << tip.GetText();
  EXPECT_GT(tip.GetSize(), 0u);
}

// A copy of an id whose padding bytes differ is still the row's entry (a
// moved note used to stay on its old day).
TEST_F(NoteListCommandTest, ARowKnowsItsEntryWhateverThePaddingOfTheId)
{
  WriteMeeting(s.db, "Buy milk", kDay + 9 * 60, 0, {kMe}, 3);
  FakeNoteList &l = List(Day());
  ASSERT_EQ(l.CountItems(), 1);
  const VRX_NoteListEventData *row = l.GetRowData(0)->AsEventData();
  OVIAPI_xInstanceId id;
  memset(&id, 0xab, sizeof id);
  id.xEventId.EventId = row->GetInstanceId().xEventId.EventId;
  id.xEventId.NodeId = row->GetInstanceId().xEventId.NodeId;
  id.InstId = row->GetInstanceId().InstId;
  EXPECT_TRUE(row->Equals(id));
  id.InstId++;
  EXPECT_FALSE(row->Equals(id));
}

TEST_F(NoteListCommandTest, ATaskRowOpensTheTaskDialogToEditOrToView)
{
  DayFrame &frame = Day();
  list.Initialise(&frame, VRX_String(""), 0, 0, 0, 0, s.store.owner);
  CNoteListTaskData editable(list, nullptr, 1, nullptr, nullptr, 2), viewable(list, nullptr, 0, nullptr, nullptr, 1);
  EXPECT_EQ(editable.IsTaskObject(), 1);
  EXPECT_EQ(editable.CanOpen(), 1);
  EXPECT_EQ(editable.CanDelete(), 0);
  EXPECT_EQ(editable.CanDuplicate(), 0);
  EXPECT_EQ(editable.CanCut(), 0);
  editable.CmdOpen();
  viewable.CmdOpen();
  EXPECT_EQ(services.tasks, (std::vector<int>{0, 1}));
  // The portable row has no dialog.
  VRX_NoteListTaskData plain(list, nullptr, 1, 2);
  EXPECT_EQ(plain.Open(), 0);
}

TEST(NoteListTip, PlacesBelowThePointerInsideTheScreen)
{
  struct Case {
    const char *name;
    int px, py, x, y;
  } cases[] = {{"middle", 100, 100, 100, 110},
               {"right edge", 990, 100, 1024 - 80, 110},
               {"bottom edge", 100, 760, 100, 760 - 20 - 5},
               {"top left", 0, 0, 0, 10}};
  for (const Case &c : cases) {
    int x = -1, y = -1;
    PlaceTip(c.px, c.py, 80, 20, 1024, 768, x, y);
    EXPECT_EQ(x, c.x) << c.name;
    EXPECT_EQ(y, c.y) << c.name;
  }
}

}  // namespace

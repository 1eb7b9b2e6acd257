/* The upload conflict dialog's decisions over fakes of its lists and of
** the reschedule and delete dialogs. */
#include <gtest/gtest.h>

#include <string.h>

#include "VRX_UploadConflictDlg.h"
#include "fake_models.h"

namespace upload_conflict_logic_tests {

namespace {

const OVIAPI_xItemId kBob = {301, 12}, kRoom = {400, 12}, kCarol = {302, 12};

struct FakeConflict : VRX_UploadConflictDlg {
  FakeList<OVIAPI_xInstanceId> entries;
  FakeList<OVIAPI_xItemId> people;
  std::string title, date;
  int closed = 0, reschedules = 0, deletes = 0, verifies = 0;
  int rescheduleAnswer = 0, verifyAnswer = 1;
  bool dated = true;
  std::vector<Person> attendees;

  VRX_TListBox<OVIAPI_xInstanceId> &GetEventListBox() override { return entries; }
  VRX_TListBox<OVIAPI_xItemId> &GetItemListBox() override { return people; }
  void SetTitle(VRX_String &t) override { title = t.GetText(); }
  void SetDate(VRX_String &d) override { date = d.GetText(); }
  void CloseDlg() override { closed++; }
  int DisplayOperateOnEntryDlg() override
  {
    reschedules++;
    return rescheduleAnswer;
  }
  int VerifyDelete(const OVIAPI_xInstanceId &) override
  {
    verifies++;
    return verifyAnswer;
  }
  bool FormatStart(U32, VRX_String &text) override
  {
    text = "Monday, March 6, 2023 at 9:00";
    return dated;
  }
  void ReadAttendees(const OVIAPI_xInstanceId &, std::vector<Person> &out) override { out = attendees; }
  void DeleteOnHost(const OVIAPI_Event &, const OVIAPI_EventInstance &) override { deletes++; }

  void Prepare(bool resourcesAllowed, std::vector<OVIAPI_xItemId> inConflict)
  {
    OVIAPI_Event e = {};
    strcpy(e.EventTitle, "Board");
    OVIAPI_EventInstance i = {};
    i.StartTime = 60000000;
    std::vector<Row> rows = {{{{10, 12}, 1}, "9:00-10:00 Budget"}, {{{11, 12}, 1}, "(Unavailable)"},
                             {{{10, 12}, 1}, "9:00-10:00 Budget"}};
    SetInput(e, i, rows, inConflict, resourcesAllowed);
    PrepareDialog();
  }
};

TEST(UploadConflictLogic, ListsEachEntryOnceAndTheConflictingAttendeesOfTheFirst)
{
  FakeConflict d;
  d.attendees = {{kBob, "Bob Builder", false}, {kCarol, "Carol King", false}, {kRoom, "Room 1", true}};
  d.Prepare(true, {kBob, kRoom});
  EXPECT_EQ(d.title, "Board");
  EXPECT_EQ(d.date, "Monday, March 6, 2023 at 9:00");
  ASSERT_EQ(d.entries.rows.size(), 2u);
  EXPECT_EQ(d.entries.rows[0].text, "9:00-10:00 Budget");
  EXPECT_EQ(d.entries.rows[1].text, "(Unavailable)");
  ASSERT_EQ(d.people.rows.size(), 2u);   // Carol attends but is free
  EXPECT_EQ(d.people.rows[0].text, "Bob Builder");
  EXPECT_EQ(d.people.rows[1].text, "Room 1");
  EXPECT_TRUE(d.ResourceInConflict());
}

TEST(UploadConflictLogic, NoDateListsNothing)
{
  FakeConflict d;
  d.dated = false;
  d.Prepare(true, {kBob});
  EXPECT_TRUE(d.entries.rows.empty());
  EXPECT_EQ(d.date, "");
}

TEST(UploadConflictLogic, IgnoreWithResourcesRefusedNeedsAConfirmedReschedule)
{
  struct Row {
    const char *name;
    bool allowed;
    int rescheduleAnswer;
    int reschedules, closed;
    bool listsCleared;
  } rows[] = {
      {"allowed: ignored at once", true, 0, 0, 1, true},
      {"refused, reschedule cancelled: stays open", false, 0, 1, 0, false},
      {"refused, reschedule confirmed: closes", false, 1, 1, 1, false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    FakeConflict d;
    d.attendees = {{kRoom, "Room 1", true}};
    d.rescheduleAnswer = row.rescheduleAnswer;
    d.Prepare(row.allowed, {kRoom});
    d.OnIgnore();
    EXPECT_EQ(d.reschedules, row.reschedules);
    EXPECT_EQ(d.closed, row.closed);
    EXPECT_EQ(d.entries.rows.empty(), row.listsCleared);
  }
}

TEST(UploadConflictLogic, RescheduleAndRemoveCloseOnlyWhenDone)
{
  FakeConflict d;
  d.Prepare(true, {kBob});
  d.OnReschedule();
  EXPECT_EQ(d.closed, 0);
  d.rescheduleAnswer = 1;
  d.OnReschedule();
  EXPECT_EQ(d.closed, 1);
  FakeConflict r;
  r.Prepare(true, {kBob});
  r.verifyAnswer = 0;
  r.OnRemove();
  EXPECT_EQ(r.deletes, 0);
  EXPECT_EQ(r.closed, 0);
  r.verifyAnswer = 1;
  r.OnRemove();
  EXPECT_EQ(r.deletes, 1);
  EXPECT_EQ(r.closed, 1);
  EXPECT_TRUE(r.entries.rows.empty());
}

}  // namespace

}  // namespace upload_conflict_logic_tests

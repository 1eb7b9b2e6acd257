/* The holidays logic over a fake list, against the stand-in server (its
** users in London time, alice with the holiday right): an empty node, a
** title refused, a holiday added as class 2 at the local midnight, a
** duplicate asked about, deleted; a user without the right refused. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "VRX_HolidaysDialog.h"
#include "dialogs/logic/where_is_env.h"

#include "VRX_Database.h"
#include "VRX_Except.h"

#include <string.h>

namespace holidays_logic_tests {

using namespace whereis;

namespace {

class FakeHolidays : public VRX_HolidaysDialog {
public:
  explicit FakeHolidays(VRX_Database &db) : VRX_HolidaysDialog(db) {}
  void HandleError(EError error) override { errors.push_back(error); }
  void OnClearHoliday() override
  {
    title.clear();
    cleared++;
  }
  VRX_TIconStringArraysLB<OVIAPI_EventInstance> *GetHolidayList() override { return &list; }
  void GetHolidayTitle(VRX_String &out) override { out = title.c_str(); }
  U32 GetHolidayDate() override { return date; }
  int DisplayWarning(const VRX_String &question) override
  {
    questions.push_back(question.GetText());
    return answer;
  }

  class List : public FakeList<OVIAPI_EventInstance, VRX_TIconStringArraysLB<OVIAPI_EventInstance>> {
  public:
    void DoInsert(unsigned short row, void *data, VRX_String *strings, unsigned short) override
    {
      rows.insert(rows.begin() + row, FakeRow{std::string(strings[0].GetText()) + "|" + strings[1].GetText(), data, false});
    }
    unsigned short DoAdd(void *data, VRX_String *strings, unsigned short count) override
    {
      DoInsert(static_cast<unsigned short>(rows.size()), data, strings, count);
      return static_cast<unsigned short>(rows.size() - 1);
    }
    void DeleteAll() override
    {
      for (FakeRow &r : rows) delete static_cast<OVIAPI_EventInstance *>(r.data);
      rows.clear();
    }
  } list;
  std::string title;
  U32 date = 0;
  int answer = 1, cleared = 0;
  std::vector<EError> errors;
  std::vector<std::string> questions;
};

/* Holidays put into the dialog as if read from the server. */
class SeededHolidays : public FakeHolidays {
public:
  using FakeHolidays::FakeHolidays;
  void Put(U32 eventId, const char *title, U32 utc)
  {
    OVIAPI_Event event;
    memset(&event, 0, sizeof event);
    event.xEventId = OVIAPI_xEvendId{eventId, 12};
    event.ClassId = 2;
    strncpy(event.EventTitle, title, sizeof event.EventTitle - 1);
    OVIAPI_EventInstance instance;
    memset(&instance, 0, sizeof instance);
    instance.xEvInstId.xEventId = event.xEventId;
    instance.xEvInstId.InstId = 1;
    instance.StartTime = utc;
    mEvents.Add(event.xEventId, event);
    mInstances.Add(instance.xEvInstId, instance);
  }
  std::vector<std::string> Titles() const
  {
    std::vector<std::string> out;
    for (const FakeRow &r : list.rows) out.push_back(r.text.substr(r.text.find('|') + 1));
    return out;
  }
};

struct HolidaysTest : ::testing::Test {
  Node node;
  void SetUp() override
  {
    if (!node.up) GTEST_SKIP() << "no stand-in server on this host's name";
    node.SignIn(710, "wonder");
  }
};

// The date column orders by the start time, not by the date's text (with
// the month first, December 2026 would come after January 2027).
TEST_F(HolidaysTest, SortByDateIsByStartTimeAndByTitleIgnoresCase)
{
  SeededHolidays dialog(*node.db);
  dialog.Put(1, "new year", LocalToUTC(Midnight(1, 0, 2027)));
  dialog.Put(2, "Christmas", LocalToUTC(Midnight(25, 11, 2026)));
  dialog.Put(3, "Boxing Day", LocalToUTC(Midnight(26, 11, 2026)));
  dialog.SortList();
  EXPECT_EQ(dialog.Titles(), (std::vector<std::string>{"Christmas", "Boxing Day", "new year"}));
  EXPECT_TRUE(dialog.list.Selected().empty());
  dialog.OnChangeSort(1);
  EXPECT_EQ(dialog.Titles(), (std::vector<std::string>{"Boxing Day", "Christmas", "new year"}));
  dialog.OnChangeSort(0);
  EXPECT_EQ(dialog.Titles(), (std::vector<std::string>{"Christmas", "Boxing Day", "new year"}));
}

TEST_F(HolidaysTest, TitleAndDateRefusedSilently)
{
  SeededHolidays dialog(*node.db);
  dialog.date = Midnight(25, 11, 2027);
  dialog.title = "";
  dialog.OnAddHoliday();
  dialog.title = "Far away";
  dialog.date = 24674700 + 1440;
  dialog.OnAddHoliday();
  EXPECT_EQ(dialog.errors, (std::vector<VRX_HolidaysDialog::EError>{VRX_HolidaysDialog::eNoTitle,
                                                                      VRX_HolidaysDialog::eBadDate}));
  EXPECT_EQ(dialog.title, "Far away");   // kept as typed
  EXPECT_TRUE(dialog.list.rows.empty());
}

// The same title on the same day is asked about; No creates nothing.
TEST_F(HolidaysTest, ADuplicateIsAskedAbout)
{
  SeededHolidays dialog(*node.db);
  dialog.Put(1, "Christmas", LocalToUTC(Midnight(25, 11, 2027)));
  dialog.SortList();
  dialog.title = "Christmas";
  dialog.date = Midnight(25, 11, 2027);
  dialog.answer = 0;
  dialog.OnAddHoliday();
  ASSERT_EQ(dialog.questions.size(), 1u);
  EXPECT_EQ(dialog.questions[0], "This holiday has already been created. Create it again?");
  EXPECT_EQ(dialog.CountHolidays(), 1u);
  // Another case is another title: no question.
  dialog.title = "christmas";
  dialog.OnAddHoliday();
  EXPECT_EQ(dialog.questions.size(), 1u);
  EXPECT_EQ(dialog.CountHolidays(), 2u);
}

// A delete the server refuses leaves the holiday in the list and the
// dialog's maps; the question names it.
TEST_F(HolidaysTest, ARefusedDeleteKeepsTheHoliday)
{
  SeededHolidays dialog(*node.db);
  dialog.Put(77, "Founders Day", LocalToUTC(Midnight(3, 4, 2027)));
  dialog.SortList();
  dialog.list.SelectOnly({0});
  EXPECT_THROW(dialog.OnDelete(), int);
  ASSERT_EQ(dialog.questions.size(), 1u);
  EXPECT_NE(dialog.questions[0].find("Founders Day"), std::string::npos) << dialog.questions[0];
  EXPECT_EQ(dialog.list.rows.size(), 1u);
  EXPECT_EQ(dialog.CountHolidays(), 1u);
  // No to the question deletes nothing and asks the server nothing.
  dialog.answer = 0;
  dialog.OnDelete();
  EXPECT_EQ(dialog.list.rows.size(), 1u);
}

/* What the server keeps, read as a new dialog reads it. */
struct Kept {
  std::vector<OVIAPI_EventInstance> instances;
  std::vector<OVIAPI_Event> events;
};

class ReadBack : public SeededHolidays {
public:
  using SeededHolidays::SeededHolidays;
  Kept Read()
  {
    InitDialog();
    Kept k;
    OVIAPI_xInstanceId id;
    OVIAPI_EventInstance instance;
    for (bool more = mInstances.GetFirst(id, instance); more; more = mInstances.GetNext(id, instance)) {
      k.instances.push_back(instance);
      OVIAPI_Event event;
      memset(&event, 0, sizeof event);
      mEvents.Lookup(instance.xEvInstId.xEventId, event);
      k.events.push_back(event);
    }
    return k;
  }
};

TEST_F(HolidaysTest, ANodeWithoutHolidaysOpensEmpty)
{
  FakeHolidays dialog(*node.db);
  dialog.InitDialog();
  EXPECT_TRUE(dialog.list.rows.empty());
  EXPECT_EQ(dialog.CountHolidays(), 0u);
}

// Added on a summer day: the local midnight is 23:00 UTC the day before.
TEST_F(HolidaysTest, AddedAsOneInstanceAtTheLocalMidnight)
{
  FakeHolidays dialog(*node.db);
  dialog.InitDialog();
  dialog.title = "Midsummer";
  dialog.date = Midnight(24, 5, 2027);
  dialog.OnAddHoliday();
  ASSERT_EQ(dialog.list.rows.size(), 1u);
  EXPECT_EQ(dialog.list.Selected(), (std::vector<unsigned short>{0}));
  EXPECT_EQ(dialog.title, "");   // cleared after the add
  EXPECT_TRUE(dialog.questions.empty());

  ReadBack again(*node.db);
  Kept k = again.Read();
  ASSERT_EQ(k.instances.size(), 1u);
  EXPECT_EQ(k.instances[0].StartTime, Midnight(24, 5, 2027) - 60);
  EXPECT_EQ(k.instances[0].StartTime, LocalToUTC(Midnight(24, 5, 2027)));
  EXPECT_EQ(k.instances[0].xEvInstId.InstId, 1u);
  EXPECT_STREQ(k.events[0].EventTitle, "Midsummer");
  EXPECT_EQ(k.events[0].ClassId, 2u);
  EXPECT_EQ(k.events[0].Security, 3u);
  EXPECT_EQ(k.events[0].ImportanceLevel, 2u);
  EXPECT_EQ(k.events[0].xOwner.ItemId, 6u);
  EXPECT_EQ(k.events[0].xOwner.NodeId, 12u);
  EXPECT_EQ(again.list.rows.size(), 1u);
}

// The same title on the same day is asked about: No keeps one, Yes adds
// a second; then both are deleted, each after its own question.
TEST_F(HolidaysTest, ADuplicateAskedAboutThenBothDeleted)
{
  FakeHolidays dialog(*node.db);
  dialog.InitDialog();
  dialog.title = "Christmas";
  dialog.date = Midnight(25, 11, 2027);
  dialog.OnAddHoliday();
  dialog.title = "Christmas";
  dialog.answer = 0;
  dialog.OnAddHoliday();
  ASSERT_EQ(dialog.questions.size(), 1u);
  EXPECT_EQ(dialog.questions[0], "This holiday has already been created. Create it again?");
  EXPECT_EQ(dialog.title, "Christmas");   // No: nothing created, the title kept
  EXPECT_EQ(ReadBack(*node.db).Read().instances.size(), 1u);
  dialog.answer = 1;
  dialog.OnAddHoliday();
  EXPECT_EQ(dialog.questions.size(), 2u);
  EXPECT_EQ(ReadBack(*node.db).Read().instances.size(), 2u);

  dialog.list.SelectOnly({0, 1});
  dialog.OnDelete();
  EXPECT_EQ(dialog.questions.size(), 4u);
  EXPECT_NE(dialog.questions[3].find("Christmas"), std::string::npos) << dialog.questions[3];
  EXPECT_TRUE(dialog.list.rows.empty());
  EXPECT_EQ(dialog.CountHolidays(), 0u);
  EXPECT_TRUE(ReadBack(*node.db).Read().instances.empty());
}

// A user without the holiday right sees the holidays but may not add or
// delete one: the server refuses, the dialog keeps what it showed.
TEST_F(HolidaysTest, WithoutTheRightTheServerRefuses)
{
  FakeHolidays alice(*node.db);
  alice.InitDialog();
  alice.title = "Founders Day";
  alice.date = Midnight(3, 4, 2027);
  alice.OnAddHoliday();
  node.SignIn(711, "bob");
  FakeHolidays bob(*node.db);
  bob.InitDialog();
  ASSERT_EQ(bob.list.rows.size(), 1u);
  bob.title = "Bobs Day";
  bob.date = Midnight(4, 4, 2027);
  EXPECT_THROW(bob.OnAddHoliday(), int);
  bob.list.SelectOnly({0});
  EXPECT_THROW(bob.OnDelete(), int);
  EXPECT_EQ(bob.list.rows.size(), 1u);
  EXPECT_EQ(ReadBack(*node.db).Read().instances.size(), 1u);
}

}  // namespace

}  // namespace holidays_logic_tests

// The note list's index of the entries its rows hold: every way rows come
// and go keeps the rows each entry is found at, and changes made below the
// list's own operations are noticed and read again.
#include "agenda_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include "VRX_NoteListBox.h"
#include "fake_note_list.h"
#include "note_rows_check.h"

namespace {

class NoteRowsTest : public LocalAgenda {
protected:
  std::vector<VRX_Event *> Events(DayFrame &frame)
  {
    std::vector<VRX_Event *> out;
    OVIAPI_xEvInstAttId id;
    VRX_Event *event = nullptr;
    for (bool ok = frame.GetEvents().GetFirst(id, event); ok; ok = frame.GetEvents().GetNext(id, event))
      out.push_back(event);
    return out;
  }
  static OVIAPI_xInstanceId InstanceOf(VRX_Event *event)
  {
    OVIAPI_xInstanceId id;
    event->Get(&id);
    return id;
  }
  /* A heap copy of a new row object of the event, as the list keeps it. */
  void *Copy(VRX_Event *event) { return new VRX_NoteListData *(list.NewEventItem(event, 0, 4)); }
  VRX_Event *EventAt(unsigned short row) { return list.GetRowData(row)->AsEventData()->GetEvent(); }

  FakeNoteList list;
};

TEST_F(NoteRowsTest, EveryWayRowsComeAndGoKeepsTheRowsOfEachEntry)
{
  for (U32 n = 0; n < 5; n++)
    WriteMeeting(s.db, ("note " + std::to_string(n)).c_str(), kDay + 60 * (8 + n), 0, {s.store.owner}, 3);
  WriteMeeting(s.db, "fair", kDay + 9 * 60, 0, {s.store.owner}, 4);
  DayFrame &frame = Day();
  const std::vector<VRX_Event *> events = Events(frame);
  ASSERT_EQ(events.size(), 6u);
  std::vector<OVIAPI_xInstanceId> all;
  for (VRX_Event *e : events)
    all.push_back(InstanceOf(e));
  list.Initialise(&frame, VRX_String(""), 0, 0, 0, 0, s.store.owner);
  list.SetDate(DateOf(kDay));
  VRX_Event *twice = nullptr;   // an entry given a second row

  struct Step {
    const char *what;
    bool byTheList;   // made by the list's own operations
    std::function<void()> make;
  };
  const Step steps[] = {
      {"filled from the frame", true, [&] { list.FillFromFrame(); }},
      {"an entry updated in place", true, [&] { list.UpdateEntry(EventAt(1), 1, 0); }},
      {"an entry's row deleted by the cache", true, [&] { list.UpdateEntry(EventAt(2), 0x20000, 0); }},
      {"the first row deleted", true, [&] { list.Delete(0); }},
      {"the deleted entries added again", true,
       [&] {
         for (VRX_Event *e : events)
           list.UpdateEntry(e, 1, 0);
       }},
      {"a second row of an entry inserted first", true,
       [&] { list.Insert(0, VRX_String("again"), list.NewEventItem(EventAt(3), 0, 4)); }},
      {"two rows exchanged by the model", true, [&] { list.VRX_NoteListBox::SwapItems(0, 4); }},
      {"a row given another entry's object", true,
       [&] {
         twice = EventAt(5);
         VRX_NoteListData *old = list.GetRowData(2);
         list.SetData(2, list.NewEventItem(twice, 0, 4));
         delete old;
       }},
      {"a row given another pointer", true,
       [&] {
         void *copy = nullptr;
         list.GetData(1, copy);
         VRX_NoteListData *old = list.GetRowData(1);
         list.SetData(1, Copy(EventAt(6)));
         delete static_cast<VRX_NoteListData **>(copy);
         delete old;
       }},
      {"both rows of an entry deleted by the cache", true,
       [&] {
         ASSERT_EQ(list.RowsOf(InstanceOf(twice)).size(), 2u);
         list.UpdateEntry(twice, 0x40000, 0);
       }},
      {"rows exchanged below the list", false, [&] { list.SwapItems(0, list.CountItems() - 1); }},
      {"a row inserted below the list", false, [&] { list.DoInsert(1, VRX_String("below"), Copy(events[0])); }},
      {"a row deleted below the list", false,
       [&] {
         void *copy = nullptr;
         list.GetData(2, copy);
         VRX_NoteListData *old = list.GetRowData(2);
         list.DoDelete(2);
         delete static_cast<VRX_NoteListData **>(copy);
         delete old;
       }},
      {"every row deleted", true, [&] { list.DeleteAll(); }},
      {"filled again", true, [&] { list.FillFromFrame(); }},
  };
  for (const Step &step : steps) {
    step.make();
    if (step.byTheList) {
      EXPECT_TRUE(IndexInStep(list)) << step.what;
    }
    EXPECT_EQ(RowFaults(list, all), "") << step.what << ": " << list.Texts();
    EXPECT_TRUE(IndexInStep(list)) << step.what << " (after the search)";
  }
  EXPECT_EQ(list.CountItems(), 6u) << list.Texts();
}

}  // namespace

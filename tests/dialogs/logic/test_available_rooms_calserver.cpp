/* The rooms free at a meeting's dates against the stand-in server: a room
** booked at the time left out, one booked only by this meeting kept, the
** selected rooms returned. */
#include "entry_server.h"

#include "VRX_AvailableRoomsDialog.h"
#include <algorithm>

#include "fake_models.h"

namespace available_rooms_calserver_tests {

using namespace entrytest;

namespace {

const U32 kMon = Day(6, 3, 2023);

class FakeRooms : public VRX_AvailableRoomsDialog {
public:
  using VRX_AvailableRoomsDialog::VRX_AvailableRoomsDialog;
  int HandleError(EError e) override { errors.push_back(e); return 0; }
  VRX_TListBox<OVIAPI_xItemId> *GetFoundTable() override { return &table; }
  void OnHelp() override {}
  void GetPageData() override {}
  void SetPageData() override {}
  void UpdateTheOKButton() override {}
  std::vector<U32> Listed()
  {
    std::vector<U32> out;
    OVIAPI_xItemId id{};
    for (unsigned short r = 0; r < table.CountItems(); r++) {
      table.GetData(r, id);
      out.push_back(id.ItemId);
    }
    return out;
  }
  FakeList<OVIAPI_xItemId> table;
  std::vector<EError> errors;
};

struct Dates {
  HLIST list = nullptr;
  Dates(OVIAPI_xInstanceId id, U32 localStart, U32 minutes)
  {
    MV_ListCreate(&list, sizeof(OVIAPI_xInstanceId), 2 * sizeof(U32), 0, nullptr, nullptr);
    U32 span[2] = {LocalToUTC(localStart), minutes};
    MV_ListAddLast(list, &id, span);
  }
  ~Dates() { MV_ListDestroy(&list); }
};

}  // namespace

TEST(AvailableRooms, ARoomBookedAtTheTimeIsLeftOut)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId budget = s.NewEntry("Budget", kMon + 600, 60, {kAlice, kRoom1});
  struct Case {
    const char *name;
    OVIAPI_xInstanceId id;
    U32 start, minutes;
    std::vector<U32> rooms;
  } cases[] = {
      {"overlapping", OVIAPI_xInstanceId{}, kMon + 630, 30, {401}},
      {"right after", OVIAPI_xInstanceId{}, kMon + 660, 30, {400, 401}},
      {"this meeting's own date", budget, kMon + 600, 60, {400, 401}},
  };
  for (const Case &c : cases) {
    Dates dates(c.id, c.start, c.minutes);
    FakeRooms d(*s.db);
    d.SetInput(dates.list);
    EXPECT_EQ(d.OnInitDialog(), 1) << c.name;
    std::vector<U32> listed = d.Listed();
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, c.rooms) << c.name;
  }
}

TEST(AvailableRooms, TheSelectedRoomsAreReturned)
{
  EntryServer s;
  NEED_SERVER(s);
  Dates dates(OVIAPI_xInstanceId{}, kMon + 600, 60);
  FakeRooms d(*s.db);
  d.SetInput(dates.list);
  ASSERT_EQ(d.OnInitDialog(), 1);
  ASSERT_EQ(d.table.CountItems(), 2);
  EXPECT_EQ(d.table.GetSelected(0), 1);
  d.table.SetSelected(1, 1);
  HLIST result = nullptr;
  d.GetOutput(result);
  ASSERT_NE(result, nullptr);
  U32 count = 0;
  MV_ListGetElemNum(result, &count);
  EXPECT_EQ(count, 2u);
  MV_ListDestroy(&result);
}

}  // namespace available_rooms_calserver_tests

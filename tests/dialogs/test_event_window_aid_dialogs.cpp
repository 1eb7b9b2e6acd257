/* The event window's aid dialogs as the running program installs them:
** the free rooms and the conflicts found reached through the window's
** interface, under Xvfb against the stand-in server. */
#include <gtest/gtest.h>

#include "dialogs/logic/entry_server.h"

#include "CEventWindowAidDialogs.h"
#include "VRX_GenPrefs.h"
#include "entry_dialog_env.h"

namespace event_window_aid_dialogs_tests {

using namespace entrygui;
using namespace entrytest;

namespace {

const U32 kMon = Day(6, 3, 2023);

/* Installed for the test, the default after. */
struct Installed {
  CEventWindowAidDialogs dialogs;
  Installed() { VRX_SetEventWindowDialogs(&dialogs); }
  ~Installed() { VRX_SetEventWindowDialogs(nullptr); }
};

HLIST InstanceList(U32 dataSize)
{
  HLIST list = nullptr;
  MV_ListCreate(&list, sizeof(OVIAPI_xInstanceId), dataSize, 0, (IDCMPPROCPTR)&EvInstIdxCmp, nullptr);
  return list;
}

}  // namespace

TEST(EventWindowAidDialogs, TheFreeRoomsComeBackAsAnItemList)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_Database::sDB = s.db.get();
  Installed installed;
  s.NewEntry("Budget", kMon + 600, 60, {kAlice, kRoom1});
  HLIST dates = InstanceList(2 * sizeof(U32));
  OVIAPI_xInstanceId id = {{0, 0}, 32000};
  U32 span[2] = {LocalToUTC(kMon + 600), 60};
  MV_ListAddLast(dates, &id, span);
  WhenShown(AppShell(), "CAvailableRoomsDialog", [&](Widget shell) { Click(Child(shell, "*btn_ok")); });
  HLIST rooms = nullptr;
  EXPECT_NE(VRX_GetEventWindowDialogs().SuggestRooms(dates, &rooms), 0);
  ASSERT_NE(rooms, nullptr);
  OVIAPI_xItemId room;
  ASSERT_EQ(MV_ListGetFirst(rooms, &room, nullptr), MV_OK);
  EXPECT_EQ(room.ItemId, kRoom2.ItemId) << "the booked room left out";
  MV_ListDestroy(&rooms);
  MV_ListDestroy(&dates);
}

TEST(EventWindowAidDialogs, TheConflictsFoundLeaveTheDatesInConflict)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  VRX_Database::sDB = s.db.get();
  Installed installed;
  s.NewEntry("Budget", kMon + 1440 + 600, 60, {kBob});
  HLIST rows = InstanceList(sizeof(U16)), attendees = InstanceList(sizeof(HLIST)), starts = InstanceList(4),
        durations = InstanceList(4);
  for (U16 r = 0; r < 2; r++) {
    OVIAPI_xInstanceId id = {{0, 0}, (U16)(32000 + r)};
    HLIST items = nullptr;
    ItemListCreate(&items);
    OVIAPI_Item none;
    memset(&none, 0, sizeof none);
    MV_ListAddLast(items, &kBob, &none);
    U32 start = LocalToUTC(kMon + r * 1440 + 600), minutes = 60;
    MV_ListAddLast(rows, &id, &r);
    MV_ListAddLast(attendees, &id, &items);
    MV_ListAddLast(starts, &id, &start);
    MV_ListAddLast(durations, &id, &minutes);
  }
  WhenShown(AppShell(), "CCheckConflictsDialog", [&](Widget shell) { Click(Child(shell, "*btn_ok")); });
  EXPECT_NE(VRX_GetEventWindowDialogs().CheckConflicts(rows, attendees, starts, durations), 0);
  OVIAPI_xInstanceId id;
  U16 row = 99;
  U32 left = 0;
  MV_ListGetElemNum(rows, &left);
  EXPECT_EQ(left, 1u);
  MV_ListGetFirst(rows, &id, &row);
  EXPECT_EQ(row, 1) << "the Tuesday";
  HLIST items = nullptr;
  for (ERRCODE rc = MV_ListGetFirst(attendees, &id, &items); rc == MV_OK; rc = MV_ListGetNext(attendees, &id, &items))
    MV_ListDestroy(&items);
  for (HLIST *l : {&rows, &attendees, &starts, &durations}) MV_ListDestroy(l);
}

}  // namespace event_window_aid_dialogs_tests

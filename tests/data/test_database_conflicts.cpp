/* Booking conflicts of a move or a copy on a real local store: the window
** that counts, entries that book no time, the entry itself, resources while
** the server forbids their conflicts, and the conflict dialog's answer. */
#include "dbtest.h"

#include "VRX_SharedData.h"
#include "apievent.h"
#include "lststore.h"
#include "ovicmp.h"

namespace database_conflicts_tests {

namespace {

const U32 kT = 4000000;   // a minute in UTC

/* Signed in with a colleague and a room; the conflict dialog answers as
** told and counts its calls. */
class ConflictDatabase : public TestDatabase {
public:
  using TestDatabase::TestDatabase;
  int DisplayConflictDialog(OVIAPI_xInstanceId *, HLIST *items, U32, U32) override
  {
    dialogs++;
    U32 n = 0;
    if (items && *items) MV_ListGetElemNum(*items, &n);
    dialogItems = n;
    return dialogAnswer;
  }
  void ForbidResourceConflicts() { mResourceConflicts = 0; }
  int dialogs = 0;
  U32 dialogItems = 0;
  int dialogAnswer = 1;
};

struct Agenda {
  Store store;
  CMotifProfile profile{store.profilePath.c_str()};
  ConflictDatabase db{&profile, store.data, store.index};
  OVIAPI_xItemId colleague = {301, 12}, room = {310, 12};
  Agenda()
  {
    db.HostConnectLocal(store.data.c_str(), store.index.c_str());
    VRX_String node("12");
    db.ConnectToNode(node);
    db.Login(store.owner, "Secret");
    BuildZones();
    AddItem(colleague, OVIAPI_ITEMTYPE_PERSON, "Dahl", "");
    AddItem(room, OVIAPI_ITEMTYPE_RESOURCE, "", "Boardroom");
  }
  ~Agenda()
  {
    try {
      db.HostDisconnect();
    } catch (...) {
    }
  }
  /* Off-line parameter and time-zone files: the node's default zone UCT. */
  void BuildZones()
  {
    std::string params = store.dir.File("OfflineParameters");
    std::string zones = store.dir.File("OfflineTimeZones");
    std::ofstream(params) << "[TIMEZONE]\ndefault = UCT\n";
    std::ofstream(zones) << "[UCT]\nindex = 0\nname = Universal\n"
                            "begin1 = 0 3 1 4 1991-2037 0 UCT 0\nend1 = 0 1 25 10 1991-2037 0 UCT 0\n";
    db.InstallLocalProfiles(new CMotifTextProfile(params.c_str()), new CMotifTextProfile(zones.c_str()));
    db.BuildTimeZones();
  }
  void AddItem(OVIAPI_xItemId id, U16 type, const char *sur, const char *resource)
  {
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = id;
    it.Type = type;
    strcpy(it.X400_Name.SurName, sur);
    strcpy(it.ResourceName, resource);
    if (LST_ItemAddOrUpdate(db.GetSession(), 2, &it) != 0) abort();
  }
  /* The first instance of a new event at minute start for duration. */
  OVIAPI_xInstanceId NewEvent(const char *title, U32 start, U32 duration, std::vector<OVIAPI_xItemId> who,
                              U16 eventClass = 0)
  {
    OVIAPI_Event e;
    db.EventSetNull(&e);
    strcpy(e.EventTitle, title);
    e.ClassId = eventClass;
    HLIST atts = nullptr, times = nullptr;
    ItemListCreate(&atts);
    for (auto &w : who) MV_ListAddLast(atts, &w, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_TimeAndMisc tm = {start, duration, 0};
    MV_ListAddLast(times, &tm, nullptr);
    OVIAPI_xEvendId id = {};
    db.EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr);
    MV_ListDestroy(&atts);
    MV_ListDestroy(&times);
    return OVIAPI_xInstanceId{id, 1};
  }
};

}  // namespace

TEST(DataDatabaseConflicts, MovingAMeetingAsksOnlyWhenItsAttendeesAreBooked)
{
  Agenda s;
  s.NewEvent("Review", kT, 60, {s.store.owner});
  OVIAPI_xInstanceId lunch = s.NewEvent("Lunch", kT + 120, 60, {s.store.owner, s.colleague});

  struct Case {
    const char *name;
    U32 start, duration;
    int dialog;
  } cases[] = {
      {"overlapping the review", kT + 30, 60, 1},
      {"starting as the review ends", kT + 60, 60, 0},
      {"ending as the review starts", kT - 60, 60, 0},
      {"where only the meeting itself is", kT + 120, 60, 0},
      {"a meeting of no minutes inside the review", kT + 58, 0, 1},
      {"a meeting of one minute at the review's end", kT + 60, 1, 0},
      {"a meeting of no minutes on the review's last minute", kT + 59, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    s.db.dialogs = 0;
    for (int answer : {1, 0}) {
      s.db.dialogAnswer = answer;
      int ok = s.db.MoveOK(&lunch, c.start, c.duration, 0);
      EXPECT_EQ(c.dialog ? answer : 1, ok != 0);
    }
    EXPECT_EQ(c.dialog ? 2 : 0, s.db.dialogs);
    EXPECT_TRUE(s.db.warned.empty());
  }
  s.db.dialogs = 0;
  s.db.MoveOK(&lunch, kT, 60, 0);
  EXPECT_EQ(2u, s.db.dialogItems) << "the dialog gets the meeting's attendees";
}

TEST(DataDatabaseConflicts, DayNotesAndHolidaysBookNoTime)
{
  Agenda s;
  s.NewEvent("Holiday", kT, 60, {s.store.owner}, 4);
  OVIAPI_xInstanceId lunch = s.NewEvent("Lunch", kT + 120, 60, {s.store.owner});
  EXPECT_EQ(1, s.db.MoveOK(&lunch, kT, 60, 0));
  EXPECT_EQ(0, s.db.dialogs);
}

TEST(DataDatabaseConflicts, EntriesTheUserMayNotSeeAreNoConflict)
{
  Agenda s;
  // The colleague's own entry, written straight into the store.
  OVIAPI_xInstanceId dentist = s.NewEvent("Dentist", kT, 60, {s.colleague});
  OVIAPI_Event e;
  OVIAPI_EventInstance in;
  s.db.EvInstGetById(&dentist, &e, &in, nullptr);
  e.xOwner = s.colleague;
  ASSERT_EQ(0u, LST_EventAddOrUpdate(s.db.GetSession(), 1, &e));
  OVIAPI_xInstanceId lunch = s.NewEvent("Lunch", kT + 120, 60, {s.store.owner, s.colleague});
  EXPECT_EQ(1, s.db.MoveOK(&lunch, kT, 60, 0)) << "no viewing rights from the colleague";
  EXPECT_EQ(0, s.db.dialogs);

  // Once he lets the user read his normal entries, it is a conflict.
  OVIAPI_ItemSecurity rec;
  memset(&rec, 0, sizeof rec);
  rec.Key.xGrantor = s.colleague;
  rec.Key.xGrantee = s.store.owner;
  rec.Key.Type = 1;
  rec.Field1 = 0x3;
  ASSERT_EQ(0u, LST_SecurityAddOrUpdate(s.db.GetSession(), 0, &rec));
  s.db.GetSharedData()->FlushSecurityCache();
  s.db.dialogAnswer = 0;
  EXPECT_EQ(0, s.db.MoveOK(&lunch, kT, 60, 0));
  EXPECT_EQ(1, s.db.dialogs);
}

TEST(DataDatabaseConflicts, ResourcesWhileTheServerForbidsTheirConflicts)
{
  Agenda s;
  s.NewEvent("Review", kT, 60, {s.store.owner, s.room});
  OVIAPI_xInstanceId other = s.NewEvent("Planning", kT + 120, 60, {s.colleague, s.room});

  HLIST items = nullptr;
  ASSERT_EQ(0u, ItemListCreate(&items));
  MV_ListAddLast(items, &s.colleague, nullptr);
  MV_ListAddLast(items, &s.room, nullptr);
  EXPECT_EQ(1, s.db.CheckResourceConflicts(&other, items, kT, 60));
  EXPECT_EQ(0, s.db.CheckResourceConflicts(&other, items, kT + 60, 60));
  EXPECT_EQ(0, s.db.CheckResourceConflicts(&other, items, kT + 120, 60)) << "the entry itself";
  MV_ListDestroy(&items);

  // Allowed: the dialog decides.
  s.db.dialogAnswer = 1;
  EXPECT_EQ(1, s.db.MoveOK(&other, kT, 60, 0));
  EXPECT_EQ(1, s.db.dialogs);
  EXPECT_TRUE(s.db.warned.empty());

  // Forbidden: refused with the warning for a move or a copy, no dialog.
  s.db.ForbidResourceConflicts();
  s.db.dialogs = 0;
  EXPECT_EQ(0, s.db.MoveOK(&other, kT, 60, 0));
  EXPECT_EQ(0, s.db.MoveOK(&other, kT, 60, 1));
  EXPECT_EQ((std::vector<U16>{22418, 22829}), s.db.warned);
  EXPECT_EQ(0, s.db.dialogs);
  EXPECT_EQ(1, s.db.MoveOK(&other, kT + 60, 60, 0)) << "free room, free people";
}

}  // namespace database_conflicts_tests

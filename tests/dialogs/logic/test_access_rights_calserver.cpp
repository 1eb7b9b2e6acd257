/* The rights book against the stand-in server: what the user grants in it
** changes what another signed-in user may read, do as a designate and
** invite; grantees added by name and by group. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "dialogs/logic/accr_env.h"
#include "dialogs/logic/seeded_node.h"

#include "VRX_InviteeFilter.h"
#include "VRX_SharedData.h"
#include "apievent.h"
#include "apirights.h"
#include "name_ctrl_fake.h"

namespace access_rights_calserver_tests {

using namespace accrtest;

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user demo]\nitem = 300\npassword = demo\nsurname = Demo\ngiven = Dora\n"
    "[user alice]\nitem = 301\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "[user bob]\nitem = 302\npassword = bob\nsurname = Builder\ngiven = Bob\n"
    "[user carol]\nitem = 303\npassword = carol\nsurname = King\ngiven = Carol\n"
    "[user aaron]\nitem = 304\npassword = aaron\nsurname = Abbot\ngiven = Aaron\n"
    "[resource room]\nitem = 400\nname = Room 1\ncapacity = 8\n"
    "[group team]\nowner = demo\nkind = private\nmembers = demo room carol bob aaron\n";
const OVIAPI_xItemId kDemo = {300, 12}, kAlice = {301, 12};
const U32 kDay = 12000u * 1440u;   // a UTC day start in 2023
const int kPermTimeOnly = 1;       // the agenda shows the times as busy, no title

struct Server : SeededNode {
  CountingHooks alerts;
  Server() : SeededNode(kSeed, true) { VRX_SetAppHooks(&alerts); }
  ~Server() { VRX_SetAppHooks(nullptr); }
  /* An entry of the signed-in user at 09:00 of the day. */
  void NewEntry(const char *title)
  {
    OVIAPI_Event e;
    db->EventSetNull(&e);
    strcpy(e.EventTitle, title);
    HLIST atts = nullptr, times = nullptr;
    ItemListCreate(&atts);
    OVIAPI_xItemId me = db->GetCurrentItemId();
    MV_ListAddLast(atts, &me, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_TimeAndMisc tm = {kDay + 540, 30, 0};
    MV_ListAddLast(times, &tm, nullptr);
    OVIAPI_xEvendId id = {};
    try {
      db->EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr);
    } catch (int) {
      MV_ListDestroy(&atts);
      MV_ListDestroy(&times);
      throw;
    }
    MV_ListDestroy(&atts);
    MV_ListDestroy(&times);
  }
  /* The permission on each of demo's entries of the day as the signed-in
  ** user sees them, and their start times. */
  std::vector<std::pair<int, U32>> DemosEntries()
  {
    VRX_SharedData &cache = *db->GetSharedData();
    HLIST result = nullptr;
    std::vector<std::pair<int, U32>> out;
    if (cache.DownloadOwnedEvents(&kDemo, kDay, kDay + 1439, 0, 0, &result) != 0) return out;
    OVIAPI_xEvInstAttId id;
    VRX_Event *ev = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(result, &id, &ev); rc == 0; rc = MV_ListGetNext(result, &id, &ev)) {
      OVIAPI_Event record;
      OVIAPI_EventInstance instance;
      ev->Get(&record, &instance, nullptr);
      out.push_back({ev->GetPermissions(cache, db->GetCurrentItemId(), kDemo, 0), instance.StartTime});
    }
    if (result) MV_ListDestroy(&result);
    cache.RefreshViews(nullptr, 0);
    return out;
  }
};

/* The dialog's logic over fake controls on the real server, with its pages. */
struct Dialog {
  Book book;
  nametest::FieldNameCtrl name;
  Desig desig;
  View view;
  Sched sched;
  explicit Dialog(VRX_Database &db) : book(db, false), name(db), desig(db), view(db), sched(db)
  {
    book.name = &name;
    book.InitDialog();
    desig.InitPage(&book);
    view.InitPage(&book);
    sched.InitPage(&book);
  }
  /* Types the name into the name control and resolves it; the list's
  ** selection tells the book, as the list box does. */
  void AddByName(const char *typed)
  {
    name.field = typed;
    name.InvalidateUserName();
    book.OnNameCtrl();
    book.OnItemSelect();
  }
};

TEST(AccessRightsCalServer, ViewingTimesOnlyThenWithdrawn)
{
  Server s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  s.NewEntry("Budget talk");
  {
    Dialog d(*s.db);
    d.book.page = &d.view;
    d.AddByName("liddell");
    ASSERT_EQ(d.book.list.Texts(), (std::vector<std::string>{"Default: Any unlisted person", "Alice Liddell"}));
    EXPECT_TRUE(d.book.GetCurrentGrantee() == kAlice);
    // Alice follows the defaults (nothing) until Use Defaults is cleared.
    EXPECT_EQ(d.view.GetUseDefaultsFlag(), 1);
    d.view.useDefaults = 0;
    d.view.OnDefaultRights();
    d.view.row[0] = VRX_AccR_ViewPage::eTimesOnly;
    d.view.OnNormalEntries();
    d.book.OnOk();
  }
  OVIAPI_ItemSecurity record;
  ASSERT_TRUE(s.db->SecurityGet(0, &kDemo, &kAlice, 1, record));
  EXPECT_EQ(record.Field1, 0x1u);
  const OVIAPI_xItemId nobody = {0, 0};
  EXPECT_FALSE(s.db->SecurityGet(0, &kDemo, &nobody, 1, record));   // no default written

  // Alice reads the entry's times, not its title.
  s.SignIn(301, "wonder");
  EXPECT_EQ(s.DemosEntries(), (std::vector<std::pair<int, U32>>{{kPermTimeOnly, kDay + 540}}));

  // Demo withdraws it; the dialog lists Alice with her record.
  s.SignIn(300, "demo");
  {
    Dialog d(*s.db);
    d.book.page = &d.view;
    ASSERT_EQ(d.book.list.Texts(), (std::vector<std::string>{"Default: Any unlisted person", "Alice Liddell"}));
    d.book.list.SelectOnly({1});
    d.book.OnItemSelect();
    EXPECT_EQ(d.view.GetMask(), 0x1u);
    EXPECT_EQ(d.view.GetUseDefaultsFlag(), 0);
    d.book.OnDelete();
    d.book.OnOk();
  }
  EXPECT_FALSE(s.db->SecurityGet(0, &kDemo, &kAlice, 1, record));
  s.SignIn(301, "wonder");
  // Nothing of it reaches her any more.
  EXPECT_TRUE(s.DemosEntries().empty());
  EXPECT_EQ(s.alerts.errors, 0);
}

TEST(AccessRightsCalServer, DesignateRightsDecideWhatAliceMayWrite)
{
  Server s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  {
    Dialog d(*s.db);
    d.book.page = &d.desig;
    d.AddByName("liddell");
    d.desig.useDefaults = 0;
    d.desig.OnDefaultRights();
    EXPECT_EQ(d.desig.GetMask(), 0x3FFFFCu);   // starts as the default: No Rights
    d.desig.OnFullRights();
    d.book.OnOk();
  }
  OVIAPI_ItemSecurity record;
  ASSERT_TRUE(s.db->SecurityGet(0, &kDemo, &kAlice, 2, record));
  EXPECT_EQ(record.Field1, 0x2u);

  s.SignIn(301, "wonder");
  BaseAccess *ba = s.db->GetSession();
  ASSERT_EQ(WorkAsDesignate(ba, 0, &kDemo), 0u);
  s.NewEntry("Written by Alice");   // in demo's agenda, as her designate
  ASSERT_EQ(WorkAsDesignateCancel(ba), 0u);

  s.SignIn(300, "demo");
  {
    Dialog d(*s.db);
    d.book.page = &d.desig;
    d.book.list.SelectOnly({1});
    d.book.OnItemSelect();
    EXPECT_EQ(d.desig.GetMask(), 0x2u);
    d.desig.OnNoRights();
    d.book.OnOk();
  }
  // No Rights: still a designate record, but no entry may be written.
  s.SignIn(301, "wonder");
  ASSERT_EQ(WorkAsDesignate(s.db->GetSession(), 0, &kDemo), 0u);
  const Failure refused = Catch([&] { s.NewEntry("Refused"); });
  EXPECT_EQ(refused.thrown, 1003);
  EXPECT_EQ(refused.code, (unsigned long)OVI_E_NOTALLOWED);
  WorkAsDesignateCancel(s.db->GetSession());

  // Alice deleted from the list: her record goes, and designate work with it.
  s.SignIn(300, "demo");
  {
    Dialog d(*s.db);
    d.book.list.SelectOnly({1});
    d.book.OnItemSelect();
    d.book.OnDelete();
    d.book.OnOk();
  }
  EXPECT_FALSE(s.db->SecurityGet(0, &kDemo, &kAlice, 2, record));
  s.SignIn(301, "wonder");
  EXPECT_EQ(WorkAsDesignate(s.db->GetSession(), 0, &kDemo), (ERRCODE)OVI_E_NOTALLOWED);
  EXPECT_EQ(s.alerts.errors, 0);
}

TEST(AccessRightsCalServer, SchedulingRightsDecideWhetherAliceMayInvite)
{
  Server s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  {
    Dialog d(*s.db);
    d.book.page = &d.sched;
    d.AddByName("liddell");
    d.sched.useDefaults = 0;
    d.sched.OnDefaultRights();
    d.sched.canInvite = 0;
    d.sched.OnCanInvite();
    d.book.OnOk();
  }
  s.SignIn(301, "wonder");
  VRX_XItemSet invitees, refused;
  invitees.Add(kDemo);
  EXPECT_TRUE(VRX_UnableToInviteDialog::FilterDisallowedInvitees(*s.db, invitees, refused, kAlice));
  EXPECT_TRUE(refused.Contains(kDemo));

  s.SignIn(300, "demo");
  {
    Dialog d(*s.db);
    d.book.page = &d.sched;
    d.book.list.SelectOnly({1});
    d.book.OnItemSelect();
    d.sched.canInvite = 1;
    d.sched.OnCanInvite();
    d.book.OnOk();
  }
  s.SignIn(301, "wonder");
  VRX_XItemSet again, none;
  again.Add(kDemo);
  VRX_UnableToInviteDialog::FilterDisallowedInvitees(*s.db, again, none, kAlice);
  EXPECT_FALSE(none.Contains(kDemo));
  EXPECT_TRUE(again.Contains(kDemo));
  EXPECT_EQ(s.alerts.errors, 0);
}

TEST(AccessRightsCalServer, GranteesByNameAndByGroup)
{
  Server s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  Dialog d(*s.db);
  // One's own name adds nothing and selects the first grantee, else the default.
  d.AddByName("demo");
  EXPECT_EQ(d.book.list.Texts(), (std::vector<std::string>{"Default: Any unlisted person"}));
  EXPECT_EQ(d.book.list.Selected(), (std::vector<unsigned short>{0}));
  d.AddByName("liddell");
  d.AddByName("liddell");   // already listed
  EXPECT_EQ(d.book.list.Texts(), (std::vector<std::string>{"Default: Any unlisted person", "Alice Liddell"}));
  // A group adds each member once, never the user or a resource, and
  // selects the first member added, wherever the later ones sorted.
  d.AddByName("grp:team");
  EXPECT_EQ(d.book.list.Texts(), (std::vector<std::string>{"Default: Any unlisted person", "Aaron Abbot",
                                                             "Alice Liddell", "Bob Builder", "Carol King"}));
  EXPECT_EQ(d.book.list.Selected(), (std::vector<unsigned short>{1}));   // the first member added
  d.book.OnItemSelect();
  EXPECT_TRUE(d.book.GetCurrentGrantee() == (OVIAPI_xItemId{304, 12}));
  EXPECT_EQ(d.name.field, "");   // the name control is cleared
  // OK without touching a page writes no record for anybody.
  d.book.OnOk();
  OVIAPI_ItemSecurity record;
  for (U32 type : {1u, 2u, 3u, 6u})
    for (U16 who : {301, 302, 303, 304}) {
      OVIAPI_xItemId id = {who, 12};
      EXPECT_FALSE(s.db->SecurityGet(0, &kDemo, &id, type, record)) << type << " " << who;
    }
  EXPECT_EQ(s.alerts.errors, 0);
}

}  // namespace

}  // namespace access_rights_calserver_tests

/* Edits made in a time grid written to a local store and to the stand-in
** calendar server: a new meeting, a retitle, a move and a delete reach the
** store, the grid follows through the cache's notice, attendees are
** offered mail after a change and before a delete (posted once it is done),
** and booked resources conflict. */
#include "agenda_backends.h"

namespace {

class Uploads : public ::testing::TestWithParam<const char *> {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    VRX_DataView::InstallDataNotifier();
    DefaultAgendaPrefs();
    if (std::string(GetParam()) == "local")
      backend.reset(new LocalBackend);
    else
      backend.reset(new ServerBackend);
    if (!backend->Up())
      GTEST_SKIP() << "no stand-in server on this host";
  }
  void TearDown() override
  {
    frames.clear();
    backend.reset();
    VRX_SetAgendaServices(nullptr);
    VRX_SetDataNotifier(nullptr);
    VRX_SetPrefsNotifier(nullptr);
    VRX_SetAppHooks(nullptr);
  }
  TestDatabase &Db() { return backend->Db(); }
  template <class F>
  F &Open(F *frame)
  {
    frames.emplace_back(frame);
    frame->Initialise();
    frame->view->RefreshAgendaView(0);   // spends the skip after Initialise
    return *frame;
  }
  DayFrame &Day() { return Open(new DayFrame(Db(), kMe, VRD_WORK_AS_SELF, VRD_VIEW_DAY, 1, DateOf(kDay))); }
  WeekFrame &Week() { return Open(new WeekFrame(Db(), kMe, VRD_WORK_AS_SELF, VRD_VIEW_WEEK, 7, DateOf(kDay))); }
  VRX_EventRect *Only(VRX_AgendaView &v, U16 column = 0)
  {
    VRX_ScheduleColumn *c = v.GetSchedColumn(column);
    return c && c->GetMasterList().size() == 1 ? c->GetMasterList()[0] : nullptr;
  }
  /* The stored event and its first instance. */
  bool Read(const OVIAPI_xEvendId &id, OVIAPI_Event &event, OVIAPI_EventInstance &instance)
  {
    VRX_XEvInstMap instances;
    VRX_XEvAttMap attendances;
    try {
      Db().LorR_EventGetById(id, &event, instances, attendances);
    } catch (int) {
      return false;
    }
    OVIAPI_xInstanceId first;
    return instances.GetFirst(first, instance);
  }
  OVIAPI_xEvendId NewMeeting(DayFrame &f, const char *title, U32 local, U32 duration,
                             std::vector<OVIAPI_xItemId> who = {kMe})
  {
    VRX_XItemMap map;
    OVIAPI_Item none;
    memset(&none, 0, sizeof none);
    for (auto &w : who)
      map.Add(w, none);
    OVIAPI_xEvendId id = {};
    f.view->UploadEventAdded(local, duration, title, map, id);
    return id;
  }

  AgendaAlerts alerts;
  std::unique_ptr<Backend> backend;
  std::vector<std::unique_ptr<VRX_AgendaFrame>> frames;
};

TEST_P(Uploads, NewRetitledMovedAndDeletedMeetingReachTheStore)
{
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  std::string longTitle(65, 'x');
  longTitle[63] = 'y';
  OVIAPI_xEvendId id = {};
  v.UploadSingleAttendEventAdded(kDay + 600, 45, longTitle.c_str(), kMe, id);
  OVIAPI_Event event;
  OVIAPI_EventInstance instance;
  ASSERT_TRUE(Read(id, event, instance));
  EXPECT_EQ(LocalToUTC(kDay + 600), instance.StartTime);
  EXPECT_EQ(45u, instance.Duration);
  const std::string stored = VRX_AgendaView::IsServerAtLeast253(Db()) ? instance.Title : event.EventTitle;
  EXPECT_EQ(longTitle.substr(0, 64), stored);
  VRX_EventRect *r = Only(v);
  ASSERT_NE(nullptr, r);
  EXPECT_EQ(longTitle.substr(0, 64), r->GetTitle().GetText());
  EXPECT_EQ(kDay + 600, r->GetStart());

  v.UploadEventTitleChanged(r->GetEvent(), "Renamed");
  ASSERT_TRUE(Read(id, event, instance));
  EXPECT_STREQ("Renamed", instance.Title[0] ? instance.Title : event.EventTitle);
  r = Only(v);
  ASSERT_NE(nullptr, r);
  EXPECT_STREQ("Renamed", r->GetTitle().GetText());

  v.UploadEventTimeChanged(r->GetEvent(), LocalToUTC(kDay + 780), 90);
  ASSERT_TRUE(Read(id, event, instance));
  EXPECT_EQ(LocalToUTC(kDay + 780), instance.StartTime);
  EXPECT_EQ(90u, instance.Duration);
  VRX_EventRect *moved = Only(v);
  EXPECT_EQ(r, moved);   // the same rectangle, moved
  EXPECT_EQ(kDay + 780, moved->GetStart());
  EXPECT_EQ(v.GetTransform().TimeToPixel(kDay + 780, 1), moved->GetBounds().GetTop());

  VRX_XEvInstSet set;
  OVIAPI_xInstanceId inst = {id, 1};
  set.Add(inst);
  v.UploadEventDeleted(moved, set);
  EXPECT_FALSE(Read(id, event, instance));
  EXPECT_EQ("", Titles(v.GetSchedColumn(0)));
  EXPECT_TRUE(v.mails.empty());   // the only attendee is the signed-in user
  EXPECT_EQ(0, alerts.errors);
}

TEST_P(Uploads, TitleGoesToTheEventRecordBeforeVersion253AndToInstanceOneFrom253)
{
  DayFrame &f = Day();
  struct {
    const char *version;
    bool inInstance;
  } cases[] = {{"A.02.52", false}, {"A.02.53", true}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.version);
    Db().SetServerVersion(c.version);
    OVIAPI_xEvendId id = NewMeeting(f, c.version, kDay + 540, 30);
    OVIAPI_Event event;
    OVIAPI_EventInstance instance;
    ASSERT_TRUE(Read(id, event, instance));
    EXPECT_STREQ(c.inInstance ? "" : c.version, event.EventTitle);
    EXPECT_STREQ(c.inInstance ? c.version : "", instance.Title);
    // A retitle writes where the title lives.
    VRX_EventRect *r = f.view->FindEventRect(nullptr);
    for (VRX_EventRect *x : f.view->GetSchedColumn(0)->GetMasterList())
      if (std::string(x->GetTitle().GetText()) == c.version)
        r = x;
    ASSERT_NE(nullptr, r);
    f.view->UploadEventTitleChanged(r->GetEvent(), "new");
    ASSERT_TRUE(Read(id, event, instance));
    EXPECT_STREQ(c.inInstance ? "" : "new", event.EventTitle);
    EXPECT_STREQ(c.inInstance ? "new" : "", instance.Title);
  }
}

TEST_P(Uploads, MovingOntoItsOwnTimeSendsNothing)
{
  DayFrame &f = Day();
  OVIAPI_xEvendId id = NewMeeting(f, "m", kDay + 540, 30);
  VRX_EventRect *r = Only(*f.view);
  ASSERT_NE(nullptr, r);
  VRX_Event *ev = r->GetEvent();
  ev->AddReferences(kRefDrag);
  Db().EventDelete(id);   // behind the cache's back: any write would now fail
  f.view->UploadEventTimeChanged(ev, ev->GetStartTime(), ev->GetDuration());
  EXPECT_EQ(0, alerts.errors);
  ev->DeleteReferences(kRefDrag);
}

TEST_P(Uploads, MailIsOfferedAfterAChangeAndBeforeADelete)
{
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  OVIAPI_xEvendId id = {};
  bool storedWhenAsked = false;
  std::string titleWhenAsked;
  v.onMail = [&] {
    OVIAPI_Event e;
    OVIAPI_EventInstance i;
    storedWhenAsked = Read(id, e, i);
    titleWhenAsked = i.Title[0] ? i.Title : e.EventTitle;
  };
  id = NewMeeting(f, "Review", kDay + 600, 60, {kMe, kMoss});
  VRX_EventRect *r = Only(v);
  ASSERT_NE(nullptr, r);
  v.UploadEventTitleChanged(r->GetEvent(), "Review moved");
  EXPECT_EQ("Review moved", titleWhenAsked);
  r = Only(v);
  v.UploadEventTimeChanged(r->GetEvent(), LocalToUTC(kDay + 660), 60);
  r = Only(v);
  VRX_XEvInstSet set;
  set.Add(OVIAPI_xInstanceId{id, 1});
  v.UploadEventDeleted(r, set);
  if (std::string(GetParam()) == "calserver") {
    ASSERT_TRUE(Db().mMailEnabled);
  }
  if (!Db().mMailEnabled) {
    EXPECT_TRUE(v.mails.empty());   // the store offers no mail
    return;
  }
  std::vector<std::string> want = {"event:0", VRX_AgendaView::IsServerAtLeast253(Db()) ? "instances1:4" : "event:3",
                                   "instances1:4", "instances1:1"};
  EXPECT_EQ(want, v.mails);
  EXPECT_TRUE(storedWhenAsked);   // the delete's message is made from the entry
}

TEST_P(Uploads, NoMailWithoutTheMailSetting)
{
  DayFrame &f = Day();
  Db().mMailEnabled = 0;
  NewMeeting(f, "Review", kDay + 600, 60, {kMe, kMoss});
  VRX_EventRect *r = Only(*f.view);
  ASSERT_NE(nullptr, r);
  f.view->UploadEventTitleChanged(r->GetEvent(), "quiet");
  EXPECT_TRUE(f.view->mails.empty());
  Db().mMailEnabled = 1;
  VRX_CalPrefs::Get()->MailOnModify = 0;
  f.view->UploadEventTitleChanged(Only(*f.view)->GetEvent(), "still quiet");
  EXPECT_TRUE(f.view->mails.empty());
}

/* Deletes fail as a refused write would. */
struct FailingDelete : VRX_AgendaServices {
  void DeleteInstSet(VRX_Database &, VRX_XEvInstSet &) override { VRX_Except::ThrowServiceError("test", 1, 78345); }
};

/* A delete's mail is written while the entry exists and reaches the server
** only once the delete has succeeded. */
TEST_P(Uploads, ADeletesMailIsPostedOnlyOnceTheDeleteSucceeded)
{
  if (std::string(GetParam()) != "calserver")
    GTEST_SKIP() << "the local store sends no mail";
  auto &server = static_cast<ServerBackend &>(*backend);
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  size_t postedWhenAsked = 0;
  v.onMail = [&] {
    HLIST to = nullptr;
    ItemListCreate(&to);
    OVIAPI_Item none;
    memset(&none, 0, sizeof none);
    MV_ListAddLast(to, &kMoss, &none);
    U32 result = 0;
    Db().MailMessagePost(to, "Review is cancelled", &result);
    MV_ListDestroy(&to);
    postedWhenAsked = server.server.MailFiles().size();
  };
  struct {
    const char *name;
    bool fails;
  } cases[] = {{"done", false}, {"refused", true}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    OVIAPI_xEvendId id = NewMeeting(f, "Review", kDay + 600, 60, {kMe, kMoss});
    v.mails.clear();
    const size_t before = server.server.MailFiles().size();
    FailingDelete failing;
    VRX_SetAgendaServices(c.fails ? &failing : nullptr);
    VRX_XEvInstSet set;
    set.Add(OVIAPI_xInstanceId{id, 1});
    const int thrown = Catch([&] { v.UploadEventDeleted(Only(v), set); }).thrown;
    VRX_SetAgendaServices(nullptr);
    EXPECT_EQ(std::vector<std::string>{"instances1:1"}, v.mails);
    EXPECT_EQ(before, postedWhenAsked);   // kept while the delete was still to run
    EXPECT_EQ(nullptr, Db().mMailHold);
    if (c.fails) {
      EXPECT_EQ(1003, thrown);
      EXPECT_EQ(before, server.server.MailFiles().size());   // nobody told
      EXPECT_EQ("Review", Titles(v.GetSchedColumn(0)));
    } else {
      EXPECT_EQ(0, thrown);
      EXPECT_EQ(before + 1, server.server.MailFiles().size());
      EXPECT_EQ("", Titles(v.GetSchedColumn(0)));
    }
  }
}

TEST_P(Uploads, ARepeatingEntryLosesOnlyTheChosenInstance)
{
  DayFrame &f = Day();
  // Two instances: today and tomorrow.
  OVIAPI_Event e;
  Db().EventSetNull(&e);
  strcpy(e.EventTitle, "weekly");
  HLIST atts = nullptr, times = nullptr;
  ItemListCreate(&atts);
  MV_ListAddLast(atts, &kMe, nullptr);
  TimePlaceListCreate(&times);
  for (U32 d = 0; d < 2; d++) {
    OVIAPI_TimePlace tp;
    memset(&tp, 0, sizeof tp);
    tp.StartTime = LocalToUTC(kDay + d * 1440 + 540);
    tp.Duration = 30;
    MV_ListAddLast(times, &tp, nullptr);
  }
  OVIAPI_xEvendId id = {};
  Db().EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr);
  MV_ListDestroy(&atts);
  MV_ListDestroy(&times);
  f.Download(1);
  VRX_EventRect *r = Only(*f.view);
  ASSERT_NE(nullptr, r);
  OVIAPI_xInstanceId inst;
  r->GetEvent()->Get(&inst);
  VRX_XEvInstSet set;
  set.Add(inst);
  f.view->UploadEventDeleted(r, set);
  VRX_XEvInstMap left;
  VRX_XEvAttMap attendances;
  OVIAPI_Event rec;
  Db().LorR_EventGetById(id, &rec, left, attendances);
  EXPECT_EQ(1u, left.GetSize());
  EXPECT_FALSE(left.Contains(inst));
  EXPECT_EQ("", Titles(f.view->GetSchedColumn(0)));
}

TEST_P(Uploads, BookedResourcesConflictUnlessTheyOnlyTouch)
{
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  OVIAPI_xEvendId booked = NewMeeting(f, "booked", kDay + 600, 60, {kMe, kRoom});
  Db().mResourceConflicts = 0;
  VRX_XItemMap want;
  OVIAPI_Item none;
  memset(&none, 0, sizeof none);
  want.Add(kMe, none);
  want.Add(kRoom, none);
  struct {
    const char *name;
    U32 start, duration;
    bool conflict;
  } cases[] = {{"after_touching", kDay + 660, 60, false},
               {"before_touching", kDay + 540, 60, false},
               {"overlapping", kDay + 630, 60, true},
               {"inside", kDay + 610, 10, true}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.conflict, v.CheckResourceConflicts(want, c.start, c.duration, nullptr));
  }
  // The booked meeting itself moved by half an hour conflicts with nothing.
  VRX_EventRect *r = nullptr;
  for (VRX_EventRect *x : v.GetSchedColumn(0)->GetMasterList())
    if (std::string(x->GetTitle().GetText()) == "booked")
      r = x;
  ASSERT_NE(nullptr, r);
  EXPECT_FALSE(v.CheckResourceConflicts(want, kDay + 630, 60, r->GetEvent()));
  // A person alone never conflicts here, and allowed conflicts are no conflicts.
  VRX_XItemMap person;
  person.Add(kMe, none);
  EXPECT_FALSE(v.CheckResourceConflicts(person, kDay + 630, 60, nullptr));
  Db().mResourceConflicts = 1;
  EXPECT_FALSE(v.CheckResourceConflicts(want, kDay + 630, 60, nullptr));
  (void)booked;
}

TEST_P(Uploads, DraggedOutEntriesAreTheGridsOwnUntilUploaded)
{
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  VRX_EventRect *drawn = v.CreateEventRect(0, 20, 23, "drawn");
  ASSERT_NE(nullptr, drawn);
  EXPECT_EQ(kDay + 600, drawn->GetStart());
  EXPECT_EQ(90u, drawn->GetDuration());
  EXPECT_TRUE(drawn->IsDirectlyEditable());
  EXPECT_FALSE(v.IsDirectlyEditable(drawn, v.GetSchedColumn(0)));   // no event yet
  v.DeleteEventRect(drawn);
  EXPECT_EQ("", Titles(v.GetSchedColumn(0)));
  OVIAPI_xEvendId id = {};
  v.UploadSingleAttendEventAdded(kDay + 600, 90, "drawn", kMe, id);
  VRX_EventRect *r = Only(v);
  ASSERT_NE(nullptr, r);
  EXPECT_TRUE(v.IsDirectlyEditable(r, v.GetSchedColumn(0)));
  struct EditorOpen : VRX_AgendaServices {
    bool IsEventEditorOpen(const OVIAPI_xEvendId &, const OVIAPI_xItemId &, const OVIAPI_xItemId &,
                           const OVIAPI_xItemId &) override
    {
      return true;
    }
  } open;
  VRX_SetAgendaServices(&open);
  EXPECT_FALSE(v.IsDirectlyEditable(r, v.GetSchedColumn(0)));   // its event window is open
}

TEST_P(Uploads, AMoveToTheNextDayTakesTheSameRectangleToItsColumn)
{
  WeekFrame &w = Week();
  TestWeekView &v = *w.view;
  VRX_XItemMap me;
  OVIAPI_Item none;
  memset(&none, 0, sizeof none);
  me.Add(kMe, none);
  OVIAPI_xEvendId id = {};
  v.UploadEventAdded(kDay + 540, 60, "m", me, id);   // Thursday, column 3
  VRX_EventRect *r = Only(v, 3);
  ASSERT_NE(nullptr, r);
  v.UploadEventTimeChanged(r->GetEvent(), LocalToUTC(kDay + 1440 + 600), 60);
  EXPECT_EQ("", Titles(v.GetSchedColumn(3)));
  EXPECT_EQ(r, Only(v, 4));
  EXPECT_EQ(kDay + 1440 + 600, r->GetStart());
}

INSTANTIATE_TEST_SUITE_P(Agenda, Uploads, ::testing::Values("local", "calserver"),
                         [](const ::testing::TestParamInfo<const char *> &i) { return std::string(i.param); });

}

namespace {

/* Working for Moss, who lets us write every kind of meeting but the ones
** the bits deny (0x100 normal, 0x400 confidential, 0x800 public). */
struct Denied {
  const char *name;
  U32 bits;
  U32 given, kept;
};
const Denied kDenied[] = {
    {"public_denied_gives_normal", 0x800, 3, 0},
    {"public_and_normal_denied_give_confidential", 0x900, 3, 1},
    {"an_allowed_level_stays", 0x800, 2, 2},
    {"all_denied_keeps_the_level", 0xf00, 3, 3},
};

class DesignateUploads : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    VRX_DataView::InstallDataNotifier();
    DefaultAgendaPrefs();
    if (!server.Up())
      GTEST_SKIP() << "no stand-in server on this host";
  }
  void TearDown() override
  {
    VRX_SetDataNotifier(nullptr);
    VRX_SetPrefsNotifier(nullptr);
    VRX_SetAppHooks(nullptr);
  }
  /* Moss grants us the designate right with the denying bits. */
  void Grant(U32 bits)
  {
    server.SignIn(kMoss, "moss");
    OVIAPI_ItemSecurity grant;
    memset(&grant, 0, sizeof grant);
    grant.Key.xGrantor = kMoss;
    grant.Key.xGrantee = kMe;
    grant.Key.Type = 2;
    grant.Field1 = bits;
    OVIAPI_ItemSecurity old;
    if (server.Db().SecurityGet(0, &kMoss, &kMe, 2, old))
      server.Db().SecurityUpdate(grant);
    else
      server.Db().SecurityCreate(grant);
    server.SignIn(kMe, "secret");
    server.Db().GetSharedData()->FlushSecurityCache();
  }
  AgendaAlerts alerts;
  ServerBackend server;
};

TEST_F(DesignateUploads, ANewMeetingGetsTheFirstLevelTheDesignateMayCreate)
{
  for (const Denied &c : kDenied) {
    SCOPED_TRACE(c.name);
    Grant(c.bits);
    DayFrame f(server.Db(), kMoss, VRD_WORK_AS_DESIGNATE, VRD_VIEW_DAY, 1, DateOf(kDay));
    TestDayView view(f);
    U32 level = c.given;
    Failure failure = Catch([&] {
      VRX_AutoContext context(view);
      view.FindValidSecurityType(level);
    });
    EXPECT_EQ(0, failure.thrown) << failure.module << " " << failure.label << " " << failure.code;
    EXPECT_EQ(c.kept, level);
  }
}

TEST_F(DesignateUploads, AMeetingMadeForMossIsStoredAtTheAllowedLevel)
{
  Grant(0x800);   // no public meetings
  VRX_DefaultEntryPrefs::Get()->InvitationSecurityLevel = VRX_DEFAULT_ENTRY_PREFS::eSecPublic;
  DayFrame f(server.Db(), kMoss, VRD_WORK_AS_DESIGNATE, VRD_VIEW_DAY, 1, DateOf(kDay));
  TestDayView view(f);
  OVIAPI_xEvendId id = {};
  Failure failure = Catch([&] { view.UploadSingleAttendEventAdded(kDay + 600, 30, "for Moss", kMoss, id); });
  ASSERT_EQ(0, failure.thrown) << failure.module << " " << failure.label << " " << failure.code;
  OVIAPI_Event event;
  VRX_XEvInstMap instances;
  VRX_XEvAttMap attendances;
  server.Db().LorR_EventGetById(id, &event, instances, attendances);
  EXPECT_EQ(0u, event.Security);   // normal, the first level allowed
  EXPECT_TRUE(event.xOwner == kMoss);
}

}

/* The in-tray against the stand-in server with two users: a meeting that
** Alice sends reaches Bob's new entries; his quick replies move it to the
** accepted and then the refused folder; Alice's sent-out folder shows it
** with Bob's reply. A selection across two users' folders answers for each
** node's own user, and so does deleting. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include "intray_fakes.h"
#include "intray_session.h"

#include "CAgendaObject.h"
#include "VRX_CalPrefs.h"
#include "VRX_Event.h"
#include "apirights.h"
#include "apisession.h"

namespace {

typedef std::vector<std::string> Texts;
enum { kNew = 0, kAccepted = 1, kSentOut = 2, kRefused = 3 };

/* One user's in-tray over the fake rows. */
struct Tray {
  PlainFrame frame;
  FakeIntray list{frame};
  Tray(VRX_Database &db, const OVIAPI_xItemId &me) : frame(db, me) { list.Initialise(); }
  VRX_IntrayEntries *Folder(int kind, int user = 0) { return list.Folder(list.User(user), kind); }
  VRX_IntrayEntries *Open(int kind, int user = 0)
  {
    VRX_IntrayEntries *f = Folder(kind, user);
    if (f && !f->IsExpanded()) f->Expand();
    return f;
  }
  Texts Titles(int kind, int user = 0) { return list.Titles(Folder(kind, user)); }
  /* The node of the user worked for as designate, second in the tray;
  ** when it is a designate's, expanded with its new entries listed. */
  VRX_IntrayUser *AddDesignateOf(VRX_Database &db, const OVIAPI_xItemId &user)
  {
    VRX_IntrayUser *node = list.AddIntrayUser(db, user);
    if (node->IsDesignate()) {
      node->Expand();
      Open(kNew, 1);
    }
    return node;
  }
  void Select(VRX_Folder *f) { list.rows.SelectTheFolder(1, f, 0); }
};

/* The attendee nodes' symbols of Alice's sent-out entry, by attendee name. */
std::vector<U32> ReplyOf(Tray &t, const char *name)
{
  VRX_IntrayEntries *sent = t.Open(kSentOut);
  VRX_Folder *entry = sent ? sent->GetFirstChild() : nullptr;
  if (!entry) return {};
  if (!entry->IsExpanded()) entry->Expand();
  for (VRX_Folder *a = entry->GetFirstChild(); a; a = a->GetNextSibling()) {
    VRX_String s;
    a->AsString(s);
    if (strstr(s.GetText(), name)) return Symbols(a);
  }
  return {};
}

TEST(IntrayCalserver, AMeetingTravelsToTheInviteeAndTheRepliesComeBack)
{
  IntraySession s;
  NEED_SERVER(s);
  s.Meeting("Budget review", s.start, {kAlice, kBob});

  s.SignIn(kBob, "builder");
  {
    Tray bob(*s.db, kBob);
    ASSERT_NE(nullptr, bob.list.User(0));
    EXPECT_TRUE(bob.list.User(0)->IsExpanded()) << "the user opens expanded";
    EXPECT_TRUE(bob.Folder(kNew)->IsExpanded()) << "with the new entries listed";
    EXPECT_EQ(Texts{"Budget review"}, bob.Titles(kNew));
    VRX_Folder *entry = bob.Folder(kNew)->GetFirstChild();
    EXPECT_EQ(5, entry->GetFolderId()) << "a meeting";
    VRX_String row;
    entry->AsString(row);
    EXPECT_NE(nullptr, strstr(row.GetText(), "\tLiddell")) << row.GetText() << ": the owner in the second column";
    EXPECT_EQ(CFT_MEETING, Symbols(entry).at(0));
    bob.Open(kAccepted);
    EXPECT_TRUE(bob.Titles(kAccepted).empty());

    bob.Select(entry);
    EXPECT_EQ(0u, bob.list.QuickReply(1, 1));
    EXPECT_TRUE(bob.Titles(kNew).empty()) << "accepted: it left the new entries";
    EXPECT_EQ(Texts{"Budget review"}, bob.Titles(kAccepted));
  }

  s.SignIn(kAlice, "wonder");
  {
    Tray alice(*s.db, kAlice);
    EXPECT_TRUE(alice.Titles(kNew).empty()) << "the owner's own meeting is no invitation";
    alice.Open(kSentOut);
    EXPECT_EQ(Texts{"Budget review"}, alice.Titles(kSentOut));
    EXPECT_EQ((std::vector<U32>{CFT_REPLY_ACCEPTED}), ReplyOf(alice, "Builder"));
  }

  s.SignIn(kBob, "builder");
  {
    Tray bob(*s.db, kBob);
    bob.Open(kAccepted);
    bob.Open(kRefused);
    ASSERT_EQ(Texts{"Budget review"}, bob.Titles(kAccepted));
    bob.Select(bob.Folder(kAccepted)->GetFirstChild());
    EXPECT_EQ(0u, bob.list.QuickReply(1, 0));
    EXPECT_TRUE(bob.Titles(kAccepted).empty());
    EXPECT_EQ(Texts{"Budget review"}, bob.Titles(kRefused));
  }

  s.SignIn(kAlice, "wonder");
  {
    Tray alice(*s.db, kAlice);
    EXPECT_EQ((std::vector<U32>{CFT_REPLY_DECLINED}), ReplyOf(alice, "Builder"));
  }
}

/* The node's holiday today, which every person of the node attends: the
** seed's days count from the Monday of the week in its first user's zone
** (alice's London, a day ahead of UTC in the first hour of a summer day). */
std::string HolidaySeed()
{
  const time_t now = time(nullptr);
  const char *old = getenv("TZ");
  const std::string saved = old ? old : "";
  setenv("TZ", "Europe/London", 1);
  tzset();
  struct tm london;
  localtime_r(&now, &london);
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
  const int dow = london.tm_wday;
  return std::string(kSeed) + "[holiday h]\nday = " + std::to_string(dow == 0 ? 7 : dow) + "\ntitle = Founders day\n";
}

TEST(IntrayCalserver, TheNodesHolidayIsAnAcceptedLeafWithoutOwner)
{
  static const std::string seed = HolidaySeed();
  IntraySession s(seed.c_str());
  NEED_SERVER(s);
  Tray alice(*s.db, kAlice);
  EXPECT_TRUE(alice.Titles(kNew).empty()) << "a holiday is no invitation";
  alice.Open(kAccepted);
  alice.Open(kSentOut);
  alice.Open(kRefused);
  ASSERT_EQ(Texts{"Founders day"}, alice.Titles(kAccepted));
  EXPECT_TRUE(alice.Titles(kSentOut).empty());
  EXPECT_TRUE(alice.Titles(kRefused).empty());
  VRX_Folder *holiday = alice.Folder(kAccepted)->GetFirstChild();
  EXPECT_EQ(2, holiday->GetFolderId());
  EXPECT_EQ(CFT_HOLIDAY, Symbols(holiday).at(0));
  VRX_String row;
  holiday->AsString(row);
  EXPECT_EQ(nullptr, strstr(row.GetText(), "Holidays")) << row.GetText() << ": no owner";
  EXPECT_FALSE(holiday->CanProcessCommand(FOLDER_CMD_EDIT));
  EXPECT_FALSE(holiday->CanProcessCommand(FOLDER_CMD_DELETE));
}

TEST(IntrayCalserver, FolderCommandsAnswerAnInvitationAndAnOwnerEntryOnlyInSentOut)
{
  IntraySession s;
  NEED_SERVER(s);
  s.Meeting("Alone", s.start, {kAlice});
  s.Meeting("Planning", s.start + 60, {kAlice, kBob});
  {
    Tray alice(*s.db, kAlice);
    alice.Open(kSentOut);
    EXPECT_EQ(Texts{"Planning"}, alice.Titles(kSentOut)) << "an entry whose only attendee is its owner is in no folder";
  }
  s.SignIn(kBob, "builder");
  Tray bob(*s.db, kBob);
  VRX_Folder *entry = bob.Folder(kNew)->GetFirstChild();
  ASSERT_NE(nullptr, entry);
  EXPECT_TRUE(entry->CanProcessCommand(FOLDER_CMD_ACCEPT));
  EXPECT_FALSE(entry->CanProcessCommand(FOLDER_CMD_EDIT)) << "an invitee does not change the meeting";
  EXPECT_TRUE(entry->CanProcessCommand(FOLDER_CMD_VIEW));
  bob.Open(kRefused);
  entry->ProcessCommand(FOLDER_CMD_DECLINE);
  EXPECT_TRUE(bob.Titles(kNew).empty());
  EXPECT_EQ(Texts{"Planning"}, bob.Titles(kRefused));
}

/* The grantor's right of that type (2: designate, 1: viewing) for the
** grantee, no rights yet. */
OVIAPI_ItemSecurity RightRecord(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U16 type)
{
  OVIAPI_ItemSecurity rec;
  memset(&rec, 0, sizeof rec);
  rec.Key.xGrantor = grantor;
  rec.Key.xGrantee = grantee;
  rec.Key.Type = type;
  return rec;
}

TEST(IntrayCalserver, QuickReplyAcrossTwoUsersAnswersForEachNodesOwnUser)
{
  IntraySession s;
  NEED_SERVER(s);
  const OVIAPI_xInstanceId forCarol = s.Meeting("Carol's meeting", s.start, {kAlice, kCarol});
  const OVIAPI_xInstanceId forBob = s.Meeting("Bob's meeting", s.start + 120, {kAlice, kBob});
  // Bob makes Carol his designate (and so does the meetings' owner: the
  // stand-in lets a designate write an attendance of an event only for
  // the event's owner).
  s.db->SecurityCreate(RightRecord(kAlice, kCarol, 2));
  s.SignIn(kBob, "builder");
  s.db->SecurityCreate(RightRecord(kBob, kCarol, 2));

  s.SignIn(kCarol, "singer");
  {
    Tray carol(*s.db, kCarol);
    ASSERT_TRUE(carol.AddDesignateOf(*s.db, kBob)->IsDesignate());
    ASSERT_EQ(Texts{"Carol's meeting"}, carol.Titles(kNew, 0));
    ASSERT_EQ(Texts{"Bob's meeting"}, carol.Titles(kNew, 1));
    carol.Select(carol.Folder(kNew, 0)->GetFirstChild());
    carol.Select(carol.Folder(kNew, 1)->GetFirstChild());
    EXPECT_EQ(0u, carol.list.QuickReply(1, 1));
    EXPECT_TRUE(carol.Titles(kNew, 0).empty());
    EXPECT_TRUE(carol.Titles(kNew, 1).empty());
  }
  s.SignIn(kAlice, "wonder");
  const OVIAPI_EventAttendance c = s.Attendance(forCarol, kCarol), b = s.Attendance(forBob, kBob);
  EXPECT_EQ(1, c.Confirmed);
  EXPECT_EQ(1, c.Attending);
  EXPECT_EQ(1, b.Confirmed) << "Bob's invitation answered for Bob, not for Carol";
  EXPECT_EQ(1, b.Attending);
}

/* The agenda views' selection of one event, its refusals counted. */
struct AgendaSelection : CAgendaObject {
  VRX_Event *event = nullptr;
  std::vector<std::string> told;
  VRX_Event *GetSelectedEvent() override { return event; }
  void TellReplyRefused(const VRX_String &text) override { told.push_back(text.GetText()); }
};

/* The answers of a designate: with full rights, and with the answer to
** normal entries withheld after the in-tray was filled. */
struct AnswerCase {
  const char *name;
  U32 rightsAtTheReply;   // Bob's designate right for his designate when it answers
  int answered, told;
};
const AnswerCase kAnswerCases[] = {{"full rights", 0, 1, 0}, {"answering normal entries withheld meanwhile", 0x20, 0, 1}};

/* Bob, from a session of his own, rewrites his designate right with the
** rights word. */
void RewriteBobsRight(IntraySession &s, OVIAPI_ItemSecurity &designate, U32 rights)
{
  BaseAccess *bob = nullptr;
  U16 node = 12;
  ASSERT_EQ(0u, SchedBaseOpenOnHost(&bob, OVI_MODE_KEEPLOG, &node, s.server.profilePath.c_str(), "MVSCHED", nullptr));
  designate.Field1 = rights;
  EXPECT_EQ(0u, SchedBaseOpenForItem(bob, &kBob, "builder", 0));
  EXPECT_EQ(0u, SecurityUpdate(bob, 0, &designate));
  SchedBaseClose(&bob);
}

/* Carol answers Bob's invitation from his node in her in-tray, and from
** the agenda views' quick reply on the same occurrence of his, as his
** designate who views his entries in full: taken as Bob's while his
** designate right lets her answer normal entries (the meeting's owner
** granting her nothing); once Bob has withheld that (through a session of
** his own, her in-tray open), refused, and she is told so once, in words
** naming him, with no service-error alert. */
TEST(IntrayCalserver, ADesignatesQuickReplyIsTakenWithTheRightAndRefusedInWordsWithout)
{
  for (const bool fromAgenda : {false, true})
  for (const AnswerCase &c : kAnswerCases) {
    SCOPED_TRACE(fromAgenda ? "the agenda's quick reply" : "the in-tray's quick reply");
    SCOPED_TRACE(c.name);
    IntraySession s;
    NEED_SERVER(s);
    const OVIAPI_xInstanceId forBob = s.Meeting("Bob's meeting", s.start, {kAlice, kBob});
    s.SignIn(kBob, "builder");
    OVIAPI_ItemSecurity designate = RightRecord(kBob, kCarol, 2), viewing = RightRecord(kBob, kCarol, 1);
    viewing.Field1 = 0x3;   // his normal entries in full
    s.db->SecurityCreate(designate);
    s.db->SecurityCreate(viewing);
    s.SignIn(kCarol, "singer");
    {
      Tray carol(*s.db, kCarol);
      ASSERT_TRUE(carol.AddDesignateOf(*s.db, kBob)->IsDesignate());
      ASSERT_EQ(Texts{"Bob's meeting"}, carol.Titles(kNew, 1));
      if (c.rightsAtTheReply != 0) RewriteBobsRight(s, designate, c.rightsAtTheReply);
      if (HasFatalFailure()) return;
      VRX_Folder *entry = carol.Folder(kNew, 1)->GetFirstChild();
      if (fromAgenda) {
        AgendaSelection agenda;
        agenda.event = static_cast<VRX_IntrayCoreEvent *>(entry)->GetEvent();
        agenda.QuickReplySelection(1, 1);
        ASSERT_EQ((size_t)c.told, agenda.told.size());
        if (c.told) {
          EXPECT_EQ("You do not have the right to answer for Builder. The server did not record the answer.",
                    agenda.told[0]);
        }
      } else {
        carol.Select(entry);
        carol.list.QuickReplyTold(1, 1);
        EXPECT_EQ(c.told, carol.list.answersRefused);
      }
      EXPECT_EQ(0, s.installed.alerts.errors) << (s.installed.alerts.texts.empty() ? "" : s.installed.alerts.texts[0]);
    }
    s.SignIn(kAlice, "wonder");
    EXPECT_EQ(c.answered, s.Attendance(forBob, kBob).Confirmed);
  }
}

/* Alice's own meeting with Bob, in her in-tray as Bob's designate: his
** answer, by her quick reply or by her drop on his accepted folder, is
** taken as his while his designate right lets her answer his normal
** entries; once he has withheld that (from a session of his own, her
** in-tray open), the server refuses it though the meeting is hers, she is
** told once, in words, with no service-error alert, and his answer stays. */
TEST(IntrayCalserver, TheOwnersAnswerForAnAttendeeNeedsHisDesignateRight)
{
  for (const bool byDrop : {false, true})
  for (const AnswerCase &c : kAnswerCases) {
    SCOPED_TRACE(byDrop ? "a drop on his accepted folder" : "the in-tray's quick reply");
    SCOPED_TRACE(c.name);
    IntraySession s;
    NEED_SERVER(s);
    const OVIAPI_xInstanceId forBob = s.Meeting("Budget check", s.start, {kAlice, kBob});
    s.SignIn(kBob, "builder");
    OVIAPI_ItemSecurity designate = RightRecord(kBob, kAlice, 2);
    s.db->SecurityCreate(designate);
    s.SignIn(kAlice, "wonder");
    {
      Tray alice(*s.db, kAlice);
      ASSERT_TRUE(alice.AddDesignateOf(*s.db, kBob)->IsDesignate());
      ASSERT_EQ(Texts{"Budget check"}, alice.Titles(kNew, 1));
      if (c.rightsAtTheReply != 0) RewriteBobsRight(s, designate, c.rightsAtTheReply);
      if (HasFatalFailure()) return;
      auto *entry = static_cast<VRX_IntrayCoreEvent *>(alice.Folder(kNew, 1)->GetFirstChild());
      ASSERT_NE(nullptr, entry);
      if (byDrop) {
        alice.Open(kAccepted, 1);
        alice.Folder(kAccepted, 1)->DropReply(3, entry->GetEvent());
      } else {
        alice.Select(entry);
        alice.list.QuickReplyTold(1, 1);
      }
      EXPECT_EQ(c.told, alice.list.answersRefused);
      EXPECT_EQ(0, s.installed.alerts.errors) << (s.installed.alerts.texts.empty() ? "" : s.installed.alerts.texts[0]);
    }
    EXPECT_EQ(c.answered, s.Attendance(forBob, kBob).Confirmed);
  }
}

TEST(IntrayCalserver, DeletingOwnEntriesRunsForEachNodesUser)
{
  IntraySession s;
  NEED_SERVER(s);
  const OVIAPI_xInstanceId mine = s.Meeting("To cancel", s.start, {kAlice, kBob});
  Tray alice(*s.db, kAlice);
  alice.Open(kSentOut);
  ASSERT_EQ(Texts{"To cancel"}, alice.Titles(kSentOut));
  alice.Select(alice.Folder(kSentOut)->GetFirstChild());
  // Mail to the attendees is offered under a hold: posted only once the
  // delete has succeeded.
  const U32 mailEnabled = s.db->mMailEnabled;
  const VRX_CAL_PREFS prefs = *VRX_CalPrefs::Get();
  s.db->mMailEnabled = 1;
  VRX_CalPrefs::Get()->MailOnDelete = 1;
  try {
    alice.list.Clear();
  } catch (int thrown) {
    ADD_FAILURE() << thrown << " " << VRX_Except::sLastServiceModule << " " << VRX_Except::sLastServiceLabel << " "
                  << std::hex << VRX_Except::sLastServiceError;
  }
  s.db->mMailEnabled = mailEnabled;
  *VRX_CalPrefs::Get() = prefs;
  EXPECT_EQ(1, alice.list.deleteDialogs);
  EXPECT_EQ(std::vector<bool>{true}, alice.list.mailHeld);
  EXPECT_TRUE(alice.Titles(kSentOut).empty()) << "the deleted entry left the folder";
  OVIAPI_Event e;
  OVIAPI_EventInstance i;
  HLIST atts = nullptr;
  EXPECT_NE(0u, s.db->EvInstGetByIdWithErrcode(&mine, &e, &i, &atts));
  if (atts) MV_ListDestroy(&atts);
}

TEST(IntrayCalserver, ADropOnAFolderWritesItsReplyAndOtherUsersFoldersRefuse)
{
  IntraySession s;
  NEED_SERVER(s);
  s.Meeting("Budget review", s.start, {kAlice, kBob});
  s.SignIn(kBob, "builder");
  Tray bob(*s.db, kBob);
  bob.Open(kAccepted);
  VRX_IntrayEntries *accepted = bob.Folder(kAccepted), *sent = bob.Folder(kSentOut);
  auto *entry = static_cast<VRX_IntrayCoreEvent *>(bob.Folder(kNew)->GetFirstChild());
  ASSERT_NE(nullptr, entry);
  EXPECT_TRUE(accepted->CanBeDropped(3, kBob));
  EXPECT_FALSE(accepted->CanBeDropped(3, kAlice)) << "another user's attendance";
  EXPECT_FALSE(sent->CanBeDropped(3, kBob)) << "nothing is dropped on the sent-out folder";
  EXPECT_FALSE(accepted->CanBeDropped(7, kBob));
  EXPECT_EQ(0u, accepted->DropReply(3, entry->GetEvent()));
  EXPECT_TRUE(bob.Titles(kNew).empty());
  EXPECT_EQ(Texts{"Budget review"}, bob.Titles(kAccepted));
}

TEST(IntrayCalserver, ARepeatingMeetingIsOneSeriesNodeAnsweredWhole)
{
  IntraySession s;
  NEED_SERVER(s);
  s.Meeting("Weekly sync", s.start, {kAlice, kBob}, 3);
  s.SignIn(kBob, "builder");
  Tray bob(*s.db, kBob);
  ASSERT_EQ(Texts{"Weekly sync"}, bob.Titles(kNew)) << "one node for the three dates";
  VRX_Folder *series = bob.Folder(kNew)->GetFirstChild();
  EXPECT_EQ(9, series->GetFolderId());
  EXPECT_EQ(CFT_REPEAT_ENTRY, Symbols(series).at(0));
  series->Expand();
  ASSERT_EQ(3u, series->GetChildrenCount());
  U32 last = 0;
  for (VRX_Folder *c = series->GetFirstChild(); c; c = c->GetNextSibling()) {
    const U32 t = static_cast<VRX_IntrayCoreEvent *>(c)->GetEvent()->GetStartTime();
    EXPECT_GT(t, last) << "instances by start time";
    last = t;
  }
  series->Colapse();
  bob.Open(kAccepted);
  bob.Select(series);
  EXPECT_EQ(0u, bob.list.QuickReply(1, 1)) << "a collapsed series answers every instance";
  EXPECT_TRUE(bob.Titles(kNew).empty());
  EXPECT_EQ(Texts{"Weekly sync"}, bob.Titles(kAccepted));
}

}  // namespace

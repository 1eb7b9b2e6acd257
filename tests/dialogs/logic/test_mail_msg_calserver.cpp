/* The mail message to the people of an entry against the stand-in server:
** the composed text, the recipients by role within the limit, an empty
** message and an over-full list refused, the message read back as the
** server's mail holds it. */
#include "entry_server.h"


#include <fstream>
#include <sstream>

#include "VRX_MailHold.h"
#include "default_formats.h"
#include "mail_msg_fake.h"
#include "name_ctrl_fake.h"

namespace mail_msg_calserver_tests {

using namespace entrytest;
using namespace mailtest;

namespace {

const U32 kMon = Day(6, 3, 2023);

/* The default formats for the test; the process's own back after it. */
/* The meeting "Review" on Monday 10:00 for an hour in "Room 1" with Bob,
** Carol and the first room; its instance. */
OVIAPI_xInstanceId Review(EntryServer &s)
{
  OVIAPI_xInstanceId id = s.NewEntry("Review", kMon + 600, 60, {kAlice, kBob, kCarol, kRoom1});
  OVIAPI_EventInstance inst;
  s.Read(id, inst);
  strcpy(inst.Location, "Room 1");
  s.db->EvInstWrite(0, inst);
  return id;
}

std::vector<std::string> MailFiles(EntryServer &s) { return s.server.MailFiles(); }

std::string ReadFile(const std::string &path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(MailMessage, CaptionsAndFlagsByActionAndKind)
{
  struct Case {
    const char *name;
    VRX_MailMsgDlog::EAction action;
    U16 kind;
    int single;
    const char *caption;
    U32 flags;
  } cases[] = {
      {"new meeting", VRX_MailMsgDlog::kActionNew, 0, 0, "The following Meeting has been added to your Agenda:", 13},
      {"new meeting, one date", VRX_MailMsgDlog::kActionNew, 0, 1,
       "The following Meeting has been added to your Agenda:", 5},
      {"deleted day event", VRX_MailMsgDlog::kActionDeleted, 4, 0, "The following Day Event has been deleted:", 5},
      {"moved note", VRX_MailMsgDlog::kActionRescheduled, 3, 1, "The following Daily Note has been rescheduled:", 5},
      {"date changed", VRX_MailMsgDlog::kActionInstanceChanged, 0, 1, "The following Meeting has been modified:", 5},
      {"message", VRX_MailMsgDlog::kActionMessage, 4, 1, "Message regarding:", 5},
  };
  for (const Case &c : cases) {
    VRX_String caption;
    EXPECT_EQ(VRX_MailMsgDlog::FormatCaptionAndFlags(c.action, c.kind, c.single, caption), c.flags) << c.name;
    EXPECT_STREQ(caption.GetText(), c.caption) << c.name;
  }
}

TEST(MailMessage, TheComposedTextAndTheAttendeesOfOneDate)
{
  EntryServer s;
  NEED_SERVER(s);
  DefaultFormats formats;
  OVIAPI_xInstanceId id = Review(s);
  FakeMail m(*s.db);
  m.SetInput(&id, nullptr, nullptr, VRX_String("Message regarding:"), 5);
  m.PrepareDialog();
  EXPECT_EQ(m.editBox, "Message regarding:\n"
                       "Subject: Review\n"
                       "Monday, Mar 6, 2023\n"
                       "Time: 10:00 am to 11:00 am (GMT0BST)\n"
                       "Location: Room 1\n"
                       "\n"
                       "Proposed by: Liddell, Alice\n"
                       "Creator: Liddell, Alice\n"
                       "Access Level: Normal\n"
                       "Importance level: Highest\n");
  EXPECT_EQ(m.owner, "Liddell, Alice");
  EXPECT_TRUE(m.creatorHidden);
  // The automatic fill: the other people, not the signed-in user nor the room.
  EXPECT_EQ(m.Rows().size(), 2u);
  OVIAPI_xItemId bob = kBob, carol = kCarol, alice = kAlice;
  unsigned short row;
  EXPECT_TRUE(m.table.FindData(bob, row));
  EXPECT_TRUE(m.table.FindData(carol, row));
  EXPECT_FALSE(m.table.FindData(alice, row));
  // The button adds the user too.
  m.OnAllAttendees();
  EXPECT_EQ(m.Rows().size(), 3u);
}

TEST(MailMessage, TheListStopsAtTheLimitAndAnOverFullListIsRefused)
{
  EntryServer s;
  NEED_SERVER(s);
  DefaultFormats formats;
  OVIAPI_xInstanceId id = Review(s);
  s.db->mMaxMailDistr = 1;
  FakeMail m(*s.db);
  m.SetInput(&id, nullptr, nullptr, VRX_String("Message regarding:"), 5);
  m.PrepareDialog();
  EXPECT_EQ(m.Rows().size(), 1u);
  ASSERT_EQ(m.alerts.size(), 1u);
  EXPECT_EQ(m.alerts[0], "Maximum number of mail recipients has been reached. Cannot add more.");
  // Refused once, the button adds nothing until a row is deleted.
  m.OnAllAttendees();
  EXPECT_EQ(m.Rows().size(), 1u);

  // More rows than the limit (as designates can make): nothing is posted.
  s.db->mMaxMailDistr = 3;
  FakeMail full(*s.db);
  full.SetInput(&id, nullptr, nullptr, VRX_String("Message regarding:"), 5);
  full.PrepareDialog();
  full.OnAllAttendees();
  EXPECT_EQ(full.Rows().size(), 3u);
  s.db->mMaxMailDistr = 2;
  EXPECT_EQ(full.OnSend(), 0);
  EXPECT_EQ(full.successes, 0);
  EXPECT_EQ(full.alerts.back(), "Maximum number of mail recipients has been reached. Cannot add more.");
  EXPECT_TRUE(MailFiles(s).empty());
}

TEST(MailMessage, AnEmptyMessageIsRefusedAndASentOneIsReadBack)
{
  EntryServer s;
  NEED_SERVER(s);
  DefaultFormats formats;
  OVIAPI_xInstanceId id = Review(s);
  FakeMail m(*s.db);
  m.SetInput(&id, nullptr, nullptr, VRX_String("Message regarding:"), 5);
  m.PrepareDialog();
  std::string text = m.editBox;
  m.editBox = "";
  EXPECT_EQ(m.OnSend(), 0);
  EXPECT_EQ(m.alerts, std::vector<std::string>{"The message is empty."});
  EXPECT_TRUE(MailFiles(s).empty());

  m.editBox = "Bring the figures.";
  EXPECT_EQ(m.OnSend(), 1);
  EXPECT_EQ(m.successes, 1);
  std::vector<std::string> files = MailFiles(s);
  ASSERT_EQ(files.size(), 1u);
  std::string mail = ReadFile(files[0]);
  char tag[48];
  snprintf(tag, sizeof tag, "<id=%hu.%lu.%hu>\n", (unsigned short)id.xEventId.NodeId,
           (unsigned long)id.xEventId.EventId, (unsigned short)id.InstId);
  EXPECT_NE(mail.find(std::string("\n\n") + tag + "Bring the figures."), std::string::npos) << mail;
  EXPECT_NE(mail.find("301@12"), std::string::npos) << mail;
  EXPECT_NE(mail.find("302@12"), std::string::npos) << mail;
}

/* Mail written while an action is still to run is kept: posted when the
** action is done, dropped when it failed; the dialog does not say "mailed"
** of a kept message. */
TEST(MailMessage, AHeldMessageIsPostedOnReleaseAndDroppedOtherwise)
{
  EntryServer s;
  NEED_SERVER(s);
  DefaultFormats formats;
  OVIAPI_xInstanceId id = Review(s);
  struct {
    const char *name;
    bool released;
  } cases[] = {{"the action failed", false}, {"the action done", true}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = MailFiles(s).size();
    FakeMail m(*s.db);
    {
      VRX_MailHold hold(*s.db);
      m.SetInput(&id, nullptr, nullptr, VRX_String("Message regarding:"), 5);
      m.PrepareDialog();
      m.editBox = "Cancelled, sorry.";
      EXPECT_EQ(m.OnSend(), 1);
      EXPECT_EQ(hold.Size(), 1u);
      EXPECT_EQ(m.successes, 0);
      EXPECT_EQ(MailFiles(s).size(), before);
      if (c.released) hold.Release();
    }
    EXPECT_EQ(s.db->mMailHold, nullptr);
    EXPECT_EQ(MailFiles(s).size(), before + (c.released ? 1 : 0));
  }
  std::vector<std::string> files = MailFiles(s);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_NE(ReadFile(files[0]).find("Cancelled, sorry."), std::string::npos);
}

TEST(MailMessage, WhoNeedsMailAndTheQuestionOffLine)
{
  EntryServer s;
  NEED_SERVER(s);
  struct Case {
    const char *name;
    std::vector<OVIAPI_xItemId> who;
    U16 kind;
    int needed;
  } cases[] = {
      {"the owner alone", {kAlice}, 0, 0},
      {"the owner and Bob", {kAlice, kBob}, 0, 1},
      {"a daily note of Bob's own day", {kAlice, kBob}, 3, 1},
  };
  for (const Case &c : cases) {
    OVIAPI_xInstanceId id = s.NewEntry("Entry", kMon + 600, c.kind == 0 ? 60 : 1440, c.who, c.kind);
    unsigned short kind = 99;
    EXPECT_EQ(VRX_MailMsgDlog::InstanceRequiresMailMsg(*s.db, id, kind), c.needed) << c.name;
    EXPECT_EQ(kind, c.kind) << c.name;
  }
  // Not signed in to a server: nobody is asked and the answer is No.
  TestDatabase offline(s.profile.get());
  VRX_Database::sDB = &offline;
  EXPECT_EQ(VRX_MailMsgDlog::QueryUser(0, VRX_MailMsgDlog::kActionNew), 0);
  VRX_Database::sDB = s.db.get();
}

TEST(MailMessage, TheForeignAttendeesAloneGetTheCaption)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_XEvAttMap attendances;
  OVIAPI_EventAttendance a;
  memset(&a, 0, sizeof a);
  const OVIAPI_xItemId faraway = {500, 60001};
  for (const OVIAPI_xItemId &who : {kBob, faraway, kCarol, faraway}) {
    OVIAPI_xEvInstAttId id;
    memset(&id, 0, sizeof id);
    id.xEvInstId.xEventId.EventId = 7;
    id.xEvInstId.InstId = (U16)(attendances.GetSize() + 1);
    id.xItemId = who;
    attendances.Add(id, a);
  }
  VRX_String caption("The following Meeting has been deleted:");
  VRX_MailMsgDlog::MailToForeign(*s.db, attendances, caption);
  std::vector<std::string> files = MailFiles(s);
  ASSERT_EQ(files.size(), 1u);
  std::string mail = ReadFile(files[0]);
  EXPECT_NE(mail.find("To: 500@60001\n\nThe following Meeting has been deleted:"), std::string::npos) << mail;
  EXPECT_EQ(mail.find("301@12"), std::string::npos) << mail;
  EXPECT_EQ(mail.find("To: 500@60001\nTo: 500@60001"), std::string::npos) << "once each: " << mail;

  // Nobody foreign: nothing is posted.
  VRX_XEvAttMap local;
  OVIAPI_xEvInstAttId id;
  memset(&id, 0, sizeof id);
  id.xItemId = kBob;
  local.Add(id, a);
  VRX_MailMsgDlog::MailToForeign(*s.db, local, caption);
  EXPECT_EQ(MailFiles(s).size(), 1u);
}

TEST(MailMessage, ANameTypedAndPeopleSearchedAreAdded)
{
  EntryServer s;
  NEED_SERVER(s);
  DefaultFormats formats;
  OVIAPI_xInstanceId id = Review(s);
  FakeMail m(*s.db);
  nametest::FieldNameCtrl name(*s.db);
  name.InitNameCtrl(7, 0, 0);
  m.nameCtrl = &name;
  m.SetInput(&id, nullptr, nullptr, VRX_String("Message regarding:"), 4);
  m.PrepareDialog();
  EXPECT_TRUE(m.Rows().empty()) << "no automatic fill without the attendee flag";
  name.SetEditField(VRX_String("king"));
  name.SearchForUser();
  ASSERT_TRUE(name.IsResolved());
  m.OnNameCtrl();
  unsigned short row = 0;
  OVIAPI_xItemId carol = kCarol, bob = kBob, alice = kAlice;
  EXPECT_TRUE(m.table.FindData(carol, row));
  EXPECT_EQ(name.field, "") << "the field is emptied";
  EXPECT_GE(name.focus, 1) << "and keeps the focus";

  m.searchResult = {kBob, kAlice};
  m.searchOK = 0;
  m.OnSearch();
  EXPECT_EQ(m.Rows().size(), 1u) << "a cancelled search adds nobody";
  m.searchOK = 1;
  m.OnSearch();
  EXPECT_TRUE(m.table.FindData(bob, row));
  EXPECT_TRUE(m.table.FindData(alice, row));
  EXPECT_EQ(m.Rows().size(), 3u);
}

}  // namespace mail_msg_calserver_tests

/* A designate answers an invitation for the user it works for: carol
** invites alice (and the room) at each level of entries; bob, alice's
** designate with the rights of the row, writes alice's answer. The server
** takes it as alice's when the right lets bob view and answer entries of
** the level, and refuses it otherwise, leaving her answer as it was. The
** owner of a meeting is no exception: bob's own meeting with alice takes
** her answer from him only with that right, his other changes to her
** attendance without it. */
#include "csfixture.h"

#include "apievent.h"
#include "apiinst.h"
#include "apirights.h"
#include "lstevwrite.h"
#include "ovicmp.h"

namespace designate_answer_tests {

const OVIAPI_xItemId kAlice = {300, 12}, kBob = {301, 12}, kRoom = {400, 12}, kEverybody = {0, 0};

const char kSeedWithCarol[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n"
    "[user carol]\nitem = 302\npassword = king\nsurname = King\n"
    "[resource room]\nitem = 400\nname = Room 1\ncapacity = 12\n";

const U32 kNoRight = 0xffffffffu;   // no designate record at all

struct Row {
    const char *name;
    U32 rights;                  // the rights word of alice's designate record for bob, or kNoRight
    bool toEverybody;            // the record is alice's default one, not bob's own
    U16 level;                   // the event's level: 0 normal, 1 confidential, 2 personal, 3 public, 4 secret
    OVIAPI_xItemId attendee;     // whose answer bob writes
    bool taken;
};

const Row kRows[] = {
    {"NoDesignateRight", kNoRight, false, 0, kAlice, false},
    {"FullRightsNormal", 0, false, 0, kAlice, true},
    {"FullRightsByDefault", 0, true, 0, kAlice, true},
    {"NoModifyingStillAnswers", 0xf00, false, 0, kAlice, true},
    {"NormalWithheld", 0x20, false, 0, kAlice, false},
    {"NormalWithheldPersonalAnswers", 0x20, false, 2, kAlice, true},
    {"PersonalWithheld", 0x40, false, 2, kAlice, false},
    {"ConfidentialWithheld", 0x80, false, 1, kAlice, false},
    {"ConfidentialWithheldNormalAnswers", 0x80, false, 0, kAlice, true},
    {"AllWithheldPublicAnswers", 0x1fc, false, 3, kAlice, true},
    {"SecretNever", 0, false, 4, kAlice, false},
    {"TheRoomsAnswerIsNotAlicesToGive", 0, false, 0, kRoom, false},
};

/* alice, bob and carol signed in, bob over TCP. */
class ThreeSessions : public ServerFixture {
protected:
    BaseAccess *alice = nullptr, *bob = nullptr, *carol = nullptr;

    const char *Seed() const override { return kSeedWithCarol; }
    void SetUp() override
    {
        ServerFixture::SetUp();
        alice = OpenUnix();
        carol = OpenUnix();
        bob = OpenTcp();
        ASSERT_NE(nullptr, alice);
        ASSERT_NE(nullptr, carol);
        ASSERT_NE(nullptr, bob);
        ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
        ASSERT_EQ(0u, SignIn(carol, 302, "king"));
        ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    }
    void TearDown() override
    {
        CloseTcp(&bob);
        if (alice != nullptr) SchedBaseClose(&alice);
        if (carol != nullptr) SchedBaseClose(&carol);
        ServerFixture::TearDown();
    }
    /* alice's designate record for bob with the rights word, or none. */
    void GrantBob(U32 rights, bool toEverybody = false)
    {
        if (rights == kNoRight) return;
        OVIAPI_ItemSecurity r;
        memset(&r, 0, sizeof r);
        r.Key.xGrantor = kAlice;
        r.Key.xGrantee = toEverybody ? kEverybody : kBob;
        r.Key.Type = LST_SECTYPE_DESIGNATE;
        r.Field1 = rights;
        ASSERT_EQ(0u, SecurityCreate(alice, 0, &r));
        ASSERT_EQ(0u, WorkAsDesignate(bob, 0, &kAlice));
    }
    /* The attendance as the session reads it. */
    OVIAPI_EventAttendance Attendance(BaseAccess *reader, const OVIAPI_xEvInstAttId &id)
    {
        OVIAPI_Event ev;
        OVIAPI_EventInstance inst;
        OVIAPI_EventAttendance att;
        memset(&att, 0, sizeof att);
        EXPECT_EQ(0u, EvInstAttGetById(reader, &id, &ev, &inst, &att));
        return att;
    }
};

class ServerDesignateAnswer : public ThreeSessions, public ::testing::WithParamInterface<Row> {
protected:
    /* carol's meeting at the level with alice and the room: its instance. */
    OVIAPI_xInstanceId Invite(U16 level)
    {
        OVIAPI_xEvendId event;
        OVIAPI_xInstanceId first;
        memset(&first, 0, sizeof first);
        EXPECT_EQ(0u, CreateMeeting(carol, {kAlice, kRoom}, 1440 * 400 + 600, 30, "Interview", level, &event, &first));
        return first;
    }
    OVIAPI_EventAttendance Answer(const OVIAPI_xEvInstAttId &id) { return Attendance(carol, id); }
};

TEST_P(ServerDesignateAnswer, TakenAsTheAttendeesWhenTheRightLetsTheDesignateAnswer)
{
    const Row &row = GetParam();
    GrantBob(row.rights, row.toEverybody);
    if (HasFatalFailure()) return;
    const OVIAPI_xEvInstAttId id = {Invite(row.level), row.attendee};
    const OVIAPI_EventAttendance before = Answer(id);
    ASSERT_EQ(0, before.Confirmed) << "answered before";
    OVIAPI_EventAttendance yes = before;
    yes.Confirmed = 1;
    yes.Attending = 1;
    EXPECT_EQ(row.taken ? 0u : (ERRCODE)OVI_E_NOTALLOWED, EvInstAttWrite(bob, 0, &yes));
    const OVIAPI_EventAttendance after = Answer(id);
    EXPECT_EQ(row.taken ? 1 : 0, after.Confirmed);
    EXPECT_EQ(row.taken ? 1 : before.Attending, after.Attending);
}

INSTANTIATE_TEST_SUITE_P(Rights, ServerDesignateAnswer, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &i) { return std::string(i.param.name); });

/* bob's own meeting with alice: what he writes into her attendance, with
** the designate right alice grants him (or none), the server takes or
** refuses; his own answer is always his to give. */
TEST_F(ThreeSessions, TheOwnerAnswersForAnAttendeeOnlyWithTheRight)
{
    const U32 kWithdrawn = 0xffffffffu;   // the record the server keeps of a right taken back
    enum Change { kAccept, kOtherTime, kReminder };
    const struct Case {
        const char *name;
        U32 rights;
        OVIAPI_xItemId attendee;
        Change change;
        bool taken;
    } cases[] = {
        {"her acceptance without a record", kNoRight, kAlice, kAccept, false},
        {"her acceptance, every right withheld", 0x1fc, kAlice, kAccept, false},
        {"her acceptance, the right withdrawn", kWithdrawn, kAlice, kAccept, false},
        {"her wish for another time, no record", kNoRight, kAlice, kOtherTime, false},
        {"her reminder, no record: no answer", kNoRight, kAlice, kReminder, true},
        {"her acceptance with full rights", 0, kAlice, kAccept, true},
        {"his own acceptance", kNoRight, kBob, kAccept, true},
    };
    // the cases without a record first: a record once written stays
    const OVIAPI_xItemId bobHimself = kBob;
    U32 day = 1440 * 400 + 600;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OVIAPI_xEvendId event;
        OVIAPI_xInstanceId first;
        memset(&first, 0, sizeof first);
        ASSERT_EQ(0u, WorkAsDesignate(bob, 0, &bobHimself));
        ASSERT_EQ(0u, CreateMeeting(bob, {kBob, kAlice}, day += 1440, 30, "Budget check", 0, &event, &first));
        GrantBob(c.rights);
        if (HasFatalFailure()) return;
        const OVIAPI_xEvInstAttId id = {first, c.attendee};
        const OVIAPI_EventAttendance before = Attendance(bob, id);
        OVIAPI_EventAttendance written = before;
        switch (c.change) {
        case kAccept: written.Confirmed = written.Attending = 1; break;
        case kOtherTime: written.TimeOk = 0; break;
        case kReminder: written.Reminder.ReminderType = 3, written.Reminder.ReminderLen = 15; break;
        }
        if (c.attendee.ItemId == kAlice.ItemId) {
            ASSERT_EQ(0, before.Confirmed) << "answered before";
        }
        EXPECT_EQ(c.taken ? 0u : (ERRCODE)OVI_E_NOTALLOWED, EvInstAttWrite(bob, 0, &written));
        const OVIAPI_EventAttendance after = Attendance(bob, id);
        const OVIAPI_EventAttendance &expected = c.taken ? written : before;
        EXPECT_EQ(expected.Confirmed, after.Confirmed);
        EXPECT_EQ(expected.Attending, after.Attending);
        EXPECT_EQ(expected.TimeOk, after.TimeOk);
        EXPECT_EQ(expected.Reminder.ReminderLen, after.Reminder.ReminderLen);
    }
}

}  // namespace designate_answer_tests

/* The local-or-remote dispatch: which answers go on to remote attempts,
** the modes of the attempts, the closing call and the get-and-retry reads. */
#include "dbtest.h"

#include "VRX_LocalOrRemote.h"

namespace {
struct Settings {
  Settings(int tries) { SetRemoteNumTries(tries); SetRemoteSleepTime(0); }
  ~Settings() { SetRemoteNumTries(5); SetRemoteSleepTime(2); }
};
}

TEST(DataLocalOrRemote, AttemptsModesAndTheClosingCall)
{
  const ERRCODE kBusy = VRX_E_REMOTEBUSY, kLate = VRX_E_REMOTETIMEOUT, kNoEvent = OVI_E_NOEVENT;
  struct Case {
    const char *name;
    int tries;
    int local;
    ERRCODE direct;
    std::vector<ERRCODE> answers;   // of the remote calls in order (closing call included)
    ERRCODE result;
    std::vector<U32> modes;
    int alerts;
  };
  const Case cases[] = {
      {"success on the session's node", 5, 0, 0, {}, 0, {}, 0},
      {"a local object keeps its key error", 5, 1, kNoEvent, {}, kNoEvent, {}, 0},
      {"other errors are not dispatched", 5, 0, OVI_E_NOITEM, {}, OVI_E_NOITEM, {}, 0},
      {"first remote attempt succeeds", 5, 0, kNoEvent, {0}, 0, {5}, 0},
      {"busy, time-out, then success", 5, 0, OVI_E_NOINSTANCE, {kBusy, kLate, 0}, 0, {5, 6, 6}, 0},
      {"a remote refusal ends the attempts", 5, 0, OVI_E_NOATTEND, {OVI_E_NOITEM}, OVI_E_NOITEM, {5}, 0},
      {"always busy: five attempts and the closing call", 5, 0, kNoEvent,
       {kBusy, kBusy, kBusy, kBusy, kBusy, 0}, kBusy, {5, 6, 6, 6, 6, 7}, 0},
      {"a failed closing call is shown", 2, 0, kNoEvent, {kBusy, kLate, OVI_E_NOITEM}, kLate, {5, 6, 7}, 1},
      {"one try: no wait, closing call at once", 1, 0, kNoEvent, {kBusy, 0}, kBusy, {5, 7}, 0},
      {"no tries: the key error comes back", 0, 0, kNoEvent, {}, kNoEvent, {}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings(c.tries);
    CountingHooks hooks;
    VRX_SetAppHooks(&hooks);
    std::vector<U32> modes;
    size_t next = 0;
    ERRCODE rc = VRX_LocalOrRemote(c.local, c.direct, [&](U32 mode) {
      modes.push_back(mode);
      return next < c.answers.size() ? c.answers[next++] : (ERRCODE)0;
    }, 12);
    VRX_SetAppHooks(nullptr);
    EXPECT_EQ(c.result, rc);
    EXPECT_EQ(c.modes, modes);
    EXPECT_EQ(c.alerts, hooks.errors);
  }
}

TEST(DataLocalOrRemote, GetAndRetry)
{
  const struct { const char *name; int tries; std::vector<ERRCODE> answers; ERRCODE result; size_t calls; } cases[] = {
      {"first read answers", 5, {0}, 0, 1},
      {"modified once", 5, {VRX_E_BEINGMODIFIED, 0}, 0, 2},
      {"modified every time", 3, {VRX_E_BEINGMODIFIED, VRX_E_BEINGMODIFIED, VRX_E_BEINGMODIFIED}, VRX_E_BEINGMODIFIED, 3},
      {"another failure is returned at once", 5, {OVI_E_NOITEM}, OVI_E_NOITEM, 1},
      {"no tries: nothing is read", 0, {}, VRX_E_BEINGMODIFIED, 0},
  };
  for (const auto &c : cases) {
    Settings settings(c.tries);
    size_t calls = 0;
    ERRCODE rc = VRX_GetAndRetry([&] { return c.answers[calls++]; });
    EXPECT_EQ(c.result, rc) << c.name;
    EXPECT_EQ(c.calls, calls) << c.name;
  }
}

TEST(DataLocalOrRemote, CodesAndNodes)
{
  EXPECT_TRUE(IsBusyOrTimeOutError(78501));
  EXPECT_TRUE(IsBusyOrTimeOutError(78502));
  EXPECT_FALSE(IsBusyOrTimeOutError(78527));
  for (unsigned long code : {78362ul, 78363ul, 78364ul}) EXPECT_TRUE(IsEvInstAttKeyError(code)) << code;
  EXPECT_FALSE(IsEvInstAttKeyError(78361));
  EXPECT_FALSE(IsEvInstAttKeyError(78365));
  EXPECT_TRUE(IsForeignNodeId(60000));
  EXPECT_TRUE(IsForeignNodeId(60015));
  EXPECT_FALSE(IsForeignNodeId(60016));
  EXPECT_FALSE(IsForeignNodeId(59999));
  MySleep(0);
  MySleep(-3);
}

TEST(DataLocalOrRemote, EverythingIsLocalOffLineAndBeforeSignIn)
{
  EXPECT_EQ(1, IsLocalLookup(nullptr, 77)) << "no database at all";
  SignedIn s;
  for (U16 node : {12, 13, 60015, 60016, 65535}) {
    EXPECT_EQ(1, IsLocalLookup(s.db.GetSession(), node)) << node;
  }
  int tcp = 7;
  IsTCPNodeConnection(s.db.GetSession(), 12, &tcp);
  EXPECT_EQ(0, tcp) << "the session's own node";
  IsTCPNodeConnection(s.db.GetSession(), 13, &tcp);
  EXPECT_EQ(0, tcp) << "a node the store cannot look up is not TCP";
}

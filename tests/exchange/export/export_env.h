/* What the export tests share: the prompts of the export logic answered by
** the test (files chosen, alerts and questions recorded), a temporary
** directory, and the demo node served in this process with a database
** signed in on it. */
#ifndef HV_TESTS_EXCHANGE_EXPORT_ENV_H
#define HV_TESTS_EXCHANGE_EXPORT_ENV_H

#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "VRX_ExportPrompts.h"
#include "apievent.h"
#include "apiselect.h"
#include "VRX_GenPrefs.h"
#include "dbtest.h"
#include "support/calserver_node.h"

namespace exporttest {

inline std::string FileText(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline bool Exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

/* The answers of the file dialogs, in turn ("" cancels); what was shown. */
struct Prompts : VRX_ExportPrompts {
  std::deque<std::string> files;
  std::vector<std::string> initials, errors, questions, alerts, done;
  std::vector<int> alertTypes;
  bool answer = false;
  Prompts() { VRX_ExportPrompts::Set(this); }
  ~Prompts() override { VRX_ExportPrompts::Set(nullptr); }
  bool ChooseFile(const VRX_String &initial, VRX_String &chosen) override
  {
    initials.push_back(initial.GetText());
    if (files.empty()) return false;
    const std::string next = files.front();
    files.pop_front();
    if (next.empty()) return false;
    chosen = next.c_str();
    return true;
  }
  bool Error(const VRX_String &message) override
  {
    errors.push_back(message.GetText());
    return true;
  }
  bool Ask(const VRX_String &message) override
  {
    questions.push_back(message.GetText());
    return answer;
  }
  void Alert(int type, const VRX_String &message) override
  {
    alertTypes.push_back(type);
    alerts.push_back(message.GetText());
  }
  void Done(const VRX_String &message) override { done.push_back(message.GetText()); }
};

const OVIAPI_xItemId kDemo = {300, 12}, kAlice = {301, 12}, kBob = {302, 12};

/* A moment to seed the demo node at for tests that read fixed dates of its
** agendas: Wednesday 16 July 2031 12:00 UTC, so that its fortnight (14 to
** 27 July 2031) falls in a year no test's fixed dates do, whatever the
** clock reads. */
inline time_t SeededApart()
{
  struct tm t = {};
  t.tm_year = 2031 - 1900;
  t.tm_mon = 6;
  t.tm_mday = 16;
  t.tm_hour = 12;
  return timegm(&t);
}

/* The demo node of make run, served from a thread, and a database signed in
** on it as one of its users; seeded now, or at seededAt when given. */
struct DemoNode {
  TempDir dir;
  hvtest::CalServerNode server;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  bool up = false;
  explicit DemoNode(time_t seededAt = 0)
      : server(dir.path, FileText(HV_SOURCE_DIR "/platform/calserver/demo.ini").c_str(), nullptr, seededAt)
  {
    if (!server.running) return;
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    up = true;
  }
  ~DemoNode()
  {
    if (!db) return;
    try {
      db->HostDisconnect();
    } catch (...) {
    }
    db.reset();
  }
  /* The node's holidays deleted by demo, who may edit them, so that an
  ** agenda holds its own entries alone. */
  void DeleteHolidays()
  {
    SignIn(300, "demo");
    BaseAccess *ba = db->GetSession();
    const OVIAPI_xItemId owner = {6, 12};
    U32 set = 0, count = 0;
    ASSERT_EQ(EventSelectForOwner(ba, 0, 2, 0, &owner, &set, &count), 0u);
    HLIST events = nullptr;
    U8 end = 0;
    if (count > 0) EventEnum(ba, 1, 0, set, count + 1, &events, nullptr, nullptr, &end);
    SetDeleteById(ba, 0, set);
    OVIAPI_xEvendId id;
    OVIAPI_Event ev;
    for (ERRCODE lr = events ? MV_ListGetFirst(events, &id, &ev) : 1; lr == 0; lr = MV_ListGetNext(events, &id, &ev)) {
      U16 first = 1;
      EXPECT_EQ(EventDeleteById(ba, 0, &ev.xEventId, &first, nullptr), 0u);
    }
    if (events) MV_ListDestroy(&events);
  }
  void SignIn(U16 user, const char *password)
  {
    if (db->GetState() > 0) db->HostDisconnect();
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    db->Login(OVIAPI_xItemId{user, 12}, password);
    db->BuildTimeZones();
    VRX_GenPrefs::Read(*db);
  }
};

}  // namespace exporttest

#define SKIP_WITHOUT_NODE(n) \
  if (!(n).up) GTEST_SKIP() << "no stand-in server on this host's name"

#endif

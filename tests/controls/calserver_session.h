/* The stand-in calendar server run in this process over a Unix-domain
** socket, seeded with people, resources and a node, and a database signed
** in on it as Alice. Up is false when the host's name does not resolve to
** this host (the transport then refuses the socket); tests skip. */
#ifndef HV_TESTS_CONTROLS_CALSERVER_SESSION_H
#define HV_TESTS_CONTROLS_CALSERVER_SESSION_H

#include <netdb.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "calserver.h"
#include "dbtest.h"
#include "netwrk.h"

namespace nametest {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "[user john]\nitem = 301\npassword = j\nsurname = Smith\ngiven = John\ninitials = A\nunit = Sales\n"
    "[user jane]\nitem = 302\npassword = j\nsurname = Smith\ngiven = Jane\nunit = Dev\n"
    "[user carol]\nitem = 303\npassword = c\nsurname = King\ngiven = Carol\n"
    "[resource room1]\nitem = 400\nname = Room 1\ncapacity = 12\n"
    "[resource room2]\nitem = 401\nname = Room 2\ncapacity = 6\n"
    "[resource lab]\nitem = 402\nname = Lab North\n";

inline std::string ThisHostName()
{
  char name[65] = {0};
  if (gethostname(name, 64) != 0) return "";
  struct hostent *he = gethostbyname(name);
  if (he == nullptr || he->h_addrtype != AF_INET) return "";
  MVBOOL local = MV_FALSE;
  if (TrnIsLocalHost(&local, name) != 0 || !local) return "";
  return name;
}

struct CalServerSession {
  TempDir dir;
  std::string host = ThisHostName();
  CalServer *srv = nullptr;
  std::thread loop;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  bool up = false;

  CalServerSession()
  {
    if (host.empty()) return;
    const std::string node = dir.File("node"), seed = dir.File("seed.ini");
    std::ofstream(seed) << kSeed;
    if (CalServerInit(node.c_str(), seed.c_str()) != 0 || CalServerOpen(&srv, node.c_str()) != 0 ||
        CalServerListenUnix(srv, dir.File("cal.sck").c_str()) != 0)
      return;
    const std::string profilePath = dir.File("profile");
    std::ofstream(profilePath) << "[MVSCHED]\nerrlog = FALSE\nhost = " << host << "\ntmp_dir = " << dir.path
                               << "\nsocketfile = cal.sck\ntr_timeout = 5\n";
    loop = std::thread([this] { CalServerRun(srv); });
    profile.reset(new CMotifProfile(profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_String none, node12("12");
    db->HostConnect(host.c_str(), none, 0);
    db->ConnectToNode(node12);
    const OVIAPI_xItemId alice = {300, 12};
    db->Login(alice, "wonder");
    up = true;
  }
  ~CalServerSession()
  {
    if (db) {
      try {
        db->HostDisconnect();
      } catch (...) {
      }
      db.reset();
    }
    if (srv) CalServerStop(srv);
    if (loop.joinable()) loop.join();
    if (srv) CalServerClose(&srv);
  }
  /* A group of the signed-in user. */
  OVIAPI_xGroupId NewGroup(const char *name)
  {
    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    strncpy(g.Name, name, sizeof g.Name - 1);
    OVIAPI_xGroupId id;
    memset(&id, 0, sizeof id);
    db->GroupCreate(g, id, 0);
    return id;
  }
};

}  // namespace nametest

#define SKIP_WITHOUT_SERVER(s) \
  if (!(s).up) GTEST_SKIP() << "no stand-in server on this host's name"

#endif

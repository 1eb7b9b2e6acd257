/* The stand-in calendar server run in the test process: this host's own
** name, and a seeded node served from a thread on a Unix-domain socket
** with a client profile reaching it. */
#ifndef HV_TESTS_SUPPORT_CALSERVER_NODE_H
#define HV_TESTS_SUPPORT_CALSERVER_NODE_H

#include <dirent.h>
#include <time.h>
#include <netdb.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "calserver.h"
#include "netwrk.h"

namespace hvtest {

/* The host's name when the transport takes it for this host, else empty. */
inline std::string LocalHostName()
{
  char name[65] = {0};
  if (gethostname(name, 64) != 0) return "";
  struct hostent *he = gethostbyname(name);
  if (he == nullptr || he->h_addrtype != AF_INET) return "";
  MVBOOL local = MV_FALSE;
  if (TrnIsLocalHost(&local, name) != 0 || !local) return "";
  return name;
}

/* The moment to seed the demo node at: now, except late in the evening of
** its users (London), when the vendor call it seeds ten minutes after the
** seeding for half an hour would run into the next day and widen that day's
** grid to midnight: 23:15 then, the same day. */
inline time_t DemoSeedMoment()
{
  const time_t now = time(nullptr);
  const char *old = getenv("TZ");
  const std::string saved = old ? old : "";
  setenv("TZ", "Europe/London", 1);
  tzset();
  struct tm t;
  localtime_r(&now, &t);
  time_t at = now;
  if (t.tm_hour == 23 && t.tm_min >= 15) {
    t.tm_min = 15;
    t.tm_sec = 0;
    at = mktime(&t);
  }
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
  return at;
}

/* A node made in dir from the seed text and served from a thread on
** dir/cal.sck; profilePath names a "[MVSCHED]" profile reaching it.
** prepare, if given, sees the node's directory before it is opened.
** running is false when the host has no local name or the server did not
** start. seededAt, if not 0, is the moment the seed's relative times count
** from (else now). The directory outlives the node. */
class CalServerNode {
public:
  const std::string host = LocalHostName();
  std::string profilePath;
  bool running = false;

  CalServerNode(const std::string &dir, const char *seed,
                const std::function<void(const std::string &node)> &prepare = nullptr, time_t seededAt = 0)
  {
    if (host.empty()) return;
    const std::string node = dir + "/node", seedFile = dir + "/seed.ini";
    mailDir_ = node + "/" + CS_MAILDIR;
    std::ofstream(seedFile) << seed;
    if (CalServerInitAt(node.c_str(), seedFile.c_str(), seededAt ? seededAt : time(nullptr)) != 0) return;
    if (prepare) prepare(node);
    node_ = node, socket_ = dir + "/cal.sck";
    if (!Serve()) return;
    profilePath = dir + "/profile";
    std::ofstream(profilePath) << "[MVSCHED]\nerrlog = FALSE\nhost = " << host << "\ntmp_dir = " << dir
                               << "\nsocketfile = cal.sck\ntr_timeout = 5\n";
    running = true;
  }
  ~CalServerNode()
  {
    if (srv_) CalServerStop(srv_);
    if (loop_.joinable()) loop_.join();
    if (srv_) CalServerClose(&srv_);
  }
  /* Stops serving and closes every connection, so later calls fail. */
  void Stop()
  {
    if (srv_) CalServerStop(srv_);
    if (loop_.joinable()) loop_.join();
    if (srv_) CalServerClose(&srv_);
    running = false;
  }
  /* Serves the node again after Stop, as it was left. */
  bool Start()
  {
    if (srv_ || node_.empty()) return running;
    unlink(socket_.c_str());
    return running = Serve();
  }
  /* The connections the server holds open. */
  unsigned Connections() const { return srv_ ? CalServerConnections(srv_) : 0; }
  /* The paths of the messages the node holds, as posted. */
  std::vector<std::string> MailFiles() const
  {
    std::vector<std::string> out;
    if (DIR *d = opendir(mailDir_.c_str())) {
      while (dirent *e = readdir(d))
        if (e->d_name[0] != '.') out.push_back(mailDir_ + "/" + e->d_name);
      closedir(d);
    }
    return out;
  }
  CalServerNode(const CalServerNode &) = delete;
  CalServerNode &operator=(const CalServerNode &) = delete;

private:
  /* Opens the node, listens on its socket and serves it from a thread. */
  bool Serve()
  {
    if (CalServerOpen(&srv_, node_.c_str()) != 0) return false;
    if (CalServerListenUnix(srv_, socket_.c_str()) != 0) {
      CalServerClose(&srv_);
      return false;
    }
    loop_ = std::thread([this] { CalServerRun(srv_); });
    return true;
  }

  CalServer *srv_ = nullptr;
  std::string node_, socket_;   // the node's directory, the socket it listens on
  std::string mailDir_;
  std::thread loop_;
};

}  // namespace hvtest

#endif

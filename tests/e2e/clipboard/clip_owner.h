/* The clipboard's owner of the clipboard tests: hv_clip_owner in one of its
** ways (clip_owner.cpp), ended with the object (and with the test). */
#ifndef HV_TESTS_E2E_CLIPBOARD_CLIP_OWNER_H
#define HV_TESTS_E2E_CLIPBOARD_CLIP_OWNER_H

#include "support/hvcal_sign_in.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace e2e {

class ClipOwner {
public:
  ClipOwner(const std::string &display, const std::string &way, const std::string &text, const std::string &log)
      : mLog(log)
  {
    const pid_t parent = getpid();
    mPid = fork();
    if (mPid != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    setenv("DISPLAY", display.c_str(), 1);
    execl(HV_CLIP_OWNER, "hv_clip_owner", way.c_str(), log.c_str(), text.c_str(), static_cast<char *>(nullptr));
    _exit(127);
  }
  ~ClipOwner()
  {
    if (mPid > 0) {
      kill(mPid, SIGKILL);
      waitpid(mPid, nullptr, 0);
    }
  }
  ClipOwner(const ClipOwner &) = delete;
  ClipOwner &operator=(const ClipOwner &) = delete;
  /* The lines of its log. */
  std::vector<std::string> Lines() const
  {
    std::vector<std::string> lines;
    std::ifstream in(mLog);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  bool Ready() const
  {
    return hvtest::WaitFor([&] { return !Lines().empty(); }, 30);
  }
  /* The requests for the target that it answered. */
  size_t AskedFor(const std::string &target) const
  {
    const std::vector<std::string> lines = Lines();
    return (size_t)std::count(lines.begin(), lines.end(), target);
  }
  /* The requests hvcal made of it. */
  size_t Asked() const
  {
    const std::vector<std::string> lines = Lines();
    return lines.empty() ? 0 : lines.size() - 1;
  }

private:
  std::string mLog;
  pid_t mPid = -1;
};

}  // namespace e2e

#endif

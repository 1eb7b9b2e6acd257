#include "VRX_PrintCommand.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

/* Closes what it holds. */
struct Fd {
  int fd = -1;
  ~Fd() { Close(); }
  void Close()
  {
    if (fd >= 0)
      close(fd);
    fd = -1;
  }
};

int WriteAll(int fd, const std::string &text)
{
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return -1;
    done += (size_t)n;
  }
  return 0;
}

/* The script: made exclusively (mkstemp), mode 0700, holding the line. */
int MakeScript(const std::string &line, std::string &path)
{
  const char *dir = getenv("TMPDIR");
  std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/hvprintXXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Fd fd;
  fd.fd = mkstemp(name.data());
  if (fd.fd < 0)
    return VRX_PrintCommand::kScriptError;
  path = name.data();
  if (fchmod(fd.fd, 0700) != 0 || WriteAll(fd.fd, line) != 0 || close(fd.fd) != 0) {
    fd.fd = -1;
    unlink(path.c_str());
    path.clear();
    return VRX_PrintCommand::kScriptError;
  }
  fd.fd = -1;
  return 0;
}

}   // namespace

std::string VRX_PrintCommand::Quote(const char *text)
{
  std::string out = "'";
  for (const char *p = text ? text : ""; *p; p++) {
    if (*p == '\'')
      out += "'\\''";
    else
      out += *p;
  }
  out += "'";
  return out;
}

int VRX_PrintCommand::Run(const char *command, const char *path, VRX_PrintCommandResult &result)
{
  result = VRX_PrintCommandResult();
  result.commandLine = std::string(command ? command : "") + " " + Quote(path) + "\n";
  std::string script;
  int rc = MakeScript(result.commandLine, script);
  if (rc != 0)
    return rc;

  Fd out[2], err[2];
  int po[2], pe[2];
  if (pipe(po) != 0) {
    unlink(script.c_str());
    return kPipeError;
  }
  out[0].fd = po[0];
  out[1].fd = po[1];
  if (pipe(pe) != 0) {
    unlink(script.c_str());
    return kPipeError;
  }
  err[0].fd = pe[0];
  err[1].fd = pe[1];
  fcntl(out[0].fd, F_SETFD, FD_CLOEXEC);
  fcntl(err[0].fd, F_SETFD, FD_CLOEXEC);

  pid_t child = fork();
  if (child < 0) {
    unlink(script.c_str());
    return kForkError;
  }
  if (child == 0) {
    // the child runs the script and nothing else of this program
    if (dup2(po[1], 1) < 0 || dup2(pe[1], 2) < 0)
      _exit(126);
    close(po[0]);
    close(pe[0]);
    close(po[1]);
    close(pe[1]);
    execl("/bin/sh", "sh", script.c_str(), (char *)nullptr);
    static const char kExecFailed[] = "sh: cannot be executed\n";
    ssize_t ignored = write(2, kExecFailed, sizeof kExecFailed - 1);
    (void)ignored;
    _exit(127);
  }
  out[1].Close();
  err[1].Close();

  // read both pipes while the child runs, up to the end of both
  rc = 0;
  struct pollfd fds[2] = {{out[0].fd, POLLIN, 0}, {err[0].fd, POLLIN, 0}};
  std::string *texts[2] = {&result.output, &result.errors};
  int open = 2;
  while (open > 0) {
    int n = poll(fds, 2, -1);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      rc = kReadError;
      break;
    }
    for (int i = 0; i < 2; i++) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
        continue;
      char buffer[4096];
      ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR)
        continue;
      if (got < 0)
        rc = kReadError;
      if (got <= 0) {
        fds[i].fd = -1;   // end of this pipe
        open--;
      } else {
        texts[i]->append(buffer, (size_t)got);
      }
    }
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  unlink(script.c_str());
  result.exitStatus = status;
  if (rc != 0)
    return rc;
  result.failed = !result.errors.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  BuildMessage(result);
  return 0;
}

void VRX_PrintCommand::BuildMessage(VRX_PrintCommandResult &result)
{
  if (!result.failed) {
    VRX_String format;
    format.Load(4190);
    result.message.Format(&format, result.commandLine.c_str(), result.output.c_str());
    return;
  }
  std::string text = result.errors + " " + result.output;
  VRX_String why;
  if (WIFSIGNALED(result.exitStatus))
    why.Format(4207, WTERMSIG(result.exitStatus));
  else if (WIFEXITED(result.exitStatus) && WEXITSTATUS(result.exitStatus) != 0)
    why.Format(4206, WEXITSTATUS(result.exitStatus));
  if (why.GetText())
    text += why.GetText();
  VRX_String format;
  format.Load(4191);
  result.message.Format(&format, result.commandLine.c_str(), text.c_str());
}

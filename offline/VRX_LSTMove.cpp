#include "VRX_LSTMove.h"

#include <errno.h>
#include <fcntl.h>
#include <libgen.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string CopyName(const std::string &target) { return target + ".new"; }

int SyncDirectoryOf(const std::string &path)
{
  std::string copy = path;
  const int fd = open(dirname(&copy[0]), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return errno;
  const int rc = fsync(fd) == 0 ? 0 : errno;
  close(fd);
  return rc;
}

/* The whole source into a new file, synced; 0 or errno. */
int CopySynced(const std::string &from, const std::string &to)
{
  const int in = open(from.c_str(), O_RDONLY);
  if (in < 0) return errno;
  const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out < 0) {
    const int e = errno;
    close(in);
    return e;
  }
  int rc = 0;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      rc = errno;
      break;
    }
    if (n == 0) break;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = write(out, buffer + done, (size_t)(n - done));
      if (w < 0) {
        if (errno == EINTR) continue;
        rc = errno;
        break;
      }
      done += w;
    }
    if (rc) break;
  }
  if (rc == 0 && fsync(out) != 0) rc = errno;
  if (close(out) != 0 && rc == 0) rc = errno;
  close(in);
  return rc;
}
/* The source synced and renamed to the new name, or copied when it is on
** another file system; 0 or errno. */
int MoveSynced(const std::string &from, const std::string &to, bool &renamed)
{
  renamed = false;
  const int fd = open(from.c_str(), O_RDONLY);
  if (fd < 0) return errno;
  const int rc = fsync(fd) == 0 ? 0 : errno;
  close(fd);
  if (rc) return rc;
  if (rename(from.c_str(), to.c_str()) == 0) {
    renamed = true;
    return 0;
  }
  return errno == EXDEV ? CopySynced(from, to) : errno;
}

bool WriteAll(int fd, const std::string &text)
{
  for (size_t done = 0; done < text.size();) {
    const ssize_t w = write(fd, text.data() + done, text.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += (size_t)w;
  }
  return true;
}

/* The paths a commit mark lists. */
std::vector<std::string> Listed(const std::string &mark)
{
  std::vector<std::string> out;
  FILE *f = fopen(mark.c_str(), "r");
  if (f == nullptr) return out;
  char line[4096];
  while (fgets(line, sizeof line, f)) {
    std::string path(line);
    while (!path.empty() && path.back() == '\n') path.pop_back();
    if (!path.empty()) out.push_back(path);
  }
  fclose(f);
  return out;
}

int Replace(const VRX_LSTMove::Moves &moves, const std::vector<std::string> &removed,
            const std::function<void(int)> &probe, bool moveSources);
}  // namespace

std::string VRX_LSTMove::MarkName(const std::vector<std::string> &targets)
{
  return targets.empty() ? std::string() : targets.back() + ".commit";
}

int VRX_LSTMove::ReplaceWhole(const Moves &moves) { return ReplaceWhole(moves, nullptr); }

int VRX_LSTMove::ReplaceWhole(const Moves &moves, const std::function<void(int)> &probe)
{
  return ReplaceWhole(moves, std::vector<std::string>(), probe);
}

int VRX_LSTMove::ReplaceWhole(const Moves &moves, const std::vector<std::string> &removed,
                              const std::function<void(int)> &probe)
{
  return Replace(moves, removed, probe, false);
}

int VRX_LSTMove::MoveWhole(const Moves &moves, const std::vector<std::string> &removed,
                           const std::function<void(int)> &probe)
{
  return Replace(moves, removed, probe, true);
}

namespace {
int Replace(const VRX_LSTMove::Moves &moves, const std::vector<std::string> &removed,
            const std::function<void(int)> &probe, bool moveSources)
{
  using VRX_LSTMove::MarkName;
  using VRX_LSTMove::Recover;
  int stage = 0;
  auto reached = [&] {
    ++stage;
    if (probe) probe(stage);
  };
  std::vector<std::string> targets;
  for (const auto &m : moves) targets.push_back(m.second);
  Recover(targets);
  int rc = 0;
  bool renamed = false;
  for (const auto &m : moves) {
    bool moved = false;
    rc = moveSources ? MoveSynced(m.first, CopyName(m.second), moved) : CopySynced(m.first, CopyName(m.second));
    if (rc != 0) break;
    renamed = renamed || moved;
    reached();
  }
  const std::string mark = MarkName(targets);
  // the names of the files moved in are kept before the mark can be
  if (rc == 0 && renamed) rc = SyncDirectoryOf(mark);
  if (rc == 0) {
    const int fd = open(mark.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string list;
    for (const std::string &r : removed) list += r + "\n";
    if (fd < 0 || !WriteAll(fd, list) || fsync(fd) != 0) rc = errno ? errno : EIO;
    if (fd >= 0) close(fd);
    if (rc == 0) rc = SyncDirectoryOf(mark);
    if (rc == 0) reached();
  }
  if (rc) {
    unlink(mark.c_str());
    for (const auto &m : moves) unlink(CopyName(m.second).c_str());
    return rc;
  }
  for (const std::string &r : removed) unlink(r.c_str());
  for (const auto &m : moves) {
    if (rename(CopyName(m.second).c_str(), m.second.c_str()) != 0) return errno;   // Recover finishes it
    reached();
  }
  SyncDirectoryOf(mark);
  unlink(mark.c_str());
  SyncDirectoryOf(mark);
  return 0;
}
}  // namespace

void VRX_LSTMove::Recover(const std::vector<std::string> &targets)
{
  if (targets.empty()) return;
  const std::string mark = MarkName(targets);
  struct stat st;
  const bool committed = stat(mark.c_str(), &st) == 0;
  for (const std::string &t : targets) {
    const std::string copy = CopyName(t);
    if (stat(copy.c_str(), &st) != 0) continue;
    if (committed) {
      rename(copy.c_str(), t.c_str());
    } else {
      unlink(copy.c_str());
    }
  }
  if (committed) {
    for (const std::string &r : Listed(mark)) unlink(r.c_str());
    SyncDirectoryOf(mark);
    unlink(mark.c_str());
    SyncDirectoryOf(mark);
  }
}

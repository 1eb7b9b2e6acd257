#include "VRX_PasswordHashJob.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sodium.h>

VRX_PasswordHashJob::~VRX_PasswordHashJob() { Reset(); }

void VRX_PasswordHashJob::Reset()
{
  Reap(true);
  sodium_memzero(mBuffer, sizeof mBuffer);
  mHave = 0;
  mState = kIdle;
}

/* Closes the pipe and waits for the child, ended first when asked; a
** hash read from a child that did not end well is no hash. */
void VRX_PasswordHashJob::Reap(bool kill)
{
  if (mPipe >= 0) close(mPipe);
  mPipe = -1;
  if (mChild <= 0) return;
  if (kill) ::kill(mChild, SIGKILL);
  int status = 0;
  pid_t r;
  while ((r = waitpid(mChild, &status, 0)) < 0 && errno == EINTR) {
  }
  // a child reaped elsewhere (ECHILD) is judged by what it wrote alone
  const bool failed = r == mChild && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  mChild = -1;
  if (failed && mState == kReady) mState = kFailed;
}

VRX_PasswordHashJob::State VRX_PasswordHashJob::Start(const char *password)
{
  Reset();
  if (!password || sodium_init() < 0) return mState = kFailed;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return mState = kFailed;
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return mState = kFailed;
  }
  if (pid == 0) {
    close(fds[0]);
    char hash[LST_PASSHASH_SIZE];
    int code = mHash(password, hash) == 0 ? 0 : 1;
    for (size_t done = 0; code == 0 && done < sizeof hash;) {
      const ssize_t n = write(fds[1], hash + done, sizeof hash - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) code = 1;
      else done += (size_t)n;
    }
    sodium_memzero(hash, sizeof hash);
    _exit(code);
  }
  close(fds[1]);
  fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  mChild = pid;
  mPipe = fds[0];
  return mState = kWorking;
}

VRX_PasswordHashJob::State VRX_PasswordHashJob::Poll(int waitMs)
{
  if (mState != kWorking) return mState;
  for (;;) {
    const ssize_t n = read(mPipe, mBuffer + mHave, sizeof mBuffer - mHave);
    if (n > 0) {
      mHave += (size_t)n;
      if (mHave < sizeof mBuffer) continue;
      // the whole hash: the child must also have ended well
      mState = kReady;
      Reap(false);
      if (mState == kReady && memchr(mBuffer, 0, sizeof mBuffer) == nullptr) mState = kFailed;
      if (mState != kReady) sodium_memzero(mBuffer, sizeof mBuffer);
      return mState;
    }
    if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
      // ended (or broke) before the whole hash
      Reap(false);
      sodium_memzero(mBuffer, sizeof mBuffer);
      return mState = kFailed;
    }
    if (errno == EINTR) continue;
    if (waitMs <= 0) return mState;
    struct pollfd p = {mPipe, POLLIN, 0};
    const int r = poll(&p, 1, waitMs);
    waitMs = 0;   // one wait, then one more read
    if (r < 0 && errno != EINTR) {
      Reap(true);
      return mState = kFailed;
    }
  }
}

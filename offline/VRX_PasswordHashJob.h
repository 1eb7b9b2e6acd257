/* VRX_PasswordHashJob: the owner's password hash for a new store made in a
** child process, so that the seconds' fraction it takes does not hold up
** the idle-time work of a download. The child computes the hash, writes it
** to a pipe and ends; Poll reads it back without blocking for longer than
** asked. A child that fails, dies or writes less than a whole hash is a
** failure, never a hash. */
#ifndef VRX_PASSWORDHASHJOB_H
#define VRX_PASSWORDHASHJOB_H

#include <sys/types.h>

#include "lstcreate.h"

class VRX_PasswordHashJob {
public:
  typedef ERRCODE (*HashProc)(const char *password, char *hash);
  enum State { kIdle, kWorking, kReady, kFailed };

  explicit VRX_PasswordHashJob(HashProc hash = LST_OwnerPasswordHash) : mHash(hash) {}
  /* Ends a child still working. */
  ~VRX_PasswordHashJob();
  VRX_PasswordHashJob(const VRX_PasswordHashJob &) = delete;
  VRX_PasswordHashJob &operator=(const VRX_PasswordHashJob &) = delete;

  /* Starts the child (a job already started is ended first); kFailed when
  ** no child could be made. */
  State Start(const char *password);
  /* Waits at most waitMs (0: not at all) for the child's answer. */
  State Poll(int waitMs);
  State GetState() const { return mState; }
  /* The hash, NUL-padded to LST_PASSHASH_SIZE bytes, once kReady. */
  const char *Hash() const { return mState == kReady ? mBuffer : nullptr; }
  /* Ends the child, forgets the hash. */
  void Reset();
  pid_t Child() const { return mChild; }
  /* The procedure the next child runs. */
  void SetProc(HashProc hash) { mHash = hash; }

private:
  void Reap(bool kill);

  HashProc mHash;
  State mState = kIdle;
  pid_t mChild = -1;
  int mPipe = -1;
  size_t mHave = 0;
  char mBuffer[LST_PASSHASH_SIZE] = {0};
};

#endif

/* VRX_PasswordHashJob: the owner's password hash for a new store made on a
** thread of its own, so that the seconds' fraction it takes runs beside
** the idle-time work of a download instead of holding it up. Poll reads the
** answer without blocking for longer than asked. A hash that fails or has
** no end within its size is a failure, never a hash.
**
** The thread works on its own copy of the password, wiped as soon as the
** hash is made. A job given up while its thread works (Reset, the
** destructor) leaves the thread to end by itself: what it makes then is
** wiped and dropped, and the caller never waits for it. */
#ifndef VRX_PASSWORDHASHJOB_H
#define VRX_PASSWORDHASHJOB_H

#include <memory>

#include "lstcreate.h"

class VRX_PasswordHashJob {
public:
  typedef ERRCODE (*HashProc)(const char *password, char *hash);
  enum State { kIdle, kWorking, kReady, kFailed };

  explicit VRX_PasswordHashJob(HashProc hash = LST_OwnerPasswordHash) : mHash(hash) {}
  /* Gives up a thread still working. */
  ~VRX_PasswordHashJob();
  VRX_PasswordHashJob(const VRX_PasswordHashJob &) = delete;
  VRX_PasswordHashJob &operator=(const VRX_PasswordHashJob &) = delete;

  /* Starts the thread (a job already started is given up first); kFailed
  ** when there is no password or no thread could be made. */
  State Start(const char *password);
  /* Waits at most waitMs (0: not at all) for the thread's answer. */
  State Poll(int waitMs);
  State GetState() const { return mState; }
  /* The hash, NUL-padded to LST_PASSHASH_SIZE bytes, once kReady. */
  const char *Hash() const { return mState == kReady ? mBuffer : nullptr; }
  /* Gives up the thread, forgets the hash. */
  void Reset();
  /* The procedure the next thread runs. */
  void SetProc(HashProc hash) { mHash = hash; }

  struct Work;   // what the job and its thread share

private:
  HashProc mHash;
  State mState = kIdle;
  std::shared_ptr<Work> mWork;
  char mBuffer[LST_PASSHASH_SIZE] = {0};
};

#endif

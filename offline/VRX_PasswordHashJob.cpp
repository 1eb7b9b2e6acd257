#include "VRX_PasswordHashJob.h"

#include <string.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <sodium.h>

struct VRX_PasswordHashJob::Work {
  std::mutex lock;
  std::condition_variable answered;
  bool done = false, ok = false, givenUp = false;   // under lock
  char hash[LST_PASSHASH_SIZE] = {0};               // under lock
  std::vector<char> password;                       // the thread's alone once started
  std::thread thread;                               // the job's alone

  ~Work()
  {
    sodium_memzero(hash, sizeof hash);
    if (!password.empty()) sodium_memzero(password.data(), password.size());
  }
};

namespace {

void Run(std::shared_ptr<VRX_PasswordHashJob::Work> work, VRX_PasswordHashJob::HashProc proc)
{
  char hash[LST_PASSHASH_SIZE];
  memset(hash, 0, sizeof hash);
  bool ok = false;
  try {
    ok = proc(work->password.data(), hash) == 0;
  } catch (...) {
  }
  ok = ok && memchr(hash, 0, sizeof hash) != nullptr;
  sodium_memzero(work->password.data(), work->password.size());
  {
    std::lock_guard<std::mutex> held(work->lock);
    if (ok && !work->givenUp) memcpy(work->hash, hash, sizeof hash);
    work->ok = ok;
    work->done = true;
  }
  sodium_memzero(hash, sizeof hash);
  work->answered.notify_all();
}

}  // namespace

VRX_PasswordHashJob::~VRX_PasswordHashJob() { Reset(); }

void VRX_PasswordHashJob::Reset()
{
  if (mWork) {
    // a thread still hashing ends by itself and drops its answer
    if (mWork->thread.joinable()) mWork->thread.detach();
    std::lock_guard<std::mutex> held(mWork->lock);
    mWork->givenUp = true;
    sodium_memzero(mWork->hash, sizeof mWork->hash);
  }
  mWork.reset();
  sodium_memzero(mBuffer, sizeof mBuffer);
  mState = kIdle;
}

VRX_PasswordHashJob::State VRX_PasswordHashJob::Start(const char *password)
{
  Reset();
  // libsodium's functions may be called from any thread once it is initialised
  if (!password || sodium_init() < 0) return mState = kFailed;
  std::shared_ptr<Work> work = std::make_shared<Work>();
  try {
    work->password.assign(password, password + strlen(password) + 1);
    work->thread = std::thread(Run, work, mHash);
  } catch (...) {
    return mState = kFailed;
  }
  mWork = work;
  return mState = kWorking;
}

VRX_PasswordHashJob::State VRX_PasswordHashJob::Poll(int waitMs)
{
  if (mState != kWorking) return mState;
  bool ok = false;
  {
    std::unique_lock<std::mutex> held(mWork->lock);
    if (waitMs > 0)
      mWork->answered.wait_for(held, std::chrono::milliseconds(waitMs), [this] { return mWork->done; });
    if (!mWork->done) return mState;
    ok = mWork->ok;
    if (ok) memcpy(mBuffer, mWork->hash, sizeof mBuffer);
    sodium_memzero(mWork->hash, sizeof mWork->hash);
  }
  mWork->thread.join();   // it has answered: only its return is left
  return mState = ok ? kReady : kFailed;
}

/* The owner's password hash made on a thread of its own: the bytes the
** thread made reach the caller whole, a real hash verifies with the store's
** parameters, the thread's copy of the password is wiped, a hash that fails,
** throws or has no end gives no hash, and a job given up while its thread
** works drops what the thread makes later. */
#include <gtest/gtest.h>

#include <string.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include <sodium.h>

#include "VRX_PasswordHashJob.h"

namespace {

/* A stand-in hash that depends on the password only. */
ERRCODE Plain(const char *password, char *hash)
{
  memset(hash, 0, LST_PASSHASH_SIZE);
  snprintf(hash, LST_PASSHASH_SIZE, "$plain$%s$", password);
  for (int i = 64; i < LST_PASSHASH_SIZE - 1; i += 7) hash[i] = 0;   // bytes after the text count too
  hash[100] = 'z';
  return 0;
}
ERRCODE Refuses(const char *, char *) { return LST_E_NOMEM; }
ERRCODE Throws(const char *, char *) { throw 1003; }
ERRCODE NoEnd(const char *, char *hash)
{
  memset(hash, 'x', LST_PASSHASH_SIZE);
  return 0;
}
/* A hash held until the test opens the gate; the password it was given is
** kept for the test to look at. */
struct Gate {
  std::mutex lock;
  std::condition_variable changed;
  bool open = false, entered = false;
  const char *seen = nullptr;
} gate;
ERRCODE Held(const char *password, char *hash)
{
  std::unique_lock<std::mutex> held(gate.lock);
  gate.seen = password;
  gate.entered = true;
  gate.changed.notify_all();
  gate.changed.wait(held, [] { return gate.open; });
  memset(hash, 0, LST_PASSHASH_SIZE);
  strcpy(hash, "$late$");
  return 0;
}
const char *seenByPlain = nullptr;
ERRCODE PlainSeen(const char *password, char *hash)
{
  seenByPlain = password;
  return Plain(password, hash);
}

VRX_PasswordHashJob::State Finish(VRX_PasswordHashJob &job)
{
  VRX_PasswordHashJob::State s;
  while ((s = job.Poll(1000)) == VRX_PasswordHashJob::kWorking) {
  }
  return s;
}

TEST(PasswordHashJob, TheThreadsBytesReachTheCallerWholeAndItsPasswordIsWiped)
{
  VRX_PasswordHashJob job(PlainSeen);
  ASSERT_EQ(job.Start("wonder"), VRX_PasswordHashJob::kWorking);
  ASSERT_EQ(Finish(job), VRX_PasswordHashJob::kReady);
  char direct[LST_PASSHASH_SIZE];
  Plain("wonder", direct);
  ASSERT_NE(job.Hash(), nullptr);
  EXPECT_EQ(memcmp(job.Hash(), direct, sizeof direct), 0);
  // the thread's copy of the password (the job keeps it until Reset)
  ASSERT_NE(seenByPlain, nullptr);
  for (size_t i = 0; i <= strlen("wonder"); i++) EXPECT_EQ(seenByPlain[i], 0) << i;
  job.Reset();
  EXPECT_EQ(job.Hash(), nullptr);
  EXPECT_EQ(job.GetState(), VRX_PasswordHashJob::kIdle);
  EXPECT_EQ(job.Poll(0), VRX_PasswordHashJob::kIdle);
}

/* "$argon2id$v=19$m=...,t=...,p=...$": the kind and parameters of a hash. */
std::string Parameters(const char *hash)
{
  std::string h(hash);
  size_t at = 0;
  for (int i = 0; i < 3 && at != std::string::npos; i++) at = h.find('$', at + 1);
  return at == std::string::npos ? h : h.substr(0, at);
}

TEST(PasswordHashJob, ARealHashVerifiesWithTheParametersOfTheDirectOne)
{
  ASSERT_GE(sodium_init(), 0);
  VRX_PasswordHashJob job;
  ASSERT_EQ(job.Start("Secret9"), VRX_PasswordHashJob::kWorking);
  ASSERT_EQ(Finish(job), VRX_PasswordHashJob::kReady);
  const char *hash = job.Hash();
  EXPECT_EQ(crypto_pwhash_str_verify(hash, "Secret9", 7), 0);
  EXPECT_NE(crypto_pwhash_str_verify(hash, "secret9", 7), 0);
  char direct[LST_PASSHASH_SIZE];
  ASSERT_EQ(LST_OwnerPasswordHash("Secret9", direct), 0u);
  EXPECT_EQ(Parameters(hash), Parameters(direct));
  EXPECT_EQ(Parameters(hash).rfind("$argon2", 0), 0u);
  EXPECT_NE(strcmp(hash, direct), 0);   // salted
  for (size_t i = strlen(hash); i < LST_PASSHASH_SIZE; i++) EXPECT_EQ(hash[i], 0) << i;
}

TEST(PasswordHashJob, AHashThatFailsOrThrowsGivesNoHash)
{
  struct Case {
    const char *name;
    VRX_PasswordHashJob::HashProc proc;
  };
  const Case cases[] = {
    {"the hash refused", Refuses},
    {"the hash throws", Throws},
    {"a hash without its end", NoEnd},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_PasswordHashJob job(c.proc);
    ASSERT_EQ(job.Start("wonder"), VRX_PasswordHashJob::kWorking);
    EXPECT_EQ(Finish(job), VRX_PasswordHashJob::kFailed);
    EXPECT_EQ(job.Hash(), nullptr);
    EXPECT_EQ(job.Poll(0), VRX_PasswordHashJob::kFailed);   // and stays so
  }
  VRX_PasswordHashJob none;
  EXPECT_EQ(none.Start(nullptr), VRX_PasswordHashJob::kFailed);
}

/* Waits, bounded, until the held hash has been entered. */
bool Entered()
{
  std::unique_lock<std::mutex> held(gate.lock);
  return gate.changed.wait_for(held, std::chrono::seconds(30), [] { return gate.entered; });
}
void OpenGate()
{
  std::lock_guard<std::mutex> held(gate.lock);
  gate.open = true;
  gate.changed.notify_all();
}

/* The threads of this process. */
size_t Threads()
{
  size_t n = 0;
  for (const auto &e : std::filesystem::directory_iterator("/proc/self/task")) n += e.is_directory() ? 1 : 0;
  return n;
}
/* Waits, bounded, until the process has no more threads than before. */
bool ThreadsBackTo(size_t before)
{
  for (int i = 0; i < 30000; i++) {
    if (Threads() <= before) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(PasswordHashJob, AJobGivenUpWhileHashingDropsTheLateAnswer)
{
  {
    std::lock_guard<std::mutex> held(gate.lock);
    gate.open = gate.entered = false;
  }
  const size_t before = Threads();
  VRX_PasswordHashJob job(Held);
  ASSERT_EQ(job.Start("wonder"), VRX_PasswordHashJob::kWorking);
  ASSERT_TRUE(Entered());
  EXPECT_EQ(job.Poll(0), VRX_PasswordHashJob::kWorking);
  EXPECT_EQ(job.Poll(5), VRX_PasswordHashJob::kWorking);   // a bounded wait that ends unanswered
  // given up without waiting for the thread, then started again
  job.Reset();
  EXPECT_EQ(job.GetState(), VRX_PasswordHashJob::kIdle);
  job.SetProc(Plain);
  ASSERT_EQ(job.Start("Secret9"), VRX_PasswordHashJob::kWorking);
  ASSERT_EQ(Finish(job), VRX_PasswordHashJob::kReady);
  char direct[LST_PASSHASH_SIZE];
  Plain("Secret9", direct);
  // the first thread answers now and ends by itself: its hash goes nowhere
  OpenGate();
  EXPECT_TRUE(ThreadsBackTo(before));
  EXPECT_EQ(job.GetState(), VRX_PasswordHashJob::kReady);
  EXPECT_EQ(memcmp(job.Hash(), direct, sizeof direct), 0);
  {
    VRX_PasswordHashJob left(Held);
    ASSERT_EQ(left.Start("wonder"), VRX_PasswordHashJob::kWorking);
  }   // the destructor gives it up
  EXPECT_TRUE(ThreadsBackTo(before));
}

}  // namespace

/* The owner's password hash made in a child process: the bytes the child
** made reach the parent whole, a real hash verifies with the store's
** parameters, and a child that fails, dies, writes a broken hash or is
** ended gives no hash. */
#include <gtest/gtest.h>

#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sodium.h>

#include <string>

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
ERRCODE Dies(const char *, char *) { abort(); }
ERRCODE NoEnd(const char *, char *hash)
{
  memset(hash, 'x', LST_PASSHASH_SIZE);
  return 0;
}
ERRCODE Waits(const char *, char *)
{
  for (;;) pause();
}

VRX_PasswordHashJob::State Finish(VRX_PasswordHashJob &job)
{
  VRX_PasswordHashJob::State s;
  while ((s = job.Poll(1000)) == VRX_PasswordHashJob::kWorking) {
  }
  return s;
}

TEST(PasswordHashJob, TheChildsBytesReachTheParentWhole)
{
  VRX_PasswordHashJob job(Plain);
  ASSERT_EQ(job.Start("wonder"), VRX_PasswordHashJob::kWorking);
  ASSERT_EQ(Finish(job), VRX_PasswordHashJob::kReady);
  char direct[LST_PASSHASH_SIZE];
  Plain("wonder", direct);
  ASSERT_NE(job.Hash(), nullptr);
  EXPECT_EQ(memcmp(job.Hash(), direct, sizeof direct), 0);
  EXPECT_EQ(job.Child(), -1);   // reaped
  job.Reset();
  EXPECT_EQ(job.Hash(), nullptr);
  EXPECT_EQ(job.GetState(), VRX_PasswordHashJob::kIdle);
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

TEST(PasswordHashJob, AChildThatFailsGivesNoHash)
{
  struct Case {
    const char *name;
    VRX_PasswordHashJob::HashProc proc;
  };
  const Case cases[] = {
    {"the hash refused", Refuses},
    {"the child dies", Dies},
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

TEST(PasswordHashJob, AKilledChildFailsAndResetEndsAWorkingOne)
{
  VRX_PasswordHashJob job(Waits);
  ASSERT_EQ(job.Start("wonder"), VRX_PasswordHashJob::kWorking);
  EXPECT_EQ(job.Poll(0), VRX_PasswordHashJob::kWorking);
  ASSERT_EQ(kill(job.Child(), SIGKILL), 0);
  EXPECT_EQ(Finish(job), VRX_PasswordHashJob::kFailed);

  ASSERT_EQ(job.Start("wonder"), VRX_PasswordHashJob::kWorking);
  const pid_t child = job.Child();
  job.Reset();
  EXPECT_EQ(job.GetState(), VRX_PasswordHashJob::kIdle);
  EXPECT_EQ(waitpid(child, nullptr, WNOHANG), -1);   // ended and reaped
  {
    VRX_PasswordHashJob left(Waits);
    ASSERT_EQ(left.Start("wonder"), VRX_PasswordHashJob::kWorking);
  }   // the destructor ends it
}

}  // namespace

#include "local_test_support.h"

#include <stdio.h>
#include <string.h>

#include "morvane/errlog.h"

std::vector<U8> ReadAll(const std::string &path)
{
  std::vector<U8> out;
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) return out;
  U8 buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  fclose(f);
  return out;
}

void WriteAll(const std::string &path, const std::vector<U8> &bytes)
{
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  if (!bytes.empty()) {
    ASSERT_EQ(fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  }
  fclose(f);
}

long FileSize(const std::string &path)
{
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? (long)st.st_size : -1;
}

U32 Be32(const std::vector<U8> &b, size_t o)
{
  return ((U32)b[o] << 24) | ((U32)b[o + 1] << 16) | ((U32)b[o + 2] << 8) | b[o + 3];
}
U16 Be16(const std::vector<U8> &b, size_t o) { return (U16)((b[o] << 8) | b[o + 1]); }
void PutBe32(std::vector<U8> &b, size_t o, U32 v)
{
  b[o] = (U8)(v >> 24); b[o + 1] = (U8)(v >> 16); b[o + 2] = (U8)(v >> 8); b[o + 3] = (U8)v;
}
void PutBe16(std::vector<U8> &b, size_t o, U16 v) { b[o] = (U8)(v >> 8); b[o + 1] = (U8)v; }

/* The store logs its failures; keep every entry inside a private directory
** so that nothing reaches the console, the terminal or the working folder. */
std::string gLogFile;

long LogSize() { return FileSize(gLogFile) < 0 ? 0 : FileSize(gLogFile); }

namespace {
/* the positioning steps' channel, into the same file */
void ExtraChannels(const U32 **ids, const U32 **ons, const char *const **files, U32 *count)
{
  static const U32 kIds[] = {314};
  static const U32 kOns[] = {1};
  static const char *kFiles[1];
  kFiles[0] = gLogFile.c_str();
  *ids = kIds;
  *ons = kOns;
  *files = kFiles;
  *count = 1;
}

class LogEnvironment : public ::testing::Environment {
public:
  void SetUp() override
  {
    char tmpl[] = "/tmp/hvlocallogXXXXXX";
    const char *d = mkdtemp(tmpl);
    dir_ = d ? d : "/tmp";
    console_ = dir_ + "/console";
    tty_ = dir_ + "/tty";
    ErrLogSetDeviceFiles(console_.c_str(), tty_.c_str());
    gLogFile = dir_ + "/store.log";
    EnableLogging(ExtraChannels);
    SetLog(ERRLOG_ID_DEFAULT, 1, gLogFile.c_str());
  }
  void TearDown() override
  {
    DisableLogging();
    ErrLogSetDeviceFiles(nullptr, nullptr);
    std::string cmd = "rm -rf '" + dir_ + "'";
    if (system(cmd.c_str()) != 0) { /* best effort */ }
  }

private:
  std::string dir_, console_, tty_;
};
::testing::Environment *const logEnv = ::testing::AddGlobalTestEnvironment(new LogEnvironment);
}

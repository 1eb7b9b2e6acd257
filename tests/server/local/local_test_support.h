/* Shared helpers of the local store tests: a private temporary directory,
** file bytes, and an error log kept away from the console. */
#ifndef LOCAL_TEST_SUPPORT_H
#define LOCAL_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string>
#include <vector>
#include <unistd.h>
#include <sys/stat.h>

#include "morvane/defs.h"

/* A mkdtemp directory removed with its files at the end of the test. */
class TempDir {
public:
  TempDir()
  {
    char tmpl[] = "/tmp/hvlocalXXXXXX";
    const char *d = mkdtemp(tmpl);
    path_ = d ? d : "";
  }
  ~TempDir()
  {
    if (!path_.empty()) {
      std::string cmd = "rm -rf '" + path_ + "'";
      if (system(cmd.c_str()) != 0) { /* best effort */ }
    }
  }
  std::string file(const char *name) const { return path_ + "/" + name; }
  const std::string &path() const { return path_; }

private:
  std::string path_;
};

std::vector<U8> ReadAll(const std::string &path);
void WriteAll(const std::string &path, const std::vector<U8> &bytes);
long FileSize(const std::string &path);
/* Big-endian fields of a byte vector */
U32 Be32(const std::vector<U8> &b, size_t off);
U16 Be16(const std::vector<U8> &b, size_t off);
void PutBe32(std::vector<U8> &b, size_t off, U32 v);
void PutBe16(std::vector<U8> &b, size_t off, U16 v);
/* Bytes written to the store's log so far. */
long LogSize();

#endif

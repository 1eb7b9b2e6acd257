// A string file in a private temporary directory, written and read back as
// bytes, and the big-endian words its headers and tables are made of.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "morvane/defs.h"

typedef std::vector<unsigned char> Bytes;

inline void word(Bytes &b, U32 v)
{
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
}

class StrFileFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    char tmpl[] = "/tmp/hv_strfile_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    path_ = dir_ + "/texts.str";
  }
  void TearDown() override
  {
    unlink(path_.c_str());
    rmdir(dir_.c_str());
  }
  void write(const Bytes &b)
  {
    std::ofstream f(path_, std::ios::binary);
    f.write(reinterpret_cast<const char *>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  Bytes read()
  {
    std::ifstream f(path_, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  std::string dir_, path_;
};

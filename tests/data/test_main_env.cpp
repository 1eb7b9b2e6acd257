/* The error log of every test program writes to files of its own. */
#include <gtest/gtest.h>

#include <stdlib.h>

#include "morvane/errlog.h"

namespace {
struct LogFiles : ::testing::Environment {
  void SetUp() override { ErrLogSetDeviceFiles("/dev/null", "/dev/null"); }
};
const ::testing::Environment *const kLogFiles = ::testing::AddGlobalTestEnvironment(new LogFiles);
}

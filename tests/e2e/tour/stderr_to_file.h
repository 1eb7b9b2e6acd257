/* The test's standard error, which the hvcal it starts inherits, sent to a
** file while the object lives. */
#ifndef HV_TESTS_E2E_TOUR_STDERR_TO_FILE_H
#define HV_TESTS_E2E_TOUR_STDERR_TO_FILE_H

#include "e2e/demo_node_fixture.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

namespace e2e {

class StderrToFile {
public:
  explicit StderrToFile(const std::string &path) : mPath(path)
  {
    fflush(stderr);
    mSaved = dup(2);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    close(fd);
  }
  ~StderrToFile()
  {
    fflush(stderr);
    dup2(mSaved, 2);
    close(mSaved);
  }
  StderrToFile(const StderrToFile &) = delete;
  StderrToFile &operator=(const StderrToFile &) = delete;
  std::string Text() const { return SeedText(mPath); }

private:
  std::string mPath;
  int mSaved = -1;
};

}  // namespace e2e

#endif

/* XmtGetHomeDir: $HOME or the password database. */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "Xmt.h"

namespace {
char sHome[4096];
}

String XmtGetHomeDir(void) {
  const char *home = std::getenv("HOME");
  if (!home || !*home) {
    struct passwd *pw = getpwuid(getuid());
    home = pw && pw->pw_dir ? pw->pw_dir : "";
  }
  std::strncpy(sHome, home, sizeof sHome - 1);
  sHome[sizeof sHome - 1] = 0;
  return sHome;
}

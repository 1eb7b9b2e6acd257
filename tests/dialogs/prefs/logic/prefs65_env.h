/* A database object over a profile of its own, never signed in, for the
** logic of the agenda, entry-default and in-tray preference pages; and an
** alert hook that keeps the texts of the alerts. */
#ifndef HV_TESTS_PREFS65_ENV_H
#define HV_TESTS_PREFS65_ENV_H

#include "dbtest.h"
#include "reminder_fakes.h"

struct PrefsEnv {
  TempDir dir;
  std::string profilePath = dir.File("profile");
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  CountingHooks hooks;
  PrefsEnv()
  {
    std::ofstream(profilePath) << "[MVSCHED]\nerrlog=FALSE\n";
    profile.reset(new CMotifProfile(profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_SetAppHooks(&hooks);
  }
  ~PrefsEnv()
  {
    VRX_SetAppHooks(nullptr);
    db.reset();
  }
  /* A key of the profile's section as text; "" when absent. */
  std::string Key(const char *section, const char *key)
  {
    char buffer[256];
    profile->mSection = section;
    profile->GetStr(key, buffer, sizeof buffer, "");
    return buffer;
  }
};

#endif

/* General preferences over a signed-in local store: the profile keys, the
** user's time format, Update's change flags, the name caches, and starting
** the mail program. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "VRX_DateAndTime.h"
#include "VRX_GenPrefs.h"
#include "VRX_GenPrefsNotifier.h"
#include "dbtest.h"
#include "file_text.h"

namespace gen_prefs_store_tests {

namespace {

/* Records the notices. */
struct RecordingNotifier : VRX_PrefsNotifier {
  int genCalls = 0;
  int flags[5] = {};
  void NotifyGenPrefsChanged(int names, int resources, int shortDates, int longDates, int times) override
  {
    genCalls++;
    const int f[5] = {names, resources, shortDates, longDates, times};
    for (int i = 0; i < 5; i++)
      flags[i] = f[i];
  }
  void NotifyCalPrefsChanged(VRX_CAL_PREFSFLAGS &) override {}
  void NotifyIntrayPrefsChanged() override {}
};

class GenPrefsStore : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    VRX_SetPrefsNotifier(&notifier);
    VRX_GenPrefs::FlushItemNameCache();
  }
  void TearDown() override
  {
    VRX_GenPrefs::FlushItemNameCache();
    VRX_SetPrefsNotifier(nullptr);
    VRX_SetAppHooks(nullptr);
  }
  /* Adds or replaces an item of node 12 in the store. */
  void PutItem(const OVIAPI_Item &item) { ASSERT_EQ(0u, LST_ItemAddOrUpdate(s.db.GetSession(), 0, &item)); }
  void Profile(const char *text) { std::ofstream(s.store.profilePath) << text; }

  CountingHooks hooks;
  RecordingNotifier notifier;
  SignedIn s;
};

OVIAPI_Item Person(U16 id, const char *given, const char *surname, const char *initials)
{
  OVIAPI_Item it;
  memset(&it, 0, sizeof it);
  it.ItemKey = {id, 12};
  it.Type = OVIAPI_ITEMTYPE_PERSON;
  strcpy(it.X400_Name.GivenName, given);
  strcpy(it.X400_Name.SurName, surname);
  strcpy(it.X400_Name.Initials, initials);
  return it;
}

TEST_F(GenPrefsStore, DefaultsWithoutKeys)
{
  VRX_GenPrefs::Read(s.db);
  const VRX_GEN_PREFS &p = *VRX_GenPrefs::Get();
  EXPECT_EQ(1, VRX_GenPrefs::IsInitialised());
  EXPECT_EQ(4, p.NameFormat);
  EXPECT_STREQ("-", p.DateSeperator);
  EXPECT_EQ(2, p.LongDateWeekDay);
  EXPECT_EQ(1, p.LongDateYear);
  EXPECT_EQ(1, p.AddResourceAddress);
  EXPECT_EQ(0, p.Use24Hour);
  EXPECT_STREQ("%I:%M %p", p.TimeFormat);
  EXPECT_STREQ("", p.MailAppPath);
}

TEST_F(GenPrefsStore, KeysReadFromTheProfile)
{
  Profile("[MVSCHED]\nerrlog=FALSE\n[GENPREFS]\n"
          "MailAppPath = /usr/bin/mailer\nStartMail = TRUE\nNameFormat = 1\nOrgUnits = 33\n"
          "OrgFormat = 1\nResFormat = 2\nShortDateOrder = 2\nDateSeperator = /\nCentury = 1\n"
          "LongDateOrder = 1\nLongDateWeekDay = 0\nLongDateDay = 1\nLongDateMonth = 1\nLongDateYear = 0\n");
  CMotifProfile profile(s.store.profilePath.c_str());
  TestDatabase db(&profile);
  VRX_GenPrefs::Read(db);
  const VRX_GEN_PREFS &p = *VRX_GenPrefs::Get();
  EXPECT_STREQ("/usr/bin/mailer", p.MailAppPath);
  EXPECT_EQ(1, p.StartMail);
  EXPECT_EQ(1, p.NameFormat);
  EXPECT_EQ(33, p.OrgUnits);
  EXPECT_EQ(1, p.OrgFormat);
  EXPECT_EQ(2, p.ResFormat);
  EXPECT_STREQ("%Y/%m/%d", p.ShortDateFormat);
  EXPECT_STREQ("%d %F, %y", p.LongDateFormat);
}

TEST_F(GenPrefsStore, WriteStoresTheKeysAndTheUsersTimeFormat)
{
  VRX_GEN_PREFS p;
  VRX_GenPrefs::SetDefaults(p);
  strcpy(p.MailAppPath, "/opt/mail/bin/mailer");
  p.StartMail = 1;
  p.NameFormat = 2;
  p.OrgUnits = 0x41;
  p.ResFormat = 1;
  p.ShortDateOrder = 1;
  strcpy(p.DateSeperator, ".");
  p.Century = 1;
  p.LongDateMonth = 1;
  p.Use24Hour = 1;
  VRX_GenPrefs::Write(s.db, p);

  const std::string text = ReadAll(s.store.profilePath);
  const char *const lines[] = {"MailAppPath = /opt/mail/bin/mailer\n", "StartMail = TRUE\n", "NameFormat = 2\n",
                               "OrgUnits = 65\n", "OrgFormat = 0\n", "ResFormat = 1\n", "ShortDateOrder = 1\n",
                               "DateSeperator = .\n", "Century = 1\n", "LongDateOrder = 0\n",
                               "LongDateWeekDay = 2\n", "LongDateDay = 0\n", "LongDateMonth = 1\n",
                               "LongDateYear = 1\n"};
  const size_t at = text.find("[GENPREFS]\n");
  ASSERT_NE(std::string::npos, at) << text;
  for (const char *line : lines)
    EXPECT_NE(std::string::npos, text.find(line, at)) << line << " in\n" << text;
  // The clock is kept on the user's item: 1 for 24 hours.
  EXPECT_EQ(1, s.db.GetCurrentItem().DisplayPrefs.TimeFormat);
  OVIAPI_Item stored;
  s.db.GetItemById(s.store.owner, stored);
  EXPECT_EQ(1, stored.DisplayPrefs.TimeFormat);

  // Read back through a fresh profile object: the same record.
  CMotifProfile again(s.store.profilePath.c_str());
  VRX_GenPrefs::Read(s.db);
  const VRX_GEN_PREFS &r = *VRX_GenPrefs::Get();
  EXPECT_STREQ("/opt/mail/bin/mailer", r.MailAppPath);
  EXPECT_EQ(1, r.Century);
  EXPECT_EQ(1, r.Use24Hour);
  EXPECT_STREQ("%d.%m.%Y", r.ShortDateFormat);
  EXPECT_STREQ("%H:%M", r.TimeFormat);

  p.Use24Hour = 0;
  VRX_GenPrefs::Write(s.db, p);
  EXPECT_EQ(2, s.db.GetCurrentItem().DisplayPrefs.TimeFormat);
}

TEST_F(GenPrefsStore, UpdateTellsWhichFormatsChanged)
{
  struct Case {
    const char *name;
    void (*change)(VRX_GEN_PREFS &);
    int flags[5];
  } cases[] = {
      {"nothing", [](VRX_GEN_PREFS &) {}, {0, 0, 0, 0, 0}},
      {"name format", [](VRX_GEN_PREFS &p) { p.NameFormat = 0; }, {1, 0, 0, 0, 0}},
      {"org units", [](VRX_GEN_PREFS &p) { p.OrgUnits = 0x20; }, {1, 0, 0, 0, 0}},
      {"org format", [](VRX_GEN_PREFS &p) { p.OrgFormat = 1; }, {1, 0, 0, 0, 0}},
      {"resource format", [](VRX_GEN_PREFS &p) { p.ResFormat = 2; }, {0, 1, 0, 0, 0}},
      {"short order", [](VRX_GEN_PREFS &p) { p.ShortDateOrder = 2; }, {0, 0, 1, 0, 0}},
      {"century", [](VRX_GEN_PREFS &p) { p.Century = 1; }, {0, 0, 1, 0, 0}},
      {"separator", [](VRX_GEN_PREFS &p) { strcpy(p.DateSeperator, "/"); }, {0, 0, 1, 0, 0}},
      {"long order", [](VRX_GEN_PREFS &p) { p.LongDateOrder = 1; }, {0, 0, 0, 1, 0}},
      {"weekday", [](VRX_GEN_PREFS &p) { p.LongDateWeekDay = 0; }, {0, 0, 0, 1, 0}},
      {"day", [](VRX_GEN_PREFS &p) { p.LongDateDay = 1; }, {0, 0, 0, 1, 0}},
      {"month", [](VRX_GEN_PREFS &p) { p.LongDateMonth = 1; }, {0, 0, 0, 1, 0}},
      {"year", [](VRX_GEN_PREFS &p) { p.LongDateYear = 0; }, {0, 0, 0, 1, 0}},
      {"clock", [](VRX_GEN_PREFS &p) { p.Use24Hour = 1; }, {0, 0, 0, 0, 1}},
      {"mail program only", [](VRX_GEN_PREFS &p) { strcpy(p.MailAppPath, "mutt"); }, {0, 0, 0, 0, 0}},
      {"names and clock", [](VRX_GEN_PREFS &p) { p.NameFormat = 3; p.Use24Hour = 1; }, {1, 0, 0, 0, 1}},
  };
  VRX_GEN_PREFS base;
  VRX_GenPrefs::SetDefaults(base);
  for (const Case &c : cases) {
    VRX_GenPrefs::Update(s.db, base);
    VRX_GEN_PREFS p = base;
    c.change(p);
    notifier.genCalls = 0;
    VRX_GenPrefs::Update(s.db, p);
    ASSERT_EQ(1, notifier.genCalls) << c.name;
    for (int i = 0; i < 5; i++)
      EXPECT_EQ(c.flags[i], notifier.flags[i]) << c.name << " flag " << i;
    // Adopted, formats derived again.
    EXPECT_EQ(p.NameFormat, VRX_GenPrefs::Get()->NameFormat) << c.name;
    EXPECT_STREQ(p.Use24Hour ? "%H:%M" : "%I:%M %p", VRX_GenPrefs::Get()->TimeFormat) << c.name;
  }
}

TEST_F(GenPrefsStore, NameChangesFlushThreeCachesDateChangesNone)
{
  PutItem(Person(401, "Ann", "Lee", "B"));
  const OVIAPI_xItemId ann = {401, 12};
  VRX_GenPrefs::Read(s.db);
  VRX_String name;
  typedef void (*IdForm)(const OVIAPI_xItemId &, VRX_Database &, VRX_String &);
  const IdForm forms[] = {VRX_GenPrefs::FormatItemName, VRX_GenPrefs::FormatItemNameForCaption,
                          VRX_GenPrefs::FormatItemNameForPrintout,
                          VRX_GenPrefs::FormatItemGivenNameInitialsSurName, VRX_GenPrefs::FormatItemShortName,
                          VRX_GenPrefs::FormatFullNameByPrefs};
  for (IdForm f : forms)
    f(ann, s.db, name);
  for (VRX_NameCache *c : VRX_GenPrefs::sNameCache)
    EXPECT_EQ(1u, c->GetCount());

  VRX_GEN_PREFS p = *VRX_GenPrefs::Get();
  p.LongDateMonth = 1;
  p.ShortDateOrder = 1;
  VRX_GenPrefs::Update(s.db, p);
  for (VRX_NameCache *c : VRX_GenPrefs::sNameCache)
    EXPECT_EQ(1u, c->GetCount()) << "a date change keeps every name";

  p.NameFormat = 1;
  VRX_GenPrefs::Update(s.db, p);
  EXPECT_EQ(0u, VRX_GenPrefs::sNormalNameCache.GetCount());
  EXPECT_EQ(0u, VRX_GenPrefs::sCaptionNameCache.GetCount());
  EXPECT_EQ(0u, VRX_GenPrefs::sFullNameNameCache.GetCount());
  EXPECT_EQ(1u, VRX_GenPrefs::sPrintoutNameCache.GetCount());
  EXPECT_EQ(1u, VRX_GenPrefs::sGISNameCache.GetCount());
  EXPECT_EQ(1u, VRX_GenPrefs::sShortNameNameCache.GetCount());
  VRX_GenPrefs::FormatItemName(ann, s.db, name);
  EXPECT_STREQ("Ann B. Lee", name.GetText());
}

TEST_F(GenPrefsStore, FailedItemWriteKeepsTheRecordAndTellsNobody)
{
  VRX_GenPrefs::Read(s.db);
  const VRX_GEN_PREFS before = *VRX_GenPrefs::Get();
  CMotifProfile profile(s.store.profilePath.c_str());
  TestDatabase offline(&profile);   // never connected: the item write fails
  PutItem(Person(401, "Ann", "Lee", "B"));
  VRX_String name;
  VRX_GenPrefs::FormatItemName(OVIAPI_xItemId{401, 12}, s.db, name);

  VRX_GEN_PREFS p = before;
  p.NameFormat = 0;
  p.Use24Hour = 1;
  notifier.genCalls = 0;
  const Failure f = Catch([&] { VRX_GenPrefs::Update(offline, p); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ(505, f.label);
  EXPECT_EQ(0, notifier.genCalls);
  EXPECT_EQ(4, VRX_GenPrefs::Get()->NameFormat);
  EXPECT_STREQ(before.TimeFormat, VRX_GenPrefs::Get()->TimeFormat);
  EXPECT_EQ(1u, VRX_GenPrefs::sNormalNameCache.GetCount());
  // The keys stored before the item failed are put back: profile, record
  // and server agree.
  const std::string stored = ReadAll(s.store.profilePath);
  EXPECT_EQ(std::string::npos, stored.find("NameFormat = 0\n"));
  EXPECT_NE(std::string::npos, stored.find("NameFormat = 4\n"));
}

TEST_F(GenPrefsStore, PeopleAndResourcesThroughTheStore)
{
  OVIAPI_Item ann = Person(401, "Ann", "Lee", "B");
  strcpy(ann.X400_Address.OrgUnit1, "Sales");
  strcpy(ann.X400_Address.Organization, "Acme");
  strcpy(ann.X400_Address.Country, "NZ");
  PutItem(ann);
  OVIAPI_Item kiln;
  memset(&kiln, 0, sizeof kiln);
  kiln.ItemKey = {402, 12};
  kiln.Type = OVIAPI_ITEMTYPE_RESOURCE;
  strcpy(kiln.ResourceName, "Kiln");
  strcpy(kiln.ResourceNo, "12");
  strcpy(kiln.Address, "Hall 3\nBack door");
  PutItem(kiln);

  struct Case {
    const char *name;
    S32 nameFormat, orgFormat;
    U16 orgUnits;
    S32 resFormat;
    OVIAPI_Item item;
    const char *full, *caption, *printout, *gis;
  } cases[] = {
      {"surname first", 4, 0, 0, 0, ann, "Lee, Ann B.", "Lee, Ann B.", "Ann Lee", "Ann B. Lee"},
      {"slash units", 0, 0, VRX_ORG_UNIT1 | VRX_ORG_ORGANISATION, 0, ann, "Ann Lee/Sales/Acme", "Ann Lee", "Ann Lee",
       "Ann B. Lee"},
      {"tagged units", 3, 1, VRX_ORG_UNIT1 | VRX_ORG_COUNTRY | VRX_ORG_UNIT2, 0, ann, "Lee, Ann, OU1=Sales, C=NZ",
       "Lee, Ann", "Ann Lee", "Ann B. Lee"},
      {"resource name only", 4, 0, 0, 0, kiln, "Kiln Hall 3", "Kiln", "Kiln", "Kiln, 12"},
      {"resource number first", 4, 0, 0, 2, kiln, "12, Kiln Hall 3", "12, Kiln", "Kiln", "Kiln, 12"},
  };
  for (const Case &c : cases) {
    VRX_GEN_PREFS p;
    VRX_GenPrefs::SetDefaults(p);
    p.NameFormat = c.nameFormat;
    p.OrgFormat = c.orgFormat;
    p.OrgUnits = c.orgUnits;
    p.ResFormat = c.resFormat;
    VRX_String out;
    VRX_GenPrefs::FormatItemName(c.item, s.db, out, p);
    EXPECT_STREQ(c.full, out.GetText()) << c.name;
    VRX_GenPrefs::FormatItemNameForCaption(c.item, s.db, out, p);
    EXPECT_STREQ(c.caption, out.GetText()) << c.name;
    VRX_GenPrefs::FormatItemNameForPrintout(c.item, s.db, out);
    EXPECT_STREQ(c.printout, out.GetText()) << c.name;
    VRX_GenPrefs::FormatItemGivenNameInitialsSurName(c.item, s.db, out);
    EXPECT_STREQ(c.gis, out.GetText()) << c.name;
  }
  // An item of another node of the server is marked remote.
  OVIAPI_Item far = ann;
  far.ItemKey = {401, 13};
  VRX_GEN_PREFS p;
  VRX_GenPrefs::SetDefaults(p);
  VRX_String out;
  VRX_GenPrefs::FormatItemName(far, s.db, out, p);
  EXPECT_STREQ("Lee, Ann B. (R)", out.GetText());
  far = kiln;
  far.ItemKey = {402, 13};
  VRX_GenPrefs::FormatItemName(far, s.db, out, p);
  EXPECT_STREQ("Kiln (R) Hall 3", out.GetText());
  VRX_GenPrefs::FormatItemNameForCaption(far, s.db, out, p);
  EXPECT_STREQ("Kiln", out.GetText()) << "captions carry no node";

  // Special items: some named like persons, the others left alone.
  OVIAPI_Item special;
  memset(&special, 0, sizeof special);
  strcpy(special.X400_Name.GivenName, "Everyone");
  for (U16 id : {1, 2, 3, 6}) {
    special.ItemKey = {id, 12};
    out = "before";
    VRX_GenPrefs::FormatItemName(special, s.db, out, p);
    EXPECT_STREQ("Everyone", out.GetText()) << id;
    VRX_GenPrefs::FormatItemShortName(special, out);
    EXPECT_STREQ("Everyone", out.GetText()) << id;
  }
  for (U16 id : {4, 5, 7}) {
    special.ItemKey = {id, 12};
    out = "before";
    VRX_GenPrefs::FormatItemName(special, s.db, out, p);
    EXPECT_STREQ("before", out.GetText()) << id;
  }

  // Explicit records never fill the shared caches.
  EXPECT_EQ(0u, VRX_GenPrefs::sNormalNameCache.GetCount());
  EXPECT_EQ(0u, VRX_GenPrefs::sCaptionNameCache.GetCount());
}

TEST_F(GenPrefsStore, CachedNamesUntilRemoved)
{
  PutItem(Person(401, "Ann", "Lee", ""));
  const OVIAPI_xItemId ann = {401, 12};
  VRX_GenPrefs::Read(s.db);
  VRX_String name;
  VRX_GenPrefs::FormatItemName(ann, s.db, name);
  EXPECT_STREQ("Lee, Ann", name.GetText());
  VRX_GenPrefs::FormatFullNameByPrefs(ann, s.db, name);
  EXPECT_STREQ("Lee, Ann", name.GetText());
  VRX_GenPrefs::FormatItemShortName(ann, s.db, name);
  EXPECT_STREQ("A.L", name.GetText());

  // A record changed behind Update's back: the memo still answers.
  VRX_GenPrefs::Get()->NameFormat = 0;
  VRX_GenPrefs::FormatItemName(ann, s.db, name);
  EXPECT_STREQ("Lee, Ann", name.GetText()) << "served from the cache";
  VRX_GenPrefs::RemoveItemFromNameCache(ann);
  for (VRX_NameCache *c : VRX_GenPrefs::sNameCache)
    EXPECT_EQ(0u, c->GetCount());
  VRX_GenPrefs::FormatItemName(ann, s.db, name);
  EXPECT_STREQ("Ann Lee", name.GetText());
  EXPECT_EQ(1u, VRX_GenPrefs::sNormalNameCache.GetCount());
  VRX_GenPrefs::FlushItemNameCache();
  EXPECT_EQ(0u, VRX_GenPrefs::sNormalNameCache.GetCount());
}

TEST_F(GenPrefsStore, MissingItemRaisesAndCachesNothing)
{
  VRX_GenPrefs::Read(s.db);
  VRX_String name("kept");
  const Failure f = Catch([&] { VRX_GenPrefs::FormatItemName(OVIAPI_xItemId{999, 12}, s.db, name); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ(320, f.label);
  EXPECT_EQ(0u, VRX_GenPrefs::sNormalNameCache.GetCount());
}

TEST_F(GenPrefsStore, TimesInTheSessionZone)
{
  s.BuildZones();
  VRX_GenPrefs::Read(s.db);
  VRX_GEN_PREFS p = *VRX_GenPrefs::Get();
  VRX_String out;
  VRX_GenPrefs::FormatTimeZoneSuffix(s.db, out);
  EXPECT_STREQ(" - UCT", out.GetText());
  // 5 March 2024 13:05 UTC in minutes since 1991.
  MV_DATE d;
  memset(&d, 0, sizeof d);
  MV_DateSet(&d, 5, 2, 2024);
  U32 day = 0;
  ASSERT_EQ(0u, DateToUTCTime(d, day));
  const U32 at = day + 13 * 60 + 5;
  VRX_GenPrefs::FormatTime(at, out, p);
  EXPECT_STREQ("1:05 pm", out.GetText());
  VRX_GenPrefs::FormatTimeRange(at, at + 90, out, p);
  EXPECT_STREQ("1:05 pm-2:35 pm", out.GetText());
  VRX_GenPrefs::FormatDateAtTime(at, out, p);
  EXPECT_STREQ("Tue, Mar 5, 2024 at 1:05 pm", out.GetText());
  p.Use24Hour = 1;
  VRX_GenPrefs::CalcFormats(p);
  VRX_GenPrefs::FormatTimeRange(at, at + 90, out, p);
  EXPECT_STREQ("13:05-14:35", out.GetText());
  VRX_GenPrefs::FormatDateAtTime(at, out, p);
  EXPECT_STREQ("Tue, Mar 5, 2024 at 13:05", out.GetText());
}

class MailLaunch : public GenPrefsStore {
protected:
  void Launch(const char *path, int iconic, long &pid)
  {
    VRX_GenPrefs::Read(s.db);
    VRX_GEN_PREFS *p = VRX_GenPrefs::Get();
    snprintf(p->MailAppPath, sizeof p->MailAppPath, "%s", path);
    p->StartMail = iconic;
    pid = VRX_GenPrefs::LaunchMailApp();
  }
};

TEST_F(MailLaunch, ProgramStartsWithItsArguments)
{
  // A script that records its arguments.
  const std::string out = s.store.dir.File("args");
  const std::string script = s.store.dir.File("mailer");
  std::ofstream(script) << "#!/bin/sh\necho \"$#:$1\" > '" << out << "'\n";
  chmod(script.c_str(), 0700);
  for (int iconic : {1, 0}) {
    long pid = 0;
    Launch(script.c_str(), iconic, pid);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(pid, waitpid((pid_t)pid, &status, 0));
    EXPECT_STREQ(iconic ? "1:-iconic\n" : "0:\n", ReadAll(out).c_str());
  }
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(MailLaunch, MissingProgramIsReported)
{
  const std::string marker = s.store.dir.File("marker");
  const std::string shellish = "true; touch " + marker;
  for (const char *path : {"/nonexistent/mailer", "", shellish.c_str()}) {
    hooks.errors = 0;
    hooks.texts.clear();
    long pid = 0;
    Launch(path, 0, pid);
    EXPECT_EQ(-1, pid) << path;
    ASSERT_EQ(1, hooks.errors) << path;
    EXPECT_EQ("The specified mail application was not found.", hooks.texts[0]);
  }
  EXPECT_NE(0, access(marker.c_str(), F_OK)) << "the path never reaches a shell";
}

}  // namespace

}  // namespace gen_prefs_store_tests

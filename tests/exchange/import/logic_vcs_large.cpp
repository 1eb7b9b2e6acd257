/* A file of more entries than 16 bits count: a desktop program's export of
** 70,000 events, imported off line into the local store. Every entry is
** counted, reviewed and filtered: the review's rejections and the range
** hold for the entries past 65,535 as for the first ones, and with every
** entry added all 70,000 are handed to the calendar. */
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <time.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "VRX_ImportVCalendar.h"
#include "VRX_vCalImportDlg.h"
#include "dbtest.h"
#include "exchange/import/import_env.h"

namespace logic_vcs_large_tests {

using importtest::Minutes;
using importtest::Prompts;

const int kEvents = 70000, kPerDay = 20;

/* The date of the event's day: 20 a day from 6 January 2020. */
struct tm DayOf(int event)
{
  struct tm d = {};
  d.tm_year = 2020 - 1900;
  d.tm_mday = 6 + event / kPerDay;
  timegm(&d);   // the date normalised
  return d;
}

/* UTC minutes since 1991 of the event's start: half-hour slots from 08:00. */
U32 StartOf(int event)
{
  const struct tm d = DayOf(event);
  const int slot = event % kPerDay;
  return Minutes(d.tm_year + 1900, d.tm_mon + 1, d.tm_mday, 8 + slot / 2, slot % 2 * 30);
}

/* The desktop program's export, CR LF lines with its PRODID, each event
** with a UID, a CLASS, its times, a title and a one-line description. */
const std::string &LargeAgenda()
{
  static std::string text;
  if (!text.empty()) return text;
  text = "BEGIN:VCALENDAR\r\nPRODID:-//Desktop Organizer//Calendar 6.0//EN\r\nVERSION:1.0\r\n";
  char block[512];
  for (int i = 0; i < kEvents; i++) {
    const struct tm d = DayOf(i);
    const int slot = i % kPerDay, hour = 8 + slot / 2, minute = slot % 2 * 30;
    snprintf(block, sizeof(block),
             "BEGIN:VEVENT\r\nUID:desktop-%d@organizer.example\r\nCLASS:PUBLIC\r\n"
             "DTSTART:%04d%02d%02dT%02d%02d00Z\r\nDTEND:%04d%02d%02dT%02d%02d00Z\r\n"
             "SUMMARY:Team slot %d\r\nDESCRIPTION:Room 4, bring the notes of item %d\r\nEND:VEVENT\r\n",
             i, d.tm_year + 1900, d.tm_mon + 1, d.tm_mday, hour, minute, d.tm_year + 1900, d.tm_mon + 1, d.tm_mday,
             hour + (minute + 30) / 60, (minute + 30) % 60, i, i % 97);
    text += block;
  }
  text += "END:VCALENDAR\r\n";
  return text;
}

/* The review as a person drives it: the fraction and title of each page. */
struct Review : VRX_vCalImportDlg {
  int closed = 0;
  std::string page;
  const char *GetNewlineString() override { return "\n"; }
  void SetPageData() override { page = std::string(mFraction.GetText()) + " " + mTitle.GetText(); }
  void CloseDialog() override { closed++; }
  void DisplayInfoDlg(VRX_String &, VRX_String &) override {}
};

/* The engine whose review hook runs the script (none: every entry kept). */
struct Engine : VRX_ImportVCalendar {
  std::function<int(Engine &)> script;
  using VRX_ImportVCalendar::VRX_ImportVCalendar;
  int FilterEntries() override { return script ? script(*this) : 1; }
};

/* The same whose calendar records the title of each entry handed to it
** (the one selected event of the tree) instead of making it: the store's
** creation of 70,000 events is too slow for the sanitizer build. */
struct HandingEngine : Engine {
  std::vector<std::string> handed;
  using Engine::Engine;
  void AddToCalendar(OVIAPI_xItemId &, S16, VCAL_HLIST_STRUCT &) override
  {
    for (vCalPTree *cal = mParseTree->vCalPtr; cal; cal = cal->NextVCalPtr)
      for (vEventPTree *ev = cal->vEventPtr; ev; ev = ev->NextvEventNode) {
        if (!ev->IsEventCorrect) continue;
        for (vCalPropertyNode *p = ev->PropertyNodePtr; p; p = p->NextPropertyPtr)
          if (p->TokenId == VCAL_TOK_SUMMARY) {
            const char *value = strchr(p->PropertyStr, ':');
            handed.push_back(value ? std::string(value + 1, strcspn(value + 1, "\r\n")) : "");
          }
      }
  }
};

struct LargeImportTest : ::testing::Test {
  SignedIn s;
  Prompts prompts;
  void SetUp() override
  {
    s.BuildZones();
    VRX_GenPrefs::Read(s.db);
  }
  /* The import of the file into the owner's agenda over from..to; the
  ** titles of what it made, in the order made. */
  std::vector<std::string> Import(U32 from, U32 to, std::function<int(Engine &)> script = nullptr)
  {
    VRX_XItemMap agendas;
    OVIAPI_Item none = {};
    agendas.Add(s.store.owner, none);
    std::istringstream in(LargeAgenda(), std::ios::in | std::ios::binary);
    Engine e(s.db, in, agendas, 1, 1, from, to);
    e.script = script;
    EXPECT_EQ(e.InputEntries(), 1);
    std::vector<std::string> titles;
    for (const OVIAPI_xInstanceId &id : e.MadeInstanceIds()) {
      OVIAPI_Event ev;
      memset(&ev, 0, sizeof(ev));
      s.db.EvInstGetById(&id, &ev, nullptr, nullptr);
      titles.push_back(ev.EventTitle);
    }
    return titles;
  }
};

TEST_F(LargeImportTest, TheReviewShowsEveryEntryAndWhatItRejectsIsNotMade)
{
  Review review;
  const std::vector<std::string> made = Import(kTransferAllFrom, kTransferAllTo, [&](Engine &x) {
    EXPECT_EQ(x.GetEventCount(), static_cast<U32>(kEvents));
    review.SetInput(&x);
    EXPECT_EQ(review.page, "(1/70000) Team slot 0");
    review.OnAdd();
    EXPECT_EQ(review.page, "(1/69999) Team slot 1");
    // Previous from the first goes to the last entry of the file
    review.OnLeft();
    EXPECT_EQ(review.page, "(69999/69999) Team slot 69999");
    review.OnReject();
    EXPECT_EQ(review.page, "(1/69998) Team slot 1");
    review.OnLeft();
    EXPECT_EQ(review.page, "(69998/69998) Team slot 69998");
    review.OnAdd();
    // Done: the undecided, past 65,535 as before it, are not made
    review.OnDone();
    return 1;
  });
  EXPECT_EQ(made, (std::vector<std::string>{"Team slot 0", "Team slot 69998"}));
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors.front();
}

TEST_F(LargeImportTest, TheRangeReachesPastTheFirst65535)
{
  // ten entries in the range, all past the first 65,535
  const std::vector<std::string> made = Import(StartOf(69990), StartOf(69999));
  std::vector<std::string> wanted;
  for (int i = 69990; i <= 69999; i++) wanted.push_back("Team slot " + std::to_string(i));
  EXPECT_EQ(made, wanted);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors.front();
}

TEST_F(LargeImportTest, AddAllHandsEveryEntryToTheCalendar)
{
  VRX_XItemMap agendas;
  OVIAPI_Item none = {};
  agendas.Add(s.store.owner, none);
  std::istringstream in(LargeAgenda(), std::ios::in | std::ios::binary);
  HandingEngine e(s.db, in, agendas, 1, 1, kTransferAllFrom, kTransferAllTo);
  Review review;
  e.script = [&](Engine &x) {
    review.SetInput(&x);
    review.OnAddAll();
    return 1;
  };
  EXPECT_EQ(e.InputEntries(), 1);
  EXPECT_EQ(review.closed, 1);
  ASSERT_EQ(e.handed.size(), static_cast<size_t>(kEvents));
  for (int i : {0, 65534, 65535, 65536, 69999}) EXPECT_EQ(e.handed[i], "Team slot " + std::to_string(i));
  EXPECT_EQ(std::set<std::string>(e.handed.begin(), e.handed.end()).size(), static_cast<size_t>(kEvents));
}

}  // namespace logic_vcs_large_tests

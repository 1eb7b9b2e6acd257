/* The details of a span's conflicts against the stand-in server: who is
** busy and with which meeting, the ends of the span, the occurrence being
** booked and entries other than meetings left out. */
#include "entry_server.h"

#include <algorithm>

#include "VRX_ConflictDetailDlog.h"
#include "VRX_GenPrefs.h"
#include "default_formats.h"
#include "fake_models.h"

namespace conflict_details_calserver_tests {

using namespace entrytest;

namespace {

const U32 kMon = Day(6, 3, 2023);

/* The default formats for the test; the process's own back after it. */
class FakeDetails : public VRX_ConflictDetailDlog {
public:
  using VRX_ConflictDetailDlog::VRX_ConflictDetailDlog;
  int HandleError(EError e) override { errors.push_back(e); return 1; }
  void GetPageData() override {}
  void SetPageData() override {}
  VRX_TListBox<OVIAPI_xItemId> *GetPeopleTable() override { return &people; }
  VRX_TListBox<unsigned long> *GetEntryTable() override { return &entries; }
  std::vector<std::string> Texts(VRX_ListBox &l)
  {
    std::vector<std::string> out;
    VRX_String t;
    for (unsigned short r = 0; r < l.CountItems(); r++) {
      l.GetString(r, t);
      out.push_back(t.GetText());
    }
    return out;
  }
  const VRX_String &Date() const { return mConflictDate; }
  FakeList<OVIAPI_xItemId> people;
  FakeList<unsigned long> entries;
  std::vector<EError> errors;
};

struct People {
  HLIST list = nullptr;
  explicit People(std::vector<OVIAPI_xItemId> who)
  {
    ItemListCreate(&list);
    for (auto &w : who) MV_ListAddLast(list, &w, nullptr);
  }
  ~People() { MV_ListDestroy(&list); }
};

}  // namespace

TEST(ConflictDetails, ThePeopleBusyAndTheirMeetings)
{
  EntryServer s;
  NEED_SERVER(s);
  DefaultFormats formats;
  s.NewEntry("Budget", kMon + 600, 60, {kAlice, kBob});
  s.NewEntry("Lunch", kMon + 630, 60, {kAlice, kBob});
  s.NewEntry("Holiday", kMon, 1440, {kAlice, kCarol}, 4);
  People who({kBob, kCarol});
  FakeDetails d(*s.db);
  d.SetInput(nullptr, &who.list, LocalToUTC(kMon + 630), 30);
  ASSERT_EQ(d.OnInitDialog(), 0);
  EXPECT_TRUE(d.errors.empty());
  EXPECT_EQ(d.Texts(d.people), std::vector<std::string>{"Builder, Bob"});
  // In the order the download gives them, which no one decides.
  std::vector<std::string> entries = d.Texts(d.entries);
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"Budget", "Lunch"}));
  VRX_String date;
  VRX_GenPrefs::FormatDateAtTime(LocalToUTC(kMon + 630), date);
  EXPECT_STREQ(d.Date().GetText(), date.GetText());
}

TEST(ConflictDetails, NoConflictsAtTheEndsOfTheSpanNorWithTheOccurrenceBeingBooked)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId budget = s.NewEntry("Budget", kMon + 600, 60, {kAlice, kBob});
  People who({kBob});
  struct Case {
    const char *name;
    OVIAPI_xInstanceId *instance;
    U32 start, duration;
  } cases[] = {
      {"starts as it ends", nullptr, kMon + 660, 60},
      {"ends as it starts", nullptr, kMon + 540, 60},
      {"its own span", &budget, kMon + 600, 60},
  };
  for (const Case &c : cases) {
    FakeDetails d(*s.db);
    d.SetInput(c.instance, &who.list, LocalToUTC(c.start), c.duration);
    EXPECT_EQ(d.OnInitDialog(), 1) << c.name;
    EXPECT_EQ(d.errors, std::vector<VRX_ConflictDetailDlog::EError>{VRX_ConflictDetailDlog::kNoConflicts}) << c.name;
  }
  FakeDetails d(*s.db);
  d.SetInput(nullptr, &who.list, LocalToUTC(kMon + 659), 60);
  EXPECT_EQ(d.OnInitDialog(), 0) << "one minute overlapping";
}

}  // namespace conflict_details_calserver_tests

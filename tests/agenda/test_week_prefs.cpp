/* A week frame takes a changed first day of the week and shown weekend days
** of the agenda preferences: its range is redone around its focus date. */
#include "agenda_fixture.h"

#include "VRX_DataView.h"
#include "VRX_DayWeekFrames.h"

namespace {

class ShownWeek : public VRX_WeekFrame {
public:
  ShownWeek(VRX_Database &db, const OVIAPI_xItemId &item, const MV_DATE &date)
      : VRX_WeekFrame(db, item, VRD_WORK_AS_SELF, &date)
  {
  }
  void CreateViews() override {}
  void InitialiseViews() override {}
  void SetBarCaptionSelf(const VRX_String &) override {}
};

U16 Id(const MV_DATE &d)
{
  MV_DATE copy = d;
  U16 id = 0;
  MV_DateGetDayId(&copy, &id);
  return id;
}

/* A view that counts the notices of new shown days. */
class DaysView : public VRX_DataView {
public:
  explicit DaysView(VRX_DataFrame &frame) : VRX_DataView(frame) {}
  void OnShownDaysChanged() override { told++; }
  int told = 0;
};

typedef LocalAgenda WeekPrefs;

}  // namespace

TEST_F(WeekPrefs, AChangedWeekStartAndWeekendRedoTheRange)
{
  VRX_CAL_PREFS *prefs = VRX_CalPrefs::Get();
  prefs->WeekStart = 1;
  prefs->ShowSaturday = prefs->ShowSunday = 0;
  ShownWeek f(s.db, s.store.owner, At(15, 3, 2023));   // a Wednesday
  EXPECT_EQ(Id(At(13, 3, 2023)), Id(f.GetDateRangeStart()));   // Monday to Friday
  EXPECT_EQ(Id(At(17, 3, 2023)), Id(f.GetDateRangeEnd()));
  EXPECT_EQ(0, f.ReadWeekPrefs());   // nothing changed
  prefs->WeekStart = 0;
  prefs->ShowSaturday = prefs->ShowSunday = 1;
  EXPECT_EQ(1, f.ReadWeekPrefs());
  EXPECT_EQ(0, f.GetFirstDayOfWeek());
  EXPECT_EQ(1, f.ShowsSaturday());
  EXPECT_EQ(Id(At(12, 3, 2023)), Id(f.GetDateRangeStart()));   // Sunday to Saturday
  EXPECT_EQ(Id(At(18, 3, 2023)), Id(f.GetDateRangeEnd()));
  // a week on a Sunday that is hidden starts on Monday
  prefs->ShowSunday = 0;
  EXPECT_EQ(1, f.ReadWeekPrefs());
  EXPECT_EQ(1, f.GetFirstDayOfWeek());
  EXPECT_EQ(Id(At(13, 3, 2023)), Id(f.GetDateRangeStart()));
  EXPECT_EQ(Id(At(18, 3, 2023)), Id(f.GetDateRangeEnd()));
  prefs->WeekStart = 1;
  prefs->ShowSaturday = prefs->ShowSunday = 1;
}

TEST_F(WeekPrefs, TheFrameTellsEachOfItsViewsOnceOfNewShownDays)
{
  VRX_CAL_PREFS *prefs = VRX_CalPrefs::Get();
  prefs->WeekStart = 1;
  prefs->ShowSaturday = prefs->ShowSunday = 0;
  ShownWeek f(s.db, s.store.owner, At(15, 3, 2023)), other(s.db, s.store.owner, At(15, 3, 2023));
  DaysView strip(f), grid(f), elsewhere(other);
  EXPECT_EQ(0, f.ReadWeekPrefs());
  EXPECT_EQ(0, strip.told);   // the same days: nothing told
  prefs->ShowSaturday = 1;
  EXPECT_EQ(1, f.ReadWeekPrefs());
  EXPECT_EQ(0, f.ReadWeekPrefs());   // a second view hearing of it finds the frame done
  EXPECT_EQ(1, strip.told);
  EXPECT_EQ(1, grid.told);
  EXPECT_EQ(0, elsewhere.told);   // another frame reads its own week
  EXPECT_EQ(6, f.GetColumnCount());
  prefs->WeekStart = 1;
  prefs->ShowSaturday = prefs->ShowSunday = 1;
}

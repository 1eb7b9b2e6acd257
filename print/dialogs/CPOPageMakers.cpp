// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPOPageMakers.h"

#include <new>

#include "CPOPageDaily.h"
#include "CPOPageFonts.h"
#include "CPOPageMargins.h"
#include "CPOPageMeeting.h"
#include "CPOPageMonthly.h"
#include "CPOPageMultiWeek.h"
#include "CPOPageTask.h"
#include "CPOPageWeekly.h"

namespace POPageMakers {

namespace {

template <class P>
BxUIComponent *Make(const char *name, Widget stack)
{
  P *page = new (std::nothrow) P(name);
  if (!page) throw 1000;
  page->create(stack);
  return page;
}

}  // namespace

const Tab kTabs[kTabCount] = {
    {"tab_daily", 10181, VRX_PrintOptionsDialog::kDaily, 0, Make<CPOPageDaily>},
    {"tab_weekly", 10191, VRX_PrintOptionsDialog::kWeekly, 0, Make<CPOPageWeekly>},
    {"tab_monthly", 10185, VRX_PrintOptionsDialog::kMonthly, 0, Make<CPOPageMonthly>},
    {"tab_multiWeek", 10186, VRX_PrintOptionsDialog::kMultiWeek, 0, Make<CPOPageMultiWeek>},
    {"tab_dayList", 10184, VRX_PrintOptionsDialog::kDayList, 0, Make<CPOPageMeeting>},
    {"tab_task", 10190, VRX_PrintOptionsDialog::kTask, 0, Make<CPOPageTask>},
    {"tab_fonts", 10182, VRX_PrintOptionsDialog::kFonts, 1, Make<CPOPageFonts>},
    {"tab_margins", 10183, VRX_PrintOptionsDialog::kMargins, 1, Make<CPOPageMargins>},
};

}  // namespace POPageMakers

/* A date set without a rule (DTSTART and RDATE lines, no RRULE): the start
** is the first date of the set, besides the RDATE dates, imported into a
** real local store. */
#include "vcalstore.h"

namespace {

std::string Set(const std::string &lines)
{
    return "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VEVENT\r\nSUMMARY:Set\r\n"
           "DTSTART:19980105T090000Z\r\nDTEND:19980105T100000Z\r\n" +
           lines + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

TEST(VcalApiSets, AnRdateSetStartsOnItsStart)
{
    const struct {
        const char *name, *lines;
        std::vector<OVIAPI_TIME> starts;
    } rows[] = {
        {"two RDATE dates", "RDATE:19980112T090000Z;19980119T090000Z\r\n",
         {T98(5, 9, 0), T98(12, 9, 0), T98(19, 9, 0)}},
        {"the start among them", "RDATE:19980105T090000Z;19980112T090000Z\r\n", {T98(5, 9, 0), T98(12, 9, 0)}},
        {"the start excluded", "RDATE:19980112T090000Z\r\nEXDATE:19980105T090000Z\r\n", {T98(12, 9, 0)}},
        {"with a rule, its dates", "RRULE:W1 #2\r\nRDATE:19980107T090000Z\r\n",
         {T98(5, 9, 0), T98(7, 9, 0), T98(12, 9, 0)}},
    };
    for (const auto &r : rows) {
        VcalStore s;
        ASSERT_EQ(importText(s, Set(r.lines)), 0u) << r.name;
        std::vector<OVIAPI_TIME> starts;
        for (const auto &i : s.instances()) starts.push_back(i.StartTime);
        std::sort(starts.begin(), starts.end());
        EXPECT_EQ(starts, r.starts) << r.name;
    }
}

}  // namespace
